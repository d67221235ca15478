#include "common/Programmas.h"

#include <QDesktopServices>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace common {

QString TProgrammaKoppeling::Zoeken(const QString& Naam) { return QStandardPaths::findExecutable(Naam); }

bool TProgrammaKoppeling::Starten(const QString& Programma, const QStringList& Argumenten) {
  return QProcess::startDetached(Programma, Argumenten);
}

bool TProgrammaKoppeling::LezerAanwezig(const QString& MimeType) {
  const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdg.isEmpty()) return false;
  QProcess p;
  p.start(xdg, {QStringLiteral("query"), QStringLiteral("default"), MimeType});
  return p.waitForFinished(5000) && !p.readAllStandardOutput().trimmed().isEmpty();
}

bool TProgrammaKoppeling::Openen(const QString& Bestand) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Bestand));
}

bool TProgrammaKoppeling::OpenenAdres(const QUrl& Adres) { return QDesktopServices::openUrl(Adres); }

TProgrammaKoppeling& TProgrammaKoppeling::Standaard() {
  static TProgrammaKoppeling s;
  return s;
}

}  // namespace common
