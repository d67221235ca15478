#include "ormitra/model/Getallen.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <exception>
#include <limits>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/GetypteGetallen.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"

namespace ormitra {
namespace {

// The decimal digits of |x|: x = 0.d1d2d3... x 10^exponent. Seventeen
// significant digits identify every double; the formatters round these
// further, halves away from zero, as the platform's float formatter did.
//
// The seventeen digits cost a long conversion, so a number starts from its
// shortest digits that read back as the same double. Rounded to at most 15
// significant digits, both give the same result except when the shortest
// digits end in a 5 just after the last kept digit (0.15 is the double
// 0.1499999999999999944..., whose seventeen digits round down to 0.1): then,
// for more digits, and for "1" (near a power of ten the two may differ in
// their exponent), the seventeen digits are made after all. (The shortest
// and the seventeen digits both lie within 1.2e-16 of the value relative to
// its leading power of ten, and a rounding midpoint of at most 16 digits
// between them would be a shorter or closer reading of the double.) The digits sit
// in the record itself: a report formats hundreds of thousands of numbers.
struct Cijfers {
  char d[17];           // significant digits, no leading zero
  int n = 0;            // how many of d are in use (0 for zero)
  int exponent = 0;     // position of the decimal point after the digits
  bool kortst = false;  // d holds the shortest digits, not all seventeen
  double x = 0;         // |x|, for the seventeen digits when they are needed
  std::string_view Tekst(int vanaf = 0) const { return {d + vanaf, static_cast<std::size_t>(n - vanaf)}; }
};

// Reads "d.ddde±xx" (or "de±xx") into c, by hand: the report reads tens of
// thousands of these, and a general search and number reader cost more than
// the conversion that wrote them.
void LezenWetenschappelijk(Cijfers& c, const char* p) {
  c.n = 0;
  c.d[c.n++] = *p++;
  if (*p == '.')
    for (++p; *p != 'e';) c.d[c.n++] = *p++;
  ++p;  // 'e'
  const bool negatief = *p++ == '-';
  int exp10 = 0;
  while (*p >= '0' && *p <= '9') exp10 = exp10 * 10 + (*p++ - '0');
  c.exponent = (negatief ? -exp10 : exp10) + 1;
  while (c.n > 0 && c.d[c.n - 1] == '0') --c.n;
}

// All seventeen digits: those printf's "%.16e" gives, exactly.
void ZeventienCijfers(Cijfers& c) {
  char buf[32];
  *std::to_chars(buf, buf + sizeof buf - 1, c.x, std::chars_format::scientific, 16).ptr = '\0';
  LezenWetenschappelijk(c, buf);
  c.kortst = false;
}

Cijfers CijfersVan(double x) {
  Cijfers c;
  c.x = std::fabs(x);
  if (c.x == 0) return c;
  char buf[32];
  *std::to_chars(buf, buf + sizeof buf - 1, c.x, std::chars_format::scientific).ptr = '\0';
  LezenWetenschappelijk(c, buf);
  c.kortst = true;
  // Subnormal values have fewer bits than the reasoning above counts on.
  if ((c.n == 1 && c.d[0] == '1') || c.x < std::numeric_limits<double>::min()) ZeventienCijfers(c);
  return c;
}

// Rounds to n significant digits (n may be 0 or negative: the value then
// rounds to zero or to one unit of the place just above the first digit).
void AfrondenSignificant(Cijfers& c, int n) {
  if (c.n == 0) return;
  if (c.kortst && (n > 15 || (n >= 0 && c.n == n + 1 && c.d[n] == '5'))) ZeventienCijfers(c);
  if (n <= 0) {
    if (n == 0 && c.d[0] >= '5') {
      c.d[0] = '1';
      c.n = 1;
      c.exponent += 1;
    } else {
      c.n = 0;
      c.exponent = 0;
    }
    return;
  }
  if (c.n <= n) return;
  const bool omhoog = c.d[n] >= '5';
  c.n = n;
  if (omhoog) {
    int i = n - 1;
    while (i >= 0 && c.d[i] == '9') c.d[i--] = '0';
    if (i < 0) {
      // All nines: one followed by zeros, a place higher.
      c.d[0] = '1';
      c.exponent += 1;
    } else {
      ++c.d[i];
    }
  }
  while (c.n > 0 && c.d[c.n - 1] == '0') --c.n;
  if (c.n == 0) c.exponent = 0;
}

char Cijfer(const Cijfers& c, int i) { return i >= 0 && i < c.n ? c.d[i] : '0'; }

// Appends |x| in fixed notation with `decimalen` decimals and at least
// `minGeheel` integer digits. Returns whether the rounded value is zero.
bool VastCijfers(std::string& uit, double x, int decimalen, int minGeheel) {
  Cijfers c = CijfersVan(x);
  AfrondenSignificant(c, c.exponent + decimalen);
  const int geheel = std::max(c.exponent, 0);
  if (minGeheel > geheel) uit.append(minGeheel - geheel, '0');
  for (int i = 0; i < geheel; ++i) uit.push_back(Cijfer(c, i));
  if (decimalen > 0) {
    uit.push_back(FormaatDecimaalTeken);
    for (int k = 0; k < decimalen; ++k) uit.push_back(Cijfer(c, c.exponent + k));
  }
  return c.n == 0;
}

// Appends the decimal digits of a non-negative whole number, at least
// `minimum` of them.
void AppendGeheel(std::string& uit, int waarde, int minimum) {
  char buf[16];
  const auto einde = std::to_chars(buf, buf + sizeof buf, waarde).ptr;
  const int lengte = static_cast<int>(einde - buf);
  if (lengte < minimum) uit.append(minimum - lengte, '0');
  uit.append(buf, einde);
}

// One section of a float pattern.
struct Sectie {
  bool leeg = true;      // the pattern gave no text for this section
  std::string voor, na;  // literal text around the number
  int minGeheel = 0;     // "0" before the point
  int decVerplicht = 0;  // "0" after the point
  int decTotaal = 0;     // "0" and "#" after the point
  bool exponent = false;
  char exponentLetter = 'E';
  bool exponentPlus = false;  // "E+": the sign always shown
  int exponentCijfers = 0;
};

Sectie LezenSectie(std::string_view p) {
  Sectie s;
  s.leeg = p.empty();
  std::size_t i = 0;
  while (i < p.size() && p[i] != '0' && p[i] != '#' && p[i] != '.') s.voor.push_back(p[i++]);
  bool naPunt = false;
  for (; i < p.size(); ++i) {
    const char ch = p[i];
    if (ch == '0' || ch == '#') {
      if (!naPunt) {
        if (ch == '0') ++s.minGeheel;
      } else {
        ++s.decTotaal;
        if (ch == '0') s.decVerplicht = s.decTotaal;
      }
    } else if (ch == '.') {
      naPunt = true;
    } else if ((ch == 'E' || ch == 'e') && i + 1 < p.size() && (p[i + 1] == '+' || p[i + 1] == '-')) {
      s.exponent = true;
      s.exponentLetter = ch;
      s.exponentPlus = p[i + 1] == '+';
      i += 2;
      while (i < p.size() && p[i] == '0') ++s.exponentCijfers, ++i;
      break;
    } else {
      break;
    }
  }
  s.na = std::string(p.substr(std::min(i, p.size())));
  return s;
}

std::string OpmakenSectie(const Sectie& s, double ax) {
  std::string uit;
  uit.reserve(s.voor.size() + s.na.size() + 24);
  uit += s.voor;
  if (s.exponent) {
    const int geheel = std::max(s.minGeheel, 1);
    Cijfers c = CijfersVan(ax);
    AfrondenSignificant(c, geheel + s.decTotaal);
    const int exp10 = c.n == 0 ? 0 : c.exponent - geheel;
    for (int i = 0; i < geheel; ++i) uit.push_back(Cijfer(c, i));
    int dec = s.decTotaal;
    while (dec > s.decVerplicht && Cijfer(c, geheel + dec - 1) == '0') --dec;
    if (dec > 0) {
      uit.push_back(FormaatDecimaalTeken);
      for (int k = 0; k < dec; ++k) uit.push_back(Cijfer(c, geheel + k));
    }
    uit.push_back(s.exponentLetter);
    if (exp10 < 0)
      uit.push_back('-');
    else if (s.exponentPlus)
      uit.push_back('+');
    AppendGeheel(uit, std::abs(exp10), s.exponentCijfers);
  } else {
    const std::size_t begin = uit.size();
    VastCijfers(uit, ax, s.decTotaal, s.minGeheel);
    // Optional decimals ("#") that came out as zeros are dropped.
    if (s.decTotaal > s.decVerplicht) {
      const auto punt = uit.find(FormaatDecimaalTeken, begin);
      std::size_t einde = uit.size();
      while (einde > punt + 1 + s.decVerplicht && uit[einde - 1] == '0') --einde;
      if (einde == punt + 1) einde = punt;
      uit.resize(einde);
    }
  }
  uit += s.na;
  return uit;
}

// A float pattern read once: up to three sections (positive and zero,
// negative, zero).
struct Patroon {
  Sectie secties[3];
  int aantal = 0;
};

Patroon LezenPatroon(std::string_view patroon) {
  Patroon p;
  for (std::size_t begin = 0; p.aantal < 3;) {
    const auto puntkomma = patroon.find(';', begin);
    p.secties[p.aantal++] = LezenSectie(patroon.substr(begin, puntkomma - begin));
    if (puntkomma == std::string_view::npos) break;
    begin = puntkomma + 1;
  }
  return p;
}

std::string OpmakenPatroon(const Patroon& p, double x) {
  if (!std::isfinite(x)) return NietEindig(x);
  if (x == 0 && p.aantal == 3 && !p.secties[2].leeg) return OpmakenSectie(p.secties[2], 0);
  if (x < 0 && p.aantal >= 2 && !p.secties[1].leeg) return OpmakenSectie(p.secties[1], -x);
  std::string t = OpmakenSectie(p.secties[0], std::fabs(x));
  if (x < 0) t.insert(0, 1, '-');
  return t;
}

// Fixed notation of printf-like "%.Nf", with the format settings' separator.
// A value that rounds to zero is written without a sign.
std::string Vast(double x, int decimalen) {
  if (!std::isfinite(x)) return NietEindig(x);
  std::string t;
  if (VastCijfers(t, x, decimalen, 1) || !std::signbit(x)) return t;
  t.insert(0, 1, '-');
  return t;
}

// General notation of the platform's "%.Ng": at most N significant digits,
// fixed when the digits before the point do not exceed N and the value is at
// least 0.00001, scientific otherwise; trailing zeros and a trailing
// separator dropped. Unlike C's %g the exponent carries no "+" and at least
// three digits ("1.5E-006", "1E020"), and the switch to scientific lies at
// 0.00001, not 0.0001.
std::string Algemeen(double x, int precisie) {
  if (!std::isfinite(x)) return NietEindig(x);
  precisie = std::clamp(precisie, 1, 17);
  Cijfers c = CijfersVan(x);
  AfrondenSignificant(c, precisie);
  if (c.n == 0) return "0";
  std::string t = std::signbit(x) ? "-" : "";
  const int n = c.n;
  if (c.exponent <= precisie && c.exponent >= -4) {
    if (c.exponent <= 0) {
      t += '0';
      t += FormaatDecimaalTeken;
      t.append(-c.exponent, '0');
      t += c.Tekst();
    } else {
      for (int i = 0; i < c.exponent; ++i) t.push_back(Cijfer(c, i));
      if (n > c.exponent) {
        t += FormaatDecimaalTeken;
        t += c.Tekst(c.exponent);
      }
    }
  } else {
    t += c.d[0];
    if (n > 1) {
      t += FormaatDecimaalTeken;
      t += c.Tekst(1);
    }
    const int e = c.exponent - 1;
    std::string cijfers = std::to_string(std::abs(e));
    if (cijfers.size() < 3) cijfers.insert(0, 3 - cijfers.size(), '0');
    t += e < 0 ? "E-" : "E";
    t += cijfers;
  }
  return t;
}

std::string Uitlijnen(std::string t, int breedte) {
  if (static_cast<int>(t.size()) >= breedte) return t;
  const std::string vulling(breedte - t.size(), ' ');
  return UitlijnTeken == "-" ? t + vulling : vulling + t;
}

constexpr std::string_view kExponentPatronen[] = {FormaatExponent1, FormaatExponent2, FormaatExponent3,
                                                  FormaatExponent4, FormaatExponent5, FormaatExponent6,
                                                  FormaatWetenschappelijk7};

// The exponent patterns read once: the report formats most of its numbers
// by them.
const Patroon& ExponentPatroon(int i) {
  static const auto patronen = [] {
    std::array<Patroon, std::size(kExponentPatronen)> p;
    for (std::size_t k = 0; k < p.size(); ++k) p[k] = LezenPatroon(kExponentPatronen[k]);
    return p;
  }();
  return patronen[i];
}

// The length of the UTF-8 character that starts at t[i].
std::size_t TekenLengte(std::string_view t, std::size_t i) {
  std::size_t n = 1;
  while (i + n < t.size() && (static_cast<unsigned char>(t[i + n]) & 0xC0) == 0x80) ++n;
  return n;
}

// A character of a text, as the filters test it: its byte when it is one
// byte, otherwise a code above 255, which no set holds.
char32_t TekenOp(std::string_view t, std::size_t i, std::size_t lengte) {
  return lengte == 1 ? static_cast<unsigned char>(t[i]) : 0x100;
}

void OpbouwenGetalSets() {
  // Both separators whatever the choice: a point and a comma typed where a
  // number is expected are both read as the decimal separator, so the filter
  // must never drop either of them ("2,5" must not become 25).
  const std::string basis = "+-0123456789Ee.,";
  ToegestaneTekensGetal = MakenTekenSet(" " + basis);
  ToegestaneTekensGetalZonderSpatie = MakenTekenSet(basis);
}

void ToepassenNumeriekFormaat() {
  switch (NumeriekeInstellingen.DecimaalScheidingsTeken) {
    case 1: FormaatDecimaalTeken = '.'; break;
    case 2: FormaatDecimaalTeken = ','; break;
    // The system's separator, so that a user who goes back from point or
    // comma to "system" gets it back without a restart.
    default: FormaatDecimaalTeken = NumeriekeInstellingen.WindowsDecimaalScheidingsTeken; break;
  }
  OpbouwenGetalSets();
}


}  // namespace

std::string NietEindig(double x) {
  ++NietEindigeGetallen;
  if (std::isnan(x)) return "NAN";
  return x < 0 ? "-INF" : "INF";
}

TekenSet MakenTekenSet(std::string_view tekens) {
  TekenSet s;
  for (char c : tekens) s.set(static_cast<unsigned char>(c));
  return s;
}

bool InSet(const TekenSet& set, char32_t teken) { return teken < 256 && set.test(teken); }

std::string FormatFloat(std::string_view patroon, double x) {
  if (!std::isfinite(x)) return NietEindig(x);
  return OpmakenPatroon(LezenPatroon(patroon), x);
}

namespace {

// The significant digits general notation keeps for a field of `decimalen`
// decimals: at least those the fixed notation of the same field shows, so a
// partial factor 1.35 with two decimals stays 1.35 and never becomes 1.4, and
// a large value keeps its decimals.
int AlgemenePrecisie(double x, int decimalen) {
  const int d = std::clamp(decimalen, 0, 17);
  if (!std::isfinite(x)) return std::max(d, 1);
  Cijfers c = CijfersVan(x);
  AfrondenSignificant(c, c.exponent + d);
  const int vast = c.n == 0 ? 0 : c.exponent + d;
  return std::clamp(std::max(d, vast), 1, 17);
}

}  // namespace

std::string FormaterenGetal(double X, int Soort, int Breedte, int Decimalen) {
  switch (NumeriekeInstellingen.UitvoerNumeriekFormaat) {
    case 0:
      if (Soort < 8 || Soort > 14) return "0";
      if (X == 0) X = 0;  // minus zero is written as zero, without a sign
      return OpmakenPatroon(ExponentPatroon(Soort - 8), X);
    case 1:
      return Uitlijnen(Vast(X, std::clamp(Decimalen, 0, 18)), Breedte);
    case 2:
      return Uitlijnen(Algemeen(X, AlgemenePrecisie(X, Decimalen)), Breedte);
    default:
      return "";
  }
}

double TekstNaarGetal(std::string_view Tekst) {
  const platform::GetypteGetal g = platform::LezenGetypteGetal(Tekst);
  if (!g.IsGetal()) return 0;
  // Values this close to zero are noise of a conversion: they read as 0.
  return std::fabs(g.Waarde) < 1e-28 ? 0.0 : g.Waarde;
}

bool VerwijderenOngeldigeTekens(std::string_view Tekst, std::string& Schoon) {
  Schoon = std::string(Tekst);
  bool resultaat = false;
  for (std::size_t i = 0; i < Tekst.size();) {
    const std::size_t n = TekenLengte(Tekst, i);
    if (!InSet(ToegestaneTekensGetal, TekenOp(Tekst, i, n))) {
      platform::Haak().Piepen(platform::PiepSoort::Uitroep);
      Schoon = std::string(Tekst.substr(0, i)) + std::string(Tekst.substr(i + n));
      resultaat = true;
    }
    i += n;
  }
  return resultaat;
}

void VerwijderenNietCijfers(std::string& Tekst) {
  std::string uit;
  for (std::size_t i = 0; i < Tekst.size();) {
    const std::size_t n = TekenLengte(Tekst, i);
    if (InSet(ToegestaneTekensCijfersSpatie, TekenOp(Tekst, i, n))) uit += Tekst[i];
    i += n;
  }
  Tekst = std::move(uit);
}

void LezenNumeriekFormaat() {
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
  try {
    const platform::Register& reg = platform::Instellingen();
    NumeriekeInstellingen.UitvoerNumeriekFormaat =
        static_cast<int>(reg.LezenGeheel(KelvadraSubsleutel("UitvoerNumeriekFormaat"), "UitvoerNumeriekFormaat", 0));
    // Moved in whole: assigning the literal draws GCC 12's -Wrestrict.
    UitlijnTeken = std::string(reg.LezenLogisch(KelvadraSubsleutel("Uitlijnen"), "Uitlijnen", true) ? "-" : "");
    NumeriekeInstellingen.DecimaalScheidingsTeken =
        static_cast<int>(reg.LezenGeheel(KelvadraSubsleutel("DecimaalScheidingsTeken"), "DecimaalScheidingsTeken", 0));
  } catch (const std::exception& e) {
    RekenDiensten().SafetyStore(true, "85");
    TonenMelding(UitzonderingKlasseNaam(e) + " " + ResourceLocalizer::GetString(4940) + " " + e.what(),
                 platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  ToepassenNumeriekFormaat();
}

void LezenEnTonenNumeriekFormaat() {
  LezenNumeriekFormaat();
  MainForm.TonenDecimaalScheidingsTeken();
}

void OpslaanNumeriekFormaat() {
  platform::Register& reg = platform::Instellingen();
  reg.SchrijvenGeheel(KelvadraSubsleutel("UitvoerNumeriekFormaat"), "UitvoerNumeriekFormaat",
                      NumeriekeInstellingen.UitvoerNumeriekFormaat);
  reg.SchrijvenLogisch(KelvadraSubsleutel("Uitlijnen"), "Uitlijnen", UitlijnTeken == "-");
  reg.SchrijvenGeheel(KelvadraSubsleutel("DecimaalScheidingsTeken"), "DecimaalScheidingsTeken",
                      NumeriekeInstellingen.DecimaalScheidingsTeken);
  ToepassenNumeriekFormaat();
}

void OpslaanEnTonenNumeriekFormaat() {
  OpslaanNumeriekFormaat();
  MainForm.TonenDecimaalScheidingsTeken();
}

}  // namespace ormitra
