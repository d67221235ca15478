/*
 * Lets the user edit the table of anchor types and, for the left and right wall side, the anchors
 * of each construction phase. The global Verankering record holds the data: the fill routines copy
 * it into the grids and the store routines read the grids back. A fill overwrites what the grid
 * holds, so a change of phase, page or count stores the rows first and fills afterwards. Storing
 * happens while the user works. Cancel therefore depends on a snapshot taken at creation, and a
 * refused OK on a second one taken at that moment. The separate anchor-wall window follows the
 * shown side and phase, and is opened and closed from here.
 */
#include "ormitra/input/loads/VelstoAnkers.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/AnkerControle.h"
#include "ormitra/input/loads/VelstoAnkerschot.h"
#include "ormitra/model/Invoerregels.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/Cijferveld.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoAnkers1;
constexpr TFaseSites Sites{"30", "(53)", "31", "(21)", "32", "(22)"};
// Permanent is the last of the six columns, so shrinking the grid to this number of columns
// removes exactly that one and leaves columns 0 to 4 in place.
constexpr int PermanentKolom = 5;

std::string S(int n) { return ResourceLocalizer::GetString(n); }

// A whole number in a grid cell (type numbers): 0 when there is none.
int HeelGetal(const TStringGrid& g, int c, int r) {
  if (r >= g.RowCount()) return 0;
  const double x = TekstNaarGetal(g.Cells(c, r));
  // The magnitude test comes before the rounding so that the cast stays within the range of int.
  // For example 2.6 gives 3, while 5e12, an infinity or a NaN gives 0.
  return std::isfinite(x) && std::abs(x) < 1e9 ? static_cast<int>(std::lround(x)) : 0;
}

// A number of a data row the grid may not show: 0 then.
double Getal(const TStringGrid& g, int c, int r) { return r < g.RowCount() ? g.LezenGetal(c, r) : 0.0; }

// Callers test the result for null, which stands for no anchor-wall window being open.
TVelstoAnkerschot1* Ankerschot() { return Venster<TVelstoAnkerschot1>(Vensternaam::VelstoAnkerschot1); }

// Anchor i of phase p as the grid shows it, into the side z. A row the
// grid does not show keeps its stored anchor (false).
bool LezenAnker(const TAnkerZijde& z, const TStringGrid& g, int p, int i) {
  // Row 0 holds the headings and row 1 the units, so anchor 1 is on row 2.
  const int r = i + 1;
  // Fewer than two fixed rows means the grid was filled for a count of zero. Its row 1 is then a
  // blank line and there are no anchor rows to read.
  if (r >= g.RowCount() || g.FixedRows() < 2) return false;
  z.Type[p][i] = HeelGetal(g, 1, r);
  z.Diepte[p][i] = Getal(g, 2, r);
  z.Hoek[p][i] = Getal(g, 3, r);
  z.Lengte[p][i] = Getal(g, 4, r);
  return true;
}

}  // namespace

// Gives both sides one shape, so that the rest of the code needs no left and right variants. The
// members refer to the arrays and the flag inside Verankering itself: writing through the result,
// even a const one, changes the stored data.
TAnkerZijde AnkerZijde(bool Links) {
  if (Links)
    return {true, Verankering.AantalAnkersLinks, Verankering.AnkerTypeNrLinks, Verankering.AnkerDiepteLinks, Verankering.AnkerHoekLinks, Verankering.AnkerLengteLinks,
            Verankering.AnkerschotAanwezigLinks};
  return {false, Verankering.AantalAnkersRechts, Verankering.AnkerTypeNrRechts, Verankering.AnkerDiepteRechts, Verankering.AnkerHoekRechts, Verankering.AnkerLengteRechts,
          Verankering.AnkerschotAanwezigRechts};
}

// The phase range is tested first because the phase then indexes the count array. Exactly one
// anchor is required: a phase with none or with two has no anchor wall, whatever the calculation
// options say.
bool AnkerschotMogelijk(bool Links, int p) {
  return p >= 1 && p <= MaxBouwfasen && AnkerZijde(Links).Aantal[p] == 1 && !Rekenopties.HellendeWandMaaiveld &&
         !Rekenopties.GekniktMaaiveld && Rekenopties.LabdasDoorProgramma;
}

// Everything Cancel puts back: the types with their Permanent marks, the
// anchors of both sides, the anchor-wall flags, distances and levels (the
// anchor-wall window is part of this window's work).
struct TVelstoAnkers1::Momentopname {
  TVerankering Anker;
  // The Permanent marks are kept in EurocodeInstellingen, outside Verankering, so they need a copy
  // of their own.
  Reeks<bool, 1, MaxAnkerTypes> Permanent;

  void Nemen() {
    Anker = Verankering;
    Permanent = EurocodeInstellingen.PermanentAnker;
  }
  // Used by OK, which needs a fresh snapshot of the state just before its checks. The member
  // momentopname_ keeps the older state that Cancel returns to.
  static Momentopname Genomen() {
    Momentopname m;
    m.Nemen();
    return m;
  }
  void Terugzetten() const {
    Verankering = Anker;
    EurocodeInstellingen.PermanentAnker = Permanent;
  }
};

// The snapshot object is created empty here and gets its contents from Nemen further down.
TVelstoAnkers1::TVelstoAnkers1(QWidget* ouder)
    : TFaseVenster(FormNaam, Sites, TInvoerGroep::Condities, ouder), momentopname_(std::make_unique<Momentopname>()) {
  HelpContext = 6000;
  SchalenFormulier(this);
  rijBuffer_ = std::make_unique<TRijBuffer>();
  MakenTypeGebied();

  LabelEffect2 = MaakOnderdeel<QLabel>(this, "LabelEffect2", {});
  LabelEffect2->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", {});
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", {});
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", {});
  MakenTabs();
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  // Each call adds a tab to TabbedNotebook1, which must therefore exist already. Left goes first:
  // LinksGetoond and the page-change handler rely on index 0 being left and index 1 being right.
  MakenPagina(true);
  MakenPagina(false);
  Label17 = MaakOnderdeel<QLabel>(this, "Label17", {});
  Label18 = MaakOnderdeel<QLabel>(this, "Label18", {});
  Panel5 = new TFaseKopiePaneel(this);
  Label12 = Panel5->Label12;
  Label10 = Panel5->Label10;
  Label11 = Panel5->Label11;
  Edit9 = Panel5->Edit9;
  Edit10 = Panel5->Edit10;
  Button4 = Panel5->Button4;
  MakenKnoppen();

  auto* lay = new QVBoxLayout(this);
  auto* boven = new QHBoxLayout;
  auto* typen = new QVBoxLayout;
  typen->addWidget(LabelEffect8);
  typen->addWidget(LabelEffect1);
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Label8);
  aantal->addWidget(Label5);
  aantal->addWidget(Edit1);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(SpinButton1Up);
  spin->addWidget(SpinButton1Down);
  aantal->addLayout(spin);
  aantal->addWidget(Label9);
  aantal->addStretch();
  aantal->addWidget(UndoButton1);
  aantal->addWidget(RedoButton1);
  typen->addLayout(aantal);
  typen->addWidget(StringGrid1, 1);
  typen->addWidget(Label16);
  boven->addLayout(typen, 1);
  boven->addWidget(Panel2);
  lay->addLayout(boven, 2);
  lay->addWidget(LabelEffect2);
  lay->addLayout(KopRij({Label7}, {LabelEffect7}));
  lay->addWidget(Label3);
  lay->addWidget(Label1);
  lay->addWidget(TabSet1);
  lay->addWidget(TabbedNotebook1, 3);
  auto* toetsen = new QHBoxLayout;
  toetsen->addWidget(Label17);
  toetsen->addStretch();
  toetsen->addWidget(Label18);
  lay->addLayout(toetsen);
  lay->addWidget(Panel5);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  // Creation, in the order the handlers rely on: texts, the types and the
  // first phase, the snapshot, the tabs (no store yet: the window was never
  // activated), the copy panel, the undo sets.
  Geactiveerd = false;
  BouwFaseNr = 1;
  BouwFaseNrAnkers = 1;
  InstellenTeksten();
  TonenAnkerTypen();
  InvullenWaarden();
  momentopname_->Nemen();

  for (bool links : {true, false}) {
    TPagina& pg = Pagina(links);
    KoppelenUndo(
        *pg.Grid, pg.Undo, pg.Redo, [this] { OpslaanZonderControle(); },
        [](int c) { return c >= 1 && c <= 4; });
    ZettenUndoHints(pg.Undo, pg.Redo);
    // Each phase tab has its own undo set, chosen by the tab index, so undo in one phase does not
    // bring back values typed in another. The number of sets therefore has to follow the number of
    // phases.
    pg.Grid->UndoSet = [this] { return TabSet1->TabIndex(); };
    pg.Grid->UndoOnderdrukt = [this] { return ChangeTabSet1; };
    pg.Grid->AantalUndoSets(AantalBouwfasen);
  }
  // The column test admits 1 to 4 and so leaves out the row number and the Permanent mark. The
  // store runs without checks, because a value brought back by undo may be one that only OK should
  // refuse.
  KoppelenUndo(
      *StringGrid1, UndoButton1, RedoButton1, [this] { OpslaanAnkerTypen(privateFout_, false); },
      [](int c) { return c >= 1 && c <= 4; });
  KoppelenUndo(
      *StringGrid2, UndoButton4, RedoButton4, [this] { OpslaanSigma(); }, [](int c) { return c == 1; });
  ZettenUndoHints(UndoButton1, RedoButton1);
  ZettenUndoHints(UndoButton4, RedoButton4);

  InrichtenTabs(619);
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);

  Panel5->InstellenTeksten();
  ChangeTabSet1 = false;
  Label18->setText(Tekst(2441));
  Label18->setToolTip(Tekst(2440));
  vorigePagina_ = 0;

  // Connected after both pages exist, since adding the first tab already emits currentChanged. Of
  // the two steps the store must run first: the second one fills the grid of the page that comes
  // into view.
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int) {
    // The page being left is stored first, as before a page change.
    BewaaktOverig([this] { TabbedNotebook1Change(); });
    BewaaktOverig([this] { TabbedNotebook1Click(); });
  });
  VerbindenKopie(Button4, Edit9, Edit10);
  RegistrerenDiensten(this, FormNaam, FaseDiensten(true));
}

// Defined here and not in the header because the unique_ptr to Momentopname can only delete a
// complete type, and that struct is defined in this source file.
TVelstoAnkers1::~TVelstoAnkers1() = default;

void TVelstoAnkers1::MakenTypeGebied() {
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", {});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  LabelEffect8 = MaakOnderdeel<QLabel>(this, "LabelEffect8", {});
  Label8 = MaakOnderdeel<QLabel>(this, "Label8", {});
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", QStringLiteral("---->"));
  Label9 = MaakOnderdeel<QLabel>(this, "Label9", QStringLiteral("<----"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit1->setMaximumWidth(60);
  Label8->setBuddy(Edit1);
  SpinButton1Up = Pijl(this, "SpinButton1Up", Qt::UpArrow, QStringLiteral("+1"));
  SpinButton1Down = Pijl(this, "SpinButton1Down", Qt::DownArrow, QString::fromUtf8("\u22121"));
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->EditorAltijdTonen(true);
  StringGrid1->ColCount(6);
  StringGrid1->FixedCols(1);
  UndoButton1 = MaakOnderdeel<QPushButton>(this, "UndoButton1", Tekst(1859));
  RedoButton1 = MaakOnderdeel<QPushButton>(this, "RedoButton1", Tekst(1858));
  Label16 = MaakOnderdeel<QLabel>(this, "Label16", {});
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  LabelEffect9 = MaakOnderdeel<QLabel>(Panel2, "LabelEffect9", {});
  StringGrid2 = new TStringGrid(Panel2, "StringGrid2");
  StringGrid2->EditorAltijdTonen(true);
  StringGrid2->ColCount(2);
  StringGrid2->FixedCols(1);
  UndoButton4 = MaakOnderdeel<QPushButton>(Panel2, "UndoButton4", Tekst(1859));
  RedoButton4 = MaakOnderdeel<QPushButton>(Panel2, "RedoButton4", Tekst(1858));
  for (QPushButton* k : {UndoButton1, RedoButton1, UndoButton4, RedoButton4}) k->setEnabled(false);
  auto* p2 = new QVBoxLayout(Panel2);
  p2->setContentsMargins(0, 0, 0, 0);
  p2->addWidget(LabelEffect9);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(UndoButton4);
  knoppen->addWidget(RedoButton4);
  p2->addLayout(knoppen);
  p2->addWidget(StringGrid2, 1);
  Panel2->setFixedWidth(260);

  KoppelenSchoonTypen(*StringGrid1);
  // The Permanent column takes no typing; a press flips the mark.
  StringGrid1->SelectCell = [](int c, int) { return c != PermanentKolom; };
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 4);
  // The capture copies the press handler the grid has at this point, so InstellenRijSlepen must
  // have run before. A press in the Permanent column flips the mark and does not reach the row
  // dragging; a press in another column goes on to the captured handler.
  StringGrid1->MouseDown = [this, slepen = StringGrid1->MouseDown](int c, int r) {
    if (c == PermanentKolom)
      BewaaktOverig([&] { StringGrid1MouseDown(c, r); });
    else
      slepen(c, r);
  };
  StringGrid1->DrawCell = [](int c, int r, TCelStijl& stijl) {
    if (c == PermanentKolom && r >= TStringGrid::EersteDataRij) {
      stijl.Achtergrond = QColor(0xE0, 0xE0, 0xE0);
      stijl.Uitlijning = Qt::AlignCenter;
    }
  };
  StringGrid1->KeyDown = [this](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { StringGrid1KeyDown(k, m); }); };
  StringGrid1->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 1391); };
  StringGrid1->Benoemen(Tekst(1362));

  KoppelenSchoonTypen(*StringGrid2);
  StringGrid2->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 1);
  StringGrid2->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 1393); };
  StringGrid2->Benoemen(Tekst(1356));

  connect(Edit1, &QLineEdit::textChanged, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  // The type count takes effect when the field is left or Enter is pressed; while typing only the
  // characters are filtered. The anchor count on the pages works differently and rebuilds its grid
  // at each change of the text.
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit1Exit(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1UpClick(); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this,
          [this] { BewaaktOverig([this] { SpinButton1DownClick(); }); });
  Timer1 = std::make_unique<TKnipperPijlen>(this, Label5, Label9, 1000, 350);
}

void TVelstoAnkers1::MakenPagina(bool links) {
  TPagina& pg = Pagina(links);
  // The object names are used by position, 0 to 10, in the order in which the widgets are created
  // below. A name inserted in the middle shifts those after it.
  const char* n[] = {links ? "Page0" : "Page1", links ? "StringGrid4" : "StringGrid5",
                     links ? "Label2" : "Label4", links ? "Label6" : "Label14",
                     links ? "Label13" : "Label15", links ? "Edit3" : "Edit4",
                     links ? "SpinButton3Up" : "SpinButton4Up", links ? "SpinButton3Down" : "SpinButton4Down",
                     links ? "CheckBox2" : "CheckBox3", links ? "UndoButton2" : "UndoButton3",
                     links ? "RedoButton2" : "RedoButton3"};
  // Made without a parent: addTab at the end of this method hands the page over to the notebook,
  // which then owns it and the widgets on it.
  pg.Pagina = new QWidget;
  pg.Pagina->setObjectName(n[0]);
  pg.Grid = new TStringGrid(pg.Pagina, n[1]);
  pg.Grid->EditorAltijdTonen(true);
  pg.Grid->ColCount(5);
  pg.Grid->FixedCols(1);
  pg.AantalLabel = MaakOnderdeel<QLabel>(pg.Pagina, n[2], {});
  pg.PijlLinks = MaakOnderdeel<QLabel>(pg.Pagina, n[3], QStringLiteral("---->"));
  pg.PijlRechts = MaakOnderdeel<QLabel>(pg.Pagina, n[4], QStringLiteral("<----"));
  pg.Edit = MaakOnderdeel<QLineEdit>(pg.Pagina, n[5], {});
  pg.Edit->setMaximumWidth(60);
  pg.AantalLabel->setBuddy(pg.Edit);
  pg.SpinUp = Pijl(pg.Pagina, n[6], Qt::UpArrow, QStringLiteral("+1"));
  pg.SpinDown = Pijl(pg.Pagina, n[7], Qt::DownArrow, QString::fromUtf8("\u22121"));
  pg.CheckBox = MaakOnderdeel<QCheckBox>(pg.Pagina, n[8], {});
  // Stays hidden until InvullenWaarden finds a phase in which an anchor wall is possible.
  pg.CheckBox->hide();
  pg.Undo = MaakOnderdeel<QPushButton>(pg.Pagina, n[9], Tekst(1859));
  pg.Redo = MaakOnderdeel<QPushButton>(pg.Pagina, n[10], Tekst(1858));
  pg.Undo->setEnabled(false);
  pg.Redo->setEnabled(false);
  auto* lay = new QVBoxLayout(pg.Pagina);
  auto* rij = new QHBoxLayout;
  rij->addWidget(pg.AantalLabel);
  rij->addWidget(pg.PijlLinks);
  rij->addWidget(pg.Edit);
  auto* spin = new QVBoxLayout;
  spin->setSpacing(0);
  spin->addWidget(pg.SpinUp);
  spin->addWidget(pg.SpinDown);
  rij->addLayout(spin);
  rij->addWidget(pg.PijlRechts);
  rij->addSpacing(20);
  rij->addWidget(pg.CheckBox);
  rij->addStretch();
  rij->addWidget(pg.Undo);
  rij->addWidget(pg.Redo);
  lay->addLayout(rij);
  lay->addWidget(pg.Grid, 1);
  TabbedNotebook1->addTab(pg.Pagina, Tekst(links ? 527 : 528));

  TStringGrid* g = pg.Grid;
  g->SetEditText = [this, links](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGridSetEditText(links, c, r, v); });
  };
  g->KeyDown = [this, links](int& k, Qt::KeyboardModifiers m) {
    BewaaktOverig([&] { StringGridKeyDown(links, k, m); });
  };
  g->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 1392); };
  g->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 4);
  g->Benoemen(Tekst(1369) + " - " + Tekst(links ? 527 : 528));

  connect(pg.Edit, &QLineEdit::textChanged, this, [this, links] { BewaaktOverig([&] { EditAantalChange(links); }); });
  connect(pg.SpinUp, &QToolButton::clicked, this, [this, links] { BewaaktOverig([&] { SpinAantal(links, 1); }); });
  connect(pg.SpinDown, &QToolButton::clicked, this, [this, links] { BewaaktOverig([&] { SpinAantal(links, -1); }); });
  // The toggled signal comes only when the tick really changes, from the user or from code.
  // Filling the page with the same tick as before therefore does not run CheckBoxClick.
  connect(pg.CheckBox, &QCheckBox::toggled, this, [this, links] { BewaaktOverig([&] { CheckBoxClick(links); }); });
  pg.Timer = std::make_unique<TKnipperPijlen>(this, pg.PijlLinks, pg.PijlRechts, 1000, 350);
}

// Runs again at each InvullenWaarden, so the phase label follows BouwFaseNr and the level text
// follows the current calculation options.
void TVelstoAnkers1::InstellenTeksten() {
  setWindowTitle(Tekst(1361));
  LabelEffect1->setText(Tekst(1362));
  Label8->setText(Tekst(1364));
  Label16->setText(Tekst(2366));
  Label16->setToolTip(Tekst(2367));
  Label17->setText(Tekst(2366));
  Label17->setToolTip(Tekst(2367));
  LabelEffect8->setText(QStringLiteral("<------------------------ ") + Tekst(621) +
                        QStringLiteral("  --------------------------->"));
  LabelEffect8->setVisible(Rekenopties.ProbabilistischeBerekening);
  LabelEffect9->setText(QStringLiteral("<--  ") + Tekst(622) + QStringLiteral("  --->"));
  LabelEffect2->setText(Tekst(1369));
  Label7->setText(Tekst(Rekenopties.NiveausTovNAP ? 1366 : 1367));
  Label3->setText(Tekst(1368));
  LabelEffect7->setText(Tekst(325));
  LabelEffect7->setToolTip(Tekst(2580));
  TabbedNotebook1->setTabText(0, Tekst(527));
  TabbedNotebook1->setTabText(1, Tekst(528));
  for (bool links : {true, false}) {
    Pagina(links).AantalLabel->setText(Tekst(1365));
    Pagina(links).CheckBox->setText(Tekst(1363));
  }
  Label1->setText(FaseVanFasen(BouwFaseNr));
  TonenKnopTeksten();
}

// Reads a count field and keeps it within 0 to Max. With a Max of 50, an empty field gives 0, "
// 7" gives 7, and both 80 and a number too long for int give 50.
int TVelstoAnkers1::Aantal(const QLineEdit* Edit, int Max) {
  bool getal = false;
  const int n = Edit->text().trimmed().toInt(&getal);
  // A long row of digits is no number for toInt: the most there can be.
  if (!getal) return Edit->text().trimmed().isEmpty() ? 0 : Max;
  return std::clamp(n, 0, Max);
}

// Signals are blocked so that showing a count does not count as the user changing it. The number
// is padded to three characters, 7 becoming "  7"; Aantal trims that again.
void TVelstoAnkers1::SchrijvenAantal(QLineEdit* Edit, int n) {
  const QSignalBlocker stil(Edit);
  Edit->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
}

// ---- anchor types ----

void TVelstoAnkers1::TonenPermanent(int t) {
  const int r = t + 1;
  StringGrid1->Cells(PermanentKolom, r, "");
  if (QTableWidgetItem* it = StringGrid1->item(r, PermanentKolom)) {
    // Without this flag Qt does not flip the box by itself. StringGrid1MouseDown is then the one
    // place that changes the mark, and the stored value and the picture stay equal.
    it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
    it->setData(Qt::CheckStateRole, EurocodeInstellingen.PermanentAnker[t] ? Qt::Checked : Qt::Unchecked);
    // The cell has no text of its own, so assistive technology gets the text of the column
    // heading.
    it->setData(Qt::AccessibleTextRole, Tekst(1764));
  }
}

void TVelstoAnkers1::TonenAnkerTypen() {
  const int n = std::clamp(Verankering.AantalAnkerTypes, 0, MaxAnkerTypes);
  SchrijvenAantal(Edit1, n);
  TStringGrid& g = *StringGrid1;
  TStringGrid& s = *StringGrid2;
  const int koppen[] = {1352, 1197, 1353, 1354, 1355, 1764};
  // Six columns, or five once FormActivate has dropped the Permanent column. The loops below use
  // this count and not the length of the heading list.
  const int kolommen = g.ColCount();
  // Three types give five rows, of which two are fixed: headings and units. No types gives two
  // rows with only the headings fixed and a blank row below. The store routines and the mouse
  // handler recognise the empty table by that single fixed row.
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  s.RowCount(n > 0 ? n + 2 : 2);
  s.FixedRows(n > 0 ? 2 : 1);
  for (int c = 0; c < kolommen; ++c) g.Cells(c, 0, S(koppen[c]));
  s.Cells(0, 0, g.Cells(0, 0));
  s.Cells(1, 0, S(1356));
  if (n == 0) {
    for (int c = 1; c < kolommen; ++c) g.Cells(c, 1, "");
    s.Cells(1, 1, "");
    return;
  }
  const std::string eenheden[] = {"", S(2307), S(2324), S(2313), S(2313), S(1770)};
  for (int c = 0; c < kolommen; ++c) g.Cells(c, 1, eenheden[c]);
  s.Cells(0, 1, "");
  s.Cells(1, 1, S(2313));
  for (int t = 1; t <= n; ++t) {
    const int r = t + 1;
    g.Cells(0, r, RijNummerTekst(t));
    g.VullenGetal(1, r, Verankering.AnkerTypeEModulus[t], FormaterenGetal(Verankering.AnkerTypeEModulus[t], 12, 12, 3));
    g.VullenGetal(2, r, Verankering.AnkerTypeOppervlak[t], FormaterenGetal(Verankering.AnkerTypeOppervlak[t], 12, 12, 3));
    g.VullenGetal(3, r, Verankering.AnkerTypeVloeikracht[t], FormaterenGetal(Verankering.AnkerTypeVloeikracht[t], 9, 9, 3));
    g.VullenGetal(4, r, Verankering.AnkerTypeVoorspanning[t], FormaterenGetal(Verankering.AnkerTypeVoorspanning[t], 9, 9, 3));
    if (kolommen > PermanentKolom) TonenPermanent(t);
    s.Cells(0, r, RijNummerTekst(t));
    s.VullenGetal(1, r, Verankering.AnkerTypeVloeikrachtSigma[t], FormaterenGetal(Verankering.AnkerTypeVloeikrachtSigma[t], 9, 9, 3));
  }
}

// Stores the types one by one and, with Controle, checks each right after storing it. The first
// failure sets Fout and FoutTekst and ends the loop, leaving the later types as they were stored
// before. Fout is never set to false here, so the caller must start it at false or accept an
// earlier failure staying in it.
void TVelstoAnkers1::OpslaanAnkerTypen(bool& Fout, bool Controle) {
  const int n = Aantal(Edit1, MaxAnkerTypes);
  Verankering.AantalAnkerTypes = n;
  const TStringGrid& g = *StringGrid1;
  for (int t = 1; t <= n; ++t) {
    const int r = t + 1;
    // Rows the grid does not show (a count raised by typing) keep their
    // stored values; they come into view at the next fill.
    if (r >= g.RowCount() || g.FixedRows() < 2) continue;
    Verankering.AnkerTypeEModulus[t] = g.LezenGetal(1, r);
    Verankering.AnkerTypeOppervlak[t] = g.LezenGetal(2, r);
    Verankering.AnkerTypeVloeikracht[t] = g.LezenGetal(3, r);
    Verankering.AnkerTypeVoorspanning[t] = g.LezenGetal(4, r);
    // In a deterministic calculation the spread of the yield force is left as stored, since its
    // panel is then out of view.
    if (Rekenopties.ProbabilistischeBerekening && r < StringGrid2->RowCount())
      Verankering.AnkerTypeVloeikrachtSigma[t] = StringGrid2->LezenGetal(1, r);
    // The type's rules are those the run checks too.
    if (std::string f = Controle ? AnkerTypeFout(Verankering, Rekenopties, t) : std::string(); !f.empty()) {
      FoutTekst = std::move(f);
      Fout = true;
      return;
    }
  }
}

// Works from the stored count and not from the text in Edit1, so a count still being typed has no
// influence. The row test ends the loop when the spread grid shows fewer types than are stored.
void TVelstoAnkers1::OpslaanSigma() {
  const int n = std::clamp(Verankering.AantalAnkerTypes, 0, MaxAnkerTypes);
  for (int t = 1; t <= n && t + 1 < StringGrid2->RowCount(); ++t)
    Verankering.AnkerTypeVloeikrachtSigma[t] = StringGrid2->LezenGetal(1, t + 1);
}

void TVelstoAnkers1::Edit1Change() {
  HoudenCijfers(Edit1);
}

// Stores with the new count first and then rebuilds both grids. Going from 2 to 4, types 3 and 4
// have no row yet, so they keep what Verankering holds and appear with those values. Going back to
// 2 only hides them: their values return when the count is raised again.
void TVelstoAnkers1::Edit1Exit() {
  bool fout = false;
  const std::string bewaard = FoutTekst;
  OpslaanAnkerTypen(fout, false);
  FoutTekst = bewaard;
  TonenAnkerTypen();
}

// The step starts from the stored count and not from the text in the field. At the maximum the
// count stays as it is.
void TVelstoAnkers1::SpinButton1UpClick() {
  SchrijvenAantal(Edit1, std::min(std::clamp(Verankering.AantalAnkerTypes, 0, MaxAnkerTypes) + 1, MaxAnkerTypes));
  Edit1Exit();
}

void TVelstoAnkers1::SpinButton1DownClick() {
  SchrijvenAantal(Edit1, std::max(std::clamp(Verankering.AantalAnkerTypes, 0, MaxAnkerTypes) - 1, 0));
  Edit1Exit();
}

// Row 2 belongs to type 1. The tests keep a press on the headings, the units or the blank row of
// an empty table from flipping a mark, and keep the index inside the array. The mark is changed
// directly in the settings; Cancel restores it from the snapshot.
void TVelstoAnkers1::StringGrid1MouseDown(int ACol, int ARow) {
  if (ACol != PermanentKolom || ARow < TStringGrid::EersteDataRij || StringGrid1->FixedRows() < 2) return;
  const int t = ARow - 1;
  if (t < 1 || t > MaxAnkerTypes) return;
  EurocodeInstellingen.PermanentAnker[t] = !EurocodeInstellingen.PermanentAnker[t];
  TonenPermanent(t);
}

void TVelstoAnkers1::StringGrid1KeyDown(int& Key, Qt::KeyboardModifiers Modifiers) {
  bool opslaan = false;
  switch (BepalenCtrlOpdracht(Key, Modifiers)) {
    case CtrlOpdracht::Kopieren:
      KopierenGridNaarKlembord(*StringGrid1);
      break;
    case CtrlOpdracht::Plakken:
      opslaan = PlakkenMetUndo(*StringGrid1);
      break;
    case CtrlOpdracht::Terugzetten:
      opslaan = TerugzettenPlakken(*StringGrid1);
      break;
    default:
      return;
  }
  // Marks the key as handled, so the grid does not act on it as well. Keys that are no known
  // command returned earlier with Key untouched.
  Key = 0;
  if (opslaan) OpslaanAnkerTypen(privateFout_, false);
}

// ---- anchors ----

bool TVelstoAnkers1::LinksGetoond() const { return TabbedNotebook1->currentIndex() != 1; }

TVelstoAnkers1::TPagina& TVelstoAnkers1::Getoond() { return Pagina(LinksGetoond()); }

// Fills only the page in view, for the phase in BouwFaseNr, from Verankering. Text in the grid
// that has not been stored is lost, so callers that follow an edit store the rows first.
void TVelstoAnkers1::InvullenWaarden() {
  InstellenTeksten();
  const bool links = LinksGetoond();
  TPagina& pg = Pagina(links);
  const TAnkerZijde z = AnkerZijde(links);
  const int p = std::clamp(BouwFaseNr, 1, MaxBouwfasen);
  const int n = std::clamp(z.Aantal[p], 0, MaxAnkers);
  TStringGrid& g = *pg.Grid;
  // While this is set EditAantalChange returns at once. Otherwise it could store a half-filled
  // grid over the data being shown.
  vullen_ = true;
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  const int koppen[] = {1357, 1352, 1358, 1359, 1360};
  for (int c = 0; c < 5; ++c) g.Cells(c, 0, S(koppen[c]));
  if (n == 0) {
    for (int c = 1; c < 5; ++c) g.Cells(c, 1, "");
    pg.CheckBox->hide();
  } else {
    const std::string eenheden[] = {"", "[-]", S(2316), std::string("[").append(S(643)).append("]"), S(2316)};
    for (int c = 0; c < 5; ++c) g.Cells(c, 1, eenheden[c]);
    if (AnkerschotMogelijk(links, p)) {
      pg.CheckBox->show();
      // A change of the tick runs the box's handler, as a click does.
      pg.CheckBox->setChecked(z.SchotAanwezig);
    } else {
      pg.CheckBox->hide();
    }
  }
  SchrijvenAantal(pg.Edit, n);
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    g.Cells(0, r, RijNummerTekst(i));
    g.Cells(1, r, RijNummerTekst(z.Type[p][i]));
    g.VullenGetal(2, r, z.Diepte[p][i], FormaterenGetal(z.Diepte[p][i], 9, 9, 3));
    g.VullenGetal(3, r, z.Hoek[p][i], FormaterenGetal(z.Hoek[p][i], 9, 9, 3));
    g.VullenGetal(4, r, z.Lengte[p][i], FormaterenGetal(z.Lengte[p][i], 9, 9, 3));
  }
  vullen_ = false;
  // An anchor-wall window of this side and phase closes when the phase no
  // longer has the single anchor it belongs to.
  if (TVelstoAnkerschot1* schot = Ankerschot())
    if (schot->Links() == links && schot->Fase() == p && !AnkerschotMogelijk(links, p)) schot->Sluiten();
}

// Stores the rows but leaves the count alone. It is meant for the moment just before the count
// changes, with the old count as Aantal, so that values typed in the visible rows survive the
// rebuild.
void TVelstoAnkers1::OpslaanRijen(bool Links, int Aantal) {
  const TAnkerZijde z = AnkerZijde(Links);
  const TStringGrid& g = *Pagina(Links).Grid;
  const int p = std::clamp(BouwFaseNr, 1, MaxBouwfasen);
  for (int i = 1; i <= Aantal; ++i) LezenAnker(z, g, p, i);
}

void TVelstoAnkers1::ControlerenEnOpslaan(bool& Fout, bool Controle) {
  ControlerenEnOpslaanZijde(LinksGetoond(), Fout, Controle);
}

// The side is a parameter because, on a page change, the page to store is no longer the one in
// view.
void TVelstoAnkers1::ControlerenEnOpslaanZijde(bool links, bool& Fout, bool Controle) {
  TPagina& pg = Pagina(links);
  const TAnkerZijde z = AnkerZijde(links);
  const int p = std::clamp(BouwFaseNr, 1, MaxBouwfasen);
  const int n = Aantal(pg.Edit, MaxAnkers);
  z.Aantal[p] = n;
  const TStringGrid& g = *pg.Grid;
  for (int i = 1; i <= n; ++i) {
    if (!LezenAnker(z, g, p, i)) continue;
    // The check reads Verankering and not the grid, so the count and the anchor must be stored
    // before it. At the first failure the remaining anchors are not read and the anchor-wall flag
    // is left alone.
    if (std::string f = Controle ? AnkerLengteFout(Verankering, p, links, i) : std::string(); !f.empty()) {
      FoutTekst = std::move(f);
      Fout = true;
      return;
    }
  }
  // The box is only shown where an anchor wall is possible; a hidden box
  // keeps the tick of another phase and says nothing about this one.
  if (n > 0 && AnkerschotMogelijk(links, p)) z.SchotAanwezig = pg.CheckBox->isChecked();
}

void TVelstoAnkers1::OpslaanZonderControle() {
  bool fout = false;
  const std::string bewaard = FoutTekst;
  Opslaan([&] { ControlerenEnOpslaan(fout, false); });
  FoutTekst = bewaard;
}

// Copies within the side in view only. Both phase numbers index the arrays directly and must be
// valid before this runs. Anchors of the target phase above the copied count keep their old
// values, out of view.
void TVelstoAnkers1::KopierenNaarBouwfase() {
  const TAnkerZijde z = AnkerZijde(LinksGetoond());
  const int van = BouwFaseCopieVan, naar = BouwFaseCopieNaar;
  const int n = std::clamp(z.Aantal[van], 0, MaxAnkers);
  z.Aantal[naar] = n;
  for (int i = 1; i <= n; ++i) {
    z.Type[naar][i] = z.Type[van][i];
    z.Diepte[naar][i] = z.Diepte[van][i];
    z.Hoek[naar][i] = z.Hoek[van][i];
    z.Lengte[naar][i] = z.Lengte[van][i];
  }
}

// The grid function of the same name moves the rows and returns false when it did nothing; the
// count must then stay as it is. The namespace prefix is needed because this method hides that
// function.
void TVelstoAnkers1::InvoegenRij(bool Links, int Nr) {
  TPagina& pg = Pagina(Links);
  if (!ormitra::InvoegenRij(*pg.Grid, Nr, GetalRijGrenzen(0, MaxAnkers), *rijBuffer_)) return;
  Opslaan([&] {
    int& n = AnkerZijde(Links).Aantal[std::clamp(BouwFaseNr, 1, MaxBouwfasen)];
    n = std::min(n + 1, MaxAnkers);
    // Without the blocker the new text would run EditAantalChange, which rebuilds the grid in the
    // middle of this change.
    const QSignalBlocker stil(pg.Edit);
    pg.Edit->setText(QString::number(n));
  });
}

void TVelstoAnkers1::VerwijderenRij(bool Links, int Nr) {
  TPagina& pg = Pagina(Links);
  if (!ormitra::VerwijderenRij(*pg.Grid, Nr, GetalRijGrenzen(0, MaxAnkers), *rijBuffer_)) return;
  Opslaan([&] {
    int& n = AnkerZijde(Links).Aantal[std::clamp(BouwFaseNr, 1, MaxBouwfasen)];
    n = std::max(n - 1, 0);
    {
      const QSignalBlocker stil(pg.Edit);
      pg.Edit->setText(QString::number(n));
    }
    // With the last anchor gone the grid must return to its empty form with one fixed row, the
    // form by which LezenAnker knows that there is nothing to read.
    if (n == 0) InvullenWaarden();
  });
}

// Does nothing before the first activation, when the grids hold only what the constructor put
// there. A failed check does not hold up the phase change: FoutTekst gets its earlier text back
// and no message is shown here.
void TVelstoAnkers1::OpslaanGetoondeFase() {
  if (!Geactiveerd) return;
  const std::string bewaard = FoutTekst;
  ControlerenEnOpslaan(privateFout_, true);
  FoutTekst = bewaard;
}

void TVelstoAnkers1::TonenGekozenFase() {
  // Tabs count from 0 and phases from 1. Without a selected tab the index is -1, which gives 0 and
  // is raised to phase 1.
  BouwFaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  // The anchor wall belongs to the phase that was shown: it closes (and
  // stores) before the new phase is shown.
  SluitenAnkerschot();
  InvullenWaarden();
  const bool links = LinksGetoond();
  // When the fill changed the tick, CheckBoxClick has already opened the window. When the tick was
  // the same in both phases no signal came, and it must be opened here. The last test prevents a
  // second opening.
  if (Getoond().CheckBox->isChecked() && AnkerschotMogelijk(links, BouwFaseNr) && !Ankerschot())
    OpenenAnkerschot(links);
  BouwFaseNrAnkers = BouwFaseNr;
  for (bool l : {true, false}) Pagina(l).Grid->AantalUndoSets(AantalBouwfasen);
}

void TVelstoAnkers1::TabbedNotebook1Change() {
  // The page being left: currentIndex already names the new one.
  const int nieuw = TabbedNotebook1->currentIndex();
  if (Geactiveerd && nieuw != vorigePagina_) {
    const std::string bewaard = FoutTekst;
    // Page 0 is the left side, so this comparison turns the remembered page into the side to
    // store.
    ControlerenEnOpslaanZijde(vorigePagina_ == 0, privateFout_, true);
    FoutTekst = bewaard;
  }
  vorigePagina_ = nieuw;
}

void TVelstoAnkers1::TabbedNotebook1Click() {
  InvullenWaarden();
  const bool links = LinksGetoond();
  // InvullenWaarden closes the anchor-wall window only when it belongs to the phase shown. A side
  // without anchors in this phase also loses a window that belongs to another phase.
  if (AnkerZijde(links).Aantal[std::clamp(BouwFaseNr, 1, MaxBouwfasen)] <= 0)
    if (TVelstoAnkerschot1* schot = Ankerschot())
      if (schot->Links() == links) schot->Sluiten();
}

void TVelstoAnkers1::EditAantalChange(bool Links) {
  if (vullen_) return;
  TPagina& pg = Pagina(Links);
  HoudenCijfers(pg.Edit);
  // InvullenWaarden fills the page in view, so a change on the other page must not start a
  // rebuild.
  if (Links != LinksGetoond()) return;
  // What is typed in the rows so far is kept before the grid is rebuilt.
  const int p = std::clamp(BouwFaseNr, 1, MaxBouwfasen);
  // The old count decides which rows are saved, so this must come before the new count is stored.
  // Changing 2 into 5 saves rows 1 and 2, stores 5 and then shows anchors 3 to 5 with the values
  // they had. Clearing the field gives 0, but the anchors stay in the record and return with a
  // higher count.
  OpslaanRijen(Links, std::clamp(AnkerZijde(Links).Aantal[p], 0, MaxAnkers));
  AnkerZijde(Links).Aantal[p] = Aantal(pg.Edit, MaxAnkers);
  InvullenWaarden();
}

void TVelstoAnkers1::SpinAantal(bool Links, int Stap) {
  if (Links != LinksGetoond()) return;
  const int p = std::clamp(BouwFaseNr, 1, MaxBouwfasen);
  int& n = AnkerZijde(Links).Aantal[p];
  // The variable n refers to the stored count itself. The rows are saved under the old value
  // before the next line changes it.
  OpslaanRijen(Links, std::clamp(n, 0, MaxAnkers));
  n = std::clamp(n + Stap, 0, MaxAnkers);
  InvullenWaarden();
}

void TVelstoAnkers1::CheckBoxClick(bool Links) {
  const TAnkerZijde z = AnkerZijde(Links);
  z.SchotAanwezig = false;
  const int p = std::clamp(BouwFaseNr, 1, MaxBouwfasen);
  if (Pagina(Links).CheckBox->isChecked()) {
    z.SchotAanwezig = true;
    // A tick with anchors present ends here: with one suitable anchor the window opens, with more
    // the tick is only stored. Removing the tick, or setting it in a phase without anchors, goes
    // on to close a window of this side.
    if (z.Aantal[p] > 0) {
      if (AnkerschotMogelijk(Links, p)) OpenenAnkerschot(Links);
      return;
    }
  }
  if (TVelstoAnkerschot1* schot = Ankerschot())
    if (schot->Links() == Links) schot->Sluiten();
}

void TVelstoAnkers1::OpenenAnkerschot(bool Links) {
  ormitra::OpenenAnkerschot(this, Links, std::clamp(BouwFaseNr, 1, MaxBouwfasen));
}

void TVelstoAnkers1::SluitenAnkerschot() {
  if (TVelstoAnkerschot1* schot = Ankerschot()) schot->Sluiten();
}

// The text is cleaned in the cell before the store, because the store reads the cells and not
// Value. Columns 2 to 4 are stored at each edit. The type number in column 1 is only reduced to
// digits here, "2a" becoming "2", and is read at the next store.
void TVelstoAnkers1::StringGridSetEditText(bool Links, int ACol, int ARow, const std::string& Value) {
  TPagina& pg = Pagina(Links);
  if (ACol >= 2 && ACol <= 4) {
    std::string schoon;
    if (VerwijderenOngeldigeTekens(Value, schoon)) pg.Grid->Cells(ACol, ARow, schoon);
    const std::string bewaard = FoutTekst;
    // A value may be wrong while it is still being typed, so a failure here is not reported:
    // FoutTekst is put back and OK checks again.
    Opslaan([&] { ControlerenEnOpslaan(privateFout_, true); }, TInvoerWijziging::Bewerkt);
    FoutTekst = bewaard;
  } else if (ACol <= 1) {
    std::string cijfers;
    for (char ch : Value)
      if (ch >= '0' && ch <= '9') cijfers += ch;
    if (cijfers != Value) pg.Grid->Cells(ACol, ARow, cijfers);
  }
}

void TVelstoAnkers1::StringGridKeyDown(bool Links, int& Key, Qt::KeyboardModifiers Modifiers) {
  TStringGrid& g = *Pagina(Links).Grid;
  bool opslaan = false;
  switch (BepalenCtrlOpdracht(Key, Modifiers)) {
    case CtrlOpdracht::Kopieren:
      KopierenGridNaarKlembord(g);
      break;
    case CtrlOpdracht::Plakken:
      opslaan = PlakkenMetUndo(g);
      break;
    case CtrlOpdracht::Terugzetten:
      opslaan = TerugzettenPlakken(g);
      break;
    case CtrlOpdracht::Invoegen:
      // Row 2 is anchor 1, and the test excludes the headings and the units. Inserting and
      // deleting store the new count themselves, so opslaan stays false for them.
      if (g.Row() > 1) InvoegenRij(Links, g.Row() - 1);
      break;
    case CtrlOpdracht::Verwijderen:
      if (g.Row() > 1) VerwijderenRij(Links, g.Row() - 1);
      break;
    default:
      return;
  }
  Key = 0;
  if (opslaan) {
    bool fout = false;
    const std::string bewaard = FoutTekst;
    ControlerenEnOpslaan(fout, false);
    FoutTekst = bewaard;
  }
}

void TVelstoAnkers1::TonenNaKopieren() {
  // Only the anchors are shown afresh: the anchor-wall window of the shown
  // phase stays open.
  TonenNaKopie(*TabSet1, BouwFaseCopieNaar, [this] { InvullenWaarden(); });
}

void TVelstoAnkers1::BitBtn1Click() {
  // The anchors and types are stored while they are checked: a refused OK
  // puts the problem back as it was, the refused values stay in the grids.
  const bool goed = OKControlerenOfTerugzetten(
      Momentopname::Genomen, [](const Momentopname& m) { m.Terugzetten(); },
      [this](bool& Fout) {
        // The order matters: the check over the phases gets no grid and works on stored data, so
        // the anchors in view and the types must be stored first. The steps share one Fout, and a
        // failure in one of them refuses the OK.
        ControlerenEnOpslaan(Fout, true);
        OpslaanAnkerTypen(Fout, true);
        ControlerenAnkersAlleBouwfasen(Fout, FoutTekst);
      });
  if (!goed) return;
  OKOpgeslagen(0);
  // Closed in the storing way, since OK keeps the work done in that window. Cancel destroys it
  // instead.
  SluitenAnkerschot();
  Sluiten();
}

void TVelstoAnkers1::Terugzetten() {
  // The anchor-wall window goes without storing: its fields are part of
  // what Cancel drops.
  if (TVelstoAnkerschot1* schot = Ankerschot()) schot->Vernietigen();
  // Puts back the state from the creation of this window, including the anchors and types stored
  // while the user was editing.
  momentopname_->Terugzetten();
}

void TVelstoAnkers1::FormActivate() {
  // The narrowing below must happen once. Repeated at each activation, it would make the window
  // smaller every time the user returns to it.
  if (versmald_) return;
  versmald_ = true;
  // The first activation: the deterministic calculation has no use for
  // the spread of the yield force, so its panel goes out of view.
  if (!Rekenopties.ProbabilistischeBerekening) {
    // The scale turns the fixed panel width of 260 into the width to take off. A
    // CurrentScaleFactor of 144 gives 1.5, so the window becomes 390 narrower.
    const double f = Schermweergave.HDPI_Aware ? Schermweergave.CurrentScaleFactor / 96.0
                                               : static_cast<double>(ReferentieSchermHoogte) / SchermHoogteStart;
    const int smaller = static_cast<int>(std::nearbyint(260 * f));
    Panel2->hide();
    // Inside an MDI area the surrounding subwindow has to be resized; a window that stands alone
    // is resized itself. The width does not go below what the frame needs for its contents.
    QWidget* frame = qobject_cast<QMdiSubWindow*>(parentWidget()) ? parentWidget() : this;
    frame->resize(std::max(frame->width() - smaller, frame->minimumSizeHint().width()), frame->height());
  }
  // Classic safety coefficients know no permanent anchors.
  if (Rekenopties.KlassiekeCoefficienten) StringGrid1->ColCount(PermanentKolom);
}

void TVelstoAnkers1::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  // The base class may refuse the close. This window then stays, and the anchor-wall window must
  // stay with it.
  if (!e->isAccepted()) return;
  // The anchor-wall window goes with this window, without storing.
  if (TVelstoAnkerschot1* schot = Ankerschot()) schot->Vernietigen();
}

ORMITRA_INVOERVENSTER(TVelstoAnkers1);

}  // namespace ormitra
