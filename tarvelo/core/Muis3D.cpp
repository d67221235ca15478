/*
 * Turns a mouse position into one find with a hint text, by comparing it with the screen positions
 * of the last drawing. ZoekenOnderMuis3D tries the candidates in a fixed order: reference point,
 * pile ends, tips of the load arrows, then pile lines through ZoekStaafBijMuis3D; the first hit
 * ends the search. Points are measured by Afstand, and displacements and forces enter a hint only
 * after ResultaatAanwezig has confirmed a result. The shared SchermPosities3D should hold a
 * drawing of the current piles, since its entries are found by pile number alone.
 */
#include "tarvelo/core/Muis3D.h"

#include <algorithm>
#include <cmath>

#include "tarvelo/core/Camera3D.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/RTFFormatting.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {

// Round(distance) from the mouse to a recorded position, the position first
// brought onto the image when it lies beyond it.
int Afstand(const WaardenOpSchermTypeN& pos, std::size_t k, int x, int y, int breedte, int hoogte) {
  // On an image 400 wide a position at X = 500 counts as 400, so a mouse at 398 is 2 pixels away.
  // The inner max keeps the upper bound from dropping below 0, which std::clamp does not allow.
  const int px = std::clamp(pos.X[k], 0, std::max(breedte, 0));
  const int py = std::clamp(pos.Y[k], 0, std::max(hoogte, 0));
  const double dx = static_cast<double>(px) - x, dy = static_cast<double>(py) - y;
  return Afronden3D(std::sqrt(dx * dx + dy * dy));
}

// A case or pile outside the table gives 0, so a hint can still be built when the table is empty
// or shorter than the number asked for.
double Kracht(const TPaalTot& t, int geval, int paal) {
  if (geval < 0 || geval >= static_cast<int>(t.size())) return 0;
  const auto& rij = t[static_cast<std::size_t>(geval)];
  return paal >= 0 && paal < static_cast<int>(rij.size()) ? rij[static_cast<std::size_t>(paal)] : 0;
}

// "Pile no. 7": the hint of a pile in the displacement view, before its
// force when the case has one.
std::string PaalNaam(int paal) { return Tekst(71) + " " + std::to_string(paal); }

}  // namespace

int ZoekStaafBijMuis3D(const WaardenOpSchermTypeN& pos, int n, double xc, double yc) {
  // Pile i needs entries 2i - 1 and 2i in both lists, so the shorter list sets the limit and piles
  // beyond it are skipped.
  const int grens = static_cast<int>(std::min(pos.X.size(), pos.Y.size()));
  for (int i = 1; i <= n && 2 * i < grens; ++i) {
    const double ax = pos.X[static_cast<std::size_t>(2 * i - 1)], ay = pos.Y[static_cast<std::size_t>(2 * i - 1)];
    const double bx = pos.X[static_cast<std::size_t>(2 * i)], by = pos.Y[static_cast<std::size_t>(2 * i)];
    // The formulas below divide by m and multiply with it, so a vertical line gets a very steep
    // slope and a horizontal one a very small slope instead of infinity and 0.
    double m = bx == ax ? 1e10 : (by - ay) / (bx - ax);
    if (m == 0) m = 1e-10;
    // The foot of the perpendicular from the mouse is where y = m x + c meets y = -x / m + e. For
    // a line from (0, 0) to (10, 10) and the mouse at (6, 4): m = 1, c = 0, e = 10, so the foot is
    // (5, 5) at distance 1.41, within the 2 pixels.
    const double c = ay - ax * m, e = xc / m + yc;
    double fx = (e - c) / (1 / m + m);
    double fy = m * fx + c;
    if (std::hypot(xc - fx, yc - fy) <= 2.0) {
      // The substitute slopes leave the foot a fraction off a level or upright line. As the
      // smallest and largest coordinate are equal there, the range test below would fail without
      // this exact value.
      if (ay == by) fy = ay;
      if (ax == bx) fx = ax;
      if (fx >= std::min(ax, bx) && fx <= std::max(ax, bx) && fy >= std::min(ay, by) && fy <= std::max(ay, by))
        return i;
    }
  }
  return 0;
}

TMuisVondst3D ZoekenOnderMuis3D(int x, int y, int breedte, int hoogte, int tabIndex) {
  TMuisVondst3D v;
  const int n = std::clamp<int>(AantalPalen, 0, MaxPalen);
  auto& pos = SchermPosities3D;
  // Entries 0 to 2n are read below without a further test, so both lists are lengthened here
  // first; this changes the shared lists themselves.
  const std::size_t nodig = static_cast<std::size_t>(2 * n + 2);
  if (pos.X.size() < nodig) pos.X.resize(nodig);
  if (pos.Y.size() < nodig) pos.Y.resize(nodig);
  const std::size_t lengte = std::min(pos.X.size(), pos.Y.size());
  const Weergave3D weergave = HuidigeWeergave3D();
  const bool belastingen = PlotModus.PlotBelastingen;
  const int geval = tabIndex + 1;

  // Entry 0 is the reference point. It is tested before the piles, so it wins when a pile head
  // lies on the same spot, but only while loads are plotted.
  if (belastingen && Afstand(pos, 0, x, y, breedte, hoogte) <= DeltaRaster3D) {
    v.OorsprongGevonden = v.Kruis = true;
    const Punt3D r = Tekencoordinaten(ReferentiePunt);
    v.Hint = Tekst(268) + " (X=" + Vast(r.X, 8, 6) + " Y=" + Vast(r.Y, 8, 6) + " Z=" + Vast(r.Z, 8, 6) + ") [m]";
    return v;
  }
  // The lowest entry within reach wins, not the nearest one.
  for (int k = 1; k <= 2 * n; ++k)
    if (Afstand(pos, static_cast<std::size_t>(k), x, y, breedte, hoogte) <= DeltaRaster3D) {
      v.GevondenKnoop = true;
      v.GevondenPaal = k;
      break;
    }
  if (!v.GevondenKnoop && belastingen)
    for (int j = 1; j <= 6; ++j) {
      // The six arrow tips lie past the length assured above, so each index is held against the
      // real length before it is read.
      const std::size_t k = static_cast<std::size_t>(2 * n + 16 + j);
      if (k < lengte && Afstand(pos, k, x, y, breedte, hoogte) <= DeltaRaster3D) {
        v.GevondenBelasting = true;
        v.GevondenPaal = j;
        break;
      }
    }

  if (v.GevondenKnoop) {
    v.Kruis = true;
    const int k = v.GevondenPaal;
    // Odd entries are heads and even ones toes: entry 5 is the head of pile 3, entry 6 its toe.
    const int paal = k % 2 == 1 ? (k + 1) / 2 : k / 2;
    const Punt3D kop = PaalKop3D(paal), voet = PaalVoet3D(paal);
    if (weergave != Weergave3D::Vervormingen) {
      const Punt3D& q = k % 2 == 1 ? kop : voet;
      v.Hint = Tekst(46) + " (X=" + Vast(q.X, 8, 3) + ", Y=" + Vast(q.Y, 8, 3) + ", Z=" + Vast(q.Z, 8, 3) + ")" + " [m]";
    } else if (k % 2 == 1 && !ResultaatAanwezig(geval, PlotCombinatie)) {
      // A case without a result (the group not stable for it) has no
      // displacement to tell: its zeros would pass for a cap that stood.
      v.Hint = PaalNaam(paal);
    } else if (k % 2 == 1) {
      // The true displacement, whatever the magnification of the picture:
      // the one the report prints.
      const VectorType d = OpgeslagenKopVerplaatsing(paal, geval, PlotCombinatie);
      // The stored order is x = Z, y = X, z = Y, so y, z, x prints as X, Y, Z.
      v.Hint = Tekst(258) + " (" + Vast(d.y, 8, 6) + "," + Vast(d.z, 8, 6) + "," + Vast(d.x, 8, 6) + ")" + " [m]";
    } else {
      v.Hint = Tekst(46) + " (" + Vast(voet.X, 8, 6) + "," + Vast(voet.Y, 8, 6) + "," + Vast(voet.Z, 8, 6) + ")" + " [m]";
    }
    return v;
  }
  if (v.GevondenBelasting) {
    v.Kruis = true;
    static const char* namen[] = {"Fx= ", "Fy= ", "Fz= ", "Mx= ", "My= ", "Mz= "};
    // Places of Fx, Fy, Fz, Mx, My, Mz in the stored order Fz, Fx, Fy, Mz, Mx, My; j = 1 thus
    // reads component 2.
    static const int component[] = {2, 3, 1, 5, 6, 4};
    const int j = v.GevondenPaal;
    const double waarde = geval >= 1 && geval <= MaxBelastingGevallen ? Belastingen[geval][component[j - 1]] : 0.0;
    v.Hint = namen[j - 1] + Vast(waarde, 10, 3) + (j <= 3 ? " [kN]" : " [kN.m]");
    return v;
  }

  // Reached only when no point was hit, so near its ends a pile is reported as a head or toe and
  // not as a line.
  v.KeuzeStaaf = ZoekStaafBijMuis3D(pos, n, x, y);
  v.GevondenStaaf = v.KeuzeStaaf > 0;
  if (v.GevondenStaaf) {
    v.Kruis = true;
    if (weergave != Weergave3D::Vervormingen) {
      v.Hint = Tekst(236) + std::to_string(v.KeuzeStaaf);
    } else if (!ResultaatAanwezig(GekozenBelastingGeval, PlotCombinatie)) {
      v.Hint = PaalNaam(v.KeuzeStaaf);
    } else {
      const double N = Kracht(PlotCombinatie ? PaalKrachtenCombinatie : PaalKrachtenBasis, GekozenBelastingGeval,
                              v.KeuzeStaaf);
      v.Hint = PaalNaam(v.KeuzeStaaf) + Tekst(243) + Vast(N, 11, 3) + " [kN]";
    }
    return v;
  }
  v.Hint = Tekst(6130);
  return v;
}

}  // namespace tarvelo
