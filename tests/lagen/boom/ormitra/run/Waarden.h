#pragma once
// values of the run library a window may read: nothing of the engine below
#include "ormitra/model/Goed.h"
