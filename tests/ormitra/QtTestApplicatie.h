#pragma once
// What the window tests of every folder share: the one application object
// (offscreen), and readable Qt texts in the messages of failed checks.

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QString>
#include <ostream>

#include "platform/qt/Toegankelijkheid.h"

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace ormitra::test {

inline void ZorgenVoorApplicatie() {
  if (QApplication::instance()) return;
  static int argc = 1;
  static char naam[] = "test_ormitra";
  static char* argv[] = {naam, nullptr};
  // Offscreen; a test run that gives the offscreen platform options (a
  // screen of another size) keeps them.
  if (!qEnvironmentVariable("QT_QPA_PLATFORM").startsWith(QStringLiteral("offscreen:")))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  new QApplication(argc, argv);
  // As the programs do at their start.
  platform::qt::InstallerenToegankelijkeNamen();
}

// A key pressed and released on w, as the user types it.
inline void Toets(QWidget* w, int key, Qt::KeyboardModifiers mod = Qt::NoModifier, const QString& tekst = {}) {
  QKeyEvent in(QEvent::KeyPress, key, mod, tekst);
  QApplication::sendEvent(w, &in);
  QKeyEvent uit(QEvent::KeyRelease, key, mod, tekst);
  QApplication::sendEvent(w, &uit);
}

}  // namespace ormitra::test
