#pragma once
// a window reads the run through the run library, never the engine
#include "ormitra/run/Opwaarts.h"
#include "ormitra/engine/Reken.h"
