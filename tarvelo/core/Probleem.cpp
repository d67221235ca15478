/*
 * Resets, checks and fills the data of a pile problem. The checks return an empty string for
 * accepted data and otherwise the text of the first fault; FoutVoorBerekening runs FoutInWaarden,
 * which ends in the lenient pass of FoutInBereiken, and then adds the strict pass. The resets are
 * layered as well: InitialiserenVoorbeeld starts from InitialiserenProbleem, which starts from
 * InitialiserenProbleemGegevens, and each lays its own values over the result. The window hears of
 * a new state through Hoofdvenster(), which always refers to an object.
 */
#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "platform/Koppeling.h"
#include "tarvelo/core/Bereiken.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {
// Stands in while no window is installed, so callers of Hoofdvenster() need no null test.
HoofdvensterKoppeling stilHoofdvenster;
HoofdvensterKoppeling* hoofdvenster = &stilHoofdvenster;

// Pile data of a new problem for every pile of the tables.
void InitialiserenPalen(TypeProbleem& p) {
  // Covers the whole table and not just the piles in use, so raising the number of piles later
  // brings up no values of an earlier problem. Index 0 is not used.
  for (int i = 1; i <= MaxPalen; ++i) {
    p.PaalEModulus[i] = 3.0e7;
    p.PaalOppervlak[i] = 0;
    p.PaalLengte[i] = 0;
    p.PaalStijfheid[i] = 0;
    p.PaalHelling[i] = 0;
    p.PaalRichtingHoek[i] = 0;
    p.PaalKoppen[i] = VectorType{};
  }
}
}  // namespace

HoofdvensterKoppeling& Hoofdvenster() { return *hoofdvenster; }
HoofdvensterKoppeling* InstallerenHoofdvenster(HoofdvensterKoppeling* h) {
  HoofdvensterKoppeling* vorig = hoofdvenster == &stilHoofdvenster ? nullptr : hoofdvenster;
  hoofdvenster = h ? h : &stilHoofdvenster;
  return vorig;
}

void ReserverenPaalGeheugen() { InitialiserenPalen(Probleem); }

// The pile tables have a fixed size and return to their starting values; the results,
// descriptions, combinations and screen positions are really emptied. Results must go together
// with the piles, since they are looked up by pile and case number.
void VrijgevenPaalGeheugen() {
  InitialiserenPalen(Probleem);
  VervormingenBasis.clear();
  VervormingenCombinatie.clear();
  CombinatieOmschrijving.clear();
  BelastingOmschrijving.clear();
  PaalKrachtenBasis.clear();
  PaalKrachtenCombinatie.clear();
  BasisGeldig.clear();
  CombinatieGeldig.clear();
  SchermPosities2D = {};
  SchermPosities3D = {};
  CombinatieAantal.clear();
  CombinatieGevallen.clear();
  CombinatieFactoren.clear();
}

// The checks further on clip the counts to the table sizes without a word, so a count out of range
// is reported only here.
std::string FoutInAantallen(const TypeProbleem& p) {
  if (p.AantalPalen < 1 || p.AantalPalen > MaxPalen) return Tekst(6016) + std::to_string(p.AantalPalen) + ".";
  if (p.AantalBelastingGevallen < 1 || p.AantalBelastingGevallen > MaxBelastingGevallen)
    return Tekst(6017) + std::to_string(p.AantalBelastingGevallen) + ".";
  return {};
}

namespace {
// "For pile no. 3 the value -5 of E (Young's modulus) lies outside the
// allowed range (greater than 0, at most 1E+10)."
std::string BuitenBereik(const std::string& waar, double v, const std::string& veld, Grootheid g) {
  // The translated text decides where each part appears; only the markers %1 to %4 are fixed.
  std::string t = Vervangen(Tekst(6258), "%1", waar);
  t = Vervangen(t, "%2", BereikGetal(v));
  t = Vervangen(t, "%3", veld);
  return Vervangen(t, "%4", BereikTekst(g));
}

// The ranges of every value, in the order of the file; `streng`: a 0 where
// the calculation needs a value is refused too.
std::string FoutInBereiken(const TypeProbleem& p, bool streng) {
  // Clipping keeps the loops inside the tables for any count; with a count of 0 or below they do
  // not run.
  const int np = std::min<int>(p.AantalPalen, MaxPalen), nb = std::min<int>(p.AantalBelastingGevallen, MaxBelastingGevallen);
  const auto coordinaten = [&](const VectorType& k, const std::string& waar) -> std::string {
    // Pairs each stored coordinate with its label in the order X, Y, Z, which is stored y, z, x.
    const std::pair<double, int> assen[] = {{k.y, 6266}, {k.z, 6267}, {k.x, 6268}};
    for (auto [v, naam] : assen)
      if (!BinnenBereik(Grootheid::Coordinaat, v)) return BuitenBereik(waar, v, Tekst(naam), Grootheid::Coordinaat);
    return {};
  };
  for (int i = 1; i <= np; ++i) {
    const std::string waar = Tekst(6019) + std::to_string(i);
    if (std::string fout = coordinaten(p.PaalKoppen[i], waar); !fout.empty()) return fout;
    // What the calculation does not use in this way of input is only kept;
    // a rake of 0 or below is a vertical pile to the calculation, as a new
    // problem holds it and as files have always been read: it is checked as
    // the vertical pile it stands for.
    const bool uitEAL = p.StijfheidsInvoer == 1;
    // `nodig` marks what the chosen way of input really uses: modulus, area and length when
    // StijfheidsInvoer is 1, else the stiffness itself. A rake of -2 enters the table as 0.
    const struct {
      double v;
      int naam;
      Grootheid g;
      bool nodig;
    } velden[] = {{p.PaalEModulus[i], 6260, Grootheid::EModulus, uitEAL},
                  {p.PaalOppervlak[i], 6261, Grootheid::Oppervlak, uitEAL},
                  {p.PaalLengte[i], 6262, Grootheid::Lengte, uitEAL},
                  {p.PaalStijfheid[i], 6263, Grootheid::Stijfheid, !uitEAL},
                  {std::max(p.PaalHelling[i], 0.0), 6264, Grootheid::Helling, false},
                  {p.PaalRichtingHoek[i], 6265, Grootheid::Hoek, false},
                  {p.MaxCapaciteiten[i].MaxDruk, 6272, Grootheid::Capaciteit, false},
                  {p.MaxCapaciteiten[i].MaxTrek, 6273, Grootheid::Capaciteit, false}};
    // Only a needed value in the strict pass meets the narrower test; the rest are held to the
    // range for stored values in both passes.
    for (const auto& veld : velden)
      if (streng && veld.nodig ? !BinnenBereik(veld.g, veld.v) : !BinnenBereikOpgeslagen(veld.g, veld.v))
        return BuitenBereik(waar, veld.v, Tekst(veld.naam), veld.g);
  }
  // Loads and reference point have no stricter form, and FoutVoorBerekening has already had them
  // checked in the lenient pass.
  if (streng) return {};
  // Stored order Fz, Fx, Fy, Mz, Mx, My.
  const char* as[] = {"", "Z", "X", "Y", "Z", "X", "Y"};
  // Components 1 to 3 are forces and 4 to 6 moments, so k = 6 gives the moment text with axis Y.
  // The empty first name lets `as` be indexed by k directly.
  for (int c = 1; c <= nb; ++c)
    for (int k = 1; k <= 6; ++k)
      if (!BinnenBereikOpgeslagen(Grootheid::Belasting, p.Belastingen[c][k]))
        return BuitenBereik(Tekst(6020) + std::to_string(c), p.Belastingen[c][k], Vervangen(Tekst(k <= 3 ? 6269 : 6270), "%1", as[k]),
                            Grootheid::Belasting);
  return coordinaten(p.ReferentiePunt, Tekst(6022));
}
}  // namespace

// Infinite and NaN values are looked for first, in piles, loads, reference point and combinations.
// The range check follows only when all of these are finite.
std::string FoutInWaarden(const TypeProbleem& p) {
  const auto eindig = [](std::initializer_list<double> xs) {
    for (double x : xs)
      if (!std::isfinite(x)) return false;
    return true;
  };
  const int np = std::min<int>(p.AantalPalen, MaxPalen), nb = std::min<int>(p.AantalBelastingGevallen, MaxBelastingGevallen);
  for (int i = 1; i <= np; ++i) {
    const VectorType& k = p.PaalKoppen[i];
    if (!eindig({k.x, k.y, k.z, p.PaalEModulus[i], p.PaalOppervlak[i], p.PaalLengte[i], p.PaalStijfheid[i],
                 p.PaalHelling[i], p.PaalRichtingHoek[i], p.MaxCapaciteiten[i].MaxDruk, p.MaxCapaciteiten[i].MaxTrek}))
      return Tekst(6018) + Tekst(6019) + std::to_string(i) + ".";
  }
  for (int c = 1; c <= nb; ++c)
    for (double x : p.Belastingen[c])
      if (!std::isfinite(x)) return Tekst(6018) + Tekst(6020) + std::to_string(c) + ".";
  if (!eindig({p.ReferentiePunt.x, p.ReferentiePunt.y, p.ReferentiePunt.z})) return Tekst(6018) + Tekst(6022) + ".";
  // Both limits are needed: the list may hold more combinations than are in use, or fewer than the
  // count says. k starts at 0, the number in the message at 1.
  for (std::size_t k = 0; k < p.CombinatieFactoren.size() && k < p.AantalCombinaties; ++k)
    for (double f : p.CombinatieFactoren[k]) {
      // Must come before the limit test, because a NaN is never greater than a limit and would
      // pass it.
      if (!std::isfinite(f)) return Tekst(6018) + Tekst(6021) + std::to_string(k + 1) + ".";
      if (std::fabs(f) > MaxCombinatieFactor) return Tekst(6028) + std::to_string(k + 1) + Tekst(6029);
    }
  return FoutInBereiken(p, false);
}

// The lenient pass goes first, so a strict fault is reported only for data that could be stored as
// it is.
std::string FoutVoorBerekening(const TypeProbleem& p) {
  if (std::string fout = FoutInWaarden(p); !fout.empty()) return fout;
  return FoutInBereiken(p, true);
}

// Works on the problem passed in and leaves the window and the other program state alone, so it
// can also prepare a problem that is not the current one.
void InitialiserenProbleemGegevens(TypeProbleem& p) {
  InitialiserenPalen(p);
  for (auto& b : p.Belastingen) b.Vullen(0.0);
  p.GeneratieInstellingen = {10, 10, 1.0, 1.0, 90.0};
  p.AantalBelastingGevallen = 1;
  // Goes with StijfheidsInvoer = 0 on the next line: stiffness is entered directly, and the strict
  // check then asks for it instead of modulus, area and length. The example sets both the other
  // way round.
  p.StijfheidDirectIngevoerd = true;
  p.StijfheidsInvoer = 0;
  p.Titel1.clear();
  p.Titel2.clear();
  p.ReferentiePunt = VectorType{};
  // A count of 0 is enough to keep old factors out of FoutInWaarden, which stops at this count.
  p.AantalCombinaties = 0;
}

void InitialiserenProbleem() {
  InitialiserenProbleemGegevens(Probleem);
  InvoerGereed = TypeInvoerGereed{};
  PalenplanStabiel = true;
  NaamInvoerBestand.clear();
  // Magnification of the displacements in the picture, not of the stored results.
  VergrotingsFactor = 50.0;
  Hoofdvenster().ProbleemNietIngevoerd();
  Hoofdvenster().AllesNietAfgevinkt();
  Teken3DOpties[1] = true;
  Teken3DOpties[2] = true;
  Teken3DOpties[3] = false;
}

void InitialiserenVoorbeeld() {
  // Has to come first: it zeroes all loads, so that only the components other than 0 are set
  // below, and it would wipe anything filled in earlier.
  InitialiserenProbleem();
  InvoerGereed = {true, true, true, true};
  StijfheidsInvoer = 1;
  Titel1 = Tekst(37);
  Titel2 = Tekst(38);
  NaamInvoerBestand = "TEST.TarveloIN";
  GeneratieInstellingen = {10, 10, 1.0, 1.0, 90.0};
  AantalPalen = 20;
  AantalBelastingGevallen = 3;
  PalenplanStabiel = true;
  StijfheidDirectIngevoerd = false;

  struct Paal {
    double X, Y, n, richting, L;
  };
  constexpr double V = VerticaleHelling;
  // X and Y of the head, rake, direction in degrees and length. The directions point away from the
  // middle: 90 for raking piles at positive Y, 270 at negative Y, 0 and 180 along the X axis.
  static constexpr Paal palen[20] = {
      {4.8, 1.0, 3.818, 90, 14.2}, {2.8, 1.4, V, 90, 13.72}, {1.4, 1.4, 3.818, 90, 14.2}, {0.0, 1.4, V, 90, 13.72}, {-1.4, 1.4, 3.818, 90, 14.2}, {-2.8, 1.4, V, 90, 13.72}, {-4.8, 1.0, 3.818, 90, 14.2}, {-3.5, 0.0, 3.574, 180, 14.3}, {-2.1, 0.0, 3.574, 180, 14.3}, {-0.7, 0.0, 3.574, 180, 14.3}, {0.7, 0.0, 3.574, 0, 14.3}, {2.1, 0.0, 3.574, 0, 14.3}, {3.5, 0.0, 3.574, 0, 14.3}, {4.8, -1.0, 3.818, 270, 14.2}, {2.8, -1.4, V, 270, 13.72}, {1.4, -1.4, 3.818, 270, 14.2}, {0.0, -1.4, V, 270, 13.72}, {-1.4, -1.4, 3.818, 270, 14.2}, {-2.8, -1.4, V, 270, 13.72}, {-4.8, -1.0, 3.818, 270, 14.2}};
  for (int p = 1; p <= 20; ++p) {
    const Paal& q = palen[p - 1];
    PaalEModulus[p] = 4.0e7;
    PaalOppervlak[p] = 0.144;
    // Stored x is the height, so all heads lie in one level plane at 0.
    PaalKoppen[p] = VectorType{0.0, q.X, q.Y};
    PaalHelling[p] = q.n;
    PaalRichtingHoek[p] = q.richting;
    PaalLengte[p] = q.L;
  }
  // Stored order Fz, Fx, Fy, Mz, Mx, My.
  Belastingen[1][1] = 16000;
  Belastingen[2][1] = 200;
  Belastingen[2][2] = 350;
  Belastingen[2][6] = -2550;
  Belastingen[3][1] = 200;
  Belastingen[3][3] = 400;
  Belastingen[3][4] = 160;
  Belastingen[3][5] = 1800;
  // Derived here because this way of input gives E, A and L: 4.0e7 * 0.144 / 14.2 is about 405634
  // for pile 1. The lengths must be filled by now, as they are the divisor.
  for (int p = 1; p <= AantalPalen; ++p)
    PaalStijfheid[p] = PaalEModulus[p] * PaalOppervlak[p] / PaalLengte[p];

  platform::Haak().TonenMelding(Tekst(36), platform::MeldingSoort::Informatie, platform::Knop::OK);
  // Reverses the two notices that InitialiserenProbleem gave at the start, now that the data is
  // complete.
  Hoofdvenster().ProbleemIngevoerd();
  Hoofdvenster().AllesAfgevinkt();
}

}  // namespace tarvelo
