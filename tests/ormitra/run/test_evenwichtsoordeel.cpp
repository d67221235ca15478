// Whether a phase stands is the wall's: "not stable" only where no
// equilibrium exists. The simple example weakened step by step in its last
// phase, and shortened step by step, must switch from stable to not stable
// once; the verdict must agree with a limit-equilibrium check of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <filesystem>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "Projecten.h"
#include "RekenProef.h"
#include "VoorbeeldMap.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/run/KnoopTabellen.h"
#include "tests/support/Golden.h"
#include "tests/support/TijdelijkeMap.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;
using testprojecten::FaseHoudtToestand;
using testprojecten::Grootsten;
using testprojecten::TGrootsten;

class WallVerdict : public testprojecten::TRekenProef {
 public:
  WallVerdict() : TRekenProef("ormitra-evenwicht") {}
};

// Phase p's soil on both sides weakened: every friction and wall-friction
// angle through hoek, every cohesion times c. The soil must be given per
// phase.
void FaseSterkte(int p, const std::function<void(double&)>& hoek, double c) {
  auto& g = Grondlagen;
  for (int L = 0; L <= std::min(g.AantalLagenRechts[p] + 1, MaxLaagRij); ++L) {
    for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts}) hoek((*t)[p][L]);
    g.CohesieRechts[p][L] *= c;
  }
  for (int L = 0; L <= std::min(g.AantalLagenLinks[p] + 1, MaxLaagRij); ++L) {
    for (LAAG* t : {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks}) hoek((*t)[p][L]);
    g.CohesieLinks[p][L] *= c;
  }
}

void GrondPerFase() {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
}

// The angles themselves multiplied by f.
std::function<void(double&)> HoekMaal(double f) {
  return [f](double& graden) { graden *= f; };
}

// The soil given per phase, with phase 4's friction angles, wall-friction
// angles and cohesion multiplied by f.
void Fase4Sterkte(double f) {
  GrondPerFase();
  FaseSterkte(4, HoekMaal(f), f);
}

// The soil of every phase with its friction angles, wall-friction angles
// and cohesion multiplied by f, tan phi and tan delta as a strength factor
// takes them.
void AlleFasenSterkte(double f) {
  GrondPerFase();
  const auto zwakker = [f](double& graden) { graden = std::atan(f * std::tan(graden * GraadNaarRad)) * RadNaarGraad; };
  for (int p = 1; p <= AantalBouwfasen; ++p) FaseSterkte(p, zwakker, f);
}

// Phases 1 and 2 both phase 4 of the example, with every soil property of
// strength multiplied by f.
void TweeGelijkeFasen(double f) {
  GrondPerFase();
  for (int p : {1, 2}) KopierenBouwfase(4, p, true, true, true, true, true, true);
  AantalBouwfasen = 2;
  for (int p : {1, 2}) FaseSterkte(p, HoekMaal(f), f);
}

// Text n up to its first argument.
std::string TekstBegin(int n) {
  const std::string t = ResourceLocalizer::GetString(n);
  return t.substr(0, t.find("%1"));
}

// The stop of a phase that can stand whose state no method found, up to
// the cause it names.
std::string GeenToestand() { return TekstBegin(7817); }

// One letter per run: S where it completed, N where it stopped.
std::string Oordelen(WallVerdict& proef, const std::vector<std::function<void()>>& projecten) {
  std::string uit;
  for (const auto& p : projecten) uit += proef.Rekenen(p) == TRekenUitkomst::Voltooid ? 'S' : 'N';
  return uit;
}

TEST_F(WallVerdict, WeakeningTheLastPhaseSwitchesTheVerdictOnce) {
  // Only phase 4's phi, delta and c multiplied by f. Limit equilibrium with
  // the run's own limit stresses (every node between its active and passive
  // stress, the water as printed, the anchor force free) holds down to
  // f = 0.7031, and an energy minimisation on the same elastic-perfectly
  // plastic springs converges down to 0.7035. The phase stood and fell in
  // turns between 0.8205 and 0.80, on a zero pivot at the toe; now it
  // stands down to 0.7035 and falls from 0.7030 on.
  const std::vector<double> f = {0.830, 0.8205, 0.8165, 0.8085, 0.800, 0.75, 0.7035, 0.7030, 0.68};
  std::vector<std::function<void()>> projecten;
  for (double x : f) projecten.push_back([x] { Fase4Sterkte(x); });
  EXPECT_EQ(Oordelen(*this, projecten), "SSSSSSSNN");
  // Below the limit the stop names what gave way, from the limit problem:
  // the soil, the passive side used up over a range of depths, and how far
  // beyond the limit the load is; not the singular system.
  ASSERT_EQ(meldingen_.size(), 1u);
  const std::string& m = meldingen_[0];
  EXPECT_NE(m.find(ResourceLocalizer::GetString(7791)), std::string::npos) << m;
  EXPECT_NE(m.find("is used up from"), std::string::npos) << m;
  EXPECT_NE(m.find("times the resistance"), std::string::npos) << m;
  EXPECT_EQ(m.find(ResourceLocalizer::GetString(920)), std::string::npos) << m;
}

TEST_F(WallVerdict, ShorteningTheWallSwitchesTheVerdictOnce) {
  // The same phase at f = 0.9 on walls of 16 to 20 m: 18.6 m stopped on
  // the pass limit between two lengths that stand, its limit codes turning
  // at unchanged stress.
  const std::vector<double> lengten = {16.0, 17.0, 18.0, 18.4, 18.5, 18.6, 19.0, 20.0};
  std::vector<std::function<void()>> projecten;
  for (double L : lengten)
    projecten.push_back([L] {
      Fase4Sterkte(0.9);
      Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
    });
  EXPECT_EQ(Oordelen(*this, projecten), "NNNNSSSS");
}

TEST_F(WallVerdict, APhaseRepeatedStandsAsItsFirstTime) {
  // Phases 1 and 2 both the example's phase 4 with all soil strength times
  // 0.82: phase 1 converged and phase 2 ran out of passes at the same
  // displacement, a third of its nodes at a limit flipping from pass to pass.
  EXPECT_EQ(Rekenen([] { TweeGelijkeFasen(0.82); }), TRekenUitkomst::Voltooid);
  for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
}

TEST_F(WallVerdict, ThePhiCFactorBracketsWhereThePlainRunStands) {
  // The reduction's factor F (strength divided by F at the limit) must be
  // the verdict of plain runs: the example at its 22 m with phase 4's phi,
  // delta and c multiplied by 1.01/F stands, by 0.99/F it does not. Its
  // trials started from the phase's end state at full strength and broke
  // off on a near-singular system where a plain run at the same strength
  // stood, and it reported F = 1.388 where a plain run stood at 0.99/F.
  ASSERT_EQ(Rekenen([this] { phiC_ = true; }), TRekenUitkomst::Voltooid);
  const double r = LopendeRun().PhiC.Factor;  // 1/F
  // The limit problem's own limit strength of phase 4 (an independent check
  // of the same limits, lumped, gives 0.7031).
  EXPECT_NEAR(r, 0.7031, 0.0006);
  EXPECT_EQ(Rekenen([r] { Fase4Sterkte(1.01 * r); }), TRekenUitkomst::Voltooid) << r;
  EXPECT_EQ(Rekenen([r] { Fase4Sterkte(0.99 * r); }), TRekenUitkomst::Gestopt) << r;
}

// The limit-equilibrium check, from the run's own last phase: every node's
// soil stress between its active and passive limit (the passive divided by
// the reserve factor r), the water as the run left it, the anchor force
// free, and force and moment balance. With the anchor force free the force
// balance only gives that force, so what remains is the moment about the
// anchor: it is linear in the node stresses, each in a box, so it can be
// zero iff 0 lies between its least and its largest value over the box.
// The stresses act on the wall over each node's half elements (the springs'
// lumping). Returns the anchor force at a balancing state (the least-moment
// and largest-moment states mixed so that the moment is zero), or NaN where
// no state balances.
double GrensevenwichtAnkerkracht(double r) {
  const TKnoopstaat& K = LopendeRun().Knoop;
  const int n = LopendeRun().Toestand.AantalKnopen[LopendeRun().Toestand.LengteVariant];
  const MOOT& z = LopendeRun().Toestand.KnoopAfstand[LopendeRun().Toestand.LengteVariant];
  const double za = z[K.AnkerKnoop[1]];
  double mMin = 0, mMax = 0, fMin = 0, fMax = 0;
  for (int i = 0; i <= n; ++i) {
    const double w = ((i < n ? z[i + 1] : z[i]) - (i > 0 ? z[i - 1] : z[i])) / 2;
    // Pressure to the right (the left soil and water) counts positive.
    const auto zijde = [&](double teken, bool grond, double sa, double sp, double water) {
      const double laag = grond ? sa : 0, hoog = grond ? std::max(sa, sp / r) : 0;
      const double arm = z[i] - za;
      const double a = teken * w * (laag + water), b = teken * w * (hoog + water);
      mMin += std::min(a * arm, b * arm);
      mMax += std::max(a * arm, b * arm);
      fMin += a * arm <= b * arm ? a : b;
      fMax += a * arm <= b * arm ? b : a;
    };
    zijde(+1, K.Knopen.GrondAanwezigLinks[i], K.Knopen.ActieveSpanningLinks[i], K.Knopen.PassieveSpanningLinks[i],
          K.WaterdrukLinksMoot[i]);
    zijde(-1, K.Knopen.GrondAanwezigRechts[i], K.Knopen.ActieveSpanningRechts[i], K.Knopen.PassieveSpanningRechts[i],
          K.WaterdrukRechtsMoot[i]);
  }
  if (mMin > 0 || mMax < 0) return std::numeric_limits<double>::quiet_NaN();
  const double t = mMax > mMin ? -mMin / (mMax - mMin) : 0;
  return -(fMin + t * (fMax - fMin));
}

TEST_F(WallVerdict, StandsWhereLimitEquilibriumHoldsWithReserveAndFallsWhereItCannot) {
  // Phase 4 weakened by f as in the scan above. Where the limit check
  // balances with the passive side divided by 1.02 the wall must stand,
  // and where it cannot balance at all it must fall; a strength between the
  // two says nothing either way. The check balances without reserve down
  // to 0.7035 and not at 0.7030, where the run falls too.
  int staand = 0, vallend = 0;
  for (double f : {0.85, 0.78, 0.72, 0.7035, 0.7030, 0.66}) {
    SCOPED_TRACE(f);
    const TRekenUitkomst uitkomst = Rekenen([f] { Fase4Sterkte(f); });
    ASSERT_EQ(WillekeurigeBelastingWand.Aantal[4], 0);
    ASSERT_EQ(Verankering.AantalAnkersRechts[4], 1);
    ASSERT_EQ(Verankering.AantalAnkersLinks[4], 0);
    const double reserve = GrensevenwichtAnkerkracht(1.02), grens = GrensevenwichtAnkerkracht(1.0);
    if (!std::isnan(reserve)) {
      ++staand;
      EXPECT_EQ(uitkomst, TRekenUitkomst::Voltooid);
      // The example's one anchor is on the right, the retained side: an
      // anchor that can only pull holds the wall with a force towards the
      // right, positive here (some 950 to 1050 kN/m at the balance found).
      EXPECT_GT(reserve, 0);
    } else if (std::isnan(grens)) {
      ++vallend;
      EXPECT_EQ(uitkomst, TRekenUitkomst::Gestopt);
    }
  }
  EXPECT_GE(staand, 2);
  EXPECT_GE(vallend, 2);
}

using testprojecten::LeerboekWand;

// What a run left of its last phase's limit problem: whether it can stand,
// and the largest element of its nodes.
struct TGrensOordeel {
  bool haalbaar;
  double knoopafstand;
};
TGrensOordeel GrensOordeel() {
  const TGrensProbleem& P = LopendeRun().GrensProbleem;
  double h = 0;
  for (const TGrensKnoop& k : P.Knopen) h = std::max(h, k.Lengte);
  return {GrensevenwichtHaalbaar(P), h};
}

TEST_F(WallVerdict, ATextbookWallAnchoredAtItsTopStandsFromItsFreeEarthLength) {
  // Anchored at the top, the wall rotates about the anchor: the right side
  // is active over the whole height H = 6 + d, the left passive over the
  // embedment d. Moments about the anchor:
  //   Ka gamma H^2 / 2 * 2H/3 = Kp gamma d^2 / 2 * (6 + 2d/3)
  //   2 H^3 = 162 d^2 + 18 d^3,
  // d = 2.40: 1185.4 against 1181.9; d = 2.41: 1189.6 against 1192.9; so
  // d = 2.401 and the limit length 8.401 m. On the program's nodes the
  // verdict must switch once, within one node spacing of it, whatever the
  // subgrade modulus (x 0.6, 1, 1.6) and the bending stiffness (x 0.1, 1,
  // 10).
  const double grens = 8.401;
  std::string limiet;
  for (double k : {0.6, 1.0, 1.6})
    for (double fEI : {0.1, 1.0, 10.0}) {
      std::string lp, run;
      double h = 0;
      for (double L = 8.0; L < 8.85; L += 0.1) {
        SCOPED_TRACE(testing::Message() << "L " << L << " k x" << k << " EI x" << fEI);
        const TRekenUitkomst u = Rekenen([=] { LeerboekWand(L, 0, 25000 * k, fEI); });
        const TGrensOordeel o = GrensOordeel();
        h = std::max(h, o.knoopafstand);
        lp += o.haalbaar ? 'S' : 'N';
        run += u == TRekenUitkomst::Voltooid ? 'S' : 'N';
        if (L < grens - o.knoopafstand) {
          EXPECT_FALSE(o.haalbaar);
        }
        if (L > grens + o.knoopafstand) {
          EXPECT_TRUE(o.haalbaar);
        }
        // Where no equilibrium exists the run stops; where one exists and
        // the run stops all the same, the stop says no method found it.
        if (!o.haalbaar) {
          EXPECT_EQ(u, TRekenUitkomst::Gestopt);
        }
        if (o.haalbaar && u != TRekenUitkomst::Voltooid) {
          ASSERT_EQ(meldingen_.size(), 1u);
          EXPECT_NE(meldingen_[0].find(GeenToestand()), std::string::npos) << meldingen_[0];
          std::cout << "anchored at the top, L " << L << " k x" << k << " EI x" << fEI << ": needs the kink path's state\n";
        }
      }
      EXPECT_LT(h, 0.3);
      EXPECT_EQ(lp.find("SN"), std::string::npos) << lp;
      // The limit never depends on the stiffness.
      if (limiet.empty()) limiet = lp;
      EXPECT_EQ(lp, limiet) << "k x" << k << " EI x" << fEI;
      if (run != lp) std::cout << "k x" << k << " EI x" << fEI << ": run " << run << ", limit " << lp << "\n";
    }
}

TEST_F(WallVerdict, ATextbookWallAnchoredAtThreeMetresStandsFromJustBelowTheDigLevel) {
  // Anchored at 3 m the wall above the anchor can press into the retained
  // soil: at a toe just below the 6 m dig level the passive resistance of
  // the right side above the anchor, about the anchor
  //   integral 0..3 of Kp gamma z (3 - z) dz = 54 * 4.5 = 243 kNm/m,
  // exceeds the active moment below it, at most
  //   integral 3..6.05 of Ka gamma z (z - 3) dz = 6 * 23.42 = 140.5 kNm/m,
  // so an equilibrium within the limits exists at every length from 6.05 m
  // on (the free-earth length, with the right side active throughout, is
  // 7.95 m). The verdict never depends on the stiffness.
  for (double L : {6.05, 6.5, 7.15, 7.6, 7.85, 8.2})
    for (double k : {0.6, 1.0, 1.6}) {
      SCOPED_TRACE(testing::Message() << "L " << L << " k x" << k);
      const TRekenUitkomst u = Rekenen([=] { LeerboekWand(L, 3, 25000 * k); });
      EXPECT_TRUE(GrensOordeel().haalbaar);
      if (u != TRekenUitkomst::Voltooid) {
        ASSERT_EQ(meldingen_.size(), 1u);
        EXPECT_NE(meldingen_[0].find(GeenToestand()), std::string::npos) << meldingen_[0];
        std::cout << "anchored at 3 m, L " << L << " k x" << k << ": needs the kink path's state\n";
      }
    }
}

TEST_F(WallVerdict, ScansAcrossTheLimitSwitchOnceWhateverTheStiffness) {
  // Strength, length and load scans, cantilever and anchored, classic and
  // under a design approach: the limit problem's verdict of the phase that
  // ended the run switches once, the same for the subgrade modulus times 0.6
  // and 1.6; the run stops exactly where it says no equilibrium exists. The
  // soft simple example weakened in every phase put equilibria on the jump
  // of the iteration's springs, where the kink path's steps swung for ever and
  // the run stopped on message 920 though the phase could stand.
  struct TScan {
    const char* naam;
    std::vector<double> x;
    std::function<void(double x, double k)> maken;
  };
  const auto eenvoudig = [](double f, double k, bool ontwerp, bool zacht = false) {
    if (zacht) {
      AlleFasenSterkte(f);
      Wand.DamwandEig.Traagheidsmoment[1] *= 0.1;
    } else {
      Fase4Sterkte(f);
    }
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int L = 0; L <= std::min(Grondlagen.AantalLagenRechts[p] + 1, MaxLaagRij); ++L)
        for (LAAG* t : {&Grondlagen.VeerstijfheidBovenRechts, &Grondlagen.VeerstijfheidOnderRechts,
                        &Grondlagen.VeerstijfheidBovenLinks, &Grondlagen.VeerstijfheidOnderLinks})
          (*t)[p][L] *= k;
    if (ontwerp) {
      Rekenopties.KlassiekeCoefficienten = false;
      EurocodeInstellingen.OntwerpMethode = 3;
    }
  };
  const std::vector<TScan> scans = {
      {"simple example, strength, classic", {0.85, 0.80, 0.75, 0.72, 0.70, 0.68, 0.65}, [&](double f, double k) { eenvoudig(f, k, false); }},
      {"simple example, strength, design approach 3", {1.0, 0.95, 0.9, 0.85, 0.8, 0.75, 0.7}, [&](double f, double k) { eenvoudig(f, k, true); }},
      {"soft simple example, strength of every phase, classic", {0.72, 0.70, 0.69, 0.68, 0.67, 0.66}, [&](double f, double k) { eenvoudig(f, k, false, true); }},
      {"soft simple example, strength of every phase, design approach 3", {0.88, 0.86, 0.85, 0.84, 0.83, 0.82}, [&](double f, double k) { eenvoudig(f, k, true, true); }},
      {"cantilever, length", {4.5, 5.0, 5.5, 6.0, 6.5, 7.0, 7.5}, [](double L, double k) {
         LeerboekWand(L, 0, 25000 * k);
         Peilen.MaaiveldLinks[1] = 3;
         Verankering.AantalAnkersRechts[1] = 0;
       }},
      {"cantilever, load at the top", {0, 10, 20, 30, 40, 60, 80}, [](double H, double k) {
         LeerboekWand(6, 0, 25000 * k);
         Peilen.MaaiveldLinks[1] = 3;
         Verankering.AantalAnkersRechts[1] = 0;
         HorizontaleKrachten.Aantal[1] = 1;
         HorizontaleKrachten.Plaats[1][1] = 0;
         HorizontaleKrachten.Grootte[1][1] = H;
       }},
  };
  for (const TScan& scan : scans) {
    std::string eerste;
    for (double k : {0.6, 1.0, 1.6}) {
      std::string lp;
      for (double x : scan.x) {
        SCOPED_TRACE(testing::Message() << scan.naam << " at " << x << ", k x" << k);
        const TRekenUitkomst u = Rekenen([&] { scan.maken(x, k); });
        const bool haalbaar = GrensOordeel().haalbaar;
        lp += haalbaar ? 'S' : 'N';
        // A phase that can stand always gets its state: where the iteration
        // fails, the kink path's state.
        EXPECT_EQ(u, haalbaar ? TRekenUitkomst::Voltooid : TRekenUitkomst::Gestopt);
      }
      SCOPED_TRACE(scan.naam);
      // Once, from standing to not (the length scan the other way round).
      std::string zeker = lp;
      zeker.erase(std::remove(zeker.begin(), zeker.end(), '?'), zeker.end());
      ASSERT_FALSE(zeker.empty()) << lp;
      const bool oplopend = zeker.front() == 'N';
      EXPECT_EQ(zeker.find(oplopend ? "SN" : "NS"), std::string::npos) << lp;
      if (eerste.empty()) eerste = lp;
      for (std::size_t i = 0; i < lp.size(); ++i) {
        if (lp[i] != '?' && eerste[i] != '?') {
          EXPECT_EQ(lp[i], eerste[i]) << lp << " against " << eerste << ", k x" << k;
        }
      }
    }
  }
}

TEST_F(WallVerdict, AnAcceptedStateBalancesTheLimitProblemsForcesAndMoments) {
  // The state the run accepted, put into the limit problem's two balances
  // with its own weights: every node's soil stress and water, the anchor's
  // force, must leave no force and no moment. This ties the weights of the
  // problem to those of the system the iteration solves, which carries on
  // each element the mean of its nodes' stresses: what is left is the
  // iteration's last pass, some hundredths of a per cent of the forces in
  // play, where a wrong weight or arm would leave whole per cents.
  ASSERT_EQ(Rekenen([] {}), TRekenUitkomst::Voltooid);
  const TGrensProbleem& P = LopendeRun().GrensProbleem;
  ASSERT_EQ(P.FaseNr, 4);
  const TKnoopstaat& K = LopendeRun().Knoop;
  double F = 0, M = 0, schaal = 0, schaalM = 0;
  for (std::size_t i = 0; i < P.Knopen.size(); ++i) {
    const TGrensKnoop& k = P.Knopen[i];
    const double sR = k.GrondRechts ? K.KorreldrukRechtsMoot[i] : 0, sL = k.GrondLinks ? K.KorreldrukLinksMoot[i] : 0;
    const double netto = sR + k.WaterRechts - sL - k.WaterLinks;
    F += k.Krachtgewicht * netto + k.Last;
    M += k.Momentgewicht * netto + k.Last * (k.Diepte - P.Knopen[0].Diepte);
    schaal += std::fabs(k.Krachtgewicht) * (sR + k.WaterRechts + sL + k.WaterLinks);
    schaalM += std::fabs(k.Momentgewicht) * (sR + k.WaterRechts + sL + k.WaterLinks);
  }
  for (const TGrensKracht& k : P.Krachten) {
    ASSERT_EQ(k.Soort, TGrensKracht::TSoort::Anker);
    const double T = k.Links ? -LopendeRun().Krachten.AnkerKrachtLinks[k.Nummer] : -LopendeRun().Krachten.AnkerKrachtRechts[k.Nummer];
    F += T;
    M += T * (P.Knopen[k.Knoop].Diepte - P.Knopen[0].Diepte);
  }
  EXPECT_NEAR(F, 0, 3e-4 * schaal);
  EXPECT_NEAR(M, 0, 3e-4 * schaalM);
}

// The textbook wall anchored at 2 m with unequal water, 1 m below the top
// on the right and 4 m on the left, the sand saturated below it (gamma 20):
// a soft wall (EI x 0.05) on stiff springs (k 200,000), 10.4 m long, a few
// decimetres inside its limit (at 9.81 m it would need 1.14 times the
// resistance).
void ZachteWandOpStijveGrond() {
  LeerboekWand(10.4, 2, 200000, 0.05);
  for (int rij : {0, 1}) Grondlagen.GewichtNatRechts[1][rij] = Grondlagen.GewichtNatLinks[1][rij] = 20;
  Peilen.Grondwaterstand[2][1] = 1;
  Peilen.Grondwaterstand[1][1] = 4;
}

// The simple example under design approach 3 with eight times its
// surcharge.
void Ontwerp3Bovenbelasting8() {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 3;
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] *= 8;
    VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p] *= 8;
  }
}

// The simple example seen from its other side: its soil is the same on both
// sides, so its levels, water, anchors, anchor wall and surcharges change
// sides (it has no horizontal loads to negate).
void EenvoudigGespiegeld() {
  auto& v = Verankering;
  auto& b = VlakkeBelastingen;
  auto& q = b.GelijkmatigeBelasting;
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    std::swap(Peilen.MaaiveldRechts[p], Peilen.MaaiveldLinks[p]);
    std::swap(Peilen.Grondwaterstand[1][p], Peilen.Grondwaterstand[2][p]);
    std::swap(v.AantalAnkersRechts[p], v.AantalAnkersLinks[p]);
    for (int j = 1; j <= MaxAnkers; ++j) {
      std::swap(v.AnkerTypeNrRechts[p][j], v.AnkerTypeNrLinks[p][j]);
      std::swap(v.AnkerDiepteRechts[p][j], v.AnkerDiepteLinks[p][j]);
      std::swap(v.AnkerHoekRechts[p][j], v.AnkerHoekLinks[p][j]);
      std::swap(v.AnkerLengteRechts[p][j], v.AnkerLengteLinks[p][j]);
    }
    std::swap(b.GelijkmatigeBelastingAanwezigRechts[p], b.GelijkmatigeBelastingAanwezigLinks[p]);
    std::swap(q.GrootteRechts[p], q.GrootteLinks[p]);
    std::swap(q.SpreidingRechts[p], q.SpreidingLinks[p]);
    std::swap(q.Spreiding45GradenRechts[p], q.Spreiding45GradenLinks[p]);
    std::swap(q.BreedteRechts[p], q.BreedteLinks[p]);
    std::swap(q.VariabelRechts[p], q.VariabelLinks[p]);
    std::swap(q.FactorRechts[p], q.FactorLinks[p]);
  }
  std::swap(v.AnkerschotAanwezigRechts, v.AnkerschotAanwezigLinks);
  std::swap(v.AnkerschotBovenkantRechts, v.AnkerschotBovenkantLinks);
  std::swap(v.AnkerschotOnderkantRechts, v.AnkerschotOnderkantLinks);
  std::swap(v.AnkerschotAfstandRechts, v.AnkerschotAfstandLinks);
}

// The least share of the resistance beyond the active pressure that the
// soft wall on stiff soil of length L needs, on the continuous wall by the
// free-earth method: the anchor force is free, so only the moment about the
// anchor must vanish. The right soil above the anchor and the left soil
// below it turn the wall back, each at a + mu (p - a) (Rankine, Ka 1/3, Kp
// 3, gamma 18 above the water and 20 below it, water 9.81 kN/m3); every
// other stress stays active. The moment is linear in mu, so mu is the
// active moment over the resistances' moment, summed over ten thousand
// strips.
double VrijeGrondBenutting(double L) {
  constexpr double za = 2, gw = 9.81;
  const auto korrel = [](double z, double maaiveld, double water) {
    if (z <= maaiveld) return 0.0;
    return z <= water ? 18 * (z - maaiveld) : 18 * (water - maaiveld) + (20 - gw) * (z - water);
  };
  double actief = 0, weerstand = 0;
  const int strook = 10000;
  for (int i = 0; i < strook; ++i) {
    const double z = (i + 0.5) * L / strook, h = L / strook, arm = z - za;
    const double svR = korrel(z, 0, 1), svL = korrel(z, 6, 6);
    const double water = gw * (std::max(z - 1, 0.0) - std::max(z - 4, 0.0));
    actief += h * arm * (svR / 3 - svL / 3 + water);
    weerstand += h * std::fabs(arm) * (arm < 0 ? 3 * svR - svR / 3 : 3 * svL - svL / 3);
  }
  return actief / weerstand;
}

TEST_F(WallVerdict, TheSoftWallOnStiffSoilNeedsWhatTheFreeEarthMethodSays) {
  // At 9.81 m the wall printed a state whose sides differed by 242.59 kN/m
  // against an anchor of 224.7 kN/m: it has no equilibrium at all. It needs
  // 1.140 times the resistance (an LP over the stresses of the continuous
  // wall gives the same), and stands from 10.226 m on. The run's own limit
  // problem on its nodes says the same to a thousandth, and the run stops
  // there naming the share, and stands beyond the limit.
  EXPECT_NEAR(VrijeGrondBenutting(9.81), 1.1404, 1e-4);
  for (double L : {9.81, 10.2, 10.25}) {
    SCOPED_TRACE(L);
    const double mu = VrijeGrondBenutting(L);
    const TRekenUitkomst u = Rekenen([L] {
      ZachteWandOpStijveGrond();
      Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
    });
    EXPECT_EQ(u, mu > 1 ? TRekenUitkomst::Gestopt : TRekenUitkomst::Voltooid) << mu;
    if (mu <= 1) continue;
    EXPECT_NEAR(GrensevenwichtOplossen(LopendeRun().GrensProbleem).Benutting, mu, 1e-3 * mu);
    ASSERT_EQ(meldingen_.size(), 1u);
    EXPECT_NE(meldingen_[0].find(TekstMet(7794, {AndersDan(mu, 1, 3)})), std::string::npos) << meldingen_[0];
  }
}

TEST_F(WallVerdict, ThePrintedPressuresAreThoseTheWallCarries) {
  // Read back from the report alone, for every phase and pass: the
  // pressures printed at the nodes, by the trapezium rule over each element
  // (right effective stress and water less left), are the drop of the
  // printed shear force over it, the toe element included, where the shear
  // ends at nothing; and the printed totals of the two sides differ by the
  // printed anchor forces (horizontal: along the anchor times the cosine of
  // its angle), within 1e-4 of those forces: the totals hold the strip from
  // the top to the first node, whose 0.004 m left out 0.25 kN in phase 4.
  // So do the node pressures summed with that strip, within 0.5 kN/m or
  // 0.2 % of the larger side. The system
  // used to carry an element's mean spring times its mean displacement:
  // where a node at a limit meets an elastic one that is not what the
  // nodes print, and the difference collected at the toe, whose element
  // carried 27.28 kN in the simple example's phase 4 where its pressures
  // gave 29.48, and where a soft wall printed a spike of 348 kPa.
  struct Geval {
    const char* naam;
    std::function<void()> maken;
  } gevallen[] = {
      {"simple example", [] {}},
      {"simple example, design approach 3, surcharge x 8", Ontwerp3Bovenbelasting8},
      // Mirrored, its toe element printed -10.50 kN of pressure against a
      // shear of -43.78 kN.
      {"simple example mirrored, design approach 3, surcharge x 8",
       [] {
         Ontwerp3Bovenbelasting8();
         EenvoudigGespiegeld();
       }},
      {"soft wall on stiff soil", ZachteWandOpStijveGrond},
  };
  getalformaat_ = 1;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ASSERT_EQ(Rekenen(g.maken), TRekenUitkomst::Voltooid);
    const std::vector<std::string> regels = Rapport();
    const test::TKnoopTabellen tabellen = test::KnoopTabellenRapport(regels);
    const auto krachten = test::KrachtenRapport(regels);
    ASSERT_FALSE(tabellen.empty());
    for (const auto& [sleutel, rijen] : tabellen) {
      const int p = sleutel[2];
      SCOPED_TRACE(testing::Message() << "phase " << p << " pass " << sleutel[0]);
      // Row: depth, u, M, shear, left stress, left water, right stress, right water.
      const auto netto = [](const test::TKnoopRij& r) { return r[6] + r[7] - r[4] - r[5]; };
      // The strip from the top to the first node carries that node's
      // pressures, as the system loads it.
      double rechts = rijen[0][0] * (rijen[0][6] + rijen[0][7]), links = rijen[0][0] * (rijen[0][4] + rijen[0][5]);
      for (std::size_t i = 1; i < rijen.size(); ++i) {
        const double h = rijen[i][0] - rijen[i - 1][0];
        rechts += h * (rijen[i][6] + rijen[i][7] + rijen[i - 1][6] + rijen[i - 1][7]) / 2;
        links += h * (rijen[i][4] + rijen[i][5] + rijen[i - 1][4] + rijen[i - 1][5]) / 2;
      }
      const auto& k = krachten.at(sleutel);
      double ankers = 0;
      for (bool l : {true, false}) {
        const auto& rij = l ? k.AnkersLinks : k.AnkersRechts;
        for (std::size_t j = 0; j < rij.size(); ++j) {
          const int nummer = static_cast<int>(j) + 1;
          const double hoek = l ? Verankering.AnkerHoekLinks[p][nummer] : Verankering.AnkerHoekRechts[p][nummer];
          ankers += (l ? -1 : 1) * rij[j] * std::cos(hoek * GraadNaarRad);
        }
      }
      // Every element carries what its pressures say, but for the jump of an
      // anchor at its lower node. The depths are printed to the millimetre,
      // so an element's length to within one.
      const auto element = [&](std::size_t i) {
        const double h = rijen[i][0] - rijen[i - 1][0];
        const double a = netto(rijen[i - 1]), b = netto(rijen[i]);
        return std::pair{h * (a + b) / 2 - (rijen[i - 1][3] - rijen[i][3]), 0.005 + 5e-4 * (std::fabs(a) + std::fabs(b))};
      };
      std::size_t sprongen = 0;
      for (std::size_t i = 1; i < rijen.size(); ++i) {
        const auto [verschil, marge] = element(i);
        sprongen += std::fabs(verschil) > marge;
      }
      EXPECT_LE(sprongen, k.AnkersLinks.size() + k.AnkersRechts.size());
      // The printed totals, the strip at the top included, balance the
      // anchors within 1e-4 of their force (and the last printed digits).
      EXPECT_NEAR(k.TotaalRechts - k.TotaalLinks, ankers, 1e-4 * std::fabs(ankers) + 0.005)
          << "printed totals right " << k.TotaalRechts << ", left " << k.TotaalLinks;
      const double tol = std::max(0.5, 2e-3 * std::max(k.TotaalRechts, k.TotaalLinks));
      EXPECT_NEAR(rechts - links, ankers, tol) << "node pressures right " << rechts << ", left " << links;
      // The toe: no force acts there, so its element carries what its
      // pressures say, down to a shear of nothing.
      const std::size_t n = rijen.size() - 1;
      const auto [verschil, marge] = element(n);
      EXPECT_NEAR(verschil, 0, marge);
      EXPECT_NEAR(rijen[n][3], 0, tol);
    }
  }
}

TEST_F(WallVerdict, APhaseThatDoesNotStandEndsItsLength) {
  // The simple example at three tenths of its strength fails in phase 2.
  // Phases 3 and 4 would start from that failed state: they are not
  // computed, and the one stop, in the report and in the one message, says
  // so. So with only phase 2 weakened, and in a series every length ends
  // where its own phase fails, each with its one stop.
  const auto zwak = [](int p) {
    GrondPerFase();
    FaseSterkte(
        p, [](double& graden) { graden = std::atan(0.3 * std::tan(graden * GraadNaarRad)) * RadNaarGraad; }, 0.3);
  };
  const std::string later = TekstMet(7810, {"3", "4", "2"});
  struct Geval {
    const char* naam;
    std::function<void()> maken;
    std::size_t stops;
  } gevallen[] = {
      {"every phase weakened", [] { AlleFasenSterkte(0.3); }, 1},
      {"phase 2 weakened", [&] { zwak(2); }, 1},
      {"phase 2 weakened, a series of two lengths", [&] {
         zwak(2);
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = Wand.LengteWand;
         Wand.AantalLengten = 1;
         Wand.DeltaLengteWand = 0.5;
       },
       2},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    EXPECT_EQ(Rekenen(g.maken), TRekenUitkomst::Gestopt);
    ASSERT_EQ(meldingen_.size(), g.stops);
    for (const std::string& m : meldingen_) {
      EXPECT_NE(m.find("construction phase 2"), std::string::npos) << m;
      EXPECT_NE(m.find(later), std::string::npos) << m;
      EXPECT_EQ(m.find(ResourceLocalizer::GetString(920)), std::string::npos) << m;
    }
    // The report: each length's stop once, and no later phase.
    std::size_t stops = 0;
    for (const std::string& r : Rapport()) {
      stops += r.find(later) != std::string::npos;
      for (const char* fase : {"3", "4"}) EXPECT_NE(r.rfind(ResourceLocalizer::GetString(844) + fase, 0), 0u) << r;
    }
    EXPECT_EQ(stops, g.stops);
  }
  // The last phase has no later ones; a phase with one after it names it.
  TRekenrun Run;
  Run.Invoer.Vullen(InvoerRecords);
  EXPECT_EQ(LatereFasenNietBerekend(Run, AantalBouwfasen), "");
  EXPECT_EQ(LatereFasenNietBerekend(Run, AantalBouwfasen - 1),
            "Phase " + std::to_string(AantalBouwfasen) + " was not computed: it starts from the state of phase " +
                std::to_string(AantalBouwfasen - 1) + ", which does not stand.");
}

TEST_F(WallVerdict, ADiaphragmWallsPhiCFactorCountsItsSection) {
  // The diaphragm-wall example's last phase at 0.60 of its strength stops on
  // the section: a moment far beyond its capacity, while the soil could
  // hold the wall down to a lower strength. The section is a mechanism too:
  // the reduction stops where it gives way, between 0.6016 and 0.6023 of
  // the strength (F about 1.66), and the report says that the section
  // governs.
  VoorbeeldDiepwand();
  const TRekenUitkomst u = Rekenen([this] { phiC_ = true; }, "ExampleDiaphragmWall.ormjob");
  phiC_ = false;
  EXPECT_EQ(u, TRekenUitkomst::Voltooid);
  const double f = LopendeRun().PhiC.Factor;
  EXPECT_NEAR(1 / f, 1.66, 0.01);
  EXPECT_EQ(LopendeRun().PhiC.Bepalend, TPhiCProef::Doorsnede);
  std::size_t doorsnede = 0, grond = 0;
  for (const std::string& r : Rapport()) {
    doorsnede += r.find(ResourceLocalizer::GetString(7813)) != std::string::npos;
    grond += r.find(ResourceLocalizer::GetString(7812)) != std::string::npos;
  }
  EXPECT_EQ(doorsnede, 1u);
  EXPECT_EQ(grond, 0u);
  // The run itself, its last phase's strength just above and just below the
  // factor: it stands above; below, its pass without factors stops on the
  // section.
  for (double g : {1.003 * f, 0.997 * f}) {
    SCOPED_TRACE(g);
    VoorbeeldDiepwand();
    const TRekenUitkomst v = Rekenen(
        [g] {
          GrondPerFase();
          FaseSterkte(AantalBouwfasen, HoekMaal(g), g);
        },
        "ExampleDiaphragmWall.ormjob");
    const bool staat = g > f;
    std::string zonder;
    for (const std::string& m : meldingen_)
      if (m.find(ResourceLocalizer::GetString(6761)) != std::string::npos) zonder = m;
    EXPECT_EQ(zonder.empty(), staat) << zonder;
    if (!staat) {
      EXPECT_EQ(v, TRekenUitkomst::Gestopt);
      EXPECT_NE(zonder.find("ultimate moment capacity"), std::string::npos) << zonder;
    }
  }
}

TEST_F(WallVerdict, AWeakAnchorBeyondTheLimitIsNamed) {
  // The textbook wall anchored at the top at 9 m, its anchor yielding at
  // 20 kN/m where the free-earth anchor force is some 60 kN/m: the stop
  // names the anchor at its yield force.
  EXPECT_EQ(Rekenen([] {
              LeerboekWand(9, 0);
              Verankering.AnkerTypeVloeikracht[1] = 20;
            }),
            TRekenUitkomst::Gestopt);
  ASSERT_EQ(meldingen_.size(), 1u);
  EXPECT_NE(meldingen_[0].find("Anchor or strut no. 1 at the RIGHT side is at its yield force (horizontal component 20.0 kN)"),
            std::string::npos)
      << meldingen_[0];
  EXPECT_EQ(meldingen_[0].find(ResourceLocalizer::GetString(7796)), std::string::npos) << meldingen_[0];
}

TEST_F(WallVerdict, APhiCRunThatStopsSaysSoAndDoesNotComplete) {
  EXPECT_EQ(Rekenen([this] {
              phiC_ = true;
              Fase4Sterkte(0.6);
            }),
            TRekenUitkomst::Gestopt);
  ASSERT_EQ(meldingen_.size(), 1u);
  EXPECT_NE(meldingen_[0].find(ResourceLocalizer::GetString(7797)), std::string::npos) << meldingen_[0];
}

TEST_F(WallVerdict, ASoftWallJustInsideItsLimitCompletesInsteadOfRunningOff) {
  // The wedge example with a tenth of its bending stiffness and the
  // strength of every layer times 0.81 (classic coefficients): the limit
  // problem of phase 2 is feasible, the iteration does not settle, and the
  // kink path's steps, their springs nearly all at a limit, solve a nearly
  // singular system whose step runs to kilometres. Searched along that step
  // the run left the wall's tenfold length behind and stopped on message
  // 920; searched a tenth of the wall's length at a time it completes.
  VoorbeeldCulmann();
  const TRekenUitkomst u = Rekenen(
      [] {
        Rekenopties.KlassiekeCoefficienten = true;
        Wand.DamwandEig.Traagheidsmoment[1] *= 0.1;
        AlleFasenSterkte(0.81);
      },
      "ExampleCullmann.ormjob");
  EXPECT_TRUE(GrensOordeel().haalbaar);
  EXPECT_EQ(u, TRekenUitkomst::Voltooid);
  for (const auto& m : meldingen_) EXPECT_EQ(m.find(ResourceLocalizer::GetString(920)), std::string::npos) << m;
}

// The diaphragm-wall example as a series of 13, 14 and 15 m with A mm2/m of
// reinforcement on either side; the messages of its stops, in order.
std::vector<std::string> DiepwandReeks(WallVerdict& proef, double A) {
  VoorbeeldDiepwand();
  proef.Rekenen(
      [A] {
        Wand.LengteKeuze = 2;
        Wand.StartLengteWand = 13;
        Wand.AantalLengten = 2;
        Wand.DeltaLengteWand = 1;
        Wand.DiepwandEig.AsWapLinks[1] = Wand.DiepwandEig.AsWapRechts[1] = A;
      },
      "ExampleDiaphragmWall.ormjob");
  return proef.meldingen_;
}

TEST_F(WallVerdict, ADiaphragmWallLengthThatFailsOnItsSectionSaysSoAndAShortOneDoesNot) {
  // With 2000 mm2/m the section's ultimate moment is about 900 kNm/m. The
  // 9 m excavation of phase 5, held by one strut at 0.5 m, needs some
  // 1300 kNm/m on 15 m: the section fails, not the soil. On 13 and 14 m the
  // soil in front of the toe cannot hold the wall at all. What tells the
  // two apart without the program's word: with 15000 mm2/m, a section
  // of about 6000 kNm/m, 13 and 14 m fail in the same phase and pass,
  // while 15 m stands in the pass without factors.
  const auto stop = [](const std::string& lengte) {
    return "construction phase 5" + TekstMet(6870, {lengte}) + ResourceLocalizer::GetString(6761);
  };
  const auto bevat = [](const std::string& m, const std::string& deel) { return m.find(deel) != std::string::npos; };
  const std::vector<std::string> zwak = DiepwandReeks(*this, 2000);
  const std::vector<std::string> sterk = DiepwandReeks(*this, 15000);
  ASSERT_EQ(zwak.size(), 3u);
  for (int i : {0, 1}) {
    SCOPED_TRACE(zwak[i]);
    const std::string lengte = i == 0 ? "13.00" : "14.00";
    EXPECT_TRUE(bevat(zwak[i], stop(lengte)));
    // No equilibrium within the soil's limits, with the passive side used
    // up down to the toe: the length's own causes, never the section's.
    EXPECT_TRUE(bevat(zwak[i], ResourceLocalizer::GetString(7791)));
    EXPECT_TRUE(bevat(zwak[i], ResourceLocalizer::GetString(7796)));
    EXPECT_FALSE(bevat(zwak[i], "ultimate moment capacity"));
    ASSERT_GE(sterk.size(), 2u);
    EXPECT_TRUE(bevat(sterk[i], stop(lengte))) << sterk[i];
  }
  // The section's length names the moment and the capacity, and neither the
  // soil nor a short wall.
  SCOPED_TRACE(zwak[2]);
  EXPECT_TRUE(bevat(zwak[2], stop("15.00")));
  EXPECT_TRUE(bevat(zwak[2], "ultimate moment capacity of the diaphragm wall there"));
  for (const char* kort : {"too short", "cannot hold"}) EXPECT_FALSE(bevat(zwak[2], kort));
  EXPECT_FALSE(bevat(zwak[2], ResourceLocalizer::GetString(920)));
  for (const std::string& m : sterk) EXPECT_FALSE(bevat(m, stop("15.00"))) << m;
}

// The diaphragm-wall example with classic coefficients and a wall (its one
// section) of length L.
void DiepwandKlassiek(double L) {
  Rekenopties.KlassiekeCoefficienten = true;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
}

// The largest moment (kNm/m) of the run's last computed state.
double GrootsteMoment() {
  const TRekenrun& Run = LopendeRun();
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  double M = 0;
  for (int i = 0; i <= n; ++i) M = std::max(M, std::fabs(Run.Knoop.MomentMoot[i]));
  return M;
}

// What a stop at a section's capacity along a phase's loading says: the
// share of the phase's change the wall carried (%), the depth (m), the
// capacity there (kNm/m), and whether the wall turned over first. Share NaN
// where the message is no such stop.
struct TCapaciteitStop {
  double Aandeel = std::numeric_limits<double>::quiet_NaN(), Diepte = 0, Capaciteit = 0;
  bool Omgeslagen = false;
};
TCapaciteitStop CapaciteitStop(const std::string& m) {
  const std::string aandeel = "the wall carries ", diepte = "the moment at ", capaciteit = "ultimate moment capacity of the diaphragm wall there, ";
  TCapaciteitStop c;
  const std::size_t a = m.find(aandeel), d = m.find(diepte), k = m.find(capaciteit);
  if (a == std::string::npos || d == std::string::npos || k == std::string::npos) return c;
  c.Aandeel = std::stod(m.substr(a + aandeel.size()));
  c.Diepte = std::stod(m.substr(d + diepte.size()));
  c.Capaciteit = std::stod(m.substr(k + capaciteit.size()));
  c.Omgeslagen = m.find("and then turns over") != std::string::npos;
  return c;
}

// The ultimate moments (kNm/m) of both faces of the section at the node of
// the last computed state nearest the depth z (m).
std::pair<double, double> CapaciteitenBijDiepte(double z) {
  const TRekenrun& Run = LopendeRun();
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  const MOOT& diepte = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  int k = 0;
  for (int i = 0; i <= n; ++i)
    if (std::fabs(diepte[i] - z) < std::fabs(diepte[k] - z)) k = i;
  return {Run.Pass.Diepwand.MuLinks[k] * 1e-6, Run.Pass.Diepwand.MuRechts[k] * 1e-6};
}

// A stop at a section's capacity, checked against the section itself: the
// capacity named is one face's at the node named (the normal force there
// moves with the state, hence the tolerance), and the state the phase
// stopped at carries that moment and no more.
void CapaciteitStopKlopt(const TCapaciteitStop& c) {
  ASSERT_TRUE(std::isfinite(c.Aandeel));
  EXPECT_GT(c.Aandeel, 0);
  EXPECT_LT(c.Aandeel, 100);
  const auto [links, rechts] = CapaciteitenBijDiepte(c.Diepte);
  EXPECT_LE(std::min(std::fabs(c.Capaciteit - links), std::fabs(c.Capaciteit - rechts)), 0.02 * c.Capaciteit) << links << " " << rechts;
  EXPECT_NEAR(GrootsteMoment(), c.Capaciteit, 0.03 * c.Capaciteit);
}

TEST_F(WallVerdict, ADiaphragmWallIsJudgedOnTheStateItsStiffnessStepsConvergeTo) {
  // Classic coefficients, 14.30 to 14.60 m a centimetre at a time, and two
  // lengths half a millimetre apart whose phases 5 to 9 agree to three
  // digits. In phase 10 the stiffness steps pass moments of up to some
  // 1940 kNm/m at the strut at 7.5 m, where the section carries 1788.1, on
  // their way to a state of about 1650: judged on such a step, 14.30-14.42
  // fell, 14.43-14.47 stood, 14.48-14.53 fell and 14.54-14.60 stood, and
  // 14.5366 fell while 14.5371 stood. Every length's converged state is
  // within the capacity, so every one stands, and its largest moment moves
  // as little as its length.
  std::vector<double> lengten;
  for (int i = 0; i <= 30; ++i) lengten.push_back(14.30 + 0.01 * i);
  lengten.insert(lengten.end(), {14.5366, 14.5371});
  std::string oordeel;
  std::vector<double> momenten;
  for (double L : lengten) {
    SCOPED_TRACE(L);
    VoorbeeldDiepwand();
    const bool staat = Rekenen([L] { DiepwandKlassiek(L); }, "ExampleDiaphragmWall.ormjob") == TRekenUitkomst::Voltooid;
    oordeel += staat ? 'S' : 'N';
    for (const std::string& m : meldingen_) EXPECT_EQ(m.find("ultimate moment capacity"), std::string::npos) << m;
    momenten.push_back(GrootsteMoment());
    if (staat) {
      EXPECT_EQ(LopendeRun().FaseEinde.Reden, TFaseReden::Evenwicht);
    }
  }
  EXPECT_EQ(oordeel, std::string(lengten.size(), 'S'));
  for (std::size_t i = 0; i < momenten.size(); ++i) {
    EXPECT_GT(momenten[i], 1550) << lengten[i];
    EXPECT_LT(momenten[i], 1788.1) << lengten[i];
    if (i > 0 && i < 31) {
      EXPECT_NEAR(momenten[i], momenten[i - 1], 0.01 * momenten[i]) << lengten[i];
    }
  }
  EXPECT_NEAR(momenten[31], momenten[32], 1e-3 * momenten[31]);
}

TEST_F(WallVerdict, ADiaphragmWallStopsWhereItsLoadingBringsASectionToItsCapacity) {
  // The same wall at 14.40 m with 3000 mm2/m on the right face in place of
  // 4000: a tension force of 1500 kN/m in place of 2000 on much the same
  // lever, so some three quarters of the 1788 kNm/m at the strut at 7.5 m,
  // where phase 8 bends the right face some 1600-1700 kNm/m. Along phase
  // 8's loading the moment at the strut reaches that capacity: the phase
  // stops there, naming the share of its change the wall carried, the depth
  // and the capacity. The state it stopped at carries that moment; what the
  // section's law beyond its capacity would give for the whole change is no
  // state of the wall, and the stop used to name such a moment.
  VoorbeeldDiepwand();
  EXPECT_EQ(Rekenen(
                [] {
                  DiepwandKlassiek(14.40);
                  Wand.DiepwandEig.AsWapRechts[1] = 3000;
                },
                "ExampleDiaphragmWall.ormjob"),
            TRekenUitkomst::Gestopt);
  EXPECT_EQ(LopendeRun().FaseEinde.Reden, TFaseReden::DoorsnedeNaLus);
  const auto stop = std::find_if(meldingen_.begin(), meldingen_.end(), [](const std::string& m) { return std::isfinite(CapaciteitStop(m).Aandeel); });
  ASSERT_NE(stop, meldingen_.end());
  EXPECT_NE(stop->find("construction phase 8"), std::string::npos) << *stop;
  const TCapaciteitStop c = CapaciteitStop(*stop);
  CapaciteitStopKlopt(c);
  EXPECT_NEAR(c.Capaciteit, 0.75 * 1788.1, 0.05 * 1788.1);
  EXPECT_NEAR(c.Diepte, 7.5, 0.3);
}

// The diaphragm-wall example under design approach 1 with its soil's
// strength (tan phi, tan delta, c) times 0.66, its surcharge times 1.34 and
// a wall of length L.
void DiepwandOntwerp1(double L) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 1;
  AlleFasenSterkte(0.66);
  for (int p = 1; p <= AantalBouwfasen; ++p) VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] *= 1.34;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
}

// The problem without the moments of the wall friction.
TGrensProbleem ZonderWrijving(TGrensProbleem P) {
  for (TGrensKnoop& k : P.Knopen)
    k.WrijvingActiefRechts = k.WrijvingPassiefRechts = k.WrijvingActiefLinks = k.WrijvingPassiefLinks = 0;
  return P;
}

TEST_F(WallVerdict, ADiaphragmWallsStopSaysOnlyWhatItsLimitProblemProves) {
  // Cantilevered in phase 2 (dug to 3 m), this wall is near its limit. The
  // wall friction at half the wall's thickness turns it back less than the
  // soil's pressures alone would: at 12.0 m the problem without that moment
  // has a solution, with it none, so no equilibrium exists. At 12.21 m
  // (0.555 of the example's length) the problem has a solution, but the
  // wall also carries its normal force (self weight and friction, some
  // 300 kN/m at the toe) on its displaced axis, a moment no limit problem
  // holds: with that moment scaled down the phase is found (at 12.2 m up
  // to half of it, with three quarters no more), so nothing says that an
  // equilibrium exists, and the stop must not say so. The wall does not
  // stand under that moment: the stop says so in words of its own, with the
  // largest share of the normal force under which the state was found, and
  // never that no method found the state. At 12.54 m the phase stands and
  // phase 5 has no equilibrium at all.
  struct Geval {
    double lengte;
    int fase;
    int tekst;
  } gevallen[] = {{12.0, 2, 7791}, {12.21, 2, 7830}, {12.54, 5, 7791}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.lengte);
    VoorbeeldDiepwand();
    EXPECT_EQ(Rekenen([&] { DiepwandOntwerp1(g.lengte); }, "ExampleDiaphragmWall.ormjob"), TRekenUitkomst::Gestopt);
    ASSERT_EQ(meldingen_.size(), 1u);
    const std::string& m = meldingen_[0];
    EXPECT_NE(m.find("construction phase " + std::to_string(g.fase) + " (pass without partial factors)"), std::string::npos) << m;
    EXPECT_NE(m.find(TekstBegin(g.tekst)), std::string::npos) << m;
    EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
    const TGrensProbleem& P = LopendeRun().GrensProbleem;
    ASSERT_EQ(P.FaseNr, g.fase);
    EXPECT_TRUE(P.TweedeOrde);
    const bool haalbaar = g.tekst == 7830;
    EXPECT_EQ(m.find(TekstBegin(7821)), std::string::npos) << m;
    // The moment of the normal force, not a limit of the soil, ends the
    // phase: the later phases lack a phase that does not stand.
    if (haalbaar) {
      EXPECT_NE(m.find("Phases 3 to 10 were not computed"), std::string::npos) << m;
      EXPECT_NE(m.find("phase 2 does not stand"), std::string::npos) << m;
      const std::size_t procent = m.find(" % of the normal force");
      ASSERT_NE(procent, std::string::npos) << m;
      const double aandeel = std::stod(m.substr(m.rfind(' ', procent - 1) + 1));
      EXPECT_GT(aandeel, 50) << m;
      EXPECT_LT(aandeel, 75) << m;
    }
    EXPECT_EQ(GrensevenwichtHaalbaar(P), haalbaar);
    EXPECT_EQ(GrensevenwichtHaalbaarLP(P), haalbaar);
    if (g.lengte == 12.0) {
      EXPECT_TRUE(GrensevenwichtHaalbaar(ZonderWrijving(P)));
      EXPECT_TRUE(GrensevenwichtHaalbaarLP(ZonderWrijving(P)));
    }
  }
}

// The moment of node k's wall friction on one side at soil stress sigma, as
// the problem holds it: its values at the active, the neutral (none) and
// the passive stress, straight between them.
double Wrijvingsmoment(const TGrensKnoop& k, bool links, double sigma) {
  const double a = links ? k.ActiefLinks : k.ActiefRechts, p = links ? k.PassiefLinks : k.PassiefRechts;
  const double s0 = links ? k.NeutraalLinks : k.NeutraalRechts;
  const double mA = links ? k.WrijvingActiefLinks : k.WrijvingActiefRechts;
  const double mP = links ? k.WrijvingPassiefLinks : k.WrijvingPassiefRechts;
  if (!(a < s0 && s0 < p)) return p > a ? mA + (mP - mA) * (sigma - a) / (p - a) : mA;
  return sigma <= s0 ? mA * (s0 - sigma) / (s0 - a) : mP * (sigma - s0) / (p - s0);
}

TEST_F(WallVerdict, TheLimitProblemsWallFrictionIsTheMomentTheDiaphragmWallCarries) {
  // The diaphragm-wall example cut to a cantilever of 8 m dug to 3 m (its
  // phase 2), classic coefficients; once as the last phase, once followed
  // by a copy of it, which takes its friction over whatever its stresses.
  // The state the run found must balance the moment about the wall's top of
  // every force on the wall: the soil and water pressures as the system
  // lumps them on its nodes (the problem's weights), the wall friction of
  // each element, its vertical force (the system's own cumulative forces)
  // acting at half the wall's thickness, 0.5 m from the axis, and the normal
  // force on the displaced axis. Wrong in sign or lever, the friction would
  // leave a moment many times the tolerance. The problem's friction at the
  // state's stresses must be that same moment.
  for (const int fasen : {2, 3}) {
    SCOPED_TRACE(testing::Message() << fasen << " phases");
    VoorbeeldDiepwand();
    ASSERT_EQ(Rekenen(
                  [fasen] {
                    Rekenopties.KlassiekeCoefficienten = true;
                    Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 8;
                    if (fasen == 3) KopierenBouwfase(2, 3, true, true, true, true, true, true);
                    AantalBouwfasen = fasen;
                  },
                  "ExampleDiaphragmWall.ormjob"),
              TRekenUitkomst::Voltooid);
    const TGrensProbleem P = LopendeRun().GrensProbleem;
    const TKnoopstaat& K = LopendeRun().Knoop;
    ASSERT_EQ(P.FaseNr, fasen);
    ASSERT_TRUE(P.TweedeOrde);
    const int n = static_cast<int>(P.Knopen.size()) - 1;
    ASSERT_TRUE(P.Krachten.empty());
    const auto balans = [&] {
      const double z0 = P.Knopen[0].Diepte;
      double F = 0, M = P.Moment, schaalF = 0, schaalM = 0, wrijving = 0;
      for (int i = 0; i <= n; ++i) {
        const TGrensKnoop& k = P.Knopen[i];
        const double sR = k.GrondRechts ? K.KorreldrukRechtsMoot[i] : 0, sL = k.GrondLinks ? K.KorreldrukLinksMoot[i] : 0;
        const double netto = sR - sL + k.WaterRechts - k.WaterLinks;
        F += k.Krachtgewicht * netto + k.Last;
        M += k.Momentgewicht * netto + k.Last * (k.Diepte - z0);
        schaalF += std::fabs(k.Krachtgewicht) * (std::fabs(sR) + std::fabs(sL) + std::fabs(k.WaterRechts) + std::fabs(k.WaterLinks));
        schaalM += std::fabs(k.Momentgewicht) * (std::fabs(sR) + std::fabs(sL) + std::fabs(k.WaterRechts) + std::fabs(k.WaterLinks));
        if (k.GrondRechts) wrijving += Wrijvingsmoment(k, false, sR);
        if (k.GrondLinks) wrijving += Wrijvingsmoment(k, true, sL);
      }
      M += wrijving;
      // The system's friction couples and the normal force's moment on the
      // displaced axis, element by element below node 1 and above the toe.
      const auto& VR = K.VerticaleKrachtRechtsMoot[fasen];
      const auto& VL = K.VerticaleKrachtLinksMoot[fasen];
      double koppels = 0, tweedeOrde = 0;
      for (int i = 1; i <= n - 2; ++i) {
        koppels += ((VR[i] - VR[i + 1]) - (VL[i] - VL[i + 1])) * 0.5 * Wand.DiepwandEig.Dikte[1];
        tweedeOrde += (K.Knopen.VerplaatsingMoot[i] - K.Knopen.VerplaatsingMoot[i + 1]) * K.NormaalkrachtMoot[fasen][i];
      }
      // The state balances to a millionth of the pressures' moments (some
      // 4,400 kNm/m), far below the friction's 31 kNm/m.
      const double tolerantie = 1e-6 * schaalM;
      EXPECT_GT(std::fabs(koppels), 1000 * tolerantie);
      EXPECT_NEAR(F, 0, 1e-6 * schaalF);
      EXPECT_NEAR(M + tweedeOrde, 0, tolerantie) << "friction " << koppels << ", second order " << tweedeOrde;
      // Taken over, the friction is a fixed moment of the problem; else it
      // follows the stresses.
      EXPECT_NEAR(fasen == 3 ? P.Moment : wrijving, koppels, 1e-9 * std::fabs(koppels));
      EXPECT_EQ(wrijving == 0, fasen == 3);
      return K.Knopen.VerplaatsingMoot[0];
    };
    const double passen = balans();
    // The kink path carries the friction that follows the stresses in its
    // system, straight in the stresses of its pieces: computed again along
    // it from the phase's start, the state is the same equilibrium and
    // balances alike.
    if (fasen == 2) {
      TRekenrun& R = LopendeRun();
      R.FaseStart.Terugzetten(R);
      ASSERT_EQ(FaseRekenenMet(R, fasen, TFaseMethode::Knikpad), TFaseReden::Evenwicht);
      SCOPED_TRACE("kink path");
      EXPECT_NEAR(balans(), passen, 1e-3 * std::fabs(passen));
    }
  }
}

TEST_F(WallVerdict, ASoftWallWhoseLimitProblemIsFeasibleGetsItsState) {
  // The simple example with the wall's bending stiffness times 0.03 and
  // 0.01 and the strength of every phase times 0.75 and 0.80: the limit
  // problem holds (least shares 0.89 and 0.78), the state lies metres away
  // from the start, and the kink path, whose step was bounded by a tenth
  // of the wall, stopped on message 920. Bounded by the last spring to
  // reach a limit along it, it reaches the state: 19.9 m out on the 22 m
  // wall at EI x 0.03. At EI x 0.01 the loading path takes the wall further
  // than its own length (its end lay 46.8 m out), beyond what the soil's
  // springs describe: the stop says so with the displacement and the
  // length, neither that no method found the state nor that the system is
  // singular.
  for (const auto& [fEI, f] : {std::pair{0.03, 0.75}, std::pair{0.01, 0.80}}) {
    SCOPED_TRACE(testing::Message() << "EI x " << fEI << ", strength x " << f);
    const TRekenUitkomst u = Rekenen([=] {
      AlleFasenSterkte(f);
      Wand.DamwandEig.Traagheidsmoment[1] *= fEI;
    });
    EXPECT_TRUE(GrensOordeel().haalbaar);
    for (const auto& m : meldingen_) {
      EXPECT_EQ(m.find(ResourceLocalizer::GetString(920)), std::string::npos) << m;
      EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
    }
    if (fEI < 0.02) {
      ASSERT_EQ(u, TRekenUitkomst::Gestopt);
      ASSERT_EQ(meldingen_.size(), 1u);
      EXPECT_NE(meldingen_[0].find(TekstBegin(7900)), std::string::npos) << meldingen_[0];
      EXPECT_NE(meldingen_[0].find("further than its own length of 22.00 m"), std::string::npos) << meldingen_[0];
      continue;
    }
    EXPECT_EQ(u, TRekenUitkomst::Voltooid) << (meldingen_.empty() ? std::string() : meldingen_[0]);
    // The last phase's state is the kink path's.
    EXPECT_TRUE(LopendeRun().FaseEinde.LaterPad);
  }
}


TEST_F(WallVerdict, TheTriLinearExampleUnderDesignApproach1StandsWhateverItsSubgrade) {
  // The tri-linear example under design approach 1 with the partial factors
  // in its last phase only, its three moduli times 2 to 10: every phase can
  // stand, and from times 4.9 on the run stopped all the same, though times
  // 2 to 4.5 completed. Every one completes.
  VoorbeeldEenvoudigTriLineair();
  for (double f : {2.0, 4.9, 5.0, 10.0}) {
    SCOPED_TRACE(f);
    EXPECT_EQ(Rekenen(
                  [f] {
                    Rekenopties.KlassiekeCoefficienten = false;
                    EurocodeInstellingen.OntwerpMethode = 1;
                    EurocodeInstellingen.AlleFasenMetFactoren = false;
                    auto& g = Grondlagen;
                    for (LAAG* k : {&g.K1BovenRechts, &g.K1OnderRechts, &g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenRechts,
                                    &g.K2OnderRechts, &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenRechts, &g.K3OnderRechts,
                                    &g.K3BovenLinks, &g.K3OnderLinks})
                      for (int r = 0; r <= 1; ++r) (*k)[1][r] *= f;
                  },
                  "ExampleSimpleTriLinear.ormjob"),
              TRekenUitkomst::Voltooid);
    for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
  }
}

// The subgrade moduli of every phase, row and side times f (the tri-linear
// springs' three as well).
void SubgradeMaal(double f) {
  GrondPerFase();
  auto& g = Grondlagen;
  for (LAAG* k : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks,
                  &g.K1BovenRechts, &g.K1OnderRechts, &g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenRechts, &g.K2OnderRechts,
                  &g.K2BovenLinks, &g.K2OnderLinks, &g.K3BovenRechts, &g.K3OnderRechts, &g.K3BovenLinks, &g.K3OnderLinks})
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) (*k)[p][r] *= f;
}

TEST_F(WallVerdict, SoftWallsOverStiffSpringsInTheExamplesGetTheirState) {
  // Soft walls over stiff springs: every phase of these can stand (their
  // limit problems are feasible), and the solve of the phase's state used
  // to give up on them, or to stop where the release before computed every
  // phase. Each completes, every phase's limit problem feasible.
  struct TGeval {
    const char* naam;
    void (*voorbeeld)();
    const char* bestand;
    std::function<void()> aanpassen;
  };
  const auto eurocode = [](int methode) {
    return [methode] {
      Rekenopties.KlassiekeCoefficienten = false;
      EurocodeInstellingen.OntwerpMethode = methode;
      EurocodeInstellingen.AlleFasenMetFactoren = false;
      Wand.EModulusWand *= 0.05;
      SubgradeMaal(20);
    };
  };
  const std::vector<TGeval> gevallen = {
      {"underwater concrete, E x 0.005", VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete.ormjob", [] { Wand.EModulusWand *= 0.005; }},
      {"underwater concrete, E x 0.01", VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete.ormjob", [] { Wand.EModulusWand *= 0.01; }},
      {"underwater concrete, E x 0.02", VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete.ormjob", [] { Wand.EModulusWand *= 0.02; }},
      {"underwater concrete, E x 0.1, subgrade x 20", VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete.ormjob",
       [] {
         Wand.EModulusWand *= 0.1;
         SubgradeMaal(20);
       }},
      {"simple, design approach 1", VoorbeeldEenvoudig, "ExampleSimple.ormjob", eurocode(1)},
      {"simple, design approach 2", VoorbeeldEenvoudig, "ExampleSimple.ormjob", eurocode(2)},
      {"simple, design approach 3", VoorbeeldEenvoudig, "ExampleSimple.ormjob", eurocode(3)},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    g.voorbeeld();
    EXPECT_EQ(Rekenen(g.aanpassen, g.bestand), TRekenUitkomst::Voltooid);
    for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
  }
}

TEST_F(WallVerdict, TheSoftTriLinearExampleOnWeakClayGetsEveryPhase) {
  // The tri-linear example with its clay's strength times 0.6, classic,
  // over bending stiffnesses times 0.03 to 0.08 and subgrades times 1 to 3:
  // every phase can stand and every run completes.
  VoorbeeldEenvoudigTriLineair();
  for (double fI : {0.03, 0.05, 0.08})
    for (double fK : {1.0, 2.0, 3.0}) {
      SCOPED_TRACE(testing::Message() << "I x " << fI << ", subgrade x " << fK);
      const TRekenUitkomst u = Rekenen(
          [=] {
            // The clay, the first row on either side: its friction and
            // wall-friction angles and its cohesion times 0.6.
            GrondPerFase();
            auto& g = Grondlagen;
            const auto zwakker = [](double& graden) { graden *= 0.6; };
            for (int p = 1; p <= AantalBouwfasen; ++p) {
              for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks})
                zwakker((*t)[p][0]);
              g.CohesieRechts[p][0] *= 0.6;
              g.CohesieLinks[p][0] *= 0.6;
            }
            Wand.DamwandEig.Traagheidsmoment[1] *= fI;
            SubgradeMaal(fK);
          },
          "ExampleSimpleTriLinear.ormjob");
      EXPECT_EQ(u, TRekenUitkomst::Voltooid);
      for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
    }
}

TEST_F(WallVerdict, TheReliabilityExampleJustInsideItsLimitComputesItsAnalysis) {
  // The reliability example with every strength times 0.542481, where its
  // first phase's limit problem is just feasible (it switches between
  // 0.542383 and this factor): the phase at the mean values stands, and the
  // analysis is computed, not stopped as a wall that is not stable under
  // deterministic circumstances.
  VoorbeeldAFDA();
  EXPECT_EQ(Rekenen([] { AlleFasenSterkte(0.542481); }, "ExampleAFDA.ormjob"), TRekenUitkomst::Voltooid);
  const std::string nietStabiel = ResourceLocalizer::GetString(964);
  for (const std::string& regel : Rapport()) EXPECT_EQ(regel.find(nietStabiel), std::string::npos) << regel;
  for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
}

// The limit problem with its sides swapped: each node's soil, limits and
// water moved to the other side, every load, moment and force negated and
// each anchor's range turned over with it.
TGrensProbleem Gespiegeld(TGrensProbleem P) {
  for (TGrensKnoop& k : P.Knopen) {
    std::swap(k.GrondRechts, k.GrondLinks);
    std::swap(k.ActiefRechts, k.ActiefLinks);
    std::swap(k.PassiefRechts, k.PassiefLinks);
    std::swap(k.WaterRechts, k.WaterLinks);
    std::swap(k.NeutraalRechts, k.NeutraalLinks);
    // The friction's moments change sides and turn with the wall.
    std::swap(k.WrijvingActiefRechts, k.WrijvingActiefLinks);
    std::swap(k.WrijvingPassiefRechts, k.WrijvingPassiefLinks);
    for (double* m : {&k.WrijvingActiefRechts, &k.WrijvingActiefLinks, &k.WrijvingPassiefRechts, &k.WrijvingPassiefLinks}) *m = -*m;
    k.Last = -k.Last;
  }
  P.Moment = -P.Moment;
  for (TGrensKracht& f : P.Krachten) {
    f.Links = !f.Links;
    const double onder = f.Onder;
    f.Onder = -f.Boven;
    f.Boven = -onder;
  }
  return P;
}

TEST_F(WallVerdict, ALimitProblemMirroredHasTheSameVerdictAndShare) {
  // A wall is the same wall seen from its other side: the verdict and the
  // least share of the resistances it needs cannot depend on which side is
  // called left. The problems are those the run gathers, of the simple
  // example's phases, of the textbook wall with water 1 m below the top on
  // the right and 4 m on the left, and with that wall's anchor moved to the
  // left, each also with its passive ranges cut to a tenth so that most
  // need a share above 1. Water on one side only, without soil, is held by
  // nothing from either side.
  struct Geval {
    std::string naam;
    std::function<void()> project;
  };
  std::vector<Geval> gevallen;
  for (int p = 1; p <= 4; ++p) gevallen.push_back({"example phase " + std::to_string(p), [p] { AantalBouwfasen = p; }});
  gevallen.push_back({"unequal water", ZachteWandOpStijveGrond});
  std::vector<TGrensProbleem> problemen;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Rekenen(g.project);
    const TGrensProbleem& P = LopendeRun().GrensProbleem;
    ASSERT_TRUE(P.Verzameld);
    problemen.push_back(P);
  }
  // The diaphragm-wall example's phase 2 under design approach 1, whose
  // wall friction turns the wall, without an equilibrium and with one.
  for (const double L : {12.0, 12.21}) {
    VoorbeeldDiepwand();
    Rekenen([L] { DiepwandOntwerp1(L); }, "ExampleDiaphragmWall.ormjob");
    problemen.insert(problemen.end() - 1, LopendeRun().GrensProbleem);
    gevallen.insert(gevallen.end() - 1, {"diaphragm wall " + std::to_string(L), nullptr});
  }
  // The water of the textbook wall differs from side to side.
  const TGrensProbleem& water = problemen.back();
  EXPECT_TRUE(std::any_of(water.Knopen.begin(), water.Knopen.end(), [](const TGrensKnoop& k) { return std::fabs(k.WaterRechts - k.WaterLinks) > 1; }));
  const std::size_t gerekend = gevallen.size();
  for (std::size_t i = 0; i < gerekend; ++i) {
    TGrensProbleem zwak = problemen[i];
    for (TGrensKnoop& k : zwak.Knopen) {
      k.PassiefRechts = k.ActiefRechts + 0.1 * (k.PassiefRechts - k.ActiefRechts);
      k.PassiefLinks = k.ActiefLinks + 0.1 * (k.PassiefLinks - k.ActiefLinks);
    }
    problemen.push_back(zwak);
    gevallen.push_back({gevallen[i].naam + " weakened", nullptr});
  }
  TGrensProbleem alleenWater = problemen.front();
  alleenWater.Krachten.clear();
  alleenWater.Moment = 0;
  for (TGrensKnoop& k : alleenWater.Knopen) {
    k.GrondRechts = k.GrondLinks = false;
    k.Last = 0;
    k.WaterRechts = 0;
    k.WaterLinks = 10 * (k.Diepte - alleenWater.Knopen.front().Diepte);
  }
  problemen.push_back(alleenWater);
  gevallen.push_back({"water on the left alone", nullptr});

  int nietHaalbaar = 0;
  for (std::size_t i = 0; i < problemen.size(); ++i) {
    SCOPED_TRACE(gevallen[i].naam);
    const TGrensProbleem& P = problemen[i];
    const TGrensProbleem S = Gespiegeld(P);
    const bool haalbaar = GrensevenwichtHaalbaar(P);
    EXPECT_EQ(GrensevenwichtHaalbaar(S), haalbaar);
    EXPECT_EQ(GrensevenwichtHaalbaarLP(P), haalbaar);
    EXPECT_EQ(GrensevenwichtHaalbaarLP(S), haalbaar);
    const TGrensUitkomst U = GrensevenwichtOplossen(P), V = GrensevenwichtOplossen(S);
    EXPECT_EQ(V.Haalbaar, U.Haalbaar);
    if (std::isinf(U.Benutting))
      EXPECT_TRUE(std::isinf(V.Benutting));
    else
      EXPECT_NEAR(V.Benutting, U.Benutting, 1e-9 * std::max(1.0, U.Benutting));
    // The same ranges give way, on the other side.
    ASSERT_EQ(V.PassiefOp.size(), U.PassiefOp.size());
    for (std::size_t b = 0; b < U.PassiefOp.size(); ++b) {
      const auto& u = U.PassiefOp[b];
      EXPECT_TRUE(std::any_of(V.PassiefOp.begin(), V.PassiefOp.end(), [&](const auto& v) { return v.Links != u.Links && v.Van == u.Van && v.Tot == u.Tot; }));
    }
    nietHaalbaar += !haalbaar && std::isfinite(U.Benutting);
  }
  // The table reaches shares beyond 1 and the water alone one beyond every share.
  EXPECT_GT(nietHaalbaar, 2);
  EXPECT_FALSE(GrensevenwichtHaalbaar(alleenWater));
  EXPECT_TRUE(std::isinf(GrensevenwichtOplossen(Gespiegeld(alleenWater)).Benutting));
}

// The textbook wall seen from its other side: its soil is the same on both
// sides, so its levels, its water and its anchor change sides.
void LeerboekWandGespiegeld() {
  std::swap(Peilen.MaaiveldRechts[1], Peilen.MaaiveldLinks[1]);
  std::swap(Peilen.Grondwaterstand[1][1], Peilen.Grondwaterstand[2][1]);
  auto& v = Verankering;
  std::swap(v.AantalAnkersRechts[1], v.AantalAnkersLinks[1]);
  std::swap(v.AnkerDiepteRechts[1][1], v.AnkerDiepteLinks[1][1]);
  std::swap(v.AnkerLengteRechts[1][1], v.AnkerLengteLinks[1][1]);
  std::swap(v.AnkerHoekRechts[1][1], v.AnkerHoekLinks[1][1]);
  std::swap(v.AnkerTypeNrRechts[1][1], v.AnkerTypeNrLinks[1][1]);
}

TEST_F(WallVerdict, AWallBuiltMirroredGathersTheMirroredLimitProblem) {
  // The textbook wall with water 1 m below the top on the right and 4 m on
  // the left, long enough to stand and too short to, built once as it is
  // and once with its excavation, water and anchor on the other side: the
  // run must gather the same problem with its sides swapped, so the same
  // verdict and the same least share. The water is where a sign slips: the
  // two sides' water pressures differ here over most of the wall.
  struct Geval {
    double lengte;
    bool staat;
  } gevallen[] = {{10.4, true}, {9.0, false}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.lengte);
    const auto wand = [&] {
      ZachteWandOpStijveGrond();
      Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = g.lengte;
    };
    Rekenen(wand);
    const TGrensProbleem P = LopendeRun().GrensProbleem;
    Rekenen([&] {
      wand();
      LeerboekWandGespiegeld();
    });
    const TGrensProbleem Q = LopendeRun().GrensProbleem;
    ASSERT_TRUE(P.Verzameld && Q.Verzameld);
    ASSERT_EQ(Q.Knopen.size(), P.Knopen.size());
    ASSERT_EQ(Q.Krachten.size(), P.Krachten.size());
    const TGrensProbleem S = Gespiegeld(P);
    double verschil = 0, schaal = 0;
    for (std::size_t i = 0; i < S.Knopen.size(); ++i) {
      const TGrensKnoop &s = S.Knopen[i], &q = Q.Knopen[i];
      EXPECT_EQ(q.GrondRechts, s.GrondRechts) << i;
      EXPECT_EQ(q.GrondLinks, s.GrondLinks) << i;
      for (auto veld : {&TGrensKnoop::ActiefRechts, &TGrensKnoop::PassiefRechts, &TGrensKnoop::ActiefLinks, &TGrensKnoop::PassiefLinks, &TGrensKnoop::WaterRechts, &TGrensKnoop::WaterLinks, &TGrensKnoop::Last}) {
        verschil = std::max(verschil, std::fabs(q.*veld - s.*veld));
        schaal = std::max(schaal, std::fabs(s.*veld));
      }
    }
    EXPECT_LE(verschil, 1e-9 * schaal);
    for (std::size_t f = 0; f < S.Krachten.size(); ++f) {
      EXPECT_EQ(Q.Krachten[f].Links, S.Krachten[f].Links);
      EXPECT_NEAR(Q.Krachten[f].Onder, S.Krachten[f].Onder, 1e-9 * std::fabs(S.Krachten[f].Onder));
      EXPECT_NEAR(Q.Krachten[f].Boven, S.Krachten[f].Boven, 1e-9 * std::fabs(S.Krachten[f].Boven));
    }
    EXPECT_EQ(GrensevenwichtHaalbaar(P), g.staat);
    EXPECT_EQ(GrensevenwichtHaalbaar(Q), g.staat);
    const double mu = GrensevenwichtOplossen(P).Benutting, nu = GrensevenwichtOplossen(Q).Benutting;
    EXPECT_NEAR(nu, mu, 1e-9 * std::max(1.0, mu));
    if (!g.staat) {
      EXPECT_GT(mu, 1);
    }
  }
}

// The textbook wall as a cantilever dug to 3 m, 7 m long, in phase 1, and
// phase 2 the same wall with an anchor on the right at 1 m (or a rigid
// support there) added and nothing else changed: the wall carries nothing
// new, so what was added, fixed to a wall already at rest, takes no force.
// Phase 1's table keeps the depth of an anchor or support it no longer
// counts, as a deleted row leaves it: phase 2's at that depth is new all
// the same (taken for phase 1's, it was fixed at the unloaded wall's
// position, and the anchor pulled 109 kN/m).
void NieuwInFase2(bool anker) {
  LeerboekWand(7, 1);
  Peilen.MaaiveldLinks[1] = 3;
  Verankering.AantalAnkersRechts[1] = 0;
  VasteSteunpunten.AantalVasteSteunpunten[1] = 0;
  VasteSteunpunten.VastSteunpuntDiepte[1][1] = 1;
  AantalBouwfasen = 2;
  KopierenBouwfase(1, 2, true, true, true, true, true, true);
  if (!anker) {
    VasteSteunpunten.AantalVasteSteunpunten[2] = 1;
    VasteSteunpunten.VastSteunpuntDiepte[2][1] = 1;
    return;
  }
  Verankering.AantalAnkersRechts[2] = 1;
  Verankering.AnkerDiepteRechts[2][1] = 1;
  Verankering.AnkerLengteRechts[2][1] = 15;
  Verankering.AnkerHoekRechts[2][1] = 0;
  Verankering.AnkerTypeNrRechts[2][1] = 1;
}

TEST_F(WallVerdict, APhaseThatOnlyAddsAnAnchorKeepsTheStateOfThePhaseBefore) {
  // Its first pass already finds the state of phase 1 in balance: the
  // anchor's force is exactly nothing (printed in exponent notation, where
  // the 2e-11 kN that a pass leaves would show), every node of phase 2
  // prints what phase 1 printed, and no line says a later path found the
  // state. The same in the passes of design approach 3, whose factors
  // change both phases alike, and for a rigid support added.
  for (const bool anker : {true, false})
    for (const bool ontwerp : {false, true}) {
      SCOPED_TRACE(testing::Message() << (anker ? "anchor, " : "rigid support, ") << (ontwerp ? "design approach 3" : "classic"));
      ASSERT_EQ(Rekenen([=] {
                  NieuwInFase2(anker);
                  if (ontwerp) {
                    Rekenopties.KlassiekeCoefficienten = false;
                    EurocodeInstellingen.OntwerpMethode = 3;
                  }
                }),
                TRekenUitkomst::Voltooid);
      const std::vector<std::string> regels = Rapport();
      for (const std::string& r : regels)
        EXPECT_EQ(r.find(ResourceLocalizer::GetString(7816)), std::string::npos) << r;
      EXPECT_EQ(FaseHoudtToestand(regels, 2, anker ? 1 : 0), ontwerp ? 2 : 1);
    }
}

TEST_F(WallVerdict, OnTriLinearSpringsAPhaseThatChangesNothingKeepsItsState) {
  // The tri-linear example, whose springs' constant modulus differs from
  // the first modulus of their tri-linear law, with phase 3 changed so that
  // it changes nothing: its surcharge removed, so that it only adds the
  // anchor, or only a strut at 3 m (a spring support, or a rigid one) in
  // the anchor's place, or phase 2 copied into it. Every node must print in
  // phase 3 what it printed in phase 2, and what is new carries nothing.
  // Where each spring's line through the state it carried was drawn with
  // the constant modulus and its law then applied the first modulus, the
  // state the phase started from lay off its own laws, and the wall moved:
  // up to 11 of 117 kNm/m, the new anchor at 8 kN/m in design approach 3.
  enum TWijziging { AlleenAnker,
                    AlleenVerendeSteun,
                    AlleenVasteSteun,
                    Kopie };
  VoorbeeldEenvoudigTriLineair();
  for (const TWijziging wijziging : {AlleenAnker, AlleenVerendeSteun, AlleenVasteSteun, Kopie})
    for (const bool ontwerp : {false, true}) {
      const char* namen[] = {"anchor only", "spring support only", "rigid support only", "phase 2 copied"};
      SCOPED_TRACE(testing::Message() << namen[wijziging] << (ontwerp ? ", design approach 3" : ", classic"));
      ASSERT_EQ(Rekenen(
                    [=] {
                      if (wijziging == Kopie) {
                        KopierenBouwfase(2, 3, true, true, true, true, true, true);
                      } else {
                        VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[3] = false;
                        if (wijziging != AlleenAnker) Verankering.AantalAnkersRechts[3] = 0;
                      }
                      if (wijziging == AlleenVerendeSteun) {
                        VerendeSteunpunten.AantalVerendeSteunpunten[3] = 1;
                        VerendeSteunpunten.VerendSteunpuntDiepte[3][1] = 3;
                        VerendeSteunpunten.VerendSteunpuntStijfheid[3][1] = 5e4;
                      } else if (wijziging == AlleenVasteSteun) {
                        VasteSteunpunten.AantalVasteSteunpunten[3] = 1;
                        VasteSteunpunten.VastSteunpuntDiepte[3][1] = 3;
                      }
                      Rekenopties.KlassiekeCoefficienten = !ontwerp;
                      EurocodeInstellingen.OntwerpMethode = 3;
                    },
                    "ExampleSimpleTriLinear.ormjob"),
                TRekenUitkomst::Voltooid);
      EXPECT_EQ(FaseHoudtToestand(Rapport(), 3), ontwerp ? 2 : 1);
    }
}

TEST_F(WallVerdict, ATensileNormalForceWithAPrestressedAnchorNeverLeavesAFeasiblePhaseWithoutItsState) {
  // The tri-linear example with its anchor prestressed and a tensile normal
  // force in phases 3 and 4: a tensile force can only steady the wall, and
  // every such run completes, classic and under each design approach. The
  // stop that no method found the state of phase 3 ended some of them.
  VoorbeeldEenvoudigTriLineair();
  for (const double N : {10.0, 100.0, 200.0})
    for (const double P : {250.0, 292.0})
      for (const int benadering : {0, 1, 3}) {
        SCOPED_TRACE(testing::Message() << "N -" << N << " kN/m, prestress " << P << " kN, design approach " << benadering);
        EXPECT_EQ(Rekenen(
                      [=] {
                        Verankering.AnkerTypeVoorspanning[1] = P;
                        for (const int p : {3, 4}) NormaalkrachtWand.Kracht[p] = -N;
                        Rekenopties.KlassiekeCoefficienten = benadering == 0;
                        if (benadering > 0) EurocodeInstellingen.OntwerpMethode = benadering;
                      },
                      "ExampleSimpleTriLinear.ormjob"),
                  TRekenUitkomst::Voltooid);
        for (const std::string& m : meldingen_) EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
      }
}

TEST_F(WallVerdict, TheMirroredExamplePrintsTheSameWallFromItsOtherSide) {
  // The simple example under design approach 3 with eight times its
  // surcharge, as it is and with its sides swapped: every phase and pass
  // prints the same wall, its displacements, moments and shear forces
  // negated and its two sides' pressures exchanged, and the same anchor
  // force on the other side. (This is also what tells that the mirror
  // above left nothing on its old side.)
  getalformaat_ = 1;
  std::vector<test::TKnoopTabellen> tabellen;
  std::vector<std::map<std::array<int, 3>, test::TRapportKrachten>> krachten;
  for (const bool gespiegeld : {false, true}) {
    ASSERT_EQ(Rekenen([gespiegeld] {
                Ontwerp3Bovenbelasting8();
                if (gespiegeld) EenvoudigGespiegeld();
              }),
              TRekenUitkomst::Voltooid);
    const std::vector<std::string> regels = Rapport();
    tabellen.push_back(test::KnoopTabellenRapport(regels));
    krachten.push_back(test::KrachtenRapport(regels));
  }
  ASSERT_EQ(tabellen[1].size(), tabellen[0].size());
  ASSERT_GE(tabellen[0].size(), 8u);
  for (const auto& [sleutel, rijen] : tabellen[0]) {
    SCOPED_TRACE(testing::Message() << "phase " << sleutel[2] << " pass " << sleutel[0]);
    const auto& spiegel = tabellen[1].at(sleutel);
    ASSERT_EQ(spiegel.size(), rijen.size());
    // Each column to its printed digits (three decimals, or four
    // significant figures), with a thousandth of the column's largest value
    // for the rounding of the passes' sums.
    std::array<double, 8> schaal{};
    for (const auto& r : rijen)
      for (std::size_t j = 0; j < r.size(); ++j) schaal[j] = std::max(schaal[j], std::fabs(r[j]));
    for (std::size_t i = 0; i < rijen.size(); ++i) {
      const auto &a = rijen[i], &b = spiegel[i];
      const std::array<double, 8> verwacht = {a[0], -a[1], -a[2], -a[3], a[6], a[7], a[4], a[5]};
      for (std::size_t j = 0; j < a.size(); ++j)
        EXPECT_NEAR(b[j], verwacht[j], 1e-3 * schaal[j] + 2e-3 * std::fabs(verwacht[j]) + 1e-3) << "node " << i << ", column " << j;
    }
    const auto &k = krachten[0].at(sleutel), &m = krachten[1].at(sleutel);
    EXPECT_NEAR(m.TotaalLinks, k.TotaalRechts, 1e-3 * k.TotaalRechts);
    EXPECT_NEAR(m.TotaalRechts, k.TotaalLinks, 1e-3 * k.TotaalLinks);
    ASSERT_EQ(m.AnkersLinks.size(), k.AnkersRechts.size());
    ASSERT_TRUE(m.AnkersRechts.empty());
    for (std::size_t j = 0; j < k.AnkersRechts.size(); ++j) EXPECT_NEAR(m.AnkersLinks[j], k.AnkersRechts[j], 1e-3 * std::fabs(k.AnkersRechts[j]) + 1e-3);
  }
}


namespace ormitra {
namespace {

// The tri-linear example with the sand below the clay split into 1 + extra
// rows of the same sand, the left side's rows shifted half a row down from
// the right side's (each row boundary a node of its own on both sides), the
// clay's friction angles and cohesion times klei, the bending stiffness
// times 0.06 and every spring times 2.
void HerhaaldZand(int extra, double dikte, double klei) {
  auto& g = Grondlagen;
  LAAG* tabellen[] = {&g.LaagDiepteRechts, &g.GewichtDroogRechts, &g.GewichtNatRechts, &g.PhiRechts, &g.DeltaActiefRechts,
                      &g.DeltaPassiefRechts, &g.CohesieRechts, &g.LabdaActiefRechts, &g.LabdaPassiefRechts, &g.LabdaNeutraalRechts,
                      &g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.K1BovenRechts, &g.K1OnderRechts, &g.K2BovenRechts,
                      &g.K2OnderRechts, &g.K3BovenRechts, &g.K3OnderRechts, &g.LaagDiepteLinks, &g.GewichtDroogLinks,
                      &g.GewichtNatLinks, &g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks, &g.CohesieLinks,
                      &g.LabdaActiefLinks, &g.LabdaPassiefLinks, &g.LabdaNeutraalLinks, &g.VeerstijfheidBovenLinks,
                      &g.VeerstijfheidOnderLinks, &g.K1BovenLinks, &g.K1OnderLinks, &g.K2BovenLinks, &g.K2OnderLinks,
                      &g.K3BovenLinks, &g.K3OnderLinks};
  for (LAAG* t : tabellen)
    for (int r = 2; r <= 1 + extra; ++r) (*t)[1][r] = (*t)[1][1];
  for (int r = 2; r <= 1 + extra; ++r) {
    g.LaagDiepteRechts[1][r] = 7 + dikte * (r - 1);
    g.LaagDiepteLinks[1][r] = 7 + dikte * (r - 1) + dikte / 2;
    Grondinvoer.LaagNaamRechts[1][r] = Grondinvoer.LaagNaamLinks[1][r] = "Sand";
  }
  for (int p = 1; p <= MaxBouwfasen; ++p) g.AantalLagenRechts[p] = g.AantalLagenLinks[p] = 1 + extra;
  for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.CohesieRechts, &g.PhiLinks, &g.DeltaActiefLinks,
                  &g.DeltaPassiefLinks, &g.CohesieLinks})
    (*t)[1][0] *= klei;
  GrondPerFase();
  SubgradeMaal(2);
  Wand.DamwandEig.Traagheidsmoment[1] *= 0.06;
}

TEST_F(WallVerdict, TheKinkPathReachesTheStateOfTriLinearWallsWithManyNodes) {
  // Soft tri-linear walls with more and more nodes (n = 134 to 196): every
  // run completes. Phase 4 of each, computed again from its start along the
  // kink path, must reach the state the passes found (the same equilibrium
  // of the same laws, some metres from the start) within a thousandth, and
  // in fewer steps than four times the points where the laws change: the
  // path crosses each of them a few times at most. (Following the springs'
  // secants, 73 steps a node were taken, more than any bound allowed.)
  struct TGeval {
    int extra;
    double dikte, klei;
  } gevallen[] = {{0, 0.6, 0.5}, {22, 0.5, 0.55}, {24, 0.5, 0.5}, {22, 0.6, 0.55}, {24, 0.6, 0.5}};
  int meesteKnopen = 0;
  VoorbeeldEenvoudigTriLineair();
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.extra << " rows of " << g.dikte << " m, clay x " << g.klei);
    ASSERT_EQ(Rekenen([&] { HerhaaldZand(g.extra, g.dikte, g.klei); }, "ExampleSimpleTriLinear.ormjob"), TRekenUitkomst::Voltooid);
    TRekenrun& R = LopendeRun();
    meesteKnopen = std::max(meesteKnopen, R.Toestand.AantalKnopen[R.Toestand.LengteVariant]);
    ASSERT_EQ(R.FaseStartNr, 4);
    const TGrootsten passen = Grootsten(R);
    R.FaseStart.Terugzetten(R);
    ASSERT_EQ(FaseRekenenMet(R, 4, TFaseMethode::Knikpad), TFaseReden::Evenwicht);
    const TGrootsten pad = Grootsten(R);
    EXPECT_GT(passen.Verplaatsing, 3);
    EXPECT_NEAR(pad.Verplaatsing, passen.Verplaatsing, 1e-3 * passen.Verplaatsing);
    EXPECT_NEAR(pad.MomentMax, passen.MomentMax, 1e-3 * passen.MomentMax);
    EXPECT_NEAR(pad.MomentMin, passen.MomentMin, -1e-3 * passen.MomentMin);
    EXPECT_LT(R.Toestand.Knikpad.Stappen, 4 * R.Toestand.Knikpad.Knikken);
  }
  EXPECT_GE(meesteKnopen, 190);
}

TEST_F(WallVerdict, TheWeakTriLinearExampleOnStiffSpringsGetsEveryPhaseThatCanStand) {
  // The tri-linear example with its soil's friction angles and cohesion
  // times 0.443, every spring times 40.4 and the bending stiffness times
  // 0.0083: phase 2 can stand (its limit problem needs 0.755 of the
  // resistance), but its loading takes the soft wall further than its own
  // length (phases 2 and 3 printed states 94.8 m out on the 22 m wall),
  // beyond what the soil's springs describe. Its stop says so, naming the
  // displacement and the length, not that its state was not found, and no
  // state is printed.
  VoorbeeldEenvoudigTriLineair();
  EXPECT_EQ(Rekenen(
                [] {
                  GrondPerFase();
                  for (int p = 1; p <= AantalBouwfasen; ++p) FaseSterkte(p, HoekMaal(0.443), 0.443);
                  SubgradeMaal(40.4);
                  Wand.DamwandEig.Traagheidsmoment[1] *= 0.0083;
                },
                "ExampleSimpleTriLinear.ormjob"),
            TRekenUitkomst::Gestopt);
  ASSERT_FALSE(meldingen_.empty());
  const std::string& stop = meldingen_.back();
  EXPECT_NE(stop.find("construction phase 2"), std::string::npos) << stop;
  EXPECT_NE(stop.find(TekstBegin(7900)), std::string::npos) << stop;
  EXPECT_NE(stop.find("further than its own length of 22.00 m"), std::string::npos) << stop;
  // The displacement named is where the path first went beyond the length,
  // each step judged on its own: where only the path's end was, the stop
  // named the 94.85 m the phase's loading ended at.
  const std::string beweegt = "the wall moves ";
  const std::size_t w = stop.find(beweegt);
  ASSERT_NE(w, std::string::npos) << stop;
  const double genoemd = std::stod(stop.substr(w + beweegt.size()));
  EXPECT_GT(genoemd, 22.0) << stop;
  EXPECT_LT(genoemd, 2 * 22.0) << stop;
  EXPECT_EQ(stop.find(GeenToestand()), std::string::npos) << stop;
  EXPECT_TRUE(GrensevenwichtHaalbaar(LopendeRun().GrensProbleem));
  EXPECT_TRUE(LopendeRun().FaseEinde.ZonderToestand());
}

TEST_F(WallVerdict, TheReliabilityExampleOnStiffSpringsFindsTheStateOfEveryPointThatCanStand) {
  // The reliability example with every spring at 1e9 on both sides: a point
  // whose phase can stand gets its state, so none is counted among the
  // points where no method found it (two of them ran out of steps). Each
  // point is computed as the run of a project holding its values computes
  // it, the anchor yielding at its yield force; at five points of the
  // analysis, where the soil is near giving way, that run itself runs out
  // of passes (no method finds the state there), and the analysis counts
  // them as it names them.
  VoorbeeldAFDA();
  ASSERT_EQ(Rekenen(
                [] {
                  GrondPerFase();
                  auto& g = Grondlagen;
                  for (LAAG* k : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks})
                    for (int p = 1; p <= AantalBouwfasen; ++p)
                      for (int r = 0; r <= MaxLaagRij; ++r) (*k)[p][r] = 1e9;
                },
                "ExampleAFDA.ormjob"),
            TRekenUitkomst::Voltooid);
  EXPECT_GT(LopendeRun().Toestand.AantalEvaluatiesNietMogelijk, 0);
  EXPECT_LE(LopendeRun().Toestand.AantalZonderToestand(TZonderToestand::GeenMethode), 5);
}

// The diaphragm-wall example under design approach 3 with its concrete
// modulus times k and a wall of length L.
void DiepwandOntwerp3(double L, double k) {
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 3;
  for (int s = 1; s <= MaxSecties; ++s) Wand.DiepwandEig.Ec[s] *= k;
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
}

// The number after Label in phase Fase of the plain report's pass with
// partial factors (Factoren) or without, written with three decimals; NaN
// where the phase has no such line.
double FaseGetal(const std::vector<std::string>& Rapport, bool Factoren, int Fase, const std::string& Label) {
  int fase = 0;
  bool factoren = false;
  for (const std::string& r : Rapport) {
    if (const std::string kop = "CONSTRUCTION PHASE no: "; r.rfind(kop, 0) == 0) fase = std::stoi(r.substr(kop.size()));
    if (r.rfind("Limit situation", 0) == 0) factoren = true;
    if (r.rfind("Service situation", 0) == 0) factoren = false;
    if (fase == Fase && factoren == Factoren && r.rfind(Label, 0) == 0) return std::stod(r.substr(Label.size()));
  }
  return std::numeric_limits<double>::quiet_NaN();
}

TEST_F(WallVerdict, ASofterDiaphragmWallsStateIsContinuousInItsLengthAndItsPhases) {
  // The diaphragm-wall example with three tenths of its concrete modulus
  // under design approach 3. Phase 6 only adds a strut at 7.5 m to phase 5
  // (phases 3 and 9 likewise at 0.5 and 11 m): the state of phase 5
  // balances there, so the new strut carries nothing and the moments stay.
  // Phase 7 lowers the water in the pit; near the section's yield the
  // stiffness steps swung between two cracked states, and where the swing
  // ended gave states with the new strut at 118 kN or at -12 kN and
  // largest moments from 1810 to 2410 kNm/m: the verdict flipped at
  // 19.03, 19.05, 19.15, 19.16, 19.22, 19.39 and 19.40 m. The wall's state
  // moves as little as its length, and once a length stands every longer
  // one does; a length that stops does so on its section.
  getalformaat_ = 1;
  // With the whole modulus and with half of it the scans stood from 18.98
  // and 18.99 m and stay so; their shorter lengths stop on the section too.
  const struct {
    double k;
    std::vector<double> lengten;
  } scans[] = {{0.3, {19.02, 19.03, 19.05, 19.15, 19.16, 19.22, 19.39, 19.40}}, {0.5, {18.98, 18.99}}, {1.0, {18.97, 18.98}}};
  const std::string moment = "Largest positive moment:", steun = "Support force at spring point no.    ";
  for (const auto& scan : scans) {
    SCOPED_TRACE(scan.k);
    std::string oordeel;
    std::vector<double> fase7;
    for (double L : scan.lengten) {
      SCOPED_TRACE(L);
      VoorbeeldDiepwand();
      const bool staat = Rekenen([&] { DiepwandOntwerp3(L, scan.k); }, "ExampleDiaphragmWall.ormjob") == TRekenUitkomst::Voltooid;
      oordeel += staat ? 'S' : 'N';
      if (!staat) {
        ASSERT_FALSE(meldingen_.empty());
        EXPECT_NE(meldingen_.back().find("ultimate moment capacity"), std::string::npos) << meldingen_.back();
      }
      const std::vector<std::string> rapport = Rapport();
      struct Nieuw {
        bool factoren;
        int fase, steunpunt;
      };
      for (const Nieuw& n : {Nieuw{false, 3, 1}, Nieuw{false, 6, 2}, Nieuw{false, 9, 3}, Nieuw{true, 3, 1}, Nieuw{true, 6, 2}}) {
        SCOPED_TRACE(n.fase);
        EXPECT_LT(std::fabs(FaseGetal(rapport, n.factoren, n.fase, steun + std::to_string(n.steunpunt) + " :")), 1.0);
        for (int s = 1; s < n.steunpunt; ++s) {
          const std::string label = steun + std::to_string(s) + " :";
          EXPECT_EQ(FaseGetal(rapport, n.factoren, n.fase, label), FaseGetal(rapport, n.factoren, n.fase - 1, label));
        }
        EXPECT_EQ(FaseGetal(rapport, n.factoren, n.fase, moment), FaseGetal(rapport, n.factoren, n.fase - 1, moment));
      }
      fase7.push_back(FaseGetal(rapport, true, 7, moment));
    }
    const std::size_t eerste = oordeel.find('S');
    ASSERT_NE(eerste, std::string::npos);
    EXPECT_EQ(oordeel.substr(eerste), std::string(oordeel.size() - eerste, 'S')) << oordeel;
    for (std::size_t i = 1; i < fase7.size(); ++i)
      EXPECT_NEAR(fase7[i], fase7[i - 1], 0.01 * fase7[i - 1]) << scan.lengten[i];
  }
}

TEST_F(WallVerdict, ADiaphragmWallNearItsLimitLengthGetsAStateOrTheVerdictOfItsNormalForce) {
  // The diaphragm-wall example with classic coefficients, phase 5: at
  // 14.1689 m its limit problem has no solution. Just longer, it has one,
  // barely: nearly every spring below the strut at its limit, the wall
  // friction (its moment at half the wall's thickness, straight in the
  // stresses between their limits) part of what holds it. The wall also
  // carries its normal force on its displaced axis, which no limit problem
  // holds. Such a length gets its state, or the verdict that it does not
  // stand under that moment with the share of the normal force it was found
  // under, never a failure of the program's methods; once a length stands,
  // every longer one does, and its moments move as little as its length.
  // With the springs a tenth as stiff the wall is softer where it is held:
  // a small share of its normal force already turns it over, so the first
  // lengths that can stand without that moment do not stand with it.
  const struct {
    double veren;
    std::vector<double> lengten;
  } reeksen[] = {{1.0, {14.1689, 14.1694, 14.1699, 14.1704, 14.1714}},
                 {0.1, {14.1680, 14.1694, 14.1704, 14.1714, 14.1724, 14.1734}}};
  for (const auto& reeks : reeksen) {
    SCOPED_TRACE(reeks.veren);
    std::string oordeel;
    std::vector<double> momenten;
    for (double L : reeks.lengten) {
      SCOPED_TRACE(L);
      VoorbeeldDiepwand();
      const TRekenUitkomst u = Rekenen(
          [&] {
            DiepwandKlassiek(L);
            if (reeks.veren != 1.0) SubgradeMaal(reeks.veren);
          },
          "ExampleDiaphragmWall.ormjob");
      for (const std::string& m : meldingen_) {
        EXPECT_EQ(m.find(TekstBegin(7821)), std::string::npos) << m;
        EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
      }
      if (u == TRekenUitkomst::Voltooid) {
        oordeel += 'S';
        momenten.push_back(GrootsteMoment());
        continue;
      }
      ASSERT_EQ(meldingen_.size(), 1u);
      const std::string& m = meldingen_[0];
      EXPECT_NE(m.find("construction phase 5."), std::string::npos) << m;
      if (m.find(TekstBegin(7830)) == std::string::npos) {
        EXPECT_NE(m.find(TekstBegin(7791)), std::string::npos) << m;
        oordeel += 'N';
        continue;
      }
      oordeel += 'M';
      const std::size_t procent = m.find(" % of the normal force");
      ASSERT_NE(procent, std::string::npos) << m;
      const double aandeel = std::stod(m.substr(m.rfind(' ', procent - 1) + 1));
      EXPECT_GE(aandeel, 0) << m;
      EXPECT_LT(aandeel, 100) << m;
    }
    // No equilibrium, then not standing under the normal force, then
    // standing.
    EXPECT_EQ(oordeel[0], 'N') << oordeel;
    EXPECT_TRUE(std::is_sorted(oordeel.begin(), oordeel.end(), [](char a, char b) {
      const std::string volgorde = "NMS";
      return volgorde.find(a) < volgorde.find(b);
    })) << oordeel;
    EXPECT_GE(momenten.size(), 2u) << oordeel;
    for (std::size_t i = 1; i < momenten.size(); ++i) EXPECT_NEAR(momenten[i], momenten[i - 1], 0.01 * momenten[i - 1]);
    if (reeks.veren == 1.0) {
      EXPECT_EQ(oordeel, "NSSSS");
    }
  }
}

TEST_F(WallVerdict, AWeakDiaphragmWallUnderDesignApproach3StopsOnItsSection) {
  // The diaphragm-wall example 10 % longer (24.2 m) with its soil's
  // strength times 0.65, under design approach 3. Its factored phase 5 is
  // barely held by the soil: along the phase's loading the wall carries
  // some 70 % of the change and turns over, and as it does a section
  // reaches its capacity. The phase stops on its section, naming the share
  // and the capacity, never that no method found the state, nor the moment
  // of a state beyond the fold (once 107,831 kNm/m, from a state 117 m out).
  VoorbeeldDiepwand();
  EXPECT_EQ(Rekenen(
                [] {
                  Rekenopties.KlassiekeCoefficienten = false;
                  EurocodeInstellingen.OntwerpMethode = 3;
                  AlleFasenSterkte(0.65);
                  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 1.10 * Wand.LengteWand;
                },
                "ExampleDiaphragmWall.ormjob"),
            TRekenUitkomst::Gestopt);
  ASSERT_EQ(meldingen_.size(), 1u);
  const std::string& m = meldingen_[0];
  EXPECT_NE(m.find("construction phase 5 (pass with the partial factors of design approach 3)"), std::string::npos) << m;
  EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
  EXPECT_EQ(LopendeRun().FaseEinde.Reden, TFaseReden::DoorsnedeNaLus);
  const TCapaciteitStop c = CapaciteitStop(m);
  CapaciteitStopKlopt(c);
  EXPECT_TRUE(c.Omgeslagen) << m;
  // What turned the wall over is named, at a depth within the wall.
  const std::string waar = "and then turns over where ";
  const std::size_t w = m.find(waar);
  ASSERT_NE(w, std::string::npos) << m;
  const std::size_t op = m.find(" m below the top of the wall", w);
  ASSERT_NE(op, std::string::npos) << m;
  EXPECT_LT(op, m.find(": as it does", w)) << m;
}

TEST_F(WallVerdict, ASheetPileWallsNormalForceIsJudgedOnItsDisplacedAxis) {
  // The simple example, a sheet-pile wall, with its soil's strength times
  // 0.68 and a normal force on the wall's top in every phase. Phase 4 can
  // stand without the moment of that force on the displaced wall, which no
  // limit problem holds; under 1000 kN/m the state was not found, and the
  // stop said that an equilibrium exists but no method found it. Phase 4
  // adds no normal force: its moment is a law of the path that carries the
  // phase's change, and that path turns over before the whole change is
  // carried. The stop says so, with the share of the change carried. Over
  // growing forces the verdict switches once, and every stop names the
  // wall's limit, never that no method found the state.
  const auto rekenen = [&](double N) {
    return Rekenen([N] {
      AlleFasenSterkte(0.68);
      for (int p = 1; p <= AantalBouwfasen; ++p) {
        NormaalkrachtWand.Kracht[p] = N;
        NormaalkrachtWand.Plaats[p] = 0;
      }
    });
  };
  std::string oordelen;
  for (const double N : {100.0, 300.0, 500.0, 700.0, 850.0, 1000.0, 1200.0}) {
    SCOPED_TRACE(testing::Message() << "N " << N);
    const bool staat = rekenen(N) == TRekenUitkomst::Voltooid;
    oordelen += staat ? 'S' : 'N';
    if (staat) continue;
    ASSERT_EQ(meldingen_.size(), 1u);
    const std::string& m = meldingen_[0];
    for (const int tekst : {7817, 7821}) EXPECT_EQ(m.find(TekstBegin(tekst)), std::string::npos) << m;
    EXPECT_TRUE(m.find(TekstBegin(7830)) != std::string::npos || m.find(TekstBegin(7901)) != std::string::npos) << m;
  }
  EXPECT_EQ(oordelen.find("NS"), std::string::npos) << oordelen;
  EXPECT_EQ(oordelen.front(), 'S');
  EXPECT_EQ(oordelen.back(), 'N');
  ASSERT_EQ(rekenen(1000), TRekenUitkomst::Gestopt);
  const std::string m = meldingen_.empty() ? std::string() : meldingen_[0];
  EXPECT_NE(m.find("construction phase 4."), std::string::npos) << m;
  const std::size_t procent = m.find(" % of that change");
  ASSERT_NE(procent, std::string::npos) << m;
  const double aandeel = std::stod(m.substr(m.rfind(' ', procent - 1) + 1)) / 100;
  EXPECT_GT(aandeel, 0.5);
  EXPECT_LT(aandeel, 1.0);
}

// The textbook wall as a cantilever 14 m long, dug 3 m on the left, EI
// 20,000 kNm2/m on springs of 20,000 kN/m3, under a compressive normal force
// N on its top.
void KnikkendeKraagwand(double N) {
  LeerboekWand(14, 0, 2e4, 2e4 / (2.1e8 * 5.551e-4));
  Verankering.AantalAnkersRechts[1] = 0;
  Peilen.MaaiveldLinks[1] = 3;
  Grondlagen.LaagDiepteLinks[1][1] = 3;
  NormaalkrachtWand.Kracht[1] = N;
  NormaalkrachtWand.Plaats[1] = 0;
}

// The share of the normal force that the stop of the last run says the
// wall carried; NaN where it names none.
double GedragenAandeel(const std::vector<std::string>& meldingen) {
  for (const std::string& m : meldingen) {
    const std::size_t procent = m.find(" % of the normal force");
    if (procent != std::string::npos) return std::stod(m.substr(m.rfind(' ', procent - 1) + 1)) / 100;
  }
  return std::numeric_limits<double>::quiet_NaN();
}

// A run under the normal force N stopped once, on the share of that force
// the wall carries (7830): the force it carries, the first stop's (Draagt
// 0) or within Marge of it.
void ZelfdeDraagkracht(const std::vector<std::string>& meldingen, double N, double& Draagt, double Marge) {
  ASSERT_EQ(meldingen.size(), 1u);
  EXPECT_NE(meldingen[0].find(TekstBegin(7830)), std::string::npos) << meldingen[0];
  const double aandeel = GedragenAandeel(meldingen);
  ASSERT_TRUE(aandeel > 0 && aandeel < 1) << meldingen[0];
  if (Draagt == 0) Draagt = aandeel * N;
  EXPECT_NEAR(aandeel * N, Draagt, Marge * Draagt);
}

TEST_F(WallVerdict, ACantileverUnderAGrowingNormalForceStandsUpToItsLimitAndNotBeyond) {
  // An independent beam model with the normal force on the displaced axis,
  // on the same springs and limits, loses the state of this wall near 960
  // kN/m. Below that the wall stands with a state well within its length;
  // from there on every force stops, with the share of the force under
  // which the state was found, and that share is what the wall carries:
  // 3 % less of it stands, 3 % more does not. No state beyond the fold is
  // printed: a state the path reaches past it (metres out under 1,500 kN/m)
  // is one the wall cannot reach.
  std::string oordelen;
  double draagt = 0;
  for (const double N : {200.0, 600.0, 900.0, 1000.0, 1500.0, 3000.0}) {
    SCOPED_TRACE(testing::Message() << "N " << N);
    const TRekenUitkomst u = Rekenen([N] { KnikkendeKraagwand(N); });
    oordelen += u == TRekenUitkomst::Voltooid ? 'S' : 'N';
    if (u == TRekenUitkomst::Voltooid) {
      EXPECT_LT(Grootsten(LopendeRun()).Verplaatsing, 1.0);
      continue;
    }
    ZelfdeDraagkracht(meldingen_, N, draagt, 0.02);
  }
  EXPECT_EQ(oordelen, "SSSNNN");
  EXPECT_NEAR(draagt, 960, 0.06 * 960);
  EXPECT_EQ(Rekenen([&] { KnikkendeKraagwand(0.97 * draagt); }), TRekenUitkomst::Voltooid);
  EXPECT_EQ(Rekenen([&] { KnikkendeKraagwand(1.03 * draagt); }), TRekenUitkomst::Gestopt);
}

TEST_F(WallVerdict, ADiaphragmWallsStopIsTheSameOnTheErrorListAndInTheReport) {
  // The diaphragm-wall example under design approach 3 with 6,000 kN/m of
  // normal force in every phase. At 19.03 m the kink path of phase 8 wrote
  // that the wall succumbs brittle, and the report ended there, while a
  // later path found a state and the run went on to stop in phase 9 on its
  // moment: the error list and the report named two stops. A section whose
  // capacity a path passed ends the phase: the one stop is said alike.
  for (const double L : {18.94, 19.03, 19.2}) {
    SCOPED_TRACE(L);
    VoorbeeldDiepwand();
    ASSERT_EQ(Rekenen(
                  [&] {
                    DiepwandOntwerp3(L, 1);
                    for (int p = 1; p <= AantalBouwfasen; ++p) NormaalkrachtWand.Kracht[p] = 6000;
                  },
                  "ExampleDiaphragmWall.ormjob"),
              TRekenUitkomst::Gestopt);
    ASSERT_EQ(meldingen_.size(), 1u);
    int gevonden = 0;
    for (const std::string& r : Rapport())
      if (r.rfind("The calculation stopped", 0) == 0) {
        ++gevonden;
        EXPECT_EQ(meldingen_[0].rfind(r.substr(0, 120), 0), 0u) << r << "\n"
                                                                << meldingen_[0];
      }
    EXPECT_EQ(gevonden, 1);
  }
}

TEST_F(WallVerdict, ASoftUnderwaterConcreteWallOnStiffSpringsGetsItsState) {
  // The underwater-concrete example with a tenth or less of its wall's
  // bending stiffness on springs nine to thirty times as stiff: phase 4,
  // where the floor presses on the wall, can stand, yet the passes settled
  // off balance, and the kink path from the phase's start came within some
  // 1e-8 m of the state, where dozens of springs and the floor change their
  // laws a hair's breadth apart. Crossing them one by one it never took a
  // whole step to be judged on, passed folds and ran off; the stop said that
  // no method found the state. A step that small is judged by the laws
  // themselves, and the state is found.
  const struct {
    double sterkte, veren, ei, lengte;
    int benadering;
  } gevallen[] = {{1.07196, 16.5383, 0.0816539, 1.13933, 3}, {1.07111, 30.4459, 0.0877351, 1.16616, 1}, {0.813469, 9.08468, 0.103478, 1.19056, 2}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(testing::Message() << "strength x " << g.sterkte << ", springs x " << g.veren << ", EI x " << g.ei);
    VoorbeeldOnderwaterbeton();
    EXPECT_EQ(Rekenen(
                  [&] {
                    Rekenopties.KlassiekeCoefficienten = false;
                    EurocodeInstellingen.OntwerpMethode = g.benadering;
                    AlleFasenSterkte(g.sterkte);
                    SubgradeMaal(g.veren);
                    for (int s = 1; s <= MaxSecties; ++s) Wand.DamwandEig.Traagheidsmoment[s] *= g.ei;
                    Wand.LengteWand *= g.lengte;
                    Wand.DamwandEig.LengteSectie[1] = Wand.LengteWand;
                  },
                  "ExampleUnderWaterConcrete.ormjob"),
              TRekenUitkomst::Voltooid);
    for (const std::string& m : meldingen_) EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
  }
}

// The diaphragm-wall example with its concrete modulus times k under design
// approach m (0: as the example is; -1: classic coefficients), a wall of
// length L, a normal force N (kN/m, tension negative) in every phase and its
// surcharge times q.
void DiepwandVariant(double L, int m, double k, double N, double q = 1) {
  if (m > 0) DiepwandOntwerp3(L, k);
  if (m > 0) EurocodeInstellingen.OntwerpMethode = m;
  if (m < 0) {
    Rekenopties.KlassiekeCoefficienten = true;
    for (int s = 1; s <= MaxSecties; ++s) Wand.DiepwandEig.Ec[s] *= k;
  }
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    if (N != 0) NormaalkrachtWand.Kracht[p] = N;
    VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] *= q;
  }
}

TEST_F(WallVerdict, ASectionIsJudgedAlongTheLoadingOnItsNodesOwnMoment) {
  // Classic coefficients, modulus x 0.73, reinforcement x 0.62, surcharge x
  // 1.81, at 15.82 m: the moment at the strut at 7.50 m peaks there. Along
  // phase 10's loading the path read each node's moment as its elements'
  // weighted mean, which stayed below the section's capacity, while the
  // node's own moment, on which the state is judged, passed it: the path
  // ended in a state, and the judgement of that state then stopped the run
  // on 1,162.5 kNm/m against 1,158.9, naming no share of the change. The
  // capacity is reached where either moment reaches it: the stop names the
  // share carried, and the state carries the capacity.
  VoorbeeldDiepwand();
  EXPECT_EQ(Rekenen(
                [] {
                  DiepwandVariant(15.82, -1, 0.73, 0, 1.81);
                  Wand.DiepwandEig.AsWapLinks[1] *= 0.62;
                  Wand.DiepwandEig.AsWapRechts[1] *= 0.62;
                },
                "ExampleDiaphragmWall.ormjob"),
            TRekenUitkomst::Gestopt);
  for (const std::string& m : meldingen_) EXPECT_EQ(m.find("is larger than the ultimate moment capacity"), std::string::npos) << m;
  const auto stop = std::find_if(meldingen_.begin(), meldingen_.end(), [](const std::string& m) { return std::isfinite(CapaciteitStop(m).Aandeel); });
  ASSERT_NE(stop, meldingen_.end());
  EXPECT_NE(stop->find("construction phase 10"), std::string::npos) << *stop;
  const TCapaciteitStop c = CapaciteitStop(*stop);
  CapaciteitStopKlopt(c);
  EXPECT_NEAR(c.Diepte, 7.5, 0.3);
}

TEST_F(WallVerdict, ASoilSpringThatTakesLoadAgainTurnsNoDiaphragmWallOver) {
  // The example with classic coefficients, without the normal force in its
  // stiffness, its self-weight and the eccentricity of the soil's shear:
  // at 14.270, 14.274, 14.285 and 14.288 m phase 10's loading path turned
  // back at some 10-14 % of the change where a soil spring on the right
  // left its active pressure, and gave back more than a hundredth of the
  // change, and the phase stopped as if the wall turned over there, while
  // 14.269 m and most lengths between stood. A spring taking load again
  // makes the wall stiffer; it is the springs' element loads, each the mean
  // of its two nodes' stresses, that turn the path there, where the wall
  // carries its largest moment within 0.03 % of its section's capacity and
  // its bending holds hardly any more. The passes then balanced phase 10 at
  // those lengths, at another equilibrium of the same laws, 1.2 % below
  // the one the path reaches at the lengths beside them (1,701.0 against
  // 1,721.3 kNm/m at 14.270 and 14.271 m). Taken again with that spring
  // held at its active pressure until the whole change is carried, and
  // free from there, the path reaches the state the lengths beside lead
  // to: the largest moment falls with the length by a tenth of a kNm/m per
  // millimetre or so.
  getalformaat_ = 1;
  double vorige = 0, vorigeL = 0;
  for (const double L : {14.269, 14.270, 14.271, 14.274, 14.285, 14.288}) {
    SCOPED_TRACE(L);
    VoorbeeldDiepwand();
    EXPECT_EQ(Rekenen(
                  [&] {
                    DiepwandKlassiek(L);
                    Wand.NormaalkrachtInStijfheid = Wand.EigenGewichtDiepwand = Wand.ExcentriteitSchuifkrachtenGrond = false;
                  },
                  "ExampleDiaphragmWall.ormjob"),
              TRekenUitkomst::Voltooid);
    for (const std::string& m : meldingen_) EXPECT_EQ(m.find("turns over"), std::string::npos) << m;
    double grootste = 0;
    for (const char* label : {"Largest positive moment:", "Largest negative moment:"})
      if (const double M = FaseGetal(Rapport(), false, 10, label); std::isfinite(M)) grootste = std::max(grootste, std::fabs(M));
    if (vorige == 0)
      EXPECT_NEAR(grootste, 1721.5, 0.3);
    else {
      EXPECT_LE(grootste, vorige + 0.05);
      EXPECT_GT(grootste, vorige - 0.2 - 100 * (L - vorigeL));
    }
    vorige = grootste;
    vorigeL = L;
  }
}

TEST_F(WallVerdict, ADiaphragmWallsVerdictAndMomentsAreContinuousInItsLength) {
  // Scans half a millimetre at a time where the stiffness steps, each from
  // where its start led it, reached one of several states a cracked wall
  // can balance in: the example with only its length changed (18.968 m
  // stood, 18.9685 m stopped in phase 10 with 2,280.8 kNm/m against a
  // capacity of 1,767.1, 18.969 m stood again); design approach 2 with
  // three tenths of the modulus (phase 7 carried 2,176.7 kNm/m at 20.5280
  // m, 1,988.7 at 20.5285 m and stopped with 3,002.5 at 20.5290 m); and
  // under a tension of 450 kN/m, design approach 3, with three tenths of
  // the modulus, where 19.7095 and 19.710 m ended with no method having
  // found the state while 19.7115 m stood, as did 21.42 m under twice the
  // surcharge, where 21.41 and 21.43 m stood. The path follows the wall's
  // cracking as it follows the soil: once a length stands every longer one
  // does, a length that stops does so on its section, and the largest
  // moment of each run moves as little as the length. Phase 9 only adds
  // the strut at 11 m to phase 8, whose state balances there: the new
  // strut carries nothing and every node keeps what it printed. Under
  // twice the surcharge, from 21.13 to 21.2385 m, phase 10's loading path
  // turns, giving back up to 9 % of the change: the state beyond the turn
  // stood at 21.18 and 21.19 m, a section passed its capacity on the way
  // back at 21.16, 21.21 and 21.23 m, and at 21.2385 m the passes balanced
  // the wall at 2,102 kNm/m against 2,241 at 21.239 m. Along its change
  // under the whole of its normal force the wall turns over there; with
  // that force grown share by share to the whole, as where the moment of a
  // normal force turns a wall over, it stands at every length alike. Under
  // 2,000 kN/m, design approach 1, with half the modulus, phase 8 of the
  // second combination carried its whole change at 20.500 m just before one
  // more node cracked; the wall friction had moved the normal force, and
  // the path, going on from there under the laws' difference alone, snapped
  // through that crack and cracked node after node below it until a
  // section at 7.50 m reached its capacity, while 20.499 and 20.501 m stood
  // at 2,437 kNm/m. Design approach 2 with twice the modulus did the same
  // at 20.240 m; taken again from the phase's start on the laws of the
  // normal force it ended under, the path met the capacity at 8.43 m under
  // that force after 1.4 % of the change, where the force it carries there
  // is still near the start's: the capacity moves with the share. Under
  // 1,000 kN/m, design approach 2, with four tenths of the modulus and one
  // and a half times the surcharge, 19.576 m stopped in phase 10 between
  // lengths that stood, and so did 19.364 to 19.375 m of a wall with more
  // reinforcement, no normal force in its stiffness and a third of the
  // modulus, as did lengths of it up to 20.7 m, far beyond its limit
  // length: each where the path turned as a soil spring left its active
  // pressure, which turns no wall over. Near a section's capacity the
  // passes then balanced the phase at another equilibrium, lower by some
  // 1.2 %, and the verdict flipped: with classic coefficients, 1.58 times
  // the modulus and 0.86 times the reinforcement, 14.750 and 14.754 to
  // 14.758 m stood at 1,547 kNm/m while 14.748, 14.752 and 14.759 m, on the
  // path, carried 1,565 at 7.50 m against a capacity of 1,562.6; under
  // design approach 3 with 0.62 times the modulus, 1,000 kN/m and 1.82
  // times the surcharge, 18.968 m stood between 18.967 and 18.969 m, which
  // did not. The path taken again with the turning spring held at its
  // pressure reaches the state the lengths beside lead to.
  getalformaat_ = 1;
  const struct {
    const char* naam;
    int methode;
    double k, N, q;
    std::vector<double> lengten;
    // Reinforcement times a, and without the normal force in the
    // stiffness, the self-weight and the eccentricity of the soil's shear.
    double a = 1;
    bool uit = false;
  } scans[] = {
      {"the example's own length", 0, 1, 0, 1, {18.9670, 18.9675, 18.9680, 18.9685, 18.9690, 18.9695, 18.9700, 18.9705, 18.9730, 18.9735}},
      {"design approach 2, modulus x 0.3", 2, 0.3, 0, 1, {20.5275, 20.5280, 20.5285, 20.5290, 20.5295, 20.5300}},
      {"tension 450 kN/m, design approach 3, modulus x 0.3", 3, 0.3, -450, 1, {19.7090, 19.7095, 19.7100, 19.7105, 19.7110, 19.7115}},
      {"surcharge x 2, design approach 3, modulus x 0.3", 3, 0.3, 0, 2, {21.4100, 21.4195, 21.4200, 21.4205, 21.4300}},
      {"surcharge x 2, design approach 3, modulus x 0.3, where phase 10's path turns", 3, 0.3, 0, 2, {21.1300, 21.1600, 21.1800, 21.1900, 21.2100, 21.2300, 21.2385, 21.2390}},
      {"2,000 kN/m, design approach 1, modulus x 0.5", 1, 0.5, 2000, 1, {20.4990, 20.5000, 20.5010}},
      {"design approach 2, modulus x 2", 2, 2, 0, 1, {20.2390, 20.2400, 20.2410}},
      {"design approach 2, modulus x 0.4, surcharge x 1.5, 1,000 kN/m", 2, 0.4, 1000, 1.5, {19.5750, 19.5760, 19.5770}},
      {"design approach 1, modulus x 0.34, reinforcement x 1.38, 500 kN/m, surcharge x 1.25, no normal force in the stiffness",
       1,
       0.34,
       500,
       1.25,
       {19.3630, 19.3640, 19.3650, 19.3670, 19.3720, 19.3750, 19.3760},
       1.38,
       true},
      {"classic, modulus x 1.58, reinforcement x 0.86", -1, 1.58, 0, 1, {14.7480, 14.7500, 14.7520, 14.7540, 14.7580, 14.7590}, 0.86},
      {"design approach 3, modulus x 0.62, reinforcement x 1.05, 1,000 kN/m, surcharge x 1.82",
       3,
       0.62,
       1000,
       1.82,
       {18.9670, 18.9680, 18.9690, 18.9700},
       1.05},
  };
  for (const auto& scan : scans) {
    SCOPED_TRACE(scan.naam);
    std::string oordeel;
    std::vector<double> momenten;
    for (const double L : scan.lengten) {
      SCOPED_TRACE(L);
      VoorbeeldDiepwand();
      const bool staat =
          Rekenen(
              [&] {
                DiepwandVariant(L, scan.methode, scan.k, scan.N, scan.q);
                for (int s = 1; s <= MaxSecties; ++s) {
                  Wand.DiepwandEig.AsWapLinks[s] *= scan.a;
                  Wand.DiepwandEig.AsWapRechts[s] *= scan.a;
                }
                if (scan.uit) Wand.NormaalkrachtInStijfheid = Wand.EigenGewichtDiepwand = Wand.ExcentriteitSchuifkrachtenGrond = false;
              },
              "ExampleDiaphragmWall.ormjob") == TRekenUitkomst::Voltooid;
      oordeel += staat ? 'S' : 'N';
      for (const std::string& m : meldingen_) {
        EXPECT_EQ(m.find(TekstBegin(7821)), std::string::npos) << m;
        EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
      }
      if (!staat) {
        ASSERT_FALSE(meldingen_.empty());
        EXPECT_NE(meldingen_.back().find("ultimate moment capacity"), std::string::npos) << meldingen_.back();
      }
      // The largest moment of any phase the report gives, in either pass.
      const std::vector<std::string> rapport = Rapport();
      if (staat) {
        EXPECT_GT(FaseHoudtToestand(rapport, 9), 0);
      }
      double grootste = 0;
      for (int p = 1; p <= AantalBouwfasen; ++p)
        for (const bool factoren : {false, true})
          for (const char* label : {"Largest positive moment:", "Largest negative moment:"})
            if (const double M = FaseGetal(rapport, factoren, p, label); std::isfinite(M)) grootste = std::max(grootste, std::fabs(M));
      momenten.push_back(grootste);
    }
    const std::size_t eerste = oordeel.find('S');
    if (eerste != std::string::npos) {
      EXPECT_EQ(oordeel.substr(eerste), std::string(oordeel.size() - eerste, 'S')) << oordeel;
    }
    for (std::size_t i = 1; i < momenten.size(); ++i) EXPECT_NEAR(momenten[i], momenten[i - 1], 0.01 * momenten[i - 1]) << scan.lengten[i];
  }
}


// A sheet-pile wall under a normal force in every phase (or in phase Fase
// alone): the example's own, with its design approach and its stiffness
// and springs scaled.
void NormaalkrachtVariant(double N, int Methode, double Traagheid, double Veren, int Fase = 0) {
  if (Methode > 0) {
    Rekenopties.KlassiekeCoefficienten = false;
    EurocodeInstellingen.OntwerpMethode = Methode;
  }
  for (int s = 1; s <= MaxSecties; ++s) Wand.DamwandEig.Traagheidsmoment[s] *= Traagheid;
  if (Veren != 1) SubgradeMaal(Veren);
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    NormaalkrachtWand.Kracht[p] = Fase == 0 || Fase == p ? N : 0;
    NormaalkrachtWand.Plaats[p] = 0;
  }
}

TEST_F(WallVerdict, ASmallNormalForceChangesAWallThatStandsWithoutItByItsMomentOnly) {
  // The tri-linear example under design approach 2 with its stiffness
  // times 1.85 and its springs times 6.3, and the underwater-concrete
  // example under design approach 2, with a normal force in every phase.
  // Without it both stand; 5 kN/m on a wall that moves 0.36 m adds a moment
  // of some 2 kNm/m, and 208 kN/m on 0.15 m some 31 kNm/m. Yet the loading
  // path turned where a neighbour node's spring changed its law, which the
  // spring routine's element coupling alone turns, and 5 kN/m and 52 kN/m
  // "turned the wall over" at 92-98 % of the change. Each force stands, its
  // displacement growing with the force, and 5 kN/m within half a percent
  // of the wall's without it.
  struct TGeval {
    const char* naam;
    void (*voorbeeld)();
    const char* bestand;
    double traagheid, veren;
    std::vector<double> krachten;
  };
  const std::vector<TGeval> gevallen = {
      {"tri-linear", VoorbeeldEenvoudigTriLineair, "ExampleSimpleTriLinear.ormjob", 1.85, 6.3, {0, 1, 5, 100, 1000, 1686}},
      {"underwater concrete", VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete.ormjob", 1, 1, {0, 20, 52, 104, 208}},
  };
  for (const TGeval& g : gevallen) {
    double vorige = 0, zonder = 0;
    for (const double N : g.krachten) {
      SCOPED_TRACE(testing::Message() << g.naam << ", N " << N);
      g.voorbeeld();
      ASSERT_EQ(Rekenen([&] { NormaalkrachtVariant(N, 2, g.traagheid, g.veren); }, g.bestand), TRekenUitkomst::Voltooid)
          << (meldingen_.empty() ? std::string() : meldingen_[0]);
      const double u = Grootsten(LopendeRun()).Verplaatsing;
      if (N == 0) zonder = u;
      if (N > 0 && N <= 5) {
        EXPECT_NEAR(u, zonder, 0.005 * zonder);
      }
      EXPECT_GE(u, vorige);
      vorige = u;
    }
  }
}

TEST_F(WallVerdict, ANormalForceStopsAWallOnlyAboveTheForceItCarries) {
  // The simple example with a normal force in phase 4 alone. Its loading
  // path turned where neighbouring springs changed their laws, and each
  // turn was taken for the wall's limit: 2,625 kN/m stopped at "173 kN/m"
  // while 2,763 kN/m stood with 2.32 m (a state above what the wall can
  // carry, which the stability count at the top node could not tell), and
  // over the force the verdict switched four times. The wall stands up to
  // some 2,546 kN/m, each stop above names that force within a percent, and
  // the force named is the wall's: 3 % less of it stands, 3 % more does not.
  std::string oordelen;
  double draagt = 0;
  const auto rekenen = [&](double N) {
    VoorbeeldEenvoudig();
    return Rekenen([N] { NormaalkrachtVariant(N, 0, 1, 1, 4); });
  };
  for (const double N : {55.0, 173.0, 180.0, 500.0, 1500.0, 2625.0, 2763.0, 3040.0}) {
    SCOPED_TRACE(testing::Message() << "N " << N);
    const bool staat = rekenen(N) == TRekenUitkomst::Voltooid;
    oordelen += staat ? 'S' : 'N';
    if (staat) {
      EXPECT_LT(Grootsten(LopendeRun()).Verplaatsing, 0.5);
      continue;
    }
    ZelfdeDraagkracht(meldingen_, N, draagt, 0.01);
  }
  EXPECT_EQ(oordelen, "SSSSSNNN");
  EXPECT_EQ(rekenen(0.97 * draagt), TRekenUitkomst::Voltooid);
  EXPECT_EQ(rekenen(1.03 * draagt), TRekenUitkomst::Gestopt);
}


TEST_F(WallVerdict, TheDeterministicReliabilityExampleStandsMonotoneInItsNormalForceAndItsSurcharge) {
  // The reliability example computed deterministically. Under 376 kN/m it
  // stopped, naming 18 kN/m, while 470 kN/m stood with the wall 17.1 m out;
  // under design approach 3 it stood at 0.60 and 0.70 times its surcharge
  // and stopped at 0.65 (94.9 % of the change). Each stands, its
  // displacement growing with the force and the surcharge, well within the
  // wall's length.
  const auto rekenen = [&](double N, int Methode, double q) {
    VoorbeeldAFDA();
    return Rekenen(
        [=] {
          Rekenopties.ProbabilistischeBerekening = false;
          if (Methode > 0) {
            Rekenopties.KlassiekeCoefficienten = false;
            EurocodeInstellingen.OntwerpMethode = Methode;
          }
          for (int p = 1; p <= AantalBouwfasen; ++p) {
            NormaalkrachtWand.Kracht[p] = N;
            NormaalkrachtWand.Plaats[p] = 0;
            VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[p] *= q;
            VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p] *= q;
          }
        },
        "ExampleAFDA.ormjob");
  };
  struct TScan {
    int methode;
    std::vector<std::array<double, 2>> krachtEnBelasting;
  };
  for (const TScan& scan : {TScan{0, {{0, 1}, {18, 1}, {376, 1}, {470, 1}}}, TScan{3, {{0, 0.6}, {0, 0.65}, {0, 0.7}, {0, 0.8}}}}) {
    double vorige = 0;
    for (const auto& [N, q] : scan.krachtEnBelasting) {
      SCOPED_TRACE(testing::Message() << "design approach " << scan.methode << ", N " << N << ", surcharge x " << q);
      ASSERT_EQ(rekenen(N, scan.methode, q), TRekenUitkomst::Voltooid) << (meldingen_.empty() ? std::string() : meldingen_[0]);
      const double u = Grootsten(LopendeRun()).Verplaatsing;
      EXPECT_GE(u, vorige);
      EXPECT_LT(u, 1.0);
      vorige = u;
    }
  }
}


TEST_F(WallVerdict, OverRandomWallsALargerNormalForceNeverStandsWhereASmallerOneStopped) {
  // Twelve walls drawn from the sheet-pile examples (a fixed seed): bending
  // stiffness times 0.3 to 2, springs times 0.3 to 10, classic or one of the
  // design approaches, a normal force in every phase. Over the force each
  // switches from standing to stopping at most once; a standing wall stays
  // within its length, and no stop says that no method found the state.
  // Before, a turn of the loading path where a neighbour's spring changed
  // its law was taken for the wall's limit, and the verdicts flipped.
  struct TVoorbeeldBestand {
    void (*maken)();
    const char* bestand;
  };
  const std::vector<TVoorbeeldBestand> voorbeelden = {{VoorbeeldEenvoudig, "ExampleSimple.ormjob"},
                                                      {VoorbeeldEenvoudigTriLineair, "ExampleSimpleTriLinear.ormjob"},
                                                      {VoorbeeldOnderwaterbeton, "ExampleUnderWaterConcrete.ormjob"}};
  std::uint64_t toestand = 52;
  const auto willekeurig = [&] {
    toestand = toestand * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(toestand >> 11) / 9007199254740992.0;
  };
  for (int wand = 0; wand < 12; ++wand) {
    const TVoorbeeldBestand& v = voorbeelden[static_cast<std::size_t>(wand % 3)];
    const double traagheid = 0.3 * std::pow(2 / 0.3, willekeurig());
    const double veren = 0.3 * std::pow(10 / 0.3, willekeurig());
    const int methode = std::min(3, static_cast<int>(willekeurig() * 4));
    std::string oordelen;
    for (const double N : {0.0, 50.0, 200.0, 500.0, 1000.0, 2500.0, 4000.0}) {
      SCOPED_TRACE(testing::Message() << v.bestand << ", I x " << traagheid << ", springs x " << veren << ", design approach " << methode
                                      << ", N " << N);
      v.maken();
      const TRekenUitkomst u = Rekenen([&] { NormaalkrachtVariant(N, methode, traagheid, veren); }, v.bestand);
      oordelen += u == TRekenUitkomst::Voltooid ? 'S' : 'N';
      if (u == TRekenUitkomst::Voltooid) {
        EXPECT_LT(Grootsten(LopendeRun()).Verplaatsing, Wand.LengteWand);
      }
      for (const std::string& m : meldingen_) EXPECT_EQ(m.find(GeenToestand()), std::string::npos) << m;
    }
    EXPECT_EQ(oordelen.find("NS"), std::string::npos) << "wall " << wand << ": " << oordelen;
  }
}


TEST_F(WallVerdict, APhaseThatCopiesAPhaseNearTheWallsLimitPrintsItsNumbers) {
  // The 14 m cantilever at 0.98 and 0.995 of the normal force it carries
  // (some 960 kN/m), its phase 2 a copy of phase 1. Near that limit the
  // passes settle slowly and loosen their criterion, and a node that ended
  // 1.66 kPa above its active pressure (7.67 m, left) was carried into
  // phase 2 as at that pressure: its law there started from the limit, not
  // from the stress it had, and phase 2 moved the wall. Every node of phase
  // 2 prints what it printed in phase 1, to the round-off of a value that is
  // nought (a shear force of 1e-15 or 1e-13 kN/m).
  for (const double N : {943.1, 955.2}) {
    SCOPED_TRACE(testing::Message() << "N " << N);
    ASSERT_EQ(Rekenen([N] {
                KnikkendeKraagwand(N);
                AantalBouwfasen = 2;
                KopierenBouwfase(1, 2, true, true, true, true, true, true);
              }),
              TRekenUitkomst::Voltooid);
    int vergeleken = 0;
    const test::TKnoopTabellen tabellen = test::KnoopTabellenRapport(Rapport());
    for (const auto& [sleutel, twee] : tabellen) {
      if (sleutel[2] != 2) continue;
      const auto& een = tabellen.at({sleutel[0], sleutel[1], 1});
      ASSERT_EQ(een.size(), twee.size());
      for (std::size_t i = 0; i < een.size(); ++i)
        for (std::size_t j = 0; j < een[i].size(); ++j)
          EXPECT_NEAR(twee[i][j], een[i][j], 1e-9 * std::max(1.0, std::fabs(een[i][j]))) << "node " << i << ", column " << j;
      ++vergeleken;
    }
    EXPECT_EQ(vergeleken, 1);
  }
}

// The elastic buckling load (kN/m) of a free beam of length L and bending
// stiffness EI on springs c (kN/m2) along its whole length, under a
// compressive normal force the same all along it: the least N at which
// K - N G is no longer positive definite, with K the bending and spring
// stiffness and G the geometric stiffness of m Hermite elements (consistent
// matrices), found by bisection on Cholesky's factorisation.
double KnikLastOpVeren(double L, double EI, double c, int m = 80) {
  const double h = L / m;
  const std::size_t d = static_cast<std::size_t>(2 * (m + 1));
  const double kb[4][4] = {{12, 6 * h, -12, 6 * h}, {6 * h, 4 * h * h, -6 * h, 2 * h * h}, {-12, -6 * h, 12, -6 * h}, {6 * h, 2 * h * h, -6 * h, 4 * h * h}};
  const double kf[4][4] = {{156, 22 * h, 54, -13 * h}, {22 * h, 4 * h * h, 13 * h, -3 * h * h}, {54, 13 * h, 156, -22 * h}, {-13 * h, -3 * h * h, -22 * h, 4 * h * h}};
  const double g[4][4] = {{36, 3 * h, -36, 3 * h}, {3 * h, 4 * h * h, -3 * h, -h * h}, {-36, -3 * h, 36, -3 * h}, {3 * h, -h * h, -3 * h, 4 * h * h}};
  const auto positief = [&](double N) {
    std::vector<std::vector<double>> K(d, std::vector<double>(d, 0.0));
    for (int e = 0; e < m; ++e)
      for (std::size_t a = 0; a < 4; ++a)
        for (std::size_t b = 0; b < 4; ++b)
          K[2 * static_cast<std::size_t>(e) + a][2 * static_cast<std::size_t>(e) + b] +=
              EI / (h * h * h) * kb[a][b] + c * h / 420 * kf[a][b] - N / (30 * h) * g[a][b];
    for (std::size_t j = 0; j < d; ++j) {
      for (std::size_t q = 0; q < j; ++q) K[j][j] -= K[j][q] * K[j][q];
      if (!(K[j][j] > 0)) return false;
      K[j][j] = std::sqrt(K[j][j]);
      for (std::size_t i = j + 1; i < std::min(d, j + 4); ++i) {
        for (std::size_t q = 0; q < j; ++q) K[i][j] -= K[i][q] * K[j][q];
        K[i][j] /= K[j][j];
      }
    }
    return true;
  };
  double staat = 0, knikt = 1;
  while (positief(knikt)) knikt *= 2;
  while (knikt - staat > 1e-5 * knikt) (positief((staat + knikt) / 2) ? staat : knikt) = (staat + knikt) / 2;
  return staat;
}

TEST_F(WallVerdict, NoStateStandsAboveTheElasticBucklingLoadOfTheWallOnItsSprings) {
  // Random sheet-pile walls (a fixed seed) in soil of equal level on both
  // sides, with a surcharge of 50 kPa on either side so that no spring is
  // near its limits, under a normal force on the top: the neutral pressures
  // balance, the wall stays straight, and only its stability decides. The
  // buckling load of a free beam on the springs of both sides, computed
  // here on a beam model of its own (fine enough that 320 elements give
  // the same load as 80 to 1e-5), is where that changes: 2 % below it the
  // wall stands; above it the wall stops, and the force it names is that
  // load. The wall's own nodes put the load 0-1 % above this model's for
  // four of these walls and 2.5 % above for the 19 m one whose buckling
  // spreads over some 3 m, so the stop is asked at 4 % above and the force
  // named within 3 %.
  std::uint64_t toestand = 145;
  const auto willekeurig = [&] {
    toestand = toestand * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(toestand >> 11) / 9007199254740992.0;
  };
  for (int wand = 0; wand < 5; ++wand) {
    const double L = 8 + 12 * willekeurig(), k = 100 * std::pow(50.0, willekeurig()), fEI = 0.05 * std::pow(20.0, willekeurig());
    const double EI = 2.1e8 * 5.551e-4 * fEI;
    const double knik = KnikLastOpVeren(L, EI, 2 * k);
    const auto rekenen = [&](double N) {
      return Rekenen([=] {
        LeerboekWand(L, 0, k, fEI);
        Verankering.AantalAnkersRechts[1] = 0;
        Peilen.MaaiveldLinks[1] = 0;
        for (const bool links : {true, false}) {
          (links ? VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks : VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts)[1] = true;
          (links ? VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks : VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts)[1] = 50;
        }
        NormaalkrachtWand.Kracht[1] = N;
        NormaalkrachtWand.Plaats[1] = 0;
      });
    };
    SCOPED_TRACE(testing::Message() << "L " << L << " m, k " << k << " kN/m3, EI " << EI << " kNm2/m: buckling load " << knik << " kN/m");
    EXPECT_EQ(rekenen(0.98 * knik), TRekenUitkomst::Voltooid) << (meldingen_.empty() ? std::string() : meldingen_[0]);
    ASSERT_EQ(rekenen(1.04 * knik), TRekenUitkomst::Gestopt);
    EXPECT_NEAR(GedragenAandeel(meldingen_) * 1.04 * knik, knik, 0.03 * knik) << meldingen_[0];
  }
}

TEST_F(WallVerdict, TheShareOfASurchargeTheWallCarriesIsTheWallsWhateverThePhaseAsks) {
  // The 14 m cantilever under 800 kN/m, whose second phase adds a
  // surcharge q behind it and changes nothing else. Its loading path took
  // the soil's limits of the whole surcharge from the first step, so the
  // share it named depended on the surcharge asked: 84.3 % of 15 kPa and
  // 46.2 % of 60 kPa. What a wall carries does not depend on what it is
  // asked to carry: each stop names the same surcharge, to the thousandth
  // of the change the share is known to, and the phase with 3 % of the
  // change less than the share named stands, with 3 % more it stops.
  const auto rekenen = [&](double q) {
    return Rekenen([q] {
      KnikkendeKraagwand(800);
      AantalBouwfasen = 2;
      KopierenBouwfase(1, 2, true, true, true, true, true, true);
      NormaalkrachtWand.Kracht[2] = 800;
      NormaalkrachtWand.Plaats[2] = 0;
      VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[2] = true;
      VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[2] = q;
    });
  };
  const auto gedragen = [&] {
    for (const std::string& m : meldingen_) {
      const std::size_t procent = m.find(" % of that change");
      if (procent != std::string::npos) return std::stod(m.substr(m.rfind(' ', procent - 1) + 1)) / 100;
    }
    return std::numeric_limits<double>::quiet_NaN();
  };
  double draagt = 0;
  for (const double q : {15.0, 30.0, 60.0}) {
    SCOPED_TRACE(testing::Message() << "q " << q);
    ASSERT_EQ(rekenen(q), TRekenUitkomst::Gestopt);
    const double aandeel = gedragen();
    ASSERT_TRUE(aandeel > 0 && aandeel < 1) << (meldingen_.empty() ? std::string() : meldingen_[0]);
    if (draagt == 0) draagt = aandeel * q;
    EXPECT_NEAR(aandeel * q, draagt, 0.002 * q + 0.0005 * q);
    EXPECT_EQ(rekenen(q * (aandeel - 0.03)), TRekenUitkomst::Voltooid);
    EXPECT_EQ(rekenen(q * (aandeel + 0.03)), TRekenUitkomst::Gestopt);
  }
}

}  // namespace
}  // namespace ormitra

}  // namespace
}  // namespace ormitra
