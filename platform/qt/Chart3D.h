#pragma once
// A small three-dimensional line chart over QPainter: polylines drawn like a
// pen (move, then lines, each segment in the colour set before it), seen in
// an orthographic projection inside a cube-shaped frame with three named
// axes. The user turns the view by dragging with the left button; the owner
// sets the magnification. The contents are fitted into the axes
// automatically, each axis on its own scale (not isometric), so curves of
// very different units share one picture.
//
// Coordinates. A data point p is first scaled per axis into chart units:
// u = (p - c) / h * AsMaat / 2, c the middle and h the half-width of the
// contents' range on that axis (h = 1 when the range is a single value), so
// the contents fill -AsMaat/2..AsMaat/2. Left-handed axes negate u.z. The
// view turns u by Rz(HoekZ) * Ry(HoekY) * Rx(HoekX) (degrees, about the
// fixed axes, X first). The turned point's x and y are the pixel offsets
// from the widget's middle, y down the screen, times
// Schaal = Vergroting * 0.45 * min(width, height) / (FrameMaat / 2 * sqrt 3):
// at magnification 1 the sphere around the frame cube fills 90 % of the
// shorter side, whatever the angles, so turning never changes the size.

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

class QPainter;

namespace platform::qt {

struct TPunt3D {
  double X = 0, Y = 0, Z = 0;
};

struct TSegment3D {
  TPunt3D Van, Naar;
  QColor Kleur;
};

class TChart3D : public QWidget {
 public:
  explicit TChart3D(QWidget* Ouder = nullptr, const char* Naam = "Chart3D");

  // Settings; a change is shown at the next paint.
  std::array<QString, 3> AsNamen{QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z")};
  double AsMaat = 700;     // length of each axis, chart units
  double FrameMaat = 800;  // edge of the frame cube, chart units
  bool LinksHandig = true;
  bool AssenTonen = true, FrameTonen = true;
  QColor Achtergrond;    // invalid: the palette's tooltip background
  int TekstGrootte = 8;  // points
  double GradenPerPixel = 0.5;

  // Drawing, as with a pen. Wissen empties the chart; Kleur applies to the
  // segments drawn after it.
  void Wissen();
  void ZettenKleur(const QColor& Kleur) { kleur_ = Kleur; }
  void NaarPunt(double X, double Y, double Z);
  void LijnNaar(double X, double Y, double Z);
  const std::vector<TSegment3D>& Segmenten() const { return segmenten_; }

  void ZettenHoeken(double X, double Y, double Z);
  double HoekX() const { return hoek_[0]; }
  double HoekY() const { return hoek_[1]; }
  double HoekZ() const { return hoek_[2]; }
  void ZettenVergroting(double Factor);
  double Vergroting() const { return vergroting_; }

  // The contents' range per axis (a single value is widened by 1 either
  // way); {0, 1} on every axis for an empty chart.
  std::array<std::pair<double, double>, 3> Bereik() const;
  // Chart units of a data point (before turning).
  TPunt3D NaarEenheden(const TPunt3D& p) const;
  // Turned chart units of a point in chart units.
  TPunt3D Draaien(const TPunt3D& u) const;
  // Pixel of a data point in a drawing of size Maat.
  QPointF Projecteren(const TPunt3D& p, QSize Maat) const;
  double Schaal(QSize Maat) const;

  // The whole chart on p into (0, 0, Maat): any paint device, so also an
  // image or a printer page.
  void Tekenen(QPainter& p, QSize Maat) const;
  QImage NaarAfbeelding(QSize Maat) const;
  QImage NaarAfbeelding() const { return NaarAfbeelding(size()); }

  // What a drag by Afstand pixels does: horizontal turns about Z, vertical
  // about X. Also for tests.
  void Slepen(QPoint Afstand);

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  QPointF Pixel(const TPunt3D& u, QSize Maat) const;  // u in chart units
  std::vector<TSegment3D> segmenten_;
  TPunt3D pen_{};
  QColor kleur_ = Qt::black;
  std::array<double, 3> hoek_{110, 150, 210};
  double vergroting_ = 1;
  bool slepen_ = false;
  QPoint laatste_;
};

}  // namespace platform::qt
