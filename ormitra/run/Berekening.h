#pragma once
// The run drivers: every construction phase of one wall length or a series
// of lengths, with the classic central safety coefficients or with the
// passes of the EN 1997-1 design approaches (first without factors, then
// with the factors of the approach and, for approach 1, of each
// combination). A factored load is always the factor times the load as the
// user typed it: the passes factor the run's own copy of the loads and read
// the typed ones from the input records, which they never write. Every level
// is written back when the run ends, also after a stop.
//
// And the phase wrappers through which the drivers reach the engine's phase
// calculation, and the coefficients of one phase with or without the
// partial material factors.

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/RunFaseStappen.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TInvoerRecords;
struct TRekeninvoer;
struct TRekenrun;

// The loads of phase Fase put back into the run input as the user typed
// them: on the wall the normal force (when it is not zero there) and the
// counted items; on the surface the uniform, trapezium, line and point loads
// (each when not zero there) and the arbitrary load's points. The loads of a
// bent surface are not. The factored ones below go into the run input as well.
void HerstellenWandbelasting(TRekenrun& Run, int Fase);
void HerstellenBovenbelasting(TRekenrun& Run, int Fase);
// The loads of phase Fase as the factor of design approach a, combination c
// times the typed value; the surcharge also on a bent surface. Loads on
// the wall take factor set 2 in combinations 2 and 3 of approach 1, the
// surcharge also in approach 3.
void ToepassenFactorenWandbelasting(TRekenrun& Run, int Fase, int a, int c);
void ToepassenFactorenBovenbelasting(TRekenrun& Run, int Fase, int a, int c);

// The engine's calculation of one phase with the run's steps.
void BouwfaseBerekenen(TRekenrun& Run, int FaseNr);

// The engine's calculation of one phase, as the wrappers call it. Tests put
// a routine of their own here to watch the passes.
using TBouwfaseRoutine = void (*)(TRekenrun& Run, int FaseNr);
extern TBouwfaseRoutine BouwfaseBerekenenRoutine;

// The EN 1997 run. Stop is set when the passes of a wall length stopped.
void BerekeningEurocode(TRekenrun& Run, bool& Stop);
// The classic run. Stop is set when the run stopped (a coefficient error or
// a phase that could not be computed).
void BerekeningKlassiek(TRekenrun& Run, bool& Stop);

// Prepares phase p (wall friction forces, seepage) and computes it.
void BouwfaseStarten(TRekenrun& Run, int p);
// One phase; how it ended is in Run.FaseEinde,
// cleared first.
void EenBouwfaseDoorrekenen(TRekenrun& Run, int p);
// The phases the mode asks for: the Culmann dialog's phase (bent surface
// with EN 1997 factors), the probabilistic phase, or every phase in order.
// How the last one ended is in Run.FaseEinde.
void BouwfasenDoorrekenen(TRekenrun& Run);

// The earth-pressure coefficients of every layer row of phase p, left then
// right, with the characteristic strengths or the design strengths of
// approach a, combination c. At the first row that cannot be computed its
// reason goes to the calculation messages, the report is closed and Stop is
// set.
void LabdasFase(TRekenrun& Run, int p, int a, int c, bool MetFactoren, bool& Stop, bool Aardbeving);

// The cohesion terms 2 c sqrt(labda) of every row of every phase, both sides
// (coefficients entered by the user).
void CohesieTermenBerekenen(TRekenrun& Run);

}  // namespace ormitra
