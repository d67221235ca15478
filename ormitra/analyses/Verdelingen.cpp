#include "ormitra/analyses/Verdelingen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace ormitra {

double StandaardNormaalOnder(double x) { return 0.5 * std::erfc(-x / std::sqrt(2.0)); }
double StandaardNormaalBoven(double x) { return 0.5 * std::erfc(x / std::sqrt(2.0)); }

double StandaardNormaalKwantiel(double p) {
  if (std::isnan(p) || p < 0 || p > 1) return std::numeric_limits<double>::quiet_NaN();
  if (p == 0) return -std::numeric_limits<double>::infinity();
  if (p == 1) return std::numeric_limits<double>::infinity();
  // A rational start good to about 1e-9 relative (three regions: the lower
  // tail, the middle and the upper tail by symmetry), then one step of
  // Halley's method on Phi(x) - p, which squares that error away.
  static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                 1.383577518672690e+02, -3.066479806614716e+01, 2.506628277459239e+00};
  static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                 6.680131188771972e+01, -1.328068155288572e+01};
  static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                 -2.549732539343734e+00, 4.374664141464968e+00, 2.938163982698783e+00};
  static constexpr double d[] = {7.784695709041462e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                 3.754408661907416e+00};
  constexpr double Laag = 0.02425;
  const auto Staart = [&](double q) {
    const double t = std::sqrt(-2 * std::log(q));
    return (((((c[0] * t + c[1]) * t + c[2]) * t + c[3]) * t + c[4]) * t + c[5]) /
           ((((d[0] * t + d[1]) * t + d[2]) * t + d[3]) * t + 1);
  };
  double x = 0;
  if (p < Laag) {
    x = Staart(p);
  } else if (p > 1 - Laag) {
    x = -Staart(1 - p);
  } else {
    const double q = p - 0.5, r = q * q;
    x = (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
        (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1);
  }
  // The residual in the tail the point lies in, so that it keeps its
  // relative precision there.
  const double e = x <= 0 ? StandaardNormaalOnder(x) - p : (1 - p) - StandaardNormaalBoven(x);
  const double u = e * std::sqrt(2 * std::numbers::pi) * std::exp(x * x / 2);
  if (std::isfinite(u)) x -= u / (1 + x * u / 2);
  return x;
}

double StandaardNormaleDichtheid(double x) { return std::exp(-0.5 * x * x) / std::sqrt(2 * std::numbers::pi); }

double FaalKans(double Beta) { return StandaardNormaalBoven(Beta); }

double InverseNormaal(double p) { return -StandaardNormaalKwantiel(p == 0 ? 1e-20 : p); }

namespace {

// The standard normal value of the probabilities F and 1 - F, from the
// smaller of the two so that neither tail loses its digits.
double UitKansen(double F, double Q) { return F <= Q ? StandaardNormaalKwantiel(F) : -StandaardNormaalKwantiel(Q); }

// -ln(1 - F) = -ln Q, from whichever of the two keeps its digits.
double MinLogBoven(double F, double Q) { return F < 0.5 ? -std::log1p(-F) : -std::log(Q); }

// Parameters of the normal distribution of ln x of a lognormal variable.
struct TLogParameters {
  double Lambda, Zeta;
};
TLogParameters LogParameters(const TVerdeling& v) {
  const double r = v.Spreiding / v.Gemiddelde;
  const double Zeta = std::sqrt(std::log1p(r * r));
  return {std::log(v.Gemiddelde) - Zeta * Zeta / 2, Zeta};
}

}  // namespace

bool GeldigeParameters(const TVerdeling& v) {
  switch (v.Code) {
    case VerdelingNormaalCode:
    case VerdelingNormaalBovenCode:
    case VerdelingNormaalOnderCode: return v.Spreiding > 0;
    case VerdelingExponentieelCode:
    case VerdelingGumbelMaxCode:
    case VerdelingGumbelMinCode: return v.B > 0;
    case VerdelingWeibullCode: return v.B > 0 && v.C > 0;
    case VerdelingUniformCode: return v.A < v.B;
    case VerdelingLognormaalCode: return v.Gemiddelde > 0 && v.Spreiding > 0;
    default: return false;
  }
}

TKansen Kansen(const TVerdeling& v, double x) {
  TKansen k;
  const auto Normaal = [&](double z, double Schaal) {
    k.F = StandaardNormaalOnder(z);
    k.Q = StandaardNormaalBoven(z);
    k.f = StandaardNormaleDichtheid(z) / Schaal;
    k.u = z;
    k.Binnen = true;
  };
  const auto Uit = [&] {
    k.u = UitKansen(k.F, k.Q);
    k.Binnen = true;
  };
  switch (v.Code) {
    case VerdelingNormaalBovenCode:
    case VerdelingNormaalOnderCode: {
      const double z = (x - v.Gemiddelde) / v.Spreiding, zc = (v.C - v.Gemiddelde) / v.Spreiding;
      const bool Boven = v.Code == VerdelingNormaalBovenCode;
      // The probability left by the truncation, and the one between x and
      // the bound, each from the tail it lies in.
      const double Rest = Boven ? StandaardNormaalOnder(zc) : StandaardNormaalBoven(zc);
      const double Tussen = std::fabs(z > 0 ? StandaardNormaalBoven(std::min(z, zc)) - StandaardNormaalBoven(std::max(z, zc))
                                            : StandaardNormaalOnder(std::max(z, zc)) - StandaardNormaalOnder(std::min(z, zc)));
      if (Boven) {
        k.F = x >= v.C ? 1 : StandaardNormaalOnder(z) / Rest;
        k.Q = x >= v.C ? 0 : Tussen / Rest;
      } else {
        k.F = x <= v.C ? 0 : Tussen / Rest;
        k.Q = x <= v.C ? 1 : StandaardNormaalBoven(z) / Rest;
      }
      Uit();
      k.Binnen = Boven ? x <= v.C : x >= v.C;
      k.f = k.Binnen ? StandaardNormaleDichtheid(z) / (v.Spreiding * Rest) : 0;
      return k;
    }
    case VerdelingExponentieelCode:
    case VerdelingWeibullCode: {
      const bool Weibull = v.Code == VerdelingWeibullCode;
      // The exponential support starts at a itself, the Weibull one
      // strictly above it.
      if (Weibull ? x <= v.A : x < v.A) break;
      const double t = (x - v.A) / v.B;
      const double c = Weibull ? v.C : 1;
      const double w = std::pow(t, c);
      k.Q = std::exp(-w);
      k.F = -std::expm1(-w);
      k.f = c / v.B * std::pow(t, c - 1) * k.Q;
      Uit();
      return k;
    }
    case VerdelingGumbelMaxCode:
    case VerdelingGumbelMinCode: {
      const bool Max = v.Code == VerdelingGumbelMaxCode;
      const double e = std::exp((Max ? -1 : 1) * (x - v.A) / v.B);
      (Max ? k.F : k.Q) = std::exp(-e);
      (Max ? k.Q : k.F) = -std::expm1(-e);
      // Far in the tail e * exp(-e) is 0 * infinity: no density is left.
      k.f = std::isfinite(e) ? e * std::exp(-e) / v.B : 0;
      Uit();
      return k;
    }
    case VerdelingUniformCode:
      if (x < v.A) break;
      k.F = std::min(1.0, (x - v.A) / (v.B - v.A));
      k.Q = std::max(0.0, (v.B - x) / (v.B - v.A));
      Uit();
      k.Binnen = x <= v.B;
      k.f = k.Binnen ? 1 / (v.B - v.A) : 0;
      return k;
    case VerdelingLognormaalCode: {
      if (x <= 0) break;
      const TLogParameters l = LogParameters(v);
      Normaal((std::log(x) - l.Lambda) / l.Zeta, x * l.Zeta);
      return k;
    }
    default:
      Normaal((x - v.Gemiddelde) / v.Spreiding, v.Spreiding);
      return k;
  }
  // Below the support.
  k.u = -std::numeric_limits<double>::infinity();
  return k;
}

double WaardeBijKans(const TVerdeling& v, double u) {
  const double F = StandaardNormaalOnder(u), Q = StandaardNormaalBoven(u);
  switch (v.Code) {
    case VerdelingNormaalBovenCode: {
      const double zc = (v.C - v.Gemiddelde) / v.Spreiding, Rest = StandaardNormaalOnder(zc);
      // Phi(z) = F Rest, or 1 - Phi(z) = (1 - Phi(zc)) + Q Rest.
      const double p = F * Rest, q = StandaardNormaalBoven(zc) + Q * Rest;
      return std::min(v.C, v.Gemiddelde + v.Spreiding * UitKansen(p, q));
    }
    case VerdelingNormaalOnderCode: {
      const double zc = (v.C - v.Gemiddelde) / v.Spreiding, Rest = StandaardNormaalBoven(zc);
      const double p = StandaardNormaalOnder(zc) + F * Rest, q = Q * Rest;
      return std::max(v.C, v.Gemiddelde + v.Spreiding * UitKansen(p, q));
    }
    case VerdelingExponentieelCode: return v.A + v.B * MinLogBoven(F, Q);
    case VerdelingWeibullCode: return v.A + v.B * std::pow(MinLogBoven(F, Q), 1 / v.C);
    case VerdelingGumbelMaxCode: return v.A - v.B * std::log(MinLogBoven(Q, F));
    case VerdelingGumbelMinCode: return v.A + v.B * std::log(MinLogBoven(F, Q));
    case VerdelingUniformCode: return F <= Q ? v.A + (v.B - v.A) * F : v.B - (v.B - v.A) * Q;
    case VerdelingLognormaalCode: {
      const TLogParameters l = LogParameters(v);
      return std::exp(l.Lambda + l.Zeta * u);
    }
    default: return v.Gemiddelde + u * v.Spreiding;
  }
}

}  // namespace ormitra
