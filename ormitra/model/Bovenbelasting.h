#pragma once
// Checks on the surcharge loads that need no window.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// An arbitrary surface load of exactly two points whose distances and sizes
// are all 0 counts as absent: the point count of phase BouwfaseNr becomes 0.
// Anything else is left as it is.
void ControleOpNulInvoerWillekBelasting(const QWILLEKEURIG& QWILXL, const QWILLEKEURIG& QWILL, int BouwfaseNr,
                                        NWILLEKEURIG& NQWILL);

}  // namespace ormitra
