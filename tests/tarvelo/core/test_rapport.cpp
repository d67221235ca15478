#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <limits>
#include <numbers>
#include <utility>

#include "Palenplan.h"
#include "TarveloTest.h"
#include "platform/Bestand.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/RTFFormatting.h"
#include "tarvelo/core/ResourceLocalizer.h"

using namespace tarvelo;

namespace {
bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

struct OpnameHoofdvenster : HoofdvensterKoppeling {
  std::vector<std::string> getoond;
  int plotAan = 0;
  void TonenUitvoerInEditor(const std::string& naam) override { getoond.push_back(naam); }
  void VervormingenPlotInschakelen() override { ++plotAan; }
};

// A report's lines without its "Date is" line (plain or RTF): two reports
// made a moment apart may fall either side of a minute.
std::vector<std::string> RegelsZonderDatum(const std::string& rapport) {
  std::vector<std::string> r = Regels(rapport);
  std::erase_if(r, [](const std::string& l) { return l.find("Date is") != std::string::npos; });
  return r;
}
}  // namespace

class ReportTest : public TarveloTest {
 protected:
  OpnameHoofdvenster hoofdvenster;
  void SetUp() override {
    TarveloTest::SetUp();
    InstallerenHoofdvenster(&hoofdvenster);
  }
  void TearDown() override {
    InstallerenHoofdvenster(nullptr);
    TarveloTest::TearDown();
  }
  std::string Rapport(const std::string& naam = "job.TarveloOUT") {
    RekenenPalenplan(naam);
    return platform::LezenBestandGeheel(Pad(naam));
  }
};

TEST_F(ReportTest, ExampleReportStatesTheKnownResults) {
  InitialiserenVoorbeeld();
  RTFWeergave = false;
  const std::string r = Rapport();
  EXPECT_TRUE(BerekeningGereed);
  EXPECT_EQ(hoofdvenster.getoond, std::vector<std::string>{"job.TarveloOUT"});
  EXPECT_EQ(hoofdvenster.plotAan, 1);
  // Plain text: byte-order mark, the marker line, no control words.
  EXPECT_EQ(r.substr(0, 13), "\xEF\xBB\xBF[[\xF0\x9D\x84\x9E]]\r\n");
  EXPECT_FALSE(Bevat(r, "\\par"));
  // Cap displacement and pile forces as solved independently (see the
  // calculation tests): u_z = 2.052067e-3 m for case 1, u_x = 2.005359e-3 m
  // for case 2, pile 1 -805.226 kN and pile 2 -861.509 kN for case 1.
  const std::size_t geval1 = r.find("LOAD CASE no.:   1"), geval2 = r.find("LOAD CASE no.:   2");
  ASSERT_NE(geval1, std::string::npos);
  ASSERT_NE(geval2, std::string::npos);
  const std::string deel1 = r.substr(geval1, geval2 - geval1);
  EXPECT_TRUE(Bevat(deel1, "Vertical displacement    Z-axis =  2.05207E-03 [m]\r\n"));
  EXPECT_TRUE(Bevat(deel1, "\r\n   1               -805.226           0.000000   0.000000   0.002052\r\n"));
  EXPECT_TRUE(Bevat(deel1, "\r\n   2               -861.509           0.000000   0.000000   0.002052\r\n"));
  EXPECT_TRUE(Bevat(r.substr(geval2), "Horizontal  displacement X-axis =  2.00536E-03 [m]\r\n"));
  EXPECT_TRUE(Bevat(r.substr(geval2), "Angle distortion  //     Y-axis =  8.15018E-05 [degrees]"));  // 1.422474e-6 rad
  EXPECT_NEAR(VervormingenBasis[1][1], 2.052067418e-03, 1e-12);
  EXPECT_NEAR(VervormingenBasis[2][2], 2.005359320e-03, 1e-12);
  EXPECT_NEAR(PaalKrachtenBasis[1][1], -805.226482, 1e-6);
  const auto regels = Regels(r);
  EXPECT_EQ(regels.back(), "*** End of calculation");
  // Echo: titles, then the pile table with the vertical piles marked.
  EXPECT_EQ(regels[5], "This is an example in order to get to know the program");
  EXPECT_EQ(regels[8].substr(0, 9), "Date is: ");
  EXPECT_TRUE(Bevat(r, "\r\n  2    2.800     1.400     0.000     'V'     90.00  4.0000E+07  0.144000   13.72\r\n"));
  EXPECT_TRUE(Bevat(r, "\r\n    2             350.00       0.00     200.00       0.00   -2550.00        0.00\r\n"));
  EXPECT_FALSE(Bevat(r, "Load no.        Description"));  // no descriptions, no table
}

TEST_F(ReportTest, RichTextLayoutAndEscapes) {
  InitialiserenVoorbeeld();
  Titel1 = "Pier \xCE\xA9";         // U+03A9: the whole line as \u escapes
  Titel2 = "{Caf\xC3\xA9} \\ end";  // braces and backslash escaped, e acute as its byte
  BelastingOmschrijving = {"", "", "Wind {gust}", ""};
  const std::string r = Rapport();
  const auto regels = Regels(r);
  EXPECT_EQ(regels[0], RTFKop());
  EXPECT_EQ(regels[0].substr(0, 41), "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\");
  EXPECT_EQ(regels[1],
            "{\\colortbl\\red0\\green0\\blue0;\\red255\\green0\\blue0;\\red0\\green128\\blue0;\\red0\\green0\\blue255;"
            "\\red255\\green255\\blue0;\\red0\\green255\\blue255;\\red255\\green0\\blue255;\\red0\\green255\\blue0;"
            "\\red128\\green128\\blue128;\\red192\\green192\\blue192;\\red128\\green0\\blue0;\\red0\\green0\\blue128;"
            "\\red128\\green128\\blue0;\\red128\\green0\\blue128;\\red192\\green192\\blue192;\\red0\\green128\\blue128;}");
  EXPECT_EQ(regels.back(), "\\par }");
  EXPECT_TRUE(Bevat(r, "\r\n\\par \\u80?\\u105?\\u101?\\u114?\\u32?\\u937?\r\n"));
  EXPECT_TRUE(Bevat(r, "\r\n\\par \\{Caf\xE9\\} \\\\ end\r\n"));
  EXPECT_TRUE(Bevat(r, "  2             Wind \\{gust\\}"));
  EXPECT_TRUE(Bevat(r, "\\par \\plain\\f3\\fs20\\cf0\\b \\par Load no.        F x-axis"));
  EXPECT_TRUE(Bevat(r, "\\par \\plain\\f4\\fs20\\cf3\\b \\par LOAD CASE no.:   1"));
}

TEST(RTFMarkup, FormatCodes) {
  RTFWeergave = true;
  EXPECT_EQ(RTFOpmaakCode("Courier New", 10, Kleur::Zwart, false, true, false, false), "\\par \\plain\\f3\\fs20\\cf0\\b ");
  EXPECT_EQ(RTFOpmaakCode("Courier New", 8, Kleur::Zwart, true, false, false, true), "\\plain\\f3\\fs16\\cf0\\i ");
  EXPECT_EQ(RTFOpmaakCode("Arial", 11, Kleur::Rood, true, true, true, true), "\\plain\\f5\\fs22\\cf1\\b\\i\\ul ");
  EXPECT_EQ(RTFOpmaakCode("courier new", 9, Kleur::Zilver, false, false, false, true), "\\plain\\fs18\\cf14 ");
  EXPECT_EQ(RTFOpmaakCode("Symbol", 12, static_cast<Kleur>(0x123456), false, false, false, true), "\\plain\\f1\\fs24\\cf0 ");
  EXPECT_EQ(RTFRegelEinde(), "\\par ");
  RTFWeergave = false;
  EXPECT_EQ(RTFOpmaakCode("Courier New", 10, Kleur::Zwart, false, true, false, false), "");
  EXPECT_EQ(RTFRegelEinde(), "");
  EXPECT_EQ(RTFTekensCoderen("{\xCE\xA9}"), "{\xCE\xA9}");
  RTFWeergave = true;
  EXPECT_EQ(Exponent(2.0520674e-3, 5), " 2.05207E-03");
  EXPECT_EQ(Exponent(-2550, 4), "-2.5500E+03");
  EXPECT_EQ(Exponent(0, 5), " 0.00000E+00");
  EXPECT_EQ(Vast(-805.226482, 11, 3), "   -805.226");
  EXPECT_EQ(Vast(12345678.9, 7, 2), "12345678.90");  // wider when needed
  // What rounds to zero prints without a sign: never "-0.000".
  EXPECT_EQ(Vast(-1e-17, 9, 6), " 0.000000");
  EXPECT_EQ(Vast(-0.0004, 7, 3), "  0.000");
  EXPECT_EQ(Vast(-0.0, 6, 2), "  0.00");
  EXPECT_EQ(Vast(-0.0006, 7, 3), " -0.001");
}

// A zero displacement came out as round-off noise ("6.07984E-19 [m]",
// "-0.000000"), a different one after the input had been saved and read
// again. Below the printed precision it is zero, the same every time.
TEST_F(ReportTest, RoundOffNoisePrintsAsZeroAndStaysAfterReadingTheInputAgain) {
  InitialiserenVoorbeeld();
  RTFWeergave = false;
  const std::string eerste = Rapport("a.TarveloOUT");
  const std::size_t geval1 = eerste.find("LOAD CASE no.:   1"), geval2 = eerste.find("LOAD CASE no.:   2");
  ASSERT_NE(geval2, std::string::npos);
  const std::string deel1 = eerste.substr(geval1, geval2 - geval1);
  // Case 1 is vertical and symmetric: it lifts the cap without a tilt.
  EXPECT_TRUE(Bevat(deel1, "Vertical displacement    Z-axis =  2.05207E-03 [m]\r\n"));
  EXPECT_TRUE(Bevat(deel1, "Horizontal  displacement X-axis =  0.00000E+00 [m]\r\n"));
  EXPECT_TRUE(Bevat(deel1, "Horizontal  displacement Y-axis =  0.00000E+00 [m]\r\n"));
  EXPECT_TRUE(Bevat(deel1, "Angle distortion  //     X-axis =  0.00000E+00 [degrees]"));
  // The moments of case 2 tilt it: that rotation is a result and stays.
  EXPECT_TRUE(Bevat(eerste.substr(geval2), "Angle distortion  //     Y-axis =  8.15018E-05 [degrees]"));
  for (const std::string& regel : Regels(eerste)) {
    EXPECT_EQ(regel.find("E-1"), std::string::npos) << regel;
    EXPECT_EQ(regel.find("E-2"), std::string::npos) << regel;
    EXPECT_EQ(regel.find(" -0.000000 "), std::string::npos) << regel;
  }

  WegschrijvenInvoerBestand(Pad("job.TarveloIN"));
  InlezenInvoerBestand(Pad("job.TarveloIN"));
  EXPECT_EQ(RegelsZonderDatum(eerste), RegelsZonderDatum(Rapport("b.TarveloOUT")));
}

TEST(DateLine, LanguageDecidesTheWords) {
  const std::time_t t = 1765540800;  // some moment in December 2025
  TaalKeuzeNr = 1;
  const std::string nl = DatumTijdRegel(t);
  EXPECT_EQ(nl.substr(0, 10), "Datum is: ");
  EXPECT_TRUE(Bevat(nl, "december-2025, om: "));
  EXPECT_EQ(nl.substr(nl.size() - 4), " uur");
  TaalKeuzeNr = 2;
  const std::string en = DatumTijdRegel(t);
  EXPECT_EQ(en.substr(0, 9), "Date is: ");
  EXPECT_TRUE(Bevat(en, "December-2025, at: "));
  EXPECT_EQ(en.substr(en.size() - 5), " hour");
  TaalKeuzeNr = 3;
  EXPECT_EQ(DatumTijdRegel(t), "");
  TaalKeuzeNr = 2;
}

TEST_F(ReportTest, CombinationsAreSumsOfTheirTerms) {
  InitialiserenVoorbeeld();
  RTFWeergave = false;
  AantalCombinaties = 2;
  CombinatieOmschrijving = {"", "  ULS  ", ""};
  CombinatieAantal = {2, 2, 0};
  CombinatieGevallen = {{1, 2}, {1, 1}, {}};
  CombinatieFactoren = {{1.5, 0.8}, {1.5, 0.5}, {}};
  const std::string r = Rapport();
  EXPECT_TRUE(Bevat(r,
                    "-- Load Combinations\r\nCombined load case no.1\r\n  ULS  \r\n"
                    "-- Base load no. :   1(*  1.500)   2(*  0.800)\r\n\r\n"));
  EXPECT_TRUE(Bevat(r, "Combined load case no.2\r\n-- Base load no. :   1(*  1.500)   1(*  0.500)\r\n"));
  for (int i = 1; i <= 6; ++i) {
    EXPECT_NEAR(VervormingenCombinatie[1][i], 1.5 * VervormingenBasis[1][i] + 0.8 * VervormingenBasis[2][i], 1e-15);
    EXPECT_NEAR(VervormingenCombinatie[2][i], 2 * VervormingenBasis[1][i], 1e-15);
  }
  for (int p = 1; p <= 20; ++p) {
    EXPECT_NEAR(PaalKrachtenCombinatie[1][p], 1.5 * PaalKrachtenBasis[1][p] + 0.8 * PaalKrachtenBasis[2][p], 1e-9);
    EXPECT_NEAR(PaalKrachtenCombinatie[2][p], 2 * PaalKrachtenBasis[1][p], 1e-9);
  }
  // Pile 1 under twice case 1: 2 x -805.226482 kN.
  EXPECT_TRUE(Bevat(r.substr(r.find("Combined load case no.2")), "\r\n   1              -1610.453"));
}

// Four vertical piles held sideways only by raked piles of negligible
// stiffness: a vertical load is carried, a horizontal one moves the cap by
// about 1000 kN / (1e-4 kN/m / 17) = 1.7e8 m, far beyond the 100 m bound.
class UnstableTest : public ReportTest {
 protected:
  void SetUp() override {
    ReportTest::SetUp();
    RTFWeergave = false;
    AantalPalen = 7;
    ZettenPaal(1, 1, 1, 0, 0, 1e5);
    ZettenPaal(2, -1, 1, 0, 0, 1e5);
    ZettenPaal(3, 1, -1, 0, 0, 1e5);
    ZettenPaal(4, -1, -1, 0, 0, 1e5);
    ZettenPaal(5, 0, 0, 4, 0, 1e-4);
    ZettenPaal(6, 0, 0, 4, 90, 1e-4);
    ZettenPaal(7, 3, 0, 4, 90, 1e-4);
    AantalBelastingGevallen = 3;
    Belastingen[1][1] = 4000;  // stable
    Belastingen[2][1] = 4000;  // stable
    Belastingen[3][2] = 1000;  // unstable, and the last case
    AantalCombinaties = 2;
    CombinatieOmschrijving = {"", "", ""};
    CombinatieAantal = {2, 1, 0};
    CombinatieGevallen = {{1, 2}, {3}, {}};
    CombinatieFactoren = {{1.0, 1.0}, {1.0}, {}};
  }
};

TEST_F(UnstableTest, UnstableCaseIsReportedAndStoresNothing) {
  // Stale results of an earlier run must not survive for the unstable case.
  VervormingenBasis.assign(4, Componenten{});
  VervormingenBasis[3][2] = 0.5;
  PaalKrachtenBasis.assign(4, std::vector<double>(8, 7.0));
  const std::string r = Rapport();
  EXPECT_TRUE(BerekeningGereed);
  EXPECT_TRUE(Bevat(r,
                    "** The pile group is not stable for load case no.   3\r\n\r\n"
                    "Force equilibrium into X-direction is not present !!\r\n"));
  EXPECT_FALSE(Bevat(r, "Force equilibrium into Z-direction"));
  EXPECT_TRUE(Bevat(r, "\r\nThe user could apply a 'dummy' pile if necessary (with a negligible stiffness).\r\n"));
  EXPECT_FALSE(Bevat(r, "not stable for load case no.   1"));
  EXPECT_EQ(VervormingenBasis[3][2], 0.0);
  EXPECT_EQ(PaalKrachtenBasis[3][1], 0.0);
  EXPECT_FALSE(BasisGeldig[3]);
  EXPECT_TRUE(BasisGeldig[1]);
  EXPECT_FALSE(PalenplanStabiel);
}

// A combination is judged as a base case is: a factor that takes the sum of
// stable cases beyond the 100 m bound gives the instability lines, and
// nothing of it is stored. Case 1 of the example moves the cap 2.052e-3 m
// down and nothing else: times 1e5 that is 205 m, times 4e4 it is 82 m.
TEST_F(ReportTest, CombinationBeyondTheBoundIsReportedAsNotStable) {
  InitialiserenVoorbeeld();
  RTFWeergave = false;
  AantalCombinaties = 2;
  CombinatieOmschrijving = {"", "", ""};
  CombinatieAantal = {1, 2, 0};
  CombinatieGevallen = {{1}, {1, 2}, {}};
  CombinatieFactoren = {{1e5}, {4e4, 1.0}, {}};
  PaalKrachtenCombinatie.assign(3, std::vector<double>(21, 7.0));
  const std::string r = Rapport();
  const std::size_t a = r.find("Combined load case no.1"), b = r.find("Combined load case no.2");
  ASSERT_LT(a, b);
  const std::string eerste = r.substr(a, b - a);
  EXPECT_TRUE(Bevat(eerste,
                    "** The pile group is not stable for load combination no.   1\r\n\r\n"
                    "Force equilibrium into Z-direction is not present !!\r\n\r\n"));
  EXPECT_FALSE(Bevat(eerste, "X-direction"));
  EXPECT_FALSE(Bevat(eerste, "Pile number"));
  EXPECT_TRUE(Bevat(eerste, "The user could apply a 'dummy' pile"));
  EXPECT_FALSE(CombinatieGeldig[1]);
  EXPECT_EQ(VervormingenCombinatie[1][1], 0.0);
  EXPECT_EQ(PaalKrachtenCombinatie[1][1], 0.0);
  // The second is calculated: 4e4 x 2.052067e-3 m + 2.565e-5 m of case 2.
  EXPECT_TRUE(CombinatieGeldig[2]);
  EXPECT_NEAR(VervormingenCombinatie[2][1], 4e4 * 2.052067418e-03 + 2.565084273e-05, 1e-6);
  EXPECT_TRUE(BerekeningGereed);
  EXPECT_FALSE(Bevat(r, "nan"));
  EXPECT_FALSE(Bevat(r, "inf"));
}

TEST_F(UnstableTest, CombinationsAreReportedWhateverTheLastCaseDid) {
  const std::string r = Rapport();
  // The combination of the two stable cases is calculated although the last
  // base case is unstable; the one that uses the unstable case says so.
  ASSERT_TRUE(Bevat(r, "Combined load case no.1"));
  EXPECT_TRUE(CombinatieGeldig[1]);
  EXPECT_NEAR(VervormingenCombinatie[1][1], 2 * VervormingenBasis[1][1], 1e-15);
  EXPECT_NEAR(VervormingenBasis[1][1], 4000 / 4e5, 1e-12);  // V / sum k
  const std::string tweede = r.substr(r.find("Combined load case no.2"));
  EXPECT_TRUE(Bevat(tweede, "not stable; it has not been calculated."));
  EXPECT_FALSE(Bevat(tweede, "Pile number"));
  EXPECT_FALSE(CombinatieGeldig[2]);
  EXPECT_TRUE(Bevat(r, "*** End of calculation"));
}

TEST_F(ReportTest, StandAloneEcho) {
  InitialiserenVoorbeeld();
  Titel1.clear();
  Titel2.clear();
  CapaciteitenGegeven = true;
  MaxCapaciteiten[2] = {-1500, 250};
  RTFWeergave = false;
  SchrijvenInvoerEcho();
  const std::string r = platform::LezenBestandGeheel(Pad("EchoInput"));
  const auto regels = Regels(r);
  // No title lines: the blank line of the format, the empty line, the date.
  EXPECT_EQ(regels[4], "");
  EXPECT_EQ(regels[5], "");
  EXPECT_EQ(regels[6].substr(0, 9), "Date is: ");
  // i:4, six blanks, 11:3, seven blanks, 11:3.
  EXPECT_TRUE(Bevat(r, "\r\n   2" + std::string(6, ' ') + "  -1500.000" + std::string(7, ' ') + "    250.000\r\n"));
  EXPECT_EQ(regels[regels.size() - 2], "*** End echo of input data");
  EXPECT_FALSE(Bevat(r, "O U T P U T"));
  EXPECT_EQ(hoofdvenster.getoond, std::vector<std::string>{"EchoInput"});
  RTFWeergave = true;
  EXPECT_EQ(Regels(EchoTekst(true)).back(), "\\par }");

  // A value that is no number is named, not echoed; the earlier echo stays.
  PaalRichtingHoek[2] = std::numeric_limits<double>::quiet_NaN();
  opname.meldingen.clear();
  SchrijvenInvoerEcho();
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, "The data hold a value that is not a finite number, for pile no. 2.");
  EXPECT_EQ(platform::LezenBestandGeheel(Pad("EchoInput")), r);
}
// A group that is a mechanism carries no case: some movement of the cap
// meets no pile, whatever the load. The report is made, and each case says
// it is not stable and why: where equilibrium is missing when the load has
// a share no pile can take, or, when the piles could balance the load, the
// movements left free.
TEST_F(ReportTest, AMechanismIsNotStableInEveryCaseAndSaysWhere) {
  const std::string kracht = "Force equilibrium into ", moment = "Moment equilibrium around ";
  struct Geval {
    const char* naam;
    void (*zetten)();
    std::vector<std::string> wel, niet;
  } gevallen[] = {
      // One vertical pile 1 m along X: the 1000 kN at the origin tilts the
      // cap about Y over the pile; the vertical force itself is carried.
      {"one vertical pile",
       [] {
         AantalPalen = 1;
         ZettenPaal(1, 1, 0, 0, 0, 1e5);
       },
       {moment + "Y-axis"},
       {kracht + "Z-direction", kracht + "X-direction"}},
      // Three in a line along X carry the load and its moment about Y, but
      // leave the cap free to slide and to turn about X and the vertical:
      // equilibrium is there, the free movements are named.
      {"three vertical piles in a line",
       [] {
         AantalPalen = 3;
         for (int p = 1; p <= 3; ++p) ZettenPaal(p, p, 0, 0, 0, 1e5);
       },
       {"The cap can turn freely about an axis along the X-axis through the point X = 2.000, Y = 0.000, Z = 0.000 m",
        "The cap can turn freely about an axis along the Z-axis through the point X = 2.000, Y = 0.000, Z = 0.000 m",
        "The cap can move freely along the X-axis", "The cap can move freely along the Y-axis"},
       {"equilibrium", "along the Z-axis:", "along the Y-axis through"}},
      // Raked piles with their heads on the Y axis: nothing resists a turn
      // about that axis, and the load at the origin, on it, is balanced.
      {"raked heads on the Y axis",
       [] {
         AantalPalen = 6;
         const double rij[6][3] = {{-2, 3, 0}, {-1, 4, 90}, {0, 0, 0}, {1, 3, 180}, {2, 4, 270}, {3, 5, 45}};
         for (int p = 1; p <= 6; ++p) ZettenPaal(p, 0, rij[p - 1][0], rij[p - 1][1], rij[p - 1][2], 1e5);
       },
       {"The cap can turn freely about an axis along the Y-axis through the point X = 0.000, Y = 0.500, Z = 0.000 m: "
        "no pile resists that rotation.\r\n\r\n"},
       {"equilibrium", "X-axis", "Z-axis"}},
  };
  RTFWeergave = false;
  for (const auto& g : gevallen) {
    g.zetten();
    Belastingen[1][1] = 1000;
    const std::string r = Rapport("mechanism.TarveloOUT");
    EXPECT_TRUE(opname.meldingen.empty()) << g.naam;
    EXPECT_TRUE(BerekeningGereed) << g.naam;
    EXPECT_FALSE(BasisGeldig[1]) << g.naam;
    const std::size_t a = r.find("** The pile group is not stable for load case no.   1\r\n\r\n");
    const std::size_t b = r.find("Think for instance", a);
    ASSERT_LT(b, std::string::npos) << g.naam;
    const std::string blok = r.substr(a, b - a);
    for (const std::string& w : g.wel) EXPECT_TRUE(Bevat(blok, w)) << g.naam << ": " << w;
    for (const std::string& n : g.niet) EXPECT_FALSE(Bevat(blok, n)) << g.naam << ": " << n;
    EXPECT_FALSE(Bevat(r, "Pile number")) << g.naam;
  }
}

// Vertical piles have no stiffness along X and Y nor about the vertical
// axis: a case loading the cap there is not stable and says where; the
// cases without such a load are calculated (the reference point off the
// origin only adds moments about the horizontal axes).
TEST_F(ReportTest, AllVerticalGroupCarriesTheVerticalCasesOnly) {
  AantalPalen = 4;
  for (int p = 1; p <= 4; ++p) ZettenPaal(p, p % 2 ? 1.0 : -1.0, p < 3 ? 1.0 : -1.0, VerticaleHelling, 0, 1e5);
  AantalBelastingGevallen = 2;
  ReferentiePunt = VectorType{0, 0.3, -0.2};
  Belastingen[1][1] = 1000;
  RTFWeergave = false;
  const std::pair<int, std::string> horizontaal[] = {{2, "Force equilibrium into X-direction is not present !!"},
                                                     {3, "Force equilibrium into Y-direction is not present !!"},
                                                     {4, "Moment equilibrium around Z-axis is not present !!"}};
  for (const auto& [component, regel] : horizontaal) {
    Belastingen[2].Vullen(0.0);
    Belastingen[2][1] = 500;
    Belastingen[2][component] = 10;
    const std::string r = Rapport("vertical.TarveloOUT");
    EXPECT_TRUE(opname.meldingen.empty()) << component;
    EXPECT_TRUE(BerekeningGereed) << component;
    EXPECT_TRUE(BasisGeldig[1]) << component;
    EXPECT_FALSE(BasisGeldig[2]) << component;
    const std::string tweede = r.substr(r.find("LOAD CASE no.:   2"));
    EXPECT_TRUE(Bevat(tweede, "** The pile group is not stable for load case no.   2\r\n\r\n")) << component;
    EXPECT_TRUE(Bevat(tweede, regel)) << component;
    EXPECT_FALSE(Bevat(tweede, "Z-direction")) << component;
  }
  Belastingen[2].Vullen(0.0);
  Belastingen[2][1] = 500;
  Belastingen[2][5] = 200;
  Rapport("vertical.TarveloOUT");
  EXPECT_TRUE(opname.meldingen.empty());
  EXPECT_TRUE(BerekeningGereed);
  EXPECT_TRUE(BasisGeldig[1] && BasisGeldig[2]);
  // Four equal piles at X, Y = +-1 share the 1000 kN: 250 kN of
  // compression each, plus the moments of the load off the origin,
  // My = -0.3 * 1000 and Mx = -0.2 * 1000, over sum X^2 = sum Y^2 = 4
  // (tension positive): N = -250 + My X / 4 - Mx Y / 4 = -250 - 75 X + 50 Y.
  EXPECT_NEAR(PaalKrachtenBasis[1][1], -250 - 75 + 50, 1e-9);
  EXPECT_NEAR(PaalKrachtenBasis[1][2], -250 + 75 + 50, 1e-9);
  EXPECT_NEAR(PaalKrachtenBasis[1][3], -250 - 75 - 50, 1e-9);
}

TEST_F(ReportTest, PileWithoutLengthIsNamedWhenEALIsComputed) {
  InitialiserenVoorbeeld();
  opname.meldingen.clear();
  PaalLengte[5] = 0;
  RekenenPalenplan("zero.TarveloOUT");
  EXPECT_TRUE(BerekeningMislukt);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst,
            "For pile no. 5 the value 0 of L (length) lies outside the allowed range (greater than 0, at most 10000).");
  EXPECT_FALSE(std::filesystem::exists(Pad("zero.TarveloOUT")));
  for (int p = 1; p <= 20; ++p) EXPECT_TRUE(std::isfinite(PaalStijfheid[p])) << p;
}

TEST(ReportName, FilePartWithTheReportExtension) {
  // Only a real extension is replaced; the dot of a hidden name stays.
  const std::pair<const char*, const char*> gevallen[] = {
      {"/data/jobs/quay.TarveloIN", "quay.TarveloOUT"},
      {"TEST.TarveloIN", "TEST.TarveloOUT"},
      {"plain", "plain.TarveloOUT"},
      {".hidden", ".hidden.TarveloOUT"},
      {"/data/.hidden", ".hidden.TarveloOUT"},
      {".hidden.TarveloIN", ".hidden.TarveloOUT"},
      {"pier.v2.TarveloIN", "pier.v2.TarveloOUT"},
      {"/data/v1.5/plain", "plain.TarveloOUT"},
  };
  for (const auto& [invoer, rapport] : gevallen) EXPECT_EQ(RapportNaam(invoer), rapport) << invoer;
}

TEST(ReportName, AnUnsavedJobIsNamedAfterItsTitleNeverHidden) {
  // Without an input file the report (and the PDF beside it) once became
  // ".TarveloOUT", a hidden file the editor's title showed as such.
  const std::pair<const char*, const char*> gevallen[] = {
      {"", "Untitled.TarveloOUT"},
      {"   ", "Untitled.TarveloOUT"},
      {"Quay wall 3", "Quay wall 3.TarveloOUT"},
      {"..hidden", "hidden.TarveloOUT"},
      {"Pier A/B: piles?", "Pier A_B_ piles_.TarveloOUT"},
      {"Tab\there*", "Tab_here_.TarveloOUT"},
      {"ends in dots...", "ends in dots.TarveloOUT"},
  };
  for (const auto& [titel, rapport] : gevallen) EXPECT_EQ(RapportNaam("", titel), rapport) << titel;
  // A saved job keeps the name of its file, whatever its title.
  EXPECT_EQ(RapportNaam("/data/quay.TarveloIN", "Pier"), "quay.TarveloOUT");
  // A long title is cut before a character, never inside one: 63 letters
  // and a two-byte "é" across the 64th byte leave the 63 letters.
  const std::string lang = std::string(63, 'a') + "\xc3\xa9" + "tail";
  EXPECT_EQ(RapportNaam("", lang), std::string(63, 'a') + ".TarveloOUT");
}

// An input that would overflow, or that is no number, stops the calculation
// with a message naming it: no report, nothing stored, never a "division by
// zero" or an unstable group that is really an absurd value.
TEST_F(ReportTest, ValuesBeyondTheCalculationNameTheInput) {
  struct Geval {
    const char* naam;
    void (*zetten)();
    const char* melding;
  } gevallen[] = {
      {"load 1e308", [] { Belastingen[1][1] = 1e308; },
       "For load case no. 1 the value 1E+308 of the force along the Z-axis lies outside the allowed range (from -1E+09 to 1E+09)."},
      {"moment 1e10", [] { Belastingen[2][6] = -1e10; },
       "For load case no. 2 the value -1E+10 of the moment about the Y-axis lies outside the allowed range (from -1E+09 to 1E+09)."},
      // 1e9 kN at a reference point 1e6 m out, both in range: 1e15 kNm about
      // the group's middle, which is the origin.
      {"lever arm", [] { ReferentiePunt = VectorType{0, 1e6, 0}; Belastingen[1][3] = 1e9; },
       "The loads of load case no. 1 are too large to be calculated: more than 1E+12 kN or kNm about the middle of "
       "the pile heads (X = 0.000, Y = 0.000, Z = 0.000 m)."},
      {"reference point far out", [] { ReferentiePunt = VectorType{0, 1e9, 0}; },
       "For the reference point the value 1E+09 of the X-coordinate lies outside the allowed range (from -1E+06 to 1E+06)."},
      {"E-modulus 1e308", [] { PaalEModulus[5] = 1e308; },
       "For pile no. 5 the value 1E+308 of E (Young's modulus) lies outside the allowed range (greater than 0, at most 1E+10)."},
      {"E-modulus -5", [] { PaalEModulus[1] = -5; },
       "For pile no. 1 the value -5 of E (Young's modulus) lies outside the allowed range (greater than 0, at most 1E+10)."},
      // Each of E, A and L in range, their EA/L not.
      {"EA/L computed", [] { PaalEModulus[6] = 1e10; PaalOppervlak[6] = 1e4; PaalLengte[6] = 0.01; },
       "The stiffness EA/L of pile no. 6 is too large to be calculated: more than 1E+12 kN/m."},
      {"EA/L entered", [] { StijfheidsInvoer = 0; PaalStijfheid[7] = -2e12; },
       "For pile no. 7 the value -2E+12 of E.A/L (stiffness) lies outside the allowed range (greater than 0, at most 1E+12)."},
      {"EA/L entered zero", [] { StijfheidsInvoer = 0; PaalStijfheid[8] = 0; },
       "For pile no. 8 the value 0 of E.A/L (stiffness) lies outside the allowed range (greater than 0, at most 1E+12)."},
      {"head far out", [] { PaalKoppen[3].y = 1e200; },
       "For pile no. 3 the value 1E+200 of the X-coordinate lies outside the allowed range (from -1E+06 to 1E+06)."},
      {"head deep down", [] { PaalKoppen[4].x = -2e6; PaalEModulus[4] = 0; },
       "For pile no. 4 the value -2E+06 of the Z-coordinate lies outside the allowed range (from -1E+06 to 1E+06)."},
      {"NaN load", [] { Belastingen[2][5] = std::nan(""); },
       "The data hold a value that is not a finite number, for load case no. 2."},
      {"infinite rake", [] { PaalHelling[4] = std::numeric_limits<double>::infinity(); },
       "The data hold a value that is not a finite number, for pile no. 4."},
      {"NaN reference point", [] { ReferentiePunt.z = std::nan(""); },
       "The data hold a value that is not a finite number, for the reference point."},
      {"factor 1e300", [] {
         AantalCombinaties = 1;
         CombinatieOmschrijving = {"", ""};
         CombinatieAantal = {1, 0};
         CombinatieGevallen = {{1}, {}};
         CombinatieFactoren = {{1e300}, {}};
       },
       "A factor of load combination no. 1 lies outside the allowed range from -1E+06 to 1E+06."},
  };
  for (const auto& g : gevallen) {
    InitialiserenVoorbeeld();
    g.zetten();
    opname.meldingen.clear();
    RekenenPalenplan("weg.TarveloOUT");
    EXPECT_TRUE(BerekeningMislukt) << g.naam;
    EXPECT_FALSE(BerekeningGereed) << g.naam;
    ASSERT_FALSE(opname.meldingen.empty()) << g.naam;
    EXPECT_EQ(opname.meldingen[0].tekst, g.melding) << g.naam;
    EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Fout) << g.naam;
    EXPECT_FALSE(std::filesystem::exists(Pad("weg.TarveloOUT"))) << g.naam;
  }
  // At the bounds the example calculates.
  InitialiserenVoorbeeld();
  Belastingen[1][1] = 1e9;
  PaalKoppen[2].x = -1e6;
  PaalEModulus[3] = 1e10;
  RekenenPalenplan("grens.TarveloOUT");
  EXPECT_TRUE(BerekeningGereed);
}

// The report made for a window's worker thread: the same bytes as the
// calculation in one go, one step per case and combination, nothing shown;
// asked to stop, it ends after the case at hand and saves nothing.
TEST_F(ReportTest, AReportMadeWithProgressIsTheSameAndAStopSavesNothing) {
  InitialiserenVoorbeeld();
  const std::string eenGang = Rapport("een.TarveloOUT");
  hoofdvenster.getoond.clear();
  ASSERT_TRUE(VoorbereidenBerekening());
  RapportVoortgang v;
  EXPECT_TRUE(MakenUitvoerRapport("draad.TarveloOUT", &v));
  EXPECT_EQ(RegelsZonderDatum(platform::LezenBestandGeheel(Pad("draad.TarveloOUT"))), RegelsZonderDatum(eenGang));
  EXPECT_EQ(v.Totaal, AantalBelastingGevallen + AantalCombinaties);
  EXPECT_EQ(v.Gedaan, v.Totaal);
  EXPECT_TRUE(hoofdvenster.getoond.empty());

  ASSERT_GE(v.Totaal, 2);
  RapportVoortgang stop;
  stop.Stoppen = true;
  ASSERT_TRUE(VoorbereidenBerekening());
  EXPECT_FALSE(MakenUitvoerRapport("gestopt.TarveloOUT", &stop));
  EXPECT_EQ(stop.Gedaan, 1);
  EXPECT_FALSE(std::filesystem::exists(Pad("gestopt.TarveloOUT")));
}

// A report the user marked read-only is not replaced by a new calculation,
// whoever runs the program (a rename over it is what the folder allows); the
// message names the report and why, and the file keeps its bytes.
TEST_F(ReportTest, AReadOnlyReportIsNotReplaced) {
  namespace fs = std::filesystem;
  InitialiserenVoorbeeld();
  const std::string pad = Pad("vast.TarveloOUT");
  platform::OpslaanVeilig(pad, "the earlier report");
  fs::permissions(pad, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  try {
    RekenenPalenplan("vast.TarveloOUT");
    ADD_FAILURE() << "a read-only report was replaced";
  } catch (const platform::BestandFout& fout) {
    EXPECT_EQ(std::string(fout.what()), Tekst(6012) + pad + ": " + std::strerror(EACCES));
  }
  EXPECT_EQ(platform::LezenBestandGeheel(pad), "the earlier report");
}

TEST_F(ReportTest, CountsBeyondTheTablesAreNeverReadBeyond) {
  InitialiserenVoorbeeld();
  opname.meldingen.clear();
  AantalPalen = 10001;
  RekenenPalenplan("big.TarveloOUT");
  EXPECT_TRUE(BerekeningMislukt);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, "The number of piles has to lie between 1 and 10000; it is now 10001.");
  EXPECT_FALSE(std::filesystem::exists(Pad("big.TarveloOUT")));
  EXPECT_THROW(WegschrijvenInvoerBestand(Pad("big.TarveloIN")), InvoerBestandFout);
  EXPECT_FALSE(std::filesystem::exists(Pad("big.TarveloIN")));
  // The echo shows what the tables hold.
  EXPECT_NO_THROW(EchoTekst(true));
  AantalPalen = 20;
  AantalBelastingGevallen = 0;
  opname.meldingen.clear();
  RekenenPalenplan("none.TarveloOUT");
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, "The number of base load cases has to lie between 1 and 100; it is now 0.");
}

// A report or echo that cannot be saved names the file and the system's
// reason.
TEST_F(ReportTest, FailedReportSaveGivesTheReason) {
  InitialiserenVoorbeeld();
  OutputDirectory = Pad("missing") + "/";
  const std::pair<const char*, void (*)()> gevallen[] = {
      {"job.TarveloOUT", [] { RekenenPalenplan("job.TarveloOUT"); }},
      {"EchoInput", [] { SchrijvenInvoerEcho(); }},
  };
  for (const auto& [naam, schrijven] : gevallen) {
    try {
      schrijven();
      ADD_FAILURE() << naam << ": saved";
    } catch (const platform::BestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()),
                "The report could not be written: " + OutputDirectory + naam + ": No such file or directory");
    }
  }
  EXPECT_FALSE(BerekeningGereed);
}

// Every head's printed movement is the cap's small rigid-body movement
// u + theta x r, computed here from the printed cap displacement's stored
// values and the head position, in the report's axis order X, Y, Z; and its
// component along the pile times EA/L is the printed force. A raked group
// with heads at several depths under loads in all six components, stiff
// enough to move the cap millimetres and turn it by 1e-3 rad, so a
// second-order term (theta_x u_y, some 1e-5 m) or a missed theta x Z shows
// in the sixth decimal.
TEST_F(ReportTest, HeadMovementsAreTheRigidBodyMovementTheForcesUse) {
  RTFWeergave = false;
  AantalPalen = 8;
  const double rij[8][5] = {{3, 1, 4, 10, 2e4}, {-2, 2.5, 3, 100, 3e4}, {0.5, -3, 5, 200, 1e4}, {-4, -1, 2.5, 300, 4e4}, {1, 0, 1e-40, 0, 2.5e4}, {2, -2, 6, 45, 1.5e4}, {-1, 1, 3.5, 160, 2e4}, {4, 3, 4, 250, 3e4}};
  for (int p = 1; p <= 8; ++p) {
    ZettenPaal(p, rij[p - 1][0], rij[p - 1][1], rij[p - 1][2], rij[p - 1][3], rij[p - 1][4]);
    PaalKoppen[p].x = 0.25 * (p % 3);
  }
  AantalBelastingGevallen = 2;
  const double a[6] = {3000, 400, -350, 120, -500, 650}, b[6] = {-200, -300, 500, -80, 300, -400};
  for (int i = 1; i <= 6; ++i) Belastingen[1][i] = a[i - 1], Belastingen[2][i] = b[i - 1];
  AantalCombinaties = 1;
  CombinatieOmschrijving = {"", ""};
  CombinatieAantal = {2, 0};
  CombinatieGevallen = {{1, 2}, {}};
  CombinatieFactoren = {{1.35, 1.5}, {}};
  const std::string r = Rapport();
  ASSERT_TRUE(BerekeningGereed);
  const auto regels = Regels(r);
  struct Deel {
    std::string kop;
    const Componenten& u;
    const std::vector<double>& N;
    int geval;
    bool combinatie;
  } delen[] = {{"LOAD CASE no.:   1", VervormingenBasis[1], PaalKrachtenBasis[1], 1, false},
               {"LOAD CASE no.:   2", VervormingenBasis[2], PaalKrachtenBasis[2], 2, false},
               {"Combined load case no.1", VervormingenCombinatie[1], PaalKrachtenCombinatie[1], 1, true}};
  // The pictures draw the heads magnified 50 times: the plan view takes its
  // positions from VerplaatstePositiePaal, the 3-D view from its point list.
  const double F = 50;
  VergrotingsFactor = F;
  PlotModus = {false, false, true};
  double grootsteTweedeOrde = 0, grootsteDiepteTerm = 0;
  for (const Deel& d : delen) {
    auto regel = std::find(regels.begin(), regels.end(), d.kop);
    ASSERT_NE(regel, regels.end()) << d.kop;
    const Componenten& u = d.u;
    for (int p = 1; p <= 8; ++p) {
      const std::string begin = " " + std::string(p < 10 ? "  " : " ") + std::to_string(p) + std::string(12, ' ');
      regel = std::find_if(regel, regels.end(), [&](const std::string& t) { return t.rfind(begin, 0) == 0; });
      ASSERT_NE(regel, regels.end()) << d.kop << " pile " << p;
      int nr = 0;
      double N = 0, X = 0, Y = 0, Z = 0;
      ASSERT_EQ(std::sscanf(regel->c_str(), "%d %lf %lf %lf %lf", &nr, &N, &X, &Y, &Z), 5) << *regel;
      // r = (X, Y, Z) of the head, theta = (u5, u6, u4) about X, Y, Z.
      const double rx = PaalKoppen[p].y, ry = PaalKoppen[p].z, rz = PaalKoppen[p].x;
      const double tx = u[5], ty = u[6], tz = u[4];
      const double dx = u[2] + ty * rz - tz * ry, dy = u[3] + tz * rx - tx * rz, dz = u[1] + tx * ry - ty * rx;
      EXPECT_NEAR(X, dx, 6e-7) << d.kop << " pile " << p;
      EXPECT_NEAR(Y, dy, 6e-7) << d.kop << " pile " << p;
      EXPECT_NEAR(Z, dz, 6e-7) << d.kop << " pile " << p;
      // The pictures show the movement the report prints, magnified; the
      // heads below the origin (rz > 0) move sideways with the tilt too.
      double px = 0, py = 0, pz = 0;
      VerplaatstePositiePaal(p, d.geval, d.combinatie, F, px, py, pz);
      EXPECT_NEAR((px - rx) / F, X, 6e-7) << d.kop << " plan, pile " << p;
      EXPECT_NEAR((py - ry) / F, Y, 6e-7) << d.kop << " plan, pile " << p;
      GekozenBelastingGeval = d.geval;
      PlotCombinatie = d.combinatie;
      const TPuntenLijst3D lijst = OpbouwenPuntenLijst3D();
      const Punt3D& kop3D = lijst.Punten3D[static_cast<std::size_t>(2 * 8 + 2 * p + 7)];
      EXPECT_NEAR((kop3D.X - rx) / F, X, 6e-7) << d.kop << " 3-D, pile " << p;
      EXPECT_NEAR((kop3D.Y - ry) / F, Y, 6e-7) << d.kop << " 3-D, pile " << p;
      EXPECT_NEAR((kop3D.Z - rz) / F, Z, 6e-7) << d.kop << " 3-D, pile " << p;
      grootsteDiepteTerm = std::max(grootsteDiepteTerm, std::hypot(ty * rz, tx * rz));
      grootsteTweedeOrde = std::max(grootsteTweedeOrde, std::fabs(tx * u[3] - ty * u[2]));
      // Along the pile's axis (from head to toe, as the calculation takes
      // it), the movement times EA/L is the force, compression negative.
      const double alpha = std::atan(1.0 / std::max(PaalHelling[p], 1e-300)) * (PaalHelling[p] >= VerticaalGrens);
      const double beta = PaalRichtingHoek[p] * std::numbers::pi / 180;
      const double ez = std::cos(alpha), ex = std::sin(alpha) * std::cos(beta), ey = std::sin(alpha) * std::sin(beta);
      EXPECT_NEAR(d.N[p], -PaalStijfheid[p] * (ex * dx + ey * dy + ez * dz), 1e-9 * std::fabs(d.N[p]) + 1e-9);
      EXPECT_NEAR(N, d.N[p], 6e-4);
    }
  }
  // The case shows the faults it guards against: a second-order term, and
  // a rotation times depth well beyond the printed precision.
  EXPECT_GT(grootsteTweedeOrde, 5e-6);
  EXPECT_GT(grootsteDiepteTerm, 1e-5);
}

// The report goes to its file as it is made: the memory it takes does not
// grow with the report. Made in a child process, whose peak resident size
// (ru_maxrss) counts only this report: 2000 raked piles under 100 cases and
// 10 combinations give some 16 MB of report, which held whole in memory
// would raise the peak by at least as much; written as made, it needs the
// results for the plots (1.6 MB), one piece of text and the allocator's own
// slack: 3.4 to 3.9 MB in all, measured over 190 runs. Half the report's
// size leaves that room and still fails a report held whole.
TEST_F(ReportTest, ALargeReportIsWrittenAsItIsMadeNotHeldInMemory) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer keeps freed memory aside, so the peak tells nothing of the report";
#endif
  const RapportGeheugen meting = MetenRapportGeheugen(2000, 100, false, "groot.TarveloOUT", 300);
  ASSERT_TRUE(meting.gelukt) << "the calculation failed, or gave no answer within 300 s";
  const auto grootte = static_cast<long>(std::filesystem::file_size(Pad("groot.TarveloOUT")) / 1024);
  ASSERT_GT(grootte, 12 * 1024);
  const long groei = meting.naKiB - meting.voorKiB;
  EXPECT_LT(groei, grootte / 2) << "peak grew by " << groei << " KiB for a report of " << grootte << " KiB";
}
