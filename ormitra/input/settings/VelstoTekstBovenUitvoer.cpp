#include "ormitra/input/settings/VelstoTekstBovenUitvoer.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "common/Bureaublad.h"
#include "ormitra/input/Codetabelfilter.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

// The names the navigation tree knows these windows by.
constexpr TVensterNaam TekstNaam = Vensternaam::VelstoTekstBovenUitvoer1;
constexpr TVensterNaam CopieNaam = Vensternaam::VelstoKopierenBouwfasen1;

std::string S(int n) { return Tekst(n).toStdString(); }
QString Rechts3(int n) { return QString::number(n).rightJustified(3, QLatin1Char(' ')); }

bool Blanco(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return c == ' ' || c == '\t'; });
}

void SluitenGeometriePlot() {
  if (TGeometriePlot* plot = GeometriePlot()) plot->Sluiten();
}

}  // namespace

std::vector<std::string> RegelsKoptekst(const std::string& Tekst) {
  std::vector<std::string> regels;
  std::size_t begin = 0;
  while (begin < Tekst.size()) {
    const std::size_t cr = Tekst.find('\r', begin);
    if (cr == std::string::npos) {
      regels.push_back(Tekst.substr(begin));
      break;
    }
    regels.push_back(Tekst.substr(begin, cr - begin));
    begin = cr + 1;
  }
  return regels;
}

std::string KoptekstUitRegels(const std::vector<std::string>& Regels) {
  std::string tekst;
  for (const std::string& r : Regels)
    if (!Blanco(r)) tekst += r + '\r';
  return tekst.empty() ? std::string("\r") : tekst;
}

// ---- Header text ----

TTekstBovenUItvoer1::TTekstBovenUItvoer1(QWidget* ouder) : TInvoerVenster(TekstNaam, ouder) {
  InvoerGroep(TInvoerGroep::Instellingen);
  HelpContext = 1500;
  SchalenFormulier(this);
  TabbedNotebook1 = new QTabWidget(this);
  TabbedNotebook1->setObjectName(QStringLiteral("TabbedNotebook1"));
  auto* algemeen = new QWidget;
  auto* fasen = new QWidget;
  Label1 = MaakOnderdeel<QLabel>(algemeen, "Label1", {});
  LabelEffect1 = MaakOnderdeel<QLabel>(algemeen, "LabelEffect1", {});
  LabelEffect7 = MaakOnderdeel<QLabel>(fasen, "LabelEffect7", {});
  for (QLabel* l : {LabelEffect1, LabelEffect7}) l->setStyleSheet(QStringLiteral("color: red;"));
  Memo1 = new QPlainTextEdit(algemeen);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
  Label1->setBuddy(Memo1);
  StringGrid1 = new TStringGrid(fasen, "StringGrid1");
  StringGrid1->ColCount(2);
  StringGrid1->FixedRows(1);
  StringGrid1->FixedCols(1);
  StringGrid1->ColWidths(0, 160);
  StringGrid1->ColWidths(1, 420);
  SpeedButton1 = new QToolButton(algemeen);
  SpeedButton2 = new QToolButton(fasen);
  SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
  SpeedButton2->setObjectName(QStringLiteral("SpeedButton2"));
  for (QToolButton* k : {SpeedButton1, SpeedButton2}) {
    k->setText(Tekst(6454));
    k->setCheckable(true);
    k->setIcon(QIcon::fromTheme(QStringLiteral("audio-volume-high")));
    k->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    k->setAccessibleName(Tekst(6454));
  }
  auto* la = new QVBoxLayout(algemeen);
  la->addWidget(Label1);
  la->addWidget(Memo1, 1);
  auto* ra = new QHBoxLayout;
  ra->addWidget(LabelEffect1, 1);
  ra->addWidget(SpeedButton1);
  la->addLayout(ra);
  auto* lf = new QVBoxLayout(fasen);
  lf->addWidget(StringGrid1, 1);
  auto* rf = new QHBoxLayout;
  rf->addWidget(LabelEffect7, 1);
  rf->addWidget(SpeedButton2);
  lf->addLayout(rf);
  TabbedNotebook1->addTab(algemeen, Tekst(1809));
  TabbedNotebook1->addTab(fasen, Tekst(2023));
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", Tekst(2407));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", Tekst(3));
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", Tekst(4));
  BitBtn1->setToolTip(Tekst(2578));
  BitBtn2->setToolTip(Tekst(2577));
  BitBtn3->setToolTip(Tekst(83));
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(TabbedNotebook1, 1);
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));

  setWindowTitle(Tekst(323));
  setToolTip(Tekst(323));
  Label1->setText(Tekst(324));
  for (QLabel* l : {LabelEffect1, LabelEffect7}) {
    l->setText(Tekst(325));
    l->setToolTip(Tekst(2580));
  }
  StringGrid1->Cells(0, 0, S(641));
  StringGrid1->Cells(1, 0, S(2024));
  StringGrid1->Benoemen(Tekst(2024));

  // The memo as the text stands; the window knows the filled text, so that
  // an OK without edits leaves the text exactly as it was.
  QStringList regels;
  for (const std::string& r : RegelsKoptekst(TekstBovenUitvoer)) regels << QString::fromStdString(r);
  gevuld_ = regels.join(QLatin1Char('\n'));
  Memo1->setPlainText(gevuld_);
  kopie_ = TekstBovenUitvoer;
  const int n = std::clamp(AantalBouwfasen, 1, MaxBouwfasen);
  StringGrid1->RowCount(n + 1);
  for (int r = 1; r <= n; ++r) {
    StringGrid1->Cells(0, r, "   " + Rechts3(r).toStdString());
    StringGrid1->Cells(1, r, TekstBouwfase[r]);
  }
  TabbedNotebook1->setCurrentIndex(0);
  // The voice reads English only.
  SpeedButton1->setVisible(TaalNummer == 2);
  SpeedButton2->setVisible(TaalNummer == 2);
  SpraakKnoppenBijwerken();
  connect(SpeedButton1, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton1Click(); }); });
  connect(SpeedButton2, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpeedButton2Click(); }); });

  connect(Memo1, &QPlainTextEdit::textChanged, this, [this] {
    BewaaktOverig([this] {
      std::string t = Memo1->toPlainText().toStdString();
      if (FilterenCodetabel(t)) {
        const QSignalBlocker stil(Memo1);
        Memo1->setPlainText(QString::fromStdString(t));
      }
      SpraakKnoppenBijwerken();
    });
  });
  StringGrid1->SetEditText = [this](int c, int r, const std::string& v) {
    BewaaktRooster([&] {
      std::string t = v;
      if (FilterenCodetabel(t)) StringGrid1->Cells(c, r, t);
      SpraakKnoppenBijwerken();
    });
  };
  StringGrid1->MouseDown = [this](int c, int r) { BewaaktOverig([&] { StringGrid1MouseDown(c, r); }); };
  VerbindenDialoogKnoppen(
      BitBtn1, BitBtn2, BitBtn3, [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  RegistrerenDiensten(this, TekstNaam, {[this] { BewaaktOverig([this] { BitBtn1Click(); }); }, {}, {}});
}

bool TTekstBovenUItvoer1::WeigerenOnleesbareTekst() {
  const auto weigeren = [](int nr, const std::string& veld, const std::string& tekst) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(MeldingNietTerugleesbaar(nr, veld, tekst), platform::MeldingSoort::Fout, platform::Knop::OK);
    return true;
  };
  const QStringList regels = Memo1->toPlainText().split(QLatin1Char('\n'));
  for (int k = 0; k < regels.size(); ++k) {
    const std::string r = regels[k].toStdString();
    if (const int nr = TekstNietTerugleesbaar(TekstSoort::Koptekstregel, r)) {
      TabbedNotebook1->setCurrentIndex(0);
      return weigeren(nr, TekstMet(6401, {std::to_string(k + 1)}), r);
    }
  }
  for (int r = 1; r <= AantalBouwfasen && r < StringGrid1->RowCount(); ++r) {
    const std::string t = StringGrid1->Cells(1, r);
    if (const int nr = TekstNietTerugleesbaar(TekstSoort::Fasetekst, t)) {
      TabbedNotebook1->setCurrentIndex(1);
      StringGrid1->ZettenHuidigeCel(1, r);
      return weigeren(nr, TekstMet(6402, {std::to_string(r)}), t);
    }
  }
  return false;
}

void TTekstBovenUItvoer1::BitBtn1Click() {
  if (WeigerenOnleesbareTekst()) return;
  const QString memo = Memo1->toPlainText();
  if (memo != gevuld_) {
    std::vector<std::string> regels;
    for (const QString& r : memo.split(QLatin1Char('\n'))) regels.push_back(r.toStdString());
    // An emptied memo is one empty line.
    if (memo.isEmpty()) regels.clear();
    TekstBovenUitvoer = KoptekstUitRegels(regels);
  }
  for (int r = 1; r <= AantalBouwfasen && r < StringGrid1->RowCount(); ++r) TekstBouwfase[r] = StringGrid1->Cells(1, r);
  OKOpgeslagen(2);
  Sluiten();
}

void TTekstBovenUItvoer1::BitBtn2Click() {
  AnnulerenEnSluiten("17", [this] { TekstBovenUitvoer = kopie_; });
}

namespace {

// Reads Inhoud aloud while Knop is down; a voice that cannot speak lets the
// button up again and says so, once in the run.
void Voorlezen(QToolButton* Knop, const QString& Inhoud) {
  platform::BezigBlok bezig;
  if (!Knop->isChecked()) {
    common::StoppenVoorlezen();
    return;
  }
  QPointer<QToolButton> knop(Knop);
  const auto melden = [knop] {
    if (knop) knop->setChecked(false);
    TonenMelding(Tekst(6453).toStdString(), platform::MeldingSoort::Informatie, platform::Knop::OK);
  };
  if (!common::Voorlezen(Inhoud, melden)) Knop->setChecked(false);
}

}  // namespace

void TTekstBovenUItvoer1::SpraakKnoppenBijwerken() {
  SpeedButton1->setEnabled(!Memo1->toPlainText().trimmed().isEmpty());
  bool regel = false;
  for (int r = 1; r < StringGrid1->RowCount(); ++r)
    regel = regel || !QString::fromStdString(StringGrid1->Cells(1, r)).trimmed().isEmpty();
  SpeedButton2->setEnabled(regel);
}

void TTekstBovenUItvoer1::SpeedButton1Click() {
  const QString tekst = Memo1->toPlainText();
  if (tekst.trimmed().isEmpty()) return;
  Voorlezen(SpeedButton1, tekst);
}

void TTekstBovenUItvoer1::SpeedButton2Click() {
  // One reading of all lines: a new reading would cut off the one before.
  QStringList zinnen;
  for (int r = 1; r < StringGrid1->RowCount(); ++r) {
    const QString t = QString::fromStdString(StringGrid1->Cells(1, r)).trimmed();
    if (!t.isEmpty()) zinnen << QStringLiteral("Construction phase number %1 %2").arg(r).arg(t);
  }
  if (zinnen.isEmpty()) return;
  Voorlezen(SpeedButton2, zinnen.join(QStringLiteral(".\n")));
}

void TTekstBovenUItvoer1::StringGrid1MouseDown(int, int ARow) {
  TGeometriePlot* plot = GeometriePlot();
  if (!plot || ARow < 1 || ARow >= StringGrid1->RowCount()) return;
  if (ARow - 1 < plot->AantalTabs()) plot->KiezenTab(ARow - 1);
}

void TTekstBovenUItvoer1::closeEvent(QCloseEvent* e) {
  // The voice stops with its window.
  if (SpeedButton1->isChecked() || SpeedButton2->isChecked()) common::StoppenVoorlezen();
  TInvoerVenster::closeEvent(e);
  if (e->isAccepted()) SluitenGeometriePlot();
}

// ---- Copy between phases ----

const std::vector<TVensterNaam>& FaseInvoerVensters() {
  static const std::vector<TVensterNaam> namen = {
      Vensternaam::VelstoMaaiveld1, Vensternaam::VelstoBovenbelasting1, Vensternaam::VelstoInvoerBovenbelasting1,
      Vensternaam::VelstoHorizontaleCondities1, Vensternaam::VelstoAnkers1, Vensternaam::VelstoAnkerschot1,
      Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoStarSteunPt1, Vensternaam::VolledigeInklemming1,
      Vensternaam::VelstoHorKracht1, Vensternaam::VelstoMomenten1, Vensternaam::VelstoOnderwaterbeton1,
      Vensternaam::VelstoWilkBelasting1, Vensternaam::VelstoInvoerScherm1_1};
  return namen;
}

TVelstoAllesCopieren1::TVelstoAllesCopieren1(QWidget* ouder) : TInvoerVenster(CopieNaam, ouder) {
  HelpContext = 7250;
  SchalenFormulier(this);
  LabelEffect1 = MaakOnderdeel<QLabel>(this, "LabelEffect1", Tekst(1671));
  LabelEffect1->setStyleSheet(QStringLiteral("font-weight: bold;"));
  LabelEffect2 = MaakOnderdeel<QLabel>(this, "LabelEffect2", Tekst(1675));
  Label3 = MaakOnderdeel<QLabel>(this, "Label3", Tekst(1674) + QString::number(AantalBouwfasen));
  Label1 = MaakOnderdeel<QLabel>(this, "Label1", Tekst(1672) + QStringLiteral("   --------->"));
  Label2 = MaakOnderdeel<QLabel>(this, "Label2", Tekst(1673));
  MaskEdit1 = MaakOnderdeel<QLineEdit>(this, "MaskEdit1", {});
  MaskEdit2 = MaakOnderdeel<QLineEdit>(this, "MaskEdit2", {});
  Label1->setBuddy(MaskEdit1);
  Label2->setBuddy(MaskEdit2);
  auto s1 = MaakSpinKnoppen(this);
  auto s2 = MaakSpinKnoppen(this);
  SpinButton1Up = s1.Op;
  SpinButton1Down = s1.Neer;
  SpinButton2Up = s2.Op;
  SpinButton2Down = s2.Neer;
  SpinButton2Up->setObjectName(QStringLiteral("SpinButton2Up"));
  SpinButton2Down->setObjectName(QStringLiteral("SpinButton2Down"));
  CheckBox2 = MaakOnderdeel<QCheckBox>(this, "CheckBox2", Tekst(133));
  CheckBox3 = MaakOnderdeel<QCheckBox>(this, "CheckBox3", Tekst(1676));
  CheckBox4 = MaakOnderdeel<QCheckBox>(this, "CheckBox4", Tekst(137));
  CheckBox5 = MaakOnderdeel<QCheckBox>(this, "CheckBox5", Tekst(139));
  CheckBox6 = MaakOnderdeel<QCheckBox>(this, "CheckBox6", Tekst(527));
  CheckBox7 = MaakOnderdeel<QCheckBox>(this, "CheckBox7", Tekst(528));
  for (QCheckBox* c : {CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7}) c->setChecked(true);
  BitBtn1 = MaakOnderdeel<QPushButton>(this, "BitBtn1", Tekst(1481));
  BitBtn2 = MaakOnderdeel<QPushButton>(this, "BitBtn2", {});
  BitBtn3 = MaakOnderdeel<QPushButton>(this, "BitBtn3", {});
  BenoemenSluitenEnHelp(BitBtn2, BitBtn3);
  BitBtn1->setDefault(true);

  auto* lay = new QVBoxLayout(this);
  lay->addWidget(LabelEffect1);
  lay->addWidget(Label3);
  auto* fasen = new QGridLayout;
  fasen->addWidget(Label1, 0, 0);
  fasen->addWidget(MaskEdit1, 0, 1);
  fasen->addLayout(s1.Kolom, 0, 2);
  fasen->addWidget(Label2, 0, 3);
  fasen->addWidget(MaskEdit2, 0, 4);
  fasen->addLayout(s2.Kolom, 0, 5);
  lay->addLayout(fasen);
  lay->addWidget(LabelEffect2);
  auto* keuze = new QGridLayout;
  keuze->addWidget(CheckBox2, 0, 0);
  keuze->addWidget(CheckBox3, 1, 0);
  keuze->addWidget(CheckBox4, 2, 0);
  keuze->addWidget(CheckBox5, 3, 0);
  keuze->addWidget(CheckBox6, 0, 1);
  keuze->addWidget(CheckBox7, 1, 1);
  lay->addLayout(keuze);
  lay->addStretch();
  lay->addLayout(KnoppenRij({BitBtn1, BitBtn2, BitBtn3}));
  setWindowTitle(Tekst(1670));
  Tonen();

  for (QLineEdit* e : {MaskEdit1, MaskEdit2}) {
    connect(e, &QLineEdit::textEdited, this, [e] {
      BewaaktOverig([e] {
        std::string t = e->text().toStdString();
        VerwijderenNietCijfers(t);
        if (QString::fromStdString(t) != e->text()) {
          const QSignalBlocker stil(e);
          e->setText(QString::fromStdString(t));
        }
      });
    });
  }
  // A number typed into a phase field counts once the field is left, held
  // to the phases there are; the field then shows the number taken.
  auto overnemen = [this](QLineEdit* e, int& fase) {
    connect(e, &QLineEdit::editingFinished, this, [this, e, &fase] {
      BewaaktOverig([&] {
        if (!e->text().trimmed().isEmpty()) fase = BegrenzenKopieFase(e->text().trimmed().toInt());
        Tonen();
      });
    });
  };
  overnemen(MaskEdit1, VanBouwFaseCopie);
  overnemen(MaskEdit2, NaarBouwFaseCopie);
  connect(SpinButton1Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1Click(1); }); });
  connect(SpinButton1Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton1Click(-1); }); });
  connect(SpinButton2Up, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton2Click(1); }); });
  connect(SpinButton2Down, &QToolButton::clicked, this, [this] { BewaaktOverig([this] { SpinButton2Click(-1); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  RegistrerenDiensten(this, CopieNaam, {[this] { BewaaktOverig([this] { BitBtn2Click(); }); }, {}, {}});
}

void TVelstoAllesCopieren1::Tonen() {
  const QSignalBlocker s1(MaskEdit1), s2(MaskEdit2);
  MaskEdit1->setText(Rechts3(VanBouwFaseCopie));
  MaskEdit2->setText(Rechts3(NaarBouwFaseCopie));
}

void TVelstoAllesCopieren1::SpinButton1Click(int Stap) {
  VanBouwFaseCopie = std::clamp(VanBouwFaseCopie + Stap, 1, std::max(1, AantalBouwfasen));
  Tonen();
}

void TVelstoAllesCopieren1::SpinButton2Click(int Stap) {
  NaarBouwFaseCopie = std::clamp(NaarBouwFaseCopie + Stap, 1, std::max(1, AantalBouwfasen));
  Tonen();
}

void TVelstoAllesCopieren1::BitBtn1Click() {
  auto waarschuwing = [](const std::string& t) {
    TonenMelding(t, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
  };
  if (VanBouwFaseCopie == NaarBouwFaseCopie) return waarschuwing(S(1677));
  const bool groepen[] = {CheckBox2->isChecked(), CheckBox3->isChecked(), CheckBox4->isChecked(),
                          CheckBox5->isChecked()};
  if (std::none_of(std::begin(groepen), std::end(groepen), [](bool b) { return b; })) return waarschuwing(S(1678));
  if (!CheckBox6->isChecked() && !CheckBox7->isChecked()) return waarschuwing(S(1679));
  // An open phase window would store its grids over the copy when it is
  // next stored or closed with OK.
  for (const TVensterNaam naam : FaseInvoerVensters())
    if (!Formvariabele(naam).isNull()) return waarschuwing(S(5804));
  if (TonenMelding(S(1680), platform::MeldingSoort::Waarschuwing, platform::Knop::OK | platform::Knop::Nee) !=
      platform::Resultaat::OK)
    return;
  // The model's copy of the horizontal conditions takes the full fixities
  // along; this dialog never changes them, so the target keeps its own.
  const int n = NaarBouwFaseCopie;
  const int aantalInklemmingen = Inklemmingen.AantalInklemmingen[n];
  const auto inklemmingen = Inklemmingen.InklemmingDiepte[n];
  KopierenBouwfase(VanBouwFaseCopie, n, groepen[0], groepen[1], groepen[2], groepen[3], CheckBox6->isChecked(),
                   CheckBox7->isChecked());
  Inklemmingen.AantalInklemmingen[n] = aantalInklemmingen;
  Inklemmingen.InklemmingDiepte[n] = inklemmingen;
  TonenMelding(S(1681), platform::MeldingSoort::Informatie, platform::Knop::OK);
}

void TVelstoAllesCopieren1::BitBtn2Click() {
  SluitenGeometriePlot();
  Sluiten();
}

ORMITRA_INVOERVENSTER(TTekstBovenUItvoer1);
ORMITRA_INVOERVENSTER(TVelstoAllesCopieren1);

}  // namespace ormitra
