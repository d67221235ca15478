#include "ormitra/plots/Tekenlaag.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <cmath>

namespace ormitra {

namespace {

QColor Kleur(TKleur k) { return QColor(int(k & 0xFF), int((k >> 8) & 0xFF), int((k >> 16) & 0xFF)); }

Qt::BrushStyle Patroon(TVulStijl s) {
  switch (s) {
    case TVulStijl::Vol:
      return Qt::SolidPattern;
    case TVulStijl::Leeg:
      return Qt::NoBrush;
    case TVulStijl::Voorwaarts:
      return Qt::FDiagPattern;
    case TVulStijl::Achterwaarts:
      return Qt::BDiagPattern;
    case TVulStijl::Kruis:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// The angle in degrees (counter-clockwise, y up) of a point seen from the
// box's centre, as the arc's start and end are given.
double Hoek(double cx, double cy, double x, double y) { return std::atan2(-(y - cy), x - cx) * 180.0 / M_PI; }

}  // namespace

TPainterCanvas::TPainterCanvas(QPainter& p) : p_(p) {
  p_.setRenderHint(QPainter::Antialiasing, false);
  p_.setRenderHint(QPainter::TextAntialiasing, true);
  p_.setBackgroundMode(Qt::OpaqueMode);
  p_.setBackground(Qt::white);
  Pen(0, TPenStijl::Vol, 1);
  Vulling(TVulStijl::Vol, kleur::Wit);
}

void TPainterCanvas::Pen(TKleur k, TPenStijl s, int b) {
  penBreedte_ = b;
  QPen pen(Kleur(k));
  pen.setWidth(std::max(b, 1));
  pen.setStyle(s == TPenStijl::Streep ? Qt::DashLine : s == TPenStijl::Punt ? Qt::DotLine
                                                                            : Qt::SolidLine);
  pen.setCapStyle(Qt::FlatCap);
  p_.setPen(pen);
}

void TPainterCanvas::Font(const QString& naam, int punten, TKleur k, bool vet) {
  QFont f(naam);
  f.setPointSize(std::max(punten, 1));
  f.setBold(vet);
  p_.setFont(f);
  fontKleur_ = k;
}

void TPainterCanvas::Vulling(TVulStijl s, TKleur k) {
  vulStijl_ = s;
  p_.setBrush(QBrush(Kleur(k), Patroon(s)));
}

void TPainterCanvas::Lijn(int x1, int y1, int x2, int y2) { p_.drawLine(x1, y1, x2, y2); }

void TPainterCanvas::Tekst(int x, int y, const QString& t) {
  const QPen pen = p_.pen();
  const QFontMetrics m(p_.font(), p_.device());
  const QRect vak(x, y, m.horizontalAdvance(t), m.height());
  if (vulStijl_ != TVulStijl::Leeg) p_.fillRect(vak, Qt::white);
  p_.setPen(Kleur(fontKleur_));
  p_.drawText(x, y + m.ascent(), t);
  p_.setPen(pen);
}

QSize TPainterCanvas::TekstMaat(const QString& t) const {
  const QFontMetrics m(p_.font(), p_.device());
  return {m.horizontalAdvance(t), m.height()};
}

void TPainterCanvas::Ellips(int x1, int y1, int x2, int y2) { p_.drawEllipse(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))); }

void TPainterCanvas::Rechthoek(int x1, int y1, int x2, int y2) {
  p_.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void TPainterCanvas::Boog(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
  const double cx = 0.5 * (x1 + x2), cy = 0.5 * (y1 + y2);
  const double a1 = Hoek(cx, cy, xs, ys);
  double a2 = Hoek(cx, cy, xe, ye);
  double span = a2 - a1;
  while (span <= 0) span += 360;
  const QBrush b = p_.brush();
  p_.setBrush(Qt::NoBrush);
  p_.drawArc(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), qRound(a1 * 16), qRound(span * 16));
  p_.setBrush(b);
}

void TPainterCanvas::Afbeelding(int x1, int y1, int x2, int y2, const QImage& beeld) {
  p_.drawImage(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)), beeld);
}

void TPainterCanvas::Viewport(int x1, int y1, int x2, int y2) {
  p_.resetTransform();
  p_.setClipRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1)));
  p_.translate(x1, y1);
}

// ---------------------------------------------------------------------------

void TOpnameCanvas::Opnemen(TTekenOpdracht::Soort s, std::vector<int> g, const QString& t) {
  TTekenOpdracht o = huidig_;
  o.soort = s;
  o.getallen = std::move(g);
  o.tekst = t;
  opdrachten.push_back(std::move(o));
}

void TOpnameCanvas::Pen(TKleur k, TPenStijl s, int b) {
  huidig_.penKleur = k;
  huidig_.penStijl = s;
  huidig_.penBreedte = b;
}
void TOpnameCanvas::Font(const QString&, int punten, TKleur k, bool vet) {
  huidig_.fontPunten = punten;
  huidig_.fontKleur = k;
  huidig_.fontVet = vet;
}
void TOpnameCanvas::Vulling(TVulStijl s, TKleur k) {
  huidig_.vulStijl = s;
  huidig_.vulKleur = k;
}
void TOpnameCanvas::Lijn(int x1, int y1, int x2, int y2) { Opnemen(TTekenOpdracht::Lijn, {x1, y1, x2, y2}); }
void TOpnameCanvas::Tekst(int x, int y, const QString& t) { Opnemen(TTekenOpdracht::Tekst, {x, y}, t); }
void TOpnameCanvas::Ellips(int x1, int y1, int x2, int y2) { Opnemen(TTekenOpdracht::Ellips, {x1, y1, x2, y2}); }
void TOpnameCanvas::Rechthoek(int x1, int y1, int x2, int y2) { Opnemen(TTekenOpdracht::Rechthoek, {x1, y1, x2, y2}); }
void TOpnameCanvas::Boog(int x1, int y1, int x2, int y2, int xs, int ys, int xe, int ye) {
  Opnemen(TTekenOpdracht::Boog, {x1, y1, x2, y2, xs, ys, xe, ye});
}
void TOpnameCanvas::Afbeelding(int x1, int y1, int x2, int y2, const QImage&) {
  Opnemen(TTekenOpdracht::Afbeelding, {x1, y1, x2, y2});
}
void TOpnameCanvas::Viewport(int x1, int y1, int x2, int y2) { Opnemen(TTekenOpdracht::Viewport, {x1, y1, x2, y2}); }

std::vector<QString> TOpnameCanvas::Teksten() const {
  std::vector<QString> t;
  for (const auto& o : opdrachten)
    if (o.soort == TTekenOpdracht::Tekst) t.push_back(o.tekst);
  return t;
}

std::vector<TTekenOpdracht> TOpnameCanvas::Van(TTekenOpdracht::Soort s) const {
  std::vector<TTekenOpdracht> r;
  for (const auto& o : opdrachten)
    if (o.soort == s) r.push_back(o);
  return r;
}

}  // namespace ormitra
