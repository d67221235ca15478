#include "ormitra/input/soil/VelstoLaagWaarden.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/input/soil/Grondsubvensters.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensteraanmelding.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

using G = TGrondlagen;

const TLaagWaardenSoort StandaardAfwijkingenSoort = {
    Vensternaam::VelstoLabdaProb1, 5, {&G::GewichtDroogSigmaLinks, &G::GewichtNatSigmaLinks, &G::PhiSigmaLinks, &G::DeltaSigmaLinks, &G::CohesieSigmaLinks}, {&G::GewichtDroogSigmaRechts, &G::GewichtNatSigmaRechts, &G::PhiSigmaRechts, &G::DeltaSigmaRechts, &G::CohesieSigmaRechts}, 1480, 1499, 451, 2581, {565, 1475, 1476, 1477, 1478, 1479}, {2308, 2308, 2312, 2312, 2307}, true, "56"};

const TLaagWaardenSoort ExtraSpanningenSoort = {
    Vensternaam::VelstoExtraGrWat1, 4, {&G::ExtraGrondspanningBovenLinks, &G::ExtraGrondspanningOnderLinks, &G::ExtraWaterspanningBovenLinks, &G::ExtraWaterspanningOnderLinks, nullptr}, {&G::ExtraGrondspanningBovenRechts, &G::ExtraGrondspanningOnderRechts, &G::ExtraWaterspanningBovenRechts, &G::ExtraWaterspanningOnderRechts, nullptr}, 1502, 1503, 325, 2580, {565, 1500, 1501, 1500, 1501, 0}, {2307, 2307, 2307, 2307, 0}, false, "57"};

namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }


LAAG& Veld(const TLaagWaardenSoort& s, bool Links, int Kolom) {
  return Grondlagen.*(Links ? s.Links : s.Rechts)[Kolom - 1];
}

// The message of a standard deviation below zero: layer n (1-based) of the
// side, property column c, phase part P.
std::string AfwijkingFout(bool Links, int c, int n, const std::string& P) {
  const std::string nr = std::to_string(n);
  const std::string zijde = S(Links ? 1485 : 1494);
  switch (c) {
    case 1:
      return S(1483) + P + S(1484) + nr + zijde;
    case 2:
      return S(1486) + P + S(1484) + nr + zijde;
    case 3:
      return S(1487) + nr + S(1488) + P + S(Links ? 1489 : 1495);
    case 4:
      return S(Links ? 1490 : 1496) + nr + S(1488) + P + S(Links ? 1489 : 1495);
    default:
      return S(1491) + nr + S(Links ? 1492 : 1497) + P + S(1493);
  }
}

}  // namespace

TLaagWaardenVenster::TLaagWaardenVenster(const TLaagWaardenSoort& soort, QWidget* ouder)
    : TInvoerVenster(soort.FormNaam, ouder), Soort(soort), momentopname_(new TGrondlagen(Grondlagen)) {
  // The standard deviations are drawn by nothing else.
  if (!Soort.StandaardAfwijkingen) InvoerGroep(TInvoerGroep::Grond);
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 7000;
  if (AantalBouwfasen <= 0) AantalBouwfasen = 1;
  setWindowTitle(T(Soort.Bijschrift));
  LabelEffect3 = MaakOnderdeel<QLabel>(this, "LabelEffect3", T(Soort.Titel));
  QFont vet = LabelEffect3->font();
  vet.setBold(true);
  LabelEffect3->setFont(vet);
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", T(Soort.Invoersoort));
  LabelEffect7->setToolTip(T(Soort.InvoersoortHint));
  Label8 = ToetsenHelpLabel(this, "Label8");

  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setAccessibleName(T(Soort.Titel));
  MakenPagina(Links, true);
  MakenPagina(Rechts, false);

  auto* Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Label6 = MaakOnderdeel<QLabel>(Panel1, "Label6", {});
  ComboBox1 = new QComboBox(Panel1);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox2 = new QComboBox(Panel1);
  ComboBox2->setObjectName("ComboBox2");
  CheckBox1 = MaakOnderdeel<QCheckBox>(Panel1, "CheckBox1", T(527));
  CheckBox2 = MaakOnderdeel<QCheckBox>(Panel1, "CheckBox2", T(528));
  BitBtn4 = MaakOnderdeel<QPushButton>(Panel1, "BitBtn4", T(1481));
  auto* paneel = new QHBoxLayout(Panel1);
  for (QWidget* w : std::initializer_list<QWidget*>{Label6, ComboBox1, ComboBox2, CheckBox1, CheckBox2, BitBtn4})
    paneel->addWidget(w);
  paneel->addStretch();

  MaakDialoogKnoppen(this, BitBtn1, BitBtn2, BitBtn3);

  auto* lay = new QVBoxLayout(this);
  lay->addLayout(KopRij({LabelEffect3}, {LabelEffect7}));
  lay->addWidget(TabbedNotebook1, 1);
  lay->addWidget(Panel1);
  auto* onder = KnoppenRij({BitBtn1, BitBtn2, BitBtn3});
  onder->insertWidget(0, Label8);
  lay->addLayout(onder);

  ComboBox1->setAccessibleName(T(1473) + QStringLiteral(" 1"));
  ComboBox2->setAccessibleName(T(1473) + QStringLiteral(" 2"));
  // The extra stresses are usually copied for both sides.
  CheckBox1->setChecked(!Soort.StandaardAfwijkingen);
  CheckBox2->setChecked(!Soort.StandaardAfwijkingen);
  VullenKopiePaneel();
  for (QComboBox* c : {ComboBox1, ComboBox2})
    connect(c, &QComboBox::currentIndexChanged, this, [this] { BijwerkenKopieKnop(); });
  for (QCheckBox* c : {CheckBox1, CheckBox2}) connect(c, &QCheckBox::toggled, this, [this] { BijwerkenKopieKnop(); });
  const bool een = EenFase();
  bekendeFasen_ = std::max(AantalFasen(), 1);

  // Phase tabs: the first tab of each set shows phase 1 (and brings the
  // geometry plot to it); nothing is stored while no tab was selected.
  for (TPagina* p : {&Links, &Rechts}) {
    const int kolommen = Soort.Kolommen;
    KoppelenUndo(
        *p->Grid, p->Undo, p->Redo, [this] { NaSchrijven(); },
        [kolommen](int c) { return c >= 1 && c <= kolommen; });
    ZettenUndoHints(p->Undo, p->Redo);
    p->Grid->UndoSet = [this, p] { return EenFase() ? 0 : std::max(p->Tabs->TabIndex(), 0); };
    p->Grid->UndoOnderdrukt = [this, p] { return p->Links ? ChangeTabSet2 : ChangeTabSet1; };
    p->Grid->AantalUndoSets(AantalFasen());
    // Typing stores nothing: the values reach the data at the next store.
    KoppelenSchoonTypen(*p->Grid);
    // Only the page shown stores: the hidden page's tabs move with the
    // geometry plot, and its grid was not typed into.
    p->Tabs->OnChange = [this, p](int, bool&) {
      Bewaakt("52", "(36)", [this, p] {
        if (gebouwd_ && p == &Getoond()) OpslaanGridBouwfase(BouwfaseNr);
      });
    };
    p->Tabs->OnClick = [this, p] { Bewaakt("50", "(34)", [&] { TabClick(*p); }); };
    p->Tabs->setVisible(!een);
    if (een) {
      p->FaseLabel->setText(T(1474));
    } else {
      ToevoegenFaseTabs(*p->Tabs);
    }
  }
  BouwfaseNr = 1;
  VullenGrid(Links);
  VullenGrid(Rechts);
  if (!een)
    for (TPagina* p : {&Rechts, &Links}) p->Tabs->TabIndex(0);
  gebouwd_ = true;

  connect(TabbedNotebook1, &QTabWidget::currentChanged, this,
          [this](int i) { BewaaktOverig([&] { PaginaGewisseld(i); }); });
  connect(BitBtn4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn4Click(); }); });
  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });

  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  // The geometry plot brings both pages to its phase, the RIGHT tabs first.
  diensten.KiezenFase = [this](int i) {
    for (TPagina* p : {&Rechts, &Links})
      if (!p->Tabs->isHidden() && i >= 0 && i < p->Tabs->Aantal()) p->Tabs->TabIndex(i);
  };
  RegistrerenDiensten(this, Soort.FormNaam, diensten);
}

TLaagWaardenVenster::~TLaagWaardenVenster() = default;

void TLaagWaardenVenster::MakenPagina(TPagina& p, bool links) {
  p.Links = links;
  auto* w = new QWidget;
  w->setAccessibleName(T(links ? 527 : 528));
  p.FaseLabel = MaakOnderdeel<QLabel>(w, links ? "Label2" : "Label1", {});
  p.Tabs = new TTabSet(w, links ? "TabSet2" : "TabSet1");
  p.Tabs->setAccessibleName(T(619));
  p.Grid = new TStringGrid(w, links ? "StringGrid1" : "StringGrid2");
  p.Grid->Benoemen(T(Soort.Titel) + " - " + T(links ? 527 : 528));
  p.Grid->ColCount(Soort.Kolommen + 1);
  p.Grid->FixedCols(1);
  p.Grid->DefaultColWidth(125);
  p.Grid->ColWidths(0, 70);
  p.Undo = MaakOnderdeel<QPushButton>(w, links ? "UndoButton1" : "UndoButton2", T(1859));
  p.Redo = MaakOnderdeel<QPushButton>(w, links ? "RedoButton1" : "RedoButton2", T(1858));
  auto* lay = new QVBoxLayout(w);
  lay->addLayout(KopRij({p.FaseLabel}, {p.Undo, p.Redo}));
  lay->addWidget(p.Tabs);
  if (!Soort.StandaardAfwijkingen) {
    // Green titles over the soil stress columns and the water stress columns.
    auto* titels = new QHBoxLayout;
    titels->addSpacing(70);
    const QString grond = QStringLiteral("<-----------------") + T(1505) + QStringLiteral("----------------->");
    const QString water = QStringLiteral("<--------------- ") + T(1504) + QStringLiteral(" ------------->");
    for (auto [naam, tekst] : {std::pair{links ? "Label5" : "Label7", grond}, std::pair{links ? "Label3" : "Label4", water}}) {
      QLabel* l = MaakOnderdeel<QLabel>(w, naam, tekst);
      l->setStyleSheet(QStringLiteral("color: green"));
      l->setAlignment(Qt::AlignCenter);
      titels->addWidget(l, 1);
    }
    lay->addLayout(titels);
  }
  lay->addWidget(p.Grid, 1);
  TabbedNotebook1->addTab(w, T(links ? 527 : 528));

  TPagina* pp = &p;
  TStringGrid* g = p.Grid;
  g->KeyDown = [this, pp](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { ToetsInGrid(*pp, k, m); }); };
  if (!Soort.StandaardAfwijkingen) {
    g->Hint = [](int c, int r) { return S(c == 0 && r >= TStringGrid::EersteDataRij ? 570 : 1506); };
    // A row is copied by dragging its number onto another row's number.
    g->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, Soort.Kolommen);
  }
}

bool TLaagWaardenVenster::EenFase() const {
  return AantalBouwfasen <= 1 || (Soort.StandaardAfwijkingen && Rekenopties.GrondConstantAlleBouwfasen);
}

int TLaagWaardenVenster::FaseVan(const TPagina& p) const {
  return EenFase() ? 1 : std::max(p.Tabs->TabIndex(), 0) + 1;
}

void TLaagWaardenVenster::VullenGrid(TPagina& p) {
  // Each grid shows the phase of its own page's tab, so what is typed into
  // it is stored into the phase its tab names.
  const int fase = FaseVan(p);
  TStringGrid& g = *p.Grid;
  const int n = LagenInFase(p.Links, fase);
  g.RowCount(n + 2);
  g.FixedRows(n == 0 ? 1 : 2);
  for (int c = 0; c <= Soort.Kolommen; ++c) g.Cells(c, 0, S(Soort.Koppen[c]));
  for (int c = 1; c <= Soort.Kolommen; ++c) g.Cells(c, 1, n == 0 ? std::string() : S(Soort.Eenheden[c - 1]));
  for (int i = 1; i <= n; ++i) {
    g.Cells(0, i + 1, QString::number(i).rightJustified(3).toStdString());
    for (int c = 1; c <= Soort.Kolommen; ++c) {
      const double x = Veld(Soort, p.Links, c)[fase][i - 1];
      g.VullenGetal(c, i + 1, x, FormaterenGetal(x, 9, 9, 3));
    }
  }
}

void TLaagWaardenVenster::OpslaanGridBouwfase(int Fase) {
  if (Fase < 1 || Fase > MaxBouwfasen) return;
  TPagina& p = Getoond();
  const int n = std::min(LagenInFase(p.Links, Fase), p.Grid->RowCount() - 2);
  for (int i = 1; i <= n; ++i)
    for (int c = 1; c <= Soort.Kolommen; ++c) Veld(Soort, p.Links, c)[Fase][i - 1] = p.Grid->LezenGetal(c, i + 1);
}

void TLaagWaardenVenster::NaSchrijven() {
  // The extra stresses show in the geometry plot; the deviations do not.
  Opslaan([&] { OpslaanGridBouwfase(BouwfaseNr); });
}

void TLaagWaardenVenster::TabClick(TPagina& p) {
  bool& vlag = p.Links ? ChangeTabSet2 : ChangeTabSet1;
  vlag = true;
  if (p.Tabs->TabIndex() < 0 && p.Tabs->Aantal() > 0) p.Tabs->TabIndex(0);
  const int index = std::max(p.Tabs->TabIndex(), 0);
  if (TGeometriePlot* plot = GeometriePlot())
    if (plot->AantalTabs() > 0 && index < plot->AantalTabs() && plot->TabIndex() != index) plot->KiezenTab(index);
  p.FaseLabel->setText(T(641) + QString::number(index + 1));
  // BouwfaseNr is the phase of the page shown; each tab set refills its own
  // page's grid, so no grid ever shows another phase than the one it will
  // be stored into.
  if (&p == &Getoond()) BouwfaseNr = index + 1;
  VullenGrid(p);
  p.Grid->AantalUndoSets(AantalFasen());
  vlag = false;
}

void TLaagWaardenVenster::PaginaGewisseld(int Index) {
  OpslaanGridBouwfase(BouwfaseNr);
  getoond_ = Index == 1 ? 1 : 0;
  BouwfaseNr = FaseVan(Getoond());
  VullenGrid(Getoond());
  Getoond().Grid->BijwerkenUndoKnoppen();
}

void TLaagWaardenVenster::ToetsInGrid(TPagina& p, int& Key, Qt::KeyboardModifiers Modifiers) {
  if (UitvoerenKlembordOpdracht(*p.Grid, BepalenCtrlOpdracht(Key, Modifiers))) NaSchrijven();
}

void TLaagWaardenVenster::BijwerkenKopieKnop() {
  if (EenFase()) return;
  BitBtn4->setEnabled(KopieKnopAan(CheckBox1->isChecked(), CheckBox2->isChecked(), ComboBox1->currentIndex() + 1,
                                   ComboBox2->currentIndex() + 1));
}

void TLaagWaardenVenster::VullenKopiePaneel() {
  // With one phase the panel copies LEFT to RIGHT; with more, between two
  // phases, keeping the phases chosen while they are there.
  const bool een = EenFase();
  Label6->setText(T(een ? 1472 : 1473));
  for (QWidget* w : std::initializer_list<QWidget*>{ComboBox1, ComboBox2, CheckBox1, CheckBox2}) w->setVisible(!een);
  for (QComboBox* c : {ComboBox1, ComboBox2}) {
    const QSignalBlocker stil(c);
    const int was = c->currentIndex();
    c->clear();
    if (een) continue;
    for (int p = 1; p <= AantalFasen(); ++p) c->addItem(QString::number(p).rightJustified(3));
    c->setCurrentIndex(std::clamp(was, 0, c->count() - 1));
  }
  BitBtn4->setEnabled(true);
  BijwerkenKopieKnop();
}

void TLaagWaardenVenster::FasenGewijzigd() {
  // A phase that comes is the copy of the phase before it, so Cancel puts
  // it back as the copy of what that phase was when the window opened.
  const int fasen = std::max(AantalFasen(), 1);
  for (int f = bekendeFasen_ + 1; f <= fasen; ++f)
    for (bool links : {true, false})
      for (int c = 1; c <= Soort.Kolommen; ++c) {
        LAAG& veld = (*momentopname_).*(links ? Soort.Links : Soort.Rechts)[c - 1];
        veld[f] = veld[f - 1];
      }
  bekendeFasen_ = fasen;
  const bool een = EenFase();
  std::array<bool, 2> gewisseld{};
  for (TPagina* p : {&Links, &Rechts}) {
    const int was = std::max(p->Tabs->TabIndex(), 0);
    const int index = VernieuwenFaseTabs(*p->Tabs, !een, was);
    p->FaseLabel->setText(een ? T(1474) : T(641) + QString::number(index + 1));
    gewisseld[p->Links ? 0 : 1] = index != was;
  }
  // The phase shown went: both grids show the last one there is, as a page
  // change would.
  const int fase = FaseVan(Getoond());
  if (fase != BouwfaseNr) BouwfaseNr = fase;
  for (TPagina* p : {&Links, &Rechts})
    if (gewisseld[p->Links ? 0 : 1]) VullenGrid(*p);
  for (TPagina* p : {&Links, &Rechts}) p->Grid->AantalUndoSets(fasen);
  VullenKopiePaneel();
}

void TLaagWaardenVenster::BitBtn4Click() {
  OpslaanGridBouwfase(BouwfaseNr);
  // The values of the source's layers; the layer counts stay the soil
  // window's (copying a count here would leave the soil table out of step).
  const auto kopie = [this](bool vanLinks, bool naarLinks, int van, int naar) {
    const int n = LagenInFase(vanLinks, van);
    for (int c = 1; c <= Soort.Kolommen; ++c)
      for (int i = 0; i < n; ++i) Veld(Soort, naarLinks, c)[naar][i] = Veld(Soort, vanLinks, c)[van][i];
  };
  if (EenFase()) {
    kopie(true, false, 1, 1);
  } else {
    const int van = ComboBox1->currentIndex() + 1, naar = ComboBox2->currentIndex() + 1;
    if (van < 1 || naar < 1 || van == naar) return;
    if (CheckBox1->isChecked()) kopie(true, true, van, naar);
    if (CheckBox2->isChecked()) kopie(false, false, van, naar);
  }
  VullenGrid(Links);
  VullenGrid(Rechts);
  TonenMelding(S(1498), platform::MeldingSoort::Informatie, platform::Knop::OK);
}

bool TLaagWaardenVenster::Controleren() {
  if (!Soort.StandaardAfwijkingen) return true;
  const int k = Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::max(AantalFasen(), 1);
  for (int p = 1; p <= k; ++p) {
    const std::string P = Rekenopties.GrondConstantAlleBouwfasen ? std::string() : S(1482) + std::to_string(p);
    for (bool links : {true, false})
      for (int i = 1; i <= LagenInFase(links, p); ++i)
        for (int c = 1; c <= Soort.Kolommen; ++c)
          if (Veld(Soort, links, c)[p][i - 1] < 0.0) {
            FoutTekst = AfwijkingFout(links, c, i, P);
            return false;
          }
  }
  return true;
}

void TLaagWaardenVenster::BitBtn1Click() {
  const auto controleren = [this](bool& Fout) {
    OpslaanGridBouwfase(BouwfaseNr);
    if (!Controleren()) Fout = true;
  };
  // The grid shown is stored before the check: a refused value goes back
  // out of the problem and stays only in the grid.
  if (OKControlerenOfTerugzetten([] { return Grondlagen; }, [](const TGrondlagen& g) { Grondlagen = g; },
                                 controleren))
    Sluiten();
}

void TLaagWaardenVenster::BitBtn2Click() {
  AnnulerenEnSluiten(Soort.SiteAnnuleren, [this] {
    // The values only: the layer counts belong to the soil window, which
    // may have changed them meanwhile.
    for (bool links : {true, false})
      for (int c = 1; c <= Soort.Kolommen; ++c) Veld(Soort, links, c) = (*momentopname_).*(links ? Soort.Links : Soort.Rechts)[c - 1];
  });
}

namespace {

TLaagWaardenVenster* Openen(const TLaagWaardenSoort& soort) {
  // A new window every time, on phase 1 and the LEFT page.
  delete Formvariabele(soort.FormNaam).data();
  auto* v = new TLaagWaardenVenster(soort);
  v->Plaatsen(QSize(soort.StandaardAfwijkingen ? 800 : 700, 500));
  return v;
}

}  // namespace

TLaagWaardenVenster* OpenenStandaardAfwijkingen(int) { return Openen(StandaardAfwijkingenSoort); }
TLaagWaardenVenster* OpenenExtraSpanningen(int) { return Openen(ExtraSpanningenSoort); }

// Both open afresh each time, on phase 1 and the LEFT page.
ORMITRA_VENSTEROPENER(StandaardAfwijkingen, StandaardAfwijkingenSoort.FormNaam, [](int f) -> QWidget* { return OpenenStandaardAfwijkingen(f); });
ORMITRA_VENSTEROPENER(ExtraSpanningen, ExtraSpanningenSoort.FormNaam, [](int f) -> QWidget* { return OpenenExtraSpanningen(f); });

}  // namespace ormitra
