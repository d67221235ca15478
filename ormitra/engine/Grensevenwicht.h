#pragma once
// Whether a phase can stand at all: the limit equilibrium of the wall on the
// run's own nodes. Every node's soil stress on each side lies between the
// active and the passive stress the spring routine gives it (factors,
// cohesion, seepage, surcharges, wedge pressures and earthquake included),
// the water and the wall loads act as the system applies them, each anchor
// or strut lies between no force and its yield force, supports and fixities
// take what they must, and the wall's horizontal force and moment balance.
// By the lower-bound theorem an equilibrium of the elastic-perfectly plastic
// springs exists exactly where this linear problem has a solution, whatever
// the springs' or the wall's stiffness: the verdict the iteration cannot give
// near the limit. A diaphragm wall whose system carries the moments of its
// normal force is the exception: the wall friction's moment, linear in the
// stress on either side of the neutral stress, makes the problem one that
// holds every equilibrium and some states that are none, and the normal
// force's moment on the displaced axis it cannot hold at all. For such a
// wall no solution still means no equilibrium without that last moment, and
// a solution proves nothing.

#include <limits>
#include <string>
#include <vector>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/GrensProbleem.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

// What the limit problem says of a phase.
struct TGrensUitkomst {
  bool Haalbaar = true;
  // The share of the resistances beyond the active stresses (each node's
  // passive less active stress, each anchor's yield force) that a balance
  // needs at least: 1 or less where the phase can stand; infinite where no
  // resistance would do. Computed only where the phase cannot stand.
  double Benutting = 0;
  // A side's passive range used up over the nodes from Van to Tot (m).
  struct TBereik {
    bool Links;
    double Van, Tot;
  };
  std::vector<TBereik> PassiefOp;
  // The anchors at the end of their yield force (never one that is slack).
  std::vector<TGrensKracht> AnkersInVloei;
  // The prestressed anchors, not yet fixed, whose given force decides: as
  // the support each becomes once fixed, the phase would stand.
  std::vector<TGrensKracht> VoorspanningBepalend;
  // A used-up passive range reaches the toe, no anchor yields and no
  // prestressing force decides: a longer wall would find more resistance.
  bool TeKort = false;
};

// The weights of each node's stress in the two balances (Krachtgewicht,
// Momentgewicht), from the nodes' depths, element lengths and widths.
void GrensGewichtenZetten(TGrensProbleem& P);

// The limit problem of the phase being computed, gathered from the engine's
// state right after the initial pass of the spring routine (the node limits
// exist from then on) into T.GrensProbleem. Node n is the toe.
void GrensProbleemVerzamelen(FaseRekenToestand& T, int n);

// Solves the problem (an LP, with COIN-OR CLP).
TGrensUitkomst GrensevenwichtOplossen(const TGrensProbleem& P);
// Only whether the phase can stand (the cheap part of the above), decided
// exactly on the two balances without the solver.
bool GrensevenwichtHaalbaar(const TGrensProbleem& P);
// Whether the state of the run (its node arrays and anchor forces) proves the phase can stand: every
// node's soil stress within its limits and each anchor's force within its
// range, with what they leave of the two balances taken up by two soil
// stresses within their room (one in either half of the wall). A point of
// the problem, found without the exact test; false says nothing. Only for a
// phase with no supports, fixities or floor, and not where the wall carries
// the moments of a diaphragm wall's normal force and friction.
bool HaalbaarDoorToestand(TRekenrun& Run, const TGrensProbleem& P);
// The same answer from the LP solver.
bool GrensevenwichtHaalbaarLP(const TGrensProbleem& P);

// The cause of a phase that cannot stand, as the stop message gives it.
std::string OorzaakGrensevenwicht(const TGrensUitkomst& U);

}  // namespace ormitra
