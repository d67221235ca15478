#pragma once
// One construction phase of the wall as a beam on elastic-plastic springs:
// the start of the phase (checks, node model, items on nodes), then passes of
// assembling and solving the block system of two equations per node (moment
// and displacement) and updating springs and forces, until the largest change
// of a displacement falls below the break-off criterion. A diaphragm wall
// has an outer loop that recomputes the bending stiffness from the moments.

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/WandStappen.h"
#include "ormitra/engine/WandStelsel.h"

namespace ormitra {

// Returns how the phase ended (also left in T.Einde). TweedePad: the second
// path, which holds each node at a limit from the initial pass on, solves
// every system with row exchanges (a pivot that is small, not zero, loses
// the solution's digits as well) and has twice the passes.
TFaseReden WandIteratie(FaseRekenToestand& T, bool TweedePad = false);

// The state the passes settled on, judged by the convergence test
// (Evenwichtstoets.h); where it fails, a few steps of the kink path from
// there, on the springs as a law of the displacements alone. True where the
// state then passes.
bool Afronden(FaseRekenToestand& T, int n, int normaalKnoop);

}  // namespace ormitra
