/*
 * Keeps numbered error lines in the caller's list and hands each one to the user interface as it
 * is added.
 */
#include "ormitra/engine/Foutlijst.h"

#include "ormitra/model/GebruikersKoppeling.h"
#include "platform/Koppeling.h"

namespace ormitra {

void ToevoegenFoutmelding(TFoutlijst& Lijst, const std::string& Melding) {
  if (!Lijst.Open) {
    Lijst.Open = true;
    Lijst.Aantal = 0;
    Lijst.Meldingen.clear();
    platform::Haak().Piepen(platform::PiepSoort::Sterretje);
    Gebruiker().FoutlijstMaken();
  }
  // Raised before it is used, so the first line after the reset to 0 reads "1: ...".
  ++Lijst.Aantal;
  const std::string regel = std::to_string(Lijst.Aantal) + ": " + Melding;
  Lijst.Meldingen.push_back(regel);
  Gebruiker().FoutlijstRegel(regel);
}

// Aantal and Meldingen keep their contents after closing; the next line added clears them.
void SluitenFoutlijst(TFoutlijst& Lijst) { Lijst.Open = false; }

}  // namespace ormitra
