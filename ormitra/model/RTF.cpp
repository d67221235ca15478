/*
 * Maps font names and colour values to the indexes of the report's tables and leaves the control
 * words themselves to the platform layer. The functions look at the global RTFUitvoer on each
 * call, so switching it halfway through a report would mix rich and plain text.
 */
#include "ormitra/model/RTF.h"

#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Codetabel.h"
#include "platform/RtfOpmaak.h"

namespace ormitra {

std::string RTFOpmaak(std::string_view FontNaam, int Grootte, std::uint32_t Kleur, bool Cursief, bool Vet,
                      bool Onderstreept, bool ZonderAlinea) {
  if (!RTFUitvoer) return "";
  static constexpr std::string_view fonts[] = {"Microsoft Sans Serif", "Verdana", "Calibri",
                                               "Courier New", "Times New Roman", "Arial"};
  // The match is exact, case included; -1 goes on to the platform layer for a name outside the
  // list.
  int font = -1;
  for (int i = 0; i < 6; ++i)
    if (FontNaam == fonts[i]) font = i;
  const int kleur = Kleur == KleurRood ? 1 : Kleur == KleurGroen ? 2
                                         : Kleur == KleurBlauw   ? 3
                                                                 : 0;
  return platform::RtfOpmaakBegin(font, Grootte, kleur, Cursief, Vet, Onderstreept, ZonderAlinea);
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
