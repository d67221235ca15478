#pragma once
// The state of one run: what a run creates as it starts, owns while it goes
// and hands by reference (as the first parameter, Run) to every routine from
// its start down to the phase calculation, whose work state carries it on
// (FaseRekenToestand::Run). Two runs hold two of them and share nothing, so
// nothing a run computes is found again in another run or a window.

#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

struct TRekenrun {
  // The pass the run is in: its combination and factors, the anchors'
  // properties and the diaphragm wall's M-kappa values and cracking.
  TPasstaat Pass;
  // Its flags, verdicts and extremes, the node positions per length.
  TRuntoestand Toestand;
};

}  // namespace ormitra
