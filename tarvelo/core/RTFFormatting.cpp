/*
 * Turns fonts, colours, texts, times and numbers into the strings a report is put together from.
 * The shared RTFWeergave chooses between rich and plain text: when it is off, format codes and
 * line ends come back empty and texts pass unchanged. RTFKop and RTFKleurTabel do not look at it,
 * so the caller must leave them out of plain text. Format codes name fonts and colours by number,
 * so both tables must stand in the file before the text that uses them. The number formats depend
 * on no setting.
 */
#include "tarvelo/core/RTFFormatting.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/Codering.h"
#include "platform/RtfOpmaak.h"
#include "tarvelo/core/QarnDecla.h"

namespace tarvelo {

namespace {
// index is the row in RTFKleurTabel, counted from 0, so both lists must change together: Kastanje
// (0x000080, red in the low byte) has 10, the row {128, 0, 0}.
struct KleurIndex {
  Kleur kleur;
  int index;
};
// Silver stands twice in the table; its code is the later entry.
constexpr KleurIndex kKleuren[] = {
    {Kleur::Zwart, 0}, {Kleur::Rood, 1}, {Kleur::Groen, 2}, {Kleur::Blauw, 3}, {Kleur::Geel, 4}, {Kleur::Aqua, 5}, {Kleur::Fuchsia, 6}, {Kleur::Limoen, 7}, {Kleur::Grijs, 8}, {Kleur::Kastanje, 10}, {Kleur::Marine, 11}, {Kleur::Olijf, 12}, {Kleur::Paars, 13}, {Kleur::Zilver, 14}, {Kleur::Wintertaling, 15}};
// The position here is the font number in RTFKop, and the loop in RTFOpmaakCode stops at 6: adding
// or moving a font touches all three.
constexpr const char* kFonts[] = {"MS Sans Serif", "Symbol", "System", "Courier New", "Times New Roman", "Arial"};
}  // namespace

std::string RTFOpmaakCode(std::string_view font, int grootte, Kleur kleur, bool cursief, bool vet,
                          bool onderstreept, bool zelfdeAlinea) {
  if (!RTFWeergave) return {};
  int fontNr = -1;
  for (int i = 0; i < 6; ++i)
    if (font == kFonts[i]) fontNr = i;
  // A colour that is not in kKleuren keeps 0, black.
  int index = 0;
  for (const auto& k : kKleuren)
    if (k.kleur == kleur) index = k.index;
  return platform::RtfOpmaakBegin(fontNr, grootte, index, cursief, vet, onderstreept, zelfdeAlinea);
}

std::string RTFRegelEinde() { return RTFWeergave ? "\\par " : ""; }

// The outermost brace stays open; the caller must close it at the end of the document.
std::string RTFKop() {
  return "{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\fnil MS Sans Serif;}{\\f1\\fnil Symbol;}"
         "{\\f2\\fswiss\\fprq2 System;}{\\f3\\fnil Courier New;}{\\f4\\fnil Times New Roman;}"
         "{\\f5\\fnil Arial;}}";
}

std::string RTFKleurTabel() {
  static constexpr int rgb[16][3] = {{0, 0, 0}, {255, 0, 0}, {0, 128, 0}, {0, 0, 255}, {255, 255, 0}, {0, 255, 255}, {255, 0, 255}, {0, 255, 0}, {128, 128, 128}, {192, 192, 192}, {128, 0, 0}, {0, 0, 128}, {128, 128, 0}, {128, 0, 128}, {192, 192, 192}, {0, 128, 128}};
  std::string s = "{\\colortbl";
  for (const auto& k : rgb)
    s += "\\red" + std::to_string(k[0]) + "\\green" + std::to_string(k[1]) + "\\blue" + std::to_string(k[2]) + ";";
  return s + "}";
}

std::string RTFTekensCoderen(std::string_view utf8) {
  if (!RTFWeergave) return std::string(utf8);
  const std::u32string tekens = platform::Utf8NaarCodepunten(utf8);
  bool alles = false;
  for (char32_t c : tekens) alles = alles || c >= 257;
  // \u takes a signed 16-bit UTF-16 unit.
  auto unicode = [](std::string& s, char32_t c) {
    auto eenheid = [&s](unsigned e) { s += "\\u" + std::to_string(static_cast<int>(static_cast<std::int16_t>(e))) + "?"; };
    if (c >= 0x10000) {
      eenheid(0xD800 + ((c - 0x10000) >> 10));
      eenheid(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      eenheid(c);
    }
  };
  std::string s;
  for (char32_t c : tekens) {
    if (alles) {
      unicode(s, c);
    } else if (c == U'\\' || c == U'{' || c == U'}') {
      // A brace or backslash of a user's text must not become RTF syntax.
      s += '\\';
      s += static_cast<char>(c);
    } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
      s += static_cast<char>(c);  // the code page's byte is the character's number
    } else {
      // 0x80 to 0x9F come here because those bytes stand for other characters in the code page.
      unicode(s, c);
    }
  }
  return s;
}

std::string DatumTijdRegel() { return DatumTijdRegel(std::time(nullptr)); }

std::string DatumTijdRegel(std::time_t t) {
  static constexpr const char* dagenNl[] = {"zondag", "maandag", "dinsdag", "woensdag", "donderdag", "vrijdag", "zaterdag"};
  static constexpr const char* dagenEn[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  static constexpr const char* maandenNl[] = {"januari", "februari", "maart", "april", "mei", "juni",
                                              "juli", "augustus", "september", "oktober", "november", "december"};
  static constexpr const char* maandenEn[] = {"January", "February", "March", "April", "May", "June",
                                              "July", "August", "September", "October", "November", "December"};
  // Any other language number gives an empty line.
  if (TaalKeuzeNr != 1 && TaalKeuzeNr != 2) return {};
  std::tm tm{};
  localtime_r(&t, &tm);
  const bool nl = TaalKeuzeNr == 1;
  char tijd[16];
  std::snprintf(tijd, sizeof tijd, "%02d.%02d", tm.tm_hour, tm.tm_min);
  const std::string scheiding = "-";
  // tm_wday counts from Sunday and tm_mon from January, both from 0, which fixes the order of the
  // name tables.
  return std::string(nl ? "Datum is: " : "Date is: ") + (nl ? dagenNl : dagenEn)[tm.tm_wday] + scheiding +
         std::to_string(tm.tm_mday) + " " + (nl ? maandenNl : maandenEn)[tm.tm_mon] + scheiding +
         std::to_string(tm.tm_year + 1900) + (nl ? ", om: " : ", at: ") + tijd + (nl ? " uur" : " hour");
}

// std::to_chars, not printf: the window toolkit sets the C locale to the
// user's, which would put a decimal comma into the report.
std::string Vast(double x, int breedte, int decimalen) {
  // Holds any finite double with up to 89 decimals: sign, 309 digits and point take 311.
  char buf[400];
  const auto r = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::fixed, decimalen);
  std::string s(buf, r.ptr);
  // A value that rounds to zero prints as zero: round-off noise (-1E-17)
  // keeps no sign, so "-0.000" never appears.
  if (s.front() == '-' && s.find_first_not_of("-0.") == std::string::npos) s.erase(0, 1);
  // Padding follows the removal of the sign, so -0.0004 with 3 decimals in width 8 gives three
  // blanks and "0.000". A longer number is not cut. The cast keeps the comparison signed, so a
  // negative width adds nothing.
  if (static_cast<int>(s.size()) < breedte) s.insert(0, static_cast<std::size_t>(breedte) - s.size(), ' ');
  return s;
}

std::string Geheel(long long n, int breedte) {
  std::string s = std::to_string(n);
  if (static_cast<int>(s.size()) < breedte) s.insert(0, static_cast<std::size_t>(breedte) - s.size(), ' ');
  return s;
}

// The digits are made without sign; a blank takes its place for zero and above, so that they line
// up with negative numbers: 1234.5 with 5 decimals gives " 1.23450E+03".
std::string Exponent(double x, int decimalen) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(x), std::chars_format::scientific, decimalen);
  std::string s(buf, r.ptr);
  for (char& c : s)
    if (c == 'e') c = 'E';
  return (x < 0 ? "-" : " ") + s;
}

}  // namespace tarvelo
