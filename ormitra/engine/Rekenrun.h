#pragma once
// The state of one run: what a run creates as it starts, owns while it goes
// and hands by reference (as the first parameter, Run) to every routine from
// its start down to the phase calculation, whose work state carries it on
// (FaseRekenToestand::Run). Two runs hold two of them and share nothing, so
// nothing a run computes is found again in another run or a window.

#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Passtoestand.h"

namespace ormitra {

struct TRekenrun {
  // The run's results per pass, length and phase and its Culmann stores.
  TRunopslagen Opslagen;
  // The pass the run is in: its combination and factors, the anchors'
  // properties and the diaphragm wall's M-kappa values and cracking.
  TPasstaat Pass;
};

}  // namespace ormitra
