#pragma once
// The state of one run: what a run creates as it starts, owns while it goes
// and hands by reference (as the first parameter, Run) to every routine from
// its start down to the phase calculation, whose work state carries it on
// (FaseRekenToestand::Run). Two runs hold two of them and share nothing, so
// nothing a run computes is found again in another run or a window.

#include <memory>

#include "ormitra/engine/CulmannToestand.h"
#include "ormitra/engine/FaseEindToestand.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/FaseKrachten.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/engine/GrensProbleem.h"
#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/MKappaWet.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/PhiCReductie.h"
#include "ormitra/engine/RapportStaat.h"
#include "ormitra/model/Runopties.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/OntwerpTabellen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

class TAfdaAnalyse;

struct TRekenrun {
  // Every member starts as its own initialiser gives it, each once: the
  // input (the largest part of the run) is not cleared twice, as it would be
  // were the whole object zeroed first and its records initialised after.
  TRekenrun() {}
  // A run of the input records R: its input copied from them as it is made.
  explicit TRekenrun(const TInvoerRecords& R) : Invoer(R) {}

  // Whether the main window shows this run: the program's run sets its
  // mode and its buttons as it goes; a run of its own leaves them alone.
  bool Hoofdvenster = false;
  // The run's input: the input records as the run took them when it started,
  // which the run converts and writes its coefficients into.
  TRekeninvoer Invoer;
  // What the run derives of its soil: the cohesion terms of the
  // coefficients per phase and layer row, and the single pile's shell
  // factors per node. Read through Grond().
  TGrondResultaten Grondresultaten{};

  // The soil the run computes with now: the soil record of its input and
  // the values it derives from it, or, while its phi-c reduction tries a
  // strength, the reduction's copy of both. Every routine that computes a
  // phase reads the soil through these two, so that a trial reads the
  // reduced soil and never reduces the run's own.
  TGrondlagen& Grondlagen() { return PhiC.Grond ? PhiC.Grond->Lagen : Invoer.Grondlagen; }
  TGrondResultaten& Grond() { return PhiC.Grond ? PhiC.Grond->Resultaten : Grondresultaten; }
  // The options the run was started with: what the phases, the analyses and
  // the report read of the start dialog's and the Culmann dialog's choices.
  TRunOpties Opties{};
  // The moment-curvature stiffness its diaphragm wall's sections take: the
  // section's own (none given), or a closed form a test gives its own run.
  TMKappaStijfheid Stijfheidswet = nullptr;
  // The state of its Culmann analyses.
  TCulmannToestand Culmann{};
  // How the last phase the run computed ended: what the run's loops, the
  // phase's report and the run's outcome read. The phase driver writes it
  // with what the phase computation returned.
  TFaseEinde FaseEinde{};
  // The limit problem of the last phase the run computed, as its initial
  // pass gathered it: what the phase's verdict was drawn from.
  TGrensProbleem GrensProbleem{};
  // The state the phase being computed started from, kept while it is
  // computed so that a later path, and the trials of its phi-c reduction,
  // start there again; FaseStartNr says of which phase.
  TFaseEindToestand FaseStart{};
  int FaseStartNr = 0;
  // The phi-c reduction of the last length, which the report reads.
  TPhiCReductie PhiC{};
  // The run's results per pass, length and phase and its Culmann stores.
  TRunopslagen Opslagen{};
  // The pass the run is in: its combination and factors, the anchors'
  // properties and the diaphragm wall's M-kappa values and cracking.
  TPasstaat Pass{};
  // Its flags, verdicts and extremes, the node positions per length.
  TRuntoestand Toestand{};
  // The nodes' state, handed from phase to phase.
  TKnoopstaat Knoop{};
  // What the phase just computed leaves beside its nodes: the forces of its
  // anchors and supports, its wall friction angles and section properties,
  // and the criterion its passes ended with.
  TFaseKrachten Krachten{};
  // What the run keeps of its report.
  TRapportstaat Rapport{};
  // The slip-plane plots the run made meaningful; its result hands them on.
  TGlijvlakFeiten Glijvlakken{};
  // The design values of the soil of the phase whose coefficients are
  // computed with partial material factors.
  TOntwerpTabellen OntwerpTabellen{};
  // The reliability analysis of a probabilistic run (AfdaAnalyse(Run) makes
  // it): its results stay with the run. Held by a pointer that hides its type
  // here, which lies above the engine.
  std::shared_ptr<TAfdaAnalyse> Afda{};
  // The moments the run's start and end were noted, for its duration.
  TTijdstip BeginTijd{}, EindTijd{};
  // The error list that the input check and the Culmann analyses add to. It
  // lives as long as the window that shows it, longer than a run: a new run
  // takes it over from the run before it, so that its lines number on from
  // the input check's until the window closes it.
  TFoutlijst Foutlijst{};
};

// Clears what a run reports per phase before it starts: the verdicts and
// the node depths, and the run's result store.
void WissenResultaten(TRekenrun& Run);

// True when some placed anchor of some phase 1..AantalBouwfasen of the run's
// input is of a type with a positive prestress.
bool AanwezigVoorspankracht(TRekenrun& Run);

}  // namespace ormitra
