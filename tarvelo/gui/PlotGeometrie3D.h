#pragma once
// The three-dimensional view of the pile group: the perspective drawing
// (Tekenen3D.h) in a scrollable image, with a camera panel (view point, eye
// point, rotation vector and eye angle as numbers and sliders), projections
// onto the three planes, zoom, a four-way pan control whose held arrows
// repeat every 100 ms, Default, the choice of load case or combination, the
// magnification of displacements, marking one pile red, hover hints, copy
// and printing. One instance lives for the whole run; closing hides it.

#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <array>
#include <functional>
#include <map>
#include <string>

#include "tarvelo/gui/Opdrachten.h"
#include "tarvelo/gui/Tekenen3D.h"

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPrinter;
class QRadioButton;
class QScrollArea;
class QSlider;
class QSpinBox;
class QTabBar;
class QTimer;
class QToolButton;
class QPushButton;

namespace tarvelo {

class TPlotGeometrie3D;

// The drawing image: shows the picture, reports mouse moves and clicks.
class TBeeld3D : public QWidget {
 public:
  TBeeld3D(TPlotGeometrie3D* venster, QWidget* ouder);
  QImage Plaatje;

 protected:
  void paintEvent(QPaintEvent*) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  TPlotGeometrie3D* venster_;
};

class TPlotGeometrie3D : public QMainWindow {
 public:
  explicit TPlotGeometrie3D(QWidget* ouder = nullptr);

  // Shows the window as the openers do: the load tabs rebuilt, activated.
  // The main window, the plan view and the load-case window close it first
  // when it is visible; the rakes window only shows it (eerstSluiten false),
  // which leaves a visible window as it is.
  void Tonen(bool eerstSluiten = true);
  void FormActivate();
  void FormShow();
  void FormPaint();
  void FormResize();

  void ZoomIn();
  void ZoomUit();
  void Kopieren();
  void Afdrukken();
  void Standaard();          // Default
  void Projectie(int knop);  // 4 X-Y, 5 X-Z, 6 Y-Z (BitBtn4..6)
  void Image1Click();        // applies the camera edits
  void Image1MouseMove(int x, int y);
  void RotatieVerlaten(int edit);                 // leaving Edit7..Edit9 (7, 8, 9)
  void SchuifGewijzigd(int schuif, int positie);  // TrackBar3..TrackBar12
  void RadioGroup1Click();
  void TabSet1Click(int index);
  void Edit12Change();
  void UpDown3Changing(int positieVoor);
  void ComboBox1Change();
  void MarkeerAparteStaafInRood3D(int paal);
  // Pan: 0 left, 1 right, 2 up, 3 down.
  void Verschuiven(int richting);
  void KnopIndrukken(int richting, bool ingedrukt);
  void Timer1Timer();
  void HelpClick();

  // Controls by their component names.
  QLineEdit* Edit(int nummer) const { return edits_[static_cast<std::size_t>(nummer)]; }       // Edit1..Edit10, Edit12
  QSlider* TrackBar(int nummer) const { return schuiven_[static_cast<std::size_t>(nummer)]; }  // TrackBar3..12
  QAction& Opdracht(TPlotOpdracht o) const { return acties_[o]; }
  TBeeld3D* Image1 = nullptr;
  QScrollArea* ScrollBox1 = nullptr;
  QLabel* Label9 = nullptr;
  QTabBar* TabSet1 = nullptr;
  QGroupBox* RadioGroup1 = nullptr;
  std::array<QRadioButton*, 2> RadioKeuze{};
  QFrame* Panel1 = nullptr;
  QFrame* Panel7 = nullptr;
  QComboBox* ComboBox1 = nullptr;
  QSpinBox* UpDown3 = nullptr;
  std::array<QToolButton*, 4> Pijlen{};  // left, right, up, down
  QToolButton *SpeedButton8 = nullptr, *SpeedButton9 = nullptr, *SpeedButton10 = nullptr, *SpeedButton12 = nullptr;
  QPushButton *BitBtn3 = nullptr, *BitBtn2 = nullptr, *BitBtn8 = nullptr;
  QTimer* Timer1 = nullptr;

  int TellerKlikUp = 1, TellerKlikDown = 1, TellerKlikLeft = 1, TellerKlikRight = 1;
  std::array<bool, 4> KnopIngedrukt3D{};  // left, right, up, down
  int HelpContext = 1075;
  // The print orientation read at activation.
  bool Staand = true;
  // The image as last drawn.
  const QImage& Beeld() const;

  // Tests answer these themselves: the print dialog (true: print to the
  // printer as set up) and help by context number.
  std::function<bool(QPrinter&)> PrintDialoogHaak;
  std::function<void(int)> HulpHaak;
  // The plan view follows this window through these (it installs them and
  // acts only while it is visible): the load-kind choice (0 base, 1
  // combination), the selected tab (from 0; only outside the loads view) and
  // the magnification text.
  std::function<void(int)> PlanLastSoort;
  std::function<void(int)> PlanTab;
  std::function<void(const QString&)> PlanVergroting;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  void Bouwen();
  void Teksten();
  void ToonCameraWaarden();
  void Toepassen();
  void EditGewijzigd(int nummer);
  void ZoomLabel();
  void BeeldMaat();
  QSize VakMaat() const;
  void Tekenen(QImage& beeld);
  TTekenKader3D Kader() const;
  // Sets an edit's text; its change handler runs only when the text changes.
  void Schrijven(int edit, const QString& tekst);
  // Judges the text of a number field against the text it held before: a
  // number is taken, anything else is refused and the earlier text comes
  // back. True when taken (or unchanged).
  bool GetalBeoordelen(int edit);
  void Hulp(int context);
  void PlaatsingLezen();
  void PlaatsingSchrijven();

  std::array<QLineEdit*, 13> edits_{};
  // The last text each number field held that was a number (or that the
  // window wrote): a refused text gives way to it.
  std::array<QString, 13> vorige_{};
  std::array<QSlider*, 13> schuiven_{};
  std::array<QPushButton*, 3> projecties_{};
  TOpdrachten<TPlotOpdracht> acties_;
  bool tekent_ = false, toepassenNaTekenen_ = false, schuivenStil_ = false;
  int vorigeSpinner_ = 15;
};

// The largest image a zoom step makes; beyond it the step is undone as one
// that ran out of graphic resources.
inline long long MaxBeeldPixels3D = 64LL * 1024 * 1024;

// The program's one three-dimensional view (made on first use, as a child
// window of the main window when there is one). The windows that follow it
// set Bijmaken3D to couple themselves to it once it is made.
TPlotGeometrie3D* PlotGeometrie3D();
inline std::function<void(TPlotGeometrie3D*)> Bijmaken3D;

}  // namespace tarvelo
