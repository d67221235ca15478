// The coefficients and spring characteristic the soil layer window shows,
// and the points of the water-level distribution plots, against closed
// forms worked by hand (Coulomb's horizontal coefficients, the curved
// passive plane, Jaky with over-consolidation, the normal density) and
// against the calculation's own tri-linear spring law.
//
// Reference values (python, math module):
//   Ka = cos^2(phi) / (1 + sqrt(sin(phi+d) sin(phi) / cos d))^2
//   Kp = cos^2(phi) / (1 - sqrt(sin(phi+d) sin(phi) / cos d))^2
//   curved: s = sin d / sin phi, h = acos s - d + phi,
//           Kp = (1 + sin phi sin(h - phi)) / (1 - sin phi) exp((phi + pi/2 - h) tan phi)
//   (30, 0): 1/3, 3, 3;  (30, 20): 0.279384, 5.737160, 4.632715;
//   (20, 10): 0.439956, 2.595400, 2.477042

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>

#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensterkern/Grondconstanten.h"
#include "ormitra/vensterkern/Kansfuncties.h"
#include "tests/ormitra/vensterkern/GrondOpties.h"

namespace ormitra::plots {
namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }

class SoilConstants : public ::testing::Test {
 protected:
  void SetUp() override {
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    test::ZettenEenvoudigeGrondOpties();
  }
  void TearDown() override { InitialiserenInvoer(); }

  // The layer's row as the soil table would hold it: columns 5..10.
  static TVeerVraag Vraag(std::map<int, double> kolommen, bool links = true) {
    TVeerVraag v;
    v.Links = links;
    v.Kolom = [kolommen](int c) {
      auto it = kolommen.find(c);
      return it == kolommen.end() ? 0.0 : it->second;
    };
    return v;
  }
};

TEST_F(SoilConstants, CoefficientsMatchTheClosedFormsAndLeaveTheProjectAlone) {
  const struct {
    double phi, delta;
    bool gekromd;
    double Ka, K0, Kp;
  } gevallen[] = {
      {30, 0, false, 1.0 / 3, 0.5, 3},
      {30, 0, true, 1.0 / 3, 0.5, 3},
      {30, 20, false, 0.279384, 0.5, 5.737160},
      {30, 20, true, 0.279384, 0.5, 4.632715},
      {20, 10, false, 0.439956, 0.657980, 2.595400},
      {20, 10, true, 0.439956, 0.657980, 2.477042},
  };
  for (const auto& g : gevallen) {
    Grondinvoer.GekromdePassieveGlijvlakken = g.gekromd;
    const std::string voor = ProjectbestandTekst();
    for (bool links : {true, false}) {
      TLaagConstanten c;
      std::string m;
      ASSERT_TRUE(BerekenenConstanten(links, 1, 1, {g.phi, g.delta, g.delta, 0}, false, c, m)) << m;
      EXPECT_NEAR(c.Ka, g.Ka, 1e-6) << g.phi << "/" << g.delta;
      EXPECT_NEAR(c.K0, g.K0, 1e-6);  // 1 - sin(phi)
      EXPECT_NEAR(c.Kp, g.Kp, 1e-6) << g.phi << "/" << g.delta << (g.gekromd ? " curved" : " straight");
      EXPECT_EQ(c.CohesieActief, 0);
      EXPECT_EQ(c.CohesiePassief, 0);
    }
    EXPECT_TRUE(ProjectbestandTekst() == voor);
  }
}

TEST_F(SoilConstants, AQuestionLeavesTheRunsRecordAsTheRunHasIt) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  // A run going, or the windows that show what the last run computed, keep
  // the run's wall, options, phase count, plane choice and earthquake
  // loading; the window computes with the input's (straight planes here:
  // (30, 20) gives 5.737160, the curved plane 4.632715).
  Grondinvoer.GekromdePassieveGlijvlakken = false;
  Rekeninvoer.Wand.LengteWand = 17.5;
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = !Rekenopties.HellendeWandMaaiveld;
  Rekeninvoer.AantalBouwfasen = AantalBouwfasen + 3;
  Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = true;
  Rekeninvoer.AardbevingsBelasting.Aanwezig = !AardbevingsBelasting.Aanwezig;
  const auto rekenopties = Rekeninvoer.Rekenopties;
  const int fasen = Rekeninvoer.AantalBouwfasen;
  const bool aardbeving = Rekeninvoer.AardbevingsBelasting.Aanwezig;
  TLaagConstanten c;
  std::string m;
  ASSERT_TRUE(BerekenenConstanten(true, 1, 1, {30, 20, 20, 0}, false, c, m)) << m;
  EXPECT_NEAR(c.Kp, 5.737160, 1e-6);
  OCRFactor(false, 1, 1);
  OCRWaarde(true, 1, 1);
  EXPECT_EQ(Rekeninvoer.Wand.LengteWand, 17.5);
  EXPECT_EQ(Rekeninvoer.Rekenopties.HellendeWandMaaiveld, rekenopties.HellendeWandMaaiveld);
  EXPECT_EQ(Rekeninvoer.AantalBouwfasen, fasen);
  EXPECT_TRUE(Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken);
  EXPECT_EQ(Rekeninvoer.AardbevingsBelasting.Aanwezig, aardbeving);
}

TEST_F(SoilConstants, CohesionLowersTheNeutralCoefficientAndGivesItsConstants) {
  TLaagConstanten c;
  std::string m;
  ASSERT_TRUE(BerekenenConstanten(true, 1, 2, {30, 0, 0, 10}, false, c, m));
  EXPECT_NEAR(c.K0, 0.475, 1e-9);                  // 0.95 (1 - sin 30)
  EXPECT_NEAR(c.CohesieActief, 11.547005, 1e-5);   // 2 * 10 * sqrt(1/3)
  EXPECT_NEAR(c.CohesiePassief, 34.641016, 1e-5);  // 2 * 10 * sqrt(3)
}

TEST_F(SoilConstants, TheCalculationsPassiveCapAppliesToWhatIsShown) {
  Rekenopties.PassieveLabdasBeperken = true;
  Rekenopties.GrensPassieveLabdas = 4;
  TLaagConstanten c;
  std::string m;
  ASSERT_TRUE(BerekenenConstanten(true, 1, 1, {30, 20, 20, 0}, false, c, m));
  EXPECT_EQ(c.Kp, 4);
}

TEST_F(SoilConstants, AngleChecksNameTheLayerAndSide) {
  const struct {
    TLaagHoeken h;
    bool gekromd;
    int tekst;  // 0: passes
  } gevallen[] = {
      {{0, 0, 0, 0}, false, 1701},
      {{30, 31, 0, 0}, false, 1513},
      {{30, -31, 0, 0}, false, 1513},
      {{30, 0, 31, 0}, false, 1515},
      {{30, 30, 30, 0}, false, 0},
      // The straight passive plane has no value at 45/45 and the wrong
      // branch beyond; the curved plane has a value there.
      {{45, 0, 45, 0}, false, 5920},
      {{50, 0, 50, 0}, false, 5920},
      {{45, 0, 45, 0}, true, 0},
  };
  for (const auto& g : gevallen) {
    Grondinvoer.GekromdePassieveGlijvlakken = g.gekromd;
    const std::string m = ControlerenHoeken(g.h, 3, false);
    if (g.tekst == 0) {
      EXPECT_EQ(m, "") << g.h.Phi;
      TLaagConstanten c;
      std::string fout;
      EXPECT_TRUE(BerekenenConstanten(false, 1, 3, g.h, false, c, fout));
      EXPECT_TRUE(std::isfinite(c.Kp) && c.Kp < 100) << c.Kp;
    } else {
      EXPECT_EQ(m, T(g.tekst) + "3" + T(1516));
    }
  }
}

TEST_F(SoilConstants, AxisBounds) {
  const std::pair<double, double> gevallen[] = {{9.99, 11}, {-9.99, -10}, {0, 0}, {300, 308}, {-8.3333, -9}, {50, 52}, {1e12, 1e9}, {-1e12, -1e9}};
  for (auto [in, uit] : gevallen) EXPECT_EQ(AfrondenAsGrens(in), uit) << in;
}

void VerwachtPunten(const TVeerUitkomst& u, const std::vector<TPunt>& punten, double tol = 1e-3) {
  ASSERT_TRUE(u.Getekend);
  ASSERT_EQ(u.Karakteristiek.Punten.size(), punten.size());
  for (std::size_t i = 0; i < punten.size(); ++i) {
    EXPECT_NEAR(u.Karakteristiek.Punten[i].x, punten[i].x, tol) << "P" << i;
    EXPECT_NEAR(u.Karakteristiek.Punten[i].y, punten[i].y, tol) << "P" << i;
  }
}

TEST_F(SoilConstants, ConstantSpringFromActiveToPassiveLimit) {
  // sigma_v 100: active 33.333, neutral 50, passive 300; k1 10000 kN/m3:
  // x1 = 1000 (33.333 - 50) / 10000 = -1.6667 mm, x2 = 1000 * 250 / 10000 = 25 mm.
  const TVeerUitkomst u = BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 10000}, {10, 20000}}));
  EXPECT_TRUE(u.Meldingen.empty());
  VerwachtPunten(u, {{-8.3333, 33.333}, {-1.6667, 33.333}, {25, 300}, {50, 300}});
  EXPECT_EQ(u.Karakteristiek.XMin, -9);
  EXPECT_EQ(u.Karakteristiek.XMax, 52);
  EXPECT_EQ(u.Karakteristiek.YMin, 0);
  EXPECT_EQ(u.Karakteristiek.YMax, 308);
  // The bottom of the layer has its own modulus.
  TVeerVraag onder = Vraag({{5, 30}, {9, 10000}, {10, 20000}});
  onder.Boven = false;
  VerwachtPunten(BerekenenVeerkarakteristiek(onder), {{-4.1667, 33.333}, {-0.8333, 33.333}, {12.5, 300}, {25, 300}});
}

TEST_F(SoilConstants, StressDependentSpringSpansTheStretch) {
  Rekenopties.ConstanteBeddingstijfheid = false;
  // k1 = 100 (3 - 1/3) / 0.01 = 26666.7; the passive limit lies 1000 r = 10 mm beyond the active one.
  const TVeerUitkomst u = BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 0.01}}));
  ASSERT_TRUE(u.Getekend);
  EXPECT_NEAR(u.Karakteristiek.K1, 26666.667, 1e-3);
  EXPECT_NEAR(u.Karakteristiek.Punten[2].x - u.Karakteristiek.Punten[1].x, 10, 1e-9);
  EXPECT_NEAR(u.Karakteristiek.Punten[1].x, -0.625, 1e-9);
}

TEST_F(SoilConstants, TriLinearSpringFollowsTheCalculationsLaw) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  Rekenopties.NietLineaireBeddingstijfheid = true;
  Grondinvoer.TriLineairKnikpuntA = 0.5;
  Grondinvoer.TriLineairKnikpuntB = 0.8;
  const TVeerUitkomst u =
      BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 10000}, {11, 5000}, {13, 2500}, {10, 1}, {12, 1}, {14, 1}}));
  // sigma_a 33.333, sigma_0 50, sigma_p 300, s = 266.667, u0 = 1.6667 mm:
  // A at 0.5 s / k1 - u0 = 11.667, B at 0.8 s / k2 - u0 = 41.0, P at s / k3 - u0 = 105.0 mm.
  VerwachtPunten(u, {{-8.3333, 33.333}, {-1.6667, 33.333}, {11.6667, 166.667}, {41.0, 246.667}, {105.0, 300}, {157.5, 300}});
  EXPECT_EQ(u.Karakteristiek.XMax, 162);
  // The calculation's own branch gives the same stresses at those displacements.
  const double sa = 100.0 / 3, s0 = 50, sp = 300;
  EXPECT_NEAR(TriLineaireVeerTak(Rekeninvoer, 0.041, 10000, 5000, 2500, sa, s0, sp), 246.667, 1e-3);
  EXPECT_NEAR(TriLineaireVeerTak(Rekeninvoer, 0.105, 10000, 5000, 2500, sa, s0, sp), 300, 1e-9);
  // A zero modulus of the chosen top is refused.
  const TVeerUitkomst nul = BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 10000}, {11, 0}, {13, 2500}}));
  EXPECT_FALSE(nul.Getekend);
  ASSERT_EQ(nul.Meldingen.size(), 1u);
  EXPECT_EQ(nul.Meldingen[0].Tekst, T(1706) + "1" + T(1514));
}

TEST_F(SoilConstants, OverConsolidationEntersTheNeutralStressOnce) {
  Grondlagen.OCRAanwezigLinks = true;
  Grondlagen.OCRLinks[1][0] = 2;
  Grondlagen.MachtXLinks[1][0] = 0.5;
  // 100 * 0.5 * 2^0.5 = 70.71 kN/m2.
  const TVeerUitkomst u = BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 10000}, {10, 10000}}));
  ASSERT_TRUE(u.Getekend);
  EXPECT_NEAR(u.Karakteristiek.NeutraleSpanning, 70.7107, 1e-4);
  EXPECT_NEAR(u.Karakteristiek.Punten[1].x, 1000 * (100.0 / 3 - 70.7107) / 10000, 1e-4);
  EXPECT_TRUE(u.OCRLabel);
  EXPECT_FALSE(BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 10000}}, false)).OCRLabel);
}

TEST_F(SoilConstants, EnteredCoefficientsAreCheckedLeftAndGuardedRight) {
  Rekenopties.LabdasDoorProgramma = false;
  const auto texts = [](const TVeerUitkomst& u) {
    std::vector<std::string> r;
    for (const auto& m : u.Meldingen) r.push_back(m.Tekst);
    return r;
  };
  // Left: all four checks run.
  const TVeerUitkomst links = BerekenenVeerkarakteristiek(Vraag({{5, 0.6}, {6, 0.5}, {7, 0.4}, {9, 1e4}, {10, 1e4}}));
  EXPECT_FALSE(links.Getekend);
  EXPECT_EQ(texts(links), (std::vector<std::string>{T(1702), T(1704), T(1703)}));
  // Right: drawn as entered, even with active above neutral ...
  const TVeerUitkomst rechts =
      BerekenenVeerkarakteristiek(Vraag({{5, 0.6}, {6, 0.5}, {7, 3}, {9, 1e4}, {10, 1e4}}, false));
  EXPECT_TRUE(rechts.Getekend);
  EXPECT_TRUE(rechts.Meldingen.empty());
  // ... but never a zero divisor or the root of a negative coefficient.
  const struct {
    std::map<int, double> k;
    bool constant;
    int tekst;
  } gevallen[] = {
      {{{5, 0}, {6, 0.5}, {7, 3}, {9, 1e4}, {10, 1e4}}, true, 1705},
      {{{5, -0.2}, {6, 0.5}, {7, 3}, {8, 10}, {9, 1e4}, {10, 1e4}}, true, 1705},
      {{{5, 0.3}, {6, 0.5}, {7, -1}, {8, 10}, {9, 1e4}, {10, 1e4}}, true, 1703},
      {{{5, 0.3}, {6, 0.5}, {7, 3}, {9, 0}, {10, 1e4}}, true, 1706},
      {{{5, 0.3}, {6, 0.5}, {7, 0.3}, {9, 0.01}}, false, 1703},
  };
  for (const auto& g : gevallen) {
    Rekenopties.ConstanteBeddingstijfheid = g.constant;
    TVeerVraag v = Vraag(g.k, false);
    v.CohesieTerm = true;
    const TVeerUitkomst u = BerekenenVeerkarakteristiek(v);
    EXPECT_FALSE(u.Getekend);
    ASSERT_FALSE(u.Meldingen.empty());
    EXPECT_EQ(u.Meldingen[0].Tekst.substr(0, T(g.tekst).size()), T(g.tekst));
  }
}

TEST_F(SoilConstants, StretchZeroStopsAndALargeOneIsQuestioned) {
  Rekenopties.ConstanteBeddingstijfheid = false;
  const TVeerUitkomst nul = BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 0}}));
  EXPECT_FALSE(nul.Getekend);
  ASSERT_EQ(nul.Meldingen.size(), 1u);
  EXPECT_EQ(nul.Meldingen[0].Tekst, T(2287) + "1" + T(1796) + "; " + T(1514));
  EXPECT_TRUE(BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 1}})).Meldingen.empty());
  const TVeerUitkomst groot = BerekenenVeerkarakteristiek(Vraag({{5, 30}, {9, 1.5}}));
  EXPECT_TRUE(groot.Getekend);
  ASSERT_EQ(groot.Meldingen.size(), 1u);
  EXPECT_EQ(groot.Meldingen[0].Soort, platform::MeldingSoort::Waarschuwing);
  EXPECT_EQ(groot.Meldingen[0].Tekst, T(2288) + "1" + T(2289) + " (" + FormaterenGetal(1.5, 9, 9, 4) + "); " + T(2290) +
                                          "; " + T(1514));
  // A failed angle check and a zero stretch: both messages, nothing drawn.
  const TVeerUitkomst twee = BerekenenVeerkarakteristiek(Vraag({{5, 0}, {9, 0}}));
  EXPECT_EQ(twee.Meldingen.size(), 2u);
  EXPECT_FALSE(twee.Getekend);
}

TEST(DistributionPoints, NormalLevelMinusTwo) {
  const TKansFiguur f = BerekenenKansFiguur(1, -2.0, 0.5, 0, 0);
  ASSERT_TRUE(f.Geldig);
  EXPECT_FALSE(f.NietTePlotten);
  ASSERT_EQ(f.Dichtheid.size(), 100u);
  EXPECT_NEAR(f.Dichtheid.front().x, -3.8, 1e-12);
  EXPECT_NEAR(f.Dichtheid.back().x, -0.2, 1e-12);
  EXPECT_NEAR(f.Dichtheid[1].x - f.Dichtheid[0].x, 3.6 / 99, 1e-12);
  double top = 0;
  for (const TPunt& p : f.Dichtheid) top = std::max(top, p.y);
  // Peak 1 / (0.5 sqrt(2 pi)) = 0.79788; the nearest samples lie 0.018 from the mean.
  EXPECT_NEAR(top, 1 / (0.5 * std::sqrt(2 * std::numbers::pi)), 1e-3);
  EXPECT_EQ(f.YAs, 0.8);
  EXPECT_EQ(f.XMin, -4);
  EXPECT_EQ(f.XMax, 0);
  EXPECT_EQ(f.Markeer, -2.0);
  EXPECT_EQ(f.Legenda, 1261);
  EXPECT_NEAR(f.Cumulatief[50].y, 0.5 + 0.5 * std::erf((f.Cumulatief[50].x + 2) / (0.5 * std::sqrt(2.0))), 1e-6);
}

TEST(DistributionPoints, UniformRunsOverItsWholeSupport) {
  const TKansFiguur f = BerekenenKansFiguur(8, 0, 1, 2, 0);
  ASSERT_EQ(f.Dichtheid.size(), 100u);
  for (const TPunt& p : f.Dichtheid) {
    EXPECT_GE(p.x, 1);
    EXPECT_LE(p.x, 2);
    EXPECT_NEAR(p.y, 1, 1e-12);
  }
  // The axes come from these points only, and F = 0 at a is a point too.
  EXPECT_EQ(f.XMin, 1);
  EXPECT_EQ(f.XMax, 2);
  EXPECT_EQ(f.XMinCumulatief, 1);
  EXPECT_EQ(f.Cumulatief.front().y, 0);
  EXPECT_NEAR(f.Cumulatief.back().y, 1, 1e-12);
  EXPECT_EQ(f.Markeer, 1);
}

TEST(DistributionPoints, ParametersThatAllowNoPlot) {
  const struct {
    int code;
    double peil, p1, p2, p3;
    bool niet, leeg;
  } gevallen[] = {
      {4, 0, 1, 0, 0, true, true},    // exponential b = 0: "Can not be plotted"
      {4, 0, 1, -1, 0, false, true},  // b = -1: the routine refuses every x
      {1, -2, 0, 0, 0, true, true},
      {1, -2, -0.5, 0, 0, false, true},
      {5, 0, 1, 0, 0, true, true},
      {7, 0, 1, 1, 0, true, true},
      {8, 0, 2, 2, 0, true, true},
      {9, -1, 0.5, 0, 0, false, true},  // lognormal of a level at or below 0
      {4, 0, 1, 1, 0, false, false},
  };
  for (const auto& g : gevallen) {
    const TKansFiguur f = BerekenenKansFiguur(g.code, g.peil, g.p1, g.p2, g.p3);
    EXPECT_EQ(f.NietTePlotten, g.niet) << g.code;
    EXPECT_EQ(f.Dichtheid.empty(), g.leeg) << g.code;
  }
  EXPECT_FALSE(BerekenenKansFiguur(0, 0, 1, 1, 1).Geldig);
}

}  // namespace
}  // namespace ormitra::plots
