#include "ormitra/engine/Twee.h"
#include "ormitra/engine/Een.h"
