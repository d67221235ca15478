#include "platform/Koppeling.h"

#include <iostream>

namespace platform {

namespace {
int StandaardAntwoord(Knoppen knoppen) {
  if (knoppen.Bevat(Knop::Ja)) return Resultaat::Ja;
  if (knoppen.Bevat(Knop::OK)) return Resultaat::OK;
  for (unsigned k = 0; k <= static_cast<unsigned>(Knop::Sluiten); ++k)
    if (knoppen.Bevat(static_cast<Knop>(k))) return ResultaatVanKnop(static_cast<Knop>(k));
  return Resultaat::Geen;
}
}  // namespace

int ResultaatVanKnop(Knop k) {
  switch (k) {
    case Knop::Ja: return Resultaat::Ja;
    case Knop::Nee: return Resultaat::Nee;
    case Knop::OK: return Resultaat::OK;
    case Knop::Annuleren: return Resultaat::Annuleren;
    case Knop::Afbreken: return Resultaat::Afbreken;
    case Knop::Opnieuw: return Resultaat::Opnieuw;
    case Knop::Negeren: return Resultaat::Negeren;
    case Knop::Alles: return Resultaat::Alles;
    case Knop::NeeAlles: return Resultaat::NeeAlles;
    case Knop::JaAlles: return Resultaat::JaAlles;
    case Knop::Help: return Resultaat::Help;
    case Knop::Sluiten: return Resultaat::Sluiten;
  }
  return Resultaat::Geen;
}

Koppeling& Koppeling::Standaard() {
  static StilleKoppeling stil;
  return stil;
}

int StilleKoppeling::TonenMelding(const std::string& tekst, MeldingSoort, Knoppen knoppen) {
  if (meldingenTonen) std::cerr << tekst << '\n';
  return StandaardAntwoord(knoppen);
}

void StilleKoppeling::VoortgangRegel(const std::string& regel) {
  if (voortgangTonen) std::cerr << regel << '\n';
}

int OpnameKoppeling::TonenMelding(const std::string& tekst, MeldingSoort soort, Knoppen knoppen) {
  meldingen.push_back({tekst, soort, knoppen});
  if (antwoorden.empty()) return StandaardAntwoord(knoppen);
  int a = antwoorden.front();
  antwoorden.pop_front();
  return a;
}

}  // namespace platform
