#pragma once
// Cross-section class of a steel sheet pile (EN 1993-5, table 5.1): the
// flange slenderness b / t against the limits of the profile shape.

#include <cstdint>

namespace ormitra {

struct TRekeninvoer;

// fy the yield strength, t the flange thickness, b the flange width, in
// consistent units; Profiel 1 a U-profile, 2 a Z-profile (any other shape
// keeps class 2). Fout is set, with class 2, when fy, t or b is not
// positive: the slenderness then has no meaning (a negative fy would take
// the root of a negative number). Class 1 is never given.
void BepalenDoorsnedeKlasse(double fy, double t, double b, int Profiel, std::uint8_t& Klasse, bool& Fout);

// Whether the bending unity check of a sheet pile wall under partial factors
// takes the plastic section modulus: with the class data of section 1, for
// its class 1 or 2 (the elastic one for class 3 and 4, and for a class not
// determined); without them as the wall record chooses. It judges the wall
// of the run, whose class the input echo determines, and the echo names the
// modulus by the same rule.
bool PlastischeSpanningstoets(const TRekeninvoer& Invoer);

}  // namespace ormitra
