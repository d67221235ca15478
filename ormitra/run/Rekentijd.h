#pragma once
// The start and the end of a calculation run in the calculation-messages
// window: the time of day of each and the duration of the run. The clock can
// be replaced, so that tests and tools give the same lines every time.

#include <string>
#include "ormitra/model/RekenDiensten.h"

namespace ormitra {

struct TRekenrun;

// The clock of the run is RekenDiensten().RekenKlok(); tests pin it. The
// moments noted are the run's (Run.BeginTijd, Run.EindTijd).

// The time of day as the messages show it ("hh:mm:ss").
std::string TijdTekst(const TTijdstip& t);
// Seconds from Begin to Eind; a run past midnight counts the day.
double RekenDuur(const TTijdstip& Begin, const TTijdstip& Eind);

// Notes the begin time and writes the start line and a blank line.
void StartTijdNoteren(TRekenrun& Run);
// The same for the run started last: a window that goes on with a run
// waiting in its dialog starts its calculation so.
void StartTijdNoteren();
// Notes the end time, switches the main window to output mode, writes the
// end time and the duration, and marks the calculation as done.
void EindTijdNoteren(TRekenrun& Run);

}  // namespace ormitra
