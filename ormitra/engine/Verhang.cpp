#include "ormitra/engine/Verhang.h"

#include <algorithm>
#include <cmath>

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

// Surface depth at the wall: bend point 1 on a bent surface that has one.
double MaaiveldAanWand(const TRekeninvoer& Invoer, int p, bool links) {
  if (Invoer.Rekenopties.GekniktMaaiveld && (links ? Invoer.Peilen.AantalKnikpuntenLinks : Invoer.Peilen.AantalKnikpuntenRechts)[p] > 0)
    return (links ? Invoer.Peilen.GekniktMaaiveldYLinks : Invoer.Peilen.GekniktMaaiveldYRechts)[p][1];
  return (links ? Invoer.Peilen.MaaiveldLinks : Invoer.Peilen.MaaiveldRechts)[p];
}

void GewichtenCorrigeren(TRekenrun& Run, int p) {
  TKnoopstaat& K = Run.Knoop;
  const int nR = std::clamp(Run.Grondlagen().AantalLagenRechts[p], 0, MaxLaagRij);
  const int nL = std::clamp(Run.Grondlagen().AantalLagenLinks[p], 0, MaxLaagRij);
  for (int l = 0; l <= nR; ++l)
    K.VolumegewichtVerhangRechts[l] = Run.Grondlagen().GewichtNatRechts[p][l] - K.VerhangRechts * Run.Invoer.Peilen.VolumegewichtWater;
  for (int l = 0; l <= nL; ++l)
    K.VolumegewichtVerhangLinks[l] = Run.Grondlagen().GewichtNatLinks[p][l] - K.VerhangLinks * Run.Invoer.Peilen.VolumegewichtWater;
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
  const double WR = Run.Invoer.Peilen.Grondwaterstand[2][p], WL = Run.Invoer.Peilen.Grondwaterstand[1][p];
  const double dW = WR - WL;
  if (dW == 0) return VerhangWeglaten(Run, p);

  // The high side has the smaller groundwater depth.
  const bool linksHoog = dW > 0;
  const double L = Run.Invoer.Wand.LengteWand, gw = Run.Invoer.Peilen.VolumegewichtWater;
  const double WH = linksHoog ? WL : WR, WO = linksHoog ? WR : WL;
  const double SH = MaaiveldAanWand(Run.Invoer, p, linksHoog), SO = MaaiveldAanWand(Run.Invoer, p, !linksHoog);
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
  if (Run.Invoer.Rekenopties.InvloedVerhang && Run.Invoer.OnderwaterbetonZijde[p] != 1 && Run.Invoer.OnderwaterbetonZijde[p] != 2)
    VerhangCorrectie(Run, p);
  else
    VerhangWeglaten(Run, p);
}

}  // namespace ormitra
