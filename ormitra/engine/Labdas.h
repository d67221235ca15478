#pragma once
// Earth-pressure coefficients (labdas) of a layer: active, neutral and
// passive, and the two cohesion terms; the static case and the earthquake
// case. The coefficients are horizontal components relating the horizontal
// earth pressure to the vertical effective stress.

#include <string>

#include "ormitra/engine/Rekenkader.h"
#include "ormitra/engine/ZijdeGegevens.h"

namespace ormitra {

// The coefficients of one layer row as one set.
struct TLabdaWaarden {
  double Ka = 0, K0 = 0, Kp = 0;
  double CohesieTermActief = 0, CohesieTermPassief = 0;
  // Kp is the curved slip plane's where the straight plane asked for has
  // none (TRekenkader::GekromdVoorbijRecht); not stored in the tables.
  bool KpGekromd = false;
};

// Whether the limit on the passive coefficient is applied: only to the
// coefficients the program computes for a plane surface and a vertical wall.
// Coefficients typed by the user, Krey's and the Culmann wedges' are used as
// they are, whatever the (then greyed) switch holds. Without an argument:
// under the run's options.
bool PassieveGrensToegepast(const TRekenopties& Opties);

// The row's coefficients as they stand in the side's tables, and back.
TLabdaWaarden LezenLabdas(const TZijdeGegevens& Z, int p, int l);
void SchrijvenLabdas(const TZijdeGegevens& Z, int p, int l, const TLabdaWaarden& W);

// Computes the coefficients of row l of phase p into W, which holds the
// previous values on entry: a value the rules leave alone keeps it, and on
// failure the values computed before it stay. Theta is the wall inclination
// as the side sees it (degrees), Foc the over-consolidation factor. The
// options, the wall, the water and the pass are those of K.
void BerekenenLabdasLaag(const TRekenkader& K, int p, int l, const TZijdeGegevens& Z, double Theta, double Foc,
                         TLabdaWaarden& W, bool& Fout, std::string& Melding);

// The coefficients of row l of phase p as the run computes them, written
// into the side's tables. On failure Fout is set and Melding holds the text
// for the user.
void LabdasLaag(TRekenrun& Run, int p, int l, const TZijdeGegevens& Z, bool& Fout, double Theta, std::string& Melding, double Foc);

// Whether the passive coefficient of a straight slip plane exists for these
// angles (degrees; DeltaPassief held negative, Beta the surface slope with
// its sign, Theta the wall inclination as the side sees it; 0 and 0 for a
// level surface and a vertical wall). Beyond the limit the closed form
// divides by zero or returns the value of the wrong root.
bool RechtPassiefGedefinieerd(double Phi, double DeltaPassief, double Beta, double Theta);

// The text naming phase p, layer row l and the side for an undefined
// straight passive coefficient.
std::string RechtPassiefMelding(int p, int l, bool Links);

// Effective vertical stress at depth z on the side (kN/m2), the water under
// the factors and with the unit weight of K.
double KorrelspanningOpDiepte(const TRekenkader& K, int p, double z, const TZijdeGegevens& Z, bool Doorlatend);

// Whether phase p carries the earthquake coefficients: the last phase of a
// run under the design approaches on a surface without bend points, with the
// earthquake load on. The classic and probabilistic runs and the Culmann
// coefficients keep the static ones under an earthquake too.
bool AardbevingsLabdas(const TInvoerRecords& Invoer, int p);

// Earthquake loading is switched on, but the run this project gets applies
// no earthquake earth-pressure coefficients: only the EN 1997 passes on a
// surface without bend points compute them, while the classic and
// probabilistic runs and the Culmann coefficients of a bent surface keep the
// static ones.
bool AardbevingZonderCoefficienten(const TInvoerRecords& Invoer);
// Of those runs, the ones whose water pressures carry no earthquake term
// either: the classic coefficients (which a probabilistic run takes) keep the
// water hydrostatic, so the earthquake does not act at all. The EN 1997
// passes over a bent surface add the earthquake terms to the water.
bool AardbevingZonderWatertermen(const TInvoerRecords& Invoer);

// Every row of every phase with the characteristic strengths, as the run
// computes them before its phases (the earthquake twin where
// AardbevingsLabdas says so), left side before right side per phase. The
// phi-c reduction recomputes them with this, so that its cycles and the
// restore give the reduced phase the coefficients of its own pass. The first
// failure ends the loop; its message goes to Melding, or without one to the
// progress window.
void LabdasAlleFasen(TRekenrun& Run, bool& Fout, std::string* Melding = nullptr);

// The earthquake twin (pseudo-static seismic angle): Phi2 and Delta2 give the
// wall friction of the seismic formulas; with Rapporteren off nothing fails.
// The earthquake loading is that of K; LabdasLaagAardbeving computes as the
// run does.
void BerekenenLabdasLaagAardbeving(const TRekenkader& K, int p, int l, const TZijdeGegevens& Z, double Theta,
                                   bool Doorlatend, const LAAG& Phi2, const LAAG& Delta2, bool Rapporteren, double Foc,
                                   TLabdaWaarden& W, bool& Fout, std::string& Melding);
void LabdasLaagAardbeving(TRekenrun& Run, int p, int l, const TZijdeGegevens& Z, bool& Fout, double Theta,
                          std::string& Melding, bool Doorlatend, const LAAG& Phi2, const LAAG& Delta2, bool Rapporteren, double Foc);

// Row l of phase p as a run computes it: the earthquake twin, whose seismic
// formulas take the row's own strength and permeability, where Aardbeving
// says so, else the static coefficients (LabdasLaag).
void LabdasLaagInRun(TRekenrun& Run, int p, int l, const TZijdeGegevens& Z, bool Aardbeving, bool& Fout, double Theta,
                     std::string& Melding, double Foc);

}  // namespace ormitra
