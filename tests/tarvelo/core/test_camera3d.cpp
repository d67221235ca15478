// The three-dimensional view's camera, clipping and pixels, its point list,
// and what the mouse finds on the recorded screen positions. The projections
// are checked against the textbook look-at and perspective matrices computed
// by camera3d_referentie.py (kept beside this file).

#include <cmath>
#include <fstream>
#include <numbers>
#include <random>

#include "TarveloTest.h"
#include "tarvelo/core/Camera3D.h"
#include "tarvelo/core/Muis3D.h"
#include "tarvelo/core/Palen3D.h"
#include "tarvelo/core/ResourceLocalizer.h"

using namespace tarvelo;

namespace {

TEST(Camera3D, DrawingAreaOfA614By436Image) {
  const TBeeldvlak3D v = InstellenViewport3D(614, 436);
  EXPECT_EQ(v.TitelOnder, 36);  // Round(0.082 * 436 = 35.752)
  EXPECT_EQ(v.X0, 1);
  EXPECT_EQ(v.Rechts, 613);
  EXPECT_EQ(v.Onder, 435);
  EXPECT_DOUBLE_EQ(v.HalfBreedte, 306);
  EXPECT_DOUBLE_EQ(v.MiddenX, 307);
  EXPECT_DOUBLE_EQ(v.HalfHoogte, -199.5);
  EXPECT_DOUBLE_EQ(v.MiddenY, 235.5);
  // The square -1..1 fills the area: x = -1 at X0, +1 at Rechts; y = +1 on
  // the title band's edge, -1 at the bottom.
  EXPECT_EQ(WereldNaarScherm3D(v, {-1, 1, 1}), (Pixel3D{1, 36}));
  EXPECT_EQ(WereldNaarScherm3D(v, {1, -1, 1}), (Pixel3D{613, 435}));
  // w = 0 skips the division.
  EXPECT_EQ(WereldNaarScherm3D(v, {0.5, 0, 0}), (Pixel3D{460, 236}));
}

TEST(Camera3D, RoundingGoesHalfToEven) {
  const struct {
    double x;
    int verwacht;
  } gevallen[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {37.4, 37}, {0.5, 0}, {1.5, 2}, {-0.6, -1}};
  for (const auto& g : gevallen) EXPECT_EQ(Afronden3D(g.x), g.verwacht) << g.x;
  // Far beyond any image, or not a number: held, never undefined.
  EXPECT_EQ(Afronden3D(1e300), 10000000);
  EXPECT_EQ(Afronden3D(-INFINITY), -10000000);
  EXPECT_EQ(Afronden3D(NAN), 0);
}

class Paal3D : public TarveloTest {
 protected:
  void SetUp() override {
    TarveloTest::SetUp();
    Camera3D = {};
    ModelGrenzen3D = {};
    PlotModus = {true, false, false};
  }
  // One vertical pile of length 10 with its head at the origin.
  void EenPaal() {
    AantalPalen = 1;
    ZettenPaal(1, 0, 0, VerticaleHelling, 0, 1e6);
    PaalLengte[1] = 10;
  }
};

TEST_F(Paal3D, OneVerticalPileGivesTheAutomaticCamera) {
  EenPaal();
  const TPuntenLijst3D l = OpbouwenPuntenLijst3D();
  EXPECT_EQ(l.AantalPunten3D, 6);
  EXPECT_EQ(l.Punten3D[2], (Punt3D{0, 0, 10})) << "toe straight below the head";
  const TGrenzen3D g = BepalenGrenzen3D(l.Punten3D, l.AantalPunten3D);
  EXPECT_EQ(g.minZ, 0);
  EXPECT_EQ(g.maxZ, 10);
  BepalenKijkpunt3D(Camera3D, g);
  BepalenOogpunt3D(Camera3D, g);
  EXPECT_EQ(Camera3D.Kijkpunt, (Punt3D{0, 0, 5}));
  EXPECT_EQ(Camera3D.Oogpunt, (Punt3D{500, 400, 600}));
  EXPECT_EQ(Camera3D.BoxMidden, (Punt3D{0, 0, 5}));
  // |(500, 400, 595)| = sqrt(250000 + 160000 + 354025) = 874.085...
  EXPECT_DOUBLE_EQ(Camera3D.Ooghoek, std::atan(10 / std::sqrt(764025.0)));
  EXPECT_DOUBLE_EQ(Camera3D.AutoOoghoek, Camera3D.Ooghoek);
  EXPECT_NEAR(Camera3D.Ooghoek, 0.011440, 1e-6);
}

// The eye's distance from the middle in the plan: 50 times the diagonal,
// rounded above 1 m; Y and Z follow it.
TEST_F(Paal3D, EyeXIsRoundedHalfToEvenAboveOne) {
  const struct {
    double diagonaal, oogX;
  } gevallen[] = {{37.4 / 50, 37}, {2.5 / 50, 2}, {0.6 / 50, 0.6}, {1e12, 1e10}};
  for (const auto& g : gevallen) {
    TCamera3D c;
    TGrenzen3D grenzen{0, g.diagonaal, 0, 0, 0, 0};
    BepalenOogpunt3D(c, grenzen);
    const double midden = g.diagonaal / 2;
    EXPECT_NEAR(c.Oogpunt.X - midden, g.oogX, 1e-12) << g.diagonaal;
    EXPECT_DOUBLE_EQ(c.Oogpunt.Y, 0.8 * (c.Oogpunt.X - midden));
    EXPECT_DOUBLE_EQ(c.Oogpunt.Z, 1.2 * (c.Oogpunt.X - midden));
    EXPECT_DOUBLE_EQ(c.AutoOogpunt.X, c.Oogpunt.X);
  }
}

TEST_F(Paal3D, AFixedEyeXUsesSizeOneAndKeepsTheBoxCentre) {
  TCamera3D c;
  c.Vastgelegd[3] = true;
  c.Oogpunt = {30, 0, 0};
  c.BoxMidden = {7, 7, 7};
  BepalenOogpunt3D(c, {0, 10, 0, 10, 0, 10});
  EXPECT_EQ(c.BoxMidden, (Punt3D{7, 7, 7}));
  // Measured from the middle in the plan, (5, 5): 25 m out in X.
  EXPECT_DOUBLE_EQ(c.Oogpunt.Y, 25);  // 5 + 0.8 x 25
  EXPECT_DOUBLE_EQ(c.Oogpunt.Z, 30);  // 1.2 x 25
  // Kijkpunt (0,0,0): d = |(30, 25, 30)|, s = 1.
  EXPECT_DOUBLE_EQ(c.Ooghoek, std::atan(1 / std::sqrt(900.0 + 625 + 900)));
  // A fixed angle stays, unless no automatic angle exists yet.
  c.Vastgelegd[9] = true;
  c.Ooghoek = 0.3;
  BepalenOogpunt3D(c, {0, 10, 0, 10, 0, 10});
  EXPECT_EQ(c.Ooghoek, 0.3);
}

// Nine raked piles about the origin, and the same group moved by
// (150,000; 450,000) m in the plan as a site plan in national-grid
// coordinates has it: the automatic camera stands off from the group
// wherever it lies, so both are seen alike: the eye as far from the view
// point in the same direction, the same eye angle, every point of the
// picture in the same place. (Measured from the origin, the moved group
// was seen from some 470 km away at an eye angle of 0.003 degrees.)
TEST_F(Paal3D, AGroupMovedInThePlanIsSeenAsTheSameGroupAtTheOrigin) {
  const auto beeld = [](double dx, double dy) {
    AantalPalen = 9;
    for (int p = 1; p <= 9; ++p) {
      ZettenPaal(p, 3.0 * ((p - 1) % 3) - 3 + dx, 3.0 * ((p - 1) / 3) - 3 + dy, p == 5 ? VerticaleHelling : 4,
                 45.0 * p, 1e6);
      PaalLengte[p] = 12;
    }
    Camera3D = {};
    StandaardDraaiingsvector3D(Camera3D, false);
    const TPuntenLijst3D l = OpbouwenPuntenLijst3D();
    const TGrenzen3D g = BepalenGrenzen3D(l.Punten3D, l.AantalPunten3D);
    BepalenKijkpunt3D(Camera3D, g);
    BepalenOogpunt3D(Camera3D, g);
    InstellenCamera3D(Camera3D);
    std::vector<std::pair<double, double>> punten;
    for (int i = 1; i <= l.AantalPunten3D; ++i) {
      const Homogeen3D h = ProjecterenPunt3D(Camera3D, l.Punten3D[static_cast<std::size_t>(i)]);
      punten.emplace_back(h.a / h.w, h.b / h.w);
    }
    return std::pair{Camera3D, punten};
  };
  const auto [thuis, thuisPunten] = beeld(0, 0);
  const auto [ver, verPunten] = beeld(150000, 450000);
  EXPECT_NEAR(ver.Kijkpunt.X - thuis.Kijkpunt.X, 150000, 1e-6);
  EXPECT_NEAR(ver.Kijkpunt.Y - thuis.Kijkpunt.Y, 450000, 1e-6);
  EXPECT_NEAR(ver.Oogpunt.X - ver.Kijkpunt.X, thuis.Oogpunt.X - thuis.Kijkpunt.X, 1e-6);
  EXPECT_NEAR(ver.Oogpunt.Y - ver.Kijkpunt.Y, thuis.Oogpunt.Y - thuis.Kijkpunt.Y, 1e-6);
  EXPECT_NEAR(ver.Oogpunt.Z - ver.Kijkpunt.Z, thuis.Oogpunt.Z - thuis.Kijkpunt.Z, 1e-9);
  EXPECT_NEAR(ver.Ooghoek, thuis.Ooghoek, 1e-12);
  // An oblique view of a group some 20 m across from 50 diagonals away.
  EXPECT_GT(thuis.Ooghoek * 180 / std::numbers::pi, 0.5);
  ASSERT_EQ(verPunten.size(), thuisPunten.size());
  for (std::size_t i = 0; i < verPunten.size(); ++i) {
    EXPECT_NEAR(verPunten[i].first, thuisPunten[i].first, 1e-6) << i;
    EXPECT_NEAR(verPunten[i].second, thuisPunten[i].second, 1e-6) << i;
  }
}

TEST(Camera3D, DegenerateFramesKeepThePreviousAxesAndATinyAngleBecomesFiveDegrees) {
  TCamera3D c;
  c.Oogpunt = {10, 0, 0};
  c.Draaiingsvector = {0, 0, 1};
  c.Ooghoek = 0.5;
  InstellenCamera3D(c);
  const Punt3D u = c.AsU, v = c.AsV;
  EXPECT_NEAR(std::hypot(u.X, u.Y, u.Z), 1, 1e-15);
  // The rotation vector along the view direction: no new horizontal axis.
  c.Draaiingsvector = {-1, 0, 0};
  c.Ooghoek = 1e-11;
  InstellenCamera3D(c);
  EXPECT_EQ(c.AsU, u);
  EXPECT_EQ(c.AsV, v);
  EXPECT_EQ(c.Ooghoek, 0.087);
  EXPECT_DOUBLE_EQ(c.c, 1 / std::tan(0.0435));
}

// eye, view point, rotation vector, angle, point; expected a/w, b/w, w.
// Output of camera3d_referentie.py.
constexpr double referentie[][16] = {
    {500.0, 400.0, 600.0, 0.0, 0.0, 5.0, 1.0, 1.0, -1.0, 0.011440032773883117, 0.0, 0.0, 10.0, -0.06770036922757758, -0.7323164430616146, 870.6816778872931},
    {38.826807645248806, -10.000560402898707, 8.86201827742321, 3.5978667354276137, -2.7146079663539933, 0.15717284023519795, 0.16746097114721215, 0.8943990439534582, -0.9356372202874645, 0.14996832188648385, -3.598316813683324, 6.501840361127005, 6.862991754840159, -3.4543890013591905, -0.21486345669669857, 44.099200140096},
    {-36.4608820165202, 41.95400200435657, 2.7769344520978123, 4.678965934609309, 4.345193264078986, -4.070785537513552, 0.9487277821484299, -0.04251123427780734, -0.6877777208280054, 0.72513234469604, -8.513605228128265, 4.977490409681508, 0.8884509830671092, -0.18860993854104627, -0.49919724273989263, 45.46616219777627},
    {-39.06181496928354, -27.36410697055772, 0.6572249859240316, 2.784954586353175, -2.2493032251806175, -3.933311805520897, -0.29052312855926, -0.8619369922707019, -0.3288311591686295, 1.3141737087720835, -6.325108351728144, -3.965320832039061, 5.463801589042429, -0.17497146318237605, -0.24325613475143656, 39.484073364820745},
    {-29.634830483010344, -38.51541013770778, -25.184125457642857, 1.1028156963472968, 2.1173149872708317, 1.7673325027638231, -0.8708213455047844, -0.4321309505145374, -0.7684214060176131, 0.8621468012430825, -2.6829775378401592, 5.024476149984984, 1.3721174951673358, 0.08431174885353501, 0.16023975955306435, 57.4842752753432},
    {8.228636408042753, -32.84381648895486, 4.2609149139190095, -4.3418205980730615, -3.9931264712334844, 3.5825812322798907, -0.651544771017551, -0.9979816276869169, 0.4317332489399861, 0.3189688239804853, -3.9831442528716776, 1.4928572864961858, 8.799641573051641, 1.008722045704801, -0.045768818902404466, 36.25009179788211},
    {-47.68305829388302, 14.942870086986417, -46.49641573609016, 2.7489607210937814, -1.344156418859904, -4.14207919867618, -0.2160647892849461, 0.3011499222799745, -0.7284782862615509, 0.6025559610587035, 5.611308642036008, 6.396471303664018, 4.5571046563518856, 0.45633187981404133, -0.06977013520285587, 73.54251429318117},
    {-2.9017669131600954, 20.49497588636534, -35.10487765815026, -1.1659536765460543, -1.8837567135838773, -3.6801955565379574, -0.9179944230774908, -0.8943142116190894, 0.9516574609430055, 0.5975614711492419, -3.6131859902963797, 3.123935850546637, 4.497824286555918, -0.7027590293915902, 0.07691409857819931, 42.26058943426118},
    {39.76195045612492, 41.19472378117386, -44.29952621058787, -2.5266856497336097, -1.1079754311242151, -1.9366326709236659, 0.11196704278566583, -0.517465129448389, 0.7976334782998697, 0.5260106364119888, 7.878159581321821, 8.512297996881138, 3.2200524793127254, 0.4571399789083401, 0.5456589253989661, 64.72213827965493},
    {-22.77199868137557, -44.32870551321946, 49.468213133052714, 4.228358158846328, -0.10234438374175259, -4.388364276978766, 0.5233871539209514, -0.4127122664519238, -0.12642150301089727, 1.4708258662810225, 8.356742115860808, 6.963047507159267, -8.5047748469248, -0.03894358476905159, -0.010674491070566764, 83.37524990958269},
    {15.259658405548933, 10.502373873098612, 21.66383803412117, -4.839952038773683, 4.126515559512496, -3.3128102365604417, -0.9971863773699297, 0.31444386470740837, 0.47452943964357974, 1.0906278366216258, -8.237693517194772, -5.399950778682532, 0.906950849295372, -0.5304534477845513, 0.09837158868156755, 33.41071922703841},
    {10.544144635807214, 23.963972669982454, -48.55438812899088, 1.5351986994761333, -2.860511760622997, -1.585907964770029, -0.6892750157658405, -0.007373556585205554, -0.48969151988637827, 0.9580983130447189, -4.28956554381392, -7.621534886460466, -3.4202669214236874, 0.10254924059153597, 0.2357516501574551, 56.54867496604348},
    {-20.288522715920465, -20.46471734969808, 49.42273673256898, 0.9119664689777967, 3.644255518927263, 1.4203418548578073, 0.9651353520663468, -0.019434845280265955, -0.0494537421066632, 0.44290953395945665, -5.1988094116282895, 8.16713205217967, -0.3794595914454355, -0.22001391041745497, -0.5398065163556969, 58.88977298573337},
};

TEST(Camera3D, ProjectionAgreesWithTheLookAtAndPerspectiveMatrices) {
  for (const auto& r : referentie) {
    TCamera3D c;
    c.Oogpunt = {r[0], r[1], r[2]};
    c.Kijkpunt = {r[3], r[4], r[5]};
    c.Draaiingsvector = {r[6], r[7], r[8]};
    c.Ooghoek = r[9];
    InstellenCamera3D(c);
    const Homogeen3D h = ProjecterenPunt3D(c, {r[10], r[11], r[12]});
    EXPECT_NEAR(h.a / h.w, r[13], 1e-12) << r[0];
    EXPECT_NEAR(h.b / h.w, r[14], 1e-12) << r[0];
    EXPECT_NEAR(h.w, r[15], 1e-12 * r[15]) << r[0];
  }
}

// True when q lies on the segment p1-p2 (homogeneous coordinates), within
// a relative tolerance.
bool OpSegment(const Homogeen3D& p1, const Homogeen3D& p2, const Homogeen3D& q) {
  const double d[3] = {p2.a - p1.a, p2.b - p1.b, p2.w - p1.w}, e[3] = {q.a - p1.a, q.b - p1.b, q.w - p1.w};
  int k = 0;
  for (int i = 1; i < 3; ++i)
    if (std::fabs(d[i]) > std::fabs(d[k])) k = i;
  const double t = e[k] / d[k];
  const double schaal = std::max({std::fabs(d[0]), std::fabs(d[1]), std::fabs(d[2]), 1.0});
  for (int i = 0; i < 3; ++i)
    if (std::fabs(e[i] - t * d[i]) > 1e-9 * schaal) return false;
  return t >= -1e-9 && t <= 1 + 1e-9;
}

bool Binnen(const Homogeen3D& p, double marge) {
  return std::fabs(p.a) <= p.w - marge && std::fabs(p.b) <= p.w - marge;
}

TEST(Camera3D, ClippedEndsLieInsideThePyramidAndOnTheSegment) {
  std::mt19937 gen(46);
  std::uniform_real_distribution<double> u(-10, 10);
  int getekend = 0, verworpen = 0;
  for (int k = 0; k < 20000; ++k) {
    const Homogeen3D p1{u(gen), u(gen), u(gen)}, p2{u(gen), u(gen), u(gen)};
    Homogeen3D q1 = p1, q2 = p2;
    if (Klippen3D(q1, q2)) {
      ++getekend;
      for (const Homogeen3D& q : {q1, q2}) {
        const double tol = 1e-9 * std::max(1.0, std::fabs(q.w));
        EXPECT_LE(std::fabs(q.a), q.w + tol);
        EXPECT_LE(std::fabs(q.b), q.w + tol);
        EXPECT_TRUE(OpSegment(p1, p2, q)) << k;
      }
    } else {
      ++verworpen;
      // Nothing of a rejected line lies well inside the pyramid.
      for (int s = 0; s <= 200; ++s) {
        const double t = s / 200.0;
        const Homogeen3D q{p1.a + t * (p2.a - p1.a), p1.b + t * (p2.b - p1.b), p1.w + t * (p2.w - p1.w)};
        EXPECT_FALSE(Binnen(q, 1e-6)) << k << " at " << t;
      }
    }
  }
  EXPECT_GT(getekend, 1000);
  EXPECT_GT(verworpen, 1000);
}

TEST(Camera3D, OutcodesAndTheLinesThatAreNotDrawn) {
  EXPECT_EQ(ClipCode3D(0, 0, 1), 0);
  EXPECT_EQ(ClipCode3D(-2, 0, 1), 1);
  EXPECT_EQ(ClipCode3D(2, 0, 1), 2);
  EXPECT_EQ(ClipCode3D(0, -2, 1), 4);
  EXPECT_EQ(ClipCode3D(0, 2, 1), 8);
  EXPECT_EQ(ClipCode3D(2, 2, 1), 10);
  EXPECT_EQ(ClipCode3D(0, 0, -1), 15) << "behind the eye every plane is crossed";
  // Both ends beyond a > w: nothing drawn, the ends untouched.
  Homogeen3D a{5, 0, 1}, b{7, 0.5, 2};
  EXPECT_FALSE(Klippen3D(a, b));
  EXPECT_EQ(a.a, 5);

  // A scene: eye on the X axis looking at the origin.
  TCamera3D c;
  c.Oogpunt = {10, 0, 0};
  c.Draaiingsvector = {0, 0, -1};
  c.Ooghoek = std::numbers::pi / 2;
  InstellenCamera3D(c);
  const TBeeldvlak3D v = InstellenViewport3D(614, 436);
  Pixel3D s1, s2;
  // A line from in front of the camera to behind it is cut, not dropped.
  ASSERT_TRUE(LijnNaarScherm3D(c, v, {}, {0, 0, 0}, {20, 0, 1}, true, s1, s2));
  EXPECT_EQ(s1, (Pixel3D{307, 236}));
  EXPECT_GE(s2.x, v.X0);
  EXPECT_LE(s2.x, v.Rechts);
  // Wholly behind the eye: not drawn; the same line as an axis is drawn.
  EXPECT_FALSE(LijnNaarScherm3D(c, v, {}, {20, 0, 0}, {30, 1, 1}, true, s1, s2));
  EXPECT_TRUE(LijnNaarScherm3D(c, v, {}, {20, 0, 0}, {30, 1, 1}, false, s1, s2));
  // The pan is added before the division: at w = 10 a shift of 1 moves the
  // picture by a tenth of the half width.
  ASSERT_TRUE(LijnNaarScherm3D(c, v, {1, 2}, {0, 0, 0}, {0, 0, 0}, true, s1, s2));
  EXPECT_EQ(s1, (Pixel3D{Afronden3D(307 + 30.6), Afronden3D(235.5 + 0.2 * 199.5)}));
}

TEST_F(Paal3D, PointListOfPilesCapAndLoads) {
  AantalPalen = 2;
  ZettenPaal(1, 0, 0, 1, 0, 1e6);  // rake 1:1 towards X: 45 degrees
  PaalLengte[1] = 10;
  ZettenPaal(2, 4, 2, -1e-36, 0, 1e6);  // a rake this small is vertical
  PaalLengte[2] = 5;
  const TPuntenLijst3D l = OpbouwenPuntenLijst3D();
  EXPECT_NEAR(l.Punten3D[2].X, 7.0710678118654755, 1e-12);
  EXPECT_NEAR(l.Punten3D[2].Z, 7.0710678118654755, 1e-12);
  EXPECT_EQ(l.Punten3D[4], (Punt3D{4, 2, 5}));
  // Cap corners: the heads' extents, upper rectangle first.
  EXPECT_EQ(l.Punten3D[5], (Punt3D{0, 0, 0}));
  EXPECT_EQ(l.Punten3D[7], (Punt3D{4, 2, 0}));
  // Lines: piles, then two rectangles without vertical edges.
  const std::vector<int> lijnen = {0, 1, -2, 3, -4, 5, -6, 5, -8, 6, -7, 7, -8, 9, -10, 9, -12, 10, -11, 11, -12};
  EXPECT_EQ(l.Lijnen3D, lijnen);
  EXPECT_EQ(l.EersteBelastingPunt, 0);
  EXPECT_DOUBLE_EQ(ModelGrenzen3D.maxX, 10 * std::sin(std::numbers::pi / 4));

  // Loads view: the arrows take the extents of the previous drawing, so the
  // first after the start have zero length.
  ModelGrenzen3D = {};
  PlotModus = {true, true, false};
  GekozenBelastingGeval = 1;
  Belastingen[1] = Componenten{{-100, 50, 0, 0, 0, 20}};  // Fz, Fx, Fy, Mz, Mx, My
  ReferentiePunt = {1, 2, 3};                             // Z 1, X 2, Y 3
  TPuntenLijst3D b = OpbouwenPuntenLijst3D();
  EXPECT_EQ(b.AantalPunten3D, 2 * 2 + 4 + 12);
  ASSERT_EQ(b.EersteBelastingPunt, 2 * 2 + 9);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(b.Punten3D[static_cast<std::size_t>(13 + k)], (Punt3D{2, 3, 1})) << k;
  // Next drawing: Fx = 50 of Fmax 100 along X over half the X extent.
  const TModelGrenzen3D m = ModelGrenzen3D;
  b = OpbouwenPuntenLijst3D();
  EXPECT_DOUBLE_EQ(b.Punten3D[14].X, 2 + 0.5 * 0.5 * (m.maxX - m.minX));
  EXPECT_DOUBLE_EQ(b.Punten3D[18].Z, 1 - 1.0 * 0.5 * (m.maxZ - m.minZ)) << "Fz = -100";
  EXPECT_EQ(b.Punten3D[20], (Punt3D{2, 3, 1})) << "Mx = 0";
  EXPECT_DOUBLE_EQ(b.Punten3D[22].Y, 3 + 0.4 * (m.maxY - m.minY)) << "My = Mmax";
  EXPECT_EQ(b.Lijnen3D.size(), 1u + 4 + 16 + 12);
  EXPECT_EQ(b.Lijnen3D[21], 13);
  EXPECT_EQ(b.Lijnen3D[22], -14);
}

// ---- The mouse -------------------------------------------------------------------

class Muis3D : public Paal3D {
 protected:
  void SetUp() override {
    Paal3D::SetUp();
    AantalPalen = 2;
    ZettenPaal(1, 1, 2, VerticaleHelling, 0, 1e6);
    PaalKoppen[1].x = 0.5;
    PaalLengte[1] = 10;
    ZettenPaal(2, 3, 4, VerticaleHelling, 0, 1e6);
    PaalLengte[2] = 8;
    // Pile 1 drawn from (100, 50) to (100, 150); pile 2 from (200, 50) to (300, 150).
    SchermPosities3D.X = {400, 100, 100, 200, 300};
    SchermPosities3D.Y = {300, 50, 150, 50, 150};
  }
};

TEST_F(Muis3D, APileLineIsFoundWithinTwoPixelsAndNeverBeyondItsEnds) {
  const struct {
    int x, y, paal;
  } gevallen[] = {
      {102, 100, 1}, {101, 60, 1}, {103, 100, 0}, {97, 100, 0},  // beside the vertical line
      {102, 158, 0},
      {100, 160, 0},  // beyond the toe
      {251, 99, 2},
      {253, 97, 0},  // the sloping line: 1.41 px, 4.2 px
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(ZoekStaafBijMuis3D(SchermPosities3D, 2, g.x, g.y), g.paal) << g.x << "," << g.y;
    const TMuisVondst3D v = ZoekenOnderMuis3D(g.x, g.y, 614, 436, 0);
    EXPECT_EQ(v.KeuzeStaaf, g.paal);
    EXPECT_EQ(v.Hint, g.paal ? Tekst(236) + std::to_string(g.paal) : Tekst(6130)) << g.x << "," << g.y;
  }
}

TEST_F(Muis3D, PileEndsNameTheirCoordinatesAndTheLowerEntryWins) {
  TMuisVondst3D v = ZoekenOnderMuis3D(101, 52, 614, 436, 0);
  EXPECT_TRUE(v.GevondenKnoop);
  EXPECT_EQ(v.GevondenPaal, 1);
  EXPECT_TRUE(v.Kruis);
  EXPECT_EQ(v.Hint, Tekst(46) + " (X=   1.000, Y=   2.000, Z=   0.500) [m]");
  v = ZoekenOnderMuis3D(100, 148, 614, 436, 0);
  EXPECT_EQ(v.GevondenPaal, 2);
  EXPECT_EQ(v.Hint, Tekst(46) + " (X=   1.000, Y=   2.000, Z=  10.500) [m]");
  // Two ends within reach: the lower entry.
  SchermPosities3D.X[3] = 101;
  SchermPosities3D.Y[3] = 51;
  EXPECT_EQ(ZoekenOnderMuis3D(100, 50, 614, 436, 0).GevondenPaal, 1);
  SchermPosities3D.X[1] = 104;
  EXPECT_EQ(ZoekenOnderMuis3D(100, 50, 614, 436, 0).GevondenPaal, 3);
}

TEST_F(Muis3D, PositionsBeyondTheImageCountOnItsEdgeButStayAsDrawn) {
  SchermPosities3D.X[1] = -40;  // head drawn left of the image
  SchermPosities3D.Y[1] = 100;
  SchermPosities3D.X[2] = 100;
  SchermPosities3D.Y[2] = 100;
  const TMuisVondst3D v = ZoekenOnderMuis3D(1, 100, 614, 436, 0);
  EXPECT_EQ(v.GevondenPaal, 1) << "the head counts at x = 0";
  EXPECT_EQ(SchermPosities3D.X[1], -40) << "not stored back";
  // The line test uses the drawn ends: the segment from -40 to 100 passes
  // under x = -20, which a clamped head at 0 would not reach.
  EXPECT_EQ(ZoekStaafBijMuis3D(SchermPosities3D, 2, -20, 101), 1);
}

TEST_F(Muis3D, LoadsViewTestsTheReferencePointFirstAndLoadTipsLast) {
  PlotModus = {true, true, false};
  const int n = 2;
  SchermPosities3D.X.resize(2 * n + 23);
  SchermPosities3D.Y.resize(2 * n + 23);
  for (int j = 1; j <= 6; ++j) {
    SchermPosities3D.X[static_cast<std::size_t>(2 * n + 16 + j)] = 500 + 20 * j;
    SchermPosities3D.Y[static_cast<std::size_t>(2 * n + 16 + j)] = 200;
  }
  Belastingen[1] = Componenten{{-100, 50, 7, 1, 12.3456, 20}};
  Belastingen[2] = Componenten{{0, 0, 0, 0, -8, 0}};
  ReferentiePunt = {1, 2, 3};
  TMuisVondst3D v = ZoekenOnderMuis3D(580, 201, 614, 436, 0);  // tip 4: Mx
  EXPECT_TRUE(v.GevondenBelasting);
  EXPECT_EQ(v.GevondenPaal, 4);
  EXPECT_EQ(v.Hint, "Mx=     12.346 [kN.m]");
  EXPECT_EQ(ZoekenOnderMuis3D(580, 200, 614, 436, 1).Hint, "Mx=     -8.000 [kN.m]") << "the selected tab's case";
  EXPECT_EQ(ZoekenOnderMuis3D(520, 200, 614, 436, 0).Hint, "Fx=     50.000 [kN]");
  EXPECT_EQ(ZoekenOnderMuis3D(560, 200, 614, 436, 0).Hint, "Fz=   -100.000 [kN]");
  // The reference point before anything else, pile ends before load tips.
  SchermPosities3D.X[0] = 100;
  SchermPosities3D.Y[0] = 51;
  v = ZoekenOnderMuis3D(100, 50, 614, 436, 0);
  EXPECT_TRUE(v.OorsprongGevonden);
  EXPECT_FALSE(v.GevondenKnoop);
  EXPECT_EQ(v.Hint, Tekst(268) + " (X=2.000000 Y=3.000000 Z=1.000000) [m]");
  SchermPosities3D.X[1] = 580;
  SchermPosities3D.Y[1] = 199;
  v = ZoekenOnderMuis3D(580, 200, 614, 436, 0);
  EXPECT_TRUE(v.GevondenKnoop);
  EXPECT_FALSE(v.GevondenBelasting);
  // In the geometry view the reference point and the tips are not tested.
  PlotModus = {true, false, false};
  SchermPosities3D.X[0] = 400;
  SchermPosities3D.Y[0] = 300;
  EXPECT_EQ(ZoekenOnderMuis3D(400, 300, 614, 436, 0).Hint, Tekst(6130));
  EXPECT_EQ(ZoekenOnderMuis3D(540, 200, 614, 436, 0).Hint, Tekst(6130));
}

TEST_F(Muis3D, DisplacementHintsAreUnmagnifiedAndLinesShowTheAxialForce) {
  PlotModus = {false, false, true};
  PlotCombinatie = false;
  GekozenBelastingGeval = 1;
  VergrotingsFactor = 500;
  VervormingenBasis.assign(2, Componenten{});
  VervormingenBasis[1] = Componenten{{0.002, 0.001, -0.0005, 0, 0, 0}};  // uZ, uX, uY
  PaalKrachtenBasis.assign(2, std::vector<double>{0, -123.4567, 55});
  BasisGeldig = {false, true};
  TMuisVondst3D v = ZoekenOnderMuis3D(100, 50, 614, 436, 0);
  EXPECT_EQ(v.Hint, Tekst(258) + " (0.001000,-0.000500,0.002000) [m]");
  v = ZoekenOnderMuis3D(100, 150, 614, 436, 0);
  EXPECT_EQ(v.Hint, Tekst(46) + " (1.000000,2.000000,10.500000) [m]");
  v = ZoekenOnderMuis3D(101, 100, 614, 436, 0);
  EXPECT_EQ(v.Hint, Tekst(71) + " 1" + Tekst(243) + "   -123.457 [kN]");
}

// A case the group is not stable for has no displacement and no forces:
// the tables still hold numbers (zeros, or an earlier run's), and a hint
// must not pass them off as a result. The pile is named; the toe keeps its
// coordinates, which are input.
TEST_F(Muis3D, ACaseWithoutAResultShowsNoDisplacementOrForceInTheHints) {
  PlotModus = {false, false, true};
  VergrotingsFactor = 500;
  VervormingenBasis.assign(3, Componenten{});
  VervormingenBasis[2] = Componenten{{0.002, 0.001, -0.0005, 0, 0, 0}};
  PaalKrachtenBasis.assign(3, std::vector<double>{0, -123.4567, 55});
  VervormingenCombinatie = VervormingenBasis;
  PaalKrachtenCombinatie = PaalKrachtenBasis;
  const struct {
    bool combinatie;
    std::vector<bool> basis, combi;
  } gevallen[] = {
      {false, {false, true, false}, {false, true, true}},  // base case 2 not stable
      {true, {false, true, true}, {false, true, false}},   // combination 2 not stable
      {false, {}, {}},                                     // never calculated
  };
  for (const auto& g : gevallen) {
    PlotCombinatie = g.combinatie;
    BasisGeldig = g.basis;
    CombinatieGeldig = g.combi;
    GekozenBelastingGeval = 2;
    EXPECT_EQ(ZoekenOnderMuis3D(100, 50, 614, 436, 1).Hint, Tekst(71) + " 1") << "head, combination " << g.combinatie;
    EXPECT_EQ(ZoekenOnderMuis3D(101, 100, 614, 436, 1).Hint, Tekst(71) + " 1") << "line, combination " << g.combinatie;
    EXPECT_EQ(ZoekenOnderMuis3D(100, 150, 614, 436, 1).Hint, Tekst(46) + " (1.000000,2.000000,10.500000) [m]");
  }
  // The other kind of case, which has its result, still tells it.
  PlotCombinatie = true;
  BasisGeldig = {false, true, false};
  CombinatieGeldig = {false, true, true};
  EXPECT_EQ(ZoekenOnderMuis3D(101, 100, 614, 436, 1).Hint, Tekst(71) + " 1" + Tekst(243) + "   -123.457 [kN]");
  EXPECT_EQ(ZoekenOnderMuis3D(100, 50, 614, 436, 1).Hint, Tekst(258) + " (0.001000,-0.000500,0.002000) [m]");
}

// A file may hold a rake of zero or below for a vertical pile, and the
// calculation takes such a pile as vertical. Its toe must then lie straight
// below its head everywhere a toe is shown: the toe list, the 3-D drawing and
// its hover hint, where a negative rake used to lean the other way.
TEST_F(Muis3D, PilesWithARakeOfZeroOrBelowStandVerticalInTheDrawingAndHints) {
  // Heads (X, Y, Z): (0, 0, 0), (2, 0, 0), (4, 0, 0); rakes -3, 0 and 0.75
  // towards X. Pile 3: tan(alpha) = 1/0.75, so with L = 5 its toe lies
  // 5 * 0.8 = 4 along X and 5 * 0.6 = 3 down from its head: (8, 0, 3).
  const std::string bestand =
      "Tarvelo\nRakes\n\n3 1 1 0\n1 3 1 1 90\n"
      "30000000 0.1 10 300000 -3 180\n0\n0\n0\n"
      "30000000 0.1 10 300000 0 270\n0\n2\n0\n"
      "30000000 0.1 5 600000 0.75 0\n0\n4\n0\n"
      "case\n-100\n0\n0\n0\n0\n0\n0\n0\n0\n"
      "0\n0\n0 0\n0 0\n0 0\n";
  std::ofstream(Pad("hellingen.TarveloIN"), std::ios::binary) << bestand;
  InlezenInvoerBestand(Pad("hellingen.TarveloIN"));
  ASSERT_EQ(AantalPalen, 3);
  ASSERT_EQ(PaalHelling[1], -3);
  ASSERT_EQ(PaalHelling[2], 0);

  const Punt3D voeten[] = {{}, {0, 0, 10}, {2, 0, 10}, {8, 0, 3}};  // X, Y, Z
  const TPuntenLijst3D l = OpbouwenPuntenLijst3D();
  // Drawn from (100, 50) / (200, 50) / (300, 50) down to y = 150.
  SchermPosities3D.X = {400, 100, 100, 200, 200, 300, 300};
  SchermPosities3D.Y = {300, 50, 150, 50, 150, 50, 150};
  for (int k = 1; k <= 3; ++k) {
    SCOPED_TRACE(k);
    const Punt3D& v = voeten[k];
    const VectorType toe = PaalVoet(k);  // stored order Z, X, Y
    EXPECT_NEAR(toe.x, v.Z, 1e-12);
    EXPECT_NEAR(toe.y, v.X, 1e-12);
    EXPECT_NEAR(toe.z, v.Y, 1e-12);
    EXPECT_NEAR(l.Punten3D[static_cast<std::size_t>(2 * k)].X, v.X, 1e-12);
    EXPECT_NEAR(l.Punten3D[static_cast<std::size_t>(2 * k)].Y, v.Y, 1e-12);
    EXPECT_NEAR(l.Punten3D[static_cast<std::size_t>(2 * k)].Z, v.Z, 1e-12);
    const TMuisVondst3D m = ZoekenOnderMuis3D(100 * k, 150, 614, 436, 0);
    EXPECT_EQ(m.GevondenPaal, 2 * k);
    EXPECT_EQ(m.Hint, Tekst(46) + " (X=" + (k == 3 ? "   8.000" : k == 2 ? "   2.000"
                                                                         : "   0.000") +
                          ", Y=   0.000, Z=" + (k == 3 ? "   3.000" : "  10.000") + ") [m]");
  }
}

}  // namespace
