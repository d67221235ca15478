#pragma once
#include "../model/Goed.h"
