#pragma once
// The soil routine of the wall iteration: for one node, the water pressure,
// the vertical and horizontal reference stresses of the soil on the right and
// then on the left side, and the elastic-plastic spring of each side bounded
// by the active and the passive stress, with its history from the previous
// phase. Delivers the node's load and spring stiffness to the equation system
// and sums the phase totals of the report.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// What holds for every node of one pass of the soil routine: the action
// factors, whether the pass sums the soil totals, and whether those include
// the wall friction.
struct TGrondveerPas {
  double g1 = 1, g2 = 1;
  bool totalen = false;
  bool wrijving = false;
};
TGrondveerPas GrondveerPasBegin(const FaseRekenToestand& T);

// Soil and water at node Knoop (1..n) on both sides: writes T.KnoopBelasting
// and T.KnoopVeer of the node and the per-node state arrays. A pass over the
// nodes takes its pass values once.
void GrondveerMoot(FaseRekenToestand& T, int Knoop, const TGrondveerPas& pas);
void GrondveerMoot(FaseRekenToestand& T, int Knoop);
// Nodes 1..n of a pass in order: each node's element length and depth, its
// soil and water, and its normal force cleared. A node stops the pass when
// its element has no length (before its soil) or its soil stops the phase;
// returns the last node whose soil was done.
int GrondveerKnopen(FaseRekenToestand& T, int n, const TGrondveerPas& pas);
// After a counting pass over nodes 1..n (pas.totalen): the soil totals of
// both sides over the elements of nodes 2..n with soil, in node order, from
// what the nodes kept.
void GrondveerTotalen(FaseRekenToestand& T, int n, const TGrondveerPas& pas);
// The same, left open in T.OpenTotalen for a later OpenTotalenSommeren.
void GrondveerTotalenUitstellen(FaseRekenToestand& T, int n, const TGrondveerPas& pas);
// Sums the totals left open, if any.
void OpenTotalenSommeren(FaseRekenToestand& T);
// Of the totals left open, if any, only the wall-friction forces per node
// (VerticaleKracht..Moot of the phase): for a pass that does not count, which
// keeps those and clears the sums. The sums it leaves are not the totals.
void OpenWrijvingSommeren(FaseRekenToestand& T);

// The terms of element c (between nodes c - 1 and c, of length dL) of one
// side in the system: the element carries the mean of its nodes' stresses
// (the total stress on each node's line or limit, and its effective
// stiffness), the first element node 1's alone.
struct TElementTermen {
  double belasting, veer, scheef;
};
inline TElementTermen ElementTermWaarden(int c, double dL, double totaal, double keff, double totaalBoven, double keffBoven) {
  return {c == 1 ? totaal * dL : (totaal + totaalBoven) / 2 * dL, c == 1 ? keff * dL : (keff + keffBoven) / 2 * dL,
          c == 1 ? 0 : (keff - keffBoven) / 4 * dL};
}

// The force of the soil and the water on element c (between nodes c - 1 and
// c) towards the left, as the nodes' spring laws of the last pass give it at
// the state in the node arrays, each stress held between its limits: the
// mean of the two nodes' stresses, each at its own node's displacement (the
// first element takes node 1's alone, at the element's mean), which is
// what the system applies and the report prints, whichever way the passes
// linearised the springs.
// Kracht[c] for every element c = 1..n, and in GrootsteZijde[c] the larger
// of the two sides' forces on it. Each node's law is read once at its own
// displacement, for the element above and the one below it.
void ElementGrondkrachten(const FaseRekenToestand& T, int n, MOOT& Kracht, MOOT& GrootsteZijde);

// The intercept of a node's spring line at displacement u of a node that had
// soil in the previous phase, from its virgin line's intercept Basis: a node
// that ended that phase at a limit (or on the tri-linear branch) and moves
// back starts from the stress it reached, along the modulus, and so does one
// that moves on where the phase moved its limit away. Geldt where it does.
double OntlastLijn(bool links, double teken, char16_t cVorig, double basis, double kMod, double u, double uVorig,
                   double passiefVorig, double actiefVorig, double triVorig, bool& geldt);

// A pass whose soil totals (limit, mobilised and wall-friction forces) are
// summed: the error of the previous pass is near the criterion, the pass is
// late, or the run is probabilistic. Other passes leave the totals at 0 and
// the wall-friction forces per node as the last counting pass left them.
bool TellendePas(const FaseRekenToestand& T);

// The wall-friction stress of a stress Sigma between the limits: zero at the
// neutral stress, growing with the mobilisation towards the limit stress
// times tan(delta) of that side (the tangents given).
double WandwrijvingSpanning(double Sigma, double SigmaA, double Sigma0, double SigmaP, double TanDeltaA,
                            double TanDeltaP);

}  // namespace ormitra
