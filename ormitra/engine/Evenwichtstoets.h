#pragma once
// The one test by which a state of the wall on its springs is accepted as the
// phase's equilibrium, whichever solver reached it: the iteration's passes,
// the kink path, a diaphragm wall's stiffness steps.
//
// A state balances where every node's out-of-balance force is within a fixed
// share of the phase's load scale (the largest load a node takes, the
// largest force the soil of one side puts on an element, and the largest
// force of an anchor, strut, support, fixity or floor end) and the
// wall as a whole balances its horizontal forces and its moment within
// BalansAandeel of that scale (the moment with the wall's length as arm).
// Nothing in it depends on how the state was reached: not on the break-off
// criterion of the passes, however loosened, nor on the springs' stiffness.
// Many nodes each just within their share cannot add up to a wall out of
// balance: the sums are judged on their own.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

class TEvenwichtsToets {
 public:
  // The share of the load scale each node may leave out of balance, and the
  // share the wall's force and moment sums may.
  static constexpr double KnoopAandeel = 1e-4;
  static constexpr double BalansAandeel = 1e-4;
  // A load scale below this (kN) is taken as this: a wall with no load at
  // all balances to within it.
  static constexpr double KleinsteSchaal = 1e-3;

  struct TOordeel {
    double Schaal = 0;  // the load scale (kN)
    double Knoop = 0;   // the largest node's out-of-balance force over its allowance
    double Kracht = 0;  // the sum of the nodes' out-of-balance forces over its allowance
    double Moment = 0;  // the sum of their moments about the top over its allowance
    // The worst of the three: 1 where the state is just within the test.
    double Maat() const;
    bool Aanvaard() const { return Maat() <= 1; }
  };

  // Judges the state in the node arrays (displacements and moments) with
  // the springs of the last spring update. With Onbalans, each node's
  // out-of-balance force in the sense of the displacement: the gradient of
  // the wall's potential energy at the state.
  TOordeel Beoordelen(FaseRekenToestand& T, int n, int normaalKnoop, MOOT* Onbalans = nullptr) const;
};

}  // namespace ormitra
