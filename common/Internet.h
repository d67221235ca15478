#pragma once
// One GET of an address for the programs' version checks: certificate
// checks on, no cache, a time limit. It blocks the caller while the
// user-interface thread keeps serving events other than the user's input.

#include <QByteArray>
#include <QString>
#include <QUrl>

namespace common {

// What one GET gave: whether a server answered at all, its status code and
// the body.
struct TInternetAntwoord {
  bool Geopend = false;
  int Status = 0;
  QByteArray Inhoud;
  // How long the answer took, in milliseconds.
  qint64 Duur = 0;
};

// Agent: the program's name and version as the server sees them.
TInternetAntwoord InternetOphalen(const QUrl& Adres, const QString& Agent, int TijdGrens = 30000);

}  // namespace common
