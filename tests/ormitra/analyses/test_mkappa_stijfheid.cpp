// The effective bending stiffness of a diaphragm-wall node along a scripted
// load history (uncracked, past cracking, past yield, unloading, reloading),
// through the engine's hook as the wall model calls it, and the wall model's
// use of it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "platform/Koppeling.h"
#include "test_mkappa_proef.h"

namespace ormitra {
namespace {

// 0.8 m wall, 2000 mm2/m on both faces at 50 mm, C30 (Ec 33000, fctm 2.9),
// steel 500: the tension layer yields before the concrete face passes
// eps_c (Me <= Mpl), so the diagram runs cracking - elastic - plastic -
// ultimate.
constexpr double h = 800, c = 50, As = 2000, d = h - c, Ec = 33000, Es = 200000, fy = 500, b = 1000;

// One node's slots of one side, as the wall model keeps them.
struct Knoop {
  double Mr = 0, Me = 0, Mpl = 0, Mu = 0, Kr = 0, Ke = 0, Kpl = 0, Ku = 0;
  double EpsSU = -1, EI = 0, sigma = 0, Xu = 0, MaxMoment = 0;
  std::uint8_t KappaLijn = 1;
  bool Gescheurd = false;
};

class MKappaStiffness : public ::testing::Test {
 protected:
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  void SetUp() override {
    proef::ZettenMKappaBegin(Rekeninvoer, 1.0);
    P = MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), true, true, 0.8, 0.05, As, 0.05, As, 30, 2.9, fy, Ec, 0, false, false, 0);
  }
  void TearDown() override { proef::HerstellenMKappaOpties(Rekeninvoer); }

  // One call of the hook with a moment in kNm; its status goes to foutcode.
  double Stap(Knoop& k, double MkNm, bool Eind, bool metFactoren = false, bool kruip = false, double phi = 0) {
    foutcode = BepalenMKappaStijfheid(Rekeninvoer, MkNm, 0, 0.8, 0.05, As, 0.05, As, 30, 2.9, fy, Ec, k.Mr, k.Me, k.Mpl, k.Mu, k.Kr, k.Ke, k.Kpl,
                                      k.Ku, k.EpsSU, k.EI, k.sigma, k.Xu, k.KappaLijn, k.MaxMoment, Eind, k.Gescheurd, metFactoren, kruip,
                                      phi);
    return k.EI;
  }

  // Secant stiffness on the line through two points at moment M (N mm).
  static double OpLijn(double K1, double M1, double K2, double M2, double M) {
    const double kappa = K1 + (M - M1) * (K2 - K1) / (M2 - M1);
    return M / kappa;
  }

  TMKappaPunten P;
  int foutcode = -1;
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
  // Uncracked stiffness with both layers counted: concrete b h^3/12 plus
  // Es As z^2 per layer, z = 350 mm.
  const double EI0 = Ec * b * h * h * h / 12 + 2 * Es * As * 350 * 350;
};

TEST_F(MKappaStiffness, LoadHistoryFollowsTheDiagramWithItsMemory) {
  ASSERT_EQ(P.Foutcode, 0);
  ASSERT_LT(P.Mr, P.Me);
  ASSERT_LE(P.Me, P.Mpl);
  Knoop k;
  const double rel = 1e-9;

  // 1. Below cracking: uncracked, branch 1, moment stored.
  double M = 0.5 * P.Mr;
  EXPECT_NEAR(Stap(k, M / 1e6, true), EI0, rel * EI0);
  EXPECT_EQ(k.KappaLijn, 1);
  EXPECT_FALSE(k.Gescheurd);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M);
  EXPECT_DOUBLE_EQ(k.Mr, P.Mr);  // the slots hold the points of the side
  EXPECT_DOUBLE_EQ(k.Ku, P.Ku);
  EXPECT_EQ(k.EpsSU, -1) << "not written";
  // Steel stress of the uncracked section: M/EI (h - Xu - c) Es, Xu still 0.
  EXPECT_NEAR(k.sigma, M / EI0 * d * Es, 1e-9 * k.sigma);

  // 2. Between cracking and yield: on the line cracking - elastic point.
  M = 0.5 * (P.Mr + P.Me);
  EXPECT_NEAR(Stap(k, M / 1e6, true), OpLijn(P.Kr, P.Mr, P.Ke, P.Me, M), rel * k.EI);
  EXPECT_EQ(k.KappaLijn, 2);
  EXPECT_TRUE(k.Gescheurd);
  // Cracked elastic section: x = n As (sqrt(1 + 2 b d/(n As)) - 1)/b with
  // n = Es/Ec; steel stress M/(As (d - x/3)).
  const double n = Es / Ec;
  const double xce = n * As * (std::sqrt(1 + 2 * b * d / (n * As)) - 1) / b;
  EXPECT_NEAR(k.Xu, xce, 1e-9 * xce);
  EXPECT_NEAR(k.sigma, M / (As * (d - xce / 3)), 1e-9 * k.sigma);

  // 3. Past yield, below the plastic point: steel at fy, lever d - x/3.
  M = 0.5 * (P.Me + P.Mpl);
  EXPECT_NEAR(Stap(k, M / 1e6, true), OpLijn(P.Ke, P.Me, P.Kpl, P.Mpl, M), rel * k.EI);
  EXPECT_EQ(k.KappaLijn, 3);
  EXPECT_DOUBLE_EQ(k.sigma, fy);
  EXPECT_NEAR(k.Xu, 3 * (d - M / (As * fy)), 1e-9 * k.Xu);

  // 4. Beyond the plastic point.
  const double M4 = 0.5 * (P.Mpl + P.Mu);
  EXPECT_NEAR(Stap(k, M4 / 1e6, true), OpLijn(P.Kpl, P.Mpl, P.Ku, P.Mu, M4), rel * k.EI);
  EXPECT_EQ(k.KappaLijn, 4);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M4);
  EXPECT_DOUBLE_EQ(k.sigma, fy);

  // 5. Unloading: the slope from the mirrored cracking point to the elastic
  // point, the same for every moment below 0.975 of the stored one; the
  // state stays.
  const double ontlast = (P.Mr + P.Me) / (P.Kr + P.Ke);
  EXPECT_NEAR(Stap(k, 0.3 * M4 / 1e6, true), ontlast, rel * ontlast);
  EXPECT_NEAR(Stap(k, 0.96 * M4 / 1e6, true), ontlast, rel * ontlast);
  EXPECT_EQ(k.KappaLijn, 4);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M4);
  EXPECT_TRUE(k.Gescheurd);
  // Below both the elastic and the plastic moment the section is back in
  // its cracked elastic state.
  ASSERT_LT(0.96 * M4, P.Me);
  EXPECT_NEAR(k.Xu, xce, 1e-9 * xce);
  EXPECT_NEAR(k.sigma, 0.96 * M4 / (As * (d - xce / 3)), 1e-9 * k.sigma);

  // 6. Reloading: exactly 0.975 of the stored moment is loading again. Here
  // (Mu only 1 % above Mpl) it falls between the elastic and the plastic
  // point: that line, branch 3, and it replaces the stored moment.
  const double M6 = 0.975 * M4;
  ASSERT_LT(M6, P.Mpl);
  ASSERT_GT(M6, P.Me);
  EXPECT_NEAR(Stap(k, M6 / 1e6, true), OpLijn(P.Ke, P.Me, P.Kpl, P.Mpl, M6), rel * k.EI);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M6);
  EXPECT_EQ(k.KappaLijn, 3);

  // 7. Without moment a cracked node has the cracking secant Mr/Kr.
  EXPECT_NEAR(Stap(k, 0, true), P.Mr / P.Kr, rel * P.Mr / P.Kr);
  EXPECT_EQ(k.KappaLijn, 3);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M6);

  // 8. An iteration step (no record) computes but keeps the state.
  const double M8 = P.Mpl + 0.9 * (P.Mu - P.Mpl);
  k.sigma = 7;
  EXPECT_NEAR(Stap(k, M8 / 1e6, false), OpLijn(P.Kpl, P.Mpl, P.Ku, P.Mu, M8), rel * k.EI);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M6);
  EXPECT_EQ(k.sigma, 0) << "stress is reported in record mode only";

  // 9. Beyond the ultimate moment: code 3 and the uncracked stiffness.
  EXPECT_NEAR(Stap(k, 1.01 * P.Mu / 1e6, true), EI0, rel * EI0);
  EXPECT_EQ(foutcode, 3);
  EXPECT_DOUBLE_EQ(k.MaxMoment, M6);
}

TEST_F(MKappaStiffness, EveryStiffnessStaysAboveTheUltimateSecant) {
  Knoop k;
  for (double f : {0.1, 0.5, 0.9, 1.0, 1.2, 1.5, 2.0, 3.0}) {
    const double M = f * P.Me;
    Stap(k, M / 1e6, true);
    EXPECT_GE(k.EI, P.Mu / P.Ku * (1 - 1e-12)) << f;
    EXPECT_LE(k.EI, EI0 * (1 + 1e-12)) << f;
  }
}

// When the concrete face passes eps_c before the tension layer yields, the
// compression zone between those two points comes from the balance of the
// state at its curvature; it lies between the heights of the two points,
// and the steel stress follows from it.
TEST_F(MKappaStiffness, CompressionZoneBetweenThePlasticAndTheElasticPoint) {
  const double AsT = 8000;
  const TMKappaPunten Q = MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), true, true, 0.8, 0.05, AsT, 0.05, 1000, 30, 2.9, fy, Ec, 0, false, false, 0);
  ASSERT_GT(Q.Me, Q.Mpl);
  Knoop k;
  const double M = 0.5 * (Q.Mpl + Q.Me);
  BepalenMKappaStijfheid(Rekeninvoer, M / 1e6, 0, 0.8, 0.05, AsT, 0.05, 1000, 30, 2.9, fy, Ec, k.Mr, k.Me, k.Mpl, k.Mu, k.Kr, k.Ke, k.Kpl,
                         k.Ku, k.EpsSU, k.EI, k.sigma, k.Xu, k.KappaLijn, k.MaxMoment, true, k.Gescheurd, false, false, 0);
  EXPECT_EQ(k.KappaLijn, 3);
  const double xPl = 30.0 / Ec / Q.Kpl;  // face at eps_c = fck/Ec
  const double xE = d - fy / Es / Q.Ke;  // tension layer at its yield strain
  EXPECT_GT(k.Xu, std::min(xPl, xE));
  EXPECT_LT(k.Xu, std::max(xPl, xE));
  const double kappa = M / k.EI;
  EXPECT_NEAR(k.sigma, kappa * (d - k.Xu) * Es, 1e-9 * k.sigma);
  EXPECT_LT(k.sigma, fy);
}

// A node that cracked under a positive moment and is now bent the other way
// is judged on the other face's history: uncracked there.
TEST_F(MKappaStiffness, TheSideInTensionCarriesItsOwnHistory) {
  Knoop links, rechts;
  Stap(links, 1.5 * P.Mr / 1e6, true);
  EXPECT_TRUE(links.Gescheurd);
  EXPECT_NEAR(Stap(rechts, -0.5 * P.Mr / 1e6, true), EI0, 1e-9 * EI0);
  EXPECT_FALSE(rechts.Gescheurd);
  EXPECT_DOUBLE_EQ(rechts.MaxMoment, -0.5 * P.Mr);
  EXPECT_EQ(rechts.KappaLijn, 1);
}

// A pass with partial factors keeps the characteristic diagram but works
// with the design modulus: 20 / 0.00175 = 11428.6 N/mm2 for C30.
TEST_F(MKappaStiffness, PartialFactorsUseTheDesignModulus) {
  Knoop k;
  const double Ecd = 20 / 0.00175;
  const double EI0d = Ecd * b * h * h * h / 12 + 2 * Es * As * 350 * 350;
  EXPECT_NEAR(Stap(k, 0.2 * P.Mr / 1e6, true, true), EI0d, 1e-9 * EI0d);
  EXPECT_DOUBLE_EQ(k.Mr, P.Mr);
}

// Cracked nodes in a pass with partial factors: the secant of the
// characteristic diagram, capped by the design uncracked stiffness. For this
// section EI0d = 11428.6 x 1000 x 800^3/12 + 2 x 200000 x 2000 x 350^2
// = 5.856e14 N mm2, while the characteristic secant just past cracking
// (1.1 Mr) is 6.67e14 and unloading from 1.2 Mr to half of it 6.67e14 too
// (the slope from the mirrored cracking point): all three land on EI0d, as a
// node below cracking does. Near yield (0.9 Me) the secant, 1.96e14, is
// below the cap and the same as in the pass without factors.
TEST_F(MKappaStiffness, CrackedNodesWithPartialFactorsTakeTheCappedCharacteristicSecant) {
  const double EI0d = 20 / 0.00175 * b * h * h * h / 12 + 2 * Es * As * 350 * 350;
  auto lijn2 = [&](double M) { return OpLijn(P.Kr, P.Mr, P.Ke, P.Me, M); };
  ASSERT_LT(P.Me, P.Mpl) << "the first cracked branch ends at the elastic point";

  Knoop net;
  ASSERT_GT(lijn2(1.1 * P.Mr), EI0d);
  EXPECT_NEAR(Stap(net, 1.1 * P.Mr / 1e6, true, true), EI0d, 1e-9 * EI0d);
  EXPECT_TRUE(net.Gescheurd);
  EXPECT_EQ(net.KappaLijn, 2);

  Knoop ontlast;
  const double Ms = 1.2 * P.Mr;
  Stap(ontlast, Ms / 1e6, true, true);
  const double kmax = P.Kr + (Ms - P.Mr) * (P.Ke - P.Kr) / (P.Me - P.Mr);
  ASSERT_GT((Ms + P.Mr) / (kmax + P.Kr), EI0d);
  EXPECT_NEAR(Stap(ontlast, 0.5 * Ms / 1e6, false, true), EI0d, 1e-9 * EI0d);

  Knoop vloei, zonder;
  const double M = 0.9 * P.Me;
  ASSERT_LT(lijn2(M), EI0d);
  EXPECT_NEAR(Stap(vloei, M / 1e6, true, true), lijn2(M), 1e-9 * lijn2(M));
  EXPECT_NEAR(Stap(zonder, M / 1e6, true, false), lijn2(M), 1e-9 * lijn2(M));
}

// Deducting the displaced concrete counts the layers with Es - Ecd.
TEST_F(MKappaStiffness, DisplacedConcreteLowersTheUncrackedStiffness) {
  Rekeninvoer.Wand.GatenWapeningDrukzone = true;
  Knoop k;
  const double EI0g = Ec * b * h * h * h / 12 + 2 * (Es - Ec) * As * 350 * 350;
  EXPECT_NEAR(Stap(k, 0.2 * P.Mr / 1e6, true), EI0g, 1e-9 * EI0g);
  Rekeninvoer.Wand.MetInvloedDrukwapening = false;
  // Without the compression layer only the tension layer counts.
  const double EI0t = Ec * b * h * h * h / 12 + Es * As * 350 * 350;
  Knoop t;
  EXPECT_NEAR(Stap(t, 0.2 * P.Mr / 1e6, true), EI0t, 1e-9 * EI0t);
}

// Unloading from the first cracked branch with creep, when the creep
// diagram cracks above the stored moment: the cracking secant.
TEST_F(MKappaStiffness, CreepUnloadingBelowTheCrackingMoment) {
  Knoop k;
  const double Ms = 1.05 * P.Mr;
  Stap(k, Ms / 1e6, true);
  ASSERT_EQ(k.KappaLijn, 2);
  const double EI = Stap(k, 0.5 * Ms / 1e6, true, false, true, 2);
  ASSERT_GT(k.Mr, Ms) << "creep raises the cracking moment of this section";
  EXPECT_NEAR(EI, k.Mr / k.Kr, 1e-9 * EI);
  // Without creep: from the mirrored cracking point to the stored moment on
  // the loading line.
  const double EIzonder = Stap(k, 0.5 * Ms / 1e6, true);
  const double kmax = P.Kr + (Ms - P.Mr) * (P.Ke - P.Kr) / (P.Me - P.Mr);
  EXPECT_NEAR(EIzonder, (Ms + P.Mr) / (kmax + P.Kr), 1e-9 * EIzonder);
}

// A section that fails for its normal force keeps that reason, which goes
// back as its code and shows no dialog (the run's stop tells it); the
// stiffness is the uncracked one.
TEST_F(MKappaStiffness, AFailedSectionKeepsItsReason) {
  Knoop k;
  const int code =
      BepalenMKappaStijfheid(Rekeninvoer, 100, 8000, 0.8, 0.05, As, 0.05, As, 30, 2.9, fy, Ec, k.Mr, k.Me, k.Mpl, k.Mu, k.Kr, k.Ke, k.Kpl,
                             k.Ku, k.EpsSU, k.EI, k.sigma, k.Xu, k.KappaLijn, k.MaxMoment, true, k.Gescheurd, false, false, 0);
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(opname.meldingen.empty()) << opname.meldingen.front().tekst;
  EXPECT_NEAR(k.EI, EI0, 1e-9 * EI0);
}

// The wall model of 0.8 m sections over nodes 1..n, every node uncracked;
// the test sets the nodes' moments.
class WallModelStiffness : public MKappaStiffness {
 protected:
  void Wand(int n) {
    Rekeninvoer.Wand.DamwandGekozen = false;
    Rekeninvoer.Wand.AantalSecties = 1;
    Run.Toestand.LengteVariant = 1;
    Rekeninvoer.Wand.LengteWand = 10;
    Run.Toestand.AantalKnopen[1] = n;
    Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 10;
    Rekeninvoer.Wand.DamwandEig.BreedteSectie[1] = 1;
    auto& dw = Rekeninvoer.Wand.DiepwandEig;
    dw.Dikte[1] = 0.8, dw.DekkingLinks[1] = 0.05, dw.DekkingRechts[1] = 0.05;
    dw.AsWapLinks[1] = As, dw.AsWapRechts[1] = As;
    dw.fck[1] = 30, dw.fcm[1] = 2.9, dw.fs[1] = fy, dw.Ec[1] = Ec;
    for (int i = 0; i <= n; ++i) {
      Run.Toestand.KnoopAfstand[1][i] = i * 10.0 / n;
      dr.KappaLijnLinks[i] = dr.KappaLijnRechts[i] = 1;
      dr.GescheurdLinks[i] = dr.GescheurdRechts[i] = false;
    }
    T.FaseNr = 1;
    Rekeninvoer.AantalBouwfasen = 1;
  }
  void TearDown() override {
    Rekeninvoer.Wand.DamwandGekozen = true;
    MKappaStiffness::TearDown();
  }

  TRekenrun& Run = *Rekenrun;
  TDiepwandResultaten& dr = Run.Pass.Diepwand;
  FaseRekenToestand T{Run};
  bool vlag = false;
};

// The wall model: the side follows the sign of the node moment, EI comes
// back in kN m2, and the loop stops at the first failing node.
TEST_F(WallModelStiffness, WallModelTakesTheStiffnessPerNode) {
  Wand(3);
  Run.Knoop.MomentMoot[1] = 0.5 * P.Mr / 1e6;
  Run.Knoop.MomentMoot[2] = -1.5 * P.Mr / 1e6;
  Run.Knoop.MomentMoot[3] = 2 * P.Mu / 1e6;
  WandStijfheden(T, vlag, true);
  EXPECT_TRUE(vlag);
  EXPECT_NEAR(Run.Knoop.StijfheidEIMoot[1], EI0 * 1e-9, 1e-9 * EI0 * 1e-9);
  EXPECT_TRUE(dr.GescheurdRechts[2]);
  EXPECT_FALSE(dr.GescheurdLinks[2]);
  EXPECT_DOUBLE_EQ(dr.MrRechts[2], P.Mr) << "symmetric section";
  EXPECT_EQ(Run.Toestand.FoutcodeMKappa, 3);
}

// A run computes a diaphragm wall with the section's own stiffness, with
// nothing to install first; a law given to a run goes to its phases with
// their settings, and is that run's alone.
int HalveStijfheid(const TRekeninvoer& Invoer, double M, double N, double Dikte, double DekkingLinks, double AsWapLinks,
                   double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs, double E, double& Mr,
                   double& Me, double& Mpl, double& Mu, double& Kr, double& Ke, double& Kpl, double& Ku, double& EpsSU,
                   double& EI, double& Wapeningsspanning, double& Xu, std::uint8_t& KappaLijn, double& MaxMoment, bool Eind,
                   bool& Gescheurd, bool MetFactoren, bool Kruip, double KruipCoefficient) {
  const int code = BepalenMKappaStijfheid(Invoer, M, N, Dikte, DekkingLinks, AsWapLinks, DekkingRechts, AsWapRechts, fck, fcm, fs, E, Mr, Me,
                                          Mpl, Mu, Kr, Ke, Kpl, Ku, EpsSU, EI, Wapeningsspanning, Xu, KappaLijn, MaxMoment, Eind,
                                          Gescheurd, MetFactoren, Kruip, KruipCoefficient);
  EI /= 2;
  return code;
}

TEST_F(WallModelStiffness, ARunsPhasesTakeTheLawGivenToThatRunElseTheSectionsOwn) {
  Wand(1);
  Run.Knoop.MomentMoot[1] = 0.5 * P.Mr / 1e6;  // uncracked
  T.Instellingen = FaseInstellingen(Run);
  WandStijfheden(T, vlag, false);
  EXPECT_NEAR(Run.Knoop.StijfheidEIMoot[1], EI0 * 1e-9, 1e-9 * EI0 * 1e-9);
  Run.Stijfheidswet = &HalveStijfheid;
  T.Instellingen = FaseInstellingen(Run);
  WandStijfheden(T, vlag, false);
  EXPECT_NEAR(Run.Knoop.StijfheidEIMoot[1], EI0 / 2 * 1e-9, 1e-9 * EI0 * 1e-9);
  const auto ander = std::make_unique<TRekenrun>();
  EXPECT_EQ(FaseInstellingen(*ander).Stijfheidswet, nullptr);
}

// In a step of the stiffness loop a node beyond its ultimate moment, either
// way, is no failure: it takes the secant of its ultimate point, the stiffness
// the diagram's last branch reaches at Mu, and the nodes after it are
// computed as well. A node just below Mu on that branch has all but the same
// stiffness, so the stiffness does not jump where the moment passes Mu.
TEST_F(WallModelStiffness, AStepGivesANodeBeyondItsCapacityItsLeastStiffness) {
  Wand(4);
  const double slapst = P.Mu / P.Ku * 1e-9;
  Run.Knoop.MomentMoot[1] = (1 - 1e-9) * P.Mu / 1e6;
  Run.Knoop.MomentMoot[2] = 1.2 * P.Mu / 1e6;
  Run.Knoop.MomentMoot[3] = -3 * P.Mu / 1e6;
  Run.Knoop.MomentMoot[4] = 0.5 * P.Mr / 1e6;
  Run.Knoop.StijfheidEIMoot.Vullen(-1);
  WandStijfheden(T, vlag, false, TOverCapaciteit::SlapsteStijfheid);
  EXPECT_EQ(Run.Toestand.FoutcodeMKappa, 0);
  EXPECT_NEAR(Run.Knoop.StijfheidEIMoot[1], slapst, 1e-6 * slapst);
  EXPECT_DOUBLE_EQ(Run.Knoop.StijfheidEIMoot[2], slapst);
  EXPECT_DOUBLE_EQ(Run.Knoop.StijfheidEIMoot[3], slapst) << "symmetric section";
  EXPECT_NEAR(Run.Knoop.StijfheidEIMoot[4], EI0 * 1e-9, 1e-9 * EI0 * 1e-9);
  EXPECT_LT(slapst, 0.1 * EI0 * 1e-9);
  // A step records nothing; the check of a state still stops at the node.
  EXPECT_FALSE(dr.GescheurdLinks[2]);
  WandStijfheden(T, vlag, false);
  EXPECT_EQ(Run.Toestand.FoutcodeMKappa, 3);
  EXPECT_NEAR(Run.Knoop.StijfheidEIMoot[2], EI0 * 1e-9, 1e-9 * EI0 * 1e-9);
}

}  // namespace
}  // namespace ormitra
