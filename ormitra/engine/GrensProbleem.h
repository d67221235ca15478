#pragma once
// The data of a phase's limit problem (Grensevenwicht.h), as the initial pass
// of the spring routine gathers it into the phase's work state and the phase
// computation hands it back to its caller.

#include <limits>
#include <vector>

namespace ormitra {

// One node of the limit problem, as the initial pass of the phase left it.
struct TGrensKnoop {
  double Diepte = 0;     // below the top of the wall (m)
  double Lengte = 0;     // length of the element above the node (0 at node 0)
  double Breedte = 1;    // width the element above the node acts over
  double Tributair = 0;  // half the elements on either side (m)
  // The force and the moment about the top of the wall that a unit stress
  // at this node puts on the wall, as the system distributes the stresses
  // of the element above and below it over their nodes.
  double Krachtgewicht = 0, Momentgewicht = 0;
  bool GrondRechts = false, GrondLinks = false;
  double ActiefRechts = 0, PassiefRechts = 0, ActiefLinks = 0, PassiefLinks = 0;
  double WaterRechts = 0, WaterLinks = 0;
  // Point forces and the wall load on the node, towards the left (+).
  double Last = 0;
  // The moment of the wall friction on either side (kNm, counted as a point
  // moment on the wall): the vertical friction force of the element above
  // the node acting at half the wall's thickness from its axis, at the
  // node's active and at its passive stress. The friction vanishes at the
  // neutral stress and is linear in the node's stress on either side of it.
  // All zero where the wall carries no such moment.
  double NeutraalRechts = 0, NeutraalLinks = 0;
  double WrijvingActiefRechts = 0, WrijvingPassiefRechts = 0, WrijvingActiefLinks = 0, WrijvingPassiefLinks = 0;
};

// An anchor, strut, support, fixity or floor end: a force on the wall at a
// node, towards the left (+), within its range.
struct TGrensKracht {
  enum class TSoort { Anker,
                      VerendSteunpunt,
                      VastSteunpunt,
                      Inklemming,
                      Vloer } Soort = TSoort::Anker;
  int Nummer = 0;  // own number of the item on its side (fixities: 1..)
  bool Links = false;
  int Knoop = 0;
  double Onder = -std::numeric_limits<double>::infinity();
  double Boven = std::numeric_limits<double>::infinity();
  // The range is that of a yield force (an anchor between no force and its
  // yield), not a given force or a free reaction.
  bool Vloeibereik = false;
  // A prestressed anchor in the phase it is installed in, not yet fixed: its
  // range is its prestressing force alone. VrijOnder..VrijBoven is the range
  // it has as a support once fixed, between no force and its yield force.
  bool Voorspanning = false;
  double VrijOnder = 0, VrijBoven = 0;
};

// The data of the limit problem of one phase.
struct TGrensProbleem {
  int FaseNr = 0;
  bool Verzameld = false;           // false where the phase stopped before its initial pass
  std::vector<TGrensKnoop> Knopen;  // nodes 0..n
  std::vector<TGrensKracht> Krachten;
  double Moment = 0;  // the point moments on the wall, summed (kNm)
  // The wall also carries the moment of its normal force on its displaced
  // axis, which depends on the displacements and which the problem leaves
  // out: a solution then does not prove that the phase stands.
  bool TweedeOrde = false;
};

}  // namespace ormitra
