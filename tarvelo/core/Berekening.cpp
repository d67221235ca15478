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
// stiffness, wherever the origin lies. The report prints the cap's
// displacement there too, at the middle of the pile heads.

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "tarvelo/core/Bereiken.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/RTFFormatting.h"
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
  // Squares of at most 3E+12 m2: the root of the largest is taken once.
  double kwadraat = 0;
  for (int p = 1; p <= AantalPalen; ++p) {
    const VectorType r = Verschil(PaalKoppen[p], GroepsMidden);
    kwadraat = std::max(kwadraat, r.x * r.x + r.y * r.y + r.z * r.z);
  }
  // Heads in one point give the cap no stiffness against any rotation; any
  // length then shows that.
  GroepsLengte = kwadraat > 0 ? std::sqrt(kwadraat) : 1.0;
}

using Vierkant = std::array<std::array<double, 6>, 6>;

// The piles' vectors weighted by the roots of their stiffnesses, column by
// column (a column per component, a row per pile), filled by the assembly:
// the work space of the triangle below, kept between calculations.
std::array<std::vector<double>, 6> GewogenVectoren;

// The triangle R with R'R = K of the piles' weighted vectors, by Householder
// reflections of their columns: per column one pass along the piles for its
// length and its products with the columns after it, side by side, and one
// to reflect those. A rotation per pile and component, each with a root of
// its own, had cost more than all the rest of the solution of a hundred
// cases. Backward stable as those rotations were: R holds K's square root
// to the rounding of its largest entry. (The entries are at most the root
// of 1E+12 kN/m times a unit vector: no square overflows, and entries whose
// squares underflow are nothing beside any stiffness.)
Vierkant DriehoekVanPalen() {
  const std::size_t n = AantalPalen;
  std::array<double*, 6> a;
  for (std::size_t i = 0; i < 6; ++i) a[i] = GewogenVectoren[i].data();
  Vierkant R{};
  for (std::size_t j = 0; j < 6 && j < n; ++j) {
    const double* x = a[j];
    // s[j] = x'x, s[m] = x'y_m for the columns m after j (those before it
    // are summed too, unused: six sums side by side in registers cost less
    // than fewer of them through memory).
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0;
    for (std::size_t p = j; p < n; ++p) {
      const double xp = x[p];
      s0 += xp * a[0][p], s1 += xp * a[1][p], s2 += xp * a[2][p];
      s3 += xp * a[3][p], s4 += xp * a[4][p], s5 += xp * a[5][p];
    }
    const std::array<double, 6> s = {s0, s1, s2, s3, s4, s5};
    if (!(s[j] > 0)) {
      for (std::size_t m = j + 1; m < 6; ++m) R[j][m] = a[m][j];
      continue;
    }
    // v = x - alfa e_j, with v'v = 2 alfa (alfa - x_j) and v'y = x'y -
    // alfa y_j; the reflection I - 2 v v' / v'v takes x onto alfa e_j.
    const double xj = x[j], alfa = (xj > 0 ? -1.0 : 1.0) * std::sqrt(s[j]);
    const double tweeOverVV = 1.0 / (alfa * (alfa - xj));
    a[j][j] = xj - alfa;
    for (std::size_t m = j + 1; m < 6; ++m) {
      double* y = a[m];
      const double f = (s[m] - alfa * y[j]) * tweeOverVV;
      for (std::size_t p = j; p < n; ++p) y[p] -= f * x[p];
      R[j][m] = y[j];
    }
    R[j][j] = alfa;
  }
  return R;
}

// The movements of the cap that no pile resists. The singular values of
// the triangle R of the piles' weighted vectors, by one-sided Jacobi
// rotations of its columns, are the roots of the stiffness's own values,
// found to the rounding of the largest rather than to its square. The free
// movements are the right singular vectors of the values below VrijGrens
// of the largest; Mechanisme becomes the projection onto them.
void BepalenMechanisme() {
  Vierkant R = DriehoekVanPalen();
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
  for (auto& kolom : GewogenVectoren) kolom.resize(AantalPalen);
  for (int p = 1; p <= AantalPalen; ++p) {
    HellingsHoeken[p] = HellingsHoek(PaalHelling[p]);
    Componenten w = PaalVector(HellingsHoeken[p], RichtingsHoeken[p], Verschil(PaalKoppen[p], GroepsMidden));
    for (int i = 4; i <= 6; ++i) w[i] /= GroepsLengte;
    for (int i = 1; i <= 6; ++i) PaalVectoren[i][p] = w[i];
    const double k = PaalStijfheid[p], wortel = std::sqrt(std::max(k, 0.0));
    for (int i = 0; i < 6; ++i) GewogenVectoren[static_cast<std::size_t>(i)][static_cast<std::size_t>(p - 1)] = wortel * w[i + 1];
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

namespace {
// The load of a case with its moments about the group's middle:
// M += (q - c) x F.
Componenten BelastingOmMidden(const Componenten& b) {
  return BelastingVerplaatst(b, Verschil(ReferentiePunt, GroepsMidden));
}
}  // namespace

Componenten GroepsBelasting(Componenten b) {
  // In kN at the group's size.
  b = BelastingOmMidden(b);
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
  // could balance leaves nothing marked: equilibrium is there, and what
  // fails is that the cap is free to move (VrijeBewegingen names how).
  Componenten onbalans{};
  double schaal = 0, grootste = 0;
  for (int i = 1; i <= 6; ++i) {
    for (int j = 1; j <= 6; ++j) onbalans[i] += Mechanisme[i][j] * b[j];
    schaal = std::max(schaal, std::fabs(b[i]));
  }
  for (int i = 1; i <= 6; ++i) grootste = std::max(grootste, std::fabs(onbalans[i]));
  if (grootste > OnbalansGrens * schaal)
    for (int i = 1; i <= 6; ++i) ontbrekend[i] = std::fabs(onbalans[i]) >= 0.1 * grootste;
  return false;
}

namespace {
// The rows 1 .. draaiingen of the echelon form are rotations, the rows after
// them up to rijen pure translations. A rotation joined by a free
// translation is no other movement than the rotation alone: the echelon
// form joins them wherever a free translation is not along an axis (two
// planes of piles through one line, turned in the plan, turn about that
// line and slide along it, and the form gave the turn a screw's pitch that
// was only the tangent of the angle of the turn). Each rotation loses its
// share along the free translations, so the same group names the same
// movements however it lies.
void ZonderVrijeTranslaties(Matrix6& M, int draaiingen, int rijen) {
  constexpr double Nul = 1e-9;
  std::vector<std::array<double, 3>> basis;
  for (int r = draaiingen + 1; r <= rijen; ++r) {
    std::array<double, 3> t{M[r][1], M[r][2], M[r][3]};
    for (const auto& e : basis) {
      const double d = t[0] * e[0] + t[1] * e[1] + t[2] * e[2];
      for (int i = 0; i < 3; ++i) t[static_cast<std::size_t>(i)] -= d * e[static_cast<std::size_t>(i)];
    }
    const double lengte = std::hypot(t[0], t[1], t[2]);
    if (!(lengte > Nul)) continue;
    for (double& x : t) x /= lengte;
    basis.push_back(t);
  }
  for (int r = 1; r <= draaiingen; ++r)
    for (const auto& e : basis) {
      const double d = M[r][1] * e[0] + M[r][2] * e[1] + M[r][3] * e[2];
      for (int i = 1; i <= 3; ++i) M[r][i] -= d * e[static_cast<std::size_t>(i - 1)];
    }
}
}  // namespace

std::vector<Componenten> VrijeBewegingen() {
  // The rows of the projection span the free movements. Reduced to their
  // echelon form, with the rotations about X, Y and Z first and then the
  // translations along them, they give one basis whatever the order of the
  // piles or the rounding of the decomposition: each movement has a unit
  // component that the others lack, so an all-vertical group is free along
  // X and Y and about the vertical through its middle, and a group whose
  // pile axes meet in one point turns about three axes through it.
  constexpr int volgorde[6] = {5, 6, 4, 2, 3, 1};
  // The projection's entries are of order one and carry the rounding of
  // the decomposition, some 1E-12: below these they are zero.
  constexpr double SpilGrens = 1e-6, Nul = 1e-9;
  Matrix6 M = Mechanisme;
  std::vector<Componenten> bewegingen;
  int rij = 1, draaiingen = 0;
  for (int k : volgorde) {
    if (rij > 6) break;
    int spil = rij;
    for (int r = rij + 1; r <= 6; ++r)
      if (std::fabs(M[r][k]) > std::fabs(M[spil][k])) spil = r;
    if (!(std::fabs(M[spil][k]) > SpilGrens)) continue;
    std::swap(M[rij], M[spil]);
    const double d = M[rij][k];
    for (int j = 1; j <= 6; ++j) M[rij][j] /= d;
    M[rij][k] = 1.0;
    for (int r = 1; r <= 6; ++r) {
      if (r == rij || M[r][k] == 0.0) continue;
      const double f = M[r][k];
      for (int j = 1; j <= 6; ++j) M[r][j] -= f * M[rij][j];
      M[r][k] = 0.0;
    }
    if (k >= 4) ++draaiingen;
    ++rij;
  }
  ZonderVrijeTranslaties(M, draaiingen, rij - 1);
  for (int r = 1; r < rij; ++r) {
    Componenten v = M[r];
    for (double& x : v)
      if (std::fabs(x) < Nul) x = 0.0;
    for (int i = 4; i <= 6; ++i) v[i] /= GroepsLengte;
    bewegingen.push_back(v);
  }
  return bewegingen;
}

std::string PuntTekst(const VectorType& p) {
  return "X = " + Vast(p.y, 0, 3) + ", Y = " + Vast(p.z, 0, 3) + ", Z = " + Vast(p.x, 0, 3) + " m";
}

std::string GroepsMiddenTekst() { return PuntTekst(GroepsMidden); }

void EliminerenStijfheidsMatrix() {
  // An absurd load would give displacements that look like instability (or
  // overflow): it is refused, naming its case. Its moments are taken about
  // the group's middle, where the cap is solved: about the origin of a site
  // plan 1E+06 m away an ordinary load of a large group would exceed the
  // bound by its arm alone.
  for (int c = 1; c <= AantalBelastingGevallen; ++c) {
    Componenten b = BelastingOmMidden(Belastingen[c]);
    for (double x : b)
      if (!(std::fabs(x) <= MaxBelasting)) {
        WeigerenBerekening(Tekst(6024) + std::to_string(c) + Vervangen(Tekst(6025), "%1", GroepsMiddenTekst()));
        return;
      }
    for (int i = 4; i <= 6; ++i) b[i] /= GroepsLengte;
    WerkBelastingen[c] = b;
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
