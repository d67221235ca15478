// Whether a pile group carries its loads is a property of the group: not of
// where the origin of the coordinates lies, nor of the order of the piles.
// And a result far beyond small displacements says so.

#include <algorithm>
#include <array>
#include <cmath>

#include "TarveloTest.h"
#include "platform/Bestand.h"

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
    EXPECT_TRUE(Bevat(blok, "equilibrium")) << orden;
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
