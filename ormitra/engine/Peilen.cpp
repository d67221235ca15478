/*
 * Mirrors the levels in the run's own input; a second call would undo it.
 */
#include "ormitra/engine/Peilen.h"

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

void PeilenNaarBovenzijdeWand(TRekenrun& Run) {
  SpiegelenPeilen(Run.Invoer);
}

}  // namespace ormitra
