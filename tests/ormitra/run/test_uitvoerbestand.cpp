// The report file: encoding and line ends, creating and appending, the
// stand-alone echo, and what happens when the file cannot be made or written.

#include <gtest/gtest.h>

#include <clocale>
#include <filesystem>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "tests/support/Golden.h"
#include "Projecten.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Uitvoerbestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "platform/Koppeling.h"
#include "tests/support/TijdelijkeMap.h"

using namespace ormitra;
namespace fs = std::filesystem;

namespace {

using golden::Lezen;

class OutputFile : public ::testing::Test {
 protected:
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  void SetUp() override {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    vorige_ = fs::current_path();
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::VastleggenInstellingen();
  }
  ormitra::test::TijdelijkeMap map_{"ormitra-uitvoer"};
  fs::path vorige_;
};

// A sink that fails on its n-th line, as a full disk does.
class TVolleSchijf : public TUitvoerBestand {
 public:
  explicit TVolleSchijf(int n) : over_(n) {}
  int regels = 0;
  bool gesloten = false;
  void SchrijvenRegel(std::string_view) override {
    if (--over_ == 0) throw TUitvoerFout(101, "Disk write error");
    ++regels;
  }
  void Sluiten() override { gesloten = true; }

 private:
  int over_;
};

}  // namespace

TEST_F(OutputFile, RichTextEscapesEveryCharacterOutsideAsciiPlainTextUsesTheCodePage) {
  // m² holds a Windows-1252 character (0xB2); m⁴ (U+2074) and the dagger's
  // neighbour ≤ (U+2264) have none.
  RTFUitvoer = true;
  EXPECT_EQ(CoderenUitvoerRegel("[m\u00B2] [m\u2074] \u2020 \u2264"),
            "[m\\'b2] [m\\uc1\\u8308?] \\'86 \\uc1\\u8804?");
  EXPECT_EQ(CoderenUitvoerRegel("\\par \\plain\\f3 {x}"), "\\par \\plain\\f3 {x}");
  RTFUitvoer = false;
  // Plain text has no escapes: m⁴ and ≤ take their plain forms.
  EXPECT_EQ(CoderenUitvoerRegel("[m\u00B2] [m\u2074] \u2020 \u2264"), "[m\xB2] [m4] \x86 <=");
}

TEST_F(OutputFile, LinesEndInCrLfAndTheRunAppendsToTheEcho) {
  const std::string naam = (map_ / "Pit.ormrep").string();
  RTFUitvoer = true;
  Rekeninvoer.Vullen(InvoerRecords);
  ASSERT_TRUE(SchrijvenEchoInvoer(Rekeninvoer, naam));
  const std::string echo = Lezen(naam);
  EXPECT_EQ(echo.rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil Microsoft Sans Serif;}", 0), 0u);
  EXPECT_EQ(echo.find('\n'), echo.find("\r\n") + 1);
  EXPECT_EQ(echo.substr(echo.size() - 2), "\r\n");
  // A run's echo leaves the document open for the results.
  EXPECT_EQ(echo.find("\\par }"), std::string::npos);
  // The run reopens it, the engine appends through the sink and ends it.
  const auto tweede = std::make_unique<TRekenrun>();
  TRekenrun& Run = *tweede;
  Run.Rapport.Bestandsnaam = naam;
  Run.Rapport.Uitvoer = &OpenenUitvoerBestand(naam, true);
  struct Vensters : TGebruikersKoppeling {
    std::string getoond;
    void TonenUitvoer(const std::string& n) override { getoond = n; }
  } vensters;
  {
    platform::HaakBlok vensterBlok(vensters);
    SchrijvenUitvoerRegel(Run, "\\par }");
    SluitenEnTonenUitvoer(Run);
  }
  const std::string& getoond = vensters.getoond;
  EXPECT_EQ(Lezen(naam), echo + "\\par }\r\n");
  EXPECT_EQ(getoond, naam);
  EXPECT_TRUE(Run.Rapport.Afgesloten);
}

TEST_F(OutputFile, OnlyTheExactNameVelstoEchoGetsTheEndLines) {
  fs::current_path(map_);
  for (bool rtf : {true, false}) {
    RTFUitvoer = rtf;
    Rekeninvoer.Vullen(InvoerRecords);
    ASSERT_TRUE(SchrijvenEchoInvoer(Rekeninvoer, "VelstoEcho"));
    const std::string eind = std::string(rtf ? "\\par  \r\n\\par \\plain\\f4\\fs20\\cf0\\b " : " \r\n") +
                             "*** End echo of input data\r\n" + (rtf ? "\\par }\r\n" : "");
    const std::string bestand = Lezen("VelstoEcho");
    EXPECT_EQ(bestand.substr(bestand.size() - eind.size()), eind) << rtf;
    for (const char* ander : {"velstoecho", "VelstoEcho.ormrep"}) {
      Rekeninvoer.Vullen(InvoerRecords);
      ASSERT_TRUE(SchrijvenEchoInvoer(Rekeninvoer, ander));
      EXPECT_EQ(Lezen(ander).find("End echo"), std::string::npos) << ander;
    }
  }
}

TEST_F(OutputFile, AFolderThatCannotTakeFilesLeavesEverythingAsItWas) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  const fs::path naam = map_ / "missing" / "Pit.ormrep";
  EXPECT_FALSE(SchrijvenEchoInvoer(Rekeninvoer, naam.string()));
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst,
            "The folder " + (map_ / "missing").string() + "/ does not exist (any more). Save the data in another folder.");
  EXPECT_FALSE(fs::exists(naam));
}

TEST_F(OutputFile, AFileThatCannotBeCreatedIsReportedAndTheChildWindowsClose) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  struct Venster : THoofdvensterKoppeling {
    int gesloten = 0;
    void SluitenKindvensters() override { ++gesloten; }
  } venster;
  platform::HaakBlok vensterBlok(venster);
  const int& gesloten = venster.gesloten;
  // A folder of that name stands where the file should be.
  const fs::path naam = map_ / "Pit.ormrep";
  fs::create_directories(naam);
  EXPECT_FALSE(SchrijvenEchoInvoer(Rekeninvoer, naam.string()));
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_NE(opname.meldingen[0].tekst.find("Pit.ormrep"), std::string::npos);
  EXPECT_EQ(gesloten, 1);
  // A run of its own, on whatever thread, is told the same but leaves the
  // main window to the program's own run.
  const auto run = std::make_unique<TRekenrun>();
  const auto invoer = std::make_unique<TInvoerRecords>();
  EXPECT_EQ(BerekenenApart(*run, *invoer, {.Projectbestand = (map_ / "Pit.ormjob").string()}), TRekenUitkomst::NietGestart);
  ASSERT_EQ(opname.meldingen.size(), 2u);
  EXPECT_EQ(opname.meldingen[1].tekst, opname.meldingen[0].tekst);
  EXPECT_EQ(gesloten, 1);
}

// A report is never written over a pipe or a loop of links: the report is
// refused with the sentence that says what can be written, and the pipe and
// the link stay.
TEST_F(OutputFile, AReportOntoAPipeOrALinkLoopIsRefused) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  const fs::path pijp = map_ / "Pijp.ormrep", lus = map_ / "Lus.ormrep";
  ASSERT_EQ(::mkfifo(pijp.c_str(), 0644), 0);
  fs::create_symlink("Lus.ormrep", lus);
  for (const fs::path& naam : {pijp, lus}) {
    SCOPED_TRACE(naam.string());
    opname.meldingen.clear();
    EXPECT_FALSE(SchrijvenEchoInvoer(Rekeninvoer, naam.string()));
    ASSERT_EQ(opname.meldingen.size(), 1u);
    EXPECT_NE(opname.meldingen[0].tekst.find(ResourceLocalizer::GetString(6338)), std::string::npos)
        << opname.meldingen[0].tekst;
  }
  EXPECT_TRUE(fs::is_fifo(pijp));
  EXPECT_TRUE(fs::is_symlink(lus));
}

TEST_F(OutputFile, AnErrorWhileWritingIsReportedClosesTheReportAndStopsTheRun) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  struct Diensten : testprojecten::TProefDiensten {
    std::string veilig;
    void SafetyStore(bool, const std::string& code) override { veilig = code; }
  } diensten;
  TVolleSchijf schijf(40);
  Rekeninvoer.Vullen(InvoerRecords);  // the echo writes the run's input, taken as a run starts
  {
    platform::HaakBlok dienstenBlok(diensten);
    EXPECT_FALSE(SchrijvenEchoNaar(Rekeninvoer, schijf, "Pit.ormrep"));
  }
  const std::string& veilig = diensten.veilig;
  EXPECT_EQ(schijf.regels, 39);
  // No later writer appends to the broken report: it is closed, and the
  // caller, told of the failure, starts no run.
  EXPECT_TRUE(schijf.gesloten);
  // A full disk is no fault of the program: no safety store, and the
  // message names the report and the reason.
  EXPECT_EQ(veilig, "");
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst,
            "The report Pit.ormrep could not be written: Disk write error. The earlier report is kept.");
  EXPECT_EQ(opname.piepen, std::vector{platform::PiepSoort::Fout});
}

TEST_F(OutputFile, UserTextCannotBreakTheRichTextDocument) {
  // Braces and backslashes in every user text: header, file name, section,
  // phase and layer names; control characters of a hand-edited phase text.
  TekstBovenUitvoer = "a}b{c\\d\r";
  Wand.SectieOmschrijving[1] = "}";
  TekstBouwfase[1] = std::string("{\\\0\x01\x1b|", 6);
  Grondinvoer.LaagNaamLinks[1][0] = "\\}";
  Rekeninvoer.Vullen(InvoerRecords);  // the echo is written as a run starts
  TGeheugenUitvoer uit;
  SchrijvenEchoGegevens(Rekeninvoer, uit, "C:\\Data\\{Pit}.ormrep");
  std::string alles;
  for (const auto& r : uit.regels) alles += r + "\n";
  EXPECT_NE(alles.find("\\b a\\}b\\{c\\\\d\n"), std::string::npos);
  EXPECT_NE(alles.find("Saved as: C:\\\\Data\\\\\\{Pit\\}.ormrep\n"), std::string::npos);
  EXPECT_NE(alles.find("\\{\\\\\\'00\\'01\\'1b|\n"), std::string::npos) << alles;
  for (char c : alles) EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 || c == '\n') << int(c);
  // Every brace left is a control brace: the document's group stays open once.
  int diepte = 0;
  for (std::size_t i = 0; i < alles.size(); ++i) {
    if (alles[i] == '\\') {
      ++i;
      continue;
    }
    if (alles[i] == '{') ++diepte;
    if (alles[i] == '}') --diepte;
    ASSERT_GE(diepte, 1) << "at " << i;
  }
  EXPECT_EQ(diepte, 1);
}

// The date line speaks the report's language whatever the C library's
// locale: a Dutch report on an English system and an English report on a
// Dutch system alike. The first and last day and month catch a table read
// one place off.
TEST_F(OutputFile, TheDateLineSpeaksTheReportsLanguageWhateverTheLocale) {
  struct Geval {
    int taal;
    TDatumTijd moment;
    const char* regel;
  };
  const Geval gevallen[] = {
      {2, {2024, 3, 5, 2, 9, 7}, "Date is:Tuesday/5 March/2024, at: 09.07 hour"},
      {1, {2024, 3, 5, 2, 9, 7}, "Datum: dinsdag 5 maart 2024, 09.07 uur"},
      {2, {2023, 12, 31, 0, 23, 59}, "Date is:Sunday/31 December/2023, at: 23.59 hour"},
      {1, {2023, 12, 31, 0, 23, 59}, "Datum: zondag 31 december 2023, 23.59 uur"},
      {2, {2028, 1, 1, 6, 0, 0}, "Date is:Saturday/1 January/2028, at: 00.00 hour"},
      {1, {2028, 1, 1, 6, 0, 0}, "Datum: zaterdag 1 januari 2028, 00.00 uur"},
  };
  const std::string vorigeLocale = std::setlocale(LC_ALL, nullptr);
  // A locale the machine may lack leaves the C locale in place; the line
  // must not depend on either.
  for (const char* locale : {"C", "nl_NL.UTF-8", "en_US.UTF-8"}) {
    std::setlocale(LC_ALL, locale);
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(locale) + " " + g.regel);
      TaalNummer = g.taal;
      TaalKeuze();
      testprojecten::ProefDiensten().Datum = g.moment;
      EXPECT_EQ(DatumTijdRegel(), g.regel);
    }
  }
  std::setlocale(LC_ALL, vorigeLocale.c_str());
}

TEST_F(OutputFile, ReportNameOfAProject) {
  EXPECT_EQ(BepalenUitvoerBestandsnaam("/data/pit.v2/Pit.ormjob"), "/data/pit.v2/Pit.ormrep");
  EXPECT_EQ(BepalenUitvoerBestandsnaam("/data/pit.v2/Pit"), "/data/pit.v2/Pit.ormrep");
}

namespace {

// Every plain-text golden report: the run's (the built-in examples among
// them, in both languages) and the analyses'.
std::vector<fs::path> PlatteGoldenRapporten() {
  std::vector<fs::path> rapporten;
  for (const fs::path& map : {golden::Map(), fs::path(ORMITRA_BRONMAP) / "tests/ormitra/analyses/golden"})
    for (const auto& e : fs::directory_iterator(map))
      if (e.path().extension() == ".txt") rapporten.push_back(e.path());
  return rapporten;
}

}  // namespace

// A "?" squeezed between two characters ("[m?/m']", "(?I)") is a character
// the code page lacked; a question of the report ends its sentence.
TEST(PlainText, NoPlainReportHoldsAQuestionMarkForACharacter) {
  const auto rapporten = PlatteGoldenRapporten();
  ASSERT_GE(rapporten.size(), 20u);
  for (const fs::path& pad : rapporten) {
    const auto regels = golden::Regels(Lezen(pad));
    for (std::size_t i = 0; i < regels.size(); ++i) {
      const std::string& r = regels[i];
      for (std::size_t k = r.find('?'); k != std::string::npos; k = r.find('?', k + 1)) {
        const bool binnen = k > 0 && k + 1 < r.size() && r[k - 1] != ' ' && r[k + 1] != ' ' && r[k + 1] != '\r';
        EXPECT_FALSE(binnen) << pad.filename() << " line " << i + 1 << ": " << r;
      }
    }
  }
}

// The name a stopped run gives a value that is not a finite number: the text
// before it on its line, without rich-text markup, or the whole row of a
// table; a word that only contains the letters is no such value.
TEST(NonFiniteValues, TheLineNamesTheValue) {
  struct Geval {
    const char* regel;
    std::optional<std::string> naam;
  } gevallen[] = {
      {"Max. total Passive force:        INF kN/m", "Max. total Passive force"},
      {"{\\f1\\fs20\\b Vertical force}\\tab = -NAN\\par", "Vertical force"},
      {"   1.50   -INF    2.00", "1.50   -INF    2.00"},
      {"Anchor force = +INF", "Anchor force"},
      {"INFO on NANO layers, INFINITE", std::nullopt},
      {"Layer NAN1 INF_2", std::nullopt},
      {"", std::nullopt},
  };
  for (const Geval& g : gevallen) EXPECT_EQ(NietEindigeGrootheid(g.regel), g.naam) << g.regel;
}

// A line that would hold such a value is never written: the run stops with
// the phase and the name. A user's own text reading "NAN" stops nothing.
TEST_F(OutputFile, ALineWithANonFiniteValueStopsTheRunInsteadOfBeingWritten) {
  const std::string naam = (map_ / "Pit.ormrep").string();
  TBestandUitvoer& uit = OpenenUitvoerBestand(naam, false);
  uit.SchrijvenRegel("Project NAN by INF");
  int fase = 3;
  uit.FaseVolgen(&fase);
  const std::string waarde = FormatFloat("0.00", std::numeric_limits<double>::infinity());
  try {
    uit.SchrijvenRegel("Max. moment: " + waarde);
    ADD_FAILURE() << "written";
  } catch (const TNietEindigeUitkomst& e) {
    EXPECT_EQ(e.Fase, 3);
    EXPECT_EQ(e.Grootheid, "Max. moment");
  }
  uit.SchrijvenRegel("Project NAN by INF");
  BeeindigenUitvoerBestand();
  EXPECT_EQ(golden::Lezen(naam), "Project NAN by INF\r\nProject NAN by INF\r\n");
}
