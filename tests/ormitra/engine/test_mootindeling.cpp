// The node model: counts, merging of close levels, items at the top and the
// toe, point moments, and the impossible situation.
#include <gtest/gtest.h>

#include <cmath>

#include "Proefopzet.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/MootIndeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"

using namespace ormitra;

namespace {

class NodeLayout : public proef::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.AantalBouwfasen = 1;
  }
  // The node model, and the stop block the phase's driver writes of a
  // model that cannot be built.
  void Bouwen() {
    gestopt = onmogelijk = true;
    MootIndeling(T, gestopt, onmogelijk);
    if (T.InvoerStop) SchrijvenInvoerStop(Run, T.InvoerStop->Fase, T.InvoerStop->Oorzaak);
    T.InvoerStop.reset();
  }
  const MOOT& z() const { return Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant]; }
  int n() const { return Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant]; }
  bool HeeftKnoop(double x, double tol = 1e-12) const {
    for (int i = 0; i <= n(); ++i)
      if (std::fabs(z()[i] - x) <= tol) return true;
    return false;
  }
  int KnopenTussen(double a, double b) const {
    int k = 0;
    for (int i = 0; i <= n(); ++i) k += z()[i] > a && z()[i] < b;
    return k;
  }
  void StriktStijgendTotDeTeen() const {
    EXPECT_EQ(z()[0], 0);
    EXPECT_EQ(z()[1], 0.004);
    for (int i = 1; i <= n(); ++i) ASSERT_GT(z()[i], z()[i - 1]) << i;
    EXPECT_DOUBLE_EQ(z()[n()], Rekeninvoer.Wand.LengteWand);
    EXPECT_GE(n(), 126);
    EXPECT_LE(n(), MaxKnoop);
  }
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{MetRapport(Run)};
  bool gestopt = true, onmogelijk = true;
};

TEST_F(NodeLayout, TenMetreWallWithoutLevelsHas127Nodes) {
  Bouwen();
  EXPECT_FALSE(gestopt);
  EXPECT_FALSE(onmogelijk);
  // m = 10 / 125 = 0.08; one interval of round(125) + 1 = 126 elements.
  ASSERT_EQ(n(), 127);
  EXPECT_EQ(z()[1], 0.004);
  for (int i = 2; i <= 127; ++i) EXPECT_NEAR(z()[i], (i - 1) * 10.0 / 126, 1e-12) << i;
  EXPECT_TRUE(rapport.regels.empty());
}

TEST_F(NodeLayout, CloseLevelsBecomeOneNodeOrMergeAtTheirMean) {
  Rekeninvoer.Verankering.AantalAnkersRechts[1] = 2;
  Rekeninvoer.Verankering.AnkerDiepteRechts[1][1] = 3.0;
  Rekeninvoer.Verankering.AnkerDiepteRechts[1][2] = 3.00005;  // closer than 0.1 mm: one node at 3
  Rekeninvoer.Verankering.AantalAnkersLinks[1] = 2;
  Rekeninvoer.Verankering.AnkerDiepteLinks[1][1] = 6.0;
  Rekeninvoer.Verankering.AnkerDiepteLinks[1][2] = 6.015;  // closer than 0.02 m: one node at 6.0075
  Bouwen();
  EXPECT_TRUE(HeeftKnoop(3.0));
  EXPECT_EQ(KnopenTussen(3.0 - 0.05, 3.0 + 0.05), 1);
  EXPECT_TRUE(HeeftKnoop(6.0075, 1e-12));
  EXPECT_EQ(KnopenTussen(6.0 - 0.05, 6.015 + 0.05), 1);
  StriktStijgendTotDeTeen();
}

TEST_F(NodeLayout, ItemsAtTheTopOrTheToeActInsideTheWall) {
  Rekeninvoer.Verankering.AantalAnkersRechts[1] = 1;
  Rekeninvoer.Verankering.AnkerDiepteRechts[1][1] = 0;
  Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
  Rekeninvoer.VasteSteunpunten.VastSteunpuntDiepte[1][1] = 10;
  Bouwen();
  EXPECT_EQ(Rekeninvoer.Verankering.AnkerDiepteRechts[1][1], 0.025);  // the input itself changes
  EXPECT_EQ(Rekeninvoer.VasteSteunpunten.VastSteunpuntDiepte[1][1], 10 - 0.025);
  EXPECT_TRUE(HeeftKnoop(0.025));
  EXPECT_TRUE(HeeftKnoop(9.975));
  StriktStijgendTotDeTeen();
}

TEST_F(NodeLayout, WaterOrLayerAtOrBelowTheToeAddsNoLevelButASurfaceBelowItIsImpossible) {
  Rekeninvoer.Peilen.Grondwaterstand[1][1] = 12;
  Rekeninvoer.Grondlagen.AantalLagenLinks[1] = 1;
  Rekeninvoer.Grondlagen.LaagDiepteLinks[1][1] = 10;
  Bouwen();
  EXPECT_FALSE(onmogelijk);
  EXPECT_EQ(n(), 127);

  Rekeninvoer.Peilen.MaaiveldRechts[1] = 10.5;
  FormaatDecimaalTeken = '.';
  Bouwen();
  EXPECT_TRUE(gestopt);
  EXPECT_TRUE(onmogelijk);
  // The stop names the level below the toe and its phase, in the sentence
  // that the user is told as well.
  const std::vector<std::string> verwacht = {
      "\\par ",
      "\\par \\plain\\f3\\fs28\\cf1\\b CONSTRUCTION PHASE no: 1",
      "\\par ",
      "\\par \\plain\\f3\\fs24\\cf1\\b *** WARNING  ***",
      "\\par ",
      "\\par \\plain\\f3\\fs20\\cf1 The calculation stopped in construction phase 1. The surface level at the RIGHT "
      "side at 10.50 m below the top of the wall lies at or below the toe of the wall (wall length 10.00 m). Make "
      "the wall longer or place it higher.",
      "\\par ",
      "\\par \\plain\\f3\\fs22\\cf0\\b ***  End of the calculation",
      "\\par }",
  };
  EXPECT_EQ(rapport.regels, verwacht);
  EXPECT_TRUE(rapport.gesloten);
  EXPECT_TRUE(Run.Rapport.Afgesloten);
  EXPECT_EQ(getoond, std::vector<std::string>{"proef.rtf"});
  ASSERT_EQ(opname.piepen.size(), 1u);
  EXPECT_EQ(opname.piepen[0], platform::PiepSoort::Fout);

  // Once the report is finished nothing more is written, but the phase
  // still stops.
  rapport.regels.clear();
  Bouwen();
  EXPECT_TRUE(gestopt && onmogelijk);
  EXPECT_TRUE(rapport.regels.empty());
}

TEST_F(NodeLayout, PlainTextReportHasNoControlWords) {
  RTFUitvoer = false;
  Rekeninvoer.HorizontaleKrachten.Aantal[1] = 1;
  Rekeninvoer.HorizontaleKrachten.Plaats[1][1] = 10.2;  // a force below the toe
  Bouwen();
  ASSERT_EQ(rapport.regels.size(), 8u);
  EXPECT_EQ(rapport.regels[3], "*** WARNING  ***");
  EXPECT_EQ(rapport.regels[5],
            "The calculation stopped in construction phase 1. Horizontal force no. 1 at 10.20 m below the top of the "
            "wall lies at or below the toe of the wall (wall length 10.00 m). Make the wall longer or place it "
            "higher.");
  EXPECT_EQ(rapport.regels[7], "***  End of the calculation");
}

TEST_F(NodeLayout, LevelsOfLatePhasesAndTheRightSideAreNotDropped) {
  // 25 phases of 20 anchors at the same depths: 500 and more collected
  // levels before any layer level; the right layer boundary of the last
  // phase must still get its node.
  Rekeninvoer.AantalBouwfasen = MaxBouwfasen;
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    Rekeninvoer.Verankering.AantalAnkersRechts[p] = Rekeninvoer.Verankering.AantalAnkersLinks[p] = MaxAnkers;
    for (int i = 1; i <= MaxAnkers; ++i) {
      Rekeninvoer.Verankering.AnkerDiepteRechts[p][i] = 0.5 * i;
      Rekeninvoer.Verankering.AnkerDiepteLinks[p][i] = 0.5 * i + 0.25;
    }
    Rekeninvoer.Grondlagen.AantalLagenRechts[p] = Rekeninvoer.Grondlagen.AantalLagenLinks[p] = 1;
  }
  Rekeninvoer.Grondlagen.LaagDiepteRechts[MaxBouwfasen][1] = 7.3;
  Bouwen();
  EXPECT_FALSE(gestopt);
  EXPECT_TRUE(HeeftKnoop(7.3));
  StriktStijgendTotDeTeen();
}

TEST_F(NodeLayout, PointMomentGetsANodeAndOneJustAboveIt) {
  Rekeninvoer.Momenten.Aantal[1] = 1;
  Rekeninvoer.Momenten.Plaats[1][1] = 4.0;
  Bouwen();
  EXPECT_FALSE(gestopt);
  // c = 1: m = max(10/125, 10/198) = 0.08; the interval 4..10 has
  // round(75) + 1 = 76 elements of h = 6/76.
  const double h = 6.0 / 76;
  EXPECT_TRUE(HeeftKnoop(4.0));
  EXPECT_TRUE(HeeftKnoop(4.0 - 0.05 * h, 1e-12));
  StriktStijgendTotDeTeen();
}

TEST_F(NodeLayout, ManyLevelsStayWithin125To200Elements) {
  // 60 distinct levels 3 cm apart in a 2 m wall: at m = 2/125 each interval
  // takes round(1.875) + 1 = 3 elements, 193 in all with the last 0.2 m,
  // so every level stays a node within the limits.
  Rekeninvoer.Wand.LengteWand = 2;
  Rekeninvoer.AantalBouwfasen = 3;
  for (int p = 1; p <= 3; ++p) {
    Rekeninvoer.Verankering.AantalAnkersRechts[p] = Rekeninvoer.Verankering.AantalAnkersLinks[p] = MaxAnkers;
    for (int i = 1; i <= MaxAnkers; ++i) {
      Rekeninvoer.Verankering.AnkerDiepteRechts[p][i] = 0.03 * (20 * (p - 1) + i);
      Rekeninvoer.Verankering.AnkerDiepteLinks[p][i] = 0.03 * (20 * (p - 1) + 10 + i);
    }
  }
  Bouwen();
  EXPECT_FALSE(gestopt);
  StriktStijgendTotDeTeen();
  for (int k = 1; k <= 60; ++k) EXPECT_TRUE(HeeftKnoop(0.03 * k, 1e-9)) << k;
}

TEST_F(NodeLayout, MoreIntervalsThanElementsFailInOrder) {
  Rekeninvoer.AantalBouwfasen = MaxBouwfasen;
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    Rekeninvoer.Verankering.AantalAnkersRechts[p] = MaxAnkers;
    for (int i = 1; i <= MaxAnkers; ++i) Rekeninvoer.Verankering.AnkerDiepteRechts[p][i] = 0.03 * ((p - 1) * MaxAnkers + i);
  }
  Rekeninvoer.Wand.LengteWand = 8;
  Bouwen();  // 250 levels 3 cm apart: 251 intervals
  EXPECT_TRUE(gestopt);
  EXPECT_TRUE(onmogelijk);
  ASSERT_FALSE(rapport.regels.empty());
  EXPECT_EQ(rapport.regels.back(), "\\par }");
}

}  // namespace
