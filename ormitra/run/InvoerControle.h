#pragma once
// The check of the whole project before a calculation: every combination the
// input windows accept one by one but the calculation cannot handle becomes
// one numbered line of the error list (that of the run started last, which
// the next run takes over). The check never stops early. A
// warning (a project the run calculates, but not as the user may expect)
// takes a line too without counting as found.

#include "ormitra/model/Projectinvoer.h"

namespace ormitra {

// Checks the project in the input records Invoer, taken as a run takes them:
// the check comes before a run, never in one, and judges the input as it
// stands then, as the run will read it. FoutGevonden tells whether any line
// was added.
void ControlerenInvoer(const TInvoerRecords& Invoer, bool& FoutGevonden);

}  // namespace ormitra
