#pragma once
// The check of an anchor wall by Kranz after the calculation of a phase: the
// warnings about the method's assumptions, the depth where the shear force in
// the main wall is zero (the lower end of the deep slip plane), the test that
// the plane descends from the anchor-wall bottom towards that point, and the
// friction angle at the anchor-wall bottom for the geometry plot. On the last
// phase it finishes the report when no phi-c reduction follows.

namespace ormitra {

struct TRekeninvoer;

struct TRekenrun;

// The check of phase FaseNr on the side where the anchor wall stands. Fout is
// set when the slip plane does not descend towards the wall (KranzMislukt).
// The last phase notes the anchor-wall slip planes as there to show
// (Run.Glijvlakken).
void AnkerschotKranz(TRekenrun& Run, int FaseNr, bool& Fout);

// The zero-shear depth of the phase just calculated, into DwarskrachtNulpunt
// (kept when the shear force never changes sign).
void DwarskrachtNulpuntBepalen(TRekenrun& Run, int FaseNr);

// The layer row of the anchor wall's side in phase FaseNr whose top is the
// last one at or above depth x; the top row for a depth above every row.
int LaagOpDiepte(const TRekeninvoer& Invoer, int FaseNr, bool Rechts, double x);

}  // namespace ormitra
