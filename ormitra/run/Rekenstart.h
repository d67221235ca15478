#pragma once
// What the start button does once the input check found no error and the
// user said Yes: the input echo opens the report, the levels become depths
// below the wall top, the options of the start dialog are taken, the report
// is reopened for the results and the run is handed to the probabilistic
// analysis, the Culmann dialog or the classic or EN 1997 driver. Afterwards
// the levels are datum levels again and the main window is in output mode.
//
// The start dialog itself belongs to the window program; its options here
// are those it shows on opening (the project's own settings).

#include <functional>
#include <string>

namespace ormitra {

enum class TRekenUitkomst {
  Voltooid,     // every phase reported and the report finished
  Gestopt,      // the run began but stopped or left its report unfinished
  NietGestart,  // the report could not be written; nothing was calculated
  RapportMislukt,  // the run's report could not be written (the user was
                   // told); an earlier report stays as it was
};

// Runs the project that is in memory; Projectbestand names the report
// (same base name, extension ".ormrep").
TRekenUitkomst StartenBerekening(const std::string& Projectbestand);

// The probabilistic analysis and the Culmann dialog. The window program
// puts its Culmann dialog here; left empty, InstallerenRekenHaken fills
// them with the analyses as the dialog's defaults would run them.
inline std::function<void(bool& Stop)> AfdaBerekeningHaak;
inline std::function<void()> CulmannDialoogHaak;

// The start dialog's answer to "also check the anchor bulkhead", where it
// offers that check; a run without the dialog checks it.
inline bool AnkerschotGekozen = true;
// Whether the start dialog offers that check: a deterministic run without
// seepage influence, an anchor bulkhead on a side, and some phase with
// anchors and no fixed or spring supports.
bool AnkerschotAangeboden();

// Connects the report writers, the timing and the analyses to the engine's
// hooks. Calling it again is harmless.
void InstallerenRekenHaken();

}  // namespace ormitra
