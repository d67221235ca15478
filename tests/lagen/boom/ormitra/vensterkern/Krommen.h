#pragma once
// a window's logic reads the run's result, never the engine's state through
// the run's own view of it
#include "ormitra/run/Opwaarts.h"
#include "ormitra/run/Rekentoestand.h"
