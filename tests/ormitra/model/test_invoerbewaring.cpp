// The guard a run stands under: it puts the input records back whole and
// leaves the records of the run's results alone.
#include <gtest/gtest.h>

#include "ormitra/model/Invoerbewaring.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/VelstoDeclaraties.h"

using namespace ormitra;

TEST(InputGuard, PutsTheInputBackAndLeavesWhatTheRunComputed) {
  // A run changes input (a unit weight, a phase's anchor length, a value in
  // the last phase's layers that was zero, the wall length, the
  // coefficients it works out) and computes results into records of their
  // own (cohesion terms, shell factors, pass factors, the anchors' type
  // properties, M-kappa values, the pass's combination, the vertical
  // acceleration).
  for (bool doorProgramma : {true, false}) {
    InitialiserenInvoer();
    Rekenopties.LabdasDoorProgramma = doorProgramma;
    Grondlagen.GewichtDroogLinks[1][1] = 18;
    Grondlagen.LabdaActiefLinks[1][1] = 0.3;
    Verankering.AnkerLengteLinks[2][1] = 10;
    Wand.StartLengteWand = 9;
    {
      TInvoerBewaker bewaker;
      Grondlagen.GewichtDroogLinks[1][1] = 18 / 1.2;
      Grondlagen.PhiRechts[MaxBouwfasen][MaxLaagRij] = 33;
      Grondlagen.LabdaActiefLinks[1][1] = 0.41;
      GrondResultaten.CohesieTermPassiefRechts[3][2] = 7.5;
      GrondResultaten.SchelpfactorStijfheidRechts[MaxKnoop] = 0.8;
      PassFactoren.FactorGlijden = 1.1;
      Verankering.AnkerLengteLinks[2][1] = 12;
      AnkerEigenschappen.AnkerEModulusLinks[2][1] = 2.1e8;
      Wand.StartLengteWand = 11;
      DiepwandResultaten.MrLinks[5] = 123;
      PassToestand.Combinatie = 2;
      VerticaleVersnelling = 0.1;
    }
    SCOPED_TRACE(doorProgramma ? "coefficients computed by the program" : "coefficients entered");
    EXPECT_EQ(Grondlagen.GewichtDroogLinks[1][1], 18);
    EXPECT_EQ(Grondlagen.PhiRechts[MaxBouwfasen][MaxLaagRij], 0);
    EXPECT_EQ(Verankering.AnkerLengteLinks[2][1], 10);
    EXPECT_EQ(Wand.StartLengteWand, 9);
    EXPECT_EQ(Grondlagen.LabdaActiefLinks[1][1], 0.3);
    EXPECT_EQ(GrondResultaten.CohesieTermPassiefRechts[3][2], 7.5);
    EXPECT_EQ(GrondResultaten.SchelpfactorStijfheidRechts[MaxKnoop], 0.8);
    EXPECT_EQ(PassFactoren.FactorGlijden, 1.1);
    EXPECT_EQ(AnkerEigenschappen.AnkerEModulusLinks[2][1], 2.1e8);
    EXPECT_EQ(DiepwandResultaten.MrLinks[5], 123);
    EXPECT_EQ(PassToestand.Combinatie, 2);
    EXPECT_EQ(VerticaleVersnelling, 0.1);
  }
  InitialiserenInvoer();
}

TEST(InputGuard, PutsTheInputBackAsOftenAsAskedAndOnceMoreAtTheEnd) {
  // An analysis that writes trial values into the input starts each part
  // from the same input: the copy survives every putting back, and the
  // guard's end puts it back once more.
  InitialiserenInvoer();
  Grondlagen.PhiLinks[1][0] = 30;
  TekstBovenUitvoer = "wall A";
  {
    const TInvoerBewaker bewaker;
    for (double proef : {27.0, 33.0}) {
      Grondlagen.PhiLinks[1][0] = proef;
      TekstBovenUitvoer = "trial";
      bewaker.Terugzetten();
      EXPECT_EQ(Grondlagen.PhiLinks[1][0], 30) << proef;
      EXPECT_EQ(TekstBovenUitvoer, "wall A") << proef;
    }
    Grondlagen.PhiLinks[1][0] = 40;
  }
  EXPECT_EQ(Grondlagen.PhiLinks[1][0], 30);
  EXPECT_EQ(TekstBovenUitvoer, "wall A");
  InitialiserenInvoer();
}
