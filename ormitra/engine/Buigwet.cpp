#include "ormitra/engine/Buigwet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

using namespace stelsel;

namespace {

// A straight piece of one side's law between the moment magnitudes Van and
// Tot: the curvature's magnitude Vast + Helling x.
struct TZijdeStuk {
  double Van, Tot, Vast, Helling;
  double Bij(double x) const { return Vast + Helling * x; }
};

// Two values of a law that are one line's to within its rounding.
bool Gelijk(double a, double b) { return std::fabs(a - b) <= 1e-9 * (std::fabs(a) + std::fabs(b)) + 1e-300; }

// The pieces of g on [a, b], where g is straight but for a few points where
// it bends (a stiffness held at a bound): the lines g follows just inside
// either end are one line where they are one and meet g halfway; else they
// meet where g bends, and each side of that point is fitted again. Left
// with its chord after a few splits, where the law is not straight at all.
template <class G>
void Passen(const G& g, double a, double b, int diepte, std::vector<TZijdeStuk>& stukken) {
  const double w = b - a, midden = a + w / 2;
  const double xa1 = a + w * 1e-4, xa2 = a + w * 2e-4, xb2 = b - w * 2e-4, xb1 = b - w * 1e-4;
  const double ga1 = g(xa1), ga2 = g(xa2), gb2 = g(xb2), gb1 = g(xb1);
  const auto lijn = [&](double x1, double g1, double x2, double g2) {
    const double helling = (g2 - g1) / (x2 - x1);
    return TZijdeStuk{a, b, g1 - helling * x1, helling};
  };
  const TZijdeStuk links = lijn(xa1, ga1, xa2, ga2), rechts = lijn(xb2, gb2, xb1, gb1);
  const bool een = Gelijk(links.Bij(midden), rechts.Bij(midden)) && Gelijk(links.Bij(b), rechts.Bij(b)) && Gelijk(links.Bij(midden), g(midden));
  if (een || diepte >= 8) {
    stukken.push_back(lijn(xa1, ga1, xb1, gb1));
    return;
  }
  double c = links.Helling != rechts.Helling ? (rechts.Vast - links.Vast) / (links.Helling - rechts.Helling) : midden;
  if (!(c > a + w * 1e-3 && c < b - w * 1e-3)) c = midden;
  Passen(g, a, c, diepte + 1, stukken);
  Passen(g, c, b, diepte + 1, stukken);
}

// A section's curvature does not fall as its moment grows. The secants
// can say it does: a node that cracked with a moment just above its
// cracking moment takes the uncracked secant between where it starts to
// unload and that cracking moment, and the cracked one on either side, so
// its curvature drops across that band and rises again beyond it. A law
// that falls turns the path back where nothing of the wall gives way; the
// curvature is held at the largest it reached until the law rises past it.
void Stijgend(std::vector<TZijdeStuk>& stukken) {
  std::vector<TZijdeStuk> uit;
  uit.reserve(2 * stukken.size());
  double hoogste = 0;
  for (const TZijdeStuk& s : stukken) {
    const double begin = s.Bij(s.Van);
    // A piece fitted just inside its ends may start a rounding below where
    // the one before ended.
    const double schaal = std::max({std::fabs(hoogste), std::fabs(begin), std::isfinite(s.Tot) ? std::fabs(s.Bij(s.Tot)) : 0.0});
    if (begin >= hoogste - 1e-9 * schaal && s.Helling >= 0) {
      uit.push_back(s);
    } else if (s.Helling > 0 && (hoogste - s.Vast) / s.Helling < s.Tot) {
      const double x = std::max(s.Van, (hoogste - s.Vast) / s.Helling);
      if (x > s.Van) uit.push_back({s.Van, x, hoogste, 0});
      uit.push_back({x, s.Tot, s.Vast, s.Helling});
    } else {
      uit.push_back({s.Van, s.Tot, std::max(hoogste, begin), 0});
    }
    const TZijdeStuk& l = uit.back();
    hoogste = std::max(hoogste, std::isfinite(l.Tot) ? l.Bij(l.Tot) : l.Bij(l.Van));
  }
  stukken = std::move(uit);
}

// One side's law: the pieces of |M| / EI(M) from 0 to the ultimate moment,
// and the secant of the ultimate point beyond it; q is what the law gives on
// that side (its points, its ultimate point), Stijfheid(M) its stiffness at
// a moment M of the side.
template <class S>
bool ZijdeMaken(const TSecansOpMoment& q, const S& Stijfheid, double teken, std::vector<TZijdeStuk>& stukken, double& Mu) {
  if (!(q.Mu > 0) || !(q.Ku > 0) || !std::isfinite(q.Mu / q.Ku)) return false;
  Mu = q.Mu;
  std::vector<double> punten;
  punten.reserve(q.Punten.size() + 2);
  punten.push_back(0);
  punten.push_back(q.Mu);
  for (const double p : q.Punten)
    if (p > 0 && p < q.Mu) punten.push_back(p);
  std::sort(punten.begin(), punten.end());
  punten.erase(std::unique(punten.begin(), punten.end()), punten.end());
  bool goed = true;
  const auto g = [&](double x) {
    const double EI = Stijfheid(teken * x);
    if (!(EI > 0) || !std::isfinite(EI)) goed = false;
    return EI > 0 ? x / EI : 0.0;
  };
  for (std::size_t j = 0; j + 1 < punten.size(); ++j) Passen(g, punten[j], punten[j + 1], 0, stukken);
  stukken.push_back({q.Mu, HUGE_VAL, 0, q.Ku / q.Mu});
  Stijgend(stukken);
  return goed;
}

// The law of a secant law given as Zijde(teken), what it gives on the side
// of the sign teken, and Stijfheid(M), its stiffness at M.
template <class Z, class S>
bool UitSecans(const Z& Zijde, const S& Stijfheid, TBuigwet& W) {
  std::vector<TZijdeStuk> plus, min;
  plus.reserve(16);
  min.reserve(16);
  double MuPlus = 0, MuMin = 0;
  if (!ZijdeMaken(Zijde(1.0), Stijfheid, 1, plus, MuPlus) || !ZijdeMaken(Zijde(-1.0), Stijfheid, -1, min, MuMin)) return false;
  W.MuMin = -MuMin;
  W.MuMax = MuPlus;
  // The pieces along the moment from -inf to +inf: a piece of the negative
  // side at magnitude x has the curvature -(Vast + Helling x), at M = -x:
  // -Vast + Helling M.
  struct TStuk {
    double Van, Tot;
    TBuigLijn Lijn;
  };
  std::vector<TStuk> stukken;
  stukken.reserve(plus.size() + min.size());
  for (auto s = min.rbegin(); s != min.rend(); ++s) stukken.push_back({-s->Tot, -s->Van, {-s->Vast, s->Helling}});
  for (const TZijdeStuk& s : plus) stukken.push_back({s.Van, s.Tot, {s.Vast, s.Helling}});
  // Where the secant law jumps (the unloading secant beside the loading one
  // at the moment where unloading starts, an uncracked stiffness beside the
  // cracking point), the path needs a law it can follow: the jump is taken
  // over a ten-thousandth of the moment beyond the point, on the far side
  // from zero.
  W.Knikken.clear();
  W.Lijnen.clear();
  W.Knikken.reserve(2 * stukken.size());
  W.Lijnen.reserve(2 * stukken.size() + 1);
  const auto nemen = [&](double van, const TBuigLijn& l) {
    if (!W.Lijnen.empty()) {
      const TBuigLijn& vorig = W.Lijnen.back();
      // One line where they agree in their slope and a unit moment off the
      // point (a line through zero has no intercept to compare).
      const double q = van + 1;
      if (Gelijk(vorig.Buigzaamheid, l.Buigzaamheid) && Gelijk(vorig.Bij(q), l.Bij(q))) return;
      W.Knikken.push_back(van);
    }
    W.Lijnen.push_back(l);
  };
  for (std::size_t j = 0; j < stukken.size(); ++j) {
    const TStuk& s = stukken[j];
    if (j == 0) {
      nemen(-HUGE_VAL, s.Lijn);
      continue;
    }
    const TStuk& vorig = stukken[j - 1];
    const double p = s.Van, links = vorig.Lijn.Bij(p), rechts = s.Lijn.Bij(p);
    if (Gelijk(links, rechts) || p == 0) {
      nemen(p, s.Lijn);
      continue;
    }
    const double breedte = 1e-4 * std::fabs(p);
    if (p > 0) {
      const double eind = p + breedte, helling = (s.Lijn.Bij(eind) - links) / breedte;
      nemen(p, {links - helling * p, helling});
      nemen(eind, s.Lijn);
    } else {
      // The piece before ends a little short of the point.
      const double begin = p - breedte, waarde = vorig.Lijn.Bij(begin), helling = (rechts - waarde) / breedte;
      nemen(begin, {waarde - helling * begin, helling});
      nemen(p, s.Lijn);
    }
  }
  return true;
}

}  // namespace

bool BuigwetUitSecans(const TSecansWet& Wet, TBuigwet& W) {
  return UitSecans(
      Wet, [&](double M) { return Wet(M).EI; }, W);
}

bool BuigingAlsWet(const TRekeninvoer& Invoer, TMKappaStijfheid Stijfheidswet) { return !Invoer.Wand.DamwandGekozen && Stijfheidswet == nullptr; }

namespace {

// What a node's law is taken from: its section, its normal force and its
// history, as the sections' routine reads them. A law taken from the same
// is the same law.
TBuigBron BronVan(const FaseRekenToestand& T, int i, int s, double N) {
  const TRekeninvoer& I = T.Run.Invoer;
  const TDiepwandEig& dw = I.Wand.DiepwandEig;
  const TDiepwandResultaten& r = T.Run.Pass.Diepwand;
  TBuigBron b;
  b.Sectie = s;
  b.N = N;
  b.Kruip = T.FaseNr == I.AantalBouwfasen && dw.KruipAktief[s] && dw.KruipCoefficient[s] > 0 && T.Instellingen.LangeDuur;
  b.KruipCoefficient = b.Kruip ? dw.KruipCoefficient[s] : 0;
  b.Factoren = T.Run.Toestand.MetPartieleFactoren;
  b.Lijn[0] = static_cast<std::uint8_t>(r.KappaLijnLinks[i]);
  b.Lijn[1] = static_cast<std::uint8_t>(r.KappaLijnRechts[i]);
  b.Grootste[0] = r.MaxMomentLinks[i];
  b.Grootste[1] = r.MaxMomentRechts[i];
  b.Gescheurd[0] = r.GescheurdLinks[i];
  b.Gescheurd[1] = r.GescheurdRechts[i];
  return b;
}

// Each inner node's source at the normal force the node arrays now hold,
// as the wall's stiffness takes it (WandStijfheden), with the node's history
// as the phase started: f(i, source), until f returns false.
template <class F>
void ElkeKnoop(const FaseRekenToestand& T, int n, const F& f) {
  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  TSectieLoper sectie(T.Run.Invoer);
  for (int i = 1; i < n; ++i) {
    const int s = sectie.Stap(z[i]);
    if (!f(i, BronVan(T, i, s, T.Run.Knoop.NormaalkrachtMoot[T.FaseNr][i]))) return;
  }
}

// One side of a node's section (0: tension at the left face, moments >= 0)
// as its secant law asks it.
struct TZijdeSecans {
  TMKappaSecans Secans;
  TSecansOpMoment Zijde;
};

TZijdeSecans ZijdeSecans(const FaseRekenToestand& T, const TMKappaKader& kader, const TBuigBron& b, int zijde) {
  const TRekeninvoer& I = T.Run.Invoer;
  const TDiepwandEig& dw = I.Wand.DiepwandEig;
  const int s = b.Sectie;
  const bool links = zijde == 0;
  const TMKappaPunten P = MKappaDoorsnede(kader, links, true, dw.Dikte[s], dw.DekkingLinks[s], dw.AsWapLinks[s], dw.DekkingRechts[s],
                                          dw.AsWapRechts[s], dw.fck[s], dw.fcm[s], dw.fs[s], dw.Ec[s], b.N, false, b.Kruip, b.KruipCoefficient);
  TZijdeSecans z{TMKappaSecans(I, P, links, b.N, dw.Dikte[s], dw.DekkingLinks[s], dw.AsWapLinks[s], dw.DekkingRechts[s], dw.AsWapRechts[s],
                               dw.fck[s], dw.fcm[s], dw.fs[s], dw.Ec[s], b.Lijn[zijde], b.Grootste[zijde], b.Gescheurd[zijde], b.Factoren,
                               b.Kruip, b.KruipCoefficient),
                 {}};
  // The diagram's points, and where a node that went further down its
  // diagram than it now carries starts to unload.
  z.Zijde.Punten = {P.Mr * 1e-6, P.Me * 1e-6, P.Mpl * 1e-6};
  if (b.Lijn[zijde] > 1) z.Zijde.Punten.push_back(std::fabs(0.975 * b.Grootste[zijde]) * 1e-6);
  z.Zijde.Mu = P.Mu * 1e-6;
  z.Zijde.Ku = P.Ku * 1e3;
  return z;
}

// The stiffness (kNm2/m) of a side at the moment M; none (0) where the
// section gives no diagram there.
double StijfheidBij(const TZijdeSecans& z, double M) {
  double EI = 0;
  return z.Secans.StijfheidBij(M, EI) == 0 ? EI * 1e-9 : 0;
}

}  // namespace

void BuigwettenMaken(const FaseRekenToestand& T, int n, TBuigwetten& W, const TBuigwetten* Vorige) {
  TBuigwetten oud = std::move(W);
  W.Knoop.clear();
  W.Normaalkracht.clear();
  W.Knikken = 0;
  if (!BuigingAlsWet(T.Run.Invoer, T.Instellingen.Stijfheidswet) || n < 2) return;
  std::vector<TBuigwet> wetten(static_cast<std::size_t>(n));
  std::vector<double> normaal(static_cast<std::size_t>(n), 0.0);
  const TMKappaKader kader = MKappaKaderRun(T.Run.Invoer);
  // A node whose law was taken from the same before keeps that law: the
  // normal force moves at some nodes only from one state to the next.
  const auto gelijk = [](const TBuigwetten* v, std::size_t k, const TBuigBron& b) {
    return v != nullptr && k < v->Knoop.size() && v->Knoop[k].Bron && *v->Knoop[k].Bron == b;
  };
  int knikken = 0;
  bool gelukt = true;
  ElkeKnoop(T, n, [&](int i, const TBuigBron& b) {
    const std::size_t k = static_cast<std::size_t>(i);
    TBuigwet& w = wetten[k];
    normaal[k] = b.N;
    if (gelijk(&oud, k, b)) {
      w = std::move(oud.Knoop[k]);
    } else if (gelijk(Vorige, k, b)) {
      w = Vorige->Knoop[k];
    } else {
      const TZijdeSecans zijden[2] = {ZijdeSecans(T, kader, b, 0), ZijdeSecans(T, kader, b, 1)};
      gelukt = UitSecans([&](double teken) -> const TSecansOpMoment& { return zijden[teken >= 0 ? 0 : 1].Zijde; },
                         [&](double M) { return StijfheidBij(zijden[M >= 0 ? 0 : 1], M); }, w);
      w.Bron = b;
    }
    knikken += static_cast<int>(w.Knikken.size());
    return gelukt;
  });
  if (!gelukt) return;
  W.Knoop = std::move(wetten);
  W.Normaalkracht = std::move(normaal);
  W.Knikken = knikken;
}

double BuigAfwijkingBijStand(const FaseRekenToestand& T, const TBuigwetten& W, const std::vector<int>& Stukken, int n) {
  if (W.Leeg()) return 0;
  double verschil = 0, grootste = 0;
  const TMKappaKader kader = MKappaKaderRun(T.Run.Invoer);
  ElkeKnoop(T, n, [&](int i, const TBuigBron& b) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double M = MiddenMoment(T.ElementLengteMoot, T.Run.Knoop.MomentMoot, i);
    const double was = W.Knoop[k].Lijnen[static_cast<std::size_t>(Stukken[k])].Bij(M);
    // Only the side of the node's moment is asked.
    const TZijdeSecans z = ZijdeSecans(T, kader, b, M >= 0 ? 0 : 1);
    const double EI = StijfheidBij(z, M);
    // Beyond the ultimate moment the law goes on with the secant there.
    const double Mu = z.Zijde.Mu, Ku = z.Zijde.Ku;
    const double nu = EI > 0 ? M / EI : Mu > 0 && Ku > 0 ? M * Ku / Mu
                                                         : HUGE_VAL;
    verschil = std::max(verschil, std::fabs(nu - was));
    grootste = std::max(grootste, std::fabs(was));
    return true;
  });
  return grootste > 0 ? verschil / grootste : 0;
}

bool BuigwettenGelden(const FaseRekenToestand& T, const TBuigwetten& W) {
  const auto& N = T.Run.Knoop.NormaalkrachtMoot[T.FaseNr];
  for (std::size_t i = 1; i < W.Normaalkracht.size(); ++i)
    if (W.Normaalkracht[i] != N[static_cast<int>(i)]) return false;
  return true;
}

TLezing MiddenMomentLezing(const MOOT& h, int i) {
  const double hA = h[i], hB = h[i + 1], som = 2 * (hA + hB);
  TLezing l{i, i, 1};
  l.Moment = true;
  l.Boven = hA / som;
  l.Onder = hB / som;
  return l;
}

double MiddenMoment(const MOOT& h, const MOOT& m, int i) {
  const double hA = h[i], hB = h[i + 1];
  return (hA * m[i - 1] + (hA + hB) * m[i] + hB * m[i + 1]) / (2 * (hA + hB));
}

void BuigStukkenBijStand(const FaseRekenToestand& T, const TBuigwetten& W, int n, std::vector<int>& Stukken) {
  Stukken.assign(W.Knoop.size(), 0);
  if (W.Leeg()) return;
  for (int i = 1; i < n; ++i)
    Stukken[static_cast<std::size_t>(i)] = W.Knoop[static_cast<std::size_t>(i)].Stuk(MiddenMoment(T.ElementLengteMoot, T.Run.Knoop.MomentMoot, i));
}

void BuigTermen(FaseRekenToestand& T, const TBuigwetten& W, int n, const std::vector<int>& Stukken) {
  if (W.Leeg()) return;
  const MOOT& h = T.ElementLengteMoot;
  for (int i = 1; i < n; ++i) {
    const TBuigwet& w = W.Knoop[static_cast<std::size_t>(i)];
    const TBuigLijn& l = w.Lijnen[static_cast<std::size_t>(Stukken[static_cast<std::size_t>(i)])];
    const double hA = h[i], hB = h[i + 1];
    // The equation's curvature times the half elements beside the node:
    // (hA + hB) / 2 x (Kromming0 + Buigzaamheid x the mean moment).
    TStelselRij& r = T.Stelsel.Rij[i];
    r.Eigen(Kromming, Moment) = (hA + hB) * 0.25 * l.Buigzaamheid;
    r.Buur(Kromming, Moment) = hA * 0.25 * l.Buigzaamheid;
    r.Onder(Kromming, Moment) = hB * 0.25 * l.Buigzaamheid;
    r.Rechterlid(Kromming) -= (hA + hB) * 0.5 * l.Kromming0;
  }
}

double BuigAfwijking(const FaseRekenToestand& T, const TBuigwetten& W, const std::vector<int>& Stukken, const TBuigwetten& Nu,
                     int n) {
  if (W.Leeg()) return 0;
  if (Nu.Leeg() || Nu.Knoop.size() != W.Knoop.size()) return 1;
  double verschil = 0, grootste = 0;
  for (int i = 1; i < n; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    const double M = MiddenMoment(T.ElementLengteMoot, T.Run.Knoop.MomentMoot, i);
    const double was = W.Knoop[k].Lijnen[static_cast<std::size_t>(Stukken[k])].Bij(M);
    verschil = std::max(verschil, std::fabs(Nu.Knoop[k].Kromming(M) - was));
    grootste = std::max(grootste, std::fabs(was));
  }
  return grootste > 0 ? verschil / grootste : 0;
}

TKnikOpStap EersteKnikVanBuiging(const FaseRekenToestand& T, const TBuigwetten& W, int n, const std::vector<int>& Stukken,
                                 const MOOT& dm) {
  TKnikOpStap eerste;
  if (W.Leeg()) return eerste;
  const MOOT& h = T.ElementLengteMoot;
  const MOOT& m = T.Run.Knoop.MomentMoot;
  for (int i = 1; i < n; ++i) {
    const TBuigwet& w = W.Knoop[static_cast<std::size_t>(i)];
    const int j = Stukken[static_cast<std::size_t>(i)];
    const int aantal = static_cast<int>(w.Knikken.size());
    const TLezing wat = MiddenMomentLezing(h, i);
    const double helling = wat.Snelheid(dm, dm), M = MiddenMoment(h, m, i);
    if (helling > 0 && j < aantal) eerste.Nemen(M, helling, w.Knikken[static_cast<std::size_t>(j)], wat, {TWissel::Buiging, i, false, j + 1});
    if (helling < 0 && j > 0) eerste.Nemen(M, helling, w.Knikken[static_cast<std::size_t>(j - 1)], wat, {TWissel::Buiging, i, false, j - 1});
  }
  return eerste;
}

TCapaciteitOpStap EersteCapaciteit(const FaseRekenToestand& T, const TBuigwetten& W, int n, const MOOT& dm) {
  TCapaciteitOpStap eerste;
  if (W.Leeg()) return eerste;
  const MOOT& h = T.ElementLengteMoot;
  const MOOT& m = T.Run.Knoop.MomentMoot;
  // The law reads each node's moment as its elements' weighted mean; the
  // section is judged on the node's own moment, which at a peak is the
  // larger: the capacity is reached where either reaches it.
  const auto nemen = [&](int i, const TBuigwet& w, double M, double helling) {
    // Only a moment that comes to the capacity from within it: one the state
    // already has beyond it is the state's to judge.
    const double grens = helling > 0 ? w.MuMax : w.MuMin;
    if (helling == 0 || !std::isfinite(grens) || !(helling > 0 ? M < grens : M > grens)) return;
    const double a = (grens - M) / helling;
    if (a >= 0 && a < eerste.Fractie) eerste = {a, i, grens};
  };
  for (int i = 1; i < n; ++i) {
    const TBuigwet& w = W.Knoop[static_cast<std::size_t>(i)];
    nemen(i, w, MiddenMoment(h, m, i), MiddenMomentLezing(h, i).Snelheid(dm, dm));
    nemen(i, w, m[i], dm[i]);
  }
  return eerste;
}

}  // namespace ormitra
