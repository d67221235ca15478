#pragma once
// The soil's coefficients as the soil window shows them before a run: a
// layer's earth-pressure coefficients and over-consolidation, computed with
// the run's own routines from the input the window hands over. The windows
// reach them through these values and never include the engine, not even
// through this header.

#include <string>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The input the coefficients are computed from, as the window hands it:
// the records as they stand, never a run's. Cohesietermen keeps the cohesion
// terms the side routines derive: the window's own, so no run's soil changes.
struct TGrondcoefficientenInvoer {
  const TRekenopties& Rekenopties;
  const TWandInvoer& Wand;
  TAardbevingsBelasting& AardbevingsBelasting;
  TPeilen& Peilen;
  bool GekromdePassieveGlijvlakken = false;
  int AantalBouwfasen = 0;
  TGrondResultaten& Cohesietermen;
};

// One layer's strength as the coefficients take it: degrees and kN/m2, the
// passive wall friction stored negative as the soil window stores it.
struct TLaagSterkte {
  double Phi = 0, DeltaActief = 0, DeltaPassief = 0, Cohesie = 0;
};

// One layer's coefficients and its two cohesion terms.
struct TLaagCoefficienten {
  double Ka = 0, K0 = 0, Kp = 0;
  double CohesieTermActief = 0, CohesieTermPassief = 0;
};

// The over-consolidation factor of layer row Rij (0-based) of phase Fase on
// a side of the soil record Grond, as the calculation takes it (OCR^X when
// the side uses it, else 1), and the ratio itself (1 when the side has
// none).
double OverconsolidatieFactorLaag(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links, int Fase, int Rij);
double OCRLaag(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links, int Fase, int Rij);

// The coefficients of layer row Rij (0-based) of phase Fase on a side, with
// the strength Sterkte written into the soil record Grond (the window's
// copy) and the rest of the side read from it, the static ones or the
// earthquake twin, as a run computes them with characteristic factors. On
// failure (the routine refuses or throws) false, with the routine's text in
// Melding where it has one; Uit holds what was computed before the failure.
bool BerekenenLaagCoefficienten(const TGrondcoefficientenInvoer& In, TGrondlagen& Grond, bool Links, int Fase, int Rij,
                                const TLaagSterkte& Sterkte, bool Aardbeving, TLaagCoefficienten& Uit, std::string& Melding);

}  // namespace ormitra
