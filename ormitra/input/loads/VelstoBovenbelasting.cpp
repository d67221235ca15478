#include "ormitra/input/loads/VelstoBovenbelasting.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/Bovenbelastingcontrole.h"
#include "ormitra/input/loads/RadioGroep.h"
#include "ormitra/input/loads/VelstoInvoerBovenbelasting.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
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

constexpr TVensterNaam FormNaam = Vensternaam::VelstoBovenbelasting1;
constexpr TVensterNaam DetailNaam = Vensternaam::VelstoInvoerBovenbelasting1;
constexpr TVensterNaam ReviewNaam = Vensternaam::VelstoReview1;
constexpr TFaseSites Sites{"24", "(53)", "25", "(17)", "26", "(18)"};

QString T(int n) { return Tekst(n); }
std::string S(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

// The whole number in a count field (0 when empty or unreadable).
// Frees a window and the frame that holds it at once (the detail and
// review windows belong to this window).
void Vernietigen(QWidget* w) {
  if (!w) return;
  if (auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget()))
    delete sub;
  else
    delete w;
}

}  // namespace

// What the window and the detail windows it opens write (each side's
// surcharge, confirmed there by their own OK): Cancel here takes back all of
// it, as its question says.
struct TVelstoBovenbelasting1::Momentopname {
  TNormaalkrachtWand Normaalkracht = NormaalkrachtWand;
  TGekniktMaaiveldLasten Lasten = GekniktMaaiveldLasten;
  TVlakkeBelastingen Belastingen = VlakkeBelastingen;

  void Terugzetten() const {
    NormaalkrachtWand = Normaalkracht;
    GekniktMaaiveldLasten = Lasten;
    VlakkeBelastingen = Belastingen;
  }
};

TVelstoBovenbelasting1::TVelstoBovenbelasting1(QWidget* ouder)
    : TFaseVenster(FormNaam, Sites, TInvoerGroep::Bovenbelasting, ouder) {
  HelpContext = 5000;
  SchalenFormulier(this);
  Geactiveerd = false;

  // Flat surface: the kind per side and the buttons to its detail window.
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  LabelEffect3 = MaakOnderdeel<QLabel>(Panel1, "LabelEffect3", T(526));
  LabelEffect3->setStyleSheet(QStringLiteral("font-weight: bold; font-size: 14px;"));
  LabelEffect1 = MaakOnderdeel<QLabel>(Panel1, "LabelEffect1", T(527));
  LabelEffect2 = MaakOnderdeel<QLabel>(Panel1, "LabelEffect2", T(528));
  RadioGroup1 = new TRadioGroup(Panel1, "RadioGroup1");
  RadioGroup2 = new TRadioGroup(Panel1, "RadioGroup2");
  Button1 = MaakOnderdeel<QPushButton>(Panel1, "Button1", T(536));
  Button2 = MaakOnderdeel<QPushButton>(Panel1, "Button2", T(536));
  const QStringList soorten{T(530), T(531), T(532), T(533), T(534)};
  for (TRadioGroup* g : {RadioGroup1, RadioGroup2}) {
    g->setTitle(T(529));
    g->Items(soorten);
    g->ZettenZonderKlik(0);
  }
  RadioGroup1->setAccessibleName(T(529) + QStringLiteral(" ") + T(527));
  RadioGroup2->setAccessibleName(T(529) + QStringLiteral(" ") + T(528));
  Button1->setAccessibleName(T(536) + QStringLiteral(" ") + T(527));
  Button2->setAccessibleName(T(536) + QStringLiteral(" ") + T(528));
  {
    auto* lay = new QVBoxLayout(Panel1);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(LabelEffect3);
    auto* zijden = new QHBoxLayout;
    int i = 0;
    for (auto [titel, groep, knop] : {std::tuple{LabelEffect1, RadioGroup1, Button1},
                                      std::tuple{LabelEffect2, RadioGroup2, Button2}}) {
      auto* kolom = new QVBoxLayout;
      kolom->addWidget(titel);
      kolom->addWidget(groep);
      kolom->addWidget(knop);
      zijden->addLayout(kolom);
      (void)i++;
    }
    lay->addLayout(zijden);
  }

  // Bent surface: a page of line and block loads per side.
  Panel6 = new QWidget(this);
  Panel6->setObjectName("Panel6");
  Label2 = MaakOnderdeel<QLabel>(Panel6, "Label2", {});
  TabbedNotebook1 = new QTabWidget(Panel6);
  TabbedNotebook1->setObjectName("TabbedNotebook1");
  TabbedNotebook1->setAccessibleName(T(542));
  MakenPagina(0);
  MakenPagina(1);
  {
    auto* lay = new QVBoxLayout(Panel6);
    lay->setContentsMargins(0, 0, 0, 0);
    lay->addWidget(Label2);
    lay->addWidget(TabbedNotebook1, 1);
  }

  // The normal force on the wall.
  LabelEffect4 = MaakOnderdeel<QLabel>(this, "LabelEffect4", T(Rekenopties.EnkelePaal ? 2284 : 537));
  LabelEffect4->setStyleSheet(QStringLiteral("font-weight: bold;"));
  Label7 = MaakOnderdeel<QLabel>(this, "Label7", {});
  MakenTabs();
  Label4 = MaakOnderdeel<QLabel>(this, "Label4", T(538) + QStringLiteral(" [kN/m']:"));
  Label5 = MaakOnderdeel<QLabel>(this, "Label5", T(539));
  Label6 = MaakOnderdeel<QLabel>(this, "Label6", T(Rekenopties.NiveausTovNAP ? 547 : (Rekenopties.EnkelePaal ? 2285 : 548)));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit2 = MaakOnderdeel<QLineEdit>(this, "Edit2", {});
  Edit1->setMaximumWidth(90);
  Edit2->setMaximumWidth(90);
  Label4->setBuddy(Edit1);
  Label5->setBuddy(Edit2);
  CheckBox1 = MaakOnderdeel<QCheckBox>(this, "CheckBox1", T(1730));
  Button3 = MaakOnderdeel<QPushButton>(this, "Button3", T(541));
  LabelEffect7 = MaakOnderdeel<QLabel>(this, "LabelEffect7", T(325));
  LabelEffect7->setToolTip(T(2580));
  LabelEffect7->setStyleSheet(QStringLiteral("color: red;"));

  MaakKopieVelden(this, Panel5, Label12, Label10, Label11, Edit9, Edit10);
  Button4 = MaakOnderdeel<QPushButton>(Panel5, "Button4", T(1845));
  Button5 = MaakOnderdeel<QPushButton>(Panel5, "Button5", T(2264));
  {
    auto* kopie = new QGridLayout(Panel5);
    kopie->setContentsMargins(0, 0, 0, 0);
    kopie->addWidget(Label12, 0, 0, 1, 6);
    kopie->addWidget(Label10, 1, 0);
    kopie->addWidget(Edit9, 1, 1);
    kopie->addWidget(Label11, 1, 2);
    kopie->addWidget(Edit10, 1, 3);
    kopie->addWidget(Button4, 1, 4);
    kopie->addWidget(Button5, 2, 0, 1, 5);
  }
  MakenKnoppen();

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Panel1);
  lay->addWidget(Panel6, 1);
  lay->addWidget(LabelEffect4);
  lay->addWidget(Label7);
  lay->addWidget(TabSet1);
  auto* kracht = new QGridLayout;
  kracht->addWidget(Label4, 0, 0);
  kracht->addWidget(Edit1, 0, 1);
  kracht->addWidget(CheckBox1, 0, 2);
  kracht->addWidget(Label5, 1, 0);
  kracht->addWidget(Edit2, 1, 1);
  kracht->addWidget(Label6, 1, 2);
  kracht->setColumnStretch(3, 1);
  lay->addLayout(kracht);
  auto* onder = new QHBoxLayout;
  onder->addWidget(Panel5);
  onder->addStretch();
  onder->addWidget(Button3);
  lay->addLayout(onder);
  lay->addWidget(LabelEffect7);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  setWindowTitle(T(540));

  // Creation: at least one phase; the first phase's force in the fields,
  // filled so that they give the stored numbers back unchanged (showing
  // writes nothing); the layout of the surface.
  if (AantalBouwfasen < 1) AantalBouwfasen = 1;
  InrichtenTabs(546);
  TabSet1->TabIndex(0);
  TonenNormaalkracht();
  Panel1->setVisible(!Rekenopties.GekniktMaaiveld);
  Panel6->setVisible(Rekenopties.GekniktMaaiveld);
  for (int z : {0, 1}) {
    TPagina& pg = Pagina(z);
    pg.TabSet->Wissen();
    for (int p = 1; p <= AantalBouwfasen; ++p) pg.TabSet->Toevoegen(T(546) + QString::number(p));
    pg.TabSet->TabIndex(0);
    pg.Soort->ZettenZonderKlik(0);
    pg.SoortVorig = 0;
  }
  if (Rekenopties.GekniktMaaiveld) VullenGrid(0);

  momentopname_ = std::make_unique<Momentopname>();
  AangevenAanwezigeVertBelasting();
  for (QCheckBox* b : {CheckBox1, links_.CheckBox, rechts_.CheckBox}) b->setEnabled(!Rekenopties.KlassiekeCoefficienten);
  Panel5->setVisible(AantalBouwfasen != 1);
  rijBuffer_ = std::make_unique<TRijBuffer>();
  TabbedNotebook1->setCurrentIndex(0);

  connect(Edit1, &QLineEdit::textChanged, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  connect(Edit2, &QLineEdit::textChanged, this, [this] { BewaaktOverig([this] { Edit2Change(); }); });
  connect(CheckBox1, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox1Click(); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button2Click(); }); });
  connect(Button3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button3Click(); }); });
  VerbindenKopie(Button4, Edit9, Edit10);
  connect(Button5, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button5Click(); }); });
  connect(TabbedNotebook1, &QTabWidget::currentChanged, this, [this](int) {
    BewaaktOverig([this] {
      TabbedNotebook1Change();
      TabbedNotebook1Click();
    });
  });

  TVensterDiensten diensten = FaseDiensten(true);
  // What the geometry plot does with a clicked load: choose its kind and
  // side, open the detail window, or show a phase of a page.
  diensten.Opdrachten[TBovenbelastingOpdracht::RadioGroup1] = [this](int s) { KiezenSoort(true, s); };
  diensten.Opdrachten[TBovenbelastingOpdracht::RadioGroup2] = [this](int s) { KiezenSoort(false, s); };
  diensten.Opdrachten[TBovenbelastingOpdracht::Button1Click] = [this](int) { BewaaktOverig([this] { Button1Click(); }); };
  diensten.Opdrachten[TBovenbelastingOpdracht::Button2Click] = [this](int) { BewaaktOverig([this] { Button2Click(); }); };
  diensten.Opdrachten[TBovenbelastingOpdracht::TabSet1] = [this](int i) { TabSet1->TabIndex(i); };
  diensten.Opdrachten[TBovenbelastingOpdracht::TabbedNotebook1] = [this](int i) { TabbedNotebook1->setCurrentIndex(i); };
  diensten.Opdrachten[TBovenbelastingOpdracht::TabSet2] = [this](int i) { links_.TabSet->TabIndex(i); };
  diensten.Opdrachten[TBovenbelastingOpdracht::TabSet3] = [this](int i) { rechts_.TabSet->TabIndex(i); };
  diensten.Opdrachten[TBovenbelastingOpdracht::RadioGroup3] = [this](int i) { links_.Soort->ItemIndex(i); };
  diensten.Opdrachten[TBovenbelastingOpdracht::RadioGroup4] = [this](int i) { rechts_.Soort->ItemIndex(i); };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
}

TVelstoBovenbelasting1::~TVelstoBovenbelasting1() {
  // The detail and review windows belong to this window.
  Vernietigen(Formvariabele(DetailNaam));
  Vernietigen(Formvariabele(ReviewNaam));
}

void TVelstoBovenbelasting1::MakenPagina(int z) {
  TPagina& pg = Pagina(z);
  const bool links = z == 0;
  pg.Pagina = new QWidget(TabbedNotebook1);
  pg.Pagina->setObjectName(links ? "PaginaLinks" : "PaginaRechts");
  pg.TabSet = new TTabSet(pg.Pagina, links ? "TabSet2" : "TabSet3");
  pg.TabSet->setAccessibleName(T(546) + QStringLiteral(" ") + T(links ? 527 : 528));
  pg.Soort = new TRadioGroup(pg.Pagina, links ? "RadioGroup3" : "RadioGroup4");
  pg.Soort->setTitle(T(542));
  pg.Soort->Items({T(543), T(544)});
  pg.Soort->setAccessibleName(T(542));
  pg.AantalLabel = MaakOnderdeel<QLabel>(pg.Pagina, links ? "StaticText2" : "StaticText1", T(545));
  pg.Edit = MaakOnderdeel<QLineEdit>(pg.Pagina, links ? "Edit3" : "Edit4", QStringLiteral(" 0"));
  pg.Edit->setMaximumWidth(50);
  pg.AantalLabel->setBuddy(pg.Edit);
  const TSpinKnoppen spin = MaakSpinKnoppen(pg.Pagina);
  pg.SpinUp = spin.Op;
  pg.SpinDown = spin.Neer;
  pg.SpinUp->setObjectName(links ? "SpinButton1Up" : "SpinButton2Up");
  pg.SpinDown->setObjectName(links ? "SpinButton1Down" : "SpinButton2Down");
  pg.CheckBox = MaakOnderdeel<QCheckBox>(pg.Pagina, links ? "CheckBox2" : "CheckBox3", T(1730));
  pg.Grid = new TStringGrid(pg.Pagina, links ? "StringGrid6" : "StringGrid7");
  pg.Grid->EditorAltijdTonen(true);
  pg.Grid->ColCount(3);
  pg.Grid->FixedCols(1);
  pg.Grid->Benoemen(T(links ? 527 : 528) + T(563));
  pg.Undo = MaakOnderdeel<QPushButton>(pg.Pagina, links ? "UndoButton1" : "UndoButton2", T(1859));
  pg.Redo = MaakOnderdeel<QPushButton>(pg.Pagina, links ? "RedoButton1" : "RedoButton2", T(1858));
  pg.Undo->setEnabled(false);
  pg.Redo->setEnabled(false);
  pg.RijToetsen = MaakOnderdeel<QLabel>(pg.Pagina, links ? "Label1" : "Label16", T(2441));
  pg.RijToetsen->setToolTip(T(2440));

  auto* lay = new QVBoxLayout(pg.Pagina);
  lay->addWidget(pg.TabSet);
  auto* rij = new QHBoxLayout;
  rij->addWidget(pg.Soort);
  auto* aantal = new QVBoxLayout;
  auto* veld = new QHBoxLayout;
  veld->addWidget(pg.AantalLabel);
  veld->addWidget(pg.Edit);
  veld->addLayout(spin.Kolom);
  veld->addStretch();
  aantal->addLayout(veld);
  aantal->addWidget(pg.CheckBox);
  rij->addLayout(aantal);
  rij->addStretch();
  rij->addWidget(pg.Undo);
  rij->addWidget(pg.Redo);
  lay->addLayout(rij);
  lay->addWidget(pg.Grid, 1);
  lay->addWidget(pg.RijToetsen);
  TabbedNotebook1->addTab(pg.Pagina, T(links ? 527 : 528));

  KoppelenUndo(
      *pg.Grid, pg.Undo, pg.Redo, [this, z] { OpslaanZonderControle(z); },
      [](int c) { return c >= 1 && c <= 3; });
  ZettenUndoHints(pg.Undo, pg.Redo);
  pg.Grid->UndoSet = [this, z] { return Pagina(z).TabSet->TabIndex(); };
  pg.Grid->UndoOnderdrukt = [this, z] { return Pagina(z).ChangeTabSet; };
  pg.Grid->AantalUndoSets(AantalBouwfasen);

  pg.TabSet->OnChange = [this, z](int, bool&) { BewaaktOverig([this, z] { TabSetChange(z); }); };
  pg.TabSet->OnClick = [this, z] { BewaaktOverig([this, z] { TabSetClick(z); }); };
  pg.Soort->OnClick = [this, z] { BewaaktOverig([this, z] { SoortClick(z); }); };
  connect(pg.Edit, &QLineEdit::textChanged, this, [this, z] { BewaaktOverig([this, z] { EditAantalChange(z); }); });
  connect(pg.SpinUp, &QToolButton::clicked, this, [this, z] { BewaaktOverig([this, z] { SpinAantal(z, 1); }); });
  connect(pg.SpinDown, &QToolButton::clicked, this, [this, z] { BewaaktOverig([this, z] { SpinAantal(z, -1); }); });
  pg.Grid->SetEditText = [this, z](int c, int r, const std::string& v) {
    BewaaktRooster([&] { GridSetEditText(z, c, r, v); });
  };
  pg.Grid->KeyDown = [this, z](int& k, Qt::KeyboardModifiers m) { BewaaktOverig([&] { GridKeyDown(z, k, m); }); };
  // Both grids give the same hints (the right grid had none).
  pg.Grid->Hint = [](int c, int r) { return S(c == 0 && r > 1 ? 570 : 571); };
}

int TVelstoBovenbelasting1::FaseNormaalkracht() const { return std::max(TabSet1->TabIndex() + 1, 1); }

int TVelstoBovenbelasting1::GekozenSoort(bool Links) const {
  return (Links ? RadioGroup1 : RadioGroup2)->ItemIndex();
}

void TVelstoBovenbelasting1::KiezenSoort(bool Links, int Soort) { (Links ? RadioGroup1 : RadioGroup2)->ItemIndex(Soort); }

bool TVelstoBovenbelasting1::SoortGemarkeerd(bool Links, int Soort) const {
  return gemarkeerd_[Links ? 0 : 1][static_cast<std::size_t>(Soort)];
}

void TVelstoBovenbelasting1::AangevenAanwezigeVertBelasting() {
  if (Rekenopties.GekniktMaaiveld) return;
  for (int p = 1; p <= AantalFasen(); ++p)
    for (int z : {0, 1})
      for (int s = 0; s < 5; ++s)
        if (OppervlaktelastAanwezig(z == 0, s, p)) gemarkeerd_[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)] = true;
  // A mark is never taken back while the window is open.
  for (int z : {0, 1})
    for (int s = 0; s < 5; ++s)
      if (gemarkeerd_[static_cast<std::size_t>(z)][static_cast<std::size_t>(s)])
        (z == 0 ? RadioGroup1 : RadioGroup2)->ItemKleur(s, QColor(0, 0x80, 0));
}

void TVelstoBovenbelasting1::FormActivate() {
  Geactiveerd = true;
  if (Rekenopties.GekniktMaaiveld) TonenBouwfase();
  AangevenAanwezigeVertBelasting();
}

// ---------------------------------------------------------------------------
// Normal force.

void TVelstoBovenbelasting1::TonenNormaalkracht() {
  const int p = FaseNormaalkracht();
  Label7->setText(FaseVanFasen(p));
  VulEdit(Edit1, NormaalkrachtWand.Kracht[p], F(NormaalkrachtWand.Kracht[p]));
  VulEdit(Edit2, NormaalkrachtWand.Plaats[p], F(NormaalkrachtWand.Plaats[p]));
  if (!Rekenopties.KlassiekeCoefficienten) {
    const QSignalBlocker stil(CheckBox1);
    CheckBox1->setChecked(NormaalkrachtWand.Variabel[p]);
  }
}

void TVelstoBovenbelasting1::OpslaanNormaalkracht(int p) {
  NormaalkrachtWand.Kracht[p] = LeesEdit(Edit1);
  NormaalkrachtWand.Plaats[p] = LeesEdit(Edit2);
  // With classic coefficients the box is off and shows no stored mark.
  if (!Rekenopties.KlassiekeCoefficienten) NormaalkrachtWand.Variabel[p] = CheckBox1->isChecked();
}

void TVelstoBovenbelasting1::OpslaanGetoondeFase() {
  if (TabSet1->TabIndex() >= 0) OpslaanNormaalkracht(FaseNormaalkracht());
}

namespace {
void Schonen(QLineEdit* e) {
  std::string schoon;
  if (VerwijderenOngeldigeTekens(e->text().toStdString(), schoon)) {
    const QSignalBlocker stil(e);
    e->setText(QString::fromStdString(schoon));
  }
}
}  // namespace

void TVelstoBovenbelasting1::Edit1Change() {
  Schonen(Edit1);
  Opslaan([&] { NormaalkrachtWand.Kracht[FaseNormaalkracht()] = LeesEdit(Edit1); }, TInvoerWijziging::Bewerkt);
}

void TVelstoBovenbelasting1::Edit2Change() {
  Schonen(Edit2);
  Opslaan([&] { NormaalkrachtWand.Plaats[FaseNormaalkracht()] = LeesEdit(Edit2); }, TInvoerWijziging::Bewerkt);
}

void TVelstoBovenbelasting1::CheckBox1Click() {
  if (!Rekenopties.KlassiekeCoefficienten) NormaalkrachtWand.Variabel[FaseNormaalkracht()] = CheckBox1->isChecked();
}

void TVelstoBovenbelasting1::ControlerenBelastingen(bool& Fout) {
  const int p = FaseNormaalkracht();
  OpslaanNormaalkracht(p);
  if (ControlerenNormaalkracht(p, FoutTekst)) {
    Fout = true;
    return;
  }
  if (Rekenopties.GekniktMaaiveld) {
    OpslaanGrid();
    if (ControlerenGekniktMaaiveldLasten(FoutTekst)) Fout = true;
  }
}

void TVelstoBovenbelasting1::BitBtn1Click() {
  // The loads are stored while they are checked; a refused OK shows the
  // review of what was typed, then puts the problem back as it was before it.
  const bool goed = OKOfTerugzetten([] { return Momentopname(); }, [](const Momentopname& m) { m.Terugzetten(); },
                                    [this] {
                                      bool fout = false;
                                      ControlerenBelastingen(fout);
                                      if (!fout) return true;
                                      TonenMelding(FoutTekst, platform::MeldingSoort::Fout, platform::Knop::OK);
                                      Button3Click();
                                      return false;
                                    });
  if (!goed) return;
  OKOpgeslagen(5);
  Sluiten();
}

void TVelstoBovenbelasting1::Button1Click() {
  KeuzeLinkerZijde = true;
  OpenenInvoerBovenbelasting(this);
}

void TVelstoBovenbelasting1::Button2Click() {
  KeuzeLinkerZijde = false;
  OpenenInvoerBovenbelasting(this);
}

void TVelstoBovenbelasting1::Button3Click() {
  if (TabSet1->TabIndex() >= 0) OpslaanNormaalkracht(FaseNormaalkracht());
  Vernietigen(Formvariabele(ReviewNaam));
  OpenenVenster(ReviewNaam);
}

void TVelstoBovenbelasting1::KopierenNaarBouwfase() {
  auto& n = NormaalkrachtWand;
  n.Kracht[BouwFaseCopieNaar] = n.Kracht[BouwFaseCopieVan];
  n.Plaats[BouwFaseCopieNaar] = n.Plaats[BouwFaseCopieVan];
  n.Variabel[BouwFaseCopieNaar] = n.Variabel[BouwFaseCopieVan];
}

void TVelstoBovenbelasting1::Button5Click() {
  if (TonenMelding(S(1850), platform::MeldingSoort::Informatie, platform::Knop::Ja | platform::Knop::Nee) !=
      platform::Resultaat::Ja)
    return;
  auto& n = NormaalkrachtWand;
  for (int p = 2; p <= AantalFasen(); ++p) {
    n.Kracht[p] = n.Kracht[1];
    n.Plaats[p] = n.Plaats[1];
  }
  // The shown phase shows its copy, so that no later store undoes it.
  TonenNormaalkracht();
}

void TVelstoBovenbelasting1::Terugzetten() { momentopname_->Terugzetten(); }

void TVelstoBovenbelasting1::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  if (!e->isAccepted()) return;
  Vernietigen(Formvariabele(DetailNaam));
  Vernietigen(Formvariabele(ReviewNaam));
  if (TGeometriePlot* plot = GeometriePlot()) plot->Sluiten();
}

// ---------------------------------------------------------------------------
// Bent surface.

FaseAantal& TVelstoBovenbelasting1::Aantal(int z, int soort) const {
  if (soort == 0) return z == 0 ? GekniktMaaiveldLasten.AantalLijnlastenLinks : GekniktMaaiveldLasten.AantalLijnlastenRechts;
  return z == 0 ? GekniktMaaiveldLasten.AantalBloklastenLinks : GekniktMaaiveldLasten.AantalBloklastenRechts;
}

FaseVlag& TVelstoBovenbelasting1::Variabel(int z, int soort) const {
  auto& g = GekniktMaaiveldLasten;
  if (soort == 0) return z == 0 ? g.LijnVariabelLinks : g.LijnVariabelRechts;
  return z == 0 ? g.BlokVariabelLinks : g.BlokVariabelRechts;
}

StrooklastTabel& TVelstoBovenbelasting1::Tabel(int z, int soort, int kolom) const {
  auto& g = GekniktMaaiveldLasten;
  const bool l = z == 0;
  if (soort == 0) return kolom == 1 ? (l ? g.LijnAfstandLinks : g.LijnAfstandRechts)
                                    : (l ? g.LijnGrootteLinks : g.LijnGrootteRechts);
  if (kolom == 1) return l ? g.BlokBeginLinks : g.BlokBeginRechts;
  if (kolom == 2) return l ? g.BlokEindLinks : g.BlokEindRechts;
  return l ? g.BlokGrootteLinks : g.BlokGrootteRechts;
}

int TVelstoBovenbelasting1::GetoondePagina() const { return std::max(TabbedNotebook1->currentIndex(), 0); }

int TVelstoBovenbelasting1::FasePagina(int z) const {
  return std::max(const_cast<TVelstoBovenbelasting1*>(this)->Pagina(z).TabSet->TabIndex() + 1, 1);
}

void TVelstoBovenbelasting1::VullenGrid(int z) {
  TPagina& pg = Pagina(z);
  const int p = FasePagina(z);
  const int soort = std::max(pg.Soort->ItemIndex(), 0);
  const int n = std::clamp(Aantal(z, soort)[p], 0, MaxStrooklasten);
  {
    const QSignalBlocker stil(pg.Edit);
    pg.Edit->setText(QString::number(n));
  }
  TStringGrid& g = *pg.Grid;
  const int kolommen = soort == 0 ? 3 : 4;
  g.ColCount(kolommen);
  if (kolommen == 4) g.ColWidths(3, 95);
  g.RowCount(n > 0 ? n + 2 : 2);
  g.FixedRows(n > 0 ? 2 : 1);
  g.Cells(0, 0, S(565));
  g.Cells(0, 1, "");
  const int koppen[2][3] = {{566, 567, 0}, {568, 569, 567}};
  for (int c = 1; c < kolommen; ++c) {
    g.Cells(c, 0, S(koppen[soort][c - 1]));
    g.Cells(c, 1, c == kolommen - 1 ? std::string("[kN/m']") : S(2316));
  }
  for (int j = 1; j <= n; ++j) {
    g.Cells(0, j + 1, RijNummerTekst(j));
    for (int c = 1; c < kolommen; ++c) {
      const double x = Tabel(z, soort, c)[p][j];
      g.VullenGetal(c, j + 1, x, F(x));
    }
  }
  g.Benoemen(T(z == 0 ? 527 : 528) + T(soort == 0 ? 563 : 564));
  {
    const QSignalBlocker stil(pg.CheckBox);
    pg.CheckBox->setChecked(Variabel(z, soort)[p]);
  }
  Label2->setText(T(549) + QString::number(p) + T(soort == 0 ? 563 : 564));
  // Rows are dragged within their own grid; a drop from the other grid is
  // refused with a beep.
  g.InstellenRijSlepen(TStringGrid::EersteDataRij, 1, kolommen - 1);
  auto eigen = g.DragOver;
  g.DragOver = [eigen, grid = &g](TStringGrid* bron, int c, int r) {
    if (bron != grid) {
      platform::Haak().Piepen(platform::PiepSoort::Standaard);
      return false;
    }
    return eigen(bron, c, r);
  };
}

void TVelstoBovenbelasting1::TonenBouwfase() { VullenGrid(GetoondePagina()); }

void TVelstoBovenbelasting1::OpslaanSoort(int z, int soort, int p) {
  TPagina& pg = Pagina(z);
  const int n = std::clamp(GeheelGetal(pg.Edit), 0, MaxStrooklasten);
  Aantal(z, soort)[p] = n;
  const int kolommen = soort == 0 ? 3 : 4;
  for (int j = 1; j <= n; ++j)
    for (int c = 1; c < kolommen; ++c)
      Tabel(z, soort, c)[p][j] =
          j + 1 < pg.Grid->RowCount() && c < pg.Grid->ColCount() ? pg.Grid->LezenGetal(c, j + 1) : 0.0;
}

void TVelstoBovenbelasting1::OpslaanGrid() { OpslaanGridPagina(GetoondePagina()); }

void TVelstoBovenbelasting1::OpslaanGridPagina(int z) {
  if (!Geactiveerd) return;
  TPagina& pg = Pagina(z);
  const int soort = std::max(pg.Soort->ItemIndex(), 0);
  const int p = FasePagina(z);
  OpslaanSoort(z, soort, p);
  if (!Rekenopties.KlassiekeCoefficienten) Variabel(z, soort)[p] = pg.CheckBox->isChecked();
}

void TVelstoBovenbelasting1::OpslaanZonderControle(int z) {
  Geactiveerd = true;
  Opslaan([&] {
    if (z == GetoondePagina()) OpslaanGrid();
  });
}

void TVelstoBovenbelasting1::TabbedNotebook1Change() {
  // The page being left is stored (the tab widget has already switched).
  OpslaanGridPagina(vorigePagina_);
}

void TVelstoBovenbelasting1::TabbedNotebook1Click() {
  const int z = GetoondePagina();
  const int ander = vorigePagina_;
  vorigePagina_ = z;
  if (ander == z) return;
  // The page now shown takes the kind and phase the other page showed: its
  // own data were stored when it was left, so it is filled afresh.
  TPagina& pg = Pagina(z);
  const TPagina& vorige = Pagina(ander);
  pg.Soort->ZettenZonderKlik(vorige.Soort->ItemIndex());
  pg.SoortVorig = vorige.Soort->ItemIndex();
  if (vorige.TabSet->TabIndex() < pg.TabSet->Aantal()) {
    pg.ChangeTabSet = true;
    const auto change = pg.TabSet->OnChange;
    const auto click = pg.TabSet->OnClick;
    pg.TabSet->OnChange = nullptr;
    pg.TabSet->OnClick = nullptr;
    pg.TabSet->TabIndex(vorige.TabSet->TabIndex());
    pg.TabSet->OnChange = change;
    pg.TabSet->OnClick = click;
    pg.ChangeTabSet = false;
  }
  TonenBouwfase();
  pg.Grid->AantalUndoSets(AantalBouwfasen);
}

void TVelstoBovenbelasting1::TabSetChange(int z) {
  if (z == GetoondePagina()) OpslaanGrid();
}

void TVelstoBovenbelasting1::TabSetClick(int z) {
  TPagina& pg = Pagina(z);
  pg.ChangeTabSet = true;
  // The grid always shows the selected phase, also before the first
  // activation: a store after it goes to the phase the grid shows.
  if (pg.TabSet->TabIndex() < 0 && pg.TabSet->Aantal() > 0) pg.TabSet->TabIndex(0);
  if (TGeometriePlot* plot = GeometriePlot(); plot && Geactiveerd)
    if (pg.TabSet->Aantal() > 0 && plot->AantalTabs() > 0 && pg.TabSet->TabIndex() < plot->AantalTabs())
      plot->KiezenTab(pg.TabSet->TabIndex());
  VullenGrid(z);
  // Both pages refresh their undo buttons for the new phase.
  pg.Grid->AantalUndoSets(AantalBouwfasen);
  pg.ChangeTabSet = false;
}

void TVelstoBovenbelasting1::SoortClick(int z) {
  TPagina& pg = Pagina(z);
  if (!Geactiveerd) {
    pg.SoortVorig = pg.Soort->ItemIndex();
    return;
  }
  const int p = FasePagina(z);
  OpslaanSoort(z, pg.SoortVorig, p);
  pg.SoortVorig = pg.Soort->ItemIndex();
  VullenGrid(z);
}

void TVelstoBovenbelasting1::EditAantalChange(int z) {
  TPagina& pg = Pagina(z);
  std::string tekst = pg.Edit->text().toStdString();
  VerwijderenNietCijfers(tekst);
  int n = std::max(QString::fromStdString(tekst).trimmed().toInt(), 0);
  // The tables hold 20 loads: a larger count is refused with a beep and
  // the field shows the limit.
  if (n > MaxStrooklasten) {
    platform::Haak().Piepen(platform::PiepSoort::Standaard);
    n = MaxStrooklasten;
    tekst = std::to_string(n);
  }
  if (QString::fromStdString(tekst) != pg.Edit->text()) {
    const QSignalBlocker stil(pg.Edit);
    pg.Edit->setText(QString::fromStdString(tekst));
  }
  const int soort = std::max(pg.Soort->ItemIndex(), 0);
  Aantal(z, soort)[FasePagina(z)] = n;
  VullenGrid(z);
}

void TVelstoBovenbelasting1::SchrijvenAantal(int z, int n, bool DrieTekens) {
  const QSignalBlocker stil(Pagina(z).Edit);
  Pagina(z).Edit->setText(DrieTekens ? QString::number(n).rightJustified(3, QLatin1Char(' ')) : QString::number(n));
}

void TVelstoBovenbelasting1::SpinAantal(int z, int Stap) {
  TPagina& pg = Pagina(z);
  const int soort = std::max(pg.Soort->ItemIndex(), 0);
  int& n = Aantal(z, soort)[FasePagina(z)];
  n = std::clamp(n + Stap, 0, MaxStrooklasten);
  SchrijvenAantal(z, n, true);
  VullenGrid(z);
}

void TVelstoBovenbelasting1::GridSetEditText(int z, int ACol, int ARow, const std::string& Value) {
  TPagina& pg = Pagina(z);
  std::string schoon;
  if (VerwijderenOngeldigeTekens(Value, schoon)) pg.Grid->Cells(ACol, ARow, schoon);
  Opslaan(
      [&] {
        if (z == GetoondePagina()) OpslaanGrid();
      },
      TInvoerWijziging::Bewerkt);
}

void TVelstoBovenbelasting1::GridKeyDown(int z, int& Key, Qt::KeyboardModifiers Modifiers) {
  UitvoerenRijToetsen(
      *Pagina(z).Grid, Key, Modifiers, [this, z](int Nr) { InvoegenRij(z, Nr); },
      [this, z](int Nr) { VerwijderenRij(z, Nr); });
}

bool TVelstoBovenbelasting1::RijVerwijderd() const { return rijBuffer_->RijVerwijderd; }

namespace {
TRijGrenzen Grenzen() { return GetalRijGrenzen(0, MaxStrooklasten); }
}  // namespace

void TVelstoBovenbelasting1::InvoegenRij(int z, int Nr) {
  TPagina& pg = Pagina(z);
  const int soort = std::max(pg.Soort->ItemIndex(), 0);
  // The buffer is shared by both pages and kinds: a block row takes the
  // third text of the last deleted block row, empty when there was none.
  if (rijBuffer_->RijVerwijderd && soort == 1 && rijBuffer_->Inhoud.size() == 2) {
    TStringGrid::TCel derde;
    derde.Tekst = derdeVerwijderd_;
    rijBuffer_->Inhoud.push_back(derde);
  }
  if (!ormitra::InvoegenRij(*pg.Grid, Nr, Grenzen(), *rijBuffer_)) return;
  const int p = FasePagina(z);
  Opslaan([&] {
    int& n = Aantal(z, soort)[p];
    n = std::min(n + 1, MaxStrooklasten);
    SchrijvenAantal(z, n, false);
    OpslaanSoort(z, soort, p);
  });
}

void TVelstoBovenbelasting1::VerwijderenRij(int z, int Nr) {
  TPagina& pg = Pagina(z);
  if (!ormitra::VerwijderenRij(*pg.Grid, Nr, Grenzen(), *rijBuffer_)) return;
  if (rijBuffer_->Inhoud.size() >= 3) derdeVerwijderd_ = rijBuffer_->Inhoud[2].Tekst;
  const int soort = std::max(pg.Soort->ItemIndex(), 0);
  const int p = FasePagina(z);
  int& n = Aantal(z, soort)[p];
  Opslaan([&] {
    n = std::max(n - 1, 0);
    SchrijvenAantal(z, n, false);
    OpslaanSoort(z, soort, p);
    if (n == 0) VullenGrid(z);
  });
}

// ---------------------------------------------------------------------------

QSize TVelstoBovenbelasting1::Maat() { return QSize(700, Rekenopties.GekniktMaaiveld ? 720 : 560); }

ORMITRA_INVOERVENSTER(TVelstoBovenbelasting1);

}  // namespace ormitra
