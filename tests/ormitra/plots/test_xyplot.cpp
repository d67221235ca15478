// The plot widget: tick labels and the range of equal ends, axes running
// either way, the data field handed to the after-paint callback, pictures at
// a given size (image, SVG), the copy to the clipboard hook, and zoom, pan
// and reset driven by the mouse as the user does.

#include <gtest/gtest.h>

#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

#include "ormitra/plots/XYPlot.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/Vensterhaken.h"
#include "tests/ormitra/plots/PdfWoorden.h"

namespace ormitra::plots {
namespace {

TEST(XYPlotTest, LabelsAndEqualEnds) {
  TPlotAs as;
  as.Min = -13;
  as.Max = 46;
  as.Ticks = 6;
  // (46 - -13) / 5 = 11.8
  const std::vector<QString> verwacht = {"-13", "-1.2", "10.6", "22.4", "34.2", "46"};
  EXPECT_EQ(AsLabels(as), verwacht);
  as.Min = 0;
  as.Max = 10;
  as.Ticks = 11;
  EXPECT_EQ(AsLabels(as).at(3), "3");
  EXPECT_EQ(AsLabels(as).size(), 11u);
  // A curve of zeros: the axis still spans a range.
  EXPECT_EQ(ToonbaarBereik(0, 0), std::make_pair(-1.0, 1.0));
  EXPECT_EQ(ToonbaarBereik(5, 5), std::make_pair(4.0, 6.0));
  EXPECT_EQ(ToonbaarBereik(2, 1), std::make_pair(1.0, 2.0));
  as.Min = as.Max = 0;
  EXPECT_EQ(AsLabels(as).front(), "-1");
  EXPECT_EQ(AsLabels(as).back(), "1");
}

TEST(XYPlotTest, InvertedAxesAndTheDataField) {
  test::ZorgenVoorApplicatie();
  TXYPlot plot;
  plot.resize(400, 300);
  plot.ZettenBereik(0, 10, 0, 20);
  const QSize maat(400, 300);
  const QRect v = plot.DataVeld(maat);
  struct Geval {
    bool xOm, yOm;
    QPointF hoek;  // pixel of the data point (10, 20)
  } gevallen[] = {{false, false, QPointF(v.left() + v.width(), v.top())},
                  {true, false, QPointF(v.left(), v.top())},
                  {false, true, QPointF(v.left() + v.width(), v.top() + v.height())},
                  {true, true, QPointF(v.left(), v.top() + v.height())}};
  for (const Geval& g : gevallen) {
    plot.Onder.Omgekeerd = g.xOm;
    plot.Links.Omgekeerd = g.yOm;
    EXPECT_EQ(plot.NaarPixel(QPointF(10, 20), maat), g.hoek) << g.xOm << g.yOm;
    const QPointF terug = plot.NaarWaarde(plot.NaarPixel(QPointF(3, 7), maat), maat);
    EXPECT_NEAR(terug.x(), 3, 1e-9);
    EXPECT_NEAR(terug.y(), 7, 1e-9);
  }
  // The after-paint callback gets the data field of the drawing's size.
  QRect gezien;
  plot.NaTekenen = [&](QPainter&, const QRect& veld) { gezien = veld; };
  const QImage beeld = plot.NaarAfbeelding(QSize(640, 480));
  EXPECT_EQ(beeld.size(), QSize(640, 480));
  EXPECT_EQ(gezien, plot.DataVeld(QSize(640, 480)));
  // The field is cream, the margin white.
  EXPECT_EQ(beeld.pixelColor(gezien.center()), plot.Veldkleur);
  EXPECT_EQ(beeld.pixelColor(1, 1), QColor(Qt::white));
}

// The tick labels read back from a PDF page of the plot's own size: every
// label written is whole (its full text, inside the page) and none runs
// into another. Cases: the stiffness of a diaphragm wall (seven-digit
// numbers; the last one stood centred on the field's right end with only
// two digits' room right of it), the same in one of the three narrow plots
// of the force window (six labels of 50 px on a field of 220 px ran
// together), an axis running the other way, and a low plot whose eleven
// depth labels were closer than a text's height.
TEST(XYPlotTest, TickLabelsStayWholeAndApart) {
  test::ZorgenVoorApplicatie();
  struct Geval {
    const char* naam;
    double x0, x1, y0, y1;
    bool xOm;
    int yTicks;
    QSize maat;
  } gevallen[] = {{"stiffness", 0, 2937316, 0, 23, false, 11, {920, 460}},
                  {"narrow", 0, 2937316, 0, 23, false, 11, {300, 420}},
                  {"reversed", -8.697, 15.09, 0, 22, true, 11, {250, 400}},
                  {"low", -307, 307, 0, 22, false, 11, {600, 120}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    TXYPlot plot;
    plot.Onder.Ticks = 6;
    plot.Onder.Omgekeerd = g.xOm;
    plot.Links.Ticks = g.yTicks;
    plot.Links.Omgekeerd = true;
    plot.ZettenBereik(g.x0, g.x1, g.y0, g.y1);
    QStringList labels;
    for (const QString& s : AsLabels(plot.Onder)) labels << s;
    for (const QString& s : AsLabels(plot.Links)) labels << s;
    const auto gevonden = test::WoordenVanTekening(g.maat, [&](QPainter& p) { plot.Tekenen(p, g.maat); });
    test::VerwachtHeelEnLos(gevonden, labels, g.maat);
    // Every other label at least: one that would run into its neighbour is
    // left out.
    EXPECT_GE(gevonden.size(), labels.size() / 2);
  }
}

TEST(XYPlotTest, SeriesAreDrawnAndPicturesCopied) {
  ormitra::test::DialogenOpname dialogen;
  test::ZorgenVoorApplicatie();
  TXYPlot plot;
  plot.resize(300, 200);
  plot.ZettenBereik(0, 0, 0, 0);  // all zero: still a valid picture
  TPlotReeks r;
  r.Kleur = Qt::red;
  r.Dikte = 3;
  r.Punten = {{0, -1}, {0, 1}};
  plot.Reeksen.push_back(r);
  const QImage beeld = plot.NaarAfbeelding(plot.size());
  const QPointF midden = plot.NaarPixel(QPointF(0, 0), plot.size());
  EXPECT_EQ(beeld.pixelColor(midden.toPoint()), QColor(Qt::red));

  const QByteArray svg = plot.NaarSvg(QSize(500, 400));
  QSvgRenderer lezer(svg);
  ASSERT_TRUE(lezer.isValid());
  EXPECT_EQ(lezer.viewBox(), QRect(0, 0, 500, 400));

  std::unique_ptr<QMimeData> klembord;
  dialogen.klembord = [&](QMimeData* m) { klembord.reset(m); };
  plot.KopierenNaarKlembord();
  ASSERT_TRUE(klembord);
  EXPECT_TRUE(klembord->hasFormat("image/svg+xml"));
  EXPECT_TRUE(QSvgRenderer(klembord->data("image/svg+xml")).isValid());
  QImage png;
  ASSERT_TRUE(png.loadFromData(klembord->data("image/png"), "PNG"));
  EXPECT_EQ(png.size(), plot.size());
}

void Muis(QWidget* w, QEvent::Type t, QPoint p, Qt::MouseButton b, Qt::KeyboardModifiers m) {
  QMouseEvent e(t, QPointF(p), w->mapToGlobal(QPointF(p)), b, t == QEvent::MouseButtonRelease ? Qt::NoButton : b, m);
  QApplication::sendEvent(w, &e);
}

TEST(XYPlotTest, ShiftDragZoomsCtrlDragPansRightClickResets) {
  test::ZorgenVoorApplicatie();
  TXYPlot plot;
  plot.resize(400, 300);
  plot.ZettenBereik(0, 100, 0, 50);
  const QPoint a = plot.NaarPixel(QPointF(20, 10), plot.size()).toPoint();
  const QPoint b = plot.NaarPixel(QPointF(60, 30), plot.size()).toPoint();
  Muis(&plot, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::ShiftModifier);
  Muis(&plot, QEvent::MouseMove, b, Qt::LeftButton, Qt::ShiftModifier);
  Muis(&plot, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::ShiftModifier);
  ASSERT_TRUE(plot.Ingezoomd());
  EXPECT_NEAR(plot.ToonXMin(), 20, 0.5);
  EXPECT_NEAR(plot.ToonXMax(), 60, 0.5);
  EXPECT_NEAR(plot.ToonYMin(), 10, 0.5);
  EXPECT_NEAR(plot.ToonYMax(), 30, 0.5);

  // Dragging the picture 100 px to the right shows what lay to its left.
  const double breedte = plot.ToonXMax() - plot.ToonXMin();
  const double x0 = plot.ToonXMin();
  const double perPixel = breedte / plot.DataVeld().width();
  Muis(&plot, QEvent::MouseButtonPress, QPoint(150, 150), Qt::LeftButton, Qt::ControlModifier);
  Muis(&plot, QEvent::MouseMove, QPoint(250, 150), Qt::LeftButton, Qt::ControlModifier);
  Muis(&plot, QEvent::MouseButtonRelease, QPoint(250, 150), Qt::LeftButton, Qt::ControlModifier);
  EXPECT_NEAR(plot.ToonXMin(), x0 - 100 * perPixel, 1e-6);
  EXPECT_NEAR(plot.ToonXMax() - plot.ToonXMin(), breedte, 1e-9);

  bool rechts = false;
  plot.RechtsKlik = [&] { rechts = true; };
  Muis(&plot, QEvent::MouseButtonPress, QPoint(100, 100), Qt::RightButton, Qt::NoModifier);
  EXPECT_TRUE(rechts);
  EXPECT_FALSE(plot.Ingezoomd());
  EXPECT_EQ(plot.ToonXMin(), 0);
  EXPECT_EQ(plot.ToonXMax(), 100);
  // A drag without a key does nothing.
  Muis(&plot, QEvent::MouseButtonPress, a, Qt::LeftButton, Qt::NoModifier);
  Muis(&plot, QEvent::MouseButtonRelease, b, Qt::LeftButton, Qt::NoModifier);
  EXPECT_FALSE(plot.Ingezoomd());
}

}  // namespace
}  // namespace ormitra::plots
