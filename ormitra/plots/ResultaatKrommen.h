#pragma once
// The result curves of one construction phase as the result plots draw
// them: bending moment, shear force and displacement for the force plots,
// total and water pressure per side for the pressure plot. The routines only
// read the result store and the run settings.
//
// A curve row holds the zero point at the top of the wall (point 0), the
// wall nodes 1..n-1 and, for moment and shear force, a closing point (0, toe)
// as point n. A wall may have 201 nodes, so a row runs 0..201: the closing
// point always has its place.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TKrommePunt {
  double X;  // the plotted quantity, sign as stored (see each routine)
  double Y;  // depth below the wall top; the closing point: toe depth or datum level
};
using TKrommeRij = Reeks<TKrommePunt, 0, MaxKnoop>;
using TResultaatKrommen = Reeks<TKrommeRij, 1, MaxBouwfasen>;

// Each routine fills row Fase of Krommen (and zeroes every other point) when
// the phase has results for wall length Lengte (1..21) and the factor
// choice; otherwise GeenResultaten stays true and the table is untouched.
// Moment, shear force: minus the stored value; displacement: minus the
// stored value in millimetres.
void OphalenMomentKromme(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte, bool ZonderFactoren);
void OphalenDwarskrachtKromme(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte,
                              bool ZonderFactoren);
void OphalenVerplaatsingKromme(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte,
                               bool ZonderFactoren);
// Pressures as stored: soil plus water, and water alone.
void OphalenDrukKrommeLinks(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte,
                            bool ZonderFactoren);
void OphalenDrukKrommeRechts(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte,
                             bool ZonderFactoren);
void OphalenWaterdrukKrommeLinks(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte,
                                 bool ZonderFactoren);
void OphalenWaterdrukKrommeRechts(int Fase, TResultaatKrommen& Krommen, bool& GeenResultaten, int Lengte,
                                  bool ZonderFactoren);

// The number of curve points of wall length Lengte that come from nodes
// (0..n-1): n, kept within the row.
int AantalKrommePunten(int Lengte);
// The toe of wall length Lengte as the closing point carries it: a datum
// level under NiveausTovNAP, else the depth below the wall top.
double TeenKromme(int Lengte);

}  // namespace ormitra
