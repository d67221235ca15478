#include "ormitra/run/LopendeRun.h"

#include <utility>

#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Runtoestandwissen.h"
#include "ormitra/run/Runuitkomst.h"

namespace ormitra {

namespace {

// Shared with the result the run leaves (OvernemenRunresultaat), which
// keeps the run's stores for the windows after a new run or problem. None
// after a new problem until a start makes the next run or a window asks for
// one: a run's state, over a megabyte, is made once per run, by the start
// that takes its input.
std::shared_ptr<TRekenrun> Lopend;
// The error list while no run holds it. The list is its window's: each new
// run takes it over where the last one, or the input check before the new
// one, left it.
TFoutlijst Wachtend;

// A new problem lets go of the run started last (its result may still hold
// it) and keeps the error list for the run after it.
void LoslatenLopendeRun() {
  if (!Lopend) return;
  Wachtend = std::exchange(Lopend->Foutlijst, {});
  Lopend.reset();
}
const bool LopendeRunAangemeld = AanmeldenRuntoestandWisser(&LoslatenLopendeRun);

}  // namespace

void WordenLopendeRun(std::shared_ptr<TRekenrun> Run) {
  Run->Foutlijst = std::exchange(LopendeFoutlijst(), {});
  Lopend = std::move(Run);
}

TRekenrun& LopendeRun() {
  if (!Lopend) WordenLopendeRun(std::make_shared<TRekenrun>());
  return *Lopend;
}

TFoutlijst& LopendeFoutlijst() { return Lopend ? Lopend->Foutlijst : Wachtend; }

void OvernemenRunresultaat() {
  LopendeRun();
  OvernemenRunresultaat(Lopend);
}

void SluitenFoutlijst() { SluitenFoutlijst(LopendeFoutlijst()); }

}  // namespace ormitra
