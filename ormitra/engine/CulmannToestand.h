#pragma once
// The state of the wedge analyses of a bent ground surface in a run
// (Culmann.h), which the run keeps.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The state of the analyses in a run, shared by both.
struct TCulmannToestand {
  bool Geslaagd = true;   // cleared when a side cannot be analysed
  int HuidigeLaagNr = 1;  // layer number (row + 1) of the surface at the wall
  bool Actief = false;    // true during the active pass
  int WigAantal = 0;      // wedge records written in the current pass
  // Force on the wall per depth step of the current pass (entry 0 stays 0).
  Reeks<double, 0, MaxCulmannGrenzen> Krachten{};
};

}  // namespace ormitra
