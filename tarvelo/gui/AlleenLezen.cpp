#include "tarvelo/gui/AlleenLezen.h"

#include <filesystem>

#include "platform/Koppeling.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

bool LezenAlleenLezenToegestaan(const std::string& naam) {
  const std::string kort = std::filesystem::path(naam).filename().string();
  return platform::Haak().TonenMelding(kort + Tekst(5289) + "\n" + Tekst(5290), platform::MeldingSoort::Bevestiging,
                                       platform::Knop::Ja | platform::Knop::Nee) == platform::Resultaat::Ja;
}

}  // namespace tarvelo
