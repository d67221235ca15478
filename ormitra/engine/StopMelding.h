#pragma once
// A phase that cannot be computed is told by one message: the phase, in a
// series the wall length, the pass of an EN 1997 run and the cause, as far
// as the program can tell it.
// The report, the calculation log and the message box show that one message,
// so that the user is not sent three ways by three explanations.

#include <string>

#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

struct TRekenrun;

// The message of a stop in phase FaseNr (0: before the first phase) of the
// pass now running, with the cause Oorzaak (one or more sentences).
std::string StopMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak);

// The cause of a phase that found no equilibrium, as far as the input tells
// it: a prestressed anchor or strut installed in this phase with the
// excavation of this phase below it (it acts only as its force in this
// phase); else the moment beyond the capacity of a diaphragm wall; else that
// the soil cannot hold the wall.
std::string OorzaakGeenEvenwicht(TRekenrun& Run, int FaseNr);

// The failure of a diaphragm-wall section by the run's code (Toestand.FoutcodeMKappa);
// a moment beyond the capacity names the moment and its depth.
std::string OorzaakDoorsnede(TRekenrun& Run);

// The prestressed anchor or strut of phase FaseNr that acts only as its
// force while the excavation of this phase goes below it; empty when there
// is none.
std::string OorzaakVoorspanning(TRekenrun& Run, int FaseNr);

// The cause of a phase that can stand but whose state no method found: that
// an equilibrium exists (where the wall carries the moment of its normal
// force on its displaced axis, one without that moment) and why the last
// method, the kink path, gave up (Laatste), in the words of that path's own
// tests (it runs off beyond any size, not beyond the wall's length as the
// passes do); then, where there is one, the prestressed anchor
// or strut that acts only as its force, which explains what the wall and the
// soil had to hold, not that they could not.
std::string OorzaakGeenToestand(TRekenrun& Run, int FaseNr, TFaseReden Laatste, bool TweedeOrde);

// The cause of a phase whose loading moved the wall further than its own
// length (Verplaatsing, m): no state of the soil's springs is given there.
std::string OorzaakVoorbijLengte(TRekenrun& Run, double Verplaatsing);

// The pass of an EN 1997 run as the messages put it after the phase: without
// factors, or with those of the design approach (and, in approach 1, of the
// combination). Empty for a classic or probabilistic run, which has no
// passes.
std::string PasTekst(TRekenrun& Run);

// In a series of wall lengths, the length being computed as the messages
// put it after the phase (" at wall length 16.00 m"); empty for one length.
std::string LengteTekst(TRekenrun& Run);

// The side of the wall as the causes name it ("at the LEFT side").
std::string ZijdeNaam(bool Links);
// A depth or a length in metres as the causes give it.
std::string Meters(double x);

// What turned a loading path back from the largest share it carried, as a
// clause of the stop: the law w, acting at node Knoop (-1: not known).
std::string OmslagTekst(const TRekenrun& Run, const TWissel& w, int Knoop);
// x with Decimalen decimals, or with as many more (up to 9) as it takes to
// read otherwise than y does: a number the message compares with another
// never reads as equal to it.
std::string AndersDan(double x, double y, int Decimalen);

// Writes the closing lines ("***  End of the calculation") and finishes the
// report: closed, end time stamped, shown, marked finished.
void SchrijvenEindeBerekening(TRekenrun& Run);

// Writes the message into the report as the explanation of a stop block
// (nothing when the report is finished) and keeps it for MeldenStop.
void SchrijvenStopMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak);

// Tells the user of the stop in phase FaseNr: the message the stop block
// wrote, else the one for Oorzaak (empty: OorzaakGeenEvenwicht), as a line
// of the calculation log and in the message box. The kept message is spent.
void MeldenStop(TRekenrun& Run, int FaseNr, const std::string& Oorzaak = {});

// A stop block with the message: the phase's heading, the warning and the
// message, then the closing of the report (the message is kept as by
// SchrijvenStopMelding).
void SchrijvenStopBlokMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak);
// The stop block with the error beep, and the user told (MeldenStop): for a
// stop outside the phase driver, which tells its own.
void StoppenMetMelding(TRekenrun& Run, int FaseNr, const std::string& Oorzaak);

// Forgets a kept message that no one was told (a new phase starts).
void VergetenStopMelding(TRekenrun& Run);

}  // namespace ormitra
