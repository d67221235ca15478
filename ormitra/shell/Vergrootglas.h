#pragma once
// Two screen tools of the toolbar: the magnifier, a small window on top that
// shows the screen around the mouse enlarged 2, 4, 6 or 8 times, and the
// screen capture window, which shows a picture of the program's window and
// puts it on the clipboard.

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <functional>

#include "ormitra/vensters/Vensterbasis.h"

class QCheckBox;
class QLabel;
class QSlider;
class QTimer;

namespace ormitra {

// The part of the screen a picture of size Beeld shows at slider position z
// (1..4, enlargement 2z): the mouse position widened by W/(4z) and H/(4z)
// each way, then shifted (never shrunk) to lie on Scherm.
QRect VergrootglasBron(QPoint Muis, QSize Beeld, int z, const QRect& Scherm);
// Where the mouse lies in the picture: 2z times its offset in the source.
QPoint VergrootglasKruis(QPoint Muis, const QRect& Bron, int z);

// The screen as the magnifier sees it (tests put a fake screen here): its
// geometry, a copy of a part of it, and the mouse position.
struct TSchermBron {
  std::function<QRect()> Geometrie;
  std::function<QImage(const QRect&)> Kopie;
  std::function<QPoint()> Muis;
};
inline TSchermBron SchermBronHaak;

class TVergrootglas : public QWidget {
 public:
  explicit TVergrootglas(QWidget* ouder = nullptr);
  ~TVergrootglas() override;
  // The timer's handler (every 50 ms); public so that tests call it.
  void Timer1Timer();

  QLabel* Image1 = nullptr;
  QWidget* Panel1 = nullptr;
  QSlider* Slider = nullptr;
  QCheckBox* cbSrediste = nullptr;
  QTimer* Timer1 = nullptr;
  // The last source rectangle and crosshair place (for the picture).
  QRect Bron;
  QPoint Kruis;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;

 private:
  QPoint sleepVan_;
};

inline QPointer<TVergrootglas> Vergrootglas;
// The toolbar button down opens the magnifier near the main window's top
// right corner, up closes it.
void InstellenVergrootglas(bool Aan);

class TScreenCapture : public TInvoerVenster {
 public:
  explicit TScreenCapture(const QImage& Afdruk, QWidget* ouder = nullptr);
  void BitBtn2Click();
  void BitBtn3Click();
  QImage Afdruk;
  QLabel* Image1 = nullptr;
};

inline QPointer<TScreenCapture> ScreenCapture;
// The toolbar button: a picture of the program's active window in the
// capture window.
TScreenCapture* MakenSchermafdruk();

}  // namespace ormitra
