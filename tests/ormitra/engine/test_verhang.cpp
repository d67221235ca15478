// Seepage along the wall against a hand calculation: the gradient of each
// side by the 0.7 rule, the pore pressure and the effective vertical stress
// of the wall's nodes and of the Culmann wedges, and the first phase
// corrected as every later one.
#include <cmath>
#include <vector>

#include "Fasenloop.h"
#include "Proefopzet.h"
#include "Rekeninstellingen.h"
#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/engine/CulmannWig.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Verhang.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::proef {
namespace {

// A 12 m wall in one soil (dry 17, wet 20 kN/m3, gamma_w 10). Right: surface
// at the top, water at 2 m. Left: excavated to 4 m, water pumped to 5 m.
// Each side's soil is split at its water level, so that the wedges, which
// weigh a row dry or submerged as a whole, see the same soil as the nodes.
//
// The 0.7 rule: dW = 2 - 5 = -3, the right side is the high side with the
// flow path h_R = 12 - 2 = 10, the left one h_L = 12 - 5 = 7, m = sqrt(70):
//   i_R = -0.7 x 3 / (10 + m) = -0.11434,  i_L = 0.7 x 3 / (7 + m) = 0.13666.
// Below a side's water level W the pore pressure is (d - W) gamma_w (1 + i),
// above it 0; the total stress takes the plain unit weights:
//   right: sigma'_v = 2 x 17 + (d - 2)(20 - 10 (1 + i_R)),
//   left:  sigma'_v = 1 x 17 + (d - 5)(20 - 10 (1 + i_L)).
constexpr double GammaW = 10, Droog = 17, Nat = 20;
const double m = std::sqrt(70.0);
const double iR = -0.7 * 3 / (10 + m), iL = 0.7 * 3 / (7 + m);

struct THand {
  double u, sv;
};
THand Rechts(double d) {
  if (d <= 2) return {0, Droog * d};
  return {(d - 2) * GammaW * (1 + iR), 2 * Droog + (d - 2) * (Nat - GammaW * (1 + iR))};
}
THand Links(double d) {
  if (d <= 5) return {0, Droog * (d - 4)};
  return {(d - 5) * GammaW * (1 + iL), Droog + (d - 5) * (Nat - GammaW * (1 + iL))};
}

class Seepage : public EngineTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GewoneRekeninstellingen(Rekeninvoer);
    ZettenBalkproject(Rekeninvoer, 2.1e8, 3e-4);
    // Classic factors, or EN 1997 in its pass without factors: the same
    // water pressures, through the other water routine.
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = GetParam();
    Rekenrun->Pass.Toestand.PassZonderFactoren = true;
    Rekeninvoer.Rekenopties.InvloedVerhang = true;
    Rekeninvoer.Rekenopties.GrondConstantAlleBouwfasen = false;
    Rekeninvoer.AantalBouwfasen = 2;
    Rekeninvoer.Wand.LengteWand = 12;
    Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 12;
    Rekeninvoer.Peilen.VolumegewichtWater = GammaW;
    for (int p = 1; p <= 2; ++p) {
      Rekeninvoer.Peilen.MaaiveldRechts[p] = 0;
      Rekeninvoer.Peilen.MaaiveldLinks[p] = 4;
      Rekeninvoer.Peilen.Grondwaterstand[2][p] = 2;
      Rekeninvoer.Peilen.Grondwaterstand[1][p] = 5;
      Rekeninvoer.Peilen.Grondwaterstand[5][p] = Rekeninvoer.Peilen.Grondwaterstand[6][p] = 0;
      VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] = VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p] =
          false;
      for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
        const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
        Z.AantalLagen[p] = 1;
        for (int r = 0; r <= 1; ++r) {
          Z.LaagDiepte[p][r] = r == 0 ? 0 : zijde == Zijde::Rechts ? 2
                                                                   : 5;
          Z.GewichtDroog[p][r] = Droog;
          Z.GewichtNat[p][r] = Nat;
          Z.Phi[p][r] = 30;
          Z.LabdaActief[p][r] = 0.33;
          Z.LabdaNeutraal[p][r] = 0.5;
          Z.LabdaPassief[p][r] = 3;
          Z.CohesieTermActief[p][r] = Z.CohesieTermPassief[p][r] = 0;
          Z.VeerstijfheidBoven[p][r] = Z.VeerstijfheidOnder[p][r] = 1e4;
        }
      }
    }
  }
};

TEST_P(Seepage, NodesAndWedgesAgreeWithTheHandCalculation) {
  TRekenrun& Run = *Rekenrun;
  // As a run starts phase 1: the seepage of the phase first, then the phase's
  // own start.
  VerhangFaseVoorbereiden(Run, 1);
  EXPECT_NEAR(Run.Knoop.VerhangRechts, iR, 1e-15);
  EXPECT_NEAR(Run.Knoop.VerhangLinks, iL, 1e-15);
  FaseRekenToestand T{Run};
  T.FaseNr = 1;
  FaseBeginToestand(T);
  Run.Toestand.AantalKnopen[1] = 12;
  for (int i = 0; i <= 12; ++i) Run.Toestand.KnoopAfstand[1][i] = i;
  for (int c = 1; c <= 12; ++c) {
    ElementLengtePerKnoop(T, c);
    GrondveerMoot(T, c);
  }
  for (int d : {1, 2, 3, 6, 10, 12}) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(Run.Knoop.WaterdrukRechtsMoot[d], Rechts(d).u, 1e-9);
    EXPECT_NEAR(T.KorrelspanningVerticaalRechts[d], Rechts(d).sv, 1e-9);
  }
  for (int d : {5, 6, 8, 12}) {
    SCOPED_TRACE(d);
    EXPECT_NEAR(Run.Knoop.WaterdrukLinksMoot[d], Links(d).u, 1e-9);
    EXPECT_NEAR(T.KorrelspanningVerticaalLinks[d], Links(d).sv, 1e-9);
  }
  // The extra water force of each side over its own flow path:
  // i gamma_w h^2 / 2, what the nodes' extra pore pressure adds up to.
  EXPECT_NEAR(Run.Knoop.WaterkrachtVerhangRechts, iR * GammaW * 100 / 2, 1e-9);
  EXPECT_NEAR(Run.Knoop.WaterkrachtVerhangLinks, iL * GammaW * 49 / 2, 1e-9);

  // The wedges on the plane surface: the effective vertical stress built
  // from their unit weights, row by row, gives the same numbers.
  for (Zijde zijde : {Zijde::Rechts, Zijde::Links}) {
    culmann::TGegevens g{Run};
    culmann::Laden(Run, g, 1, zijde);
    const bool rechts = zijde == Zijde::Rechts;
    const double W = rechts ? 2 : 5, S = rechts ? 0 : 4;
    for (double z : {W + 0.5, W + 3, 11.5}) {
      SCOPED_TRACE(z);
      const double sv = (W - S) * culmann::Volumegewicht(g, 0, z, true) + (z - W) * culmann::Volumegewicht(g, 1, z, true);
      EXPECT_NEAR(sv, rechts ? Rechts(z).sv : Links(z).sv, 1e-9);
    }
  }
}

TEST_P(Seepage, TheFirstPhaseGetsTheCorrectionOfTheSecond) {
  TRekenrun& Run = *Rekenrun;
  // Two phases with the same levels and soil, computed as a run computes
  // them: every node's water pressure alike, and the seepage's.
  std::vector<MOOT> water;
  TFaseStappen zonderRapport;
  VoorbereidenRun(Run);
  for (int p = 1; p <= 2; ++p) {
    StartenFase(Run, p);
    VerhangFaseVoorbereiden(Run, p);
    BouwfaseBerekenen(Run, p, zonderRapport);
    ASSERT_FALSE(Run.FaseEinde.Gestopt()) << "phase " << p;
    water.push_back(Run.Knoop.WaterdrukRechtsMoot);
    water.push_back(Run.Knoop.WaterdrukLinksMoot);
  }
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  ASSERT_GT(n, 10);
  for (int c = 1; c <= n; ++c) {
    SCOPED_TRACE(c);
    EXPECT_NEAR(water[0][c], water[2][c], 1e-9);
    EXPECT_NEAR(water[1][c], water[3][c], 1e-9);
    const double d = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][c];
    if (d > 2) {
      EXPECT_NEAR(water[0][c], Rechts(d).u, 1e-9);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ClassicAndEn1997, Seepage, ::testing::Bool(),
                         [](const auto& geval) { return geval.param ? "Classic" : "En1997"; });

}  // namespace
}  // namespace ormitra::proef
