#pragma once
// Water pressure at a depth under the action factors of the pass, the action
// factors themselves, the wall section at a depth and the quick-sand warning
// of a Culmann slip plane.

#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenkader.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;

// Water pressure u at depth x on the side whose levels are passed, and the
// hydrodynamic pressure UDyn of free water above the surface (earthquake,
// last phase only). Doorlatend: the layer holding x is dynamically pervious.
// The water between W and W - DeltaW is a variable action (K.GammaQ), the
// water below the lower of the two a permanent one (K.GammaG). The unit
// weight of the water, the earthquake loading and the phase count come from
// K too.
void WaterspanningOpDiepte(const TRekenkader& K, int p, bool Doorlatend, double x, const FaseGetal& Grondwater,
                           const FaseGetal& DeltaGrondwater, const FaseGetal& Maaiveld, double& U, double& UDyn);

// The horizontal seismic coefficient kh = gamma_I x agR / g x S / r of the
// earthquake load.
double HorizontaleAardbevingsCoefficient(const TAardbevingsBelasting& A);
// The vertical seismic coefficient: 0.33 kh, or 0.5 kh when the vertical
// acceleration exceeds 0.6 of the horizontal one; negative with a negative
// ratio.
double VerticaleAardbevingsCoefficient(const TAardbevingsBelasting& A);

// The wall section (1..AantalSecties) at depth x: the first section whose end
// reaches x; a depth at a boundary belongs to the upper section, one beyond
// all sections to the last, one below the toe to section 1.
int SectieOpDiepte(const TRekeninvoer& Invoer, double x);

// Sets the effective stress of a slip plane to 0 and keeps the quick sand
// found there with the run's wedge analyses (TCulmannToestand::Drijfzand).
void DrijfzandVinden(TRekenrun& Run, int GlijvlakNr, int FaseNr, double& EffectieveSpanning);

// The quick-sand warning of each slip plane the last analysis kept, written
// to the report (nothing once the report is finished); the findings are
// spent.
void SchrijvenDrijfzand(TRekenrun& Run);

// After the trials of the phi-c reduction, where some met quick sand: one
// sentence saying in how many of its trials (nothing once the report is
// finished).
void SchrijvenDrijfzandPhiC(TRekenrun& Run);

}  // namespace ormitra
