#include "ormitra/engine/Verhang.h"

#include <algorithm>
#include <cmath>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

// Surface depth at the wall: bend point 1 on a bent surface that has one.
double MaaiveldAanWand(int p, bool links) {
  if (Rekeninvoer.Rekenopties.GekniktMaaiveld && (links ? Rekeninvoer.Peilen.AantalKnikpuntenLinks : Rekeninvoer.Peilen.AantalKnikpuntenRechts)[p] > 0)
    return (links ? Rekeninvoer.Peilen.GekniktMaaiveldYLinks : Rekeninvoer.Peilen.GekniktMaaiveldYRechts)[p][1];
  return (links ? Rekeninvoer.Peilen.MaaiveldLinks : Rekeninvoer.Peilen.MaaiveldRechts)[p];
}

void GewichtenCorrigeren(TRekenrun& Run, int p) {
  TKnoopstaat& K = Run.Knoop;
  const int nR = std::clamp(Rekeninvoer.Grondlagen.AantalLagenRechts[p], 0, MaxLaagRij);
  const int nL = std::clamp(Rekeninvoer.Grondlagen.AantalLagenLinks[p], 0, MaxLaagRij);
  for (int l = 0; l <= nR; ++l)
    K.VolumegewichtVerhangRechts[l] = Rekeninvoer.Grondlagen.GewichtNatRechts[p][l] - K.VerhangRechts * Rekeninvoer.Peilen.VolumegewichtWater;
  for (int l = 0; l <= nL; ++l)
    K.VolumegewichtVerhangLinks[l] = Rekeninvoer.Grondlagen.GewichtNatLinks[p][l] - K.VerhangLinks * Rekeninvoer.Peilen.VolumegewichtWater;
}

}  // namespace

void VerhangWeglaten(TRekenrun& Run, int p) {
  TKnoopstaat& K = Run.Knoop;
  K.VerhangRechts = 0;
  K.VerhangLinks = 0;
  GewichtenCorrigeren(Run, p);
  K.WaterkrachtVerhangRechts = 0;
  K.WaterkrachtVerhangLinks = 0;
}

void VerhangCorrectie(TRekenrun& Run, int p) {
  TKnoopstaat& K = Run.Knoop;
  const double WR = Rekeninvoer.Peilen.Grondwaterstand[2][p], WL = Rekeninvoer.Peilen.Grondwaterstand[1][p];
  const double dW = WR - WL;
  if (dW == 0) return VerhangWeglaten(Run, p);

  // The high side has the smaller groundwater depth.
  const bool linksHoog = dW > 0;
  const double L = Rekeninvoer.Wand.LengteWand, gw = Rekeninvoer.Peilen.VolumegewichtWater;
  const double WH = linksHoog ? WL : WR, WO = linksHoog ? WR : WL;
  const double SH = MaaiveldAanWand(p, linksHoog), SO = MaaiveldAanWand(p, !linksHoog);
  const double hH = std::max(0.0, L - std::max(WH, SH));
  const double hO = std::max(0.0, L - std::max(WO, SO));
  const double m = std::sqrt(hH * hO);
  const double iH = hH + m > 0 ? -0.7 * std::fabs(dW) / (hH + m) : 0;
  const double iO = hO + m > 0 ? 0.7 * std::fabs(dW) / (hO + m) : 0;
  K.VerhangLinks = linksHoog ? iH : iO;
  K.VerhangRechts = linksHoog ? iO : iH;
  GewichtenCorrigeren(Run, p);
  // The force of the extra pore pressure along each side's own flow path, as
  // the wall's nodes carry it (gradient times gamma_w per metre of the path).
  // The nodes add that pressure without the action factor of a pass with
  // factors, so the force takes none either: the report adds it to the water
  // force of the nodes' other pressures, and the sum is what the wall carries.
  const double hL = linksHoog ? hH : hO, hR = linksHoog ? hO : hH;
  K.WaterkrachtVerhangRechts = K.VerhangRechts * hR * hR * 0.5 * gw;
  K.WaterkrachtVerhangLinks = K.VerhangLinks * hL * hL * 0.5 * gw;
}

void VerhangFaseVoorbereiden(TRekenrun& Run, int p) {
  if (Rekeninvoer.Rekenopties.InvloedVerhang && Rekeninvoer.OnderwaterbetonZijde[p] != 1 && Rekeninvoer.OnderwaterbetonZijde[p] != 2)
    VerhangCorrectie(Run, p);
  else
    VerhangWeglaten(Run, p);
}

}  // namespace ormitra
