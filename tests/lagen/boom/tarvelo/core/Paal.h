#pragma once
#include "../../losse/Iets.h"
