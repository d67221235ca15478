// The project file: reading, writing and their failures, the examples and
// the safety store.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <sched.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ProjectbestandTekens.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/Codetabel.h"
#include "tests/support/TijdelijkeMap.h"

namespace fs = std::filesystem;
using namespace ormitra;

namespace {

const fs::path Bestanden = fs::path(ORMITRA_TESTMAP) / "bestanden";
// Whole projects as earlier versions wrote them: not among the small files
// above, which the mutation run takes as its seeds line by line.
const fs::path OudeBestanden = fs::path(ORMITRA_TESTMAP) / "oude_bestanden";

void Schrijven(const fs::path& pad, const std::string& inhoud) {
  std::ofstream(pad, std::ios::binary) << inhoud;
}

class ProjectFile : public ::testing::Test {
 protected:
  void SetUp() override {
    vorigeMap_ = fs::current_path();
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    taal_ = TaalBasis;
    TaalNummer = 2;
    TaalKeuze();
    StandaardDirectory.clear();
    MainForm.StartDirectory = map_.string();
    // Switches a new problem inherits, as a fresh program has them.
    Rekenopties.ProbabilistischeBerekening = Rekenopties.GekniktMaaiveld = false;
    Rekenopties.KlassiekeCoefficienten = Wand.DamwandGekozen = true;
    InitialiserenInvoer();
  }
  void TearDown() override {
    fs::current_path(vorigeMap_);
    platform::InstallerenInstellingen(vorigRegister_);
    TaalBasis = taal_;
    platform::VeiligSchrijvenLimiet = -1;
    MainForm.StartDirectory.clear();
    Rekenopties.ProbabilistischeBerekening = false;
    Rekenopties.GekniktMaaiveld = false;
  }

  std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }
  // Reads a fixture file; Fout as the reader leaves it.
  bool Lezen(const fs::path& pad) {
    bool fout = false;
    InlezenProjectBestand(pad.string(), fout);
    return fout;
  }
  bool SchrijvenNaar(const std::string& pad) {
    bool fout = false;
    WegschrijvenProjectBestand(pad, fout);
    return fout;
  }
  // A project file as the stored format has it, without what our own
  // keywords keep: each kept table or value goes, its caption line and the
  // lines up to the next caption (a line with letters).
  static std::string ZonderBewaard(const std::string& tekst) {
    std::string zonder;
    bool overslaan = false;
    std::size_t begin = 0;
    while (begin < tekst.size()) {
      std::size_t eind = tekst.find("\r\n", begin);
      if (eind == std::string::npos) eind = tekst.size();
      const std::string regel = tekst.substr(begin, eind - begin);
      const bool letters = regel.find_first_of("abcdefghijklmnopqrstuvwxyz&") != std::string::npos;
      if (letters) overslaan = regel.find("Kept") != std::string::npos;
      if (!overslaan) zonder += regel + "\r\n";
      begin = eind + 2;
    }
    return zonder;
  }
  // Saves the problem, takes away what our own keywords keep and reads that
  // into a new problem, as a file of the stored format reads. Gives its text.
  std::string LezenZonderBewaard() {
    EXPECT_FALSE(SchrijvenNaar(Pad("bewaard.ormjob")));
    const std::string tekst = platform::LezenBestandGeheel(Pad("bewaard.ormjob"));
    const std::string zonder = ZonderBewaard(tekst);
    EXPECT_NE(zonder, tekst);
    EXPECT_EQ(zonder.find("Kept"), std::string::npos);
    Schrijven(Pad("oud.ormjob"), zonder);
    InitialiserenInvoer();
    EXPECT_FALSE(Lezen(Pad("oud.ormjob")));
    return zonder;
  }
  std::string LaatsteMelding() const { return opname_.meldingen.empty() ? "" : opname_.meldingen.back().tekst; }

  ormitra::test::TijdelijkeMap map_{"projectbestand"};
  fs::path vorigeMap_;
  // The safety store's calls, recorded; the real safety store where a test
  // switches it on.
  struct Diensten : TRekenDiensten {
    std::vector<std::string> codes;
    bool echt = false;
    void SafetyStore(bool piep, const std::string& code) override {
      if (echt) return TRekenDiensten::SafetyStore(piep, code);
      EXPECT_TRUE(piep);
      codes.push_back(code);
    }
  } diensten_;
  platform::HaakBlok dienstenBlok_{diensten_};
  std::vector<std::string>& codes_ = diensten_.codes;
  // The notices of a safety store.
  struct Vensters : TGebruikersKoppeling {
    std::vector<std::string> notices;
    void TonenOpslagBijFout(const std::string& code) override { notices.push_back(code); }
  } vensters_;
  platform::HaakBlok venstersBlok_{vensters_};
  platform::OpnameKoppeling opname_;
  platform::HaakBlok blok_{opname_};
  platform::GeheugenRegister register_;
  platform::Register* vorigRegister_ = nullptr;
  int taal_ = 0;
};

}  // namespace

// ---------------------------------------------------------------------------
// The built-in examples.

TEST_F(ProjectFile, EveryExampleWrittenReadAndWrittenAgainIsByteIdentical) {
  fs::current_path(map_);
  bool fout = true;
  MakenAlleVoorbeelden(fout);
  EXPECT_FALSE(fout);
  for (const TVoorbeeld& voorbeeld : Voorbeelden) {
    const std::string naam(voorbeeld.Bestandsnaam);
    ASSERT_TRUE(fs::exists(Pad(naam))) << naam;
    EXPECT_FALSE(Lezen(Pad(naam))) << naam;
    EXPECT_FALSE(SchrijvenNaar(Pad("again.ormjob")));
    EXPECT_EQ(platform::LezenBestandGeheel(Pad("again.ormjob")), platform::LezenBestandGeheel(Pad(naam))) << naam;
  }
  EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
  EXPECT_TRUE(codes_.empty());
}

TEST_F(ProjectFile, TheSimpleExampleAimsItsAnchorAtTheMiddleOfTheAnchorWall) {
  fs::current_path(map_);
  VoorbeeldEenvoudig();
  ASSERT_FALSE(Lezen(Pad("ExampleSimple.ormjob")));
  // atan(((0.5 + 6) / 2 - 3) / 20) = 0.716 degrees; 20 / cos of it = 20.0016 m.
  EXPECT_NEAR(Verankering.AnkerHoekRechts[3][1], 0.716, 0.0005);
  EXPECT_NEAR(Verankering.AnkerLengteRechts[4][1], 20.0016, 0.00005);
  EXPECT_EQ(Verankering.AantalAnkersRechts[2], 0);
  EXPECT_EQ(MainForm.Databestand, "ExampleSimple.ormjob");
  EXPECT_EQ(TekstBovenUitvoer, ResourceLocalizer::GetString(482) + "\r" + ResourceLocalizer::GetString(483) + "\r");
}

TEST_F(ProjectFile, TheDiaphragmWallExampleLeavesTheSimpleExampleBesideIt) {
  fs::current_path(map_);
  VoorbeeldDiepwand();
  EXPECT_EQ(MainForm.Databestand, "ExampleDiaphragmWall.ormjob");
  ASSERT_FALSE(Lezen(Pad("ExampleSimple.ormjob")));
  EXPECT_TRUE(Wand.DamwandGekozen);
  EXPECT_EQ(AantalBouwfasen, 4);
  ASSERT_FALSE(Lezen(Pad("ExampleDiaphragmWall.ormjob")));
  EXPECT_FALSE(Wand.DamwandGekozen);
  EXPECT_EQ(AantalBouwfasen, 10);
  EXPECT_EQ(VerendeSteunpunten.AantalVerendeSteunpunten[9], 3);
  EXPECT_EQ(Wand.DiepwandEig.AsWapRechts[1], 4000);
  EXPECT_EQ(Wand.SectieOmschrijving[1], "Diaphragm wall: 1");  // message 1971, ": " and the number
}

TEST_F(ProjectFile, TheShippedEarthquakeExampleIsWhatItsSourceWrites) {
  const fs::path geleverd = fs::path(GeleverdeVoorbeeldenMap()) / VoorbeeldAardbevingNaam;
  ASSERT_TRUE(fs::exists(geleverd)) << geleverd;
  VullenAardbevingsvoorbeeld();
  ASSERT_FALSE(SchrijvenNaar(Pad("bron.ormjob")));
  EXPECT_EQ(platform::LezenBestandGeheel(Pad("bron.ormjob")), platform::LezenBestandGeheel(geleverd));
  // Read back: the earthquake acts in the last phase, the clay does not drain.
  InitialiserenInvoer();
  fs::current_path(map_);
  bool fout = true;
  VoorbeeldAardbeving(fout);
  ASSERT_FALSE(fout);
  EXPECT_TRUE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AardbevingsBelasting.AantalBouwfasenZonderAardbeving + 1, AantalBouwfasen);
  EXPECT_TRUE(AardbevingsBelasting.DynamischDoorlatendLinks[0]);
  EXPECT_FALSE(AardbevingsBelasting.DynamischDoorlatendLinks[1]);
  EXPECT_GT(Peilen.Grondwaterstand[1][AantalBouwfasen], Peilen.MaaiveldLinks[AantalBouwfasen]);  // water on both sides
  EXPECT_EQ(MainForm.Databestand, "ExampleEarthquake.ormjob");
}

TEST_F(ProjectFile, AMissingEarthquakeExampleGivesTheReadersMessage) {
  fs::current_path(map_);
  bool fout = false;
  InlezenProjectBestand(Pad("ExampleEarthquake-missing.ormjob"), fout);
  EXPECT_TRUE(fout);
  EXPECT_EQ(LaatsteMelding(), ResourceLocalizer::GetString(625) + " (" + Pad("ExampleEarthquake-missing.ormjob") + ")");
}

// ---------------------------------------------------------------------------
// Edge cases of the frame, as small files.

TEST_F(ProjectFile, EdgeCasesOfHandEditedFiles) {
  struct Geval {
    const char* bestand;
    bool fout;
    std::function<void()> controle;
    std::size_t waarschuwingen = 0;  // of a file that reads
  };
  const Geval gevallen[] = {
      // Cut off after its first line: it would open as a new problem.
      {"alleen_banner.ormjob", true, [] { EXPECT_EQ(AantalBouwfasen, 1); }},
      // The surface before the phase count: read with one phase, its section
      // lacks what every saved project holds after the surface levels.
      {"volgorde.ormjob", true, [] {}},
      {"onbekende_regel.ormjob", false,
       [] {
         EXPECT_EQ(AantalBouwfasen, 4);
         EXPECT_TRUE(Rekenopties.ConstanteBeddingstijfheid);  // found in the next pass
       }},
      // An empty line with a keyword after it in its section: the keyword
      // would be lost, so the file is refused.
      {"lege_regel.ormjob", true, [] {}},
      // The steel wall's section after set-ups that chose a diaphragm wall:
      // one of the two is wrong, and the section would not be read.
      {"andere_wand.ormjob", true, [] {}},
      {"getal_punt.ormjob", false, [] { EXPECT_EQ(Wand.EModulusWand, 1.5); }},
      // Another first line, as earlier versions wrote.
      {"andere_banner.ormjob", false, [] { EXPECT_EQ(Wand.EModulusWand, 1.5); }},
      {"getal_exponent.ormjob", false, [] { EXPECT_EQ(Wand.EModulusWand, 1.5); }},
      {"koptekst_lege_regel.ormjob", false,
       [] {
         // An empty line inside the header text keeps the rest of it.
         EXPECT_EQ(TekstBovenUitvoer, "Line one\r\rLine three\r");
         EXPECT_EQ(TekstBouwfase[1], "  phase one");
         EXPECT_EQ(TekstBouwfase[2], "");
       }},
      // Anchor types as older versions wrote them, without the line of the
      // permanent anchor: read as permanent, and the warning names the line.
      {"oude_ankertypen.ormjob", false,
       [] {
         EXPECT_EQ(Verankering.AantalAnkerTypes, 3);
         EXPECT_EQ(Verankering.AnkerTypeOppervlak[1], 0.003);
         EXPECT_EQ(Verankering.AnkerTypeEModulus[2], 2.0e8);
         EXPECT_EQ(Verankering.AnkerTypeVloeikracht[2], 0.0);  // "7.2.0" is no number: 0
         EXPECT_EQ(Verankering.AnkerTypeVoorspanning[2], 300.0);
         EXPECT_EQ(Verankering.AnkerTypeVloeikracht[3], 600.0);
         for (int j = 1; j <= 3; ++j) EXPECT_TRUE(EurocodeInstellingen.PermanentAnker[j]);
         EXPECT_TRUE(Verankering.AnkerschotAanwezigRechts);
         EXPECT_EQ(Verankering.AnkerschotBovenkantRechts, 0.5);
       },
       1},
      {"getal_komma.ormjob", true, [] {}},
      // A 201-digit modulus is refused, not cut to its first 64 digits.
      {"getal_te_lang.ormjob", true, [] { EXPECT_EQ(Wand.EModulusWand, 2.1e8); }},
      {"te_veel_lagen.ormjob", true,
       [] {
         for (int p = 1; p <= MaxBouwfasen; ++p) EXPECT_EQ(Grondlagen.AantalLagenLinks[p], 1);
       }},
      {"te_veel_fasen.ormjob", true, [] { EXPECT_EQ(AantalBouwfasen, 1); }},
      {"te_veel_ankers.ormjob", true, [] { EXPECT_EQ(Verankering.AantalAnkersLinks[1], 0); }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    InitialiserenInvoer();
    MainForm.MenucodesChecked.Vullen(false);
    opname_.meldingen.clear();
    codes_.clear();
    EXPECT_EQ(Lezen(Bestanden / g.bestand), g.fout);
    g.controle();
    if (g.fout) {
      // The reader's failure path: error beep and the error dialog naming
      // the file, no safety store of the data partly read; the steps after
      // the sections did not run.
      ASSERT_EQ(opname_.meldingen.size(), 1u);
      EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Fout);
      EXPECT_EQ(LaatsteMelding().rfind("The file " + (Bestanden / g.bestand).string() + " cannot be read: ", 0), 0u)
          << LaatsteMelding();
      EXPECT_TRUE(codes_.empty());
      EXPECT_EQ(opname_.piepen.back(), platform::PiepSoort::Fout);
      EXPECT_FALSE(MainForm.MenucodesChecked[1]);
    } else {
      EXPECT_EQ(opname_.meldingen.size(), g.waarschuwingen) << LaatsteMelding();
      for (const auto& m : opname_.meldingen) EXPECT_EQ(m.soort, platform::MeldingSoort::Waarschuwing);
      EXPECT_TRUE(codes_.empty());
    }
  }
}

TEST_F(ProjectFile, AFileThatIsNoProjectIsRefusedNotReadAsABlankProject) {
  // Neither the banner nor a section keyword: an empty file, a note, random
  // bytes, and a project saved as UTF-16 (its keywords hold NUL bytes).
  for (const char* naam : {"geen_project_leeg.ormjob", "geen_project_notitie.ormjob", "geen_project_bytes.ormjob",
                           "geen_project_utf16.ormjob"}) {
    SCOPED_TRACE(naam);
    opname_.meldingen.clear();
    opname_.piepen.clear();
    const fs::path pad = Bestanden / naam;
    EXPECT_TRUE(Lezen(pad));
    ASSERT_EQ(opname_.meldingen.size(), 1u);
    EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Fout);
    EXPECT_EQ(LaatsteMelding(), "The file is not an Ormitra project file (" + pad.string() + ")");
    EXPECT_EQ(opname_.piepen, std::vector{platform::PiepSoort::Fout});
    // Nothing went wrong inside the program: no safety store.
    EXPECT_TRUE(codes_.empty());
  }
  // The message in Dutch.
  TaalNummer = 1;
  TaalKeuze();
  const fs::path pad = Bestanden / "geen_project_leeg.ormjob";
  EXPECT_TRUE(Lezen(pad));
  EXPECT_EQ(LaatsteMelding(), "Het bestand is geen Ormitra-projectbestand (" + pad.string() + ")");
  // The text reader refuses such a text on its failure path as well.
  EXPECT_THROW(LezenProjectbestandTekst("just a note\r\n"), GeenProjectbestandFout);
}

TEST_F(ProjectFile, ACountBeyondItsArrayIsRefusedWithAClearMessage) {
  EXPECT_TRUE(Lezen(Bestanden / "te_veel_lagen.ormjob"));
  EXPECT_NE(LaatsteMelding().find("The count 26 of \"NumberOfSoilLayers\" (line 5) lies outside 0..25"),
            std::string::npos)
      << LaatsteMelding();
}

TEST_F(ProjectFile, ACommaAsDecimalSeparatorIsAnInvalidNumber) {
  EXPECT_TRUE(Lezen(Bestanden / "getal_komma.ormjob"));
  EXPECT_EQ(LaatsteMelding(), "The file " + (Bestanden / "getal_komma.ormjob").string() +
                                  " cannot be read: Invalid numeric format (line 4: \"1,5\").");
}

// The simple example (4 phases) with one line of its frame deleted, moved or
// repeated: each is refused before anything is read, naming the line, where
// before a missing first line or "&SetUps" line dropped the set-ups and read
// one phase without a word. No safety store: nothing went wrong inside the
// program. The example itself is read as before.
TEST_F(ProjectFile, AFileWithADamagedFrameIsRefusedNamingTheLine) {
  fs::current_path(map_);
  VoorbeeldEenvoudig();
  const std::string goed = platform::LezenBestandGeheel(Pad("ExampleSimple.ormjob"));
  std::vector<std::string> r;  // the lines, r[0] is line 1
  for (std::size_t b = 0; b < goed.size();) {
    const std::size_t e = goed.find("\r\n", b);
    r.push_back(goed.substr(b, e - b));
    b = e + 2;
  }
  const auto nr = [&](std::string_view regel, int keer = 1) {
    for (std::size_t i = 0; i < r.size(); ++i)
      if (r[i] == regel && --keer == 0) return static_cast<int>(i);
    ADD_FAILURE() << regel;
    return 0;
  };
  ASSERT_EQ(r[0], ProjectBanner);
  ASSERT_EQ(r[1], "&SetUps");
  const int kop = nr("&HeaderText"), eindeSetUps = kop - 1, wand = nr("&VelstoProperties");
  const int laatste = static_cast<int>(r.size()) - 1;
  ASSERT_EQ(r[eindeSetUps], "&End");
  ASSERT_EQ(r[laatste], "&End");
  const std::string S = "\"&SetUps\"", H = "\"&HeaderText\"", E = "\"&End\"";
  const std::string bannerWeg = "line 1 holds \"&SetUps\" where the first line of the file belongs: the first line is missing";
  const auto regel = [](int i) { return std::to_string(i + 1); };  // the file's number of r[i]
  struct Geval {
    const char* naam;
    std::function<void(std::vector<std::string>&)> schade;
    std::string reden;
  };
  const auto weg = [](int i) { return [i](std::vector<std::string>& v) { v.erase(v.begin() + i); }; };
  const auto dubbel = [](int i) { return [i](std::vector<std::string>& v) { v.insert(v.begin() + i, v[i]); }; };
  // Line i moved so that it stands before line j of the original.
  const auto naar = [](int i, int j) {
    return [i, j](std::vector<std::string>& v) {
      const std::string x = v[i];
      v.insert(v.begin() + j, x);
      v.erase(v.begin() + (j < i ? i + 1 : i));
    };
  };
  const Geval gevallen[] = {
      {"first line deleted", weg(0), bannerWeg},
      {"first line moved to the end", naar(0, laatste + 1), bannerWeg},
      {"first line repeated", dubbel(0), "line 2 repeats the first line of the file"},
      {"first line moved into the set-ups", naar(0, 4), bannerWeg},
      {"\"&SetUps\" deleted", weg(1), "line 2 stands outside every section: the line that begins its section is missing"},
      {"\"&SetUps\" repeated", dubbel(1),
       "line 3 begins the section " + S + " while the section " + S + " of line 2 has not been closed by " + E},
      {"\"&SetUps\" moved after its first keyword", naar(1, 3),
       "line 2 stands outside every section: the line that begins its section is missing"},
      {"the set-ups' \"&End\" deleted", weg(eindeSetUps),
       "line " + regel(kop - 1) + " begins the section " + H + " while the section " + S +
           " of line 2 has not been closed by " + E},
      {"the set-ups' \"&End\" repeated", dubbel(eindeSetUps),
       "line " + regel(eindeSetUps + 1) + " holds " + E + " outside every section"},
      {"the set-ups' \"&End\" moved up one line", naar(eindeSetUps, eindeSetUps - 1),
       "line " + regel(eindeSetUps) + " stands outside every section: the line that begins its section is missing"},
      {"\"&HeaderText\" moved into the wall section", naar(kop, wand + 2),
       "line " + regel(kop) + " stands outside every section: the line that begins its section is missing"},
      {"\"&SetUps\" repeated after the last section", [](std::vector<std::string>& v) { v.push_back("&SetUps"); },
       "line " + regel(laatste + 1) + " begins the section " + S + " a second time (the first time on line 2)"},
      {"the last \"&End\" deleted", weg(laatste),
       "the section \"&DeepCircularSlipPlanes\" of line " + regel(nr("&DeepCircularSlipPlanes")) +
           " is not closed by " + E + " before the end of the file"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::vector<std::string> v = r;
    g.schade(v);
    std::string tekst;
    for (const std::string& x : v) tekst += x + "\r\n";
    const fs::path pad = map_ / "kapot.ormjob";
    Schrijven(pad, tekst);
    InitialiserenInvoer();
    MainForm.MenucodesChecked.Vullen(false);
    opname_.meldingen.clear();
    codes_.clear();
    EXPECT_TRUE(Lezen(pad));
    ASSERT_EQ(opname_.meldingen.size(), 1u);
    EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Fout);
    EXPECT_EQ(LaatsteMelding(), "The file " + pad.string() + " cannot be read: " + g.reden + ".");
    EXPECT_TRUE(codes_.empty());
    EXPECT_EQ(opname_.piepen.back(), platform::PiepSoort::Fout);
    // Nothing was read: the new problem's single phase, no group filled in.
    EXPECT_EQ(AantalBouwfasen, 1);
    EXPECT_FALSE(MainForm.MenucodesChecked[1]);
  }
  // One of the four phase texts deleted: the phase texts, taken line by
  // line, would take the section's "&End" for the fourth.
  {
    std::vector<std::string> v = r;
    const int fasen = nr("  Text_At_Each_Construction_Phase") + 1;
    v.erase(v.begin() + fasen);
    std::string tekst;
    for (const std::string& x : v) tekst += x + "\r\n";
    try {
      LezenProjectbestandTekst(tekst);
      ADD_FAILURE() << "read without a phase text";
    } catch (const BeschadigdProjectbestandFout& e) {
      EXPECT_EQ(std::string(e.what()), "line " + regel(fasen + 3) +
                                           " holds \"&End\" where a text of its section belongs: a line of the "
                                           "section is missing or out of place");
    }
  }
  opname_.meldingen.clear();
  EXPECT_FALSE(Lezen(Pad("ExampleSimple.ormjob")));
  EXPECT_EQ(AantalBouwfasen, 4);
  // The text reader refuses it the same way, and says it in Dutch.
  TaalNummer = 1;
  TaalKeuze();
  try {
    LezenProjectbestandTekst(goed.substr(goed.find("\r\n") + 2));
    ADD_FAILURE() << "read without its first line";
  } catch (const BeschadigdProjectbestandFout& e) {
    EXPECT_STREQ(e.what(),
                 "regel 1 bevat \"&SetUps\" waar de eerste regel van het bestand hoort: de eerste regel ontbreekt");
  }
}

TEST_F(ProjectFile, LfLineEndsReadAsCrLf) {
  fs::current_path(map_);
  VoorbeeldAFDA();
  std::string inhoud = platform::LezenBestandGeheel(Pad("ExampleAFDA.ormjob"));
  std::string lf;
  for (char c : inhoud)
    if (c != '\r') lf += c;
  Schrijven(map_ / "lf.ormjob", lf);
  ASSERT_FALSE(Lezen(map_ / "lf.ormjob"));
  ASSERT_FALSE(SchrijvenNaar(Pad("crlf.ormjob")));
  EXPECT_EQ(platform::LezenBestandGeheel(Pad("crlf.ormjob")), inhoud);
}

TEST_F(ProjectFile, ProbabilisticAndKinkedKeepTheValuesTheFileDoesNotHold) {
  // A file of a kinked surface holds no plane surface levels.
  VoorbeeldEenvoudig();
  Rekenopties.ProbabilistischeBerekening = true;
  Rekenopties.GekniktMaaiveld = true;
  Wand.EModulusWand = 1.5;
  ASSERT_FALSE(SchrijvenNaar(Pad("geknikt.ormjob")));
  Wand.EModulusWand = 2.1e8;
  Peilen.MaaiveldLinks[1] = 4.25;
  EXPECT_FALSE(Lezen(Pad("geknikt.ormjob"))) << LaatsteMelding();
  EXPECT_EQ(Peilen.MaaiveldLinks[1], 4.25);  // no reset
  EXPECT_EQ(Wand.EModulusWand, 1.5);
}

// ---------------------------------------------------------------------------
// Names and folders.

TEST_F(ProjectFile, LongPathsAreAcceptedUpToTheSystemsOwnLimits) {
  // A path longer than 255 characters is an ordinary path here; only a name
  // in a folder over 255 bytes or a whole path over 4095 is refused, by name
  // and before anything is touched.
  const std::string basis = map_.string() + "/";
  const std::string diep = basis + std::string(200, 'd') + "/" + std::string(200, 'e');
  fs::create_directories(diep);
  const std::string lang = diep + "/project.ormjob";
  ASSERT_GT(lang.size(), 400u);
  EXPECT_FALSE(SchrijvenNaar(lang)) << LaatsteMelding();
  EXPECT_FALSE(Lezen(lang));
  EXPECT_TRUE(opname_.meldingen.empty());

  std::string diepst = basis;
  while (diepst.size() < 4096) diepst += std::string(200, 'c') + "/";
  const std::string teLang[] = {basis + std::string(256 - 7, 'a') + ".ormjob", diepst + "p.ormjob"};
  for (const std::string& naam : teLang) {
    opname_.meldingen.clear();
    EXPECT_TRUE(SchrijvenNaar(naam));
    EXPECT_TRUE(Lezen(naam));
    ASSERT_EQ(opname_.meldingen.size(), 2u);
    EXPECT_EQ(LaatsteMelding(), "The file name " + naam +
                                    " is too long for the system: a folder or file name may hold at most 255 "
                                    "bytes, the whole path at most 4095.");
  }
  EXPECT_TRUE(codes_.empty());
}

TEST_F(ProjectFile, AFolderThatCannotHoldFilesGivesTheFolderMessage) {
  // Permission bits do not stop root; a folder below a plain file cannot
  // hold anything for anybody.
  Schrijven(map_ / "gewoon", "x");
  const std::string doel = Pad("gewoon/project.ormjob");
  EXPECT_TRUE(SchrijvenNaar(doel));
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_EQ(LaatsteMelding(), "The folder " + Pad("gewoon") +
                                  "/ cannot take new files: it is not a folder. Save the data in another folder.");
  EXPECT_TRUE(codes_.empty());
  // The busy cursor went on and off again.
  ASSERT_FALSE(opname_.cursor.empty());
  EXPECT_FALSE(opname_.cursor.back());
  // A folder deleted while its project was open: it does not exist, and no
  // rights would help.
  fs::create_directories(map_ / "weg");
  fs::remove(map_ / "weg");
  EXPECT_TRUE(SchrijvenNaar(Pad("weg/project.ormjob")));
  EXPECT_EQ(LaatsteMelding(), "The folder " + Pad("weg") + "/ does not exist (any more). Save the data in another folder.");
  EXPECT_TRUE(codes_.empty());
}

TEST_F(ProjectFile, AnExistingFileThatCannotBeOpenedIsAFailure) {
  // A folder with the project's name, a device that never ends and a pipe
  // without a writer: each refused before a byte is read, in a sentence that
  // names the file and why.
  fs::create_directories(map_ / "map.ormjob");
  const std::string pijp = Pad("pijp.ormjob");
  ASSERT_EQ(mkfifo(pijp.c_str(), 0600), 0);
  const std::string geen = "it is no ordinary file but a device, a pipe or a socket";
  const std::pair<std::string, std::string> gevallen[] = {
      {Pad("map.ormjob"), "Is a directory"}, {"/dev/zero", geen}, {pijp, geen}};
  for (const auto& [naam, reden] : gevallen) {
    EXPECT_TRUE(Lezen(naam));
    EXPECT_EQ(LaatsteMelding(), "The file " + naam + " cannot be read: " + reden + ".");
  }
  EXPECT_TRUE(codes_.empty());  // nothing was read: no safety store of a reset model
}

TEST_F(ProjectFile, AnEmptyNameDoesNothing) {
  Wand.EModulusWand = 7;
  bool fout = true;
  InlezenProjectBestand("", fout);
  EXPECT_TRUE(fout);
  EXPECT_EQ(Wand.EModulusWand, 7);
  EXPECT_TRUE(opname_.meldingen.empty());
}

// ---------------------------------------------------------------------------
// Safe saving.

TEST_F(ProjectFile, ASaveThatFailsHalfWayLeavesTheEarlierFileUnchanged) {
  const std::string doel = Pad("project.ormjob");
  Wand.EModulusWand = 1.25e8;
  ASSERT_FALSE(SchrijvenNaar(doel));
  const std::string eerder = platform::LezenBestandGeheel(doel);
  codes_.clear();

  Wand.EModulusWand = 3e8;
  platform::VeiligSchrijvenLimiet = 1000;  // the disk is full after 1000 bytes
  EXPECT_TRUE(SchrijvenNaar(doel));
  EXPECT_EQ(platform::LezenBestandGeheel(doel), eerder);
  // No temporary file is left behind.
  int bestanden = 0;
  for (const auto& e : fs::directory_iterator(map_)) bestanden += e.is_regular_file();
  EXPECT_EQ(bestanden, 1);
  platform::VeiligSchrijvenLimiet = -1;
  // A long name (the longest a folder entry may have) saves as well: the
  // temporary name does not grow with it.
  fs::current_path(map_);
  const std::string lang = std::string(255 - 7, 'b') + ".ormjob";
  EXPECT_FALSE(SchrijvenNaar(lang)) << LaatsteMelding();
  EXPECT_TRUE(fs::exists(map_ / lang));
  // A full disk is a file problem: no safety store, and the message says
  // which file, why, and that the earlier one is kept.
  EXPECT_TRUE(codes_.empty());
  EXPECT_EQ(opname_.meldingen.front().tekst,
            "The file " + doel +
                " could not be written: No space left on device. The earlier file is kept unchanged; the input is "
                "still in the program.");
}

TEST_F(ProjectFile, AFileInUseIsNotOverwritten) {
  const std::string doel = Pad("bezet.ormjob");
  Schrijven(doel, "earlier");
  std::ofstream open(doel, std::ios::app);
  const int fd = ::open(doel.c_str(), O_RDWR);
  ASSERT_GE(fd, 0);
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  // A lock of this process does not show to itself; a child holds it.
  const pid_t kind = fork();
  if (kind == 0) {
    fcntl(fd, F_SETLKW, &lock);
    pause();
    _exit(0);
  }
  // Wait until the child's lock shows, without a timed wait.
  for (int i = 0; i < 100000 && !BestandBezet(doel); ++i) sched_yield();
  EXPECT_TRUE(SchrijvenNaar(doel));
  kill(kind, SIGKILL);
  waitpid(kind, nullptr, 0);
  close(fd);
  EXPECT_EQ(LaatsteMelding(), ResourceLocalizer::GetString(626));
  EXPECT_EQ(platform::LezenBestandGeheel(doel), "earlier");
}

TEST_F(ProjectFile, SavingOntoAFoldersNameSaysAFolderHasThatName) {
  // A folder cannot be opened for writing; that is no file in use.
  const std::string doel = Pad("project.ormjob");
  std::filesystem::create_directory(doel);
  EXPECT_TRUE(SchrijvenNaar(doel));
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_EQ(LaatsteMelding(), "There is a folder named " + doel +
                                  "; the data are not saved. Give the data file a name that no folder has.");
  EXPECT_TRUE(std::filesystem::is_directory(doel));
  EXPECT_TRUE(codes_.empty());
}

// A project opened through a symbolic link: the save goes into the linked
// file and the link stays; opening clears the temporary files a killed
// process left beside the link and beside the file.
TEST_F(ProjectFile, AProjectOpenedThroughALinkIsSavedIntoTheLinkedFile) {
  fs::create_directories(map_ / "echt");
  fs::create_directories(map_ / "links");
  const std::string echt = Pad("echt/p.ormjob"), link = Pad("links/p.ormjob");
  Wand.EModulusWand = 1.25e8;
  ASSERT_FALSE(SchrijvenNaar(echt));
  fs::create_symlink("../echt/p.ormjob", link);
  const pid_t kind = fork();
  if (kind == 0) _exit(0);
  ASSERT_EQ(waitpid(kind, nullptr, 0), kind);
  const std::string wees = ".~" + std::to_string(kind) + "-1.tmp";
  for (const char* m : {"echt", "links"}) Schrijven(map_ / m / wees, "half");
  EXPECT_FALSE(Lezen(link));
  EXPECT_FALSE(fs::exists(map_ / "echt" / wees));
  EXPECT_FALSE(fs::exists(map_ / "links" / wees));
  Wand.EModulusWand = 3e8;
  EXPECT_FALSE(SchrijvenNaar(link));
  EXPECT_TRUE(fs::is_symlink(link));
  Wand.EModulusWand = 0;
  EXPECT_FALSE(Lezen(echt));
  EXPECT_EQ(Wand.EModulusWand, 3e8);
}

TEST_F(ProjectFile, TheModeOfAnExistingFileIsKept) {
  const std::string doel = Pad("modus.ormjob");
  Schrijven(doel, "x");
  fs::permissions(doel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  ASSERT_FALSE(SchrijvenNaar(doel));
  EXPECT_EQ(fs::status(doel).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// ---------------------------------------------------------------------------
// Values that a combination of settings might leave out of the file (a bent
// surface, constant soil, the soil per phase): written and read back whole.

TEST_F(ProjectFile, TheUnitWeightOfWaterSurvivesAKinkedSurface) {
  Rekenopties.GekniktMaaiveld = true;
  Peilen.VolumegewichtWater = 10.05;
  ASSERT_FALSE(SchrijvenNaar(Pad("geknikt.ormjob")));
  Rekenopties.GekniktMaaiveld = false;
  InitialiserenInvoer();
  ASSERT_FALSE(Lezen(Pad("geknikt.ormjob")));
  EXPECT_TRUE(Rekenopties.GekniktMaaiveld);
  EXPECT_EQ(Peilen.VolumegewichtWater, 10.05);
}

TEST_F(ProjectFile, ExtraStressesSurviveConstantSoil) {
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = true;
  AantalBouwfasen = 2;
  Grondlagen.ExtraGrondspanningBovenLinks[1][1] = 12.5;
  Grondlagen.ExtraWaterspanningOnderRechts[1][0] = -3.25;
  ASSERT_FALSE(SchrijvenNaar(Pad("constant.ormjob")));
  InitialiserenInvoer();
  ASSERT_FALSE(Lezen(Pad("constant.ormjob")));
  EXPECT_EQ(Grondlagen.ExtraGrondspanningBovenLinks[1][1], 12.5);
  EXPECT_EQ(Grondlagen.ExtraWaterspanningOnderRechts[1][0], -3.25);
  // Copied to the other phase after the read, as the constant soil asks.
  EXPECT_EQ(Grondlagen.ExtraGrondspanningBovenLinks[2][1], 12.5);
}

TEST_F(ProjectFile, OneExtraStressSwitchOnSurvivesTheSoilPerPhase) {
  // The soil per phase holds one flag for both switches; a pair with only
  // the water stresses on kept reading back as both off.
  Rekenopties.GrondConstantAlleBouwfasen = false;
  for (const auto& [grond, water] : {std::pair{false, true}, std::pair{true, false}, std::pair{true, true},
                                     std::pair{false, false}}) {
    Rekenopties.ExtraGrondspanningen = grond;
    Rekenopties.ExtraWaterspanningen = water;
    ASSERT_FALSE(SchrijvenNaar(Pad("extra.ormjob")));
    Rekenopties.ExtraGrondspanningen = !grond;
    Rekenopties.ExtraWaterspanningen = !water;
    ASSERT_FALSE(Lezen(Pad("extra.ormjob")));
    EXPECT_EQ(Rekenopties.ExtraGrondspanningen, grond);
    EXPECT_EQ(Rekenopties.ExtraWaterspanningen, water);
  }
}

// The data of both ways of every switched input, in memory and read back:
// the angles and the typed coefficients, the three kinds of springs with the
// tri-linear bend factors, the passive limit and the curved-plane choice, the
// extra soil and water stresses (each switch its own), in both forms of the
// soil section; and the layer names with the values a constant soil copies.
struct TGeschakeld {
  // Every table the switches choose between, as one list of fields.
  static std::vector<LAAG*> Tabellen() {
    auto& g = Grondlagen;
    return {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks, &g.LabdaActiefLinks, &g.LabdaNeutraalLinks,
            &g.LabdaPassiefLinks, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks, &g.LineaireRekLinks,
            &g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenLinks, &g.K3OnderLinks,
            &g.ExtraGrondspanningBovenLinks, &g.ExtraGrondspanningOnderLinks, &g.ExtraWaterspanningBovenLinks,
            &g.ExtraWaterspanningOnderLinks, &g.PhiRechts, &g.DeltaPassiefRechts, &g.LabdaPassiefRechts,
            &g.VeerstijfheidOnderRechts, &g.LineaireRekRechts, &g.K3OnderRechts, &g.ExtraWaterspanningOnderRechts};
  }
  // A value no default holds for table t, phase p, row r (the passive wall
  // friction negative, as the windows keep it).
  static double Waarde(std::size_t t, int p, int r) {
    const double x = 1.25 + static_cast<double>(t) + 0.5 * p + 0.125 * r;
    auto& g = Grondlagen;
    const LAAG* tabel = Tabellen()[t];
    return tabel == &g.DeltaPassiefLinks || tabel == &g.DeltaPassiefRechts ? -x : x;
  }
  static void Vullen(int fasen) {
    Grondlagen.AantalLagenLinks[1] = Grondlagen.AantalLagenRechts[1] = 1;
    for (int p = 1; p <= fasen; ++p) {
      Grondlagen.AantalLagenLinks[p] = Grondlagen.AantalLagenRechts[p] = 1;
      for (int r = 0; r <= 1; ++r) {
        const std::vector<LAAG*> tabellen = Tabellen();
        for (std::size_t t = 0; t < tabellen.size(); ++t) (*tabellen[t])[p][r] = Waarde(t, p, r);
        Grondinvoer.LaagNaamLinks[p][r] = "links " + std::to_string(p) + "." + std::to_string(r);
        Grondinvoer.LaagNaamRechts[p][r] = "rechts " + std::to_string(p) + "." + std::to_string(r);
      }
    }
    Grondinvoer.TriLineairKnikpuntA = 0.35;
    Grondinvoer.TriLineairKnikpuntB = 0.65;
    Grondinvoer.GekromdePassieveGlijvlakken = false;
    Rekenopties.GrensPassieveLabdas = 4.5;
  }
};

TEST_F(ProjectFile, TheDataOfTheWayNotTakenSurviveASave) {
  struct Geval {
    const char* naam;
    bool labdas, constanteVeer, triLineair, grens, extraGrond, extraWater;
  };
  const Geval gevallen[] = {
      {"typed coefficients", false, true, false, false, false, false},
      {"computed coefficients", true, true, false, true, true, true},
      {"stress-dependent springs", true, false, false, false, true, false},
      {"tri-linear springs", true, true, true, false, false, true},
      {"limit off", true, true, false, false, false, false},
  };
  for (bool constant : {false, true}) {
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(g.naam) + (constant ? ", soil constant" : ", soil per phase"));
      InitialiserenInvoer();
      AantalBouwfasen = 2;
      const int fasen = constant ? 1 : 2;
      TGeschakeld::Vullen(fasen);
      auto& o = Rekenopties;
      o.GrondConstantAlleBouwfasen = constant;
      o.LabdasDoorProgramma = g.labdas;
      o.ConstanteBeddingstijfheid = g.constanteVeer;
      o.NietLineaireBeddingstijfheid = g.triLineair;
      o.PassieveLabdasBeperken = g.grens;
      o.ExtraGrondspanningen = g.extraGrond;
      o.ExtraWaterspanningen = g.extraWater;
      ASSERT_FALSE(SchrijvenNaar(Pad("geschakeld.ormjob")));
      InitialiserenInvoer();
      ASSERT_FALSE(Lezen(Pad("geschakeld.ormjob")));
      EXPECT_EQ(o.LabdasDoorProgramma, g.labdas);
      EXPECT_EQ(o.ConstanteBeddingstijfheid, g.constanteVeer);
      EXPECT_EQ(o.NietLineaireBeddingstijfheid, g.triLineair);
      EXPECT_EQ(o.PassieveLabdasBeperken, g.grens);
      EXPECT_EQ(o.ExtraGrondspanningen, g.extraGrond);
      EXPECT_EQ(o.ExtraWaterspanningen, g.extraWater);
      EXPECT_EQ(o.GrensPassieveLabdas, 4.5);
      EXPECT_EQ(Grondinvoer.GekromdePassieveGlijvlakken, false);
      EXPECT_EQ(Grondinvoer.TriLineairKnikpuntA, 0.35);
      EXPECT_EQ(Grondinvoer.TriLineairKnikpuntB, 0.65);
      // The constant soil is stored for phase 1 and copied, names and all,
      // to phase 2 after the read.
      const std::vector<LAAG*> tabellen = TGeschakeld::Tabellen();
      for (int p = 1; p <= 2; ++p)
        for (int r = 0; r <= 1; ++r) {
          const int bron = constant ? 1 : p;
          for (std::size_t t = 0; t < tabellen.size(); ++t)
            EXPECT_EQ((*tabellen[t])[p][r], TGeschakeld::Waarde(t, bron, r)) << "table " << t << " phase " << p << " row " << r;
          EXPECT_EQ(Grondinvoer.LaagNaamLinks[p][r], "links " + std::to_string(bron) + "." + std::to_string(r));
          EXPECT_EQ(Grondinvoer.LaagNaamRechts[p][r], "rechts " + std::to_string(bron) + "." + std::to_string(r));
        }
    }
  }
}

TEST_F(ProjectFile, AFileWithoutTheKeptTablesReadsAsBefore) {
  // A file of the stored format holds only the tables in use: the others
  // keep what a new problem holds, the limit its 6.
  TGeschakeld::Vullen(1);
  Rekenopties.LabdasDoorProgramma = false;
  Rekenopties.PassieveLabdasBeperken = false;
  LezenZonderBewaard();
  EXPECT_EQ(Rekenopties.GrensPassieveLabdas, 6);
  EXPECT_EQ(Grondlagen.PhiLinks[1][1], 0);
  EXPECT_EQ(Grondlagen.LineaireRekLinks[1][0], 0);
  EXPECT_EQ(Grondlagen.LabdaActiefLinks[1][1], TGeschakeld::Waarde(3, 1, 1));
}

// The probabilistic example with its own stop criteria for each mechanism
// (soil, bending, anchors), each pair apart from a new problem's and from
// the other pairs, and one mechanism chosen.
static void StopcriteriaPerMechanisme(int mechanisme) {
  VoorbeeldAFDA();
  Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie = {3.5, 4.5, 5.5};
  Kansinstellingen.AfbreekfoutBeta = {0.031, 0.032, 0.033};
  Kansinstellingen.BezwijkMechanisme = mechanisme;
}

TEST_F(ProjectFile, TheStopCriteriaOfTheMechanismsNotChosenSurviveASave) {
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE("mechanism " + std::to_string(m));
    StopcriteriaPerMechanisme(m);
    ASSERT_FALSE(SchrijvenNaar(Pad("mechanisme.ormjob")));
    const std::string eerst = platform::LezenBestandGeheel(Pad("mechanisme.ormjob"));
    InitialiserenInvoer();
    ASSERT_FALSE(Lezen(Pad("mechanisme.ormjob")));
    EXPECT_EQ(Kansinstellingen.BezwijkMechanisme, m);
    ASSERT_FALSE(SchrijvenNaar(Pad("opnieuw.ormjob")));
    EXPECT_EQ(platform::LezenBestandGeheel(Pad("opnieuw.ormjob")), eerst);
    // Choosing all mechanisms again finds every pair as it was typed.
    Kansinstellingen.BezwijkMechanisme = 4;
    EXPECT_EQ(Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie, (Reeks<double, 1, 3>{3.5, 4.5, 5.5}));
    EXPECT_EQ(Kansinstellingen.AfbreekfoutBeta, (Reeks<double, 1, 3>{0.031, 0.032, 0.033}));
    // The chosen pair stays under the keywords every reader knows; the
    // others are the only lines of our own.
    const char* sleutels[] = {"", "TruncateErrorSoilCollapse", "TruncateErrorMoment", "TruncateErrorAnchor(s)"};
    for (int j = 1; j <= 3; ++j) {
      const std::string eigen = "\r\n  " + std::string(sleutels[j]) + "\r\n";
      const std::string bewaard = "\r\n  Kept" + std::string(sleutels[j]) + "\r\n";
      EXPECT_EQ(eerst.find(eigen) != std::string::npos, j == m) << sleutels[j];
      EXPECT_EQ(eerst.find(bewaard) != std::string::npos, j != m) << sleutels[j];
    }
  }
}

TEST_F(ProjectFile, AFileWithoutTheKeptStopCriteriaReadsAndSavesAsBefore) {
  // Bending alone, the pairs of soil and anchors left out as a file of the
  // stored format has them: they read as a new problem's, and the file saves
  // again byte for byte, since nothing beside the chosen pair differs from a
  // new problem.
  StopcriteriaPerMechanisme(2);
  const std::string zonder = LezenZonderBewaard();
  EXPECT_EQ(Kansinstellingen.BezwijkMechanisme, 2);
  EXPECT_EQ(Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie, (Reeks<double, 1, 3>{2, 4.5, 1}));
  EXPECT_EQ(Kansinstellingen.AfbreekfoutBeta, (Reeks<double, 1, 3>{0.02, 0.032, 0.02}));
  ASSERT_FALSE(SchrijvenNaar(Pad("opnieuw.ormjob")));
  EXPECT_EQ(platform::LezenBestandGeheel(Pad("opnieuw.ormjob")), zonder);
}

TEST_F(ProjectFile, HeaderTextLinesEndedByCrLfOrLfAreOneLineEach) {
  TekstBovenUitvoer = "one\r\ntwo\nthree";
  AantalBouwfasen = 2;
  TekstBouwfase[1] = "phase text";
  ASSERT_FALSE(SchrijvenNaar(Pad("kop.ormjob")));
  InitialiserenInvoer();
  ASSERT_FALSE(Lezen(Pad("kop.ormjob")));
  EXPECT_EQ(TekstBovenUitvoer, "one\rtwo\rthree\r");
  EXPECT_EQ(TekstBouwfase[1], "phase text");
  EXPECT_EQ(AantalBouwfasen, 2);
}

// A pipe, a link that leads back to itself or a device in the project's
// place is never replaced by an ordinary file: the save is refused with a
// sentence that says what can be written, and the node is still there.
TEST_F(ProjectFile, ASaveOntoAPipeALinkLoopOrADeviceIsRefused) {
  const std::string pijp = Pad("pijp.ormjob"), lus = Pad("lus.ormjob"), apparaat = Pad("vol.ormjob");
  ASSERT_EQ(::mkfifo(pijp.c_str(), 0644), 0);
  fs::create_symlink("lus.ormjob", lus);
  std::vector<std::string> doelen{pijp, lus};
  // The numbers of /dev/full, where the system lets the test make a node.
  if (::mknod(apparaat.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) doelen.push_back(apparaat);
  for (const std::string& doel : doelen) {
    SCOPED_TRACE(doel);
    EXPECT_TRUE(SchrijvenNaar(doel));
    EXPECT_EQ(LaatsteMelding(), "The file " + doel + " could not be written: " + ResourceLocalizer::GetString(6338) +
                                    ". The earlier file is kept unchanged; the input is still in the program.");
  }
  EXPECT_TRUE(fs::is_fifo(pijp));
  EXPECT_TRUE(fs::is_symlink(lus));
  if (doelen.size() == 3) {
    EXPECT_TRUE(fs::is_character_file(apparaat));
  }
  EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(map_), fs::directory_iterator())),
            doelen.size());
  EXPECT_TRUE(codes_.empty());
}

// A project the user protected is refused for what protects it (before, any
// file that could not be opened for writing was "in use"), and the earlier
// file stays; a link that leads back to itself is named as such when read
// (before, "Can not find the data file").
TEST_F(ProjectFile, AProtectedFileOrALinkLoopIsNamedForWhatItIs) {
  const std::string lus = Pad("lus.ormjob");
  fs::create_symlink("lus.ormjob", lus);
  EXPECT_TRUE(Lezen(lus));
  EXPECT_EQ(LaatsteMelding(), "The file " + lus + " cannot be read: Too many levels of symbolic links.");

  const std::string vast = Pad("vast.ormjob");
  ASSERT_FALSE(SchrijvenNaar(vast));
  const std::string inhoud = platform::LezenBestandGeheel(vast);
  Wand.LengteWand = 21.5;
  auto geweigerd = [&](const std::string& reden) {
    EXPECT_TRUE(SchrijvenNaar(vast));
    EXPECT_EQ(LaatsteMelding(), "The file " + vast + " could not be written: " + reden +
                                    ". The earlier file is kept unchanged; the input is still in the program.");
    EXPECT_EQ(platform::LezenBestandGeheel(vast), inhoud);
  };
  // The read-only mark holds for the superuser too, who could open the file.
  fs::permissions(vast, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  geweigerd("the file is read-only");
  fs::permissions(vast, fs::perms::owner_read | fs::perms::owner_write);
  // The immutable attribute stops the superuser too; where the file system
  // or the test's rights do not allow setting it, that part is skipped.
  const int fd = ::open(vast.c_str(), O_RDONLY);
  ASSERT_GE(fd, 0);
  int vlaggen = 0;
  const bool gezet = ::ioctl(fd, FS_IOC_GETFLAGS, &vlaggen) == 0 &&
                     (vlaggen |= FS_IMMUTABLE_FL, ::ioctl(fd, FS_IOC_SETFLAGS, &vlaggen) == 0);
  if (gezet) {
    geweigerd("the file is marked immutable or append-only, so that nobody may change it");
    vlaggen &= ~FS_IMMUTABLE_FL;
    EXPECT_EQ(::ioctl(fd, FS_IOC_SETFLAGS, &vlaggen), 0);
  }
  ::close(fd);
  if (!gezet && geteuid() == 0) GTEST_SKIP() << "no way to protect a file from the superuser here";
}

// ---------------------------------------------------------------------------
// The safety store.

// The name of this program's own safety file and the settings key of its record.
std::string Eigen() { return "SafetyStore-" + platform::EigenKopieTeken() + ".ormjob"; }
std::string EigenRecord() { return "KELVADRA.Instel/SafetyStore/" + platform::EigenKopieTeken(); }

TEST_F(ProjectFile, TheSafetyFileLiesInTheDefaultFolderOrTheStartFolder) {
  EXPECT_EQ(SafetyStoreBestandsnaam(), map_.string() + "/" + Eigen());
  fs::create_directories(map_ / "projects");
  StandaardDirectory = Pad("projects") + "/";
  EXPECT_EQ(SafetyStoreBestandsnaam(), Pad("projects") + "/" + Eigen());
  StandaardDirectory = Pad("projects");
  EXPECT_EQ(SafetyStoreBestandsnaam(), Pad("projects") + "/" + Eigen());
  StandaardDirectory.clear();
}

// A working folder that cannot take the copy (gone, or a path through a
// regular file, which nobody can write, the superuser neither) would lose
// the input: the user's data folder takes it, made for it, and no message
// stands in the way.
TEST_F(ProjectFile, TheSafetyFileGoesToTheDataFolderWhenTheWorkingFolderCannotBeWritten) {
  const std::string dataMap = StandaardDataMap;
  StandaardDataMap = Pad("Documents/Ormitra");
  Schrijven(map_ / "gewoon", "x");
  diensten_.echt = true;
  for (const std::string& map : {Pad("weg") + "/", Pad("gewoon") + "/"}) {
    SCOPED_TRACE(map);
    StandaardDirectory = map;
    EXPECT_EQ(SafetyStoreBestandsnaam(), StandaardDataMap + "/" + Eigen());
    fs::remove_all(StandaardDataMap);
    OpslaanSafetyStore(true, "SIGTERM");
    EXPECT_TRUE(fs::exists(StandaardDataMap + "/" + Eigen()));
    EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
  }
  StandaardDirectory.clear();
  StandaardDataMap = dataMap;
}

// The next start lists the copy with why it was made (a shutdown is no
// error) and, since the data come back unsaved, which project they belong
// to; taking it back brings the input and the project's name.
TEST_F(ProjectFile, AListedSafetyStoreSaysWhyAndNamesTheProject) {
  diensten_.echt = true;
  struct Geval {
    const char* code;
    std::string project, reden;
  } gevallen[] = {
      {"SIGTERM", Pad("kade/pier.ormjob"), "The program was ended (SIGTERM)"},
      {"SIGHUP", "", "The program was ended (SIGHUP)"},
      {"12", Pad("kade/pier.ormjob"), "An unexpected error in the program (12)"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.code);
    MainForm.Databestand = g.project;
    Wand.EModulusWand = 1.5e8;
    OpslaanSafetyStore(true, g.code);
    InitialiserenInvoer();
    MainForm.Databestand.clear();
    opname_.meldingen.clear();
    std::vector<platform::WachtendeKopie> kopieen = WachtendeSafetyStores();
    ASSERT_EQ(kopieen.size(), 1u);
    EXPECT_EQ(kopieen[0].bestand, map_.string() + "/" + Eigen());
    EXPECT_EQ(kopieen[0].project, g.project);
    EXPECT_EQ(RedenSafetyStore(kopieen[0]), g.reden);
    EXPECT_TRUE(kopieen[0].leesfout.empty()) << kopieen[0].leesfout;
    EXPECT_NE(Wand.EModulusWand, 1.5e8) << "the trial read leaves the data as they were";
    ASSERT_TRUE(TerugnemenSafetyStore(kopieen[0]));
    EXPECT_EQ(Wand.EModulusWand, 1.5e8);
    EXPECT_EQ(OpslagBijFoutProject, g.project);
    EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
  }
  MainForm.Databestand.clear();
}

TEST_F(ProjectFile, ASafetyStoreWritesTheInputRecordsItAndShowsOneNotice) {
  const std::vector<std::string>& notices = vensters_.notices;
  Wand.EModulusWand = 1.75e8;
  OpslaanSafetyStore(true, "12");
  const std::string naam = map_.string() + "/" + Eigen();
  ASSERT_TRUE(fs::exists(naam));
  EXPECT_EQ(register_.LezenTekst(EigenRecord(), "SafetyStoreHappened", ""), "1");
  EXPECT_EQ(register_.LezenTekst(EigenRecord(), "Filename", ""), naam);
  EXPECT_TRUE(OpslagBijFoutGebeurd);
  EXPECT_EQ(OpslagBijFoutCode, "12");
  EXPECT_EQ(notices, std::vector<std::string>{"12"});
  EXPECT_EQ(opname_.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Uitroep});

  // The next start lists it; taken back, its record goes, and nothing more
  // waits.
  InitialiserenInvoer();
  std::vector<platform::WachtendeKopie> kopieen = WachtendeSafetyStores();
  ASSERT_EQ(kopieen.size(), 1u);
  ASSERT_TRUE(TerugnemenSafetyStore(kopieen[0]));
  EXPECT_EQ(Wand.EModulusWand, 1.75e8);
  EXPECT_FALSE(register_.SleutelBestaat(EigenRecord()));
  EXPECT_FALSE(OpslagBijFoutGebeurd);
  EXPECT_TRUE(WachtendeSafetyStores().empty());
}

TEST_F(ProjectFile, AFailingSafetyWriteIsTriedOnceAndNotRecorded) {
  // The user's save fails on a full disk: a file problem, which calls no
  // safety store. A safety store on that disk fails the same way, with one
  // message, and records nothing.
  diensten_.echt = true;
  platform::VeiligSchrijvenLimiet = 10;
  EXPECT_TRUE(SchrijvenNaar(Pad("project.ormjob")));
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_TRUE(codes_.empty());
  StandaardDirectory = map_.string();
  OpslaanSafetyStore(true, "?????");
  ASSERT_EQ(opname_.meldingen.size(), 2u);
  EXPECT_NE(opname_.meldingen[1].tekst.find(Eigen() + " could not be written: No space left on device"),
            std::string::npos)
      << opname_.meldingen[1].tekst;
  EXPECT_EQ(OpslagBijFoutCode, "?????");
  // No record and no notice of a safety file that was not written.
  EXPECT_FALSE(register_.SleutelBestaat(EigenRecord()));
  EXPECT_EQ(vensters_.notices.size(), 0u);
  EXPECT_FALSE(fs::exists(map_ / Eigen()));
}

// A copy whose file is gone can never come back: its record is forgotten
// without a word. A copy that exists but fails to read stays listed with
// the reader's reason, is neither overwritten nor forgotten, and a take-back
// of it leaves the data the program held.
TEST_F(ProjectFile, AMissingSafetyFileIsForgottenAndOneThatFailsToReadWaitsWithItsReason) {
  diensten_.echt = true;
  const std::string K = "KELVADRA.Instel/SafetyStore";
  register_.SchrijvenTekst(K + "/1", "SafetyStoreHappened", "1");
  register_.SchrijvenTekst(K + "/1", "Filename", Pad("gone.ormjob"));
  const std::string naam = Pad("SafetyStore.ormjob");
  const std::string inhoud = platform::LezenBestandGeheel((Bestanden / "getal_komma.ormjob").string());
  Schrijven(naam, inhoud);
  register_.SchrijvenTekst(K, "SafetyStoreHappened", "1");
  register_.SchrijvenTekst(K, "Filename", "  " + naam + "  ");
  std::vector<platform::WachtendeKopie> kopieen = WachtendeSafetyStores();
  EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
  EXPECT_FALSE(register_.SleutelBestaat(K + "/1"));
  ASSERT_EQ(kopieen.size(), 1u);
  const std::string reden = "The file " + naam + " cannot be read: Invalid numeric format (line 4: \"1,5\").";
  EXPECT_EQ(kopieen[0].leesfout, reden);

  Wand.EModulusWand = 1.25e8;
  kopieen[0].leesfout.clear();
  EXPECT_FALSE(TerugnemenSafetyStore(kopieen[0]));
  EXPECT_EQ(kopieen[0].leesfout, reden);
  EXPECT_EQ(Wand.EModulusWand, 1.25e8);
  EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
  // Not overwritten by the partly read data, and still waiting.
  EXPECT_EQ(platform::LezenBestandGeheel(naam), inhoud);
  EXPECT_EQ(register_.LezenTekst(K, "SafetyStoreHappened", ""), "1");
  EXPECT_EQ(WachtendeSafetyStores().size(), 1u);
}

// Two programs ended together, each with its own copy and record (a second
// program's as it leaves them, beside this one's), and a record of an
// earlier version's one file: one start lists all three, newest first.
// Taking one back ends its record only; the other two wait. Saving one as a
// project writes its data, not the program's, and leaves the program's data
// as they are. Before, a start read back one copy and the next start the
// next, and the user could not choose.
TEST_F(ProjectFile, EveryProgramsSafetyStoreIsListedAtOneStart) {
  diensten_.echt = true;
  Wand.EModulusWand = 1.25e8;
  OpslaanSafetyStore(true, "SIGTERM");
  const std::string eigen = Pad(Eigen()), ander = Pad("SafetyStore-1.ormjob"), oud = Pad("SafetyStore.ormjob");
  Wand.EModulusWand = 2.5e8;
  ASSERT_FALSE(SchrijvenNaar(ander));
  const std::string andereTekst = ProjectbestandTekst();
  Wand.EModulusWand = 3.75e8;
  ASSERT_FALSE(SchrijvenNaar(oud));
  register_.SchrijvenTekst("KELVADRA.Instel/SafetyStore/1", "SafetyStoreHappened", "1");
  register_.SchrijvenTekst("KELVADRA.Instel/SafetyStore/1", "Filename", ander);
  register_.SchrijvenTekst("KELVADRA.Instel/SafetyStore/1", "Code", "SIGHUP");
  register_.SchrijvenTekst("KELVADRA.Instel/SafetyStore", "SafetyStoreHappened", "1");
  register_.SchrijvenTekst("KELVADRA.Instel/SafetyStore", "Filename", oud);
  // Stored in this order: the old version's first, this program's last.
  const auto t = fs::file_time_type::clock::now();
  fs::last_write_time(oud, t - std::chrono::hours(2));
  fs::last_write_time(ander, t - std::chrono::hours(1));
  fs::last_write_time(eigen, t);

  InitialiserenInvoer();
  std::vector<platform::WachtendeKopie> kopieen = WachtendeSafetyStores();
  auto bestanden = [](const std::vector<platform::WachtendeKopie>& l) {
    std::vector<std::string> b;
    for (const auto& k : l) b.push_back(k.bestand);
    return b;
  };
  ASSERT_EQ(bestanden(kopieen), (std::vector<std::string>{eigen, ander, oud}));

  ASSERT_TRUE(TerugnemenSafetyStore(kopieen[1]));
  EXPECT_EQ(Wand.EModulusWand, 2.5e8);
  EXPECT_EQ(ProjectbestandTekst(), andereTekst) << "the copy read back is the input it kept";
  EXPECT_EQ(bestanden(WachtendeSafetyStores()), (std::vector<std::string>{eigen, oud}));
  // No record points at the copy taken back: its file goes with it.
  EXPECT_FALSE(fs::exists(ander));
  EXPECT_TRUE(fs::exists(eigen));

  Wand.EModulusWand = 5e8;  // an edit to the data taken back
  const std::string project = Pad("gered.ormjob");
  ASSERT_TRUE(BewarenSafetyStoreAls(kopieen[2], project));
  EXPECT_EQ(Wand.EModulusWand, 5e8) << "the program's data stay";
  InitialiserenInvoer();
  bool fout = true;
  InlezenProjectBestand(project, fout);
  ASSERT_FALSE(fout);
  EXPECT_EQ(Wand.EModulusWand, 3.75e8);
}

// Two programs started together list the same copies: the record is taken
// under the settings lock before the read, so a copy the other program took
// meanwhile is not read back a second time, and the data stay as they were.
TEST_F(ProjectFile, ACopyAnotherProgramTookSinceTheListWasMadeIsNotTakenAgain) {
  diensten_.echt = true;
  Wand.EModulusWand = 1.5e8;
  OpslaanSafetyStore(true, "SIGTERM");
  InitialiserenInvoer();
  std::vector<platform::WachtendeKopie> kopieen = WachtendeSafetyStores();
  ASSERT_EQ(kopieen.size(), 1u);
  platform::WachtendeKopie anders = kopieen[0];
  ASSERT_TRUE(platform::OpeisenKopie(register_, SafetyStoreSleutel(), anders));
  Wand.EModulusWand = 2e8;
  EXPECT_FALSE(TerugnemenSafetyStore(kopieen[0]));
  EXPECT_TRUE(kopieen[0].leesfout.empty());
  EXPECT_EQ(Wand.EModulusWand, 2e8);
}

TEST_F(ProjectFile, WithoutTheSafetyStoreKeyNothingIsListed) {
  EXPECT_TRUE(WachtendeSafetyStores().empty());
  EXPECT_TRUE(opname_.meldingen.empty());
}

TEST_F(ProjectFile, BothKappaFlagsOnOneLineAreAnInvalidNumber) {
  // The second flag is looked for on the next line, which holds a keyword.
  const std::string tekst =
      "banner\n&SetUps\n  Sheet pile wall or diaphragm wall\n   0\n&End\n&DiaphragmWallProperties\n"
      "  Options M_N_Kappa diagram\n1 1\n  Options Normal force\n0\n&End\n";
  EXPECT_THROW(LezenProjectbestandTekst(tekst), ProjectbestandFout);
}

TEST_F(ProjectFile, SlipCircleGridCountsBeyondTheWindowsLimitsAreRefusedNamingTheLine) {
  // The grid window takes 2 or more centres in each direction, at most 300
  // in all, and 1 to 25 radii; a file with more is refused when read, naming
  // the line, before any product of counts is formed (1000000000 x 8 and
  // 2147483647 x 2147483647 wrapped in an int to counts the analysis took).
  const std::string basis = ProjectbestandTekst();
  // The file with the values of Sleutel replaced; the line number of the
  // values (1-based) in Regel.
  const auto metWaarden = [&](const std::string& sleutel, const std::string& waarden, int& regel) {
    std::string t = basis;
    const auto k = t.find(sleutel + "\r\n");
    EXPECT_NE(k, std::string::npos) << sleutel;
    const auto begin = k + sleutel.size() + 2, eind = t.find("\r\n", begin);
    t.replace(begin, eind - begin, waarden);
    regel = static_cast<int>(std::count(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(begin), '\n')) + 1;
    return t;
  };
  const struct {
    const char *sleutel, *waarden, *melding;  // melding empty: read
  } gevallen[] = {
      {"Number of grid points", "1000000000 8", "The count 1000000000 of \"Number of grid points\" (line %) lies outside 2..150"},
      {"Number of grid points", "2147483647 2147483647", "The count 2147483647 of \"Number of grid points\" (line %) lies outside 2..150"},
      {"Number of grid points", "8 -1", "The count -1 of \"Number of grid points\" (line %) lies outside 2..150"},
      {"Number of grid points", "1 8", "The count 1 of \"Number of grid points\" (line %) lies outside 2..150"},
      {"Number of grid points", "100 100", "The grid of 100 x 100 points of \"Number of grid points\" (line %) has more than 300 points"},
      {"Number of grid points", "20 16", "The grid of 20 x 16 points of \"Number of grid points\" (line %) has more than 300 points"},
      {"Number of radius", "26", "The count 26 of \"Number of radius\" (line %) lies outside 1..25"},
      {"Number of radius", "0", "The count 0 of \"Number of radius\" (line %) lies outside 1..25"},
      {"Number of grid points", "150 2", ""},
      {"Number of grid points", "20 15", ""},
      {"Number of radius", "25", ""},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.sleutel) + " " + g.waarden);
    int regel = 0;
    const std::string tekst = metWaarden(g.sleutel, g.waarden, regel);
    std::string melding = g.melding;
    if (const auto k = melding.find('%'); k != std::string::npos) melding.replace(k, 1, std::to_string(regel));
    if (melding.empty()) {
      EXPECT_NO_THROW(LezenProjectbestandTekst(tekst));
      continue;
    }
    try {
      LezenProjectbestandTekst(tekst);
      ADD_FAILURE() << "read";
    } catch (const ProjectbestandFout& e) {
      EXPECT_EQ(std::string(e.what()), melding);
    }
  }
  EXPECT_EQ(GlijvlakAantalStralen, 25);
}

// ---------------------------------------------------------------------------
// Values a file holds beyond what the program can do, counts and headings
// that do not match their rows, and the soil kept while it is constant.

namespace {

// The lines of a text, each without its line end, and where each begins.
struct Regels {
  std::vector<std::string> tekst;
  std::vector<std::size_t> begin;
  explicit Regels(const std::string& t) {
    std::size_t b = 0;
    while (b < t.size()) {
      std::size_t e = t.find('\n', b);
      if (e == std::string::npos) e = t.size();
      begin.push_back(b);
      tekst.push_back(t.substr(b, (e > b && t[e - 1] == '\r' ? e - 1 : e) - b));
      b = e + 1;
    }
  }
  // The index of the keer-th line that is sleutel without its blanks.
  std::size_t Zoeken(std::string_view sleutel, int keer = 1) const {
    for (std::size_t i = 0; i < tekst.size(); ++i)
      if (Trimmen(tekst[i]) == Trimmen(sleutel) && --keer == 0) return i;
    ADD_FAILURE() << "no line " << sleutel;
    return 0;
  }
};

// The text with line i replaced (or deleted when vervanging is null).
std::string MetRegel(const std::string& t, std::size_t i, const char* vervanging) {
  const Regels r(t);
  const std::size_t b = r.begin[i], e = i + 1 < r.begin.size() ? r.begin[i + 1] : t.size();
  return t.substr(0, b) + (vervanging ? std::string(vervanging) + "\r\n" : "") + t.substr(e);
}

// The reader's refusal of a text, or "" when it reads it.
std::string Weigering(const std::string& tekst) {
  try {
    LezenProjectbestandTekst(tekst);
  } catch (const ProjectbestandFout& e) {
    return e.what();
  }
  return "";
}

// The line number % in a message put in.
std::string MetRegelnummer(std::string melding, std::size_t i) {
  if (const auto k = melding.find('%'); k != std::string::npos) melding.replace(k, 1, std::to_string(i + 1));
  return melding;
}

}  // namespace

// ---------------------------------------------------------------------------
// Edge cases of the sections, as texts read without a file.

// The examples with lines of one section changed as a hand may change them.
TEST_F(ProjectFile, EdgeCasesOfTheSections) {
  // The text of the example with lines replaced: each by the index of the
  // keer-th line that is the keyword, plus a distance, and its new lines.
  struct Vervanging {
    const char* sleutel;
    int keer;
    int na;
    std::vector<std::string> regels;  // in place of that line; empty: deleted
  };
  const auto tekst = [](std::function<void()> voorbeeld, std::vector<Vervanging> vervangingen) {
    voorbeeld();
    std::string t = ProjectbestandTekst();
    // From the last line up, so that the indexes of the others stay.
    std::vector<std::pair<std::size_t, std::vector<std::string>>> plaatsen;
    for (const Vervanging& v : vervangingen)
      plaatsen.emplace_back(static_cast<std::size_t>(static_cast<long>(Regels(t).Zoeken(v.sleutel, v.keer)) + v.na),
                            v.regels);
    std::sort(plaatsen.begin(), plaatsen.end(), [](const auto& x, const auto& y) { return x.first > y.first; });
    for (const auto& [i, regels] : plaatsen) {
      std::string samen;
      for (const std::string& r : regels) samen += (samen.empty() ? "" : "\r\n") + r;
      t = MetRegel(t, i, regels.empty() ? nullptr : samen.c_str());
    }
    return t;
  };
  struct Geval {
    const char* naam;
    std::string tekst;
    std::function<void()> voor;
    std::function<void()> controle;
  };
  const Geval gevallen[] = {
      {"probabilistic file with the plain section caption: the table is read by its caption",
       tekst(VoorbeeldAFDA,
             {{"Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection  ModulusSigma  "
               "YieldStressSigma",
               1,
               0,
               {"Description MomentOfInertia  Modulus YieldStress LengthSection  WidthSection"}},
              {"OtherWallProperties", 1, -2, {"   AZ 13", "   1.0 2.0 3.0 4.0 5.0"}},
              {"OtherWallProperties", 1, -1, {}},
              {"TotalLengthDornvel", 1, 1, {"   12.5"}}}),
       [] { Wand.SectieOmschrijving[1] = "earlier"; },
       [] {
         EXPECT_EQ(Wand.SectieOmschrijving[1], "AZ 13");
         EXPECT_EQ(Wand.DamwandEig.Traagheidsmoment[1], 1.0);
         EXPECT_EQ(Wand.DamwandEig.LengteSectie[1], 4.0);
         EXPECT_EQ(Wand.LengteWand, 12.5);
       }},
      {"a section description is read without its blanks",
       tekst(VoorbeeldEenvoudig, {{"OtherWallProperties", 1, -2, {"   \t AZ 13  "}},
                                  {"OtherWallProperties", 1, -1, {"   1.0 2.0 3.0 4.0 5.0"}},
                                  {"OtherWallProperties", 1, 1, {"   1 1 1 8 9 0.3 1 0"}}}),
       [] {},
       [] {
         EXPECT_EQ(Wand.SectieOmschrijving[1], "AZ 13");
         EXPECT_EQ(Wand.DamwandEig.BreedteSectie[1], 5.0);
         EXPECT_EQ(Wand.DamwandEig.ProfielVorm[1], 1);
         EXPECT_FALSE(Wand.DamwandEig.KlasseGegevensCompleet[1]);  // height 0
       }},
      {"the passive wall friction is stored negative",
       tekst(VoorbeeldAFDA, {{"LayerDepth  WeightDry  WeightWet  Cohesion", 1, 1, {"  clay  "}},
                             {"PHI   DeltaActive  DeltaPassive", 1, 1, {" 20 10 5"}},
                             {"PHI   DeltaActive  DeltaPassive", 1, 2, {" 30 20 -5"}}}),
       [] {},
       [] {
         EXPECT_EQ(Grondlagen.DeltaPassiefLinks[1][0], -5.0);
         EXPECT_EQ(Grondlagen.DeltaPassiefLinks[1][1], -5.0);
         EXPECT_EQ(Grondinvoer.LaagNaamLinks[1][0], "  clay  ");  // a layer name is taken whole
       }},
      // The example has two phases.
      {"codes 4, 5, 6 and 8 do not look at their caption",
       tekst(VoorbeeldAFDA, {{"CodeDistributionFunctionRight", 1, 1, {"   4"}},
                             {"CodeDistributionFunctionRight", 1, 2, {" (Uniform distribution)"}},
                             {"CodeDistributionFunctionRight", 1, 3, {"   1.5   2.5"}},
                             {"CodeDistributionFunctionRight", 1, 4, {"   1.5   2.5"}}}),
       [] {},
       [] {
         EXPECT_EQ(Peilen.CodeVerdelingGrondwaterRechts, 4);
         EXPECT_EQ(Peilen.GrondwaterstandRechtsA[1], 1.5);
         EXPECT_EQ(Peilen.GrondwaterstandRechtsB[1], 2.5);
       }},
      {"an arbitrary load of two zero points counts as absent",
       tekst(VoorbeeldEenvoudig,
             {{"ArbitraryShapedLoads", 1, 2, {"2", "   NumberOfPointSteps", "5", "   DistanceArbitraryShapedLoad     ArbitraryShapedLoadSize", "   0 0", "   0 0", "   Variable load", "1"}}}),
       [] {},
       [] {
         EXPECT_EQ(VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[1], 0);
         EXPECT_EQ(VlakkeBelastingen.AantalPuntStappenLinks[1], 5);
         EXPECT_TRUE(VlakkeBelastingen.WillekeurigeBovenbelasting.VariabelLinks[1]);
       }},
      {"a trapezium load with 1 as its variable flag is variable",
       tekst(VoorbeeldEenvoudig,
             {{"TrapeziumShapedLoadPresent", 5, 1, {"1", "   SpreadingOfLoad", "0", "   StartLoadSize", " 10", "   DistanceStartLoad", " 0", "   EndLoadSize", " 10", "   DistancedEndLoad", " 5", "   Variable Loads", "1"}}}),
       [] {},
       [] {
         EXPECT_TRUE(VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1]);
         EXPECT_EQ(VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Rechts[1], 10.0);
         EXPECT_TRUE(VlakkeBelastingen.TrapeziumBelasting.VariabelRechts[1]);
       }},
      {"a Boolean 0 is false, 1 true",
       tekst(VoorbeeldEenvoudig, {{"ExtraSoilStresses", 1, 1, {"   0"}}, {"ExtraGroundWaterStresses", 1, 1, {"   1"}}}),
       [] { Rekenopties.ExtraGrondspanningen = true; },
       [] {
         EXPECT_FALSE(Rekenopties.ExtraGrondspanningen);
         EXPECT_TRUE(Rekenopties.ExtraWaterspanningen);
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Rekenopties.ProbabilistischeBerekening = false;  // a new problem inherits it
    InitialiserenInvoer();
    g.voor();
    EXPECT_EQ(Weigering(g.tekst), "");
    g.controle();
  }
}


// Every value of a set that a file holds (a design approach, a length mode,
// a mechanism, a distribution code, a profile shape, a side, an anchor type,
// a creep switch) is checked when read: outside its set it is refused naming
// the line, as a count is, where it was read and stopped the run without a
// word (design approach 9, length mode 3) or was kept to be written again.
TEST_F(ProjectFile, AValueOutsideItsSetIsRefusedNamingTheLine) {
  fs::current_path(map_);
  struct Geval {
    std::function<void()> voorbeeld;
    const char *sleutel, *waarde, *melding;  // the line after sleutel; melding empty: read
    int keer;
  };
  const auto eenvoudig = [] {
    VoorbeeldEenvoudig();
    EurocodeInstellingen.BetrouwbaarheidsKlasse = 3;  // written only when not 2
  };
  const auto reeks = [] {
    VoorbeeldEenvoudig();
    Wand.LengteKeuze = 2;
  };
  const Geval gevallen[] = {
      {VoorbeeldDiepwand, "DesignApproach", "   9", "The value 9 of \"DesignApproach\" (line %) is none of 1..3", 1},
      {VoorbeeldDiepwand, "DesignApproach", "   -1", "The value -1 of \"DesignApproach\" (line %) is none of 1..3", 1},
      {VoorbeeldDiepwand, "DesignApproach", "   0", "The value 0 of \"DesignApproach\" (line %) is none of 1..3", 1},
      {VoorbeeldDiepwand, "DesignApproach", "   1", "", 1},
      {VoorbeeldDiepwand, "SingleDiaphragmWallLength/MoreSections", "   3",
       "The value 3 of \"SingleDiaphragmWallLength/MoreSections\" (line %) is none of 1..2", 1},
      {VoorbeeldDiepwand, "Creep_coefficients_Active", "3 ",
       "The value 3 of \"Creep_coefficients_Active\" (line %) is none of 1..2", 1},
      {eenvoudig, "SingleDornvelLength/MoreSections", "   3",
       "The value 3 of \"SingleDornvelLength/MoreSections\" (line %) is none of 1..2", 1},
      {eenvoudig, "SingleDornvelLength/MoreSections", "   -1",
       "The value -1 of \"SingleDornvelLength/MoreSections\" (line %) is none of 1..2", 1},
      // A series of lengths: mode 1 there would leave its keywords unread.
      {reeks, "SingleDornvelLength/MoreSections", "   2", "", 1},
      {eenvoudig, "ReliabilityClass", "   4", "The value 4 of \"ReliabilityClass\" (line %) is none of 1..3", 1},
      {eenvoudig, "ReliabilityClass", "   1", "", 1},
      {eenvoudig, "OtherWallProperties", "    3.0E-03 1 0.0198 0.0122 0.013 0.347 3 0.427",
       "The value 3 of \"OtherWallProperties\" (line %) is none of 0..2", 1},
      // The right anchor of phase 3.
      {eenvoudig, "AnchorType  Place  Angle   Length", "   11 1.5 0 20",
       "The value 11 of \"AnchorType\" (line %) is none of 0..10", 7},
      {VoorbeeldOnderwaterbeton, "CodeSide   TopSide   BottomSide", "   3 10 11",
       "The value 3 of \"CodeSide\" (line %) is none of 0..2", 1},
      {VoorbeeldAFDA, "KindOfMechanismToCalculate", "   5",
       "The value 5 of \"KindOfMechanismToCalculate\" (line %) is none of 1..4", 1},
      {VoorbeeldAFDA, "CodeDistributionFunctionLeft", "   0",
       "The value 0 of \"CodeDistributionFunctionLeft\" (line %) is none of 1..9", 1},
      {VoorbeeldAFDA, "CodeDistributionFunctionRight", "   10",
       "The value 10 of \"CodeDistributionFunctionRight\" (line %) is none of 1..9", 1},
      // The flag that chooses which wall section is read: 2 or a million
      // read as a diaphragm wall and dropped the steel wall's section.
      {eenvoudig, "Sheet pile wall or diaphragm wall", "   2",
       "The value 2 of \"Sheet pile wall or diaphragm wall\" (line %) is none of 0..1", 1},
      {VoorbeeldDiepwand, "Sheet pile wall or diaphragm wall", "   1000000",
       "The value 1000000 of \"Sheet pile wall or diaphragm wall\" (line %) is none of 0..1", 1},
      {VoorbeeldDiepwand, "Sheet pile wall or diaphragm wall", "   -1",
       "The value -1 of \"Sheet pile wall or diaphragm wall\" (line %) is none of 0..1", 1},
      {VoorbeeldDiepwand, "Sheet pile wall or diaphragm wall", "   0", "", 1},
      {eenvoudig, "Sheet pile wall or diaphragm wall", "   1", "", 1},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.sleutel) + " " + g.waarde);
    g.voorbeeld();
    const std::string basis = ProjectbestandTekst();
    ASSERT_EQ(Weigering(basis), "");
    const std::size_t i = Regels(basis).Zoeken(g.sleutel, g.keer) + 1;
    EXPECT_EQ(Weigering(MetRegel(basis, i, g.waarde)), MetRegelnummer(g.melding, i));
  }
}

// An empty line ends a section. With other lines after it before "&End"
// the file was refused nowhere: the rest of the section was skipped and the
// project calculated without it (the right side's loads of the simple
// example, 17.5 % of the anchor force) or without its anchors. Refused,
// naming the empty line and the first line it would drop; empty lines with
// nothing but "&End" after them still end the section.
TEST_F(ProjectFile, AnEmptyLineWithMoreOfTheSectionAfterItIsRefusedNamingIt) {
  fs::current_path(map_);
  struct Geval {
    std::function<void()> voorbeeld;
    const char* voor;     // the empty lines go before this line (its first occurrence)
    int leeg;             // how many
    const char* melding;  // % the first empty line, %2 the line after the empty ones; empty: read
  };
  const char* bewaard = "";
  const Geval gevallen[] = {
      {VoorbeeldEenvoudig, "LoadRightSide", 1,
       "Line % is empty, but line %2 (\"LoadRightSide\") follows it before the section's \"&End\": an empty "
       "line ends the section, and the lines after it would not be read"},
      {VoorbeeldEenvoudig, "AnchorBulkHeadPresentRightSide", 1,
       "Line % is empty, but line %2 (\"AnchorBulkHeadPresentRightSide\") follows it before the section's "
       "\"&End\": an empty line ends the section, and the lines after it would not be read"},
      {VoorbeeldDiepwand, "NumberOfConstructionPhases", 2,
       "Line % is empty, but line %2 (\"NumberOfConstructionPhases\") follows it before the section's \"&End\": "
       "an empty line ends the section, and the lines after it would not be read"},
      {VoorbeeldEenvoudig, "&End", 1, bewaard},
      {VoorbeeldDiepwand, "&End", 3, bewaard},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.voor) + " " + std::to_string(g.leeg));
    g.voorbeeld();
    const std::string basis = ProjectbestandTekst();
    const Regels r(basis);
    const std::size_t i = r.Zoeken(g.voor);
    std::string leeg;
    for (int k = 0; k < g.leeg; ++k) leeg += "\r\n";
    const std::string tekst = MetRegel(basis, i, (leeg + r.tekst[i]).c_str());
    std::string melding = MetRegelnummer(g.melding, i);
    if (const auto k = melding.find("%2"); k != std::string::npos)
      melding.replace(k, 2, std::to_string(i + 1 + g.leeg));
    EXPECT_EQ(Weigering(tekst), melding);
    // What is read is the whole project: written again it is the text
    // without the empty lines.
    if (melding.empty()) {
      EXPECT_EQ(ProjectbestandTekst(), basis);
    }
  }
}

// Every on/off value of a file is 1 or 0 as the writer writes it. Any other
// was read as 0 without a word: CurvedPassiveSlipPlanes 2 gave straight slip
// planes and 22 % more passive force, "Classic or Eurocode coefficients" 2
// switched the run to partial factors, and a save wrote 0. Each is refused
// naming its own line, also where the lines after it would then look
// unannounced (the limit's value after LimitPassiveValues). The files are
// the shipped examples with the value line after the keyword replaced.
TEST_F(ProjectFile, AnOnOffValueOtherThanOneOrZeroIsRefusedNamingItsOwnLine) {
  fs::current_path(map_);
  bool fout = true;
  MakenAlleVoorbeelden(fout);
  ASSERT_FALSE(fout);
  std::vector<std::string> teksten;
  for (const TVoorbeeld& v : Voorbeelden) teksten.push_back(platform::LezenBestandGeheel(Pad(std::string(v.Bestandsnaam))));
  const char* sleutels[] = {
      "CurvedPassiveSlipPlanes",
      "Classic or Eurocode coefficients",
      "All_Construction_Phases_With_Partial_Factors",
      "AnchorBulkHeadPresentLeftSide",
      "AnchorBulkHeadPresentRightSide",
      "Data be present",
      "Determination slip planes",
      "Eccentricity shear forces from soil",
      "EqualLoadPresent",
      "Eurocode_Dutch_Annex",
      "Eurocode_UK_Annex",
      "ExtraGroundWaterStresses",
      "ExtraSoilStresses",
      "InclinedDornvel/SurfaceLevel",
      "Left Side",
      "Right Side",
      "LevelToNationalSurveyingSystem",
      "LimitPassiveValues",
      "LineShapedLoadPresent",
      "PointShapedLoadPresent",
      "TrapeziumShapedLoadPresent",
      "LinearSoilSprings",
      "LogNormalDistributionSoilProperties",
      "Mononobe_Okabe",
      "OVERconsolidation Ratio Present",
      "Options M_N_Kappa diagram",
      "Options Normal force",
      "Permanent anchor",
      "PlaneSurfaceLevel",
      "ProbabilisticCalculations",
      "Self weight taken into account",
      "SinglePilePresent",
      "SpreadingOfLoad",
      "VariabelBlockLoadsLeft",
      "VariabelBlockLoadsRight",
      "VariabelLineLoadsLeft",
      "VariabelLineLoadsRight",
      "Variable Loads",
      "Variable loads",
      "Variable_Load_EqualDistributedLoads",
      "WallFrictionEqualActiveAndPassive",
  };
  for (const char* sleutel : sleutels) {
    // The first example that holds the keyword.
    const auto tekst = std::find_if(teksten.begin(), teksten.end(), [&](const std::string& t) {
      const Regels r(t);
      return std::any_of(r.tekst.begin(), r.tekst.end(), [&](const std::string& x) { return Trimmen(x) == sleutel; });
    });
    ASSERT_NE(tekst, teksten.end()) << sleutel << " is in no example";
    const std::size_t i = Regels(*tekst).Zoeken(sleutel) + 1;
    for (const char* waarde : {"2", "-1"}) {
      SCOPED_TRACE(std::string(sleutel) + " " + waarde);
      EXPECT_EQ(Weigering(MetRegel(*tekst, i, (std::string("   ") + waarde).c_str())),
                MetRegelnummer(std::string("The value ") + waarde + " of \"" + sleutel + "\" (line %) is none of 0..1", i));
    }
  }
  // A flag of a block of flag lines names its own line, not the block's
  // first; an empty value line is named as itself, the value on the line
  // after it not being taken. The trapezium load's flag alone is 1 or 2.
  const auto& eenvoudig = teksten[0];
  const std::size_t paal = Regels(eenvoudig).Zoeken("SinglePilePresent") + 3;
  EXPECT_EQ(Weigering(MetRegel(eenvoudig, paal, "   2")),
            MetRegelnummer("The value 2 of \"SinglePilePresent\" (line %) is none of 0..1", paal));
  const std::size_t klassiek = Regels(eenvoudig).Zoeken("Classic or Eurocode coefficients") + 1;
  EXPECT_EQ(Weigering(MetRegel(eenvoudig, klassiek, "\r\n   2")),
            MetRegelnummer("Line % is empty where a value is expected", klassiek));
  VoorbeeldEenvoudig();
  VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1] = true;
  const std::string trapezium = ProjectbestandTekst();
  const std::size_t variabel = Regels(trapezium).Zoeken("DistancedEndLoad") + 3;
  EXPECT_EQ(Weigering(MetRegel(trapezium, variabel, "0")),
            MetRegelnummer("The value 0 of \"Variable Loads\" (line %) is none of 1..2", variabel));
  // 1 and 0 read, and the example written again is the file it was.
  for (const char* waarde : {"   1", "   0"}) {
    EXPECT_EQ(Weigering(MetRegel(eenvoudig, klassiek, waarde)), "");
  }
  ASSERT_EQ(Weigering(eenvoudig), "");
  EXPECT_EQ(ProjectbestandTekst(), eenvoudig);
}

// After "Text_At_Each_Construction_Phase" the reader took one line per phase
// and dropped the rest: an empty line before the first text, or one text
// line too many, moved every text to the phase before and lost the last;
// "&HeaderText" before "&SetUps" read the texts with the phase count of a
// new problem and lost the others. The texts now go to their phases once
// every section is read; a text that no phase takes is refused naming it.
TEST_F(ProjectFile, PhaseTextsStayWithTheirPhasesOrTheFileIsRefused) {
  fs::current_path(map_);
  bool fout = true;
  VoorbeeldAardbeving(fout);
  ASSERT_FALSE(fout);
  const std::string basis = ProjectbestandTekst();
  const int nf = AantalFasen();
  ASSERT_GE(nf, 3);
  std::vector<std::string> faseteksten;
  for (int p = 1; p <= nf; ++p) faseteksten.push_back(TekstBouwfase[p]);
  ASSERT_FALSE(faseteksten.back().empty());
  const Regels r(basis);
  const std::size_t kop = r.Zoeken("Text_At_Each_Construction_Phase");
  const std::string laatste = r.tekst[kop + nf];
  const auto teveel = [&](std::size_t regel, const std::string& tekst) {
    return "line " + std::to_string(regel + 1) + " holds the text \"" + tekst + "\" after the texts of all " +
           std::to_string(nf) + " phases: no phase takes it, so a line of the section is out of place or one too many";
  };
  // An empty line before the first text: the last text is one no phase takes.
  EXPECT_EQ(Weigering(MetRegel(basis, kop + 1, ("\r\n" + r.tekst[kop + 1]).c_str())), teveel(kop + nf + 1, laatste));
  // A text line too many, after the last phase's.
  EXPECT_EQ(Weigering(MetRegel(basis, kop + nf, (laatste + "\r\nA text of its own").c_str())),
            teveel(kop + nf + 1, "A text of its own"));
  // A text line gone: "&End" stands where the last phase's text belongs.
  const std::string korter = MetRegel(basis, kop + 1, nullptr);
  EXPECT_EQ(Weigering(korter), "line " + std::to_string(kop + nf + 1) +
                                   " holds \"&End\" where a text of its section belongs: a line of the section is "
                                   "missing or out of place");
  // An empty line after the last text is one too many as well: the writer
  // writes one line per phase, and an empty line may as well stand before
  // the first text, moving every text one phase on.
  EXPECT_EQ(Weigering(MetRegel(basis, kop + nf, (laatste + "\r\n").c_str())), teveel(kop + nf + 1, ""));
  // "&HeaderText" before "&SetUps": every phase keeps its text, and the
  // writer puts the sections back in its order.
  const std::size_t kopBegin = r.Zoeken("&HeaderText"), kopEind = kop + nf + 1;
  ASSERT_EQ(r.tekst[kopEind], "&End");
  const std::string sectie = basis.substr(r.begin[kopBegin], r.begin[kopEind + 1] - r.begin[kopBegin]);
  std::string verplaatst = basis;
  verplaatst.erase(r.begin[kopBegin], sectie.size());
  verplaatst.insert(r.begin[1], sectie);
  ASSERT_EQ(Regels(verplaatst).Zoeken("&HeaderText"), 1u);
  InitialiserenInvoer();
  ASSERT_EQ(Weigering(verplaatst), "");
  for (int p = 1; p <= nf; ++p) EXPECT_EQ(TekstBouwfase[p], faseteksten[p - 1]) << p;
  EXPECT_EQ(ProjectbestandTekst(), basis);
}

// Damage that leaves every line where the reader takes one: a stray line
// among the phase texts, lines deleted from a keyword to the same keyword
// further on, a side's part deleted whole. Each is refused naming a line, or
// read with a warning that names what the file lacks; none is read as other
// data without a word. Before, a line inserted before the phase texts gave
// every phase the text of the one before it (the last, empty text dropped),
// and lines deleted from the left side's third surcharge group to the right
// side's gave the left side the right side's surcharge of phases 3 and 4,
// and the simple example 795 kNm/m in place of 1,140.
TEST_F(ProjectFile, DamageInsideASectionIsRefusedOrNamed) {
  fs::current_path(map_);
  const std::string pad = Pad("beschadigd.ormjob");
  // The text without its lines van..tot - 1; the text with regel before line i.
  const auto zonder = [](const std::string& t, std::size_t van, std::size_t tot) {
    const Regels r(t);
    return t.substr(0, r.begin[van]) + t.substr(r.begin[tot]);
  };
  const auto voor = [](const std::string& t, std::size_t i, const std::string& regel) {
    return MetRegel(t, i, (regel + "\r\n" + Regels(t).tekst[i]).c_str());
  };
  const auto nr = [](std::size_t i) { return std::to_string(i + 1); };
  const auto metTeksten = [] {
    VoorbeeldEenvoudig();
    ASSERT_EQ(AantalFasen(), 4);
    TekstBouwfase[1] = "Phase 1: excavate to 3.5";
    TekstBouwfase[2] = "Phase 2: anchor";
    TekstBouwfase[3] = "Phase 3: excavate to 11";
    TekstBouwfase[4] = "";
  };
  const auto onderwaterbeton = [] { VoorbeeldOnderwaterbeton(); };
  const auto eenvoudig = [] { VoorbeeldEenvoudig(); };
  // The phase texts follow their keyword; of five lines there, the fifth,
  // the last empty text moved on, is one no phase takes.
  const auto kop = [](const Regels& r) { return r.Zoeken("Text_At_Each_Construction_Phase"); };
  const auto vijfde = [&](const Regels& r) { return TekstMet(6378, {nr(kop(r) + 5), "", "4"}); };
  const auto ervoor = [&](const char* regel) {
    return [&, regel](const Regels& r, const std::string& t) { return std::pair(voor(t, kop(r) + 1, regel), vijfde(r)); };
  };
  // The left side's loads without the right side's: refused at the
  // section's end, where the right side's belong.
  const auto zonderRechts = [&](const std::string& tekst) {
    const Regels r(tekst);
    std::size_t eind = r.Zoeken("&VerticalLoads");
    while (r.tekst[eind] != "&End") ++eind;
    return TekstMet(6407, {nr(eind), "&End", "LoadRightSide", "&VerticalLoads"});
  };
  struct Geval {
    const char* naam;
    std::function<void()> voorbeeld;
    // The damaged text, and what reading it gives: the refusal, or the warning.
    std::function<std::pair<std::string, std::string>(const Regels&, const std::string&)> beschadigen;
    bool geweigerd;
  };
  const Geval gevallen[] = {
      {"a line inserted before the phase texts", metTeksten, ervoor("Phase 0: note"), true},
      {"a carriage return inside a phase text", metTeksten,
       [&](const Regels& r, const std::string& t) {
         return std::pair(MetRegel(t, kop(r) + 2, "Phase 2:\ranchor"), vijfde(r));
       },
       true},
      // Every example's texts are empty.
      {"a line inserted before empty phase texts", eenvoudig, ervoor("A stray line"), true},
      {"lines deleted from the left side's third surcharge group to the right side's", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::size_t links = r.Zoeken("EqualLoadPresent", 3), rechts = r.Zoeken("EqualLoadPresent", 4 + 3);
         EXPECT_GT(r.Zoeken("LoadRightSide"), links);
         EXPECT_LT(r.Zoeken("LoadRightSide"), rechts);
         const std::string tekst = zonder(t, links + 1, rechts + 1);
         return std::pair(tekst, zonderRechts(tekst));
       },
       true},
      {"the right side's loads deleted", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::size_t begin = r.Zoeken("LoadRightSide");
         std::size_t eind = begin;
         while (r.tekst[eind] != "&End") ++eind;
         const std::string tekst = zonder(t, begin, eind);
         return std::pair(tekst, zonderRechts(tekst));
       },
       true},
      {"the left side's loads deleted", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::size_t begin = r.Zoeken("LoadLeftSide");
         return std::pair(zonder(t, begin, r.Zoeken("LoadRightSide")),
                          TekstMet(6407, {nr(begin), "LoadRightSide", "LoadLeftSide", "&VerticalLoads"}));
       },
       true},
      {"lines deleted from the left side's layers to the right side's", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::string_view kop = "LayerDepth  WeightDry  WeightWet  Cohesion";
         const std::size_t links = r.Zoeken(kop, 1), rechts = r.Zoeken(kop, 2);
         const std::size_t aardbeving = r.Zoeken("General earthquake data") - (rechts - links);
         return std::pair(zonder(t, links + 1, rechts + 1),
                          TekstMet(6407, {nr(aardbeving), "General earthquake data", "Soilproperties RightSide",
                                          "&SoilProperties"}));
       },
       true},
      {"the left side's bulkhead and anchors deleted", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::size_t begin = r.Zoeken("AnchorBulkHeadPresentLeftSide");
         return std::pair(zonder(t, begin, r.Zoeken("AnchorBulkHeadPresentRightSide")),
                          TekstMet(6407, {nr(begin), "AnchorBulkHeadPresentRightSide", "AnchorBulkHeadPresentLeftSide",
                                          "&HorizontalConditions"}));
       },
       true},
      // The forces' last flag, then the wall load's: moments, floor and wall
      // load gone. The file may be an older one that ends its section
      // earlier: it reads, and the warning names what it lacks.
      {"lines deleted from the forces' last flag to the wall load's", onderwaterbeton,
       [&](const Regels& r, const std::string& t) {
         const int nf = AantalFasen();
         const std::size_t krachten = r.Zoeken("Variable loads", nf), wandlast = r.Zoeken("Variable loads", 3 * nf);
         EXPECT_LT(krachten, r.Zoeken("NumberOfMoments"));
         EXPECT_GT(wandlast, r.Zoeken("ArbitraryLoadOnDornvel"));
         return std::pair(zonder(t, krachten + 1, wandlast + 1),
                          TekstMet(6408, {pad, "&HorizontalConditions", nr(r.Zoeken("&HorizontalConditions")),
                                          "NumberOfMoments\", \"UnderWaterConcreteFloor\", \"ArbitraryLoadOnDornvel"}));
       },
       false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    g.voorbeeld();
    const std::string basis = ProjectbestandTekst();
    const auto [tekst, verwacht] = g.beschadigen(Regels(basis), basis);
    ASSERT_NE(tekst, basis);
    InitialiserenInvoer();
    if (g.geweigerd) {
      EXPECT_EQ(Weigering(tekst), verwacht);
      continue;
    }
    EXPECT_EQ(LezenProjectbestandTekst(tekst, pad), verwacht);
    // Opened as a file: the same warning, and the file read on.
    Schrijven(pad, tekst);
    opname_.meldingen.clear();
    EXPECT_FALSE(Lezen(pad));
    ASSERT_EQ(opname_.meldingen.size(), 1u);
    EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
    EXPECT_EQ(LaatsteMelding(), verwacht);
  }
}

// What the writer always writes, missing from a file, is refused naming the
// line that stands where it belongs; before, each was read as a new
// problem's value without a word: the diaphragm wall without its wall kind
// became a sheet pile wall, a surcharge marked present without its size
// 0 kPa (phase 3's moment 102.9 in place of 105.5 kNm/m), a series of
// lengths without its keywords 10 m in place of 20, the diaphragm wall
// without its surface levels lost its excavation (78.2 in place of 884.1
// kNm/m), and phase texts without their keyword became header lines. One
// side present where the other is missing is refused as well: lines deleted
// from the left side's second surcharge group to the right side's gave the
// left side the right side's 15 kPa in phases 3 and 4 (794.6 in place of
// 1,142.9 kNm/m), with a warning that only the right side was missing.
TEST_F(ProjectFile, WhatTheWriterAlwaysWritesMissingIsRefusedNamingWhereItBelongs) {
  const auto nr = [](std::size_t i) { return std::to_string(i + 1); };
  // The text without its lines van..tot - 1.
  const auto zonder = [](const std::string& t, std::size_t van, std::size_t tot) {
    const Regels r(t);
    return t.substr(0, r.begin[van]) + t.substr(r.begin[tot]);
  };
  // The line after a keyword's value lines (a heading's rows).
  const auto naWaarden = [](const Regels& r, std::size_t i) {
    std::size_t j = i + 1;
    while (j < r.tekst.size() && !r.tekst[j].empty() &&
           (std::isdigit(static_cast<unsigned char>(Trimmen(r.tekst[j])[0])) || Trimmen(r.tekst[j])[0] == '-'))
      ++j;
    return j;
  };
  // The keyword of line i deleted with its values: refused where the next
  // line of the file now stands.
  const auto blokWeg = [&](const char* sleutel, const char* sectie, int keer = 1) {
    return [=](const Regels& r, const std::string& t) {
      const std::size_t i = r.Zoeken(sleutel, keer), j = naWaarden(r, i);
      return std::pair(zonder(t, i, j), TekstMet(6409, {nr(i), Trimmen(r.tekst[j]), Trimmen(sleutel), sectie}));
    };
  };
  // The "&End" of a section in a text.
  const auto einde = [](const std::string& t, const char* sectie) {
    const Regels r(t);
    std::size_t i = r.Zoeken(sectie);
    while (r.tekst[i] != "&End") ++i;
    return i;
  };
  const auto rechtsWeg = [&](const std::string& tekst) {
    return std::pair(tekst, TekstMet(6407, {nr(einde(tekst, "&VerticalLoads")), "&End", "LoadRightSide", "&VerticalLoads"}));
  };
  const auto eenvoudig = [] { VoorbeeldEenvoudig(); };
  const auto diepwand = [] { VoorbeeldDiepwand(); };
  struct Geval {
    const char* naam;
    std::function<void()> voorbeeld;
    // The damaged text and the refusal it gets.
    std::function<std::pair<std::string, std::string>(const Regels&, const std::string&)> beschadigen;
  };
  const Geval gevallen[] = {
      {"the diaphragm wall's wall kind deleted", diepwand, blokWeg("Sheet pile wall or diaphragm wall", "&SetUps")},
      {"the classic-or-Eurocode switch deleted", eenvoudig, blokWeg("Classic or Eurocode coefficients", "&SetUps")},
      {"the geometry deviations deleted", eenvoudig, blokWeg("Deviations_Geometry", "&SetUps")},
      {"the surface levels of the diaphragm wall deleted", diepwand,
       blokWeg("SurfaceLevelLeft   SurfaceLevelRight", "&SurfaceLevelProperties")},
      {"the groundwater levels deleted", eenvoudig,
       blokWeg("GroundWaterLevelLeft   GroundWaterLevelRight", "&SurfaceLevelProperties")},
      {"the slip circles' radii deleted", eenvoudig, blokWeg("Number of grid points", "&DeepCircularSlipPlanes")},
      {"the tri-linear springs of the left side's phase 1 deleted", [] { VoorbeeldEenvoudigTriLineair(); },
       blokWeg("k1 Above  k1 Below k2 Above  k2 Below  k3 Above  k3  Below", "&SoilProperties")},
      {"the size of a surcharge marked present deleted", eenvoudig, blokWeg("SizeEqualLoad", "&VerticalLoads")},
      {"the series of lengths without its keywords", [] {
         VoorbeeldEenvoudig();
         Wand.LengteKeuze = 2; },
       [&](const Regels& r, const std::string& t) {
         const std::size_t i = r.Zoeken("StartLengthDornvel"), j = r.Zoeken("DeltaLengthDornvel") + 2;
         return std::pair(zonder(t, i, j),
                          TekstMet(6409, {nr(i), Trimmen(r.tekst[j]), "StartLengthDornvel", "&VelstoProperties"}));
       }},
      {"the phase texts' keyword deleted", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::size_t i = r.Zoeken("Text_At_Each_Construction_Phase");
         const std::string tekst = zonder(t, i, i + 1);
         return std::pair(tekst, TekstMet(6409, {nr(einde(tekst, "&HeaderText")), "&End",
                                                 "Text_At_Each_Construction_Phase", "&HeaderText"}));
       }},
      {"the phase texts' keyword misspelt", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::string tekst = MetRegel(t, r.Zoeken("Text_At_Each_Construction_Phase"), "  Text_At_Each_Construction_Phases");
         return std::pair(tekst, TekstMet(6409, {nr(einde(tekst, "&HeaderText")), "&End",
                                                 "Text_At_Each_Construction_Phase", "&HeaderText"}));
       }},
      {"the right side's loads deleted", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         return rechtsWeg(zonder(t, r.Zoeken("LoadRightSide"), einde(t, "&VerticalLoads")));
       }},
      {"lines deleted from the left side's second surcharge group to the right side's", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         return rechtsWeg(zonder(t, r.Zoeken("EqualLoadPresent", 2), r.Zoeken("EqualLoadPresent", 4 + 2)));
       }},
      {"the left side's soil deleted", eenvoudig,
       [&](const Regels& r, const std::string& t) {
         const std::size_t i = r.Zoeken("Soilproperties LeftSide");
         return std::pair(zonder(t, i, r.Zoeken("Soilproperties RightSide")),
                          TekstMet(6407, {nr(i), "Soilproperties RightSide", "Soilproperties LeftSide", "&SoilProperties"}));
       }},
      {"a file cut after its first line", eenvoudig,
       [](const Regels& r, const std::string&) {
         return std::pair(r.tekst[0] + "\r\n", ResourceLocalizer::GetString(6410));
       }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    g.voorbeeld();
    const std::string basis = ProjectbestandTekst();
    ASSERT_EQ(Weigering(basis), "");
    const auto [tekst, verwacht] = g.beschadigen(Regels(basis), basis);
    ASSERT_NE(tekst, basis);
    InitialiserenInvoer();
    EXPECT_EQ(Weigering(tekst), verwacht);
  }
}

// A byte the file's code page leaves undefined (0x81 in a layer's name) is
// kept as read and written back as it was, where it became "?".
TEST_F(ProjectFile, AByteTheCodePageLeavesUndefinedIsWrittenBackAsRead) {
  fs::current_path(map_);
  VoorbeeldEenvoudig();
  const std::string basis = ProjectbestandTekst();
  const Regels r(basis);
  const std::string tekst = MetRegel(basis, r.Zoeken("LayerDepth  WeightDry  WeightWet  Cohesion") + 1, "Klei\x81zand \x80");
  Schrijven(Pad("onbekend.ormjob"), tekst);
  ASSERT_FALSE(Lezen(Pad("onbekend.ormjob"))) << LaatsteMelding();
  EXPECT_EQ(Grondinvoer.LaagNaamLinks[1][0], "Klei\xC2\x81zand \xE2\x82\xAC");
  EXPECT_FALSE(SchrijvenNaar(Pad("terug.ormjob"))) << LaatsteMelding();
  EXPECT_EQ(platform::LezenBestandGeheel(Pad("terug.ormjob")), tekst);
}

// Every keyword line of every example deleted, alone or with the value lines
// after it: the file is refused, or read with the warning that names what it
// lacks (a part an older file may end its section without), or it reads as
// the same data. None reads as other data without a word.
TEST_F(ProjectFile, NoKeywordOfAnyExampleDeletedReadsAsOtherDataWithoutAWord) {
  const auto waarde = [](std::string_view regel) {
    regel = Trimmen(regel);
    return !regel.empty() && (std::isdigit(static_cast<unsigned char>(regel[0])) || regel[0] == '-');
  };
  for (const auto& voorbeeld : {VoorbeeldEenvoudig, VoorbeeldEenvoudigTriLineair, VoorbeeldOnderwaterbeton,
                                VoorbeeldCulmann, VoorbeeldDiepwand, VoorbeeldAFDA}) {
    voorbeeld();
    const std::string basis = ProjectbestandTekst();
    const Regels r(basis);
    bool koptekst = false;
    for (std::size_t i = 1; i < r.tekst.size(); ++i) {
      const std::string_view t = Trimmen(r.tekst[i]);
      if (t == "&HeaderText") koptekst = true;
      if (t == "Text_At_Each_Construction_Phase" || t == "&End") koptekst = false;
      // The header text is free text; the frame has a test of its own; a
      // keyword written only where its value differs from a new problem's
      // reads as that value without it, by design.
      if (koptekst || t.empty() || t.starts_with('&') || waarde(t) || t.starts_with("Kept") ||
          t == "ReliabilityClass" || t == "SeepageGradientOnWaterAndGrainPressures" ||
          t == "SoilLeftAndRightCorrelated" || t == "ClassicFactorBendingDiaphragmWall")
        continue;
      for (const bool metWaarden : {false, true}) {
        std::size_t j = i + 1;
        while (metWaarden && j < r.tekst.size() && waarde(r.tekst[j])) ++j;
        const std::string tekst = basis.substr(0, r.begin[i]) + basis.substr(r.begin[j]);
        SCOPED_TRACE(std::to_string(i + 1) + " " + std::string(t) + (metWaarden ? " with its values" : ""));
        InitialiserenInvoer();
        std::string melding;
        try {
          melding = LezenProjectbestandTekst(tekst, "f");
        } catch (const ProjectbestandFout&) {
          continue;
        }
        if (melding.empty()) EXPECT_EQ(ProjectbestandTekst(), basis);
      }
    }
  }
}

// A saved project holds every section. Without its "&VerticalLoads" the
// simple example was read without a word and calculated without its
// surcharge (the anchor of phase 4 at 547.2 in place of 663.4 kN/m). The
// file still reads, as a file may leave a section out, and the reader says
// which section is missing between which two, or after the last (a file cut
// off after a section's "&End" lost its slip-circle grid without a word).
TEST_F(ProjectFile, ASectionAbsentBetweenSectionsPresentIsNamed) {
  fs::current_path(map_);
  const auto bovenbelasting = [] {
    for (int p = 1; p <= AantalFasen(); ++p)
      if (VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] || VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p])
        return true;
    return false;
  };
  VoorbeeldEenvoudig();
  ASSERT_TRUE(bovenbelasting());
  const std::string basis = ProjectbestandTekst();
  // The text without the named sections.
  const auto zonder = [&](std::initializer_list<const char*> secties) {
    std::string t = basis;
    for (const char* s : secties) {
      const Regels r(t);
      const std::size_t begin = r.Zoeken(s);
      std::size_t eind = begin;
      while (r.tekst[eind] != "&End") ++eind;
      t.erase(r.begin[begin], r.begin[eind + 1] - r.begin[begin]);
    }
    return t;
  };
  const auto melding = [&](const std::string& pad, const char* weg, const char* voor, const char* na) {
    return TekstMet(6379, {pad, weg, voor, na});
  };
  struct Geval {
    const char* naam;
    std::string tekst;
    std::string melding;  // empty: none
  };
  const Geval gevallen[] = {
      {"geen_belastingen.ormjob", zonder({"&VerticalLoads"}),
       melding(Pad("geen_belastingen.ormjob"), "&VerticalLoads", "&SurfaceLevelProperties", "&HorizontalConditions")},
      {"geen_wand.ormjob", zonder({"&VelstoProperties"}),
       melding(Pad("geen_wand.ormjob"), "&VelstoProperties", "&HeaderText", "&SurfaceLevelProperties")},
      {"twee_weg.ormjob", zonder({"&VerticalLoads", "&HorizontalConditions"}),
       melding(Pad("twee_weg.ormjob"), "&VerticalLoads", "&SurfaceLevelProperties", "&SoilProperties") + "\n" +
           melding(Pad("twee_weg.ormjob"), "&HorizontalConditions", "&SurfaceLevelProperties", "&SoilProperties")},
      {"korter.ormjob", zonder({"&SoilProperties", "&DeepCircularSlipPlanes"}),
       TekstMet(6396, {Pad("korter.ormjob"), "&HorizontalConditions", "&SoilProperties"}) + "\n" +
           TekstMet(6396, {Pad("korter.ormjob"), "&HorizontalConditions", "&DeepCircularSlipPlanes"})},
      {"compleet.ormjob", basis, ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Schrijven(Pad(g.naam), g.tekst);
    opname_.meldingen.clear();
    EXPECT_FALSE(Lezen(Pad(g.naam)));
    if (g.melding.empty()) {
      EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
      continue;
    }
    ASSERT_EQ(opname_.meldingen.size(), 1u);
    EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
    EXPECT_EQ(LaatsteMelding(), g.melding);
    EXPECT_TRUE(codes_.empty());
  }
  // Read on as the file says: the surcharge is a new problem's, none.
  EXPECT_FALSE(Lezen(Pad("geen_belastingen.ormjob")));
  EXPECT_FALSE(bovenbelasting());
  EXPECT_EQ(AantalBouwfasen, 4);
}

// A section out of the order every saved project has is named as well. The
// diaphragm wall's section above "&SetUps" was passed over while the wall
// kind was still a new problem's: the wall was read as a new one's (length
// 0) without a word. A section moved further down is read where it stands.
TEST_F(ProjectFile, ASectionOutOfItsPlaceIsNamed) {
  fs::current_path(map_);
  const auto verplaatst = [](const std::string& tekst, const char* sectie, const char* voor) {
    const Regels r(tekst);
    const std::size_t begin = r.Zoeken(sectie);
    std::size_t eind = begin;
    while (r.tekst[eind] != "&End") ++eind;
    const std::string blok = tekst.substr(r.begin[begin], r.begin[eind + 1] - r.begin[begin]);
    std::string t = tekst;
    t.erase(r.begin[begin], blok.size());
    t.insert(Regels(t).begin[Regels(t).Zoeken(voor)], blok);
    return t;
  };
  VoorbeeldDiepwand();
  const double wapening = Wand.DiepwandEig.AsWapLinks[1];
  const std::string diepwand = verplaatst(ProjectbestandTekst(), "&DiaphragmWallProperties", "&SetUps");
  Schrijven(Pad("diepwand.ormjob"), diepwand);
  opname_.meldingen.clear();
  EXPECT_FALSE(Lezen(Pad("diepwand.ormjob")));
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
  EXPECT_EQ(LaatsteMelding(), TekstMet(6395, {Pad("diepwand.ormjob"), "&DiaphragmWallProperties", "2"}));
  EXPECT_FALSE(Wand.DamwandGekozen);
  EXPECT_NE(Wand.DiepwandEig.AsWapLinks[1], wapening);  // a new problem's

  VoorbeeldEenvoudig();
  const std::string basis = ProjectbestandTekst();
  const std::string lasten = verplaatst(basis, "&VerticalLoads", "&DeepCircularSlipPlanes");
  Schrijven(Pad("lasten.ormjob"), lasten);
  opname_.meldingen.clear();
  EXPECT_FALSE(Lezen(Pad("lasten.ormjob")));
  const Regels r(lasten);
  EXPECT_EQ(LaatsteMelding(),
            TekstMet(6394, {Pad("lasten.ormjob"), "&HorizontalConditions",
                            std::to_string(r.Zoeken("&HorizontalConditions") + 1), "&VerticalLoads",
                            std::to_string(r.Zoeken("&VerticalLoads") + 1)}) +
                "\n" +
                TekstMet(6394, {Pad("lasten.ormjob"), "&SoilProperties", std::to_string(r.Zoeken("&SoilProperties") + 1),
                                "&VerticalLoads", std::to_string(r.Zoeken("&VerticalLoads") + 1)}));
  EXPECT_EQ(ProjectbestandTekst(), basis);  // read where it stands, all of it
}

// The counts the windows bound and the reader took as they were: the point
// steps of an arbitrary surcharge (0 or -1 left the load out without a word,
// a billion never ended the run) and the phases before the earthquake phase
// (switching the earthquake off makes it the phase count). Each is refused
// naming the line; at its bounds it reads.
TEST_F(ProjectFile, CountsOutsideWhatTheWindowsTakeAreRefusedNamingTheLine) {
  fs::current_path(map_);
  const auto willekeurig = [] {
    VoorbeeldEenvoudig();
    auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
    w.AantalLinks[1] = 2;
    w.AfstandLinks[1][2] = 5;
    w.GrootteLinks[1][1] = w.GrootteLinks[1][2] = 10;
    VlakkeBelastingen.AantalPuntStappenLinks[1] = 20;
  };
  const auto aardbeving = [] {
    VoorbeeldEenvoudig();
    AardbevingsBelasting.Aanwezig = true;
    AardbevingsBelasting.AantalBouwfasenZonderAardbeving = AantalBouwfasen - 1;
  };
  struct Geval {
    std::function<void()> voorbeeld;
    const char* sleutel;
    int na;  // the line this far after the keyword is replaced
    std::string waarde;
    const char* melding;  // its line number as %; empty: read
  };
  const std::string aardbevingsWaarden = "    2.0 0.45 1.2 1.0 ";
  const std::string steps = "The count %1 of \"NumberOfPointSteps\" (line %) lies outside 5..100";
  const auto metWaarde = [](std::string m, const std::string& w) { return m.replace(m.find("%1"), 2, w); };
  const std::string fasen[] = {metWaarde(steps, "4"), metWaarde(steps, "0"), metWaarde(steps, "-1"),
                               metWaarde(steps, "101"), metWaarde(steps, "1000000000")};
  ASSERT_GT(AantalBouwfasen, 0);
  const Geval gevallen[] = {
      {willekeurig, "NumberOfPointSteps", 1, "4", fasen[0].c_str()},
      {willekeurig, "NumberOfPointSteps", 1, "0", fasen[1].c_str()},
      {willekeurig, "NumberOfPointSteps", 1, "-1", fasen[2].c_str()},
      {willekeurig, "NumberOfPointSteps", 1, "101", fasen[3].c_str()},
      {willekeurig, "NumberOfPointSteps", 1, "1000000000", fasen[4].c_str()},
      {willekeurig, "NumberOfPointSteps", 1, "5", ""},
      {willekeurig, "NumberOfPointSteps", 1, "100", ""},
      {aardbeving, "Data be present", 2, aardbevingsWaarden + "-1",
       "The count -1 of \"phases before the earthquake phase\" (line %) lies outside 0..3"},
      {aardbeving, "Data be present", 2, aardbevingsWaarden + "4",
       "The count 4 of \"phases before the earthquake phase\" (line %) lies outside 0..3"},
      {aardbeving, "Data be present", 2, aardbevingsWaarden + "-2147483648",
       "The count -2147483648 of \"phases before the earthquake phase\" (line %) lies outside 0..3"},
      {aardbeving, "Data be present", 2, aardbevingsWaarden + "0", ""},
      {aardbeving, "Data be present", 2, aardbevingsWaarden + "3", ""},
  };
  // The steps' line deleted: the load was cut into no steps and left out.
  willekeurig();
  const std::string metStappen = ProjectbestandTekst();
  const std::size_t stappen = Regels(metStappen).Zoeken("NumberOfPointSteps");
  EXPECT_EQ(Weigering(MetRegel(MetRegel(metStappen, stappen + 1, nullptr), stappen, nullptr)),
            MetRegelnummer("The count 2 of \"NumberOfBendPoints\" is not followed by its heading "
                           "\"NumberOfPointSteps\": line % holds "
                           "\"DistanceArbitraryShapedLoad     ArbitraryShapedLoadSize\"",
                           stappen));
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.sleutel) + " " + g.waarde);
    g.voorbeeld();
    ASSERT_EQ(AantalBouwfasen, 4);
    const std::string basis = ProjectbestandTekst();
    ASSERT_EQ(Weigering(basis), "");
    const std::size_t i = Regels(basis).Zoeken(g.sleutel) + g.na;
    EXPECT_EQ(Weigering(MetRegel(basis, i, g.waarde.c_str())), MetRegelnummer(g.melding, i));
  }
  // The section count one above its rows: the keyword after the table stood
  // where section 2's name belongs, and section 1's other properties were
  // read as section 2's, leaving section 1's at 0.
  VoorbeeldEenvoudig();
  ASSERT_EQ(Wand.AantalSecties, 1);
  const std::string basis = ProjectbestandTekst();
  const std::size_t secties = Regels(basis).Zoeken("NumberOfSections") + 1;
  const std::size_t naam = Regels(basis).Zoeken("OtherWallProperties");
  EXPECT_EQ(Weigering(MetRegel(basis, secties, "   2")),
            MetRegelnummer("Line % (\"OtherWallProperties\") stands where a section row is expected: the section "
                           "count announces more rows than the table holds",
                           naam));
}

// A count that announces more rows than its table holds, a table whose
// heading is gone, and a table whose heading does not match the file's
// probabilistic switch: each is refused naming the line, or read by what
// its own heading says, where the rows were read as zeros, dropped, or
// zeroed without a word.
TEST_F(ProjectFile, CountsAndHeadingsThatDoNotMatchTheirRowsAreRefusedNamingTheLine) {
  fs::current_path(map_);
  VoorbeeldEenvoudig();
  // Kept extra stresses give the left side a "KeptExtra" table.
  Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = false;
  Grondlagen.ExtraGrondspanningBovenLinks[1][0] = 5;
  const std::string basis = ProjectbestandTekst();
  ASSERT_EQ(Weigering(basis), "");
  const Regels r(basis);
  struct Geval {
    const char* naam;
    std::size_t regel;       // the line changed
    std::string vervanging;  // empty: deleted
    std::size_t genoemd;     // the line the message names, as the changed file numbers it
    const char* melding;     // its line number as %
  };
  // The surcharge's arbitrary load of phase 1, left: no points, so no
  // heading follows its count.
  const std::size_t punten = r.Zoeken("NumberOfBendPoints") + 1;
  // The wall's arbitrary load of phase 1: its heading follows, no rows.
  const std::size_t wand = r.Zoeken("ArbitraryLoadOnDornvel") + 2;
  const std::size_t extra = r.Zoeken("KeptExtra Soilstresses ExtraWaterstresses");
  const std::size_t phi = r.Zoeken("PHI   DeltaActive  DeltaPassive");
  const std::size_t lagen = r.Zoeken("NumberOfSoilLayers") + 1;
  ASSERT_EQ(Trimmen(r.tekst[punten]), "0");
  ASSERT_EQ(Trimmen(r.tekst[wand]), "0");
  const int n = std::stoi(r.tekst[lagen]);
  const Geval gevallen[] = {
      {"9 surcharge points where none stand", punten, "9", punten + 1,
       "The count 9 of \"NumberOfBendPoints\" is not followed by its heading \"NumberOfPointSteps\": line % "
       "holds \""},
      {"2 wall load points where none stand", wand, "   2", wand + 2,
       "Line % (\"Variable loads\") stands where a row of \"Coordinate   Size\" is expected: its count announces more "
       "rows than the table holds"},
      {"the heading of the kept extra stresses deleted", extra, "", extra,
       "Line % (\"5.00000000000000E+0000"},
      {"the friction angles' heading deleted", phi, "", phi, "Line % ("},
      // The name line of the row beyond the table is the next table's heading.
      {"one layer more than the table holds", lagen, std::to_string(n + 1), lagen + 2 * (n + 1) + 2,
       "Line % (\"PHI   DeltaActive  DeltaPassive\") stands where a layer row is expected"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string melding =
        Weigering(MetRegel(basis, g.regel, g.vervanging.empty() ? nullptr : g.vervanging.c_str()));
    EXPECT_NE(melding.find(MetRegelnummer(g.melding, g.genoemd)), std::string::npos) << melding;
  }
  // A normal distribution under a caption that is not its own: its values
  // are refused, where they were dropped.
  {
    // Both sides' distributions follow each other; the left side's first.
    const std::string kans = [] {
      VoorbeeldAFDA();
      return ProjectbestandTekst();
    }();
    const std::size_t kop = Regels(kans).Zoeken("CodeDistributionFunctionLeft") + 2;
    EXPECT_EQ(Weigering(MetRegel(kans, kop, "  Something else")),
              MetRegelnummer("Line % (\"5.00000000000000E-0001\") holds values that no keyword or heading announces",
                             kop + 1));
  }
  // The probabilistic switch on over a file written without it: refused
  // where its settings belong, where before the file was read with the
  // probabilistic settings, spreads and distributions of a new problem.
  const std::size_t schakelaar = r.Zoeken("ProbabilisticCalculations") + 1;
  EXPECT_EQ(Weigering(MetRegel(basis, schakelaar, "   1")),
            TekstMet(6409, {std::to_string(schakelaar + 2), "LinearSoilSprings", "LogNormalDistributionSoilProperties",
                            "&SetUps"}));
}

// Whatever the writer writes, the reader reads back to the same value: the
// largest double (which 15 digits round past the range, so the written file
// was refused), the smallest normal and subnormal, and -0 (written as 0).
TEST_F(ProjectFile, ExtremeValuesAreWrittenSoThatTheyReadBackAsThemselves) {
  using L = std::numeric_limits<double>;
  fs::current_path(map_);
  VoorbeeldEenvoudig();
  for (double x : {L::max(), -L::max(), L::min(), -L::min(), L::denorm_min(), -0.0}) {
    SCOPED_TRACE(x);
    Wand.EModulusWand = x;
    Peilen.VolumegewichtWater = -x;
    Grondlagen.CohesieLinks[1][1] = x;
    const std::string tekst = ProjectbestandTekst();
    InitialiserenInvoer();
    ASSERT_EQ(Weigering(tekst), "");
    EXPECT_EQ(Wand.EModulusWand, x);
    EXPECT_EQ(std::signbit(Wand.EModulusWand), std::signbit(x));
    EXPECT_EQ(Peilen.VolumegewichtWater, -x);
    EXPECT_EQ(std::signbit(Peilen.VolumegewichtWater), !std::signbit(x));
    EXPECT_EQ(Grondlagen.CohesieLinks[1][1], x);
    EXPECT_EQ(ProjectbestandTekst(), tekst);
  }
  // The issue's file: the largest double typed into a file is read, and the
  // file written from it reads again.
  VoorbeeldEenvoudig();
  const std::string basis = ProjectbestandTekst();
  const std::size_t i = Regels(basis).Zoeken("YoungsModulus") + 1;
  ASSERT_EQ(Weigering(MetRegel(basis, i, "   1.7976931348623157E+308")), "");
  EXPECT_EQ(Wand.EModulusWand, L::max());
  ASSERT_FALSE(SchrijvenNaar(Pad("grootste.ormjob")));
  InitialiserenInvoer();
  ASSERT_FALSE(Lezen(Pad("grootste.ormjob")));
  EXPECT_EQ(Wand.EModulusWand, L::max());
}

// The soil per phase switched to "constant for all construction phases" and
// saved: the other phases' soil is kept in the file, so that switching back
// after reopening gives them back, as it does in memory.
TEST_F(ProjectFile, TheSoilOfEveryPhaseSurvivesASaveWhileTheSoilIsConstant) {
  AantalBouwfasen = 3;
  Rekenopties.GrondConstantAlleBouwfasen = false;
  for (int p = 1; p <= 3; ++p) {
    Grondlagen.AantalLagenLinks[p] = Grondlagen.AantalLagenRechts[p] = 1;
    Grondinvoer.LaagNaamLinks[p][1] = "clay";
    Grondlagen.LaagDiepteLinks[p][1] = 2;
    Grondlagen.GewichtDroogLinks[p][1] = 17;
    Grondlagen.GewichtNatLinks[p][1] = 19;
    Grondlagen.CohesieLinks[p][1] = 0;
  }
  Grondlagen.GewichtDroogLinks[2][1] = 15.55;
  Grondlagen.GewichtNatLinks[2][1] = 17.77;
  Grondlagen.CohesieLinks[2][1] = 3.33;
  Grondinvoer.LaagNaamLinks[2][1] = "peat";
  // Tick "constant", save, reopen, untick, save, reopen.
  Rekenopties.GrondConstantAlleBouwfasen = true;
  ASSERT_FALSE(SchrijvenNaar(Pad("constant.ormjob")));
  InitialiserenInvoer();
  ASSERT_FALSE(Lezen(Pad("constant.ormjob")));
  EXPECT_TRUE(Rekenopties.GrondConstantAlleBouwfasen);
  Rekenopties.GrondConstantAlleBouwfasen = false;
  ASSERT_FALSE(SchrijvenNaar(Pad("per-fase.ormjob")));
  InitialiserenInvoer();
  ASSERT_FALSE(Lezen(Pad("per-fase.ormjob")));
  EXPECT_EQ(Grondlagen.GewichtDroogLinks[2][1], 15.55);
  EXPECT_EQ(Grondlagen.GewichtNatLinks[2][1], 17.77);
  EXPECT_EQ(Grondlagen.CohesieLinks[2][1], 3.33);
  EXPECT_EQ(Grondinvoer.LaagNaamLinks[2][1], "peat");
  for (int p : {1, 3}) {
    EXPECT_EQ(Grondlagen.GewichtDroogLinks[p][1], 17) << p;
    EXPECT_EQ(Grondlagen.GewichtNatLinks[p][1], 19) << p;
    EXPECT_EQ(Grondinvoer.LaagNaamLinks[p][1], "clay") << p;
  }
  // The constant form still holds phase 1 for every reader; the kept phases
  // follow it, and only where some phase differs: a file whose phases are
  // all alike, or hold no soil of their own, is written as before.
  const std::string bewaard = platform::LezenBestandGeheel(Pad("constant.ormjob"));
  EXPECT_NE(bewaard.find("KeptSoilPropertiesPerPhase"), std::string::npos);
  Rekenopties.GrondConstantAlleBouwfasen = true;
  for (int p = 1; p <= 3; ++p) {
    Grondlagen.GewichtDroogLinks[p][1] = 17;
    Grondlagen.GewichtNatLinks[p][1] = 19;
    Grondlagen.CohesieLinks[p][1] = 0;
    Grondinvoer.LaagNaamLinks[p][1] = "clay";
  }
  EXPECT_EQ(ProjectbestandTekst().find("Kept"), std::string::npos);
}

// A file with the soil constant over the phases holds phase 1 only; the read
// gives every phase phase 1's soil, its over-consolidation, power, shell
// factors and pressuremeter values among it. Those stayed behind at a new
// problem's 1.0, so the first save grew a block of kept phases the user
// never typed, and unticking "constant" computed with them.
TEST_F(ProjectFile, AConstantSoilFileSavesAsItWasRead) {
  fs::current_path(map_);
  struct Geval {
    const char* naam;
    std::function<void()> zetten;
  };
  const Geval gevallen[] = {
      {"OCR and power of phase 1",
       [] {
         Grondlagen.OCRAanwezigLinks = true;
         Grondlagen.OCRLinks[1][1] = 2.5;
         Grondlagen.MachtXRechts[1][0] = 0.7;
       }},
      {"a single pile with shell factor 2",
       [] {
         Rekenopties.EnkelePaal = true;
         Grondlagen.HandmatigeSchelpfactorLinks = true;
         for (int r = 0; r <= Grondlagen.AantalLagenLinks[1]; ++r) Grondlagen.Schelpfactor1Links[1][r] = 2;
         Grondlagen.Schelpfactor3Rechts[1][1] = 1.5;
       }},
      {"pressuremeter values", [] { Grondlagen.MenardParameters[2][1][1][1][1] = 12000; }},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    VoorbeeldEenvoudig();
    ASSERT_TRUE(Rekenopties.GrondConstantAlleBouwfasen);
    ASSERT_EQ(AantalBouwfasen, 4);
    g.zetten();
    const std::string tekst = ProjectbestandTekst();
    ASSERT_EQ(tekst.find("Kept"), std::string::npos);
    // Read into a new problem, whose phases 2 to 4 hold the defaults.
    InitialiserenInvoer();
    Schrijven(Pad("constant.ormjob"), tekst);
    ASSERT_FALSE(Lezen(Pad("constant.ormjob")));
    EXPECT_EQ(ProjectbestandTekst(), tekst);
    // Every phase holds what phase 1 holds, so unticking "constant" computes
    // with what was typed.
    for (int p = 2; p <= 4; ++p) {
      for (int r = 0; r <= Grondlagen.AantalLagenLinks[1]; ++r) {
        EXPECT_EQ(Grondlagen.OCRLinks[p][r], Grondlagen.OCRLinks[1][r]) << p << " " << r;
        EXPECT_EQ(Grondlagen.Schelpfactor1Links[p][r], Grondlagen.Schelpfactor1Links[1][r]) << p << " " << r;
        EXPECT_EQ(Grondlagen.MenardParameters[2][1][1][p][r], Grondlagen.MenardParameters[2][1][1][1][r]);
      }
      EXPECT_EQ(Grondlagen.MachtXRechts[p][0], Grondlagen.MachtXRechts[1][0]) << p;
      EXPECT_EQ(Grondlagen.Schelpfactor3Rechts[p][1], Grondlagen.Schelpfactor3Rechts[1][1]) << p;
    }
  }
}

// ---------------------------------------------------------------------------
// Texts the windows take: each one written, read back and compared. A text
// the check accepts reads back as itself (without the blanks around it where
// its line is read trimmed) and saves to the same bytes; a text it refuses
// is not written, the message naming its field. Before, a header line
// "&End", a phase text "&SoilProperties" or a layer named
// "NumberOfSoilLayers" were saved without a word and the project could not
// be opened again, and a header line "Text_At_Each_Construction_Phase" gave
// each phase the text of the one before it.
TEST_F(ProjectFile, EveryTextReadsBackAsItselfOrIsNotWritten) {
  fs::current_path(map_);
  // Every line of the saved examples that is no value (keywords, headings,
  // the frame), and texts of every other kind. A text taken is saved and
  // read through the file's text; one refused goes to the file writer.
  std::set<std::string> teksten = {"", "   ", "Sheet piles AZ 26", "  blanks around  ", "&", "&Note",
                                   "  &End", "12", "1.5 2.5", "Text_At_Each_Construction_Phase", "a\r\nb",
                                   "a\nb", "tab\tin", "caf\xc3\xa9 \xe2\x82\xac", "\xe4\xb8\xad",
                                   std::string("\x01nul\0", 5), ProjectBanner.data()};
  for (const auto maken : {VoorbeeldEenvoudig, VoorbeeldDiepwand, VoorbeeldEenvoudigTriLineair}) {
    maken();
    const Regels r(ProjectbestandTekst());
    for (const std::string& regel : r.tekst) {
      double x = 0;
      const std::string_view t = Trimmen(regel);
      if (!t.empty() && !ConverterenReeel(t.substr(0, t.find(' ')), x)) teksten.insert(regel);
    }
  }
  struct Veld {
    TekstSoort soort;
    const char* naam;  // as the message names it
    std::function<void(const std::string&)> zetten;
    std::function<std::string()> lezen;
    bool getrimd;
  };
  const Veld velden[] = {
      {TekstSoort::Koptekstregel, "header text, line 2",
       [](const std::string& t) { TekstBovenUitvoer = "first\r" + t + "\rlast\r"; },
       [] {
         const std::string& k = TekstBovenUitvoer;
         return k.size() >= 12 ? k.substr(6, k.size() - 12) : "(header text " + k + ")";
       },
       true},
      {TekstSoort::Fasetekst, "text of construction phase 2", [](const std::string& t) { TekstBouwfase[2] = t; },
       [] { return TekstBouwfase[2]; }, false},
      {TekstSoort::Laagnaam, "name of layer no. 1 of construction phase 1, left side",
       [](const std::string& t) { Grondinvoer.LaagNaamLinks[1][0] = t; },
       [] { return Grondinvoer.LaagNaamLinks[1][0]; }, false},
      {TekstSoort::Sectieomschrijving, "description of section 1",
       [](const std::string& t) { Wand.SectieOmschrijving[1] = t; }, [] { return Wand.SectieOmschrijving[1]; },
       true},
  };
  int geweigerd = 0;
  for (const Veld& v : velden) {
    for (const std::string& tekst : teksten) {
      // A header line is a line by construction: the text cut at its line
      // ends is more lines.
      if (v.soort == TekstSoort::Koptekstregel && tekst.find_first_of("\r\n") != std::string::npos) continue;
      SCOPED_TRACE(std::string(v.naam) + ": \"" + tekst + "\"");
      VoorbeeldEenvoudig();
      ASSERT_GE(AantalBouwfasen, 3);
      v.zetten(tekst);
      const int nr = TekstNietTerugleesbaar(v.soort, tekst);
      opname_.meldingen.clear();
      fs::remove(Pad("tekst.ormjob"));
      if (nr != 0) {
        ++geweigerd;
        EXPECT_TRUE(SchrijvenNaar(Pad("tekst.ormjob")));
        EXPECT_FALSE(fs::exists(Pad("tekst.ormjob")));
        ASSERT_EQ(opname_.meldingen.size(), 1u);
        EXPECT_EQ(LaatsteMelding(), TekstMet(6406, {Pad("tekst.ormjob"), MeldingNietTerugleesbaar(nr, v.naam, tekst)}));
        EXPECT_NE(LaatsteMelding().find(v.naam), std::string::npos);
        continue;
      }
      // The file's text, as the writer converts it, read back.
      const std::string bytes = platform::Utf8NaarWindows1252(ProjectbestandTekst());
      InitialiserenInvoer();
      ASSERT_NO_THROW(LezenProjectbestandTekst(bytes));
      EXPECT_EQ(v.lezen(), v.getrimd ? std::string(Trimmen(tekst)) : tekst);
      // Saved again, the same bytes (but the blanks a trimmed line lost).
      if (v.lezen() == tekst) {
        EXPECT_TRUE(platform::Utf8NaarWindows1252(ProjectbestandTekst()) == bytes);
      }
    }
  }
  // The frame, the keyword and a heading of each field's table were among
  // the texts: each field refused some.
  EXPECT_GE(geweigerd, 4 * 5);
}

// The reader's refusals are whole sentences of the program's language: in
// Dutch they were half English ("... kan niet worden gelezen: The value 2
// of ... is none of 0..1"). A repeated heading line, which moved the anchors
// of phases 3 and 4 to phases 1 and 2, is among them.
TEST_F(ProjectFile, RefusalsAreInTheProgramsLanguage) {
  VoorbeeldEenvoudig();
  const std::string basis = ProjectbestandTekst();
  const Regels r(basis);
  const std::size_t klassiek = r.Zoeken("Classic or Eurocode coefficients") + 1;
  const std::size_t lagen = r.Zoeken("NumberOfSoilLayers") + 1;
  const std::size_t anker = r.Zoeken("AnchorType  Place  Angle   Length");
  const std::size_t grond = r.Zoeken("Soilproperties LeftSide");
  const std::string ankerregel = r.tekst[anker];
  struct Geval {
    std::string tekst;
    std::size_t regel;  // the line named, as %
    const char* engels;
    const char* nederlands;
  };
  const Geval gevallen[] = {
      {MetRegel(basis, klassiek, "   2"), klassiek,
       "The value 2 of \"Classic or Eurocode coefficients\" (line %) is none of 0..1",
       "De waarde 2 van \"Classic or Eurocode coefficients\" (regel %) is geen van 0..1"},
      {MetRegel(basis, lagen, "26"), lagen, "The count 26 of \"NumberOfSoilLayers\" (line %) lies outside 0..25",
       "Het aantal 26 van \"NumberOfSoilLayers\" (regel %) ligt buiten 0..25"},
      {MetRegel(basis, klassiek, "   1,0"), klassiek, "Invalid numeric format (line %: \"1,0\")",
       "Ongeldige getalnotatie (regel %: \"1,0\")"},
      {MetRegel(basis, klassiek, ""), klassiek, "Line % is empty where a value is expected",
       "Regel % is leeg waar een waarde wordt verwacht"},
      {MetRegel(basis, grond, "   1.5\r\n   Soilproperties LeftSide"), grond,
       "Line % (\"1.5\") holds values that no keyword or heading announces",
       "Regel % (\"1.5\") bevat waarden die geen sleutelwoord of kop aankondigt"},
      {MetRegel(basis, anker, (ankerregel + "\r\n" + ankerregel).c_str()), anker + 1,
       "Line % (\"AnchorType  Place  Angle   Length\") stands where \"NumberOfAnchorsLeft\" of construction phase 2 "
       "is expected: a line is repeated, added or out of place, and the data after it would go to other phases",
       "Regel % (\"AnchorType  Place  Angle   Length\") staat waar \"NumberOfAnchorsLeft\" van bouwfase 2 wordt "
       "verwacht: een regel is herhaald, toegevoegd of staat op een verkeerde plaats, en de gegevens erna zouden bij "
       "andere bouwfasen komen"},
  };
  for (const int taal : {2, 1}) {
    TaalNummer = taal;
    TaalKeuze();
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(g.engels);
      InitialiserenInvoer();
      EXPECT_EQ(Weigering(g.tekst), MetRegelnummer(taal == 2 ? g.engels : g.nederlands, g.regel));
    }
  }
}

// Projects saved before the windows refused a text that begins with "&":
// the file holds it as typed, one kind of text in each. Each opens with the
// data it was written with, where it was refused as damaged ("line 175
// holds "&Clay" where a text of its section belongs"). Saving it asks for
// the text to be changed, as the windows do; the safety store's copy keeps
// the data as they are.
TEST_F(ProjectFile, ATextThatBeginsWithAnAmpersandInAnOlderFileOpensAsWritten) {
  struct Geval {
    const char* bestand;
    const char* veld;                    // as the message names it
    std::function<std::string()> lezen;  // the field as read
    std::string tekst;
    const char* einde = "";  // after the text in the field
  };
  const Geval gevallen[] = {
      // The header text holds each line with the carriage return that ends it.
      {"ampersand_koptekst.ormjob", "header text, line 1", [] { return TekstBovenUitvoer; },
       "&Note: levels relative to the site datum", "\r"},
      {"ampersand_fasetekst.ormjob", "text of construction phase 1", [] { return TekstBouwfase[1]; },
       "&1: excavate to 3.5 m"},
      {"ampersand_laagnaam.ormjob", "name of layer no. 1 of construction phase 1, left side",
       [] { return Grondinvoer.LaagNaamLinks[1][0]; }, "&Clay"},
      {"ampersand_sectienaam.ormjob", "description of section 1", [] { return Wand.SectieOmschrijving[1]; },
       "&AZ 26"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.bestand);
    opname_.meldingen.clear();
    ASSERT_FALSE(Lezen(OudeBestanden / g.bestand)) << LaatsteMelding();
    EXPECT_TRUE(opname_.meldingen.empty()) << LaatsteMelding();
    EXPECT_EQ(g.lezen(), g.tekst + g.einde);
    EXPECT_EQ(ProjectbestandTekst(), platform::LezenBestandGeheel((OudeBestanden / g.bestand).string()));
    EXPECT_TRUE(SchrijvenNaar(Pad("opgeslagen.ormjob")));
    EXPECT_FALSE(fs::exists(Pad("opgeslagen.ormjob")));
    EXPECT_EQ(LaatsteMelding(), TekstMet(6406, {Pad("opgeslagen.ormjob"),
                                                MeldingNietTerugleesbaar(MeldingTekstMetEn, g.veld, g.tekst)}));
    OpslaanSafetyStore(true, "12");
    EXPECT_EQ(platform::LezenBestandGeheel(map_.string() + "/" + Eigen()),
              platform::LezenBestandGeheel((OudeBestanden / g.bestand).string()));
  }
}

// ---------------------------------------------------------------------------
// A number is one token, and a line's values are its own.

namespace {

// The text with line i replaced by regel, which may hold any byte.
std::string MetBytes(const std::string& t, std::size_t i, const std::string& regel) {
  const Regels r(t);
  return t.substr(0, r.begin[i]) + regel + "\r\n" + t.substr(r.begin[i + 1]);
}

// The message names line i (counted from 0) as its own.
bool NoemtRegel(const std::string& melding, std::size_t i) {
  const std::string nr = std::to_string(i + 1);
  for (std::size_t k = melding.find("ine " + nr); k != std::string::npos; k = melding.find("ine " + nr, k + 1))
    if (k + 4 + nr.size() >= melding.size() || !std::isdigit(static_cast<unsigned char>(melding[k + 4 + nr.size()])))
      return true;
  return false;
}

}  // namespace

// A blank, a tab, a NUL or a 0x01 inside a number cut it in two, and the
// reader took the first piece without a word: the simple example's
// surcharge of phase 4 read 1.5 in place of 15 kPa, a NUL in the wall's
// modulus 2.1 in place of 2.1E8, a blank in the first of the 28 partial
// factors moved each later factor a place and lost the last. Every number
// of every example, with one of those bytes put in its middle, is refused
// naming its own line.
TEST_F(ProjectFile, EveryNumberCutInTwoIsRefusedNamingItsLine) {
  const std::string bytes[] = {" ", "\t", std::string(1, '\0'), "\x01"};
  for (const auto& voorbeeld : {VoorbeeldEenvoudig, VoorbeeldEenvoudigTriLineair, VoorbeeldOnderwaterbeton,
                                VoorbeeldCulmann, VoorbeeldDiepwand, VoorbeeldAFDA}) {
    voorbeeld();
    const std::string basis = ProjectbestandTekst();
    const Regels r(basis);
    int getallen = 0;
    bool koptekst = false;
    for (std::size_t i = 1; i < r.tekst.size(); ++i) {
      const std::string& regel = r.tekst[i];
      if (regel == "&HeaderText") koptekst = true;
      if (regel == "&End") koptekst = false;
      if (koptekst || (!std::isdigit(static_cast<unsigned char>(Trimmen(regel).empty() ? 'x' : Trimmen(regel)[0])) &&
                       !Trimmen(regel).starts_with('-')))
        continue;
      for (std::size_t b = 0; b < regel.size();) {
        std::size_t e = b;
        while (e < regel.size() && static_cast<unsigned char>(regel[e]) > 32) ++e;
        if (e - b >= 2) {
          // Each byte in turn, in the number's middle.
          const std::string& byte = bytes[getallen++ % std::size(bytes)];
          const std::size_t midden = b + (e - b) / 2;
          SCOPED_TRACE(std::to_string(i + 1) + ": " + regel.substr(b, e - b) + " with byte " +
                       std::to_string(static_cast<unsigned char>(byte[0])));
          InitialiserenInvoer();
          const std::string melding = Weigering(MetBytes(basis, i, regel.substr(0, midden) + byte + regel.substr(midden)));
          EXPECT_TRUE(NoemtRegel(melding, i)) << melding;
        }
        b = e + 1;
      }
    }
    EXPECT_GT(getallen, 100);
  }
}

// What follows the values on their line: a number there, or a piece that
// makes one number with the value before it, is refused naming the line;
// other text is read past with a warning that names it, and the values are
// the file's. Before, all of it was dropped without a word.
TEST_F(ProjectFile, WhatFollowsALinesValuesIsRefusedWhenANumberAndNamedWhenText) {
  VoorbeeldEenvoudig();
  const std::string basis = ProjectbestandTekst();
  const Regels r(basis);
  // The right side's surcharge of phase 4, 15 kPa.
  const std::size_t last = r.Zoeken("SizeEqualLoad", 2) + 1;
  ASSERT_EQ(r.tekst[last], " 1.50000000000000E+0001");
  const std::size_t modulus = r.Zoeken("YoungsModulus") + 1;
  ASSERT_EQ(r.tekst[modulus], "    2.10000000000000E+0008");
  const std::size_t factoren = r.Zoeken("Eurocode coefficients") + 1;
  const std::string nul(1, '\0');
  const auto nr = [](std::size_t i) { return std::to_string(i + 1); };
  struct Geval {
    const char* naam;
    std::size_t regel;
    std::string tekst;
    std::string melding;  // the refusal; the warning of a text that reads
  };
  const Geval gevallen[] = {
      {"a blank inside the surcharge", last, " 1.5 000000000000E+0001",
       TekstMet(6413, {nr(last), "1.5", "000000000000E+0001"})},
      {"a blank before its exponent", last, " 1.50000000000000 E+0001",
       TekstMet(6413, {nr(last), "1.50000000000000", "E+0001"})},
      {"a value after it, two lines joined", last, " 1.50000000000000E+0001 1.50000000000000E+0001",
       TekstMet(6413, {nr(last), "1.50000000000000E+0001", "1.50000000000000E+0001"})},
      {"a NUL inside the wall's modulus", modulus, "    2.1" + nul + "0000000000000E+0008",
       TekstMet(6412, {nr(modulus), "2.1", "0"})},
      {"the surcharge's last digit a 0x01", last, " 1.50000000000000E+000\x01", TekstMet(6412, {nr(last), "1.50000000000000E+000", "1"})},
      // Factor 2 read 0, each later factor a place on: the last two
      // factors of the line, 1.1 and 1.0, are the last read and the rest.
      {"a blank inside the first of the partial factors", factoren,
       "  1.35 000000000000E+0000" + r.tekst[factoren].substr(std::string("  1.35000000000000E+0000").size()),
       TekstMet(6413, {nr(factoren), "1.10000000000000E+0000", "1.00000000000000E+0000"})},
      {"a note after the surcharge", last, " 1.50000000000000E+0001   kPa", TekstMet(6414, {"f", nr(last), "kPa"})},
      {"blanks and a tab after it", last, " 1.50000000000000E+0001 \t ", ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string tekst = MetBytes(basis, g.regel, g.tekst);
    InitialiserenInvoer();
    if (g.melding.empty() || g.melding.rfind("The file", 0) == 0) {
      EXPECT_EQ(LezenProjectbestandTekst(tekst, "f"), g.melding);
      EXPECT_EQ(ProjectbestandTekst(), basis);
    } else {
      EXPECT_EQ(Weigering(tekst), g.melding);
    }
  }
}

// Older versions wrote no "Permanent anchor" line after an anchor type's
// values; without it a type reads as permanent, as a new problem has it.
// The simple example with its anchor temporary and the line deleted with
// its value read as permanent without a word (under design approach 1 the
// anchor's u.c. fell from 1.33 to 0.915 and the failing anchor left the
// error list): the warning names the line now. A type without the line
// after a type with it has lost its line: refused where it belongs.
TEST_F(ProjectFile, AnAnchorTypeWithoutItsPermanentAnchorLineIsNamedOrRefused) {
  const auto nr = [](std::size_t i) { return std::to_string(i + 1); };
  const auto tijdelijk = [](int typen) {
    VoorbeeldEenvoudig();
    Verankering.AantalAnkerTypes = typen;
    Verankering.AnkerTypeEModulus[2] = 1.0e8;
    Verankering.AnkerTypeVoorspanning[2] = 100;
    for (int j = 1; j <= typen; ++j) EurocodeInstellingen.PermanentAnker[j] = false;
  };
  // The text without the permanent-anchor lines of the types given.
  const auto zonder = [](const std::string& t, std::initializer_list<int> typen) {
    std::string uit = t;
    for (auto j = std::rbegin(typen); j != std::rend(typen); ++j) {
      const Regels r(uit);
      const std::size_t i = r.Zoeken("Permanent anchor", *j);
      uit = uit.substr(0, r.begin[i]) + uit.substr(r.begin[i + 2]);
    }
    return uit;
  };
  struct Geval {
    const char* naam;
    int typen;
    std::initializer_list<int> weg;
    bool geweigerd;
  };
  const Geval gevallen[] = {
      {"the only type's line deleted", 1, {1}, false},
      {"every type's line deleted, as older versions wrote", 2, {1, 2}, false},
      {"the second type's line deleted", 2, {2}, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    tijdelijk(g.typen);
    const std::string basis = ProjectbestandTekst();
    const std::string tekst = zonder(basis, g.weg);
    const Regels r(tekst);
    InitialiserenInvoer();
    if (g.geweigerd) {
      const std::size_t i = r.Zoeken("AnchorBulkHeadPresentLeftSide");
      EXPECT_EQ(Weigering(tekst), TekstMet(6409, {nr(i), "AnchorBulkHeadPresentLeftSide", "Permanent anchor",
                                                  "&HorizontalConditions"}));
      continue;
    }
    EXPECT_EQ(LezenProjectbestandTekst(tekst, "f"),
              TekstMet(6408, {"f", "&HorizontalConditions", nr(r.Zoeken("&HorizontalConditions")), "Permanent anchor"}));
    ASSERT_EQ(Verankering.AantalAnkerTypes, g.typen);
    for (int j = 1; j <= g.typen; ++j) EXPECT_TRUE(EurocodeInstellingen.PermanentAnker[j]) << j;
    EXPECT_EQ(Verankering.AnkerTypeEModulus[g.typen], g.typen == 2 ? 1.0e8 : 2.1e8);
  }
}

// Lines deleted from the right side's over-consolidation switch up to the
// earthquake data's "Mononobe_Okabe" left that keyword's 1 as the switch:
// the earthquake example read with its over-consolidation on (phase 1's
// largest moment 25.6 in place of 7.7 kNm/m with ratios of 2), and the only
// word was that the file held no earthquake data. In the constant form the
// side's switch after its table tells the lines lost; in the per-phase form
// the value stands as the earthquake's flag is written, not as the switch.
// A file that ends the section before its earthquake data, as older
// versions wrote it, reads with the warning and its own switch.
TEST_F(ProjectFile, TheEarthquakeDataLostIsNotReadAsTheOverConsolidationSwitch) {
  const auto nr = [](std::size_t i) { return std::to_string(i + 1); };
  for (const bool constant : {true, false}) {
    SCOPED_TRACE(constant ? "constant soil" : "soil per phase");
    VullenAardbevingsvoorbeeld();
    Rekenopties.GrondConstantAlleBouwfasen = constant;
    const std::string basis = ProjectbestandTekst();
    const Regels r(basis);
    const std::size_t schakelaar = r.Zoeken("OVERconsolidation Ratio Present", 2) + 1;
    ASSERT_EQ(r.tekst[schakelaar], "0");
    const std::size_t mononobe = r.Zoeken("Mononobe_Okabe") + 1;
    ASSERT_EQ(r.tekst[mononobe], "   1");
    InitialiserenInvoer();
    const std::string kwijt = basis.substr(0, r.begin[schakelaar]) + basis.substr(r.begin[mononobe]);
    if (constant) {
      const std::size_t tabel = r.Zoeken("Shell factor single pile", 2) - 1;
      ASSERT_EQ(r.tekst[tabel], "0");
      EXPECT_EQ(Weigering(kwijt), TekstMet(6415, {nr(schakelaar), "1", nr(tabel), "0"}));
    } else {
      EXPECT_EQ(Weigering(kwijt), TekstMet(6416, {nr(schakelaar), "1", "OVERconsolidation Ratio Present", "Mononobe_Okabe"}));
    }
    // The earthquake data gone whole, the right side's switch on.
    VullenAardbevingsvoorbeeld();
    Rekenopties.GrondConstantAlleBouwfasen = constant;
    Grondlagen.OCRAanwezigRechts = true;
    const std::string aan = ProjectbestandTekst();
    const Regels a(aan);
    const std::size_t begin = a.Zoeken("General earthquake data"), eind = a.Zoeken("Mononobe_Okabe") + 2;
    const std::string ouder = aan.substr(0, a.begin[begin]) + aan.substr(a.begin[eind]);
    InitialiserenInvoer();
    EXPECT_EQ(LezenProjectbestandTekst(ouder, "f"),
              TekstMet(6408, {"f", "&SoilProperties", nr(a.Zoeken("&SoilProperties")), "General earthquake data"}));
    EXPECT_TRUE(Grondlagen.OCRAanwezigRechts);
    EXPECT_FALSE(Grondlagen.OCRAanwezigLinks);
  }
}
