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
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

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
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;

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
    DoorrekenenFasen(Run);
    return FaseEinde.Stabiel();
  }

  // The computed state balances: the soil and water stresses as printed, the
  // anchor and the supports leave no force and no moment about the toe
  // beyond the millionth of the largest force that the acceptance allows
  // (with room for the sums' rounding).
  void Evenwicht(const std::string& wat) {
    const TEvenwicht e = EvenwichtFase(Run, 1);
    const double L = Rekeninvoer.Wand.LengteWand;
    EXPECT_LE(std::fabs(e.Kracht), 1e-4 * e.Grootste) << wat;
    EXPECT_LE(std::fabs(e.Moment), 1e-4 * e.Grootste * L) << wat;
  }

  // The state's numbers as the report prints them.
  struct TUitkomst {
    double Anker, Kop, Moment;
  };
  TUitkomst Uitkomst() {
    const int n = AantalKnopen[LengteVariant];
    double m = 0;
    for (int i = 0; i <= n; ++i) m = std::max(m, std::fabs(Run.Knoop.MomentMoot[i]));
    return {AnkerKrachtRechts[1], Run.Knoop.Knopen.VerplaatsingMoot[0], m};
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
      ASSERT_EQ(ConvexeToestandRekenen(Run, 1), TFaseReden::Evenwicht) << Naam(w);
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
    EXPECT_LT(std::fabs(Run.Knoop.Knopen.VerplaatsingMoot[0]), w.Lengte) << Naam(w);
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
  StartenFase(Run, 1);
  FaseRekenToestand T{Run};
  T.FaseNr = 1;
  FaseBeginToestand(T);
  ASSERT_EQ(WandIteratie(T), TFaseReden::Evenwicht);
  const int n = AantalKnopen[LengteVariant], i = n / 2;
  EXPECT_TRUE(TEvenwichtsToets{}.Beoordelen(T, n, 0).Aanvaard());
  Run.Knoop.MomentMoot[i] += 1;
  MOOT g{};
  EXPECT_GT(TEvenwichtsToets{}.Beoordelen(T, n, 0, &g).Maat(), 100);
  const double h = KnoopAfstand[LengteVariant][i + 1] - KnoopAfstand[LengteVariant][i];
  EXPECT_NEAR(std::fabs(g[i + 1]), 1 / h, 1e-6 / h);
}

// The textbook wall's state computed independently on the program's nodes:
// an Euler-Bernoulli beam of cubic elements between the nodes; each node's
// soil on either side a stress on the line through the neutral stress
// K0 gamma z at no displacement with the modulus as slope, held between the
// limit problem's active and passive stress; each element loaded with the
// mean of its nodes' stresses, each at its own node's displacement, half to
// either node; the anchor
// a linear spring. Newton's method on the node forces,
// each step halved until the out-of-balance forces shrink, to a residual of
// 1e-8 of the largest force (the rounding of the beam's terms is near 1e-9). Displacements towards the excavation are
// positive; returns the anchor force, the top's displacement and the largest
// moment.
struct TEigenBalk {
  double Anker = 0, Kop = 0, Moment = 0;
  bool Geconvergeerd = false;
};
TEigenBalk EigenBalk(double EI, double k, double kAnker, double dieptePut) {
  const TGrensProbleem& P = LaatsteGrensProbleem();
  const int n = static_cast<int>(P.Knopen.size()) - 1, N = 2 * (n + 1);
  const int a = P.Krachten.at(0).Knoop;
  const auto neutraal = [&](int i, bool links) {
    const double z = P.Knopen[i].Diepte - P.Knopen[0].Diepte - (links ? dieptePut : 0);
    return z > 0 ? 0.5 * 18 * z : 0.0;
  };
  std::vector<double> u(N, 0.0), r(N), J(static_cast<std::size_t>(N) * N);
  // The node forces towards the excavation (f) and, with Raaklijn, the
  // tangent stiffness into J; the residual K u - f into r, its largest term
  // the return value.
  const auto residu = [&](const std::vector<double>& x, bool raaklijn) {
    std::fill(r.begin(), r.end(), 0.0);
    if (raaklijn) std::fill(J.begin(), J.end(), 0.0);
    for (int e = 1; e <= n; ++e) {
      const double L = P.Knopen[e].Diepte - P.Knopen[e - 1].Diepte;
      const double ke[4][4] = {{12, 6 * L, -12, 6 * L},
                               {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                               {-12, -6 * L, 12, -6 * L},
                               {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
      const int d[4] = {2 * (e - 1), 2 * (e - 1) + 1, 2 * e, 2 * e + 1};
      for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 4; ++q) {
          const double c = EI / (L * L * L) * ke[p][q];
          r[d[p]] += c * x[d[q]];
          if (raaklijn) J[static_cast<std::size_t>(d[p]) * N + d[q]] += c;
        }
    }
    double schaal = 0;
    // Element c's soil: the mean of its nodes' stresses, each at its own
    // node's displacement (the first element node 1's alone, at the
    // element's mean), over its length, half to either node.
    for (int c = 1; c <= n; ++c) {
      const double E = P.Knopen[c].Breedte * P.Knopen[c].Lengte;
      double f = 0;
      const int eerste = c == 1 ? 1 : c - 1;
      const double deel = E / (c - eerste + 1);
      for (int i = eerste; i <= c; ++i) {
        // Node i's displacement as the element reads it, and its weight in
        // the nodes' displacements.
        const double v = c == 1 ? (x[0] + x[2]) / 2 : x[2 * i];
        const TGrensKnoop& g = P.Knopen[i];
        double kt = 0;
        if (g.GrondRechts) {
          const double s = neutraal(i, false) - k * v;
          f += deel * std::clamp(s, g.ActiefRechts, g.PassiefRechts);
          if (s > g.ActiefRechts && s < g.PassiefRechts) kt += k * deel;
        }
        if (g.GrondLinks) {
          const double s = neutraal(i, true) + k * v;
          f -= deel * std::clamp(s, g.ActiefLinks, g.PassiefLinks);
          if (s > g.ActiefLinks && s < g.PassiefLinks) kt += k * deel;
        }
        if (raaklijn)
          for (int rij : {c - 1, c})
            for (int j : {c - 1, c})
              if (c == 1 || j == i)
                J[static_cast<std::size_t>(2 * rij) * N + 2 * j] += (kt + 1e-9 * k * deel) / (c == 1 ? 4 : 2);
      }
      schaal = std::max(schaal, std::fabs(f));
      for (int i : {c - 1, c}) r[2 * i] -= f / 2;
    }
    r[2 * a] += kAnker * x[2 * a];
    if (raaklijn) J[static_cast<std::size_t>(2 * a) * N + 2 * a] += kAnker;
    double grootste = 0;
    for (double v : r) grootste = std::max(grootste, std::fabs(v));
    return grootste / std::max(schaal, 1e-12);
  };
  TEigenBalk b;
  double fout = residu(u, true);
  for (int stap = 0; stap < 200 && fout > 1e-8; ++stap) {
    // J d = -r by Gaussian elimination with partial pivoting.
    std::vector<double> A = J, d(N);
    for (int c = 0; c < N; ++c) d[c] = -r[c];
    for (int c = 0; c < N; ++c) {
      int s = c;
      for (int q = c + 1; q < N; ++q)
        if (std::fabs(A[static_cast<std::size_t>(q) * N + c]) > std::fabs(A[static_cast<std::size_t>(s) * N + c])) s = q;
      for (int q = 0; q < N; ++q) std::swap(A[static_cast<std::size_t>(c) * N + q], A[static_cast<std::size_t>(s) * N + q]);
      std::swap(d[c], d[s]);
      for (int q = c + 1; q < N; ++q) {
        const double f = A[static_cast<std::size_t>(q) * N + c] / A[static_cast<std::size_t>(c) * N + c];
        if (f == 0) continue;
        for (int t = c; t < N; ++t) A[static_cast<std::size_t>(q) * N + t] -= f * A[static_cast<std::size_t>(c) * N + t];
        d[q] -= f * d[c];
      }
    }
    for (int c = N - 1; c >= 0; --c) {
      for (int t = c + 1; t < N; ++t) d[c] -= A[static_cast<std::size_t>(c) * N + t] * d[t];
      d[c] /= A[static_cast<std::size_t>(c) * N + c];
    }
    // The step length where the energy is least along the step: its
    // derivative, the residual along the step, grows along it (the energy is
    // convex), so its zero is bracketed and halved towards.
    std::vector<double> x(N);
    const auto helling = [&](double s) {
      for (int c = 0; c < N; ++c) x[c] = u[c] + s * d[c];
      residu(x, false);
      double h = 0;
      for (int c = 0; c < N; ++c) h += d[c] * r[c];
      return h;
    };
    double h0 = 0;
    for (int c = 0; c < N; ++c) h0 += d[c] * r[c];
    double laag = 0, hoog = 1, s = 1;
    if (helling(1) > 0)
      for (int halvering = 0; halvering < 60; ++halvering) {
        s = (laag + hoog) / 2;
        const double h = helling(s);
        if (std::fabs(h) <= 1e-3 * std::fabs(h0)) break;
        (h < 0 ? laag : hoog) = s;
      }
    for (int c = 0; c < N; ++c) u[c] += s * d[c];
    fout = residu(u, true);
  }
  b.Geconvergeerd = fout <= 1e-8;
  b.Anker = kAnker * u[2 * a];
  b.Kop = u[0];
  for (int e = 1; e <= n; ++e) {
    const double L = P.Knopen[e].Diepte - P.Knopen[e - 1].Diepte;
    const double c = EI / (L * L * L);
    const double m1 = c * (6 * L * u[2 * e - 2] + 4 * L * L * u[2 * e - 1] - 6 * L * u[2 * e] + 2 * L * L * u[2 * e + 1]);
    const double m2 = c * (6 * L * u[2 * e - 2] + 2 * L * L * u[2 * e - 1] - 6 * L * u[2 * e] + 4 * L * L * u[2 * e + 1]);
    b.Moment = std::max({b.Moment, std::fabs(m1), std::fabs(m2)});
  }
  return b;
}

// Textbook walls near their limit: one phase, anchored at 2 m by an anchor
// of E A / L 31,500 kN/m per m that never yields, just longer than the
// 8.00 m at which an equilibrium within the limits first exists, soft
// (I x 0.05) on soil of 50,000 and 200,000 kN/m3, and stiff on the stiffer
// soil. A path that accepted states of its own linearisation (a node held
// at its limit, a damped displacement) gave 133.7 kN/m of anchor force where
// the springs' state carries 142.9, -9.2 mm at the top against -14.6. Every
// completed state must be the converged state of its model to half a per
// cent; on the softer soil the independent beam itself gives the 142.85
// kN/m and 67.69 kNm/m of a separate computation of the same model, and
// its -14.63 mm at the top.
TEST_F(ConvexState, AnAcceptedStateIsTheConvergedStateOfItsModel) {
  struct TGeval {
    double Lengte, Modulus, IFactor;
  };
  for (const TGeval& g : {TGeval{8.02, 50000, 0.05}, TGeval{8.02, 200000, 0.05}, TGeval{8.16, 200000, 1}}) {
    const TLeerboekWand w{.Lengte = g.Lengte, .Modulus = g.Modulus, .IFactor = g.IFactor, .AnkerDiepte = 2};
    Zetten(w);
    Verankering.AnkerTypeOppervlak[1] = 0.0015;  // E A / L = 31,500 kN/m per m
    DoorrekenenFasen(Run);
    SCOPED_TRACE(Naam(w));
    ASSERT_TRUE(FaseEinde.Stabiel());
    const TEigenBalk b = EigenBalk(2.1e8 * 5.551e-4 * g.IFactor, g.Modulus, 31500, 6);
    ASSERT_TRUE(b.Geconvergeerd);
    if (g.Modulus == 50000) {
      EXPECT_NEAR(b.Anker, 142.85, 5e-3 * 142.85);
      EXPECT_NEAR(b.Moment, 67.69, 5e-3 * 67.69);
      // The top, the end of the cantilever above the anchor, is the most
      // sensitive figure: 14.75 mm here, within 1 %.
      EXPECT_NEAR(std::fabs(b.Kop), 0.01463, 1e-2 * 0.01463);
    }
    const TUitkomst u = Uitkomst();
    EXPECT_NEAR(u.Anker, b.Anker, 5e-3 * b.Anker);
    EXPECT_NEAR(std::fabs(u.Kop), std::fabs(b.Kop), 5e-3 * std::fabs(b.Kop));
    EXPECT_NEAR(u.Moment, b.Moment, 5e-3 * b.Moment);
  }
}

}  // namespace
}  // namespace ormitra::proef
