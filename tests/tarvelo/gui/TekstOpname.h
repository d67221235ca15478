#pragma once
// A paint device that records the texts a painter writes and where (the
// box of each, from the font it was written in), and draws nothing else.

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRect>
#include <QString>
#include <vector>

namespace tarvelo {

// Records the texts a painter writes and where (the box of each, from the
// font it was written in), and draws nothing else.
class TekstOpname : public QPaintEngine {
 public:
  struct Geschreven {
    QString tekst;
    QRect vlak;
  };
  std::vector<Geschreven> teksten;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPath(const QPainterPath&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  // The box leaves out the spaces a number is padded with.
  void drawTextItem(const QPointF& p, const QTextItem& t) override {
    const QFontMetrics maat(t.font());
    const QPoint basis = p.toPoint();
    const QString tekst = t.text(), kern = tekst.trimmed();
    const int voor = kern.isEmpty() ? 0 : maat.horizontalAdvance(tekst.left(tekst.indexOf(kern)));
    teksten.push_back(
        {kern, QRect(basis.x() + voor, basis.y() - maat.ascent(), maat.horizontalAdvance(kern), maat.height())});
  }
  Type type() const override { return User; }
};

class OpnameVlak : public QPaintDevice {
 public:
  OpnameVlak(int w, int h) : w_(w), h_(h) {}
  QPaintEngine* paintEngine() const override { return &motor; }
  mutable TekstOpname motor;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth: return w_;
      case PdmHeight: return h_;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return 96;
      case PdmDepth: return 32;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
      default: return 0;
    }
  }

 private:
  int w_, h_;
};

}  // namespace tarvelo
