#pragma once
// What the phi-c reduction of a run works with and leaves: the strength
// factor it reached, its cycles, what gave way, and the soil its trials
// compute with.

#include <memory>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The soil a trial of the reduction computes with: a copy of the run's soil
// record and of the values the run derives from it. The trials reduce the
// strengths of the copy and write their coefficients into it, so the run's
// own soil stays as the phase was computed at full strength, whatever a
// trial does and however the reduction ends.
struct TPhiCGrond {
  TGrondlagen Lagen;
  TGrondResultaten Resultaten;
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
  // The trials' soil: made by the first trial, dropped as the reduction ends.
  // Empty outside a reduction.
  std::unique_ptr<TPhiCGrond> Grond;
};

}  // namespace ormitra
