#include "ormitra/engine/Grensevenwicht.h"

#include <ClpSimplex.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandStijfheden.h"  // WerkendeBreedte
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

// LAPACK's handler of an illegal argument, which the factorisation's calls
// never pass. LAPACK leaves it to the program to replace; the library's own
// writes with the Fortran runtime, which a statically linked tool lacks.
extern "C" void xerbla_(const char*, const int*, std::size_t) {}

namespace ormitra {

namespace {

int Aantal(int n, int max) { return std::clamp(n, 0, max); }

constexpr double Oneindig = std::numeric_limits<double>::infinity();

// The columns of the problem: each node side with soil, then each force.
struct TKolom {
  int knoop = -1;  // soil stress of this node, or -1 for force f
  bool links = false;
  int kracht = -1;
  double onder = 0, boven = 0;      // bounds
  double kracht1 = 0, moment1 = 0;  // coefficients in the two balances
};

struct TStelsel {
  std::vector<TKolom> kolommen;
  double kracht = 0, moment = 0;  // the constant force and moment, moved to the right
};

// The two balances over the columns, with the water and the loads as
// constants. The moment is taken about the top of the wall.
TStelsel Opstellen(const TGrensProbleem& P) {
  TStelsel S;
  const double z0 = P.Knopen.empty() ? 0 : P.Knopen.front().Diepte;
  for (int i = 0; i < static_cast<int>(P.Knopen.size()); ++i) {
    const TGrensKnoop& k = P.Knopen[i];
    const double arm = k.Diepte - z0;
    S.kracht += k.Krachtgewicht * (k.WaterRechts - k.WaterLinks) + k.Last;
    S.moment += k.Momentgewicht * (k.WaterRechts - k.WaterLinks) + k.Last * arm;
    if (k.Krachtgewicht == 0 && k.Momentgewicht == 0) continue;
    for (bool links : {false, true}) {
      if (!(links ? k.GrondLinks : k.GrondRechts)) continue;
      const double a = links ? k.ActiefLinks : k.ActiefRechts;
      const double p = std::max(a, links ? k.PassiefLinks : k.PassiefRechts);
      const double teken = links ? -1 : 1;
      S.kolommen.push_back({i, links, -1, a, p, teken * k.Krachtgewicht, teken * k.Momentgewicht});
    }
  }
  S.moment += P.Moment;
  for (int f = 0; f < static_cast<int>(P.Krachten.size()); ++f) {
    const TGrensKracht& k = P.Krachten[f];
    const double arm = P.Knopen[std::clamp(k.Knoop, 0, static_cast<int>(P.Knopen.size()) - 1)].Diepte - z0;
    S.kolommen.push_back({-1, k.Links, f, k.Onder, k.Boven, 1.0, arm});
  }
  return S;
}

double Klp(double x) { return std::isinf(x) ? (x > 0 ? COIN_DBL_MAX : -COIN_DBL_MAX) : x; }

// With Benutting the resistances are scaled by a factor mu, which the
// problem minimises: each soil stress lies between its active stress and
// the active plus mu times its range, each yield range is mu times its own.
// Without, the plain feasibility of the balances within the limits.
struct TOplossing {
  bool optimaal = false;
  double mu = 0;
  std::vector<double> rijDuaal;  // per column with a scaled range: the dual of its upper row
};

TOplossing Oplossen(const TStelsel& S, bool Benutting) {
  const int nk = static_cast<int>(S.kolommen.size());
  std::vector<int> start, index;
  std::vector<double> waarde, onder, boven, doel;
  std::vector<double> rijOnder = {-S.kracht, -S.moment}, rijBoven = {-S.kracht, -S.moment};
  // Per column the rows of its scaled range (-1: none).
  std::vector<int> rijVan(nk, -1);
  for (int c = 0; c < nk; ++c) {
    const TKolom& k = S.kolommen[c];
    start.push_back(static_cast<int>(index.size()));
    index.push_back(0), waarde.push_back(k.kracht1);
    index.push_back(1), waarde.push_back(k.moment1);
    const bool geschaald = Benutting && (k.knoop >= 0 ? k.boven > k.onder : k.kracht >= 0 && k.boven - k.onder > 0 && std::isfinite(k.boven - k.onder));
    if (geschaald) {
      rijVan[c] = static_cast<int>(rijOnder.size());
      index.push_back(rijVan[c]), waarde.push_back(1.0);
      // soil: sigma - mu (p - a) <= a; yield range [l, u] containing 0:
      // the upper and lower ends scale alike, one row for each end.
      rijOnder.push_back(-COIN_DBL_MAX);
      rijBoven.push_back(k.knoop >= 0 ? k.onder : 0.0);
      if (k.knoop < 0) {
        index.push_back(rijVan[c] + 1), waarde.push_back(1.0);
        rijOnder.push_back(0.0);
        rijBoven.push_back(COIN_DBL_MAX);
      }
    }
    // A scaled range is bounded by its rows, the soil's below by its
    // active stress still.
    onder.push_back(geschaald && k.knoop < 0 ? -COIN_DBL_MAX : Klp(k.onder));
    boven.push_back(geschaald ? COIN_DBL_MAX : Klp(k.boven));
    doel.push_back(0);
  }
  if (Benutting) {
    // The column of mu: its coefficient in each scaled row.
    start.push_back(static_cast<int>(index.size()));
    for (int c = 0; c < nk; ++c) {
      if (rijVan[c] < 0) continue;
      const TKolom& k = S.kolommen[c];
      if (k.knoop >= 0) {
        index.push_back(rijVan[c]), waarde.push_back(-(k.boven - k.onder));
      } else {
        index.push_back(rijVan[c]), waarde.push_back(-k.boven);
        index.push_back(rijVan[c] + 1), waarde.push_back(-k.onder);
      }
    }
    onder.push_back(0);
    boven.push_back(COIN_DBL_MAX);
    doel.push_back(1);
  }
  start.push_back(static_cast<int>(index.size()));
  // Input beyond any physical size (a limit of 1e300, or one not a number)
  // leaves nothing the solver can decide: the phase is then judged by its
  // passes alone, as the input check and the report judge such numbers.
  const auto onbeslist = [](const std::vector<double>& v) {
    return std::any_of(v.begin(), v.end(), [](double x) { return !(std::fabs(x) <= 1e15 || std::fabs(x) == COIN_DBL_MAX); });
  };
  TOplossing o;
  if (onbeslist(waarde) || onbeslist(onder) || onbeslist(boven) || onbeslist(rijOnder) || onbeslist(rijBoven)) {
    o.optimaal = true;
    o.rijDuaal.assign(nk, 0.0);
    return o;
  }
  const int nc = static_cast<int>(onder.size()), nr = static_cast<int>(rijOnder.size());
  ClpSimplex lp;
  lp.setLogLevel(0);
  lp.loadProblem(nc, nr, start.data(), index.data(), waarde.data(), onder.data(), boven.data(), doel.data(),
                 rijOnder.data(), rijBoven.data());
  lp.initialSolve();
  o.optimaal = lp.isProvenOptimal();
  if (!o.optimaal) return o;
  if (Benutting) {
    o.mu = lp.primalColumnSolution()[nc - 1];
    const double* duaal = lp.dualRowSolution();
    o.rijDuaal.assign(nk, 0.0);
    for (int c = 0; c < nk; ++c)
      if (rijVan[c] >= 0)
        o.rijDuaal[c] = S.kolommen[c].knoop >= 0 ? duaal[rijVan[c]]
                                                 : std::fabs(duaal[rijVan[c]]) + std::fabs(duaal[rijVan[c] + 1]);
  }
  return o;
}

}  // namespace

TGrensProbleem& LaatsteGrensProbleem() {
  static TGrensProbleem probleem;
  return probleem;
}

void GrensProbleemVerzamelen(const FaseRekenToestand& T, int n) {
  TGrensProbleem& P = LaatsteGrensProbleem();
  const int p = T.FaseNr;
  P.FaseNr = p;
  P.Verzameld = true;
  P.Moment = 0;
  P.Krachten.clear();
  P.Knopen.assign(static_cast<std::size_t>(n + 1), TGrensKnoop{});
  const MOOT& h = T.ElementLengteMoot;
  const bool paal = Rekeninvoer.Rekenopties.EnkelePaal;
  double z = KnoopAfstand[LengteVariant][0];
  for (int i = 0; i <= n; ++i) {
    TGrensKnoop& k = P.Knopen[i];
    if (i > 0) z += h[i];
    k.Diepte = z;
    k.Lengte = i > 0 ? h[i] : 0;
    k.Breedte = i > 0 && paal ? WerkendeBreedteMoot[i] : 1.0;
    k.Tributair = (k.Lengte + (i < n ? h[i + 1] : 0)) / 2;
    k.GrondRechts = i > 0 && Knopen.GrondAanwezigRechts[i];
    k.GrondLinks = i > 0 && Knopen.GrondAanwezigLinks[i];
    k.ActiefRechts = Knopen.ActieveSpanningRechts[i];
    k.PassiefRechts = Knopen.PassieveSpanningRechts[i];
    k.ActiefLinks = Knopen.ActieveSpanningLinks[i];
    k.PassiefLinks = Knopen.PassieveSpanningLinks[i];
    k.WaterRechts = i > 0 ? WaterdrukRechtsMoot[i] : 0;
    k.WaterLinks = i > 0 ? WaterdrukLinksMoot[i] : 0;
  }
  // The system loads element c with its nodes' stresses averaged over its
  // length (the first element with node 1's alone) and gives half of it to
  // either node.
  for (int c = 1; c <= n; ++c) {
    const double E = P.Knopen[c].Breedte * h[c];
    const double arm = (P.Knopen[c - 1].Diepte + P.Knopen[c].Diepte) / 2 - P.Knopen[0].Diepte;
    const auto deel = [&](int i, double w) {
      P.Knopen[i].Krachtgewicht += w;
      P.Knopen[i].Momentgewicht += w * arm;
    };
    if (c == 1) {
      deel(1, E);
    } else {
      deel(c - 1, E / 2);
      deel(c, E / 2);
    }
  }
  for (int j = 1; j <= Aantal(Rekeninvoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++j) {
    const int i = std::clamp(T.HorizontaleKrachtKnoop[j], 0, n);
    P.Knopen[i].Last += Rekeninvoer.HorizontaleKrachten.Grootte[p][j] * WerkendeBreedte(i);
  }
  for (int i = 0; i < n; ++i) P.Knopen[i].Last += T.WandlastKnoop[i] * WerkendeBreedte(i);
  for (int j = 1; j <= Aantal(Rekeninvoer.Momenten.Aantal[p], MaxMomenten); ++j)
    P.Moment += Rekeninvoer.Momenten.Grootte[p][j] * WerkendeBreedte(std::clamp(T.MomentKnoop[j], 0, n));

  using TSoort = TGrensKracht::TSoort;
  const int nR = Aantal(Rekeninvoer.Verankering.AantalAnkersRechts[p], MaxAnkers);
  const int nA = nR + Aantal(Rekeninvoer.Verankering.AantalAnkersLinks[p], MaxAnkers);
  for (int a = 1; a <= nA; ++a) {
    TGrensKracht k;
    k.Soort = TSoort::Anker;
    k.Links = a > nR;
    k.Nummer = k.Links ? a - nR : a;
    k.Knoop = AnkerKnoop[a];
    AnkerBereik(p, a, k.Onder, k.Boven, k.Vloeibereik);
    P.Krachten.push_back(k);
  }
  const auto vrij = [&](TSoort soort, int nummer, int knoop) {
    TGrensKracht k;
    k.Soort = soort;
    k.Nummer = nummer;
    k.Knoop = std::clamp(knoop, 0, n);
    P.Krachten.push_back(k);
  };
  for (int j = 1; j <= Aantal(Rekeninvoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j)
    vrij(TSoort::VerendSteunpunt, j, VerendSteunpuntKnoop[j]);
  for (int j = 1; j <= Aantal(Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j)
    vrij(TSoort::VastSteunpunt, j, VastSteunpuntKnoop[j]);
  // A fixity holds two nodes: a force and a moment, both free.
  for (int j = 1; j <= Aantal(Rekeninvoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j) {
    vrij(TSoort::Inklemming, j, InklemmingKnoop[j]);
    vrij(TSoort::Inklemming, j, InklemmingKnoop[j] + 1);
  }
  // The floor only pushes, each end towards the side it lies on.
  const int zijde = Rekeninvoer.OnderwaterbetonZijde[p];
  if (zijde == 1 || zijde == 2)
    for (int knoop : {OnderwaterbetonKnoopBoven[p], OnderwaterbetonKnoopOnder[p]}) {
      vrij(TSoort::Vloer, 0, knoop);
      P.Krachten.back().Links = zijde == 2;
      (zijde == 1 ? P.Krachten.back().Onder : P.Krachten.back().Boven) = 0;
    }
}

namespace {

// Whether the two balances have a solution within the columns' bounds,
// decided exactly and without a solver: the sums the columns can give form
// a convex set in the plane of (force, moment), the sum of their segments,
// rays and lines, and every edge of that set is parallel to one column's
// vector. The right-hand side lies in it exactly where, for the normal of
// each column's vector in both senses (and the vector itself, for a set that
// is a single segment), it goes no further along that normal than the most
// the columns can give there. Equal to the solver's answer, and some hundred
// times cheaper, so every phase can afford it.
bool BalansBinnenGrenzen(const TStelsel& S) {
  const double b0 = -S.kracht, b1 = -S.moment;
  const auto onbeslist = [](double x) { return !(std::fabs(x) <= 1e15) && !std::isinf(x); };
  if (onbeslist(b0) || onbeslist(b1)) return true;
  std::vector<std::array<double, 2>> normalen;
  for (const TKolom& k : S.kolommen) {
    // Input beyond any physical size is judged by the passes alone, as the
    // solver's path leaves it.
    if (onbeslist(k.onder) || onbeslist(k.boven) || onbeslist(k.kracht1) || onbeslist(k.moment1)) return true;
    if (k.kracht1 == 0 && k.moment1 == 0) continue;
    if (normalen.empty()) normalen.push_back({k.kracht1, k.moment1});
    normalen.push_back({-k.moment1, k.kracht1});
  }
  if (normalen.empty()) return std::fabs(b0) + std::fabs(b1) <= 1e-9;
  for (const std::array<double, 2>& r : normalen)
    for (const double teken : {1.0, -1.0}) {
      const double w0 = teken * r[0], w1 = teken * r[1];
      const double doel = w0 * b0 + w1 * b1;
      double hoogste = 0, schaal = std::fabs(doel);
      bool onbegrensd = false;
      for (const TKolom& k : S.kolommen) {
        const double d = w0 * k.kracht1 + w1 * k.moment1;
        if (d == 0) continue;
        const double x = d > 0 ? k.boven : k.onder;
        if (std::isinf(x)) {
          onbegrensd = true;
          break;
        }
        hoogste += d * x;
        schaal += std::fabs(d * x);
      }
      if (!onbegrensd && doel > hoogste + 1e-9 * schaal + 1e-12) return false;
    }
  return true;
}

}  // namespace

bool GrensevenwichtHaalbaar(const TGrensProbleem& P) {
  if (!P.Verzameld || P.Knopen.empty()) return true;
  return BalansBinnenGrenzen(Opstellen(P));
}

bool GrensevenwichtHaalbaarLP(const TGrensProbleem& P) {
  if (!P.Verzameld || P.Knopen.empty()) return true;
  return Oplossen(Opstellen(P), false).optimaal;
}

TGrensUitkomst GrensevenwichtOplossen(const TGrensProbleem& P) {
  TGrensUitkomst U;
  if (GrensevenwichtHaalbaar(P)) return U;
  U.Haalbaar = false;
  const TStelsel S = Opstellen(P);
  const TOplossing o = Oplossen(S, true);
  if (!o.optimaal) {
    U.Benutting = Oneindig;
    return U;
  }
  U.Benutting = o.mu;
  // What holds the balance back at the least mu: the ranges whose upper
  // end binds (a non-zero dual), the soil's per side in runs of nodes.
  const double drempel = 1e-9;
  const int n = static_cast<int>(P.Knopen.size()) - 1;
  for (bool links : {false, true}) {
    int van = -1, tot = -1;
    const auto sluiten = [&] {
      if (van < 0) return;
      U.PassiefOp.push_back({links, P.Knopen[van].Diepte, P.Knopen[tot].Diepte});
      if (tot >= n - 1) U.TeKort = true;
      van = tot = -1;
    };
    for (std::size_t c = 0; c < S.kolommen.size(); ++c) {
      const TKolom& k = S.kolommen[c];
      if (k.knoop < 0 || k.links != links) continue;
      if (std::fabs(o.rijDuaal[c]) > drempel) {
        if (van >= 0 && k.knoop != tot + 1) sluiten();
        if (van < 0) van = k.knoop;
        tot = k.knoop;
      }
    }
    sluiten();
  }
  for (std::size_t c = 0; c < S.kolommen.size(); ++c) {
    const TKolom& k = S.kolommen[c];
    if (k.kracht >= 0 && std::fabs(o.rijDuaal[c]) > drempel) U.AnkersInVloei.push_back(P.Krachten[k.kracht]);
  }
  if (!U.AnkersInVloei.empty()) U.TeKort = false;
  return U;
}

std::string OorzaakGrensevenwicht(const TGrensUitkomst& U) {
  using ResourceLocalizer::GetString;
  std::string tekst = GetString(7791);
  for (const TGrensUitkomst::TBereik& b : U.PassiefOp)
    tekst += " " + TekstMet(7792, {ZijdeNaam(b.Links), Meters(b.Van), Meters(b.Tot)});
  for (const TGrensKracht& k : U.AnkersInVloei)
    tekst += " " + TekstMet(7793, {std::to_string(k.Nummer), ZijdeNaam(k.Links), FormatFloat("0.0", std::fabs(k.Links ? k.Boven : k.Onder))});
  if (std::isfinite(U.Benutting))
    tekst += " " + TekstMet(7794, {FormatFloat("0.000", U.Benutting)});
  else
    tekst += " " + GetString(7795);
  if (U.TeKort) tekst += " " + GetString(7796);
  return tekst;
}

}  // namespace ormitra
