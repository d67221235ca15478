// The design-point iteration with the reliability function injected, so that
// the figures are those of the iteration itself (linearisations, normal tail
// approximation, bookkeeping), not of the wall calculation: every evaluation
// here costs next to nothing. Then the real run of the built-in reliability
// example, as the start button runs it, where every evaluation is a phase
// calculation of the wall. The counter "evaluaties" is the number of
// evaluations one analysis needs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "ormitra/analyses/Afdaberekening.h"
#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "Werkmap.h"

using namespace ormitra;

namespace {

// n normal stochasts, Z = 3 + sum of the standardised stochasts / sqrt(n).
void LineairRekenen(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  auto A = std::make_unique<TAfdaAnalyse>();
  // The run whose input holds the analysis's settings.
  const auto Run = std::make_unique<TRekenrun>();
  A->Run_ = Run.get();
  A->Lijst.Leegmaken();
  for (int k = 1; k <= n; ++k) {
    TStochast s;
    s.Naam = "PhiRight";
    s.Gemiddelde = 30 + k % 7;
    s.Spreiding = 1 + k % 3;
    A->Lijst.Toevoegen(s);
  }
  A->Functie = [](int, const TStochastenLijst& L) {
    TZUitkomst u;
    u.R = 3;
    for (int k = 1; k <= L.AantalStochasten; ++k) {
      const auto& s = L.Stochast[k];
      u.R += (s.OntwerpWaarde - s.Gemiddelde) / s.Spreiding / std::sqrt(L.AantalStochasten);
    }
    return u;
  };
  Run->Invoer.Kansinstellingen.DifferentieGrootteAlfa = 0.05;
  int evaluaties = 0;
  for (auto _ : state) {
    bool Gestopt = false;
    A->MechanismeBeginnen(MechanismeGrond);
    A->EvaluerenBijGemiddelden(1.0, Gestopt);
    A->OntwerppuntBepalen(0.01, Gestopt);
    if (Gestopt) state.SkipWithError("stopped");
    evaluaties = A->Lijst.AantalEvaluaties;
    benchmark::DoNotOptimize(A->Beta);
  }
  state.counters["evaluaties"] = evaluaties;
}
BENCHMARK(LineairRekenen)->Arg(2)->Arg(20)->Arg(100)->Arg(341);

// Lognormal R against Gumbel S: the normal tail approximation at work.
void NietNormaalRekenen(benchmark::State& state) {
  auto A = std::make_unique<TAfdaAnalyse>();
  // The run whose input holds the analysis's settings.
  const auto Run = std::make_unique<TRekenrun>();
  A->Run_ = Run.get();
  A->Lijst.Leegmaken();
  TStochast R;
  R.Naam = "R";
  R.Verdeling = 9;
  R.Gemiddelde = 10, R.Spreiding = 1.5;
  TStochast S;
  S.Naam = "S";
  S.Verdeling = 5;
  S.A = 4, S.B = 0.8;
  S.Gemiddelde = 4 + 0.5772156649 * 0.8, S.Spreiding = 1.026;
  A->Lijst.Toevoegen(R);
  A->Lijst.Toevoegen(S);
  A->Functie = [](int, const TStochastenLijst& L) {
    return TZUitkomst{L.Stochast[1].OntwerpWaarde, L.Stochast[2].OntwerpWaarde, true, false};
  };
  Run->Invoer.Kansinstellingen.DifferentieGrootteAlfa = 0.05;
  int evaluaties = 0;
  for (auto _ : state) {
    bool Gestopt = false;
    A->MechanismeBeginnen(MechanismeGrond);
    A->EvaluerenBijGemiddelden(0.01, Gestopt);
    A->OntwerppuntBepalen(1e-4, Gestopt);
    if (Gestopt) state.SkipWithError("stopped");
    evaluaties = A->Lijst.AantalEvaluaties;
    benchmark::DoNotOptimize(A->Beta);
  }
  state.counters["evaluaties"] = evaluaties;
}
BENCHMARK(NietNormaalRekenen);

// The whole run on the built-in reliability example: three mechanisms, each
// reading the project file again and collecting its stochasts, every
// evaluation writing the design point into the run's input.
void VoorbeeldAFDARekenen(benchmark::State& state) {
  const std::filesystem::path map = bench::Werkmap("afda");
  const ormitra::test::WerkmapBlok in(map);
  VoorbeeldAFDA();
  MainForm.Databestand = (map / "ExampleAFDA.ormjob").string();
  bool Fout = false;
  InlezenProjectBestand(MainForm.Databestand, Fout);
  const auto Run = std::make_unique<TRekenrun>();
  Run->Invoer.Vullen(InvoerRecords);  // the analysis works on the run input, as in a run
  int evaluaties = 0;
  const TBetrouwbaarheidsFunctie Z = [&evaluaties, &Run](int, const TStochastenLijst& L) {
    ++evaluaties;
    TZUitkomst u;
    TWandSterkte Wand;
    // A friction angle the soil's search takes down to 0 is a failure point
    // there, as in the wall's own function; a stop would end the analysis
    // and leave nothing measured.
    if (const auto Fout = OntwerpWaardenToekennen(*Run, L, Run->Opties.FaseProbabilistisch, Wand)) {
      u.Gestopt = true;
      u.CoefficientenFout = Fout;
      return u;
    }
    u.R = 3;
    for (int k = 1; k <= L.AantalStochasten; ++k) {
      const auto& s = L.Stochast[k];
      u.R += (s.OntwerpWaarde - s.Gemiddelde) / s.Spreiding / std::sqrt(L.AantalStochasten);
    }
    return u;
  };
  int perRun = 0;
  for (auto _ : state) {
    evaluaties = 0;
    bool Gestopt = false;
    AfdaBerekening(*Run, Gestopt, Z);
    if (Gestopt) state.SkipWithError("stopped");
    perRun = evaluaties;
  }
  state.counters["evaluaties"] = perRun;
  state.counters["stochasten"] = AfdaAnalyse(*Run).Lijst.AantalStochasten;
}
BENCHMARK(VoorbeeldAFDARekenen)->Unit(benchmark::kMillisecond);

// The built-in reliability example with the wall calculation: echo, run
// and report as the start button makes them, after Aanpassen has changed
// the example's input. The counter "evaluaties" is the run's evaluations
// over every mechanism; its cost in instructions is the analysis' own
// measure (callgrind on these benchmarks).
template <class F>
void AFDAMetWand(benchmark::State& state, const char* naam, int Mechanisme, F Aanpassen) {
  const std::filesystem::path map = bench::Werkmap(naam);
  const ormitra::test::WerkmapBlok in(map);
  VoorbeeldAFDA();
  const std::string pad = (map / "ExampleAFDA.ormjob").string();
  Kansinstellingen.BezwijkMechanisme = Mechanisme;
  Aanpassen();
  bool Fout = false;
  WegschrijvenProjectBestand(pad, Fout);
  InlezenProjectBestand(pad, Fout);
  MainForm.Databestand = pad;
  InstallerenRekenHaken();
  int evaluaties = 0;
  double beta = 0;
  for (auto _ : state) {
    if (StartenBerekening(InvoerRecords, {pad}) != TRekenUitkomst::Voltooid) state.SkipWithError("not completed");
    evaluaties = AfdaAnalyse(LopendeRun()).TotaalEvaluaties;
    beta = AfdaAnalyse(LopendeRun()).Beta;
  }
  state.counters["evaluaties"] = evaluaties;
  state.counters["beta"] = beta;
  state.counters["stochasten"] = AfdaAnalyse(LopendeRun()).Lijst.AantalStochasten;
}

// One mechanism per benchmark (1 soil, 2 bending, 3 anchors) and all three
// (4).
void VoorbeeldAFDAMetWand(benchmark::State& state) {
  AFDAMetWand(state, "afda-wand", static_cast<int>(state.range(0)), [] {});
}
BENCHMARK(VoorbeeldAFDAMetWand)->Arg(1)->Arg(2)->Arg(3)->Arg(4)->Unit(benchmark::kMillisecond);

// All three mechanisms with the subgrade spring at the foot of the right
// side's second layer raised from 15,000 to 1e9 kN/m3: the wall can hardly
// move there until the soil reaches a limit, and a phase from a far start
// needs many passes for its nodes to settle at or off their limits. The
// analysis may cost at most ten times the example for such an input.
void VoorbeeldAFDAStijveVeer(benchmark::State& state) {
  AFDAMetWand(state, "afda-stijf", 4, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Grondlagen.VeerstijfheidOnderRechts[p][1] = 1e9;
  });
}
BENCHMARK(VoorbeeldAFDAStijveVeer)->Unit(benchmark::kMillisecond);

// All three mechanisms with every spring of both sides at 1e9 kN/m3: far
// out on the searches the anchor reaches its yield force, and the passes
// with the anchor yielding settle slowly on such soil.
void VoorbeeldAFDAStijveVeren(benchmark::State& state) {
  AFDAMetWand(state, "afda-stijf-alle", 4, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) {
        Grondlagen.VeerstijfheidBovenRechts[p][r] = Grondlagen.VeerstijfheidOnderRechts[p][r] = 1e9;
        Grondlagen.VeerstijfheidBovenLinks[p][r] = Grondlagen.VeerstijfheidOnderLinks[p][r] = 1e9;
      }
  });
}
BENCHMARK(VoorbeeldAFDAStijveVeren)->Unit(benchmark::kMillisecond);

// All three mechanisms with the spread of the left surface level raised
// from 0.25 m to the argument: 1 m, the costliest spread of that level (the
// soil's search then meets points where the phase's passes run out), and
// 250 km, where every step the analysis takes with it would leave the wall
// unless kept between the top and the toe. The analysis may cost at most
// ten times the example for either.
void VoorbeeldAFDAWijdMaaiveld(benchmark::State& state) {
  const double sigma = static_cast<double>(state.range(0));
  AFDAMetWand(state, "afda-maaiveld", 4, [sigma] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.MaaiveldLinksSigma[p] = sigma;
  });
}
BENCHMARK(VoorbeeldAFDAWijdMaaiveld)->Arg(1)->Arg(250000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
