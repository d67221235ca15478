#pragma once
// The rules of stored input that an input window (its store as it goes and
// its OK) and the check before every run apply alike, so that both refuse
// the same input for the same cause with the same text. Each gives the text
// of the first fault, empty when there is none. Each judges the records it
// is given: a window the input records, the check the run's input.

#include <string>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The length of anchor i of phase p on the left (Links) or right side: above
// zero. The text names the phase, the side and the anchor.
std::string AnkerLengteFout(const TVerankering& V, int p, bool Links, int i);
// Anchor i of phase p as a whole, in this order: a type number within
// 1..AantalAnkerTypes, in depth mode not above the top of the wall, and the
// length (AnkerLengteFout).
std::string AnkerFout(const TVerankering& V, const TRekenopties& Opties, int p, bool Links, int i);
// Anchor type t: a Young's modulus, a cross-section and a yield force above
// zero and, in a probabilistic run, a yield force deviation not below zero.
std::string AnkerTypeFout(const TVerankering& V, const TRekenopties& Opties, int t);

// The place of the vertical load on the wall in phase p: a load with a force
// not above the top of the wall (PeilBovenWand). The text names the phase.
std::string NormaalkrachtFout(const TNormaalkrachtWand& N, const TRekenopties& Opties, const TWandInvoer& W, int p);

// The Young's modulus of a sheet-pile wall: above zero (a diaphragm wall
// takes its stiffness from its sections).
std::string WandEModulusFout(const TWandInvoer& W);

// The largest yield stress of a wall section [N/mm²]: above the strongest
// steel made, so a larger value can only be one held in kN/m².
inline constexpr double MaxVloeispanning = 2000;
// The yield stress of section s of a sheet-pile wall, which is held in
// N/mm²: not above MaxVloeispanning. The text names the section, the value
// and the unit, so that a file written with kN/m² says why it is refused.
std::string VloeispanningFout(const TWandInvoer& W, int s);

// The smallest break-off errors of the reliability analysis: of the
// reliability function 1e-4 % (a millionth of Z at the means), of Beta 1e-6
// (a millionth of a standard deviation). The phase calculation gives Z no
// finer than that, and the search for the nearest failure cannot tell
// points closer together apart: a smaller error cannot be met and only
// makes the analysis take longer.
inline constexpr double MinAfbreekfoutProcent = 1e-4;
inline constexpr double MinAfbreekfoutBeta = 1e-6;
// The break-off error of mechanism j (1 soil, 2 bending, 3 anchors): of its
// reliability function in % or, with Beta, of its Beta, not below its
// smallest. A value not above 0 is left to the rule of its field. The text
// names the mechanism, the value and the smallest.
std::string AfbreekfoutKleinFout(const TKansinstellingen& K, int j, bool Beta);

}  // namespace ormitra
