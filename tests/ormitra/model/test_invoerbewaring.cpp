// The guard a run stands under: it puts the input back and keeps what the
// run computed into the input records.
#include <gtest/gtest.h>

#include "ormitra/model/Invoerbewaring.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/VelstoDeclaraties.h"

using namespace ormitra;

TEST(InputGuard, PutsTheInputBackAndKeepsWhatTheRunComputed) {
  // A run changes input (a unit weight, a phase's anchor length, a value in
  // the last phase's layers that was zero, the wall length) and computes
  // results into the same records (coefficients, cohesion terms, the
  // anchors' type properties, M-kappa values, the pass's combination, the
  // vertical acceleration). Computed earth-pressure coefficients are kept
  // only when the program computes them; the user's own come back.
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
      Grondlagen.CohesieTermPassiefRechts[3][2] = 7.5;
      Grondlagen.SchelpfactorStijfheidRechts[MaxKnoop] = 0.8;
      Grondlagen.FactorGlijden = 1.1;
      Verankering.AnkerLengteLinks[2][1] = 12;
      Verankering.AnkerEModulusLinks[2][1] = 2.1e8;
      Wand.StartLengteWand = 11;
      Wand.DiepwandEig.MrLinks[5] = 123;
      EurocodeInstellingen.Combinatie = 2;
      AardbevingsBelasting.VerticaleVersnelling = 0.1;
    }
    SCOPED_TRACE(doorProgramma ? "coefficients computed by the program" : "coefficients entered");
    EXPECT_EQ(Grondlagen.GewichtDroogLinks[1][1], 18);
    EXPECT_EQ(Grondlagen.PhiRechts[MaxBouwfasen][MaxLaagRij], 0);
    EXPECT_EQ(Verankering.AnkerLengteLinks[2][1], 10);
    EXPECT_EQ(Wand.StartLengteWand, 9);
    EXPECT_EQ(Grondlagen.LabdaActiefLinks[1][1], doorProgramma ? 0.41 : 0.3);
    EXPECT_EQ(Grondlagen.CohesieTermPassiefRechts[3][2], 7.5);
    EXPECT_EQ(Grondlagen.SchelpfactorStijfheidRechts[MaxKnoop], 0.8);
    EXPECT_EQ(Grondlagen.FactorGlijden, 1.1);
    EXPECT_EQ(Verankering.AnkerEModulusLinks[2][1], 2.1e8);
    EXPECT_EQ(Wand.DiepwandEig.MrLinks[5], 123);
    EXPECT_EQ(EurocodeInstellingen.Combinatie, 2);
    EXPECT_EQ(AardbevingsBelasting.VerticaleVersnelling, 0.1);
  }
  InitialiserenInvoer();
}
