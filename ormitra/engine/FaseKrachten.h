#pragma once
// What the phase just computed leaves beside its node state: the forces of
// its anchors, supports, fixities and underwater concrete floor, the wall
// friction angles its nodes took, the section properties per node and the
// break-off criterion its passes ended with. The run keeps them
// (TRekenrun::Krachten): the report, the checks after the phase and the next
// phase's start read them, and a phase's start snapshot keeps them with the
// node arrays.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TFaseKrachten {
  // Forces of the phase just computed (kN per metre, per pile for a single
  // pile). Anchors by their own number on their side.
  Reeks<double, 1, MaxAnkers> AnkerKrachtRechts{}, AnkerKrachtLinks{};
  Reeks<double, 1, MaxSteunpunten> VerendSteunpuntKracht{}, VastSteunpuntKracht{};
  // [fixity, 1 its node / 2 the node below]
  Reeks<Reeks<double, 1, 2>, 1, MaxSteunpunten> InklemmingKracht{};
  FaseGetal OnderwaterbetonKrachtBoven{}, OnderwaterbetonKrachtOnder{};
  // An anchor of the phase reached its yield stretch: it is at its yield
  // force, or beyond it where the phase's anchors do not yield (an
  // evaluation of the reliability analysis), where a run's anchor would be
  // at its yield force.
  bool AnkerVoorbijVloei = false;

  // Wall-friction angles (degrees) of the active and the passive state per
  // node and side, from the node's layer row (the spring routine's initial
  // pass).
  MOOT WandwrijvingActiefRechts{}, WandwrijvingPassiefRechts{};
  MOOT WandwrijvingActiefLinks{}, WandwrijvingPassiefLinks{};

  // Section properties per node (WandStijfheden): elastic and plastic section
  // modulus times width and interlock factor, yield stress (steel) or
  // reinforcement strength (concrete), reinforcement stress (concrete).
  MOOT WeerstandsmomentMoot{}, PlastischWeerstandsmomentMoot{};
  MOOT VloeispanningMoot{}, WapeningsspanningMoot{};

  // The break-off criterion (m) with which the last phase calculation ended
  // its passes: how far the displacements, and so the springs' stresses
  // through their moduli, may still be from where further passes would take
  // them.
  double EindcriteriumFase = 0;
};

}  // namespace ormitra
