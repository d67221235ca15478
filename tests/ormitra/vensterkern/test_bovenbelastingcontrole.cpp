// The store and check rules of the surface loads and the loads of a bent
// surface, on plain values: the message texts of each side, the counts and
// steps of an arbitrary load and the order in which phases are checked.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/run/Rekenstart.h"
#include "tests/ormitra/vensterkern/Beginstand.h"
#include "ormitra/vensterkern/Bovenbelastingcontrole.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/steun/StilleHaken.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

class SurfaceLoadChecks : public ::testing::Test, public TStilleHaken {
 protected:
  void SetUp() override {
    BeginnenEngels(0);
    AantalBouwfasen = 5;
    Rekenopties.NiveausTovNAP = false;
    Rekenopties.GekniktMaaiveld = false;
    Rekenopties.KlassiekeCoefficienten = false;
    Rekenopties.ProbabilistischeBerekening = false;
  }
  void TearDown() override { InitialiserenInvoer(); }
};

// ---------------------------------------------------------------------------
// The store and checks of one phase of a surface load, on plain values.

TEST_F(SurfaceLoadChecks, SurfaceLoadChecksWithTheTextsOfEachSide) {
  struct Geval {
    const char* naam;
    int soort;
    TOppervlakteInvoer in;
    bool probabilistisch;
    int links, rechts, tweede;  // 0: passes
  };
  auto uniform = [](double breedte, double sigma) {
    TOppervlakteInvoer in;
    in.Grootte1 = 10;
    in.Spreiding = true;
    in.Breedte = breedte;
    in.Sigma = sigma;
    return in;
  };
  auto tweeWaarden = [](double g1, double a1, double g2 = 0, double a2 = 0) {
    TOppervlakteInvoer in;
    in.Grootte1 = g1;
    in.Afstand1 = a1;
    in.Grootte2 = g2;
    in.Afstand2 = a2;
    return in;
  };
  const Geval gevallen[] = {
      {"uniform width 0", SoortGelijkmatig, uniform(0, 0), false, 598, 610, 599},
      {"uniform width 0.01", SoortGelijkmatig, uniform(0.01, 0), false, 0, 0, 0},
      {"uniform sigma -1", SoortGelijkmatig, uniform(1, -1), true, 600, 611, 601},
      {"uniform sigma 0", SoortGelijkmatig, uniform(1, 0), true, 0, 0, 0},
      // An untouched trapezium cannot pass: its second distance is not
      // beyond the first, loaded or not.
      {"trapezium 0/0 unloaded", SoortTrapezium, tweeWaarden(0, 0, 0, 0), false, 603, 613, 0},
      {"trapezium 2/2", SoortTrapezium, tweeWaarden(5, 2, 5, 2), false, 603, 613, 0},
      {"trapezium -1/4", SoortTrapezium, tweeWaarden(5, -1, 5, 4), false, 602, 612, 0},
      {"trapezium 1/4", SoortTrapezium, tweeWaarden(5, 1, 0, 4), false, 0, 0, 0},
      {"line load 10 at 0", SoortLijnlast, tweeWaarden(10, 0), false, 605, 615, 599},
      {"line load 0 at -3", SoortLijnlast, tweeWaarden(0, -3), false, 0, 0, 0},
      {"point load 10 at 0", SoortPuntlast, tweeWaarden(10, 0), false, 606, 616, 599},
      {"point load 10 at 0.5", SoortPuntlast, tweeWaarden(10, 0.5), false, 0, 0, 0},
  };
  for (const Geval& g : gevallen) {
    for (bool links : {true, false}) {
      InitialiserenInvoer();
      AantalBouwfasen = 5;
      Rekenopties.ProbabilistischeBerekening = g.probabilistisch;
      std::string fout;
      const bool mislukt = OpslaanOppervlaktelast(links, g.soort, 3, g.in, fout);
      EXPECT_EQ(mislukt, g.links != 0) << g.naam;
      const std::string verwacht =
          g.links ? Tekst(links ? g.links : g.rechts) + "3" + (g.tweede ? Tekst(g.tweede) : "") : "";
      EXPECT_EQ(fout, verwacht) << g.naam << (links ? " left" : " right");
    }
  }
  // A line load of size 0 clears its presence flag.
  VlakkeBelastingen.LijnlastAanwezigRechts[2] = true;
  std::string fout;
  TOppervlakteInvoer leeg;
  leeg.Afstand1 = -3;
  EXPECT_FALSE(OpslaanOppervlaktelast(false, SoortLijnlast, 2, leeg, fout));
  EXPECT_FALSE(VlakkeBelastingen.LijnlastAanwezigRechts[2]);
  EXPECT_DOUBLE_EQ(VlakkeBelastingen.Lijnlast.AfstandRechts[2], -3);
}

TEST_F(SurfaceLoadChecks, ArbitraryLoadPointsCountAndSteps) {
  struct Geval {
    const char* naam;
    std::vector<std::pair<double, double>> punten;  // size, distance
    int stappen;
    int links, rechts, tweede;  // 0: passes
    int aantalNa, stappenNa;
  };
  const Geval gevallen[] = {
      {"(5,0) (5,-1)", {{5, 0}, {5, -1}}, 10, 607, 617, 608, 2, 0},
      {"distances 0 3 3", {{5, 0}, {5, 3}, {5, 3}}, 10, 609, 618, 0, 3, 0},
      {"two empty points", {{0, 0}, {0, 0}}, 10, 0, 0, 0, 0, 10},
      {"point 2 at 4 unloaded", {{0, 0}, {0, 4}}, 10, 0, 0, 0, 2, 10},
      // Judged by every ordinate: the load rises only at point 3, and its
      // points still go back towards the wall.
      {"loaded at point 3 only", {{0, 2}, {0, 1}, {5, 3}}, 10, 609, 618, 0, 3, 0},
      {"steps 3", {{5, 1}, {6, 2}}, 3, 0, 0, 0, 2, 5},
      {"steps 150", {{5, 1}, {6, 2}}, 150, 0, 0, 0, 2, 100},
  };
  for (const Geval& g : gevallen) {
    for (bool links : {true, false}) {
      InitialiserenInvoer();
      AantalBouwfasen = 5;
      TOppervlakteInvoer in;
      in.Aantal = static_cast<int>(g.punten.size());
      in.PuntStappen = g.stappen;
      in.Punt = [&](int i) { return g.punten[static_cast<std::size_t>(i - 1)]; };
      auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
      // The stored points are what the empty-load check looks at.
      for (std::size_t i = 0; i < g.punten.size(); ++i) {
        (links ? w.GrootteLinks : w.GrootteRechts)[4][static_cast<int>(i) + 1] = g.punten[i].first;
        (links ? w.AfstandLinks : w.AfstandRechts)[4][static_cast<int>(i) + 1] = g.punten[i].second;
      }
      std::string fout;
      OpslaanOppervlaktelast(links, SoortWillekeurig, 4, in, fout);
      const std::string verwacht =
          g.links ? Tekst(links ? g.links : g.rechts) + "4" + (g.tweede ? Tekst(g.tweede) : "") : "";
      EXPECT_EQ(fout, verwacht) << g.naam;
      EXPECT_EQ((links ? w.AantalLinks : w.AantalRechts)[4], g.aantalNa) << g.naam;
      EXPECT_EQ((links ? VlakkeBelastingen.AantalPuntStappenLinks : VlakkeBelastingen.AantalPuntStappenRechts)[4], g.stappenNa) << g.naam;
    }
  }
  // The failing point and the points before it are stored (the grid stored
  // its points as they were typed; the store reads them again).
  InitialiserenInvoer();
  AantalBouwfasen = 2;
  VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[1] = 2;
  VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteLinks[1][1] = 5;
  TOppervlakteInvoer in;
  in.Aantal = 2;
  in.Punt = [](int i) { return i == 1 ? std::pair{5.0, 0.0} : std::pair{5.0, -1.0}; };
  std::string fout;
  EXPECT_TRUE(OpslaanOppervlaktelast(true, SoortWillekeurig, 1, in, fout));
  EXPECT_DOUBLE_EQ(VlakkeBelastingen.WillekeurigeBovenbelasting.AfstandLinks[1][2], -1);
  EXPECT_DOUBLE_EQ(VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteLinks[1][2], 5);
}

TEST_F(SurfaceLoadChecks, ClassicCoefficientsStoreNoVariableMark) {
  Rekenopties.KlassiekeCoefficienten = true;
  VlakkeBelastingen.GelijkmatigeBelasting.VariabelLinks[1] = true;
  TOppervlakteInvoer in;
  in.Grootte1 = 3;
  std::string fout;
  EXPECT_FALSE(OpslaanOppervlaktelast(true, SoortGelijkmatig, 1, in, fout));
  EXPECT_TRUE(VlakkeBelastingen.GelijkmatigeBelasting.VariabelLinks[1]);
  EXPECT_TRUE(VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1]);
}

// ---------------------------------------------------------------------------
// The line and block loads of a bent surface: all phases in order, each
// phase completely.

TEST_F(SurfaceLoadChecks, KinkedSurfaceLoadsCheckedPhaseByPhaseInOrder) {
  auto& g = GekniktMaaiveldLasten;
  struct Geval {
    const char* naam;
    std::function<void()> zetten;
    std::string fout;
  };
  const auto tekst = [](int eerste, int j, int p, int laatste) {
    return Tekst(eerste) + std::to_string(j) + Tekst(554) + std::to_string(p) + Tekst(laatste);
  };
  const Geval gevallen[] = {
      {"left block start = end",
       [&] {
         GekniktMaaiveldLasten.AantalBloklastenLinks[3] = 1;
         g.BlokBeginLinks[3][1] = 2;
         g.BlokEindLinks[3][1] = 2;
       },
       tekst(558, 1, 3, 559)},
      {"left line at 0", [&] { GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 1; }, tekst(553, 1, 1, 555)},
      {"left line at 0.001",
       [&] {
         GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 1;
         g.LijnAfstandLinks[1][1] = 0.001;
       },
       ""},
      {"right block end 0, load 2",
       [&] {
         GekniktMaaiveldLasten.AantalBloklastenRechts[2] = 2;
         g.BlokBeginRechts[2][1] = 1;
         g.BlokEindRechts[2][1] = 2;
         g.BlokBeginRechts[2][2] = 1;
       },
       tekst(558, 2, 2, 561)},
      // Phase 1's right block is reported before phase 2's left line.
      {"phases in order",
       [&] {
         GekniktMaaiveldLasten.AantalLijnlastenLinks[2] = 1;
         GekniktMaaiveldLasten.AantalBloklastenRechts[1] = 1;
         g.BlokBeginRechts[1][1] = -1;
         g.BlokEindRechts[1][1] = 3;
       },
       tekst(556, 1, 1, 561)},
      // Loads beyond the count are kept but not checked.
      {"beyond the count", [&] { g.LijnAfstandRechts[1][2] = -5; GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1; g.LijnAfstandRechts[1][1] = 1; }, ""},
  };
  for (const Geval& geval : gevallen) {
    InitialiserenInvoer();
    AantalBouwfasen = 3;
    geval.zetten();
    std::string fout;
    EXPECT_EQ(ControlerenGekniktMaaiveldLasten(fout), !geval.fout.empty()) << geval.naam;
    EXPECT_EQ(fout, geval.fout) << geval.naam;
  }
}

}  // namespace
}  // namespace ormitra::test
