#pragma once
// The check of the whole project before a calculation: every combination the
// input windows accept one by one but the calculation cannot handle becomes
// one numbered line of the error list. The check never stops early.

#include <functional>

namespace ormitra {

// The M-N-kappa computation of one diaphragm-wall section (section 1..10)
// with tension at the left or the right face, with characteristic or design
// values, normal force 0, no creep and its own message dialogs on; returns
// its status code (FoutcodeMKappa). Installed by the analyses; while empty
// the diaphragm-wall sections are not checked.
inline std::function<int(int Sectie, bool TrekLinks, bool Rekenwaarden)> MKappaDoorsnedeHaak;

// Checks the project; FoutGevonden tells whether any line was added.
void ControlerenInvoer(bool& FoutGevonden);

}  // namespace ormitra
