#include "ormitra/shell/VelstoMain.h"

#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/plots/VelstoPlotGeometry.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QTranslator>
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
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/VelstoKeuzeVoorbeeld.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Iconen.h"

namespace ormitra {

namespace {

TMainForm* huidigVenster = nullptr;

// The program is called Ormitra wherever a text names it by its old name.
QString ProgrammaNaam(QString tekst) { return tekst.replace(QStringLiteral("Brenlo"), QStringLiteral("Ormitra")); }

// The seven input commands whose check marks show the menu-state codes.
constexpr const char* menucodeOpdrachten[7] = {"Instellingen",      "TekstBovenUitvoer",          "Eigenschappendamwand1",
                                               "Maaiveldpeilen1",   "Bovenbelastingenverticaal1", "Randvoorwaarden1",
                                               "Grondeigenschappen1"};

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
  if (auto* a = qobject_cast<QAction*>(o)) a->setText(tekst);
  else if (auto* l = qobject_cast<QLabel*>(o)) l->setText(tekst);
}

// Qt's own texts (file dialogs, standard buttons) in the program's language:
// Qt's Dutch translation while the language is Dutch, Qt's English otherwise.
void LadenQtVertaling(bool nederlands) {
  static std::unique_ptr<QTranslator> vertaling;
  if (vertaling) {
    QCoreApplication::removeTranslator(vertaling.get());
    vertaling.reset();
  }
  if (!nederlands) return;
  auto nieuw = std::make_unique<QTranslator>();
  if (!nieuw->load(QStringLiteral("qtbase_nl"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
  QCoreApplication::installTranslator(nieuw.get());
  vertaling = std::move(nieuw);
}

}  // namespace

TMainForm* Hoofdvenster() { return huidigVenster; }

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
  MakenWerkbalk();
  MakenStatusregel();
  resize(1280, 800);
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
    connect(a, &QAction::triggered, this, [this, actie] { (this->*actie)(); });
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
    if (auto* b = qobject_cast<QMenuBar*>(ouder)) b->addMenu(m);
    else if (auto* om = qobject_cast<QMenu*>(ouder)) om->addMenu(m);
    return m;
  };

  QMenu* bestanden = maakMenu(balk, "Bestanden");
  MaakOpdracht(bestanden, "InlezenGeg", &TMainForm::InlezenGegClick)->setShortcut(Qt::Key_F2);
  MaakOpdracht(bestanden, "SchrijvenGeg", &TMainForm::SchrijvenGegClick)->setShortcut(Qt::Key_F3);
  MaakOpdracht(bestanden, "SchrijvenGegAls", &TMainForm::SchrijvenGegAlsClick);
  MaakOpdracht(bestanden, "Verwijderenbestand1", &TMainForm::Verwijderenbestand1Click);
  bestanden->addSeparator();
  MaakOpdracht(bestanden, "BekijkenFile", &TMainForm::BekijkenFileClick)->setShortcut(Qt::Key_F5);
  MaakOpdracht(bestanden, "BerekeningStarten", &TMainForm::BerekeningStartenClick)->setShortcut(Qt::Key_F8);
  bestanden->addSeparator();
  MaakOpdracht(bestanden, "Defaultdirectory1")->setVisible(false);
  MaakOpdracht(bestanden, "Einde", nullptr)->setEnabled(true);
  connect(Opdracht("Einde"), &QAction::triggered, this, [this] { close(); });

  QMenu* invoer = maakMenu(balk, "InvoerControle");
  connect(invoer, &QMenu::aboutToShow, this, [this] { InvoerControleClick(); });
  MaakOpdracht(invoer, "Instellingen");
  MaakOpdracht(invoer, "TekstBovenUitvoer")->setEnabled(true);
  connect(Opdracht("TekstBovenUitvoer"), &QAction::triggered, this, [this] {
    BewaaktOverig([this] {
      // One header text window: its command is off while it is open.
      QWidget* v = OpenenVenster("VelstoTekstBovenUitvoer1");
      if (!v) return;
      Opdracht("TekstBovenUitvoer")->setEnabled(false);
      connect(v, &QObject::destroyed, this, [this] { Opdracht("TekstBovenUitvoer")->setEnabled(true); });
    });
    InstellenMenuCodes();
  });
  MaakOpdracht(invoer, "Eigenschappendamwand1");
  Opdracht("Eigenschappendamwand1")->setEnabled(true);
  connect(Opdracht("Eigenschappendamwand1"), &QAction::triggered, this, [this] {
    BewaaktOverig([] { OpenenVenster("VelstoDamwandEigenschappen1"); });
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
    connect(a, &QAction::triggered, this,
            [item = ++conditie] { BewaaktOverig([item] { OpenenVenster("VelstoHorizontaleCondities1", item); }); });
  }
  // The input windows that exist open through the window directory,
  // where the program registered them at its start.
  for (const auto& [opdracht, venster] : {std::pair{"Instellingen", "VelstoSetups"},
                                          std::pair{"Maaiveldpeilen1", "VelstoMaaiveld1"},
                                          std::pair{"Bovenbelastingenverticaal1", "VelstoBovenbelasting1"}}) {
    QAction* a = Opdracht(opdracht);
    a->setEnabled(true);
    const std::string naam = venster;
    connect(a, &QAction::triggered, this, [naam] { BewaaktOverig([&naam] { OpenenVenster(naam); }); });
  }
  MaakOpdracht(invoer, "Grondeigenschappen1")->setEnabled(true);
  connect(Opdracht("Grondeigenschappen1"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("VelstoInvoerScherm1_1"); }); });
  for (const char* n : menucodeOpdrachten) Opdracht(n)->setCheckable(true);
  invoer->addSeparator();
  MaakOpdracht(invoer, "CopieerALLEdatavanbouwfasenaarbouwfase1");
  connect(Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("VelstoKopierenBouwfasen1"); }); });
  invoer->addSeparator();
  MaakOpdracht(invoer, "Controleplots1")->setEnabled(true);
  connect(Opdracht("Controleplots1"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("VelstoPlotGeometry1"); }); });
  MaakOpdracht(invoer, "Echoinvoergegevens1");

  QMenu* grafisch = maakMenu(balk, "GrafischeUitvoer1");
  for (const char* n : {"KrachtverdelingDamwand11", "Drukverdelingtegendamwand11", "Glijvlakkenankerschot11",
                        "GlijvlakkenCulmann1", "StijfheidEIdiepwand1"})
    MaakOpdracht(grafisch, n);
  // The force plots, from the menu and the tool button, in output mode.
  Opdracht("KrachtverdelingDamwand11")->setEnabled(true);
  connect(Opdracht("KrachtverdelingDamwand11"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("VelstoPlotKrachtsVerdeling1"); }); });
  Opdracht("Drukverdelingtegendamwand11")->setEnabled(true);
  connect(Opdracht("Drukverdelingtegendamwand11"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("VelstoPlotDrukVerdeling1"); }); });
  connect(Opdracht("StijfheidEIdiepwand1"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("EIEffDiepwand"); }); });
  // The slide planes of the anchor wall are drawn in the geometry plot.
  connect(Opdracht("Glijvlakkenankerschot11"), &QAction::triggered, this, [] {
    BewaaktOverig([] {
      GlijvlakkenAnkerschotTonen = true;
      OpenenVenster("VelstoPlotGeometry1");
    });
  });

  QMenu* init = maakMenu(balk, "Initialisatie1");
  MaakOpdracht(init, "Nieuwprobleem1", &TMainForm::Nieuwprobleem1Click);
  MaakOpdracht(init, "Voorbeeldinitialiseren2")->setEnabled(true);
  connect(Opdracht("Voorbeeldinitialiseren2"), &QAction::triggered, this,
          [this] { BewaaktOverig([this] { OpenenKeuzeVoorbeeld(this); }); });

  QMenu* scherm = maakMenu(balk, "SchermEdit");
  QMenu* indeling = maakMenu(scherm, "Schermindelingt1");
  MaakOpdracht(indeling, "Naastelkaar1", nullptr)->setEnabled(true);
  connect(Opdracht("Naastelkaar1"), &QAction::triggered, MdiArea, &QMdiArea::tileSubWindows);
  MaakOpdracht(indeling, "Achterelkaar1", nullptr)->setEnabled(true);
  connect(Opdracht("Achterelkaar1"), &QAction::triggered, MdiArea, &QMdiArea::cascadeSubWindows);
  MaakOpdracht(indeling, "AlleSchermensluiten1", &TMainForm::AlleSchermensluiten1Click)->setShortcut(Qt::Key_F10);
  MaakOpdracht(indeling, "Alleschermenminimaliseren1", nullptr)->setEnabled(true);
  connect(Opdracht("Alleschermenminimaliseren1"), &QAction::triggered, this, [this] {
    const auto lijst = MdiArea->subWindowList();
    for (auto i = lijst.size(); i-- > 0;) lijst[i]->showMinimized();
  });
  MaakOpdracht(indeling, "Alleschermenmaximaliseren1", nullptr)->setEnabled(true);
  connect(Opdracht("Alleschermenmaximaliseren1"), &QAction::triggered, this, [this] {
    const auto lijst = MdiArea->subWindowList();
    for (auto i = lijst.size(); i-- > 0;) lijst[i]->showNormal();
  });
  MaakOpdracht(scherm, "Klembord1", nullptr)->setEnabled(true);
  connect(Opdracht("Klembord1"), &QAction::triggered, this, [] {
    // There is no clipboard viewer on this system: the command's own failure.
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    platform::Haak().TonenMelding(ResourceLocalizer::GetString(163), platform::MeldingSoort::Waarschuwing,
                                  platform::Knop::OK);
  });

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
  connect(Opdracht("Probabilistischecaluculator1"), &QAction::triggered, this,
          [] { BewaaktOverig([] { OpenenVenster("ProbabilityCalculator"); }); });
  MaakOpdracht(opties, "MetafileformaatcopierenKLEMbord1", &TMainForm::MetafileformaatcopierenKLEMbord1Click)
      ->setCheckable(true);
  MaakOpdracht(opties, "Achtergrondwerkblad1")->setVisible(false);
  MaakOpdracht(opties, "Bedrijfslogo1", nullptr)->setEnabled(true);
  connect(Opdracht("Bedrijfslogo1"), &QAction::triggered, this, [this] { OpenenForm85(this); });
  MaakOpdracht(opties, "RTFformaatnumeriekeweergave1", &TMainForm::RTFformaatnumeriekeweergave1Click);
  MaakOpdracht(opties, "Printerinstellingen1", nullptr)->setEnabled(true);
  connect(Opdracht("Printerinstellingen1"), &QAction::triggered, this, [this] { OpenenForm81(this); });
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
      {"SpeedButton8", "ormitra-plot-krachten", &TMainForm::SpeedButton8Click},
      {"SpeedButton10", "ormitra-plot-stijfheid", nullptr},
      {"SpeedButton17", "x-office-document-template", nullptr},
      {"SpeedButton18", "help-contents", nullptr},
      {"SpeedButton25", "zoom-in", nullptr},
      {"SpeedButton1", "applets-screenshooter", nullptr},
  };
  for (const Knop& k : knoppen) {
    QAction* a = MaakOpdracht(nullptr, k.naam, k.actie);
    // Icon only: no caption (the component name is none); the hint names
    // the button for the accessibility interface.
    a->setText(QString());
    a->setIcon(platform::qt::ThemaIcoon(QString::fromLatin1(k.icoon)));
    Panel6->addAction(a);
    if (QWidget* w = Panel6->widgetForAction(a)) w->setObjectName(k.naam);
  }
  // The geometry plot button opens what the menu command opens.
  Opdracht("SpeedButton7")->setEnabled(true);
  connect(Opdracht("SpeedButton7"), &QAction::triggered, Opdracht("Controleplots1"), &QAction::trigger);
  connect(Opdracht("SpeedButton9"), &QAction::triggered, Opdracht("Drukverdelingtegendamwand11"), &QAction::trigger);
  connect(Opdracht("SpeedButton10"), &QAction::triggered, Opdracht("StijfheidEIdiepwand1"), &QAction::trigger);
  Panel6->addSeparator();
  Panel16 = new QLabel(Panel6);
  Panel16->setObjectName("Panel16");
  Panel16->setMargin(4);
  QFont f = Panel16->font();
  f.setBold(true);
  Panel16->setFont(f);
  Panel6->addWidget(Panel16);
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
}

void TMainForm::TaalKeuze() {
  ormitra::TaalKeuze();
  InstellenHelpBestand();
  setToolTip(Tekst(8));
  Opdracht("RTFformaatnumeriekeweergave1")->setEnabled(TaalNummer != 3);
  MainForm.MainformCaptionBasis = ProgrammaNaam(Tekst(9)).toStdString() + ProgrammaVersie;
  setWindowTitle(QString::fromStdString(MainForm.MainformCaptionBasis));

  if (auto* m = findChild<QMenu*>("Bestanden")) m->setTitle("|| " + Tekst(10));
  ZettenHint(Opdracht("Bestanden"), Tekst(11));
  for (const Bijschrift& b : bijschriften) {
    QObject* o = Opdracht(b.naam);
    if (!o) o = findChild<QWidget*>(b.naam);
    if (!o) continue;
    if (b.tekst) {
      if (auto* m = findChild<QMenu*>(b.naam)) m->setTitle(Tekst(b.tekst));
      else ZettenTekst(o, Tekst(b.tekst));
    }
    if (b.hint) ZettenHint(o, Tekst(b.hint));
  }
  Opdracht("RTFformaatnumeriekeweergave1")->setText(RTFUitvoer ? Tekst(78) : Tekst(79));
  // Captions the string table has no text for.
  const bool nederlands = TaalNummer == 1;
  Opdracht("VerbindingmetInterner1")->setText(QStringLiteral("E-mail"));
  Opdracht("Homepage1")->setText(nederlands ? QStringLiteral("Homepage") : QStringLiteral("Home page"));
  Opdracht("Windowscalculator1")
      ->setText(nederlands ? QStringLiteral("Windows-rekenmachine") : QStringLiteral("Windows calculator"));
  LadenQtVertaling(nederlands);
  ZettenHint(Opdracht("GrafischeUitvoer1"), Tekst(53) + "; " + Tekst(2556));
  Panel2->setText(ProbabilistischeBerekening ? Tekst(174) : Tekst(173));
  if (Schermweergave.HDPI_Aware) {
    Panel7->setText(Tekst(2491));
    ZettenHint(Panel7, Tekst(2492));
  } else {
    Panel7->setText(Tekst(2292));
    ZettenHint(Panel7, Tekst(2301));
  }
  ZettenHint(Opdracht("Uitvoerwetenschappelijkformaat1"), Tekst(2405) + "; " + Tekst(2406));
  Opdracht("Uitvoerwetenschappelijkformaat1")->setText(Tekst(2388));
  UpdateMainform();
  InstellenSplitView1(InvoerDataSplitView);
}

void TMainForm::InstellenMenuCodes() {
  Panel2->setText(ProbabilistischeBerekening ? Tekst(174) : Tekst(173));
  for (int i = 1; i <= 7; ++i) Opdracht(menucodeOpdrachten[i - 1])->setChecked(MainForm.MenucodesChecked[i]);
  Opdracht("CopieerALLEdatavanbouwfasenaarbouwfase1")->setEnabled(AantalBouwfasen > 1);
}

void TMainForm::ModeAanpassen(int Code) {
  QAction* grafisch = Opdracht("GrafischeUitvoer1");
  if (Code == 0) {
    Panel16->setText(Tekst(2504) + QString::fromUtf8(" \u2193"));
    // The output of the last run no longer belongs to the input being edited.
    SluitenKindvenster(EditForm);
    SluitenKindvenster(VelstoVoortgangRekenen1);
    delete VluchtigeInformatie;
    grafisch->setEnabled(false);
    ZettenHint(grafisch, Tekst(53) + "; " + Tekst(2556));
    for (const char* n : {"SpeedButton8", "SpeedButton9", "SpeedButton10"}) Opdracht(n)->setEnabled(false);
  } else if (Code == 1) {
    Panel16->setText(Tekst(2505) + QString::fromUtf8(" \u2191"));
    grafisch->setEnabled(true);
    ZettenHint(grafisch, Tekst(53));
    // The plot windows come later; their buttons follow the mode once they
    // exist.
    Opdracht("SpeedButton8")->setEnabled(true);
    Opdracht("SpeedButton9")->setEnabled(true);
    Opdracht("SpeedButton10")->setEnabled(!DamwandGekozen);
  }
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
  ankerschot->setEnabled(true);
  QAction* knop = Opdracht("SpeedButton10");
  knop->setVisible(MainForm.SpeedButton10.Zichtbaar);
  // The Culmann plot window comes later; until then it stays off.
  culmann->setEnabled(false);
  ei->setEnabled(true);
  knop->setEnabled(MainForm.SpeedButton10.Ingeschakeld);
}

void TMainForm::InstellenSplitView1(bool Invoer) {
  // The navigation panel comes with its own part of the program; the flag is
  // kept so that it starts in the right mode.
  InvoerDataSplitView = Invoer;
}

void TMainForm::SpeedButton8Click() {
  BewaaktOverig([] { OpenenVenster("VelstoPlotKrachtsVerdeling1"); });
}

void TMainForm::AlleSchermensluiten1Click() { SluitenAlleKindvensters(); }

bool TMainForm::SluitenAlleKindvensters() {
  const auto lijst = MdiArea->subWindowList();
  bool alle = true;
  for (auto i = lijst.size(); i-- > 0;)
    if (!lijst[i]->close()) alle = false;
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
