// The phase solver on the simple example: one phase to convergence, the
// whole run of its phases, the assembly and solve of the same phase's system
// against the phase (the ratio is what a phase costs beyond its solves), and
// one solve of the block system of a wall of 200 elements; and the phase
// against an independent block LDL^T solve of its size.
#include <benchmark/benchmark.h>
#include <memory>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <vector>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Knikpad.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "tests/ormitra/engine/Fasenloop.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "Werkmap.h"

using namespace ormitra;
using namespace ormitra::stelsel;

namespace {

// The example writes its project file into the current folder.
void VoorbeeldLaden(TRekenrun& Run) {
  proef::GewoneRekeninstellingen(Run.Invoer);
  {
    const ormitra::test::WerkmapBlok in(bench::Werkmap());
    VoorbeeldEenvoudig();
  }
  Run.Invoer.Vullen(InvoerRecords);  // as a run starts
  proef::VoorbereidenRun(Run);
}

void BM_FaseEenvoudig(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  VoorbeeldLaden(Run);
  proef::StartenFase(Run, 1);
  bool gestopt = false;
  for (auto _ : state) {
    gestopt = BouwfaseRekenen(Run, 1).Gestopt();
    benchmark::DoNotOptimize(Run.Knoop.Knopen.VerplaatsingMoot[0]);
  }
  if (gestopt) state.SkipWithError("the phase stopped");
  state.counters["knopen"] = Run.Toestand.AantalKnopen[1];
}
BENCHMARK(BM_FaseEenvoudig)->Unit(benchmark::kMicrosecond);

// The limit problem of the same phase as the phase decides it after its
// passes: whether it can stand, the linear programme every phase solves
// (set against BM_FaseEenvoudig, which includes it, this is what the
// verdict adds to a phase the iteration solves).
// The limit problem of the simple example's first phase, computed.
TGrensProbleem EersteFaseGrensProbleem() {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  VoorbeeldLaden(Run);
  proef::StartenFase(Run, 1);
  TGrensProbleem P;
  BouwfaseRekenen(Run, 1, &P);
  return P;
}

void BM_GrensevenwichtFase(benchmark::State& state) {
  const TGrensProbleem P = EersteFaseGrensProbleem();
  if (!GrensevenwichtHaalbaar(P)) state.SkipWithError("the phase cannot stand");
  for (auto _ : state) benchmark::DoNotOptimize(GrensevenwichtHaalbaar(P));
  state.counters["knopen"] = static_cast<double>(P.Knopen.size());
}
BENCHMARK(BM_GrensevenwichtFase)->Unit(benchmark::kMicrosecond);

// The same problem with each passive range cut beyond the limit: the
// verdict and then the programme that finds the share of the resistance
// needed and what gives way, which only a phase that cannot stand pays. The
// example's first phase, deeply embedded, still stands on 5 % of its
// passive range; the first of these cuts at which it no longer does is
// taken.
void BM_GrensevenwichtOorzaak(benchmark::State& state) {
  const TGrensProbleem volledig = EersteFaseGrensProbleem();
  TGrensProbleem P;
  bool staat = true;
  for (const double deel : {0.05, 0.01, 0.002}) {
    P = volledig;
    for (TGrensKnoop& k : P.Knopen) {
      k.PassiefRechts = k.ActiefRechts + deel * (k.PassiefRechts - k.ActiefRechts);
      k.PassiefLinks = k.ActiefLinks + deel * (k.PassiefLinks - k.ActiefLinks);
    }
    state.counters["passief"] = deel;
    staat = GrensevenwichtHaalbaar(P);
    if (!staat) break;
  }
  if (staat) state.SkipWithError("the phase still stands");
  for (auto _ : state) benchmark::DoNotOptimize(GrensevenwichtOplossen(P).Benutting);
}
BENCHMARK(BM_GrensevenwichtOorzaak)->Unit(benchmark::kMicrosecond);

// The simple example's first phase run to convergence in T, as the
// benchmarks of its parts start from.
void EersteFaseGeconvergeerd(FaseRekenToestand& T) {
  VoorbeeldLaden(T.Run);
  proef::StartenFase(T.Run, 1);
  T.FaseNr = 1;
  FaseBeginToestand(T);
  WandIteratie(T);
}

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
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  EersteFaseGeconvergeerd(T);
  bool gestopt = T.Gestopt;
  if (gestopt) state.SkipWithError("the phase stopped");
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], passen = T.IteratieNummer;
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
    gestopt = BouwfaseRekenen(Run, 1).Gestopt();
    benchmark::DoNotOptimize(Run.Knoop.Knopen.VerplaatsingMoot[0]);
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

// An independent yardstick for the phase: the same wall, as a symmetric
// mixed system in (moment, displacement) per node, assembled from the
// phase's element lengths, bending stiffnesses and springs and solved by a
// plain 2x2 block-tridiagonal LDL^T. It shares nothing with the engine's
// assembly or eliminator, so its time says what a system of this size costs.
namespace ldlt {

struct Blok {
  double mm, mu, um, uu;
};

struct Stelsel {
  std::vector<Blok> A;         // [i] block of node i with itself (symmetric)
  std::vector<Blok> C;         // [i] block of node i with node i + 1
  std::vector<double> bm, bu;  // right-hand sides
  std::vector<Blok> L;         // factor: [i] = C_i D_{i+1}^-1
  std::vector<double> xm, xu;  // D^-1 y on the way up, the solution on the way down
  explicit Stelsel(int n) : A(n + 1), C(n + 1), bm(n + 1), bu(n + 1), L(n + 1), xm(n + 1), xu(n + 1) {}
};

// Element e lies between nodes e - 1 and e. Per element the flexibility
// h/(3EI) on both moments and h/(6EI) between them, the second difference
// 1/h between a moment and a displacement; per node the spring -k and the
// load -F. The moments at the two ends are zero: their rows and columns
// become the identity. Each element's two quotients are taken once.
void Opbouwen(Stelsel& S, int n, const double* h, const double* EI, const double* k, const double* F) {
  double fA = 0, gA = 0;
  for (int i = 0; i <= n; ++i) {
    const double fB = i < n ? h[i + 1] / EI[i + 1] : 0, gB = i < n ? 1 / h[i + 1] : 0;
    S.A[i] = {(fA + fB) / 3, -(gA + gB), -(gA + gB), -k[i]};
    S.C[i] = {fB / 6, gB, gB, 0};
    S.bm[i] = 0;
    S.bu[i] = -F[i];
    fA = fB;
    gA = gB;
  }
  for (int i : {0, n}) S.A[i] = {1, 0, 0, S.A[i].uu};
  S.C[0].mm = S.C[0].mu = 0;          // row of M_0
  S.C[n - 1].mm = S.C[n - 1].um = 0;  // column of M_n
}

// Factors from the toe up, K = U D U^T with U unit upper block-bidiagonal,
// carrying the right-hand side along (y = U^-1 b, then D^-1 y); then solves
// down from the top: x_i = D_i^-1 y_i - L_{i-1}^T x_{i-1}.
void FactorOplossen(Stelsel& S, int n) {
  Blok D = S.A[n];
  double ym = S.bm[n], yu = S.bu[n];
  for (int i = n;; --i) {
    const double r = 1 / (D.mm * D.uu - D.mu * D.um);
    const Blok Di{D.uu * r, -D.mu * r, -D.um * r, D.mm * r};
    S.xm[i] = Di.mm * ym + Di.mu * yu;
    S.xu[i] = Di.um * ym + Di.uu * yu;
    if (i == 0) break;
    const Blok& C = S.C[i - 1];
    Blok& L = S.L[i - 1];
    L = {C.mm * Di.mm + C.mu * Di.um, C.mm * Di.mu + C.mu * Di.uu, C.um * Di.mm + C.uu * Di.um,
         C.um * Di.mu + C.uu * Di.uu};
    const Blok& A = S.A[i - 1];
    D = {A.mm - (L.mm * C.mm + L.mu * C.mu), A.mu - (L.mm * C.um + L.mu * C.uu), A.um - (L.um * C.mm + L.uu * C.mu),
         A.uu - (L.um * C.um + L.uu * C.uu)};
    const double ym1 = S.bm[i - 1] - (L.mm * ym + L.mu * yu);
    yu = S.bu[i - 1] - (L.um * ym + L.uu * yu);
    ym = ym1;
  }
  for (int i = 1; i <= n; ++i) {
    const Blok& L = S.L[i - 1];
    S.xm[i] -= L.mm * S.xm[i - 1] + L.um * S.xu[i - 1];
    S.xu[i] -= L.mu * S.xm[i - 1] + L.uu * S.xu[i - 1];
  }
}

// The largest residual of the solution, relative to the largest load.
double Residu(const Stelsel& S, int n) {
  double r = 0, b = 0;
  for (int i = 0; i <= n; ++i) {
    const Blok& A = S.A[i];
    double rm = A.mm * S.xm[i] + A.mu * S.xu[i] - S.bm[i];
    double ru = A.um * S.xm[i] + A.uu * S.xu[i] - S.bu[i];
    if (i < n) {
      const Blok& C = S.C[i];
      rm += C.mm * S.xm[i + 1] + C.mu * S.xu[i + 1];
      ru += C.um * S.xm[i + 1] + C.uu * S.xu[i + 1];
    }
    if (i > 0) {
      const Blok& C = S.C[i - 1];
      rm += C.mm * S.xm[i - 1] + C.um * S.xu[i - 1];
      ru += C.mu * S.xm[i - 1] + C.uu * S.xu[i - 1];
    }
    r = std::max({r, std::fabs(rm), std::fabs(ru)});
    b = std::max({b, std::fabs(S.bm[i]), std::fabs(S.bu[i])});
  }
  return r / b;
}

}  // namespace ldlt

// One phase of the simple example against four assemblies and solves of the
// independent system of its size, with the phase's element lengths,
// stiffnesses, springs and loads. Each round times one phase, four
// independent solves and one of the engine's own assemblies and solves, so
// that a load on the machine meets all alike; the counters are the minima
// over the rounds (µs) and the phase's minimum over four independent solves.
void BM_FaseTegenLDLT(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  EersteFaseGeconvergeerd(T);
  bool gestopt = T.Gestopt;
  if (gestopt) return state.SkipWithError("the phase stopped");
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  const int normaalKnoop = PlaatsenOpKnopen(T);
  // The springs of the converged pass, kept positive so that every pivot
  // block of the yardstick is regular.
  std::vector<double> k(n + 1), F(n + 1);
  for (int i = 0; i <= n; ++i) {
    k[i] = std::max(std::fabs(T.KnoopVeer[i]), 1.0);
    F[i] = T.KnoopBelasting[i];
  }
  ldlt::Stelsel L(n);
  ldlt::Opbouwen(L, n, &T.ElementLengteMoot[0], &Run.Knoop.StijfheidEIMoot[0], k.data(), F.data());
  ldlt::FactorOplossen(L, n);
  if (!(ldlt::Residu(L, n) < 1e-9)) return state.SkipWithError("the independent solve is wrong");

  using Klok = std::chrono::steady_clock;
  const auto micro = [](Klok::duration d) { return std::chrono::duration<double, std::micro>(d).count(); };
  double fase = 1e300, onafhankelijk = 1e300, eigen = 1e300;
  for (auto _ : state) {
    const auto t0 = Klok::now();
    gestopt = BouwfaseRekenen(Run, 1).Gestopt();
    benchmark::DoNotOptimize(Run.Knoop.Knopen.VerplaatsingMoot[0]);
    const auto t1 = Klok::now();
    for (int r = 0; r < 4; ++r) {
      ldlt::Opbouwen(L, n, &T.ElementLengteMoot[0], &Run.Knoop.StijfheidEIMoot[0], k.data(), F.data());
      ldlt::FactorOplossen(L, n);
      benchmark::DoNotOptimize(L.xu[0]);
    }
    const auto t2 = Klok::now();
    StelselOpbouwen(T, n, normaalKnoop);
    if (!StelselOplossen(T.Stelsel, n)) state.SkipWithError("singular");
    benchmark::DoNotOptimize(T.Stelsel.Rij[0].Rechterlid(Verplaatsing));
    const auto t3 = Klok::now();
    fase = std::min(fase, micro(t1 - t0));
    onafhankelijk = std::min(onafhankelijk, micro(t2 - t1) / 4);
    eigen = std::min(eigen, micro(t3 - t2));
  }
  if (gestopt) state.SkipWithError("the phase stopped");
  state.counters["knopen"] = n + 1;
  state.counters["fase_us"] = fase;
  state.counters["ldlt_us"] = onafhankelijk;
  state.counters["eigen_us"] = eigen;
  state.counters["fase/4ldlt"] = fase / (4 * onafhankelijk);
  state.counters["eigen/ldlt"] = eigen / onafhankelijk;
}
BENCHMARK(BM_FaseTegenLDLT)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_RunEenvoudig(benchmark::State& state) {
  const auto Run = std::make_unique<TRekenrun>();
  VoorbeeldLaden(*Run);
  int fasen = 0;
  for (auto _ : state) {
    fasen = 0;
    proef::DoorrekenenFasen(*Run, [&](int) { ++fasen; });
    benchmark::DoNotOptimize(Run->Knoop.Knopen.VerplaatsingMoot[0]);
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

// One solve: argument 0 by the passes' elimination, 1 with each pivot
// judged against the terms it was summed from, as the kink path takes it.
void BM_StelselOplossen(benchmark::State& state) {
  const int n = 200;
  static TWandStelsel basis, werk;
  Balkstelsel(basis, n);
  const bool getoetst = state.range(0) == 1;
  for (auto _ : state) {
    werk = basis;
    if (!(getoetst ? StelselOplossenGetoetst(werk, n) : StelselOplossen(werk, n))) state.SkipWithError("singular");
    benchmark::DoNotOptimize(werk.Rij[0].Rechterlid(Verplaatsing));
  }
}
BENCHMARK(BM_StelselOplossen)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_StelselKopie(benchmark::State& state) {
  static TWandStelsel basis, werk;
  Balkstelsel(basis, 200);
  for (auto _ : state) {
    werk = basis;
    benchmark::DoNotOptimize(werk.Rij[0].Rechterlid(Verplaatsing));
  }
}
BENCHMARK(BM_StelselKopie)->Unit(benchmark::kMicrosecond);


// The equilibrium check a phase's state must pass to be accepted, on the
// simple example's converged first phase: one assembly from the state's
// springs and the residual of every equation. Its share of a phase is
// BM_Evenwichtscontrole over BM_FaseEenvoudig.
void BM_Evenwichtscontrole(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  EersteFaseGeconvergeerd(T);
  const int n = Run.Toestand.AantalKnopen[1];
  int normaalKnoop = 0;
  double r = 0;
  for (auto _ : state) {
    r = TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop).Maat();
    benchmark::DoNotOptimize(r);
  }
  state.counters["residu"] = r;
}
BENCHMARK(BM_Evenwichtscontrole)->Unit(benchmark::kMicrosecond);

// Gathering the limit problem from the converged first phase of the simple
// example, as every phase does after its initial pass: with the exact test
// (BM_GrensevenwichtFase) and the equilibrium check (BM_Evenwichtscontrole)
// what the verdict adds to a phase the iteration solves (BM_FaseEenvoudig).
void BM_GrensProbleemVerzamelen(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  EersteFaseGeconvergeerd(T);
  const int n = Run.Toestand.AantalKnopen[1];
  for (auto _ : state) {
    GrensProbleemVerzamelen(T, n);
    benchmark::DoNotOptimize(T.GrensProbleem.Knopen[1].Krachtgewicht);
  }
}
BENCHMARK(BM_GrensProbleemVerzamelen)->Unit(benchmark::kMicrosecond);

// The same phase along the kink path from its start, as a
// phase the iteration gives up on costs on top of the iteration.
void BM_Knikpad(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  VoorbeeldLaden(Run);
  proef::StartenFase(Run, 1);
  bool gelukt = true;
  for (auto _ : state) {
    gelukt = FaseRekenenMet(Run, 1, TFaseMethode::Knikpad) == TFaseReden::Evenwicht && gelukt;
    benchmark::DoNotOptimize(Run.Knoop.Knopen.VerplaatsingMoot[0]);
  }
  if (!gelukt) state.SkipWithError("no state on the kink path");
}
BENCHMARK(BM_Knikpad)->Unit(benchmark::kMicrosecond);

// A phase the iteration gives up on, whole: a soft wall over stiff springs
// just longer than its limit (one phase of dry sand dug to 6 m, anchored at
// 1 m, I x 0.05, subgrade 500,000 kN/m3, 8.295 m against a limit of 8.2921
// m), whose state the path from its start through the springs' kinks finds.
// Set against BM_FaseEenvoudig, a phase the iteration solves.
void BM_FaseZachteWand(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  proef::ZettenLeerboekWand(Run, {.Lengte = 8.295, .Modulus = 500000, .IFactor = 0.05, .AnkerDiepte = 1});
  Verankering.AnkerTypeOppervlak[1] = 0.0015;  // E A / L = 31,500 kN/m per m
  proef::VoorbereidenRun(Run);
  proef::StartenFase(Run, 1);
  TFaseEinde einde;
  for (auto _ : state) {
    einde = BouwfaseRekenen(Run, 1);
    benchmark::DoNotOptimize(Run.Knoop.Knopen.VerplaatsingMoot[0]);
  }
  if (!einde.Stabiel() || !einde.LaterPad) state.SkipWithError("not the kink path's state");
}
BENCHMARK(BM_FaseZachteWand)->Unit(benchmark::kMicrosecond);

// One pass of the springs over the converged phase of the simple example:
// the initial pass (argument 0), which finds every node's water, vertical
// stress, limits and spring line, and a later pass (1), which only moves
// the springs along their lines.
void BM_VeerPas(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  EersteFaseGeconvergeerd(T);
  const int nr = T.IteratieNummer;
  for (auto _ : state) {
    T.IteratieNummer = state.range(0) ? nr : 0;
    KrachtenPerIteratie(T, true);
    benchmark::DoNotOptimize(T.KnoopVeer[3]);
  }
}
BENCHMARK(BM_VeerPas)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace

BENCHMARK_MAIN();
