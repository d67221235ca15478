// Earth-pressure coefficients of a layer, static and under earthquake,
// checked against closed forms computed here from the textbook formulas.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "Proefopzet.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"

using namespace ormitra;
using ResourceLocalizer::GetString;

namespace {

constexpr double Rad = GraadNaarRad;

// Coulomb's total coefficients for a wall whose back leans theta from the
// vertical (positive when the back leans over the retained soil), a backfill
// slope beta and wall friction delta (all degrees), as in the textbooks.
double CoulombActief(double phi, double delta, double theta, double beta) {
  phi *= Rad, delta *= Rad, theta *= Rad, beta *= Rad;
  const double w = std::sqrt(std::sin(phi + delta) * std::sin(phi - beta) /
                             (std::cos(delta + theta) * std::cos(theta - beta)));
  return std::pow(std::cos(phi - theta), 2) /
         (std::pow(std::cos(theta), 2) * std::cos(delta + theta) * std::pow(1 + w, 2));
}
double CoulombPassief(double phi, double delta, double theta, double beta) {
  phi *= Rad, delta *= Rad, theta *= Rad, beta *= Rad;
  const double w = std::sqrt(std::sin(phi + delta) * std::sin(phi + beta) /
                             (std::cos(delta - theta) * std::cos(beta - theta)));
  return std::pow(std::cos(phi + theta), 2) /
         (std::pow(std::cos(theta), 2) * std::cos(delta - theta) * std::pow(1 - w, 2));
}

class Lambdas : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
    Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
    Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = false;
    Rekeninvoer.Rekenopties.PassieveLabdasBeperken = false;
    Rekeninvoer.Grondlagen.OCRAanwezigRechts = Rekeninvoer.Grondlagen.OCRAanwezigLinks = false;
    Rekeninvoer.AantalBouwfasen = 1;
    Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 0;
    Rekeninvoer.Grondlagen.LaagDiepteRechts[1][0] = 0;
  }
  // One right layer with these soil values; returns its coefficients.
  TLabdaWaarden Laag(double phi, double deltaA, double deltaP, double c = 0, double theta = 0) {
    Rekeninvoer.Grondlagen.PhiRechts[1][0] = phi;
    Rekeninvoer.Grondlagen.DeltaActiefRechts[1][0] = deltaA;
    Rekeninvoer.Grondlagen.DeltaPassiefRechts[1][0] = deltaP;
    Rekeninvoer.Grondlagen.CohesieRechts[1][0] = c;
    fout = false;
    melding = "x";
    LabdasLaag(*Rekenrun, 1, 0, Z, fout, theta, melding, 1.0);
    return LezenLabdas(Z, 1, 0);
  }
  TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, Zijde::Rechts);
  bool fout = false;
  std::string melding;
};

TEST_F(Lambdas, WithoutWallFrictionTheyAreRankinesOverPhi15To45) {
  for (bool gekromd : {false, true}) {
    Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = gekromd;  // curved planes with delta 0 are straight
    for (double phi = 15; phi <= 45; phi += 2.5) {
      const TLabdaWaarden w = Laag(phi, 0, 0);
      EXPECT_NEAR(w.Ka, std::pow(std::tan((45 - phi / 2) * Rad), 2), 1e-12) << phi;
      EXPECT_NEAR(w.Kp, std::pow(std::tan((45 + phi / 2) * Rad), 2), 1e-12) << phi << gekromd;
      EXPECT_FALSE(fout);
      EXPECT_EQ(melding, "");
    }
  }
}

TEST_F(Lambdas, WithWallFrictionTheyAreCoulombsHorizontalComponents) {
  // Table over phi 15..45 and delta/phi 0, 1/3, 1/2, 2/3, 1 (passive delta
  // held as a negative number).
  for (double phi = 15; phi <= 45; phi += 5)
    for (double r : {0.0, 1.0 / 3, 0.5, 2.0 / 3, 1.0}) {
      const double d = r * phi;
      if (phi + d >= 90) continue;  // no straight passive plane: see the limit tests
      const TLabdaWaarden w = Laag(phi, d, -d);
      EXPECT_NEAR(w.Ka, CoulombActief(phi, d, 0, 0) * std::cos(d * Rad), 1e-12) << phi << " " << d;
      EXPECT_NEAR(w.Kp / (CoulombPassief(phi, d, 0, 0) * std::cos(d * Rad)), 1, 1e-12) << phi << " " << d;
    }
  // phi 30, delta 20: 0.2973 x cos 20 = 0.2794 and 6.105 x cos 20 = 5.737.
  const TLabdaWaarden w = Laag(30, 20, -20);
  EXPECT_NEAR(w.Ka, 0.2794, 5e-5);
  EXPECT_NEAR(w.Kp, 5.737, 5e-4);
  EXPECT_NEAR(w.K0, 0.5, 1e-12);  // 1 - sin 30
}

// The straight passive plane's closed form cos^2 phi / (1 - sqrt(s))^2 with
// s = sin(phi - dp) sin phi / cos dp: since
//   cos dp - sin(phi - dp) sin phi = cos(phi - dp) cos phi,
// s < 1 exactly while phi + |dp| < 90 degrees. At 45/45 the denominator
// vanishes (s rounds to 1 - 1e-16 and Kp to about 1e32); at 50/50 s = 1.1737
// and the formula gave the finite cos^2 50 / (1 - 1.0834)^2 = 59.5 of the
// wrong root. Both now fail the layer with a message naming it.
TEST_F(Lambdas, StraightPassivePlaneHasACoefficientOnlyBelowARightAngle) {
  struct Geval {
    double phi, delta;
    double Kp;  // NaN where no coefficient exists
  };
  const double geen = std::nan("");
  const Geval gevallen[] = {
      // s = sin 50 sin 30 / cos 20 = 0.407604, sqrt 0.638439,
      // Kp = 0.75 / (1 - 0.638439)^2 = 0.75 / 0.130726 = 5.737160.
      {30, 20, 5.737160},
      // 89.8 degrees: large but finite; Coulomb's total times cos delta.
      {44.9, 44.9, CoulombPassief(44.9, 44.9, 0, 0) * std::cos(44.9 * Rad)},
      {45, 45, geen},
      {50, 50, geen},
  };
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens g = ZijdeGegevens(*Rekenrun, zijde);
    g.AantalLagen[1] = 0;
    for (const Geval& c : gevallen) {
      SCOPED_TRACE(std::to_string(c.phi) + (g.Links ? " left" : " right"));
      g.Phi[1][0] = c.phi;
      g.DeltaActief[1][0] = c.delta;
      g.DeltaPassief[1][0] = -c.delta;
      g.LabdaPassief[1][0] = -7;
      EXPECT_EQ(RechtPassiefGedefinieerd(c.phi, -c.delta, 0, 0), !std::isnan(c.Kp));
      if (std::isnan(c.Kp)) {
        LabdasLaag(*Rekenrun, 1, 0, g, fout, 0, melding, 1);
        EXPECT_TRUE(fout);
        EXPECT_EQ(melding, GetString(1324) + "1" + GetString(5980) + "1" + GetString(g.Links ? 5981 : 5982));
        EXPECT_EQ(g.LabdaPassief[1][0], -7);  // not written
      } else {
        LabdasLaag(*Rekenrun, 1, 0, g, fout, 0, melding, 1);
        EXPECT_FALSE(fout);
        EXPECT_NEAR(g.LabdaPassief[1][0] / c.Kp, 1, 1e-7);
      }
      // Curved planes have a value at every one of these angles.
      Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = true;
      LabdasLaag(*Rekenrun, 1, 0, g, fout, 0, melding, 1);
      Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = false;
      EXPECT_TRUE(std::isfinite(g.LabdaPassief[1][0]));
      EXPECT_GT(g.LabdaPassief[1][0], 1);
    }
  }
  // The run's loop over the phases (both rows are at 50/50 now): the left
  // side's line ends it.
  bool f = false;
  LabdasAlleFasen(*Rekenrun, f);
  EXPECT_TRUE(f);
  EXPECT_EQ(opname.voortgang, std::vector<std::string>{RechtPassiefMelding(1, 0, true)});
  EXPECT_EQ(RechtPassiefMelding(3, 1, false),
            "For construction phase no. 3 the passive earth-pressure coefficient of a straight slip plane is not "
            "defined for layer no. 2 at the RIGHT side: PHI together with delta-passive (and the slope of the surface "
            "and the inclination of the wall) reaches 90 degrees. Use smaller angles or (without inclined wall or "
            "surface) curved passive slip planes.");
}

// With a slope beta and a wall inclination theta the root term is
//   t = sin(phi - dp) sin(phi + beta) / (cos(dp - theta) cos(theta + beta)),
// and its denominator minus its numerator is
//   cos(phi - dp + beta + theta) cos(phi - theta),
// so the limit is phi - dp + beta + theta = 90 degrees. Away from the limit
// the rule is checked against the term itself; on it, against the angles.
TEST_F(Lambdas, StraightPassiveLimitWithSlopeAndInclination) {
  struct Geval {
    double phi, dp, beta, theta;
  };
  for (const Geval& c : {Geval{30, -20, 10, 5}, Geval{40, -30, 15, 10}, Geval{40, -30, 15, -10},
                         Geval{35, -35, -20, 30}, Geval{45, -40, 5, 0}, Geval{20, 0, -15, -10},
                         Geval{38, -25, 25, 20}}) {
    const double t = std::sin((c.phi - c.dp) * Rad) * std::sin((c.phi + c.beta) * Rad) /
                     (std::cos((c.dp - c.theta) * Rad) * std::cos((c.theta + c.beta) * Rad));
    EXPECT_EQ(RechtPassiefGedefinieerd(c.phi, c.dp, c.beta, c.theta), t < 1)
        << c.phi << " " << c.dp << " " << c.beta << " " << c.theta << " t=" << t;
  }
  EXPECT_FALSE(RechtPassiefGedefinieerd(40, -30, 10, 10));  // 90 exactly
  EXPECT_TRUE(RechtPassiefGedefinieerd(40, -30, 10, 9.99));

  // The engine: slope 28 and inclination 15 with phi 30, dp -20 add up to
  // 93 (finite Kp of the wrong root before); slope 24 to 89.
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 0;
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 28;
  Laag(30, 20, -20, 0, 15);
  EXPECT_TRUE(fout);
  EXPECT_EQ(melding, RechtPassiefMelding(1, 0, false));
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 24;
  const TLabdaWaarden w = Laag(30, 20, -20, 0, 15);
  EXPECT_FALSE(fout);
  EXPECT_TRUE(std::isfinite(w.Kp));
  EXPECT_NEAR(w.Kp / (CoulombPassief(30, 20, -15, 24) * std::cos((20 + 15) * Rad)), 1, 1e-9);
}

TEST_F(Lambdas, CurvedPassivePlanes) {
  Rekeninvoer.Grondinvoer.GekromdePassieveGlijvlakken = true;
  EXPECT_NEAR(Laag(30, 20, -20).Kp, 4.633, 5e-4);
  // |delta| above phi limits the ratio to 1, so v = phi - |delta|:
  // Kp = (1 + sin30 sin(-35)) / (1 - sin30) exp((30 + 90 - (-5)) deg tan30).
  const double v = -5 * Rad, phi = 30 * Rad;
  const double verwacht = (1 + std::sin(phi) * std::sin(v - phi)) / (1 - std::sin(phi)) *
                          std::exp((phi + std::numbers::pi / 2 - v) * std::tan(phi));
  EXPECT_NEAR(Laag(30, 0, -35).Kp, verwacht, 1e-12);
  // Without friction angle the passive coefficient is 1, not an arithmetic error.
  EXPECT_NEAR(Laag(0, 0, -10).Kp, 1.0, 1e-12);
}

// Where the reliability analysis asks for it, a straight passive plane
// whose angles reach 90 degrees takes the curved plane's coefficient
// instead of failing: the soil is no weaker than at the last angle with a
// straight coefficient. The user's passive limit caps it as it caps any
// computed coefficient; below the limit angle the straight value stands.
TEST_F(Lambdas, BeyondTheStraightLimitTheAnalysisTakesTheCurvedPlane) {
  // The curved plane by its closed form: r = sin d / sin phi (at most 1),
  // v = acos r - d + phi, Kp = (1 + sin phi sin(v - phi)) / (1 - sin phi)
  // exp((phi + 90 deg - v) tan phi).
  const auto gekromd = [](double phiGraden, double dGraden) {
    const double phi = phiGraden * Rad, d = dGraden * Rad;
    const double v = std::acos(std::min(1.0, std::sin(d) / std::sin(phi))) - d + phi;
    return (1 + std::sin(phi) * std::sin(v - phi)) / (1 - std::sin(phi)) *
           std::exp((phi + std::numbers::pi / 2 - v) * std::tan(phi));
  };
  Rekenrun->Toestand.GekromdVoorbijRecht = true;
  // 50 + 50 = 100 degrees: r = 1, v = 0, Kp = 1.766 exp(2.912) = 32.5.
  TLabdaWaarden w = Laag(50, 50, -50);
  EXPECT_FALSE(fout);
  EXPECT_NEAR(w.Kp, gekromd(50, 50), 1e-9 * w.Kp);
  EXPECT_NEAR(w.Kp, 32.48, 0.01);
  // Below the limit the straight plane's 5.737160.
  w = Laag(30, 20, -20);
  EXPECT_FALSE(fout);
  EXPECT_NEAR(w.Kp, 5.737160, 1e-6);
  // The user's limit caps it.
  Rekeninvoer.Rekenopties.LabdasDoorProgramma = true;
  Rekeninvoer.Rekenopties.PassieveLabdasBeperken = true;
  Rekeninvoer.Rekenopties.GrensPassieveLabdas = 12;
  EXPECT_DOUBLE_EQ(Laag(50, 50, -50).Kp, 12);
  Rekeninvoer.Rekenopties.PassieveLabdasBeperken = false;
  // Krey's straight plane with a level surface and a vertical wall: the
  // gravel at 48.71 and 41.42 degrees (90.13 together).
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 0;
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 0;
  w = Laag(48.71, 41.42, -41.42);
  EXPECT_FALSE(fout);
  EXPECT_NEAR(w.Kp, gekromd(48.71, 41.42), 1e-9 * w.Kp);
  // A run of the user's own values stops there, as it did.
  Rekenrun->Toestand.GekromdVoorbijRecht = false;
  Laag(48.71, 41.42, -41.42);
  EXPECT_TRUE(fout);
  EXPECT_EQ(melding, RechtPassiefMelding(1, 0, false));
}

TEST_F(Lambdas, NeutralCoefficientCohesionTermsAndCap) {
  EXPECT_NEAR(Laag(30, 0, 0, 5).K0, 0.475, 1e-12);  // 0.95 (1 - sin 30) with cohesion
  Rekeninvoer.Grondlagen.OCRAanwezigRechts = true;
  Rekeninvoer.Grondlagen.OCRRechts[1][0] = 4;
  Rekeninvoer.Grondlagen.MachtXRechts[1][0] = 0.5;
  Rekeninvoer.Grondlagen.PhiRechts[1][0] = 30;
  Rekeninvoer.Grondlagen.CohesieRechts[1][0] = 0;
  LabdasLaag(*Rekenrun, 1, 0, Z, fout, 0, melding, OverconsolidatieFactor(Z, 1, 0));
  EXPECT_NEAR(Rekeninvoer.Grondlagen.LabdaNeutraalRechts[1][0], 1.0, 1e-12);  // 4^0.5 x 0.5

  // The cap stores the limit but the passive cohesion term keeps the
  // uncapped coefficient: phi 30, delta 0 gives Kp = 3.
  Rekeninvoer.Rekenopties.PassieveLabdasBeperken = true;
  Rekeninvoer.Rekenopties.GrensPassieveLabdas = 2;
  const TLabdaWaarden w = Laag(30, 0, 0, 10);
  EXPECT_DOUBLE_EQ(w.Kp, 2);
  EXPECT_NEAR(w.CohesieTermPassief, 2 * 10 * std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(w.CohesieTermActief, 2 * 10 * std::sqrt(1.0 / 3), 1e-12);
}

TEST_F(Lambdas, InclinedFormulasReduceToTheLevelOnes) {
  for (double phi : {20.0, 30.0, 40.0})
    for (double d : {0.0, 10.0, 20.0}) {
      Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
      const TLabdaWaarden vlak = Laag(phi, d, -d, 3);
      Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
      const TLabdaWaarden hellend = Laag(phi, d, -d, 3);
      EXPECT_NEAR(hellend.Ka, vlak.Ka, 1e-12);
      EXPECT_NEAR(hellend.Kp, vlak.Kp, 1e-12 * vlak.Kp);
      EXPECT_NEAR(hellend.K0, vlak.K0, 1e-12);
      EXPECT_NEAR(hellend.CohesieTermPassief, vlak.CohesieTermPassief, 1e-9);
    }
}

TEST_F(Lambdas, InclinedWallAndSlopeGiveCoulombsHorizontalComponents) {
  // The side's inclination theta leans the wall's back away from the soil;
  // in the textbook convention that is -theta.
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 10;
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 0;
  const TLabdaWaarden w = Laag(32, 15, -15, 0, 5);
  EXPECT_FALSE(fout);
  EXPECT_NEAR(w.Ka, CoulombActief(32, 15, -5, 10) * std::cos((15 - 5) * Rad), 1e-12);
  // The passive thrust lies on the other side of the wall's normal: its
  // horizontal component takes cos(delta - theta) of the textbook's theta.
  EXPECT_NEAR(w.Kp / (CoulombPassief(32, 15, -5, 10) * std::cos((15 + 5) * Rad)), 1, 1e-12);
}

TEST_F(Lambdas, NeutralCoefficientUnderASlopeStaysWithinTheLimits) {
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 15;
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 20;  // dry
  Rekeninvoer.Grondlagen.GewichtDroogRechts[1][0] = 18;
  // The layer middle (5 m) lies below the surface and above the toe: the
  // slope adds load, so K0 exceeds 1 - sin phi but stays below 0.999 Kp.
  const TLabdaWaarden w = Laag(30, 0, 0);
  EXPECT_GT(w.K0, 0.5);
  EXPECT_LE(w.K0, 0.999 * w.Kp);
  EXPECT_GE(w.K0, w.Ka);
  // A layer middle above the surface leaves K0 as it was.
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 6;
  Rekeninvoer.Grondlagen.LabdaNeutraalRechts[1][0] = 0.123;
  EXPECT_DOUBLE_EQ(Laag(30, 0, 0).K0, 0.123);
}

TEST_F(Lambdas, FailureMessagesAreBuiltExactly) {
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 1;
  Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1] = 4;
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = -20;
  const std::string helling = GetString(1074) + "1" + GetString(1075) + GetString(806) + "2";
  for (double phi : {20.0, 15.0}) {  // equal to the slope, and below it
    Rekeninvoer.Grondlagen.PhiRechts[1][1] = phi;
    Rekeninvoer.Grondlagen.LabdaActiefRechts[1][1] = 0.77;
    LabdasLaag(*Rekenrun, 1, 1, Z, fout, 0, melding, 1);
    EXPECT_TRUE(fout) << phi;
    EXPECT_EQ(melding, helling);
    EXPECT_EQ(Rekeninvoer.Grondlagen.LabdaActiefRechts[1][1], 0.77);  // nothing written
  }
  EXPECT_EQ(helling,
            "The calculation has been stopped because with construction phase no. 1 the friction angle (PHI) is "
            "smaller than the angle of the slope. This is not allowed; the slope is not stable than. It concerns "
            "layer no. 2");

  // Angles the closed forms do not hold for fail the row with their message
  // in any run, probabilistic or not.
  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 0;
  for (const bool probabilistisch : {false, true}) {
    Rekeninvoer.Rekenopties.ProbabilistischeBerekening = probabilistisch;
    Laag(30, -40, 0);  // sin(phi + delta) < 0: Krey no longer applies
    EXPECT_TRUE(fout);
    EXPECT_EQ(melding, GetString(1076));
    Laag(-5, 0, 0);
    EXPECT_TRUE(fout);
    EXPECT_EQ(melding, GetString(1078) + "PHI[1,0]= " + FormaterenGetal(-5, 9, 9, 3) + GetString(1079));
  }
  Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;

  // sin(phi - dp) sin phi = cos dp at phi = |dp| = 45: the denominator D
  // vanishes (or Kp becomes astronomical).
  Laag(45, 0, -45);
  EXPECT_TRUE(fout);
  EXPECT_EQ(melding, GetString(801) + "1" + GetString(1080));
  ASSERT_FALSE(opname.piepen.empty());
  EXPECT_EQ(opname.piepen.back(), platform::PiepSoort::Uitroep);
}

TEST_F(Lambdas, AllPhasesStopAtTheFirstFailureAndReportIt) {
  Rekeninvoer.AantalBouwfasen = 2;
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  for (int p : {1, 2})
    for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens g = ZijdeGegevens(*Rekenrun, z);
      g.AantalLagen[p] = 0;
      g.Phi[p][0] = 30;
      g.LabdaActief[p][0] = -1;
    }
  Rekeninvoer.Peilen.MaaiveldHellingRechts[2] = 30;  // right side of phase 2 fails; left of 2 already done
  bool f = false;
  LabdasAlleFasen(*Rekenrun, f);
  EXPECT_TRUE(f);
  ASSERT_EQ(opname.voortgang.size(), 1u);
  EXPECT_EQ(opname.voortgang[0], GetString(1074) + "2" + GetString(1075) + GetString(806) + "1");
  EXPECT_GT(Rekeninvoer.Grondlagen.LabdaActiefLinks[2][0], 0);
  EXPECT_EQ(Rekeninvoer.Grondlagen.LabdaActiefRechts[2][0], -1);
}

TEST_F(Lambdas, EffectiveVerticalStressByHand) {
  // Surface 0, water 2, rows at 0 (17 dry, 19 wet) and 4 (18, 20), L = 10.
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 1;
  Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1] = 4;
  Rekeninvoer.Grondlagen.GewichtDroogRechts[1][0] = 17;
  Rekeninvoer.Grondlagen.GewichtNatRechts[1][0] = 19;
  Rekeninvoer.Grondlagen.GewichtDroogRechts[1][1] = 18;
  Rekeninvoer.Grondlagen.GewichtNatRechts[1][1] = 20;
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 2;
  // 2 x 17 + 2 x 19 + 2 x 20 - 4 x 9.81 = 72.76
  EXPECT_NEAR(KorrelspanningOpDiepte(RekenkaderRun(*Rekenrun), 1, 6, Z, false), 72.76, 1e-9);
  // Water 1 m above a surface at 1: adds 9.81, and the soil below 1 is wet:
  // 9.81 + 3 x 19 + 2 x 20 - 6 x 9.81 = 47.95
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 1;
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 0;
  EXPECT_NEAR(KorrelspanningOpDiepte(RekenkaderRun(*Rekenrun), 1, 6, Z, false), 47.95, 1e-9);
  // Extra water stress of the row: 10 at its top (4) to 30 at the toe (10).
  Rekeninvoer.Grondlagen.ExtraWaterspanningBovenRechts[1][1] = 10;
  Rekeninvoer.Grondlagen.ExtraWaterspanningOnderRechts[1][1] = 30;
  EXPECT_NEAR(KorrelspanningOpDiepte(RekenkaderRun(*Rekenrun), 1, 7, Z, false), 9.81 + 3 * 19 + 3 * 20 - 7 * 9.81 - 20, 1e-9);
}

TEST_F(Lambdas, EffectiveStressReachesTheLastOfTwentySixRows) {
  // Rows 0..25 one metre thick from the surface, dry; row 25 weighs 30.
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = MaxLaagRij;
  for (int l = 0; l <= MaxLaagRij; ++l) {
    Rekeninvoer.Grondlagen.LaagDiepteRechts[1][l] = l;
    Rekeninvoer.Grondlagen.GewichtDroogRechts[1][l] = l == MaxLaagRij ? 30 : 10;
  }
  Rekeninvoer.Wand.LengteWand = 30;
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 40;
  EXPECT_NEAR(KorrelspanningOpDiepte(RekenkaderRun(*Rekenrun), 1, 27, Z, false), 25 * 10 + 2 * 30, 1e-9);
}

// EN 1998-5 Annex E (E.2 and E.4, beta <= phi - angle) written out here.
double EnActief(double phi, double delta, double hoek) {
  const double psi = std::numbers::pi / 2;
  const double w = std::sqrt(std::sin(phi + delta) * std::sin(phi - hoek) / (std::sin(psi - hoek - delta) * std::sin(psi)));
  return std::pow(std::sin(psi + phi - hoek), 2) /
         (std::cos(hoek) * std::pow(std::sin(psi), 2) * std::sin(psi - hoek - delta) * std::pow(1 + w, 2));
}

class EarthquakeLambdas : public Lambdas {
 protected:
  void SetUp() override {
    Lambdas::SetUp();
    TAardbevingsBelasting& a = Rekeninvoer.AardbevingsBelasting;
    a.Aanwezig = true;
    a.ReferentiePiekversnelling = 2.0;
    a.Invloedsfactor = 1.0;
    a.Grondfactor = 1.2;
    a.ReductieFactorR = 2;
    a.VersnellingsVerhouding = 0.9;
    Rekeninvoer.Grondlagen.PhiRechts[1][0] = 30;
    Rekeninvoer.Grondlagen.DeltaActiefRechts[1][0] = 20;
    Rekeninvoer.Grondlagen.GewichtDroogRechts[1][0] = 18;
    Rekeninvoer.Grondlagen.GewichtNatRechts[1][0] = 20;
    Rekeninvoer.Peilen.VolumegewichtWater = 10;
    Rekeninvoer.Peilen.Grondwaterstand[2][1] = 20;  // dry
  }
  TLabdaWaarden Bereken(bool rapporteren = true, bool doorlatend = false) {
    fout = false;
    LabdasLaagAardbeving(*Rekenrun, 1, 0, Z, fout, 0, melding, doorlatend, Rekeninvoer.Grondlagen.PhiRechts, Rekeninvoer.Grondlagen.DeltaActiefRechts,
                         rapporteren, 1.0);
    return LezenLabdas(Z, 1, 0);
  }
};

TEST_F(EarthquakeLambdas, DryLayerFollowsAnnexE) {
  // kh = 2.0 x 1.2 / 9.81 / 2 = 0.1223; |avg/ag| 0.9 > 0.6 gives kv = kh / 2.
  const double kh = 2.0 * 1.2 / 9.81 / 2, kv = 0.5 * kh;
  const TLabdaWaarden w = Bereken();
  EXPECT_FALSE(fout);
  const double hoek = std::atan(kh / (1 - kv));
  EXPECT_NEAR(w.Ka, (1 - kv) * EnActief(30 * Rad, 20 * Rad, hoek), 1e-12);
  EXPECT_NEAR(w.Ka, 0.3663, 2e-4);  // hand evaluation
  EXPECT_NEAR(w.Kp, 2.5956, 2e-4);  // no wall friction on the passive side
  EXPECT_EQ(w.CohesieTermActief, 0);
  EXPECT_NEAR(w.K0, 0.5, 1e-12);

  // 0.33 kh (not kh / 3) below the ratio 0.6, negative with a negative ratio.
  for (double r : {0.45, -0.45}) {
    Rekeninvoer.AardbevingsBelasting.VersnellingsVerhouding = r;
    const double kv2 = (r < 0 ? -0.33 : 0.33) * kh;
    EXPECT_NEAR(Bereken().Ka, (1 - kv2) * EnActief(30 * Rad, 20 * Rad, std::atan(kh / (1 - kv2))), 1e-12) << r;
  }
}

TEST_F(EarthquakeLambdas, SubmergedLayersAndWallFrictionLimit) {
  const double kh = 2.0 * 1.2 / 9.81 / 2, kv = 0.5 * kh;
  Rekeninvoer.Peilen.Grondwaterstand[2][1] = 0;  // layer middle below the water
  // Impervious: tan = gs / (gs - gw) kh / (1 - kv) = 2 kh / (1 - kv).
  EXPECT_NEAR(Bereken().Ka, (1 - kv) * EnActief(30 * Rad, 20 * Rad, std::atan(2 * kh / (1 - kv))), 1e-12);
  // Pervious: gd / (gs - gw) = 1.8.
  EXPECT_NEAR(Bereken(true, true).Ka, (1 - kv) * EnActief(30 * Rad, 20 * Rad, std::atan(1.8 * kh / (1 - kv))), 1e-12);
  // delta 25 is above 2/3 phi and acts as 20; 15 stays 15.
  Rekeninvoer.Grondlagen.DeltaActiefRechts[1][0] = 25;
  const double ka25 = Bereken().Ka;
  Rekeninvoer.Grondlagen.DeltaActiefRechts[1][0] = 20;
  EXPECT_DOUBLE_EQ(ka25, Bereken().Ka);
  Rekeninvoer.Grondlagen.DeltaActiefRechts[1][0] = 15;
  EXPECT_NEAR(Bereken().Ka, (1 - kv) * EnActief(30 * Rad, 15 * Rad, std::atan(2 * kh / (1 - kv))), 1e-12);
}

TEST_F(EarthquakeLambdas, FailureMessages) {
  // 1 - kv = 0: kh = 2 and kv = kh / 2.
  Rekeninvoer.AardbevingsBelasting.ReferentiePiekversnelling = 9.81 * 2;
  Rekeninvoer.AardbevingsBelasting.Grondfactor = 1;
  Rekeninvoer.AardbevingsBelasting.ReductieFactorR = 1;
  Rekeninvoer.Grondlagen.LabdaActiefRechts[1][0] = 0.4;
  Bereken();
  EXPECT_TRUE(fout);
  EXPECT_EQ(melding, "Can not determine earthquake load; devision by zero");
  Bereken(false);  // silent, and the coefficients stay
  EXPECT_FALSE(fout);
  EXPECT_EQ(Rekeninvoer.Grondlagen.LabdaActiefRechts[1][0], 0.4);

  // A wall lying flat (theta -90) without seismic angle or friction: the
  // active denominator sin(psi - angle - delta) is 0.
  Rekeninvoer.AardbevingsBelasting.ReferentiePiekversnelling = 0;
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
  Rekeninvoer.Grondlagen.DeltaActiefRechts[1][0] = 0;
  LabdasLaagAardbeving(*Rekenrun, 1, 0, Z, fout, -90, melding, false, Rekeninvoer.Grondlagen.PhiRechts, Rekeninvoer.Grondlagen.DeltaActiefRechts, true, 1);
  EXPECT_TRUE(fout);
  EXPECT_EQ(melding, "Labda active under earthquake loads can not be determined!!");

  Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 30;
  Bereken();
  EXPECT_EQ(melding, GetString(1074) + "1" + GetString(1075) + GetString(806) + "1");
  Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
  Rekeninvoer.Grondlagen.PhiRechts[1][0] = -2;
  Bereken();
  EXPECT_EQ(melding, GetString(1078) + "PHI[1,0]= " + FormaterenGetal(-2, 9, 9, 3) + GetString(1079));
}

}  // namespace
