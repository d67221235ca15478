/*
 * Turns an exception that ended a run into one message box: its dynamic type picks the sentence,
 * and a false return leaves other errors to the caller, without beep or box.
 */
#include "ormitra/run/Runfouten.h"

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/Uitvoerbestand.h"
#include "platform/Koppeling.h"

namespace ormitra {

std::string RekenfoutMelding(const platform::RekenFout& Fout, TRekenrun* Run) {
  const int Fase = Run != nullptr ? Run->Rapport.Fase : 0;
  std::string wat;
  // Tested before the class names: this type carries class EOverflow, so it would otherwise end in
  // the general sentence 6305.
  if (auto* n = dynamic_cast<const TNietEindigeUitkomst*>(&Fout))
    wat = n->Oorsprong.empty() ? TekstMet(6302, {n->Grootheid}) : TekstMet(6787, {n->Grootheid, n->Oorsprong});
  else if (Fout.Klasse() == "EZeroDivide")
    wat = ResourceLocalizer::GetString(6303);
  else if (Fout.Klasse() == "EInvalidOp")
    wat = ResourceLocalizer::GetString(6304);
  else
    wat = ResourceLocalizer::GetString(6305);
  // A null Run gives Fase 0, so *Run is only reached when there is a run.
  const std::string melding = Fase > 0 ? TekstMet(6300, {std::to_string(Fase) + LengteTekst(*Run), wat}) : TekstMet(6301, {wat});
  return melding + " " + ResourceLocalizer::GetString(6306);
}

bool MeldenInvoerOfBestandsfout(const std::exception& Fout, const std::string& Rapport, TRekenrun* Run) {
  if (auto* r = dynamic_cast<const platform::RekenFout*>(&Fout)) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    TonenMelding(RekenfoutMelding(*r, Run), platform::MeldingSoort::Fout, platform::Knop::OK);
    return true;
  }
  if (auto* u = dynamic_cast<const TUitvoerFout*>(&Fout)) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    // An error without a reason, such as code 103 with "File not open", shows its what() text
    // instead.
    TonenMelding(TekstMet(6307, {Rapport, u->Reden.empty() ? std::string_view(u->what()) : u->Reden}),
                 platform::MeldingSoort::Fout, platform::Knop::OK);
    return true;
  }
  return false;
}

}  // namespace ormitra
