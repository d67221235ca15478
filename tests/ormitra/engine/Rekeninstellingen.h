#pragma once
// Settings of the engine tests that a run would make: the plain calculation
// switches, and the wet unit weights of a phase without seepage correction.

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::proef {

// The calculation switches that a new problem inherits from the one before,
// set to the plain case, and the per-node single-pile factors cleared.
inline void GewoneRekeninstellingen() {
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = false;
  Rekenopties.EnkelePaal = false;
  Rekenopties.GekniktMaaiveld = false;
  Rekenopties.HellendeWandMaaiveld = false;
  Rekenopties.ExtraGrondspanningen = false;
  Rekenopties.ExtraWaterspanningen = false;
  Rekenopties.InvloedVerhang = false;
  Rekenopties.ProbabilistischeBerekening = false;
  FaseProbabilistisch = 1;
  FaseRapporteren = true;
  PhiCReductie = false;
  PhiCReductieBezig = false;
  MoeizameConvergentie = false;
  for (MOOT* m : {&GrondResultaten.SchelpfactorSterkteLinks, &GrondResultaten.SchelpfactorSterkteRechts,
                  &GrondResultaten.SchelpfactorCohesieLinks, &GrondResultaten.SchelpfactorCohesieRechts,
                  &GrondResultaten.SchelpfactorStijfheidLinks, &GrondResultaten.SchelpfactorStijfheidRechts})
    m->Vullen(0);
}

// The wet unit weights of phase p as the phases without seepage use them.
inline void StartenFase(int p) {
  VerticaleKrachtLinks = 0;
  VerticaleKrachtRechts = 0;
  VerhangLinks = 0;
  VerhangRechts = 0;
  for (int l = 0; l <= MaxLaagRij; ++l) {
    VolumegewichtVerhangRechts[l] = Rekeninvoer.Grondlagen.GewichtNatRechts[p][l];
    VolumegewichtVerhangLinks[l] = Rekeninvoer.Grondlagen.GewichtNatLinks[p][l];
  }
}

}  // namespace ormitra::proef
