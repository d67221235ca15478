#pragma once
// The passive wall friction as the soil tables store it.

namespace ormitra {

// Negative, whatever sign it was given with, and a zero as a plain zero: a
// negated zero would be written to the project file as "-0".
inline double PassieveWandwrijving(double x) { return x == 0 ? 0.0 : x < 0 ? x
                                                                           : -x; }

}  // namespace ormitra
