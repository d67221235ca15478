#pragma once
// The wall's block system of two equations per node (moment and
// displacement), as every solver of a phase assembles and solves it, and
// the measures of a state both solvers read.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// Assembles the system of nodes 0..n of the pass in T.Stelsel: the beam, the
// soil springs and loads of the last spring update, anchors, supports, the
// floor, point forces and moments, and the second-order terms of the previous
// displacements. A zero element length stops the phase.
void StelselOpbouwen(FaseRekenToestand& T, int n, int normaalKnoop);

// A spring of stiffness k and force term F on node c of the system in
// T.Stelsel (nodes 0..n), as a support enters it.
void VeerInStelsel(FaseRekenToestand& T, int n, int c, double k, double F);

// Whether the wall is a diaphragm wall whose system carries the moments of
// its normal force: on its displaced axis, and of the wall friction at half
// its thickness.
bool DiepwandMomenten(const TRekeninvoer& Invoer);
// Whether the wall is a sheet-pile wall with a normal force in phase FaseNr.
bool DamwandNormaalkracht(const TRekeninvoer& Invoer, int FaseNr);
// Whether the system of phase FaseNr carries the moment of a normal force on
// the displaced wall, which no limit problem holds: a diaphragm wall's
// (DiepwandMomenten), or a sheet-pile wall's normal force of the phase.
bool NormaalkrachtOpVerplaatsteWand(const TRekeninvoer& Invoer, int FaseNr);

// Whether the state whose system T.Stelsel holds (nodes 0..n, assembled as
// a tangent system: the springs, anchors and floor on the pieces of their
// laws, a diaphragm wall's bending on the piece of its section's diagram)
// is one the wall stands in, judged on one symmetric stiffness: the beam's,
// less the geometric stiffness of its normal force on its displaced axis,
// plus every support on its own node at the tangent its law has there. The
// system itself loads each element with the mean of its two nodes' springs,
// which is not symmetric where neighbours are on different pieces of their
// laws; its path may turn there where nothing gives way. Negatief counts
// the independent ways the wall's displacements can take that lower its
// energy: 0 on the loading branch, and a state with one or more cannot be
// reached under a load that is applied. Singulier: the stiffness has a
// vanishing eigenvalue, the state is at a limit itself.
struct TStijfheidsTelling {
  int Negatief = 0;
  bool Singulier = false;
  bool Stabiel() const { return Negatief == 0 && !Singulier; }
};
TStijfheidsTelling NegatieveStijfheden(const FaseRekenToestand& T, int n, int normaalKnoop);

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

// Signed largest change between the run's displacements (Knopen.VerplaatsingMoot)
// and a memory of them, over nodes 1..n: of equal sizes the first node's,
// and 0 without a change; the memory takes the new values.
double GrootsteVerschil(const TKnoopstaat& Knoop, MOOT& geheugen, int n);

}  // namespace ormitra
