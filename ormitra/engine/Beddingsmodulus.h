#pragma once
// The subgrade modulus of a node and side (constant over a layer with a
// linear change, stress-dependent, tri-linear) and the element lengths.
//
// Single piles: the modulus carries the side's stiffness shell factor once,
// for every kind; the effective stiffness of the spring is the modulus itself
// (for a wall the factor is 1, so nothing changes there).

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

// Length of the element above the node and the node's depth; a zero length
// stops the phase. Inline: every pass calls it for every node.
inline void ElementLengtePerKnoop(FaseRekenToestand& T, int Knoop) {
  const MOOT& z = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  T.ElementLengte = z[Knoop] - z[Knoop - 1];
  T.KnoopDiepte = z[Knoop];
  T.ElementLengteMoot[Knoop] = T.ElementLengte;
  if (T.ElementLengte == 0) T.Gestopt = true;
}

// The value at the node's depth in row T.HuidigeLaag between the value at the
// row's top and the one at its bottom; the last row reaches the wall toe.
double VeerModulusInterpolatie(const FaseRekenToestand& T, const TZijdeGegevens& Z, double Boven, double Onder);

// The side's stiffness shell factor of a node in the run's soil G; a stored
// 0 counts as 1.
inline double SchelpfactorStijfheid(const TGrondResultaten& G, bool Links, int Knoop) {
  const double f = Links ? G.SchelpfactorStijfheidLinks[Knoop] : G.SchelpfactorStijfheidRechts[Knoop];
  return f == 0 ? 1.0 : f;
}

// Constant kind: f times the row's interpolated modulus.
double BeddingsmodulusConstant(const FaseRekenToestand& T, const TZijdeGegevens& Z, double f);
// Stress-dependent kind: the spring runs from the active to the passive
// limit over the row's stretch.
double BeddingsmodulusSpanningsafhankelijk(const FaseRekenToestand& T, const TZijdeGegevens& Z, double f,
                                           double SigmaA, double SigmaP);

// Beyond this many times (sigma_p - sigma_0) / k1 in the passive direction the
// tri-linear law gives way to k1 and the passive cut-off.
inline constexpr double TriLineaireTakGrens = 1000;

// Tri-linear law of one node and side: replaces k, writes the node's
// tri-linear stress and its virgin-loading stress M, and sets
// TriLineairActief. K1..K3 are taken at the row's top and bottom.
void TriLineaireVeer(FaseRekenToestand& T, const TZijdeGegevens& Z, double K1Boven, double K1Onder,
                     double K2Boven, double K2Onder, double K3Boven, double K3Onder, double SigmaA,
                     double Sigma0, double SigmaP, double U, double UVorigeFase, double& K, double V,
                     double MVorigeFase, double& TriSpanning, double& M);

// The stress of the second or third branch at |u| (secant moduli from the
// active point; see TriLineaireVeer).
double TriLineaireVeerTak(const TRekeninvoer& Invoer, double AbsU, double K1, double K2, double K3, double SigmaA, double Sigma0,
                          double SigmaP);

// Exchanges two numbers.
void WisselGetallen(double& a, double& b);

}  // namespace ormitra
