#pragma once
// The check of the whole project before a calculation: every combination the
// input windows accept one by one but the calculation cannot handle becomes
// one numbered line of the error list (that of the run started last, which
// the next run takes over). The check never stops early. A
// warning (a project the run calculates, but not as the user may expect)
// takes a line too without counting as found.

#include "ormitra/model/Projectinvoer.h"

namespace ormitra {

// Checks the project in the input records Records, taken as a run takes
// them, into a copy of the check's own: the check comes before a run, never
// in one, and judges the input as it stands then, as the run will read it;
// what the last run left, and the result the windows read of it, stay as
// they were. FoutGevonden tells whether any line was added.
void ControlerenInvoer(const TInvoerRecords& Records, bool& FoutGevonden);

}  // namespace ormitra
