#pragma once
// The reliability analysis of a run from its start to its report: the
// stochasts collected, each mechanism's design point and Beta (Ontwerppunt.h)
// and the report of each, the most critical mechanism and the end, or the
// stop report of what ended it (ProbabilistischRapport.h). The search writes
// nothing itself; this driver writes what it found.

#include "ormitra/analyses/Ontwerppunt.h"

namespace ormitra {

// The whole probabilistic run of the phase the run analyses with the wall
// function and the run's steps. Gestopt when it ended with a stop report.
// Every mechanism starts from the run's input as the analysis found it, and
// every way out, a stop or an error included, leaves it so. A completed run
// on a bent surface notes its Culmann slip planes (Run.Glijvlakken).
void AfdaBerekening(TRekenrun& Run, bool& Gestopt, TAfdaStappen& Stappen);
// The same with Functie in place of the wall function and without a phase
// section (a closed form, in tests and benchmarks).
void AfdaBerekening(TRekenrun& Run, bool& Gestopt, TBetrouwbaarheidsFunctie Functie);

}  // namespace ormitra
