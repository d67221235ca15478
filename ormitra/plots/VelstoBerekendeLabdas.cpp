#include "ormitra/plots/VelstoBerekendeLabdas.h"

#include <QCheckBox>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensterkern/Grondconstanten.h"
#include "ormitra/vensters/Grondtabelbron.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/VensterStand.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::plots {

namespace {

constexpr TVensterNaam VeerNaam = Vensternaam::VelstoGrondVeerkarakteristiek1;

std::string S(int n) { return Tekst(n).toStdString(); }

QLabel* Rood(QWidget* ouder, const char* naam) {
  auto* l = new QLabel(ouder);
  l->setObjectName(QString::fromLatin1(naam));
  l->setStyleSheet(QStringLiteral("color: red;"));
  return l;
}

}  // namespace

TBerekendeLabdas::TBerekendeLabdas(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  HelpContext = 7150;
  if (TGrondTabelBron* b = GrondTabelBron()) Links = b->LabdasZijdeLinks();
  setWindowTitle(Tekst(1518));
  setAccessibleName(windowTitle());
  LabelEffect1 = new QLabel(Tekst(1517), this);
  LabelEffect1->setObjectName(QStringLiteral("LabelEffect1"));
  QFont vet = LabelEffect1->font();
  vet.setBold(true);
  LabelEffect1->setFont(vet);
  Label1 = Rood(this, "Label1");
  Label2 = Rood(this, "Label2");
  StringGrid1 = new TStringGrid(this, "StringGrid1");
  StringGrid1->Bewerken(false);
  StringGrid1->ColCount(6);
  StringGrid1->RowCount(2);
  StringGrid1->FixedRows(2);
  StringGrid1->FixedCols(1);
  const int breedten[6] = {64, 95, 106, 116, 115, 114};
  for (int c = 0; c < 6; ++c) StringGrid1->ColWidths(c, breedten[c]);
  StringGrid1->Hint = [](int, int) { return S(5921); };
  StringGrid1->Benoemen(Tekst(1517));
  Label3 = Rood(this, "Label3");
  Label3->setText(Tekst(2070));
  Label3->hide();
  CheckBox1 = new QCheckBox(Tekst(1882) + QStringLiteral(" (") + Tekst(1887) +
                                QString::number(AantalBouwfasen).rightJustified(3, QLatin1Char(' ')) + QStringLiteral(")"),
                            this);
  CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
  CheckBox1->setVisible(AardbevingsBelasting.Aanwezig);
  Label4 = Rood(this, "Label4");
  Label4->setText(Tekst(2344));
  Label4->setWordWrap(true);
  Label4->hide();
  BitBtn3 = new QPushButton(Tekst(4), this);
  BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
  BitBtn3->setToolTip(Tekst(83));
  BitBtn2 = new QPushButton(Tekst(312), this);
  BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
  BitBtn2->setToolTip(Tekst(311));

  auto* l = new QVBoxLayout(this);
  l->addWidget(LabelEffect1);
  auto* kop = new QHBoxLayout;
  kop->addWidget(Label1);
  kop->addStretch();
  kop->addWidget(Label2);
  l->addLayout(kop);
  l->addWidget(StringGrid1, 1);
  l->addWidget(Label3);
  l->addWidget(CheckBox1);
  l->addWidget(Label4);
  auto* knoppen = new QHBoxLayout;
  knoppen->addStretch();
  knoppen->addWidget(BitBtn3);
  knoppen->addWidget(BitBtn2);
  l->addLayout(knoppen);

  // An open spring window brings its earthquake choice along.
  if (QWidget* veer = Formvariabele(VeerNaam))
    if (auto* box = veer->findChild<QCheckBox*>(QStringLiteral("CheckBox2")))
      CheckBox1->setChecked(box->isChecked() && AardbevingsBelasting.Aanwezig);

  connect(CheckBox1, &QCheckBox::toggled, this, [this] { BewaaktOverig([this] { CheckBox1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { Sluiten(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
  TVensterDiensten diensten;
  diensten.Opdrachten[TBerekendeLabdasOpdracht::CheckBox1] = [this](int aan) {
    if (AardbevingsBelasting.Aanwezig) CheckBox1->setChecked(aan != 0);
  };
  RegistrerenDiensten(this, FormNaam, std::move(diensten));
  VullenTabel();
}

void TBerekendeLabdas::CheckBox1Click() {
  Label4->setVisible(CheckBox1->isChecked());
  VullenTabel();
  UitvoerenOpdracht(VeerNaam, TGrondVeerOpdracht::CheckBox2, CheckBox1->isChecked() ? 1 : 0);
}

void TBerekendeLabdas::VullenTabel() {
  Foutief = false;
  TStringGrid& g = *StringGrid1;
  const int koppen[6] = {565, 818, 819, 820, 1509, 1510};
  // The two cohesion headings differ only at their ends: a column is never
  // narrower than its heading, and the table shows all columns side by side.
  const QFontMetrics maat(g.font());
  int breed = 2 * g.frameWidth();
  for (int c = 0; c < 6; ++c) {
    g.Cells(c, 0, S(koppen[c]));
    g.ColWidths(c, std::max(g.columnWidth(c), maat.horizontalAdvance(Tekst(koppen[c])) + 12));
    breed += g.columnWidth(c);
  }
  g.setMinimumWidth(breed);
  g.Cells(0, 1, "");
  for (int c = 1; c <= 3; ++c) g.Cells(c, 1, "     [-]");
  for (int c = 4; c <= 5; ++c) g.Cells(c, 1, "   [kN/m²]");
  Label4->setVisible(CheckBox1->isChecked());
  const bool aardbeving = AardbevingsBelasting.Aanwezig && CheckBox1->isChecked();
  // The caption names the planes of the values shown: a sloping surface
  // takes straight passive planes even with curved ones chosen.
  Label2->setText(aardbeving ? Tekst(1886) : Tekst(RechtePassieveGlijvlakken() ? 1512 : 1511));

  const TGrondTabelBron* b = GrondTabelBron();
  if (!b) return;
  const bool tabs = b->FaseTabsZichtbaar();
  const int p = tabs ? b->Fase(Links) : 1;
  Label1->setText(tabs ? Tekst(Links ? 1507 : 1508) + QString::number(p) : Tekst(Links ? 527 : 528));
  // The earthquake is the last phase when every phase has the same soil.
  const int q = tabs ? p : AantalFasen();
  const TStringGrid* tabel = b->Tabel(Links);
  if (!tabel) return;
  // Only the rows the soil table has.
  const int n = std::clamp(std::min(b->AantalLagen(Links, p), tabel->RowCount() - 2), 0, MaxLaagRij + 1);
  g.RowCount(n + 2);
  g.FixedRows(2);
  bool ocr = false;
  for (int i = 1; i <= n; ++i) {
    const int r = i + 1;
    g.Cells(0, r, std::to_string(i).insert(0, std::max(0, 6 - int(std::to_string(i).size())), ' '));
    const auto kolom = [&](int c) { return c < tabel->ColCount() ? tabel->LezenGetal(c, r) : 0.0; };
    // Equal wall friction: the passive one is the active one on both sides,
    // as the soil window stores it.
    const TLaagHoeken H{kolom(5), kolom(6), Rekenopties.WandwrijvingActiefGelijkPassief ? kolom(6) : kolom(7), kolom(8)};
    std::string melding = ControlerenHoeken(H, i, Links);
    TLaagConstanten c;
    if (melding.empty()) BerekenenConstanten(Links, aardbeving ? q : p, i, H, aardbeving, c, melding);
    if (!melding.empty()) {
      TonenMelding(melding, platform::MeldingSoort::Fout, platform::Knop::OK);
      Foutief = true;
      break;
    }
    if (!aardbeving) ocr = ocr || OCRWaarde(Links, p, i) != 1;
    const double waarden[5] = {c.Ka, c.K0, c.Kp, c.CohesieActief, c.CohesiePassief};
    for (int k = 0; k < 5; ++k) g.Cells(k + 1, r, FormaterenGetal(waarden[k], 9, 9, 3));
  }
  // The label says whether a layer listed has over-consolidation in its
  // neutral coefficient; the earthquake table leaves it as it was.
  if (!aardbeving) Label3->setVisible(ocr);
}

TBerekendeLabdas* OpenenBerekendeLabdas() {
  if (QWidget* oud = Formvariabele(TBerekendeLabdas::FormNaam)) {
    SluitenKindvenster(oud);
    delete oud;
  }
  auto* v = new TBerekendeLabdas;
  BewarenVensterStand(PlaatsenInFrame(v, QSize(639, 282)), Vensternaam::BerekendeLabdas, false);
  return v;
}

void RegistrerenBerekendeLabdas() {
  RegistrerenOpener(TBerekendeLabdas::FormNaam, [](int) -> QWidget* { return OpenenBerekendeLabdas(); });
}

}  // namespace ormitra::plots
