/*
 * Builds the numbered points and the line pairs for one picture of the pile group.
 * OpbouwenPuntenLijst3D asks HuidigeWeergave3D for the view and fills the points in blocks: piles,
 * cap outline, displaced piles and cap, load arrows. The lines are then added from the same number
 * formulas, so a block that moves must move in both halves. ModelGrenzen3D carries state between
 * calls: it is read for the arrow lengths before the new extents overwrite it.
 */
#include "tarvelo/core/Palen3D.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tarvelo/core/QarnReken.h"

namespace tarvelo {

namespace {

// The count also serves as an index limit for the pile tables, so it is held within them whatever
// AantalPalen says.
int AantalPalen3D() { return std::clamp<int>(AantalPalen, 0, MaxPalen); }

// The eight corners of a box in the order of the outline: the rectangle at
// z1, then the one at z2.
void Hoeken(std::vector<Punt3D>& p, int c, double x1, double x2, double y1, double y2, double z1, double z2) {
  const Punt3D h[8] = {{x1, y1, z1}, {x1, y2, z1}, {x2, y2, z1}, {x2, y1, z1}, {x1, y1, z2}, {x1, y2, z2}, {x2, y2, z2}, {x2, y1, z2}};
  for (int k = 0; k < 8; ++k) p[static_cast<std::size_t>(c + k)] = h[k];
}

// The two rectangles of an outline starting at point c, without the
// vertical edges.
void Omtrek(std::vector<int>& l, int c) {
  // Each pair is one edge, and together the first four close the rectangle at z1 and the last four
  // the one at z2. The minus sign marks an end point, which works because point 0 is never used.
  for (auto [a, b] : {std::pair{0, 1}, {0, 3}, {1, 2}, {2, 3}, {4, 5}, {4, 7}, {5, 6}, {6, 7}}) {
    l.push_back(c + a);
    l.push_back(-(c + b));
  }
}

}  // namespace

// PlotGeometrie decides first: when it is off the view is the displacement view, even with
// PlotBelastingen on. Load arrows can therefore occur in that view too.
Weergave3D HuidigeWeergave3D() {
  if (!PlotModus.PlotGeometrie) return Weergave3D::Vervormingen;
  return PlotModus.PlotBelastingen ? Weergave3D::Lasten : Weergave3D::Geometrie;
}

Punt3D PaalKop3D(int paal) { return Tekencoordinaten(PaalKoppen[paal]); }

VectorType PaalVoet(int paal) {
  // The angle is measured from the vertical: at 0 the whole length goes into stored x, the
  // downward direction. Otherwise sin(a) * L is the horizontal run, divided by the rake direction:
  // 0 degrees points along X and 90 degrees along Y.
  const double a = HellingsHoek(PaalHelling[paal]);
  const double b = PaalRichtingHoek[paal] * std::numbers::pi / 180;
  const double L = PaalLengte[paal], h = std::sin(a) * L;
  const VectorType& kop = PaalKoppen[paal];
  return {kop.x + std::cos(a) * L, kop.y + std::cos(b) * h, kop.z + std::sin(b) * h};
}

Punt3D PaalVoet3D(int paal) { return Tekencoordinaten(PaalVoet(paal)); }

TPuntenLijst3D OpbouwenPuntenLijst3D() {
  const int n = AantalPalen3D();
  const Weergave3D weergave = HuidigeWeergave3D();
  TPuntenLijst3D r;
  auto& p = r.Punten3D;
  auto& l = r.Lijnen3D;
  // Room for the largest case, displacements and arrows together: the last arrow tip is then point
  // 4n + 28. With 20 piles that is point 108 in a list of 109.
  p.assign(static_cast<std::size_t>(4 * n + 16 + 12 + 1), Punt3D{});
  // The dummy entry makes the pairs start at index 1.
  l.assign(1, 0);
  r.AantalPunten3D = 2 * n + 4;
  double x1 = 1e50, x2 = -1e50, y1 = 1e50, y2 = -1e50, z1 = 1e50, z2 = -1e50;
  for (int i = 1; i <= n; ++i) {
    const Punt3D kop = PaalKop3D(i);
    p[static_cast<std::size_t>(2 * i - 1)] = kop;
    p[static_cast<std::size_t>(2 * i)] = PaalVoet3D(i);
    x1 = std::min(x1, kop.X), x2 = std::max(x2, kop.X);
    y1 = std::min(y1, kop.Y), y2 = std::max(y2, kop.Y);
    z1 = std::min(z1, kop.Z), z2 = std::max(z2, kop.Z);
  }
  Hoeken(p, 2 * n + 1, x1, x2, y1, y2, z1, z2);
  TekenenStaven.resize(static_cast<std::size_t>(n) + 1);
  // 2n pile ends and 8 outline corners come before it.
  int volgende = 2 * n + 9;  // the next free point number

  if (weergave == Weergave3D::Vervormingen) {
    r.AantalPunten3D = 4 * n + 12;
    double dx1 = 1e50, dx2 = -1e50, dy1 = 1e50, dy2 = -1e50;
    for (int i = 1; i <= n; ++i) {
      Punt3D d;
      VerplaatstePositiePaal(i, GekozenBelastingGeval, PlotCombinatie, VergrotingsFactor, d.X, d.Y, d.Z);
      p[static_cast<std::size_t>(2 * n + 2 * i + 7)] = d;
      p[static_cast<std::size_t>(2 * n + 2 * i + 8)] = PaalVoet3D(i);  // toes do not move
      dx1 = std::min(dx1, d.X), dx2 = std::max(dx2, d.X);
      dy1 = std::min(dy1, d.Y), dy2 = std::max(dy2, d.Y);
    }
    // The displaced outline spans the displaced heads in plan but starts from the undisplaced
    // heights; the loop below then moves each corner vertically.
    const int c = 4 * n + 9;
    Hoeken(p, c, dx1, dx2, dy1, dy2, z1, z2);
    for (int k = 0; k < 8; ++k) {
      Punt3D& h = p[static_cast<std::size_t>(c + k)];
      h.Z = VerplaatstePositiePunt(h.X, h.Y, h.Z);  // moved with the cap's tilt
    }
    volgende = 4 * n + 17;
  }

  const int g = GekozenBelastingGeval;
  if (g > 0 && g <= MaxBelastingGevallen && PlotModus.PlotBelastingen) {
    r.AantalPunten3D += 12;
    r.EersteBelastingPunt = volgende;
    const Componenten& b = Belastingen[g];
    const Punt3D R = Tekencoordinaten(ReferentiePunt);
    // Brings the stored order Fz, Fx, Fy, Mz, Mx, My into X, Y, Z, so that index `as` means the
    // same axis in F, M and e.
    const double F[3] = {b[2], b[3], b[1]}, M[3] = {b[5], b[6], b[4]};
    const double Fmax = std::max({std::fabs(F[0]), std::fabs(F[1]), std::fabs(F[2])});
    const double Mmax = std::max({std::fabs(M[0]), std::fabs(M[1]), std::fabs(M[2])});
    const TModelGrenzen3D& m = ModelGrenzen3D;
    const double e[3] = {std::fabs(m.maxX - m.minX), std::fabs(m.maxY - m.minY), std::fabs(m.maxZ - m.minZ)};
    for (int k = 0; k < 6; ++k) {
      const int as = k % 3;
      const double waarde = k < 3 ? F[as] : M[as], max = k < 3 ? Fmax : Mmax, deel = k < 3 ? 0.5 : 0.4;
      Punt3D eind = R;
      if (max != 0) {
        // Lengths are relative to the largest component of the same kind, and the sign gives the
        // direction. With Fx = 350, Fz = 200 and extents of 10 along X and 12 along Z, the arrows
        // become 350 / 350 * 0.5 * 10 = 5 and 200 / 350 * 0.5 * 12 = 3.43. If all three components
        // are 0 the division is skipped and start and end coincide.
        const double lengte = waarde / max * deel * e[as];
        (as == 0 ? eind.X : as == 1 ? eind.Y
                                    : eind.Z) += lengte;
      }
      p[static_cast<std::size_t>(volgende + 2 * k)] = R;
      p[static_cast<std::size_t>(volgende + 2 * k + 1)] = eind;
    }
  }

  for (int i = 1; i <= n; ++i) {
    l.push_back(2 * i - 1);
    l.push_back(-2 * i);
  }
  Omtrek(l, 2 * n + 1);
  if (weergave == Weergave3D::Vervormingen) {
    for (int i = 1; i <= n; ++i) {
      l.push_back(2 * n + 2 * i + 7);
      l.push_back(-(2 * n + 2 * i + 8));
    }
    Omtrek(l, 4 * n + 9);
  }
  if (r.EersteBelastingPunt > 0)
    for (int k = 0; k < 6; ++k) {
      l.push_back(r.EersteBelastingPunt + 2 * k);
      l.push_back(-(r.EersteBelastingPunt + 2 * k + 1));
    }

  TModelGrenzen3D m{-1e30, 1e30, -1e30, 1e30, -1e30, 1e30};
  for (int i = 1; i <= r.AantalPunten3D; ++i) {
    const Punt3D& q = p[static_cast<std::size_t>(i)];
    m.maxX = std::max(m.maxX, q.X), m.minX = std::min(m.minX, q.X);
    m.maxY = std::max(m.maxY, q.Y), m.minY = std::min(m.minY, q.Y);
    m.maxZ = std::max(m.maxZ, q.Z), m.minZ = std::min(m.minZ, q.Z);
  }
  // Must stay after the arrows are built, as their lengths come from the earlier extents.
  ModelGrenzen3D = m;
  return r;
}

}  // namespace tarvelo
