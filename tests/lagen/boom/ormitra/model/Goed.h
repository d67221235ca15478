#pragma once
#include <vector>

#include "Ander.h"
#include "platform/Basis.h"
#include "elders/NietInDeBoom.h"
// #include "ormitra/shell/Hoofd.h"
