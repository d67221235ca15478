#include <cmath>
#include <numbers>

#include "TarveloTest.h"

using namespace tarvelo;

namespace {
// Solves every base case as the report does; false when the run failed.
bool Rekenen() {
  OpbouwenStijfheidsMatrix();
  if (!BerekeningMislukt) EliminerenStijfheidsMatrix();
  return !BerekeningMislukt;
}

Componenten Oplossen(int geval) {
  Componenten u{};
  EXPECT_TRUE(OplossenBelastingGeval(u, geval));
  return u;
}

// Sum over the piles of the force each pile puts on the cap, -N w: it must
// equal the load moved to the origin, in all six components.
void ControlerenEvenwicht(const Componenten& u, Componenten last, const char* wat) {
  const VectorType& q = ReferentiePunt;
  const double F1 = last[1], F2 = last[2], F3 = last[3];
  last[4] += q.y * F3 - q.z * F2;
  last[5] += q.z * F1 - q.x * F3;
  last[6] += q.x * F2 - q.y * F1;
  PaalTabel<double>& N = PaalKrachten;
  BerekenenPaalKrachten(N, u);
  Componenten som{};
  for (int p = 1; p <= AantalPalen; ++p) {
    const Componenten w = PaalVector(HellingsHoeken[p], RichtingsHoeken[p], PaalKoppen[p]);
    for (int i = 1; i <= 6; ++i) som[i] -= N[p] * w[i];
  }
  double schaal = 0;
  for (double x : last) schaal = std::max(schaal, std::fabs(x));
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(som[i], last[i], 1e-9 * schaal) << wat << " component " << i;
}

}  // namespace

TEST_F(TarveloTest, ExampleGivesTheStatedDisplacementsAndForces) {
  InitialiserenVoorbeeld();
  ASSERT_TRUE(Rekenen());
  // Reference: the same group assembled in Python on its own and solved by
  // Gauss-Jordan with partial pivoting (not this code's pivot rule).
  struct Geval {
    int c, i;
    double u;
  } verplaatsingen[] = {{1, 1, 2.052067418e-03}, {2, 1, 2.565084273e-05}, {2, 2, 2.005359320e-03}, {2, 6, 1.422473970e-06}, {3, 3, 1.949659023e-03}, {3, 4, 6.144310022e-05}, {3, 5, -6.452361851e-06}};
  for (const auto& g : verplaatsingen) EXPECT_NEAR(Oplossen(g.c)[g.i], g.u, 1e-9 * std::fabs(g.u)) << g.c << "," << g.i;
  const Componenten u1 = Oplossen(1);
  for (int i = 2; i <= 6; ++i) EXPECT_NEAR(u1[i], 0, 1e-15);  // case 1 moves the cap only vertically
  struct Kracht {
    int c, p;
    double N;
  } krachten[] = {{1, 1, -805.226482}, {1, 2, -861.509353}, {1, 8, -795.995918}, {2, 1, -7.386089}, {2, 8, 205.767928}, {3, 1, -238.222357}, {3, 2, -6.976458}};
  for (const auto& k : krachten) {
    BerekenenPaalKrachten(PaalKrachten, Oplossen(k.c));
    EXPECT_NEAR(PaalKrachten[k.p], k.N, 1e-6) << k.c << "," << k.p;
  }
  for (int c = 1; c <= 3; ++c) ControlerenEvenwicht(Oplossen(c), Belastingen[c], "example");
}

TEST_F(TarveloTest, ForcesBalanceTheLoadsForAnyLayoutAndReferencePoint) {
  // An irregular group: raked piles in many directions, heads at several
  // depths, stiffnesses apart, loads in all six components about an
  // off-origin reference point.
  AantalPalen = 9;
  const double rij[9][5] = {{3, 1, 4, 10, 2e5}, {-2, 2.5, 3, 100, 3e5}, {0.5, -3, 5, 200, 1e5}, {-4, -1, 2.5, 300, 4e5}, {1, 0, 0, 0, 2.5e5}, {2, -2, 6, 45, 1.5e5}, {-1, 1, 3.5, 160, 2e5}, {4, 3, 1e-40, 0, 3e5}, {-3, 0, 4, 250, 1e5}};
  for (int p = 1; p <= 9; ++p) {
    ZettenPaal(p, rij[p - 1][0], rij[p - 1][1], rij[p - 1][2], rij[p - 1][3], rij[p - 1][4]);
    PaalKoppen[p].x = 0.1 * p;
  }
  ReferentiePunt = VectorType{-0.5, 1.5, -2.0};
  AantalBelastingGevallen = 2;
  const double a[6] = {5000, 300, -450, 120, -800, 950}, b[6] = {-200, 0, 1000, 0, 0, -3000};
  for (int i = 1; i <= 6; ++i) Belastingen[1][i] = a[i - 1], Belastingen[2][i] = b[i - 1];
  ASSERT_TRUE(Rekenen());
  ControlerenEvenwicht(Oplossen(1), Belastingen[1], "case 1");
  ControlerenEvenwicht(Oplossen(2), Belastingen[2], "case 2");
  // A superposition balances the superposed load.
  Componenten u{}, last{};
  for (int i = 1; i <= 6; ++i) u[i] = 1.35 * Oplossen(1)[i] - 0.9 * Oplossen(2)[i];
  for (int i = 1; i <= 6; ++i) last[i] = 1.35 * a[i - 1] - 0.9 * b[i - 1];
  ControlerenEvenwicht(u, last, "combination");

  // A vertical load 100 kN applied 2 m along X is the same as 100 kN with
  // My = -200 kNm at the origin (M3 += q1 F2 - q2 F1).
  ReferentiePunt = VectorType{0, 2, 0};
  AantalBelastingGevallen = 1;
  Belastingen[1] = Componenten{};
  Belastingen[1][1] = 100;
  ASSERT_TRUE(Rekenen());
  const Componenten metArm = Oplossen(1);
  ReferentiePunt = VectorType{};
  Belastingen[1][6] = -200;
  ASSERT_TRUE(Rekenen());
  const Componenten zonderArm = Oplossen(1);
  for (int i = 1; i <= 6; ++i) EXPECT_NEAR(metArm[i], zonderArm[i], 1e-15) << i;

  // The same piles turned a quarter and moved: the forces after a new
  // assembly follow the new axes and arms, not those of the last one.
  for (int p = 1; p <= 9; ++p) {
    PaalRichtingHoek[p] += 90;
    PaalKoppen[p].y += 1;
  }
  ASSERT_TRUE(Rekenen());
  ControlerenEvenwicht(Oplossen(1), Belastingen[1], "turned layout");
}

TEST_F(TarveloTest, IdenticalVerticalPilesShareByTheClassicFormula) {
  // 3 x 3 vertical piles at 1.5 m, plus three raked piles with 1e-9 of the
  // stiffness so the cap is held horizontally. Expected:
  // N_i = -V/n + My X_i / sum X^2 - Mx Y_i / sum Y^2 (tension positive).
  const double k = 5e5, V = 9000, Mx = 1200, My = -2700;
  AantalPalen = 12;
  int p = 0;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) ZettenPaal(++p, 1.5 * i, 1.5 * j, VerticaleHelling, 0, k);
  ZettenPaal(10, 0, 0, 4, 0, 1e-9 * k);
  ZettenPaal(11, 0, 0, 4, 90, 1e-9 * k);
  ZettenPaal(12, 3, 0, 4, 90, 1e-9 * k);
  Belastingen[1][1] = V;
  Belastingen[1][5] = Mx;
  Belastingen[1][6] = My;
  ASSERT_TRUE(Rekenen());
  BerekenenPaalKrachten(PaalKrachten, Oplossen(1));
  const double somX2 = 6 * 1.5 * 1.5, somY2 = 6 * 1.5 * 1.5;
  for (int q = 1; q <= 9; ++q) {
    const double X = PaalKoppen[q].y, Y = PaalKoppen[q].z;
    const double verwacht = -V / 9 + My * X / somX2 - Mx * Y / somY2;
    EXPECT_NEAR(PaalKrachten[q], verwacht, 1e-6 * V / 9) << "pile " << q;
  }
}

// Vertical piles alone carry a vertical load and moments about the
// horizontal axes; the cap then stays where it is horizontally. The
// forces follow the classic formula exactly, with nothing added to hold the
// cap sideways.
TEST_F(TarveloTest, AllVerticalGroupCarriesVerticalLoadsAndMomentsOnly) {
  const double k = 5e5, V = 9000, Mx = 1200, My = -2700;
  AantalPalen = 9;
  int p = 0;
  for (int i = -1; i <= 1; ++i)
    for (int j = -1; j <= 1; ++j) ZettenPaal(++p, 1.5 * i, 1.5 * j, VerticaleHelling, 0, k);
  Belastingen[1][1] = V;
  Belastingen[1][5] = Mx;
  Belastingen[1][6] = My;
  ASSERT_TRUE(Rekenen());
  const Componenten u = Oplossen(1);
  EXPECT_EQ(u[2], 0.0);
  EXPECT_EQ(u[3], 0.0);
  EXPECT_EQ(u[4], 0.0);
  BerekenenPaalKrachten(PaalKrachten, u);
  const double somX2 = 6 * 1.5 * 1.5, somY2 = 6 * 1.5 * 1.5;
  for (int q = 1; q <= 9; ++q) {
    const double X = PaalKoppen[q].y, Y = PaalKoppen[q].z;
    EXPECT_NEAR(PaalKrachten[q], -V / 9 + My * X / somX2 - Mx * Y / somY2, 1e-9 * V) << "pile " << q;
  }
  ControlerenEvenwicht(u, Belastingen[1], "vertical piles");
}

TEST_F(TarveloTest, StaticallyDeterminateLayoutIgnoresTheStiffnesses) {
  // Six piles whose axes and moment arms are independent: six equations for
  // six forces, so the forces follow from equilibrium alone.
  AantalPalen = 6;
  const double rij[6][4] = {{2, 0, 0, 0}, {-2, 1, 3, 0}, {0, 2, 3, 90}, {0, -2, 3, 180}, {1, 1, 3, 270}, {-1, -1, 1e-40, 0}};
  AantalBelastingGevallen = 1;
  const double last[6] = {4000, 250, -300, 80, 600, -900};
  for (int i = 1; i <= 6; ++i) Belastingen[1][i] = last[i - 1];
  PaalTabel<double> eerst{};
  for (int ronde = 0; ronde < 3; ++ronde) {
    const double stijf[3][6] = {{1e5, 1e5, 1e5, 1e5, 1e5, 1e5},
                                {3e4, 7e5, 2e5, 9e4, 4e6, 1.5e5},
                                {1e7, 2e3, 5e5, 6e5, 1e4, 8e5}};
    for (int q = 1; q <= 6; ++q) ZettenPaal(q, rij[q - 1][0], rij[q - 1][1], rij[q - 1][2], rij[q - 1][3], stijf[ronde][q - 1]);
    ASSERT_TRUE(Rekenen());
    BerekenenPaalKrachten(PaalKrachten, Oplossen(1));
    if (ronde == 0) eerst = PaalKrachten;
    for (int q = 1; q <= 6; ++q) EXPECT_NEAR(PaalKrachten[q], eerst[q], 1e-9 * 4000) << "round " << ronde << " pile " << q;
  }
}

TEST_F(TarveloTest, NegativeRakeIsVertical) {
  AantalPalen = 2;
  ZettenPaal(1, 1, 2, -3.0, 45, 1e5);
  ZettenPaal(2, 1, 2, 0.0, 45, 1e5);
  OpbouwenStijfheidsMatrix();
  EXPECT_EQ(HellingsHoeken[1], 0.0);
  EXPECT_EQ(HellingsHoeken[2], 0.0);
  // EA/L computed from E, A and L is stored back.
  StijfheidsInvoer = 1;
  PaalEModulus[1] = 3e7, PaalOppervlak[1] = 0.09, PaalLengte[1] = 18;
  PaalEModulus[2] = 3e7, PaalOppervlak[2] = 0.09, PaalLengte[2] = 18;
  OpbouwenStijfheidsMatrix();
  EXPECT_DOUBLE_EQ(PaalStijfheid[1], 3e7 * 0.09 / 18);
}

// A displaced head is the head plus F times its rigid-body movement
// d = u + theta x r, theta = (u5, u6, u4) about X, Y and the vertical, r the
// head (plan X, Y, depth). Worked by hand below.
TEST_F(TarveloTest, DisplacedHeadPositions) {
  AantalPalen = 2;
  PaalKoppen[1] = VectorType{0.5, 3, 4};  // depth 0.5, X 3, Y 4
  PaalKoppen[2] = VectorType{1, 0, 0};    // on the vertical axis, 1 m down
  VervormingenBasis.assign(2, Componenten{});
  double X, Y, Z;
  // A turn of 0.01 about the vertical, twice: d = (-0.01 * 4, 0.01 * 3, 0).
  VervormingenBasis[1][4] = 0.01;
  VerplaatstePositiePaal(1, 1, false, 2.0, X, Y, Z);
  EXPECT_NEAR(X, 3 - 0.08, 1e-12);
  EXPECT_NEAR(Y, 4 + 0.06, 1e-12);
  EXPECT_DOUBLE_EQ(Z, 0.5);
  // u1 0.002, u2 0.01, tilts u5 1e-3 and u6 -2e-3 at depth 0.5:
  // dX = 0.01 + u6 * 0.5 = 0.009, dY = -u5 * 0.5 = -0.0005,
  // dZ = 0.002 + u5 * 4 - u6 * 3 = 0.012.
  VervormingenBasis[1] = Componenten{};
  VervormingenBasis[1][1] = 0.002, VervormingenBasis[1][2] = 0.01, VervormingenBasis[1][5] = 1e-3,
  VervormingenBasis[1][6] = -2e-3;
  VerplaatstePositiePaal(1, 1, false, 1.0, X, Y, Z);
  EXPECT_NEAR(X, 3.009, 1e-12);
  EXPECT_NEAR(Y, 3.9995, 1e-12);
  EXPECT_NEAR(Z, 0.512, 1e-12);
  // 1 m down on the axis, ten times: dX = 0.01 - 2e-3 = 0.008, dY = -1e-3,
  // dZ = 0.002.
  VerplaatstePositiePaal(2, 1, false, 10.0, X, Y, Z);
  EXPECT_NEAR(X, 0.08, 1e-12);
  EXPECT_NEAR(Y, -0.01, 1e-12);
  EXPECT_NEAR(Z, 1.02, 1e-12);
  // The plot point uses the chosen case and magnification.
  GekozenBelastingGeval = 1;
  PlotCombinatie = false;
  VergrotingsFactor = 10;
  EXPECT_NEAR(VerplaatstePositiePunt(0, 0, 1), 1.02, 1e-12);
}

TEST_F(TarveloTest, EqualMagnitudesMakeTheLaterRowThePivot) {
  // Column 1 holds 2 in row 1 and -2 in row 3: the later row is the pivot,
  // so rows 1 and 3 (and the load components 1 and 3) change places.
  for (auto& rij : StijfheidsMatrix) rij.Vullen(0.0);
  for (int i = 1; i <= 6; ++i) StijfheidsMatrix[i][i] = 10;
  StijfheidsMatrix[1][1] = 2;
  StijfheidsMatrix[1][3] = StijfheidsMatrix[3][1] = -2;
  AantalBelastingGevallen = 1;
  Belastingen[1] = Componenten{};
  Belastingen[1][1] = 1;
  Belastingen[1][3] = 3;
  BerekeningMislukt = false;
  EliminerenStijfheidsMatrix();
  ASSERT_FALSE(BerekeningMislukt);
  EXPECT_EQ(WerkMatrix[1][1], -2);
  EXPECT_EQ(WerkMatrix[1][3], 10);
  EXPECT_EQ(WerkBelastingen[1][1], 3);
  // The solution still satisfies K u = F: 2 u1 - 2 u3 = 1 and
  // -2 u1 + 10 u3 = 3 give u3 = 0.5 and u1 = 1 by hand.
  const Componenten u = Oplossen(1);
  EXPECT_DOUBLE_EQ(u[1], 1.0);
  EXPECT_DOUBLE_EQ(u[3], 0.5);
}
