#include "ormitra/engine/Peilen.h"

#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

void PeilenNaarBovenzijdeWand() {
  SpiegelenPeilen({Rekeninvoer.Wand, Rekeninvoer.AantalBouwfasen, Rekeninvoer.Peilen, Rekeninvoer.Verankering, Rekeninvoer.HorizontaleKrachten, Rekeninvoer.Momenten,
                   Rekeninvoer.VerendeSteunpunten, Rekeninvoer.VasteSteunpunten, Rekeninvoer.Inklemmingen, Rekeninvoer.OnderwaterbetonBovenkant,
                   Rekeninvoer.OnderwaterbetonOnderkant, Rekeninvoer.NormaalkrachtWand, Rekeninvoer.Grondlagen, Rekeninvoer.WillekeurigeBelastingWand});
}

}  // namespace ormitra
