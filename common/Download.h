#pragma once
// One file fetched from an address into a file on disk, asynchronously on
// the user-interface thread (no thread of its own): the programs' update
// dialogs start it, show its progress and hear once how it ended. A transfer
// that is stopped, fails or answers with another status than 200 ends
// unsuccessfully; the file is closed in every case (removing it is the
// caller's choice).

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "common/ZipArchief.h"

class QFile;
class QNetworkAccessManager;
class QNetworkReply;

namespace common {

class TDownload : public QObject {
 public:
  explicit TDownload(QObject* ouder);
  // A transfer still running is stopped without a call of Klaar.
  ~TDownload() override;
  // Starts the transfer; false (and nothing started) when the file cannot
  // be created. Grens: the most bytes the file may get; an update archive is
  // never larger than what it may unpack to.
  bool Starten(const QUrl& Adres, const QString& Bestand, const QString& Agent,
               qint64 Grens = static_cast<qint64>(TZipGrenzen{}.Geheel));
  // Whether the last transfer ended because it announced or brought more
  // than its bound.
  bool TeGroot() const { return teGroot_; }
  qint64 Grens() const { return grens_; }
  bool Bezig() const { return !antwoord_.isNull(); }
  // Stops a running transfer: it ends through Klaar(false).
  void Afbreken();

  std::function<void(qint64 Ontvangen, qint64 Totaal)> Voortgang;
  std::function<void(bool Gelukt)> Klaar;

 private:
  void Afronden();
  void Ontvangen();
  void Weigeren();
  QNetworkAccessManager* net_ = nullptr;
  QPointer<QNetworkReply> antwoord_;
  std::unique_ptr<QFile> bestand_;
  bool afgebroken_ = false;
  bool teGroot_ = false;
  qint64 grens_ = 0;
  qint64 geschreven_ = 0;
};

// Unpacks Archief into Doelmap on a thread of its own, so that the window
// stays responsive however long the archive takes. Voortgang (entry, percent)
// and then Klaar (the result) are called on Ontvanger's thread; not at all
// once Ontvanger is gone. Returns at once.
void UitpakkenZipInDraad(const std::string& Archief, const std::string& Doelmap, QObject* Ontvanger,
                         std::function<void(const std::string&, int)> Voortgang,
                         std::function<void(const TZipUitpakResultaat&)> Klaar, const TZipGrenzen& Grenzen = {});

}  // namespace common
