#pragma once
// The plan of the pile group seen from above: axes with scales and a grid,
// the origin and the reference point of the loads, every pile head with its
// number and the direction of its rake, and after a calculation the
// displaced heads of a base case or combination, magnified. TForm8 shows it,
// zooms, copies, prints it landscape and names the pile under the mouse.

#include <QImage>
#include "tarvelo/gui/InvoerHulp.h"
#include <array>
#include <functional>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPainter;
class QPrinter;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QSpinBox;
class QTabBar;

namespace tarvelo {

// Real to pixel: to nearest, a half to the even neighbour.
int Rond(double v);

// Extents and scales of a plan W x H pixels; the two axes have their own
// scales, so the plan fills the area both ways.
struct TSchaal2D {
  double Xmin = 1e30, Xmax = -1e30, Ymin = 1e30, Ymax = -1e30;
  double sx = 0, sy = 0, dX = 0, dY = 0;
  int x0 = 0, y0 = 0, Wr = 0, Hb = 0, m = 0;
  bool Mislukt = true;
  int Px(double X) const { return x0 + m + Rond((X - Xmin) * sx); }
  int Py(double Y) const { return y0 + m + Rond((Y - Ymin) * sy); }
};
TSchaal2D BepalenSchaal2D(int W, int H, bool geometrie, int geval);

// Which of the four squares around a head (upper right, lower right, lower
// left, upper left; Y grows downwards) a pile leaning towards theta degrees
// fills.
std::array<bool, 4> HellingVlakken(double theta);

// Draws the plan over 0..W, 0..H; on a printer the fonts are seven times
// taller. Mislukt: no extent to draw.
void TekenPalenplan2D(QPainter& p, int W, int H, bool printer, bool geometrie, int geval, bool& mislukt,
                      double zoom);

inline bool PlotNaarPrinter = false;
inline bool EersteTekeningOverslaan = true;
inline double VergrotingsBasis = 1.0;
inline int VorigeSpinnerPositie = 1;
inline int GevondenPaal = 0;
// The program's logo drawn in the corner of the plan; empty: none.
inline QString LogoBestand;

// The picture of the plan, which names the pile under the mouse.
class TPlanBeeld : public QWidget {
 public:
  explicit TPlanBeeld(QWidget* ouder);
  QImage Beeld;
  std::function<void(QPoint)> Bewegen;
  std::function<void()> MaatGewijzigd;

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
};

class TForm8 : public TTarveloVenster {
 public:
  explicit TForm8(QWidget* ouder);

  // Shows the window in the mode of PlotModus (FormShow, then activation).
  void FormShow() override;
  void FormActivate() override;
  // The paint handler: a new picture of the image's size, drawn.
  void FormPaint();
  void TabSet1Click(int index);
  void RadioGroup1Click(int index);
  void MaskEdit1Change();
  // Leaving the field: a text that is no magnification is refused and the
  // factor in force shown again.
  void MaskEdit1Exit();
  void UpDown1Changing(int nieuw);
  void ZoomIn();
  void ZoomUit();
  void Kopieren();
  void Afdrukken();
  // The pile under an image position (0: none), with the hint it shows.
  int ZoekenPaal(QPoint punt);

  // Answers the print dialog: prepares the printer (a PDF file in tests);
  // false stops. Without it the system's print dialog asks.
  std::function<bool(QPrinter&)> PrintDialoogHaak;
  // Largest picture zooming may make (pixels), for want of memory.
  qint64 MaxBeeldPixels = qint64{8000} * 8000;

  QScrollArea* ScrollBox1;
  TPlanBeeld* Image1;
  QTabBar* TabSet1;
  QGroupBox* RadioGroup1;
  QButtonGroup* keuze_;
  QGroupBox* Panel1;  // magnification
  QLineEdit* MaskEdit1;
  QSpinBox* UpDown1;
  QLabel* Label1;
  QPushButton *ZoomInKnop, *ZoomUitKnop, *KlembordKnop, *PrintKnop;
  QPushButton *BitBtn3, *BitBtn4, *BitBtn1, *BitBtn2;
  QLabel* LabelZoom;
  QLabel* StatusRegel;
  bool ZoemenWindow = false;
  int DeltaRaster = 3;
  bool GevondenKnoop = false;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Teksten();
  void ZoomToepassen();
  int spinner_ = 15;
  // What the tab row was last built for: the mode, the kind of load and
  // the number of tabs. A plot command given while the window is open
  // changes them without showing the window afresh.
  struct TabStand {
    bool geometrie = true, combinatie = false;
    int aantal = 0;
    friend bool operator==(const TabStand&, const TabStand&) = default;
  };
  static TabStand HuidigeTabStand();
  TabStand tabStand_;
};

}  // namespace tarvelo
