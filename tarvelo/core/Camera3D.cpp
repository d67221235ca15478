/*
 * Takes scene points to pixels in two stages. The first fits a camera to the extents of the
 * points: the view point must be settled before the eye point, since the automatic eye angle uses
 * the distance between them, and InstellenCamera3D then derives the frame that projection reads.
 * The second runs per line, from projection through pan and clipping to division and pixel
 * mapping. The functions hold no state of their own; what they compute goes into the camera passed
 * in or is handed back.
 */
#include "tarvelo/core/Camera3D.h"

#include <cmath>

namespace tarvelo {

namespace {

Punt3D Min(const Punt3D& a, const Punt3D& b) { return {a.X - b.X, a.Y - b.Y, a.Z - b.Z}; }
double Inproduct(const Punt3D& a, const Punt3D& b) { return a.X * b.X + a.Y * b.Y + a.Z * b.Z; }
double VectorLengte(const Punt3D& a) { return std::sqrt(Inproduct(a, a)); }
Punt3D Uitproduct(const Punt3D& a, const Punt3D& b) {
  return {a.Y * b.Z - a.Z * b.Y, a.Z * b.X - a.X * b.Z, a.X * b.Y - a.Y * b.X};
}
// Divides v by s into doel; a zero divisor leaves doel as it was.
void Delen(Punt3D& doel, const Punt3D& v, double s) {
  if (s == 0) return;
  doel = {v.X / s, v.Y / s, v.Z / s};
}

// Far beyond any image, yet well inside the integers.
constexpr double PixelGrens = 1.0e7;

}  // namespace

int Afronden3D(double x) {
  // NaN fails both comparisons and gives 0. The limits must come before the cast, as converting a
  // double outside the range of int is undefined.
  if (!std::isfinite(x)) return x > 0 ? static_cast<int>(PixelGrens) : x < 0 ? -static_cast<int>(PixelGrens)
                                                                             : 0;
  if (x > PixelGrens) x = PixelGrens;
  if (x < -PixelGrens) x = -PixelGrens;
  return static_cast<int>(std::nearbyint(x));
}

TBeeldvlak3D InstellenViewport3D(int breedte, int hoogte) {
  TBeeldvlak3D v;
  v.Links = 0;
  v.Boven = 0;
  v.Breedte = breedte;
  v.Hoogte = hoogte;
  v.Rechts = v.Breedte - 1 + v.Links;
  v.Onder = v.Hoogte - 1 + v.Boven;
  v.X0 = 1 + v.Links;
  v.TitelOnder = Afronden3D(0.082 * v.Hoogte) + v.Boven;
  v.HalfBreedte = (v.Rechts - v.X0) / 2.0;
  v.MiddenX = v.X0 + v.HalfBreedte;
  // Negative, because pixel rows count downward while b counts upward. An image of 800 by 600 has
  // TitelOnder 49 and Onder 599, so HalfHoogte is -275 and MiddenY 324: y = 1 lands on row 49, y =
  // -1 on row 599.
  v.HalfHoogte = (v.TitelOnder - v.Onder) / 2.0;
  v.MiddenY = v.Onder + v.HalfHoogte;
  return v;
}

void StandaardDraaiingsvector3D(TCamera3D& camera, bool derdeOptie) {
  if (!camera.Vastgelegd[6]) camera.Draaiingsvector.X = 1;
  if (!camera.Vastgelegd[7]) camera.Draaiingsvector.Y = 1;
  if (!camera.Vastgelegd[8]) camera.Draaiingsvector.Z = derdeOptie ? 1 : -1;
}

double TGrenzen3D::Diagonaal() const {
  return std::sqrt((maxX - minX) * (maxX - minX) + (maxY - minY) * (maxY - minY) + (maxZ - minZ) * (maxZ - minZ));
}

TGrenzen3D BepalenGrenzen3D(const std::vector<Punt3D>& punten, int aantal) {
  TGrenzen3D g;
  for (int i = 1; i <= aantal && i < static_cast<int>(punten.size()); ++i) {
    const Punt3D& p = punten[static_cast<std::size_t>(i)];
    // No else between the tests: the extents start inverted, so the first point has to set both
    // maximum and minimum.
    if (p.X > g.maxX) g.maxX = p.X;
    if (p.X < g.minX) g.minX = p.X;
    if (p.Y > g.maxY) g.maxY = p.Y;
    if (p.Y < g.minY) g.minY = p.Y;
    if (p.Z > g.maxZ) g.maxZ = p.Z;
    if (p.Z < g.minZ) g.minZ = p.Z;
  }
  return g;
}

void BepalenKijkpunt3D(TCamera3D& camera, const TGrenzen3D& g) {
  // Extents without points are 1e32 and -1e32, which average to 0.
  if (!camera.Vastgelegd[0]) camera.Kijkpunt.X = (g.minX + g.maxX) / 2;
  if (!camera.Vastgelegd[1]) camera.Kijkpunt.Y = (g.minY + g.maxY) / 2;
  if (!camera.Vastgelegd[2]) camera.Kijkpunt.Z = (g.minZ + g.maxZ) / 2;
}

Punt3D PlanMidden3D(const TGrenzen3D& g) {
  if (!(g.minX <= g.maxX && g.minY <= g.maxY)) return {};
  return {(g.minX + g.maxX) / 2, (g.minY + g.maxY) / 2, 0};
}

void BepalenOogpunt3D(TCamera3D& camera, const TGrenzen3D& g) {
  // The eye stands off from the middle of the group in the plan, so that a
  // group in national-grid coordinates is seen as the same group drawn
  // about the origin is, not from the origin hundreds of kilometres away.
  const Punt3D m = PlanMidden3D(g);
  // Stays 1 when the eye's X is fixed; the automatic angle is then atan(1 / d).
  double s = 1.0;
  if (!camera.Vastgelegd[3]) {
    s = g.Diagonaal();
    camera.BoxMidden = {(g.minX + g.maxX) / 2, (g.minY + g.maxY) / 2, (g.minZ + g.maxZ) / 2};
    double afstand = 50 * s;
    if (std::fabs(afstand) > 1e10) afstand = 1e10;
    // Only above 1, so that a tiny group's distance of 0.4 is not rounded to 0. A diagonal of 10
    // gives 500, and the rules below then give 400 for Y and 600 for Z.
    if (afstand > 1) afstand = std::nearbyint(afstand);
    camera.Oogpunt.X = camera.AutoOogpunt.X = m.X + afstand;
  }
  // The Y and Z rules follow the current X, computed or typed, each as a
  // distance from the middle.
  const double dX = camera.Oogpunt.X - m.X;
  if (!camera.Vastgelegd[4]) camera.Oogpunt.Y = camera.AutoOogpunt.Y = m.Y + 0.8 * dX;
  if (!camera.Vastgelegd[5]) camera.Oogpunt.Z = camera.AutoOogpunt.Z = 1.2 * dX;
  if (!camera.Vastgelegd[9] || camera.AutoOoghoek == 0) {
    double d = VectorLengte(Min(camera.Oogpunt, camera.Kijkpunt));
    if (d == 0) d = 1.0;
    // Extents of zero size give angle 0, which InstellenCamera3D replaces.
    camera.Ooghoek = std::atan(s / d);
    camera.AutoOoghoek = camera.Ooghoek;
  }
}

void InstellenCamera3D(TCamera3D& camera) {
  // An angle near 0 would make the sine below vanish and c grow without bound.
  if (std::fabs(camera.Ooghoek) < 1e-10) camera.Ooghoek = 0.087;
  camera.c = std::cos(camera.Ooghoek / 2) / std::sin(camera.Ooghoek / 2);
  camera.Kijkrichting = Min(camera.Kijkpunt, camera.Oogpunt);
  Delen(camera.AsW, camera.Kijkrichting, VectorLengte(camera.Kijkrichting));
  // A rotation vector parallel to the viewing direction gives a zero product, and AsU then stays
  // as it was. AsV below becomes the part of the rotation vector square to the view, so that
  // vector decides what is up in the image.
  const Punt3D u = Uitproduct(camera.Kijkrichting, camera.Draaiingsvector);
  Delen(camera.AsU, u, VectorLengte(u));
  const Punt3D v = Uitproduct(camera.AsU, camera.AsW);
  Delen(camera.AsV, v, VectorLengte(v));
  camera.tU = -Inproduct(camera.AsU, camera.Oogpunt);
  camera.tV = -Inproduct(camera.AsV, camera.Oogpunt);
  camera.tW = -Inproduct(camera.AsW, camera.Oogpunt);
}

// w is the depth along AsW. With c = 20, a point 5 aside at depth 100 has a = 100 = w, exactly on
// the edge of the pyramid.
Homogeen3D ProjecterenPunt3D(const TCamera3D& camera, const Punt3D& p) {
  return {camera.c * (Inproduct(camera.AsU, p) + camera.tU), camera.c * (Inproduct(camera.AsV, p) + camera.tV),
          Inproduct(camera.AsW, p) + camera.tW};
}

// With a negative w at least one of the first two bits is set whatever a is, so a point behind the
// eye never gets code 0.
int ClipCode3D(double a, double b, double w) {
  int code = 0;
  if (a < -w) code += 1;
  if (a > w) code += 2;
  if (b < -w) code += 4;
  if (b > w) code += 8;
  return code;
}

bool Klippen3D(Homogeen3D& p1, Homogeen3D& p2) {
  int code1 = ClipCode3D(p1.a, p1.b, p1.w), code2 = ClipCode3D(p2.a, p2.b, p2.w);
  // Each round settles one plane of one end; rounding may at worst bring a
  // bit back, so a bound on the rounds keeps a pathological line from
  // looping: it is then left out.
  for (int ronde = 0; code1 != 0 || code2 != 0; ++ronde) {
    // This rejection also protects the divisions below: once past it, the ends lie on different
    // sides of the chosen plane, so the divisor is not 0.
    if ((code1 & code2) != 0 || ronde >= 32) return false;
    const int c = code1 != 0 ? code1 : code2;
    const double a1 = p1.a, b1 = p1.b, w1 = p1.w, a2 = p2.a, b2 = p2.b, w2 = p2.w;
    double t, a, b, w;
    if (c & 1) {
      // Solves a = -w along the line from p1 to p2, whichever end is replaced. From a = -3 to a =
      // 1 with w = 1 throughout, t = -2 / -4 = 0.5 and the new a is -1.
      t = (w1 + a1) / ((a1 - a2) - (w2 - w1));
      w = w1 + t * (w2 - w1);
      // Taken from w rather than interpolated, so rounding cannot leave the new end outside the
      // plane just settled.
      a = -w;
      b = b1 + t * (b2 - b1);
    } else if (c & 2) {
      t = (w1 - a1) / ((a2 - a1) - (w2 - w1));
      w = w1 + t * (w2 - w1);
      a = w;
      b = b1 + t * (b2 - b1);
    } else if (c & 4) {
      t = (w1 + b1) / ((b1 - b2) - (w2 - w1));
      w = w1 + t * (w2 - w1);
      a = a1 + t * (a2 - a1);
      b = -w;
    } else {
      t = (w1 - b1) / ((b2 - b1) - (w2 - w1));
      w = w1 + t * (w2 - w1);
      a = a1 + t * (a2 - a1);
      b = w;
    }
    if (c == code1) {
      p1 = {a, b, w};
      code1 = ClipCode3D(a, b, w);
    } else {
      p2 = {a, b, w};
      code2 = ClipCode3D(a, b, w);
    }
  }
  return true;
}

Pixel3D WereldNaarScherm3D(const TBeeldvlak3D& vlak, const Homogeen3D& p) {
  double x = p.a, y = p.b;
  if (p.w != 0) {
    x = p.a / p.w;
    y = p.b / p.w;
  }
  // On the 800 by 600 image x = 0.5 gives 599.5, rounded to 600.
  return {Afronden3D(vlak.HalfBreedte * x + vlak.MiddenX), Afronden3D(vlak.HalfHoogte * y + vlak.MiddenY)};
}

bool LijnNaarScherm3D(const TCamera3D& camera, const TBeeldvlak3D& vlak, const Verschuiving2D& verschuiving,
                      const Punt3D& p1, const Punt3D& p2, bool klippen, Pixel3D& s1, Pixel3D& s2) {
  Homogeen3D h1 = ProjecterenPunt3D(camera, p1), h2 = ProjecterenPunt3D(camera, p2);
  for (double* v : {&h1.a, &h1.b, &h1.w, &h2.a, &h2.b, &h2.w})
    if (std::fabs(*v) > 1e50) *v = 0;
  // Added before the division by w, so a given pan moves near points further than distant ones. It
  // also precedes the clipping, which must judge the line where it will be drawn.
  h1.a += verschuiving.X;
  h2.a += verschuiving.X;
  h1.b -= verschuiving.Y;
  h2.b -= verschuiving.Y;
  // On rejection s1 and s2 are left untouched.
  if (klippen && !Klippen3D(h1, h2)) return false;
  s1 = WereldNaarScherm3D(vlak, h1);
  s2 = WereldNaarScherm3D(vlak, h2);
  return true;
}

}  // namespace tarvelo
