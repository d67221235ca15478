/*
 * Every text lookup ends in one built-in table, and the callers differ in how they take a missing
 * entry: as empty text, as the list's end, or as one to skip.
 */
#include "tarvelo/core/ResourceLocalizer.h"

#include <optional>

#include "platform/TekstTabel.h"
#include "resources/Teksttabellen.h"
#include "tarvelo/core/QarnDecla.h"

namespace tarvelo {

namespace {
std::optional<std::string_view> Entry(int id) {
  // Built at the first lookup, then kept for later ones.
  static const auto tabel = platform::TekstTabel::Ingebouwd(bronnen::TarveloTekstTabel());
  return tabel.Ingang(id);
}
}  // namespace

std::string TResourceLocalizer::GetString(int Offset, int Position) {
  const auto t = Entry(Offset + Position);
  return t ? std::string(*t) : std::string();
}

void TResourceLocalizer::GetLanguages(std::vector<std::pair<std::string, int>>& Strings) {
  Strings.clear();
  // Only a gap ends this loop: without entry 30000, one at 40000 is never reached.
  for (int id = 10000;; id += 10000) {
    const auto t = Entry(id);
    if (!t) break;
    Strings.emplace_back(std::string(*t), id);
  }
}

void TResourceLocalizer::GetStrings(std::vector<std::string>& Strings, int Offset,
                                    const std::vector<int>& Positions) {
  Strings.clear();
  // A skipped entry leaves no placeholder, so indexes in Strings can differ from those in
  // Positions.
  for (int p : Positions)
    if (const auto t = Entry(Offset + p)) Strings.emplace_back(*t);
}

std::string Tekst(int n) { return TResourceLocalizer::GetString(TaalOffset, n); }

}  // namespace tarvelo
