// How the main window and its dialogs answer the keyboard and the frame:
// the start dialog's Enter and Esc, closing with an edited report, tiling on a
// small screen, the text-editor command, menu captions and Qt's own texts.
#include <QTextDocument>
#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QScreen>
#include <QKeyEvent>
#include <QTextEdit>
#include <QLineEdit>
#include <QtTest/QTest>

#include "ShellTestHulp.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/invoer/Projectbestand.h"

namespace ormitra::test {
namespace {

// A key pressed on w, passed on to its parents as long as nobody takes it.
void Toets(QWidget* w, Qt::Key toets) {
  QKeyEvent in(QEvent::KeyPress, toets, Qt::NoModifier);
  QApplication::sendEvent(w, &in);
  QKeyEvent uit(QEvent::KeyRelease, toets, Qt::NoModifier);
  QApplication::sendEvent(w, &uit);
}

class ControlsTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dialogen.BijOpenen<TVelstoRekenProces1>(nullptr);  // the tests answer the dialog with keys
    Starten();
    StandaardDirectory = map_.path().toStdString();
  }
  void TearDown() override {
    BerekeningUitvoerenHaak = nullptr;
    if (venster) venster->SluitenAlleKindvensters();
    Opruimen();
    InitialiserenInvoer();
    WindowTest::TearDown();
  }
  static void Opruimen() { QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  std::vector<QMdiSubWindow*> Kinderen() const {
    const auto lijst = venster->MdiArea->subWindowList();
    return {lijst.begin(), lijst.end()};
  }
};

TEST_F(ControlsTest, StartDialogEnterIsYesEscIsNo) {
  struct Geval {
    const char* naam;
    Qt::Key toets;
    const char* focus;  // the control that has the focus
    bool rekent;
  };
  const Geval gevallen[] = {
      {"Enter in the dialog", Qt::Key_Return, nullptr, true},
      {"Enter on a check box", Qt::Key_Enter, "CheckBox2", true},
      {"Enter on No", Qt::Key_Return, "BitBtn2", false},
      {"Esc", Qt::Key_Escape, nullptr, false},
      {"Esc on a check box", Qt::Key_Escape, "CheckBox2", false},
  };
  venster->VoorbeeldOpenen(VoorbeeldEenvoudig, Pad("Voorbeelden").toStdString());
  venster->show();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    int runs = 0;
    BerekeningUitvoerenHaak = [&](const TStartOpties&) { return ++runs < 0; };
    Opdracht("BerekeningStarten")->trigger();
    QPointer<TVelstoRekenProces1> dialoog = VelstoRekenProces1;
    ASSERT_FALSE(dialoog.isNull());
    QWidget* doel = dialoog;
    if (g.focus) doel = dialoog->findChild<QWidget*>(g.focus);
    ASSERT_NE(doel, nullptr);
    doel->setFocus();
    Toets(doel, g.toets);
    Opruimen();
    // Yes hands the run over (which here does not start, so the dialog
    // stays); No closes the dialog.
    EXPECT_EQ(runs, g.rekent ? 1 : 0);
    EXPECT_EQ(dialoog.isNull(), !g.rekent);
    venster->SluitenAlleKindvensters();
    Opruimen();
  }
}

TEST_F(ControlsTest, CancellingTheCloseKeepsProgramAndReport) {
  venster->show();
  Opdracht("BekijkenFile")->trigger();
  ASSERT_FALSE(EditForm.isNull());
  EditForm->RichEdit1->setPlainText("An edit of the report");
  EditForm->RichEdit1->document()->setModified(true);
  // OK to leave the program, then Cancel in the report's own save question.
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Annuleren};
  EXPECT_FALSE(venster->close());
  Opruimen();
  EXPECT_TRUE(venster->isVisible());
  EXPECT_FALSE(venster->AfsluitenProgramma);
  ASSERT_EQ(haak.meldingen.size(), 2u);
  ASSERT_FALSE(EditForm.isNull());
  EXPECT_EQ(EditForm->RichEdit1->toPlainText(), "An edit of the report");
  EXPECT_TRUE(EditForm->RichEdit1->document()->isModified());
  // No to the save question: the edit is given up and the program closes.
  haak.antwoorden = {platform::Resultaat::OK, platform::Resultaat::Nee};
  EXPECT_TRUE(venster->close());
  EXPECT_TRUE(venster->AfsluitenProgramma);
}

TEST_F(ControlsTest, TextEditorFromMenuAndToolbar) {
  venster->show();
  Opdracht("SpeedButton6")->setEnabled(false);
  for (const char* opdracht : {"BekijkenFile", "SpeedButton5"}) {
    SCOPED_TRACE(opdracht);
    ASSERT_TRUE(Opdracht(opdracht)->isEnabled());
    const auto voor = Kinderen().size();
    Opdracht(opdracht)->trigger();
    // A new, empty, unmodified editor in the frame, and the calculate button on.
    ASSERT_EQ(Kinderen().size(), voor + 1);
    ASSERT_FALSE(EditForm.isNull());
    EXPECT_EQ(EditForm->parentWidget(), Kinderen().back());
    EXPECT_TRUE(EditForm->RichEdit1->toPlainText().isEmpty());
    EXPECT_FALSE(EditForm->RichEdit1->document()->isModified());
    EXPECT_TRUE(Opdracht("SpeedButton6")->isEnabled());
  }
  EXPECT_EQ(Opdracht("BekijkenFile")->shortcut(), QKeySequence(Qt::Key_F5));
}

TEST_F(ControlsTest, InputWindowsFromTheMenuOnce) {
  venster->show();
  // Without the geometry plot beside each window (that one is counted in
  // the navigation tests).
  NumeriekPlusGrafisch = false;
  for (auto [opdracht, naam] : {std::pair{"Maaiveldpeilen1", Vensternaam::VelstoMaaiveld1},
                                std::pair{"Bovenbelastingenverticaal1", Vensternaam::VelstoBovenbelasting1}}) {
    SCOPED_TRACE(opdracht);
    ASSERT_TRUE(Opdracht(opdracht)->isEnabled());
    const auto voor = Kinderen().size();
    for (int keer = 0; keer < 2; ++keer) {
      Opdracht(opdracht)->trigger();
      ASSERT_EQ(Kinderen().size(), voor + 1);
    }
    QWidget* kind = Formvariabele(naam);
    ASSERT_NE(kind, nullptr);
    EXPECT_EQ(kind->parentWidget(), Kinderen().back());
    delete Kinderen().back();
  }
  // OK of the vertical loads window puts the check mark on its command.
  MainForm.MenucodesChecked[5] = false;
  venster->InstellenMenuCodes();
  Opdracht("Bovenbelastingenverticaal1")->trigger();
  auto* ok = Formvariabele(Vensternaam::VelstoBovenbelasting1)->findChild<QPushButton*>("BitBtn1");
  ASSERT_NE(ok, nullptr);
  ok->click();
  EXPECT_TRUE(Opdracht("Bovenbelastingenverticaal1")->isChecked());
}

// The eight condition commands open their hub on the command's condition
// and the hub opens that condition's window, every time, also while the hub
// is open (the command confirms the open hub first, and the hub that closed
// must not take the new window with it when it is freed); leaving the hub
// through the navigation marks the conditions as seen in the menu.
TEST_F(ControlsTest, ConditionCommandsOpenTheHub) {
  venster->show();
  const char* opdrachten[] = {"AnkersStempels", "Horizontaleverendesteunpunten1", "Horizontalestarresteunpunten1",
                              "Volledigeinklemming1", "Horizontalekrachten1", "Momenten1",
                              "Onderwaterbeton1", "Willekeurigehorizontalebelasting1"};
  TVensterNaam vensters[] = {Vensternaam::VelstoAnkers1, Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoStarSteunPt1, Vensternaam::VolledigeInklemming1,
                             Vensternaam::VelstoHorKracht1, Vensternaam::VelstoMomenten1, Vensternaam::VelstoOnderwaterbeton1, Vensternaam::VelstoWilkBelasting1};
  for (int keer = 0; keer < 2; ++keer)
    for (int i = 0; i < 8; ++i) {
      ASSERT_TRUE(Opdracht(opdrachten[i])->isEnabled()) << opdrachten[i];
      Opdracht(opdrachten[i])->trigger();
      // Windows closed by the command are freed now, as the event loop would.
      Opruimen();
      QWidget* hub = Formvariabele(Vensternaam::VelstoHorizontaleCondities1);
      ASSERT_NE(hub, nullptr) << opdrachten[i];
      EXPECT_TRUE(hub->isVisible()) << opdrachten[i];
      auto* keuze = hub->findChild<QRadioButton*>(QString("RadioGroup1Item%1").arg(i));
      ASSERT_NE(keuze, nullptr);
      EXPECT_TRUE(keuze->isChecked()) << opdrachten[i];
      QWidget* w = Formvariabele(vensters[i]);
      ASSERT_NE(w, nullptr) << vensters[i];
      EXPECT_TRUE(w->isVisible()) << vensters[i];
    }
  MainForm.MenucodesChecked[6] = false;
  venster->InstellenMenuCodes();
  EXPECT_TRUE(NavigatieKetenOK());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorizontaleCondities1).isNull());
  EXPECT_TRUE(MainForm.MenucodesChecked[6]);
  EXPECT_TRUE(Opdracht("Randvoorwaarden1")->isChecked());
  for (TVensterNaam v : vensters) EXPECT_TRUE(Formvariabele(v).isNull()) << v;
}

// F2 inside a grid edits the cell, as in every desktop grid; elsewhere it is
// Load input, which first confirms the open input window.
TEST_F(ControlsTest, F2InAGridEditsTheCellElsewhereItLoads) {
  VoorbeeldEenvoudig();
  venster->VastleggenOpgeslagen();
  venster->show();
  venster->activateWindow();
  QApplication::setActiveWindow(venster.get());
  Opdracht("Grondeigenschappen1")->trigger();
  auto* v = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1);
  ASSERT_NE(v, nullptr);
  TStringGrid* grid = v->Links.Grid;
  grid->setFocus();
  grid->ZettenHuidigeCel(4, 2);
  QTest::keyClick(grid, Qt::Key_F2);
  EXPECT_TRUE(openen->vragen.empty()) << "F2 in a grid never loads";
  ASSERT_NE(grid->Editor(), nullptr) << "F2 edits the cell";
  QTest::keyClick(grid->Editor(), Qt::Key_F2);
  EXPECT_TRUE(openen->vragen.empty()) << "nor in the cell's editor";
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  // Outside a grid: the window is confirmed (its OK), then the open dialog.
  QTest::keyClick(venster.get(), Qt::Key_F2);
  Opruimen();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  EXPECT_EQ(openen->vragen.size(), 1u);
}

// A command while an input window is open that refuses its OK: the refusal
// is shown, the window stays with what it shows, the command does not run.
// Once the window takes its OK, Save writes what the window showed typed.
TEST_F(ControlsTest, CommandsConfirmTheOpenInputWindowFirst) {
  VoorbeeldEenvoudig();
  const QString naam = map_.path() + "/Kade.ormjob";
  MainForm.Databestand = naam.toStdString();
  venster->Weggeschreven = true;
  venster->VastleggenOpgeslagen();
  Opdracht("Grondeigenschappen1")->trigger();
  auto* v = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1);
  ASSERT_NE(v, nullptr);
  auto typen = [v](int kolom, const QString& tekst) {
    v->Links.Grid->ZettenHuidigeCel(kolom, 2);
    v->Links.Grid->editItem(v->Links.Grid->item(2, kolom));
    QLineEdit* e = v->Links.Grid->Editor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClicks(e, tekst);
  };
  typen(3, "99");  // a dry weight above the saturated one: refused on OK
  haak.meldingen.clear();
  for (const char* opdracht : {"InlezenGeg", "SchrijvenGeg", "SpeedButton4", "Nieuwprobleem1", "BerekeningStarten"}) {
    SCOPED_TRACE(opdracht);
    Opdracht(opdracht)->trigger();
    ASSERT_EQ(haak.meldingen.size(), 1u);
    EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Fout);
    haak.meldingen.clear();
    EXPECT_FALSE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
    EXPECT_EQ(v->Links.Grid->Cells(3, 2), "99");
  }
  EXPECT_TRUE(openen->vragen.empty());
  EXPECT_FALSE(QFile::exists(naam));
  // Mended, and a cohesion of 12 typed: F3 confirms the window, then saves.
  typen(3, "16");
  typen(8, "12");
  Opdracht("SchrijvenGeg")->trigger();
  Opruimen();
  EXPECT_TRUE(haak.meldingen.empty());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull());
  ASSERT_TRUE(QFile::exists(naam));
  QFile f(naam);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().contains("1.20000000000000E+0001")) << "the file holds what the window showed";
}

// A command that reaches the program while a window's Cancel question is
// showing, as a screen reader invokes a menu command no mouse can reach past
// the question: the hook runs it during the first message, then answers it.
class CommandDuringQuestion : public platform::OpnameKoppeling {
 public:
  std::function<void()> bij;
  int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
    if (auto b = std::exchange(bij, nullptr)) b();
    return OpnameKoppeling::TonenMelding(tekst, soort, knoppen);
  }
};

// The command may not close (and free) the window under its question: the
// answer Yes then puts back the data of a window still alive. Before, the
// soil window was confirmed and freed by the command and the Yes wrote
// into freed memory; the hub's Close freed the arbitrary-load window after
// asking the question a second time.
TEST_F(ControlsTest, NoCommandFreesAWindowWhoseCancelQuestionIsOpen) {
  venster->show();
  CommandDuringQuestion vraag;
  platform::HaakBlok blok(vraag);
  {
    SCOPED_TRACE("soil window, a condition command");
    VoorbeeldEenvoudig();
    Opdracht("Grondeigenschappen1")->trigger();
    QPointer<TVelstoInvoerScherm1_1> v = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1);
    ASSERT_NE(v, nullptr);
    const std::string cohesie = v->Links.Grid->Cells(8, 2);
    v->Links.Grid->ZettenHuidigeCel(8, 2);
    v->Links.Grid->editItem(v->Links.Grid->item(2, 8));
    ASSERT_NE(v->Links.Grid->Editor(), nullptr);
    v->Links.Grid->Editor()->setText("12");
    ASSERT_TRUE(v->Links.Grid->SluitenEditor());
    bool refused = false;
    vraag.bij = [&] {
      Opdracht("Willekeurigehorizontalebelasting1")->trigger();
      Opruimen();
      refused = !v.isNull() && v->isVisible();
    };
    vraag.antwoorden = {platform::Resultaat::Ja};
    v->findChild<QPushButton*>("BitBtn2")->click();
    Opruimen();
    EXPECT_TRUE(refused) << "the command closed the window under its question";
    ASSERT_EQ(vraag.meldingen.size(), 1u);
    EXPECT_EQ(vraag.meldingen[0].tekst, ResourceLocalizer::GetString(1721));
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoInvoerScherm1_1).isNull()) << "Yes cancels the window";
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoHorizontaleCondities1).isNull()) << "the command did not run";
    Opdracht("Grondeigenschappen1")->trigger();
    v = Venster<TVelstoInvoerScherm1_1>(Vensternaam::VelstoInvoerScherm1_1);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->Links.Grid->Cells(8, 2), cohesie) << "the cancelled cell is back";
    venster->SluitenAlleKindvensters();
    Opruimen();
  }
  {
    SCOPED_TRACE("arbitrary-load window, the hub's Close");
    vraag.meldingen.clear();
    Opdracht("Willekeurigehorizontalebelasting1")->trigger();
    QPointer<QWidget> hub = Formvariabele(Vensternaam::VelstoHorizontaleCondities1);
    QPointer<QWidget> w = Formvariabele(Vensternaam::VelstoWilkBelasting1);
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(w, nullptr);
    auto* aantal = w->findChild<QLineEdit*>("Edit1");
    ASSERT_NE(aantal, nullptr);
    aantal->setText(aantal->text() == "3" ? "4" : "3");
    vraag.bij = [&] {
      hub->findChild<QPushButton*>("BitBtn2")->click();
      Opruimen();
    };
    vraag.antwoorden = {platform::Resultaat::Ja, platform::Resultaat::Ja};
    w->findChild<QPushButton*>("BitBtn2")->click();
    Opruimen();
    ASSERT_EQ(vraag.meldingen.size(), 1u) << "the question is asked once, not again under itself";
    EXPECT_TRUE(w.isNull() || !w->isVisible()) << "Yes cancels the window";
    EXPECT_FALSE(hub.isNull()) << "the hub's Close waited for the question";
  }
}

// The check marks of the input menu show only whether each input is filled
// in: choosing the command, then Cancel or OK, never turns one over.
TEST_F(ControlsTest, ChoosingAnInputCommandKeepsItsMark) {
  VoorbeeldEenvoudig();
  venster->VastleggenOpgeslagen();
  for (bool gevuld : {false, true}) {
    SCOPED_TRACE(gevuld);
    MainForm.MenucodesChecked[4] = gevuld;
    venster->InstellenMenuCodes();
    Opdracht("Maaiveldpeilen1")->trigger();
    EXPECT_EQ(Opdracht("Maaiveldpeilen1")->isChecked(), gevuld);
    QWidget* w = Formvariabele(Vensternaam::VelstoMaaiveld1);
    ASSERT_NE(w, nullptr);
    haak.antwoorden = {platform::Resultaat::Ja};
    w->findChild<QPushButton*>("BitBtn2")->click();
    Opruimen();
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoMaaiveld1).isNull());
    EXPECT_EQ(Opdracht("Maaiveldpeilen1")->isChecked(), gevuld);
    EXPECT_EQ(MainForm.MenucodesChecked[4], gevuld);
  }
}

// Tiling and cascading on the smallest screen the program is made for: the
// main window keeps its size, and children that do not fit beside each
// other are reached by scrolling the frame.
TEST_F(ControlsTest, ArrangingKeepsTheMainWindowOnScreen) {
  const QSize scherm(1024, 768);
  venster->resize(scherm);
  venster->show();
  QApplication::processEvents();
  const QSize begin = venster->frameGeometry().size();
  venster->VoorbeeldOpenen(VoorbeeldEenvoudig, Pad("Voorbeelden").toStdString());
  for (int i = 0; i < 3; ++i) Opdracht("BekijkenFile")->trigger();
  OpenenVoortgangRekenen(venster.get());
  OpenenVoortgangAfda(venster.get());
  OpenenStartDialoog(venster.get(), Pad("Voorbeelden/ExampleSimple.ormjob").toStdString());
  ASSERT_EQ(Kinderen().size(), 6u);
  for (const char* opdracht : {"Naastelkaar1", "Achterelkaar1"}) {
    SCOPED_TRACE(opdracht);
    Opdracht(opdracht)->trigger();
    QApplication::processEvents();
    EXPECT_EQ(venster->frameGeometry().size(), begin);
    if (const char* map = std::getenv("ORMITRA_SCHERMAFDRUK"))
      venster->grab().save(QString::fromLocal8Bit(map) + "/schikken-" + opdracht + ".png");
    // Every child whole, within what the frame's scroll bars reach.
    QMdiArea* frame = venster->MdiArea;
    const QScrollBar* h = frame->horizontalScrollBar();
    const QScrollBar* v = frame->verticalScrollBar();
    const QRect bereik(-h->value(), -v->value(), frame->viewport()->width() + h->maximum(),
                       frame->viewport()->height() + v->maximum());
    for (QMdiSubWindow* kind : Kinderen()) {
      SCOPED_TRACE(kind->widget()->objectName().toStdString());
      EXPECT_TRUE(kind->isVisible());
      EXPECT_TRUE(bereik.contains(kind->geometry()));
      EXPECT_GE(kind->height(), kind->minimumSizeHint().height());
    }
  }
}

TEST_F(ControlsTest, TheProgressWindowsFitASmallScreen) {
  // The frame of a 1024 x 768 screen less the main window's bars.
  const QSize ruimte(1024, 768 - 120);
  OpenenVoortgangRekenen(venster.get());
  OpenenVoortgangAfda(venster.get());
  for (QWidget* w : {static_cast<QWidget*>(VelstoVoortgangRekenen1), static_cast<QWidget*>(VelstoVoortgangAfda1)}) {
    ASSERT_NE(w, nullptr);
    const QWidget* kader = w->parentWidget();
    SCOPED_TRACE(w->objectName().toStdString());
    EXPECT_LE(kader->width(), ruimte.width());
    EXPECT_LE(kader->height(), ruimte.height());
    EXPECT_LE(kader->minimumSizeHint().width(), ruimte.width());
    EXPECT_LE(kader->minimumSizeHint().height(), ruimte.height());
  }
}

// On a 1024 x 768 screen the soil and settings windows, sized to the work
// area, keep their OK/Cancel/Help row (and the soil pages' buttons) in the
// visible part of the work area, with the work area itself not scrolled.
TEST_F(ControlsTest, InputWindowsKeepTheirButtonsInSightOnASmallScreen) {
  // The screen less the window manager's title bar and a panel.
  venster->resize(1024, 768 - 60);
  venster->show();
  QApplication::processEvents();
  struct Geval {
    const char* opdracht;
    TVensterNaam venster;
    std::vector<const char*> knoppen;
  };
  for (const Geval& g : {Geval{"Grondeigenschappen1", Vensternaam::VelstoInvoerScherm1_1, {"BitBtn1", "BitBtn2", "BitBtn3", "BitBtn8", "BitBtn11"}},
                         Geval{"Instellingen", Vensternaam::VelstoSetups, {"BitBtn1", "BitBtn2", "BitBtn3"}}}) {
    SCOPED_TRACE(g.venster);
    Opdracht(g.opdracht)->trigger();
    QApplication::processEvents();
    QWidget* w = venster->findChild<QWidget*>(g.venster.c_str());
    ASSERT_NE(w, nullptr);
    QMdiArea* frame = venster->MdiArea;
    const QRect zichtbaar = frame->viewport()->rect();
    EXPECT_EQ(frame->verticalScrollBar()->value(), 0);
    EXPECT_EQ(frame->horizontalScrollBar()->value(), 0);
    if (const char* map = std::getenv("ORMITRA_SCHERMAFDRUK"))
      venster->grab().save(QString::fromLocal8Bit(map) + "/klein-scherm-" + g.venster.c_str() + ".png");
    for (const char* naam : g.knoppen) {
      SCOPED_TRACE(naam);
      auto* knop = w->findChild<QPushButton*>(naam);
      ASSERT_NE(knop, nullptr);
      EXPECT_TRUE(knop->isVisibleTo(w));
      // The button's whole face, in the work area's visible part and not
      // clipped by a scroll area inside the window.
      const QRect vlak(knop->mapTo(frame->viewport(), QPoint(0, 0)), knop->size());
      EXPECT_TRUE(zichtbaar.contains(vlak)) << vlak.x() << "," << vlak.y() << " " << vlak.width() << "x"
                                            << vlak.height() << " in " << zichtbaar.width() << "x"
                                            << zichtbaar.height();
      EXPECT_FALSE(knop->visibleRegion().isEmpty());
      EXPECT_EQ(knop->visibleRegion().boundingRect(), knop->rect());
    }
    SluitenKindvenster(w);
    QApplication::processEvents();
  }
}

// Every menu command shows a caption of its own, never its component name.
TEST_F(ControlsTest, MenuCaptionsAreNotObjectNames) {
  for (int taal : {2, 1}) {
    TaalNummer = taal;
    venster->TaalKeuze();
    std::vector<QMenu*> menus;
    for (QAction* a : venster->menuBar()->actions())
      if (a->menu()) menus.push_back(a->menu());
    for (std::size_t i = 0; i < menus.size(); ++i) {
      // The Dutch caption of the File menu is its component's name.
      if (menus[i]->objectName() != "Bestanden" || taal != 1)
        EXPECT_NE(menus[i]->title(), menus[i]->objectName()) << taal;
      else
        EXPECT_EQ(menus[i]->title().toStdString(), ResourceLocalizer::GetString(10));
      for (QAction* a : menus[i]->actions()) {
        if (a->menu()) menus.push_back(a->menu());
        if (a->isSeparator() || !a->isVisible()) continue;
        EXPECT_FALSE(a->text().isEmpty()) << taal << " " << a->objectName().toStdString();
        EXPECT_NE(a->text(), a->objectName()) << taal;
      }
    }
  }
  EXPECT_EQ(Opdracht("VerbindingmetInterner1")->text(), "E-mail");
  TaalNummer = 2;
  venster->TaalKeuze();
  EXPECT_EQ(Opdracht("Homepage1")->text(), "Home page");
}

// The status bar's number-format panel, the home-page link and the
// calculator command follow a language switch; switching back restores the
// English captions.
TEST_F(ControlsTest, StatusBarAndHomePageFollowTheLanguage) {
  struct Geval {
    int taal;
    const char *scheiding, *formaat, *homepage, *rekenmachine;
  };
  for (const Geval& g :
       {Geval{1, " als decimaal scheidingsteken", "Wetenschappelijke notatie", "Homepage", "Windows-rekenmachine"},
        Geval{2, " as decimal separation character", "Scientific format", "Home page", "Windows calculator"}}) {
    SCOPED_TRACE(g.taal);
    TaalNummer = g.taal;
    venster->TaalKeuze();
    EXPECT_EQ(Tekst("Label3"), QString::fromUtf8(g.scheiding));
    EXPECT_EQ(Tekst("Label2"), QString::fromUtf8(g.formaat));
    EXPECT_EQ(Opdracht("Homepage1")->text(), QString::fromUtf8(g.homepage));
    EXPECT_EQ(Opdracht("Windowscalculator1")->text(), QString::fromUtf8(g.rekenmachine));
    const QLabel* link = venster->findChild<QLabel*>("Label5");
    ASSERT_NE(link, nullptr);
    QTextDocument d;
    d.setHtml(link->text());
    EXPECT_EQ(d.toPlainText(), QString::fromUtf8(g.homepage));
  }
}

// Qt's own buttons and dialogs follow the program's language.
TEST_F(ControlsTest, QtsOwnTextsInTheChosenLanguage) {
  const auto annuleren = [] {
    QDialogButtonBox knoppen(QDialogButtonBox::Cancel);
    return knoppen.button(QDialogButtonBox::Cancel)->text().remove('&');
  };
  TaalNummer = 1;
  venster->TaalKeuze();
  EXPECT_EQ(annuleren(), "Annuleren");
  TaalNummer = 2;
  venster->TaalKeuze();
  EXPECT_EQ(annuleren(), "Cancel");
}

}  // namespace
}  // namespace ormitra::test
