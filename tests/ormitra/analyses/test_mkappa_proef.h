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

inline void ZettenMKappaBegin(double LangeduurTreksterkte) {
  TaalBasis = 20000;
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.MetInvloedDrukwapening = true;
  Wand.GatenWapeningDrukzone = false;
  Wand.DiepwandEig.GammaMBetonDruk = 1.5;
  Wand.DiepwandEig.GammaMBetonTrek = 1.5;
  Wand.DiepwandEig.GammaMWapening = 1.15;
  Wand.DiepwandEig.LangeduurTreksterkte = LangeduurTreksterkte;
  Rekeninvoer.Rekenopties = Rekenopties;
  Rekeninvoer.Wand = Wand;
}

inline void HerstellenMKappaOpties() {
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.MetInvloedDrukwapening = true;
  Wand.GatenWapeningDrukzone = true;
  Wand.DamwandGekozen = true;
  Rekeninvoer.Rekenopties = Rekenopties;
  Rekeninvoer.Wand = Wand;
  FoutcodeMKappa = 0;
}

}  // namespace ormitra::proef
