#pragma once
// The state of one run: what a run creates as it starts, owns while it goes
// and hands by reference (as the first parameter, Run) to every routine from
// its start down to the phase calculation, whose work state carries it on
// (FaseRekenToestand::Run). Two runs hold two of them and share nothing, so
// nothing a run computes is found again in another run or a window.

#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

struct TRekenrun {
  TKnoopstaat Knoop;  // the nodes' state, handed from phase to phase
};

}  // namespace ormitra
