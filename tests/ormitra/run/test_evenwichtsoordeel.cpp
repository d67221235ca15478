// Whether a phase stands is the wall's: "not stable" only where no
// equilibrium exists. The simple example weakened step by step in its last
// phase, and shortened step by step, must switch from stable to not stable
// once; the verdict must agree with a limit-equilibrium check of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Projecten.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

class WallVerdict : public ::testing::Test {
 public:
  void SetUp() override {
    vorige_ = fs::current_path();
    fs::current_path(map_);
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    VoorbeeldEenvoudig();
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::ProefDiensten().Klok = nullptr;
    PhiCReductie = false;
    UitvoerBestand = nullptr;
    testprojecten::VastleggenInstellingen();
  }

  // The simple example (or the project Naam the test made) read, changed by
  // Aanpassen and run with the phi-c it ticked (PhiCReductie); the messages the run gives are kept in meldingen_.
  TRekenUitkomst Rekenen(const std::function<void()>& Aanpassen, const char* Naam = "ExampleSimple.ormjob") {
    const std::string bestand = (map_ / Naam).string();
    bool fout = true;
    InlezenProjectBestand(bestand, fout);
    EXPECT_FALSE(fout);
    Aanpassen();
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    MainForm.Databestand = bestand;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, {bestand, PhiCReductie});
    meldingen_.clear();
    for (const auto& m : opname.meldingen) meldingen_.push_back(m.tekst);
    return uitkomst;
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-evenwicht"};
  fs::path vorige_;
  std::vector<std::string> meldingen_;
};

// The soil given per phase, with phase 4's friction angles, wall-friction
// angles and cohesion multiplied by f.
void Fase4Sterkte(double f) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  auto& g = Grondlagen;
  for (int L = 0; L <= std::min(g.AantalLagenRechts[4] + 1, MaxLaagRij); ++L)
    for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.CohesieRechts}) (*t)[4][L] *= f;
  for (int L = 0; L <= std::min(g.AantalLagenLinks[4] + 1, MaxLaagRij); ++L)
    for (LAAG* t : {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks, &g.CohesieLinks}) (*t)[4][L] *= f;
}

// Phases 1 and 2 both phase 4 of the example, with every soil property of
// strength multiplied by f.
void TweeGelijkeFasen(double f) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  for (int p : {1, 2}) KopierenBouwfase(4, p, true, true, true, true, true, true);
  AantalBouwfasen = 2;
  auto& g = Grondlagen;
  for (int p : {1, 2}) {
    for (int L = 0; L <= std::min(g.AantalLagenRechts[p] + 1, MaxLaagRij); ++L)
      for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.CohesieRechts}) (*t)[p][L] *= f;
    for (int L = 0; L <= std::min(g.AantalLagenLinks[p] + 1, MaxLaagRij); ++L)
      for (LAAG* t : {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks, &g.CohesieLinks}) (*t)[p][L] *= f;
  }
}

// One letter per run: S where it completed, N where it stopped.
std::string Oordelen(WallVerdict& proef, const std::vector<std::function<void()>>& projecten) {
  std::string uit;
  for (const auto& p : projecten) uit += proef.Rekenen(p) == TRekenUitkomst::Voltooid ? 'S' : 'N';
  return uit;
}

TEST_F(WallVerdict, WeakeningTheLastPhaseSwitchesTheVerdictOnce) {
  // Only phase 4's phi, delta and c multiplied by f. Limit equilibrium with
  // the run's own limit stresses (every node between its active and passive
  // stress, the water as printed, the anchor force free) holds down to
  // f = 0.7031, and an energy minimisation on the same elastic-perfectly
  // plastic springs converges down to 0.7035. The phase stood and fell in
  // turns between 0.8205 and 0.80, on a zero pivot at the toe; now it
  // stands down to 0.7035 and falls from 0.7030 on.
  const std::vector<double> f = {0.830, 0.8205, 0.8165, 0.8085, 0.800, 0.75, 0.7035, 0.7030, 0.68};
  std::vector<std::function<void()>> projecten;
  for (double x : f) projecten.push_back([x] { Fase4Sterkte(x); });
  EXPECT_EQ(Oordelen(*this, projecten), "SSSSSSSNN");
  // Below the limit the tangent system is a mechanism, and the stop says
  // the stiffness matrix cannot be solved rather than that the wall is short.
  ASSERT_EQ(meldingen_.size(), 1u);
  EXPECT_NE(meldingen_[0].find(ResourceLocalizer::GetString(920)), std::string::npos) << meldingen_[0];
}

TEST_F(WallVerdict, ShorteningTheWallSwitchesTheVerdictOnce) {
  // The same phase at f = 0.9 on walls of 16 to 20 m: 18.6 m stopped on
  // the pass limit between two lengths that stand, its limit codes turning
  // at unchanged stress.
  const std::vector<double> lengten = {16.0, 17.0, 18.0, 18.4, 18.5, 18.6, 19.0, 20.0};
  std::vector<std::function<void()>> projecten;
  for (double L : lengten)
    projecten.push_back([L] {
      Fase4Sterkte(0.9);
      Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
    });
  EXPECT_EQ(Oordelen(*this, projecten), "NNNNSSSS");
}

TEST_F(WallVerdict, APhaseRepeatedStandsAsItsFirstTime) {
  // Phases 1 and 2 both the example's phase 4 with all soil strength times
  // 0.82: phase 1 converged and phase 2 ran out of passes at the same
  // displacement, a third of its nodes at a limit flipping from pass to pass.
  EXPECT_EQ(Rekenen([] { TweeGelijkeFasen(0.82); }), TRekenUitkomst::Voltooid);
  for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
}

TEST_F(WallVerdict, ThePhiCFactorBracketsWhereThePlainRunStands) {
  // The reduction's factor F (strength divided by F at the limit) must be
  // the verdict of plain runs: the example at its 22 m with phase 4's phi,
  // delta and c multiplied by 1.01/F stands, by 0.99/F it does not. Its
  // trials started from the phase's end state at full strength and broke
  // off on a near-singular system where a plain run at the same strength
  // stood, and it reported F = 1.388 where a plain run stood at 0.99/F.
  ASSERT_EQ(Rekenen([] { PhiCReductie = true; }), TRekenUitkomst::Voltooid);
  const double r = ReductieFactorPhiC;  // 1/F
  EXPECT_LT(r, 0.72);
  EXPECT_EQ(Rekenen([r] { Fase4Sterkte(1.01 * r); }), TRekenUitkomst::Voltooid) << r;
  EXPECT_EQ(Rekenen([r] { Fase4Sterkte(0.99 * r); }), TRekenUitkomst::Gestopt) << r;
}

// The limit-equilibrium check, from the run's own last phase: every node's
// soil stress between its active and passive limit (the passive divided by
// the reserve factor r), the water as the run left it, the anchor force
// free, and force and moment balance. With the anchor force free the force
// balance only gives that force, so what remains is the moment about the
// anchor: it is linear in the node stresses, each in a box, so it can be
// zero iff 0 lies between its least and its largest value over the box.
// The stresses act on the wall over each node's half elements (the springs'
// lumping). Returns the anchor force at a balancing state (the least-moment
// and largest-moment states mixed so that the moment is zero), or NaN where
// no state balances.
double GrensevenwichtAnkerkracht(double r) {
  const int n = AantalKnopen[LengteVariant];
  const MOOT& z = KnoopAfstand[LengteVariant];
  const double za = z[AnkerKnoop[1]];
  double mMin = 0, mMax = 0, fMin = 0, fMax = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = ((i < n ? z[i + 1] : z[i]) - (i > 0 ? z[i - 1] : z[i])) / 2;
    // Pressure to the right (the left soil and water) counts positive.
    const auto zijde = [&](double teken, bool grond, double sa, double sp, double water) {
      const double laag = grond ? sa : 0, hoog = grond ? std::max(sa, sp / r) : 0;
      const double arm = z[i] - za;
      const double a = teken * w * (laag + water), b = teken * w * (hoog + water);
      mMin += std::min(a * arm, b * arm);
      mMax += std::max(a * arm, b * arm);
      fMin += a * arm <= b * arm ? a : b;
      fMax += a * arm <= b * arm ? b : a;
    };
    zijde(+1, Knopen.GrondAanwezigLinks[i], Knopen.ActieveSpanningLinks[i], Knopen.PassieveSpanningLinks[i],
          WaterdrukLinksMoot[i]);
    zijde(-1, Knopen.GrondAanwezigRechts[i], Knopen.ActieveSpanningRechts[i], Knopen.PassieveSpanningRechts[i],
          WaterdrukRechtsMoot[i]);
  }
  if (mMin > 0 || mMax < 0) return std::numeric_limits<double>::quiet_NaN();
  const double t = mMax > mMin ? -mMin / (mMax - mMin) : 0;
  return -(fMin + t * (fMax - fMin));
}

TEST_F(WallVerdict, StandsWhereLimitEquilibriumHoldsWithReserveAndFallsWhereItCannot) {
  // Phase 4 weakened by f as in the scan above. Where the limit check
  // balances with the passive side divided by 1.02 the wall must stand,
  // and where it cannot balance at all it must fall; a strength between the
  // two says nothing either way. The check balances without reserve down
  // to 0.7035 and not at 0.7030, where the run falls too.
  int staand = 0, vallend = 0;
  for (double f : {0.85, 0.78, 0.72, 0.7035, 0.7030, 0.66}) {
    SCOPED_TRACE(f);
    const TRekenUitkomst uitkomst = Rekenen([f] { Fase4Sterkte(f); });
    ASSERT_EQ(WillekeurigeBelastingWand.Aantal[4], 0);
    ASSERT_EQ(Verankering.AantalAnkersRechts[4], 1);
    ASSERT_EQ(Verankering.AantalAnkersLinks[4], 0);
    const double reserve = GrensevenwichtAnkerkracht(1.02), grens = GrensevenwichtAnkerkracht(1.0);
    if (!std::isnan(reserve)) {
      ++staand;
      EXPECT_EQ(uitkomst, TRekenUitkomst::Voltooid);
      // The example's one anchor is on the right, the retained side: an
      // anchor that can only pull holds the wall with a force towards the
      // right, positive here (some 950 to 1050 kN/m at the balance found).
      EXPECT_GT(reserve, 0);
    } else if (std::isnan(grens)) {
      ++vallend;
      EXPECT_EQ(uitkomst, TRekenUitkomst::Gestopt);
    }
  }
  EXPECT_GE(staand, 2);
  EXPECT_GE(vallend, 2);
}

// The diaphragm-wall example as a series of 13, 14 and 15 m with A mm2/m of
// reinforcement on either side; the messages of its stops, in order.
std::vector<std::string> DiepwandReeks(WallVerdict& proef, double A) {
  VoorbeeldDiepwand();
  proef.Rekenen(
      [A] {
        Wand.LengteKeuze = 2;
        Wand.StartLengteWand = 13;
        Wand.AantalLengten = 2;
        Wand.DeltaLengteWand = 1;
        Wand.DiepwandEig.AsWapLinks[1] = Wand.DiepwandEig.AsWapRechts[1] = A;
      },
      "ExampleDiaphragmWall.ormjob");
  return proef.meldingen_;
}

TEST_F(WallVerdict, ADiaphragmWallLengthThatFailsOnItsSectionSaysSoAndAShortOneDoesNot) {
  // With 2000 mm2/m the section's ultimate moment is about 900 kNm/m. The
  // 9 m excavation of phase 5, held by one strut at 0.5 m, needs some
  // 1300 kNm/m on 15 m: the section fails, not the soil. On 13 and 14 m the
  // soil in front of the toe cannot hold the wall at all. What tells the
  // two apart without the program's word: with 15000 mm2/m, a section
  // of about 6000 kNm/m, 13 and 14 m fail in the same phase and pass,
  // while 15 m stands in the pass without factors.
  const auto stop = [](const std::string& lengte) {
    return "construction phase 5" + TekstMet(6870, {lengte}) + ResourceLocalizer::GetString(6761);
  };
  const auto bevat = [](const std::string& m, const std::string& deel) { return m.find(deel) != std::string::npos; };
  const std::vector<std::string> zwak = DiepwandReeks(*this, 2000);
  const std::vector<std::string> sterk = DiepwandReeks(*this, 15000);
  ASSERT_EQ(zwak.size(), 3u);
  for (int i : {0, 1}) {
    SCOPED_TRACE(zwak[i]);
    const std::string lengte = i == 0 ? "13.00" : "14.00";
    EXPECT_TRUE(bevat(zwak[i], stop(lengte)));
    // A system without a solution, or a wall the soil cannot hold: the
    // length's own causes, never the section's.
    EXPECT_TRUE(bevat(zwak[i], ResourceLocalizer::GetString(920)) || bevat(zwak[i], ResourceLocalizer::GetString(6778)));
    EXPECT_FALSE(bevat(zwak[i], "ultimate moment capacity"));
    ASSERT_GE(sterk.size(), 2u);
    EXPECT_TRUE(bevat(sterk[i], stop(lengte))) << sterk[i];
  }
  // The section's length names the moment and the capacity, and neither the
  // soil nor a short wall.
  SCOPED_TRACE(zwak[2]);
  EXPECT_TRUE(bevat(zwak[2], stop("15.00")));
  EXPECT_TRUE(bevat(zwak[2], "ultimate moment capacity of the diaphragm wall there"));
  for (const char* kort : {"too short", "cannot hold"}) EXPECT_FALSE(bevat(zwak[2], kort));
  EXPECT_FALSE(bevat(zwak[2], ResourceLocalizer::GetString(920)));
  for (const std::string& m : sterk) EXPECT_FALSE(bevat(m, stop("15.00"))) << m;
}

}  // namespace
}  // namespace ormitra
