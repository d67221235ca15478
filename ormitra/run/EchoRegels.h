#pragma once
// The pieces every line of the input echo is made of, in the report's line
// conventions: a run prefix or a paragraph mark as the opening, message
// texts in the user's language, numbers in the user's number format, user
// texts escaped for rich text. Used by the echo's writers only.

#include <cstdint>
#include <string>
#include <string_view>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/RTF.h"

namespace ormitra {
struct TRekeninvoer;
}  // namespace ormitra

namespace ormitra::echo {

inline constexpr std::string_view TNR = "Times New Roman";
inline constexpr std::string_view CN = "Courier New";

// Styles of a run prefix.
enum Stijl : unsigned { Gewoon = 0,
                        Vet = 1,
                        Cursief = 2,
                        Onderstreept = 4 };
constexpr Stijl operator|(Stijl a, Stijl b) { return Stijl(unsigned(a) | unsigned(b)); }

// Writes whole lines to the sink; Deel keeps text that the next line continues
// (a line written without its line end).
class TRegels {
 public:
  explicit TRegels(TUitvoerBestand& uit) : uit_(uit) {}
  void Regel(std::string_view tekst) {
    open_ += tekst;
    uit_.SchrijvenRegel(open_);
    open_.clear();
  }
  void Deel(std::string_view tekst) { open_ += tekst; }

 private:
  TUitvoerBestand& uit_;
  std::string open_;
};

// Run prefix: a new paragraph in font, size, colour and styles.
std::string Run(std::string_view font, int grootte, std::uint32_t kleur = KleurZwart, Stijl stijl = Gewoon);
inline std::string Run(std::string_view font, int grootte, Stijl stijl) {
  return Run(font, grootte, KleurZwart, stijl);
}
// Paragraph mark.
std::string Par();
// Message n in the user's language, ready for the report.
std::string M(int n);
// Any text of the program ready for the report (third-language escapes).
std::string T(std::string_view tekst);
// A user's text: in rich text the characters \ { } escaped.
std::string Gebruiker(std::string_view tekst);
// A number in the user's number format (kind, width, decimals).
std::string G(double x, int soort = 9, int breedte = 9, int decimalen = 3);
// An integer right-aligned in a field of `breedte` (0: the digits alone).
std::string I(long long n, int breedte = 0);
// A label padded with blanks to `kolom` characters, then ": ", so that its
// colon stands under those of the fixed-width labels around it whatever the
// length of the label in the user's language.
std::string Uitgelijnd(std::string_view label, int kolom);
// n blanks; a rule of n minus signs.
std::string Sp(int n);
std::string Streep(int n);
// The load-kind line of a variable flag: paragraph, "Variable load(s)" or
// "Permanent load(s)".
std::string BelastingSoort(bool variabel);

// Neither classic coefficients nor a probabilistic calculation.
bool EN1997Deterministisch(const TRekeninvoer& Invoer);
// A value that differs from zero; a value that is not a number counts as
// different.
inline bool NietNul(double x) { return !(x == 0); }

}  // namespace ormitra::echo
