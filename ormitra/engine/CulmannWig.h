#pragma once
// The working data and the small steps shared by the two Culmann analyses:
// the side's data copied for one call (with the sentinels kept here, never in
// the problem data), the ground surface as a polyline, the surface loads, the
// unit weight of a row, the force of one wedge slice, and the turning of the
// step forces into pressures and fictitious coefficients. Everything is fixed
// size; nothing here allocates.

#include <array>

#include "ormitra/model/Bouwfasen.h"  // Zijde
#include "ormitra/engine/Runopslagen.h"

namespace ormitra {
struct TRekenrun;
}

namespace ormitra::culmann {

inline constexpr double Oneindig = 1e20;      // a slice without passive equilibrium
inline constexpr double Zeer = 999;           // bottom of the last layer row
inline constexpr double VerstePunt = 100000;  // x of the far point closing the surface
// Highest row of the working copy: the layer rows and one more where the
// water level splits a row.
inline constexpr int MaxRij = MaxLaagRij + 1;

// One side of one phase, as the analyses read it, and the run's stores
// that they write.
struct TGegevens {
  // The run the analyses are part of, whose state they read and write.
  TRekenrun& Run;
  int p = 1;
  bool Links = false;
  double L = 0;  // wall length
  int N = 40;    // depth steps

  // Layer rows 0..n; D[n + 1] = 999 closes the last row.
  int n = 0;
  std::array<double, MaxRij + 2> D{};
  std::array<double, MaxRij + 1> GewichtDroog{}, GewichtNat{}, Phi{}, Delta{}, DeltaPassief{}, Cohesie{};
  std::array<double, MaxRij + 1> ExtraBoven{}, ExtraOnder{};

  // Bend points 1..nb; point 0 = (0, Y[1]) at the wall, nb + 1 the far point.
  int nb = 0;
  std::array<double, MaxKnikpunten + 2> X{}, Y{};
  // Line loads 1..nl (position, kN/m) and block loads 1..nk (x1, x2, kN/m2).
  int nl = 0, nk = 0;
  std::array<double, MaxStrooklasten + 1> LijnX{}, LijnQ{}, BlokX1{}, BlokX2{}, BlokQ{};

  double GW = 0;    // groundwater level
  double Mlev = 0;  // the side's surface level of the phase
  double GammaW = 9.81;
  int h = 1;       // HuidigeLaagNr: the surface lies in row h - 1
  double Foc = 1;  // over-consolidation factor of the surface row
};

// Copies the side's data of phase p (the wall-friction angles of the active
// pass in Delta). Bend point 0 is also written into the problem data, as the
// plot reads it. A side without bend points gets one at its surface level.
void Laden(TRekenrun& Run, TGegevens& g, int p, Zijde zijde);

// HuidigeLaagNr and the slope check: false when a bend point lies deeper than
// the bottom of the surface row (only with a row below it).
bool TaludControleren(TGegevens& g);

// Splits the row that the groundwater level cuts into its dry part above the
// level and its submerged part below it, after the slope check. A row is dry
// or submerged by its top, so without the split a row reaching below the
// water would weigh dry to its bottom, in the wedges and in the effective
// vertical stress alike. The row holding the surface at the wall is split
// only when the whole surface lies at or above the water: its top slice
// reaches from the row's bottom up to the surface and takes one unit weight.
void RijSplitsenOpGrondwater(TGegevens& g);

// The inclination of a trial slip plane, measured from the vertical wall.
struct THoek {
  double sin = 0, cos = 1, tan = 0;
};
// Whole degrees 1..89 come from a table; any other inclination is in radians.
const THoek& HoekInGraden(int graad);
THoek HoekInRadialen(double hoek);

// Surface depth at x (on the segment ending at the first bend point from 1 on
// with X >= x; its end depth where that segment is vertical), and that point.
double MaaiveldDiepte(const TGegevens& g, double x, int& i);
// Area between the surface and the level yref over [xa, xb] (negative where
// the surface lies below it); yb the surface depth at xb.
double OppervlakTotNiveau(const TGegevens& g, double xa, double xb, double yref, double yb);
// Line loads with xa <= x <= xb plus the block loads over their overlap.
double Belasting(const TGegevens& g, double xa, double xb);
// Exit point on the surface of the plane rising from (x0, z) at the angle
// whose tangent is t (from the vertical).
void Uittredepunt(const TGegevens& g, double x0, double z, double t, double& xs, double& ys);

// Effective unit weight of row r for a wedge whose step lies at depth z
// (TotOnderkant: the extra-water term also at the row's bottom).
double Volumegewicht(const TGegevens& g, int r, double z, bool TotOnderkant);

// Horizontal force of one slice with height h, triangle weight T, weight W
// above it, on a plane at inclination hoek; phi, delta, c of its row.
double SchijfKracht(bool Actief, const THoek& hoek, double tanPhi, double sinDelta, double cosDelta, double c,
                    double h, double T, double W);

// Writes one critical segment into the next wedge record of the pass.
void WigOpslaan(const TGegevens& g, bool Actief, double x1, double y1, double x2, double y2);

// Pressures, step depths and fictitious coefficients of a pass from the step
// forces F[0..N].
void GronddrukVerdelen(const TGegevens& g, const Reeks<double, 0, MaxCulmannGrenzen>& F, bool Actief);

// Steps i = 2..N-1: a force above the sum of its neighbours becomes their mean.
void KrachtenGladmaken(Reeks<double, 0, MaxCulmannGrenzen>& F, int N);

}  // namespace ormitra::culmann
