#pragma once
// The report of the reliability analysis: its sections (header, the result
// of each mechanism with the stochast tables, the most critical mechanism,
// the end) and its stop reports, written through the engine's report sink.

#include <string>
#include <string_view>
#include <vector>

#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/Runopties.h"

namespace ormitra {

// Header, once per run.
void SchrijvenAfdaKop(TRekenrun& Run);
// The result of mechanism A.Mechanisme with failure probability Pf and the
// stochast tables of phase p, to the extent the run's options ask.
void SchrijvenAfdaMechanisme(TRekenrun& Run, const TRunOpties& Opties, const TAfdaAnalyse& A, double Pf, int p);
// The stochast tables alone.
void StochastenTabellen(TRekenrun& Run, const TAfdaAnalyse& A, int p);
// The most critical of all mechanisms (m, 0 when none has a Beta) and its
// probability, and the mechanisms without a Beta.
void SchrijvenMeestKritiekMechanisme(TRekenrun& Run, int m, double P, const Reeks<bool, 1, 3>& ZonderBeta);
// The end line; closes and shows the report. Every report that ends the
// analysis names the NietMogelijk evaluations of the run that could not be
// made, if any.
void SchrijvenAfdaEinde(TRekenrun& Run, int NietMogelijk);

// Ends a report that a stop left open (the phase calculation may stop
// without ending it): the end line, and the report closed and shown.
void AfdaRapportAfsluiten(TRekenrun& Run, int NietMogelijk);

// Stop reports. Each is written only while the report is open, beeps first
// (the limit report excepted) and ends the report.
// The message of each goes to the run's analysis (TAfdaAnalyse::StopMelding),
// for the user when the run has ended.
void SchrijvenLimietMelding(TRekenrun& Run);
void MeldenNegatievePhi(TRekenrun& Run, int Rij, Zijde Kant);
// The report of why the stochasts could not be collected (either of the
// two above).
void SchrijvenVerzamelStop(TRekenrun& Run, const TVerzamelStop& Stop);
// A distribution refused its parameters (Domein false) or the point lies
// outside its support (Domein true); x the point it was evaluated at.
void SchrijvenVerdelingMelding(TRekenrun& Run, bool Domein, int Code, std::string_view Naam, double x, int NietMogelijk);
// No equilibrium at the mean values; ZonderToestand: an equilibrium exists
// there, but the phase's state was not found, which is not called unstable.
void SchrijvenStabiliteitMelding(TRekenrun& Run, bool ZonderToestand = false);
// The section of mechanism A.Mechanisme without a Beta: why, in one
// sentence, and (Anderen) that the other mechanisms' results stand. The
// report stays open.
void SchrijvenMechanismeZonderBeta(TRekenrun& Run, const TAfdaAnalyse& A, bool Anderen);
// That sentence, in the user's language.
std::string GeenBetaReden(TRekenrun& Run, const TAfdaAnalyse& A);
// The reasons a point may have no state, in the order the report and the
// message at the run's end tell their counts.
inline constexpr TZonderToestand ZonderToestandRedenen[] = {TZonderToestand::Omslag, TZonderToestand::VoorbijLengte, TZonderToestand::Doorsnede,
                                                            TZonderToestand::GeenMethode};
// Why a point has no state, as a clause of a sentence in the user's
// language; empty for no method found, which has sentences of its own.
std::string ZonderToestandZin(TZonderToestand Waarom);
// The sentences of the message at the run's end that tell the run's
// evaluations without a state, each reason with its count (none that is
// 0), each after a blank.
std::string ZonderToestandMelding(const TRuntoestand& Toestand);
// For each stochast that the analysis took to a bound of the values the
// calculation takes (a surface level to just above the toe of the wall, a
// level to its top), one sentence that says so and what it means for Beta;
// the report writes them below the mechanism's tables.
std::vector<std::string> OpGrensZinnen(const TAfdaAnalyse& A);

}  // namespace ormitra
