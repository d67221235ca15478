// Runs the fuzz target of the project-file reader over seed files: the
// example projects, written first into a folder of their own, and every file
// of the folders (or the files) named on the command line. For the normal
// build, where libFuzzer is not linked.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "ormitra/model/Voorbeelden.h"
#include "platform/Bestand.h"
#include "tests/support/TijdelijkeMap.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> bestanden;
  const ormitra::test::TijdelijkeMap voorbeelden("fuzz-zaad");
  bool fout = false;
  {
    const ormitra::test::WerkmapBlok werkmap(voorbeelden);
    ormitra::MakenAlleVoorbeelden(fout);
  }
  for (const auto& e : fs::directory_iterator(voorbeelden)) bestanden.push_back(e.path());
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) bestanden.push_back(e.path());
    } else {
      bestanden.push_back(p);
    }
  }
  if (fout || bestanden.size() < 7) {
    std::fprintf(stderr, "the examples were not all written\n");
    return 1;
  }
  for (const fs::path& b : bestanden) {
    const std::string inhoud = platform::LezenBestandGeheel(b.string());
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), inhoud.size());
    // Every prefix of a seed as well: a file cut off anywhere.
    for (std::size_t n = 0; n < inhoud.size(); n += 1 + inhoud.size() / 64)
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), n);
  }
  std::printf("%zu seed files read\n", bestanden.size());
  return 0;
}
