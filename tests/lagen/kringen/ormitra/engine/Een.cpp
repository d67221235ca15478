#include "ormitra/engine/Een.h"
#include "ormitra/engine/Twee.h"
