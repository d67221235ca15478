#pragma once
// What the routines that the windows share with the run read besides the
// tables of a side: the options, the wall, the earthquake loading, the phase
// count, the water's unit weight and the action factors of the pass. They
// are handed over, never looked up: the run hands its own record and the
// pass it is in (RekenkaderRun), a window hands the input as typed with
// characteristic factors. So a window's answer is the same before a run, in
// the middle of one and after it, and a run never sees what a window asked.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TInvoerRecords;
struct TRekeninvoer;
struct TPassToestand;

struct TRekenrun;

struct TRekenkader {
  const TRekenopties& Rekenopties;
  const TWandInvoer& Wand;
  const TAardbevingsBelasting& AardbevingsBelasting;
  bool GekromdePassieveGlijvlakken = false;
  int AantalBouwfasen = 0;
  double VolumegewichtWater = 0;
  // The water's permanent and variable action factors.
  double GammaG = 1, GammaQ = 1;
  // Where the straight passive slip plane has no coefficient (its angles
  // reach 90 degrees) the curved plane's is taken instead of failing: such
  // soil is no weaker than at the last angle that has one. The reliability
  // analysis asks it away from the mean values, where the point is then no
  // failure point; a run of the user's own values stops there as before.
  bool GekromdVoorbijRecht = false;
};

// The permanent and variable action factors of the pass being computed;
// classic coefficients leave both unchanged.
void PartieleFactorenBelasting(const TRekeninvoer& Invoer, const TPassToestand& Pass, double& GammaG, double& GammaQ);

// The run's record with the factors of the pass it is in at this moment.
TRekenkader RekenkaderRun(TRekenrun& Run);
// The run's record with the action factors the pass took when it began.
TRekenkader RekenkaderRun(const TRekeninvoer& Invoer, double GammaG, double GammaQ);

// What the M-kappa diagram of a section reads besides the section: the
// options (classic coefficients) and the wall (its material factors and the
// compression layer's switches).
struct TMKappaKader {
  const TRekenopties& Rekenopties;
  const TWandInvoer& Wand;
};

// The run's record.
TMKappaKader MKappaKaderRun(const TInvoerRecords& Invoer);

}  // namespace ormitra
