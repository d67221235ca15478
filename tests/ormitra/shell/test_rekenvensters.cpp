// The windows of a run: the start dialog and what its Yes hands over, the
// Culmann options, the calculation messages, the probabilistic progress, the
// hint after a run, the error list and the output opener.
#include <QScrollBar>
#include <QAbstractTextDocumentLayout>
#include <QTextCursor>
#include <QUrl>
#include <QToolButton>
#include <QTextImageFormat>
#include <QTextBlock>
#include <QGuiApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextDocument>
#include <QTextEdit>
#include <QScreen>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <csignal>

#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/output/Tekstbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Register.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {
namespace {

QString Lezen(const QString& naam) {
  QFile f(naam);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QString::fromLatin1(f.readAll());
}

template <class W>
W* Kind(QWidget* w, const char* naam) {
  return w ? w->findChild<W*>(naam) : nullptr;
}

class CalculationWindowTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialogen.BijOpenen<TVelstoRekenProces1>(nullptr);  // these tests answer the dialog themselves
    // A hint left by an earlier run elsewhere.
    if (VluchtigeInformatie) VluchtigeInformatie->close();
    Opruimen();
    Starten();
    InstallerenBerekening();
    // The own viewer records the reports it is given.
    omgeving.tonenInViewer = [this](const std::string& naam) { getoond.push_back(naam); };
    StandaardDirectory = map_.path().toStdString();
    ExterneEditorKeuze = 0;
  }
  void TearDown() override {
    if (VluchtigeInformatie) VluchtigeInformatie->close();
    ExterneEditorKeuze = 0;
    ExternDocumentNaam.clear();
    InitialiserenInvoer();  // the next test starts from a new problem
    WindowTest::TearDown();
  }
  void Voorbeeld(void (*routine)()) { venster->VoorbeeldOpenen(routine, Pad("Voorbeelden").toStdString()); }
  // The calculate command; gives the start dialog it opened (or nullptr).
  QWidget* Rekenen() {
    Opdracht("BerekeningStarten")->trigger();
    return venster->MdiArea->findChild<QWidget*>("VelstoRekenProces1");
  }
  static void Opruimen() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  // The simple example calculated, its report in the viewer as the program
  // installs it at start.
  void RekenenInViewer() {
    omgeving.tonenInViewer = nullptr;
    ASSERT_NO_FATAL_FAILURE(BerekenenVoorbeeld(VoorbeeldEenvoudig));
    ASSERT_FALSE(EditForm.isNull());
  }
  // A built-in example calculated through the start dialog's Yes.
  void BerekenenVoorbeeld(void (*routine)()) {
    Voorbeeld(routine);
    QWidget* dialoog = Rekenen();
    ASSERT_NE(dialoog, nullptr);
    Kind<QPushButton>(dialoog, "BitBtn1")->click();
    Opruimen();
  }

  std::vector<std::string> getoond;
};

TEST_F(CalculationWindowTest, TheSimpleExampleThroughTheStartDialogToTheReport) {
  Voorbeeld(VoorbeeldEenvoudig);
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  EXPECT_EQ(dialoog->windowTitle(), "Start of the calculation");
  EXPECT_EQ(Kind<QLabel>(dialoog, "LabelEffect1")->text(),
            "In the input data no errors have been found; the calculation can start now");
  // Two phases: the phi-c box names the last phase.
  EXPECT_EQ(Kind<QCheckBox>(dialoog, "CheckBox1")->text(),
            "PHI-C reduction after calculation of last construction phase");
  EXPECT_TRUE(getoond.empty());
  EXPECT_FALSE(QFile::exists(Pad("Voorbeelden/ExampleSimple.ormrep")));

  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();

  // The report beside the project, finished, and handed to the viewer.
  const QString rapport = Pad("Voorbeelden/ExampleSimple.ormrep");
  EXPECT_TRUE(Lezen(rapport).contains("End of the calculation"));
  ASSERT_EQ(getoond.size(), 1u);
  EXPECT_EQ(QFileInfo(QString::fromStdString(getoond[0])).canonicalFilePath(), QFileInfo(rapport).canonicalFilePath());
  // It heads the recent text files.
  EXPECT_EQ(RecenteTekstbestanden().Lijst()[0], getoond[0]);
  // The calculation messages hold the start and the end of the run.
  ASSERT_FALSE(VelstoVoortgangRekenen1.isNull());
  const QString regels = VelstoVoortgangRekenen1->Memo1->toPlainText();
  EXPECT_TRUE(regels.startsWith("Start calculation at: ")) << regels.toStdString();
  EXPECT_TRUE(regels.contains("[s]"));
  // The dialog is gone, the hint shows, the window is in output mode with
  // its commands on again.
  EXPECT_TRUE(VelstoRekenProces1.isNull());
  EXPECT_FALSE(VluchtigeInformatie.isNull());
  EXPECT_TRUE(MainForm.BerekeningUitgevoerd);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
  EXPECT_TRUE(venster->menuBar()->isEnabled());
  EXPECT_TRUE(Opdracht("BerekeningStarten")->isEnabled());
  EXPECT_FALSE(RekenenBezig);
}

// The examples whose results depend on inclined anchors, on earthquake
// loading in a classic run and on a laborious iteration, and the simple one
// with the seepage switched on and saved: calculated through the start
// dialog and by the headless tool from the same project file, the two
// reports are the same, line by line (the clock's lines apart).
TEST_F(CalculationWindowTest, TheWindowAndTheHeadlessToolReportTheSameResults) {
  const struct {
    void (*maken)();
    const char* bestand;
    bool waarschuwing;  // the input check warns that no earthquake coefficients apply
    bool verhang = false;
  } voorbeelden[] = {
      {VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete", false},
      {VoorbeeldDiepwand, "ExampleDiaphragmWall", false},
      {[] {
         bool fout = true;
         VoorbeeldAardbeving(fout);
       },
       "ExampleEarthquake", true},
      {VoorbeeldEenvoudig, "ExampleSimple", false, true},
  };
  // The earthquake example is a classic one: its warning says the water stays hydrostatic.
  const QString aardbeving = QString::fromStdString(ResourceLocalizer::GetString(6509));
  const auto regels = [](const QString& naam) {
    QStringList r = Lezen(naam).split('\n');
    // The run's date, clock and duration differ from run to run; the title
    // block's "at: 13.57 hour" too, when the two runs fall either side of a
    // minute.
    r.removeIf([](const QString& regel) {
      return regel.contains(QRegularExpression(
          "\\d\\d:\\d\\d:\\d\\d|Version: |\\[s\\]|\\d\\d-\\d\\d-\\d\\d\\d\\d|\\d\\d?\\.\\d\\d hour"));
    });
    return r;
  };
  for (const auto& v : voorbeelden) {
    SCOPED_TRACE(v.bestand);
    Voorbeeld(v.maken);
    const QString project = Pad(QStringLiteral("Voorbeelden/%1.ormjob").arg(v.bestand));
    if (v.verhang) {
      // Ticked, saved and loaded again, as the user would before a run.
      Rekenopties.InvloedVerhang = true;
      bool fout = true;
      WegschrijvenProjectBestand(project.toStdString(), fout);
      ASSERT_FALSE(fout);
      InlezenProjectBestand(project.toStdString(), fout);
      ASSERT_FALSE(fout);
      ASSERT_TRUE(Rekenopties.InvloedVerhang);
    }
    ASSERT_TRUE(QDir().mkpath(Pad("Gereedschap")));
    const QString kopie = Pad(QStringLiteral("Gereedschap/%1.ormjob").arg(v.bestand));
    QFile::remove(kopie);
    ASSERT_TRUE(QFile::copy(project, kopie));

    // A warning opens the error list, yet the start dialog opens too.
    QWidget* dialoog = Rekenen();
    ASSERT_NE(dialoog, nullptr);
    EXPECT_EQ(!Form116.isNull() && Form116->Memo1->toPlainText().contains(aardbeving), v.waarschuwing);
    Kind<QPushButton>(dialoog, "BitBtn1")->click();
    Opruimen();
    // The list closes with its frame, so the next project starts without it.
    if (!Form116.isNull()) Form116->parentWidget()->close();
    Opruimen();
    const QStringList vanVenster = regels(Pad(QStringLiteral("Voorbeelden/%1.ormrep").arg(v.bestand)));

    QProcess gereedschap;
    gereedschap.start(QStringLiteral(ORMITRA_CALC), {kopie});
    ASSERT_TRUE(ormitra::test::ProgrammaKlaar(gereedschap));
    const QString fouten = QString::fromLocal8Bit(gereedschap.readAllStandardError());
    EXPECT_EQ(gereedschap.exitCode(), 0) << fouten.toStdString();
    EXPECT_EQ(fouten.contains(aardbeving), v.waarschuwing) << fouten.toStdString();
    // The report names the folder it was saved in.
    const QStringList los =
        regels(Pad(QStringLiteral("Gereedschap/%1.ormrep").arg(v.bestand))).replaceInStrings("/Gereedschap/", "/Voorbeelden/");

    ASSERT_GT(vanVenster.size(), 100);
    EXPECT_EQ(vanVenster.size(), los.size());
    int verschillen = 0;
    for (int i = 0; i < std::min(vanVenster.size(), los.size()) && verschillen < 10; ++i)
      if (vanVenster[i] != los[i]) {
        ++verschillen;
        ADD_FAILURE() << "line " << i << ":\n  window: " << vanVenster[i].toStdString()
                      << "\n  tool:   " << los[i].toStdString();
      }
  }
}

TEST_F(CalculationWindowTest, TheReportOpensInTheOwnViewer) {
  ASSERT_NO_FATAL_FAILURE(RekenenInViewer());
  // The viewer shows the text of the report file, read on its own.
  QTextDocument rapport;
  LezenTekstbestand(Pad("Voorbeelden/ExampleSimple.ormrep").toStdString(), rapport);
  const QString getoondeTekst = EditForm->RichEdit1->toPlainText();
  EXPECT_EQ(getoondeTekst, rapport.toPlainText());
  EXPECT_TRUE(getoondeTekst.contains("End of the calculation"));
  // The run is over: the activity indicator of the messages has stopped.
  ASSERT_FALSE(VelstoVoortgangRekenen1.isNull());
  EXPECT_EQ(VelstoVoortgangRekenen1->ActivityIndicator1->maximum(), 1);
  // Back to input mode: the report and the messages of the run close.
  venster->ModeAanpassen(0);
  Opruimen();
  EXPECT_TRUE(EditForm.isNull());
  EXPECT_TRUE(VelstoVoortgangRekenen1.isNull());
}

// The figure buttons of the viewer with the real plot windows: each phase's
// geometry below the wall properties and its moment, shear force,
// displacement and pressure plots at its results, drawn by the windows off
// screen; none of them stays open, and the user's clipboard is untouched.
TEST_F(CalculationWindowTest, TheViewerTakesTheFiguresOfThePlotWindows) {
  ASSERT_NO_FATAL_FAILURE(RekenenInViewer());
  QGuiApplication::clipboard()->setText("van de gebruiker");
  auto* alle = EditForm->findChild<QToolButton*>("SpeedButton6");
  ASSERT_TRUE(alle->isEnabled());
  alle->click();
  // The passing hint asked to wait while the figures went in.
  ASSERT_FALSE(VluchtigeInformatie.isNull());
  EXPECT_EQ(VluchtigeInformatie->Label1->text(), QString::fromStdString(ResourceLocalizer::GetString(2278)));
  Opruimen();
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "van de gebruiker");
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoPlotKrachtsVerdeling1).isNull());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoPlotDrukken1).isNull());
  // The figures by the block they stand in.
  const QTextDocument& doc = *EditForm->RichEdit1->document();
  std::vector<std::vector<QImage>> blokken;
  std::vector<QString> teksten;
  for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
    std::vector<QImage> beelden;
    for (auto it = b.begin(); !it.atEnd(); ++it)
      if (it.fragment().charFormat().isImageFormat())
        beelden.push_back(doc.resource(QTextDocument::ImageResource,
                                       QUrl(it.fragment().charFormat().toImageFormat().name()))
                              .value<QImage>());
    blokken.push_back(beelden);
    teksten.push_back(b.text());
  }
  int geometrie = 0, fasen = 0;
  for (std::size_t i = 0; i < blokken.size(); ++i) {
    if (teksten[i].startsWith("-- P R O P E R T I E S   O F   T H E   S H E E T"))
      for (int p = 1; p <= AantalBouwfasen; ++p) geometrie += blokken[i + 2 * p].size() == 1;
    if (teksten[i].startsWith("Distance relative to top sheet pile wall") && !blokken[i - 1].empty()) {
      ++fasen;
      // Moment, shear force, displacement, pressure; each a real drawing.
      ASSERT_EQ(blokken[i - 1].size(), 4u) << i;
      for (const QImage& b : blokken[i - 1]) {
        EXPECT_GT(b.width(), 100);
        EXPECT_GT(b.height(), 100);
        EXPECT_NE(b.pixelColor(b.width() / 2, b.height() / 2), b.pixelColor(2, 2));
      }
    }
  }
  EXPECT_EQ(geometrie, AantalBouwfasen);
  EXPECT_EQ(fasen, AantalBouwfasen);
  EXPECT_FALSE(alle->isEnabled());
  venster->resize(1200, 900);
  venster->show();
  QWidget* kader = EditForm->parentWidget() ? EditForm->parentWidget() : EditForm.data();
  kader->resize(1000, 800);
  QTextCursor c(EditForm->RichEdit1->document());
  c.setPosition(doc.find("** O U T P U T").position());
  EditForm->RichEdit1->setTextCursor(c);
  EditForm->RichEdit1->ensureCursorVisible();
  // The text lays itself out in steps on a timer; the picture wants all of it.
  doc.documentLayout()->blockBoundingRect(doc.lastBlock());
  EditForm->RichEdit1->ensureCursorVisible();
  QApplication::processEvents();
  doc.documentLayout()->blockBoundingRect(doc.lastBlock());
  EditForm->RichEdit1->verticalScrollBar()->setValue(
      static_cast<int>(doc.documentLayout()->blockBoundingRect(doc.find("** O U T P U T").block()).top()) - 40);
  EXPECT_TRUE(testbeeld::Getekend(kader));
  venster->hide();
}

// A diaphragm wall's run brings the stiffness plot command to the menu and
// the tool bar; the stiffness window opens from it.
TEST_F(CalculationWindowTest, TheStiffnessCommandAppearsAfterADiaphragmWallRun) {
  EXPECT_FALSE(Opdracht("StijfheidEIdiepwand1")->isVisible());
  ASSERT_NO_FATAL_FAILURE(BerekenenVoorbeeld(VoorbeeldDiepwand));
  ASSERT_TRUE(MainForm.BerekeningUitgevoerd);
  EXPECT_TRUE(Opdracht("StijfheidEIdiepwand1")->isVisible());
  EXPECT_TRUE(Opdracht("StijfheidEIdiepwand1")->isEnabled());
  Opdracht("StijfheidEIdiepwand1")->trigger();
  EXPECT_FALSE(Formvariabele(Vensternaam::EIEffDiepwand).isNull());
}

TEST_F(CalculationWindowTest, TheForcePlotsOpenInOutputMode) {
  Voorbeeld(VoorbeeldEenvoudig);
  EXPECT_FALSE(Opdracht("SpeedButton8")->isEnabled());
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  // From the output menu and from the tool button, one window at a time.
  ASSERT_TRUE(Opdracht("GrafischeUitvoer1")->isEnabled());
  ASSERT_TRUE(Opdracht("KrachtverdelingDamwand11")->isEnabled());
  ASSERT_TRUE(Opdracht("SpeedButton8")->isEnabled());
  Opdracht("KrachtverdelingDamwand11")->trigger();
  QPointer<QWidget> eerste = Formvariabele(Vensternaam::VelstoPlotKrachtsVerdeling1);
  ASSERT_FALSE(eerste.isNull());
  EXPECT_NE(qobject_cast<QMdiSubWindow*>(eerste->parentWidget()), nullptr);
  Opdracht("SpeedButton8")->trigger();
  Opruimen();
  EXPECT_TRUE(eerste.isNull());
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoPlotKrachtsVerdeling1).isNull());
  EXPECT_EQ(Formvariabele(Vensternaam::VelstoPlotKrachtsVerdeling1)->windowTitle(), "Plot calculation results sheet pile wall");
  venster->ModeAanpassen(0);
  EXPECT_FALSE(Opdracht("SpeedButton8")->isEnabled());
}

TEST_F(CalculationWindowTest, InputErrorsInTheListAndNoCalculation) {
  Voorbeeld(VoorbeeldEenvoudig);
  // Levels against the datum with the wall top far below the surface: the
  // input check lists the soil above the wall top.
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = -100;
  QWidget* dialoog = Rekenen();
  Rekenopties.NiveausTovNAP = false;
  EXPECT_EQ(dialoog, nullptr);
  EXPECT_TRUE(VelstoRekenProces1.isNull());
  ASSERT_FALSE(Form116.isNull());
  const QStringList regels = Form116->Memo1->toPlainText().split('\n');
  ASSERT_GE(regels.size(), 1);
  EXPECT_TRUE(regels[0].startsWith("1: ")) << regels[0].toStdString();
  EXPECT_EQ(regels.size(), static_cast<int>(LopendeRun().Foutlijst.Meldingen.size()));
  EXPECT_FALSE(QFile::exists(Pad("Voorbeelden/ExampleSimple.ormrep")));
  EXPECT_TRUE(getoond.empty());
  EXPECT_TRUE(VelstoVoortgangRekenen1.isNull());
}

TEST_F(CalculationWindowTest, TheErrorListNumbersAndKeepsItsPlace) {
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "eerste");
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "");
  ASSERT_FALSE(Form116.isNull());
  EXPECT_EQ(Form116->Memo1->toPlainText(), "1: eerste\n2: ");
  QWidget* frame = Form116->parentWidget();
  frame->move(30, 40);
  frame->resize(500, 250);
  frame->close();
  Opruimen();
  EXPECT_TRUE(Form116.isNull());
  // A new list starts at 1, where the last one was and as large.
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "derde");
  ASSERT_FALSE(Form116.isNull());
  EXPECT_EQ(Form116->Memo1->toPlainText(), "1: derde");
  EXPECT_EQ(Form116->parentWidget()->pos(), QPoint(30, 40));
  EXPECT_EQ(Form116->parentWidget()->size(), QSize(500, 250));
}

TEST_F(CalculationWindowTest, AReportThatCannotBeWrittenStopsTheStart) {
  Voorbeeld(VoorbeeldEenvoudig);
  // A folder where the report would go: the echo cannot create the file.
  ASSERT_TRUE(QDir(Pad("Voorbeelden")).mkdir("ExampleSimple.ormrep"));
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  // The user was told; nothing was calculated or shown, the window stays in
  // input mode with its commands on.
  EXPECT_FALSE(haak.meldingen.empty());
  EXPECT_TRUE(getoond.empty());
  EXPECT_FALSE(MainForm.BerekeningUitgevoerd);
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Input mode \u2193"));
  EXPECT_TRUE(venster->menuBar()->isEnabled());
  EXPECT_TRUE(Opdracht("BerekeningStarten")->isEnabled());
  EXPECT_FALSE(RekenenBezig);
  EXPECT_TRUE(VluchtigeInformatie.isNull());
}

// After a run, an edit whose start the user cancels, and then one the input
// check refuses, leave the result the plots read as the run left it: its
// phases, its wall, its kind of levels and its stores.
TEST_F(CalculationWindowTest, ACancelledStartOrAFailedCheckLeavesTheLastResult) {
  ASSERT_NO_FATAL_FAILURE(BerekenenVoorbeeld(VoorbeeldEenvoudig));
  const TRunResultaat voor = Runresultaat();
  const int fasen = voor.AantalBouwfasen();
  const double lengte = voor.Wand().LengteWand;
  const bool nap = voor.NiveausTovNAP();
  ASSERT_GT(fasen, 2);
  AantalBouwfasen = 2;
  Wand.LengteWand = lengte + 3;
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn2")->click();
  Opruimen();
  // The datum levels with the wall top far below the surface: the check
  // lists the soil above the wall top.
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = -100;
  EXPECT_EQ(Rekenen(), nullptr);
  Rekenopties.NiveausTovNAP = nap;
  const TRunResultaat& na = Runresultaat();
  EXPECT_EQ(na.AantalBouwfasen(), fasen);
  EXPECT_EQ(na.Wand().LengteWand, lengte);
  EXPECT_EQ(na.NiveausTovNAP(), nap);
  EXPECT_EQ(na.Opslagen, voor.Opslagen);
}

TEST_F(CalculationWindowTest, NoClosesAndDoesNotCalculate) {
  int runs = 0;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs > 0; };
  Voorbeeld(VoorbeeldEenvoudig);
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn2")->click();
  Opruimen();
  EXPECT_TRUE(VelstoRekenProces1.isNull());
  EXPECT_EQ(runs, 0);
  EXPECT_FALSE(MainForm.BerekeningUitgevoerd);
}

TEST_F(CalculationWindowTest, DuringTheCalculationAllButTheProgressIsOff) {
  Voorbeeld(VoorbeeldEenvoudig);
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  // An input window opened beside the start dialog.
  auto* invoer = new QWidget;
  invoer->setObjectName("Invoervenster");
  venster->MdiArea->addSubWindow(invoer)->show();
  int runs = 0;
  bool invoerAan = true, opdrachtAan = true, voortgangAan = false, gesloten = true;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) {
    ++runs;
    invoerAan = invoer->isEnabled();
    opdrachtAan = Opdracht("Nieuwprobleem1")->isEnabled();
    voortgangAan = VelstoVoortgangRekenen1 && VelstoVoortgangRekenen1->BitBtn1->isEnabled();
    // The calculate command again, while the run goes on: nothing happens;
    // the program does not close.
    venster->BerekeningStartenClick();
    gesloten = venster->close();
    platform::Haak().VoortgangRegel("fase 1");
    return true;
  };
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(invoerAan);
  EXPECT_FALSE(opdrachtAan);
  EXPECT_TRUE(voortgangAan);
  EXPECT_FALSE(gesloten);
  EXPECT_TRUE(invoer->isEnabled());
  EXPECT_TRUE(Opdracht("Nieuwprobleem1")->isEnabled());
  // The progress line reached both the window and the hook it passed on to.
  EXPECT_EQ(VelstoVoortgangRekenen1->Memo1->toPlainText(), "fase 1");
  EXPECT_EQ(haak.voortgang.back(), "fase 1");
}

// Counts the turns of the event loop: each event it receives posts the next.
class Lusteller : public QObject {
 public:
  int rondes = 0;
  void Starten() { QCoreApplication::postEvent(this, new QEvent(QEvent::User)); }
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    ++rondes;
    Starten();
    return true;
  }
};

TEST_F(CalculationWindowTest, ProgressLinesAreShownTogetherNotEachWithATurnOfTheEventLoop) {
  Voorbeeld(VoorbeeldEenvoudig);
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  const int aantal = 2000;
  QString eersteGetoond;
  Lusteller teller;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) {
    platform::Haak().VoortgangRegel("regel 0");
    // The first line of a run is on view at once.
    eersteGetoond = VelstoVoortgangRekenen1->Memo1->toPlainText();
    teller.Starten();
    for (int i = 1; i < aantal; ++i) platform::Haak().VoortgangRegel("regel " + std::to_string(i));
    return true;
  };
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  const int rondes = teller.rondes;
  Opruimen();
  EXPECT_EQ(eersteGetoond, "regel 0");
  // A turn for every line would be 2,000; the lines come far faster than the
  // window is brought up to date.
  EXPECT_LT(rondes, aantal / 2);
  // After the run every line is there, in order, and reached the hook too.
  const QStringList regels = VelstoVoortgangRekenen1->Memo1->toPlainText().split('\n');
  ASSERT_EQ(regels.size(), aantal);
  for (int i = 0; i < aantal; ++i) ASSERT_EQ(regels[i], QStringLiteral("regel %1").arg(i));
  EXPECT_EQ(haak.voortgang.size(), static_cast<std::size_t>(aantal));
}

TEST_F(CalculationWindowTest, TheStartDialogFollowsTheProject) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  int runs = 0;
  BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs > 0; };
  Voorbeeld(VoorbeeldEenvoudig);
  {
    // One phase: the short phi-c text.
    AantalBouwfasen = 1;
    TVelstoRekenProces1 d(venster.get(), "x");
    EXPECT_EQ(d.CheckBox1->text(), "PHI-C reduction after calculation");
    AantalBouwfasen = 2;
  }
  {
    // Probabilistic with three phases and classic coefficients: the phase
    // list with "1", no phi-c box; choosing "3" starts the run with phase 3
    // to analyse and no phi-c, whatever the last run had.
    Rekenopties.ProbabilistischeBerekening = true;
    Rekenopties.KlassiekeCoefficienten = true;
    AantalBouwfasen = 3;
    VorigeStartOpties().PhiCReductie = true;
    TVelstoRekenProces1 d(venster.get(), "x");
    EXPECT_FALSE(d.ComboBox1->isHidden());
    EXPECT_FALSE(d.Label2->isHidden());
    EXPECT_TRUE(d.CheckBox1->isHidden());
    EXPECT_EQ(d.ComboBox1->currentText(), "1");
    d.ComboBox1->setCurrentIndex(2);
    TStartOpties gekozen;
    BerekeningUitvoerenHaak = [&](const TStartOpties& o) {
      gekozen = o;
      return false;
    };
    d.BitBtn1Click();
    Opruimen();
    VorigeStartOpties().PhiCReductie = false;
    BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs > 0; };
    EXPECT_EQ(gekozen.Projectbestand, "x");
    EXPECT_EQ(gekozen.FaseProbabilistisch, 3);
    EXPECT_FALSE(gekozen.PhiCReductie);
    // EN 1997 factors: the list is hidden, its label stays.
    Rekenopties.KlassiekeCoefficienten = false;
    TVelstoRekenProces1 e(venster.get(), "x");
    EXPECT_TRUE(e.ComboBox1->isHidden());
    EXPECT_FALSE(e.Label2->isHidden());
    Rekenopties.ProbabilistischeBerekening = false;
    Rekenopties.KlassiekeCoefficienten = true;
    AantalBouwfasen = 2;
  }
  {
    // The anchor bulkhead: offered for the anchored phase, not when every
    // phase has a rigid support. The dialog judges the input's two phases
    // and leaves the run's record (a last run of one phase) as it was.
    Verankering.AnkerschotAanwezigRechts = true;
    Verankering.AantalAnkersRechts[2] = 1;
    Rekeninvoer.AantalBouwfasen = 1;
    Rekeninvoer.Rekenopties.InvloedVerhang = true;
    TVelstoRekenProces1 d(venster.get(), "x");
    EXPECT_FALSE(d.CheckBox2->isHidden());
    EXPECT_TRUE(d.CheckBox2->isChecked());
    EXPECT_EQ(Rekeninvoer.AantalBouwfasen, 1);
    EXPECT_TRUE(Rekeninvoer.Rekenopties.InvloedVerhang);
    VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
    VasteSteunpunten.AantalVasteSteunpunten[2] = 1;
    TVelstoRekenProces1 e(venster.get(), "x");
    EXPECT_TRUE(e.CheckBox2->isHidden());
    VasteSteunpunten.AantalVasteSteunpunten[1] = 0;
    VasteSteunpunten.AantalVasteSteunpunten[2] = 0;
    Verankering.AnkerschotAanwezigRechts = false;
  }
  {
    // The output extent of the last run; the limited one is handed to the
    // run on Yes.
    TStartOpties gekozen;
    BerekeningUitvoerenHaak = [&](const TStartOpties& o) {
      gekozen = o;
      return ++runs > 0;
    };
    TVelstoRekenProces1 d(venster.get(), "x");
    EXPECT_TRUE(d.RadioButton1->isChecked());
    d.RadioButton2->setChecked(true);
    d.BitBtn1Click();
    Opruimen();
    EXPECT_EQ(gekozen.UitvoerOmvang, 2);
  }
  EXPECT_EQ(runs, 1);
}

// The phi-c box is offered (shown and free) exactly where the run takes the
// reduction, the EN 1997 factors included, and what it hands over follows
// that rule: ticked where it is offered, never where it is not.
TEST_F(CalculationWindowTest, ThePhiCBoxIsOfferedWhereTheRunTakesTheReduction) {
  TStartOpties gekozen;
  BerekeningUitvoerenHaak = [&](const TStartOpties& o) {
    gekozen = o;
    return false;
  };
  Voorbeeld(VoorbeeldEenvoudig);
  struct Geval {
    bool probabilistisch, klassiek, doorProgramma, hellend;
    bool aangeboden;
  };
  const Geval gevallen[] = {
      {false, true, true, false, true},     // classic, coefficients by the program
      {false, false, true, false, true},    // EN 1997 factors: after the pass without factors
      {false, false, false, true, true},    // a sloping wall or surface
      {false, true, false, false, false},   // coefficients by hand on a level surface
      {false, false, false, false, false},  // the same under the factors
      {true, true, true, false, false},     // probabilistic
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << g.probabilistisch << g.klassiek << g.doorProgramma << g.hellend);
    Rekenopties.ProbabilistischeBerekening = g.probabilistisch;
    Rekenopties.KlassiekeCoefficienten = g.klassiek;
    Rekenopties.LabdasDoorProgramma = g.doorProgramma;
    Rekenopties.HellendeWandMaaiveld = g.hellend;
    EXPECT_EQ(PhiCReductieAangeboden(Rekenopties), g.aangeboden);
    TVelstoRekenProces1 d(venster.get(), "x");
    EXPECT_EQ(!d.CheckBox1->isHidden() && d.CheckBox1->isEnabled(), g.aangeboden);
    d.CheckBox1->setChecked(true);
    d.BitBtn1Click();
    Opruimen();
    EXPECT_EQ(gekozen.PhiCReductie, g.aangeboden);
  }
}

// The start dialog hands its choices to the run, which writes the report by
// them, and the next dialog offers them again: the simple example with the
// phi-c reduction ticked and the limited extent, then without either.
TEST_F(CalculationWindowTest, TheStartDialogsChoicesDriveTheRunAndComeBack) {
  Voorbeeld(VoorbeeldEenvoudig);
  const QString rapport = Pad("Voorbeelden/ExampleSimple.ormrep");
  struct Keuze {
    bool phiC, beperkt;
  };
  for (const Keuze k : {Keuze{true, true}, Keuze{false, false}}) {
    SCOPED_TRACE(::testing::Message() << "phi-c " << k.phiC << ", limited " << k.beperkt);
    QWidget* dialoog = Rekenen();
    ASSERT_NE(dialoog, nullptr);
    auto* phiC = Kind<QCheckBox>(dialoog, "CheckBox1");
    ASSERT_TRUE(phiC->isEnabled());
    phiC->setChecked(k.phiC);
    Kind<QRadioButton>(dialoog, k.beperkt ? "RadioButton2" : "RadioButton1")->setChecked(true);
    Kind<QPushButton>(dialoog, "BitBtn1")->click();
    Opruimen();
    const QString tekst = Lezen(rapport);
    EXPECT_TRUE(tekst.contains("End of the calculation"));
    EXPECT_EQ(tekst.contains("safety for collapse by phi-c reduction"), k.phiC);
    EXPECT_EQ(tekst.contains("Limited output of calculated data"), k.beperkt);
    QWidget* volgende = Rekenen();
    ASSERT_NE(volgende, nullptr);
    EXPECT_EQ(Kind<QCheckBox>(volgende, "CheckBox1")->isChecked(), k.phiC);
    EXPECT_EQ(Kind<QRadioButton>(volgende, "RadioButton2")->isChecked(), k.beperkt);
    Kind<QPushButton>(volgende, "BitBtn2")->click();
    Opruimen();
  }
}

// The anchor-wall check of the last phase offers its slip planes in the menu
// once the run has returned to the window.
TEST_F(CalculationWindowTest, ACheckedAnchorWallOffersItsSlipPlanes) {
  Voorbeeld(VoorbeeldEenvoudig);
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerschotBovenkantRechts = 1;
  Verankering.AnkerschotOnderkantRechts = 3;
  Verankering.AnkerschotAfstandRechts = 12;
  MainForm.Glijvlakkenankerschot11.Zichtbaar = false;
  venster->OpdrachtenBijwerken();
  ASSERT_FALSE(Opdracht("Glijvlakkenankerschot11")->isVisible());
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  ASSERT_TRUE(Kind<QCheckBox>(dialoog, "CheckBox2")->isChecked());
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  Verankering.AnkerschotAanwezigRechts = false;
  EXPECT_TRUE(Lezen(Pad("Voorbeelden/ExampleSimple.ormrep")).contains("End of the calculation"));
  EXPECT_TRUE(MainForm.Glijvlakkenankerschot11.Zichtbaar);
  EXPECT_TRUE(Opdracht("Glijvlakkenankerschot11")->isVisible());
}

// What a reliability run on a bent surface notes (its Culmann slip planes)
// shows in the menu after the run, beside the anchor-wall command it leaves
// as it was.
TEST_F(CalculationWindowTest, TheSlipPlanesOfAReliabilityRunAreOffered) {
  Voorbeeld(VoorbeeldEenvoudig);
  Rekenopties.ProbabilistischeBerekening = true;
  MainForm.Glijvlakkenankerschot11.Zichtbaar = true;
  MainForm.GlijvlakkenCulmann1.Zichtbaar = false;
  venster->OpdrachtenBijwerken();
  ASSERT_FALSE(Opdracht("GlijvlakkenCulmann1")->isVisible());
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  BerekeningUitvoerenHaak = [](const TStartOpties&) {
    TRunResultaat r;
    r.GlijvlakFeiten.Culmann = true;
    HerstellenRunresultaat(r);
    return true;
  };
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  Rekenopties.ProbabilistischeBerekening = false;
  EXPECT_TRUE(Opdracht("GlijvlakkenCulmann1")->isVisible());
  EXPECT_TRUE(Opdracht("Glijvlakkenankerschot11")->isVisible());
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
}

TEST_F(CalculationWindowTest, AnUncheckedAnchorWallCheckIsNotCalculated) {
  Voorbeeld(VoorbeeldEenvoudig);
  Verankering.AnkerschotAanwezigRechts = true;
  VorigeStartOpties().Ankerschot = true;  // the last run checked it
  MainForm.Glijvlakkenankerschot11.Zichtbaar = true;
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  auto* box = Kind<QCheckBox>(dialoog, "CheckBox2");
  ASSERT_FALSE(box->isHidden());
  box->setChecked(false);
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  Verankering.AnkerschotAanwezigRechts = false;
  EXPECT_FALSE(LopendeRun().Opties.AnkerschotBerekenen);
  EXPECT_FALSE(MainForm.Glijvlakkenankerschot11.Zichtbaar);
  EXPECT_TRUE(Lezen(Pad("Voorbeelden/ExampleSimple.ormrep")).contains("End of the calculation"));
}

TEST_F(CalculationWindowTest, AnEN1997RunThatStopsInAFactoredPassLeavesTheInputAsItWas) {
  // The simple example with levels relative to the datum (the top of the
  // wall at the datum) under design approach 1: its last phase cannot be
  // computed with the factors. The input afterwards is the input before,
  // byte for byte as a project file would hold it: no level changed sign.
  Voorbeeld(VoorbeeldEenvoudig);
  Wand.BovenkantWandNAP = 0;
  SpiegelenPeilen(InvoerRecords);  // depth d becomes the level 0 - d
  Rekenopties.NiveausTovNAP = true;
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 1;
  EurocodeInstellingen.AlleFasenMetFactoren = true;
  const std::string voor = ProjectbestandTekst();
  ASSERT_LT(Peilen.MaaiveldLinks[4], 0);
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  const QString rapport = Lezen(Pad("Voorbeelden/ExampleSimple.ormrep"));
  EXPECT_TRUE(rapport.contains("End of the calculation"));
  EXPECT_TRUE(rapport.contains(QString::fromStdString(ResourceLocalizer::GetString(2025))));
  EXPECT_EQ(ProjectbestandTekst(), voor);
}

// The Culmann example: its options dialog waits inside the run.
class CulmannTest : public CalculationWindowTest {
 protected:
  void SetUp() override {
    CalculationWindowTest::SetUp();
    Voorbeeld(VoorbeeldCulmann);
    OnthoudenCulmannOpties({});
  }
  void TearDown() override {
    OnthoudenCulmannOpties({});
    CalculationWindowTest::TearDown();
  }
};

TEST_F(CulmannTest, OKCalculatesWithTheChosenOptions) {
  int aantalBijOK = 0;
  QString titel, modusTijdensWachten;
  dialogen.BijOpenen<TVelstoBesturingBovendam1>([&](TVelstoBesturingBovendam1* d) {
    titel = d->windowTitle();
    modusTijdensWachten = Tekst("Panel16");
    // Levels are depths and the window waits for the answer.
    EXPECT_TRUE(RekenenBezig);
    d->Edit1->setText("3x0");  // digits only: 30
    d->CheckBox2->setChecked(true);
    aantalBijOK = d->Opties().AantalGlijvlakken;
    d->BitBtn1->click();
  });
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  EXPECT_EQ(titel, "Controlling 'Culmann'");
  // The main window went to output mode before the dialog asked anything.
  EXPECT_EQ(modusTijdensWachten, QString::fromUtf8("Output mode \u2191"));
  EXPECT_EQ(aantalBijOK, 30);
  EXPECT_EQ(Runresultaat().AantalGlijvlakkenCulmann, 30);
  EXPECT_TRUE(LopendeRun().Opties.Culmann.KnikInGlijvlakken);
  // The next run's dialog opens with them.
  EXPECT_EQ(VorigeCulmannOpties().AantalGlijvlakken, 30);
  EXPECT_TRUE(VorigeCulmannOpties().KnikInGlijvlakken);
  EXPECT_TRUE(Lezen(Pad("Voorbeelden/ExampleCullmann.ormrep")).contains("End of the calculation"));
  EXPECT_EQ(getoond.size(), 1u);
  EXPECT_TRUE(VelstoBesturingBovendam1.isNull());
  EXPECT_TRUE(VelstoRekenProces1.isNull());
  EXPECT_TRUE(venster->menuBar()->isEnabled());
  EXPECT_EQ(Tekst("Panel16"), QString::fromUtf8("Output mode \u2191"));
  // The end of the run shows the slip planes and offers them again from the
  // menu and from the output tree.
  auto* plot = venster->MdiArea->findChild<QWidget*>(Vensternaam::VelstoPlotCulmannDrukken1.c_str());
  ASSERT_NE(plot, nullptr);
  EXPECT_FALSE(plot->isHidden());
  EXPECT_TRUE(Opdracht("GlijvlakkenCulmann1")->isVisible());
  EXPECT_TRUE(Opdracht("GlijvlakkenCulmann1")->isEnabled());
  EXPECT_EQ(Opdracht("Glijvlakkenankerschot11")->isVisible(), LopendeRun().Opties.AnkerschotBerekenen);
  auto* boom = venster->findChild<QTreeWidget*>("TreeView1");
  ASSERT_NE(boom, nullptr);
  const auto knopen = boom->findItems("Slide planes Culmann", Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(knopen.size(), 1);
  EXPECT_FALSE(knopen[0]->isHidden());
  // The menu command makes one plot anew; it never stacks a second one.
  Opdracht("GlijvlakkenCulmann1")->trigger();
  Opruimen();
  EXPECT_EQ(venster->MdiArea->findChildren<QWidget*>(Vensternaam::VelstoPlotCulmannDrukken1.c_str()).size(), 1);
}

TEST_F(CulmannTest, CancelRestoresTheOptionsAndDoesNotCalculate) {
  const double bovenkant = Wand.BovenkantWandNAP;
  const bool nap = Rekenopties.NiveausTovNAP;
  dialogen.BijOpenen<TVelstoBesturingBovendam1>([](TVelstoBesturingBovendam1* d) {
    d->SpinButton2UpClick();
    d->CheckBox1->setChecked(true);
    d->BitBtn2->click();
  });
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  EXPECT_EQ(Runresultaat().AantalGlijvlakkenCulmann, 40);
  EXPECT_FALSE(LopendeRun().Opties.Culmann.AanpassingFictieveLabdas);
  EXPECT_EQ(VorigeCulmannOpties().AantalGlijvlakken, 40);
  EXPECT_FALSE(VorigeCulmannOpties().AanpassingFictieveLabdas);
  // No results: the report holds the echo only and is not shown; the levels
  // are as they were.
  const QString rapport = Lezen(Pad("Voorbeelden/ExampleCullmann.ormrep"));
  EXPECT_FALSE(rapport.isEmpty());
  EXPECT_FALSE(rapport.contains("End of the calculation"));
  EXPECT_TRUE(getoond.empty());
  EXPECT_EQ(Rekenopties.NiveausTovNAP, nap);
  EXPECT_EQ(Wand.BovenkantWandNAP, bovenkant);
  EXPECT_TRUE(venster->menuBar()->isEnabled());
}

TEST_F(CulmannTest, TheNumberOfSlipPlanes) {
  const TStartOpties vorige = VorigeStartOpties();
  Rekenopties.KlassiekeCoefficienten = true;
  VorigeStartOpties().PhiCReductie = true;
  {
    TVelstoBesturingBovendam1 metPhiC;
    // With phi-c reduction the adjusting of the coefficients is off.
    EXPECT_FALSE(metPhiC.CheckBox1->isChecked());
    EXPECT_FALSE(metPhiC.CheckBox1->isEnabled());
  }
  VorigeStartOpties() = vorige;
  TVelstoBesturingBovendam1 d;
  struct Geval {
    const char* tekst;
    const char* schoon;  // the edit after removing all but digits and blanks
    int aantal;          // bounded to 5..80; no number counts as 0
  };
  for (const Geval& g : {Geval{"12", "12", 12}, Geval{"1a2", "12", 12}, Geval{"", "", 5}, Geval{"4", "4", 5},
                         Geval{"99", "99", 80}, Geval{"1 2", "1 2", 5}, Geval{" 7 ", " 7 ", 7}}) {
    d.Edit1->setText(g.tekst);
    EXPECT_EQ(d.Edit1->text(), g.schoon) << g.tekst;
    EXPECT_EQ(d.Opties().AantalGlijvlakken, g.aantal) << g.tekst;
  }
  d.Edit1->setText("80");
  d.SpinButton2UpClick();
  EXPECT_EQ(d.Opties().AantalGlijvlakken, 80);
  d.Edit1->setText("5");
  d.SpinButton2DownClick();
  EXPECT_EQ(d.Opties().AantalGlijvlakken, 5);
  d.SpinButton2UpClick();
  EXPECT_EQ(d.Edit1->text(), "6");
  // Closing the window counts as Cancel: nothing is taken.
  d.reject();
  EXPECT_EQ(VorigeCulmannOpties().AantalGlijvlakken, 40);
  EXPECT_EQ(LopendeRun().Opties.Culmann.AantalGlijvlakken, 40);
}

TEST_F(CalculationWindowTest, TheProbabilisticProgress) {
  Voorbeeld(VoorbeeldEenvoudig);
  Rekenopties.ProbabilistischeBerekening = true;
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  BerekeningUitvoerenHaak = [](const TStartOpties&) {
    // The second mechanism under way: 5 evaluations of its own, 9 in the run.
    TAfdaVoortgang v{"Phi layer 1", 4, "1.0E+0002", "9.0E+0001", "1.0E+0001", "Mechanism: soil", "Advanced", 8, 0};
    Gebruiker().AfdaVoortgang(v);
    EXPECT_TRUE(VelstoVoortgangAfda1->findChild<QLabel*>("LabelWandTeKort")->isHidden());
    v.AantalEvaluaties = 5;
    v.TotaalEvaluaties = 9;
    v.EvaluatiesNietMogelijk = 3;
    Gebruiker().AfdaVoortgang(v);
    // The run leaves its count in its result, which the window reads once
    // the run has returned.
    TRunResultaat resultaat = Runresultaat();
    resultaat.EvaluatiesNietMogelijk = 3;
    HerstellenRunresultaat(resultaat);
    return true;
  };
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  Rekenopties.ProbabilistischeBerekening = false;
  ASSERT_FALSE(VelstoVoortgangAfda1.isNull());
  TVelstoVoortgangAfda1* w = VelstoVoortgangAfda1;
  EXPECT_EQ(w->windowTitle(), "Probabilistic calculation");
  EXPECT_EQ(w->Edit1->text(), "Phi layer 1");
  EXPECT_EQ(w->Edit2->text(), "5");
  EXPECT_EQ(w->Edit3->text(), "9");  // the run's evaluations, never fewer than the iteration number
  const QLabel* teKort = w->findChild<QLabel*>("LabelWandTeKort");
  EXPECT_FALSE(teKort->isHidden());
  EXPECT_TRUE(teKort->text().endsWith("(no equilibrium, no state found or no earth-pressure coefficients at that point): 3")) << teKort->text().toStdString();
  EXPECT_EQ(w->Edit7->text(), "1.0E+0001");
  EXPECT_EQ(w->Label1->text(), "Mechanism: soil");
  EXPECT_EQ(w->Label11->text(), "Advanced");
  // No hint after a probabilistic run.
  EXPECT_TRUE(VluchtigeInformatie.isNull());
  // Its Close ends the calculation messages too; later lines are dropped.
  w->BitBtn1->click();
  Opruimen();
  EXPECT_TRUE(VelstoVoortgangAfda1.isNull());
  EXPECT_TRUE(VelstoVoortgangRekenen1.isNull());
  TVoortgangKoppeling doorgifte(haak);
  doorgifte.VoortgangRegel("na het sluiten");
  EXPECT_EQ(haak.voortgang.back(), "na het sluiten");
  // Whether someone can answer a question is the hook's it passes to.
  EXPECT_TRUE(doorgifte.VragenMogelijk());
  haak.vragen = false;
  EXPECT_FALSE(doorgifte.VragenMogelijk());
  haak.vragen = true;
}

TEST_F(CalculationWindowTest, TheProbabilisticExampleThroughTheStartDialog) {
  Voorbeeld(VoorbeeldAFDA);
  // A probabilistic project is saved before every run.
  opslaan->antwoorden.push_back(Pad("ExampleAFDA.ormjob"));
  QWidget* dialoog = Rekenen();
  ASSERT_NE(dialoog, nullptr);
  // The save question opened in the example's own folder.
  ASSERT_EQ(opslaan->vragen.size(), 1u);
  EXPECT_EQ(opslaan->vragen[0].Map, Pad("Voorbeelden"));
  Kind<QPushButton>(dialoog, "BitBtn1")->click();
  Opruimen();
  // The progress window counted the analysis's updates; the report is
  // finished and shown; no hint follows a probabilistic run.
  ASSERT_FALSE(VelstoVoortgangAfda1.isNull());
  EXPECT_GT(VelstoVoortgangAfda1->Edit3->text().toInt(), 0);
  EXPECT_FALSE(VelstoVoortgangAfda1->Edit7->text().isEmpty());
  EXPECT_TRUE(Lezen(Pad("ExampleAFDA.ormrep")).contains("End of the calculation"));
  EXPECT_EQ(getoond.size(), 1u);
  EXPECT_TRUE(VluchtigeInformatie.isNull());
  EXPECT_TRUE(VelstoVoortgangRekenen1->Memo1->toPlainText().startsWith("Start calculation at: "));
  EXPECT_TRUE(venster->menuBar()->isEnabled());
  // The total counts the run's evaluations: never below the iteration number,
  // and at the end every one of them, as the message and the report count
  // them (it stopped at the last update, 4,222 of 4,830).
  EXPECT_GE(VelstoVoortgangAfda1->Edit3->text().toInt(), VelstoVoortgangAfda1->Edit2->text().toInt());
  EXPECT_EQ(VelstoVoortgangAfda1->Edit3->text().toInt(), AfdaAnalyse(LopendeRun()).TotaalEvaluaties);

  // Some points of the search find no equilibrium: the warning is one
  // dialog at the end of the run, counting them among all evaluations, so
  // that it does not read as the end of the calculation; the progress window
  // and the report name how many there were.
  const auto meldingen = Meldingen();
  EXPECT_EQ(std::count(meldingen.begin(), meldingen.end(), ResourceLocalizer::GetString(2449)), 0);
  const int nietMogelijk = EvaluatiesNietMogelijk();
  ASSERT_GT(nietMogelijk, 1);
  const std::string teKort = "The calculation was not possible in " + std::to_string(nietMogelijk) + " of " +
                             std::to_string(AfdaAnalyse(LopendeRun()).TotaalEvaluaties) +
                             " evaluations of the reliability function (no equilibrium, no state found or no "
                             "earth-pressure coefficients at those points). The report counts them; the analysis went "
                             "on past them.";
  EXPECT_EQ(std::count(meldingen.begin(), meldingen.end(), teKort), 1);
  const QString aantal = QString::fromStdString(ResourceLocalizer::GetString(5021)) + QString::number(nietMogelijk);
  const QLabel* label = VelstoVoortgangAfda1->findChild<QLabel*>("LabelWandTeKort");
  EXPECT_FALSE(label->isHidden());
  EXPECT_EQ(label->text(), aantal);
  EXPECT_TRUE(Lezen(Pad("ExampleAFDA.ormrep")).contains(aantal));
  // The window is drawn after the run.
  QWidget* kader = VelstoVoortgangAfda1->parentWidget();
  ASSERT_NE(kader, nullptr);
  EXPECT_TRUE(testbeeld::Getekend(kader));
}

TEST(HintAfterCalculation, SlidesAwayAndCloses) {
  ZorgenVoorApplicatie();
  TaalNummer = 2;
  TaalKeuze();
  // On a screen 1920 wide: start at 192, steps of Round(76.8) = 77.
  EXPECT_EQ(HintLinks(1920), 192);
  EXPECT_EQ(HintStap(1920), 77);
  EXPECT_EQ(HintBoven(1080), 918);  // Round(0.85 * 1080)
  TonenVluchtigeInformatie();
  QPointer<TVluchtigeInformatie> h = VluchtigeInformatie;
  ASSERT_FALSE(h.isNull());
  EXPECT_EQ(h->Label1->text(), "For further output see at the main menu: 'Graphical output'");
  EXPECT_FALSE(h->Timer2->isActive());
  h->Timer1Timer();
  EXPECT_TRUE(h->Timer2->isActive());
  const int x0 = h->x();
  for (int i = 0; i < 15; ++i) h->Timer2Timer();
  EXPECT_EQ(h->x() - x0, 15 * HintStap(h->screen()->geometry().width()));
  EXPECT_TRUE(h->isVisible());
  h->Timer2Timer();  // the sixteenth step closes it
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(h.isNull());
  EXPECT_TRUE(VluchtigeInformatie.isNull());
}

TEST_F(CalculationWindowTest, TheWordProcessorGetsTheFullPath) {
  std::vector<std::pair<int, std::string>> gestart;
  std::vector<std::string> titels;
  bool lukt = true;
  omgeving.woordverwerkerStarten = [&](int keuze, const std::string& pad) {
    gestart.emplace_back(keuze, pad);
    return lukt;
  };
  omgeving.woordvensterSluiten = [&](const std::string& titel) {
    titels.push_back(titel);
    return false;
  };
  InstallerenRekenVensters();
  ExterneEditorKeuze = 2;
  // A name relative to the current folder (the test folder).
  Gebruiker().TonenUitvoer("Pit.ormrep");
  ASSERT_EQ(gestart.size(), 1u);
  EXPECT_EQ(gestart[0].first, 2);
  EXPECT_EQ(gestart[0].second, QDir(map_.path()).absoluteFilePath("Pit.ormrep").toStdString());
  EXPECT_EQ(ExternDocumentNaam, "Pit.ormrep");
  EXPECT_TRUE(titels.empty());  // nothing handed over before
  // The next report first asks the window of the previous one to close, by
  // its full title and then without the extension.
  lukt = false;
  ExterneEditorKeuze = 1;
  Gebruiker().TonenUitvoer(Pad("Kade.ormrep").toStdString());
  EXPECT_EQ(titels, (std::vector<std::string>{"Pit.ormrep - Microsoft Word", "Pit - Microsoft Word"}));
  EXPECT_EQ(ExternDocumentNaam, "Kade.ormrep");
  ASSERT_FALSE(haak.meldingen.empty());
  EXPECT_EQ(haak.meldingen.back().tekst, "The Microsoft text processor can not be found");
  EXPECT_EQ(haak.piepen.back(), platform::PiepSoort::Fout);
  ExterneEditorKeuze = 2;
  Gebruiker().TonenUitvoer("Kade.ormrep");
  EXPECT_EQ(haak.meldingen.back().tekst, "The OpenOffice or LibreOffice Writer word processor can not be found");
  EXPECT_TRUE(getoond.empty());
  // Any other choice: the own viewer, the one installed before.
  ExterneEditorKeuze = 3;
  Gebruiker().TonenUitvoer("Kade.ormrep");
  EXPECT_EQ(getoond, std::vector<std::string>{"Kade.ormrep"});
  EXPECT_EQ(gestart.size(), 3u);
}

// Choice 1 starts the word processor named in the settings, choice 2
// LibreOffice Writer. The next report first ends the process this program
// started for the previous one (and no other), so its file can be written.
TEST_F(CalculationWindowTest, TheWordProcessorOfEachChoiceAndTheEndOfOurPreviousOne) {
  const std::string sleutel = KelvadraSubsleutel("ExterneEditor");
  platform::Instellingen().SchrijvenTekst(sleutel, "Tekstverwerker", "/opt/tekst/bin/verwerker");
  const TWoordverwerkerOpdracht een = WoordverwerkerOpdracht(1, "/m/Pit.ormrep");
  EXPECT_EQ(een.Programma, "/opt/tekst/bin/verwerker");
  EXPECT_EQ(een.Argumenten, QStringList{"/m/Pit.ormrep"});
  const TWoordverwerkerOpdracht twee = WoordverwerkerOpdracht(2, "/m/Pit.ormrep");
  EXPECT_EQ(twee.Programma.toStdString(), ZoekenWoordverwerker());
  if (!twee.Programma.isEmpty()) {
    EXPECT_EQ(twee.Argumenten, (QStringList{"--writer", "/m/Pit.ormrep"}));
  }
  platform::Instellingen().SchrijvenTekst(sleutel, "Tekstverwerker", "");
  EXPECT_TRUE(WoordverwerkerOpdracht(1, "/m/Pit.ormrep").Programma.isEmpty());

  // A word processor that stays open until it is ended.
  const QString script = Pad("verwerker.sh");
  {
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexec sleep 120\n");
  }
  QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  platform::Instellingen().SchrijvenTekst(sleutel, "Tekstverwerker", script.toStdString());
  std::vector<long long> beeindigd;
  omgeving.woordverwerkerBeeindigen = [&](long long pid) { beeindigd.push_back(pid); };
  InstallerenRekenVensters();
  ExterneEditorKeuze = 1;
  Gebruiker().TonenUitvoer(Pad("Pit.ormrep").toStdString());
  const long long eerste = GestarteWoordverwerker().Pid;
  ASSERT_GT(eerste, 0);
  EXPECT_EQ(GestarteWoordverwerker().Document, "Pit.ormrep");
  EXPECT_TRUE(beeindigd.empty());
  Gebruiker().TonenUitvoer(Pad("Kade.ormrep").toStdString());
  const long long tweede = GestarteWoordverwerker().Pid;
  EXPECT_EQ(beeindigd, std::vector<long long>{eerste});
  EXPECT_NE(tweede, eerste);
  EXPECT_EQ(GestarteWoordverwerker().Document, "Kade.ormrep");
  // The own viewer in between: the word processor of the last report is
  // not ours to end any more once another report is handed over by name.
  ExternDocumentNaam = "Ander.ormrep";
  Gebruiker().TonenUitvoer(Pad("Dijk.ormrep").toStdString());
  EXPECT_EQ(beeindigd.size(), 1u);
  for (long long pid : {eerste, tweede, GestarteWoordverwerker().Pid}) ::kill(static_cast<pid_t>(pid), SIGKILL);
  EXPECT_TRUE(haak.meldingen.empty());
}

}  // namespace
}  // namespace ormitra::test
