#pragma once
// The data of one side of the wall as the engine's per-side routines read
// them: references into Grondlagen and the per-phase level tables, so that one
// routine serves both sides.

#include <algorithm>

#include "ormitra/engine/OntwerpTabellen.h"
#include "ormitra/model/Bouwfasen.h"  // Zijde
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {
struct TRekenrun;
}

namespace ormitra {

struct TZijdeGegevens {
  bool Links;
  FaseAantal &AantalLagen;
  LAAG &LaagDiepte;
  LAAG &GewichtDroog, &GewichtNat;
  LAAG &Phi, &DeltaActief, &DeltaPassief, &Cohesie;
  LAAG &LabdaActief, &LabdaPassief, &LabdaNeutraal;
  LAAG &CohesieTermActief, &CohesieTermPassief;
  LAAG &VeerstijfheidBoven, &VeerstijfheidOnder, &LineaireRek;
  LAAG &K1Boven, &K1Onder, &K2Boven, &K2Onder, &K3Boven, &K3Onder;
  LAAG &ExtraGrondspanningBoven, &ExtraGrondspanningOnder;
  LAAG &ExtraWaterspanningBoven, &ExtraWaterspanningOnder;
  LAAG &Schelpfactor1, &Schelpfactor2, &Schelpfactor3;
  LAAG &OCR, &MachtX;
  bool &OCRAanwezig;
  FaseGetal &Maaiveld, &MaaiveldHelling;
  FaseGetal &Grondwater, &GrondwaterAfwijking;  // rows 1/2 and 5/6 of Grondwaterstand
  double &VolumegewichtWater;                   // of the same level record
  LaagVlag &DynamischDoorlatend;
  // Sign of the wall inclination on this side: the left side sees -HellingWand.
  double HellingTeken;
};

// The side as the run computes it: the soil record and the levels of the
// run's input, and the cohesion terms the run derives.
TZijdeGegevens ZijdeGegevens(TRekenrun &Run, Zijde zijde);
// The same over another soil record, levels and earthquake loading (a copy
// that a display computes on, with the levels as the user typed them), with
// the cohesion terms kept in R.
TZijdeGegevens ZijdeGegevens(Zijde zijde, TGrondlagen &g, TPeilen &P, TAardbevingsBelasting &A, TGrondResultaten &R);

// Top of layer row k of phase p on a side; the row below the last one starts
// at the wall toe, of the wall of length LengteWand.
inline double LaagBovenkant(const TZijdeGegevens &z, int p, int k, double LengteWand) {
  return k > z.AantalLagen[p] ? LengteWand : z.LaagDiepte[p][k];
}

// The layer row holding depth d on a side: the last row 0..n whose top lies
// at or above d.
inline int LaagOpDiepte(const TZijdeGegevens &z, int p, double d) {
  const int n = std::clamp(z.AantalLagen[p], 0, MaxLaagRij);
  int L = 0;
  while (L < n && z.LaagDiepte[p][L + 1] <= d) ++L;
  return L;
}

// Over-consolidation factor of a row: OCR^X when the side uses it, else 1.
double OverconsolidatieFactor(const TZijdeGegevens &z, int p, int l);

}  // namespace ormitra
