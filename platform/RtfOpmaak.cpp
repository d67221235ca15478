#include "platform/RtfOpmaak.h"

namespace platform {

std::string RtfOpmaakBegin(int font, int grootte, int kleur, bool cursief, bool vet, bool onderstreept,
                           bool zelfdeAlinea) {
  std::string s = zelfdeAlinea ? "\\plain\\" : "\\par \\plain\\";
  if (font >= 0) s += "f" + std::to_string(font) + "\\";
  s += "fs" + std::to_string(2 * grootte) + "\\";
  s += "cf" + std::to_string(kleur);
  if (vet) s += "\\b";
  if (cursief) s += "\\i";
  if (onderstreept) s += "\\ul";
  return s + " ";
}

}  // namespace platform
