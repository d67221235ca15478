#pragma once
// the input records, beside the core, which may not reach them
#include "ormitra/invoer/Records.h"
