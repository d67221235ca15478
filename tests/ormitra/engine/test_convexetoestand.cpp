// The phase's convex elastic-plastic state against the iteration and against
// statics: a textbook wall in dry sand, anchored and as a cantilever, over a
// scan of lengths and stiffnesses that the iteration alone failed on
// between lengths it solved.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "Fasenloop.h"
#include "Proefopzet.h"
#include "ormitra/engine/ConvexeToestand.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra::proef {
namespace {

// One phase: dry sand (phi 30, delta 0: Ka 1/3, K0 0.5, Kp 3, gamma 18)
// retained on the right from the top, dug to 6 m on the left, subgrade
// modulus k, an AZ 26 section (E 2.1e8 kPa, I 5.551e-4 m4/m) of the given
// length, and, where asked, a stiff horizontal anchor on the right (at 3 m
// unless given) that never yields.
struct TLeerboekWand {
  double Lengte = 7.15, Modulus = 25000, IFactor = 1;
  bool Anker = true;
  double AnkerDiepte = 3;
};

class ConvexState : public EngineTest {
 protected:
  void Zetten(const TLeerboekWand& w) {
    ZettenBalkproject(2.1e8, 5.551e-4 * w.IFactor);
    VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = false;
    Rekeninvoer.Wand.LengteWand = w.Lengte;
    Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = w.Lengte;
    Rekeninvoer.Peilen.MaaiveldLinks[1] = 6;
    for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens Z = ZijdeGegevens(zijde);
      Z.LaagDiepte[1][0] = zijde == Zijde::Links ? 6 : 0;
      Z.GewichtDroog[1][0] = Z.GewichtNat[1][0] = 18;
      Z.LabdaActief[1][0] = 1.0 / 3;
      Z.LabdaNeutraal[1][0] = 0.5;
      Z.LabdaPassief[1][0] = 3;
      Z.VeerstijfheidBoven[1][0] = Z.VeerstijfheidOnder[1][0] = w.Modulus;
    }
    Verankering.AantalAnkersRechts[1] = w.Anker ? 1 : 0;
    Verankering.AnkerTypeNrRechts[1][1] = 1;
    Verankering.AnkerDiepteRechts[1][1] = w.AnkerDiepte;
    Verankering.AnkerHoekRechts[1][1] = 0;
    Verankering.AnkerLengteRechts[1][1] = 10;
    Verankering.AnkerTypeEModulus[1] = 2.1e8;
    Verankering.AnkerTypeOppervlak[1] = 0.001;  // E A / L = 21000 kN/m per m
    Verankering.AnkerTypeVloeikracht[1] = 1e6;
    Verankering.AnkerTypeVoorspanning[1] = 0;
  }

  // Computes the wall; true where the phase completed.
  bool Rekenen(const TLeerboekWand& w) {
    Zetten(w);
    DoorrekenenFasen();
    return FaseEinde.Stabiel();
  }

  // The computed state balances: the soil and water stresses as printed, the
  // anchor and the supports leave no force and no moment about the toe
  // beyond the millionth of the largest force that the acceptance allows
  // (with room for the sums' rounding).
  static void Evenwicht(const std::string& wat) {
    const TEvenwicht e = EvenwichtFase(1);
    const double L = Rekeninvoer.Wand.LengteWand;
    EXPECT_LE(std::fabs(e.Kracht), 1e-4 * e.Grootste) << wat;
    EXPECT_LE(std::fabs(e.Moment), 1e-4 * e.Grootste * L) << wat;
  }

  // The state's numbers as the report prints them.
  struct TUitkomst {
    double Anker, Kop, Moment;
  };
  static TUitkomst Uitkomst() {
    const int n = AantalKnopen[LengteVariant];
    double m = 0;
    for (int i = 0; i <= n; ++i) m = std::max(m, std::fabs(MomentMoot[i]));
    return {AnkerKrachtRechts[1], Knopen.VerplaatsingMoot[0], m};
  }
};

std::string Naam(const TLeerboekWand& w) {
  return "L " + std::to_string(w.Lengte) + " k " + std::to_string(w.Modulus) + " I x " + std::to_string(w.IFactor) +
         (w.Anker ? " anchored" : " cantilever");
}

// Lengths 6.05 to 8.20 m by 0.05 with the subgrade modulus times 0.6, 1 and
// 1.6 and the bending stiffness times 0.1, 1 and 10: an equilibrium within
// the limits exists at every one (the anchored wall's limit length lies
// below 6 m), so every one completes, balanced. Where the iteration solved
// the phase, the convex state computed from the same start gives its
// numbers to the printed digit.
TEST_F(ConvexState, TheAnchoredTextbookWallCompletesAtEveryLengthAndStiffness) {
  int convex = 0, iteratie = 0;
  for (const auto& [kFactor, iFactor] : {std::pair{1.0, 1.0}, {0.6, 1.0}, {1.6, 1.0}, {1.0, 0.1}, {1.0, 10.0}})
    for (int stap = 0; stap <= 43; ++stap) {
      const TLeerboekWand w{.Lengte = 6.05 + 0.05 * stap, .Modulus = 25000 * kFactor, .IFactor = iFactor};
      ASSERT_TRUE(Rekenen(w)) << Naam(w);
      Evenwicht(Naam(w));
      EXPECT_GT(AnkerKrachtRechts[1], 0) << Naam(w);
      if (FaseEinde.LaterPad) {
        ++convex;
        continue;
      }
      ++iteratie;
      const TUitkomst a = Uitkomst();
      ASSERT_TRUE(ConvexeToestandRekenen(1)) << Naam(w);
      const TUitkomst b = Uitkomst();
      // The report prints forces and moments to three or four digits and
      // displacements to a hundredth of a millimetre.
      EXPECT_NEAR(b.Anker, a.Anker, 5e-4 * a.Anker) << Naam(w);
      EXPECT_NEAR(b.Moment, a.Moment, 5e-4 * a.Moment) << Naam(w);
      EXPECT_NEAR(b.Kop, a.Kop, 1e-5) << Naam(w);
      Evenwicht(Naam(w) + " convex");
    }
  // Both paths took part.
  EXPECT_GT(convex, 0);
  EXPECT_GT(iteratie, 0);
}

// The cantilever has an equilibrium within the limits from 11.89 m (the
// rigid rotation about a point that the limit stresses resist least, in
// closed form over the continuous wall). Over lengths across it, it switches
// once, within a node spacing or two of that length, and every wall that
// completes balances.
TEST_F(ConvexState, TheCantileverSwitchesOnceAtItsLimitLengthAndWhatCompletesBalances) {
  std::string verdicten;
  double eerste = 0;
  for (int stap = 0; stap <= 32; ++stap) {
    const TLeerboekWand w{.Lengte = 11.1 + 0.05 * stap, .Anker = false};
    const bool staat = Rekenen(w);
    verdicten += staat ? 'S' : 'X';
    if (!staat) continue;
    if (eerste == 0) eerste = w.Lengte;
    Evenwicht(Naam(w));
    EXPECT_LT(std::fabs(Knopen.VerplaatsingMoot[0]), w.Lengte) << Naam(w);
  }
  const auto s = verdicten.find('S');
  ASSERT_NE(s, std::string::npos) << verdicten;
  EXPECT_EQ(verdicten.find('X', s), std::string::npos) << verdicten;
  EXPECT_NEAR(eerste, 11.89, 0.25) << verdicten;
}

// Anchored at 1.5 m the wall has an equilibrium within the limits from
// 8.18 m (the rigid rotation about a point below the anchor that the limit
// stresses resist least, over the continuous wall). Over lengths across it
// the verdict switches once, near that length, and the same for a subgrade
// modulus of 25,000 and 100,000 and a bending stiffness times 0.1, 1 and
// 10: a limit does not hang on stiffness.
TEST_F(ConvexState, TheVerdictOfAWallAnchoredHighIsItsLimitsWhateverItsStiffness) {
  std::string eerste;
  for (const auto& [kFactor, iFactor] : {std::pair{1.0, 1.0}, {4.0, 1.0}, {1.0, 0.1}, {1.0, 10.0}}) {
    std::string verdicten;
    for (int stap = 0; stap <= 16; ++stap) {
      const TLeerboekWand w{.Lengte = 7.8 + 0.05 * stap, .Modulus = 25000 * kFactor, .IFactor = iFactor, .AnkerDiepte = 1.5};
      const bool staat = Rekenen(w);
      verdicten += staat ? 'S' : 'X';
      if (staat) Evenwicht(Naam(w));
    }
    if (eerste.empty()) eerste = verdicten;
    EXPECT_EQ(verdicten, eerste) << "k x " << kFactor << ", I x " << iFactor;
  }
  const auto s = eerste.find('S');
  ASSERT_NE(s, std::string::npos) << eerste;
  EXPECT_EQ(eerste.find('X', s), std::string::npos) << eerste;
  EXPECT_NEAR(7.8 + 0.05 * static_cast<double>(s), 8.18, 0.15) << eerste;
}

// The acceptance of a state: the iteration's converged state of the
// cantilever at 12.5 m is within the tolerance; the same state with one
// node's moment off by 1 kNm, which leaves the shear forces of its two
// elements 1 kNm over their length out of balance, is far outside it.
TEST_F(ConvexState, AStateThatDoesNotBalanceIsRefused) {
  Zetten({.Lengte = 12.5, .Anker = false});
  VoorbereidenRun();
  StartenFase(1);
  FaseRekenToestand T;
  T.FaseNr = 1;
  FaseBeginToestand(T);
  ASSERT_EQ(WandIteratie(T), TFaseReden::Evenwicht);
  const int n = AantalKnopen[LengteVariant], i = n / 2;
  EXPECT_LE(EvenwichtsResidu(T, n, 0, T.AfbreekCriterium), 1);
  MomentMoot[i] += 1;
  MOOT g{};
  EXPECT_GT(EvenwichtsResidu(T, n, 0, T.AfbreekCriterium, &g), 100);
  const double h = KnoopAfstand[LengteVariant][i + 1] - KnoopAfstand[LengteVariant][i];
  EXPECT_NEAR(std::fabs(g[i + 1]), 1 / h, 1e-6 / h);
}

}  // namespace
}  // namespace ormitra::proef
