#include "ormitra/model/Invoerregels.h"

#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/Invoerrecords.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }
std::string N(int n) { return std::to_string(n); }

}  // namespace

std::string AnkerLengteFout(int p, bool Links, int i) {
  const auto& lengte = Links ? Verankering.AnkerLengteLinks : Verankering.AnkerLengteRechts;
  if (lengte[p][i] > 0) return {};
  return T(796) + N(p) + T(Links ? 797 : 804) + N(i) + T(798);
}

std::string AnkerFout(int p, bool Links, int i) {
  const int type = (Links ? Verankering.AnkerTypeNrLinks : Verankering.AnkerTypeNrRechts)[p][i];
  const double diepte = (Links ? Verankering.AnkerDiepteLinks : Verankering.AnkerDiepteRechts)[p][i];
  if (type < 1) return T(Links ? 1379 : 1387) + N(i) + T(1380);
  if (type > Verankering.AantalAnkerTypes) return T(Links ? 1381 : 1388) + N(i) + T(1382) + N(Verankering.AantalAnkerTypes);
  if (!Rekenopties.NiveausTovNAP && diepte < 0) return T(1383) + N(i) + T(Links ? 1384 : 1389);
  return AnkerLengteFout(p, Links, i);
}

std::string AnkerTypeFout(int t) {
  const auto& v = Verankering;
  if (!(v.AnkerTypeEModulus[t] > 0)) return T(1370) + N(t) + T(1371);
  if (!(v.AnkerTypeOppervlak[t] > 0)) return T(1372) + N(t) + T(1371);
  if (!(v.AnkerTypeVloeikracht[t] > 0)) return T(1373) + N(t) + T(1371);
  if (Rekenopties.ProbabilistischeBerekening && v.AnkerTypeVloeikrachtSigma[t] < 0) return T(1374) + N(t) + T(1375);
  return {};
}

std::string NormaalkrachtFout(int p) {
  if (NormaalkrachtWand.Kracht[p] == 0 || !PeilBovenWand(NormaalkrachtWand.Plaats[p])) return {};
  return T(1324) + N(p) + T(1856);
}

std::string WandEModulusFout() {
  if (!Wand.DamwandGekozen || Wand.EModulusWand > 0) return {};
  return T(1209);
}

std::string VloeispanningFout(int s) {
  const double fy = Wand.DamwandEig.Vloeispanning[s];
  if (!Wand.DamwandGekozen || !(fy > MaxVloeispanning)) return {};
  // The value as the user typed it: 2001, not 2.00E+03.
  return Invullen(T(6893), {N(s), FormatFloat("0.######", fy)});
}

}  // namespace ormitra
