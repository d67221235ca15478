/*
 * Keeps the safety factors in the shared settings: checks them, fills them with preset sets, and
 * carries the last confirmed ones between sessions. The checks walk a table by design approach and
 * stop at the first value below 1. The presets write straight into the settings that the checks
 * and the file text read. Saving puts the values out in a fixed order; reading takes the same
 * order into local variables and changes the settings only when the whole text has parsed. The
 * deviations are filled per phase, so the phase count must be set before a preset is applied.
 */
#include "ormitra/invoer/Veiligheidsfactoren.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Bestand.h"

namespace fs = std::filesystem;

namespace ormitra {

namespace {

double& F(int k) { return EurocodeInstellingen.PartieleFactoren[k]; }

// Line n (0-based) of a text of the string table whose lines are separated
// by line feeds.
std::string Regel(int tekst, int n) {
  // Reads n + 1 lines and keeps the last one read. With too few lines the result is the last line,
  // or an empty string when the text ends in a line feed.
  std::istringstream in(ResourceLocalizer::GetString(tekst));
  std::string r;
  for (int i = 0; i <= n && std::getline(in, r);) ++i;
  return r;
}

constexpr int GroepTekst = 5236, GroterDanEen = 5235, KlassiekTekst = 5237;

// One check: factor k, the line of its group text, its set name.
struct Controle {
  int k;
  int regel;
  const char* set;
};

struct Groep {
  TFactorGroep groep;
  std::vector<Controle> perBenadering[3];
};

// The outer order decides which failure is reported first, and perBenadering is indexed by the
// approach minus 1. The lists have to agree with FactorNietVanToepassing: approach 2, for
// instance, checks only sets R2, A1 and M1, and there the other sets are the ones marked as not
// applicable.
const std::vector<Groep>& Groepen() {
  // Lines of text 5236: 0 bearing, 1 sliding, 2 earth resistance, 3 temporary
  // anchors, 4 permanent anchors, 5 permanent loads, 6 variable loads, 7 phi,
  // 8 cohesion, 9 weight.
  static const std::vector<Groep> groepen = {
      {TFactorGroep::Grondweerstand,
       {{{10, 0, "R1"}, {16, 1, "R1"}, {13, 2, "R1"}},
        {{11, 0, "R2"}, {17, 1, "R2"}, {14, 2, "R2"}},
        {{12, 0, "R3"}, {18, 1, "R3"}, {15, 2, "R3"}}}},
      {TFactorGroep::Ankers,
       {{{19, 3, "R1"}, {23, 4, "R1"}, {22, 3, "R4"}, {26, 4, "R4"}},
        {{20, 3, "R2"}, {24, 4, "R2"}},
        {{21, 3, "R3"}, {25, 4, "R3"}}}},
      {TFactorGroep::Belastingen,
       {{{0, 5, "A1"}, {2, 6, "A1"}, {1, 5, "A2"}, {3, 6, "A2"}},
        {{0, 5, "A1"}, {2, 6, "A1"}},
        {{0, 5, "A1"}, {2, 6, "A1"}, {1, 5, "A2"}, {3, 6, "A2"}}}},
      {TFactorGroep::Grondparameters,
       {{{4, 7, "M1"}, {5, 8, "M1"}, {6, 9, "M1"}, {7, 7, "M2"}, {8, 8, "M2"}, {9, 9, "M2"}},
        {{4, 7, "M1"}, {5, 8, "M1"}, {6, 9, "M1"}},
        {{7, 7, "M2"}, {8, 8, "M2"}, {9, 9, "M2"}}}},
  };
  return groepen;
}

// Phases beyond AantalFasen() keep the deviations they had.
void ZettenAfwijkingen(double kerend, double laag, double hoog) {
  auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
  for (int p = 1; p <= AantalFasen(); ++p) {
    a.ExtraKerendeHoogte[p] = kerend;
    a.AfwijkingLaagWater[p] = laag;
    a.AfwijkingHoogWater[p] = hoog;
  }
}

void BetonFactoren() {
  Wand.DiepwandEig.GammaMBetonDruk = 1.5;
  Wand.DiepwandEig.GammaMBetonTrek = 1.5;
  Wand.DiepwandEig.GammaMWapening = 1.15;
}

// The order of the factors in the file: the actions column by column, the
// soil resistances in the screen's row order, then the rest.
constexpr int bestandsVolgorde[AantalPartieleFactoren] = {0, 2, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 16,
                                                          17, 18, 13, 14, 15, 19, 20, 21, 22, 23, 24, 25, 26, 27};

}  // namespace

// Each case lists what the approach leaves out. The M1 and M2 tests are ranges, so phi, cohesion
// and weight of one set must keep consecutive indices. An approach outside 1..3 rules nothing out.
bool FactorNietVanToepassing(int Benadering, int k) {
  using namespace pf;
  switch (Benadering) {
    case 1:
      return k == DraagvermogenR2 || k == DraagvermogenR3 || k == GlijdenR2 || k == GlijdenR3 ||
             k == GronddrukweerstandR2 || k == GronddrukweerstandR3 || k == AnkerTijdelijkR2 ||
             k == AnkerTijdelijkR3 || k == AnkerPermanentR2 || k == AnkerPermanentR3;
    case 2:
      return k == DraagvermogenR1 || k == DraagvermogenR3 || k == GlijdenR1 || k == GlijdenR3 ||
             k == GronddrukweerstandR1 || k == GronddrukweerstandR3 || k == AnkerTijdelijkR1 ||
             k == AnkerTijdelijkR3 || k == AnkerTijdelijkR4 || k == AnkerPermanentR1 || k == AnkerPermanentR3 ||
             k == AnkerPermanentR4 || k == PermanentA2 || k == VariabelA2 || (k >= PhiM2 && k <= GewichtM2);
    case 3:
      return k == DraagvermogenR1 || k == DraagvermogenR2 || k == GlijdenR1 || k == GlijdenR2 ||
             k == GronddrukweerstandR1 || k == GronddrukweerstandR2 || k == AnkerTijdelijkR1 ||
             k == AnkerTijdelijkR2 || k == AnkerTijdelijkR4 || k == AnkerPermanentR1 || k == AnkerPermanentR2 ||
             k == AnkerPermanentR4 || (k >= PhiM1 && k <= GewichtM1);
    default:
      return false;
  }
}

std::optional<TFactorFout> ControlerenPartieleFactoren(int Benadering) {
  // Protects the index Benadering - 1 below; an unknown approach counts as passed.
  if (Benadering < 1 || Benadering > 3) return std::nullopt;
  for (const Groep& g : Groepen())
    for (const Controle& c : g.perBenadering[Benadering - 1])
      if (F(c.k) < 1)
        return TFactorFout{g.groep, c.k,
                           Regel(GroepTekst, c.regel) + c.set + ResourceLocalizer::GetString(GroterDanEen)};
  return std::nullopt;
}

std::optional<std::pair<int, std::string>> ControlerenKlassiekeCoefficienten() {
  const double waarden[4] = {Rekenopties.CentraleVeiligheidDamwand, Rekenopties.CentraleVeiligheidAnker, Rekenopties.CentraleVeiligheidGrond,
                             Wand.DiepwandEig.GammaBuigingKlassiek};
  for (int r = 0; r < 4; ++r)
    if (waarden[r] < 1) return std::pair{r + 1, Regel(KlassiekTekst, 0) + Regel(KlassiekTekst, r + 1)};
  return std::nullopt;
}

// Resets the partial factors too, not just the deviations its name speaks of.
void ToepassenStandaardAfwijkingen() {
  InstellenStandaardPartieleFactoren();
  ZettenAfwijkingen(0.5, 0, 0);
}

void ToepassenUKBijlage() {
  Rekenopties.NationaleBijlage[1] = false;
  Rekenopties.NationaleBijlage[2] = true;
  EurocodeInstellingen.OntwerpMethode = 1;
  InstellenStandaardPartieleFactoren();
  BetonFactoren();
  ZettenAfwijkingen(0.5, 0, 0);
}

void ToepassenBetrouwbaarheidsKlasse(int Klasse, bool Tegenproef) {
  // Class 0 becomes 1 and class 5 becomes 3; the clamped class is also the one stored.
  const int i = std::clamp(Klasse, 1, 3) - 1;
  EurocodeInstellingen.BetrouwbaarheidsKlasse = static_cast<std::uint8_t>(i + 1);
  // Index 1 is the permanent load in A2, 4 to 6 are the M1 set, and the others are the anchors in
  // R1, R2 and R4. The R3 anchors get their value further down.
  for (int k : {1, 4, 5, 6, 19, 20, 22, 23, 24, 26}) F(k) = 1.0;
  static constexpr double permanentA1[3] = {1.2, 1.35, 1.5}, variabelA1[3] = {1.35, 1.5, 1.65},
                          variabelA2[3] = {1.0, 1.1, 1.2}, phiM2[3] = {1.15, 1.175, 1.2},
                          cohesieM2[3] = {1.15, 1.25, 1.4}, kerend[3] = {0.3, 0.35, 0.35},
                          laag[3] = {0.2, 0.25, 0.25};
  // Class 2 gives i = 1: permanent 1.35, variable 1.5 in A1 and 1.1 in A2, phi 1.175, cohesion
  // 1.25, deviations 0.35, 0.25 and 0.05.
  F(pf::PermanentA1) = permanentA1[i];
  F(pf::VariabelA1) = variabelA1[i];
  F(pf::VariabelA2) = variabelA2[i];
  F(pf::PhiM2) = phiM2[i];
  F(pf::CohesieM2) = cohesieM2[i];
  F(pf::GewichtM2) = 1.0;
  ZettenAfwijkingen(kerend[i], laag[i], 0.05);
  F(pf::AnkerTijdelijkR3) = F(pf::AnkerPermanentR3) = Tegenproef ? 1.25 : 1.35;
  BetonFactoren();
}

std::string LokaleFactorenBestand() {
  const char* config = std::getenv("XDG_CONFIG_HOME");
  const char* home = std::getenv("HOME");
  // An empty variable counts as unset. With only HOME=/home/u the result is
  // /home/u/.config/Ormitra/LocalPartialCoefficients; with neither variable it lies under
  // /tmp/.config.
  const fs::path basis = config && *config ? fs::path(config) : fs::path(home && *home ? home : "/tmp") / ".config";
  return (basis / "Ormitra" / "LocalPartialCoefficients").string();
}

std::string LokaalGetal(double x) {
  char buf[64];
  // The sign is added at the end, so that positive and negative numbers get the same width. 1.35
  // becomes " 1.35000000000000E+0000" and 0.05 ends in "E-0002".
  std::snprintf(buf, sizeof buf, "%.14E", std::fabs(x));  // d.ddddddddddddddE+xx
  std::string s(buf);
  const auto e = s.find('E');
  // No exponent to widen here; Lezer::Getal refuses such a token when it is read back.
  if (e == std::string::npos) return (std::signbit(x) ? "-" : " ") + s;  // inf, nan
  const int exponent = std::atoi(s.c_str() + e + 1);
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%04d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return std::string(x < 0 ? "-" : " ") + s.substr(0, e) + exp;
}

std::string LokaleFactorenTekst() {
  std::string t = "Classic coefficients\r\n";
  t += LokaalGetal(Rekenopties.CentraleVeiligheidDamwand) + " " + LokaalGetal(Rekenopties.CentraleVeiligheidAnker) + " " +
       LokaalGetal(Rekenopties.CentraleVeiligheidGrond) + "\r\n";
  t += "Eurocode coefficients\r\n";
  for (int i = 0; i < AantalPartieleFactoren; ++i) {
    if (i > 0) t += ' ';
    // The separating blank comes on top of the number's own sign position, so positive numbers
    // stand two blanks apart. The reader skips any run of blanks.
    t += LokaalGetal(F(bestandsVolgorde[i]));
  }
  t += "\r\n";
  return t;
}

bool SchrijvenLokaleFactoren(const std::string& Bestandsnaam, std::string& Fout) {
  std::error_code ec;
  // The error code is not looked at: a folder that could not be made shows up in the save that
  // follows, which supplies the reason.
  fs::create_directories(fs::path(Bestandsnaam).parent_path(), ec);
  try {
    platform::OpslaanVeilig(Bestandsnaam, LokaleFactorenTekst());
  } catch (const platform::BestandAanmaakFout& f) {
    Fout = "Cannot create " + Bestandsnaam + ": " + f.Reden();
    return false;
  } catch (const platform::BestandFout& f) {
    Fout = "Cannot write " + Bestandsnaam + ": " + f.Reden();
    return false;
  }
  return true;
}

namespace {

// The reader walks the text as the runtime's text file reading did: a
// number skips blanks and line ends and ends at the next character of code
// 32 or lower; a line read skips the rest of the line.
class Lezer {
 public:
  // Keeps a reference, so the text must outlive the reader; do not pass a temporary.
  explicit Lezer(const std::string& t) : t_(t) {}
  // False for a token that is no number; at the end of the text x is 0.
  bool Getal(double& x) {
    while (i_ < t_.size() && static_cast<unsigned char>(t_[i_]) <= 32) ++i_;
    std::size_t eind = i_;
    while (eind < t_.size() && static_cast<unsigned char>(t_[eind]) > 32 && eind - i_ < 64) ++eind;
    std::string_view token(t_.data() + i_, eind - i_);
    // The position moves on even when the token is refused. A token is cut at 64 characters, and
    // what remains would be taken as the next one.
    i_ = eind;
    x = 0;
    // Blanks were skipped first, so an empty token can only mean the end of the text.
    if (token.empty()) return true;
    // std::from_chars does not accept a leading plus sign.
    if (token.front() == '+') token.remove_prefix(1);
    const auto [p, fout] = std::from_chars(token.data(), token.data() + token.size(), x);
    // The whole token must be used up: "1,35" stops at the comma and is refused, as are infinity
    // and values out of range.
    return fout == std::errc() && p == token.data() + token.size() && std::isfinite(x);
  }
  // Accepts CR LF, a lone LF or a lone CR as one line end, and does nothing at the end of the
  // text.
  void VolgendeRegel() {
    while (i_ < t_.size() && t_[i_] != '\n' && t_[i_] != '\r') ++i_;
    if (i_ < t_.size() && t_[i_] == '\r') ++i_;
    if (i_ < t_.size() && t_[i_] == '\n') ++i_;
  }

 private:
  const std::string& t_;
  std::size_t i_ = 0;
};

}  // namespace

TLokaleFactorenUitkomst LezenLokaleFactorenTekst(const std::string& Tekst) {
  Lezer lezer(Tekst);
  // Locals hold the values until every token has parsed, so a refusal halfway leaves the settings
  // untouched.
  double klassiek[3], factoren[AantalPartieleFactoren];
  lezer.VolgendeRegel();
  for (double& x : klassiek)
    if (!lezer.Getal(x)) return TLokaleFactorenUitkomst::Onleesbaar;
  // The first call leaves the line of the three numbers, the second skips the heading after it.
  // Getal itself crosses line ends: with just two numbers on that line, the third read would meet
  // "Eurocode" and give Onleesbaar.
  lezer.VolgendeRegel();
  lezer.VolgendeRegel();
  for (double& x : factoren)
    if (!lezer.Getal(x)) return TLokaleFactorenUitkomst::Onleesbaar;
  Rekenopties.CentraleVeiligheidDamwand = klassiek[0];
  Rekenopties.CentraleVeiligheidAnker = klassiek[1];
  Rekenopties.CentraleVeiligheidGrond = klassiek[2];
  // Must use the same table as the writer: the second number goes to factor 2 and the fourteenth
  // to factor 16.
  for (int i = 0; i < AantalPartieleFactoren; ++i) F(bestandsVolgorde[i]) = factoren[i];
  return TLokaleFactorenUitkomst::Gelezen;
}

TLokaleFactorenUitkomst LezenLokaleFactoren(const std::string& Bestandsnaam) {
  std::ifstream in(Bestandsnaam, std::ios::binary);
  // Any failure to open counts as Afwezig, not just a missing file.
  if (!in) return TLokaleFactorenUitkomst::Afwezig;
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string tekst((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return LezenLokaleFactorenTekst(tekst);
}

}  // namespace ormitra
