// The safety settings: the factors each design approach uses, the checks of
// OK, the annex and reliability-class sets and the file of the user's last
// confirmed factors.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Veiligheidsfactoren.h"

using namespace ormitra;

namespace {

// Hands out a reference into the global settings, so a test reads and writes factor k with the
// same call. The tests use indices 0 to 27.
double& K(int k) { return EurocodeInstellingen.PartieleFactoren[k]; }

// The functions under test work on global settings, so a value set by one test would still be
// there in the next. The fixture therefore rebuilds the starting state before each test.
class SafetyFactors : public ::testing::Test {
 protected:
  // The expected messages are in English, so the language is chosen here. The factors 27 and the
  // number of phases are set last, so that the initialising calls before them cannot replace these
  // values.
  void SetUp() override {
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    InstellenStandaardPartieleFactoren();
    K(27) = 1.0;
    AantalBouwfasen = 3;
  }
};

}  // namespace

TEST_F(SafetyFactors, NotApplicablePerDesignApproach) {
  // Soil R: bearing 10..12, earth 13..15, sliding 16..18 (R1..R3); anchors
  // temporary 19..22, permanent 23..26 (R1..R4); actions 0..3 (A1 perm., A2
  // perm., A1 var., A2 var.); soil 4..6 M1, 7..9 M2.
  const std::set<int> na[3] = {
      {11, 12, 14, 15, 17, 18, 20, 21, 24, 25},
      {10, 12, 13, 15, 16, 18, 19, 21, 22, 23, 25, 26, 1, 3, 7, 8, 9},
      {10, 11, 13, 14, 16, 17, 19, 20, 22, 23, 24, 26, 4, 5, 6},
  };
  // Checks both directions for all 84 pairs: a factor in the set must be reported as not
  // applicable, and one outside it must not. For DA1, k = 11 must give true and k = 10 false.
  // Factor 27 is in none of the sets, so it applies to each approach.
  for (int da = 1; da <= 3; ++da)
    for (int k = 0; k <= 27; ++k)
      EXPECT_EQ(FactorNietVanToepassing(da, k), na[da - 1].count(k) == 1) << "DA" << da << " k" << k;
}

TEST_F(SafetyFactors, FirstFailingCheckWithTextAndGroup) {
  // One case: the design approach, the factors changed from their defaults as index and value, and
  // the expected failure. The group is compared only when a text is expected.
  struct Geval {
    int da;
    std::vector<std::pair<int, double>> waarden;
    std::string tekst;  // empty: passes
    TFactorGroep groep;
  };
  const auto G = TFactorGroep::Grondweerstand;
  const Geval gevallen[] = {
      {2, {{11, 0.9}}, "Soil.Bearing capacity.R2 has to be larger or equal to one", G},
      // DA1 checks the anchors at R1 and R4 only.
      {1, {{20, 0.5}, {21, 0.5}, {24, 0.5}, {25, 0.5}}, "", G},
      {1, {{26, 0.9}}, "Resistance factors.Prestressed anchors.Permanent.R4 has to be larger or equal to one", TFactorGroep::Ankers},
      // DA2 checks the actions of A1 only.
      {2, {{1, 0.5}, {3, 0.5}}, "", G},
      {2, {{2, 0.99}}, "Actions/soil.Actions.Variable load(s).A1 has to be larger or equal to one", TFactorGroep::Belastingen},
      // Only the first failure, in the order soil R, anchors, actions, soil.
      {3, {{8, 0}, {1, 0}, {25, 0}}, "Resistance factors.Prestressed anchors.Permanent.R3 has to be larger or equal to one", TFactorGroep::Ankers},
      {3, {{8, 0}}, "Actions/soil.Soil material parameters.Efective cohesion.M2 has to be larger or equal to one", TFactorGroep::Grondparameters},
      // DA3 ignores M1; DA1 fails on it.
      {3, {{4, 0}, {5, 0}, {6, 0}}, "", G},
      {1, {{4, 0}}, "Actions/soil.Soil material parameters.Angle of shearing resistance.M1 has to be larger or equal to one", TFactorGroep::Grondparameters},
      {1, {{0, 1.0}}, "", G},
  };
  // Each case starts again from the default factors, so a low value from an earlier case cannot
  // cause a failure in a later one. In the case with 8, 1 and 25 all at 0, DA3 must report 25, the
  // permanent anchor factor of R3, because anchors come before actions and soil.
  for (const Geval& g : gevallen) {
    InstellenStandaardPartieleFactoren();
    for (auto [k, x] : g.waarden) K(k) = x;
    const auto fout = ControlerenPartieleFactoren(g.da);
    if (g.tekst.empty()) {
      // The streamed text is evaluated only when the expectation fails, which is when there is a
      // result to read it from.
      EXPECT_FALSE(fout.has_value()) << fout->Tekst;
    } else {
      // An ASSERT leaves the test at once, so the lines below never read an empty result.
      ASSERT_TRUE(fout.has_value()) << g.tekst;
      EXPECT_EQ(fout->Tekst, g.tekst);
      EXPECT_EQ(fout->Groep, g.groep) << g.tekst;
    }
  }
}

TEST_F(SafetyFactors, ClassicCoefficientsPerRow) {
  Wand.DiepwandEig.GammaBuigingKlassiek = 1.7;
  EXPECT_FALSE(ControlerenKlassiekeCoefficienten().has_value());
  // Two coefficients now fail together, 0.99 for the soil and 0 for the bending. The soil must be
  // the one reported, with row 3.
  Rekenopties.CentraleVeiligheidGrond = 0.99;
  Wand.DiepwandEig.GammaBuigingKlassiek = 0;
  auto fout = ControlerenKlassiekeCoefficienten();
  ASSERT_TRUE(fout);
  EXPECT_EQ(fout->first, 3);
  EXPECT_EQ(fout->second, "Central classic safety coefficient.Collapse soil passive has be larger or equal to one");
  // Exactly one is accepted, so the soil no longer fails and the check goes on to the bending
  // coefficient, which is still 0.
  Rekenopties.CentraleVeiligheidGrond = 1;
  fout = ControlerenKlassiekeCoefficienten();
  ASSERT_TRUE(fout);
  EXPECT_EQ(fout->second,
            "Central classic safety coefficient.Bending concrete diaphragm wall has be larger or equal to one");
}

TEST_F(SafetyFactors, ReliabilityClassesOfTheDutchAnnex) {
  // A class with its flag and the values expected afterwards. k21 serves for both factors 21 and
  // 25, and is 1.25 in the case with the flag set against 1.35 in the others. kerend and laag are
  // compared for each phase.
  struct Geval {
    int klasse;
    bool tegenproef;
    double k0, k2, k3, k7, k8, k21, kerend, laag;
  };
  const Geval gevallen[] = {
      {1, false, 1.2, 1.35, 1.0, 1.15, 1.15, 1.35, 0.3, 0.2},
      {2, false, 1.35, 1.5, 1.1, 1.175, 1.25, 1.35, 0.35, 0.25},
      {3, true, 1.5, 1.65, 1.2, 1.2, 1.4, 1.25, 0.35, 0.25},
  };
  for (const Geval& g : gevallen) {
    InstellenStandaardPartieleFactoren();
    // This value and the two below are markers that the class must leave alone: 7 and 1.05 are
    // compared again after the call, as is the 9 in phase 4, beyond the three phases set by the
    // fixture.
    K(11) = 7;  // a soil resistance stays
    K(27) = 1.05;
    EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[4] = 9;
    ToepassenBetrouwbaarheidsKlasse(g.klasse, g.tegenproef);
    EXPECT_EQ(EurocodeInstellingen.BetrouwbaarheidsKlasse, g.klasse);
    // The comparison is exact, so a factor that is calculated with a rounding error instead of
    // being set to the table's value would fail.
    EXPECT_EQ(K(0), g.k0);
    EXPECT_EQ(K(2), g.k2);
    EXPECT_EQ(K(3), g.k3);
    EXPECT_EQ(K(7), g.k7);
    EXPECT_EQ(K(8), g.k8);
    EXPECT_EQ(K(9), 1.0);
    EXPECT_EQ(K(21), g.k21);
    EXPECT_EQ(K(25), g.k21);
    for (int k : {1, 4, 5, 6, 19, 20, 22, 23, 24, 26}) EXPECT_EQ(K(k), 1.0) << k;
    EXPECT_EQ(K(11), 7);
    EXPECT_EQ(K(27), 1.05);
    // Phases count from 1, and the class must fill the deviations of each existing phase, not just
    // the first.
    for (int p = 1; p <= 3; ++p) {
      EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[p], g.kerend);
      EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingLaagWater[p], g.laag);
      EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[p], 0.05);
    }
    EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[4], 9) << "phase 4 does not exist";
    EXPECT_EQ(Wand.DiepwandEig.GammaMWapening, 1.15);
  }
}

TEST_F(SafetyFactors, EnglishAnnex) {
  // The settings start with values that differ from the annex's, so the expectations below can
  // only hold if the call overwrites them: factor 0 goes from 2 to 1.35 and the design method from
  // 3 to 1.
  K(0) = 2;
  Wand.DiepwandEig.GammaMBetonTrek = 3;
  EurocodeInstellingen.OntwerpMethode = 3;
  Rekenopties.NationaleBijlage[1] = true;
  ToepassenUKBijlage();
  EXPECT_EQ(EurocodeInstellingen.OntwerpMethode, 1);
  // The two annexes exclude each other: choosing this one switches on entry 2 and must also switch
  // off entry 1.
  EXPECT_FALSE(Rekenopties.NationaleBijlage[1]);
  EXPECT_TRUE(Rekenopties.NationaleBijlage[2]);
  EXPECT_EQ(K(0), 1.35);
  EXPECT_EQ(Wand.DiepwandEig.GammaMBetonDruk, 1.5);
  EXPECT_EQ(Wand.DiepwandEig.GammaMBetonTrek, 1.5);
  EXPECT_EQ(Wand.DiepwandEig.GammaMWapening, 1.15);
  // Phase 3 is the last one of the fixture, so this shows that the filling reaches the end of the
  // range.
  EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[3], 0.5);
  EXPECT_EQ(EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingLaagWater[3], 0);
}

TEST_F(SafetyFactors, LocalFileFourLinesWithAFixedNumberFormat) {
  Rekenopties.CentraleVeiligheidDamwand = 1.5;
  Rekenopties.CentraleVeiligheidAnker = -1.25;
  Rekenopties.CentraleVeiligheidGrond = 0;
  const std::string t = LokaleFactorenTekst();
  // A number has a sign position, one digit, the point, 14 decimals and an exponent with its sign
  // and four digits, 23 characters together. A minus takes the place of the leading blank, so
  // positive numbers after the first show two blanks before them.
  EXPECT_EQ(t.substr(0, t.find("Eurocode")),
            "Classic coefficients\r\n 1.50000000000000E+0000 -1.25000000000000E+0000  0.00000000000000E+0000\r\n");
  // Factors 0, 2, 1, 3 first: 1.35, 1.5, 1.0, 1.3, each 23 characters with
  // one blank between them.
  const std::string regel4 = t.substr(t.find("coefficients\r\n", 25) + 14);
  // The search above starts at position 25, past the first heading of 22 characters, and so finds
  // the second one; adding 14 skips "coefficients" and its line end.
  EXPECT_EQ(regel4.substr(0, 4 * 24),
            " 1.35000000000000E+0000  1.50000000000000E+0000  1.00000000000000E+0000  1.30000000000000E+0000 ");
  // 28 numbers of 23 characters, each with a blank except the last, and the two characters of the
  // line end: 672 - 1 + 2 = 673.
  EXPECT_EQ(regel4.size(), 28u * 24 - 1 + 2);
  EXPECT_EQ(regel4.substr(regel4.size() - 2), "\r\n");
  EXPECT_EQ(LokaalGetal(1e-5), " 1.00000000000000E-0005");
  EXPECT_EQ(LokaalGetal(1.175), " 1.17500000000000E+0000");
}

TEST_F(SafetyFactors, LocalFileReadBack) {
  // The process number keeps test processes that run at the same time out of each other's folder.
  const auto dir = std::filesystem::temp_directory_path() / ("ormitra-lf-" + std::to_string(::getpid()));
  // Neither folder is made here, so the writing has to create the missing path itself.
  const std::string naam = (dir / "sub" / "LocalPartialCoefficients").string();
  // Each factor gets a value of its own, from 1 to about 4.86, so two factors exchanged between
  // writing and reading would be noticed.
  for (int k = 0; k <= 27; ++k) K(k) = 1 + k / 7.0;
  Rekenopties.CentraleVeiligheidDamwand = 1.1;
  Rekenopties.CentraleVeiligheidAnker = 1.2;
  Rekenopties.CentraleVeiligheidGrond = 1.3;
  const auto voor = EurocodeInstellingen.PartieleFactoren;
  std::string fout;
  ASSERT_TRUE(SchrijvenLokaleFactoren(naam, fout)) << fout;
  // Binary mode keeps the line ends as they are in the file, so the comparison is byte for byte.
  std::ifstream in(naam, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, LokaleFactorenTekst());

  // Everything is changed before the reading, so the values found afterwards must come from the
  // file.
  InstellenStandaardPartieleFactoren();
  Rekenopties.CentraleVeiligheidDamwand = Rekenopties.CentraleVeiligheidAnker = Rekenopties.CentraleVeiligheidGrond = 9;
  EXPECT_EQ(LezenLokaleFactoren(naam), TLokaleFactorenUitkomst::Gelezen);
  EXPECT_EQ(Rekenopties.CentraleVeiligheidAnker, 1.2);
  // The file keeps 14 decimals, and all values lie below 10, so rounding shifts a factor by at
  // most about 5e-15. A short decimal such as 1.2 comes back exactly, hence the exact comparison
  // above.
  for (int k = 0; k <= 27; ++k) EXPECT_NEAR(K(k), voor[k], 1e-14) << k;
  EXPECT_EQ(LezenLokaleFactoren((dir / "absent").string()), TLokaleFactorenUitkomst::Afwezig);
  std::filesystem::remove_all(dir);
}

TEST_F(SafetyFactors, LocalFileShortOrUnreadable) {
  // 27 numbers: the steel factor reads as 0.
  std::string t = "Classic coefficients\r\n1.6 1.7 1.8\r\nEurocode coefficients\r\n";
  for (int i = 0; i < 27; ++i) t += " 1.20000000000000E+0000";
  t += "\r\n";
  // Starting from 1, the 0 expected below shows that a missing last number is written over the old
  // factor, and the file still counts as read.
  K(27) = 1;
  EXPECT_EQ(LezenLokaleFactorenTekst(t), TLokaleFactorenUitkomst::Gelezen);
  EXPECT_EQ(K(27), 0);
  EXPECT_EQ(K(16), 1.2);
  // Numbers need not have the fixed width of the written format: the plain 1.8 is accepted.
  EXPECT_EQ(Rekenopties.CentraleVeiligheidGrond, 1.8);

  // A comma is no decimal separator here: nothing read is taken over.
  InstellenStandaardPartieleFactoren();
  Rekenopties.CentraleVeiligheidDamwand = 1.5;
  const std::string komma = "Classic coefficients\r\n1.6 1.7 1.8\r\nEurocode coefficients\r\n1,35 1.5\r\n";
  EXPECT_EQ(LezenLokaleFactorenTekst(komma), TLokaleFactorenUitkomst::Onleesbaar);
  // The file's first line is valid and holds 1.6, yet 1.5 must remain: an error further on also
  // discards the numbers read before it.
  EXPECT_EQ(Rekenopties.CentraleVeiligheidDamwand, 1.5);
  EXPECT_EQ(K(0), 1.35);
}
