#include "ormitra/engine/MootIndeling.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

namespace {

// Every level that the data of all phases can hold: per phase 2 surfaces,
// 2 water levels, 20 anchors, 30 supports and fixities, 2 floor levels,
// 25 forces, 10 moments, 1 normal force and 52 layer rows; plus the wall top.
constexpr int MaxPeilen = 1 + MaxBouwfasen * (2 + 2 + 2 * MaxAnkers + 3 * MaxSteunpunten + 2 +
                                              MaxHorizontaleKrachten + MaxMomenten + 1 + 2 * (MaxLaagRij + 1));
constexpr int MaxElementen = MaxKnoop - 1;  // node 1 at 4 mm takes one element of the 201
constexpr int MinElementen = 125;
constexpr double TopKnoop = 0.004;

// Where a level comes from, so that a level below the toe can be named.
enum class PeilSoort : std::uint8_t { Top,
                                      Maaiveld,
                                      Grondwater,
                                      Anker,
                                      VerendSteunpunt,
                                      VastSteunpunt,
                                      Inklemming,
                                      Vloer,
                                      Kracht,
                                      Moment,
                                      Normaalkracht,
                                      Laag };
// No initialisers of its own: a list's room for every level the data can
// hold is then not written before its levels are, and a level taken with {}
// is the wall top's.
struct TPeilHerkomst {
  PeilSoort soort;
  std::uint8_t fase;
  std::uint8_t nr;
  bool links;
};

struct TPeilLijst {
  std::array<double, MaxPeilen + 1> peil;
  std::array<TPeilHerkomst, MaxPeilen + 1> herkomst;
  int aantal = 0;
  void Toevoegen(double x, TPeilHerkomst h = {}) {
    herkomst[aantal] = h;
    peil[aantal++] = x;
  }
};

int Aantal(int n, int max) { return std::clamp(n, 0, max); }

// An item at the top or the toe acts 0.025 m inside the wall.
void Verschuiven(double& diepte, double L) {
  if (diepte == 0)
    diepte = 0.025;
  else if (diepte == L)
    diepte = L - 0.025;
}

void VerzamelenPeilen(TRekeninvoer& Invoer, TPeilLijst& lijst, double L) {
  lijst.Toevoegen(0);
  const int fasen = Aantal(Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    const auto f = static_cast<std::uint8_t>(p);
    const auto van = [f](PeilSoort soort, int nr = 0, bool links = false) {
      return TPeilHerkomst{soort, f, static_cast<std::uint8_t>(nr), links};
    };
    lijst.Toevoegen(Invoer.Peilen.MaaiveldRechts[p], van(PeilSoort::Maaiveld));
    if (L > Invoer.Peilen.Grondwaterstand[2][p]) lijst.Toevoegen(Invoer.Peilen.Grondwaterstand[2][p], van(PeilSoort::Grondwater));
    lijst.Toevoegen(Invoer.Peilen.MaaiveldLinks[p], van(PeilSoort::Maaiveld, 0, true));
    if (L > Invoer.Peilen.Grondwaterstand[1][p]) lijst.Toevoegen(Invoer.Peilen.Grondwaterstand[1][p], van(PeilSoort::Grondwater, 0, true));
    const auto items = [&](auto& diepte, int aantal, int max, PeilSoort soort, bool links = false) {
      for (int i = 1; i <= Aantal(aantal, max); ++i) {
        Verschuiven(diepte[p][i], L);
        lijst.Toevoegen(diepte[p][i], van(soort, i, links));
      }
    };
    items(Invoer.Verankering.AnkerDiepteRechts, Invoer.Verankering.AantalAnkersRechts[p], MaxAnkers, PeilSoort::Anker);
    items(Invoer.Verankering.AnkerDiepteLinks, Invoer.Verankering.AantalAnkersLinks[p], MaxAnkers, PeilSoort::Anker, true);
    items(Invoer.VerendeSteunpunten.VerendSteunpuntDiepte, Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten,
          PeilSoort::VerendSteunpunt);
    items(Invoer.VasteSteunpunten.VastSteunpuntDiepte, Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten,
          PeilSoort::VastSteunpunt);
    items(Invoer.Inklemmingen.InklemmingDiepte, Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten, PeilSoort::Inklemming);
    if (Invoer.OnderwaterbetonZijde[p] == 1 || Invoer.OnderwaterbetonZijde[p] == 2) {
      lijst.Toevoegen(Invoer.OnderwaterbetonBovenkant[p], van(PeilSoort::Vloer));
      lijst.Toevoegen(Invoer.OnderwaterbetonOnderkant[p], van(PeilSoort::Vloer));
    }
    for (int i = 1; i <= Aantal(Invoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++i)
      lijst.Toevoegen(Invoer.HorizontaleKrachten.Plaats[p][i], van(PeilSoort::Kracht, i));
    for (int i = 1; i <= Aantal(Invoer.Momenten.Aantal[p], MaxMomenten); ++i)
      lijst.Toevoegen(Invoer.Momenten.Plaats[p][i], van(PeilSoort::Moment, i));
    if (Invoer.NormaalkrachtWand.Kracht[p] != 0) lijst.Toevoegen(Invoer.NormaalkrachtWand.Plaats[p], van(PeilSoort::Normaalkracht));
  }
  for (int p = 1; p <= fasen; ++p) {
    const auto lagen = [&](const LAAG& diepte, int aantal) {
      for (int r = 0; r <= Aantal(aantal, MaxLaagRij); ++r)
        if (L > diepte[p][r]) lijst.Toevoegen(diepte[p][r], {PeilSoort::Laag, static_cast<std::uint8_t>(p), 0, false});
    };
    lagen(Invoer.Grondlagen.LaagDiepteRechts, Invoer.Grondlagen.AantalLagenRechts[p]);
    lagen(Invoer.Grondlagen.LaagDiepteLinks, Invoer.Grondlagen.AantalLagenLinks[p]);
  }
}

// The name of a level as a stop names it.
std::string PeilNaam(const TPeilHerkomst& h) {
  using ResourceLocalizer::GetString;
  const std::string nr = std::to_string(h.nr);
  switch (h.soort) {
    case PeilSoort::Maaiveld: return GetString(h.links ? 6781 : 6782);
    case PeilSoort::Anker: return TekstMet(6769, {nr, ZijdeNaam(h.links)});
    case PeilSoort::VerendSteunpunt: return TekstMet(6770, {nr});
    case PeilSoort::VastSteunpunt: return TekstMet(6771, {nr});
    case PeilSoort::Inklemming: return TekstMet(6772, {nr});
    case PeilSoort::Vloer: return GetString(6773);
    case PeilSoort::Kracht: return TekstMet(6774, {nr});
    case PeilSoort::Moment: return TekstMet(6775, {nr});
    case PeilSoort::Normaalkracht: return GetString(6776);
    // Water levels and layer boundaries are taken only above the toe.
    case PeilSoort::Top:
    case PeilSoort::Grondwater:
    case PeilSoort::Laag: break;
  }
  return GetString(6779);
}

// Sorts, removes levels closer than 0.1 mm to the one kept before them, and
// merges levels at most 0.02 m apart into their mean.
void OpschonenPeilen(TPeilLijst& lijst, double L) {
  double* const a = lijst.peil.data();
  std::sort(a, a + lijst.aantal);
  int n = 1;
  for (int i = 1; i < lijst.aantal; ++i) {
    if (a[i] - a[n - 1] < 0.0001 && lijst.aantal - (i - n) > 2) continue;
    a[n++] = a[i];
  }
  lijst.aantal = n;

  for (int i = 1; i < lijst.aantal; ++i) {
    if (a[i] - a[i - 1] <= 0.02) {
      a[i - 1] = (a[i - 1] + a[i]) / 2;
      std::copy(a + i + 1, a + lijst.aantal, a + i);
      --lijst.aantal;
    }
  }

  // The wall top and the toe are fixed nodes: a level above the top or close
  // to it belongs to the top, a level at the toe to the toe.
  int van = 0;
  while (van < lijst.aantal && a[van] <= 0.02) ++van;
  int tot = lijst.aantal;
  while (tot > van && a[tot - 1] >= L - 0.0001) --tot;
  a[0] = 0;
  std::copy(a + van, a + tot, a + 1);
  lijst.aantal = tot - van + 1;
  a[lijst.aantal++] = L;
}

// Distinct places of the point moments of all phases, ascending, inside the
// wall: each is refined once however many phases carry it.
int MomentPlaatsen(TRekeninvoer& Invoer, std::array<double, MaxBouwfasen * MaxMomenten>& x, double L) {
  int n = 0;
  for (int p = 1; p <= Aantal(Invoer.AantalBouwfasen, MaxBouwfasen); ++p)
    for (int i = 1; i <= Aantal(Invoer.Momenten.Aantal[p], MaxMomenten); ++i) {
      const double m = Invoer.Momenten.Plaats[p][i];
      if (m > 0 && m < L) x[n++] = m;
    }
  std::sort(x.begin(), x.begin() + n);
  return static_cast<int>(std::unique(x.begin(), x.begin() + n) - x.begin());
}

// Moment places whose place differs from the same moment of the phase before.
int GewijzigdeMomenten(TRekeninvoer& Invoer) {
  int c = 0;
  for (int p = 1; p <= Aantal(Invoer.AantalBouwfasen, MaxBouwfasen); ++p)
    for (int i = 1; i <= Aantal(Invoer.Momenten.Aantal[p], MaxMomenten); ++i)
      if (p == 1 || Invoer.Momenten.Plaats[p][i] != Invoer.Momenten.Plaats[p - 1][i]) ++c;
  return c;
}

enum class Verdeling { Goed,
                       TeVeel,
                       TeWeinig };

// Divides every interval of the level list into elements of about m; the
// nodes below the top go to knoop[1..], their count to aantal.
Verdeling Verdelen(const TPeilLijst& lijst, double m, const double* momenten, int aantalMomenten,
                   std::array<double, MaxElementen + 1>& knoop, int& aantal) {
  aantal = 0;
  knoop[0] = 0;
  for (int i = 0; i + 1 < lijst.aantal; ++i) {
    const double boven = lijst.peil[i], onder = lijst.peil[i + 1];
    const double t = onder - boven;
    const int k = static_cast<int>(std::nearbyint(t / m)) + 1;
    const double h = t / k;
    if (aantal + k > MaxElementen) return Verdeling::TeVeel;
    int extra = 0;
    const auto plaatsen = [&](double z) {
      if (aantal + 1 > MaxElementen) return false;
      knoop[++aantal] = z;
      return true;
    };
    for (int j = 1; j <= k; ++j) {
      const double regulier = j == k ? onder : boven + j * h;
      for (int mi = 0; mi < aantalMomenten; ++mi) {
        const double x = momenten[mi];
        const double z = knoop[aantal];
        if (std::fabs(x - z) < 0.02 * h) {
          // The node above moves up and the moment gets its own node; the
          // wall top itself stays.
          if (aantal == 0 || x - 0.05 * h <= knoop[aantal - 1]) continue;
          knoop[aantal] = x - 0.05 * h;
          if (!plaatsen(x)) return Verdeling::TeVeel;
          ++extra;
        } else if (z < x && x < regulier) {
          if (x - 0.05 * h > z + 0.02 * h) {
            if (!plaatsen(x - 0.05 * h)) return Verdeling::TeVeel;
            ++extra;
          }
          if (z + 0.98 * h > x + 0.05 * h) {
            if (!plaatsen(x + 0.05 * h)) return Verdeling::TeVeel;
            ++extra;
          }
        }
      }
      if (!plaatsen(regulier)) return Verdeling::TeVeel;
    }
  }
  return aantal < MinElementen ? Verdeling::TeWeinig : Verdeling::Goed;
}

// The stop of levels the wall cannot be divided by: the level below the toe
// (with the phase it belongs to), or levels without a division.
FaseRekenToestand::TInvoerStop OnmogelijkeIndeling(const TRekenrun& Run, const TPeilHerkomst* OnderTeen, double Diepte, double L) {
  if (OnderTeen == nullptr) return {Run.Rapport.Fase, ResourceLocalizer::GetString(6779)};
  return {OnderTeen->fase, TekstMet(6768, {PeilNaam(*OnderTeen), Meters(Diepte), Meters(L)})};
}

}  // namespace

void MootIndeling(FaseRekenToestand& T, bool& Gestopt, bool& Onmogelijk) {
  Gestopt = false;
  Onmogelijk = false;
  const double L = T.Run.Invoer.Wand.LengteWand;
  const auto mislukt = [&](const TPeilHerkomst* onderTeen = nullptr, double diepte = 0) {
    T.InvoerStop = OnmogelijkeIndeling(T.Run, onderTeen, diepte, L);
    Gestopt = true;
    Onmogelijk = true;
  };

  TPeilLijst lijst;
  VerzamelenPeilen(T.Run.Invoer, lijst, L);
  for (int i = 0; i < lijst.aantal; ++i)
    if (lijst.peil[i] > 1.00001 * L) return mislukt(&lijst.herkomst[i], lijst.peil[i]);
  OpschonenPeilen(lijst, L);

  std::array<double, MaxBouwfasen * MaxMomenten> momenten;
  const int aantalMomenten = MomentPlaatsen(T.Run.Invoer, momenten, L);
  const int c = GewijzigdeMomenten(T.Run.Invoer);
  // Each interval needs at least one element, and the changed moments must
  // leave room for the regular division.
  if (lijst.aantal - 1 > MaxElementen || c >= 199 || L <= 0) return mislukt();
  double m = std::max(L / 125, L / (199 - c));

  std::array<double, MaxElementen + 1> knoop;
  int aantal = 0;
  Verdeling v = Verdeling::TeVeel;
  // Coarsening and refining alternate only in pathological cases; a bounded
  // number of attempts turns that into a failure instead of a hang.
  for (int poging = 0; poging < 200; ++poging) {
    v = Verdelen(lijst, m, momenten.data(), aantalMomenten, knoop, aantal);
    if (v == Verdeling::Goed) break;
    m *= v == Verdeling::TeVeel ? 1.5 : 0.75;
  }
  if (v != Verdeling::Goed) return mislukt();

  MOOT& diepte = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  diepte[0] = 0;
  diepte[1] = TopKnoop;
  for (int i = 1; i <= aantal; ++i) diepte[i + 1] = knoop[i];
  T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant] = aantal + 1;
  for (int i = 1; i <= aantal + 1; ++i)
    if (diepte[i] <= diepte[i - 1]) return mislukt();
}

}  // namespace ormitra
