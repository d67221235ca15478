#pragma once
// the input library builds on the model
#include "ormitra/model/Goed.h"
