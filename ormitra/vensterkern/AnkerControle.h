#pragma once
// The anchor rules that need no window: the check of the stored anchors of
// every phase that OK of the anchors window runs last, and the direction of
// an anchor tied to the middle of an anchor wall.

#include <string>

namespace ormitra {

// Tests the stored anchors of all phases and both sides. Pass 1, phase by
// phase, left before right: the rules of one anchor that the run checks
// too (AnkerFout). Pass 2 (only
// when pass 1 passed): an anchor that keeps its depth from one phase to the
// next keeps its type. Pass 2 compares an anchor only with an anchor of the
// same number that the previous phase really has; slots beyond a phase's
// count hold stale values that no longer describe an anchor. On the first
// failure FoutTekst gets its text and Fout is set; Fout is never cleared.
void ControlerenAnkersAlleBouwfasen(bool& Fout, std::string& FoutTekst);

// A depth as the phase check shows it: at least 6 characters, 3 decimals,
// right-aligned, always with a point whatever number format is chosen.
std::string DiepteMetPunt(double Diepte);

// Inclination (degrees, positive pointing down) and length of an anchor
// fixed at Diepte that ends at the middle of an anchor wall from Boven to
// Onder at horizontal distance Afstand (> 0). Nap: levels are datum levels
// (up positive), else depths below the top of the wall (down positive).
struct TAnkerRichting {
  double Hoek = 0;
  double Lengte = 0;
};
TAnkerRichting AnkerNaarSchot(double Boven, double Onder, double Afstand, double Diepte, bool Nap);

}  // namespace ormitra
