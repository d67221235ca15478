// Reading and writing the largest example project: from and to a file (the
// open, save and start commands; the probabilistic analysis reads the file in
// every step) and the text alone.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "Voorbeeldmap.h"

namespace {

namespace fs = std::filesystem;

// The examples in a folder of their own; the path of the largest.
const std::string& GrootsteVoorbeeld() {
  static const std::string pad = [] {
    const fs::path& map = VoorbeeldenMap();
    fs::path grootste;
    for (const auto& e : fs::directory_iterator(map))
      if (grootste.empty() || e.file_size() > fs::file_size(grootste)) grootste = e.path();
    return grootste.string();
  }();
  return pad;
}

void BM_InlezenProjectBestand(benchmark::State& state) {
  const std::string& pad = GrootsteVoorbeeld();
  state.SetLabel(fs::path(pad).filename().string());
  bool fout = false;
  for (auto _ : state) {
    ormitra::InlezenProjectBestand(pad, fout);
    benchmark::DoNotOptimize(fout);
  }
  if (fout) state.SkipWithError("the example did not read");
}
BENCHMARK(BM_InlezenProjectBestand)->Unit(benchmark::kMicrosecond);

void BM_WegschrijvenProjectBestand(benchmark::State& state) {
  bool fout = false;
  ormitra::InlezenProjectBestand(GrootsteVoorbeeld(), fout);
  const std::string doel = GrootsteVoorbeeld() + ".kopie";
  for (auto _ : state) {
    ormitra::WegschrijvenProjectBestand(doel, fout);
    benchmark::DoNotOptimize(fout);
  }
  if (fout) state.SkipWithError("the example was not written");
}
BENCHMARK(BM_WegschrijvenProjectBestand)->Unit(benchmark::kMicrosecond);

void BM_LezenProjectbestandTekst(benchmark::State& state) {
  const std::string bytes = platform::LezenBestandGeheel(GrootsteVoorbeeld());
  for (auto _ : state) ormitra::LezenProjectbestandTekst(bytes);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_LezenProjectbestandTekst)->Unit(benchmark::kMicrosecond);

void BM_ProjectbestandTekst(benchmark::State& state) {
  bool fout = false;
  ormitra::InlezenProjectBestand(GrootsteVoorbeeld(), fout);
  for (auto _ : state) benchmark::DoNotOptimize(ormitra::ProjectbestandTekst());
}
BENCHMARK(BM_ProjectbestandTekst)->Unit(benchmark::kMicrosecond);

// The reset to a new problem that every read starts with (it clears the
// Culmann store of the bent surface, some 18 MB).
void BM_InitialiserenInvoer(benchmark::State& state) {
  for (auto _ : state) ormitra::InitialiserenInvoer();
}
BENCHMARK(BM_InitialiserenInvoer)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
