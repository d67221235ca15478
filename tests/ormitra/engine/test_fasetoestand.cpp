// The node state across phases: the reset of a sequence, the copies kept for
// the next phase, and the wall stiffness per element.
#include <gtest/gtest.h>

#include <cstring>

#include "Proefopzet.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

using namespace ormitra;

namespace {

class PhaseState : public proef::EngineTest {
 protected:
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
};

TEST_F(PhaseState, BeginOfASequenceStartsFromNeutralSoil) {
  Run.Knoop.KnopenVorigeFase.GrondToestandRechts.Vullen(u'P');
  Run.Knoop.Knopen.GrondToestandLinks[0] = u'A';
  Run.Knoop.Knopen.NeutraleSpanningLinks.Vullen(5);
  Run.Knoop.KnopenVorigeFase.GrondAanwezigRechts.Vullen(true);
  Run.Knoop.AnkerBeginVerplaatsingRechts.Vullen(0.1);
  Run.Knoop.AnkerVastgezetLinks.Vullen(true);
  Run.Knoop.InklemmingBeginVerplaatsing[3][2] = 0.2;
  Run.Knoop.Knopen.VerplaatsingMoot.Vullen(0.01);
  Run.Toestand.KnoopAfstand[1].Vullen(3);
  T.KnoopVeer.Vullen(9);
  T.Convergentie.IteratieFoutVorige = 0;
  Run.Toestand.MaxMomentAbsoluut = 12;
  T.Instellingen.KnoopmodelOpnieuw = false;
  FaseBeginToestand(T);
  for (int i = 0; i <= MaxKnoop; ++i) EXPECT_EQ(Run.Knoop.KnopenVorigeFase.GrondToestandRechts[i], u'-');
  EXPECT_EQ(Run.Knoop.Knopen.GrondToestandLinks[0], u'-');
  // Up to the last node a model of 200 elements has.
  EXPECT_EQ(Run.Knoop.Knopen.NeutraleSpanningLinks[MaxKnoop], 0);
  EXPECT_FALSE(Run.Knoop.KnopenVorigeFase.GrondAanwezigRechts[0]);
  EXPECT_FALSE(Run.Knoop.KnopenVorigeFase.GrondAanwezigRechts[MaxKnoop]);
  EXPECT_EQ(Run.Knoop.AnkerBeginVerplaatsingRechts[0], 0);
  EXPECT_FALSE(Run.Knoop.AnkerVastgezetLinks[10]);
  EXPECT_EQ(Run.Knoop.InklemmingBeginVerplaatsing[3][2], 0);
  EXPECT_EQ(Run.Knoop.Knopen.VerplaatsingMoot[100], 0);
  EXPECT_EQ(Run.Knoop.Knopen.VerplaatsingMoot[MaxKnoop], 0);
  EXPECT_EQ(Run.Toestand.KnoopAfstand[1][5], 3);  // the node model stays as built
  EXPECT_EQ(T.KnoopVeer[201], 0);
  EXPECT_EQ(T.Convergentie.IteratieFoutVorige, 1e8);
  EXPECT_EQ(Run.Toestand.MaxMomentAbsoluut, 0);

  // A phase computed on its own keeps the displacements as the next start.
  T.Instellingen.Alleenstaand = true;
  T.Instellingen.KnoopmodelOpnieuw = true;
  Run.Knoop.Knopen.VerplaatsingMoot.Vullen(0.01);
  FaseBeginToestand(T);
  EXPECT_EQ(Run.Knoop.Knopen.VerplaatsingMoot[100], 0.01);
  EXPECT_EQ(Run.Toestand.KnoopAfstand[1][5], 0);
}

TEST_F(PhaseState, SequenceStartsWithoutTheNormalForceAndCompressionZoneOfAnEarlierRun) {
  // A sequence from phase 1 clears every phase; one from phase 3 (the phase
  // of a probabilistic analysis) keeps phases 1 and 2, which an unchanged
  // phase 3 takes over.
  Rekeninvoer.Wand.DamwandGekozen = false;
  for (int begin : {1, 3}) {
    SCOPED_TRACE(begin);
    // What an earlier run left: the normal force and wall friction of its
    // phases, the compression zone of each node of a diaphragm wall.
    for (int p = 1; p <= MaxBouwfasen; ++p) {
      Run.Knoop.NormaalkrachtMoot[p].Vullen(-50);
      Run.Knoop.VerticaleKrachtRechtsMoot[p].Vullen(20);
      Run.Knoop.VerticaleKrachtLinksMoot[p].Vullen(-30);
    }
    Run.Knoop.KrachtenVanFase(MaxBouwfasen);  // as the run's passes say of their phases
    T.Run.Pass.Diepwand.Xu.Vullen(250);
    T.FaseNr = begin;
    FaseBeginToestand(T);
    for (int p = 1; p <= MaxBouwfasen; ++p) {
      const bool blijft = p < begin;
      EXPECT_EQ(Run.Knoop.NormaalkrachtMoot[p][7], blijft ? -50 : 0) << "phase " << p;
      EXPECT_EQ(Run.Knoop.VerticaleKrachtRechtsMoot[p][7], blijft ? 20 : 0) << "phase " << p;
      EXPECT_EQ(Run.Knoop.VerticaleKrachtLinksMoot[p][200], blijft ? -30 : 0) << "phase " << p;
    }
    EXPECT_EQ(T.Run.Pass.Diepwand.Xu[0], 0);
    EXPECT_EQ(T.Run.Pass.Diepwand.Xu[MaxKnoop], 0);
  }
  T.FaseNr = 1;
  FaseBeginToestand(T);  // leaves no forces for the tests after this one
}

TEST_F(PhaseState, KeepingCopiesNodesZeroToN) {
  Run.Toestand.AantalKnopen[1] = 130;
  Run.Knoop.Knopen.VerplaatsingMoot.Vullen(0.02);
  Run.Knoop.Knopen.GrondToestandLinks.Vullen(u'K');
  Run.Knoop.Knopen.MaxTriLineaireSpanningRechts.Vullen(7);
  Run.Knoop.Knopen.GrondAanwezigLinks.Vullen(true);
  Run.Knoop.KnopenVorigeFase.VerplaatsingMoot.Vullen(-1);
  FaseToestandBewaren(Run);
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.VerplaatsingMoot[0], 0.02);
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.VerplaatsingMoot[130], 0.02);
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.VerplaatsingMoot[131], -1);  // beyond the last node
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.GrondToestandLinks[130], u'K');
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.MaxTriLineaireSpanningRechts[7], 7);
  EXPECT_TRUE(Run.Knoop.KnopenVorigeFase.GrondAanwezigLinks[1]);
  Run.Toestand.AantalKnopen[1] = -1;
  Run.Knoop.Knopen.VerplaatsingMoot.Vullen(5);
  FaseToestandBewaren(Run);
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.VerplaatsingMoot[0], 0.02);
}

TEST_F(PhaseState, AStressWithinTheIterationsToleranceOfALimitIsKeptAsAtThatLimit) {
  // The phase converged with a break-off criterion of 1e-6 m; a spring of
  // 20000 kN/m3 is then known to 20000 x 1e-6 = 0.02 kPa. A node that far or
  // nearer from its active (10) or passive (100 kPa) limit is handed to the
  // next phase as at that limit; the phase's own codes, which its report
  // shows, stay as the iteration left them.
  Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant] = 7;
  Run.Krachten.EindcriteriumFase = 1e-6;
  struct Knoop {
    double spanning;
    char16_t code;
    bool grond;
    char16_t verwacht;
  };
  const Knoop knopen[] = {
      {0, u'-', false, u'P'},      // node 0: no spring, follows node 1
      {99.99, u'-', true, u'P'},   // 0.01 kPa below the passive limit
      {99.97, u'-', true, u'-'},   // 0.03 kPa below: free
      {10.015, u'-', true, u'A'},  // 0.015 kPa above the active limit
      {99.995, u'K', true, u'P'},  // on the tri-linear branch, just as near
      {100, u'-', false, u'-'},    // no soil on this side
      {50, u'A', true, u'A'},      // held at a limit already
      {10.03, u'K', true, u'K'},   // 0.03 kPa above the active limit
  };
  for (bool links : {false, true}) {
    TKnoopToestand& k = Run.Knoop.Knopen;
    MOOT& spanning = links ? Run.Knoop.KorreldrukLinksMoot : Run.Knoop.KorreldrukRechtsMoot;
    for (int i = 0; i <= 7; ++i) {
      (links ? k.ActieveSpanningLinks : k.ActieveSpanningRechts)[i] = 10;
      (links ? k.PassieveSpanningLinks : k.PassieveSpanningRechts)[i] = 100;
      (links ? k.BeddingsmodulusLinks : k.BeddingsmodulusRechts)[i] = 20000;
      (links ? k.GrondToestandLinks : k.GrondToestandRechts)[i] = knopen[i].code;
      (links ? k.GrondAanwezigLinks : k.GrondAanwezigRechts)[i] = knopen[i].grond;
      spanning[i] = knopen[i].spanning;
    }
  }
  FaseToestandBewaren(Run);
  for (int i = 0; i <= 7; ++i) {
    EXPECT_EQ(Run.Knoop.KnopenVorigeFase.GrondToestandRechts[i], knopen[i].verwacht) << "right node " << i;
    EXPECT_EQ(Run.Knoop.KnopenVorigeFase.GrondToestandLinks[i], knopen[i].verwacht) << "left node " << i;
    EXPECT_EQ(Run.Knoop.Knopen.GrondToestandRechts[i], knopen[i].code) << "the phase's own code, node " << i;
  }
  // The same stresses after a phase that ended with a criterion grown 2.5
  // times (0.05 kPa): node 2 and node 7 are at their limits now.
  Run.Krachten.EindcriteriumFase = 2.5e-6;
  FaseToestandBewaren(Run);
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.GrondToestandRechts[2], u'P');
  EXPECT_EQ(Run.Knoop.KnopenVorigeFase.GrondToestandLinks[7], u'A');
  Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant] = -1;
}

class WallStiffness : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Run.Toestand.AantalKnopen[1] = 6;
    const double z[] = {0, 1, 2, 3, 3.5, 4, 10};
    for (int i = 0; i <= 6; ++i) Run.Toestand.KnoopAfstand[1][i] = z[i];
    Rekeninvoer.Wand.AantalSecties = 3;
    TDamwandEig& d = Rekeninvoer.Wand.DamwandEig;
    const double lengte[] = {2, 0.2, 7.8}, breedte[] = {1, 0.6, 0.8};
    for (int s = 1; s <= 3; ++s) {
      d.LengteSectie[s] = lengte[s - 1];
      d.BreedteSectie[s] = breedte[s - 1];
      d.Traagheidsmoment[s] = 1e-4 * s;
      d.Slotfactor[s] = 0.9;
      d.WeerstandsmomentElastisch[s] = 1e-3 * s;
      d.WeerstandsmomentPlastisch[s] = 2e-3 * s;
      d.Vloeispanning[s] = 355 + s;
    }
    Rekeninvoer.Wand.EModulusWand = 2.1e8;
  }
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{Run};
  bool vlag = false;
};

TEST_F(WallStiffness, SheetPileSectionsFollowTheirLengths) {
  Rekeninvoer.Wand.DamwandGekozen = true;
  WandStijfheden(T, vlag, false);
  EXPECT_TRUE(vlag);
  EXPECT_EQ(Run.Knoop.WerkendeBreedteMoot[0], 1);
  // Node 2 at the boundary (2 m) stays in section 1; section 2 (0.2 m) is
  // shorter than an element, so node 3 enters it and node 4 section 3.
  const int sectie[] = {0, 1, 1, 2, 3, 3, 3};
  for (int i = 1; i <= 6; ++i) {
    const int s = sectie[i];
    const double B = Rekeninvoer.Wand.DamwandEig.BreedteSectie[s];
    EXPECT_DOUBLE_EQ(Run.Knoop.StijfheidEIMoot[i], B * 2.1e8 * 1e-4 * s * 0.9) << i;
    EXPECT_DOUBLE_EQ(Run.Knoop.WerkendeBreedteMoot[i], B);
    EXPECT_DOUBLE_EQ(Run.Krachten.WeerstandsmomentMoot[i], B * 1e-3 * s * 0.9);
    EXPECT_DOUBLE_EQ(Run.Krachten.PlastischWeerstandsmomentMoot[i], B * 2e-3 * s * 0.9);
    EXPECT_EQ(Run.Krachten.VloeispanningMoot[i], 355 + s);
  }
}

// A stand-in for the moment-curvature stiffness that records its calls.
struct Aanroep {
  double M, Dikte;
  double* Mr;
  bool kruip;
  double kruipCoefficient;
};
std::vector<Aanroep> aanroepen;
int stopBijAanroep = 0;

int NepMKappa(const TRekeninvoer&, double M, double, double Dikte, double, double, double, double, double, double, double, double,
              double& Mr, double&, double&, double&, double&, double&, double&, double&, double&, double& EI,
              double&, double&, std::uint8_t&, double&, bool, bool&, bool, bool Kruip, double KruipCoefficient) {
  aanroepen.push_back({M, Dikte, &Mr, Kruip, KruipCoefficient});
  EI = 2e13;
  return static_cast<int>(aanroepen.size()) == stopBijAanroep ? 3 : 0;
}

TEST_F(WallStiffness, DiaphragmWallTakesTheSideOfTheMomentAndStopsOnFailure) {
  Rekeninvoer.Wand.DamwandGekozen = false;
  T.Instellingen.Stijfheidswet = NepMKappa;
  aanroepen.clear();
  stopBijAanroep = 0;
  for (int s = 1; s <= 3; ++s) {
    Rekeninvoer.Wand.DiepwandEig.Dikte[s] = 0.8 + s;
    Rekeninvoer.Wand.DiepwandEig.fs[s] = 435;
    Rekeninvoer.Wand.DiepwandEig.KruipAktief[s] = true;
    Rekeninvoer.Wand.DiepwandEig.KruipCoefficient[s] = 2;
  }
  Run.Knoop.MomentMoot.Vullen(0);
  Run.Knoop.MomentMoot[2] = -50;
  Rekeninvoer.AantalBouwfasen = 2;
  T.FaseNr = 2;
  T.Instellingen.LangeDuur = true;
  T.Run.Toestand.FoutcodeMKappa = 7;  // reset on entry
  WandStijfheden(T, vlag, true);
  ASSERT_EQ(aanroepen.size(), 6u);
  EXPECT_EQ(T.Run.Toestand.FoutcodeMKappa, 0);
  EXPECT_EQ(aanroepen[0].Mr, &T.Run.Pass.Diepwand.MrLinks[1]);  // a zero moment uses the left slots
  EXPECT_EQ(aanroepen[1].Mr, &T.Run.Pass.Diepwand.MrRechts[2]);
  EXPECT_EQ(aanroepen[3].Dikte, 3.8);
  EXPECT_TRUE(aanroepen[0].kruip);  // last phase of the long-term state
  EXPECT_EQ(aanroepen[0].kruipCoefficient, 2);
  EXPECT_DOUBLE_EQ(Run.Knoop.StijfheidEIMoot[4], 2e4);  // N mm2 to kN m2
  EXPECT_EQ(Run.Knoop.WerkendeBreedteMoot[4], 1);
  EXPECT_EQ(Run.Krachten.VloeispanningMoot[4], 435);

  // No creep outside the last phase; a failure ends the node loop.
  aanroepen.clear();
  stopBijAanroep = 2;
  T.FaseNr = 1;
  Run.Knoop.StijfheidEIMoot[3] = -1;
  WandStijfheden(T, vlag, false);
  EXPECT_EQ(aanroepen.size(), 2u);
  EXPECT_FALSE(aanroepen[0].kruip);
  EXPECT_EQ(aanroepen[0].kruipCoefficient, 0);
  EXPECT_EQ(Run.Knoop.StijfheidEIMoot[3], -1);
  EXPECT_EQ(T.Run.Toestand.FoutcodeMKappa, 3);

  // Nor in the last phase of a state that is not the long-term one.
  aanroepen.clear();
  stopBijAanroep = 0;
  T.FaseNr = 2;
  T.Instellingen.LangeDuur = false;
  WandStijfheden(T, vlag, false);
  ASSERT_FALSE(aanroepen.empty());
  EXPECT_FALSE(aanroepen[0].kruip);
  Rekeninvoer.Wand.DamwandGekozen = true;
}

}  // namespace
