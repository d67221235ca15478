// Pile group: 1000 piles (the tables hold 10000) under 100 base load cases
// and 10 combinations; the solution alone, the whole run with its report,
// and the input file both ways.

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "platform/Koppeling.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/RTFFormatting.h"

using namespace tarvelo;

namespace {

// A 40 x 25 grid at 1.2 m, every pile raked 4:1 in one of eight directions,
// EA/L from E, A and L; loads in all six components.
void MakenPalenplan(int palen, int gevallen) {
  static bool gereserveerd = false;
  if (!gereserveerd) ReserverenPaalGeheugen(), gereserveerd = true;
  InitialiserenProbleem();
  AantalPalen = static_cast<std::uint16_t>(palen);
  AantalBelastingGevallen = static_cast<std::uint16_t>(gevallen);
  StijfheidsInvoer = 1;
  for (int p = 1; p <= palen; ++p) {
    const int i = (p - 1) % 40, j = (p - 1) / 40;
    PaalKoppen[p] = VectorType{0.0, 1.2 * i - 24, 1.2 * j - 15};
    PaalHelling[p] = p % 5 == 0 ? VerticaleHelling : 4.0;
    PaalRichtingHoek[p] = 45.0 * (p % 8);
    PaalEModulus[p] = 3.5e7;
    PaalOppervlak[p] = 0.16;
    PaalLengte[p] = 12 + 0.01 * (p % 100);
  }
  for (int c = 1; c <= gevallen; ++c) {
    Belastingen[c][1] = 50000 + 100 * c;
    Belastingen[c][2] = 2000 * std::sin(c);
    Belastingen[c][3] = 1500 * std::cos(c);
    Belastingen[c][4] = 300 * c;
    Belastingen[c][5] = 8000 - 50 * c;
    Belastingen[c][6] = -6000 + 40 * c;
  }
  AantalCombinaties = 10;
  CombinatieOmschrijving.assign(11, "");
  CombinatieAantal.assign(11, 3);
  CombinatieGevallen.assign(11, {});
  CombinatieFactoren.assign(11, {});
  for (int k = 0; k < 10; ++k) {
    CombinatieGevallen[k] = {k + 1, k + 11, k + 21};
    CombinatieFactoren[k] = {1.35, 1.5, 0.9};
  }
}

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
  MakenPalenplan(1000, 100);
  RTFWeergave = state.range(0) != 0;
  const auto map = std::filesystem::temp_directory_path() / "bench-tarvelo";
  std::filesystem::create_directories(map);
  OutputDirectory = map.string() + "/";
  for (auto _ : state) RekenenPalenplan("bench.TarveloOUT");
  if (!BerekeningGereed) state.SkipWithError("the calculation failed");
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(map / "bench.TarveloOUT"));
  std::filesystem::remove_all(map);
}
BENCHMARK(BM_RekenenMetRapport)->Arg(0)->Arg(1)->ArgNames({"rtf"})->Unit(benchmark::kMillisecond);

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
