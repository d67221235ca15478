// The phase's state along the kink path against the iteration and against
// statics: a textbook wall in dry sand, anchored and as a cantilever, over a
// scan of lengths and stiffnesses that the iteration alone failed on
// between lengths it solved.

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Fasenloop.h"
#include "Proefopzet.h"
#include "ormitra/engine/Knikpad.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/WandStappen.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::proef {
namespace {

class KinkPath : public EngineTest {
 protected:
  TRekenrun& Run = *Rekenrun;

  void Zetten(const TLeerboekWand& w) { ZettenLeerboekWand(Run, w); }

  // Computes the wall; true where the phase completed.
  bool Rekenen(const TLeerboekWand& w) {
    Zetten(w);
    DoorrekenenFasen(*Rekenrun);
    return Rekenrun->FaseEinde.Stabiel();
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
    const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
    double m = 0;
    for (int i = 0; i <= n; ++i) m = std::max(m, std::fabs(Run.Knoop.MomentMoot[i]));
    return {Run.Krachten.AnkerKrachtRechts[1], Run.Knoop.Knopen.VerplaatsingMoot[0], m};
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
// the phase, the kink path's state computed from the same start gives its
// numbers to the printed digit.
TEST_F(KinkPath, TheAnchoredTextbookWallCompletesAtEveryLengthAndStiffness) {
  int pad = 0, iteratie = 0;
  for (const auto& [kFactor, iFactor] : {std::pair{1.0, 1.0}, {0.6, 1.0}, {1.6, 1.0}, {1.0, 0.1}, {1.0, 10.0}})
    for (int stap = 0; stap <= 43; ++stap) {
      const TLeerboekWand w{.Lengte = 6.05 + 0.05 * stap, .Modulus = 25000 * kFactor, .IFactor = iFactor};
      ASSERT_TRUE(Rekenen(w)) << Naam(w);
      Evenwicht(Naam(w));
      EXPECT_GT(Run.Krachten.AnkerKrachtRechts[1], 0) << Naam(w);
      if (Run.FaseEinde.LaterPad) {
        ++pad;
        continue;
      }
      ++iteratie;
      const TUitkomst a = Uitkomst();
      ASSERT_EQ(FaseRekenenMet(Run, 1, TFaseMethode::Knikpad), TFaseReden::Evenwicht) << Naam(w);
      const TUitkomst b = Uitkomst();
      // The report prints forces and moments to three or four digits and
      // displacements to a hundredth of a millimetre.
      EXPECT_NEAR(b.Anker, a.Anker, 5e-4 * a.Anker) << Naam(w);
      EXPECT_NEAR(b.Moment, a.Moment, 5e-4 * a.Moment) << Naam(w);
      EXPECT_NEAR(b.Kop, a.Kop, 1e-5) << Naam(w);
      Evenwicht(Naam(w) + " kink path");
    }
  // Both paths took part.
  EXPECT_GT(pad, 0);
  EXPECT_GT(iteratie, 0);
}

// The cantilever has an equilibrium within the limits from 11.89 m (the
// rigid rotation about a point that the limit stresses resist least, in
// closed form over the continuous wall). Over lengths across it, it switches
// once, within a node spacing or two of that length, and every wall that
// completes balances.
TEST_F(KinkPath, TheCantileverSwitchesOnceAtItsLimitLengthAndWhatCompletesBalances) {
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
TEST_F(KinkPath, TheVerdictOfAWallAnchoredHighIsItsLimitsWhateverItsStiffness) {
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
TEST_F(KinkPath, AStateThatDoesNotBalanceIsRefused) {
  Zetten({.Lengte = 12.5, .Anker = false});
  VoorbereidenRun(Run);
  StartenFase(Run, 1);
  FaseRekenToestand T{Run};
  T.FaseNr = 1;
  FaseBeginToestand(T);
  ASSERT_EQ(WandIteratie(T), TFaseReden::Evenwicht);
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], i = n / 2;
  EXPECT_TRUE(TEvenwichtsToets{}.Beoordelen(T, n, 0).Aanvaard());
  Run.Knoop.MomentMoot[i] += 1;
  MOOT g{};
  EXPECT_GT(TEvenwichtsToets{}.Beoordelen(T, n, 0, &g).Maat(), 100);
  const double h = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][i + 1] - Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][i];
  EXPECT_NEAR(std::fabs(g[i + 1]), 1 / h, 1e-6 / h);
}

// The textbook wall's state computed independently on given nodes: an
// Euler-Bernoulli beam of cubic elements between the nodes; each node's soil
// on either side a stress on the line through the neutral stress K0 gamma z
// at no displacement with the modulus as slope, held between the Rankine
// limits Ka gamma z' and Kp gamma z' (z' below that side's surface: the
// left's is the dig level); the anchor a linear spring. How the node
// stresses load the beam:
// - Elementgemiddelde, the program's: each element the mean of its nodes'
//   stresses, each at its own node's displacement, half to either node, the
//   first element node 1's stress alone at the element's mean (node 0 has
//   no soil);
// - Knoopaandeel: each node's stress over its own share of the wall, half
//   the elements on either side.
// Newton's method on the node forces, each step's length where the energy
// is least along it, until a step moves no node by more than 1e-11 m.
// Displacements towards the excavation are positive; returns the anchor
// force, the top's displacement and the largest moment.
enum class TBelasting { Elementgemiddelde,
                        Knoopaandeel };
struct TEigenBalk {
  double Anker = 0, Kop = 0, Moment = 0;
  bool Geconvergeerd = false;
};
TEigenBalk EigenBalk(const std::vector<double>& z, double EI, double k, double kAnker, double zAnker, double dieptePut,
                     TBelasting wet) {
  const int n = static_cast<int>(z.size()) - 1, N = 2 * (n + 1);
  int a = 0;
  for (int i = 0; i <= n; ++i)
    if (std::fabs(z[i] - zAnker) < std::fabs(z[a] - zAnker)) a = i;
  // The stress a node's soil on one side puts on the wall towards the
  // excavation at displacement v, and its tangent.
  struct TSpanning {
    double s = 0, t = 0;
  };
  const auto spanning = [&](int i, double v) {
    TSpanning uit;
    for (const bool links : {false, true}) {
      const double diepte = z[i] - (links ? dieptePut : 0);
      if (diepte <= 0 || (!links && i == 0)) continue;
      const double sv = 18 * diepte, s = 0.5 * sv + (links ? k : -k) * v;
      const double sa = sv / 3, sp = 3 * sv;
      uit.s += (links ? -1 : 1) * std::clamp(s, sa, sp);
      if (s > sa && s < sp) uit.t += k;
    }
    return uit;
  };
  // The matrix in a band of three either side of the diagonal.
  constexpr int B = 3;
  std::vector<double> J(static_cast<std::size_t>(N) * (2 * B + 1)), r(N), u(N, 0.0);
  const auto jij = [&](int i, int j) -> double& { return J[static_cast<std::size_t>(i) * (2 * B + 1) + (j - i + B)]; };
  // The residual K u - f into r and, with Raaklijn, the tangent into J.
  const auto residu = [&](const std::vector<double>& x, bool raaklijn) {
    std::fill(r.begin(), r.end(), 0.0);
    if (raaklijn) std::fill(J.begin(), J.end(), 0.0);
    for (int e = 1; e <= n; ++e) {
      const double L = z[e] - z[e - 1];
      const double ke[4][4] = {{12, 6 * L, -12, 6 * L},
                               {6 * L, 4 * L * L, -6 * L, 2 * L * L},
                               {-12, -6 * L, 12, -6 * L},
                               {6 * L, 2 * L * L, -6 * L, 4 * L * L}};
      const int d[4] = {2 * (e - 1), 2 * (e - 1) + 1, 2 * e, 2 * e + 1};
      for (int p = 0; p < 4; ++p)
        for (int q = 0; q < 4; ++q) {
          const double c = EI / (L * L * L) * ke[p][q];
          r[d[p]] += c * x[d[q]];
          if (raaklijn) jij(d[p], d[q]) += c;
        }
    }
    // A node force f on node i from the displacement of node j with
    // tangent dfdu.
    const auto kracht = [&](int i, double f, int j, double dfdu) {
      r[2 * i] -= f;
      if (raaklijn) jij(2 * i, 2 * j) += dfdu + 1e-9 * k * (i == j ? z[n] / n : 0);
    };
    if (wet == TBelasting::Knoopaandeel) {
      for (int i = 0; i <= n; ++i) {
        const double w = ((i < n ? z[i + 1] : z[i]) - (i > 0 ? z[i - 1] : z[i])) / 2;
        const TSpanning s = spanning(i, x[2 * i]);
        kracht(i, w * s.s, i, w * s.t);
      }
    } else {
      for (int c = 1; c <= n; ++c) {
        const double h = z[c] - z[c - 1];
        if (c == 1) {
          const TSpanning s = spanning(1, (x[0] + x[2]) / 2);
          for (int i : {0, 1}) {
            kracht(i, h * s.s / 2, 0, h * s.t / 4);
            kracht(i, 0, 1, h * s.t / 4);
          }
          continue;
        }
        const TSpanning boven = spanning(c - 1, x[2 * c - 2]), onder = spanning(c, x[2 * c]);
        for (int i : {c - 1, c}) {
          kracht(i, h * (boven.s + onder.s) / 4, c - 1, h * boven.t / 4);
          kracht(i, 0, c, h * onder.t / 4);
        }
      }
    }
    r[2 * a] += kAnker * x[2 * a];
    if (raaklijn) jij(2 * a, 2 * a) += kAnker;
  };
  TEigenBalk b;
  residu(u, true);
  for (int stap = 0; stap < 200 && !b.Geconvergeerd; ++stap) {
    // J d = -r by Gaussian elimination within the band (the beam's
    // stiffness dominates its diagonal).
    std::vector<double> d(N);
    for (int c = 0; c < N; ++c) d[c] = -r[c];
    for (int c = 0; c < N; ++c)
      for (int q = c + 1; q <= std::min(N - 1, c + B); ++q) {
        const double f = jij(q, c) / jij(c, c);
        for (int t = c; t <= std::min(N - 1, c + B); ++t) jij(q, t) -= f * jij(c, t);
        d[q] -= f * d[c];
      }
    for (int c = N - 1; c >= 0; --c) {
      for (int t = c + 1; t <= std::min(N - 1, c + B); ++t) d[c] -= jij(c, t) * d[t];
      d[c] /= jij(c, c);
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
    const double h0 = helling(0);
    double laag = 0, hoog = 1, s = 1;
    if (helling(1) > 0)
      for (int halvering = 0; halvering < 60; ++halvering) {
        s = (laag + hoog) / 2;
        const double h = helling(s);
        if (std::fabs(h) <= 1e-6 * std::fabs(h0)) break;
        (h < 0 ? laag : hoog) = s;
      }
    double grootste = 0;
    for (int c = 0; c < N; c += 2) grootste = std::max(grootste, std::fabs(s * d[c]));
    for (int c = 0; c < N; ++c) u[c] += s * d[c];
    b.Geconvergeerd = grootste < 1e-11;
    residu(u, true);
  }
  b.Anker = kAnker * u[2 * a];
  b.Kop = u[0];
  for (int e = 1; e <= n; ++e) {
    const double L = z[e] - z[e - 1];
    const double c = EI / (L * L * L);
    const double m1 = c * (6 * L * u[2 * e - 2] + 4 * L * L * u[2 * e - 1] - 6 * L * u[2 * e] + 2 * L * L * u[2 * e + 1]);
    const double m2 = c * (6 * L * u[2 * e - 2] + 2 * L * L * u[2 * e - 1] - 6 * L * u[2 * e] + 4 * L * L * u[2 * e + 1]);
    b.Moment = std::max({b.Moment, std::fabs(m1), std::fabs(m2)});
  }
  return b;
}

// The program's nodes of the phase just computed, each element split into
// Delen where asked.
std::vector<double> Knoopdiepten(TRekenrun& Run, int Delen = 1) {
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  const MOOT& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  std::vector<double> uit{z[0]};
  for (int i = 1; i <= n; ++i)
    for (int d = 1; d <= Delen; ++d) uit.push_back(z[i - 1] + (z[i] - z[i - 1]) * d / Delen);
  return uit;
}

// Textbook walls near their limit: one phase, anchored at 2 m by an anchor
// of E A / L 31,500 kN/m per m that never yields, just longer than the
// 8.00 m at which an equilibrium within the limits first exists, soft
// (I x 0.05) on soil of 50,000 and 200,000 kN/m3, and stiff on the stiffer
// soil. A path that accepted states of its own linearisation (a node held
// at a limit, a damped displacement) gave 133.7 kN/m of anchor force where
// the springs' state carries 142.9, -9.2 mm at the top against -14.7. Every
// completed state must be the converged state of its model, computed
// independently on the program's nodes with the program's loading of the
// beam by its node stresses: to a thousandth, the top (the end of the
// cantilever above the anchor, the most sensitive figure) to two.
//
// Then soft walls over stiff springs just longer than their limit, anchored
// at 1 m (the limit problem is feasible from 8.2921 m): nearly every spring
// ends at a limit, and one spring at a time changes its piece on the way
// there. Each completes on the kink path, balanced, at the state of its
// model; for I x 0.05, k 500,000, L 8.295 a computation of its own gave
// 86.93 kN/m and 126.66 kNm/m.
TEST_F(KinkPath, AnAcceptedStateIsTheConvergedStateOfItsModel) {
  struct TGeval {
    double Lengte, Modulus, IFactor, AnkerDiepte;
    bool Knikpad;
  };
  for (const TGeval& g : {TGeval{8.02, 50000, 0.05, 2, false}, TGeval{8.02, 200000, 0.05, 2, false},
                          TGeval{8.16, 200000, 1, 2, false}, TGeval{8.295, 500000, 0.05, 1, true},
                          TGeval{8.3, 500000, 0.05, 1, true}, TGeval{8.295, 200000, 0.02, 1, true},
                          TGeval{8.295, 500000, 0.02, 1, true}, TGeval{8.295, 1000000, 0.02, 1, true},
                          TGeval{8.295, 1000000, 0.1, 1, true}, TGeval{8.295, 1000000, 0.2, 1, true}}) {
    const TLeerboekWand w{.Lengte = g.Lengte, .Modulus = g.Modulus, .IFactor = g.IFactor, .AnkerDiepte = g.AnkerDiepte};
    Zetten(w);
    Verankering.AnkerTypeOppervlak[1] = 0.0015;  // E A / L = 31,500 kN/m per m
    DoorrekenenFasen(Run);
    SCOPED_TRACE(Naam(w));
    ASSERT_TRUE(Run.FaseEinde.Stabiel());
    if (g.Knikpad) {
      EXPECT_TRUE(Run.FaseEinde.LaterPad);
    }
    Evenwicht(Naam(w));
    const TEigenBalk b = EigenBalk(Knoopdiepten(Run), 2.1e8 * 5.551e-4 * g.IFactor, g.Modulus, 31500, g.AnkerDiepte, 6,
                                   TBelasting::Elementgemiddelde);
    ASSERT_TRUE(b.Geconvergeerd);
    const TUitkomst u = Uitkomst();
    EXPECT_NEAR(u.Anker, b.Anker, 1e-3 * b.Anker);
    EXPECT_NEAR(std::fabs(u.Kop), std::fabs(b.Kop), 2e-3 * std::fabs(b.Kop));
    EXPECT_NEAR(u.Moment, b.Moment, 1e-3 * b.Moment);
    if (g.Lengte == 8.295 && g.Modulus == 500000 && g.IFactor == 0.05) {
      EXPECT_NEAR(u.Anker, 86.93, 1e-3 * 86.93);
      EXPECT_NEAR(u.Moment, 126.66, 1e-3 * 126.66);
    }
  }
}

// A textbook anchored wall in free earth support: sand (phi 30: Ka 1/3,
// Kp 3) of 16 kN/m3 above the water 3.05 m below the top and 19.5 below
// it, dug to 9.15 m with the water at 3.05 m on both sides, anchored at
// 1.52 m. Moments about the anchor of the effective limit stresses over the
// continuous wall give the free-earth length 13.226 m (gamma_w 9.81). On
// the program's nodes the limit problem becomes feasible at some length
// near it (13.195 m); just beyond that length, with a soft anchor, a soft
// wall and stiff soil, nearly every spring ends at a limit and the
// iteration gives the phase to the kink path. Each such wall must
// complete and balance: an equilibrium exists, so the phase has a state.
TEST_F(KinkPath, ASoftTextbookWallJustBeyondItsLimitLengthCompletes) {
  struct TWand {
    double Modulus, IFactor, Oppervlak;  // Oppervlak: the anchor's, E A / L = 2.1e7 x it
  };
  const auto zetten = [&](double L, const TWand& w) {
    Zetten({.Lengte = L, .Modulus = w.Modulus, .IFactor = w.IFactor, .AnkerDiepte = 1.52});
    Run.Invoer.Peilen.MaaiveldLinks[1] = 9.15;
    Run.Invoer.Peilen.Grondwaterstand[1][1] = Run.Invoer.Peilen.Grondwaterstand[2][1] = 3.05;
    for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
      Z.LaagDiepte[1][0] = zijde == Zijde::Links ? 9.15 : 0;
      Z.GewichtDroog[1][0] = 16;
      Z.GewichtNat[1][0] = 19.5;
    }
    Verankering.AnkerTypeOppervlak[1] = w.Oppervlak;
  };
  // The least length at which the limit problem is feasible, to a tenth of
  // a millimetre: it does not depend on the stiffnesses.
  const auto haalbaar = [&](double L) {
    zetten(L, {25000, 1, 0.001});
    DoorrekenenFasen(Run);
    return GrensevenwichtHaalbaar(Run.GrensProbleem);
  };
  double kort = 12.9, lang = 13.5;
  ASSERT_FALSE(haalbaar(kort));
  ASSERT_TRUE(haalbaar(lang));
  while (lang - kort > 1e-4) {
    const double L = (kort + lang) / 2;
    (haalbaar(L) ? lang : kort) = L;
  }
  EXPECT_NEAR(lang, 13.226, 0.05);
  for (const TWand& w : {TWand{500000, 0.05, 0.00015}, TWand{1000000, 0.02, 0.00015}, TWand{1000000, 0.05, 0.0015},
                         TWand{200000, 0.02, 0.00005}})
    for (double L : {lang + 0.0015, lang + 0.003, lang + 0.0045, lang + 0.05}) {
      zetten(L, w);
      DoorrekenenFasen(Run);
      const std::string naam = "L " + std::to_string(L) + " k " + std::to_string(w.Modulus) + " I x " +
                               std::to_string(w.IFactor) + " anchor " + std::to_string(w.Oppervlak);
      SCOPED_TRACE(naam);
      ASSERT_TRUE(GrensevenwichtHaalbaar(Run.GrensProbleem));
      ASSERT_TRUE(Run.FaseEinde.Stabiel());
      Evenwicht(naam);
    }
}

// The soft wall on the softer soil (L 8.02, k 50,000, I x 0.05) prints an
// anchor force of 142.99 kN/m, a largest moment of 67.60 kNm/m and -14.74
// mm at the top, where a separate computation of the same wall on the same
// nodes gave 142.85, 67.69 and -14.63. The difference is how the node
// stresses load the beam: that computation took each node's stress over
// its own share of the wall, and the independent beam so loaded gives its
// numbers within a hundredth. Both are the same wall on elements of 6 cm,
// where the soil above the anchor passes from its passive limit to its
// spring: on the same nodes split in four the two loadings agree to 0.05 %
// (142.87 kN/m, 67.64 kNm/m, -14.67 mm), and the program's numbers lie
// within 0.5 % of them, the other loading's within 0.4 %. The program keeps
// the element mean: with it the printed pressures add up to the shear
// forces. (The first element, 4 mm long, moves the top by 0.002 mm.)
TEST_F(KinkPath, TheTopDisplacementIsTheWallsOnItsNodes) {
  const TLeerboekWand w{.Lengte = 8.02, .Modulus = 50000, .IFactor = 0.05, .AnkerDiepte = 2};
  Zetten(w);
  Verankering.AnkerTypeOppervlak[1] = 0.0015;
  DoorrekenenFasen(Run);
  ASSERT_TRUE(Run.FaseEinde.Stabiel());
  const TUitkomst u = Uitkomst();
  const double EI = 2.1e8 * 5.551e-4 * 0.05;
  const auto balk = [&](int delen, TBelasting wet) {
    const TEigenBalk b = EigenBalk(Knoopdiepten(Run, delen), EI, 50000, 31500, 2, 6, wet);
    EXPECT_TRUE(b.Geconvergeerd);
    return b;
  };
  const TEigenBalk aandeel = balk(1, TBelasting::Knoopaandeel);
  EXPECT_NEAR(aandeel.Anker, 142.85, 0.01);
  EXPECT_NEAR(aandeel.Moment, 67.69, 0.01);
  EXPECT_NEAR(aandeel.Kop, -0.01463, 0.01e-3);
  const TEigenBalk fijn = balk(4, TBelasting::Elementgemiddelde), fijnAandeel = balk(4, TBelasting::Knoopaandeel);
  for (const auto& [a, b] : {std::pair{fijn.Anker, fijnAandeel.Anker}, {fijn.Moment, fijnAandeel.Moment}, {fijn.Kop, fijnAandeel.Kop}})
    EXPECT_NEAR(a, b, 5e-4 * std::fabs(b));
  EXPECT_NEAR(fijn.Kop, -0.01467, 0.01e-3);
  for (const auto& [programma, muur] : {std::pair{u.Anker, fijn.Anker}, {u.Moment, fijn.Moment}, {u.Kop, fijn.Kop}})
    EXPECT_NEAR(programma, muur, 5e-3 * std::fabs(muur));
  for (const auto& [ander, muur] : {std::pair{aandeel.Anker, fijn.Anker}, {aandeel.Moment, fijn.Moment}, {aandeel.Kop, fijn.Kop}})
    EXPECT_NEAR(ander, muur, 4e-3 * std::fabs(muur));
  EXPECT_NEAR(u.Kop, -0.01474, 0.005e-3);
}

// The rules of the path on the built-in examples, each changed where the
// rule decides what the phase ends with. The examples write their project
// file into the current folder.
class KinkPathRule : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    GewoneRekeninstellingen(Rekeninvoer);
  }
  ormitra::test::TijdelijkeMap map{"ormitra-knikpad"};
  ormitra::test::WerkmapBlok werkmap{map};
  TRekenrun& Run = MetRapport(*Rekenrun);

  // The input records as the example and Aanpassen left them, computed
  // phase by phase until one stops.
  void Rekenen() {
    opname.meldingen.clear();
    Rekeninvoer.Vullen(InvoerRecords);
    DoorrekenenFasen(Run);
  }
  // The stop the run told the user (empty where none).
  std::string Stop() const { return opname.meldingen.empty() ? std::string() : opname.meldingen.back().tekst; }

  // What a path ended with: its outcome, the node arrays and the pieces of
  // its laws; and the share of the change its end carries by that state's
  // own out-of-balance forces, the start's times what is left (their
  // least-squares factor over the nodes).
  struct TPadEind {
    TKnikpadUitkomst Uitkomst;
    std::vector<double> U, M;
    TGrondStukken Grond;
    std::vector<double> Mu;
    double Gedragen = 0;
  };
  // The path of phase Fase on the laws of the share Aandeel of the normal
  // force, from the state in the node arrays, which it leaves at its end.
  TPadEind Volgen(int Fase, double Aandeel, const TKnikpadOpties& Opties) {
    FaseRekenToestand T{Run};
    T.FaseNr = Fase;
    T.Instellingen = FaseInstellingen(Run);
    T.NormaalkrachtAandeel = Aandeel;
    T.Raaklijn = KnikpadBeleid();
    int normaalKnoop = 0;
    const int n = FaseBegin(T, normaalKnoop);
    TKnikpad pad(T, n, normaalKnoop, Opties);
    // The out-of-balance forces of a state, each spring on its law there
    // (the pass the path takes its laws from).
    const auto onbalans = [&] {
      MOOT g{};
      T.IteratieNummer = std::max(T.IteratieNummer, 1);
      KrachtenPerIteratie(T, true);
      TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop, &g);
      return std::vector<double>(&g[0], &g[0] + n + 1);
    };
    const std::vector<double> begin = onbalans();
    TPadEind e{pad.Volgen(), {}, {}, {}, {}};
    const std::vector<double> eind = onbalans();
    double bb = 0, be = 0;
    for (std::size_t i = 0; i < begin.size(); ++i) {
      bb += begin[i] * begin[i];
      be += begin[i] * eind[i];
    }
    e.Gedragen = 1 - be / bb;
    const TKnoopstaat& K = Run.Knoop;
    e.U.assign(&K.Knopen.VerplaatsingMoot[0], &K.Knopen.VerplaatsingMoot[0] + n + 1);
    e.M.assign(&K.MomentMoot[0], &K.MomentMoot[0] + n + 1);
    e.Grond = pad.Grond();
    for (const TBuigwet& w : pad.Buiging().Knoop) e.Mu.insert(e.Mu.end(), {w.MuMin, w.MuMax});
    return e;
  }
  void DiepwandBijGrens(const std::function<void()>& Pad);
};

// The diaphragm-wall example with classic coefficients at 14.40 m up to
// phase 5 (dug to 9 m, struts at 0.5 and 7.5 m), and a phase 6 that only
// adds a horizontal force of P kN/m at 4 m, between the struts, that pushes
// the wall back into the retained soil. Phase 5's state balances phase 6's
// soil, so phase 6's change is that force alone, and the state at a share
// c of it is the state under c P. The wall carries no normal force in its
// stiffness: the wall friction would move it, and each section's capacity
// with it, from the start's as the force is carried.
void DiepwandMetKracht(double P) {
  VoorbeeldDiepwand();
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 14.40;
  Wand.NormaalkrachtInStijfheid = Wand.EigenGewichtDiepwand = Wand.ExcentriteitSchuifkrachtenGrond = false;
  AantalBouwfasen = 6;
  KopierenBouwfase(5, 6, true, true, true, true, true, true);
  HorizontaleKrachten.Aantal[6] = 1;
  HorizontaleKrachten.Plaats[6][1] = 4;
  HorizontaleKrachten.Grootte[6][1] = -P;
}

// Under 3,000 kN/m the moment at 4 m reaches the section's ultimate moment
// of 1,721.8 kNm/m on the way, at 58.15 % of the force: the phase stops
// there, printing that share. The same phase under that share of the force
// is the state the path stopped at: its moment at the node named is the
// capacity named, to a thousandth. (The share the path had before its last
// partial step to the capacity, 58.07 %, gives a state 0.15 % short of it.)
TEST_F(KinkPathRule, TheShareACapacityStopPrintsCarriesTheWallToThatCapacity) {
  const double P = 3000;
  DiepwandMetKracht(P);
  Rekenen();
  ASSERT_EQ(Run.FaseEinde.Reden, TFaseReden::DoorsnedeNaLus);
  const TRuntoestand::TCapaciteitBereikt c = Run.Toestand.Capaciteit;
  ASSERT_GT(c.Aandeel, 0.4);
  ASSERT_LT(c.Aandeel, 0.8);
  EXPECT_FALSE(c.NaVouw);
  EXPECT_NEAR(Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][c.Knoop], 4, 1e-9);
  const std::string stop = Stop();
  EXPECT_NE(stop.find("construction phase 6"), std::string::npos) << stop;
  EXPECT_NE(stop.find("carries " + FormatFloat("0.0", 100 * c.Aandeel) + " % of the phase's change"), std::string::npos) << stop;

  DiepwandMetKracht(c.Aandeel * P);
  Rekenen();
  // Under its share the phase ends at its state, or at the capacity again
  // having carried (nearly) the whole of it.
  ASSERT_TRUE(Run.FaseEinde.Stabiel());
  if (Run.Toestand.Capaciteit.Aandeel >= 0) {
    EXPECT_GT(Run.Toestand.Capaciteit.Aandeel, 0.999);
  }
  EXPECT_NEAR(std::fabs(Run.Knoop.MomentMoot[c.Knoop]), std::fabs(c.Mu), 1e-3 * std::fabs(c.Mu));
}

// The tri-linear example with its soil's friction angles and cohesion times
// 0.443, every spring times 40.4 and the bending stiffness times 0.0083: the
// loading of phase 2 takes the soft wall further than its own 22 m. The
// stop names where the path first went beyond that length, each step
// judged on its own: 22.26 m, within a step of it. Judged only where the
// path ended, it named the 94.96 m the phase's whole change took it to.
TEST_F(KinkPathRule, TheDisplacementNamedBeyondTheLengthIsWhereThePathFirstWentBeyondIt) {
  VoorbeeldEenvoudigTriLineair();
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  auto& g = Grondlagen;
  for (int p = 1; p <= AantalBouwfasen; ++p)
    for (const bool links : {false, true}) {
      for (int L = 0; L <= std::min((links ? g.AantalLagenLinks : g.AantalLagenRechts)[p] + 1, MaxLaagRij); ++L) {
        const std::array<LAAG*, 3> hoeken = links ? std::array<LAAG*, 3>{&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks}
                                                  : std::array<LAAG*, 3>{&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts};
        for (LAAG* t : hoeken) (*t)[p][L] *= 0.443;
        (links ? g.CohesieLinks : g.CohesieRechts)[p][L] *= 0.443;
      }
    }
  for (LAAG* k : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks,
                  &g.K1BovenRechts, &g.K1OnderRechts, &g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenRechts, &g.K2OnderRechts,
                  &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenRechts, &g.K3OnderRechts, &g.K3BovenLinks, &g.K3OnderLinks})
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) (*k)[p][r] *= 40.4;
  Wand.DamwandEig.Traagheidsmoment[1] *= 0.0083;
  Rekenen();
  EXPECT_EQ(Run.FaseEinde.Reden, TFaseReden::VoorbijLengte);
  const std::string stop = Stop();
  EXPECT_NE(stop.find("construction phase 2"), std::string::npos) << stop;
  EXPECT_NE(stop.find("further than its own length of 22.00 m"), std::string::npos) << stop;
  const std::string beweegt = "the wall moves ";
  const std::size_t w = stop.find(beweegt);
  ASSERT_NE(w, std::string::npos) << stop;
  const double genoemd = std::stod(stop.substr(w + beweegt.size()));
  EXPECT_GT(genoemd, 22.0) << stop;
  EXPECT_LT(genoemd, 1.1 * 22.0) << stop;
}

// The diaphragm-wall example with classic coefficients at 14.17 m, its
// springs a twentieth as stiff: phase 5 (dug from 3 to 9 m) barely has an
// equilibrium within the soil's limits. Without the moment of its normal
// force on its displaced axis the path from phase 4's state reaches the
// phase's state. Carried on from there under the whole of that moment (as
// the phase's driver carries a state found under a smaller share of the
// force on to a larger one), the path turns back at 99.05 % of its change
// where a soil spring leaves its passive pressure. That turn is the spring
// routine's own (it loads each element with the mean of its two nodes'
// springs), not the wall turning over: the path ends there as one no wall
// follows (Verstijving) and is taken again from its start with that change
// of piece held until the whole change is carried. Here every such path
// turns again where another spring leaves its passive pressure, until
// eight changes are held; none reached a state, so the path ends where it
// first turned, that end put back whole: the outcome, the node arrays and
// the pieces of its laws are those of the same path not taken again
// (MaxGehouden 0), to the bit. Taken for the wall turning over, the spring
// leaving its passive pressure ended the path as a fold, never held.
// The diaphragm-wall example with classic coefficients at 14.17 m, its
// springs a twentieth as stiff, up to phase 5; Pad is given phase 4's
// state and phase 5's start, which the phase itself then does not take.
void KinkPathRule::DiepwandBijGrens(const std::function<void()>& Pad) {
  VoorbeeldDiepwand();
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 14.17;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  auto& g = Grondlagen;
  for (LAAG* k : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks})
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) (*k)[p][r] *= 0.05;
  AantalBouwfasen = 5;
  Rekeninvoer.Vullen(InvoerRecords);
  bool gedaan = false;
  DoorrekenenFasen(Run, [&](int p) {
    if (p != 4) return;
    StartenFase(Run, 5);
    Pad();
    gedaan = true;
    Run.Invoer.AantalBouwfasen = 4;
  });
  ASSERT_TRUE(gedaan);
}

TEST_F(KinkPathRule, AFailedHoldOfASpringLeavingItsPassivePressurePutsThePathsEndBackWhole) {
  std::vector<TPadEind> paden;
  DiepwandBijGrens([&] {
    // Without the moment of its normal force the phase has its state; the
    // whole force is carried on from there.
    ASSERT_EQ(Volgen(5, 0, {.Buiging = true}).Uitkomst.Einde, TKnikpadEinde::Staat);
    const auto start = std::make_unique<TKnoopstaat>(Run.Knoop);
    for (const int gehouden : {0, TKnikpadOpties{}.MaxGehouden}) {
      Run.Knoop = *start;
      paden.push_back(Volgen(5, 1, {.Buiging = true, .MaxGehouden = gehouden}));
    }
  });
  ASSERT_EQ(paden.size(), 2u);
  const TPadEind &eens = paden[0], &gehouden = paden[1];
  for (const TPadEind* e : {&eens, &gehouden}) {
    EXPECT_EQ(e->Uitkomst.Einde, TKnikpadEinde::Verstijving);
    EXPECT_EQ(WisselAard(e->Uitkomst.Omslag), TWisselAard::VerlaatPassief);
    EXPECT_GT(e->Uitkomst.Aandeel, 0.99);
  }
  // The path was taken again: it made more steps.
  EXPECT_GT(gehouden.Uitkomst.Stappen, 2 * eens.Uitkomst.Stappen);
  EXPECT_EQ(gehouden.Uitkomst.Aandeel, eens.Uitkomst.Aandeel);
  EXPECT_EQ(gehouden.Uitkomst.Omslag.Soort, eens.Uitkomst.Omslag.Soort);
  EXPECT_EQ(gehouden.Uitkomst.Omslag.Index, eens.Uitkomst.Omslag.Index);
  EXPECT_EQ(gehouden.Uitkomst.Omslag.Links, eens.Uitkomst.Omslag.Links);
  EXPECT_EQ(gehouden.Uitkomst.OmslagKnoop, eens.Uitkomst.OmslagKnoop);
  EXPECT_EQ(gehouden.U, eens.U);
  EXPECT_EQ(gehouden.M, eens.M);
  EXPECT_EQ(gehouden.Mu, eens.Mu);
  EXPECT_EQ(gehouden.Grond.GrensRechts, eens.Grond.GrensRechts);
  EXPECT_EQ(gehouden.Grond.GrensLinks, eens.Grond.GrensLinks);
  EXPECT_EQ(gehouden.Grond.LijnRechts, eens.Grond.LijnRechts);
  EXPECT_EQ(gehouden.Grond.LijnLinks, eens.Grond.LijnLinks);
}

// The same wall. From phase 4's state under the whole of its normal force
// the path of phase 5 turns back at 99.93 % of its change where a soil
// spring reaches its passive pressure: a law that softens, the wall turning
// over, and the path ends in a fold. Carried on from the state without that
// moment it turns back at 99.05 % where one leaves that pressure, the
// method's own turn. Beyond either turn the path goes no further back than
// a hundredth of the change, a snap's most: the state it ends at carries,
// by its own out-of-balance forces (the start's times what is left of the
// change), its largest share less at most that hundredth; some 1.0 % each.
// Let go back up to a tenth (TerugMarge 0.1), the same paths give back
// nearly that tenth before they end.
TEST_F(KinkPathRule, APathThatTurnsBackEndsOnceItGivesBackMoreThanASnap) {
  DiepwandBijGrens([&] {
    const auto start = std::make_unique<TKnoopstaat>(Run.Knoop);
    // How far back beyond its turn each path went before it ended, with
    // TerugMarge as given: the one turned by the spring reaching its
    // passive pressure, and the one turned by a spring leaving it.
    const auto terug = [&](const TKnikpadOpties& Opties) {
      Run.Knoop = *start;
      const TPadEind omslag = Volgen(5, 1, Opties);
      EXPECT_EQ(omslag.Uitkomst.Einde, TKnikpadEinde::Vouw);
      EXPECT_EQ(WisselAard(omslag.Uitkomst.Omslag), TWisselAard::BereiktPassief);
      EXPECT_NEAR(omslag.Uitkomst.Aandeel, 0.9993, 1e-4);
      Run.Knoop = *start;
      EXPECT_EQ(Volgen(5, 0, {.Buiging = true}).Uitkomst.Einde, TKnikpadEinde::Staat);
      TKnikpadOpties eenmaal = Opties;
      eenmaal.MaxGehouden = 0;
      const TPadEind methode = Volgen(5, 1, eenmaal);
      EXPECT_EQ(methode.Uitkomst.Einde, TKnikpadEinde::Verstijving);
      EXPECT_NEAR(methode.Uitkomst.Aandeel, 0.9905, 1e-4);
      return std::pair{omslag.Uitkomst.Aandeel - omslag.Gedragen, methode.Uitkomst.Aandeel - methode.Gedragen};
    };
    const auto [omslag, methode] = terug({.Buiging = true});
    EXPECT_GT(omslag, 0.005);
    EXPECT_LT(omslag, 0.012);
    EXPECT_GT(methode, 0.005);
    EXPECT_LT(methode, 0.012);
    const auto [omslagVerder, methodeVerder] = terug({.Buiging = true, .TerugMarge = 0.1});
    EXPECT_GT(omslagVerder, 0.08);
    EXPECT_GT(methodeVerder, 0.08);
  });
}

// The diaphragm-wall example with classic coefficients at 17.5 m, twice
// its surcharge and 0.86 times its reinforcement: phase 10 raises the
// surcharge from 30 to 50 kPa. Along its path sections crack at nearly
// constant moment, and the path snaps through each, giving back at most
// some 0.02 % of the change before it goes on. A snap gives back less than
// the margin: the path goes through and reaches the phase's state. Let go
// back no more than 1e-7 of the change, the same path ends in a fold at the
// first crack, at 62.6 % of the change.
TEST_F(KinkPathRule, APathSnapsThroughASectionThatCracksAndReachesItsState) {
  VoorbeeldDiepwand();
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 17.5;
  Wand.DiepwandEig.AsWapLinks[1] *= 0.86;
  Wand.DiepwandEig.AsWapRechts[1] *= 0.86;
  for (int p = 1; p <= AantalBouwfasen; ++p) VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] *= 2;
  Rekeninvoer.Vullen(InvoerRecords);
  bool gedaan = false;
  DoorrekenenFasen(Run, [&](int p) {
    if (p != 9) return;
    StartenFase(Run, 10);
    const auto start = std::make_unique<TKnoopstaat>(Run.Knoop);
    const TPadEind snap = Volgen(10, 1, {.Buiging = true});
    EXPECT_EQ(snap.Uitkomst.Einde, TKnikpadEinde::Staat);
    Run.Knoop = *start;
    const TPadEind krap = Volgen(10, 1, {.Buiging = true, .TerugMarge = 1e-7});
    EXPECT_EQ(krap.Uitkomst.Einde, TKnikpadEinde::Vouw);
    EXPECT_EQ(WisselAard(krap.Uitkomst.Omslag), TWisselAard::Buiging);
    gedaan = true;
    Run.Invoer.AantalBouwfasen = 9;
  });
  EXPECT_TRUE(gedaan);
}

}  // namespace
}  // namespace ormitra::proef
