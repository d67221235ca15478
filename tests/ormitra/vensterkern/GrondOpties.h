#pragma once
// The soil options the soil constant and soil display tests start from.

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::test {

// One phase with the same soil in every phase, subgrade values by the
// program, a constant linear stiffness, straight passive slip planes, level
// ground at the wall, no limit on the passive coefficients and the passive
// wall friction of its own.
inline void ZettenEenvoudigeGrondOpties() {
  AantalBouwfasen = 1;
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Rekenopties.LabdasDoorProgramma = true;
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = false;
  Grondinvoer.GekromdePassieveGlijvlakken = false;
  Rekenopties.HellendeWandMaaiveld = false;
  Rekenopties.PassieveLabdasBeperken = false;
  Rekenopties.WandwrijvingActiefGelijkPassief = false;
}

}  // namespace ormitra::test
