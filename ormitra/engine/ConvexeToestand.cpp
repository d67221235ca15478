#include "ormitra/engine/ConvexeToestand.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

// The wall on its springs is a convex problem: the beam's strain energy is a
// positive quadratic form of the displacements, and each spring's force is a
// monotone function of its displacement (elastic between its limits, held
// at a limit beyond them, a tension-only anchor between zero and its yield
// force), so its energy is convex. The phase's state is the minimiser of the
// potential energy from the phase's start state. A pass of the iteration,
// its springs linearised at the current state, is exactly a Newton step of
// that minimisation: it lacks only a step length, and a tangent for the
// springs at a limit. Here each pass takes the step length that minimises
// the energy along the step (where its derivative, the out-of-balance
// forces times the step, changes sign), and a spring at a limit keeps a
// vanishing tangent about its limit force, so a wall whose springs are
// nearly all at a limit still gives a regular system. Where an equilibrium
// within the limits exists the energy has a minimum and the passes reach
// it; where none exists the energy decreases without bound, the wall runs
// off, and the passes stop at their cap.

namespace ormitra {

using namespace stelsel;

namespace {

// Passes before the phase is given up.
constexpr int MaxPassen = 400;
// Evaluations of the energy's derivative in one step's line search.
constexpr int MaxZoekStappen = 30;

// The out-of-balance forces of the state in the node arrays, with the
// springs updated to it, and the residual measure of accepted states.
double Onbalans(FaseRekenToestand& T, int n, int normaalKnoop, MOOT& g) {
  KrachtenPerIteratie(T, true);
  if (T.Gestopt) return HUGE_VAL;
  // Judged by the forces alone: no criterion on the displacements, and no
  // node held near a limit, widens the tolerance here.
  return EvenwichtsResidu(T, n, normaalKnoop, 0, &g);
}

// The state x + a d into the node arrays.
void Zetten(int n, const MOOT& uBegin, const MOOT& mBegin, const MOOT& du, const MOOT& dm, double a) {
  for (int i = 0; i <= n; ++i) {
    Knopen.VerplaatsingMoot[i] = uBegin[i] + a * du[i];
    MomentMoot[i] = mBegin[i] + a * dm[i];
  }
}

double Inproduct(int n, const MOOT& a, const MOOT& b) {
  double s = 0;
  for (int i = 0; i <= n; ++i) s += a[i] * b[i];
  return s;
}

// One Newton step from the state in the node arrays towards the solution of
// the system just solved, with the step length that minimises the energy
// along it; g holds the out-of-balance forces at the start and the accepted
// state's at the end. Returns the residual measure of the accepted state.
// Where nearly every spring is at a limit the system is nearly singular and
// the step can run to kilometres; the energy is then searched only up to
// the step that moves no node further than StapGrens: the minimum along that
// piece still lowers the energy, and the next pass goes on from there.
double Stap(FaseRekenToestand& T, int n, int normaalKnoop, MOOT& g, bool volleStap, double StapGrens) {
  static MOOT uBegin, mBegin, du, dm;
  double grootste = 0;
  for (int i = 0; i <= n; ++i) {
    uBegin[i] = Knopen.VerplaatsingMoot[i];
    mBegin[i] = MomentMoot[i];
    du[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Verplaatsing)) - uBegin[i];
    dm[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Moment)) - mBegin[i];
    grootste = std::max(grootste, std::fabs(du[i]));
  }
  // The derivative of the energy along the step at its start; a direction
  // that does not descend (a start whose moments do not belong to its
  // displacements) is taken whole, as the iteration takes it.
  const double f0 = Inproduct(n, g, du);
  const double aMax = volleStap || !(f0 < 0) || !(grootste > StapGrens) ? 1 : StapGrens / grootste;
  Zetten(n, uBegin, mBegin, du, dm, aMax);
  double r = Onbalans(T, n, normaalKnoop, g);
  if (volleStap || !(f0 < 0) || T.Gestopt) return r;
  double f1 = Inproduct(n, g, du);
  if (!(f1 > 0)) return r;
  // The derivative grows along the step (the energy is convex): its zero
  // between 0 and aMax, by regula falsi with the Illinois halving, to a
  // tenth of the derivative at the start.
  double a0 = 0, a1 = aMax, fa0 = f0, fa1 = f1;
  int kant = 0;
  for (int k = 0; k < MaxZoekStappen; ++k) {
    const double a = (a0 * fa1 - a1 * fa0) / (fa1 - fa0);
    Zetten(n, uBegin, mBegin, du, dm, a);
    r = Onbalans(T, n, normaalKnoop, g);
    if (T.Gestopt) return r;
    const double f = Inproduct(n, g, du);
    if (std::fabs(f) <= 0.1 * std::fabs(f0)) break;
    if (f < 0) {
      a0 = a;
      fa0 = f;
      if (kant == -1) fa1 /= 2;
      kant = -1;
    } else {
      a1 = a;
      fa1 = f;
      if (kant == 1) fa0 /= 2;
      kant = 1;
    }
  }
  return r;
}

}  // namespace

namespace {

bool ConvexePoging(int FaseNr, bool VeerWetPerElement) {
  MoeizameConvergentie = false;
  VergetenStopMelding();
  FaseRekenToestand T;
  T.FaseNr = FaseNr;
  T.TriLineairActief = false;
  T.Pad = FaseRekenToestand::TPad::Convex;
  T.VeerWetPerElement = VeerWetPerElement;
  if (FaseNr == FaseProbabilistisch || FaseNr == 1) FaseBeginToestand(T);
  // The soil totals of the last spring update are summed however the phase
  // ends, as the iteration's.
  struct TTotalenBijEinde {
    FaseRekenToestand& T;
    ~TTotalenBijEinde() { OpenTotalenSommeren(T); }
  } totalenBijEinde{T};
  int normaalKnoop = 0;
  const int n = FaseBegin(T, normaalKnoop);
  if (n < 1 || T.Gestopt) return false;
  EindcriteriumFase = 0;
  // A wall that has moved this far has run off.
  const double wegGelopen = 10 * Rekeninvoer.Wand.LengteWand;
  const double stapGrens = Rekeninvoer.Wand.LengteWand / 10;
  int stijfheidsStap = 0;
  static MOOT g;
  for (;;) {
    double residu = HUGE_VAL;
    for (int pas = 1;; ++pas) {
      if (pas > MaxPassen) return false;
      StelselOpbouwen(T, n, normaalKnoop);
      if (T.Gestopt || !StelselOplossenMetRijwissel(T.Stelsel, n)) return false;
      ++T.IteratieNummer;
      ++T.CriteriumTeller;
      // The first step is whole: the start's moments belong to the previous
      // phase's wall and loads, so the energy's derivative is not yet its
      // out-of-balance forces.
      residu = Stap(T, n, normaalKnoop, g, pas == 1, stapGrens);
      if (T.Gestopt) return false;
      const double grootste = GrootsteVerplaatsing(n);
      if (!(grootste <= wegGelopen)) return false;
      // An anchor yields from the second pass on, as in the iteration.
      if (pas > 1 && residu <= 1) break;
    }
    // A wall that has moved further than its own length is not held, as
    // in the iteration: there the springs beside a node at a limit act on
    // the mean displacement of their element, and over such displacements
    // that mean is no longer the soil's.
    if (GrootsteVerplaatsing(n) > Rekeninvoer.Wand.LengteWand) return false;
    if (Rekeninvoer.Wand.DamwandGekozen) {
      AnkerKrachten(T, false);
      return true;
    }
    const StijfheidsStap uit = DiepwandStijfheidsStap(T, n, stijfheidsStap);
    if (uit == StijfheidsStap::Gestopt) return false;
    if (uit == StijfheidsStap::Klaar) return true;
  }
}

}  // namespace

bool ConvexeToestandRekenen(int FaseNr) {
  // The springs as the iteration applies them first, so that where both
  // solve a phase their states agree. Their force jumps where a node reaches
  // its limit, and an equilibrium can sit on such a jump, where the passes
  // swing across it for ever; the springs read per element have no jump.
  if (ConvexePoging(FaseNr, false)) return true;
  FaseStartTerugzetten();
  return ConvexePoging(FaseNr, true);
}

}  // namespace ormitra
