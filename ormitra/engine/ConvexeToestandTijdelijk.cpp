#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/ConvexeToestand.h"

namespace ormitra {

// Until the convex solve is in, the phase's second path stands in for it.
bool ConvexeToestandRekenen(int FaseNr) { return TweedePadRekenen(FaseNr); }

}  // namespace ormitra
