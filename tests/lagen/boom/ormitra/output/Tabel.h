#pragma once
#include "ormitra/run/Waarden.h"
