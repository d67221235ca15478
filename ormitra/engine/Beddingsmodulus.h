#pragma once
// The subgrade modulus of a node and side (constant over a layer with a
// linear change, stress-dependent, tri-linear) and the element lengths.
//
// Single piles: the modulus carries the side's stiffness shell factor once,
// for every kind; the effective stiffness of the spring is the modulus itself
// (for a wall the factor is 1, so nothing changes there).

#include <cmath>
#include <vector>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"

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

// Boven + (Onder - Boven) * (a / b), with the checked division. A row with
// one value at top and bottom (the usual case) needs no division: where the
// quotient is finite and the division cannot fail, the sum is Boven plus a
// zero, which is Boven itself for a finite value other than zero.
inline double LaagInterpoleren(double Boven, double Onder, double a, double b) {
  if (Onder == Boven && Boven != 0 && std::isfinite(Boven) && b > 0 && std::fabs(a) <= b) return Boven;
  return Boven + (Onder - Boven) * platform::Delen(a, b);
}

// The value at the node's depth in row T.HuidigeLaag between the value at the
// row's top and the one at its bottom; the last row reaches the wall toe.
// Inline, as the modulus of every node and side in a phase's initial pass
// asks it.
inline double VeerModulusInterpolatie(const FaseRekenToestand& T, const TZijdeGegevens& Z, double Boven, double Onder) {
  const int p = T.FaseNr, L = T.HuidigeLaag;
  const double d = T.KnoopDiepte, t = Z.LaagDiepte[p][L];
  if (L < Z.AantalLagen[p]) return LaagInterpoleren(Boven, Onder, d - t, Z.LaagDiepte[p][L + 1] - t);
  if (std::fabs(d - t) <= 1e-9) return Boven;
  return LaagInterpoleren(Boven, Onder, d - t, T.Run.Invoer.Wand.LengteWand - t);
}

// The side's stiffness shell factor of a node in the run's soil G; a stored
// 0 counts as 1.
inline double SchelpfactorStijfheid(const TGrondResultaten& G, bool Links, int Knoop) {
  const double f = Links ? G.SchelpfactorStijfheidLinks[Knoop] : G.SchelpfactorStijfheidRechts[Knoop];
  return f == 0 ? 1.0 : f;
}

// Constant kind: f times the row's interpolated modulus.
inline double BeddingsmodulusConstant(const FaseRekenToestand& T, const TZijdeGegevens& Z, double f) {
  const int p = T.FaseNr, L = T.HuidigeLaag;
  return f * VeerModulusInterpolatie(T, Z, Z.VeerstijfheidBoven[p][L], Z.VeerstijfheidOnder[p][L]);
}
// Stress-dependent kind: the spring runs from the active to the passive
// limit over the row's stretch.
double BeddingsmodulusSpanningsafhankelijk(const FaseRekenToestand& T, const TZijdeGegevens& Z, double f,
                                           double SigmaA, double SigmaP);

// Beyond this many times (sigma_p - sigma_0) / k1 in the passive direction the
// tri-linear law gives way to k1 and the passive cut-off.
inline constexpr double TriLineaireTakGrens = 1000;

// The tri-linear law of one node and side within a phase: its three moduli
// at the node's depth and the limits its branches run between.
struct TTriLineaireWet {
  double k1, k2, k3, SigmaA, Sigma0, SigmaP;
};
TTriLineaireWet TriLineaireWetVanKnoop(const FaseRekenToestand& T, const TZijdeGegevens& Z, double K1Boven, double K1Onder,
                                       double K2Boven, double K2Onder, double K3Boven, double K3Onder, double SigmaA,
                                       double Sigma0, double SigmaP);
// The modulus the law gives the spring line V + k u at displacement U: k1,
// or on the passive side, moving on from the previous phase, the secant
// from V to the second or third branch where that is below k1. Writes the
// branch's stress and the virgin-loading stress where given.
double TriLineaireModulus(const TRekeninvoer& Invoer, const TTriLineaireWet& W, bool Links, int FaseNr, double U,
                          double UVorigeFase, double V, double MVorigeFase, double* TriSpanning = nullptr, double* M = nullptr);
// The values of |u| on the passive side at which the stress of the law with
// intercept V may change its slope: between two of them it is straight.
std::vector<double> TriLineaireKnikken(const TRekeninvoer& Invoer, const TTriLineaireWet& W, double V, double MVorigeFase);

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
