#include "common/Internet.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace common {

TInternetAntwoord InternetOphalen(const QUrl& Adres, const QString& Agent, int TijdGrens, qint64 Grens) {
  TInternetAntwoord a;
  QElapsedTimer klok;
  klok.start();
  QNetworkAccessManager net;
  QNetworkRequest vraag(Adres);
  vraag.setHeader(QNetworkRequest::UserAgentHeader, Agent);
  vraag.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  vraag.setTransferTimeout(TijdGrens);
  QNetworkReply* antwoord = net.get(vraag);
  // The network layer holds no more than one byte past the bound before the
  // body is taken, so that a huge answer is stopped with little memory.
  antwoord->setReadBufferSize(Grens + 1);
  const auto weigeren = [&] {
    a.TeGroot = true;
    antwoord->abort();
  };
  QObject::connect(antwoord, &QNetworkReply::metaDataChanged, [&] {
    if (AangekondigdBoven(*antwoord, Grens)) weigeren();
  });
  const auto ontvangen = [&] {
    if (a.TeGroot || !antwoord->isOpen()) return;
    a.Inhoud += antwoord->readAll();
    if (a.Inhoud.size() > Grens) weigeren();
  };
  QObject::connect(antwoord, &QNetworkReply::readyRead, ontvangen);
  QEventLoop lus;
  QObject::connect(antwoord, &QNetworkReply::finished, &lus, &QEventLoop::quit);
  if (!antwoord->isFinished()) lus.exec(QEventLoop::ExcludeUserInputEvents);
  ontvangen();
  const QVariant status = antwoord->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  a.Geopend = status.isValid();
  a.Status = status.toInt();
  if (a.TeGroot) a.Inhoud.clear();
  a.Duur = klok.elapsed();
  antwoord->disconnect();
  antwoord->deleteLater();
  return a;
}

bool AangekondigdBoven(const QNetworkReply& Antwoord, qint64 Grens) {
  const QVariant lengte = Antwoord.header(QNetworkRequest::ContentLengthHeader);
  return lengte.isValid() && lengte.toLongLong() > Grens;
}

std::string GroterDanGrens(const std::string& Tekst, const std::string& Adres, qint64 Grens) {
  return QString::fromStdString(Tekst)
      .replace(QStringLiteral("%1"), QString::fromStdString(Adres))
      .replace(QStringLiteral("%2"), QString::number(Grens))
      .toStdString();
}

}  // namespace common
