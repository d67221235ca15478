// Runs the fuzz target of Tarvelo's reader over seed files: the built-in
// example and every file of the folders (or the files) named on the command
// line, each whole, cut off at every byte and with each line deleted,
// repeated and moved. For the normal build, where libFuzzer is not linked.
//
// A seed the reader takes ends each line and holds exactly the rows its
// counts announce, so a cut-off copy and a copy without one of its lines
// must be refused, or read back to the very same data (a cut between the
// last CR and its LF): never read as other data.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bestand.h"
#include "tarvelo/core/QarnReken.h"
#include "tests/fuzz/Regelmutaties.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

using ormitra::fuzz::Regelmutatie;

void Proberen(const std::string& tekst) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(tekst.data()), tekst.size());
}

// The file the bytes read back to as the writer writes it; empty when the
// reader refuses them.
std::string Terug(const std::string& bytes) {
  static const auto p = [] {
    auto r = std::make_unique<tarvelo::TypeProbleem>();
    tarvelo::InitialiserenProbleemGegevens(*r);
    return r;
  }();
  try {
    tarvelo::InvoerBestandLezen(bytes, *p);
  } catch (const tarvelo::InvoerBestandFout&) {
    return {};
  }
  return tarvelo::InvoerBestandTekst(*p);
}

// Every cut and every line mutation of one seed through the fuzz target;
// counts the cut and shortened copies read as other data than the seed.
int Muteren(const std::string& naam, const std::string& inhoud) {
  const std::string goed = Terug(inhoud);
  const std::vector<std::string_view> r = ormitra::fuzz::Regels(inhoud);
  int anders = 0;
  const auto nagaan = [&](const std::string& m, const char* wat, std::size_t waar) {
    if (goed.empty()) return;
    const std::string t = Terug(m);
    if (!t.empty() && t != goed && ++anders <= 10)
      std::fprintf(stderr, "%s: %s %zu was read as other data\n", naam.c_str(), wat, waar);
  };
  // Each cut is read; the whole target (which starts from a fresh problem of
  // 10000 piles each time) runs on some.
  for (std::size_t n = 0; n < inhoud.size(); ++n) {
    nagaan(inhoud.substr(0, n), "cut after byte", n);
    if (n % (1 + inhoud.size() / 64) == 0) Proberen(inhoud.substr(0, n));
  }
  std::uint32_t toeval = 52;
  for (std::size_t i = 0; i < r.size(); ++i) {
    const std::string zonder = ormitra::fuzz::Muteren(r, Regelmutatie::Verwijderd, i);
    Proberen(zonder);
    nagaan(zonder, "deleted line", i + 1);
    // A repeated or moved line may leave values a reader cannot tell from
    // others (two piles' coordinates swapped): only run through the target.
    Proberen(ormitra::fuzz::Muteren(r, Regelmutatie::Herhaald, i));
    toeval = toeval * 1664525u + 1013904223u;
    Proberen(ormitra::fuzz::Muteren(r, Regelmutatie::Verplaatst, i, toeval % (r.size() + 1)));
  }
  return anders;
}

}  // namespace

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<std::pair<std::string, std::string>> zaden;
  tarvelo::ReserverenPaalGeheugen();
  tarvelo::InitialiserenVoorbeeld();
  zaden.emplace_back("the built-in example", tarvelo::InvoerBestandTekst(tarvelo::Probleem));
  for (int i = 1; i < argc; ++i) {
    const fs::path p = argv[i];
    std::vector<fs::path> bestanden;
    if (fs::is_directory(p)) {
      for (const auto& e : fs::recursive_directory_iterator(p))
        if (e.is_regular_file()) bestanden.push_back(e.path());
    } else {
      bestanden.push_back(p);
    }
    for (const fs::path& b : bestanden) zaden.emplace_back(b.string(), platform::LezenBestandGeheel(b.string()));
  }
  if (zaden.size() < 2) {
    std::fprintf(stderr, "no seed files\n");
    return 1;
  }
  int anders = 0;
  for (const auto& [naam, inhoud] : zaden) {
    Proberen(inhoud);
    anders += Muteren(naam, inhoud);
  }
  std::printf("%zu seeds read\n", zaden.size());
  if (anders > 0) {
    std::fprintf(stderr, "%d cut or shortened copies were read as other data\n", anders);
    return 1;
  }
  return 0;
}
