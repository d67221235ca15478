#include "ormitra/engine/Knikwetten.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

TWetLijn WetLijnOpVerplaatsing(const TRekeninvoer& Invoer, int FaseNr, const TWetBron& b, double u) {
  const bool links = b.Teken > 0;
  double V = b.Basis;
  if (b.Geschiedenis) {
    bool geldt = false;
    V = OntlastLijn(links, b.Teken, b.ToestandVorig, b.Basis, b.k, u, b.UVorig, b.PassiefVorig, b.ActiefVorig, b.TriVorig, geldt);
  }
  const double k = b.TriLineair ? TriLineaireModulus(Invoer, b.Tri, links, FaseNr, u, b.UVorig, V, b.MVorig) : b.k;
  return {V, k};
}

TKnikWet KnikWetMaken(const TRekeninvoer& Invoer, int FaseNr, const TWetBron& b) {
  TKnikWet w;
  w.Teken = b.Teken;
  w.Water = b.Water;
  w.Wrijving = b.Grond && b.Wrijving;
  w.Actief = b.Actief;
  w.Neutraal = b.Neutraal;
  w.Passief = b.Passief;
  w.TanActief = b.TanActief;
  w.TanPassief = b.TanPassief;
  if (!b.Grond) {
    // Water alone: a law of one piece held at no soil stress.
    w.Lijnen = {{}};
    return w;
  }
  w.Min = b.Min;
  w.Max = b.Max;
  // Where the spring routine may change the line: the displacement the
  // previous phase ended with, and a tri-linear spring's branch points on
  // its passive side, for either intercept the unloading rule gives it.
  std::vector<double> punten;
  const bool tri = b.TriLineair;
  if (FaseNr > 1 && (b.Geschiedenis || tri)) punten.push_back(b.UVorig);
  if (tri) {
    const double richting = b.Teken > 0 ? 1.0 : -1.0;
    punten.push_back(0);
    for (const double kant : {1.0, -1.0}) {
      const double v = WetLijnOpVerplaatsing(Invoer, FaseNr, b, b.UVorig + kant * (1 + std::fabs(b.UVorig))).V;
      for (const double t : TriLineaireKnikken(Invoer, b.Tri, v, b.MVorig))
        if (std::isfinite(t) && t > 0) punten.push_back(richting * t);
    }
  }
  std::sort(punten.begin(), punten.end());
  punten.erase(std::unique(punten.begin(), punten.end()), punten.end());
  // Between two points the stress is straight: its line from two points
  // within, or the spring routine's own line where that is one line there.
  const auto lijnTussen = [&](double x1, double x2) {
    const TWetLijn a = WetLijnOpVerplaatsing(Invoer, FaseNr, b, x1), c = WetLijnOpVerplaatsing(Invoer, FaseNr, b, x2);
    if (a.V == c.V && a.k == c.k) return a;
    const double s1 = a.V + b.Teken * a.k * x1, s2 = c.V + b.Teken * c.k * x2;
    const double k = (s2 - s1) / (b.Teken * (x2 - x1));
    return TWetLijn{s1 - b.Teken * k * x1, k};
  };
  const int m = static_cast<int>(punten.size());
  for (int j = 0; j <= m; ++j) {
    const double van = j == 0 ? -HUGE_VAL : punten[j - 1], tot = j == m ? HUGE_VAL : punten[j];
    TWetLijn l;
    if (m == 0) {
      l = WetLijnOpVerplaatsing(Invoer, FaseNr, b, 0);
    } else if (j == 0) {
      l = lijnTussen(tot - 2 * (1 + std::fabs(tot)), tot - (1 + std::fabs(tot)));
    } else if (j == m) {
      l = lijnTussen(van + (1 + std::fabs(van)), van + 2 * (1 + std::fabs(van)));
    } else {
      l = lijnTussen(van + (tot - van) / 3, tot - (tot - van) / 3);
    }
    // A point where the line does not change is no point of the law.
    if (!w.Lijnen.empty() && w.Lijnen.back().V == l.V && w.Lijnen.back().k == l.k) continue;
    if (!w.Lijnen.empty()) w.Knikken.push_back(van);
    w.Lijnen.push_back(l);
  }
  return w;
}

bool WrijvingInWetten(const FaseRekenToestand& T) {
  // Only a diaphragm wall's friction turns it; a phase that changes nothing
  // takes the previous phase's friction as it stands.
  return T.Raaklijn.WrijvingInStelsel && DiepwandMomenten(T.Run.Invoer) && !(T.Run.Knoop.FaseOngewijzigd && T.FaseNr > 1);
}

void KnikWettenMaken(const FaseRekenToestand& T, const TWetBronnen& Bronnen, int n, TKnikWetten& W) {
  W.Rechts.assign(static_cast<std::size_t>(n + 1), {});
  W.Links.assign(static_cast<std::size_t>(n + 1), {});
  W.Knikken = 0;
  const bool wrijving = WrijvingInWetten(T);
  for (int c = 1; c <= n; ++c)
    for (const bool links : {false, true}) {
      TKnikWet& w = (links ? W.Links : W.Rechts)[static_cast<std::size_t>(c)];
      w = KnikWetMaken(T.Run.Invoer, T.FaseNr, (links ? Bronnen.Links : Bronnen.Rechts)[c]);
      w.Wrijving = w.Wrijving && wrijving;
      // Its own points, and each limit its line can reach (node 1's twice:
      // at its own displacement and at the first element's mean).
      const int grenzen = (std::isfinite(w.Min) && w.Min != w.Max ? 1 : 0) + (std::isfinite(w.Max) && w.Min != w.Max ? 1 : 0);
      W.Knikken += static_cast<int>(w.Knikken.size()) + grenzen * (c == 1 ? 2 : 1) + (w.Wrijving ? 1 : 0);
    }
}

namespace {

int GrensBijLijn(const TKnikWet& w, double lijn) { return lijn <= w.Min ? -1 : lijn >= w.Max ? 1
                                                                                             : 0; }

double LijnWaarde(const TKnikWet& w, int j, double u) {
  const TWetLijn& L = w.Lijnen[static_cast<std::size_t>(j)];
  return L.V + w.Teken * L.k * u;
}

struct TKnikStuk {
  double totaal, keff;
};

// The piece of law w on line j, at the limit g (or on the line), at
// displacement u, as the spring routine gives it to the system.
TKnikStuk StukOpLijn(const TKnikWet& w, int j, int g, double u, bool rest) {
  const TWetLijn& L = w.Lijnen[static_cast<std::size_t>(j)];
  if (g == 0) return {L.V + w.Water, L.k};
  const double grens = g < 0 ? w.Min : w.Max;
  if (!rest || L.k == 0) return {grens + w.Water, 0};
  // The vanishing tangent about the limit force at this displacement.
  const double k = VerdwijnendeRaaklijn * L.k;
  return {grens - w.Teken * k * u + w.Water, k};
}

}  // namespace

void GrondStukkenBijStand(const FaseRekenToestand& T, const TKnikWetten& W, int n, TGrondStukken& S) {
  const MOOT& u = T.Run.Knoop.Knopen.VerplaatsingMoot;
  for (const bool links : {false, true}) {
    const std::vector<TKnikWet>& wetten = links ? W.Links : W.Rechts;
    std::vector<int>& lijn = links ? S.LijnLinks : S.LijnRechts;
    std::vector<int>& grens = links ? S.GrensLinks : S.GrensRechts;
    std::vector<int>& wrijving = links ? S.WrijvingLinks : S.WrijvingRechts;
    lijn.assign(static_cast<std::size_t>(n + 1), 0);
    grens.assign(static_cast<std::size_t>(n + 1), 0);
    wrijving.assign(static_cast<std::size_t>(n + 1), 1);
    for (int c = 1; c <= n; ++c) {
      const TKnikWet& w = wetten[static_cast<std::size_t>(c)];
      const int j = w.Stuk(u[c]);
      const double l = LijnWaarde(w, j, u[c]);
      lijn[static_cast<std::size_t>(c)] = j;
      grens[static_cast<std::size_t>(c)] = GrensBijLijn(w, l);
      wrijving[static_cast<std::size_t>(c)] = l < w.Neutraal ? -1 : 1;
    }
    if (n >= 1) {
      const TKnikWet& w = wetten[1];
      (links ? S.MiddenLinks : S.MiddenRechts) = GrensBijLijn(w, LijnWaarde(w, lijn[1], (u[0] + u[1]) / 2));
    }
  }
}

int GrondWisselen(TGrondStukken& S, const TWissel& w) {
  const std::size_t c = static_cast<std::size_t>(w.Index);
  switch (w.Soort) {
    case TWissel::GrondLijn:
      return std::exchange((w.Links ? S.LijnLinks : S.LijnRechts)[c], w.Naar);
    case TWissel::GrondGrens:
      return std::exchange((w.Links ? S.GrensLinks : S.GrensRechts)[c], w.Naar);
    case TWissel::GrondMidden:
      return std::exchange(w.Links ? S.MiddenLinks : S.MiddenRechts, w.Naar);
    case TWissel::GrondWrijving:
      return std::exchange((w.Links ? S.WrijvingLinks : S.WrijvingRechts)[c], w.Naar);
    default:
      return 0;
  }
}

TWrijvingLijn WrijvingOpStuk(const TKnikWet& w, int j, int g, int f, double u) {
  if (!w.Wrijving) return {};
  const double actief = w.Actief * w.TanActief, passief = w.Passief * w.TanPassief;
  if (g < 0) return {actief, 0};
  if (g > 0) return {passief, 0};
  const TWetLijn& L = w.Lijnen[static_cast<std::size_t>(j)];
  if (!std::isfinite(w.Min) || !std::isfinite(w.Max))
    return {WandwrijvingSpanning(L.V + w.Teken * L.k * u, w.Actief, w.Neutraal, w.Passief, w.TanActief, w.TanPassief), 0};
  // The friction per unit of stress on this side of the neutral stress.
  double per = 0;
  if (f < 0 && w.Neutraal > w.Actief) per = -actief / (w.Neutraal - w.Actief);
  if (f > 0 && w.Passief > w.Neutraal) per = passief / (w.Passief - w.Neutraal);
  return {per * (L.V - w.Neutraal), per * w.Teken * L.k};
}

void KnikTermen(FaseRekenToestand& T, const TKnikWetten& W, int n, const TGrondStukken& S) {
  if (n < 1) return;
  const MOOT& u = T.Run.Knoop.Knopen.VerplaatsingMoot;
  const bool rest = T.Raaklijn.RestRaaklijn, paal = T.Run.Invoer.Rekenopties.EnkelePaal;
  // As the spring routine sets the right side's terms and adds the left
  // side's: the element carries the mean of its nodes' stresses, the first
  // element node 1's alone on the piece of its reading at the element's mean.
  TKnikStuk vorig[2] = {};
  T.WrijvingGegeven = WrijvingInWetten(T);
  for (int c = 1; c <= n; ++c) {
    const std::size_t i = static_cast<std::size_t>(c);
    const double dL = T.ElementLengteMoot[c];
    double belasting = 0, veer = 0, scheef = 0, wrijvingVast = 0, wrijvingHelling = 0;
    for (const bool links : {false, true}) {
      const TKnikWet& w = (links ? W.Links : W.Rechts)[i];
      const int j = (links ? S.LijnLinks : S.LijnRechts)[i];
      const TKnikStuk eigen = StukOpLijn(w, j, (links ? S.GrensLinks : S.GrensRechts)[i], u[c], rest);
      // The first element on node 1's reading at its mean, where asked.
      const TKnikStuk gelezen = c == 1 && T.Raaklijn.EersteElementOpMidden
                                    ? StukOpLijn(w, j, links ? S.MiddenLinks : S.MiddenRechts, (u[0] + u[1]) / 2, rest)
                                    : eigen;
      const TElementTermen e = ElementTermWaarden(c, dL, gelezen.totaal, gelezen.keff, vorig[links].totaal, vorig[links].keff);
      vorig[links] = eigen;
      belasting += links ? -e.belasting : e.belasting;
      veer += e.veer;
      scheef += e.scheef;
      if (T.WrijvingGegeven) {
        const TWrijvingLijn t =
            WrijvingOpStuk(w, j, (links ? S.GrensLinks : S.GrensRechts)[i], (links ? S.WrijvingLinks : S.WrijvingRechts)[i], u[c]);
        const double zin = links ? 1.0 : -1.0;
        wrijvingVast += zin * t.Vast;
        wrijvingHelling += zin * t.Helling;
      }
    }
    T.WrijvingVast[c] = wrijvingVast;
    T.WrijvingHelling[c] = wrijvingHelling;
    const double f = paal ? T.Run.Knoop.WerkendeBreedteMoot[c] : 1.0;
    T.KnoopBelasting[c] = belasting * f;
    T.KnoopVeer[c] = veer * f;
    T.KnoopVeerScheef[c] = scheef * f;
  }
}

namespace {

// The point where a line on the piece g (at a limit or between them) leaves
// it along the step: its value l moving at Helling.
void GrensLezen(TKnikOpStap& eerste, const TKnikWet& w, int g, double l, const TLezing& wat, const MOOT& du,
                TWissel::TSoort soort, int index, bool links) {
  if (!(w.Min < w.Max)) return;
  const double helling = wat.Snelheid(du);
  const auto naar = [&](int stuk) { return TWissel{soort, index, links, stuk}; };
  if (g == 0) {
    if (helling > 0 && std::isfinite(w.Max)) eerste.Nemen(l, helling, w.Max, wat, naar(1));
    if (helling < 0 && std::isfinite(w.Min)) eerste.Nemen(l, helling, w.Min, wat, naar(-1));
  } else if (g > 0) {
    if (helling < 0) eerste.Nemen(l, helling, w.Max, wat, naar(0));
  } else if (helling > 0) {
    eerste.Nemen(l, helling, w.Min, wat, naar(0));
  }
}

}  // namespace

TKnikOpStap EersteKnikVanWetten(const FaseRekenToestand& T, const TKnikWetten& W, int n, const TGrondStukken& S,
                                const MOOT& du, const std::vector<TWissel>* Gehouden) {
  const MOOT& u = T.Run.Knoop.Knopen.VerplaatsingMoot;
  TKnikOpStap eerste;
  eerste.Gehouden = Gehouden;
  for (int c = 1; c <= n; ++c)
    for (const bool links : {false, true}) {
      const std::size_t i = static_cast<std::size_t>(c);
      const TKnikWet& w = (links ? W.Links : W.Rechts)[i];
      const int j = (links ? S.LijnLinks : S.LijnRechts)[i];
      const int m = static_cast<int>(w.Knikken.size());
      // The next point where the line changes, in the step's direction.
      const TLezing eigen{c, c, 1};
      if (du[c] > 0 && j < m)
        eerste.Nemen(u[c], du[c], w.Knikken[static_cast<std::size_t>(j)], eigen, {TWissel::GrondLijn, c, links, j + 1});
      if (du[c] < 0 && j > 0)
        eerste.Nemen(u[c], du[c], w.Knikken[static_cast<std::size_t>(j - 1)], eigen, {TWissel::GrondLijn, c, links, j - 1});
      // The line reaching or leaving a limit: at the node's displacement,
      // and node 1's also at the first element's mean.
      const double f = w.Teken * w.Lijnen[static_cast<std::size_t>(j)].k;
      const double l = LijnWaarde(w, j, u[c]);
      GrensLezen(eerste, w, (links ? S.GrensLinks : S.GrensRechts)[i], l, {c, c, f}, du, TWissel::GrondGrens, c, links);
      // The line passing its neutral stress, where the wall friction bends.
      if (w.Wrijving) {
        const TLezing lijn{c, c, f};
        const double helling = lijn.Snelheid(du);
        const int kant = (links ? S.WrijvingLinks : S.WrijvingRechts)[i];
        if ((kant < 0) == (helling > 0)) eerste.Nemen(l, helling, w.Neutraal, lijn, {TWissel::GrondWrijving, c, links, -kant});
      }
      if (c == 1)
        GrensLezen(eerste, w, links ? S.MiddenLinks : S.MiddenRechts, LijnWaarde(w, j, (u[0] + u[1]) / 2), {0, 1, f}, du,
                   TWissel::GrondMidden, 1, links);
    }
  return eerste;
}

}  // namespace ormitra
