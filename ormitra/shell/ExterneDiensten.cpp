#include "ormitra/shell/ExterneDiensten.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include "platform/Versie.h"

namespace ormitra {

bool OpenenUrl(const QUrl& Adres) {
  if (UrlOpenenHaak) return UrlOpenenHaak(Adres);
  return QDesktopServices::openUrl(Adres);
}

bool StartenProgramma(const QString& Programma, const QStringList& Argumenten) {
  if (ProgrammaStartenHaak) return ProgrammaStartenHaak(Programma, Argumenten);
  return QProcess::startDetached(Programma, Argumenten);
}

QString ZoekenProgramma(const QStringList& Namen) {
  if (ProgrammaZoekenHaak) return ProgrammaZoekenHaak(Namen);
  for (const QString& n : Namen) {
    const QString pad = QStandardPaths::findExecutable(n);
    if (!pad.isEmpty()) return pad;
  }
  return {};
}

TInternetAntwoord InternetOphalen(const QUrl& Adres, int TijdGrens) {
  if (InternetOphalenHaak) return InternetOphalenHaak(Adres);
  TInternetAntwoord a;
  QNetworkAccessManager net;
  QNetworkRequest vraag(Adres);
  vraag.setHeader(QNetworkRequest::UserAgentHeader,
                  QStringLiteral("Ormitra/") + QString::fromLatin1(platform::ProgrammaVersieNummer));
  vraag.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  vraag.setTransferTimeout(TijdGrens);
  QNetworkReply* antwoord = net.get(vraag);
  QEventLoop lus;
  QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
  lus.exec(QEventLoop::ExcludeUserInputEvents);
  const QVariant status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  a.Geopend = status.isValid();
  a.Status = status.toInt();
  a.Inhoud = antwoord->readAll();
  antwoord->deleteLater();
  return a;
}

}  // namespace ormitra
