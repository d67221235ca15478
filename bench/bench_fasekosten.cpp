// What each phase of a wall costs against an ordinary phase of the same
// wall, in whole runs as the start button makes them: the walls whose
// phases the passes do not settle (the kink path, the second path, the
// normal force's share grown step by step) beside the examples. Each phase
// the run computes is measured by the wall systems the engine assembled for
// it (each one solved), which the machine's load does not change, and by its
// time. An ordinary phase is the median phase of a run of the same wall
// whose phases the passes settle (the run itself where most of its phases
// are so). The counters per wall:
//   f<p>       the costliest computation of phase p in systems, over an
//              ordinary phase's (a run with passes with and without factors
//              computes a phase more than once);
//   grootste   the largest of them, and fase the phase it is;
//   tijd       that phase's time over an ordinary phase's (the least time
//              of each over the rounds);
//   gewoon     an ordinary phase's systems;
//   paden, stappen  the computations of that phase along a path and the
//              steps the kink path took in them;
//   voltooid   1 where the run completed, 0 where it stopped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Werkmap.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/run/Projecten.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;
using Klok = std::chrono::steady_clock;

// One computation of a phase in a run: the engine's work for it and its
// time (µs).
struct TFaseMeting {
  int Fase = 0;
  TRuntoestand::TRekenwerk Werk;
  double Tijd = 0;
};

std::vector<TFaseMeting>& Metingen() {
  static std::vector<TFaseMeting> m;
  return m;
}

// The run's phase driver, measured.
void GemetenFase(TRekenrun& Run, int FaseNr) {
  const TRuntoestand::TRekenwerk voor = Run.Toestand.Rekenwerk;
  const auto begin = Klok::now();
  BouwfaseBerekenen(Run, FaseNr);
  const auto eind = Klok::now();
  const TRuntoestand::TRekenwerk& na = Run.Toestand.Rekenwerk;
  Metingen().push_back({FaseNr,
                        {na.Stelsels - voor.Stelsels, na.Veerpassen - voor.Veerpassen, na.Paden - voor.Paden,
                         na.KnikpadStappen - voor.KnikpadStappen},
                        std::chrono::duration<double, std::micro>(eind - begin).count()});
}

// The built-in examples, written once into the program's own folder.
const fs::path& Voorbeelden() {
  static const fs::path map = [] {
    const fs::path m = bench::Werkmap("fasekosten");
    const test::WerkmapBlok in(m);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    bool fout = false;
    MakenAlleVoorbeelden(fout);
    return m;
  }();
  return map;
}

// A wall: an example's project file and what changes it.
struct TWand {
  std::string Bestand;
  std::function<void()> Aanpassen;
};

// One run of the wall, its phases measured; whether it completed.
bool Rekenen(const TWand& W, std::vector<TFaseMeting>& Fasen) {
  const std::string pad = (Voorbeelden() / W.Bestand).string();
  bool fout = false;
  InlezenProjectBestand(pad, fout);
  if (W.Aanpassen) W.Aanpassen();
  testprojecten::VastleggenInstellingen();
  RTFUitvoer = false;
  MainForm.Databestand = pad;
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  Metingen().clear();
  const TBouwfaseRoutine vorige = BouwfaseBerekenenRoutine;
  BouwfaseBerekenenRoutine = &GemetenFase;
  const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, {pad});
  BouwfaseBerekenenRoutine = vorige;
  Fasen = Metingen();
  return !fout && uitkomst == TRekenUitkomst::Voltooid;
}

double Mediaan(std::vector<double> x) {
  if (x.empty()) return 0;
  std::nth_element(x.begin(), x.begin() + static_cast<long>(x.size() / 2), x.end());
  return x[x.size() / 2];
}

// An ordinary phase of a run: the median of its phases' systems and times.
struct TGewoon {
  double Stelsels = 0, Tijd = 0;
};
TGewoon Gewoon(const std::vector<TFaseMeting>& Fasen) {
  std::vector<double> s, t;
  for (const TFaseMeting& f : Fasen) {
    s.push_back(static_cast<double>(f.Werk.Stelsels));
    t.push_back(f.Tijd);
  }
  return {Mediaan(s), Mediaan(t)};
}

// Runs the wall as often as the benchmark asks; GewoonAanpassen, where
// given, makes a wall of the same kind whose median phase is the ordinary
// one (else the wall's own is).
void BM_Fasekosten(benchmark::State& state, const TWand& W, const std::function<void()>& GewoonAanpassen) {
  // Each phase's least time over the rounds: the same run computes the
  // same phases.
  const auto minder = [](std::vector<TFaseMeting>& fasen, const std::vector<TFaseMeting>& ronde) {
    if (fasen.size() != ronde.size()) {
      fasen = ronde;
      return;
    }
    for (std::size_t i = 0; i < ronde.size(); ++i) fasen[i].Tijd = std::min(fasen[i].Tijd, ronde[i].Tijd);
  };
  std::vector<TFaseMeting> gewoonFasen, fasen, ronde;
  for (int i = 0; GewoonAanpassen && i < 3; ++i) {
    if (!Rekenen({W.Bestand, GewoonAanpassen}, ronde)) return state.SkipWithError("the ordinary wall did not complete");
    minder(gewoonFasen, ronde);
  }
  bool voltooid = false;
  for (auto _ : state) {
    voltooid = Rekenen(W, ronde);
    minder(fasen, ronde);
  }
  if (fasen.empty()) return state.SkipWithError("no phase was computed");
  const TGewoon gewoon = Gewoon(GewoonAanpassen ? gewoonFasen : fasen);
  std::map<int, double> perFase;
  const TFaseMeting* duurste = &fasen.front();
  for (const TFaseMeting& f : fasen) {
    double& p = perFase[f.Fase];
    p = std::max(p, static_cast<double>(f.Werk.Stelsels) / gewoon.Stelsels);
    if (f.Werk.Stelsels > duurste->Werk.Stelsels) duurste = &f;
  }
  for (const auto& [fase, verhouding] : perFase) state.counters["f" + std::to_string(fase)] = verhouding;
  state.counters["grootste"] = static_cast<double>(duurste->Werk.Stelsels) / gewoon.Stelsels;
  state.counters["fase"] = duurste->Fase;
  state.counters["tijd"] = duurste->Tijd / gewoon.Tijd;
  state.counters["gewoon"] = gewoon.Stelsels;
  state.counters["paden"] = static_cast<double>(duurste->Werk.Paden);
  state.counters["stappen"] = static_cast<double>(duurste->Werk.KnikpadStappen);
  state.counters["voltooid"] = voltooid ? 1 : 0;
}

// The soil given per phase, with every friction angle, wall-friction angle
// and cohesion of every phase times f: the angles themselves, or with
// Tangens their tangents, as a strength factor takes them.
void SterkteMaal(double f, bool Tangens) {
  auto& g = Grondlagen;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  const auto hoek = [&](double& graden) {
    graden = Tangens ? std::atan(f * std::tan(graden * GraadNaarRad)) * RadNaarGraad : f * graden;
  };
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    for (int L = 0; L <= std::min(g.AantalLagenRechts[p] + 1, MaxLaagRij); ++L) {
      for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts}) hoek((*t)[p][L]);
      g.CohesieRechts[p][L] *= f;
    }
    for (int L = 0; L <= std::min(g.AantalLagenLinks[p] + 1, MaxLaagRij); ++L) {
      for (LAAG* t : {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks}) hoek((*t)[p][L]);
      g.CohesieLinks[p][L] *= f;
    }
  }
}

// The subgrade moduli of every phase, row and side times f (the tri-linear
// springs' three as well), the soil given per phase.
void VerenMaal(double f) {
  auto& g = Grondlagen;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  for (LAAG* k : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks,
                  &g.K1BovenRechts, &g.K1OnderRechts, &g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenRechts, &g.K2OnderRechts,
                  &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenRechts, &g.K3OnderRechts, &g.K3BovenLinks, &g.K3OnderLinks})
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) (*k)[p][r] *= f;
}

// A compressive normal force N on the wall's top in every phase.
void NormaalkrachtOpKop(double N) {
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    NormaalkrachtWand.Kracht[p] = N;
    NormaalkrachtWand.Plaats[p] = 0;
  }
}

// The diaphragm-wall example with classic coefficients and a wall of
// length L; its limit length is about 14.169 m.
void DiepwandKlassiek(double L) {
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
}

// The diaphragm-wall example under design approach DA with a wall of
// length L.
void DiepwandOntwerp(int DA, double L) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = DA;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
}

// The textbook wall as a cantilever 14 m long, dug 3 m on the left, EI
// 20,000 kNm2/m on springs of 20,000 kN/m3, under a compressive normal force
// N on its top; it carries about 960 kN/m.
void Kraagwand(double N) {
  testprojecten::LeerboekWand(14, 0, 2e4, 2e4 / (2.1e8 * 5.551e-4));
  Verankering.AantalAnkersRechts[1] = 0;
  Peilen.MaaiveldLinks[1] = 3;
  Grondlagen.LaagDiepteLinks[1][1] = 3;
  NormaalkrachtWand.Kracht[1] = N;
  NormaalkrachtWand.Plaats[1] = 0;
}

const char* const Eenvoudig = "ExampleSimple.ormjob";
const char* const TriLineair = "ExampleSimpleTriLinear.ormjob";
const char* const Diepwand = "ExampleDiaphragmWall.ormjob";

// The examples as they are.
BENCHMARK_CAPTURE(BM_Fasekosten, eenvoudig, TWand{Eenvoudig, nullptr}, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, trilineair, TWand{TriLineair, nullptr}, nullptr)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, diepwand, TWand{Diepwand, nullptr}, nullptr)->Unit(benchmark::kMillisecond);

// The tri-linear example weakened (strength x 0.443) on stiff springs (x
// 40.4) with I x 0.0083: its phase 2 carries the soft wall beyond its
// length. The ordinary phase is the tri-linear example's.
BENCHMARK_CAPTURE(BM_Fasekosten, trilineair_zwak_stijf, TWand{TriLineair, [] {
                                                                SterkteMaal(0.443, false);
                                                                VerenMaal(40.4);
                                                                Wand.DamwandEig.Traagheidsmoment[1] *= 0.0083;
                                                              }},
                  [] {})
    ->Unit(benchmark::kMillisecond);

// The diaphragm-wall example with classic coefficients near its limit
// length: 14.1694 m, the first length that stands, and 14.1704 m on springs
// a tenth as stiff, whose normal force's share is grown. The ordinary phase
// is the example's at 15 m with the same settings.
BENCHMARK_CAPTURE(BM_Fasekosten, diepwand_14_1694, TWand{Diepwand, [] { DiepwandKlassiek(14.1694); }},
                  [] { DiepwandKlassiek(15); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, diepwand_14_1704_veren_0_1, TWand{Diepwand, [] {
                                                                     DiepwandKlassiek(14.1704);
                                                                     VerenMaal(0.1);
                                                                   }},
                  [] { DiepwandKlassiek(15); })
    ->Unit(benchmark::kMillisecond);

// The example under design approach 1 at 12.21 m, far too short: a phase
// grows its normal force's share to find what it stands under. The
// ordinary phase is the example's at 23 m under the same approach.
BENCHMARK_CAPTURE(BM_Fasekosten, diepwand_12_21_ontwerp1, TWand{Diepwand, [] { DiepwandOntwerp(1, 12.21); }},
                  [] { DiepwandOntwerp(1, 23); })
    ->Unit(benchmark::kMillisecond);

// Walls under a growing normal force: the cantilever below, at and beyond
// what it carries (the ordinary phase: the same wall under 200 kN/m), and
// the simple example with a normal force on its top in every phase, with
// its soil's strength x 0.68 under 1,000 kN/m (phase 4 turns over) and as
// it is under 3,400 kN/m (the ordinary phase: the example's own).
BENCHMARK_CAPTURE(BM_Fasekosten, kraagwand_900, TWand{Eenvoudig, [] { Kraagwand(900); }}, [] { Kraagwand(200); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, kraagwand_1000, TWand{Eenvoudig, [] { Kraagwand(1000); }}, [] { Kraagwand(200); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, kraagwand_1500, TWand{Eenvoudig, [] { Kraagwand(1500); }}, [] { Kraagwand(200); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, kraagwand_3000, TWand{Eenvoudig, [] { Kraagwand(3000); }}, [] { Kraagwand(200); })
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, eenvoudig_n1000_sterkte_0_68, TWand{Eenvoudig, [] {
                                                                       SterkteMaal(0.68, true);
                                                                       NormaalkrachtOpKop(1000);
                                                                     }},
                  [] {})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Fasekosten, eenvoudig_n3400, TWand{Eenvoudig, [] { NormaalkrachtOpKop(3400); }}, [] {})
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ormitra

BENCHMARK_MAIN();
