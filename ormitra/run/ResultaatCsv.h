#pragma once
// The result store of a run as a comma-separated table: one row per
// pass kind, combination, wall length, phase and node that the run stored,
// with the depth of that node in that pass's mesh and every result array;
// a header row first. The last column names the block the row belongs to,
// as the report's block heading does: "classic", "without_factors", or the
// design approach and its sets of factors ("DA1_C1_A1+M1+R1",
// "DA1_C2_A2+M2+R1", "DA1_C3_A2+M1+R4_prestressed_anchors" where an anchor
// is prestressed, "DA2_A1+M1+R2", "DA3_A1*/A2+M2+R3").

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
