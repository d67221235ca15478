/*
 * Lets the user enter the sections of a wall, either as sheet piles or as a diaphragm wall, with
 * its length given as the sum of the sections or as a series of lengths. Data live in the shared
 * record Wand: TonenWaarden and its helpers write it to the fields and grids, while the Opslaan
 * routines and ToekennenWaarden read the fields back into it. The flag tonen_ is up while code
 * fills the window, so that handlers which test it do not take the filling for typing. The
 * constructor builds the parts, connects the handlers and then fills, in that order. Edits reach
 * Wand while the window is open, so Cancel puts back the copy made at opening, and a refused OK
 * the copy made just before its checks.
 */
#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"

#include "ormitra/input/Codetabelfilter.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <cmath>
#include <tuple>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Invoerregels.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Lengtereeks.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

// The one name under which the window passes itself to its base class and registers its services;
// both have to use the same one.
constexpr TVensterNaam FormNaam = Vensternaam::VelstoDamwandEigenschappen1;

// Short forms for the texts and number formats used throughout. The formatted text may round the
// value, which is why VullenGetal and VulEdit are given the number itself beside it.
std::string S(int n) { return ResourceLocalizer::GetString(n); }
std::string F12(double x) { return FormaterenGetal(x, 12, 12, 3); }
std::string F9(double x) { return FormaterenGetal(x, 9, 9, 3); }
std::string F90(double x) { return FormaterenGetal(x, 9, 9, 0); }

// Text colours kept in the cells' tags of the section grid.
constexpr qintptr Zilver = 0xC0C0C0;
// DrawCell compares a tag with Zilver alone, so this value, like any other that is not Zilver,
// comes out as black text.
constexpr qintptr VensterTekst = 0x000000;

// The count in an edit: an integer conversion of its text (0 when none).
int Geheel(const QLineEdit* e) {
  // The whole trimmed text has to be a number: "3" gives 3, while an empty field or "3a" gives 0.
  // Callers clamp the result, so an emptied section count becomes 1.
  bool ok = false;
  const int n = e->text().trimmed().toInt(&ok);
  return ok ? n : 0;
}

// Makes an edit with the object name and greatest width given. The label becomes its buddy, so
// that the label's shortcut and a screen reader lead to the field; null is allowed, as for Edit17,
// which gets its buddy in ZettenTeksten.
QLineEdit* Invoer(QWidget* ouder, const char* naam, QLabel* label, int breedte = 90) {
  auto* e = new QLineEdit(ouder);
  e->setObjectName(naam);
  e->setMaximumWidth(breedte);
  if (label) label->setBuddy(e);
  return e;
}

// A row of widgets (and nested layouts) from the left.
QHBoxLayout* Rij(std::initializer_list<QWidget*> delen, bool rek = true) {
  // The row has no parent yet: the layout it is added to takes it over, so each result must be
  // added to one. With rek false no stretch closes the row, which leaves the caller free to append
  // arrows or more fields directly behind the last widget.
  auto* r = new QHBoxLayout;
  for (QWidget* w : delen) r->addWidget(w);
  if (rek) r->addStretch();
  return r;
}

// Stacks the two arrows without space between them, so that they read as one spin control next to
// their edit. Like Rij, it returns a layout that the caller must add to another.
QVBoxLayout* Spin(QToolButton* op, QToolButton* neer) {
  auto* s = new QVBoxLayout;
  s->setSpacing(0);
  s->addWidget(op);
  s->addWidget(neer);
  return s;
}

// The number of a cell, or Oud when the grid has no such row (a count typed
// ahead of the grid reads only the rows that exist).
double Lees(const TStringGrid* g, int c, int r, double Oud) {
  // Only the row is tested, not the column. A section i stands in grid row i + 1, so with a count
  // of 5 typed over a grid of 3 sections (5 rows) the rows 6 of section 5 and beyond give back
  // Oud.
  return r < g->RowCount() ? g->LezenGetal(c, r) : Oud;
}

// A cell shown at a scale of the stored value (the yield-stress deviation:
// N/mm² shown, kN/m² stored): the stored value while the text is the one it
// was filled with, so showing it never rounds it, else the typed text
// times Schaal.
double LeesGeschaald(const TStringGrid* g, int c, int r, double Schaal, double Oud) {
  // With no such row the stored value stays, as in Lees.
  if (r >= g->RowCount()) return Oud;
  const TStringGrid::TCel cel = g->LezenCel(c, r);
  // An example: 23456.7 stored is shown through a factor 0.001 as 23.457. Reading that text back
  // would give 23457; as long as the text is untouched, the cell's own number 23456.7 is returned
  // instead.
  if (cel.Gevuld && cel.Tekst == cel.GevuldeTekst) return cel.Waarde;
  return TekstNaarGetal(cel.Tekst) * Schaal;
}

// The width a grid needs to show all its columns: they, its frame, its
// row headings and room for a vertical scroll bar.
int KolommenBreedte(const TStringGrid* g) {
  // The scroll bar's width is counted whether or not it is in sight, so that its appearing later
  // does not cover part of the last column.
  int kolommen = 2 * g->frameWidth() + g->verticalScrollBar()->sizeHint().width() +
                 (g->verticalHeader()->isVisible() ? g->verticalHeader()->width() : 0);
  // Hidden columns take no room and are left out of the sum.
  for (int c = 0; c < g->columnCount(); ++c)
    if (!g->isColumnHidden(c)) kolommen += g->columnWidth(c);
  return kolommen;
}

// The width the wall window's page asks: its rows at their least, and the
// shown grid with all its columns, so that no heading is cut by the grid's
// edge where the work area has the room.
int Paginabreedte(QWidget* Venster) {
  // The scroll area is looked up by its object name; renaming it makes this return 0, after which
  // AanpassenHoogte simply keeps the width the window has.
  auto* vlak = Venster->findChild<QScrollArea*>(QStringLiteral("Schuifvlak"));
  if (!vlak || !vlak->widget()) return 0;
  QWidget* pagina = vlak->widget();
  int breedte = pagina->minimumSizeHint().width();
  for (TStringGrid* g : pagina->findChildren<TStringGrid*>()) {
    // Tested against the window and not the screen, so it also works before the window itself is
    // shown. Grids on a hidden panel or on the tab page behind do not widen the window.
    if (!g->isVisibleTo(Venster)) continue;
    // The page's width less the grid's is what stands beside the grid. With columns needing 900, a
    // page of 800 and a grid of 780 the page asks 900 + 800 - 780 = 920.
    const int kolommen = KolommenBreedte(g);
    // What lies beside the grid on the page keeps its room.
    breedte = std::max(breedte, kolommen + pagina->width() - g->width());
  }
  // From the page's width to the window's: the difference between window and viewport is the room
  // of margins, frame and a scroll bar in sight.
  return breedte + Venster->width() - vlak->viewport()->width();
}

// The height the wall window's page asks at the width it has: where its
// labels wrap, as high as its rows want at that width; else its rows at
// their least (its grids give way).
int Paginahoogte(QWidget* Venster) {
  // Without the scroll area the answer is 0, which the caller's maximum with its own height turns
  // into no demand at all.
  auto* vlak = Venster->findChild<QScrollArea*>(QStringLiteral("Schuifvlak"));
  if (!vlak || !vlak->widget()) return 0;
  QWidget* pagina = vlak->widget();
  // The viewport's width is used because the page is laid out at that width; wrapped labels need
  // more lines as it gets narrower. The result is therefore meaningful only once the layout has
  // its final width.
  const int hoogte = pagina->hasHeightForWidth() ? pagina->heightForWidth(vlak->viewport()->width())
                                                 : pagina->minimumSizeHint().height();
  // Adds what lies outside the viewport, among it the row with the OK button, to get a height for
  // the window.
  return hoogte + Venster->height() - vlak->viewport()->height();
}

}  // namespace

// Tensile strength of concrete from its strength class fck and the thickness t of the wall. For
// fck = 25 the classic branch gives 0.7 * (1.05 + 1.25) * 1.4 = 2.254, the other branch 0.3 *
// 25^(2/3), about 2.565. Above 50 the logarithm takes over: fck = 60 gives 2.12 * ln(7.8), about
// 4.35.
double TreksterkteBeton(bool Klassiek, double fck, double t) {
  double f;
  if (Klassiek)
    f = 0.7 * (1.05 + 0.05 * fck) * 1.4;
  else if (fck <= 50)
    f = 0.3 * std::pow(fck, 2.0 / 3.0);
  else
    f = 2.12 * std::log(1 + (fck + 8) / 10);
  // Thin walls get a higher value: at t = 0.4 the factor is 1.2, so 2.565 becomes about 3.08. From
  // t = 0.6 on the factor would be 1 or less, and the maximum keeps f itself.
  return std::max(f, (1.6 - t) * f);
}

// Modulus of elasticity of concrete from fck. For fck = 25 the classic line gives 22250 + 6250 =
// 28500, the other 22000 * 3.3^0.3, about 31500.
double EModulusBeton(bool Klassiek, double fck) {
  return Klassiek ? 22250 + 250 * fck : 22000 * std::pow((fck + 8) / 10, 0.3);
}

// The factors go into the record by position, so a change in the order of its fields must be
// followed here. Each value is at least 1, the lower bound that ToekennenWaarden demands of the
// three factors.
TMateriaalFactoren MateriaalFactorenBeton(bool Klassiek) {
  return Klassiek ? TMateriaalFactoren{1.2, 1.4, 1.15} : TMateriaalFactoren{1.5, 1.5, 1.15};
}

// Builds the window and fills it from Wand. The steps lean on each other: the parts must exist
// before undo and the handlers are attached to them, and the texts are set before the first
// measuring of the window's size.
TVelstoDamwandEigenschappen1::TVelstoDamwandEigenschappen1(QWidget* ouder)
    : TInvoerVenster(FormNaam, ouder) {
  InvoerGroep(TInvoerGroep::Wandgegevens);
  HelpContext = 3000;
  BouwenSchermdelen();

  // One row per grid that has undo: its buttons, the first and last column that take part, and the
  // routine that stores the grid after a change. StringGrid3 starts at column 2 because its
  // description column is not stored by OpslaanGrid3; StringGrid1 holds the description that
  // counts.
  struct {
    TStringGrid* grid;
    QPushButton *undo, *redo;
    int eerste, laatste;
    std::function<void()> opslaan;
  } grids[4] = {{StringGrid1, UndoButton1, RedoButton1, 1, 8, [this] { OpslaanGrid1(); }},
                {StringGrid3, UndoButton2, RedoButton2, 2, 7, [this] { OpslaanGrid3(); }},
                {StringGrid2, UndoButton3, RedoButton3, 1, 2, [this] { OpslaanGrid2(); }},
                {StringGrid4, UndoButton4, RedoButton4, 1, 10, [this] { OpslaanGrid4(); }}};
  for (const auto& g : grids) {
    // Copied into locals so that the column test below carries its own values; the table is a
    // local of the constructor and is gone when the test is called later.
    const int eerste = g.eerste, laatste = g.laatste;
    KoppelenUndo(*g.grid, g.undo, g.redo, g.opslaan, [eerste, laatste](int c) { return c >= eerste && c <= laatste; });
    // Asked at the moment of the change and not copied, so cells filled by code while tonen_ is up
    // stay out of the undo steps.
    g.grid->UndoOnderdrukt = [this] { return tonen_; };
  }
  // The handlers are connected before the opening steps: the option boxes
  // run theirs when opening sets them.
  Verbinden();

  // Opening, in the order the handlers rely on.
  SchalenFormulier(this);
  // A probabilistic calculation leaves the wall kind as it was chosen; the box cannot switch it
  // while that option is on.
  CheckBox1->setEnabled(!Rekenopties.ProbabilistischeBerekening);
  CopyAktief = false;
  Label3->setEnabled(Rekenopties.HellendeWandMaaiveld);
  Edit3->setEnabled(Rekenopties.HellendeWandMaaiveld);
  for (QWidget* w : std::initializer_list<QWidget*>{Label4, Edit4, Label12, Edit8}) w->setEnabled(Rekenopties.NiveausTovNAP);
  ZettenTeksten();
  // Keeps the radio buttons from running RadioGroup1Click while they are set; it is called once
  // further on, when the choice is final.
  tonen_ = true;
  if (Rekenopties.ProbabilistischeBerekening) {
    RadioGroup1Item0->setChecked(true);
    RadioGroup1->setEnabled(false);
    // A series of lengths is not available in a probabilistic calculation, so the stored choice is
    // brought in line with the locked radio group.
    Wand.LengteKeuze = 1;
    LabelEffect3->setText(Tekst(1185));
  } else {
    (Wand.LengteKeuze == 2 ? RadioGroup1Item1 : RadioGroup1Item0)->setChecked(true);
    LabelEffect3->setText(Tekst(1184));
  }
  tonen_ = false;
  // The choice is 1 for a length summed from the sections and 2 for a series of lengths; a lower
  // value counts as the sum.
  if (Wand.LengteKeuze < 1) Wand.LengteKeuze = 1;
  // Does the first full filling: it stores the choice, shows the panels that belong to it, sizes
  // the window and runs TonenWaarden.
  RadioGroup1Click();
  // What Cancel puts back. It is copied after the first filling, so it already holds the section
  // count within its limits and the interlock factors that TonenWaarden sets to 1 when they are
  // zero or negative.
  momentopname_ = Wand;
  // The diaphragm grid keeps its designed English hints.
  ZettenUndoHints(UndoButton1, RedoButton1);
  ZettenUndoHints(UndoButton2, RedoButton2);
  ZettenUndoHints(UndoButton3, RedoButton3);
  ZettenUndoHints(UndoButton4, RedoButton4, false);

  // The wall kind. Opening shows the data as they are: the description of
  // section 1 and the count of a series change only when the user switches.
  tonen_ = true;
  CheckBox1->setChecked(!Wand.DamwandGekozen);
  tonen_ = false;
  // The handler of the box was held back above, so the panels are switched here by hand.
  Panel1->setVisible(Wand.DamwandGekozen);
  Panel8->setVisible(!Wand.DamwandGekozen);
  // The deviations' panel is for a probabilistic calculation only; hidden
  // before the window is placed, so its width does not count.
  Panel3->setVisible(Rekenopties.ProbabilistischeBerekening);
  // The same steps as ticking the box takes for its panel, but without touching the description of
  // section 1 or the count of the series.
  if (!Wand.DamwandGekozen) {
    Panel11->setVisible(RadioGroup1Item1->isChecked());
    TonenDiepwandSerie();
    ZettenOpties();
  }
  // The normal-force options follow their parent box also while the
  // diaphragm wall's panel is hidden, so that they show right once it is
  // first ticked.
  InschakelenNormaalkrachtOpties();
  ZettenRadioGroep();
  // Comes after the panels have been shown or hidden, because the height depends on the wall kind
  // and the width on the grids in sight.
  AanpassenHoogte();
  VulEdit(Edit17, Wand.SoortelijkGewichtDiepwand, F9(Wand.SoortelijkGewichtDiepwand));

  TVensterDiensten diensten;
  // Gives code outside the window a way to its OK by the window's name, under the same guard as a
  // click on the button.
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
  // Taken as the last step: anything that opening itself adjusts is already in this text and does
  // not count as a change by the user.
  projectBijOpenen_ = ProjectMetScherm();
}

TVelstoDamwandEigenschappen1::~TVelstoDamwandEigenschappen1() = default;

std::string TVelstoDamwandEigenschappen1::ProjectMetScherm() {
  // What OK would store, without its checks, written as a project; the data
  // are put back as they were, so asking changes nothing.
  const TWandInvoer nu = Wand;
  // Without checks this stays false and tekst stays empty; both are here only because the routine
  // asks for them.
  bool fout = false;
  std::string tekst;
  ToekennenWaarden(fout, tekst, false);
  // The text is made from the shared data, so it has to be asked between storing the window's
  // values and putting the old record back.
  std::string project = ProjectbestandTekst();
  Wand = nu;
  return project;
}

// Compares project texts and not the fields. A value typed and then typed back counts as
// unchanged, and a change that leaves the project text the same does not count either.
bool TVelstoDamwandEigenschappen1::Gewijzigd() { return ProjectMetScherm() != projectBijOpenen_; }

// Creates the widgets and their layouts, without texts and without handlers; ZettenTeksten and
// Verbinden add those. The parent chosen for each part matters: hiding Panel1, Panel8 or one of
// the smaller panels hides everything made as its child.
void TVelstoDamwandEigenschappen1::BouwenSchermdelen() {
  auto label = [](QWidget* ouder, const char* naam) { return MaakOnderdeel<QLabel>(ouder, naam, {}); };
  auto knop = [](QWidget* ouder, const char* naam) { return MaakOnderdeel<QPushButton>(ouder, naam, {}); };
  auto paneel = [this](const char* naam) {
    auto* p = new QWidget(this);
    p->setObjectName(naam);
    return p;
  };
  auto kop = [](QLabel* l) { l->setStyleSheet(QStringLiteral("font-weight: bold;")); };

  LabelEffect3 = label(this, "LabelEffect3");
  LabelEffect3->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px; color: navy;"));
  // One line: a wrapping label would make the page take its full height
  // in a low work area, scrolling where its grids could give way.
  LabelEffect6 = label(this, "LabelEffect6");
  CheckBox1 = MaakOnderdeel<QCheckBox>(this, "CheckBox1", {});
  RadioGroup1 = new QGroupBox(this);
  RadioGroup1->setObjectName("RadioGroup1");
  RadioGroup1Item0 = MaakOnderdeel<QRadioButton>(RadioGroup1, "RadioGroup1Item0", {});
  RadioGroup1Item1 = MaakOnderdeel<QRadioButton>(RadioGroup1, "RadioGroup1Item1", {});
  auto* radio = new QHBoxLayout(RadioGroup1);
  radio->addWidget(RadioGroup1Item0);
  radio->addWidget(RadioGroup1Item1);

  // Sheet pile panel.
  Panel1 = paneel("Panel1");
  Label1 = label(Panel1, "Label1");
  Edit1 = Invoer(Panel1, "Edit1", Label1, 120);
  Label2 = label(Panel1, "Label2");
  Edit2 = Invoer(Panel1, "Edit2", Label2, 40);
  SpinButton1Up = Pijl(Panel1, "SpinButton1Up", Qt::UpArrow, QStringLiteral("+1"));
  SpinButton1Down = Pijl(Panel1, "SpinButton1Down", Qt::DownArrow, QString::fromUtf8("\u22121"));
  Label3 = label(Panel1, "Label3");
  Edit3 = Invoer(Panel1, "Edit3", Label3, 70);
  Label4 = label(Panel1, "Label4");
  Label4->setWordWrap(true);
  Edit4 = Invoer(Panel1, "Edit4", Label4, 70);
  LabelEffect1 = label(Panel1, "LabelEffect1");
  kop(LabelEffect1);
  Label26 = label(Panel1, "Label26");
  Label30 = label(Panel1, "Label30");
  LabelEffect11 = label(Panel1, "LabelEffect11");
  Label35 = label(Panel1, "Label35");
  Label36 = label(Panel1, "Label36");
  for (QLabel* l : {Label26, Label30, LabelEffect11}) l->setStyleSheet(QStringLiteral("color: maroon;"));
  UndoButton1 = knop(Panel1, "UndoButton1");
  RedoButton1 = knop(Panel1, "RedoButton1");
  Label31 = knop(Panel1, "Label31");
  TabbedNotebook1 = new QTabWidget(Panel1);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  // The two pages are made without a parent; the tab widget takes them over when they are added
  // below.
  auto* standaard = new QWidget;
  standaard->setObjectName("PaginaDefault");
  auto* eurocode = new QWidget;
  eurocode->setObjectName("PaginaEurocode7");
  StringGrid1 = new TStringGrid(standaard, "StringGrid1");
  Label5 = label(standaard, "Label5");
  StringGrid3 = new TStringGrid(eurocode, "StringGrid3");
  // The section type (column 7) keeps its code as the filled number but is
  // typed as a letter, U or Z, which its own check judges; the other filled
  // cells hold numbers.
  StringGrid3->GetalCel = [g = StringGrid3](int c, int r, TGrootheid& G) {
    G = TGrootheid::Getal;
    return c != 7 && g->LezenCel(c, r).Gevuld;
  };
  Label14 = label(eurocode, "Label14");
  UndoButton2 = knop(eurocode, "UndoButton2");
  RedoButton2 = knop(eurocode, "RedoButton2");
  Label32 = knop(eurocode, "Label32");
  auto* ls = new QVBoxLayout(standaard);
  ls->setContentsMargins(2, 2, 2, 2);
  ls->addWidget(StringGrid1, 1);
  ls->addWidget(Label5);
  auto* le = new QVBoxLayout(eurocode);
  le->setContentsMargins(2, 2, 2, 2);
  le->addLayout(Rij({UndoButton2, RedoButton2, Label32}));
  le->addWidget(StringGrid3, 1);
  le->addWidget(Label14);
  // The order fixes the page numbers that other routines use: 0 for the standard data, 1 for the
  // Eurocode 7 class data. ToekennenWaarden turns to the page of a refused value by that number.
  TabbedNotebook1->addTab(standaard, Tekst(6363));
  TabbedNotebook1->addTab(eurocode, QStringLiteral("Eurocode7"));

  Panel3 = new QWidget(Panel1);
  Panel3->setObjectName("Panel3");
  LabelEffect4 = label(Panel3, "LabelEffect4");
  kop(LabelEffect4);
  Label11 = label(Panel3, "Label11");
  StringGrid2 = new TStringGrid(Panel3, "StringGrid2");
  UndoButton3 = knop(Panel3, "UndoButton3");
  RedoButton3 = knop(Panel3, "RedoButton3");
  Label33 = knop(Panel3, "Label33");
  // Its texts beside its grid: the panel lies under the section grid.
  auto* l3 = new QHBoxLayout(Panel3);
  l3->setContentsMargins(0, 0, 0, 0);
  auto* teksten3 = new QVBoxLayout;
  teksten3->addWidget(LabelEffect4);
  teksten3->addWidget(Label11);
  teksten3->addLayout(Rij({UndoButton3, RedoButton3, Label33}));
  teksten3->addStretch();
  l3->addLayout(teksten3);
  l3->addWidget(StringGrid2);
  l3->addStretch();

  // The panel of a series of lengths (start, step and count, the count with
  // +1/-1 arrows), built alike for the sheet pile wall and the diaphragm
  // wall; the names in order: panel, heading, then each label before its
  // field, the arrows up and down and the closing label.
  using TReeks = std::tuple<QWidget*, QLabel*, QLabel*, QLineEdit*, QLabel*, QLineEdit*, QLabel*, QLineEdit*,
                            QToolButton*, QToolButton*, QLabel*>;
  auto reeks = [&](QWidget* ouder, const std::array<const char*, 11>& n) {
    auto* vak = new QWidget(ouder);
    vak->setObjectName(n[0]);
    QLabel* kopje = label(vak, n[1]);
    kop(kopje);
    QLabel* t1 = label(vak, n[2]);
    QLineEdit* v1 = Invoer(vak, n[3], t1, 70);
    QLabel* t2 = label(vak, n[4]);
    QLineEdit* v2 = Invoer(vak, n[5], t2, 70);
    QLabel* t3 = label(vak, n[6]);
    QLineEdit* v3 = Invoer(vak, n[7], t3, 40);
    QToolButton* op = Pijl(vak, n[8], Qt::UpArrow, QStringLiteral("+1"));
    QToolButton* neer = Pijl(vak, n[9], Qt::DownArrow, QString::fromUtf8("\u22121"));
    QLabel* slot = label(vak, n[10]);
    auto* kolom = new QVBoxLayout(vak);
    kolom->setContentsMargins(0, 0, 0, 0);
    kolom->addWidget(kopje);
    // No stretch yet, so that the arrows come directly behind the count field.
    auto* reeksrij = Rij({t1, v1, t2, v2, t3, v3}, false);
    reeksrij->addLayout(Spin(op, neer));
    reeksrij->addStretch();
    kolom->addLayout(reeksrij);
    // The total under the row: beside it, the row was wider than the
    // window on a screen of 1280 pixels.
    kolom->addWidget(slot);
    return TReeks{vak, kopje, t1, v1, t2, v2, t3, v3, op, neer, slot};
  };
  // The names on the left must follow the order of TReeks. Several have the same type, so a swap
  // would compile and go unnoticed: Edit14 is the start length, Edit6 the step and Edit13 the
  // count.
  std::tie(Panel4, LabelEffect2, Label6, Edit14, Label16, Edit6, Label17, Edit13, SpinButton4Up, SpinButton4Down,
           Label18) = reeks(Panel1, {"Panel4", "LabelEffect2", "Label6", "Edit14", "Label16", "Edit6", "Label17",
                                     "Edit13", "SpinButton4Up", "SpinButton4Down", "Label18"});

  BitBtn4 = knop(Panel1, "BitBtn4");
  BitBtn5 = knop(Panel1, "BitBtn5");
  BitBtn6 = knop(Panel1, "BitBtn6");

  auto* l1 = new QVBoxLayout(Panel1);
  l1->setContentsMargins(0, 0, 0, 0);
  auto* wand = Rij({Label1, Edit1, Label2, Edit2}, false);
  wand->addLayout(Spin(SpinButton1Up, SpinButton1Down));
  for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit3, Label4, Edit4}) wand->addWidget(w);
  l1->addLayout(wand);
  l1->addLayout(Rij({LabelEffect1, UndoButton1, RedoButton1, Label31}));
  l1->addLayout(Rij({LabelEffect11, Label35, Label36, Label26, Label30}));
  // The section grid takes the whole width of the window; the standard
  // deviations of a probabilistic calculation lie under it. Beside it they
  // took a third of the width, which their three columns left largely
  // empty, while the section grid showed four of its nine columns.
  auto* midden = new QVBoxLayout;
  // The tab pages take the spare height; the panel of deviations below them keeps to what it
  // needs.
  midden->addWidget(TabbedNotebook1, 1);
  midden->addWidget(Panel3, 0);
  l1->addLayout(midden, 1);
  l1->addWidget(Panel4);
  l1->addLayout(Rij({BitBtn4, BitBtn5, BitBtn6}));

  // Diaphragm wall panel.
  Panel8 = paneel("Panel8");
  LabelEffect5 = label(Panel8, "LabelEffect5");
  kop(LabelEffect5);
  Label9 = label(Panel8, "Label9");
  Edit5 = Invoer(Panel8, "Edit5", Label9, 40);
  SpinButton2Up = Pijl(Panel8, "SpinButton2Up", Qt::UpArrow, QStringLiteral("+1"));
  SpinButton2Down = Pijl(Panel8, "SpinButton2Down", Qt::DownArrow, QString::fromUtf8("\u22121"));
  Label12 = label(Panel8, "Label12");
  Edit8 = Invoer(Panel8, "Edit8", Label12, 70);
  Label29 = label(Panel8, "Label29");
  UndoButton4 = knop(Panel8, "UndoButton4");
  RedoButton4 = knop(Panel8, "RedoButton4");
  Label34 = knop(Panel8, "Label34");
  StringGrid4 = new TStringGrid(Panel8, "StringGrid4");
  // A child of the grid's viewport and not of the panel, because StringGrid4Selectie places it
  // with a cell's rectangle, which is in viewport coordinates.
  ComboBox1 = new QComboBox(StringGrid4->viewport());
  ComboBox1->setObjectName("ComboBox1");
  // The list is a help and not a limit: other strengths can be typed. It stays hidden until a
  // strength cell is selected, and its change handler relies on that.
  ComboBox1->setEditable(true);
  ComboBox1->hide();
  Label7 = label(Panel8, "Label7");
  Label8 = label(Panel8, "Label8");
  Edit7 = Invoer(Panel8, "Edit7", Label8, 90);
  Label22 = label(Panel8, "Label22");
  Edit15 = Invoer(Panel8, "Edit15", Label22, 90);
  Label10 = label(Panel8, "Label10");
  Edit12 = Invoer(Panel8, "Edit12", Label10, 90);
  Label21 = label(Panel8, "Label21");
  Button1 = knop(Panel8, "Button1");
  Button2 = knop(Panel8, "Button2");
  Button3 = knop(Panel8, "Button3");
  BitBtn9 = knop(Panel8, "BitBtn9");

  // The same order as for the sheet pile wall: here Edit11 is the start length, Edit9 the step and
  // Edit10 the count.
  std::tie(Panel11, LabelEffect8, Label13, Edit11, Label15, Edit9, Label19, Edit10, SpinButton3Up, SpinButton3Down,
           Label20) = reeks(Panel8, {"Panel11", "LabelEffect8", "Label13", "Edit11", "Label15", "Edit9", "Label19",
                                     "Edit10", "SpinButton3Up", "SpinButton3Down", "Label20"});

  Panel12 = new QWidget(Panel8);
  Panel12->setObjectName("Panel12");
  LabelEffect10 = label(Panel12, "LabelEffect10");
  kop(LabelEffect10);
  Label23 = label(Panel12, "Label23");
  StringGrid5 = new TStringGrid(Panel12, "StringGrid5");
  Label24 = label(Panel12, "Label24");
  Label25 = label(Panel12, "Label25");
  Edit16 = Invoer(Panel12, "Edit16", Label24, 90);
  auto* l12 = new QVBoxLayout(Panel12);
  l12->setContentsMargins(0, 0, 0, 0);
  l12->addLayout(Rij({LabelEffect10, Label23}));
  l12->addWidget(StringGrid5, 1);
  l12->addLayout(Rij({Label24, Label25, Edit16}));

  Panel13 = new QWidget(Panel8);
  Panel13->setObjectName("Panel13");
  LabelEffect9 = label(Panel13, "LabelEffect9");
  kop(LabelEffect9);
  CheckBox5 = MaakOnderdeel<QCheckBox>(Panel13, "CheckBox5", {});
  CheckBox6 = MaakOnderdeel<QCheckBox>(Panel13, "CheckBox6", {});
  CheckBox4 = MaakOnderdeel<QCheckBox>(Panel13, "CheckBox4", {});
  // Made without a label because Label27 holds the unit and becomes its buddy later, in
  // ZettenTeksten.
  Edit17 = Invoer(Panel13, "Edit17", nullptr, 90);
  // The weight is shown in nine characters, blanks in front.
  BreedteVoorGetal(Edit17, 9);
  Label27 = label(Panel13, "Label27");
  CheckBox2 = MaakOnderdeel<QCheckBox>(Panel13, "CheckBox2", {});
  CheckBox3 = MaakOnderdeel<QCheckBox>(Panel13, "CheckBox3", {});
  auto* l13 = new QVBoxLayout(Panel13);
  l13->setContentsMargins(0, 0, 0, 0);
  l13->addWidget(LabelEffect9);
  l13->addWidget(CheckBox5);
  // Indented by 20 pixels to show that these options hang on CheckBox5, which enables and clears
  // them.
  auto* onder5 = new QVBoxLayout;
  onder5->setContentsMargins(20, 0, 0, 0);
  onder5->addWidget(CheckBox6);
  onder5->addLayout(Rij({CheckBox4, Edit17, Label27}));
  l13->addLayout(onder5);
  l13->addWidget(CheckBox2);
  // The same indent for CheckBox3, which CheckBox2 switches on and locks.
  auto* onder2 = new QVBoxLayout;
  onder2->setContentsMargins(20, 0, 0, 0);
  onder2->addWidget(CheckBox3);
  l13->addLayout(onder2);
  l13->addStretch();

  auto* l8 = new QVBoxLayout(Panel8);
  l8->setContentsMargins(0, 0, 0, 0);
  l8->addWidget(LabelEffect5);
  auto* tellen = Rij({Label9, Edit5}, false);
  tellen->addLayout(Spin(SpinButton2Up, SpinButton2Down));
  for (QWidget* w : std::initializer_list<QWidget*>{Label12, Edit8}) tellen->addWidget(w);
  tellen->addStretch();
  l8->addLayout(tellen);
  l8->addLayout(Rij({Label29, UndoButton4, RedoButton4, Label34}));
  l8->addWidget(StringGrid4, 2);
  l8->addWidget(Label7);
  auto* factoren = new QGridLayout;
  const std::pair<QLabel*, QLineEdit*> factorRijen[] = {{Label8, Edit7}, {Label22, Edit15}, {Label10, Edit12}};
  for (int k = 0; k < 3; ++k) {
    factoren->addWidget(factorRijen[k].first, k, 0);
    factoren->addWidget(factorRijen[k].second, k, 1);
  }
  factoren->addWidget(Label21, 0, 2);
  factoren->addWidget(Button1, 0, 3);
  factoren->addWidget(Button2, 1, 3);
  factoren->addWidget(Button3, 2, 3);
  factoren->addWidget(BitBtn9, 2, 4);
  factoren->setColumnStretch(2, 1);
  l8->addLayout(factoren);
  l8->addWidget(Panel11);
  auto* onder = new QHBoxLayout;
  onder->addWidget(Panel12, 1);
  onder->addWidget(Panel13, 1);
  l8->addLayout(onder, 1);

  auto* Panel2 = paneel("Panel2");
  LabelEffect7 = label(Panel2, "LabelEffect7");
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  auto* l2 = new QHBoxLayout(Panel2);
  l2->setContentsMargins(0, 0, 0, 0);
  l2->addWidget(LabelEffect7);
  BitBtn1 = knop(this, "BitBtn1");
  BitBtn2 = knop(this, "BitBtn2");
  BitBtn3 = knop(this, "BitBtn3");
  // Enter presses this button.
  BitBtn1->setDefault(true);

  // Everything above the OK row scrolls where the work area is lower than
  // the page shown: the OK row stays in sight.
  auto* inhoud = new QVBoxLayout;
  inhoud->addWidget(LabelEffect3);
  inhoud->addWidget(LabelEffect6);
  auto* keuze = Rij({CheckBox1, RadioGroup1});
  inhoud->addLayout(keuze);
  inhoud->addWidget(Panel1, 1);
  inhoud->addWidget(Panel8, 1);
  auto* lay = new QVBoxLayout(this);
  // Without this the layout would hold the window at the least size of its contents, and it could
  // not become lower than the page and let it scroll.
  lay->setSizeConstraint(QLayout::SetNoConstraint);
  lay->addWidget(SchuifbareInhoud(this, inhoud), 1);
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(Panel2);
  knoppen->addStretch();
  knoppen->addWidget(BitBtn1);
  knoppen->addWidget(BitBtn2);
  knoppen->addWidget(BitBtn3);
  lay->addLayout(knoppen);

  // The grids' fixed parts.
  StringGrid1->ColCount(9);
  StringGrid3->ColCount(8);
  StringGrid2->ColCount(3);
  StringGrid4->ColCount(11);
  StringGrid5->ColCount(3);
  // Two heading rows and room for one section at first; TonenWaarden sets the real number. This
  // gives the rule used throughout: section i stands in row i + 1, and column 0 holds its number.
  for (TStringGrid* g : {StringGrid1, StringGrid3, StringGrid2, StringGrid4}) {
    g->RowCount(3);
    g->FixedRows(2);
    g->FixedCols(1);
    g->DefaultColWidth(90);
  }
  StringGrid2->DefaultColWidth(70);
  StringGrid1->ColWidths(1, 120);
  StringGrid3->ColWidths(1, 120);
  StringGrid4->DefaultColWidth(72);
  // The section grid keeps its headings and two sections in sight: the
  // page scrolls down rather than squeeze it to part of one row.
  StringGrid4->setMinimumHeight(4 * StringGrid4->rowHeight(0) + StringGrid4->horizontalScrollBar()->sizeHint().height() +
                                2 * StringGrid4->frameWidth());
  // This grid has one heading row and not two, so here section i stands in row i. Code copied from
  // the other grids has to drop the extra 1.
  StringGrid5->RowCount(2);
  StringGrid5->FixedRows(1);
  StringGrid5->FixedCols(1);
  StringGrid5->DefaultColWidth(80);
  // The editor stays open for the coefficients; StringGrid5MouseDown switches it off when the
  // column with the ticks is clicked.
  StringGrid5->EditorAltijdTonen(true);
}

// Sets the captions, hints, accessible names and grid headings. Which design code they mention
// follows from KlassiekeCoefficienten at the moment of the call, the same option that decides in
// the other routines which columns are read and which formulas apply.
void TVelstoDamwandEigenschappen1::ZettenTeksten() {
  setWindowTitle(Tekst(1202));
  LabelEffect6->setText(Tekst(1201));
  LabelEffect7->setText(Tekst(451));
  LabelEffect7->setToolTip(Tekst(2581));
  LabelEffect4->setText(Tekst(622));
  BitBtn1->setText(Tekst(2407));
  BitBtn1->setToolTip(Tekst(2578));
  BitBtn2->setText(Tekst(3));
  BitBtn2->setToolTip(Tekst(2577));
  BitBtn3->setText(Tekst(4));
  BitBtn3->setToolTip(Tekst(83));
  for (QPushButton* l : {Label31, Label32, Label33, Label34}) {
    l->setText(Tekst(2366));
    l->setToolTip(Tekst(2367));
    l->setFlat(true);
    l->setStyleSheet(QStringLiteral("color: blue; text-align: left;"));
  }
  for (QPushButton* b : {UndoButton1, UndoButton2, UndoButton3, UndoButton4}) b->setText(Tekst(1859));
  for (QPushButton* b : {RedoButton1, RedoButton2, RedoButton3, RedoButton4}) b->setText(Tekst(1858));

  const QString klassiek = QStringLiteral(" (") + Tekst(1722) + QStringLiteral(")");
  Label1->setText(Tekst(1197) + Tekst(2307));
  Label2->setText(Tekst(1198));
  Label3->setText(Tekst(1199));
  Label4->setText(Tekst(1200));
  LabelEffect1->setText(Tekst(1195) + (Rekenopties.KlassiekeCoefficienten ? klassiek : QStringLiteral(" (Eurocode 7)")));
  Label11->setText(Tekst(1191));
  LabelEffect2->setText(Tekst(1196));
  Label6->setText(Tekst(1204) + QStringLiteral("  ") + Tekst(2316));
  Label16->setText(Tekst(1205) + QStringLiteral(" ") + Tekst(2316));
  Label17->setText(Tekst(1206));
  BitBtn4->setText(Tekst(1203));
  BitBtn5->setText(Tekst(1207));
  BitBtn6->setText(Tekst(1208));
  Label26->setText(Tekst(2094));
  Label30->setText(Tekst(2279));
  LabelEffect11->setText(Tekst(2092));
  Label35->setText(Tekst(2497));
  Label36->setText(Tekst(2498));
  // The remarks for a single pile take no room unless that option is on.
  for (QWidget* w : std::initializer_list<QWidget*>{Label26, Label30, LabelEffect11, Label35, Label36})
    w->setVisible(Rekenopties.EnkelePaal);
  CheckBox1->setText(Tekst(1889));

  LabelEffect5->setText(Tekst(1890) + (Rekenopties.KlassiekeCoefficienten ? klassiek : QStringLiteral(" (Eurocode 2,7)")));
  // Copied from the labels of the sheet pile panel, so those must have their text first; the same
  // holds for Label19 and Label17 further down.
  Label9->setText(Label2->text());
  Label12->setText(Label4->text());
  Label29->setText(Tekst(2272));
  Label8->setText(Tekst(1912));
  Label22->setText(Tekst(1966));
  Label10->setText(Tekst(1913));
  Label21->setText(Rekenopties.KlassiekeCoefficienten ? Tekst(1722) : QStringLiteral("Eurocode EN 1992-1-1"));
  const QString code = Rekenopties.KlassiekeCoefficienten ? QStringLiteral("VBC") : QStringLiteral("EC2");
  const QString norm = Rekenopties.KlassiekeCoefficienten ? QStringLiteral("VBC 1995") : QStringLiteral("EN 1992-1-1 (EC2)");
  Button1->setText(code);
  Button2->setText(code);
  Button3->setText(code);
  Button1->setToolTip(Tekst(1962) + norm);
  Button2->setToolTip(Tekst(1963) + norm);
  Button3->setToolTip(Tekst(1967) + norm);
  // A caption of one code name says nothing to a screen reader: the hint does.
  Button1->setAccessibleName(Tekst(1962) + norm);
  Button2->setAccessibleName(Tekst(1963) + norm);
  Button3->setAccessibleName(Tekst(1967) + norm);
  BitBtn9->setText(QStringLiteral("Plot M-N-Kappa diagram"));
  BitBtn9->setToolTip(Tekst(2368));
  LabelEffect10->setText(Tekst(2053));
  Label23->setText(Tekst(2057));
  Label24->setText(Tekst(2061));
  Label25->setText(Tekst(2062));
  LabelEffect9->setText(Tekst(2227));
  CheckBox5->setText(Tekst(2228));
  CheckBox6->setText(Tekst(2266));
  CheckBox4->setText(Tekst(2229));
  Label27->setText(QStringLiteral("[kN/m3]"));
  Label27->setBuddy(Edit17);
  Edit17->setAccessibleName(Tekst(2229) + QStringLiteral(" [kN/m3]"));
  CheckBox2->setText(Tekst(2226));
  CheckBox3->setText(Tekst(2224));
  LabelEffect8->setText(Tekst(1891));
  Label13->setText(Tekst(1929) + QStringLiteral("  ") + Tekst(2316));
  Label15->setText(Tekst(1930) + QStringLiteral(" ") + Tekst(2316));
  Label19->setText(Label17->text());
  Label20->setText(Tekst(1931));
  ComboBox1->setAccessibleName(Tekst(1894));
  RadioGroup1->setAccessibleName(Tekst(1192));
  TabbedNotebook1->setAccessibleName(Tekst(1195));
  StringGrid1->setAccessibleName(Tekst(1195));
  StringGrid3->setAccessibleName(Tekst(1195) + QStringLiteral(" (Eurocode 7)"));
  StringGrid2->setAccessibleName(Tekst(1222));
  StringGrid4->setAccessibleName(Tekst(2008));
  StringGrid5->setAccessibleName(Tekst(2053));
  // Passes on the accessible names set just above, so it has to come after them.
  StringGrid1->Benoemen(StringGrid1->accessibleName());
  StringGrid3->Benoemen(StringGrid3->accessibleName());
  StringGrid2->Benoemen(StringGrid2->accessibleName());
  StringGrid4->Benoemen(StringGrid4->accessibleName());
  StringGrid5->Benoemen(StringGrid5->accessibleName());

  // Grid titles.
  const auto zet = [](TStringGrid* g, int c, const std::string& r0, const std::string& r1) {
    // A heading takes two rows: the name of the quantity above, its unit or limits below.
    g->Cells(c, 0, r0);
    g->Cells(c, 1, r1);
  };
  TStringGrid* g1 = StringGrid1;
  zet(g1, 0, S(1186), "");
  zet(g1, 1, S(1181), S(1187));
  zet(g1, 2, S(1141), "[m\u2074/m']");
  zet(g1, 3, S(1162), S(1798) + " [m\u00b3/m']");
  zet(g1, 4, S(1162), S(1799) + " [m\u00b3/m']");
  zet(g1, 5, S(1164), S(2311));
  zet(g1, 6, S(1139), S(2316));
  // The limit shown belongs to the check in ToekennenWaarden, which wants a width above 0 and,
  // unless a single pile is calculated, at most 1. For a single pile the upper limit is dropped,
  // so the unit is shown instead.
  zet(g1, 7, S(1188), Rekenopties.EnkelePaal ? std::string(" ") + S(2316) : "( 0 > B \u2264 1 )");
  zet(g1, 8, "Interlock factor", "  \u2264 1");
  TStringGrid* g3 = StringGrid3;
  zet(g3, 0, S(1186), "");
  zet(g3, 1, S(1181), S(1187));
  zet(g3, 2, S(1807), S(2320));
  const int dikten[] = {1804, 1805, 1806, 1821};
  // Fills the headings of columns 3 to 6, the class data that lie between the area in column 2 and
  // the section type in column 7.
  for (int k = 0; k < 4; ++k) zet(g3, 3 + k, S(dikten[k]), S(2316));
  zet(g3, 7, S(1818), "");
  zet(StringGrid2, 0, S(1186), "[-]");
  zet(StringGrid2, 1, S(1189), "[m\u00b3/m']");
  zet(StringGrid2, 2, S(1190), "[N/mm\u00b2]");
  TStringGrid* g4 = StringGrid4;
  zet(g4, 0, S(1186), "");
  zet(g4, 1, S(1897), S(2316));
  zet(g4, 2, S(1892), S(2322));
  zet(g4, 3, S(1898), S(2316));
  zet(g4, 4, S(1893), S(2322));
  zet(g4, 5, S(1899), S(2316));
  zet(g4, 6, S(1894), S(Rekenopties.KlassiekeCoefficienten ? 1960 : 1961) + "[N/mm2]");
  zet(g4, 7, S(1915), S(1964) + " " + S(2311));
  zet(g4, 8, S(1895), S(2311));
  zet(g4, 9, S(1896), S(2311));
  zet(g4, 10, S(1139), S(2316));
  StringGrid5->Cells(0, 0, S(1186));
  StringGrid5->Cells(1, 0, S(2051));
  StringGrid5->Cells(2, 0, S(2052));
}

void TVelstoDamwandEigenschappen1::ZettenRadioGroep() {
  // The same two radio buttons serve both wall kinds; only their wording follows the box. It is
  // called again by CheckBox1Click after each switch.
  const bool diep = CheckBox1->isChecked();
  RadioGroup1->setTitle(Tekst(diep ? 1932 : 1192));
  RadioGroup1->setAccessibleName(RadioGroup1->title());
  RadioGroup1Item0->setText(Tekst(diep ? 1933 : 1193));
  RadioGroup1Item1->setText(Tekst(diep ? 1934 : 1194));
}

// The count as it may be used for indexing. The section arrays are used from 1 to MaxSecties, so a
// stored count of 0 is treated as 1 and one that is too large as MaxSecties.
int TVelstoDamwandEigenschappen1::AantalRijen() const { return std::clamp(Wand.AantalSecties, 1, MaxSecties); }

void TVelstoDamwandEigenschappen1::TonenWaarden() {
  // Remembered and put back at the end, not simply lowered: a caller may already have raised the
  // flag and still be filling when this returns.
  const bool vorig = tonen_;
  tonen_ = true;
  // The clamped count is also written back, so the data and the number of rows shown agree from
  // here on.
  Wand.AantalSecties = std::clamp(Wand.AantalSecties, 1, MaxSecties);
  const int n = Wand.AantalSecties;
  {
    const QSignalBlocker s2(Edit2), s5(Edit5);
    Edit2->setText(QString::number(n));
    Edit5->setText(QString::number(n));
  }
  VulEdit(Edit1, Wand.EModulusWand, F12(Wand.EModulusWand));
  if (Rekenopties.HellendeWandMaaiveld) VulEdit(Edit3, Wand.HellingWand, F9(Wand.HellingWand));
  if (Rekenopties.NiveausTovNAP) {
    // Both panels have a field for the same level. They are filled together, so that switching the
    // wall kind shows the same value.
    VulEdit(Edit4, Wand.BovenkantWandNAP, F9(Wand.BovenkantWandNAP));
    VulEdit(Edit8, Wand.BovenkantWandNAP, F9(Wand.BovenkantWandNAP));
  }

  // The rows must exist before the cells are written below.
  StringGrid1->RowCount(n + 2);
  StringGrid4->RowCount(n + 2);
  if (Rekenopties.ProbabilistischeBerekening) StringGrid2->RowCount(n + 2);
  auto& d = Wand.DamwandEig;
  auto& w = Wand.DiepwandEig;
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    const QString nr = QString::number(i).rightJustified(3, QLatin1Char(' '));
    StringGrid1->Cells(0, r, (i == 1 ? nr + QStringLiteral(" ---->") : nr).toStdString());
    StringGrid4->Cells(0, r, nr.toStdString());
    // Goes with the arrow that the first section's row gets above: after a filling the chosen row
    // is row 2, section 1, whatever was chosen before.
    GekozenRij = 2;
    StringGrid1->Cells(1, r, Wand.SectieOmschrijving[i]);
    StringGrid1->VullenGetal(2, r, d.Traagheidsmoment[i], F12(d.Traagheidsmoment[i]));
    StringGrid1->VullenGetal(3, r, d.WeerstandsmomentElastisch[i], F12(d.WeerstandsmomentElastisch[i]));
    // With classic coefficients the plastic modulus is not used: the cell shows a text, SelectCell
    // keeps the cursor out, and the storing routines skip the column so that this text is never
    // read as a number.
    if (Rekenopties.KlassiekeCoefficienten)
      StringGrid1->Cells(4, r, S(1803));
    else
      StringGrid1->VullenGetal(4, r, d.WeerstandsmomentPlastisch[i], F12(d.WeerstandsmomentPlastisch[i]));
    // A factor of zero or less is changed in the data themselves, not just in what is shown. The
    // value 1 is the highest that the check in ToekennenWaarden accepts.
    if (d.Slotfactor[i] <= 0) d.Slotfactor[i] = 1;
    StringGrid1->VullenGetal(5, r, d.Vloeispanning[i], F9(d.Vloeispanning[i]));
    StringGrid1->VullenGetal(6, r, d.LengteSectie[i], F9(d.LengteSectie[i]));
    StringGrid1->VullenGetal(7, r, d.BreedteSectie[i], F9(d.BreedteSectie[i]));
    StringGrid1->VullenGetal(8, r, d.Slotfactor[i], F9(d.Slotfactor[i]));
    if (Rekenopties.ProbabilistischeBerekening) {
      StringGrid2->Cells(0, r, std::to_string(i));
      StringGrid2->VullenGetal(1, r, d.WeerstandsmomentSigma[i], F12(d.WeerstandsmomentSigma[i]));
      // Shown in a unit 1000 times larger while the cell keeps the stored number; LeesGeschaald is
      // its counterpart when reading.
      StringGrid2->VullenGetal(2, r, d.VloeispanningSigma[i], F12(d.VloeispanningSigma[i] * 0.001));
    }

    // Tags the interlock column silver for a single pile, where the column cannot be selected
    // either.
    if (Rekenopties.EnkelePaal)
      for (int rr : {0, 1, r}) StringGrid1->Objects(8, rr, Zilver);
    // The plastic modulus is shown in black only with the Eurocode and when the section has its
    // class data complete or has PlastischModulus set. The colour is a hint; the value is stored
    // and checked in either case with the Eurocode.
    const bool grijs = Rekenopties.KlassiekeCoefficienten || !(d.KlasseGegevensCompleet[i] || d.PlastischModulus);
    for (int rr : {0, 1, r}) StringGrid1->Objects(4, rr, grijs ? Zilver : VensterTekst);

    StringGrid4->VullenGetal(1, r, w.Dikte[i], F9(w.Dikte[i]));
    StringGrid4->VullenGetal(2, r, w.AsWapLinks[i], F90(w.AsWapLinks[i]));
    StringGrid4->VullenGetal(3, r, w.DekkingLinks[i], F9(w.DekkingLinks[i]));
    StringGrid4->VullenGetal(4, r, w.AsWapRechts[i], F90(w.AsWapRechts[i]));
    StringGrid4->VullenGetal(5, r, w.DekkingRechts[i], F9(w.DekkingRechts[i]));
    StringGrid4->VullenGetal(6, r, w.fck[i], F9(w.fck[i]));
    StringGrid4->VullenGetal(7, r, w.fcm[i], F9(w.fcm[i]));
    StringGrid4->VullenGetal(8, r, w.fs[i], F90(w.fs[i]));
    StringGrid4->VullenGetal(9, r, w.Ec[i], F90(w.Ec[i]));
    StringGrid4->VullenGetal(10, r, d.LengteSectie[i], F9(d.LengteSectie[i]));
  }
  TonenKlasseGegevens();
  // Measures the descriptions, so it has to come after both section grids have theirs.
  PassenKolommen();
  VulEdit(Edit7, w.GammaMBetonDruk, F9(w.GammaMBetonDruk));
  VulEdit(Edit15, w.GammaMBetonTrek, F9(w.GammaMBetonTrek));
  VulEdit(Edit12, w.GammaMWapening, F9(w.GammaMWapening));
  VulEdit(Edit16, w.LangeduurTreksterkte, F9(w.LangeduurTreksterkte));

  // With summed lengths this is the total of the sections, 6 and 4.5 giving 10.5; with a series it
  // is the last length of the series. The line under the diaphragm grid shows it in both cases.
  double totaal = 0;
  if (Wand.LengteKeuze != 2) {
    for (int i = 1; i <= n; ++i) totaal += d.LengteSectie[i];
    const QString tekst = Tekst(Rekenopties.EnkelePaal ? 2281 : 1154) + QString::fromStdString(F9(totaal)) +
                          QStringLiteral(" ") + Tekst(2316);
    Label14->setText(tekst);
    Label5->setText(tekst);
  } else {
    VulEdit(Edit14, Wand.StartLengteWand, F9(Wand.StartLengteWand));
    {
      const QSignalBlocker s(Edit13);
      Edit13->setText(QString::number(Wand.AantalLengten));
    }
    VulEdit(Edit6, Wand.DeltaLengteWand, F9(Wand.DeltaLengteWand));
    totaal = LaatsteReeksLengte(Wand);
    Label18->setText(Tekst(1154) + QString::fromStdString(F9(totaal)) + QStringLiteral(" ") + Tekst(2316));
  }
  Label7->setText(Tekst(1916) + QString::fromStdString(F9(totaal)) + QStringLiteral(" ") + Tekst(2316));
  TonenKruip();
  tonen_ = vorig;
}

// Fills the grid on the Eurocode 7 page. It has the same rows and descriptions as the first grid;
// the figures are left out with classic coefficients, and OpslaanGrid3 then stores nothing from
// it.
void TVelstoDamwandEigenschappen1::TonenKlasseGegevens() {
  const bool vorig = tonen_;
  tonen_ = true;
  const auto& d = Wand.DamwandEig;
  StringGrid3->RowCount(AantalRijen() + 2);
  for (int i = 1; i <= AantalRijen(); ++i) {
    const int r = i + 1;
    StringGrid3->Cells(0, r, QString::number(i).rightJustified(3, QLatin1Char(' ')).toStdString());
    StringGrid3->Cells(1, r, Wand.SectieOmschrijving[i]);
    if (!Rekenopties.KlassiekeCoefficienten) {
      // The order is that of columns 2 to 6. ToekennenWaarden and OpslaanGrid3 read those columns
      // in the same order, so a change here has to be made there too.
      const double klasse[] = {d.Oppervlak[i], d.DikteLijf[i], d.DikteFlens[i], d.BreedteFlens[i], d.Hoogte[i]};
      for (int k = 0; k < 5; ++k) StringGrid3->VullenGetal(2 + k, r, klasse[k], F12(klasse[k]));
    }
    // A shape code that is neither U (1) nor Z (2) stands for no shape: a
    // "Z" shown for it would be read back as a Z once the row's class data
    // are complete.
    const int vorm = d.ProfielVorm[i];
    StringGrid3->VullenGetal(7, r, vorm, vorm == 1 ? "U" : vorm == 2 ? "Z"
                                                                     : "");
  }
  tonen_ = vorig;
}

void TVelstoDamwandEigenschappen1::PassenKolommen() {
  // A description is read whole: a combi-wall's names its tube and its
  // sheet piles, which a column of 120 pixels cut short. A long one wraps
  // onto more lines of its row, the column only as wide as its longest
  // word, so that the other columns stay in sight.
  for (TStringGrid* g : {StringGrid1, StringGrid3}) {
    // The least width; a word longer than this widens the column, with 12 pixels added for the
    // cell's margins.
    int breedte = 120;
    for (int r = g->FixedRows(); r < g->RowCount(); ++r)
      for (const QString& woord : QString::fromStdString(g->Cells(1, r)).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        breedte = std::max(breedte, g->fontMetrics().horizontalAdvance(woord) + 12);
    g->ColWidths(1, breedte);
    g->setWordWrap(true);
    // After the width is set, because the number of lines a description wraps onto depends on it.
    for (int r = g->FixedRows(); r < g->RowCount(); ++r) g->resizeRowToContents(r);
  }
  // Fixed to exactly its columns, so that the panel's remaining width stays with the stretch
  // beside it.
  StringGrid2->setFixedWidth(KolommenBreedte(StringGrid2));
}

// Fills the creep grid: a coefficient and a tick per section. StringGrid5MouseDown calls it again
// after each click on a tick, so the tick shown always comes from the data.
void TVelstoDamwandEigenschappen1::TonenKruip() {
  const int n = AantalRijen();
  StringGrid5->RowCount(n + 1);
  for (int i = 1; i <= n; ++i) {
    StringGrid5->Cells(0, i, QString::number(i).rightJustified(3, QLatin1Char(' ')).toStdString());
    const double k = Wand.DiepwandEig.KruipCoefficient[i];
    StringGrid5->VullenGetal(1, i, k, F9(k));
    // A cell may have no item, in which case there is nothing to set the tick on.
    if (QTableWidgetItem* it = StringGrid5->item(i, 2)) {
      // The cell shows a tick and no text, so no text editor may open in it.
      it->setFlags(it->flags() & ~Qt::ItemIsEditable);
      it->setData(Qt::CheckStateRole, Wand.DiepwandEig.KruipAktief[i] ? Qt::Checked : Qt::Unchecked);
      it->setBackground(QColor(0xE0, 0xE0, 0xE0));
      it->setData(Qt::AccessibleTextRole, Wand.DiepwandEig.KruipAktief[i] ? S(2052).c_str() : QString());
    }
  }
}

// Reads the whole window into Wand, for the wall kind now chosen. With FoutControle it stops at
// the first wrong value, with Fout and a message set; the values read until then, the wrong one
// included, are already in Wand. Without it every value is taken as it stands and Fout stays
// false. Callers that must not leave half a store behind put Wand back themselves, as BitBtn1Click
// and ProjectMetScherm do.
void TVelstoDamwandEigenschappen1::ToekennenWaarden(bool& Fout, std::string& FoutTekstUit, bool FoutControle) {
  Fout = false;
  Wand.LengteKeuze = RadioGroup1Item1->isChecked() ? 2 : 1;
  // Each value is stored, then checked; the first failure ends the routine.
  auto mislukt = [&](bool goed, const std::string& tekst, int pagina = -1) {
    // True means stop. With the checks off this is false even for a wrong value, so that the
    // reading goes on to the end.
    if (!FoutControle || goed) return false;
    Fout = true;
    FoutTekstUit = tekst;
    if (pagina >= 0) {
      // Turning to the page of the wrong value must not run TabbedNotebook1Click, which could put
      // up a message of its own.
      const QSignalBlocker stil(TabbedNotebook1);
      TabbedNotebook1->setCurrentIndex(pagina);
    }
    return true;
  };
  const bool damwand = Wand.DamwandGekozen;
  if (damwand) {
    Wand.EModulusWand = LeesEdit(Edit1);
    // The check gives a text, empty when the modulus is right.
    if (const std::string f = WandEModulusFout(Wand); mislukt(f.empty(), f)) return;
    if (Rekenopties.HellendeWandMaaiveld) Wand.HellingWand = LeesEdit(Edit3);
  }
  // Both panels have a field for this level; the one on the visible panel is what the user typed
  // in.
  if (Rekenopties.NiveausTovNAP) Wand.BovenkantWandNAP = LeesEdit(damwand ? Edit4 : Edit8);

  auto serie = [&](QLineEdit* start, QLineEdit* aantal, QLineEdit* stap) {
    // Reads a series of lengths: start, count and step, in that order, so the first message
    // concerns the leftmost field. It returns false once a check has failed.
    Wand.StartLengteWand = LeesEdit(start);
    if (mislukt(Wand.StartLengteWand > 0, S(1219))) return false;
    Wand.AantalLengten = Geheel(aantal);
    if (mislukt(Wand.AantalLengten >= 0, S(1220))) return false;
    // The upper limit is one below MaxLengten because TonenSerieTotaal asks for length number
    // count + 1, which must still lie within the range.
    Wand.AantalLengten = std::clamp(Wand.AantalLengten, 0, MaxLengten - 1);
    Wand.DeltaLengteWand = LeesEdit(stap);
    if (mislukt(Wand.DeltaLengteWand > 0, S(1221))) return false;
    // For a series the wall length becomes the start length, in place of the sum of the sections
    // built up by the caller.
    Wand.LengteWand = Wand.StartLengteWand;
    return true;
  };

  auto& d = Wand.DamwandEig;
  if (damwand) {
    // The count is read from the field and may be ahead of the grid; sections without a row keep
    // their stored values through Lees.
    Wand.AantalSecties = std::clamp(Geheel(Edit2), 1, MaxSecties);
    // Built up again section by section in the loop below.
    Wand.LengteWand = 0;
    const TStringGrid* g1 = StringGrid1;
    const TStringGrid* g3 = StringGrid3;
    for (int i = 1; i <= Wand.AantalSecties; ++i) {
      const int r = i + 1;
      const std::string n = std::to_string(i);
      // Tested here because a text cell has no counterpart of Lees that falls back on the old
      // value.
      if (r < g1->RowCount()) Wand.SectieOmschrijving[i] = g1->Cells(1, r);
      // A description the project file would read back as another (a line
      // of its frame or a heading of the table) is refused here.
      const std::string& omschrijving = Wand.SectieOmschrijving[i];
      // The call with false always counts as a failure when checks are on; with them off the
      // description is kept and the reading goes on.
      if (const int nr = TekstNietTerugleesbaar(TekstSoort::Sectieomschrijving, omschrijving);
          nr != 0 && mislukt(false, MeldingNietTerugleesbaar(nr, TekstMet(6405, {n}), omschrijving), 0))
        return;
      d.Traagheidsmoment[i] = Lees(g1, 2, r, d.Traagheidsmoment[i]);
      if (mislukt(d.Traagheidsmoment[i] > 0, S(1210) + n + S(1211), 0)) return;
      d.WeerstandsmomentElastisch[i] = Lees(g1, 3, r, d.WeerstandsmomentElastisch[i]);
      if (mislukt(d.WeerstandsmomentElastisch[i] > 0, S(1212) + n + S(1211), 0)) return;
      if (!Rekenopties.KlassiekeCoefficienten) {
        d.WeerstandsmomentPlastisch[i] = Lees(g1, 4, r, d.WeerstandsmomentPlastisch[i]);
        if (mislukt(d.WeerstandsmomentPlastisch[i] > 0, S(1800) + n + S(1211), 0)) return;
        // The plastic modulus of a section may not be below its elastic one; 1200 beside an
        // elastic 1000 passes, 900 does not.
        if (mislukt(d.WeerstandsmomentPlastisch[i] >= d.WeerstandsmomentElastisch[i], S(1801) + n, 0)) return;
      }
      d.Vloeispanning[i] = Lees(g1, 5, r, d.Vloeispanning[i]);
      if (mislukt(d.Vloeispanning[i] > 0, S(1213) + n + S(1211), 0)) return;
      if (const std::string f = VloeispanningFout(Wand, i); mislukt(f.empty(), f, 0)) return;
      d.LengteSectie[i] = Lees(g1, 6, r, d.LengteSectie[i]);
      if (d.LengteSectie[i] > 0)
        Wand.LengteWand += d.LengteSectie[i];
      else if (FoutControle) {
        // A refused length leaves no partial sum behind: with sections of 6 and 0 the wall length
        // is 0 and not 6. Without checks such a length is stored but adds nothing.
        Wand.LengteWand = 0;
        mislukt(false, S(1214) + n + S(1211), 0);
        return;
      }
      d.BreedteSectie[i] = Lees(g1, 7, r, d.BreedteSectie[i]);
      if (mislukt(d.BreedteSectie[i] > 0, S(1215) + n + S(1211), 0)) return;
      // For a single pile the width is not bound to 1, as its heading shows by leaving the limit
      // out.
      if (!Rekenopties.EnkelePaal && mislukt(d.BreedteSectie[i] <= 1, S(1215) + n + S(1216), 0)) return;
      d.Slotfactor[i] = Lees(g1, 8, r, d.Slotfactor[i]);
      if (mislukt(d.Slotfactor[i] <= 1, S(1794) + n + S(1795), 0)) return;
      if (mislukt(d.Slotfactor[i] > 0, S(1794) + n + S(1796), 0)) return;
      if (!Rekenopties.KlassiekeCoefficienten) {
        // Class data: checked once the section has them, read always.
        double* klasse[] = {&d.Oppervlak[i], &d.DikteLijf[i], &d.DikteFlens[i], &d.BreedteFlens[i], &d.Hoogte[i]};
        const int teksten[] = {1810, 1811, 1812, 1813, 1822};
        for (int k = 0; k < 5; ++k) {
          *klasse[k] = Lees(g3, 2 + k, r, *klasse[k]);
          // The flag still has its earlier value here. A section that had complete class data may
          // therefore not lose one of them under checks, while a section without them may leave
          // the cells at 0.
          if (d.KlasseGegevensCompleet[i] && mislukt(*klasse[k] > 0, S(teksten[k]) + n + S(1796), 1)) return;
        }
        const bool eerder = d.KlasseGegevensCompleet[i];
        // Complete means that four of the five values are filled: both thicknesses, the flange
        // width and the height. The area does not count, so a section with 10, 12, 350 and 420 is
        // complete even when its area is still 0.
        d.KlasseGegevensCompleet[i] = d.DikteLijf[i] != 0 && d.DikteFlens[i] != 0 && d.BreedteFlens[i] != 0 &&
                                      d.Hoogte[i] != 0;
        if (d.KlasseGegevensCompleet[i] && r < g3->RowCount()) {
          const QString type = QString::fromStdString(g3->Cells(7, r)).trimmed();
          const QChar c = type.isEmpty() ? QChar() : type.at(0).toUpper();
          // An empty type is let through; LezenType decides what it stands for. The letter is
          // compared in upper case, so u and z pass too.
          if (mislukt(type.isEmpty() || c == 'U' || c == 'Z', S(1819) + n, 1)) return;
          // Told whether the class data became complete just now, because only then does an empty
          // type get a default.
          LezenType(i, r, !eerder);
        }
      }
      if (Rekenopties.ProbabilistischeBerekening) {
        const TStringGrid* g2 = StringGrid2;
        d.WeerstandsmomentSigma[i] = Lees(g2, 1, r, d.WeerstandsmomentSigma[i]);
        if (mislukt(d.WeerstandsmomentSigma[i] > 0, S(1217) + n + S(1211))) return;
        // The same scale as in TonenWaarden, the other way round: shown times 1000 is stored.
        d.VloeispanningSigma[i] = LeesGeschaald(g2, 2, r, 1000, d.VloeispanningSigma[i]);
        if (mislukt(d.VloeispanningSigma[i] > 0, S(1218) + n + S(1211))) return;
      }
    }
    // Read last, since it replaces the wall length summed over the sections.
    if (Wand.LengteKeuze == 2 && !serie(Edit14, Edit13, Edit6)) return;
    return;
  }

  auto& w = Wand.DiepwandEig;
  Wand.AantalSecties = std::clamp(Geheel(Edit5), 1, MaxSecties);
  Wand.LengteWand = 0;
  const TStringGrid* g4 = StringGrid4;
  for (int i = 1; i <= Wand.AantalSecties; ++i) {
    const int r = i + 1;
    const std::string n = std::to_string(i);
    // One entry per grid column, from 1 to 10: where the value goes, whether 0 is allowed, and the
    // two texts around the section number in the message. Only the two reinforcement areas may be
    // 0, so a wall reinforced on one side passes; the rest must be above 0.
    struct {
      double* waarde;
      bool nulMag;
      int tekst, einde;
    } kolommen[] = {{&w.Dikte[i], false, 1900, 1901}, {&w.AsWapLinks[i], true, 1902, 1905}, {&w.DekkingLinks[i], false, 1903, 1901}, {&w.AsWapRechts[i], true, 1904, 1905}, {&w.DekkingRechts[i], false, 1906, 1901}, {&w.fck[i], false, 1907, 1901}, {&w.fcm[i], false, 1914, 1901}, {&w.fs[i], false, 1908, 1901}, {&w.Ec[i], false, 1909, 1901}, {&d.LengteSectie[i], false, 1214, 1901}};
    for (int k = 0; k < 10; ++k) {
      double& x = *kolommen[k].waarde;
      // Stored before it is checked, through the reference; a refused value is thus in Wand until
      // the caller puts the record back.
      x = Lees(g4, k + 1, r, x);
      if (mislukt(kolommen[k].nulMag ? x >= 0 : x > 0, S(kolommen[k].tekst) + n + S(kolommen[k].einde))) return;
    }
    Wand.LengteWand += d.LengteSectie[i];
  }
  w.GammaMBetonDruk = LeesEdit(Edit7);
  // A factor below 1 would raise the strength instead of lowering it.
  if (mislukt(w.GammaMBetonDruk >= 1, S(1910))) return;
  w.GammaMBetonTrek = LeesEdit(Edit15);
  if (mislukt(w.GammaMBetonTrek >= 1, S(1910))) return;
  w.GammaMWapening = LeesEdit(Edit12);
  if (mislukt(w.GammaMWapening >= 1, S(1911))) return;
  // The result is not needed because nothing follows; a failure is already in Fout.
  if (Wand.LengteKeuze == 2) serie(Edit11, Edit10, Edit9);
}

// Sets the size of the window for the wall kind and length choice now shown. Called at opening and
// whenever one of these changes, after the panels have been switched.
void TVelstoDamwandEigenschappen1::AanpassenHoogte() {
  double s = 1;
  if (Schermweergave.HDPI_Aware)
    s = Schermweergave.CurrentScaleFactor / 96.0;
  else if (SchermHoogteStart > 0)
    s = static_cast<double>(ReferentieSchermHoogte) / SchermHoogteStart;
  // Heights before scaling: 525 for a sheet pile wall, 625 when its series panel is shown too, and
  // 685 for a diaphragm wall in either case.
  const int basis = !CheckBox1->isChecked() ? (RadioGroup1Item1->isChecked() ? 625 : 525) : 685;
  // An example: a scale factor of 144 gives 144 / 96 = 1.5, and 525 becomes 787.5, rounded to 788.
  const int hoogte = static_cast<int>(std::lround(basis * s));
  // No larger than the visible part of the work area: the page scrolls.
  const auto maat = [this](QSize nieuw) {
    // Inside a work area the frame around the window has to grow along: it gets the same
    // difference as the window, so title bar and borders keep their size. From 800 to 900 wide, a
    // frame of 816 becomes 916.
    const QSize oud = size();
    resize(nieuw);
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
      sub->resize(sub->size() + size() - oud);
      // May make the window smaller again than asked; the difference is then left to the scroll
      // area.
      HoudenInWerkblad(sub);
    }
  };
  // The width only grows here, so a window the user has widened is not made narrower by a switch
  // of panels.
  maat(QSize(std::max(width(), Paginabreedte(this)), hoogte));
  // A page whose labels wrap at the width it got asks more height, measured
  // once its parts have that width.
  if (isVisible()) {
    // Has the new width passed on to the page at once; otherwise Paginahoogte would measure the
    // labels at their old width.
    layout()->activate();
    maat(QSize(width(), std::max(hoogte, Paginahoogte(this))));
  }
}

// Connects the edits, buttons, boxes and grids to their handlers. Most are wrapped in
// BewaaktOverig, the shared guard around handler code. Code in this window also sets fields and
// boxes, so each connection here has to settle whether it runs then: through tonen_, through a
// signal blocker, or by running deliberately.
void TVelstoDamwandEigenschappen1::Verbinden() {
  // Texts typed into edits: characters cleaned on every change.
  auto reeel = [this](QLineEdit* e, std::function<void()> daarna = {}) {
    connect(e, &QLineEdit::textChanged, this, [this, e, daarna] {
      BewaaktOverig([&] {
        std::string schoon;
        // The text is written back only when the cleaning reports a change, so the cursor is not
        // moved by ordinary typing; the blocker keeps the correction from starting this handler
        // again.
        if (VerwijderenOngeldigeTekens(e->text().toStdString(), schoon)) {
          const QSignalBlocker stil(e);
          e->setText(QString::fromStdString(schoon));
        }
        // The cleaning also applies to text set by code, the follow-up only to input, so that
        // filling the window does not store or redraw anything.
        if (daarna && !tonen_) daarna();
      });
    });
  };
  // Fields for a count take digits only; a minus sign or a decimal point disappears as it is
  // typed.
  auto aantal = [this](QLineEdit* e) {
    connect(e, &QLineEdit::textChanged, this, [e] {
      std::string t = e->text().toStdString();
      VerwijderenNietCijfers(t);
      if (QString::fromStdString(t) != e->text()) {
        const QSignalBlocker stil(e);
        e->setText(QString::fromStdString(t));
      }
    });
  };
  // Stored at each change and not just at OK.
  reeel(Edit1, [this] { Wand.EModulusWand = LeesEdit(Edit1); });
  for (QLineEdit* e : {Edit3, Edit4, Edit8, Edit14, Edit6, Edit11, Edit9}) reeel(e);
  // A changed material factor reaches an open M-N-Kappa diagram at once; without that window
  // VernieuwenMKappa does nothing.
  for (QLineEdit* e : {Edit7, Edit15, Edit12}) reeel(e, [this] { VernieuwenMKappa(); });
  reeel(Edit17, [this] { Wand.SoortelijkGewichtDiepwand = LeesEdit(Edit17); });
  // The ranges of the quantities the fields hold: typed values outside them
  // are refused when the field is left.
  BewakenGetalEdit(Edit1, TGrootheid::EModulus);
  for (QLineEdit* e : {Edit4, Edit8, Edit14, Edit6, Edit11, Edit9}) BewakenGetalEdit(e, TGrootheid::Peil);
  BewakenGetalEdit(Edit17, TGrootheid::Volumegewicht);
  for (QLineEdit* e : {Edit2, Edit5, Edit13, Edit10}) aantal(e);

  // A key released in an edit is what typing (not code) does to it.
  connect(Edit2, &QLineEdit::textEdited, this, [this] { BewaaktOverig([this] { Edit2KeyUp(); }); });
  // Fires on Enter and when the field loses the focus, so the count is stored and shown once more
  // even if the last key had already done so.
  connect(Edit2, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit2Exit(); }); });
  connect(Edit5, &QLineEdit::textEdited, this, [this] { BewaaktOverig([this] { Edit5KeyUp(); }); });
  connect(Edit5, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit5Exit(); }); });
  for (QLineEdit* e : {Edit14, Edit6, Edit13, Edit11, Edit9, Edit10})
    connect(e, &QLineEdit::textEdited, this, [this, e] { BewaaktOverig([&] { SerieKeyUp(e); }); });
  connect(Edit16, &QLineEdit::textChanged, this, [this] {
    if (!tonen_) BewaaktOverig([this] { Edit16Change(); });
  });

  const auto klik = [this](QAbstractButton* b, std::function<void()> f) {
    // The function is copied into the connection, since the parameter is gone when the click
    // comes.
    connect(b, &QAbstractButton::clicked, this, [f] { BewaaktOverig(f); });
  };
  klik(SpinButton1Up, [this] { SpinButton1Click(1); });
  klik(SpinButton1Down, [this] { SpinButton1Click(-1); });
  klik(SpinButton2Up, [this] { SpinButton2Click(1); });
  klik(SpinButton2Down, [this] { SpinButton2Click(-1); });
  klik(SpinButton4Up, [this] { SpinButtonSerieClick(false, 1); });
  klik(SpinButton4Down, [this] { SpinButtonSerieClick(false, -1); });
  klik(SpinButton3Up, [this] { SpinButtonSerieClick(true, 1); });
  klik(SpinButton3Down, [this] { SpinButtonSerieClick(true, -1); });
  klik(Button1, [this] { Button1Click(); });
  klik(Button2, [this] { Button2Click(); });
  klik(Button3, [this] { Button3Click(); });
  klik(BitBtn9, [this] { BitBtn9Click(); });
  klik(BitBtn1, [this] { BitBtn1Click(); });
  // Not wrapped by klik, because BitBtn2Click brings a guard of its own.
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // Closing the window any other way is its Cancel.
  SluitenAlsAnnuleren = [this] { BitBtn2Click(); };
  klik(BitBtn3, [this] { TonenHelp(HelpContext); });
  for (QPushButton* l : {Label31, Label32, Label33, Label34}) klik(l, [] { TonenHelp(4022); });
  klik(BitBtn4, [this] { Openen(Vensternaam::VelstoKeuzeProfielen1); });
  klik(BitBtn5, [this] { Openen(Vensternaam::VelstoCombiWall1); });
  klik(BitBtn6, [this] { Openen(Vensternaam::VelstoEigenProfielen); });
  // A button is of use only when the window behind it has announced an opener.
  BitBtn4->setEnabled(OpenerBekend(Vensternaam::VelstoKeuzeProfielen1));
  BitBtn5->setEnabled(OpenerBekend(Vensternaam::VelstoCombiWall1));
  BitBtn6->setEnabled(OpenerBekend(Vensternaam::VelstoEigenProfielen));

  // Check boxes and the radio group run their handlers whenever their state
  // changes, from code as well.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] {
    if (!tonen_) BewaaktOverig([this] { CheckBox1Click(); });
  });
  // Listening to one button is enough: the two exclude each other in their group box, so each
  // change of the choice toggles this one too, and the handler runs once per change.
  connect(RadioGroup1Item1, &QRadioButton::toggled, this, [this] {
    if (!tonen_) BewaaktOverig([this] { RadioGroup1Click(); });
  });
  // Unlike the box above, these do not look at tonen_: setting one from code writes its option to
  // Wand as well. ZettenOpties and FormActivate have to reckon with that in the order of their
  // steps.
  connect(CheckBox2, &QCheckBox::toggled, this, [this](bool a) { BewaaktOverig([&] { CheckBox2Click(a); }); });
  connect(CheckBox3, &QCheckBox::toggled, this, [this](bool a) { BewaaktOverig([&] { CheckBox3Click(a); }); });
  connect(CheckBox4, &QCheckBox::toggled, this, [this](bool a) { BewaaktOverig([&] { CheckBox4Click(a); }); });
  connect(CheckBox5, &QCheckBox::toggled, this, [this](bool a) { BewaaktOverig([&] { CheckBox5Click(a); }); });
  connect(CheckBox6, &QCheckBox::toggled, this,
          [](bool a) { BewaaktOverig([&] { Wand.ExcentriteitSchuifkrachtenGrond = a; }); });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this](int p) { BewaaktOverig([&] { TabbedNotebook1Click(p); }); });
  connect(ComboBox1, &QComboBox::currentTextChanged, this, [this](const QString& t) {
    // A hidden box has no cell of its own any more; without this test a text set then would land
    // in the cell last edited.
    if (!ComboBox1->isHidden()) BewaaktOverig([&] { ComboBox1Change(t); });
  });

  // Grids.
  for (int g = 0; g < 4; ++g) {
    TStringGrid* grid = std::array{StringGrid1, StringGrid3, StringGrid2, StringGrid4}[static_cast<std::size_t>(g)];
    // Each handler keeps its own grid pointer, so GridToets knows which grid the key was meant
    // for.
    grid->KeyDown = [this, grid](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { GridToets(grid, k, m); }); };
  }
  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid1SetEditText(c, r, v); });
  };
  StringGrid2->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid2SetEditText(c, r, v); });
  };
  StringGrid3->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] {
      // Only the description is filtered here; the numbers in the other columns are read when the
      // grid is stored.
      if (c == 1) {
        std::string t = v;
        if (FilterenCodetabel(t)) StringGrid3->Cells(c, r, t);
      }
    });
  };
  StringGrid4->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid4SetEditText(c, r, v); });
  };
  StringGrid5->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktOverig([&] { StringGrid5SetEditText(c, r, v); });
  };
  StringGrid1->SelectCell = [](int c, int) {
    // The cell shows a text instead of a modulus in this case, so it cannot be entered.
    if (c == 4 && Rekenopties.KlassiekeCoefficienten) return false;
    return !(c == 8 && Rekenopties.EnkelePaal);
  };
  // Qt gives the row first, the routines of this window take the column first; the swap in the
  // call is intended.
  connect(StringGrid1, &QTableWidget::currentCellChanged, this,
          [this](int r, int c) { BewaaktOverig([&] { StringGrid1Selectie(c, r); }); });
  connect(StringGrid4, &QTableWidget::currentCellChanged, this,
          [this](int r, int c) { BewaaktOverig([&] { StringGrid4Selectie(c, r); }); });
  StringGrid1->DrawCell = [this](int c, int r, TCelStijl& stijl) {
    // Turns the tags set by TonenWaarden into colours; the plastic modulus also has its heading
    // coloured, the interlock factor only its data rows.
    if (c == 4 || (c == 8 && Rekenopties.EnkelePaal && r >= 2))
      stijl.Voorgrond = StringGrid1->Objects(c, r) == Zilver ? QColor(0xC0, 0xC0, 0xC0) : QColor(Qt::black);
  };
  StringGrid1->Hint = [](int c, int r) {
    if (c == 0 && r > 1) return S(570);
    if (c == 7 && !Rekenopties.EnkelePaal) return "<> 1 " + S(2499);
    return S(1202);
  };
  StringGrid2->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 1222); };
  StringGrid4->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 2008); };
  StringGrid5->MouseDown = [this](int c, int r) { BewaaktOverig([&] { StringGrid5MouseDown(c, r); }); };

  // Row drag within each grid; the section grid also takes a profile row
  // from the section library's general grid.
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 8);
  StringGrid3->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 7);
  StringGrid2->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 2);
  StringGrid4->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 10);
  // Copied after InstellenRijSlepen has put its own handlers in place, so that moving rows within
  // the grid goes on working behind the ones set below.
  auto eigenOver = StringGrid1->DragOver;
  auto eigenDrop = StringGrid1->DragDrop;
  StringGrid1->DragOver = [this, eigenOver](TStringGrid* bron, int c, int r) {
    // A row from the library is accepted on the number column of an existing section, never on the
    // headings.
    if (bron && bron == BibliotheekGrid.data()) return c == 0 && r >= 2 && r < StringGrid1->RowCount();
    return eigenOver(bron, c, r);
  };
  StringGrid1->DragDrop = [this, eigenDrop](TStringGrid* bron, int c, int r) {
    // A drag from any other source goes to the grid's own handler.
    if (!bron || bron != BibliotheekGrid.data()) {
      eigenDrop(bron, c, r);
      return;
    }
    for (int k = 0; k < 3; ++k)
      StringGrid1->Cells(1 + k, r, k < static_cast<int>(CelRijTekst.size()) ? CelRijTekst[static_cast<std::size_t>(k)] : "");
    // The values as read, not as shown: a fixed format with three decimals
    // shows 5.551e-4 as 0.001.
    for (std::size_t k = 0; k < BibliotheekCellen.size() && k < 2; ++k)
      StringGrid1->SchrijvenCel(2 + static_cast<int>(k), r, BibliotheekCellen[k]);
    // The yield stress is filled in only when the library window has supplied a way to ask for it;
    // otherwise column 5 keeps what it had.
    if (BibliotheekKwaliteit) StringGrid1->Cells(5, r, BibliotheekKwaliteit());
    platform::Haak().Piepen(platform::PiepSoort::Sterretje);
  };
}

void TVelstoDamwandEigenschappen1::Openen(TVensterNaam Naam) {
  // One instance at a time, made afresh for this window.
  if (QWidget* oud = Formvariabele(Naam).data()) {
    // Cleared before the deletion, so that code running while the old window is destroyed finds no
    // window under this name.
    Formvariabele(Naam) = nullptr;
    delete oud;
  }
  OpenenVenster(Naam);
}

void TVelstoDamwandEigenschappen1::TonenLengteLabels(double Totaal) {
  const QString tekst =
      Tekst(1154) + QString::fromStdString(F9(Totaal)) + QStringLiteral(" ") + Tekst(2316);
  Label14->setText(tekst);
  Label5->setText(tekst);
}

void TVelstoDamwandEigenschappen1::TonenSerieTotaal(QLabel* Label, int TekstNr) {
  // The count is the number of steps after the start length, so the last length has number count +
  // 1. A count of 3 asks for the fourth length; a count of 0 is treated as 1 here.
  const double t = ReeksLengte(Wand, std::clamp(Wand.AantalLengten, 1, MaxLengten - 1) + 1);
  const QString lengte = QString::fromStdString(F9(t)) + QStringLiteral(" ") + Tekst(2316);
  Label->setText(Tekst(TekstNr) + lengte);
  // The diaphragm wall's line under its section grid gives the series'
  // total too, as the window shows it when opened.
  if (Label == Label20) Label7->setText(Tekst(1916) + lengte);
}

void TVelstoDamwandEigenschappen1::KolomZesGetypt(TStringGrid* Grid, int ACol, int ARow, int TekstNr, QLabel* L1,
                                                  QLabel* L2) {
  // From grid row to section number; the heading rows give 0 or less and are refused, as the
  // arrays are used from 1.
  const int i = ARow - 1;
  if (i < 1 || i > MaxSecties) return;
  Opslaan(
      [&] {
        // Stored while typing, so that the total shown follows each key. The length is taken as it
        // is; its check waits for ToekennenWaarden.
        Wand.DamwandEig.LengteSectie[i] = Grid->LezenGetal(ACol, ARow);
        TonenTotaleLengte(TekstNr, L1, L2);
        return Wand.LengteWand > 0;
      },
      TInvoerWijziging::Bewerkt);
}

// The total wall length is the sum of the section lengths as stored; a store
// of a grid that changed a length (typing, paste, undo, redo) shows it anew.
void TVelstoDamwandEigenschappen1::TonenTotaleLengte(int TekstNr, QLabel* L1, QLabel* L2) {
  // Summed afresh over the sections in use and not adjusted by the difference, so earlier rounding
  // or a missed change cannot linger: 8 and 4 give 12.
  Wand.LengteWand = 0;
  for (int k = 1; k <= AantalRijen(); ++k) Wand.LengteWand += Wand.DamwandEig.LengteSectie[k];
  const QString tekst = Tekst(TekstNr) + QString::fromStdString(F9(Wand.LengteWand)) + QStringLiteral(" ") + Tekst(2316);
  L1->setText(tekst);
  L2->setText(tekst);
}

void TVelstoDamwandEigenschappen1::StringGrid1SetEditText(int ACol, int ARow, const std::string& Value) {
  // Starts as the typed text because the description skips the first filter: the condition stops
  // at its column, and FilterenCodetabel then works on this copy in place.
  std::string schoon = Value;
  if (ACol >= 2 && ACol <= 8 && VerwijderenOngeldigeTekens(Value, schoon)) StringGrid1->Cells(ACol, ARow, schoon);
  if (ACol == 1 && FilterenCodetabel(schoon)) StringGrid1->Cells(ACol, ARow, schoon);
  // Comes after the cleaning, since it reads the cell again and must not meet a character that has
  // just been removed.
  if (ACol == 6) KolomZesGetypt(StringGrid1, ACol, ARow, 1154, Label14, Label5);
}

void TVelstoDamwandEigenschappen1::StringGrid2SetEditText(int ACol, int ARow, const std::string& Value) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) StringGrid2->Cells(ACol, ARow, schoon);
}

void TVelstoDamwandEigenschappen1::StringGrid4SetEditText(int ACol, int ARow, const std::string& Value) {
  std::string schoon;
  if (ACol >= 1 && ACol <= 10 && VerwijderenOngeldigeTekens(Value, schoon)) StringGrid4->Cells(ACol, ARow, schoon);
  // Column 10 is the length of a section here, stored in the same field that column 6 of the sheet
  // pile grid uses; both wall kinds share the lengths.
  if (ACol == 10) KolomZesGetypt(StringGrid4, ACol, ARow, 1931, Label20, Label7);
}

void TVelstoDamwandEigenschappen1::StringGrid5SetEditText(int, int ARow, const std::string&) {
  // The row is the section number itself in this grid. Filling by TonenKruip passes by without
  // being stored.
  if (ARow < 1 || ARow > MaxSecties || tonen_) return;
  // A minus sign is dropped: -2 is stored as 2.
  Wand.DiepwandEig.KruipCoefficient[ARow] = std::fabs(StringGrid5->LezenGetal(1, ARow));
}

void TVelstoDamwandEigenschappen1::StringGrid5MouseDown(int ACol, int ARow) {
  if (ACol == 2 && ARow > 0 && ARow <= MaxSecties && ARow < StringGrid5->RowCount()) {
    // The editor is closed first, then the option is turned over in the data and the grid is
    // filled from it again. Clicking any other cell brings the permanent editor back.
    StringGrid5->Bewerken(false);
    StringGrid5->EditorAltijdTonen(false);
    Wand.DiepwandEig.KruipAktief[ARow] = !Wand.DiepwandEig.KruipAktief[ARow];
    tonen_ = true;
    TonenKruip();
    tonen_ = false;
  } else {
    StringGrid5->Bewerken(true);
    StringGrid5->EditorAltijdTonen(true);
  }
}

void TVelstoDamwandEigenschappen1::StringGrid1Selectie(int ACol, int ARow) {
  // Filling the grid moves the current cell too; the arrow then stays where TonenWaarden has put
  // it.
  if (tonen_ || ACol < 0 || ARow < 2) return;
  for (int i = 1; i <= AantalRijen() && i + 1 < StringGrid1->RowCount(); ++i) {
    const QString nr = QString::number(i).rightJustified(3, QLatin1Char(' '));
    // Each number is written anew, which takes the arrow from the row that had it before.
    StringGrid1->Cells(0, i + 1, (i + 1 == ARow ? nr + QStringLiteral(" ---->") : nr).toStdString());
  }
  // The grid row and not the section: section 2 is kept as 3.
  GekozenRij = ARow;
}

void TVelstoDamwandEigenschappen1::StringGrid4Selectie(int ACol, int ARow) {
  // While Ctrl is held for copying, opening the box would take the focus from the grid and the
  // paste would go to the wrong place.
  if (CopyAktief || tonen_) return;
  // Only the concrete strength in column 6 and the steel stress in column 8 have a list; on
  // another cell, or on a heading, the box disappears.
  if ((ACol != 6 && ACol != 8) || ARow < 2) {
    ComboBox1->hide();
    return;
  }
  // Remembered for ComboBox1Change, which writes to this cell. Both are set before the box gets
  // its text.
  kolom_ = ACol;
  rij_ = ARow;
  {
    // Emptying and filling the list changes the current text. If the box is still in sight from a
    // previous cell, that would be written into the newly selected one.
    const QSignalBlocker stil(ComboBox1);
    ComboBox1->clear();
    if (ACol == 6) {
      const char* klassiek[] = {"15", "25", "35", "45", "55", "65"};
      const char* ec2[] = {"12", "16", "20", "25", "30", "37", "40", "45", "50", "55", "60", "70", "80", "90"};
      if (Rekenopties.KlassiekeCoefficienten)
        for (const char* k : klassiek) ComboBox1->addItem(QString::fromLatin1(k));
      else
        for (const char* k : ec2) ComboBox1->addItem(QString::fromLatin1(k));
    } else {
      for (const char* k : {"220", "400", "500"}) ComboBox1->addItem(QString::fromLatin1(k));
    }
    // The editor opens on the cell's text, so leaving it changes nothing.
    ComboBox1->setEditText(QString::fromStdString(StringGrid4->Cells(ACol, ARow)));
    ComboBox1->setAccessibleName(QString::fromStdString(StringGrid4->Cells(ACol, 0)));
  }
  // The rectangle is relative to the viewport, the parent of the box, so it can be used as it is.
  const QRect cel = StringGrid4->visualItemRect(StringGrid4->item(ARow, ACol));
  ComboBox1->setGeometry(cel.left(), cel.top() + 1, cel.width(), cel.height() + 1);
  ComboBox1->show();
  ComboBox1->setFocus();
}

void TVelstoDamwandEigenschappen1::ComboBox1Change(const QString& Tekst) {
  // The grid may have lost rows since the box was opened, by a lower section count, so the
  // remembered row is tested again.
  if (rij_ >= 2 && rij_ < StringGrid4->RowCount()) StringGrid4->Cells(kolom_, rij_, Tekst.toStdString());
}

// Handles copy, paste and undo of a paste for the four grids that have undo. Other keys leave
// through the default branch with Key unchanged, so the grid handles them as usual.
void TVelstoDamwandEigenschappen1::GridToets(TStringGrid* Grid, int& Key, Qt::KeyboardModifiers Modifiers) {
  // The strength editor stays away while Ctrl is held for a copy or paste.
  if (Grid == StringGrid4) CopyAktief = Modifiers.testFlag(Qt::ControlModifier);
  bool geplakt = false;
  switch (BepalenCtrlOpdracht(Key, Modifiers)) {
    case CtrlOpdracht::Kopieren:
      KopierenGridNaarKlembord(*Grid);
      break;
    case CtrlOpdracht::Plakken:
      geplakt = PlakkenMetUndo(*Grid);
      // The paste is done, so selecting a strength cell may open its box again even though the key
      // may still be down.
      if (Grid == StringGrid4) CopyAktief = false;
      break;
    case CtrlOpdracht::Terugzetten:
      geplakt = TerugzettenPlakken(*Grid);
      if (Grid == StringGrid4) CopyAktief = false;
      break;
    default:
      return;
  }
  // Tells the grid that the key has been dealt with.
  Key = 0;
  if (geplakt) {
    bool fout = false;
    std::string tekst;
    // Many cells can change at once, so the whole window is stored. It is done without checks: a
    // half-filled table may be pasted, and OK judges it later.
    ToekennenWaarden(fout, tekst, false);
  }
}

void TVelstoDamwandEigenschappen1::OpslaanGrid1() {
  Opslaan([&] {
    auto& d = Wand.DamwandEig;
    // A copy made before the loop, to see afterwards whether a length has changed; the totals are
    // shown anew only in that case.
    const auto lengten = d.LengteSectie;
    const TStringGrid* g = StringGrid1;
    // Bound by both the count and the rows present, as the two can differ while a new count is
    // being typed.
    for (int i = 1; i <= AantalRijen() && i + 1 < g->RowCount(); ++i) {
      const int r = i + 1;
      Wand.SectieOmschrijving[i] = g->Cells(1, r);
      d.Traagheidsmoment[i] = g->LezenGetal(2, r);
      d.WeerstandsmomentElastisch[i] = g->LezenGetal(3, r);
      // With classic coefficients this cell shows a text, which would overwrite the stored
      // modulus.
      if (!Rekenopties.KlassiekeCoefficienten) d.WeerstandsmomentPlastisch[i] = g->LezenGetal(4, r);
      d.Vloeispanning[i] = g->LezenGetal(5, r);
      d.LengteSectie[i] = g->LezenGetal(6, r);
      d.BreedteSectie[i] = g->LezenGetal(7, r);
      d.Slotfactor[i] = g->LezenGetal(8, r);
    }
    if (!(d.LengteSectie == lengten)) TonenTotaleLengte(1154, Label14, Label5);
  });
}

void TVelstoDamwandEigenschappen1::OpslaanGrid2() {
  // The grid is given its section rows only in a probabilistic calculation.
  if (!Rekenopties.ProbabilistischeBerekening) return;
  auto& d = Wand.DamwandEig;
  for (int i = 1; i <= AantalRijen() && i + 1 < StringGrid2->RowCount(); ++i) {
    d.WeerstandsmomentSigma[i] = StringGrid2->LezenGetal(1, i + 1);
    // Read like in ToekennenWaarden, so an untouched cell returns the stored value without the
    // rounding of its text.
    d.VloeispanningSigma[i] = LeesGeschaald(StringGrid2, 2, i + 1, 1000, d.VloeispanningSigma[i]);
  }
}

void TVelstoDamwandEigenschappen1::OpslaanGrid3() {
  // With classic coefficients the class data are not shown, so not stored.
  if (Rekenopties.KlassiekeCoefficienten) return;
  auto& d = Wand.DamwandEig;
  const TStringGrid* g = StringGrid3;
  for (int i = 1; i <= AantalRijen() && i + 1 < g->RowCount(); ++i) {
    const int r = i + 1;
    d.Oppervlak[i] = g->LezenGetal(2, r);
    d.DikteLijf[i] = g->LezenGetal(3, r);
    d.DikteFlens[i] = g->LezenGetal(4, r);
    d.BreedteFlens[i] = g->LezenGetal(5, r);
    d.Hoogte[i] = g->LezenGetal(6, r);
    // The earlier state is kept because LezenType treats class data that have just become complete
    // differently from those that already were.
    const bool eerder = d.KlasseGegevensCompleet[i];
    d.KlasseGegevensCompleet[i] = d.DikteLijf[i] != 0 && d.DikteFlens[i] != 0 && d.BreedteFlens[i] != 0 &&
                                  d.Hoogte[i] != 0;
    if (d.KlasseGegevensCompleet[i]) LezenType(i, r, !eerder);
  }
}

void TVelstoDamwandEigenschappen1::LezenType(int i, int r, bool Nieuw) {
  // The letter the window showed for a U or Z code keeps that code, and an
  // empty cell keeps the code it had, none included, as the file held it.
  // Otherwise the letter decides: U or u a U-section, anything else a
  // Z-section; and a section whose class data are new gets a Z for an empty
  // cell, which then shows it.
  const TStringGrid::TCel cel = StringGrid3->LezenCel(7, r);
  auto& code = Wand.DamwandEig.ProfielVorm[i];
  if (cel.Gevuld && cel.Tekst == cel.GevuldeTekst && (code == 1 || code == 2)) return;
  const QString type = QString::fromStdString(cel.Tekst).trimmed();
  if (!type.isEmpty()) {
    // Under checks a letter other than U or Z has been refused before this point. Stores without
    // checks, as after a paste, do come here with it, and take it for a Z.
    code = type.at(0).toUpper() == QLatin1Char('U') ? 1 : 2;
  } else if (Nieuw && code != 1 && code != 2) {
    code = 2;
    // Writing the default into the cell is filling and not typing, so it makes no undo step; the
    // flag goes back to what the caller had.
    const bool vorig = tonen_;
    tonen_ = true;
    StringGrid3->VullenGetal(7, r, code, "Z");
    tonen_ = vorig;
  }
}

void TVelstoDamwandEigenschappen1::OpslaanGrid4() {
  Opslaan([&] {
    auto& w = Wand.DiepwandEig;
    const auto lengten = Wand.DamwandEig.LengteSectie;
    const TStringGrid* g = StringGrid4;
    for (int i = 1; i <= AantalRijen() && i + 1 < g->RowCount(); ++i) {
      const int r = i + 1;
      // In the order of columns 1 to 10, the same as the table in ToekennenWaarden; the last one
      // is the length shared with the sheet pile wall.
      double* kolommen[] = {&w.Dikte[i], &w.AsWapLinks[i], &w.DekkingLinks[i], &w.AsWapRechts[i], &w.DekkingRechts[i],
                            &w.fck[i], &w.fcm[i], &w.fs[i], &w.Ec[i], &Wand.DamwandEig.LengteSectie[i]};
      for (int k = 0; k < 10; ++k) *kolommen[k] = g->LezenGetal(k + 1, r);
    }
    if (!(Wand.DamwandEig.LengteSectie == lengten)) TonenTotaleLengte(1931, Label20, Label7);
  });
}

void TVelstoDamwandEigenschappen1::OpslaanSectieGrids() {
  // Everything typed into the rows that exist is kept before the grids are
  // shown again for another count; nothing typed is lost.
  if (CheckBox1->isChecked()) {
    // Just the grid of the wall kind in sight: the other grids may still show lengths from before,
    // and storing them would overwrite the shared section lengths.
    OpslaanGrid4();
    return;
  }
  OpslaanGrid1();
  OpslaanGrid3();
  OpslaanGrid2();
}

// The section count typed (Edit2 on the sheet-pile page, Edit5 on the
// diaphragm-wall page) or stepped by Stap: what the grids hold is kept, the
// count stored and the grids shown for it; a step also stores the grids
// again for the new count.
void TVelstoDamwandEigenschappen1::OpslaanSectieAantal(QLineEdit* Edit, int Stap) {
  // Before the count changes, because the storing routines run up to the count in Wand. Going from
  // 4 sections to 2 would otherwise lose what was typed in sections 3 and 4.
  OpslaanSectieGrids();
  Opslaan(
      [&] {
        if (Stap == 0) {
          // A typed count goes no further than storing and showing. An emptied field gives 1, and
          // TonenWaarden then puts that 1 in the field.
          Wand.AantalSecties = std::clamp(Geheel(Edit), 1, MaxSecties);
          TonenWaarden();
          return;
        }
        // Steps from the stored count and not from the text; at 1 or at MaxSecties a further step
        // changes nothing.
        Wand.AantalSecties = std::clamp(Wand.AantalSecties + Stap, 1, MaxSecties);
        {
          const QSignalBlocker stil(Edit);
          Edit->setText(QString::number(Wand.AantalSecties));
        }
        // Shown first so that the rows for the new count exist, then read back from them, then
        // shown again with what the reading has stored.
        TonenWaarden();
        bool fout = false;
        std::string tekst;
        ToekennenWaarden(fout, tekst, true);
        TonenWaarden();
      },
      TInvoerWijziging::Bewerkt);
}

void TVelstoDamwandEigenschappen1::OvernemenSecties() {
  // Here the count goes first, the reverse of OpslaanSectieAantal, so that the grids are stored
  // for the number of sections typed; their loops still stop at the last row present.
  Opslaan([&] { Wand.AantalSecties = std::clamp(Geheel(Edit2), 1, MaxSecties); }, TInvoerWijziging::Bewerkt);
  OpslaanSectieGrids();
}

void TVelstoDamwandEigenschappen1::Edit2KeyUp() { OpslaanSectieAantal(Edit2, 0); }
void TVelstoDamwandEigenschappen1::Edit2Exit() { Edit2KeyUp(); }
void TVelstoDamwandEigenschappen1::SpinButton1Click(int Stap) { OpslaanSectieAantal(Edit2, Stap); }
void TVelstoDamwandEigenschappen1::Edit5KeyUp() { OpslaanSectieAantal(Edit5, 0); }
void TVelstoDamwandEigenschappen1::Edit5Exit() { Edit5KeyUp(); }
void TVelstoDamwandEigenschappen1::SpinButton2Click(int Stap) { OpslaanSectieAantal(Edit5, Stap); }

void TVelstoDamwandEigenschappen1::SerieKeyUp(QLineEdit* Edit) {
  // The three fields of the diaphragm wall's panel; the other three belong to the sheet pile wall,
  // and the total goes to the label of the same panel.
  const bool diep = Edit == Edit11 || Edit == Edit9 || Edit == Edit10;
  Opslaan(
      [&] {
        if (Edit == Edit14 || Edit == Edit11) Wand.StartLengteWand = LeesEdit(Edit);
        if (Edit == Edit6 || Edit == Edit9) Wand.DeltaLengteWand = LeesEdit(Edit);
        // While typing, an empty count counts as 1, so that a total can be shown at once.
        if (Edit == Edit13 || Edit == Edit10) Wand.AantalLengten = std::clamp(Geheel(Edit), 1, MaxLengten - 1);
        TonenSerieTotaal(diep ? Label20 : Label18, diep ? 1931 : 1154);
      },
      TInvoerWijziging::Bewerkt);
}

void TVelstoDamwandEigenschappen1::SpinButtonSerieClick(bool Diepwand, int Stap) {
  Opslaan(
      [&] {
        // Kept from 1 to MaxLengten - 1, the same range as for a typed count, so length number
        // count + 1 exists.
        Wand.AantalLengten = std::clamp(Wand.AantalLengten + Stap, 1, MaxLengten - 1);
        {
          const QSignalBlocker s13(Edit13), s10(Edit10);
          // Both panels show the same stored count, so both fields follow whichever arrow was
          // used.
          Edit13->setText(QString::number(Wand.AantalLengten));
          Edit10->setText(Edit13->text());
        }
        TonenSerieTotaal(Diepwand ? Label20 : Label18, Diepwand ? 1931 : 1154);
      },
      TInvoerWijziging::Bewerkt);
}

// Fills the series fields of the diaphragm wall from the values that it shares with the sheet pile
// wall. TonenWaarden fills only those on the sheet pile panel, so this is called when Panel8 comes
// into use.
void TVelstoDamwandEigenschappen1::TonenDiepwandSerie() {
  {
    const QSignalBlocker s(Edit10);
    Edit10->setText(QString::number(Wand.AantalLengten));
  }
  VulEdit(Edit11, Wand.StartLengteWand, F9(Wand.StartLengteWand));
  VulEdit(Edit9, Wand.DeltaLengteWand, F9(Wand.DeltaLengteWand));
  TonenSerieTotaal(Label20, 1931);
}

void TVelstoDamwandEigenschappen1::RadioGroup1Click() {
  // Stored first, since all that follows looks at the stored choice.
  Opslaan([&] { Wand.LengteKeuze = RadioGroup1Item1->isChecked() ? 2 : 1; }, TInvoerWijziging::Bewerkt);
  Panel4->setVisible(Wand.LengteKeuze == 2);
  Label18->setVisible(Wand.LengteKeuze == 2);
  Label14->setVisible(Wand.LengteKeuze != 2);
  AanpassenHoogte();
  // Panel11 belongs to the diaphragm wall and is left alone while the sheet pile wall is chosen;
  // CheckBox1Click sets it on switching.
  if (CheckBox1->isChecked()) Panel11->setVisible(Wand.LengteKeuze == 2);
  // The totals depend on the choice: the sum of the sections or the last length of the series.
  TonenWaarden();
}

void TVelstoDamwandEigenschappen1::CheckBox1Click() {
  if (CheckBox1->isChecked()) {
    // The diaphragm wall gives section 1 a description of its own; the old one is kept for
    // switching back.
    VorigeNaam = Wand.SectieOmschrijving[1];
    Wand.SectieOmschrijving[1] = S(1971);
    Panel1->hide();
    Wand.DamwandGekozen = false;
    Panel8->show();
    Panel11->setVisible(RadioGroup1Item1->isChecked());
    // The series panel works with a count of at least 1, so a series never used before gets one
    // step.
    if (Wand.AantalLengten < 1) Wand.AantalLengten = 1;
    TonenDiepwandSerie();
    ZettenOpties();
  } else {
    Panel1->show();
    Wand.DamwandGekozen = true;
    Panel8->hide();
    // Only when the description is still the one set above. If it was changed in the meantime,
    // that text stays.
    if (Wand.SectieOmschrijving[1] == S(1971)) Wand.SectieOmschrijving[1] = VorigeNaam;
  }
  AanpassenHoogte();
  ZettenRadioGroep();
}

void TVelstoDamwandEigenschappen1::TabbedNotebook1Click(int Pagina) {
  // Class data have no meaning with classic coefficients: a message is shown and the first page
  // comes back, with the signal blocked so that this handler is not entered again.
  if (Pagina == 1 && Rekenopties.KlassiekeCoefficienten) {
    TonenMelding(S(1808), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    const QSignalBlocker stil(TabbedNotebook1);
    TabbedNotebook1->setCurrentIndex(0);
  }
}

void TVelstoDamwandEigenschappen1::Button1Click() {
  // Works on the cells and not on Wand, so a strength just typed counts at once. Column 6 gives
  // the strength and column 1 the thickness; the result goes into column 7 with its full value
  // behind the rounded text.
  for (int i = 1; i <= AantalRijen() && i + 1 < StringGrid4->RowCount(); ++i) {
    const double f = TreksterkteBeton(Rekenopties.KlassiekeCoefficienten, TekstNaarGetal(StringGrid4->Cells(6, i + 1)),
                                      TekstNaarGetal(StringGrid4->Cells(1, i + 1)));
    StringGrid4->VullenGetal(7, i + 1, f, F9(f));
  }
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

void TVelstoDamwandEigenschappen1::Button2Click() {
  // The same way as Button1Click, from the strength in column 6 to the modulus in column 9; the
  // thickness plays no part.
  for (int i = 1; i <= AantalRijen() && i + 1 < StringGrid4->RowCount(); ++i) {
    const double e = EModulusBeton(Rekenopties.KlassiekeCoefficienten, TekstNaarGetal(StringGrid4->Cells(6, i + 1)));
    StringGrid4->VullenGetal(9, i + 1, e, F90(e));
  }
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

void TVelstoDamwandEigenschappen1::Button3Click() {
  const TMateriaalFactoren f = MateriaalFactorenBeton(Rekenopties.KlassiekeCoefficienten);
  Wand.DiepwandEig.GammaMWapening = f.Wapening;
  Wand.DiepwandEig.GammaMBetonDruk = f.BetonDruk;
  Wand.DiepwandEig.GammaMBetonTrek = f.BetonTrek;
  // The three fields would otherwise each start VernieuwenMKappa through their change handler, the
  // first two with a mix of old and new factors. It is called once below, when all three are
  // right.
  tonen_ = true;
  VulEdit(Edit12, f.Wapening, F9(f.Wapening));
  VulEdit(Edit7, f.BetonDruk, F9(f.BetonDruk));
  VulEdit(Edit15, f.BetonTrek, F9(f.BetonTrek));
  tonen_ = false;
  VernieuwenMKappa();
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

void TVelstoDamwandEigenschappen1::Edit16Change() {
  double x = LeesEdit(Edit16);
  // The factor lies from 0 to 1. Anything outside it becomes 1, in the field as well: 1.5 turns
  // into 1 while it is being typed.
  if (x > 1 || x < 0) {
    x = 1;
    VulEdit(Edit16, 1, F9(1));
  }
  Wand.DiepwandEig.LangeduurTreksterkte = x;
}

void TVelstoDamwandEigenschappen1::ZettenOpties() {
  CheckBox4->setChecked(Wand.EigenGewichtDiepwand);
  CheckBox6->setChecked(Wand.ExcentriteitSchuifkrachtenGrond);
  // The parent box comes after its two options: when it goes on, its handler enables them, and
  // when it goes off, it clears them. Setting the boxes writes the same values back to Wand
  // through their handlers.
  CheckBox5->setChecked(Wand.NormaalkrachtInStijfheid);
  InschakelenNormaalkrachtOpties();
}

void TVelstoDamwandEigenschappen1::InschakelenNormaalkrachtOpties() {
  // The options hang on the normal force being counted in the stiffness. The weight needs more:
  // its field takes input only when CheckBox4 is ticked too.
  for (QWidget* w : std::initializer_list<QWidget*>{CheckBox4, CheckBox6, Label27, Edit17})
    w->setEnabled(Wand.NormaalkrachtInStijfheid);
  Edit17->setReadOnly(!CheckBox4->isChecked());
}

void TVelstoDamwandEigenschappen1::CheckBox2Click(bool Aan) {
  Wand.GatenWapeningDrukzone = Aan;
  if (Aan) {
    // Taking account of holes implies counting the compression reinforcement, so that box is
    // ticked and locked. The option is also set directly, because a box that was already ticked
    // gives no signal.
    CheckBox3->setChecked(true);
    CheckBox3->setEnabled(false);
    Wand.MetInvloedDrukwapening = true;
  } else {
    // Only unlocked: the compression reinforcement stays on until the user takes it off.
    CheckBox3->setEnabled(true);
  }
  VernieuwenMKappa();
}

void TVelstoDamwandEigenschappen1::CheckBox3Click(bool Aan) {
  Wand.MetInvloedDrukwapening = Aan;
  VernieuwenMKappa();
}

void TVelstoDamwandEigenschappen1::CheckBox4Click(bool Aan) {
  Wand.EigenGewichtDiepwand = Aan;
  Edit17->setReadOnly(!Aan);
}

void TVelstoDamwandEigenschappen1::CheckBox5Click(bool Aan) {
  if (Aan) {
    Wand.NormaalkrachtInStijfheid = true;
    InschakelenNormaalkrachtOpties();
    // Counting the normal force requires LabdasDoorProgramma. Without it the user gets a message,
    // the box goes off again and the setup window is opened if it was not open yet.
    if (!Rekenopties.LabdasDoorProgramma) {
      TonenMelding(S(2247), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
      // Enters this routine again with Aan false, which clears the dependent options and disables
      // them before the lines below go on.
      CheckBox5->setChecked(false);
      Wand.NormaalkrachtInStijfheid = false;
      if (Formvariabele(Vensternaam::VelstoSetups).isNull()) OpenenVenster(Vensternaam::VelstoSetups);
    }
    return;
  }
  Wand.NormaalkrachtInStijfheid = false;
  Edit17->setReadOnly(true);
  // The box gives a signal only if it was ticked; the option is therefore cleared in the next line
  // as well, whatever the box showed. The same goes for CheckBox6.
  CheckBox4->setChecked(false);
  Wand.EigenGewichtDiepwand = false;
  CheckBox6->setChecked(false);
  Wand.ExcentriteitSchuifkrachtenGrond = false;
  InschakelenNormaalkrachtOpties();
}

void TVelstoDamwandEigenschappen1::VernieuwenMKappa() {
  // Without an open diagram there is nothing to refresh, and the window is then not stored either.
  if (Formvariabele(Vensternaam::Plotten_M_Kappadiagram).isNull()) return;
  bool fout = false;
  std::string tekst;
  // The diagram draws from Wand, so the window's values have to be in it before the refresh.
  ToekennenWaarden(fout, tekst, true);
  VerversenVenster(Vensternaam::Plotten_M_Kappadiagram);
}

void TVelstoDamwandEigenschappen1::BitBtn9Click() {
  bool fout = false;
  std::string tekst;
  ToekennenWaarden(fout, tekst, true);
  // A failed check opens no diagram, and a diagram that is already open is not opened a second
  // time.
  if (!fout && Formvariabele(Vensternaam::Plotten_M_Kappadiagram).isNull()) OpenenVenster(Vensternaam::Plotten_M_Kappadiagram);
}

void TVelstoDamwandEigenschappen1::FormActivate() {
  if (!Rekenopties.ProbabilistischeBerekening) {
    // Hidden from the start as well: the window's width, set with its
    // height, already leaves the panel out.
    Panel3->hide();
    // The two boxes show the options as they are. Both on, or holes off with
    // the compression reinforcement on, are what the handlers allow; opening
    // the window changes neither.
    const bool gaten = Wand.GatenWapeningDrukzone, druk = Wand.MetInvloedDrukwapening;
    CheckBox2->setChecked(gaten);
    CheckBox3->setChecked(druk || gaten);
    CheckBox3->setEnabled(!gaten);
    // Written once more after the boxes, so that the data hold the values read at the start,
    // whatever the handlers did in between. With holes on, the reinforcement is on as well.
    Wand.GatenWapeningDrukzone = gaten;
    Wand.MetInvloedDrukwapening = druk || gaten;
  }
  AanpassenKnoppenAanDPI(this);
}

void TVelstoDamwandEigenschappen1::BitBtn1Click() {
  // The wall is stored while it is checked: a refused OK puts it back as
  // it was before it, the refused values stay in the window.
  const bool goed = OKControlerenOfTerugzetten([] { return Wand; }, [](const TWandInvoer& m) { Wand = m; },
                                               [this](bool& Fout) { ToekennenWaarden(Fout, FoutTekst, true); });
  // After a refusal the window stays open, so that the user can correct the value.
  if (!goed) return;
  OKOpgeslagen(3);
  Sluiten();
}

void TVelstoDamwandEigenschappen1::BitBtn2Click() {
  Bewaakt("17", "(53)", [this] {
    // Only a change is worth the question.
    if (Gewijzigd() && !AnnulerenBevestigd()) return;
    // Needed because many handlers store in Wand while the user is typing; closing alone would
    // leave those edits in the data.
    Wand = momentopname_;
    Sluiten();
  });
}

void TVelstoDamwandEigenschappen1::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  // The base class decides whether the window may close. If it refuses, the windows opened from
  // here stay as well.
  if (!e->isAccepted()) return;
  // The windows opened from here go with it.
  for (TVensterNaam naam : {Vensternaam::VelstoKeuzeProfielen1, Vensternaam::VelstoCombiWall1, Vensternaam::VelstoEigenProfielen,
                            Vensternaam::Plotten_M_Kappadiagram, Vensternaam::Plot_M_N_Kappa_Digram_3D}) {
    if (QWidget* w = Formvariabele(naam).data()) {
      // The name is free at once, while the window itself is deleted only when control returns to
      // the event loop; one of its own handlers may still be running.
      Formvariabele(naam) = nullptr;
      w->deleteLater();
    }
  }
  if (TGeometriePlot* plot = GeometriePlot()) plot->Sluiten();
}

void TVelstoDamwandEigenschappen1::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    // Escape takes the same way as Cancel, question included, and does not reach the base class.
    BitBtn2Click();
    return;
  }
  TInvoerVenster::keyPressEvent(e);
}

ORMITRA_INVOERVENSTER(TVelstoDamwandEigenschappen1);

}  // namespace ormitra
