#include "platform/qt/Chart3D.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <numbers>

namespace platform::qt {

namespace {

double Radialen(double graden) { return graden * std::numbers::pi / 180.0; }

double Coordinaat(const TPunt3D& p, int as) { return as == 0 ? p.X : as == 1 ? p.Y
                                                                             : p.Z; }

// The shortest text that still tells the ends of an axis apart.
QString Waarde(double v) {
  if (std::fabs(v) < 1e-12) v = 0;
  return QString::number(v, 'g', 4);
}

}  // namespace

TChart3D::TChart3D(QWidget* Ouder, const char* Naam) : QWidget(Ouder) {
  setObjectName(QString::fromLatin1(Naam));
  setMinimumSize(80, 60);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setCursor(Qt::OpenHandCursor);
}

void TChart3D::Wissen() {
  segmenten_.clear();
  pen_ = {};
  update();
}

void TChart3D::NaarPunt(double X, double Y, double Z) { pen_ = {X, Y, Z}; }

void TChart3D::LijnNaar(double X, double Y, double Z) {
  const TPunt3D naar{X, Y, Z};
  segmenten_.push_back({pen_, naar, kleur_});
  pen_ = naar;
  update();
}

void TChart3D::ZettenHoeken(double X, double Y, double Z) {
  hoek_ = {X, Y, Z};
  update();
}

void TChart3D::ZettenVergroting(double Factor) {
  if (!(Factor > 0) || !std::isfinite(Factor)) return;
  vergroting_ = Factor;
  update();
}

std::array<std::pair<double, double>, 3> TChart3D::Bereik() const {
  std::array<std::pair<double, double>, 3> r;
  for (int as = 0; as < 3; ++as) {
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    for (const auto& s : segmenten_)
      for (const TPunt3D* p : {&s.Van, &s.Naar}) {
        const double v = Coordinaat(*p, as);
        if (!std::isfinite(v)) continue;
        lo = std::min(lo, v);
        hi = std::max(hi, v);
      }
    if (lo > hi)
      r[as] = {0, 1};
    else if (hi - lo <= 1e-12 * std::max(1.0, std::fabs(hi)))
      r[as] = {lo - 1, hi + 1};
    else
      r[as] = {lo, hi};
  }
  return r;
}

TPunt3D TChart3D::NaarEenheden(const TPunt3D& p) const {
  const auto b = Bereik();
  std::array<double, 3> u{};
  for (int as = 0; as < 3; ++as) {
    const double midden = 0.5 * (b[as].first + b[as].second);
    const double half = 0.5 * (b[as].second - b[as].first);
    u[as] = (Coordinaat(p, as) - midden) / half * AsMaat / 2;
  }
  if (LinksHandig) u[2] = -u[2];
  return {u[0], u[1], u[2]};
}

TPunt3D TChart3D::Draaien(const TPunt3D& u) const {
  const double a = Radialen(hoek_[0]), b = Radialen(hoek_[1]), c = Radialen(hoek_[2]);
  // About X.
  const double y1 = std::cos(a) * u.Y - std::sin(a) * u.Z;
  const double z1 = std::sin(a) * u.Y + std::cos(a) * u.Z;
  // About Y.
  const double x2 = std::cos(b) * u.X + std::sin(b) * z1;
  const double z2 = -std::sin(b) * u.X + std::cos(b) * z1;
  // About Z.
  const double x3 = std::cos(c) * x2 - std::sin(c) * y1;
  const double y3 = std::sin(c) * x2 + std::cos(c) * y1;
  return {x3, y3, z2};
}

double TChart3D::Schaal(QSize Maat) const {
  const double straal = FrameMaat / 2 * std::sqrt(3.0);
  return vergroting_ * 0.45 * std::min(Maat.width(), Maat.height()) / straal;
}

QPointF TChart3D::Pixel(const TPunt3D& u, QSize Maat) const {
  const TPunt3D v = Draaien(u);
  const double s = Schaal(Maat);
  return {0.5 * Maat.width() + s * v.X, 0.5 * Maat.height() + s * v.Y};
}

QPointF TChart3D::Projecteren(const TPunt3D& p, QSize Maat) const { return Pixel(NaarEenheden(p), Maat); }

void TChart3D::Tekenen(QPainter& p, QSize Maat) const {
  p.save();
  p.setRenderHint(QPainter::Antialiasing, true);
  const QRect veld(QPoint(0, 0), Maat);
  p.fillRect(veld, Achtergrond.isValid() ? Achtergrond : palette().color(QPalette::ToolTipBase));
  // The embossed edge: light above and left, dark below and right.
  p.setPen(QPen(palette().color(QPalette::Light), 1));
  p.drawLine(veld.topLeft(), veld.topRight());
  p.drawLine(veld.topLeft(), veld.bottomLeft());
  p.setPen(QPen(palette().color(QPalette::Dark), 1));
  p.drawLine(veld.bottomLeft(), veld.bottomRight());
  p.drawLine(veld.topRight(), veld.bottomRight());
  p.setClipRect(veld.adjusted(1, 1, -1, -1));

  QFont f = font();
  f.setPointSize(TekstGrootte);
  p.setFont(f);

  if (FrameTonen) {
    const double h = FrameMaat / 2;
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int as = 0; as < 3; ++as)
      for (int i = 0; i < 4; ++i) {
        // The four edges along this axis: the other two at ±h.
        std::array<double, 3> a{}, b{};
        const int j = (as + 1) % 3, k = (as + 2) % 3;
        a[as] = -h;
        b[as] = h;
        a[j] = b[j] = (i & 1) ? h : -h;
        a[k] = b[k] = (i & 2) ? h : -h;
        p.drawLine(Pixel({a[0], a[1], a[2]}, Maat), Pixel({b[0], b[1], b[2]}, Maat));
      }
  }

  const auto bereik = Bereik();
  const QFontMetricsF fm(f, p.device());
  std::array<std::pair<QPointF, QPointF>, 3> einden;
  if (AssenTonen) {
    // The axes cross at the data origin, or at the nearest point of the
    // contents' range when the origin lies outside it.
    std::array<double, 3> kruis{};
    for (int as = 0; as < 3; ++as) kruis[as] = std::clamp(0.0, bereik[as].first, bereik[as].second);
    p.setPen(QPen(Qt::black, 1));
    for (int as = 0; as < 3; ++as) {
      std::array<double, 3> a = kruis, b = kruis;
      a[as] = bereik[as].first;
      b[as] = bereik[as].second;
      einden[as] = {Projecteren({a[0], a[1], a[2]}, Maat), Projecteren({b[0], b[1], b[2]}, Maat)};
      p.drawLine(einden[as].first, einden[as].second);
    }
  }

  for (const auto& s : segmenten_) {
    p.setPen(QPen(s.Kleur, 2));
    p.drawLine(Projecteren(s.Van, Maat), Projecteren(s.Naar, Maat));
  }

  if (AssenTonen) {
    p.setPen(QPen(Qt::black, 1));
    // Each label stands just beyond its end of the axis, away from the
    // axis's other end. Where ends meet (at the crossing point, or an axis
    // seen end-on) a label goes round its end, a step further out if need
    // be, to the first place free of the labels written before and inside
    // the picture, so that no two labels run into each other.
    std::vector<QRectF> bezet;
    const QRectF binnen = QRectF(veld).adjusted(1, 1, -1, -1);
    const auto schrijven = [&](QPointF punt, QPointF weg, const QString& tekst) {
      const QSizeF m(fm.horizontalAdvance(tekst), fm.height());
      std::vector<QPointF> richtingen;
      const double lengte = std::hypot(weg.x(), weg.y());
      if (lengte > 1) richtingen.push_back(weg / lengte);
      for (int i = 0; i < 8; ++i) richtingen.emplace_back(std::cos(i * std::numbers::pi / 4), std::sin(i * std::numbers::pi / 4));
      std::optional<QRectF> vrij, binnenVrij;
      QRectF eerste;
      for (double extra : {3.0, 3.0 + m.height()})
        for (const QPointF& r : richtingen) {
          // Along r until the box's edge is `extra` off the point.
          const double tx = std::fabs(r.x()) > 1e-9 ? (m.width() / 2 + extra) / std::fabs(r.x()) : 1e300;
          const double ty = std::fabs(r.y()) > 1e-9 ? (m.height() / 2 + extra) / std::fabs(r.y()) : 1e300;
          const QPointF c = punt + r * std::min(tx, ty);
          const QRectF vak(c - QPointF(m.width() / 2, m.height() / 2), m);
          if (eerste.isNull()) eerste = vak;
          if (std::any_of(bezet.begin(), bezet.end(), [&](const QRectF& b) { return b.intersects(vak); })) continue;
          if (!vrij) vrij = vak;
          if (!binnenVrij && binnen.contains(vak)) binnenVrij = vak;
        }
      const QRectF vak = binnenVrij.value_or(vrij.value_or(eerste));
      bezet.push_back(vak);
      p.drawText(vak, Qt::AlignCenter, tekst);
    };
    for (int as = 0; as < 3; ++as) {
      const auto [pa, pb] = einden[as];
      schrijven(pa, pa - pb, Waarde(bereik[as].first));
      schrijven(pb, pb - pa, AsNamen[as] + QStringLiteral(" ") + Waarde(bereik[as].second));
    }
  }
  p.restore();
}

QImage TChart3D::NaarAfbeelding(QSize Maat) const {
  QImage beeld(Maat.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
  beeld.fill(Qt::white);
  QPainter p(&beeld);
  Tekenen(p, Maat);
  return beeld;
}

void TChart3D::Slepen(QPoint Afstand) {
  hoek_[2] = std::fmod(hoek_[2] + Afstand.x() * GradenPerPixel, 360.0);
  hoek_[0] = std::fmod(hoek_[0] + Afstand.y() * GradenPerPixel, 360.0);
  update();
}

void TChart3D::paintEvent(QPaintEvent*) {
  QPainter p(this);
  Tekenen(p, size());
}

void TChart3D::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return QWidget::mousePressEvent(e);
  slepen_ = true;
  laatste_ = e->position().toPoint();
  setCursor(Qt::ClosedHandCursor);
}

void TChart3D::mouseMoveEvent(QMouseEvent* e) {
  if (!slepen_) return QWidget::mouseMoveEvent(e);
  const QPoint nu = e->position().toPoint();
  Slepen(nu - laatste_);
  laatste_ = nu;
}

void TChart3D::mouseReleaseEvent(QMouseEvent* e) {
  if (!slepen_) return QWidget::mouseReleaseEvent(e);
  slepen_ = false;
  setCursor(Qt::OpenHandCursor);
}

}  // namespace platform::qt
