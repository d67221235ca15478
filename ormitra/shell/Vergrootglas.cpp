/*
 * Enlarges the screen around the mouse and takes pictures of the program's own windows. On each
 * timer tick the magnifier reads the mouse position, works out the source rectangle, copies that
 * part of the screen, scales it to the label and may draw a crosshair over it. Screen size, screen
 * copy and mouse position are first asked of SchermBronHaak, whose empty members fall back to Qt.
 * The capture window is separate: it keeps one picture at full size, which feeds both its own
 * display and the clipboard.
 */
#include "ormitra/shell/Vergrootglas.h"

#include <QAction>
#include <QApplication>
#include <QSignalBlocker>
#include <QToolBar>
#include <QCheckBox>
#include <QClipboard>
#include <QCursor>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>
#include <cmath>

#include "ormitra/shell/Systeemvensters.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/vensters/Venstertekst.h"
#include "platform/Koppeling.h"
#include "ormitra/vensters/Vensternamen.h"

namespace ormitra {

namespace {

// Without a hook the primary screen counts; if there is none, a fixed size still gives the
// calculation of the source rectangle something to work with.
QRect SchermGeometrie() {
  if (SchermBronHaak.Geometrie) return SchermBronHaak.Geometrie();
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->geometry() : QRect(0, 0, 1920, 1080);
}

QImage SchermKopie(const QRect& r) {
  if (SchermBronHaak.Kopie) return SchermBronHaak.Kopie(r);
  // Reading the screen works where the display server allows it (X11); a
  // null picture elsewhere leaves the magnifier empty.
  QScreen* s = QGuiApplication::primaryScreen();
  return s ? s->grabWindow(0, r.x(), r.y(), r.width(), r.height()).toImage() : QImage();
}

QPoint MuisPositie() { return SchermBronHaak.Muis ? SchermBronHaak.Muis() : QCursor::pos(); }

// Halves to even, as the rounding of the window sizes elsewhere.
int Rond(double x) { return static_cast<int>(std::nearbyint(x)); }

}  // namespace

// Example: a picture of 220 by 220 at z = 2 gives 220 / 8 = 27.5, rounded to 28 each way. With the
// mouse at x = 10 the edges are -18 and 38, which shift to 0 and 56, so the width stays 56.
QRect VergrootglasBron(QPoint Muis, QSize Beeld, int z, const QRect& Scherm) {
  // Keeps the divisions below away from zero and the enlargement between 2 and 8.
  z = std::clamp(z, 1, 4);
  const int dx = Rond(Beeld.width() / (4.0 * z));
  const int dy = Rond(Beeld.height() / (4.0 * z));
  // Left, top, right and bottom as the edges of a rectangle whose right and
  // bottom lie just past its last pixel.
  int l = Muis.x() - dx, t = Muis.y() - dy, r = Muis.x() + dx, b = Muis.y() + dy;
  // Both edges move by the same amount, so the size, and with it the enlargement, stays the same
  // at the border of the screen.
  if (l < Scherm.left()) {
    r += Scherm.left() - l;
    l = Scherm.left();
  }
  if (t < Scherm.top()) {
    b += Scherm.top() - t;
    t = Scherm.top();
  }
  // Calculated from the width because QRect::right() is the last pixel itself, one less than the
  // edge used here.
  const int rechts = Scherm.left() + Scherm.width();
  const int onder = Scherm.top() + Scherm.height();
  if (r > rechts) {
    l -= r - rechts;
    r = rechts;
  }
  if (b > onder) {
    t -= b - onder;
    b = onder;
  }
  return QRect(l, t, r - l, b - t);
}

// Needs the same z that Bron was made with. In the example above the mouse lies at 4 * (10 - 0) =
// 40 in the picture, not near the middle at 110, because the source was shifted.
QPoint VergrootglasKruis(QPoint Muis, const QRect& Bron, int z) {
  return QPoint(2 * z * (Muis.x() - Bron.left()), 2 * z * (Muis.y() - Bron.top()));
}

TVergrootglas::TVergrootglas(QWidget* ouder)
    : QWidget(ouder, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName("Vergrootglas");
  // Closing deletes the window, which empties the global pointer and sends the destroyed signal
  // that InstellenVergrootglas uses to release the button.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Tekst(381));
  setAccessibleName(Tekst(381));
  setToolTip(Tekst(380));
  setMinimumSize(158, 177);
  setMaximumSize(350, 350);
  resize(220, 220);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 220, 192));  // money green
  setPalette(pal);
  setAutoFillBackground(true);
  Image1 = new QLabel(this);
  Image1->setObjectName("Image1");
  Image1->setAccessibleName(Tekst(381));
  Image1->setScaledContents(true);
  // Mouse events pass through the picture to the window, which handles the dragging.
  Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
  Panel1 = new QWidget(this);
  Panel1->setObjectName("Panel1");
  Panel1->setToolTip(Tekst(381));
  Panel1->setAccessibleName(Tekst(381));
  auto* p1 = new QVBoxLayout(Panel1);
  auto* groep = new QGroupBox(QStringLiteral(" Zoom factor "), Panel1);
  groep->setObjectName("GroupBox1");
  auto* g = new QVBoxLayout(groep);
  Slider = new QSlider(Qt::Horizontal, groep);
  Slider->setObjectName("Slider");
  // The slider holds the position z, not the enlargement: 1 to 4 stand for 2 to 8 times, as the
  // labels below it say.
  Slider->setRange(1, 4);
  Slider->setPageStep(1);
  Slider->setValue(1);
  Slider->setTickPosition(QSlider::TicksBelow);
  Slider->setAccessibleName(QStringLiteral("Zoom factor"));
  g->addWidget(Slider);
  auto* schaal = new QHBoxLayout;
  for (const char* t : {"2 x", "4 x", "6 x", "8 x"}) {
    auto* l = new QLabel(QString::fromLatin1(t), groep);
    // The first character makes the name, so "4 x" becomes Label4.
    l->setObjectName(QStringLiteral("Label") + QString::fromLatin1(t).left(1));
    schaal->addWidget(l);
  }
  g->addLayout(schaal);
  p1->addWidget(groep);
  cbSrediste = new QCheckBox(Tekst(379), Panel1);
  cbSrediste->setObjectName("cbSrediste");
  p1->addWidget(cbSrediste);
  Panel1->adjustSize();
  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(50);
  connect(Timer1, &QTimer::timeout, this, [this] { BewaaktOverig([this] { Timer1Timer(); }); });
  Timer1->start();
}

// The timer is a child and still exists here; stopping it first rules out a tick while the window
// is being taken down.
TVergrootglas::~TVergrootglas() { Timer1->stop(); }

void TVergrootglas::Timer1Timer() {
  // Nobody is looking when the main window is minimised and no window of the program is active, so
  // the screen is not copied.
  if (QApplication::activeWindow() == nullptr && Hoofdvenster() && Hoofdvenster()->isMinimized()) return;
  const QPoint muis = MuisPositie();
  // With the mouse over the magnifier its controls take the place of the picture; they disappear
  // at the first tick after the mouse has left.
  if (frameGeometry().contains(muis) && isVisible()) {
    Panel1->show();
    Image1->hide();
    return;
  }
  Panel1->hide();
  Image1->show();
  const int z = Slider->value();
  const QSize maat = Image1->size();
  Bron = VergrootglasBron(muis, maat, z, SchermGeometrie());
  QImage beeld = SchermKopie(Bron);
  // Without a copy the label keeps what it had, and Kruis keeps its earlier value although Bron is
  // already new.
  if (beeld.isNull()) return;
  // Fast scaling repeats pixels instead of blending them, so they stay sharp blocks. The aspect
  // ratio is ignored to fill the label exactly, since the source size was rounded: 56 pixels
  // become 220, not 224.
  beeld = beeld.scaled(maat, Qt::IgnoreAspectRatio, Qt::FastTransformation).convertToFormat(QImage::Format_RGB32);
  Kruis = VergrootglasKruis(muis, Bron, z);
  // Drawn after scaling, so the lines stay one pixel thin at every enlargement. Each arm is a
  // quarter of the picture: 55 pixels each way at a width of 220.
  if (cbSrediste->isChecked()) {
    QPainter p(&beeld);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(Kruis.x() - maat.width() / 4, Kruis.y(), Kruis.x() + maat.width() / 4, Kruis.y());
    p.drawLine(Kruis.x(), Kruis.y() - maat.height() / 4, Kruis.x(), Kruis.y() + maat.height() / 4);
  }
  Image1->setPixmap(QPixmap::fromImage(beeld));
}

void TVergrootglas::mousePressEvent(QMouseEvent* e) {
  // The whole window is its own title bar.
  sleepVan_ = e->globalPosition().toPoint() - frameGeometry().topLeft();
  QWidget::mousePressEvent(e);
}

// Keeps the mouse at the same spot of the window. Pressed at (500, 300) with the window at (450,
// 280), the offset is (50, 20); moving the mouse to (510, 300) puts the window at (460, 280).
void TVergrootglas::mouseMoveEvent(QMouseEvent* e) {
  if (e->buttons() & Qt::LeftButton) move(e->globalPosition().toPoint() - sleepVan_);
  QWidget::mouseMoveEvent(e);
}

// Closes only on the visible control panel. The delete is deferred, so the call to the base class
// after it still has a live object.
void TVergrootglas::mouseDoubleClickEvent(QMouseEvent* e) {
  if (Panel1->isVisible() && Panel1->geometry().contains(e->position().toPoint())) close();
  QWidget::mouseDoubleClickEvent(e);
}

void TVergrootglas::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  Image1->setGeometry(rect());
  // The old picture was made for the former size; the label stays empty until the next tick fills
  // it.
  Image1->clear();
  Panel1->adjustSize();
  Panel1->move((width() - Panel1->width()) / 2, (height() - Panel1->height()) / 2);
}

// Can be called repeatedly with the same value: a second call to open finds the existing
// magnifier, and closing without one does nothing.
void InstellenVergrootglas(bool Aan) {
  TMainForm* h = Hoofdvenster();
  QAction* knop = h ? h->Opdracht("SpeedButton25") : nullptr;
  if (!Aan) {
    if (Vergrootglas) Vergrootglas->close();
    return;
  }
  if (Vergrootglas) return;
  auto* v = new TVergrootglas(h);
  Vergrootglas = v;
  if (h) {
    const int werkbalk = h->Panel6 && h->Panel6->isVisible() ? h->Panel6->height() : 0;
    // Leaves 15 pixels to the right edge and 60 below the toolbar, whose height counts only while
    // it is visible. With the main window at 100 and 1200 wide, a magnifier of 220 starts at x =
    // 1065.
    v->move(h->geometry().left() + h->width() - v->width() - 15, h->geometry().top() + werkbalk + 60);
  }
  // Closed by itself (a double-click), the button comes up again.
  if (knop)
    QObject::connect(v, &QObject::destroyed, knop, [knop] {
      // The button is released without signals, so the change does not act as a click on it.
      // Having knop as the receiver ends the connection if the button goes first.
      const QSignalBlocker stil(knop);
      knop->setChecked(false);
    });
  v->show();
}

TScreenCapture::TScreenCapture(const QImage& beeld, QWidget* ouder)
    : TInvoerVenster(Vensternaam::ScreenCapture, ouder), Afdruk(beeld) {
  auto* hoofd = new QVBoxLayout(this);
  auto* panel1 = new QWidget(this);
  panel1->setObjectName("Panel1");
  auto* p1 = new QVBoxLayout(panel1);
  p1->setContentsMargins(0, 0, 0, 0);
  Image1 = new QLabel(panel1);
  Image1->setObjectName("Image1");
  Image1->setScaledContents(true);
  // Lets the window become smaller than the picture, which the label scales to the room it gets.
  Image1->setMinimumSize(1, 1);
  Image1->setPixmap(QPixmap::fromImage(Afdruk));
  Image1->setAccessibleName(Tekst(2125));
  p1->addWidget(Image1);
  hoofd->addWidget(panel1, 1);
  auto* knoppen = new QHBoxLayout;
  auto* naarKlembord = new QPushButton(Tekst(2126), this);
  naarKlembord->setObjectName("BitBtn2");
  auto* bekijken = new QPushButton(Tekst(2124), this);
  bekijken->setObjectName("BitBtn3");
  auto* sluiten = new QPushButton(Tekst(312), this);
  sluiten->setObjectName("BitBtn1");
  knoppen->addWidget(naarKlembord);
  knoppen->addWidget(bekijken);
  knoppen->addStretch();
  knoppen->addWidget(sluiten);
  hoofd->addLayout(knoppen);
  setWindowTitle(Tekst(2125));
  connect(naarKlembord, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn2Click(); }); });
  connect(bekijken, &QPushButton::clicked, this, [this] { BewaaktOverig([this] { BitBtn3Click(); }); });
  connect(sluiten, &QPushButton::clicked, this, [this] { Sluiten(); });
}

// Copies the stored picture at its full size, not the scaled one in the label.
void TScreenCapture::BitBtn2Click() { QGuiApplication::clipboard()->setImage(Afdruk); }

// The program's own clipboard viewer, the one of the Screen menu: it shows
// the picture just put on the clipboard, and follows the clipboard after.
void TScreenCapture::BitBtn3Click() {
  QWidget* v = OpenenKlembordViewer();
  if (!v) return;
  // Inside an MDI frame it is the frame that must be restored and raised, not the viewer in it; a
  // viewer without such a frame is handled directly.
  QWidget* frame = qobject_cast<QMdiSubWindow*>(v->parentWidget()) ? v->parentWidget() : v;
  frame->showNormal();
  frame->raise();
  frame->activateWindow();
}

// Takes the active window, or the main window if none is active. If neither exists the picture is
// null and the capture window opens empty.
TScreenCapture* MakenSchermafdruk() {
  QWidget* bron = QApplication::activeWindow();
  if (!bron) bron = Hoofdvenster();
  // Grabbed before the previous capture window is closed and the new one appears, so the picture
  // shows the state at the moment of the call, even if that earlier window was the active one.
  const QImage beeld = bron ? bron->grab().toImage() : QImage();
  if (ScreenCapture) ScreenCapture->Sluiten();
  auto* v = new TScreenCapture(beeld);
  ScreenCapture = v;
  v->Plaatsen(QSize(640, 480));
  return v;
}

}  // namespace ormitra
