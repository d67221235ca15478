#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoStarten.h"

#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/VelstoPlotGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTime>
#include <QToolButton>
#include <QLocale>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <algorithm>
#include <memory>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/output/Afdrukinstellingen.h"
#include "ormitra/output/EditForm.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "ormitra/shell/Navigatiepaneel.h"
#include "ormitra/shell/MenuHint.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Systeemvensters.h"
#include "ormitra/shell/TaalKeuzeVelsto.h"
#include "ormitra/shell/Uiterlijk.h"
#include "ormitra/shell/VelstoKeuzeVoorbeeld.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/shell/VelstoVerwijderenBestandenVanLijst.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Iconen.h"
#include "platform/qt/QtVertaling.h"

namespace ormitra {

namespace {

TMainForm* huidigVenster = nullptr;

// The program is called Ormitra wherever a text names it by its old name.
QString ProgrammaNaam(QString tekst) { return tekst.replace(QStringLiteral("Brenlo"), QStringLiteral("Ormitra")); }

// The seven input commands whose check marks show the menu-state codes.
constexpr const char* menucodeOpdrachten[7] = {"Instellingen", "TekstBovenUitvoer", "Eigenschappendamwand1",
                                               "Maaiveldpeilen1", "Bovenbelastingenverticaal1", "Randvoorwaarden1",
                                               "Grondeigenschappen1"};

// The plot commands and the plot windows they open.
constexpr std::pair<const char*, TVensterNaam> plotOpdrachten[] = {
    {"Controleplots1", Vensternaam::VelstoPlotGeometry1},
    {"KrachtverdelingDamwand11", Vensternaam::VelstoPlotKrachtsVerdeling1},
    {"Drukverdelingtegendamwand11", Vensternaam::VelstoPlotDrukken1},
    {"GlijvlakkenCulmann1", Vensternaam::VelstoPlotCulmannDrukken1},
    {"StijfheidEIdiepwand1", Vensternaam::EIEffDiepwand},
};
// Toolbar buttons that run these menu commands.
constexpr std::pair<const char*, const char*> knopOpdrachten[] = {
    {"SpeedButton18", "HulpIndex1"},
    {"SpeedButton7", "Controleplots1"},
    {"SpeedButton8", "KrachtverdelingDamwand11"},
    {"SpeedButton9", "Drukverdelingtegendamwand11"},
    {"SpeedButton10", "StijfheidEIdiepwand1"},
};

// Captions and hints by component: text numbers, 0 for none.
struct Bijschrift {
  const char* naam;
  int tekst;
  int hint;
};
constexpr Bijschrift bijschriften[] = {
    {"InlezenGeg", 12, 13},
    {"SchrijvenGeg", 14, 15},
    {"SchrijvenGegAls", 16, 17},
    {"Verwijderenbestand1", 18, 19},
    {"BekijkenFile", 20, 21},
    {"BerekeningStarten", 22, 23},
    {"Einde", 24, 25},
    {"SchermEdit", 26, 27},
    {"Schermindelingt1", 28, 29},
    {"Klembord1", 30, 31},
    {"Naastelkaar1", 32, 33},
    {"Achterelkaar1", 34, 35},
    {"AlleSchermensluiten1", 36, 37},
    {"Alleschermenminimaliseren1", 38, 39},
    {"Alleschermenmaximaliseren1", 40, 41},
    {"InvoerControle", 42, 43},
    {"Instellingen", 44, 45},
    {"TekstBovenUitvoer", 46, 47},
    {"Controleplots1", 48, 49},
    {"Echoinvoergegevens1", 50, 51},
    {"GrafischeUitvoer1", 52, 0},
    {"KrachtverdelingDamwand11", 54, 55},
    {"Initialisatie1", 56, 57},
    {"Nieuwprobleem1", 58, 59},
    {"Voorbeeldinitialiseren2", 60, 61},
    {"Opties1", 62, 63},
    {"Tipsbijstarten1", 64, 65},
    {"Tipvandedag1", 66, 67},
    {"HorizontaleToolbar1", 68, 69},
    {"Calculator1", 70, 71},
    {"MetafileformaatcopierenKLEMbord1", 72, 73},
    {"Achtergrondwerkblad1", 74, 75},
    {"Bedrijfslogo1", 76, 77},
    {"RTFformaatnumeriekeweergave1", 0, 80},
    {"HulpIndex1", 84, 85},
    {"Info1", 87, 88},
    {"SpeedButton3", 0, 89},
    {"SpeedButton4", 0, 90},
    {"SpeedButton5", 0, 91},
    {"SpeedButton10", 0, 1950},
    {"SpeedButton6", 0, 92},
    {"SpeedButton7", 0, 93},
    {"SpeedButton9", 0, 94},
    {"SpeedButton8", 0, 95},
    {"SpeedButton16", 0, 96},
    {"SpeedButton17", 0, 97},
    {"SpeedButton18", 0, 98},
    {"Panel6", 0, 99},
    {"StatusLine", 0, 100},
    {"Panel2", 0, 102},
    {"Panel5", 0, 103},
    {"VerbindingmetInterner1", 0, 105},
    {"Defaultdirectory1", 0, 106},
    {"Printerinstellingen1", 107, 108},
    {"NumeriekGrafisch1", 109, 110},
    {"Systeeminfo1", 111, 112},
    {"UnitskNandmeters1", 0, 113},
    {"Checkfornewerversion1", 114, 115},
    {"StartWord1", 2142, 2143},
    {"Veranderingen1", 123, 124},
    {"SpeedButton25", 0, 2121},
    {"SpeedButton1", 0, 2122},
    {"Automatischeversiecontrole1", 129, 130},
    {"Eigenschappendamwand1", 131, 132},
    {"Maaiveldpeilen1", 133, 134},
    {"Bovenbelastingenverticaal1", 135, 136},
    {"Randvoorwaarden1", 137, 138},
    {"AnkersStempels", 2551, 0},
    {"Horizontaleverendesteunpunten1", 1396, 0},
    {"Horizontalestarresteunpunten1", 1404, 0},
    {"Volledigeinklemming1", 2348, 0},
    {"Horizontalekrachten1", 1410, 0},
    {"Momenten1", 1470, 0},
    {"Onderwaterbeton1", 1471, 0},
    {"Willekeurigehorizontalebelasting1", 1435, 0},
    {"Grondeigenschappen1", 139, 140},
    {"CopieerALLEdatavanbouwfasenaarbouwfase1", 141, 0},
    {"Glijvlakkenankerschot11", 142, 0},
    {"Drukverdelingtegendamwand11", 143, 0},
    {"GlijvlakkenCulmann1", 144, 0},
    {"Probabilistischecaluculator1", 145, 0},
    {"Skinning1", 146, 0},
    {"StijfheidEIdiepwand1", 2009, 0},
    {"Aanpassenformaatschermen1", 2301, 2294},
    {"UitvoerNEDERLANDS1", 1, 0},
    {"N8", 4, 0},
};

void ZettenHint(QObject* o, const QString& hint) {
  if (auto* a = qobject_cast<QAction*>(o)) {
    a->setStatusTip(hint);
    a->setToolTip(hint);
  } else if (auto* w = qobject_cast<QWidget*>(o)) {
    w->setToolTip(hint);
    w->setStatusTip(hint);
  }
}

void ZettenTekst(QObject* o, const QString& tekst) {
  if (auto* a = qobject_cast<QAction*>(o))
    a->setText(tekst);
  else if (auto* l = qobject_cast<QLabel*>(o))
    l->setText(tekst);
}

}  // namespace

TMainForm* Hoofdvenster() { return huidigVenster; }

bool OpdrachtMagLopen(QAction* Opdracht) {
  // Help, the arrangement of the windows and the look of the main window
  // neither read nor change the problem: they leave an open input window
  // as it is. So does the geometry plot, which is made to stand beside the
  // input windows and follow what they show.
  static const QStringList vrij = {
      "Controleplots1", "SpeedButton7",
      "HulpIndex1", "SpeedButton18", "Info1", "Veranderingen1", "Checkfornewerversion1", "Systeeminfo1",
      "VerbindingmetInterner1", "Homepage1", "Naastelkaar1", "Achterelkaar1", "Alleschermenminimaliseren1",
      "Alleschermenmaximaliseren1", "HorizontaleToolbar1", "SpeedButton19", "Klembord1", "Windowscalculator1",
      "SpeedButton25", "SpeedButton1"};
  if (!Opdracht || vrij.contains(Opdracht->objectName())) return true;
  bool bevestigd = false;
  BewaaktOverig([&bevestigd] { bevestigd = InvoerVensterBevestigd(); });
  if (bevestigd) return true;
  // The click changed the mark before the command was asked; it goes back.
  if (Opdracht->isCheckable()) {
    const QSignalBlocker stil(Opdracht);
    Opdracht->setChecked(!Opdracht->isChecked());
  }
  return false;
}

void VerbindenOpdracht(QAction* Opdracht, QObject* Context, std::function<void()> Actie) {
  QObject::connect(Opdracht, &QAction::triggered, Context, [Opdracht, Actie = std::move(Actie)] {
    const bool menucode = std::any_of(std::begin(menucodeOpdrachten), std::end(menucodeOpdrachten),
                                      [Opdracht](const char* n) { return Opdracht->objectName() == QLatin1String(n); });
    if (OpdrachtMagLopen(Opdracht)) Actie();
    // A mark of the input menu says whether its input is filled in, never
    // what a click did: the action itself would flip it on every choice.
    if (menucode && huidigVenster) huidigVenster->InstellenMenuCodes();
  });
}

TMainForm::TMainForm(QWidget* ouder) : QMainWindow(ouder) {
  huidigVenster = this;
  setObjectName("MainForm");
  setWindowTitle(QStringLiteral("Wandprogramma"));
  MdiArea = new QMdiArea(this);
  MdiArea->setObjectName("MDIClient");
  Werkblad = MdiArea;
  MdiArea->setBackground(QColor(112, 146, 160));
  // Children that do not fit (tiled on a small screen, or larger than the
  // frame) are reached by scrolling; without scroll bars the frame would
  // grow to the children and push the main window off the screen.
  MdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  MdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  setCentralWidget(MdiArea);
  MakenMenus();
  // The menu's check marks (and the command that needs two phases) follow
  // whatever an input window stored.
  LuisterenNaarInvoer(this, [this](TInvoerGroep) { InstellenMenuCodes(); });
  MakenWerkbalk();
  MakenStatusregel();
  KoppelenStartOpdrachten(this);
  SplitView1 = new TNavigatiePaneel(this);
  addDockWidget(Qt::LeftDockWidgetArea, SplitView1);
  MenuHintOnCreate(this);
  InstallerenUiterlijkOpdrachten(this);
  InstallerenTaalOpdracht(this);
  resize(1280, 800);
  // The project commands keep the recent projects up to date; a deleted file
  // leaves both lists.
  RecenteInvoerBijwerkenHaak = [this](const std::string& naam) {
    MRUGUpdate(naam);
    MRUGDisplay();
  };
  RecenteBestandenVerwijderenHaak = [this](const std::string& naam) {
    RecenteProjectbestanden().Schrappen(naam);
    RecenteProjectbestanden().Opslaan();
    MRUGDisplay();
    RecenteTekstbestanden().Schrappen(naam);
    RecenteTekstbestanden().Opslaan();
    MRUDisplay();
  };
  // Every successful save renews the picture beside the project.
  GeometriePlotHaak = [] { BewarenGeometrieVoorbeeld(QString::fromStdString(MainForm.Databestand)); };
}

TMainForm::~TMainForm() {
  if (huidigVenster == this) huidigVenster = nullptr;
}

QAction* TMainForm::Opdracht(const QString& naam) const { return findChild<QAction*>(naam); }

QAction* TMainForm::MaakOpdracht(QMenu* menu, const char* naam, void (TMainForm::*actie)()) {
  auto* a = new QAction(QString::fromLatin1(naam), menu ? static_cast<QObject*>(menu) : this);
  a->setObjectName(naam);
  if (menu) menu->addAction(a);
  if (actie) {
    VerbindenOpdracht(a, this, [this, actie] { (this->*actie)(); });
  } else {
    // Its window comes with a later part of the program.
    a->setEnabled(false);
  }
  return a;
}

void TMainForm::MakenMenus() {
  QMenuBar* balk = menuBar();
  auto maakMenu = [&](QWidget* ouder, const char* naam) {
    auto* m = new QMenu(QString::fromLatin1(naam), ouder);
    m->setObjectName(naam);
    m->menuAction()->setObjectName(naam);
    if (auto* b = qobject_cast<QMenuBar*>(ouder))
      b->addMenu(m);
    else if (auto* om = qobject_cast<QMenu*>(ouder))
      om->addMenu(m);
    return m;
  };

  QMenu* bestanden = maakMenu(balk, "Bestanden");
  MaakOpdracht(bestanden, "InlezenGeg", &TMainForm::InlezenGegClick)->setShortcut(Qt::Key_F2);
  // The recent projects below the open command, the recent text files below
  // the text editor; each list ends with its remove command.
  auto maakRecent = [&](const char* voorvoegsel, int aantal, void (TMainForm::*open)(int), const char* wissen,
                        void (TMainForm::*wissenActie)()) {
    for (int k = 0; k < aantal; ++k) {
      const QByteArray naam = QByteArray(voorvoegsel) + QByteArray::number(k + 1);
      QAction* a = MaakOpdracht(bestanden, naam.constData());
      a->setEnabled(true);
      a->setVisible(false);
      VerbindenOpdracht(a, this, [this, open, k] { (this->*open)(k); });
    }
    MaakOpdracht(bestanden, wissen, wissenActie);
  };
  maakRecent("MRUG", TRecenteProjectbestanden::MaxIndex + 1, &TMainForm::MRUGOpenChild, "Wissenlijst1",
             &TMainForm::Wissenlijst1Click);
  MaakOpdracht(bestanden, "SchrijvenGeg", &TMainForm::SchrijvenGegClick)->setShortcut(Qt::Key_F3);
  MaakOpdracht(bestanden, "SchrijvenGegAls", &TMainForm::SchrijvenGegAlsClick);
  MaakOpdracht(bestanden, "Verwijderenbestand1", &TMainForm::Verwijderenbestand1Click);
  bestanden->addSeparator();
  MaakOpdracht(bestanden, "BekijkenFile", &TMainForm::BekijkenFileClick)->setShortcut(Qt::Key_F5);
  maakRecent("MRU", TRecenteTekstbestanden::MaxIndex + 1, &TMainForm::MRUOpenChild, "Wissenlijst2",
             &TMainForm::Wissenlijst2Click);
  MaakOpdracht(bestanden, "BerekeningStarten", &TMainForm::BerekeningStartenClick)->setShortcut(Qt::Key_F8);
  bestanden->addSeparator();
  MaakOpdracht(bestanden, "Defaultdirectory1")->setVisible(false);
  MaakOpdracht(bestanden, "Einde", nullptr)->setEnabled(true);
  VerbindenOpdracht(Opdracht("Einde"), this, [this] { close(); });

  QMenu* invoer = maakMenu(balk, "InvoerControle");
  connect(invoer, &QMenu::aboutToShow, this, [this] {
    InvoerControleClick();
    InstellenMenuCodes();
  });
  MaakOpdracht(invoer, "Instellingen");
  MaakOpdracht(invoer, "TekstBovenUitvoer")->setEnabled(true);
  VerbindenOpdracht(Opdracht("TekstBovenUitvoer"), this, [this] {
    BewaaktOverig([this] {
      // One header text window: its command is off while it is open.
      QWidget* v = OpenenVenster(Vensternaam::VelstoTekstBovenUitvoer1);
      if (!v) return;
      Opdracht("TekstBovenUitvoer")->setEnabled(false);
      connect(v, &QObject::destroyed, this, [this] { Opdracht("TekstBovenUitvoer")->setEnabled(true); });
    });
    InstellenMenuCodes();
  });
  MaakOpdracht(invoer, "Eigenschappendamwand1");
  Opdracht("Eigenschappendamwand1")->setEnabled(true);
  VerbindenOpdracht(Opdracht("Eigenschappendamwand1"), this, [this] {
    BewaaktOverig([this] { OpenenInvoerVenster(Vensternaam::VelstoDamwandEigenschappen1); });
    // The item's check mark says whether the wall is filled in, not the click.
    InstellenMenuCodes();
  });
  MaakOpdracht(invoer, "Maaiveldpeilen1");
  MaakOpdracht(invoer, "Bovenbelastingenverticaal1");
  QMenu* randvoorwaarden = maakMenu(invoer, "Randvoorwaarden1");
  // The eight conditions open through their hub, which chooses the item
  // and opens the condition's window (the opener's number is item + 1).
  int conditie = 0;
  for (const char* n : {"AnkersStempels", "Horizontaleverendesteunpunten1", "Horizontalestarresteunpunten1",
                        "Volledigeinklemming1", "Horizontalekrachten1", "Momenten1", "Onderwaterbeton1",
                        "Willekeurigehorizontalebelasting1"}) {
    QAction* a = MaakOpdracht(randvoorwaarden, n);
    a->setEnabled(true);
    VerbindenOpdracht(a, this,
                      [item = ++conditie] { BewaaktOverig([item] { OpenenVenster(Vensternaam::VelstoHorizontaleCondities1, item); }); });
  }
  // The input windows that exist open through the window directory,
  // where the program registered them at its start.
  for (const auto& [opdracht, venster] : {std::pair{"Instellingen", Vensternaam::VelstoSetups},
                                          std::pair{"Maaiveldpeilen1", Vensternaam::VelstoMaaiveld1},
                                          std::pair{"Bovenbelastingenverticaal1", Vensternaam::VelstoBovenbelasting1}}) {
    QAction* a = Opdracht(opdracht);
    a->setEnabled(true);
    const TVensterNaam naam = venster;
    // The settings window opens without the geometry plot.
    VerbindenOpdracht(a, this,
                      [this, naam] { BewaaktOverig([&] { OpenenInvoerVenster(naam, naam != Vensternaam::VelstoSetups); }); });
  }
  MaakOpdracht(invoer, "Grondeigenschappen1")->setEnabled(true);
  VerbindenOpdracht(Opdracht("Grondeigenschappen1"), this,
                    [this] { BewaaktOverig([this] { OpenenInvoerVenster(Vensternaam::VelstoInvoerScherm1_1); }); });
  for (const char* n : menucodeOpdrachten) Opdracht(n)->setCheckable(true);
  invoer->addSeparator();
  MaakOpdracht(invoer, "CopieerALLEdatavanbouwfasenaarbouwfase1");
  VerbindenOpdracht(Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1"), this,
                    [] { BewaaktOverig([] { OpenenVenster(Vensternaam::VelstoKopierenBouwfasen1); }); });
  invoer->addSeparator();
  MaakOpdracht(invoer, "Controleplots1");
  MaakOpdracht(invoer, "Echoinvoergegevens1", &TMainForm::Echoinvoergegevens1Click);

  QMenu* grafisch = maakMenu(balk, "GrafischeUitvoer1");
  for (const char* n : {"KrachtverdelingDamwand11", "Drukverdelingtegendamwand11", "Glijvlakkenankerschot11",
                        "GlijvlakkenCulmann1", "StijfheidEIdiepwand1"})
    MaakOpdracht(grafisch, n);
  // The slide planes of the anchor wall are drawn in the geometry plot.
  VerbindenOpdracht(Opdracht("Glijvlakkenankerschot11"), this, [] {
    BewaaktOverig([] {
      GlijvlakkenAnkerschotTonen = true;
      OpenenVenster(Vensternaam::VelstoPlotGeometry1);
    });
  });

  // The plots open through the window directory: a command is on while its
  // window is known there (see BijwerkenPlotOpdrachten).
  for (const auto& [opdracht, venster] : plotOpdrachten) {
    const TVensterNaam naam = venster;
    const bool verversen = naam != Vensternaam::VelstoPlotGeometry1 && naam != Vensternaam::VelstoPlotCulmannDrukken1;
    VerbindenOpdracht(Opdracht(opdracht), this,
                      [this, naam, verversen] { BewaaktOverig([&] { OpenenPlot(naam, verversen); }); });
  }

  QMenu* init = maakMenu(balk, "Initialisatie1");
  MaakOpdracht(init, "Nieuwprobleem1", &TMainForm::Nieuwprobleem1Click);
  MaakOpdracht(init, "Voorbeeldinitialiseren2")->setEnabled(true);
  VerbindenOpdracht(Opdracht("Voorbeeldinitialiseren2"), this,
                    [this] { BewaaktOverig([this] { OpenenKeuzeVoorbeeld(this); }); });

  QMenu* scherm = maakMenu(balk, "SchermEdit");
  QMenu* indeling = maakMenu(scherm, "Schermindelingt1");
  MaakOpdracht(indeling, "Naastelkaar1", nullptr)->setEnabled(true);
  connect(Opdracht("Naastelkaar1"), &QAction::triggered, MdiArea, &QMdiArea::tileSubWindows);
  MaakOpdracht(indeling, "Achterelkaar1", nullptr)->setEnabled(true);
  connect(Opdracht("Achterelkaar1"), &QAction::triggered, MdiArea, &QMdiArea::cascadeSubWindows);
  MaakOpdracht(indeling, "AlleSchermensluiten1", &TMainForm::AlleSchermensluiten1Click)->setShortcut(Qt::Key_F10);
  MaakOpdracht(indeling, "Alleschermenminimaliseren1", nullptr)->setEnabled(true);
  VerbindenOpdracht(Opdracht("Alleschermenminimaliseren1"), this, [this] {
    const auto lijst = MdiArea->subWindowList();
    for (auto i = lijst.size(); i-- > 0;) lijst[i]->showMinimized();
  });
  MaakOpdracht(indeling, "Alleschermenmaximaliseren1", nullptr)->setEnabled(true);
  VerbindenOpdracht(Opdracht("Alleschermenmaximaliseren1"), this, [this] {
    const auto lijst = MdiArea->subWindowList();
    for (auto i = lijst.size(); i-- > 0;) lijst[i]->showNormal();
  });
  MaakOpdracht(scherm, "Klembord1", nullptr)->setEnabled(true);
  connect(Opdracht("Klembord1"), &QAction::triggered, this, [] { BewaaktOverig([] { OpenenKlembordViewer(); }); });

  QMenu* opties = maakMenu(balk, "Opties1");
  MaakOpdracht(opties, "UitvoerNEDERLANDS1");
  MaakOpdracht(opties, "Tipsbijstarten1")->setVisible(false);
  MaakOpdracht(opties, "Tipvandedag1")->setVisible(false);
  QAction* toolbar = MaakOpdracht(opties, "HorizontaleToolbar1", &TMainForm::HorizontaleToolbar1Click);
  toolbar->setCheckable(true);
  toolbar->setChecked(true);
  QMenu* calculator = maakMenu(opties, "Calculator1");
  MaakOpdracht(calculator, "Windowscalculator1");
  MaakOpdracht(calculator, "Probabilistischecaluculator1")->setEnabled(true);
  VerbindenOpdracht(Opdracht("Probabilistischecaluculator1"), this,
                    [] { BewaaktOverig([] { OpenenVenster(Vensternaam::ProbabilityCalculator); }); });
  MaakOpdracht(opties, "MetafileformaatcopierenKLEMbord1", &TMainForm::MetafileformaatcopierenKLEMbord1Click)
      ->setCheckable(true);
  MaakOpdracht(opties, "Achtergrondwerkblad1")->setVisible(false);
  MaakOpdracht(opties, "Bedrijfslogo1", nullptr)->setEnabled(true);
  VerbindenOpdracht(Opdracht("Bedrijfslogo1"), this, [this] { OpenenForm85(this); });
  MaakOpdracht(opties, "RTFformaatnumeriekeweergave1", &TMainForm::RTFformaatnumeriekeweergave1Click);
  MaakOpdracht(opties, "Printerinstellingen1", nullptr)->setEnabled(true);
  VerbindenOpdracht(Opdracht("Printerinstellingen1"), this, [this] { OpenenForm81(this); });
  MaakOpdracht(opties, "NumeriekGrafisch1", &TMainForm::NumeriekGrafisch1Click)->setCheckable(true);
  MaakOpdracht(opties, "UnitskNandmeters1")->setVisible(false);
  MaakOpdracht(opties, "StartWord1");
  MaakOpdracht(opties, "Uitvoerwetenschappelijkformaat1");
  MaakOpdracht(opties, "Skinning1");
  MaakOpdracht(opties, "Aanpassenformaatschermen1");
  MaakOpdracht(opties, "Automatischeversiecontrole1")->setCheckable(true);

  QMenu* help = maakMenu(balk, "N8");
  for (const char* n : {"HulpIndex1", "Info1", "Veranderingen1", "Checkfornewerversion1", "Systeeminfo1",
                        "VerbindingmetInterner1", "Homepage1"})
    MaakOpdracht(help, n);
  // The help index: the contents page of the help in the program's language.
  Opdracht("HulpIndex1")->setEnabled(true);
  VerbindenOpdracht(Opdracht("HulpIndex1"), this, [this] {
    InstellenHelpBestand();
    TonenHelp(0);
  });
}

void TMainForm::MakenWerkbalk() {
  Panel6 = new QToolBar(this);
  Panel6->setObjectName("Panel6");
  Panel6->setMovable(false);
  Panel6->setIconSize(QSize(24, 24));
  addToolBar(Qt::TopToolBarArea, Panel6);
  // Each button's icon by the freedesktop name of what it does; the plots
  // have pictures of their own.
  struct Knop {
    const char* naam;
    const char* icoon;
    void (TMainForm::*actie)();
  };
  const Knop knoppen[] = {
      {"SpeedButton16", "document-new", &TMainForm::SpeedButton16Click},
      {"SpeedButton3", "document-open", &TMainForm::InlezenGegClick},
      {"SpeedButton4", "document-save", &TMainForm::SchrijvenGegClick},
      {"SpeedButton5", "accessories-text-editor", &TMainForm::BekijkenFileClick},
      {"SpeedButton6", "media-playback-start", &TMainForm::BerekeningStartenClick},
      {"SpeedButton7", "ormitra-plot-geometrie", nullptr},
      {"SpeedButton9", "ormitra-plot-drukken", nullptr},
      {"SpeedButton8", "ormitra-plot-krachten", nullptr},
      {"SpeedButton10", "ormitra-plot-stijfheid", nullptr},
      {"SpeedButton17", "x-office-document-template", nullptr},
      {"SpeedButton18", "help-contents", nullptr},
      {"SpeedButton25", "zoom-in", nullptr},
      {"SpeedButton1", "applets-screenshooter", nullptr},
  };
  // The side panel's button sits at the toolbar's edge on the panel's side.
  // The panel follows its state however that changes: a click, the keyboard,
  // or assistive technology, whose "toggle" changes the state without a
  // click.
  InstallerenPaneelKnopToegang();
  QAction* paneel = MaakOpdracht(nullptr, "SpeedButton19", nullptr);
  paneel->setEnabled(true);
  paneel->setText(QString());
  paneel->setCheckable(true);
  connect(paneel, &QAction::toggled, this, [this] { BewaaktOverig([this] { SpeedButton19Click(); }); });
  paneel->setIcon(platform::qt::ThemaIcoon(QStringLiteral("format-justify-left")));
  Panel6->addAction(paneel);
  if (QWidget* w = Panel6->widgetForAction(paneel)) w->setObjectName("SpeedButton19");
  for (const Knop& k : knoppen) {
    QAction* a = MaakOpdracht(nullptr, k.naam, k.actie);
    // Icon only: no caption (the component name is none); the hint names
    // the button for the accessibility interface.
    a->setText(QString());
    a->setIcon(platform::qt::ThemaIcoon(QString::fromLatin1(k.icoon)));
    Panel6->addAction(a);
    if (QWidget* w = Panel6->widgetForAction(a)) w->setObjectName(k.naam);
  }
  for (const auto& [knop, opdracht] : knopOpdrachten) {
    const QString naam = QString::fromLatin1(opdracht);
    Opdracht(knop)->setEnabled(Opdracht(naam)->isEnabled());
    VerbindenOpdracht(Opdracht(knop), this, [this, naam] {
      if (QAction* a = Opdracht(naam)) a->trigger();
    });
  }
  Panel6->addSeparator();
  Panel16 = new QLabel(Panel6);
  Panel16->setObjectName("Panel16");
  Panel16->setMargin(4);
  QFont f = Panel16->font();
  f.setBold(true);
  Panel16->setFont(f);
  // A new window is in input mode; the navigation tree reads this label.
  Panel16->setText(Tekst(2504) + QString::fromUtf8(" \u2193"));
  Panel6->addWidget(Panel16);

  // The right-hand group: the home page, the browser choice and the clock;
  // the notice of a new version and the feedback link stay hidden until
  // their commands show them. The on-screen keyboard's button is on the
  // status line.
  auto* vulling = new QWidget(Panel6);
  vulling->setObjectName("Panel6Vulling");
  vulling->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
  Panel6->addWidget(vulling);
  auto* panel4 = new QWidget(Panel6);
  panel4->setObjectName("Panel4");
  auto* rechts = new QHBoxLayout(panel4);
  rechts->setContentsMargins(4, 0, 4, 0);
  auto* panel12 = new QLabel(panel4);
  panel12->setObjectName("Panel12");
  panel12->setVisible(false);
  auto* label7 = new QLabel(panel12);
  label7->setObjectName("Label7");
  auto* label5 = new QLabel(panel4);
  label5->setObjectName("Label5");
  connect(label5, &QLabel::linkActivated, this, [this] {
    if (QAction* a = Opdracht("Homepage1"); a && a->isEnabled()) a->trigger();
  });
  auto* radio1 = new QRadioButton(panel4);
  radio1->setObjectName("RadioButton1");
  auto* radio2 = new QRadioButton(panel4);
  radio2->setObjectName("RadioButton2");
  radio2->setChecked(true);
  Label1 = new QLabel(panel4);
  Label1->setObjectName("Label1");
  auto* panel18 = new QWidget(panel4);
  panel18->setObjectName("Panel18");
  panel18->setVisible(false);
  auto* feedback = new QPushButton(QStringLiteral("Feedback"), panel18);
  feedback->setObjectName("PDJRotoLabel2");
  connect(feedback, &QPushButton::clicked, this, [this] {
    if (QAction* a = Opdracht("VerbindingmetInterner1"); a && a->isEnabled()) a->trigger();
  });
  for (QWidget* w : {static_cast<QWidget*>(panel12), static_cast<QWidget*>(label5), static_cast<QWidget*>(radio1),
                     static_cast<QWidget*>(radio2), static_cast<QWidget*>(Label1), panel18})
    rechts->addWidget(w);
  Panel6->addWidget(panel4);
  auto* klok = new QTimer(this);
  klok->setObjectName("Timer2");
  klok->setInterval(250);
  connect(klok, &QTimer::timeout, this, [this] { Timer2Timer(); });
  klok->start();
  Timer2Timer();
}

void TMainForm::Timer2Timer() {
  Label1->setText(QLocale().toString(QTime::currentTime(), QLocale::LongFormat));
}

void TMainForm::MakenStatusregel() {
  QStatusBar* balk = statusBar();
  balk->setObjectName("StatusBar");
  auto maakPaneel = [&](const char* naam, QWidget* ouder) {
    auto* l = new QLabel(ouder);
    l->setObjectName(naam);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setMargin(2);
    return l;
  };
  StatusLine = maakPaneel("StatusLine", balk);
  balk->addWidget(StatusLine, 1);
  auto* panel9 = new QWidget(balk);
  panel9->setObjectName("Panel9");
  auto* lay = new QHBoxLayout(panel9);
  lay->setContentsMargins(2, 0, 2, 0);
  lay->setSpacing(2);
  Label4 = new QLabel(panel9);
  Label4->setObjectName("Label4");
  QFont verdana(QStringLiteral("Verdana"));
  verdana.setPixelSize(16);
  verdana.setBold(true);
  Label4->setFont(verdana);
  Label4->setStyleSheet(QStringLiteral("color: red;"));
  Label3 = new QLabel(panel9);
  Label3->setObjectName("Label3");
  Label2 = new QLabel(panel9);
  Label2->setObjectName("Label2");
  lay->addWidget(Label4);
  lay->addWidget(Label3);
  lay->addWidget(Label2);
  balk->addPermanentWidget(panel9);
  Panel5 = maakPaneel("Panel5", balk);
  Panel5->setText(QStringLiteral("[kN] , [m]"));
  balk->addPermanentWidget(Panel5);
  Panel2 = maakPaneel("Panel2", balk);
  balk->addPermanentWidget(Panel2);
  Panel7 = maakPaneel("Panel7", balk);
  balk->addPermanentWidget(Panel7);
  // The on-screen keyboard is the desktop's own program.
  auto* toetsenbord = new QToolButton(balk);
  toetsenbord->setObjectName("SpeedButton2");
  toetsenbord->setIcon(QIcon::fromTheme(QStringLiteral("input-keyboard")));
  toetsenbord->setText(QString::fromUtf8("\u2328"));
  toetsenbord->setAutoRaise(true);
  balk->addPermanentWidget(toetsenbord);
  connect(toetsenbord, &QToolButton::clicked, this, [] { BewaaktOverig([] { SpeedButton2Click(); }); });
}

void TMainForm::TaalKeuze() {
  ormitra::TaalKeuze();
  InstellenHelpBestand();
  setToolTip(Tekst(8));
  Opdracht("RTFformaatnumeriekeweergave1")->setEnabled(TaalNummer != 3);
  MainForm.MainformCaptionBasis = ProgrammaNaam(Tekst(9)).toStdString() + ProgrammaVersie;
  setWindowTitle(QString::fromStdString(MainForm.MainformCaptionBasis));

  if (auto* m = findChild<QMenu*>("Bestanden")) m->setTitle(Tekst(10));
  ZettenHint(Opdracht("Bestanden"), Tekst(11));
  for (const Bijschrift& b : bijschriften) {
    QObject* o = Opdracht(b.naam);
    if (!o) o = findChild<QWidget*>(b.naam);
    if (!o) continue;
    if (b.tekst) {
      if (auto* m = findChild<QMenu*>(b.naam))
        m->setTitle(Tekst(b.tekst));
      else
        ZettenTekst(o, Tekst(b.tekst));
    }
    if (b.hint) ZettenHint(o, Tekst(b.hint));
  }
  Opdracht("RTFformaatnumeriekeweergave1")->setText(RTFUitvoer ? Tekst(78) : Tekst(79));
  // The mode label in the new language; it keeps the mode it shows, so the
  // navigation tree rebuilt below keeps its node set.
  Panel16->setText(ModusUitvoer ? Tekst(2505) + QString::fromUtf8(" \u2191")
                                : Tekst(2504) + QString::fromUtf8(" \u2193"));
  // Two hidden commands without a caption of their own are named by their
  // hints.
  for (const char* n : {"Defaultdirectory1", "UnitskNandmeters1"}) Opdracht(n)->setText(Opdracht(n)->toolTip());
  // Captions the string table has no text for.
  const bool nederlands = TaalNummer == 1;
  Opdracht("VerbindingmetInterner1")->setText(QStringLiteral("E-mail"));
  Opdracht("Homepage1")->setText(Tekst(5990));
  Opdracht("Windowscalculator1")->setText(Tekst(5991));
  if (auto* l = findChild<QLabel*>("Label5"))
    l->setText(QStringLiteral("<a href=\"#\">") + Tekst(5990).toHtmlEscaped() + QStringLiteral("</a>"));
  // The keyboard button of the status line (plots have buttons of that name
  // too: only the status bar's own is meant).
  if (auto* k = statusBar()->findChild<QToolButton*>("SpeedButton2", Qt::FindDirectChildrenOnly)) {
    ZettenHint(k, Tekst(2340));
    k->setAccessibleName(Tekst(2340));
  }
  // The number-format panel of the status bar in the new language.
  TonenDecimaalScheidingsTeken();
  platform::qt::LadenQtVertaling(nederlands);
  ZettenHint(Opdracht("GrafischeUitvoer1"), Tekst(53) + "; " + Tekst(2556));
  Panel2->setText(Rekenopties.ProbabilistischeBerekening ? Tekst(174) : Tekst(173));
  if (Schermweergave.HDPI_Aware) {
    Panel7->setText(Tekst(2491));
    ZettenHint(Panel7, Tekst(2492));
  } else {
    Panel7->setText(Tekst(2292));
    ZettenHint(Panel7, Tekst(2301));
  }
  for (const char* n : {"Wissenlijst1", "Wissenlijst2"}) {
    Opdracht(n)->setText(Tekst(6356));
    ZettenHint(Opdracht(n), Tekst(2537));
  }
  // The progress window of the last run stays open beside the report.
  if (VelstoVoortgangRekenen1) VelstoVoortgangRekenen1->TekstenZetten();
  // Texts set at start-up that a switch of language must follow too: the
  // recent-file items, the mode panel's hint and the browser choice.
  MRUGDisplay();
  MRUDisplay();
  Panel16->setToolTip(Tekst(2506));
  if (auto* p4 = findChild<QToolBar*>(QStringLiteral("Panel4")))
    for (const auto& [naam, tekst] : {std::pair{"RadioButton1", 5903}, std::pair{"RadioButton2", 5904}})
      if (auto* r = p4->findChild<QRadioButton*>(QString::fromLatin1(naam))) r->setText(Tekst(tekst));
  ZettenHint(Opdracht("SpeedButton19"), Tekst(2552));
  // The right-hand group of the toolbar and its hidden companions.
  struct Rechts {
    const char* naam;
    int tekst, hint;
  };
  for (const Rechts& r : {Rechts{"Label7", 2481, 2482}, Rechts{"Panel12", 0, 2482}, Rechts{"RadioButton1", 2529, 2527},
                          Rechts{"RadioButton2", 2530, 2528}, Rechts{"Label5", 0, 2532}}) {
    QWidget* w = findChild<QWidget*>(r.naam);
    if (!w) continue;
    if (r.tekst) {
      if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(Tekst(r.tekst));
      else if (auto* k = qobject_cast<QAbstractButton*>(w))
        k->setText(Tekst(r.tekst));
    }
    ZettenHint(w, Tekst(r.hint));
    w->setAccessibleName(Tekst(r.hint));
  }
  if (auto* l = findChild<QWidget*>("PDJRotoLabel2")) {
    ZettenHint(l, Tekst(2531) + " (" + QStringLiteral("support@ormitra.example") + ")");
    l->setAccessibleName(Tekst(2531));
  }
  if (SplitView1) SplitView1->TaalKeuze();
  ZettenHint(Opdracht("Uitvoerwetenschappelijkformaat1"), Tekst(2405) + "; " + Tekst(2406));
  Opdracht("Uitvoerwetenschappelijkformaat1")->setText(Tekst(2388));
  UpdateMainform();
  InstellenSplitView1(InvoerDataSplitView);
}

void TMainForm::InstellenMenuCodes() {
  Panel2->setText(Rekenopties.ProbabilistischeBerekening ? Tekst(174) : Tekst(173));
  for (int i = 1; i <= 7; ++i) Opdracht(menucodeOpdrachten[i - 1])->setChecked(MainForm.MenucodesChecked[i]);
  Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1")->setEnabled(AantalBouwfasen > 1);
}

void TMainForm::ModeAanpassen(int Code) {
  QAction* grafisch = Opdracht("GrafischeUitvoer1");
  if (Code == 0 || Code == 1) ModusUitvoer = Code == 1;
  if (Code == 0) {
    Panel16->setText(Tekst(2504) + QString::fromUtf8(" \u2193"));
    // The output of the last run no longer belongs to the input being edited.
    SluitenKindvenster(EditForm);
    SluitenKindvenster(VelstoVoortgangRekenen1);
    delete VluchtigeInformatie;
    grafisch->setEnabled(false);
    ZettenHint(grafisch, Tekst(53) + "; " + Tekst(2556));
    for (const char* n : {"SpeedButton8", "SpeedButton9", "SpeedButton10"}) Opdracht(n)->setEnabled(false);
    // The side panel lists what the mode offers: the output plots it
    // listed are no longer there (the menu's graphical output is off). Its
    // node set follows the mode label, so a panel built for output while the
    // flag already said input is built again too.
    if (SplitView1 && (!InvoerDataSplitView || SplitView1->ToontUitvoer())) InstellenSplitView1(true);
  } else if (Code == 1) {
    Panel16->setText(Tekst(2505) + QString::fromUtf8(" \u2191"));
    grafisch->setEnabled(true);
    ZettenHint(grafisch, Tekst(53));
  }
  // A run shows or hides the commands that depend on its results (the
  // stiffness plot of a diaphragm wall).
  OpdrachtenBijwerken();
}

void TMainForm::BijwerkenPlotOpdrachten() {
  // A plot command is on while its window is known to the directory; the
  // result plots only in output mode, the stiffness plot for a diaphragm
  // wall only.
  const bool uitvoer = Opdracht("GrafischeUitvoer1")->isEnabled();
  // The result plots draw the last run: in input mode that run is another
  // project's, or of input changed since, so they do not open from the
  // menu, a toolbar button or the side panel until the project is
  // calculated.
  for (const auto& [opdracht, venster] : plotOpdrachten)
    Opdracht(opdracht)->setEnabled(OpenerBekend(venster) && (uitvoer || venster == Vensternaam::VelstoPlotGeometry1));
  Opdracht("SpeedButton7")->setEnabled(Opdracht("Controleplots1")->isEnabled());
  Opdracht("SpeedButton8")->setEnabled(uitvoer && Opdracht("KrachtverdelingDamwand11")->isEnabled());
  Opdracht("SpeedButton9")->setEnabled(uitvoer && Opdracht("Drukverdelingtegendamwand11")->isEnabled());
  Opdracht("SpeedButton10")->setEnabled(uitvoer && !Wand.DamwandGekozen && Opdracht("StijfheidEIdiepwand1")->isEnabled());
}

void TMainForm::UpdateMainform() {
  BerekeningGestart = false;
  MainForm.MainformCaptionBasis = ProgrammaNaam(Tekst(176)).toStdString() + ProgrammaVersie + " (64 bits)";
  setWindowTitle(QString::fromStdString(MainForm.MainformCaptionBasis + "  " + MainForm.Databestand));
  update();
}

void TMainForm::InvoerControleClick() {
  while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
  if (MainForm.BerekeningUitgevoerd) {
    platform::Haak().TonenMelding(ResourceLocalizer::GetString(1750), platform::MeldingSoort::Informatie,
                                  platform::Knop::OK);
    MainForm.BerekeningUitgevoerd = false;
    ModeAanpassen(0);
  }
}

void TMainForm::TonenDecimaalScheidingsTeken() {
  Label4->setText(FormaatDecimaalTeken == '.' ? QStringLiteral(".") : QStringLiteral(","));
  Label3->setText(Tekst(2391));
  ZettenHint(findChild<QWidget*>("Panel9"), Tekst(2389));
  ZettenHint(Label3, Tekst(2389));
  switch (NumeriekeInstellingen.UitvoerNumeriekFormaat) {
    case 0: Label2->setText(Tekst(2394)); break;
    case 1: Label2->setText(Tekst(2395)); break;
    case 2: Label2->setText(Tekst(2397)); break;
    default: break;
  }
}

void TMainForm::OpdrachtenBijwerken() {
  QAction* culmann = Opdracht("GlijvlakkenCulmann1");
  culmann->setVisible(MainForm.GlijvlakkenCulmann1.Zichtbaar);
  QAction* ei = Opdracht("StijfheidEIdiepwand1");
  ei->setVisible(MainForm.StijfheidEIdiepwand1.Zichtbaar);
  QAction* ankerschot = Opdracht("Glijvlakkenankerschot11");
  ankerschot->setVisible(MainForm.Glijvlakkenankerschot11.Zichtbaar);
  ankerschot->setEnabled(OpenerBekend(Vensternaam::VelstoPlotGeometry1) && Opdracht("GrafischeUitvoer1")->isEnabled());
  QAction* knop = Opdracht("SpeedButton10");
  knop->setVisible(MainForm.SpeedButton10.Zichtbaar);
  BijwerkenPlotOpdrachten();
}

void TMainForm::InstellenSplitView1(bool Invoer) {
  InvoerDataSplitView = Invoer;
  if (SplitView1) SplitView1->InstellenSplitView1(Invoer);
}

void TMainForm::NaNieuwProject() {
  MainForm.BerekeningUitgevoerd = false;
  ResultatenActueel = false;
  // Input mode takes the side panel back to the input's nodes too.
  ModeAanpassen(0);
}

void TMainForm::PlaatsPanel14(bool Links) {
  QAction* knop = Opdracht("SpeedButton19");
  if (!knop) return;
  const auto acties = Panel6->actions();
  if (acties.isEmpty() || (Links ? acties.first() : acties.last()) == knop) return;
  Panel6->removeAction(knop);
  if (Links || acties.isEmpty())
    Panel6->insertAction(Panel6->actions().value(0), knop);
  else
    Panel6->addAction(knop);
  if (QWidget* w = Panel6->widgetForAction(knop)) w->setObjectName("SpeedButton19");
}

void TMainForm::SpeedButton19Click() {
  if (SplitView1) SplitView1->SpeedButton19Click(Opdracht("SpeedButton19")->isChecked());
}

void TMainForm::OpenenInvoerVenster(TVensterNaam Naam, bool PlotVerversen) {
  if (PlotVerversen && NumeriekPlusGrafisch) Controleplots1Click();
  // An open window's opener brings it to the front instead of making another.
  OpenenVenster(Naam);
}

void TMainForm::OpenenPlot(TVensterNaam Naam, bool PlotVerversen) {
  if (PlotVerversen && NumeriekPlusGrafisch && Naam != Vensternaam::VelstoPlotGeometry1) Controleplots1Click();
  // The stiffness plot stays when it is open; any other plot is made anew.
  if (Naam == Vensternaam::EIEffDiepwand && Formvariabele(Naam)) return;
  // The geometry plot's opener replaces its plot itself (keeping the choice
  // of slip planes of the command that asked for it).
  if (QWidget* oud = Formvariabele(Naam); oud && Naam != Vensternaam::VelstoPlotGeometry1) SluitenKindvenster(oud);
  OpenenVenster(Naam);
}

void TMainForm::Controleplots1Click() {
  // The geometry plot's opener replaces an open plot by a new one.
  OpenenVenster(Vensternaam::VelstoPlotGeometry1);
}

void TMainForm::Echoinvoergegevens1Click() {
  // The echo is named after the project, as the report is; the user never
  // sees an internal name in the editor's caption or its "Saved as" line.
  const std::string naam = EchoBestandsnaam(MainForm.Databestand);
  // The echo shows the input as it stands now, as a run would take it.
  if (SchrijvenEchoVanInvoer(InvoerRecords, naam)) TonenUitvoer(naam);
}

void TMainForm::SpeedButton8Click() {
  // The tool button runs the menu command, which opens the plot once.
  Opdracht("SpeedButton8")->trigger();
}

void TMainForm::AlleSchermensluiten1Click() { SluitenAlleKindvensters(); }

bool TMainForm::SluitenAlleKindvensters(const QWidget* behalve) {
  const auto lijst = MdiArea->subWindowList();
  bool alle = true;
  for (auto i = lijst.size(); i-- > 0;)
    if (lijst[i] != behalve && !lijst[i]->close()) alle = false;
  return alle;
}

void TMainForm::HorizontaleToolbar1Click() {
  ToolbarAanwezig = !ToolbarAanwezig;
  Panel6->setVisible(ToolbarAanwezig);
  Opdracht("HorizontaleToolbar1")->setChecked(ToolbarAanwezig);
}

void TMainForm::closeEvent(QCloseEvent* e) {
  if (FormClose()) {
    e->accept();
    // The program ends with its main window: the windows of their own (the
    // start-up information, its capabilities list) would otherwise keep
    // it running, unseen behind where the main window was.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w != this && !w->parentWidget() && w->isVisible()) w->close();
    FormDestroy();
  } else {
    e->ignore();
  }
}

bool TMainForm::event(QEvent* e) {
  // The hint of the command under the mouse goes to the status line.
  if (e->type() == QEvent::StatusTip) {
    StatusLine->setText(static_cast<QStatusTipEvent*>(e)->tip());
    return true;
  }
  return QMainWindow::event(e);
}

void TMainForm::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  // After the activation has settled: the first activation may show a
  // message, which must not run inside the event that activates.
  if (e->type() == QEvent::ActivationChange && isActiveWindow())
    QTimer::singleShot(0, this, [this] {
      if (isActiveWindow()) FormActivate();
    });
}

}  // namespace ormitra
