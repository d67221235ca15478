// The deep slip circles of one phase at the largest grid the tables hold:
// 15 x 20 centres and 25 radii, 7500 circles, in a profile of six layers per
// side with groundwater, cohesion and surcharges; and one circle alone.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "ormitra/analyses/Glijcirkels.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"

namespace {

using namespace ormitra;

// Takes the report lines and forgets them.
class Weggooien : public TUitvoerBestand {
 public:
  // Counts since the last reset, which the grid benchmark makes before each analysis, so after the
  // loop it holds the lines of a single analysis.
  long regels = 0;
  void SchrijvenRegel(std::string_view) override { ++regels; }
  void Sluiten() override {}
};

void Profiel(TRekenrun& Run) {
  InitialiserenInvoer();
  TaalBasis = 20000;
  // Only phase 1 is filled below, and both benchmarks ask for phase 1; another phase number would
  // miss this profile.
  AantalBouwfasen = 1;
  Wand.LengteWand = 14;
  Peilen.MaaiveldLinks[1] = 0;
  Peilen.MaaiveldRechts[1] = 6;
  Peilen.Grondwaterstand[1][1] = 1.5;
  Peilen.Grondwaterstand[2][1] = 6.5;
  auto& g = Grondlagen;
  // 5 is the last layer index, not the number of layers: the loop fills 0 to 5, six per side.
  g.AantalLagenLinks[1] = g.AantalLagenRechts[1] = 5;
  // For k = 4: depth 10 m, weights 17.6 dry and 19.6 wet, friction angle 30, cohesion 5; odd
  // layers have no cohesion.
  for (int k = 0; k <= 5; ++k) {
    const double diepte = 2.5 * k;
    g.LaagDiepteLinks[1][k] = g.LaagDiepteRechts[1][k] = diepte;
    g.GewichtDroogLinks[1][k] = g.GewichtDroogRechts[1][k] = 16 + 0.4 * k;
    g.GewichtNatLinks[1][k] = g.GewichtNatRechts[1][k] = 18 + 0.4 * k;
    g.PhiLinks[1][k] = g.PhiRechts[1][k] = 22 + 2 * k;
    g.CohesieLinks[1][k] = g.CohesieRechts[1][k] = k % 2 == 0 ? 5 : 0;
  }
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
  VlakkeBelastingen.LijnlastAanwezigLinks[1] = true;
  VlakkeBelastingen.Lijnlast.GrootteLinks[1] = 25;
  VlakkeBelastingen.Lijnlast.AfstandLinks[1] = 3;
  Peilen.VolumegewichtWater = 9.81;
  GlijvlakRasterX1 = 1;
  GlijvlakRasterX2 = 12;
  GlijvlakRasterY1 = -2;
  GlijvlakRasterY2 = 10;
  // 15 x 20 centres x 25 radii give the 7500 written out in the counters below, so these three
  // counts and that figure must change together.
  GlijvlakAantalX = 15;
  GlijvlakAantalY = 20;
  GlijvlakAfstand1 = 1;
  GlijvlakAfstand2 = 8;
  GlijvlakAantalStralen = 25;
  // Comes last, so that the run's input is filled with every setting above in place.
  Run.Invoer.Vullen(InvoerRecords);
}

void BM_GlijcirkelsGrootsteRaster(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  Profiel(Run);
  Weggooien rapport;
  Run.Rapport.Uitvoer = &rapport;
  for (auto _ : state) {
    rapport.regels = 0;
    GlijcirkelsBerekenen(Run, 1);
    benchmark::DoNotOptimize(Run.Toestand.KritiekeGlijcirkel.Straal[1]);
  }
  state.counters["cirkels"] = 7500;
  // The 17 is tied to the report's layout and must follow any change in its fixed lines.
  state.counters["rijen"] = static_cast<double>(rapport.regels - 17);  // lines beyond the fixed ones
  // The total over all iterations, which kIsRate divides by the measured time: 10 iterations in 2
  // s give 37,500 circles/s.
  state.counters["cirkels/s"] = benchmark::Counter(7500.0 * state.iterations(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GlijcirkelsGrootsteRaster)->Unit(benchmark::kMillisecond);

void BM_EenGlijcirkel(benchmark::State& state) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  Profiel(*Rekenrun);
  TGlijcirkelAnalyse a(*Rekenrun);
  // Done once outside the loop, so the time is that of Stabiliteit alone.
  a.Voorbereiden(1);
  // The 14 repeats the wall length set in Profiel, and 4 and 3 the centre's offsets passed below:
  // R = sqrt(16 + 324), about 18.44.
  const double R = std::hypot(4, 14 + 3 + 1);
  for (auto _ : state) benchmark::DoNotOptimize(a.Stabiliteit(a.Xw() + 4, 3, R).F);
}
BENCHMARK(BM_EenGlijcirkel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
