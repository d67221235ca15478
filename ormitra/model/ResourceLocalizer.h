#pragma once
// Texts by message number in the user's language. Message n has its Dutch
// text at entry 10000 + n and its English text at 20000 + n; entries 10000
// and 20000 hold the language names. A missing entry gives an empty text.

#include <string>
#include <string_view>
#include <vector>

namespace ormitra {

// The language base added to every message number: 10000 Dutch, 20000
// English, 30000 a third language without texts. 0 until a language is
// chosen, so a lookup before that finds nothing.
inline int TaalBasis = 0;
// The chosen language: 1 Dutch, 2 English, 3 the third language.
inline int TaalNummer = 2;

// TaalBasis from TaalNummer.
void TaalKeuze();

// One item of the language list: the language's name and its base.
struct TaalItem {
  std::string naam;
  int basis;
  friend bool operator==(const TaalItem&, const TaalItem&) = default;
};

namespace ResourceLocalizer {

// The text of message Position in the current language; at most 512
// characters.
std::string GetString(int Position);
// The languages of the table: every entry 10000, 20000, 30000 ... that holds
// a text, in that order.
void GetLanguages(std::vector<TaalItem>& Strings);

// Tests: looks texts up in another table (same format as the compiled one);
// an empty text goes back to the compiled table.
void GebruikenTabel(std::string_view tsv);

}  // namespace ResourceLocalizer
}  // namespace ormitra
