#include "ormitra/input/loads/VelstoWandlasten.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/GridUndo.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensterkern/UndoLijst.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

const TWandlastSoort HorizontaleKrachtenSoort = {
    Vensternaam::VelstoHorKracht1,
    {&HorizontaleKrachten.Aantal, [](int p, int k) -> double& { return HorizontaleKrachten.Plaats[p][k]; },
     [](int p, int k) -> double& { return HorizontaleKrachten.Grootte[p][k]; }, &HorizontaleKrachten.Variabel},
    MaxHorizontaleKrachten,
    false,
    1410,
    1411,
    1412,
    1409,
    2313,
    1415,
    1414,
    1413,
    "37",
    "(53)",
    "38",
    "(25)",
    "39",
    "(26)"};

const TWandlastSoort MomentenSoort = {
    Vensternaam::VelstoMomenten1,
    {&Momenten.Aantal, [](int p, int k) -> double& { return Momenten.Plaats[p][k]; },
     [](int p, int k) -> double& { return Momenten.Grootte[p][k]; }, &Momenten.Variabel},
    MaxMomenten,
    false,
    1417,
    1418,
    1419,
    1416,
    2318,
    1421,
    1420,
    0,
    "40",
    "(53)",
    "41",
    "(27)",
    "42",
    "(28)"};

// Cancel of this window had no guard of its own; it gets the family's.
const TWandlastSoort WillekeurigeBelastingSoort = {
    Vensternaam::VelstoWilkBelasting1,
    {&WillekeurigeBelastingWand.Aantal,
     [](int p, int k) -> double& { return WillekeurigeBelastingWand.Coordinaat[p][k]; },
     [](int p, int k) -> double& { return WillekeurigeBelastingWand.Grootte[p][k]; },
     &WillekeurigeBelastingWand.Variabel},
    MaxWandlastPunten,
    true,
    1435,
    1436,
    588,
    590,
    2313,
    1439,
    1437,
    1413,
    "46",
    "(53)",
    "46",
    "(31)",
    "47",
    "(32)"};

namespace {

QString T(int n) { return Tekst(n); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

}  // namespace

TWandlastVenster::TWandlastVenster(const TWandlastSoort& soort, QWidget* ouder)
    : TFaseGridVenster(soort.FormNaam, ouder), Soort(soort) {
  HelpContext = 6000;
  SchalenFormulier(this);

  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", {});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", {});
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", {});
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", {});
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", {});
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  Label8 = MaakOnderdeel<QLabel>(this, "Label8", {});
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", QStringLiteral("---->"));
  Label9 = MaakOnderdeel<QLabel>(this, "Label9", QStringLiteral("<----"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit1->setMaximumWidth(60);
  Label8->setBuddy(Edit1);
  const TSpinKnoppen spin = MaakSpinKnoppen(this);
  SpinButton1Up = spin.Op;
  SpinButton1Down = spin.Neer;
  CheckBox2 = MaakOnderdeel<QCheckBox>(this, "CheckBox2", T(1730));
  Label18 = MaakOnderdeel<QLabel>(this, "Label18", {});

  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->EditorAltijdTonen(true);
  UndoButton1 = MaakOnderdeel<QPushButton>(this, "UndoButton1", T(1859));
  RedoButton1 = MaakOnderdeel<QPushButton>(this, "RedoButton1", T(1858));
  UndoButton1->setEnabled(false);
  RedoButton1->setEnabled(false);
  TabSet1 = new TTabSet(this, "TabSet1");
  Panel5 = new TFaseKopiePaneel(this);
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  auto* kop = new QHBoxLayout;
  kop->addWidget(Label7);
  kop->addStretch();
  kop->addWidget(Label5);
  kop->addWidget(LabelEffect7);
  lay->addLayout(kop);
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Label8);
  aantal->addWidget(Label3);
  aantal->addWidget(Edit1);
  aantal->addLayout(spin.Kolom);
  aantal->addWidget(Label9);
  aantal->addStretch();
  aantal->addWidget(UndoButton1);
  aantal->addWidget(RedoButton1);
  lay->addLayout(aantal);
  lay->addWidget(Label1);
  lay->addWidget(Label2);
  lay->addWidget(CheckBox2);
  lay->addWidget(TabSet1);
  lay->addWidget(StringGrid1, 1);
  lay->addWidget(Label18);
  lay->addWidget(Panel5);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  BitBtn1->setDefault(true);

  // The single-pile note of the forces and moments; the arbitrary load
  // shows its depth mode in that place instead.
  if (!Soort.Knikpunten) {
    Label1->setText(T(2095) + " " + T(Soort.Eenheid));
    Label1->setVisible(Rekenopties.EnkelePaal);
  }
  Label2->setVisible(Soort.Tekenregel != 0);
  Label5->setVisible(!Soort.Knikpunten);

  StringGrid1->ColCount(3);
  StringGrid1->FixedCols(1);
  Geactiveerd = false;
  TabSet1->Wissen();
  for (int p = 1; p <= AantalBouwfasen; ++p) TabSet1->Toevoegen(T(619) + QString::number(p));
  TabSet1->setAccessibleName(T(619));
  undoLijst_ = std::make_unique<TUndoLijst>(std::max(AantalBouwfasen, 1));
  TGridUndo::Instellingen opties;
  opties.Tab = [this] { return TabSet1->TabIndex(); };
  opties.UndoKolom = [](int c) { return c == 1 || c == 2; };
  opties.Onderdrukt = [this] { return ChangeTabSet1; };
  opties.NaSchrijven = [this] { OpslaanZonderControle(); };
  undo_ = std::make_unique<TGridUndo>(StringGrid1, *undoLijst_, UndoButton1, RedoButton1, opties);
  rijBuffer_ = std::make_unique<TRijBuffer>();

  TabSet1->OnChange = [this](int, bool& toestaan) {
    Bewaakt(Soort.SiteWissel, Soort.GetoondWissel, [&] { TabSet1Change(toestaan); });
  };
  TabSet1->OnClick = [this] { Bewaakt(Soort.SiteKlik, Soort.GetoondKlik, [this] { TabSet1Click(); }); };
  // The snapshot holds the data as the window found it, so that Cancel
  // gives back every phase as it was.
  NemenMomentopname();
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  BouwfaseNr = 1;
  TonenBouwfase();

  Panel5->InstellenTeksten();
  ChangeTabSet1 = false;
  undo_->ZettenHints(false);
  Label18->setText(T(2441));
  Label18->setToolTip(T(2440));

  StringGrid1->GetEditText = [this](int c, int r, std::string& v) {
    BewaaktRooster([&] { undo_->GetEditText(c, r, v); });
  };
  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid1SetEditText(c, r, v); });
  };
  StringGrid1->KeyDown = [this](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { StringGrid1KeyDown(k, m); }); };
  StringGrid1->Hint = [this](int c, int r) { return S(c == 0 && r > 1 ? 570 : Soort.GridHint); };
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 2);
  StringGrid1->Benoemen(T(Soort.Titel));

  connect(Edit1, &QLineEdit::textChanged, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit1Exit(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1UpClick(); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1DownClick(); }); });
  // The arbitrary load's box has no handler: its mark is stored with the phase.
  if (!Soort.Knikpunten)
    connect(CheckBox2, &QCheckBox::clicked, this, [this] { BewaaktOverig([this] { CheckBox2Click(); }); });
  connect(Panel5->Button4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button4Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // Closing the window any other way is its Cancel.
  SluitenAlsAnnuleren = [this] { BitBtn2Click(); };
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  Timer1 = std::make_unique<TKnipperPijlen>(this, Label3, Label9, 1000, 350);

  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  diensten.KiezenFase = [this](int i) { TabSet1->TabIndex(i); };
  RegistrerenDiensten(this, Soort.FormNaam, std::move(diensten));
}

TWandlastVenster::~TWandlastVenster() = default;

void TWandlastVenster::NemenMomentopname() { momentopname_ = Vastleggen(); }

TWandlastVenster::Momentopname TWandlastVenster::Vastleggen() const {
  Momentopname m;
  m.Aantal = *Soort.Data.Aantal;
  m.Variabel = *Soort.Data.Variabel;
  for (int p = 1; p <= MaxBouwfasen; ++p)
    for (int k = 1; k <= Soort.Limiet; ++k) {
      m.Plaats.push_back(Soort.Data.Plaats(p, k));
      m.Grootte.push_back(Soort.Data.Grootte(p, k));
    }
  return m;
}

void TWandlastVenster::Terugzetten(const Momentopname& m) {
  *Soort.Data.Aantal = m.Aantal;
  *Soort.Data.Variabel = m.Variabel;
  std::size_t i = 0;
  for (int p = 1; p <= MaxBouwfasen; ++p)
    for (int k = 1; k <= Soort.Limiet; ++k, ++i) {
      Soort.Data.Plaats(p, k) = m.Plaats[i];
      Soort.Data.Grootte(p, k) = m.Grootte[i];
    }
}

int TWandlastVenster::Begrensd(int n) const { return std::clamp(n, MinAantal(), Soort.Limiet); }

double& TWandlastVenster::Waarde(int ACol, int p, int k) const {
  return ACol == 1 ? Soort.Data.Plaats(p, k) : Soort.Data.Grootte(p, k);
}

void TWandlastVenster::TonenBouwfase() {
  BouwfaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  const int p = BouwfaseNr;
  // The arbitrary load is shown with at least two points; the record keeps
  // its count until the phase is stored (a shown phase is not changed).
  const int n = Begrensd((*Soort.Data.Aantal)[p]);
  SchrijvenAantal(n, Soort.Knikpunten);
  Label7->setText(T(549) + QString::number(BouwfaseNr) + T(550) + QString::number(AantalBouwfasen));

  TStringGrid& g = *StringGrid1;
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  g.Cells(0, 0, S(Soort.TitelKolom0));
  g.Cells(0, 1, "");
  g.Cells(1, 0, S(1358));
  g.Cells(2, 0, S(567));
  g.Cells(1, 1, n > 0 ? S(2316) : std::string());
  g.Cells(2, 1, n > 0 ? S(Soort.Eenheid) : std::string());
  for (int k = 1; k <= n; ++k) {
    g.Cells(0, k + 1, RijNummerTekst(k));
    for (int c = 1; c <= 2; ++c) {
      const double x = Waarde(c, p, k);
      g.VullenGetal(c, k + 1, x, F(x));
    }
  }

  setWindowTitle(T(Soort.Bijschrift));
  LabelEffect1->setText(T(Soort.Titel));
  Label8->setText(T(Soort.AantalLabel));
  if (Soort.Knikpunten) {
    Label1->setText(T(Rekenopties.NiveausTovNAP ? 1366 : 1367));
  } else {
    Label5->setText(T(Rekenopties.NiveausTovNAP ? 1342 : 1343));
  }
  if (Soort.Tekenregel) Label2->setText(T(Soort.Tekenregel));
  LabelEffect7->setText(T(325));
  LabelEffect7->setToolTip(T(2580));
  BitBtn3->setText(T(4));
  BitBtn3->setToolTip(T(83));
  BitBtn1->setText(T(2407));
  BitBtn1->setToolTip(T(2578));
  BitBtn2->setText(T(3));
  BitBtn2->setToolTip(T(2577));
  // With classic safety coefficients the mark means nothing: the box is off
  // and keeps whatever it showed.
  const QSignalBlocker stil(CheckBox2);
  CheckBox2->setEnabled(!Rekenopties.KlassiekeCoefficienten);
  if (!Rekenopties.KlassiekeCoefficienten) CheckBox2->setChecked((*Soort.Data.Variabel)[p]);
}

bool TWandlastVenster::ControlerenPlaats(int k, double x) {
  const std::string nr = Soort.Knikpunten ? RijNummerTekst(k) : std::to_string(k);
  const std::string item = S(Soort.ItemTekst) + nr;
  if (Rekenopties.NiveausTovNAP && x > BovenkantWandNAP) {
    FoutTekst = item + S(1400) +
                (Soort.Knikpunten ? "; >" + FormaterenGetal(BovenkantWandNAP, 8, 8, 3) : ":  >" + F(BovenkantWandNAP));
    return false;
  }
  if (!Rekenopties.NiveausTovNAP && x < 0) {
    FoutTekst = item + S(1400);
    return false;
  }
  // The bend points run down the wall; equal levels make a jump.
  if (Soort.Knikpunten && k > 1) {
    const double vorige = Soort.Data.Plaats(BouwfaseNr, k - 1);
    if (Rekenopties.NiveausTovNAP ? x > vorige : x < vorige) {
      FoutTekst = item + S(1438);
      return false;
    }
  }
  return true;
}

int TWandlastVenster::AantalUitEdit1() const {
  bool getal = false;
  const int n = Edit1->text().trimmed().toInt(&getal);
  return Begrensd(getal ? n : 0);
}

void TWandlastVenster::ControlerenEnOpslaan(bool& Fout, bool Controle) {
  const int p = BouwfaseNr;
  const int n = AantalUitEdit1();
  (*Soort.Data.Aantal)[p] = n;
  for (int k = 1; k <= n; ++k) {
    for (int c = 1; c <= 2; ++c) {
      // A row the grid does not show yet reads as empty: 0.
      const double x = k + 1 < StringGrid1->RowCount() ? StringGrid1->LezenGetal(c, k + 1) : 0.0;
      Waarde(c, p, k) = x;
      if (Controle && c == 1 && !ControlerenPlaats(k, x)) {
        Fout = true;
        return;
      }
    }
  }
  if (!Rekenopties.KlassiekeCoefficienten) (*Soort.Data.Variabel)[p] = CheckBox2->isChecked();
  // Two bend points without load are no load.
  if (Soort.Knikpunten && n == 2 && Soort.Data.Grootte(p, 1) == 0 && Soort.Data.Grootte(p, 2) == 0)
    (*Soort.Data.Aantal)[p] = 0;
  // Told once the phase is stored whole: a load cleared just above is absent.
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TWandlastVenster::OpslaanRijen(int Aantal) {
  for (int k = 1; k <= Aantal; ++k)
    for (int c = 1; c <= 2; ++c)
      Waarde(c, BouwfaseNr, k) = k + 1 < StringGrid1->RowCount() ? StringGrid1->LezenGetal(c, k + 1) : 0.0;
}

void TWandlastVenster::OpslaanZonderControle() {
  OpslaanRijen(Begrensd((*Soort.Data.Aantal)[BouwfaseNr]));
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TWandlastVenster::KopierenNaarBouwfase() {
  const int van = BouwFaseCopieVan, naar = BouwFaseCopieNaar;
  const int n = Begrensd((*Soort.Data.Aantal)[van]);
  (*Soort.Data.Aantal)[naar] = n;
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= 2; ++c) Waarde(c, naar, k) = Waarde(c, van, k);
  if (!Rekenopties.KlassiekeCoefficienten) (*Soort.Data.Variabel)[naar] = (*Soort.Data.Variabel)[van];
}

void TWandlastVenster::SchrijvenAantal(int n, bool DrieTekens) {
  const QSignalBlocker stil(Edit1);
  Edit1->setText(DrieTekens ? QString::number(n).rightJustified(3, QLatin1Char(' ')) : QString::number(n));
}

void TWandlastVenster::InvoegenRij(int Nr) {
  TRijGrenzen grenzen;
  grenzen.EersteKolom = 1;
  grenzen.MinAantal = MinAantal();
  grenzen.MaxAantal = Soort.Limiet;
  grenzen.NieuweTekst = F(0);
  if (!ormitra::InvoegenRij(*StringGrid1, Nr, grenzen, *rijBuffer_)) return;
  const int n = AantalDataRijen(*StringGrid1);
  (*Soort.Data.Aantal)[BouwfaseNr] = n;
  SchrijvenAantal(n, Soort.Knikpunten);
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TWandlastVenster::VerwijderenRij(int Nr) {
  TRijGrenzen grenzen;
  grenzen.EersteKolom = 1;
  grenzen.MinAantal = std::max(MinAantal(), 0);
  grenzen.MaxAantal = Soort.Limiet;
  grenzen.NieuweTekst = F(0);
  if (!ormitra::VerwijderenRij(*StringGrid1, Nr, grenzen, *rijBuffer_)) return;
  const int n = AantalDataRijen(*StringGrid1);
  (*Soort.Data.Aantal)[BouwfaseNr] = n;
  SchrijvenAantal(n, Soort.Knikpunten);
  // Without items the grid keeps its titles only, with an open row 1.
  if (n == 0) TonenBouwfase();
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TWandlastVenster::TabSet1Change(bool&) {
  if (Geactiveerd) ControlerenEnOpslaan(InvoerFout, true);
}

void TWandlastVenster::TabSet1Click() {
  ChangeTabSet1 = true;
  if (TabSet1->TabIndex() < 0 && TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  if (TGeometriePlot* plot = GeometriePlot())
    if (TabSet1->Aantal() > 0 && plot->AantalTabs() > 0 && TabSet1->TabIndex() < plot->AantalTabs())
      plot->KiezenTab(TabSet1->TabIndex());
  TonenBouwfase();
  undoLijst_->AanpassenAantal(std::max(AantalBouwfasen, 1));
  undo_->TabGewisseld();
  ChangeTabSet1 = false;
}

void TWandlastVenster::Edit1Change() {
  std::string tekst = Edit1->text().toStdString();
  VerwijderenNietCijfers(tekst);
  const QString schoon = QString::fromStdString(tekst);
  if (schoon != Edit1->text()) {
    const QSignalBlocker stil(Edit1);
    Edit1->setText(schoon);
  }
}

void TWandlastVenster::Edit1Exit() {
  const int n = AantalUitEdit1();
  (*Soort.Data.Aantal)[BouwfaseNr] = n;
  OpslaanRijen(n);
  TonenBouwfase();
}

void TWandlastVenster::SpinButton1UpClick() {
  SchrijvenAantal(Begrensd(AantalUitEdit1() + 1), true);
  Edit1Exit();
}

void TWandlastVenster::SpinButton1DownClick() {
  SchrijvenAantal(Begrensd(AantalUitEdit1() - 1), true);
  Edit1Exit();
}

void TWandlastVenster::StringGrid1SetEditText(int ACol, int ARow, const std::string& Value) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) StringGrid1->Cells(ACol, ARow, schoon);
  if (ACol == 1 || ACol == 2) {
    ControlerenEnOpslaan(privateFout_, true);
    GeometriePlotVolgen();
  }
  undo_->SetEditText(ACol, ARow, StringGrid1->Cells(ACol, ARow));
}

void TWandlastVenster::StringGrid1KeyDown(int& Key, Qt::KeyboardModifiers Modifiers) {
  switch (BepalenCtrlOpdracht(Key, Modifiers)) {
    case CtrlOpdracht::Kopieren:
    case CtrlOpdracht::Plakken:
      platform::Haak().Piepen(platform::PiepSoort::Sterretje);
      break;
    case CtrlOpdracht::Invoegen:
      if (StringGrid1->Row() > 1) InvoegenRij(StringGrid1->Row() - 1);
      break;
    case CtrlOpdracht::Verwijderen:
      if (StringGrid1->Row() > 1) VerwijderenRij(StringGrid1->Row() - 1);
      break;
    default:
      break;
  }
}

void TWandlastVenster::CheckBox2Click() {
  if (!Rekenopties.KlassiekeCoefficienten) (*Soort.Data.Variabel)[TabSet1->TabIndex() + 1] = CheckBox2->isChecked();
}

void TWandlastVenster::Button4Click() {
  if (!Panel5->Vragen(BouwFaseCopieVan, BouwFaseCopieNaar)) return;
  const std::string bewaard = FoutTekst;
  ControlerenEnOpslaan(privateFout_, true);
  FoutTekst = bewaard;
  KopierenNaarBouwfase();
  const int index = BouwFaseCopieNaar - 1;
  if (index == TabSet1->TabIndex())
    TonenBouwfase();
  else if (index < TabSet1->Aantal())
    TabSet1->TabIndex(index);
}

void TWandlastVenster::BitBtn1Click() {
  // The store runs while the items are checked: a refused OK puts the
  // problem back as it was, and the refused values stay only in the grid.
  if (OKControlerenOfTerugzetten([this] { return Vastleggen(); }, [this](const Momentopname& m) { Terugzetten(m); },
                                 [this](bool& Fout) { ControlerenEnOpslaan(Fout, true); }))
    Sluiten();
}

void TWandlastVenster::BitBtn2Click() {
  Bewaakt(Soort.SiteAnnuleren, Soort.GetoondAnnuleren, [this] {
    if (!AnnulerenBevestigd()) return;
    Terugzetten(momentopname_);
    Sluiten();
  });
}

namespace {

template <class T, class TSoort>
TWandlastVenster* Openen(const TSoort& soort, int Fase) {
  return OpenenFaseGridVenster<T, TWandlastVenster>(soort.FormNaam, QSize(560, 500), Fase);
}

}  // namespace

TWandlastVenster* OpenenHorizontaleKrachten(int Fase) { return Openen<TVelstoHorKracht1>(HorizontaleKrachtenSoort, Fase); }
TWandlastVenster* OpenenMomenten(int Fase) { return Openen<TVelstoMomenten1>(MomentenSoort, Fase); }
TWandlastVenster* OpenenWillekeurigeBelasting(int Fase) {
  return Openen<TVelstoWilkBelasting1>(WillekeurigeBelastingSoort, Fase);
}

void RegistrerenWandlastVensters() {
  RegistrerenOpener(HorizontaleKrachtenSoort.FormNaam, [](int f) -> QWidget* { return OpenenHorizontaleKrachten(f); });
  RegistrerenOpener(MomentenSoort.FormNaam, [](int f) -> QWidget* { return OpenenMomenten(f); });
  RegistrerenOpener(WillekeurigeBelastingSoort.FormNaam,
                    [](int f) -> QWidget* { return OpenenWillekeurigeBelasting(f); });
}

}  // namespace ormitra
