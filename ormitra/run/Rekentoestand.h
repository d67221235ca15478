#pragma once
// What a run leaves behind for the windows: its results per pass, length and
// phase, the Culmann stores with the coefficients the user may adjust, the
// state of the run and the node state of the last phase. The windows read
// the run's outcome through this header and never include the engine.

#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
