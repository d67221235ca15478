#pragma once
// Settings of the engine tests that a run would make: the plain calculation
// switches, and the wet unit weights of a phase without seepage correction.

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::proef {

// The calculation switches that a new problem inherits from the one before,
// set to the plain case, and the per-node single-pile factors cleared.
inline void GewoneRekeninstellingen(TRekeninvoer& Invoer) {
  Invoer.Rekenopties.ConstanteBeddingstijfheid = true;
  Invoer.Rekenopties.NietLineaireBeddingstijfheid = false;
  Invoer.Rekenopties.EnkelePaal = false;
  Invoer.Rekenopties.GekniktMaaiveld = false;
  Invoer.Rekenopties.HellendeWandMaaiveld = false;
  Invoer.Rekenopties.ExtraGrondspanningen = false;
  Invoer.Rekenopties.ExtraWaterspanningen = false;
  Invoer.Rekenopties.InvloedVerhang = false;
  Invoer.Rekenopties.ProbabilistischeBerekening = false;
}

// The wet unit weights of phase p in the run as the phases without seepage use them.
inline void StartenFase(TRekenrun& Run, int p) {
  TKnoopstaat& K = Run.Knoop;
  K.VerticaleKrachtLinks = 0;
  K.VerticaleKrachtRechts = 0;
  K.VerhangLinks = 0;
  K.VerhangRechts = 0;
  for (int l = 0; l <= MaxLaagRij; ++l) {
    K.VolumegewichtVerhangRechts[l] = Run.Invoer.Grondlagen.GewichtNatRechts[p][l];
    K.VolumegewichtVerhangLinks[l] = Run.Invoer.Grondlagen.GewichtNatLinks[p][l];
  }
}

}  // namespace ormitra::proef
