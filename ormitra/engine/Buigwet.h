#pragma once
// A diaphragm wall's bending as a law of the kink path (Knikpad.h): each
// inner node's curvature a fixed piecewise-linear function of its moment,
// taken from the section's moment-curvature diagram, so that the path
// follows the wall's cracking and yielding as it follows the soil's springs
// and the anchors, and no outer stiffness step chooses among the states a
// cracked wall can balance in.
//
// The section's stiffness is a secant of its diagram at the node's moment,
// with the node's history (cracked once, the branch it reached, unloading
// below the moment it carried): within a phase that history is fixed, so
// the curvature M / EI(M) is one function of the moment, the same loading
// and unloading, and straight between the moments where the diagram bends
// (cracking, the elastic and plastic points, the ultimate moment, where
// unloading starts) and where a stiffness is held at its bound. Beyond the
// ultimate moment the section's least stiffness, its secant there, goes on;
// whether the section carries that moment is judged on the state.
//
// The moment a node's curvature equation reads is the mean of its moment and
// its neighbours' over the two elements beside it (the form the beam's rows
// have), so a wall whose sections stay uncracked gives the same rows as with
// the stiffness EI itself.

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/MKappaWet.h"

namespace ormitra {

// Curvature (1/m) on a straight piece: Kromming0 + Buigzaamheid M (M in
// kNm/m; Buigzaamheid the inverse of the tangent stiffness).
struct TBuigLijn {
  double Kromming0 = 0, Buigzaamheid = 0;
  double Bij(double M) const { return Kromming0 + Buigzaamheid * M; }
};

// What a node's law is taken from, as the sections' routine reads it: the
// section, the normal force (kN/m), creep, the partial factors, and the
// node's history on either side (0: tension at the left face).
struct TBuigBron {
  int Sectie = 0;
  double N = 0;
  bool Kruip = false;
  double KruipCoefficient = 0;
  bool Factoren = false;
  std::uint8_t Lijn[2] = {};
  double Grootste[2] = {};
  bool Gescheurd[2] = {};
  bool operator==(const TBuigBron&) const = default;
};

// One node's bending law: lines 0..Knikken.size() between the ascending
// moments Knikken.
struct TBuigwet {
  std::vector<double> Knikken;
  std::vector<TBuigLijn> Lijnen;
  // The section's ultimate moments (kNm/m), negative and positive: the law
  // goes on beyond them, but the section does not carry them.
  double MuMin = -std::numeric_limits<double>::infinity(), MuMax = std::numeric_limits<double>::infinity();
  // The line's piece at moment M.
  int Stuk(double M) const {
    int j = 0;
    const int m = static_cast<int>(Knikken.size());
    while (j < m && M >= Knikken[j]) ++j;
    return j;
  }
  double Kromming(double M) const { return Lijnen[static_cast<std::size_t>(Stuk(M))].Bij(M); }
  // What the law was taken from, where a section gave it.
  std::optional<TBuigBron> Bron;
};

// What a secant stiffness law gives at a moment M (kNm/m): its stiffness
// (kNm2/m), or none (EI not above 0: the section gives no diagram); and the
// moments of that side at which the diagram may bend, as magnitudes.
struct TSecansOpMoment {
  double EI = 0;
  std::vector<double> Punten;
  // The ultimate moment and curvature of that side (magnitudes, kNm/m and
  // 1/m): beyond it the secant Mu / Ku.
  double Mu = 0, Ku = 0;
};
using TSecansWet = std::function<TSecansOpMoment(double M)>;

// Whether a wall bends by its sections' own diagrams, which the kink path
// then follows as laws: a diaphragm wall whose run gives no stiffness law of
// its own (TRekenrun::Stijfheidswet).
bool BuigingAlsWet(const TRekeninvoer& Invoer, TMKappaStijfheid Stijfheidswet);

// The law of the curvature M / EI(M) of a secant law, in straight pieces.
// False where the law gives no diagram on a side, or no ultimate point.
bool BuigwetUitSecans(const TSecansWet& Wet, TBuigwet& W);

// Every inner node's law of a phase (nodes 1..n-1), from the section's own
// diagram with the node's normal force and history; and how many points of
// change they have. Empty where the wall is not a diaphragm wall on its
// section's own diagram, or a section gives no diagram: the wall's stiffness
// is then the one the node arrays hold.
struct TBuigwetten {
  std::vector<TBuigwet> Knoop;
  // The normal force each node's law was taken at.
  std::vector<double> Normaalkracht;
  int Knikken = 0;
  bool Leeg() const { return Knoop.empty(); }
};
// A node whose law W held, or Vorige holds, was taken from what the node's
// is taken from now keeps that law.
void BuigwettenMaken(const FaseRekenToestand& T, int n, TBuigwetten& W, const TBuigwetten* Vorige = nullptr);

// Whether the laws W are still the nodes' laws: their normal forces are
// the phase's as the node arrays now hold them (the wall friction sets them,
// and they move with the state).
bool BuigwettenGelden(const FaseRekenToestand& T, const TBuigwetten& W);

// The moment node i's curvature equation reads: its own moment and its
// neighbours', weighted as the beam's rows weigh them, as a reading of the
// moments; and its value at the moments m.
TLezing MiddenMomentLezing(const MOOT& h, int i);
double MiddenMoment(const MOOT& h, const MOOT& m, int i);

// The piece each node's law is on at the moments in the node arrays.
void BuigStukkenBijStand(const FaseRekenToestand& T, const TBuigwetten& W, int n, std::vector<int>& Stukken);

// The laws' terms in the curvature equations of the system in T.Stelsel
// (built by StelselOpbouwen), on the pieces given: the moments' coefficients
// and the right-hand side of each inner node's equation.
void BuigTermen(FaseRekenToestand& T, const TBuigwetten& W, int n, const std::vector<int>& Stukken);

// How far the laws Nu (the same nodes' laws taken again, at another normal
// force) put the curvature of each node's moment in the node arrays from
// where the laws W on the pieces given put it: the largest difference, as a
// share of the largest curvature. 1 where Nu has no laws.
double BuigAfwijking(const FaseRekenToestand& T, const TBuigwetten& W, const std::vector<int>& Stukken, const TBuigwetten& Nu,
                     int n);

// The same measure with the sections' own secant laws at the normal forces
// the node arrays now hold, asked at each node's moment alone: cheaper than
// the laws taken again, but where a node's moment lies where W bridges a
// jump of its secant, the jump counts.
double BuigAfwijkingBijStand(const FaseRekenToestand& T, const TBuigwetten& W, const std::vector<int>& Stukken, int n);

// Along the step dm of the moments from the state in the node arrays, the
// first point at which a node's moment leaves its piece.
TKnikOpStap EersteKnikVanBuiging(const FaseRekenToestand& T, const TBuigwetten& W, int n, const std::vector<int>& Stukken,
                                 const MOOT& dm);

// Along the step dm of the moments from the state in the node arrays, the
// first point at which a node's moment reaches its section's ultimate
// moment: the share of the step (infinite where none does), the node and
// that moment.
struct TCapaciteitOpStap {
  double Fractie = std::numeric_limits<double>::infinity();
  int Knoop = 0;
  double Mu = 0;
};
TCapaciteitOpStap EersteCapaciteit(const FaseRekenToestand& T, const TBuigwetten& W, int n, const MOOT& dm);

}  // namespace ormitra
