#pragma once
// The place of a window kept between sessions: read back when the window is
// made (and brought back on the screen), written when it closes. Some windows
// keep their size as well.

#include <string>

class QWidget;

namespace ormitra {

// Restores the frame of a window (its child-window frame or the window
// itself) from the settings under Naam, and keeps it there when it closes.
void BewarenVensterStand(QWidget* Frame, std::string_view Naam, bool MetMaat);

}  // namespace ormitra
