#include "common/Download.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>

#include "common/Internet.h"

namespace common {

TDownload::TDownload(QObject* ouder) : QObject(ouder) {}

TDownload::~TDownload() {
  if (antwoord_) {
    antwoord_->disconnect(this);
    antwoord_->abort();
    antwoord_->deleteLater();
  }
}

namespace {
// What the network layer may hold of an answer before the program has taken
// it: the file gets it in pieces of at most this, whatever the answer's size.
constexpr qint64 LeesBuffer = 1 << 20;
}  // namespace

bool TDownload::Starten(const QUrl& Adres, const QString& Bestand, const QString& Agent, qint64 Grens) {
  if (antwoord_) return false;
  bestand_ = std::make_unique<QFile>(Bestand);
  if (!bestand_->open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    bestand_.reset();
    return false;
  }
  afgebroken_ = false;
  teGroot_ = false;
  grens_ = Grens;
  geschreven_ = 0;
  if (!net_) net_ = new QNetworkAccessManager(this);
  QNetworkRequest vraag(Adres);
  vraag.setHeader(QNetworkRequest::UserAgentHeader, Agent);
  antwoord_ = net_->get(vraag);
  antwoord_->setReadBufferSize(LeesBuffer);
  // The announced length is refused before a byte is written; an answer
  // that announces nothing, or less than it brings, while it comes in.
  connect(antwoord_, &QNetworkReply::metaDataChanged, this, [this] {
    if (antwoord_ && AangekondigdBoven(*antwoord_, grens_)) Weigeren();
  });
  connect(antwoord_, &QNetworkReply::readyRead, this, [this] { Ontvangen(); });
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

void TDownload::Ontvangen() {
  if (!antwoord_ || !bestand_ || teGroot_) return;
  const QByteArray stuk = antwoord_->readAll();
  if (geschreven_ + stuk.size() > grens_) {
    Weigeren();
    return;
  }
  geschreven_ += stuk.size();
  bestand_->write(stuk);
}

void TDownload::Weigeren() {
  teGroot_ = true;
  afgebroken_ = true;
  if (antwoord_) antwoord_->abort();
}

void TDownload::Afronden() {
  QNetworkReply* a = antwoord_;
  if (a && a->isOpen()) Ontvangen();
  const bool gelukt = a && a->error() == QNetworkReply::NoError && !afgebroken_ &&
                      a->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
  if (a) a->deleteLater();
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
