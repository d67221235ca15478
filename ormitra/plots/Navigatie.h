#pragma once
// What lies under the mouse in the geometry plot. The picture is not read
// back: each element's screen region is computed again from the model and
// from the plot size and scales of the picture as it was last drawn, and
// the mouse position is tested against those regions in a fixed order.

#include <string>
#include <vector>

#include "ormitra/vensters/Vensterregister.h"

namespace ormitra {

// The plot size and scales the geometry picture used (pixels, pixels per m).
struct TPlotSchalen {
  int W = 0;  // width of the drawing area
  int H = 0;  // the picture's reduced height (0.7 of the image)
  double SchaalX = 0;
  double SchaalY = 0;
};
// The size and scales the last geometry picture left behind.
TPlotSchalen LaatsteSchalen();

// One element hit. Venster is the form variable of the window that edits
// it; the commands are that window's directory commands to run after it is
// opened on phase Fase, in order (name, value).
struct TOpdrachtStap {
  TVensterNaam Venster;
  TOpdracht Opdracht;
  int Waarde = 0;
  bool operator==(const TOpdrachtStap&) const = default;
};
struct TElementTreffer {
  int Hint = 0;          // message number of the element's name
  TVensterNaam Venster;  // window to open
  bool MetFase = true;   // the window is opened on the plot's phase
  std::vector<TOpdrachtStap> Stappen;
  bool operator==(const TElementTreffer&) const = default;
};

// The elements at (X, Y) of phase Fase (1-based), in the order their
// actions run; empty when nothing is there. Most hits end the test, so the
// list holds one; block loads on a bent surface and an inclined surface
// line let the test go on, and every later hit is added.
std::vector<TElementTreffer> BepalenElementOnderMuis(int X, int Y, int Fase, const TPlotSchalen& S);

// Performs the hits: opens each element's window (an open one only changes
// its tab) and runs its commands. Windows not built are skipped.
void UitvoerenTreffers(const std::vector<TElementTreffer>& Treffers, int Fase);

}  // namespace ormitra
