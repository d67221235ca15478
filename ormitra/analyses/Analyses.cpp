/*
 * Connects the engine's wall stiffness hook to the M-kappa calculation.
 */
#include "ormitra/analyses/Analyses.h"

#include "ormitra/analyses/MKappa.h"
#include "ormitra/engine/WandStijfheden.h"

namespace ormitra {

// Assignment replaces whatever the hook held before.
void InstallerenAnalyses() { MKappaStijfheid = &BepalenMKappaStijfheid; }

}  // namespace ormitra
