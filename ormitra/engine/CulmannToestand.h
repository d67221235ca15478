#pragma once
// The state of the wedge analyses of a bent ground surface in a run
// (Culmann.h), which the run keeps.

#include <vector>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// A slip plane whose effective stress came out below zero (quick sand) and
// was taken as zero, in phase FaseNr.
struct TDrijfzandVondst {
  int FaseNr = 0, GlijvlakNr = 0;
};

// The state of the analyses in a run, shared by both.
struct TCulmannToestand {
  bool Geslaagd = true;   // cleared when a side cannot be analysed
  int HuidigeLaagNr = 1;  // layer number (row + 1) of the surface at the wall
  bool Actief = false;    // true during the active pass
  int WigAantal = 0;      // wedge records written in the current pass
  // Force on the wall per depth step of the current pass (entry 0 stays 0).
  Reeks<double, 0, MaxCulmannGrenzen> Krachten{};
  // The quick sand the last analysis of the phases found, in the order it
  // was found. The analysis writes nothing: what runs it tells it or not
  // (the run's own analysis writes a warning for each, a trial of the phi-c
  // reduction or an evaluation of the reliability analysis only counts).
  std::vector<TDrijfzandVondst> Drijfzand;
};

}  // namespace ormitra
