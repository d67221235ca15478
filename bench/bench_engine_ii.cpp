// The phase solver on the simple example: one phase to convergence, the
// whole run of its phases, the assembly and solve of the same phase's system
// against the phase (the ratio is what a phase costs beyond its solves), and
// one solve of the block system of a wall of 200 elements.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/model/Voorbeelden.h"
#include "tests/ormitra/engine/Fasenloop.h"

using namespace ormitra;
using namespace ormitra::stelsel;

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
    benchmark::DoNotOptimize(Knopen.VerplaatsingMoot[0]);
  }
  if (gestopt) state.SkipWithError("the phase stopped");
  state.counters["knopen"] = AantalKnopen[1];
}
BENCHMARK(BM_FaseEenvoudig)->Unit(benchmark::kMicrosecond);

// The median of a list of times.
double Mediaan(std::vector<double> t) {
  std::nth_element(t.begin(), t.begin() + t.size() / 2, t.end());
  return t[t.size() / 2];
}

// One phase of the simple example against assembling and solving its system
// as often as the phase has passes, after the phase has run to convergence.
// Each round times one phase and then the passes' assemblies and solves, so
// that a load on the machine meets both alike. The counters: the passes, the
// medians over the rounds of the phase and of one assembly and solve (µs),
// and the phase's median over that many assemblies and solves.
void BM_FaseStelsel(benchmark::State& state) {
  VoorbeeldLaden();
  proef::StartenFase(1);
  bool gestopt = false, onmogelijk = false;
  FaseRekenToestand T(gestopt);
  T.FaseNr = 1;
  FaseBeginToestand(T);
  WandIteratie(T, gestopt, onmogelijk);
  if (gestopt) state.SkipWithError("the phase stopped");
  const int n = AantalKnopen[LengteVariant], passen = T.IteratieNummer;
  const int normaalKnoop = PlaatsenOpKnopen(T);
  const auto oplossen = [&] {
    StelselOpbouwen(T, n, normaalKnoop);
    if (!StelselOplossen(T.Stelsel, n)) state.SkipWithError("singular");
    benchmark::DoNotOptimize(T.Stelsel.Rij[0].Rechterlid(Verplaatsing));
  };
  using Klok = std::chrono::steady_clock;
  const auto micro = [](Klok::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  std::vector<double> fasen, stelsels;
  for (auto _ : state) {
    const auto begin = Klok::now();
    BouwfaseRekenen(1, gestopt, onmogelijk);
    benchmark::DoNotOptimize(Knopen.VerplaatsingMoot[0]);
    const auto midden = Klok::now();
    for (int i = 0; i < passen; ++i) oplossen();
    const auto eind = Klok::now();
    fasen.push_back(micro(midden - begin));
    stelsels.push_back(micro(eind - midden) / passen);
  }
  if (gestopt) state.SkipWithError("the phase stopped");
  const double fase = Mediaan(fasen), stelsel = Mediaan(stelsels);
  state.counters["passen"] = passen;
  state.counters["fase_us"] = fase;
  state.counters["oplossing_us"] = stelsel;
  state.counters["fase/oplossingen"] = fase / (passen * stelsel);
}
BENCHMARK(BM_FaseStelsel)->Unit(benchmark::kMicrosecond);

void BM_RunEenvoudig(benchmark::State& state) {
  VoorbeeldLaden();
  int fasen = 0;
  for (auto _ : state) {
    fasen = 0;
    proef::DoorrekenenFasen([&](int) { ++fasen; });
    benchmark::DoNotOptimize(Knopen.VerplaatsingMoot[0]);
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
    r.Eigen(Evenwicht, Moment) = 1;
    r.Eigen(Kromming, Moment) = 2 / h;
    r.Eigen(Kromming, Verplaatsing) = k / 2;
    r.Buur(Kromming, Moment) = -2 / h;
    r.Buur(Kromming, Verplaatsing) = k / 2;
  }
  S.Rij[0].Rechterlid(Kromming) = 200;
  for (int i = 1; i < n; ++i) {
    auto& r = S.Rij[i];
    r.Eigen(Evenwicht, Moment) = r.Eigen(Kromming, Verplaatsing) = -2 / h;
    r.Eigen(Evenwicht, Verplaatsing) = -k / 2;
    r.Eigen(Kromming, Moment) = h / 2 / EI;
    r.Buur(Evenwicht, Moment) = r.Buur(Kromming, Verplaatsing) = 1 / h;
    r.Onder(Evenwicht, Moment) = r.Onder(Kromming, Verplaatsing) = 1 / h;
    r.Buur(Evenwicht, Verplaatsing) = r.Onder(Evenwicht, Verplaatsing) = -k / 4;
    r.Buur(Kromming, Moment) = r.Onder(Kromming, Moment) = h / 4 / EI;
  }
}

void BM_StelselOplossen(benchmark::State& state) {
  const int n = 200;
  static TWandStelsel basis, werk;
  Balkstelsel(basis, n);
  for (auto _ : state) {
    werk = basis;
    if (!StelselOplossen(werk, n)) state.SkipWithError("singular");
    benchmark::DoNotOptimize(werk.Rij[0].Rechterlid(Verplaatsing));
  }
}
BENCHMARK(BM_StelselOplossen)->Unit(benchmark::kMicrosecond);

void BM_StelselKopie(benchmark::State& state) {
  static TWandStelsel basis, werk;
  Balkstelsel(basis, 200);
  for (auto _ : state) {
    werk = basis;
    benchmark::DoNotOptimize(werk.Rij[0].Rechterlid(Verplaatsing));
  }
}
BENCHMARK(BM_StelselKopie)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
