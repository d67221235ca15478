#pragma once
// The kink path: the phase's elastic-plastic equilibrium where the passes do
// not reach it, followed from the state the phase started in.
//
// Within a phase every law of the wall's supports is a fixed
// piecewise-linear function of the state (Knikwetten.h): each node's soil
// spring on either side, with the wall friction its stress gives a
// diaphragm wall (bending at the neutral stress), an anchor (slack, elastic,
// at its yield force from the first step on), the floor (pressing or not),
// and the moment of the normal force on the displaced wall (its share taken
// where the path starts). The path keeps the piece each law is on itself;
// on those pieces the system is linear. It follows the states whose
// out-of-balance forces are the start's times a factor s, from s = 1 to
// s = 0: within the pieces a straight step, to the first point where a law
// leaves its piece, which then takes its next one (a point where several
// laws change is crossed law by law, in a fixed order). Where the next
// piece's step would turn the law just crossed back, the path has reached a
// fold and goes on with s growing until it turns again; a path that carries
// a state to a larger share of the normal force ends there instead
// (FaseRekenToestand::VouwIsEinde).
//
// Conditions: a path through fixed laws meets no piece twice, and there are
// finitely many, so every piece it enters is remembered with the sense it
// went in. A piece met again means the path goes round a point where the
// laws it turns about all change at once (on stiff springs, the rounding of
// a system near singular): the state with each of those laws held at its
// point is tried, and else a new path starts from where the path is, a few
// times at most. A bound on the steps, twenty times the points of change the
// laws have, hands the phase over to the next path where it is reached.
//
// Regularisation: a spring at a limit has no tangent. Only where the pieces
// leave the wall without support (a singular system) does each spring and
// anchor at a limit keep a vanishing tangent about its limit force, for that
// step alone; where that step's end does not balance, the path goes on along
// it to the next point of change. A step that moves no node by more than a
// millionth of the largest displacement is judged whole: where many laws
// change a hair's breadth apart, the path would cross them one by one and
// never end a step to be judged on. The state found is accepted only by the
// convergence test on the laws themselves (Evenwichtstoets.h).

#include "ormitra/engine/FaseToestand.h"

namespace ormitra {

// How the kink path linearises the springs (FaseRekenToestand::TRaaklijnBeleid).
FaseRekenToestand::TRaaklijnBeleid KnikpadBeleid();

// Whether a state of the phase of T is judged on its stability: a
// sheet-pile wall whose system carries the moment of its normal force on
// its displaced axis. The soil's, anchors' and floor's laws never lower the
// stiffness, so elsewhere every state of the path is one the wall can
// reach. Such a state is accepted only where its stiffness on the pieces of
// its laws has no way to lower its energy (NegatieveStijfheden), and a fold
// of the path ends it.
bool StabiliteitTelt(const FaseRekenToestand& T);

// Follows the kink path on nodes 0..n from the state in the node arrays
// with the policy in T.Raaklijn, until the state passes the convergence test
// or MaxStappen steps are made (0: the safety bound of the laws' points of
// change). VanBegin: the state is the phase's start; otherwise a state some
// passes reached, which is judged first and may stand as it is. Returns
// Evenwicht where the state passes the test, else why not: Stelsel (a
// singular system), Verloren (the path ran off beyond a fold), Vouw (it met
// a fold where that ends it, or its state is not stable), VoorbijLengte (a
// state moved further than the wall's length, T.VerplaatsingVoorbijLengte),
// PassenOp (the bound), or Onderbroken (the input stopped the phase).
TFaseReden KnikpadVolgen(FaseRekenToestand& T, int n, int normaalKnoop, int MaxStappen, bool VanBegin);

// Computes the phase of T, set up as for the iteration (WandIteratie.h),
// from the engine's state as it is (the phase's start state) and writes its
// state where the iteration writes it. Evenwicht only where the state found
// passes the convergence test (Evenwichtstoets.h), DoorsnedeNaLus where that
// state exceeds a diaphragm wall's section; else why no state was found.
TFaseReden KnikpadRekenen(FaseRekenToestand& T);

}  // namespace ormitra
