#include "ormitra/engine/Runtoestand.h"

#include "ormitra/engine/Passtoestand.h"

namespace ormitra {

void InitialiserenGescheurd(TDiepwandResultaten& Diepwand) {
  Diepwand.MaxMomentLinks.Vullen(0);
  Diepwand.MaxMomentRechts.Vullen(0);
  // Every node, the toe node 201 included: a model of 201 elements must not
  // start a pass with the cracking history of an earlier one at its toe.
  Diepwand.GescheurdLinks.Vullen(false);
  Diepwand.GescheurdRechts.Vullen(false);
  Diepwand.KappaLijnLinks.Vullen(1);
  Diepwand.KappaLijnRechts.Vullen(1);
}

}  // namespace ormitra
