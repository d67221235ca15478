#pragma once
// What the start button does once the input check found no error and the
// user said Yes: the input echo opens the report, the levels become depths
// below the wall top, the options of the start dialog are taken, the report
// is reopened for the results and the run is handed to the probabilistic
// analysis, the Culmann dialog or the classic or EN 1997 driver. Afterwards
// every input record is as the run found it, also after a stop or an error,
// and the main window is in output mode.
//
// The start dialog itself belongs to the window program and hands its
// options over (TStartOpties); a run without it takes the options as a new
// project has them. The run keeps what the engine reads of them for itself.

#include <exception>
#include <string>

#include "ormitra/model/Projectinvoer.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/Runopties.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/LopendeRun.h"
#include "ormitra/run/Runfouten.h"
#include "platform/Rekenfout.h"

namespace ormitra {

struct TFoutlijst;
struct TRekenrun;

enum class TRekenUitkomst {
  Voltooid,        // every phase reported and the report finished
  Gestopt,         // the run began but stopped or left its report unfinished
  NietGestart,     // the report could not be written; nothing was calculated
  RapportMislukt,  // the run's report could not be written (the user was
                   // told); an earlier report stays as it was
  Rekenfout,       // the run stopped on an arithmetic error (a division by
                   // zero, a result that is not a finite number); the
                   // report ends at the stop and never holds such a number
};


// The options a run starts with, beside the input: those of the start
// dialog, or a tool's.
struct TStartOpties {
  // The project the run reports on: the report goes beside it, with the same
  // base name and the extension ".ormrep".
  std::string Projectbestand;
  // The phi-c reduction after the last phase; taken only where the input
  // offers it (PhiCReductieAangeboden).
  bool PhiCReductie = false;
  // The phase a probabilistic run analyses; a deterministic run starts at 1.
  int FaseProbabilistisch = 1;
  // The report's extent: 1 complete, 2 the maxima and minima only.
  int UitvoerOmvang = 1;
  // The anchor-bulkhead check, where the input offers it
  // (AnkerschotAangeboden); a run without the dialog checks it.
  bool Ankerschot = true;
  // The wedge analyses' options of a run on a bent surface: the program's
  // (VorigeCulmannOpties) as the start dialog hands them, a tool's or a
  // test's own. The Culmann dialog, where the program shows it, replaces
  // them with what the user chooses for this run.
  TCulmannOpties Culmann{};
};

// The options of the last run started, which the start dialog offers again:
// the run keeps them; a new problem sets the report's extent back to
// complete and keeps the rest.
TStartOpties& VorigeStartOpties();

// Whether the phi-c reduction is offered: a deterministic run with a
// sloping wall or surface or with coefficients the program computes, with
// the classic coefficients or the EN 1997 factors alike (the reduction
// follows the pass without factors).
bool PhiCReductieAangeboden(const TRekenopties& Opties);

// Runs the project Invoer with the options Opties. The run works on its own
// copy of Invoer (TRekenrun::Invoer), taken now, so the records stay as the user
// typed them and what is saved or kept in the safety store while it goes,
// or after it ends whichever way, is the user's input.
TRekenUitkomst StartenBerekening(const TInvoerRecords& Invoer, const TStartOpties& Opties);

// The same calculation in a run of its own, Run, which the caller made: its
// report goes to the file the project's name gives (Run.Rapport.Bestandsnaam)
// and everything it computes stays in Run. Nothing of the program changes:
// not the run the windows show, their result or the options the dialogs
// offer next. Two such runs may go at once on two threads, with the run
// services installed before (InstallerenRekenHaken) and a calculation that
// needs no dialog.
TRekenUitkomst BerekenenApart(TRekenrun& Run, const TInvoerRecords& Invoer, const TStartOpties& Opties);


// Whether the start dialog offers the anchor-bulkhead check: a deterministic run without
// seepage influence, an anchor bulkhead on a side, and some phase with
// anchors and no fixed or spring supports. The dialog asks it of the input
// as it stands, before a run; the run of its own record.
bool AnkerschotAangeboden(const TRekenopties& Opties, int AantalBouwfasen, const TVerankering& Verankering,
                          const TVasteSteunpunten& Vast, const TVerendeSteunpunten& Verend);

// The run services as the run provides them: the report writers, the timing,
// the phase driver and the analyses. A tool or a test that needs the run but
// replaces a service derives from this class and installs its own object
// (platform/Haak.h).
class TRunDiensten : public TRekenDiensten {
 public:
  void EindTijdNoteren(TRekenrun& Run) override;
  void SchrijvenResultatenFase(TRekenrun& Run, int FaseNr, bool Bezweken) override;
  void SchrijvenResultatenPhiC(TRekenrun& Run, double Veiligheid) override;
  bool AnkerschotKranzAanwezig() const override { return true; }
  void AnkerschotKranz(TRekenrun& Run, int FaseNr, bool& Fout) override;
  void BerekeningKlassiek(TRekenrun& Run, bool& Fout) override;
  void SchrijvenCulmannGrond(TRekenrun& Run, int FaseNr) override;
  bool SchrijvenDiepwandStijfheid(TRekenrun& Run, int FaseNr) override;
  void GlijcirkelsBerekenen(TRekenrun& Run, int FaseNr) override;
  std::optional<int> MKappaDoorsnede(const TInvoerRecords& Invoer, int Sectie, bool TrekLinks, bool Rekenwaarden) override;
};

// The run services of a tool or a benchmark: the run's own, without a safety
// file (nothing of theirs goes to the user's disk).
class TGereedschapDiensten : public TRunDiensten {
 public:
  void SafetyStore(bool, const std::string&) override {}
};

// Installs the run services (one TRunDiensten for the program's life)
// unless other services are installed already: a tool's or a test's own
// stay. Calling it again is harmless.
void InstallerenRekenHaken();

}  // namespace ormitra
