// The Culmann run: the refusal of a series beyond the Culmann store, the
// order of the analyses and the phase passes, the end of the report; and the
// fictitious soil data in the report.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ormitra/engine/CulmannRapport.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Getallen.h"
#include "../engine/test_culmann_proef.h"
#include "tests/support/TijdelijkeMap.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra::proef {
namespace {

class CulmannRunTest : public CulmannWedge {
 protected:
  void SetUp() override {
    CulmannWedge::SetUp();
    Rekeninvoer.Wand.LengteKeuze = 1;
    Rekenrun->Opties.Culmann.AanpassingFictieveLabdas = false;
    Rekeninvoer.Rekenopties.NiveausTovNAP = false;
    // The phase driver records what each call sees.
    diensten.fasen = [this](bool& Fout) {
      Fout = false;
      const TRekenrun& run = *Rekenrun;
      const TPassToestand& pas = run.Pass.Toestand;
      aanroepen.push_back({pas.PassZonderFactoren, pas.Combinatie, run.Toestand.FaseCulmann, pas.LaatsteCombinatie,
                           Rekeninvoer.Grondlagen.PhiRechts[1][0], O.FictieveLabdaActiefRechts[run.Toestand.LengteVariant][1][20]});
    };
  }

  struct TAanroep {
    bool zonderFactoren;
    int combinatie, fase;
    bool laatste;
    double phi, labda;
  };
  std::vector<TAanroep> aanroepen;
};

TEST_F(CulmannRunTest, SeriesOfMoreThan20LengthsIsRefused) {
  // A series of 21 lengths: nothing is prepared, analysed or computed.
  Rekeninvoer.Wand.LengteKeuze = 2;
  Rekeninvoer.Wand.StartLengteWand = 10;
  Rekeninvoer.Wand.DeltaLengteWand = 0.5;
  Rekeninvoer.Wand.AantalLengten = 20;
  O.FictieveLabdaActiefRechts[1][1][20] = -3;
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst,
            "The Culmann analysis keeps its results for at most 20 wall lengths; reduce the number of lengths of the "
            "series to at most 19 extra lengths.");
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_TRUE(aanroepen.empty());
  EXPECT_EQ(O.FictieveLabdaActiefRechts[1][1][20], -3);
  EXPECT_TRUE(rapport.regels.empty());

  // 20 lengths fit: every length analysed, then the phases of the series.
  Rekeninvoer.Wand.AantalLengten = 19;
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  EXPECT_EQ(opname.meldingen.size(), 1u);
  ASSERT_EQ(aanroepen.size(), 1u);
  for (int L = 1; L <= 20; ++L) EXPECT_GT(O.FictieveLabdaActiefRechts[L][1][20], 0) << "length " << L;
  // The last length of the series was 19.5 m: its steps end at the toe.
  EXPECT_DOUBLE_EQ(O.CulmannDiepteRechts[20][1][41], 19.5);
}

TEST_F(CulmannRunTest, ClassicRunFinishesTheReport) {
  RTFUitvoer = false;
  O.CulmannWiggen[1][1][1999].Links[0] = 3;
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  ASSERT_EQ(aanroepen.size(), 1u);
  EXPECT_NEAR(aanroepen[0].labda, 1.0 / 3, 1e-9);  // the analysis ran before the phases
  // Every record the analysis did not write is unset (bytes 0x45).
  double ongezet;
  std::memset(static_cast<void*>(&ongezet), 0x45, sizeof ongezet);
  EXPECT_EQ(std::memcmp(&O.CulmannWiggen[1][1][1999].Links[0], &ongezet, sizeof ongezet), 0);
  EXPECT_TRUE(Rekenrun->Rapport.Afgesloten);
  EXPECT_TRUE(rapport.gesloten);
  ASSERT_EQ(rapport.regels.size(), 2u);
  EXPECT_EQ(rapport.regels[1], "***  End of the calculation");
  EXPECT_EQ(getoond, std::vector<std::string>{"proef.rtf"});
}

TEST_F(CulmannRunTest, AdjustingTheLambdasLeavesThePhasesToTheDialog) {
  Rekenrun->Opties.Culmann.AanpassingFictieveLabdas = true;
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  EXPECT_EQ(vensters.fictieveLabdasGeopend, 1);
  EXPECT_TRUE(aanroepen.empty());
  EXPECT_FALSE(Rekenrun->Rapport.Afgesloten);
}

TEST_F(CulmannRunTest, WithoutTheLambdaDialogThePhasesRunOn) {
  // Without the dialog (the default of the windows) the phases run on the
  // coefficients as computed and the report is finished.
  Rekenrun->Opties.Culmann.AanpassingFictieveLabdas = true;
  TGebruikersKoppeling zonderDialoog;
  platform::HaakBlok blok(zonderDialoog);
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  EXPECT_EQ(aanroepen.size(), 1u);
  EXPECT_TRUE(Rekenrun->Rapport.Afgesloten);
}

TEST_F(CulmannRunTest, FailedSlopeStopsTheClassicRunWithoutReportEnd) {
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) Grond(z, 1, 5, 30, 0);
  Maaiveld(Zijde::Rechts, {{0, 0}, {10, 6}});
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  EXPECT_TRUE(aanroepen.empty());
  EXPECT_EQ(foutlijst.size(), 1u);
  EXPECT_FALSE(Rekenrun->Rapport.Afgesloten);
}

TEST_F(CulmannRunTest, Eurocode1PassesPerCombinationWithThePassStrength) {
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
  Rekeninvoer.EurocodeInstellingen.AlleFasenMetFactoren = true;
  Rekeninvoer.AantalBouwfasen = 2;
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, z);
    Z.AantalLagen[2] = 0;
    Z.LaagDiepte[2][0] = 0;
    Z.GewichtDroog[2][0] = 18;
    Z.Phi[2][0] = 30;
    Z.DeltaActief[2][0] = Z.DeltaPassief[2][0] = 0;
    (z == Zijde::Links ? Rekeninvoer.Peilen.AantalKnikpuntenLinks : Rekeninvoer.Peilen.AantalKnikpuntenRechts)[2] = 1;
  }
  Rekeninvoer.Peilen.Grondwaterstand[1][2] = Rekeninvoer.Peilen.Grondwaterstand[2][2] = 50;
  const auto invoer = std::make_unique<TGrondlagen>(Grondlagen);
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  // Without factors, then combination 1 (set M1) and 2 (set M2, phi
  // arctan(tan 30 / 1.25) = 24.79), each over both phases; the last call
  // carries the flag of the last combination.
  ASSERT_EQ(aanroepen.size(), 6u);
  const std::vector<std::tuple<bool, int, int, bool>> verwacht = {
      {true, 0, 1, false}, {true, 0, 2, false}, {false, 1, 1, false}, {false, 1, 2, false}, {false, 2, 1, false}, {false, 2, 2, true}};
  for (std::size_t k = 0; k < 6; ++k) {
    const auto& a = aanroepen[k];
    EXPECT_EQ(std::get<0>(verwacht[k]), a.zonderFactoren) << k;
    if (!a.zonderFactoren) {
      EXPECT_EQ(std::get<1>(verwacht[k]), a.combinatie) << k;
    }
    EXPECT_EQ(std::get<2>(verwacht[k]), a.fase) << k;
    EXPECT_EQ(std::get<3>(verwacht[k]), a.laatste) << k;
    EXPECT_NEAR(a.phi, k >= 4 ? 24.79 : 30.0, 5e-3) << k;
    // The coefficients of the phase follow the strength of the pass.
    EXPECT_NEAR(a.labda, CoulombActief(a.phi, 0), 1e-3) << k;
  }
  // The passes set their strengths in the run's input, which the last pass
  // leaves with its design strength; the soil input is never written. The
  // report is finished.
  EXPECT_NEAR(Rekeninvoer.Grondlagen.PhiRechts[1][0], 24.79, 5e-3);
  EXPECT_EQ(std::memcmp(invoer.get(), &Grondlagen, sizeof(TGrondlagen)), 0);
  EXPECT_TRUE(Rekenrun->Rapport.Afgesloten);
}

TEST_F(CulmannRunTest, FailedSlopeInThePassWithoutFactors) {
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 2;
  Rekeninvoer.EurocodeInstellingen.AlleFasenMetFactoren = true;
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) Grond(z, 1, 5, 30, 0);
  Maaiveld(Zijde::Links, {{0, 0}, {10, 6}});
  BerekeningCulmannStarten(*Rekenrun, Rekenrun->Opties.Culmann);
  EXPECT_TRUE(aanroepen.empty());
  // The stop names its phase and pass as every stop does, in the box and
  // the report; the report is finished as far as it got,
  // and the run counts as stopped.
  const std::string melding =
      "The calculation stopped in construction phase 1 (pass without partial factors). Something went wrong with "
      "the combination of kinked ground level (Cullmann) and Eurocode 7; NO calculation results.";
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, melding);
  EXPECT_TRUE(std::any_of(rapport.regels.begin(), rapport.regels.end(),
                          [&](const std::string& r) { return r.find(melding) != std::string::npos; }));
  EXPECT_TRUE(Rekenrun->Rapport.Afgesloten);
  EXPECT_TRUE(Rekenrun->Toestand.FaseGestoptInRun);
}

TEST_F(CulmannRunTest, TheCulmannExampleIsAnalysed) {
  // The built-in example (written into a folder of its own), levels turned
  // into depths as the run does, the soil of phase 1 copied to phase 2: both
  // analyses pass every side of both phases, and below the surface each step
  // keeps active <= neutral < passive.
  {
    const ormitra::test::TijdelijkeMap map("ormitra-culmann");
    const ormitra::test::WerkmapBlok werkmap(map);
    VoorbeeldCulmann();
    Rekeninvoer.Vullen(InvoerRecords);  // as a run starts
  }
  Rekeninvoer.Vullen(InvoerRecords);
  PeilenNaarBovenzijdeWand(*Rekenrun);
  if (Rekeninvoer.Rekenopties.GrondConstantAlleBouwfasen) KopierenGrondNaarAlleBouwfasen(Rekeninvoer.Grondlagen, Rekeninvoer.Grondinvoer, Rekeninvoer.AantalBouwfasen);
  for (bool geknikt : {false, true}) {
    Rekenrun->Opties.Culmann.KnikInGlijvlakken = geknikt;
    bool stop = true;
    CulmannLabdasAlleFasen(*Rekenrun, stop);
    ASSERT_FALSE(stop) << (foutlijst.empty() ? "" : foutlijst[0]);
    for (int p = 1; p <= 2; ++p) {
      for (bool links : {true, false}) {
        const auto& a = (links ? O.FictieveLabdaActiefLinks : O.FictieveLabdaActiefRechts)[1][p];
        const auto& n = (links ? O.FictieveLabdaNeutraalLinks : O.FictieveLabdaNeutraalRechts)[1][p];
        const auto& k = (links ? O.FictieveLabdaPassiefLinks : O.FictieveLabdaPassiefRechts)[1][p];
        int onder = 0;
        for (int i = 1; i <= Rekenrun->Opties.Culmann.AantalGlijvlakken; ++i) {
          if (k[i] == 0) continue;  // above the surface
          ++onder;
          // A surface falling away from the wall lowers the rest pressure;
          // the neutral coefficient then stays at the active one (0 in clay).
          EXPECT_GE(a[i], 0) << geknikt << p << links << i;
          EXPECT_GE(n[i], 1.001 * a[i] * (1 - 1e-12)) << geknikt << p << links << i;
          EXPECT_LT(n[i], k[i]) << geknikt << p << links << i;
        }
        EXPECT_GT(onder, 10) << geknikt << p << links;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The fictitious soil data in the report.

TEST_F(CulmannRunTest, FictitiousSoilDataInTheReport) {
  RTFUitvoer = false;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  UitlijnTeken = "";
  Rekenrun->Opties.Culmann.AantalGlijvlakken = 5;
  Rekeninvoer.Wand.LengteWand = 10;
  Rekeninvoer.Peilen.MaaiveldLinks[1] = 0;
  Rekeninvoer.Peilen.AantalKnikpuntenLinks[1] = 0;
  Maaiveld(Zijde::Rechts, {{0, 4}, {100, 4}});
  bool stop = true;
  CulmannLabdasAlleFasen(*Rekenrun, stop);
  ASSERT_FALSE(stop);
  rapport.regels.clear();
  SchrijvenCulmannGrondgegevens(*Rekenrun, 1);
  // Left: five steps of 2 m from the wall top, centres 1, 3, .., 9 m, with
  // Ka = 1/3, K0 = 1 - sin 30 = 0.5, Kp = 3. Right: the surface at 4 m; the
  // steps above it are left out and the step from 4 to 6 m is the first.
  const std::vector<std::string> verwacht = {
      "",
      "FICTIVE soil-data in relation to the method Culmann",
      "(Straight slide planes)",
      "Sheet pile wall length:    10.000 [m]",
      "",
      "Soil-data at the LEFT side",
      "",
      "Centre layer          LActive     LNeutral      LPassive",
      "    [m]                [-]          [-]          [-]",
      "---------------------------------------------------------",
      "   1.000              0.3333      0.5000        3.0000",
      "   3.000              0.3333      0.5000        3.0000",
      "   5.000              0.3333      0.5000        3.0000",
      "   7.000              0.3333      0.5000        3.0000",
      "   9.000              0.3333      0.5000        3.0000",
      "Soil-data at the RIGHT side",
      "",
      "Centre layer          LActive     LNeutral      LPassive",
      "    [m]                [-]          [-]          [-]",
      "---------------------------------------------------------",
      "   5.000              0.3333      0.5000        3.0000",
      "   7.000              0.3333      0.5000        3.0000",
      "   9.000              0.3333      0.5000        3.0000",
      ""};
  EXPECT_EQ(rapport.regels, verwacht);

  // Levels relative to the datum: the centres become levels.
  Rekeninvoer.Rekenopties.NiveausTovNAP = true;
  Rekeninvoer.Wand.BovenkantWandNAP = 2;
  rapport.regels.clear();
  SchrijvenCulmannGrondgegevens(*Rekenrun, 1);
  EXPECT_EQ(rapport.regels[10], "   1.000              0.3333      0.5000        3.0000");
  EXPECT_EQ(rapport.regels[11], "  -1.000              0.3333      0.5000        3.0000");
}

}  // namespace
}  // namespace ormitra::proef
