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
inline void GewoneRekeninstellingen() {
  Rekeninvoer.Rekenopties.ConstanteBeddingstijfheid = true;
  Rekeninvoer.Rekenopties.NietLineaireBeddingstijfheid = false;
  Rekeninvoer.Rekenopties.EnkelePaal = false;
  Rekeninvoer.Rekenopties.GekniktMaaiveld = false;
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
  Rekeninvoer.Rekenopties.ExtraGrondspanningen = false;
  Rekeninvoer.Rekenopties.ExtraWaterspanningen = false;
  Rekeninvoer.Rekenopties.InvloedVerhang = false;
  Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;
  for (MOOT* m : {&GrondResultaten.SchelpfactorSterkteLinks, &GrondResultaten.SchelpfactorSterkteRechts,
                  &GrondResultaten.SchelpfactorCohesieLinks, &GrondResultaten.SchelpfactorCohesieRechts,
                  &GrondResultaten.SchelpfactorStijfheidLinks, &GrondResultaten.SchelpfactorStijfheidRechts})
    m->Vullen(0);
}

// The wet unit weights of phase p in the run as the phases without seepage use them.
inline void StartenFase(TRekenrun& Run, int p) {
  TKnoopstaat& K = Run.Knoop;
  K.VerticaleKrachtLinks = 0;
  K.VerticaleKrachtRechts = 0;
  K.VerhangLinks = 0;
  K.VerhangRechts = 0;
  for (int l = 0; l <= MaxLaagRij; ++l) {
    K.VolumegewichtVerhangRechts[l] = Rekeninvoer.Grondlagen.GewichtNatRechts[p][l];
    K.VolumegewichtVerhangLinks[l] = Rekeninvoer.Grondlagen.GewichtNatLinks[p][l];
  }
}

}  // namespace ormitra::proef
