#pragma once
// the run's own view of the engine's state
#include "ormitra/engine/Reken.h"
