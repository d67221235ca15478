#include "ormitra/input/settings/VelstoSetups.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <sstream>
#include <string>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Invoerregels.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Veiligheidsfactoren.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

constexpr TVensterNaam SetupsNaam = Vensternaam::VelstoSetups;
constexpr TVensterNaam ProbNaam = Vensternaam::ProbabilistischeData;
constexpr TVensterNaam KlasseNaam = Vensternaam::VelstoVeiligheidsKLasse;

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

// Line i of a text that holds several lines (a caption and its items).
QString Regel(int n, int i) { return T(n).split(QLatin1Char('\n')).value(i); }

std::string F3(double x) { return FormaterenGetal(x, 9, 9, 3); }

void Melden(const std::string& tekst, platform::MeldingSoort soort) {
  TonenMelding(tekst, soort, platform::Knop::OK);
}

TRadioGroep MaakRadioGroep(QWidget* ouder, const char* naam, const QString& titel, const QStringList& items) {
  TRadioGroep g;
  g.Box = new QGroupBox(titel, ouder);
  g.Box->setObjectName(naam);
  g.Groep = new QButtonGroup(g.Box);
  auto* lay = new QVBoxLayout(g.Box);
  for (int i = 0; i < items.size(); ++i) {
    auto* r = new QRadioButton(items[i], g.Box);
    r->setObjectName(QString::fromLatin1(naam) + QStringLiteral("Item") + QString::number(i));
    g.Groep->addButton(r, i);
    g.Items.push_back(r);
    lay->addWidget(r);
  }
  return g;
}

// A group whose caption and items are the lines of one text.
TRadioGroep RadioGroepUitTekst(QWidget* ouder, const char* naam, int tekst) {
  QStringList regels = T(tekst).split(QLatin1Char('\n'));
  const QString titel = regels.takeFirst();
  return MaakRadioGroep(ouder, naam, titel, regels);
}

QCheckBox* Vakje(QWidget* ouder, const char* naam, const QString& tekst) {
  return MaakOnderdeel<QCheckBox>(ouder, naam, tekst);
}

// A factor grid: a title row and a caption column, both fixed.
TStringGrid* FactorGrid(QWidget* ouder, const char* naam, const QStringList& kolommen, const QStringList& rijen,
                        const QString& kop) {
  auto* g = new TStringGrid(ouder, naam);
  g->ColCount(static_cast<int>(kolommen.size()) + 1);
  g->RowCount(static_cast<int>(rijen.size()) + 1);
  g->FixedCols(1);
  g->FixedRows(1);
  g->Cells(0, 0, kop.toStdString());
  for (int c = 0; c < kolommen.size(); ++c) g->Cells(c + 1, 0, kolommen[c].toStdString());
  for (int r = 0; r < rijen.size(); ++r) g->Cells(0, r + 1, rijen[r].trimmed().toStdString());
  g->setColumnWidth(0, 230);
  g->setAccessibleName(kop);
  return g;
}

// A notebook in ouder, named, with the accessible name Naam.
QTabWidget* Boek(QWidget* ouder, const char* naam, const QString& Naam) {
  auto* b = new QTabWidget(ouder);
  b->setObjectName(naam);
  b->setAccessibleName(Naam);
  return b;
}

QWidget* Pagina(QTabWidget* tabs, const char* naam, const QString& titel) {
  auto* p = new QWidget(tabs);
  p->setObjectName(naam);
  tabs->addTab(p, titel);
  return p;
}

}  // namespace

int TRadioGroep::ItemIndex() const { return Groep->checkedId(); }
void TRadioGroep::ItemIndex(int i) {
  if (i >= 0 && i < static_cast<int>(Items.size())) Items[static_cast<std::size_t>(i)]->setChecked(true);
}

void VullenVeld(QLineEdit* Veld, double Waarde, const std::string& Tekst) {
  const QString t = QString::fromStdString(Tekst);
  Veld->setProperty("gevuldeTekst", t);
  Veld->setProperty("gevuldeWaarde", Waarde);
  Veld->setText(t);
  BewakenGetalEdit(Veld, TGrootheid::Getal);
}

double LezenVeld(const QLineEdit* Veld) {
  const QVariant tekst = Veld->property("gevuldeTekst");
  if (tekst.isValid() && tekst.toString() == Veld->text()) return Veld->property("gevuldeWaarde").toDouble();
  return TekstNaarGetal(Veld->text().toStdString());
}

// ---------------------------------------------------------------------------
// The settings window.

TVelstoSetups::TVelstoSetups(QWidget* ouder) : TInvoerVenster(SetupsNaam, ouder) {
  InvoerGroep(TInvoerGroep::Instellingen);
  HelpContext = 2000;
  SchalenFormulier(this);
  vullen_ = true;

  // The controls in the order the focus chain follows: the options, the
  // safety factors, the buttons.
  QVBoxLayout* spinKolom = BouwenPaneelOpties();
  BouwenPaneelFactoren();
  BouwenKnoppen();
  OpmakenVenster(spinKolom);
  InstellenFactorCellen();
  KoppelenOpties();
  KoppelenBediening();

  // Creation: at least one phase, the snapshot, the first filling.
  if (AantalBouwfasen < 1) AantalBouwfasen = 1;
  momentopname_ = Momentopname::Nemen();
  vullen_ = false;
  Toekennen();
  InstellenBeschikbaarheid();
  vorigePagina_ = PageControl1->currentIndex();
  setWindowTitle(T(5222) + (PageControl1->currentIndex() == 0 ? T(5214) : T(1996)));
  setAccessibleName(windowTitle());

  TVensterDiensten diensten;
  diensten.OK = [this] { BewaaktOverig([this] { BitBtn1Click(); }); };
  RegistrerenDiensten(this, SetupsNaam, std::move(diensten));
}

QVBoxLayout* TVelstoSetups::BouwenPaneelOpties() {
  RadioGroup1 = RadioGroepUitTekst(this, "RadioGroup1", 5200);
  Label4 = MaakOnderdeel<QLabel>(this, "Label4", T(330));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", QStringLiteral("---->"));
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", QStringLiteral("<----"));
  Edit1 = MaakOnderdeel<QLineEdit>(this, "Edit1", {});
  Edit1->setMaximumWidth(50);
  Label4->setBuddy(Edit1);
  const TSpinKnoppen spin = MaakSpinKnoppen(this);
  SpinButton1Up = spin.Op;
  SpinButton1Down = spin.Neer;
  Button3 = MaakOnderdeel<QPushButton>(this, "Button3", T(5221));
  CheckBox4 = Vakje(this, "CheckBox4", T(5201));
  RadioGroup2 = RadioGroepUitTekst(this, "RadioGroup2", 5202);
  RadioGroup3 = RadioGroepUitTekst(this, "RadioGroup3", 5203);
  RadioGroup4 = RadioGroepUitTekst(this, "RadioGroup4", 5204);
  CheckBox9 = Vakje(this, "CheckBox9", T(5205));
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", T(5206));
  Edit2 = MaakOnderdeel<QLineEdit>(this, "Edit2", {});
  Edit2->setMaximumWidth(90);
  Label2->setBuddy(Edit2);
  CheckBox10 = Vakje(this, "CheckBox10", T(5207));
  CheckBox11 = Vakje(this, "CheckBox11", T(5208));
  RadioGroup5 = RadioGroepUitTekst(this, "RadioGroup5", 5209);
  RadioGroup6 = RadioGroepUitTekst(this, "RadioGroup6", 5210);
  CheckBox5 = Vakje(this, "CheckBox5", T(5211));
  CheckBox7 = Vakje(this, "CheckBox7", T(5212));
  CheckBox8 = Vakje(this, "CheckBox8", T(2092) + T(5213));
  LabelEffect9 = MaakOnderdeel<QLabel>(this, "LabelEffect9", T(5223));
  LabelEffect9->setStyleSheet(QStringLiteral("font-weight: bold;"));
  return spin.Kolom;
}

void TVelstoSetups::BouwenPaneelFactoren() {
  // The safety factors: classic or EN 1997-1.
  PageControl1 = Boek(this, "PageControl1", T(5223));
  QWidget* klassiek = Pagina(PageControl1, "TabSheetKlassiek", T(1722));
  QWidget* eurocode = Pagina(PageControl1, "TabSheetEurocode", QStringLiteral("Eurocode"));
  PageControl1->setTabToolTip(0, T(5214));
  PageControl1->setTabToolTip(1, T(1996));
  BouwenPaginaKlassiek(klassiek);
  BouwenPaginaEurocode(eurocode);
  // Shown in the right column of options, but reached after the factors.
  CheckBox6 = Vakje(this, "CheckBox6", T(5216));
}

void TVelstoSetups::BouwenPaginaKlassiek(QWidget* klassiek) {
  QStringList rijen;
  for (int r = 0; r < 4; ++r) rijen << Regel(5226, r);
  StringGrid1 = FactorGrid(klassiek, "StringGrid1", {Regel(5225, 1)}, rijen, Regel(5225, 0));
  StringGrid1->setColumnWidth(1, 120);
  auto* lay = new QVBoxLayout(klassiek);
  auto* kop = MaakOnderdeel<QLabel>(klassiek, "Label7", T(5214));
  lay->addWidget(kop);
  lay->addWidget(StringGrid1);
}

void TVelstoSetups::BouwenPaginaEurocode(QWidget* eurocode) {
  Label6 = MaakOnderdeel<QLabel>(eurocode, "Label6", T(5227));
  Label5 = MaakOnderdeel<QLabel>(eurocode, "Label5", {});
  SpeedButton1 = new QToolButton(eurocode);
  SpeedButton1->setObjectName("SpeedButton1");
  SpeedButton1->setText(T(5218));
  SpeedButton1->setCheckable(true);
  BouwenPaneelBijlagen(eurocode);
  PageControl2 = Boek(eurocode, "PageControl2", T(5227));
  QWidget* acties = Pagina(PageControl2, "TabSheetActies", Regel(5228, 0));
  QWidget* weerstand = Pagina(PageControl2, "TabSheetWeerstand", Regel(5228, 1));
  QWidget* benadering = Pagina(PageControl2, "TabSheetBenadering", Regel(5228, 2));
  QWidget* afwijkingen = Pagina(PageControl2, "TabSheetAfwijkingen", Regel(5228, 3));
  auto* lay = new QVBoxLayout(eurocode);
  auto* kop = new QHBoxLayout;
  kop->addWidget(Label6);
  kop->addStretch();
  kop->addWidget(Label5);
  kop->addWidget(SpeedButton1);
  lay->addLayout(kop);
  lay->addWidget(Panel3);
  lay->addWidget(PageControl2, 1);
  BouwenPaginaActies(acties);
  BouwenPaginaWeerstand(weerstand);
  BouwenPaginaBenadering(benadering);
  BouwenPaginaAfwijkingen(afwijkingen);
}

void TVelstoSetups::BouwenPaneelBijlagen(QWidget* eurocode) {
  Panel3 = new QWidget(eurocode);
  Panel3->setObjectName("Panel3");
  CheckBox3 = Vakje(Panel3, "CheckBox3", Regel(5217, 0));
  CheckBox1 = Vakje(Panel3, "CheckBox1", Regel(5217, 1));
  CheckBox2 = Vakje(Panel3, "CheckBox2", Regel(5217, 2));
  auto* lay = new QHBoxLayout(Panel3);
  lay->setContentsMargins(0, 0, 0, 0);
  for (QWidget* w :
       {static_cast<QWidget*>(CheckBox3), static_cast<QWidget*>(CheckBox1), static_cast<QWidget*>(CheckBox2)})
    lay->addWidget(w);
  lay->addStretch();
  Panel3->setVisible(false);
}

void TVelstoSetups::BouwenPaginaActies(QWidget* acties) {
  // Actions and soil parameters.
  PageControl4 = Boek(acties, "PageControl4", Regel(5228, 0));
  QWidget* p1 = Pagina(PageControl4, "TabSheetBelastingen", Regel(5229, 0));
  QWidget* p2 = Pagina(PageControl4, "TabSheetGrondparameters", Regel(5229, 1));
  StringGrid4 = FactorGrid(p1, "StringGrid4", {QStringLiteral("  A1"), QStringLiteral("  A2")}, {T(1729), T(1730)},
                           Regel(5230, 0));
  StringGrid5 = FactorGrid(p2, "StringGrid5", {QStringLiteral("  M1"), QStringLiteral("  M2")},
                           {T(1745).remove(QLatin1Char(':')), T(1746).remove(QLatin1Char(':')),
                            T(1747).remove(QLatin1Char(':'))},
                           Regel(5230, 1));
  (new QVBoxLayout(p1))->addWidget(StringGrid4);
  (new QVBoxLayout(p2))->addWidget(StringGrid5);
  (new QVBoxLayout(acties))->addWidget(PageControl4);
}

void TVelstoSetups::BouwenPaginaWeerstand(QWidget* weerstand) {
  // Resistance factors, steel and concrete.
  PageControl3 = Boek(weerstand, "PageControl3", Regel(5228, 1));
  QWidget* p1 = Pagina(PageControl3, "TabSheetGrond", Regel(5229, 2));
  QWidget* p2 = Pagina(PageControl3, "TabSheetAnkers", Regel(5229, 3));
  QWidget* p3 = Pagina(PageControl3, "TabSheetStaal", Regel(5229, 4));
  QWidget* p4 = Pagina(PageControl3, "TabSheetDiepwand", Regel(5229, 5));
  StringGrid2 = FactorGrid(p1, "StringGrid2", {QStringLiteral("  R1"), QStringLiteral("  R2"), QStringLiteral("  R3")},
                           {T(1752).remove(QLatin1Char(':')), T(1789).remove(QLatin1Char(':')),
                            T(1753).remove(QLatin1Char(':'))},
                           Regel(5230, 2));
  StringGrid3 = FactorGrid(
      p2, "StringGrid3",
      {QStringLiteral("  R1"), QStringLiteral("  R2"), QStringLiteral("  R3"), QStringLiteral("  R4")},
      {T(1768).remove(QLatin1Char(':')), T(1764)}, Regel(5230, 3));
  (new QVBoxLayout(p1))->addWidget(StringGrid2);
  (new QVBoxLayout(p2))->addWidget(StringGrid3);
  auto* l3 = new QHBoxLayout(p3);
  auto* staal = MaakOnderdeel<QLabel>(p3, "Label8", T(5231));
  Edit3 = MaakOnderdeel<QLineEdit>(p3, "Edit3", {});
  Edit3->setMaximumWidth(90);
  staal->setBuddy(Edit3);
  l3->addWidget(staal);
  l3->addWidget(Edit3);
  l3->addStretch();
  StringGrid6 = FactorGrid(p4, "StringGrid6", {QString()}, {Regel(5232, 2), Regel(5232, 3)}, Regel(5232, 0));
  StringGrid6->Bewerken(false);
  auto* l4 = new QVBoxLayout(p4);
  l4->addWidget(MaakOnderdeel<QLabel>(p4, "Label9", Regel(5232, 1)));
  l4->addWidget(StringGrid6);
  (new QVBoxLayout(weerstand))->addWidget(PageControl3);
}

void TVelstoSetups::BouwenPaginaBenadering(QWidget* benadering) {
  // Design approach.
  RadioGroup7 = MaakRadioGroep(
      benadering, "RadioGroup7", T(5215),
      {T(1754) + QStringLiteral(" 1"), T(1754) + QStringLiteral(" 2"), T(1754) + QStringLiteral(" 3")});
  Memo1 = new QPlainTextEdit(benadering);
  Memo1->setObjectName("Memo1");
  Memo1->setReadOnly(true);
  Memo1->setAccessibleName(T(5215));
  auto* lay = new QHBoxLayout(benadering);
  lay->addWidget(RadioGroup7.Box);
  lay->addWidget(Memo1, 1);
}

void TVelstoSetups::BouwenPaginaAfwijkingen(QWidget* afwijkingen) {
  // Deviations per phase.
  StringGrid7 = new TStringGrid(afwijkingen, "StringGrid7");
  StringGrid7->ColCount(4);
  StringGrid7->FixedCols(1);
  for (int c = 0; c < 4; ++c) StringGrid7->setColumnWidth(c, 150);
  StringGrid7->setAccessibleName(Regel(5233, 0));
  Button4 = MaakOnderdeel<QPushButton>(afwijkingen, "Button4", T(5234));
  auto* lay = new QVBoxLayout(afwijkingen);
  lay->addWidget(
      MaakOnderdeel<QLabel>(afwijkingen, "Label10", Regel(5233, 0) + QStringLiteral("   ") + Regel(5233, 1)));
  lay->addWidget(StringGrid7, 1);
  lay->addWidget(Button4);
  // The phase-by-phase mode computes on the levels as typed.
  auto* nietToegepast = MaakOnderdeel<QLabel>(afwijkingen, "Label11", T(7852));
  nietToegepast->setWordWrap(true);
  lay->addWidget(nietToegepast);
}

void TVelstoSetups::BouwenKnoppen() {
  Button1 = MaakOnderdeel<QPushButton>(this, "Button1", T(5219));
  Button2 = MaakOnderdeel<QPushButton>(this, "Button2", T(5220));
  MaakDialoogKnoppen(this, BitBtn1, BitBtn2, BitBtn3);
  BitBtn4 = MaakOnderdeel<QPushButton>(this, "BitBtn4", T(2188));
  BitBtn4->setEnabled(OpenerBekend(Vensternaam::Glijvlakken));
}

void TVelstoSetups::OpmakenVenster(QVBoxLayout* spinKolom) {
  // The options in two columns, the factors below.
  // The body scrolls inside the window; the button row stays below it.
  auto* lay = new QVBoxLayout;
  auto* boven = new QHBoxLayout;
  auto* links = new QVBoxLayout;
  links->addWidget(RadioGroup1.Box);
  auto* fasen = new QHBoxLayout;
  fasen->addWidget(Label4);
  fasen->addWidget(Label1);
  fasen->addWidget(Edit1);
  fasen->addLayout(spinKolom);
  fasen->addWidget(Label3);
  fasen->addStretch();
  links->addLayout(fasen);
  links->addWidget(Button3);
  links->addWidget(CheckBox4);
  links->addWidget(RadioGroup2.Box);
  links->addWidget(RadioGroup3.Box);
  links->addWidget(RadioGroup4.Box);
  links->addWidget(CheckBox9);
  auto* grens = new QHBoxLayout;
  grens->addWidget(Label2);
  grens->addWidget(Edit2);
  grens->addStretch();
  links->addLayout(grens);
  links->addStretch();
  auto* rechts = new QVBoxLayout;
  rechts->addWidget(RadioGroup5.Box);
  rechts->addWidget(RadioGroup6.Box);
  for (QWidget* w : {static_cast<QWidget*>(CheckBox5), static_cast<QWidget*>(CheckBox7),
                     static_cast<QWidget*>(CheckBox8), static_cast<QWidget*>(CheckBox10),
                     static_cast<QWidget*>(CheckBox11), static_cast<QWidget*>(CheckBox6)})
    rechts->addWidget(w);
  rechts->addStretch();
  boven->addLayout(links);
  boven->addLayout(rechts);
  lay->addLayout(boven);
  lay->addWidget(LabelEffect9);
  lay->addWidget(PageControl1, 1);
  auto* venster = new QVBoxLayout(this);
  venster->addWidget(SchuifbareInhoud(this, lay), 1);
  venster->addLayout(KnoppenRij({Button1, Button2, BitBtn4, BitBtn1, BitBtn2, BitBtn3}));
}

void TVelstoSetups::InstellenFactorCellen() {
  // The factor cells of the EN 1997-1 grids and their index in the table.
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 2; ++r) cellen_.push_back({StringGrid4, c, r, (r - 1) * 2 + (c - 1)});
  for (int c = 1; c <= 2; ++c)
    for (int r = 1; r <= 3; ++r) cellen_.push_back({StringGrid5, c, r, 4 + (c - 1) * 3 + (r - 1)});
  for (int c = 1; c <= 3; ++c) {
    cellen_.push_back({StringGrid2, c, 1, pf::DraagvermogenR1 + c - 1});
    cellen_.push_back({StringGrid2, c, 2, pf::GlijdenR1 + c - 1});
    cellen_.push_back({StringGrid2, c, 3, pf::GronddrukweerstandR1 + c - 1});
  }
  for (int c = 1; c <= 4; ++c) {
    cellen_.push_back({StringGrid3, c, 1, pf::AnkerTijdelijkR1 + c - 1});
    cellen_.push_back({StringGrid3, c, 2, pf::AnkerPermanentR1 + c - 1});
  }
  // A cell the design approach does not use takes no input.
  for (TStringGrid* g : {StringGrid2, StringGrid3, StringGrid4, StringGrid5}) {
    g->SelectCell = [this, g](int c, int r) {
      for (const TFactorCel& cel : cellen_)
        if (cel.Grid == g && cel.Col == c && cel.Row == r)
          return !FactorNietVanToepassing(EurocodeInstellingen.OntwerpMethode, cel.k);
      return true;
    };
  }
  for (TStringGrid* g : {StringGrid1, StringGrid2, StringGrid3, StringGrid4, StringGrid5}) {
    g->SetEditText = [g](int c, int r, const std::string& v) {
      BewaaktRooster([&] {
        std::string schoon;
        if (VerwijderenOngeldigeTekens(v, schoon)) g->Cells(c, r, schoon);
      });
    };
  }
}

void TVelstoSetups::KoppelenOpties() {
  // Handlers: each writes its global at once.
  Verbinden(RadioGroup1, [this](int i) {
    Rekenopties.ProbabilistischeBerekening = i == 1;
    if (Rekenopties.ProbabilistischeBerekening) {
      Melden(ResourceLocalizer::GetString(457), platform::MeldingSoort::Informatie);
      Rekenopties.KlassiekeCoefficienten = true;
    }
    Vernieuwen();
  });
  Verbinden(CheckBox4, [this](bool aan) {
    Rekenopties.GrondConstantAlleBouwfasen = aan;
    if (aan) Zetten(CheckBox10, false);
    Vernieuwen();
  });
  Verbinden(RadioGroup2, [this](int i) {
    Rekenopties.NietLineaireBeddingstijfheid = i == 1;
    if (i == 1) {
      Rekenopties.ConstanteBeddingstijfheid = true;
    } else {
      const bool stil = vullen_;
      vullen_ = true;
      RadioGroup3.ItemIndex(Rekenopties.ConstanteBeddingstijfheid ? 0 : 1);
      vullen_ = stil;
    }
    RadioGroup3.Box->setVisible(i == 0);
    Vernieuwen();
  });
  Verbinden(RadioGroup3, [this](int i) {
    Rekenopties.ConstanteBeddingstijfheid = i == 0;
    Vernieuwen();
  });
  Verbinden(RadioGroup4, [this](int i) {
    Rekenopties.LabdasDoorProgramma = i == 0;
    if (i == 0) Rekenopties.PassieveLabdasBeperken = false;
    // Typed coefficients chosen while the EN 1997 factors are: the user
    // learns at once why that cannot be calculated and what to do, not only
    // when OK refuses it.
    if (i == 1 && PageControl1->currentIndex() == 1 && PageControl1->isVisibleTo(this))
      Melden(ResourceLocalizer::GetString(6891), platform::MeldingSoort::Waarschuwing);
    Vernieuwen();
  });
  Verbinden(CheckBox9, [this](bool aan) {
    Rekenopties.PassieveLabdasBeperken = aan;
    Vernieuwen();
  });
  Verbinden(CheckBox10, [this](bool aan) {
    Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = aan;
    if (aan) Zetten(CheckBox4, false);
  });
  Verbinden(CheckBox11, [](bool aan) { Rekenopties.InvloedVerhang = aan; });
  Verbinden(RadioGroup5, [](int i) { Rekenopties.NiveausTovNAP = i == 0; });
  Verbinden(RadioGroup6, [this](int i) {
    Rekenopties.GekniktMaaiveld = i == 1;
    Vernieuwen();
  });
  Verbinden(CheckBox5, [this](bool aan) {
    Rekenopties.HellendeWandMaaiveld = aan;
    Vernieuwen();
  });
  Verbinden(CheckBox7, [this](bool aan) {
    Rekenopties.WandwrijvingActiefGelijkPassief = aan;
    Vernieuwen();
  });
  Verbinden(CheckBox8, [this](bool aan) {
    Rekenopties.EnkelePaal = aan;
    Vernieuwen();
  });
  Verbinden(CheckBox6, [](bool aan) { EurocodeInstellingen.AlleFasenMetFactoren = aan; });
  Verbinden(RadioGroup7, [this](int i) {
    EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(i + 1);
    Toekennen();
  });
  Verbinden(CheckBox3, [this](bool aan) { CheckBox3Click(aan); });
  Verbinden(CheckBox1, [this](bool aan) { CheckBox1Click(aan); });
  Verbinden(CheckBox2, [this](bool aan) { CheckBox2Click(aan); });
}

void TVelstoSetups::KoppelenBediening() {
  connect(Edit1, &QLineEdit::textEdited, this, [this] { BewaaktOverig([this] { Edit1Change(); }); });
  connect(SpinButton1Up, &QToolButton::clicked, this,
          [this] { BewaaktOverig([this] { FasenGewijzigd(std::min(AantalBouwfasen + 1, MaxBouwfasen), true); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this,
          [this] { BewaaktOverig([this] { FasenGewijzigd(std::max(AantalBouwfasen - 1, 1), true); }); });
  connect(Edit2, &QLineEdit::textEdited, this, [this] {
    BewaaktOverig([this] {
      std::string schoon;
      if (VerwijderenOngeldigeTekens(Edit2->text().toStdString(), schoon)) Edit2->setText(QString::fromStdString(schoon));
      Rekenopties.GrensPassieveLabdas = LezenVeld(Edit2);
    });
  });
  connect(SpeedButton1, &QToolButton::toggled, Panel3, &QWidget::setVisible);
  connect(PageControl1, &QTabWidget::currentChanged, this, [this] {
    if (!vullen_) BewaaktOverig([this] { PageControl1Change(); });
  });
  // A change of sub-page marks the unused cells again.
  for (QTabWidget* t : {PageControl2, PageControl3})
    connect(t, &QTabWidget::currentChanged, this, [this] { BewaaktOverig([this] { MarkerenNietVanToepassing(); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] {
    BewaaktOverig([this] {
      SluitenKindvenster(Formvariabele(ProbNaam));
      auto* v = new TProbabilistischeData();
      v->Plaatsen(QSize(620, 520));
    });
  });
  connect(Button3, &QPushButton::clicked, this, [] {
    BewaaktOverig([] { OpenenVenster(Vensternaam::VelstoKopierenBouwfasen1); });
  });
  connect(Button4, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button4Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
  // Closing the window any other way is its Cancel.
  SluitenAlsAnnuleren = [this] { BitBtn2Click(); };
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  // Opens the slip-plane grid window unless it is open.
  connect(BitBtn4, &QPushButton::clicked, this, [] { BewaaktOverig([] { OpenenVenster(Vensternaam::Glijvlakken); }); });
  Timer1 = std::make_unique<TKnipperPijlen>(this, Label1, Label3, 1000, 350);
}

TVelstoSetups::~TVelstoSetups() {
  SluitenKindvenster(Formvariabele(ProbNaam));
  delete Formvariabele(KlasseNaam).data();
}

void TVelstoSetups::Verbinden(TRadioGroep& g, std::function<void(int)> handler) {
  connect(g.Groep, &QButtonGroup::idToggled, this, [this, handler = std::move(handler)](int id, bool aan) {
    if (aan && !vullen_) BewaaktOverig([&] { handler(id); });
  });
}

void TVelstoSetups::Verbinden(QCheckBox* b, std::function<void(bool)> handler) {
  connect(b, &QCheckBox::toggled, this, [this, handler = std::move(handler)](bool aan) {
    if (!vullen_) BewaaktOverig([&] { handler(aan); });
  });
}

void TVelstoSetups::Zetten(TRadioGroep& g, int i) { g.ItemIndex(i); }
void TVelstoSetups::Zetten(QCheckBox* b, bool aan) { b->setChecked(aan); }

void TVelstoSetups::Vernieuwen() {
  if (!inBeschikbaarheid_) InstellenBeschikbaarheid();
}

void TVelstoSetups::FormActivate() {
  Toekennen();
  InstellenBeschikbaarheid();
}

void TVelstoSetups::VullenFactoren() {
  for (const TFactorCel& cel : cellen_) {
    const double x = EurocodeInstellingen.PartieleFactoren[cel.k];
    cel.Grid->VullenGetal(cel.Col, cel.Row, x, F3(x));
  }
  const double klassiek[4] = {Rekenopties.CentraleVeiligheidDamwand, Rekenopties.CentraleVeiligheidAnker, Rekenopties.CentraleVeiligheidGrond,
                              Wand.DiepwandEig.GammaBuigingKlassiek};
  for (int r = 1; r <= 4; ++r) StringGrid1->VullenGetal(1, r, klassiek[r - 1], F3(klassiek[r - 1]));
  VullenVeld(Edit3, EurocodeInstellingen.PartieleFactoren[pf::StaalMateriaal],
             F3(EurocodeInstellingen.PartieleFactoren[pf::StaalMateriaal]));
  StringGrid6->VullenGetal(1, 1, Wand.DiepwandEig.GammaMBetonDruk, F3(Wand.DiepwandEig.GammaMBetonDruk));
  StringGrid6->VullenGetal(1, 2, Wand.DiepwandEig.GammaMWapening, F3(Wand.DiepwandEig.GammaMWapening));
  // The deviations: one row per phase.
  const int n = AantalFasen();
  StringGrid7->RowCount(n + 1);
  StringGrid7->FixedRows(1);
  for (int c = 0; c < 4; ++c) StringGrid7->Cells(c, 0, Regel(5233, 2 + c).toStdString());
  const auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
  for (int p = 1; p <= n; ++p) {
    StringGrid7->Cells(0, p, QString::number(p).rightJustified(3, QLatin1Char(' ')).toStdString());
    const double w[3] = {a.ExtraKerendeHoogte[p], a.AfwijkingLaagWater[p], a.AfwijkingHoogWater[p]};
    for (int c = 1; c <= 3; ++c) StringGrid7->VullenGetal(c, p, w[c - 1], F3(w[c - 1]));
  }
}

void TVelstoSetups::MarkerenNietVanToepassing() {
  const std::string na = ResourceLocalizer::GetString(1803);
  for (const TFactorCel& cel : cellen_)
    if (FactorNietVanToepassing(EurocodeInstellingen.OntwerpMethode, cel.k)) cel.Grid->Cells(cel.Col, cel.Row, na);
}

void TVelstoSetups::TonenOntwerpBenadering() {
  const int da = EurocodeInstellingen.OntwerpMethode;
  Label5->setText(T(1754) + QStringLiteral(": ") + QString::number(da));
  const QString c = T(1756), plus = QStringLiteral("\"+\"");
  QStringList regels;
  if (da == 1)
    regels << T(1758) << c + " 1: A1 " + plus + " M1 " + plus + " R1" << c + " 2: A2 " + plus + " M2 " + plus + " R1"
           << T(1757) << c + " 1: A1 " + plus + " M1 " + plus + " R1" << c + " 2: A2 " + plus + " M1 " + plus + " R4";
  else if (da == 2)
    regels << c + ": A1 " + plus + " M1 " + plus + " R2";
  else if (da == 3)
    regels << c + ": (A1* or A2" + QString::fromUtf8("\u2020") + ") " + plus + " M2 " + plus + " R3" << T(1759)
           << T(1760);
  Memo1->setPlainText(regels.join(QLatin1Char('\n')));
}

void TVelstoSetups::Toekennen() {
  const bool stil = vullen_;
  vullen_ = true;
  Button3->setEnabled(AantalBouwfasen != 1);
  RadioGroup1.ItemIndex(Rekenopties.ProbabilistischeBerekening ? 1 : 0);
  Edit1->setText(QString::number(AantalBouwfasen).rightJustified(3, QLatin1Char(' ')));
  CheckBox4->setChecked(Rekenopties.GrondConstantAlleBouwfasen);
  RadioGroup2.ItemIndex(Rekenopties.NietLineaireBeddingstijfheid ? 1 : 0);
  if (!Rekenopties.NietLineaireBeddingstijfheid) RadioGroup3.ItemIndex(Rekenopties.ConstanteBeddingstijfheid ? 0 : 1);
  RadioGroup4.ItemIndex(Rekenopties.LabdasDoorProgramma ? 0 : 1);
  CheckBox9->setChecked(Rekenopties.PassieveLabdasBeperken);
  RadioGroup6.ItemIndex(Rekenopties.GekniktMaaiveld ? 1 : 0);
  CheckBox5->setChecked(Rekenopties.HellendeWandMaaiveld);
  CheckBox7->setChecked(Rekenopties.WandwrijvingActiefGelijkPassief);
  CheckBox8->setChecked(Rekenopties.EnkelePaal);
  CheckBox10->setChecked(Rekenopties.ExtraGrondspanningen || Rekenopties.ExtraWaterspanningen);
  CheckBox11->setChecked(Rekenopties.InvloedVerhang);
  RadioGroup5.ItemIndex(Rekenopties.NiveausTovNAP ? 0 : 1);
  VullenVeld(Edit2, Rekenopties.GrensPassieveLabdas, FormaterenGetal(Rekenopties.GrensPassieveLabdas, 9, 9, 4));
  VullenFactoren();
  MarkerenNietVanToepassing();
  TonenOntwerpBenadering();
  CheckBox1->setChecked(Rekenopties.NationaleBijlage[1]);
  CheckBox2->setChecked(Rekenopties.NationaleBijlage[2]);
  delete Formvariabele(KlasseNaam).data();
  CheckBox6->setChecked(EurocodeInstellingen.AlleFasenMetFactoren);
  RadioGroup7.ItemIndex(EurocodeInstellingen.OntwerpMethode - 1);
  vullen_ = stil;
}

void TVelstoSetups::InstellenBeschikbaarheid() {
  inBeschikbaarheid_ = true;
  // 1: nothing offers the choice of phases with partial factors.
  Zetten(CheckBox6, true);
  CheckBox6->setVisible(false);
  // 2.
  CheckBox4->setEnabled(AantalBouwfasen >= 2);
  // 3: an inclined wall or sloping surface (Krey) needs a plane surface and
  // coefficients by the program.
  if (Rekenopties.HellendeWandMaaiveld) {
    RadioGroup6.Items[1]->setEnabled(false);
    Zetten(RadioGroup6, 0);
    Zetten(CheckBox5, true);
    Zetten(RadioGroup4, 0);
    RadioGroup4.Items[1]->setEnabled(false);
  } else {
    RadioGroup6.Items[0]->setEnabled(true);
    RadioGroup6.Items[1]->setEnabled(true);
    if (RadioGroup6.ItemIndex() < 0) Zetten(RadioGroup6, 0);
    Zetten(CheckBox5, false);
    RadioGroup4.Items[1]->setEnabled(true);
  }
  auto stap4 = [this] {
    if (Rekenopties.GekniktMaaiveld || Rekenopties.ProbabilistischeBerekening) {
      // Shown off and out of reach; OK stores it so.
      const bool stil = vullen_;
      vullen_ = true;
      CheckBox7->setChecked(false);
      vullen_ = stil;
      CheckBox7->setEnabled(false);
      CheckBox8->setEnabled(false);
    } else {
      if (!CheckBox7->isEnabled()) {
        const bool stil = vullen_;
        vullen_ = true;
        CheckBox7->setChecked(Rekenopties.WandwrijvingActiefGelijkPassief);
        vullen_ = stil;
      }
      CheckBox7->setEnabled(true);
      CheckBox8->setEnabled(true);
    }
  };
  stap4();
  // 5: a single pile.
  const bool paal = CheckBox8->isChecked();
  RadioGroup6.Items[1]->setEnabled(!paal && !Rekenopties.HellendeWandMaaiveld);
  RadioGroup1.Items[1]->setEnabled(!paal);
  RadioGroup3.Items[1]->setEnabled(!paal);
  CheckBox5->setEnabled(!paal);
  // 6, 7.
  Label2->setEnabled(false);
  Edit2->setEnabled(false);
  RadioGroup4.Box->setEnabled(true);
  RadioGroup3.Box->setVisible(RadioGroup2.ItemIndex() == 0);
  // 8: who gives the earth-pressure coefficients.
  if (Rekenopties.HellendeWandMaaiveld || Rekenopties.GekniktMaaiveld) {
    Rekenopties.LabdasDoorProgramma = true;
    Zetten(RadioGroup4, 0);
    RadioGroup4.Items[1]->setEnabled(false);
    Zetten(CheckBox9, false);
    CheckBox9->setEnabled(false);
  } else if (!Rekenopties.ProbabilistischeBerekening) {
    CheckBox9->setEnabled(Rekenopties.LabdasDoorProgramma);
    Label2->setEnabled(Rekenopties.LabdasDoorProgramma && Rekenopties.PassieveLabdasBeperken);
    Edit2->setEnabled(Rekenopties.LabdasDoorProgramma && Rekenopties.PassieveLabdasBeperken);
  }
  // 9, 10.
  if (RadioGroup2.ItemIndex() == 0) {
    const bool stil = vullen_;
    vullen_ = true;
    RadioGroup3.ItemIndex(Rekenopties.ConstanteBeddingstijfheid ? 0 : 1);
    vullen_ = stil;
  }
  stap4();
  // 11: probabilistic or deterministic.
  if (Rekenopties.ProbabilistischeBerekening) {
    Zetten(RadioGroup1, 1);
    Zetten(RadioGroup4, 0);
    RadioGroup4.Items[1]->setEnabled(false);
    Zetten(CheckBox9, false);
    CheckBox9->setEnabled(false);
    Button2->setEnabled(true);
    PageControl1->setVisible(false);
    LabelEffect9->setText(T(5223) + T(5224));
  } else {
    Zetten(RadioGroup1, 0);
    Button2->setEnabled(false);
    SluitenKindvenster(Formvariabele(ProbNaam));
    PageControl1->setVisible(true);
    LabelEffect9->setText(T(5223));
  }
  // 12: the page of the stored choice.
  {
    const bool stil = vullen_;
    vullen_ = true;
    PageControl1->setCurrentIndex(Rekenopties.KlassiekeCoefficienten ? 0 : 1);
    PageControl4->setCurrentIndex(0);
    RadioGroup7.ItemIndex(EurocodeInstellingen.OntwerpMethode - 1);
    vullen_ = stil;
  }
  // 13.
  CheckBox8->setEnabled(RadioGroup6.ItemIndex() != 1 && RadioGroup1.ItemIndex() != 1 &&
                        !CheckBox5->isChecked());
  inBeschikbaarheid_ = false;
}

void TVelstoSetups::Edit1Change() {
  std::string tekst = Edit1->text().toStdString();
  VerwijderenNietCijfers(tekst);
  if (QString::fromStdString(tekst) != Edit1->text()) Edit1->setText(QString::fromStdString(tekst));
  bool getal = false;
  const int n = QString::fromStdString(tekst).trimmed().toInt(&getal);
  FasenGewijzigd(std::clamp(getal ? n : 1, 1, MaxBouwfasen), false);
}

void TVelstoSetups::FasenGewijzigd(int n, bool Schrijven) {
  // Only a phase count the user changes touches the earthquake record: the
  // earthquake loading no longer matches the phases.
  if (n != AantalBouwfasen) {
    AantalBouwfasen = n;
    AardbevingsBelasting.AantalBouwfasenZonderAardbeving = n;
    AardbevingsBelasting.Aanwezig = false;
  }
  if (Schrijven) Edit1->setText(QString::number(n).rightJustified(3, QLatin1Char(' ')));
  Button3->setEnabled(AantalBouwfasen != 1);
  CheckBox4->setEnabled(AantalBouwfasen > 1);
}

void TVelstoSetups::PageControl1Change() {
  if (PageControl1->currentIndex() == 1 && !Rekenopties.LabdasDoorProgramma) {
    Melden(ResourceLocalizer::GetString(1761), platform::MeldingSoort::Waarschuwing);
    const bool stil = vullen_;
    vullen_ = true;
    PageControl1->setCurrentIndex(0);
    vullen_ = stil;
  }
  setWindowTitle(T(5222) + (PageControl1->currentIndex() == 0 ? T(5214) : T(1996)));
  setAccessibleName(windowTitle());
}

void TVelstoSetups::KiezenEurocodePagina() {
  const bool stil = vullen_;
  vullen_ = true;
  PageControl1->setCurrentIndex(1);
  vullen_ = stil;
  setWindowTitle(T(5222) + T(1996));
}

void TVelstoSetups::UitzettenAndereBijlagen(QCheckBox* Aan) {
  for (QCheckBox* b : {CheckBox1, CheckBox2, CheckBox3})
    if (b != Aan) Zetten(b, false);
}

void TVelstoSetups::UitzettenBijlage(int Nr) {
  Rekenopties.NationaleBijlage[Nr] = false;
  InstellenStandaardPartieleFactoren();
  Toekennen();
}

void TVelstoSetups::CheckBox3Click(bool aan) {
  if (!aan) return;
  UitzettenAndereBijlagen(CheckBox3);
  ToepassenStandaardAfwijkingen();
  Toekennen();
}

void TVelstoSetups::CheckBox1Click(bool aan) {
  if (!aan) return UitzettenBijlage(1);
  UitzettenAndereBijlagen(CheckBox1);
  EurocodeInstellingen.OntwerpMethode = 3;
  Rekenopties.NationaleBijlage[1] = true;
  Rekenopties.NationaleBijlage[2] = false;
  Toekennen();
  OpenenKlasseVenster();
}

void TVelstoSetups::CheckBox2Click(bool aan) {
  if (!aan) return UitzettenBijlage(2);
  UitzettenAndereBijlagen(CheckBox2);
  ToepassenUKBijlage();
  Toekennen();
}

void TVelstoSetups::OpenenKlasseVenster() {
  auto* v = new TVelstoVeiligheidsKLasse(this);
  v->show();
}

void TVelstoSetups::Button1Click() {
  AantalBouwfasen = 2;
  Rekenopties.ProbabilistischeBerekening = false;
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Rekenopties.NietLineaireBeddingstijfheid = false;
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.LabdasDoorProgramma = true;
  Rekenopties.PassieveLabdasBeperken = Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = false;
  Rekenopties.InvloedVerhang = Rekenopties.GekniktMaaiveld = Rekenopties.HellendeWandMaaiveld = false;
  Rekenopties.WandwrijvingActiefGelijkPassief = true;
  Rekenopties.NiveausTovNAP = false;
  Rekenopties.CentraleVeiligheidGrond = 1.2;
  Rekenopties.CentraleVeiligheidDamwand = 1.5;
  Rekenopties.CentraleVeiligheidAnker = 1.5;
  Rekenopties.NationaleBijlage[1] = Rekenopties.NationaleBijlage[2] = false;
  InstellenStandaardPartieleFactoren();
  Rekenopties.EnkelePaal = false;
  Toekennen();
  InstellenBeschikbaarheid();
  Melden(ResourceLocalizer::GetString(410), platform::MeldingSoort::Informatie);
}

void TVelstoSetups::Button4Click() {
  const int n = AantalFasen();
  if (n < 2 || StringGrid7->RowCount() < 2) return;
  for (int p = 2; p <= n && p < StringGrid7->RowCount(); ++p)
    for (int c = 1; c <= 3; ++c) StringGrid7->SchrijvenCel(c, p, StringGrid7->LezenCel(c, 1));
}

bool TVelstoSetups::OpslaanKlassiek() {
  Rekenopties.CentraleVeiligheidDamwand = StringGrid1->LezenGetal(1, 1);
  Rekenopties.CentraleVeiligheidAnker = StringGrid1->LezenGetal(1, 2);
  Rekenopties.CentraleVeiligheidGrond = StringGrid1->LezenGetal(1, 3);
  Wand.DiepwandEig.GammaBuigingKlassiek = StringGrid1->LezenGetal(1, 4);
  if (const auto fout = ControlerenKlassiekeCoefficienten()) {
    Melden(fout->second, platform::MeldingSoort::Fout);
    StringGrid1->ZettenHuidigeCel(1, fout->first);
    return false;
  }
  return true;
}

bool TVelstoSetups::OpslaanEurocode() {
  // A cell of a factor the design approach does not use shows "n.a." and is
  // not read: the stored factor stays.
  const int da = EurocodeInstellingen.OntwerpMethode;
  for (const TFactorCel& cel : cellen_)
    if (!FactorNietVanToepassing(da, cel.k))
      EurocodeInstellingen.PartieleFactoren[cel.k] = cel.Grid->LezenGetal(cel.Col, cel.Row);
  EurocodeInstellingen.PartieleFactoren[pf::StaalMateriaal] = LezenVeld(Edit3);
  if (CheckBox1->isVisible()) Rekenopties.NationaleBijlage[1] = CheckBox1->isChecked();
  if (CheckBox2->isVisible()) Rekenopties.NationaleBijlage[2] = CheckBox2->isChecked();
  auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
  for (int p = 1; p <= AantalFasen() && p < StringGrid7->RowCount(); ++p) {
    a.ExtraKerendeHoogte[p] = StringGrid7->LezenGetal(1, p);
    a.AfwijkingLaagWater[p] = StringGrid7->LezenGetal(2, p);
    a.AfwijkingHoogWater[p] = StringGrid7->LezenGetal(3, p);
  }
  const auto fout = ControlerenPartieleFactoren(da);
  if (!fout) return true;
  Melden(fout->Tekst, platform::MeldingSoort::Fout);
  const bool stil = vullen_;
  vullen_ = true;
  switch (fout->Groep) {
    case TFactorGroep::Grondweerstand:
      PageControl2->setCurrentIndex(1);
      PageControl3->setCurrentIndex(0);
      break;
    case TFactorGroep::Ankers:
      PageControl2->setCurrentIndex(1);
      PageControl3->setCurrentIndex(1);
      break;
    case TFactorGroep::Belastingen:
      PageControl2->setCurrentIndex(0);
      PageControl4->setCurrentIndex(0);
      break;
    case TFactorGroep::Grondparameters:
      PageControl2->setCurrentIndex(0);
      PageControl4->setCurrentIndex(1);
      break;
  }
  vullen_ = stil;
  return false;
}

TVelstoSetups::Momentopname TVelstoSetups::Momentopname::Nemen() {
  return {std::make_shared<const TInvoerRecords>(InvoerRecords)};
}

void TVelstoSetups::Momentopname::Terugzetten() const { InvoerRecords = *Invoer; }

bool TVelstoSetups::Opslaan(bool eurocode) {
  Rekenopties.ProbabilistischeBerekening = RadioGroup1.ItemIndex() == 1;
  bool getal = false;
  const int fasen = Edit1->text().trimmed().toInt(&getal);
  AantalBouwfasen = std::clamp(getal ? fasen : 1, 1, MaxBouwfasen);
  Rekenopties.GrondConstantAlleBouwfasen = CheckBox4->isChecked();
  // Turned off, the soil typed for all phases is the soil of every phase
  // that has none of its own (a refused OK puts this back with the rest).
  if (!Rekenopties.GrondConstantAlleBouwfasen && momentopname_.Invoer->Rekenopties.GrondConstantAlleBouwfasen)
    KopierenGrondNaarFasenZonderGrond();
  Rekenopties.NietLineaireBeddingstijfheid = RadioGroup2.ItemIndex() != 0;
  if (!Rekenopties.NietLineaireBeddingstijfheid) Rekenopties.ConstanteBeddingstijfheid = RadioGroup3.ItemIndex() == 0;
  Rekenopties.LabdasDoorProgramma = RadioGroup4.ItemIndex() == 0;
  Rekenopties.PassieveLabdasBeperken = CheckBox9->isChecked();
  Rekenopties.GrensPassieveLabdas = LezenVeld(Edit2);
  // One box shows both extra-stress flags: they are set alike only when the
  // box no longer shows what they hold.
  if (CheckBox10->isChecked() != (Rekenopties.ExtraGrondspanningen || Rekenopties.ExtraWaterspanningen))
    Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = CheckBox10->isChecked();
  Rekenopties.InvloedVerhang = CheckBox11->isChecked();
  Rekenopties.GekniktMaaiveld = RadioGroup6.ItemIndex() == 1;
  Rekenopties.HellendeWandMaaiveld = CheckBox5->isChecked();
  // What the box shows, also where it is out of reach (unticked under a
  // kinked surface): a project never holds a setting its window denies.
  Rekenopties.WandwrijvingActiefGelijkPassief = CheckBox7->isChecked();
  Rekenopties.EnkelePaal = CheckBox8->isChecked();
  if (Rekenopties.ProbabilistischeBerekening) Rekenopties.LabdasDoorProgramma = true;
  // The classic page is the choice also while the factor pages are hidden
  // (a probabilistic calculation uses the classic coefficients).
  Rekenopties.KlassiekeCoefficienten = !eurocode;

  InvoerFout = false;
  if (Rekenopties.KlassiekeCoefficienten ? !OpslaanKlassiek() : !OpslaanEurocode()) {
    InvoerFout = true;
    const bool stil = vullen_;
    vullen_ = true;
    PageControl1->setCurrentIndex(Rekenopties.KlassiekeCoefficienten ? 0 : 1);
    vullen_ = stil;
    return false;
  }
  return true;
}

void TVelstoSetups::BitBtn1Click() {
  const bool eurocode = PageControl1->currentIndex() == 1 && PageControl1->isVisibleTo(this);
  if (eurocode && !Rekenopties.LabdasDoorProgramma) {
    Melden(ResourceLocalizer::GetString(1761), platform::MeldingSoort::Waarschuwing);
    return;
  }
  // The settings are stored before the factors are checked: a refused OK
  // puts the problem back as it was before it.
  if (!OKOfTerugzetten(
          Momentopname::Nemen, [](const Momentopname& m) { m.Terugzetten(); },
          [this, eurocode] { return Opslaan(eurocode); }))
    return;
  // The factors carry over to the next session from the user's own
  // configuration folder; a failure there is told but does not hold the
  // settings back.
  std::string fout;
  if (!SchrijvenLokaleFactoren(LokaleFactorenBestand(), fout)) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    Melden(ResourceLocalizer::GetString(5248) + fout, platform::MeldingSoort::Fout);
  }
  OKOpgeslagen(1);
  Sluiten();
}

void TVelstoSetups::BitBtn2Click() {
  AnnulerenEnSluiten("14", [this] { momentopname_.Terugzetten(); });
}

void TVelstoSetups::Timer1Timer() { Timer1->Tik(); }

void TVelstoSetups::closeEvent(QCloseEvent* e) {
  TInvoerVenster::closeEvent(e);
  if (!e->isAccepted()) return;
  // The geometry plot drew the old settings: it goes with this window.
  if (TGeometriePlot* plot = GeometriePlot()) plot->Sluiten();
}

void TVelstoSetups::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_Escape) {
    BitBtn2Click();
    return;
  }
  TInvoerVenster::keyPressEvent(e);
}

// ---------------------------------------------------------------------------
// The probabilistic settings.

TProbabilistischeData::TProbabilistischeData(QWidget* ouder) : TInvoerVenster(ProbNaam, ouder) {
  HelpContext = 2000;
  SchalenFormulier(this);
  setWindowTitle(T(5238));
  setAccessibleName(windowTitle());
  RadioGroup2 = RadioGroepUitTekst(this, "RadioGroup2", 5239);
  CheckBox1 = Vakje(this, "CheckBox1", T(5240));
  RadioGroup1 = RadioGroepUitTekst(this, "RadioGroup1", 5241);
  auto* velden = new QGridLayout;
  // Edit3 holds the beta error of the moment and Edit4 its break-off error;
  // the rows show them in the order of their labels.
  const char* namen[7] = {"Edit1", "Edit2", "Edit4", "Edit3", "Edit5", "Edit6", "Edit7"};
  for (int i = 0; i < 7; ++i) {
    const QByteArray l = "Label" + QByteArray::number(i + 1);
    Labels[i] = MaakOnderdeel<QLabel>(this, l.constData(), Regel(5242, i));
    Edits[i] = MaakOnderdeel<QLineEdit>(this, namen[i], {});
    Edits[i]->setMaximumWidth(100);
    Labels[i]->setBuddy(Edits[i]);
    velden->addWidget(Labels[i], i, 0);
    velden->addWidget(Edits[i], i, 1);
  }
  Button1 = MaakOnderdeel<QPushButton>(this, "Button1", T(5219));
  Button1->setToolTip(T(5243));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", T(2407));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", T(3));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(RadioGroup2.Box);
  lay->addWidget(CheckBox1);
  lay->addWidget(RadioGroup1.Box);
  lay->addLayout(velden);
  lay->addStretch();
  lay->addLayout(KnoppenRij({Button1, BitBtn1, BitBtn2}));

  for (QLineEdit* e : Edits)
    connect(e, &QLineEdit::textEdited, this, [e] {
      BewaaktOverig([e] {
        std::string schoon;
        if (VerwijderenOngeldigeTekens(e->text().toStdString(), schoon)) e->setText(QString::fromStdString(schoon));
      });
    });
  connect(RadioGroup1.Groep, &QButtonGroup::idToggled, this, [this](int, bool aan) {
    if (aan) BewaaktOverig([this] { RadioGroup1Click(); });
  });
  connect(Button1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button1Click(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Bewaakt("16", "(53)", [this] { BitBtn2Click(); }); });

  TonenKeuzes();
  TonenAfbreekfouten();
  momentopname_ = Kansinstellingen;
}

void TProbabilistischeData::TonenKeuzes() {
  RadioGroup2.ItemIndex(Kansinstellingen.LogNormaleGrondeigenschappen ? 1 : 0);
  CheckBox1->setChecked(Kansinstellingen.GrondLinksRechtsGecorreleerd);
  RadioGroup1.ItemIndex(std::clamp(Kansinstellingen.BezwijkMechanisme, 1, 4) - 1);
  RadioGroup1Click();
}

void TProbabilistischeData::TonenAfbreekfouten() {
  const double w[7] = {Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[1], Kansinstellingen.AfbreekfoutBeta[1], Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[2],
                       Kansinstellingen.AfbreekfoutBeta[2], Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[3], Kansinstellingen.AfbreekfoutBeta[3],
                       Kansinstellingen.DifferentieGrootteAlfa};
  for (int i = 0; i < 7; ++i) VullenVeld(Edits[i], w[i], F3(w[i]));
}

void TProbabilistischeData::RadioGroup1Click() {
  for (int i = 0; i < 6; ++i) {
    Labels[i]->setEnabled(true);
    Edits[i]->setEnabled(true);
  }
  // Fields 0/1 soil, 2/3 moment, 4/5 anchors: a single mechanism uses its pair.
  const int m = RadioGroup1.ItemIndex();
  if (m >= 0 && m <= 2)
    for (int i = 0; i < 6; ++i)
      if (i / 2 != m) {
        Labels[i]->setEnabled(false);
        Edits[i]->setEnabled(false);
      }
}

void TProbabilistischeData::BitBtn1Click() {
  // Each value is stored before it is checked: a refused OK puts the
  // problem back as it was before it, the refused value stays in its field.
  if (OKOfTerugzetten([] { return Kansinstellingen; }, [](const TKansinstellingen& k) { Kansinstellingen = k; },
                      [this] { return Opslaan(); }))
    Sluiten();
}

bool TProbabilistischeData::Opslaan() {
  Kansinstellingen.GrondLinksRechtsGecorreleerd = CheckBox1->isChecked();
  Kansinstellingen.LogNormaleGrondeigenschappen = RadioGroup2.ItemIndex() == 1;
  Kansinstellingen.BezwijkMechanisme = RadioGroup1.ItemIndex() + 1;
  auto melding = [](const std::string& tekst) {
    Melden(tekst, platform::MeldingSoort::Fout);
    return false;
  };
  auto fout = [&](int tekst) { return melding(ResourceLocalizer::GetString(tekst)); };
  auto paar = [&](int j) {
    Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[j] = LezenVeld(Edits[2 * (j - 1)]);
    const double a = Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[j];
    if (!(a > 0 && a <= 100)) return fout(401 + 2 * j);
    if (const std::string f = AfbreekfoutKleinFout(Kansinstellingen, j, false); !f.empty()) return melding(f);
    Kansinstellingen.AfbreekfoutBeta[j] = LezenVeld(Edits[2 * (j - 1) + 1]);
    if (!(Kansinstellingen.AfbreekfoutBeta[j] > 0)) return fout(402 + 2 * j);
    if (const std::string f = AfbreekfoutKleinFout(Kansinstellingen, j, true); !f.empty()) return melding(f);
    return true;
  };
  const int m = Kansinstellingen.BezwijkMechanisme;
  for (int j = 1; j <= 3; ++j)
    if ((m == j || m == 4) && !paar(j)) return false;
  Kansinstellingen.DifferentieGrootteAlfa = LezenVeld(Edits[6]);
  if (!(Kansinstellingen.DifferentieGrootteAlfa > 0.005)) return fout(409);
  return true;
}

void TProbabilistischeData::BitBtn2Click() {
  Kansinstellingen = momentopname_;
  Sluiten();
}

void TProbabilistischeData::Button1Click() {
  RadioGroup2.ItemIndex(0);
  Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
  CheckBox1->setChecked(false);
  RadioGroup1.ItemIndex(3);
  InstellenAfbreekcriteria();
  Kansinstellingen.DifferentieGrootteAlfa = 0.05;
  TonenAfbreekfouten();
  Melden(ResourceLocalizer::GetString(410), platform::MeldingSoort::Informatie);
}

// ---------------------------------------------------------------------------
// The reliability class of the Dutch annex: a small window on top.

TVelstoVeiligheidsKLasse::TVelstoVeiligheidsKLasse(QWidget* ouder) : QWidget(ouder, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(KlasseNaam.c_str());
  setAttribute(Qt::WA_DeleteOnClose);
  delete Formvariabele(KlasseNaam).data();
  Formvariabele(KlasseNaam) = this;
  setWindowTitle(Regel(5244, 0));
  setAccessibleName(windowTitle());
  RadioGroup1 = RadioGroepUitTekst(this, "RadioGroup1", 5244);
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", T(5245));
  Label1->setWordWrap(true);
  CheckBox1 = Vakje(this, "CheckBox1", T(5246));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", T(2407));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", T(3));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", T(4));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(Label1);
  lay->addWidget(RadioGroup1.Box);
  lay->addWidget(CheckBox1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  RadioGroup1.ItemIndex(std::clamp<int>(EurocodeInstellingen.BetrouwbaarheidsKlasse, 1, 3) - 1);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { close(); });
  connect(BitBtn3, &QPushButton::clicked, this, [] { BewaaktOverig([] { TonenHelp(3015); }); });
}

TVelstoVeiligheidsKLasse::~TVelstoVeiligheidsKLasse() = default;

void TVelstoVeiligheidsKLasse::BitBtn1Click() {
  ToepassenBetrouwbaarheidsKlasse(RadioGroup1.ItemIndex() + 1, CheckBox1->isChecked());
  if (auto* s = Venster<TVelstoSetups>(SetupsNaam)) {
    // Toekennen closes an open class window: this one is closing anyway.
    Formvariabele(KlasseNaam) = nullptr;
    s->Toekennen();
    s->KiezenEurocodePagina();
  }
  // Partial factors do not go with coefficients entered by the user: the
  // project keeps its choice and the user is told why.
  if (Rekenopties.LabdasDoorProgramma)
    Rekenopties.KlassiekeCoefficienten = false;
  else
    Melden(ResourceLocalizer::GetString(1761), platform::MeldingSoort::Waarschuwing);
  close();
}

void TVelstoVeiligheidsKLasse::closeEvent(QCloseEvent* e) {
  if (Formvariabele(KlasseNaam) == this) Formvariabele(KlasseNaam) = nullptr;
  if (auto* s = Venster<TVelstoSetups>(SetupsNaam)) s->KiezenEurocodePagina();
  QWidget::closeEvent(e);
}

// ---------------------------------------------------------------------------

ORMITRA_INVOERVENSTER(TVelstoSetups);

}  // namespace ormitra
