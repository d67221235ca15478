#include "ormitra/engine/Peilen.h"

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

void PeilenNaarBovenzijdeWand() {
  SpiegelenPeilen({Wand, AantalBouwfasen, Rekeninvoer.Peilen, Verankering, HorizontaleKrachten, Momenten,
                   VerendeSteunpunten, VasteSteunpunten, Inklemmingen, OnderwaterbetonBovenkant,
                   OnderwaterbetonOnderkant, NormaalkrachtWand, Rekeninvoer.Grondlagen, WillekeurigeBelastingWand});
}

}  // namespace ormitra
