// The input file: line-oriented Windows-1252 text, reals in a fixed
// 23-character scientific notation with a point, free texts as code lists
// where they hold characters the file cannot carry as they are.

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>

#include "platform/Bestand.h"
#include "platform/Bestandsreeel.h"
#include "platform/Codering.h"
#include "platform/Codetabel.h"
#include "platform/Schrijfbescherming.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

// A character that must go into a code list: one the code page lacks
// (256 and above, the C1 controls), a control character that would break
// or vanish from the line, and the comma, which the reader takes for a code
// list (a plain text with a comma would otherwise come back corrupted).
bool MoetGecodeerd(char32_t c) {
  return c >= 256 || (c >= 0x80 && c < 0xA0) || c < 0x20 || c == U',';
}

bool IsWit(char32_t c) { return c <= 0x20; }

// A UTF-8 text without the blanks and control characters around it.
std::string Bijgesneden(std::string_view utf8) {
  const std::u32string t = platform::Utf8NaarCodepunten(utf8);
  std::size_t a = 0, b = t.size();
  while (a < b && IsWit(t[a])) ++a;
  while (b > a && IsWit(t[b - 1])) --b;
  return platform::CodepuntenNaarUtf8(std::u32string_view(t).substr(a, b - a));
}

std::string Reeel(double x) {
  if (!std::isfinite(x)) throw InvoerBestandFout(Tekst(6014));
  std::string s;
  platform::ToevoegenBestandsreeel(s, x);
  return s;
}

// A word read whole as a number; a leading '+' is allowed.
bool AlsGetal(std::string_view t, double& x) {
  if (!t.empty() && t.front() == '+') t.remove_prefix(1);
  const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), x);
  return !t.empty() && ec == std::errc() && p == t.data() + t.size();
}

// Reads the file line by line: numbers skip blanks, tabs and line ends
// before them; each group ends by dropping the rest of its line. A line ends
// at CR LF, LF or a CR alone (files of older systems and of other tools).
//
// The writer ends every line, the last one too, and puts each value where
// the counts before it say. So a value line without its end was cut off, a
// line whose rest starts with one more value, or a value after the last
// capacity line, means a line is missing, doubled or a count is wrong: such
// a file is refused by the line, never read with the values shifted.
class Lezer {
 public:
  explicit Lezer(std::string_view bytes) : s_(bytes) {}

  std::string Regel() {
    if (pos_ >= s_.size()) Fout(Tekst(6002));
    const std::size_t eind = EindeVan(pos_);
    const std::string_view r = s_.substr(pos_, eind == std::string_view::npos ? s_.npos : eind - pos_);
    pos_ = Voorbij(eind);
    ++regel_;
    return std::string(r);
  }

  // A free text: trimmed, from the code page, decoded.
  std::string TekstRegel() {
    return DecoderenTekenCodes(Bijgesneden(platform::Windows1252NaarUtf8(Regel())));
  }

  // Drops the rest of the line after a group; plain text there (a note) may
  // stay, a value may not.
  void EindeRegel() {
    const std::size_t eind = EindeVan(pos_);
    std::size_t p = pos_;
    while (p < eind && p < s_.size() && (s_[p] == ' ' || s_[p] == '\t')) ++p;
    const std::size_t woordEind = std::min(s_.find_first_of(" \t\r\n", p), s_.size());
    double x = 0;
    if (woordEind > p && AlsGetal(s_.substr(p, woordEind - p), x)) Fout(Tekst(6033) + RegelNummer());
    if (eind == std::string_view::npos) Fout(Tekst(6032) + RegelNummer());
    pos_ = Voorbij(eind);
    ++regel_;
  }

  // After the last group: only blanks and line ends may follow.
  void Einde() {
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\n' || c == '\r') {
        pos_ = Voorbij(pos_);
        ++regel_;
      } else if (c == ' ' || c == '\t') {
        ++pos_;
      } else {
        Fout(Tekst(6034) + RegelNummer());
      }
    }
  }

  double Getal() {
    double x = 0;
    if (!AlsGetal(Woord(), x) || !std::isfinite(x)) Fout(Tekst(6003) + RegelNummer());
    return x;
  }

  // A number whose size may not exceed grens.
  double Getal(double grens) {
    const double x = Getal();
    if (std::fabs(x) > grens) Fout(Tekst(6011) + RegelNummer());
    return x;
  }

  long long Geheel(long long laag, long long hoog, int melding) {
    const std::string_view w = Woord();
    std::string_view t = w;
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    long long n = 0;
    const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), n);
    if (t.empty() || ec == std::errc::invalid_argument || p != t.data() + t.size()) Fout(Tekst(6003) + RegelNummer());
    if (ec == std::errc::result_out_of_range || n < laag || n > hoog) {
      if (melding == 6011 || melding == 6007) Fout(Tekst(melding) + RegelNummer());
      Fout(Tekst(melding) + std::string(w) + ".");
    }
    return n;
  }

  [[noreturn]] void Fout(const std::string& melding) { throw InvoerBestandFout(melding); }

 private:
  // The number of the current line, ended by a full stop, for a message.
  std::string RegelNummer() const { return std::to_string(regel_ + 1) + "."; }

  // Where the line from p on ends (npos: at the end of the file, unended).
  std::size_t EindeVan(std::size_t p) const { return s_.find_first_of("\r\n", p); }

  // The place after the line end that starts at p (the end of the file for
  // npos).
  std::size_t Voorbij(std::size_t p) const {
    if (p >= s_.size()) return s_.size();
    return s_[p] == '\r' && p + 1 < s_.size() && s_[p + 1] == '\n' ? p + 2 : p + 1;
  }

  // The next number's word. Numbers may run on over line ends, but never
  // over a blank line: the writer leaves a line blank only for an empty
  // text, so a value read beyond one was shifted there by a lost line.
  std::string_view Woord() {
    bool leeg = pos_ == 0 || s_[pos_ - 1] == '\n' || s_[pos_ - 1] == '\r';
    while (pos_ < s_.size()) {
      const char c = s_[pos_];
      if (c == '\n' || c == '\r') {
        if (leeg) Fout(Tekst(6003) + RegelNummer());
        pos_ = Voorbij(pos_);
        ++regel_;
        leeg = true;
      } else if (c == ' ' || c == '\t') {
        ++pos_;
      } else {
        break;
      }
    }
    if (pos_ >= s_.size()) Fout(Tekst(6002));
    const std::size_t begin = pos_;
    pos_ = std::min(s_.find_first_of(" \t\r\n", pos_), s_.size());
    return s_.substr(begin, pos_ - begin);
  }

  std::string_view s_;
  std::size_t pos_ = 0;
  int regel_ = 0;  // lines passed so far
};

}  // namespace

std::string CoderenTekenCodes(std::string_view tekst) {
  const std::u32string tekens = platform::Utf8NaarCodepunten(tekst);
  bool lijst = false;
  for (char32_t c : tekens) lijst = lijst || MoetGecodeerd(c);
  if (!lijst) return std::string(tekst);
  std::string uit;
  for (char32_t c : tekens) uit += std::to_string(static_cast<unsigned long>(c)) + ",";
  return uit;
}

std::string DecoderenTekenCodes(std::string_view tekst) {
  // Only the code list a writer makes is decoded: a list of codes, each
  // ended by a comma, that coding what it decodes to gives back. Any other
  // text stays as it is: one with a comma in it ("Wind, gusts"), or one of
  // digits and commas as it was typed ("2,5", a factor "1,35"), which not
  // every writer coded, since codes were needed only for a character the
  // code page lacks.
  if (tekst.empty() || tekst.back() != ',') return std::string(tekst);
  std::u32string uit;
  for (std::size_t begin = 0; begin < tekst.size();) {
    const std::size_t komma = tekst.find(',', begin);
    const std::string_view code = tekst.substr(begin, komma - begin);
    unsigned long c = 0;
    const auto [p, ec] = std::from_chars(code.data(), code.data() + code.size(), c);
    if (code.empty() || ec != std::errc() || p != code.data() + code.size() || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF))
      return std::string(tekst);
    uit += static_cast<char32_t>(c);
    begin = komma + 1;
  }
  std::string gedecodeerd = platform::CodepuntenNaarUtf8(uit);
  if (CoderenTekenCodes(gedecodeerd) != tekst) return std::string(tekst);
  return gedecodeerd;
}

std::string InvoerBestandTekst(const TypeProbleem& p) {
  if (const std::string fout = FoutInAantallen(p); !fout.empty()) throw InvoerBestandFout(fout);
  if (const std::string fout = FoutInWaarden(p); !fout.empty()) throw InvoerBestandFout(fout);
  std::string f;
  auto regel = [&f](const std::string& r) { f += r + "\r\n"; };
  // Outer blanks do not survive reading; leave them out so a file written
  // here reads back and writes again to the same bytes.
  auto tekst = [&](const std::string& t) {
    regel(platform::Utf8NaarWindows1252(CoderenTekenCodes(Bijgesneden(t))));
  };
  auto woord = [](long long n) { return std::to_string(n) + " "; };

  regel("Tarvelo");
  tekst(p.Titel1);
  tekst(p.Titel2);
  regel(woord(p.AantalPalen) + woord(p.AantalBelastingGevallen) + woord(p.StijfheidsInvoer) +
        woord(p.StijfheidDirectIngevoerd ? 1 : 0));
  const auto& g = p.GeneratieInstellingen;
  regel(woord(g.AantalX) + woord(g.AantalY) + Reeel(g.AfstandX) + " " + Reeel(g.AfstandY) + " " +
        Reeel(g.Hoek) + " ");
  for (int i = 1; i <= p.AantalPalen; ++i) {
    regel(Reeel(p.PaalEModulus[i]) + " " + Reeel(p.PaalOppervlak[i]) + " " + Reeel(p.PaalLengte[i]) + " " +
          Reeel(p.PaalStijfheid[i]) + " " + Reeel(p.PaalHelling[i]) + " " + Reeel(p.PaalRichtingHoek[i]) +
          " ");
    regel(Reeel(p.PaalKoppen[i].x) + " ");
    regel(Reeel(p.PaalKoppen[i].y) + " ");
    regel(Reeel(p.PaalKoppen[i].z) + " ");
  }
  for (int c = 1; c <= p.AantalBelastingGevallen; ++c) {
    tekst(c < static_cast<int>(p.BelastingOmschrijving.size()) ? p.BelastingOmschrijving[c] : std::string());
    for (int i = 1; i <= 6; ++i) regel(Reeel(p.Belastingen[c][i]) + " ");
  }
  regel(Reeel(p.ReferentiePunt.x) + " ");
  regel(Reeel(p.ReferentiePunt.y) + " ");
  regel(Reeel(p.ReferentiePunt.z) + " ");
  regel(std::to_string(p.AantalCombinaties));
  for (int k = 1; k <= p.AantalCombinaties; ++k) {
    tekst(k < static_cast<int>(p.CombinatieOmschrijving.size()) ? p.CombinatieOmschrijving[k] : std::string());
    const int t = k - 1 < static_cast<int>(p.CombinatieAantal.size()) ? std::max(0, p.CombinatieAantal[k - 1]) : 0;
    regel(std::to_string(t));
    for (int j = 0; j < t; ++j) {
      const bool gevallen = k - 1 < static_cast<int>(p.CombinatieGevallen.size()) &&
                            j < static_cast<int>(p.CombinatieGevallen[k - 1].size());
      const bool factoren = k - 1 < static_cast<int>(p.CombinatieFactoren.size()) &&
                            j < static_cast<int>(p.CombinatieFactoren[k - 1].size());
      regel(std::to_string(gevallen ? p.CombinatieGevallen[k - 1][j] : 0) + "  " +
            Reeel(factoren ? p.CombinatieFactoren[k - 1][j] : 0.0));
    }
  }
  regel(p.CapaciteitenGegeven ? "1" : "0");
  for (int i = 1; i <= p.AantalPalen; ++i)
    regel(Reeel(p.MaxCapaciteiten[i].MaxDruk) + " " + Reeel(p.MaxCapaciteiten[i].MaxTrek));
  // What the reader would refuse is not written.
  if (f.size() > MaxInvoerBestandGrootte) throw InvoerBestandFout(std::strerror(EFBIG));
  return f;
}

void InvoerBestandLezen(std::string_view bytes, TypeProbleem& p) {
  Lezer l(bytes);
  l.Regel();  // the program name
  p.Titel1 = l.TekstRegel();
  p.Titel2 = l.TekstRegel();
  p.AantalPalen = static_cast<std::uint16_t>(l.Geheel(1, MaxPalen, 6004));
  p.AantalBelastingGevallen = static_cast<std::uint16_t>(l.Geheel(1, MaxBelastingGevallen, 6005));
  // 1 computes EA/L from E, A and L, 0 takes EA/L as entered: another value
  // would compute as 0 while the report describes E, A and L.
  p.StijfheidsInvoer = static_cast<std::uint16_t>(l.Geheel(0, 1, 6011));
  // Whether EA/L was typed directly, 1 or 0: 2 or -1 read as "no" would
  // show the window's other way of giving the stiffness without a word.
  p.StijfheidDirectIngevoerd = l.Geheel(0, 1, 6011) == 1;
  l.EindeRegel();
  auto& g = p.GeneratieInstellingen;
  // The generator's counts as a generation takes them: at least one pile in
  // each direction and no more piles than the tables hold.
  g.AantalX = static_cast<std::uint16_t>(l.Geheel(1, MaxPalen, 6011));
  g.AantalY = static_cast<std::uint16_t>(l.Geheel(1, MaxPalen / g.AantalX, 6011));
  g.AfstandX = l.Getal();
  g.AfstandY = l.Getal();
  g.Hoek = l.Getal();
  l.EindeRegel();
  for (int i = 1; i <= p.AantalPalen; ++i) {
    p.PaalEModulus[i] = l.Getal();
    p.PaalOppervlak[i] = l.Getal();
    p.PaalLengte[i] = l.Getal();
    p.PaalStijfheid[i] = l.Getal();
    p.PaalHelling[i] = l.Getal();
    p.PaalRichtingHoek[i] = l.Getal();
    l.EindeRegel();
    p.PaalKoppen[i].x = l.Getal();
    l.EindeRegel();
    p.PaalKoppen[i].y = l.Getal();
    l.EindeRegel();
    p.PaalKoppen[i].z = l.Getal();
    l.EindeRegel();
  }
  p.BelastingOmschrijving.resize(p.AantalBelastingGevallen + 1);
  for (int c = 1; c <= p.AantalBelastingGevallen; ++c) {
    p.BelastingOmschrijving[c] = l.TekstRegel();
    for (int i = 1; i <= 6; ++i) {
      p.Belastingen[c][i] = l.Getal();
      l.EindeRegel();
    }
  }
  p.ReferentiePunt.x = l.Getal();
  l.EindeRegel();
  p.ReferentiePunt.y = l.Getal();
  l.EindeRegel();
  p.ReferentiePunt.z = l.Getal();
  l.EindeRegel();
  p.AantalCombinaties = static_cast<std::uint16_t>(l.Geheel(0, MaxCombinaties, 6006));
  l.EindeRegel();
  const std::size_t n = p.AantalCombinaties + 1;
  p.CombinatieOmschrijving.assign(n, std::string());
  p.CombinatieAantal.assign(n, 0);
  p.CombinatieGevallen.assign(n, {});
  p.CombinatieFactoren.assign(n, {});
  for (int k = 1; k <= p.AantalCombinaties; ++k) {
    p.CombinatieOmschrijving[k] = l.TekstRegel();
    const int t = static_cast<int>(l.Geheel(0, std::numeric_limits<int>::max(), 6011));
    l.EindeRegel();
    p.CombinatieAantal[k - 1] = t;
    // Grown term by term, so a damaged count cannot reserve more than the
    // file holds.
    for (int j = 0; j < t; ++j) {
      p.CombinatieGevallen[k - 1].push_back(static_cast<int>(l.Geheel(1, p.AantalBelastingGevallen, 6007)));
      p.CombinatieFactoren[k - 1].push_back(l.Getal(MaxCombinatieFactor));
      l.EindeRegel();
    }
  }
  // Whether capacities follow, 1 or 0: another value read as "no" would drop
  // the capacities the lines below hold without a word.
  p.CapaciteitenGegeven = l.Geheel(0, 1, 6011) == 1;
  l.EindeRegel();
  for (int i = 1; i <= p.AantalPalen; ++i) {
    p.MaxCapaciteiten[i].MaxDruk = l.Getal();
    p.MaxCapaciteiten[i].MaxTrek = l.Getal();
    l.EindeRegel();
  }
  l.Einde();
  // A value that no window would take is refused by name here, before it
  // can be calculated, plotted or saved again.
  if (const std::string fout = FoutInWaarden(p); !fout.empty()) throw InvoerBestandFout(fout);
}

bool AllePalenGelijk(const TypeProbleem& p) {
  const int n = std::min<int>(p.AantalPalen, MaxPalen);
  for (int i = 2; i <= n; ++i) {
    if (p.StijfheidDirectIngevoerd ? p.PaalStijfheid[i] != p.PaalStijfheid[1]
                                   : p.PaalEModulus[i] != p.PaalEModulus[1] || p.PaalOppervlak[i] != p.PaalOppervlak[1] ||
                                         p.PaalLengte[i] != p.PaalLengte[1])
      return false;
  }
  return true;
}

void InlezenInvoerBestand(const std::string& naam) {
  // Saves of a program killed in the middle leave their temporary files
  // beside the file; opening it clears them away.
  platform::OpruimenAchtergelatenBestanden(std::filesystem::path(naam).parent_path().string());
  std::string bytes;
  try {
    bytes = platform::LezenInvoerBestandBytes(naam, MaxInvoerBestandGrootte);
  } catch (const platform::BestandFout& fout) {
    throw InvoerBestandFout(Tekst(6001) + naam + ": " + fout.Reden());
  }
  // Read into a copy: the problem in memory changes only when the whole
  // file was good.
  auto kopie = std::make_unique<TypeProbleem>(Probleem);
  InitialiserenProbleemGegevens(*kopie);
  try {
    InvoerBestandLezen(bytes, *kopie);
  } catch (const InvoerBestandFout& fout) {
    throw InvoerBestandFout(Tekst(6001) + naam + "\n" + fout.what());
  }
  InitialiserenProbleem();
  Probleem = std::move(*kopie);
  KeuzeEigenschappen = AllePalenGelijk(Probleem) ? 1 : 0;
  InvoerGereed = {true, true, true, true};
  BerekeningGereed = false;
  Hoofdvenster().AllesAfgevinkt();
  Hoofdvenster().ProbleemIngevoerd();
}

bool AlleenLezen(const std::string& naam) {
  return platform::SchrijfbeschermingVan(naam) == platform::Schrijfbescherming::AlleenLezen;
}

void WegschrijvenInvoerBestand(const std::string& naam) {
  // The save replaces the file by renaming a new one over it, which the
  // folder's rights allow whatever the file's own mark says: the mark is
  // asked first, so a file the user protected stays as it is.
  if (AlleenLezen(naam)) throw InvoerBestandFout(Tekst(6008) + naam + ": " + Tekst(6035));
  BelastingOmschrijving.resize(AantalBelastingGevallen + 1);
  const std::size_t n = AantalCombinaties + 1;
  CombinatieOmschrijving.resize(n);
  CombinatieAantal.resize(n);
  CombinatieGevallen.resize(n);
  CombinatieFactoren.resize(n);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    const std::size_t t = static_cast<std::size_t>(std::max(0, CombinatieAantal[k]));
    CombinatieGevallen[k].resize(t);
    CombinatieFactoren[k].resize(t);
  }
  try {
    platform::OpslaanVeilig(naam, InvoerBestandTekst(Probleem));
  } catch (const platform::GeenGewoonBestandFout&) {
    throw InvoerBestandFout(Tekst(6008) + naam + ": " + Tekst(6046));
  } catch (const platform::BestandFout& fout) {
    throw InvoerBestandFout(Tekst(6008) + naam + ": " + fout.Reden());
  } catch (const InvoerBestandFout& fout) {
    throw InvoerBestandFout(Tekst(6008) + naam + "\n" + fout.what());
  }
  Hoofdvenster().BerekeningInschakelen();
}

}  // namespace tarvelo
