// The phase solver on the simple example: one phase to convergence, the
// whole run of its phases, and one solve of the block system of a wall of
// 200 elements.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "ormitra/engine/WandIteratie.h"
#include "ormitra/model/Voorbeelden.h"
#include "tests/ormitra/engine/Fasenloop.h"

using namespace ormitra;

namespace {

// The example writes its project file into the current folder.
void VoorbeeldLaden() {
  namespace fs = std::filesystem;
  const fs::path vorige = fs::current_path();
  const fs::path map = fs::temp_directory_path() / "ormitra-bench-engine-ii";
  fs::create_directories(map);
  fs::current_path(map);
  proef::GewoneRekeninstellingen();
  VoorbeeldEenvoudig();
  fs::current_path(vorige);
  fs::remove_all(map);
  proef::VoorbereidenRun();
}

void BM_FaseEenvoudig(benchmark::State& state) {
  VoorbeeldLaden();
  proef::StartenFase(1);
  bool gestopt = false, onmogelijk = false;
  for (auto _ : state) {
    BouwfaseRekenen(1, gestopt, onmogelijk);
    benchmark::DoNotOptimize(VerplaatsingMoot[0]);
  }
  if (gestopt) state.SkipWithError("the phase stopped");
  state.counters["knopen"] = AantalKnopen[1];
}
BENCHMARK(BM_FaseEenvoudig)->Unit(benchmark::kMicrosecond);

void BM_RunEenvoudig(benchmark::State& state) {
  VoorbeeldLaden();
  int fasen = 0;
  for (auto _ : state) {
    fasen = 0;
    proef::DoorrekenenFasen([&](int) { ++fasen; });
    benchmark::DoNotOptimize(VerplaatsingMoot[0]);
  }
  if (fasen != AantalBouwfasen) state.SkipWithError("a phase stopped");
  state.counters["fasen"] = fasen;
}
BENCHMARK(BM_RunEenvoudig)->Unit(benchmark::kMicrosecond);

// A 10 m beam of 200 elements on springs, as the assembly lays it out.
void Balkstelsel(TWandStelsel& S, int n) {
  const double h = 10.0 / n, EI = 116571, k = 5000 * h;
  for (int i = 0; i <= n; ++i) S.Rij[i].Vullen(0);
  for (int i : {0, n}) {
    auto& r = S.Rij[i];
    r[0] = 1;
    r[2] = 2 / h;
    r[3] = k / 2;
    r[6] = -2 / h;
    r[7] = k / 2;
  }
  S.Rij[0][15] = 200;
  for (int i = 1; i < n; ++i) {
    auto& r = S.Rij[i];
    r[0] = r[3] = -2 / h;
    r[1] = -k / 2;
    r[2] = h / 2 / EI;
    r[4] = r[7] = r[8] = r[11] = 1 / h;
    r[5] = r[9] = -k / 4;
    r[6] = r[10] = h / 4 / EI;
  }
}

void BM_StelselOplossen(benchmark::State& state) {
  const int n = 200;
  static TWandStelsel basis, werk;
  Balkstelsel(basis, n);
  for (auto _ : state) {
    werk = basis;
    if (!StelselOplossen(werk, n)) state.SkipWithError("singular");
    benchmark::DoNotOptimize(werk.Rij[0][15]);
  }
}
BENCHMARK(BM_StelselOplossen)->Unit(benchmark::kMicrosecond);

void BM_StelselKopie(benchmark::State& state) {
  static TWandStelsel basis, werk;
  Balkstelsel(basis, 200);
  for (auto _ : state) {
    werk = basis;
    benchmark::DoNotOptimize(werk.Rij[0][15]);
  }
}
BENCHMARK(BM_StelselKopie)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
