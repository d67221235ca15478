// Whether a pile group carries its loads is a property of the group: not of
// where the origin of the coordinates lies, nor of the order of the piles.
// And a result far beyond small displacements says so.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <vector>

#include "TarveloTest.h"
#include "platform/Bestand.h"
#include "tarvelo/core/Bereiken.h"
#include "tarvelo/core/ResourceLocalizer.h"

using namespace tarvelo;

namespace {
bool Bevat(const std::string& tekst, const std::string& deel) { return tekst.find(deel) != std::string::npos; }

// Twelve piles on a 4 x 3 grid at 2 m, moved by (dx, dy): rakes 3:1 and 5:1
// in turn, leaning in four directions, EA/L from E, A and L; six cases in
// all components, referred to a point beside the group's middle.
void TwaalfPalen(double dx, double dy, double helling3 = 3, double helling5 = 5) {
  AantalPalen = 12;
  StijfheidsInvoer = 1;
  for (int i = 0; i < 12; ++i) {
    const int ix = i % 4, iy = i / 4, p = i + 1;
    PaalKoppen[p] = VectorType{0, -3.0 + 2 * ix + dx, -2.0 + 2 * iy + dy};
    PaalHelling[p] = i % 2 ? helling5 : helling3;
    PaalRichtingHoek[p] = 90.0 * ((i / 2 + iy) % 4);
    PaalEModulus[p] = 3.5e7;
    PaalOppervlak[p] = 0.16;
    PaalLengte[p] = 15 + 0.5 * (i % 3);
  }
  // Stored order Fz, Fx, Fy, Mz, Mx, My.
  const double lasten[6][6] = {{6000, 0, 0, 0, 0, 0}, {5000, 400, 0, 0, 0, 0}, {5000, 0, -300, 0, 0, 0}, {4000, 200, 150, 120, 0, 0}, {4500, 0, 0, 0, 800, -600}, {3000, -250, 300, -90, 400, 700}};
  AantalBelastingGevallen = 6;
  for (int c = 1; c <= 6; ++c)
    for (int k = 1; k <= 6; ++k) Belastingen[c][k] = lasten[c - 1][k - 1];
  ReferentiePunt = VectorType{0, dx + 0.4, dy - 0.3};
}

// The group in the tables turned by `draai` degrees about the vertical,
// moved by (dx, dy) in the plan and, when `omgekeerd`, numbered the other
// way round: heads, rake directions, the reference point and the loads'
// horizontal forces and moments all turn with it.
void Verplaatsen(double draai, double dx, double dy, bool omgekeerd) {
  const double c = std::cos(draai * std::numbers::pi / 180), s = std::sin(draai * std::numbers::pi / 180);
  const auto gedraaid = [&](const VectorType& k, double x0, double y0) {
    return VectorType{k.x, c * k.y - s * k.z + x0, s * k.y + c * k.z + y0};
  };
  const int n = AantalPalen;
  const auto koppen = PaalKoppen;
  const auto hellingen = PaalHelling, richtingen = PaalRichtingHoek, E = PaalEModulus, A = PaalOppervlak,
             L = PaalLengte, k = PaalStijfheid;
  for (int p = 1; p <= n; ++p) {
    const int q = omgekeerd ? n + 1 - p : p;
    PaalKoppen[q] = gedraaid(koppen[p], dx, dy);
    PaalHelling[q] = hellingen[p];
    PaalRichtingHoek[q] = richtingen[p] + draai;
    PaalEModulus[q] = E[p], PaalOppervlak[q] = A[p], PaalLengte[q] = L[p], PaalStijfheid[q] = k[p];
  }
  for (int g = 1; g <= AantalBelastingGevallen; ++g) {
    Componenten& b = Belastingen[g];
    const double Fx = b[2], Fy = b[3], Mx = b[5], My = b[6];
    b[2] = c * Fx - s * Fy, b[3] = s * Fx + c * Fy;
    b[5] = c * Mx - s * My, b[6] = s * Mx + c * My;
  }
  ReferentiePunt = gedraaid(ReferentiePunt, dx, dy);
}

// The six numbers of a printed displacement block after `kop` (X, Y, Z in
// m, then the angles about X, Y, Z in degrees), and the point the block
// says they are taken at.
struct Blok {
  std::array<double, 6> u{};
  std::string plaats;
  bool gevonden = false;
};
Blok LezenBlok(const std::string& r, const std::string& kop) {
  Blok b;
  std::size_t a = r.find(kop);
  if (a == std::string::npos) return b;
  const char* namen[6] = {"Horizontal  displacement X-axis = ", "Horizontal  displacement Y-axis = ",
                          "Vertical displacement    Z-axis = ", "Angle distortion  //     X-axis = ",
                          "Angle distortion  //     Y-axis = ", "Angle distortion  //     Z-axis = "};
  for (int i = 0; i < 6; ++i) {
    a = r.find(namen[i], a);
    if (a == std::string::npos) return b;
    a += std::strlen(namen[i]);
    b.u[static_cast<std::size_t>(i)] = std::strtod(r.c_str() + a, nullptr);
  }
  const std::string tekst = "In relation to the middle of the pile heads, at ";
  a = r.find(tekst, a);
  if (a == std::string::npos) return b;
  a += tekst.size();
  b.plaats = r.substr(a, r.find("\r\n", a) - a);
  b.gevonden = true;
  return b;
}

class StabilityTest : public TarveloTest {
 protected:
  void SetUp() override {
    TarveloTest::SetUp();
    RTFWeergave = false;
  }
  std::string Rapport(const std::string& naam = "group.TarveloOUT") {
    RekenenPalenplan(naam);
    return platform::LezenBestandGeheel(Pad(naam));
  }
};
}  // namespace

// A site plan in national-grid coordinates is the same group as the one
// drawn about its own middle: every case is carried with the same pile
// forces, and each head moves as much, up to the largest coordinate the
// input takes. (About the origin the stiffness's rotational terms are
// 1E+11 times its translational ones there; solved that way every case
// came out "not stable".)
TEST_F(StabilityTest, AGroupFarFromTheOriginHasTheForcesOfTheSameGroupAtIt) {
  TwaalfPalen(0, 0);
  Rapport("here.TarveloOUT");
  ASSERT_TRUE(BerekeningGereed);
  const auto krachten = PaalKrachtenBasis;
  std::array<std::array<VectorType, 13>, 7> beweging{};
  for (int c = 1; c <= 6; ++c) {
    ASSERT_TRUE(BasisGeldig[c]) << c;
    for (int p = 1; p <= 12; ++p) beweging[c][p] = OpgeslagenKopVerplaatsing(p, c, false);
  }
  // Case 2, 400 kN along X: the piles must push back 400 kN along X in all.
  double somX = 0;
  for (int p = 1; p <= 12; ++p) somX -= krachten[2][p] * std::sin(HellingsHoeken[p]) * std::cos(RichtingsHoeken[p]);
  EXPECT_NEAR(somX, 400, 1e-6);

  const std::pair<double, double> verschuivingen[] = {
      {1e4, 1e4}, {3e4, 3e4}, {155000, 463000}, {-999990, 999990}, {999993, -999992}};
  for (const auto& [dx, dy] : verschuivingen) {
    TwaalfPalen(dx, dy);
    const std::string r = Rapport("there.TarveloOUT");
    ASSERT_TRUE(BerekeningGereed) << dx;
    EXPECT_FALSE(Bevat(r, "not stable")) << dx;
    for (int c = 1; c <= 6; ++c) {
      ASSERT_TRUE(BasisGeldig[c]) << dx << " case " << c;
      for (int p = 1; p <= 12; ++p) {
        EXPECT_NEAR(PaalKrachtenBasis[c][p], krachten[c][p], 1e-3) << dx << " case " << c << " pile " << p;
        const VectorType d = OpgeslagenKopVerplaatsing(p, c, false);
        EXPECT_NEAR(d.x, beweging[c][p].x, 1e-7) << dx << " case " << c << " pile " << p;
        EXPECT_NEAR(d.y, beweging[c][p].y, 1e-7) << dx << " case " << c << " pile " << p;
        EXPECT_NEAR(d.z, beweging[c][p].z, 1e-7) << dx << " case " << c << " pile " << p;
      }
    }
  }
}

// Four piles raked 3:1, one at each corner of a square, leaning 10, 280,
// 190 and 100 degrees: four axial forces cannot hold a cap in six
// directions. Numbered in any of the 24 orders, the group is a mechanism
// under its 1000 kN and says the same. (The elimination's zero pivot, or a
// pivot of rounding noise, once depended on the order: some orders printed
// a "result" of a few centimetres and tenths of a degree.)
TEST_F(StabilityTest, AMechanismIsOneInEveryOrderOfItsPiles) {
  struct Paal {
    double X, Y, richting;
  };
  const std::array<Paal, 4> palen = {{{1, 1, 10}, {-1, 1, 280}, {-1, -1, 190}, {1, -1, 100}}};
  std::array<int, 4> volgorde = {0, 1, 2, 3};
  AantalPalen = 4;
  Belastingen[1][1] = 1000;
  std::string eerste;
  int orden = 0;
  do {
    for (int p = 1; p <= 4; ++p) {
      const Paal& q = palen[static_cast<std::size_t>(volgorde[static_cast<std::size_t>(p - 1)])];
      ZettenPaal(p, q.X, q.Y, 3, q.richting, 4e5);
    }
    const std::string r = Rapport();
    ++orden;
    EXPECT_TRUE(BerekeningGereed) << orden;
    EXPECT_FALSE(BasisGeldig[1]) << orden;
    const std::size_t a = r.find("** The pile group is not stable for load case no.   1");
    const std::size_t b = r.find("Think for instance", a);
    ASSERT_LT(b, std::string::npos) << orden;
    const std::string blok = r.substr(a, b - a);
    // Their axes balance the load: the cap is only free to move.
    EXPECT_TRUE(Bevat(blok, "The cap can ")) << orden;
    EXPECT_FALSE(Bevat(blok, "equilibrium")) << orden;
    if (eerste.empty()) eerste = blok;
    EXPECT_EQ(blok, eerste) << orden;
  } while (std::next_permutation(volgorde.begin(), volgorde.end()));
  EXPECT_EQ(orden, 24);
}

// A result far from small displacements is printed with a warning under
// its displacements: a cap turned by more than 0.05 rad, or a head moved by
// more than a tenth of its pile's length. A group within both has none.
TEST_F(StabilityTest, AResultBeyondSmallDisplacementsCarriesItsWarning) {
  const std::string draai = "Warning: the cap turns here by ", kop = "Warning: the head of pile no. ";
  struct Geval {
    const char* naam;
    void (*zetten)();
    bool rotatie, verplaatsing;
  } gevallen[] = {
      {"the example", [] { InitialiserenVoorbeeld(); }, false, false},
      // Rakes of 1:20,000 barely hold the cap sideways: the piles' tiny
      // horizontal components turn it about the vertical by tens of
      // radians, each head many metres.
      {"rakes of 1:20,000",
       [] {
         TwaalfPalen(0, 0, 20000, 20000);
         AantalBelastingGevallen = 1;
         Belastingen[1] = Componenten{};
         Belastingen[1][1] = 6000;
       },
       true, true},
      // The example's piles 1000 times softer: case 1 sinks the cap
      // 2.052 m without a tilt, more than a tenth of the 13.72 m piles.
      {"soft piles",
       [] {
         InitialiserenVoorbeeld();
         for (int p = 1; p <= 20; ++p) PaalEModulus[p] = 4e4;
         AantalBelastingGevallen = 1;
       },
       false, true},
  };
  for (const auto& g : gevallen) {
    opname.meldingen.clear();
    g.zetten();
    RTFWeergave = false;
    const std::string r = Rapport();
    ASSERT_TRUE(BerekeningGereed) << g.naam;
    ASSERT_TRUE(BasisGeldig[1]) << g.naam;
    const std::string eerste = r.substr(r.find("LOAD CASE no.:   1"));
    EXPECT_EQ(Bevat(eerste, draai), g.rotatie) << g.naam;
    EXPECT_EQ(Bevat(eerste, kop), g.verplaatsing) << g.naam;
    // The numbers stay: the pile table follows the warnings.
    EXPECT_TRUE(Bevat(eerste, "Pile number")) << g.naam;
  }
  // In Dutch too, naming one of the shortest piles (13.72 m, the vertical
  // ones), which sink as far as the others.
  TaalOffset = 10000;
  TaalKeuzeNr = 1;
  const std::string nl = Rapport();
  EXPECT_TRUE(Bevat(nl, "Waarschuwing: de kop van paal nr. "));
  EXPECT_TRUE(Bevat(nl, " verplaatst hier 2.052 m, meer dan een tiende van zijn lengte van 13.72 m"));
  TaalOffset = 20000;
  TaalKeuzeNr = 2;
}

// The same group wherever it lies, however its axes are turned and its
// piles numbered: every case gets the same pile forces, the same verdict
// and, at the middle of its pile heads, where the report now takes them, the
// same displacements turned with it. Independently of the solution, the
// printed forces balance the load about that printed middle.
TEST_F(StabilityTest, AGroupTurnedMovedAndRenumberedKeepsItsForcesVerdictAndDisplacements) {
  struct Groep {
    const char* naam;
    void (*zetten)();
  } groepen[] = {{"twelve raked piles", [] { TwaalfPalen(0, 0); }},
                 // With a fourth case: case 1 and a moment of 0.004 kNm about
                 // X, which tilts the cap by some 3E-10 rad under its 2 mm of
                 // settlement: a real rotation, printed wherever the group
                 // lies (0.3 mm at 1E+06 m).
                 {"the example", [] {
                    InitialiserenVoorbeeld();
                    AantalBelastingGevallen = 4;
                    Belastingen[4] = Componenten{};
                    Belastingen[4][1] = 16000;
                    Belastingen[4][5] = 0.004;
                  }}};
  const double draaien[] = {0, 15.65, 90};
  const std::pair<double, double> plaatsen[] = {{0, 0}, {155000, 463000}, {999000, -999100}};
  for (const Groep& groep : groepen) {
    groep.zetten();
    const std::string basis = Rapport("base.TarveloOUT");
    ASSERT_TRUE(BerekeningGereed) << groep.naam;
    const int n = AantalPalen, gevallen = AantalBelastingGevallen;
    const auto krachten = PaalKrachtenBasis;
    std::vector<Blok> blokken(static_cast<std::size_t>(gevallen) + 1);
    for (int c = 1; c <= gevallen; ++c) {
      ASSERT_TRUE(BasisGeldig[c]) << groep.naam << " case " << c;
      blokken[static_cast<std::size_t>(c)] = LezenBlok(basis, "LOAD CASE no.:" + std::string(c < 10 ? "   " : "  ") + std::to_string(c));
    }
    for (double draai : draaien)
      for (const auto& [dx, dy] : plaatsen)
        for (bool omgekeerd : {false, true}) {
          const std::string wat = std::string(groep.naam) + ", turned " + std::to_string(draai) + ", at " +
                                  std::to_string(dx) + (omgekeerd ? ", reversed" : "");
          groep.zetten();
          Verplaatsen(draai, dx, dy, omgekeerd);
          const std::string r = Rapport();
          ASSERT_TRUE(BerekeningGereed) << wat;
          EXPECT_FALSE(Bevat(r, "not stable")) << wat;
          const double cd = std::cos(draai * std::numbers::pi / 180), sd = std::sin(draai * std::numbers::pi / 180);
          for (int c = 1; c <= gevallen; ++c) {
            ASSERT_TRUE(BasisGeldig[c]) << wat << " case " << c;
            double grootste = 0;
            for (int p = 1; p <= n; ++p) grootste = std::max(grootste, std::fabs(krachten[c][p]));
            for (int p = 1; p <= n; ++p)
              EXPECT_NEAR(PaalKrachtenBasis[c][omgekeerd ? n + 1 - p : p], krachten[c][p], 1e-7 * grootste)
                  << wat << " case " << c << " pile " << p;
            // Both groups are symmetric about their middle, which therefore
            // turns and moves with them.
            const Blok b = LezenBlok(r, "LOAD CASE no.:" + std::string(c < 10 ? "   " : "  ") + std::to_string(c));
            ASSERT_TRUE(b.gevonden) << wat << " case " << c;
            char plaats[96];
            std::snprintf(plaats, sizeof plaats, "X = %.3f, Y = %.3f, Z = 0.000 m", dx, dy);
            EXPECT_EQ(b.plaats, plaats) << wat;
            const std::array<double, 6>& u0 = blokken[static_cast<std::size_t>(c)].u;
            if (c == 4) {
              EXPECT_GT(std::hypot(b.u[3], b.u[4]), 1e-8) << wat;  // degrees
            }
            const std::array<double, 6> verwacht = {cd * u0[0] - sd * u0[1], sd * u0[0] + cd * u0[1], u0[2],
                                                    cd * u0[3] - sd * u0[4], sd * u0[3] + cd * u0[4], u0[5]};
            const double schuif = std::max({std::fabs(u0[0]), std::fabs(u0[1]), std::fabs(u0[2])}),
                         draaiing = std::max({std::fabs(u0[3]), std::fabs(u0[4]), std::fabs(u0[5])});
            for (std::size_t i = 0; i < 6; ++i)
              EXPECT_NEAR(b.u[i], verwacht[i], 2e-5 * (i < 3 ? schuif : draaiing)) << wat << " case " << c << " component " << i;
            // Equilibrium of the printed forces (three decimals) about the
            // printed middle: -sum N e = F, -sum N (r - m) x e = M.
            std::array<double, 6> som{};
            for (int p = 1; p <= n; ++p) {
              const double N = PaalKrachtenBasis[c][p];
              const double a = HellingsHoek(PaalHelling[p]), be = PaalRichtingHoek[p] * std::numbers::pi / 180;
              const double ex = std::sin(a) * std::cos(be), ey = std::sin(a) * std::sin(be), ez = std::cos(a);
              const double rx = PaalKoppen[p].y - dx, ry = PaalKoppen[p].z - dy, rz = PaalKoppen[p].x;
              som[0] -= N * ex, som[1] -= N * ey, som[2] -= N * ez;
              som[3] -= N * (ry * ez - rz * ey), som[4] -= N * (rz * ex - rx * ez), som[5] -= N * (rx * ey - ry * ex);
            }
            const Componenten& F = Belastingen[c];
            const double qx = ReferentiePunt.y - dx, qy = ReferentiePunt.z - dy, qz = ReferentiePunt.x;
            const std::array<double, 6> last = {F[2], F[3], F[1], F[5] + qy * F[1] - qz * F[3],
                                                F[6] + qz * F[2] - qx * F[1], F[4] + qx * F[3] - qy * F[2]};
            for (std::size_t i = 0; i < 6; ++i)
              EXPECT_NEAR(som[i], last[i], 1e-6 * (std::fabs(last[i]) + 1e3)) << wat << " case " << c << " component " << i;
          }
        }
  }
}

// Four vertical piles at the corners of a 4 m square and four raked 1:20,000
// in a pinwheel at the middles of its sides, each k = 1E+05 kN/m: a
// near-mechanism. Along X the two raked piles that lean along X give
// 2 k s^2 (s^2 = 1 / (1 + 20,000^2)), coupled to the tilt about X by
// -4 k c s against the tilt stiffness 24 k c^2 of all eight (c^2 = 1 - s^2):
// the cap yields to H with H / (k s^2 (2 - 2 c^2 / 3)), 30.0 m for
// 0.01 kN, and so along Y. A horizontal load moves it some 100 m; whether
// that is beyond the 100 m bound is a matter of its length, the same
// whichever way the axes point. (Tested per component, a movement of
// 103.6 m at 45 degrees to the axes was within the bound, turned onto an
// axis beyond it.)
TEST_F(StabilityTest, TheBoundOfAHundredMetresIsOnTheLengthOfTheMovementInEveryTurn) {
  const auto zetten = [](double H) {
    AantalPalen = 8;
    const double hoek[4][2] = {{2, 2}, {-2, 2}, {-2, -2}, {2, -2}};
    for (int p = 1; p <= 4; ++p) ZettenPaal(p, hoek[p - 1][0], hoek[p - 1][1], VerticaleHelling, 0, 1e5);
    const double zijde[4][3] = {{2, 0, 90}, {0, 2, 180}, {-2, 0, 270}, {0, -2, 0}};
    for (int p = 5; p <= 8; ++p) ZettenPaal(p, zijde[p - 5][0], zijde[p - 5][1], 20000, zijde[p - 5][2], 1e5);
    AantalBelastingGevallen = 1;
    Belastingen[1] = Componenten{};
    Belastingen[1][1] = 400;
    Belastingen[1][2] = Belastingen[1][3] = H / std::sqrt(2.0);
  };
  // 0.01 kN moves the cap by L0 metres, along the diagonal.
  zetten(0.01);
  const Blok ijk = LezenBlok(Rapport(), "LOAD CASE no.:   1");
  ASSERT_TRUE(BasisGeldig[1] && ijk.gevonden);
  const double L0 = std::hypot(ijk.u[0], ijk.u[1], ijk.u[2]);
  const double s2 = 1 / (1 + 20000.0 * 20000.0);
  EXPECT_NEAR(L0, 0.01 / (1e5 * s2 * (2 - 2 * (1 - s2) / 3)), 1e-5 * L0);
  EXPECT_NEAR(ijk.u[0], ijk.u[1], 1e-5 * L0);
  for (const double lengte : {96.0, 103.6}) {
    for (const double draai : {0.0, 15.65, 45.0, 90.0}) {
      zetten(0.01 * lengte / L0);
      Verplaatsen(draai, 0, 0, false);
      const std::string r = Rapport();
      ASSERT_TRUE(BerekeningGereed) << lengte << " at " << draai;
      EXPECT_EQ(BasisGeldig[1], lengte < 100) << lengte << " at " << draai;
      if (lengte > 100) {
        // Beyond it the components that carry the movement are named: both
        // horizontal ones, each below 100 m, but where the turn puts the
        // load along Y.
        EXPECT_EQ(Bevat(r, "Force equilibrium into X-direction is not present !!"), draai != 45) << draai;
        EXPECT_TRUE(Bevat(r, "Force equilibrium into Y-direction is not present !!")) << draai;
        EXPECT_FALSE(Bevat(r, "Z-direction")) << draai;
      } else {
        const Blok b = LezenBlok(r, "LOAD CASE no.:   1");
        EXPECT_NEAR(std::hypot(b.u[0], b.u[1], b.u[2]), lengte, 1e-3) << draai;
      }
    }
  }
}

// A mechanism under a load its piles balance has its equilibrium: what it
// lacks is that the cap is free to move, and the report names each free
// movement, where it once said "Force equilibrium into Y-direction is not
// present". The names are those of the group: moved far out, the axes pass
// through the group's own points.
TEST_F(StabilityTest, AMechanismUnderALoadItsPilesBalanceNamesItsFreeMovements) {
  struct Geval {
    const char* naam;
    void (*zetten)();
    std::vector<std::string> regels;
  } gevallen[] = {
      // Three piles in the plane Y = 0, two of them raked 3:1 along X, under
      // 900 kN down and 60 kN along X: they hold the cap in that plane; out
      // of it, it slides along Y and turns about X and about Z through any
      // point of the line of the heads, named at the middle of the heads.
      {"a plane group",
       [] {
         AantalPalen = 3;
         ZettenPaal(1, -2, 0, 3, 0, 1e5);
         ZettenPaal(2, 0, 0, VerticaleHelling, 0, 1e5);
         ZettenPaal(3, 2, 0, 3, 0, 1e5);
         Belastingen[1][1] = 900;
         Belastingen[1][2] = 60;
       },
       {"The cap can turn freely about an axis along the X-axis through the point X = %x, Y = %y, Z = 0.000 m: no "
        "pile resists that rotation.",
        "The cap can turn freely about an axis along the Z-axis through the point X = %x, Y = %y, Z = 0.000 m: no "
        "pile resists that rotation.",
        "The cap can move freely along the Y-axis: no pile resists that movement."}},
      // Four piles at (+-3, +-4) raked 2:1 towards the vertical through the
      // middle, and a vertical one on it: every axis passes through the
      // point 10 m below the middle (5 m out at 2:1). A vertical load
      // through it is carried; the cap turns freely about every axis
      // through that point.
      {"axes meeting in one point",
       [] {
         AantalPalen = 5;
         const double kop[4][2] = {{3, 4}, {-3, 4}, {-3, -4}, {3, -4}};
         for (int p = 1; p <= 4; ++p)
           ZettenPaal(p, kop[p - 1][0], kop[p - 1][1], 2,
                      std::atan2(-kop[p - 1][1], -kop[p - 1][0]) * 180 / std::numbers::pi, 1e5);
         ZettenPaal(5, 0, 0, VerticaleHelling, 0, 2e5);
         Belastingen[1][1] = 1000;
       },
       {"The cap can turn freely about an axis along the X-axis through the point X = %x, Y = %y, Z = 10.000 m: no "
        "pile resists that rotation.",
        "The cap can turn freely about an axis along the Y-axis through the point X = %x, Y = %y, Z = 10.000 m: no "
        "pile resists that rotation.",
        "The cap can turn freely about an axis along the Z-axis through the point X = %x, Y = %y, Z = 0.000 m: no "
        "pile resists that rotation."}},
  };
  const auto zetten = [](const Geval& g) {
    ReferentiePunt = VectorType{};
    Belastingen[1] = Componenten{};
    g.zetten();
  };
  for (const Geval& g : gevallen)
    for (const auto& [dx, dy] : {std::pair{0.0, 0.0}, std::pair{155000.0, 463000.0}}) {
      zetten(g);
      Verplaatsen(0, dx, dy, false);
      const std::string r = Rapport();
      ASSERT_TRUE(BerekeningGereed) << g.naam;
      EXPECT_FALSE(BasisGeldig[1]) << g.naam;
      const std::size_t a = r.find("** The pile group is not stable for load case no.   1\r\n\r\n");
      const std::size_t b = r.find("Think for instance", a);
      ASSERT_LT(b, std::string::npos) << g.naam;
      const std::string blok = r.substr(a, b - a);
      EXPECT_FALSE(Bevat(blok, "equilibrium")) << g.naam << "\n"
                                               << blok;
      char x[32], y[32];
      std::snprintf(x, sizeof x, "%.3f", dx);
      std::snprintf(y, sizeof y, "%.3f", dy);
      std::string verwacht = "** The pile group is not stable for load case no.   1\r\n\r\n";
      for (std::string regel : g.regels) verwacht += Vervangen(Vervangen(regel, "%x", x), "%y", y) + "\r\n";
      EXPECT_EQ(blok, verwacht + "\r\n") << g.naam << " at " << dx;
    }
  // In Dutch, from the message table.
  zetten(gevallen[0]);
  TaalOffset = 10000;
  TaalKeuzeNr = 1;
  const std::string nl = Rapport();
  TaalOffset = 20000;
  TaalKeuzeNr = 2;
  EXPECT_TRUE(Bevat(nl, "De poer kan vrij verschuiven langs de Y-as: geen paal verzet zich tegen die beweging."));
  EXPECT_TRUE(Bevat(nl, "De poer kan vrij draaien om een as langs de X-as door het punt X = 0.000, Y = 0.000, Z = 0.000 m"));
}

// Piles in two planes through one line are free to turn about that line
// and to slide along it, whichever way the line runs in the plan. Here the
// line runs along X, 10 m below the heads under Y = 0: three vertical piles
// in the plane Y = 0 and three raked 4:1 from Y = 2.5 towards -Y, which
// reach Y = 0 at that depth (2.5 = 10 / 4). Turned in the plan by 0, 15.65,
// 37.3 and 90 degrees about the origin (which keeps the line under it), the
// group names the same two movements turned with it: a pure rotation about
// the line through the point of it nearest the middle of the heads,
// (0, 0, 10) at every turn, and a slide along it. (The slide once stayed in
// the rotation as a screw of 12/tan(turn) m per radian.) The vertical load
// at the origin acts through the line, so the piles could balance it.
TEST_F(StabilityTest, TwoPlanesOfPilesThroughOneLineNameTheSameFreeMovementsAtEveryTurn) {
  for (double draai : {0.0, 15.65, 37.3, 90.0}) {
    AantalPalen = 6;
    for (int i = 0; i < 3; ++i) {
      ZettenPaal(i + 1, -3.0 + 3 * i, 0, VerticaleHelling, 0, 1e5);
      ZettenPaal(i + 4, -3.0 + 3 * i, 2.5, 4, 270, 1e5);
    }
    ReferentiePunt = VectorType{};
    Belastingen[1] = Componenten{};
    Belastingen[1][1] = 900;
    Verplaatsen(draai, 0, 0, false);
    const std::string wat = "turned " + std::to_string(draai);
    const std::string r = Rapport();
    ASSERT_TRUE(BerekeningGereed) << wat;
    const std::vector<Componenten> vrij = VrijeBewegingen();
    ASSERT_EQ(vrij.size(), 2u) << wat;
    // Stored order (Z, X, Y): the rotation about, and the slide along,
    // (cos, sin, 0); no slide goes with the rotation.
    const double c = std::cos(draai * std::numbers::pi / 180), s = std::sin(draai * std::numbers::pi / 180);
    const Componenten& draaiing = vrij[0];
    const double omvang = std::hypot(draaiing[5], draaiing[6]);
    EXPECT_NEAR(draaiing[4], 0, 1e-12) << wat;
    EXPECT_NEAR(std::fabs(draaiing[5] * s - draaiing[6] * c) / omvang, 0, 1e-9) << wat;
    EXPECT_NEAR((draaiing[2] * draaiing[5] + draaiing[3] * draaiing[6]) / omvang, 0, 1e-9) << wat;
    const Componenten& schuif = vrij[1];
    EXPECT_TRUE(schuif[4] == 0 && schuif[5] == 0 && schuif[6] == 0) << wat;
    EXPECT_NEAR(std::fabs(schuif[2] * s - schuif[3] * c) / std::hypot(schuif[2], schuif[3]), 0, 1e-9) << wat;

    const std::size_t a = r.find("** The pile group is not stable for load case no.   1\r\n\r\n");
    const std::size_t b = r.find("Think for instance", a);
    ASSERT_LT(b, std::string::npos) << wat;
    char richting[80];
    if (draai == 0)
      std::snprintf(richting, sizeof richting, "the X-axis");
    else if (draai == 90)
      std::snprintf(richting, sizeof richting, "the Y-axis");
    else
      std::snprintf(richting, sizeof richting, "the direction (X, Y, Z) = (%.4f, %.4f, 0.0000)", c, s);
    EXPECT_EQ(r.substr(a, b - a),
              "** The pile group is not stable for load case no.   1\r\n\r\n"
              "The cap can turn freely about an axis along " +
                  std::string(richting) +
                  " through the point X = 0.000, Y = 0.000, Z = 10.000 m: no pile resists "
                  "that rotation.\r\nThe cap can move freely along " +
                  richting + ": no pile resists that movement.\r\n\r\n")
        << wat;
  }
}

// Where EA/L is entered as such, the piles have no length to measure a head
// movement against: beyond 1 m the report warns as it does beyond a tenth
// of a pile's length. The example with its stiffness entered and 25,000
// times softer sinks 25,000 x 2.052067E-03 = 51.30 m under case 1; 400
// times softer, 0.82 m, within the bound.
TEST_F(StabilityTest, AHeadMovementBeyondOneMetreWarnsWhereEALIsEntered) {
  for (const double zachter : {25000.0, 400.0}) {
    InitialiserenVoorbeeld();
    StijfheidsInvoer = 0;
    for (int p = 1; p <= 20; ++p) PaalStijfheid[p] = PaalEModulus[p] * PaalOppervlak[p] / PaalLengte[p] / zachter;
    AantalBelastingGevallen = 1;
    const std::string r = Rapport();
    ASSERT_TRUE(BasisGeldig[1]) << zachter;
    const Blok b = LezenBlok(r, "LOAD CASE no.:   1");
    EXPECT_NEAR(b.u[2], 2.052067418e-03 * zachter, 1e-5 * zachter) << zachter;
    EXPECT_FALSE(Bevat(r, "more than a tenth of its length")) << zachter;
    EXPECT_FALSE(Bevat(r, "Warning: the cap turns")) << zachter;
    const bool waarschuwing = Bevat(r,
                                    " moves here by 51.302 m, more than 1 m, the bound where EA/L is entered "
                                    "without the pile's length (a tenth of a 10 m pile)");
    EXPECT_EQ(waarschuwing, zachter > 1000) << r;
    EXPECT_EQ(Bevat(r, "Warning: the head of pile no. "), zachter > 1000) << zachter;
  }
}

// The loads of a large group on a site plan far from the origin are judged
// about the group's middle: 10,000 vertical piles on a grid of 1 m around
// (999,000; -999,100) carry 1.5E+06 kN, 150 kN each (about the origin that
// load is 1.5E+12 kNm). A load beyond the bound about the middle is still
// refused, the message naming the middle.
TEST_F(StabilityTest, LoadsAreJudgedAboutTheMiddleOfAGroupFarFromTheOrigin) {
  AantalPalen = MaxPalen;
  for (int p = 1; p <= MaxPalen; ++p)
    ZettenPaal(p, 999000 - 49.5 + (p - 1) % 100, -999100 - 49.5 + (p - 1) / 100, VerticaleHelling, 0, 1e5);
  ReferentiePunt = VectorType{0, 999000, -999100};
  Belastingen[1][1] = 1.5e6;
  const std::string r = Rapport();
  EXPECT_TRUE(opname.meldingen.empty());
  ASSERT_TRUE(BerekeningGereed);
  ASSERT_TRUE(BasisGeldig[1]);
  for (int p = 1; p <= MaxPalen; p += 997) EXPECT_NEAR(PaalKrachtenBasis[1][p], -150, 1e-6) << p;
  EXPECT_TRUE(Bevat(r, "Vertical displacement    Z-axis =  1.50000E-03 [m]"));  // 150 kN / 1E+05 kN/m
  EXPECT_TRUE(Bevat(r, "In relation to the middle of the pile heads, at X = 999000.000, Y = -999100.000, Z = 0.000 m"));

  ReferentiePunt = VectorType{0, 999000, -999100 + 1001};  // 1001 m from the middle
  Belastingen[1][1] = 1e9;
  RekenenPalenplan("refused.TarveloOUT");
  EXPECT_FALSE(BerekeningGereed);
  ASSERT_EQ(opname.meldingen.size(), 2u);  // the refusal, then "no success"
  EXPECT_EQ(opname.meldingen[1].tekst, Tekst(114));
  EXPECT_EQ(opname.meldingen[0].tekst,
            "The loads of load case no. 1 are too large to be calculated: more than 1E+12 kN or kNm about the middle "
            "of the pile heads (X = 999000.000, Y = -999100.000, Z = 0.000 m).");
}
