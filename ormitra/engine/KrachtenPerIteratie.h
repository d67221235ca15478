#pragma once
// One step of the wall iteration: from the displacements of the last solve,
// the soil springs of every node, the normal force of a diaphragm wall and
// the spring terms of anchors and supports for the next assembly; and the
// comparison of two phases that decides whether the wall friction of the
// previous phase is taken over.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// Recomputes springs and forces of the phase T.FaseNr. Returns at once when
// a step stops the phase (T.Gestopt).
void KrachtenPerIteratie(FaseRekenToestand& T);

// Gelijk: every input of phase a that governs the wall friction equals that
// of phase b (reals compared exactly); a prestressed anchor in phase b makes
// the phases unequal.
void FasenGelijk(int a, int b, bool& Gelijk);

}  // namespace ormitra
