#include "ormitra/model/Bovenbelasting.h"

namespace ormitra {

void ControleOpNulInvoerWillekBelasting(const QWILLEKEURIG& QWILXL, const QWILLEKEURIG& QWILL, int BouwfaseNr,
                                        NWILLEKEURIG& NQWILL) {
  if (BouwfaseNr < 1 || BouwfaseNr > MaxBouwfasen) return;
  const int p = BouwfaseNr;
  if (NQWILL[p] == 2 && QWILXL[p][1] == 0 && QWILXL[p][2] == 0 && QWILL[p][1] == 0 && QWILL[p][2] == 0)
    NQWILL[p] = 0;
}

}  // namespace ormitra
