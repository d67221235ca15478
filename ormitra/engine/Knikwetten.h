#pragma once
// The laws of a phase's springs, anchors and floor as fixed piecewise-linear
// functions of the state, for the kink path (Knikpad.h): each node's soil
// spring on either side a chain of straight lines in its displacement,
// joined at the points where the spring routine changes the line it gives
// (the stress reached in the previous phase, the branches of a tri-linear
// spring), and held between its active and passive stress. Within a phase the
// spring routine gives the same law at every pass; here it is taken once,
// with every point where it bends, so that the path knows each piece it can
// enter before it enters it.

#include <limits>
#include <vector>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/WetBron.h"

namespace ormitra {

// The line V + Teken k u the spring routine gives the node's spring at
// displacement u, before its limits.
struct TWetLijn {
  double V = 0, k = 0;
};
TWetLijn WetLijnOpVerplaatsing(const TRekeninvoer& Invoer, int FaseNr, const TWetBron& Bron, double u);

// One node's spring law on one side as a fixed piecewise-linear function:
// lines 0..Knikken.size() between the ascending displacements Knikken, the
// stress held between Min and Max, the water beside it.
struct TKnikWet {
  std::vector<double> Knikken;
  std::vector<TWetLijn> Lijnen;
  double Teken = -1, Min = 0, Max = 0, Water = 0;
  // Its wall friction, where counted (TWetBron): straight in the stress
  // below and above the neutral stress.
  bool Wrijving = false;
  double Actief = 0, Neutraal = 0, Passief = 0, TanActief = 0, TanPassief = 0;
  // The line's piece at displacement u.
  int Stuk(double u) const {
    int j = 0;
    const int m = static_cast<int>(Knikken.size());
    while (j < m && u >= Knikken[j]) ++j;
    return j;
  }
};
TKnikWet KnikWetMaken(const TRekeninvoer& Invoer, int FaseNr, const TWetBron& Bron);

// Whether the laws carry the wall friction the system turns the wall with
// (FaseRekenToestand::TRaaklijnBeleid::WrijvingInStelsel).
bool WrijvingInWetten(const FaseRekenToestand& T);

// Every soil law of a phase's nodes 1..n, both sides, with how many points
// of change they have.
struct TKnikWetten {
  std::vector<TKnikWet> Rechts, Links;
  int Knikken = 0;
};
void KnikWettenMaken(const FaseRekenToestand& T, const TWetBronnen& Bronnen, int n, TKnikWetten& Wetten);

// The piece each reading of the soil laws is on, [node] per side: the line
// of its law, and whether that line is held at a limit (-1 the lower, +1 the
// upper, 0 not); node 1's also at the first element's mean, on the line of
// its own reading; and whether its line is below its neutral stress (-1) or
// not (+1), where its wall friction bends. The kink path keeps them itself, changing one at each
// point of change, so that no rounding of the state can put a law on
// another piece than the one the path entered.
struct TGrondStukken {
  std::vector<int> LijnRechts, LijnLinks, GrensRechts, GrensLinks, WrijvingRechts, WrijvingLinks;
  int MiddenRechts = 0, MiddenLinks = 0;
  bool operator==(const TGrondStukken&) const = default;
};
// The pieces as the spring routine reads them at the state in the node
// arrays.
void GrondStukkenBijStand(const FaseRekenToestand& T, const TKnikWetten& Wetten, int n, TGrondStukken& Stukken);
// The change of piece w (GrondLijn, GrondGrens, GrondMidden or
// GrondWrijving); returns
// the piece the reading had.
int GrondWisselen(TGrondStukken& Stukken, const TWissel& w);

// The wall friction of law w on line j, at the limit g (or on the line) and
// below (f -1) or above (+1) its neutral stress, as the totals of the
// springs count it: its value at a limit held, straight in the stress
// between a limit and the neutral stress. A line without limits keeps the
// friction of its stress at u.
struct TWrijvingLijn {
  double Vast = 0, Helling = 0;
  double Bij(double u) const { return Vast + Helling * u; }
};
TWrijvingLijn WrijvingOpStuk(const TKnikWet& w, int j, int g, int f, double u);

// The soil's terms of the system (KnoopBelasting, KnoopVeer and
// KnoopVeerScheef of nodes 1..n) from the fixed laws on the pieces given, as
// the spring routine gives each node's line or limit: the first element on
// the piece of node 1's reading at the element's mean. With RestRaaklijn a
// spring at a limit keeps a vanishing tangent about its limit force. Where
// the policy asks for it (WrijvingInStelsel), also each node's wall friction
// on its pieces (WrijvingVast, WrijvingHelling).
void KnikTermen(FaseRekenToestand& T, const TKnikWetten& Wetten, int n, const TGrondStukken& Stukken);

// Along the step du from the state in the node arrays, the first point at
// which one of the soil's readings leaves its piece: its line reaches or
// leaves a limit or passes its neutral stress where its wall friction
// counts, or its displacement reaches a point where its law takes another
// line. A change of piece listed in Gehouden is not taken.
TKnikOpStap EersteKnikVanWetten(const FaseRekenToestand& T, const TKnikWetten& Wetten, int n, const TGrondStukken& Stukken,
                                const MOOT& du, const std::vector<TWissel>* Gehouden = nullptr);

}  // namespace ormitra
