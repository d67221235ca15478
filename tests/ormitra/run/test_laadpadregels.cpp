// The state of a phase is where its loading path leads: from the state the
// phase started in, through the laws of the phase (each spring, anchor and
// the floor a fixed piecewise-linear function of the state), to the state
// that balances. Each project here is computed through the run, on a wall
// where one rule of the path decides what the run reports.

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "RekenProef.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/GrensProbleem.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/LopendeRun.h"
#include "tests/ormitra/run/KnoopTabellen.h"

namespace ormitra {
namespace {

using testprojecten::Grootsten;
using testprojecten::TGrootsten;

class LoadingPathRules : public testprojecten::TRekenProef {
 public:
  LoadingPathRules() : TRekenProef("ormitra-laadpad") {}
};

// The last phase of the run computed again along the kink path alone, from
// the state it started in, as the run does where the passes give up: the
// laws are monotone, so the phase has one state, and the path must end at
// the state the passes gave it, and its first anchor on the right the same
// force.
void PadBereiktDeStaat(TRekenrun& R) {
  ASSERT_GT(R.FaseStartNr, 0);
  const TGrootsten run = Grootsten(R);
  const double ankerRun = R.Krachten.AnkerKrachtRechts[1];
  R.FaseStart.Terugzetten(R);
  ASSERT_EQ(FaseRekenenMet(R, R.FaseStartNr, TFaseMethode::Knikpad), TFaseReden::Evenwicht);
  const TGrootsten pad = Grootsten(R);
  EXPECT_NEAR(pad.Verplaatsing, run.Verplaatsing, 1e-4 * run.Verplaatsing);
  EXPECT_NEAR(pad.MomentMax, run.MomentMax, 1e-4 * std::fabs(run.MomentMax));
  EXPECT_NEAR(pad.MomentMin, run.MomentMin, 1e-4 * std::fabs(run.MomentMin));
  EXPECT_NEAR(R.Krachten.AnkerKrachtRechts[1], ankerRun, 1e-4 * std::fabs(ankerRun));
}

// The printed force of the right side's first anchor in phase Fase (along
// the anchor, as the report prints it); NaN where the phase prints none.
double AnkerkrachtInRapport(const std::vector<std::string>& Regels, int Fase) {
  for (const auto& [sleutel, k] : test::KrachtenRapport(Regels))
    if (sleutel[2] == Fase && !k.AnkersRechts.empty()) return k.AnkersRechts.front();
  return std::nan("");
}

// What the state of the run's last phase leaves of the balance of forces
// and of moments about the wall's top, each as a share of the forces in
// play: every node's soil stress and water with the weights the limit
// problem gives them, the loads on the wall and the anchors' forces.
std::pair<double, double> Onbalans(TRekenrun& R) {
  const TGrensProbleem& P = R.GrensProbleem;
  const TKnoopstaat& K = R.Knoop;
  const double top = P.Knopen.front().Diepte;
  double F = 0, M = 0, schaalF = 0, schaalM = 0;
  // A force f towards the left, its moment fArm about the top, and what
  // each counts towards its scale.
  const auto optellen = [&](double f, double fArm, double schaal, double schaalArm) {
    F += f;
    M += fArm;
    schaalF += schaal;
    schaalM += schaalArm;
  };
  for (std::size_t i = 0; i < P.Knopen.size(); ++i) {
    const TGrensKnoop& k = P.Knopen[i];
    const double rechts = (k.GrondRechts ? K.KorreldrukRechtsMoot[i] : 0) + k.WaterRechts;
    const double links = (k.GrondLinks ? K.KorreldrukLinksMoot[i] : 0) + k.WaterLinks;
    const double arm = k.Diepte - top;
    optellen(k.Krachtgewicht * (rechts - links) + k.Last, k.Momentgewicht * (rechts - links) + k.Last * arm,
             std::fabs(k.Krachtgewicht) * (rechts + links) + std::fabs(k.Last), std::fabs(k.Momentgewicht) * (rechts + links) + std::fabs(k.Last * arm));
  }
  for (const TGrensKracht& k : P.Krachten) {
    EXPECT_EQ(k.Soort, TGrensKracht::TSoort::Anker);
    const double f = -(k.Links ? R.Krachten.AnkerKrachtLinks : R.Krachten.AnkerKrachtRechts)[k.Nummer];
    const double arm = P.Knopen[static_cast<std::size_t>(k.Knoop)].Diepte - top;
    optellen(f, f * arm, std::fabs(f), std::fabs(f * arm));
  }
  return {F / schaalF, M / schaalM};
}

// Every subgrade modulus of every phase, row and side set to k.
void VerenOp(double k) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  auto& g = Grondlagen;
  for (LAAG* t : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks})
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) (*t)[p][r] = k;
}

TEST_F(LoadingPathRules, AnAnchorThatLeavesItsYieldForceCarriesOnItsElasticLine) {
  // The simple example with its anchor yielding at 660 kN: the dig to 11 m
  // in phase 4 brings it to that force. Phase 5 repeats phase 4 and adds a
  // prestressed anchor at 7 m, which pulls the wall back: the first anchor
  // leaves its yield force, so any path from phase 5's start crosses the
  // point where it does, and from there the anchor unloads along its
  // elastic line. The kink path must reach the state the passes found; an
  // anchor taken for slack as it leaves its yield force pulls nothing, and
  // the path from there ran the wall 108 m out.
  for (const double voorspanning : {200.0, 400.0}) {
    SCOPED_TRACE(testing::Message() << "prestress " << voorspanning << " kN");
    ASSERT_EQ(Rekenen([=] {
                Verankering.AnkerTypeVloeikracht[1] = 660;
                AantalBouwfasen = 5;
                KopierenBouwfase(4, 5, true, true, true, true, true, true);
                auto& v = Verankering;
                v.AantalAnkerTypes = 2;
                v.AnkerTypeEModulus[2] = 2.1e8;
                v.AnkerTypeOppervlak[2] = 3e-3;
                v.AnkerTypeVloeikracht[2] = 1e6;
                v.AnkerTypeVoorspanning[2] = voorspanning;
                v.AantalAnkersRechts[5] = 2;
                v.AnkerDiepteRechts[5][2] = 7;
                v.AnkerLengteRechts[5][2] = 20;
                v.AnkerHoekRechts[5][2] = 0;
                v.AnkerTypeNrRechts[5][2] = 2;
              }),
              TRekenUitkomst::Voltooid);
    const std::vector<std::string> regels = Rapport();
    const double fase4 = AnkerkrachtInRapport(regels, 4), fase5 = AnkerkrachtInRapport(regels, 5);
    EXPECT_NEAR(fase4, 660, 0.5);
    EXPECT_LT(fase5, fase4 - 3);
    PadBereiktDeStaat(LopendeRun());
  }
}

// The underwater-concrete example up to phase 2 on springs of 1e9 kN/m3
// with a hundredth of its bending stiffness.
void StijveOnderwaterwand() {
  AantalBouwfasen = 2;
  VerenOp(1e9);
  for (int s = 1; s <= MaxSecties; ++s) Wand.DamwandEig.Traagheidsmoment[s] *= 0.01;
}

TEST_F(LoadingPathRules, APathThatGoesRoundFromThePhasesStartIsTakenAgainFromTheUnloadedWall) {
  // The underwater-concrete example up to phase 2 on springs of 1e9 kN/m3
  // with a hundredth of its bending stiffness. Phase 2's passes do not
  // settle; from the phase's start the kink path goes round among the stiff
  // springs until its bound (some 10,000 steps), and the second path meets
  // a singular system. From the unloaded wall the kink path takes another
  // way through the pieces of the same laws and reaches the state. Without
  // that last path the run stopped in phase 2, saying that no method found
  // its state. The state it reports balances the phase's forces and
  // moments.
  VoorbeeldOnderwaterbeton();
  ASSERT_EQ(Rekenen(StijveOnderwaterwand, "ExampleUnderWaterConcrete.ormjob"), TRekenUitkomst::Voltooid)
      << (meldingen_.empty() ? std::string() : meldingen_.back());
  TRekenrun& R = LopendeRun();
  ASSERT_EQ(R.GrensProbleem.FaseNr, 2);
  EXPECT_TRUE(R.FaseEinde.LaterPad);
  const auto [F, M] = Onbalans(R);
  EXPECT_NEAR(F, 0, 1e-6);
  EXPECT_NEAR(M, 0, 1e-6);
}

TEST_F(LoadingPathRules, AnAnchorInstalledInAPhaseStartsWhereThePhaseBeforeLeftTheWallWhicheverPathComputesIt) {
  // The wall of the test above, whose phase 2 only the path from the
  // unloaded wall computes, installs its prestressed anchor in phase 2.
  // The anchor is fixed to the wall where phase 1 left it: its law starts
  // from that displacement, however far the path that computes phase 2
  // starts from it. Taken from the unloaded wall's position instead, the
  // anchor pulled as if phase 1 had not moved the wall.
  VoorbeeldOnderwaterbeton();
  ASSERT_EQ(Rekenen(StijveOnderwaterwand, "ExampleUnderWaterConcrete.ormjob"), TRekenUitkomst::Voltooid);
  TRekenrun& R = LopendeRun();
  ASSERT_TRUE(R.FaseEinde.LaterPad);
  const int knoop = R.Knoop.AnkerKnoop[1];
  const double begin = R.Knoop.AnkerBeginVerplaatsingRechts[1];
  // Where phase 1 left the wall: the start the run kept of phase 2.
  R.FaseStart.Terugzetten(R);
  const double fase1 = R.Knoop.Knopen.VerplaatsingMoot[knoop];
  ASSERT_NE(fase1, 0);
  EXPECT_NEAR(begin, fase1, 1e-9 * std::fabs(fase1));
}

TEST_F(LoadingPathRules, OnVeryStiffSpringsTheDiaphragmWallsPassWithoutFactorsGetsEveryPhase) {
  // The diaphragm-wall example with every spring at 3e9 kN/m3, its concrete
  // modulus times 0.3 and its soil's strength times 0.8: the path that
  // carries each phase's change meets, among the stiff springs and the
  // cracking sections, many laws that change a hair's breadth apart, and
  // must still reach every phase's state in the pass without partial
  // factors.
  VoorbeeldDiepwand();
  const TRekenUitkomst u = Rekenen(
      [] {
        VerenOp(3e9);
        for (int s = 1; s <= MaxSecties; ++s) Wand.DiepwandEig.Ec[s] *= 0.3;
        auto& g = Grondlagen;
        for (int p = 1; p <= AantalBouwfasen; ++p)
          for (int r = 0; r <= MaxLaagRij; ++r)
            for (LAAG* t : {&g.PhiRechts, &g.PhiLinks, &g.DeltaActiefRechts, &g.DeltaActiefLinks, &g.DeltaPassiefRechts,
                            &g.DeltaPassiefLinks, &g.CohesieRechts, &g.CohesieLinks})
              (*t)[p][r] *= 0.8;
      },
      "ExampleDiaphragmWall.ormjob");
  // Where the run stops, it stops in the pass with partial factors, which
  // follows a pass without them that computed every phase.
  for (const std::string& m : meldingen_) EXPECT_EQ(m.find("pass without partial factors"), std::string::npos) << m;
  if (u == TRekenUitkomst::Gestopt) {
    EXPECT_NE(meldingen_.back().find("pass with the partial factors"), std::string::npos) << meldingen_.back();
  }
  std::vector<int> fasen;
  for (const auto& [sleutel, rijen] : test::KnoopTabellenRapport(Rapport()))
    if (sleutel[0] == 1) fasen.push_back(sleutel[2]);
  std::vector<int> alle(static_cast<std::size_t>(AantalBouwfasen));
  std::iota(alle.begin(), alle.end(), 1);
  EXPECT_EQ(fasen, alle);
}

}  // namespace
}  // namespace ormitra
