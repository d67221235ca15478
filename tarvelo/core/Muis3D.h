#pragma once
// What lies under the mouse in the three-dimensional view: the reference
// point of the loads, a pile head or toe, the tip of a load arrow, or the
// drawn line of a pile. Nothing is drawn: the tests work on the screen
// positions that the last drawing recorded in SchermPosities3D.

#include <string>

#include "tarvelo/core/QarnDecla.h"

namespace tarvelo {

struct TMuisVondst3D {
  bool OorsprongGevonden = false, GevondenKnoop = false, GevondenBelasting = false, GevondenStaaf = false;
  int GevondenPaal = 0;  // entry of the pile end, or number of the load (1..6)
  int KeuzeStaaf = 0;    // pile whose line lies under the mouse
  bool Kruis = false;    // the cross cursor, else the default one
  std::string Hint;
};

// The pick radius for points, pixels.
inline constexpr int DeltaRaster3D = 3;

// The mouse at (x, y) on an image of the given size; tabIndex is the load
// tab selected in the window (from 0). SchermPosities3D is made at least
// 2n + 2 entries long. A recorded position beyond the image counts as on its
// edge for the point tests only: the position itself stays as drawn, so the
// line test uses the drawn ends.
TMuisVondst3D ZoekenOnderMuis3D(int x, int y, int beeldBreedte, int beeldHoogte, int tabIndex);

// The first pile whose drawn segment passes within 2 pixels of (xc, yc),
// never beyond its ends; 0 when none.
int ZoekStaafBijMuis3D(const WaardenOpSchermTypeN& posities, int aantalPalen, double xc, double yc);

}  // namespace tarvelo
