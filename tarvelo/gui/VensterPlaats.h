#pragma once
// Where Tarvelo's windows open: each keeps its place (and size) in the
// settings key "Tarvelo", one section per window, read back when the window
// is made and written whenever it is hidden or closed.

#include <QPoint>
#include <QSize>

class QWidget;

namespace tarvelo {

// A restored place brought back onto a screen of that size: a top below the
// screen goes to half its height, a left edge beyond it to half its width
// (halves to even), a negative top to 0.
QPoint GecorrigeerdePlaats(QPoint Plaats, QSize Scherm);

// Restores the window from "Tarvelo/<Sectie>" and keeps it there from now
// on. The platform itself brings a restored window back onto a screen; the
// correction, when asked, holds for whatever place it leaves.
void BewarenPlaats(QWidget* Venster, const char* Sectie, bool Corrigeren = true);

}  // namespace tarvelo
