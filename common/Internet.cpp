#include "common/Internet.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace common {

TInternetAntwoord InternetOphalen(const QUrl& Adres, const QString& Agent, int TijdGrens) {
  TInternetAntwoord a;
  QElapsedTimer klok;
  klok.start();
  QNetworkAccessManager net;
  QNetworkRequest vraag(Adres);
  vraag.setHeader(QNetworkRequest::UserAgentHeader, Agent);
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

}  // namespace common
