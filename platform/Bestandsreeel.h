#pragma once
// The 23-character real of the programs' input and project files: sign
// position (blank or "-"), one digit, point, 14 digits, "E", exponent sign and
// four exponent digits, 15 significant digits; always with a point, whatever
// the locale.

#include <string>

namespace platform {

// Appends x, which must be finite, in that form to uit without a temporary.
void ToevoegenBestandsreeel(std::string& uit, double x);

}  // namespace platform
