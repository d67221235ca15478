#pragma once
// The points and lines of one three-dimensional drawing of the pile group,
// built from the problem data in drawing coordinates (see Camera3D.h).
//
// Point numbers (n piles, point 0 not used): pile i head 2i - 1, toe 2i;
// the cap outline 2n + 1 .. 2n + 8; in the displacement view the displaced
// pile i 2n + 2i + 7 / 2n + 2i + 8 and the displaced cap 4n + 9 .. 4n + 16;
// with load arrows twelve more, six (start, end) pairs.
// Lines: pairs of entries (numbered from 1), the start point number and the
// end point number negated.

#include <vector>

#include "tarvelo/core/Camera3D.h"

namespace tarvelo {

// The view that PlotModus selects.
enum class Weergave3D { Geometrie,
                        Lasten,
                        Vervormingen };
Weergave3D HuidigeWeergave3D();

// The toe of a pile in stored order (x = Z, y = X, z = Y), from its head,
// rake, rake direction and length; a pile that is vertical for the
// calculation (PaalSchuin false) has its toe straight below its head.
VectorType PaalVoet(int paal);

// Head and toe of a pile in drawing coordinates.
Punt3D PaalKop3D(int paal);
Punt3D PaalVoet3D(int paal);

struct TPuntenLijst3D {
  std::vector<Punt3D> Punten3D;  // index 0 not used
  std::vector<int> Lijnen3D;     // index 0 not used
  // The points the extents cover. As written, 2n + 4 (4n + 12 in the
  // displacement view, 12 more with load arrows) although 2n + 8 (4n + 16)
  // points exist: the extents and the axes leave out the last four cap
  // corners (the lower rectangle; the same as the upper for a flat cap) and
  // the last four load points. Kept so, since it sets the axes' tick values.
  int AantalPunten3D = 0;
  int EersteBelastingPunt = 0;  // 0: no load arrows
};

// Builds the lists for the current data, view and load case. The load
// arrows take their lengths from ModelGrenzen3D as the previous drawing left
// it; the new extents then replace it. TekenenStaven gets n + 1 entries.
TPuntenLijst3D OpbouwenPuntenLijst3D();

// Extents of the previous drawing's points (all 0 before the first).
struct TModelGrenzen3D {
  double maxX = 0, minX = 0, maxY = 0, minY = 0, maxZ = 0, minZ = 0;
};
inline TModelGrenzen3D ModelGrenzen3D;

}  // namespace tarvelo
