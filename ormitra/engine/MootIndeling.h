#pragma once
// The node model of the wall: nodes at every depth where something changes
// (levels, layer boundaries, anchors, supports, loads) and between them
// elements of nearly equal length, 125 to 200 elements in all.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// Builds KnoopAfstand[LengteVariant] and AantalKnopen[LengteVariant] from the
// levels of all phases. Gestopt and Onmogelijk are set on entry to false and
// both to true when no node model can be built; the situation is then left
// in T.InvoerStop. Anchors and supports entered at the wall top or toe
// are moved 0.025 m into the wall, in the input itself.
void MootIndeling(FaseRekenToestand& T, bool& Gestopt, bool& Onmogelijk);

}  // namespace ormitra
