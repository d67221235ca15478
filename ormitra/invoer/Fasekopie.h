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
// Whether phase p of one side holds no soil of its own: every weight and
// cohesion of its layers (at rest) is zero, as in a new problem's phases
// while the soil was only given for all phases at once (the layer levels
// may have been carried over to it).
bool FaseZonderGrond(Zijde zijde, int p);
// The soil switched from constant for all phases to given per phase: the
// soil typed for all phases becomes the soil of each phase 2..AantalBouwfasen
// that holds the program's copies of phase 1 (FasenGekopieerd) or no soil of
// its own, on both sides; a phase the user gave soil of its own keeps it.
void KopierenGrondNaarFasenZonderGrond();

}  // namespace ormitra
