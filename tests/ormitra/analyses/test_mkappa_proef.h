#pragma once
// The options and factors every M-kappa test starts from: classic
// coefficients, the compression layer counted without deducting the
// displaced concrete, the default partial factors 1.5 / 1.5 / 1.15, English
// texts; and the new-problem options restored afterwards. They are set as
// typed and, as a run starts, in the run's input, which the computation
// reads; a test that changes one for the computation alone changes it in the
// run's input.

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::proef {

inline void ZettenMKappaBegin(TRekeninvoer& Invoer, double LangeduurTreksterkte) {
  TaalBasis = 20000;
  Invoer.Rekenopties.KlassiekeCoefficienten = true;
  Invoer.Wand.MetInvloedDrukwapening = true;
  Invoer.Wand.GatenWapeningDrukzone = false;
  Invoer.Wand.DiepwandEig.GammaMBetonDruk = 1.5;
  Invoer.Wand.DiepwandEig.GammaMBetonTrek = 1.5;
  Invoer.Wand.DiepwandEig.GammaMWapening = 1.15;
  Invoer.Wand.DiepwandEig.LangeduurTreksterkte = LangeduurTreksterkte;
  Invoer.Rekenopties = Invoer.Rekenopties;
  Invoer.Wand = Invoer.Wand;
}

inline void HerstellenMKappaOpties(TRekeninvoer& Invoer) {
  Invoer.Rekenopties.KlassiekeCoefficienten = true;
  Invoer.Wand.MetInvloedDrukwapening = true;
  Invoer.Wand.GatenWapeningDrukzone = true;
  Invoer.Wand.DamwandGekozen = true;
  Invoer.Rekenopties = Invoer.Rekenopties;
  Invoer.Wand = Invoer.Wand;
}

}  // namespace ormitra::proef
