#include "ormitra/engine/Runtoestand.h"

#include "ormitra/engine/Passtoestand.h"

namespace ormitra {

void TNietVoldoende::FaseBegint(int FaseNr, int NieuweLengte) {
  // The blocks of a length come in pass order, each pass from its first
  // phase on: a phase before the last one reported starts the next pass.
  // Phase by phase the passes of one phase follow each other, and each
  // report of a phase clears that phase only.
  if (NieuweLengte != Lengte || FaseNr < LaatsteFase) {
    for (FaseVlag* v : {&NietVoldoendeGrond, &NietVoldoendeAnker, &NietVoldoendeDamwand, &NietVoldoendeDiepwand})
      v->Vullen(false);
    Gemeld.Vullen(0);
  }
  Lengte = NieuweLengte;
  LaatsteFase = FaseNr;
  if (FaseNr < 1 || FaseNr > MaxBouwfasen) return;
  NietVoldoendeGrond[FaseNr] = NietVoldoendeAnker[FaseNr] = false;
  NietVoldoendeDamwand[FaseNr] = NietVoldoendeDiepwand[FaseNr] = false;
  Gemeld[FaseNr] = 0;
}

void InitialiserenGescheurd(TDiepwandResultaten& Diepwand) {
  Diepwand.MaxMomentLinks.Vullen(0);
  Diepwand.MaxMomentRechts.Vullen(0);
  // Every node, the toe node 201 included: a model of 201 elements must not
  // start a pass with the cracking history of an earlier one at its toe.
  Diepwand.GescheurdLinks.Vullen(false);
  Diepwand.GescheurdRechts.Vullen(false);
  Diepwand.KappaLijnLinks.Vullen(1);
  Diepwand.KappaLijnRechts.Vullen(1);
}

}  // namespace ormitra
