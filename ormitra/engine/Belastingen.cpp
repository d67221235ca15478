#include "ormitra/engine/Belastingen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

using platform::Delen;

namespace {


// Horizontal stress of a line load Q at distance x on an elastic half-space
// at depth d, with the factor for the wall's finite length.
double LijnlastSpanning(const TRekeninvoer& Invoer, double Q, double x, double d) {
  const double r2 = x * x + d * d;
  if (r2 == 0) return 0;  // a load at the wall, at the surface itself
  const double f = x <= Invoer.Wand.LengteWand ? 2 - Delen(x, Invoer.Wand.LengteWand) : 1;
  return 2 * Q * x * x * d * f / (std::numbers::pi * r2 * r2);
}

// Spread of a load strip down to depth z, at 45 + phi/2 degrees per layer.
double GelaagdeSpreiding(const TRekeninvoer& Invoer, const TZijdeGegevens& Z, int p, double z, double zs) {
  const int n = Z.AantalLagen[p];
  int j = 0;
  while (j < n && z > LaagBovenkant(Z, p, j + 1, Invoer.Wand.LengteWand)) ++j;
  const auto cot = [&](int k) { return Delen(1.0, std::tan((45 + Z.Phi[p][k] / 2) * GraadNaarRad)); };
  double s = (z - zs - Z.LaagDiepte[p][j]) * cot(j);
  for (int k = 0; k < j; ++k) s += (Z.LaagDiepte[p][k + 1] - Z.LaagDiepte[p][k]) * cot(k);
  return s;
}

// Depth reached by a line from the surface at distance a, refracted at each
// layer boundary; Hoek gives the angle of row k in radians.
template <class HoekFunctie>
double GebrokenDiepte(const TZijdeGegevens& Z, int p, double a, HoekFunctie Hoek) {
  const int n = Z.AantalLagen[p];
  int k = 0;
  double diepte = a * std::tan(Hoek(0));
  while (k < n && Z.LaagDiepte[p][k + 1] <= diepte) {
    const double grens = Z.LaagDiepte[p][k + 1];
    diepte = grens + (diepte - grens) * Delen(std::tan(Hoek(k + 1)), std::tan(Hoek(k)));
    ++k;
  }
  return diepte;
}

}  // namespace

void InvloedsDiepten(FaseRekenToestand& T, const FaseGetal& A1, const FaseGetal& A2, const TZijdeGegevens& Z) {
  const int p = T.FaseNr;
  const auto phi = [&](int k) { return Z.Phi[p][k] * GraadNaarRad; };
  const auto theta = [&](int k) { return (45 + Z.Phi[p][k] / 2) * GraadNaarRad; };
  const double zs = Z.Maaiveld[p];
  T.Z1 = GebrokenDiepte(Z, p, A1[p], phi) + zs;
  T.Z2 = GebrokenDiepte(Z, p, A1[p], theta) + zs;
  T.Z3 = GebrokenDiepte(Z, p, A2[p], theta) + zs;
}

bool BovenbelastingAanwezig(const TRekeninvoer& Invoer, bool Links, int p) {
  const TVlakkeBelastingen& v = Invoer.VlakkeBelastingen;
  const TWillekeurigeBovenbelasting& w = v.WillekeurigeBovenbelasting;
  const bool aanwezig = Links ? v.GelijkmatigeBelastingAanwezigLinks[p] || v.TrapeziumBelastingAanwezigLinks[p] ||
                                    v.LijnlastAanwezigLinks[p] || v.PuntlastAanwezigLinks[p] || w.AantalLinks[p] > 1
                              : v.GelijkmatigeBelastingAanwezigRechts[p] || v.TrapeziumBelastingAanwezigRechts[p] ||
                                    v.LijnlastAanwezigRechts[p] || v.PuntlastAanwezigRechts[p] || w.AantalRechts[p] > 1;
  return aanwezig || Invoer.Rekenopties.ExtraGrondspanningen || Invoer.Rekenopties.EnkelePaal;
}

void BovenbelastingOpDiepte(FaseRekenToestand& T, const TZijdeGegevens& Z) {
  const int p = T.FaseNr;
  const bool links = Z.Links;
  const double z = T.KnoopDiepte, zs = Z.Maaiveld[p], d = z - zs;
  T.Bovenbelasting = 0;
  // Above the side's surface there is no soil to carry a surcharge. Every
  // load below is one BovenbelastingAanwezig names: a load it does not name
  // would never reach a node.
  if (d < 0 || !BovenbelastingAanwezig(T.Run.Invoer, links, p)) return;
  double q = 0;

  const TGelijkmatigeBelasting& g = T.Run.Invoer.VlakkeBelastingen.GelijkmatigeBelasting;
  const bool spreiding45 = links ? g.Spreiding45GradenLinks[p] : g.Spreiding45GradenRechts[p];
  const auto spreiding = [&] { return spreiding45 ? d : GelaagdeSpreiding(T.Run.Invoer, Z, p, z, zs); };

  if (links ? T.Run.Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] : T.Run.Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[p]) {
    const double grootte = links ? g.GrootteLinks[p] : g.GrootteRechts[p];
    if (links ? g.SpreidingLinks[p] : g.SpreidingRechts[p]) {
      const double B = links ? g.BreedteLinks[p] : g.BreedteRechts[p];
      q += grootte * Delen(B, B + 2 * spreiding());
    } else {
      q += grootte;
    }
  }

  if (links ? T.Run.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[p] : T.Run.Invoer.VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[p]) {
    const TTrapeziumBelasting& t = T.Run.Invoer.VlakkeBelastingen.TrapeziumBelasting;
    InvloedsDiepten(T, links ? t.AfstandQ1Links : t.AfstandQ1Rechts, links ? t.AfstandQ2Links : t.AfstandQ2Rechts, Z);
    const double q1 = links ? t.GrootteQ1Links[p] : t.GrootteQ1Rechts[p];
    const double q2 = links ? t.GrootteQ2Links[p] : t.GrootteQ2Rechts[p];
    double qt = 0;
    if (z >= T.Z1 && z < T.Z2)
      qt = q1 * Delen(z - T.Z1, T.Z2 - T.Z1);
    else if (z >= T.Z2 && z < T.Z3)
      qt = q1 + (q2 - q1) * Delen(z - T.Z2, T.Z3 - T.Z2);
    if (qt != 0 && (links ? t.SpreidingLinks[p] : t.SpreidingRechts[p])) {
      const double B = links ? t.BreedteLinks[p] : t.BreedteRechts[p];
      qt *= Delen(B, B + 2 * spreiding());
    }
    q += qt;
  }

  if (links ? T.Run.Invoer.VlakkeBelastingen.LijnlastAanwezigLinks[p] : T.Run.Invoer.VlakkeBelastingen.LijnlastAanwezigRechts[p])
    q += LijnlastSpanning(T.Run.Invoer, links ? T.Run.Invoer.VlakkeBelastingen.Lijnlast.GrootteLinks[p] : T.Run.Invoer.VlakkeBelastingen.Lijnlast.GrootteRechts[p],
                          links ? T.Run.Invoer.VlakkeBelastingen.Lijnlast.AfstandLinks[p] : T.Run.Invoer.VlakkeBelastingen.Lijnlast.AfstandRechts[p], d);

  if (links ? T.Run.Invoer.VlakkeBelastingen.PuntlastAanwezigLinks[p] : T.Run.Invoer.VlakkeBelastingen.PuntlastAanwezigRechts[p]) {
    // The stress of a point load peaks at the depth of its distance and dies
    // out at 1.5 m below the surface; nothing is added outside that zone.
    const double Q = links ? T.Run.Invoer.VlakkeBelastingen.Puntlast.GrootteLinks[p] : T.Run.Invoer.VlakkeBelastingen.Puntlast.GrootteRechts[p];
    const double x = links ? T.Run.Invoer.VlakkeBelastingen.Puntlast.AfstandLinks[p] : T.Run.Invoer.VlakkeBelastingen.Puntlast.AfstandRechts[p];
    if (d < 1.5) {
      const double c = 0.0844038 * Delen(Q, x * x);
      if (c >= 1) q += d <= x ? d * (c - 1) / x : (1.5 - d) * (c - 1) / (1.5 - x);
    }
  }

  const TWillekeurigeBovenbelasting& w = T.Run.Invoer.VlakkeBelastingen.WillekeurigeBovenbelasting;
  const int N = std::min(links ? w.AantalLinks[p] : w.AantalRechts[p], MaxWillekeurigePunten);
  if (N > 1) {
    const auto& afstand = links ? w.AfstandLinks[p] : w.AfstandRechts[p];
    const auto& grootte = links ? w.GrootteLinks[p] : w.GrootteRechts[p];
    int m = links ? T.Run.Invoer.VlakkeBelastingen.AantalPuntStappenLinks[p] : T.Run.Invoer.VlakkeBelastingen.AantalPuntStappenRechts[p];
    if (m < 1) m = 100;  // the default number of steps
    for (int i = 1; i < N; ++i) {
      const double a0 = afstand[i], a1 = afstand[i + 1];
      if (a1 == a0) continue;  // a step in the load, no width to carry it
      const double breedte = (a1 - a0) / m;
      for (int k = 1; k <= m; ++k) {
        const double x = a0 + (k - 0.5) * breedte;
        const double qx = grootte[i] + (grootte[i + 1] - grootte[i]) * (x - a0) / (a1 - a0);
        q += LijnlastSpanning(T.Run.Invoer, breedte * qx, x, d);
      }
    }
  }

  if (T.Run.Invoer.Rekenopties.ExtraGrondspanningen) {
    // Linear over the row between its top and bottom values, as the moduli.
    const int k = T.HuidigeLaag;
    q += VeerModulusInterpolatie(T, Z, Z.ExtraGrondspanningBoven[p][k], Z.ExtraGrondspanningOnder[p][k]);
  }

  if (T.Run.Invoer.Rekenopties.EnkelePaal) q *= T.Run.Invoer.Wand.DamwandEig.BreedteSectie[1];
  T.Bovenbelasting = q;
}

void WandbelastingKnopen(FaseRekenToestand& T, bool& Fout) {
  Fout = false;
  T.WandlastKnoop.Vullen(0);
  const int p = T.FaseNr;
  const TWillekeurigeBelastingWand& w = T.Run.Invoer.WillekeurigeBelastingWand;
  const int aantal = std::min(w.Aantal[p], MaxWandlastPunten);
  const int n = T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant];
  const MOOT& diepte = T.Run.Toestand.KnoopAfstand[T.Run.Toestand.LengteVariant];
  for (int i = 0; i < n; ++i) {
    ElementLengtePerKnoop(T, i + 1);
    if (T.Gestopt) return;
    const double z = diepte[i];
    for (int j = 2; j <= aantal; ++j) {
      const double z0 = w.Coordinaat[p][j - 1], z1 = w.Coordinaat[p][j];
      // Two points at one level give a step in the load, not a segment.
      if (z1 == z0 || z < z0 || z > z1) continue;
      const double q = w.Grootte[p][j - 1] + (w.Grootte[p][j] - w.Grootte[p][j - 1]) * (z - z0) / (z1 - z0);
      const double lengte =
          i == 0 ? T.ElementLengteMoot[1] : (T.ElementLengteMoot[i] + T.ElementLengteMoot[i + 1]) / 2;
      T.WandlastKnoop[i] = q * lengte;
      break;
    }
  }
}

}  // namespace ormitra
