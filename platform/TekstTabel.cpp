#include "platform/TekstTabel.h"

#include <sys/mman.h>

#include <charconv>
#include <new>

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
// The fields of one line without its line end: the number, the English
// text (up to the second tab) and the Dutch text (the rest of the line).
struct Velden {
  int n = 0;
  std::string_view engels, nederlands;
};

// The message fields of line r (its line end removed); false for a comment,
// an empty line or a line without a valid number.
bool Ontleden(std::string_view r, Velden& v) {
  if (r.empty() || r.front() == '#') return false;
  const std::size_t tab1 = r.find('\t');
  if (tab1 == std::string_view::npos) return false;
  const auto [p, ec] = std::from_chars(r.data(), r.data() + tab1, v.n);
  if (ec != std::errc() || p != r.data() + tab1) return false;
  std::string_view rest = r.substr(tab1 + 1);
  const std::size_t tab2 = rest.find('\t');
  v.engels = rest.substr(0, tab2);
  v.nederlands = tab2 == std::string_view::npos ? std::string_view() : rest.substr(tab2 + 1);
  return true;
}

// The line that starts at the beginning of tsv, without its line end.
std::string_view Regel(std::string_view tsv) {
  std::string_view r = tsv.substr(0, tsv.find('\n'));
  if (!r.empty() && r.back() == '\r') r.remove_suffix(1);
  return r;
}

// Calls regel(offset of the line, its fields) for every message line.
template <class F>
void VoorElkeRegel(std::string_view tsv, F&& regel) {
  std::size_t begin = 0;
  while (begin < tsv.size()) {
    const std::string_view r = Regel(tsv.substr(begin));
    Velden v;
    if (Ontleden(r, v)) regel(begin, v);
    const std::size_t eind = tsv.find('\n', begin);
    begin = eind == std::string_view::npos ? tsv.size() : eind + 1;
  }
}

// A field that a lookup can take as it stands in its line.
bool Onbewerkt(std::string_view veld) {
  // Within MaxTekens bytes a text is within MaxTekens characters.
  return veld.size() <= TekstTabel::MaxTekens && veld.find('\\') == std::string_view::npos;
}
}  // namespace

void LezenTekstRegels(std::string_view tsv,
                      const std::function<void(int n, std::string engels, std::string nederlands)>& regel) {
  VoorElkeRegel(tsv, [&](std::size_t, const Velden& v) {
    regel(v.n, Ontsnappen(v.engels), Ontsnappen(v.nederlands));
  });
}

TekstTabel::TekstTabel(std::string_view tsv) : kopie_(tsv) { Opbouwen(kopie_); }

TekstTabel::TekstTabel(std::string_view tsv, Vast) { Opbouwen(tsv); }

TekstTabel TekstTabel::Ingebouwd(std::string_view tsv) { return TekstTabel(tsv, Vast{}); }

void TekstTabel::Opbouwen(std::string_view tsv) {
  tsv_ = tsv;
  // Not calloc: it writes zeros over memory its heap had before.
  void* p = ::mmap(nullptr, sizeof(std::uint32_t) * AantalBerichten, PROT_READ | PROT_WRITE,
                   MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) throw std::bad_alloc();
  plaats_.reset(static_cast<std::uint32_t*>(p));
  VoorElkeRegel(tsv, [this](std::size_t begin, const Velden& v) {
    if (v.n < 0 || v.n >= AantalBerichten) return;
    std::uint32_t& plaats = plaats_[static_cast<std::size_t>(v.n)];
    if (plaats == 0 && Onbewerkt(v.engels) && Onbewerkt(v.nederlands) && begin + 1 < Apart) {
      plaats = static_cast<std::uint32_t>(begin + 1);
      return;
    }
    // Apart: what an earlier line of the number gave, with each text of this
    // line that is not empty in its place.
    std::array<std::string_view, 2> teksten{};
    if (plaats != 0) {
      for (Taal taal : {Engels, Nederlands}) teksten[taal] = Tekst(v.n, taal).value_or(std::string_view());
    }
    auto zetten = [&](Taal taal, std::string_view veld) {
      if (veld.empty()) return;
      teksten[taal] = Onbewerkt(veld) ? veld : std::string_view(bewerkt_.emplace_back(Afkappen(Ontsnappen(veld))));
    };
    zetten(Engels, v.engels);
    zetten(Nederlands, v.nederlands);
    if (plaats & Apart) {
      apart_[plaats & ~Apart] = teksten;
    } else {
      plaats = Apart | static_cast<std::uint32_t>(apart_.size());
      apart_.push_back(teksten);
    }
  });
}

void TekstTabel::Vrijgeven::operator()(std::uint32_t* p) const {
  ::munmap(p, sizeof(std::uint32_t) * AantalBerichten);
}

std::optional<std::string_view> TekstTabel::Tekst(int n, Taal taal) const {
  if (n < 0 || n >= AantalBerichten) return std::nullopt;
  const std::uint32_t plaats = plaats_[static_cast<std::size_t>(n)];
  std::string_view t;
  if (plaats & Apart) {
    t = apart_[plaats & ~Apart][taal];
  } else if (plaats != 0) {
    Velden v;
    Ontleden(Regel(tsv_.substr(plaats - 1)), v);
    t = taal == Engels ? v.engels : v.nederlands;
  }
  if (t.empty()) return std::nullopt;
  return t;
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
