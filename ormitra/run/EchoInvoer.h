#pragma once
// The input echo at the head of every report: the report file is created
// (or emptied) and receives a readable copy of the whole project, in rich
// text or plain text, in the user's language and number format.

#include <memory>
#include <string>

#include "ormitra/model/Projectinvoer.h"
#include "ormitra/model/RekenDiensten.h"
#include "platform/Versie.h"

namespace ormitra {

class TBestandUitvoer;
class TUitvoerBestand;
struct TRekeninvoer;

// The program's version text, shown in the report title block and the main
// window's caption; tests pin it so that reports stay comparable.
inline std::string ProgrammaVersie = platform::ProgrammaVersieNummer;

// The title block's clock is RekenDiensten().DatumTijd(); tests pin it.

// Creates the report file Bestandsnaam and writes the echo of the run's
// input Invoer into it: at the start of a run what the run has just taken, on
// its own the input as it stands (the overload below). Alleen
// (or the bare name "VelstoEcho" of older callers) gives a complete
// stand-alone document. A calculation
// run's echo leaves the rich-text document open for the results.
// False when nothing or not all was written: the folder is not writable, the
// file cannot be created, or writing failed; the user has been told and the
// run must not go on. With RunVolgt the file stays unfinished for the run
// that reopens it (OpenenUitvoerBestand); without, the echo takes the
// file's place when it is complete.
bool SchrijvenEchoInvoer(TRekeninvoer& Invoer, const std::string& Bestandsnaam, bool RunVolgt = false, bool Alleen = false);
// The same into the report file in Bestand (TRapportBestand) instead of the
// program's. Hoofdvenster says whether the program's own run asks, on the
// main thread: only then does a report that cannot be created close the
// main window's child windows (the overload above always does); a run of its
// own tells the user and leaves the windows alone.
bool SchrijvenEchoInvoer(std::unique_ptr<TBestandUitvoer>& Bestand, TRekeninvoer& Invoer, const std::string& Bestandsnaam,
                         bool RunVolgt, bool Alleen, bool Hoofdvenster);

// The echo on its own of the input records Invoer as they stand, as a run
// would take them: a complete stand-alone document in Bestandsnaam. False as
// above.
bool SchrijvenEchoVanInvoer(const TInvoerRecords& Invoer, const std::string& Bestandsnaam);

// The file of the input echo shown on its own, named after the project
// (Databestand; an unnamed project after the program): "<name>-echo.ormrep"
// in the project's folder, or in StandaardDirectory for a project without
// one.
std::string EchoBestandsnaam(const std::string& Databestand);

// Writes the echo to an open report and closes it; on an error the user is
// told, the report is closed, and the result is false: the caller does not
// start the run.
bool SchrijvenEchoNaar(TRekeninvoer& Invoer, TUitvoerBestand& Uitvoer, const std::string& Bestandsnaam, bool Alleen = false);

// The echo body (frame, title block and every section) written to a sink;
// Bestandsnaam is the name shown after "Saved as: ".
void SchrijvenEchoGegevens(TRekeninvoer& Invoer, TUitvoerBestand& Uitvoer, const std::string& Bestandsnaam);

// The date and time line of the title block, in the report's language: the
// names of the day and the month and the separator come from the string
// table, never from the system's locale, so a Dutch report on an English
// system reads Dutch throughout.
std::string DatumTijdRegel();

// True when some anchor type 1..AantalAnkerTypes has a prestress other than
// zero (a value that is not a number counts as other).
bool VoorspanningAanwezig(TRekeninvoer& Invoer);

// The report name of a project: its file name with the extension ".ormrep".
std::string BepalenUitvoerBestandsnaam(const std::string& Projectbestand);

}  // namespace ormitra
