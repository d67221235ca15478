#pragma once
// The diaphragm-wall part of a phase's results block, written after the node
// table in complete output: the warning of a failed cross-section analysis,
// or the table of the bending stiffness along the wall with the level of the
// M-kappa diagram each node reached and its hysteresis.

#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rapport.h"

namespace ormitra {

struct TRekenrun;

// Writes the block of phase FaseNr for the current wall length to uit, with
// the section state the run left in Diepwand.
// Returns true when the cross-section analysis failed with code 4 (fully
// cracked) or 5 (compression too large): the warning is written and the
// phase block ends there.
bool SchrijvenDiepwandStijfheid(const TRekenrun& Run, TUitvoerBestand& uit, int FaseNr);

}  // namespace ormitra
