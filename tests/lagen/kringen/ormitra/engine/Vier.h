#pragma once
#include "ormitra/engine/Vijf.h"
