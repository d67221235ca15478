#pragma once
// A text of the string table as the windows show it.

#include <QString>

#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra {

inline QString Tekst(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }

}  // namespace ormitra
