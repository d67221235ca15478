#include "ormitra/engine/ZijdeGegevens.h"

#include <cmath>

namespace ormitra {

// Both sides name their tables alike, with the side at the end.
#define ORMITRA_ZIJDE(S, Links, WaterRij, DeltaRij, Teken)                                                     \
  TZijdeGegevens {                                                                                             \
    Links, g.AantalLagen##S, g.LaagDiepte##S, g.GewichtDroog##S, g.GewichtNat##S, g.Phi##S, g.DeltaActief##S,  \
        g.DeltaPassief##S, g.Cohesie##S, g.LabdaActief##S, g.LabdaPassief##S, g.LabdaNeutraal##S,              \
        g.CohesieTermActief##S, g.CohesieTermPassief##S, g.VeerstijfheidBoven##S, g.VeerstijfheidOnder##S,     \
        g.LineaireRek##S, g.K1Boven##S, g.K1Onder##S, g.K2Boven##S, g.K2Onder##S, g.K3Boven##S, g.K3Onder##S,  \
        g.ExtraGrondspanningBoven##S, g.ExtraGrondspanningOnder##S, g.ExtraWaterspanningBoven##S,              \
        g.ExtraWaterspanningOnder##S, g.Schelpfactor1##S, g.Schelpfactor2##S, g.Schelpfactor3##S, g.OCR##S,    \
        g.MachtX##S, g.OCRAanwezig##S, Maaiveld##S, MaaiveldHelling##S, Grondwaterstand[WaterRij],             \
        Grondwaterstand[DeltaRij], AardbevingsBelasting.DynamischDoorlatend##S, Teken                          \
  }

TZijdeGegevens ZijdeGegevens(Zijde zijde) {
  TGrondlagen& g = Grondlagen;
  if (zijde == Zijde::Links) return ORMITRA_ZIJDE(Links, true, 1, 5, -1.0);
  return ORMITRA_ZIJDE(Rechts, false, 2, 6, 1.0);
}

#undef ORMITRA_ZIJDE

double OverconsolidatieFactor(const TZijdeGegevens& z, int p, int l) {
  return z.OCRAanwezig ? std::pow(z.OCR[p][l], z.MachtX[p][l]) : 1.0;
}

}  // namespace ormitra
