#include "ormitra/shell/ExterneDiensten.h"

#include "common/Bureaublad.h"
#include "common/Internet.h"
#include "common/Programmas.h"
#include "platform/Haak.h"
#include "ormitra/shell/VelstoMain.h"
#include "platform/Versie.h"
#include "common/Omgeving.h"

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
  if (auto antwoord = platform::Haak<common::TOmgeving>().InternetOphalen(Adres)) return *antwoord;
  return common::InternetOphalen(Adres, QStringLiteral("Ormitra/") + QString::fromLatin1(platform::ProgrammaVersieNummer),
                                 TijdGrens);
}

void TonenWindowsNotificatie(const std::string& Titel, const std::string& Tekst, bool MetTekst) {
  if (!Hoofdvenster()) return;
  const std::string inhoud = MetTekst ? Tekst : std::string();
  if (platform::Haak<common::TOmgeving>().Notificatie(Titel, inhoud)) return;
  common::TonenNotificatie(QStringLiteral("Ormitra"), QString::fromStdString(Titel), QString::fromStdString(inhoud));
}

}  // namespace ormitra
