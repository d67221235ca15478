#include "common/Download.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>

namespace common {

TDownload::TDownload(QObject* ouder) : QObject(ouder) {}

TDownload::~TDownload() {
  if (antwoord_) {
    antwoord_->disconnect(this);
    antwoord_->abort();
    antwoord_->deleteLater();
  }
}

bool TDownload::Starten(const QUrl& Adres, const QString& Bestand, const QString& Agent) {
  if (antwoord_) return false;
  bestand_ = std::make_unique<QFile>(Bestand);
  if (!bestand_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    bestand_.reset();
    return false;
  }
  afgebroken_ = false;
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkRequest vraag(Adres);
  vraag.setHeader(QNetworkRequest::UserAgentHeader, Agent);
  antwoord_ = net_->get(vraag);
  connect(antwoord_, &QNetworkReply::readyRead, this, [this] {
    if (antwoord_ && bestand_) bestand_->write(antwoord_->readAll());
  });
  connect(antwoord_, &QNetworkReply::downloadProgress, this, [this](qint64 ontvangen, qint64 totaal) {
    if (Voortgang) Voortgang(ontvangen, totaal);
  });
  connect(antwoord_, &QNetworkReply::finished, this, [this] { Afronden(); });
  return true;
}

void TDownload::Afbreken() {
  afgebroken_ = true;
  if (antwoord_) antwoord_->abort();
}

void TDownload::Afronden() {
  QNetworkReply* a = antwoord_;
  const bool gelukt = a && a->error() == QNetworkReply::NoError && !afgebroken_ &&
                      a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
  if (a) {
    if (bestand_ && a->isOpen()) bestand_->write(a->readAll());
    a->deleteLater();
  }
  antwoord_.clear();
  if (bestand_) bestand_->close();
  bestand_.reset();
  if (Klaar) Klaar(gelukt);
}

}  // namespace common
