#pragma once
// Help pages where the desktop has no web browser. Both programs open their
// help pages, plain HTML files, in the desktop's browser; a machine without
// one (a server's desktop, a minimal install) would otherwise leave the
// user with nothing. These open a page in the desktop's browser only when
// there is one, and show it in a window of the program's own otherwise.

#include <QString>
#include <functional>

class QWidget;

namespace common {

// Opens the help page Pad (an HTML file) in the desktop's browser: false at
// once when the desktop has no program for web pages or none could be
// started. When the opener starts but ends with an error in its first
// seconds (it found no browser after all), GeenBrowser is called later
// from the event loop.
bool OpenenHulpInBrowser(const QString& Pad, std::function<void()> GeenBrowser);

// The program's own help window, a top-level window named "HulpVenster"
// (one at a time: a second page replaces the first) with Back, Forward and
// a Close button captioned Sluiten, showing the page Pad, whose links to
// other pages beside it work. Titel is the window title.
QWidget* TonenHulpVenster(const QString& Pad, const QString& Titel, const QString& Sluiten);

}  // namespace common
