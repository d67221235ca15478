#include "ormitra/model/RTF.h"

#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Codetabel.h"

namespace ormitra {

std::string RTFOpmaak(std::string_view FontNaam, int Grootte, std::uint32_t Kleur, bool Cursief, bool Vet,
                      bool Onderstreept, bool ZonderAlinea) {
  if (!RTFUitvoer) return "";
  std::string t = ZonderAlinea ? "\\plain\\" : "\\par \\plain\\";
  static constexpr std::string_view fonts[] = {"Microsoft Sans Serif", "Verdana", "Calibri",
                                               "Courier New",          "Times New Roman", "Arial"};
  for (int i = 0; i < 6; ++i)
    if (FontNaam == fonts[i]) t += "f" + std::to_string(i) + "\\";
  t += "fs" + std::to_string(2 * Grootte) + "\\";
  const int kleur = Kleur == KleurRood ? 1 : Kleur == KleurGroen ? 2 : Kleur == KleurBlauw ? 3 : 0;
  t += "cf" + std::to_string(kleur);
  if (Vet) t += "\\b";
  if (Cursief) t += "\\i";
  if (Onderstreept) t += "\\ul";
  t += ' ';
  return t;
}

std::string RTFNieuweAlinea() { return RTFUitvoer ? "\\par " : ""; }

std::string RTFUnicodeTekst(std::string_view Tekst) {
  // Escapes belong in rich text only; a plain-text report keeps the text.
  if (TaalNummer != 3 || !RTFUitvoer) return std::string(Tekst);
  std::string t;
  for (char b : platform::Utf8NaarWindows1251(Tekst))
    t += "\\uc0\\u" + std::to_string(platform::Windows1251Teken(static_cast<unsigned char>(b)));
  return t;
}

}  // namespace ormitra
