#pragma once
// What the phi-c reduction of a run works with and leaves: the strength
// factor it reached, its cycles, what gave way, and the reference strength it
// reduces from.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The soil strength of one side's layer rows of a phase.
struct TGrondsterkte {
  Reeks<double, 0, MaxLaagRij> Phi, DeltaActief, DeltaPassief, Cohesie;
};

struct TPhiCReductie {
  // The strength factor of the trial being computed; after the reduction the
  // least factor at which the wall stood.
  double Factor = 1.0;
  // Cycles of the last reduction.
  int Cycli = 0;
  // Whether the factor is that of a diaphragm wall's section (the soil could
  // hold the wall at a lower strength, the section could not) rather than
  // the soil's.
  bool DoorsnedeBepalend = false;
  // The strength of the phase's rows at full strength, per side: saved as
  // the reduction starts, reduced from and put back.
  TGrondsterkte Rechts{}, Links{};
};

}  // namespace ormitra
