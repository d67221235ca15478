#include "tarvelo/gui/VensterPlaats.h"

#include <QByteArray>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <string>

#include "platform/Register.h"

namespace tarvelo {

namespace {

constexpr const char* Waarde = "Geometry";

// Writes the window's place whenever it is hidden or closed.
class Bewaarder : public QObject {
 public:
  Bewaarder(QWidget* venster, std::string sleutel) : QObject(venster), sleutel_(std::move(sleutel)) {}

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Hide || e->type() == QEvent::Close) {
      try {
        platform::Instellingen().SchrijvenTekst(sleutel_, Waarde,
                                                static_cast<QWidget*>(o)->saveGeometry().toBase64().toStdString());
      } catch (const std::exception&) {
        // A place that cannot be kept is lost, nothing else.
      }
    }
    return false;
  }

 private:
  std::string sleutel_;
};

}  // namespace

QPoint GecorrigeerdePlaats(QPoint p, QSize s) {
  const auto half = [](int x) { return static_cast<int>(std::nearbyint(x * 0.5)); };  // halves to even
  if (p.y() > s.height()) p.setY(half(s.height()));
  if (p.x() > s.width()) p.setX(half(s.width()));
  if (p.y() < 0) p.setY(0);
  return p;
}

void BewarenPlaats(QWidget* venster, const char* Sectie, bool Corrigeren) {
  const std::string sleutel = std::string("Tarvelo/") + Sectie;
  try {
    const std::string opgeslagen = platform::Instellingen().LezenTekst(sleutel, Waarde, "");
    if (!opgeslagen.empty() &&
        venster->restoreGeometry(QByteArray::fromBase64(QByteArray::fromStdString(opgeslagen))) && Corrigeren) {
      if (const QScreen* scherm = QGuiApplication::primaryScreen())
        venster->move(GecorrigeerdePlaats(venster->pos(), scherm->size()));
    }
  } catch (const std::exception&) {
    // A place that cannot be read leaves the window where it was made.
  }
  venster->installEventFilter(new Bewaarder(venster, sleutel));
}

}  // namespace tarvelo
