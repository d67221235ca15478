#include "ormitra/model/Melding.h"

#include <new>
#include <stdexcept>

#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Register.h"
#include "platform/Rekenfout.h"

namespace ormitra {

int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) {
  return platform::Haak().TonenMelding(tekst, soort, knoppen);
}

std::string FoutmeldingTekst(const std::string& Klasse, const std::exception& e, std::string_view Plaats) {
  return Klasse + " " + ResourceLocalizer::GetString(2339) + " " + e.what() + std::string(Plaats);
}

std::string FoutmeldingTekst(const std::exception& e, std::string_view Plaats) {
  return FoutmeldingTekst(UitzonderingKlasseNaam(e), e, Plaats);
}

std::string TekstMet(int n, std::initializer_list<std::string_view> Argumenten) {
  const std::string sjabloon = ResourceLocalizer::GetString(n);
  std::string uit;
  for (std::size_t i = 0; i < sjabloon.size(); ++i) {
    const char c = sjabloon[i];
    const std::size_t k = i + 1 < sjabloon.size() ? static_cast<std::size_t>(sjabloon[i + 1] - '1') : 99;
    if (c == '%' && k < Argumenten.size()) {
      uit += *(Argumenten.begin() + k);
      ++i;
    } else {
      uit += c;
    }
  }
  return uit;
}

}  // namespace ormitra
