// The results report of a phase on a small state set by hand (a wall of two
// elements), where the full examples do not reach: where the result store
// keeps a pass, a report already finished, a failed phase, the end of a
// series, the colour of a unity check at its limit and the phi-c section.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Projecten.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/engine/PartieleFactoren.h"
#include "ormitra/model/RTF.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/ResultatenFase.h"

namespace ormitra {
namespace {

class Results : public ::testing::Test {
 protected:
  void SetUp() override {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    Rekeninvoer.Vullen(InvoerRecords);  // the results are written during a run
    Rekeninvoer.AantalBouwfasen = 1;
    Run.Toestand.LengteVariant = 1;
    Run.Toestand.AantalKnopen[1] = 2;
    Run.Toestand.KnoopAfstand[1][0] = 0;
    Run.Toestand.KnoopAfstand[1][1] = 1;
    Run.Toestand.KnoopAfstand[1][2] = 2;
    Rekeninvoer.BepalingGlijvlakken = false;
    Rekeninvoer.Rekenopties.ProbabilistischeBerekening = false;
    for (int n = 0; n <= 2; ++n) {
      Run.Knoop.Knopen.VerplaatsingMoot[n] = 0.001 * n;
      Run.Knoop.MomentMoot[n] = 10.0 * n;
      Run.Knoop.DwarskrachtMoot[n] = 1;
      Run.Krachten.WeerstandsmomentMoot[n] = Run.Krachten.PlastischWeerstandsmomentMoot[n] = 0.5;
      Run.Krachten.VloeispanningMoot[n] = 200;
      Run.Knoop.Knopen.GrondToestandLinks[n] = Run.Knoop.Knopen.GrondToestandRechts[n] = u'-';
    }
    Run.Rapport.Uitvoer = &rapport;
    Run.Rapport.Bestandsnaam = "project.ormrep";
    Run.Rapport.Afgesloten = false;
  }
  void TearDown() override {
    testprojecten::VastleggenInstellingen();
  }

  bool Bevat(const std::string& tekst) const {
    return std::any_of(rapport.regels.begin(), rapport.regels.end(),
                       [&](const std::string& r) { return r.find(tekst) != std::string::npos; });
  }
  int Tel(const std::string& tekst) const {
    return static_cast<int>(std::count_if(rapport.regels.begin(), rapport.regels.end(),
                                          [&](const std::string& r) { return r.find(tekst) != std::string::npos; }));
  }

  TGeheugenUitvoer rapport;
  // The run whose phase the report writes and whose stores it fills.
  const std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  TRekenrun& Run = *Rekenrun;
};

TEST_F(Results, TheStoreKeepsEachPassInItsOwnSlot) {
  int f = 0, c = 0;
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  EXPECT_TRUE(ResultaatPlaats(Rekeninvoer, Rekenrun->Pass.Toestand, f, c));
  EXPECT_EQ(f * 10 + c, 11);
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  auto& e = Rekeninvoer.EurocodeInstellingen;
  e.OntwerpMethode = 1;
  // The pass without factors in slot 1, whatever combination an earlier run
  // left behind.
  Rekenrun->Pass.Toestand.PassZonderFactoren = true;
  Rekenrun->Pass.Toestand.Combinatie = 2;
  EXPECT_TRUE(ResultaatPlaats(Rekeninvoer, Rekenrun->Pass.Toestand, f, c));
  EXPECT_EQ(f * 10 + c, 11);
  Rekenrun->Pass.Toestand.PassZonderFactoren = false;
  EXPECT_TRUE(ResultaatPlaats(Rekeninvoer, Rekenrun->Pass.Toestand, f, c));
  EXPECT_EQ(f * 10 + c, 22);
  // The third combination (a prestressed anchor) has a slot of its own:
  // the report prints its block, and the second is not overwritten.
  Rekenrun->Pass.Toestand.Combinatie = 3;
  EXPECT_TRUE(ResultaatPlaats(Rekeninvoer, Rekenrun->Pass.Toestand, f, c));
  EXPECT_EQ(f * 10 + c, 23);
  SchrijvenResultatenFase(*Rekenrun, 1, false);
  for (int cc = 1; cc <= 2; ++cc) EXPECT_EQ(Rekenrun->Opslagen.ResultaatMoment[2][cc][1][1][2], 0);
  EXPECT_EQ(Rekenrun->Opslagen.ResultaatMoment[2][3][1][1][2], 20);
  Rekenrun->Pass.Toestand.Combinatie = 2;
  SchrijvenResultatenFase(*Rekenrun, 1, false);
  EXPECT_EQ(Rekenrun->Opslagen.ResultaatMoment[2][2][1][1][2], 20);
  EXPECT_EQ(Rekenrun->Opslagen.ResultaatMoment[1][1][1][1][2], 0) << "the pass without factors keeps its own slot";
}

TEST_F(Results, AFinishedReportGetsNothingMore) {
  Rekenrun->Toestand.NietVoldoende.NietVoldoendeAnker[1] = true;
  Run.Knoop.VerticaleKrachtLinksMoot[1][2] = 7;
  Run.Rapport.Afgesloten = true;
  Run.Knoop.MomentMoot[2] = 99;
  SchrijvenResultatenFase(*Rekenrun, 1, false);
  SchrijvenResultatenPhiC(*Rekenrun, 0.8);
  EXPECT_TRUE(rapport.regels.empty());
  EXPECT_EQ(Rekenrun->Opslagen.ResultaatMoment[1][1][1][1][2], 0);
  // The phase's flags are cleared and its vertical forces set all the same.
  EXPECT_FALSE(Rekenrun->Toestand.NietVoldoende.NietVoldoendeAnker[1]);
  EXPECT_EQ(Run.Knoop.VerticaleKrachtLinks, 7);
}

TEST_F(Results, AFailedPhaseWritesItsLengthAndStoresNothing) {
  RTFUitvoer = false;
  Rekeninvoer.Wand.LengteWand = 12.5;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  UitlijnTeken = "";
  SchrijvenResultatenFase(*Rekenrun, 1, true);
  EXPECT_TRUE(Bevat(ResourceLocalizer::GetString(845) + "   12.500 [m]."));
  EXPECT_EQ(Rekenrun->Opslagen.ResultaatMoment[1][1][1][1][2], 0);
  EXPECT_FALSE(Run.Rapport.Afgesloten);
  // Inside the phi-c reduction only the heading.
  rapport.regels.clear();
  Rekenrun->Opties.PhiCReductie = true;
  SchrijvenResultatenFase(*Rekenrun, 1, true);
  ASSERT_EQ(rapport.regels.size(), 2u);
  EXPECT_EQ(rapport.regels[1], ResourceLocalizer::GetString(844) + "1");
}

TEST_F(Results, ASeriesEndsTheReportAtItsLastLengthOnly) {
  // Start 10 m, 2 extra lengths of 0.5 m: the last length is 11 m; a length
  // within 1e-8 of it counts as the last.
  Rekeninvoer.Wand.LengteKeuze = 2;
  Rekeninvoer.Wand.StartLengteWand = 10;
  Rekeninvoer.Wand.DeltaLengteWand = 0.5;
  Rekeninvoer.Wand.AantalLengten = 2;
  const std::string einde = ResourceLocalizer::GetString(823);
  for (double lengte : {10.0, 10.5}) {
    Rekeninvoer.Wand.LengteWand = lengte;
    SchrijvenResultatenFase(*Rekenrun, 1, false);
  }
  EXPECT_FALSE(Run.Rapport.Afgesloten);
  EXPECT_FALSE(Bevat(einde));
  Rekeninvoer.Wand.LengteWand = 11 * (1 - 5e-9);
  SchrijvenResultatenFase(*Rekenrun, 1, false);
  EXPECT_TRUE(Run.Rapport.Afgesloten);
  EXPECT_TRUE(rapport.gesloten);
  EXPECT_EQ(Tel(einde), 1);
  EXPECT_EQ(rapport.regels.back(), "\\par }");
}

TEST_F(Results, AUnityCheckOfExactlyOnePassesAndJustAboveFails) {
  // Factored pass, sheet pile wall without class data, gamma = 1: u.c. =
  // |M / (W fy 1000 / gamma)| = 100000 / (0.5 x 200 x 1000) = 1 at node 2.
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  auto& e = Rekeninvoer.EurocodeInstellingen;
  e.OntwerpMethode = 2;
  Rekenrun->Pass.Toestand.PassZonderFactoren = false;
  e.PartieleFactoren[pf::StaalMateriaal] = 1;
  Rekeninvoer.Wand.DamwandEig.KlasseGegevensCompleet[1] = false;
  Rekeninvoer.Wand.DamwandGekozen = true;
  Run.Knoop.MomentMoot[2] = 100000;
  Rekenrun->Toestand.MaxUCWand = -1e30;
  const std::string groen = "\\plain\\f3\\fs18\\cf2\\b ", rood = "\\plain\\f3\\fs18\\cf1\\b ";
  SchrijvenResultatenFase(*Rekenrun, 1, false);
  EXPECT_TRUE(Bevat(groen + " 1.00E+00"));
  EXPECT_FALSE(Rekenrun->Toestand.NietVoldoende.NietVoldoendeDamwand[1]);
  EXPECT_EQ(Rekenrun->Toestand.MaxUCWand, 1);
  rapport.regels.clear();
  Run.Rapport.Afgesloten = false;
  Run.Knoop.MomentMoot[2] = 100010;  // u.c. 1.0001
  SchrijvenResultatenFase(*Rekenrun, 1, false);
  // It fails, and its three digits would read 1.00: it reads as more.
  EXPECT_TRUE(Bevat(rood + ">1.00E+00"));
  EXPECT_FALSE(Bevat(rood + " 1.00E+00"));
  EXPECT_TRUE(Rekenrun->Toestand.NietVoldoende.NietVoldoendeDamwand[1]);
}

// The earth resistance factor of the approach's resistance set is where the
// calculation uses it: it multiplies the passive soil's unity check of the
// factored pass. Left side: 500 kN mobilised of a passive 1000 kN (beyond
// the neutral 200 kN): 50 %, and u.c. = gamma x 500 / 1000, so 0.700 with
// the R2 default 1.4 of approach 2 and 0.500 with R1 and R3 (1.0).
TEST_F(Results, TheEarthResistanceFactorOfTheApproachMultipliesThePassiveSoilCheck) {
  struct Geval {
    int benadering;
    const char* uc;
  };
  for (const Geval g : {Geval{1, " 5.00E-01"}, Geval{2, " 7.00E-01"}, Geval{3, " 5.00E-01"}}) {
    SCOPED_TRACE(g.benadering);
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
    auto& e = Rekeninvoer.EurocodeInstellingen;
    e.OntwerpMethode = static_cast<std::uint8_t>(g.benadering);
    Rekenrun->Pass.Toestand.Combinatie = 1;
    Rekenrun->Pass.Toestand.PassZonderFactoren = false;
    ASSERT_EQ(e.PartieleFactoren[pf::GronddrukweerstandR2], 1.4);
    InstellenPartieleFactorenPerFase(Rekeninvoer, Rekenrun->Pass.Factoren);
    Run.Knoop.MaxActieveKrachtLinks = 100;
    Run.Knoop.MaxNeutraleKrachtLinks = 200;
    Run.Knoop.MaxPassieveKrachtLinks = 1000;
    Run.Knoop.GemobiliseerdeKrachtLinks = 500;
    Run.Knoop.MaxNeutraleKrachtRechts = Run.Knoop.MaxPassieveKrachtRechts = Run.Knoop.GemobiliseerdeKrachtRechts = 0;
    rapport.regels.clear();
    Run.Rapport.Afgesloten = false;
    SchrijvenResultatenFase(*Rekenrun, 1, false);
    EXPECT_EQ(Tel(ResourceLocalizer::GetString(1783)), 1);
    EXPECT_TRUE(Bevat("\\plain\\f3\\fs18\\cf2\\b " + std::string(g.uc)));
  }
}

TEST_F(Results, PhiCSectionGivesTheSafetyAndEveryLayerRow) {
  // f = 0.8 gives the safety 1 / 0.8 = 1.25, N(8, 8, 4) in fixed notation,
  // right-aligned: "  1.2500". Layer count 1 on the left gives rows 1 and 2.
  RTFUitvoer = false;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  UitlijnTeken = "";
  Rekenrun->Toestand.BouwfaseGeslaagd = true;
  Rekeninvoer.Wand.LengteKeuze = 1;
  Rekeninvoer.Grondlagen.AantalLagenLinks[1] = 1;
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 0;
  Rekeninvoer.Grondlagen.PhiLinks[1][1] = 24;
  SchrijvenResultatenPhiC(*Rekenrun, 0.8);
  EXPECT_TRUE(Bevat(ResourceLocalizer::GetString(911) + "  1.2500"));
  EXPECT_TRUE(Bevat(
      "  2      "
      "   24.000"));  // I(3), 6 blanks, N(9, 9, 3)
  EXPECT_FALSE(Bevat("  3   "));
  EXPECT_TRUE(Run.Rapport.Afgesloten);
  EXPECT_EQ(Tel(ResourceLocalizer::GetString(823)), 1);
}

}  // namespace
}  // namespace ormitra
