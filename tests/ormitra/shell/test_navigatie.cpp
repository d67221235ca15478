// The side panel with its navigation tree: the node sets of the two modes,
// the click that confirms the open input window before the next opens, the
// help-only mode, the panel's width and side; and the commands beside it:
// the recent projects with their remove window and the report-format switch.
#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <optional>
#include <set>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Bestandscontrole.h"
#include "tests/ormitra/Schermbeeld.h"
#include "ShellTestHulp.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/shell/Navigatiepaneel.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "tests/ormitra/Wachten.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/shell/VelstoVerwijderenBestandenVanLijst.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

std::string S(int n) { return ResourceLocalizer::GetString(n); }

// An open input window that stands in for one of the chain: its OK counts
// and, when it refuses, says so as the real windows do.
struct NepVenster {
  // The program may close and free it (the hub frees the condition window
  // it replaces): held by a guarded pointer.
  QPointer<QWidget> w = new QWidget;
  int ok = 0;
  bool weigert = false;
  ~NepVenster() { delete w.data(); }
  NepVenster(TVensterNaam naam) {
    TVensterDiensten d;
    d.OK = [this] {
      ++ok;
      if (weigert) platform::Haak().TonenMelding("invalid levels", platform::MeldingSoort::Fout, platform::Knop::OK);
    };
    RegistrerenDiensten(w, naam, d);
  }
};

class NavigationTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Herstarten();
  }
  // A new main window on the settings as they stand.
  void Herstarten() {
    if (venster) venster->FormDestroy();
    Starten();
    paneel = venster->findChild<TNavigatiePaneel*>("SplitView1");
    ASSERT_NE(paneel, nullptr);
    boom = paneel->findChild<QTreeWidget*>("TreeView1");
  }
  void TearDown() override {
    if (venster) venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InitialiserenInvoer();
    WindowTest::TearDown();
  }
  // The rows of the tree in display order: depth, text, hint.
  struct Rij {
    int diepte;
    QString tekst;
    QString hint;
    bool vet;
  };
  std::vector<Rij> Rijen() const {
    std::vector<Rij> r;
    for (QTreeWidgetItemIterator it(boom); *it; ++it)
      r.push_back({(*it)->parent() ? 1 : 0, (*it)->text(0), (*it)->toolTip(0), (*it)->font(0).bold()});
    return r;
  }
  QTreeWidgetItem* Knoop(const std::string& tekst) const {
    const auto gevonden = boom->findItems(QString::fromStdString(tekst), Qt::MatchExactly | Qt::MatchRecursive);
    return gevonden.isEmpty() ? nullptr : gevonden.first();
  }
  void Klik(const std::string& tekst) {
    QTreeWidgetItem* k = Knoop(tekst);
    ASSERT_NE(k, nullptr) << tekst;
    paneel->TreeView1Click(k);
  }
  int Kinderen() const { return static_cast<int>(venster->MdiArea->subWindowList().size()); }

  TNavigatiePaneel* paneel = nullptr;
  QTreeWidget* boom = nullptr;
};

// The chain that the tree and the main-window commands confirm only works
// for a window the program can open: every name of it has an opener after
// start-up, and what an opener makes is the window of that name, held by
// its form variable (a window made under another name would be skipped by
// the chain and never confirmed).
TEST_F(NavigationTest, EveryWindowOfTheChainHasAnOpenerThatMakesIt) {
  VoorbeeldEenvoudig();
  for (const TVensterNaam naam : NavigatieKetenVolgorde()) {
    SCOPED_TRACE(naam);
    ASSERT_TRUE(OpenerBekend(naam));
    QWidget* w = OpenenVenster(naam, 1);
    QApplication::processEvents();
    if (naam == Vensternaam::VelstoHorizontaleCondities1) {
      // The hub opens on a condition: item 1 is the anchors.
      EXPECT_NE(Formvariabele(naam), nullptr);
    } else {
      ASSERT_NE(w, nullptr);
      EXPECT_EQ(w->objectName().toStdString(), naam.Tekst());
      EXPECT_EQ(Formvariabele(naam).data(), w);
    }
    venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(Formvariabele(naam).isNull());
  }
}

TEST_F(NavigationTest, InputNodesWithTextsHintsAndBoldNodes) {
  const std::string c = ": Compulsory", n = ": non compulsory";
  // Written out from the table of the input tree, not from the program's.
  const std::vector<std::pair<int, std::string>> verwacht = {
      {0, "Various setups"}, {0, "Text above the output"}, {0, "Properties sheet pile/diaphragm wall"}, {0, "Surface field/groundwater levels"}, {0, "Vertical loads"}, {0, "Horizontal conditions"}, {1, "Anchors (or strutts/bulkheads)"}, {1, "Horizontal spring supports"}, {1, "Horizontal fixed supports"}, {1, "Fully clamped"}, {1, "Horizontal forces"}, {1, "Moments"}, {1, "Under water concrete"}, {1, "Arbitrary shaped horizontal loads"}, {0, "Soil properties"}, {0, "Copy data from phase to other phase"}, {0, std::string(55, '-')}, {0, "Check plots input data"}, {0, "Echo input data"}};
  const auto rijen = Rijen();
  ASSERT_EQ(rijen.size(), verwacht.size());
  const std::set<std::string> verplicht = {"Various setups", "Text above the output",
                                           "Properties sheet pile/diaphragm wall",
                                           "Surface field/groundwater levels", "Soil properties"};
  const std::set<std::string> vet = {"Various setups", "Properties sheet pile/diaphragm wall",
                                     "Surface field/groundwater levels", "Soil properties"};
  for (std::size_t i = 0; i < rijen.size(); ++i) {
    SCOPED_TRACE(verwacht[i].second);
    EXPECT_EQ(rijen[i].diepte, verwacht[i].first);
    EXPECT_EQ(rijen[i].tekst.toStdString(), verwacht[i].second);
    const std::string t = verwacht[i].second;
    if (i == 16)
      EXPECT_EQ(rijen[i].hint, "");  // the separator has no hint
    else
      EXPECT_EQ(rijen[i].hint.toStdString(), t + (verplicht.count(t) ? c : n));
    EXPECT_EQ(rijen[i].vet, vet.count(t) == 1);
  }
  EXPECT_EQ(Knoop("Soil properties")->foreground(0).color(), QColor(0, 0, 0x80));
  EXPECT_EQ(venster->findChild<QLabel*>("LabelEffect1")->text(), "Alternative Input/checking");
  EXPECT_TRUE(venster->findChild<QPushButton*>("BitBtn1")->isHidden());
  // The tree speaks the language chosen; the node set stays.
  TaalNummer = 1;
  venster->TaalKeuze();
  EXPECT_EQ(boom->topLevelItem(0)->text(0).toStdString(), S(44));
  EXPECT_NE(S(44), "Various setups");
  EXPECT_EQ(Rijen().size(), verwacht.size());
}

TEST_F(NavigationTest, LanguageSwitchCaptionsPanelAndToolbar) {
  auto tekst = [&](const char* naam) -> QString {
    QObject* o = venster->findChild<QObject*>(naam);
    if (auto* a = qobject_cast<QAction*>(o)) return a->text();
    if (auto* l = qobject_cast<QLabel*>(o)) return l->text();
    if (auto* k = qobject_cast<QAbstractButton*>(o)) return k->text();
    return QStringLiteral("?");
  };
  auto hint = [&](const char* naam) -> QString {
    QObject* o = venster->findChild<QObject*>(naam);
    // An action's tooltip falls back on its caption; its status tip is the hint.
    if (auto* a = qobject_cast<QAction*>(o)) return a->statusTip();
    if (auto* w = qobject_cast<QWidget*>(o)) return w->toolTip();
    return QStringLiteral("?");
  };
  struct Geval {
    const char* naam;
    const char* tekst;  // nullptr: not checked
    const char* hint;
  } gevallen[] = {
      {"CheckBox1", "Help only", "Switching between context sensitive help versus data entry. Click below."},
      {"ToggleSwitch1", "Right ", "Left or right visible"},
      {"BitBtn1", "Input", "Back to input mode"},
      {"ComboBox1", nullptr, "Font size for this window"},
      {"SpeedButton19", nullptr, "Open or close the side panel"},
      {"RadioButton1", "internal", "INTERNAL Webbrowser"},
      {"RadioButton2", "external", "EXTERNAL Webbrowser"},
      {"Label7", "A new version is available", "Install the new version please"},
      {"Panel12", nullptr, "Install the new version please"},
      {"Label5", nullptr, "Home page of this program on the Internet"},
      {"Wissenlijst1", nullptr, "Delete from the list of the most recent used files"},
      {"Wissenlijst2", nullptr, "Delete from the list of the most recent used files"},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (g.tekst) {
      EXPECT_EQ(tekst(g.naam), g.tekst);
    }
    EXPECT_EQ(hint(g.naam), g.hint);
  }
  EXPECT_TRUE(hint("PDJRotoLabel2").startsWith("Send an email with suggestions for improvements to the program ("));
  EXPECT_TRUE(Opdracht("RTFformaatnumeriekeweergave1")->isEnabled());
  // The third language has no texts: every caption and hint is empty, the
  // report-format switch is off, the tree keeps its nodes.
  TaalNummer = 3;
  venster->TaalKeuze();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    if (g.tekst) {
      EXPECT_EQ(tekst(g.naam), "");
    }
    EXPECT_EQ(hint(g.naam), "");
  }
  EXPECT_FALSE(Opdracht("RTFformaatnumeriekeweergave1")->isEnabled());
  EXPECT_EQ(Rijen().size(), 19u);
  TaalNummer = 2;
  venster->TaalKeuze();
}

TEST_F(NavigationTest, OutputNodesFollowTheVisibleMenuCommands) {
  struct Geval {
    bool ankerschot, culmann, stijfheid;
    std::vector<std::string> kinderen;
  } gevallen[] = {
      {false, false, false, {"Force distribution in sheet pile wall", "Pressure distribution against wall"}},
      {true, true, true, {"Force distribution in sheet pile wall", "Pressure distribution against wall", "Slide planes anchor bulkhead", "Slide planes Culmann", "Stiffness EI diaphragm wall"}},
      {false, true, false, {"Force distribution in sheet pile wall", "Pressure distribution against wall", "Slide planes Culmann"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.kinderen.size());
    MainForm.Glijvlakkenankerschot11.Zichtbaar = g.ankerschot;
    MainForm.GlijvlakkenCulmann1.Zichtbaar = g.culmann;
    MainForm.StijfheidEIdiepwand1.Zichtbaar = g.stijfheid;
    venster->OpdrachtenBijwerken();
    venster->ModeAanpassen(1);
    // The mode label chooses the node set, whatever the argument says.
    venster->InstellenSplitView1(true);
    ASSERT_EQ(boom->topLevelItemCount(), 1);
    QTreeWidgetItem* top = boom->topLevelItem(0);
    EXPECT_EQ(top->text(0), "Graphical output");
    EXPECT_EQ(top->toolTip(0), "Graphical output: Not clickable");
    ASSERT_EQ(top->childCount(), static_cast<int>(g.kinderen.size()));
    for (int i = 0; i < top->childCount(); ++i) {
      EXPECT_EQ(top->child(i)->text(0).toStdString(), g.kinderen[i]);
      EXPECT_EQ(top->child(i)->toolTip(0).toStdString(), g.kinderen[i] + ": non compulsory");
    }
    EXPECT_EQ(venster->findChild<QLabel*>("LabelEffect1")->text(), "OUTPUT data");
    EXPECT_FALSE(venster->findChild<QPushButton*>("BitBtn1")->isHidden());
  }
  // The input button takes the tree back to the input nodes.
  haak.meldingen.clear();
  venster->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(boom->topLevelItemCount(), 11);
  EXPECT_TRUE(venster->InvoerDataSplitView);
}

TEST_F(NavigationTest, AClickConfirmsTheOpenWindowThenOpensTheChosenOne) {
  struct Geval {
    const char* naam;
    std::vector<TVensterNaam> open;  // stand-ins of open windows, first of the chain first
    bool weigert;
    std::string knoop;
    std::vector<int> okVerwacht;        // OK calls per stand-in
    std::optional<TVensterNaam> opent;  // the window that is then open; nullptr: nothing opened
  } gevallen[] = {
      {"invalid levels, then anchors", {Vensternaam::VelstoMaaiveld1}, true, "Anchors (or strutts/bulkheads)", {1}, Vensternaam::VelstoAnkers1},
      {"wall, then the heading only", {Vensternaam::VelstoDamwandEigenschappen1}, false, "Horizontal conditions", {1}, std::nullopt},
      {"only the first of the chain", {Vensternaam::VelstoSetups, Vensternaam::VelstoMaaiveld1}, false, "Horizontal spring supports", {1, 0}, Vensternaam::VelstoSteunpunten1},
      {"fixed supports are in the chain", {Vensternaam::VelstoStarSteunPt1}, false, "Fully clamped", {1}, Vensternaam::VolledigeInklemming1},
      {"the separator does nothing", {Vensternaam::VelstoMaaiveld1}, false, std::string(55, '-'), {0}, std::nullopt},
  };
  NumeriekPlusGrafisch = false;  // the window alone, no geometry plot beside it
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    haak.meldingen.clear();
    std::vector<std::unique_ptr<NepVenster>> open;
    for (TVensterNaam n : g.open) open.push_back(std::make_unique<NepVenster>(n));
    for (auto& v : open) v->weigert = g.weigert;
    const int voor = Kinderen();
    Klik(g.knoop);
    for (std::size_t i = 0; i < open.size(); ++i) EXPECT_EQ(open[i]->ok, g.okVerwacht[i]) << i;
    if (g.weigert) {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{"invalid levels"});
    }
    if (g.opent) {
      // The condition windows open through their hub, which stays open too.
      EXPECT_FALSE(Formvariabele(*g.opent).isNull());
      EXPECT_GT(Kinderen(), voor);
    } else {
      EXPECT_EQ(Kinderen(), voor);
    }
    venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(NavigationTest, HelpOnlyShowsTheNodesHelp) {
  HelpMap = map_.path().toStdString();  // no pages there: the message names the context
  paneel->findChild<QCheckBox*>("CheckBox1")->setChecked(true);
  EXPECT_FALSE(paneel->findChild<QWidget*>("Image6")->isHidden());
  MainForm.Glijvlakkenankerschot11.Zichtbaar = true;
  venster->OpdrachtenBijwerken();
  struct Geval {
    bool uitvoer;
    std::string knoop;
    int context;  // 0: nothing shown
  } gevallen[] = {
      {false, "Echo input data", 160},
      {false, "Soil properties", 7000},
      {false, std::string(55, '-'), 0},
      {true, "Slide planes anchor bulkhead", 7500},
      {true, "Force distribution in sheet pile wall", 8000},
      // No context of its own: the last one stays.
      {true, "Graphical output", 8000},
  };
  const int kinderen = Kinderen();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.knoop);
    venster->ModeAanpassen(g.uitvoer ? 1 : 0);
    venster->InstellenSplitView1(!g.uitvoer);
    haak.meldingen.clear();
    Klik(g.knoop);
    if (g.context)
      EXPECT_EQ(Meldingen(), std::vector<std::string>{S(5160) + std::to_string(g.context)});
    else
      EXPECT_TRUE(haak.meldingen.empty());
  }
  EXPECT_EQ(Kinderen(), kinderen);  // help only: nothing opened
  HelpMap.clear();
}

TEST_F(NavigationTest, PanelWidthClampedAndKept) {
  // Hand values for a client width of 1280: 5 % is 64, half is 640.
  struct Geval {
    int gevraagd, client, breedte;
  } gevallen[] = {{10, 1280, 64}, {64, 1280, 64}, {300, 1280, 300}, {900, 1280, 640}, {333, 1001, 333}, {700, 1001, 500}, {20, 1010, 50}};
  for (const Geval& g : gevallen) EXPECT_EQ(BegrenzenPaneelBreedte(g.gevraagd, g.client), g.breedte) << g.gevraagd;
  EXPECT_EQ(BoomLettergrootte(251, 251), 9);
  EXPECT_EQ(BoomLettergrootte(502, 251), 18);
  EXPECT_EQ(KopLettergrootte(9), 11);
  EXPECT_EQ(KopLettergrootte(20), 14);

  // A drag on the header of the left panel, far beyond half the window.
  venster->resize(1280, 800);
  venster->SplitView1WidthDefault = 251;
  QWidget* kop = paneel->findChild<QWidget*>("Panel13");
  const int b = paneel->Breedte();
  auto muis = [&](QEvent::Type soort, int x) {
    QMouseEvent e(soort, QPointF(x, 5), QPointF(x, 5), Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kop, &e);
  };
  muis(QEvent::MouseButtonPress, b - 2);
  for (int x = b + 50; x <= 2000; x += 50) muis(QEvent::MouseMove, x);
  muis(QEvent::MouseButtonRelease, 2000);
  EXPECT_EQ(paneel->Breedte(), 640);
  // The font has its 9 points at the reference width (251, or more where the
  // nodes' texts ask more), and follows the drag from there.
  EXPECT_EQ(paneel->findChild<QComboBox*>("ComboBox1")->currentText(),
            QString::number(BoomLettergrootte(640, paneel->Referentiebreedte())));
  EXPECT_EQ(Schermweergave.TreeViewBreedteInvoer, 640);
  // Once a font is chosen, the drag no longer changes it.
  auto* combo = paneel->findChild<QComboBox*>("ComboBox1");
  combo->setCurrentText("12");
  paneel->ComboBox1Change();
  muis(QEvent::MouseButtonPress, 600);
  muis(QEvent::MouseMove, 300);
  muis(QEvent::MouseButtonRelease, 300);
  EXPECT_EQ(paneel->Breedte(), 640);  // 300 is outside the grip zone of 640
  for (int x = 630; x >= 10; x -= 20) muis(QEvent::MouseMove, x);
  EXPECT_EQ(paneel->Breedte(), 640);  // no button down any more
  muis(QEvent::MouseButtonPress, 630);
  for (int x = 625; x >= 10; x -= 5) muis(QEvent::MouseMove, x);
  muis(QEvent::MouseButtonRelease, 10);
  EXPECT_EQ(paneel->Breedte(), 64);
  EXPECT_EQ(boom->font().pointSize(), 12);

  // The width is kept in the settings and comes back with the next start.
  Herstarten();
  EXPECT_EQ(paneel->Breedte(), 64);
}

// In a shown window of 1600 pixels the header drags the panel down to 5 %
// of the window's width, 80 pixels, and the panel is that wide on the
// screen, not only in its settings.
TEST_F(NavigationTest, TheShownPanelDragsDownToAFifthOfATenth) {
  venster->resize(1600, 900);
  venster->show();
  QApplication::processEvents();
  QWidget* kop = paneel->findChild<QWidget*>("Panel13");
  auto muis = [&](QEvent::Type soort, int x) {
    QMouseEvent e(soort, QPointF(x, 5), kop->mapToGlobal(QPointF(x, 5)), Qt::LeftButton,
                  soort == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(kop, &e);
    QApplication::processEvents();
  };
  const int b = paneel->width();
  ASSERT_GT(b, 80);
  muis(QEvent::MouseButtonPress, b - 2);
  for (int x = b - 4; x >= 0; x -= 4) muis(QEvent::MouseMove, x);
  muis(QEvent::MouseButtonRelease, 0);
  EXPECT_EQ(paneel->Breedte(), 80);
  EXPECT_EQ(paneel->width(), 80);
}

// The user drags the header's grip with the mouse, through the window as
// the platform delivers it (to the widget under the pointer, which keeps
// the mouse while the button is down): the panel goes down to 5 % of the
// window's width on either side and with the widest header (output mode
// with its input button and the help icon), and neither the header nor the
// tree asks a width of its own that a dock layout would keep it at. The
// header's controls stay inside it and apart; where 5 % leaves room for
// them (80 pixels at 1600) each keeps at least its box, frame or arrow
// whole and shortens its text instead.
TEST_F(NavigationTest, AUserDragsThePanelDownToItsNarrowestWithTheHeaderIntact) {
  struct Geval {
    int venster;
    bool rechts, uitvoer, heel;
  } gevallen[] = {{1600, false, true, true}, {1600, false, false, true}, {1600, true, true, true}, {1280, false, true, false}, {1024, true, false, false}};
  QWidget* kop = paneel->findChild<QWidget*>("Panel13");
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.venster << (g.rechts ? " right" : " left") << (g.uitvoer ? " output" : " input"));
    venster->ModeAanpassen(g.uitvoer ? 1 : 0);
    venster->InstellenSplitView1(!g.uitvoer);
    paneel->findChild<QCheckBox*>("ToggleSwitch1")->setChecked(g.rechts);
    paneel->findChild<QCheckBox*>("CheckBox1")->setChecked(g.uitvoer);
    paneel->Panel13Click();  // the default width and fonts
    venster->resize(g.venster, 900);
    venster->show();
    QApplication::processEvents();
    ASSERT_EQ(paneel->findChild<QPushButton*>("BitBtn1")->isVisible(), g.uitvoer);

    // Pressed on the grip at the title's height (the title lets the mouse
    // through to the header), then moved out past the window's edge in
    // steps a hand makes, by the pointer on the screen.
    QWindow* raam = venster->windowHandle();
    const int y = kop->findChild<QLabel*>("LabelEffect1")->geometry().center().y();
    const int grip = g.rechts ? 2 : kop->width() - 3;
    QPoint punt = kop->mapTo(venster.get(), QPoint(grip, y));
    QTest::mousePress(raam, Qt::LeftButton, {}, punt);
    const int stap = g.rechts ? 4 : -4;
    while (punt.x() + stap >= 0 && punt.x() + stap < venster->width()) {
      punt.rx() += stap;
      QTest::mouseMove(raam, punt);
    }
    QTest::mouseRelease(raam, Qt::LeftButton, {}, punt);
    QApplication::processEvents();

    const int smalst = static_cast<int>(std::lround(0.05 * g.venster));
    EXPECT_EQ(paneel->Breedte(), smalst);
    EXPECT_EQ(paneel->width(), smalst);
    EXPECT_LE(paneel->titleBarWidget()->minimumSizeHint().width(), smalst);
    EXPECT_LE(paneel->widget()->minimumSizeHint().width(), smalst);
    // The tree's column stays within its visible part, so its texts wrap
    // and shorten at the panel's edge rather than run past it.
    EXPECT_LE(boom->header()->sectionSize(0), boom->viewport()->width());
    std::vector<QWidget*> bediening;
    for (QWidget* w : kop->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w->isVisible()) bediening.push_back(w);
    for (size_t i = 0; i < bediening.size(); ++i) {
      const QRect r = bediening[i]->geometry();
      const std::string naam = bediening[i]->objectName().toStdString();
      EXPECT_GE(r.left(), 0) << naam;
      EXPECT_LE(r.right(), kop->width() - 1) << naam;
      if (g.heel) {
        EXPECT_GE(r.width(), bediening[i]->minimumSizeHint().width()) << naam;
      }
      for (size_t j = i + 1; j < bediening.size(); ++j)
        EXPECT_FALSE(r.intersects(bediening[j]->geometry())) << naam << " on " << bediening[j]->objectName().toStdString();
    }
    venster->hide();
  }
}

// The tree of a panel dragged narrow: its texts wrap at their words (and
// after a slash), and a word wider than the row's text width ends in an
// ellipsis at that width instead of running past the panel's edge. The
// check wraps the result as the toolkit wraps text, independently.
TEST_F(NavigationTest, ANarrowTreeShortensOnlyTheWordsWiderThanItsRows) {
  const QFontMetrics fm(boom->font());
  auto b = [&](const char* t) { return fm.horizontalAdvance(QString::fromUtf8(t)); };
  struct Geval {
    const char* tekst;
    int breedte;
    bool heel;  // every piece fits: the text stays as it is
  } gevallen[] = {
      {"Various setups", b("Various") + 1, true},
      {"Properties sheet pile/diaphragm wall", b("diaphragm") + 1, true},
      {"Various setups", b("Var"), false},
      {"Arbitrary shaped horizontal loads", b("Arbitr"), false},
      {"Anchors (or strutts/bulkheads)", b("Anc"), false},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.tekst << " at " << g.breedte);
    const QString tekst = QString::fromUtf8(g.tekst);
    const QString getoond = VerkortenLangeWoorden(tekst, fm, g.breedte);
    // Within the pixel that the wrapped width is rounded up by.
    EXPECT_LE(fm.boundingRect(QRect(0, 0, g.breedte, 10000), Qt::TextWordWrap, getoond).width(), g.breedte + 1) << getoond.toStdString();
    if (g.heel) {
      EXPECT_EQ(getoond, tekst);
    } else {
      EXPECT_NE(getoond, tekst);
      EXPECT_TRUE(getoond.contains(QChar(0x2026))) << getoond.toStdString();
      EXPECT_EQ(getoond.front(), tekst.front());
    }
  }
}

// On the screens the program is made for (this test runs on a screen of
// 1280 x 800 and one of 1920 x 1080 by entries of its own), the panel with no
// width of its own opens wide enough for every node's text, input and output
// nodes alike: the tree's column lies within its visible part, with nothing
// to scroll sideways.
TEST_F(NavigationTest, EveryNodeShowsWholeAtTheOpeningWidth) {
  const QScreen* scherm = QGuiApplication::primaryScreen();
  if (!scherm || scherm->geometry().width() < 1280) GTEST_SKIP() << "needs a screen 1280 pixels wide or more";
  venster->setGeometry(scherm->availableGeometry());
  venster->show();
  for (const int modus : {0, 1}) {
    SCOPED_TRACE(modus);
    venster->ModeAanpassen(modus);
    venster->InstellenSplitView1(modus == 0);
    QApplication::processEvents();
    ASSERT_GT(boom->topLevelItemCount(), 0);
    EXPECT_GE(paneel->Breedte(), venster->SplitView1WidthDefault);
    EXPECT_LE(boom->header()->sectionSize(0), boom->viewport()->width());
    EXPECT_EQ(boom->horizontalScrollBar()->maximum(), 0);
    // Where the main window leaves room beside the widest input window, the
    // panel is as wide as the longest text on one line: no node wraps.
    const bool ruimte = venster->width() - WerkbladRuimte >= paneel->Breedte() &&
                        paneel->Breedte() > venster->SplitView1WidthDefault;
    // Each node's text, wrapped at the width its row leaves it past the
    // icon, fits the row's height: nothing cut short, nothing elided.
    for (QTreeWidgetItemIterator it(boom); *it; ++it) {
      const QRect rij = boom->visualItemRect(*it);
      QFont f = boom->font();
      f.setBold((*it)->font(0).bold());
      const int icoon = (*it)->icon(0).isNull() ? 0 : boom->iconSize().width() + 4;
      const QRect tekst = QFontMetrics(f).boundingRect(QRect(0, 0, rij.width() - icoon - 8, 10000),
                                                       Qt::TextWordWrap, (*it)->text(0));
      EXPECT_LE(tekst.height(), rij.height()) << (*it)->text(0).toStdString();
      EXPECT_LE(rij.right(), boom->viewport()->width()) << (*it)->text(0).toStdString();
      if (ruimte) {
        EXPECT_LT(rij.height(), 2 * QFontMetrics(f).lineSpacing()) << (*it)->text(0).toStdString();
      }
    }
  }
}

// On a screen with no room to widen the tree (the soil window keeps its
// width beside it), the tree keeps its reference width and wraps the long
// texts onto two lines instead of cutting them.
TEST_F(NavigationTest, ANarrowTreeWrapsItsLongTextsWhole) {
  venster->resize(1280, 740);
  venster->show();
  venster->ModeAanpassen(0);
  venster->InstellenSplitView1(true);
  QApplication::processEvents();
  EXPECT_LE(paneel->Breedte(), std::max(venster->SplitView1WidthDefault, 1280 - WerkbladRuimte))
      << "the work area keeps the soil window's width";
  int tweeRegels = 0;
  for (QTreeWidgetItemIterator it(boom); *it; ++it) {
    const QRect rij = boom->visualItemRect(*it);
    QFont f = boom->font();
    f.setBold((*it)->font(0).bold());
    const QFontMetrics fm(f);
    const int icoon = (*it)->icon(0).isNull() ? 0 : boom->iconSize().width() + 4;
    const QRect tekst = fm.boundingRect(QRect(0, 0, rij.width() - icoon - 8, 10000), Qt::TextWordWrap, (*it)->text(0));
    EXPECT_LE(tekst.height(), rij.height()) << (*it)->text(0).toStdString();
    if (rij.height() >= 2 * fm.lineSpacing()) ++tweeRegels;
  }
  EXPECT_GT(tweeRegels, 0) << "the long texts wrap at this width";
}

TEST_F(NavigationTest, PanelOpenClosedAndSide) {
  // No settings: open, on the left.
  EXPECT_FALSE(paneel->isHidden());
  EXPECT_EQ(venster->dockWidgetArea(paneel), Qt::LeftDockWidgetArea);
  QAction* knop = Opdracht("SpeedButton19");
  knop->trigger();  // down: closed
  EXPECT_TRUE(paneel->isHidden());
  EXPECT_EQ(reg.LezenTekst("KELVADRA.Instel/SplitView1Open", "SplitView1Open", "?"), "0");
  // A closed panel keeps its nodes on a rebuild.
  venster->ModeAanpassen(1);
  venster->InstellenSplitView1(false);
  EXPECT_EQ(boom->topLevelItemCount(), 11);
  venster->ModeAanpassen(0);
  // Opened again with a stored width of none: the reference width, not none.
  Schermweergave.TreeViewBreedteInvoer = 0;
  OpslaanTreeViewInstellingen(0);
  reg.SchrijvenGeheel("KELVADRA.Instel/TreeView_Uitvoer", "TreeView_Breedte_Uitvoer", -5);
  knop->trigger();
  EXPECT_FALSE(paneel->isHidden());
  EXPECT_GT(paneel->Breedte(), 0);
  venster->ModeAanpassen(1);
  venster->InstellenSplitView1(false);
  EXPECT_EQ(paneel->Breedte(), paneel->Referentiebreedte());
  EXPECT_GE(paneel->Breedte(), venster->SplitView1WidthDefault);
  // To the right and back, kept below the open key.
  paneel->findChild<QCheckBox*>("ToggleSwitch1")->setChecked(true);
  EXPECT_EQ(venster->dockWidgetArea(paneel), Qt::RightDockWidgetArea);
  EXPECT_EQ(reg.LezenTekst("KELVADRA.Instel/SplitView1Open/SplitView1OpenZijde", "SplitView1OpenZijde", "?"), "0");
  EXPECT_EQ(paneel->findChild<QCheckBox*>("ToggleSwitch1")->text(), "Left  ");
  Herstarten();
  EXPECT_EQ(venster->dockWidgetArea(paneel), Qt::RightDockWidgetArea);
  EXPECT_FALSE(paneel->isHidden());
}

// Assistive technology toggles the panel's button without a click (its
// "toggle" action, as a screen reader or a desktop test tool offers it): the
// panel follows the button's state all the same, and keeps it for the next
// start, as the mouse's click does.
TEST_F(NavigationTest, ThePanelFollowsItsButtonToggledByAssistiveTechnology) {
  venster->show();
  const auto schakelen = [this] {
    auto* knop = venster->Panel6->findChild<QToolButton*>("SpeedButton19");
    QAccessibleInterface* toegang = knop ? QAccessible::queryAccessibleInterface(knop) : nullptr;
    ASSERT_TRUE(toegang && toegang->actionInterface());
    EXPECT_EQ(toegang->text(QAccessible::Name).toStdString(), S(2552));
    toegang->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QApplication::processEvents();
    // The button is down while the panel is closed; what assistive
    // technology hears is whether the panel is open.
    EXPECT_TRUE(toegang->state().checkable);
    EXPECT_EQ(toegang->state().checked, !paneel->isHidden());
  };
  ASSERT_FALSE(paneel->isHidden());
  schakelen();
  EXPECT_TRUE(Opdracht("SpeedButton19")->isChecked());
  EXPECT_TRUE(paneel->isHidden());
  EXPECT_EQ(reg.LezenTekst("KELVADRA.Instel/SplitView1Open", "SplitView1Open", "?"), "0");
  schakelen();
  EXPECT_FALSE(Opdracht("SpeedButton19")->isChecked());
  EXPECT_FALSE(paneel->isHidden());
  EXPECT_EQ(reg.LezenTekst("KELVADRA.Instel/SplitView1Open", "SplitView1Open", "?"), "1");
  // Closed, the next start shows the button down and the panel closed.
  schakelen();
  Herstarten();
  EXPECT_TRUE(paneel->isHidden());
  EXPECT_TRUE(Opdracht("SpeedButton19")->isChecked());
}

// After a run the panel lists the output; opening the input menu takes the
// program back to input mode, which switches the graphical output off: the
// panel follows, where it went on offering the output plots.
TEST_F(NavigationTest, BackToInputModeThePanelListsTheInputAgain) {
  venster->show();
  venster->ModeAanpassen(1);
  venster->InstellenSplitView1(false);
  QLabel* titel = venster->findChild<QLabel*>("LabelEffect1");
  ASSERT_EQ(titel->text(), "OUTPUT data");
  ASSERT_TRUE(Opdracht("GrafischeUitvoer1")->isEnabled());
  MainForm.BerekeningUitgevoerd = true;
  auto* invoer = venster->findChild<QMenu*>("InvoerControle");
  ASSERT_NE(invoer, nullptr);
  emit invoer->aboutToShow();
  EXPECT_FALSE(Opdracht("GrafischeUitvoer1")->isEnabled());
  EXPECT_EQ(titel->text(), "Alternative Input/checking");
  EXPECT_EQ(boom->topLevelItemCount(), 11);
  EXPECT_TRUE(venster->InvoerDataSplitView);
  EXPECT_TRUE(venster->findChild<QPushButton*>("BitBtn1")->isHidden());
}

// The input echo of the main window's command is a report of the input: it
// is written beside the project, as the report is, with the report's
// extension, where it went without one into the folder the program was
// started in. A project without a folder writes it to the default folder.
TEST_F(NavigationTest, TheInputEchoLiesBesideTheProjectWithTheReportsExtension) {
  const std::string standaard = StandaardDirectory;
  ASSERT_TRUE(QDir().mkpath(Pad("projecten")));
  ASSERT_TRUE(QDir().mkpath(Pad("standaard")));
  ASSERT_NE(QDir::currentPath(), Pad("projecten"));
  struct Geval {
    QString project, echo;
  };
  const Geval gevallen[] = {
      {Pad("projecten/SlopeDA2.ormjob"), Pad("projecten/SlopeDA2-echo.ormrep")},
      {"SlopeDA2.ormjob", Pad("standaard/SlopeDA2-echo.ormrep")},
      {"", Pad("standaard/Ormitra-echo.ormrep")},
  };
  StandaardDirectory = Pad("standaard").toStdString();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.project.toStdString());
    MainForm.Databestand = g.project.toStdString();
    Opdracht("Echoinvoergegevens1")->trigger();
    QFile echo(g.echo);
    ASSERT_TRUE(echo.open(QIODevice::ReadOnly));
    EXPECT_TRUE(echo.readAll().startsWith(RTFUitvoer ? "{\\rtf1" : ""));
    for (const char* naam : {"SlopeDA2-echo", "SlopeDA2-echo.ormrep", "Ormitra-echo", "Ormitra-echo.ormrep"})
      EXPECT_FALSE(QFile::exists(QDir::current().filePath(naam))) << naam;
    venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  StandaardDirectory = standaard;
  MainForm.Databestand.clear();
}

// A plot that registers itself in the directory, as the plot windows do.
struct NepPlot {
  TVensterNaam naam;
  int gemaakt = 0;
  explicit NepPlot(TVensterNaam n) : naam(n) {
    RegistrerenOpener(naam, [this](int) -> QWidget* {
      // As the plots' openers do: an open one is replaced.
      if (QWidget* oud = Formvariabele(naam)) delete oud->parentWidget();
      auto* w = new QWidget;
      w->setObjectName(naam.c_str());
      w->setAccessibleName(naam.c_str());
      Formvariabele(naam) = w;
      PlaatsenInFrame(w, QSize(200, 150));
      ++gemaakt;
      return w;
    });
  }
  ~NepPlot() { RegistrerenOpener(naam, nullptr); }
};

// A click in the output tree makes room by closing the calculation
// messages: with their frame, so no empty frame is left in the work area
// to come to the front when the plot closes. The same holds for any window
// freed on its own.
TEST_F(NavigationTest, TheTreeClosesTheCalculationMessagesWithTheirFrame) {
  venster->show();
  OpenenVoortgangRekenen(venster.get());
  ASSERT_FALSE(VelstoVoortgangRekenen1.isNull());
  venster->ModeAanpassen(1);
  venster->InvoerDataSplitView = false;
  venster->InstellenSplitView1(false);
  ASSERT_GT(boom->topLevelItemCount(), 0);
  paneel->TreeView1Aangeklikt(boom->topLevelItem(0));
  const auto leeg = [this] {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QMdiSubWindow* sub : venster->MdiArea->subWindowList())
      if (!sub->widget()) ++n;
    return n;
  };
  EXPECT_TRUE(test::LusTot([&] { return VelstoVoortgangRekenen1.isNull() && leeg() == 0; },
                           "the messages and their frame to go"))
      << leeg() << " empty frame(s)";

  auto* los = new QLabel("los");
  PlaatsenInFrame(los, QSize(200, 100));
  const int voor = static_cast<int>(venster->MdiArea->subWindowList().size());
  delete los;
  EXPECT_TRUE(test::LusTot([&] { return leeg() == 0; }, "the freed window's frame to go"));
  EXPECT_EQ(static_cast<int>(venster->MdiArea->subWindowList().size()), voor - 1);
}

TEST_F(NavigationTest, PlotsOpenThroughTheWindowDirectory) {
  // Without a plot in the directory its commands stay off (the program
  // registers its real result plots at the start: taken out here).
  for (TVensterNaam naam : {Vensternaam::VelstoPlotKrachtsVerdeling1, Vensternaam::VelstoPlotDrukken1, Vensternaam::EIEffDiepwand})
    RegistrerenOpener(naam, nullptr);
  venster->ModeAanpassen(1);
  EXPECT_FALSE(Opdracht("KrachtverdelingDamwand11")->isEnabled());
  EXPECT_FALSE(Opdracht("SpeedButton8")->isEnabled());
  NepPlot geometrie(Vensternaam::VelstoPlotGeometry1), krachten(Vensternaam::VelstoPlotKrachtsVerdeling1);
  venster->ModeAanpassen(1);
  EXPECT_TRUE(Opdracht("KrachtverdelingDamwand11")->isEnabled());
  EXPECT_TRUE(Opdracht("SpeedButton8")->isEnabled());
  EXPECT_FALSE(Opdracht("SpeedButton9")->isEnabled());
  auto aantal = [&](TVensterNaam naam) {
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    int n = 0;
    for (QMdiSubWindow* sub : venster->MdiArea->subWindowList())
      if (sub->widget() && sub->widget()->objectName().toStdString() == naam.Tekst()) ++n;
    return n;
  };
  struct Geval {
    bool numeriekPlusGrafisch;
    int geometrieErbij;
  } gevallen[] = {{false, 0}, {true, 1}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.numeriekPlusGrafisch);
    NumeriekPlusGrafisch = g.numeriekPlusGrafisch;
    const int voor = geometrie.gemaakt;
    // Twice the force plot from the menu, then from the tree: one plot window.
    Opdracht("KrachtverdelingDamwand11")->trigger();
    Opdracht("SpeedButton8")->trigger();
    venster->InstellenSplitView1(false);
    Klik("Force distribution in sheet pile wall");
    EXPECT_EQ(aantal(Vensternaam::VelstoPlotKrachtsVerdeling1), 1);
    EXPECT_EQ(geometrie.gemaakt - voor, 3 * g.geometrieErbij);
    EXPECT_LE(aantal(Vensternaam::VelstoPlotGeometry1), 1);
  }
  // An input window with the geometry plot beside it: replaced, not added.
  venster->ModeAanpassen(0);
  venster->SluitenAlleKindvensters();
  const int voor = geometrie.gemaakt;
  Opdracht("Eigenschappendamwand1")->trigger();
  Opdracht("Controleplots1")->trigger();
  EXPECT_EQ(geometrie.gemaakt - voor, 2);
  EXPECT_EQ(aantal(Vensternaam::VelstoPlotGeometry1), 1);
  EXPECT_FALSE(Formvariabele(Vensternaam::VelstoDamwandEigenschappen1).isNull());
  NumeriekPlusGrafisch = true;
  // The anchor bulkhead's slip planes: the geometry plot anew, with them.
  MainForm.Glijvlakkenankerschot11.Zichtbaar = true;
  venster->OpdrachtenBijwerken();
  // The wall window of this empty problem would refuse its OK, and a
  // refused window keeps every command from running: it goes first.
  ASSERT_TRUE(venster->SluitenAlleKindvensters());
  // They are the run's: in output mode only.
  EXPECT_FALSE(Opdracht("Glijvlakkenankerschot11")->isEnabled());
  venster->ModeAanpassen(1);
  const int eerder = geometrie.gemaakt;
  Opdracht("Glijvlakkenankerschot11")->trigger();
  EXPECT_TRUE(GlijvlakkenAnkerschotTonen);
  EXPECT_EQ(geometrie.gemaakt, eerder + 1);
  EXPECT_EQ(aantal(Vensternaam::VelstoPlotGeometry1), 1);
}

TEST_F(NavigationTest, ReportFormatToggles) {
  const bool begin = RTFUitvoer;
  for (int keer = 1; keer <= 2; ++keer) {
    haak.meldingen.clear();
    Opdracht("RTFformaatnumeriekeweergave1")->trigger();
    const bool rtf = keer == 1 ? !begin : begin;
    EXPECT_EQ(RTFUitvoer, rtf);
    EXPECT_EQ(Meldingen(), std::vector<std::string>{S(rtf ? 178 : 179)});
    EXPECT_EQ(Opdracht("RTFformaatnumeriekeweergave1")->text().toStdString(), S(rtf ? 78 : 79));
    EXPECT_EQ(reg.LezenTekst("KELVADRA.Instel/RTF_weergave", "RTF", "?"), rtf ? "1" : "0");
  }
  EXPECT_EQ(S(178), "The numerical output will take place in Rich Text Format (RTF) now");
}

class RecentProjectsTest : public NavigationTest {
 protected:
  void SetUp() override {
    NavigationTest::SetUp();
    kade = SchrijvenVoorbeeld("Kade.ormjob");
    Herstarten();
  }
  void Zetten(const std::vector<std::string>& plaatsen) {
    for (std::size_t i = 0; i < 10; ++i)
      reg.SchrijvenTekst(RecenteSleutel(MainForm.StartDirectory, "VelstoGEGEVENS.INI", "MRUG"), std::to_string(i),
                         i < plaatsen.size() ? plaatsen[i] : "");
    RecenteProjectbestanden().Laden();
    venster->MRUGDisplay();
  }
  QString kade;
};

TEST_F(RecentProjectsTest, MenuShowsTheFilledPlaces) {
  Zetten({});
  EXPECT_FALSE(Opdracht("Wissenlijst1")->isVisible());
  for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Opdracht(("MRUG" + std::to_string(i)).c_str())->isVisible());
  const std::string weg = Pad("Weg & Kade.ormjob").toStdString();
  Zetten({kade.toStdString(), "", weg, "/x/y.ormjob"});
  EXPECT_TRUE(Opdracht("Wissenlijst1")->isVisible());
  EXPECT_EQ(Opdracht("Wissenlijst1")->toolTip().toStdString(), S(2537));
  EXPECT_EQ(Opdracht("MRUG1")->text(), "&1 " + kade);
  EXPECT_FALSE(Opdracht("MRUG2")->isVisible());
  // The "&" of the path is doubled: the menu shows it as it is.
  EXPECT_EQ(Opdracht("MRUG3")->text().toStdString(), "&2 " + Pad("Weg && Kade.ormjob").toStdString());
  EXPECT_EQ(Opdracht("MRUG4")->text(), "&3 /x/y.ormjob");
  EXPECT_EQ(Opdracht("MRUG1")->toolTip().toStdString(), S(2535));
  EXPECT_EQ(Opdracht("MRUG4")->toolTip().toStdString(), S(2536));

  // Saving under a new name puts it at the top; it is in the settings at once.
  opslaan->antwoorden.push_back(Pad("Nieuw.ormjob"));
  Opdracht("SchrijvenGegAls")->trigger();
  EXPECT_EQ(Opdracht("MRUG1")->text(), "&1 " + Pad("Nieuw.ormjob"));
  EXPECT_EQ(Opdracht("MRUG2")->text(), "&2 " + kade);
  EXPECT_EQ(reg.LezenTekst(RecenteSleutel(MainForm.StartDirectory, "VelstoGEGEVENS.INI", "MRUG"), "0", "?"),
            Pad("Nieuw.ormjob").toStdString());
}

TEST_F(RecentProjectsTest, OpeningAPlace) {
  QFile::copy(kade, Pad("Kade.txt"));
  const QString kapot = SchrijvenKapotProject("Kapot.ormjob");
  Zetten({Pad("Kade.txt").toStdString(), kapot.toStdString(), kade.toStdString(), Pad("Weg.ormjob").toStdString()});
  // An open input window closes before the project is read into it.
  Opdracht("Maaiveldpeilen1")->trigger();
  ASSERT_FALSE(Formvariabele(Vensternaam::VelstoMaaiveld1).isNull());
  const auto lijst = RecenteProjectbestanden().Lijst();
  InitialiserenInvoer();
  Wand.LengteWand = 7.25;  // the project in memory, unnamed
  MainForm.Databestand.clear();
  // Counted as saved: the save question of a changed problem is tested apart.
  venster->VastleggenOpgeslagen();
  struct Geval {
    int plaats;
    std::string melding;
    std::string databestand;  // the project's name afterwards
  } gevallen[] = {
      {0, S(154), ""},  // not a project file: refused, not reported as read
      // gone: named, and kept in the list when the user says No
      {3, "The file " + Pad("Weg.ormjob").toStdString() + " is not present any more. Remove it from the list of recent files?", ""},
      {1, "", ""},  // rejected by the reader: the previous project stays
      {2, S(172) + kade.toStdString(), kade.toStdString()},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.plaats);
    haak.meldingen.clear();
    if (g.plaats == 3) haak.antwoorden = {platform::Resultaat::Nee};
    Opdracht(("MRUG" + std::to_string(g.plaats + 1)).c_str())->trigger();
    ASSERT_FALSE(haak.meldingen.empty());
    if (!g.melding.empty()) {
      EXPECT_EQ(haak.meldingen.back().tekst, g.melding);
    }
    EXPECT_EQ(MainForm.Databestand, g.databestand);
    if (g.databestand.empty()) {
      EXPECT_DOUBLE_EQ(Wand.LengteWand, 7.25);
    }
  }
  EXPECT_NE(Wand.LengteWand, 7.25);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoMaaiveld1).isNull());
  EXPECT_EQ(Titel().right(kade.size()), kade);
  EXPECT_TRUE(venster->InvoerDataSplitView);
  EXPECT_EQ(RecenteProjectbestanden().Lijst(), lijst);  // opening keeps the order
  // Yes takes the gone file off the list and its menu item with it.
  haak.antwoorden = {platform::Resultaat::Ja};
  Opdracht("MRUG4")->trigger();
  EXPECT_EQ(RecenteProjectbestanden().Lijst()[3], "");
  EXPECT_FALSE(Opdracht("MRUG4")->isVisible());
}

TEST_F(RecentProjectsTest, RemoveWindowEmptiesPlaces) {
  const std::string a = kade.toStdString(), b = "/weg/b.ormjob";
  Zetten({b, a, b, "/weg/c.ormjob"});
  Opdracht("Wissenlijst1")->trigger();
  Opdracht("Wissenlijst1")->trigger();
  // No test for an open one: twice gives two windows.
  ASSERT_EQ(Kinderen(), 2);
  auto* v = dynamic_cast<TVerwijderenBestandenLijst*>(venster->MdiArea->subWindowList().last()->widget());
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->windowTitle().toStdString(), S(2369));
  EXPECT_EQ(v->Aantal, 4);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  auto* lijst = v->findChild<QListWidget*>("CheckListBox1");
  EXPECT_EQ(lijst->item(0)->foreground().color(), QColor(0x80, 0x80, 0x80));  // gone
  EXPECT_EQ(lijst->item(0)->toolTip().toStdString(), S(2536));
  EXPECT_EQ(lijst->item(1)->toolTip(), "");
  v->resize(520, 300);
  EXPECT_TRUE(testbeeld::Getekend(v));

  haak.meldingen.clear();
  v->findChild<QPushButton*>("BitBtn1")->click();  // nothing checked
  EXPECT_EQ(Meldingen(), std::vector<std::string>{S(2371)});
  lijst->item(0)->setCheckState(Qt::Checked);
  haak.antwoorden.push_back(platform::Resultaat::Nee);
  v->findChild<QPushButton*>("BitBtn1")->click();
  EXPECT_EQ(RecenteProjectbestanden().Lijst()[0], b);  // No: nothing happens
  haak.antwoorden.push_back(platform::Resultaat::Ja);
  v->findChild<QPushButton*>("BitBtn1")->click();
  // Every place with that name is emptied; the others keep their places.
  const auto& na = RecenteProjectbestanden().Lijst();
  EXPECT_EQ(na[0], "");
  EXPECT_EQ(na[1], a);
  EXPECT_EQ(na[2], "");
  EXPECT_EQ(na[3], "/weg/c.ormjob");
  EXPECT_EQ(Opdracht("MRUG2")->text(), "&1 " + kade);
  EXPECT_EQ(haak.piepen.back(), platform::PiepSoort::Uitroep);
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Kinderen(), 1);

  // "Check/Uncheck ALL" in the other window checks every item, then none.
  auto* w = dynamic_cast<TVerwijderenBestandenLijst*>(venster->MdiArea->subWindowList().first()->widget());
  ASSERT_NE(w, nullptr);
  w->findChild<QPushButton*>("BitBtn4")->click();
  for (int i = 0; i < w->CheckListBox1->count(); ++i) EXPECT_EQ(w->CheckListBox1->item(i)->checkState(), Qt::Checked);
  w->findChild<QPushButton*>("BitBtn4")->click();
  for (int i = 0; i < w->CheckListBox1->count(); ++i) EXPECT_EQ(w->CheckListBox1->item(i)->checkState(), Qt::Unchecked);
}

TEST_F(NavigationTest, AccessibleAndRendered) {
  venster->VoorbeeldOpenen(VoorbeeldEenvoudig, Pad("Voorbeelden").toStdString());
  EXPECT_EQ(platform::qt::NamelozeBedieningen(paneel), QStringList{});
  EXPECT_EQ(platform::qt::NamelozeBedieningen(venster.get()), QStringList{});
  venster->resize(1100, 700);
  paneel->Panel13Click();  // widened to its nodes, as a click on the header does
  venster->show();
  QApplication::processEvents();
  EXPECT_TRUE(testbeeld::Getekend(venster));
}

}  // namespace
}  // namespace ormitra::test
