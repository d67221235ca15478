#include "ormitra/engine/ConvexeToestand.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/WandStappen.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

// The wall on its springs is a piecewise-linear system: each spring's force
// is a monotone, piecewise-linear function of its displacement (elastic
// between its limits, held at a limit beyond them, a tension-only anchor
// between slack and its yield force, a floor that only presses), and on
// each piece of every law the system is linear. A pass of the iteration,
// its springs linearised at the current state, solves the system of the
// pieces the state is on. Taken whole, that step may carry springs across
// their kinks, and the next pass may carry them back: near a limit, where
// one spring at a time changes its piece, the passes can swing without end.
//
// Here each step follows the pieces: it is taken up to the first point
// along it at which any law changes its piece, and just beyond it. Within
// the pieces the system is linear, so at that point the out-of-balance
// forces are those of the step's start times what is left of the step: the
// state follows the path on which the out-of-balance forces shrink in
// proportion, from the phase's start to the state that balances. Each
// step crosses one kink (or takes the last piece whole), the path crosses
// each piece at most once, and where an equilibrium within the limits
// exists it ends there, whatever the stiffness of the wall and the springs.
// A spring at a limit has no tangent, so that the last piece taken whole is
// the state itself; only where the pieces leave the wall without support
// (a singular system) does each spring at a limit keep a vanishing tangent
// about its limit force for that step.

namespace ormitra {

using namespace stelsel;

namespace {

// Passes before the solve is given up: far more than the changes of law
// a path from the phase's start to its state can meet, each spring
// reaching or leaving a limit a few times at most.
int MaxPassen(int n) { return 50 * (n + 1) + 1000; }

// The out-of-balance forces of the state in the node arrays, with the
// springs updated to it, and the measure of the convergence test every
// path accepts a state by.
double Onbalans(FaseRekenToestand& T, int n, int normaalKnoop, MOOT& g) {
  KrachtenPerIteratie(T, true);
  if (T.Gestopt) return HUGE_VAL;
  return TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop, &g).Maat();
}

// The state x + a d into the node arrays, in place: each node's new value
// from its own old one alone. Returns the largest displacement.
double Zetten(TKnoopstaat& K, int n, const MOOT& du, const MOOT& dm, double a) {
  MOOT& uK = K.Knopen.VerplaatsingMoot;
  MOOT& mK = K.MomentMoot;
  const auto zetten = [&](int i) {
    const double u = uK[i] + a * du[i];
    uK[i] = u;
    mK[i] = mK[i] + a * dm[i];
    return std::fabs(u);
  };
  // The largest in four lanes that do not wait for each other, each in a
  // register of its own: the largest of a set does not depend on the order
  // it is taken in.
  double g0 = 0, g1 = 0, g2 = 0, g3 = 0;
  int i = 0;
  for (; i + 3 <= n; i += 4) {
    g0 = std::max(g0, zetten(i));
    g1 = std::max(g1, zetten(i + 1));
    g2 = std::max(g2, zetten(i + 2));
    g3 = std::max(g3, zetten(i + 3));
  }
  for (; i <= n; ++i) g0 = std::max(g0, zetten(i));
  return std::max({g0, g1, g2, g3});
}

}  // namespace

FaseRekenToestand::TRaaklijnBeleid ConvexBeleid() {
  // No damping and no node held at a limit: each spring a law of its own
  // node's displacement alone, linearised on the piece the state is on, the
  // first element on the piece of its own reading.
  FaseRekenToestand::TRaaklijnBeleid b;
  b.Demping = false;
  b.RestRaaklijn = false;
  b.EersteElementOpMidden = true;
  b.HoudenNaPas = std::numeric_limits<int>::max();
  return b;
}

TFaseReden ConvexePassen(FaseRekenToestand& T, int n, int normaalKnoop, int Passen, bool VanBegin) {
  TKnoopstaat& K = T.Run.Knoop;
  // The solve runs only where an equilibrium within the limits exists, and
  // a soft wall may find it metres away: only a solution beyond any size
  // has blown up.
  constexpr double wegGelopen = 1e5;
  MOOT g{};
  // The state accepted: which floor end presses is decided on its own
  // displacements, as its forces are.
  const auto aanvaard = [&] {
    StelselOpbouwen(T, n, normaalKnoop);
    return TFaseReden::Evenwicht;
  };
  // From a state the passes reached, its out-of-balance forces under these
  // springs first: it may balance already.
  if (!VanBegin && Onbalans(T, n, normaalKnoop, g) <= 1) return aanvaard();
  if (T.Gestopt) return TFaseReden::Onderbroken;
  const bool vastePerStuk = WettenVastePerStuk(T.Run.Invoer);
  const auto geheugen = std::make_unique<TEliminatieGeheugen>();
  for (int pas = 1; pas <= Passen; ++pas) {
    StelselOpbouwen(T, n, normaalKnoop);
    if (T.Gestopt) return TFaseReden::Onderbroken;
    // The quick elimination where its pivots keep their digits, else the
    // same system again with row exchanges.
    bool opgelost = StelselOplossenGetoetst(T.Stelsel, n, geheugen.get());
    if (!opgelost) {
      StelselOpbouwen(T, n, normaalKnoop);
      opgelost = StelselOplossenMetRijwissel(T.Stelsel, n);
    }
    if (!opgelost) {
      // The pieces hold the wall too little: every spring that could
      // hold it at a limit. For this step each keeps a vanishing tangent
      // about its limit force.
      T.Raaklijn.RestRaaklijn = true;
      KrachtenPerIteratie(T, true);
      T.Raaklijn.RestRaaklijn = false;
      if (T.Gestopt) return TFaseReden::Onderbroken;
      StelselOpbouwen(T, n, normaalKnoop);
      if (T.Gestopt) return TFaseReden::Onderbroken;
      if (!StelselOplossenMetRijwissel(T.Stelsel, n)) return TFaseReden::Stelsel;
    }
    ++T.IteratieNummer;
    MOOT du, dm;
    for (int i = 0; i <= n; ++i) {
      du[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Verplaatsing)) - K.Knopen.VerplaatsingMoot[i];
      dm[i] = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Moment)) - K.MomentMoot[i];
    }
    // Along the step every law keeps its piece up to the first point at
    // which a spring, an anchor or the floor changes its law: there the
    // out-of-balance forces are those of the start times what is left of
    // the step. Just past that point the next pass takes the laws as they
    // are there.
    TKnikOpStap knik = EersteGrensOpStap(T, n, du);
    knik.Nemen(EersteAnkerGrensOpStap(T, du));
    const bool heel = !(knik.Stap() < 1);
    const double a = heel ? 1 : knik.Stap();
    const double verplaatsing = Zetten(K, n, du, dm, a);
    // Past a kink that changes a spring's piece only, the laws keep their
    // lines: the system's terms follow from them. The state judged at the
    // end of a step taken whole, and a law that changes its line, ask for
    // the spring update itself.
    if (heel || knik.Lijn || !vastePerStuk) {
      KrachtenPerIteratie(T, true);
    } else {
      VeerTermenVanWetten(T, n);
      AnkerTermen(T);
    }
    if (T.Gestopt) return TFaseReden::Onderbroken;
    if (!(verplaatsing <= wegGelopen)) return TFaseReden::Verloren;
    if (!heel) continue;
    const double residu = TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop, &g).Maat();
    // An anchor yields from the second pass on, as in the iteration.
    if ((pas > 1 || !VanBegin) && residu <= 1) return aanvaard();
  }
  return TFaseReden::PassenOp;
}

TFaseReden ConvexeToestandRekenen(FaseRekenToestand& T) {
  T.Einde = TFaseReden::Evenwicht;
  T.Gestopt = false;
  T.Raaklijn = ConvexBeleid();
  // The soil totals of the last spring update are summed however the phase
  // ends, as the iteration's.
  struct TTotalenBijEinde {
    FaseRekenToestand& T;
    ~TTotalenBijEinde() { OpenTotalenSommeren(T); }
  } totalenBijEinde{T};
  int normaalKnoop = 0;
  const int n = FaseBegin(T, normaalKnoop);
  if (n < 1 || T.Gestopt) return T.Einde == TFaseReden::Evenwicht ? TFaseReden::Onderbroken : T.Einde;
  T.Run.Krachten.EindcriteriumFase = 0;
  // The state the solve reaches passes the convergence test as it is.
  const auto passen = [&] {
    const TFaseReden uit = ConvexePassen(T, n, normaalKnoop, MaxPassen(n), true);
    if (uit == TFaseReden::Evenwicht) return true;
    T.Einde = uit;
    return false;
  };
  return StijfheidsLus(T, n, passen, [] { return true; });
}

}  // namespace ormitra
