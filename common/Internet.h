#pragma once
// One GET of an address for the programs' version checks: certificate
// checks on, no cache, a time limit and a bound on the body's size. It
// blocks the caller while the user-interface thread keeps serving events
// other than the user's input.

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <string>

class QNetworkReply;

namespace common {

// What one GET gave: whether a server answered at all, its status code and
// the body.
struct TInternetAntwoord {
  bool Geopend = false;
  int Status = 0;
  QByteArray Inhoud;
  // How long the answer took, in milliseconds.
  qint64 Duur = 0;
  // The body announced or brought more than the bound: the transfer was
  // stopped there and Inhoud is empty.
  bool TeGroot = false;
};

// How fetching a version file ended. Beyond its bound the answer is refused
// with a sentence of its own (GroterDanGrens): a site that answered is no
// failure to connect, and nothing more is said.
enum class TOphaalUitkomst { Opgehaald,
                             Mislukt,
                             TeGroot };

// What a version file may be: a number and a few lines of news.
constexpr qint64 VersieBestandGrens = 16 * 1024;

// Agent: the program's name and version as the server sees them.
// Grens: the most bytes of body kept; a larger answer is stopped as soon as
// its header or its bytes show it, so it never fills the memory.
TInternetAntwoord InternetOphalen(const QUrl& Adres, const QString& Agent, int TijdGrens = 30000,
                                  qint64 Grens = VersieBestandGrens);

// Whether an answer's header announces a body longer than Grens: such an
// answer is refused before a byte of it is taken.
bool AangekondigdBoven(const QNetworkReply& Antwoord, qint64 Grens);

// Tekst with %1 replaced by the address and %2 by the bound in bytes: the
// sentence that says why an answer was refused for its size.
std::string GroterDanGrens(const std::string& Tekst, const std::string& Adres, qint64 Grens);

}  // namespace common
