#pragma once
// The engine's own report blocks for a phase that cannot be completed, the
// closing of the report, and the warnings after a phase.

#include <string>

#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

struct TRekenrun;

// The stop block of a cause the input itself gives (a wall hanging free of
// the soil, a level at or below the toe, levels the wall cannot be divided
// by) in phase FaseNr: the error beep, the cause in the stop message
// (StopMelding.h), and the report finished. Once the report is finished
// only the message is kept.
void SchrijvenInvoerStop(TRekenrun& Run, int FaseNr, const std::string& Oorzaak);

// A phase for which no solution was found: the warning block with the stop
// message, whose cause for a section that fails before the wall is loaded
// is the section's failure, for a singular system or a state that does not
// balance a prestressed anchor or else that the stiffness matrix cannot be
// solved, for a phase whose state was not found a prestressed anchor or
// else that its state was not found, and for the other reasons (the wall
// moved further than its length, the section failed in the stiffness loop)
// what the input tells (OorzaakGeenEvenwicht); unless a series of wall
// lengths goes on, the report is finished.
void BouwfaseMislukt(TRekenrun& Run, int FaseNr, TFaseReden Reden);
// The same block with the cause given. A phase before the last adds that
// the later phases were not computed (LatereFasenNietBerekend). Reden
// GeenToestand (an equilibrium exists, its state was not found) says that
// the phase's state was not found where any other says it is not stable.
void BouwfaseMisluktOorzaak(TRekenrun& Run, int FaseNr, const std::string& Oorzaak,
                            TFaseReden Reden = TFaseReden::GeenGrensevenwicht);
// A phase that does not stand, or whose state was not found (Reden
// GeenToestand), ends its length: the sentences that say what was not
// computed: the later phases of the pass and why, and in an EN 1997 run
// the passes that would have followed (the passes with partial factors
// after the pass without; the later combinations of design approach 1;
// phase by phase, the factored phases from the step being prepared on).
// Empty where nothing follows, for a probabilistic evaluation and a trial
// of the phi-c reduction.
std::string LatereFasenNietBerekend(TRekenrun& Run, int FaseNr, TFaseReden Reden = TFaseReden::GeenGrensevenwicht);

// Warns, phase by phase, about anchors, soil wedge and wall that do not
// suffice, each flag once (TNietVoldoende), named with its phase, length and
// pass; the user may stop the warnings (Yes) at every question. Where no
// one can answer (a tool without a window) every warning is told without
// the question: the same set.
void ControleNaFase(TRekenrun& Run);

}  // namespace ormitra
