// The limit problem of a phase on small walls whose limit is known in closed
// form, built directly: a rigid wall of length L on N equal elements.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra {
namespace {

// Nodes 0..N over length L, with the weights the system gives a node's
// stress.
TGrensProbleem Wand(double L, int N) {
  TGrensProbleem P;
  P.FaseNr = 1;
  P.Verzameld = true;
  P.Knopen.resize(N + 1);
  const double h = L / N;
  for (int i = 0; i <= N; ++i) {
    P.Knopen[i].Diepte = i * h;
    P.Knopen[i].Lengte = i > 0 ? h : 0;
  }
  GrensGewichtenZetten(P);
  return P;
}

TEST(LimitProblem, APileInUniformResistanceHoldsATopLoadUpToTheClosedForm) {
  // A free rigid pile with the same ultimate pressure p on both sides from
  // the top down, a load H at the top. It rotates about the depth x where
  // the pressure changes side: force H = p x - p (L - x), moment about the
  // top p x^2 / 2 = p (L^2 - x^2) / 2, so x = L / sqrt 2 and
  // H_max = p L (sqrt 2 - 1): with p = 50, L = 10 it is 207.1 kN. The
  // least share of the resistance a balance needs is H / H_max.
  const double p = 50, L = 10, Hmax = p * L * (std::sqrt(2.0) - 1);
  for (double H : {0.5 * Hmax, 0.98 * Hmax, 1.02 * Hmax, 1.5 * Hmax}) {
    SCOPED_TRACE(H);
    TGrensProbleem P = Wand(L, 400);
    for (std::size_t i = 1; i < P.Knopen.size(); ++i) {
      TGrensKnoop& k = P.Knopen[i];
      k.GrondRechts = k.GrondLinks = true;
      k.PassiefRechts = k.PassiefLinks = p;
    }
    P.Knopen[0].Last = H;
    const TGrensUitkomst U = GrensevenwichtOplossen(P);
    EXPECT_EQ(U.Haalbaar, H <= Hmax);
    EXPECT_EQ(GrensevenwichtHaalbaar(P), H <= Hmax);
    if (U.Haalbaar) continue;
    EXPECT_NEAR(U.Benutting, H / Hmax, 0.005);
    // The load pushes the pile to the left: the left soil gives way from
    // the top to x, the right one from x to the toe.
    ASSERT_EQ(U.PassiefOp.size(), 2u);
    for (const auto& b : U.PassiefOp) {
      if (b.Links) {
        EXPECT_NEAR(b.Van, 0.025, 0.03);
        EXPECT_NEAR(b.Tot, L / std::sqrt(2.0), 0.05);
      } else {
        EXPECT_NEAR(b.Van, L / std::sqrt(2.0), 0.05);
        EXPECT_NEAR(b.Tot, L, 1e-9);
      }
    }
    EXPECT_TRUE(U.TeKort);
    EXPECT_TRUE(U.AnkersInVloei.empty());
  }
}

TEST(LimitProblem, AStrutPushingTheWallIntoTheRetainedSoilUsesUpThatSidesPassiveRange) {
  // A 10 m wall, soil of weight 18 on the right over its length and on the
  // left below the 4 m excavation (Ka 1/3, Kp 3), and a strut at the top
  // whose given force pushes the wall into the retained soil on the right.
  // The soil's least push, its active pressure, is no reserve that can be
  // used up: what gives way is the right side's passive range from the top
  // down and, below the point the wall turns about, the left side's down
  // to the toe. The active ranges the wall moves away from are never named.
  for (double F : {0.0, 2000.0, 5000.0}) {
    SCOPED_TRACE(F);
    TGrensProbleem P = Wand(10, 40);
    for (std::size_t i = 1; i < P.Knopen.size(); ++i) {
      TGrensKnoop& k = P.Knopen[i];
      const double z = k.Diepte, zl = std::max(0.0, z - 4);
      k.GrondRechts = true;
      k.ActiefRechts = 18 * z / 3;
      k.PassiefRechts = 18 * z * 3;
      k.GrondLinks = z > 4;
      k.ActiefLinks = 18 * zl / 3;
      k.PassiefLinks = 18 * zl * 3;
    }
    TGrensKracht stempel;
    stempel.Knoop = 0;
    stempel.Onder = stempel.Boven = -F;
    P.Krachten = {stempel};
    const TGrensUitkomst U = GrensevenwichtOplossen(P);
    EXPECT_EQ(U.Haalbaar, F == 0);
    EXPECT_EQ(GrensevenwichtHaalbaar(P), F == 0);
    if (U.Haalbaar) continue;
    EXPECT_GT(U.Benutting, 1);
    ASSERT_EQ(U.PassiefOp.size(), 2u);
    for (const auto& b : U.PassiefOp) {
      if (b.Links) {
        EXPECT_NEAR(b.Tot, 10, 1e-9);
      } else {
        EXPECT_LE(b.Van, 0.25 + 1e-9);
        EXPECT_LT(b.Tot, 10);
      }
    }
    EXPECT_TRUE(U.AnkersInVloei.empty());
  }
}

TEST(LimitProblem, AnAnchorAndAToeSupportShareAUniformPressureHalfAndHalf) {
  // A uniform fixed pressure a over L (active = passive on the right), an
  // anchor at the top pulling to the right up to its yield force F, a
  // fixed support at the toe. Moments about the top: the support takes
  // a L / 2, the anchor the other a L / 2 = 100 kN with a = 20, L = 10. The
  // weights of the uniform pressure are exact, so the limit is sharp.
  const double a = 20, L = 10;
  for (double F : {150.0, 100.5, 99.5, 50.0}) {
    SCOPED_TRACE(F);
    TGrensProbleem P = Wand(L, 50);
    for (std::size_t i = 1; i < P.Knopen.size(); ++i) {
      TGrensKnoop& k = P.Knopen[i];
      k.GrondRechts = true;
      k.ActiefRechts = k.PassiefRechts = a;
    }
    TGrensKracht anker;
    anker.Nummer = 1;
    anker.Knoop = 0;
    anker.Onder = -F;
    anker.Boven = 0;
    anker.Vloeibereik = true;
    TGrensKracht steun;
    steun.Soort = TGrensKracht::TSoort::VastSteunpunt;
    steun.Knoop = 50;
    P.Krachten = {anker, steun};
    const TGrensUitkomst U = GrensevenwichtOplossen(P);
    EXPECT_EQ(U.Haalbaar, F >= a * L / 2);
    if (U.Haalbaar) continue;
    EXPECT_NEAR(U.Benutting, a * L / 2 / F, 1e-6);
    ASSERT_EQ(U.AnkersInVloei.size(), 1u);
    EXPECT_EQ(U.AnkersInVloei[0].Nummer, 1);
    EXPECT_TRUE(U.PassiefOp.empty());
    EXPECT_FALSE(U.TeKort);
  }
}

TEST(LimitProblem, TheCauseNamesOnlyAnchorsThatHoldTheBalanceBack) {
  // A 10 m wall in dry sand (gamma 18, Ka 1/3, Kp 3) retained on the right
  // and dug to 6 m on the left: without support it cannot stand (moments
  // about the toe: active 6 x 10^3 / 6 = 1000 kNm against a passive
  // 54 x 4^3 / 6 = 576 kNm at most). Anchored at 1 m by a support it can
  // (free earth: active 243 kN at 5 m below the anchor against a passive
  // reserve of 432 kN at 6.33 m below it). One anchor at 1 m per case:
  //  - on the left, yield force 500: it pulls the way the soil pushes, so
  //    it stays slack; the wall needs what it needs without it;
  //  - on the right, yield force 20: at its yield force;
  //  - on the right, prestressed to 20 in its installation phase, yield
  //    force 1000: the fixed force decides, as the support holds the wall;
  //  - the same with a yield force of 30: as a support it holds no better.
  const auto wand = [] {
    TGrensProbleem P = Wand(10, 40);
    for (std::size_t i = 1; i < P.Knopen.size(); ++i) {
      TGrensKnoop& k = P.Knopen[i];
      const double z = k.Diepte, zl = std::max(0.0, z - 6);
      k.GrondRechts = true;
      k.ActiefRechts = 6 * z;
      k.PassiefRechts = 54 * z;
      k.GrondLinks = z > 6;
      k.ActiefLinks = 6 * zl;
      k.PassiefLinks = 54 * zl;
    }
    return P;
  };
  const TGrensUitkomst zonder = GrensevenwichtOplossen(wand());
  ASSERT_FALSE(zonder.Haalbaar);
  EXPECT_TRUE(zonder.TeKort);
  struct Geval {
    const char* naam;
    bool links;
    double onder, boven;
    bool voorspanning;
    double vrijOnder;
    bool inVloei, voorspanningBepalend, teKort;
  } gevallen[] = {
      {"slack left anchor", true, 0, 500, false, 0, false, false, true},
      {"yielded right anchor", false, -20, 0, false, 0, true, false, false},
      {"prestressed right anchor that decides", false, -20, -20, true, -1000, false, true, false},
      {"prestressed right anchor that does not", false, -20, -20, true, -30, false, false, true},
  };
  TaalNummer = 2;
  TaalKeuze();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TGrensProbleem P = wand();
    TGrensKracht a;
    a.Nummer = 1;
    a.Links = g.links;
    a.Knoop = 4;
    a.Onder = g.onder;
    a.Boven = g.boven;
    a.Vloeibereik = !g.voorspanning;
    a.Voorspanning = g.voorspanning;
    a.VrijOnder = g.vrijOnder;
    P.Krachten = {a};
    const TGrensUitkomst U = GrensevenwichtOplossen(P);
    ASSERT_FALSE(U.Haalbaar);
    EXPECT_EQ(U.AnkersInVloei.size(), g.inVloei ? 1u : 0u);
    EXPECT_EQ(U.VoorspanningBepalend.size(), g.voorspanningBepalend ? 1u : 0u);
    EXPECT_EQ(U.TeKort, g.teKort);
    const std::string oorzaak = OorzaakGrensevenwicht(U);
    const std::string vloei = TekstMet(7793, {"1", ZijdeNaam(g.links), "20.0"});
    EXPECT_EQ(oorzaak.find(vloei) != std::string::npos, g.inVloei) << oorzaak;
    EXPECT_EQ(oorzaak.find(TekstMet(7890, {"1", ZijdeNaam(g.links), "20.0"})) != std::string::npos, g.voorspanningBepalend) << oorzaak;
    EXPECT_EQ(oorzaak.find(ResourceLocalizer::GetString(7796)) != std::string::npos, g.teKort) << oorzaak;
    if (g.links) {
      // The slack anchor changes nothing of what the wall needs.
      EXPECT_NEAR(U.Benutting, zonder.Benutting, 1e-9 * zonder.Benutting);
    }
    if (g.voorspanning) {
      // The share is that of the same force given as a load at the node.
      TGrensProbleem last = wand();
      last.Knopen[4].Last = g.onder;
      EXPECT_NEAR(U.Benutting, GrensevenwichtOplossen(last).Benutting, 1e-9 * U.Benutting);
    }
  }
}

TEST(LimitProblem, LoadsNoResistanceCanBalanceAreBeyondEveryFactor) {
  // Water on the right alone, no soil, nothing to hold it.
  TGrensProbleem P = Wand(5, 10);
  for (std::size_t i = 1; i < P.Knopen.size(); ++i) P.Knopen[i].WaterRechts = 10 * P.Knopen[i].Diepte;
  const TGrensUitkomst U = GrensevenwichtOplossen(P);
  EXPECT_FALSE(U.Haalbaar);
  EXPECT_TRUE(std::isinf(U.Benutting));
  // A clamp at the toe holds any load: force and moment free.
  TGrensKracht klem;
  klem.Soort = TGrensKracht::TSoort::Inklemming;
  klem.Knoop = 9;
  TGrensKracht klem2 = klem;
  klem2.Knoop = 10;
  P.Krachten = {klem, klem2};
  EXPECT_TRUE(GrensevenwichtHaalbaar(P));
}

TEST(LimitProblem, AShareAboveOneNeverReadsAsOne) {
  // The share a balance would need is printed with three decimals, and with
  // as many more as it takes for a share above 1 not to read 1.000.
  struct Geval {
    double deel;
    const char* tekst;
  } gevallen[] = {{1.000042, "would need 1.00004 times"}, {1.0004, "would need 1.0004 times"}, {1.0000000004, "would need 1.000000001 times"}, {1.25, "would need 1.250 times"}, {3, "would need 3.000 times"}};
  TaalNummer = 2;
  TaalKeuze();
  for (const Geval& g : gevallen) {
    TGrensUitkomst U;
    U.Haalbaar = false;
    U.Benutting = g.deel;
    const std::string oorzaak = OorzaakGrensevenwicht(U);
    EXPECT_NE(oorzaak.find(g.tekst), std::string::npos) << g.deel << ": " << oorzaak;
  }
}

TEST(LimitProblem, TheExactTestAgreesWithTheSolverOnRandomWalls) {
  // Walls of random soil ranges on both sides, water, an anchor, a floor
  // end that only pushes and now and then a free support: the exact test
  // of the two balances and the LP solver give the same verdict wherever
  // the phase is not within a millionth of its limit.
  std::mt19937 gen(20261214);
  std::uniform_real_distribution<double> u(0, 1);
  int haalbaar = 0, niet = 0;
  for (int geval = 0; geval < 400; ++geval) {
    TGrensProbleem P = Wand(4 + 8 * u(gen), 8 + static_cast<int>(30 * u(gen)));
    const int n = static_cast<int>(P.Knopen.size()) - 1;
    const int dig = static_cast<int>(n * (0.2 + 0.6 * u(gen)));
    for (int i = 1; i <= n; ++i) {
      TGrensKnoop& k = P.Knopen[i];
      const double z = k.Diepte, zl = z - P.Knopen[dig].Diepte;
      k.GrondRechts = true;
      k.ActiefRechts = 6 * z * (0.5 + u(gen));
      k.PassiefRechts = k.ActiefRechts * (1 + 5 * u(gen));
      k.GrondLinks = i > dig;
      if (k.GrondLinks) {
        k.ActiefLinks = 6 * zl * (0.5 + u(gen));
        k.PassiefLinks = k.ActiefLinks * (1 + 8 * u(gen));
      }
      k.WaterRechts = u(gen) < 0.5 ? 10 * z : 0;
    }
    P.Knopen[0].Last = 200 * (u(gen) - 0.5);
    if (u(gen) < 0.5) {
      TGrensKracht a;
      a.Knoop = static_cast<int>(n * 0.3 * u(gen));
      a.Onder = -400 * u(gen);
      a.Boven = 0;
      P.Krachten.push_back(a);
    }
    if (u(gen) < 0.2) {
      TGrensKracht v;
      v.Soort = TGrensKracht::TSoort::Vloer;
      v.Knoop = dig;
      v.Onder = 0;
      P.Krachten.push_back(v);
    }
    if (u(gen) < 0.1) {
      TGrensKracht s;
      s.Soort = TGrensKracht::TSoort::VastSteunpunt;
      s.Knoop = static_cast<int>(n * u(gen));
      P.Krachten.push_back(s);
    }
    const bool lp = GrensevenwichtHaalbaarLP(P);
    if (!lp) {
      const double mu = GrensevenwichtOplossen(P).Benutting;
      if (std::fabs(mu - 1) < 1e-6) continue;
    }
    EXPECT_EQ(GrensevenwichtHaalbaar(P), lp) << "case " << geval;
    (lp ? haalbaar : niet) += 1;
  }
  // Both verdicts are well represented.
  EXPECT_GT(haalbaar, 40);
  EXPECT_GT(niet, 40);
}

}  // namespace
}  // namespace ormitra
