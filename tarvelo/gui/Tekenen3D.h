#pragma once
// The perspective drawing of the pile group: a framed picture with a title
// band and the logo, the piles with their numbers, the cap outline, the
// reference point, three axes with ticks, and either the load arrows of one
// base case or the displaced group over the undisplaced one. While drawing
// it records where pile ends, the reference point and the load tips land
// (SchermPosities3D), for the hover hints. The camera is that of Camera3D.h.
//
// The picture is drawn in logical pixels of the given size on any painter:
// the window's image or a printer page scaled to it.

#include <QString>
#include <functional>

class QPainter;

namespace tarvelo {

struct TTekenKader3D {
  int TabIndex = 0;      // the window's selected load tab (from 0)
  int LastSoort = -1;    // the window's load-kind choice: 0 base, 1 combination, -1 none
  QString Logo;          // the logo file; absent or unreadable: no logo
  double Schrift = 1.0;  // font pixels per point (4/3 on a 96-dpi screen)
  // Writes the camera values into the window's edits; none without window.
  std::function<void()> ToonCameraWaarden;
};

// One whole drawing on a white breedte by hoogte area.
void TekenAlles3D(QPainter& p, int breedte, int hoogte, const TTekenKader3D& kader);

// The colour of a pile drawn red (TekenenStaven), as 0x00BBGGRR.
inline constexpr unsigned RoodTColor = 0x0000FF;

}  // namespace tarvelo
