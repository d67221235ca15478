#pragma once
// The start of a test of the windows' logic: English texts, a new problem and
// numbers with a point in the format given (0 plain, 1 fixed).

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra::test {

inline void BeginnenEngels(int Formaat) {
  TaalNummer = 2;
  TaalKeuze();
  InitialiserenInvoer();
  NumeriekeInstellingen.UitvoerNumeriekFormaat = Formaat;
  FormaatDecimaalTeken = '.';
}

}  // namespace ormitra::test
