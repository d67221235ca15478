#include "common/Programmas.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTimer>
#include <QUrl>
#include <memory>

namespace common {

QString TProgrammaKoppeling::Zoeken(const QString& Naam) { return QStandardPaths::findExecutable(Naam); }

bool WriterBijProgramma(const QString& Programma) {
  const QString doel = QFileInfo(Programma).canonicalFilePath();
  if (doel.isEmpty()) return false;
  const QDir map = QFileInfo(doel).absoluteDir();
  return map.exists(QStringLiteral("libswlo.so")) || map.exists(QStringLiteral("../share/registry/writer.xcd"));
}

QString TProgrammaKoppeling::ZoekenWriter() {
  for (const char* naam : {"soffice", "libreoffice"}) {
    const QString pad = Zoeken(QString::fromLatin1(naam));
    if (!pad.isEmpty() && WriterBijProgramma(pad)) return pad;
  }
  return {};
}

namespace {

// How long a started program is watched for an error at its start.
constexpr int BewaakTijdMs = 15000;

}  // namespace

bool TProgrammaKoppeling::Starten(const QString& Programma, const QStringList& Argumenten, Mislukking Mislukt) {
  if (!Mislukt) return QProcess::startDetached(Programma, Argumenten);
  // A detached start tells nothing of how the program ends, so the program
  // is our child while it is watched. Its error output goes to a file, not
  // a pipe: a pipe left unread (or closed) later could stall or end a
  // program the user still works in.
  auto* proces = new QProcess;
  auto* fouten = new QTemporaryFile(proces);
  fouten->open();
  proces->setStandardOutputFile(QProcess::nullDevice());
  proces->setStandardErrorFile(fouten->fileName());
  proces->setStandardInputFile(QProcess::nullDevice());
  auto bewaakt = std::make_shared<bool>(true);
  QObject::connect(proces, &QProcess::finished, proces,
                   [proces, fouten, bewaakt, Mislukt](int code, QProcess::ExitStatus status) {
                     const bool fout = *bewaakt && (status != QProcess::NormalExit || code != 0);
                     *bewaakt = false;
                     if (fout) {
                       fouten->seek(0);
                       QString tekst = QString::fromLocal8Bit(fouten->readAll()).trimmed();
                       if (tekst.isEmpty()) tekst = QStringLiteral("exit code %1").arg(code);
                       Mislukt(tekst);
                     }
                     proces->deleteLater();
                   });
  // After the watch the program runs on; the process object is only freed
  // when the program ends, as freeing it would end the program. One still
  // running when we quit is left to run.
  QTimer::singleShot(BewaakTijdMs, proces, [bewaakt] { *bewaakt = false; });
  proces->start(Programma, Argumenten);
  if (!proces->waitForStarted()) {
    delete proces;
    return false;
  }
  return true;
}

bool TProgrammaKoppeling::LezerAanwezig(const QString& MimeType) {
  const QString xdg = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
  if (xdg.isEmpty()) return false;
  QProcess p;
  p.start(xdg, {QStringLiteral("query"), QStringLiteral("default"), MimeType});
  return p.waitForFinished(5000) && !p.readAllStandardOutput().trimmed().isEmpty();
}

bool TProgrammaKoppeling::Openen(const QString& Bestand, Mislukking Mislukt) {
  // The desktop's opener ends with an error when the program it chose does
  // not come up; run as a program it can tell us so.
  const QString opener = Mislukt ? QStandardPaths::findExecutable(QStringLiteral("xdg-open")) : QString();
  if (!opener.isEmpty()) return Starten(opener, {Bestand}, std::move(Mislukt));
  return QDesktopServices::openUrl(QUrl::fromLocalFile(Bestand));
}

bool TProgrammaKoppeling::OpenenAdres(const QUrl& Adres) { return QDesktopServices::openUrl(Adres); }

TProgrammaKoppeling& TProgrammaKoppeling::Standaard() {
  static TProgrammaKoppeling s;
  return s;
}

}  // namespace common
