// The Culmann analyses against closed forms: Coulomb's coefficients for a
// homogeneous dry soil under a level or planar sloping surface, Jaky's rest
// coefficient, the trial-wedge force of a line load, the strip-load stress of
// the neutral coefficient; and the slope check, the wedge records and the
// drivers over phases.

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <new>
#include <cstring>
#include <memory>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "ormitra/engine/Waterspanning.h"
#include "ormitra/model/Rekeninvoer.h"
#include "test_culmann_proef.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/CulmannWig.h"
#include "ormitra/engine/Verhang.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/engine/PartieleFactoren.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

// Counts the allocations of the whole test program, so a test can show that
// a stretch of code allocates nothing.
namespace {
std::atomic<long> toewijzingen{0};
}
void* operator new(std::size_t n) {
  ++toewijzingen;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
// Out of line: inlined beside a new that GCC takes for its own, the free
// looks like a mismatch to it (-Wmismatched-new-delete, optimised builds).
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace ormitra::proef {
namespace {

// ---------------------------------------------------------------------------
// Homogeneous dry soil: Coulomb in every step, both analyses, both sides.

struct TCoulombGeval {
  double phi, delta, beta;
  bool geknikt;
};

class CulmannCoulomb : public CulmannWedge, public ::testing::WithParamInterface<TCoulombGeval> {};

TEST_P(CulmannCoulomb, FictitiousLambdasAreCoulombsInEveryStep) {
  const auto [phi, delta, beta] = std::tuple{GetParam().phi, GetParam().delta, GetParam().beta};
  const double tb = std::tan(beta * Rad);
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    Grond(z, 0, 0, phi, delta);
    // A planar surface rising at beta (depths are negative above the wall top).
    Maaiveld(z, {{0, 0}, {1000, -1000 * tb}});
  }
  Analyseren(GetParam().geknikt);

  // The search runs over a continuous inclination: the active maximum and
  // the passive minimum are Coulomb's, to the precision of the search (the
  // whole degrees alone fall short by up to 0.07 %).
  const double Ka = CoulombActief(phi, delta, beta), Kp = CoulombPassief(phi, delta, beta);
  for (auto* tabellen : {&O.FictieveLabdaActiefLinks, &O.FictieveLabdaActiefRechts}) {
    for (int i = 1; i <= 40; ++i) EXPECT_NEAR((*tabellen)[1][1][i], Ka, 1e-8 * Ka) << "step " << i;
  }
  for (auto* tabellen : {&O.FictieveLabdaPassiefLinks, &O.FictieveLabdaPassiefRechts}) {
    for (int i = 1; i <= 40; ++i) EXPECT_NEAR((*tabellen)[1][1][i], Kp, 1e-8 * Kp) << "step " << i;
  }
  // Step depths: the tops 0, 0.5, ..., 19.5 and the toe 20.
  for (int i = 1; i <= 41; ++i) EXPECT_DOUBLE_EQ(O.CulmannDiepteRechts[1][1][i], i <= 40 ? (i - 1) * 0.5 : 20.0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CulmannCoulomb,
    ::testing::Values(TCoulombGeval{30, 0, 0, false}, TCoulombGeval{30, 0, 0, true}, TCoulombGeval{30, 20, 0, false},
                      TCoulombGeval{30, 20, 0, true}, TCoulombGeval{35, 23.3, 0, false},
                      TCoulombGeval{35, 23.3, 0, true}, TCoulombGeval{25, 10, 0, false},
                      TCoulombGeval{40, 0, 0, true}, TCoulombGeval{20, 0, 0, false},
                      // planar sloping surfaces, rising (beta > 0) and falling
                      TCoulombGeval{30, 0, 10, false}, TCoulombGeval{30, 0, 10, true},
                      TCoulombGeval{30, 20, 15, false}, TCoulombGeval{30, 20, 15, true},
                      TCoulombGeval{35, 10, -10, false}, TCoulombGeval{30, 0, -15, true}),
    [](const ::testing::TestParamInfo<TCoulombGeval>& i) {
      // 23.3 as 23p3, -10 as min10
      const auto getal = [](double x) {
        std::ostringstream o;
        o << std::fabs(x);
        std::string s = o.str();
        for (char& c : s)
          if (c == '.') c = 'p';
        return (x < 0 ? "min" : "") + s;
      };
      return "phi" + getal(i.param.phi) + "_delta" + getal(i.param.delta) + "_beta" + getal(i.param.beta) +
             (i.param.geknikt ? "_kinked" : "_straight");
    });

TEST_F(CulmannWedge, NeutralLambdaIsJakysOnAFlatSurface) {
  for (const auto& [phi, delta] : {std::pair{30.0, 0.0}, {30.0, 20.0}, {35.0, 23.3}, {20.0, 0.0}, {40.0, 10.0}}) {
    for (bool geknikt : {false, true}) {
      for (Zijde z : {Zijde::Links, Zijde::Rechts}) Grond(z, 0, 0, phi, delta);
      Analyseren(geknikt);
      // K0 = 1 - sin phi (Jaky); the active coefficient stays below it and
      // the passive one above it, so neither limit moves it.
      for (int i = 1; i <= 40; ++i) {
        EXPECT_NEAR(O.FictieveLabdaNeutraalRechts[1][1][i], 1 - std::sin(phi * Rad), 1e-12) << phi << " step " << i;
        EXPECT_NEAR(O.FictieveLabdaNeutraalLinks[1][1][i], 1 - std::sin(phi * Rad), 1e-12) << phi << " step " << i;
      }
    }
  }
}

TEST_F(CulmannWedge, WorkedExampleForcesAndPressuresOfADryLayer) {
  // phi 30, delta 0, gamma 18, L = 20, N = 40: the active force at depth D is
  // 1/2 gamma D^2 / 3 (75 kN/m at D = 5), so the pressure of a step is
  // gamma z / 3 at its middle; the passive one gamma z * 3.
  Analyseren(false);
  for (int i = 1; i <= 40; ++i) {
    const double zm = (i - 0.5) * 0.5;
    EXPECT_NEAR(O.CulmannGronddruk[1][1][i][2], 18 * zm / 3, 1e-9) << "step " << i;
    EXPECT_NEAR(O.CulmannGronddruk[1][1][i][3], 18 * zm * 3, 1e-9) << "step " << i;
    EXPECT_NEAR(O.CulmannGronddrukPlot[1][1][i][0], 18 * zm / 3, 1e-9) << "step " << i;
  }
  // The passive pass ran last: its force at D = 5 (step 10) is 675 kN/m.
  EXPECT_NEAR(Rekenrun->Culmann.Krachten[10], 675.0, 1e-9);
}

TEST_F(CulmannWedge, ToeJustBelowTheSurfaceGetsNoForce) {
  // L = 20, N = 40: a toe less than 0.01 L = 0.2 m below the surface at the
  // wall gets no force. Surface at 3.0 m: the toe at 3.5 m counts; at 3.35 m
  // it does not, so its step (3.35..3.5 m) has no pressure, and the next
  // step takes the whole force of the 4.0 m wedge, 1/2 18 0.65^2 / 3 over
  // 0.5 m, in the straight and the kinked analysis alike.
  for (bool geknikt : {false, true}) {
    Maaiveld(Zijde::Rechts, {{0, 3.0}, {100, 3.0}});
    Analyseren(geknikt);
    EXPECT_NEAR(O.CulmannGronddruk[1][1][7][2], 0.5 * 18 * 0.5 * 0.5 / 3 / 0.5, 1e-9);
    EXPECT_DOUBLE_EQ(O.CulmannDiepteRechts[1][1][7], 3.0);
    Maaiveld(Zijde::Rechts, {{0, 3.35}, {100, 3.35}});
    Analyseren(geknikt);
    EXPECT_EQ(O.CulmannGronddruk[1][1][7][2], 0);
    EXPECT_DOUBLE_EQ(O.CulmannDiepteRechts[1][1][7], 3.35);
    EXPECT_NEAR(O.CulmannGronddruk[1][1][8][2], 0.5 * 18 * 0.65 * 0.65 / 3 / 0.5, 1e-9);
  }
}

TEST_F(CulmannWedge, StraightAndKinkedAgreeForALayerWithLoads) {
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    Grond(z, 0, -2, 32, 12, 17);
    Maaiveld(z, {{0, 0.5}, {4, -1}, {9, -1.5}, {30, -1.5}});
  }
  Rekeninvoer.GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1;
  Rekeninvoer.GekniktMaaiveldLasten.LijnAfstandRechts[1][1] = 2.5;
  Rekeninvoer.GekniktMaaiveldLasten.LijnGrootteRechts[1][1] = 30;
  Rekeninvoer.GekniktMaaiveldLasten.AantalBloklastenRechts[1] = 1;
  Rekeninvoer.GekniktMaaiveldLasten.BlokBeginRechts[1][1] = 3;
  Rekeninvoer.GekniktMaaiveldLasten.BlokEindRechts[1][1] = 8;
  Rekeninvoer.GekniktMaaiveldLasten.BlokGrootteRechts[1][1] = 10;
  Analyseren(false);
  const auto a = O.FictieveLabdaActiefRechts[1][1], n = O.FictieveLabdaNeutraalRechts[1][1];
  const auto p = O.FictieveLabdaPassiefRechts[1][1];
  const auto d = O.CulmannGronddruk[1][1];
  Analyseren(true);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_NEAR(O.FictieveLabdaActiefRechts[1][1][i], a[i], 1e-12) << "step " << i;
    EXPECT_NEAR(O.FictieveLabdaNeutraalRechts[1][1][i], n[i], 1e-12) << "step " << i;
    EXPECT_NEAR(O.FictieveLabdaPassiefRechts[1][1][i], p[i], 1e-12) << "step " << i;
    for (int k = 0; k <= 3; ++k) EXPECT_NEAR(O.CulmannGronddruk[1][1][i][k], d[i][k], 1e-9);
  }
}

// A surface rising 3 m between 4 and 10 m from the wall, a 40 kN/m line load
// at 3 m and a 15 kN/m2 block load from 12 to 18 m on the right side, over
// two rows (the lower one from 3 m) of phi 30 and delta 20.
class CulmannKinkedAgainstStraight : public CulmannWedge {
 protected:
  void Opzetten(double gammaBoven, double gammaOnder) {
    Grond(Zijde::Rechts, 0, 0, 30, 20, gammaBoven);
    Grond(Zijde::Rechts, 1, 3, 30, 20, gammaOnder);
    Maaiveld(Zijde::Rechts, {{0, 0}, {4, 0}, {10, -3}, {100, -3}});
    Rekeninvoer.GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1;
    Rekeninvoer.GekniktMaaiveldLasten.LijnAfstandRechts[1][1] = 3;
    Rekeninvoer.GekniktMaaiveldLasten.LijnGrootteRechts[1][1] = 40;
    Rekeninvoer.GekniktMaaiveldLasten.AantalBloklastenRechts[1] = 1;
    Rekeninvoer.GekniktMaaiveldLasten.BlokBeginRechts[1][1] = 12;
    Rekeninvoer.GekniktMaaiveldLasten.BlokEindRechts[1][1] = 18;
    Rekeninvoer.GekniktMaaiveldLasten.BlokGrootteRechts[1][1] = 15;
  }
  // The force on the wall above the toe of every step, rebuilt from the
  // pressures of the right side (kind 2 active, 3 passive).
  std::vector<double> Kracht(int soort) const {
    std::vector<double> F(41, 0.0);
    for (int i = 1; i <= 40; ++i)
      F[i] = F[i - 1] + O.CulmannGronddruk[1][1][i][soort] *
                            (O.CulmannDiepteRechts[1][1][i + 1] - O.CulmannDiepteRechts[1][1][i]);
    return F;
  }
};

TEST_F(CulmannKinkedAgainstStraight, IdenticalRowsGiveTheStraightThrust) {
  // The row boundary lies between two rows of one soil: the critical plane
  // through it is the straight one, so both analyses agree at every step.
  Opzetten(18, 18);
  Analyseren(false);
  const std::vector<double> actief = Kracht(2), passief = Kracht(3);
  Analyseren(true);
  const std::vector<double> actiefK = Kracht(2), passiefK = Kracht(3);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_NEAR(actiefK[i], actief[i], 1e-9 * actief[i]) << "step " << i;
    EXPECT_NEAR(passiefK[i], passief[i], 1e-9 * passief[i]) << "step " << i;
  }
}

TEST_F(CulmannKinkedAgainstStraight, KinkedPlanesNeverGiveLessThrustThanStraightOnes) {
  // A kinked plane may turn at 3 m, a straight one may not: the active thrust
  // above every toe is at least the straight one, the passive at most.
  Opzetten(17, 18);
  Analyseren(false);
  const std::vector<double> actief = Kracht(2), passief = Kracht(3);
  Analyseren(true);
  const std::vector<double> actiefK = Kracht(2), passiefK = Kracht(3);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_GE(actiefK[i], actief[i] - 1e-9 * actief[i]) << "step " << i;
    EXPECT_LE(passiefK[i], passief[i] + 1e-9 * passief[i]) << "step " << i;
  }
}

// Left side: a layer of phi 15 from 3 to 6 m between phi 32 above and phi 40
// below, the surface rising from 0.5 m at the wall to -1.5 m at 9 m, a
// 30 kN/m line load 5 m from the wall; a 12 m wall in steps of 0.3 m.
class CulmannKinkedThroughASoftLayer : public CulmannWedge {
 protected:
  void SetUp() override {
    CulmannWedge::SetUp();
    Rekeninvoer.Wand.LengteWand = 12;
    Grond(Zijde::Links, 0, -2, 32, 12, 17);
    Grond(Zijde::Links, 1, 3, 15, 10, 17);
    Grond(Zijde::Links, 2, 6, 40, 12, 19);
    Maaiveld(Zijde::Links, {{0, 0.5}, {4, -1}, {9, -1.5}, {30, -1.5}});
    Rekeninvoer.GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 1;
    Rekeninvoer.GekniktMaaiveldLasten.LijnAfstandLinks[1][1] = 5;
    Rekeninvoer.GekniktMaaiveldLasten.LijnGrootteLinks[1][1] = 30;
  }

  // The active force of a kinked plane with its toe at z in the lowest row:
  // segments at the inclinations t[0] (from the toe to 6 m), t[1] (6 to 3 m)
  // and t[2] (from 3 m to the surface), tangents from the vertical. Each
  // slice presses on the wall by the force polygon of its own row, under
  // the weight of everything above its plane: the rows between it and the
  // surface row and the soil of the surface row up to the surface, and the
  // loads over its width.
  static double Kracht(const culmann::TGegevens& g, double z, const std::array<double, 3>& t) {
    const auto E = [&](int r, double h, double tan, double T, double W) {
      const double a = std::atan(tan), d = g.Delta[r] * Rad;
      return culmann::SchijfKracht(true, {std::sin(a), std::cos(a), tan}, std::tan(g.Phi[r] * Rad), std::sin(d),
                                   std::cos(d), 0, h, T, W);
    };
    double som = 0, x0 = 0;
    const double boven[] = {6, 3};
    double y = z;
    for (int k = 0; k < 2; ++k) {
      const int r = 2 - k;
      const double h = y - boven[k], x1 = x0 + h * t[k];
      double tussen = 0;  // full rows between the surface row and this one
      for (int q = 1; q < r; ++q) tussen += g.GewichtDroog[q] * (g.D[q + 1] - g.D[q]);
      int i = 1;
      const double yb = culmann::MaaiveldDiepte(g, x1, i);
      const double W = tussen * (x1 - x0) + g.GewichtDroog[0] * culmann::OppervlakTotNiveau(g, x0, x1, 3, yb) +
                       culmann::Belasting(g, x0, x1);
      som += E(r, h, t[k], g.GewichtDroog[r] * h * h * t[k] / 2, W);
      x0 = x1;
      y = boven[k];
    }
    double xs = 0, ys = 0;
    culmann::Uittredepunt(g, x0, 3, t[2], xs, ys);
    const double h = 3 - ys;
    const double W = g.GewichtDroog[0] * culmann::OppervlakTotNiveau(g, x0, xs, ys, ys) + culmann::Belasting(g, x0, xs);
    return som + E(0, h, t[2], std::max(0.0, g.GewichtDroog[0] * h * h * t[2] / 2), W);
  }
  // The largest over the inclinations 0.5, 1.5, .., 89.5 degrees of each
  // segment, the three chosen together (none of them a trial of the search,
  // which starts from whole degrees).
  static double GrootsteKracht(const culmann::TGegevens& g, double z) {
    std::vector<double> tan;
    for (double a = 0.5; a < 90; a += 1) tan.push_back(std::tan(a * Rad));
    double beste = 0;
    for (double t0 : tan)
      for (double t1 : tan)
        for (double t2 : tan) beste = std::max(beste, Kracht(g, z, {t0, t1, t2}));
    return beste;
  }
};

TEST_F(CulmannKinkedThroughASoftLayer, ThrustKeepsRisingThroughTheFrictionalLayerBelow) {
  Analyseren(true);
  culmann::TGegevens g{*Rekenrun};
  culmann::Laden(Run, g, 1, Zijde::Links);
  ASSERT_TRUE(culmann::TaludControleren(g));
  ASSERT_EQ(g.n, 2);
  // The force above each toe, rebuilt from the active pressures of the left
  // side (kind 0).
  std::vector<double> F(41, 0.0);
  for (int i = 1; i <= 40; ++i)
    F[i] = F[i - 1] + O.CulmannGronddruk[1][1][i][0] * (O.CulmannDiepteLinks[1][1][i + 1] - O.CulmannDiepteLinks[1][1][i]);
  // Toes 6.3 .. 12 m lie in the phi 40 row: no step there loses its pressure
  // (a force that fell with depth would leave a pressure of 0), and the
  // coefficients stay near those of straight planes, 0.25 to 0.26 here.
  for (int i = 21; i <= 40; ++i) {
    EXPECT_GT(O.FictieveLabdaActiefLinks[1][1][i], 0.2) << "step " << i;
    EXPECT_LT(O.FictieveLabdaActiefLinks[1][1][i], 0.35) << "step " << i;
  }
  // Against every kinked plane of the grid, where the soft layer makes the
  // plane kink and the load lies within reach of its upper segments: never
  // below the grid's best, and above it only by what lies between its
  // inclinations. (Segments chosen one by one fell 5 to 10 % short here.)
  for (int i : {21, 22, 23, 24, 26, 30}) {
    const double z = i * 0.3, grid = GrootsteKracht(g, z);
    EXPECT_GE(F[i], grid * (1 - 1e-4)) << "toe " << z;
    EXPECT_LE(F[i], grid * (1 + 1e-3)) << "toe " << z;
  }
}

// ---------------------------------------------------------------------------
// Loads on the surface.

// The active trial wedge of a level dry surface with delta 0 and a line load
// Q at distance a: E(alpha) = (1/2 gamma z^2 tan alpha + Q [a <= z tan alpha])
// cot(alpha + phi) (force polygon of a wedge whose plane makes alpha with the
// wall), the largest over a continuous alpha. Each side of the plane through
// the load, alpha_a = atan(a / z), is smooth with one maximum, found by
// ternary search; with the load the maximum may also lie at alpha_a itself.
double LijnlastWig(double z, double gamma, double phi, double Q, double a) {
  const double p = phi * Rad, alfaA = std::atan(a / z);
  const auto E = [&](double alfa, double q) { return (0.5 * gamma * z * z * std::tan(alfa) + q) / std::tan(alfa + p); };
  const auto grootste = [&](double l, double r, double q) {
    for (int k = 0; k < 200; ++k) {
      const double m1 = l + (r - l) / 3, m2 = r - (r - l) / 3;
      (E(m1, q) < E(m2, q) ? l : r) = E(m1, q) < E(m2, q) ? m1 : m2;
    }
    return std::max({E(l, q), E(r, q), E(alfaA, Q)});
  };
  const double recht = std::numbers::pi / 2 - p;  // beyond it the force turns negative
  return std::max(grootste(1e-9, std::min(alfaA, recht), 0), alfaA < recht ? grootste(alfaA, recht, Q) : 0.0);
}

class CulmannLineLoad : public CulmannWedge, public ::testing::WithParamInterface<bool> {};

TEST_P(CulmannLineLoad, LineLoadRaisesThePressureAsTheWedgeSays) {
  Analyseren(GetParam());
  const auto zonder = O.CulmannGronddruk[1][1];
  Rekeninvoer.GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1;
  Rekeninvoer.GekniktMaaiveldLasten.LijnAfstandRechts[1][1] = 3;
  Rekeninvoer.GekniktMaaiveldLasten.LijnGrootteRechts[1][1] = 20;
  Analyseren(GetParam());
  // The pressures add up to the wedge force at every step toe. The force on
  // the wall above any depth never drops below the one without the load; the
  // pressure rises where the load enters the wedges (deeper down it falls a
  // little below the unloaded one as the critical plane turns back).
  double som = 0, somZonder = 0;
  bool hoger = false;
  for (int i = 1; i <= 40; ++i) {
    som += O.CulmannGronddruk[1][1][i][2] * 0.5;
    somZonder += zonder[i][2] * 0.5;
    const double wig = LijnlastWig(i * 0.5, 18, 30, 20, 3);
    EXPECT_NEAR(som, wig, 1e-8 * wig) << "step " << i;
    EXPECT_GE(som, somZonder - 1e-9);
    hoger = hoger || O.CulmannGronddruk[1][1][i][2] > zonder[i][2] + 1;
    // The left side carries no load and keeps Coulomb's pressure.
    EXPECT_NEAR(O.CulmannGronddruk[1][1][i][0], zonder[i][0], 1e-12);
  }
  EXPECT_TRUE(hoger);
  // Shallow wedges do not reach the load: their toes lie above 3 m tan 60.
  EXPECT_DOUBLE_EQ(O.CulmannGronddruk[1][1][1][2], zonder[1][2]);
}

INSTANTIATE_TEST_SUITE_P(BothAnalyses, CulmannLineLoad, ::testing::Bool());

// ---------------------------------------------------------------------------
// A kinked surface: the extreme wedge between two whole degrees.

// The trial wedge written out on its own for one homogeneous dry layer
// (c = 0) behind a vertical wall, x from the wall, depths positive down. The
// plane rises from the toe (0, z) at theta from the wall and leaves the soil
// where it first meets the surface polyline; the wedge is the polygon of the
// wall, the plane and the surface (area by the shoelace formula). Force
// polygon, x away from the wall and y up: the weight (0, -W); the wall's
// force P (1, +-tan delta); the soil's reaction on the plane, R (n -+ tan phi
// u) with n = (-cos theta, sin theta) its normal into the wedge and u = (sin
// theta, cos theta) its upward direction: the active wedge slides down along
// it and down the wall, the passive one up. P + R + W = 0 gives the
// horizontal force P.
struct TDitch {
  std::vector<std::pair<double, double>> punten;  // (x, depth); the first at the wall
  double gamma, phi, delta;

  double Diepte(double x) const {
    for (size_t i = 1; i < punten.size(); ++i)
      if (x <= punten[i].first) {
        const auto [x0, y0] = punten[i - 1];
        const auto [x1, y1] = punten[i];
        return y0 + (x - x0) / (x1 - x0) * (y1 - y0);
      }
    return punten.back().second;
  }
  // Horizontal force of the wedge at theta (radians), or NaN without
  // equilibrium.
  double Kracht(double z, double theta, bool actief) const {
    const double t = std::tan(theta);
    // Exit: the first x where the plane's depth z - x / t reaches the surface
    // (it may leave the soil over the ditch and enter it again beyond); on
    // each segment the difference of the two depths is linear.
    double xs = 0;
    for (size_t i = 1; i < punten.size(); ++i) {
      const auto [x0, y0] = punten[i - 1];
      const auto [x1, y1] = punten[i];
      const double v0 = (z - x0 / t) - y0, v1 = (z - x1 / t) - y1;  // > 0: the plane lies in the soil
      if (v0 > 0 && v1 <= 0) {
        xs = x0 + v0 / (v0 - v1) * (x1 - x0);
        break;
      }
      xs = x1 + ((z - x1 / t) - y1) * t;  // beyond the last point the surface is level
    }
    std::vector<std::pair<double, double>> veelhoek{{0, z}, {xs, z - xs / t}};
    for (size_t i = punten.size(); i-- > 0;)
      if (punten[i].first < xs && punten[i].first > 0) veelhoek.push_back(punten[i]);
    veelhoek.push_back({0, punten[0].second});
    double A = 0;
    for (size_t i = 0; i < veelhoek.size(); ++i) {
      const auto [xa, ya] = veelhoek[i];
      const auto [xb, yb] = veelhoek[(i + 1) % veelhoek.size()];
      A += xa * yb - xb * ya;
    }
    const double W = gamma * std::fabs(A) / 2;
    const double tp = std::tan(phi * Rad), td = std::tan(delta * Rad);
    const double s = std::sin(theta), c = std::cos(theta), teken = actief ? 1 : -1;
    // Pn (1, teken td) + Rn (-c + teken tp s, s + teken tp c) = (0, W)
    const double a11 = 1, a12 = -c + teken * tp * s, a21 = teken * td, a22 = s + teken * tp * c;
    const double det = a11 * a22 - a12 * a21;
    const double Pn = -a12 * W / det, Rn = a11 * W / det;
    return Pn > 0 && Rn > 0 ? Pn : std::nan("");
  }
  // The extreme over a continuous theta from 1 to 89 degrees, the range of
  // the trial planes (on the ditch's side a shallow passive wedge keeps
  // getting lighter towards a level plane): the best of 4000 samples, then
  // golden section between its neighbours, keeping the best force seen (the
  // force is unimodal there, with the extreme possibly at a bend, or at a
  // jump where the plane passes a corner of the ditch).
  double Extreem(double z, bool actief) const {
    double hoogste = -1e300;
    const auto score = [&](double th) {
      const double E = Kracht(z, th, actief);
      const double s = std::isnan(E) ? -1e300 : (actief ? E : -E);
      hoogste = std::max(hoogste, s);
      return s;
    };
    const int n = 4000;
    const double begin = 1 * Rad, stap = 88 * Rad / n;
    int beste = 0;
    for (int i = 0; i <= n; ++i)
      if (score(begin + i * stap) >= hoogste) beste = i;
    double a = begin + std::max(beste - 1, 0) * stap, b = begin + std::min(beste + 1, n) * stap;
    const double r = (std::sqrt(5.0) - 1) / 2;
    while (b - a > 1e-13) {
      const double x1 = b - r * (b - a), x2 = a + r * (b - a);
      (score(x1) >= score(x2) ? b : a) = score(x1) >= score(x2) ? x2 : x1;
    }
    return actief ? hoogste : -hoogste;
  }
  // The same over whole degrees only.
  double ExtreemGraden(double z, bool actief) const {
    double beste = actief ? -1e300 : 1e300;
    for (int d = 1; d <= 89; ++d) {
      const double E = Kracht(z, d * Rad, actief);
      if (!std::isnan(E)) beste = actief ? std::max(beste, E) : std::min(beste, E);
    }
    return beste;
  }
};

class CulmannDitch : public CulmannWedge, public ::testing::WithParamInterface<bool> {};

TEST_P(CulmannDitch, ExtremeWedgeOfAKinkedSurfaceIsFoundBetweenWholeDegrees) {
  // A ditch 1.5 m deep, 2 m from the wall, with 1:1 banks; phi 27.5, delta
  // 2/3 phi; a 10 m wall in 40 steps.
  const TDitch sloot{{{0, 0}, {2, 0}, {3.5, 1.5}, {5, 1.5}, {6.5, 0}, {100, 0}}, 18, 27.5, 27.5 * 2 / 3};
  Rekeninvoer.Wand.LengteWand = 10;
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    Grond(z, 0, 0, sloot.phi, sloot.delta);
    Maaiveld(z, sloot.punten);
  }
  Analyseren(GetParam());
  // The left side ran last: its passive forces per step toe remain. The
  // right side's active pressures add up to its active force at every toe.
  double actief = 0, fout = 0;
  for (int i = 1; i <= 40; ++i) {
    const double z = i * 0.25;
    actief += O.CulmannGronddruk[1][1][i][2] * 0.25;
    const double Ea = sloot.Extreem(z, true), Ep = sloot.Extreem(z, false);
    EXPECT_NEAR(actief, Ea, 1e-7 * Ea) << "step " << i;
    EXPECT_NEAR(Rekenrun->Culmann.Krachten[i], Ep, 1e-7 * Ep) << "step " << i;
    fout = std::max(fout, sloot.ExtreemGraden(z, false) / Ep - 1);
  }
  // Whole degrees alone would give passive forces up to 2.8 % too high here.
  EXPECT_GT(fout, 0.02);
}

INSTANTIATE_TEST_SUITE_P(BothAnalyses, CulmannDitch, ::testing::Bool());

TEST_F(CulmannWedge, LineLoadOnAStripBoundaryCountsInTheNextStrip) {
  // A line load at x = 0.05 L = 1 m lies in strip 2 (1..2 m, centre 1.5 m,
  // factor 2 - 1.5/20): the neutral coefficient gains the strip-load stress
  // Z 2 Q xm^2 z / (pi (xm^2 + z^2)^2) over the effective stress gamma z.
  Rekeninvoer.GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1;
  Rekeninvoer.GekniktMaaiveldLasten.LijnAfstandRechts[1][1] = 1.0;
  Rekeninvoer.GekniktMaaiveldLasten.LijnGrootteRechts[1][1] = 50;
  Analyseren(false);
  const double Z = 2 - 1.5 / 20, xm = 1.5;
  for (int i : {1, 4, 12, 40}) {
    const double z = (i - 0.5) * 0.5;
    const double extra = Z * 2 * 50 * xm * xm * z / (std::numbers::pi * std::pow(xm * xm + z * z, 2));
    const double K0 = 0.5 + extra / (18 * z);
    const double Ka = O.FictieveLabdaActiefRechts[1][1][i];
    // The active limit lifts K0 to 1.001 Ka where the load makes Ka larger.
    EXPECT_NEAR(O.FictieveLabdaNeutraalRechts[1][1][i], std::max(K0, Ka > K0 ? 1.001 * Ka : K0), 1e-12) << "step " << i;
  }
}

TEST(CulmannLoad, LimitsOfLineAndBlockLoads) {
  TRekenrun Run;
  culmann::TGegevens g{Run};
  g.nl = 1;
  g.LijnX[1] = 2;
  g.LijnQ[1] = 10;
  g.nk = 1;
  g.BlokX1[1] = -1;
  g.BlokX2[1] = 1;
  g.BlokQ[1] = 5;
  // A line load at either end of the range counts (in both slices that
  // meet there); a block load touching the start with its end does not.
  EXPECT_DOUBLE_EQ(culmann::Belasting(g, 1, 2), 10);
  EXPECT_DOUBLE_EQ(culmann::Belasting(g, 2, 3), 10);
  EXPECT_DOUBLE_EQ(culmann::Belasting(g, 0.5, 1.5), 5 * 0.5);
  EXPECT_DOUBLE_EQ(culmann::Belasting(g, 0, 3), 10 + 5 * 1);
}

// ---------------------------------------------------------------------------
// Slope check, wedge records, over-limit refusals.

TEST_F(CulmannWedge, SlopeThroughTwoLayersGivesTheMessageAndStops) {
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    Grond(z, 0, 0, 30, 0);
    Grond(z, 1, 5, 30, 0);
  }
  Maaiveld(Zijde::Rechts, {{0, 0}, {10, 6}, {20, 6}});
  O.FictieveLabdaActiefLinks[1][1][10] = -7;
  bool stop = false;
  CulmannLabdasAlleFasen(*Rekenrun, stop);
  EXPECT_TRUE(stop);
  ASSERT_EQ(foutlijst.size(), 1u);
  EXPECT_EQ(foutlijst[0],
            "The slope runs through two layers of soil. This is NOT allowed. The slope for this calculation method "
            "(Culmann) lie entirely into layer no. 1  It concerns the RIGHT side.");
  // The left side of the phase was not analysed.
  EXPECT_EQ(O.FictieveLabdaActiefLinks[1][1][10], -7);

  // The same surface on the left; the right one level again.
  foutlijst.clear();
  Maaiveld(Zijde::Rechts, {{0, 0}, {100, 0}});
  Maaiveld(Zijde::Links, {{0, 2}, {10, 6}});
  CulmannLabdasAlleFasen(*Rekenrun, stop);
  EXPECT_TRUE(stop);
  ASSERT_EQ(foutlijst.size(), 1u);
  EXPECT_EQ(foutlijst[0],
            "The slope runs through two layers of soil. This is NOT allowed. The slope for this calculation method "
            "(Culmann) lie entirely into layer no. 1  It concerns the LEFT side.");

  // One layer row only: no check applies.
  foutlijst.clear();
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) Grond(z, 0, 0, 30, 0);
  CulmannLabdasAlleFasen(*Rekenrun, stop);
  EXPECT_FALSE(stop);
  EXPECT_TRUE(foutlijst.empty());
}

TEST_F(CulmannWedge, WedgesOfTheCriticalPlanes) {
  std::memset(static_cast<void*>(&O.CulmannWiggen[1][1]), 0x45, sizeof O.CulmannWiggen[1][1]);
  double ongezet;
  std::memset(static_cast<void*>(&ongezet), 0x45, sizeof ongezet);
  Analyseren(false);
  // One top slice per step, from the wall at the toe to the level surface at
  // z tan(alpha): 60 degrees to the horizontal for the active wedge, 30 for
  // the passive one (phi 30, delta 0).
  for (int j = 1; j <= 40; ++j) {
    const double z = j * 0.5;
    const auto& r = O.CulmannWiggen[1][1][j].Rechts;
    EXPECT_DOUBLE_EQ(r[0], 0);
    EXPECT_DOUBLE_EQ(r[1], z);
    EXPECT_NEAR(r[2], z * std::tan(30 * Rad), 1e-9);
    EXPECT_DOUBLE_EQ(r[3], 0);
    EXPECT_NEAR(r[6], z * std::tan(60 * Rad), 1e-9);
    EXPECT_NEAR(O.CulmannWiggen[1][1][j].Links[2], r[2], 1e-12);
  }
  EXPECT_EQ(std::memcmp(&O.CulmannWiggen[1][1][41].Rechts[0], &ongezet, sizeof ongezet), 0);
}

TEST_F(CulmannWedge, KinkedWedgesFollowTheLayers) {
  std::memset(static_cast<void*>(&O.CulmannWiggen[1][1]), 0x45, sizeof O.CulmannWiggen[1][1]);
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    Grond(z, 0, 0, 30, 0);
    Grond(z, 1, 4, 35, 0, 19);
  }
  Analyseren(true);
  // A toe in the lower row: the lower segment ends on the row boundary at 4 m
  // and the top segment starts where it ended.
  bool gezien = false;
  for (int j = 1; j < 60; ++j) {
    const auto& r = O.CulmannWiggen[1][1][j].Rechts;
    if (r[1] > 4 && r[3] == 4) {
      const auto& boven = O.CulmannWiggen[1][1][j + 1].Rechts;
      EXPECT_DOUBLE_EQ(boven[0], r[2]);
      EXPECT_DOUBLE_EQ(boven[1], 4);
      EXPECT_DOUBLE_EQ(boven[3], 0);
      gezien = true;
    }
  }
  EXPECT_TRUE(gezien);
}

TEST_F(CulmannWedge, LengthBeyondTheCulmannStoreIsRefused) {
  Run.Toestand.LengteVariant = MaxLengtenCulmann + 1;
  bool stop = false;
  CulmannLabdasAlleFasen(*Rekenrun, stop);
  EXPECT_TRUE(stop);
  ASSERT_EQ(foutlijst.size(), 1u);
  EXPECT_EQ(foutlijst[0], CulmannLengteMelding());
  EXPECT_NE(foutlijst[0].find("20 wall lengths"), std::string::npos);
  Run.Toestand.LengteVariant = 1;
}

TEST_F(CulmannWedge, SideWithoutKinkPointsKeepsItsSurface) {
  Rekeninvoer.Peilen.AantalKnikpuntenLinks[1] = 0;
  Rekeninvoer.Peilen.MaaiveldLinks[1] = 2;
  Analyseren(false);
  EXPECT_EQ(Rekeninvoer.Peilen.MaaiveldLinks[1], 2);
  // Steps above 2 m get no coefficient; below it Coulomb's 1/3.
  EXPECT_EQ(O.FictieveLabdaActiefLinks[1][1][4], 0);
  EXPECT_NEAR(O.FictieveLabdaActiefLinks[1][1][10], 1.0 / 3, 1e-9);
  // The right side takes the depth of its first bend point.
  Maaiveld(Zijde::Rechts, {{0, 1}, {50, 1}});
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 7;
  Analyseren(false);
  EXPECT_EQ(Rekeninvoer.Peilen.MaaiveldRechts[1], 1);
}

TEST_F(CulmannWedge, TheWedgeSearchAllocatesNothing) {
  // Several rows, a bent surface and loads on both sides, 80 steps.
  Rekenrun->Opties.Culmann.AantalGlijvlakken = 80;
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    Grond(z, 0, -3, 28, 18);
    for (int r = 1; r <= 5; ++r) Grond(z, r, 2.5 * r, 28 + r, 10);
    Maaiveld(z, {{0, 0}, {3, -1}, {7, -2}, {12, -2.5}, {40, -2.5}});
  }
  Rekeninvoer.GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = Rekeninvoer.GekniktMaaiveldLasten.AantalBloklastenLinks[1] = 1;
  Rekeninvoer.GekniktMaaiveldLasten.LijnAfstandRechts[1][1] = 4;
  Rekeninvoer.GekniktMaaiveldLasten.LijnGrootteRechts[1][1] = 25;
  Rekeninvoer.GekniktMaaiveldLasten.BlokBeginLinks[1][1] = 2;
  Rekeninvoer.GekniktMaaiveldLasten.BlokEindLinks[1][1] = 6;
  Rekeninvoer.GekniktMaaiveldLasten.BlokGrootteLinks[1][1] = 10;
  for (bool geknikt : {false, true}) {
    Rekenrun->Opties.Culmann.KnikInGlijvlakken = geknikt;
    bool stop = true;
    const long voor = toewijzingen;
    CulmannLabdasAlleFasen(*Rekenrun, stop);
    EXPECT_EQ(toewijzingen - voor, 0) << (geknikt ? "kinked" : "straight");
    EXPECT_FALSE(stop);
    EXPECT_GT(Rekenrun->Culmann.WigAantal, 80);
  }
  // The counter does count: a refusal builds its message.
  Maaiveld(Zijde::Rechts, {{0, 0}, {10, 6}});
  bool stop = false;
  const long voor = toewijzingen;
  CulmannLabdasAlleFasen(*Rekenrun, stop);
  EXPECT_TRUE(stop);
  EXPECT_GT(toewijzingen - voor, 0);
}

TEST_F(CulmannWedge, NegativeEffectiveStressGivesQuickSand) {
  // Submerged soil lighter than water: the effective stress of every step is
  // negative, so each pass finds quick sand per step and the coefficients
  // are 0. The analysis itself writes nothing; told, each finding is one
  // warning.
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 0;
  Rekeninvoer.Grondlagen.GewichtNatRechts[1][0] = 8;
  Analyseren(false);
  EXPECT_TRUE(rapport.regels.empty());
  EXPECT_EQ(Rekenrun->Culmann.Drijfzand.size(), 2u * 40);
  SchrijvenDrijfzand(*Rekenrun);
  EXPECT_TRUE(Rekenrun->Culmann.Drijfzand.empty());
  int waarschuwingen = 0;
  for (const std::string& r : rapport.regels)
    if (r.find("'quick sand'") != std::string::npos) ++waarschuwingen;
  EXPECT_EQ(waarschuwingen, 2 * 40);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(O.FictieveLabdaActiefRechts[1][1][i], 0);
    EXPECT_EQ(O.FictieveLabdaPassiefRechts[1][1][i], 0);
    EXPECT_EQ(O.FictieveLabdaNeutraalRechts[1][1][i], 0);
  }
  // The dry left side is untouched by it.
  EXPECT_NEAR(O.FictieveLabdaActiefLinks[1][1][7], 1.0 / 3, 1e-9);
}

// ---------------------------------------------------------------------------
// Seepage and the strengths of a pass.

TEST_F(CulmannWedge, GradientOfTheWorkedExample) {
  // Toe at 10 m, water at 1 m left and 3 m right, surfaces at the wall top:
  // the left side is the high side, h_H = 9, h_O = 7, m = sqrt(63);
  // i_L = -0.7 * 2 / (9 + m), i_R = 0.7 * 2 / (7 + m); the water force of
  // each side i * h^2 / 2 * 9.81 over its own flow path (9 m left, 7 m right).
  Rekeninvoer.Rekenopties.GekniktMaaiveld = false;
  Rekeninvoer.Wand.LengteWand = 10;
  Rekeninvoer.Peilen.MaaiveldLinks[1] = Rekeninvoer.Peilen.MaaiveldRechts[1] = 0;
  Rekeninvoer.Peilen.Grondwaterstand[1][1] = 1;
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 3;
  Rekeninvoer.Grondlagen.GewichtNatLinks[1][0] = Rekeninvoer.Grondlagen.GewichtNatRechts[1][0] = 20;
  VerhangCorrectie(Run, 1);
  const double m = std::sqrt(63.0);
  EXPECT_NEAR(Run.Knoop.VerhangLinks, -1.4 / (9 + m), 1e-15);
  EXPECT_NEAR(Run.Knoop.VerhangRechts, 1.4 / (7 + m), 1e-15);
  EXPECT_NEAR(Run.Knoop.VerhangLinks, -0.08266, 5e-6);
  EXPECT_NEAR(Run.Knoop.VerhangRechts, 0.09373, 5e-6);
  EXPECT_NEAR(Run.Knoop.WaterkrachtVerhangLinks, -32.84, 5e-3);
  EXPECT_NEAR(Run.Knoop.WaterkrachtVerhangRechts, 1.4 / (7 + m) * 49 / 2 * 9.81, 1e-12);
  EXPECT_NEAR(Run.Knoop.WaterkrachtVerhangRechts, 22.53, 5e-3);
  EXPECT_NEAR(Run.Knoop.VolumegewichtVerhangLinks[0], 20 + 0.08266 * 9.81, 1e-3);
  EXPECT_NEAR(Run.Knoop.VolumegewichtVerhangRechts[0], 20 - 0.09373 * 9.81, 1e-3);

  // Equal levels: no gradient, the plain wet weights.
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 1;
  VerhangCorrectie(Run, 1);
  EXPECT_EQ(Run.Knoop.VerhangLinks, 0);
  EXPECT_EQ(Run.Knoop.WaterkrachtVerhangRechts, 0);
  EXPECT_EQ(Run.Knoop.VolumegewichtVerhangRechts[0], 20);
}

// A water level inside the one layer row, 2.1 m below the surface at the wall
// top on both sides (no gradient). Above it the soil weighs its dry 18, below
// it 20 - 9.81 = 10.19 effective, so at the middle of step 13 (6.25 m)
//   sigma'v = 18 * 2.1 + 10.19 * (6.25 - 2.1) = 37.8 + 42.2885 = 80.0885 kPa,
// not the 18 * 6.25 = 112.5 of a row dry to its bottom. The wedges weigh the
// same soil: the force of a planar wedge at a given inclination is a fixed
// multiple of the integral of sigma'v over its height, so its critical
// inclination is Coulomb's and every step's pressure is Coulomb's coefficient
// times sigma'v at its middle wherever sigma'v runs straight over the step
// (all but step 5, 2.0 to 2.5 m, which holds the water level).
class CulmannWaterInRow : public CulmannWedge, public ::testing::WithParamInterface<bool> {};

TEST_P(CulmannWaterInRow, RowCutByTheWaterLevelWeighsDryAboveAndSubmergedBelow) {
  Rekeninvoer.Peilen.Grondwaterstand[1][1] = Rekeninvoer.Peilen.Grondwaterstand[2][1] = 2.1;
  Analyseren(GetParam());
  const double Ka = CoulombActief(30, 0), Kp = CoulombPassief(30, 0);
  for (int i = 1; i <= 40; ++i) {
    const double zm = (i - 0.5) * 0.5;
    const double sv = 18 * std::min(zm, 2.1) + (20 - 9.81) * std::max(0.0, zm - 2.1);
    if (i == 5) continue;
    // The effective vertical stress, back from pressure and coefficient.
    EXPECT_NEAR(O.CulmannGronddruk[1][1][i][2] / O.FictieveLabdaActiefRechts[1][1][i], sv, 1e-9 * sv) << "step " << i;
    EXPECT_NEAR(O.CulmannGronddruk[1][1][i][1] / O.FictieveLabdaPassiefLinks[1][1][i], sv, 1e-9 * sv) << "step " << i;
    EXPECT_NEAR(O.FictieveLabdaActiefRechts[1][1][i], Ka, 1e-7 * Ka) << "step " << i;
    EXPECT_NEAR(O.FictieveLabdaPassiefLinks[1][1][i], Kp, 1e-7 * Kp) << "step " << i;
  }
  EXPECT_NEAR(O.CulmannGronddruk[1][1][13][2] / O.FictieveLabdaActiefRechts[1][1][13], 80.0885, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(BothAnalyses, CulmannWaterInRow, ::testing::Bool());

TEST_F(CulmannWedge, StrengthOfAPassWithAndWithoutFactors) {
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
  Rekenrun->Pass.Toestand.Combinatie = 2;
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) Grond(z, 0, 0, 30, 20);
  static TGrondlagen bewaard;
  bewaard = Rekeninvoer.Grondlagen;
  bool stop = true;
  CulmannLabdasFase(*Rekenrun, 1, true, stop, bewaard);
  EXPECT_FALSE(stop);
  // Combination 2 of approach 1 takes set 2, gamma_phi' = 1.25 (EN 1997-1
  // Annex A, M2): arctan(tan 30 / 1.25) = 24.79 degrees, while the wall
  // friction itself is divided: 20 / 1.25 = 16.
  ASSERT_DOUBLE_EQ(Rekenrun->Pass.Factoren.FactorPhiRechts[1][0][2], 1.25);
  EXPECT_NEAR(Rekeninvoer.Grondlagen.PhiRechts[1][0], 24.79, 5e-3);
  EXPECT_NEAR(Rekeninvoer.Grondlagen.DeltaActiefLinks[1][0], 16, 1e-12);
  EXPECT_NEAR(Rekeninvoer.Grondlagen.DeltaPassiefLinks[1][0], -16, 1e-12);
  // Twice gives the same: computed from the saved record each time.
  CulmannLabdasFase(*Rekenrun, 1, true, stop, bewaard);
  EXPECT_NEAR(Rekeninvoer.Grondlagen.PhiRechts[1][0], 24.79, 5e-3);
  // The coefficients follow the design strength (Coulomb for 24.79, 16).
  const double phid = Rekeninvoer.Grondlagen.PhiRechts[1][0];
  EXPECT_LE(O.FictieveLabdaActiefRechts[1][1][20], CoulombActief(phid, 16) * (1 + 1e-9));
  EXPECT_GE(O.FictieveLabdaActiefRechts[1][1][20], CoulombActief(phid, 16) * (1 - 1e-3));

  // Without factors every strength comes back, the wall friction included.
  CulmannLabdasFase(*Rekenrun, 1, false, stop, bewaard);
  EXPECT_EQ(Rekeninvoer.Grondlagen.PhiRechts[1][0], 30);
  EXPECT_EQ(Rekeninvoer.Grondlagen.DeltaActiefLinks[1][0], 20);
  EXPECT_EQ(Rekeninvoer.Grondlagen.DeltaPassiefRechts[1][0], -20);
}

}  // namespace
}  // namespace ormitra::proef
