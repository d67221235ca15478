#pragma once
// The kink path: the phase's elastic-plastic equilibrium where the passes do
// not reach it, followed from the state the phase started in.
//
// The laws. Within a phase every law of the wall's supports is a fixed
// piecewise-linear function of the state (Knikwetten.h): each node's soil
// spring on either side, with the wall friction its stress gives a
// diaphragm wall (bending at the neutral stress); an anchor (slack, elastic,
// at its yield force from the first step on); the floor (pressing or not);
// and the moment of the normal force on the displaced wall (its share taken
// where the path starts). Where the path is asked to follow it, a diaphragm
// wall's bending is a law too: each node's curvature a law of its moment
// from its section's diagram (Buigwet.h), at the normal force the wall
// friction sets, so that it is taken again where that force moved with the
// state. The path keeps the piece each law is on itself; on those pieces
// the system is linear.
//
// The path. It follows the states whose out-of-balance forces are the
// start's times a factor s, from s = 1 to s = 0: within the pieces a
// straight step, to the first point where a law leaves its piece, which
// then takes its next one (a point where several laws change is crossed law
// by law, in a fixed order). Where the next piece's step would turn the law
// just crossed back, the path has reached a fold and goes on with s growing
// until it turns again. Where the path, going on from the whole change on
// laws taken again, does not reach the state, it is taken once more from
// where it started, on those laws from the first step.
//
// What ends it. Where a sheet-pile wall carries its normal force on its
// displaced axis, each state the path reaches is judged on the wall's
// symmetric stiffness on the pieces its laws are on (NegatieveStijfheden):
// where that has a way to lower the wall's energy, the wall carries no more
// of the change than the share the path reached. Elsewhere a path that
// beyond a fold gives back more than a hundredth of the change (a snap gives
// back far less) turns the wall over there. A turn is only the spring
// routine's where the wall is judged on its stiffness, which stayed positive
// definite, and where a law took a stiffer piece (a soil spring leaving its
// active or passive pressure, an anchor taking force again or leaving its
// yield force, the floor pressing): the routine loads each element with the
// mean of its two nodes' springs, which is not symmetric where neighbours
// are on different pieces, and its path can turn where nothing gives way.
// Such a path is taken again from where it started with that change of
// piece held back until the whole change is carried, and the laws all free
// from there; where that reaches no state, nor a section's capacity, the
// path ends at the turn for a reason of method. Where the path follows the
// wall's bending, a node's moment that reaches its section's ultimate
// moment ends it: the wall carries no more of the change than the largest
// share the path reached.
//
// Conditions: on fixed pieces the path is a straight line in the state and
// the share, which leaves a piece set where it crosses its boundary and can
// enter it again nowhere else, so a path through fixed laws can go round
// only at a point where several laws change at once. There it takes the
// laws one by one in a fixed order (least index first: the order the ratio
// test finds them in). Across the tests and the examples, and some hundred
// random walls, where such points are met tens of thousands of times, no
// path came back to a piece set it had tried at one; a bound on the steps,
// twenty times the points of change the laws have, hands the phase over to
// the next path where one would.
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

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Buigwet.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Knikwetten.h"

namespace ormitra {

struct TWetBronnen;
struct TEliminatieGeheugen;

// How the kink path linearises the springs (FaseRekenToestand::TRaaklijnBeleid).
FaseRekenToestand::TRaaklijnBeleid KnikpadBeleid();

// Whether a state of the phase of T is judged on its stability: a
// sheet-pile wall whose system carries the moment of its normal force on
// its displaced axis. Such a state is accepted, and the path goes on
// through it, only where the wall's symmetric stiffness on the pieces of its
// laws has no way to lower its energy (NegatieveStijfheden); a turn of its
// path alone is no limit of the wall's.
bool StabiliteitTelt(const FaseRekenToestand& T);

// The limits of one path.
struct TKnikpadOpties {
  // At most this many steps; 0: twenty times the points of change of the
  // laws, and 200.
  int MaxStappen = 0;
  // The state in the node arrays is the phase's start; otherwise a state
  // some passes reached, which is judged first and may stand as it is.
  bool VanBegin = true;
  // The wall's bending is a law of the path (Buigwet.h), where its
  // sections give one; otherwise the wall keeps the stiffness the node
  // arrays hold.
  bool Buiging = false;
  // At the start of each stretch of the path on laws just taken, at most
  // this many solves of the system on the pieces the solve before ended on,
  // from those of the stretch's start, to find where the stretch ends
  // without walking it (0: the path walks every stretch).
  int Sprongen = 0;
  // Only where every moment at the stretch's start and end stays within
  // this share of its section's capacity: along the loading a moment near
  // it may pass it and come back, which only the steps see. (A wall of the
  // example's kind at 0.3 times its modulus carried 0.993 of a capacity
  // into a phase, passed it at 78 % of the change and ended at 0.7.)
  double SprongCapaciteit = 0.9;
  // How much of the phase's change a path that turned may give back and
  // still be a snap it goes through (a section cracking at nearly constant
  // moment, laws that change a hair's breadth apart). Over the test walls
  // the snaps of phases that stand give back at most a quarter of a percent
  // of the change, most of them less than a hundredth of that; a diaphragm
  // wall turning over near its limit length gave back up to 9 %.
  double TerugMarge = 0.01;
  // At most this many changes of piece held back on a path taken again.
  int MaxGehouden = 8;
  // A step that moves no node by more than this share of the largest
  // displacement (or of a metre) is judged whole: where many laws change a
  // hair's breadth apart, the path would cross them one by one and never
  // end a step to be judged on.
  double KleineStap = 1e-6;
  // How far (as a share of the largest curvature) the wall's bending laws
  // taken again at a state may put its curvatures from where the path's
  // laws put them for the state to be the wall's.
  double BuigingGelijk = 1e-6;
};

// How a path ended.
enum class TKnikpadEinde : unsigned char {
  Staat,          // a state that passes the convergence test, within the wall's length, stable
  Vouw,           // the path met a fold, or a state along the loading whose stiffness has a way to lower its energy, having carried Aandeel of the change
  Instabiel,      // the state reached has a way to lower its energy: the wall does not stand in it
  VoorbijLengte,  // a step took the wall further than its own length (Verplaatsing)
  Verloren,       // beyond a fold no law ahead changes its piece: the path runs off
  StappenOp,      // the bound on the steps
  Stelsel,        // the pieces leave the wall without support, vanishing tangents and all
  Onderbroken,    // the input stopped the phase, whose cause is written
  Capaciteit,     // a node's moment reached its section's ultimate moment, having carried Aandeel of the change
  Verstijving,    // beyond a turn the path gave back more than a snap where a law took a stiffer piece, or the wall's stiffness stayed positive definite: not the wall turning over
};

struct TKnikpadUitkomst {
  TKnikpadEinde Einde = TKnikpadEinde::Staat;
  // At a fold, or where a section reached its ultimate moment, the share of
  // the start's out-of-balance forces carried.
  double Aandeel = -1;
  // The node whose section reached its ultimate moment, and that moment;
  // whether it reached it after the path turned back from the share it
  // carried (the wall turning over).
  int CapaciteitKnoop = 0;
  double Mu = 0;
  bool NaVouw = false;
  // At a fold, the law whose change of piece turned the path back from the
  // largest share it carried, and that law's node (-1: none).
  TWissel Omslag;
  int OmslagKnoop = -1;
  // Beyond the wall's length, the largest displacement (m).
  double Verplaatsing = 0;
  // Where the state the path started from cannot stand under the share of
  // the normal force the system carries: the largest share under which it
  // can, on the same pieces (-1: not known).
  double StabielAandeel = -1;
  // Steps made, and the points of change of the laws.
  int Stappen = 0, Knikken = 0;
  // The phase's reason for this end (a fold and a state beyond one both
  // Vouw, the bound and going round both PassenOp).
  TFaseReden Reden() const;
};

// The pieces of the anchors' and the floor's laws, which the path keeps as
// it keeps the soil's (TGrondStukken): each anchor's law and piece (-1 for
// a constant force), and whether each end of the floor presses.
struct TSteunStukken {
  std::vector<TAnkerWet> Wetten;
  std::vector<int> Anker;
  bool Vloer = false;
  bool Contact[2] = {};
  int Knikken = 0;
};

// One path on nodes 0..n of the phase of T, with the policy in T.Raaklijn,
// from the state in the node arrays. The path holds the laws it takes from
// the spring routine where it starts (and again where they move with the
// state), the piece each is on, and what it met; it moves the node arrays
// along, and they hold the state it ended at.
class TKnikpad {
 public:
  TKnikpad(FaseRekenToestand& Toestand, int Knopen, int NormaalKnoop, const TKnikpadOpties& Opties);
  ~TKnikpad();
  TKnikpad(const TKnikpad&) = delete;
  TKnikpad& operator=(const TKnikpad&) = delete;

  // Follows the path to its end; once.
  TKnikpadUitkomst Volgen();

  // The laws and pieces the path ended on.
  const TKnikWetten& Wetten() const { return wetten; }
  const TGrondStukken& Grond() const { return grond; }
  const TSteunStukken& Steunen() const { return steunen; }
  const TBuigwetten& Buiging() const { return buiging; }

 private:
  // How the step's system was solved: as it is, with vanishing tangents at
  // the limits, or not (a singular system, or the input stopped the phase).
  enum class TOplossing { Opgelost,
                          Verdwijnend,
                          Singulier,
                          Onderbroken };
  TOplossing Oplossen();
  double GrootsteStabieleAandeel();
  // One path from where it stands to its end. Each step in parts, each
  // returning the path's end where it ends there: the stability of the
  // state (Onstabiel), the step and its fallbacks (StapNemen), a small
  // step judged whole (KleineStapAanvaard), the direction (Richten), the
  // first point of change along it (EersteKnik), a section's capacity
  // before it (CapaciteitEinde), and the way to it (Doorlopen), with the
  // state where the whole change is carried (GeheelGedragen).
  TKnikpadUitkomst Lopen();
  struct TStap {
    MOOT du, dm;
    bool opgelost = false, klein = false;
  };
  std::optional<TKnikpadUitkomst> Onstabiel();
  std::optional<TKnikpadUitkomst> StapNemen(TStap& s);
  std::optional<TKnikpadUitkomst> KleineStapAanvaard(const TStap& s);
  void Richten(TStap& s);
  TKnikOpStap EersteKnik(const TStap& s) const;
  std::optional<TKnikpadUitkomst> CapaciteitEinde(const TStap& s, const TKnikOpStap& knik);
  std::optional<TKnikpadUitkomst> Doorlopen(const TStap& s, const TKnikOpStap& knik);
  std::optional<TKnikpadUitkomst> GeheelGedragen(const TStap& s, const TKnikOpStap& knik, double Overig);
  void Herbeginnen();
  void Opnieuw();
  void CapaciteitBijAandeel();
  bool WettenNemen();
  void StelselOpbouwen();
  double Oordeel();
  TKnikpadUitkomst Aanvaard();
  TKnikpadUitkomst Einde(TKnikpadEinde e);
  TKnikpadUitkomst VoorbijLengte(double u);
  bool Verfijnen();
  bool Houdt();
  bool BuigingVerschoven();
  bool Springen();
  void Kruisen(const TKnikOpStap& Knik);
  int KnoopVan(const TWissel& w) const;
  bool AlleenMethode(const TWissel& w) const;
  int Wisselen(const TWissel& w);

  FaseRekenToestand& T;
  const int n, normaalKnoop;
  const TKnikpadOpties opties;
  // A state that moved further than this (the wall's length) is outside
  // what the soil's springs describe.
  const double wegGelopen;
  const bool stabiliteit;

  std::unique_ptr<TWetBronnen> bronnen;
  std::unique_ptr<TEliminatieGeheugen> geheugen;
  TKnikWetten wetten;
  TGrondStukken grond;
  TSteunStukken steunen;
  // The wall's bending laws where the path follows them (the piece each
  // node's law is on: buigStukken).
  TBuigwetten buiging;
  // The laws last taken again to judge a state (BuigingVerschoven), which
  // the next taking of the laws takes over where they still hold; lives
  // from one judgement to the next WettenNemen.
  TBuigwetten genomen;
  // The laws of the normal force the path first carried the whole change
  // under, where they had moved with it: kept for the path taken again from
  // the phase's start (Volgen) should this one not end in a state.
  TBuigwetten naGeheel;
  // The laws that path taken again begins on, handed to its first
  // WettenNemen; and whether the path is that one.
  TBuigwetten vast;
  bool herbegonnen = false;
  // The path is at the start of a stretch on laws just taken, whose end
  // may be found without walking it (Springen).
  bool springen = true;
  // On such a path, each node's ultimate moments, negative and positive, at
  // the normal force the phase starts with and at that of its laws.
  std::vector<std::array<double, 4>> capaciteitGang;
  std::vector<int> buigStukken;

  // Where the path is: every value it moves along, reset whole where it is
  // taken again.
  struct TStand {
    // +1 while the out-of-balance forces shrink along the path, -1 beyond a
    // fold while they grow; the share of the start's still to be carried;
    // the law the last step crossed and its direction.
    double zin = 1, overig = 1;
    // The largest share of the change the path has carried.
    double gedragen = 0;
    TLezing gekruist;
    double richting = 0;
    bool overKnik = false;
    // The change of piece the path last crossed (none: Geen).
    TWissel gewisseld;
    TKnikpadUitkomst uitkomst;
  } stand;
  // The changes of piece that turned the path back where the turn was not
  // the wall's, which the path taken again holds its laws back from until
  // it has carried the whole change; at most opties.MaxGehouden.
  std::vector<TWissel> gehouden;

  // Everything a path's end leaves: the node arrays, the laws and their
  // pieces, and where the path is; saved where a path is taken again, to be
  // put back whole where that one does not end better.
  struct TEindBeeld;
  TEindBeeld Bewaren() const;
  void Terugzetten(TEindBeeld&& Beeld);
};

// Follows the kink path with Opties from the state in the node arrays and
// writes what it ended with into T (the fold's share, the displacement
// beyond the wall's length, its counts); returns the phase's reason.
TFaseReden KnikpadVolgen(FaseRekenToestand& T, int n, int normaalKnoop, const TKnikpadOpties& Opties);

// Computes the phase of T, set up as for the iteration (WandIteratie.h),
// from the engine's state as it is (the phase's start state) and writes its
// state where the iteration writes it. Evenwicht only where the state found
// passes the convergence test (Evenwichtstoets.h), DoorsnedeNaLus where that
// state exceeds a diaphragm wall's section; else why no state was found.
TFaseReden KnikpadRekenen(FaseRekenToestand& T);

}  // namespace ormitra
