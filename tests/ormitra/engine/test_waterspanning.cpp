// Water pressure under the action factors, the factors of the pass, the
// section at a depth and the quick-sand warning.
#include <gtest/gtest.h>

#include <cmath>

#include "Proefopzet.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"

using namespace ormitra;

namespace {

// Works with round numbers: gamma_w 10, no earthquake load unless a test turns it on, and two
// phases, so that phase 1 is not the last one and phase 2 is. uDyn starts at -1, so a first
// reading of 0 shows that the call wrote it.
class Water : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.Peilen.VolumegewichtWater = 10;
    Rekeninvoer.AardbevingsBelasting.Aanwezig = false;
    Rekeninvoer.AantalBouwfasen = 2;
  }
  // Puts the water of phase p at depth 2 and returns u. The dynamic part of the same call stays
  // behind in uDyn, so read it before calling U again.
  double U(double x, double dW, double gG = 1.35, double gQ = 1.5, int p = 1) {
    W[p] = 2;
    DW[p] = dW;
    double u = 0;
    WaterspanningOpDiepte(RekenkaderRun(Rekeninvoer, gG, gQ), p, doorlatend, x, W, DW, S, u, uDyn);
    return u;
  }
  FaseGetal W{}, DW{}, S{};
  double uDyn = -1;
  bool doorlatend = false;
};

// The permanent part starts at the deeper of the levels W and W - dW and carries gG; the band
// between the two carries gQ. At x = 5 with dW = 1 the levels are 2 and 1, which gives 3 x 10 x
// 1.35 + 1 x 10 x 1.5 = 55.5.
TEST_F(Water, FollowsTheTableOfPermanentAndVariableParts) {
  // W = 2, gamma_w = 10, gG 1.35, gQ 1.5.
  const struct {
    double x, dW, u;
    const char* waarom;
  } gevallen[] = {
      {1.0, 0, 0, "above the water"},
      {5.0, 0, 3 * 10 * 1.35, "dW 0: all permanent"},
      {1.5, 1, 0.5 * 10 * 1.5, "dW 1: the band 1..2 above W is variable"},
      {5.0, 1, 3 * 10 * 1.35 + 1 * 10 * 1.5, "below both"},
      {2.5, -1, 0.5 * 10 * 1.5, "dW -1: the band 2..3 below W is variable"},
      {5.0, -1, 2 * 10 * 1.35 + 1 * 10 * 1.5, "below the variable band"},
  };
  for (const auto& g : gevallen) {
    EXPECT_NEAR(U(g.x, g.dW), g.u, 1e-12) << g.waarom;
    EXPECT_EQ(uDyn, 0);
  }
  // Without factors: gamma_w (x - U) below the upper level.
  EXPECT_NEAR(U(5.0, 1, 1, 1), 40, 1e-12);
}

TEST_F(Water, EarthquakeTermsInTheLastPhaseOnly) {
  TAardbevingsBelasting& a = Rekeninvoer.AardbevingsBelasting;
  a.Aanwezig = true;
  a.ReferentiePiekversnelling = 2, a.Invloedsfactor = 1, a.Grondfactor = 1.2, a.ReductieFactorR = 2;
  // 2.4 / 19.62, about 0.1223. The influence factor is 1 and so does not show in the product.
  const double kh = 2.0 * 1.2 / 9.81 / 2;
  S[2] = 4;  // surface 4, water 2: free water above the ground from 2 to 4
  doorlatend = true;
  EXPECT_NEAR(U(6, 0, 1, 1, 1), 40, 1e-12);  // not the last phase
  // With doorlatend true the dynamic term goes into u itself, about 40 + 5.71 = 45.71, and uDyn is
  // 0.
  EXPECT_NEAR(U(6, 0, 1, 1, 2), 40 + 7.0 / 6 * kh * 10 * 4, 1e-12);
  EXPECT_EQ(uDyn, 0);
  doorlatend = false;
  EXPECT_NEAR(U(6, 0, 1, 1, 2), 40, 1e-12);
  // Westergaard: 0.875 kh gamma_w sqrt(|S - W| |x - W|) = at x = 3, sqrt(2 x 1).
  EXPECT_NEAR(U(3, 0, 1, 1, 2), 10, 1e-12);
  // x = 3 lies in the free water between 2 and 4. The static 10 x (3 - 2) stays alone in u; the
  // dynamic part, about 1.51, comes back apart in uDyn.
  EXPECT_NEAR(uDyn, 0.875 * kh * 10 * std::sqrt(2.0), 1e-12);
}

TEST_F(Water, ActionFactorsOfThePass) {
  Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent1 = 1.35, Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel1 = 1.5;
  Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent2 = 1.0, Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel2 = 0;
  TEurocodeInstellingen& e = Rekeninvoer.EurocodeInstellingen;
  TPassToestand pas{};
  // g and q are copies that the call may overwrite, so each check starts afresh from 7 and 8
  // unless it passes others. The pass and the settings do carry over from one check to the next.
  const auto factoren = [&pas, this](double g = 7, double q = 8) {
    PartieleFactorenBelasting(Rekeninvoer, pas, g, q);
    return std::pair{g, q};
  };
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  EXPECT_EQ(factoren(), (std::pair{7.0, 8.0}));
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  pas.PassZonderFactoren = true;
  EXPECT_EQ(factoren(), (std::pair{1.0, 1.0}));
  pas.PassZonderFactoren = false;
  e.OntwerpMethode = 1, pas.Combinatie = 1;
  EXPECT_EQ(factoren(), (std::pair{1.35, 1.5}));
  pas.Combinatie = 2;
  EXPECT_EQ(factoren(), (std::pair{1.0, 1.0}));  // a stored 0 acts as 1
  // Combinatie is still 2 here, yet method 2 takes the first set.
  e.OntwerpMethode = 2;
  EXPECT_EQ(factoren(), (std::pair{1.35, 1.5}));
  e.OntwerpMethode = 1, pas.Combinatie = 4;
  // Combination 4 of method 1 uses neither stored set: the incoming 3 is kept and the negative -2
  // becomes 1.
  EXPECT_EQ(factoren(-2, 3), (std::pair{1.0, 3.0}));
}

// The sections end at depths 3, 5 and 7 and the wall at 10, so the stretch from 7 to 10 lies in no
// section's own length.
TEST_F(Water, SectionAtDepth) {
  Rekeninvoer.Wand.AantalSecties = 3;
  Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 3, Rekeninvoer.Wand.DamwandEig.LengteSectie[2] = 2, Rekeninvoer.Wand.DamwandEig.LengteSectie[3] = 2;
  Rekeninvoer.Wand.LengteWand = 10;
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 0), 1);
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 3), 1);  // a boundary belongs to the upper section
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 3.01), 2);
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 6.5), 3);
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 9), 3);     // beyond all sections: the last
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 10.5), 1);  // below the toe: the first
  Rekeninvoer.Wand.AantalSecties = 1;
  // The stored length of section 1 is still 3, but with a single section depth 8 gives 1 all the
  // same.
  EXPECT_EQ(SectieOpDiepte(Rekeninvoer, 8), 1);
}

TEST_F(Water, QuickSandWarning) {
  // Found, quick sand takes the stress to 0 and writes nothing; told, it is
  // the warning, once.
  const auto eigen = std::make_unique<TRekenrun>();
  TRekenrun& Run = MetRapport(*eigen);
  double spanning = -3;
  DrijfzandVinden(Run, 17, 4, spanning);
  EXPECT_EQ(spanning, 0);
  EXPECT_TRUE(rapport.regels.empty());
  SchrijvenDrijfzand(Run);
  // The second call must add no lines: the list below is compared as a whole.
  SchrijvenDrijfzand(Run);
  const std::vector<std::string> verwacht = {
      "\\par ",
      "\\par \\plain\\f3\\fs24\\cf1\\b Warning: during the calculation process 'quick sand' has been calculated!!!",
      "\\par \\plain\\f3\\fs20\\cf0 Effective stress at slide plane no. 17 = 0",
      "\\par It concerns construction phase no.: 4",
  };
  EXPECT_EQ(rapport.regels, verwacht);
  rapport.regels.clear();
  // On a closed report the stress still goes to 0, but no line is written and no find is left
  // waiting in Culmann.Drijfzand.
  Run.Rapport.Afgesloten = true;
  spanning = -1;
  DrijfzandVinden(Run, 1, 1, spanning);
  SchrijvenDrijfzand(Run);
  EXPECT_TRUE(rapport.regels.empty());
  EXPECT_EQ(spanning, 0);
  EXPECT_TRUE(Run.Culmann.Drijfzand.empty());
}

}  // namespace
