#pragma once
#include "ormitra/engine/Reken.h"

// the main window, one layer up
  #  include "ormitra/shell/Hoofd.h"
