/*
 * Notes the begin and end moments of a run in the run itself and reports them, with the duration
 * between them, as progress lines; the begin must be noted first, since the duration is computed
 * from it.
 */
#include "ormitra/run/Rekentijd.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/LopendeRun.h"
#include "ormitra/engine/Rekenrun.h"
#include "platform/Koppeling.h"

namespace ormitra {
namespace {

TTijdstip Nu() { return RekenDiensten().RekenKlok(); }

}  // namespace

std::string TijdTekst(const TTijdstip& t) {
  char tekst[16];
  std::snprintf(tekst, sizeof tekst, "%02d:%02d:%02d", t.Uur, t.Minuut, t.Seconde);
  return tekst;
}

double RekenDuur(const TTijdstip& Begin, const TTijdstip& Eind) {
  double t = (Eind.Uur - Begin.Uur) * 3600.0 + (Eind.Minuut - Begin.Minuut) * 60.0 + (Eind.Seconde - Begin.Seconde) +
             (Eind.Milliseconde - Begin.Milliseconde) * 0.001;
  // A negative difference means midnight passed: from 23:59:50.000 to 00:00:05.500 gives -86384.5,
  // and adding 86400 gives 15.5 s. One day is added at most, so a run must last less than 24
  // hours.
  if (t < 0) t += 86400;
  return t;
}

void StartTijdNoteren(TRekenrun& Run) {
  Run.BeginTijd = Nu();
  auto& haak = platform::Haak();
  haak.VoortgangRegel(ResourceLocalizer::GetString(1086) + TijdTekst(Run.BeginTijd));
  haak.VoortgangRegel(" ");
}

void StartTijdNoteren() { StartTijdNoteren(LopendeRun()); }

void EindTijdNoteren(TRekenrun& Run) {
  // The clock is read before the window changes mode, so that work stays out of the duration.
  Run.EindTijd = Nu();
  const double t = RekenDuur(Run.BeginTijd, Run.EindTijd);
  if (Run.Hoofdvenster) MainForm.ModeAanpassen(1);
  auto& haak = platform::Haak();
  haak.VoortgangRegel("");
  haak.VoortgangRegel(ResourceLocalizer::GetString(1087) + TijdTekst(Run.EindTijd));
  haak.VoortgangRegel(ResourceLocalizer::GetString(1088) + FormaterenGetal(t, 9, 9, 3) + " [s]");
  if (Run.Hoofdvenster) MainForm.BerekeningUitgevoerd = true;
}

}  // namespace ormitra
