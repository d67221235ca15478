// The geometry picture drawn on a recording canvas (positions checked against
// hand calculations), on images and on PDF pages.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLineF>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <bit>
#include <climits>
#include <cstdint>
#include <random>
#include <cmath>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/plots/PlaatjeDoelen.h"
#include "ormitra/plots/Tekenen.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

QString T(int n) { return QString::fromStdString(ResourceLocalizer::GetString(n)); }
QString Getal(double x) { return QString::fromStdString(FormaterenGetal(x, 9, 9, 3)); }

using Op = TTekenOpdracht;

// An 800 x 600 target: W = 800; the band's H = Round(0.7 x 600) = 420;
// the toe at Round(0.925 x 420) = Round(388.5) = 388 (half to even).
constexpr int W = 800, Hband = 420, Teen = 388;

class GeometryDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    // One phase, a 12 m wall of one section, one soil layer on each side.
    AantalBouwfasen = 1;
    Rekenopties.NiveausTovNAP = false;
    Wand.LengteKeuze = 1;
    Wand.AantalSecties = 1;
    Wand.DamwandEig.LengteSectie[1] = 12;
    Grondlagen.AantalLagenLinks[1] = 0;
    Grondlagen.AantalLagenRechts[1] = 0;
    BasisFontGrootte = 10;
  }
  TOpnameCanvas Tekenen(char zijde = 'B', char soort = ' ', int lengteNr = 1) {
    TOpnameCanvas c;
    TekenDoel = {&c, W, 600, true};
    TekenGeometrie(1, lengteNr, zijde, soort);
    TekenDoel = {};
    return c;
  }
  // y of a depth z on a 12 m wall drawn over the whole band:
  // TekenSchaalY = 0.825 x 420 / 12 = 28.875 px/m.
  static int y(double z) { return Teen - static_cast<int>(std::nearbyint((12 - z) * 28.875)); }
  static bool HeeftLijn(const TOpnameCanvas& c, std::vector<int> g) {
    for (const Op& o : c.Van(Op::Lijn))
      if (o.getallen == g) return true;
    return false;
  }
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST_F(GeometryDrawing, WithoutWallLengthOnlyFrameTitleLegendAndMessage) {
  for (bool nap : {false, true}) {
    Wand.AantalSecties = 0;
    Rekenopties.NiveausTovNAP = nap;
    Wand.BovenkantWandNAP = 3;
    Peilen.MaaiveldRechts[1] = 1.5;  // a datum level in the datum mode
    const TOpnameCanvas c = Tekenen();
    // The second viewport is the band; after it only the message is drawn.
    std::size_t band = 0, n = 0;
    for (std::size_t i = 0; i < c.opdrachten.size(); ++i)
      if (c.opdrachten[i].soort == Op::Viewport && ++n == 2) band = i;
    ASSERT_GT(band, 0u);
    ASSERT_EQ(c.opdrachten.size(), band + 2);
    const Op& melding = c.opdrachten.back();
    EXPECT_EQ(melding.soort, Op::Tekst);
    EXPECT_EQ(melding.tekst, T(1128));
    EXPECT_EQ(melding.getallen, (std::vector<int>{80, 210}));  // Round(0.1 W), Round(0.5 x 420)
    const std::vector<QString> t = c.Teksten();
    EXPECT_NE(std::find(t.begin(), t.end(), T(1110) + "1"), t.end());
    EXPECT_NE(std::find(t.begin(), t.end(), T(1116)), t.end());
    // The frame is the first rectangle, the whole target.
    EXPECT_EQ(c.Van(Op::Rechthoek).front().getallen, (std::vector<int>{0, 0, 800, 600}));
    EXPECT_DOUBLE_EQ(Peilen.MaaiveldRechts[1], 1.5);
    EXPECT_EQ(PlotHoogte, Hband);
  }
}

TEST_F(GeometryDrawing, DistanceScaleOfAnAnchorWallAtTwentyMetres) {
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerschotAfstandRechts = 20;
  // The right side alone, so the label at the wall is drawn once.
  const TOpnameCanvas c = Tekenen('R', 'A');
  // 0.35 W over 20 m: 14 px/m; labels every Round(20) / 5 = 4 m under the
  // axis at Round(0.95 x 420) + 5 = 404.
  EXPECT_DOUBLE_EQ(TekenSchaalX, 14.0);
  std::vector<std::pair<int, QString>> rechts;
  for (const Op& o : c.Van(Op::Tekst))
    if (o.getallen[1] == 404 && o.getallen[0] >= 400) rechts.emplace_back(o.getallen[0], o.tekst);
  const std::vector<std::pair<int, QString>> verwacht = {{400, Getal(0)}, {456, Getal(4)}, {512, Getal(8)}, {568, Getal(12)}, {624, Getal(16)}, {680, Getal(20)}};
  EXPECT_EQ(rechts, verwacht);
}

TEST_F(GeometryDrawing, AnchorEndsOnWholeMetres) {
  Verankering.AantalAnkersRechts[1] = 1;
  Verankering.AnkerDiepteRechts[1][1] = 2;
  Verankering.AnkerHoekRechts[1][1] = 30;
  Verankering.AnkerLengteRechts[1][1] = 12.4;
  const TOpnameCanvas c = Tekenen();
  // cos 30 x 12.4 = 10.74 -> 11 m out; 2 + sin 30 x 12.4 = 8.2 -> 8 m deep.
  // TekenSchaalX = 0.35 x 800 / 12 = 23.333: 11 m is Round(256.67) = 257 px.
  // y(2) = 388 - Round(288.75) = 99; y(8) = 388 - Round(115.5) = 272.
  EXPECT_TRUE(HeeftLijn(c, {400, 99, 657, 272}));
  // The right arrowhead at its end, legs Round((800 + 420) / 200) = 6 px.
  EXPECT_TRUE(HeeftLijn(c, {657, 272, 651, 278}));
  EXPECT_TRUE(HeeftLijn(c, {657, 272, 651, 266}));
}

TEST_F(GeometryDrawing, ForceArrowsBySizeAndSide) {
  HorizontaleKrachten.Aantal[1] = 2;
  HorizontaleKrachten.Plaats[1][1] = 3;
  HorizontaleKrachten.Grootte[1][1] = 50;
  HorizontaleKrachten.Plaats[1][2] = 5;
  HorizontaleKrachten.Grootte[1][2] = -100;
  const struct {
    char zijde;
    bool links, rechts;
  } gevallen[] = {{'B', true, true}, {'R', false, true}, {'L', true, false}};
  for (const auto& g : gevallen) {
    const TOpnameCanvas c = Tekenen(g.zijde, 'A');
    // +50 kN: 0.05 W = 40 px to the left; -100 kN: 0.1 W = 80 px to the right.
    EXPECT_EQ(HeeftLijn(c, {400, y(3), 360, y(3)}), g.links) << g.zijde;
    EXPECT_EQ(HeeftLijn(c, {400, y(5), 480, y(5)}), g.rechts) << g.zijde;
  }
}

TEST_F(GeometryDrawing, TrapeziumOrdinatesScaledToTheLargestLoad) {
  VlakkeBelastingen.TrapeziumBelasting.AfstandQ1Rechts[1] = 2;
  VlakkeBelastingen.TrapeziumBelasting.AfstandQ2Rechts[1] = 6;
  VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Rechts[1] = 10;
  VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Rechts[1] = 20;
  const TOpnameCanvas c = Tekenen();
  // Base line at Round(0.1 x 420) = 42; x1 = Round(400 + 2 x 23.333) = 447,
  // x2 = 447 + Round(4 x 23.333) = 540; ordinates Round(10.5) = 10 (0.025 H,
  // half to even) and Round(21) = 21 (0.05 H).
  EXPECT_TRUE(HeeftLijn(c, {447, 32, 540, 21}));
  EXPECT_TRUE(HeeftLijn(c, {447, 42, 540, 42}));
  EXPECT_TRUE(HeeftLijn(c, {447, 32, 447, 42}));
  EXPECT_TRUE(HeeftLijn(c, {540, 21, 540, 42}));
}

TEST_F(GeometryDrawing, LayerCountZeroShowsOneLayerNumberedOne) {
  const TOpnameCanvas c = Tekenen();
  std::vector<int> xs;
  for (const Op& o : c.Van(Op::Tekst))
    if (o.tekst == " 1" && o.fontKleur == kleur::Rood) xs.push_back(o.getallen[0]);
  // Right column at Round(0.85 W), left at Round(0.15 W).
  EXPECT_EQ(xs, (std::vector<int>{680, 120}));
  // The hatched layer reaches from the surface row to the toe.
  bool laag = false;
  for (const Op& o : c.Van(Op::Rechthoek))
    laag |= o.getallen == std::vector<int>{640, Teen, 720, y(0)} && o.vulStijl == TVulStijl::Voorwaarts;
  EXPECT_TRUE(laag);
}

TEST_F(GeometryDrawing, LogoAndEurocodeLineInTheHeading) {
  QTemporaryDir map;
  // Without a logo file: no logo and no message.
  LogoMap = map.path().toStdString();
  EXPECT_TRUE(Tekenen().Van(Op::Afbeelding).empty());
  QImage logo(8, 8, QImage::Format_RGB32);
  logo.fill(Qt::red);
  ASSERT_TRUE(logo.save(map.path() + "/Ormitra.bmp"));
  EurocodeKeuzeZichtbaar = true;
  for (bool met : {false, true}) {
    MetEurocodeVariatiesPeilen = met;
    const TOpnameCanvas c = Tekenen();
    // A square of Trunc(0.045 x 800) = 36 px from (2, 2).
    ASSERT_EQ(c.Van(Op::Afbeelding).size(), 1u);
    EXPECT_EQ(c.Van(Op::Afbeelding)[0].getallen, (std::vector<int>{2, 2, 36, 36}));
    bool regel = false;
    for (const Op& o : c.Van(Op::Tekst))
      regel |= o.tekst == T(met ? 2341 : 2342) && o.getallen == std::vector<int>{480, 30};
    EXPECT_TRUE(regel) << met;
  }
  EXPECT_TRUE(rec.meldingen.empty());
}

// The soil window counts an extra empty row while it is open; the picture
// shows the layers at rest, and the counts stay as they are.
TEST_F(GeometryDrawing, ExtraRowOfTheSoilWindowDoesNotCount) {
  Grondlagen.AantalLagenRechts[1] = 1;
  Grondlagen.LaagDiepteRechts[1][1] = 5;
  const TOpnameCanvas rust = Tekenen();
  Grondlagen.AantalLagenRechts[1] = 2;
  Grondlagen.AantalLagenLinks[1] = 1;
  VerhoogdeLaagAantallen.Rechts[1] = true;
  VerhoogdeLaagAantallen.Links[1] = true;
  const TOpnameCanvas open = Tekenen();
  EXPECT_EQ(open.Teksten(), rust.Teksten());
  EXPECT_EQ(open.Van(Op::Rechthoek).size(), rust.Van(Op::Rechthoek).size());
  EXPECT_EQ(Grondlagen.AantalLagenRechts[1], 2);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[1], 1);
}

// Levels given as datum levels: the picture converts them itself at rest,
// and drawn in the middle of a run, which holds them as depths below the
// wall top in its own input, it draws the same layers in the same place.
TEST_F(GeometryDrawing, DatumLevelsDrawTheLayersAlikeAtRestAndDuringARun) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = 1;
  Grondlagen.AantalLagenRechts[1] = 1;
  Grondlagen.LaagDiepteRechts[1][0] = 1;
  Grondlagen.LaagDiepteRechts[1][1] = -4;  // 5 m below the wall top
  const auto getallen = [](const TOpnameCanvas& c) {
    std::vector<std::vector<int>> g;
    for (const Op& o : c.Van(Op::Rechthoek)) g.push_back(o.getallen);
    return g;
  };
  const TOpnameCanvas rust = Tekenen();
  Rekeninvoer.Vullen(InvoerRecords);
  PeilenNaarBovenzijdeWand(*Rekenrun);
  const TOpnameCanvas inRun = Tekenen();
  ASSERT_FALSE(getallen(rust).empty());
  EXPECT_EQ(getallen(inRun), getallen(rust));
  EXPECT_EQ(Grondlagen.LaagDiepteRechts[1][1], -4);
}

TEST_F(GeometryDrawing, SlipPlanesOfTheAnchorWall) {
  // Anchor wall 10 m out, 4 m deep, phi 30 degrees: the active plane leaves
  // the surface at 10 - 4 / tan 30 = 3.0718 m, the passive plane at
  // 10 + 4 / tan 60 = 12.3094 m (computed apart, in Python).
  Verankering.AantalAnkersRechts[1] = 1;
  Verankering.AnkerDiepteRechts[1][1] = 1;
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerschotAfstandRechts = 10;
  Verankering.AnkerschotBovenkantRechts = 1;
  Verankering.AnkerschotOnderkantRechts = 4;
  const auto Run = std::make_shared<TRekenrun>();
  Run->Toestand.PhiAnkerschot = 30 * GraadNaarRad;
  Run->Toestand.DwarskrachtNulpunt = 8;
  OvernemenRunresultaat(Run);
  GlijvlakkenAnkerschotTonen = true;
  const struct {
    double a, van;  // distance of the wall, start of the active plane
    bool opMaaiveld;
  } gevallen[] = {{10, 3.0718, true}, {2, 4 - std::tan(30 * GraadNaarRad) * 2, false}};
  for (const auto& g : gevallen) {
    Verankering.AnkerschotAfstandRechts = g.a;
    const TOpnameCanvas c = Tekenen();
    std::vector<Op> vlakken;
    for (const Op& o : c.Van(Op::Lijn))
      if (o.penKleur == kleur::Fuchsia && o.penStijl == TPenStijl::Punt) vlakken.push_back(o);
    ASSERT_EQ(vlakken.size(), 4u);
    const int xa = static_cast<int>(std::nearbyint(400 + g.a * TekenSchaalX));
    const auto xR = [](double d) { return 400 + d * TekenSchaalX; };
    if (g.opMaaiveld) {
      EXPECT_NEAR(vlakken[1].getallen[0], xR(g.van), 1.0);
      EXPECT_EQ(vlakken[1].getallen[1], y(0));
      EXPECT_NEAR(vlakken[2].getallen[0], xR(12.3094), 1.0);
    } else {
      // Too close: the active plane meets the wall at depth b - t a.
      EXPECT_EQ(vlakken[1].getallen[0], 400);
      EXPECT_NEAR(vlakken[1].getallen[1], Teen - (12 - g.van) * 28.875, 1.0);
    }
    EXPECT_EQ(vlakken[0].getallen, (std::vector<int>{400, y(8), xa, y(4)}));
    for (int i : {1, 2}) EXPECT_EQ((std::vector<int>{vlakken[i].getallen[2], vlakken[i].getallen[3]}),
                                   (std::vector<int>{xa, y(4)}));
  }
}

TEST_F(GeometryDrawing, UnusableGridIsNotDrawn) {
  BepalingGlijvlakken = true;
  RasterGlijvlakkenZichtbaar = true;
  GlijvlakRasterX1 = 2;
  GlijvlakRasterX2 = 8;
  GlijvlakRasterY1 = 1;
  GlijvlakRasterY2 = 6;
  GlijvlakAfstand2 = 4;
  GlijvlakAantalStralen = 0;
  const struct {
    int nx, ny;
    std::size_t lijnen;
  } gevallen[] = {{3, 4, 7}, {1, 4, 0}, {4, 0, 0}, {65536, 65536, 0}, {20, 16, 0}};
  for (const auto& g : gevallen) {
    GlijvlakAantalX = g.nx;
    GlijvlakAantalY = g.ny;
    const TOpnameCanvas c = Tekenen();
    // Grid lines are the silver lines in the band (after its viewport) off
    // the wall's radius line.
    std::size_t raster = 0;
    int viewports = 0;
    for (const Op& o : c.opdrachten) {
      if (o.soort == Op::Viewport) ++viewports;
      if (o.soort != Op::Lijn) continue;
      for (int v : o.getallen) ASSERT_LT(std::abs(v), 100000);
      if (viewports == 2 && o.penKleur == kleur::Zilver && o.getallen[0] != 400) ++raster;
    }
    EXPECT_EQ(raster, g.lijnen) << g.nx << " x " << g.ny;
  }
}

TEST_F(GeometryDrawing, SmallCriticalCircleIsStillDrawn) {
  BepalingGlijvlakken = true;
  RasterGlijvlakkenZichtbaar = true;
  GlijvlakAantalX = GlijvlakAantalY = 2;
  GlijvlakRasterX1 = 1;
  GlijvlakRasterX2 = 2;
  GlijvlakRasterY1 = 1;
  GlijvlakRasterY2 = 2;
  GlijvlakAfstand2 = 1;
  ResultatenActueel = true;
  Peilen.MaaiveldLinks[1] = 0;
  Peilen.MaaiveldRechts[1] = 0;
  // A circle of 1 m radius is about 50 px across: one chord per pixel.
  const auto Run = std::make_shared<TRekenrun>();
  Run->Toestand.KritiekeGlijcirkel.Middelpunt[1] = {2, 0.5};
  Run->Toestand.KritiekeGlijcirkel.Straal[1] = 1;
  OvernemenRunresultaat(Run);
  const TOpnameCanvas c = Tekenen();
  std::size_t koorden = 0;
  for (const Op& o : c.Van(Op::Lijn))
    if (o.penKleur == kleur::Rood && o.penStijl == TPenStijl::Vol && o.penBreedte == 1) ++koorden;
  EXPECT_GT(koorden, 20u);
}

TEST_F(GeometryDrawing, CulmannDiagramOnlyWithinTheTables) {
  Rekenopties.GekniktMaaiveld = true;
  Peilen.AantalKnikpuntenRechts[1] = 2;
  Peilen.GekniktMaaiveldXRechts[1][1] = 0;
  Peilen.GekniktMaaiveldXRechts[1][2] = 50;
  const auto Rekenrun = std::make_shared<TRekenrun>();
  Rekenrun->Opties.Culmann.AantalGlijvlakken = 4;
  for (int j = 0; j <= 5; ++j) Rekenrun->Opslagen.CulmannDiepteRechts[1][1][j] = 3.0 * j;
  for (int e = 1; e <= 3; ++e) Rekenrun->Opslagen.CulmannWiggen[1][1][e].Rechts[0] = 1e30;
  OvernemenRunresultaat(Rekenrun);
  const auto label = [](const TOpnameCanvas& c) {
    std::vector<Op> r;
    for (const Op& o : c.Van(Op::Tekst))
      if (o.tekst.startsWith(T(1134))) r.push_back(o);
    return r;
  };
  // All pressures 0: 1 px per kN/m2, ticks every 0.2 within a pixel of the wall.
  const TOpnameCanvas c = Tekenen('R', 'A', 1);
  ASSERT_EQ(label(c).size(), 1u);
  EXPECT_EQ(label(c)[0].tekst, T(1134) + " [kN/m²/m']: " + Getal(0));
  int ticks = 0;
  for (const Op& o : c.Van(Op::Tekst))
    for (double v : {0.2, 0.4, 0.6, 0.8, 1.0})
      if (o.tekst == Getal(v) && o.getallen[1] == 404 && std::abs(o.getallen[0] - 400) <= 1) ++ticks;
  EXPECT_EQ(ticks, 5);
  // Length number 21 or more than 80 steps: the tables hold nothing there.
  EXPECT_TRUE(label(Tekenen('R', 'A', 21)).empty());
  Rekenrun->Opties.Culmann.AantalGlijvlakken = 81;
  OvernemenRunresultaat(Rekenrun);
  EXPECT_TRUE(label(Tekenen('R', 'A', 1)).empty());
}

TEST_F(GeometryDrawing, PrinterAreaOnAnA4InBothOrientations) {
  QTemporaryDir map;
  SchermBreedte = 4000;
  SchermHoogte = 3000;
  for (auto richting : {QPageLayout::Landscape, QPageLayout::Portrait}) {
    QPdfWriter pdf(map.path() + "/a4.pdf");
    pdf.setResolution(72);
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageOrientation(richting);
    const int w = pdf.width(), h = pdf.height();
    int breedte = 0, hoogte = 0, ox = 0, oy = 0, pen = 0;
    ASSERT_TRUE(AfdrukkenPaginas(pdf, 1, [&](int) {
      BepalenTekenDoel();
      breedte = PlotBreedte;
      hoogte = PlotHoogte;
      ox = PlotOrigineX;
      oy = PlotOrigineY;
      // A page smaller than the screen: (w + h) / 7000 x 1 rounds to 0.
      pen = PenBreedteOpDoel(1);
      TekenGeometrie(1, 1, 'B', ' ');
    }));
    const bool liggend = richting == QPageLayout::Landscape;
    EXPECT_EQ(breedte, std::lround(w * (liggend ? 0.85 : 0.8)));
    EXPECT_EQ(hoogte, static_cast<int>(std::nearbyint(h * (liggend ? 0.8 : 0.4))));
    EXPECT_EQ(ox, static_cast<int>(std::nearbyint(w * 0.1)));
    EXPECT_EQ(oy, static_cast<int>(std::nearbyint(h * 0.1)));
    EXPECT_EQ(pen, 1);
    EXPECT_FALSE(PlotNaarPrinter);
  }
}

// Datum levels typed with two decimals: T - (T - x) is not always x in
// binary (with T = 1.1 the typed -9.85 would come back as
// -9.8500000000000014), so a picture that converted the input and back
// would change what the user typed. It draws from its own copy: every typed
// level, of every kind the conversion reaches, stays bit for bit, with and
// without the deviations shown.
TEST_F(GeometryDrawing, DatumLevelsStayAsTypedBitForBit) {
  Rekenopties.NiveausTovNAP = true;
  Rekenopties.KlassiekeCoefficienten = false;
  AantalBouwfasen = 3;
  std::mt19937 toeval(94);
  std::uniform_int_distribution<int> honderdsten(-2000, 500);
  const auto getal = [&] { return honderdsten(toeval) / 100.0; };
  std::vector<double*> peilen;
  const auto typen = [&](double& x) {
    x = getal();
    peilen.push_back(&x);
  };
  for (int p = 1; p <= AantalBouwfasen; ++p) {
    EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[p] = 0.3;
    EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[p] = 0.5;
    for (double* x : {&Peilen.MaaiveldLinks[p], &Peilen.MaaiveldRechts[p], &Peilen.Grondwaterstand[1][p],
                      &Peilen.Grondwaterstand[2][p], &OnderwaterbetonBovenkant[p], &OnderwaterbetonOnderkant[p],
                      &NormaalkrachtWand.Plaats[p]})
      typen(*x);
    Verankering.AantalAnkersLinks[p] = Verankering.AantalAnkersRechts[p] = 1;
    typen(Verankering.AnkerDiepteLinks[p][1]);
    typen(Verankering.AnkerDiepteRechts[p][1]);
    HorizontaleKrachten.Aantal[p] = Momenten.Aantal[p] = 1;
    typen(HorizontaleKrachten.Plaats[p][1]);
    typen(Momenten.Plaats[p][1]);
    VerendeSteunpunten.AantalVerendeSteunpunten[p] = VasteSteunpunten.AantalVasteSteunpunten[p] = 1;
    typen(VerendeSteunpunten.VerendSteunpuntDiepte[p][1]);
    typen(VasteSteunpunten.VastSteunpuntDiepte[p][1]);
    Grondlagen.AantalLagenLinks[p] = Grondlagen.AantalLagenRechts[p] = 2;
    for (int k = 0; k <= 2; ++k) {
      typen(Grondlagen.LaagDiepteLinks[p][k]);
      typen(Grondlagen.LaagDiepteRechts[p][k]);
    }
  }
  std::vector<double> getypt;
  for (double* x : peilen) getypt.push_back(*x);
  ASSERT_EQ(Wand.LengteKeuze, 1);
  for (int keer = 0; keer < 200; ++keer) {
    Wand.BovenkantWandNAP = getal();
    MetEurocodeVariatiesPeilen = keer % 2 == 1;
    Tekenen();
    for (std::size_t i = 0; i < peilen.size(); ++i)
      ASSERT_EQ(std::bit_cast<std::uint64_t>(*peilen[i]), std::bit_cast<std::uint64_t>(getypt[i]))
          << "level " << i << " after drawing with the wall top at " << Wand.BovenkantWandNAP;
  }
  MetEurocodeVariatiesPeilen = false;
}

// Every phase of every built-in example, on an image and on a PDF page; the
// levels are as before afterwards.
TEST_F(GeometryDrawing, EveryExampleEveryPhase) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  for (const TVoorbeeld& voorbeeld : Voorbeelden) {
    InitialiserenInvoer();
    bool fout = false;
    voorbeeld.Maken(fout);
    ASSERT_FALSE(fout) << voorbeeld.Bestandsnaam;
    const std::string voor = ProjectbestandTekst();
    QPdfWriter pdf(map.path() + "/fasen.pdf");
    ASSERT_TRUE(GeometrieAfdrukken(pdf, 1, AantalBouwfasen));
    EXPECT_GT(QFileInfo(map.path() + "/fasen.pdf").size(), 1000);
    for (int fase = 1; fase <= AantalBouwfasen; ++fase) {
      const QImage beeld = GeometrieAfbeelding(fase, QSize(800, 600));
      EXPECT_EQ(PlotHoogte, Hband);
      // The grey wall stands at Round(W / 2).
      bool wand = false;
      for (int yy = 100; yy < 500 && !wand; ++yy) wand = beeld.pixelColor(400, yy) == QColor(128, 128, 128);
      EXPECT_TRUE(wand) << MainForm.Databestand << " phase " << fase;
    }
    EXPECT_EQ(ProjectbestandTekst(), voor) << MainForm.Databestand;
    EXPECT_TRUE(rec.meldingen.empty());
  }
  QDir::setCurrent(vorige);
}

// A recording that also measures its texts as a device of Dpi dots per
// inch would, and keeps each text's box in device pixels (the viewport's
// origin added), in the order drawn.
class TMetendeOpname : public TOpnameCanvas {
 public:
  explicit TMetendeOpname(int Dpi) : maat_(1, 1, QImage::Format_RGB32) {
    maat_.setDotsPerMeterX(static_cast<int>(std::lround(Dpi / 0.0254)));
    maat_.setDotsPerMeterY(static_cast<int>(std::lround(Dpi / 0.0254)));
  }
  void Font(const QString& Naam, int Punten, TKleur Kleur, bool Vet) override {
    TOpnameCanvas::Font(Naam, Punten, Kleur, Vet);
    font_ = QFont(Naam);
    font_.setPointSize(std::max(Punten, 1));
    font_.setBold(Vet);
  }
  QSize TekstMaat(const QString& Tekst) const override {
    const QFontMetrics m(font_, &maat_);
    return {m.horizontalAdvance(Tekst), m.height()};
  }
  void Viewport(int X1, int Y1, int X2, int Y2) override {
    TOpnameCanvas::Viewport(X1, Y1, X2, Y2);
    venster_ = QRect(QPoint(X1, Y1), QPoint(X2 - 1, Y2 - 1));
  }
  void Tekst(int X, int Y, const QString& Tekst) override {
    TOpnameCanvas::Tekst(X, Y, Tekst);
    vakken.push_back({QRect(venster_.topLeft() + QPoint(X, Y), TekstMaat(Tekst)), venster_});
  }
  // Per text drawn: its box and the viewport clipping it.
  std::vector<std::pair<QRect, QRect>> vakken;
  // What is drawn after text number i over the inside of its box: a filled
  // rectangle, a line or another text; empty when none.
  QString Bedekt(std::size_t i) const {
    const QRect vak = vakken[i].first.adjusted(1, 1, -1, -1);
    std::size_t tekst = 0;
    QPoint o;
    for (const TTekenOpdracht& op : opdrachten) {
      const bool later = tekst > i;
      if (op.soort == TTekenOpdracht::Viewport) o = {op.getallen[0], op.getallen[1]};
      if (op.soort == TTekenOpdracht::Tekst) {
        if (later && vakken[tekst].first.intersects(vak)) return "the text " + op.tekst;
        ++tekst;
      }
      if (!later) continue;
      const auto& g = op.getallen;
      if (op.soort == TTekenOpdracht::Rechthoek && op.vulStijl != TVulStijl::Leeg &&
          QRect(o + QPoint(std::min(g[0], g[2]), std::min(g[1], g[3])), o + QPoint(std::max(g[0], g[2]), std::max(g[1], g[3])))
              .intersects(vak))
        return QStringLiteral("a filled rectangle");
      if (op.soort == TTekenOpdracht::Lijn) {
        // Points along the line, one per pixel of its length.
        const QPointF a = o + QPoint(g[0], g[1]), b = o + QPoint(g[2], g[3]);
        const int n = std::max(1, static_cast<int>(QLineF(a, b).length()));
        for (int k = 0; k <= n; ++k)
          if (vak.contains((a + (b - a) * k / n).toPoint())) return QStringLiteral("a line");
      }
    }
    return {};
  }

 private:
  QImage maat_;
  QFont font_;
  QRect venster_;
};

// Every number of every example's every phase (the level and distance
// scales, the layers' numbers), the wall sections' descriptions and the
// level scale's heading whole:
// each box inside the part of the picture that is not clipped, and nothing
// drawn over it afterwards. At the window's first size on a 1280 x 800
// screen (its picture box 580 x 376, base font Round(9 x 956 / 1280) = 7
// points), enlarged over the screen, and on an A4 page at 1200 dpi; each
// example also with a slip circles' grid shown (one scale both ways, so
// the layers get thinner), the Culmann example also in its four Culmann
// pictures (pressures of ten slip planes, a tenth of 200 kN/m2/m apart).
// The left side's layers start close right of the level axis: their
// hatching covered the end of each level number; a water line struck
// through a layer's number, the Culmann bars covered the description beside
// the wall, the numbers of two thin layers ran together, and in the
// enlarged window the heading's lines ran into each other, the layers and
// the first number.
TEST_F(GeometryDrawing, EveryNumberStaysWholeAndUncovered) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  const int scherm = SchermBreedte;
  SchermBreedte = 1280;
  struct Doel {
    const char* naam;
    int breedte, hoogte, dpi;
    bool printer;
  };
  static const QRegularExpression getal(QStringLiteral(R"(^\s*-?\d+(\.\d+(E[+-]\d+)?)?$)"));
  // The Culmann pictures read the stores of a run; a new problem keeps them.
  const auto Rekenrun = std::make_shared<TRekenrun>();
  TRunopslagen& O = Rekenrun->Opslagen;
  OvernemenRunresultaat(Rekenrun);
  // Every example, without and with a slip circles' grid shown.
  std::vector<std::pair<TVoorbeeld, bool>> Gevallen;
  for (bool raster : {false, true})
    for (const TVoorbeeld& v : Voorbeelden) Gevallen.emplace_back(v, raster);
  for (const Doel& d : {Doel{"window", 580, 376, 96, false}, Doel{"enlarged", 1240, 640, 96, false},
                        Doel{"A4 page", 14031, 9921, 1200, true}}) {
    for (const auto& [voorbeeld, raster] : Gevallen) {
      InitialiserenInvoer();
      bool fout = false;
      voorbeeld.Maken(fout);
      ASSERT_FALSE(fout) << voorbeeld.Bestandsnaam;
      BepalingGlijvlakken = RasterGlijvlakkenZichtbaar = raster;
      if (raster) {
        // A grid of 3 x 4 slip circle centres from 2 to 8 m off the wall
        // and 1 to 6 m above its top, radii 4 m down the wall.
        GlijvlakAantalX = 3;
        GlijvlakAantalY = 4;
        GlijvlakRasterX1 = 2;
        GlijvlakRasterX2 = 8;
        GlijvlakRasterY1 = -1;
        GlijvlakRasterY2 = -6;
        GlijvlakAfstand2 = 4;
        GlijvlakAantalStralen = 4;
      }
      // Besides the numbers: the sections' descriptions and the lines of the
      // level scale's heading.
      QStringList teksten = {T(1129), T(1130), T(1131), T(1117)};
      for (int i = 1; i <= Wand.AantalSecties; ++i)
        if (!Wand.SectieOmschrijving[i].empty()) teksten << QString::fromStdString(Wand.SectieOmschrijving[i]);
      for (int fase = 1; fase <= AantalBouwfasen; ++fase) {
        std::vector<std::pair<char, char>> tekeningen = {{'B', ' '}};
        if (Rekenopties.GekniktMaaiveld) {
          constexpr int N = 10;
          Rekenrun->Opties.Culmann.AantalGlijvlakken = N;
          OvernemenRunresultaat(Rekenrun);
          for (int j = 1; j <= N + 1; ++j) {
            for (int k = 0; k < 4; ++k) O.CulmannGronddrukPlot[1][fase][std::min(j, N)][k] = 20.0 * std::min(j, N);
            O.CulmannDiepteLinks[1][fase][j] = O.CulmannDiepteRechts[1][fase][j] = 2.0 * (j - 1);
          }
          O.CulmannWiggen[1][fase][1].Links[0] = O.CulmannWiggen[1][fase][1].Rechts[0] = 1e30;
          tekeningen.insert(tekeningen.end(), {{'L', 'A'}, {'R', 'A'}, {'L', 'P'}, {'R', 'P'}});
        }
        for (const auto& [zijde, soort] : tekeningen) {
          TMetendeOpname c(d.dpi);
          PlotNaarPrinter = d.printer;
          BasisFontGrootte = BepalenBasisFontGrootte(d.breedte, d.hoogte);
          TekenDoel = {&c, d.breedte, d.hoogte, true};
          TekenGeometrie(fase, 1, zijde, soort);
          TekenDoel = {};
          PlotNaarPrinter = false;
          const std::string waar = std::string(d.naam) + ", " + std::string(voorbeeld.Naam) +
                                   (raster ? " with slip circles" : "") + " phase " +
                                   std::to_string(fase) + " " + zijde + soort + ": ";
          int getallen = 0;
          for (std::size_t i = 0; i < c.vakken.size(); ++i) {
            const QString tekst = c.Teksten()[i];
            const bool isGetal = getal.match(tekst).hasMatch();
            if (!isGetal && !teksten.contains(tekst)) continue;
            getallen += isGetal ? 1 : 0;
            const auto& [vak, venster] = c.vakken[i];
            EXPECT_TRUE(venster.contains(vak)) << waar << tekst.toStdString() << " is cut off by the picture's edge";
            const QString over = c.Bedekt(i);
            EXPECT_TRUE(over.isEmpty()) << waar << tekst.toStdString() << " is covered by " << over.toStdString();
          }
          // 11 level numbers and 6 distance numbers at least.
          EXPECT_GE(getallen, 17) << waar;
        }
      }
    }
  }
  SchermBreedte = scherm;
  QDir::setCurrent(vorige);
}

// The Culmann picture of the example after its calculation: the diagram of
// the right side's active pressures and the wedges' slip planes.
TEST_F(GeometryDrawing, CulmannDrawingOfTheExample) {
  QTemporaryDir map;
  const QString vorige = QDir::currentPath();
  QDir::setCurrent(map.path());
  VoorbeeldCulmann();
  const std::string project = map.path().toStdString() + "/ExampleCullmann.ormjob";
  MainForm.Databestand = project;
  InstallerenRekenHaken();
  ASSERT_EQ(StartenBerekening(InvoerRecords, {project}), TRekenUitkomst::Voltooid);
  const TOpnameCanvas c = Tekenen('R', 'A', 1);
  std::size_t balken = 0, wiggen = 0;
  for (const Op& o : c.Van(Op::Rechthoek)) balken += o.vulKleur == kleur::Roze;
  bool wigGebied = false;
  for (const Op& o : c.opdrachten) {
    if (o.soort == Op::Viewport && o.getallen[0] == 160) wigGebied = true;
    if (wigGebied && o.soort == Op::Lijn) ++wiggen;
  }
  EXPECT_GT(balken, 0u);
  EXPECT_GT(wiggen, 0u);
  BasisFontGrootte = 10;
  const QImage beeld = TekenenAfbeelding(QSize(800, 600), [] { TekenGeometrie(1, 1, 'R', 'A'); });
  EXPECT_TRUE(testbeeld::Getekend(beeld));
  QDir::setCurrent(vorige);
}

}  // namespace
}  // namespace ormitra::test
