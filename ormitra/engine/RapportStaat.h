#pragma once
// What a run keeps of its report (Rapport.h writes it), which the run holds.

#include <string>

namespace ormitra {

class TUitvoerBestand;

// What a run keeps of its report.
struct TRapportstaat {
  // The message a stop block wrote, until the user is told.
  std::string StopMelding;
  // The sink the run's report goes to, which the run's start sets; nullptr
  // while none is open. The sink is not the run's: the run only writes to it.
  TUitvoerBestand* Uitvoer = nullptr;
  std::string Bestandsnaam;
  // The phase the run computes and reports now; 0 before the first one. A run
  // that stops on an arithmetic error names it.
  int Fase = 0;
  // Set by the reliability analysis while it calculates a phase away from the
  // mean values: such a phase may find no equilibrium on the analysis' way to
  // its design point, which the analysis counts and reports itself. Its
  // failure block and the end of the report that comes with it are held back.
  bool Stil = false;
  // The report is finished: nothing more is added to it.
  bool Afgesloten = false;
};

}  // namespace ormitra
