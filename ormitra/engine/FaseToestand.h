#pragma once
// The work state of one phase calculation and the per-node results of the
// engine that the problem data do not already hold. The node arrays that
// outlive a phase (the state of the phase, the copies for the next phase,
// the installation state of anchors and supports) are the run's
// (Knoopstaat.h).

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>
#include <memory>
#include <optional>
#include <string>

#include "ormitra/engine/Convergentie.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/FaseEindToestand.h"
#include "ormitra/engine/GrensProbleem.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

struct TWetBronnen;

// The two equations of a node, in this order in each row: the balance of
// forces (the change of the shear force equals the load and the springs) and
// the curvature (the second difference of the displacement equals -M/EI). At
// the top and the toe the curvature equation is the shear balance of the half
// element times 2/h.
namespace stelsel {
enum TVergelijking : int { Evenwicht = 0,
                           Kromming = 1 };
// The two unknowns of a node, in this order in each block.
enum TOnbekende : int { Moment = 0,
                        Verplaatsing = 1 };
}  // namespace stelsel

// One row of the block system: three 2x2 blocks of coefficients (equation,
// unknown) for the node itself, its neighbour (the node above; at the top
// node the node below) and the node below (inner nodes only), and the
// right-hand sides of the two equations, which solving turns into the node's
// moment and displacement.
struct TStelselRij : Reeks<double, 0, 15> {
  double& Eigen(int e, int o) { return (*this)[2 * e + o]; }
  double& Buur(int e, int o) { return (*this)[4 + 2 * e + o]; }
  double& Onder(int e, int o) { return (*this)[8 + 2 * e + o]; }
  double Eigen(int e, int o) const { return (*this)[2 * e + o]; }
  double Buur(int e, int o) const { return (*this)[4 + 2 * e + o]; }
  double Onder(int e, int o) const { return (*this)[8 + 2 * e + o]; }
  double& Rechterlid(int e) { return (*this)[12 + 3 * e]; }
  // The block of the node's coupling to node c of the chain: the neighbour's
  // block at the top row, the block below in the others.
  double& Koppeling(int e, int o, bool bovenste) { return bovenste ? Buur(e, o) : Onder(e, o); }
};

// The block system of the wall, a chain of nodes: one row per node.
struct TWandStelsel {
  Reeks<TStelselRij, 0, MaxKnoop> Rij;
};

// What the spring routine finds for a node on one side in the initial pass of
// a phase and every later pass reads back: a node's depth, layer row and
// water pressure do not change within a phase.
struct TKnoopZijdeVast {
  bool Grond;            // soil at the node on this side
  int Laag;              // its layer row; 0 without soil
  double Waterspanning;  // water pressure of the node
  double Freatisch;      // phreatic level of its effective stress
};

// Per side: the nodes' fixed values, and tan of the wall-friction angles per
// layer row, kept with the angle they were taken of.
struct TZijdeFaseVast {
  Reeks<TKnoopZijdeVast, 0, MaxKnoop> Knoop;
  Reeks<double, 0, MaxLaagRij> DeltaActief, DeltaPassief, TanDeltaActief, TanDeltaPassief;
};

// A node's spring law on one side as the last pass of the spring routine
// left it, which the convergence test and the kink path read at other
// displacements: the stress V + Teken x k x u on its line, held between Min
// and Max, and the water stress beside it.
struct TVeerWet {
  double V = 0, k = 0, Min = 0, Max = 0, Water = 0;
};

// Pass limits: the last pass made is the limit plus one. A trial of a
// strength reduction may take longer to settle than a phase of the run.
inline constexpr int IteratieLimiet = 75;
inline constexpr int IteratieLimietPhiC = 150;

// What the phase's driver decided for this computation of the phase, from
// the run it is computed in: the solver itself asks the run nothing about
// the analysis it serves.
struct TFaseInstellingen {
  // The phase that starts a sequence: it starts from the unloaded wall,
  // and its node model and wall stiffness are made as it starts.
  int EersteFase = 1;
  // The phase is computed on its own, again and again, as one evaluation
  // among many: from the unloaded wall, its passes starting from the
  // displacements the analysis gives (those of a near point, or none);
  // every item installed at the phase's start; every pass's soil totals
  // counted; no test of whether the phase changed anything; its node model
  // kept once made, until the analysis asks for it again.
  bool Alleenstaand = false;
  // An anchor yields at its yield force, as in every run; not in an
  // evaluation of the anchors' mechanism, which needs the force the wall
  // asks of its anchors beyond it. Below that force the law without its
  // yield is the anchor's own, so that every point where the anchors hold,
  // and the limit where they reach their yield force, have the run's state.
  bool AnkerVloeit = true;
  // The node model of the first phase is made again (an evaluation on its
  // own keeps the one the first evaluation made).
  bool KnoopmodelOpnieuw = true;
  // The soil takes the wall friction the program computes.
  bool Wandwrijving = true;
  // The passes before the iteration gives up, and the break-off criterion
  // it starts from.
  int PassenLimiet = IteratieLimiet;
  double AfbreekCriterium = 1e-6;
  // The diaphragm wall's moment-curvature stiffness (none: the section's
  // own), and whether the phase's state is the wall's long-term one (creep
  // in its last phase).
  TMKappaStijfheid Stijfheidswet = nullptr;
  bool LangeDuur = false;
  bool BeginVanReeks(int FaseNr) const { return FaseNr == EersteFase; }
};

// Work state of one phase calculation, passed by reference to every step of
// the phase solver. Only what FaseBeginToestand and the steps set before
// reading is meaningful; nothing carries over from one phase to the next.
struct FaseRekenToestand {
  explicit FaseRekenToestand(TRekenrun& R) : Run(R) {
    // No angle is NaN: the first initial pass takes every tangent.
    for (TZijdeFaseVast* v : {&VastRechts, &VastLinks}) {
      v->DeltaActief.Vullen(std::numeric_limits<double>::quiet_NaN());
      v->DeltaPassief.Vullen(std::numeric_limits<double>::quiet_NaN());
    }
  }

  // The run the phase is computed in, whose state the steps read and write.
  TRekenrun& Run;

  int FaseNr = 1;
  // A step of the phase stopped it (its cause written, or none to write):
  // the steps after it return at once.
  bool Gestopt = false;

  int IteratieNummer = 0;  // 0 in the initial pass
  // When the passes and the stiffness steps stop.
  TConvergentie Convergentie;
  double KnoopTolerantie = 0;
  int DempingTeller = 4;
  bool DempingActief = false;
  // A diaphragm wall's stiffness steps: the most of a step's new stiffness
  // a step takes beside its step count's share (halved each time the
  // displacements swing back about as far as they came, grown again while
  // they close in from one side), and the last step's change.
  struct TStijfheidsDemping {
    double Aandeel = 1;
    double VorigeFout = 0;
  } StijfheidsDemping;
  bool TriLineairActief = false;

  // The share of the wall's normal force whose moment on the
  // displaced wall the system carries: the whole of it, but where the
  // phase's state is searched under a part of it to find how much of that
  // moment the wall can take.
  double NormaalkrachtAandeel = 1;
  // The kink path continues a state found under a smaller share of the
  // normal force to a larger one, from that state as the caller put it back.
  bool VouwIsEinde = false;

  TFaseInstellingen Instellingen;
  bool EersteVanReeks() const { return Instellingen.BeginVanReeks(FaseNr); }
  // The passes swung long before they settled (the report says the
  // convergence was laborious).
  bool Moeizaam = false;
  // The node model was made in this computation.
  bool KnoopmodelGemaakt = false;
  // A stop the input itself causes (a wall hanging free of the soil, a
  // level at or below the toe, levels the wall cannot be divided by): the
  // phase it names and why. The solver writes nothing; its driver writes
  // the stop block (StopBlokSchrijven).
  struct TInvoerStop {
    int Fase = 0;
    std::string Oorzaak;
  };
  std::optional<TInvoerStop> InvoerStop;
  // How the spring routine linearises the springs of the soil and the
  // anchors: the solver running the passes hands it its policy, so that the
  // routine itself never asks which solver runs.
  struct TRaaklijnBeleid {
    // Where the passes swing, a spring reads its displacement damped
    // towards the pass before.
    bool Demping = true;
    // From the pass after this one a node held at a limit in the pass
    // before stays there until its line leaves the limit by HoudMarge times
    // its modulus times the break-off criterion (-1: from the initial pass
    // on; a number beyond every pass limit: never). A phase that settles
    // within the first 60 passes is computed as it always was; one that has
    // not settled by then has nodes turning at their limits.
    int HoudenNaPas = 60;
    // A spring at a limit keeps a vanishing tangent (VerdwijnendeRaaklijn
    // of its stiffness) about its limit force, so that every system is
    // regular where nearly every spring is at a limit.
    bool RestRaaklijn = false;
    // The first element, which carries node 1's stress at the element's
    // mean displacement, is linearised on the piece of that reading rather
    // than of the node's own displacement.
    bool EersteElementOpMidden = false;
    // An anchor yields from the first pass on (the passes let it from the
    // second).
    bool AnkerVloeitMeteen = false;
    // The moment of the normal force on the displaced wall enters the
    // system's coefficients rather than its loads at the displacements
    // before: the system is then the one of the state it solves for.
    bool TweedeOrdeInStelsel = false;
    // With it, a diaphragm wall's wall friction turns its elements as the
    // stresses of the pieces being solved for give it (WrijvingVast,
    // WrijvingHelling), not as the last update of the springs left it; every
    // update then counts the friction at its state.
    bool WrijvingInStelsel = false;
  } Raaklijn;
  // Where WrijvingGegeven, the wall friction of node c (left less right, per
  // unit area) on the pieces the kink path is on: WrijvingVast[c] +
  // WrijvingHelling[c] u[c].
  bool WrijvingGegeven = false;
  MOOT WrijvingVast{}, WrijvingHelling{};
  // Where set, the spring routine writes here what each node's law is made
  // of (Knikwetten.h).
  TWetBronnen* WetBronnen = nullptr;
  // Where set, the piece each anchor of the phase is on, [a - 1] (0 slack, 1
  // elastic, 2 at its yield force), which the anchors' terms take instead of
  // reading it off the state; and the floor's ends press as VloerContactBoven
  // and VloerContactOnder say instead of as the state says. The kink path
  // keeps its pieces so, whatever the rounding of the state at a point of
  // change.
  const int* AnkerStukken = nullptr;
  bool VloerContactGegeven = false;
  // The steps the kink path took in this computation of the phase, and the
  // points of change its laws had when it last took them.
  int KnikpadStappen = 0, KnikpadKnikken = 0;
  // How the iteration ended, on any path.
  TFaseReden Einde = TFaseReden::Evenwicht;
  // The largest displacement of a state that moved further than the wall's
  // length (Einde VoorbijLengte).
  double VerplaatsingVoorbijLengte = 0;
  // The share of the phase's change the kink path carried where it met a
  // fold (Einde Vouw); -1 where the fold was found at a state, not along
  // the path.
  double VouwAandeel = -1;
  // What turned the path back from the largest share it carried, as a
  // clause of the stop (OmslagTekst).
  std::string VouwOmslag;
  // Where the state the kink path started from cannot stand under the
  // share of the normal force its system carries: the largest share under
  // which it can, on the same pieces of its laws (-1: not known).
  double StabielAandeel = -1;
  // Only the initial pass, for the limit problem it leaves (the node limits
  // exist from then on): no system is solved.
  bool AlleenBeginPas = false;
  // Whether this computation shows the phase's heading in the progress
  // window: the first path of a phase does, a later path of the same phase
  // (the kink path, the second path, a share of the normal force) does not,
  // so that the phase is shown once.
  bool KopTonen = true;
  // The phase's limit problem, as its initial pass gathered it (not gathered
  // where the phase stopped before it).
  TGrensProbleem GrensProbleem;

  double KnoopDiepte = 0, ElementLengte = 0;
  MOOT ElementLengteMoot{};  // [i] length of element i, between nodes i - 1 and i
  // [i] the soil springs of element i: together KnoopVeer, of which the node
  // below takes KnoopVeer / 2 + KnoopVeerScheef and the node above the rest,
  // so that the element carries the mean of its nodes' spring stresses, each
  // at its own node's displacement: the pressures the report prints.
  MOOT KnoopVeer{};
  MOOT KnoopVeerScheef{};
  MOOT KnoopBelasting{};
  MOOT EffectieveVeerRechts{}, EffectieveVeerLinks{};
  MOOT KorrelspanningVerticaalRechts{}, KorrelspanningVerticaalLinks{};
  MOOT ExtraWaterspanningRechts{}, ExtraWaterspanningLinks{};
  double ExtraWaterkrachtRechts = 0, ExtraWaterkrachtLinks = 0;
  double TotaleSpanningRechtsVorige = 0, TotaleSpanningLinksVorige = 0;
  // The soil totals of the last counting pass, when the wall iteration left
  // them to be summed: only the last pass's totals are read, and a pass that
  // counts again sums them anew over the same nodes. Kept with what the sums
  // read of the pass: its last node, the action factor, whether the wall
  // friction counts and whether the phase takes the previous phase's friction
  // forces over.
  struct TOpenTotalen {
    bool Open = false;
    int Knopen = 0;
    double G1 = 1;
    bool Wrijving = false, Overnemen = false;
  } OpenTotalen;
  // Per node with soil, as the last pass left it: the stress on the spring
  // line and the soil stress within the limits, which the pass's totals read
  // after its nodes. Written before they are read, so not cleared.
  MOOT VeerlijnSpanningRechts, VeerlijnSpanningLinks;
  MOOT BegrensdeSpanningRechts, BegrensdeSpanningLinks;

  // Scratch values of the spring routine for one node and side.
  double VerticaleSpanning = 0, Waterspanning = 0, GrondSpanning = 0, VeerSnijpunt = 0;
  double Bovenbelasting = 0;
  // The layer row of the node on the side being computed: set by the spring
  // routine's layer search, read by the surcharge and the modulus rules.
  int HuidigeLaag = 0;
  // Written by the initial pass of the phase, read by the passes after it.
  TZijdeFaseVast VastRechts{}, VastLinks{};
  // The nodes' spring laws of the last pass, per side.
  Reeks<TVeerWet, 0, MaxKnoop> VeerWetRechts{}, VeerWetLinks{};
  // Depths of the zone of a trapezium load (InvloedsDiepten).
  double Z1 = 0, Z2 = 0, Z3 = 0;

  MOOT WandlastKnoop{};  // nodal forces of the arbitrary wall load
  // The ends of the underwater concrete floor that pressed on the wall in the
  // last assembly; the floor forces follow the system that was solved.
  bool VloerContactBoven = false, VloerContactOnder = false;
  // The normal force of a diaphragm wall takes the wall friction with the
  // sign of the left side (VL - VR) rather than the right (VR - VL); decided
  // in the counting passes, whose totals show how far the left soil is
  // mobilised.
  bool NormaalkrachtLinksBepalend = false;

  // Anchors: right anchors 1..nR, then the left ones.
  Reeks<double, 1, MaxAnkersFase> AnkerStijfheid{}, AnkerVeer{}, AnkerVeerKracht{};
  Reeks<double, 1, MaxSteunpunten> VerendSteunpuntVeer{}, VerendSteunpuntVeerKracht{};
  Reeks<double, 1, MaxSteunpunten> VastSteunpuntVeer{}, VastSteunpuntVeerKracht{};
  Reeks<double, 1, MaxSteunpunten> InklemmingVeer{};
  Reeks<Reeks<double, 1, 2>, 1, MaxSteunpunten> InklemmingVeerKracht{};
  Reeks<int, 1, MaxMomenten> MomentKnoop{};
  Reeks<int, 1, MaxHorizontaleKrachten> HorizontaleKrachtKnoop{};

  // The equation system of the passes; each pass rebuilds it, so it is not
  // cleared here.
  TWandStelsel Stelsel;
  // The beam's part of that system (its rows without springs, loads and
  // items), kept with the node count, element lengths and bending
  // stiffnesses it was built from. The passes of a phase share it, and a
  // change of any of them (the diaphragm wall's stiffness loop) builds it
  // anew. Only the node count is set here: the rest is written before it is
  // read.
  struct TBalkDeel {
    int Knopen = -1;
    MOOT Lengte, EI;
    TWandStelsel Rijen;
  } Balk;
};

// What a law reads of the state, for the rate at which it moves along a
// step d: Factor times the mean of d at nodes A and B (A itself where they
// are one). None where A is negative. A bending law reads the moments
// instead: Factor times the mean of the moments of node A and the nodes
// beside it, with the weights Boven (the node above) and Onder (the node
// below), A itself taking the rest.
struct TLezing {
  int A = -1, B = -1;
  double Factor = 0;
  bool Moment = false;
  double Boven = 0, Onder = 0;
  double Snelheid(const MOOT& d) const { return A < 0 ? 0 : Factor * (d[A] + d[B]) / 2; }
  // The rate along the step du of the displacements and dm of the moments.
  double Snelheid(const MOOT& du, const MOOT& dm) const {
    if (!Moment) return Snelheid(du);
    return Factor * (Boven * dm[A - 1] + (1 - Boven - Onder) * dm[A] + Onder * dm[A + 1]);
  }
};

// The change of piece of one law at a point along a step: which law (a
// node's soil on one side, on a line of its law or at a limit, node 1's also
// at the first element's mean, or below or above its neutral stress, where
// its wall friction bends; an anchor; an end of the floor; a diaphragm
// wall's bending at a node) and the piece it goes to.
struct TWissel {
  enum TSoort : unsigned char { Geen,
                                GrondLijn,
                                GrondGrens,
                                GrondMidden,
                                Anker,
                                Vloer,
                                GrondWrijving,
                                Buiging } Soort = Geen;
  int Index = 0;  // the node, the anchor (1..), the floor's end (0 top, 1 bottom)
  bool Links = false;
  int Naar = 0;  // the piece it goes to
  int Van = 0;   // the piece it came from, once taken
};

// What a law's change of piece does to the wall's support: a soil spring
// reaching or leaving its active (piece -1) or passive (+1) pressure, or
// changing its branch; the wall friction changing its direction; an anchor
// going slack (piece 0), taking force again (1) or reaching or leaving its
// yield force (2); the floor pressing or coming loose; the wall's bending
// changing its stiffness.
enum class TWisselAard : unsigned char { Onbekend,
                                         BereiktActief,
                                         BereiktPassief,
                                         VerlaatActief,
                                         VerlaatPassief,
                                         Tak,
                                         Wrijving,
                                         AnkerSlap,
                                         AnkerWeerKracht,
                                         AnkerVloeit,
                                         AnkerVerlaatVloei,
                                         VloerDrukt,
                                         VloerLos,
                                         Buiging };
inline TWisselAard WisselAard(const TWissel& w) {
  using A = TWisselAard;
  switch (w.Soort) {
    case TWissel::GrondGrens:
    case TWissel::GrondMidden: return w.Naar < 0 ? A::BereiktActief : w.Naar > 0 ? A::BereiktPassief
                                                                  : w.Van > 0    ? A::VerlaatPassief
                                                                                 : A::VerlaatActief;
    case TWissel::GrondLijn: return A::Tak;
    case TWissel::GrondWrijving: return A::Wrijving;
    case TWissel::Anker: return w.Naar == 0 ? A::AnkerSlap : w.Naar == 2 ? A::AnkerVloeit
                                                         : w.Van == 2    ? A::AnkerVerlaatVloei
                                                                         : A::AnkerWeerKracht;
    case TWissel::Vloer: return w.Naar != 0 ? A::VloerDrukt : A::VloerLos;
    case TWissel::Buiging: return A::Buiging;
    case TWissel::Geen: break;
  }
  return A::Onbekend;
}

// The first point along a step at which a law leaves its piece: its step
// fraction, what the law reads and the sign of its rate there, and the
// piece it goes to. Of points at the same fraction the first found is
// taken, so that laws that change at one point are crossed one by one in
// the same order.
struct TKnikOpStap {
  double Fractie = std::numeric_limits<double>::infinity();
  TLezing Lezing;
  double Richting = 0;
  TWissel Wissel;
  // Changes of piece the path holds its laws back from.
  const std::vector<TWissel>* Gehouden = nullptr;
  bool IsGehouden(const TWissel& w) const {
    if (Gehouden == nullptr) return false;
    for (const TWissel& g : *Gehouden)
      if (g.Soort == w.Soort && g.Index == w.Index && g.Links == w.Links && g.Naar == w.Naar) return true;
    return false;
  }
  // The point at which Waarde + a Helling reaches Drempel, for a law that
  // leaves its piece there moving so; a law already beyond the point (its
  // rounding) leaves at once.
  void Nemen(double Waarde, double Helling, double Drempel, const TLezing& Wat, const TWissel& Naar) {
    if (Helling == 0 || IsGehouden(Naar)) return;
    // Of laws that change at one point the first found is taken.
    const double a = std::max(0.0, (Drempel - Waarde) / Helling);
    if (!(a < Fractie)) return;
    Fractie = a;
    Lezing = Wat;
    Richting = Helling > 0 ? 1 : -1;
    Wissel = Naar;
  }
  void Nemen(const TKnikOpStap& Ander) {
    if (!(Ander.Fractie < Fractie)) return;
    Fractie = Ander.Fractie;
    Lezing = Ander.Lezing;
    Richting = Ander.Richting;
    Wissel = Ander.Wissel;
  }
};

// The tangent a spring at a limit keeps on a step of the kink path whose
// system would otherwise be singular, as a fraction of its elastic
// stiffness: small enough that the limit force it moves
// within a pass is far below the equilibrium tolerance, large enough that a
// wall with every spring at a limit still gives a regular system.
inline constexpr double VerdwijnendeRaaklijn = 1e-6;
// The margin by which a node held at a limit must leave it, in the modulus
// times the break-off criterion (TRaaklijnBeleid::HoudenNaPas).
inline constexpr double HoudMarge = 10;

// Resets the state at the start of a sequence of phases.
//
// File-level state of the calculation that neither this reset nor the
// new-problem reset clears, and why none is needed: each is written in full
// before it is read, or holds nothing a run can see.
//   CulmannRun.cpp     grondBijStart: the run's soil taken at the start of an
//                      EN 1997 Culmann run, before its first pass reads it.
//   Berekening.cpp     LabdasFase's design tables, filled for the phase before
//                      they are read.
//   CulmannWig.cpp     HoekInGraden's table: sin, cos and tan of 1..89 degrees,
//                      taken once.
//   ResultatenFase.cpp the report sink without a report file: writes nothing.
//   Uitvoerbestand.cpp the program's report file, which the echo and the run
//                      open and close and the run points its report to.
// The equation system, the wall-friction tangents and the layer row of the
// node being computed belong to FaseRekenToestand: a phase starts without
// them.
void FaseBeginToestand(FaseRekenToestand& T);
// Keeps the end state of a phase computed to the end for the next phase. A
// spring whose stress ended within its modulus times the run's EindcriteriumFase of
// its active or passive limit is kept as at that limit: the iteration cannot
// tell it from one, and the next phase's history rule, which treats a node
// at a limit otherwise than a free one, must not hang on the last digits of
// the passes.
void FaseToestandBewaren(TRekenrun& Run);


}  // namespace ormitra
