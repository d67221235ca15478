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
#include "ormitra/engine/Runtoestand.h"

namespace ormitra::proef {

inline void ZettenMKappaBegin(double LangeduurTreksterkte) {
  TaalBasis = 20000;
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  Rekeninvoer.Wand.MetInvloedDrukwapening = true;
  Rekeninvoer.Wand.GatenWapeningDrukzone = false;
  Rekeninvoer.Wand.DiepwandEig.GammaMBetonDruk = 1.5;
  Rekeninvoer.Wand.DiepwandEig.GammaMBetonTrek = 1.5;
  Rekeninvoer.Wand.DiepwandEig.GammaMWapening = 1.15;
  Rekeninvoer.Wand.DiepwandEig.LangeduurTreksterkte = LangeduurTreksterkte;
  Rekeninvoer.Rekenopties = Rekeninvoer.Rekenopties;
  Rekeninvoer.Wand = Rekeninvoer.Wand;
}

inline void HerstellenMKappaOpties() {
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  Rekeninvoer.Wand.MetInvloedDrukwapening = true;
  Rekeninvoer.Wand.GatenWapeningDrukzone = true;
  Rekeninvoer.Wand.DamwandGekozen = true;
  Rekeninvoer.Rekenopties = Rekeninvoer.Rekenopties;
  Rekeninvoer.Wand = Rekeninvoer.Wand;
  FoutcodeMKappa = 0;
}

}  // namespace ormitra::proef
