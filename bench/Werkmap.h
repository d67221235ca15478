#pragma once
// The folder a benchmark program works in: a temporary folder of its own,
// made on first use and removed with all it holds when the program ends. Two
// benchmark runs at once never share a file, and none leaves one behind.
#include <filesystem>
#include <string>

#include "tests/support/TijdelijkeMap.h"

namespace bench {

// The program's own folder.
inline const std::filesystem::path& Werkmap() {
  static const ormitra::test::TijdelijkeMap map("ormitra-bench");
  return map.pad();
}

// The folder naam inside the program's own, made where it is missing.
inline std::filesystem::path Werkmap(const std::string& naam) {
  const std::filesystem::path m = Werkmap() / naam;
  std::filesystem::create_directories(m);
  return m;
}

}  // namespace bench
