#include "ormitra/engine/Rekenkader.h"

#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

TRekenkader RekenkaderRun(double GammaG, double GammaQ) {
  return {Rekeninvoer.Rekenopties,
          Rekeninvoer.Wand,
          Rekeninvoer.AardbevingsBelasting,
          Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken,
          Rekeninvoer.AantalBouwfasen,
          Rekeninvoer.Peilen.VolumegewichtWater,
          GammaG,
          GammaQ};
}

TRekenkader RekenkaderRun() {
  double g = 1, q = 1;
  PartieleFactorenBelasting(g, q);
  return RekenkaderRun(g, q);
}

}  // namespace ormitra
