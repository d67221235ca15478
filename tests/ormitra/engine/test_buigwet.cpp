// A diaphragm wall's bending taken as fixed straight pieces for the kink path
// must be the section's own secant law at every moment: the curvature
// M / EI(M) the stiffness routine gives, with the node's history, and
// continuous where the path crosses from one piece to the next.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ormitra/engine/Buigwet.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/model/Rekeninvoer.h"

using namespace ormitra;

namespace {

// The law is continuous: at each point where it changes its line, both
// lines give the same curvature.
void Doorlopend(const TBuigwet& w) {
  ASSERT_EQ(w.Lijnen.size(), w.Knikken.size() + 1);
  for (std::size_t j = 0; j < w.Knikken.size(); ++j) {
    const double p = w.Knikken[j], a = w.Lijnen[j].Bij(p), b = w.Lijnen[j + 1].Bij(p);
    EXPECT_NEAR(a, b, 1e-9 * (std::fabs(a) + std::fabs(b)) + 1e-15) << "at " << p;
    if (j > 0) {
      EXPECT_LT(w.Knikken[j - 1], p);
    }
  }
}

// A closed-form secant law: uncracked 1e6 kNm2 up to 100 kNm, then from
// (1.5e-4, 100) straight to (2e-4, 300) and to the ultimate point (1e-3,
// 400); the negative side the same at half the moments. The curvature jumps
// from 1e-4 to 1.5e-4 at cracking. Below 0.975 x 350 kNm a node that reached 350
// unloads on the secant 300 / 2e-4 = 1.5e6 kNm2 (Ms 350 is given on the
// positive side only).
TSecansOpMoment Gesloten(double M, bool ontlasten) {
  const double f = M >= 0 ? 1.0 : 0.5, a = std::fabs(M) / f;
  double kromming = 0;
  if (ontlasten && M >= 0 && a < 0.975 * 350 && M != 0)
    kromming = a / 1.5e6;
  else if (a <= 100)
    kromming = a / 1e6;
  else if (a <= 300)
    kromming = 1.5e-4 + (a - 100) * (0.5e-4 / 200);
  else
    kromming = 2e-4 + (a - 300) * (8e-4 / 100);
  TSecansOpMoment q;
  q.EI = kromming > 0 ? f * a / kromming : 1e6 * f;
  q.Punten = {100 * f, 300 * f};
  if (ontlasten && M >= 0) q.Punten.push_back(0.975 * 350);
  q.Mu = 400 * f;
  q.Ku = 1e-3;
  return q;
}

}  // namespace

TEST(BendingLaw, ClosedFormLawIsItsSecantEverywhereAndContinuous) {
  for (const bool ontlasten : {false, true}) {
    SCOPED_TRACE(ontlasten ? "unloading below 341.25 kNm" : "loading");
    TBuigwet w;
    ASSERT_TRUE(BuigwetUitSecans([&](double M) { return Gesloten(M, ontlasten); }, w));
    Doorlopend(w);
    // Lines: beyond -Mu, three on the negative side and the bridge of its
    // jump at cracking, three on the positive side and the bridge of theirs
    // (or the unloading line up to 341.25 kNm and its bridge, then the last
    // loading line), beyond +Mu.
    EXPECT_EQ(w.Knikken.size(), ontlasten ? 8u : 9u);
    for (double M = -600; M <= 600; M += 0.37) {
      // Within the ten-thousandth beyond a jump the law bridges it.
      const double a = std::fabs(M);
      const bool brug = (M > 0 && ((a > 100 && a < 100.01) || (ontlasten && a >= 341.25 && a < 341.29))) || (M < 0 && a > 50 && a < 50.006);
      if (brug) continue;
      const TSecansOpMoment q = Gesloten(M, ontlasten);
      // Beyond the ultimate moment: its secant, 1e-3 / 400 (/ 200 below).
      const double verwacht = a > q.Mu ? M * q.Ku / q.Mu : M / q.EI;
      EXPECT_NEAR(w.Kromming(M), verwacht, 1e-9 * std::fabs(verwacht) + 1e-15) << "M " << M;
    }
  }
}

TEST(BendingLaw, ACurvatureThatWouldFallAsTheMomentGrowsIsHeldWhereItWas) {
  // The closed-form law above on its positive side for a node that cracked
  // and carried some 120 kNm: below 0.975 x 120 = 117 kNm it unloads on its
  // cracked secant 117 / 1.56e-4 = 750,000 kNm2, and between 117 and 125
  // kNm the section's rules give the uncracked secant 1e6 back, so the
  // curvature falls from 1.56e-4 to 1.17e-4 at 117 kNm and jumps to the
  // loading line (1.5625e-4) at 125. The law holds 1.56e-4 across the band,
  // follows the section again from where its curvature passes that, and
  // never falls.
  const auto secans = [](double M) {
    TSecansOpMoment q = Gesloten(M, false);
    const double a = std::fabs(M);
    if (M > 0 && a < 117) q.EI = 7.5e5;
    if (M > 0 && a >= 117 && a < 125) q.EI = 1e6;
    if (M > 0) q.Punten = {100, 117, 125, 300};
    return q;
  };
  TBuigwet w;
  ASSERT_TRUE(BuigwetUitSecans(secans, w));
  Doorlopend(w);
  double vorig = -HUGE_VAL;
  for (double M = -600; M <= 600; M += 0.37) {
    const double k = w.Kromming(M);
    EXPECT_GE(k, vorig - 1e-15) << "M " << M;
    vorig = k;
  }
  for (const double M : {118.0, 121.0, 124.0}) EXPECT_NEAR(w.Kromming(M), 117 / 7.5e5, 1e-12) << "M " << M;
  // Beyond the band the section's own curvature, higher than the one held.
  for (const double M : {130.0, 200.0}) EXPECT_NEAR(w.Kromming(M), M / secans(M).EI, 1e-9 * M / secans(M).EI) << "M " << M;
  for (const double M : {50.0, 110.0}) EXPECT_NEAR(w.Kromming(M), M / 7.5e5, 1e-12) << "M " << M;
}

// The section's own routine: a 0.8 m wall with 2000 mm2/m on both faces at
// 50 mm, C30, steel 500, under a normal force and with the histories a node
// can carry into a phase.
TEST(BendingLaw, SectionLawIsTheRoutinesSecantWithTheNodesHistory) {
  // Classic coefficients, the compression layer counted, partial factors
  // 1.5 / 1.5 / 1.15.
  TRekeninvoer invoer{};
  TDiepwandEig& d = invoer.Wand.DiepwandEig;
  d.GammaMBetonDruk = d.GammaMBetonTrek = 1.5;
  d.GammaMWapening = 1.15;
  d.LangeduurTreksterkte = 1.0;
  invoer.Rekenopties.KlassiekeCoefficienten = invoer.Wand.MetInvloedDrukwapening = true;
  invoer.Wand.GatenWapeningDrukzone = false;
  struct TGeval {
    std::string naam;
    double N;
    bool factoren;
    std::uint8_t lijn;
    double grootste;  // kNm, the moment the node carried
    bool gescheurd;
  };
  const std::vector<TGeval> gevallen = {
      {"uncracked", 0, false, 1, 0, false},
      {"cracked once, below its cracking moment now", 0, false, 1, 0, true},
      {"on its cracked branch before", 0, false, 2, 600, true},
      {"past yield before, compressed, with factors", -1500, true, 4, 1300, true},
      {"unloading on the other side", -500, false, 3, -900, true},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    struct TUit {
      double EI, Mu;
      int code;
    };
    const auto routine = [&](double M, TSecansOpMoment* q) {
      const bool links = M >= 0;
      double Mr = 0, Me = 0, Mpl = 0, Mu = 0, Kr = 0, Ke = 0, Kpl = 0, Ku = 0, eps = 0, EI = 0, sigma = 0, Xu = 0;
      const bool zelfdeZijde = (g.grootste >= 0) == links;
      std::uint8_t lijn = zelfdeZijde ? g.lijn : 1;
      double grootste = zelfdeZijde ? g.grootste * 1e6 : 0;
      bool gescheurd = g.gescheurd;
      const int code = BepalenMKappaStijfheid(invoer, M, g.N, 0.8, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000, Mr, Me, Mpl, Mu, Kr, Ke, Kpl,
                                              Ku, eps, EI, sigma, Xu, lijn, grootste, false, gescheurd, g.factoren, false, 0);
      if (q != nullptr) {
        q->EI = code == 0 ? EI * 1e-9 : 0;
        q->Punten = {Mr * 1e-6, Me * 1e-6, Mpl * 1e-6};
        if (lijn > 1) q->Punten.push_back(std::fabs(0.975 * grootste) * 1e-6);
        q->Mu = Mu * 1e-6;
        q->Ku = Ku * 1e3;
      }
      return TUit{EI * 1e-9, Mu * 1e-6, code};
    };
    TBuigwet w;
    ASSERT_TRUE(BuigwetUitSecans(
        [&](double M) {
          TSecansOpMoment q;
          routine(M, &q);
          return q;
        },
        w));
    Doorlopend(w);
    const double MuPlus = routine(1, nullptr).Mu, MuMin = routine(-1, nullptr).Mu;
    ASSERT_GT(MuPlus, 0);
    ASSERT_GT(MuMin, 0);
    // Each side's secant taken once, as the laws sample it, gives the
    // routine's own stiffness and code at every moment, to the bit: beyond
    // the ultimate moment too.
    const TMKappaKader kader = MKappaKaderRun(invoer);
    const auto zijde = [&](bool links) {
      const bool zelfdeZijde = (g.grootste >= 0) == links;
      const TMKappaPunten P = MKappaDoorsnede(kader, links, true, 0.8, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000, g.N, false, false, 0);
      return TMKappaSecans(invoer, P, links, g.N, 0.8, 0.05, 2000, 0.05, 2000, 30, 2.9, 500, 33000, zelfdeZijde ? g.lijn : 1,
                           zelfdeZijde ? g.grootste * 1e6 : 0, g.gescheurd, g.factoren, false, 0);
    };
    const TMKappaSecans links = zijde(true), rechts = zijde(false);
    const auto zelfde = [&](double M) {
      const TUit r = routine(M, nullptr);
      double EI = 0;
      EXPECT_EQ((M >= 0 ? links : rechts).StijfheidBij(M, EI), r.code) << "M " << M;
      EXPECT_EQ(EI * 1e-9, r.EI) << "M " << M;
    };
    for (const double M : {1.3 * MuPlus, -1.3 * MuMin}) zelfde(M);
    int vergeleken = 0;
    for (int k = -1000; k <= 1000; ++k) {
      const double M = k * 1e-3 * (k > 0 ? MuPlus : MuMin) * 0.9993;
      const TUit r = routine(M, nullptr);
      ASSERT_EQ(r.code, 0) << "M " << M;
      zelfde(M);
      const double verwacht = M / r.EI, kromming = w.Kromming(M);
      // Within a ten-thousandth beyond a jump of the secant the law bridges
      // it; everywhere else it is the routine's curvature.
      if (std::fabs(kromming - verwacht) > 1e-8 * std::fabs(verwacht) + 1e-15) {
        const int j = w.Stuk(M);
        const double van = j > 0 ? w.Knikken[static_cast<std::size_t>(j - 1)] : -HUGE_VAL;
        const double tot = j < static_cast<int>(w.Knikken.size()) ? w.Knikken[static_cast<std::size_t>(j)] : HUGE_VAL;
        EXPECT_LE(tot - van, 1.01e-4 * std::fabs(M)) << "M " << M << ": " << kromming << " against " << verwacht;
        continue;
      }
      ++vergeleken;
    }
    EXPECT_GT(vergeleken, 1990);
  }
}
