#include "ormitra/engine/Grensevenwicht.h"

#include <ClpSimplex.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/engine/WandStijfheden.h"  // WerkendeBreedte, TSectieLoper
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
  bool passief = true;              // a soil stress's upper bound is its passive limit
};

struct TStelsel {
  std::vector<TKolom> kolommen;
  double kracht = 0, moment = 0;  // the constant force and moment, moved to the right
};

// The two balances over the columns, with the water and the loads as
// constants. The moment is taken about the top of the wall.
TStelsel Opstellen(const TGrensProbleem& P) {
  TStelsel S;
  S.kolommen.reserve(2 * P.Knopen.size() + P.Krachten.size());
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
      const double kracht = teken * k.Krachtgewicht, moment = teken * k.Momentgewicht;
      const double mA = links ? k.WrijvingActiefLinks : k.WrijvingActiefRechts;
      const double mP = links ? k.WrijvingPassiefLinks : k.WrijvingPassiefRechts;
      const double s0 = links ? k.NeutraalLinks : k.NeutraalRechts;
      if (mA == 0 && mP == 0) {
        S.kolommen.push_back({i, links, -1, a, p, kracht, moment});
      } else if (a < s0 && s0 < p) {
        // The friction's moment is linear in the stress from the active
        // stress to the neutral one and from there to the passive: the
        // stress as the sum of two parts, each with its own moment, the
        // second one up to the passive limit. Every stress and friction the
        // node can take is such a sum (the first part full before the
        // second grows); a sum whose second part grows first holds a
        // friction the node never has. So every equilibrium of the wall's
        // friction is a solution: where there is none, the wall has none;
        // a solution alone does not prove that it has one.
        const double k1 = -mA / (s0 - a), k2 = mP / (p - s0);
        S.moment += mA - k1 * a;
        S.kolommen.push_back({i, links, -1, a, s0, kracht, moment + k1, false});
        S.kolommen.push_back({i, links, -1, 0, p - s0, kracht, moment + k2});
      } else {
        // No neutral stress between the limits: the friction goes straight
        // from its value at the one to its value at the other.
        const double k1 = p > a ? (mP - mA) / (p - a) : 0;
        S.moment += mA - k1 * a;
        S.kolommen.push_back({i, links, -1, a, p, kracht, moment + k1});
      }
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

// Input beyond any physical size (a bound of 1e300, or one not a number):
// nothing can be decided on it, and the phase is judged by its passes
// alone, as the input check and the report judge such numbers. True for a
// finite number within reach and for an infinite bound.
bool Beslisbaar(double x) { return std::fabs(x) <= 1e15 || std::isinf(x); }

// The same for a column (its bounds and coefficients) and for a whole
// problem (its constants and columns).
bool Beslisbaar(const TKolom& k) {
  return Beslisbaar(k.onder) && Beslisbaar(k.boven) && Beslisbaar(k.kracht1) && Beslisbaar(k.moment1);
}
bool Beslisbaar(const TStelsel& S) {
  if (!Beslisbaar(S.kracht) || !Beslisbaar(S.moment)) return false;
  return std::all_of(S.kolommen.begin(), S.kolommen.end(), [](const TKolom& k) { return Beslisbaar(k); });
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
  TOplossing o;
  if (!Beslisbaar(S)) {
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
    for (int c = 0; c < nk; ++c) {
      if (rijVan[c] < 0) continue;
      const TKolom& k = S.kolommen[c];
      if (k.knoop >= 0) {
        o.rijDuaal[c] = duaal[rijVan[c]];
        continue;
      }
      // Only an end at a yield force holds the balance back as a yield: at
      // its end of no force an anchor is slack, and a dual there says that
      // it would help by pushing, which no anchor does.
      const double bijBoven = k.boven != 0 ? std::fabs(duaal[rijVan[c]]) : 0.0;
      const double bijOnder = k.onder != 0 ? std::fabs(duaal[rijVan[c] + 1]) : 0.0;
      o.rijDuaal[c] = bijBoven + bijOnder;
    }
  }
  return o;
}

}  // namespace

void GrensGewichtenZetten(TGrensProbleem& P) {
  const int n = static_cast<int>(P.Knopen.size()) - 1;
  for (TGrensKnoop& k : P.Knopen) k.Krachtgewicht = k.Momentgewicht = 0;
  // The system loads element c with its nodes' stresses averaged over its
  // length (the first element with node 1's alone) and gives half of it to
  // either node.
  for (int c = 1; c <= n; ++c) {
    const double E = P.Knopen[c].Breedte * P.Knopen[c].Lengte;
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
}

namespace {

// The moments a diaphragm wall's system puts on the wall besides the soil's
// and the loads': the wall friction of each element, its vertical force at
// half the wall's thickness, a couple at the element's lower node (the nodes
// 2..n-1, the section's thickness that of the node above), and the normal
// force on the displaced axis, which the problem cannot hold. The friction
// of a node is that of its stress: at a limit the limit stress times the
// tangent of its wall-friction angle, between them linear in the stress
// down to nothing at the neutral stress. A phase that takes the friction of
// the phase before over carries that friction whatever its stresses.
void WrijvingsmomentenVerzamelen(const TRekenrun& Run, TGrensProbleem& P, int n) {
  const TKnoopstaat& K = Run.Knoop;
  const TFaseKrachten& W = Run.Krachten;
  P.TweedeOrde = DiepwandMomenten(Run.Invoer);
  if (!P.TweedeOrde || !Run.Invoer.Rekenopties.LabdasDoorProgramma) return;
  const int p = P.FaseNr;
  const MOOT& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  TSectieLoper sectie(Run.Invoer);
  for (int i = 1; i <= n - 2; ++i) {
    const double halveDikte = Run.Invoer.Wand.DiepwandEig.Dikte[sectie.Stap(z[i])] / 2;
    const int c = i + 1;
    TGrensKnoop& k = P.Knopen[c];
    if (K.FaseOngewijzigd) {
      const auto& VR = K.VerticaleKrachtRechtsMoot[p];
      const auto& VL = K.VerticaleKrachtLinksMoot[p];
      P.Moment += ((VR[i] - VR[c]) - (VL[i] - VL[c])) * halveDikte;
      continue;
    }
    const double arm = k.Lengte * halveDikte;
    k.NeutraalRechts = K.Knopen.NeutraleSpanningRechts[c];
    k.NeutraalLinks = K.Knopen.NeutraleSpanningLinks[c];
    // Friction down the wall on the right turns it one way, on the left the
    // other.
    if (k.GrondRechts) {
      k.WrijvingActiefRechts = -arm * k.ActiefRechts * std::tan(W.WandwrijvingActiefRechts[c] * GraadNaarRad);
      k.WrijvingPassiefRechts = -arm * k.PassiefRechts * std::tan(W.WandwrijvingPassiefRechts[c] * GraadNaarRad);
    }
    if (k.GrondLinks) {
      k.WrijvingActiefLinks = arm * k.ActiefLinks * std::tan(W.WandwrijvingActiefLinks[c] * GraadNaarRad);
      k.WrijvingPassiefLinks = arm * k.PassiefLinks * std::tan(W.WandwrijvingPassiefLinks[c] * GraadNaarRad);
    }
  }
}

}  // namespace

void GrensProbleemVerzamelen(FaseRekenToestand& T, int n) {
  TKnoopstaat& K = T.Run.Knoop;
  TGrensProbleem& P = T.GrensProbleem;
  const int p = T.FaseNr;
  P.FaseNr = p;
  P.Verzameld = true;
  P.Moment = 0;
  P.Krachten.clear();
  P.Knopen.assign(static_cast<std::size_t>(n + 1), TGrensKnoop{});
  const MOOT& h = T.ElementLengteMoot;
  const bool paal = T.Run.Invoer.Rekenopties.EnkelePaal;
  double z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant][0];
  for (int i = 0; i <= n; ++i) {
    TGrensKnoop& k = P.Knopen[i];
    if (i > 0) z += h[i];
    k.Diepte = z;
    k.Lengte = i > 0 ? h[i] : 0;
    k.Breedte = i > 0 && paal ? K.WerkendeBreedteMoot[i] : 1.0;
    k.Tributair = (k.Lengte + (i < n ? h[i + 1] : 0)) / 2;
    k.GrondRechts = i > 0 && K.Knopen.GrondAanwezigRechts[i];
    k.GrondLinks = i > 0 && K.Knopen.GrondAanwezigLinks[i];
    k.ActiefRechts = K.Knopen.ActieveSpanningRechts[i];
    k.PassiefRechts = K.Knopen.PassieveSpanningRechts[i];
    k.ActiefLinks = K.Knopen.ActieveSpanningLinks[i];
    k.PassiefLinks = K.Knopen.PassieveSpanningLinks[i];
    k.WaterRechts = i > 0 ? K.WaterdrukRechtsMoot[i] : 0;
    k.WaterLinks = i > 0 ? K.WaterdrukLinksMoot[i] : 0;
  }
  GrensGewichtenZetten(P);
  WrijvingsmomentenVerzamelen(T.Run, P, n);
  for (int j = 1; j <= Aantal(T.Run.Invoer.HorizontaleKrachten.Aantal[p], MaxHorizontaleKrachten); ++j) {
    const int i = std::clamp(T.HorizontaleKrachtKnoop[j], 0, n);
    P.Knopen[i].Last += T.Run.Invoer.HorizontaleKrachten.Grootte[p][j] * WerkendeBreedte(T.Run.Invoer, K, i);
  }
  for (int i = 0; i < n; ++i) P.Knopen[i].Last += T.WandlastKnoop[i] * WerkendeBreedte(T.Run.Invoer, K, i);
  for (int j = 1; j <= Aantal(T.Run.Invoer.Momenten.Aantal[p], MaxMomenten); ++j)
    P.Moment += T.Run.Invoer.Momenten.Grootte[p][j] * WerkendeBreedte(T.Run.Invoer, K, std::clamp(T.MomentKnoop[j], 0, n));

  using TSoort = TGrensKracht::TSoort;
  const int nR = Aantal(T.Run.Invoer.Verankering.AantalAnkersRechts[p], MaxAnkers);
  const int nA = nR + Aantal(T.Run.Invoer.Verankering.AantalAnkersLinks[p], MaxAnkers);
  for (int a = 1; a <= nA; ++a) {
    TGrensKracht k;
    k.Soort = TSoort::Anker;
    k.Links = a > nR;
    k.Nummer = k.Links ? a - nR : a;
    k.Knoop = K.AnkerKnoop[a];
    double vloeikracht = 0;
    AnkerBereik(T, a, k.Onder, k.Boven, k.Vloeibereik, &vloeikracht);
    // Only a prestressed anchor not yet fixed has a given force in place of
    // its yield range.
    k.Voorspanning = !k.Vloeibereik;
    k.VrijOnder = std::min(0.0, vloeikracht);
    k.VrijBoven = std::max(0.0, vloeikracht);
    P.Krachten.push_back(k);
  }
  const auto vrij = [&](TSoort soort, int nummer, int knoop) {
    TGrensKracht k;
    k.Soort = soort;
    k.Nummer = nummer;
    k.Knoop = std::clamp(knoop, 0, n);
    P.Krachten.push_back(k);
  };
  for (int j = 1; j <= Aantal(T.Run.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], MaxSteunpunten); ++j)
    vrij(TSoort::VerendSteunpunt, j, K.VerendSteunpuntKnoop[j]);
  for (int j = 1; j <= Aantal(T.Run.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], MaxSteunpunten); ++j)
    vrij(TSoort::VastSteunpunt, j, K.VastSteunpuntKnoop[j]);
  // A fixity holds two nodes: a force and a moment, both free.
  for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j) {
    vrij(TSoort::Inklemming, j, K.InklemmingKnoop[j]);
    vrij(TSoort::Inklemming, j, K.InklemmingKnoop[j] + 1);
  }
  // The floor only pushes, each end towards the side it lies on.
  const int zijde = T.Run.Invoer.OnderwaterbetonZijde[p];
  if (zijde == 1 || zijde == 2)
    for (int knoop : {K.OnderwaterbetonKnoopBoven[p], K.OnderwaterbetonKnoopOnder[p]}) {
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
// the columns can give there.
//
// The most along a normal is a sum over the columns of their vector's
// component times the bound on that side. With the vectors turned into one
// half-plane (a column's vector reversed with its range reversed) and sorted
// by angle, the columns with a positive component along the normal of
// column j (its vector turned a quarter to the left) are exactly those after
// j: one sort and running sums give every normal's sum, n log n in place of
// n squared. Columns parallel to j's vector have no component there, so how
// ties sort does not matter. The few columns with an unbounded side (free
// supports, fixities, the floor) are taken per normal: one that could go on
// without end along it leaves that normal no test.
bool BalansBinnenGrenzen(const TStelsel& S) {
  const double b0 = -S.kracht, b1 = -S.moment;
  if (!Beslisbaar(b0) || !Beslisbaar(b1)) return true;
  struct TRichting {
    double v0, v1, onder, boven;
    bool begrensd;
  };
  std::vector<TRichting> r;
  r.reserve(S.kolommen.size());
  std::size_t grond = 0;  // the soil's columns come first
  for (const TKolom& k : S.kolommen) {
    if (!Beslisbaar(k)) return true;
    if (k.kracht1 == 0 && k.moment1 == 0) continue;
    TRichting c{k.kracht1, k.moment1, k.onder, k.boven, std::isfinite(k.onder) && std::isfinite(k.boven)};
    if (c.v1 < 0 || (c.v1 == 0 && c.v0 < 0)) c = {-c.v0, -c.v1, -c.boven, -c.onder, c.begrensd};
    r.push_back(c);
    if (k.knoop >= 0) grond = r.size();
  }
  if (r.empty()) return std::fabs(b0) + std::fabs(b1) <= 1e-9;
  // The first column's own vector, in both senses: its test is the one a
  // set of parallel vectors, a single segment, needs besides the normal's.
  const TRichting eerste = r.front();
  // Within the half-plane a vector comes before another exactly where it
  // turns left onto it. The nodes' vectors arrive sorted already (their
  // moment over force is the depth of their load, which grows down the
  // wall, and a left side's vector turned over is its right side's): only
  // the few forces after them are sorted and put in place. (A diaphragm
  // wall's friction moves the moments a little and may turn a few out of
  // order: then all are sorted.)
  // A sort orders by the angle itself, which near-parallel vectors cannot
  // make inconsistent.
  const auto voor = [](const TRichting& a, const TRichting& b) { return a.v0 * b.v1 - a.v1 * b.v0 > 0; };
  const auto hoek = [](const TRichting& a, const TRichting& b) { return std::atan2(a.v1, a.v0) < std::atan2(b.v1, b.v0); };
  const auto grondEinde = r.begin() + static_cast<std::ptrdiff_t>(grond);
  if (!std::is_sorted(r.begin(), grondEinde, voor)) {
    std::sort(r.begin(), r.end(), hoek);
  } else {
    // Each force into its place among those before it, in place: the
    // forces are few.
    std::sort(grondEinde, r.end(), hoek);
    for (auto k = grondEinde; k != r.end(); ++k) std::rotate(std::upper_bound(r.begin(), k, *k, voor), k, k + 1);
  }
  std::vector<TRichting> onbegrensd;
  for (const TRichting& c : r)
    if (!c.begrensd) onbegrensd.push_back(c);
  // The sums over the bounded columns of the vector times its lower and
  // upper bound and their sizes (for the tolerance): over all of them, and
  // running, before column j and through it.
  struct TSom {
    double o0 = 0, o1 = 0, b0 = 0, b1 = 0, ao0 = 0, ao1 = 0, ab0 = 0, ab1 = 0;
    void Plus(const TRichting& c) {
      if (!c.begrensd) return;
      o0 += c.v0 * c.onder, o1 += c.v1 * c.onder;
      b0 += c.v0 * c.boven, b1 += c.v1 * c.boven;
      ao0 += c.v0 * std::fabs(c.onder), ao1 += c.v1 * std::fabs(c.onder);
      ab0 += c.v0 * std::fabs(c.boven), ab1 += c.v1 * std::fabs(c.boven);
    }
  };
  TSom alle;
  for (const TRichting& c : r) alle.Plus(c);
  // The test along normal w, given the most and the scale of the bounded
  // columns: false where the right-hand side lies beyond.
  const auto binnen = [&](double w0, double w1, double hoogste, double schaal) {
    const double doel = w0 * b0 + w1 * b1;
    schaal += std::fabs(doel);
    for (const TRichting& c : onbegrensd) {
      const double d = w0 * c.v0 + w1 * c.v1;
      if (d == 0) continue;
      const double x = d > 0 ? c.boven : c.onder;
      if (std::isinf(x)) return true;
      hoogste += d * x;
      schaal += std::fabs(d * x);
    }
    return !(doel > hoogste + 1e-9 * schaal + 1e-12);
  };
  // Columns along the same line (a node's two sides, above all) share
  // their normal: it is tested once, with all of them in neither sum.
  TSom a;
  for (std::size_t j = 0; j < r.size();) {
    const TRichting& c = r[j];
    const double w0 = -c.v1, w1 = c.v0;
    TSom z = a;
    for (; j < r.size() && (&r[j] == &c || w0 * r[j].v0 + w1 * r[j].v1 == 0); ++j) z.Plus(r[j]);
    // Along w the columns after j give their upper bound, those before
    // their lower; against w the other way round.
    const double na0 = alle.b0 - z.b0 + a.o0, na1 = alle.b1 - z.b1 + a.o1;
    const double sa0 = alle.ab0 - z.ab0 - a.ao0, sa1 = alle.ab1 - z.ab1 - a.ao1;
    if (!binnen(w0, w1, w0 * na0 + w1 * na1, w0 * sa0 + w1 * sa1)) return false;
    const double te0 = alle.o0 - z.o0 + a.b0, te1 = alle.o1 - z.o1 + a.b1;
    const double st0 = alle.ao0 - z.ao0 - a.ab0, st1 = alle.ao1 - z.ao1 - a.ab1;
    if (!binnen(-w0, -w1, -(w0 * te0 + w1 * te1), w0 * st0 + w1 * st1)) return false;
    a = z;
  }
  for (const double teken : {1.0, -1.0}) {
    const double w0 = teken * eerste.v0, w1 = teken * eerste.v1;
    double hoogste = 0, schaal = 0;
    for (const TRichting& c : r) {
      if (!c.begrensd) continue;
      const double d = w0 * c.v0 + w1 * c.v1;
      const double x = d > 0 ? c.boven : c.onder;
      hoogste += d * x;
      schaal += std::fabs(d * x);
    }
    if (!binnen(w0, w1, hoogste, schaal)) return false;
  }
  return true;
}

}  // namespace

bool GrensevenwichtHaalbaar(const TGrensProbleem& P) {
  if (!P.Verzameld || P.Knopen.empty()) return true;
  return BalansBinnenGrenzen(Opstellen(P));
}

bool HaalbaarDoorToestand(TRekenrun& Run, const TGrensProbleem& P) {
  // The wall friction's moment makes the balance of a state's stresses
  // another than the one below.
  if (!P.Verzameld || P.Knopen.size() < 2 || P.TweedeOrde) return false;
  const double z0 = P.Knopen.front().Diepte, midden = (z0 + P.Knopen.back().Diepte) / 2;
  double F = 0, M = P.Moment;
  // Per half of the wall the soil stress with the most room to move the
  // force balance: its coefficients and its room either way.
  struct TRuimte {
    double kracht = 0, moment = 0, ruimte = 0, gewicht = 0;
  } ruimte[2];
  for (const TGrensKnoop& k : P.Knopen) {
    const double arm = k.Diepte - z0;
    F += k.Krachtgewicht * (k.WaterRechts - k.WaterLinks) + k.Last;
    M += k.Momentgewicht * (k.WaterRechts - k.WaterLinks) + k.Last * arm;
    if (k.Krachtgewicht == 0 && k.Momentgewicht == 0) continue;
    const int i = static_cast<int>(&k - P.Knopen.data());
    for (bool links : {false, true}) {
      if (!(links ? k.GrondLinks : k.GrondRechts)) continue;
      const double a = links ? k.ActiefLinks : k.ActiefRechts;
      const double p = std::max(a, links ? k.PassiefLinks : k.PassiefRechts);
      const double x = links ? Run.Knoop.KorreldrukLinksMoot[i] : Run.Knoop.KorreldrukRechtsMoot[i];
      if (!(x >= a && x <= p)) return false;
      const double teken = links ? -1 : 1;
      F += teken * k.Krachtgewicht * x;
      M += teken * k.Momentgewicht * x;
      TRuimte& r = ruimte[k.Diepte > midden];
      const double vrij = std::min(x - a, p - x);
      if (vrij * std::fabs(k.Krachtgewicht) > r.gewicht)
        r = {teken * k.Krachtgewicht, teken * k.Momentgewicht, vrij, vrij * std::fabs(k.Krachtgewicht)};
    }
  }
  for (const TGrensKracht& k : P.Krachten) {
    if (k.Soort != TGrensKracht::TSoort::Anker) return false;
    const double T = -(k.Links ? Run.Krachten.AnkerKrachtLinks[k.Nummer] : Run.Krachten.AnkerKrachtRechts[k.Nummer]);
    if (!(T >= k.Onder && T <= k.Boven)) return false;
    F += T;
    M += T * (P.Knopen[std::clamp(k.Knoop, 0, static_cast<int>(P.Knopen.size()) - 1)].Diepte - z0);
  }
  // What the state leaves of the two balances, taken up by the two stresses
  // within their room: then a point of the problem exists.
  const TRuimte &b = ruimte[0], &o = ruimte[1];
  const double det = b.kracht * o.moment - o.kracht * b.moment;
  if (!(std::fabs(det) > 1e-12 * (std::fabs(b.kracht * o.moment) + std::fabs(o.kracht * b.moment)))) return false;
  const double db = (-F * o.moment + M * o.kracht) / det, dO = (-M * b.kracht + F * b.moment) / det;
  return std::fabs(db) <= b.ruimte && std::fabs(dO) <= o.ruimte;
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
      if (k.knoop < 0 || k.links != links || !k.passief) continue;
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
  // A prestressed anchor in the phase it is installed in gives its
  // prestressing force and no more. Where the phase would stand with that
  // anchor as the support it becomes once fixed, the given force decides,
  // not the length of the wall.
  // Where the wall carries its normal force's moment, a solution proves
  // nothing, and neither would this one.
  for (std::size_t f = 0; f < P.Krachten.size() && !P.TweedeOrde; ++f) {
    if (!P.Krachten[f].Voorspanning) continue;
    TGrensProbleem alsSteun = P;
    TGrensKracht& k = alsSteun.Krachten[f];
    k.Onder = k.VrijOnder;
    k.Boven = k.VrijBoven;
    k.Vloeibereik = true;
    k.Voorspanning = false;
    if (GrensevenwichtHaalbaar(alsSteun)) U.VoorspanningBepalend.push_back(P.Krachten[f]);
  }
  if (!U.AnkersInVloei.empty() || !U.VoorspanningBepalend.empty()) U.TeKort = false;
  return U;
}

std::string OorzaakGrensevenwicht(const TGrensUitkomst& U) {
  using ResourceLocalizer::GetString;
  std::string tekst = GetString(7791);
  for (const TGrensUitkomst::TBereik& b : U.PassiefOp)
    tekst.append(" ").append(TekstMet(7792, {ZijdeNaam(b.Links), Meters(b.Van), Meters(b.Tot)}));
  for (const TGrensKracht& k : U.AnkersInVloei)
    tekst.append(" ").append(TekstMet(7793, {std::to_string(k.Nummer), ZijdeNaam(k.Links), FormatFloat("0.0", std::fabs(k.Links ? k.Boven : k.Onder))}));
  if (std::isfinite(U.Benutting))
    tekst.append(" ").append(TekstMet(7794, {AndersDan(U.Benutting, 1, 3)}));
  else
    tekst.append(" ").append(GetString(7795));
  for (const TGrensKracht& k : U.VoorspanningBepalend)
    tekst.append(" ").append(TekstMet(7890, {std::to_string(k.Nummer), ZijdeNaam(k.Links), FormatFloat("0.0", std::fabs(k.Onder))}));
  if (U.TeKort) tekst.append(" ").append(GetString(7796));
  return tekst;
}

}  // namespace ormitra
