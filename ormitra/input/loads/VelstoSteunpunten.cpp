#include "ormitra/input/loads/VelstoSteunpunten.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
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

const TSteunpuntSoort VerendeSteunpuntenSoort = {
    Vensternaam::VelstoSteunpunten1, 1394, 1396, 1397, 0, 1398, 1402, 1399,
    &AantalVerendeSteunpunten, &VerendSteunpuntDiepte, &VerendSteunpuntStijfheid, &VerendSteunpuntRotatieStijfheid,
    /*RijVerwijderdBijStart*/ false, /*HintsUitTekstTabel*/ true, /*TabAltijdNaarPlot*/ true, /*VolgtPlot*/ true,
    /*InNavigatieKeten*/ true, /*OpslaanVoorKopie*/ true, "79", "(53)", "80", "(56)", "81", "(57)"};

const TSteunpuntSoort VasteSteunpuntenSoort = {
    Vensternaam::VelstoStarSteunPt1, 1403, 1404, 1405, 0, 1406, 1408, 1407,
    &AantalVasteSteunpunten, &VastSteunpuntDiepte, nullptr, nullptr,
    true, false, false, true, false, false, "34", "(53)", "35", "(23)", "36", "(24)"};

const TSteunpuntSoort InklemmingenSoort = {
    Vensternaam::VolledigeInklemming1, 2348, 2348, 2348, 2349, 2350, 1408, 1407,
    &AantalInklemmingen, &InklemmingDiepte, nullptr, nullptr,
    false, false, false, false, true, false, "86", "", "88", "", "87", ""};

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

}  // namespace

TSteunpuntVenster::TSteunpuntVenster(const TSteunpuntSoort& soort, QWidget* ouder)
    : TFaseGridVenster(soort.FormNaam, ouder), Soort(soort) {
  HelpContext = 6000;
  SchalenFormulier(this);

  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", {});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 15px;"));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", {});
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", {});
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  Label8 = MaakOnderdeel<QLabel>(this, "Label8", {});
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", QStringLiteral("---->"));
  Label9 = MaakOnderdeel<QLabel>(this, "Label9", QStringLiteral("<----"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit1->setMaximumWidth(60);
  Label8->setBuddy(Edit1);
  const TSpinKnoppen spin = MaakSpinKnoppen(this);
  SpinButton1Up = spin.Op;
  SpinButton1Down = spin.Neer;
  Label18 = MaakOnderdeel<QLabel>(this, "Label18", {});

  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->EditorAltijdTonen(true);
  UndoButton1 = MaakOnderdeel<QPushButton>(this, "UndoButton1", T(1859));
  RedoButton1 = MaakOnderdeel<QPushButton>(this, "RedoButton1", T(1858));
  UndoButton1->setEnabled(false);
  RedoButton1->setEnabled(false);
  TabSet1 = new TTabSet(this, "TabSet1");

  Panel5 = new TFaseKopiePaneel(this);
  Label12 = Panel5->Label12;
  Label10 = Panel5->Label10;
  Label11 = Panel5->Label11;
  Edit9 = Panel5->Edit9;
  Edit10 = Panel5->Edit10;
  Button4 = Panel5->Button4;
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
  aantal->addWidget(Label1);
  aantal->addWidget(Edit1);
  aantal->addLayout(spin.Kolom);
  aantal->addWidget(Label9);
  aantal->addStretch();
  aantal->addWidget(UndoButton1);
  aantal->addWidget(RedoButton1);
  lay->addLayout(aantal);
  lay->addWidget(TabSet1);
  lay->addWidget(StringGrid1, 1);
  lay->addWidget(Label18);
  lay->addWidget(Panel5);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  BitBtn1->setDefault(true);

  // Creation, in the order the handlers rely on: the grid's columns, the
  // tabs (no store yet: the window was never activated), the first phase,
  // the snapshot, the copy panel, the undo sets and their hints.
  StringGrid1->ColCount(AantalKolommen() + 1);
  StringGrid1->FixedCols(1);
  Geactiveerd = false;
  TabSet1->Wissen();
  for (int p = 1; p <= AantalBouwfasen; ++p) TabSet1->Toevoegen(T(619) + QString::number(p));
  TabSet1->setAccessibleName(T(619));
  undoLijst_ = std::make_unique<TUndoLijst>(std::max(AantalBouwfasen, 1));
  TGridUndo::Instellingen opties;
  opties.Tab = [this] { return TabSet1->TabIndex(); };
  opties.UndoKolom = [this](int c) { return Undoable(c); };
  opties.Onderdrukt = [this] { return ChangeTabSet1; };
  opties.NaSchrijven = [this] { OpslaanZonderControle(); };
  undo_ = std::make_unique<TGridUndo>(StringGrid1, *undoLijst_, UndoButton1, RedoButton1, opties);
  rijBuffer_ = std::make_unique<TRijBuffer>();

  TabSet1->OnChange = [this](int, bool& toestaan) {
    Bewaakt(Soort.SiteWissel, Soort.GetoondWissel, [&] { TabSet1Change(toestaan); });
  };
  TabSet1->OnClick = [this] { Bewaakt(Soort.SiteKlik, Soort.GetoondKlik, [this] { TabSet1Click(); }); };
  if (TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  BouwfaseNr = 1;
  TonenBouwfase();

  momentopname_ = Vastleggen();

  Panel5->InstellenTeksten();
  ChangeTabSet1 = false;
  undo_->ZettenHints(Soort.HintsUitTekstTabel);
  // A window that starts as if a row had been deleted inserts empty cells.
  rijBuffer_->RijVerwijderd = Soort.RijVerwijderdBijStart;
  if (Soort.RijVerwijderdBijStart) rijBuffer_->Inhoud.assign(static_cast<std::size_t>(AantalKolommen()), {});
  Label18->setText(T(2441));
  Label18->setToolTip(T(2440));

  StringGrid1->GetEditText = [this](int c, int r, std::string& v) {
    BewaaktRooster([&] { undo_->GetEditText(c, r, v); });
  };
  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] { StringGrid1SetEditText(c, r, v); });
  };
  StringGrid1->KeyDown = [this](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { StringGrid1KeyDown(k, m); }); };
  StringGrid1->Hint = [this](int c, int r) {
    return ResourceLocalizer::GetString(c == 0 && r > 1 ? 570 : Soort.GridHint);
  };
  StringGrid1->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, Soort.Stijfheid ? 2 : 1);
  StringGrid1->Benoemen(T(Soort.Titel));

  connect(Edit1, &QLineEdit::textChanged, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit1Exit(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1UpClick(); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1DownClick(); }); });
  connect(Button4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button4Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // Closing the window any other way is its Cancel.
  SluitenAlsAnnuleren = [this] { BitBtn2Click(); };
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  Timer1 = std::make_unique<TKnipperPijlen>(this, Label1, Label9, 1000, 350);

  TVensterDiensten diensten;
  if (Soort.InNavigatieKeten) diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  if (Soort.VolgtPlot) diensten.KiezenFase = [this](int i) { TabSet1->TabIndex(i); };
  RegistrerenDiensten(this, Soort.FormNaam, std::move(diensten));
}

TSteunpuntVenster::~TSteunpuntVenster() = default;

int TSteunpuntVenster::AantalKolommen() const {
  if (!Soort.Stijfheid) return 1;
  return RotatieStijfheidVerendeSteunpunten ? 3 : 2;
}

bool TSteunpuntVenster::Undoable(int ACol) const { return ACol == 1 || (ACol == 2 && Soort.Stijfheid); }

double& TSteunpuntVenster::Waarde(int ACol, int p, int k) const {
  SteunpuntTabel* t = ACol == 1 ? Soort.Diepte : (ACol == 2 ? Soort.Stijfheid : Soort.Rotatie);
  return (*t)[p][k];
}

std::string TSteunpuntVenster::Tekst(int ACol, double x) const {
  return ACol == 1 ? F(x) : FormatFloat(FormaatExponent5, x);
}

void TSteunpuntVenster::TonenBouwfase() {
  BouwfaseNr = std::max(TabSet1->TabIndex() + 1, 1);
  const int p = BouwfaseNr;
  const int n = std::clamp((*Soort.Aantal)[p], 0, Limiet());
  {
    const QSignalBlocker stil(Edit1);
    Edit1->setText(QString::number(n));
  }
  Label7->setText(T(549) + QString::number(BouwfaseNr) + T(550) + QString::number(AantalBouwfasen));

  TStringGrid& g = *StringGrid1;
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  g.Cells(0, 0, ResourceLocalizer::GetString(Soort.TitelKolom0));
  g.Cells(0, 1, "");
  const int koppen[] = {1358, 1395, 2086}, eenheden[] = {2316, 2315, 2314};
  for (int c = 1; c <= AantalKolommen(); ++c) {
    g.Cells(c, 0, ResourceLocalizer::GetString(koppen[c - 1]));
    g.Cells(c, 1, n > 0 ? ResourceLocalizer::GetString(eenheden[c - 1]) : std::string());
  }
  for (int k = 1; k <= n; ++k) {
    g.Cells(0, k + 1, RijNummerTekst(k));
    for (int c = 1; c <= AantalKolommen(); ++c) {
      const double x = Waarde(c, p, k);
      g.VullenGetal(c, k + 1, x, Tekst(c, x));
    }
  }

  QString titel = T(Soort.Titel);
  if (Soort.TitelVervolg) titel += T(Soort.TitelVervolg);
  setWindowTitle(T(Soort.Bijschrift));
  LabelEffect1->setText(titel);
  Label8->setText(T(Soort.AantalLabel));
  Label5->setText(T(Rekenopties.NiveausTovNAP ? 1342 : 1343));
  LabelEffect7->setText(T(325));
  LabelEffect7->setToolTip(T(2580));
  BitBtn3->setText(T(4));
  BitBtn3->setToolTip(T(83));
  BitBtn1->setText(T(2407));
  BitBtn1->setToolTip(T(2578));
  BitBtn2->setText(T(3));
  BitBtn2->setToolTip(T(2577));
}

bool TSteunpuntVenster::Controleren(int ACol, int k, double x) {
  const std::string nr = std::to_string(k);
  if (ACol == 1) {
    if (Rekenopties.NiveausTovNAP && x > BovenkantWandNAP) {
      FoutTekst = ResourceLocalizer::GetString(Soort.ItemTekst) + nr + ResourceLocalizer::GetString(1400) + ":  >" +
                  F(BovenkantWandNAP);
      return false;
    }
    if (!Rekenopties.NiveausTovNAP && x < 0) {
      FoutTekst = ResourceLocalizer::GetString(Soort.ItemTekst) + nr + ResourceLocalizer::GetString(1400);
      return false;
    }
    return true;
  }
  if (x < 0) {
    FoutTekst = ResourceLocalizer::GetString(1401) + nr + ResourceLocalizer::GetString(599);
    return false;
  }
  return true;
}

int TSteunpuntVenster::AantalUitEdit1() const {
  bool getal = false;
  const int n = Edit1->text().trimmed().toInt(&getal);
  return getal ? std::clamp(n, 0, Limiet()) : 0;
}

void TSteunpuntVenster::ControlerenEnOpslaan(bool& Fout, bool Controle) {
  const int p = BouwfaseNr;
  const int n = AantalUitEdit1();
  (*Soort.Aantal)[p] = n;
  for (int k = 1; k <= n; ++k) {
    for (int c = 1; c <= AantalKolommen(); ++c) {
      // A row the grid does not show yet reads as empty: 0.
      const double x = k + 1 < StringGrid1->RowCount() ? StringGrid1->LezenGetal(c, k + 1) : 0.0;
      Waarde(c, p, k) = x;
      if (Controle && !Controleren(c, k, x)) {
        Fout = true;
        return;
      }
    }
  }
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TSteunpuntVenster::OpslaanRijen(int Aantal) {
  for (int k = 1; k <= Aantal; ++k)
    for (int c = 1; c <= AantalKolommen(); ++c)
      Waarde(c, BouwfaseNr, k) = k + 1 < StringGrid1->RowCount() ? StringGrid1->LezenGetal(c, k + 1) : 0.0;
}

void TSteunpuntVenster::OpslaanZonderControle() {
  OpslaanRijen(std::clamp((*Soort.Aantal)[BouwfaseNr], 0, Limiet()));
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TSteunpuntVenster::KopierenNaarBouwfase() {
  const int van = BouwFaseCopieVan, naar = BouwFaseCopieNaar;
  const int n = std::clamp((*Soort.Aantal)[van], 0, Limiet());
  (*Soort.Aantal)[naar] = n;
  for (int k = 1; k <= n; ++k)
    for (int c = 1; c <= AantalKolommen(); ++c) Waarde(c, naar, k) = Waarde(c, van, k);
}

void TSteunpuntVenster::SchrijvenAantal(int n, bool DrieTekens) {
  const QSignalBlocker stil(Edit1);
  Edit1->setText(DrieTekens ? QString::number(n).rightJustified(3, QLatin1Char(' ')) : QString::number(n));
}

void TSteunpuntVenster::InvoegenRij(int Nr) {
  TRijGrenzen grenzen;
  grenzen.EersteKolom = 1;
  grenzen.MinAantal = 0;
  grenzen.MaxAantal = Limiet();
  grenzen.NieuweTekst = F(0);
  if (!ormitra::InvoegenRij(*StringGrid1, Nr, grenzen, *rijBuffer_)) return;
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::min(n + 1, Limiet());
  SchrijvenAantal(n, false);
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TSteunpuntVenster::VerwijderenRij(int Nr) {
  TRijGrenzen grenzen;
  grenzen.EersteKolom = 1;
  grenzen.MinAantal = 0;
  grenzen.MaxAantal = Limiet();
  grenzen.NieuweTekst = F(0);
  if (!ormitra::VerwijderenRij(*StringGrid1, Nr, grenzen, *rijBuffer_)) return;
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::max(n - 1, 0);
  SchrijvenAantal(n, false);
  // Without items the grid keeps its titles only, with an open row 1.
  if (n == 0) TonenBouwfase();
  InvoerGewijzigd(TInvoerGroep::Condities);
}

void TSteunpuntVenster::TabSet1Change(bool&) {
  if (Geactiveerd) ControlerenEnOpslaan(InvoerFout, true);
}

void TSteunpuntVenster::TabSet1Click() {
  ChangeTabSet1 = true;
  if (TabSet1->TabIndex() < 0 && TabSet1->Aantal() > 0) TabSet1->TabIndex(0);
  if (TGeometriePlot* plot = GeometriePlot()) {
    if (Soort.TabAltijdNaarPlot)
      plot->KiezenTab(TabSet1->TabIndex());
    else if (TabSet1->Aantal() > 0 && plot->AantalTabs() > 0 && TabSet1->TabIndex() < plot->AantalTabs())
      plot->KiezenTab(TabSet1->TabIndex());
  }
  TonenBouwfase();
  undoLijst_->AanpassenAantal(std::max(AantalBouwfasen, 1));
  undo_->TabGewisseld();
  ChangeTabSet1 = false;
}

void TSteunpuntVenster::Edit1Change() {
  std::string tekst = Edit1->text().toStdString();
  VerwijderenNietCijfers(tekst);
  const QString schoon = QString::fromStdString(tekst);
  if (schoon != Edit1->text()) {
    const QSignalBlocker stil(Edit1);
    Edit1->setText(schoon);
  }
}

void TSteunpuntVenster::Edit1Exit() {
  const int n = AantalUitEdit1();
  (*Soort.Aantal)[BouwfaseNr] = n;
  OpslaanRijen(n);
  TonenBouwfase();
}

void TSteunpuntVenster::SpinButton1UpClick() {
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::min(n + 1, Limiet());
  SchrijvenAantal(n, true);
  Edit1Exit();
}

void TSteunpuntVenster::SpinButton1DownClick() {
  int& n = (*Soort.Aantal)[BouwfaseNr];
  n = std::max(n - 1, 0);
  SchrijvenAantal(n, true);
  Edit1Exit();
}

void TSteunpuntVenster::StringGrid1SetEditText(int ACol, int ARow, const std::string& Value) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) StringGrid1->Cells(ACol, ARow, schoon);
  if (ACol >= 1 && ACol <= AantalKolommen()) {
    ControlerenEnOpslaan(privateFout_, true);
    GeometriePlotVolgen();
  }
  // The step keeps the text the cell holds, so a redo writes no character
  // the cell rules removed.
  undo_->SetEditText(ACol, ARow, StringGrid1->Cells(ACol, ARow));
}

void TSteunpuntVenster::StringGrid1KeyDown(int& Key, Qt::KeyboardModifiers Modifiers) {
  switch (BepalenCtrlOpdracht(Key, Modifiers)) {
    case CtrlOpdracht::Kopieren:
    case CtrlOpdracht::Plakken:
      // These grids have no clipboard: the keys only sound.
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

void TSteunpuntVenster::Button4Click() {
  if (!Panel5->Vragen(BouwFaseCopieVan, BouwFaseCopieNaar)) return;
  if (Soort.OpslaanVoorKopie) ControlerenEnOpslaan(privateFout_, true);
  KopierenNaarBouwfase();
  const int index = BouwFaseCopieNaar - 1;
  if (index == TabSet1->TabIndex())
    // Selecting the shown tab changes nothing: show the copied data, or the
    // next store would write the old texts over the copy.
    TonenBouwfase();
  else if (index < TabSet1->Aantal())
    TabSet1->TabIndex(index);
}

TSteunpuntVenster::Momentopname TSteunpuntVenster::Vastleggen() const {
  Momentopname m;
  m.Aantal = *Soort.Aantal;
  m.Diepte = *Soort.Diepte;
  if (Soort.Stijfheid) m.Stijfheid = *Soort.Stijfheid;
  if (Soort.Rotatie) m.Rotatie = *Soort.Rotatie;
  return m;
}

void TSteunpuntVenster::Terugzetten(const Momentopname& m) {
  *Soort.Aantal = m.Aantal;
  *Soort.Diepte = m.Diepte;
  if (Soort.Stijfheid) *Soort.Stijfheid = m.Stijfheid;
  if (Soort.Rotatie) *Soort.Rotatie = m.Rotatie;
}

void TSteunpuntVenster::BitBtn1Click() {
  // The store runs while the items are checked: a refused OK puts the
  // problem back as it was, and the refused values stay only in the grid.
  if (OKControlerenOfTerugzetten([this] { return Vastleggen(); }, [this](const Momentopname& m) { Terugzetten(m); },
                                 [this](bool& Fout) { ControlerenEnOpslaan(Fout, true); }))
    Sluiten();
}

void TSteunpuntVenster::BitBtn2Click() {
  Bewaakt(Soort.SiteAnnuleren, Soort.GetoondAnnuleren, [this] {
    if (!AnnulerenBevestigd()) return;
    Terugzetten(momentopname_);
    Sluiten();
  });
}

namespace {

template <class T, class TSoort>
TSteunpuntVenster* Openen(const TSoort& soort, int Fase) {
  return OpenenFaseGridVenster<T, TSteunpuntVenster>(soort.FormNaam, QSize(560, 460), Fase);
}

}  // namespace

TSteunpuntVenster* OpenenVerendeSteunpunten(int Fase) {
  return Openen<TVelstoSteunpunten1>(VerendeSteunpuntenSoort, Fase);
}
TSteunpuntVenster* OpenenVasteSteunpunten(int Fase) { return Openen<TVelstoStarSteunPt1>(VasteSteunpuntenSoort, Fase); }
TSteunpuntVenster* OpenenInklemmingen(int Fase) { return Openen<TVolledigeInklemming>(InklemmingenSoort, Fase); }

void RegistrerenSteunpuntVensters() {
  RegistrerenOpener(VerendeSteunpuntenSoort.FormNaam, [](int f) -> QWidget* { return OpenenVerendeSteunpunten(f); });
  RegistrerenOpener(VasteSteunpuntenSoort.FormNaam, [](int f) -> QWidget* { return OpenenVasteSteunpunten(f); });
  RegistrerenOpener(InklemmingenSoort.FormNaam, [](int f) -> QWidget* { return OpenenInklemmingen(f); });
}

}  // namespace ormitra
