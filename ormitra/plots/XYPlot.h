#pragma once
// The two-dimensional plot of the result windows: a data field with a left
// and a bottom axis (tick count, label pattern, caption, grid, either axis
// may run the other way), mirrored right and top axes without grid, and
// series of points drawn as lines with marks. The user zooms into a
// rectangle dragged with Shift and the left button, pans with Ctrl and the
// left button and goes back to the set ranges with the right button.
//
// After every paint the owner may draw on top through NaTekenen, which gets
// the data field; the same drawing runs for an image, an SVG picture and a
// printed page at any size, so that pictures and pages look as the screen.

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QMimeData;
class QPainter;

namespace ormitra::plots {

struct TPlotAs {
  double Min = 0, Max = 1;
  // Values grow to the left (bottom axis) or downwards (left axis).
  bool Omgekeerd = false;
  int Ticks = 6;  // labelled ticks, both ends included
  std::string Patroon = "###0.##";
  QString Titel;
  bool Raster = true;
};

enum class TMerk { Geen,
                   Kruis,
                   Driehoek,
                   Vierkant };

struct TPlotReeks {
  std::vector<QPointF> Punten;
  QColor Kleur = Qt::red;
  int Dikte = 1;
  bool Lijn = true;
  Qt::PenStyle Stijl = Qt::SolidLine;
  TMerk Merk = TMerk::Geen;
  QString Legenda;
};

// The range an axis shows for Min..Max: equal (or non-finite) ends are
// widened by 1 either way, so that a curve of zeros keeps a usable axis.
std::pair<double, double> ToonbaarBereik(double Min, double Max);
// The labels of an axis, from its low end up.
std::vector<QString> AsLabels(const TPlotAs& As);

class TXYPlot : public QWidget {
 public:
  explicit TXYPlot(QWidget* Ouder = nullptr, const char* Naam = "XYPlot");

  TPlotAs Links, Onder;
  QColor Veldkleur = QColor(0xF5, 0xF6, 0xE4);
  std::vector<TPlotReeks> Reeksen;
  // Runs after every drawing, with the data field, in the painter's
  // coordinates.
  std::function<void(QPainter& p, const QRect& Veld)> NaTekenen;
  // A press of the right button, after the ranges were reset.
  std::function<void()> RechtsKlik;
  // A press of the left button, before a zoom or pan it may start.
  std::function<void()> LinksKlik;

  // The ranges of both axes at once; a zoom or pan ends.
  void ZettenBereik(double XMin, double XMax, double YMin, double YMax);
  // What the axes show now (the set ranges, or the zoomed part).
  double ToonXMin() const, ToonXMax() const, ToonYMin() const, ToonYMax() const;
  bool Ingezoomd() const { return zicht_.has_value(); }

  // The data field of a drawing of size Maat.
  QRect DataVeld(QSize Maat) const;
  QRect DataVeld() const { return DataVeld(size()); }
  // Pixel of a data point in a drawing of size Maat, and back.
  QPointF NaarPixel(QPointF Punt, QSize Maat) const;
  QPointF NaarWaarde(QPointF Pixel, QSize Maat) const;

  // The plot's font sized in pixels, so that a drawing scaled onto a page
  // keeps its text in proportion with the lines.
  QFont TekenFont() const;
  // The whole plot drawn on p into (0, 0, Maat).
  void Tekenen(QPainter& p, QSize Maat) const;
  // The size of the drawing under way (for NaTekenen, which places its
  // text by fractions of the whole drawing).
  QSize TekenMaat() const { return tekenMaat_; }
  QImage NaarAfbeelding(QSize Maat) const;
  QByteArray NaarSvg(QSize Maat) const;
  // SVG and PNG of the plot at its own size, for the clipboard.
  QMimeData* NaarMimeData() const;
  void KopierenNaarKlembord() const;

  // What the mouse does, also for tests: zoom into a pixel rectangle of the
  // widget, pan by a pixel distance, back to the set ranges.
  void Zoomen(const QRect& Pixels);
  void Verschuiven(QPoint Afstand);
  void Herstellen();

 protected:
  void paintEvent(QPaintEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  struct TZicht {
    double x0, x1, y0, y1;
  };
  TZicht Zicht() const;
  enum class Sleep { Geen,
                     Zoom,
                     Pan } sleep_ = Sleep::Geen;
  QPoint begin_, laatste_;
  QCursor voorPan_;  // the plot's own cursor, back after a pan
  std::optional<TZicht> zicht_;
  mutable QSize tekenMaat_;
};


}  // namespace ormitra::plots
