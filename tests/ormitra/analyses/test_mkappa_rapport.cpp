// The diaphragm-wall block of a phase's results: the warning of a failed
// cross-section analysis, and the stiffness table with the level each node
// reached on its diagram and its hysteresis.

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>

#include "ormitra/analyses/MKappaRapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "test_mkappa_proef.h"

namespace ormitra {
namespace {

class MKappaReport : public ::testing::Test {
 protected:
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  void SetUp() override {
    proef::ZettenMKappaBegin(Rekeninvoer, 1.0);
    TaalNummer = 2;
    RTFUitvoer = false;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;  // fixed, right-aligned
    UitlijnTeken = "";
    Rekeninvoer.Wand.NormaalkrachtInStijfheid = false;
    Rekeninvoer.Rekenopties.NiveausTovNAP = false;
    Run.Toestand.LengteVariant = 1;
    Run.Toestand.AantalKnopen[1] = 4;
    auto& d = Rekenrun->Pass.Diepwand;
    for (int n = 1; n <= 4; ++n) {
      Run.Toestand.KnoopAfstand[1][n] = n;
      Run.Knoop.StijfheidEIMoot[n] = 250000;
      d.Xu[n] = 250;
      d.MrLinks[n] = d.MrRechts[n] = 300e6;
      d.MeLinks[n] = d.MeRechts[n] = 700e6;
      d.MplLinks[n] = d.MplRechts[n] = 720e6;
      d.MuLinks[n] = d.MuRechts[n] = 740e6;
      d.KappaLijnLinks[n] = d.KappaLijnRechts[n] = 1;
      d.GescheurdLinks[n] = d.GescheurdRechts[n] = false;
      d.MaxMomentLinks[n] = d.MaxMomentRechts[n] = 0;
    }
    Run.Knoop.MomentMoot[1] = 100;     // below cracking
    Run.Knoop.MomentMoot[2] = 700;     // exactly the yield moment
    Run.Knoop.MomentMoot[3] = -710;    // right face, between yield and plastic
    Run.Knoop.MomentMoot[4] = 800;     // beyond the ultimate moment
    Run.Knoop.StijfheidEIMoot[3] = 2;  // a curvature that shows in three decimals
  }
  void TearDown() override {
    proef::HerstellenMKappaOpties(Rekeninvoer);
    RTFUitvoer = true;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    UitlijnTeken = "-";
    Rekeninvoer.Wand.NormaalkrachtInStijfheid = true;
  }
  // The run whose section state the block reports.
  TRekenrun& Run = *Rekenrun;

  // The numbers of a row in the fixed format, typed from the layout: X and
  // the curvature 9.3, EI 12.0, then the zone height in m.
  static std::string Getallen(double X, double EI, double M, double Xu) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "%9.3f%12.0f  %9.3f %9.3f", X, EI, M * 0.001 / EI, Xu / 1000);
    return buf;
  }

  TGeheugenUitvoer uit;
};

TEST_F(MKappaReport, StiffnessTableOfTheFirstPhase) {
  EXPECT_FALSE(SchrijvenDiepwandStijfheid(Run, uit, 1));
  ASSERT_EQ(uit.regels.size(), 5u + 4u);
  EXPECT_EQ(uit.regels[0], "");
  EXPECT_EQ(uit.regels[1], "Stiffness diaphragm wall as function of place");
  EXPECT_EQ(uit.regels[2], ResourceLocalizer::GetString(1938));
  EXPECT_EQ(uit.regels[3], "  [m]       [kN.m]     [1/mm]    [m]" + std::string(34, ' ') + "[kN.m]");
  EXPECT_EQ(uit.regels[4], std::string(90, '-'));
  EXPECT_EQ(uit.regels[5], Getallen(1, 250000, 100, 250) + "    <= crack moment Mr(Left  )=   300.000    No");
  // Exactly on a level: reported against that level.
  EXPECT_EQ(uit.regels[6], Getallen(2, 250000, 700, 250) + "    <= yield moment Me(Left  )=   700.000    No");
  EXPECT_EQ(uit.regels[7], Getallen(3, 2, -710, 250) + "    <= upset moment Mpl(Right )=   720.000    No");
  // Beyond the ultimate moment: only the side label.
  EXPECT_EQ(uit.regels[8], Getallen(4, 250000, 800, 250) + "(Left  )=     No");
}

// In a later phase a node cracked before, now below its cracking moment on
// a higher branch, says so without a value, and shows its hysteresis when
// its stored moment exceeds the present one.
TEST_F(MKappaReport, CrackedEarlierAndHysteresisInALaterPhase) {
  auto& d = Rekenrun->Pass.Diepwand;
  d.KappaLijnLinks[1] = 2;
  d.GescheurdLinks[1] = true;
  d.MaxMomentLinks[1] = 500e6;
  d.KappaLijnRechts[3] = 3;
  d.MaxMomentRechts[3] = -710.5e6;  // within the factor 1.001: no hysteresis
  SchrijvenDiepwandStijfheid(Run, uit, 2);
  EXPECT_EQ(uit.regels[5], Getallen(1, 250000, 100, 250) + "    <= Mr; Cracked earlier    (Left  )=     Yes");
  EXPECT_EQ(uit.regels[7], Getallen(3, 2, -710, 250) + "    <= upset moment Mpl(Right )=   720.000    No");
  // In phase 1 the same state never shows hysteresis nor the earlier crack.
  TGeheugenUitvoer eerste;
  SchrijvenDiepwandStijfheid(Run, eerste, 1);
  EXPECT_EQ(eerste.regels[5], Getallen(1, 250000, 100, 250) + "(Left  )=     No");
}

// A node without a stiffness (never computed) prints a zero curvature, not
// an infinite one.
TEST_F(MKappaReport, NodeWithoutStiffnessPrintsZeroCurvature) {
  Run.Knoop.StijfheidEIMoot[4] = 0;
  SchrijvenDiepwandStijfheid(Run, uit, 1);
  EXPECT_EQ(uit.regels[8], "    4.000           0      0.000     0.250(Left  )=     No");
}

// A failed cross-section analysis: the warning, worded by the sign of the
// wall's normal force (negative is tension), and the phase block ends.
TEST_F(MKappaReport, FailedSectionWritesItsWarningOnly) {
  struct Geval {
    int code;
    double kracht;
    int melding;
  };
  for (const Geval g : {Geval{4, -200, 2242}, Geval{4, 100, 2245}, Geval{5, 300, 2244}, Geval{5, -1, 2246}}) {
    Run.Toestand.FoutcodeMKappa = g.code;
    Rekeninvoer.NormaalkrachtWand.Kracht[3] = g.kracht;
    TGeheugenUitvoer u;
    EXPECT_TRUE(SchrijvenDiepwandStijfheid(Run, u, 3));
    ASSERT_EQ(u.regels.size(), 4u) << g.code;
    EXPECT_EQ(u.regels[1], "Pay attention!!");
    EXPECT_EQ(u.regels[2], ResourceLocalizer::GetString(g.melding));
    EXPECT_EQ(u.regels[3], "Stiffness of the non-cracked section was used");
  }
}

// Rich text: the warning heading is red, underlined Courier New one point
// above the node table's type (9 points, or 8 with the normal-force column).
TEST_F(MKappaReport, RichTextRuns) {
  RTFUitvoer = true;
  Run.Toestand.FoutcodeMKappa = 4;
  SchrijvenDiepwandStijfheid(Run, uit, 1);
  EXPECT_EQ(uit.regels[0], "\\par ");
  EXPECT_EQ(uit.regels[1], "\\par \\plain\\f3\\fs20\\cf1\\ul Pay attention!!");
  Rekeninvoer.Wand.NormaalkrachtInStijfheid = true;
  Run.Toestand.FoutcodeMKappa = 0;
  TGeheugenUitvoer tabel;
  SchrijvenDiepwandStijfheid(Run, tabel, 1);
  EXPECT_EQ(tabel.regels[1], "\\par \\plain\\f3\\fs24\\cf3\\b Stiffness diaphragm wall as function of place");
  EXPECT_EQ(tabel.regels[4], "\\par \\plain\\f3\\fs18\\cf0 " + std::string(90, '-'));
  EXPECT_EQ(tabel.regels[5].rfind("\\par ", 0), 0u);
}

}  // namespace
}  // namespace ormitra
