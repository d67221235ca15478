#include "ormitra/engine/ConvexeToestand.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Evenwichtstoets.h"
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
// springs updated to it, and the measure of the convergence test every
// path accepts a state by.
double Onbalans(FaseRekenToestand& T, int n, int normaalKnoop, MOOT& g) {
  KrachtenPerIteratie(T, true);
  if (T.Gestopt) return HUGE_VAL;
  return TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop, &g).Maat();
}

// The state x + a d into the node arrays.
void Zetten(TKnoopstaat& K, int n, const MOOT& uBegin, const MOOT& mBegin, const MOOT& du, const MOOT& dm,
            double a) {
  for (int i = 0; i <= n; ++i) {
    K.Knopen.VerplaatsingMoot[i] = uBegin[i] + a * du[i];
    K.MomentMoot[i] = mBegin[i] + a * dm[i];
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
// state's at the end. Returns the measure of the convergence test at the
// accepted state. Where nearly every spring is at a limit the system is
// nearly singular and the step can run to kilometres: beyond the last
// point along it at which a spring reaches or leaves a limit, only the
// vanishing tangents act, so the energy is searched only up to there (a
// spring may reach its limit metres away on a soft wall); the next pass
// goes on from the minimum found.
double Stap(FaseRekenToestand& T, int n, int normaalKnoop, MOOT& g, bool volleStap) {
  TKnoopstaat& K = T.Run.Knoop;

  MOOT uBegin, mBegin, du, dm;
  for (int i = 0; i <= n; ++i) {
    uBegin[i] = K.Knopen.VerplaatsingMoot[i];
    mBegin[i] = K.MomentMoot[i];
    du[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Verplaatsing)) - uBegin[i];
    dm[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Moment)) - mBegin[i];
  }
  // The derivative of the energy along the step at its start; a direction
  // that does not descend (a start whose moments do not belong to its
  // displacements) is taken whole, as the iteration takes it.
  const double f0 = Inproduct(n, g, du);
  const double grens = volleStap || !(f0 < 0) ? 1 : LaatsteGrensOpStap(T, n, du);
  const double aMax = grens > 0 && grens < 1 ? grens : 1;
  Zetten(K, n, uBegin, mBegin, du, dm, aMax);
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
    Zetten(K, n, uBegin, mBegin, du, dm, a);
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

FaseRekenToestand::TRaaklijnBeleid ConvexBeleid() {
  // No damping, a vanishing tangent at a limit and no node held at a limit:
  // each spring a law of its own node's displacement alone, whose force
  // follows the displacements without a jump.
  FaseRekenToestand::TRaaklijnBeleid b;
  b.Demping = false;
  b.RestRaaklijn = true;
  b.HoudenNaPas = std::numeric_limits<int>::max();
  return b;
}

TFaseReden ConvexePassen(FaseRekenToestand& T, int n, int normaalKnoop, int Passen, bool VanBegin) {
  // The solve runs only where an equilibrium within the limits exists, and
  // a soft wall may find it metres away: only a solution beyond any size
  // has blown up.
  constexpr double wegGelopen = 1e5;
  // The out-of-balance forces of the state the last step accepted (none
  // before the first, whose step is taken whole).
  MOOT g{};
  // The state accepted: which floor end presses is decided on its own
  // displacements, as its forces are (a step of the search need not end
  // where the system it was taken from was solved).
  const auto aanvaard = [&] {
    StelselOpbouwen(T, n, normaalKnoop);
    return TFaseReden::Evenwicht;
  };
  // A wall that runs off: beyond its own length it moves further every pass
  // while its out-of-balance forces stay what they are, every spring it
  // moves held at its limit, so that the energy falls along the step
  // without a minimum in reach (only the vanishing tangents would bring
  // one, kilometres away). So many passes in a row settle that the state
  // is not there: the passes left would only carry it further.
  constexpr int wegLopend = 20;
  int lopend = 0;
  double vorigResidu = HUGE_VAL, vorigeVerplaatsing = 0;
  // From a state the passes reached, its out-of-balance forces under these
  // springs first: it may balance already.
  if (!VanBegin && Onbalans(T, n, normaalKnoop, g) <= 1) return aanvaard();
  if (T.Gestopt) return TFaseReden::Onderbroken;
  for (int pas = 1; pas <= Passen; ++pas) {
    StelselOpbouwen(T, n, normaalKnoop);
    if (T.Gestopt) return TFaseReden::Onderbroken;
    if (!StelselOplossenMetRijwissel(T.Stelsel, n)) return TFaseReden::Stelsel;
    ++T.IteratieNummer;
    ++T.CriteriumTeller;
    // From the phase's start the first step is whole: the start's moments
    // belong to the previous phase's wall and loads, so the energy's
    // derivative is not yet its out-of-balance forces.
    const double residu = Stap(T, n, normaalKnoop, g, VanBegin && pas == 1);
    if (T.Gestopt) return TFaseReden::Onderbroken;
    const double verplaatsing = GrootsteVerplaatsing(T.Run.Knoop, n);
    if (!(verplaatsing <= wegGelopen)) return TFaseReden::Verloren;
    // An anchor yields from the second pass on, as in the iteration.
    if ((pas > 1 || !VanBegin) && residu <= 1) return aanvaard();
    const bool verder = verplaatsing > vorigeVerplaatsing && verplaatsing > T.Run.Invoer.Wand.LengteWand;
    lopend = verder && std::fabs(residu - vorigResidu) <= 1e-6 * residu ? lopend + 1 : 0;
    if (lopend >= wegLopend) return TFaseReden::Verloren;
    vorigResidu = residu;
    vorigeVerplaatsing = verplaatsing;
  }
  return TFaseReden::PassenOp;
}

TFaseReden ConvexeToestandRekenen(TRekenrun& Run, int FaseNr) {
  Run.Toestand.MoeizameConvergentie = false;
  VergetenStopMelding(Run);
  FaseRekenToestand T(Run);
  T.FaseNr = FaseNr;
  T.TriLineairActief = false;
  T.Pad = FaseRekenToestand::TPad::Convex;
  T.Raaklijn = ConvexBeleid();
  if (FaseNr == Run.Opties.FaseProbabilistisch || FaseNr == 1) FaseBeginToestand(T);
  // The soil totals of the last spring update are summed however the phase
  // ends, as the iteration's.
  struct TTotalenBijEinde {
    FaseRekenToestand& T;
    ~TTotalenBijEinde() { OpenTotalenSommeren(T); }
  } totalenBijEinde{T};
  int normaalKnoop = 0;
  const int n = FaseBegin(T, normaalKnoop);
  if (n < 1 || T.Gestopt) return TFaseReden::Onderbroken;
  T.Run.Krachten.EindcriteriumFase = 0;
  int stijfheidsStap = 0;
  for (;;) {
    const TFaseReden uit = ConvexePassen(T, n, normaalKnoop, MaxPassen, true);
    if (uit != TFaseReden::Evenwicht) return uit;
    if (Run.Invoer.Wand.DamwandGekozen) {
      AnkerKrachten(T, false);
      return TFaseReden::Evenwicht;
    }
    switch (DiepwandStijfheidsStap(T, n, stijfheidsStap, [] { return true; })) {
      case StijfheidsStap::Verder:
        break;
      case StijfheidsStap::Klaar:
        return TFaseReden::Evenwicht;
      default:
        return T.Einde == TFaseReden::Evenwicht ? TFaseReden::Residu : T.Einde;
    }
  }
}

}  // namespace ormitra
