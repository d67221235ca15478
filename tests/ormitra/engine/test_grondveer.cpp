// The soil routine of one node against hand calculations: stresses, limits,
// state codes, history from the previous phase, node load and spring.
#include <cmath>
#include <vector>

#include "Proefopzet.h"
#include "Rekeninstellingen.h"
#include "ormitra/engine/Beddingsmodulus.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::proef {
namespace {

// Two layers on both sides, classic factors, nodes every metre of a 10 m
// wall: row 0 from the top (dry 16, wet 18), row 1 from 4 m (dry 18, wet 20),
// groundwater at 2 m.
class SoilSpring : public EngineTest {
 protected:
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};

  void SetUp() override {
    EngineTest::SetUp();
    GewoneRekeninstellingen(Rekeninvoer);
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
    Rekeninvoer.Rekenopties.LabdasDoorProgramma = false;
    Rekeninvoer.AantalBouwfasen = 2;
    Rekeninvoer.Wand.LengteWand = 10;
    for (int p = 1; p <= 2; ++p) {
      Rekeninvoer.Peilen.MaaiveldLinks[p] = Rekeninvoer.Peilen.MaaiveldRechts[p] = 0;
      Rekeninvoer.Peilen.Grondwaterstand[1][p] = Rekeninvoer.Peilen.Grondwaterstand[2][p] = 2;
      for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
        const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
        Z.AantalLagen[p] = 1;
        for (int r = 0; r <= 1; ++r) {
          Z.LaagDiepte[p][r] = 4 * r;
          Z.GewichtDroog[p][r] = 16 + 2 * r;
          Z.GewichtNat[p][r] = 18 + 2 * r;
          Z.LabdaActief[p][r] = 0.3;
          Z.LabdaNeutraal[p][r] = 0.5;
          Z.LabdaPassief[p][r] = 3;
          Z.CohesieTermActief[p][r] = 2;
          Z.CohesieTermPassief[p][r] = 5;
          Z.DeltaActief[p][r] = 10 * (r + 1);
          Z.DeltaPassief[p][r] = -10 * (r + 1);
          Z.VeerstijfheidBoven[p][r] = Z.VeerstijfheidOnder[p][r] = 1000 * (r + 1);
        }
      }
    }
    StartenFase(Run, 1);
    T.FaseNr = 1;
    FaseBeginToestand(T);  // clears the node depths as well
    Run.Toestand.AantalKnopen[1] = 10;
    for (int i = 0; i <= 10; ++i) Run.Toestand.KnoopAfstand[1][i] = i;
  }

  // The initial pass of phase 1 over all nodes, as a whole pass of the wall
  // iteration makes it, counting for the totals.
  void EersteTellendePas() {
    FaseRekenToestand P{Run};
    P.FaseNr = 1;
    StartenFase(Run, 1);
    FaseBeginToestand(P);
    Run.Toestand.AantalKnopen[1] = 10;
    for (int i = 0; i <= 10; ++i) Run.Toestand.KnoopAfstand[1][i] = i;
    P.IteratieNummer = 0;
    P.Convergentie.AfbreekCriterium = 1e-6;
    P.Convergentie.IteratieFout = 0;
    KrachtenPerIteratie(P, false);
  }

  // The initial pass down to node c.
  void Tot(int c) {
    for (int i = 1; i <= c; ++i) {
      ElementLengtePerKnoop(T, i);
      GrondveerMoot(T, i);
    }
  }
};

TEST_F(SoilSpring, StressesOfANodeInTheSecondLayer) {
  Tot(6);
  // sigma_v = 2 x 16 + 2 x 18 + 2 x 20 = 108; u = 4 x 9.81 = 39.24.
  const double sv = 108 - 4 * Rekeninvoer.Peilen.VolumegewichtWater;
  EXPECT_NEAR(T.KorrelspanningVerticaalRechts[6], sv, 1e-9);
  EXPECT_NEAR(Run.Knoop.WaterdrukRechtsMoot[6], 4 * Rekeninvoer.Peilen.VolumegewichtWater, 1e-9);
  EXPECT_NEAR(Run.Knoop.Knopen.ActieveSpanningRechts[6], 0.3 * sv - 2, 1e-9);
  EXPECT_NEAR(Run.Knoop.Knopen.NeutraleSpanningRechts[6], 0.5 * sv, 1e-9);
  EXPECT_NEAR(Run.Knoop.Knopen.PassieveSpanningRechts[6], 3 * sv + 5, 1e-9);
  // First phase, no displacement: the stress is the neutral one.
  EXPECT_NEAR(Run.Knoop.KorreldrukRechtsMoot[6], 0.5 * sv, 1e-9);
  EXPECT_NEAR(Run.Knoop.KorreldrukLinksMoot[6], 0.5 * sv, 1e-9);
  EXPECT_EQ(Run.Knoop.Knopen.GrondToestandRechts[6], u'-');
  // Equal sides: no net load, the springs of both sides add up.
  EXPECT_NEAR(T.KnoopBelasting[6], 0, 1e-9);
  EXPECT_NEAR(T.KnoopVeer[6], 2 * 2000 * 1.0, 1e-9);
}

TEST_F(SoilSpring, LayerBoundaryBelongsToTheLayerBelow) {
  Tot(4);
  EXPECT_EQ(T.HuidigeLaag, 1);
  EXPECT_EQ(T.Run.Krachten.WandwrijvingActiefRechts[4], 20);
  EXPECT_EQ(T.Run.Krachten.WandwrijvingPassiefLinks[4], -20);
  EXPECT_EQ(Run.Knoop.Knopen.BeddingsmodulusRechts[4], 2000);
  EXPECT_EQ(T.Run.Krachten.WandwrijvingActiefRechts[3], 10);
}

TEST_F(SoilSpring, NodeAtTheSurfaceHasOnlyWater) {
  Rekeninvoer.Peilen.MaaiveldLinks[1] = 3;
  Rekeninvoer.Peilen.Grondwaterstand[1][1] = 1;
  Tot(3);
  EXPECT_FALSE(Run.Knoop.Knopen.GrondAanwezigLinks[3]);
  EXPECT_TRUE(Run.Knoop.Knopen.GrondAanwezigRechts[3]);
  EXPECT_EQ(Run.Knoop.Knopen.GrondToestandLinks[3], u'-');
  EXPECT_EQ(Run.Knoop.KorreldrukLinksMoot[3], 0);
  EXPECT_NEAR(Run.Knoop.WaterdrukLinksMoot[3], 2 * Rekeninvoer.Peilen.VolumegewichtWater, 1e-9);
  EXPECT_EQ(T.EffectieveVeerLinks[3], 0);
}

TEST_F(SoilSpring, LimitsAndStates) {
  // The wall moves 1 m to the left: the right soil unloads to its active
  // limit, the left soil is pushed to its passive limit.
  Run.Knoop.Knopen.VerplaatsingMoot[6] = 1;
  Tot(6);
  EXPECT_EQ(Run.Knoop.Knopen.GrondToestandRechts[6], u'A');
  EXPECT_EQ(Run.Knoop.Knopen.GrondToestandLinks[6], u'P');
  EXPECT_EQ(Run.Knoop.KorreldrukRechtsMoot[6], Run.Knoop.Knopen.ActieveSpanningRechts[6]);
  EXPECT_EQ(Run.Knoop.KorreldrukLinksMoot[6], Run.Knoop.Knopen.PassieveSpanningLinks[6]);
  EXPECT_EQ(T.EffectieveVeerRechts[6], 0);
  EXPECT_EQ(T.EffectieveVeerLinks[6], 0);
  // A node at a limit loads the wall with its limit stress, without spring.
  const double totaal5 = Run.Knoop.Knopen.NeutraleSpanningRechts[5] + Run.Knoop.WaterdrukRechtsMoot[5] -
                         (Run.Knoop.Knopen.NeutraleSpanningLinks[5] + Run.Knoop.WaterdrukLinksMoot[5]);
  const double totaal6 = Run.Knoop.Knopen.ActieveSpanningRechts[6] + Run.Knoop.WaterdrukRechtsMoot[6] -
                         (Run.Knoop.Knopen.PassieveSpanningLinks[6] + Run.Knoop.WaterdrukLinksMoot[6]);
  EXPECT_NEAR(T.KnoopBelasting[6], (totaal5 + totaal6) / 2, 1e-9);
  EXPECT_NEAR(T.KnoopVeer[6], (0 + 2 * 2000) / 2.0, 1e-9);
  // A small move stays on the spring line: sigma = V - k u on the right.
  Run.Knoop.Knopen.VerplaatsingMoot[6] = 0.001;
  Tot(6);
  EXPECT_NEAR(Run.Knoop.KorreldrukRechtsMoot[6], Run.Knoop.Knopen.NeutraleSpanningRechts[6] - 2000 * 0.001, 1e-9);
  EXPECT_NEAR(Run.Knoop.KorreldrukLinksMoot[6], Run.Knoop.Knopen.NeutraleSpanningLinks[6] + 2000 * 0.001, 1e-9);
}

TEST_F(SoilSpring, UnloadingFromThePassiveLimitOfThePreviousPhase) {
  // Phase 1 ended with the right soil of node 6 at its passive limit at
  // u = -0.1; in phase 2 the wall moves back to -0.09: the right soil
  // unloads from the old passive stress along the modulus.
  Run.Knoop.Knopen.VerplaatsingMoot[6] = -0.1;
  Tot(6);
  ASSERT_EQ(Run.Knoop.Knopen.GrondToestandRechts[6], u'P');
  const double sp = Run.Knoop.Knopen.PassieveSpanningRechts[6];
  FaseToestandBewaren(Run);
  FaseRekenToestand T2{Run};
  T2.FaseNr = 2;
  StartenFase(Run, 2);
  Run.Knoop.Knopen.VerplaatsingMoot[6] = -0.09;
  for (int i = 1; i <= 6; ++i) {
    ElementLengtePerKnoop(T2, i);
    GrondveerMoot(T2, i);
  }
  // V = sigma_p,prev + k u_prev; sigma = V - k u = sp - 2000 x 0.01 = sp - 20.
  EXPECT_NEAR(Run.Knoop.VeerNulspanningRechts[6], sp + 2000 * -0.1, 1e-9);
  EXPECT_NEAR(Run.Knoop.KorreldrukRechtsMoot[6], sp - 20, 1e-9);
  EXPECT_EQ(Run.Knoop.Knopen.GrondToestandRechts[6], u'-');
}

TEST_F(SoilSpring, FurtherPastARaisedLimitFromTheReachedStress) {
  // Phase 1 ends with the left soil of node 6 at its passive limit at
  // u = 0.1 (sigma'_v = 108 - 39.24 = 68.76, so sigma_p = 3 x 68.76 + 5 =
  // 211.28 and sigma_0 = 34.38). Phase 2 goes on to u = 0.1001, pressing
  // further. With the same limit the node stays at it; with the passive
  // coefficient doubled it goes on elastically from the stress it reached,
  // 211.28 + 2000 x 0.0001. The virgin line would put it at
  // 34.38 + 2000 x 0.1001 = 234.58 at once: a jump of 23 kPa for a move of
  // 0.1 mm, across which the passes of a phase swing without end.
  struct Geval {
    double kp2;
    char16_t toestand;
  };
  for (const Geval g : {Geval{3, u'P'}, Geval{6, u'-'}}) {
    SCOPED_TRACE(g.kp2);
    SetUp();
    Rekeninvoer.Grondlagen.LabdaPassiefLinks[2][1] = g.kp2;
    Run.Knoop.Knopen.VerplaatsingMoot[6] = 0.1;
    Tot(6);
    ASSERT_EQ(Run.Knoop.Knopen.GrondToestandLinks[6], u'P');
    const double sp = Run.Knoop.Knopen.PassieveSpanningLinks[6];
    ASSERT_NEAR(sp, 3 * 68.76 + 5, 1e-9);
    FaseToestandBewaren(Run);
    FaseRekenToestand T2{Run};
    T2.FaseNr = 2;
    StartenFase(Run, 2);
    Run.Knoop.Knopen.VerplaatsingMoot[6] = 0.1001;
    for (int i = 1; i <= 6; ++i) {
      ElementLengtePerKnoop(T2, i);
      GrondveerMoot(T2, i);
    }
    EXPECT_EQ(Run.Knoop.Knopen.GrondToestandLinks[6], g.toestand);
    EXPECT_NEAR(Run.Knoop.KorreldrukLinksMoot[6], g.toestand == u'P' ? sp : sp + 2000 * 0.0001, 1e-9);
  }
}

TEST_F(SoilSpring, NormalForceKeepsTheFrictionDirectionOfTheLastCountingPass) {
  // A diaphragm wall whose normal force is the wall friction alone. The wall
  // stands 5 cm to the left, so the left soil is mobilised beyond neutral and
  // the left side's friction sets the sign: N = VL - VR. A pass whose error
  // is far above the criterion does not sum the soil totals; it keeps the
  // friction forces of the last counting pass and must keep the sign too
  // (deciding on the unsummed zeros would give VR - VL = -10).
  Rekeninvoer.Wand.DamwandGekozen = false;
  Rekeninvoer.Wand.NormaalkrachtInStijfheid = true;
  Rekeninvoer.Wand.EigenGewichtDiepwand = false;
  for (int i = 1; i <= 10; ++i) Run.Knoop.Knopen.VerplaatsingMoot[i] = 0.05;
  T.Convergentie.AfbreekCriterium = 1e-6;
  T.IteratieNummer = 0;  // the initial pass, which counts
  T.Convergentie.IteratieFout = 0;
  KrachtenPerIteratie(T);
  ASSERT_GT(Run.Knoop.GemobiliseerdeKrachtLinks, Run.Knoop.MaxNeutraleKrachtLinks);
  for (int i = 1; i <= 10; ++i) {
    Run.Knoop.VerticaleKrachtLinksMoot[1][i] = 10;
    Run.Knoop.VerticaleKrachtRechtsMoot[1][i] = 0;
  }
  T.IteratieNummer = 2;
  T.Convergentie.IteratieFout = 0.01;
  ASSERT_FALSE(TellendePas(T));
  KrachtenPerIteratie(T);
  for (int i = 1; i <= 10; ++i) EXPECT_EQ(Run.Knoop.NormaalkrachtMoot[1][i], 10) << "node " << i;
}

// The soil totals and the per-node friction forces after a sequence of
// passes.
struct SoilTotals {
  double waarden[14];
  Reeks<double, 1, 10> rechts, links;
  bool operator==(const SoilTotals&) const = default;
};

SoilTotals Totals(const TKnoopstaat& K, int p) {
  SoilTotals t{{K.GemobiliseerdeKrachtRechts, K.GemobiliseerdeKrachtLinks, K.VerticaleKrachtRechts, K.VerticaleKrachtLinks,
                K.MaxNeutraleKrachtRechts, K.MaxNeutraleKrachtLinks, K.MaxActieveKrachtRechts, K.MaxActieveKrachtLinks,
                K.MaxPassieveKrachtRechts, K.MaxPassieveKrachtLinks, K.WaterkrachtRechts, K.WaterkrachtLinks,
                K.VerticaleKrachtRechtsMoot[p][10], K.VerticaleKrachtLinksMoot[p][10]},
               {},
               {}};
  for (int i = 1; i <= 10; ++i) {
    t.rechts[i] = K.VerticaleKrachtRechtsMoot[p][i];
    t.links[i] = K.VerticaleKrachtLinksMoot[p][i];
  }
  return t;
}

TEST_F(SoilSpring, TotalsLeftOpenEqualTotalsSummedAtOnce) {
  // Sequences of counting (error 0) and non-counting (error 0.01) passes,
  // the wall moving between them: with the totals left open and summed at
  // the end they are, bit for bit, those summed in every pass. A pass that
  // does not count keeps the friction forces per node of the last one that
  // did and has its totals at 0. Phase 2 equals phase 1 and so takes phase
  // 1's friction forces over, though the phase before it left the flag off:
  // its first pass sums with the flag off and then copies.
  const std::vector<std::vector<bool>> reeksen = {
      {true}, {true, true}, {true, false}, {true, true, false, false}, {false, true}, {true, false, true}};
  Rekeninvoer.Rekenopties.LabdasDoorProgramma = true;  // the wall friction counts
  for (int p : {1, 2})
    for (const auto& reeks : reeksen) {
      SoilTotals uitkomst[2];
      for (bool open : {false, true}) {
        SCOPED_TRACE(testing::Message() << "phase " << p << ", open " << open << ", " << reeks.size()
                                        << " passes");
        FaseRekenToestand P{Run};
        P.FaseNr = p;
        StartenFase(Run, p);
        FaseBeginToestand(P);
        Run.Knoop.VerticaleKrachtRechtsMoot[1].Vullen(7);
        Run.Knoop.VerticaleKrachtLinksMoot[1].Vullen(-7);
        Run.Knoop.FaseOngewijzigd = false;
        Run.Toestand.AantalKnopen[1] = 10;
        for (int i = 0; i <= 10; ++i) Run.Toestand.KnoopAfstand[1][i] = i;
        P.Convergentie.AfbreekCriterium = 1e-6;
        for (std::size_t k = 0; k < reeks.size(); ++k) {
          for (int i = 1; i <= 10; ++i) Run.Knoop.Knopen.VerplaatsingMoot[i] = 0.002 * (k + 1) * (i % 3 - 1);
          P.IteratieNummer = static_cast<int>(k);
          P.Convergentie.IteratieFout = reeks[k] ? 0 : 0.01;
          KrachtenPerIteratie(P, open);
        }
        OpenTotalenSommeren(P);
        uitkomst[open] = Totals(Run.Knoop, p);
      }
      EXPECT_TRUE(uitkomst[0] == uitkomst[1]) << "phase " << p << ", " << reeks.size() << " passes";
      // Some pass counted: friction forces per node (phase 1's in phase 2);
      // totals only after a counting last pass.
      EXPECT_EQ(uitkomst[1].rechts[10], p == 2 ? 7 : uitkomst[1].rechts[10]);
      EXPECT_NE(uitkomst[1].rechts[10], 0);
      EXPECT_EQ(uitkomst[1].waarden[7] != 0, reeks.back());
    }
}

TEST_F(SoilSpring, SinglePileForcesCountTheShellFactorOnce) {
  // The left side's totals of one counting pass, nodes 1..10, over both
  // layers; the lower layer takes Kp 4 so that the two differ. By hand
  // (gamma_w 9.81, groundwater at 2 m): sigma'v at 1..10 m is 16, 32,
  // 40.19, 48.38, 58.57, 68.76, 78.95, 89.14, 99.33, 109.52; the wall's
  // passive limit Kp sigma'v + 5 is 53, 101, 125.57 (layer 1) and 198.52,
  // 239.28, 280.04, 320.8, 361.56, 402.32, 443.08 (layer 2), summed by
  // trapezoids over 1 m elements 2277.13 kN/m; the active limit 0.3 sigma'v
  // - 2 sums to 0.3 x 578.08 - 9 x 2 = 155.424. The strip from the top to
  // node 1 (1 m) carries node 1's stress, as the system loads it: 53 and
  // 0.3 x 16 - 2 = 2.8 more, 2330.13 and 158.224. A single pile with a strength
  // shell factor 2 entered by hand has twice the passive and half the active
  // stress at every node, and so twice and half the forces, not four times.
  auto& g = Rekeninvoer.Grondlagen;
  for (int p = 1; p <= 2; ++p) {
    g.LabdaPassiefLinks[p][1] = 4;
    // Shell factors by hand: strength 2 on the left, 1 on the right, no
    // stiffness factor; a pile 1 m wide, so the factors stand as typed.
    for (int r = 0; r <= 1; ++r) {
      g.Schelpfactor1Links[p][r] = 2;
      g.Schelpfactor1Rechts[p][r] = 1;
      for (LAAG* t : {&g.Schelpfactor2Links, &g.Schelpfactor3Links, &g.Schelpfactor2Rechts, &g.Schelpfactor3Rechts})
        (*t)[p][r] = 1;
    }
  }
  Rekeninvoer.Wand.AantalSecties = 1;
  Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 10;
  Rekeninvoer.Wand.DamwandEig.BreedteSectie[1] = 1;
  const struct {
    bool paal;
    double passief, actief;
  } gevallen[] = {{false, 2330.13, 158.224}, {true, 2 * 2330.13, 158.224 / 2}};
  for (const auto& geval : gevallen) {
    SCOPED_TRACE(geval.paal ? "single pile" : "wall");
    Rekeninvoer.Rekenopties.EnkelePaal = geval.paal;
    g.HandmatigeSchelpfactorLinks = g.HandmatigeSchelpfactorRechts = geval.paal;
    EersteTellendePas();
    EXPECT_NEAR(Run.Knoop.Knopen.PassieveSpanningLinks[4], (geval.paal ? 2 : 1) * 198.52, 1e-9);
    EXPECT_NEAR(Run.Knoop.MaxPassieveKrachtLinks, geval.passief, 1e-9);
    EXPECT_NEAR(Run.Knoop.MaxActieveKrachtLinks, geval.actief, 1e-9);
  }
}

TEST_F(SoilSpring, AWallKeepsNoShellFactorOfASinglePileBeforeIt) {
  // A single pile calculated earlier in the session leaves its factors in
  // the stores; a wall's subgrade modulus must be its own (2000 in the lower
  // layer, 1000 in the upper), not three times it.
  Run.Grond().SchelpfactorStijfheidLinks.Vullen(3);
  Run.Grond().SchelpfactorStijfheidRechts.Vullen(3);
  Run.Grond().SchelpfactorSterkteLinks.Vullen(3);
  EersteTellendePas();
  EXPECT_EQ(Run.Knoop.Knopen.BeddingsmodulusRechts[6], 2000);
  EXPECT_EQ(Run.Knoop.Knopen.BeddingsmodulusLinks[2], 1000);
  EXPECT_EQ(Run.Grond().SchelpfactorSterkteLinks[6], 1);
}

TEST_F(SoilSpring, NewSoilPassesThroughTheNeutralStress) {
  // Node 6 had no soil on the left in phase 1 (surface at 8 m); in phase 2
  // the soil is there and the wall stands at u = 0.02: the new spring passes
  // through sigma_0 at that displacement.
  Rekeninvoer.Peilen.MaaiveldLinks[1] = 8;
  Run.Knoop.Knopen.VerplaatsingMoot[6] = 0.02;
  Tot(6);
  ASSERT_FALSE(Run.Knoop.Knopen.GrondAanwezigLinks[6]);
  FaseToestandBewaren(Run);
  FaseRekenToestand T2{Run};
  T2.FaseNr = 2;
  StartenFase(Run, 2);
  for (int i = 1; i <= 6; ++i) {
    ElementLengtePerKnoop(T2, i);
    GrondveerMoot(T2, i);
  }
  EXPECT_NEAR(Run.Knoop.KorreldrukLinksMoot[6], Run.Knoop.Knopen.NeutraleSpanningLinks[6], 1e-9);
}

TEST_F(SoilSpring, LayerRowTwentyFiveCounts) {
  // All 26 rows in use on the right, the last one from 9.5 m with its own
  // coefficients: a node at 10 m belongs to row 25.
  const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, Zijde::Rechts);
  Z.AantalLagen[1] = MaxLaagRij;
  for (int r = 2; r <= MaxLaagRij; ++r) {
    Z.LaagDiepte[1][r] = 4 + r * 0.2;  // row 25 from 9 m
    Z.GewichtDroog[1][r] = 18;
    Z.GewichtNat[1][r] = Run.Knoop.VolumegewichtVerhangRechts[r] = 20;
    Z.LabdaActief[1][r] = 0.3;
    Z.LabdaNeutraal[1][r] = 0.5;
    Z.LabdaPassief[1][r] = 3;
  }
  Z.LabdaNeutraal[1][MaxLaagRij] = 0.9;
  Tot(10);
  EXPECT_NEAR(Run.Knoop.Knopen.NeutraleSpanningRechts[10], 0.9 * T.KorrelspanningVerticaalRechts[10], 1e-9);
  EXPECT_NEAR(Run.Knoop.Knopen.NeutraleSpanningRechts[8], 0.5 * T.KorrelspanningVerticaalRechts[8], 1e-9);
}

TEST_F(SoilSpring, BelowAFloorWithoutEffectiveStressTheSoilCarriesNothing) {
  // An underwater concrete floor on the right from 5 to 6 m, placed in this
  // phase, and an extra water stress of 1000 in row 1 that lifts the
  // vertical effective stress below the floor under 0. The node at 8 m then
  // has the token limits 0.0001 / 0.0003 / 0.001. The initial pass starts it
  // at zero stress on its elastic line; the passes after it, which read a
  // cleared vertical effective stress, clip the spring to the token limits,
  // so a displaced wall meets no more than 0.001 and no stiffness there. Were
  // the zero-stress rule kept in those passes too, the node would stay on its
  // elastic line and push back without limit.
  Rekeninvoer.OnderwaterbetonZijde[1] = 1;
  Rekeninvoer.OnderwaterbetonBovenkant[1] = 5;
  Rekeninvoer.OnderwaterbetonOnderkant[1] = 6;
  Run.Toestand.BouwfaseOnderwaterbeton = 1;
  Rekeninvoer.Rekenopties.ExtraWaterspanningen = true;
  const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, Zijde::Rechts);
  Z.ExtraWaterspanningBoven[1][1] = Z.ExtraWaterspanningOnder[1][1] = 1000;
  T.Convergentie.AfbreekCriterium = 1e-6;
  T.IteratieNummer = 0;
  KrachtenPerIteratie(T);
  ASSERT_LT(T.KorrelspanningVerticaalRechts[8], 0);
  EXPECT_EQ(Run.Knoop.Knopen.ActieveSpanningRechts[8], 0.0001);
  EXPECT_EQ(Run.Knoop.Knopen.NeutraleSpanningRechts[8], 0.0003);
  EXPECT_EQ(Run.Knoop.Knopen.PassieveSpanningRechts[8], 0.001);
  EXPECT_EQ(Run.Knoop.KorreldrukRechtsMoot[8], 0);
  EXPECT_EQ(T.EffectieveVeerRechts[8], Run.Knoop.Knopen.BeddingsmodulusRechts[8]);
  EXPECT_GT(T.EffectieveVeerRechts[8], 0);
  // The wall moves 1 cm either way in the next pass.
  for (double u : {0.01, -0.01}) {
    SCOPED_TRACE(u);
    for (int i = 1; i <= 10; ++i) Run.Knoop.Knopen.VerplaatsingMoot[i] = u;
    T.IteratieNummer = 1;
    KrachtenPerIteratie(T);
    EXPECT_EQ(T.KorrelspanningVerticaalRechts[8], 0);
    // Moving left unloads the right soil to its active limit, moving right
    // loads it to its passive one.
    EXPECT_EQ(Run.Knoop.Knopen.GrondToestandRechts[8], u > 0 ? u'A' : u'P');
    EXPECT_EQ(Run.Knoop.KorreldrukRechtsMoot[8], u > 0 ? 0.0001 : 0.001);
    EXPECT_EQ(T.EffectieveVeerRechts[8], 0);
  }
}

TEST_F(SoilSpring, DampingCyclesPerNode) {
  // An error that changes sign damps: the counter runs 3, 2, 1, then a
  // plain node, then 2, 1, plain, ...
  Tot(10);
  T.IteratieNummer = 2;
  T.Convergentie.IteratieFout = 1e-3;
  T.Convergentie.IteratieFoutVorige = -1e-3;
  T.TotaleSpanningRechtsVorige = T.TotaleSpanningLinksVorige = 0;
  const int verwacht[] = {3, 2, 1, 3, 2, 1, 3, 2, 1, 3};
  const bool actief[] = {true, true, true, false, true, true, false, true, true, false};
  for (int i = 1; i <= 10; ++i) {
    ElementLengtePerKnoop(T, i);
    GrondveerMoot(T, i);
    EXPECT_EQ(T.DempingActief, actief[i - 1]) << i;
    EXPECT_EQ(T.DempingTeller, verwacht[i - 1]) << i;
  }
}

TEST(WallFriction, ZeroAtNeutralAndContinuousToTheLimit) {
  // Active wall friction 20 degrees, passive -20.
  const double tA = std::tan(20 * GraadNaarRad), tP = std::tan(-20 * GraadNaarRad);
  const double ta = 10 * std::tan(20 * GraadNaarRad);
  EXPECT_EQ(WandwrijvingSpanning(20, 10, 20, 60, tA, tP), 0);
  EXPECT_NEAR(WandwrijvingSpanning(10 + 1e-12, 10, 20, 60, tA, tP), ta, 1e-9);
  EXPECT_NEAR(WandwrijvingSpanning(15, 10, 20, 60, tA, tP), ta / 2, 1e-12);
  EXPECT_NEAR(WandwrijvingSpanning(60 - 1e-12, 10, 20, 60, tA, tP), 60 * std::tan(-20 * GraadNaarRad), 1e-9);
}

}  // namespace
}  // namespace ormitra::proef
