#pragma once
// Copies between the phases of the input records: the phase copy of the
// input windows and the soil copy over all phases, and the input's records
// that hold levels.

#include "ormitra/model/Bouwfasen.h"

namespace ormitra {

// Copies the chosen groups of phase VanBouwFaseCopie into NaarBouwFaseCopie;
// Links and Rechts choose the sides of the side-dependent data. Counts and
// the items 1..count (rows 0..count for layers) are copied; items of the
// target beyond the source's count keep their values. Phase numbers outside
// 1..25 copy nothing.
void KopierenBouwfase(int VanBouwFaseCopie, int NaarBouwFaseCopie, bool MetPeilen, bool VerticaleBelastingen,
                      bool HorizontaleCondities, bool Grondeigenschappen, bool Links, bool Rechts);

// Copies phase a - 1 of one side into phase a (count and rows 0..count).
void KopierenGrondVorigeBouwfase(int a, Zijde zijde);
// Copies the soil of phase 1 to phases 2..AantalBouwfasen, left then right.
void KopierenGrondNaarAlleBouwfasen();
// The same for one side.
void KopierenGrondNaarAlleBouwfasen(Zijde zijde);

}  // namespace ormitra
