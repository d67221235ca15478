#pragma once
// The steps both solvers of a phase share: the start of the phase, and the
// diaphragm wall's stiffness step after its passes settled.

#include <functional>

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// The start of a phase calculation, the same for every path: its checks, the
// node model, the items on their nodes, the stiffness of the wall and the
// initial spring update. Returns the last node, or -1 where the phase
// stopped (T.Gestopt, with T.Einde where the stop has a reason of its own).
int FaseBegin(FaseRekenToestand& T, int& normaalKnoop);

// One step of a diaphragm wall's stiffness loop after its passes settled:
// the bending stiffness again from the moments. Afronden: where the loop
// has converged or run out of steps, makes the state pass the convergence
// test, or says it cannot. Klaar: the loop ended on a state that balances,
// and the anchor forces are set; Gestopt: the section stopped the phase
// (T.Gestopt, T.Einde); Afgewezen: the loop ended on a state that does not
// balance, which leaves no state.
enum class StijfheidsStap { Verder,
                            Klaar,
                            Gestopt,
                            Afgewezen };
StijfheidsStap DiepwandStijfheidsStap(FaseRekenToestand& T, int n, int& stap, const std::function<bool()>& Afronden);

// Whether the state the phase starts from (nodes 0..n) is its state: it
// balances under the phase's loads and supports, and a diaphragm wall's
// stiffness taken again from its moments (under this phase's normal force,
// which may differ from the phase before) is the stiffness it was computed
// with, so that a stiffness step would leave it where it is. Where it is
// not, the wall's stiffness is left as the phase before converged to, which
// the phase's stiffness steps start from.
bool VorigeToestandHoudt(FaseRekenToestand& T, int n, int normaalKnoop);

// The end of a diaphragm wall's phase whose state a path reached with the
// wall's bending as a law of its own: as the stiffness steps end, with no
// step left to take. A section that fails under its normal force ends the
// phase without a state (DoorsnedeInLus); one the state's moments pass is
// judged on the state (DoorsnedeNaLus); the anchor forces are set. Returns
// T.Einde.
TFaseReden DiepwandStaatAfsluiten(FaseRekenToestand& T);

// The outer loop of a phase, the same for both solvers: Binnen computes the
// state at the wall's present stiffness (false where it ended the phase,
// with T.Einde); a sheet pile wall's phase then ends there, and a diaphragm
// wall takes a stiffness step (DiepwandStijfheidsStap) and goes round again
// until its steps have converged. Afronden makes the state that ends the
// loop pass the convergence test, or says it cannot, which ends the phase
// with Residu. Returns how the phase ended (also in T.Einde).
TFaseReden StijfheidsLus(FaseRekenToestand& T, int n, const std::function<bool()>& Binnen, const std::function<bool()>& Afronden);

// Whether a section of a diaphragm wall cannot take the phase's normal
// force, whatever its moment: its concrete crushes, or it cracks through,
// under the normal force alone (the M-kappa diagram's codes 4 and 5, left
// in the run's FoutcodeMKappa). The wall's stiffness is taken again from
// the moments in the node arrays; false for a sheet pile wall.
bool DoorsnedeBezwijktOnderNormaalkracht(FaseRekenToestand& T);

// One progress line of a pass: the prefix, the number, the error and the
// criterion.
void VoortgangPas(const char* voor, int nummer, int blanco, double fout, double criterium);

}  // namespace ormitra
