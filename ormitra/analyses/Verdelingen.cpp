#include "ormitra/analyses/Verdelingen.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "platform/Rekenfout.h"

namespace ormitra {

using platform::Delen;

namespace {

// Exponents beyond +-70 count as the far tail everywhere in these routines.
constexpr double Staartgrens = 70.0;

// The tail polynomial of Abramowitz and Stegun 26.2.17 in t; the second
// coefficient differs in its last digits between the two callers.
double StaartVeelterm(double t, double TweedeCoefficient) {
  return t * (0.31938153 + t * (TweedeCoefficient + t * (1.781477937 + t * (-1.821255978 + t * 1.330274429))));
}

void NulStaart(double& Q, double& f, bool& Binnen) {
  Q = 0;
  f = 0;
  Binnen = false;
}

void EenStaart(double& Q, double& f, bool& Binnen) {
  Q = 1;
  f = 0;
  Binnen = false;
}

}  // namespace

double NormaleDichtheid(double x) {
  const double e = -x * x / 2;
  if (e < -Staartgrens) return 0;
  return 0.39894228 * std::exp(e);
}

double NormaleOverschrijding(double x) {
  const double t = 1 / (1 + 0.2316419 * std::fabs(x));
  const double Q = NormaleDichtheid(x) * StaartVeelterm(t, -0.35656378);
  return x >= 0 ? Q : 1 - Q;
}

void VerdelingNormaal(double x, double Mu, double Sigma, double& Overschrijding, double& Dichtheid, int& Fout) {
  if (Sigma <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  const double z = (x - Mu) / Sigma;
  Dichtheid = NormaleDichtheid(z) / Sigma;
  Overschrijding = NormaleOverschrijding(z);
}

void VerdelingNormaalBoven(double x, double Mu, double Sigma, double c, double& Overschrijding,
                           double& Dichtheid, bool& Binnen, int& Fout) {
  if (Sigma <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  if (x > c) return NulStaart(Overschrijding, Dichtheid, Binnen);
  const double Qc = NormaleOverschrijding((c - Mu) / Sigma);
  // A bound so far below the mean that no probability is left above it
  // divides by zero: the run's error handling takes it.
  const double k = Delen(1, 1 - Qc);
  const double z = (x - Mu) / Sigma;
  Dichtheid = k * NormaleDichtheid(z) / Sigma;
  Overschrijding = 1 - k * (1 - NormaleOverschrijding(z));
  Binnen = true;
}

void VerdelingNormaalOnder(double x, double Mu, double Sigma, double c, double& Overschrijding,
                           double& Dichtheid, bool& Binnen, int& Fout) {
  if (Sigma <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  if (x < c) return EenStaart(Overschrijding, Dichtheid, Binnen);
  const double Qc = NormaleOverschrijding((c - Mu) / Sigma);
  const double z = (x - Mu) / Sigma;
  Dichtheid = Delen(NormaleDichtheid(z) / Sigma, Qc);
  Overschrijding = Delen(NormaleOverschrijding(z), Qc);
  Binnen = true;
}

void VerdelingExponentieel(double x, double a, double b, double& Overschrijding, double& Dichtheid,
                           bool& Binnen, int& Fout) {
  if (b <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  if (x < a) return EenStaart(Overschrijding, Dichtheid, Binnen);
  const double u = -(x - a) / b;
  if (u <= -Staartgrens) return NulStaart(Overschrijding, Dichtheid, Binnen);
  Overschrijding = std::exp(u);
  Dichtheid = Overschrijding / b;
  Binnen = true;
}

void VerdelingGumbelMax(double x, double a, double b, double& Overschrijding, double& Dichtheid, bool& Binnen,
                        int& Fout) {
  if (b <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  const double u = -(x - a) / b;
  if (u < -Staartgrens) return NulStaart(Overschrijding, Dichtheid, Binnen);
  if (u > Staartgrens) return EenStaart(Overschrijding, Dichtheid, Binnen);
  const double e = std::exp(u);
  if (e > Staartgrens) return EenStaart(Overschrijding, Dichtheid, Binnen);
  const double g = std::exp(-e);
  Overschrijding = 1 - g;
  Dichtheid = e * g / b;
  Binnen = true;
}

void VerdelingGumbelMin(double x, double a, double b, double& Overschrijding, double& Dichtheid, bool& Binnen,
                        int& Fout) {
  if (b <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  const double u = (x - a) / b;
  if (u < -Staartgrens) return EenStaart(Overschrijding, Dichtheid, Binnen);
  if (u > Staartgrens) return NulStaart(Overschrijding, Dichtheid, Binnen);
  const double e = std::exp(u);
  if (e > Staartgrens) return NulStaart(Overschrijding, Dichtheid, Binnen);
  Overschrijding = std::exp(-e);
  Dichtheid = std::exp(u - e) / b;
  Binnen = true;
}

void VerdelingWeibull(double x, double a, double b, double c, double& Overschrijding, double& Dichtheid,
                      bool& Binnen, int& Fout) {
  if (b <= 0 || c <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  if (x <= a) return EenStaart(Overschrijding, Dichtheid, Binnen);
  const double u = (x - a) / b;
  int e2 = 0;
  const double w = Machtsverheffen(u, c, e2);
  if (w > Staartgrens || e2 != 0) return NulStaart(Overschrijding, Dichtheid, Binnen);
  Overschrijding = std::exp(-w);
  Dichtheid = (c / b) * (w / u) * Overschrijding;
  Binnen = true;
}

void VerdelingUniform(double x, double a, double b, double& Overschrijding, double& Dichtheid, bool& Binnen,
                      int& Fout) {
  if (a >= b) {
    Fout = 1;
    return;
  }
  Fout = 0;
  if (x < a) return EenStaart(Overschrijding, Dichtheid, Binnen);
  if (x > b) return NulStaart(Overschrijding, Dichtheid, Binnen);
  Dichtheid = 1 / (b - a);
  Overschrijding = (b - x) * Dichtheid;
  Binnen = true;
}

void VerdelingLognormaal(double x, double m, double s, double& Overschrijding, double& Dichtheid, bool& Binnen,
                         int& Fout) {
  if (m <= 0 || s <= 0) {
    Fout = 1;
    return;
  }
  Fout = 0;
  if (x <= 0) return EenStaart(Overschrijding, Dichtheid, Binnen);
  const double SigmaL = std::sqrt(std::log(1 + (s / m) * (s / m)));
  const double MuL = std::log(m) - SigmaL * SigmaL / 2;
  // A deviation so small against the mean that the log-spread underflows
  // divides by zero: the run's error handling takes it.
  const double zL = Delen(std::log(x) - MuL, SigmaL);
  Dichtheid = NormaleDichtheid(zL) / (x * SigmaL);
  Overschrijding = NormaleOverschrijding(zL);
  Binnen = true;
}

void VerdelingBerekenen(int Code, double x, double P1, double P2, double P3, double& Overschrijding,
                        double& Dichtheid, bool& Binnen, int& Fout) {
  switch (Code) {
    case VerdelingNormaalCode:
      VerdelingNormaal(x, P1, P2, Overschrijding, Dichtheid, Fout);
      if (Fout == 0) Binnen = true;
      return;
    case VerdelingNormaalBovenCode:
      return VerdelingNormaalBoven(x, P1, P2, P3, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingNormaalOnderCode:
      return VerdelingNormaalOnder(x, P1, P2, P3, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingExponentieelCode:
      return VerdelingExponentieel(x, P1, P2, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingGumbelMaxCode:
      return VerdelingGumbelMax(x, P1, P2, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingGumbelMinCode:
      return VerdelingGumbelMin(x, P1, P2, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingWeibullCode:
      return VerdelingWeibull(x, P1, P2, P3, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingUniformCode:
      return VerdelingUniform(x, P1, P2, Overschrijding, Dichtheid, Binnen, Fout);
    case VerdelingLognormaalCode:
      return VerdelingLognormaal(x, P1, P2, Overschrijding, Dichtheid, Binnen, Fout);
    default:
      Fout = 1;
  }
}

double Machtsverheffen(double x, double y, int& Fout) {
  Fout = 0;
  if (y == std::trunc(y) && std::fabs(y) < 2147483647.0) {
    if (y == 0) return 1;
    long long n = static_cast<long long>(std::fabs(y));
    const bool Negatief = y < 0;
    const double L = std::fabs(x) > 1 ? std::fabs(1e38 / x) : 1e38;
    double r = 1;
    // |x| = 1 keeps |r| = 1 and a zero r stays zero: the remaining
    // multiplications cannot change the result, so they are skipped.
    if (std::fabs(x) == 1) {
      r = (n % 2 == 1) ? x : 1;
      n = 0;
    }
    for (; n > 0 && r != 0; --n) {
      r *= x;
      if (std::fabs(r) > L) {
        Fout = 1;
        return 0;
      }
    }
    if (Negatief) {
      if (r == 0) {
        Fout = 1;
        return 0;
      }
      return 1 / r;
    }
    return r;
  }
  if (x < 0) {
    Fout = 2;
    return 0;
  }
  if (x == 0) return 0;
  const double t = y * std::log(x);
  if (t >= Staartgrens) {
    Fout = 1;
    return 0;
  }
  if (t < -Staartgrens) return 0;
  return std::exp(t);
}

double InverseNormaal(double p) {
  bool Omgekeerd = false;
  if (p > 0.5) {
    p = 1 - p;
    Omgekeerd = true;
  }
  if (p == 0) p = 1e-20;
  // ln(1/p^2) written as -2 ln p, so that a tiny p cannot overflow 1/p^2.
  const double t = std::sqrt(-2 * platform::Logaritme(p));
  const double z =
      t - (2.515517 + 0.802853 * t + 0.010328 * t * t) / (1 + 1.432788 * t + 0.189269 * t * t + 0.001308 * t * t * t);
  return Omgekeerd ? -z : z;
}

double StandaardNormaleDichtheid(double x) { return 0.3989422804 * std::exp(-0.5 * x * x); }

double FaalKans(double Beta) {
  if (Beta < 0) return 1 - FaalKans(-Beta);
  const double t = 1 / (1 + 0.2316419 * Beta);
  return StandaardNormaleDichtheid(Beta) * StaartVeelterm(t, -0.356563782);
}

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

}  // namespace ormitra
