// Start-up of the main window: empty settings, settings present, a project
// on the command line, a project kept by the safety store; and shutdown.
#include <QApplication>
#include <QMdiArea>
#include <QPointer>
#include <QScreen>
#include <QStatusTipEvent>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>

#include <csignal>
#include <filesystem>
#include <utility>

#include "ShellTestHulp.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/AfsluitSignaal.h"
#include "platform/qt/AfsluitSignalen.h"
#include "platform/qt/KopieenDialoog.h"
#include "platform/WachtendeKopieen.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoInformatie.h"

namespace ormitra::test {
namespace {

const std::string K = "KELVADRA.Instel/";
// The settings key of this program's safety store record.
std::string EigenRecord() { return K + "SafetyStore/" + platform::EigenKopieTeken(); }

// The start's dialog of the copies that wait: the text of each row's why
// column, then the copy of row Rij taken back; empty when no dialog came.
std::vector<std::string> TerugnemenKopie(QWidget* venster, int Rij = 0) {
  auto* d = venster->findChild<platform::qt::TKopieenDialoog*>("WachtendeKopieen");
  if (!d) return {};
  std::vector<std::string> redenen;
  for (int i = 0; i < d->Lijst()->topLevelItemCount(); ++i)
    redenen.push_back(d->Lijst()->topLevelItem(i)->text(4).toStdString());
  d->Lijst()->setCurrentItem(d->Lijst()->topLevelItem(Rij));
  d->TerugnemenClick();
  return redenen;
}

QString Basis() { return QString::fromStdString("Ormitra  Version: " + ProgrammaVersie + " (64 bits)"); }

TEST_F(WindowTest, StartOnEmptySettingsInEnglish) {
  Starten();
  EXPECT_EQ(TaalNummer, 2);
  EXPECT_EQ(TaalBasis, 20000);
  // Caption: text 176 with the program's name, the version, " (64 bits)",
  // two blanks and the (empty) project name.
  EXPECT_EQ(Titel(), Basis() + "  ");
  EXPECT_EQ(venster->findChild<QMenu*>("Bestanden")->title(), "Files");
  EXPECT_EQ(Opdracht("InlezenGeg")->text(), "Load input");
  EXPECT_EQ(Opdracht("InlezenGeg")->shortcut(), QKeySequence(Qt::Key_F2));
  EXPECT_EQ(Opdracht("BerekeningStarten")->text(), "Start Calculation");
  EXPECT_EQ(Opdracht("SpeedButton6")->toolTip(), "Start calculation");
  EXPECT_EQ(Opdracht("RTFformaatnumeriekeweergave1")->text(), "RTF format numerical reproduction");
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
  EXPECT_EQ(Tekst("Panel2"), "Deterministic");
  EXPECT_EQ(Tekst("Label4"), ".");
  EXPECT_EQ(Tekst("Label2"), "Scientific format");
  EXPECT_FALSE(Opdracht("GrafischeUitvoer1")->isEnabled());
  EXPECT_EQ(Opdracht("GrafischeUitvoer1")->statusTip(),
            "Graphical results of the output (post processing); only accessible after running the calculation");
  for (const char* n : {"SpeedButton8", "SpeedButton9", "SpeedButton10", "CopieerALLEdatavanbouwfasenaarbouwfase1"})
    EXPECT_FALSE(Opdracht(n)->isEnabled()) << n;
  for (const char* n : {"Instellingen", "TekstBovenUitvoer", "Grondeigenschappen1", "Randvoorwaarden1"})
    EXPECT_FALSE(Opdracht(n)->isChecked()) << n;
  // The wall properties window exists: its command is on.
  EXPECT_TRUE(Opdracht("Eigenschappendamwand1")->isEnabled());
  EXPECT_EQ(Opdracht("Eigenschappendamwand1")->text(), "Properties sheet pile wall/diaphragm wall");

  // The defaults of a store without the program's key.
  EXPECT_TRUE(RTFUitvoer);
  EXPECT_EQ(ExterneEditorKeuze, 0);
  EXPECT_EQ(CodeExterneSpreadSheet, 0);
  EXPECT_TRUE(EenhedenKeuze.ISO_units);
  EXPECT_TRUE(AutomatischeVersieControle);
  EXPECT_TRUE(Opdracht("Automatischeversiecontrole1")->isChecked());
  EXPECT_TRUE(VectorFormaatKlembord);
  // The about window came up on the work-area picture; the flag is spent.
  EXPECT_TRUE(VelstoAbout1);
  EXPECT_FALSE(venster->AboutBoxCreate);
  EXPECT_TRUE(MainForm.Databestand.empty());
  EXPECT_EQ(MainForm.StartDirectory, map_.path().toStdString());
  // The margins are written at the first start: 25, 25, 25, 15, 1, 1.
  const std::string m = K + "Marges";
  EXPECT_DOUBLE_EQ(reg.LezenReeel(m, "MarginLeft", 0), 25);
  EXPECT_DOUBLE_EQ(reg.LezenReeel(m, "MarginTop", 0), 25);
  EXPECT_DOUBLE_EQ(reg.LezenReeel(m, "MarginBottom", 0), 25);
  EXPECT_DOUBLE_EQ(reg.LezenReeel(m, "MarginRight", 0), 15);
  // Read as the report viewer's printing reads them: whole numbers, so a
  // text value here would stop print preview and page setup with an error.
  EXPECT_EQ(reg.LezenGeheel(m, "CodeMeasurement", -1), 1);
  EXPECT_EQ(reg.LezenGeheel(m, "CodeDirection", -1), 1);
  // Readers make no subkeys.
  EXPECT_FALSE(reg.SleutelBestaat(K + "TaalUitvoer"));
  EXPECT_FALSE(reg.SleutelBestaat(K + "KeyboardAfmetingen"));
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(WindowTest, StartReadsTheStoredSettings) {
  reg.SchrijvenTekst(K + "TaalUitvoer", "TaalkeuzeNr", "1");
  reg.SchrijvenTekst(K + "RTF_weergave", "RTF", "0");
  reg.SchrijvenTekst(K + "DefaultDir", "DefaultDirectory", "/tmp");
  reg.SchrijvenTekst(K + "ExterneEditor", "ExterneEditor", "2");
  // The spreadsheet choice is kept below the editor's subkey.
  reg.SchrijvenTekst(K + "ExterneEditor/ExterneSpreadSheet", "ExterneSpreadSheet", "1");
  reg.SchrijvenTekst(K + "VectorFormatToClipboard", "Iets", "1");  // subkey without its value: False
  // A zoom factor stored as text would stop the start: the default holds.
  reg.SchrijvenTekst(K + "KeyboardAfmetingen", "ZoomFactorKeyBoard", "1.5");
  reg.SchrijvenGeheel(K + "UitvoerNumeriekFormaat", "UitvoerNumeriekFormaat", 1);
  reg.SchrijvenTekst(K + "ButtonsFlatStyle", "ButtonFlatStyle", "0");
  reg.SchrijvenTekst(K + "ToolbarPresent", "ToolbarPresent", "0");
  reg.SchrijvenTekst(K + "StringGridDrawingStyle", "gdsDrawingStyle", "2");
  Starten();
  EXPECT_FALSE(venster->findChild<QToolButton*>("SpeedButton6")->autoRaise());
  EXPECT_TRUE(venster->findChild<QToolBar*>("Panel6")->isHidden());
  EXPECT_FALSE(Opdracht("HorizontaleToolbar1")->isChecked());
  EXPECT_EQ(StringGridTekenStijl, 2);
  EXPECT_EQ(TaalNummer, 1);
  EXPECT_EQ(TaalBasis, 10000);
  EXPECT_EQ(Opdracht("InlezenGeg")->text().toStdString(), ResourceLocalizer::GetString(12));
  EXPECT_NE(Opdracht("InlezenGeg")->text(), "Load input");
  EXPECT_FALSE(RTFUitvoer);
  EXPECT_EQ(StandaardDirectory, "/tmp");
  EXPECT_EQ(ExterneEditorKeuze, 2);
  EXPECT_EQ(CodeExterneSpreadSheet, 1);
  EXPECT_FALSE(VectorFormaatKlembord);
  EXPECT_DOUBLE_EQ(venster->ZoomFactorKeyBoard, 1.0);
  EXPECT_EQ(Tekst("Label2").toStdString(), ResourceLocalizer::GetString(2395));
  TaalNummer = 2;
  StringGridTekenStijl = 0;
}

TEST_F(WindowTest, ALanguageNumberBeyondAByteGivesEnglish) {
  reg.SchrijvenTekst(K + "TaalUitvoer", "TaalkeuzeNr", "300");
  Starten();
  EXPECT_EQ(TaalNummer, 2);
  EXPECT_EQ(Opdracht("InlezenGeg")->text(), "Load input");
}

TEST_F(WindowTest, ThirdLanguageWithoutTexts) {
  reg.SchrijvenTekst(K + "TaalUitvoer", "TaalkeuzeNr", "3");
  Starten();
  EXPECT_EQ(TaalBasis, 30000);
  EXPECT_EQ(Opdracht("InlezenGeg")->text(), "");
  EXPECT_EQ(Opdracht("SpeedButton6")->statusTip(), "");
  EXPECT_FALSE(Opdracht("RTFformaatnumeriekeweergave1")->isEnabled());
  TaalNummer = 2;
}

TEST_F(WindowTest, HintOfTheCommandOnTheStatusLine) {
  Starten();
  QStatusTipEvent tip(Opdracht("InlezenGeg")->statusTip());
  QApplication::sendEvent(venster.get(), &tip);
  EXPECT_EQ(Tekst("StatusLine"), "Loading of saved job");
}

TEST_F(WindowTest, ProjectOnTheCommandLine) {
  // Mixed case in the name and the extension: the name is taken as given.
  const QString naam = SchrijvenVoorbeeld("Kade Noord.ORMJOB");
  Starten({naam});
  EXPECT_EQ(MainForm.Databestand, naam.toStdString());
  EXPECT_EQ(Titel(), Basis() + "  " + naam);
  EXPECT_EQ(venster->FilenameBestandExclExtensie, "Kade Noord");
  EXPECT_FALSE(venster->AboutBoxCreate);
  // Save and the run write back under the name read, without a dialog.
  EXPECT_TRUE(venster->Weggeschreven);
  EXPECT_GT(Wand.LengteWand, 0.0);
  for (const char* n : {"Instellingen", "TekstBovenUitvoer", "Eigenschappendamwand1", "Maaiveldpeilen1",
                        "Bovenbelastingenverticaal1", "Randvoorwaarden1", "Grondeigenschappen1"})
    EXPECT_TRUE(Opdracht(n)->isChecked()) << n;
  EXPECT_TRUE(haak.meldingen.empty());
  // The first activation tells once that the project was read.
  venster->FormActivate();
  venster->FormActivate();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "File with input data read (ready for calculation): " + naam.toStdString());
  EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Informatie);
  // The project read counts as named: the run writes it back under its
  // name and never asks for one.
  std::string gerekend;
  BerekeningUitvoerenHaak = [&gerekend](const TStartOpties& opties) {
    gerekend = opties.Projectbestand;
    return true;
  };
  Opdracht("BerekeningStarten")->trigger();
  BerekeningUitvoerenHaak = nullptr;
  EXPECT_TRUE(opslaan->vragen.empty());
  EXPECT_EQ(gerekend, naam.toStdString());
}

// A screen smaller than 1024 x 768 (the offscreen screen of 800 x 600) is
// pointed out at the first activation, once a run, with both answers; on a
// screen of that size (the test ormitra_scherm_1024x768) nothing is asked.
TEST_F(WindowTest, AScreenSmallerThanTheWindowsAreMadeForIsPointedOutOnce) {
  Starten();
  const QSize scherm = venster->screen()->geometry().size();
  const bool klein = scherm.width() < 1024 || scherm.height() < 768;
  const std::string vraag =
      "This program works only well in a screen resolution of 1024*768 pixels or more. Do you want to continue and "
      "let the screen resolution change automatically?";
  for (const int antwoord : {platform::Resultaat::Ja, platform::Resultaat::Nee}) {
    KleinSchermGemeld = false;
    haak.meldingen.clear();
    haak.antwoorden = {antwoord};
    venster->FormActivate();
    venster->FormActivate();
    if (!klein) {
      EXPECT_TRUE(haak.meldingen.empty());
      continue;
    }
    ASSERT_EQ(haak.meldingen.size(), antwoord == platform::Resultaat::Ja ? 2u : 1u);
    EXPECT_EQ(haak.meldingen[0].tekst, vraag);
    EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
    EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
    if (antwoord == platform::Resultaat::Ja) {
      EXPECT_EQ(haak.meldingen[1].tekst, ResourceLocalizer::GetString(6851));
      EXPECT_EQ(haak.meldingen[1].soort, platform::MeldingSoort::Informatie);
    }
  }
}

TEST_F(WindowTest, CommandLineWithoutAReadableProject) {
  struct Geval {
    const char* naam;
    const char* inhoud;  // nullptr: no file
    bool about;          // the about window is due
    size_t meldingen;    // messages of the reader
  };
  const Geval gevallen[] = {
      {"Ontbreekt.ormjob", nullptr, true, 0},
      {"Notities.txt", "tekst", false, 0},
      {"Kapot.ormjob", nullptr, false, 1},
  };
  SchrijvenKapotProject("Kapot.ormjob");
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    haak.meldingen.clear();
    if (g.inhoud) {
      QFile f(Pad(g.naam));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(g.inhoud);
    }
    delete VelstoAbout1.data();
    Starten({Pad(g.naam)});
    EXPECT_EQ(bool(VelstoAbout1), g.about);
    EXPECT_FALSE(venster->AboutBoxCreate);
    // A file the reader rejects does not become the current project.
    EXPECT_TRUE(MainForm.Databestand.empty());
    EXPECT_EQ(Titel(), Basis() + "  ");
    EXPECT_FALSE(Opdracht("Instellingen")->isChecked());
    EXPECT_GE(haak.meldingen.size(), g.meldingen);
    if (g.meldingen == 0) {
      EXPECT_TRUE(haak.meldingen.empty());
    }
    venster.reset();
  }
}

// The one record of earlier versions, its file name edited with spaces
// around it: offered at the start in place of the about window, and once
// taken back switched off, its file name left as it is.
TEST_F(WindowTest, TheSafetyStoreOfAnEarlierVersionIsOfferedAtTheStart) {
  const QString naam = SchrijvenVoorbeeld("SafetyStore.ormjob");
  reg.SchrijvenTekst(K + "SafetyStore", "SafetyStoreHappened", "1");
  reg.SchrijvenTekst(K + "SafetyStore", "Filename", "  " + naam.toStdString() + " ");
  Starten();
  EXPECT_FALSE(venster->AboutBoxCreate);
  EXPECT_EQ(TerugnemenKopie(venster.get()), std::vector<std::string>{"An unexpected error in the program (?)"});
  EXPECT_GT(Wand.LengteWand, 0.0);
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  EXPECT_EQ(reg.LezenTekst(K + "SafetyStore", "SafetyStoreHappened", ""), "0");
  EXPECT_EQ(reg.LezenTekst(K + "SafetyStore", "Filename", ""), "  " + naam.toStdString() + " ");
}

// A shutdown's SIGTERM, a logout's SIGHUP or Ctrl+C's SIGINT: the input
// goes to the safety store before the program ends, and the next start
// reads it back.
TEST_F(WindowTest, EndSignalsSaveTheInputForTheNextStart) {
  for (const auto& [signaal, signaalNaam] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(signaalNaam);
    Wand.LengteWand = 0;  // the start keeps it: 17.25 below must be an edit
    Starten();
    StandaardDirectory = map_.path().toStdString() + "/";
    const std::string naam = StandaardDirectory + SafetyStoreEigenNaam();
    std::filesystem::remove(naam);
    Wand.LengteWand = 17.25;
    ASSERT_EQ(AfhandelenAfsluitSignaal(signaal, [](auto einde) { InstallerenAfsluitSignalen(einde); }), signaal);
    EXPECT_TRUE(std::filesystem::exists(naam));
    EXPECT_EQ(reg.LezenTekst(EigenRecord(), "SafetyStoreHappened", ""), "1");
    venster.reset();
    haak.meldingen.clear();
    Wand.LengteWand = 0;
    Starten();
    // A shutdown is no error: the offer says what ended the program.
    EXPECT_EQ(TerugnemenKopie(venster.get()),
              std::vector<std::string>{std::string("The program was ended (") + signaalNaam + ")"});
    EXPECT_EQ(Wand.LengteWand, 17.25);
    EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
    venster.reset();
    haak.meldingen.clear();
  }
}

// Only unsaved changes are kept: a new problem left untouched, or a project
// just read, writes no safety store, and the next start announces nothing.
TEST_F(WindowTest, AnEndSignalWithNothingUnsavedKeepsNothing) {
  const QString project = SchrijvenVoorbeeld("kade.ormjob");
  for (const QStringList& argumenten : {QStringList{}, QStringList{project}}) {
    SCOPED_TRACE(argumenten.join(' ').toStdString());
    Starten(argumenten);
    StandaardDirectory = map_.path().toStdString() + "/";
    ASSERT_EQ(AfhandelenAfsluitSignaal(SIGTERM, [](auto einde) { InstallerenAfsluitSignalen(einde); }), SIGTERM);
    EXPECT_FALSE(std::filesystem::exists(SafetyStoreBestandsnaam()));
    EXPECT_FALSE(reg.SleutelBestaat(EigenRecord()));
    venster.reset();
    haak.meldingen.clear();
    Starten();
    EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
    venster.reset();
  }
}

// An end signal while a dialog is up (the start's warning that input was read
// again, a question) ends the program there, the input kept first: leaving
// only the dialog's event loop let the start go on into the main loop, and
// the program ran on.
TEST_F(WindowTest, AnEndSignalEndsTheProgramWhateverDialogIsShowing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string map = GedeeldeMap(map_.path(), "ORMITRA_TEST_SIGNAALMAP");
  EXPECT_EXIT(
      {
        Starten();
        StandaardDirectory = map;
        Wand.LengteWand = 17.25;
        InstallerenAfsluitSignalen();
        SignaalTijdensDialoog(SIGTERM);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  ::unsetenv("ORMITRA_TEST_SIGNAALMAP");
  EXPECT_TRUE(VeiligheidsKopieIn(map)) << "the input was kept before the end";
}

// The project the user has: the simple example with levels relative to the
// datum, the wall top at the datum, so that a run turns every level into a
// depth (the surface -3.5 becomes 3.5) before its first phase; named Naam.
void ProjectMetPeilenTovDatum(const std::string& Naam) {
  InitialiserenInvoer();
  VoorbeeldEenvoudig();
  Wand.BovenkantWandNAP = 0;
  SpiegelenPeilen(InvoerRecords);
  Rekenopties.NiveausTovNAP = true;
  MainForm.Databestand = Naam;
}

// A phase routine that, in phase 2, gets an end signal while it waits on a
// box of the run's own, as the run asks "Stop with displaying warning
// messages?". A program that ends there ends with 128 + the signal; one that
// waits for the box, or only leaves its event loop and goes on, gets to the
// end of the test's child and ends with 0.
void SignaalInFase2(TRekenrun& Run, int p) {
  if (p == 2) SignaalTijdensDialoog(SIGTERM);
  BouwfaseBerekenen(Run, p);
}

// SIGTERM while a run waits on one of its boxes ends the program at once, as
// in every other state; the safety store holds the input as the user had it
// (levels relative to the datum), not the run's working state.
TEST_F(WindowTest, AnEndSignalWhileARunWaitsOnItsBoxEndsAtOnceKeepingTheUsersInput) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string map = GedeeldeMap(map_.path(), "ORMITRA_TEST_RUNSIGNAALMAP");
  const std::string project = map + "datum.ormjob";
  EXPECT_EXIT(
      {
        Starten();
        StandaardDirectory = map;
        ProjectMetPeilenTovDatum(project);
        InstallerenAfsluitSignalen();
        BouwfaseBerekenenRoutine = &SignaalInFase2;
        RekenenBezig = true;
        StartenBerekening(InvoerRecords, {project});
        std::exit(0);
      },
      ::testing::ExitedWithCode(128 + SIGTERM), "");
  ::unsetenv("ORMITRA_TEST_RUNSIGNAALMAP");
  std::string kopie;
  for (const auto& e : std::filesystem::directory_iterator(map)) {
    if (e.path().filename().string().starts_with("SafetyStore-")) kopie = e.path().string();
    // The report the run was writing goes with it: no half a report under
    // a temporary name stays beside the project.
    EXPECT_FALSE(e.path().filename().string().starts_with(".~")) << e.path();
  }
  ASSERT_FALSE(kopie.empty()) << "no safety store";
  ProjectMetPeilenTovDatum(project);
  const std::string gebruiker = ProjectbestandTekst();
  const double maaiveld = Peilen.MaaiveldLinks[4];
  ASSERT_LT(maaiveld, 0);
  InitialiserenInvoer();
  bool fout = true;
  InlezenProjectBestand(kopie, fout);
  ASSERT_FALSE(fout);
  EXPECT_EQ(Peilen.MaaiveldLinks[4], maaiveld);
  EXPECT_EQ(ProjectbestandTekst(), gebruiker);
}

// A working folder that cannot be written (here a path through a regular
// file, which no user can write, the superuser neither): SIGTERM still ends
// the program without a message waiting for an answer, and the safety copy
// goes to the user's data folder. Taken back at the next start, the data
// get the name of their project, and Save As offers that name in its folder.
TEST_F(WindowTest, AnEndSignalWithAnUnwritableWorkingFolderEndsAndKeepsTheInputInTheDataFolder) {
  const std::string dataMap = StandaardDataMap;
  StandaardDataMap = Pad("Documents/Ormitra").toStdString();
  const QString project = SchrijvenVoorbeeld("kade.ormjob");
  Starten({project});
  ASSERT_EQ(MainForm.Databestand, project.toStdString());
  QFile bestand(Pad("gewoon"));
  ASSERT_TRUE(bestand.open(QIODevice::WriteOnly));
  bestand.close();
  StandaardDirectory = Pad("gewoon").toStdString() + "/";
  Wand.LengteWand = 17.25;
  haak.meldingen.clear();
  ASSERT_EQ(AfhandelenAfsluitSignaal(SIGTERM, [](auto einde) { InstallerenAfsluitSignalen(einde); }), SIGTERM)
      << "the signal did not end the program within 500 rounds of the event loop";
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  const std::string kopie = StandaardDataMap + "/" + SafetyStoreEigenNaam();
  EXPECT_TRUE(std::filesystem::exists(kopie));
  EXPECT_EQ(reg.LezenTekst(EigenRecord(), "Filename", ""), kopie);

  venster.reset();
  StandaardDirectory.clear();
  Wand.LengteWand = 0;
  Starten();
  EXPECT_EQ(TerugnemenKopie(venster.get()), std::vector<std::string>{"The program was ended (SIGTERM)"});
  EXPECT_EQ(Wand.LengteWand, 17.25);
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  EXPECT_EQ(MainForm.Databestand, project.toStdString());
  // Not saved yet: Save asks where, starting at the project in its folder.
  Opdracht("SchrijvenGeg")->trigger();
  ASSERT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(opslaan->vragen[0].Bestandsnaam, project);
  EXPECT_EQ(QDir(opslaan->vragen[0].Map).canonicalPath(), QDir(map_.path()).canonicalPath());
  venster.reset();
  StandaardDataMap = dataMap;
}

TEST_F(WindowTest, ClosingWithItsQuestionBothAnswers) {
  Starten();
  venster->show();
  StandaardDirectory = map_.path().toStdString() + "/";
  // Cancel: the window stays and nothing is written.
  haak.antwoorden = {platform::Resultaat::Annuleren};
  EXPECT_FALSE(venster->close());
  EXPECT_TRUE(venster->isVisible());
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst,
            "Are you sure to leave the program ? The data present in memory will be lost (not the files).");
  EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::OK | platform::Knop::Annuleren);
  EXPECT_FALSE(reg.SleutelBestaat(K + "DefaultDir"));
  EXPECT_FALSE(venster->AfsluitenProgramma);
  // OK: the folder and the keyboard settings are written, the window closes.
  haak.antwoorden = {platform::Resultaat::OK};
  EXPECT_TRUE(venster->close());
  EXPECT_FALSE(venster->isVisible());
  EXPECT_TRUE(venster->AfsluitenProgramma);
  EXPECT_EQ(reg.LezenTekst(K + "DefaultDir", "DefaultDirectory", ""), map_.path().toStdString() + "/");
  EXPECT_DOUBLE_EQ(reg.LezenReeel(K + "KeyboardAfmetingen", "ZoomFactorKeyBoard", 0), 1.0);
  EXPECT_EQ(reg.LezenTekst(K + "KeyboardAfmetingen", "TouchKeyBoardVisible", ""), "0");
}

// The start-up information window was shown before the main window, which
// then covered it where no window manager keeps it on top; and closing the
// main window left the program running as long as it stayed open.
TEST_F(WindowTest, TheStartUpInformationComesAboveTheMainWindowAndGoesWithIt) {
  delete VelstoAbout1.data();
  Starten();
  ASSERT_TRUE(VelstoAbout1);
  EXPECT_FALSE(VelstoAbout1->isVisible()) << "shown before the main window";
  venster->show();
  EXPECT_TRUE(VelstoAbout1->isVisible());

  // A window of its own besides: it goes with the main window too.
  auto* eigen = new QWidget;
  eigen->setAttribute(Qt::WA_DeleteOnClose);
  eigen->show();
  QPointer<QWidget> eigenWacht(eigen);
  haak.antwoorden = {platform::Resultaat::OK};
  EXPECT_TRUE(venster->close());
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(VelstoAbout1);
  EXPECT_FALSE(eigenWacht);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->isVisible() && !w->parentWidget()) << w->objectName().toStdString();
}

TEST_F(WindowTest, ClosingDuringADownloadAsksNothing) {
  Starten();
  venster->show();
  DownloadNieuweVersieGestart = true;
  EXPECT_TRUE(venster->close());
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(WindowTest, ModeAndMenuCodes) {
  Starten();
  venster->ModeAanpassen(1);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
  EXPECT_TRUE(Opdracht("GrafischeUitvoer1")->isEnabled());
  EXPECT_EQ(Opdracht("GrafischeUitvoer1")->statusTip(), "Graphical results of the output (post processing)");
  // Any other code changes nothing.
  venster->ModeAanpassen(2);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
  // Opening the input menu after a calculation: text 1750 once, input mode.
  MainForm.BerekeningUitgevoerd = true;
  venster->InvoerControleClick();
  venster->InvoerControleClick();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "The program is set now in input mode; perform the calculation again afterwards");
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
  // Only the confirmed group gains its check mark.
  MainForm.MenucodesChecked[4] = true;
  Rekenopties.ProbabilistischeBerekening = true;
  MainForm.InstellenMenuCodes();
  EXPECT_TRUE(Opdracht("Maaiveldpeilen1")->isChecked());
  EXPECT_FALSE(Opdracht("Instellingen")->isChecked());
  EXPECT_EQ(Tekst("Panel2"), "Probabilistic");
  Rekenopties.ProbabilistischeBerekening = false;
}


// The start reads the user's last confirmed safety factors from the
// configuration folder; a file with a value that is no number keeps the
// built-in factors, is told once and the program starts all the same.
TEST_F(WindowTest, StartReadsTheSavedSafetyFactors) {
  QDir(map_.path()).mkpath("Ormitra");
  auto schrijven = [this](const QByteArray& inhoud) {
    QFile f(Pad("Ormitra/LocalPartialCoefficients"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhoud);
  };
  QByteArray eurocode;
  for (int i = 0; i < 28; ++i) eurocode += " 1.25000000000000E+0000";
  schrijven("Classic coefficients\r\n 1.6 1.7 1.8\r\nEurocode coefficients\r\n" + eurocode + "\r\n");
  Starten();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_EQ(Rekenopties.CentraleVeiligheidGrond, 1.8);
  EXPECT_EQ(EurocodeInstellingen.PartieleFactoren[0], 1.25);
  EXPECT_EQ(EurocodeInstellingen.PartieleFactoren[27], 1.25);
  // The factors read are part of the problem the start gives, not an edit
  // of it: Close and New job ask nothing, and an end signal keeps no
  // "(new project)" for the next start.
  EXPECT_FALSE(venster->ProbleemGewijzigd());
  haak.meldingen.clear();
  EXPECT_TRUE(venster->VragenOpslaanGewijzigd());
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  StandaardDirectory = map_.path().toStdString() + "/";
  ASSERT_EQ(AfhandelenAfsluitSignaal(SIGTERM, [](auto einde) { InstallerenAfsluitSignalen(einde); }), SIGTERM);
  EXPECT_FALSE(VeiligheidsKopieIn(map_.path().toStdString()));
  EXPECT_FALSE(reg.SleutelBestaat(EigenRecord()));
  venster.reset();

  schrijven("Classic coefficients\r\n 1.6 x 1.8\r\nEurocode coefficients\r\n" + eurocode + "\r\n");
  Starten();
  ASSERT_EQ(Meldingen().size(), 1u);
  EXPECT_EQ(Meldingen()[0].rfind(ResourceLocalizer::GetString(5247), 0), 0u);
  EXPECT_EQ(Rekenopties.CentraleVeiligheidDamwand, 1.5);
  EXPECT_EQ(EurocodeInstellingen.PartieleFactoren[0], 1.35);
  // The settings command opens its window.
  EXPECT_TRUE(Opdracht("Instellingen")->isEnabled());
  Opdracht("Instellingen")->trigger();
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoSetups).isNull());
  delete Formvariabele(Vensternaam::VelstoSetups).data();
}

}  // namespace
}  // namespace ormitra::test
