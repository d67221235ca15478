// The rigid cap: six degrees of freedom, each pile a two-force member with
// axial stiffness EA/L. The 6 x 6 stiffness is assembled once, factorised
// once, and every base case and combination term reuses the factors.
//
// The cap is solved in the group's own frame: about the centre of the pile
// heads, with each rotation carried as the movement it gives at the
// group's size. About the origin of a site plan (heads some 1E+05 m away)
// the rotational terms of the stiffness would outweigh the translational
// ones by 1E+10 and more, and the elimination would drown the group in its
// own rounding; about the centre every row has the scale of the piles'
// stiffness, wherever the origin lies. What the report prints is moved back
// to the origin.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {
constexpr double pi = std::numbers::pi;

// A movement the group resists with less than this share of its largest
// stiffness (measured on the square roots, the singular values of the piles'
// weighted vectors) counts as free: below it the stiffness of that movement
// is under the rounding of the others (1E-16 of them), and what a solution
// gives there is noise. Rounding alone puts a truly free movement between
// 1E-16 and 1E-12 of the largest (the latter for heads at 1E+05 m, given to
// fifteen digits), while a raked group's weakest direction lies above 1E-7
// (a 1:20,000 rake gives 1E-5, a "dummy" pile of 1E-9 of the others'
// stiffness some 1E-6), so the verdict has room on both sides and no order
// of the piles or place of the origin can tip it.
constexpr double VrijGrens = 1.0e-8;

// A load share of this part of the case's largest component that the group
// cannot take is an unbalance of its own; below it, it is rounding.
constexpr double OnbalansGrens = 1.0e-6;
}  // namespace

Componenten PaalVector(double alpha, double beta, const VectorType& kop) {
  // Unit vector from head to toe and its moment r x e about the origin.
  const double e1 = std::cos(alpha), e2 = std::sin(alpha) * std::cos(beta), e3 = std::sin(alpha) * std::sin(beta);
  const double r1 = kop.x, r2 = kop.y, r3 = kop.z;
  Componenten w;
  w[1] = e1;
  w[2] = e2;
  w[3] = e3;
  w[4] = r2 * e3 - r3 * e2;
  w[5] = r3 * e1 - r1 * e3;
  w[6] = r1 * e2 - r2 * e1;
  return w;
}

VectorType KopVerplaatsing(const Componenten& u, const VectorType& r) {
  // theta = (u4, u5, u6) about the stored axes; (theta x r) component by
  // component, as PaalVector's r x e is, so that e . d = w . u.
  return VectorType{u[1] + u[5] * r.z - u[6] * r.y, u[2] + u[6] * r.x - u[4] * r.z, u[3] + u[4] * r.y - u[5] * r.x};
}

void WeigerenBerekening(const std::string& melding) {
  BerekeningMislukt = true;
  platform::Haak().TonenMelding(melding, platform::MeldingSoort::Fout, platform::Knop::OK);
}

void MeldingNietOplosbaar() {
  BerekeningMislukt = true;
  if (VoortgangMeldingen) {
    VoortgangMeldingen->NietOplosbaar = true;
    return;
  }
  platform::Haak().TonenMelding(Tekst(87), platform::MeldingSoort::Waarschuwing, platform::Knop::OK);
}

namespace {
VectorType Verschil(const VectorType& a, const VectorType& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }

// The centre and size of the group: the middle of the box around the heads
// and the largest distance of a head from it. Both come from comparisons
// only, so they are the same in every order of the piles, and a symmetric
// group has its centre exactly on its axes.
void BepalenGroep() {
  VectorType laag = PaalKoppen[1], hoog = PaalKoppen[1];
  for (int p = 2; p <= AantalPalen; ++p) {
    const VectorType& k = PaalKoppen[p];
    laag = {std::min(laag.x, k.x), std::min(laag.y, k.y), std::min(laag.z, k.z)};
    hoog = {std::max(hoog.x, k.x), std::max(hoog.y, k.y), std::max(hoog.z, k.z)};
  }
  GroepsMidden = {0.5 * (laag.x + hoog.x), 0.5 * (laag.y + hoog.y), 0.5 * (laag.z + hoog.z)};
  double lengte = 0;
  for (int p = 1; p <= AantalPalen; ++p) {
    const VectorType r = Verschil(PaalKoppen[p], GroepsMidden);
    lengte = std::max(lengte, std::hypot(r.x, r.y, r.z));
  }
  // Heads in one point give the cap no stiffness against any rotation; any
  // length then shows that.
  GroepsLengte = lengte > 0 ? lengte : 1.0;
}

using Vierkant = std::array<std::array<double, 6>, 6>;

// The movements of the cap that no pile resists. The piles' vectors, each
// weighted by the root of its stiffness, are reduced row by row (Givens
// rotations) to a triangle R with R'R = K; the singular values of R, by
// one-sided Jacobi rotations of its columns, are the roots of the
// stiffness's own values, found to the rounding of the largest rather
// than to its square. The free movements are the right singular vectors
// of the values below VrijGrens of the largest; Mechanisme becomes the
// projection onto them.
void BepalenMechanisme() {
  Vierkant R{};
  for (int p = 1; p <= AantalPalen; ++p) {
    const double wortel = std::sqrt(std::max(PaalStijfheid[p], 0.0));
    std::array<double, 6> a;
    for (int i = 0; i < 6; ++i) a[i] = wortel * PaalVectoren[i + 1][p];
    for (int j = 0; j < 6; ++j) {
      if (a[j] == 0.0) continue;
      const double r = std::hypot(R[j][j], a[j]), c = R[j][j] / r, s = a[j] / r;
      R[j][j] = r;
      for (int m = j + 1; m < 6; ++m) {
        const double t = c * R[j][m] + s * a[m];
        a[m] = c * a[m] - s * R[j][m];
        R[j][m] = t;
      }
    }
  }
  Vierkant V{};
  for (int i = 0; i < 6; ++i) V[i][i] = 1.0;
  for (int ronde = 0; ronde < 60; ++ronde) {
    bool gedraaid = false;
    for (int i = 0; i < 5; ++i)
      for (int j = i + 1; j < 6; ++j) {
        double alfa = 0, beta = 0, gamma = 0;
        for (int k = 0; k < 6; ++k) {
          alfa += R[k][i] * R[k][i];
          beta += R[k][j] * R[k][j];
          gamma += R[k][i] * R[k][j];
        }
        if (gamma == 0.0 || std::fabs(gamma) <= 1e-15 * std::sqrt(alfa * beta)) continue;
        const double zeta = (beta - alfa) / (2 * gamma);
        const double t = (zeta >= 0 ? 1.0 : -1.0) / (std::fabs(zeta) + std::sqrt(1 + zeta * zeta));
        const double c = 1 / std::sqrt(1 + t * t), s = c * t;
        for (int k = 0; k < 6; ++k) {
          const double x = R[k][i], y = R[k][j];
          R[k][i] = c * x - s * y;
          R[k][j] = s * x + c * y;
          const double v = V[k][i], w = V[k][j];
          V[k][i] = c * v - s * w;
          V[k][j] = s * v + c * w;
        }
        gedraaid = true;
      }
    if (!gedraaid) break;
  }
  std::array<double, 6> sigma{};
  for (int j = 0; j < 6; ++j) {
    for (int k = 0; k < 6; ++k) sigma[j] += R[k][j] * R[k][j];
    sigma[j] = std::sqrt(sigma[j]);
  }
  const double grootste = *std::max_element(sigma.begin(), sigma.end());
  for (auto& rij : Mechanisme) rij.Vullen(0.0);
  MechanismeVrijheden = 0;
  for (int j = 0; j < 6; ++j) {
    if (!(sigma[j] <= VrijGrens * grootste)) continue;
    ++MechanismeVrijheden;
    for (int a = 0; a < 6; ++a)
      for (int b = 0; b < 6; ++b) Mechanisme[a + 1][b + 1] += V[a][j] * V[b][j];
  }
}
}  // namespace

void OpbouwenStijfheidsMatrix() {
  BerekeningMislukt = false;
  for (int p = 1; p <= AantalPalen; ++p) {
    RichtingsHoeken[p] = PaalRichtingHoek[p] / 180.0 * pi;
    if (StijfheidsInvoer == 1) {
      try {
        PaalStijfheid[p] = platform::Delen(PaalOppervlak[p] * PaalEModulus[p], PaalLengte[p]);
      } catch (const platform::RekenFout&) {
        // A pile without length has no stiffness to compute: say which one,
        // rather than carrying an infinite stiffness into the solution.
        WeigerenBerekening(Tekst(6009) + std::to_string(p) + (PaalLengte[p] == 0 ? Tekst(6010) : "."));
        return;
      }
    }
    if (!(std::fabs(PaalStijfheid[p]) <= MaxStijfheid)) {
      WeigerenBerekening(Tekst(6030) + std::to_string(p) + Tekst(6031));
      return;
    }
    const VectorType& kop = PaalKoppen[p];
    if (!(std::fabs(kop.x) <= MaxCoordinaat && std::fabs(kop.y) <= MaxCoordinaat && std::fabs(kop.z) <= MaxCoordinaat)) {
      WeigerenBerekening(Tekst(6026) + std::to_string(p) + Tekst(6027));
      return;
    }
  }
  if (AantalPalen >= 1) BepalenGroep();
  for (auto& rij : StijfheidsMatrix) rij.Vullen(0.0);
  for (int p = 1; p <= AantalPalen; ++p) {
    HellingsHoeken[p] = HellingsHoek(PaalHelling[p]);
    Componenten w = PaalVector(HellingsHoeken[p], RichtingsHoeken[p], Verschil(PaalKoppen[p], GroepsMidden));
    for (int i = 4; i <= 6; ++i) w[i] /= GroepsLengte;
    for (int i = 1; i <= 6; ++i) PaalVectoren[i][p] = w[i];
    const double k = PaalStijfheid[p];
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) StijfheidsMatrix[i][j] += k * w[i] * w[j];
  }
  BepalenMechanisme();
}

namespace {
// The cap's displacement u with its translation taken at point p instead.
Componenten VerplaatsingIn(const Componenten& u, const VectorType& p) {
  const VectorType t = KopVerplaatsing(u, p);
  Componenten v = u;
  v[1] = t.x;
  v[2] = t.y;
  v[3] = t.z;
  return v;
}

// A load given at point q moved to the point q is measured from:
// M += q x F.
Componenten BelastingVerplaatst(Componenten b, const VectorType& q) {
  const double F1 = b[1], F2 = b[2], F3 = b[3];
  b[4] += q.y * F3 - q.z * F2;
  b[5] += q.z * F1 - q.x * F3;
  b[6] += q.x * F2 - q.y * F1;
  return b;
}
}  // namespace

Componenten GroepsVerplaatsing(const Componenten& u) { return VerplaatsingIn(u, GroepsMidden); }

Componenten OorsprongVerplaatsing(const Componenten& g) {
  return VerplaatsingIn(g, VectorType{-GroepsMidden.x, -GroepsMidden.y, -GroepsMidden.z});
}

Componenten GroepsBelasting(Componenten b) {
  // M += (q - c) x F, then in kN at the group's size.
  b = BelastingVerplaatst(b, Verschil(ReferentiePunt, GroepsMidden));
  for (int i = 4; i <= 6; ++i) b[i] /= GroepsLengte;
  return b;
}

namespace {
// The movements no pile resists: along X and Y and about the vertical axis,
// when every pile is vertical (their rows of the stiffness are zero).
constexpr int horizontaal[] = {2, 3, 4};
bool ZonderHorizontaleStijfheid() {
  if (AantalPalen < 1) return false;
  for (int i : horizontaal)
    for (int j = 1; j <= 6; ++j)
      if (StijfheidsMatrix[i][j] != 0.0) return false;
  return true;
}

// Vertical piles that hold the cap vertically and against tilting, and
// nothing else: their three free movements are exactly the horizontal ones.
bool AlleenVerticaalVrij() { return MechanismeVrijheden == 3 && ZonderHorizontaleStijfheid(); }
}  // namespace

bool GevalDraagbaar(int geval, Reeks<bool, 1, 6>& ontbrekend) {
  ontbrekend.Vullen(false);
  if (MechanismeVrijheden == 0) return true;
  const Componenten b = GroepsBelasting(Belastingen[geval]);
  // Vertical piles carry a vertical load and moments about the horizontal
  // axes by their axial forces alone; the cap then stays where it is
  // horizontally.
  if (AlleenVerticaalVrij() && b[2] == 0.0 && b[3] == 0.0 && b[4] == 0.0) return true;
  // The share of the load along the free movements is what no pile can
  // take: its components are where equilibrium is missing. A load the piles
  // could balance still leaves the cap free to move: then the free
  // movements themselves are named.
  Componenten onbalans{};
  double schaal = 0, grootste = 0, vrij = 0;
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) onbalans[i] += Mechanisme[i][j] * b[j];
    schaal = std::max(schaal, std::fabs(b[i]));
  }
  for (int i = 1; i <= 6; ++i) {
    grootste = std::max(grootste, std::fabs(onbalans[i]));
    vrij = std::max(vrij, Mechanisme[i][i]);
  }
  const bool perLast = grootste > OnbalansGrens * schaal;
  for (int i = 1; i <= 6; ++i)
    ontbrekend[i] = perLast ? std::fabs(onbalans[i]) >= 0.1 * grootste : Mechanisme[i][i] >= 0.1 * vrij;
  return false;
}

void EliminerenStijfheidsMatrix() {
  // Loads moved from the reference point to the origin, only to refuse an
  // absurd one: it would give displacements that look like instability (or
  // overflow). Say which case holds it.
  for (int c = 1; c <= AantalBelastingGevallen; ++c) {
    for (double x : BelastingVerplaatst(Belastingen[c], ReferentiePunt))
      if (!(std::fabs(x) <= MaxBelasting)) {
        WeigerenBerekening(Tekst(6024) + std::to_string(c) + Tekst(6025));
        return;
      }
    WerkBelastingen[c] = GroepsBelasting(Belastingen[c]);
  }
  WerkMatrix = StijfheidsMatrix;
  // A group with free movements carries no case (the report says so per
  // case), except vertical piles under vertical loads and moments about the
  // horizontal axes: their three horizontal movements are held at zero (a
  // unit stiffness under a zero load), which changes no pile force.
  if (AlleenVerticaalVrij())
    for (int i : horizontaal) WerkMatrix[i][i] = 1.0;
  else if (MechanismeVrijheden > 0)
    return;
  // An overflowing assembly cannot be solved; it must not turn into NaN.
  for (const auto& rij : WerkMatrix)
    for (double a : rij)
      if (!std::isfinite(a)) {
        MeldingNietOplosbaar();
        return;
      }
  Matrix6& A = WerkMatrix;
  for (int k = 1; k <= 5; ++k) {
    for (int j = k; j <= 6; ++j) {
      if (std::fabs(A[k][k]) <= std::fabs(A[j][k])) {
        std::swap(A[k], A[j]);
        for (int c = 1; c <= AantalBelastingGevallen; ++c) std::swap(WerkBelastingen[c][k], WerkBelastingen[c][j]);
      }
    }
    for (int j = k + 1; j <= 6; ++j) {
      if (A[k][k] == 0.0) {
        MeldingNietOplosbaar();
        return;
      }
      const double f = A[j][k] / A[k][k];
      for (int c = k + 1; c <= 6; ++c) A[j][c] -= f * A[k][c];
      A[j][k] = f;
    }
  }
  for (const auto& rij : A)
    for (double a : rij)
      if (!std::isfinite(a)) {
        MeldingNietOplosbaar();
        return;
      }
}

bool OplossenBelastingGeval(Componenten& u, int geval) {
  Reeks<bool, 1, 6> ontbrekend;
  if (!GevalDraagbaar(geval, ontbrekend)) return false;
  const Matrix6& A = WerkMatrix;
  Componenten b = WerkBelastingen[geval];
  for (int i = 1; i <= 6; ++i)
    for (int m = 1; m < i; ++m) b[i] -= A[i][m] * b[m];
  Componenten g{};
  for (int i = 6; i >= 1; --i) {
    if (A[i][i] == 0.0) {
      MeldingNietOplosbaar();
      return false;
    }
    double s = b[i];
    for (int m = i + 1; m <= 6; ++m) s -= A[i][m] * g[m];
    g[i] = s / A[i][i];
    if (!std::isfinite(g[i])) {
      MeldingNietOplosbaar();
      return false;
    }
  }
  for (int i = 4; i <= 6; ++i) g[i] /= GroepsLengte;
  u = OorsprongVerplaatsing(g);
  return true;
}

void BerekenenPaalKrachten(PaalTabel<double>& krachten, const Componenten& u) {
  // In the group's frame: about the origin a head 1E+05 m away would take
  // its movement as the difference of two large ones.
  Componenten g = GroepsVerplaatsing(u);
  for (int i = 4; i <= 6; ++i) g[i] *= GroepsLengte;
  const auto& w = PaalVectoren;
  for (int p = 1; p <= AantalPalen; ++p) {
    double wu = 0;
    wu += w[1][p] * g[1];
    wu += w[2][p] * g[2];
    wu += w[3][p] * g[3];
    wu += w[4][p] * g[4];
    wu += w[5][p] * g[5];
    wu += w[6][p] * g[6];
    krachten[p] = -PaalStijfheid[p] * wu;
  }
}

namespace {
Componenten OpgeslagenVerplaatsing(int geval, bool combinatie) {
  const TVervormingenPlot& v = combinatie ? VervormingenCombinatie : VervormingenBasis;
  Componenten u{};
  if (geval >= 1 && geval < static_cast<int>(v.size())) u = v[geval];
  return u;
}

// A point of the cap (plan X, Y and depth Z) moved by the cap's
// displacement U magnified F times: the point plus F times its movement as
// KopVerplaatsing gives it, the movement the report prints and the pile
// forces come from. The rotations about the horizontal axes move a point
// below the origin sideways too; a picture drawn another way would put the
// heads where the report does not.
void VerplaatstPunt(const Componenten& U, double F, double X, double Y, double Z, double& Xn, double& Yn,
                    double& Zn) {
  const VectorType d = KopVerplaatsing(U, VectorType{Z, X, Y});
  Xn = X + F * d.y;
  Yn = Y + F * d.z;
  Zn = Z + F * d.x;
}
}  // namespace

bool ResultaatAanwezig(int geval, bool combinatie) {
  const std::vector<bool>& geldig = combinatie ? CombinatieGeldig : BasisGeldig;
  return geval >= 1 && geval < static_cast<int>(geldig.size()) && geldig[static_cast<std::size_t>(geval)];
}

VectorType OpgeslagenKopVerplaatsing(int paal, int geval, bool combinatie) {
  return KopVerplaatsing(OpgeslagenVerplaatsing(geval, combinatie), PaalKoppen[paal]);
}

void VerplaatstePositiePaal(int paal, int geval, bool combinatie, double factor, double& X, double& Y,
                            double& Z) {
  const VectorType& kop = PaalKoppen[paal];
  VerplaatstPunt(OpgeslagenVerplaatsing(geval, combinatie), factor, kop.y, kop.z, kop.x, X, Y, Z);
}

double VerplaatstePositiePunt(double X, double Y, double Z) {
  double Xn, Yn, Zn;
  VerplaatstPunt(OpgeslagenVerplaatsing(GekozenBelastingGeval, PlotCombinatie), VergrotingsFactor, X, Y, Z, Xn,
                 Yn, Zn);
  return Zn;
}

}  // namespace tarvelo
