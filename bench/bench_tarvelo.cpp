// Pile group: 1000 piles (the tables hold 10000) under 100 base load cases
// and 10 combinations; the solution alone, the whole run with its report,
// the peak memory of a run at the limits of the tables, and the input file
// both ways.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "platform/Koppeling.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/RTFFormatting.h"
#include "tests/tarvelo/core/Palenplan.h"
#include "Werkmap.h"

using namespace tarvelo;

namespace {

void BM_Oplossing(benchmark::State& state) {
  MakenPalenplan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    OpbouwenStijfheidsMatrix();
    EliminerenStijfheidsMatrix();
    for (int c = 1; c <= AantalBelastingGevallen; ++c) {
      OplossenBelastingGeval(KapVerplaatsing, c);
      BerekenenPaalKrachten(PaalKrachten, KapVerplaatsing);
    }
    benchmark::DoNotOptimize(PaalKrachten[1]);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}
BENCHMARK(BM_Oplossing)->Args({1000, 100})->Args({10000, 100})->Unit(benchmark::kMillisecond);

void BM_RekenenMetRapport(benchmark::State& state) {
  MakenPalenplan(static_cast<int>(state.range(1)), 100);
  RTFWeergave = state.range(0) != 0;
  const auto map = bench::Werkmap("rapport");
  OutputDirectory = map.string() + "/";
  for (auto _ : state) RekenenPalenplan("bench.TarveloOUT");
  if (!BerekeningGereed) state.SkipWithError("the calculation failed");
  const auto bytes = static_cast<double>(std::filesystem::file_size(map / "bench.TarveloOUT"));
  state.counters["bytes"] = bytes;
  state.counters["bytes_per_second"] = benchmark::Counter(bytes, benchmark::Counter::kIsIterationInvariantRate);
  std::filesystem::remove_all(map);
}
// The report at the limits of the tables too (10000 piles, about 100 MB).
BENCHMARK(BM_RekenenMetRapport)
    ->Args({0, 1000})
    ->Args({1, 1000})
    ->Args({1, 10000})
    ->ArgNames({"rtf", "palen"})
    ->Unit(benchmark::kMillisecond);

// The peak resident memory of the whole run with its report for 10000 piles
// under 100 cases (about 80 MB of report), made in a child process so that
// its peak (ru_maxrss, which only ever grows) counts this run alone:
// "peak_MB" the child's peak, "growth_MB" how far the run raised it above
// the problem in memory. Written as it is made, the report adds little.
void BM_PiekGeheugenRapport(benchmark::State& state) {
  const auto map = bench::Werkmap("geheugen");
  OutputDirectory = map.string() + "/";
  RapportGeheugen meting;
  for (auto _ : state) {
    meting = MetenRapportGeheugen(static_cast<int>(state.range(0)), 100, true, "geheugen.TarveloOUT", 3600);
    if (!meting.gelukt) return state.SkipWithError("the calculation failed");
  }
  state.counters["peak_MB"] = static_cast<double>(meting.naKiB) / 1024;
  state.counters["growth_MB"] = static_cast<double>(meting.naKiB - meting.voorKiB) / 1024;
  state.counters["report_MB"] = static_cast<double>(std::filesystem::file_size(map / "geheugen.TarveloOUT")) / (1 << 20);
  std::filesystem::remove_all(map);
}
BENCHMARK(BM_PiekGeheugenRapport)->Arg(10000)->ArgName("palen")->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_InvoerBestand(benchmark::State& state) {
  MakenPalenplan(1000, 100);
  auto kopie = std::make_unique<TypeProbleem>(Probleem);
  for (auto _ : state) {
    const std::string tekst = InvoerBestandTekst(Probleem);
    InvoerBestandLezen(tekst, *kopie);
    benchmark::DoNotOptimize(kopie->PaalLengte[1000]);
  }
}
BENCHMARK(BM_InvoerBestand)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
