#include "ormitra/model/Doorsnedeklasse.h"

#include <cmath>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

void BepalenDoorsnedeKlasse(double fy, double t, double b, int Profiel, std::uint8_t& Klasse, bool& Fout) {
  Fout = false;
  Klasse = 2;
  // Written so that a value that is not a number also counts as wrong.
  if (!(fy > 0) || !(t > 0) || !(b > 0)) {
    Fout = true;
    return;
  }
  const double epsilon = std::sqrt(235.0 / fy);
  const double r = b / t / epsilon;
  if (Profiel == 1)
    Klasse = r <= 37 ? 2 : r <= 49 ? 3
                                   : 4;
  else if (Profiel == 2)
    Klasse = r <= 45 ? 2 : r <= 66 ? 3
                                   : 4;
}

bool PlastischeSpanningstoets(const TRekeninvoer& Invoer) {
  // The run's wall: the input echo writes the class it determines there.
  const auto& d = Invoer.Wand.DamwandEig;
  if (!d.KlasseGegevensCompleet[1]) return d.PlastischModulus;
  const int klasse = d.Doorsnedeklasse[1];
  return klasse >= 1 && klasse <= 2;
}

}  // namespace ormitra
