#pragma once
// Conversion of the levels of the problem data between datum levels and
// depths below the wall top (T - x in both directions, T = BovenkantWandNAP).

namespace ormitra {

struct TGrondlagen;

// Datum levels to depths below the wall top; sets PeilenOmgerekend. The
// layer tops converted are those of the run's soil record.
void PeilenNaarBovenzijdeWand();
// Depths back to datum levels; clears PeilenOmgerekend.
void PeilenNaarNAP();

// The same with the layer tops of another soil record: a picture of the
// input converts the levels it draws, the input's layers among them.
void PeilenNaarBovenzijdeWand(TGrondlagen& Grond);
void PeilenNaarNAP(TGrondlagen& Grond);

}  // namespace ormitra
