#pragma once
// Loads that reach the wall model besides soil and water: the surcharge of
// the surface loads at a depth on one side, and the arbitrary horizontal load
// on the wall lumped into nodal forces.

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/ZijdeGegevens.h"

namespace ormitra {

// The vertical stress of the side's surface loads (and the extra soil stress
// of the row T.HuidigeLaag) at the node depth of T; written to T.Bovenbelasting.
// A node above the side's surface gets none.
void BovenbelastingOpDiepte(FaseRekenToestand& T, const TZijdeGegevens& Z);

// Whether BovenbelastingOpDiepte can give the side anything in phase p:
// without, it gives every node 0.
bool BovenbelastingAanwezig(const TRekeninvoer& Invoer, bool Links, int p);

// Depths T.Z1, T.Z2, T.Z3 of the zone of a trapezium load with edges A1 and
// A2 (distances from the wall) in phase T.FaseNr, refracted at layer
// boundaries.
void InvloedsDiepten(FaseRekenToestand& T, const FaseGetal& A1, const FaseGetal& A2, const TZijdeGegevens& Z);

// Nodal forces T.WandlastKnoop of the arbitrary wall load of phase T.FaseNr.
// Fout never comes back true; a zero-length element stops the phase.
void WandbelastingKnopen(FaseRekenToestand& T, bool& Fout);

}  // namespace ormitra
