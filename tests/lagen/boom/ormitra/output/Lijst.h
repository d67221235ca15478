#pragma once
// fine on its own, but one include further down the run's state is reached
#include "Tabel.h"
#include "ormitra/run/Keten.h"
