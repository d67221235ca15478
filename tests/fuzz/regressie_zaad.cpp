// Runs a fuzz target over seed files: every file of the folders (or the
// files) named on the command line, and every sixteenth of each as a file cut
// off there. For the normal build, where libFuzzer is not linked.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bestand.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> bestanden;
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) bestanden.push_back(e.path());
    } else if (fs::is_regular_file(p)) {
      bestanden.push_back(p);
    } else {
      std::fprintf(stderr, "no seed file or folder: %s\n", argv[i]);
      return 1;
    }
  }
  for (const fs::path& b : bestanden) {
    const std::string inhoud = platform::LezenBestandGeheel(b.string());
    const auto* begin = reinterpret_cast<const std::uint8_t*>(inhoud.data());
    LLVMFuzzerTestOneInput(begin, inhoud.size());
    for (std::size_t n = 0; n < inhoud.size(); n += 1 + inhoud.size() / 16) LLVMFuzzerTestOneInput(begin, n);
  }
  std::printf("%zu seed files read\n", bestanden.size());
  return bestanden.empty() ? 1 : 0;
}
