// The Culmann analysis of one phase (both sides, active and passive pass)
// with the most depth steps the store keeps (80): the built-in Culmann
// example, and a worst case with 26 layer rows, 50 bend points and 20 line
// and 20 block loads per side; straight and kinked slip planes.
#include <benchmark/benchmark.h>

#include <memory>

#include <filesystem>
#include <memory>

#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "Werkmap.h"

using namespace ormitra;

namespace {

// Times repeated analyses of one phase on input that is prepared once, outside the timed loop. A
// setup function writes the shared input records and fills the run's own input from them. Meten
// takes that function as a pointer, calls it, fills the input once more and sets the analysis
// options before it starts the loop. The options are written into the run itself, so they come
// after the setup. A refusal is reported after the loop, so that the check adds nothing to the
// measured time.
void Voorbeeld(TRekenrun& Run) {
  // The example writes its project file into the current folder.
  {
    // The object needs a name and a scope of its own: an unnamed temporary would be gone before
    // the example is built, and the inner brace ends its life before the run is filled.
    const ormitra::test::WerkmapBlok in(bench::Werkmap());
    VoorbeeldCulmann();
  }
  Run.Invoer.Vullen(InvoerRecords);
  PeilenNaarBovenzijdeWand(Run);
}

void ZwaarsteGeval(TRekenrun& Run) {
  InitialiserenInvoer();
  AantalBouwfasen = 1;
  Wand.LengteWand = 20;
  Rekenopties.GekniktMaaiveld = true;
  Rekenopties.KlassiekeCoefficienten = true;
  Peilen.Grondwaterstand[1][1] = Peilen.Grondwaterstand[2][1] = 6;
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const bool links = zijde == Zijde::Links;
    const TZijdeGegevens Z = ZijdeGegevens(zijde, Grondlagen, Peilen, Run.Invoer.AardbevingsBelasting, Run.Grond());
    Z.AantalLagen[1] = MaxLaagRij;
    for (int l = 0; l <= MaxLaagRij; ++l) {
      // Row 0 starts at -5 because the bend points rise to -1.5 and must stay below its top. From
      // row 1 on the step is 0.6, so row 10 meets the groundwater at 6.
      Z.LaagDiepte[1][l] = l == 0 ? -5 : 0.6 * l;
      Z.Phi[1][l] = 25 + l % 10;
      Z.DeltaActief[1][l] = 2.0 / 3 * Z.Phi[1][l];
      Z.DeltaPassief[1][l] = -2.0 / 3 * Z.Phi[1][l];
      Z.Cohesie[1][l] = l % 3;
      Z.GewichtDroog[1][l] = 17;
      Z.GewichtNat[1][l] = 19;
    }
    // A wavy surface within the first row (above 0.6 m).
    (links ? Peilen.AantalKnikpuntenLinks : Peilen.AantalKnikpuntenRechts)[1] = MaxKnikpunten;
    // The points zigzag at steps of 2: (0, 0), (2, -1.5), (4, 0).
    for (int i = 1; i <= MaxKnikpunten; ++i) {
      (links ? Peilen.GekniktMaaiveldXLinks : Peilen.GekniktMaaiveldXRechts)[1][i] = 2.0 * (i - 1);
      (links ? Peilen.GekniktMaaiveldYLinks : Peilen.GekniktMaaiveldYRechts)[1][i] = i % 2 ? 0 : -1.5;
    }
    TGekniktMaaiveldLasten& B = GekniktMaaiveldLasten;
    (links ? GekniktMaaiveldLasten.AantalLijnlastenLinks : GekniktMaaiveldLasten.AantalLijnlastenRechts)[1] = MaxStrooklasten;
    (links ? GekniktMaaiveldLasten.AantalBloklastenLinks : GekniktMaaiveldLasten.AantalBloklastenRechts)[1] = MaxStrooklasten;
    // Blocks run from 3 to 4.5, from 6 to 7.5 and so on, so they never overlap. Line loads step by
    // 1.5, so from the second on they fall on block edges: 3, 4.5, 6.
    for (int l = 1; l <= MaxStrooklasten; ++l) {
      (links ? B.LijnAfstandLinks : B.LijnAfstandRechts)[1][l] = 1.5 * l;
      (links ? B.LijnGrootteLinks : B.LijnGrootteRechts)[1][l] = 10;
      (links ? B.BlokBeginLinks : B.BlokBeginRechts)[1][l] = 3.0 * l;
      (links ? B.BlokEindLinks : B.BlokEindRechts)[1][l] = 3.0 * l + 1.5;
      (links ? B.BlokGrootteLinks : B.BlokGrootteRechts)[1][l] = 5;
    }
  }
  Run.Invoer.Vullen(InvoerRecords);
}

void Meten(benchmark::State& state, void (*opzet)(TRekenrun&)) {
  const auto Run = std::make_unique<TRekenrun>();
  opzet(*Run);
  Run->Invoer.Vullen(InvoerRecords);  // as a run starts
  Run->Toestand.LengteVariant = 1;
  Run->Opties.Culmann.AantalGlijvlakken = MaxCulmannStappen;
  Run->Opties.Culmann.KnikInGlijvlakken = state.range(0) != 0;
  bool stop = false;
  int wiggen = 0;
  for (auto _ : state) {
    // Set again before each call, so that no iteration starts from the flag its predecessor left.
    Run->Culmann.Geslaagd = true;
    CulmannFaseAnalyseren(*Run, 1, stop);
    wiggen = Run->Culmann.WigAantal;
    benchmark::DoNotOptimize(Run->Opslagen.FictieveLabdaActiefRechts[1][1][40]);
  }
  if (stop) state.SkipWithError("the analysis refused the phase");
  state.counters["wiggen (passief links)"] = wiggen;
}

void BM_CulmannVoorbeeld(benchmark::State& state) { Meten(state, Voorbeeld); }
void BM_CulmannZwaarsteGeval(benchmark::State& state) { Meten(state, ZwaarsteGeval); }

}  // namespace

BENCHMARK(BM_CulmannVoorbeeld)->ArgName("geknikt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CulmannZwaarsteGeval)->ArgName("geknikt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
