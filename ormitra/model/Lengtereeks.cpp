#include "ormitra/model/Lengtereeks.h"

#include <algorithm>

namespace ormitra {

double ReeksLengte(const TWandInvoer& W, int Nummer) { return W.StartLengteWand + (Nummer - 1) * W.DeltaLengteWand; }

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
