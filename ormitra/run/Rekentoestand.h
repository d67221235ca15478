#pragma once
// The run library's own view of the engine's state: its results per pass,
// length and phase, the Culmann stores, the state of the run and the node
// state of the last phase. The windows never include it (the layer table
// refuses it): they read what a run left through ormitra/run/Runuitkomst.h.

#include "ormitra/engine/Knoopstaat.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
