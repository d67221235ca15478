#include "ormitra/engine/Rekenkader.h"

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

TRekenkader RekenkaderRun(const TRekeninvoer& Invoer, double GammaG, double GammaQ) {
  return {Invoer.Rekenopties,
          Invoer.Wand,
          Invoer.AardbevingsBelasting,
          Invoer.Grondinvoer.GekromdePassieveGlijvlakken,
          Invoer.AantalBouwfasen,
          Invoer.Peilen.VolumegewichtWater,
          GammaG,
          GammaQ};
}

TRekenkader RekenkaderRun(TRekenrun& Run) {
  double g = 1, q = 1;
  PartieleFactorenBelasting(Run.Invoer, Run.Pass.Toestand, g, q);
  TRekenkader K = RekenkaderRun(Run.Invoer, g, q);
  K.GekromdVoorbijRecht = Run.Toestand.GekromdVoorbijRecht;
  return K;
}

}  // namespace ormitra
