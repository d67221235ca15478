#pragma once
// The fictitious soil data of the Culmann analysis in the results report:
// per side a table of the step centres with the fictitious active, neutral
// and passive coefficients. The results report of a phase calls it (complete
// output) before its results heading.

namespace ormitra {

struct TRekenrun;

// Writes the section for phase FaseNr of LengteVariant, from the run's
// Culmann stores, to the report. In an EN 1997 run the section starts with
// the pass header, which the results report owns and passes as PassKop
// (nothing is written for it when null) and calls with the run and the phase.
void SchrijvenCulmannGrondgegevens(TRekenrun& Run, int FaseNr, void (*PassKop)(TRekenrun& Run, int FaseNr) = nullptr);

}  // namespace ormitra
