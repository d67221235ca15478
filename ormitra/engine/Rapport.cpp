#include "ormitra/engine/Rapport.h"

#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra {

void SchrijvenUitvoerRegel(std::string_view regel) {
  if (UitvoerAfgesloten || UitvoerBestand == nullptr) return;
  UitvoerBestand->SchrijvenRegel(regel);
}

void SluitenEnTonenUitvoer() {
  if (UitvoerBestand != nullptr) UitvoerBestand->Sluiten();
  RekenDiensten().EindTijdNoteren();
  Gebruiker().TonenUitvoer(UitvoerBestandsnaam);
  UitvoerAfgesloten = true;
}

bool LaatsteLengte() {
  return Wand.LengteKeuze != 2 ||
         Wand.LengteWand >= 0.99999999 * (Wand.StartLengteWand + Wand.AantalLengten * Wand.DeltaLengteWand);
}

std::string CourierRun(int Grootte, bool Vet, std::uint32_t Kleur) {
  return RTFOpmaak("Courier New", Grootte, Kleur, false, Vet, false, false);
}

std::string RapportTekst(int n) { return RTFUnicodeTekst(ResourceLocalizer::GetString(n)); }

}  // namespace ormitra
