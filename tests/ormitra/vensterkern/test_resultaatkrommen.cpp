// The result curves read from the result store: sign and unit of each
// curve, the presence tests, what happens to the other rows, the closing
// point at the toe (depth or datum level, one length or a series), the
// combination read under design approach 1, each pass on the node mesh it
// stored and a wall of 201 nodes.

#include <gtest/gtest.h>

#include <memory>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/ResultaatKrommen.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Runuitkomst.h"
#include "tests/ormitra/steun/Runresultaataanpassen.h"

namespace ormitra {
namespace {

class ResultCurveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A 10 m wall with 5 nodes 2.5 m apart (node 5 is the toe), as the run
    // that stored the results had it.
    Rekenrun->Invoer.Wand = {};
    Rekenrun->Invoer.Wand.LengteKeuze = 1;
    Rekenrun->Invoer.Wand.LengteWand = 10;
    Maas(1, 5, 2.0);
    Rekenopties.KlassiekeCoefficienten = true;
    krommen = std::make_unique<TResultaatKrommen>();
    OvernemenRunresultaat(Rekenrun);
  }
  // Nodes 0..n, Stap apart, stored for wall length L with the results of
  // every pass, combination and phase, as a run stores its mesh.
  void Maas(int L, int n, double Stap) {
    for (int f = 1; f <= 2; ++f)
      for (int c = 1; c <= 2; ++c)
        for (int p = 1; p <= MaxBouwfasen; ++p) {
          O.ResultaatAantalKnopen[f][c][L][p] = n;
          for (int j = 0; j <= n; ++j) O.ResultaatKnoopDiepte[f][c][L][p][j] = Stap * j;
        }
  }
  std::unique_ptr<TResultaatKrommen> krommen;
  // The run whose result the curves read, and its stores.
  std::shared_ptr<TRekenrun> Rekenrun = std::make_shared<TRekenrun>();
  TRunopslagen& O = Rekenrun->Opslagen;
};

TEST_F(ResultCurveTest, SignsUnitsAndClosingPoint) {
  O.ResultaatVerplaatsing[1][1][1][2][1] = 0.0125;
  O.ResultaatMoment[1][1][1][2][2] = 40;
  O.ResultaatDwarskracht[1][1][1][2][3] = -7;
  O.ResultaatVerplaatsing[1][1][1][2][5] = 0.004;  // the toe node
  struct Geval {
    void (*ophalen)(int, TResultaatKrommen&, bool&, int, bool);
    int j;
    double x;
    bool sluitpunt;
  } gevallen[] = {{OphalenVerplaatsingKromme, 1, -12.5, false},
                  {OphalenMomentKromme, 2, -40, true},
                  {OphalenDwarskrachtKromme, 3, 7, true}};
  EXPECT_EQ(AantalKrommePunten(2, 1, true), 6);
  for (const Geval& g : gevallen) {
    (*krommen)[1][0] = {99, 99};  // another phase's row, zeroed by a fetch with results
    bool geen = true;
    g.ophalen(2, *krommen, geen, 1, true);
    ASSERT_FALSE(geen);
    EXPECT_DOUBLE_EQ((*krommen)[2][g.j].X, g.x);
    EXPECT_DOUBLE_EQ((*krommen)[2][g.j].Y, 2.0 * g.j);
    EXPECT_EQ((*krommen)[1][0].X, 0);
    // Point 0 is node 0 at the top; point n the toe node, point n + 1 the
    // closing point or nothing.
    EXPECT_EQ((*krommen)[2][0].X, 0);
    EXPECT_EQ((*krommen)[2][0].Y, 0);
    EXPECT_DOUBLE_EQ((*krommen)[2][5].Y, 10.0);
    EXPECT_EQ((*krommen)[2][6].Y, g.sluitpunt ? 10.0 : 0.0);
    EXPECT_EQ((*krommen)[2][6].X, 0);
  }
}

TEST_F(ResultCurveTest, WithoutResultsTheTableIsLeftAsItWas) {
  // Moments but no displacement: the phase was not calculated.
  O.ResultaatMoment[1][1][1][3][2] = 40;
  (*krommen)[1][1] = {5, 6};
  bool geen = false;
  OphalenMomentKromme(3, *krommen, geen, 1, true);
  EXPECT_TRUE(geen);
  EXPECT_EQ((*krommen)[1][1].X, 5);
  // Pressures: a running value that ends at or below zero is no result.
  O.ResultaatKorreldrukLinks[1][1][1][3][1] = -4;
  OphalenDrukKrommeLinks(3, *krommen, geen, 1, true);
  EXPECT_TRUE(geen);
  O.ResultaatWaterdrukLinks[1][1][1][3][2] = 6;
  OphalenDrukKrommeLinks(3, *krommen, geen, 1, true);
  EXPECT_FALSE(geen);
  EXPECT_EQ((*krommen)[3][1].X, -4);
  EXPECT_EQ((*krommen)[3][2].X, 6);
}

TEST_F(ResultCurveTest, ToeAsDatumLevelAndInASeries) {
  O.ResultaatVerplaatsing[1][1][3][1][1] = 0.001;
  Maas(3, 5, 2.5);
  struct Geval {
    int keuze;
    bool nap;
    double teen;
  } gevallen[] = {{1, false, 10}, {1, true, 2 - 10}, {2, false, 8 + 2 * 0.5}, {2, true, 2 - 9}};
  for (const Geval& g : gevallen) {
    RunresultaatAanpassen([&g](TRekeninvoer& i) {
      i.Wand.LengteKeuze = g.keuze;
      i.Wand.StartLengteWand = 8;
      i.Wand.DeltaLengteWand = 0.5;
      i.Rekenopties.NiveausTovNAP = g.nap;
      i.Wand.BovenkantWandNAP = 2;
    });
    // The input says otherwise after the run: the curves keep the run's.
    Rekenopties.NiveausTovNAP = !g.nap;
    Wand.BovenkantWandNAP = 7;
    Wand.LengteKeuze = 3 - g.keuze;
    bool geen = true;
    OphalenMomentKromme(1, *krommen, geen, 3, true);
    ASSERT_FALSE(geen);
    EXPECT_DOUBLE_EQ((*krommen)[1][6].Y, g.teen);
    // The node points keep their depths, the toe node's too.
    EXPECT_DOUBLE_EQ((*krommen)[1][4].Y, 10);
    EXPECT_DOUBLE_EQ((*krommen)[1][5].Y, 12.5);
  }
  Rekenopties.NiveausTovNAP = false;
  Wand = {};
}

TEST_F(ResultCurveTest, CombinationOfDesignApproachOneOnly) {
  // Combination 2 holds other moments than combination 1.
  for (int c = 1; c <= 2; ++c) {
    O.ResultaatVerplaatsing[2][c][1][1][1] = 0.01;
    O.ResultaatMoment[2][c][1][1][1] = 10 * c;
  }
  GekozenCombinatie = 2;
  struct Geval {
    bool klassiek;
    int benadering;
    double x;
  } gevallen[] = {{false, 1, -20}, {false, 2, -10}, {false, 3, -10}, {true, 1, -10}};
  for (const Geval& g : gevallen) {
    Rekenopties.KlassiekeCoefficienten = g.klassiek;
    EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(g.benadering);
    bool geen = true;
    OphalenMomentKromme(1, *krommen, geen, 1, false);
    ASSERT_FALSE(geen);
    EXPECT_EQ((*krommen)[1][1].X, g.x) << g.benadering << " " << g.klassiek;
  }
  GekozenCombinatie = 1;
}

TEST_F(ResultCurveTest, EachPassAndPhaseStandsOnTheNodeMeshItStored) {
  // The pass with partial factors laid 4 nodes 2.5 m apart and ran last; the
  // pass without factors stored 5
  // nodes 2 m apart, and phase 2 of it 3 nodes 3 m apart (its levels
  // differ). Every curve takes the count and depths of the pass and phase
  // whose values it shows.
  Rekenopties.KlassiekeCoefficienten = false;
  EurocodeInstellingen.OntwerpMethode = 3;
  for (int j = 0; j <= 4; ++j) O.ResultaatKnoopDiepte[2][1][1][1][j] = 2.5 * j;
  O.ResultaatAantalKnopen[2][1][1][1] = 4;
  O.ResultaatAantalKnopen[1][1][1][2] = 3;
  for (int j = 0; j <= 3; ++j) O.ResultaatKnoopDiepte[1][1][1][2][j] = 3.0 * j;
  for (int f = 1; f <= 2; ++f)
    for (int p = 1; p <= 2; ++p)
      for (int j = 1; j <= 5; ++j) {
        O.ResultaatVerplaatsing[f][1][1][p][j] = 0.001 * j;
        O.ResultaatWaterdrukRechts[f][1][1][p][j] = 10.0 * j;
      }
  struct Geval {
    int fase;
    bool zonder;
    int punten;
    double stap;
  } gevallen[] = {{1, true, 6, 2.0}, {1, false, 5, 2.5}, {2, true, 4, 3.0}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.fase) + (g.zonder ? " without" : " with"));
    EXPECT_EQ(AantalKrommePunten(g.fase, 1, g.zonder), g.punten);
    for (auto ophalen : {OphalenMomentKromme, OphalenWaterdrukKrommeRechts}) {
      bool geen = true;
      ophalen(g.fase, *krommen, geen, 1, g.zonder);
      ASSERT_FALSE(geen);
      for (int j = 0; j < g.punten; ++j) EXPECT_DOUBLE_EQ((*krommen)[g.fase][j].Y, g.stap * j) << j;
      // Beyond the last node: the moment's closing point at the toe, else
      // nothing.
      EXPECT_EQ((*krommen)[g.fase][g.punten].Y, ophalen == OphalenMomentKromme ? 10.0 : 0.0);
    }
  }
  // A phase the pass did not store (it stopped before) has no points and
  // no curve.
  O.ResultaatAantalKnopen[2][1][1][2] = 0;
  EXPECT_EQ(AantalKrommePunten(2, 1, false), 0);
  bool geen = false;
  OphalenMomentKromme(2, *krommen, geen, 1, false);
  EXPECT_TRUE(geen);
}

TEST_F(ResultCurveTest, AWallOf201NodesKeepsItsClosingPoint) {
  Maas(1, MaxKnoop, 0.05);
  RunresultaatAanpassen([](TRekeninvoer& i) { i.Wand.LengteWand = 0.05 * MaxKnoop; });
  O.ResultaatVerplaatsing[1][1][1][1][200] = 0.002;
  O.ResultaatDwarskracht[1][1][1][1][200] = 3;
  O.ResultaatDwarskracht[1][1][1][1][201] = 1;
  bool geen = true;
  OphalenDwarskrachtKromme(1, *krommen, geen, 1, true);
  ASSERT_FALSE(geen);
  EXPECT_EQ((*krommen)[1][200].X, -3);
  EXPECT_EQ((*krommen)[1][201].X, -1);  // the toe node
  EXPECT_EQ((*krommen)[1][202].X, 0);
  EXPECT_DOUBLE_EQ((*krommen)[1][202].Y, 0.05 * MaxKnoop);
}

}  // namespace
}  // namespace ormitra
