#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace ormitra::golden {

namespace fs = std::filesystem;

std::string Lezen(const fs::path& pad) {
  std::ifstream in(pad, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string LezenRapport(const fs::path& pad, const fs::path& map) {
  std::string bytes = Lezen(pad);
  for (std::string::size_type i; (i = bytes.find(map.string())) != std::string::npos;)
    bytes.replace(i, map.string().size(), "/projects");
  return bytes;
}

std::vector<std::string> Regels(const std::string& bytes) {
  std::vector<std::string> r;
  std::istringstream in(bytes);
  for (std::string regel; std::getline(in, regel);) r.push_back(regel);
  return r;
}

bool Bijwerken() {
  const char* w = std::getenv("ORMITRA_GOLDEN_BIJWERKEN");
  return w != nullptr && std::string(w) == "1";
}

void Vergelijken(const fs::path& map, const std::string& naam, const std::string& bytes) {
  const fs::path golden = map / naam;
  if (Bijwerken()) {
    fs::create_directories(map);
    std::ofstream(golden, std::ios::binary) << bytes;
    return;
  }
  ASSERT_TRUE(fs::exists(golden)) << golden << " missing; rerun with ORMITRA_GOLDEN_BIJWERKEN=1";
  const std::string verwacht = Lezen(golden);
  const auto v = Regels(verwacht);
  const auto g = Regels(bytes);
  for (std::size_t i = 0; i < std::min(v.size(), g.size()); ++i) ASSERT_EQ(g[i], v[i]) << golden << " line " << i + 1;
  ASSERT_EQ(g.size(), v.size()) << golden;
  EXPECT_EQ(bytes, verwacht) << golden;
}

}  // namespace ormitra::golden
