#pragma once
// What the input-window tests share: the built-in examples one by one, and
// where two project texts first differ (a typed key is in QtTestApplicatie.h).

#include <QApplication>
#include <QKeyEvent>
#include <vector>

#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/ormitra/Voorbeeldtest.h"
