#pragma once
// The result store of the last run as a comma-separated table: one row per
// pass kind, combination, wall length, phase and node that the run fills,
// with the node depth and every result array; a header row first.

#include <ostream>

namespace ormitra {

void SchrijvenResultaatCsv(std::ostream& uit);

}  // namespace ormitra
