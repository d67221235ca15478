#pragma once
// What the spring routine records of each node's law within a phase, for the
// kink path's fixed laws (Knikwetten.h).

#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// What a node's spring law on one side is made of within a phase, as the
// spring routine found it: enough to give the law's line at any
// displacement. The spring routine writes it where the phase's work state
// asks for it (FaseRekenToestand::WetBronnen).
struct TWetBron {
  bool Grond = false;
  double Teken = -1;  // the line is V + Teken k u: -1 right, +1 left
  // The virgin line's intercept and the modulus of the line.
  double Basis = 0, k = 0;
  // The stress is held between these (none below a floor the soil hangs
  // from), and the water's beside it.
  double Min = 0, Max = 0, Water = 0;
  // The node had soil in the previous phase (from the second phase on): its
  // state then, its displacement and the stresses it reached.
  bool Geschiedenis = false;
  char16_t ToestandVorig = u'-';
  double UVorig = 0, PassiefVorig = 0, ActiefVorig = 0, TriVorig = 0;
  // A tri-linear spring: its law and the virgin-loading stress before.
  bool TriLineair = false;
  TTriLineaireWet Tri{};
  double MVorig = 0;
  // The wall friction the node's stress gives where the run counts it:
  // none at the neutral stress, straight from there to its value at either
  // limit (the limit's stress times the tangent of its wall-friction angle).
  bool Wrijving = false;
  double Actief = 0, Neutraal = 0, Passief = 0, TanActief = 0, TanPassief = 0;
};
struct TWetBronnen {
  Reeks<TWetBron, 0, MaxKnoop> Rechts, Links;
};

}  // namespace ormitra
