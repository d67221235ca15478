/*
 * Bundles the input records into one shared object, and copies them record by record into the
 * run's input.
 */
#include "ormitra/model/Rekeninvoer.h"

#include "ormitra/model/Invoerrecords.h"

namespace ormitra {

const TGetypteInvoer& GetypteInvoer() {
  // Built once, on the first call; the initialisers go by position, so their order must match what
  // TGetypteInvoer expects.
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

}  // namespace ormitra
