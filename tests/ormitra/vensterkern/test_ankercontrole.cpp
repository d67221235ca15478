// The anchor checks on plain values: the first error over all phases, the
// depth in a phase message and the direction of an anchor to the middle of
// its anchor wall.
#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <string>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "tests/ormitra/vensterkern/Beginstand.h"
#include "ormitra/vensterkern/AnkerControle.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

// Exercises the anchor checks through the global input records. ZetAnker writes anchors into
// Verankering, the check over all phases reads them back, and its message is compared with one put
// together from the same numbered texts through T. T gives the texts of the language in force, so
// the fixture sets English before a test builds its expected messages. Since the records are
// shared by all tests, the input is initialised anew before each table row and after each test.
// The depth text and the anchor direction are tested by direct calls.
std::string T(int n) { return ResourceLocalizer::GetString(n); }

void ZetAnker(bool links, int p, int i, int type, double diepte, double hoek, double lengte) {
  auto& aantal = links ? Verankering.AantalAnkersLinks : Verankering.AantalAnkersRechts;
  // The count only goes up: setting anchor 2 and then anchor 1 of a phase leaves it at 2. Setting
  // only anchor 2 makes anchor 1 count as well, with whatever its slot holds.
  aantal[p] = std::max(aantal[p], i);
  (links ? Verankering.AnkerTypeNrLinks : Verankering.AnkerTypeNrRechts)[p][i] = type;
  (links ? Verankering.AnkerDiepteLinks : Verankering.AnkerDiepteRechts)[p][i] = diepte;
  (links ? Verankering.AnkerHoekLinks : Verankering.AnkerHoekRechts)[p][i] = hoek;
  (links ? Verankering.AnkerLengteLinks : Verankering.AnkerLengteRechts)[p][i] = lengte;
}

class AnchorChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginnenEngels(0);
  }
  void TearDown() override { InitialiserenInvoer(); }

  platform::OpnameKoppeling rec;
  // Declared after rec, which it refers to: members are destroyed in reverse order, so the
  // recorder outlives the hook.
  platform::HaakBlok blok{rec};
};

// ---- the check over all phases ----

TEST_F(AnchorChecks, CheckOverAllPhasesGivesTheFirstError) {
  struct Geval {
    const char* naam;
    // A plain function pointer takes only lambdas without captures, so a row can change nothing
    // but global state.
    void (*zetten)();
    std::string fout;  // empty: passes
  };
  const Geval gevallen[] = {
      {"type 0 links", [] { ZetAnker(true, 3, 1, 1, 1, 0, 5); ZetAnker(true, 3, 2, 0, 1, 0, 5); },
       T(1379) + "2" + T(1380)},
      {"type boven het aantal rechts", [] { ZetAnker(false, 1, 1, 4, 1, 0, 5); }, T(1388) + "1" + T(1382) + "3"},
      {"boven de wand", [] { ZetAnker(true, 1, 1, 1, -0.1, 0, 5); }, T(1383) + "1" + T(1384)},
      {"boven de wand in NAP", [] { Rekenopties.NiveausTovNAP = true; ZetAnker(true, 1, 1, 1, 50, 0, 5); }, ""},
      {"diepte 0", [] { ZetAnker(true, 1, 1, 1, 0, 0, 5); }, ""},
      {"lengte 0", [] { ZetAnker(false, 2, 1, 1, 1, 0, 0); }, T(796) + "2" + T(804) + "1" + T(798)},
      {"lengte 0.001", [] { ZetAnker(false, 2, 1, 1, 1, 0, 0.001); }, ""},
      // Right in phase 1 before left in phase 2.
      {"volgorde fasen", [] { ZetAnker(true, 2, 1, 0, 1, 0, 5); ZetAnker(false, 1, 1, 1, 1, 0, 0); },
       T(796) + "1" + T(804) + "1" + T(798)},
      // A pass-1 fault in the last phase before a type change in phase 2.
      {"pass 1 eerst",
       [] { ZetAnker(true, 1, 1, 1, 3, 0, 5); ZetAnker(true, 2, 1, 2, 3, 0, 5); ZetAnker(true, 3, 1, 1, -1, 0, 5); },
       T(1383) + "1" + T(1384)},
      {"ander type op dezelfde diepte",
       [] { ZetAnker(true, 1, 1, 1, 3, 0, 5); ZetAnker(true, 2, 1, 2, 3, 0, 5); },
       T(871) + " " + T(801) + "2" + T(2437) + " 3.000" + " [m] " + T(2438) + "1" + "; " + T(2439)},
      {"rechts gelijk, links anders",
       [] {
         ZetAnker(true, 1, 1, 1, 3, 0, 5);
         ZetAnker(true, 2, 1, 2, 3, 0, 5);
         ZetAnker(false, 1, 1, 1, 3, 0, 5);
         ZetAnker(false, 2, 1, 1, 3, 0, 5);
       },
       T(871) + " " + T(801) + "2" + T(2437) + " 3.000" + " [m] " + T(2438) + "1" + "; " + T(2439)},
      {"rechts anders", [] { ZetAnker(false, 1, 1, 1, 12.5, 0, 5); ZetAnker(false, 2, 1, 3, 12.5, 0, 5); },
       T(877) + " " + T(801) + "2" + T(2437) + "12.500" + " [m] " + T(2438) + "1" + "; " + T(2439)},
      {"ander ankernummer", [] { ZetAnker(true, 1, 1, 1, 3, 0, 5); ZetAnker(true, 2, 2, 2, 3, 0, 5);
                                 // Phase 1 has type 1 at 3 m as anchor 1, phase 2 has type 2 there
                                 // as anchor 2. The row passes because types are compared per
                                 // anchor number, and anchor 1 keeps type 1.
                                 ZetAnker(true, 2, 1, 1, 1, 0, 5); }, ""},
      // Phase 1 no longer has its anchor; the stale slot is no anchor.
      {"verouderd anker", [] { ZetAnker(true, 1, 1, 1, 3, 0, 5); Verankering.AantalAnkersLinks[1] = 0;
                               ZetAnker(true, 2, 1, 2, 3, 0, 5); }, ""},
  };
  for (const Geval& g : gevallen) {
    // Clears the anchors of the row before, whose counts ZetAnker would never lower. The settings
    // below come before zetten so that a row can override them, as the NAP row does.
    InitialiserenInvoer();
    AantalBouwfasen = 3;
    Verankering.AantalAnkerTypes = 3;
    Rekenopties.NiveausTovNAP = false;
    g.zetten();
    bool fout = false;
    std::string tekst = "vorige";
    ControlerenAnkersAlleBouwfasen(fout, tekst);
    EXPECT_EQ(fout, !g.fout.empty()) << g.naam;
    // The text counts only when an error is reported; "vorige" must then have been replaced.
    EXPECT_EQ(fout ? tekst : std::string(), g.fout) << g.naam;
  }
  // One phase: pass 2 does not run (and has nothing to compare).
  InitialiserenInvoer();
  // Phase 2 still holds the type change that fails in the table above, but it lies beyond the
  // phase count.
  AantalBouwfasen = 1;
  Verankering.AantalAnkerTypes = 2;
  ZetAnker(true, 1, 1, 1, 3, 0, 5);
  ZetAnker(true, 2, 1, 2, 3, 0, 5);
  bool fout = false;
  std::string tekst;
  ControlerenAnkersAlleBouwfasen(fout, tekst);
  EXPECT_FALSE(fout);
}

TEST_F(AnchorChecks, DepthInThePhaseMessageAlwaysWithAPoint) {
  FormaatDecimaalTeken = ',';
  const char* vorige = std::setlocale(LC_NUMERIC, nullptr);
  // Copied, because a later setlocale call may overwrite the string the pointer refers to.
  const std::string bewaard = vorige ? vorige : "C";
  std::setlocale(LC_NUMERIC, "nl_NL.UTF-8");  // where the desktop has it
  // Three decimals, padded to six characters: 2.5 gets a leading space, while -12.25 needs seven
  // and is not cut.
  EXPECT_EQ(DiepteMetPunt(2.5), " 2.500");
  EXPECT_EQ(DiepteMetPunt(-12.25), "-12.250");
  EXPECT_EQ(DiepteMetPunt(0), " 0.000");
  std::setlocale(LC_NUMERIC, bewaard.c_str());
}

TEST_F(AnchorChecks, AnchorToTheMiddleOfTheAnchorWall) {
  // tan(hoek) = (2 - 1) / 10: atan(0.1) = 5.71059314 degrees, length
  // 10 / cos(atan 0.1) = sqrt(101) = 10.04987562.
  const TAnkerRichting diepte = AnkerNaarSchot(1, 3, 10, 1, false);
  // The same geometry as levels, where down is negative: the middle is -2 and the anchor at -1
  // lies 1 m above it, so the angle is again positive.
  const TAnkerRichting nap = AnkerNaarSchot(-1, -3, 10, -1, true);
  for (const TAnkerRichting& r : {diepte, nap}) {
    EXPECT_NEAR(r.Hoek, 5.7106, 1e-4);
    EXPECT_NEAR(r.Lengte, std::sqrt(101.0), 1e-9);
  }
  const TAnkerRichting vlak = AnkerNaarSchot(1, 3, 7.5, 2, false);
  EXPECT_DOUBLE_EQ(vlak.Hoek, 0);
  EXPECT_DOUBLE_EQ(vlak.Lengte, 7.5);
  // The middle above the anchor: the anchor points up.
  EXPECT_LT(AnkerNaarSchot(1, 3, 10, 4, false).Hoek, 0);
}

// ---- anchor types ----

}  // namespace
}  // namespace ormitra::test
