#include "ormitra/engine/Culmann.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "ormitra/engine/CulmannWig.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Runtoestand.h"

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
using TSterktes = std::array<TSterkte, MaxRij + 1>;
void SterktesBepalen(const TGegevens& g, bool Actief, TSterktes& S) {
  for (int r = 0; r <= g.n; ++r) S[r] = Sterkte(g, r, Actief);
}

// Unit weights of every row for one step depth.
using TGewichten = std::array<double, MaxRij + 1>;
void GewichtenBepalen(const TGegevens& g, double z, bool TotOnderkant, TGewichten& gamma) {
  for (int r = 0; r <= g.n; ++r) gamma[r] = Volumegewicht(g, r, z, TotOnderkant);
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

TSchijf BovensteSchijf(const TGegevens& g, const TSterkte& S, double gammaS, double x0, double z, const THoek& hoek,
                       bool Actief, bool Geknikt) {
  TSchijf s;
  const double t = hoek.tan;
  Uittredepunt(g, x0, z, t, s.x1, s.y1);
  const double h = z - s.y1;
  double T = gammaS * h * h * t / 2;
  if (Geknikt && T < 0) T = 0;
  const double W = gammaS * OppervlakTotNiveau(g, x0, s.x1, s.y1, s.y1) + Belasting(g, x0, s.x1);
  s.E = SchijfKracht(Actief, hoek, S.tanPhi, S.sinDelta, S.cosDelta, S.c, h, T, W);
  return s;
}

TSchijf OndersteSchijf(const TGegevens& g, const TSterkte& S, double gammaR, double tussen, double gammaS, int r,
                       double x0, double h, const THoek& hoek, bool Actief) {
  TSchijf s;
  const double t = hoek.tan;
  s.x1 = x0 + h * t;
  s.y1 = g.D[r];
  const double T = gammaR * h * h * t / 2;
  int i = 1;
  const double yb = MaaiveldDiepte(g, s.x1, i);
  const double W = tussen * (s.x1 - x0) + gammaS * OppervlakTotNiveau(g, x0, s.x1, g.D[g.h], yb) +
                   Belasting(g, x0, s.x1);
  s.E = SchijfKracht(Actief, hoek, S.tanPhi, S.sinDelta, S.cosDelta, S.c, h, T, W);
  return s;
}

// ---------------------------------------------------------------------------
// The search over the inclination. The force of a wedge bends where its
// plane, or the top of one of its slices, passes a bend point of the surface
// or the end of a block load, and jumps where it passes a line load; on a
// kinked surface the extreme often lies exactly there, between two whole
// degrees. So after the whole degrees 1..89 those inclinations are tried too,
// just beside each (on either side of a jump), and the smooth stretches on
// either side of every local extreme of these trials that comes near the best
// are searched by golden section.

// The inclinations (radians, within 1..89 degrees) where the force of a wedge
// bends or jumps.
class TKnikHoeken {
 public:
  int Aantal() const { return n_; }
  double operator[](int i) const { return hoek_[i]; }

  // The plane from its start that passes a point dx further from the wall
  // and dy higher.
  void Toevoegen(double dx, double dy) {
    if (!(dy > 0) || !(dx > 0) || n_ == Capaciteit) return;
    const double t = dx / dy;
    if (t > TanOnder() && t < TanBoven()) hoek_[n_++] = std::atan(t);
  }

  // The planes from (x0, z0) through the bend points and the loads on the
  // surface.
  void OpMaaiveld(const TGegevens& g, double x0, double z0) {
    for (int i = 1; i <= g.nb; ++i) Toevoegen(g.X[i] - x0, z0 - g.Y[i]);
    Lasten(g, [&](double x) {
      int i = 1;
      Toevoegen(x - x0, z0 - MaaiveldDiepte(g, x, i));
    });
  }
  // The planes from (x0, z0) whose crossing with the depth niveau lies below
  // a bend point or a load, where a slice ending at that depth changes.
  void OpNiveau(const TGegevens& g, double x0, double z0, double niveau) {
    for (int i = 1; i <= g.nb; ++i) Toevoegen(g.X[i] - x0, z0 - niveau);
    Lasten(g, [&](double x) { Toevoegen(x - x0, z0 - niveau); });
  }

  // Room for the bend points and load ends of a surface and a few row
  // boundaries; planes beyond it keep their whole-degree trials only.
  static constexpr int Capaciteit = 1024;

 private:
  static double TanOnder() { return HoekInGraden(1).tan; }
  static double TanBoven() { return HoekInGraden(89).tan; }
  template <class Doen>
  static void Lasten(const TGegevens& g, Doen&& doen) {
    for (int l = 1; l <= g.nl; ++l) doen(g.LijnX[l]);
    for (int l = 1; l <= g.nk; ++l) {
      doen(g.BlokX1[l]);
      doen(g.BlokX2[l]);
    }
  }
  int n_ = 0;
  std::array<double, Capaciteit> hoek_;
};

// Larger is better in either pass; a NaN force never wins.
double Score(bool Actief, double E) {
  if (std::isnan(E)) return -std::numeric_limits<double>::infinity();
  return Actief ? E : -E;
}

// The forces of the whole degrees 1..89 of one search.
using TGraadKrachten = std::array<double, 90>;

// Golden section for the largest score(a) on [a, b] (radians), to 1e-9;
// score keeps the best it saw itself.
template <class Score>
void GuldenSnede(double a, double b, Score&& score) {
  constexpr double r = 0.6180339887498949;  // (sqrt 5 - 1) / 2
  if (!(b - a > 1e-9)) return;
  double x1 = b - r * (b - a), x2 = a + r * (b - a);
  double f1 = score(x1), f2 = score(x2);
  while (b - a > 1e-9) {
    if (f1 >= f2) {
      b = x2;
      x2 = x1;
      f2 = f1;
      x1 = b - r * (b - a);
      f1 = score(x1);
    } else {
      a = x1;
      x1 = x2;
      f1 = f2;
      x2 = a + r * (b - a);
      f2 = score(x2);
    }
  }
}

// Refines the whole-degree extreme: kracht(const THoek&) gives the force of
// the wedge at an inclination, Egraad the forces of the whole degrees; beste
// and hoek hold their extreme and are replaced by a better one. Only a gain
// beyond rounding counts, so an extreme at a whole degree keeps that degree
// exactly.
//
// A line load makes the force jump, so it may have a local extreme on either
// side of the plane through the load, of nearly the same size: every local
// extreme of the trials within 1 % of the best is refined.
template <class Kracht>
void Verfijnen(bool Actief, const TGraadKrachten& Egraad, const TKnikHoeken& knik, Kracht&& kracht, double& beste,
               THoek& hoek) {
  const double drempel = Score(Actief, beste) + 1e-12 * std::fabs(beste);
  double gevonden = Score(Actief, beste);
  THoek kandidaat = hoek;
  auto proberen = [&](double a) {
    const THoek h = HoekInRadialen(a);
    const double s = Score(Actief, kracht(h));
    if (s > gevonden) {
      gevonden = s;
      kandidaat = h;
    }
    return s;
  };

  // The trials in the order of their inclination: the whole degrees, and
  // just beside every bend or jump (a line load counts from the plane
  // through it on, and at that plane itself rounding would decide).
  struct TProef {
    double a, s;
  };
  std::array<TProef, 89 + 2 * TKnikHoeken::Capaciteit> proef;
  int n = 0;
  for (int d = 1; d <= 89; ++d) proef[n++] = {d * GraadNaarRad, Score(Actief, Egraad[d])};
  for (int i = 0; i < knik.Aantal(); ++i)
    for (double f : {1 - 1e-10, 1 + 1e-10}) proef[n++] = {knik[i] * f, proberen(knik[i] * f)};
  std::sort(proef.begin(), proef.begin() + n, [](const TProef& x, const TProef& y) { return x.a < y.a; });

  // Golden section on the smooth stretches either side of every local
  // extreme that might beat the best trial.
  const double grens = gevonden - 0.01 * std::fabs(gevonden);
  const auto gulden = [&](double a, double b) { GuldenSnede(a, b, proberen); };
  for (int i = 0; i < n; ++i) {
    const bool top = (i == 0 || proef[i].s > proef[i - 1].s) && (i == n - 1 || proef[i].s >= proef[i + 1].s);
    if (!top || !(proef[i].s >= grens)) continue;
    if (i > 0) gulden(proef[i - 1].a, proef[i].a);
    if (i < n - 1) gulden(proef[i].a, proef[i + 1].a);
  }
  if (gevonden > drempel) {
    beste = Actief ? gevonden : -gevonden;
    hoek = kandidaat;
  }
}

bool VoorbereidenZijde(TRekenrun& Run, TGegevens& g, int p, Zijde zijde, bool& Geslaagd) {
  Geslaagd = true;
  g.Run.Culmann.Krachten.Vullen(0);
  if (p < 1 || p > MaxBouwfasen || Run.Toestand.LengteVariant < 1 || Run.Toestand.LengteVariant > MaxLengtenCulmann) {
    Geslaagd = false;
    CulmannFoutmelding(Run, CulmannLengteMelding());
    return false;
  }
  Laden(Run, g, p, zijde);
  if (!TaludControleren(g)) {
    Geslaagd = false;
    CulmannFoutmelding(Run, TaludMelding(g.h, zijde));
    return false;
  }
  g.Run.Culmann.HuidigeLaagNr = g.h;
  const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
  g.Foc = OverconsolidatieFactor(Z, p, g.h - 1);
  RijSplitsenOpGrondwater(g);
  return true;
}

// ---------------------------------------------------------------------------
// Straight slip planes: one trial angle for the whole wedge.

// The weight of the intermediate rows above each row r (TussenlagenGewicht),
// which depends on the step depth but not on the trial angle.
void TussenlagenBepalen(const TGegevens& g, const TGewichten& gamma, TGewichten& tussen) {
  for (int r = 0; r <= g.n; ++r) tussen[r] = TussenlagenGewicht(g, gamma, r);
}

// Force of the wedge with its toe at depth z, at inclination hoek, summed
// over its slices; with Opslaan the slices with a positive force become
// records.
double WigKracht(const TGegevens& g, const TSterktes& S, const TGewichten& gamma, const TGewichten& tussen,
                 double gammaSBoven, double z, const THoek& hoek, bool Actief, bool Opslaan) {
  const int s = g.h - 1;
  const TSterkte& Ss = S[s];
  if (g.D[g.h] >= z) {
    const TSchijf b = BovensteSchijf(g, Ss, gamma[s], 0, z, hoek, Actief, false);
    if (Opslaan && b.E > 0) WigOpslaan(g, Actief, 0, z, b.x1, b.y1);
    return b.E;
  }
  int k = 1;
  for (int r = 0; r <= g.n; ++r)
    if (z > g.D[r]) k = r + 1;
  const double t = hoek.tan;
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
    const TSchijf o = OndersteSchijf(g, S[r], gamma[r], tussen[r], gamma[s], r, x0, h, hoek, Actief);
    som += o.E;
    if (Opslaan && o.E > 0) WigOpslaan(g, Actief, x0, m == k ? z : g.D[m], o.x1, o.y1);
  }
  x0 += h * t;
  const TSchijf b = BovensteSchijf(g, Ss, gammaSBoven, x0, g.D[g.h], hoek, Actief, false);
  if (Opslaan && b.E > 0) WigOpslaan(g, Actief, x0, g.D[g.h], b.x1, b.y1);
  return som + b.E;
}

// The critical straight plane of the step with its toe at depth z: its
// force (0 for an active search that found no number) and inclination.
struct TRechtVlak {
  double E = 0;
  bool gevonden = false;
  THoek hoek;
  TGewichten gamma{}, tussen{};
  double gammaSBoven = 0;

  // Its slices as wedge records.
  void Bewaren(const TGegevens& g, const TSterktes& sterkte, double z, bool Actief) const {
    if (gevonden) WigKracht(g, sterkte, gamma, tussen, gammaSBoven, z, hoek, Actief, true);
  }
};

void RechtVlakZoeken(const TGegevens& g, const TSterktes& sterkte, double z, bool Actief, TRechtVlak& v) {
  GewichtenBepalen(g, z, false, v.gamma);
  TussenlagenBepalen(g, v.gamma, v.tussen);
  // The top slice of a wedge through lower rows starts at the bottom of the
  // surface row, and its unit weight belongs to that depth.
  v.gammaSBoven = Volumegewicht(g, g.h - 1, g.D[g.h], false);
  const auto kracht = [&](const THoek& h) {
    return WigKracht(g, sterkte, v.gamma, v.tussen, v.gammaSBoven, z, h, Actief, false);
  };
  double beste = Actief ? -Oneindig : Oneindig;
  int graad = 0;
  TGraadKrachten Egraad{};
  for (int d = 1; d <= 89; ++d) {
    const double E = kracht(HoekInGraden(d));
    Egraad[d] = E;
    if (Actief ? E > beste : E < beste) {
      beste = E;
      graad = d;
    }
  }
  v.gevonden = graad > 0;
  if (!v.gevonden) {
    v.E = Actief ? 0 : beste;  // no trial gave a number: no force rather than -1e20
    return;
  }
  v.hoek = HoekInGraden(graad);
  // The plane itself and the tops of its slices in the rows below the
  // surface row.
  TKnikHoeken knik;
  knik.OpMaaiveld(g, 0, z);
  for (int m = g.h; m <= g.n; ++m)
    if (g.D[m] < z) knik.OpNiveau(g, 0, z, g.D[m]);
  Verfijnen(Actief, Egraad, knik, kracht, beste, v.hoek);
  v.E = beste;
}

void ZoekenGlijvlakken(TGegevens& g, bool Actief) {
  auto& krachten = g.Run.Culmann.Krachten;
  g.Run.Culmann.WigAantal = 0;
  TSterktes sterkte{};
  SterktesBepalen(g, Actief, sterkte);
  for (int c = 1; c <= g.N; ++c) {
    const double z = c * g.L / g.N;
    krachten[c] = 0;
    if (g.Y[1] >= z - 0.01 * g.L) continue;
    TRechtVlak vlak;
    RechtVlakZoeken(g, sterkte, z, Actief, vlak);
    vlak.Bewaren(g, sterkte, z, Actief);
    krachten[c] = vlak.E;
  }
  KrachtenGladmaken(krachten, g.N);
  GronddrukVerdelen(g, krachten, Actief);
}

// ---------------------------------------------------------------------------
// Kinked slip planes: each segment searched on its own, bottom-up.

struct TZoekResultaat {
  double E;
  int graad;  // 0 when no trial was kept
  double x1, y1;
  double tan;  // of the inclination found
};

// The whole-degree search of one segment, then its refinement. schijf(const
// THoek&) evaluates the segment, knik holds the inclinations where its force
// bends or jumps. Na is the tie rule of the whole degrees: true keeps the
// last of equal active forces.
template <class Schijf>
TZoekResultaat SegmentZoeken(bool Actief, bool Na, Schijf&& schijf, const TKnikHoeken& knik) {
  TZoekResultaat res{Actief ? 0.0 : Oneindig, 0, 0, 0, 0};
  TGraadKrachten Egraad{};
  for (int d = 1; d <= 89; ++d) {
    const TSchijf b = schijf(HoekInGraden(d));
    Egraad[d] = b.E;
    if (Actief ? (Na ? b.E >= res.E : b.E > res.E) : b.E < res.E) res = {b.E, d, b.x1, b.y1, 0};
  }
  if (res.graad == 0) return res;
  THoek hoek = HoekInGraden(res.graad);
  Verfijnen(
      Actief, Egraad, knik, [&](const THoek& h) { return schijf(h).E; }, res.E, hoek);
  const TSchijf b = schijf(hoek);
  res.x1 = b.x1;
  res.y1 = b.y1;
  res.tan = hoek.tan;
  return res;
}

// The top segment from (x0, z) to the surface in the surface row. Active: the
// largest positive force, the last of equal whole degrees; passive: the
// smallest.
TZoekResultaat BovensteSegmentZoeken(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double x0,
                                     double z, bool Actief) {
  const int s = g.h - 1;
  const TSterkte& S = sterkte[s];
  TKnikHoeken knik;
  knik.OpMaaiveld(g, x0, z);
  return SegmentZoeken(
      Actief, true, [&](const THoek& h) { return BovensteSchijf(g, S, gamma[s], x0, z, h, Actief, true); }, knik);
}

// A lower segment in row r rising by h from (x0, its bottom). Active: the
// first of equal largest whole degrees.
TZoekResultaat SegmentInLaagZoeken(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, int r,
                                   double x0, double h, bool Actief) {
  const TSterkte& S = sterkte[r];
  const double tussen = TussenlagenGewicht(g, gamma, r);
  TKnikHoeken knik;
  knik.OpNiveau(g, x0, g.D[r] + h, g.D[r]);
  return SegmentZoeken(
      Actief, false,
      [&](const THoek& a) { return OndersteSchijf(g, S, gamma[r], tussen, gamma[g.h - 1], r, x0, h, a, Actief); },
      knik);
}

// The segments of one kinked plane, bottom-up, kept until the step knows
// whether the kinked plane or the straight one is critical.
struct TKnikVlak {
  struct TSegment {
    TZoekResultaat res;
    double x0, y0;
  };
  std::array<TSegment, MaxRij + 2> segment{};
  int n = 0;
  double E = 0;
  void Toevoegen(const TZoekResultaat& res, double x0, double y0) {
    segment[n++] = {res, x0, y0};
    E += res.E;
  }
  void Bewaren(const TGegevens& g, bool Actief) const {
    // A search that kept no trial has no segment to draw.
    for (int i = 0; i < n; ++i)
      if (segment[i].res.graad > 0 && segment[i].res.E > 0)
        WigOpslaan(g, Actief, segment[i].x0, segment[i].y0, segment[i].res.x1, segment[i].res.y1);
  }
};

// Rows a and a + 1 hold one soil: the same weights and strength, no extra
// water stress (which runs from each row's own top) and both dry or both
// submerged. The boundary between them is no soil transition, and a plane
// does not kink there.
bool ZelfdeGrond(const TGegevens& g, int a) {
  const int b = a + 1;
  const auto nat = [&](int r) { return g.D[r] >= g.GW || g.Mlev >= g.GW; };
  return g.GewichtDroog[a] == g.GewichtDroog[b] && g.GewichtNat[a] == g.GewichtNat[b] && g.Phi[a] == g.Phi[b] &&
         g.Delta[a] == g.Delta[b] && g.DeltaPassief[a] == g.DeltaPassief[b] && g.Cohesie[a] == g.Cohesie[b] &&
         g.ExtraBoven[a] == 0 && g.ExtraOnder[a] == 0 && g.ExtraBoven[b] == 0 && g.ExtraOnder[b] == 0 &&
         nat(a) == nat(b);
}

// The row holding the toe depth D.
int RijVanToe(const TGegevens& g, double D) {
  int r = 0;
  for (int i = 1; i <= g.n + 1; ++i)
    if (D > g.D[i - 1]) r = i - 1;
  return r;
}

// The top row of the run of rows of one soil that holds row r, or a row above
// the surface row when that run reaches up to the surface.
int BovensteRijVanGrond(const TGegevens& g, int r) {
  int boven = r;
  while (boven >= g.h && ZelfdeGrond(g, boven - 1)) --boven;
  return boven;
}

// Walks the segments of a kinked plane with its toe at depth D from the
// bottom up, a run of rows of one soil crossed by one segment:
// lager(segment, x0, y, boven, H) handles a lower segment rising by H from
// (x0, y) to the top of row boven and gives the tangent of its inclination,
// top(segment, x0, y) the top segment from (x0, y) to the surface. A walk
// may also start at the kink (x0, D) where segment k of a plane begins.
template <class Lager, class Top>
void SegmentenLangs(const TGegevens& g, double D, Lager&& lager, Top&& top, double x0 = 0, int k = 0) {
  int r = RijVanToe(g, D);
  double y = D;
  while (r >= g.h) {
    const int boven = BovensteRijVanGrond(g, r);
    if (boven < g.h) break;  // one soil up to the surface: the top segment starts here
    const double H = y - g.D[boven];
    x0 += H * lager(k++, x0, y, boven, H);
    y = g.D[boven];
    r = boven - 1;
  }
  top(k, x0, y);
}

// The kinked plane of the step with its toe at depth D, each segment chosen
// on its own from the bottom up; rows of one soil take one segment.
void GekniktVlakZoeken(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double D, bool Actief,
                       TKnikVlak& vlak) {
  SegmentenLangs(
      g, D,
      [&](int, double x0, double y, int boven, double H) {
        const TZoekResultaat o = SegmentInLaagZoeken(g, sterkte, gamma, boven, x0, H, Actief);
        vlak.Toevoegen(o, x0, y);
        return o.tan;
      },
      [&](int, double x0, double y) { vlak.Toevoegen(BovensteSegmentZoeken(g, sterkte, gamma, x0, y, Actief), x0, y); });
}

// The kinked plane with its toe at D whose segments take the inclinations
// that hoek(segment, x0, y, H) gives for a segment rising by H from (x0, y)
// (H = 0 for the top segment, which ends on the surface), evaluated as the
// search evaluates its own; from the kink (xBegin, D) of segment kBegin on
// when those are given.
template <class Hoek>
void GekniktVlakVolgen(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double D, bool Actief,
                       Hoek&& hoek, TKnikVlak& vlak, double xBegin = 0, int kBegin = 0) {
  SegmentenLangs(
      g, D,
      [&](int k, double x0, double y, int boven, double H) {
        const THoek a = hoek(k, x0, y, H);
        const TSchijf o = OndersteSchijf(g, sterkte[boven], gamma[boven], TussenlagenGewicht(g, gamma, boven),
                                         gamma[g.h - 1], boven, x0, H, a, Actief);
        vlak.Toevoegen({o.E, 1, o.x1, o.y1, a.tan}, x0, y);
        return a.tan;
      },
      [&](int k, double x0, double y) {
        const THoek a = hoek(k, x0, y, 0.0);
        const TSchijf b = BovensteSchijf(g, sterkte[g.h - 1], gamma[g.h - 1], x0, y, a, Actief, true);
        vlak.Toevoegen({b.E, 1, b.x1, b.y1, a.tan}, x0, y);
      },
      xBegin, kBegin);
}

// The inclinations (radians from the vertical) of the segments of a kinked
// plane, from the bottom up.
struct TKeten {
  std::array<double, MaxRij + 2> hoek{};
  int n = 0;  // segments
};

// The plane with these inclinations from its toe at D, as the search
// evaluates its own.
void KetenVolgen(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double D, bool Actief,
                 const TKeten& keten, TKnikVlak& vlak) {
  GekniktVlakVolgen(
      g, sterkte, gamma, D, Actief, [&](int k, double, double, double) { return HoekInRadialen(keten.hoek[k]); },
      vlak);
}

double KetenKracht(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double D, bool Actief,
                   const TKeten& keten) {
  TKnikVlak vlak;
  KetenVolgen(g, sterkte, gamma, D, Actief, keten, vlak);
  return vlak.E;
}

// The same when only segment k and those above it differ from the plane
// basis: the segments below it keep their forces and their kink.
double KetenKrachtVanaf(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, bool Actief,
                        const TKeten& keten, const TKnikVlak& basis, int k) {
  double onder = 0;
  for (int j = 0; j < k; ++j) onder += basis.segment[j].res.E;
  TKnikVlak vlak;
  GekniktVlakVolgen(
      g, sterkte, gamma, basis.segment[k].y0, Actief,
      [&](int j, double, double, double) { return HoekInRadialen(keten.hoek[j]); }, vlak, basis.segment[k].x0, k);
  return onder + vlak.E;
}

// The critical plane of the step above carried down to the toe at D: the
// segments below the one that held the toe above run up along the wall (a
// wedge of no width), the one that held it rises from the wall at D to the
// point where it ended, and the segments above it keep their inclinations.
TKeten KetenDoortrekken(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double D, bool Actief,
                        const TKnikVlak& vorig, int n) {
  TKeten keten;
  keten.n = n;
  const int verschil = n - vorig.n;
  TKnikVlak vlak;
  GekniktVlakVolgen(
      g, sterkte, gamma, D, Actief,
      [&](int k, double x0, double y, double) {
        const int v = k - verschil;
        const TZoekResultaat& s = vorig.segment[std::max(v, 0)].res;
        keten.hoek[k] = v < 0 ? 0 : v == 0 ? std::atan2(s.x1 - x0, y - s.y1)
                                           : std::atan(s.tan);
        return HoekInRadialen(keten.hoek[k]);
      },
      vlak);
  return keten;
}

// Improves a kinked plane one segment at a time: each inclination in turn
// runs over the whole degrees and is refined by golden section beside the
// best of them, the others held, until a round gains nothing. The segments
// chosen one by one each take their own largest force, but where a lower
// segment ends decides what the segments above it reach (a load, a rise of
// the surface, the weight of a soft layer); only the force of the whole
// plane tells which end is critical.
void KetenVerbeteren(const TGegevens& g, const TSterktes& sterkte, const TGewichten& gamma, double D, bool Actief,
                     TKeten& keten, double& E) {
  constexpr int Rondes = 4;
  for (int ronde = 0; ronde < Rondes; ++ronde) {
    bool gewonnen = false;
    for (int k = 0; k < keten.n; ++k) {
      const double oud = keten.hoek[k];
      double besteHoek = oud, beste = Score(Actief, E);
      TKnikVlak basis;
      KetenVolgen(g, sterkte, gamma, D, Actief, keten, basis);
      const auto proberen = [&](double a) {
        keten.hoek[k] = a;
        const double sc = Score(Actief, KetenKrachtVanaf(g, sterkte, gamma, Actief, keten, basis, k));
        if (sc > beste) {
          beste = sc;
          besteHoek = a;
        }
        return sc;
      };
      // The first round tries every whole degree; a later one only those
      // near where the segment now lies, as the segments around it moved
      // little.
      const int midden = static_cast<int>(std::lround(oud * RadNaarGraad));
      const int van = ronde == 0 ? 1 : std::max(1, midden - 3), tot = ronde == 0 ? 89 : std::min(89, midden + 3);
      int graad = van;
      double graadScore = -std::numeric_limits<double>::infinity();
      for (int d = van; d <= tot; ++d) {
        const double sc = proberen(d * GraadNaarRad);
        if (sc > graadScore) {
          graadScore = sc;
          graad = d;
        }
      }
      GuldenSnede(std::max(graad - 1, 1) * GraadNaarRad, graad * GraadNaarRad, proberen);
      GuldenSnede(graad * GraadNaarRad, std::min(graad + 1, 89) * GraadNaarRad, proberen);
      keten.hoek[k] = besteHoek;
      const double oudScore = Score(Actief, E);
      if (beste > oudScore + 1e-12 * std::fabs(E)) {
        E = Actief ? beste : -beste;
        gewonnen = true;
      } else {
        keten.hoek[k] = oud;
      }
    }
    if (!gewonnen) break;
  }
}

// A frictional row without cohesion presses on the wall with a pressure that
// is never negative, so the force above a deeper toe in it is never smaller.
bool Wrijvingsgrond(const TGegevens& g, int r) { return g.Phi[r] > 0 && g.Cohesie[r] == 0; }

// Every row between the depths boven and onder is such a soil.
bool WrijvingsgrondTussen(const TGegevens& g, double boven, double onder) {
  for (int r = 0; r <= g.n; ++r)
    if (g.D[r] < onder && g.D[r + 1] > boven && !Wrijvingsgrond(g, r)) return false;
  return true;
}

void CulmannDoorgang(TGegevens& g, bool Actief) {
  auto& krachten = g.Run.Culmann.Krachten;
  g.Run.Culmann.WigAantal = 0;
  TSterktes sterkte{};
  SterktesBepalen(g, Actief, sterkte);
  const auto beter = [&](double a, double b) { return Actief ? a > b : a < b; };
  // The plane chosen at the step above as a kinked one (no segments: none),
  // its toe and its force.
  TKnikVlak vorig;
  double vorigeToe = 0, vorigeKracht = 0;
  for (int w = 1; w <= g.N; ++w) {
    const double D = w * g.L / g.N;
    krachten[w] = 0;
    if (g.Y[0] >= D - 0.01 * g.L) continue;
    TGewichten gamma{};
    GewichtenBepalen(g, D, true, gamma);
    TKnikVlak vlak;
    GekniktVlakZoeken(g, sterkte, gamma, D, Actief, vlak);
    // A straight plane is a kinked one too, so the step never takes less
    // (active) or more (passive) than the straight search gives.
    TRechtVlak recht;
    RechtVlakZoeken(g, sterkte, D, Actief, recht);
    const bool rechtKritiek = beter(recht.E, vlak.E);
    double E = rechtKritiek ? recht.E : vlak.E;
    TKeten keten;
    keten.n = vlak.n;
    for (int k = 0; k < vlak.n; ++k)
      keten.hoek[k] = rechtKritiek ? std::atan(recht.hoek.tan) : std::atan(vlak.segment[k].res.tan);
    // With one segment the two searches have tried every plane there is. With
    // more, the plane is improved as a whole, from the better of the two and
    // from the plane of the step above carried down to this toe.
    bool verbeterd = false;
    if (vlak.n > 1) {
      const TKeten gevonden = keten;
      double Ek = KetenKracht(g, sterkte, gamma, D, Actief, keten);
      if (vorig.n > 0 && vorig.n <= vlak.n) {
        const TKeten doorgetrokken = KetenDoortrekken(g, sterkte, gamma, D, Actief, vorig, vlak.n);
        const double Ed = KetenKracht(g, sterkte, gamma, D, Actief, doorgetrokken);
        if (beter(Ed, Ek)) {
          keten = doorgetrokken;
          Ek = Ed;
        }
      }
      KetenVerbeteren(g, sterkte, gamma, D, Actief, keten, Ek);
      verbeterd = beter(Ek, E) && std::fabs(Ek - E) > 1e-9 * std::fabs(E);
      if (verbeterd)
        E = Ek;
      else
        keten = gevonden;
    }
    TKnikVlak gekozen;
    KetenVolgen(g, sterkte, gamma, D, Actief, keten, gekozen);
    if (verbeterd)
      gekozen.Bewaren(g, Actief);
    else if (rechtKritiek)
      recht.Bewaren(g, sterkte, D, Actief);
    else
      vlak.Bewaren(g, Actief);
    krachten[w] = E;
    // A toe deeper in a frictional soil without cohesion never carries less
    // than the toe above it.
    if (Actief && vorig.n > 0 && E < vorigeKracht && WrijvingsgrondTussen(g, vorigeToe, D))
      krachten[w] = vorigeKracht;
    vorig = gekozen;
    vorigeToe = D;
    vorigeKracht = krachten[w];
  }
  KrachtenGladmaken(krachten, g.N);
  GronddrukVerdelen(g, krachten, Actief);
}

}  // namespace

// A surface the wedge analysis refuses is an input error like those of the
// input check: a line of the same error list.
void CulmannFoutmelding(TRekenrun& Run, const std::string& Melding) { ToevoegenFoutmelding(Run.Foutlijst, Melding); }

std::string CulmannLengteMelding() { return ResourceLocalizer::GetString(5002); }

std::string TaludMelding(int Laag, Zijde zijde) {
  return ResourceLocalizer::GetString(1081) + std::to_string(Laag) + ResourceLocalizer::GetString(1082) +
         ResourceLocalizer::GetString(zijde == Zijde::Rechts ? 1083 : 1084);
}

void CulmannRecht(TRekenrun& Run, int p, Zijde zijde, bool& Geslaagd) {
  TGegevens g{Run};
  if (!VoorbereidenZijde(Run, g, p, zijde, Geslaagd)) return;
  Run.Culmann.Actief = true;
  ZoekenGlijvlakken(g, true);
  Run.Culmann.Actief = false;
  ZoekenGlijvlakken(g, false);
}

void CulmannGeknikt(TRekenrun& Run, int p, Zijde zijde, bool& Geslaagd) {
  TGegevens g{Run};
  if (!VoorbereidenZijde(Run, g, p, zijde, Geslaagd)) return;
  Run.Culmann.Actief = true;
  CulmannDoorgang(g, true);
  Run.Culmann.Actief = false;
  CulmannDoorgang(g, false);
}

}  // namespace ormitra
