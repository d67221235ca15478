/*
 * Finds texts at language base plus message number, in the compiled table unless a test table is
 * set. Lookups read TaalBasis alone, so a new TaalNummer has no effect until TaalKeuze runs.
 */
#include "ormitra/model/ResourceLocalizer.h"

#include <memory>

#include "platform/TekstTabel.h"
#include "resources/Teksttabellen.h"

namespace ormitra {
namespace {

std::unique_ptr<platform::TekstTabel> testTabel;

const platform::TekstTabel& HuidigeTabel() {
  if (testTabel) return *testTabel;
  static const auto tabel = platform::TekstTabel::Ingebouwd(bronnen::OrmitraTekstTabel());
  return tabel;
}

}  // namespace

void TaalKeuze() {
  // Numbers other than 1 and 3 fall back to English: 2 gives 20000, and so does 0.
  TaalBasis = TaalNummer == 1 ? 10000 : TaalNummer == 3 ? 30000
                                                        : 20000;
}

namespace ResourceLocalizer {

std::string GetString(int Position) {
  const auto t = HuidigeTabel().Ingang(static_cast<long>(TaalBasis) + Position);
  return t ? std::string(*t) : std::string();
}

void GetLanguages(std::vector<TaalItem>& Strings) {
  Strings.clear();
  for (int id = 10000;; id += 10000) {
    const auto naam = HuidigeTabel().Ingang(id);
    // The first gap ends the list: with 10000 and 30000 but no 20000, only 10000 is listed.
    if (!naam) break;
    Strings.push_back({std::string(*naam), id});
  }
}

void GebruikenTabel(std::string_view tsv) {
  if (tsv.empty())
    testTabel.reset();
  else
    testTabel = std::make_unique<platform::TekstTabel>(tsv);
}

}  // namespace ResourceLocalizer
}  // namespace ormitra
