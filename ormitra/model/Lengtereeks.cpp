#include "ormitra/model/Lengtereeks.h"

#include <algorithm>
#include <cmath>

namespace ormitra {

// Rounded to the nanometre: a step such as 0.001 m is not exact in binary,
// and the length it leads to would differ in its last bits from the same
// length typed for a single run, and with it the run's numbers in their
// round-off and a mark of a node exactly at its limit. Rounded, the length
// is the one reading its decimals gives.
double ReeksLengte(const TWandInvoer& W, int Nummer) {
  const double lengte = W.StartLengteWand + (Nummer - 1) * W.DeltaLengteWand;
  return std::isfinite(lengte) && std::fabs(lengte) < 1e6 ? std::round(lengte * 1e9) / 1e9 : lengte;
}

double LaatsteReeksLengte(const TWandInvoer& W) { return ReeksLengte(W, W.AantalLengten + 1); }

int ReeksNummer(const TWandInvoer& W, double Lengte) {
  int nummer = 0;
  for (int k = 1; k <= std::clamp(W.AantalLengten, 0, MaxLengten - 1); ++k)
    if (ReeksLengte(W, k) <= Lengte * 1.0000001) ++nummer;
  return std::max(nummer, 1);
}

TReeksStap StapInReeks(const TWandInvoer& W, double Lengte, bool Omhoog) {
  if (!Omhoog) {
    Lengte -= W.DeltaLengteWand;
    if (Lengte < W.StartLengteWand * 0.99999999) return {W.StartLengteWand, 1};
  } else {
    Lengte += W.DeltaLengteWand;
    const double laatste = LaatsteReeksLengte(W);
    if (Lengte > laatste * 0.9999999) return {laatste, W.AantalLengten + 1};
  }
  return {Lengte, ReeksNummer(W, Lengte)};
}

}  // namespace ormitra
