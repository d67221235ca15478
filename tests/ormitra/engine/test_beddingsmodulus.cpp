// The subgrade modulus of a node: interpolation over a row, the three kinds,
// the tri-linear law, and the element lengths.
#include <gtest/gtest.h>

#include <cmath>

#include "Proefopzet.h"
#include "ormitra/engine/Beddingsmodulus.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"

using namespace ormitra;

namespace {

class Modulus : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.Grondlagen.AantalLagenLinks[1] = 1;
    Rekeninvoer.Grondlagen.LaagDiepteLinks[1][0] = 0;
    Rekeninvoer.Grondlagen.LaagDiepteLinks[1][1] = 4;
    Rekeninvoer.Grondlagen.VeerstijfheidBovenLinks[1][0] = 1000, Rekeninvoer.Grondlagen.VeerstijfheidOnderLinks[1][0] = 3000;
    Rekeninvoer.Grondlagen.VeerstijfheidBovenLinks[1][1] = 5000, Rekeninvoer.Grondlagen.VeerstijfheidOnderLinks[1][1] = 8000;
    Rekeninvoer.Grondlagen.LineaireRekLinks[1][1] = 0.01;
    Rekeninvoer.Grondinvoer.TriLineairKnikpuntA = 0.5;
    Rekeninvoer.Grondinvoer.TriLineairKnikpuntB = 0.8;
  }
  void Op(double d, int laag) {
    T.KnoopDiepte = d;
    T.HuidigeLaag = laag;
  }
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, Zijde::Links);
};

TEST_F(Modulus, ConstantKindRunsOverTheRowAndTheLastRowToTheToe) {
  Op(1, 0);
  EXPECT_DOUBLE_EQ(BeddingsmodulusConstant(T, Z, 1), 1500);  // 1000 + 2000 / 4
  Op(4, 1);
  EXPECT_DOUBLE_EQ(BeddingsmodulusConstant(T, Z, 1), 5000);  // top of the last row
  Op(7, 1);
  EXPECT_DOUBLE_EQ(BeddingsmodulusConstant(T, Z, 2), 2 * 6500);  // halfway to the toe at 10
}

// A row with one modulus at its top and bottom: the modulus itself at every
// depth, with or without a division; a row of no thickness still fails as its
// division does, the same modulus at both ends or not.
TEST_F(Modulus, EqualValuesAtTopAndBottomOfTheRow) {
  struct Geval {
    double boven, onder, diepte, onderkant;
    bool fout;
  };
  const Geval gevallen[] = {
      {2500, 2500, 1, 4, false},
      {2500, 2500, 0, 4, false},
      {0, 0, 1, 4, false},
      {-0.0, -0.0, 1, 4, false},
      {2500, 2500, 1, 0, true},
      {2500, 3000, 1, 0, true},
      {2500, 2500, 0, 0, true},
  };
  for (const Geval& g : gevallen) {
    Rekeninvoer.Grondlagen.VeerstijfheidBovenLinks[1][0] = g.boven;
    Rekeninvoer.Grondlagen.VeerstijfheidOnderLinks[1][0] = g.onder;
    Rekeninvoer.Grondlagen.LaagDiepteLinks[1][1] = g.onderkant;
    Op(g.diepte, 0);
    if (g.fout) {
      EXPECT_THROW(BeddingsmodulusConstant(T, Z, 1), platform::RekenFout) << g.boven << " " << g.onderkant;
      continue;
    }
    const double k = BeddingsmodulusConstant(T, Z, 1);
    // The general formula, taken by hand: equal bits, the sign of a zero too.
    const double verwacht = g.boven + (g.onder - g.boven) * (g.diepte / g.onderkant);
    EXPECT_EQ(std::signbit(k), std::signbit(verwacht)) << g.boven;
    EXPECT_EQ(k, verwacht) << g.boven;
  }
}

TEST_F(Modulus, StressDependentKindAndShellFactors) {
  Op(6, 1);
  EXPECT_DOUBLE_EQ(BeddingsmodulusSpanningsafhankelijk(T, Z, 1, 20, 120), 10000);  // 100 kPa over 1 cm
  EXPECT_EQ(BeddingsmodulusSpanningsafhankelijk(T, Z, 1, 50, 50), 0);
  Rekenrun->Grond().SchelpfactorStijfheidLinks[5] = 0;
  Rekenrun->Grond().SchelpfactorStijfheidRechts[5] = 2.5;
  EXPECT_EQ(SchelpfactorStijfheid(Rekenrun->Grond(), true, 5), 1);  // a stored 0 counts as 1
  EXPECT_EQ(SchelpfactorStijfheid(Rekenrun->Grond(), false, 5), 2.5);
}

TEST_F(Modulus, TriLinearLaw) {
  // sigma_a 10, sigma_0 40, sigma_p 110 (s = 100); k1 1000, k2 500, k3 200.
  // u0 = 0.03; A: 60 at 0.05 - 0.03 = 0.02; B: 90 at 0.16 - 0.03 = 0.13;
  // P: 110 at 0.5 - 0.03 = 0.47.
  Op(1, 0);
  T.FaseNr = 1;
  double k = 0, spanning = -1, M = -1;
  const auto veer = [&](double u, double uVorige = 0, double mVorige = 0) {
    spanning = -1, M = -1;
    TriLineaireVeer(T, Z, 1000, 1000, 500, 500, 200, 200, 10, 40, 110, u, uVorige, k, 40, mVorige, spanning, M);
  };
  veer(0.01);  // passive for the left side, below point A: linear
  EXPECT_EQ(k, 1000);
  EXPECT_FALSE(T.TriLineairActief);
  EXPECT_EQ(spanning, -1);
  veer(-0.2);  // away from the passive side
  EXPECT_EQ(k, 1000);
  veer(0.075);  // halfway A-B: 75; secant from the spring line's zero (40)
  EXPECT_NEAR(spanning, 75, 1e-9);
  EXPECT_NEAR(M, 75, 1e-9);
  EXPECT_NEAR(k, 35 / 0.075, 1e-9);
  EXPECT_TRUE(T.TriLineairActief);
  veer(0.3);  // beyond B: 90 + (0.3 - 0.13) x 20 / 0.34 = 100
  EXPECT_NEAR(spanning, 100, 1e-9);
  veer(0.3, 0, 120);  // below the previous phase's memory: unloading along k1
  EXPECT_NEAR(spanning, 100, 1e-9);
  EXPECT_EQ(M, 0);
  EXPECT_EQ(k, 1000);
  EXPECT_FALSE(T.TriLineairActief);
  T.FaseNr = 2;
  Rekeninvoer.Grondlagen.LaagDiepteLinks[2] = Rekeninvoer.Grondlagen.LaagDiepteLinks[1];
  veer(0.3, 0.35);  // moving back against the previous phase's end
  EXPECT_EQ(k, 1000);
  EXPECT_EQ(spanning, -1);
  // The right side is passive for negative displacements.
  const TZijdeGegevens R = ZijdeGegevens(*Rekenrun, Zijde::Rechts);
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 0;
  T.FaseNr = 1;
  TriLineaireVeer(T, R, 1000, 1000, 500, 500, 200, 200, 10, 40, 110, -0.075, 0, k, 40, 0, spanning, M);
  EXPECT_NEAR(spanning, 75, 1e-9);
}

TEST_F(Modulus, ElementLengths) {
  Run.Toestand.KnoopAfstand[1][0] = 0, Run.Toestand.KnoopAfstand[1][1] = 0.004, Run.Toestand.KnoopAfstand[1][2] = 0.1, Run.Toestand.KnoopAfstand[1][3] = 0.1;
  ElementLengtePerKnoop(T, 1);
  EXPECT_DOUBLE_EQ(T.ElementLengte, 0.004);
  EXPECT_EQ(T.KnoopDiepte, 0.004);
  ElementLengtePerKnoop(T, 2);
  EXPECT_DOUBLE_EQ(T.ElementLengteMoot[2], 0.096);
  EXPECT_FALSE(T.Gestopt);
  ElementLengtePerKnoop(T, 3);
  EXPECT_TRUE(T.Gestopt);
}

}  // namespace
