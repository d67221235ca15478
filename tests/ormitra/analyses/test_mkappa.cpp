// The four points of the M-kappa diagram against an independent integration
// of the same material laws over the section, the cracking moment against
// its closed form, the material values against the strain limits of the
// concrete code, and the status codes in their cases.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "test_mkappa_proef.h"

namespace ormitra {
namespace {

// A section as the problem data hold it (m, mm2 per metre, N/mm2).
struct Sectie {
  double Dikte, DekkingLinks, AsLinks, DekkingRechts, AsRechts, fck, fcm, fs, Ec;
};

// Material laws of one evaluation, typed from their definitions: concrete
// linear up to eps_c then constant fcd, no tension after cracking; steel
// linear with Es = 200000 up to fyd.
struct Wetten {
  double Ecd, fcd, epsC, epsCu, fyd, fctd;
};
Wetten Karakteristiek(const Sectie& s) {
  return {s.Ec, s.fck, s.fck / s.Ec, 0.0035, s.fs, s.fcm};
}
// Design values for fck below 50 with the default factors 1.5, 1.5, 1.15.
Wetten Ontwerp(const Sectie& s) {
  const double fcd = s.fck / 1.5;
  return {fcd / 0.00175, fcd, 0.00175, 0.0035, s.fs / 1.15, s.fcm / 1.5};
}

// A strip of 1000 mm integrated piecewise: the concrete is cut at every
// kink of its law and at 20 fibre boundaries, and each piece is integrated
// with two Gauss points, exact for the linear stress and the quadratic
// moment integrand. y runs from the compression face; the strain e(y) = a -
// k y is positive in compression.
class Vezelmodel {
 public:
  Vezelmodel(const Sectie& s, bool trekLinks, const Wetten& w, bool drukwapening, bool gaten)
      : w_(w), m_(drukwapening), gaten_(gaten) {
    h_ = s.Dikte * 1000;
    const double cL = s.DekkingLinks * 1000, cR = s.DekkingRechts * 1000;
    yT_ = h_ - (trekLinks ? cL : cR);
    AsT_ = trekLinks ? s.AsLinks : s.AsRechts;
    yC_ = trekLinks ? cR : cL;
    AsC_ = trekLinks ? s.AsRechts : s.AsLinks;
  }

  double h() const { return h_; }
  double d() const { return yT_; }

  // Internal normal force (N, tension positive) and moment about the
  // mid-plane (N mm per metre) of the strain e(y) = a - k y.
  void Integreren(double a, double k, bool ongescheurd, double& N, double& M) const {
    auto beton = [&](double e) {
      if (ongescheurd) return w_.Ecd * e;
      return e <= 0 ? 0.0 : e < w_.epsC ? w_.Ecd * e
                                        : w_.fcd;
    };
    auto staal = [&](double e) {
      return ongescheurd ? 200000.0 * e : std::clamp(200000.0 * e, -w_.fyd, w_.fyd);
    };
    std::vector<double> grenzen;
    for (int i = 0; i <= 20; ++i) grenzen.push_back(h_ * i / 20);
    if (k != 0)
      for (double e : {0.0, w_.epsC})
        if (double y = (a - e) / k; y > 0 && y < h_) grenzen.push_back(y);
    std::sort(grenzen.begin(), grenzen.end());
    double F = 0, Mom = 0;
    const double g = 0.5 / std::sqrt(3.0);
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
      const double y0 = grenzen[i], y1 = grenzen[i + 1], L = y1 - y0;
      if (L <= 0) continue;
      for (double t : {0.5 - g, 0.5 + g}) {
        const double y = y0 + t * L;
        const double s = beton(a - k * y) * 1000 * L / 2;
        F += s;
        Mom += s * (h_ / 2 - y);
      }
    }
    auto laag = [&](double As, double y, bool meetellen) {
      if (!meetellen) return;
      const double e = a - k * y;
      double s = staal(e);
      if (gaten_) s -= beton(e);  // the concrete the bars displace
      F += As * s;
      Mom += As * s * (h_ / 2 - y);
    };
    laag(AsT_, yT_, true);
    laag(AsC_, yC_, m_);
    N = -F;
    M = Mom;
  }

  // Points by bisection on the force balance; every family of strains below
  // is monotone in its parameter.
  struct Punt {
    double M, K, x;
  };
  Punt Scheur(double Nextern) const {
    const double er = w_.fctd / w_.Ecd;
    auto N = [&](double k, double& M) {
      double n;
      Integreren(-er + k * h_, k, true, n, M);
      return n;
    };
    double M = 0;
    const double k = Bisectie([&](double kappa) { return N(kappa, M) - Nextern; }, -1e-3, 1e-3);
    N(k, M);
    return {M, std::fabs(k), 0};
  }
  // Tension layer at its yield strain.
  Punt Elastisch(double Nextern) const {
    const double ey = w_.fyd / 200000;
    return Hoogte(
        Nextern, [&](double x) { return ey / (yT_ - x); }, 1e-9, yT_ - 1e-9);
  }
  Punt Plastisch(double Nextern) const {
    return Hoogte(
        Nextern, [&](double x) { return w_.epsC / x; }, 1e-9, 50 * h_);
  }
  Punt Uiterst(double Nextern) const {
    return Hoogte(
        Nextern, [&](double x) { return w_.epsCu / x; }, 1e-9, 50 * h_);
  }
  // Strain of the tension layer in a cracked state of height x and curvature k.
  double TrekRek(double x, double k) const { return k * (yT_ - x); }

  double KrachtGescheurd(double x, double k) const {
    double N, M;
    Integreren(k * x, k, false, N, M);
    return N;
  }

 private:
  template <class F>
  static double Bisectie(F f, double lo, double hi) {
    const double flo = f(lo);
    for (int i = 0; i < 120; ++i) {
      const double mid = (lo + hi) / 2;
      if ((f(mid) < 0) == (flo < 0))
        lo = mid;
      else
        hi = mid;
    }
    return (lo + hi) / 2;
  }
  Punt Hoogte(double Nextern, const std::function<double(double)>& kromming, double lo, double hi) const {
    const double x = Bisectie([&](double h) { return KrachtGescheurd(h, kromming(h)) - Nextern; }, lo, hi);
    const double k = kromming(x);
    double N, M;
    Integreren(k * x, k, false, N, M);
    return {M, k, x};
  }

  Wetten w_;
  bool m_, gaten_;
  double h_ = 0, yT_ = 0, AsT_ = 0, yC_ = 0, AsC_ = 0;
};

class MKappaDiagram : public ::testing::Test {
 protected:
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  void SetUp() override { proef::ZettenMKappaBegin(Rekeninvoer, 0.7); }
  void TearDown() override { proef::HerstellenMKappaOpties(Rekeninvoer); }
  TMKappaPunten Punten(const Sectie& s, bool trekLinks, double N, bool ontwerp = false) {
    return MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), trekLinks, true, s.Dikte, s.DekkingLinks, s.AsLinks, s.DekkingRechts, s.AsRechts, s.fck,
                           s.fcm, s.fs, s.Ec, N, ontwerp, false, 0);
  }
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
};

// Sections of practice: thin and thick walls, symmetric and one-sided
// reinforcement, unequal covers, several concrete and steel grades.
const Sectie kSecties[] = {
    {0.80, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000},
    {1.00, 0.10, 2500, 0.07, 1200, 35, 3.2, 435, 34000},
    {0.60, 0.06, 800, 0.04, 3000, 45, 3.8, 500, 36000},
    {1.20, 0.08, 4000, 0.08, 1000, 25, 2.6, 400, 31000},
    // Heavy layers: the concrete face passes the end of its linear branch
    // before the tension layer yields.
    {0.80, 0.05, 8000, 0.05, 1000, 30, 2.9, 500, 33000},
    {0.60, 0.05, 5000, 0.05, 5000, 25, 2.6, 500, 31000},
};
// Normal forces (kN/m): none, compression, tension.
const double kNormaalkrachten[] = {0, -800, 300};

struct Variant {
  const char* naam;
  bool drukwapening, gaten, ontwerp;
};
const Variant kVarianten[] = {
    {"with compression layer", true, false, false},
    {"tension layer only", false, false, false},
    {"displaced concrete deducted", true, true, false},
    {"design values", true, false, true},
    {"design values, displaced concrete", true, true, true},
};

void VergelijkRelatief(double berekend, double referentie, const std::string& wat) {
  EXPECT_NEAR(berekend, referentie, 1e-6 * std::fabs(referentie)) << wat;
}

TEST_F(MKappaDiagram, PointsAgreeWithIntegrationOfTheMaterialLaws) {
  int vergeleken = 0;
  for (const Variant& v : kVarianten) {
    int blokEerst = 0;  // cases where the face reaches eps_c first
    Rekeninvoer.Wand.MetInvloedDrukwapening = v.drukwapening;
    Rekeninvoer.Wand.GatenWapeningDrukzone = v.gaten;
    for (const Sectie& s : kSecties) {
      const Wetten w = v.ontwerp ? Ontwerp(s) : Karakteristiek(s);
      for (double N : kNormaalkrachten) {
        for (bool links : {true, false}) {
          const std::string wat = std::string(v.naam) + ", h " + std::to_string(s.Dikte) + ", N " +
                                  std::to_string(N) + (links ? ", tension left" : ", tension right");
          const TMKappaPunten P = Punten(s, links, N, v.ontwerp);
          ASSERT_TRUE(P.Foutcode == 0 || P.Foutcode == 7) << wat << " code " << P.Foutcode;
          const Vezelmodel vm(s, links, w, v.drukwapening, v.gaten);
          const double Nn = N * 1000;
          const auto r = vm.Scheur(Nn), e = vm.Elastisch(Nn), p = vm.Plastisch(Nn), u = vm.Uiterst(Nn);
          // The ultimate point assumes a yielded tension layer; the table
          // keeps to sections where it has.
          ASSERT_GE(vm.TrekRek(u.x, u.K), w.fyd / 200000) << wat;
          VergelijkRelatief(P.Mr, r.M, wat + " Mr");
          VergelijkRelatief(P.Kr, r.K, wat + " Kr");
          VergelijkRelatief(P.Me, e.M, wat + " Me");
          VergelijkRelatief(P.Ke, e.K, wat + " Ke");
          VergelijkRelatief(P.Mpl, p.M, wat + " Mpl");
          VergelijkRelatief(P.Kpl, p.K, wat + " Kpl");
          VergelijkRelatief(P.Mu, u.M, wat + " Mu");
          VergelijkRelatief(P.Ku, u.K, wat + " Ku");

          // The state each returned curvature stands for balances the
          // applied normal force (scale: the yield force of the tension
          // layer plus the force itself).
          const double schaal = 1e-6 * (s.AsLinks * w.fyd + s.AsRechts * w.fyd + std::fabs(Nn));
          const double h = vm.h(), d = vm.d(), er = w.fctd / w.Ecd;
          double Ni, Mi;
          vm.Integreren(-er + P.Kr * h, P.Kr, true, Ni, Mi);
          EXPECT_NEAR(Ni, Nn, schaal) << wat << " cracking";
          const double xe = d - w.fyd / 200000 / P.Ke;
          EXPECT_NEAR(vm.KrachtGescheurd(xe, P.Ke), Nn, schaal) << wat << " elastic";
          EXPECT_NEAR(vm.KrachtGescheurd(w.epsC / P.Kpl, P.Kpl), Nn, schaal) << wat << " plastic";
          EXPECT_NEAR(vm.KrachtGescheurd(w.epsCu / P.Ku, P.Ku), Nn, schaal) << wat << " ultimate";
          ++vergeleken;
          if (P.Me > P.Mpl) ++blokEerst;
        }
      }
    }
    EXPECT_GT(blokEerst, 0) << v.naam;
  }
  EXPECT_EQ(vergeleken, 5 * 6 * 3 * 2);
}

// Under a large compression the compression layer yields already at the
// elastic point, where the face has passed eps_c; such sections are brittle
// (code 8) but their elastic and plastic points still balance.
TEST_F(MKappaDiagram, ElasticPointWithAYieldingCompressionLayer) {
  const Sectie s = kSecties[4];  // 8000 mm2/m in tension, 1000 mm2/m in compression
  const double N = -8000;
  for (bool gaten : {false, true}) {
    Rekeninvoer.Wand.GatenWapeningDrukzone = gaten;
    const TMKappaPunten P = Punten(s, true, N);
    EXPECT_EQ(P.Foutcode, 8);
    ASSERT_GT(P.Me, P.Mpl);
    const Vezelmodel vm(s, true, Karakteristiek(s), true, gaten);
    const auto e = vm.Elastisch(N * 1000), p = vm.Plastisch(N * 1000);
    // The layer at 50 mm yields: its strain exceeds fy/Es.
    EXPECT_GT(e.K * (e.x - 50), 500.0 / 200000);
    const std::string wat = gaten ? "with displaced concrete" : "without";
    VergelijkRelatief(P.Me, e.M, wat + " Me");
    VergelijkRelatief(P.Ke, e.K, wat + " Ke");
    VergelijkRelatief(P.Mpl, p.M, wat + " Mpl");
    VergelijkRelatief(P.Kpl, p.K, wat + " Kpl");
  }
}

// Uncracked section without reinforcement: Mr = fctm W with W = b h^2 / 6.
TEST_F(MKappaDiagram, CrackingMomentOfThePlainSectionIsTensileStrengthTimesModulus) {
  for (double h : {0.4, 0.8, 1.5}) {
    const Sectie s{h, 0.05, 0, 0.05, 0, 30, 2.9, 500, 33000};
    const TMKappaPunten P = Punten(s, true, 0);
    const double hm = h * 1000;
    EXPECT_NEAR(P.Mr, 2.9 * 1000 * hm * hm / 6, 1e-9 * P.Mr) << h;
    EXPECT_NEAR(P.Kr, 2.9 / 33000 / (hm / 2), 1e-9 * P.Kr) << h;
    EXPECT_EQ(P.Foutcode, 6) << "no tension layer: no cracked state";
  }
}

// With reinforcement the cracking moment is fctd EI/(Ecd h/2) on the
// transformed section; symmetric sections crack alike in both directions;
// deducting the displaced concrete lowers it (steel counts as Es - Ecd).
TEST_F(MKappaDiagram, CrackingMomentOfTheTransformedSection) {
  const Sectie s = kSecties[0];
  const double h = 800, z = 350, Ec = 33000, Es = 200000;
  const double EI = Ec * 1000 * h * h * h / 12 + 2 * Es * 2000 * z * z;
  const TMKappaPunten links = Punten(s, true, 0), rechts = Punten(s, false, 0);
  EXPECT_NEAR(links.Mr, 2.9 * EI / (Ec * h / 2), 1e-9 * links.Mr);
  EXPECT_DOUBLE_EQ(links.Mr, rechts.Mr);
  EXPECT_DOUBLE_EQ(links.Kr, rechts.Kr);
  Rekeninvoer.Wand.GatenWapeningDrukzone = true;
  const TMKappaPunten gaten = Punten(s, true, 0);
  const double EIgaten = Ec * 1000 * h * h * h / 12 + 2 * (Es - Ec) * 2000 * z * z;
  EXPECT_NEAR(gaten.Mr, 2.9 * EIgaten / (Ec * h / 2), 1e-9 * gaten.Mr);
  EXPECT_LT(gaten.Mr, links.Mr);
}

// Strain limits of EN 1992-1-1 table 3.1 and the creep stretch of the
// linear branch, as the values the section routine uses.
TEST_F(MKappaDiagram, MaterialValues) {
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  TMateriaalMKappa w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 60, 4.4, 500, 39000, true, false, 0);
  EXPECT_NEAR(w.EpsC, 0.0018875, 1e-12);   // (1.75 + 0.55 * 10 / 40) / 1000
  EXPECT_NEAR(w.EpsCu, 0.0028835, 1e-12);  // (2.6 + 35 * 0.3^4) / 1000
  EXPECT_NEAR(w.fcd, 40, 1e-12);
  EXPECT_NEAR(w.fyd, 500 / 1.15, 1e-12);
  EXPECT_NEAR(w.fctd, 4.4 / 1.5, 1e-12);
  w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 50, 4.1, 500, 37000, true, false, 0);
  EXPECT_NEAR(w.EpsCu, 0.003496, 1e-12);  // 2.6 + 35 * 0.4^4 = 3.496 per mille
  EXPECT_NEAR(w.EpsC, 0.00175, 1e-12);
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 60, 4.4, 500, 39000, true, false, 0);
  EXPECT_DOUBLE_EQ(w.EpsC, 0.00175);
  EXPECT_DOUBLE_EQ(w.EpsCu, 0.0035);
  EXPECT_NEAR(w.Ecd, 40 / 0.00175, 1e-9);

  w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 30, 2.9, 500, 33000, false, false, 0);
  EXPECT_DOUBLE_EQ(w.Ecd, 33000);
  EXPECT_DOUBLE_EQ(w.fctd, 2.9);
  w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 30, 2.9, 500, 33000, false, true, 2);
  EXPECT_NEAR(w.EpsC, 3 * 30 / 33000.0, 1e-15);  // 0.0027273
  EXPECT_NEAR(w.fctd, 2.9 * 0.7, 1e-12);         // long-term tensile strength
  w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 30, 2.9, 500, 33000, false, true, 3);
  EXPECT_DOUBLE_EQ(w.EpsC, 0.0035);  // capped
  // Creep leaves the design strain limits alone but lowers the tension.
  w = MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 30, 2.9, 500, 33000, true, true, 3);
  EXPECT_DOUBLE_EQ(w.EpsC, 0.00175);
  EXPECT_NEAR(w.fctd, 2.9 * 0.7 / 1.5, 1e-12);
}

// Creep flattens the concrete law: the diagram still balances (checked by
// integrating the stretched law).
TEST_F(MKappaDiagram, CreepStretchesTheConcreteLaw) {
  const Sectie s = kSecties[0];
  const TMKappaPunten P = MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), true, true, s.Dikte, s.DekkingLinks, s.AsLinks, s.DekkingRechts,
                                          s.AsRechts, s.fck, s.fcm, s.fs, s.Ec, -400, false, true, 1.5);
  ASSERT_EQ(P.Foutcode, 0);
  const double epsC = 2.5 * 30 / 33000;
  const Wetten w{30 / epsC, 30, epsC, 0.0035, 500, 2.9 * 0.7};
  const Vezelmodel vm(s, true, w, true, false);
  VergelijkRelatief(P.Mr, vm.Scheur(-400e3).M, "Mr");
  VergelijkRelatief(P.Me, vm.Elastisch(-400e3).M, "Me");
  VergelijkRelatief(P.Mpl, vm.Plastisch(-400e3).M, "Mpl");
  VergelijkRelatief(P.Ku, vm.Uiterst(-400e3).K, "Ku");
  const TMKappaPunten zonder = Punten(s, true, -400);
  EXPECT_GT(P.Kpl, zonder.Kpl);
}

TEST_F(MKappaDiagram, FullyCrackedByTensionGivesCode4AndItsDialog) {
  const Sectie s = kSecties[0];
  TMKappaPunten P = Punten(s, true, 8000);
  EXPECT_EQ(P.Foutcode, 4);
  EXPECT_EQ(P.Me, 0);
  EXPECT_EQ(P.Mpl, 0);
  EXPECT_EQ(P.Mu, 0);
  EXPECT_EQ(P.Ku, 0);
  EXPECT_TRUE(opname.meldingen.empty()) << "silent";
  P = MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), false, false, s.Dikte, s.DekkingLinks, s.AsLinks, s.DekkingRechts, s.AsRechts, s.fck, s.fcm,
                      s.fs, s.Ec, 8000, false, false, 0);
  EXPECT_EQ(P.Foutcode, 4);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(2221));
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Fout);
  // Just below the force that cracks the whole section the points exist.
  // Whole section at fctd: N = fctm (b h + 2 (Es/Ec) As) = 2.9 (800000 +
  // 24242) N = 2390 kN/m; below it the points exist.
  EXPECT_NE(Punten(s, true, 2300).Foutcode, 4);
  EXPECT_EQ(Punten(s, true, 2450).Foutcode, 4);
}

TEST_F(MKappaDiagram, CompressionBeyondTheUltimateStrainGivesCode5AndItsDialog) {
  const Sectie s = kSecties[0];
  const TMKappaPunten P = MKappaDoorsnede(MKappaKaderRun(Rekeninvoer), true, false, s.Dikte, s.DekkingLinks, s.AsLinks, s.DekkingRechts,
                                          s.AsRechts, s.fck, s.fcm, s.fs, s.Ec, -120000, false, false, 0);
  EXPECT_EQ(P.Foutcode, 5);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(2222));
}

// No tension layer and the compression layer not counted: the elastic
// point has no compression-zone height (both roots 0).
TEST_F(MKappaDiagram, NoCompressionZoneGivesCode6) {
  Rekeninvoer.Wand.MetInvloedDrukwapening = false;
  const Sectie s{0.8, 0.05, 0, 0.05, 2000, 30, 2.9, 500, 33000};
  const TMKappaPunten P = Punten(s, true, 0);
  EXPECT_EQ(P.Foutcode, 6);
  EXPECT_GT(P.Mr, 0);
  EXPECT_EQ(P.Ke, 0);
}

// Too little steel: the reinforcement carries less than the cracking
// moment; every point is still returned.
TEST_F(MKappaDiagram, LittleReinforcementGivesCode7) {
  const Sectie s{0.8, 0.05, 200, 0.05, 200, 30, 2.9, 500, 33000};
  const TMKappaPunten P = Punten(s, true, 0);
  EXPECT_EQ(P.Foutcode, 7);
  EXPECT_GT(P.Mr, P.Me);
  EXPECT_GT(P.Mu, 0);
  EXPECT_GT(P.Ku, 0);
}

// Without the compression layer and with much steel the plastic height
// exceeds the section: code 6 at the plastic point, turned into brittle (8)
// by the final check because the elastic point exists and Ku stays 0.
TEST_F(MKappaDiagram, HeavyReinforcementIsBrittle) {
  Rekeninvoer.Wand.MetInvloedDrukwapening = false;
  const Sectie s{0.8, 0.05, 30000, 0.05, 0, 30, 2.9, 500, 33000};
  TMKappaPunten P = Punten(s, true, 0);
  EXPECT_EQ(P.Foutcode, 8);
  EXPECT_EQ(P.Ku, 0);
  EXPECT_GT(P.Ke, 0);
  // With the compression layer, the concrete crushes before the steel
  // yields: Ke > Ku.
  Rekeninvoer.Wand.MetInvloedDrukwapening = true;
  const Sectie zwaar{0.8, 0.05, 20000, 0.05, 2000, 30, 2.9, 500, 33000};
  P = Punten(zwaar, true, -3000);
  EXPECT_EQ(P.Foutcode, 8);
  EXPECT_GT(P.Ke, P.Ku);
}

// Invalid input never escapes as an error: code 6.
TEST_F(MKappaDiagram, MeaninglessInputGivesCode6) {
  Sectie s = kSecties[0];
  s.Ec = 0;
  EXPECT_EQ(Punten(s, true, 0).Foutcode, 6);
  s = kSecties[0];
  s.Dikte = 0;
  const TMKappaPunten P = Punten(s, true, 0);
  EXPECT_EQ(P.Foutcode, 6);
  EXPECT_EQ(P.Mr, 0);
}

// A material factor of zero (only a file can hold one; the wall window and
// the input check refuse factors below one) divides by zero: the design
// values raise the arithmetic error a run stops on, where the steel stress
// went to infinity without a word. The diagram itself never throws: it finds
// no compression zone, as for other input it cannot use. The characteristic
// values take no factor and stay as they were.
TEST_F(MKappaDiagram, AMaterialFactorOfZeroIsADivisionByZero) {
  auto& d = Rekeninvoer.Wand.DiepwandEig;
  for (double* factor : {&d.GammaMWapening, &d.GammaMBetonTrek, &d.GammaMBetonDruk}) {
    const double oud = *factor;
    *factor = 0;
    EXPECT_THROW(MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 30, 2.9, 500, 33000, true, false, 0), platform::RekenFout);
    EXPECT_DOUBLE_EQ(MateriaalWaardenMKappa(MKappaKaderRun(Rekeninvoer), 30, 2.9, 500, 33000, false, false, 0).fyd, 500);
    const TMKappaPunten P = Punten(kSecties[0], true, 0, true);
    EXPECT_EQ(P.Foutcode, 6);
    EXPECT_EQ(P.Mu, 0);
    *factor = oud;
  }
  EXPECT_EQ(Punten(kSecties[0], true, 0, true).Foutcode, 0);
}

}  // namespace
}  // namespace ormitra
