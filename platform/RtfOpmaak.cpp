#include "platform/RtfOpmaak.h"

namespace platform {

std::string RtfOpmaakBegin(int font, int grootte, int kleur, bool cursief, bool vet, bool onderstreept,
                           bool zelfdeAlinea) {
  std::string s = zelfdeAlinea ? "\\plain\\" : "\\par \\plain\\";
  // Appended piece by piece: a literal + a temporary string inserts at the
  // front, which GCC 12 flags (-Wrestrict) in an optimised build.
  if (font >= 0) s.append("f").append(std::to_string(font)).append("\\");
  s.append("fs").append(std::to_string(2 * grootte)).append("\\");
  s.append("cf").append(std::to_string(kleur));
  if (vet) s += "\\b";
  if (cursief) s += "\\i";
  if (onderstreept) s += "\\ul";
  return s + " ";
}

}  // namespace platform
