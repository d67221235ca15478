// The three-dimensional line chart: the fit of the contents into the axes,
// the turn and the projection checked against hand computations, the
// magnification, the colour of each segment, turning by a mouse drag, and a
// picture rendered at a given size.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>

#include "tests/ormitra/Schermbeeld.h"
#include "platform/qt/Chart3D.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/plots/PdfWoorden.h"

namespace platform::qt {
namespace {

class Chart3DTest : public testing::Test {
 protected:
  void SetUp() override { ormitra::test::ZorgenVoorApplicatie(); }
};

// One segment from the origin to (10, 2, -5): ranges x 0..10, y 0..2,
// z -5..0, so the far end lies in a corner of the axes cube.
void EenSegment(TChart3D& c) {
  c.Wissen();
  c.ZettenKleur(Qt::red);
  c.NaarPunt(0, 0, 0);
  c.LijnNaar(10, 2, -5);
}

TEST_F(Chart3DTest, ContentsFillTheAxesEachOnItsOwnScale) {
  TChart3D c;
  EenSegment(c);
  const auto b = c.Bereik();
  EXPECT_EQ(b[0], std::make_pair(0.0, 10.0));
  EXPECT_EQ(b[1], std::make_pair(0.0, 2.0));
  EXPECT_EQ(b[2], std::make_pair(-5.0, 0.0));
  // (10 - 5) / 5 * 350 = 350; (2 - 1) / 1 * 350 = 350;
  // (-5 + 2.5) / 2.5 * 350 = -350, negated by the left-handed axes.
  TPunt3D u = c.NaarEenheden({10, 2, -5});
  EXPECT_DOUBLE_EQ(u.X, 350);
  EXPECT_DOUBLE_EQ(u.Y, 350);
  EXPECT_DOUBLE_EQ(u.Z, 350);
  u = c.NaarEenheden({5, 1, -2.5});
  EXPECT_DOUBLE_EQ(u.X, 0);
  EXPECT_DOUBLE_EQ(u.Y, 0);
  EXPECT_DOUBLE_EQ(u.Z, 0);
  c.LinksHandig = false;
  EXPECT_DOUBLE_EQ(c.NaarEenheden({10, 2, -5}).Z, -350);

  // A single value on an axis is widened by 1 either way; an empty chart
  // spans 0..1.
  c.Wissen();
  c.NaarPunt(0, 3, 7);
  c.LijnNaar(4, 3, 7);
  EXPECT_EQ(c.Bereik()[1], std::make_pair(2.0, 4.0));
  EXPECT_EQ(c.Bereik()[2], std::make_pair(6.0, 8.0));
  c.Wissen();
  EXPECT_EQ(c.Bereik()[0], std::make_pair(0.0, 1.0));
}

TEST_F(Chart3DTest, TurnMatchesHandComputation) {
  TChart3D c;
  struct Geval {
    double ax, ay, az;
    TPunt3D u, verwacht;
  };
  const double r = std::sqrt(0.5);
  const Geval gevallen[] = {
      // About X by 90: (x, y, z) -> (x, -z, y).
      {90, 0, 0, {1, 2, 3}, {1, -3, 2}},
      // About Y by 90: (x, y, z) -> (z, y, -x).
      {0, 90, 0, {1, 2, 3}, {3, 2, -1}},
      // About Z by 90: (x, y, z) -> (-y, x, z).
      {0, 0, 90, {1, 2, 3}, {-2, 1, 3}},
      // X first, then Y: (0, 0, 1) -X90-> (0, -1, 0) -Y90-> (0, -1, 0).
      {90, 90, 0, {0, 0, 1}, {0, -1, 0}},
      // (1, 0, 0) -Y90-> (0, 0, -1), then Z by 45 leaves it.
      {0, 90, 45, {1, 0, 0}, {0, 0, -1}},
      // Z by 45: (1, 0, 0) -> (r, r, 0).
      {0, 0, 45, {1, 0, 0}, {r, r, 0}},
  };
  for (const auto& g : gevallen) {
    c.ZettenHoeken(g.ax, g.ay, g.az);
    const TPunt3D v = c.Draaien(g.u);
    SCOPED_TRACE(testing::Message() << g.ax << " " << g.ay << " " << g.az);
    EXPECT_NEAR(v.X, g.verwacht.X, 1e-12);
    EXPECT_NEAR(v.Y, g.verwacht.Y, 1e-12);
    EXPECT_NEAR(v.Z, g.verwacht.Z, 1e-12);
  }
  // The default view angles keep lengths (a pure turn).
  c.ZettenHoeken(110, 150, 210);
  const TPunt3D v = c.Draaien({3, -4, 12});
  EXPECT_NEAR(std::sqrt(v.X * v.X + v.Y * v.Y + v.Z * v.Z), 13, 1e-12);
}

TEST_F(Chart3DTest, ProjectionAndMagnification) {
  TChart3D c;
  EenSegment(c);
  c.ZettenHoeken(0, 0, 90);
  const QSize maat(200, 100);
  // Scale: 0.45 * 100 / (400 * sqrt 3) = 0.0649519 px per chart unit.
  const double s = 45 / (400 * std::sqrt(3.0));
  EXPECT_NEAR(c.Schaal(maat), s, 1e-12);
  // (10, 2, -5) -> units (350, 350, 350) -> Z by 90 -> (-350, 350, 350):
  // pixel (100 - 350 s, 50 + 350 s) = (77.267, 72.733).
  QPointF px = c.Projecteren({10, 2, -5}, maat);
  EXPECT_NEAR(px.x(), 100 - 350 * s, 1e-9);
  EXPECT_NEAR(px.y(), 50 + 350 * s, 1e-9);
  EXPECT_NEAR(px.x(), 77.267, 1e-3);
  // The middle of the contents stays in the middle of the picture.
  px = c.Projecteren({5, 1, -2.5}, maat);
  EXPECT_DOUBLE_EQ(px.x(), 100);
  EXPECT_DOUBLE_EQ(px.y(), 50);

  // Magnification 1.2 moves every point 1.2 times as far from the middle;
  // nonsense is ignored.
  c.ZettenVergroting(1.2);
  px = c.Projecteren({10, 2, -5}, maat);
  EXPECT_NEAR(px.x(), 100 - 1.2 * 350 * s, 1e-9);
  EXPECT_NEAR(px.y(), 50 + 1.2 * 350 * s, 1e-9);
  for (double fout : {0.0, -1.0, std::nan("")}) {
    c.ZettenVergroting(fout);
    EXPECT_DOUBLE_EQ(c.Vergroting(), 1.2);
  }
  // The frame's corners stay inside the picture at magnification 1, for any
  // view: the scale is taken from the sphere around the frame.
  c.ZettenVergroting(1);
  for (double hoek : {0.0, 37.0, 110.0, 233.0}) {
    c.ZettenHoeken(hoek, hoek * 0.7, hoek * 1.3);
    for (int i = 0; i < 8; ++i) {
      const TPunt3D hoekpunt{(i & 1) ? 400.0 : -400.0, (i & 2) ? 400.0 : -400.0, (i & 4) ? 400.0 : -400.0};
      const TPunt3D v = c.Draaien(hoekpunt);
      EXPECT_LE(std::fabs(v.X * c.Schaal(maat)), 50);
      EXPECT_LE(std::fabs(v.Y * c.Schaal(maat)), 50);
    }
  }
}

TEST_F(Chart3DTest, SegmentsKeepTheirColoursAndRenderAsDrawn) {
  TChart3D c;
  c.AssenTonen = false;
  c.FrameTonen = false;
  c.Achtergrond = Qt::white;
  c.ZettenKleur(QColor(128, 0, 0));
  c.NaarPunt(0, 0, 0);
  c.LijnNaar(0, 0, -10);
  c.ZettenKleur(Qt::blue);
  c.NaarPunt(0, 0, 0);
  c.LijnNaar(5, 1, -2);
  c.ZettenKleur(Qt::red);
  c.LijnNaar(-3, 2, -6);
  ASSERT_EQ(c.Segmenten().size(), 3u);
  EXPECT_EQ(c.Segmenten()[0].Kleur, QColor(128, 0, 0));
  EXPECT_EQ(c.Segmenten()[1].Kleur, QColor(Qt::blue));
  EXPECT_EQ(c.Segmenten()[2].Kleur, QColor(Qt::red));
  // The pen continues where the last line ended.
  EXPECT_DOUBLE_EQ(c.Segmenten()[2].Van.X, 5);

  const QSize maat(320, 240);
  const QImage beeld = c.NaarAfbeelding(maat);
  ASSERT_EQ(beeld.size(), maat);
  for (const auto& s : c.Segmenten()) {
    const QPointF a = c.Projecteren(s.Van, maat), b = c.Projecteren(s.Naar, maat);
    const QPoint m = ((a + b) / 2).toPoint();
    // The line is smoothed: its middle is the colour, up to the blend with
    // the white around it.
    const QColor pixel = beeld.pixelColor(m);
    EXPECT_NEAR(pixel.red(), s.Kleur.red(), 40) << m.x() << "," << m.y();
    EXPECT_NEAR(pixel.green(), s.Kleur.green(), 40) << m.x() << "," << m.y();
    EXPECT_NEAR(pixel.blue(), s.Kleur.blue(), 40) << m.x() << "," << m.y();
  }
  EXPECT_EQ(beeld.pixelColor(5, 5).rgb(), QColor(Qt::white).rgb());
  c.resize(480, 360);
  c.ZettenVergroting(1.2);
  c.AssenTonen = c.FrameTonen = true;
  c.AsNamen = {"Moment", "Curvature", "Height"};
  EXPECT_TRUE(testbeeld::Getekend(&c));
}

// The axis labels read back from a PDF page of the chart's size: each
// whole, inside the page and clear of the others. The contents are those
// of a diaphragm wall's moment-curvature-height view (the wall's line from
// height 0 to -22 and a curve beside it), whose axes all cross at one end
// of the height axis: in the stiffness window's view (110, 150, 210 at
// magnification 1.2) "Curvature 1.673e-05" and "Height 0" ran together;
// seen straight along an axis (0, 0, 0) both its labels stood on one
// point.
TEST_F(Chart3DTest, AxisLabelsStayWholeAndApart) {
  TChart3D c;
  c.AsNamen = {"Moment", "Curvature", "Height"};
  c.ZettenKleur(QColor(0x80, 0, 0));
  c.NaarPunt(0, 0, 0);
  c.LijnNaar(0, 0, -22);
  c.ZettenKleur(Qt::blue);
  c.NaarPunt(0, 0, 0);
  c.LijnNaar(-65.41, -2.282e-05, -4.4);
  c.LijnNaar(30.75, 1.673e-05, -9.9);
  c.LijnNaar(0, 0, -22);
  const QStringList bekend = {"Moment", "-65.41", "30.75", "Curvature", "-2.282e-05", "1.673e-05", "Height", "-22", "0"};
  struct Geval {
    double x, y, z, vergroting;
    QSize maat;
  } gevallen[] = {{110, 150, 210, 1.2, {678, 490}}, {0, 0, 0, 1, {400, 300}}, {90, 0, 0, 1, {400, 300}}, {30, 20, 10, 1, {300, 300}}, {200, 300, 45, 1.5, {678, 490}}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.x << ", " << g.y << ", " << g.z);
    c.ZettenHoeken(g.x, g.y, g.z);
    c.ZettenVergroting(g.vergroting);
    const auto woorden = ormitra::test::WoordenVanTekening(g.maat, [&](QPainter& p) { c.Tekenen(p, g.maat); });
    ormitra::test::VerwachtHeelEnLos(woorden, bekend, g.maat);
    EXPECT_EQ(woorden.size(), static_cast<std::size_t>(bekend.size()));
  }
}

TEST_F(Chart3DTest, DragTurnsTheView) {
  TChart3D c;
  c.resize(200, 200);
  c.ZettenHoeken(110, 150, 210);
  // Half a degree per pixel: right by 40 turns Z by 20, down by 10 turns X by 5.
  QMouseEvent druk(QEvent::MouseButtonPress, QPointF(50, 50), QPointF(50, 50), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  QCoreApplication::sendEvent(&c, &druk);
  QMouseEvent schuif(QEvent::MouseMove, QPointF(90, 60), QPointF(90, 60), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
  QCoreApplication::sendEvent(&c, &schuif);
  QMouseEvent los(QEvent::MouseButtonRelease, QPointF(90, 60), QPointF(90, 60), Qt::LeftButton, Qt::NoButton,
                  Qt::NoModifier);
  QCoreApplication::sendEvent(&c, &los);
  EXPECT_DOUBLE_EQ(c.HoekZ(), 230);
  EXPECT_DOUBLE_EQ(c.HoekX(), 115);
  EXPECT_DOUBLE_EQ(c.HoekY(), 150);
  // A move without a pressed button turns nothing.
  QCoreApplication::sendEvent(&c, &schuif);
  EXPECT_DOUBLE_EQ(c.HoekZ(), 230);
}

}  // namespace
}  // namespace platform::qt
