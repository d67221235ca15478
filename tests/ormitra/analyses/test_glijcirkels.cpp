// Deep slip circles: the factor of single circles against an independent
// Bishop calculation, the choice of the critical circle, circles without a
// result, the geometries that are skipped, and the report section against
// its golden files.
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "ormitra/analyses/Glijcirkels.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "test_glijcirkel_proef.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {
namespace {

// A wall of 10 m with one soil layer on either side; levels are depths below
// the wall top.
struct TProfiel {
  double MaaiveldL, MaaiveldR;  // surface depth left and right
  double WaterL, WaterR;        // groundwater depth left and right
  double Gd, Gs, Phi, C;        // dry and saturated unit weight, friction angle, cohesion
  double LastL = 0;             // uniform surcharge on the left (kPa)
};

void Instellen(TRekeninvoer& Invoer, const TProfiel& p) {
  Invoer.AantalBouwfasen = 1;
  Invoer.Wand.LengteWand = 10;
  Invoer.Peilen.MaaiveldLinks[1] = p.MaaiveldL;
  Invoer.Peilen.MaaiveldRechts[1] = p.MaaiveldR;
  Invoer.Peilen.Grondwaterstand[1][1] = p.WaterL;
  Invoer.Peilen.Grondwaterstand[2][1] = p.WaterR;
  auto& g = Invoer.Grondlagen;
  g.AantalLagenLinks[1] = g.AantalLagenRechts[1] = 0;
  g.LaagDiepteLinks[1][0] = g.LaagDiepteRechts[1][0] = 0;
  g.GewichtDroogLinks[1][0] = g.GewichtDroogRechts[1][0] = p.Gd;
  g.GewichtNatLinks[1][0] = g.GewichtNatRechts[1][0] = p.Gs;
  g.PhiLinks[1][0] = g.PhiRechts[1][0] = p.Phi;
  g.CohesieLinks[1][0] = g.CohesieRechts[1][0] = p.C;
  Invoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = p.LastL != 0;
  Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = p.LastL;
  Invoer.Peilen.VolumegewichtWater = 10;
  Invoer.GlijvlakRasterX1 = 1;
  Invoer.GlijvlakRasterX2 = 7;
  Invoer.GlijvlakRasterY1 = 1;
  Invoer.GlijvlakRasterY2 = 5;
  Invoer.GlijvlakAantalX = 3;
  Invoer.GlijvlakAantalY = 3;
  Invoer.GlijvlakAfstand1 = 1;
  Invoer.GlijvlakAfstand2 = 6;
  Invoer.GlijvlakAantalStralen = 3;
}

// Bishop's simplified method written out on its own: the slip mass between
// the circle's crossings with the two surfaces, cut into 4000 slices either
// side of the wall (x from the wall, positive to the right), sliding towards
// the lower surface. Per slice the weight is the soil above the base,
// saturated below the water table and dry above it, plus free water above the
// surface and the surcharge; the base carries the hydrostatic pore pressure. The mass
// slides the way its weight turns it about the centre (towards the lower
// surface, unless a low centre leaves more weight on the other side). The base angle
// alpha counts positive where the base descends in the direction of sliding;
// m_alpha = cos(alpha) (1 + tan(alpha') tan(phi) / F) with alpha' =
// max(alpha, phi/2 - 45 degrees), the usual guard against a vanishing
// m_alpha at a steep exit. Solved by fixed-point iteration to 1e-12.
double BishopReferentie(const TProfiel& p, double d, double Yc, double R, double gammaW) {
  const double yL = -p.MaaiveldL, yR = -p.MaaiveldR;
  const double xl = d - std::sqrt(R * R - (Yc - yL) * (Yc - yL));
  const double xr = d + std::sqrt(R * R - (Yc - yR) * (Yc - yR));
  EXPECT_LT(xl, 0);
  EXPECT_GT(xr, 0);
  const double tanPhi = std::tan(p.Phi * GraadNaarRad);
  const double alfaMin = p.Phi * std::numbers::pi / 360 - std::numbers::pi / 4;
  struct Lamel {
    double b, W, u, alfa;
  };
  std::vector<Lamel> lamellen;
  const int n = 4000;
  for (auto [a, e] : {std::pair{xl, 0.0}, std::pair{0.0, xr}}) {
    const double b = (e - a) / n;
    for (int i = 0; i < n; ++i) {
      const double x = a + (i + 0.5) * b;
      const double yb = Yc - std::sqrt(R * R - (x - d) * (x - d));
      const double ys = x < 0 ? yL : yR, yw = x < 0 ? -p.WaterL : -p.WaterR;
      const double nat = std::max(0.0, std::min(yw, ys) - yb);
      const double droog = std::max(0.0, ys - std::max(yw, yb));
      const double vrijWater = std::max(0.0, yw - ys);
      const double W = b * (p.Gs * nat + p.Gd * droog + gammaW * vrijWater + (x < 0 ? p.LastL : 0));
      const double u = gammaW * std::max(0.0, yw - yb);
      lamellen.push_back({b, W, u, std::asin((d - x) / R)});
    }
  }
  // The weight's moment about the centre; negative: the mass slides to the left.
  double moment = 0;
  for (const auto& s : lamellen) moment += s.W * std::sin(s.alfa);
  if (moment < 0)
    for (auto& s : lamellen) s.alfa = -s.alfa;
  double F = 1;
  for (int k = 0; k < 500; ++k) {
    double teller = 0, noemer = 0;
    for (const auto& s : lamellen) {
      const double m = std::cos(s.alfa) * (1 + std::tan(std::max(s.alfa, alfaMin)) * tanPhi / F);
      teller += (p.C * s.b + (s.W - s.u * s.b) * tanPhi) / m;
      noemer += s.W * std::sin(s.alfa);
    }
    const double Fnieuw = teller / noemer;
    if (std::abs(Fnieuw - F) < 1e-12) return Fnieuw;
    F = Fnieuw;
  }
  return F;
}

class SlipCircles : public proef::AnalyseProef {
 protected:
  void SetUp() override {
    AnalyseProef::SetUp();
    MetRapport(*rekenrun);
  }
  // The run whose critical circles the analysis stores.
  std::unique_ptr<TRekenrun>& rekenrun = Rekenrun;
  TKritiekeGlijcirkel& KritiekeGlijcirkel = rekenrun->Toestand.KritiekeGlijcirkel;
};

// Profiles: left surface at the wall top, right surface 4 m or 7 m lower;
// dry (water 50 m deep) or with water (1 m free water above the 4 m
// excavation in one of them).
const TProfiel Droog{0, 4, 50, 50, 17, 20, 30, 0};
const TProfiel DroogCohesie{0, 4, 50, 50, 18, 20, 22, 8};
const TProfiel Nat{0, 4, 1, 3, 17, 20, 30, 0};
const TProfiel NatCohesie{0, 4, 1.5, 4.5, 18, 20, 25, 5};
const TProfiel Diep{0, 7, 50, 50, 17, 20, 25, 0};
const TProfiel DiepCohesie{0, 7, 50, 50, 17, 20, 20, 5};
const TProfiel DiepNat{0, 7, 1, 6, 17, 20, 25, 0};
const TProfiel DiepNatCohesie{0, 7, 1, 6, 17, 20, 20, 5};
const TProfiel DiepBelast{0, 7, 1, 6, 17, 20, 25, 3, 15};  // with 15 kPa behind the wall

struct Cirkel {
  double d, Yc, extra;  // centre right of the wall, level, radius beyond the one through A1
};
// The factor of the circle with its centre d right of the wall and the
// radius through the point 1 m below the toe, widened by extra.
TGlijcirkelUitkomst Factor(TGlijcirkelAnalyse& a, const Cirkel& c) {
  const double R = std::hypot(c.d, 10 + c.Yc + 1) + c.extra;
  return a.Stabiliteit(a.Xw() + c.d, c.Yc, R);
}
double Referentie(const TProfiel& p, const Cirkel& c) {
  return BishopReferentie(p, c.d, c.Yc, std::hypot(c.d, 10 + c.Yc + 1) + c.extra, 10);
}

// The analysis cuts a circle into about 30 slices (a thirtieth of the span
// between the crossings, plus the boundaries). Against the 8000 slices of the
// reference that costs about 0.1 to 0.5 % of F where a steep exit makes the
// slices coarse. Circles around centres 3 m below the wall top over the 7 m
// excavation leave the soil at a moderate angle; there 30 slices are within
// 2e-4 to 6e-4 of the converged value, so they are compared at 1e-3.
TEST_F(SlipCircles, FactorAgreesWithAnIndependentBishopCalculation) {
  const Cirkel cirkels[] = {{1, -3, 0}, {3, -3, 0}, {1, -3, 2}, {3, -3, 2}};
  for (const TProfiel* p : {&Diep, &DiepCohesie, &DiepNat, &DiepNatCohesie, &DiepBelast}) {
    Instellen(Rekeninvoer, *p);
    TGlijcirkelAnalyse a(*Rekenrun);
    ASSERT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
    ASSERT_TRUE(a.MiddelpuntenRechts());
    for (const auto& c : cirkels) {
      SCOPED_TRACE("phi " + std::to_string(p->Phi) + " c " + std::to_string(p->C) + " water " +
                   std::to_string(p->WaterL) + ", centre " + std::to_string(c.d) + " / " + std::to_string(c.Yc) +
                   " + " + std::to_string(c.extra));
      const TGlijcirkelUitkomst u = Factor(a, c);
      ASSERT_TRUE(u.Geldig);
      EXPECT_NEAR(u.F, Referentie(*p, c), 1e-3);
      EXPECT_GT(u.AantalIteraties, 1);  // a Bishop factor, never the first (Fellenius) estimate
    }
  }
}

// Elsewhere the slices' share stays below 1 % of F: centres above the wall
// top and the shallower excavation.
TEST_F(SlipCircles, FactorStaysWithinTheSlicesShareElsewhere) {
  const Cirkel cirkels[] = {{1, 1, 0}, {4, 3, 0}, {2.5, 2, 2}, {6, 1, 1}};
  for (const TProfiel* p : {&Droog, &DroogCohesie, &Nat, &NatCohesie}) {
    Instellen(Rekeninvoer, *p);
    TGlijcirkelAnalyse a(*Rekenrun);
    ASSERT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
    for (const auto& c : cirkels) {
      const double F = Referentie(*p, c);
      EXPECT_NEAR(Factor(a, c).F, F, 0.01 * F) << p->Phi << " " << c.d << " " << c.Yc;
    }
  }
}

TEST_F(SlipCircles, MirroredProfileGivesTheSameFactor) {
  // The same section seen from the other side: the centres move to the left
  // and the mass slides to the left.
  for (const TProfiel* p : {&Diep, &DiepNatCohesie}) {
    Instellen(Rekeninvoer, *p);
    TGlijcirkelAnalyse rechts(*Rekenrun);
    ASSERT_EQ(rechts.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
    const double R = std::hypot(3, 10 - 3 + 1);
    const double F = rechts.Stabiliteit(rechts.Xw() + 3, -3, R).F;

    TProfiel spiegel = *p;
    std::swap(spiegel.MaaiveldL, spiegel.MaaiveldR);
    std::swap(spiegel.WaterL, spiegel.WaterR);
    Instellen(Rekeninvoer, spiegel);
    TGlijcirkelAnalyse links(*Rekenrun);
    ASSERT_EQ(links.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
    ASSERT_FALSE(links.MiddelpuntenRechts());
    EXPECT_NEAR(links.Stabiliteit(links.Xw() - 3, -3, R).F, F, 1e-3);
    EXPECT_NEAR(F, BishopReferentie(*p, 3, -3, R, 10), 1e-3);
  }
}

TEST_F(SlipCircles, SinglePileScalesBothMomentsByItsWidth) {
  // Every load, pore pressure and cohesion of a slice counts over the pile's
  // width: both moments scale by it and the factor stays.
  Instellen(Rekeninvoer, DiepNatCohesie);
  const Cirkel c{3, -3, 1};
  TGlijcirkelAnalyse wand(*Rekenrun);
  wand.Voorbereiden(1);
  const TGlijcirkelUitkomst w = Factor(wand, c);
  Rekeninvoer.Rekenopties.EnkelePaal = true;
  Rekeninvoer.Wand.AantalSecties = 1;
  Rekeninvoer.Wand.DamwandEig.BreedteSectie[1] = 0.6;
  Rekeninvoer.Wand.DamwandEig.LengteSectie[1] = 10;
  TGlijcirkelAnalyse paal(*Rekenrun);
  paal.Voorbereiden(1);
  const TGlijcirkelUitkomst p = Factor(paal, c);
  Rekeninvoer.Rekenopties.EnkelePaal = false;
  EXPECT_NEAR(p.Md, 0.6 * w.Md, 1e-9 * std::abs(w.Md));
  EXPECT_NEAR(p.Mr, 0.6 * w.Mr, 1e-6 * std::abs(w.Mr));
  EXPECT_NEAR(p.F, w.F, 1e-6);
}

TEST_F(SlipCircles, SideOfTheCentres) {
  // Centres above the lower surface; on equal surfaces the deeper water side.
  struct Geval {
    double mL, mR, wL, wR;
    bool rechts;
  };
  for (const Geval& g : {Geval{0, 4, 9, 9, true}, Geval{4, 0, 9, 9, false}, Geval{2, 2, 6, 5, false},
                         Geval{2, 2, 5, 6, true}, Geval{2, 2, 5, 5, true}}) {
    Instellen(Rekeninvoer, {g.mL, g.mR, g.wL, g.wR, 17, 20, 30, 0});
    TGlijcirkelAnalyse a(*Rekenrun);
    ASSERT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
    EXPECT_EQ(a.MiddelpuntenRechts(), g.rechts) << g.mL << " " << g.mR << " " << g.wL << " " << g.wR;
  }
}

TEST_F(SlipCircles, AnUntypedLargestDistanceIsHalfOfEachLengthComputed) {
  // The largest distance left at 0 stands for half the wall: for each length
  // of a series the half of that length, as if typed. The lengths follow one
  // another on the same run input, as in a series, so the first length must
  // not set the distance for the later ones.
  Instellen(Rekeninvoer, NatCohesie);
  const auto radii = [this](double lengte) {
    Rekeninvoer.Wand.LengteWand = lengte;
    TGlijcirkelAnalyse a(*Rekenrun);
    EXPECT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
    a.RasterDoorlopen();
    std::vector<double> r;
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 3; ++j) r.push_back(a.Rij(i, j).Straal);
    return r;
  };
  const double lengten[] = {10, 12, 14};
  std::vector<std::vector<double>> standaard;
  Rekeninvoer.GlijvlakAfstand2 = 0;
  for (double lengte : lengten) standaard.push_back(radii(lengte));
  for (std::size_t k = 0; k < std::size(lengten); ++k) {
    Rekeninvoer.GlijvlakAfstand2 = 0.5 * lengten[k];
    EXPECT_EQ(standaard[k], radii(lengten[k])) << lengten[k];
  }
}

TEST_F(SlipCircles, CriticalCircleIsTheSmallestAndTheFirstOfEqualFactors) {
  Instellen(Rekeninvoer, NatCohesie);
  GlijcirkelsBerekenen(*rekenrun, 1);
  {
    TGlijcirkelAnalyse a(*Rekenrun);
    a.Voorbereiden(1);
    a.RasterDoorlopen();
    double Fmin = 1e9;
    for (int i = 1; i <= 9; ++i)
      for (int j = 1; j <= 3; ++j)
        if (a.Rij(i, j).Aanwezig) Fmin = std::min(Fmin, a.Rij(i, j).F);
    ASSERT_LT(Fmin, 1e9);
    // The stored circle has the smallest factor of the grid.
    const double R = KritiekeGlijcirkel.Straal[1];
    const double d = KritiekeGlijcirkel.Middelpunt[1].X, Yc = KritiekeGlijcirkel.Middelpunt[1].Y;
    EXPECT_DOUBLE_EQ(a.Stabiliteit(a.Xw() + d, Yc, R).F, Fmin);
  }

  // Weightless cohesive soil: no circle has a driving moment, so every factor
  // is 1000 and the first circle of the walk (first centre: X1 from the wall
  // at level Y1, first radius) is the critical one.
  Instellen(Rekeninvoer, {0, 4, 50, 50, 0, 0, 0, 10});
  rapport.regels.clear();
  GlijcirkelsBerekenen(*rekenrun, 1);
  EXPECT_DOUBLE_EQ(KritiekeGlijcirkel.Middelpunt[1].X, 1);
  EXPECT_DOUBLE_EQ(KritiekeGlijcirkel.Middelpunt[1].Y, 1);
  EXPECT_EQ(KritiekeGlijcirkel.StraalNummer[1], 1);
  EXPECT_DOUBLE_EQ(KritiekeGlijcirkel.Straal[1], std::hypot(1, 10 + 1 + 1));
  EXPECT_TRUE(Bevat(2173));  // "Very large"
}

TEST_F(SlipCircles, CirclesWithoutTwoCrossingsOrResistanceGiveNoRow) {
  Instellen(Rekeninvoer, Droog);
  {
    TGlijcirkelAnalyse a(*Rekenrun);
    a.Voorbereiden(1);
    // A small circle around a centre below the excavation stays in the soil.
    EXPECT_FALSE(a.Stabiliteit(a.Xw() + 1, -12, 2).Geldig);
    // One far larger than the grid's circles leaves the ends of the section.
    EXPECT_FALSE(a.Stabiliteit(a.Xw() + 1, 1, 200).Geldig);
  }
  // Soil without friction and cohesion resists nothing: no circle has a row,
  // no minimum, and the plot gets no circle.
  Instellen(Rekeninvoer, {0, 4, 50, 50, 17, 20, 0, 0});
  KritiekeGlijcirkel.Straal[1] = 5;
  KritiekeGlijcirkel.StraalNummer[1] = 2;
  GlijcirkelsBerekenen(*rekenrun, 1);
  EXPECT_EQ(KritiekeGlijcirkel.StraalNummer[1], 0);
  EXPECT_EQ(KritiekeGlijcirkel.Straal[1], 0);
  EXPECT_TRUE(Bevat(2168));
  EXPECT_FALSE(Bevat(2171));
  // Heading, counts (none calculated, all 27 skipped for want of
  // resistance), side, table head and rule, and the empty line after it.
  ASSERT_EQ(rapport.regels.size(), 12u);
  EXPECT_EQ(rapport.regels[3], RTFNieuweAlinea() + "Total number of calculated slip planes: 0");
  EXPECT_EQ(rapport.regels[4], RTFNieuweAlinea() + "Slip planes skipped because they have no resisting moment: 27");
}

// Circles around centres right of the wall (d from the wall, level Yc) in the
// 4 m excavation: only a circle that enters through the left surface and
// leaves through the right one, passing the wall at or below its toe,
// describes a body sliding with the wall.
TEST_F(SlipCircles, OnlyCirclesFromSurfaceToSurfaceBelowTheToeAreCalculated) {
  struct Geval {
    const char* wat;
    double d, Yc, R;
    bool geldig;
  };
  const Geval gevallen[] = {
      {"through the point 1 m below the toe", 2, 1, std::hypot(2, 10 + 1 + 1), true},
      {"through the toe itself", 2, 1, std::hypot(2, 10 + 1), true},
      // Centre 9 m below the top: the circle enters through the wall face
      // 3.1 m below the top (above the right surface) and leaves through
      // the right surface.
      {"enters through the wall face", 1, -9, 6, false},
      {"meets the right surface twice", 6, -6, 3, false},
      // Enters left and leaves right, but passes the wall 4.8 m below its top.
      {"cuts the wall above its toe", 1, -2, 3, false},
      {"stays below the surfaces", 1, -12, 2, false},
  };
  Instellen(Rekeninvoer, Droog);
  TGlijcirkelAnalyse a(*Rekenrun);
  ASSERT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
  for (const Geval& g : gevallen) {
    const TGlijcirkelUitkomst u = a.Stabiliteit(a.Xw() + g.d, g.Yc, g.R);
    EXPECT_EQ(u.Geldig, g.geldig) << g.wat;
    EXPECT_EQ(u.Overslag, g.geldig ? TGlijcirkelOverslag::Geen : TGlijcirkelOverslag::Ligging) << g.wat;
  }
}

TEST_F(SlipCircles, LowGridReportsACriticalCircleBelowTheToeAndTheSkippedCount) {
  // Centres from 14 m below the wall top (4 m below its 10 m toe) up to 2 m
  // above it: many circles of the lower rows meet the wall face or one
  // surface twice. Cut off at the wall, such a circle would leave the soil
  // behind the wall out of its body and report a far too small factor.
  Instellen(Rekeninvoer, Diep);
  Rekeninvoer.GlijvlakRasterY1 = -14;
  Rekeninvoer.GlijvlakRasterY2 = 2;
  Rekeninvoer.GlijvlakAantalY = 9;
  GlijcirkelsBerekenen(*rekenrun, 1);
  TGlijcirkelAnalyse a(*Rekenrun);
  ASSERT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
  a.RasterDoorlopen();
  const int berekend = a.AantalBerekend(), overgeslagen = a.AantalOverslagen(TGlijcirkelOverslag::Ligging);
  EXPECT_GT(overgeslagen, 0);
  EXPECT_GT(berekend, 0);
  EXPECT_EQ(berekend + overgeslagen, 3 * 9 * 3);
  EXPECT_EQ(a.AantalOverslagen(TGlijcirkelOverslag::GeenWeerstand), 0);
  auto regel = [&](const std::string& tekst) {
    return std::find(rapport.regels.begin(), rapport.regels.end(), RTFNieuweAlinea() + tekst) != rapport.regels.end();
  };
  EXPECT_TRUE(regel("Total number of calculated slip planes: " + std::to_string(berekend)));
  EXPECT_TRUE(regel(ResourceLocalizer::GetString(MeldingCirkelsNietOnderDeWand) + std::to_string(overgeslagen)));

  // The critical circle enters through the left surface (the wall top),
  // leaves through the right one 7 m down, and passes below the toe.
  const double d = KritiekeGlijcirkel.Middelpunt[1].X, Yc = KritiekeGlijcirkel.Middelpunt[1].Y;
  const double R = KritiekeGlijcirkel.Straal[1];
  ASSERT_GT(R, 0);
  // Each surface is met once, on its own side of the wall.
  EXPECT_LT(d - std::sqrt(R * R - Yc * Yc), 0);
  EXPECT_GT(d + std::sqrt(R * R - Yc * Yc), 0);
  EXPECT_LT(d - std::sqrt(R * R - (Yc + 7) * (Yc + 7)), 0);
  EXPECT_GT(d + std::sqrt(R * R - (Yc + 7) * (Yc + 7)), 0);
  EXPECT_LE(Yc - std::sqrt(R * R - d * d), -10 + 1e-9);
  // Its factor is Bishop's for that circle, within the share of the slices.
  const double F = BishopReferentie(Diep, d, Yc, R, 10);
  EXPECT_NEAR(a.Stabiliteit(a.Xw() + d, Yc, R).F, F, 0.01 * F);
}

TEST_F(SlipCircles, EveryCircleOfTheGridMeetsTheSurfaceInsideTheSection) {
  // The largest circles of the highest centres reach far beyond 1.1 (L + A2)
  // from the wall; the section is long enough for all of them.
  Instellen(Rekeninvoer, NatCohesie);
  Rekeninvoer.GlijvlakRasterY2 = 12;
  Rekeninvoer.GlijvlakAfstand2 = 15;
  TGlijcirkelAnalyse a(*Rekenrun);
  a.Voorbereiden(1);
  a.RasterDoorlopen();
  for (int i = 1; i <= 9; ++i)
    for (int j = 1; j <= 3; ++j) EXPECT_TRUE(a.Rij(i, j).Aanwezig) << i << " " << j;
}

TEST_F(SlipCircles, OtherGeometriesAreSkippedWithAReportLine) {
  struct Geval {
    bool geknikt, hellend;
    int knikL, knikR;
    bool melding2177;
  };
  for (const Geval& g : {Geval{true, false, 12, 9, true}, Geval{true, false, 10, 10, false},
                         Geval{false, true, 0, 0, false}}) {
    Instellen(Rekeninvoer, Droog);
    Rekeninvoer.Rekenopties.GekniktMaaiveld = g.geknikt;
    Rekeninvoer.Rekenopties.HellendeWandMaaiveld = g.hellend;
    Rekeninvoer.Peilen.AantalKnikpuntenLinks[1] = g.knikL;
    Rekeninvoer.Peilen.AantalKnikpuntenRechts[1] = g.knikR;
    rapport.regels.clear();
    opname.meldingen.clear();
    KritiekeGlijcirkel.StraalNummer[1] = 7;
    GlijcirkelsBerekenen(*rekenrun, 1);
    EXPECT_TRUE(Bevat(MeldingGlijcirkelsOverslagen));
    EXPECT_FALSE(Bevat(2169));
    EXPECT_EQ(KritiekeGlijcirkel.StraalNummer[1], 7);  // nothing stored
    ASSERT_EQ(opname.meldingen.size(), g.melding2177 ? 1u : 0u);
    if (g.melding2177) {
      EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(2177));
      EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Fout);
    }
  }
  Rekeninvoer.Rekenopties.GekniktMaaiveld = Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
}

TEST_F(SlipCircles, GridLimitsAndTheDefaultLargestDistance) {
  Instellen(Rekeninvoer, Droog);
  Rekeninvoer.GlijvlakAfstand2 = 0;
  const double getypt = GlijvlakAfstand2;
  TGlijcirkelAnalyse a(*Rekenrun);
  ASSERT_EQ(a.Voorbereiden(1), TGlijcirkelAnalyse::Start::Gereed);
  // Half the wall length stands for the 0, written nowhere: the run's input
  // and the input stay as typed.
  EXPECT_EQ(Rekeninvoer.GlijvlakAfstand2, 0);
  EXPECT_EQ(GlijvlakAfstand2, getypt);

  // More centres or radii than the tables hold: a report line, no walk.
  Rekeninvoer.GlijvlakAantalX = 20;
  Rekeninvoer.GlijvlakAantalY = 16;
  GlijcirkelsBerekenen(*rekenrun, 1);
  EXPECT_TRUE(Bevat(2183));
  EXPECT_FALSE(Bevat(2169));
}

TEST_F(SlipCircles, ReportSectionMatchesItsGoldenFiles) {
  for (bool rtf : {true, false}) {
    Instellen(Rekeninvoer, NatCohesie);
    Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
    Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
    RTFUitvoer = rtf;
    rapport.regels.clear();
    GlijcirkelsBerekenen(*rekenrun, 1);
    proef::VergelijkenMetGolden(rapport.regels, rtf ? "glijcirkels.rtf" : "glijcirkels.txt");
  }
}

}  // namespace
}  // namespace ormitra
