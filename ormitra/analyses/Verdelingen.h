#pragma once
// Probability distributions of the reliability analysis: the standard normal
// density and upper tail, nine parametric distributions with their
// exceedance probability and density at a point, the normal quantile, the
// failure probability of a reliability index and a real power function with
// an error code. Pure routines without state; the normal tail approximation
// and the distribution plots of the water-level input use them.
//
// The normal tail and quantile are the polynomial approximations of
// Abramowitz and Stegun (26.2.17, |error| < 7.5e-8, and 26.2.23,
// |error| < 4.5e-4); every value here inherits their accuracy.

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

// Standard normal density; exactly 0 where -x^2/2 < -70.
double NormaleDichtheid(double x);
// Standard normal exceedance Q(x) = 1 - Phi(x); exactly 0 above sqrt(140)
// and exactly 1 below -sqrt(140), through the density's cut-off.
double NormaleOverschrijding(double x);

// Every distribution: Overschrijding = Q(x) = 1 - F(x), Dichtheid = f(x),
// Binnen true where both came from the formulas (false outside the support
// and in the far tails, where Q is exactly 0 or 1 and f is 0), Fout 0 for
// valid parameters and 1 otherwise, in which case the other outputs keep
// their values. The normal distribution has no Binnen.
void VerdelingNormaal(double x, double Mu, double Sigma, double& Overschrijding, double& Dichtheid, int& Fout);
// Normal restricted to x <= c and renormalised.
void VerdelingNormaalBoven(double x, double Mu, double Sigma, double c, double& Overschrijding,
                           double& Dichtheid, bool& Binnen, int& Fout);
// Normal restricted to x >= c and renormalised.
void VerdelingNormaalOnder(double x, double Mu, double Sigma, double c, double& Overschrijding,
                           double& Dichtheid, bool& Binnen, int& Fout);
// F = 1 - exp(-(x - a)/b), x >= a.
void VerdelingExponentieel(double x, double a, double b, double& Overschrijding, double& Dichtheid,
                           bool& Binnen, int& Fout);
// Type I extreme of largest values: F = exp(-exp(-(x - a)/b)).
void VerdelingGumbelMax(double x, double a, double b, double& Overschrijding, double& Dichtheid, bool& Binnen,
                        int& Fout);
// Type I extreme of smallest values: F = 1 - exp(-exp((x - a)/b)).
void VerdelingGumbelMin(double x, double a, double b, double& Overschrijding, double& Dichtheid, bool& Binnen,
                        int& Fout);
// F = 1 - exp(-((x - a)/b)^c), x > a.
void VerdelingWeibull(double x, double a, double b, double c, double& Overschrijding, double& Dichtheid,
                      bool& Binnen, int& Fout);
// Uniform on [a, b].
void VerdelingUniform(double x, double a, double b, double& Overschrijding, double& Dichtheid, bool& Binnen,
                      int& Fout);
// Lognormal whose own mean and standard deviation are m and s.
void VerdelingLognormaal(double x, double m, double s, double& Overschrijding, double& Dichtheid, bool& Binnen,
                         int& Fout);

// The distribution of a code at x. The parameters are those of the code's
// routine in order: codes 1 to 3 and 9 take the mean and the standard
// deviation as P1 and P2 (and the truncation bound as P3), codes 4 to 8 take
// a, b (and c) as P1, P2, P3. The normal distribution gives Binnen true; an
// unknown code gives Fout 1.
void VerdelingBerekenen(int Code, double x, double P1, double P2, double P3, double& Overschrijding,
                        double& Dichtheid, bool& Binnen, int& Fout);

// x^y. Fout 0 none, 1 overflow (or a zero base with a negative integer
// exponent), 2 a negative base with a fractional exponent; the result is 0
// whenever Fout is not 0. Integer exponents multiply |y| times.
double Machtsverheffen(double x, double y, int& Fout);

// Standard normal upper-tail quantile: z with NormaleOverschrijding(z) = p,
// within 4.5e-4; p = 0 counts as 1e-20.
double InverseNormaal(double p);
// Standard normal density without cut-off.
double StandaardNormaleDichtheid(double x);
// The failure probability of reliability index Beta: Q(Beta), by the same
// polynomial as NormaleOverschrijding with the coefficient -0.356563782.
double FaalKans(double Beta);

// The standard normal distribution function Phi(x) and its upper tail
// 1 - Phi(x) to the precision of a double, each without cancellation in its
// own tail: the transforms of the reliability analysis measure distances in
// standard normal space with them, where the polynomials above would put a
// design point a few thousandths off.
double StandaardNormaalOnder(double x);
double StandaardNormaalBoven(double x);
// The standard normal quantile: x with Phi(x) = p, to the precision of a
// double; minus and plus infinity at p = 0 and p = 1, not a number outside.
double StandaardNormaalKwantiel(double p);

}  // namespace ormitra
