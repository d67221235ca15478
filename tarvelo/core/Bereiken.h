#pragma once
// The ranges in which every typed or read value of a pile group must lie:
// one table for the input windows, the input file and the calculation, so
// what a window refuses never comes in through a file either.

#include <string>

namespace tarvelo {

// The kinds of input value, each with its own range.
enum class Grootheid {
  Coordinaat,  // pile head, reference point, generator start and distances, m
  EModulus,    // kN/m2
  Oppervlak,   // m2
  Lengte,      // m
  Stijfheid,   // EA/L, kN/m
  Helling,     // rake n of n:1
  Hoek,        // rake direction or generator shift angle, degrees
  Belasting,   // load component, kN or kNm
  Factor,      // combination factor
  Capaciteit,  // soil capacity of a pile, kN
  Vergroting   // magnification of the displacement plots
};

struct Bereik {
  double Min = 0, Max = 0;
  bool GroterDanNul = false;  // a value has to be above zero (Min is then 0)
  bool NietNul = false;       // zero is refused inside [Min, Max]
};

const Bereik& BereikVan(Grootheid g);

// Whether a typed value may be taken.
bool BinnenBereik(Grootheid g, double v);
// Whether a value read from a file or kept in the data may stand there: in
// range, or 0, which is what a new problem holds for every value not yet
// entered (a new problem must save and read back). The calculation and the
// windows' OK refuse such a 0 where it has no meaning.
bool BinnenBereikOpgeslagen(Grootheid g, double v);
// The range in words, "from -1E+06 to 1E+06".
std::string BereikTekst(Grootheid g);
// A text with its first place holder plek ("%1") filled in.
std::string Vervangen(std::string t, const std::string& plek, const std::string& door);
// A number as the range messages show it: its shortest exact text, with a
// capital E ("1E+06", "-5", "1000000.5").
std::string BereikGetal(double v);

}  // namespace tarvelo
