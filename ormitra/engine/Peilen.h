#pragma once
// Conversion of the levels of the problem data between datum levels and
// depths below the wall top (T - x in both directions, T = BovenkantWandNAP).

namespace ormitra {

// Datum levels to depths below the wall top; sets PeilenOmgerekend.
void PeilenNaarBovenzijdeWand();
// Depths back to datum levels; clears PeilenOmgerekend.
void PeilenNaarNAP();

}  // namespace ormitra
