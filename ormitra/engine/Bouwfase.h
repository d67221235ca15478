#pragma once
// The phase driver: one construction phase computed, kept as the start of the
// next, reported and checked; after the last phase the phi-c reduction, which
// lowers the soil strength step by step until the wall finds no equilibrium.
//
// The report of a phase, the phi-c section and the anchor-bulkhead check
// belong to the run and the analyses above the engine; the run hands them
// down with each phase it asks for (TFaseStappen).

#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/GrensProbleem.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

// The steps of the run that follow a phase calculation or sit inside the
// phi-c reduction. Each body is its default, that of a calculation without a
// report: nothing written, no anchor-bulkhead check, each cycle of the
// reduction calculated by the driver itself.
class TFaseStappen {
 public:
  virtual ~TFaseStappen() = default;
  // Writes the result section of a phase and stores its results.
  virtual void SchrijvenResultatenFase(int /*FaseNr*/, bool /*Bezweken*/) {}
  // Writes the phi-c section with the strength factor found.
  virtual void SchrijvenResultatenPhiC(double /*Veiligheid*/) {}
  // Replaces the calculation of the phase in a cycle of the phi-c reduction;
  // it must set Stabiel. False: not replaced.
  virtual bool PhiCStabiliteitsToets(int /*FaseNr*/, bool& /*Stabiel*/) { return false; }
  // Whether the anchor-bulkhead check is there, and the check of a phase.
  virtual bool AnkerschotKranzAanwezig() const { return false; }
  virtual void AnkerschotKranz(int /*FaseNr*/, bool& /*Fout*/) {}
};

// Whether the anchor-wall check runs after this phase. The check then ends
// the report on the last phase, so the phase report must not; otherwise the
// phase report must, or the report would stay open.
bool AnkerschotKranzNaFase(TRekenrun& Run, int FaseNr, const TFaseStappen& Stappen);

// Whether the phi-c reduction follows this phase (when it was computed
// without failure). The reduction is a safety factor on the characteristic
// soil strength, so it runs once per wall length: after the last phase of a
// classic run, or under design approaches after the last phase of the
// reported pass without factors. The factored passes and the passes that are
// not reported go without it. The phase report and the anchor-wall check
// leave the end of the report to the reduction where it follows.
bool PhiCNaFase(TRekenrun& Run, int FaseNr);

// Whether the phi-c section (or its remark that the wall does not fail)
// ends the report: at the run's last length, unless the factored passes of
// design approaches are still to come and end it themselves.
bool PhiCSluitRapport(TRekenrun& Run);

// Computes phase FaseNr (1..AantalBouwfasen) and what follows a phase that
// could be computed, with the caller's steps. Returns how the phase ended,
// which the run keeps as well (Run.FaseEinde, read by the phase's report),
// with the phase's limit problem (Run.GrensProbleem); whether the run goes
// on after it is in the run's BouwfaseGeslaagd.
TFaseEinde BouwfaseBerekenen(TRekenrun& Run, int FaseNr, TFaseStappen& Stappen);

// What every computation of a phase in this run is given by the driver,
// from the analysis the run serves: which phase starts a sequence, whether
// the phase is computed on its own as one evaluation among many (a
// probabilistic run), whether the soil takes wall friction (a trial of the
// phi-c reduction of a sheet pile wall takes none), the pass limit and the
// break-off criterion.
TFaseInstellingen FaseInstellingen(const TRekenrun& Run);

// The phase's solvers: the iteration; the second path, its passes from the
// phase's start with every system solved with row exchanges and each node at
// a limit held there, twice as many; and the kink path (Knikpad.h).
enum class TFaseMethode { Iteratie,
                          TweedePad,
                          Knikpad };

// One computation of phase FaseNr by the given solver from the engine's
// state as it is, with the run's settings; what stops the run is written.
TFaseReden FaseRekenenMet(TRekenrun& Run, int FaseNr, TFaseMethode Methode);

// The phase solver: resets the node state at the start of a sequence of
// phases and runs the wall iteration. Where the passes give up (pass limit,
// divergence, a singular system, a state that fails the convergence test)
// and the phase's limit problem is feasible, the kink path from the state
// the phase started in (KnikpadRekenen), and where that gives up too, the
// second path from there. A state counts, on any path, only where it passes
// the convergence test (Evenwichtstoets.h), and the end it returns says
// whether a later path was needed. Where none finds a state, the stop names
// what gave way (the limit problem infeasible), or says that an equilibrium
// exists which no method found, and why the kink path gave up.
// Probleem, where given, receives the limit problem the phase's initial pass
// gathered.
TFaseEinde BouwfaseRekenen(TRekenrun& Run, int FaseNr, TGrensProbleem* Probleem = nullptr);

// The soil strength (phi, both wall-friction angles, cohesion) of every row
// of phase FaseNr on both sides, as the trials of the run's phi-c reduction
// compute with it: Run.PhiC.Factor times the run's own, in the reduction's
// copy of the run's soil (Run.PhiC.Grond, made by the first call), which
// Run.Grondlagen() then reads. The run's own soil is never changed.
// Reducing to a factor of 0.001 or less writes the remark that the wall does
// not fail, finishes the report where PhiCSluitRapport says so, and sets
// Stop.
void GrondsterkteReduceren(TRekenrun& Run, int FaseNr, bool& Stop);
// The run computes with its own soil again: the copy is dropped.
void GrondsterkteHerstellen(TRekenrun& Run);

}  // namespace ormitra
