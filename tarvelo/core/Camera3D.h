#pragma once
// The virtual pinhole camera of the three-dimensional view: the drawing area
// of the image, the extents of the scene, the automatic view point, eye
// point and eye angle, the orthonormal camera frame, the projection into
// homogeneous image coordinates, the clipping against the viewing pyramid
// and the mapping to pixels.
//
// Every routine works on the values it is given, so the tests drive them
// alone; the drawing keeps the process-wide state below and passes it in.
// Coordinates here are drawing coordinates (X, Y, Z): the user's axes, Z
// vertical and positive downward (a stored VectorType (x, y, z) is (Z, X, Y)).
// No routine reports anything: every degenerate case has a fixed substitute.

#include <array>
#include <vector>

#include "tarvelo/core/QarnDecla.h"

namespace tarvelo {

struct Punt3D {
  double X = 0, Y = 0, Z = 0;
  friend bool operator==(const Punt3D&, const Punt3D&) = default;
};

// A stored point (Z, X, Y) in drawing coordinates, and back.
inline Punt3D Tekencoordinaten(const VectorType& v) { return {v.y, v.z, v.x}; }

// Rounding of the drawing code: to the nearest whole number, a half to the
// even neighbour. A value beyond the pixel range of any image (or not a
// number at all) is held at that range, so a line running off to a far
// vanishing point still converts.
int Afronden3D(double x);

// The drawing area of an image of Breedte by Hoogte pixels: a title band on
// top down to TitelOnder, the picture below it from X0 to Rechts.
struct TBeeldvlak3D {
  int Links = 0, Boven = 0, Breedte = 0, Hoogte = 0, Rechts = 0, Onder = 0, X0 = 0, TitelOnder = 0;
  double HalfBreedte = 0, MiddenX = 0, HalfHoogte = 0, MiddenY = 0;
};
TBeeldvlak3D InstellenViewport3D(int breedte, int hoogte);

struct TCamera3D {
  // Which quantity the user fixed: [0..2] view point X, Y, Z; [3..5] eye
  // point X, Y, Z; [6..8] rotation vector X, Y, Z; [9] eye angle.
  std::array<bool, 10> Vastgelegd{};
  bool InvoerGewijzigd = false;
  bool WaardenGetoond = false;
  bool StartBeeldBewaren = false;
  Punt3D StartKijkpunt, StartOogpunt;
  int GevondenPaal = 0;
  Punt3D Oogpunt, Kijkpunt, Draaiingsvector, AutoOogpunt, Kijkrichting;
  Punt3D AsU, AsV, AsW;
  double AutoOoghoek = 0, Ooghoek = 0;
  Punt3D BoxMidden;
  // Derived by InstellenCamera3D: the cotangent of the half angle and the
  // translations along the three camera axes.
  double c = 0, tU = 0, tV = 0, tW = 0;
};

// The rotation components the user did not fix: X and Y 1, Z 1 when
// derdeOptie (the third drawing option) is set, else -1, so that a new
// problem shows the pile heads above the toes.
void StandaardDraaiingsvector3D(TCamera3D& camera, bool derdeOptie);

struct TGrenzen3D {
  double minX = 1e32, maxX = -1e32, minY = 1e32, maxY = -1e32, minZ = 1e32, maxZ = -1e32;
  double Diagonaal() const;
};
// The extents of points 1 .. aantal (point 0 is not used).
TGrenzen3D BepalenGrenzen3D(const std::vector<Punt3D>& punten, int aantal);

// The view point components not fixed become the centre of the extents.
void BepalenKijkpunt3D(TCamera3D& camera, const TGrenzen3D& grenzen);
// The middle of the extents in the plan, at Z = 0: where the automatic eye
// point is measured from (the origin for extents without points).
Punt3D PlanMidden3D(const TGrenzen3D& grenzen);
// Eye point, box centre and eye angle from the extents (those not fixed).
void BepalenOogpunt3D(TCamera3D& camera, const TGrenzen3D& grenzen);
// The camera frame: AsU, AsV, AsW, c, tU, tV, tW. An axis whose direction
// has zero length keeps its previous value.
void InstellenCamera3D(TCamera3D& camera);

// A scene point in homogeneous image coordinates: the perspective division
// follows the clipping.
struct Homogeen3D {
  double a = 0, b = 0, w = 0;
};
Homogeen3D ProjecterenPunt3D(const TCamera3D& camera, const Punt3D& p);

// Outcode against the pyramid |a| <= w, |b| <= w: 1 a < -w, 2 a > w,
// 4 b < -w, 8 b > w.
int ClipCode3D(double a, double b, double w);
// Clips the line to the pyramid in place; false when nothing of it lies
// inside (both ends beyond one plane).
bool Klippen3D(Homogeen3D& p1, Homogeen3D& p2);

struct Pixel3D {
  int x = 0, y = 0;
  friend bool operator==(const Pixel3D&, const Pixel3D&) = default;
};
// The perspective division (skipped when w is 0) and the mapping of the
// square -1..1 onto the drawing area.
Pixel3D WereldNaarScherm3D(const TBeeldvlak3D& vlak, const Homogeen3D& p);

// The pan offsets added to the projected coordinates.
struct Verschuiving2D {
  double X = 0, Y = 0;
};

// One scene line to the screen: projection, the guard against huge values,
// the pan, the clipping (not for the axes: klippen false) and the pixels.
// False when clipping rejects the line.
bool LijnNaarScherm3D(const TCamera3D& camera, const TBeeldvlak3D& vlak, const Verschuiving2D& verschuiving,
                      const Punt3D& p1, const Punt3D& p2, bool klippen, Pixel3D& s1, Pixel3D& s2);

// The process-wide state of the view: it lives as long as the program.
inline TCamera3D Camera3D;
inline TBeeldvlak3D Beeldvlak3D;
inline TGrenzen3D Grenzen3D;
inline Verschuiving2D Verschuiving3D;
inline Verschuiving2D VerschuivingStap3D{1.0, 10.0};
// The magnification spinner of the view: its base value and its position at
// the previous change.
inline double VergrotingsBasis3D = 1.0;
inline int VorigeSpinnerPositie3D = 1;

}  // namespace tarvelo
