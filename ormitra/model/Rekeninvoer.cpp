#include "ormitra/model/Rekeninvoer.h"

namespace ormitra {

void VulRekeninvoer() {
  ElkInvoerRecord(Rekeninvoer, [](const auto& invoer, auto& run) { run = invoer; });
}

}  // namespace ormitra
