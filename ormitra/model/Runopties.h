#pragma once
// The options a run was started with, as far as its input offers them: what
// the phases, the analyses and the report writers read of the start dialog's
// and the Culmann dialog's choices (or a tool's). The run takes them as it
// starts, and the Culmann options when that dialog answers, and keeps them
// for its whole length: a dialog opened meanwhile, or the next run, changes
// the options it hands over, never those of a run that has them.

namespace ormitra {

// The options of a Culmann run, which its dialog offers: the number of slip
// planes (5..80), whether the fictitious coefficients are adjusted by hand
// before the phases, and whether the slip planes may bend. As they stand
// here they are what a new problem starts with and what a run whose input
// has no bent surface keeps.
struct TCulmannOpties {
  int AantalGlijvlakken = 40;
  bool AanpassingFictieveLabdas = false;
  bool KnikInGlijvlakken = false;
};

struct TRunOpties {
  // The phi-c reduction after the last phase.
  bool PhiCReductie = false;
  // The phase a probabilistic run analyses; a deterministic run 1.
  int FaseProbabilistisch = 1;
  // The report's extent: 1 complete, 2 the maxima and minima only.
  int UitvoerOmvang = 1;
  bool CompleteUitvoer() const { return UitvoerOmvang == 1; }
  // The anchor-bulkhead check after the phases that have anchors.
  bool AnkerschotBerekenen = false;
  // The wedge analyses' options of a run on a bent surface.
  TCulmannOpties Culmann;
};

}  // namespace ormitra
