#pragma once
// The phase's elastic-plastic equilibrium where the iteration does not reach
// it: followed from the state the phase started in, kink by kink of the
// springs' laws, to the state that balances. That path exists wherever an
// equilibrium within the springs' limits exists, so a phase that can stand
// always gets a state.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// How the convex solve linearises the springs (FaseRekenToestand::TRaaklijnBeleid).
FaseRekenToestand::TRaaklijnBeleid ConvexBeleid();

// Passes of the convex solve on nodes 0..n from the state in the node
// arrays, with the springs T.Raaklijn gives, until the state passes the
// convergence test or Passen passes are made. VanBegin: the state is the
// phase's start; otherwise a state some passes reached, which is judged
// first and may stand as it is. Returns
// Evenwicht where the state passes the test, else why not: Stelsel (a
// singular system), Verloren (the wall ran off), PassenOp, or Onderbroken
// (the input stopped the phase).
TFaseReden ConvexePassen(FaseRekenToestand& T, int n, int normaalKnoop, int Passen, bool VanBegin);

// Computes the phase of T, set up as for the iteration (WandIteratie.h),
// from the engine's state as it is (the phase's start state) and writes its
// state where the iteration writes it. Evenwicht only where the state found
// passes the convergence test (Evenwichtstoets.h), DoorsnedeNaLus where that
// state exceeds a diaphragm wall's section; else why no state was found.
TFaseReden ConvexeToestandRekenen(FaseRekenToestand& T);

}  // namespace ormitra
