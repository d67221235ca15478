/*
 * Collects numbered error lines in shared state, opening the list on the first message after a
 * close.
 */
#include "ormitra/run/Foutlijst.h"

#include "platform/Koppeling.h"

namespace ormitra {

void ToevoegenFoutmelding(const std::string& Melding) {
  if (!FoutlijstOpen) {
    FoutlijstOpen = true;
    AantalFoutmeldingen = 0;
    Foutmeldingen.clear();
    platform::Haak().Piepen(platform::PiepSoort::Sterretje);
    if (FoutlijstMakenHaak) FoutlijstMakenHaak();
  }
  ++AantalFoutmeldingen;
  const std::string regel = std::to_string(AantalFoutmeldingen) + ": " + Melding;
  Foutmeldingen.push_back(regel);
  if (FoutlijstRegelHaak) FoutlijstRegelHaak(regel);
}

// Lines and count stay in place until the next message clears them and restarts at 1.
void SluitenFoutlijst() { FoutlijstOpen = false; }

}  // namespace ormitra
