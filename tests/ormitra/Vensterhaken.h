#pragma once
// One answer in the user's place for every dialog a window opens, and one in
// the machine's place for what a window asks of it: each an implementation
// of the programs' hook (platform::qt::TDialogen, common::TOmgeving) that
// installs itself for its life. A test sets the answers it needs; whatever
// it leaves empty gives no answer, and the window goes on as for the user.

#include <QMimeData>
#include <QPrinter>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "common/Omgeving.h"
#include "platform/Haak.h"
#include "platform/qt/Dialogen.h"

namespace ormitra::test {

class DialogenOpname : public platform::qt::TDialogen {
 public:
  std::function<bool(QPrinter&)> printDialoog;
  std::function<platform::qt::Bestandskeuze(const QString& Titel, const QString& Filter, const QString& Map)>
      bestandKiezen;
  // Takes what a copy command puts on the clipboard (and owns it).
  std::function<void(QMimeData*)> klembord;

  // Answers every dialog of type V once it is shown; an empty function stops
  // answering them.
  template <class V>
  void BijOpenen(std::function<void(V*)> antwoord) {
    const std::type_index soort(typeid(V));
    std::erase_if(openen_, [&](const auto& o) { return o.first == soort; });
    if (!antwoord) return;
    openen_.emplace_back(soort, [antwoord = std::move(antwoord)](QWidget& d) {
      V* v = dynamic_cast<V*>(&d);
      if (v) antwoord(v);
      return v != nullptr;
    });
  }

  std::optional<bool> PrintDialoog(QPrinter& Printer) override {
    if (!printDialoog) return std::nullopt;
    return printDialoog(Printer);
  }
  std::optional<platform::qt::Bestandskeuze> BestandKiezen(const QString& Titel, const QString& Filter,
                                                           const QString& Map) override {
    if (!bestandKiezen) return std::nullopt;
    return bestandKiezen(Titel, Filter, Map);
  }
  bool Klembord(QMimeData* Inhoud) override {
    if (!klembord) return false;
    klembord(Inhoud);
    return true;
  }
  void DialoogGeopend(QWidget& Dialoog) override {
    for (auto& [soort, antwoord] : openen_)
      if (antwoord(Dialoog)) return;
  }

 private:
  std::vector<std::pair<std::type_index, std::function<bool(QWidget&)>>> openen_;
  platform::HaakBlok blok_{*this};
};

class OmgevingOpname : public common::TOmgeving {
 public:
  std::function<QTime()> klok;
  std::function<QString()> bureaubladAchtergrond;
  std::function<bool(const QUrl&)> openenWebpagina;
  std::function<common::TInternetAntwoord(const QUrl&)> internetOphalen;
  std::function<std::shared_future<bool>(const QUrl&)> bereikbaarheid;
  std::function<void(const std::string& Titel, const std::string& Tekst)> notificatie;
  std::function<std::string()> downloadMap;
  std::function<QStringList()> stijlNamen;
  std::function<void(const QString&)> stijlToepassen;
  std::function<bool(int Keuze, const std::string& Pad)> woordverwerkerStarten;
  std::function<bool(const std::string& Titel)> woordvensterSluiten;
  std::function<void(long long Pid)> woordverwerkerBeeindigen;
  std::function<int()> geheugenBelasting;

  std::optional<QTime> Klok() override { return Vraag(klok); }
  std::optional<QString> BureaubladAchtergrond() override { return Vraag(bureaubladAchtergrond); }
  std::optional<bool> OpenenWebpagina(const QUrl& Adres) override { return Vraag(openenWebpagina, Adres); }
  std::optional<common::TInternetAntwoord> InternetOphalen(const QUrl& Adres) override {
    return Vraag(internetOphalen, Adres);
  }
  std::optional<std::shared_future<bool>> Bereikbaarheid(const QUrl& Adres) override {
    return Vraag(bereikbaarheid, Adres);
  }
  bool Notificatie(const std::string& Titel, const std::string& Tekst) override {
    if (notificatie) notificatie(Titel, Tekst);
    return static_cast<bool>(notificatie);
  }
  std::optional<std::string> DownloadMap() override { return Vraag(downloadMap); }
  std::optional<QStringList> StijlNamen() override { return Vraag(stijlNamen); }
  bool StijlToepassen(const QString& Naam) override {
    if (stijlToepassen) stijlToepassen(Naam);
    return static_cast<bool>(stijlToepassen);
  }
  std::optional<bool> WoordverwerkerStarten(int Keuze, const std::string& Pad) override {
    return Vraag(woordverwerkerStarten, Keuze, Pad);
  }
  std::optional<bool> WoordvensterSluiten(const std::string& Titel) override {
    return Vraag(woordvensterSluiten, Titel);
  }
  bool WoordverwerkerBeeindigen(long long Pid) override {
    if (woordverwerkerBeeindigen) woordverwerkerBeeindigen(Pid);
    return static_cast<bool>(woordverwerkerBeeindigen);
  }
  std::optional<int> GeheugenBelasting() override { return Vraag(geheugenBelasting); }

 private:
  template <class R, class... A, class... B>
  static std::optional<R> Vraag(const std::function<R(A...)>& f, B&&... b) {
    if (!f) return std::nullopt;
    return f(std::forward<B>(b)...);
  }
  platform::HaakBlok blok_{*this};
};

}  // namespace ormitra::test
