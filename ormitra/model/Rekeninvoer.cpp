#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

void VulRekeninvoer() {
  ElkInvoerRecord(Rekeninvoer, [](const auto& invoer, auto& run) { run = invoer; });
}

void VulRekeninvoerPeilen() { Rekeninvoer.Peilen = Peilen; }

}  // namespace ormitra
