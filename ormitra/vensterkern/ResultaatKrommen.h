#pragma once
// The result curves of one construction phase as the result plots draw
// them: bending moment, shear force and displacement for the force plots,
// total and water pressure per side for the pressure plot. The routines only
// read the result store and the run settings.
//
// A curve row holds the wall nodes 0..n, the toe node n included (the report
// reads its extremes there too), and, for moment and shear force, a closing
// point (0, toe) as point n + 1. A wall may have nodes 0..201, so a row runs
// 0..202: the closing point always has its place.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TKrommePunt {
  double X;  // the plotted quantity, sign as stored (see each routine)
  double Y;  // depth below the wall top of the pass's own node; the closing point: toe depth or datum level
};
using TKrommeRij = Reeks<TKrommePunt, 0, MaxKnoop + 1>;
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

// The combination of design approach 1 the result plots show, as their
// choice sets it: the plots' own state, so that a plot never writes the
// input (the run sets the combination of each of its passes itself).
inline int GekozenCombinatie = 1;
// That combination under design approach 1 with partial factors; 1 under
// any other approach.
int GetoondeCombinatie();
// The number of curve points of phase Fase, wall length Lengte and the
// factor choice that come from nodes (0..n): n + 1 of the node mesh that
// pass stored with its results, kept within the row; 0 when it stored none.
// Each point stands at the depth of that mesh's node.
int AantalKrommePunten(int Fase, int Lengte, bool ZonderFactoren);
// Why phase Fase of wall length Lengte and the factor choice has no
// results, as a message number: the phase stopped the length and does not
// stand (1539), it stopped it and its state was not found (7822), or it was
// not computed (1540): it follows a stop, or the run computes one phase of
// a reliability analysis.
int TekstZonderResultaten(int Fase, int Lengte, bool ZonderFactoren);
// The toe of the run's wall length Lengte as the closing point carries it: a
// datum level when the run gave datum levels, else the depth below the top.
double TeenKromme(int Lengte);

}  // namespace ormitra
