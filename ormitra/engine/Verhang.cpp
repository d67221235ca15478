#include "ormitra/engine/Verhang.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Waterspanning.h"  // PartieleFactorenBelasting
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

// Surface depth at the wall: bend point 1 on a bent surface that has one.
double MaaiveldAanWand(int p, bool links) {
  if (Rekeninvoer.Rekenopties.GekniktMaaiveld && (links ? Peilen.AantalKnikpuntenLinks : Peilen.AantalKnikpuntenRechts)[p] > 0)
    return (links ? Peilen.GekniktMaaiveldYLinks : Peilen.GekniktMaaiveldYRechts)[p][1];
  return (links ? Peilen.MaaiveldLinks : Peilen.MaaiveldRechts)[p];
}

void GewichtenCorrigeren(int p) {
  const int nR = std::clamp(Grondlagen.AantalLagenRechts[p], 0, MaxLaagRij);
  const int nL = std::clamp(Grondlagen.AantalLagenLinks[p], 0, MaxLaagRij);
  for (int l = 0; l <= nR; ++l)
    VolumegewichtVerhangRechts[l] = Grondlagen.GewichtNatRechts[p][l] - VerhangRechts * Peilen.VolumegewichtWater;
  for (int l = 0; l <= nL; ++l)
    VolumegewichtVerhangLinks[l] = Grondlagen.GewichtNatLinks[p][l] - VerhangLinks * Peilen.VolumegewichtWater;
}

}  // namespace

void VerhangWeglaten(int p) {
  VerhangRechts = 0;
  VerhangLinks = 0;
  GewichtenCorrigeren(p);
  WaterkrachtVerhangRechts = 0;
  WaterkrachtVerhangLinks = 0;
}

void VerhangCorrectie(int p) {
  double GammaG = 1, GammaQ = 1;
  PartieleFactorenBelasting(GammaG, GammaQ);
  const double WR = Peilen.Grondwaterstand[2][p], WL = Peilen.Grondwaterstand[1][p];
  const double dW = WR - WL;
  if (dW == 0) return VerhangWeglaten(p);

  // The high side has the smaller groundwater depth.
  const bool linksHoog = dW > 0;
  const double L = Rekeninvoer.Wand.LengteWand, gw = Peilen.VolumegewichtWater;
  const double WH = linksHoog ? WL : WR, WO = linksHoog ? WR : WL;
  const double SH = MaaiveldAanWand(p, linksHoog), SO = MaaiveldAanWand(p, !linksHoog);
  const double hH = std::max(0.0, L - std::max(WH, SH));
  const double hO = std::max(0.0, L - std::max(WO, SO));
  const double m = std::sqrt(hH * hO);
  const double iH = hH + m > 0 ? -0.7 * std::fabs(dW) / (hH + m) : 0;
  const double iO = hO + m > 0 ? 0.7 * std::fabs(dW) / (hO + m) : 0;
  VerhangLinks = linksHoog ? iH : iO;
  VerhangRechts = linksHoog ? iO : iH;
  GewichtenCorrigeren(p);
  // The force of the extra pore pressure along each side's own flow path, as
  // the wall's nodes carry it (gradient times gamma_w per metre of the path).
  const double hL = linksHoog ? hH : hO, hR = linksHoog ? hO : hH;
  WaterkrachtVerhangRechts = VerhangRechts * hR * hR * 0.5 * gw;
  WaterkrachtVerhangLinks = VerhangLinks * hL * hL * 0.5 * gw;
  if (!Rekeninvoer.Rekenopties.KlassiekeCoefficienten) {
    WaterkrachtVerhangRechts *= GammaG;
    WaterkrachtVerhangLinks *= GammaG;
  }
}

void VerhangFaseVoorbereiden(int p) {
  if (Rekeninvoer.Rekenopties.InvloedVerhang && OnderwaterbetonZijde[p] != 1 && OnderwaterbetonZijde[p] != 2)
    VerhangCorrectie(p);
  else
    VerhangWeglaten(p);
}

}  // namespace ormitra
