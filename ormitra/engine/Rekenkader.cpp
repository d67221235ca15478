#include "ormitra/engine/Rekenkader.h"

#include "ormitra/engine/Rekenrun.h"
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

TRekenkader RekenkaderRun(TRekenrun& Run) {
  double g = 1, q = 1;
  PartieleFactorenBelasting(Run.Pass.Toestand, g, q);
  return RekenkaderRun(g, q);
}

}  // namespace ormitra
