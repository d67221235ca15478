// Single-pile shell factors: Brinch Hansen's coefficients, Menard's modulus,
// and what the factors do to the problem data.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "Proefopzet.h"
#include "ormitra/engine/EnkelePaal.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"

using namespace ormitra;

namespace {

constexpr double Rad = GraadNaarRad;

TEST(BrinchHansen, CoefficientsAtPhi30) {
  // Reference values from his 1961 formulas at phi 30: Kq0 4.753, Kc0 6.974
  // at the surface; Kq 5.99 at D/B = 1 and 9.24 at D/B = 5.
  double Kq = 0, Kc = 0;
  BrinchHansenCoefficienten(30 * Rad, 0, Kq, Kc);
  EXPECT_NEAR(Kq, 4.753, 1e-3);
  EXPECT_NEAR(Kc, 6.974, 1e-3);
  BrinchHansenCoefficienten(30 * Rad, 1, Kq, Kc);
  EXPECT_NEAR(Kq, 5.99, 1e-2);
  BrinchHansenCoefficienten(30 * Rad, 5, Kq, Kc);
  EXPECT_NEAR(Kq, 9.24, 1e-2);
}

TEST(Menard, PressuremeterModulus) {
  // Em 10000, alfa 1/3: 46898 at R = R0 = 0.3, 91809 at 0.15, 37196 at 0.5.
  EXPECT_NEAR(MenardModulus(10000, 1.0 / 3, 0.3, 0.3), 46898, 1);
  EXPECT_NEAR(MenardModulus(10000, 1.0 / 3, 0.15, 0.3), 91809, 1);
  EXPECT_NEAR(MenardModulus(10000, 1.0 / 3, 0.5, 0.3), 37196, 1);
}

class SinglePile : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekenrun->Toestand.AantalKnopen[1] = 3;
    Rekenrun->Toestand.KnoopAfstand[1][0] = 0, Rekenrun->Toestand.KnoopAfstand[1][1] = 1, Rekenrun->Toestand.KnoopAfstand[1][2] = 3, Rekenrun->Toestand.KnoopAfstand[1][3] = 10;
    Rekeninvoer.Wand.AantalSecties = 1;
    Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 10;
    Rekeninvoer.Wand.DamwandEig.BreedteSectie[1] = 0.6;
    for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
      Z.AantalLagen[1] = 0;
      Z.Phi[1][0] = 30;
      Z.VeerstijfheidBoven[1][0] = Z.VeerstijfheidOnder[1][0] = 5000;
      Z.LabdaPassief[1][0] = 9.5;  // entered by the user
      Z.Cohesie[1][0] = 0;
    }
    for (int r : {1, 2})
      for (int s : {1, 2}) {
        Rekeninvoer.Grondlagen.MenardParameters[r][s][1][1][0] = 10000;
        Rekeninvoer.Grondlagen.MenardParameters[r][s][2][1][0] = 1.0 / 3;
      }
    Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
    Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = false;
    Rekeninvoer.Grondlagen.HandmatigeSchelpfactorLinks = Rekeninvoer.Grondlagen.HandmatigeSchelpfactorRechts = false;
    Rekeninvoer.Peilen.MaaiveldLinks[1] = 2;
  }
};

TEST_F(SinglePile, OffGivesOnesAndLeavesCohesionFactors) {
  Rekeninvoer.Rekenopties.EnkelePaal = false;
  Rekenrun->Grond().SchelpfactorCohesieLinks[2] = 4;
  Rekenrun->Grond().SchelpfactorSterkteRechts[200] = 3;
  EnkelePaalBrinchHansen(*Rekenrun);
  EXPECT_EQ(Rekenrun->Grond().SchelpfactorSterkteRechts[200], 1);
  EXPECT_EQ(Rekenrun->Grond().SchelpfactorStijfheidLinks[0], 1);
  EXPECT_EQ(Rekenrun->Grond().SchelpfactorCohesieLinks[2], 4);
}

TEST_F(SinglePile, ComputedFactorsKeepTheEnteredCoefficients) {
  Rekeninvoer.Rekenopties.EnkelePaal = true;
  Rekeninvoer.Rekenopties.LabdasDoorProgramma = false;
  EnkelePaalBrinchHansen(*Rekenrun);
  // Left: node 1 lies above the left surface (2 m) and keeps 1.
  EXPECT_EQ(Rekenrun->Grond().SchelpfactorSterkteLinks[1], 1);
  // Right node 2 at 3 m, B 0.6: Kq at D/B = 5 is 9.24 against Kp = 3
  // (computed, phi 30), so the factor is 9.24 / 3 x 0.6.
  double Kq = 0, Kc = 0;
  BrinchHansenCoefficienten(30 * Rad, 3 / 0.6, Kq, Kc);
  EXPECT_NEAR(Rekenrun->Grond().SchelpfactorSterkteRechts[2], Kq / 3 * 0.6, 1e-9);
  // Menard at R = 0.3 (46898) over k = 5000, times W.
  EXPECT_NEAR(Rekenrun->Grond().SchelpfactorStijfheidRechts[2], MenardModulus(10000, 1.0 / 3, 0.3, 0.3) / 5000 * 0.6, 1e-9);
  // The user's coefficient stays in the project.
  EXPECT_EQ(Rekeninvoer.Grondlagen.LabdaPassiefRechts[1][0], 9.5);
  // With computed coefficients chosen, the table takes the computed value.
  Rekeninvoer.Rekenopties.LabdasDoorProgramma = true;
  EnkelePaalBrinchHansen(*Rekenrun);
  EXPECT_NEAR(Rekeninvoer.Grondlagen.LabdaPassiefRechts[1][0], 3, 1e-12);
}

TEST_F(SinglePile, HandEnteredFactorsTimesTheWidth) {
  Rekeninvoer.Rekenopties.EnkelePaal = true;
  Rekeninvoer.Grondlagen.HandmatigeSchelpfactorRechts = true;
  Rekeninvoer.Grondlagen.Schelpfactor1Rechts[1][0] = 2;
  Rekeninvoer.Grondlagen.Schelpfactor2Rechts[1][0] = 1;
  Rekeninvoer.Grondlagen.Schelpfactor3Rechts[1][0] = 3;
  EnkelePaalBrinchHansen(*Rekenrun);
  EXPECT_DOUBLE_EQ(Rekenrun->Grond().SchelpfactorSterkteRechts[2], 2 * 0.6);
  EXPECT_DOUBLE_EQ(Rekenrun->Grond().SchelpfactorStijfheidRechts[2], (1 + 2 * 0.3) * 0.6);  // 3 m of 10 to the toe
}

}  // namespace
