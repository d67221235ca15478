#include "ormitra/analyses/Glijcirkels.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Waterspanning.h"  // SectieOpDiepte
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {

namespace {

constexpr double GeenMinimum = 1e9;
constexpr double ZeerGroot = 1000;  // factor of a circle without driving moment
constexpr int MaxIteraties = 20;
constexpr int Links = 0, Rechts = 1;

struct TLijnpunt {
  double X, Y;
};

// One entry of a side's layer table, deepest first: bottom level, friction
// angle (degrees), dry and saturated unit weight, cohesion.
struct TLaag {
  double B, Phi, Gd, Gs, C;
};

struct TLamel {
  double xm, b;   // centre and width
  double q, qe;   // total and effective vertical load on the base
  double Phi, C;  // soil at the base
  double Yb;
  // Fixed for the circle: the base angle's sine and cosine, the friction
  // angle in radians and its tangent.
  double sinA, cosA, phi, tanPhi;
};

// Every level and line the grid walk reads stays in these fixed tables.
struct TGeometrie {
  Reeks<TLijnpunt, 0, MaxGlijcirkelLijnpunten> Maaiveld;
  int N1 = 0;
  // The segment of the surface line that runs down the wall face: segments
  // before it are the left surface, segments after it the right one.
  int WandSegment = 0;
  Reeks<TLijnpunt, 0, MaxGlijcirkelLijnpunten> Water;
  int N2 = 0;
  Reeks<Reeks<TLaag, 1, MaxGlijcirkelLagen>, Links, Rechts> Lagen;
  Reeks<int, Links, Rechts> AantalLagen;
  Reeks<double, Links, Rechts> Freatisch;  // phreatic level per side
};

}  // namespace

class TGlijcirkelWerk {
 public:
  explicit TGlijcirkelWerk(TRekenrun& Run) : Run_(Run) {}
  // The run whose input the analysis reads.
  TRekenrun& Run_;
  int Fase = 0;
  bool MiddelpuntenRechts = true;
  double L = 0, A1 = 0, A2 = 0, Xw = 0;
  double GammaW = 0;
  TGeometrie G;

  Reeks<Reeks<TGlijcirkelRij, 1, MaxGlijcirkelStralen>, 1, MaxGlijcirkelMiddelpunten> Rijen;
  int nX = 0, nY = 0, nR = 0;
  double Fmin = GeenMinimum;
  TGlijcirkelRij Minimum{};
  int MinimumStraalNr = 0;
  int LamellenFase = 0;
  bool NietConvergentGemeld = false;
  int Berekend = 0, OverslagenLigging = 0, OverslagenWeerstand = 0;

  // The circle being evaluated.
  double Xc = 0, Yc = 0, R = 0, eps = 0;
  Reeks<double, 1, MaxGlijcirkelGrenzen> Grens;
  int nGrens = 0;
  Reeks<double, 1, MaxGlijcirkelGrenzen> Kand;
  int nKand = 0;
  Reeks<TLamel, 1, MaxGlijcirkelLamellen> Lamel;
  int nLamel = 0;

  void LijnenOpbouwen();
  void LagenOpbouwen(int zijde);
  bool SnijdenLijn(const TLijnpunt& a, const TLijnpunt& b, double& x1, double& x2) const;
  bool SnijpuntenMaaiveld(double& xL, double& xR) const;
  bool OnderDeTeen() const;
  void KandidaatToevoegen(double x) {
    if (nKand < MaxGlijcirkelGrenzen) Kand[++nKand] = x;
  }
  void SnijpuntenInvoegen();
  void KandidatenWater();
  void KandidatenLagen();
  void KandidatenWaterDoorLagen();
  void LamellenMaken(double dx);
  double MaaiveldOp(double x) const;
  double Bovenbelasting(bool links, double xm, double b) const;
  void LamelBelasten(TLamel& s) const;
  TGlijcirkelUitkomst Iteraties();
  void Rapport(TRekenrun& Run) const;
};

// ---------------------------------------------------------------------------
// Geometry of the phase.

void TGlijcirkelWerk::LagenOpbouwen(int zijde) {
  const TZijdeGegevens z = ZijdeGegevens(Run_, zijde == Links ? Zijde::Links : Zijde::Rechts);
  const int n = std::clamp(z.AantalLagen[Fase], 0, MaxLaagRij) + 1;  // rows 0..count
  G.AantalLagen[zijde] = n;
  for (int k = 1; k <= n; ++k) {
    const int rij = n - k;
    TLaag& l = G.Lagen[zijde][k];
    l.B = k == 1 ? -(L + A2) : -z.LaagDiepte[Fase][rij + 1];
    l.Phi = z.Phi[Fase][rij];
    l.Gd = z.GewichtDroog[Fase][rij];
    l.Gs = z.GewichtNat[Fase][rij];
    l.C = z.Cohesie[Fase][rij];
  }
  G.Freatisch[zijde] = -z.Grondwater[Fase];
}

void TGlijcirkelWerk::LijnenOpbouwen() {
  const double yL = -Run_.Invoer.Peilen.MaaiveldLinks[Fase], yR = -Run_.Invoer.Peilen.MaaiveldRechts[Fase];
  const double wL = -Run_.Invoer.Peilen.Grondwaterstand[1][Fase], wR = -Run_.Invoer.Peilen.Grondwaterstand[2][Fase];
  if (Run_.Invoer.Peilen.MaaiveldLinks[Fase] != Run_.Invoer.Peilen.MaaiveldRechts[Fase])
    MiddelpuntenRechts = !(Run_.Invoer.Peilen.MaaiveldLinks[Fase] > Run_.Invoer.Peilen.MaaiveldRechts[Fase]);
  else
    MiddelpuntenRechts = !(Run_.Invoer.Peilen.Grondwaterstand[1][Fase] > Run_.Invoer.Peilen.Grondwaterstand[2][Fase]);
  // The section reaches 1.1 (L + A2 + X2) from the wall on the centres' side
  // and 1.1 (L + A2) on the other, and at least so far that the largest
  // circle of the grid still meets the surface inside it: a circle cut off by
  // the section's end would lose its row.
  const double X2 = std::max({Run_.Invoer.GlijvlakRasterX1, Run_.Invoer.GlijvlakRasterX2, 0.0});
  const double D = std::max(std::abs(Run_.Invoer.GlijvlakRasterX1), std::abs(Run_.Invoer.GlijvlakRasterX2));
  const double H = std::max(std::abs(L + Run_.Invoer.GlijvlakRasterY1 + A1), std::abs(L + Run_.Invoer.GlijvlakRasterY2 + A1));
  const double bereik = D + std::hypot(D, H) + std::abs(A2 - A1) + 1;
  const double eMiddelpunten = std::max(1.1 * (L + A2 + X2), bereik);
  const double eAnder = std::max(1.1 * (L + A2), bereik);
  Xw = MiddelpuntenRechts ? eAnder : eMiddelpunten;
  const double eind = Xw + (MiddelpuntenRechts ? eMiddelpunten : eAnder);
  G.N1 = 4;
  G.Maaiveld[0] = {0, yL};
  G.Maaiveld[1] = {0, yL};
  G.Maaiveld[2] = {Xw, yL};
  G.Maaiveld[3] = {Xw, yR};
  G.Maaiveld[4] = {eind, yR};
  G.WandSegment = 3;
  // A vertical step becomes a very steep segment, so that every segment of
  // the surface has a slope for the circles' crossings.
  for (int s = 2; s <= G.N1; ++s)
    if (G.Maaiveld[s].X == G.Maaiveld[s - 1].X) G.Maaiveld[s].X = 1.000001 * G.Maaiveld[s - 1].X;
  G.N2 = 4;
  G.Water[0] = {-10, wL};
  G.Water[1] = {0, wL};
  G.Water[2] = {Xw, wL};
  G.Water[3] = {Xw, wR};
  G.Water[4] = {eind, wR};
}

// ---------------------------------------------------------------------------
// One circle.

// The x of the crossings of the circle with the line through a and b (not
// vertical), ascending; false when they do not meet.
bool TGlijcirkelWerk::SnijdenLijn(const TLijnpunt& a, const TLijnpunt& b, double& x1, double& x2) const {
  const double m = (b.Y - a.Y) / (b.X - a.X);
  const double a0 = a.Y - m * a.X - Yc;  // y - Yc = m x + a0
  const double A = 1 + m * m, B = -2 * Xc + 2 * m * a0, C = Xc * Xc + a0 * a0 - R * R;
  const double D = B * B - 4 * A * C;
  if (D < 0) return false;
  x1 = (-B - std::sqrt(D)) / (2 * A);
  x2 = (-B + std::sqrt(D)) / (2 * A);
  return true;
}

// The crossings of the circle with the surface line, left and right; true
// only when the circle meets the line exactly twice, entering on the left
// surface and leaving on the right one. A circle that crosses the wall face
// between the two surfaces, or meets one surface twice, encloses soil on
// one side only or cuts the body off at the wall: its slices would not
// describe a body sliding with the wall.
bool TGlijcirkelWerk::SnijpuntenMaaiveld(double& xL, double& xR) const {
  xL = xR = 0;
  int aantal = 0;
  std::array<double, 2> x{};
  std::array<int, 2> segment{};
  const auto& P = G.Maaiveld;
  for (int s = 2; s <= G.N1; ++s) {
    double x1, x2;
    if (!SnijdenLijn(P[s - 1], P[s], x1, x2)) continue;
    for (double xs : {x1, x2}) {
      if (!(P[s - 1].X <= xs && xs < P[s].X)) continue;
      if (aantal == 2) return false;
      x[aantal] = xs;
      segment[aantal] = s;
      ++aantal;
    }
  }
  if (aantal != 2 || segment[0] >= G.WandSegment || segment[1] <= G.WandSegment) return false;
  xL = x[0];
  xR = x[1];
  return xR > xL;
}

// True when the circle passes the wall at or below its toe, so the whole
// wall lies inside the sliding body.
bool TGlijcirkelWerk::OnderDeTeen() const {
  const double h2 = R * R - (Xw - Xc) * (Xw - Xc);
  if (h2 <= 0) return false;
  // A circle through the toe itself (no distance below it) counts.
  return Yc - std::sqrt(h2) <= -L + 1e-9 * std::max(1.0, L);
}

// Merges the candidates into the ascending boundary list: a candidate goes
// into a gap when it lies at least eps from both ends; an inserted candidate
// narrows the gap for the candidates after it.
void TGlijcirkelWerk::SnijpuntenInvoegen() {
  for (int i = 2; i <= nGrens; ++i) {
    for (int c = 1; c <= nKand; ++c) {
      if (nGrens >= MaxGlijcirkelGrenzen) {
        nKand = 0;
        return;
      }
      const double x = Kand[c];
      if (x - Grens[i - 1] >= eps && Grens[i] - x >= eps) {
        for (int k = nGrens; k >= i; --k) Grens[k + 1] = Grens[k];
        Grens[i] = x;
        ++nGrens;
      }
    }
  }
  nKand = 0;
}

// Crossings of the circle with the water line: from the first water-line
// point inside the circle, the crossings with the line through it and its
// predecessor; past a vertical segment the points inside the circle and the
// far crossing of the first segment that leaves it.
void TGlijcirkelWerk::KandidatenWater() {
  auto binnen = [&](const TLijnpunt& p) { return std::hypot(p.X - Xc, p.Y - Yc) <= R - eps; };
  const auto& W = G.Water;
  for (int p = 1; p <= G.N2; ++p) {
    if (!binnen(W[p])) continue;
    double x1, x2;
    if (W[p].X != W[p - 1].X) {
      if (SnijdenLijn(W[p - 1], W[p], x1, x2)) {
        KandidaatToevoegen(x1);
        KandidaatToevoegen(x2);
      }
      return;
    }
    for (int q = p + 1; q <= G.N2; ++q) {
      if (binnen(W[q])) {
        KandidaatToevoegen(W[q].X);
        continue;
      }
      if (W[q].X != W[q - 1].X && SnijdenLijn(W[q - 1], W[q], x1, x2)) KandidaatToevoegen(x2);
      return;
    }
    return;
  }
}

// Crossings of the circle with the layer boundaries of the left side.
void TGlijcirkelWerk::KandidatenLagen() {
  for (int k = 1; k <= G.AantalLagen[Links]; ++k) {
    const double dy = Yc - G.Lagen[Links][k].B;
    const double h2 = R * R - dy * dy;
    if (h2 > 0) {
      KandidaatToevoegen(Xc - std::sqrt(h2));
      KandidaatToevoegen(Xc + std::sqrt(h2));
    }
  }
}

// Where a falling water-line segment passes a layer boundary.
void TGlijcirkelWerk::KandidatenWaterDoorLagen() {
  const auto& W = G.Water;
  for (int p = 2; p <= G.N2; ++p) {
    const int zijde = W[p].X <= Xw ? Links : Rechts;
    for (int k = 1; k <= G.AantalLagen[zijde]; ++k) {
      const double B = G.Lagen[zijde][k].B;
      if (B - W[p].Y >= eps && W[p - 1].Y - B >= eps)
        KandidaatToevoegen(W[p].X - (W[p].Y - B) * (W[p].X - W[p - 1].X) / (W[p].Y - W[p - 1].Y));
    }
  }
}

double TGlijcirkelWerk::MaaiveldOp(double x) const {
  const auto& P = G.Maaiveld;
  for (int s = 2; s <= G.N1; ++s)
    if (P[s].X > x) return P[s - 1].Y + (x - P[s - 1].X) * (P[s].Y - P[s - 1].Y) / (P[s].X - P[s - 1].X);
  return 0;
}

// Surcharges of one side on a slice; d is a distance from the wall.
double TGlijcirkelWerk::Bovenbelasting(bool links, double xm, double b) const {
  const int p = Fase;
  auto punt = [&](double d) { return links ? Xw - d : Xw + d; };
  double q = 0;
  if (links ? Run_.Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] : Run_.Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p])
    q += links ? Run_.Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p] : Run_.Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p];
  if (links ? Run_.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[p] : Run_.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[p]) {
    const auto& t = Run_.Invoer.VlakkeBelastingen.TrapeziumBelasting;
    const double x1 = punt(links ? t.AfstandQ1Links[p] : t.AfstandQ1Rechts[p]);
    const double x2 = punt(links ? t.AfstandQ2Links[p] : t.AfstandQ2Rechts[p]);
    const double q1 = links ? t.GrootteQ1Links[p] : t.GrootteQ1Rechts[p];
    const double q2 = links ? t.GrootteQ2Links[p] : t.GrootteQ2Rechts[p];
    if (std::min(x1, x2) <= xm && xm <= std::max(x1, x2))
      q += x1 == x2 ? q1 : q1 + (xm - x1) * (q2 - q1) / (x2 - x1);
  }
  auto lijnOfPunt = [&](bool aanwezig, const TPuntOfLijnlast& l) {
    if (!aanwezig) return;
    const double x = punt(links ? l.AfstandLinks[p] : l.AfstandRechts[p]);
    if (std::abs(xm - x) <= b) q += links ? l.GrootteLinks[p] : l.GrootteRechts[p];
  };
  lijnOfPunt(links ? Run_.Invoer.VlakkeBelastingen.LijnlastAanwezigLinks[p] : Run_.Invoer.VlakkeBelastingen.LijnlastAanwezigRechts[p], Run_.Invoer.VlakkeBelastingen.Lijnlast);
  lijnOfPunt(links ? Run_.Invoer.VlakkeBelastingen.PuntlastAanwezigLinks[p] : Run_.Invoer.VlakkeBelastingen.PuntlastAanwezigRechts[p], Run_.Invoer.VlakkeBelastingen.Puntlast);
  const auto& w = Run_.Invoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  const int n = std::min(links ? w.AantalLinks[p] : w.AantalRechts[p], MaxWillekeurigePunten);
  for (int i = 2; i <= n; ++i) {
    const double x1 = punt(links ? w.AfstandLinks[p][i - 1] : w.AfstandRechts[p][i - 1]);
    const double x2 = punt(links ? w.AfstandLinks[p][i] : w.AfstandRechts[p][i]);
    const double q1 = links ? w.GrootteLinks[p][i - 1] : w.GrootteRechts[p][i - 1];
    const double q2 = links ? w.GrootteLinks[p][i] : w.GrootteRechts[p][i];
    if (std::min(x1, x2) <= xm && xm <= std::max(x1, x2))
      q += x1 == x2 ? q1 : q1 + (xm - x1) * (q2 - q1) / (x2 - x1);
  }
  return q;
}

// Loads and base soil of one slice (xm, b and Yb set).
void TGlijcirkelWerk::LamelBelasten(TLamel& s) const {
  const bool links = s.xm <= Xw;
  const int zijde = links ? Links : Rechts;
  const auto& lagen = G.Lagen[zijde];
  const int N = G.AantalLagen[zijde];
  const double Ys = MaaiveldOp(s.xm);
  const double Yb = s.Yb;
  const double top = std::max(Ys, Yb);
  const double Yw = G.Freatisch[zijde];

  // The slice's column per layer, clipped to the base and the surface; the
  // deepest layer reaches down to any base below the model bottom.
  double q = Bovenbelasting(links, s.xm, s.b);
  int basis = 1;
  for (int k = 1; k <= N; ++k) {
    const double onder = (k == 1 || lagen[k].B < Yb) ? Yb : std::min(lagen[k].B, top);
    const double boven = k == N ? top : ((lagen[k + 1].B < Yb) ? Yb : std::min(lagen[k + 1].B, top));
    if (onder == Yb) basis = k;
    const double w = std::clamp(Yw, onder, boven);
    q += lagen[k].Gs * (w - onder) + lagen[k].Gd * (boven - w);
  }
  if (Yw > Ys && Ys >= Yb) q += GammaW * (Yw - Ys);
  double u = Yw > Yb ? GammaW * (Yw - Yb) : 0.0;
  double c = lagen[basis].C;
  if (Run_.Invoer.Rekenopties.EnkelePaal) {
    // Per pile: the soil strip as wide as the pile at the slice's surface depth.
    const double breedte = Run_.Invoer.Wand.DamwandEig.BreedteSectie[SectieOpDiepte(Run_.Invoer, -Ys)];
    q *= breedte;
    u *= breedte;
    c *= breedte;
  }
  s.q = q;
  s.qe = std::max(q - u, 0.0);
  s.Phi = lagen[basis].Phi;
  s.C = c;
}

void TGlijcirkelWerk::LamellenMaken(double dx) {
  nLamel = 0;
  for (int t = 2; t <= nGrens; ++t) {
    const double g = Grens[t] - Grens[t - 1];
    int m = std::max(1, static_cast<int>(std::trunc(g / dx + 1)));
    while (g / m < eps && m > 1) --m;
    const double b = g / m;
    for (int n = 0; n < m && nLamel < MaxGlijcirkelLamellen; ++n) {
      TLamel& s = Lamel[++nLamel];
      s.b = b;
      s.xm = Grens[t - 1] + (n + 0.5) * b;
      s.Yb = Yc - std::sqrt(std::abs(R * R - (s.xm - Xc) * (s.xm - Xc)));
      LamelBelasten(s);
      s.sinA = (s.xm - Xc) / R;
      s.cosA = (Yc - s.Yb) / R;
      if (s.cosA == 0) s.cosA = 0.001;
      s.phi = s.Phi * GraadNaarRad;
      s.tanPhi = std::sin(s.phi) / std::cos(s.phi);
    }
  }
}

// Fellenius in the first iteration, Bishop in the later ones, until two
// factors differ by less than 0.001. The first iteration never ends the loop,
// so every factor is a Bishop factor.
//
// The base angle enters Bishop's factor positive where the base slopes down in
// the direction the mass slides: the side whose weight drives, known from the
// sign of the driving moment. So a profile and its mirror image give one
// factor.
TGlijcirkelUitkomst TGlijcirkelWerk::Iteraties() {
  TGlijcirkelUitkomst u;
  u.AantalLamellen = nLamel;
  double F = 0, richting = 1;
  for (int r = 1; r <= MaxIteraties; ++r) {
    const double Fvorig = F;
    double Mr = 0, Md = 0;
    for (int i = 1; i <= nLamel; ++i) {
      const TLamel& s = Lamel[i];
      const double sinA = s.sinA, cosA = s.cosA, phi = s.phi, tanPhi = s.tanPhi;
      Md += R * s.b * s.q * sinA;
      if (r == 1) {
        Mr += R * s.b * (s.C + (s.q * (cosA * cosA - 1) + s.qe) * tanPhi) / cosA;
      } else {
        const double alfa = std::atan(richting * sinA / cosA);
        const double alfaBegrensd = std::max(alfa, phi / 2 - std::numbers::pi / 4);
        Mr += platform::Delen(R * s.b * (s.C + s.qe * tanPhi),
                              cosA * (std::tan(alfaBegrensd) * tanPhi / Fvorig + 1));
      }
    }
    u.Mr = Mr;
    u.Md = Md;
    u.AantalIteraties = r;
    // Without resisting moment the circle has no factor (and Bishop would
    // divide by it).
    if (Mr == 0) {
      u.Overslag = TGlijcirkelOverslag::GeenWeerstand;
      return u;
    }
    richting = Md < 0 ? -1 : 1;
    F = Md == 0 ? ZeerGroot : std::abs(platform::Delen(Mr, Md));
    u.F = F;
    if (r > 1 && std::abs(F - Fvorig) < 0.001) break;
    if (r == MaxIteraties && !NietConvergentGemeld) {
      NietConvergentGemeld = true;
      TonenMelding(ResourceLocalizer::GetString(2178), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
    }
  }
  u.Geldig = true;
  u.Overslag = TGlijcirkelOverslag::Geen;
  return u;
}

// ---------------------------------------------------------------------------
// Report.

namespace {


// The lines that say why no circle was computed.
void SchrijvenGlijcirkelsOverslagen(TRekenrun& Run, int melding) {
  const TRapportRegels Regel{Run};
  Regel(CourierRun(11, true, KleurZwart));
  Regel(RTFNieuweAlinea() + RapportTekst(2168));
  Regel(CourierRun(10, false, KleurZwart) + RapportTekst(melding));
  Regel(RTFNieuweAlinea());
}

}  // namespace

void TGlijcirkelWerk::Rapport(TRekenrun& Run) const {
  const TRapportRegels Regel{Run};
  const std::string par = RTFNieuweAlinea();
  const std::string m = RapportTekst(2316);
  Regel(CourierRun(11, true, KleurZwart));
  Regel(par + RapportTekst(2168));
  Regel(CourierRun(10, false, KleurZwart) + RapportTekst(2170) + std::to_string(LamellenFase));
  Regel(par + RapportTekst(2176) + std::to_string(Berekend));
  // The circles of the grid that have no row, each reason on its own line.
  if (OverslagenLigging > 0) Regel(par + RapportTekst(MeldingCirkelsNietOnderDeWand) + std::to_string(OverslagenLigging));
  if (OverslagenWeerstand > 0)
    Regel(par + RapportTekst(MeldingCirkelsZonderWeerstand) + std::to_string(OverslagenWeerstand));
  Regel(par + RapportTekst(MiddelpuntenRechts ? 2174 : 2175));
  Regel(par);
  Regel(par + RapportTekst(2169));
  Regel(par + "                    (R)      moment       moment        factor");
  Regel(par + " " + m + "       " + m + "       " + m + "      [kN.m/m]     [kN.m/m]         [-]");
  Regel(par + std::string(72, '-'));
  for (int i = 1; i <= nX * nY; ++i)
    for (int j = 1; j <= nR; ++j) {
      const TGlijcirkelRij& r = Rijen[i][j];
      if (!r.Aanwezig) continue;
      Regel(par + FormaterenGetal(r.Afstand, 9, 9, 2) + " " + FormaterenGetal(r.Niveau, 9, 9, 2) + " " +
            FormaterenGetal(r.Straal, 9, 9, 4) + "  " + FormaterenGetal(r.Md, 10, 10, 2) + "   " +
            FormaterenGetal(r.Mr, 10, 10, 2) + "      " +
            (r.F >= ZeerGroot ? RapportTekst(2173) : FormaterenGetal(r.F, 9, 9, 4)));
    }
  Regel(par);
  // Without any circle there is no minimum to report.
  if (Fmin < GeenMinimum) {
    Regel(CourierRun(10, false, KleurZwart) + RapportTekst(2171));
    Regel(par + RapportTekst(2172));
    Regel(par + " " + m + "           " + m + "            " + m);
    Regel(par + std::string(65, '-'));
    Regel(par + FormaterenGetal(Minimum.Afstand, 9, 9, 3) + "     " + FormaterenGetal(Minimum.Niveau, 9, 9, 3) +
          "      " + FormaterenGetal(Minimum.Straal, 9, 9, 3) + "          " +
          (Fmin >= ZeerGroot ? ResourceLocalizer::GetString(2173) : FormaterenGetal(Fmin, 9, 9, 3)));
    Regel(par);
  }
}

// ---------------------------------------------------------------------------

TGlijcirkelAnalyse::TGlijcirkelAnalyse(TRekenrun& Run) : w_(std::make_unique<TGlijcirkelWerk>(Run)) {}
TGlijcirkelAnalyse::~TGlijcirkelAnalyse() = default;

double TGlijcirkelAnalyse::Xw() const { return w_->Xw; }
bool TGlijcirkelAnalyse::MiddelpuntenRechts() const { return w_->MiddelpuntenRechts; }
const TGlijcirkelRij& TGlijcirkelAnalyse::Rij(int i, int j) const { return w_->Rijen[i][j]; }
bool TGlijcirkelAnalyse::MinimumGevonden() const { return w_->Fmin < GeenMinimum; }
int TGlijcirkelAnalyse::AantalBerekend() const { return w_->Berekend; }
int TGlijcirkelAnalyse::AantalOverslagen(TGlijcirkelOverslag reden) const {
  switch (reden) {
    case TGlijcirkelOverslag::Ligging:
      return w_->OverslagenLigging;
    case TGlijcirkelOverslag::GeenWeerstand:
      return w_->OverslagenWeerstand;
    case TGlijcirkelOverslag::Geen:
      break;
  }
  return 0;
}

TGlijcirkelAnalyse::Start TGlijcirkelAnalyse::Voorbereiden(int FaseNr) {
  TGlijcirkelWerk& w = *w_;
  w.Fase = FaseNr;
  w.L = w.Run_.Invoer.Wand.LengteWand;
  // A largest distance left at 0 stands for half the wall, as the input
  // window shows it: half of the length computed, also for each length of a
  // series.
  w.A1 = w.Run_.Invoer.GlijvlakAfstand1;
  w.A2 = w.Run_.Invoer.GlijvlakAfstand2 == 0 ? 0.5 * w.L : w.Run_.Invoer.GlijvlakAfstand2;
  w.GammaW = w.Run_.Invoer.Peilen.VolumegewichtWater;
  if (w.Run_.Invoer.Rekenopties.GekniktMaaiveld && w.Run_.Invoer.Peilen.AantalKnikpuntenLinks[FaseNr] + w.Run_.Invoer.Peilen.AantalKnikpuntenRechts[FaseNr] > MaxGlijcirkelLijnpunten)
    return Start::TeVeelKnikpunten;
  if (w.Run_.Invoer.Rekenopties.GekniktMaaiveld || w.Run_.Invoer.Rekenopties.HellendeWandMaaiveld) return Start::AndereGeometrie;
  w.nX = std::max(w.Run_.Invoer.GlijvlakAantalX, 1);
  w.nY = std::max(w.Run_.Invoer.GlijvlakAantalY, 1);
  w.nR = std::max(w.Run_.Invoer.GlijvlakAantalStralen, 1);
  // In 64 bits: counts that the file reader refuses must not wrap into an
  // acceptable product when they reach here another way.
  if (static_cast<std::int64_t>(w.nX) * w.nY > MaxGlijcirkelMiddelpunten || w.nR > MaxGlijcirkelStralen)
    return Start::RasterTeGroot;
  w.LijnenOpbouwen();
  w.LagenOpbouwen(Links);
  w.LagenOpbouwen(Rechts);
  return Start::Gereed;
}

TGlijcirkelUitkomst TGlijcirkelAnalyse::Stabiliteit(double Xc, double Yc, double R) {
  TGlijcirkelWerk& w = *w_;
  w.Xc = Xc;
  w.Yc = Yc;
  w.R = R;
  double xL, xR;
  if (!w.SnijpuntenMaaiveld(xL, xR) || !w.OnderDeTeen()) return {};
  const double dx = (xR - xL) / 30;
  w.eps = dx / 100;

  // Boundaries: the crossings, the centre and its mirror of the left crossing.
  w.nGrens = 0;
  w.Grens[++w.nGrens] = xL;
  if (Xc - xL > w.eps && xR - Xc > w.eps) {
    w.Grens[++w.nGrens] = Xc;
    if (w.Xw > xL && 2 * Xc - xL < xR) w.Grens[++w.nGrens] = 2 * Xc - xL;
  }
  w.Grens[++w.nGrens] = xR;

  w.nKand = 0;
  for (int s = 1; s <= w.G.N1; ++s)
    if (w.G.Maaiveld[s].X - xL > w.eps && xR - w.G.Maaiveld[s].X > w.eps) w.KandidaatToevoegen(w.G.Maaiveld[s].X);
  w.SnijpuntenInvoegen();
  w.KandidatenWater();
  w.SnijpuntenInvoegen();
  w.KandidatenLagen();
  w.SnijpuntenInvoegen();
  w.KandidatenWaterDoorLagen();
  w.SnijpuntenInvoegen();

  w.LamellenMaken(dx);
  return w.Iteraties();
}

void TGlijcirkelAnalyse::RasterDoorlopen() {
  TGlijcirkelWerk& w = *w_;
  const double dX = w.nX > 1 ? (w.Run_.Invoer.GlijvlakRasterX2 - w.Run_.Invoer.GlijvlakRasterX1) / (w.nX - 1) : 0.0;
  const double dY = w.nY > 1 ? (w.Run_.Invoer.GlijvlakRasterY2 - w.Run_.Invoer.GlijvlakRasterY1) / (w.nY - 1) : 0.0;
  const double dR = w.nR > 1 ? std::abs(w.A2 - w.A1) / (w.nR - 1) : 0.0;
  w.Berekend = w.OverslagenLigging = w.OverslagenWeerstand = 0;
  // Row by row from Y1, each row from X1 to X2; the centre follows from its
  // column and row, so rounding never shifts the walk by a column.
  for (int i = 1; i <= w.nX * w.nY; ++i) {
    const int kolom = (i - 1) % w.nX, rij = (i - 1) / w.nX;
    const double afstand = w.Run_.Invoer.GlijvlakRasterX1 + kolom * dX;
    const double Yc = w.Run_.Invoer.GlijvlakRasterY1 + rij * dY;
    const double Xc = w.MiddelpuntenRechts ? w.Xw + afstand : w.Xw - afstand;
    const double R1 = std::hypot(Xc - w.Xw, w.L + Yc + w.A1);
    for (int j = 1; j <= w.nR; ++j) {
      const double R = R1 + (j - 1) * dR;
      TGlijcirkelRij& rij_ = w.Rijen[i][j];
      rij_ = {};
      const TGlijcirkelUitkomst u = Stabiliteit(Xc, Yc, R);
      if (!u.Geldig) {
        ++(u.Overslag == TGlijcirkelOverslag::GeenWeerstand ? w.OverslagenWeerstand : w.OverslagenLigging);
        continue;
      }
      ++w.Berekend;
      w.LamellenFase = u.AantalLamellen;
      rij_ = {true, w.MiddelpuntenRechts ? Xc - w.Xw : w.Xw - Xc, Yc, R, u.F, u.Mr, u.Md};
      // Strictly smaller: of equal factors the first in walk order stays.
      if (u.F > 0 && u.F < w.Fmin) {
        w.Fmin = u.F;
        w.Minimum = rij_;
        w.MinimumStraalNr = j;
      }
    }
  }
}

void TGlijcirkelAnalyse::Afronden(TRekenrun& Run, TKritiekeGlijcirkel& Kritiek) {
  TGlijcirkelWerk& w = *w_;
  const int p = w.Fase;
  if (w.Fmin < GeenMinimum) {
    Kritiek.Middelpunt[p] = {w.Minimum.Afstand, w.Minimum.Niveau};
    Kritiek.Straal[p] = w.Minimum.Straal;
    Kritiek.StraalNummer[p] = w.MinimumStraalNr;
  } else {
    // No circle: nothing for the plot to draw.
    Kritiek.Middelpunt[p] = {0, 0};
    Kritiek.Straal[p] = 0;
    Kritiek.StraalNummer[p] = 0;
  }
  w.Rapport(Run);
}

void GlijcirkelsBerekenen(TRekenrun& Run, int FaseNr) {
  TGlijcirkelAnalyse a(Run);
  switch (a.Voorbereiden(FaseNr)) {
    case TGlijcirkelAnalyse::Start::TeVeelKnikpunten:
      TonenMelding(ResourceLocalizer::GetString(2177), platform::MeldingSoort::Fout, platform::Knop::OK);
      SchrijvenGlijcirkelsOverslagen(Run, MeldingGlijcirkelsOverslagen);
      return;
    case TGlijcirkelAnalyse::Start::AndereGeometrie:
      SchrijvenGlijcirkelsOverslagen(Run, MeldingGlijcirkelsOverslagen);
      return;
    case TGlijcirkelAnalyse::Start::RasterTeGroot:
      SchrijvenGlijcirkelsOverslagen(Run, 2183);
      return;
    case TGlijcirkelAnalyse::Start::Gereed:
      break;
  }
  a.RasterDoorlopen();
  a.Afronden(Run, Run.Toestand.KritiekeGlijcirkel);
}

}  // namespace ormitra
