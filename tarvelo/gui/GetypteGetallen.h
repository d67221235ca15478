#pragma once
// Numbers typed into Tarvelo's fields and cells, read and judged the same
// way everywhere; a header of its own so that the views, which draw with the
// report's number texts, use it too.

#include <QString>
#include <optional>

#include "tarvelo/core/Bereiken.h"

namespace tarvelo {

// A number typed into the field or cell named `veld`, read as people type
// it (either separator as the decimal one) and checked against the range of
// its kind; nothing when it is refused, after a beep and a message that
// names the field and says why.
std::optional<double> LezenGetal(const QString& tekst, Grootheid soort, const QString& veld);
// The same for a field without a range of its own: any finite number.
std::optional<double> LezenGetal(const QString& tekst, const QString& veld);

}  // namespace tarvelo
