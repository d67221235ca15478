#pragma once
// Conversion of the levels of the problem data between datum levels and
// depths below the wall top (T - x in both directions, T = BovenkantWandNAP).

#include "ormitra/model/Bouwfasen.h"

namespace ormitra {

struct TRekenrun;

// The levels of the run's input, datum levels as the user typed them, to
// depths below the wall top, as the engine computes with them. A run fills
// its input afresh before it converts, so it converts exactly once.
void PeilenNaarBovenzijdeWand(TRekenrun& Run);

}  // namespace ormitra
