#pragma once
// One construction phase of the wall as a beam on elastic-plastic springs:
// the start of the phase (checks, node model, items on nodes), then passes of
// assembling and solving the block system of two equations per node (moment
// and displacement) and updating springs and forces, until the largest change
// of a displacement falls below the break-off criterion. A diaphragm wall
// has an outer loop that recomputes the bending stiffness from the moments.

#include <functional>

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// Returns how the phase ended (also left in T.Einde).
TFaseReden WandIteratie(FaseRekenToestand& T);

// Pass limits: the last pass made is the limit plus one.
inline constexpr int IteratieLimiet = 75;
inline constexpr int IteratieLimietPhiC = 150;

// The rules after a pass (pass number and criterion counter already raised):
// Fout becomes the pass's error and the previous one moves down; divergence
// (error beyond a 25th of the wall after pass 25), the pass limit, the
// laborious-convergence flag, the criterion growing 2.5 times when the
// counter passes 10, and convergence (two errors below the criterion after
// at least three passes).
enum class PasUitkomst { Verder,
                         Geconvergeerd,
                         Divergentie,
                         Limiet };
PasUitkomst BeoordelenPas(FaseRekenToestand& T, int Limiet, double Fout);

// Signed largest change between the run's displacements (Knopen.VerplaatsingMoot)
// and a memory of them, over nodes 1..n: of equal sizes the first node's,
// and 0 without a change; the memory takes the new values.
double GrootsteVerschil(const TKnoopstaat& Knoop, MOOT& geheugen, int n);

// Assembles the system of nodes 0..n of the pass in T.Stelsel: the beam, the
// soil springs and loads of the last spring update, anchors, supports, the
// floor, point forces and moments, and the second-order terms of the previous
// displacements. A zero element length stops the phase.
void StelselOpbouwen(FaseRekenToestand& T, int n, int normaalKnoop);

// Whether the wall is a diaphragm wall whose system carries the moments of
// its normal force: on its displaced axis, and of the wall friction at half
// its thickness.
bool DiepwandMomenten(const TRekeninvoer& Invoer);

// The largest displacement of nodes 0..n.
double GrootsteVerplaatsing(const TKnoopstaat& Knoop, int n);

// Solves the system of nodes 0..n (n >= 1) in place by block elimination from
// node n up to node 0 without row exchange; the solution pair of node c is
// left in its right-hand sides, Rechterlid(Moment) and
// Rechterlid(Verplaatsing); the other slots are spent. False when a pivot is
// below 1e-100.
bool StelselOplossen(TWandStelsel& S, int n);

// The same system solved with row exchanges, for a system whose elimination
// above meets a vanishing pivot: the solution pair of node c in the same
// slots. False only when the system itself is singular (a pivot below 1e-13
// of its rows scaled to a largest coefficient of 1); the rows are spent
// either way.
bool StelselOplossenMetRijwissel(TWandStelsel& S, int n);

// The same elimination, which also gives up (false, the rows spent) where a
// pivot cancelled to below a hundred-millionth of the terms it was summed
// from: the solution would have lost its digits there, and the system is
// solved with row exchanges instead.
// With a memory of the system the same elimination solved before, which it
// keeps for the next: the rows from the toe up that have not changed since
// are taken as eliminated then (a system that changes near one node at a
// time is eliminated from there up only).
struct TEliminatieGeheugen {
  int Knopen = -1;    // the node count of the system kept (-1: none)
  bool Teen = false;  // its toe was eliminated with the node above it
  TWandStelsel Opgebouwd, Geelimineerd;
};
bool StelselOplossenGetoetst(TWandStelsel& S, int n, TEliminatieGeheugen* Geheugen = nullptr);

// The largest force of an anchor, strut, support, fixity or floor end on
// the wall at the state in the node arrays, with the springs of the last
// spring update (the floor ends that pressed in the last assembly).
double GrootsteSteunKracht(const FaseRekenToestand& T, int n);

// The start of a phase calculation, the same for every path: its checks, the
// node model, the items on their nodes, the stiffness of the wall and the
// initial spring update. Returns the last node, or -1 where the phase
// stopped (T.Gestopt, with T.Einde where the stop has a reason of its own).
int FaseBegin(FaseRekenToestand& T, int& normaalKnoop);

// The state the passes settled on, judged by the convergence test
// (Evenwichtstoets.h); where it fails, a few steps of the convex solve from
// there, on the springs as a law of the displacements alone. True where the
// state then passes.
bool Afronden(FaseRekenToestand& T, int n, int normaalKnoop);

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

}  // namespace ormitra
