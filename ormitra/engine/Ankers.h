#pragma once
// Anchors, struts, supports, fixities and the underwater concrete floor on
// the wall: their nodes and installation displacements at the start of a
// phase, the spring terms with which they enter the equation system in each
// pass, and their forces and the shear force of the wall after the solve.
//
// Every element acts on the wall as K u - G turned round: the force it puts
// on the wall is G - K u. The stored element forces are the forces of the
// wall on the element (an anchor in tension: positive on the right, negative
// on the left).

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// Penalty stiffness of rigid supports, fixities and the floor.
inline constexpr double StijveVeer = 1e11;

// Copies the properties of each anchor's type into the per-phase tables of
// one side, for every anchor of every phase. The lengths are each anchor's
// own input and stay. Type numbers outside the type table copy nothing.
void AnkerTypenToekennen(const TRekeninvoer& Invoer, const FaseAantal& Aantal, AnkerTabel& EModulus, AnkerTabel& Oppervlak,
                         AnkerTabel& Vloeikracht, AnkerTabel& VloeikrachtSigma, AnkerTabel& Voorspanning,
                         const AnkerTabel& Lengte, const FaseTabel<MaxAnkers, int>& TypeNr);
// Both sides into the run's anchor properties, as a run does before its
// first phase.
void AnkerTypenToekennenBeideZijden(const TRekeninvoer& Invoer, TAnkerEigenschappen& Ankers);

// The node of an item at depth Diepte: node 0 (and the depth set to that
// node's) within Tolerantie of the top, else the first node deeper than
// Diepte - Tolerantie, never beyond the last node.
int KnoopVanDiepte(TRekenrun& Run, double& Diepte, double Tolerantie);

// Nodes of the underwater concrete floor of phase T.FaseNr.
void OnderwaterbetonKnopen(const FaseRekenToestand& T, FaseAantal& KnoopBoven, FaseAantal& KnoopOnder,
                           const FaseGetal& Bovenkant, const FaseGetal& Onderkant);

// Anchor stiffness, nodes of every item of the phase and, from phase 2 on,
// the installation displacements. Returns the node of the normal force (0
// when the phase has none).
int PlaatsenOpKnopen(FaseRekenToestand& T);

// Spring terms of the anchors, supports and fixities for the next pass.
void AnkerTermen(FaseRekenToestand& T);
void SteunpuntTermen(FaseRekenToestand& T);

// An anchor's law as the kink path follows it: its stretch rek = Teken (u -
// U0) at node Knoop; slack up to Slap, elastic up to Vloei, at its yield
// force beyond (none where the phase's anchors do not yield,
// TFaseInstellingen::AnkerVloeit); a constant force where Vast
// (prestressed in its installation phase).
struct TAnkerWet {
  int Knoop = 0;
  double Teken = 1, U0 = 0, Slap = 0, Vloei = HUGE_VAL;
  bool Vast = false;
};
TAnkerWet AnkerWet(const FaseRekenToestand& T, int a);
// The piece anchor a is on at stretch rek as the anchors' terms read it:
// 0 slack, 1 elastic, 2 at its yield force.
int AnkerStukBijRek(const FaseRekenToestand& T, int a, double rek);
// The anchors of the phase, both sides.
int AantalAnkersFase(const FaseRekenToestand& T);

// The range of the force anchor a (1..nR right, then left) of phase FaseNr
// may put on the wall, towards the left (+): between no force and its yield
// force (Vloei), or its prestressing force alone in the phase it is
// installed in; an anchor of a phase whose anchors do not yield (an
// evaluation of the reliability analysis's anchor mechanism) does not.
// Vloeikracht, where given, gets its yield force on the wall, towards the
// left (+).
void AnkerBereik(const FaseRekenToestand& T, int a, double& Onder, double& Boven, bool& Vloei,
                 double* Vloeikracht = nullptr);

// Element forces from the present displacements, into the run's
// Krachten; with AlleenAnkers false also the supports, fixities, floor and
// the shear force.
void AnkerKrachten(const FaseRekenToestand& T, bool AlleenAnkers);

}  // namespace ormitra
