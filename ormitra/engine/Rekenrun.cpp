#include "ormitra/engine/Rekenrun.h"

#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

void WissenResultaten(TRekenrun& Run) {
  Run.Toestand.NietVoldoende = {};
  Nullen(Run.Toestand.KnoopAfstand);
  Run.Opslagen.WissenResultaten();
}

namespace {
// Prestress of an anchor's type; a type number outside the table (a damaged
// project) counts as no prestress instead of reading beside the table.
double VoorspanningVanType(const TVerankering& Verankering, int typeNr) {
  if (typeNr < 1 || typeNr > MaxAnkerTypes) return 0;
  return Verankering.AnkerTypeVoorspanning[typeNr];
}
}  // namespace

bool AanwezigVoorspankracht(TRekenrun& Run) {
  const TVerankering& Verankering = Run.Invoer.Verankering;
  bool aanwezig = false;
  const int fasen = Begrensd(Run.Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    for (int j = 1; j <= Begrensd(Verankering.AantalAnkersLinks[p], MaxAnkers); ++j)
      if (VoorspanningVanType(Verankering, Verankering.AnkerTypeNrLinks[p][j]) > 0) aanwezig = true;
    for (int j = 1; j <= Begrensd(Verankering.AantalAnkersRechts[p], MaxAnkers); ++j)
      if (VoorspanningVanType(Verankering, Verankering.AnkerTypeNrRechts[p][j]) > 0) aanwezig = true;
  }
  return aanwezig;
}

}  // namespace ormitra
