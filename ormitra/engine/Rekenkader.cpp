/*
 * Gathers what the shared calculation routines read of a run: options, wall, earthquake loading
 * and the water's action factors for the current pass. The overload that takes the run first picks
 * the factors, then builds the record with them.
 */
#include "ormitra/engine/Rekenkader.h"

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

// The record refers to Invoer's options, wall and earthquake loading, so Invoer must outlive it;
// the rest is copied.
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

void PartieleFactorenBelasting(const TRekeninvoer& Invoer, const TPassToestand& Pass, double& GammaG, double& GammaQ) {
  if (Invoer.Rekenopties.KlassiekeCoefficienten) return;
  const TEurocodeInstellingen& e = Invoer.EurocodeInstellingen;
  // Goes before the combination tests, so an unfactored pass gets 1 whatever its combination.
  if (Pass.PassZonderFactoren) {
    GammaG = 1;
    GammaQ = 1;
  } else if (e.OntwerpMethode == 2 || e.OntwerpMethode == 3 || Pass.Combinatie == 1) {
    GammaG = Invoer.Peilen.Grondwaterstand.FactorPermanent1;
    GammaQ = Invoer.Peilen.Grondwaterstand.FactorVariabel1;
  } else if (Pass.Combinatie == 2 || Pass.Combinatie == 3) {
    GammaG = Invoer.Peilen.Grondwaterstand.FactorPermanent2;
    GammaQ = Invoer.Peilen.Grondwaterstand.FactorVariabel2;
  }
  if (GammaG <= 0) GammaG = 1;
  if (GammaQ <= 0) GammaQ = 1;
}

TRekenkader RekenkaderRun(TRekenrun& Run) {
  // Classic coefficients leave these untouched, so they must start at 1.
  double g = 1, q = 1;
  PartieleFactorenBelasting(Run.Invoer, Run.Pass.Toestand, g, q);
  TRekenkader K = RekenkaderRun(Run.Invoer, g, q);
  K.GekromdVoorbijRecht = Run.Toestand.GekromdVoorbijRecht;
  return K;
}

}  // namespace ormitra
