/*
 * Draws the plan of the pile group through a QPainter and runs the window that shows it.
 * BepalenSchaal2D fits the heads into the picture, TekenPalenplan2D draws with that scale and
 * leaves the pixel position of the heads in SchermPosities2D, and ZoekenPaal searches those
 * positions for the pile under the mouse. FormPaint draws into an image that the picture widget
 * only copies to the screen; the clipboard and the printer get the same drawing through painters
 * of their own. PlotCombinatie and VergrotingsFactor are shared state: the controls change them,
 * the drawing reads them, and a visible 3D view is told through the DrieD hooks. A change shows
 * only after FormPaint has run again.
 */
#include "tarvelo/gui/Palenplan2D.h"

#include <QApplication>
#include <QBuffer>
#include <QButtonGroup>
#include <QClipboard>
#include <QCloseEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QSvgGenerator>
#include <QTabBar>
#include <QToolTip>
#include <QVBoxLayout>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/GetypteGetallen.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"
#include "tarvelo/gui/InvoerHulp.h"
#include "tarvelo/gui/PaalGeometrie.h"
#include "tarvelo/gui/TarveloVensters.h"

namespace tarvelo {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The plan point of pile p, its head or its displaced head.
void PlanPositie(int p, bool verplaatst, int geval, double& X, double& Y) {
  // The plan's X and Y are the stored y and z of a head; the stored x is the level, which
  // ZoekenPaal shows as Z. The displaced level Z is computed too but not needed here.
  if (verplaatst) {
    double Z = 0;
    VerplaatstePositiePaal(p, geval, PlotCombinatie, VergrotingsFactor, X, Y, Z);
  } else {
    X = PaalKoppen[p].y;
    Y = PaalKoppen[p].z;
  }
}

// The pixel size of a text drawn `hoogte` screen pixels high. On paper the
// plan's smallest text (10 screen pixels) comes out at 8 pt and none is
// smaller, whatever the printer's resolution.
int LetterPixels(const QPainter& p, int hoogte, bool printer) {
  // Without a device there is no resolution to convert with, so the screen height is kept, at
  // least 1 pixel.
  if (!printer || !p.device()) return std::max(1, hoogte);
  // At 600 dpi, 8 pt is 66.7 pixels: a height of 10 becomes 67, 16 becomes 107, and 5 is raised to
  // 67.
  const double achtPunt = 8.0 / 72.0 * p.device()->logicalDpiY();
  return static_cast<int>(std::lround(std::max(achtPunt, hoogte * achtPunt / 10.0)));
}

// Wraps a painter owned by the caller. Font also sets the pen to the text colour, so lines or
// shapes drawn after a text need their own pen set first.
struct Tekenaar {
  QPainter& p;
  bool printer;
  void Font(int hoogte, QColor kleur, bool vet) {
    QFont f = p.font();
    f.setPixelSize(LetterPixels(p, hoogte, printer));
    f.setBold(vet);
    p.setFont(f);
    p.setPen(kleur);
  }
  // Text with its top-left corner at (x, y).
  void Tekst(int x, int y, const QString& t) {
    // The rectangle is only an anchor: it is so large that alignment to its top left corner places
    // the text, and nothing is cut off at its far edges.
    p.drawText(QRect(x, y, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextDontClip, t);
  }
  void Lijn(int x1, int y1, int x2, int y2) { p.drawLine(x1, y1, x2, y2); }
  // A rectangle from corner to corner, both included as the canvas drew it.
  void Rechthoek(int x1, int y1, int x2, int y2) { p.drawRect(QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1))); }
};

// The rectangles taken by the labels written so far, in square cells of
// about a label's height, so that a plan of ten thousand piles checks each
// label against its neighbours only.
class VrijeVlakken {
 public:
  // A cell of at least 1 pixel keeps the divisions in Cel from dividing by zero.
  explicit VrijeVlakken(int cel) : cel_(std::max(1, cel)) {}
  // Takes r when it meets none of the rectangles taken before.
  bool Nemen(const QRect& r) {
    // A rectangle is listed in each cell it touches, so two rectangles that overlap share at least
    // one cell and are compared there.
    const int x0 = Cel(r.left()), x1 = Cel(r.right()), y0 = Cel(r.top()), y1 = Cel(r.bottom());
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy) {
        const auto it = cellen_.find(Sleutel(cx, cy));
        if (it == cellen_.end()) continue;
        for (const QRect& ander : it->second)
          if (ander.intersects(r)) return false;
      }
    // Entered only after the whole check has passed: a refused rectangle leaves no trace and
    // cannot block later labels.
    for (int cx = x0; cx <= x1; ++cx)
      for (int cy = y0; cy <= y1; ++cy) cellen_[Sleutel(cx, cy)].push_back(r);
    return true;
  }

 private:
  // Rounds down for negative values too, where plain division would round towards zero and put
  // both sides of zero in cell 0. With cells of 12: -1 and -12 give -1, -13 gives -2, 11 gives 0.
  int Cel(int v) const { return v >= 0 ? v / cel_ : -((-v + cel_ - 1) / cel_); }
  // The column goes in the upper 32 bits and the row in the lower. Without the unsigned cast a
  // negative row would be sign-extended and change the column bits as well.
  static std::int64_t Sleutel(int cx, int cy) { return (static_cast<std::int64_t>(cx) << 32) ^ static_cast<std::uint32_t>(cy); }
  int cel_;
  std::unordered_map<std::int64_t, std::vector<QRect>> cellen_;
};

}  // namespace

// Rounds to the nearest integer, halves to the even one in the default rounding mode: 2.5 gives 2
// and 3.5 gives 4.
int Rond(double v) { return static_cast<int>(std::nearbyint(v)); }

// Finds the extremes of the heads and from them the pixels per metre in each direction, separately
// for X and Y, so the plan may be stretched. For a load plot the displaced heads count as well as
// the undisplaced ones, so that both fit in one picture.
TSchaal2D BepalenSchaal2D(int W, int H, bool geometrie, int geval) {
  TSchaal2D s;
  for (int p = 1; p <= AantalPalen && p <= MaxPalen; ++p) {
    for (bool verplaatst : {false, true}) {
      if (verplaatst && geometrie) continue;
      double X, Y;
      PlanPositie(p, verplaatst, geval, X, Y);
      s.Xmin = std::min(s.Xmin, X);
      s.Xmax = std::max(s.Xmax, X);
      s.Ymin = std::min(s.Ymin, Y);
      s.Ymax = std::max(s.Ymax, Y);
    }
  }
  // For 800 by 600 pixels: x0 = 60, y0 = 99, Wr = 760, Hb = 570 and m = 25. The margin m comes
  // from the width alone and is used in both directions.
  s.x0 = Rond(0.075 * W);
  s.y0 = Rond(0.165 * H);
  s.Wr = Rond(0.95 * W);
  s.Hb = Rond(0.95 * H);
  s.m = Rond(W / 32.0);
  // Heads that all share one X or one Y give a zero span, by which the scales below cannot be
  // divided; the steps and scales then keep their initial values.
  if (s.Xmax - s.Xmin == 0 || s.Ymax - s.Ymin == 0) return s;
  // In the 800 by 600 example the X span covers 775 * 0.875 = 678 pixels, from 85 to 763, and the
  // Y span 575 * 0.775 = 446 pixels, from 124 to 570.
  s.sx = (W - s.m) * 0.875 / (s.Xmax - s.Xmin);
  s.sy = (H - s.m) * 0.775 / (s.Ymax - s.Ymin);
  // A tenth of the span: the scales and the grid step through it with i from 0 to 10, which gives
  // eleven marks from one extreme to the other.
  s.dX = (s.Xmax - s.Xmin) / 10;
  s.dY = (s.Ymax - s.Ymin) / 10;
  // No piles leave the extremes at their start values, which this catches.
  s.Mislukt = !(s.sx > 0 && s.sy > 0 && s.dX > 0 && s.dY > 0) || s.Xmin > 1e20 || s.Ymin > 1e20 ||
              s.Xmax < -1e20 || s.Ymax < -1e20 || s.Xmin >= s.Xmax || s.Ymin >= s.Ymax ||
              !std::isfinite(s.sx) || !std::isfinite(s.sy);
  return s;
}

// Tells which of the four squares about a head lie on the side the pile leans to, for a direction
// t in degrees. Y runs down the picture, so 0 points right and 90 points down. An angle between
// the axes gives one square, an angle on an axis the two beside it; beyond -360 to 360 none is
// set.
std::array<bool, 4> HellingVlakken(double t) {
  // Upper right, lower right, lower left, upper left.
  std::array<bool, 4> v{};
  // A negative angle counts as that angle plus 360: -45 and 315 both give the upper right square.
  if ((t > 270 && t < 360) || (t > -90 && t < 0)) v[0] = true;
  if ((t > 0 && t < 90) || (t > -360 && t < -270)) v[1] = true;
  if ((t > 90 && t < 180) || (t > -270 && t < -180)) v[2] = true;
  if ((t > 180 && t < 270) || (t > -180 && t < -90)) v[3] = true;
  // Exact comparison: 0 gives both right-hand squares, while 0.1 already falls in the range above
  // and gives the lower right one only.
  if (t == 0 || t == 360 || t == -360) v[0] = v[1] = true;
  if (t == 90 || t == -270) v[1] = v[2] = true;
  if (t == 180 || t == -180) v[2] = v[3] = true;
  if (t == 270 || t == -90) v[3] = v[0] = true;
  return v;
}

// Draws the whole plan in W by H pixels of p. Later parts cover earlier ones, so the order
// matters: frame and title, axes and grid, heads, rake, numbers, displaced heads, logo. Each call
// overwrites SchermPosities2D, whatever it draws on, so the last call before a mouse lookup must
// be the one for the screen.
void TekenPalenplan2D(QPainter& p, int W, int H, bool printer, bool geometrie, int geval, bool& mislukt,
                      double zoom) {
  Tekenaar t{p, printer};
  const int n = std::min<int>(AantalPalen, MaxPalen);
  // Piles count from 1, so entry 0 stays unused. The tables are sized before anything can fail,
  // and after a failed scale they hold zeros.
  SchermPosities2D.X.assign(n + 1, 0);
  SchermPosities2D.Y.assign(n + 1, 0);
  p.setBrush(Qt::white);
  p.setPen(QPen(Qt::black, 1));
  const TSchaal2D s = BepalenSchaal2D(W, H, geometrie, geval);
  mislukt = s.Mislukt;
  t.Rechthoek(0, 0, W, H);
  // Title band.
  t.Lijn(0, Rond(0.08 * H), W, Rond(0.08 * H));
  t.Lijn(Rond(0.7 * W), 0, Rond(0.7 * W), Rond(0.08 * H));
  t.Font(Rond(16 * zoom), QColor(255, 0, 0), true);
  if (geometrie)
    t.Tekst(Rond(0.06 * W), Rond(0.015 * H), Q(Tekst(144)));
  else
    t.Tekst(Rond(0.055 * W), Rond(0.015 * H), Q(Tekst(PlotCombinatie ? 184 : 145)) + QString::number(geval));
  t.Font(Rond(12 * zoom), QColor(0, 150, 0), false);
  t.Tekst(Rond(0.71 * W), Rond(0.03 * H), QFileInfo(Q(NaamInvoerBestand)).fileName());
  // Without a usable scale only the frame, the title band and this message appear; everything
  // below needs s.sx and s.sy.
  if (mislukt) {
    t.Font(16, QColor(255, 0, 0), true);
    t.Tekst(Rond(0.1 * W), Rond(0.4 * H), Q(Tekst(143)));
    t.Font(16, QColor(255, 0, 0), false);
    return;
  }
  t.Font(Rond(14 * zoom), QColor(0, 0, 255), false);
  t.Tekst(Rond(0.9 * W), Rond(0.1 * H), Q(Tekst(146)) + QStringLiteral(" [m]"));
  t.Tekst(Rond(0.08 * W), Rond(0.96 * H), Q(Tekst(147)) + QStringLiteral(" [m]"));
  // Axes with arrow heads.
  p.setPen(QPen(QColor(100, 100, 220), 2, Qt::SolidLine));
  // The axes run a little past the grid: at 800 by 600 they end at x = 782 and y = 583, the grid
  // at 760 and 570. The X axis lies along the top and the Y axis points down.
  const int ey = s.y0 + Rond(0.85 * s.Hb), ex = s.x0 + Rond(0.95 * s.Wr);
  t.Lijn(s.x0, s.y0, s.x0, ey);
  t.Lijn(s.x0, ey, s.x0 - 5, ey - 5);
  t.Lijn(s.x0, ey, s.x0 + 5, ey - 5);
  t.Lijn(s.x0, s.y0, ex, s.y0);
  t.Lijn(ex, s.y0, ex - 5, s.y0 - 5);
  t.Lijn(ex, s.y0, ex - 5, s.y0 + 5);
  // Scales.
  QFont f = p.font();
  // The font is set directly here because Tekenaar::Font would also replace the pen, and the axis
  // pen is still needed for the tick marks.
  f.setPixelSize(LetterPixels(p, Rond(10 * zoom), printer));
  f.setBold(false);
  p.setFont(f);
  // The loop switches between this pen for the ticks and a grey one for the numbers, so the axis
  // pen is kept aside.
  const QPen as = p.pen();
  for (int i = 0; i <= 10; ++i) {
    const int xi = s.x0 + s.m + Rond(i * s.dX * s.sx), yi = s.y0 + s.m + Rond(i * s.dY * s.sy);
    p.setPen(as);
    t.Lijn(xi, s.y0 - 3, xi, s.y0 + 3);
    t.Lijn(s.x0 - 3, yi, s.x0 + 3, yi);
    p.setPen(QColor(50, 50, 50));
    // The last number would run past the picture's right edge: it ends
    // there instead.
    const QString x = Getal(s.Xmin + i * s.dX, 3, 8);
    t.Tekst(std::min(xi, W - 2 - p.fontMetrics().horizontalAdvance(x)), s.y0 - Rond(s.m / 1.5), x);
    t.Tekst(Rond(0.7 * s.m), yi, Getal(s.Ymin + i * s.dY, 3, 8));
  }
  // Grid.
  p.setPen(QPen(QColor(125, 125, 125), 0, Qt::DashDotLine));
  for (int i = 0; i <= 10; ++i) {
    const int xi = s.x0 + s.m + Rond(i * s.dX * s.sx), yi = s.y0 + s.m + Rond(i * s.dY * s.sy);
    t.Lijn(xi, s.y0 + 3, xi, s.Hb);
    t.Lijn(s.x0 + 3, yi, s.Wr, yi);
  }
  // Origin (open) and reference point (filled).
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
  p.setBrush(Qt::white);
  // The origin and the reference point do not count in the scale, so they can fall outside the
  // grid or the picture.
  p.drawEllipse(QPoint(s.Px(0), s.Py(0)), 5, 5);
  p.setBrush(Qt::black);
  p.drawEllipse(QPoint(s.Px(ReferentiePunt.y), s.Py(ReferentiePunt.z)), 5, 5);
  // Pile heads: four squares about each.
  const int z = Rond((W + H) / 250.0);
  p.setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine));
  p.setBrush(Qt::white);
  // Accepts points from the corner of the grid to the far edges of the picture, which keeps heads
  // out of the margin with the scale numbers.
  auto zichtbaar = [&](int px, int py) { return px <= W && py <= H && px >= s.x0 + s.m && py >= s.y0 + s.m; };
  auto vlakken = [&](int px, int py, const std::array<bool, 4>& welke) {
    // The squares meet in the head's own point, and welke has the order HellingVlakken returns:
    // upper right, lower right, lower left, upper left.
    if (welke[0]) t.Rechthoek(px, py - z, px + z, py);
    if (welke[1]) t.Rechthoek(px, py, px + z, py + z);
    if (welke[2]) t.Rechthoek(px - z, py, px, py + z);
    if (welke[3]) t.Rechthoek(px - z, py - z, px, py);
  };
  for (int k = 1; k <= n; ++k) {
    const int px = std::max(1, s.Px(PaalKoppen[k].y)), py = std::max(1, s.Py(PaalKoppen[k].z));
    if (zichtbaar(px, py)) vlakken(px, py, {true, true, true, true});
    // Stored for a head that is not drawn as well, so that the index stays the pile number.
    SchermPosities2D.X[k] = px;
    SchermPosities2D.Y[k] = py;
  }
  // Rake direction: the squares the pile leans towards, green.
  p.setBrush(QColor(0, 255, 0));
  // A separate pass after all the white squares: otherwise the next head in a dense group could
  // cover a green square already drawn.
  for (int k = 1; k <= n; ++k) {
    if (!PaalSchuin(PaalHelling[k])) continue;
    const int px = std::max(0, s.Px(PaalKoppen[k].y)), py = std::max(0, s.Py(PaalKoppen[k].z));
    if (zichtbaar(px, py)) vlakken(px, py, HellingVlakken(PaalRichtingHoek[k]));
  }
  // Pile numbers; a number that would run into one already written is left
  // out, so that a dense group stays readable.
  p.setBrush(Qt::white);
  t.Font(Rond(10 * zoom), Qt::black, false);
  const QFontMetrics maat = p.fontMetrics();
  // The cell size is the height of the number font, so the metrics must be taken after Font has
  // set it.
  VrijeVlakken vrij(maat.height());
  for (int k = 1; k <= n; ++k) {
    // 1.35 m instead of m puts the number beside its head: with m = 25 it starts 9 pixels to the
    // right, clear of the 6 pixel square.
    const int tx = s.x0 + Rond((PaalKoppen[k].y - s.Xmin) * s.sx) + Rond(1.35 * s.m);
    const int ty = s.y0 + s.m + Rond((PaalKoppen[k].z - s.Ymin) * s.sy) + 4;
    if (!(tx <= W && ty <= H && tx >= s.x0 + s.m && ty >= s.y0 + s.m)) continue;
    const QString nummer = QString::number(k);
    // The 4 added to ty is taken off again, so the number's top lies 3 z above the head, 18 pixels
    // for z = 6.
    const QRect vlak(tx, ty - 3 * z - 4, maat.horizontalAdvance(nummer), maat.height());
    // Numbers are offered in pile order, so where two collide the lower pile number stays.
    if (vrij.Nemen(vlak)) t.Tekst(vlak.left(), vlak.top(), nummer);
  }
  // A case number below 1 is read as case 1, here and for the displaced heads below.
  if (!geometrie && !ResultaatAanwezig(std::max(1, geval), PlotCombinatie)) {
    // An unstable case has no displacements: the heads stand undisplaced,
    // and the picture says why rather than passing for a cap that did not
    // move.
    t.Font(Rond(12 * zoom), QColor(255, 0, 0), true);
    t.Tekst(Rond(0.035 * W), Rond(0.09 * H), Q(Tekst(6661)));
  } else if (!geometrie) {
    t.Font(Rond(12 * zoom), QColor(100, 75, 255), false);
    t.Tekst(Rond(0.035 * W), Rond(0.09 * H), Q(Tekst(185)) + Getal(VergrotingsFactor, 3, 6));
    const int g = std::max(1, geval);
    p.setPen(QPen(Qt::black, 1, Qt::SolidLine));
    p.setBrush(QColor(10, 10, 255));
    // Drawn after the white heads and the numbers, so a displaced head that has hardly moved
    // covers its own starting position.
    for (int k = 1; k <= n; ++k) {
      double X, Y;
      PlanPositie(k, true, g, X, Y);
      const int px = std::max(1, s.Px(X)), py = std::max(1, s.Py(Y));
      if (zichtbaar(px, py)) t.Rechthoek(px - z, py - z, px + z, py + z);
    }
  }
  p.setBrush(Qt::white);
  if (!LogoBestand.isEmpty()) {
    // Read from disk at each drawing; a file that does not load gives a null image and the plan
    // goes without a logo. The logo keeps its own pixel size at any zoom.
    const QImage logo(LogoBestand);
    if (!logo.isNull()) p.drawImage(QPoint(2, 2), logo);
  }
}

// ---- the picture ----------------------------------------------------------------

TPlanBeeld::TPlanBeeld(QWidget* ouder) : QWidget(ouder) {
  setObjectName(QStringLiteral("Image1"));
  // Without tracking Qt reports mouse moves only while a button is held down, and the pile hint
  // has to follow a free mouse.
  setMouseTracking(true);
}

// Only copies the finished image. New data or another mode becomes visible through
// TForm8::FormPaint, not through update() alone.
void TPlanBeeld::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.fillRect(rect(), Qt::white);
  p.drawImage(QPoint(0, 0), Beeld);
}

void TPlanBeeld::resizeEvent(QResizeEvent*) {
  // An image that already has the widget's size needs no new drawing. Drawing does not resize the
  // widget, so this cannot go round in a loop.
  if (MaatGewijzigd && Beeld.size() != size()) MaatGewijzigd();
}

void TPlanBeeld::mouseMoveEvent(QMouseEvent* e) {
  // The image is drawn unscaled at (0, 0), so widget coordinates are also image pixels and can be
  // compared with SchermPosities2D directly.
  if (Bewegen) Bewegen(e->position().toPoint());
}

// ---- the window -----------------------------------------------------------------

TForm8::TForm8(QWidget* ouder) : TTarveloVenster(ouder, "Form8") {
  auto* lay = new QVBoxLayout(this);
  auto* boven = new QHBoxLayout;
  ZoomInKnop = MaakKnop(this, "ZoomIn");
  ZoomUitKnop = MaakKnop(this, "ZoomOut");
  KlembordKnop = MaakKnop(this, "Klembord");
  PrintKnop = MaakKnop(this, "Printen");
  LabelZoom = MaakLabel(this, "LabelZoom");
  for (QWidget* w : {static_cast<QWidget*>(ZoomInKnop), static_cast<QWidget*>(ZoomUitKnop),
                     static_cast<QWidget*>(KlembordKnop), static_cast<QWidget*>(PrintKnop),
                     static_cast<QWidget*>(LabelZoom)})
    boven->addWidget(w);
  boven->addStretch();
  Panel1 = new QGroupBox(this);
  Panel1->setObjectName(QStringLiteral("Panel1"));
  auto* p1 = new QHBoxLayout(Panel1);
  Label1 = MaakLabel(Panel1, "Label1");
  MaskEdit1 = new QLineEdit(Panel1);
  MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
  Label1->setBuddy(MaskEdit1);
  UpDown1 = new QSpinBox(Panel1);
  UpDown1->setObjectName(QStringLiteral("UpDown1"));
  UpDown1->setRange(0, 500);
  UpDown1->setValue(15);
  UpDown1->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
  // Just wide enough for the arrows: the spinner's own value is a position and not the
  // magnification, which stands in MaskEdit1.
  UpDown1->setFixedWidth(20);
  p1->addWidget(Label1);
  p1->addWidget(MaskEdit1);
  p1->addWidget(UpDown1);
  boven->addWidget(Panel1);
  lay->addLayout(boven);
  ScrollBox1 = new QScrollArea(this);
  ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
  Image1 = new TPlanBeeld(ScrollBox1);
  ScrollBox1->setWidget(Image1);
  ScrollBox1->setWidgetResizable(true);
  lay->addWidget(ScrollBox1, 1);
  TabSet1 = new QTabBar(this);
  TabSet1->setObjectName(QStringLiteral("TabSet1"));
  TabSet1->setShape(QTabBar::RoundedSouth);
  lay->addWidget(TabSet1);
  auto* onder = new QHBoxLayout;
  RadioGroup1 = MaakKeuze(this, keuze_, Qt::Horizontal);
  onder->addWidget(RadioGroup1);
  BitBtn3 = MaakKnop(this, "BitBtn3");
  BitBtn4 = MaakKnop(this, "BitBtn4");
  BitBtn1 = MaakKnop(this, "BitBtn1");
  BitBtn2 = MaakKnop(this, "BitBtn2");
  StatusRegel = MaakLabel(this, "StatusBar1");
  onder->addWidget(BitBtn3);
  onder->addWidget(BitBtn4);
  onder->addStretch();
  onder->addWidget(BitBtn1);
  onder->addWidget(BitBtn2);
  lay->addLayout(onder);
  lay->addWidget(StatusRegel);
  ZoomUitKnop->setEnabled(false);

  Image1->Bewegen = [this](QPoint pt) { Bewaakt([&] { ZoekenPaal(pt); }); };
  // The picture follows its widget's size once the window is laid out.
  Image1->MaatGewijzigd = [this] {
    // Sizes set before the window is visible are passed over; FormActivate draws the picture then.
    if (isVisible() && !EersteTekeningOverslaan) Bewaakt([this] { FormPaint(); });
  };
  // A tab acts however it is chosen: a click, the keyboard or assistive
  // technology, which selects it without a click. The window's own
  // rebuilding of the row blocks the signal.
  connect(TabSet1, &QTabBar::currentChanged, this, [this](int i) { Bewaakt([&] { TabSet1Click(i); }); });
  // So does the kind of load: the item that becomes checked answers.
  connect(keuze_, &QButtonGroup::idToggled, this, [this](int i, bool aan) {
    // A switch reports both the button that goes off and the one that goes on; acting on both
    // would rebuild the tab row twice.
    if (aan) Bewaakt([&] { RadioGroup1Click(i); });
  });
  connect(MaskEdit1, &QLineEdit::textEdited, this, [this] { Bewaakt([&] { MaskEdit1Change(); }); });
  connect(MaskEdit1, &QLineEdit::editingFinished, this, [this] { Bewaakt([&] { MaskEdit1Exit(); }); });
  connect(UpDown1, &QSpinBox::valueChanged, this, [this](int v) { Bewaakt([&] { UpDown1Changing(v); }); });
  connect(ZoomInKnop, &QPushButton::clicked, this, [this] { Bewaakt([&] { ZoomIn(); }); });
  connect(ZoomUitKnop, &QPushButton::clicked, this, [this] { Bewaakt([&] { ZoomUit(); }); });
  connect(KlembordKnop, &QPushButton::clicked, this, [this] { Bewaakt([&] { Kopieren(); }); });
  connect(PrintKnop, &QPushButton::clicked, this, [this] { Bewaakt([&] { Afdrukken(); }); });
  connect(BitBtn3, &QPushButton::clicked, this, [] {
    Bewaakt([] {
      if (Form3) Form3->Tonen();
    });
  });
  connect(BitBtn4, &QPushButton::clicked, this, [] {
    Bewaakt([] {
      if (DrieD.Tonen) DrieD.Tonen();
    });
  });
  connect(BitBtn1, &QPushButton::clicked, this, [this] { close(); });
  HelpContext = 1070;
  HulpKnop(BitBtn2);
  resize(820, 620);
  Teksten();
}

// Writes the texts of the controls and can be repeated at will. FormActivate calls it after
// setting the window title, since the window's accessible name is copied from that title and the
// picture's depends on the plot mode.
void TForm8::Teksten() {
  ZoomInKnop->setText(Q(Tekst(189)));
  ZoomUitKnop->setText(Q(Tekst(190)));
  KlembordKnop->setText(Q(Tekst(191)));
  PrintKnop->setText(Q(Tekst(192)));
  BitBtn3->setText(Q(Tekst(187)));
  BitBtn4->setText(Q(Tekst(231)));
  BitBtn1->setText(Q(Tekst(62)));
  BitBtn2->setText(Q(Tekst(5)));
  Label1->setText(Q(Tekst(85)));
  Panel1->setTitle(Q(Tekst(85)));
  Panel1->setAccessibleName(Q(Tekst(85)));
  MaskEdit1->setAccessibleName(Q(Tekst(85)));
  UpDown1->setAccessibleName(Q(Tekst(201)));
  RadioGroup1->setTitle(Q(Tekst(181)));
  RadioGroup1->setAccessibleName(Q(Tekst(181)));
  keuze_->button(0)->setText(Q(Tekst(182)));
  keuze_->button(1)->setText(Q(Tekst(183)));
  TabSet1->setAccessibleName(Q(Tekst(181)));
  Image1->setAccessibleName(Q(Tekst(PlotModus.PlotGeometrie ? 84 : 242)));
  ScrollBox1->setAccessibleName(Image1->accessibleName());
  setAccessibleName(windowTitle());
}

// Records what the tab row was built from, so that FormActivate can see whether it is out of date.
// In the geometry plot the count is 0: no tabs are shown, and a changed number of cases calls for
// no rebuilding.
TForm8::TabStand TForm8::HuidigeTabStand() {
  TabStand t;
  t.geometrie = PlotModus.PlotGeometrie;
  t.combinatie = PlotCombinatie;
  t.aantal = t.geometrie ? 0 : PlotCombinatie ? AantalCombinaties
                                              : AantalBelastingGevallen;
  return t;
}

// Brings zoom, tab row and load choice in line with the current mode. It also serves as a reset
// for FormActivate and RadioGroup1Click, and those do the drawing afterwards.
void TForm8::FormShow() {
  ZoomFactor = 1;
  ZoemenWindow = false;
  ZoomToepassen();
  tabStand_ = HuidigeTabStand();
  // The hint of the last pile under the mouse belongs to the picture shown
  // before (another problem, after New job or a file read).
  StatusRegel->clear();
  Image1->setToolTip(QString());
  const bool geometrie = PlotModus.PlotGeometrie;
  TabSet1->setVisible(!geometrie);
  RadioGroup1->setVisible(!geometrie && AantalCombinaties > 0);
  if (!geometrie) {
    {
      // Checking the button would otherwise call RadioGroup1Click, which calls this method again.
      const QSignalBlocker stil(keuze_);
      keuze_->button(PlotCombinatie ? 1 : 0)->setChecked(true);
    }
    // Removing and adding tabs changes the current one; unblocked, each change would reach
    // TabSet1Click, redraw the plan and overwrite GekozenBelastingGeval before it is read below.
    const QSignalBlocker stil(TabSet1);
    while (TabSet1->count() > 0) TabSet1->removeTab(0);
    const int aantal = PlotCombinatie ? AantalCombinaties : AantalBelastingGevallen;
    for (int i = 1; i <= aantal; ++i)
      TabSet1->addTab(PlotCombinatie ? Q(Tekst(180)) + QString::number(i) : Q(Tekst(86)) + QString::number(i));
    // Cases count from 1 and tabs from 0. A chosen case that still exists stays selected: case 3
    // of 5 selects tab 2, while case 7 of 5 falls back to the first tab.
    if (TabSet1->count() > 0 && GekozenBelastingGeval >= 1 && GekozenBelastingGeval <= TabSet1->count())
      TabSet1->setCurrentIndex(GekozenBelastingGeval - 1);
    else if (TabSet1->count() > 0)
      TabSet1->setCurrentIndex(0);
    // The picture draws the case the selected tab names, not one left from
    // an earlier problem or another kind of load.
    if (TabSet1->count() > 0) GekozenBelastingGeval = TabSet1->currentIndex() + 1;
  }
}

void TForm8::FormActivate() {
  // A plot command given while the window is open switches the mode (or the
  // problem's cases changed): the tab row and the choice follow it as
  // showing the window would build them.
  if (HuidigeTabStand() != tabStand_) FormShow();
  BitBtn3->setVisible(!StijfheidDirectIngevoerd);
  BitBtn4->setVisible(!StijfheidDirectIngevoerd);
  if (PlotModus.PlotGeometrie) {
    Panel1->hide();
    setWindowTitle(Q(Tekst(84)));
  } else {
    Panel1->show();
    // setText does not emit textEdited, so showing the factor does not set it again through
    // MaskEdit1Change.
    MaskEdit1->setText(Getal(VergrotingsFactor, 2, 6));
    VergrotingsBasis = VergrotingsFactor;
    setWindowTitle(Q(Tekst(242)));
  }
  Teksten();
  FormPaint();
}

// Makes a new image of the picture widget's size, draws the plan in it and asks for a repaint.
// This is also what refreshes the positions ZoekenPaal uses.
void TForm8::FormPaint() {
  HelpContext = PlotModus.PlotGeometrie ? 1070 : 1080;
  QSize maat = Image1->size();
  // A zero size would give a null image that no painter can draw on, so at least one pixel is
  // made.
  if (maat.isEmpty()) maat = QSize(1, 1);
  Image1->Beeld = QImage(maat, QImage::Format_RGB32);
  Image1->Beeld.fill(Qt::white);
  if (!EersteTekeningOverslaan) {
    QPainter p(&Image1->Beeld);
    bool mislukt = false;
    TekenPalenplan2D(p, maat.width(), maat.height(), false, PlotModus.PlotGeometrie, GekozenBelastingGeval,
                     mislukt, ZoomFactor);
  }
  // The flag holds back one drawing only: that call leaves a white picture, the next one draws.
  EersteTekeningOverslaan = false;
  Image1->update();
}

void TForm8::TabSet1Click(int index) {
  // The tab bar reports -1 when it has no tabs; there is then no case to choose.
  if (index < 0) return;
  {
    // When called from RadioGroup1Click the tab may still have to be set, and that must not call
    // this method a second time.
    const QSignalBlocker stil(TabSet1);
    TabSet1->setCurrentIndex(index);
  }
  GekozenBelastingGeval = index + 1;
  if (DrieDZichtbaar() && DrieD.TabKiezen) DrieD.TabKiezen(index);
  FormPaint();
}

void TForm8::RadioGroup1Click(int index) {
  // Set first, because FormShow builds the tab row from it. The 3D view is also switched to the
  // other kind of load before TabSet1Click passes it a tab number of that kind.
  PlotCombinatie = index == 1;
  if (DrieDZichtbaar() && DrieD.CombinatieKiezen) DrieD.CombinatieKiezen(PlotCombinatie);
  FormShow();
  TabSet1Click(TabSet1->currentIndex());
}

void TForm8::MaskEdit1Change() {
  // The plan follows the typing, but only a whole number in range takes
  // effect ("1e" on the way to "1e3" is left alone); what is left when the
  // field is left is checked there.
  const platform::GetypteGetal g = platform::LezenGetypteGetal(MaskEdit1->text().toStdString());
  if (!g.IsGetal() || !BinnenBereik(Grootheid::Vergroting, g.Waarde)) return;
  VergrotingsFactor = g.Waarde;
  // The typed factor also becomes the basis from which the spinner goes on.
  VergrotingsBasis = VergrotingsFactor;
  if (DrieDZichtbaar() && DrieD.FactorZetten) DrieD.FactorZetten(MaskEdit1->text());
  FormPaint();
}

// An entry that cannot be used gives way to the last factor that took effect, so the field and the
// picture agree again.
void TForm8::MaskEdit1Exit() {
  if (!LezenGetal(MaskEdit1->text(), Grootheid::Vergroting, MaskEdit1->accessibleName()))
    MaskEdit1->setText(Getal(VergrotingsFactor, 2, 6));
}

void TForm8::UpDown1Changing(int nieuw) {
  // P is the spinner's position before this change.
  const int P = spinner_;
  spinner_ = nieuw;
  if (P > VorigeSpinnerPositie)
    VergrotingsBasis *= 2;
  else
    VergrotingsBasis /= 2;
  // The multiplier equals (P + 1) / 15: P = 14 gives 1, P = 29 gives 2. With a basis of 200 and P
  // = 15 the factor becomes 200 * 16 / 15 = 213.3.
  VergrotingsFactor = (1 - (14.0 - P) / 15) * VergrotingsBasis;
  // Written as a negation, so that NaN is replaced as well as zero and negative values.
  if (!(VergrotingsFactor > 0)) VergrotingsFactor = 0.001;
  MaskEdit1->setText(Getal(VergrotingsFactor, 2, 6));
  // Called by hand since setText does not emit textEdited. It reads the text back, so the factor
  // taken over is the one shown, and makes it the new basis.
  MaskEdit1Change();
  VorigeSpinnerPositie = P;
}

// Sizes the picture for ZoomFactor. At 1 it fills the scroll area and follows it; above 1 it gets
// a fixed size and the scroll bars appear. The size change can already cause a drawing through
// MaatGewijzigd.
void TForm8::ZoomToepassen() {
  if (ZoomFactor > 1) {
    LabelZoom->setText(QStringLiteral("Zoomfactor= ") + Getal(ZoomFactor, 3, 6));
    ZoomUitKnop->setEnabled(true);
  } else {
    LabelZoom->clear();
    ZoomUitKnop->setEnabled(false);
  }
  const QSize vlak = ScrollBox1->viewport()->size();
  if (ZoomFactor > 1) {
    // Must come before the resize: a resizable widget is put back to the viewport's size by the
    // scroll area.
    ScrollBox1->setWidgetResizable(false);
    Image1->resize(Rond(ZoomFactor * vlak.width()), Rond(ZoomFactor * vlak.height()));
  } else {
    ScrollBox1->setWidgetResizable(true);
    Image1->resize(vlak);
  }
}

void TForm8::ZoomIn() {
  ZoomFactor *= 1.25;
  const QSize vlak = ScrollBox1->viewport()->size();
  // A picture too large for memory falls back one step.
  if (qint64(Rond(ZoomFactor * vlak.width())) * Rond(ZoomFactor * vlak.height()) > MaxBeeldPixels) {
    // 1.5625 is 1.25 squared, so the two lines together undo the step just taken: 2 became 2.5,
    // then 1.6, then 2 again.
    ZoomFactor /= 1.5625;
    ZoomFactor *= 1.25;
  }
  ZoemenWindow = true;
  ZoomToepassen();
  FormPaint();
}

void TForm8::ZoomUit() {
  ZoomFactor /= 1.25;
  // The fitted picture is the smallest one; this also catches a factor that repeated dividing
  // leaves just under 1.
  if (ZoomFactor < 1) ZoomFactor = 1;
  ZoomToepassen();
  FormPaint();
}

void TForm8::Kopieren() {
  // The picture as shown, and the same plan as a drawing that scales.
  auto* mime = new QMimeData;
  mime->setImageData(Image1->Beeld);
  QBuffer svg;
  svg.open(QIODevice::WriteOnly);
  QSvgGenerator generator;
  generator.setOutputDevice(&svg);
  generator.setSize(Image1->Beeld.size());
  // The view box equals the image size, so the drawing uses the same coordinates as the screen and
  // the positions written to SchermPosities2D stay valid.
  generator.setViewBox(QRect(QPoint(0, 0), Image1->Beeld.size()));
  generator.setTitle(windowTitle());
  {
    // The painter lives in its own block because the SVG is complete only once painting has ended;
    // svg.data() is read after that.
    QPainter p(&generator);
    bool mislukt = false;
    TekenPalenplan2D(p, Image1->Beeld.width(), Image1->Beeld.height(), false, PlotModus.PlotGeometrie,
                     GekozenBelastingGeval, mislukt, ZoomFactor);
  }
  mime->setData(QStringLiteral("image/svg+xml"), svg.data());
  // The clipboard takes ownership of mime, so it is not deleted here.
  QApplication::clipboard()->setMimeData(mime);
}

void TForm8::Afdrukken() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(Tekst(6389)));
  printer.setPageOrientation(QPageLayout::Landscape);
  bool ja = false;
  // When the hook is set it takes the place of the dialog and answers whether to print.
  if (PrintDialoogHaak) {
    ja = PrintDialoogHaak(printer);
  } else {
    QPrintDialog d(&printer, this);
    ja = d.exec() == QDialog::Accepted;
  }
  if (!ja) return;
  // The dialog may have changed the printer; the plan goes out landscape.
  printer.setDocName(Q(Tekst(6389)));
  printer.setPageOrientation(QPageLayout::Landscape);
  PlotNaarPrinter = true;
  {
    QPainter p;
    // If the printer cannot be started nothing is drawn, but the flag below is still cleared.
    if (p.begin(&printer)) {
      // The printable area in device pixels. It serves as W and H, so the plan fills the page
      // instead of keeping the screen's size.
      const QRect pagina = printer.pageLayout().paintRectPixels(printer.resolution());
      bool mislukt = false;
      TekenPalenplan2D(p, pagina.width(), pagina.height(), true, PlotModus.PlotGeometrie, GekozenBelastingGeval,
                       mislukt, ZoomFactor);
      p.end();
    }
  }
  PlotNaarPrinter = false;
  // Printing has filled SchermPosities2D with positions on the page. Drawing the screen again
  // restores them, or the mouse would find piles in the wrong places.
  FormPaint();
}

// Returns the pile under punt, or 0, and shows what is known of it in the tooltip and the status
// line. Where several heads are within reach the lowest pile number wins.
int TForm8::ZoekenPaal(QPoint punt) {
  Image1->setCursor(Qt::ArrowCursor);
  const int n = std::min<int>(AantalPalen, MaxPalen);
  // The number of piles can have changed since the last drawing; resizing keeps the loop inside
  // the tables.
  SchermPosities2D.X.resize(n + 1, 0);
  SchermPosities2D.Y.resize(n + 1, 0);
  DeltaRaster = 3;
  GevondenPaal = 0;
  const int w = Image1->Beeld.width(), h = Image1->Beeld.height();
  for (int k = 1; k <= n; ++k) {
    int& x = SchermPosities2D.X[k];
    int& y = SchermPosities2D.Y[k];
    // x and y are references, so the clamped value is written back: a head outside the picture is
    // looked for at its edge.
    x = std::clamp(x, 0, std::max(0, w));
    y = std::clamp(y, 0, std::max(0, h));
    // The distance is rounded before comparing: an offset of (1, 3) is 3.16 and counts as 3, a
    // hit; (2, 3) is 3.61, becomes 4 and misses.
    if (Rond(std::hypot(double(x - punt.x()), double(y - punt.y()))) <= DeltaRaster) {
      GevondenPaal = k;
      break;
    }
  }
  GevondenKnoop = GevondenPaal > 0;
  QString hint;
  if (GevondenKnoop) {
    const int k = GevondenPaal;
    if (PlotModus.PlotGeometrie) {
      const VectorType& kop = PaalKoppen[k];
      // The stored y, z and x are shown as X, Y and Z, the same axes as in PlanPositie.
      hint = Q(Tekst(46)) + QStringLiteral(" (X=") + Getal(kop.y, 3, 8) + QStringLiteral(", Y= ") +
             Getal(kop.z, 3, 8) + QStringLiteral(", Z= ") + Getal(kop.x, 3, 8) + QStringLiteral(")") +
             QStringLiteral(" [m]");
    } else if (!ResultaatAanwezig(GekozenBelastingGeval, PlotCombinatie)) {
      // A case the group is not stable for has no forces: the zeros left in
      // the table would read as a pile that carries nothing.
      hint = Q(Tekst(71)) + QStringLiteral(" ") + QString::number(k);
    } else {
      const TPaalTot& tabel = PlotCombinatie ? PaalKrachtenCombinatie : PaalKrachtenBasis;
      double kracht = 0;
      // The force tables may be smaller than the current case or pile number; the force then reads
      // 0.
      if (GekozenBelastingGeval >= 0 && GekozenBelastingGeval < static_cast<int>(tabel.size()) &&
          k < static_cast<int>(tabel[GekozenBelastingGeval].size()))
        kracht = tabel[GekozenBelastingGeval][k];
      hint = Q(Tekst(71)) + QStringLiteral(" ") + QString::number(k) + Q(Tekst(243)) + Getal(kracht, 3, 11) +
             QStringLiteral(" [kN]");
    }
    Image1->setCursor(Qt::CrossCursor);
  } else {
    hint = Q(Tekst(203));
  }
  Image1->setToolTip(hint);
  StatusRegel->setText(hint);
  return GevondenPaal;
}

void TForm8::resizeEvent(QResizeEvent* e) {
  TTarveloVenster::resizeEvent(e);
  // Before the window is visible FormShow and FormActivate take care of the size. Later a new size
  // drops the zoom and fits the plan to the window again.
  if (!isVisible()) return;
  ZoomFactor = 1;
  Bewaakt([this] {
    ZoomToepassen();
    FormPaint();
  });
}

void TForm8::closeEvent(QCloseEvent* e) {
  // The 3D view goes along only when PlotBelastingen is off; the list of pile toes is closed in
  // either mode.
  if (DrieDZichtbaar() && !PlotModus.PlotBelastingen && DrieD.Sluiten) DrieD.Sluiten();
  if (Form3) Form3->close();
  TTarveloVenster::closeEvent(e);
}

// An unset hook means there is no 3D view to ask, and counts as not visible.
bool DrieDZichtbaar() { return DrieD.Zichtbaar && DrieD.Zichtbaar(); }

}  // namespace tarvelo
