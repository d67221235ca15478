#pragma once
// One answer in the user's place for every dialog a window opens, and one in
// the machine's place for what a window asks of it: each an implementation
// of the programs' hook (platform::qt::TDialogen, common::TOmgeving) that
// installs itself for its life on top of the one installed before it. A test
// sets the answers it needs; what it leaves empty goes to the one below (the
// program's own, once a test started the main window), and without one the
// window goes on as for the user.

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

// Installs K on top of the implementation of I installed now; that one is
// Onder(). Installeren again puts it back on top (after the program
// installed its own), with the program's beneath it.
template <class I>
class Bovenop : public I {
 public:
  Bovenop() { Installeren(); }
  Bovenop(const Bovenop&) = delete;
  Bovenop& operator=(const Bovenop&) = delete;
  void Installeren() {
    I* nu = &platform::Haak<I>();
    if (nu == this) return;
    blok_.reset();
    onder_ = nu;
    blok_.emplace(static_cast<I&>(*this));
  }

 protected:
  I& Onder() const { return *onder_; }

 private:
  I* onder_ = nullptr;
  std::optional<platform::HaakBlok> blok_;
};

class DialogenOpname : public Bovenop<platform::qt::TDialogen> {
 public:
  std::function<bool(QPrinter&)> printDialoog;
  std::function<platform::qt::Bestandskeuze(const QString& Titel, const QString& Filter, const QString& Map)>
      bestandKiezen;
  // Takes what a copy command puts on the clipboard (and owns it).
  std::function<void(QMimeData*)> klembord;
  std::function<std::unique_ptr<platform::qt::TAfdrukker>(QWidget* Ouder)> afdrukDialoog;
  std::function<platform::qt::MeldingTeksten()> tekstenMeldingen;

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
    if (!printDialoog) return Onder().PrintDialoog(Printer);
    return printDialoog(Printer);
  }
  std::optional<platform::qt::Bestandskeuze> BestandKiezen(const QString& Titel, const QString& Filter,
                                                           const QString& Map) override {
    if (!bestandKiezen) return Onder().BestandKiezen(Titel, Filter, Map);
    return bestandKiezen(Titel, Filter, Map);
  }
  bool Klembord(QMimeData* Inhoud) override {
    if (!klembord) return Onder().Klembord(Inhoud);
    klembord(Inhoud);
    return true;
  }
  void DialoogGeopend(QWidget& Dialoog) override {
    for (auto& [soort, antwoord] : openen_)
      if (antwoord(Dialoog)) return;
    Onder().DialoogGeopend(Dialoog);
  }
  std::unique_ptr<platform::qt::TAfdrukker> AfdrukDialoog(QWidget* Ouder) override {
    return afdrukDialoog ? afdrukDialoog(Ouder) : Onder().AfdrukDialoog(Ouder);
  }
  platform::qt::MeldingTeksten TekstenMeldingen() override {
    return tekstenMeldingen ? tekstenMeldingen() : Onder().TekstenMeldingen();
  }
  double SchaalFactor() override { return Onder().SchaalFactor(); }

 private:
  std::vector<std::pair<std::type_index, std::function<bool(QWidget&)>>> openen_;
};

class OmgevingOpname : public Bovenop<common::TOmgeving> {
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
  std::function<void(const std::string& Bestandsnaam)> tonenInViewer;
  std::function<void(int Context)> hulpGevraagd;
  std::function<bool(const std::string& Pad)> hulpPaginaOpenen;

  std::optional<QTime> Klok() override { return klok ? klok() : Onder().Klok(); }
  std::optional<QString> BureaubladAchtergrond() override {
    return bureaubladAchtergrond ? bureaubladAchtergrond() : Onder().BureaubladAchtergrond();
  }
  std::optional<bool> OpenenWebpagina(const QUrl& Adres) override {
    return openenWebpagina ? openenWebpagina(Adres) : Onder().OpenenWebpagina(Adres);
  }
  std::optional<common::TInternetAntwoord> InternetOphalen(const QUrl& Adres) override {
    return internetOphalen ? internetOphalen(Adres) : Onder().InternetOphalen(Adres);
  }
  std::optional<std::shared_future<bool>> Bereikbaarheid(const QUrl& Adres) override {
    return bereikbaarheid ? bereikbaarheid(Adres) : Onder().Bereikbaarheid(Adres);
  }
  bool Notificatie(const std::string& Titel, const std::string& Tekst) override {
    if (!notificatie) return Onder().Notificatie(Titel, Tekst);
    notificatie(Titel, Tekst);
    return true;
  }
  std::optional<std::string> DownloadMap() override { return downloadMap ? downloadMap() : Onder().DownloadMap(); }
  std::optional<QStringList> StijlNamen() override { return stijlNamen ? stijlNamen() : Onder().StijlNamen(); }
  bool StijlToepassen(const QString& Naam) override {
    if (!stijlToepassen) return Onder().StijlToepassen(Naam);
    stijlToepassen(Naam);
    return true;
  }
  std::optional<bool> WoordverwerkerStarten(int Keuze, const std::string& Pad) override {
    return woordverwerkerStarten ? woordverwerkerStarten(Keuze, Pad) : Onder().WoordverwerkerStarten(Keuze, Pad);
  }
  std::optional<bool> WoordvensterSluiten(const std::string& Titel) override {
    return woordvensterSluiten ? woordvensterSluiten(Titel) : Onder().WoordvensterSluiten(Titel);
  }
  bool WoordverwerkerBeeindigen(long long Pid) override {
    if (!woordverwerkerBeeindigen) return Onder().WoordverwerkerBeeindigen(Pid);
    woordverwerkerBeeindigen(Pid);
    return true;
  }
  std::optional<int> GeheugenBelasting() override {
    return geheugenBelasting ? geheugenBelasting() : Onder().GeheugenBelasting();
  }
  void TonenInViewer(const std::string& Bestandsnaam) override {
    if (tonenInViewer)
      tonenInViewer(Bestandsnaam);
    else
      Onder().TonenInViewer(Bestandsnaam);
  }
  bool HulpGevraagd(int Context) override {
    if (!hulpGevraagd) return Onder().HulpGevraagd(Context);
    hulpGevraagd(Context);
    return true;
  }
  std::optional<bool> HulpPaginaOpenen(const std::string& Pad) override {
    return hulpPaginaOpenen ? hulpPaginaOpenen(Pad) : Onder().HulpPaginaOpenen(Pad);
  }
  std::optional<bool> HulpPaginaIngebouwd(const std::string& Pad) override {
    return Onder().HulpPaginaIngebouwd(Pad);
  }
};

}  // namespace ormitra::test
