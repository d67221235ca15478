#include "ormitra/model/Rekeninvoer.h"

#include "ormitra/model/Invoerrecords.h"

namespace ormitra {

const TGetypteInvoer& GetypteInvoer() {
  static const TGetypteInvoer invoer{Rekenopties,
                                     Wand,
                                     VlakkeBelastingen,
                                     GekniktMaaiveldLasten,
                                     NormaalkrachtWand,
                                     HorizontaleKrachten,
                                     Momenten,
                                     WillekeurigeBelastingWand,
                                     VerendeSteunpunten,
                                     VasteSteunpunten,
                                     Verankering};
  return invoer;
}

void VulRekeninvoer() {
  ElkInvoerRecord(Rekeninvoer, [](const auto& invoer, auto& run) { run = invoer; });
}

void VulRekeninvoerBelastingen() {
  auto& r = Rekeninvoer;
  r.GekniktMaaiveldLasten = GekniktMaaiveldLasten;
  r.VlakkeBelastingen = VlakkeBelastingen;
  r.NormaalkrachtWand = NormaalkrachtWand;
  r.HorizontaleKrachten = HorizontaleKrachten;
  r.Momenten = Momenten;
  r.WillekeurigeBelastingWand = WillekeurigeBelastingWand;
  r.VerendeSteunpunten = VerendeSteunpunten;
  r.VasteSteunpunten = VasteSteunpunten;
  r.Inklemmingen = Inklemmingen;
  r.OnderwaterbetonZijde = OnderwaterbetonZijde;
  r.OnderwaterbetonBovenkant = OnderwaterbetonBovenkant;
  r.OnderwaterbetonOnderkant = OnderwaterbetonOnderkant;
  r.Verankering = Verankering;
  r.AardbevingsBelasting = AardbevingsBelasting;
}

}  // namespace ormitra
