#pragma once
// Probability distributions of the reliability analysis: the standard
// normal distribution, its quantile and density, and the nine parametric
// distributions a stochast can have, each with its distribution function
// and exceedance (every tail to the precision of a double), its density,
// the standard normal value u with Phi(u) = F(x) and the inverse of that
// transform. Pure routines without state: the analysis measures its
// distances in standard normal space with them, its stochasts take their
// normal tail approximation from them, the report prints the failure
// probability of a reliability index with them, and the distribution plots
// of the water-level input sample them.

namespace ormitra {

// Distribution codes as the project stores them.
inline constexpr int VerdelingNormaalCode = 1;
inline constexpr int VerdelingNormaalBovenCode = 2;  // truncated on the right
inline constexpr int VerdelingNormaalOnderCode = 3;  // truncated on the left
inline constexpr int VerdelingExponentieelCode = 4;
inline constexpr int VerdelingGumbelMaxCode = 5;
inline constexpr int VerdelingGumbelMinCode = 6;
inline constexpr int VerdelingWeibullCode = 7;
inline constexpr int VerdelingUniformCode = 8;
inline constexpr int VerdelingLognormaalCode = 9;

// The standard normal distribution function Phi(x) and its upper tail
// 1 - Phi(x) to the precision of a double, each without cancellation in its
// own tail.
double StandaardNormaalOnder(double x);
double StandaardNormaalBoven(double x);
// The standard normal quantile: x with Phi(x) = p, to the precision of a
// double; minus and plus infinity at p = 0 and p = 1, not a number outside.
double StandaardNormaalKwantiel(double p);
// The standard normal density.
double StandaardNormaleDichtheid(double x);

// The failure probability of reliability index Beta: 1 - Phi(Beta).
double FaalKans(double Beta);
// Its inverse: the reliability index of failure probability p, with p = 0
// taken as 1e-20 (an index of 9.26).
double InverseNormaal(double p);

// A distribution as the project holds it: its code (1..9), the mean and
// standard deviation of codes 1 to 3 and 9 (the lognormal one's of the
// variable itself), a, b and c of codes 4 to 8, and the truncation bound c
// of codes 2 and 3:
//   2, 3  the normal distribution restricted to x <= c, or x >= c, and
//         renormalised;
//   4     F = 1 - exp(-(x - a)/b), x >= a;
//   5     F = exp(-exp(-(x - a)/b)) (type I extreme of largest values);
//   6     F = 1 - exp(-exp((x - a)/b)) (type I extreme of smallest values);
//   7     F = 1 - exp(-((x - a)/b)^c), x > a (Weibull);
//   8     uniform on [a, b].
struct TVerdeling {
  int Code = VerdelingNormaalCode;
  double Gemiddelde = 0, Spreiding = 0;
  double A = 0, B = 0, C = 0;
};

// Whether the parameters are valid: a positive deviation (codes 1 to 3), b
// above 0 (4 to 6), b and c above 0 (7), a below b (8), a positive mean and
// deviation (9). A code outside 1..9 has none.
bool GeldigeParameters(const TVerdeling& v);

// The distribution at x: F and 1 - F each from the tail it lies in, the
// density, the standard normal value u with Phi(u) = F (minus or plus
// infinity at or beyond the ends of the support), and whether x lies in the
// closed support (at a truncation bound or an end of the uniform
// distribution inclusive; the Weibull and lognormal supports start strictly
// above a and 0). Only for valid parameters.
struct TKansen {
  double F = 0, Q = 1, f = 0, u = 0;
  bool Binnen = false;
};
TKansen Kansen(const TVerdeling& v, double x);

// The inverse of the transform: the value x with F(x) = Phi(u). Only for
// valid parameters and a u that is a number.
double WaardeBijKans(const TVerdeling& v, double u);

}  // namespace ormitra
