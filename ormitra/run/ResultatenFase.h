#pragma once
// The results report of a run: one block per reported phase (heading, the
// node table, extremes and wall checks, anchor and support forces, the
// underwater floor, horizontal soil stability, vertical equilibrium, the
// maxima over all stages), the phi-c section and the end of the run. The
// phase block also fills the result store that the plots read.
//
// Everything is written to the run's report sink; a failing
// write raises the sink's error, which travels to the run.


#include "ormitra/engine/Passtoestand.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekeninvoer;
struct TRekenrun;

// Writes the block of phase FaseNr and stores its results in the run's
// stores; Bezweken: the engine found no equilibrium (the wall is too short).
// After the last reported phase of the run it ends the report.
void SchrijvenResultatenFase(TRekenrun& Run, int FaseNr, bool Bezweken);

// The phi-c section with the reduction factor reached; ends the report
// where the reduction is the run's last (PhiCSluitRapport).
void SchrijvenResultatenPhiC(TRekenrun& Run, double Veiligheid);

// The header of an EN 1997 pass: without or with partial factors, the
// geometric deviations of the phase and the combination.
void SchrijvenPassKop(TRekenrun& Run, int FaseNr);

// Ends the report: marked finished, the end line, the closing brace of a
// rich-text document, the file closed, the end time and the viewer.
void AfsluitenRapport(TRekenrun& Run);

// Where the result store keeps the pass Pass: f 1 without, 2 with partial
// factors; c the DA1 combination. False when the pass has no slot (a
// combination beyond the store's, which no run makes).
bool ResultaatPlaats(const TRekeninvoer& Invoer, const TPassToestand& Pass, int& f, int& c);

// Blocks that other parts of the program write into the phase block (the
// fictitious Culmann soil data, the diaphragm-wall stiffness table, the deep
// slip circles) come from the run services; the geometry plot of the
// slip-circle centres after the last phase from the windows.

}  // namespace ormitra
