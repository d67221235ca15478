/*
 * Carries the program's user hooks over to Qt widgets and the clipboard, with texts crossing as
 * UTF-8; the hooks need a running QApplication.
 */
#include "platform/qt/QtKoppeling.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QStandardPaths>

#include "platform/qt/MeldingDialoog.h"

namespace platform::qt {

int QtKoppeling::TonenMelding(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) {
  return TonenMeldingDialoog(tekst, soort, knoppen);
}

// The kind of beep is ignored, so every kind sounds the same.
void QtKoppeling::Piepen(PiepSoort) { QApplication::beep(); }

void QtKoppeling::VoortgangRegel(const std::string& regel) {
  if (VoortgangHaak) VoortgangHaak(regel);
}

void QtKoppeling::BezigCursor(bool aan) {
  if (aan) {
    // Qt stacks override cursors, so each "on" needs its own "off": on, on, off leaves bezig_ at 1
    // and the wait cursor showing.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++bezig_;
  } else if (bezig_ > 0) {
    // Only what this hook set is taken back, so a stray "off" cannot undo
    // another window's cursor.
    QGuiApplication::restoreOverrideCursor();
    --bezig_;
  }
}

void QtKoppeling::KlembordSchrijven(const std::string& tekst) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(tekst));
}

std::string QtKoppeling::KlembordLezen() { return QGuiApplication::clipboard()->text().toStdString(); }

std::string InstellingenBestand(const std::string& programma) {
  QString map = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (map.isEmpty()) map = QDir::homePath() + "/.config";
  // Makes missing parent folders too and accepts an existing folder; the .ini file itself is not
  // created here.
  QDir().mkpath(map);
  return (map + "/" + QString::fromStdString(programma) + ".ini").toStdString();
}

}  // namespace platform::qt
