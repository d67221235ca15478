#include "ormitra/analyses/Faalvlakzoeker.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace ormitra {

namespace {

constexpr double Oneindig = std::numeric_limits<double>::infinity();

// v divided by its length; a vector of zeros stays so.
TFaalvlakZoeker::TPunt Eenheid(TFaalvlakZoeker::TPunt v) {
  double Som = 0;
  for (double x : v) Som += x * x;
  if (Som > 0)
    for (double& x : v) x /= std::sqrt(Som);
  return v;
}

// The middle of a and b, true where it lies strictly between them: a
// bracket whose ends are neighbouring numbers can be halved no further,
// however fine the precision asked for.
bool Midden(double a, double b, double& m) {
  m = 0.5 * (a + b);
  return m > a && m < b;
}

double Lengte(const TFaalvlakZoeker::TPunt& v) {
  double Som = 0;
  for (double x : v) Som += x * x;
  return std::sqrt(Som);
}

}  // namespace

TFaalvlakZoeker::TFaalvlakZoeker(int n, TToets Toets, double Nauw, double MaxAfstand)
    : Onder(n, -Oneindig),
      Boven(n, Oneindig),
      Vast(n, false),
      n_(n),
      toets_(std::move(Toets)),
      nauw_(Nauw),
      maxAfstand_(MaxAfstand),
      invloed_(n, true) {}

TFaalvlakZoeker::TOordeel TFaalvlakZoeker::Proef(const TPunt& u) {
  ++evaluaties_;
  return toets_(u);
}

TFaalvlakZoeker::TPunt TFaalvlakZoeker::Langs(const TPunt& d, double t) const {
  TPunt v(n_);
  for (int k = 0; k < n_; ++k) v[k] = t * d[k];
  return v;
}

double TFaalvlakZoeker::Uitgang(const TPunt& d) const {
  double t = Oneindig;
  for (int k = 0; k < n_; ++k) {
    if (d[k] > 0) t = std::min(t, Boven[k] / d[k]);
    if (d[k] < 0) t = std::min(t, Onder[k] / d[k]);
  }
  return t;
}

TFaalvlakZoeker::TPunt TFaalvlakZoeker::InBox(TPunt u) const {
  for (int k = 0; k < n_; ++k) u[k] = std::clamp(u[k], Onder[k], Boven[k]);
  return u;
}

TFaalvlakZoeker::TPunt TFaalvlakZoeker::Toelaatbaar(TPunt d) const {
  // A coordinate whose bound lies at the origin itself (a level at the top
  // of the wall that may only go down) would end every line that leans
  // across it at once: such a line runs along that bound instead.
  for (int k = 0; k < n_; ++k)
    if ((d[k] > 0 && !(Boven[k] > 0)) || (d[k] < 0 && !(Onder[k] < 0))) d[k] = 0;
  return Eenheid(std::move(d));
}

TFaalvlakZoeker::TLijn TFaalvlakZoeker::Lijn(const TPunt& Richting, double Tot, double Verplicht) {
  // Out from the origin in steps until a point fails, then halving between
  // the last point that stood and the first that failed. A step is never
  // longer than half a unit: a face met at a glancing angle may fail only
  // on a short stretch of the line.
  TLijn l;
  const TPunt d = Toelaatbaar(Richting);
  l.Richting = d;
  if (Lengte(d) == 0) return l;
  Tot = std::min(Tot, Uitgang(d));
  if (!(Tot > 0)) return l;
  const double Stap = std::max(0.5, 20 * nauw_);
  double WOnder = oorsprong_, WBoven = 0;
  // The standing point before Onder, none yet.
  double tVorig = -1, WVorig = std::nan("");
  // The point at t: to Boven where it fails, else to Onder.
  const auto Naar = [&](double t) {
    const TOordeel o = Proef(Langs(d, t));
    if (o.Faalt) {
      l.Boven = t;
      WBoven = o.Waarde;
    } else {
      tVorig = l.Onder;
      WVorig = WOnder;
      l.Onder = t;
      WOnder = o.Waarde;
    }
    return o;
  };
  for (;;) {
    double t = std::min(Glad ? GladStap(l.Onder, WOnder, tVorig, WVorig, Stap) : l.Onder + Stap, Tot);
    if (Verplicht > l.Onder && Verplicht < t) t = Verplicht;
    if (Naar(t).Faalt) break;
    if (t >= Tot) return l;
  }
  if (Glad) {
    Snijden(l, Naar, WOnder, WBoven);
  } else {
    for (double m = 0; l.Boven - l.Onder > nauw_ && Midden(l.Onder, l.Boven, m);) Naar(m);
  }
  // Where the value itself crosses 0 between the two, the crossing lies
  // where the straight line through them puts it.
  if (!Glad && WOnder > 0 && WBoven <= 0) {
    const double t = l.Onder + (l.Boven - l.Onder) * WOnder / (WOnder - WBoven);
    if (t > l.Onder && t < l.Boven) {
      const TOordeel o = Proef(Langs(d, t));
      if (o.Faalt || o.Waarde <= NulMarge) {
        l.Boven = t;
      } else {
        l.Onder = t;
        WOnder = o.Waarde;
      }
    }
  }
  l.WaardeOnder = WOnder;
  l.Gevonden = true;
  return l;
}

template <class F>
void TFaalvlakZoeker::Snijden(TLijn& l, F& Naar, const double& WOnder, const double& WBoven) {
  // A smooth value's crossing of 0 between the last standing and the first
  // failing point: where the straight line through their values puts it
  // (Illinois' rule: the value of an end that stays twice is halved, so
  // that it moves too), until the failing point's value lies within a
  // hundredth of the margin of the limit, so that the point printed lies
  // on the face however small its distance; halving where a point gives no
  // value.
  double fo = WOnder, fb = WBoven;
  int zijde = 0;
  for (int i = 0; i < MaxSnijdingen; ++i) {
    const bool waarden = std::isfinite(fo) && std::isfinite(fb) && fo > 0 && fb <= 0;
    if (waarden ? -WBoven <= 0.01 * NulMarge : l.Boven - l.Onder <= nauw_) return;
    if (!(l.Boven - l.Onder > 1e-12 * l.Boven)) return;
    double t = waarden ? l.Onder + (l.Boven - l.Onder) * fo / (fo - fb) : 0.5 * (l.Onder + l.Boven);
    if (!(t > l.Onder && t < l.Boven)) t = 0.5 * (l.Onder + l.Boven);
    if (Naar(t).Faalt) {
      fb = WBoven;
      if (zijde == 1) fo *= 0.5;
      zijde = 1;
    } else {
      fo = WOnder;
      if (zijde == -1) fb *= 0.5;
      zijde = -1;
    }
  }
}

double TFaalvlakZoeker::GladStap(double t, double w, double tVorig, double wVorig, double Stap) const {
  // Where the value falls, the next point lies a little beyond where the
  // line through the last two values crosses 0, so that the crossing is
  // bracketed closely; elsewhere the distance at most doubles. Without two
  // values the step is the plain one.
  if (!(t > tVorig) || tVorig < 0 || !std::isfinite(w) || !std::isfinite(wVorig)) return t + Stap;
  const double Helling = (w - wVorig) / (t - tVorig);
  const double Verder = std::max(Stap, t);
  if (!(Helling < 0)) return t + Verder;
  return t + std::clamp(1.2 * w / -Helling, 2 * nauw_, Verder);
}

TFaalvlakZoeker::TPunt TFaalvlakZoeker::Gradient(const TLijn& l) {
  // Minus the value's gradient points into the failure region, and the
  // face's nearest point lies along it where the face is plane. Each
  // coordinate moves a fifth of a unit, inward where the box ends.
  constexpr double h = 0.2;
  if (!std::isfinite(l.WaardeOnder)) return {};
  const TPunt q0 = Langs(l.Richting, l.Onder);
  TPunt g(n_, 0.0);
  for (int k = 0; k < n_; ++k) {
    if (Vast[k] || !invloed_[k]) continue;
    TPunt q = q0;
    q[k] = q0[k] + h <= Boven[k] ? q0[k] + h : q0[k] - h;
    q = InBox(std::move(q));
    const double dq = q[k] - q0[k];
    if (dq == 0) continue;
    const TOordeel o = Proef(q);
    if (!std::isfinite(o.Waarde)) return {};
    g[k] = -(o.Waarde - l.WaardeOnder) / dq;
  }
  return Eenheid(g);
}

TFaalvlakZoeker::TPunt TFaalvlakZoeker::Normaal(const TLijn& l) {
  // The normal of the face at the failure point of line l, pointing into
  // the failure region: moved by Stap along coordinate k, the failure point
  // along the line's direction comes s_k nearer the origin than before, and
  // the normal's component k is s_k / Stap. All zeros where no coordinate
  // moves the face.
  if (Glad)
    if (TPunt g = Gradient(l); !g.empty()) return g;
  constexpr double Stap = 1;
  constexpr double MaxVerschuiving = 4;
  const TPunt& d = l.Richting;
  const double Kier = l.Boven - l.Onder;
  TPunt g(n_, 0.0);
  for (int k = 0; k < n_; ++k) {
    if (Vast[k] || !invloed_[k]) continue;
    TPunt q = Langs(d, l.Onder);
    q[k] += Stap;
    const auto Punt = [&](double s) {
      TPunt v = q;
      for (int j = 0; j < n_; ++j) v[j] += s * d[j];
      return InBox(std::move(v));
    };
    // Out from the moved point, doubling, in the sense that changes its
    // state (forward where it stands, backward where it fails), then
    // halving: a stands, b fails.
    const bool faaltHier = Faalt(Punt(0));
    const double zin = faaltHier ? -1 : 1;
    double hier = 0, daar = Kier, stap = Kier;
    bool anders = Faalt(Punt(zin * daar)) != faaltHier;
    while (!anders && daar < MaxVerschuiving) {
      hier = daar;
      stap *= 2;
      daar = std::min(hier + stap, MaxVerschuiving);
      anders = Faalt(Punt(zin * daar)) != faaltHier;
    }
    double a = zin * (faaltHier ? daar : hier), b = zin * (faaltHier ? hier : daar);
    for (double m = 0; b - a > nauw_ && Midden(a, b, m);) {
      if (Faalt(Punt(m)))
        b = m;
      else
        a = m;
    }
    g[k] = (0.5 * Kier - 0.5 * (a + b)) / Stap;
  }
  return Eenheid(g);
}

TFaalvlakZoeker::TLijn TFaalvlakZoeker::Lokaal(TLijn Beste) {
  // From the failure point of a line to the nearest one of its face: the
  // nearest point of the face's plane lies along its normal; where that
  // does not bring the failure point nearer, a direction between the two
  // may.
  constexpr int MaxRichtingen = 25;
  for (int i = 0; i < MaxRichtingen; ++i) {
    const TPunt g = Normaal(Beste);
    if (std::all_of(g.begin(), g.end(), [](double x) { return x == 0; })) break;
    bool Beter = false;
    for (double Deel : {1.0, 0.5, 0.25}) {
      TPunt r(n_);
      for (int k = 0; k < n_; ++k) r[k] = Beste.Richting[k] + Deel * (g[k] - Beste.Richting[k]);
      TLijn l = Lijn(Eenheid(r), Beste.Boven);
      if (l.Gevonden && l.Boven < Beste.Boven - nauw_) {
        Beste = std::move(l);
        Beter = true;
        break;
      }
    }
    if (!Beter) break;
  }
  return Beste;
}

TFaalvlakZoeker::TUitkomst TFaalvlakZoeker::Zoeken(const TPunt& Start) {
  const TOordeel Oorsprong = Proef(TPunt(n_, 0.0));
  if (Oorsprong.Faalt) return {true, 0, Eenheid(Start)};
  oorsprong_ = Oorsprong.Waarde;
  // Far out along each axis: a coordinate that changes nothing there in
  // either sense is left out of every search.
  struct TAs {
    int k;
    double zin;
  };
  std::vector<TAs> Assen;
  for (int k = 0; k < n_; ++k) {
    invloed_[k] = false;
    if (Vast[k]) continue;
    for (double zin : {1.0, -1.0}) {
      TPunt e(n_, 0.0);
      e[k] = zin;
      const double t = std::min(maxAfstand_, Uitgang(e));
      if (!(t > 0)) continue;
      const TOordeel o = Proef(Langs(e, t));
      // What the point gives is found to a tolerance of its own: a value
      // that moved by no more than the margin of the limit that far out
      // is the same value.
      if (!o.Faalt && std::fabs(o.Waarde - Oorsprong.Waarde) <= NulMarge) continue;
      invloed_[k] = true;
      Assen.push_back({k, zin});
    }
  }
  TLijn Beste;
  const TPunt d = Eenheid(Start);
  if (Lengte(d) > 0) {
    Beste = Lijn(d, maxAfstand_, Lengte(Start));
    if (Beste.Gevonden) Beste = Lokaal(std::move(Beste));
  }
  for (const TAs& a : Assen) {
    TPunt e(n_, 0.0);
    e[a.k] = a.zin;
    // A face whose nearest point beats the best one found crosses its axis
    // within a few times that distance, unless it lies almost along it.
    TLijn l = Lijn(e, Beste.Gevonden ? std::min(2 * Beste.Boven, maxAfstand_) : maxAfstand_);
    if (!l.Gevonden) continue;
    l = Lokaal(std::move(l));
    if (!Beste.Gevonden || l.Boven < Beste.Boven - nauw_) Beste = std::move(l);
  }
  if (!Beste.Gevonden) return {};
  return {true, Beste.Boven, Beste.Richting};
}

}  // namespace ormitra
