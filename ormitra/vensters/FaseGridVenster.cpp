#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensters/Cijferveld.h"
#include "ormitra/vensters/FaseGridVenster.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

}  // namespace

TFaseGridVenster::TFaseGridVenster(TVensterNaam FormNaam, const TFaseSites& Sites, TVastlegger Vastlegger,
                                   QWidget* ouder)
    : TFaseVenster(FormNaam, Sites, TInvoerGroep::Condities, ouder), vastlegger_(Vastlegger) {}

// Defined here, where the undo lists and the arrows it holds are complete.
// The window base's destructor keeps the count field and the grid from
// reaching this window's handlers while QWidget's destructor closes it.
TFaseGridVenster::~TFaseGridVenster() = default;

QLabel* TFaseGridVenster::MakenKop(const char* PijlNaam) {
  const TTitelMerk kop = MaakTitelMerk(this);
  LabelEffect1 = kop.Titel;
  LabelEffect7 = kop.Merk;
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", {});
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  Label8 = MaakOnderdeel<QLabel>(this, "Label8", {});
  QLabel* pijl = MaakOnderdeel<QLabel>(this, PijlNaam, QStringLiteral("---->"));
  Label9 = MaakOnderdeel<QLabel>(this, "Label9", QStringLiteral("<----"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit1->setMaximumWidth(60);
  Label8->setBuddy(Edit1);
  const TSpinKnoppen spin = MaakSpinKnoppen(this);
  SpinButton1Up = spin.Op;
  SpinButton1Down = spin.Neer;
  spinKolom_ = spin.Kolom;
  return pijl;
}

void TFaseGridVenster::MakenRooster() {
  Label18 = MaakOnderdeel<QLabel>(this, "Label18", {});
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->EditorAltijdTonen(true);
  UndoButton1 = MaakOnderdeel<QPushButton>(this, "UndoButton1", T(1859));
  RedoButton1 = MaakOnderdeel<QPushButton>(this, "RedoButton1", T(1858));
  UndoButton1->setEnabled(false);
  RedoButton1->setEnabled(false);
  MakenTabs();
  Panel5 = new TFaseKopiePaneel(this);
  MakenKnoppen();
}

void TFaseGridVenster::MakenIndeling(QLabel* Pijl, std::initializer_list<QWidget*> Tussen) {
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addLayout(KopRij({Label7}, {Label5, LabelEffect7}));
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Label8);
  aantal->addWidget(Pijl);
  aantal->addWidget(Edit1);
  aantal->addLayout(spinKolom_);
  aantal->addWidget(Label9);
  aantal->addStretch();
  aantal->addWidget(UndoButton1);
  aantal->addWidget(RedoButton1);
  lay->addLayout(aantal);
  for (QWidget* w : Tussen) lay->addWidget(w);
  lay->addWidget(TabSet1);
  lay->addWidget(StringGrid1, 1);
  lay->addWidget(Label18);
  lay->addWidget(Panel5);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
}

void TFaseGridVenster::InrichtenFasen(std::function<bool(int)> UndoKolom) {
  StringGrid1->ColCount(AantalKolommen() + 1);
  StringGrid1->FixedCols(1);
  // No store yet: the window was never activated.
  Geactiveerd = false;
  InrichtenTabs(619);
  KoppelenUndo(
      *StringGrid1, UndoButton1, RedoButton1, [this] { OpslaanZonderControle(); }, std::move(UndoKolom));
  StringGrid1->UndoSet = [this] { return TabSet1->TabIndex(); };
  StringGrid1->UndoOnderdrukt = [this] { return ChangeTabSet1; };
  StringGrid1->AantalUndoSets(AantalBouwfasen);
  rijBuffer_ = std::make_unique<TRijBuffer>();
}

void TFaseGridVenster::Verbinden(QLabel* Pijl, int GridHint, int SleepKolommen, int Titel) {
  Label18->setText(T(2441));
  Label18->setToolTip(T(2440));
  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid1SetEditText(c, r, v); });
  };
  StringGrid1->KeyDown = [this](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { StringGrid1KeyDown(k, m); }); };
  StringGrid1->Hint = [GridHint](int c, int r) { return ResourceLocalizer::GetString(c == 0 && r > 1 ? 570 : GridHint); };
  // Every value column holds a number; the window's own checks give the
  // ranges. A cell whose editor closes on a text that is no number gets its
  // earlier value back instead of storing 0.
  StringGrid1->GetalCel = [this](int c, int r, TGrootheid& G) {
    G = TGrootheid::Getal;
    return r >= TStringGrid::EersteDataRij && c >= 1 && c <= AantalKolommen();
  };
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, SleepKolommen);
  StringGrid1->Benoemen(T(Titel));

  connect(Edit1, &QLineEdit::textChanged, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit1Exit(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1UpClick(); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1DownClick(); }); });
  connect(Panel5->Button4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button4Click(); }); });
  Timer1 = std::make_unique<TKnipperPijlen>(this, Pijl, Label9, 1000, 350);
}

void TFaseGridVenster::TonenVasteTeksten() {
  Label7->setText(FaseVanFasen(BouwfaseNr));
  LabelEffect7->setText(T(325));
  LabelEffect7->setToolTip(T(2580));
  TonenKnopTeksten();
}

int TFaseGridVenster::GetalUitEdit1() const { return GeheelGetal(Edit1); }

void TFaseGridVenster::SchrijvenAantal(int n, bool DrieTekens) {
  const QSignalBlocker stil(Edit1);
  Edit1->setText(DrieTekens ? QString::number(n).rightJustified(3, QLatin1Char(' ')) : QString::number(n));
}

double TFaseGridVenster::LezenCel(int c, int k) const {
  return k + 1 < StringGrid1->RowCount() ? StringGrid1->LezenGetal(c, k + 1) : 0.0;
}

void TFaseGridVenster::OpslaanRijen(int Aantal) {
  for (int k = 1; k <= Aantal; ++k)
    for (int c = 1; c <= AantalKolommen(); ++c) Waarde(c, BouwfaseNr, k) = LezenCel(c, k);
}

void TFaseGridVenster::OpslaanZonderControle() {
  Opslaan([&] { OpslaanRijen(ToonbaarAantal(BouwfaseNr)); });
}

TRijGrenzen TFaseGridVenster::Grenzen(int MinAantal, int MaxAantal) const {
  return GetalRijGrenzen(MinAantal, MaxAantal);
}

void TFaseGridVenster::OpslaanGetoondeFase() {
  if (Geactiveerd) ControlerenEnOpslaan(InvoerFout, true);
}

void TFaseGridVenster::TonenGekozenFase() {
  TonenBouwfase();
  StringGrid1->AantalUndoSets(AantalBouwfasen);
}

void TFaseGridVenster::Edit1Change() {
  HoudenCijfers(Edit1);
}

void TFaseGridVenster::StringGrid1SetEditText(int ACol, int ARow, const std::string& Value) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) StringGrid1->Cells(ACol, ARow, schoon);
  if (ACol >= 1 && ACol <= AantalKolommen()) {
    Opslaan([&] { ControlerenEnOpslaan(privateFout_, true); }, TInvoerWijziging::Bewerkt);
  }
}

void TFaseGridVenster::ControlerenEnOpslaan(bool& Fout, bool Controle) {
  Opslaan([&] { return OpslaanFase(Fout, Controle); });
}

void TFaseGridVenster::InvoegenRij(int Nr) {
  Opslaan([&] { return RijInvoegen(Nr); });
}

void TFaseGridVenster::VerwijderenRij(int Nr) {
  Opslaan([&] { return RijVerwijderen(Nr); });
}

void TFaseGridVenster::StringGrid1KeyDown(int& Key, Qt::KeyboardModifiers Modifiers) {
  // These grids have no clipboard: copy and paste only sound.
  UitvoerenRijToetsen(
      *StringGrid1, Key, Modifiers, [this](int Nr) { InvoegenRij(Nr); }, [this](int Nr) { VerwijderenRij(Nr); });
}

bool TFaseGridVenster::CellenGeldig() {
  // OK with the editor still open closes it as leaving the cell does: a
  // refused text comes back as the earlier value, and the user sees it
  // before OK is pressed again.
  if (!SluitenGridEditors()) return false;
  // The rows the count asks for must each hold numbers (an inserted row
  // starts empty); the model would read such a cell as 0.
  const int n = std::min(GetalUitEdit1(), StringGrid1->RowCount() - TStringGrid::EersteDataRij);
  return !StringGrid1->WeigerenOngeldigeCel(TStringGrid::EersteDataRij, TStringGrid::EersteDataRij + n - 1);
}

void TFaseGridVenster::BitBtn1Click() {
  if (!CellenGeldig()) return;
  // The store runs while the items are checked: a refused OK puts the
  // problem back as it was, and the refused values stay only in the grid.
  if (OKControlerenOfTerugzetten([this] { return Vastleggen(); }, [](const TTerugzetten& terugzetten) { terugzetten(); },
                                 [this](bool& Fout) { ControlerenEnOpslaan(Fout, true); }))
    Sluiten();
}

void TFaseGridVenster::Terugzetten() {
  if (momentopname_) momentopname_();
}

void TFaseGridVenster::Timer1Timer() {
  if (Timer1) Timer1->Tik();
}

}  // namespace ormitra
