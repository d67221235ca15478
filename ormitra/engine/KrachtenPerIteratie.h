#pragma once
// One step of the wall iteration: from the displacements of the last solve,
// the soil springs of every node, the normal force of a diaphragm wall and
// the spring terms of anchors and supports for the next assembly; and the
// comparison of two phases that decides whether the wall friction of the
// previous phase is taken over.

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// Recomputes springs and forces of the phase T.FaseNr. Returns at once when
// a step stops the phase (T.Gestopt). With TotalenUitstellen, and when no
// step of the pass reads them (any wall but a diaphragm wall whose normal
// force enters its stiffness), the soil totals of a counting pass are left
// open in T.OpenTotalen: the next pass drops them when it counts itself and
// sums them first when it does not, and the caller sums what is open when it
// reads them.
void KrachtenPerIteratie(FaseRekenToestand& T, bool TotalenUitstellen = false);

// Gelijk: every input of phase a that governs the wall friction equals that
// of phase b (reals compared exactly); a prestressed anchor in phase b makes
// the phases unequal.
void FasenGelijk(TRekenrun& Run, int a, int b, bool& Gelijk);

}  // namespace ormitra
