// A spring's law taken as fixed straight pieces for the kink path must be the
// spring routine's own law at every displacement: the stress the routine's
// line gives there, held between its limits.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Knikwetten.h"
#include "ormitra/model/Rekeninvoer.h"

using namespace ormitra;

namespace {

double Geklemd(double s, double Min, double Max) { return std::clamp(s, Min, std::max(Min, Max)); }

// The stress of the fixed law at u, on the piece its displacement is on.
double StukSpanning(const TKnikWet& w, double u) {
  const TWetLijn& L = w.Lijnen[static_cast<std::size_t>(w.Stuk(u))];
  return Geklemd(L.V + w.Teken * L.k * u, w.Min, w.Max);
}

// The stress of the spring routine's line at u.
double RoutineSpanning(const TRekeninvoer& I, int fase, const TWetBron& b, double u) {
  const TWetLijn L = WetLijnOpVerplaatsing(I, fase, b, u);
  return Geklemd(L.V + b.Teken * L.k * u, b.Min, b.Max);
}

struct TGeval {
  std::string naam;
  int fase;
  TWetBron bron;
};

TRekeninvoer Invoer() {
  TRekeninvoer invoer{};
  invoer.Grondinvoer.TriLineairKnikpuntA = 0.5;
  invoer.Grondinvoer.TriLineairKnikpuntB = 0.8;
  return invoer;
}

// Laws of every kind the spring routine gives: linear and tri-linear, in a
// first phase and after a phase that ended at a limit or on a branch.
std::vector<TGeval> Gevallen() {
  // A left-side spring between 10 and 110 through 40 at u = 0 with modulus
  // 1000; the tri-linear one has k2 500 and k3 200 (branch points at
  // 0.02, 0.13 and 0.47 m on its passive side).
  TWetBron lineair{.Grond = true, .Teken = 1, .Basis = 40, .k = 1000, .Min = 10, .Max = 110, .Water = 5};
  TWetBron tri = lineair;
  tri.TriLineair = true;
  tri.Tri = {1000, 500, 200, 10, 40, 110};
  std::vector<TGeval> gevallen;
  gevallen.push_back({"linear, first phase", 1, lineair});
  gevallen.push_back({"tri-linear, first phase", 1, tri});
  // Ended the phase before at its passive limit of 100 at 0.08 m (its line
  // at 120): it moves back from there, and on from there too, its limit
  // being higher now.
  TWetBron passief = lineair;
  passief.Geschiedenis = true;
  passief.ToestandVorig = u'P';
  passief.UVorig = 0.08;
  passief.PassiefVorig = 100;
  passief.ActiefVorig = 10;
  gevallen.push_back({"after the passive limit", 2, passief});
  // Ended it at its active limit of 10 at 0.05 m on the right side (its
  // line at -10), the limit now 12.
  TWetBron actief = lineair;
  actief.Teken = -1;
  actief.Min = 12;
  actief.Geschiedenis = true;
  actief.ToestandVorig = u'A';
  actief.UVorig = 0.05;
  actief.PassiefVorig = 110;
  actief.ActiefVorig = 10;
  gevallen.push_back({"after the active limit", 2, actief});
  // A tri-linear spring that reached its second branch at 0.1 m: 60 + 0.08
  // x 30 / 0.11.
  TWetBron triVorig = tri;
  triVorig.Geschiedenis = true;
  triVorig.ToestandVorig = u'K';
  triVorig.UVorig = 0.1;
  triVorig.TriVorig = triVorig.MVorig = 60 + 0.08 * 30 / 0.11;
  gevallen.push_back({"tri-linear after its branch", 2, triVorig});
  gevallen.push_back({"tri-linear, its memory above the branch", 2, [&] {
                        TWetBron b = tri;
                        b.MVorig = 100;
                        return b;
                      }()});
  return gevallen;
}

// Every displacement from -1 to 1 m in steps of 0.1 mm, and each side of
// every point of change of law w (at a point itself the routine may take
// either line).
std::vector<double> Punten(const TKnikWet& w) {
  std::vector<double> punten;
  for (int i = -10000; i <= 10000; ++i) punten.push_back(i * 1e-4 + 3e-8);
  for (const double k : w.Knikken) punten.insert(punten.end(), {k - 1e-9, k + 1e-9});
  return punten;
}

TEST(KinkLaws, TheFixedPiecesAreTheSpringRoutinesLawEverywhere) {
  const TRekeninvoer invoer = Invoer();
  for (const TGeval& g : Gevallen()) {
    SCOPED_TRACE(g.naam);
    const TKnikWet w = KnikWetMaken(invoer, g.fase, g.bron);
    ASSERT_EQ(w.Lijnen.size(), w.Knikken.size() + 1);
    EXPECT_TRUE(std::is_sorted(w.Knikken.begin(), w.Knikken.end()));
    for (const double u : Punten(w)) {
      const double verwacht = RoutineSpanning(invoer, g.fase, g.bron, u);
      ASSERT_NEAR(StukSpanning(w, u), verwacht, 1e-7 * (1 + std::fabs(verwacht))) << "u = " << u;
    }
  }
  // The tri-linear law bends where its branches meet, and nowhere else on
  // its active side.
  const TKnikWet w = KnikWetMaken(invoer, 1, Gevallen()[1].bron);
  for (const double k : {0.02, 0.13, 0.47})
    EXPECT_TRUE(std::any_of(w.Knikken.begin(), w.Knikken.end(), [k](double x) { return std::fabs(x - k) < 1e-9; })) << k;
  EXPECT_TRUE(std::none_of(w.Knikken.begin(), w.Knikken.end(), [](double x) { return x < 0; }));
}

TEST(KinkLaws, TheFrictionOnEachPieceIsTheFrictionTheSpringTotalsCount) {
  // The totals of the springs count a node's wall friction as its limit's
  // stress times the tangent of its wall-friction angle where the node is
  // held at that limit, else as the friction of the stress on its line:
  // none at the neutral stress (40 here), straight to the limits' values.
  // The friction the kink path puts in its system on the piece the law is
  // on at u (its line, its limit, its side of the neutral stress) must be
  // that, and a piece's friction straight in u.
  const TRekeninvoer invoer = Invoer();
  for (TGeval g : Gevallen()) {
    SCOPED_TRACE(g.naam);
    TWetBron& b = g.bron;
    b.Wrijving = true;
    b.Actief = b.Min;
    b.Neutraal = 40;
    b.Passief = b.Max;
    b.TanActief = 0.3;
    b.TanPassief = 0.45;
    const TKnikWet w = KnikWetMaken(invoer, g.fase, b);
    for (const double u : Punten(w)) {
      const TWetLijn L = WetLijnOpVerplaatsing(invoer, g.fase, b, u);
      const double lijn = L.V + b.Teken * L.k * u;
      const int grens = lijn <= b.Min ? -1 : lijn >= b.Max ? 1
                                                           : 0;
      const double verwacht = grens < 0   ? b.Actief * b.TanActief
                              : grens > 0 ? b.Passief * b.TanPassief
                                          : WandwrijvingSpanning(lijn, b.Actief, b.Neutraal, b.Passief, b.TanActief, b.TanPassief);
      const TWrijvingLijn t = WrijvingOpStuk(w, w.Stuk(u), grens, lijn < b.Neutraal ? -1 : 1, u);
      ASSERT_NEAR(t.Bij(u), verwacht, 1e-7 * (1 + std::fabs(verwacht))) << "u = " << u;
    }
  }
}

}  // namespace
