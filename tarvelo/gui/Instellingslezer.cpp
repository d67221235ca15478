#include "tarvelo/gui/Instellingslezer.h"

#include <exception>

#include "platform/Register.h"

namespace tarvelo {

long long LezenGeheelInstelling(const std::string& sleutel, const char* naam, long long standaard) {
  auto& reg = platform::Instellingen();
  try {
    return reg.LezenGeheel(sleutel, naam, standaard);
  } catch (const platform::RegisterFout&) {
    try {
      return std::stoll(reg.LezenTekst(sleutel, naam, ""));
    } catch (const std::exception&) {
      return standaard;
    }
  }
}

}  // namespace tarvelo
