#include "ormitra/engine/Culmann.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/CulmannWig.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"

namespace ormitra {

using namespace culmann;

namespace {

// The strength of one row for the pass: tan phi, sin and cos of the wall
// friction (the passive one in the passive pass), cohesion.
struct TSterkte {
  double tanPhi, sinDelta, cosDelta, c;
};

TSterkte Sterkte(const TGegevens& g, int r, bool Actief) {
  const double delta = (Actief ? g.Delta[r] : g.DeltaPassief[r]) * GraadNaarRad;
  return {std::tan(g.Phi[r] * GraadNaarRad), std::sin(delta), std::cos(delta), g.Cohesie[r]};
}

// The strengths of every row for a pass.
using TSterktes = std::array<TSterkte, MaxLaagRij + 1>;
void SterktesBepalen(const TGegevens& g, bool Actief, TSterktes& S) {
  for (int r = 0; r <= g.n; ++r) S[r] = Sterkte(g, r, Actief);
}

// Unit weights of every row for one step depth.
using TGewichten = std::array<double, MaxLaagRij + 1>;
void GewichtenBepalen(const TGegevens& g, double z, bool TotOnderkant, TGewichten& gamma) {
  for (int r = 0; r <= g.n; ++r) gamma[r] = Volumegewicht(g, r, z, true, TotOnderkant);
}

// Weight per metre width of the full rows strictly between the surface row
// and row r (rows h .. r - 1).
double TussenlagenGewicht(const TGegevens& g, const TGewichten& gamma, int r) {
  double w = 0;
  for (int q = r - 1; q >= g.h; --q) w += gamma[q] * (g.D[q + 1] - g.D[q]);
  return w;
}

// One slice of a trial. The top slice runs from (x0, z) up to the surface;
// a lower slice in row r rises by h from (x0, z) to the row's top.
struct TSchijf {
  double E = 0, x1 = 0, y1 = 0;
};

TSchijf BovensteSchijf(const TGegevens& g, const TSterkte& S, double gammaS, double x0, double z, int graad,
                       bool Actief, bool Geknikt) {
  TSchijf s;
  const double t = Hoeken().tan[graad];
  Uittredepunt(g, x0, z, t, s.x1, s.y1);
  const double h = z - s.y1;
  double T = gammaS * h * h * t / 2;
  if (Geknikt && T < 0) T = 0;
  const double W = gammaS * OppervlakTotNiveau(g, x0, s.x1, s.y1, s.y1) + Belasting(g, x0, s.x1);
  s.E = SchijfKracht(Actief, graad, S.tanPhi, S.sinDelta, S.cosDelta, S.c, h, T, W);
  return s;
}

TSchijf OndersteSchijf(const TGegevens& g, const TSterkte& S, double gammaR, double tussen, double gammaS, int r,
                       double x0, double h, int graad, bool Actief) {
  TSchijf s;
  const double t = Hoeken().tan[graad];
  s.x1 = x0 + h * t;
  s.y1 = g.D[r];
  const double T = gammaR * h * h * t / 2;
  int i = 1;
  const double yb = MaaiveldDiepte(g, s.x1, i);
  const double W = tussen * (s.x1 - x0) + gammaS * OppervlakTotNiveau(g, x0, s.x1, g.D[g.h], yb) +
                   Belasting(g, x0, s.x1);
  s.E = SchijfKracht(Actief, graad, S.tanPhi, S.sinDelta, S.cosDelta, S.c, h, T, W);
  return s;
}

bool VoorbereidenZijde(TGegevens& g, int p, Zijde zijde, bool& Geslaagd) {
  Geslaagd = true;
  CulmannKrachten.Vullen(0);
  if (p < 1 || p > MaxBouwfasen || LengteVariant < 1 || LengteVariant > MaxLengtenCulmann) {
    Geslaagd = false;
    CulmannFoutmelding(CulmannLengteMelding());
    return false;
  }
  Laden(g, p, zijde);
  if (!TaludControleren(g)) {
    Geslaagd = false;
    CulmannFoutmelding(TaludMelding(g.h, zijde));
    return false;
  }
  HuidigeLaagNr = g.h;
  const TZijdeGegevens Z = ZijdeGegevens(zijde);
  g.Foc = OverconsolidatieFactor(Z, p, g.h - 1);
  return true;
}

// ---------------------------------------------------------------------------
// Straight slip planes: one trial angle for the whole wedge.

// The weight of the intermediate rows above each row r (TussenlagenGewicht),
// which depends on the step depth but not on the trial angle.
void TussenlagenBepalen(const TGegevens& g, const TGewichten& gamma, TGewichten& tussen) {
  for (int r = 0; r <= g.n; ++r) tussen[r] = TussenlagenGewicht(g, gamma, r);
}

// Force of the wedge with its toe at depth z, at angle graad, summed over its
// slices; with Opslaan the slices with a positive force become records.
double WigKracht(const TGegevens& g, const TSterktes& S, const TGewichten& gamma, const TGewichten& tussen,
                 double gammaSBoven, double z, int graad, bool Actief, bool Opslaan) {
  const int s = g.h - 1;
  const TSterkte& Ss = S[s];
  if (g.D[g.h] >= z) {
    const TSchijf b = BovensteSchijf(g, Ss, gamma[s], 0, z, graad, Actief, false);
    if (Opslaan && b.E > 0) WigOpslaan(g, Actief, 0, z, b.x1, b.y1);
    return b.E;
  }
  int k = 1;
  for (int r = 0; r <= g.n; ++r)
    if (z > g.D[r]) k = r + 1;
  const double t = Hoeken().tan[graad];
  double som = 0, x0 = 0, h = 0;
  for (int m = k; m >= g.h + 1; --m) {
    const int r = m - 1;
    if (m == k) {
      h = z - g.D[r];
      x0 = 0;
    } else {
      x0 += h * t;
      h = g.D[m] - g.D[r];
    }
    const TSchijf o = OndersteSchijf(g, S[r], gamma[r], tussen[r], gamma[s], r, x0, h, graad, Actief);
    som += o.E;
    if (Opslaan && o.E > 0) WigOpslaan(g, Actief, x0, m == k ? z : g.D[m], o.x1, o.y1);
  }
  x0 += h * t;
  const TSchijf b = BovensteSchijf(g, Ss, gammaSBoven, x0, g.D[g.h], graad, Actief, false);
  if (Opslaan && b.E > 0) WigOpslaan(g, Actief, x0, g.D[g.h], b.x1, b.y1);
  return som + b.E;
}

void ZoekenGlijvlakken(TGegevens& g, bool Actief) {
  CulmannWigAantal = 0;
  TGewichten gamma{}, tussen{};
  TSterktes sterkte{};
  SterktesBepalen(g, Actief, sterkte);
  for (int c = 1; c <= g.N; ++c) {
    const double z = c * g.L / g.N;
    CulmannKrachten[c] = 0;
    if (g.Y[1] >= z - 0.01 * g.L) continue;
    GewichtenBepalen(g, z, false, gamma);
    TussenlagenBepalen(g, gamma, tussen);
    // The top slice of a wedge through lower rows starts at the bottom of the
    // surface row, and its unit weight belongs to that depth.
    const double gammaSBoven = Volumegewicht(g, g.h - 1, g.D[g.h], true, false);
    double beste = Actief ? -Oneindig : Oneindig;
    int hoek = 0;
    for (int d = 1; d <= 89; ++d) {
      const double E = WigKracht(g, sterkte, gamma, tussen, gammaSBoven, z, d, Actief, false);
      if (Actief ? E > beste : E < beste) {
        beste = E;
        hoek = d;
      }
    }
    if (hoek > 0)
      WigKracht(g, sterkte, gamma, tussen, gammaSBoven, z, hoek, Actief, true);
    else if (Actief)
      beste = 0;  // no trial gave a number: no force rather than -1e20
    CulmannKrachten[c] = beste;
  }
  KrachtenGladmaken(CulmannKrachten, g.N);
  GronddrukVerdelen(g, CulmannKrachten, Actief);
}

// ---------------------------------------------------------------------------
// Kinked slip planes: each segment searched on its own, bottom-up.

// Critical angle (degrees) per depth step and layer number.
using THoekTabel = std::array<std::array<int, MaxLaagRij + 3>, MaxCulmannStappen + 1>;

struct TZoekResultaat {
  double E;
  int graad;  // 0 when no trial was kept
  double x1, y1;
};

// The top segment from (x0, z) to the surface in the surface row. Active: the
// largest positive force, the last of equal ones; passive: the smallest.
TZoekResultaat BovensteSegmentZoeken(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double x0,
                                     double z, bool Actief) {
  const int s = g.h - 1;
  const TSterkte& S = sterkte[s];
  TZoekResultaat res{Actief ? 0.0 : Oneindig, 0, 0, 0};
  for (int d = 1; d <= 89; ++d) {
    const TSchijf b = BovensteSchijf(g, S, gamma[s], x0, z, d, Actief, true);
    if (Actief ? b.E >= res.E : b.E < res.E) res = {b.E, d, b.x1, b.y1};
  }
  return res;
}

// A lower segment in row r rising by h from (x0, its bottom). Active: the
// first of equal largest forces.
TZoekResultaat SegmentInLaagZoeken(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, int r,
                                   double x0, double h, bool Actief) {
  const TSterkte& S = sterkte[r];
  const double tussen = TussenlagenGewicht(g, gamma, r);
  TZoekResultaat res{Actief ? 0.0 : Oneindig, 0, 0, 0};
  for (int d = 1; d <= 89; ++d) {
    const TSchijf o = OndersteSchijf(g, S, gamma[r], tussen, gamma[g.h - 1], r, x0, h, d, Actief);
    if (Actief ? o.E > res.E : o.E < res.E) res = {o.E, d, o.x1, o.y1};
  }
  return res;
}

void SegmentBewaren(const TGegevens& g, const TZoekResultaat& res, bool Actief, double x0, double y0) {
  // A search that kept no trial has no segment to draw.
  if (res.graad > 0 && res.E > 0) WigOpslaan(g, Actief, x0, y0, res.x1, res.y1);
}

void CulmannDoorgang(TGegevens& g, bool Actief, THoekTabel& hoek) {
  CulmannWigAantal = 0;
  TGewichten gamma{};
  TSterktes sterkte{};
  SterktesBepalen(g, Actief, sterkte);
  for (int w = 1; w <= g.N; ++w) {
    const double D = w * g.L / g.N;
    hoek[w].fill(0);
    CulmannKrachten[w] = 0;
    if (g.Y[0] >= D - 0.01 * g.L) continue;
    GewichtenBepalen(g, D, true, gamma);
    if (g.D[g.h] >= D) {
      const TZoekResultaat b = BovensteSegmentZoeken(g, sterkte, gamma, 0, D, Actief);
      hoek[w][g.h] = b.graad;
      SegmentBewaren(g, b, Actief, 0, D);
      CulmannKrachten[w] += b.E;
      continue;
    }
    int laag = 1;
    for (int i = 1; i <= g.n + 1; ++i)
      if (D > g.D[i - 1]) laag = i;
    double x0 = 0, H = D - g.D[laag - 1];
    for (int k = laag; k >= g.h + 1; --k) {
      if (k != laag) {
        x0 += H * Hoeken().tan[hoek[w][k + 1]];
        H = g.D[k] - g.D[k - 1];
      }
      const TZoekResultaat o = SegmentInLaagZoeken(g, sterkte, gamma, k - 1, x0, H, Actief);
      hoek[w][k] = o.graad;
      SegmentBewaren(g, o, Actief, x0, k == laag ? D : g.D[k]);
      CulmannKrachten[w] += o.E;
    }
    const double knik = x0 + H * Hoeken().tan[hoek[w][g.h + 1]];
    const TZoekResultaat b = BovensteSegmentZoeken(g, sterkte, gamma, knik, g.D[g.h], Actief);
    hoek[w][g.h] = b.graad;
    SegmentBewaren(g, b, Actief, knik, g.D[g.h]);
    CulmannKrachten[w] += b.E;
  }
  KrachtenGladmaken(CulmannKrachten, g.N);
  GronddrukVerdelen(g, CulmannKrachten, Actief);
}

}  // namespace

void CulmannFoutmelding(const std::string& Melding) {
  if (CulmannFoutlijstHaak)
    CulmannFoutlijstHaak(Melding);
  else
    platform::Haak().VoortgangRegel(Melding);
}

std::string CulmannLengteMelding() { return ResourceLocalizer::GetString(5002); }

std::string TaludMelding(int Laag, Zijde zijde) {
  return ResourceLocalizer::GetString(1081) + std::to_string(Laag) + ResourceLocalizer::GetString(1082) +
         ResourceLocalizer::GetString(zijde == Zijde::Rechts ? 1083 : 1084);
}

void CulmannRecht(int p, Zijde zijde, bool& Geslaagd) {
  TGegevens g;
  if (!VoorbereidenZijde(g, p, zijde, Geslaagd)) return;
  CulmannActief = true;
  ZoekenGlijvlakken(g, true);
  CulmannActief = false;
  ZoekenGlijvlakken(g, false);
}

void CulmannGeknikt(int p, Zijde zijde, bool& Geslaagd) {
  TGegevens g;
  if (!VoorbereidenZijde(g, p, zijde, Geslaagd)) return;
  THoekTabel hoek{};
  CulmannActief = true;
  CulmannDoorgang(g, true, hoek);
  CulmannActief = false;
  CulmannDoorgang(g, false, hoek);
}

}  // namespace ormitra
