// The whole phase solver against beam theory: with inert soil the wall is a
// plain beam on its supports; with constant springs on both sides it is a
// beam on an elastic foundation.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <ostream>
#include <vector>

#include "Fasenloop.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "Proefopzet.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::proef {
namespace {

constexpr double E = 2.1e8, I = 5.551e-4;
constexpr double EI = E * I;  // 116571 kNm2 per metre

class BeamTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ZettenBalkproject(Rekeninvoer, E, I);
  }


  void Kracht(double diepte, double P) {
    const int j = ++HorizontaleKrachten.Aantal[1];
    HorizontaleKrachten.Plaats[1][j] = diepte;
    HorizontaleKrachten.Grootte[1][j] = P;
  }
  void Moment(double diepte, double M) {
    const int j = ++Momenten.Aantal[1];
    Momenten.Plaats[1][j] = diepte;
    Momenten.Grootte[1][j] = M;
  }
  void VastSteunpunt(double diepte) {
    const int j = ++VasteSteunpunten.AantalVasteSteunpunten[1];
    VasteSteunpunten.VastSteunpuntDiepte[1][j] = diepte;
  }

  // Node at a depth (the node model puts a node on every level).
  int Knoop(double diepte) const {
    const auto& z = Run.Toestand.KnoopAfstand[1];
    for (int i = 0; i <= Run.Toestand.AantalKnopen[1]; ++i)
      if (std::fabs(z[i] - diepte) < 1e-9) return i;
    ADD_FAILURE() << "no node at " << diepte;
    return 0;
  }

  TRekenrun& Run = MetRapport(*Rekenrun);
  void Rekenen() {
    DoorrekenenFasen(*Rekenrun);
    ASSERT_FALSE(Rekenrun->FaseEinde.Gestopt());
  }

  // The node model of a wall on two supports with a force between them, and
  // a phase state of the test's own on it: springs and loads that vary from
  // node to node, no support springs. n is its last node.
  std::unique_ptr<FaseRekenToestand> EigenStelsel(int& n) {
    VastSteunpunt(2);
    VastSteunpunt(8);
    Kracht(5, 100);
    Rekenen();
    n = Run.Toestand.AantalKnopen[1];
    const MOOT& z = Run.Toestand.KnoopAfstand[1];
    auto T = std::make_unique<FaseRekenToestand>(Run);
    T->FaseNr = 1;
    for (int i = 1; i <= n; ++i) {
      T->ElementLengteMoot[i] = z[i] - z[i - 1];
      T->KnoopVeer[i] = 1000 + 10 * i;
      T->KnoopBelasting[i] = 5 - 0.5 * i;
    }
    return T;
  }
};

TEST_F(BeamTest, TwoSupportsWithAForceInTheMiddle) {
  // Span 6 m between supports at 2 and 8 m, P = 100 kN at 5 m.
  VastSteunpunt(2);
  VastSteunpunt(8);
  Kracht(5, 100);
  Rekenen();
  const double P = 100, L = 6;
  const int m = Knoop(5);
  EXPECT_NEAR(Run.Knoop.MomentMoot[m], P * L / 4, 1e-3 * P * L / 4);  // 150 kNm
  const MOOT& w = Run.Knoop.Knopen.VerplaatsingMoot;
  const double u = w[m] - (w[Knoop(2)] + w[Knoop(8)]) / 2;
  const double verwacht = P * L * L * L / (48 * EI);  // 3.861e-3 m
  EXPECT_NEAR(u, verwacht, 1e-3 * verwacht);
  // The overhangs carry no moment; the wall pushes each support with half
  // the force.
  EXPECT_NEAR(Run.Knoop.MomentMoot[Knoop(1)], 0, 1e-6);
  EXPECT_NEAR(Run.Krachten.VastSteunpuntKracht[1], P / 2, 1e-3 * P);
  EXPECT_NEAR(Run.Krachten.VastSteunpuntKracht[2], P / 2, 1e-3 * P);
  // A linear problem converges in the least number of passes.
  ASSERT_FALSE(opname.voortgang.empty());
  EXPECT_EQ(opname.voortgang.back().substr(0, 5), "    3");
}

TEST_F(BeamTest, FixedEndWithAForceAtTheTop) {
  // The fixity holds its node and the node below at their place: a
  // cantilever of length a, u = P a^3 / 3EI and M = P a at the fixity, plus
  // the turn of the fixity's own element of length h. The scheme lumps the
  // curvature of that element a quarter to its upper node, so the element
  // turns by P a h / 4EI (P a h / 3EI for the continuous pinned span) and
  // the tip moves P a^2 h / 4EI more, 0.6 % here; the penalty springs add
  // some 1e-4.
  const int j = ++Inklemmingen.AantalInklemmingen[1];
  Inklemmingen.InklemmingDiepte[1][j] = 9;
  Kracht(0, 50);
  Rekenen();
  const int m = Run.Knoop.InklemmingKnoop[1];
  const double a = Run.Toestand.KnoopAfstand[1][m], h = Run.Toestand.KnoopAfstand[1][m + 1] - a;
  EXPECT_DOUBLE_EQ(a, 9);
  const double P = 50;
  const double verwacht = P * a * a * a / (3 * EI) + P * a * a * h / (4 * EI);  // 0.1049 m, h = 0.077
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[0], verwacht, 1e-3 * verwacht);
  EXPECT_NEAR(std::fabs(Run.Knoop.MomentMoot[m]), P * a, 1e-3 * P * a);
  // The moment line of a cantilever is straight: P z.
  for (int k : {m / 4, m / 2, 3 * m / 4}) {
    const double z = Run.Toestand.KnoopAfstand[1][k];
    EXPECT_NEAR(std::fabs(Run.Knoop.MomentMoot[k]), P * z, 1e-3 * P * z) << k;
  }
  EXPECT_NEAR(Run.Knoop.MomentMoot[m + 2], 0, 1e-6);  // nothing below the fixity
}

TEST_F(BeamTest, PointMomentGivesStraightMomentLines) {
  // Supports at 2 and 8 m, a moment of 60 kNm at 5 m: reactions of 10 kN,
  // the moment line rises 10 kNm per metre from each support towards the
  // moment and jumps by 60 there.
  VastSteunpunt(2);
  VastSteunpunt(8);
  Moment(5, 60);
  Rekenen();
  const auto& z = Run.Toestand.KnoopAfstand[1];
  const int i5 = Knoop(5);
  int k = 0;
  while (z[k] < 3.5) ++k;
  const double helling = Run.Knoop.MomentMoot[k] / (z[k] - 2);
  EXPECT_NEAR(std::fabs(helling), 10, 1e-3 * 10);
  for (int i = 0; i <= Run.Toestand.AantalKnopen[1]; ++i) {
    if (i == i5 || i == i5 - 1) continue;  // the element that carries the couple
    double verwacht = 0;
    if (z[i] > 2 && z[i] < 5) verwacht = helling * (z[i] - 2);
    if (z[i] > 5 && z[i] < 8) verwacht = helling * (z[i] - 8);
    ASSERT_NEAR(Run.Knoop.MomentMoot[i], verwacht, 1e-3 * 30) << "node " << i << " at " << z[i];
  }
  // The jump across the moment is the moment itself.
  EXPECT_NEAR(std::fabs(Run.Knoop.MomentMoot[i5 - 1] - Run.Knoop.MomentMoot[i5 + 1] - helling * (z[i5 - 1] - z[i5 + 1])), 60, 0.1);
}

TEST_F(BeamTest, LongWallOnAnElasticBed) {
  // Hetenyi's semi-infinite beam with a free head and a force H at the top:
  // y0 = 2 H beta / k, M_max = 0.3224 H / beta at z = pi / (4 beta), with k
  // the springs of both sides together. The springs stay elastic: a surcharge
  // of 1000 kPa keeps the neutral stress far from both limits.
  Rekeninvoer.Wand.LengteWand = 20;
  Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 20;
  const double kZijde = 5000, H = 100;
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
    Z.LabdaActief[1][0] = 0.01;
    Z.LabdaNeutraal[1][0] = 1;
    Z.LabdaPassief[1][0] = 1000;
    Z.VeerstijfheidBoven[1][0] = Z.VeerstijfheidOnder[1][0] = kZijde;
  }
  Bovenbelasting(1000);
  Kracht(0, H);
  Rekenen();
  const double k = 2 * kZijde;
  const double beta = std::pow(k / (4 * EI), 0.25);                                              // 0.3827 1/m
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[0], 2 * H * beta / k, 0.01 * 2 * H * beta / k);  // 7.654 mm
  int iMax = 0;
  for (int i = 0; i <= Run.Toestand.AantalKnopen[1]; ++i)
    if (std::fabs(Run.Knoop.MomentMoot[i]) > std::fabs(Run.Knoop.MomentMoot[iMax])) iMax = i;
  EXPECT_NEAR(std::fabs(Run.Knoop.MomentMoot[iMax]), 0.3224 * H / beta, 0.01 * 0.3224 * H / beta);  // 84.25 kNm
  EXPECT_NEAR(Run.Toestand.KnoopAfstand[1][iMax], std::numbers::pi / (4 * beta), 0.2);              // 2.05 m, within one element
  for (int i = 1; i <= Run.Toestand.AantalKnopen[1]; ++i) ASSERT_EQ(Run.Knoop.Knopen.GrondToestandRechts[i], u'-') << i;
  const TEvenwicht e = EvenwichtFase(Run, 1);
  EXPECT_LT(std::fabs(e.Kracht), 1e-3 * e.Grootste);
}

TEST_F(BeamTest, BlownUpSolutionWhereAnEquilibriumExistsHasNoState) {
  // Springs without stiffness: only their floor stiffness holds the wall,
  // and the solution runs to some 1e11 m. The limits (5 to 20 kPa on either
  // side) hold the 100 kN at mid-height by a translation, so an equilibrium
  // exists, but only where the wall has moved further than its own length,
  // beyond what the soil's springs describe: the stop names that
  // displacement and the length, not that no method found the state, nor
  // that the wall is short or not stable, and never passes as converged.
  Kracht(5, 100);
  DoorrekenenFasen(Run);
  EXPECT_EQ(Run.FaseEinde.Reden, TFaseReden::VoorbijLengte);
  EXPECT_TRUE(Run.FaseEinde.ZonderToestand());
  EXPECT_TRUE(Run.FaseEinde.EindigtLengte());
  EXPECT_TRUE(Run.Rapport.Afgesloten);
  ASSERT_EQ(rapport.regels.size(), 10u);
  EXPECT_EQ(rapport.regels[4], CourierRun(10, false, KleurRood) + RapportTekst(7822));
  EXPECT_EQ(opname.piepen.front(), platform::PiepSoort::Fout);
  // The run tells the user it could not go on, in the words of the report
  // and of the log.
  ASSERT_EQ(opname.meldingen.size(), 1u);
  const std::string& melding = opname.meldingen.back().tekst;
  EXPECT_EQ(melding.rfind("The calculation stopped in construction phase 1", 0), 0u) << melding;
  const std::string tekst = ResourceLocalizer::GetString(7900);
  EXPECT_NE(melding.find(tekst.substr(0, tekst.find("%1"))), std::string::npos) << melding;
  EXPECT_NE(melding.find("further than its own length of 10.00 m"), std::string::npos) << melding;
  EXPECT_EQ(melding.find(ResourceLocalizer::GetString(7817).substr(0, 20)), std::string::npos) << melding;
  EXPECT_EQ(melding.find(ResourceLocalizer::GetString(920)), std::string::npos) << melding;
  EXPECT_EQ(melding.find(ResourceLocalizer::GetString(6778)), std::string::npos) << melding;
  EXPECT_EQ(rapport.regels[6], CourierRun(10, false, KleurRood) + melding);
  EXPECT_EQ(opname.voortgang.back(), melding);
}

TEST_F(BeamTest, BlownUpInPhiCReductionIsNotStable) {
  // During the phi-c reduction a blown-up solution is a collapse: no block,
  // the wall is not stable.
  Run.Opties.PhiCReductie = true;
  Kracht(5, 100);
  VoorbereidenRun(Run);
  Run.Toestand.PhiCReductieBezig = true;
  StartenFase(Run, 1);
  EXPECT_TRUE(BouwfaseRekenen(Run, 1).Gestopt());
  EXPECT_TRUE(rapport.regels.empty());
}

TEST_F(BeamTest, FloatingWallIsImpossible) {
  Rekeninvoer.Peilen.MaaiveldLinks[1] = 10;
  DoorrekenenFasen(Run);
  EXPECT_TRUE(Run.FaseEinde.Onmogelijk());
  ASSERT_EQ(rapport.regels.size(), 9u);
  EXPECT_EQ(rapport.regels[1], CourierRun(14, true, KleurRood) + RapportTekst(844) + "1");
  // The sentence names the level and the toe, not a wall that is too short
  // probably.
  EXPECT_NE(rapport.regels[5].find("The surface level at the LEFT side at 10.00 m below the top of the wall lies at "
                                   "or below the toe of the wall (wall length 10.00 m)."),
            std::string::npos)
      << rapport.regels[5];
  EXPECT_EQ(rapport.regels[7], CourierRun(11, true, KleurZwart) + RapportTekst(823));
  EXPECT_EQ(rapport.regels[8], "\\par }");
  EXPECT_TRUE(rapport.gesloten);
  EXPECT_EQ(getoond.size(), 1u);
}

TEST_F(BeamTest, SoilWithoutStrengthFailsThePhase) {
  // Soil without any strength sits at its limits everywhere, no stress
  // between them.
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
    Z.LabdaActief[1][0] = Z.LabdaNeutraal[1][0] = Z.LabdaPassief[1][0] = 0;
  }
  Kracht(5, 100);
  DoorrekenenFasen(Run);
  EXPECT_TRUE(Run.FaseEinde.Gestopt());
  EXPECT_FALSE(Run.Toestand.BouwfaseGeslaagd);
  // Nothing can hold the load: the block says no equilibrium exists and
  // that no resistance would do, not that the system is singular nor that
  // a longer wall would help.
  bool oorzaak = false, nooit = false, singulier = false, teKort = false;
  for (const auto& r : rapport.regels) {
    oorzaak |= r.find(ResourceLocalizer::GetString(7791)) != std::string::npos;
    nooit |= r.find(ResourceLocalizer::GetString(7795)) != std::string::npos;
    singulier |= r.find(ResourceLocalizer::GetString(920)) != std::string::npos;
    teKort |= r.find(ResourceLocalizer::GetString(7796)) != std::string::npos;
  }
  EXPECT_TRUE(oorzaak);
  EXPECT_TRUE(nooit);
  EXPECT_FALSE(singulier);
  EXPECT_FALSE(teKort);
}

// The passes of a phase share the beam's rows of the system. After a change
// of a bending stiffness (as the diaphragm wall's loop makes) or of an
// element length, the system must be the one a fresh assembly gives, to the
// bit, and the change must show in it.
TEST_F(BeamTest, SharedBeamRowsFollowAChangedStiffnessOrLength) {
  VastSteunpunt(2);
  VastSteunpunt(8);
  Kracht(5, 100);
  Rekenen();
  const int n = Run.Toestand.AantalKnopen[1];
  const MOOT& z = Run.Toestand.KnoopAfstand[1];
  const auto vullen = [&](FaseRekenToestand& T) {
    T.FaseNr = 1;
    for (int i = 1; i <= n; ++i) {
      T.ElementLengteMoot[i] = z[i] - z[i - 1];
      T.KnoopVeer[i] = 100 + i;
      T.KnoopBelasting[i] = 0.5 * i;
    }
  };
  const auto rijen = [&](FaseRekenToestand& T) {
    std::vector<double> r;
    for (int i = 0; i <= n; ++i) r.insert(r.end(), T.Stelsel.Rij[i].begin(), T.Stelsel.Rij[i].end());
    return r;
  };
  auto gedeeld = std::make_unique<FaseRekenToestand>(Run);
  vullen(*gedeeld);
  StelselOpbouwen(*gedeeld, n, 0);
  const std::vector<double> eerst = rijen(*gedeeld);
  const std::function<void(FaseRekenToestand&)> veranderingen[] = {
      [](FaseRekenToestand& T) { T.Run.Knoop.StijfheidEIMoot[7] *= 0.5; },
      [](FaseRekenToestand& T) { T.ElementLengteMoot[4] *= 1.25; },
  };
  std::vector<double> vorige = eerst;
  for (const auto& verandering : veranderingen) {
    verandering(*gedeeld);
    StelselOpbouwen(*gedeeld, n, 0);
    auto vers = std::make_unique<FaseRekenToestand>(Run);
    vullen(*vers);
    vers->ElementLengteMoot = gedeeld->ElementLengteMoot;
    StelselOpbouwen(*vers, n, 0);
    ASSERT_FALSE(gedeeld->Gestopt || vers->Gestopt);
    const std::vector<double> nu = rijen(*gedeeld);
    EXPECT_EQ(0, std::memcmp(nu.data(), rijen(*vers).data(), nu.size() * sizeof(double)));
    EXPECT_NE(nu, vorige);
    vorige = nu;
  }
}

// Every equation of the rows as assembled, with the solution put in: the
// largest imbalance against the largest term of its equation.
double RelatieveRest(TWandStelsel& A, const TWandStelsel& X, int n) {
  double rest = 0;
  for (int i = 0; i <= n; ++i) {
    TStelselRij& r = A.Rij[i];
    const int buur = i == 0 ? 1 : i - 1;
    const auto x = [&](int k, int o) { return const_cast<TWandStelsel&>(X).Rij[k].Rechterlid(o); };
    for (int e : {stelsel::Evenwicht, stelsel::Kromming}) {
      double som = -r.Rechterlid(e), grootste = std::fabs(r.Rechterlid(e));
      for (int o : {stelsel::Moment, stelsel::Verplaatsing}) {
        const double termen[] = {r.Eigen(e, o) * x(i, o), r.Buur(e, o) * x(buur, o),
                                 i > 0 && i < n ? r.Onder(e, o) * x(i + 1, o) : 0.0};
        for (double t : termen) {
          som += t;
          grootste = std::max(grootste, std::fabs(t));
        }
      }
      if (grootste > 0) rest = std::max(rest, std::fabs(som) / grootste);
    }
  }
  return rest;
}

// The wall's stiffness in its displacements on nodes 0..n, built densely
// from the beam and the springs alone: the beam's rows' flexibility of the
// inner moments F (each moment's curvature over the half elements beside
// it, h / 4 EI to either neighbour, the ends' moments given), their
// curvatures B of the displacements, so K = B^T F^-1 B; plus each node's
// spring k on its own half elements (node 1 carries the first element's
// whole spring, half on either of its nodes, at their mean); less N times
// the geometric stiffness of every element from node 1 to node n - 1.
std::vector<std::vector<double>> DichteStijfheid(const MOOT& h, int n, double EIw, const std::vector<double>& k, double N) {
  const std::size_t m = static_cast<std::size_t>(n + 1), b = static_cast<std::size_t>(n - 1);
  std::vector<std::vector<double>> F(b, std::vector<double>(b)), B(b, std::vector<double>(m)), K(m, std::vector<double>(m));
  for (int i = 1; i < n; ++i) {
    const std::size_t r = static_cast<std::size_t>(i - 1);
    F[r][r] = (h[i] + h[i + 1]) / (4 * EIw);
    if (i > 1) F[r][r - 1] = F[r - 1][r] = h[i] / (4 * EIw);
    B[r][static_cast<std::size_t>(i - 1)] = 1 / h[i];
    B[r][static_cast<std::size_t>(i)] = -(1 / h[i] + 1 / h[i + 1]);
    B[r][static_cast<std::size_t>(i + 1)] = 1 / h[i + 1];
  }
  // F^-1 B by Gauss-Jordan on [F | B].
  for (std::size_t p = 0; p < b; ++p) {
    const double d = F[p][p];
    for (std::size_t j = 0; j < b; ++j) F[p][j] /= d;
    for (std::size_t j = 0; j < m; ++j) B[p][j] /= d;
    for (std::size_t q = 0; q < b; ++q) {
      if (q == p || F[q][p] == 0) continue;
      const double f = F[q][p];
      for (std::size_t j = 0; j < b; ++j) F[q][j] -= f * F[p][j];
      for (std::size_t j = 0; j < m; ++j) B[q][j] -= f * B[p][j];
    }
  }
  // B^T (F^-1 B), with B taken again from its definition.
  for (int i = 1; i < n; ++i) {
    const std::size_t r = static_cast<std::size_t>(i - 1);
    const double rij[3] = {1 / h[i], -(1 / h[i] + 1 / h[i + 1]), 1 / h[i + 1]};
    for (int a = 0; a < 3; ++a)
      for (std::size_t j = 0; j < m; ++j) K[static_cast<std::size_t>(i - 1 + a)][j] += rij[a] * B[r][j];
  }
  const auto veer = [&](int i) { return k[static_cast<std::size_t>(i)]; };
  const double e1 = veer(1) * h[1] / 4;
  K[0][0] += e1;
  K[1][1] += e1;
  K[0][1] += e1;
  K[1][0] += e1;
  for (int c = 2; c <= n; ++c) {
    K[static_cast<std::size_t>(c)][static_cast<std::size_t>(c)] += veer(c) * h[c] / 2;
    K[static_cast<std::size_t>(c - 1)][static_cast<std::size_t>(c - 1)] += veer(c - 1) * h[c] / 2;
  }
  for (int i = 1; i <= n - 2; ++i) {
    const std::size_t a = static_cast<std::size_t>(i), c = a + 1;
    const double g = N / h[i + 1];
    K[a][a] -= g;
    K[c][c] -= g;
    K[a][c] += g;
    K[c][a] += g;
  }
  return K;
}

// Whether the symmetric matrix K is positive definite: its Cholesky
// factorisation goes through.
bool PositiefDefiniet(std::vector<std::vector<double>> K) {
  const std::size_t m = K.size();
  for (std::size_t j = 0; j < m; ++j) {
    for (std::size_t q = 0; q < j; ++q) K[j][j] -= K[j][q] * K[j][q];
    if (!(K[j][j] > 0)) return false;
    K[j][j] = std::sqrt(K[j][j]);
    for (std::size_t i = j + 1; i < m; ++i) {
      for (std::size_t q = 0; q < j; ++q) K[i][j] -= K[i][q] * K[j][q];
      K[i][j] /= K[j][j];
    }
  }
  return true;
}

// A beam of 10 m on springs of 1000 kN/m3 (far stiffer than it is) under a
// growing normal force on its displaced axis, and the same beam with its top
// three metres free of springs, as a wall standing out above the ground:
// there the top's own block of the system (its given moment, a displacement
// no spring holds) is singular though the system is not. The program's count
// of the ways its energy falls must equal the negative eigenvalues of the
// stiffness built apart above, counted by Jacobi's method, at every force;
// it never says it cannot tell. Below the first buckling load (found on the
// dense stiffness by bisection) it counts none, above it one.
TEST_F(BeamTest, TheWaysAWallCanBuckleAreTheNegativeEigenvaluesOfItsStiffness) {
  int n = 0;
  const auto T = EigenStelsel(n);
  const double k = 1000;
  T->Run.Knoop.StijfheidEIMoot.Vullen(10 * EI);
  const MOOT& z = T->Run.Toestand.KnoopAfstand[1];
  T->Raaklijn.TweedeOrdeInStelsel = true;
  T->NormaalkrachtAandeel = 1;
  for (const double vrij : {0.0, 3.0}) {
    SCOPED_TRACE(testing::Message() << "free top " << vrij << " m");
    std::vector<double> veren(static_cast<std::size_t>(n + 1), 0.0);
    for (int i = 1; i <= n; ++i) {
      veren[static_cast<std::size_t>(i)] = z[i] > vrij + 1e-9 ? k : 0.0;
      T->KnoopVeer[i] = 0;
      T->KnoopVeerScheef[i] = 0;
      T->KnoopBelasting[i] = 0;
    }
    // The element terms as the spring routine gives them: the mean of the
    // nodes' springs, the first element node 1's alone.
    for (int c = 1; c <= n; ++c) {
      const double eigen = veren[static_cast<std::size_t>(c)], boven = c == 1 ? eigen : veren[static_cast<std::size_t>(c - 1)];
      const double dL = T->ElementLengteMoot[c];
      T->KnoopVeer[c] = (eigen + boven) / 2 * dL;
      T->KnoopVeerScheef[c] = c == 1 ? 0 : (eigen - boven) / 4 * dL;
    }
    // Its negative eigenvalues, by Sylvester's law: the negative pivots of
    // its elimination, each pivot the largest diagonal left.
    const auto dicht = [&](double N) {
      std::vector<std::vector<double>> K = DichteStijfheid(T->ElementLengteMoot, n, 10 * EI, veren, N);
      std::vector<bool> gedaan(K.size());
      int negatief = 0;
      for (std::size_t stap = 0; stap < K.size(); ++stap) {
        std::size_t p = K.size();
        for (std::size_t i = 0; i < K.size(); ++i)
          if (!gedaan[i] && (p == K.size() || std::fabs(K[i][i]) > std::fabs(K[p][p]))) p = i;
        gedaan[p] = true;
        negatief += K[p][p] < 0 ? 1 : 0;
        for (std::size_t i = 0; i < K.size(); ++i)
          if (!gedaan[i] && K[i][p] != 0) {
            const double f = K[i][p] / K[p][p];
            for (std::size_t j = 0; j < K.size(); ++j)
              if (!gedaan[j]) K[i][j] -= f * K[p][j];
          }
      }
      return negatief;
    };
    // Whether the dense stiffness under N is positive definite.
    const auto positief = [&](double N) { return PositiefDefiniet(DichteStijfheid(T->ElementLengteMoot, n, 10 * EI, veren, N)); };
    const auto telling = [&](double N) {
      T->Run.Invoer.NormaalkrachtWand.Kracht[1] = N;
      StelselOpbouwen(*T, n, 0);
      return NegatieveStijfheden(*T, n, 0);
    };
    double staat = 0, knikt = 1e6;
    ASSERT_TRUE(positief(0));
    ASSERT_FALSE(positief(knikt));
    while (knikt - staat > 1e-4 * knikt) (positief((staat + knikt) / 2) ? staat : knikt) = (staat + knikt) / 2;
    // Far stiffer than its springs, the beam first turns about the middle of
    // its springs as a whole: N L reaches k Ls^3 / 12 (the program's normal
    // force leaves out the two end elements, which lifts it a little).
    const double Ls = 10 - vrij, draai = k * Ls * Ls * Ls / (12 * 10);
    EXPECT_GT(knikt, 0.8 * draai);
    EXPECT_LT(knikt, 1.3 * draai);
    for (const double N : {0.0, 0.5 * knikt, 0.98 * knikt, 1.02 * knikt, 2.0 * knikt, 1e6}) {
      SCOPED_TRACE(testing::Message() << "N " << N);
      const TStijfheidsTelling t = telling(N);
      EXPECT_FALSE(t.Singulier);
      EXPECT_EQ(t.Negatief, dicht(N));
    }
    EXPECT_TRUE(telling(0.98 * knikt).Stabiel());
    EXPECT_EQ(telling(1.02 * knikt).Negatief, 1);
    EXPECT_FALSE(telling(1.02 * knikt).Stabiel());
  }
}

// A wall of 10 m on springs of 1000 kN/m3 on either side that stay on their
// elastic line (a surcharge of 1000 kPa keeps the neutral stress far from
// both limits), with 10 kN at its top and a normal force on its displaced
// axis. Its elastic buckling load is where the stiffness built apart on the
// program's nodes (DichteStijfheid) stops being positive definite, found by
// bisection on its Cholesky factorisation (15,275 kN/m). Just below it the
// phase completes; just above it the wall has a way to lower its energy
// under the whole force and the phase stops, saying that the wall carries
// at most a share of its normal force, a force just below that load.
TEST_F(BeamTest, AWallStandsUnderANormalForceJustBelowItsBucklingLoadAndNotJustAbove) {
  const double kZijde = 1000;
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
    Z.LabdaActief[1][0] = 0.01;
    Z.LabdaNeutraal[1][0] = 1;
    Z.LabdaPassief[1][0] = 1000;
    Z.VeerstijfheidBoven[1][0] = Z.VeerstijfheidOnder[1][0] = kZijde;
  }
  Bovenbelasting(1000);
  Kracht(0, 10);
  const auto rekenen = [&](double N) {
    opname.meldingen.clear();
    NormaalkrachtWand.Kracht[1] = N;
    DoorrekenenFasen(Run);
  };
  rekenen(0);
  ASSERT_TRUE(Run.FaseEinde.Stabiel());
  const double kop = Run.Knoop.Knopen.VerplaatsingMoot[0];
  const int n = Run.Toestand.AantalKnopen[1];
  const MOOT& z = Run.Toestand.KnoopAfstand[1];
  MOOT h{};
  for (int i = 1; i <= n; ++i) h[i] = z[i] - z[i - 1];
  const std::vector<double> veren(static_cast<std::size_t>(n + 1), 2 * kZijde);
  const auto positief = [&](double N) { return PositiefDefiniet(DichteStijfheid(h, n, EI, veren, N)); };
  double staat = 0, knikt = 1e6;
  ASSERT_FALSE(positief(knikt));
  while (knikt - staat > 1e-6 * knikt) (positief((staat + knikt) / 2) ? staat : knikt) = (staat + knikt) / 2;

  rekenen(0.97 * knikt);
  EXPECT_TRUE(Run.FaseEinde.Stabiel()) << (opname.meldingen.empty() ? "" : opname.meldingen.back().tekst);
  // The normal force's moment on the displaced axis amplifies the top's
  // displacement many times near the buckling load.
  EXPECT_GT(Run.Knoop.Knopen.VerplaatsingMoot[0] / kop, 5);

  rekenen(1.03 * knikt);
  EXPECT_TRUE(Run.FaseEinde.Gestopt());
  ASSERT_FALSE(opname.meldingen.empty());
  const std::string& stop = opname.meldingen.back().tekst;
  const std::string draagt = "% of the normal force (";
  const std::size_t d = stop.find(draagt);
  ASSERT_NE(d, std::string::npos) << stop;
  const double gedragen = std::stod(stop.substr(d + draagt.size()));
  EXPECT_LT(gedragen, knikt) << stop;
  EXPECT_GT(gedragen, 0.99 * knikt) << stop;
}

// The elimination from the toe up meets a zero pivot once the springs of the
// toe are at a limit on both sides (its spring term is then 0), though the
// curvature of the wall still ties the toe to the node above: that system is
// regular and is solved with row exchanges. Where every pivot stands the two
// solvers agree; a wall held by no spring at all floats and stays singular.
TEST_F(BeamTest, AZeroToePivotIsSolvedOnlyASingularSystemIsNot) {
  int n = 0;
  const auto T = EigenStelsel(n);
  auto vrij = std::make_unique<TWandStelsel>(), rijwissel = std::make_unique<TWandStelsel>();
  auto opgebouwd = std::make_unique<TWandStelsel>();
  const auto oplossen = [&](bool& zonderWissel, bool& metWissel) {
    StelselOpbouwen(*T, n, 0);
    *opgebouwd = *vrij = *rijwissel = T->Stelsel;
    zonderWissel = StelselOplossen(*vrij, n);
    metWissel = StelselOplossenMetRijwissel(*rijwissel, n);
  };
  bool zonderWissel = false, metWissel = false;
  oplossen(zonderWissel, metWissel);
  ASSERT_TRUE(zonderWissel);
  ASSERT_TRUE(metWissel);
  for (int i = 0; i <= n; ++i)
    for (int o : {stelsel::Moment, stelsel::Verplaatsing})
      EXPECT_NEAR(rijwissel->Rij[i].Rechterlid(o), vrij->Rij[i].Rechterlid(o), 1e-9 * (1 + std::fabs(vrij->Rij[i].Rechterlid(o))));

  T->KnoopVeer[n] = 0;
  oplossen(zonderWissel, metWissel);
  EXPECT_FALSE(zonderWissel);
  ASSERT_TRUE(metWissel);
  EXPECT_LT(RelatieveRest(*opgebouwd, *rijwissel, n), 1e-12);

  // No spring at all: the wall can translate and turn freely.
  for (int i = 1; i <= n; ++i) T->KnoopVeer[i] = 0;
  oplossen(zonderWissel, metWissel);
  EXPECT_FALSE(zonderWissel);
  EXPECT_FALSE(metWissel);
}

// The checked elimination solves what the plain one solves; with the memory
// of the system it solved before it gives, bit for bit, what it gives
// without: after a change near the middle, at the toe, of nothing. Where
// the toe's spring is gone (its pivot vanishes, where the plain elimination
// gives up) it eliminates the toe with the node above it and solves the
// system as the row exchanges do, its memory keeping that toe for changes
// higher up and eliminating it anew after a change of the node above.
TEST_F(BeamTest, TheCheckedEliminationWithItsMemorySolvesTheSystemItIsGiven) {
  int n = 0;
  const auto T = EigenStelsel(n);
  auto geheugen = std::make_unique<TEliminatieGeheugen>();
  auto opgebouwd = std::make_unique<TWandStelsel>(), vers = std::make_unique<TWandStelsel>(), metGeheugen = std::make_unique<TWandStelsel>();
  // Solves the system as T now gives it with and without the memory; true
  // where both solved it.
  const auto oplossen = [&] {
    StelselOpbouwen(*T, n, 0);
    *opgebouwd = *vers = *metGeheugen = T->Stelsel;
    const bool a = StelselOplossenGetoetst(*vers, n), b = StelselOplossenGetoetst(*metGeheugen, n, geheugen.get());
    EXPECT_EQ(a, b);
    if (!a || !b) return false;
    for (int i = 0; i <= n; ++i)
      for (int o : {stelsel::Moment, stelsel::Verplaatsing}) EXPECT_EQ(metGeheugen->Rij[i].Rechterlid(o), vers->Rij[i].Rechterlid(o)) << i;
    EXPECT_LT(RelatieveRest(*opgebouwd, *vers, n), 1e-12);
    return true;
  };
  ASSERT_TRUE(oplossen());
  auto plain = std::make_unique<TWandStelsel>(*opgebouwd);
  ASSERT_TRUE(StelselOplossen(*plain, n));
  for (int i = 0; i <= n; ++i)
    EXPECT_NEAR(vers->Rij[i].Rechterlid(stelsel::Verplaatsing), plain->Rij[i].Rechterlid(stelsel::Verplaatsing),
                1e-12 * (1 + std::fabs(plain->Rij[i].Rechterlid(stelsel::Verplaatsing))));
  T->KnoopVeer[n / 2] = 0;
  T->KnoopBelasting[n / 2] = 7;
  EXPECT_TRUE(oplossen());
  T->KnoopVeer[n] = 3000;
  EXPECT_TRUE(oplossen());
  EXPECT_TRUE(oplossen());
  T->KnoopVeer[n] = 0;
  ASSERT_TRUE(oplossen());
  EXPECT_TRUE(geheugen->Teen);
  auto rijwissel = std::make_unique<TWandStelsel>(*opgebouwd);
  ASSERT_TRUE(StelselOplossenMetRijwissel(*rijwissel, n));
  for (int i = 0; i <= n; ++i)
    for (int o : {stelsel::Moment, stelsel::Verplaatsing})
      EXPECT_NEAR(vers->Rij[i].Rechterlid(o), rijwissel->Rij[i].Rechterlid(o), 1e-9 * (1 + std::fabs(rijwissel->Rij[i].Rechterlid(o))));
  T->KnoopBelasting[n / 3] = 9;
  EXPECT_TRUE(oplossen());
  T->KnoopBelasting[n - 1] = 2;
  EXPECT_TRUE(oplossen());
  T->KnoopVeer[n] = 2000;
  EXPECT_TRUE(oplossen());
  EXPECT_FALSE(geheugen->Teen);
  // A wall held by no spring is given up on part of the way up; the memory
  // then holds half an elimination, and the system after it, the same as
  // before that one, is solved whole again.
  const MOOT veren = T->KnoopVeer;
  for (int i = 1; i <= n; ++i) T->KnoopVeer[i] = 0;
  EXPECT_FALSE(oplossen());
  T->KnoopVeer = veren;
  EXPECT_TRUE(oplossen());
}

// The pass error against a plain scan that takes a change only when it is
// strictly larger: the same number, sign and bits, for every count of nodes
// (the lanes and what is left over), ties of opposite sign, no change, a change
// that is not a number, and the memory takes nodes 1..n only.
TEST(PassError, LargestChangeAsAPlainScanFindsIt) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekenrun& Run = *Rekenrun;
  const auto scan = [&Run](const MOOT& geheugen, int n) {
    double fout = 0;
    for (int i = 1; i <= n; ++i) {
      const double d = geheugen[i] - Run.Knoop.Knopen.VerplaatsingMoot[i];
      if (std::fabs(d) > std::fabs(fout)) fout = d;
    }
    return fout;
  };
  struct Geval {
    const char* naam;
    std::vector<double> geheugen, nieuw;  // nodes 0..n
  };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<Geval> gevallen = {
      {"one node", {9, 1}, {9, 3}},
      {"tie, minus first", {0, 1, 5, 3, 0, 0, 0}, {0, 3, 5, 1, 0, 0, 0}},
      {"tie, plus first", {0, 3, 5, 1, 0, 0, 0, 0, 0, 0}, {0, 1, 5, 3, 0, 0, 0, 0, 0, 0}},
      {"tie across lanes", {0, 0, 0, 0, 0, 2, 0, 0, 0, -2}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"no change", {0, 1, 2, 3, 4, 5}, {7, 1, 2, 3, 4, 5}},
      {"zeros of both signs", {0, -0.0, 0, -0.0}, {0, 0, -0.0, -0.0}},
      {"not a number", {0, 1, nan, 4, 1}, {0, 2, 1, 1, 1}},
      {"largest at the last node", {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, -1}},
  };
  // Every count of nodes from 1 to 11 over the same changes.
  std::vector<double> a(12), b(12);
  for (int i = 0; i < 12; ++i) a[i] = std::sin(3.7 * i), b[i] = std::cos(1.3 * i);
  for (int n = 1; n <= 11; ++n)
    gevallen.push_back({"counts", std::vector<double>(a.begin(), a.begin() + n + 1),
                        std::vector<double>(b.begin(), b.begin() + n + 1)});
  for (const Geval& g : gevallen) {
    const int n = static_cast<int>(g.geheugen.size()) - 1;
    MOOT geheugen{};
    geheugen.Vullen(-7);
    for (int i = 0; i <= n; ++i) geheugen[i] = g.geheugen[i], Run.Knoop.Knopen.VerplaatsingMoot[i] = g.nieuw[i];
    const double verwacht = scan(geheugen, n);
    const double fout = GrootsteVerschil(Run.Knoop, geheugen, n);
    EXPECT_EQ(std::memcmp(&fout, &verwacht, sizeof fout), 0) << g.naam << " n=" << n << ": " << fout << " against " << verwacht;
    EXPECT_EQ(geheugen[0], g.geheugen[0]) << g.naam;
    for (int i = 1; i <= n; ++i) EXPECT_EQ(geheugen[i], g.nieuw[i]) << g.naam << " node " << i;
    EXPECT_EQ(geheugen[n + 1], -7) << g.naam;
  }
}

// The rules after each pass, driven with chosen errors.
class IterationPasses : public EngineTest {
 protected:
  TRekenrun& Run = *Rekenrun;
  FaseRekenToestand T{MetRapport(Run)};
  PasUitkomst Pas(double fout, int limiet = IteratieLimiet) {
    ++T.IteratieNummer;
    const TPasFeiten feiten{T.IteratieNummer, limiet, T.Run.Invoer.Wand.LengteWand, T.Run.Invoer.Wand.DamwandGekozen};
    return T.Convergentie.NaPas(feiten, fout, T.Moeizaam);
  }
  // A fresh phase: counters at 0, the criterion at its start.
  void Opnieuw() {
    T.IteratieNummer = 0;
    T.Convergentie.CriteriumTeller = 0;
    T.Convergentie.IteratieFout = 0;
    T.Convergentie.AfbreekCriterium = 1e-6;
  }
  void SetUp() override {
    EngineTest::SetUp();
    Run.Opties.PhiCReductie = false;
    Rekeninvoer.Wand.DamwandGekozen = true;
    Opnieuw();
  }
};

TEST_F(IterationPasses, AtLeastThreePassesAndTwoErrorsBelowTheCriterion) {
  EXPECT_EQ(Pas(0), PasUitkomst::Verder);  // the previous error starts at 0 here
  EXPECT_EQ(Pas(0), PasUitkomst::Verder);
  EXPECT_EQ(Pas(0), PasUitkomst::Geconvergeerd);
  Opnieuw();
  EXPECT_EQ(Pas(1e-3), PasUitkomst::Verder);
  EXPECT_EQ(Pas(-1e-3), PasUitkomst::Verder);
  EXPECT_EQ(Pas(5e-7), PasUitkomst::Verder);  // the previous error is still too big
  EXPECT_EQ(Pas(-5e-7), PasUitkomst::Geconvergeerd);
}

TEST_F(IterationPasses, CriterionGrowsEveryTenPasses) {
  // 1e-6 grows 2.5 times at passes 11, 21, ...: 1e-6 x 2.5^7 at pass 71.
  Rekeninvoer.Wand.LengteWand = 100;  // no divergence below 4 m
  for (int pas = 1; pas <= 71; ++pas) {
    ASSERT_EQ(Pas(1), PasUitkomst::Verder);
    const int groei = (pas - 1) / 10;
    ASSERT_NEAR(T.Convergentie.AfbreekCriterium, 1e-6 * std::pow(2.5, groei), 1e-18) << "pass " << pas;
  }
  EXPECT_TRUE(T.Moeizaam);  // beyond pass 30 for a sheet pile wall
}

TEST_F(IterationPasses, LimitAfterPass75Or150) {
  Rekeninvoer.Wand.LengteWand = 10;
  for (int pas = 1; pas <= 75; ++pas) ASSERT_EQ(Pas(0.39), PasUitkomst::Verder) << pas;
  EXPECT_EQ(Pas(0.39), PasUitkomst::Limiet);
  // A trial of the phi-c reduction is given its own limit.
  Opnieuw();
  Run.Toestand.PhiCReductieBezig = true;
  EXPECT_EQ(FaseInstellingen(Run).PassenLimiet, IteratieLimietPhiC);
  Run.Toestand.PhiCReductieBezig = false;
  EXPECT_EQ(FaseInstellingen(Run).PassenLimiet, IteratieLimiet);
  for (int pas = 1; pas <= 150; ++pas) ASSERT_EQ(Pas(0.39, IteratieLimietPhiC), PasUitkomst::Verder) << pas;
  EXPECT_EQ(Pas(0.39, IteratieLimietPhiC), PasUitkomst::Limiet);
}

TEST_F(IterationPasses, DivergenceOnlyFromPass26) {
  // An error above L/25 = 0.4 m is tolerated up to pass 25.
  Rekeninvoer.Wand.LengteWand = 10;
  for (int pas = 1; pas <= 25; ++pas) ASSERT_EQ(Pas(pas % 2 ? 0.5 : -0.5), PasUitkomst::Verder) << pas;
  EXPECT_EQ(Pas(0.5), PasUitkomst::Divergentie);
}

TEST_F(IterationPasses, DiaphragmWallIsLaboriousOnlyLater) {
  Rekeninvoer.Wand.DamwandGekozen = false;
  for (int pas = 1; pas <= 45; ++pas) Pas(0.1);
  EXPECT_FALSE(T.Moeizaam);  // 0.6 x 75 = 45 passes for a diaphragm wall
  Pas(0.1);
  EXPECT_TRUE(T.Moeizaam);
}


}  // namespace
}  // namespace ormitra::proef

namespace ormitra::proef {
namespace {

// A cantilever clamped at 9 m with a right anchor at its top (stiff, level):
// the anchor takes the force that pushes the wall into it up to its yield
// force, none when the wall moves away, and its prestress in the phase it is
// installed. The cantilever's own stiffness is the one checked above.
class AnchorBehaviour : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    const int j = ++Inklemmingen.AantalInklemmingen[1];
    Inklemmingen.InklemmingDiepte[1][j] = 9;
    Verankering.AantalAnkersRechts[1] = 1;
    Verankering.AnkerTypeNrRechts[1][1] = 1;
    Verankering.AnkerDiepteRechts[1][1] = 0.5;
    Verankering.AnkerHoekRechts[1][1] = 0;
    Verankering.AnkerLengteRechts[1][1] = 10;
    Verankering.AnkerTypeEModulus[1] = 2.1e8;
    Verankering.AnkerTypeOppervlak[1] = 0.01;  // k = E A / L = 210000 kN/m
    Verankering.AnkerTypeVloeikracht[1] = 1e6;
    Verankering.AnkerTypeVoorspanning[1] = 0;
  }
  // Flexibility of the cantilever at the anchor's depth for a force there.
  double Flexibiliteit() const {
    const int m = Run.Knoop.InklemmingKnoop[1];
    const double a = Run.Toestand.KnoopAfstand[1][m] - 0.5, h = Run.Toestand.KnoopAfstand[1][m + 1] - Run.Toestand.KnoopAfstand[1][m];
    return (a * a * a / 3 + a * a * h / 4) / EI;
  }
};

TEST_F(AnchorBehaviour, SpringAndYield) {
  Kracht(0.5, 100);
  Rekenen();
  const double c = Flexibiliteit(), k = 2.1e8 * 0.01 / 10;
  // Two springs in parallel: the anchor takes k / (k + 1/c) of the force.
  const double anker = 100 * k / (k + 1 / c);
  EXPECT_NEAR(Run.Krachten.AnkerKrachtRechts[1], anker, 1e-3 * anker);
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]], (100 - anker) * c, 1e-3 * (100 - anker) * c);

  // Yielding at 40 kN: the cantilever carries the other 60.
  Verankering.AnkerTypeVloeikracht[1] = 40;
  Rekenen();
  EXPECT_NEAR(Run.Krachten.AnkerKrachtRechts[1], 40, 1e-9);
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]], 60 * c, 1e-3 * 60 * c);
}

TEST_F(AnchorBehaviour, SlackAndPrestressed) {
  // Pulled away from the anchor: an anchor never pushes.
  Kracht(0.5, -100);
  Rekenen();
  EXPECT_EQ(Run.Krachten.AnkerKrachtRechts[1], 0);
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]], -100 * Flexibiliteit(), 1e-3 * 100 * Flexibiliteit());

  // Prestressed in the phase of its installation: a constant force that
  // pulls the wall towards the anchor.
  HorizontaleKrachten.Aantal[1] = 0;
  Verankering.AnkerTypeVoorspanning[1] = 25;
  Rekenen();
  EXPECT_DOUBLE_EQ(Run.Krachten.AnkerKrachtRechts[1], 25);
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]], -25 * Flexibiliteit(), 1e-3 * 25 * Flexibiliteit());
}

// A probabilistic run calculates its phase as any other run does at the
// same values: a prestressed anchor in the phase of its installation is its
// constant prestress there too, not a spring with the prestress added
// (which gave another anchor force and other moments at the mean values).
TEST_F(AnchorBehaviour, PrestressedInAProbabilisticRunAsInAnyOther) {
  Verankering.AnkerTypeVoorspanning[1] = 25;
  Rekenen();
  const double u = Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]];
  Rekeninvoer.Rekenopties.ProbabilistischeBerekening = true;
  Rekenrun->Opties.FaseProbabilistisch = 1;
  Rekenrun->Toestand.MootIndelingOpnieuw = true;
  Nullen(Run.Knoop.Knopen.VerplaatsingMoot);
  Rekenen();
  EXPECT_DOUBLE_EQ(Run.Krachten.AnkerKrachtRechts[1], 25);
  EXPECT_NEAR(Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]], u, 1e-3 * std::fabs(u));
}

// An inclined anchor (a strut on the left) at 0.5 m on the same cantilever,
// soft enough (E A / La = 210 kN/m against the wall's 1/c of some 570 kN/m)
// that the two share a point force F there. The bar, fixed at its far end,
// stretches u cos a when the wall moves u and pulls E A u cos a / La along
// its axis, so the wall feels k = E A cos^2 a / La:
//   anchor force H = F k / (k + 1/c), displacement u = (F - H) c.
// Apart from that closed form the bar must be in equilibrium with itself:
// its axial force H / cos a is E A / La times its stretch u cos a while it is
// elastic, and Fy once it yields, only beyond its yield stretch Fy La / (E A).
struct TSchuinAnker {
  bool links;
  double hoek;         // degrees
  double vloeiFactor;  // yield force over the axial force of the elastic solution; 0: never yields
};

void PrintTo(const TSchuinAnker& g, std::ostream* os) {
  *os << (g.links ? "strut " : "anchor ") << g.hoek << " degrees, yield factor " << g.vloeiFactor;
}

class InclinedAnchor : public AnchorBehaviour, public ::testing::WithParamInterface<TSchuinAnker> {
 protected:
  static constexpr double EA = 2.1e8 * 1e-5, La = 10, F = 100;

  void SetUp() override {
    AnchorBehaviour::SetUp();
    Verankering.AnkerTypeOppervlak[1] = 1e-5;
    const TSchuinAnker g = GetParam();
    if (g.links) {
      Verankering.AantalAnkersRechts[1] = 0;
      Verankering.AantalAnkersLinks[1] = 1;
      Verankering.AnkerTypeNrLinks[1][1] = 1;
      Verankering.AnkerDiepteLinks[1][1] = 0.5;
      Verankering.AnkerHoekLinks[1][1] = g.hoek;
      Verankering.AnkerLengteLinks[1][1] = La;
    } else {
      Verankering.AnkerHoekRechts[1][1] = g.hoek;
    }
  }
  double Cos() const { return std::cos(GetParam().hoek * std::numbers::pi / 180); }
  double K() const { return EA * Cos() * Cos() / La; }
  // Force and displacement towards the anchor, whichever side it is on.
  double Ankerkracht() const { return GetParam().links ? -Run.Krachten.AnkerKrachtLinks[1] : Run.Krachten.AnkerKrachtRechts[1]; }
  double Verplaatsing() const {
    const double u = Run.Knoop.Knopen.VerplaatsingMoot[Run.Knoop.AnkerKnoop[1]];
    return GetParam().links ? -u : u;
  }
};

TEST_P(InclinedAnchor, HorizontalSpringIsTheBarsAxialStiffnessTimesCosSquared) {
  const TSchuinAnker g = GetParam();
  Kracht(0.5, g.links ? -F : F);
  Rekenen();  // the node model gives the wall's flexibility
  const double c = Flexibiliteit(), k = K();
  const double elastisch = F * k / (k + 1 / c);
  const double Fy = g.vloeiFactor > 0 ? g.vloeiFactor * elastisch / Cos() : 1e6;
  Verankering.AnkerTypeVloeikracht[1] = Fy;
  Rekenen();

  const bool vloeit = g.vloeiFactor > 0 && g.vloeiFactor < 1;
  const double H = vloeit ? Fy * Cos() : elastisch;
  EXPECT_NEAR(Ankerkracht(), H, 1e-3 * H);
  EXPECT_NEAR(Verplaatsing(), (F - H) * c, 1e-3 * (F - H) * c);

  const double axiaal = Ankerkracht() / Cos(), rek = Verplaatsing() * Cos();
  if (vloeit) {
    EXPECT_NEAR(axiaal, Fy, 1e-9 * Fy);
    EXPECT_GT(rek, Fy * La / EA);
  } else {
    EXPECT_NEAR(axiaal, EA / La * rek, 1e-6 * axiaal);
  }
}

INSTANTIATE_TEST_SUITE_P(AnchorsAndStruts, InclinedAnchor,
                         ::testing::Values(TSchuinAnker{false, 0, 0}, TSchuinAnker{false, 30, 0},
                                           TSchuinAnker{false, 60, 0}, TSchuinAnker{true, 45, 0},
                                           // just below and just above the yield force
                                           TSchuinAnker{false, 30, 0.9}, TSchuinAnker{false, 30, 1.1},
                                           TSchuinAnker{true, 30, 0.9}, TSchuinAnker{true, 30, 1.1}));

// Prestressed at 30 degrees in phase 1, locked in phase 2 where the point
// force comes: it pulls P cos a in phase 1, and in phase 2 it is a spring of
// stiffness k from the wall position phase 1 ended with, so it adds
// F k / (k + 1/c) as the free anchor does (the derivation above with the
// start displacement -P cos a c carried through).
TEST_F(AnchorBehaviour, InclinedPrestressedAnchorIsLockedWithTheSameSpring) {
  const double cosA = std::cos(30 * std::numbers::pi / 180), EA = 2.1e8 * 1e-5, P = 25;
  Verankering.AnkerTypeOppervlak[1] = 1e-5;
  Verankering.AnkerTypeVoorspanning[1] = P;
  Verankering.AnkerHoekRechts[1][1] = 30;
  Rekeninvoer.AantalBouwfasen = 2;
  KopierenFase(Rekeninvoer, 1, 2);
  KopierenGrondNaarAlleBouwfasen(Rekeninvoer.Grondlagen, Rekeninvoer.Grondinvoer, Rekeninvoer.AantalBouwfasen);  // the soil is the run's
  HorizontaleKrachten.Aantal[2] = 1;
  HorizontaleKrachten.Plaats[2][1] = 0.5;
  HorizontaleKrachten.Grootte[2][1] = 100;
  std::vector<double> kracht;
  DoorrekenenFasen(Run, [&](int) { kracht.push_back(Run.Krachten.AnkerKrachtRechts[1]); });
  ASSERT_EQ(kracht.size(), 2u);
  const double c = Flexibiliteit(), k = EA * cosA * cosA / 10;
  EXPECT_NEAR(kracht[0], P * cosA, 1e-9);
  const double H = P * cosA + 100 * k / (k + 1 / c);
  EXPECT_NEAR(kracht[1], H, 1e-3 * H);
}

TEST(AnchorTypes, PropertiesPerPhaseFromTheType) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  Rekeninvoer.AantalBouwfasen = 2;
  Rekeninvoer.Verankering.AantalAnkersLinks[1] = 1;
  Rekeninvoer.Verankering.AantalAnkersLinks[2] = 2;
  Rekeninvoer.Verankering.AnkerTypeNrLinks[1][1] = 2;
  Rekeninvoer.Verankering.AnkerTypeNrLinks[2][1] = 1;
  Rekeninvoer.Verankering.AnkerTypeNrLinks[2][2] = 2;
  Rekeninvoer.Verankering.AnkerTypeEModulus[1] = 1e8;
  Rekeninvoer.Verankering.AnkerTypeEModulus[2] = 2e8;
  Rekeninvoer.Verankering.AnkerTypeVoorspanning[2] = 50;
  Rekeninvoer.Verankering.AnkerLengteLinks[2][2] = 12;
  const auto e = std::make_unique<TAnkerEigenschappen>();
  AnkerTypenToekennen(Rekeninvoer, Rekeninvoer.Verankering.AantalAnkersLinks, e->AnkerEModulusLinks, e->AnkerOppervlakLinks, e->AnkerVloeikrachtLinks,
                      e->AnkerVloeikrachtSigmaLinks, e->AnkerVoorspanningLinks, Rekeninvoer.Verankering.AnkerLengteLinks, Rekeninvoer.Verankering.AnkerTypeNrLinks);
  EXPECT_EQ(e->AnkerEModulusLinks[1][1], 2e8);
  EXPECT_EQ(e->AnkerEModulusLinks[2][1], 1e8);
  EXPECT_EQ(e->AnkerVoorspanningLinks[2][2], 50);
  EXPECT_EQ(Rekeninvoer.Verankering.AnkerLengteLinks[2][2], 12);  // each anchor's own input
}

}  // namespace
}  // namespace ormitra::proef

namespace ormitra::proef {
namespace {

// A diaphragm wall whose moment-curvature stiffness is a constant: the
// stiffness loop must settle at once and give the sheet pile wall's answer.
int MKappaAanroepen = 0, MKappaEindAanroepen = 0, MKappaFoutBijEind = 0;
bool MKappaWisselend = false;
int MKappaConstant(const TRekeninvoer&, double, double, double, double, double, double, double, double, double, double, double,
                   double&, double&, double&, double&, double&, double&, double&, double&, double&, double& Stijfheid,
                   double&, double&, std::uint8_t&, double&, bool Eind, bool&, bool, bool, double) {
  ++MKappaAanroepen;
  int code = 0;
  if (Eind) {
    ++MKappaEindAanroepen;
    code = MKappaFoutBijEind;
  }
  Stijfheid = 116571e9;  // N mm2, the sheet pile wall's 116571 kNm2
  // A relation that never settles: each evaluation of the wall swaps the
  // stiffness between two values (the node count is odd, 131).
  if (MKappaWisselend && MKappaAanroepen % 2) Stijfheid *= 2;
  return code;
}

// A relation whose stiffness alternates between EI and 2 EI from one
// evaluation of the wall to the next, uniform over the nodes, that notes the
// stiffness each evaluation finds at node 1 of the run followed: the one the
// solves since the previous evaluation used.
std::vector<double> GebruikteEI;
const TKnoopstaat* GevolgdeKnopen = nullptr;
// The section state of the run the relation is evaluated in.
const TDiepwandResultaten* GemetenDiepwand = nullptr;
int MKappaPerEvaluatie(const TRekeninvoer&, double, double, double, double, double, double, double, double, double, double, double,
                       double& Mr, double&, double&, double&, double&, double&, double&, double&, double&,
                       double& EInmm2, double&, double&, std::uint8_t&, double&, bool Eind, bool&, bool, bool,
                       double) {
  const bool knoop1 = &Mr == &GemetenDiepwand->MrLinks[1] || &Mr == &GemetenDiepwand->MrRechts[1];
  if (knoop1 && !Eind) GebruikteEI.push_back(GevolgdeKnopen->StijfheidEIMoot[1]);
  const int evaluatie = static_cast<int>(GebruikteEI.size()) - 1;
  EInmm2 = (evaluatie % 2 ? 2 : 1) * EI * 1e9;
  return 0;
}

class DiaphragmWall : public BeamTest {
 protected:
  void SetUp() override {
    BeamTest::SetUp();
    Rekeninvoer.Wand.DamwandGekozen = false;
    Rekeninvoer.Wand.NormaalkrachtInStijfheid = true;
    Rekeninvoer.Wand.ExcentriteitSchuifkrachtenGrond = true;
    Rekeninvoer.Wand.EigenGewichtDiepwand = true;
    Rekeninvoer.Wand.DiepwandEig.Dikte[1] = 0.8;
    Rekenrun->Stijfheidswet = &MKappaConstant;
    MKappaAanroepen = MKappaEindAanroepen = MKappaFoutBijEind = 0;
    MKappaWisselend = false;
    VastSteunpunt(2);
    VastSteunpunt(8);
    Kracht(5, 100);
  }
};

TEST_F(DiaphragmWall, StiffnessLoopWithConstantStiffness) {
  Rekeninvoer.Wand.EigenGewichtDiepwand = false;  // no normal force, no second-order terms
  Rekenen();
  EXPECT_NEAR(Run.Knoop.MomentMoot[Knoop(5)], 150, 0.15);
  const MOOT& w = Run.Knoop.Knopen.VerplaatsingMoot;
  const double u = w[Knoop(5)] - (w[Knoop(2)] + w[Knoop(8)]) / 2;
  EXPECT_NEAR(u, 100 * 216 / (48 * EI), 1e-3 * 100 * 216 / (48 * EI));
  // Step 1 compares with no earlier step, step 2 finds the same wall.
  int stappen = 0;
  for (const auto& r : opname.voortgang) stappen += r.rfind("dpw", 0) == 0;
  EXPECT_EQ(stappen, 2);
  EXPECT_EQ(MKappaEindAanroepen, Run.Toestand.AantalKnopen[1]);
}

TEST_F(DiaphragmWall, LoopWithoutConvergenceIsLaborious) {
  // 51 steps at the most; the phase is accepted, but marked laborious.
  MKappaWisselend = true;
  Rekeninvoer.Wand.EigenGewichtDiepwand = false;
  Rekenen();
  int stappen = 0;
  for (const auto& r : opname.voortgang) stappen += r.rfind("dpw", 0) == 0;
  EXPECT_EQ(stappen, 51);
  EXPECT_TRUE(Rekenrun->Toestand.MoeizameConvergentie);
  EXPECT_EQ(MKappaEindAanroepen, Run.Toestand.AantalKnopen[1]);
}

// The laborious mark belongs to the phase that earned it: a second phase
// whose stiffness settles at once is clean, a third that runs out of steps
// again is marked again.
TEST_F(DiaphragmWall, OnlyTheLaboriousPhaseIsMarked) {
  Rekeninvoer.Wand.EigenGewichtDiepwand = false;
  Rekeninvoer.AantalBouwfasen = 3;
  KopierenFase(Rekeninvoer, 1, 2);
  KopierenFase(Rekeninvoer, 1, 3);
  KopierenGrondNaarAlleBouwfasen(Rekeninvoer.Grondlagen, Rekeninvoer.Grondinvoer, Rekeninvoer.AantalBouwfasen);  // the soil is the run's
  MKappaWisselend = true;
  std::vector<bool> moeizaam;
  DoorrekenenFasen(*Rekenrun, [&](int p) {
    moeizaam.push_back(Rekenrun->Toestand.MoeizameConvergentie);
    MKappaWisselend = p == 2;
  });
  EXPECT_EQ(moeizaam, (std::vector<bool>{true, false, true}));
}

// The damping of the stiffness loop by its step count k (before it is
// raised): the new stiffness as computed up to step 5, then c x new +
// (1 - c) x that of the previous step with c = 0.8 for steps 6-10, 0.7 for
// 11-20, 0.6 for 21-30, 0.5 for 31-40 and 0.4 from 41 on; and where the
// displacements swing back more than half as far as they came, c is at most
// a share that halves at each such swing (to 1/64). The alternating
// relation never settles, so all 51 steps run. The table alone leaves the
// stiffness in a cycle between 1.375 and 1.625 EI; with the share, each
// step's stiffness still lies between the last and the new one, and the
// swing closes in on the middle of the two values.
TEST_F(DiaphragmWall, StiffnessLoopDampsByTheStepTableAndClosesInOnASwing) {
  Rekenrun->Stijfheidswet = &MKappaPerEvaluatie;
  GemetenDiepwand = &Rekenrun->Pass.Diepwand;
  GebruikteEI.clear();
  GevolgdeKnopen = &Run.Knoop;
  Rekeninvoer.Wand.EigenGewichtDiepwand = false;
  Rekenen();
  // Evaluation 0 at the start of the phase, evaluation k + 1 in step k.
  ASSERT_EQ(GebruikteEI.size(), 52u);
  auto doel = [](int evaluatie) { return (evaluatie % 2 ? 2 : 1) * EI; };
  auto c = [](int k) { return k <= 5 ? 1.0 : k <= 10 ? 0.8
                                         : k <= 20   ? 0.7
                                         : k <= 30   ? 0.6
                                         : k <= 40   ? 0.5
                                                     : 0.4; };
  // The first passes use the start's stiffness, and the first two steps,
  // before any swing back can be seen, take the new one whole.
  EXPECT_NEAR(GebruikteEI[1], doel(0), 1e-12 * EI);
  EXPECT_NEAR(GebruikteEI[2], doel(1), 1e-12 * EI);
  EXPECT_NEAR(GebruikteEI[3], doel(2), 1e-12 * EI);
  for (int k = 0; k + 2 < static_cast<int>(GebruikteEI.size()); ++k) {
    SCOPED_TRACE(k);
    const double vorige = GebruikteEI[k + 1], nieuw = doel(k + 1), genomen = GebruikteEI[k + 2];
    // The share taken: never more than the table's, never less than 1/64.
    const double a = (genomen - vorige) / (nieuw - vorige);
    EXPECT_LE(a, c(k) + 1e-9);
    EXPECT_GE(a, 1.0 / 64 - 1e-9);
  }
  const double laatste = GebruikteEI.back() / EI, ervoor = GebruikteEI[GebruikteEI.size() - 2] / EI;
  EXPECT_NEAR(laatste, 1.5, 0.02);
  EXPECT_LT(std::fabs(laatste - ervoor), 0.05);
  EXPECT_TRUE(Rekenrun->Toestand.MoeizameConvergentie);
}

TEST_F(DiaphragmWall, SelfWeightGivesCompressionAndSecondOrder) {
  Rekenen();
  // Self weight of the wall: 0.8 m x 24 kN/m3 per metre of depth.
  EXPECT_NEAR(Run.Knoop.NormaalkrachtMoot[1][Knoop(5)], -5 * 0.8 * 24, 1e-9);
  // The compression bends the wall a little further, by the order of
  // N / N_cr with N_cr = pi^2 EI / 6^2 = 31960 kN of the span and N up to
  // 192 kN in it: some 0.6 %, well below 1 %.
  const MOOT& w = Run.Knoop.Knopen.VerplaatsingMoot;
  const double u = w[Knoop(5)] - (w[Knoop(2)] + w[Knoop(8)]) / 2;
  const double u1 = 100 * 216 / (48 * EI);
  EXPECT_GT(u, u1);
  EXPECT_LT(u, u1 * 1.01);
  EXPECT_GT(Run.Knoop.MomentMoot[Knoop(5)], 150);
}

TEST_F(DiaphragmWall, ErrorInTheFinalStiffnessDoesNotStopThePhase) {
  MKappaFoutBijEind = 3;
  DoorrekenenFasen(*Rekenrun);
  EXPECT_FALSE(Rekenrun->FaseEinde.Gestopt());
  EXPECT_FALSE(Rekenrun->Toestand.BouwfaseGeslaagd);
  // The block and the user name the moment beyond the capacity, where it
  // acts; the report has ended, so the run counts as stopped.
  // (The first message is the fixture's: it has no project file to read
  // back.)
  ASSERT_FALSE(opname.meldingen.empty());
  const std::string& melding = opname.meldingen.back().tekst;
  EXPECT_NE(melding.find("The moment of "), std::string::npos) << melding;
  EXPECT_NE(melding.find(" m below the top of the wall is larger than the ultimate moment capacity of the diaphragm "
                         "wall"),
            std::string::npos)
      << melding;
  EXPECT_NE(std::find(rapport.regels.begin(), rapport.regels.end(), CourierRun(10, false, KleurRood) + melding),
            rapport.regels.end());
  EXPECT_TRUE(Rekenrun->Toestand.FaseGestoptInRun);
}

}  // namespace
}  // namespace ormitra::proef
