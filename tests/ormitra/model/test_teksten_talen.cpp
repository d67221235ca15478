// Both programs must read as a whole in either language: every message with
// an English text has a Dutch one that keeps the layout the program relies on
// (blanks at both ends, line breaks) and is really Dutch.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "platform/Codetabel.h"
#include "platform/TekstTabel.h"
#include "resources/Teksttabellen.h"

namespace {

struct Teksten {
  std::string engels, nederlands;
};

std::map<int, Teksten> Lezen(std::string_view tsv) {
  std::map<int, Teksten> t;
  platform::LezenTekstRegels(tsv, [&](int n, std::string e, std::string d) { t[n] = {e, d}; });
  return t;
}

size_t Tekens(const std::string& s) {  // code points of UTF-8
  size_t n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}
size_t BlankenVoor(const std::string& s) { return s.find_first_not_of(' ') == std::string::npos ? s.size() : s.find_first_not_of(' '); }
size_t BlankenNa(const std::string& s) {
  auto p = s.find_last_not_of(' ');
  return p == std::string::npos ? s.size() : s.size() - 1 - p;
}
size_t Regeleinden(const std::string& s) {
  size_t n = 0;
  for (char c : s) n += c == '\n';
  return n;
}

struct Uitzonderingen {
  std::set<int> eenTaal;       // messages that exist in one language only
  std::set<int> gelijk;        // the same word in Dutch: names, units, symbols
  std::set<int> alsGeciteerd;  // Dutch kept exactly as the program always had it
  std::set<int> kolombreedte;  // report labels padded to the value column
  std::set<int> eigenBlanken;  // Dutch blanks of their own: a space the quoted English lacks, a
                               // longer label that keeps the value column with fewer blanks
};

void Controleren(const char* programma, std::string_view tsv, const Uitzonderingen& u) {
  for (const auto& [n, t] : Lezen(tsv)) {
    SCOPED_TRACE(std::string(programma) + " message " + std::to_string(n));
    if (u.eenTaal.count(n)) {
      EXPECT_TRUE(t.engels.empty() != t.nederlands.empty());
      continue;
    }
    if (t.engels.empty()) continue;
    ASSERT_FALSE(t.nederlands.empty()) << t.engels;
    EXPECT_EQ(Regeleinden(t.nederlands), Regeleinden(t.engels));
    if (u.gelijk.count(n))
      EXPECT_EQ(t.nederlands, t.engels);
    else
      EXPECT_NE(t.nederlands, t.engels) << "not translated";
    if (u.alsGeciteerd.count(n)) continue;
    if (u.eigenBlanken.count(n)) continue;
    if (u.kolombreedte.count(n)) {
      EXPECT_EQ(Tekens(t.nederlands), Tekens(t.engels)) << "the value column moves";
      continue;
    }
    EXPECT_EQ(BlankenVoor(t.nederlands), BlankenVoor(t.engels)) << '"' << t.nederlands << '"';
    EXPECT_EQ(BlankenNa(t.nederlands), BlankenNa(t.engels)) << '"' << t.nederlands << '"';
  }
}

TEST(TextLanguages, OrmitraHasACompleteDutchTable) {
  Uitzonderingen u;
  u.eenTaal = {2298, 3902};
  u.gelijk = {6, 208, 301, 899, 940, 942, 943, 1137, 1224, 1236, 1307, 1308, 1477,
              1478, 1488, 1742, 1764, 1769, 1896, 2043, 2075, 2076, 2307, 2308, 2309, 2310, 2311, 2313,
              2314, 2315, 2316, 2317, 2318, 2319, 2320, 2321, 2322, 2323, 2324, 2329, 2374, 5222, 6457};
  u.alsGeciteerd = {490, 491, 493, 499, 500, 503, 507, 523, 1082, 1595, 1628};
  u.kolombreedte = {892, 893, 894, 895, 896, 897, 903, 904, 905};
  u.eigenBlanken = {659, 865, 867, 5110};
  Controleren("Ormitra", bronnen::OrmitraTekstTabel(), u);
}

// Plain-text reports are Windows-1252: every character of every Ormitra
// text must survive there, in the code page or in a plain form (m4 for m⁴),
// so that no unit or symbol of a report reads "?".
TEST(TextLanguages, NoOrmitraTextLosesACharacterInPlainText) {
  const auto vraagtekens = [](const std::string& s) { return std::count(s.begin(), s.end(), '?'); };
  for (const auto& [n, t] : Lezen(bronnen::OrmitraTekstTabel()))
    for (const std::string& tekst : {t.engels, t.nederlands})
      EXPECT_EQ(vraagtekens(platform::Utf8NaarWindows1252Leesbaar(tekst)), vraagtekens(tekst))
          << "message " << n << ": " << tekst;
}

TEST(TextLanguages, TarveloHasACompleteDutchTable) {
  Uitzonderingen u;
  u.gelijk = {5, 7, 12, 6757};
  Controleren("Tarvelo", bronnen::TarveloTekstTabel(), u);
}

}  // namespace
