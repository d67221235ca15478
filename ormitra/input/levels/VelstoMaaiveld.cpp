/*
 * Builds and runs the input window for the levels per construction phase: surface and groundwater
 * levels, slopes, their deviations, the bend points of the surface and the volumetric weight of
 * water. The constructor makes the controls, fills them from Peilen, takes a snapshot and only
 * then connects the handlers. Typing and moving through the grids write to Peilen straight away;
 * OK stores everything again with checks, and Cancel restores the snapshot. After a refused OK the
 * typed levels wait in getypt_, and the storing routines call Hervatten first to bring them back.
 * Grids 1 to 5 and 8 have a row per phase, grids 6 and 7 a row per bend point.
 */
#include "ormitra/input/levels/VelstoMaaiveld.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPointer>
#include <QPushButton>
#include <QStyle>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <tuple>
#include <vector>

#include "ormitra/input/levels/VelstoKansVerdeling.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

std::string G(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

// The rows of a bend-point grid: from column 1, none to MaxKnikpunten, a new
// point at 0.
TRijGrenzen KnikpuntGrenzen() { return {.EersteKolom = 1, .MinAantal = 0, .MaxAantal = MaxKnikpunten, .NieuweTekst = F(0)}; }

// The bend-point counts of a side (0 left), per phase.
FaseAantal& Knikpuntaantallen(int Zijde) { return Zijde == 0 ? Peilen.AantalKnikpuntenLinks : Peilen.AantalKnikpuntenRechts; }

// The undo and redo buttons of each grid, by grid number.
constexpr int undoKnopNr[9] = {0, 1, 2, 3, 7, 8, 5, 6, 4};
// The grid's hint away from the row numbers (0: none).
constexpr int gridHint[9] = {0, 1338, 1334, 1335, 1336, 1337, 1333, 1333, 0};

QWidget* Paneel(QWidget* ouder, const char* naam) {
  auto* w = new QWidget(ouder);
  w->setObjectName(naam);
  return w;
}

// A label, bold for a caption, wrapping its text.
QLabel* Opschrift(QWidget* ouder, const char* naam, int tekst, bool vet = false) {
  // Text number 0 makes an empty label, to be filled once the run options are known.
  auto* l = MaakOnderdeel<QLabel>(ouder, naam, tekst ? Tekst(tekst) : QString());
  if (vet) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
  l->setWordWrap(true);
  return l;
}

// Real to whole pixels, halves to even.
int Afronden(double x) { return static_cast<int>(std::nearbyint(x)); }

// Turns the tab index, counted from 0, into a phase number counted from 1. An index of -1, no
// selection, also gives phase 1, so a caller that must not touch phase 1 by accident has to test
// TabIndex itself.
int Fase0(const TTabSet* t) { return std::max(t->TabIndex() + 1, 1); }

}  // namespace

// With HDPI_Aware set, a CurrentScaleFactor of 144 gives 1.5. Otherwise the factor is the ratio of
// the two screen heights, and a starting height of 0 gives 1 instead of a division by zero.
double TVelstoMaaiveld1::Maatfactor() {
  if (Schermweergave.HDPI_Aware) return Schermweergave.CurrentScaleFactor / 96.0;
  return SchermHoogteStart > 0 ? static_cast<double>(ReferentieSchermHoogte) / SchermHoogteStart : 1.0;
}

// The right half widens the window and a missing slope panel shortens it. For f = 1.5 without the
// probabilistic part and without slopes the width is 652.5, rounded to 652, and the height 1118 -
// 278 = 840. The two height terms are rounded separately, so their difference can be a pixel off
// from rounding once.
QSize TVelstoMaaiveld1::BepalenVensterMaat(double f) {
  const int breedte = Rekenopties.ProbabilistischeBerekening ? Afronden(f * 852) : Afronden(f * 435);
  const int hoogte = Afronden(f * 745) - (Rekenopties.HellendeWandMaaiveld ? 0 : Afronden(f * 185));
  return {breedte, hoogte};
}

TVelstoMaaiveld1::TVelstoMaaiveld1(QWidget* ouder) : TInvoerVenster(Vensternaam::VelstoMaaiveld1, ouder) {
  InvoerGroep(TInvoerGroep::Peilgegevens);
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 4000;
  SchalenFormulier(this);
  setWindowTitle(Tekst(1303));

  // The controls in the order the focus chain follows: left half, right
  // half, bottom.
  QWidget* linkerhelft = BouwenLinkerhelft();
  BouwenRechterhelft();
  BouwenOnderrand();
  OpmakenVenster(linkerhelft);
  InstellenGrids();

  // Creation, in the order the handlers rely on: the grids filled, the
  // snapshot, the undo sets, then the handlers.
  Netgeopend = true;
  VullenPeilGrids();
  // Only the labels of the first bend-point page are set here. HerbouwenKnikpuntTabs copies them
  // to the second page, so this has to come before that call.
  if (Rekenopties.GekniktMaaiveld) {
    LabelEffect10->setText(Tekst(1311));
    StaticText2->setText(Tekst(588));
    Label7->setText(Tekst(Rekenopties.NiveausTovNAP ? 1312 : 1313));
  }
  // The whole level record is copied, as both Cancel and a refused OK put all of it back. No
  // handler is connected yet, so no edit can have slipped in.
  momentopname_ = Peilen;
  BeginnenUndo();
  KoppelenGrids();
  KoppelenScrollen();
  KoppelenKnikpuntBediening();
  KoppelenBediening();

  // The bend-point pages show phase 1 from the start, so that a store
  // before the first activation finds its phase.
  HerbouwenKnikpuntTabs();
  // The right half is built in any case and merely hidden, so grids 4 and 5 and the radio groups
  // exist for the code that loops over them.
  Rechterhelft->setVisible(Rekenopties.ProbabilistischeBerekening);
  AanmeldenDiensten();
}

// Creates a grid with its undo and redo buttons and files all three under the grid number. The
// object names of the buttons follow undoKnopNr instead: grid 4 gets UndoButton7 and grid 8 gets
// UndoButton4. Code should therefore reach a button through the grid number and not derive its
// name from it.
TStringGrid* TVelstoMaaiveld1::MaakGrid(QWidget* ouder, int nr) {
  const std::string naam = "StringGrid" + std::to_string(nr);
  auto* g = new TStringGrid(ouder, naam.c_str());
  g->ColCount(3);
  g->FixedCols(1);
  g->DefaultColWidth(92);
  g->ColWidths(0, 118);
  grids_[static_cast<std::size_t>(nr)] = g;
  const int k = undoKnopNr[nr];
  const std::string u = "UndoButton" + std::to_string(k), r = "RedoButton" + std::to_string(k);
  undoKnoppen_[static_cast<std::size_t>(nr)] = MaakOnderdeel<QPushButton>(ouder, u.c_str(), Tekst(1859));
  redoKnoppen_[static_cast<std::size_t>(nr)] = MaakOnderdeel<QPushButton>(ouder, r.c_str(), Tekst(1858));
  // As wide as their captions: the style's wider least button made the two
  // halves of a probabilistic project wider than the window on a screen of
  // 1280 pixels.
  for (QPushButton* b : {undoKnoppen_[static_cast<std::size_t>(nr)], redoKnoppen_[static_cast<std::size_t>(nr)]}) {
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance(b->text()) +
                       2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin) + 8);
    b->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  return g;
}

// One level grid under its bold caption, with its help link and undo
// buttons between them and an optional remark below; a panel of its own
// lies flush in its half, a tab page keeps the style's margins.
void TVelstoMaaiveld1::OpmakenGridPaneel(QWidget* paneel, QLabel* kop, int nr, const char* hulp, QLabel* onder,
                                         bool randloos) {
  // The grid and its buttons must exist by now: the callers run MaakGrid with the same number
  // first.
  auto* l = new QVBoxLayout(paneel);
  if (randloos) l->setContentsMargins(0, 0, 0, 0);
  l->addWidget(kop);
  auto* rij = new QHBoxLayout;
  rij->addWidget(ToetsenHelpLabel(paneel, hulp));
  rij->addStretch();
  rij->addWidget(UndoKnop(nr));
  rij->addWidget(RedoKnop(nr));
  l->addLayout(rij);
  l->addWidget(Grid(nr));
  if (onder) l->addWidget(onder);
}

QWidget* TVelstoMaaiveld1::BouwenLinkerhelft() {
  // Left half: deterministic data.
  auto* linkerhelft = Paneel(this, "Linkerhelft");
  KopLinks = Opschrift(linkerhelft, "KopLinks", 0, true);
  KopLinks->setText(QStringLiteral("<----------- ") + Tekst(621) + QStringLiteral("  --------------->"));
  KopLinks->setAlignment(Qt::AlignCenter);
  BouwenPaneelMaaiveld(linkerhelft);
  BouwenPaneelKnikpunten(linkerhelft);
  BouwenPaneelWaterstanden(linkerhelft);
  BouwenPaneelHellingen(linkerhelft);

  auto* links = new QVBoxLayout(linkerhelft);
  links->setContentsMargins(0, 0, 0, 0);
  links->addWidget(KopLinks);
  links->addWidget(Panel1);
  // The bend-point panel takes the spare height while it is shown. When it is hidden, the stretch
  // at the end takes it and keeps the other panels together at the top.
  links->addWidget(Panel6, 1);
  links->addWidget(TabbedNotebook2);
  links->addWidget(Panel3);
  links->addStretch();
  return linkerhelft;
}

void TVelstoMaaiveld1::BouwenPaneelMaaiveld(QWidget* linkerhelft) {
  Panel1 = Paneel(linkerhelft, "Panel1");
  LabelEffect1 = Opschrift(Panel1, "LabelEffect1", 1295, true);
  MaakGrid(Panel1, 1);
  Label1 = Opschrift(Panel1, "Label1", 0);
  OpmakenGridPaneel(Panel1, LabelEffect1, 1, "Label10", Label1, true);
}

void TVelstoMaaiveld1::BouwenPaneelKnikpunten(QWidget* linkerhelft) {
  Panel6 = Paneel(linkerhelft, "Panel6");
  Label6 = Opschrift(Panel6, "Label6", 0);
  TabbedNotebook1 = new QTabWidget(Panel6);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setAccessibleName(Tekst(1311));
  // The controls of both pages are made first and moved onto their page
  // below, so the focus chain runs through them in this order.
  TabSet2 = new TTabSet(nullptr, "TabSet2");
  TabSet3 = new TTabSet(nullptr, "TabSet3");
  Edit3 = MaakOnderdeel<QLineEdit>(nullptr, "Edit3", {});
  Edit4 = MaakOnderdeel<QLineEdit>(nullptr, "Edit4", {});
  SpinButton1Up = Pijl(nullptr, "SpinButton1Up", Qt::UpArrow, QStringLiteral("+1"));
  SpinButton1Down = Pijl(nullptr, "SpinButton1Down", Qt::DownArrow, QString::fromUtf8("\u22121"));
  SpinButton2Up = Pijl(nullptr, "SpinButton2Up", Qt::UpArrow, QStringLiteral("+1"));
  SpinButton2Down = Pijl(nullptr, "SpinButton2Down", Qt::DownArrow, QString::fromUtf8("\u22121"));
  LabelEffect10 = Opschrift(this, "LabelEffect10", 0, true);
  LabelEffect11 = Opschrift(this, "LabelEffect11", 0, true);
  StaticText2 = Opschrift(this, "StaticText2", 0);
  StaticText1 = Opschrift(this, "StaticText1", 0);
  Label7 = Opschrift(this, "Label7", 0);
  Label8 = Opschrift(this, "Label8", 0);
  Label16 = Opschrift(this, "Label16", 2441);
  Label18 = Opschrift(this, "Label18", 2441);
  // One entry per side, so that a single loop builds both pages and they cannot drift apart. Grid
  // 6 belongs to the left side and grid 7 to the right, which is why other methods compute the
  // side as nr - 6.
  struct Pagina {
    const char* naam;
    int nr;
    QLabel *kop, *aantalLabel, *onder, *toetsen;
    TTabSet* tabs;
    QLineEdit* edit;
    QToolButton *op, *neer;
  };
  const Pagina paginas[2] = {{"Pagina1", 6, LabelEffect10, StaticText2, Label7, Label16, TabSet2, Edit3, SpinButton1Up,
                              SpinButton1Down},
                             {"Pagina2", 7, LabelEffect11, StaticText1, Label8, Label18, TabSet3, Edit4, SpinButton2Up,
                              SpinButton2Down}};
  for (const Pagina& pg : paginas) {
    QWidget* w = Paneel(TabbedNotebook1, pg.naam);
    // From here the page owns these controls, including the ones that were made without a parent.
    for (QWidget* c : std::initializer_list<QWidget*>{pg.kop, pg.aantalLabel, pg.onder, pg.toetsen, pg.tabs, pg.edit,
                                                      pg.op, pg.neer})
      c->setParent(w);
    MaakGrid(w, pg.nr);
    pg.edit->setMaximumWidth(50);
    pg.aantalLabel->setBuddy(pg.edit);
    pg.toetsen->setToolTip(Tekst(2440));
    auto* l = new QVBoxLayout(w);
    l->addWidget(pg.kop);
    auto* aantal = new QHBoxLayout;
    aantal->addWidget(pg.aantalLabel);
    aantal->addWidget(pg.edit);
    auto* spin = new QVBoxLayout;
    spin->setSpacing(0);
    spin->addWidget(pg.op);
    spin->addWidget(pg.neer);
    aantal->addLayout(spin);
    aantal->addStretch();
    aantal->addWidget(UndoKnop(pg.nr));
    aantal->addWidget(RedoKnop(pg.nr));
    l->addLayout(aantal);
    l->addWidget(pg.tabs);
    l->addWidget(Grid(pg.nr), 1);
    l->addWidget(pg.onder);
    l->addWidget(pg.toetsen);
    // The page titles are the same texts, 527 and 528, that head the left and right columns of the
    // level grids.
    TabbedNotebook1->addTab(w, Tekst(pg.nr == 6 ? 527 : 528));
  }
  auto* p6 = new QVBoxLayout(Panel6);
  p6->setContentsMargins(0, 0, 0, 0);
  p6->addWidget(Label6);
  p6->addWidget(TabbedNotebook1);
}

// Both pages show rows of the same table, Peilen.Grondwaterstand: grid 2 has rows 1 and 2, grid 8
// has rows 5 and 6. The order of the pages matters, as Notebook2PaginaGewisseld knows the second
// one by its index 1.
void TVelstoMaaiveld1::BouwenPaneelWaterstanden(QWidget* linkerhelft) {
  TabbedNotebook2 = new QTabWidget(linkerhelft);
  TabbedNotebook2->setObjectName("TabbedNotebook2");
  TabbedNotebook2->setAccessibleName(Tekst(1296));
  QWidget* w = Paneel(TabbedNotebook2, "Algemeen");
  LabelEffect2 = Opschrift(w, "LabelEffect2", 0, true);
  MaakGrid(w, 2);
  Label3 = Opschrift(w, "Label3", 0);
  OpmakenGridPaneel(w, LabelEffect2, 2, "Label11", Label3, false);
  TabbedNotebook2->addTab(w, Tekst(1809));
  QWidget* e = Paneel(TabbedNotebook2, "Eurocode7");
  LabelEffect13 = Opschrift(e, "LabelEffect13", 1826, true);
  MaakGrid(e, 8);
  OpmakenGridPaneel(e, LabelEffect13, 8, "Label12", nullptr, false);
  TabbedNotebook2->addTab(e, QStringLiteral("Eurocode 7"));
}

void TVelstoMaaiveld1::BouwenPaneelHellingen(QWidget* linkerhelft) {
  Panel3 = Paneel(linkerhelft, "Panel3");
  LabelEffect3 = Opschrift(Panel3, "LabelEffect3", 1297, true);
  MaakGrid(Panel3, 3);
  OpmakenGridPaneel(Panel3, LabelEffect3, 3, "Label13", nullptr, true);
}

void TVelstoMaaiveld1::BouwenRechterhelft() {
  // Right half: probabilistic data.
  Rechterhelft = Paneel(this, "Rechterhelft");
  KopRechts = Opschrift(Rechterhelft, "KopRechts", 0, true);
  KopRechts->setText(QStringLiteral("<--------------  ") + Tekst(622) + QStringLiteral("  ------------->"));
  KopRechts->setAlignment(Qt::AlignCenter);
  BouwenPaneelAfwijkingMaaiveld();
  BouwenPaneelVerdelingen();
  BouwenPaneelAfwijkingHellingen();

  auto* rechts = new QVBoxLayout(Rechterhelft);
  rechts->setContentsMargins(0, 0, 0, 0);
  rechts->addWidget(KopRechts);
  rechts->addWidget(Panel4);
  rechts->addWidget(LabelEffect6);
  for (auto [l, g, b] : {std::tuple{Label4, RadioGroup1, Button1}, std::tuple{Label5, RadioGroup2, Button2}}) {
    rechts->addWidget(l);
    rechts->addWidget(g);
    rechts->addWidget(b, 0, Qt::AlignRight);
  }
  rechts->addWidget(Panel5);
  rechts->addStretch();
}

void TVelstoMaaiveld1::BouwenPaneelAfwijkingMaaiveld() {
  Panel4 = Paneel(Rechterhelft, "Panel4");
  LabelEffect4 = Opschrift(Panel4, "LabelEffect4", 1298, true);
  MaakGrid(Panel4, 4);
  Label2 = Opschrift(Panel4, "Label2", 0);
  OpmakenGridPaneel(Panel4, LabelEffect4, 4, "Label14", Label2, true);
}

void TVelstoMaaiveld1::BouwenPaneelVerdelingen() {
  LabelEffect6 = Opschrift(Rechterhelft, "LabelEffect6", 1299, true);
  Label4 = Opschrift(Rechterhelft, "Label4", 1301);
  Label5 = Opschrift(Rechterhelft, "Label5", 1302);
  auto radio = [this](const char* naam, QButtonGroup*& groep) {
    auto* box = new QGroupBox(Tekst(1309), Rechterhelft);
    box->setObjectName(naam);
    groep = new QButtonGroup(box);
    auto* l = new QGridLayout(box);
    const int items[9] = {1304, 1305, 1306, 1270, 1307, 1308, 942, 943, 944};
    for (int i = 0; i < 9; ++i) {
      const std::string n = std::string(naam) + "Item" + std::to_string(i + 1);
      auto* r = MaakOnderdeel<QRadioButton>(box, n.c_str(), Tekst(items[i]));
      // The button id is the distribution code minus one. The toggle handler adds the one again
      // and TonenVerdelingsCodes subtracts it, so the order of items must follow the codes.
      groep->addButton(r, i);
      // Fills the first column with five buttons and then the second: item 7, with i = 6, lands in
      // row 1 of column 1.
      l->addWidget(r, i % 5, i / 5);
    }
    return box;
  };
  RadioGroup1 = radio("RadioGroup1", RadioKnoppen1);
  RadioGroup2 = radio("RadioGroup2", RadioKnoppen2);
  Button1 = MaakOnderdeel<QPushButton>(Rechterhelft, "Button1", Tekst(1314));
  Button2 = MaakOnderdeel<QPushButton>(Rechterhelft, "Button2", Tekst(1314));
  // Both buttons carry the same caption, so the label of their side is added to tell them apart by
  // accessible name.
  Button1->setAccessibleName(Tekst(1314) + QStringLiteral(": ") + Tekst(1301));
  Button2->setAccessibleName(Tekst(1314) + QStringLiteral(": ") + Tekst(1302));
}

void TVelstoMaaiveld1::BouwenPaneelAfwijkingHellingen() {
  Panel5 = Paneel(Rechterhelft, "Panel5");
  LabelEffect5 = Opschrift(Panel5, "LabelEffect5", 1300, true);
  MaakGrid(Panel5, 5);
  OpmakenGridPaneel(Panel5, LabelEffect5, 5, "Label15", nullptr, true);
}

void TVelstoMaaiveld1::BouwenOnderrand() {
  Label9 = Opschrift(this, "Label9", 0);
  Label9->setText(Tekst(1310) + QStringLiteral(" ") + Tekst(2308));
  Label9->setWordWrap(false);
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit1->setMaximumWidth(80);
  Label9->setBuddy(Edit1);
  LabelEffect7 = Opschrift(this, "LabelEffect7", 451);
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  LabelEffect7->setToolTip(Tekst(2581));
  MaakDialoogKnoppen(this, BitBtn1, BitBtn2, BitBtn3, TKnopVolgorde::HelpEerst);
}

void TVelstoMaaiveld1::OpmakenVenster(QWidget* linkerhelft) {
  // The body scrolls inside the window: a probabilistic project fills the
  // right half with two choice groups and two grids, more than a small work
  // area holds, and squeezed below their size the grids lost their rows
  // under the labels. OK and Cancel stay in sight below it.
  auto* lay = new QVBoxLayout(this);
  auto* inhoud = new QVBoxLayout;
  auto* helften = new QHBoxLayout;
  helften->addWidget(linkerhelft, 1);
  helften->addWidget(Rechterhelft, 1);
  inhoud->addLayout(helften, 1);
  auto* onder = new QHBoxLayout;
  onder->addWidget(Label9);
  onder->addWidget(Edit1);
  onder->addStretch();
  onder->addWidget(LabelEffect7);
  inhoud->addLayout(onder);
  lay->addWidget(SchuifbareInhoud(this, inhoud), 1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
}

// Buttons start disabled because there is nothing to undo yet. Grid 8 has no hint of its own and
// is named after its caption, text 1826.
void TVelstoMaaiveld1::InstellenGrids() {
  for (int nr = 1; nr <= 8; ++nr) {
    TStringGrid* g = Grid(nr);
    g->setMinimumHeight(nr >= 6 ? 160 : 110);
    UndoKnop(nr)->setEnabled(false);
    RedoKnop(nr)->setEnabled(false);
    g->Benoemen(Tekst(gridHint[nr] ? gridHint[nr] : 1826));
  }
  Grid(6)->EditorAltijdTonen(true);
  Grid(7)->EditorAltijdTonen(true);
}

// Ties each grid to its buttons and to the routine that stores it after an undo or redo, since
// such a step changes cells without any typing. It runs after the grids are filled, and the
// history is cleared so that the first undo cannot go back beyond the opening values.
void TVelstoMaaiveld1::BeginnenUndo() {
  for (int nr = 1; nr <= 8; ++nr) {
    TStringGrid* g = Grid(nr);
    const bool knik = nr == 6 || nr == 7;
    std::function<void()> naSchrijven;
    if (knik) {
      const int zijde = nr - 6;
      // Writes the whole list of the phase on display, as one undo step may touch several points.
      naSchrijven = [this, zijde] { Opslaan([&] { OpslaanKnikpunten(zijde); }); };
    } else {
      // Grids 4 and 5 hold what no view draws.
      naSchrijven = [this, nr] {
        if (nr <= 3)
          Opslaan([&] { OpslaanGrid(nr); });
        else
          OpslaanGrid(nr);
      };
    }
    KoppelenUndo(*g, UndoKnop(nr), RedoKnop(nr), std::move(naSchrijven), [](int c) { return c == 1 || c == 2; });
    ZettenUndoHints(UndoKnop(nr), RedoKnop(nr));
    g->WissenUndo();
    if (knik) {
      const int zijde = nr - 6;
      // The history is kept per phase, with the tab index as its key. Without this an undo could
      // put the points of one phase into the list of another.
      g->UndoSet = [this, zijde] { return KnikTabs(zijde)->TabIndex(); };
      // While a tab click refills the grid, the cell changes are no edits and must not enter the
      // history.
      g->UndoOnderdrukt = [this, zijde] { return zijde == 0 ? ChangeTabSet2 : ChangeTabSet3; };
      g->AantalUndoSets(AantalFasen());
    }
  }
  ChangeTabSet2 = ChangeTabSet3 = false;
  // The same buffer is handed to inserting and deleting rows on both bend-point grids.
  rijBuffer_ = std::make_unique<TRijBuffer>();
}

void TVelstoMaaiveld1::KoppelenGrids() {
  for (int nr = 1; nr <= 8; ++nr) {
    TStringGrid* g = Grid(nr);
    g->GetEditText = [this, nr](int c, int r, std::string&) {
      BewaaktRooster([&] {
        // A bend-point grid whose tab set has tabs but none selected selects
        // the first, so the step lands in a phase's list.
        if (nr >= 6 && nr <= 7 && r >= 2 && (c == 1 || c == 2)) {
          TTabSet* t = KnikTabs(nr - 6);
          if (t->Aantal() > 0 && t->TabIndex() < 0) t->TabIndex(0);
        }
      });
    };
    // Runs while a cell is being typed in, which is how Peilen keeps up with the screen before OK.
    g->SetEditText = [this, nr](int c, int r, const std::string& v) {
      BewaaktRooster([&] { GridSetEditText(nr, c, r, v); });
    };
    g->KeyDown = [this, nr](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { GridKeyDown(nr, k, m); }); };
    g->Hint = [nr](int c, int r) {
      if (c == 0 && r > 1) return G(570);
      return gridHint[nr] ? G(gridHint[nr]) : std::string();
    };
    // Keeps the two heading rows from being selected, so row-based code starts at a data row.
    g->SelectCell = [](int, int r) { return r >= TStringGrid::EersteDataRij; };
    // Surface and groundwater levels are levels; the other grids hold any
    // finite number.
    g->GetalCel = [nr](int c, int r, TGrootheid& G) {
      G = nr == 1 || nr == 2 ? TGrootheid::Peil : TGrootheid::Getal;
      return r >= TStringGrid::EersteDataRij && c >= 1;
    };
    if (nr != 8) g->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 2);
    if (nr <= 5)
      connect(g, &QTableWidget::currentCellChanged, this,
              [this, nr](int rij, int, int vorigeRij, int) {
                // Qt reports -1 as the previous row when no cell was current before. That first
                // selection is no move by the user and therefore stores nothing.
                if (vorigeRij >= 0) BewaaktOverig([&] { CelGekozen(nr, rij); });
              });
  }
}

void TVelstoMaaiveld1::KoppelenKnikpuntBediening() {
  for (int zijde = 0; zijde < 2; ++zijde) {
    TTabSet* t = KnikTabs(zijde);
    t->setAccessibleName(Tekst(546));
    const char* siteWissel = zijde == 0 ? "21" : "22";
    const char* getoondWissel = zijde == 0 ? "(15)" : "(16)";
    const char* siteKlik = zijde == 0 ? "19" : "20";
    const char* getoondKlik = zijde == 0 ? "(13)" : "(14)";
    // OnChange has to come while TabIndex still names the phase being left, because TabSetChange
    // stores under that index. OnClick then shows the phase selected.
    t->OnChange = [=, this](int, bool&) { Bewaakt(siteWissel, getoondWissel, [&] { TabSetChange(zijde); }); };
    t->OnClick = [=, this] { Bewaakt(siteKlik, getoondKlik, [&] { TabSetClick(zijde); }); };
    QLineEdit* e = KnikAantal(zijde);
    connect(e, &QLineEdit::textChanged, this, [e] {
      BewaaktOverig([e] {
        std::string tekst = e->text().toStdString();
        VerwijderenNietCijfers(tekst);
        const QString schoon = QString::fromStdString(tekst);
        if (schoon != e->text()) {
          // Setting the text would raise textChanged again from within its own handler. The
          // cleaned count is not stored here; AantalUitEdit reads it at the next store.
          const QSignalBlocker stil(e);
          e->setText(schoon);
        }
      });
    });
  }
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinKlik(0, 1); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinKlik(0, -1); }); });
  connect(SpinButton2Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinKlik(1, 1); }); });
  connect(SpinButton2Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinKlik(1, -1); }); });
}

void TVelstoMaaiveld1::KoppelenBediening() {
  BewakenGetalEdit(Edit1, TGrootheid::VolumegewichtWater);
  SchonenBijTypen(Edit1);
  for (auto [groep, zijde] : {std::pair{RadioKnoppen1, 0}, std::pair{RadioKnoppen2, 1}}) {
    connect(groep, &QButtonGroup::idToggled, this, [this, zijde](int id, bool aan) {
      // A change of choice toggles two buttons, the old one off and the new one on. Only the
      // second carries the new code.
      if (!aan) return;
      BewaaktOverig([&] {
        // Must come before the code is written: held-back levels brought back later would
        // overwrite the new choice.
        Hervatten();
        (zijde == 0 ? Peilen.CodeVerdelingGrondwaterLinks : Peilen.CodeVerdelingGrondwaterRechts) = id + 1;
        // The open parameter window of this side lays its grid out anew
        // before anything reads it by the new code.
        auto* pw = Venster<TVelstoKansVerdelingsFuncties1>(Vensternaam::VelstoKansVerdelingsFuncties1);
        // The parameter window needs a new layout only when it shows this side and was laid out
        // for another code. Choosing the third button gives id 2 and code 3; a window already on
        // code 3 is left alone.
        if (pw && LinkerZijdeKansverdeling == (zijde == 0) && pw->Code() != id + 1) pw->CodeGewijzigd();
      });
    });
  }
  connect(Button1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { ButtonClick(0); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { ButtonClick(1); }); });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this](int i) { BewaaktOverig([&] { NotebookPaginaGewisseld(i); }); });
  {
    const QSignalBlocker stil(TabbedNotebook2);
    TabbedNotebook2->setCurrentIndex(1);
  }
  connect(TabbedNotebook2, &QTabWidget::currentChanged, this,
          [this](int i) { BewaaktOverig([&] { Notebook2PaginaGewisseld(i); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // Closing the window any other way is its Cancel.
  SluitenAlsAnnuleren = [this] { BitBtn2Click(); };
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

void TVelstoMaaiveld1::AanmeldenDiensten() {
  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  // Moves both sides to the same phase; index i stands for phase i + 1. An index beyond the tabs
  // is ignored, so nothing happens while the tab sets are empty.
  diensten.KiezenFase = [this](int i) {
    for (int zijde = 0; zijde < 2; ++zijde)
      if (i >= 0 && i < KnikTabs(zijde)->Aantal()) KnikTabs(zijde)->TabIndex(i);
  };
  // The geometry plot's click on a bend point or water level: its side's tab.
  diensten.Opdrachten[TMaaiveldOpdracht::TabSet2] = [this](int i) { KnikTabs(0)->TabIndex(i); };
  diensten.Opdrachten[TMaaiveldOpdracht::TabSet3] = [this](int i) { KnikTabs(1)->TabIndex(i); };
  RegistrerenDiensten(this, Vensternaam::VelstoMaaiveld1, std::move(diensten));
}

TVelstoMaaiveld1::~TVelstoMaaiveld1() {
  // The parameter window belongs to this one and goes with it.
  delete Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1).data();
}

// Links a column of a phase grid to its array in Peilen, which is indexed by phase from 1. Any
// column other than 1 counts as the right side. Grids 6 and 7 give null because their rows are
// points and not phases; VullenGrid and OpslaanRij do not test for null and must not be called for
// them.
FaseGetal* TVelstoMaaiveld1::Kolom(int nr, int ACol) const {
  const bool l = ACol == 1;
  switch (nr) {
    case 1:
      return l ? &Peilen.MaaiveldLinks : &Peilen.MaaiveldRechts;
    case 2:
      return &Peilen.Grondwaterstand[l ? 1 : 2];
    case 3:
      return l ? &Peilen.MaaiveldHellingLinks : &Peilen.MaaiveldHellingRechts;
    case 4:
      return l ? &Peilen.MaaiveldLinksSigma : &Peilen.MaaiveldRechtsSigma;
    case 5:
      return l ? &Peilen.MaaiveldHellingLinksSigma : &Peilen.MaaiveldHellingRechtsSigma;
    case 8:
      return &Peilen.Grondwaterstand[l ? 5 : 6];
    default:
      return nullptr;
  }
}

// These conditions mirror the ones under which VullenPeilGrids fills the grids. When one of the
// two changes, the other has to change with it.
bool TVelstoMaaiveld1::Opgenomen(int nr) const {
  switch (nr) {
    case 1:
      return !Rekenopties.GekniktMaaiveld;
    case 3:
      return !Rekenopties.GekniktMaaiveld && Rekenopties.HellendeWandMaaiveld;
    case 4:
      return !Rekenopties.GekniktMaaiveld && Rekenopties.ProbabilistischeBerekening;
    case 5:
      return !Rekenopties.GekniktMaaiveld && Rekenopties.HellendeWandMaaiveld && Rekenopties.ProbabilistischeBerekening;
    default:
      return true;
  }
}

// Lays out two heading rows and puts phase p on row p + 1, so 3 phases make 5 rows. The storing
// methods rely on this same offset.
void TVelstoMaaiveld1::VullenGrid(int nr) {
  TStringGrid& g = *Grid(nr);
  const int n = std::max(AantalFasen(), 1);
  g.RowCount(n + 2);
  g.FixedRows(2);
  const bool helling = nr == 3 || nr == 5;
  g.Cells(0, 0, G(1315));
  g.Cells(1, 0, G(helling ? 1318 : 527));
  g.Cells(2, 0, G(helling ? 1319 : 528));
  const std::string eenheid = helling ? std::string("[") + G(643) + "]" : G(2316);
  g.Cells(0, 1, "[-]");
  g.Cells(1, 1, eenheid);
  g.Cells(2, 1, helling ? eenheid : "[m]");
  for (int p = 1; p <= n; ++p) {
    g.Cells(0, p + 1, std::to_string(p));
    for (int c = 1; c <= 2; ++c) {
      const double x = (*Kolom(nr, c))[p];
      g.VullenGetal(c, p + 1, x, F(x));
    }
  }
  // Allows OpslaanRij to read the grid. A grid that was never filled would otherwise write its
  // empty cells over the levels.
  gevuld_[static_cast<std::size_t>(nr)] = true;
}

void TVelstoMaaiveld1::VullenPeilGrids() {
  if (AantalBouwfasen < 1) AantalBouwfasen = 1;
  // Cleared first, so that a grid left out under the present run options is not stored from an
  // earlier filling.
  for (int nr : PeilGrids) gevuld_[static_cast<std::size_t>(nr)] = false;
  if (Rekenopties.GekniktMaaiveld) {
    Panel1->hide();
    Panel3->hide();
    Panel5->hide();
  } else {
    Panel1->show();
    VullenGrid(1);
    if (Rekenopties.ProbabilistischeBerekening) VullenGrid(4);
    Panel3->setVisible(Rekenopties.HellendeWandMaaiveld);
    Panel5->setVisible(Rekenopties.HellendeWandMaaiveld);
    if (Rekenopties.HellendeWandMaaiveld) {
      VullenGrid(3);
      if (Rekenopties.ProbabilistischeBerekening) VullenGrid(5);
    }
  }
  VullenGrid(2);
  VullenGrid(8);
  const QString onder = Tekst(Rekenopties.NiveausTovNAP ? 1316 : 1317);
  for (QLabel* l : {Label1, Label2, Label3}) l->setText(onder);
  LabelEffect2->setText(Tekst(Rekenopties.KlassiekeCoefficienten ? 1296 : 1836));
  if (Rekenopties.ProbabilistischeBerekening) TonenVerdelingsCodes();
  // The value is kept beside the text shown for it. When the text is unchanged the store takes
  // this value, so digits that the formatting drops are not lost by merely pressing OK.
  edit1Waarde_ = Peilen.VolumegewichtWater;
  edit1Tekst_ = QString::fromStdString(F(Peilen.VolumegewichtWater));
  VulEdit(Edit1, edit1Waarde_, edit1Tekst_.toStdString());
}

void TVelstoMaaiveld1::TonenVerdelingsCodes() {
  // A code outside 1..9 is shown without a choice and left as it is: the
  // window does not change data it only shows.
  for (auto [groep, code] : {std::pair{RadioKnoppen1, Peilen.CodeVerdelingGrondwaterLinks},
                             std::pair{RadioKnoppen2, Peilen.CodeVerdelingGrondwaterRechts}}) {
    // Showing a code must not count as choosing one: the toggle handler would write it to Peilen
    // and could make the parameter window store and refill.
    const QSignalBlocker stil(groep);
    if (code >= 1 && code <= 9) {
      groep->button(code - 1)->setChecked(true);
    } else if (QAbstractButton* b = groep->checkedButton()) {
      // An exclusive group does not let its checked button be switched off, so exclusivity is
      // lifted for a moment.
      groep->setExclusive(false);
      b->setChecked(false);
      groep->setExclusive(true);
    }
  }
}

int TVelstoMaaiveld1::Fase(int Zijde) const { return Fase0(KnikTabs(Zijde)); }

int TVelstoMaaiveld1::AantalUitEdit(int Zijde) const {
  // The whole number at the start of the text, leading blanks skipped; held
  // to 0..50 so that no count reaches beyond the point arrays.
  const std::string t = KnikAantal(Zijde)->text().trimmed().toStdString();
  std::size_t i = 0;
  long n = 0;
  while (i < t.size() && t[i] >= '0' && t[i] <= '9' && n <= MaxKnikpunten) n = n * 10 + (t[i++] - '0');
  // The digit loop stops once n exceeds the maximum, so a long row of digits cannot overflow it.
  // The text 999 is read as far as 99 and comes back as 50; a text of 12 gives 12 and an empty one
  // gives 0.
  return static_cast<int>(std::clamp<long>(n, 0, MaxKnikpunten));
}

// Pads to three places, so 5 becomes two blanks and a 5; AantalUitEdit trims them again. The
// signal is blocked to keep the digit filter of textChanged off the padded text.
void TVelstoMaaiveld1::SchrijvenAantal(int Zijde, int n) {
  QLineEdit* e = KnikAantal(Zijde);
  const QSignalBlocker stil(e);
  e->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
}

// Fills the count, the grid and the phase label for the phase selected on this side. It overwrites
// what the grid held, so unsaved points must be stored before the call, as SpinKlik and the page
// switch do.
void TVelstoMaaiveld1::TonenKnikpunten(int Zijde) {
  Hervatten();
  const int p = Fase(Zijde);
  FaseAantal& aantal = Knikpuntaantallen(Zijde);
  const KnikpuntTabel& x = Zijde == 0 ? Peilen.GekniktMaaiveldXLinks : Peilen.GekniktMaaiveldXRechts;
  const KnikpuntTabel& y = Zijde == 0 ? Peilen.GekniktMaaiveldYLinks : Peilen.GekniktMaaiveldYRechts;
  const int n = Begrensd(aantal[p], MaxKnikpunten);
  SchrijvenAantal(Zijde, n);
  TStringGrid& g = *Grid(6 + Zijde);
  g.RowCount(n + 2);
  // Without points the grid still has two rows, of which only the first is fixed, and the units in
  // the second are left blank. Point k stands on row k + 1.
  g.FixedRows(n > 0 ? 2 : 1);
  g.Cells(0, 0, G(1857));
  g.Cells(1, 0, G(566));
  g.Cells(2, 0, G(1332));
  g.Cells(0, 1, "");
  g.Cells(1, 1, n > 0 ? "[m]" : "");
  g.Cells(2, 1, n > 0 ? "[m]" : "");
  for (int k = 1; k <= n; ++k) {
    g.Cells(0, k + 1, RijNummerTekst(k));
    g.VullenGetal(1, k + 1, x[p][k], F(x[p][k]));
    g.VullenGetal(2, k + 1, y[p][k], F(y[p][k]));
  }
  // Names the phase of the page on display, which need not be the side just filled: both sides can
  // be refreshed while one is visible.
  Label6->setText(Tekst(549) + QString::number(Fase(TabbedNotebook1->currentIndex())));
}

void TVelstoMaaiveld1::VullenKnikpuntGrid() { TonenKnikpunten(TabbedNotebook1->currentIndex() == 1 ? 1 : 0); }

void TVelstoMaaiveld1::OpslaanKnikpunten(int Zijde) {
  Hervatten();
  TTabSet* t = KnikTabs(Zijde);
  // Points on display belong to the selected phase only; without a
  // selection they belong to none and are not stored.
  if (t->TabIndex() < 0) return;
  const int q = Fase(Zijde);
  FaseAantal& aantal = Knikpuntaantallen(Zijde);
  KnikpuntTabel& x = Zijde == 0 ? Peilen.GekniktMaaiveldXLinks : Peilen.GekniktMaaiveldXRechts;
  KnikpuntTabel& y = Zijde == 0 ? Peilen.GekniktMaaiveldYLinks : Peilen.GekniktMaaiveldYRechts;
  // The count comes from the edit field and not from the number of rows. With 5 typed over a grid
  // of 3 points, the count becomes 5, points 1 to 3 are read from the grid, and 4 and 5 keep the
  // coordinates already in the tables.
  const int c = AantalUitEdit(Zijde);
  aantal[q] = c;
  const TStringGrid& g = *Grid(6 + Zijde);
  // A point the grid does not show (a count typed above the rows) keeps
  // its stored coordinates.
  for (int k = 1; k <= c && k + 1 < g.RowCount(); ++k) {
    x[q][k] = g.LezenGetal(1, k + 1);
    y[q][k] = g.LezenGetal(2, k + 1);
  }
}

void TVelstoMaaiveld1::OpslaanKnikpuntPagina() { OpslaanKnikpunten(TabbedNotebook1->currentIndex() == 1 ? 1 : 0); }

// Stores a single point while it is typed and leaves the count alone. Row 2 holds point 1. Heading
// rows, rows beyond the maximum and a tab set without selection are passed over, the last because
// Fase would then name phase 1.
void TVelstoMaaiveld1::OpslaanKnikpuntRij(int Zijde, int ARow) {
  Hervatten();
  const int k = ARow - 1;
  if (KnikTabs(Zijde)->TabIndex() < 0 || k < 1 || k > MaxKnikpunten) return;
  const int q = Fase(Zijde);
  const TStringGrid& g = *Grid(6 + Zijde);
  (Zijde == 0 ? Peilen.GekniktMaaiveldXLinks : Peilen.GekniktMaaiveldXRechts)[q][k] = g.LezenGetal(1, ARow);
  (Zijde == 0 ? Peilen.GekniktMaaiveldYLinks : Peilen.GekniktMaaiveldYRechts)[q][k] = g.LezenGetal(2, ARow);
}

void TVelstoMaaiveld1::OpslaanRij(int nr, int ARow) {
  Hervatten();
  const int p = ARow - 1;
  // Keeps unfilled grids, heading rows and rows beyond the present number of phases away from the
  // arrays.
  if (!gevuld_[static_cast<std::size_t>(nr)] || p < 1 || p > AantalFasen()) return;
  for (int c = 1; c <= 2; ++c) (*Kolom(nr, c))[p] = Grid(nr)->LezenGetal(c, ARow);
}

void TVelstoMaaiveld1::OpslaanGrid(int nr) {
  // The smaller of the two numbers is used: with 5 phases and a grid made for 3, phases 4 and 5
  // keep their values, and with fewer phases than rows the surplus rows are skipped.
  const int n = std::min(AantalFasen(), Grid(nr)->RowCount() - 2);
  for (int p = 1; p <= n; ++p) OpslaanRij(nr, p + 1);
}

// Stores all that the run options show and, with Controleren, stops at the first failure. Each
// value is written before it is tested, so after a failure Peilen holds the refused value and the
// later ones are not stored yet; BitBtn1Click deals with that. Fout is only ever set to true, so
// it must come in as false. Without Controleren no check can fail and everything is stored.
void TVelstoMaaiveld1::ControlerenEnOpslaanPeilen(bool& Fout, bool Controleren) {
  Hervatten();
  // A level above the top of the wall is refused with depths and with datum
  // levels alike, as the check before a run refuses it.
  const auto boven = [&](double Peil) { return Controleren && PeilBovenWand(Peil, Rekenopties, Wand); };
  // Only rows the grids have: phases added while the window is open keep
  // their values.
  auto fouten = [&](std::string tekst) {
    FoutTekst = std::move(tekst);
    Fout = true;
  };
  const std::string bovenTekst = G(1321);
  if (Rekenopties.GekniktMaaiveld) {
    Panel1->hide();
    Panel3->hide();
  } else {
    // A surface grid that was not filled is neither read nor checked. The grids stored through
    // OpslaanGrid get the same protection inside OpslaanRij.
    if (gevuld_[1]) {
      const int n = std::min(AantalFasen(), Grid(1)->RowCount() - 2);
      for (int p = 1; p <= n; ++p) {
        Peilen.MaaiveldLinks[p] = Grid(1)->LezenGetal(1, p + 1);
        if (boven(Peilen.MaaiveldLinks[p])) return fouten(G(1320) + std::to_string(p) + bovenTekst);
        Peilen.MaaiveldRechts[p] = Grid(1)->LezenGetal(2, p + 1);
        if (boven(Peilen.MaaiveldRechts[p])) return fouten(G(1322) + std::to_string(p) + bovenTekst);
      }
    }
    if (Rekenopties.ProbabilistischeBerekening) OpslaanGrid(4);
    if (Rekenopties.HellendeWandMaaiveld) {
      OpslaanGrid(3);
      if (Rekenopties.ProbabilistischeBerekening) OpslaanGrid(5);
    }
  }
  {
    const int n = std::min(AantalFasen(), Grid(2)->RowCount() - 2);
    for (int p = 1; p <= n; ++p) {
      Peilen.Grondwaterstand[1][p] = Grid(2)->LezenGetal(1, p + 1);
      if (boven(Peilen.Grondwaterstand[1][p])) return fouten(G(1339) + std::to_string(p) + bovenTekst);
      Peilen.Grondwaterstand[2][p] = Grid(2)->LezenGetal(2, p + 1);
      if (boven(Peilen.Grondwaterstand[2][p])) return fouten(G(1323) + std::to_string(p) + bovenTekst);
      // The second pair of groundwater rows is stored only without the classic coefficients, the
      // same option that closes its page in Notebook2PaginaGewisseld.
      if (!Rekenopties.KlassiekeCoefficienten) OpslaanRij(8, p + 1);
    }
  }
  if (Rekenopties.GekniktMaaiveld) {
    // Both pages, each for its own phase: the page not on display may hold
    // an inserted or deleted point whose coordinates were not stored yet.
    OpslaanKnikpunten(0);
    OpslaanKnikpunten(1);
    // All phases are checked and not just the two on display, as each has its own list. A single
    // point is refused, while none at all or two and more pass. The condition on Controleren skips
    // the loop for a plain store.
    for (int p = 1; Controleren && p <= AantalFasen(); ++p) {
      const std::string fase = std::to_string(p);
      if (Peilen.AantalKnikpuntenLinks[p] == 1) return fouten(G(1324) + fase + G(1325));
      if (Peilen.AantalKnikpuntenRechts[p] == 1) return fouten(G(1324) + fase + G(1326));
      for (int zijde = 0; zijde < 2; ++zijde) {
        const int n = Begrensd(Knikpuntaantallen(zijde)[p], MaxKnikpunten);
        const KnikpuntTabel& x = zijde == 0 ? Peilen.GekniktMaaiveldXLinks : Peilen.GekniktMaaiveldXRechts;
        // A horizontal distance of 0 is accepted and only a negative one is refused. The message
        // names the point, the phase and the side.
        for (int k = 1; k <= n; ++k)
          if (x[p][k] < 0) return fouten(G(1327) + std::to_string(k) + G(1328) + fase + G(zijde == 0 ? 1329 : 1330));
      }
    }
  }
  // Unchanged text gives the value it was made from, and only a text that was edited is converted.
  Peilen.VolumegewichtWater = Edit1->text() == edit1Tekst_ ? edit1Waarde_ : TekstNaarGetal(Edit1->text().toStdString());
  if (Controleren && Peilen.VolumegewichtWater <= 0) return fouten(G(1331));
}

void TVelstoMaaiveld1::HerbouwenKnikpuntTabs() {
  if (!Rekenopties.GekniktMaaiveld) {
    Panel6->hide();
    return;
  }
  Panel6->show();
  // The second page has no texts of its own and takes those the constructor gave the first.
  LabelEffect11->setText(LabelEffect10->text());
  StaticText1->setText(StaticText2->text());
  Label8->setText(Label7->text());
  // The points on display are stored for the phase they belong to before
  // the tab lists are rebuilt; afterwards no tab is selected, and selecting
  // the first stores nothing.
  OpslaanKnikpunten(0);
  OpslaanKnikpunten(1);
  // At least one tab is made, so that there is a phase to select and show.
  const int n = std::max(AantalFasen(), 1);
  for (TTabSet* t : {TabSet2, TabSet3}) {
    t->show();
    t->Wissen();
    for (int p = 1; p <= n; ++p) t->Toevoegen(Tekst(546) + QString::number(p));
  }
  for (TTabSet* t : {TabSet2, TabSet3})
    if (t->Aantal() > 0) t->TabIndex(0);
}

// Runs at each activation, so phases added or removed in the meantime get their tabs. The rebuild
// stores the points first and leaves both sides on phase 1.
void TVelstoMaaiveld1::FormActivate() {
  RadioGroup2->setTitle(RadioGroup1->title());
  HerbouwenKnikpuntTabs();
  if (Rekenopties.GekniktMaaiveld) Panel5->hide();
  AanpassenKnoppenAanDPI(this);
}

void TVelstoMaaiveld1::TabSetChange(int Zijde) {
  // The first change on the left side after opening only clears the flag; from then on a change
  // stores the phase being left.
  if (Zijde == 0 && Netgeopend) {
    Netgeopend = false;
    return;
  }
  OpslaanKnikpunten(Zijde);
}

// Shows the points of the phase just selected. The flag stays up during the refill, which keeps it
// out of the undo history, and has to be lowered on the way out or later edits could not be
// undone.
void TVelstoMaaiveld1::TabSetClick(int Zijde) {
  bool& change = Zijde == 0 ? ChangeTabSet2 : ChangeTabSet3;
  change = true;
  TTabSet* t = KnikTabs(Zijde);
  if (t->Aantal() > 0 && t->TabIndex() < 0) t->TabIndex(0);
  // The geometry plot follows to the same phase if it has that tab. Comparing the two indexes
  // first avoids a needless selection when the plot is already there, for instance because the
  // click came from it.
  if (TGeometriePlot* plot = GeometriePlot())
    if (plot->AantalTabs() > 0 && t->Aantal() > 0 && t->TabIndex() < plot->AantalTabs() &&
        plot->TabIndex() != t->TabIndex())
      plot->KiezenTab(t->TabIndex());
  TonenKnikpunten(Zijde);
  // Brings the number of histories in line with the phases, which may have changed since
  // BeginnenUndo.
  Grid(6 + Zijde)->AantalUndoSets(AantalFasen());
  change = false;
}

void TVelstoMaaiveld1::SpinKlik(int Zijde, int Stap) {
  // What the grid shows is stored first: the points move with the count.
  OpslaanKnikpunten(Zijde);
  int& n = Knikpuntaantallen(Zijde)[Fase(Zijde)];
  // A step down at 0 or up at the maximum changes nothing. Only the count moves: the coordinates
  // above a lowered count stay in the tables and show again when it is raised.
  n = std::clamp(n + Stap, 0, MaxKnikpunten);
  TonenKnikpunten(Zijde);
}

// The grid changes first and may refuse, for example at the maximum, and then nothing else
// happens. Only the new count goes to Peilen here; the shifted coordinates follow when
// OpslaanKnikpunten reads the grid. Callers should therefore not redraw from Peilen before such a
// store.
void TVelstoMaaiveld1::InvoegenKnikpunt(int Zijde, int Rij) {
  Hervatten();
  if (!ormitra::InvoegenRij(*Grid(6 + Zijde), std::max(Rij, 1), KnikpuntGrenzen(), *rijBuffer_)) return;
  Opslaan([&] {
    int& n = Knikpuntaantallen(Zijde)[Fase(Zijde)];
    n = std::min(AantalDataRijen(*Grid(6 + Zijde)), MaxKnikpunten);
    SchrijvenAantal(Zijde, n);
  });
}

void TVelstoMaaiveld1::VerwijderenKnikpunt(int Zijde, int Rij) {
  Hervatten();
  if (!ormitra::VerwijderenRij(*Grid(6 + Zijde), Rij, KnikpuntGrenzen(), *rijBuffer_)) return;
  Opslaan([&] {
    int& n = Knikpuntaantallen(Zijde)[Fase(Zijde)];
    n = std::max(n - 1, 0);
    SchrijvenAantal(Zijde, n);
    // After the last point is gone the grid is drawn again to get the layout of an empty list,
    // with one fixed row and no units.
    if (n == 0) TonenKnikpunten(Zijde);
  });
}

// Cleans the typed text and stores just the row it stands on. Grids 4, 5 and 8 are not stored at
// this point: their values reach Peilen with the next full store, such as a move to another row in
// one of the first five grids, or OK.
void TVelstoMaaiveld1::GridSetEditText(int nr, int ACol, int ARow, const std::string& Value) {
  TStringGrid& g = *Grid(nr);
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) g.Cells(ACol, ARow, schoon);
  if (nr <= 3) {
    Opslaan([&] { OpslaanRij(nr, ARow); }, TInvoerWijziging::Bewerkt);
  } else if (nr == 6 || nr == 7) {
    Opslaan([&] { OpslaanKnikpuntRij(nr - 6, ARow); }, TInvoerWijziging::Bewerkt);
  }
}

void TVelstoMaaiveld1::GridKeyDown(int nr, int& Key, Qt::KeyboardModifiers Modifiers) {
  TStringGrid& g = *Grid(nr);
  const CtrlOpdracht opdracht = BepalenCtrlOpdracht(Key, Modifiers);
  if (nr == 6 || nr == 7) {
    // A heading row has no point to insert at or delete. For data rows Row() - 1 is the point
    // number, so row 4 means point 3.
    if (g.Row() < TStringGrid::EersteDataRij) return;
    if (opdracht == CtrlOpdracht::Invoegen) InvoegenKnikpunt(nr - 6, g.Row() - 1);
    if (opdracht == CtrlOpdracht::Verwijderen) VerwijderenKnikpunt(nr - 6, g.Row() - 1);
    return;
  }
  // A clipboard action may change many cells at once, so all grids are stored instead of one row.
  // No checks run, as the user may be halfway through the input.
  if (UitvoerenKlembordOpdracht(g, opdracht)) ControlerenEnOpslaanPeilen(InvoerFout, false);
}

// A move to another row stores all grids without checks and takes the geometry plot to the phase
// of that row: row 2 is phase 1 and tab 0. A row beyond the tabs of the plot leaves it where it
// is.
void TVelstoMaaiveld1::CelGekozen(int, int ARow) {
  ControlerenEnOpslaanPeilen(InvoerFout, false);
  if (TGeometriePlot* plot = GeometriePlot())
    if (ARow >= TStringGrid::EersteDataRij && ARow - 2 < plot->AantalTabs()) plot->KiezenTab(ARow - 2);
}

void TVelstoMaaiveld1::KoppelenScrollen() {
  // The surface grid leads both water-level grids; each of those leads the
  // surface grid only.
  auto koppelen = [this](int van, std::initializer_list<int> naar) {
    std::vector<QScrollBar*> doelen;
    for (int nr : naar) doelen.push_back(Grid(nr)->verticalScrollBar());
    connect(Grid(van)->verticalScrollBar(), &QScrollBar::valueChanged, this, [this, doelen](int waarde) {
      // Setting a scroll bar raises its own valueChanged, and the flag stops that from travelling
      // back. It also means a scroll does not pass on: moving grid 2 moves grid 1, but grid 8
      // stays where it was.
      if (scrollen_) return;
      scrollen_ = true;
      for (QScrollBar* s : doelen) s->setValue(waarde);
      scrollen_ = false;
    });
  };
  koppelen(1, {2, 8});
  koppelen(2, {1});
  koppelen(8, {1});
}

// By the time this runs the notebook already shows the new page, so pagina1_ remembers which side
// was on display.
void TVelstoMaaiveld1::NotebookPaginaGewisseld(int Pagina) {
  // The page left is stored for its own phase before the other is shown.
  OpslaanKnikpunten(pagina1_ == 1 ? 1 : 0);
  pagina1_ = Pagina;
  VullenKnikpuntGrid();
}

void TVelstoMaaiveld1::Notebook2PaginaGewisseld(int Pagina) {
  // With the classic coefficients the second page is refused: the message appears and the first
  // page comes back. The blocked signal keeps this handler from being called for its own switch.
  if (!Rekenopties.KlassiekeCoefficienten || Pagina != 1) return;
  TonenMelding(G(1808), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  const QSignalBlocker stil(TabbedNotebook2);
  TabbedNotebook2->setCurrentIndex(0);
}

void TVelstoMaaiveld1::ButtonClick(int Zijde) {
  // Brings held-back levels into Peilen first, since the new window fills its grid and takes its
  // Cancel copy from there.
  Hervatten();
  // Has to be set before the window is constructed, because its constructor reads the side to
  // choose code and columns.
  LinkerZijdeKansverdeling = Zijde == 0;
  // A window already open is laid out for the side it was opened for, so it is closed and replaced
  // instead of reused.
  if (QWidget* oud = Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1)) {
    SluitenKindvenster(oud);
    delete oud;
  }
  auto* v = new TVelstoKansVerdelingsFuncties1();
  // The callback belongs to the other window, and the guarded pointer makes it do nothing once
  // this window is gone.
  QPointer<TVelstoMaaiveld1> ik(this);
  v->VerdelingsCodesHersteld = [ik] {
    if (ik) ik->TonenVerdelingsCodes();
  };
  v->Plaatsen(QSize(513, 317));
}

// Puts the levels held back by a refused OK into Peilen again, and does nothing when none are
// held. It replaces the whole record, so any write to Peilen has to come after it; a write before
// it would be lost.
void TVelstoMaaiveld1::Hervatten() {
  if (!getypt_) return;
  Peilen = *getypt_;
  getypt_.reset();
}

void TVelstoMaaiveld1::BitBtn1Click() {
  // A cell still being edited is left first, as a click on OK leaves it.
  if (!SluitenGridEditors()) return;
  // Starts as false because the check only ever sets it to true.
  bool fout = false;
  ControlerenEnOpslaanPeilen(fout, true);
  if (fout) {
    // The levels go back to what they were when the window opened, so that
    // nothing refused (typing stores at once, OK stores before it checks)
    // stays in the problem while the message is read or after it; what was
    // typed waits in the window and returns as soon as work in it goes on.
    Opslaan([&] {
      // Take the copy before the snapshot goes back, or the typed levels are gone.
      getypt_ = Peilen;
      Peilen = momentopname_;
    });
    TonenMelding(FoutTekst, platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  // Told once the window is closed: the geometry plot goes with it, so
  // only the lasting listeners hear (the menu's marks), and nothing draws
  // what is about to close.
  Sluiten();
  OKOpgeslagen(4);
}

void TVelstoMaaiveld1::BitBtn2Click() {
  Bewaakt("18", "(53)", [this] {
    // Typing stores at once, and the grids show the phase looked at: a
    // change is in the levels, or held back after a refused OK. Looking
    // through the phases is none.
    const bool gewijzigd = getypt_.has_value() || ProjectGewijzigd();
    if (gewijzigd && !AnnulerenBevestigd()) return;
    // Put back and closed before it is told, as OK does.
    Opslaan([&] {
      // Held-back levels must be dropped here: a later Hervatten would put the refused values over
      // the restored ones.
      getypt_.reset();
      Peilen = momentopname_;
      Sluiten();
    });
  });
}

void TVelstoMaaiveld1::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  // The base class may refuse to close; the parameter window and the plot must then stay open with
  // this one.
  if (!e->isAccepted()) return;
  BewaaktOverig([] {
    if (QWidget* v = Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1)) {
      SluitenKindvenster(v);
      delete v;
    }
    if (TGeometriePlot* plot = GeometriePlot()) plot->Sluiten();
  });
}

ORMITRA_INVOERVENSTER(TVelstoMaaiveld1);

}  // namespace ormitra
