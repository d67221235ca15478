#pragma once
// The phase's elastic-plastic equilibrium where the iteration does not reach
// it: the minimiser of the convex potential energy of the wall on its springs,
// computed from the state the phase started from. It exists wherever an
// equilibrium within the springs' limits exists, so a phase that can stand
// always gets a state.

namespace ormitra {

// Computes the phase from its start state and writes its state where the
// iteration writes it. True only where the state found balances every node
// within the tolerance of the accepted states.
bool ConvexeToestandRekenen(int FaseNr);

}  // namespace ormitra
