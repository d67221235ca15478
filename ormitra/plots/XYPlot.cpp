#include "ormitra/plots/XYPlot.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSvgGenerator>
#include <algorithm>
#include <cmath>

#include "ormitra/model/Getallen.h"
#include "platform/qt/Dialogen.h"

namespace ormitra::plots {

std::pair<double, double> ToonbaarBereik(double Min, double Max) {
  if (!std::isfinite(Min) || !std::isfinite(Max)) return {0, 1};
  if (Max < Min) std::swap(Min, Max);
  if (Max - Min <= 1e-12 * std::max(1.0, std::fabs(Max))) return {Min - 1, Max + 1};
  return {Min, Max};
}

namespace {

QString Label(const std::string& Patroon, double v, double span) {
  if (std::fabs(v) < 1e-9 * span) v = 0;
  return QString::fromStdString(FormatFloat(Patroon, v));
}

std::vector<double> TickWaarden(double a, double b, int n) {
  std::vector<double> r;
  n = std::max(n, 2);
  for (int i = 0; i < n; ++i) r.push_back(a + (b - a) * i / (n - 1));
  return r;
}

}  // namespace

std::vector<QString> AsLabels(const TPlotAs& As) {
  const auto [a, b] = ToonbaarBereik(As.Min, As.Max);
  std::vector<QString> r;
  for (double v : TickWaarden(a, b, As.Ticks)) r.push_back(Label(As.Patroon, v, b - a));
  return r;
}

TXYPlot::TXYPlot(QWidget* Ouder, const char* Naam) : QWidget(Ouder) {
  setObjectName(QString::fromLatin1(Naam));
  setMinimumSize(60, 45);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::ClickFocus);
}

void TXYPlot::ZettenBereik(double XMin, double XMax, double YMin, double YMax) {
  Onder.Min = XMin;
  Onder.Max = XMax;
  Links.Min = YMin;
  Links.Max = YMax;
  zicht_.reset();
  update();
}

TXYPlot::TZicht TXYPlot::Zicht() const {
  if (zicht_) return *zicht_;
  const auto [x0, x1] = ToonbaarBereik(Onder.Min, Onder.Max);
  const auto [y0, y1] = ToonbaarBereik(Links.Min, Links.Max);
  return {x0, x1, y0, y1};
}
double TXYPlot::ToonXMin() const { return Zicht().x0; }
double TXYPlot::ToonXMax() const { return Zicht().x1; }
double TXYPlot::ToonYMin() const { return Zicht().y0; }
double TXYPlot::ToonYMax() const { return Zicht().y1; }

QFont TXYPlot::TekenFont() const {
  QFont f = font();
  f.setPixelSize(QFontInfo(font()).pixelSize());
  return f;
}

QRect TXYPlot::DataVeld(QSize Maat) const {
  const QFontMetrics fm(TekenFont());
  const TZicht z = Zicht();
  int breedste = 0;
  TPlotAs l = Links;
  l.Min = z.y0;
  l.Max = z.y1;
  for (const QString& s : AsLabels(l)) breedste = std::max(breedste, fm.horizontalAdvance(s));
  const int h = fm.height();
  // The bottom axis's end labels stand centred under the field's ends: the
  // margins hold half of each, so a long number stays whole.
  TPlotAs o = Onder;
  o.Min = z.x0;
  o.Max = z.x1;
  const std::vector<QString> onderLabels = AsLabels(o);
  const auto half = [&](const QString& s) { return fm.horizontalAdvance(s) / 2 + 4; };
  const QString& linksOnder = Onder.Omgekeerd ? onderLabels.back() : onderLabels.front();
  const QString& rechtsOnder = Onder.Omgekeerd ? onderLabels.front() : onderLabels.back();
  const int links = std::max(6 + (Links.Titel.isEmpty() ? 0 : h + 4) + breedste + 6, half(linksOnder));
  const int onder = 6 + h + 4 + (Onder.Titel.isEmpty() ? 0 : h + 4);
  const int boven = h / 2 + 6;
  const int rechts = std::max(fm.horizontalAdvance(QStringLiteral("0000")) / 2 + 8, half(rechtsOnder));
  QRect r(links, boven, Maat.width() - links - rechts, Maat.height() - boven - onder);
  if (r.width() < 10) r.setWidth(10);
  if (r.height() < 10) r.setHeight(10);
  return r;
}

QPointF TXYPlot::NaarPixel(QPointF P, QSize Maat) const {
  const QRect v = DataVeld(Maat);
  const TZicht z = Zicht();
  double fx = (P.x() - z.x0) / (z.x1 - z.x0);
  double fy = (P.y() - z.y0) / (z.y1 - z.y0);
  if (Onder.Omgekeerd) fx = 1 - fx;
  if (!Links.Omgekeerd) fy = 1 - fy;
  return {v.left() + fx * v.width(), v.top() + fy * v.height()};
}

QPointF TXYPlot::NaarWaarde(QPointF P, QSize Maat) const {
  const QRect v = DataVeld(Maat);
  const TZicht z = Zicht();
  double fx = (P.x() - v.left()) / v.width();
  double fy = (P.y() - v.top()) / v.height();
  if (Onder.Omgekeerd) fx = 1 - fx;
  if (!Links.Omgekeerd) fy = 1 - fy;
  return {z.x0 + fx * (z.x1 - z.x0), z.y0 + fy * (z.y1 - z.y0)};
}

namespace {

void TekenenMerk(QPainter& p, QPointF c, TMerk m) {
  const double r = 3;
  switch (m) {
    case TMerk::Geen: break;
    case TMerk::Kruis:
      p.drawLine(QPointF(c.x() - r, c.y() - r), QPointF(c.x() + r, c.y() + r));
      p.drawLine(QPointF(c.x() - r, c.y() + r), QPointF(c.x() + r, c.y() - r));
      break;
    case TMerk::Driehoek: {
      const QPointF d[3] = {{c.x(), c.y() - r}, {c.x() + r, c.y() + r}, {c.x() - r, c.y() + r}};
      p.drawPolygon(d, 3);
      break;
    }
    case TMerk::Vierkant: p.drawRect(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)); break;
  }
}

}  // namespace

void TXYPlot::Tekenen(QPainter& p, QSize Maat) const {
  tekenMaat_ = Maat;
  p.save();
  p.setFont(TekenFont());
  p.fillRect(QRect(QPoint(0, 0), Maat), Qt::white);
  const QRect v = DataVeld(Maat);
  p.fillRect(v, Veldkleur);
  const TZicht z = Zicht();
  const QFontMetrics fm(TekenFont());
  const int h = fm.height();

  // Grid and ticks with their labels. A label that would run into one
  // already written on its axis (a narrow or low plot) is left out, so
  // that those written stay readable.
  auto asTekenen = [&](const TPlotAs& as, bool horizontaal) {
    const double a = horizontaal ? z.x0 : z.y0, b = horizontaal ? z.x1 : z.y1;
    std::vector<std::pair<double, double>> bezet;
    const double marge = fm.horizontalAdvance(QLatin1Char(' '));
    for (double w : TickWaarden(a, b, as.Ticks)) {
      const QPointF q = NaarPixel(horizontaal ? QPointF(w, z.y0) : QPointF(z.x0, w), Maat);
      const QString s = Label(as.Patroon, w, b - a);
      const double midden = horizontaal ? q.x() : q.y(), half = (horizontaal ? fm.horizontalAdvance(s) : h) / 2.0;
      const bool vrij = std::none_of(bezet.begin(), bezet.end(), [&](const std::pair<double, double>& rand) {
        return midden - half < rand.second + marge && rand.first < midden + half + marge;
      });
      if (vrij) bezet.emplace_back(midden - half, midden + half);
      if (horizontaal) {
        const double x = q.x();
        if (as.Raster) {
          p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DotLine));
          p.drawLine(QPointF(x, v.top()), QPointF(x, v.bottom()));
        }
        p.setPen(Qt::black);
        p.drawLine(QPointF(x, v.bottom()), QPointF(x, v.bottom() + 4));
        p.drawLine(QPointF(x, v.top()), QPointF(x, v.top() - 4));
        if (vrij) p.drawText(QRectF(x - half - 1, v.bottom() + 5, 2 * half + 2, h), Qt::AlignHCenter | Qt::AlignTop, s);
      } else {
        const double y = q.y();
        if (as.Raster) {
          p.setPen(QPen(QColor(0xB0, 0xB0, 0xB0), 0, Qt::DotLine));
          p.drawLine(QPointF(v.left(), y), QPointF(v.right(), y));
        }
        p.setPen(Qt::black);
        p.drawLine(QPointF(v.left() - 4, y), QPointF(v.left(), y));
        p.drawLine(QPointF(v.right(), y), QPointF(v.right() + 4, y));
        if (vrij) p.drawText(QRectF(0, y - h / 2.0, v.left() - 6, h), Qt::AlignRight | Qt::AlignVCenter, s);
      }
    }
  };
  asTekenen(Onder, true);
  asTekenen(Links, false);

  // Axis captions.
  p.setPen(Qt::black);
  if (!Onder.Titel.isEmpty())
    p.drawText(QRect(v.left(), Maat.height() - h - 4, v.width(), h), Qt::AlignHCenter, Onder.Titel);
  if (!Links.Titel.isEmpty()) {
    p.save();
    p.translate(4, v.center().y());
    p.rotate(-90);
    p.drawText(QRect(-v.height() / 2, 0, v.height(), h), Qt::AlignHCenter, Links.Titel);
    p.restore();
  }

  // The series, clipped to the data field.
  p.save();
  p.setClipRect(v);
  p.setRenderHint(QPainter::Antialiasing, true);
  for (const TPlotReeks& r : Reeksen) {
    if (r.Punten.empty()) continue;
    QPen pen(r.Kleur, r.Dikte, r.Stijl);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (r.Lijn && r.Punten.size() > 1) {
      QPainterPath pad;
      pad.moveTo(NaarPixel(r.Punten.front(), Maat));
      for (std::size_t i = 1; i < r.Punten.size(); ++i) pad.lineTo(NaarPixel(r.Punten[i], Maat));
      p.drawPath(pad);
    }
    if (r.Merk != TMerk::Geen) {
      p.setPen(QPen(r.Kleur, 1));
      p.setBrush(r.Merk == TMerk::Kruis ? QBrush(Qt::NoBrush) : QBrush(r.Kleur));
      for (const QPointF& q : r.Punten) TekenenMerk(p, NaarPixel(q, Maat), r.Merk);
    }
  }
  p.restore();

  // The border of the data field.
  p.setPen(QPen(Qt::black, 1));
  p.setBrush(Qt::NoBrush);
  p.drawRect(v);
  p.restore();
  if (NaTekenen) {
    p.save();
    p.setFont(TekenFont());
    NaTekenen(p, v);
    p.restore();
  }
}

void TXYPlot::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Tekenen(p, size());
  if (sleep_ == Sleep::Zoom) {
    p.setPen(QPen(Qt::black, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRect(begin_, laatste_).normalized());
  }
}

QImage TXYPlot::NaarAfbeelding(QSize Maat) const {
  QImage beeld(Maat, QImage::Format_ARGB32_Premultiplied);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  Tekenen(p, Maat);
  return beeld;
}

QByteArray TXYPlot::NaarSvg(QSize Maat) const {
  QByteArray uit;
  QBuffer buffer(&uit);
  buffer.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&buffer);
  svg.setSize(Maat);
  svg.setViewBox(QRect(QPoint(0, 0), Maat));
  {
    QPainter p(&svg);
    Tekenen(p, Maat);
  }
  return uit;
}

QMimeData* TXYPlot::NaarMimeData() const {
  auto* m = new QMimeData;
  m->setData(QStringLiteral("image/svg+xml"), NaarSvg(size()));
  const QImage beeld = NaarAfbeelding(size());
  QByteArray png;
  QBuffer b(&png);
  b.open(QIODevice::WriteOnly);
  beeld.save(&b, "PNG");
  m->setData(QStringLiteral("image/png"), png);
  m->setImageData(beeld);
  return m;
}

void TXYPlot::KopierenNaarKlembord() const {
  QMimeData* m = NaarMimeData();
  if (!platform::Haak<platform::qt::TDialogen>().Klembord(m)) QGuiApplication::clipboard()->setMimeData(m);
}

void TXYPlot::Zoomen(const QRect& Pixels) {
  const QRect r = Pixels.normalized();
  if (r.width() < 3 || r.height() < 3) return;
  const QPointF a = NaarWaarde(r.topLeft(), size()), b = NaarWaarde(r.bottomRight(), size());
  zicht_ = TZicht{std::min(a.x(), b.x()), std::max(a.x(), b.x()), std::min(a.y(), b.y()), std::max(a.y(), b.y())};
  update();
}

void TXYPlot::Verschuiven(QPoint Afstand) {
  const QPointF a = NaarWaarde(QPointF(0, 0), size()), b = NaarWaarde(QPointF(Afstand), size());
  const double dx = a.x() - b.x(), dy = a.y() - b.y();
  TZicht z = Zicht();
  zicht_ = TZicht{z.x0 + dx, z.x1 + dx, z.y0 + dy, z.y1 + dy};
  update();
}

void TXYPlot::Herstellen() {
  zicht_.reset();
  update();
}

void TXYPlot::mousePressEvent(QMouseEvent* e) {
  if (e->button() == Qt::RightButton) {
    Herstellen();
    if (RechtsKlik) RechtsKlik();
    return;
  }
  if (e->button() != Qt::LeftButton) return;
  if (LinksKlik) LinksKlik();
  begin_ = laatste_ = e->position().toPoint();
  if (e->modifiers() & Qt::ShiftModifier)
    sleep_ = Sleep::Zoom;
  else if (e->modifiers() & Qt::ControlModifier) {
    sleep_ = Sleep::Pan;
    voorPan_ = cursor();
    setCursor(Qt::ClosedHandCursor);
  }
}

void TXYPlot::mouseMoveEvent(QMouseEvent* e) {
  const QPoint q = e->position().toPoint();
  if (sleep_ == Sleep::Pan) Verschuiven(q - laatste_);
  laatste_ = q;
  if (sleep_ == Sleep::Zoom) update();
}

void TXYPlot::mouseReleaseEvent(QMouseEvent* e) {
  if (sleep_ == Sleep::Zoom) Zoomen(QRect(begin_, e->position().toPoint()));
  if (sleep_ == Sleep::Pan) setCursor(voorPan_);
  sleep_ = Sleep::Geen;
  update();
}

}  // namespace ormitra::plots
