#include "ormitra/engine/Peilen.h"

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

void PeilenNaarBovenzijdeWand() {
  SpiegelenPeilen(Rekeninvoer);
}

}  // namespace ormitra
