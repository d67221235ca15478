#include "ormitra/input/wall/VelstoCombiWand.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDesktopServices>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include "ormitra/input/wall/VelstoDamwandEigenschappen.h"
#include "ormitra/input/wall/VelstoProfielkeuze.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/EditGetal.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam CombiNaam = Vensternaam::VelstoCombiWall1;
constexpr TVensterNaam BuizenNaam = Vensternaam::OverzichtCombiWandBuizen;

std::string F9(double x) { return FormaterenGetal(x, 9, 9, 3); }
std::string E5(double x) { return FormatFloat(FormaatExponent5, x); }
std::string S(int n) { return Tekst(n).toStdString(); }

QString Rechts3(int n) { return QString::number(n).rightJustified(3, QLatin1Char(' ')); }

double Getal(const QLineEdit* e) { return TekstNaarGetal(e->text().toStdString()); }

// Closes the open window of form variable Naam, so that a new one is made.
void SluitenOpen(TVensterNaam Naam) {
  if (QWidget* oud = Formvariabele(Naam).data()) {
    Formvariabele(Naam) = nullptr;
    SluitenKindvenster(oud);
  }
}

constexpr const char* BrochureAdres = "https://sheetpiling.arcelormittal.com/";

const QColor Kleur485(214, 151, 15);
const QColor Kleur355(235, 226, 209);
const QColor Zilver(0xC0, 0xC0, 0xC0);

}  // namespace

TVelstoCombiWall1::TVelstoCombiWall1(QWidget* ouder) : TInvoerVenster(CombiNaam, ouder) {
  HelpContext = 3200;
  SchalenFormulier(this);
  auto edit = [this](const char* naam, QLabel* l) {
    auto* e = MaakOnderdeel<QLineEdit>(this, naam, {});
    l->setBuddy(e);
    return e;
  };
  MaakLabels(this, {{LabelEffect1, "LabelEffect1"}, {LabelEffect2, "LabelEffect2"}});
  MaakLabels(this, {{Label1, "Label1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"}});
  MaakLabels(this, {{Label7, "Label7"}, {Label8, "Label8"}, {Label9, "Label9"}, {Label10, "Label10"}, {Label11, "Label11"}});
  for (QLabel* l : {LabelEffect1, LabelEffect2}) l->setStyleSheet(QStringLiteral("font-weight: bold;"));
  for (QLabel* l : {Label10, Label11}) l->setStyleSheet(QStringLiteral("color: red;"));
  Edit2 = edit("Edit2", Label1);
  Edit3 = edit("Edit3", Label2);
  Edit4 = edit("Edit4", Label3);
  Edit6 = edit("Edit6", Label6);
  Edit7 = edit("Edit7", Label8);
  Edit8 = edit("Edit8", Label7);
  Edit9 = edit("Edit9", Label9);
  Edit5 = edit("Edit5", Label5);
  ComboBox1 = new QComboBox(this);
  ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
  ComboBox1->setEditable(true);
  Label4->setBuddy(ComboBox1);
  CheckBox1 = MaakOnderdeel<QCheckBox>(this, "CheckBox1", {});
  auto spin = MaakSpinKnoppen(this);
  SpinButton4Up = spin.Op;
  SpinButton4Down = spin.Neer;
  SpinButton4Up->setObjectName(QStringLiteral("SpinButton4Up"));
  SpinButton4Down->setObjectName(QStringLiteral("SpinButton4Down"));
  Button1 = MaakOnderdeel<QPushButton>(this, "Button1", QStringLiteral("...."));
  Button2 = MaakOnderdeel<QPushButton>(this, "Button2", QStringLiteral("++++"));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});

  auto* lay = new QVBoxLayout(this);
  auto* buis = new QGridLayout;
  buis->addWidget(LabelEffect1, 0, 0, 1, 3);
  buis->addWidget(Label1, 1, 0);
  buis->addWidget(Edit2, 1, 1);
  buis->addWidget(Button2, 1, 2);
  buis->addWidget(Label2, 2, 0);
  buis->addWidget(Edit3, 2, 1);
  buis->addWidget(Label3, 3, 0);
  buis->addWidget(Edit4, 3, 1);
  buis->addWidget(Label4, 4, 0);
  buis->addWidget(ComboBox1, 4, 1);
  buis->addWidget(CheckBox1, 5, 1);
  buis->addWidget(Label11, 6, 0);
  buis->addWidget(Label10, 6, 1);
  buis->addWidget(LabelEffect2, 7, 0, 1, 3);
  buis->addWidget(Label6, 8, 0);
  buis->addWidget(Edit6, 8, 1);
  buis->addWidget(Button1, 8, 2);
  buis->addWidget(Label8, 9, 0);
  buis->addWidget(Edit7, 9, 1);
  buis->addWidget(Label7, 10, 0);
  buis->addWidget(Edit8, 10, 1);
  buis->addWidget(Label9, 11, 0);
  auto* aantal = new QHBoxLayout;
  aantal->addWidget(Edit9);
  aantal->addLayout(spin.Kolom);
  aantal->addStretch();
  buis->addLayout(aantal, 11, 1);
  buis->addWidget(Label5, 12, 0);
  buis->addWidget(Edit5, 12, 1, 1, 2);
  lay->addLayout(buis);
  lay->addStretch();
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  setWindowTitle(Tekst(1135));
  LabelEffect1->setText(Tekst(1136));
  Label1->setText(Tekst(1137) + " " + Tekst(2316));
  Label2->setText(Tekst(1138) + " " + Tekst(2316));
  Label3->setText(Tekst(1139) + " " + Tekst(2316));
  LabelEffect2->setText(Tekst(1140));
  Label6->setText(Tekst(1141) + QString::fromUtf8(" [m\u2074/'m]"));
  Label7->setText(Label3->text());
  Label8->setText(Tekst(1142) + " " + Tekst(2316));
  Label9->setText(Tekst(1143));
  Label5->setText(Tekst(1144));
  Label4->setText(Tekst(1256) + " " + Tekst(2311));
  CheckBox1->setText(Tekst(1837));
  BitBtn1->setText(Tekst(1145));
  BenoemenSluitenEnHelp(BitBtn2, BitBtn3);
  HintAlsNaam(Button1, Tekst(1835));
  HintAlsNaam(Button2, Tekst(2445));
  Edit9->setText(Rechts3(n));
  Label10->setVisible(false);
  Label11->setVisible(false);
  for (const char* fy : {"235", "275", "355", "420", "440", "460", "485"}) ComboBox1->addItem(QString::fromLatin1(fy));
  ComboBox1->setCurrentIndex(0);
  ComboBox1->setAccessibleName(Label4->text());
  if (Rekenopties.KlassiekeCoefficienten) {
    CheckBox1->setEnabled(false);
  } else {
    CheckBox1->setEnabled(true);
    CheckBox1->setChecked(Wand.DamwandEig.PlastischModulus);
  }

  for (QLineEdit* e : {Edit2, Edit3, Edit4, Edit6, Edit7, Edit8}) {
    SchonenBijTypen(e);
    BewakenGetalEdit(e, TGrootheid::Getal);
  }
  // The yield stress is chosen from the list or typed into it.
  BewakenGetalEdit(ComboBox1->lineEdit(), TGrootheid::Getal);
  auto controle = [this] {
    BewaaktOverig([this] {
      if (!Edit2->text().isEmpty() && !Edit3->text().isEmpty() && !Edit4->text().isEmpty()) Berekenen(false);
    });
  };
  for (QLineEdit* e : {Edit2, Edit3, Edit4}) connect(e, &QLineEdit::editingFinished, this, controle);
  connect(ComboBox1, &QComboBox::activated, this, controle);
  connect(CheckBox1, &QCheckBox::toggled, this, [this, controle] {
    controle();
    Label10->setText(Tekst(Wand.DamwandEig.PlastischModulus ? 1851 : 1852));
  });
  connect(SpinButton4Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton4Click(1); }); });
  connect(SpinButton4Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton4Click(-1); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  connect(Button1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button1Click(); }); });
  connect(Button2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Button2Click(); }); });
}

TVelstoCombiWall1::~TVelstoCombiWall1() = default;

TCombiInvoer TVelstoCombiWall1::Invoer() const {
  TCombiInvoer in;
  in.D = Getal(Edit2);
  in.t = Getal(Edit3);
  in.Lt = Getal(Edit4);
  in.Is = Getal(Edit6);
  in.b = Getal(Edit7);
  in.Ls = Getal(Edit8);
  in.fy = TekstNaarGetal(ComboBox1->currentText().toStdString());
  in.n = Edit9->text().trimmed().toInt();
  return in;
}

bool TVelstoCombiWall1::Berekenen(bool Toepassen) {
  const TCombiInvoer in = Invoer();
  if (const int fout = ControlerenCombi(in)) {
    TonenMelding(S(fout), platform::MeldingSoort::Fout, platform::Knop::OK);
    return false;
  }
  auto& d = Wand.DamwandEig;
  if (!Rekenopties.KlassiekeCoefficienten) {
    const int klasse = KlasseBuis(in.D, in.t, in.fy);
    d.Doorsnedeklasse[1] = static_cast<std::uint8_t>(klasse);
    d.PlastischModulus = klasse <= 2 || CheckBox1->isChecked();
    Label10->setVisible(true);
    Label11->setVisible(true);
    Label11->setText(Tekst(1820) + QString::number(klasse));
    Label10->setText(Tekst(d.PlastischModulus ? 1851 : 1852));
  }
  if (!Toepassen) return true;
  const TCombiResultaat r = BerekenenCombi(in);
  if (auto* wand = Venster<TVelstoDamwandEigenschappen1>(Vensternaam::VelstoDamwandEigenschappen1)) {
    const bool twee = in.Lt > in.Ls;
    TStringGrid* g = wand->StringGrid1;
    for (TStringGrid* grid : {wand->StringGrid1, wand->StringGrid3}) grid->RowCount(twee ? 4 : 3);
    // The deviations of a probabilistic calculation have a row per section
    // too: without it the second section's could not be entered.
    if (Rekenopties.ProbabilistischeBerekening) {
      wand->StringGrid2->RowCount(twee ? 4 : 3);
      if (twee) wand->StringGrid2->Cells(0, 3, "2");
    }
    {
      const QSignalBlocker stil(wand->Edit2);
      wand->Edit2->setText(twee ? QStringLiteral(" 2") : QStringLiteral(" 1"));
    }
    d.KlasseGegevensCompleet[1] = false;
    d.KlasseGegevensCompleet[2] = false;
    const std::string buis = S(1153) + " (" + F9(in.D) + "," + F9(in.t) + ")";
    // The numbers go in whole, not rounded to the five decimals shown.
    g->Cells(1, 2, buis + "+" + std::to_string(in.n) + "*" + Edit5->text().toStdString());
    g->VullenGetal(2, 2, r.I, E5(r.I));
    g->VullenGetal(3, 2, r.Wel, E5(r.Wel));
    g->Cells(5, 2, ComboBox1->currentText().toStdString());
    g->VullenGetal(6, 2, in.Ls, F9(in.Ls));
    g->VullenGetal(7, 2, 1, F9(1));
    const double w = d.PlastischModulus ? r.Wpl : r.Wel;
    if (!Rekenopties.KlassiekeCoefficienten)
      for (int rij = 2; rij <= (twee ? 3 : 2); ++rij) g->VullenGetal(4, rij, w, E5(w));
    if (twee) {
      g->Cells(0, 3, Rechts3(2).toStdString());
      g->Cells(1, 3, buis);
      g->VullenGetal(2, 3, r.It / r.B, E5(r.It / r.B));
      g->VullenGetal(3, 3, 2 * r.It / in.D / r.B, E5(2 * r.It / in.D / r.B));
      g->Cells(5, 3, ComboBox1->currentText().toStdString());
      g->VullenGetal(6, 3, in.Lt - in.Ls, F9(in.Lt - in.Ls));
      g->VullenGetal(7, 3, 1, F9(1));
      g->VullenGetal(8, 3, 1, F9(1));
    }
    // A combi-wall has no flanges of its own: the class data of the section
    // it replaces (area, web and flange thicknesses, height, U or Z shape)
    // belong to that other section and go, in the grid and in the data. In
    // classic mode the plastic modulus is neither shown nor read, so the
    // replaced section's would stay behind, below the new elastic one, for
    // a later switch to the design approaches to use: it goes too, and the
    // wall window then asks for it.
    for (int rij = 2; rij <= (twee ? 3 : 2); ++rij) {
      for (int k = 2; k <= 7; ++k) wand->StringGrid3->Cells(k, rij, "");
      const int sectie = rij - 1;
      for (double* x : {&d.Oppervlak[sectie], &d.DikteLijf[sectie], &d.DikteFlens[sectie], &d.BreedteFlens[sectie], &d.Hoogte[sectie]})
        *x = 0;
      d.ProfielVorm[sectie] = 0;
      if (Rekenopties.KlassiekeCoefficienten) d.WeerstandsmomentPlastisch[sectie] = 0;
    }
    wand->OvernemenSecties();
    // The class-data page shows the sections the wall now holds, not the
    // profile they replaced.
    wand->TonenKlasseGegevens();
    // The combi-wall's description is longer than a profile name: the
    // column and the window widen to show it whole.
    wand->PassenKolommen();
    wand->AanpassenHoogte();
    Wand.LengteWand = in.Lt;
    wand->Label14->setText(Tekst(1154) + QString::fromStdString(F9(in.Lt)) + " " + Tekst(2316));
  }
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
  return true;
}

void TVelstoCombiWall1::BitBtn1Click() { Berekenen(true); }

void TVelstoCombiWall1::SpinButton4Click(int Stap) {
  n = std::clamp(n + Stap, 1, 3);
  Edit9->setText(Rechts3(n));
}

void TVelstoCombiWall1::Button1Click() {
  SluitenOpen(Vensternaam::VelstoKeuzeProfielen1);
  OpenenKeuzeProfielen(this);
}

void TVelstoCombiWall1::Button2Click() {
  OpenenBuizenOverzicht();
}

void TVelstoCombiWall1::closeEvent(QCloseEvent* e) {
  SluitenOpen(Vensternaam::VelstoKeuzeProfielen1);
  TInvoerVenster::closeEvent(e);
}

TOverzichtCombiWandBuizen::TOverzichtCombiWandBuizen(QWidget* ouder) : TInvoerVenster(BuizenNaam, ouder) {
  SchalenFormulier(this);
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->ColCount(AantalBuisKolommen() + 1);
  StringGrid1->RowCount(AantalBuisRijen() + 1);
  StringGrid1->FixedCols(1);
  StringGrid1->FixedRows(1);
  StringGrid1->Bewerken(false);
  StringGrid1->DefaultColWidth(40);
  for (int c = 1; c <= AantalBuisKolommen(); ++c) StringGrid1->Cells(c, 0, BuisDikteTekst(c));
  for (int r = 1; r <= AantalBuisRijen(); ++r) StringGrid1->Cells(0, r, BuisDiameterTekst(r));
  MaakLabels(this, {{LabelEffect1, "LabelEffect1"}, {Label1, "Label1"}, {RotLab1, "RotLab1"}, {Label2, "Label2"}, {Label3, "Label3"}, {Label4, "Label4"}, {Label5, "Label5"}, {Label6, "Label6"}});
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold;"));
  Shape1 = new QWidget(this);
  Shape2 = new QWidget(this);
  Shape1->setObjectName(QStringLiteral("Shape1"));
  Shape2->setObjectName(QStringLiteral("Shape2"));
  for (auto [s, k] : {std::pair{Shape1, Kleur485}, std::pair{Shape2, Kleur355}}) {
    s->setFixedSize(24, 16);
    s->setAutoFillBackground(true);
    s->setStyleSheet(QStringLiteral("background: %1;").arg(k.name()));
  }
  LabeledEdit1 = MaakOnderdeel<QLineEdit>(this, "LabeledEdit1", {});
  LabeledEdit2 = MaakOnderdeel<QLineEdit>(this, "LabeledEdit2", {});
  LabeledEdit1->setReadOnly(true);
  LabeledEdit2->setReadOnly(true);
  Label5->setBuddy(LabeledEdit1);
  Label6->setBuddy(LabeledEdit2);
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", {});
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(Label1);
  auto* midden = new QHBoxLayout;
  midden->addWidget(RotLab1);
  midden->addWidget(StringGrid1, 1);
  lay->addLayout(midden, 1);
  auto* legenda = new QGridLayout;
  legenda->addWidget(Shape1, 0, 0);
  legenda->addWidget(Label2, 0, 1);
  legenda->addWidget(Shape2, 1, 0);
  legenda->addWidget(Label3, 1, 1);
  legenda->addWidget(Label5, 0, 2);
  legenda->addWidget(LabeledEdit1, 0, 3);
  legenda->addWidget(Label6, 1, 2);
  legenda->addWidget(LabeledEdit2, 1, 3);
  lay->addLayout(legenda);
  lay->addWidget(Label4);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2}));

  setWindowTitle(Tekst(2443));
  Label1->setText(Tekst(1897) + "  [mm]");
  RotLab1->setText(Tekst(1137) + "  [mm]");
  LabelEffect1->setText(Tekst(2445));
  // The link to the maker's brochure; the address is the maker's own page.
  Label4->setText(QStringLiteral("<a href=\"%1\">%2</a>").arg(QString::fromLatin1(BrochureAdres), Tekst(2444)));
  Label4->setTextFormat(Qt::RichText);
  Label4->setAccessibleName(Tekst(2444));
  connect(Label4, &QLabel::linkActivated, this, [](const QString& adres) {
    BewaaktOverig([&] {
      if (!QDesktopServices::openUrl(QUrl(adres)))
        TonenMelding(S(2447), platform::MeldingSoort::Fout, platform::Knop::OK);
    });
  });
  Label2->setText(Tekst(1256) + "= 485 [N/mm2]");
  Label2->setStyleSheet(QStringLiteral("color: %1;").arg(Kleur485.name()));
  Label3->setText(Tekst(1256) + "= 355 [N/mm2]");
  Label5->setText(Tekst(2442));
  Label6->setText(Tekst(1256) + " [N/mm2]");
  Shape1->setAccessibleName(Label2->text());
  Shape2->setAccessibleName(Label3->text());
  BitBtn1->setText(Tekst(1145));
  BitBtn2->setText(Tekst(312));
  StringGrid1->Benoemen(Tekst(2443));

  StringGrid1->DrawCell = [this](int c, int r, TCelStijl& stijl) {
    if (!BuisBeschikbaar(c, r)) return;
    const bool gekozen = c == KolomAangeklikt && r == RijAangeklikt;
    stijl.Achtergrond = gekozen ? Zilver : (BuisKwaliteit(c, r) == "355" ? Kleur355 : Kleur485);
  };
  StringGrid1->Hint = [](int c, int r) -> std::string {
    if (c < 1 || r < 1) return {};
    return S(BuisBeschikbaar(c, r) ? 2414 : 2446);
  };
  StringGrid1->MouseDown = [this](int c, int r) { BewaaktOverig([&] { Aanklikken(c, r); }); };
  StringGrid1->KeyDown = [this](int& Key, Qt::KeyboardModifiers) {
    const int c = StringGrid1->Col(), r = StringGrid1->Row();
    switch (Key) {
      case Qt::Key_Down: Aanklikken(c, r + 1); break;
      case Qt::Key_Up: Aanklikken(c, r - 1); break;
      case Qt::Key_Left: Aanklikken(c - 1, r); break;
      case Qt::Key_Right: Aanklikken(c + 1, r); break;
      default: break;
    }
  };
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { Sluiten(); });
  TonenKeuze();
}

void TOverzichtCombiWandBuizen::Aanklikken(int c, int r) {
  KolomAangeklikt = c;
  RijAangeklikt = r;
  Vloeigrens = BuisKwaliteit(c, r);
  TonenKeuze();
  StringGrid1->viewport()->update();
}

void TOverzichtCombiWandBuizen::TonenKeuze() {
  if (BuisBeschikbaar(KolomAangeklikt, RijAangeklikt)) {
    LabeledEdit1->setText(Tekst(1137) + ": " + QString::fromStdString(BuisDiameterTekst(RijAangeklikt)) + "; " +
                          Tekst(1897) + ": " +
                          QString::fromStdString(BuisDikteTekst(KolomAangeklikt)).trimmed() + "  [mm]");
    // The ring's own values, so the engineer sees what the tube brings to
    // the wall before applying it.
    const double D = TekstNaarGetal(BuisDiameterTekst(RijAangeklikt)) / 1000;
    const double t = TekstNaarGetal(BuisDikteTekst(KolomAangeklikt)) / 1000;
    const TBuisDoorsnede b = BuisDoorsnede(D, t);
    auto regel = [](const QString& naam, double x, const QString& eenheid) {
      return naam + " " + eenheid + ": " + QString::fromStdString(E5(x)).trimmed();
    };
    LabeledEdit1->setToolTip(QStringList{regel(Tekst(1807), b.A, Tekst(2320)),
                                         regel(Tekst(1141), b.I, QStringLiteral("[m\u2074]")),
                                         regel(Tekst(1162) + " " + Tekst(1798), b.Wel, QStringLiteral("[m\u00b3]")),
                                         regel(Tekst(1162) + " " + Tekst(1799), b.Wpl, QStringLiteral("[m\u00b3]"))}
                                 .join('\n'));
    LabeledEdit2->setText(QString::fromStdString(Vloeigrens));
    LabeledEdit2->setStyleSheet(
        QStringLiteral("background: %1;").arg((Vloeigrens == "355" ? Kleur355 : Kleur485).name()));
  } else {
    LabeledEdit1->clear();
    LabeledEdit1->setToolTip({});
    LabeledEdit2->clear();
    LabeledEdit2->setStyleSheet({});
  }
}

void TOverzichtCombiWandBuizen::BitBtn1Click() {
  auto* combi = Venster<TVelstoCombiWall1>(CombiNaam);
  if (!combi) return;
  // A header or a tube that is not on offer is no choice: it would put a
  // thickness of 0 or a tube nobody makes into the combi-wall.
  if (!BuisBeschikbaar(KolomAangeklikt, RijAangeklikt)) {
    platform::Haak().Piepen(platform::PiepSoort::Uitroep);
    return;
  }
  const double t = TekstNaarGetal(BuisDikteTekst(KolomAangeklikt)) / 1000;
  const double D = TekstNaarGetal(BuisDiameterTekst(RijAangeklikt)) / 1000;
  auto metTeken = [](QString s) {
    if (FormaatDecimaalTeken != '.') s.replace(QLatin1Char('.'), QLatin1Char(FormaatDecimaalTeken));
    return s;
  };
  combi->Edit2->setText(metTeken(QString::asprintf("%6.3f", D)));
  combi->Edit3->setText(metTeken(QString::asprintf("%6.4f", t)));
  combi->ComboBox1->setCurrentText(QString::fromStdString(Vloeigrens));
  platform::Haak().Piepen(platform::PiepSoort::Sterretje);
}

// Opened again, the combined wall's window is brought forward: a second one
// would edit the same data beside it, out of the directory's sight.
TVelstoCombiWall1* OpenenCombiWand() {
  if (auto* open = Venster<TVelstoCombiWall1>(Vensternaam::VelstoCombiWall1)) {
    open->Voorhalen();
    return open;
  }
  auto* v = new TVelstoCombiWall1();
  v->Plaatsen(QSize(520, 520));
  return v;
}

// The overview shows the tubes of its moment: an open one goes and a new one
// takes its place.
TOverzichtCombiWandBuizen* OpenenBuizenOverzicht() {
  SluitenOpen(Vensternaam::OverzichtCombiWandBuizen);
  auto* v = new TOverzichtCombiWandBuizen();
  v->Plaatsen(QSize(760, 640));
  return v;
}

}  // namespace ormitra
