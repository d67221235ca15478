// The node model and the earth-pressure coefficients of a large project:
// 25 phases, 26 layer rows per side, anchors and an excavation per phase.
#include <benchmark/benchmark.h>
#include <memory>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/MootIndeling.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"

using namespace ormitra;

namespace {

// Builds one large project in the shared input records, fills a run from it and times three
// calculations on that run. The project is made once per benchmark, before the loop, and the loop
// then repeats the calculation on the same run, overwriting its earlier results. The flag hellend
// chooses between a vertical wall with a level surface and an inclined wall with a slope on the
// right. Each loop reads one result back through DoNotOptimize, and a failure is reported after
// it.
void GrootProject(TRekenrun& Run, bool hellend) {
  InitialiserenInvoer();
  Wand.LengteWand = 20;
  AantalBouwfasen = MaxBouwfasen;
  Rekenopties.KlassiekeCoefficienten = true;
  Rekenopties.HellendeWandMaaiveld = hellend;
  Wand.HellingWand = hellend ? 3 : 0;
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    Peilen.MaaiveldRechts[p] = 0;
    Peilen.MaaiveldLinks[p] = 0.5 * p;  // the excavation goes down per phase
    Peilen.MaaiveldHellingRechts[p] = hellend ? 12 : 0;
    Peilen.Grondwaterstand[2][p] = 1.5;
    // The water stays 0.2 below the left surface as that goes down: phase 4 has its surface at 2
    // and its water at 2.2.
    Peilen.Grondwaterstand[1][p] = 0.5 * p + 0.2;
    Verankering.AantalAnkersRechts[p] = 2;
    Verankering.AnkerDiepteRechts[p][1] = 1.1;
    Verankering.AnkerDiepteRechts[p][2] = 5.3;
    Momenten.Aantal[p] = 1;
    // Like the anchors at 1.1 and 5.3, this depth coincides with no layer boundary on either side,
    // as those are all multiples of 0.375.
    Momenten.Plaats[p][1] = 2.7;
    for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens Z = ZijdeGegevens(zijde, Grondlagen, Peilen, Run.Invoer.AardbevingsBelasting, Run.Grond());
      Z.AantalLagen[p] = MaxLaagRij;
      for (int l = 0; l <= MaxLaagRij; ++l) {
        // The left rows are shifted by half a row, so the two sides share no boundary: row 1 lies
        // at 0.75 on the right and at 1.125 on the left.
        Z.LaagDiepte[p][l] = 0.75 * l + (Z.Links ? 0.375 : 0);
        Z.Phi[p][l] = 25 + l % 10;
        Z.DeltaActief[p][l] = 2.0 / 3 * Z.Phi[p][l];
        Z.DeltaPassief[p][l] = -2.0 / 3 * Z.Phi[p][l];
        Z.Cohesie[p][l] = l % 3;
        Z.GewichtDroog[p][l] = 17;
        Z.GewichtNat[p][l] = 19;
      }
    }
  }
  Run.Invoer.Vullen(InvoerRecords);
}

void BM_MootIndeling(benchmark::State& state) {
  TRekenrun Run;
  GrootProject(Run, false);
  FaseRekenToestand T{Run};
  bool gestopt = false, onmogelijk = false;
  for (auto _ : state) {
    MootIndeling(T, gestopt, onmogelijk);
    benchmark::DoNotOptimize(Run.Toestand.KnoopAfstand[1][100]);
  }
  if (gestopt) state.SkipWithError("the node model failed");
  state.counters["knopen"] = Run.Toestand.AantalKnopen[1];
}
BENCHMARK(BM_MootIndeling);

// Level surface and vertical wall: Coulomb's coefficients per row.
void BM_LabdasAlleFasen(benchmark::State& state) {
  const auto Run = std::make_unique<TRekenrun>();
  GrootProject(*Run, false);
  // Set in the run's own input, and after GrootProject, whose closing fill could otherwise replace
  // it.
  Run->Invoer.Grondinvoer.GekromdePassieveGlijvlakken = state.range(0) != 0;
  bool fout = false;
  for (auto _ : state) {
    LabdasAlleFasen(*Run, fout);
    benchmark::DoNotOptimize(Run->Invoer.Grondlagen.LabdaPassiefRechts[25][25]);
  }
  if (fout) state.SkipWithError("a coefficient failed");
  // An item is one layer row of one side in one phase. Row 0 counts too, hence the + 1: 25 phases,
  // 2 sides and 26 rows make 1300 items per iteration.
  state.SetItemsProcessed(state.iterations() * MaxBouwfasen * 2 * (MaxLaagRij + 1));
}
BENCHMARK(BM_LabdasAlleFasen)->ArgName("gekromd")->Arg(0)->Arg(1);

// Inclined wall and sloping surface: Krey's formulas and the neutral
// coefficient from 150 strips of the slope per row.
void BM_LabdasAlleFasenHellend(benchmark::State& state) {
  const auto Run = std::make_unique<TRekenrun>();
  GrootProject(*Run, true);
  bool fout = false;
  for (auto _ : state) {
    LabdasAlleFasen(*Run, fout);
    benchmark::DoNotOptimize(Run->Invoer.Grondlagen.LabdaNeutraalRechts[25][25]);
  }
  if (fout) state.SkipWithError("a coefficient failed");
  state.SetItemsProcessed(state.iterations() * MaxBouwfasen * 2 * (MaxLaagRij + 1));
}
BENCHMARK(BM_LabdasAlleFasenHellend);

}  // namespace

BENCHMARK_MAIN();
