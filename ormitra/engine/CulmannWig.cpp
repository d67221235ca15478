/*
 * Supplies the steps that both passes of the wedge analysis share: copying one side of one phase
 * into a working record, the geometry and force sums on that record, and storing the results. The
 * record is loaded first, then the slope check finds the surface row, and only then may the row
 * holding the water level be split, since the split relies on that row. At the end a pass turns
 * its step forces into pressures and coefficients. The active pass has to come before the passive
 * one, which reads and may lower the neutral coefficients that the active pass computed.
 */
#include "ormitra/engine/CulmannWig.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ormitra/engine/Waterspanning.h"  // DrijfzandVinden
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::culmann {

namespace {

// Copies rows 0..n one by one, as the source tables have other types and sizes than the working
// columns. Entries above n keep what they had.
template <class Tabel>
void KopierenRijen(std::array<double, MaxRij + 1>& naar, const Tabel& van, int n) {
  for (int r = 0; r <= n; ++r) naar[r] = van[r];
}

}  // namespace

void Laden(TRekenrun& Run, TGegevens& g, int p, Zijde zijde) {
  const bool links = zijde == Zijde::Links;
  const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
  g.p = p;
  g.Links = links;
  g.L = Run.Invoer.Wand.LengteWand;
  g.N = std::clamp(g.Run.Opties.Culmann.AantalGlijvlakken, 5, MaxCulmannStappen);

  // The copy stops at MaxLaagRij, one below MaxRij, which leaves room for the row that
  // RijSplitsenOpGrondwater may add.
  g.n = std::clamp(Z.AantalLagen[p], 0, MaxLaagRij);
  for (int r = 0; r <= g.n; ++r) g.D[r] = Z.LaagDiepte[p][r];
  g.D[g.n + 1] = Zeer;
  KopierenRijen(g.GewichtDroog, Z.GewichtDroog[p], g.n);
  // These wet weights carry no phase index, unlike the other columns, so the run must hold those
  // of phase p when this is called.
  KopierenRijen(g.GewichtNat, links ? Run.Knoop.VolumegewichtVerhangLinks : Run.Knoop.VolumegewichtVerhangRechts, g.n);
  KopierenRijen(g.Phi, Z.Phi[p], g.n);
  KopierenRijen(g.Delta, Z.DeltaActief[p], g.n);
  KopierenRijen(g.DeltaPassief, Z.DeltaPassief[p], g.n);
  KopierenRijen(g.Cohesie, Z.Cohesie[p], g.n);
  KopierenRijen(g.ExtraBoven, Z.ExtraWaterspanningBoven[p], g.n);
  KopierenRijen(g.ExtraOnder, Z.ExtraWaterspanningOnder[p], g.n);

  KnikpuntTabel& KX = links ? Run.Invoer.Peilen.GekniktMaaiveldXLinks : Run.Invoer.Peilen.GekniktMaaiveldXRechts;
  KnikpuntTabel& KY = links ? Run.Invoer.Peilen.GekniktMaaiveldYLinks : Run.Invoer.Peilen.GekniktMaaiveldYRechts;
  const int aantal = std::clamp((links ? Run.Invoer.Peilen.AantalKnikpuntenLinks : Run.Invoer.Peilen.AantalKnikpuntenRechts)[p], 0, MaxKnikpunten);
  if (aantal == 0) {
    // No bend points: a level surface at the side's surface level, so the
    // analysis never reads points that were not entered.
    g.nb = 1;
    g.X[1] = 0;
    g.Y[1] = Z.Maaiveld[p];
  } else {
    g.nb = aantal;
    for (int i = 1; i <= aantal; ++i) {
      g.X[i] = KX[p][i];
      g.Y[i] = KY[p][i];
    }
    KX[p][0] = 0;
    KY[p][0] = KY[p][1];
  }
  // The two closing points make the surface run level from the wall to the first bend point and
  // level again beyond the last one, so the searches along it need no special case at either end.
  g.X[0] = 0;
  g.Y[0] = g.Y[1];
  g.X[g.nb + 1] = VerstePunt;
  g.Y[g.nb + 1] = g.Y[g.nb];

  const TGekniktMaaiveldLasten& B = Run.Invoer.GekniktMaaiveldLasten;
  g.nl = std::clamp((links ? Run.Invoer.GekniktMaaiveldLasten.AantalLijnlastenLinks : Run.Invoer.GekniktMaaiveldLasten.AantalLijnlastenRechts)[p], 0, MaxStrooklasten);
  g.nk = std::clamp((links ? Run.Invoer.GekniktMaaiveldLasten.AantalBloklastenLinks : Run.Invoer.GekniktMaaiveldLasten.AantalBloklastenRechts)[p], 0, MaxStrooklasten);
  for (int l = 1; l <= g.nl; ++l) {
    g.LijnX[l] = (links ? B.LijnAfstandLinks : B.LijnAfstandRechts)[p][l];
    g.LijnQ[l] = (links ? B.LijnGrootteLinks : B.LijnGrootteRechts)[p][l];
  }
  for (int l = 1; l <= g.nk; ++l) {
    g.BlokX1[l] = (links ? B.BlokBeginLinks : B.BlokBeginRechts)[p][l];
    g.BlokX2[l] = (links ? B.BlokEindLinks : B.BlokEindRechts)[p][l];
    g.BlokQ[l] = (links ? B.BlokGrootteLinks : B.BlokGrootteRechts)[p][l];
  }

  g.GW = Z.Grondwater[p];
  g.Mlev = Z.Maaiveld[p];
  g.GammaW = Run.Invoer.Peilen.VolumegewichtWater;
  // Starting values only: TaludControleren sets h from the surface, while Foc stays 1 unless the
  // caller fills it in.
  g.h = 1;
  g.Foc = 1;
}

// Takes the last row whose top is at or above the surface at the wall. With row tops 0, 3 and 7
// and a surface at 3 that is row 1, so h becomes 2: a surface on a boundary belongs to the lower
// row. A surface above the first top leaves h at 1.
bool TaludControleren(TGegevens& g) {
  g.h = 1;
  for (int r = 0; r <= g.n; ++r)
    if (g.Y[1] >= g.D[r]) g.h = r + 1;
  // A surface in the last row has no row below it, so nothing to cross.
  if (g.n == 0 || g.h > g.n) return true;
  const double onderkant = g.D[g.h];
  if (onderkant == 0) return true;
  for (int i = 1; i <= g.nb; ++i)
    if (g.Y[i] > onderkant) return false;
  return true;
}

void RijSplitsenOpGrondwater(TGegevens& g) {
  // Water at or above the surface at the wall submerges every row already.
  if (g.Mlev >= g.GW || !(g.GW < g.L) || g.n >= MaxRij) return;
  // Both comparisons are strict, so a water level exactly on a row boundary finds no row and
  // nothing is split: the rows already part there.
  int r = -1;
  for (int q = 0; q <= g.n; ++q)
    if (g.D[q] < g.GW && g.GW < g.D[q + 1]) r = q;
  if (r < 0) return;
  if (r == g.h - 1)
    for (int i = 1; i <= g.nb; ++i)
      if (g.Y[i] > g.GW) return;
  // The extra water stress runs linearly over the whole row (to the wall toe
  // for the last one); each part keeps its share of that line.
  const double onder = r == g.n ? g.L : g.D[r + 1];
  // With a row from 2 to 6, water at 3 and extra stress 0 to 8, f is 0.25 and midden 2: the upper
  // part then runs from 0 to 2 and the lower part from 2 to 8.
  const double f = (g.GW - g.D[r]) / (onder - g.D[r]);
  const double midden = g.ExtraBoven[r] + f * (g.ExtraOnder[r] - g.ExtraBoven[r]);
  // The shift works from the bottom up so that no entry is overwritten before it has moved. The
  // depths start one entry further down than the columns, because the closing depth has to move
  // along.
  for (int q = g.n + 1; q >= r + 1; --q) g.D[q + 1] = g.D[q];
  // Going down to r itself leaves the old row in both r and r + 1, so the two parts start with the
  // same soil properties.
  for (auto* kolom : {&g.GewichtDroog, &g.GewichtNat, &g.Phi, &g.Delta, &g.DeltaPassief, &g.Cohesie, &g.ExtraBoven,
                      &g.ExtraOnder})
    for (int q = g.n; q >= r; --q) (*kolom)[q + 1] = (*kolom)[q];
  // The new top equals the water level exactly, which is what makes Volumegewicht treat the lower
  // part as submerged.
  g.D[r + 1] = g.GW;
  g.ExtraOnder[r] = midden;
  g.ExtraBoven[r + 1] = midden;
  ++g.n;
}

THoek HoekInRadialen(double hoek) { return {std::sin(hoek), std::cos(hoek), std::tan(hoek)}; }

// The table is filled once, on the first call, and shared from then on. There is no range check,
// so graad must lie within the table; entry 0 keeps the vertical plane of the THoek defaults.
const THoek& HoekInGraden(int graad) {
  static const std::array<THoek, 90> hoeken = [] {
    std::array<THoek, 90> h{};
    for (int d = 1; d <= 89; ++d) h[d] = HoekInRadialen(d * GraadNaarRad);
    return h;
  }();
  return hoeken[graad];
}

// At a vertical step in the surface, x on the step itself gives the depth on the wall side,
// because the search stops at the first point that reaches x. Beyond the far point the level last
// segment simply continues.
double MaaiveldDiepte(const TGegevens& g, double x, int& i) {
  i = 1;
  while (i < g.nb + 1 && g.X[i] < x) ++i;
  if (g.X[i] == g.X[i - 1]) return g.Y[i];
  return g.Y[i - 1] + (x - g.X[i - 1]) / (g.X[i] - g.X[i - 1]) * (g.Y[i] - g.Y[i - 1]);
}

// When both ends lie on one segment the area is a single trapezium. Otherwise it is the piece from
// xa to point i, the piece from point j - 1 to xb, and the whole segments between: with i = 2 and
// j = 4 only the one from point 2 to point 3.
double OppervlakTotNiveau(const TGegevens& g, double xa, double xb, double yref, double yb) {
  int i = 1;
  const double ya = MaaiveldDiepte(g, xa, i);
  int j = i;
  while (j < g.nb + 1 && g.X[j] < xb) ++j;
  if (j <= i) return (yref - (ya + yb) / 2) * (xb - xa);
  double A = (yref - (ya + g.Y[i]) / 2) * (g.X[i] - xa) + (yref - (yb + g.Y[j - 1]) / 2) * (xb - g.X[j - 1]);
  for (int l = i; l <= j - 2; ++l) A += (yref - (g.Y[l] + g.Y[l + 1]) / 2) * (g.X[l + 1] - g.X[l]);
  return A;
}

double Belasting(const TGegevens& g, double xa, double xb) {
  double q = 0;
  for (int l = 1; l <= g.nl; ++l)
    if (xa <= g.LijnX[l] && g.LijnX[l] <= xb) q += g.LijnQ[l];
  // A block of 10 from 2 to 6 adds 30 over the range 0 to 5, as 3 of its width lies inside.
  for (int l = 1; l <= g.nk; ++l)
    if (g.BlokX2[l] > xa && xb > g.BlokX1[l])
      q += g.BlokQ[l] * (std::min(g.BlokX2[l], xb) - std::max(g.BlokX1[l], xa));
  return q;
}

// Each segment is extended to a full line, cut with the plane, and accepted only if the cut lies
// within it. From (0, 5) with t = 1 and a surface rising from (0, 0) to (4, -2), the first cut is
// at x = 10 and is rejected; the level part beyond it gives (7, -2).
void Uittredepunt(const TGegevens& g, double x0, double z, double t, double& xs, double& ys) {
  xs = x0;
  ys = z;
  // The far segment is level and reaches 100 km, so the walk ends there.
  for (int j = 2; j <= g.nb + 1; ++j) {
    const double X1 = g.X[j - 1], Y1 = g.Y[j - 1], X2 = g.X[j], Y2 = g.Y[j];
    // A level segment has no finite run per unit of depth, so its cut comes straight from the
    // plane.
    if (std::fabs(Y2 - Y1) < 1e-8) {
      ys = Y1;
      xs = x0 + t * (z - ys);
    } else {
      const double s = (X2 - X1) / (Y2 - Y1);
      const double noemer = s + t;
      if (noemer == 0) continue;  // the plane runs parallel to this segment
      ys = ((z - Y1) * t - X1 + x0) / noemer + Y1;
      xs = (ys - Y1) * s + X1;
    }
    if (X1 <= xs && xs <= X2) return;
  }
}

double Volumegewicht(const TGegevens& g, int r, double z, bool TotOnderkant) {
  if (!(g.D[r] >= g.GW || g.Mlev >= g.GW)) return g.GewichtDroog[r];
  // The wet unit weight comes corrected for the seepage (gradient times the
  // unit weight of water): that is all the seepage does to the effective
  // weight, so nothing more is taken off here.
  double gamma = g.GewichtNat[r] - g.GammaW;
  const double et = g.ExtraBoven[r], eb = g.ExtraOnder[r];
  const bool binnen = g.D[r] <= z && (TotOnderkant ? z <= g.D[r + 1] : z < g.D[r + 1]);
  if ((et != 0 || eb != 0) && binnen) {
    // The extra water stress runs from the top of the row to its bottom; the
    // last row ends at the wall toe, as everywhere else in the engine.
    const double onder = r == g.n ? g.L : g.D[r + 1];
    const double dikte = onder - g.D[r];
    const double a = dikte > 0 ? (eb - et) / dikte : 0;
    gamma -= (et + (et + a * (z - g.D[r]))) / 2;
    // This floor applies only to rows with an extra water term. A weight that seepage alone makes
    // negative is returned as it is, and GronddrukVerdelen can then find a stress below zero.
    if (gamma < 0) gamma = 0;
  }
  return gamma;
}

double SchijfKracht(bool Actief, const THoek& hoek, double tanPhi, double sinDelta, double cosDelta, double c,
                    double h, double T, double W) {
  const double s = hoek.sin, co = hoek.cos, t = hoek.tan;
  if (T + W < 0) T = 0;
  if (Actief) {
    const double A = tanPhi * co + s;
    const double B = tanPhi * s - co;
    const double d = B * sinDelta - A * cosDelta;
    if (d == 0) return 0;
    return (A * c * h * t + B * (T + W - c * h)) / d * cosDelta;
  }
  const double A = -tanPhi * co + s;
  const double B = -tanPhi * s - co;
  // A plane no flatter than phi, measured from the vertical, has no finite passive force. With phi
  // 30 and a plane at 25 degrees A is 0.423 - 0.523, so below zero.
  if (A <= 0) return Oneindig;
  const double d = B * sinDelta - A * cosDelta;
  if (d == 0) return Oneindig;
  const double E = (-A * c * h * t + B * (T + W + c * h)) / d * cosDelta;
  return E < 0 ? Oneindig : E;
}

void WigOpslaan(const TGegevens& g, bool Actief, double x1, double y1, double x2, double y2) {
  if (g.Run.Invoer.Rekenopties.ProbabilistischeBerekening && !g.Run.Toestand.CulmannGeometrieBewaren) return;
  // The counter is shared by the segments of a pass and must be back at 0 before the next pass, so
  // that passive segments join the active ones from record 1 on. Once the store is full, further
  // segments overwrite the last record.
  int& aantal = g.Run.Culmann.WigAantal;
  if (aantal < MaxCulmannWiggen) ++aantal;
  TCulmannWig& wig = g.Run.Opslagen.CulmannWiggen[g.Run.Toestand.LengteVariant][g.p][aantal];
  Reeks<double, 0, 7>& helft = g.Links ? wig.Links : wig.Rechts;
  // Entries 0 to 3 hold the active segment and 4 to 7 the passive one, so neither pass erases the
  // other.
  const int o = Actief ? 0 : 4;
  helft[o] = x1;
  helft[o + 1] = y1;
  helft[o + 2] = x2;
  helft[o + 3] = y2;
}

// Works in place from the top down, so a smoothed force counts as the upper neighbour of the next
// step. Forces 1, 5, 2 become 1, 1.5, 2; the first and last step stay as they are.
void KrachtenGladmaken(Reeks<double, 0, MaxCulmannGrenzen>& F, int N) {
  for (int i = 2; i <= N - 1; ++i)
    if (F[i] > F[i - 1] + F[i + 1]) F[i] = (F[i - 1] + F[i + 1]) * 0.5;
}

void GronddrukVerdelen(const TGegevens& g, const Reeks<double, 0, MaxCulmannGrenzen>& F, bool Actief) {
  const int LV = g.Run.Toestand.LengteVariant, p = g.p, N = g.N;
  const double L = g.L, M = g.Y[1];
  TRunopslagen& O = g.Run.Opslagen;
  auto& CD = (g.Links ? O.CulmannDiepteLinks : O.CulmannDiepteRechts)[LV][p];
  auto& druk = O.CulmannGronddruk[LV][p];
  const int soort = Actief ? (g.Links ? 0 : 2) : (g.Links ? 1 : 3);
  const int z = g.Links ? 0 : 1;

  // Coefficients computed anew are no longer the ones the user set.
  if (Actief) {
    const auto bits = static_cast<std::uint8_t>(HandmatigBit(z, 0) | HandmatigBit(z, 1) | HandmatigBit(z, 2));
    for (int i = 0; i <= MaxCulmannStappen; ++i) O.FictieveLabdaHandmatig[LV][p][i] &= static_cast<std::uint8_t>(~bits);
  }

  // Step tops and pressures; steps above the surface keep their pressure.
  for (int i = 1; i <= N; ++i) CD[i] = 0;
  CD[N + 1] = L;
  for (int i = 1; i <= N; ++i) {
    // With L 10, 40 steps and a surface at 1.1, step 5 runs from 1.0 to 1.25 but starts at 1.1, so
    // its force is spread over 0.15. The steps above it keep top 0.
    const double onder = i * L / N, boven = (i - 1) * L / N;
    if (!(onder > M)) continue;
    CD[i] = M > boven ? M : boven;
    // The forces are cumulative with depth, so the pressure of a step comes from the difference
    // with the step above; a drop would mean tension and counts as zero.
    const double e = (F[i] - F[i - 1]) / (onder - CD[i]);
    druk[i][soort] = e < 0 ? 0 : e;
  }
  for (int i = 2; i <= N - 1; ++i) {
    const double som = druk[i - 1][soort] + druk[i + 1][soort];
    if (som > 0 && druk[i][soort] > som) druk[i][soort] = som * 0.5;
  }
  if (g.Run.Toestand.CulmannGeometrieBewaren)
    for (int i = 1; i <= N; ++i) O.CulmannGronddrukPlot[LV][p][i] = druk[i];

  // Effective vertical stress at the middle of each step.
  std::array<double, MaxCulmannStappen + 1> sigma{};
  const int s = g.h - 1;
  for (int i = 1; i <= N; ++i) {
    const double zm = (CD[i] + CD[i + 1]) / 2;
    double& sv = sigma[i];
    sv = 0;
    if (!(zm >= M)) continue;
    if (zm <= g.D[s + 1]) {
      sv = (zm - M) * Volumegewicht(g, s, zm, true);
      if (sv < 0) DrijfzandVinden(g.Run, i, p, sv);
      continue;
    }
    // The row holding the step centre is k - 1. With row tops 0, 3 and 7, a surface at 1 and a
    // centre at 8, k is 3 and the stress adds 2 of row 0, 4 of row 1 and 1 of row 2.
    int k = g.h;
    for (int r = 0; r <= g.n; ++r)
      if (zm > g.D[r]) k = r + 1;
    sv = (g.D[s + 1] - M) * Volumegewicht(g, s, zm, true);
    if (sv < 0) DrijfzandVinden(g.Run, i, p, sv);
    for (int q = s + 1; q <= k - 2; ++q) sv += (g.D[q + 1] - g.D[q]) * Volumegewicht(g, q, zm, true);
    sv += (zm - g.D[k - 1]) * Volumegewicht(g, k - 1, zm, true);
    if (sv < 0) DrijfzandVinden(g.Run, i, p, sv);
  }

  auto& neutraal = O.FictieveLabda(z, 1)[LV][p];
  if (Actief) {
    // Horizontal stress of the soil above the level M and of the surface
    // loads: 100 strips out to 5 L, each as a line load at its centre. A
    // strip's load and factor do not depend on the depth.
    std::array<double, 101> strook{}, xm2{};
    const bool grondlast = g.nb >= 2;
    const double gamma0 = (g.D[0] >= g.GW || g.Mlev >= g.GW) ? std::fabs(g.GewichtNat[0] - g.GammaW)
                                                             : std::fabs(g.GewichtDroog[0]);
    for (int j = 1; j <= 100; ++j) {
      const double x1 = (j - 1) * 0.05 * L, x2 = j * 0.05 * L, xm = (x1 + x2) / 2;
      double q = 0;
      if (grondlast) {
        int i = 1;
        q = gamma0 * OppervlakTotNiveau(g, x1, x2, M, MaaiveldDiepte(g, x2, i));
      }
      // The strips are open at their far end, so a line load on the boundary of two strips is
      // counted once.
      for (int l = 1; l <= g.nl; ++l)
        if (x1 <= g.LijnX[l] && g.LijnX[l] < x2) q += g.LijnQ[l];
      for (int l = 1; l <= g.nk; ++l)
        if (g.BlokX2[l] > x1 && x2 > g.BlokX1[l])
          q += g.BlokQ[l] * (std::min(g.BlokX2[l], x2) - std::max(g.BlokX1[l], x1));
      // The factor falls from nearly 2 at the wall to 1 at a distance L and stays 1 beyond it.
      const double Z = xm < L ? 2 - xm / L : 1;
      // The part of Boussinesq's horizontal stress under a line load that depends on the strip
      // alone; the loop over the steps multiplies it by z / r^4.
      strook[j] = Z * 2 * q * xm * xm / std::numbers::pi;
      xm2[j] = xm * xm;
    }
    std::array<double, MaxRij + 2> b{};
    for (int j = 1; j <= g.n; ++j) b[j] = std::min(g.D[j], L);
    b[g.n + 1] = L;
    int k = 0;
    for (int i = 1; i <= N; ++i) {
      const double zm = (CD[i] + CD[i + 1]) / 2;
      double rust = 0, extra = 0;
      if (zm > M) {
        // The row moves at most one a step, as the coefficients always did.
        if (k <= g.n && zm > b[k + 1]) ++k;
        // Earth pressure at rest by Jaky's rule: with phi 30 and Foc 1, half of the vertical
        // stress.
        rust = g.Foc * (1 - std::sin(g.Phi[std::min(k, g.n)] * GraadNaarRad)) * sigma[i];
        for (int j = 1; j <= 100; ++j) {
          const double r2 = xm2[j] + zm * zm;
          extra += strook[j] * zm / (r2 * r2);
        }
      }
      neutraal[i] = sigma[i] != 0 ? (rust + extra) / sigma[i] : 0;
    }
  }

  auto& labda = O.FictieveLabda(z, Actief ? 0 : 2)[LV][p];
  for (int i = 1; i <= N; ++i) {
    const double l = sigma[i] != 0 ? druk[i][soort] / sigma[i] : 0;
    // Keeps the neutral coefficient between the other two by a margin of 0.1 percent: an active
    // value of 0.5 lifts a neutral 0.45 to 0.5005. The passive pass pushes it down in the same
    // way.
    if (Actief && l > neutraal[i]) neutraal[i] = 1.001 * l;
    if (!Actief && neutraal[i] > l) neutraal[i] = 0.999 * l;
    labda[i] = l;
  }
}

}  // namespace ormitra::culmann
