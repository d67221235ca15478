#include "ormitra/engine/Foutlijst.h"

#include "ormitra/model/GebruikersKoppeling.h"
#include "platform/Koppeling.h"

namespace ormitra {

void ToevoegenFoutmelding(const std::string& Melding) {
  if (!FoutlijstOpen) {
    FoutlijstOpen = true;
    AantalFoutmeldingen = 0;
    Foutmeldingen.clear();
    platform::Haak().Piepen(platform::PiepSoort::Sterretje);
    Gebruiker().FoutlijstMaken();
  }
  ++AantalFoutmeldingen;
  const std::string regel = std::to_string(AantalFoutmeldingen) + ": " + Melding;
  Foutmeldingen.push_back(regel);
  Gebruiker().FoutlijstRegel(regel);
}

void SluitenFoutlijst() { FoutlijstOpen = false; }

}  // namespace ormitra
