#pragma once
// The schematic cross-section of one construction phase: the page frame with
// title, logo and legend, the scales, the wall and its sections, soil
// layers, surface and water levels, loads, supports, anchors and forces, and
// on request the slip-circle grid with the critical circle, the slide planes
// of an anchor wall and the Culmann pressure diagram with its wedges. It
// draws on the target the caller prepared (Tekenen.h).

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// Options of the geometry plot window that the picture reads.
inline bool RasterGlijvlakkenZichtbaar = false;  // the slip-circle grid is shown
inline bool GlijvlakkenAnkerschotTonen = false;  // the anchor-wall slide planes are shown
inline bool EurocodeKeuzeZichtbaar = false;      // the WITH/WITHOUT levels choice is shown
inline bool MetEurocodeVariatiesPeilen = false;  // the picture draws the levels WITH the deviations

// Draws phase Fase. LengteNr: the length of a series (Culmann pictures);
// Zijde 'L', 'R' or 'B' (both); Soort 'A' active, 'P' passive (a Culmann
// picture of one side) or ' ' (the geometry plot). It draws from its own
// copy of the levels, deviated and turned into depths below the wall top as
// the picture needs them: the input records are never written.
void TekenGeometrie(int Fase, int LengteNr, char Zijde, char Soort);
// The surface and water levels of the input as the geometry plot shows
// them: with the geometric deviations while it shows those, datum levels as
// typed. A copy: the input keeps its own.
TPeilen GetoondePeilen();
// The wall length such a picture draws: the sum of the sections, length
// LengteNr of a series (the longest in the geometry plot), or the wall
// length itself. The picture never writes it back into the wall.
double Wandlengte(int LengteNr, char Soort);

}  // namespace ormitra
