#pragma once
// The soil's coefficients as the soil window shows them before a run: a
// side's soil data and a layer's earth-pressure coefficients, computed with
// the run's own routines from the input the window hands over. The windows
// reach them through this header and never include the engine.

#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/ZijdeGegevens.h"
