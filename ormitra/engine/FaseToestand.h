#pragma once
// The work state of one phase calculation and the per-node results of the
// engine that the problem data do not already hold. The node arrays that
// outlive a phase (the state of the phase, the copies for the next phase,
// the installation state of anchors and supports) are in VelstoDeclaraties.h.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// Work state of one phase calculation, passed by reference to every step of
// the phase solver. Only what FaseBeginToestand and the steps set before
// reading is meaningful; nothing carries over from one phase to the next.
struct FaseRekenToestand {
  explicit FaseRekenToestand(bool& gestopt = BerekeningGestopt) : Gestopt(gestopt) {}

  int FaseNr = 1;
  bool& Gestopt;  // the stop flag of the call

  double AfbreekCriterium = 0;
  int IteratieNummer = 0;  // 0 in the initial pass
  int CriteriumTeller = 0;
  double IteratieFout = 0, IteratieFoutVorige = 1e8;
  double StijfheidsFout = 0;
  double KnoopTolerantie = 0;
  int DempingTeller = 4;
  bool DempingActief = false;
  bool TriLineairActief = false;

  double KnoopDiepte = 0, ElementLengte = 0;
  MOOT ElementLengteMoot{};  // [i] length of element i, between nodes i - 1 and i
  MOOT KnoopVeer{};
  MOOT KnoopBelasting{};
  MOOT EffectieveVeerRechts{}, EffectieveVeerLinks{};
  MOOT KorrelspanningVerticaalRechts{}, KorrelspanningVerticaalLinks{};
  MOOT ExtraWaterspanningRechts{}, ExtraWaterspanningLinks{};
  double ExtraWaterkrachtRechts = 0, ExtraWaterkrachtLinks = 0;
  double TotaleSpanningRechtsVorige = 0, TotaleSpanningLinksVorige = 0;

  // Scratch values of the spring routine for one node and side.
  double VerticaleSpanning = 0, Waterspanning = 0, GrondSpanning = 0, VeerSnijpunt = 0;
  double Bovenbelasting = 0;
  // Depths of the zone of a trapezium load (InvloedsDiepten).
  double Z1 = 0, Z2 = 0, Z3 = 0;

  MOOT WandlastKnoop{};  // nodal forces of the arbitrary wall load
  // The ends of the underwater concrete floor that pressed on the wall in the
  // last assembly; the floor forces follow the system that was solved.
  bool VloerContactBoven = false, VloerContactOnder = false;
  // The normal force of a diaphragm wall takes the wall friction with the
  // sign of the left side (VL - VR) rather than the right (VR - VL); decided
  // in the counting passes, whose totals show how far the left soil is
  // mobilised.
  bool NormaalkrachtLinksBepalend = false;

  // Anchors: right anchors 1..nR, then the left ones.
  Reeks<double, 1, MaxAnkersFase> AnkerStijfheid{}, AnkerVeer{}, AnkerVeerKracht{};
  Reeks<double, 1, MaxSteunpunten> VerendSteunpuntVeer{}, VerendSteunpuntVeerKracht{};
  Reeks<double, 1, MaxSteunpunten> VastSteunpuntVeer{}, VastSteunpuntVeerKracht{};
  Reeks<double, 1, MaxSteunpunten> InklemmingVeer{};
  Reeks<Reeks<double, 1, 2>, 1, MaxSteunpunten> InklemmingVeerKracht{};
  Reeks<int, 1, MaxMomenten> MomentKnoop{};
  Reeks<int, 1, MaxHorizontaleKrachten> HorizontaleKrachtKnoop{};
};

// The layer row of the node on the side being computed; set by the spring
// routine's layer search, read by the surcharge and the modulus rules.
inline int HuidigeLaag = 0;

// Section properties per node (WandStijfheden): elastic and plastic section
// modulus times width and interlock factor, yield stress (steel) or
// reinforcement strength (concrete), reinforcement stress (concrete).
inline MOOT WeerstandsmomentMoot{}, PlastischWeerstandsmomentMoot{};
inline MOOT VloeispanningMoot{}, WapeningsspanningMoot{};

// Resets the state at the start of a sequence of phases.
void FaseBeginToestand(FaseRekenToestand& T);
// Keeps the end state of a phase computed to the end for the next phase.
void FaseToestandBewaren();

}  // namespace ormitra
