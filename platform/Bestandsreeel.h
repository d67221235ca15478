#pragma once
// The 23-character real of the programs' input and project files: sign
// position (blank or "-"), one digit, point, 14 digits, "E", exponent sign and
// four exponent digits, 15 significant digits; always with a point, whatever
// the locale. At the ends of the range, where 15 digits would read back as
// another kind of value (past the largest double, a subnormal for the
// smallest normal), 17 digits are written (two characters more), which give
// the value back exactly; a zero keeps its sign.

#include <string>

namespace platform {

// Appends x, which must be finite, in that form to uit without a temporary.
void ToevoegenBestandsreeel(std::string& uit, double x);

}  // namespace platform
