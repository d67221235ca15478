// The input echo against golden files, in rich text and plain text, for
// projects that switch on every block; the plain text against the rich text
// with its control words removed; the file handling and its failures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "tests/support/Golden.h"
#include "Projecten.h"
#include "ormitra/model/Doorsnedeklasse.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/Uitvoerbestand.h"
#include "platform/Codering.h"
#include "platform/Codetabel.h"
#include "platform/Koppeling.h"
#include "tests/support/TijdelijkeMap.h"

using namespace ormitra;
namespace fs = std::filesystem;

namespace {

using golden::Lezen;

// The lines of a file split at CR LF, without it.
std::vector<std::string> Regels(const std::string& bytes) {
  std::vector<std::string> regels;
  std::string::size_type begin = 0;
  while (begin < bytes.size()) {
    auto eind = bytes.find("\r\n", begin);
    if (eind == std::string::npos) eind = bytes.size();
    regels.push_back(bytes.substr(begin, eind - begin));
    begin = eind + 2;
  }
  return regels;
}

// Removes the control words of one line of our rich text and decodes its
// escapes; gives UTF-8. Groups are only the header's tables, whose content is
// not text.
std::string ZonderStuurwoorden(const std::string& regel) {
  std::u32string uit;
  int overslaan = 1;  // \ucN: characters that follow a \u escape
  int diepte = 0, tabelDiepte = -1;
  for (std::size_t i = 0; i < regel.size();) {
    const char c = regel[i];
    if (c == '{') {
      ++diepte;
      ++i;
      continue;
    }
    if (c == '}') {
      if (diepte == tabelDiepte) tabelDiepte = -1;
      --diepte;
      ++i;
      continue;
    }
    if (c != '\\') {
      if (tabelDiepte < 0) uit += static_cast<unsigned char>(c);
      ++i;
      continue;
    }
    const char v = i + 1 < regel.size() ? regel[i + 1] : '\0';
    if (v == '\\' || v == '{' || v == '}') {
      if (tabelDiepte < 0) uit += static_cast<unsigned char>(v);
      i += 2;
    } else if (v == '\'') {
      const auto byte = static_cast<unsigned char>(std::stoi(regel.substr(i + 2, 2), nullptr, 16));
      if (tabelDiepte < 0) uit += platform::Windows1252Teken(byte);
      i += 4;
    } else {
      std::size_t j = i + 1;
      while (j < regel.size() && std::isalpha(static_cast<unsigned char>(regel[j]))) ++j;
      const std::string woord = regel.substr(i + 1, j - i - 1);
      std::size_t k = j;
      if (k < regel.size() && (regel[k] == '-' || std::isdigit(static_cast<unsigned char>(regel[k])))) ++k;
      while (k < regel.size() && std::isdigit(static_cast<unsigned char>(regel[k]))) ++k;
      const std::string getal = regel.substr(j, k - j);
      if (k < regel.size() && regel[k] == ' ') ++k;  // the delimiter blank belongs to the word
      i = k;
      if (woord == "fonttbl" || woord == "colortbl") tabelDiepte = diepte;
      if (woord == "uc") overslaan = std::stoi(getal);
      if (woord == "u") {
        int n = std::stoi(getal);
        if (n < 0) n += 65536;
        if (tabelDiepte < 0) uit += static_cast<char32_t>(n);
        i += overslaan;
      }
    }
  }
  return platform::CodepuntenNaarUtf8(uit);
}

// Writes the echo of the current project in both forms and compares each with
// its golden file (or rewrites the golden files).
void VergelijkenMetGolden(TRekeninvoer& Invoer, const std::string& naam) {
  const ormitra::test::TijdelijkeMap tmp("ormitra-echo");
  for (bool rtf : {true, false}) {
    RTFUitvoer = rtf;
    const fs::path doel = tmp / (naam + ".ormrep");
    Invoer.Vullen(InvoerRecords);  // the echo is written as a run starts
    ASSERT_TRUE(SchrijvenEchoInvoer(Invoer, doel.string())) << naam;
    golden::Vergelijken(naam + (rtf ? ".rtf" : ".txt"), golden::LezenRapport(doel, tmp));
  }
  RTFUitvoer = true;
}

// The plain-text echo of the current project, as its file holds it.
std::string PlatteEcho(TRekeninvoer& Invoer) {
  const ormitra::test::TijdelijkeMap tmp("ormitra-echo-plat");
  RTFUitvoer = false;
  const fs::path doel = tmp / "echo.ormrep";
  Invoer.Vullen(InvoerRecords);  // the echo is written as a run starts
  const bool geschreven = SchrijvenEchoInvoer(Invoer, doel.string());
  RTFUitvoer = true;
  EXPECT_TRUE(geschreven);
  return geschreven ? golden::LezenRapport(doel, tmp) : std::string();
}

class Echo : public ::testing::Test {
 protected:
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  void SetUp() override {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
  }
  void TearDown() override { testprojecten::VastleggenInstellingen(); }
};

}  // namespace

TEST_F(Echo, EveryBlockMatchesItsGoldenFileInBothForms) {
  for (const auto& project : testprojecten::EchoProjecten()) {
    SCOPED_TRACE(project.naam);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    project.maken();
    VergelijkenMetGolden(Rekeninvoer, project.naam);
  }
}

TEST_F(Echo, ExampleProjectsMatchTheirGoldenFiles) {
  // The examples write their project files into the current folder.
  const ormitra::test::TijdelijkeMap tmp("ormitra-voorbeelden");
  const ormitra::test::WerkmapBlok werkmap(tmp);
  for (const TVoorbeeld& voorbeeld : Voorbeelden) {
    const std::string naam = "voorbeeld_" + std::string(voorbeeld.Naam);
    SCOPED_TRACE(naam);
    testprojecten::Basisproject();
    bool fout = false;
    voorbeeld.Maken(fout);
    ASSERT_FALSE(fout);
    testprojecten::VastleggenInstellingen();
    VergelijkenMetGolden(Rekeninvoer, naam);
  }
}

TEST_F(Echo, PlainTextIsTheRichTextWithoutItsControlWords) {
  int paren = 0;
  for (const auto& ingang : fs::directory_iterator(golden::Map())) {
    if (ingang.path().extension() != ".rtf") continue;
    fs::path tekst = ingang.path();
    tekst.replace_extension(".txt");
    ASSERT_TRUE(fs::exists(tekst)) << tekst;
    SCOPED_TRACE(ingang.path().filename().string());
    const auto rtf = Regels(Lezen(ingang.path()));
    const auto plat = Regels(Lezen(tekst));
    // The font and colour tables and the closing brace exist in rich text only.
    std::vector<std::string> gestript;
    for (const auto& r : rtf) {
      if (r.rfind("{\\rtf1", 0) == 0 || r.rfind("{\\colortbl", 0) == 0 || r == "\\par }") continue;
      gestript.push_back(platform::Utf8NaarWindows1252Leesbaar(ZonderStuurwoorden(r)));
    }
    ASSERT_EQ(gestript.size(), plat.size());
    for (std::size_t i = 0; i < plat.size(); ++i) EXPECT_EQ(gestript[i], plat[i]) << "line " << i + 1;
    ++paren;
  }
  EXPECT_GE(paren, static_cast<int>(testprojecten::EchoProjecten().size()));
}

namespace {

TEST_F(Echo, EarthquakeLinesSayWhetherTheRunAppliesItsCoefficients) {
  const auto& projecten = testprojecten::EchoProjecten();
  const auto aardbeving = std::find_if(projecten.begin(), projecten.end(),
                                       [](const auto& p) { return p.naam == "aardbeving"; });
  ASSERT_NE(aardbeving, projecten.end());
  const auto bevat = [](const std::string& tekst, int nummer) {
    return tekst.find(ResourceLocalizer::GetString(nummer)) != std::string::npos;
  };
  for (bool klassiek : {true, false}) {
    SCOPED_TRACE(klassiek);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    aardbeving->maken();
    Rekenopties.KlassiekeCoefficienten = klassiek;
    EurocodeInstellingen.OntwerpMethode = 2;
    const std::string echo = PlatteEcho(Rekeninvoer);
    // The classic run keeps the static coefficients and says so; the EN 1997
    // passes apply Mononobe-Okabe and say that.
    EXPECT_EQ(bevat(echo, 6500), klassiek);
    EXPECT_EQ(bevat(echo, 6501), klassiek);
    EXPECT_EQ(bevat(echo, 2571), !klassiek);
    EXPECT_EQ(bevat(echo, 2557), !klassiek);
  }
}

// The phase-by-phase mode computes on the levels as typed: the echo of the
// geometric deviations says that they are not applied there, and only there
// and only in a phase that has some.
TEST_F(Echo, GeometricDeviationsSayThatThePhaseByPhaseModeDoesNotApplyThem) {
  const std::string niet = ResourceLocalizer::GetString(7851);
  ASSERT_FALSE(niet.empty());
  struct Geval {
    bool alleFasen;
    double kerend, laag, hoog;
    bool gezegd;
  };
  for (const Geval& g : {Geval{false, 0.5, 0.3, 0.2, true}, Geval{false, 0.5, 0, 0, true}, Geval{false, 0, 0, 0.2, true},
                         Geval{true, 0.5, 0.3, 0.2, false}, Geval{false, 0, 0, 0, false}}) {
    SCOPED_TRACE(std::to_string(g.alleFasen) + " " + std::to_string(g.kerend) + " " + std::to_string(g.hoog));
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    Rekenopties.KlassiekeCoefficienten = false;
    EurocodeInstellingen.OntwerpMethode = 2;
    EurocodeInstellingen.AlleFasenMetFactoren = g.alleFasen;
    auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
    a.ExtraKerendeHoogte[1] = g.kerend;
    a.AfwijkingLaagWater[1] = g.laag;
    a.AfwijkingHoogWater[1] = g.hoog;
    const std::string echo = PlatteEcho(Rekeninvoer);
    std::size_t keer = 0;
    for (std::size_t i = echo.find(niet); i != std::string::npos; i = echo.find(niet, i + 1)) ++keer;
    EXPECT_EQ(keer, g.gezegd ? 1u : 0u);
  }
}

TEST_F(Echo, ThePassiveLimitIsPrintedOnlyWhereItIsApplied) {
  // The limit caps the coefficients the program computes for a plane
  // surface; typed coefficients, Krey's and the Culmann wedges' are used as
  // they stand, whatever the greyed switch still holds.
  struct Geval {
    const char* naam;
    bool labdas, krey, culmann, geschreven;
  };
  for (const Geval& g : {Geval{"computed", true, false, false, true}, Geval{"typed", false, false, false, false},
                         Geval{"Krey", true, true, false, false}, Geval{"Culmann", true, false, true, false}}) {
    SCOPED_TRACE(g.naam);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    Rekenopties.PassieveLabdasBeperken = true;
    Rekenopties.GrensPassieveLabdas = 3;
    Rekenopties.LabdasDoorProgramma = g.labdas;
    Rekenopties.HellendeWandMaaiveld = g.krey;
    Rekenopties.GekniktMaaiveld = g.culmann;
    const std::string echo = PlatteEcho(Rekeninvoer);
    EXPECT_EQ(echo.find(ResourceLocalizer::GetString(640)) != std::string::npos, g.geschreven);
  }
}

TEST_F(Echo, ExtraStressesAreListedAsTheRunUsesThem) {
  // An extra stress whose switch is off is not used by the run, whatever its
  // table holds: the echo lists it as 0. Extra soil stress 7.75 and extra
  // water stress 5.25 at the top of every first layer, in each stiffness
  // form's table.
  enum Vorm { Constant,
              Rek,
              NietLineair };
  struct Geval {
    const char* naam;
    Vorm vorm;
    bool grond, water;
    bool grondGetoond, waterGetoond;
  };
  for (const Geval& g : {Geval{"constant, both off", Constant, false, false, false, false},
                         Geval{"constant, soil only", Constant, true, false, true, false},
                         Geval{"constant, water only", Constant, false, true, false, true},
                         Geval{"constant, both on", Constant, true, true, true, true},
                         Geval{"linear stretch, water off", Rek, true, false, false, false},
                         Geval{"linear stretch, water on", Rek, false, true, false, true},
                         Geval{"tri-linear, soil only", NietLineair, true, false, true, false},
                         Geval{"tri-linear, water only", NietLineair, false, true, false, true}}) {
    SCOPED_TRACE(g.naam);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    Rekenopties.ConstanteBeddingstijfheid = g.vorm == Constant;
    Rekenopties.NietLineaireBeddingstijfheid = g.vorm == NietLineair;
    Rekenopties.ExtraGrondspanningen = g.grond;
    Rekenopties.ExtraWaterspanningen = g.water;
    auto& l = Grondlagen;
    for (LAAG* t : {&l.ExtraGrondspanningBovenLinks, &l.ExtraGrondspanningBovenRechts}) (*t)[1][0] = 7.75;
    for (LAAG* t : {&l.ExtraWaterspanningBovenLinks, &l.ExtraWaterspanningBovenRechts}) (*t)[1][0] = 5.25;
    const std::string echo = PlatteEcho(Rekeninvoer);
    EXPECT_EQ(echo.find("7.75E+00") != std::string::npos, g.grondGetoond);
    EXPECT_EQ(echo.find("5.25E+00") != std::string::npos, g.waterGetoond);
  }
}

}  // namespace

TEST_F(Echo, TheStressCheckLineNamesTheModulusTheUnityCheckTakes) {
  // A U-profile of fy 355 N/mm2 under partial factors: epsilon =
  // sqrt(235 / 355) = 0.8136, so a flange b/t of 30 gives r = 36.9 (class 2,
  // the plastic modulus), 35 gives 43.0 (class 3) and 45 gives 55.3
  // (class 4), both with the elastic modulus. Without the class data the
  // wall record's choice decides.
  const struct {
    double bt;
    bool klassegegevens, plastischGekozen;
    const char* klasse;  // the class line, empty when there is none
    int regel;           // the line on the stress checks
  } gevallen[] = {{30, true, false, "Section class:  2", 1854},
                  {35, true, true, "Section class:  3", 1853},
                  {45, true, true, "Section class:  4", 1853},
                  {35, false, true, "", 1854},
                  {35, false, false, "", 1853}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.bt) + (g.klassegegevens ? " with class data" : " without class data"));
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    Rekenopties.KlassiekeCoefficienten = false;
    auto& d = Wand.DamwandEig;
    d.WeerstandsmomentElastisch[1] = 1.0e-3;
    d.WeerstandsmomentPlastisch[1] = 1.2e-3;
    d.Vloeispanning[1] = 355;
    d.ProfielVorm[1] = 1;
    d.DikteFlens[1] = 0.01;
    d.BreedteFlens[1] = g.bt * 0.01;
    d.Oppervlak[1] = 0.02;
    d.DikteLijf[1] = 0.01;
    d.Hoogte[1] = 0.4;
    d.KlasseGegevensCompleet[1] = g.klassegegevens;
    d.PlastischModulus = g.plastischGekozen;
    const auto regels = Regels(PlatteEcho(Rekeninvoer));
    const auto heeft = [&](const std::string& t) { return std::find(regels.begin(), regels.end(), t) != regels.end(); };
    EXPECT_TRUE(heeft(ResourceLocalizer::GetString(g.regel)));
    EXPECT_FALSE(heeft(ResourceLocalizer::GetString(g.regel == 1853 ? 1854 : 1853)));
    if (*g.klasse) {
      EXPECT_TRUE(heeft(g.klasse));
    }
    EXPECT_EQ(PlastischeSpanningstoets(Rekeninvoer), g.regel == 1854);
  }
}

TEST_F(Echo, ASeriesLabelsItsStartLengthAsTheStartLength) {
  Wand.LengteKeuze = 2;
  Wand.StartLengteWand = 14;
  Wand.DeltaLengteWand = 2;
  Wand.AantalLengten = 5;
  for (int taal : {2, 1}) {
    TaalNummer = taal;
    TaalKeuze();
    const auto regels = Regels(PlatteEcho(Rekeninvoer));
    const std::string start = taal == 2 ? "Start length sheet pile wall [m]" : "Startlengte damwand [m]";
    const auto k = std::find_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.rfind(start, 0) == 0; });
    ASSERT_NE(k, regels.end());
    EXPECT_NE(k->find("1.4"), std::string::npos) << *k;
    EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                            [](const std::string& r) { return r.find("Step size length") != std::string::npos; }),
              0);
  }
}
