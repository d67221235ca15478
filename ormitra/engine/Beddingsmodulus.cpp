/*
 * Computes soil spring moduli, one from a stress range over a strain and one from a three-branch
 * curve of stress against displacement. TriLineaireVeer gathers the moduli and stresses in a
 * TTriLineaireWet, lets TriLineaireModulus choose between k1 and a secant to the curve, and
 * records in T whether the result left k1. TriLineaireKnikken lists the displacements where that
 * choice can change, so its breakpoints must stay in step with TriLineaireModulus and
 * TriLineaireVeerTak.
 */
#include "ormitra/engine/Beddingsmodulus.h"

#include "ormitra/model/Rekeninvoer.h"

#include <cmath>
#include <utility>
#include <vector>

#include "platform/Rekenfout.h"

namespace ormitra {

using platform::Delen;

double BeddingsmodulusSpanningsafhankelijk(const FaseRekenToestand& T, const TZijdeGegevens& Z, double f,
                                           double SigmaA, double SigmaP) {
  return f * Delen(SigmaP - SigmaA, Z.LineaireRek[T.FaseNr][T.HuidigeLaag]);
}

// K1, K2 and K3 are secants from the active stress; u0 shifts them so that zero displacement lies
// at Sigma0 on the K1 line. With SigmaA 10, Sigma0 20, SigmaP 110, K1 1000, K2 500 and knikpunten
// 0.5 and 0.8, uA is 0.04 at stress 60 and uB 0.15 at 90, so AbsU 0.095 gives 75.
double TriLineaireVeerTak(const TRekeninvoer& Invoer, double AbsU, double K1, double K2, double K3, double SigmaA, double Sigma0,
                          double SigmaP) {
  const double s = SigmaP - SigmaA;
  const double u0 = Delen(Sigma0 - SigmaA, K1);
  const double sA = SigmaA + Invoer.Grondinvoer.TriLineairKnikpuntA * s, uA = Delen(Invoer.Grondinvoer.TriLineairKnikpuntA * s, K1) - u0;
  const double sB = SigmaA + Invoer.Grondinvoer.TriLineairKnikpuntB * s, uB = Delen(Invoer.Grondinvoer.TriLineairKnikpuntB * s, K2) - u0;
  const double uP = Delen(s, K3) - u0;
  if (AbsU < uB) return sB + (AbsU - uB) * Delen(sB - sA, uB - uA);
  // Past uP this line runs on above SigmaP, so the caller has to bound AbsU.
  return SigmaP + (AbsU - uP) * Delen(SigmaP - sB, uP - uB);
}

TTriLineaireWet TriLineaireWetVanKnoop(const FaseRekenToestand& T, const TZijdeGegevens& Z, double K1Boven, double K1Onder,
                                       double K2Boven, double K2Onder, double K3Boven, double K3Onder, double SigmaA,
                                       double Sigma0, double SigmaP) {
  double k1 = VeerModulusInterpolatie(T, Z, K1Boven, K1Onder);
  if (k1 == 0) k1 = (K1Boven + K1Onder) / 2;
  const double k2 = VeerModulusInterpolatie(T, Z, K2Boven, K2Onder);
  const double k3 = VeerModulusInterpolatie(T, Z, K3Boven, K3Onder);
  return {k1, k2, k3, SigmaA, Sigma0, SigmaP};
}

double TriLineaireModulus(const TRekeninvoer& Invoer, const TTriLineaireWet& W, bool Links, int FaseNr, double U,
                          double UVorigeFase, double V, double MVorigeFase, double* TriSpanning, double* M) {
  const double k1 = W.k1, SigmaA = W.SigmaA, Sigma0 = W.Sigma0, SigmaP = W.SigmaP;
  const double absU = std::fabs(U);
  const bool passief = Links ? U > 0 : U < 0;
  // A wall moving back from its previous phase's position gets k1; phase 1 has no such position.
  const bool terug = FaseNr > 1 && (Links ? U < UVorigeFase : U > UVorigeFase);
  const double X = TriLineaireTakGrens * Delen(SigmaP - Sigma0, k1);
  double K = k1;
  if (passief && !terug && absU <= X) {
    const double s = SigmaP - SigmaA;
    const double uA = Delen(Invoer.Grondinvoer.TriLineairKnikpuntA * s, k1) - Delen(Sigma0 - SigmaA, k1);
    if (absU > uA) {
      const double sigmaK = TriLineaireVeerTak(Invoer, absU, k1, W.k2, W.k3, SigmaA, Sigma0, SigmaP);
      // TriSpanning and M are written only on this path; otherwise the caller's values stay.
      if (TriSpanning != nullptr) *TriSpanning = sigmaK;
      if (M != nullptr) *M = 0;
      if (sigmaK > MVorigeFase) {
        if (M != nullptr) *M = sigmaK;
        // Secant from the intercept V: stress 75, V 20 and |U| 0.095 give about 579. U is nonzero
        // here because passief is a strict test.
        K = std::fabs(Delen(sigmaK - V, U));
      }
    }
  }
  if (K > k1) K = k1;
  return K;
}

std::vector<double> TriLineaireKnikken(const TRekeninvoer& Invoer, const TTriLineaireWet& W, double V, double MVorigeFase) {
  // In |u| on the passive side: where the second branch starts and gives way
  // to the third, where the third reaches the passive stress, where the
  // branches give way to k1 again, and where the modulus turns from the
  // secant to k1 or the branches pass the stress reached before or the
  // line's intercept.
  const double k1 = W.k1, SigmaA = W.SigmaA, Sigma0 = W.Sigma0, SigmaP = W.SigmaP;
  const double s = SigmaP - SigmaA;
  const double u0 = Delen(Sigma0 - SigmaA, k1);
  const double sA = SigmaA + Invoer.Grondinvoer.TriLineairKnikpuntA * s, uA = Delen(Invoer.Grondinvoer.TriLineairKnikpuntA * s, k1) - u0;
  const double sB = SigmaA + Invoer.Grondinvoer.TriLineairKnikpuntB * s, uB = Delen(Invoer.Grondinvoer.TriLineairKnikpuntB * s, W.k2) - u0;
  const double uP = Delen(s, W.k3) - u0;
  const double X = TriLineaireTakGrens * Delen(SigmaP - Sigma0, k1);
  // These four enter unfiltered and the list is not sorted; crossings must be finite and strictly
  // inside their branch.
  std::vector<double> t = {uA, uB, uP, X};
  // Each branch as a + b |u| over its range.
  const double b2 = Delen(sB - sA, uB - uA), a2 = sB - uB * b2;
  const double b3 = Delen(SigmaP - sB, uP - uB), a3 = SigmaP - uP * b3;
  const auto snijpunt = [&](double a, double b, double van, double tot) {
    const auto nemen = [&](double x) {
      if (std::isfinite(x) && x > van && x < tot) t.push_back(x);
    };
    // The modulus is an absolute value, |a + b x - V| / x, so it can equal k1 with either sign of
    // the secant.
    if (k1 != b) nemen((a - V) / (k1 - b));
    if (k1 != -b) nemen((V - a) / (k1 + b));
    if (b != 0) {
      nemen((V - a) / b);
      nemen((MVorigeFase - a) / b);
    }
  };
  snijpunt(a2, b2, uA, uB);
  // Runs to X, not uP, because TriLineaireModulus follows the third branch until X.
  snijpunt(a3, b3, uB, X);
  return t;
}

void TriLineaireVeer(FaseRekenToestand& T, const TZijdeGegevens& Z, double K1Boven, double K1Onder,
                     double K2Boven, double K2Onder, double K3Boven, double K3Onder, double SigmaA,
                     double Sigma0, double SigmaP, double U, double UVorigeFase, double& K, double V,
                     double MVorigeFase, double& TriSpanning, double& M) {
  const TTriLineaireWet W = TriLineaireWetVanKnoop(T, Z, K1Boven, K1Onder, K2Boven, K2Onder, K3Boven, K3Onder, SigmaA, Sigma0, SigmaP);
  K = TriLineaireModulus(T.Run.Invoer, W, Z.Links, T.FaseNr, U, UVorigeFase, V, MVorigeFase, &TriSpanning, &M);
  // The tolerance keeps rounding in K from counting as a departure from k1.
  T.TriLineairActief = std::fabs(K - W.k1) >= 1e-9;
}

void WisselGetallen(double& a, double& b) { std::swap(a, b); }

}  // namespace ormitra
