#pragma once
// The control words of the report in rich text (RTFWeergave set) and their
// absence in plain UTF-8 text; number formats of the report.

#include <cstdint>
#include <ctime>
#include <string>
#include <string_view>

namespace tarvelo {

// Colours as 0x00BBGGRR, the sixteen standard ones.
enum class Kleur : std::uint32_t {
  Zwart = 0x000000,
  Rood = 0x0000FF,
  Groen = 0x008000,
  Blauw = 0xFF0000,
  Geel = 0x00FFFF,
  Aqua = 0xFFFF00,
  Fuchsia = 0xFF00FF,
  Limoen = 0x00FF00,
  Grijs = 0x808080,
  Kastanje = 0x000080,
  Marine = 0x800000,
  Olijf = 0x008080,
  Paars = 0x800080,
  Zilver = 0xC0C0C0,
  Wintertaling = 0x808000
};

std::string RTFOpmaakCode(std::string_view font, int grootte, Kleur kleur, bool cursief, bool vet,
                          bool onderstreept, bool zelfdeAlinea);
std::string RTFRegelEinde();
std::string RTFKop();         // the header line with the font table
std::string RTFKleurTabel();  // the colour-table line
// A text for the file: in rich text the code page with escapes (all of it as
// \u escapes when it holds a character of 257 or above; \, { and } escaped),
// else the UTF-8 text unchanged.
std::string RTFTekensCoderen(std::string_view utf8);
std::string DatumTijdRegel();
std::string DatumTijdRegel(std::time_t t);

// w:d, i:w and the report's exponent formats.
std::string Vast(double x, int breedte, int decimalen);
std::string Geheel(long long n, int breedte);
std::string Exponent(double x, int decimalen);  // " 0.00000E+00;-0.00000E+00" for 5

}  // namespace tarvelo
