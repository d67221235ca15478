// The rigid cap: six degrees of freedom, each pile a two-force member with
// axial stiffness EA/L. The 6 x 6 stiffness is assembled once, factorised
// once, and every base case and combination term reuses the factors.

#include <cmath>
#include <numbers>

#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/core/ResourceLocalizer.h"

namespace tarvelo {

namespace {
constexpr double pi = std::numbers::pi;
}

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
  for (auto& rij : StijfheidsMatrix) rij.Vullen(0.0);
  for (int p = 1; p <= AantalPalen; ++p) {
    HellingsHoeken[p] = HellingsHoek(PaalHelling[p]);
    const Componenten w = PaalVector(HellingsHoeken[p], RichtingsHoeken[p], PaalKoppen[p]);
    for (int i = 1; i <= 6; ++i) PaalVectoren[i][p] = w[i];
    const double k = PaalStijfheid[p];
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j) StijfheidsMatrix[i][j] += k * w[i] * w[j];
  }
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
}  // namespace

void EliminerenStijfheidsMatrix() {
  // Loads moved from the reference point to the origin: M += q x F.
  const VectorType& q = ReferentiePunt;
  for (int c = 1; c <= AantalBelastingGevallen; ++c) {
    Componenten b = Belastingen[c];
    const double F1 = b[1], F2 = b[2], F3 = b[3];
    b[4] += q.y * F3 - q.z * F2;
    b[5] += q.z * F1 - q.x * F3;
    b[6] += q.x * F2 - q.y * F1;
    WerkBelastingen[c] = b;
    // An absurd load would give displacements that look like instability
    // (or overflow): say which case holds it.
    for (double x : b)
      if (!(std::fabs(x) <= MaxBelasting)) {
        WeigerenBerekening(Tekst(6024) + std::to_string(c) + Tekst(6025));
        return;
      }
  }
  WerkMatrix = StijfheidsMatrix;
  // Vertical piles give the cap no stiffness along X and Y nor about the
  // vertical axis: those three rows of the stiffness are zero. A case that
  // loads the cap there cannot be carried, and saying so beats the zero
  // pivot the elimination would meet. A case that does not is carried by
  // the piles' axial forces alone: those three movements are held at zero
  // (a unit stiffness under a zero load), which changes no pile force.
  if (ZonderHorizontaleStijfheid()) {
    for (int c = 1; c <= AantalBelastingGevallen; ++c)
      for (int i : horizontaal)
        if (WerkBelastingen[c][i] != 0.0) {
          WeigerenBerekening(Tekst(6662) + std::to_string(c) + Tekst(6663));
          return;
        }
    for (int i : horizontaal) WerkMatrix[i][i] = 1.0;
  }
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
  const Matrix6& A = WerkMatrix;
  Componenten b = WerkBelastingen[geval];
  for (int i = 1; i <= 6; ++i)
    for (int m = 1; m < i; ++m) b[i] -= A[i][m] * b[m];
  for (int i = 6; i >= 1; --i) {
    if (A[i][i] == 0.0) {
      MeldingNietOplosbaar();
      return false;
    }
    double s = b[i];
    for (int m = i + 1; m <= 6; ++m) s -= A[i][m] * u[m];
    u[i] = s / A[i][i];
    if (!std::isfinite(u[i])) {
      MeldingNietOplosbaar();
      return false;
    }
  }
  return true;
}

void BerekenenPaalKrachten(PaalTabel<double>& krachten, const Componenten& u) {
  const auto& w = PaalVectoren;
  for (int p = 1; p <= AantalPalen; ++p) {
    double wu = 0;
    wu += w[1][p] * u[1];
    wu += w[2][p] * u[2];
    wu += w[3][p] * u[3];
    wu += w[4][p] * u[4];
    wu += w[5][p] * u[5];
    wu += w[6][p] * u[6];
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
