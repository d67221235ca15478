#pragma once
// What a run that has returned leaves for the window that started it: the
// slip planes worth showing (GlijvlakFeiten), the evaluations the
// reliability analysis could not make and the name of the report; and the
// error list that the input check and the Culmann analyses fill and its
// window shows and closes.

#include <string>

#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Glijvlakfeiten.h"

namespace ormitra {

// The evaluations of the last reliability analysis that found no
// equilibrium on the way to its design point.
int EvaluatiesNietMogelijk();

// The name of the last run's report.
const std::string& RapportnaamRun();

}  // namespace ormitra
