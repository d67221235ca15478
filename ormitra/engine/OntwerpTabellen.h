#pragma once
// The run's design values of the soil (ZijdeGegevens.h reads them per side).

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The design values of the soil that the coefficients of a phase are computed
// with, where the partial material factors apply: φ, δ and c divided by
// theirs and the unit weights by theirs. Only the phase computed is used.
struct TOntwerpTabellen {
  LAAG Droog, Nat, Phi, DeltaActief, DeltaPassief, Cohesie;
};

}  // namespace ormitra
