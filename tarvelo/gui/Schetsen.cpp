/*
 * Paints small explanatory line sketches, one kind per widget, chosen when the widget is
 * constructed. Each repaint starts from a white background and places everything from the current
 * width and height, so a resized sketch needs no stored geometry. Coordinates are widget pixels
 * with y running down, so a positive angle turns clockwise on the screen.
 */
#include "tarvelo/gui/Schetsen.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "tarvelo/core/QarnDecla.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

void Pijl(QPainter& p, QPointF van, QPointF naar) {
  p.drawLine(van, naar);
  const double hoek = std::atan2(naar.y() - van.y(), naar.x() - van.x());
  // The barbs turn 2.6 radians (about 149 degrees) either way from the direction of travel, so
  // they point back along the shaft. For an arrow to the right they end about 6.9 pixels behind
  // the tip and 4.1 above and below it.
  for (double d : {2.6, -2.6})
    p.drawLine(naar, naar + QPointF(8 * std::cos(hoek + d), 8 * std::sin(hoek + d)));
}

}  // namespace

TSchets::TSchets(QWidget* ouder, const char* naam, Soort soort) : QWidget(ouder), soort_(soort) {
  setObjectName(QString::fromLatin1(naam));
  // The drawing uses fixed pixel offsets; at this size the leftmost pile of the numbering sketch
  // is still centred at x = 45.
  setMinimumSize(150, 120);
}

void TSchets::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), Qt::white);
  p.setPen(QPen(Qt::black, 1.5));
  const QString x = QString::fromStdString(Tekst(146)), y = QString::fromStdString(Tekst(147));
  const double w = width(), h = height();
  switch (soort_) {
    case Soort::Assen: {
      const QPointF o(25, 25);
      Pijl(p, o, {w - 15, 25});
      Pijl(p, o, {25, h - 15});
      p.drawText(QPointF(w - 60, 45), x);
      p.drawText(QPointF(32, h - 15), y);
      p.drawEllipse(o, 3, 3);
      break;
    }
    case Soort::Helling: {
      // A pile leaning 1 across for n down.
      const QPointF kop(w * 0.35, 15), voet(w * 0.65, h - 15);
      p.setPen(QPen(Qt::darkGray, 6));
      p.drawLine(kop, voet);
      p.setPen(QPen(Qt::blue, 1, Qt::DashLine));
      p.drawLine(kop, QPointF(kop.x(), voet.y()));
      p.drawLine(QPointF(kop.x(), voet.y()), voet);
      p.setPen(Qt::black);
      p.drawText(QPointF(kop.x() - 20, (kop.y() + voet.y()) / 2), QStringLiteral("n"));
      p.drawText(QPointF((kop.x() + voet.x()) / 2 - 3, voet.y() + 12), QStringLiteral("1"));
      break;
    }
    case Soort::Richting: {
      const QPointF o(30, 30);
      Pijl(p, o, {w - 15, 30});
      Pijl(p, o, {30, h - 15});
      p.drawText(QPointF(w - 50, 22), QStringLiteral("X"));
      p.drawText(QPointF(38, h - 15), QStringLiteral("Y"));
      p.setPen(QPen(Qt::red, 2));
      const double a = 35 * M_PI / 180, r = std::min(w, h) * 0.6;
      Pijl(p, o, o + QPointF(r * std::cos(a), r * std::sin(a)));
      p.setPen(QPen(Qt::black, 1));
      // Qt counts arc angles in sixteenths of a degree, counterclockwise when positive; the minus
      // sign makes the arc run down from the X axis to the red arrow.
      p.drawArc(QRectF(o.x() - 30, o.y() - 30, 60, 60), 0, -35 * 16);
      p.drawText(QPointF(o.x() + 34, o.y() + 18), QString::fromStdString(Tekst(77)));
      break;
    }
    case Soort::Nummering: {
      // Row by row towards smaller X, each next row towards smaller Y.
      int k = 1;
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 3; ++i) {
          // At 150 by 120, pile 1 is at (125, 95), pile 3 at (45, 95) and pile 4 at (125, 55).
          const QPointF c(w - 25 - i * 40, h - 25 - j * 40);
          p.drawRect(QRectF(c.x() - 4, c.y() - 4, 8, 8));
          p.drawText(QPointF(c.x() + 6, c.y() - 6), QString::number(k++));
        }
      p.setPen(QPen(Qt::blue, 1));
      Pijl(p, {10, 12}, {w - 10, 12});
      p.drawText(QPointF(w - 25, 28), QStringLiteral("X"));
      break;
    }
  }
}

}  // namespace tarvelo
