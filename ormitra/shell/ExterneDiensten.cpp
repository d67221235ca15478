#include "ormitra/shell/ExterneDiensten.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "common/Programmas.h"
#include "platform/Haak.h"
#include "platform/Versie.h"

namespace ormitra {

namespace {
common::TProgrammaKoppeling& Programmas() { return platform::Haak<common::TProgrammaKoppeling>(); }
}  // namespace

bool OpenenUrl(const QUrl& Adres) { return Programmas().OpenenAdres(Adres); }

bool StartenProgramma(const QString& Programma, const QStringList& Argumenten) {
  return Programmas().Starten(Programma, Argumenten);
}

QString ZoekenProgramma(const QStringList& Namen) {
  for (const QString& n : Namen) {
    const QString pad = Programmas().Zoeken(n);
    if (!pad.isEmpty()) return pad;
  }
  return {};
}

TInternetAntwoord InternetOphalen(const QUrl& Adres, int TijdGrens) {
  if (InternetOphalenHaak) return InternetOphalenHaak(Adres);
  TInternetAntwoord a;
  QElapsedTimer klok;
  klok.start();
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
  a.Duur = klok.elapsed();
  antwoord->deleteLater();
  return a;
}

}  // namespace ormitra
