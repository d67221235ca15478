// Surface loads at depth and the arbitrary load on the wall, against closed
// forms: Flamant's line load integrates to Q / pi over depth, the spreading
// strip gives q B / (B + 2 d).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Proefopzet.h"
#include "ormitra/engine/Belastingen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"

using namespace ormitra;

namespace {

constexpr double Rad = GraadNaarRad;

class Surcharge : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 0;
    Rekeninvoer.Grondlagen.LaagDiepteRechts[1][0] = 0;
    Rekeninvoer.Grondlagen.PhiRechts[1][0] = 30;
    Rekeninvoer.Rekenopties.ExtraGrondspanningen = false;
    Rekeninvoer.Rekenopties.EnkelePaal = false;
    T.HuidigeLaag = 0;
  }
  double Op(double z) {
    T.KnoopDiepte = z;
    BovenbelastingOpDiepte(T, Z);
    return T.Bovenbelasting;
  }
  // Simpson's rule of the stress over depth from the surface to Tot.
  double Geintegreerd(double tot, int stappen) {
    const double h = tot / stappen;
    double s = Op(0) + Op(tot);
    for (int i = 1; i < stappen; ++i) s += (i % 2 ? 4 : 2) * Op(i * h);
    return s * h / 3;
  }
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, Zijde::Rechts);
};

TEST_F(Surcharge, LineLoadIntegratesToQOverPi) {
  Rekeninvoer.VlakkeBelastingen.LijnlastAanwezigRechts[1] = true;
  Rekeninvoer.VlakkeBelastingen.Lijnlast.GrootteRechts[1] = 100;
  Rekeninvoer.VlakkeBelastingen.Lijnlast.AfstandRechts[1] = 3;
  Rekeninvoer.Wand.LengteWand = 2;  // a load beyond the wall length has factor 1
  // The tail beyond 3000 m holds Q x^2 / (pi 3000^2) = 3e-5 of it.
  EXPECT_NEAR(Geintegreerd(3000, 600000), 100 / std::numbers::pi, 1e-4);
  // At the wall the load adds nothing, also at the surface itself.
  Rekeninvoer.VlakkeBelastingen.Lijnlast.AfstandRechts[1] = 0;
  EXPECT_EQ(Op(0), 0);
  EXPECT_EQ(Op(2), 0);
}

TEST_F(Surcharge, UniformStripSpreadsAsQBOverBPlus2d) {
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = true;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1] = 10;
  EXPECT_EQ(Op(4), 10);  // without spreading
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.SpreidingRechts[1] = true;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.BreedteRechts[1] = 2;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.Spreiding45GradenRechts[1] = true;
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 1;
  for (double d : {0.0, 0.5, 3.0, 7.5}) EXPECT_NEAR(Op(1 + d), 10 * 2 / (2 + 2 * d), 1e-12) << d;  // 2.5 at d = 3
  // At 45 + phi/2 over one layer: s = d cot 60.
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.Spreiding45GradenRechts[1] = false;
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 0;
  EXPECT_NEAR(Op(3), 20 / (2 + 2 * 3 / std::tan(60 * Rad)), 1e-12);
  // Two layers: 2 m at phi 30 (cot 60), then phi 20 (cot 55) below.
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 1;
  Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1] = 2;
  Rekeninvoer.Grondlagen.PhiRechts[1][1] = 20;
  const double s = 2 / std::tan(60 * Rad) + 1 / std::tan(55 * Rad);
  EXPECT_NEAR(Op(3), 20 / (2 + 2 * s), 1e-12);
  // Above the surface there is no soil and no surcharge.
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 1;
  EXPECT_EQ(Op(0.5), 0);
}

TEST_F(Surcharge, TrapeziumActsBetweenItsInfluenceDepths) {
  Rekeninvoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1] = true;
  Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.AfstandQ1Rechts[1] = 1;
  Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.AfstandQ2Rechts[1] = 3;
  Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Rechts[1] = 10;
  Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Rechts[1] = 20;
  // One layer, phi 30: z1 = tan 30, z2 = tan 60, z3 = 3 tan 60.
  const double z1 = std::tan(30 * Rad), z2 = std::tan(60 * Rad), z3 = 3 * z2;
  EXPECT_EQ(Op(z1 - 1e-9), 0);
  EXPECT_NEAR(Op((z1 + z2) / 2), 5, 1e-9);
  EXPECT_NEAR(Op(z2), 10, 1e-9);
  EXPECT_NEAR(Op((z2 + z3) / 2), 15, 1e-9);
  EXPECT_EQ(Op(z3), 0);
  EXPECT_NEAR(T.Z1, z1, 1e-12);
  EXPECT_NEAR(T.Z3, z3, 1e-12);
  // A layer boundary at 2 refracts the farther line: below it tan 55 instead
  // of tan 60.
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 1;
  Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1] = 2;
  Rekeninvoer.Grondlagen.PhiRechts[1][1] = 20;
  Op(1);
  EXPECT_NEAR(T.Z3, 2 + (z3 - 2) * std::tan(55 * Rad) / std::tan(60 * Rad), 1e-12);
}

TEST_F(Surcharge, PointLoadAddsOnlyWithinItsZone) {
  Rekeninvoer.VlakkeBelastingen.PuntlastAanwezigRechts[1] = true;
  Rekeninvoer.VlakkeBelastingen.Puntlast.AfstandRechts[1] = 1;
  Rekeninvoer.VlakkeBelastingen.Puntlast.GrootteRechts[1] = 0;
  for (double d : {0.0, 0.5, 1.0, 2.0, 20.0}) EXPECT_EQ(Op(d), 0) << d;  // no load, no stress
  // c = 0.0844038 Q / x^2 = 8.44038 for Q = 100, x = 1: rising to c - 1 at
  // d = x, back to 0 at 1.5 m, nothing deeper.
  Rekeninvoer.VlakkeBelastingen.Puntlast.GrootteRechts[1] = 100;
  const double c = 0.0844038 * 100;
  EXPECT_NEAR(Op(0.5), 0.5 * (c - 1), 1e-12);
  EXPECT_NEAR(Op(1.0), c - 1, 1e-12);
  EXPECT_NEAR(Op(1.25), 0.5 * (c - 1), 1e-12);
  EXPECT_EQ(Op(1.5), 0);
  EXPECT_EQ(Op(5), 0);
  Rekeninvoer.VlakkeBelastingen.Puntlast.GrootteRechts[1] = 10;  // c < 1
  EXPECT_EQ(Op(0.5), 0);
}

TEST_F(Surcharge, ArbitraryLoadIsABandOfLineLoads) {
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalRechts[1] = 1;
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AfstandRechts[1][1] = 2;
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteRechts[1][1] = 10;
  EXPECT_EQ(Op(2), 0);  // one point is no load
  // 10 kN/m2 from 2 to 4 m, beyond the wall length (factor 1): each step is
  // a line load, so the stress integrates to q (b - a) / pi.
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalRechts[1] = 2;
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AfstandRechts[1][2] = 4;
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteRechts[1][2] = 10;
  Rekeninvoer.VlakkeBelastingen.AantalPuntStappenRechts[1] = 20;
  Rekeninvoer.Wand.LengteWand = 1;
  EXPECT_NEAR(Geintegreerd(4000, 400000), 10 * 2 / std::numbers::pi, 1e-4);
}

TEST_F(Surcharge, ExtraSoilStressAndSinglePileWidth) {
  Rekeninvoer.Rekenopties.ExtraGrondspanningen = true;
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 1;
  Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1] = 4;
  Rekeninvoer.Grondlagen.ExtraGrondspanningBovenRechts[1][0] = 2;
  Rekeninvoer.Grondlagen.ExtraGrondspanningOnderRechts[1][0] = 6;
  Rekeninvoer.Grondlagen.ExtraGrondspanningBovenRechts[1][1] = 10;
  Rekeninvoer.Grondlagen.ExtraGrondspanningOnderRechts[1][1] = 16;
  T.HuidigeLaag = 0;
  EXPECT_NEAR(Op(1), 3, 1e-12);  // 2 + 4 x 1/4
  T.HuidigeLaag = 1;             // the last row reaches the toe at 10
  EXPECT_NEAR(Op(4), 10, 1e-12);
  EXPECT_NEAR(Op(7), 13, 1e-12);
  Rekeninvoer.Rekenopties.EnkelePaal = true;
  Rekeninvoer.Wand.DamwandEig.BreedteSectie[1] = 0.6;
  EXPECT_NEAR(Op(7), 13 * 0.6, 1e-12);
}

class WallLoad : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Run.Toestand.AantalKnopen[1] = 4;
    const double z[] = {0, 1, 2, 4, 6};
    for (int i = 0; i <= 4; ++i) Run.Toestand.KnoopAfstand[1][i] = z[i];
  }
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  bool fout = true;
};

TEST_F(WallLoad, NodalForcesTakeHalfTheAdjoiningElements) {
  auto& w = Rekeninvoer.WillekeurigeBelastingWand;
  w.Aantal[1] = 2;
  w.Coordinaat[1][1] = 0, w.Grootte[1][1] = 10;
  w.Coordinaat[1][2] = 6, w.Grootte[1][2] = 40;  // 10 + 5 z
  WandbelastingKnopen(T, fout);
  EXPECT_FALSE(fout);
  EXPECT_DOUBLE_EQ(T.WandlastKnoop[0], 10 * 1);              // element 1
  EXPECT_DOUBLE_EQ(T.WandlastKnoop[1], 15 * (1 + 1) / 2.0);  // elements 1 and 2
  EXPECT_DOUBLE_EQ(T.WandlastKnoop[3], 30 * (2 + 2) / 2.0);
  EXPECT_EQ(T.WandlastKnoop[4], 0);  // the toe gets none
  // Points from 1.5 down: nodes above get nothing; a step at one level is
  // no segment.
  w.Aantal[1] = 3;
  w.Coordinaat[1][1] = 1.5, w.Grootte[1][1] = 0;
  w.Coordinaat[1][2] = 1.5, w.Grootte[1][2] = 8;
  w.Coordinaat[1][3] = 6, w.Grootte[1][3] = 8;
  WandbelastingKnopen(T, fout);
  EXPECT_EQ(T.WandlastKnoop[1], 0);
  EXPECT_DOUBLE_EQ(T.WandlastKnoop[2], 8 * 1.5);
}

TEST_F(WallLoad, ZeroElementStopsThePhase) {
  Run.Toestand.KnoopAfstand[1][2] = 1;
  Rekeninvoer.WillekeurigeBelastingWand.Aantal[1] = 2;
  Rekeninvoer.WillekeurigeBelastingWand.Coordinaat[1][2] = 6;
  WandbelastingKnopen(T, fout);
  EXPECT_FALSE(fout);
  EXPECT_TRUE(T.Gestopt);
}

}  // namespace
