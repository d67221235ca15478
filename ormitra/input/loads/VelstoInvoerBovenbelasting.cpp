/*
 * Shows and stores one kind of surface load for one side of the wall, phase by phase.
 * OppervlakteVelden(Links, Soort) gives pointers into the project's arrays, null where the kind
 * lacks a quantity, so the same handlers serve several kinds by testing the pointer. TonenBouwfase
 * copies the phase of the chosen tab into the controls; the handlers write back at BouwfaseNr, and
 * ControlerenEnOpslaan hands over the complete set of fields for checking. The texts last filled
 * in are remembered, so that an untouched field can be told from an edited one. A snapshot taken
 * at construction lets Terugzetten undo what was stored while typing.
 */
#include "ormitra/input/loads/VelstoInvoerBovenbelasting.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/Bovenbelastingcontrole.h"
#include "ormitra/input/loads/VelstoBovenbelasting.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::VelstoInvoerBovenbelasting1;
constexpr TFaseSites Sites{"27", "(53)", "28", "(19)", "29", "(20)"};

// T gives a localized text as QString for the widgets, S the same as std::string for the grid's
// cells and hints.
QString T(int n) { return Tekst(n); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }
// The one number format of the window. VulEdit and VullenGetal get the exact value beside this
// text, because the text need not carry all its digits.
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

}  // namespace

// Everything the window can write, Variabel marks included: Cancel takes
// back all of it.
struct TVelstoInvoerBovenbelasting1::Momentopname {
  // The initialiser reads the global loads at the moment the object is made, so constructing a
  // Momentopname is what takes the snapshot.
  TVlakkeBelastingen Belastingen = VlakkeBelastingen;

  void Terugzetten() const { VlakkeBelastingen = Belastingen; }
};

// The order matters: first the controls, then undo, tabs and the first phase, then the snapshot,
// and the edit signals last, so that filling the fields during creation does not reach the
// handlers connected here. Soort is clamped to 0..4 because TonenBouwfase uses it as a row index
// into its title table. Hoofd is kept only as a guarded pointer, not as the parent.
TVelstoInvoerBovenbelasting1::TVelstoInvoerBovenbelasting1(TVelstoBovenbelasting1* Hoofd, bool links, int soort)
    : TFaseVenster(FormNaam, Sites, TInvoerGroep::Bovenbelasting, nullptr), Links(links), Soort(std::clamp(soort, 0, 4)), hoofd_(Hoofd) {
  HelpContext = 5000;
  SchalenFormulier(this);
  setWindowTitle(T(620));
  LabelEffect8 = MaakOnderdeel<QLabel>(this, "LabelEffect8", QStringLiteral("<------------- ") + T(621) + QStringLiteral("  ---------------->"));
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", {});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
  MakenTabs();

  // Panel1: the fields of the kinds other than the arbitrary load.
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Label2 = MaakOnderdeel<QLabel>(Panel1, "Label2", {});
  // Makes a label and its edit as a pair on Panel1 and links them as buddies, so the label's
  // shortcut leads to the edit. The label stays empty here because its text depends on the kind
  // and is set by TonenBouwfase.
  auto veld = [this](const char* label, const char* edit, QLabel*& l, QLineEdit*& e) {
    l = MaakOnderdeel<QLabel>(Panel1, label, {});
    e = MaakOnderdeel<QLineEdit>(Panel1, edit, {});
    e->setMaximumWidth(90);
    l->setBuddy(e);
  };
  veld("Label1", "Edit1", Label1, Edit1);
  veld("Label6", "Edit4", Label6, Edit4);
  veld("Label5", "Edit5", Label5, Edit5);
  veld("Label7", "Edit6", Label7, Edit6);
  // Panel3 groups the load-spreading controls inside Panel1, so one setVisible shows or hides them
  // together, and they vanish with Panel1 for the arbitrary load.
  Panel3 = new QWidget(Panel1);
  Panel3->setObjectName("Panel3");
  CheckBox1 = MaakOnderdeel<QCheckBox>(Panel3, "CheckBox1", T(575));
  Label3 = MaakOnderdeel<QLabel>(Panel3, "Label3", {});
  Edit2 = MaakOnderdeel<QLineEdit>(Panel3, "Edit2", {});
  Edit2->setMaximumWidth(90);
  Label3->setBuddy(Edit2);
  RadioButton1 = MaakOnderdeel<QRadioButton>(Panel3, "RadioButton1", T(577));
  RadioButton2 = MaakOnderdeel<QRadioButton>(Panel3, "RadioButton2", T(578));
  {
    auto* l = new QGridLayout(Panel3);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(CheckBox1, 0, 0, 1, 2);
    l->addWidget(Label3, 1, 0);
    l->addWidget(Edit2, 1, 1);
    l->addWidget(RadioButton1, 2, 0, 1, 2);
    l->addWidget(RadioButton2, 3, 0, 1, 2);
  }
  CheckBox2 = MaakOnderdeel<QCheckBox>(Panel1, "CheckBox2", T(1730));
  {
    auto* l = new QGridLayout(Panel1);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Label2, 0, 0, 1, 2);
    l->addWidget(Label1, 1, 0);
    l->addWidget(Edit1, 1, 1);
    l->addWidget(Label6, 2, 0);
    l->addWidget(Edit4, 2, 1);
    l->addWidget(Label5, 3, 0);
    l->addWidget(Edit5, 3, 1);
    l->addWidget(Label7, 4, 0);
    l->addWidget(Edit6, 4, 1);
    l->addWidget(Panel3, 5, 0, 1, 2);
    l->addWidget(CheckBox2, 6, 0, 1, 2);
    l->setColumnStretch(2, 1);
    l->setRowStretch(7, 1);
  }

  // Panel2: the standard deviation of a uniform load (probabilistic only).
  Panel2 = new QWidget(this);
  Panel2->setObjectName("Panel2");
  LabelEffect9 = MaakOnderdeel<QLabel>(Panel2, "LabelEffect9", {});
  Label4 = MaakOnderdeel<QLabel>(Panel2, "Label4", {});
  Edit3 = MaakOnderdeel<QLineEdit>(Panel2, "Edit3", {});
  Edit3->setMaximumWidth(90);
  Label4->setBuddy(Edit3);
  {
    auto* l = new QVBoxLayout(Panel2);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(LabelEffect9);
    l->addWidget(Label4);
    l->addWidget(Edit3);
    l->addStretch();
  }

  // Panel4: the bend points of the arbitrary load.
  Panel4 = new QWidget(this);
  Panel4->setObjectName("Panel4");
  Label8 = MaakOnderdeel<QLabel>(Panel4, "Label8", T(588));
  Label9 = MaakOnderdeel<QLabel>(Panel4, "Label9", T(589));
  Edit7 = MaakOnderdeel<QLineEdit>(Panel4, "Edit7", {});
  Edit8 = MaakOnderdeel<QLineEdit>(Panel4, "Edit8", {});
  Edit7->setMaximumWidth(50);
  Edit8->setMaximumWidth(50);
  Label8->setBuddy(Edit7);
  Label9->setBuddy(Edit8);
  const TSpinKnoppen spin1 = MaakSpinKnoppen(Panel4);
  const TSpinKnoppen spin2 = MaakSpinKnoppen(Panel4);
  SpinButton1Up = spin1.Op;
  SpinButton1Down = spin1.Neer;
  SpinButton2Up = spin2.Op;
  SpinButton2Down = spin2.Neer;
  // The second pair of spin buttons gets object names of its own, so it can be told from the first
  // pair made by the same helper.
  SpinButton2Up->setObjectName("SpinButton2Up");
  SpinButton2Down->setObjectName("SpinButton2Down");
  StringGrid1 = new TStringGrid(Panel4, "StringGrid1");
  // Column 0 is the fixed point number, column 1 the size and column 2 the distance; storing and
  // reading rely on these positions.
  StringGrid1->ColCount(3);
  StringGrid1->FixedCols(1);
  StringGrid1->Benoemen(T(623));
  CheckBox3 = MaakOnderdeel<QCheckBox>(Panel4, "CheckBox3", T(1730));
  UndoButton1 = MaakOnderdeel<QPushButton>(Panel4, "UndoButton1", T(1859));
  RedoButton1 = MaakOnderdeel<QPushButton>(Panel4, "RedoButton1", T(1858));
  UndoButton1->setEnabled(false);
  RedoButton1->setEnabled(false);
  {
    auto* l = new QGridLayout(Panel4);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Label8, 0, 0);
    l->addWidget(Edit7, 0, 1);
    l->addLayout(spin1.Kolom, 0, 2);
    l->addWidget(Label9, 1, 0);
    l->addWidget(Edit8, 1, 1);
    l->addLayout(spin2.Kolom, 1, 2);
    auto* undo = new QHBoxLayout;
    undo->addWidget(CheckBox3);
    undo->addStretch();
    undo->addWidget(UndoButton1);
    undo->addWidget(RedoButton1);
    l->addLayout(undo, 2, 0, 1, 4);
    l->addWidget(StringGrid1, 3, 0, 1, 4);
    l->setColumnStretch(3, 1);
  }

  // This call has to come before Button1 and the layout below: it fills in Panel5, which serves as
  // the parent of both.
  MaakKopieVelden(this, Panel5, Label12, Label10, Label11, Edit9, Edit10);
  Button1 = MaakOnderdeel<QPushButton>(Panel5, "Button1", T(1845));
  {
    auto* l = new QHBoxLayout(Panel5);
    l->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{Label12, Label10, Edit9, Label11, Edit10, Button1})
      l->addWidget(w);
    l->addStretch();
  }
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", T(325));
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  MakenKnoppen();

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect8);
  lay->addWidget(LabelEffect1);
  lay->addWidget(TabSet1);
  auto* midden = new QHBoxLayout;
  midden->addWidget(Panel1, 1);
  midden->addWidget(Panel4, 1);
  midden->addWidget(Panel2);
  lay->addLayout(midden, 1);
  lay->addWidget(Panel5);
  lay->addWidget(LabelEffect7);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  // Creation: the tabs, the first phase, the snapshot, the undo set.
  Geactiveerd = false;
  // Undo and redo store the grid through OpslaanZonderControle, so stepping back through
  // half-finished values raises no error message. The column test admits only the two number
  // columns, not the point numbers.
  KoppelenUndo(
      *StringGrid1, UndoButton1, RedoButton1, [this] { OpslaanZonderControle(); },
      [](int c) { return c == 1 || c == 2; });
  ZettenUndoHints(UndoButton1, RedoButton1);
  // Undo steps are kept per tab: the set in use is the tab index, and there are as many sets as
  // phases. This keeps an undo in one phase from bringing back the cells of another.
  StringGrid1->UndoSet = [this] { return TabSet1->TabIndex(); };
  StringGrid1->UndoOnderdrukt = [this] { return ChangeTabSet1; };
  StringGrid1->AantalUndoSets(AantalBouwfasen);
  InrichtenTabs(619);
  // With no tabs there is nothing to select; TonenBouwfase then falls back to phase 1.
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  TonenBouwfase();
  // Taken before the edit signals are connected, so nothing typed in this window can already be
  // part of the state that Cancel returns to.
  momentopname_ = std::make_unique<Momentopname>();
  // With the classical coefficients the Variabel mark plays no part: both boxes are disabled here,
  // TonenBouwfase does not fill them and CheckBoxVariabelClick stores nothing.
  CheckBox2->setEnabled(!Rekenopties.KlassiekeCoefficienten);
  CheckBox3->setEnabled(!Rekenopties.KlassiekeCoefficienten);
  Panel5->setVisible(AantalBouwfasen != 1);
  // The standard deviation only for a uniform load of a probabilistic project.
  const bool sigma = Rekenopties.ProbabilistischeBerekening && Soort == SoortGelijkmatig;
  Panel2->setVisible(sigma);
  if (Rekenopties.ProbabilistischeBerekening)
    LabelEffect9->setText(QStringLiteral("<-----------  ") + T(622) + QStringLiteral("  ------------>"));

  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid1SetEditText(c, r, v); });
  };
  StringGrid1->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 623); };
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 2);

  // These four sizes and distances go into the project on each change of their text, not on
  // leaving the field.
  for (QLineEdit* e : {Edit1, Edit4, Edit5, Edit6})
    connect(e, &QLineEdit::textChanged, this, [this, e] { BewaaktOverig([this, e] { EditWaardeChange(e); }); });
  // For these four a text change only removes invalid characters. Their values are stored later:
  // Edit2 and Edit7 when editing finishes, Edit8 along with the grid, and Edit3 by
  // ControlerenEnOpslaan.
  for (QLineEdit* e : {Edit2, Edit3, Edit7, Edit8})
    connect(e, &QLineEdit::textChanged, this, [this, e] {
      BewaaktOverig([e] {
        std::string schoon;
        if (VerwijderenOngeldigeTekens(e->text().toStdString(), schoon)) {
          // Without the blocker, setText would raise textChanged again from inside its own
          // handler.
          const QSignalBlocker stil(e);
          e->setText(QString::fromStdString(schoon));
        }
      });
    });
  connect(Edit2, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit2Exit(); }); });
  connect(Edit7, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit7Exit(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1(1); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1(-1); }); });
  connect(SpinButton2Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton2(1); }); });
  connect(SpinButton2Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton2(-1); }); });
  // The choices follow their state, however it was set. The 45-degree choice
  // answers both ways, so that choosing the other item stores it too.
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox1Click(); }); });
  connect(RadioButton1, &QRadioButton::toggled, this, [this] { BewaaktOverig([this] { RadioButton1Click(); }); });
  connect(CheckBox2, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBoxVariabelClick(); }); });
  connect(CheckBox3, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBoxVariabelClick(); }); });
  VerbindenKopie(Button1, Edit9, Edit10);

  TVensterDiensten diensten = FaseDiensten(false);
  // The command takes a zero-based tab index, so phase 3 is chosen with i = 2.
  diensten.Opdrachten[TInvoerBovenbelastingOpdracht::TabSet1] = [this](int i) { TabSet1->TabIndex(i); };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
}

// Defaulted here and not in the header, because the unique_ptr can only delete a Momentopname
// where that struct is complete.
TVelstoInvoerBovenbelasting1::~TVelstoInvoerBovenbelasting1() = default;

// Opens the gate for ControlerenEnOpslaan, which returns at once while Geactiveerd is false. Tab
// changes made during construction therefore store nothing.
void TVelstoInvoerBovenbelasting1::FormActivate() { Geactiveerd = true; }

// Fills the count and step fields and remembers exactly the texts it put there. PuntenOngewijzigd,
// Edit7Exit and OpslaanGrid compare against those texts to see whether the user edited them. A
// stored count of 1 is shown as 2 and stored steps of 250 as 100, and neither counts as an edit.
void TVelstoInvoerBovenbelasting1::VullenAantallen(int Aantal, int Stappen) {
  // The count and steps are shown within their limits; the project keeps
  // what it holds until the user changes them.
  getoondAantal_ = std::clamp(Aantal, 2, MaxWillekeurigePunten);
  gevuldAantal_ = QString::number(getoondAantal_);
  gevuldStappen_ = QString::number(std::clamp(Stappen, 5, 100));
  for (auto [e, t] : {std::pair{Edit7, gevuldAantal_}, std::pair{Edit8, gevuldStappen_}}) {
    // Filling a field must not look like typing to the textChanged handler.
    const QSignalBlocker stil(e);
    e->setText(t);
  }
}

// Redraws the whole window from the project for the phase of the selected tab, and writes nothing
// to the project. The handlers that change the structure, such as the count or the spreading,
// store first and then call this, since whatever is not stored yet is overwritten by the refill.
void TVelstoInvoerBovenbelasting1::TonenBouwfase() {
  BouwfaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  const int p = BouwfaseNr;
  Label2->setText(FaseVanFasen(p));
  // Rows follow Soort and columns the side, left first: kind 1 on the right side takes text 594.
  const int titels[5][2] = {{572, 593}, {580, 594}, {585, 595}, {586, 596}, {587, 597}};
  LabelEffect1->setText(T(titels[Soort][Links ? 0 : 1]));
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  const bool willekeurig = Soort == SoortWillekeurig;
  const bool vlak = Soort == SoortGelijkmatig || Soort == SoortTrapezium;
  Panel1->setVisible(!willekeurig);
  Panel4->setVisible(willekeurig);
  Panel3->setVisible(vlak);
  // The first distance belongs to every kind but the uniform and the arbitrary load; the second
  // size and distance on the next line belong to the trapezium alone.
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, Edit4}) w->setVisible(Soort != SoortGelijkmatig && !willekeurig);
  for (QWidget* w : std::initializer_list<QWidget*>{Label5, Edit5, Label7, Edit6}) w->setVisible(Soort == SoortTrapezium);
  const QString kn2 = QStringLiteral(" ") + T(2323), m = QStringLiteral(" ") + T(2316);
  // Every field keeps a label (its accessible name), also where it is hidden.
  Label1->setText(T(573) + kn2);
  Label6->setText(T(574) + m);
  Label5->setText(T(583) + kn2);
  Label7->setText(T(584) + m);
  if (Soort == SoortGelijkmatig) {
    Label1->setText(T(573) + kn2);
  } else if (Soort == SoortTrapezium) {
    Label1->setText(T(581) + kn2);
    Label6->setText(T(582) + m);
    Label5->setText(T(583) + kn2);
    Label7->setText(T(584) + m);
  } else if (!willekeurig) {
    Label1->setText(T(573) + QStringLiteral(" [kN/m']"));
    Label6->setText(T(574) + m);
  }
  Label3->setText(T(576) + QStringLiteral("   ") + T(2316));
  Label4->setText(T(579) + kn2);

  if (vlak) {
    const bool spreiding = (*v.Spreiding)[p];
    {
      // All three are blocked, because checking one radio button unchecks the other and both would
      // signal. Unblocked, the fill would store values and CheckBox1Click would call this method
      // again from within itself.
      const QSignalBlocker stil(CheckBox1), stil1(RadioButton1), stil2(RadioButton2);
      (*v.Spreiding45Graden)[p] ? RadioButton1->setChecked(true) : RadioButton2->setChecked(true);
      CheckBox1->setChecked(spreiding);
    }
    // The enabled state carries meaning beyond looks: Edit2Exit stores a width only while Edit2 is
    // enabled, that is, while the phase spreads its load.
    for (QWidget* w : std::initializer_list<QWidget*>{Label3, Edit2, RadioButton1, RadioButton2}) w->setEnabled(spreiding);
    if (spreiding) VulEdit(Edit2, (*v.Breedte)[p], F((*v.Breedte)[p]));
    if (v.Sigma && Rekenopties.ProbabilistischeBerekening) VulEdit(Edit3, (*v.Sigma)[p], F((*v.Sigma)[p]));
  }
  if (!willekeurig) {
    VulEdit(Edit1, (*v.Grootte1)[p], F((*v.Grootte1)[p]));
    // The pointer tests skip the quantities this kind does not have; Grootte1 needs none here, as
    // it is used for each kind outside the arbitrary load.
    if (v.Afstand1) VulEdit(Edit4, (*v.Afstand1)[p], F((*v.Afstand1)[p]));
    if (v.Grootte2) VulEdit(Edit5, (*v.Grootte2)[p], F((*v.Grootte2)[p]));
    if (v.Afstand2) VulEdit(Edit6, (*v.Afstand2)[p], F((*v.Afstand2)[p]));
  } else {
    // Has to run before the grid is sized, because it sets getoondAantal_, the limited count from
    // which the rows are made.
    VullenAantallen((*v.Aantal)[p], (*v.PuntStappen)[p]);
    TStringGrid& g = *StringGrid1;
    const int n = getoondAantal_;
    // Two header rows come first, so point i sits in row i + 1. With n = 2 the grid has four rows
    // and the points are in rows 2 and 3. The loops elsewhere that test i + 1 < RowCount() depend
    // on this shift.
    g.RowCount(n + 2);
    g.FixedRows(2);
    g.Cells(0, 0, S(590));
    g.Cells(1, 0, S(591));
    g.Cells(2, 0, S(592));
    g.Cells(0, 1, "");
    g.Cells(1, 1, S(2323));
    g.Cells(2, 1, S(2316));
    for (int i = 1; i <= n; ++i) {
      g.Cells(0, i + 1, RijNummerTekst(i));
      g.VullenGetal(1, i + 1, (*v.PuntGrootte)[p][i], F((*v.PuntGrootte)[p][i]));
      g.VullenGetal(2, i + 1, (*v.PuntAfstand)[p][i], F((*v.PuntAfstand)[p][i]));
    }
  }
  if (!Rekenopties.KlassiekeCoefficienten) {
    // Each of the two panels has its own Variabel box; only the one on the visible panel is
    // filled, and blocked so that the fill is not stored as a choice.
    QCheckBox* b = willekeurig ? CheckBox3 : CheckBox2;
    const QSignalBlocker stil(b);
    b->setChecked((*v.Variabel)[p]);
  }
}

// True only if the count, the steps, the number of rows and every number cell still read as they
// were filled. A cell that was never filled counts as changed, while a number typed back to its
// earlier text counts as unchanged. The result goes along to OpslaanOppervlaktelast as
// Ongewijzigd.
bool TVelstoInvoerBovenbelasting1::PuntenOngewijzigd() const {
  if (Edit7->text() != gevuldAantal_ || Edit8->text() != gevuldStappen_) return false;
  if (StringGrid1->RowCount() != getoondAantal_ + 2) return false;
  for (int r = 2; r < StringGrid1->RowCount(); ++r)
    for (int c = 1; c <= 2; ++c) {
      const TStringGrid::TCel cel = StringGrid1->LezenCel(c, r);
      if (!cel.Gevuld || cel.Tekst != cel.GevuldeTekst) return false;
    }
  return true;
}

// The upper limit keeps the index within the point arrays whatever is typed. Min differs by
// caller: with 2 a typed 1 becomes 2, with 0 it stays 1.
int TVelstoInvoerBovenbelasting1::AantalUitEdit7(int Min) const {
  return std::clamp(GeheelGetal(Edit7), Min, MaxWillekeurigePunten);
}

// Collects every field, also those hidden for this kind, and leaves checking and storing to
// OpslaanOppervlaktelast for the given Soort. Fout is only ever raised here, never lowered, so a
// caller that wants a verdict starts with false; the reason is left in FoutTekst.
void TVelstoInvoerBovenbelasting1::ControlerenEnOpslaan(bool& Fout) {
  if (!Geactiveerd) return;
  const int p = BouwfaseNr;
  TOppervlakteInvoer in;
  in.Grootte1 = LeesEdit(Edit1);
  in.Afstand1 = LeesEdit(Edit4);
  in.Grootte2 = LeesEdit(Edit5);
  in.Afstand2 = LeesEdit(Edit6);
  in.Spreiding = CheckBox1->isChecked();
  in.Spreiding45Graden = RadioButton1->isChecked();
  in.Breedte = LeesEdit(Edit2);
  in.Sigma = LeesEdit(Edit3);
  in.Variabel = (Soort == SoortWillekeurig ? CheckBox3 : CheckBox2)->isChecked();
  in.Ongewijzigd = PuntenOngewijzigd();
  in.Aantal = GeheelGetal(Edit7);
  in.PuntStappen = GeheelGetal(Edit8);
  // The count field can be ahead of the grid, which is only rebuilt when Edit7 is left. With 5
  // typed over a grid of 3 points there are 5 rows, so point 4 would need row 5 and is given as 0,
  // 0 instead of being read outside the grid.
  in.Punt = [this](int i) {
    const bool rij = i + 1 < StringGrid1->RowCount();
    return std::pair{rij ? StringGrid1->LezenGetal(1, i + 1) : 0.0, rij ? StringGrid1->LezenGetal(2, i + 1) : 0.0};
  };
  // A result of true means refused, not stored.
  if (OpslaanOppervlaktelast(Links, Soort, p, in, FoutTekst)) {
    Fout = true;
    return;
  }
  // Reached only after a successful store, so the marks in the vertical loads window follow
  // accepted data. The guarded pointer is null once that window has been destroyed.
  if (hoofd_) hoofd_->AangevenAanwezigeVertBelasting();
}

// Expects Aantal within MaxWillekeurigePunten, which the callers ensure by clamping. Points above
// Aantal are left as they are in the arrays: stepping down from 4 to 3 keeps point 4, and stepping
// up again with Bewaren brings it back into view.
void TVelstoInvoerBovenbelasting1::OpslaanPunten(int Aantal, bool Bewaren) {
  const TOppervlakteVelden v = OppervlakteVelden(Links, SoortWillekeurig);
  const int p = BouwfaseNr;
  (*v.Aantal)[p] = Aantal;
  for (int i = 1; i <= Aantal; ++i) {
    // A grid of 2 points has 4 rows; for Aantal = 3, point 3 would need row 4 and so has no row
    // yet.
    const bool rij = i + 1 < StringGrid1->RowCount();
    if (!rij && Bewaren) continue;
    (*v.PuntGrootte)[p][i] = rij ? StringGrid1->LezenGetal(1, i + 1) : 0.0;
    (*v.PuntAfstand)[p][i] = rij ? StringGrid1->LezenGetal(2, i + 1) : 0.0;
  }
}

void TVelstoInvoerBovenbelasting1::OpslaanGrid() {
  if (Soort != SoortWillekeurig) return;
  OpslaanPunten(AantalUitEdit7(2), false);
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  // The steps are written only if their text was edited. Stored steps of 250, shown as 100, thus
  // survive an edit of the grid.
  if (Edit8->text() != gevuldStappen_) (*v.PuntStappen)[BouwfaseNr] = std::clamp(GeheelGetal(Edit8), 5, 100);
}

void TVelstoInvoerBovenbelasting1::OpslaanZonderControle() {
  Opslaan([&] { OpslaanGrid(); });
}

void TVelstoInvoerBovenbelasting1::OpslaanGetoondeFase() { ControlerenEnOpslaan(privateFout_); }

void TVelstoInvoerBovenbelasting1::TonenGekozenFase() {
  TonenBouwfase();
  // Set anew with each phase shown, so that the undo sets keep matching the current number of
  // phases.
  StringGrid1->AantalUndoSets(AantalBouwfasen);
}

// Cleans the text first, so that LeesEdit reads only valid characters, then writes the number
// straight into the array belonging to this edit. For the arbitrary load it stops after cleaning,
// as those sizes live in the grid. Any edit other than Edit1, Edit4 and Edit5 is taken to be
// Edit6.
void TVelstoInvoerBovenbelasting1::EditWaardeChange(QLineEdit* e) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(e->text().toStdString(), schoon)) {
    const QSignalBlocker stil(e);
    e->setText(QString::fromStdString(schoon));
  }
  if (Soort == SoortWillekeurig) return;
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  FaseGetal* veld = e == Edit1 ? v.Grootte1 : e == Edit4 ? v.Afstand1
                                          : e == Edit5   ? v.Grootte2
                                                         : v.Afstand2;
  if (!veld) return;
  (*veld)[BouwfaseNr] = LeesEdit(e);
  // Runs after the store, because it is given only the side, kind and phase and has to find the
  // new value in the project.
  VernieuwenAanwezigheid(Links, Soort, BouwfaseNr);
}

void TVelstoInvoerBovenbelasting1::Edit2Exit() {
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  if (v.Breedte && Edit2->isEnabled()) (*v.Breedte)[BouwfaseNr] = LeesEdit(Edit2);
}

void TVelstoInvoerBovenbelasting1::Edit7Exit() {
  // Qt sends editingFinished both on Enter and on loss of focus. After the first one TonenBouwfase
  // has refilled the field, so the second finds the same text and does not rebuild the grid.
  if (Soort != SoortWillekeurig || Edit7->text() == gevuldAantal_) return;
  OpslaanPunten(AantalUitEdit7(0), false);
  TonenBouwfase();
}

// Changes the number of bend points by one step. The typed text is limited before the step is
// added: a typed 1 counts as 2, so one step up gives 3. At either limit the count stays where it
// is.
void TVelstoInvoerBovenbelasting1::SpinButton1(int Stap) {
  // The step starts from the count the window shows.
  const int n = std::clamp(AantalUitEdit7(2) + Stap, 2, MaxWillekeurigePunten);
  {
    const QSignalBlocker stil(Edit7);
    Edit7->setText(QString::number(n));
  }
  // Storing comes before showing, since the redraw takes both the count and the points from the
  // project. Bewaren is true so that a point coming back into range keeps its earlier values.
  OpslaanPunten(n, true);
  TonenBouwfase();
}

void TVelstoInvoerBovenbelasting1::SpinButton2(int Stap) {
  const TOppervlakteVelden v = OppervlakteVelden(Links, SoortWillekeurig);
  int& n = (*v.PuntStappen)[BouwfaseNr];
  // The inner clamp limits the typed text, the outer one the result: a text of 3 with a step up
  // gives 6, a text of 250 with a step down gives 99.
  n = std::clamp(std::clamp(GeheelGetal(Edit8), 5, 100) + Stap, 5, 100);
  // The remembered text moves along, so that OpslaanGrid does not take the stepped value for a
  // typed one.
  gevuldStappen_ = QString::number(n);
  const QSignalBlocker stil(Edit8);
  Edit8->setText(gevuldStappen_);
}

void TVelstoInvoerBovenbelasting1::CheckBox1Click() {
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  if (!v.Spreiding) return;
  (*v.Spreiding)[BouwfaseNr] = CheckBox1->isChecked();
  // Only after the store, because the redraw sets the box from the project and would otherwise
  // turn the click back. It also enables or disables the width and angle controls.
  TonenBouwfase();
}

void TVelstoInvoerBovenbelasting1::RadioButton1Click() {
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  if (v.Spreiding45Graden) (*v.Spreiding45Graden)[BouwfaseNr] = RadioButton1->isChecked();
}

void TVelstoInvoerBovenbelasting1::CheckBoxVariabelClick() {
  if (Rekenopties.KlassiekeCoefficienten) return;
  const TOppervlakteVelden v = OppervlakteVelden(Links, Soort);
  (*v.Variabel)[BouwfaseNr] = (Soort == SoortWillekeurig ? CheckBox3 : CheckBox2)->isChecked();
}

// Each cell edit stores the count and all points of the phase again, not just the cell. The
// cleaned text goes back into the cell first, because OpslaanGrid reads the grid and not Value.
void TVelstoInvoerBovenbelasting1::StringGrid1SetEditText(int ACol, int ARow, const std::string& Value) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) StringGrid1->Cells(ACol, ARow, schoon);
  Opslaan([&] { OpslaanGrid(); }, TInvoerWijziging::Bewerkt);
}

void TVelstoInvoerBovenbelasting1::KopierenNaarBouwfase() {
  KopierenOppervlaktelast(Links, Soort, BouwFaseCopieVan, BouwFaseCopieNaar);
}

void TVelstoInvoerBovenbelasting1::TonenNaKopieren() {
  TonenBouwfase();
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
  // The target phase counts from 1 and tabs from 0: target 3 selects tab 2, and only if there are
  // at least three tabs.
  if (BouwFaseCopieNaar - 1 < TabSet1->Aantal()) TabSet1->TabIndex(BouwFaseCopieNaar - 1);
}

// The snapshot used here is taken when OK is pressed and differs from momentopname_, which dates
// from opening. A refusal thus undoes only what this attempt stored and keeps earlier typing.
void TVelstoInvoerBovenbelasting1::BitBtn1Click() {
  // The loads are stored while they are checked: a refused OK puts the
  // problem back as it was, the refused values stay in the fields.
  const bool goed = OKOfTerugzetten([] { return Momentopname(); }, [](const Momentopname& m) { m.Terugzetten(); },
                                    [this] {
                                      bool fout = false;
                                      ControlerenEnOpslaan(fout);
                                      if (fout) TonenMelding(FoutTekst, platform::MeldingSoort::Fout, platform::Knop::OK);
                                      return !fout;
                                    });
  if (goed) Sluiten();
}

void TVelstoInvoerBovenbelasting1::Terugzetten() { momentopname_->Terugzetten(); }

// An earlier window is deleted at once, not merely closed, so it is gone before the new one is
// built under the same form name. Deleting the MDI frame takes the window inside with it; deleting
// just the window would leave an empty frame behind.
TVelstoInvoerBovenbelasting1* OpenenInvoerBovenbelasting(TVelstoBovenbelasting1* Hoofd) {
  if (QWidget* open = Formvariabele(FormNaam)) {
    if (auto* sub = qobject_cast<QMdiSubWindow*>(open->parentWidget()))
      delete sub;
    else
      delete open;
  }
  const bool links = Hoofd->KeuzeLinkerZijde;
  auto* v = new TVelstoInvoerBovenbelasting1(Hoofd, links, Hoofd->GekozenSoort(links));
  v->Plaatsen(QSize(640, 520));
  return v;
}

}  // namespace ormitra
