#include "tarvelo/gui/InvoerHulp.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyle>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <cmath>
#include <cstdlib>

#include "common/HulpVenster.h"
#include "common/Programmas.h"
#include "platform/GetypteGetallen.h"
#include "platform/Haak.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "platform/qt/HulpPaginas.h"
#include "platform/qt/Raster.h"
#include "common/Omgeving.h"
#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tarvelo/gui/VensterPlaats.h"

namespace tarvelo {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }

constexpr int WaardeRol = Qt::UserRole + 1;
constexpr int GevuldRol = Qt::UserRole + 2;
constexpr int TekstRol = Qt::UserRole + 3;
}  // namespace

namespace {
// While a grid cell's refusal is being told.
bool celWeigeringOpen = false;

// A typed number checked against the range of *soort, or against none: the
// number, or the message that refuses the text.
struct Beoordeeld {
  std::optional<double> waarde;
  QString melding;
};
Beoordeeld BeoordelenGetal(const QString& tekst, const Grootheid* soort, const QString& naam) {
  const platform::GetypteGetal g = platform::LezenGetypteGetal(tekst.toStdString());
  // A caption's colon does not belong in the middle of a sentence.
  QString veld = naam.trimmed();
  if (veld.endsWith(QLatin1Char(':'))) veld.chop(1);
  QString melding;
  switch (g.Uitkomst) {
    case platform::GetalUitkomst::Getal:
      if (!soort || BinnenBereik(*soort, g.Waarde)) return {g.Waarde, {}};
      melding = Q(Tekst(6254)).arg(veld, tekst.trimmed(), Q(BereikTekst(*soort)));
      break;
    case platform::GetalUitkomst::Leeg:
      melding = Q(Tekst(6252)).arg(veld);
      break;
    case platform::GetalUitkomst::GeenGetal:
      melding = Q(Tekst(6251)).arg(veld, tekst.trimmed());
      break;
    case platform::GetalUitkomst::BuitenBereik:
      melding = Q(Tekst(6253)).arg(veld, tekst.trimmed());
      break;
  }
  return {std::nullopt, melding};
}

std::optional<double> LezenGetalIn(const QString& tekst, const Grootheid* soort, const QString& naam) {
  Beoordeeld b = BeoordelenGetal(tekst, soort, naam);
  if (b.waarde) return b.waarde;
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  FoutMelden(b.melding.toStdString());
  return std::nullopt;
}
}  // namespace

std::optional<double> LezenGetal(const QString& tekst, Grootheid soort, const QString& naam) {
  return LezenGetalIn(tekst, &soort, naam);
}

std::optional<double> LezenGetal(const QString& tekst, const QString& naam) {
  return LezenGetalIn(tekst, nullptr, naam);
}

std::optional<long long> LezenAantal(const QString& tekst, const QString& naam, long long grens) {
  const QString t = tekst.trimmed();
  bool cijfers = true;
  for (QChar c : t) cijfers = cijfers && c.unicode() >= '0' && c.unicode() <= '9';
  if (cijfers) return TekstNaarGeheel(t, grens);
  QString veld = naam.trimmed();
  if (veld.endsWith(QLatin1Char(':'))) veld.chop(1);
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  FoutMelden(Q(Tekst(6275)).arg(veld, t).toStdString());
  return std::nullopt;
}

bool CelWeigeringOpen() { return celWeigeringOpen; }

long long TekstNaarGeheel(const QString& tekst, long long grens) {
  int i = 0;
  while (i < tekst.size() && tekst[i] == QLatin1Char(' ')) ++i;
  long long v = 0;
  bool cijfer = false;
  while (i < tekst.size() && tekst[i].isDigit() && tekst[i].unicode() < 128) {
    cijfer = true;
    v = v * 10 + (tekst[i].unicode() - '0');
    if (v > grens) return grens + 1;
    ++i;
  }
  return cijfer ? v : 0;
}

QString Getal(double v, int dec, int breedte) {
  // A value that rounds to zero shows as zero without a sign: round-off
  // noise (-1E-17) never shows as "-0.000".
  QString s = QString::asprintf("%*.*f", breedte, dec, v);
  const qsizetype min = s.indexOf(QLatin1Char('-'));
  if (min >= 0 && s.mid(min + 1).count(QLatin1Char('0')) + s.mid(min + 1).count(QLatin1Char('.')) == s.size() - min - 1)
    s[min] = QLatin1Char(' ');
  return s;
}

QString Geheel(long long v, int breedte) { return QStringLiteral("%1").arg(v, breedte); }

QString Wetenschappelijk(double v, const std::string& formaat) {
  const std::size_t punt = formaat.find(';');
  const std::string sectie = v < 0 && punt != std::string::npos ? formaat.substr(punt + 1) : formaat.substr(0, punt);
  const std::size_t p = sectie.find('.'), e = sectie.find('E');
  const int dec = p == std::string::npos || e == std::string::npos ? 0 : static_cast<int>(e - p - 1);
  const std::string voor = sectie.substr(0, sectie.find('0'));
  const double a = std::fabs(v);
  QString m = QString::asprintf("%.*E", dec, a);
  // C writes at least two exponent digits already; the section asks for two.
  if (v < 0 && punt == std::string::npos) m.prepend(QLatin1Char('-'));
  return QString::fromStdString(voor) + m;
}

QTableWidgetItem* Cel(QTableWidget* grid, int rij, int kolom) {
  auto* item = grid->item(rij, kolom);
  if (!item) {
    const QSignalBlocker stil(grid);
    item = new QTableWidgetItem;
    grid->setItem(rij, kolom, item);
  }
  return item;
}

void Bijschriften(std::initializer_list<std::pair<QWidget*, int>> lijst) {
  for (const auto& [w, n] : lijst) w->setProperty("text", QString::fromStdString(Tekst(n)));
}

void CelVullen(QTableWidget* grid, int rij, int kolom, const QString& tekst, double waarde) {
  auto* item = Cel(grid, rij, kolom);
  const QSignalBlocker stil(grid);
  item->setText(tekst);
  item->setData(WaardeRol, waarde);
  item->setData(GevuldRol, tekst);
  item->setData(TekstRol, QVariant());
}

void CelTekst(QTableWidget* grid, int rij, int kolom, const QString& tekst) {
  auto* item = Cel(grid, rij, kolom);
  const QSignalBlocker stil(grid);
  item->setText(tekst);
  item->setData(WaardeRol, QVariant());
  item->setData(GevuldRol, QVariant());
}

QString CelInhoud(QTableWidget* grid, int rij, int kolom) {
  const auto* item = grid->item(rij, kolom);
  return item ? item->text() : QString();
}

bool CelGewijzigd(QTableWidget* grid, int rij, int kolom) {
  const auto* item = grid->item(rij, kolom);
  if (!item) return true;
  const QVariant gevuld = item->data(GevuldRol);
  return !gevuld.isValid() || gevuld.toString() != item->text();
}

double CelLezen(QTableWidget* grid, int rij, int kolom) {
  if (!CelGewijzigd(grid, rij, kolom)) return grid->item(rij, kolom)->data(WaardeRol).toDouble();
  // Number cells keep what they accept (GetalCellen); a text cell read as a
  // number holds one only when it reads as one.
  const platform::GetypteGetal g = platform::LezenGetypteGetal(CelInhoud(grid, rij, kolom).toStdString());
  return g.IsGetal() ? g.Waarde : 0.0;
}

QString CelNaam(QTableWidget* grid, int rij, int kolom) {
  const QString kop = CelInhoud(grid, 0, kolom).simplified();
  return Q(Tekst(6250)).arg(rij - 1).arg(kop.isEmpty() ? QString::number(kolom) : kop);
}

void GetalCellen(QTableWidget* grid, std::function<std::optional<GetalCel>(int rij, int kolom)> regel) {
  // A paste is refused whole, before it writes, by the rule typing follows.
  if (auto* raster = dynamic_cast<platform::qt::TRaster*>(grid))
    raster->CelWeigering = [grid, regel](int c, int r, const std::string& tekst) -> std::optional<std::string> {
      const std::optional<GetalCel> cel = r < 2 ? std::nullopt : regel(r, c);
      const QString t = QString::fromStdString(tekst);
      if (!cel || (cel->verticaal && t.trimmed().compare(QStringLiteral("V"), Qt::CaseInsensitive) == 0))
        return std::nullopt;
      Beoordeeld b = BeoordelenGetal(t, &cel->soort, CelNaam(grid, r, c));
      if (b.waarde) return std::nullopt;
      return b.melding.toStdString();
    };
  QObject::connect(grid, &QTableWidget::itemChanged, grid, [grid, regel = std::move(regel)](QTableWidgetItem* it) {
    const int r = it->row(), c = it->column();
    if (r < 2 || !CelGewijzigd(grid, r, c)) return;
    const std::optional<GetalCel> cel = regel(r, c);
    if (!cel) return;
    const QString tekst = it->text();
    if (cel->verticaal && tekst.trimmed().compare(QStringLiteral("V"), Qt::CaseInsensitive) == 0) return;
    const Beoordeeld b = BeoordelenGetal(tekst, &cel->soort, CelNaam(grid, r, c));
    if (b.waarde) {
      CelVullen(grid, r, c, cel->opmaak ? cel->opmaak(*b.waarde) : tekst, *b.waarde);
      return;
    }
    // The earlier value is back before the user is told: the text is mostly
    // committed by the click that took the focus from the cell, and that
    // click, on OK, goes on while the message is up. OK then finds no
    // refused text to read (and does nothing while the message is open).
    {
      const QSignalBlocker stil(grid);
      const QVariant gevuld = it->data(GevuldRol);
      it->setText(gevuld.isValid() ? gevuld.toString() : QString());
    }
    const QScopedValueRollback open(celWeigeringOpen, true);
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    FoutMelden(b.melding.toStdString());
  });
}

void CelVullenTekst(QTableWidget* grid, int rij, int kolom, const QString& tekst, const std::string& origineel) {
  CelVullen(grid, rij, kolom, tekst, 0);
  grid->item(rij, kolom)->setData(TekstRol, QString::fromStdString(origineel));
}

std::string CelTekstLezen(QTableWidget* grid, int rij, int kolom) {
  if (!CelGewijzigd(grid, rij, kolom)) {
    const QVariant o = grid->item(rij, kolom)->data(TekstRol);
    if (o.isValid()) return o.toString().toStdString();
  }
  return CelInhoud(grid, rij, kolom).toStdString();
}

namespace {
// The in-place editor of a cell. It opens with the whole number selected,
// whichever way it opened (Tab, a click on the current cell, a double
// click), so that typing replaces the number. The first click on it while
// it still shows that selection keeps it: the click put the cursor into the
// old number and the typing went there, so that 21 typed over -1.500 was
// stored as -1.521, or as -1.50021, shown as -1.500 as if nothing had been
// typed. A further click places the cursor as usual; a double click, which
// opens the editor and is handed on to it, selects the whole number instead
// of one word of "0.00E+00".
class CelEditor : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void mousePressEvent(QMouseEvent* e) override {
    const bool eerste = !geklikt_;
    geklikt_ = true;
    if (eerste && e->button() == Qt::LeftButton && !text().isEmpty() && selectedText() == text()) {
      vasthouden_ = true;
      e->accept();
      return;
    }
    QLineEdit::mousePressEvent(e);
  }
  // The click that kept the selection drags no other one.
  void mouseMoveEvent(QMouseEvent* e) override {
    if (vasthouden_)
      e->accept();
    else
      QLineEdit::mouseMoveEvent(e);
  }
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (!vasthouden_) return QLineEdit::mouseReleaseEvent(e);
    vasthouden_ = false;
    e->accept();
  }
  void mouseDoubleClickEvent(QMouseEvent* e) override {
    QLineEdit::mouseDoubleClickEvent(e);
    selectAll();
  }

 private:
  bool geklikt_ = false;
  bool vasthouden_ = false;
};

class CelDelegaat : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QWidget* createEditor(QWidget* ouder, const QStyleOptionViewItem&, const QModelIndex&) const override {
    auto* e = new CelEditor(ouder);
    e->setFrame(false);
    return e;
  }
};
}  // namespace

QTableWidget* MaakGrid(QWidget* ouder, const char* naam, const QString& toegankelijk) {
  auto* g = new platform::qt::TRaster(ouder);
  g->setItemDelegate(new CelDelegaat(g));
  g->setObjectName(QString::fromLatin1(naam));
  g->setAccessibleName(toegankelijk);
  // The two header rows are rows of the grid, as the windows number them.
  g->horizontalHeader()->hide();
  g->verticalHeader()->hide();
  g->verticalHeader()->setDefaultSectionSize(22);
  g->horizontalHeader()->setAccessibleName(QStringLiteral("columns"));
  g->verticalHeader()->setAccessibleName(QStringLiteral("rows"));
  for (auto* hoek : g->findChildren<QAbstractButton*>()) hoek->setAccessibleName(QString::fromStdString(Tekst(6399)));
  g->setFont(QFont(QStringLiteral("Courier New"), 9));
  // The two header rows stay in view over the data.
  g->VastzettenRijen(2);
  return g;
}

void GridBreedteVoorKolommen(QTableWidget* grid) {
  int breedte = 2 * grid->frameWidth();
  for (int k = 0; k < grid->columnCount(); ++k) breedte += grid->columnWidth(k);
  if (grid->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
    breedte += grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid);
  grid->setMinimumWidth(breedte);
}

void GridMaat(QTableWidget* grid, int rijen, int kolommen) {
  const QSignalBlocker stil(grid);
  grid->setColumnCount(kolommen);
  grid->setRowCount(rijen);
  for (int k = 0; k < kolommen; ++k)
    for (int r = 0; r < std::min(2, rijen); ++r) {
      auto* item = Cel(grid, r, k);
      item->setFlags(Qt::ItemIsEnabled);
      item->setBackground(grid->palette().button());
    }
}

GridVulling::GridVulling(QTableWidget* grid, int rijen, int kolommen) {
  // Rows and columns come and go with their signals: the views and the
  // grid's undo log follow those. The header rows are cells like the rest.
  {
    const QSignalBlocker stil(grid);
    grid->setColumnCount(kolommen);
    grid->setRowCount(rijen);
  }
  stil_.emplace(grid);
  GridMaat(grid, rijen, kolommen);
}

GridInEenKeer::GridInEenKeer(QTableWidget* grid) : grid_(grid), wasStil_(grid->model()->blockSignals(true)) {}

GridInEenKeer::~GridInEenKeer() {
  QAbstractItemModel* m = grid_->model();
  m->blockSignals(wasStil_);
  if (wasStil_ || m->rowCount() == 0 || m->columnCount() == 0) return;
  // Not itemChanged: a fill is no edit for the cells' checks to look at.
  emit m->dataChanged(m->index(0, 0), m->index(m->rowCount() - 1, m->columnCount() - 1));
}

QPushButton* MaakKnop(QWidget* ouder, const char* naam) {
  auto* k = new QPushButton(ouder);
  k->setObjectName(QString::fromLatin1(naam));
  return k;
}

QGroupBox* MaakKeuze(QWidget* ouder, QButtonGroup*& groep, Qt::Orientation richting) {
  auto* vak = new QGroupBox(ouder);
  vak->setObjectName(QStringLiteral("RadioGroup1"));
  auto* lay = new QBoxLayout(richting == Qt::Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, vak);
  groep = new QButtonGroup(ouder);
  for (int i = 0; i < 2; ++i) {
    auto* r = new QRadioButton(vak);
    r->setObjectName(QStringLiteral("RadioGroup1Item%1").arg(i));
    groep->addButton(r, i);
    lay->addWidget(r);
  }
  return vak;
}

void MaakTelVeld(QWidget* ouder, QHBoxLayout* rij, QLabel* label, QLineEdit*& veld, QToolButton*& neer,
                 QToolButton*& op) {
  veld = new QLineEdit(ouder);
  veld->setObjectName(QStringLiteral("Edit1"));
  veld->setMaximumWidth(80);
  label->setBuddy(veld);
  neer = new QToolButton(ouder);
  neer->setObjectName(QStringLiteral("UpDown1Neer"));
  neer->setArrowType(Qt::DownArrow);
  op = new QToolButton(ouder);
  op->setObjectName(QStringLiteral("UpDown1Op"));
  op->setArrowType(Qt::UpArrow);
  for (QWidget* w : {static_cast<QWidget*>(label), static_cast<QWidget*>(veld), static_cast<QWidget*>(neer),
                     static_cast<QWidget*>(op)})
    rij->addWidget(w);
}

QHBoxLayout* MaakOkRij(QWidget* ouder, QPushButton*& ok, QPushButton*& annuleren, QPushButton*& hulp,
                       QLabel* links) {
  ok = MaakKnop(ouder, "BitBtn1");
  ok->setText(QStringLiteral("OK"));
  annuleren = MaakKnop(ouder, "BitBtn2");
  hulp = MaakKnop(ouder, "BitBtn3");
  auto* r = new QHBoxLayout;
  r->addWidget(links);
  r->addStretch();
  for (QWidget* w : {ok, annuleren, hulp}) r->addWidget(w);
  return r;
}

QLabel* MaakLabel(QWidget* ouder, const char* naam) {
  auto* l = new QLabel(ouder);
  l->setObjectName(QString::fromLatin1(naam));
  return l;
}

void FoutTonen(const std::exception& fout) {
  platform::Haak().Piepen(platform::PiepSoort::Fout);
  platform::Haak().TonenMelding(platform::UitzonderingKlasseNaam(fout) + Tekst(351) + fout.what(), platform::MeldingSoort::Fout,
                                platform::Knop::OK);
}

void Bewaakt(const std::function<void()>& doen) {
  try {
    doen();
  } catch (const std::exception& fout) {
    FoutTonen(fout);
  }
}

TTarveloVenster::TTarveloVenster(QWidget* ouder, const char* naam)
    : common::TVensterbasis(ouder, Qt::Window | Qt::WindowStaysOnTopHint) {
  setObjectName(QString::fromLatin1(naam));
}

TTarveloVenster::~TTarveloVenster() = default;

void TTarveloVenster::TerugzetbaarStand(std::function<void(const TInvoerStand&)> terugzetten) {
  Terugzetbaar([] { return TInvoerStand{Probleem, KeuzeEigenschappen}; }, std::move(terugzetten));
}

void TTarveloVenster::FoutTonen(const std::exception& fout) { tarvelo::FoutTonen(fout); }

void TTarveloVenster::HulpOpenen(int context) { HulpTonen(context); }

void TTarveloVenster::InvoerBevestigd(bool TypeInvoerGereed::*deel, THoofdOpdracht item) {
  BerekeningGereed = false;
  InvoerGereed.*deel = true;
  InvoerAfgerond(item);
  Bevestigd();
  close();
}

void TTarveloVenster::HulpKnop(QPushButton* knop) {
  connect(knop, &QPushButton::clicked, this, [this] { Bewaken([this] { HulpOpenen(HelpContext); }); });
}

void TTarveloVenster::Tonen() {
  if (!plaatsGelezen_) {
    // Read as the window first shows, after its own constructor gave it
    // its first size.
    plaatsGelezen_ = true;
    common::HerstellenEnBewarenPlaats(this, {"Tarvelo/" + objectName().toStdString(), true, [this](QPoint p) {
                                               const QSize scherm = screen() ? screen()->size() : QSize(1024, 768);
                                               return GecorrigeerdePlaats(p, scherm);
                                             }});
  }
  const bool was = isVisible();
  if (!was) Opnemen();
  show();
  raise();
  if (!was) FormShow();
  FormActivate();
}

void TTarveloVenster::changeEvent(QEvent* e) {
  if (e->type() == QEvent::ActivationChange && isActiveWindow()) Bewaken([this] { FormActivate(); });
  common::TVensterbasis::changeEvent(e);
}

namespace {

// The page exists, but no web browser could show it: the user is told so
// and offered the program's own help window.
void AanbiedenHulpVenster(const QString& pagina) {
  if (platform::Haak().TonenMelding(Q(Tekst(6748)).arg(pagina).toStdString(), platform::MeldingSoort::Bevestiging,
                                    platform::Knop::Ja | platform::Knop::Nee) != platform::Resultaat::Ja)
    return;
  common::TonenHulpVenster(pagina, Q(Tekst(5)), Q(Tekst(17)));
}

// Opens the page `naam` of the current language in Tarvelo's folder of the
// help shared with Ormitra, in the desktop's browser or, where there is
// none, in the help window the user is offered; a page that is not there is
// told with context.
void HulpPaginaOpenen(const QString& naam, int context) {
  const QString pagina = platform::qt::HulpPagina(platform::qt::HulpMap(), TaalKeuzeNr == 1 ? "nl" : "en",
                                                  QStringLiteral("tarvelo"), naam);
  if (pagina.isEmpty()) {
    Informeren(Tekst(6060) + std::to_string(context) + ").");
    return;
  }
  if (platform::qt::HulpOpnemen(pagina)) return;
  const bool geopend = common::OpenenHulpInBrowser(pagina, [pagina] { Bewaakt([&pagina] { AanbiedenHulpVenster(pagina); }); });
  if (!geopend) AanbiedenHulpVenster(pagina);
}

}  // namespace

void HulpTonen(int context) {
  if (platform::Haak<common::TOmgeving>().HulpGevraagd(context)) return;
  HulpPaginaOpenen(QStringLiteral("%1.html").arg(context), context);
}

void HulpIndexTonen() {
  if (platform::Haak<common::TOmgeving>().HulpGevraagd(HulpIndexContext)) return;
  HulpPaginaOpenen(QStringLiteral("index.html"), HulpIndexContext);
}

int Waarschuwen(const std::string& tekst) {
  return platform::Haak().TonenMelding(tekst, platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}
int FoutMelden(const std::string& tekst) {
  return platform::Haak().TonenMelding(tekst, platform::MeldingSoort::Fout, platform::Knop::OK);
}
int Informeren(const std::string& tekst) {
  return platform::Haak().TonenMelding(tekst, platform::MeldingSoort::Informatie, platform::Knop::OK);
}

}  // namespace tarvelo
