#include "ormitra/model/ResourceLocalizer.h"

#include <memory>

#include "platform/TekstTabel.h"
#include "resources/Teksttabellen.h"

namespace ormitra {
namespace {

// The lookup buffer held 512 characters and a terminating zero; a longer
// text came back cut.
constexpr std::size_t kMaxTekens = 512;

// The string table by entry number: one row per language (entry / 10000),
// indexed by message number (entry % 10000). Texts are cut when the table is
// built, so a lookup is two index steps.
class Tabel {
 public:
  explicit Tabel(std::string_view tsv) {
    platform::LezenTekstRegels(tsv, [this](int n, std::string engels, std::string nederlands) {
      if (n < 0 || n >= 10000) return;
      Zetten(2, n, std::move(engels));
      Zetten(1, n, std::move(nederlands));
    });
  }

  const std::string* Zoeken(long entry) const {
    if (entry < 0) return nullptr;
    const auto taal = static_cast<std::size_t>(entry / 10000);
    const auto n = static_cast<std::size_t>(entry % 10000);
    if (taal >= talen_.size() || n >= talen_[taal].size()) return nullptr;
    const std::string& t = talen_[taal][n];
    return t.empty() ? nullptr : &t;
  }

 private:
  std::vector<std::vector<std::string>> talen_;  // [1] Dutch, [2] English

  void Zetten(std::size_t taal, int n, std::string tekst) {
    if (tekst.empty()) return;
    if (talen_.size() <= taal) talen_.resize(taal + 1);
    auto& rij = talen_[taal];
    if (rij.size() <= static_cast<std::size_t>(n)) rij.resize(n + 1);
    rij[n] = Afkappen(std::move(tekst));
  }

  // The first kMaxTekens characters (code points, not bytes).
  static std::string Afkappen(std::string t) {
    std::size_t tekens = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
      if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;  // continuation byte
      if (++tekens > kMaxTekens) {
        t.resize(i);
        break;
      }
    }
    return t;
  }
};

std::unique_ptr<Tabel> testTabel;

const Tabel& HuidigeTabel() {
  if (testTabel) return *testTabel;
  static const Tabel tabel(bronnen::OrmitraTekstTabel());
  return tabel;
}

}  // namespace

void TaalKeuze() {
  TaalBasis = TaalNummer == 1 ? 10000 : TaalNummer == 3 ? 30000 : 20000;
}

namespace ResourceLocalizer {

std::string GetString(int Position) {
  const std::string* t = HuidigeTabel().Zoeken(static_cast<long>(TaalBasis) + Position);
  return t ? *t : std::string();
}

void GetLanguages(std::vector<TaalItem>& Strings) {
  Strings.clear();
  for (int id = 10000;; id += 10000) {
    const std::string* naam = HuidigeTabel().Zoeken(id);
    if (!naam) break;
    Strings.push_back({*naam, id});
  }
}

void GebruikenTabel(std::string_view tsv) {
  if (tsv.empty())
    testTabel.reset();
  else
    testTabel = std::make_unique<Tabel>(tsv);
}

}  // namespace ResourceLocalizer
}  // namespace ormitra
