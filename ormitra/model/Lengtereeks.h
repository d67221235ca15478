#pragma once
// The lengths of a wall's series: a start length and AantalLengten steps of
// DeltaLengteWand, numbered 1 (the start length) to AantalLengten + 1. The
// run, the report, the plots and the windows that step through a series all
// take a length from its number, and a number from a length, here.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The length of number Nummer of the series of W.
double ReeksLengte(const TWandInvoer& W, int Nummer);
// Its last length, number AantalLengten + 1.
double LaatsteReeksLengte(const TWandInvoer& W);

// The number of a length stepped to within the series: how many of the
// lengths 1..AantalLengten lie at or below it, a length a ten-millionth over
// counting as at it; at least 1.
int ReeksNummer(const TWandInvoer& W, double Lengte);

// One step down or up the series from the length Lengte: the new length and
// its number. A step past either end (within a hundred-millionth below the
// start, a ten-millionth below the last) stops at that end.
struct TReeksStap {
  double Lengte;
  int Nummer;
};
TReeksStap StapInReeks(const TWandInvoer& W, double Lengte, bool Omhoog);

}  // namespace ormitra
