#pragma once
#include "ormitra/engine/Drie.h"
