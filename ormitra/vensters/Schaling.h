#pragma once
// Scaling and placement of windows. Qt follows the monitor's pixel density
// itself, so the program runs as the density-aware kind: fonts of dialogs and
// plots scale by density / 96, and the screen-height scaling of the older kind
// applies only when the density mode is off.

#include <QSize>

class QWidget;

namespace ormitra {

// The size of the primary screen; 1920 x 1080 without a screen.
QSize SchermGrootte();

// The target height is the real screen height (else ReferentieSchermHoogte).
inline bool AutomatischeSchermHoogte = true;
// The height the user chose for the windows, and the screen height at start.
inline int ReferentieSchermHoogte = 1080;
inline int SchermHoogteStart = 1080;
// Drawing style of the input grids: 0 classic, 1 gradient, 2 themed.
inline int StringGridTekenStijl = 0;

enum class TGridTekenStijl { Klassiek,
                             Verloop,
                             Thema };

// The scale factor from the given screen state (the rule, without a screen).
double SchaalFactor(bool hdpi, int dpi, bool automatisch, int schermHoogte, int referentie, int start);
// The current scale factor of fonts of dialogs and plots.
void BepalenSchaalFactor(double& Factor);
// Scales a window outside the density mode by target height / start height.
void SchalenFormulier(QWidget* Form);
// Redraws glyphs and tab fonts for the density: Qt's icons and fonts follow
// the density already, so only the rule's sizes remain (see the helpers).
void AanpassenKnoppenAanDPI(QWidget* Control);
// Glyph cell in pixels for a density (half away from zero) and the tab font
// size (halves to even).
int GlyphCel(int dpi);
int TabFontGrootte(int dpi);
// Keeps a restored window on a screen of the given size.
void BegrenzenSchermPositie(int& Top, int& Left, int schermBreedte, int schermHoogte);
// The same on the primary screen.
void BegrenzenSchermPositie(int& Top, int& Left);
TGridTekenStijl BepalenGridTekenStijl();

}  // namespace ormitra
