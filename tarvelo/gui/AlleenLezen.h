#pragma once
// A read-only input file chosen from the recent-files list is read only after
// the user agreed to it.

#include <string>

#include "tarvelo/core/QarnReken.h"

namespace tarvelo {

// Asks whether the read-only file may be read anyway; true on Yes.
bool LezenAlleenLezenToegestaan(const std::string& naam);

}  // namespace tarvelo
