#include "ormitra/vensterkern/Kansfuncties.h"

#include <algorithm>
#include <cmath>

#include "ormitra/analyses/Verdelingen.h"

namespace ormitra::plots {

namespace {

constexpr int AantalPunten = 100;

// The legend of each code 1..9.
constexpr int legenda[10] = {0, 1261, 1262, 1263, 1270, 1274, 1275, 1276, 1267, 1268};

bool NormaalSoort(int Code) { return Code == 1 || Code == 2 || Code == 3 || Code == 9; }

void Bereik(const std::vector<TPunt>& punten, double& xmin, double& xmax, double& ymax) {
  xmin = xmax = ymax = 0;
  if (punten.empty()) return;
  xmin = xmax = punten.front().x;
  ymax = punten.front().y;
  for (const TPunt& p : punten) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymax = std::max(ymax, p.y);
  }
}

}  // namespace

TKansFiguur BerekenenKansFiguur(int Code, double Peil, double P1, double P2, double P3) {
  TKansFiguur f;
  if (Code < 1 || Code > 9) return f;
  f.Geldig = true;
  f.Legenda = legenda[Code];
  const bool normaal = NormaalSoort(Code);
  f.Markeer = normaal ? Peil : P1;
  const double a = P1, b = P2, c = P3;
  double x0 = 0, x1 = 0;
  if (normaal) {
    f.NietTePlotten = P1 == 0;
    x0 = Peil - 3.6 * P1;
    x1 = Peil + 3.6 * P1;
  } else if (Code == 4) {
    f.NietTePlotten = b == 0;
    x0 = a;
    x1 = a + 3.6 * b;
  } else if (Code == 5 || Code == 6) {
    f.NietTePlotten = b <= 0;
    x0 = a - 5 * b;
    x1 = a + 5 * b;
  } else if (Code == 7) {
    f.NietTePlotten = b <= 0 || c <= 0;
    x0 = a;
    x1 = a + 3.6 * b;
  } else {
    // Uniform on [a, b]: the whole support, nothing outside it.
    f.NietTePlotten = b <= a;
    x0 = a;
    x1 = b;
  }
  if (f.NietTePlotten) return f;

  const double stap = (x1 - x0) / (AantalPunten - 1);
  // The normal kinds take the level as their mean, P1 as their deviation
  // and P2 as their bound; the others a, b, c.
  const TVerdeling v = normaal ? TVerdeling{Code, Peil, P1, 0, 0, P2} : TVerdeling{Code, 0, 0, a, b, c};
  if (GeldigeParameters(v)) {
    for (int k = 0; k < AantalPunten; ++k) {
      const double x = k == AantalPunten - 1 ? x1 : x0 + k * stap;
      const TKansen w = Kansen(v, x);
      if (!w.Binnen || !std::isfinite(w.f) || !std::isfinite(w.F)) continue;
      f.Dichtheid.push_back({x, w.f});
      f.Cumulatief.push_back({x, w.F});
    }
  }
  double ymax = 0, dummy = 0;
  Bereik(f.Dichtheid, f.XMin, f.XMax, ymax);
  Bereik(f.Cumulatief, f.XMinCumulatief, f.XMaxCumulatief, dummy);
  f.XMin = std::floor(f.XMin);
  f.XMax = std::ceil(f.XMax);
  f.XMinCumulatief = std::floor(f.XMinCumulatief);
  f.XMaxCumulatief = std::ceil(f.XMaxCumulatief);
  f.YMax = ymax;
  f.YAs = std::ceil(10 * ymax) / 10;
  return f;
}

}  // namespace ormitra::plots
