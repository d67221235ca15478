/*
 * Finds the program's data folder, filters text down to digits and spaces, and reads the logo
 * settings from the register.
 */
#include "tarvelo/core/QarnDecla.h"

#include <cstdlib>

#include "platform/Register.h"

namespace tarvelo {

std::string StandaardProgrammaMap(const std::string& sub) {
  std::string basis;
  // A variable that is set but empty counts as not set, and the search moves on, ending at the
  // current folder.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
    basis = xdg;
  } else if (const char* thuis = std::getenv("HOME"); thuis && *thuis) {
    basis = std::string(thuis) + "/.local/share";
  } else {
    basis = std::string(".");
  }
  return basis + "/Tarvelo/" + sub + "/";
}

void VerwijderOngeldigeTekens(std::string& tekst) {
  std::string uit;
  // "12-a 3" becomes "12 3"; signs and decimal points go too.
  for (char c : tekst)
    if (c == ' ' || (c >= '0' && c <= '9')) uit += c;
  tekst = std::move(uit);
}

void LeesInstellingenLogo(std::string& bestandsnaam, double& boven, double& links, double& breedte,
                          double& hoogte, bool& geenLogo) {
  bestandsnaam.clear();
  boven = 0;
  links = 0;
  breedte = 15.0;
  hoogte = 15.0;
  platform::Register& r = platform::Instellingen();
  const std::string sleutel = "Tarvelo.Instel/BedrijfsLogo";
  if (!r.SleutelBestaat("Tarvelo.Instel")) r.SleutelMaken("Tarvelo.Instel");
  if (r.SleutelBestaat(sleutel)) {
    // A size missing inside the key is a read error, as the registry gave.
    auto reeel = [&](const char* naam) {
      // The exception leaves sizes already read in the caller's variables, while the file name
      // stays empty and geenLogo unchanged.
      if (!r.WaardeBestaat(sleutel, naam))
        throw platform::RegisterFout(std::string("Invalid data type for '") + naam + "'");
      return r.LezenReeel(sleutel, naam, 0.0);
    };
    boven = reeel("TopLogo");
    links = reeel("LeftLogo");
    breedte = reeel("WidthLogo");
    hoogte = reeel("HeightLogo");
    bestandsnaam = r.LezenTekst(sleutel, "LogoFileName", "");
    geenLogo = r.LezenLogisch(sleutel, "GeenLogo", false);
  } else {
    geenLogo = false;
  }
  // Without a file name there is nothing to show, so this overrules the stored choice and also the
  // false set for a missing key.
  if (bestandsnaam.empty()) geenLogo = true;
}

}  // namespace tarvelo
