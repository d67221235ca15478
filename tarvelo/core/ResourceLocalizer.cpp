#include "tarvelo/core/ResourceLocalizer.h"

#include <optional>

#include "platform/Codering.h"
#include "platform/TekstTabel.h"
#include "resources/Teksttabellen.h"
#include "tarvelo/core/QarnDecla.h"

namespace tarvelo {

namespace {
const platform::TekstTabel& Tabel() {
  static const platform::TekstTabel tabel(bronnen::TarveloTekstTabel());
  return tabel;
}

std::optional<std::string_view> Entry(int id) {
  if (id >= 10000 && id < 20000) return Tabel().Tekst(id - 10000, platform::TekstTabel::Nederlands);
  if (id >= 20000 && id < 30000) return Tabel().Tekst(id - 20000, platform::TekstTabel::Engels);
  return std::nullopt;
}
}  // namespace

std::string TResourceLocalizer::GetString(int Offset, int Position) {
  const auto t = Entry(Offset + Position);
  if (!t) return {};
  // A resource text holds at most 512 characters.
  std::u32string tekens = platform::Utf8NaarCodepunten(*t);
  if (tekens.size() <= 512) return std::string(*t);
  tekens.resize(512);
  return platform::CodepuntenNaarUtf8(tekens);
}

void TResourceLocalizer::GetLanguages(std::vector<std::pair<std::string, int>>& Strings) {
  Strings.clear();
  for (int id = 10000;; id += 10000) {
    const auto t = Entry(id);
    if (!t) break;
    Strings.emplace_back(std::string(*t), id);
  }
}

void TResourceLocalizer::GetStrings(std::vector<std::string>& Strings, int Offset,
                                    const std::vector<int>& Positions) {
  Strings.clear();
  for (int p : Positions)
    if (Entry(Offset + p)) Strings.push_back(GetString(Offset, p));
}

std::string Tekst(int n) { return TResourceLocalizer::GetString(TaalOffset, n); }

}  // namespace tarvelo
