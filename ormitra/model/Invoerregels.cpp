#include "ormitra/model/Invoerregels.h"

#include <cmath>

#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }
std::string N(int n) { return std::to_string(n); }
// A value as typed: 0.02, and a small one with its exponent (9E-7, not
// 0.000001).
std::string Getypt(double x) {
  return FormatFloat(x == 0 || std::fabs(x) >= 1e-3 ? "0.######" : "0.#####E-0", x);
}

}  // namespace

std::string AnkerLengteFout(const TVerankering& V, int p, bool Links, int i) {
  const auto& lengte = Links ? V.AnkerLengteLinks : V.AnkerLengteRechts;
  if (lengte[p][i] > 0) return {};
  return T(796) + N(p) + T(Links ? 797 : 804) + N(i) + T(798);
}

std::string AnkerFout(const TVerankering& V, const TRekenopties& Opties, int p, bool Links, int i) {
  const int type = (Links ? V.AnkerTypeNrLinks : V.AnkerTypeNrRechts)[p][i];
  const double diepte = (Links ? V.AnkerDiepteLinks : V.AnkerDiepteRechts)[p][i];
  if (type < 1) return T(Links ? 1379 : 1387) + N(i) + T(1380);
  if (type > V.AantalAnkerTypes) return T(Links ? 1381 : 1388) + N(i) + T(1382) + N(V.AantalAnkerTypes);
  if (!Opties.NiveausTovNAP && diepte < 0) return T(1383) + N(i) + T(Links ? 1384 : 1389);
  return AnkerLengteFout(V, p, Links, i);
}

std::string AnkerTypeFout(const TVerankering& v, const TRekenopties& Opties, int t) {
  if (!(v.AnkerTypeEModulus[t] > 0)) return T(1370) + N(t) + T(1371);
  if (!(v.AnkerTypeOppervlak[t] > 0)) return T(1372) + N(t) + T(1371);
  if (!(v.AnkerTypeVloeikracht[t] > 0)) return T(1373) + N(t) + T(1371);
  if (Opties.ProbabilistischeBerekening && v.AnkerTypeVloeikrachtSigma[t] < 0) return T(1374) + N(t) + T(1375);
  return {};
}

std::string NormaalkrachtFout(const TNormaalkrachtWand& Nw, const TRekenopties& Opties, const TWandInvoer& W, int p) {
  if (Nw.Kracht[p] == 0 || !PeilBovenWand(Nw.Plaats[p], Opties, W)) return {};
  return T(1324) + N(p) + T(1856);
}

std::string WandEModulusFout(const TWandInvoer& W) {
  if (!W.DamwandGekozen || W.EModulusWand > 0) return {};
  return T(1209);
}

std::string VloeispanningFout(const TWandInvoer& W, int s) {
  const double fy = W.DamwandEig.Vloeispanning[s];
  if (!W.DamwandGekozen || !(fy > MaxVloeispanning)) return {};
  // The value as the user typed it: 2001, not 2.00E+03.
  return Invullen(T(6893), {N(s), FormatFloat("0.######", fy)});
}

std::string AfbreekfoutKleinFout(const TKansinstellingen& K, int j, bool Beta) {
  const double x = Beta ? K.AfbreekfoutBeta[j] : K.AfbreekfoutBetrouwbaarheidsfunctie[j];
  const double Min = Beta ? MinAfbreekfoutBeta : MinAfbreekfoutProcent;
  if (!(x > 0) || x >= Min) return {};
  return Invullen(T(Beta ? 7875 : 7874), {T(954 + j), Getypt(x), Getypt(Min)});
}

}  // namespace ormitra
