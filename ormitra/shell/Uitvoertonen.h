#pragma once
// Shows a finished report: in the word processor the user chose as external
// viewer (a separate program on the file), or in the program's own viewer.

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

namespace ormitra {

// Shows the report Bestandsnaam as ExterneEditorKeuze asks: 1 or 2 the word
// processor, any other value the own viewer.
void TonenUitvoer(const std::string& Bestandsnaam);
// Asks the word processor's window of an earlier report to close, so that
// the next run can rewrite that file.
void SluitenWordVenster(const std::string& Bestandsnaam);


// The word processor the system has (the first of LibreOffice's names on the
// path); empty when there is none.
std::string ZoekenWoordverwerker();

// The program and arguments that show the report Pad for a choice: 1 the
// word processor named in the settings, 2 LibreOffice Writer. An empty
// program: that choice has none here.
struct TWoordverwerkerOpdracht {
  QString Programma;
  QStringList Argumenten;
};
TWoordverwerkerOpdracht WoordverwerkerOpdracht(int Keuze, const std::string& Pad);

// The word processor this program started for the report handed over last:
// its process and the clock tick the process started at (so that a process
// id the system gave to another program since is never taken for it).
struct TGestarteWoordverwerker {
  long long Pid = 0;
  unsigned long long StartTik = 0;
  std::string Document;
};
const TGestarteWoordverwerker& GestarteWoordverwerker();

}  // namespace ormitra
