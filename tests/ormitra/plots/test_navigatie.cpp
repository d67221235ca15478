// What lies under the mouse in the geometry plot: the regions computed from
// the model and the scales, and the windows a click opens.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <cmath>
#include <map>

#include "../QtTestApplicatie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/Navigatie.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

// Scales of a plot 800 wide, 420 high (0.7 of a 600 image), 10 px/m.
// With a 20 m wall in depth mode: wall line x = 400, toe y = Round(1.04 *
// 420) = 437, top 237, and a level z at y = 437 - Round((20 - z) * 10).
const TPlotSchalen S{800, 420, 10, 10};
constexpr int xc = 400;
int y(double z) { return 437 - static_cast<int>(std::lround((20 - z) * 10)); }

std::vector<int> Hints(int x, int yy, int fase = 1) {
  std::vector<int> h;
  for (const TElementTreffer& e : BepalenElementOnderMuis(x, yy, fase, S)) h.push_back(e.Hint);
  return h;
}

class HitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserenInvoer();
    AantalBouwfasen = 2;
    // One section of 20 m: the picture draws the sum of the sections, and a
    // click is met against what is drawn.
    Wand.AantalSecties = 1;
    Wand.DamwandEig.LengteSectie[1] = 20;
    Wand.LengteWand = 20;
    Rekenopties.NiveausTovNAP = false;
    Wand.BovenkantWandNAP = 0;
    // Surface and water far above the picture's elements used below.
    for (int p = 1; p <= 2; ++p) {
      Peilen.MaaiveldLinks[p] = Peilen.MaaiveldRechts[p] = -100;
      Peilen.Grondwaterstand[1][p] = Peilen.Grondwaterstand[2][p] = -100;
    }
  }
  void TearDown() override { InitialiserenInvoer(); }
};

TEST_F(HitTest, ThePositionInTheWallRegionNeverReachesAnotherElement) {
  // An anchor head, a spring support and a moment at the wall line.
  Verankering.AantalAnkersLinks[1] = 1;
  Verankering.AnkerDiepteLinks[1][1] = 5;
  Verankering.AnkerLengteLinks[1][1] = 10;
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 5;
  Momenten.Aantal[1] = 1;
  Momenten.Plaats[1][1] = 5;
  EXPECT_EQ(Hints(xc, y(5)), std::vector<int>{131});
  EXPECT_EQ(Hints(xc + 3, 237), std::vector<int>{131});
  EXPECT_EQ(Hints(xc - 3, 437), std::vector<int>{131});
  // Just outside the wall band the anchor (first in the order) is found.
  EXPECT_EQ(Hints(xc - 4, y(5)), std::vector<int>{1361});
  // Above the wall top: not the wall.
  EXPECT_TRUE(Hints(xc, 236).empty());
}

TEST_F(HitTest, ElementsInTheirOrderWithTheirMessages) {
  VerendeSteunpunten.AantalVerendeSteunpunten[1] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[1][1] = 2;
  VasteSteunpunten.AantalVasteSteunpunten[1] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[1][1] = 4;
  Inklemmingen.AantalInklemmingen[1] = 1;
  Inklemmingen.InklemmingDiepte[1][1] = 6;
  HorizontaleKrachten.Aantal[1] = 2;
  HorizontaleKrachten.Plaats[1][1] = 8;
  HorizontaleKrachten.Grootte[1][1] = 50;  // 0.05 W = 40 px to the left
  HorizontaleKrachten.Plaats[1][2] = 9;
  HorizontaleKrachten.Grootte[1][2] = -100;  // 0.1 W = 80 px to the right
  Momenten.Aantal[1] = 1;
  Momenten.Plaats[1][1] = 10;
  OnderwaterbetonZijde[1] = 2;  // left
  OnderwaterbetonBovenkant[1] = 12;
  OnderwaterbetonOnderkant[1] = 13;
  NormaalkrachtWand.Kracht[1] = 100;
  NormaalkrachtWand.Plaats[1] = 15;
  const struct {
    int x, yy, hint;
    TVensterNaam venster;
  } gevallen[] = {
      {Rond(0.575 * 800) + 3, y(2), 1123, Vensternaam::VelstoSteunpunten1},  // right end of the spring band
      {xc + 12, y(4) + 3, 1124, Vensternaam::VelstoStarSteunPt1},
      {xc - 12, y(6) - 3, 1124, Vensternaam::VolledigeInklemming1},
      {xc - 40, y(8), 1410, Vensternaam::VelstoHorKracht1},
      {xc + 80, y(9), 1410, Vensternaam::VelstoHorKracht1},
      {xc - 9, y(10), 1236, Vensternaam::VelstoMomenten1},
      {120, y(12.5), 1471, Vensternaam::VelstoOnderwaterbeton1},
      {xc + 9, y(15) + Rond(0.1 * 420), 135, Vensternaam::VelstoBovenbelasting1},
      {Rond(0.1 * 800) - 3, 300, 139, Vensternaam::VelstoInvoerScherm1_1},
      {Rond(0.9 * 800) + 3, 300, 139, Vensternaam::VelstoInvoerScherm1_1},
  };
  for (const auto& g : gevallen) {
    const auto t = BepalenElementOnderMuis(g.x, g.yy, 1, S);
    ASSERT_EQ(t.size(), 1u) << g.x << "," << g.yy;
    EXPECT_EQ(t[0].Hint, g.hint) << g.x << "," << g.yy;
    EXPECT_EQ(t[0].Venster, g.venster);
  }
  // Outside by one pixel: nothing.
  for (auto [x, yy] : {std::pair{xc - 41, y(8)}, {xc + 81, y(9)}, {xc + 13, y(4)}, {Rond(0.9 * 800) + 4, 300}})
    EXPECT_TRUE(Hints(x, yy).empty()) << x << "," << yy;
  // Phase 2 has none of them.
  EXPECT_TRUE(Hints(xc - 40, y(8), 2).empty());
}

TEST_F(HitTest, AnchorsScanAlongTheirLine) {
  // Left anchor at 5 m, 10 m long, angle 0: a horizontal scan at its level
  // from the wall to 100 px left.
  Verankering.AantalAnkersLinks[1] = 1;
  Verankering.AnkerDiepteLinks[1][1] = 5;
  Verankering.AnkerLengteLinks[1][1] = 10;
  Verankering.AnkerHoekLinks[1][1] = 0;
  EXPECT_EQ(Hints(xc - 60, y(5) + 3), std::vector<int>{1361});
  // The last box is at 301 (the scan stops past 300), reaching 295.
  EXPECT_EQ(Hints(xc - 105, y(5)), std::vector<int>{1361});
  EXPECT_TRUE(Hints(xc - 60, y(5) + 4).empty());
  EXPECT_TRUE(Hints(xc - 106, y(5)).empty());
  // Right anchor at 45 degrees, 10 m: ends 70.7 px right, 70.7 px lower.
  Verankering.AantalAnkersRechts[1] = 1;
  Verankering.AnkerDiepteRechts[1][1] = 5;
  Verankering.AnkerLengteRechts[1][1] = 10;
  Verankering.AnkerHoekRechts[1][1] = 45;
  EXPECT_EQ(Hints(xc + 69, y(5) + 69), std::vector<int>{1361});
  EXPECT_TRUE(Hints(xc + 69, y(5)).empty());
  // Vertical anchors have no horizontal extent: skipped, never divided by.
  for (double hoek : {90.0, -90.0}) {
    Verankering.AnkerHoekRechts[1][1] = hoek;
    Verankering.AnkerHoekLinks[1][1] = hoek;
    EXPECT_TRUE(Hints(xc + 9, y(5) + 30).empty()) << hoek;
    EXPECT_TRUE(Hints(xc - 60, y(5)).empty()) << hoek;
  }
}

TEST_F(HitTest, AnAnchorToTheAnchorWallEndsAtItsMiddle) {
  Verankering.AantalAnkersRechts[1] = 1;
  Verankering.AnkerDiepteRechts[1][1] = 5;
  Verankering.AnkerLengteRechts[1][1] = 2;  // ignored: the anchor wall decides
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerschotAfstandRechts = 15;
  Verankering.AnkerschotBovenkantRechts = 4;
  Verankering.AnkerschotOnderkantRechts = 8;  // middle 6 m: one metre lower at 150 px
  EXPECT_EQ(Hints(xc + 150, y(6)), std::vector<int>{1361});
  EXPECT_TRUE(Hints(xc + 150, y(5) - 4).empty());
  // Two anchors on that side: each its own line again.
  Verankering.AantalAnkersRechts[1] = 2;
  Verankering.AnkerDiepteRechts[1][2] = 9;
  Verankering.AnkerLengteRechts[1][2] = 2;
  EXPECT_TRUE(Hints(xc + 150, y(6)).empty());
  EXPECT_EQ(Hints(xc + 20, y(5)), std::vector<int>{1361});
  // Anchor wall at distance 0: that side is not tested.
  Verankering.AantalAnkersRechts[1] = 1;
  Verankering.AnkerschotAfstandRechts = 0;
  EXPECT_TRUE(Hints(xc + 9, y(5)).empty());
}

TEST_F(HitTest, ZeroSizesAreSkippedOrNarrowNeverDividedBy) {
  // Forces all 0: m taken as 1, regions of width 0 at the wall line; above
  // the wall top so the wall does not take the position first.
  HorizontaleKrachten.Aantal[1] = 1;
  HorizontaleKrachten.Plaats[1][1] = -1;
  HorizontaleKrachten.Grootte[1][1] = 0;
  EXPECT_EQ(Hints(xc, y(-1)), std::vector<int>{1410});
  EXPECT_TRUE(Hints(xc + 1, y(-1)).empty());
  EXPECT_TRUE(Hints(xc - 1, y(-1)).empty());
  // A flat trapezium with both ordinates 0 is not tested.
  VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[1] = true;
  VlakkeBelastingen.TrapeziumBelasting.AfstandQ1Links[1] = 2;
  VlakkeBelastingen.TrapeziumBelasting.AfstandQ2Links[1] = 6;
  EXPECT_TRUE(Hints(xc - 20, 84).empty());
  // With 10/20: its band at the start reaches Round(0.2 H) - Round(0.025 H).
  VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Links[1] = 10;
  VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Links[1] = 20;
  EXPECT_EQ(Hints(xc - 20, 84 - 10), std::vector<int>{135});
  EXPECT_TRUE(Hints(xc - 20, 84 - 11).empty());
  EXPECT_EQ(Hints(xc - 60, 84 - 21), std::vector<int>{135});
  // Bent-surface line loads all of size 0: not tested.
  Rekenopties.GekniktMaaiveld = true;
  GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 1;
  GekniktMaaiveldLasten.LijnAfstandLinks[1][1] = 2;
  EXPECT_TRUE(Hints(xc - 20, 84).empty());
}

TEST_F(HitTest, ABentSurfaceBlockLoadDoesNotEndTheSearch) {
  Rekenopties.GekniktMaaiveld = true;
  GekniktMaaiveldLasten.AantalBloklastenLinks[1] = 1;
  GekniktMaaiveldLasten.BlokBeginLinks[1][1] = 5;
  GekniktMaaiveldLasten.BlokEindLinks[1][1] = 9;
  GekniktMaaiveldLasten.BlokGrootteLinks[1][1] = 10;
  // A bend point of the surface on the block's start: y = 80 needs
  // (20 - D) * 10 = 357.
  Peilen.AantalKnikpuntenLinks[1] = 1;
  Peilen.GekniktMaaiveldXLinks[1][1] = 5;
  Peilen.GekniktMaaiveldYLinks[1][1] = -15.7;
  const auto t = BepalenElementOnderMuis(xc - 50, 80, 1, S);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].Hint, 135);
  EXPECT_EQ(t[0].Stappen, (std::vector<TOpdrachtStap>{{Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::RadioGroup3, 1},
                                                      {Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::TabbedNotebook1, 0},
                                                      {Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::TabSet2, 0},
                                                      {Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::TabSet1, 0}}));
  EXPECT_EQ(t[1].Hint, 133);
  EXPECT_EQ(t[1].Stappen, (std::vector<TOpdrachtStap>{{Vensternaam::VelstoMaaiveld1, TMaaiveldOpdracht::TabSet2, 0}}));
  // A line load there instead ends the search at once.
  GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 1;
  GekniktMaaiveldLasten.LijnAfstandLinks[1][1] = 5;
  GekniktMaaiveldLasten.LijnGrootteLinks[1][1] = 10;
  EXPECT_EQ(Hints(xc - 50, 80), std::vector<int>{135});
  EXPECT_EQ(BepalenElementOnderMuis(xc - 50, 80, 1, S)[0].Stappen[0].Opdracht, TOpdracht(TBovenbelastingOpdracht::RadioGroup3));
  EXPECT_EQ(BepalenElementOnderMuis(xc - 50, 80, 1, S)[0].Stappen[0].Waarde, 0);
}

TEST_F(HitTest, FlatSurfaceLoadsOpenTheDetailOfTheirKind) {
  VlakkeBelastingen.PuntlastAanwezigRechts[2] = true;
  VlakkeBelastingen.Puntlast.AfstandRechts[2] = 3;
  const auto t = BepalenElementOnderMuis(xc + 30, 237 - 3 - 10, 2, S);
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].Stappen, (std::vector<TOpdrachtStap>{{Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::RadioGroup2, 3},
                                                      {Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::Button2Click, 0},
                                                      {Vensternaam::VelstoInvoerBovenbelasting1, TInvoerBovenbelastingOpdracht::TabSet1, 1}}));
}

TEST_F(HitTest, TheSlipPlaneGridSideFollowsTheLevels) {
  BepalingGlijvlakken = true;
  RasterGlijvlakkenZichtbaar = true;
  GlijvlakRasterX1 = 2;
  GlijvlakRasterX2 = 8;
  GlijvlakRasterY1 = 1;
  GlijvlakRasterY2 = 5;
  GlijvlakAfstand2 = 0;
  // Grid 20..80 px from the wall, y from 437 - 250 to 437 - 210.
  const int rechts = xc + 50, links = xc - 50, yy = 200;
  const struct {
    bool datum;
    double maaiveldL, maaiveldR, waterL, waterR;
    bool rechtsVerwacht;
  } gevallen[] = {
      {true, 0, 0, -1, -1, false},  // equal everything, datum: left
      {false, 0, 0, 1, 1, true},    // equal everything, depth: right
      {true, 0, -2, 0, 0, true},    // datum: left surface higher
      {false, 0, 2, 0, 0, true},    // depth: left surface higher
      {false, 2, 0, 0, 0, false},   // depth: right surface higher
      {true, 0, 0, -1, -3, true},   // datum: left water higher
      {false, 0, 0, 3, 1, false},   // depth: left water deeper
  };
  for (const auto& g : gevallen) {
    Rekenopties.NiveausTovNAP = g.datum;
    Wand.BovenkantWandNAP = 0;
    Peilen.MaaiveldLinks[1] = g.maaiveldL;
    Peilen.MaaiveldRechts[1] = g.maaiveldR;
    Peilen.Grondwaterstand[1][1] = g.waterL;
    Peilen.Grondwaterstand[2][1] = g.waterR;
    EXPECT_EQ(Hints(rechts, yy), g.rechtsVerwacht ? std::vector<int>{2188} : std::vector<int>{}) << &g - gevallen;
    EXPECT_EQ(Hints(links, yy), g.rechtsVerwacht ? std::vector<int>{} : std::vector<int>{2188}) << &g - gevallen;
  }
  RasterGlijvlakkenZichtbaar = false;
  EXPECT_TRUE(Hints(links, yy).empty());
}

TEST_F(HitTest, SurfaceAndWaterLevels) {
  Peilen.MaaiveldLinks[1] = 3;
  Peilen.Grondwaterstand[2][1] = 7;
  EXPECT_EQ(Hints(xc - 100, y(3) - 3), std::vector<int>{133});
  EXPECT_EQ(Hints(xc + 100, y(7) + 3), std::vector<int>{133});
  EXPECT_TRUE(Hints(xc + 100, y(7) + 4).empty());
  // The soil region comes first where they overlap.
  EXPECT_EQ(Hints(Rond(0.85 * 800), y(7)), std::vector<int>{139});
  // An inclined surface: every hit along the scan acts, one action kept.
  Rekenopties.HellendeWandMaaiveld = true;
  Peilen.MaaiveldHellingRechts[1] = 10;  // rises away from the wall
  Peilen.MaaiveldRechts[1] = 3;
  const double k = -10 * 3.14159265358979 / 180;
  const int x = xc + 90;
  const int yy = static_cast<int>(std::lround(437 - 170 + k * 90));
  EXPECT_EQ(Hints(x, yy), std::vector<int>{133});
}

TEST_F(HitTest, NothingWithoutAPicture) {
  EXPECT_TRUE(BepalenElementOnderMuis(400, 300, 1, TPlotSchalen{}).empty());
  EXPECT_TRUE(BepalenElementOnderMuis(400, 300, 0, S).empty());
}

// The window: hints on moving, windows opened on clicking. The element
// windows are stand-ins that record how they were opened.
class PlotNavigation : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    VoorbeeldEenvoudig();
    for (TVensterNaam naam : {Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoBovenbelasting1, Vensternaam::VelstoInvoerBovenbelasting1})
      RegistrerenOpener(naam, [this, naam](int fase) -> QWidget* {
        geopend.push_back({naam, fase});
        QPointer<QWidget>& v = Formvariabele(naam);
        if (!v) {
          v = new QWidget;
          TVensterDiensten d;
          using B = TBovenbelastingOpdracht;
          for (TOpdracht o : {TOpdracht(B::RadioGroup1), TOpdracht(B::RadioGroup2), TOpdracht(B::Button1Click),
                              TOpdracht(B::Button2Click), TOpdracht(B::TabSet1),
                              TOpdracht(TInvoerBovenbelastingOpdracht::TabSet1)})
            d.Opdrachten[o] = [this, naam, o](int w) {
              opdrachten.push_back({naam, o, w});
              if (o == TOpdracht(B::Button1Click) || o == TOpdracht(B::Button2Click))
                OpenenVenster(Vensternaam::VelstoInvoerBovenbelasting1, 0);
            };
          RegistrerenDiensten(v, naam, std::move(d));
        }
        return v;
      });
  }
  void TearDown() override {
    for (TVensterNaam naam : {Vensternaam::VelstoSteunpunten1, Vensternaam::VelstoBovenbelasting1, Vensternaam::VelstoInvoerBovenbelasting1}) {
      delete Formvariabele(naam).data();
      RegistrerenOpener(naam, nullptr);
    }
    delete Formvariabele(Vensternaam::VelstoPlotGeometry1).data();
  }
  std::vector<std::pair<TVensterNaam, int>> geopend;
  std::vector<TOpdrachtStap> opdrachten;
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST_F(PlotNavigation, MovingShowsTheNameClickingOpensOnThePhase) {
  ASSERT_GE(AantalBouwfasen, 2);
  VerendeSteunpunten.AantalVerendeSteunpunten[2] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[2][1] = 0.5 * Wand.LengteWand;
  VlakkeBelastingen.PuntlastAanwezigLinks[2] = true;
  VlakkeBelastingen.Puntlast.AfstandLinks[2] = 1;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[2] = false;
  VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[2] = false;
  auto* v = OpenenGeometriePlot(2);
  v->resize(640, 520);
  v->FormPaint();
  const TPlotSchalen s = v->Schalen();
  ASSERT_GT(s.W, 0);
  // Find a point of the spring support: the middle of its band.
  const int x = Rond(0.5 * s.W) + 20;
  int yy = -1;
  for (int k = 0; k < 2 * s.H && yy < 0; ++k) {
    const auto t = BepalenElementOnderMuis(x, k, 2, s);
    if (!t.empty() && t[0].Hint == 1123) yy = k;
  }
  ASSERT_GE(yy, 0);
  v->Image1MouseMove(x, yy);
  EXPECT_EQ(v->Image1->toolTip().toStdString(), ResourceLocalizer::GetString(1123));
  EXPECT_EQ(v->Image1->cursor().shape(), Qt::CrossCursor);
  v->Image1MouseMove(2, 2);
  EXPECT_EQ(v->Image1->toolTip().toStdString(), ResourceLocalizer::GetString(2087));
  EXPECT_EQ(v->Image1->cursor().shape(), Qt::ArrowCursor);
  // A click tests the last position moved to.
  v->Image1MouseMove(x, yy);
  v->Image1Click();
  v->Image1Click();
  EXPECT_EQ(geopend, (std::vector<std::pair<TVensterNaam, int>>{{Vensternaam::VelstoSteunpunten1, 2}, {Vensternaam::VelstoSteunpunten1, 2}}));
  // A surface load: the kind, the detail window, its tab.
  geopend.clear();
  const int xp = Rond(0.5 * s.W - 1 * s.SchaalX);
  int yp = -1;
  for (int k = 0; k < 2 * s.H && yp < 0; ++k) {
    const auto t = BepalenElementOnderMuis(xp, k, 2, s);
    if (!t.empty() && t[0].Hint == 135) yp = k;
  }
  ASSERT_GE(yp, 0);
  v->Image1MouseMove(xp, yp);
  v->Image1Click();
  EXPECT_EQ(opdrachten, (std::vector<TOpdrachtStap>{{Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::RadioGroup1, 3},
                                                    {Vensternaam::VelstoBovenbelasting1, TBovenbelastingOpdracht::Button1Click, 0},
                                                    {Vensternaam::VelstoInvoerBovenbelasting1, TInvoerBovenbelastingOpdracht::TabSet1, 1}}));
  EXPECT_TRUE(rec.meldingen.empty());
}

}  // namespace
}  // namespace ormitra::test
