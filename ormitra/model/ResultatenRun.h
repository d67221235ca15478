#pragma once
// What the result plots need of the run whose results the results store
// holds: its phase count, whether it gave its levels as datum levels, and
// its wall as it started (lengths, sections, the top's datum level). Kept
// with the results, so that a plot draws the run's own phases at the run's
// own levels, whatever the input says by then. The run fills it when it
// clears the store for its own results.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TResultatenRun {
  int AantalBouwfasen = 0;
  bool NiveausTovNAP = false;
  TWandInvoer Wand{};
  // AantalBouwfasen as a loop bound.
  int AantalFasen() const { return Begrensd(AantalBouwfasen, MaxBouwfasen); }
};
inline TResultatenRun ResultatenRun{};

}  // namespace ormitra
