#pragma once
// Settings and state of the running program that the main window reads at
// start-up and its commands use (the registry-backed ones keep their stored
// names in the comments).

#include <functional>
#include <string>

// The spreadsheet choice and its companions live with the spreadsheet link.
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/Spreadsheetkoppeling.h"

namespace ormitra {

// Open the geometry plot with the input windows ("Schermweergave").
inline bool NumeriekPlusGrafisch = true;
// SI units and the unit combination ("ISO_units").
struct TEenhedenKeuze {
  bool ISO_units = true;
  int EenheidNr = 1;
};
inline TEenhedenKeuze EenhedenKeuze;
// 0 own viewer, 1 word processor, 2 office writer ("ExterneEditor").
inline int ExterneEditorKeuze = 0;
// Plots go to the clipboard as vector pictures ("VectorFormatToClipboard").
inline bool VectorFormaatKlembord = true;
// The home page opens in the built-in browser instead of the desktop's.
inline bool InterneBrowser = false;
// Check for a newer version at start-up ("AutomaticVersionCheck").
inline bool AutomatischeVersieControle = true;
// Position of the language in the language list: 0, 1 or 2.
inline int TaalKeuzeIndex = 1;
// A visual style is still to be applied at the first activation.
inline bool SkinningBijStart = true;
// The tool buttons are flat ("ButtonsFlatStyle").
inline bool ButtonFlatStyle = true;
// An installer download has started: closing asks nothing.
inline bool DownloadNieuweVersieGestart = false;
// Screen size when the main window was made.
inline int BeginSchermBreedte = 0;
inline int BeginSchermHoogte = 0;
// The smallest screen the windows are made for, and whether a smaller one
// was already pointed out in this run.
constexpr int MinimaleSchermBreedte = 1024, MinimaleSchermHoogte = 768;
inline bool KleinSchermGemeld = false;
// The document the word processor shows (closed before a new run).
inline std::string ExternDocumentNaam;
// A calculation was started for a saved project or an example.
inline bool BerekeningGestart = false;
// After a save the geometry plot writes the project's preview picture.
inline bool GeometrieEmfOpslaan = false;

// The calculation of a checked project, given the options of the start
// dialog (the project file it was written to, its report beside it). Returns true when the run began;
// the command then counts the project as calculated and is in output mode.
// The program installs the run (InstallerenBerekening); while empty the
// calculate command ends after the input check.
inline std::function<bool(const TStartOpties& Opties)> BerekeningUitvoerenHaak;

// A Boolean setting of subkey Sub of "KELVADRA.Instel" as the registry keeps
// it (a number or a text holding one; non-zero is true); the default when
// the subkey, the value or a number is missing.
bool LezenInstellingVlag(const char* Sub, const char* Naam, bool Standaard);

// Installs the run of the calculation behind the calculate command.
void InstallerenBerekening();

// On SIGTERM, SIGHUP or SIGINT (a shutdown, logging out, Ctrl+C) the input goes to the
// safety store, which the next start reads back, and Einde is called with
// the signal's number; by default it ends the process with status 128 +
// the number, whatever dialog is showing. Nothing asks the user: nobody may be there to answer.
void InstallerenAfsluitSignalen(std::function<void(int)> Einde = {});

}  // namespace ormitra
