#pragma once
// Storing and checking the vertical loads on the ground surface, apart from
// the windows that show them, so that every rule can be run on plain values:
// the store of one phase of one surface-load kind and side, the check of the
// line and block loads of a bent surface over all phases, the check of the
// normal force's place, and which kinds are present.

#include <functional>
#include <string>
#include <utility>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The surface-load kinds in the order of the windows' kind choice.
enum TOppervlakteSoort : int { SoortGelijkmatig = 0,
                               SoortTrapezium = 1,
                               SoortLijnlast = 2,
                               SoortPuntlast = 3,
                               SoortWillekeurig = 4 };

// What the detail window's controls hold for one phase. A number a field
// still shows as it was filled comes back exactly as stored.
struct TOppervlakteInvoer {
  // Uniform: Grootte1; trapezium: Q1 (Grootte1, Afstand1) and Q2; line and
  // point load: Grootte1 and Afstand1.
  double Grootte1 = 0, Afstand1 = 0, Grootte2 = 0, Afstand2 = 0;
  bool Spreiding = false, Spreiding45Graden = false;
  double Breedte = 0, Sigma = 0;
  bool Variabel = false;
  // Arbitrary load. Ongewijzigd: the user changed neither count, points nor
  // steps of the phase, so the stored count and steps stay as they are
  // (showing a phase never writes, not even a count brought within limits).
  bool Ongewijzigd = false;
  int Aantal = 2;
  // Size and distance of point i (1-based) as the grid shows it.
  std::function<std::pair<double, double>(int i)> Punt;
  int PuntStappen = 5;
};

// The model's fields of one kind and side; a field the kind lacks is null.
// Grootte1/Afstand1/Grootte2/Afstand2 are the values of the fields Edit1,
// Edit4, Edit5 and Edit6 of the detail window.
struct TOppervlakteVelden {
  FaseGetal *Grootte1 = nullptr, *Afstand1 = nullptr, *Grootte2 = nullptr, *Afstand2 = nullptr;
  FaseVlag *Spreiding = nullptr, *Spreiding45Graden = nullptr;
  FaseGetal *Breedte = nullptr, *Sigma = nullptr;
  FaseVlag *Variabel = nullptr, *Aanwezig = nullptr;
  QWILLEKEURIG *PuntGrootte = nullptr, *PuntAfstand = nullptr;
  NWILLEKEURIG* Aantal = nullptr;
  Reeks<int, 1, MaxPuntStappen>* PuntStappen = nullptr;
};
TOppervlakteVelden OppervlakteVelden(bool Links, int Soort);

// Renews the presence flag of the kind from its sizes: uniform, line and
// point load when the size is not 0, the trapezium when Q1 or Q2 is not 0.
void VernieuwenAanwezigheid(bool Links, int Soort, int p);

// Stores the phase p of the kind and side from Invoer and checks it on the
// way. The first failure sets FoutTekst and ends the store at once: what
// came before it and the failing value itself are stored, what follows is
// not. Returns true on a failure. A distance check of the arbitrary load
// runs when any of its stored ordinates is not 0.
bool OpslaanOppervlaktelast(bool Links, int Soort, int p, const TOppervlakteInvoer& Invoer, std::string& FoutTekst);

// True when the kind is present for the side in phase p, by the presence
// flags (arbitrary load: a point count above 0 with any ordinate not 0).
bool OppervlaktelastAanwezig(bool Links, int Soort, int p);

// The line and block loads of a bent surface, all phases in order, each
// phase completely (left lines, left blocks, right lines, right blocks).
// True on the first failure, with FoutTekst set.
bool ControlerenGekniktMaaiveldLasten(std::string& FoutTekst);

// The place of the normal force on the wall in phase p, by the rule the run
// checks too (NormaalkrachtFout). True on a failure, with FoutTekst set.
bool ControlerenNormaalkracht(int p, std::string& FoutTekst);

// Copies the kind of the side from phase Van onto phase Naar, as the detail
// window's phase copy does (the Variabel mark only with partial factors).
void KopierenOppervlaktelast(bool Links, int Soort, int Van, int Naar);

}  // namespace ormitra
