#include "ormitra/engine/Drie.h"
#include "ormitra/engine/Vier.h"
