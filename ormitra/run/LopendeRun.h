#pragma once
// The run started last: the one whose result the windows show and whose
// error list the input check adds to. Held apart from the start itself, so
// that what only looks the run up (a dialog's step, the timing, the input
// check) needs nothing of how a run is started.

#include <memory>

namespace ormitra {

struct TFoutlijst;
struct TRekenrun;

// The run started last. StartenBerekening starts a new one, and what goes
// on with that run after StartenBerekening returned (the phases the Culmann
// coefficients' dialog lets compute, through the run services) works on it.
// A new problem lets go of it; asked for after that, before a start, it is
// a new run without input, which the next start does not take: each start
// makes its run with its input, so that a run's state is made once per run.
// Nothing below the run's start looks it up: the run hands itself down.
TRekenrun& LopendeRun();
// The error list the input check adds to: the list of the run started last,
// or the one the next run takes over, without making a run for it.
TFoutlijst& LopendeFoutlijst();
// Makes Run the run started last; it takes the error list over.
void WordenLopendeRun(std::shared_ptr<TRekenrun> Run);

}  // namespace ormitra
