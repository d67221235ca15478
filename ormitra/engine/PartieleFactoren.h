#pragma once
// The partial factors of the current pass, per phase, side and DA1
// combination, derived from the EN 1997 settings.

#include "ormitra/engine/Passtoestand.h"

namespace ormitra {

struct TRekeninvoer;

// Sets every load, soil, resistance and action factor of phases
// 1..AantalBouwfasen (the soil and resistance factors in Factoren) to 1 and, with EN 1997 factors chosen, writes those of
// the design approach in EurocodeInstellingen.OntwerpMethode (1, 2 or 3).
// Classic coefficients leave every factor at 1.
void InstellenPartieleFactorenPerFase(TRekeninvoer& Invoer, TPassFactoren& Factoren);

}  // namespace ormitra
