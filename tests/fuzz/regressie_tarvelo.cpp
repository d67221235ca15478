// Runs the fuzz target of Tarvelo's reader over seed files: the built-in
// example and every file of the folders (or the files) named on the command
// line, each whole and cut off at many places. For the normal build, where
// libFuzzer is not linked.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/Bestand.h"
#include "tarvelo/core/QarnReken.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<std::string> zaden;
  tarvelo::ReserverenPaalGeheugen();
  tarvelo::InitialiserenVoorbeeld();
  zaden.push_back(tarvelo::InvoerBestandTekst(tarvelo::Probleem));
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    std::vector<fs::path> bestanden;
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) bestanden.push_back(e.path());
    } else {
      bestanden.push_back(p);
    }
    for (const fs::path& b : bestanden) zaden.push_back(platform::LezenBestandGeheel(b.string()));
  }
  if (zaden.size() < 2) {
    std::fprintf(stderr, "no seed files\n");
    return 1;
  }
  for (const std::string& inhoud : zaden) {
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), inhoud.size());
    for (std::size_t n = 0; n < inhoud.size(); n += 1 + inhoud.size() / 64)
      LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(inhoud.data()), n);
  }
  std::printf("%zu seeds read\n", zaden.size());
  return 0;
}
