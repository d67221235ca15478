#pragma once
// When the loops of the phase solver stop: one object per phase calculation
// (FaseRekenToestand::Convergentie), asked by every loop.
//
// - The passes at the wall's present stiffness stop where their
//   displacements settle: two passes in a row change no node by more than
//   the break-off criterion, after at least three passes. The criterion is
//   loosened 2.5 times every ten passes, so slow passes still settle; they
//   give up where they run out or diverge.
// - A diaphragm wall's stiffness steps stop where the displacements of two
//   steps agree within the same criterion, or where the steps run out.
// - Neither says that a state balances. A state either loop settled on
//   counts only where it passes the acceptance test (Evenwichtstoets.h),
//   which the kink path's steps ask as well: that test is the only one
//   that accepts a state, on every path. The rules above only say when the
//   passes have done what they can and the state is to be judged.

#include <cmath>

namespace ormitra {

enum class PasUitkomst { Verder,
                         Geconvergeerd,
                         Divergentie,
                         Limiet };

// What the passes' rule needs to know of the pass just made.
struct TPasFeiten {
  int Pas = 0;          // the pass's number, from 1
  int Limiet = 0;       // the pass limit
  double Lengte = 0;    // the wall's length (m): the scale of divergence
  bool Damwand = true;  // a sheet pile wall (laborious sooner than a diaphragm wall)
};

class TConvergentie {
 public:
  // The criterion of the phase (m), loosened as the passes go on.
  double AfbreekCriterium = 0;
  // Passes since the criterion was last loosened.
  int CriteriumTeller = 0;
  // The largest change of a node's displacement in the last pass and the
  // one before it.
  double IteratieFout = 0, IteratieFoutVorige = 1e8;
  // The largest change of a node's displacement over the last stiffness
  // step.
  double StijfheidsFout = 0;
  // The stiffness steps a diaphragm wall takes before its loop runs out.
  static constexpr int StappenLimiet = 50;

  // The phase's passes start from the criterion of its settings.
  void Starten(double Criterium) {
    AfbreekCriterium = Criterium;
    CriteriumTeller = 0;
  }

  // The rules after a pass with largest change Fout: the error moves down;
  // divergence (an error beyond a 25th of the wall after pass 25), the pass
  // limit, the laborious-convergence flag (Moeizaam, set only), the
  // criterion growing 2.5 times when the counter passes 10, and
  // convergence.
  PasUitkomst NaPas(const TPasFeiten& F, double Fout, bool& Moeizaam) {
    ++CriteriumTeller;
    IteratieFoutVorige = IteratieFout;
    IteratieFout = Fout;
    if (std::fabs(IteratieFout) > F.Lengte / 25 && F.Pas > 25) return PasUitkomst::Divergentie;
    if (F.Pas > F.Limiet) return PasUitkomst::Limiet;
    if (F.Pas > std::nearbyint(0.4 * F.Limiet) && (F.Damwand || F.Pas > std::nearbyint(0.6 * F.Limiet))) Moeizaam = true;
    if (CriteriumTeller > 10) {
      AfbreekCriterium *= 2.5;
      CriteriumTeller = 1;
    }
    if (std::fabs(IteratieFout) < AfbreekCriterium && std::fabs(IteratieFoutVorige) < AfbreekCriterium && F.Pas > 2)
      return PasUitkomst::Geconvergeerd;
    return PasUitkomst::Verder;
  }

  // A stiffness step with largest change Fout begins: its passes count
  // afresh. True where the step's displacements agree with the last's.
  bool NaStap(double Fout) {
    CriteriumTeller = 0;
    StijfheidsFout = Fout;
    return std::fabs(StijfheidsFout) < AfbreekCriterium;
  }
  // Whether the steps may go on after Stap of them.
  static bool StappenOver(int Stap) { return Stap <= StappenLimiet; }
};

}  // namespace ormitra
