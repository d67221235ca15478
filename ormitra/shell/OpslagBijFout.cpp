#include "ormitra/shell/OpslagBijFout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "ormitra/invoer/SafetyStore.h"
#include "ormitra/vensters/VensterOnderdelen.h"
#include "platform/qt/Kleuren.h"

namespace ormitra {

TOpslagBijFout::TOpslagBijFout(const std::string& Code)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::Tool) {
  setObjectName("OpslagBijFout");
  setAttribute(Qt::WA_DeleteOnClose);
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFixedSize(642, 84);
  QPalette p = palette();
  p.setColor(QPalette::Window, platform::qt::QtKleur(11794687));
  setPalette(p);
  setAutoFillBackground(true);

  QFont font(QStringLiteral("Times New Roman"));
  font.setPixelSize(15);
  font.setBold(true);
  auto maakLabel = [&](const char* naam, int top, const QString& tekst) {
    auto* l = new QLabel(tekst, this);
    l->setObjectName(naam);
    l->setFont(font);
    l->setStyleSheet(QStringLiteral("color: red;"));
    l->move(9, top);
    l->adjustSize();
    return l;
  };
  Label1 = maakLabel("Label1", 6, Tekst(2584) + " (" + Tekst(2585) + " " + QString::fromStdString(Code) + ")");
  Label2 = maakLabel("Label2", 29, Tekst(2586) + " (" + QString::fromStdString(SafetyStoreEigenNaam()) + ")");
  Label3 = maakLabel("Label3", 52, Tekst(2587));
  setWindowTitle(Tekst(2588));

  Timer1 = new QTimer(this);
  Timer1->setObjectName("Timer1");
  Timer1->setInterval(10000);
  Timer1->setSingleShot(true);
  QObject::connect(Timer1, &QTimer::timeout, this, [this] { close(); });
  Timer1->start();
}

void TOpslagBijFout::paintEvent(QPaintEvent*) {
  // A double bevel: an outer red frame, then a light and a dark edge inside.
  QPainter p(this);
  const QRect r = rect();
  p.setPen(QPen(platform::qt::QtKleur(platform::clRed), 2));
  p.drawRect(r.adjusted(1, 1, -1, -1));
  const QRect binnen = r.adjusted(3, 3, -4, -4);
  p.setPen(QPen(platform::qt::QtKleur(11250687), 2));
  p.drawLine(binnen.topLeft(), binnen.topRight());
  p.drawLine(binnen.topLeft(), binnen.bottomLeft());
  p.setPen(QPen(platform::qt::QtKleur(168), 2));  // dark red
  p.drawLine(binnen.bottomLeft(), binnen.bottomRight());
  p.drawLine(binnen.topRight(), binnen.bottomRight());
}

void TOpslagBijFout::mousePressEvent(QMouseEvent*) { close(); }

void TOpslagBijFout::showEvent(QShowEvent*) {
  QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return;
  const QRect g = s->geometry();
  move(static_cast<int>(std::nearbyint(0.35 * g.width())), static_cast<int>(std::nearbyint(0.1 * g.height())));
}

void TonenOpslagBijFout(const std::string& Code) {
  if (OpslagBijFout) return;
  OpslagBijFout = new TOpslagBijFout(Code);
  OpslagBijFout->show();
}

}  // namespace ormitra
