#pragma once
// The program's colour numbers ($00BBGGRR, platform/Kleur.h) as Qt colours:
// the one place where a window turns a colour constant into a QColor or a
// style-sheet colour. System colours come from the application's palette.

#include <QColor>
#include <QString>

#include "platform/Kleur.h"

namespace platform::qt {

QColor QtKleur(TColor k);
// "#rrggbb", for style sheets.
QString CssKleur(TColor k);

}  // namespace platform::qt
