#include "ormitra/run/Runuitkomst.h"

#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"

namespace ormitra {

int EvaluatiesNietMogelijk() { return AantalEvaluatiesNietMogelijk; }

const std::string& RapportnaamRun() { return UitvoerBestandsnaam; }

}  // namespace ormitra
