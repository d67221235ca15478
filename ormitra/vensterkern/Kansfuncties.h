#pragma once
// The points of the distribution plots of a water level: the probability
// density and the cumulative distribution of one phase, sampled at 100
// points over the range the kind of distribution calls for, with the axis
// ranges of both plots. No widgets here: the window and the tests share it.

#include <vector>

#include "ormitra/vensterkern/Grondconstanten.h"

namespace ormitra::plots {

struct TKansFiguur {
  bool Geldig = false;         // a distribution code 1..9
  bool NietTePlotten = false;  // the parameters allow no plot
  int Legenda = 0;             // the text number of the curves' legend
  double Markeer = 0;          // the marker line: the level, or the constant a
  // The points the distribution routine gave (no error, inside its support),
  // in order; a point at x = 0 or with density 0 is a point like any other.
  std::vector<TPunt> Dichtheid, Cumulatief;
  // The axes, from those points only: x from the whole number below the
  // smallest to the one above the largest; the density up to the next tenth
  // above its largest value (YMax unrounded for the marker line).
  double XMin = 0, XMax = 0, YAs = 0, YMax = 0;
  double XMinCumulatief = 0, XMaxCumulatief = 0;
};

// The figure of code Code with the level Peil and the parameters of the
// phase as the parameter grid shows them: P1 standard deviation or a, P2
// truncation bound or b, P3 c. The uniform kind runs from a to b.
TKansFiguur BerekenenKansFiguur(int Code, double Peil, double P1, double P2, double P3);

}  // namespace ormitra::plots
