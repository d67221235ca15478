#pragma once
// The tool buttons of the plot windows.

#include <QString>

class QToolButton;
class QWidget;

namespace ormitra {

// A flat tool button with the theme's icon of that name, or its text where
// the theme has none; the hint is also its accessible name.
QToolButton* GereedschapKnop(QWidget* Ouder, const char* Naam, const char* Icoon, const QString& Tekst,
                             const QString& Hint);

}  // namespace ormitra
