#pragma once
// The program's ways out: opening an address in the desktop's program (web
// page, mail, folder) and starting another program go through the programs
// hook (common/Programmas.h); fetching an address over the network has a
// hook of its own. Tests replace both, so that no test starts a program or
// reaches beyond the loopback address.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <string>

#include "common/Internet.h"

namespace ormitra {

// Opens Adres with the desktop's program for it; true when that succeeded.
bool OpenenUrl(const QUrl& Adres);
// Starts Programma (a full path) with Argumenten, detached; true when it ran.
bool StartenProgramma(const QString& Programma, const QStringList& Argumenten);
// The first of Namen found on the search path (full path), or empty.
QString ZoekenProgramma(const QStringList& Namen);

using TInternetAntwoord = common::TInternetAntwoord;

// Fetches Adres (certificate checks on, at most TijdGrens ms); blocks while
// the user-interface thread keeps serving events. common::TOmgeving answers
// in the network's place (tests).
TInternetAntwoord InternetOphalen(const QUrl& Adres, int TijdGrens = 30000);

// A notification of the desktop with Titel and, when MetTekst, Tekst as its
// body; nothing without a main window or a notification service.
// common::TOmgeving answers in the desktop's place (tests).
void TonenWindowsNotificatie(const std::string& Titel, const std::string& Tekst, bool MetTekst);

}  // namespace ormitra
