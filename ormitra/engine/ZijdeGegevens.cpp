/*
 * Gathers the data of one side of the wall into a TZijdeGegevens, a bundle of references to the
 * soil record, the levels, the earthquake loading and the cohesion terms. One macro spells out the
 * member list for both sides by pasting the side name onto the table names. The members refer to
 * their sources instead of copying them, so the records passed in must outlive the bundle, and a
 * write through it changes the original.
 */
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Rekeninvoer.h"

#include <cmath>


namespace ormitra {

// Both sides name their tables alike, with the side at the end.
#define ORMITRA_ZIJDE(S, links, waterRij, deltaRij, teken, A)                                                \
  TZijdeGegevens {                                                                                           \
    .Links = links, .AantalLagen = g.AantalLagen##S, .LaagDiepte = g.LaagDiepte##S,                          \
    .GewichtDroog = g.GewichtDroog##S, .GewichtNat = g.GewichtNat##S, .Phi = g.Phi##S,                       \
    .DeltaActief = g.DeltaActief##S, .DeltaPassief = g.DeltaPassief##S, .Cohesie = g.Cohesie##S,             \
    .LabdaActief = g.LabdaActief##S, .LabdaPassief = g.LabdaPassief##S, .LabdaNeutraal = g.LabdaNeutraal##S, \
    .CohesieTermActief = R.CohesieTermActief##S, .CohesieTermPassief = R.CohesieTermPassief##S,              \
    .VeerstijfheidBoven = g.VeerstijfheidBoven##S, .VeerstijfheidOnder = g.VeerstijfheidOnder##S,            \
    .LineaireRek = g.LineaireRek##S, .K1Boven = g.K1Boven##S, .K1Onder = g.K1Onder##S,                       \
    .K2Boven = g.K2Boven##S, .K2Onder = g.K2Onder##S, .K3Boven = g.K3Boven##S, .K3Onder = g.K3Onder##S,      \
    .ExtraGrondspanningBoven = g.ExtraGrondspanningBoven##S,                                                 \
    .ExtraGrondspanningOnder = g.ExtraGrondspanningOnder##S,                                                 \
    .ExtraWaterspanningBoven = g.ExtraWaterspanningBoven##S,                                                 \
    .ExtraWaterspanningOnder = g.ExtraWaterspanningOnder##S, .Schelpfactor1 = g.Schelpfactor1##S,            \
    .Schelpfactor2 = g.Schelpfactor2##S, .Schelpfactor3 = g.Schelpfactor3##S, .OCR = g.OCR##S,               \
    .MachtX = g.MachtX##S, .OCRAanwezig = g.OCRAanwezig##S, .Maaiveld = P.Maaiveld##S,                       \
    .MaaiveldHelling = P.MaaiveldHelling##S, .Grondwater = P.Grondwaterstand[waterRij],                      \
    .GrondwaterAfwijking = P.Grondwaterstand[deltaRij], .VolumegewichtWater = P.VolumegewichtWater,          \
    .DynamischDoorlatend = A.DynamischDoorlatend##S, .HellingTeken = teken                                   \
  }

// Passes the run's own records to the other overload, so a run and a display pick rows and signs
// by the same code.
TZijdeGegevens ZijdeGegevens(TRekenrun& Run, Zijde zijde) {
  return ZijdeGegevens(zijde, Run.Grondlagen(), Run.Invoer.Peilen, Run.Invoer.AardbevingsBelasting, Run.Grond());
}

TZijdeGegevens ZijdeGegevens(Zijde zijde, TGrondlagen& g, TPeilen& P, TAardbevingsBelasting& A, TGrondResultaten& R) {
  // The left side reads rows 1 and 5 of Grondwaterstand with sign -1, the right side rows 2 and 6
  // with sign +1.
  if (zijde == Zijde::Links) return ORMITRA_ZIJDE(Links, true, 1, 5, -1.0, A);
  return ORMITRA_ZIJDE(Rechts, false, 2, 6, 1.0, A);
}

#undef ORMITRA_ZIJDE

// An OCR of 4 with exponent 0.5 gives 2. When OCRAanwezig is false the tables are not read at all;
// otherwise p and l must lie within them.
double OverconsolidatieFactor(const TZijdeGegevens& z, int p, int l) {
  return z.OCRAanwezig ? std::pow(z.OCR[p][l], z.MachtX[p][l]) : 1.0;
}

}  // namespace ormitra
