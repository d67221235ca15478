#pragma once
// The result store of a run as a comma-separated table: one row per
// pass kind, combination, wall length, phase and node that the run stored,
// with the depth of that node in that pass's mesh and every result array;
// a header row first.

#include <ostream>
#include <string>

#include "ormitra/run/Runuitkomst.h"

namespace ormitra {

void SchrijvenResultaatCsv(const TRunResultaat& Resultaat, std::ostream& uit);
// Saves the table to pad through the platform's safe save; throws
// platform::BestandFout (naming the file and the reason) and leaves an
// earlier file as it was when that fails.
void OpslaanResultaatCsv(const TRunResultaat& Resultaat, const std::string& pad);

}  // namespace ormitra
