#include "platform/TekstTabel.h"

#include <charconv>

namespace platform {

namespace {
std::string Ontsnappen(std::string_view veld) {
  std::string uit;
  uit.reserve(veld.size());
  for (std::size_t i = 0; i < veld.size(); ++i) {
    if (veld[i] == '\\' && i + 1 < veld.size()) {
      const char c = veld[++i];
      uit += c == 't' ? '\t' : c == 'n' ? '\n'
                                        : c;
    } else {
      uit += veld[i];
    }
  }
  return uit;
}

// The first TekstTabel::MaxTekens characters (code points, not bytes).
std::string Afkappen(std::string t) {
  std::size_t tekens = 0;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if ((static_cast<unsigned char>(t[i]) & 0xC0) == 0x80) continue;  // continuation byte
    if (++tekens > TekstTabel::MaxTekens) {
      t.resize(i);
      break;
    }
  }
  return t;
}
}  // namespace

namespace {
// Calls regel(n, English, Dutch) with the raw fields of every message line.
template <class F>
void VoorElkeRegel(std::string_view tsv, F&& regel) {
  while (!tsv.empty()) {
    const std::size_t eind = tsv.find('\n');
    std::string_view r = tsv.substr(0, eind);
    tsv.remove_prefix(eind == std::string_view::npos ? tsv.size() : eind + 1);
    if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
    if (r.empty() || r.front() == '#') continue;
    const std::size_t tab1 = r.find('\t');
    if (tab1 == std::string_view::npos) continue;
    int n = 0;
    const auto [p, ec] = std::from_chars(r.data(), r.data() + tab1, n);
    if (ec != std::errc() || p != r.data() + tab1) continue;
    std::string_view rest = r.substr(tab1 + 1);
    const std::size_t tab2 = rest.find('\t');
    const std::string_view engels = rest.substr(0, tab2);
    const std::string_view nederlands =
        tab2 == std::string_view::npos ? std::string_view() : rest.substr(tab2 + 1);
    regel(n, engels, nederlands);
  }
}
}  // namespace

void LezenTekstRegels(std::string_view tsv,
                      const std::function<void(int n, std::string engels, std::string nederlands)>& regel) {
  VoorElkeRegel(tsv, [&](int n, std::string_view engels, std::string_view nederlands) {
    regel(n, Ontsnappen(engels), Ontsnappen(nederlands));
  });
}

TekstTabel::TekstTabel(std::string_view tsv) : kopie_(tsv) { Opbouwen(kopie_); }

TekstTabel::TekstTabel(std::string_view tsv, Vast) { Opbouwen(tsv); }

TekstTabel TekstTabel::Ingebouwd(std::string_view tsv) { return TekstTabel(tsv, Vast{}); }

void TekstTabel::Opbouwen(std::string_view tsv) {
  VoorElkeRegel(tsv, [this](int n, std::string_view engels, std::string_view nederlands) {
    if (n < 0 || n >= AantalBerichten) return;
    const auto nr = static_cast<std::size_t>(n);
    auto zetten = [&](Taal taal, std::string_view veld) {
      if (veld.empty()) return;
      auto& rij = teksten_[taal];
      if (rij.size() <= nr) rij.resize(nr + 1);
      // Within MaxTekens bytes a text is within MaxTekens characters.
      if (veld.size() <= MaxTekens && veld.find('\\') == std::string_view::npos) {
        rij[nr] = veld;
      } else {
        rij[nr] = bewerkt_.emplace_back(Afkappen(Ontsnappen(veld)));
      }
    };
    zetten(Engels, engels);
    zetten(Nederlands, nederlands);
  });
}

std::optional<std::string_view> TekstTabel::Tekst(int n, Taal taal) const {
  const auto& rij = teksten_[taal];
  if (n < 0 || static_cast<std::size_t>(n) >= rij.size() || rij[static_cast<std::size_t>(n)].empty())
    return std::nullopt;
  return std::string_view(rij[static_cast<std::size_t>(n)]);
}

std::optional<std::string_view> TekstTabel::Ingang(long nummer) const {
  if (nummer < 0) return std::nullopt;
  const long taal = nummer / AantalBerichten;
  const int n = static_cast<int>(nummer % AantalBerichten);
  if (taal == 1) return Tekst(n, Nederlands);
  if (taal == 2) return Tekst(n, Engels);
  return std::nullopt;
}

}  // namespace platform
