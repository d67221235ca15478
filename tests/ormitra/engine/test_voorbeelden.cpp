// The built-in example projects through the whole engine: every phase is
// computed, and in every phase the horizontal forces on the wall (soil,
// water, anchors, supports, floor, loads) and their moments about the toe
// balance.
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <filesystem>
#include <vector>

#include "Fasenloop.h"
#include "Proefopzet.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "tests/support/TijdelijkeMap.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::proef {
namespace {

namespace fs = std::filesystem;

// The examples write their project file into the current folder.
class ExampleRun : public EngineTest, public ::testing::WithParamInterface<void (*)()> {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    vorige_ = fs::current_path();
    fs::current_path(map_);
    GewoneRekeninstellingen(Rekeninvoer);
  }
  void TearDown() override {
    fs::current_path(vorige_);
    EngineTest::TearDown();
  }
  ormitra::test::TijdelijkeMap map_{"ormitra-voorbeeld"};
  fs::path vorige_;
  TRekenrun& Run = MetRapport(*Rekenrun);
};

// The break-off criterion of the last pass, from the phase's progress lines.
double LaatsteCriterium(const std::vector<std::string>& regels) {
  for (auto r = regels.rbegin(); r != regels.rend(); ++r)
    if (r->rfind("  ", 0) == 0) return std::stod(r->substr(r->find_last_of(' ') + 1));
  return 0;
}

// What the soil springs may still move between the last two passes: the
// forces then computed from the new displacements differ from those the
// solve used by at most the springs times the criterion.
double VeerTotaal(TRekenrun& Run) {
  const TKnoopstaat& K = Run.Knoop;
  const auto& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
  double k = 0;
  for (int i = 1; i <= Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant]; ++i)
    k += (K.Knopen.BeddingsmodulusRechts[i] + K.Knopen.BeddingsmodulusLinks[i]) * (z[i] - z[i - 1]);
  return k;
}

// A new sequence starts without the normal force and wall friction a whole
// run left: every phase from its first one on holds zeros at every node, the
// phases before it keep theirs to the bit.
TEST_F(ExampleRun, NewSequenceClearsTheForcesTheRunBeforeLeft) {
  VoorbeeldEenvoudig();
  Rekeninvoer.Vullen(InvoerRecords);
  DoorrekenenFasen(Run);
  ASSERT_GE(Rekeninvoer.AantalBouwfasen, 3);
  using Tabellen = Reeks<MOOT, 1, MaxBouwfasen>;
  const std::array<Tabellen*, 3> tabellen{&Run.Knoop.NormaalkrachtMoot, &Run.Knoop.VerticaleKrachtRechtsMoot, &Run.Knoop.VerticaleKrachtLinksMoot};
  std::vector<Tabellen> gelaten;
  for (const Tabellen* t : tabellen) gelaten.push_back(*t);
  bool latereFase = false;  // the run left friction in a phase the sequence computes
  for (int p = 3; p <= Rekeninvoer.AantalBouwfasen; ++p) latereFase |= !(Run.Knoop.VerticaleKrachtRechtsMoot[p] == MOOT{});
  ASSERT_TRUE(latereFase);

  FaseRekenToestand T{Run};
  for (int begin : {3, 1}) {
    SCOPED_TRACE(begin);
    T.FaseNr = begin;
    FaseBeginToestand(T);
    for (std::size_t t = 0; t < tabellen.size(); ++t)
      for (int p = 1; p <= MaxBouwfasen; ++p)
        EXPECT_TRUE((*tabellen[t])[p] == (p < begin ? gelaten[t][p] : MOOT{})) << "table " << t << ", phase " << p;
  }
}

TEST_P(ExampleRun, EveryPhaseInEquilibrium) {
  GetParam()();
  Rekeninvoer.Vullen(InvoerRecords);
  int berekend = 0;
  DoorrekenenFasen(Run, [&](int p) {
    ++berekend;
    const TEvenwicht e = EvenwichtFase(Run, p);
    const double criterium = LaatsteCriterium(opname.voortgang);
    ASSERT_GT(criterium, 0);
    // Every phase within 1e-3 of its largest force, the floor phases too.
    // What the last pass leaves is at most the springs times the criterion
    // (VeerTotaal x criterion); the criterion grows only in phase 4 of the
    // underwater-concrete example, whose soil on the right stays at the
    // active limit it reached in phase 3 and turns elastic and plastic in
    // turns until pass 51 (criterion 9.8e-5). Its bound is then 70 kN
    // (springs 7.1e5 kN/m), but the remainder found is 0.33 kN, 1.3e-4 of
    // the largest force.
    EXPECT_GT(e.Grootste, 0) << "phase " << p;
    EXPECT_LT(std::fabs(e.Kracht), std::min(1e-3 * e.Grootste, criterium * VeerTotaal(Run) + 1e-4 * e.Grootste))
        << "phase " << p << " criterion " << criterium;
    EXPECT_LT(std::fabs(e.Moment), 1e-3 * e.Grootste * Rekeninvoer.Wand.LengteWand) << "phase " << p;
    // The floor only pushes: on the left side (2) towards the left, a force
    // of the wall on the floor of 0 or more; on the right side (1) 0 or
    // less. A pass that settled on a pulling end would leave one here.
    if (OnderwaterbetonZijde[p] == 1 || OnderwaterbetonZijde[p] == 2) {
      const double teken = OnderwaterbetonZijde[p] == 2 ? 1.0 : -1.0;
      EXPECT_GE(teken * Run.Krachten.OnderwaterbetonKrachtBoven[p], 0) << "phase " << p;
      EXPECT_GE(teken * Run.Krachten.OnderwaterbetonKrachtOnder[p], 0) << "phase " << p;
    }
    // Shear force from the top down to the last node but one: what remains
    // at the toe is the last element's share.
    const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
    EXPECT_LT(std::fabs(Run.Knoop.DwarskrachtMoot[n - 1]), 0.05 * e.Grootste) << "phase " << p;
  });
  EXPECT_EQ(berekend, Rekeninvoer.AantalBouwfasen);
  EXPECT_FALSE(Run.FaseEinde.Gestopt());
  EXPECT_TRUE(rapport.regels.empty());  // no stop block or failure
}

// Under the floor of the underwater-concrete example (left side, phases 4
// and 5) the water stands at the level of the phase the floor was placed in:
// the side's water force is the sum of the node pressures the report prints,
// by trapezoids, not (L - W)^2 / 2 gamma_w with the phase's own level W, which
// leaves out most of the water under the floor.
TEST_F(ExampleRun, TheWaterForceUnderAFloorIsThatOfThePressuresPrinted) {
  VoorbeeldOnderwaterbeton();
  Rekeninvoer.Vullen(InvoerRecords);
  int vloeren = 0;
  DoorrekenenFasen(Run, [&](int p) {
    if (OnderwaterbetonZijde[p] != 2) return;
    ++vloeren;
    const auto& z = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant];
    double som = 0;
    for (int c = 2; c <= Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant]; ++c)
      som += (z[c] - z[c - 1]) * (Run.Knoop.WaterdrukLinksMoot[c] + Run.Knoop.WaterdrukLinksMoot[c - 1]) / 2;
    EXPECT_NEAR(Run.Knoop.WaterkrachtLinks, som, 1e-9 * som) << "phase " << p;
    // Phase 5 pumps the pit down to 12 m: (20 - 12)^2 / 2 x 9.81 = 313.9
    // kN/m with its own level, while under the floor the water of phase 4's
    // level at 3 m still stands: some 1,000 kN/m.
    if (p == 5) {
      EXPECT_GT(Run.Knoop.WaterkrachtLinks, 3 * 313.92);
    }
  });
  EXPECT_EQ(vloeren, 2);
}

// The uncracked section of the example, 1 m of concrete with Ec 31476 MPa:
// EI = 31476e3 x 1 / 12 = 2.623e6 kNm2, in N mm2.
int UngescheurdeStijfheid(const TRekeninvoer&, double, double, double, double, double, double, double, double, double, double, double,
                          double&, double&, double&, double&, double&, double&, double&, double&, double&, double& EI,
                          double&, double&, std::uint8_t&, double&, bool, bool&, bool, bool, double) {
  EI = 31476e3 / 12 * 1e9;
  return 0;
}

// The diaphragm-wall example with a constant wall stiffness (the uncracked
// section instead of the M-kappa analysis), no normal force, no own weight
// and no eccentricity of the soil's shear forces. Nodes that end phase 6
// nearer to their limit than the iteration can tell (modulus times
// break-off criterion: some 1e-2 kPa) are at that limit. Taken as free, they would get the rest-stress shift of phase 7 that a node
// at its limit does not, and strut 2 would carry 26.12 kN/m in phase 7; as
// at their limit, 29.38 kN/m: 3.3 kN/m, 12 %, hanging on the last digits.
// (29.35 while the system carried an element's mean spring times its mean
// displacement rather than the mean of its nodes' stresses.)
TEST_F(ExampleRun, DiaphragmWallStrutForceDoesNotHangOnTheLastDigitsOfTheIteration) {
  VoorbeeldDiepwand();
  Rekeninvoer.Vullen(InvoerRecords);
  Run.Stijfheidswet = &UngescheurdeStijfheid;
  Rekeninvoer.Wand.NormaalkrachtInStijfheid = false;
  Rekeninvoer.Wand.EigenGewichtDiepwand = false;
  Rekeninvoer.Wand.ExcentriteitSchuifkrachtenGrond = false;
  double strut2 = 0;
  DoorrekenenFasen(Run, [&](int p) {
    if (p == 7) strut2 = Run.Krachten.VerendSteunpuntKracht[2];
  });
  ASSERT_EQ(Rekeninvoer.AantalBouwfasen, 10);
  EXPECT_FALSE(Run.FaseEinde.Gestopt());
  EXPECT_NEAR(strut2, 29.38, 0.01);
}

// A phase that needs the kink path is computed again from the copy of its
// start that is taken before every phase, a copy that leaves out what a new
// calculation does not read before it writes. Computed again from it, every
// phase of the examples gives its numbers to the bit: a sheet pile wall with
// a floor, and a diaphragm wall whose stiffness follows its moments. The
// phase's own end state would give others: its passes start from where they
// ended.
TEST_F(ExampleRun, APhaseComputedAgainFromItsStartCopyGivesItsNumbersToTheBit) {
  for (void (*voorbeeld)() : {&VoorbeeldEenvoudig, &VoorbeeldOnderwaterbeton, &VoorbeeldDiepwand}) {
    voorbeeld();
    Rekeninvoer.Vullen(InvoerRecords);
    VoorbereidenRun(Run);
    for (int p = 1; p <= Rekeninvoer.AantalBouwfasen; ++p) {
      SCOPED_TRACE(testing::Message() << Rekeninvoer.Wand.DamwandGekozen << " phase " << p);
      StartenFase(Run, p);
      TFaseEindToestand begin;
      begin.BewarenVoorHerberekening(Run, p, FaseInstellingen(Run).BeginVanReeks(p));
      ASSERT_FALSE(BouwfaseRekenen(Run, p).Gestopt());
      const TKnoopToestand knopen = Run.Knoop.Knopen;
      const MOOT M = Run.Knoop.MomentMoot, V = Run.Knoop.DwarskrachtMoot, EI = Run.Knoop.StijfheidEIMoot;
      const auto ankers = Run.Krachten.AnkerKrachtRechts;
      const auto steunen = Run.Krachten.VerendSteunpuntKracht;
      const auto vloer = std::pair{Run.Krachten.OnderwaterbetonKrachtBoven[p], Run.Krachten.OnderwaterbetonKrachtOnder[p]};
      begin.Terugzetten(Run);
      ASSERT_FALSE(BouwfaseRekenen(Run, p).Gestopt());
      const auto gelijk = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
      EXPECT_TRUE(gelijk(Run.Knoop.Knopen, knopen));
      EXPECT_TRUE(gelijk(Run.Knoop.MomentMoot, M));
      EXPECT_TRUE(gelijk(Run.Knoop.DwarskrachtMoot, V));
      EXPECT_TRUE(gelijk(Run.Knoop.StijfheidEIMoot, EI));
      EXPECT_TRUE(gelijk(Run.Krachten.AnkerKrachtRechts, ankers));
      EXPECT_TRUE(gelijk(Run.Krachten.VerendSteunpuntKracht, steunen));
      EXPECT_TRUE(gelijk(std::pair{Run.Krachten.OnderwaterbetonKrachtBoven[p], Run.Krachten.OnderwaterbetonKrachtOnder[p]}, vloer));
      FaseToestandBewaren(Run);
    }
  }
}

// A phase whose state lies within its limits needs no exact test of its
// limit problem: the state is a point of it. Where the state says so, the
// exact test must agree; and the phases of the examples without supports
// or a floor are all shown standing by their states.
TEST_P(ExampleRun, AStateWithinItsLimitsProvesThePhaseCanStand) {
  GetParam()();
  Rekeninvoer.Vullen(InvoerRecords);
  int bewezen = 0, fasen = 0;
  DoorrekenenFasen(Run, [&](int p) {
    const TGrensProbleem& P = Run.GrensProbleem;
    ASSERT_EQ(P.FaseNr, p);
    const bool vrij = std::all_of(P.Krachten.begin(), P.Krachten.end(),
                                  [](const TGrensKracht& k) { return k.Soort == TGrensKracht::TSoort::Anker; });
    fasen += vrij;
    if (HaalbaarDoorToestand(Run, P)) {
      ++bewezen;
      EXPECT_TRUE(GrensevenwichtHaalbaar(P)) << "phase " << p;
      EXPECT_TRUE(GrensevenwichtHaalbaarLP(P)) << "phase " << p;
    }
  });
  EXPECT_EQ(bewezen, fasen);
}

// The reliability example computed at its mean values with its left surface
// raised from 19 m to 0, 8, 10.7 and 12 m: over some metres below 21 m the
// left soil's passive stress is negative (to -430 kPa), below its active
// stress (held at 0), and the limit equilibrium holds such a node at its
// active stress. A spring there whose stress dropped to the
// passive stress as the wall pressed on had no state that balanced near the
// limit (every path gave phase 1 up, the wall running off by kilometres),
// and where phase 1 completed (12 m) its report printed the stress made
// positive, 1,133 kN/m out of balance. Phase 1 stands at every level and
// balances; a later phase either balances or stops where no equilibrium
// within the limits exists, as the limit problem solved apart says.
TEST_F(ExampleRun, TheReliabilityExampleWithItsLeftSurfaceRaisedStandsWhereItsLimitsAllow) {
  for (const double maaiveld : {0.0, 8.0, 10.7, 12.0}) {
    SCOPED_TRACE("left surface " + std::to_string(maaiveld) + " m");
    VoorbeeldAFDA();
    Run = TRekenrun{};
    Rekeninvoer.Vullen(InvoerRecords);
    Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;
    for (int p = 1; p <= Rekeninvoer.AantalBouwfasen; ++p) Rekeninvoer.Peilen.MaaiveldLinks[p] = maaiveld;
    int berekend = 0;
    DoorrekenenFasen(Run, [&](int p) {
      ++berekend;
      const TEvenwicht e = EvenwichtFase(Run, p);
      EXPECT_LE(std::fabs(e.Kracht), 1e-4 * e.Grootste) << "phase " << p;
      EXPECT_LE(std::fabs(e.Moment), 1e-4 * e.Grootste * Rekeninvoer.Wand.LengteWand) << "phase " << p;
    });
    EXPECT_GE(berekend, 1);
    if (Run.FaseEinde.Gestopt()) {
      EXPECT_EQ(Run.FaseEinde.Reden, TFaseReden::GeenGrensevenwicht);
      EXPECT_FALSE(GrensevenwichtHaalbaarLP(Run.GrensProbleem));
    } else {
      EXPECT_EQ(berekend, Rekeninvoer.AantalBouwfasen);
    }
  }
}

// The reliability example at its mean values with every strength of every
// layer times 0.542481 (tan phi, tan delta and c): just inside the limit of
// its first phase (its limit problem switches between 0.542383 and this
// factor). The solve of the phase's state stopped there, and the reliability
// analysis took such phases for failures of the soil. Phase 1 stands and
// balances.
TEST_F(ExampleRun, TheReliabilityExampleJustInsideItsLimitGetsItsFirstPhase) {
  VoorbeeldAFDA();
  Run = TRekenrun{};
  Rekeninvoer.Vullen(InvoerRecords);
  Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;
  Rekeninvoer.AantalBouwfasen = 1;
  const double f = 0.542481;
  const auto zwakker = [f](double& graden) { graden = std::atan(f * std::tan(graden * GraadNaarRad)) * RadNaarGraad; };
  TGrondlagen& g = Rekeninvoer.Grondlagen;
  for (int p = 1; p <= MaxBouwfasen; ++p)
    for (int r = 0; r <= MaxLaagRij; ++r) {
      for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks})
        zwakker((*t)[p][r]);
      g.CohesieRechts[p][r] *= f;
      g.CohesieLinks[p][r] *= f;
    }
  int berekend = 0;
  DoorrekenenFasen(Run, [&](int p) {
    ++berekend;
    const TEvenwicht e = EvenwichtFase(Run, p);
    EXPECT_LE(std::fabs(e.Kracht), 1e-4 * e.Grootste);
    EXPECT_LE(std::fabs(e.Moment), 1e-4 * e.Grootste * Rekeninvoer.Wand.LengteWand);
  });
  EXPECT_TRUE(GrensevenwichtHaalbaarLP(Run.GrensProbleem));
  EXPECT_EQ(berekend, 1);
}

INSTANTIATE_TEST_SUITE_P(Examples, ExampleRun,
                         ::testing::Values(&VoorbeeldEenvoudig, &VoorbeeldEenvoudigTriLineair,
                                           &VoorbeeldOnderwaterbeton));

}  // namespace
}  // namespace ormitra::proef
