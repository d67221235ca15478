#include "ormitra/plots/Glijvlakken.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/vensters/Hulp.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Venstertekst.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

namespace {

constexpr TVensterNaam FormNaam = Vensternaam::Glijvlakken;

std::string T(int n) { return ResourceLocalizer::GetString(n); }
std::string Getal(double x) { return FormaterenGetal(x, 9, 9, 3); }
std::string Aantal(int n) {
  std::string s = std::to_string(n);
  return s.size() < 3 ? std::string(3 - s.size(), ' ') + s : s;
}

TStringGrid* Rooster(QWidget* ouder, const char* naam, int kolommen, const QString& label) {
  auto* g = new TStringGrid(ouder, naam);
  g->ColCount(kolommen);
  g->RowCount(3);
  g->FixedRows(1);
  g->FixedCols(1);
  g->EditorAltijdTonen(true);
  g->Benoemen(label);
  g->DefaultColWidth(110);
  if (kolommen == 2) g->ColWidths(1, 170);
  g->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  g->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  int hoog = 2 * g->frameWidth(), breed = 2 * g->frameWidth();
  for (int r = 0; r < 3; ++r) hoog += g->rowHeight(r);
  for (int c = 0; c < kolommen; ++c) breed += g->columnWidth(c);
  g->setFixedSize(breed, hoog);
  return g;
}

// The explanatory sketches: the rectangle of centres with corners 1 and 3
// beside the wall, and a circle through a point under the toe.
QPixmap Schets(bool raster) {
  QPixmap p(150, 110);
  p.fill(Qt::white);
  QPainter q(&p);
  q.setRenderHint(QPainter::Antialiasing);
  q.setPen(QPen(Qt::black, 3));
  q.drawLine(30, 10, 30, 80);
  q.setPen(QPen(QColor(128, 96, 64), 1));
  q.drawLine(0, 40, 30, 40);
  q.drawLine(30, 60, 150, 60);
  q.setPen(QPen(Qt::blue, 1));
  if (raster) {
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) q.drawEllipse(QPointF(70 + 20 * i, 12 + 12 * j), 2, 2);
    q.setPen(Qt::black);
    q.drawText(60, 48, QStringLiteral("1"));
    q.drawText(134, 12, QStringLiteral("3"));
  } else {
    q.drawArc(QRectF(30 - 60, 30 - 30, 120, 120), 180 * 16, 180 * 16);
    q.setBrush(Qt::red);
    q.drawEllipse(QPointF(30, 90), 3, 3);
    q.drawEllipse(QPointF(30, 100), 3, 3);
    q.setPen(Qt::black);
    q.drawText(36, 94, QStringLiteral("1"));
    q.drawText(36, 106, QStringLiteral("2"));
  }
  return p;
}

}  // namespace

long long LezenAantal(const std::string& tekst) {
  std::size_t i = 0;
  while (i < tekst.size() && (tekst[i] == ' ' || tekst[i] == '\t')) ++i;
  bool min = false;
  if (i < tekst.size() && (tekst[i] == '-' || tekst[i] == '+')) min = tekst[i++] == '-';
  long long n = 0;
  for (; i < tekst.size() && std::isdigit(static_cast<unsigned char>(tekst[i])); ++i)
    n = std::min(n * 10 + (tekst[i] - '0'), 1000000000LL);
  return min ? -n : n;
}

TGlijvlakken::TGlijvlakken(QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {
  ToetsenAlsDialoog([this] { BitBtn1Click(); }, [this] { BitBtn2Click(); });
  HelpContext = 7510;
  setWindowTitle(Tekst(2188));
  setAccessibleName(Tekst(2188));
  begin_ = Lezen();

  auto* boven = new QGroupBox(Tekst(2189), this);
  boven->setObjectName("LabelEffect1");
  auto* StaticText1 = new QLabel(Tekst(2190), boven);
  StaticText1->setObjectName("StaticText1");
  StringGrid1 = Rooster(boven, "StringGrid1", 3, Tekst(2189));
  StringGrid3 = Rooster(boven, "StringGrid3", 2, Tekst(2163));
  Image1 = new QLabel(boven);
  Image1->setObjectName("Image1");
  Image1->setPixmap(Schets(true));
  Image1->setAccessibleName(Tekst(2189));
  auto* bl = new QGridLayout(boven);
  bl->addWidget(StaticText1, 0, 0, 1, 2);
  bl->addWidget(StringGrid1, 1, 0);
  bl->addWidget(StringGrid3, 2, 0);
  bl->addWidget(Image1, 1, 1, 2, 1);

  auto* onder = new QGroupBox(Tekst(2191), this);
  onder->setObjectName("LabelEffect2");
  StringGrid2 = Rooster(onder, "StringGrid2", 2, Tekst(2191));
  auto* Label1 = new QLabel(Tekst(2192), onder);
  Label1->setObjectName("Label1");
  Edit1 = new QLineEdit(onder);
  Edit1->setObjectName("Edit1");
  Edit1->setMaximumWidth(60);
  Label1->setBuddy(Edit1);
  Edit1->setAccessibleName(Tekst(2192));
  Image2 = new QLabel(onder);
  Image2->setObjectName("Image2");
  Image2->setPixmap(Schets(false));
  Image2->setAccessibleName(Tekst(2191));
  auto* ol = new QGridLayout(onder);
  ol->addWidget(StringGrid2, 0, 0, 1, 2);
  ol->addWidget(Label1, 1, 0);
  ol->addWidget(Edit1, 1, 1, Qt::AlignLeft);
  ol->addWidget(Image2, 0, 2, 2, 1);

  CheckBox1 = new QCheckBox(Tekst(2198), this);
  CheckBox1->setObjectName("CheckBox1");
  BitBtn1 = new QPushButton(Tekst(2407), this);
  BitBtn1->setObjectName("BitBtn1");
  BitBtn1->setToolTip(Tekst(2578));
  BitBtn1->setDefault(true);
  BitBtn2 = new QPushButton(Tekst(3), this);
  BitBtn2->setObjectName("BitBtn2");
  BitBtn2->setToolTip(Tekst(2577));
  BitBtn3 = new QPushButton(Tekst(4), this);
  BitBtn3->setObjectName("BitBtn3");
  BitBtn3->setToolTip(Tekst(83));
  auto* knoppen = new QHBoxLayout;
  knoppen->addWidget(CheckBox1);
  knoppen->addStretch(1);
  for (QPushButton* k : {BitBtn1, BitBtn2, BitBtn3}) knoppen->addWidget(k);
  auto* lay = new QVBoxLayout(this);
  lay->addWidget(boven);
  lay->addWidget(onder);
  lay->addLayout(knoppen);

  // Headers and the first column.
  StringGrid1->Cells(0, 0, T(1857));
  StringGrid1->Cells(1, 0, T(2193) + " " + T(2316));
  StringGrid1->Cells(2, 0, T(2194) + " " + T(2316));
  StringGrid1->Cells(0, 1, "1");
  StringGrid1->Cells(0, 2, "3");
  StringGrid3->Cells(1, 0, T(2163));
  StringGrid3->Cells(0, 1, T(2196));
  StringGrid3->Cells(0, 2, T(2197));
  StringGrid2->Cells(0, 0, T(1857));
  StringGrid2->Cells(1, 0, T(2195) + " Y " + T(2316));
  StringGrid2->Cells(0, 1, "1");
  StringGrid2->Cells(0, 2, "2");

  StringGrid1->VullenGetal(1, 1, GlijvlakRasterX1, Getal(GlijvlakRasterX1));
  StringGrid1->VullenGetal(1, 2, GlijvlakRasterX2, Getal(GlijvlakRasterX2));
  StringGrid1->VullenGetal(2, 1, GlijvlakRasterY1, Getal(GlijvlakRasterY1));
  StringGrid1->VullenGetal(2, 2, GlijvlakRasterY2, Getal(GlijvlakRasterY2));
  StringGrid3->Cells(1, 1, Aantal(GlijvlakAantalX));
  StringGrid3->Cells(1, 2, Aantal(GlijvlakAantalY));
  StringGrid2->VullenGetal(1, 1, GlijvlakAfstand1, Getal(GlijvlakAfstand1));
  // No last distance yet: half the wall length is offered; the stored 0
  // stays unless the cell is edited (the take-over knows the offer).
  const double a2 = GlijvlakAfstand2 == 0 ? 0.5 * Wand.LengteWand : GlijvlakAfstand2;
  StringGrid2->VullenGetal(1, 2, GlijvlakAfstand2, Getal(a2));
  edit1Gevuld_ = Aantal(GlijvlakAantalStralen);
  Edit1->setText(QString::fromStdString(edit1Gevuld_));
  CheckBox1->setChecked(BepalingGlijvlakken);

  // Moving to another cell takes the values over and checks them, once a
  // move; the grid asks whether a cell may be chosen several times during
  // one click, so the question is not where the check goes. The move
  // itself is never refused.
  for (TStringGrid* g : {StringGrid1, StringGrid2, StringGrid3})
    connect(g, &QTableWidget::currentCellChanged, this, [this] {
      BewaaktOverig([this] {
        bool fout = false;
        ControlerenInvoerGlijvlakken(fout);
      });
    });
  connect(Edit1, &QLineEdit::editingFinished, this, [this] { BewaaktOverig([this] { Edit1Exit(); }); });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn1Click(); }); });
  connect(BitBtn2, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { TonenHelp(HelpContext); }); });
}

TGlijvlakken::TStand TGlijvlakken::Lezen() {
  return {GlijvlakRasterX1, GlijvlakRasterX2, GlijvlakRasterY1, GlijvlakRasterY2, GlijvlakAfstand1,
          GlijvlakAfstand2, GlijvlakAantalX, GlijvlakAantalY, GlijvlakAantalStralen, BepalingGlijvlakken,
          ResultatenActueel};
}

void TGlijvlakken::Terugzetten(const TStand& s) {
  GlijvlakRasterX1 = s.X1;
  GlijvlakRasterX2 = s.X2;
  GlijvlakRasterY1 = s.Y1;
  GlijvlakRasterY2 = s.Y2;
  GlijvlakAfstand1 = s.A1;
  GlijvlakAfstand2 = s.A2;
  GlijvlakAantalX = s.NX;
  GlijvlakAantalY = s.NY;
  GlijvlakAantalStralen = s.Stralen;
  BepalingGlijvlakken = s.Bepaling;
  ResultatenActueel = s.Actueel;
}

void TGlijvlakken::ControlerenInvoerGlijvlakken(bool& Fout) {
  const auto fout = [&Fout](const std::string& tekst) {
    TonenMelding(tekst, platform::MeldingSoort::Fout, platform::Knop::OK);
    Fout = true;
  };
  // Each value is in the model as soon as it is read, checked or not.
  GlijvlakRasterX1 = StringGrid1->LezenGetal(1, 1);
  GlijvlakRasterX2 = StringGrid1->LezenGetal(1, 2);
  GlijvlakRasterY1 = StringGrid1->LezenGetal(2, 1);
  GlijvlakRasterY2 = StringGrid1->LezenGetal(2, 2);
  if (GlijvlakRasterX1 >= GlijvlakRasterX2) return fout(T(2179));
  if (GlijvlakRasterY1 >= GlijvlakRasterY2) return fout(T(2180));
  const long long nx = LezenAantal(StringGrid3->Cells(1, 1));
  const long long ny = LezenAantal(StringGrid3->Cells(1, 2));
  GlijvlakAantalX = static_cast<int>(nx);
  GlijvlakAantalY = static_cast<int>(ny);
  if (nx < 2) return fout(T(2181));
  if (ny < 2) return fout(T(2182));
  // In 64 bits: 65536 x 65536 must not wrap to an acceptable count.
  if (nx * ny > MaxGlijvlakRasterpunten) return fout(T(2183) + " (<= " + Aantal(MaxGlijvlakRasterpunten) + ")");
  GlijvlakAfstand1 = StringGrid2->LezenGetal(1, 1);
  const double a2 = StringGrid2->LezenGetal(1, 2);
  // The offered half wall length, untouched, leaves the stored 0 alone; it
  // is what the checks and the picture see meanwhile.
  const bool aangeboden = GlijvlakAfstand2 == 0 && a2 == 0 && StringGrid2->Cells(1, 2) == Getal(0.5 * Wand.LengteWand);
  GlijvlakAfstand2 = a2;
  const double gezien = aangeboden ? 0.5 * Wand.LengteWand : a2;
  if (GlijvlakAfstand1 >= gezien) return fout(T(2184));
  const std::string edit = Edit1->text().toStdString();
  const long long stralen = LezenAantal(edit);
  GlijvlakAantalStralen = static_cast<int>(stralen);
  if (stralen > MaxGlijvlakStralen) return fout(T(2185) + " (<= " + Aantal(MaxGlijvlakStralen) + ")");
  if (stralen < 1) return fout(T(2186));
  BepalingGlijvlakken = CheckBox1->isChecked();
  ResultatenActueel = false;
  if (auto* plot = Venster<TVelstoPlotGeometry1>(Vensternaam::VelstoPlotGeometry1)) {
    if (!BepalingGlijvlakken) plot->CheckBox1->setVisible(false);
    plot->FormPaint();
  }
}

void TGlijvlakken::Edit1Exit() {
  bool fout = false;
  ControlerenInvoerGlijvlakken(fout);
}

void TGlijvlakken::BitBtn1Click() {
  bool fout = false;
  ControlerenInvoerGlijvlakken(fout);
  if (fout) return;
  klaar_ = true;
  Sluiten();
}

void TGlijvlakken::BitBtn2Click() { Sluiten(); }

void TGlijvlakken::closeEvent(QCloseEvent* e) {
  // Cancel and the close box leave the model as the window found it, as
  // the button's hint promises; the plot follows.
  if (!klaar_) {
    klaar_ = true;
    Terugzetten(begin_);
    if (auto* plot = GeometriePlot()) plot->FormPaint();
  }
  TInvoerVenster::closeEvent(e);
}

TGlijvlakken* OpenenGlijvlakken() {
  if (auto* v = Venster<TGlijvlakken>(FormNaam)) return v;
  auto* v = new TGlijvlakken;
  v->Plaatsen(QSize(560, 520));
  return v;
}

void RegistrerenGlijvlakkenVenster() {
  RegistrerenOpener(FormNaam, [](int) -> QWidget* { return OpenenGlijvlakken(); });
}

}  // namespace ormitra
