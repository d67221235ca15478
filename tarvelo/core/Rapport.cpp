// The report: the echo of the input, then per base case and per combination
// the cap displacement and the pile forces. Rich text in the ANSI code page
// or plain UTF-8 text, as RTFWeergave says. It goes to a temporary file as
// it is made and takes the report's name only when complete, so a failed
// write never leaves half a report, whatever its size.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string_view>

#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "tarvelo/core/Bereiken.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/RTFFormatting.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

constexpr const char* TNR = "Times New Roman";
constexpr const char* CN = "Courier New";
constexpr bool Nieuw = false, Zelfde = true;

// The text being made. With a file to go to, it is handed on in pieces as
// it grows, so a report of any size needs no more memory than one piece.
struct Uitvoer {
  std::string f;
  platform::TijdelijkBestand* bestand = nullptr;
  static constexpr std::size_t Stuk = std::size_t{1} << 16;
  void Regel(const std::string& r) {
    f += r;
    f += "\r\n";
    Doorgeven();
  }
  void Schrijf(const std::string& r) {
    f += r;
    Doorgeven();
  }
  void Doorgeven(bool alles = false) {
    if (!bestand || (!alles && f.size() < Stuk)) return;
    bestand->Schrijven(f);
    f.clear();
  }
};

std::string Opmaak(const char* font, int grootte, Kleur kleur, bool vet, bool zelfde, bool cursief = false,
                   bool onderstreept = false) {
  return RTFOpmaakCode(font, grootte, kleur, cursief, vet, onderstreept, zelfde);
}
std::string Par() { return RTFRegelEinde(); }
// A program text in the current language, ready for the file.
std::string T(int n) { return RTFTekensCoderen(Tekst(n)); }
std::string Streep(int n, char c = '-') { return std::string(static_cast<std::size_t>(n), c); }

std::string Bijgesneden(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return {};
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

void Echo(Uitvoer& u, bool losstaand) {
  const bool rtf = RTFWeergave;
  // The echo is also written for a problem still being entered; it never
  // reads beyond the tables.
  const int np = std::min<int>(AantalPalen, MaxPalen), nb = std::min<int>(AantalBelastingGevallen, MaxBelastingGevallen);
  if (rtf) {
    u.Regel(RTFKop());
    u.Regel(RTFKleurTabel());
  } else {
    u.Regel("\xEF\xBB\xBF[[\xF0\x9D\x84\x9E]]");
  }
  u.Regel(Opmaak(TNR, 13, Kleur::Blauw, true, Zelfde) + Par() + Streep(54, '*'));
  u.Regel(Par() + T(88));
  u.Regel(Par() + Streep(54, '*'));
  u.Regel(Opmaak(TNR, 10, Kleur::Zwart, false, Nieuw) + Par());
  if (!Titel1.empty()) u.Regel(Par() + RTFTekensCoderen(Titel1));
  if (!Titel2.empty()) u.Regel(Par() + RTFTekensCoderen(Titel2));
  u.Regel(Par());
  u.Regel(Par() + RTFTekensCoderen(DatumTijdRegel()));
  u.Regel(Par());
  u.Regel(Opmaak(TNR, 12, Kleur::Blauw, true, Nieuw) + T(89));
  u.Regel(Par());
  u.Regel(Opmaak(TNR, 10, Kleur::Blauw, true, Nieuw) + T(90));
  const bool eal = StijfheidsInvoer != 0;
  u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + Par() + T(91) +
          (eal ? "    E-mod.   " + T(92) : std::string("       EA/L")));
  u.Regel(Par() + "       [m]        [m]       [m]     [n:1]  " + T(77) +
          (eal ? "  [kN/m2]     [m2]      [m]" : "    [kN/m]"));
  u.Regel(Par() + Streep(80));
  for (int p = 1; p <= np; ++p) {
    const VectorType& k = PaalKoppen[p];
    std::string r = Opmaak(CN, 10, Kleur::Zwart, false, Nieuw) + Geheel(p, 3) + " " + Vast(k.y, 8, 3) + "  " +
                    Vast(k.z, 8, 3) + "  " + Vast(k.x, 8, 3) + "   " +
                    (PaalSchuin(PaalHelling[p]) ? Vast(PaalHelling[p], 6, 3) : std::string("  'V' ")) + "  " +
                    Vast(PaalRichtingHoek[p], 7, 2);
    if (eal)
      r += std::string(" ") + Exponent(PaalEModulus[p], 4) + "  " + Vast(PaalOppervlak[p], 8, 6) + " " + Vast(PaalLengte[p], 7, 2);
    else
      r += "    " + Vast(PaalStijfheid[p], 10, 3);
    u.Regel(r);
  }
  u.Regel(Par() + T(142));
  u.Regel(Par());
  if (CapaciteitenGegeven) {
    u.Regel(Opmaak(TNR, 12, Kleur::Blauw, true, Nieuw) + T(266));
    u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + T(267));
    u.Regel(Par() + "              [kN] (-)          [kN] (+)");
    u.Regel(Par() + Streep(47));
    for (int p = 1; p <= np; ++p)
      u.Regel(Opmaak(CN, 10, Kleur::Zwart, false, Nieuw) + Geheel(p, 4) + "      " +
              Vast(MaxCapaciteiten[p].MaxDruk, 11, 3) + "       " + Vast(MaxCapaciteiten[p].MaxTrek, 11, 3));
  }
  u.Regel(Opmaak(TNR, 10, Kleur::Blauw, true, Nieuw) + Par() + T(93));
  u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + Par() + T(80));
  u.Regel(Par() + T(172));
  u.Regel(Par() + "  [m]       [m]       [m]");
  u.Regel(Par() + Streep(27));
  u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + Vast(ReferentiePunt.y, 8, 3) + " " +
          Vast(ReferentiePunt.z, 8, 3) + " " + Vast(ReferentiePunt.x, 8, 3) + Par());
  BelastingOmschrijving.resize(nb + 1);
  bool omschrijvingen = false;
  for (int c = 1; c <= nb; ++c) omschrijvingen = omschrijvingen || !BelastingOmschrijving[c].empty();
  if (omschrijvingen) {
    if (!rtf) u.Regel("");
    u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + T(177));
    u.Regel(Par() + Streep(38));
    for (int c = 1; c <= nb; ++c)
      if (!BelastingOmschrijving[c].empty())
        u.Regel(Opmaak(CN, 10, Kleur::Zwart, false, Nieuw) + Geheel(c, 3) + Streep(13, ' ') +
                RTFTekensCoderen(BelastingOmschrijving[c]));
  }
  if (!rtf) u.Regel("");
  u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + Par() + T(94));
  u.Regel(Par() + "                 [kN]       [kN]        [kN]       [kN.m]     [kN.m]    [kN.m]");
  u.Regel(Par() + Streep(80));
  for (int c = 1; c <= nb; ++c) {
    const Componenten& b = Belastingen[c];
    u.Regel(Opmaak(CN, 10, Kleur::Zwart, false, Nieuw) + "  " + Geheel(c, 3) + Streep(9, ' ') + Vast(b[2], 10, 2) +
            " " + Vast(b[3], 10, 2) + " " + Vast(b[1], 10, 2) + " " + Vast(b[5], 10, 2) + " " + Vast(b[6], 10, 2) +
            "  " + Vast(b[4], 10, 2));
  }
  if (losstaand) {
    u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + Par() + "*** " + T(178));
    u.Regel(Par());
    if (rtf) u.Regel("\\par }");
  }
}

void PaalKrachtenKop(Uitvoer& u) {
  u.Regel(Opmaak(CN, 10, Kleur::Zwart, true, Nieuw) + Par());
  u.Regel(Par() + T(112) + Streep(9, ' ') + T(241));
  u.Regel(Par() + T(113) + " [kN]      [m]        [m]        [m]");
  u.Regel(Par() + Streep(68));
}

// The cap's displacement at the group's middle, as the report prints it,
// without its round-off noise. A component of a zero displacement comes out
// of the solution as some 1E-18, a different one each time the problem is
// read again; printed with five decimals of its own it looks like a result.
// It is judged in the group's frame, where the solution was found and where
// the report prints it: each rotation by the movement it gives the head
// farthest from the middle, against the largest movement of the case. Below
// RuisGrens of that a component is rounding (the solution's, some 1E-15,
// and that of heads given far from the origin, whose places relative to
// each other carry 1E-10 m): it is zero, the same wherever the group lies.
// Every real share stays, however small, down to a rotation of 3E-10 rad
// under a settlement of millimetres.
constexpr double RuisGrens = 1e-8;
Componenten ZonderRuis(const Componenten& u) {
  Componenten g = GroepsVerplaatsing(u);
  const auto beweging = [&](int i) { return std::fabs(g[i]) * (i <= 3 ? 1.0 : GroepsLengte); };
  double grootste = 0;
  for (int i = 1; i <= 6; ++i) grootste = std::max(grootste, beweging(i));
  for (int i = 1; i <= 6; ++i)
    if (beweging(i) < RuisGrens * grootste) g[i] = 0;
  return g;
}

// A result beyond the linear model: a cap turned by more than 0.05 rad, or
// a pile head moved by more than a tenth of its pile's length, is no small
// displacement, and the forces of a linear calculation no longer follow
// from it. Where EA/L is entered as such the piles have no length: a head
// movement of more than 1 m, a tenth of a 10 m pile, is then the bound, far
// beyond what any linear pile group gives. The report says so under the
// displacements; the numbers stay, as the model gives them.
constexpr double MaxLineaireRotatie = 0.05, MaxLineaireKopVerplaatsing = 0.1, MaxKopVerplaatsingZonderLengte = 1.0;

void LineairModelWaarschuwing(Uitvoer& u, const Componenten& v) {
  const Componenten g = GroepsVerplaatsing(v);
  const auto regel = [&](std::string tekst) {
    u.Regel(Opmaak(CN, 10, Kleur::Rood, true, Nieuw) + Par() + RTFTekensCoderen(tekst));
  };
  const double rotatie = std::hypot(g[4], g[5], g[6]);
  if (rotatie > MaxLineaireRotatie) regel(Vervangen(Tekst(6664), "%1", Vast(rotatie, 0, 4)));
  const bool lengten = StijfheidsInvoer == 1;
  int paal = 0;
  double verhouding = 1, beweging = 0;
  for (int p = 1; p <= AantalPalen; ++p) {
    const VectorType& k = PaalKoppen[p];
    const VectorType d = KopVerplaatsing(g, VectorType{k.x - GroepsMidden.x, k.y - GroepsMidden.y, k.z - GroepsMidden.z});
    const double m = std::hypot(d.x, d.y, d.z);
    const double grens = lengten ? MaxLineaireKopVerplaatsing * PaalLengte[p] : MaxKopVerplaatsingZonderLengte;
    if (grens > 0 && m > verhouding * grens) paal = p, verhouding = m / grens, beweging = m;
  }
  if (paal == 0) return;
  std::string t = Vervangen(Vervangen(Tekst(lengten ? 6665 : 6672), "%1", std::to_string(paal)), "%2", Vast(beweging, 0, 3));
  regel(lengten ? Vervangen(t, "%3", Vast(PaalLengte[paal], 0, 2)) : t);
}

void VerplaatsingsBlok(Uitvoer& u, const Componenten& ruw) {
  constexpr double graden = 180.0 / std::numbers::pi;
  const Componenten v = ZonderRuis(ruw);
  u.Regel(Opmaak(CN, 10, Kleur::Zwart, false, Nieuw) + Par() + T(106) + " = " + Exponent(v[2], 5) + " [m]");
  u.Regel(Par() + T(107) + " = " + Exponent(v[3], 5) + " [m]");
  u.Regel(Par() + T(108) + " = " + Exponent(v[1], 5) + " [m]");
  u.Regel(Par() + T(109) + " = " + Exponent(v[5] * graden, 5) + " " + T(77));
  u.Regel(Par() + T(110) + " = " + Exponent(v[6] * graden, 5) + " " + T(77));
  u.Regel(Par() + T(111) + " = " + Exponent(v[4] * graden, 5) + " " + T(77));
  u.Regel(Opmaak(CN, 8, Kleur::Zwart, false, Zelfde, true) + Par() +
          RTFTekensCoderen(Vervangen(Tekst(6666), "%1", GroepsMiddenTekst())));
}

// Pile-force rows with each head's movement under the cap displacement v:
// the movement whose component along the pile gives its force.
// Taken from the group's middle: a head far from the origin then gets its
// movement without the difference of two large ones.
void PaalKrachtRegels(Uitvoer& u, const PaalTabel<double>& N, const Componenten& v, std::vector<double>& opslag) {
  const Componenten g = GroepsVerplaatsing(v);
  const VectorType& c = GroepsMidden;
  for (int p = 1; p <= AantalPalen; ++p) {
    const VectorType& k = PaalKoppen[p];
    const VectorType d = KopVerplaatsing(g, VectorType{k.x - c.x, k.y - c.y, k.z - c.z});
    opslag[p] = N[p];
    u.Regel(Opmaak(CN, 10, Kleur::Zwart, false, Nieuw) + " " + Geheel(p, 3) + Streep(12, ' ') + Vast(N[p], 11, 3) +
            Streep(10, ' ') + Vast(d.y, 9, 6) + "  " + Vast(d.z, 9, 6) + "  " + Vast(d.x, 9, 6));
  }
}

// The displacement block and the pile-force table of a base case or a
// combination; the results are stored for the plots.
void SchrijvenResultaat(Uitvoer& u, const Componenten& v, const PaalTabel<double>& N, int index, bool combinatie) {
  VerplaatsingsBlok(u, v);
  LineairModelWaarschuwing(u, v);
  (combinatie ? VervormingenCombinatie : VervormingenBasis)[index] = v;
  (combinatie ? CombinatieGeldig : BasisGeldig)[index] = true;
  PaalKrachtenKop(u);
  PaalKrachtRegels(u, N, v, (combinatie ? PaalKrachtenCombinatie : PaalKrachtenBasis)[index]);
  u.Regel(Par());
}

// A failure to save names the report and the system's reason.
[[noreturn]] void OpslaanMislukt(const std::string& pad, const platform::BestandFout& fout) {
  const std::string reden = dynamic_cast<const platform::GeenGewoonBestandFout*>(&fout) ? Tekst(6046) : fout.Reden();
  throw platform::BestandFout(Tekst(6012) + pad + ": " + reden, reden);
}

void Opslaan(const std::string& pad, const std::string& inhoud) {
  try {
    platform::OpslaanVeilig(pad, inhoud);
  } catch (const platform::BestandFout& fout) {
    OpslaanMislukt(pad, fout);
  }
}

// The closing lines after a failed substitution; the report ends there.
void AfbrekenRapport(Uitvoer& u) {
  u.Regel(Opmaak(CN, 11, Kleur::Rood, true, Nieuw, false, true) + Par() + T(114));
  u.Regel(Opmaak(CN, 11, Kleur::Zwart, true, Nieuw) + Par() + "*** " + T(164));
  if (RTFWeergave) u.Regel("\\par }");
}

// Whether a result goes beyond the bound of 100 m of movement or 100 rad of
// rotation, taken at the group's middle as the length of each: a movement
// so large means the group has no equilibrium near where it stands, in
// whichever direction its axes point. buiten marks the components that
// carry the movement (or rotation) beyond it, those of at least a tenth of
// its length; a result that is not finite is beyond it everywhere.
using Richtingen = Reeks<bool, 1, 6>;
bool BuitenGrens(const Componenten& v, Richtingen& buiten) {
  constexpr double Grens = 100;
  const Componenten g = GroepsVerplaatsing(v);
  buiten.Vullen(false);
  bool iets = false;
  for (int eerste : {1, 4}) {
    const double lengte = std::hypot(g[eerste], g[eerste + 1], g[eerste + 2]);
    if (lengte <= Grens) continue;
    iets = true;
    for (int i = eerste; i < eerste + 3; ++i) buiten[i] = !(std::fabs(g[i]) < 0.1 * lengte);
  }
  return iets;
}
// The group carries a result when its displacement stays within the bound
// and every pile force is a finite number.
bool Stabiel(const Componenten& v, const PaalTabel<double>& N, Richtingen& buiten) {
  if (BuitenGrens(v, buiten)) return false;
  for (int p = 1; p <= AantalPalen; ++p)
    if (!std::isfinite(N[p])) {
      buiten.Vullen(true);
      return false;
    }
  return true;
}

// A direction (stored order) as the free-movement lines name it: an axis
// when it is one, else its unit vector in X, Y, Z, its sign chosen so that
// its first component that is not zero is positive (the cap is free both
// ways).
std::string RichtingTekst(VectorType r) {
  const double lengte = std::hypot(r.x, r.y, r.z);
  r = {r.x / lengte, r.y / lengte, r.z / lengte};
  const std::pair<double, const char*> assen[] = {{r.y, "X"}, {r.z, "Y"}, {r.x, "Z"}};
  constexpr double Nul = 1e-9;
  int nietNul = 0;
  const char* as = "";
  double teken = 0;
  for (const auto& [c, naam] : assen)
    if (std::fabs(c) > Nul) {
      if (nietNul++ == 0) teken = c > 0 ? 1 : -1, as = naam;
    }
  if (nietNul == 1) return Vervangen(Tekst(6670), "%1", as);
  const auto getal = [&](double c) { return Vast(std::fabs(c) > Nul ? teken * c : 0.0, 0, 4); };
  return Vervangen(Vervangen(Vervangen(Tekst(6671), "%1", getal(r.y)), "%2", getal(r.z)), "%3", getal(r.x));
}

// A free movement of the cap (VrijeBewegingen: a translation at the group's
// middle and a rotation) in words: a translation along a direction, or a
// turn about an axis, through the point of that axis nearest the middle
// (p = theta x t / |theta|^2), with the movement along the axis that goes
// with it, if any (h = theta . t / |theta|^2 per radian).
std::string VrijeBewegingTekst(const Componenten& v) {
  const VectorType t{v[1], v[2], v[3]}, theta{v[4], v[5], v[6]};
  const double kwadraat = theta.x * theta.x + theta.y * theta.y + theta.z * theta.z;
  const double draai = std::sqrt(kwadraat) * GroepsLengte, schuif = std::hypot(t.x, t.y, t.z);
  if (!(draai > 1e-9 * schuif)) return Vervangen(Tekst(6667), "%1", RichtingTekst(t));
  // Stored order (Z, X, Y) is a cyclic turn of (X, Y, Z): the cross product
  // keeps its form.
  const VectorType p{(theta.y * t.z - theta.z * t.y) / kwadraat, (theta.z * t.x - theta.x * t.z) / kwadraat,
                     (theta.x * t.y - theta.y * t.x) / kwadraat};
  const double spoed = (theta.x * t.x + theta.y * t.y + theta.z * t.z) / kwadraat;
  const VectorType punt{GroepsMidden.x + p.x, GroepsMidden.y + p.y, GroepsMidden.z + p.z};
  std::string tekst = Tekst(std::fabs(spoed) > 1e-9 * GroepsLengte ? 6669 : 6668);
  tekst = Vervangen(Vervangen(tekst, "%1", RichtingTekst(theta)), "%2", PuntTekst(punt));
  // A screw's pitch keeps its sign whichever way the axis is named.
  return Vervangen(tekst, "%3", Vast(spoed, 0, 3));
}

// The lines for a case or combination without a stable result: the heading
// (kop with its number), each direction in which equilibrium is missing, or,
// when equilibrium is there but the cap is free to move (a mechanism under a
// load its piles could balance), each free movement; and the advice.
void OnstabielBlok(Uitvoer& u, const std::string& kop, const Richtingen& richtingen) {
  u.Regel(Par());
  u.Regel(Opmaak(CN, 10, Kleur::Rood, true, Nieuw) + Par() + kop);
  u.Regel("");
  struct Deel {
    int i;
    const char* as;
    bool moment;
  };
  static constexpr Deel volgorde[] = {{2, " X-", false}, {3, " Y-", false}, {1, " Z-", false}, {5, " X-", true}, {6, " Y-", true}, {4, " Z-", true}};
  bool genoemd = false;
  for (const Deel& d : volgorde)
    if (richtingen[d.i]) {
      u.Regel(Opmaak(CN, 10, Kleur::Rood, true, Nieuw) + Par() + T(d.moment ? 99 : 97) + d.as +
              T(d.moment ? 100 : 98));
      genoemd = true;
    }
  if (!genoemd)
    for (const Componenten& v : VrijeBewegingen())
      u.Regel(Opmaak(CN, 10, Kleur::Rood, true, Nieuw) + Par() + RTFTekensCoderen(VrijeBewegingTekst(v)));
  u.Regel(Opmaak(CN, 10, Kleur::Rood, false, Nieuw) + Par());
  for (int t = 101; t <= 105; ++t) u.Regel(Par() + T(t));
  u.Regel(Par());
}

}  // namespace

std::string EchoTekst(bool losstaand) {
  Uitvoer u;
  Echo(u, losstaand);
  return u.f;
}

void SchrijvenInvoerEcho() {
  // A value that is no number is never written out as "nan" or "inf".
  if (const std::string fout = FoutInWaarden(Probleem); !fout.empty()) {
    platform::Haak().TonenMelding(fout, platform::MeldingSoort::Fout, platform::Knop::OK);
    return;
  }
  Opslaan(OutputDirectory + "EchoInput", EchoTekst(true));
  Hoofdvenster().TonenUitvoerInEditor("EchoInput");
}

namespace {
bool OpstellenRapport(Uitvoer& u, RapportVoortgang* voortgang) {
  Echo(u, false);
  const int nb = AantalBelastingGevallen, nc = AantalCombinaties, np = AantalPalen;
  // One step per base case and per combination; false as soon as the
  // maker is asked to stop.
  if (voortgang) {
    voortgang->Gedaan = 0;
    voortgang->Totaal = nb + std::max(nc, 0);
  }
  const auto stap = [voortgang] {
    if (!voortgang) return true;
    ++voortgang->Gedaan;
    return !voortgang->Stoppen.load();
  };
  VervormingenBasis.resize(nb + 1);
  VervormingenCombinatie.resize(nc + 1);
  PaalKrachtenBasis.resize(nb + 1);
  for (auto& rij : PaalKrachtenBasis) rij.resize(np + 1);
  BasisGeldig.assign(nb + 1, false);
  CombinatieGeldig.assign(nc + 1, false);

  u.Regel(Par());
  u.Regel(Par());
  u.Regel(Opmaak(TNR, 13, Kleur::Blauw, true, Nieuw) + Par() + T(95));
  u.Regel(Par());

  bool allesStabiel = true;
  for (int c = 1; c <= nb; ++c) {
    if (c > 1 && !stap()) return false;
    u.Regel(Opmaak(TNR, 10, Kleur::Blauw, true, Nieuw) + Par() + "LOAD CASE no.: " + Geheel(c, 3));
    Richtingen ontbrekend;
    PalenplanStabiel = GevalDraagbaar(c, ontbrekend);
    if (PalenplanStabiel) {
      if (!OplossenBelastingGeval(KapVerplaatsing, c)) {
        AfbrekenRapport(u);
        return false;
      }
      PalenplanStabiel = !BuitenGrens(KapVerplaatsing, ontbrekend);
    }
    const Componenten& v = KapVerplaatsing;
    if (PalenplanStabiel) {
      BerekenenPaalKrachten(PaalKrachten, v);
      PalenplanStabiel = Stabiel(v, PaalKrachten, ontbrekend);
    }
    if (PalenplanStabiel) {
      SchrijvenResultaat(u, v, PaalKrachten, c, false);
    } else {
      allesStabiel = false;
      // No results for this case: clear what an earlier run left, so no
      // plot shows them as this run's.
      VervormingenBasis[c].Vullen(0.0);
      std::fill(PaalKrachtenBasis[c].begin(), PaalKrachtenBasis[c].end(), 0.0);
      OnstabielBlok(u, T(96) + Geheel(c, 3), ontbrekend);
    }
  }
  // The combinations are reported whatever the last base case did: each is
  // calculated when all the base cases it uses are stable.
  PalenplanStabiel = allesStabiel;
  if (nb > 0 && !stap()) return false;
  if (nc > 0) {
    CombinatieOmschrijving.resize(nc + 1);
    CombinatieAantal.resize(nc + 1);
    CombinatieGevallen.resize(nc + 1);
    CombinatieFactoren.resize(nc + 1);
    PaalKrachtenCombinatie.resize(nc + 1);
    for (auto& rij : PaalKrachtenCombinatie) rij.assign(np + 1, 0.0);
    for (auto& v : VervormingenCombinatie) v.Vullen(0.0);
    u.Regel(Opmaak(TNR, 12, Kleur::Blauw, true, Nieuw) + Par() + "-- " + T(150));
    for (int k = 1; k <= nc; ++k) {
      if (k > 1 && !stap()) return false;
      u.Regel(Opmaak(CN, 10, Kleur::Blauw, true, Nieuw) + Par() + T(162) + std::to_string(k));
      const std::string omschrijving = Bijgesneden(CombinatieOmschrijving[k]);
      if (!omschrijving.empty()) {
        if (RTFWeergave)
          u.Regel(Opmaak(CN, 10, Kleur::Zwart, false, Zelfde) + Par() + RTFTekensCoderen(omschrijving));
        else
          u.Regel(CombinatieOmschrijving[k]);
      }
      u.Schrijf(Opmaak(CN, 10, Kleur::Zwart, false, Zelfde) + Par() + T(163) +
                Opmaak(CN, 10, Kleur::Rood, true, Zelfde));
      const int termen = std::max(0, CombinatieAantal[k - 1]);
      CombinatieGevallen[k - 1].resize(termen);
      CombinatieFactoren[k - 1].resize(termen);
      int ontbrekend = 0, onstabiel = 0;
      for (int j = 0; j < termen; ++j) {
        const int c = CombinatieGevallen[k - 1][j];
        u.Schrijf(std::string(" ") + Geheel(c, 3) + "(*" + Vast(CombinatieFactoren[k - 1][j], 7, 3) + ")");
        if (c < 1 || c > nb)
          ++ontbrekend;
        else if (!BasisGeldig[c])
          ++onstabiel;
      }
      if (!RTFWeergave) {
        u.Regel("");
        u.Regel("");
      }
      if (ontbrekend > 0 || onstabiel > 0) {
        u.Regel(Opmaak(CN, 10, Kleur::Rood, true, Nieuw) + Par() + T(ontbrekend > 0 ? 6015 : 6013));
        u.Regel(Par());
        continue;
      }
      // Every term's base case was solved and stored above: the combination
      // is the sum of those results, without solving them again.
      Componenten som{};
      PaalTabel<double>& N = PaalKrachten;
      for (int p = 1; p <= np; ++p) N[p] = 0.0;
      for (int j = 0; j < termen; ++j) {
        const int c = CombinatieGevallen[k - 1][j];
        const double f = CombinatieFactoren[k - 1][j];
        for (int i = 1; i <= 6; ++i) som[i] += f * VervormingenBasis[c][i];
        for (int p = 1; p <= np; ++p) N[p] += f * PaalKrachtenBasis[c][p];
      }
      // Large factors can take a sum of stable cases beyond the bound (or
      // beyond the numbers): it is judged as a base case is.
      Richtingen buiten;
      if (Stabiel(som, N, buiten))
        SchrijvenResultaat(u, som, N, k, true);
      else
        OnstabielBlok(u, T(6023) + Geheel(k, 3), buiten);
    }
  }
  if (nc > 0 && !stap()) return false;
  u.Regel(Opmaak(CN, 11, Kleur::Zwart, true, Nieuw) + Par() + "*** " + T(164));
  if (RTFWeergave) u.Regel("\\par }");
  return true;
}
}  // namespace

namespace {
bool OpstellenMetMeldingen(Uitvoer& u, RapportVoortgang* voortgang) {
  struct Meldingen {
    RapportVoortgang* vorige;
    ~Meldingen() { VoortgangMeldingen = vorige; }
  } meldingen{VoortgangMeldingen};
  VoortgangMeldingen = voortgang;
  return OpstellenRapport(u, voortgang);
}
}  // namespace

bool OpstellenUitvoerRapport(std::string& rapport, RapportVoortgang* voortgang) {
  Uitvoer u;
  const bool gelukt = OpstellenMetMeldingen(u, voortgang);
  rapport = std::move(u.f);
  return gelukt;
}

bool MakenUitvoerRapport(const std::string& naam, RapportVoortgang* voortgang) {
  const std::string pad = OutputDirectory + naam;
  try {
    platform::TijdelijkBestand bestand(pad);
    Uitvoer u;
    u.bestand = &bestand;
    const bool gelukt = OpstellenMetMeldingen(u, voortgang);
    // A stopped report is dropped with its temporary file.
    if (voortgang && voortgang->Stoppen) return false;
    u.Doorgeven(true);
    bestand.Vastleggen();
    return gelukt;
  } catch (const platform::BestandFout& fout) {
    OpslaanMislukt(pad, fout);
  }
}

bool SchrijvenUitvoerRapport(const std::string& naam) {
  const bool gelukt = MakenUitvoerRapport(naam);
  Hoofdvenster().TonenUitvoerInEditor(naam);
  return gelukt;
}

namespace {

// A job title as a file name: what a file system refuses or a shell reads
// differently becomes '_', and the leading dots and spaces that would hide
// the file or lose it in a listing go; a long title is cut short.
std::string NaamUitTitel(const std::string& titel) {
  std::string naam;
  for (const char c : titel) {
    const unsigned char u = static_cast<unsigned char>(c);
    naam += (u < 32 || u == 127 || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos) ? '_' : c;
  }
  const std::size_t begin = naam.find_first_not_of(". ");
  naam = begin == std::string::npos ? std::string() : naam.substr(begin);
  if (naam.size() > 64) {
    // The cut falls before a character, never inside one (UTF-8).
    std::size_t snede = 64;
    while (snede > 0 && (static_cast<unsigned char>(naam[snede]) & 0xC0) == 0x80) --snede;
    naam.resize(snede);
  }
  while (!naam.empty() && (naam.back() == ' ' || naam.back() == '.')) naam.pop_back();
  return naam;
}

}  // namespace

std::string RapportNaam(const std::string& invoerNaam, const std::string& titel) {
  std::string naam = invoerNaam.substr(invoerNaam.find_last_of("/\\") == std::string::npos
                                           ? 0
                                           : invoerNaam.find_last_of("/\\") + 1);
  if (naam.empty()) {
    naam = NaamUitTitel(titel);
    return (naam.empty() ? std::string("Untitled") : naam) + ".TarveloOUT";
  }
  // Only a real extension is replaced: the dot that starts a hidden name
  // (".hidden") is part of the name.
  const std::size_t punt = naam.rfind('.');
  if (punt != std::string::npos && punt > 0) naam.resize(punt);
  return naam + ".TarveloOUT";
}

bool VoorbereidenBerekening() {
  for (const std::string& fout : {FoutInAantallen(Probleem), FoutVoorBerekening(Probleem)})
    if (!fout.empty()) {
      WeigerenBerekening(fout);
      return false;
    }
  OpbouwenStijfheidsMatrix();
  if (!BerekeningMislukt) EliminerenStijfheidsMatrix();
  if (BerekeningMislukt) {
    platform::Haak().TonenMelding(Tekst(114), platform::MeldingSoort::Informatie, platform::Knop::OK);
    return false;
  }
  return true;
}

void RekenenPalenplan(const std::string& rapportNaam) {
  BerekeningGereed = false;
  if (!VoorbereidenBerekening()) return;
  if (SchrijvenUitvoerRapport(rapportNaam)) {
    BerekeningGereed = true;
    Hoofdvenster().VervormingenPlotInschakelen();
  }
}

}  // namespace tarvelo
