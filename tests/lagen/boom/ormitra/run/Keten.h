#pragma once
// a run header that passes the run's own view of the engine's state on
#include "Waarden.h"
#include "Rekentoestand.h"
