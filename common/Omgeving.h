#pragma once
// What the windows of both programs ask of the machine they run on - the
// clock, the web, the desktop's notifications, styles and folders, the word
// processor, the program's own viewer and help - as a hook in the pattern of
// platform/Haak.h, so that a test installs one implementation in its place.
// Most methods' default gives no answer, and the window then asks the
// machine itself; a program installs its own for its report viewer.

#include <QString>
#include <QStringList>
#include <QTime>
#include <QUrl>
#include <future>
#include <optional>
#include <string>

#include "common/Internet.h"
#include "platform/Haak.h"

namespace common {

class TOmgeving {
 public:
  using Haakinterface = TOmgeving;
  static TOmgeving& Standaard() {
    static TOmgeving standaard;
    return standaard;
  }
  virtual ~TOmgeving() = default;

  // The time of day.
  virtual std::optional<QTime> Klok() { return std::nullopt; }
  // The desktop's background picture (empty: none).
  virtual std::optional<QString> BureaubladAchtergrond() { return std::nullopt; }
  // Opens a web page in the browser: true when it opened.
  virtual std::optional<bool> OpenenWebpagina(const QUrl& /*Adres*/) { return std::nullopt; }
  // One GET of an address.
  virtual std::optional<TInternetAntwoord> InternetOphalen(const QUrl& /*Adres*/) { return std::nullopt; }
  // Whether the host of an address can be reached, answered later.
  virtual std::optional<std::shared_future<bool>> Bereikbaarheid(const QUrl& /*Adres*/) { return std::nullopt; }
  // A notification of the desktop. True: shown.
  virtual bool Notificatie(const std::string& /*Titel*/, const std::string& /*Tekst*/) { return false; }
  // The folder downloads go to.
  virtual std::optional<std::string> DownloadMap() { return std::nullopt; }
  // The window styles the toolkit offers, and one applied to the program
  // (true: applied).
  virtual std::optional<QStringList> StijlNamen() { return std::nullopt; }
  virtual bool StijlToepassen(const QString& /*Naam*/) { return false; }
  // The word processor the user chose (Keuze) started on a file: true when
  // it started.
  virtual std::optional<bool> WoordverwerkerStarten(int /*Keuze*/, const std::string& /*Pad*/) { return std::nullopt; }
  // Closes the word processor's window of that title: true when one closed.
  virtual std::optional<bool> WoordvensterSluiten(const std::string& /*Titel*/) { return std::nullopt; }
  // Ends a word processor started earlier. True: ended.
  virtual bool WoordverwerkerBeeindigen(long long /*Pid*/) { return false; }
  // How much of the machine's memory is in use, in percent.
  virtual std::optional<int> GeheugenBelasting() { return std::nullopt; }
  // Opens a finished report in the program's own viewer; nothing without
  // one.
  virtual void TonenInViewer(const std::string& /*Bestandsnaam*/) {}
  // Help asked for a context number. True: answered, the program's own pages
  // are not looked up.
  virtual bool HulpGevraagd(int /*Context*/) { return false; }
  // Opens a help page file (its full path): true when it opened. No answer:
  // the desktop's browser opens it.
  virtual std::optional<bool> HulpPaginaOpenen(const std::string& /*Pad*/) { return std::nullopt; }
  // Shows a help page file in the program's own browser, where the desktop
  // has none: true when shown. No answer: the help window of
  // common/HulpVenster.h shows it.
  virtual std::optional<bool> HulpPaginaIngebouwd(const std::string& /*Pad*/) { return std::nullopt; }
};

}  // namespace common
