#include "common/Download.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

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

void UitpakkenZipInDraad(const std::string& Archief, const std::string& Doelmap, QObject* Ontvanger,
                         std::function<void(const std::string&, int)> Voortgang,
                         std::function<void(const TZipUitpakResultaat&)> Klaar, const TZipGrenzen& Grenzen) {
  // The relay lives on the window's thread until the thread has ended, so
  // the thread always posts to a living object; whether the window still
  // lives is asked there, on its own thread.
  auto* relais = new QObject;
  relais->moveToThread(Ontvanger->thread());
  const QPointer<QObject> ontvanger(Ontvanger);
  auto resultaat = std::make_shared<TZipUitpakResultaat>();
  QThread* draad = QThread::create([=] {
    *resultaat = UitpakkenZip(
        Archief, Doelmap,
        [=](const std::string& naam, int procent) {
          QMetaObject::invokeMethod(
              relais,
              [=] {
                if (ontvanger && Voortgang) Voortgang(naam, procent);
              },
              Qt::QueuedConnection);
        },
        Grenzen);
  });
  QObject::connect(draad, &QThread::finished, relais, [=] {
    if (ontvanger && Klaar) Klaar(*resultaat);
    relais->deleteLater();
  });
  QObject::connect(draad, &QThread::finished, draad, &QObject::deleteLater);
  draad->start();
}

}  // namespace common
