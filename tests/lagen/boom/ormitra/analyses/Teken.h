#pragma once
#include "ormitra/engine/Reken.h"

#include <QPainter>

#include "QString"
