// Tarvelo's main window, driven offscreen: command states, the recent-files
// list, calculating the example into the report editor, settings, language.

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <iterator>
#include <utility>

#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "platform/qt/KopieenDialoog.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/RecenteBestanden.h"
#include "tarvelo/gui/TarveloDialogen.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tests/ormitra/AfsluitSignaal.h"
#include "tests/tarvelo/core/Palenplan.h"
#include "tests/tarvelo/gui/VensterTest.h"
#include "tests/ormitra/Wachten.h"

namespace tarvelo {
namespace {

class MainWindow : public test::VensterTest {
 protected:
  void TearDown() override {
    venster.reset();
    VensterTest::TearDown();
  }
  void Starten() { venster = std::make_unique<TSDIAppForm>(); }
  bool Aan(THoofdOpdracht o) { return venster->Opdracht(o).isEnabled(); }
  // The state of calculation / plots / displacement plot / check marks.
  std::string Stand() {
    std::string s;
    using O = THoofdOpdracht;
    for (O o : {O::Berekening1, O::PlottenGeometriePalenplan, O::Plottenbelastingen1, O::PlottenVervormingenPalenplan})
      s += Aan(o) ? '1' : '0';
    for (TWerkknop k : {TWerkknop::ToolButton4, TWerkknop::ToolButton9, TWerkknop::ToolButton12, TWerkknop::ToolButton10})
      s += venster->Knop(k).isEnabled() ? '1' : '0';
    s += ' ';
    for (O o : {O::TekstBovenUitvoer, O::PlaatsVanDePalen, O::EigenschappenPalen, O::HellingenPalen,
                O::BelastingPalenplan})
      s += venster->Opdracht(o).isChecked() ? '1' : '0';
    return s;
  }
  std::string Pad(const std::string& naam) const { return map_.path().toStdString() + "/" + naam; }
  // Writes the example as an input file.
  std::string SchrijvenVoorbeeld(const std::string& naam) {
    platform::StilleKoppeling stil;
    platform::HaakBlok blok(stil);
    TypeProbleem bewaard = Probleem;
    InitialiserenVoorbeeld();
    WegschrijvenInvoerBestand(Pad(naam));
    Probleem = bewaard;
    return Pad(naam);
  }
  std::vector<std::string> Zichtbaar() {
    std::vector<std::string> s;
    for (int k = 1; k <= 10; ++k) {
      QAction* a = &venster->RecentBestand(k);
      if (a->isVisible()) s.push_back(a->text().toStdString());
    }
    return s;
  }

  // The start's dialog of the copies that wait, when it is up.
  platform::qt::TKopieenDialoog* Dialoog() const {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return venster->findChild<platform::qt::TKopieenDialoog*>("WachtendeKopieen");
  }
  // Its rows: the input file, its title, its folder and why (the time
  // aside).
  std::vector<std::string> Rijen() const {
    std::vector<std::string> r;
    if (!Dialoog()) return r;
    QTreeWidget* lijst = Dialoog()->Lijst();
    for (int i = 0; i < lijst->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* rij = lijst->topLevelItem(i);
      r.push_back(QStringList{rij->text(0), rij->text(1), rij->text(2), rij->text(4)}.join(" | ").toStdString());
    }
    return r;
  }
  void Kiezen(int Rij, const char* Knop) {
    Dialoog()->Lijst()->setCurrentItem(Dialoog()->Lijst()->topLevelItem(Rij));
    Dialoog()->findChild<QPushButton*>(Knop)->click();
  }

  std::unique_ptr<TSDIAppForm> venster;
};

TEST_F(MainWindow, CommandStatesFollowTheInputState) {
  Starten();
  EXPECT_EQ(Stand(), "00000000 00000") << "start";
  venster->Opdracht(THoofdOpdracht::VoorbeeldInitialiseren).trigger();
  EXPECT_EQ(Stand(), "11101110 11111") << "example";
  haak.antwoorden = {platform::Resultaat::OK};
  venster->Opdracht(THoofdOpdracht::NieuwProbleem).trigger();
  EXPECT_EQ(Stand(), "00000000 00000") << "new problem";
  EXPECT_EQ(haak.meldingen.back().tekst, Tekst(35));
  // Input confirmed part by part: the calculation comes once all four are in.
  for (THoofdOpdracht o : {THoofdOpdracht::PlaatsVanDePalen, THoofdOpdracht::EigenschappenPalen,
                           THoofdOpdracht::HellingenPalen}) {
    venster->Opdracht(o).setChecked(true);
    venster->AllesIngevoerd();
    EXPECT_EQ(Stand().substr(0, 4), "0000") << Naam(o);
  }
  venster->Opdracht(THoofdOpdracht::BelastingPalenplan).setChecked(true);
  venster->AllesIngevoerd();
  EXPECT_EQ(Stand(), "11101110 01111") << "all four confirmed";
  // Reading a file checks all and enables as the example does.
  const std::string f = SchrijvenVoorbeeld("a.TarveloIN");
  venster->OpenDialoogHaak = [&](const QString&) { return std::optional<QString>(QString::fromStdString(f)); };
  venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
  EXPECT_EQ(Stand(), "11101110 11111") << "read";
  EXPECT_EQ(NaamInvoerBestand, f);
}

// The program starts on the whole work area of its screen, with every tool
// button in view: none is pushed into the tool bar's overflow, where nobody
// finds "Calculation example" or "Help index".
TEST_F(MainWindow, StartsOnTheWholeWorkAreaWithEveryToolButtonInView) {
  Starten();
  venster->show();
  QApplication::processEvents();
  const QRect werk = venster->screen()->availableGeometry();
  EXPECT_TRUE(venster->frameGeometry().contains(werk) || venster->geometry() == werk)
      << venster->geometry().width() << " x " << venster->geometry().height() << " at ("
      << venster->geometry().x() << ", " << venster->geometry().y() << ") on a work area of " << werk.width()
      << " x " << werk.height();
  auto* balk = venster->findChild<QToolBar*>(QStringLiteral("ToolBar1"));
  ASSERT_NE(balk, nullptr);
  for (TWerkknop k : {TWerkknop::ToolButton1, TWerkknop::ToolButton2, TWerkknop::ToolButton4, TWerkknop::ToolButton9,
                      TWerkknop::ToolButton12, TWerkknop::ToolButton10, TWerkknop::ToolButton11,
                      TWerkknop::ToolButton5, TWerkknop::ToolButton7}) {
    const QToolButton& knop = venster->Knop(k);
    EXPECT_TRUE(knop.isVisible()) << knop.toolTip().toStdString();
    EXPECT_TRUE(balk->rect().contains(knop.geometry())) << knop.toolTip().toStdString();
    EXPECT_FALSE(knop.icon().isNull()) << knop.toolTip().toStdString();
    EXPECT_FALSE(knop.accessibleName().isEmpty());
  }
  venster->close();
}

// A calculation writes each pile's EA/L from its E, A and L into the
// problem: no edit of the user's. Reading another file after it asks
// nothing; an edit made after it still counts.
TEST_F(MainWindow, ACalculationAloneLeavesTheProblemUnchanged) {
  Starten();
  // A file whose EA/L is not E A / L: written when EA/L was typed, before
  // E, A and L were chosen.
  const std::string f = SchrijvenVoorbeeld("kade.TarveloIN");
  ASSERT_TRUE(venster->OpenenBestand(f));
  ASSERT_EQ(StijfheidsInvoer, 1);
  PaalStijfheid[3] = 12345;
  WegschrijvenInvoerBestand(f);
  ASSERT_TRUE(venster->OpenenBestand(f));
  venster->Knop(TWerkknop::ToolButton4).click();
  ASSERT_TRUE(BerekeningGereed);
  EXPECT_FALSE(venster->ProbleemGewijzigd());
  haak.meldingen.clear();
  venster->OpenDialoogHaak = [&](const QString&) { return std::optional<QString>(QString::fromStdString(f)); };
  venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
  EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
  Belastingen[1][1] += 1;
  venster->Knop(TWerkknop::ToolButton4).click();
  EXPECT_TRUE(venster->ProbleemGewijzigd());
}

TEST_F(MainWindow, AFileNamedOnTheCommandLineIsRead) {
  Starten();
  const std::string f = SchrijvenVoorbeeld("quay.TarveloIN");
  // Relative to the folder the program started in (the test's current
  // folder), after the program's own option.
  venster->OpenenVanOpdrachtregel({QStringLiteral("tarvelo"), QStringLiteral("--voorbeeld"),
                                   QStringLiteral("quay.TarveloIN")});
  EXPECT_EQ(NaamInvoerBestand, f);
  EXPECT_EQ(Stand(), "11101110 11111");
  EXPECT_EQ(Titel1, Tekst(37));
  ASSERT_FALSE(venster->MRUGLijst.empty());
  EXPECT_EQ(venster->MRUGLijst.front(), f);
  EXPECT_FALSE(venster->ProbleemGewijzigd());
  EXPECT_TRUE(haak.meldingen.empty());

  // A missing file is told by name; the problem read stays.
  venster->OpenenVanOpdrachtregel({QStringLiteral("tarvelo"), QStringLiteral("gone.TarveloIN")});
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find("gone.TarveloIN"), std::string::npos) << haak.meldingen[0].tekst;
  EXPECT_EQ(NaamInvoerBestand, f);
  EXPECT_EQ(Stand(), "11101110 11111");
}

TEST_F(MainWindow, CalculatingTheExampleShowsTheReportAndEnablesDisplacements) {
  Starten();
  venster->Opdracht(THoofdOpdracht::VoorbeeldInitialiseren).trigger();
  NaamInvoerBestand.clear();  // a problem never written
  venster->Knop(TWerkknop::ToolButton4).click();
  EXPECT_TRUE(venster->EditForm->isVisible());
  EXPECT_TRUE(venster->EditForm->RichEdit1->toPlainText().contains(QStringLiteral("LOAD CASE no.:   1")));
  EXPECT_TRUE(Aan(THoofdOpdracht::PlottenVervormingenPalenplan));
  EXPECT_TRUE(venster->Knop(TWerkknop::ToolButton10).isEnabled());
  // An unnamed problem's report is named after its job title, never a
  // hidden ".TarveloOUT", and the editor's title says so.
  const std::string rapport = Tekst(37) + ".TarveloOUT";
  EXPECT_EQ(venster->EditForm->Filename.toStdString(), OutputDirectory + rapport);
  EXPECT_TRUE(std::filesystem::exists(OutputDirectory + rapport));
  EXPECT_EQ(venster->EditForm->windowTitle().toStdString(), "Editor:  " + rapport);
  // Without a title it is "Untitled".
  Titel1.clear();
  venster->Knop(TWerkknop::ToolButton4).click();
  EXPECT_EQ(venster->EditForm->Filename.toStdString(), OutputDirectory + "Untitled.TarveloOUT");
  EXPECT_FALSE(std::filesystem::exists(OutputDirectory + ".TarveloOUT"));

  venster->Opdracht(THoofdOpdracht::EchoInvoergegevens1).trigger();
  EXPECT_EQ(venster->EditForm->Filename.toStdString(), OutputDirectory + "EchoInput");
  EXPECT_TRUE(std::filesystem::exists(OutputDirectory + "EchoInput"));
  EXPECT_FALSE(venster->EditForm->RichEdit1->toPlainText().isEmpty());
}

TEST_F(MainWindow, ALargeReportIsReadWhileTheProgramAnswersAndALaterOneWins) {
  Starten();
  TEditForm* editor = venster->EditForm;
  // A rich-text report above the size that is read in the background: one
  // row per pile, as a group of some 50,000 rows writes it.
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Courier New;}}";
  for (int p = 1; rtf.size() <= TEditForm::GrootBestand; ++p)
    rtf += "\\plain\\f0\\fs20 " + std::to_string(p) + "      1234.567      0.001234  -0.004321\\par\r\n";
  rtf += "*** End\\par }";
  std::ofstream(OutputDirectory + "groot.TarveloOUT", std::ios::binary) << rtf;
  std::ofstream(OutputDirectory + "klein.TarveloOUT", std::ios::binary) << "{\\rtf1\\ansi klein\\par }";
  const auto wachten = [editor] { return ormitra::test::LusTot([editor] { return !editor->Bezig(); }, "the reading of the report"); };

  editor->Tonen(QStringLiteral("groot.TarveloOUT"));
  ASSERT_TRUE(wachten());
  const QString tekst = editor->RichEdit1->toPlainText();
  EXPECT_TRUE(tekst.startsWith(QStringLiteral("1      1234.567"))) << tekst.left(40).toStdString();
  EXPECT_TRUE(tekst.trimmed().endsWith(QStringLiteral("*** End")));
  EXPECT_EQ(editor->windowTitle(), QStringLiteral("Editor:  groot.TarveloOUT"));
  EXPECT_FALSE(editor->RichEdit1->document()->isModified());
  EXPECT_EQ(editor->RichEdit1->textCursor().position(), 0);

  // A small file asked for while the large one is read is shown at once and
  // stays: the large one, read later, is thrown away.
  editor->Tonen(QStringLiteral("groot.TarveloOUT"));
  EXPECT_TRUE(editor->Bezig());
  editor->Tonen(QStringLiteral("klein.TarveloOUT"));
  ASSERT_TRUE(wachten());
  EXPECT_EQ(editor->RichEdit1->toPlainText().trimmed(), QStringLiteral("klein"));
  EXPECT_EQ(editor->Filename.toStdString(), OutputDirectory + "klein.TarveloOUT");

  // Closing the program while a file is read waits for the reading.
  editor->Tonen(QStringLiteral("groot.TarveloOUT"));
  venster.reset();
}

std::string Inhoud(const std::string& pad) {
  std::ifstream f(pad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// A report without its "Date is" line: two reports made a moment apart may
// fall either side of a minute.
std::string ZonderDatum(std::string rapport) {
  const std::size_t datum = rapport.find("Date is");
  if (datum == std::string::npos) return rapport;
  const std::size_t begin = rapport.rfind('\n', datum), einde = rapport.find('\n', datum);
  rapport.erase(begin == std::string::npos ? 0 : begin, einde == std::string::npos ? std::string::npos : einde - begin);
  return rapport;
}

TEST_F(MainWindow, ALargeGroupIsCalculatedWhileTheWindowAnswersAndGivesTheHeadlessReport) {
  Starten();
  MakenPalenplan(600, 30);
  NaamInvoerBestand = "groep.TarveloIN";
  venster->ProbleemIngevoerd();
  ASSERT_GE(600LL * (30 + 10), venster->DraadVanaf);

  // Every turn of the event loop while the thread works is counted; the
  // first looks at the window: a menu opens, the commands that would change
  // the problem are held, help is not, and the progress is on view. The
  // thread waits for that look, so that a busy machine cannot let it end
  // before the loop first turns.
  std::promise<void> eersteDraai;
  bool losgelaten = false;
  const auto loslaten = [&] {
    if (!std::exchange(losgelaten, true)) eersteDraai.set_value();
  };
  // A failed assertion lets the thread go too, so that the window can end.
  const struct TBijEinde {
    std::function<void()> doen;
    ~TBijEinde() { doen(); }
  } bijEinde{loslaten};
  venster->BijDraadBegin = [gezien = eersteDraai.get_future().share()] {
    gezien.wait_for(std::chrono::minutes(2));
  };
  int draaien = 0;
  bool bezigBijEersteDraai = false, menuOpen = false, berekenenUit = false, hulpAan = false, balkZichtbaar = false;
  QTimer draai;
  draai.setInterval(0);
  QObject::connect(&draai, &QTimer::timeout, [&] {
    if (!venster->BerekeningBezig()) return;
    if (draaien++ > 0) return;
    bezigBijEersteDraai = true;
    auto* opties = venster->findChild<QMenu*>(QStringLiteral("Opties"));
    opties->popup(QPoint(0, 0));
    menuOpen = opties->isVisible();
    opties->close();
    berekenenUit = !Aan(THoofdOpdracht::Berekening1) && !Aan(THoofdOpdracht::PlaatsVanDePalen) && !Aan(THoofdOpdracht::NieuwProbleem);
    hulpAan = Aan(THoofdOpdracht::HelpAboutItem);
    balkZichtbaar = !venster->findChild<QProgressBar*>(QStringLiteral("BerekeningVoortgang"))->isHidden();
    loslaten();
  });
  ormitra::test::BegrensdeLus lus;
  venster->NaBerekening = [&] { lus.Klaar(); };
  draai.start();
  venster->Knop(TWerkknop::ToolButton4).click();
  ASSERT_TRUE(venster->BerekeningBezig()) << "the command returned with the calculation on its thread";
  const ::testing::AssertionResult klaar = lus.Wachten("the end of the calculation");
  draai.stop();
  ASSERT_TRUE(klaar);

  EXPECT_TRUE(bezigBijEersteDraai);
  EXPECT_GT(draaien, 0);
  EXPECT_TRUE(menuOpen);
  EXPECT_TRUE(berekenenUit);
  EXPECT_TRUE(hulpAan);
  EXPECT_TRUE(balkZichtbaar);
  // Afterwards as after a calculation in the command. The items hidden
  // meanwhile (an empty list of recent files) were not held: once shown
  // they can be chosen.
  MRUGUpdate(venster->MRUGLijst, "/m/f1");
  venster->MRUGDisplay();
  EXPECT_TRUE(venster->RecentBestand(1).isEnabled());
  EXPECT_TRUE(Aan(THoofdOpdracht::Wissenlijst1));
  EXPECT_FALSE(venster->BerekeningBezig());
  EXPECT_TRUE(Aan(THoofdOpdracht::Berekening1));
  EXPECT_TRUE(Aan(THoofdOpdracht::PlaatsVanDePalen));
  EXPECT_TRUE(Aan(THoofdOpdracht::PlottenVervormingenPalenplan));
  EXPECT_TRUE(BerekeningGereed);
  EXPECT_TRUE(venster->findChild<QProgressBar*>(QStringLiteral("BerekeningVoortgang"))->isHidden());
  EXPECT_EQ(venster->EditForm->Filename.toStdString(), OutputDirectory + "groep.TarveloOUT");

  // The same group calculated as the command-line tool does, in one go.
  const std::string inVenster = Inhoud(OutputDirectory + "groep.TarveloOUT");
  InstallerenHoofdvenster(nullptr);
  RekenenPalenplan("headless.TarveloOUT");
  InstallerenHoofdvenster(venster.get());
  EXPECT_GT(inVenster.size(), 1000000u);
  EXPECT_NE(inVenster.find("Date is"), std::string::npos);
  EXPECT_TRUE(ZonderDatum(inVenster) == ZonderDatum(Inhoud(OutputDirectory + "headless.TarveloOUT")));
}

TEST_F(MainWindow, ClosingTheProgramStopsTheCalculationAndWritesNoReport) {
  Starten();
  MakenPalenplan(600, 30);
  NaamInvoerBestand = "groep.TarveloIN";
  venster->ProbleemIngevoerd();
  venster->Opdracht(THoofdOpdracht::Berekening1).trigger();
  ASSERT_TRUE(venster->BerekeningBezig());
  venster.reset();
  EXPECT_FALSE(std::filesystem::exists(OutputDirectory + "groep.TarveloOUT"));
  EXPECT_FALSE(BerekeningGereed);
}

// A shutdown's SIGTERM, a logout's SIGHUP or Ctrl+C's SIGINT: the problem
// not saved goes to the safety copy without a question, and the next start
// offers it with the name of its file and why it was made; taken back, it
// has that name and counts as not saved. A problem with nothing unsaved leaves no copy.
TEST_F(MainWindow, EndSignalsKeepTheUnsavedProblemForTheNextStart) {
  const std::string kopie = VeiligheidsKopieNaam();
  for (const auto& [signaal, signaalNaam] : {std::pair{SIGTERM, "SIGTERM"}, {SIGHUP, "SIGHUP"}, {SIGINT, "SIGINT"}}) {
    SCOPED_TRACE(signaalNaam);
    const std::string naam = SchrijvenVoorbeeld("pier.TarveloIN");
    Starten();
    venster->OpenDialoogHaak = [naam](const QString&) { return std::optional<QString>(QString::fromStdString(naam)); };
    venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
    ASSERT_EQ(NaamInvoerBestand, naam);
    Belastingen[1][1] = 4321.5;  // the edit not saved
    std::filesystem::remove(kopie);
    haak.meldingen.clear();
    ASSERT_EQ(ormitra::test::AfhandelenAfsluitSignaal(signaal, [](auto einde) { InstallerenAfsluitSignalen(einde); }),
              signaal)
        << "the signal did not end the program within 500 rounds of the event loop";
    EXPECT_TRUE(haak.meldingen.empty());
    EXPECT_TRUE(std::filesystem::exists(kopie));

    const std::string titel = Titel1;
    venster.reset();
    InitialiserenProbleem();
    NaamInvoerBestand.clear();
    Starten();
    EXPECT_EQ(Rijen(), std::vector<std::string>{"pier.TarveloIN | " + titel + " | " + map_.path().toStdString() +
                                                " | The program was ended (" + signaalNaam + ")"});
    Kiezen(0, "Terugnemen");
    EXPECT_EQ(Dialoog(), nullptr);
    EXPECT_EQ(Belastingen[1][1], 4321.5);
    EXPECT_EQ(NaamInvoerBestand, naam);
    EXPECT_TRUE(venster->ProbleemGewijzigd());
    EXPECT_TRUE(haak.meldingen.empty()) << haak.meldingen.front().tekst;
    // Offered once.
    venster.reset();
    haak.meldingen.clear();
    Starten();
    EXPECT_EQ(Dialoog(), nullptr);
    venster.reset();
  }
  // Nothing unsaved: no copy, and nothing offered at the next start.
  std::filesystem::remove(kopie);
  Starten();
  ASSERT_EQ(ormitra::test::AfhandelenAfsluitSignaal(SIGTERM, [](auto einde) { InstallerenAfsluitSignalen(einde); }),
            SIGTERM)
      << "the signal did not end the program within 500 rounds of the event loop";
  EXPECT_FALSE(std::filesystem::exists(kopie));
}

// Two programs on one input file: this one read it, another saved its own
// edits since (renaming its file over it, as every save does). Save asks
// before it replaces them: Cancel writes nothing, No saves under another
// name and leaves the other's file, Yes replaces it. Before, the file held
// only the last save's edits. A save with nothing in between asks nothing.
TEST_F(MainWindow, ASaveOverAnotherProgramsSaveAsksFirst) {
  const std::string naam = SchrijvenVoorbeeld("pier.TarveloIN"), ander = Pad("pier-A.TarveloIN");
  // What a file holds, read beside the program's problem and name.
  auto inBestand = [](const std::string& bestand) {
    const TypeProbleem bewaard = Probleem;
    const std::string bewaardeNaam = NaamInvoerBestand;
    InlezenInvoerBestand(bestand);
    const double waarde = Belastingen[1][1];
    Probleem = bewaard;
    NaamInvoerBestand = bewaardeNaam;
    return waarde;
  };
  Starten();
  venster->OpenDialoogHaak = [naam](const QString&) { return std::optional<QString>(QString::fromStdString(naam)); };
  venster->SaveDialoogHaak = [ander](const QString&) { return std::optional<QString>(QString::fromStdString(ander)); };
  struct Geval {
    int antwoord;
    double inBestand;  // the load the input file holds afterwards
    std::string huidig;
  } gevallen[] = {{platform::Resultaat::Annuleren, 1111.5, naam},
                  {platform::Resultaat::Nee, 1111.5, ander},
                  {platform::Resultaat::Ja, 2222.5, naam}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.antwoord);
    venster->VastleggenStand();
    venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
    ASSERT_EQ(NaamInvoerBestand, naam);
    {  // the other program's save
      TypeProbleem bewaard = Probleem;
      Belastingen[1][1] = 1111.5;
      WegschrijvenInvoerBestand(Pad("ander.tmp"));
      std::filesystem::rename(Pad("ander.tmp"), naam);
      Probleem = bewaard;
    }
    Belastingen[1][1] = 2222.5;  // this program's edit
    haak.meldingen.clear();
    haak.antwoorden = {g.antwoord};
    venster->Opdracht(THoofdOpdracht::SchrijvenGegevensBestand).trigger();
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].tekst, "The file " + naam +
                                           " has been changed on disk since this program read or last saved it, "
                                           "perhaps by another Tarvelo on the same file. Yes replaces it with the "
                                           "data here, No saves them under another name, Cancel saves nothing.");
    EXPECT_EQ(NaamInvoerBestand, g.huidig);
    if (g.antwoord == platform::Resultaat::Nee) {
      EXPECT_EQ(inBestand(ander), 2222.5);
    }
    EXPECT_EQ(inBestand(naam), g.inBestand);
  }
  haak.meldingen.clear();
  Belastingen[1][1] = 3333.5;
  venster->Opdracht(THoofdOpdracht::SchrijvenGegevensBestand).trigger();
  EXPECT_TRUE(haak.meldingen.empty());
  EXPECT_EQ(inBestand(naam), 3333.5);
}

// An end signal while a dialog is up ends the program there, the unsaved
// problem kept first: leaving only the dialog's event loop let the program
// run on.
TEST_F(MainWindow, AnEndSignalEndsTheProgramWhateverDialogIsShowing) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string map = ormitra::test::GedeeldeMap(map_.path(), "TARVELO_TEST_SIGNAALMAP");
  EXPECT_EXIT(
      {
        Starten();
        OutputDirectory = map;
        InitialiserenVoorbeeld();
        venster->VastleggenStand();
        Belastingen[1][1] = 4321.5;
        InstallerenAfsluitSignalen();
        ormitra::test::SignaalTijdensDialoog(SIGINT);
      },
      ::testing::ExitedWithCode(128 + SIGINT), "");
  ::unsetenv("TARVELO_TEST_SIGNAALMAP");
  EXPECT_TRUE(ormitra::test::VeiligheidsKopieIn(map)) << "the problem was kept before the end";
}

// Three Tarvelos ended together, each with its own copy and record (the
// others' as they leave them, beside this one's): one start offers all
// three, newest first. Taking back the second leaves the other two waiting
// for the next start; Save As writes a copy as an input file that reads
// back as the problem the copy kept, and forgets the copy; Discard asks
// once, then removes file and record. Before, a start read back one copy
// and the next start the next.
TEST_F(MainWindow, EveryWaitingCopyIsOfferedAtOneStart) {
  Starten();
  venster.reset();
  struct Kopie {
    std::string record, bestand, project;
    double last;
    int uren;  // stored this many hours ago
  } kopieen[] = {
      {"Tarvelo.Instel/SafetyStore/101", Pad("SafetyStore-101.TarveloIN"), Pad("pier.TarveloIN"), 1111.5, 1},
      {"Tarvelo.Instel/SafetyStore/102", Pad("SafetyStore-102.TarveloIN"), "", 2222.5, 2},
      {"Tarvelo.Instel/SafetyStore/103", Pad("SafetyStore-103.TarveloIN"), Pad("kade.TarveloIN"), 3333.5, 3},
  };
  std::map<double, std::string> inhoud;
  const auto nu = std::filesystem::file_time_type::clock::now();
  for (const Kopie& k : kopieen) {
    InitialiserenVoorbeeld();
    Belastingen[1][1] = k.last;
    Titel1 = "Load " + std::to_string(static_cast<int>(k.last));
    WegschrijvenInvoerBestand(k.bestand);
    inhoud[k.last] = InvoerBestandTekst(Probleem);
    std::filesystem::last_write_time(k.bestand, nu - std::chrono::hours(k.uren));
    reg.SchrijvenTekst(k.record, "Filename", k.bestand);
    reg.SchrijvenTekst(k.record, "Project", k.project);
    reg.SchrijvenTekst(k.record, "Code", "SIGHUP");
    reg.SchrijvenTekst(k.record, "SafetyStoreHappened", "1");
  }
  auto wachtend = [&] {
    std::vector<std::string> w;
    for (const std::string& sub : reg.Subsleutels("Tarvelo.Instel/SafetyStore")) w.push_back(sub);
    return w;
  };
  InitialiserenProbleem();
  haak.meldingen.clear();  // the example's own notices
  Starten();
  const std::string map = map_.path().toStdString(), waarom = " | The program was ended (SIGHUP)";
  EXPECT_EQ(Rijen(), (std::vector<std::string>{"pier.TarveloIN | Load 1111 | " + map + waarom,
                                               "(new problem) | Load 2222 | " + waarom,
                                               "kade.TarveloIN | Load 3333 | " + map + waarom}));
  EXPECT_TRUE(haak.meldingen.empty());
  venster->show();
  EXPECT_FALSE(venster->AboutBox->isVisible()) << "the about box stays away";
  EXPECT_EQ(Belastingen[1][1], 0.0) << "nothing is read back before the user chooses";
  Kiezen(1, "Terugnemen");
  EXPECT_EQ(Dialoog(), nullptr);
  EXPECT_EQ(InvoerBestandTekst(Probleem), inhoud[2222.5]);
  EXPECT_EQ(NaamInvoerBestand, "");
  EXPECT_TRUE(venster->ProbleemGewijzigd());
  EXPECT_EQ(wachtend(), (std::vector<std::string>{"101", "103"}));
  venster.reset();

  InitialiserenProbleem();
  Starten();
  EXPECT_EQ(Rijen().size(), 2u);
  const std::string bewaard = Pad("gered.TarveloIN");
  QString voorstel;
  venster->SaveDialoogHaak = [&](const QString& v) {
    voorstel = v;
    return std::optional<QString>(QString::fromStdString(bewaard));
  };
  Kiezen(1, "OpslaanAls");
  EXPECT_EQ(voorstel.toStdString(), Pad("kade.TarveloIN"));
  EXPECT_EQ(Belastingen[1][1], 0.0) << "the problem in the window stays";
  EXPECT_FALSE(std::filesystem::exists(kopieen[2].bestand));
  EXPECT_EQ(wachtend(), std::vector<std::string>{"101"});
  {
    const TypeProbleem inVenster = Probleem;
    InlezenInvoerBestand(bewaard);
    EXPECT_EQ(InvoerBestandTekst(Probleem), inhoud[3333.5]);
    Probleem = inVenster;
  }
  haak.antwoorden = {platform::Resultaat::Ja};
  Kiezen(0, "Weggooien");
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
  EXPECT_EQ(Dialoog(), nullptr);
  EXPECT_FALSE(std::filesystem::exists(kopieen[0].bestand));
  EXPECT_TRUE(wachtend().empty());
}

// Saves of a run that was killed in the middle leave their temporary files;
// the next start clears those of processes no longer running from the
// output folder and from the folders of the recent files.
TEST_F(MainWindow, TheStartClearsTheLeftoversOfKilledSaves) {
  std::filesystem::create_directories(Pad("sub"));
  const std::string naam = SchrijvenVoorbeeld("sub/kade.TarveloIN");
  reg.SchrijvenTekst(MRUGSleutel(map_.path().toStdString()), "0", naam);
  const pid_t kind = ::fork();
  if (kind == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);  // a pid that surely no longer runs
  const std::string wees = ".~" + std::to_string(kind) + "-1.tmp", levend = ".~" + std::to_string(::getppid()) + "-2.tmp";
  const std::vector<std::string> dood = {OutputDirectory + wees, Pad("sub/") + wees};
  for (const std::string& p : dood) std::ofstream(p) << "half";
  std::ofstream(OutputDirectory + levend) << "bezig";
  Starten();
  for (const std::string& p : dood) EXPECT_FALSE(std::filesystem::exists(p)) << p;
  EXPECT_TRUE(std::filesystem::exists(OutputDirectory + levend));
}

TEST(RecentFiles, UpdateKeepsTheTenNewestAndMovesRepeatsUp) {
  std::vector<std::string> lijst(10);
  for (int i = 1; i <= 11; ++i) MRUGUpdate(lijst, "/m/f" + std::to_string(i));
  ASSERT_EQ(lijst.size(), 10u);
  EXPECT_EQ(lijst.front(), "/m/f11");
  EXPECT_EQ(lijst.back(), "/m/f2");
  MRUGUpdate(lijst, "/m/f5");
  EXPECT_EQ(lijst[0], "/m/f5");
  EXPECT_EQ(std::count(lijst.begin(), lijst.end(), "/m/f5"), 1);
  EXPECT_EQ(lijst.back(), "/m/f2") << "a repeat pushes nothing out";
  MRUGUpdate(lijst, "/m/F5");
  EXPECT_EQ(lijst[0], "/m/F5");
  EXPECT_EQ(lijst[1], "/m/f5") << "a name differing in case is another entry";
  // The last entry is dropped also when it is the name added again.
  MRUGUpdate(lijst, lijst.back());
  EXPECT_EQ(std::count(lijst.begin(), lijst.end(), lijst[0]), 1);
}

TEST_F(MainWindow, ElevenFilesReadLeaveTheTenNewestNumberedAndSurviveARestart) {
  Starten();
  std::vector<std::string> namen;
  for (int i = 1; i <= 11; ++i) namen.push_back(SchrijvenVoorbeeld("f" + std::to_string(i) + ".TarveloIN"));
  for (const std::string& n : namen) {
    venster->OpenDialoogHaak = [n](const QString&) { return std::optional<QString>(QString::fromStdString(n)); };
    venster->Opdracht(THoofdOpdracht::InlezenGegevens).trigger();
  }
  auto items = Zichtbaar();
  ASSERT_EQ(items.size(), 10u);
  EXPECT_EQ(items[0], "&1 " + namen[10]);
  EXPECT_EQ(items[9], "&10 " + namen[1]);
  venster.reset();
  const std::string sleutel = MRUGSleutel(map_.path().toStdString());
  EXPECT_EQ(reg.LezenTekst(sleutel, "0", ""), namen[10]);
  EXPECT_EQ(reg.LezenTekst(sleutel, "9", ""), namen[1]);
  Starten();
  EXPECT_EQ(Zichtbaar(), items);
}

TEST_F(MainWindow, GapsAreRenumberedAndAMissingFolderIsReported) {
  const std::string a = SchrijvenVoorbeeld("a.TarveloIN"), c = SchrijvenVoorbeeld("c.TarveloIN");
  const std::string weg = Pad("weg/b.TarveloIN");
  const std::string sleutel = MRUGSleutel(map_.path().toStdString());
  reg.SchrijvenTekst(sleutel, "0", a);
  reg.SchrijvenTekst(sleutel, "2", c);
  reg.SchrijvenTekst(sleutel, "3", weg);
  Starten();
  EXPECT_EQ(Zichtbaar(), (std::vector<std::string>{"&1 " + a, "&2 " + c, "&3 " + weg}));
  EXPECT_TRUE(venster->RecentBestand(4).statusTip().isEmpty() == false);
  EXPECT_EQ(venster->RecentBestand(4).statusTip().toStdString(), Tekst(344));
  EXPECT_TRUE(venster->RecentBestand(1).statusTip().isEmpty());

  venster->RecentBestand(3).trigger();  // the second item shown: entry 2
  EXPECT_EQ(NaamInvoerBestand, c);
  venster->RecentBestand(4).trigger();
  ASSERT_FALSE(haak.meldingen.empty());
  EXPECT_EQ(haak.meldingen.back().tekst, Tekst(344));
  EXPECT_EQ(NaamInvoerBestand, c) << "nothing read";
}

TEST_F(MainWindow, AReadOnlyRecentFileIsReadOnlyWhenTheUserAgrees) {
  const std::string a = SchrijvenVoorbeeld("alleenlezen.TarveloIN");
  std::filesystem::permissions(a, std::filesystem::perms::owner_read, std::filesystem::perm_options::replace);
  reg.SchrijvenTekst(MRUGSleutel(map_.path().toStdString()), "0", a);
  Starten();
  const std::string vraag = "alleenlezen.TarveloIN" + Tekst(5289) + "\n" + Tekst(5290);
  struct Geval {
    int antwoord;
    bool gelezen;
  };
  for (const Geval g : {Geval{platform::Resultaat::Nee, false}, Geval{platform::Resultaat::Ja, true}}) {
    NaamInvoerBestand.clear();
    haak.meldingen.clear();
    haak.antwoorden = {g.antwoord};
    venster->RecentBestand(1).trigger();
    EXPECT_EQ(NaamInvoerBestand, g.gelezen ? a : std::string()) << g.antwoord;
    // One question, and no word of a file in use: nobody holds it.
    ASSERT_EQ(haak.meldingen.size(), 1u) << g.antwoord;
    EXPECT_EQ(haak.meldingen[0].tekst, vraag);
    EXPECT_EQ(haak.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
  }
  // A writable file is read without a question.
  std::filesystem::permissions(a, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  haak.meldingen.clear();
  NaamInvoerBestand.clear();
  venster->RecentBestand(1).trigger();
  EXPECT_EQ(NaamInvoerBestand, a);
  EXPECT_TRUE(haak.meldingen.empty());
}

TEST_F(MainWindow, AnEmptyListHidesTheRemovalCommand) {
  Starten();
  EXPECT_FALSE(venster->Opdracht(THoofdOpdracht::Wissenlijst1).isVisible());
  MRUGUpdate(venster->MRUGLijst, Pad("x.TarveloIN"));
  venster->MRUGDisplay();
  EXPECT_TRUE(venster->Opdracht(THoofdOpdracht::Wissenlijst1).isVisible());
}

}  // namespace
}  // namespace tarvelo
