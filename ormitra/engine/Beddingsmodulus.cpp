#include "ormitra/engine/Beddingsmodulus.h"

#include "ormitra/model/Rekeninvoer.h"

#include <cmath>
#include <utility>

#include "platform/Rekenfout.h"

namespace ormitra {

using platform::Delen;

double BeddingsmodulusSpanningsafhankelijk(const FaseRekenToestand& T, const TZijdeGegevens& Z, double f,
                                           double SigmaA, double SigmaP) {
  return f * Delen(SigmaP - SigmaA, Z.LineaireRek[T.FaseNr][T.HuidigeLaag]);
}

double TriLineaireVeerTak(const TRekeninvoer& Invoer, double AbsU, double K1, double K2, double K3, double SigmaA, double Sigma0,
                          double SigmaP) {
  const double s = SigmaP - SigmaA;
  const double u0 = Delen(Sigma0 - SigmaA, K1);
  const double sA = SigmaA + Invoer.Grondinvoer.TriLineairKnikpuntA * s, uA = Delen(Invoer.Grondinvoer.TriLineairKnikpuntA * s, K1) - u0;
  const double sB = SigmaA + Invoer.Grondinvoer.TriLineairKnikpuntB * s, uB = Delen(Invoer.Grondinvoer.TriLineairKnikpuntB * s, K2) - u0;
  const double uP = Delen(s, K3) - u0;
  if (AbsU < uB) return sB + (AbsU - uB) * Delen(sB - sA, uB - uA);
  return SigmaP + (AbsU - uP) * Delen(SigmaP - sB, uP - uB);
}

void TriLineaireVeer(FaseRekenToestand& T, const TZijdeGegevens& Z, double K1Boven, double K1Onder,
                     double K2Boven, double K2Onder, double K3Boven, double K3Onder, double SigmaA,
                     double Sigma0, double SigmaP, double U, double UVorigeFase, double& K, double V,
                     double MVorigeFase, double& TriSpanning, double& M) {
  double k1 = VeerModulusInterpolatie(T, Z, K1Boven, K1Onder);
  if (k1 == 0) k1 = (K1Boven + K1Onder) / 2;
  const double k2 = VeerModulusInterpolatie(T, Z, K2Boven, K2Onder);
  const double k3 = VeerModulusInterpolatie(T, Z, K3Boven, K3Onder);

  const bool links = Z.Links;
  const double absU = std::fabs(U);
  const bool passief = links ? U > 0 : U < 0;
  const bool terug = T.FaseNr > 1 && (links ? U < UVorigeFase : U > UVorigeFase);
  const double X = TriLineaireTakGrens * Delen(SigmaP - Sigma0, k1);
  K = k1;
  if (passief && !terug && absU <= X) {
    const double s = SigmaP - SigmaA;
    const double uA = Delen(T.Run.Invoer.Grondinvoer.TriLineairKnikpuntA * s, k1) - Delen(Sigma0 - SigmaA, k1);
    if (absU > uA) {
      const double sigmaK = TriLineaireVeerTak(T.Run.Invoer, absU, k1, k2, k3, SigmaA, Sigma0, SigmaP);
      TriSpanning = sigmaK;
      M = 0;
      if (sigmaK > MVorigeFase) {
        M = sigmaK;
        K = std::fabs(Delen(sigmaK - V, U));
      }
    }
  }
  if (K > k1) K = k1;
  T.TriLineairActief = std::fabs(K - k1) >= 1e-9;
}

void WisselGetallen(double& a, double& b) { std::swap(a, b); }

}  // namespace ormitra
