// The two text reviews of the loads against texts written by hand from
// their rules, in both languages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "tests/ormitra/vensterkern/Beginstand.h"
#include "ormitra/vensterkern/Overzichten.h"
#include "tests/support/Golden.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

std::string Samen(const std::vector<std::string>& regels) {
  std::string s;
  for (const auto& r : regels) s += r + "\n";
  return s;
}

class LoadReviews : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fixed numbers, right-aligned.
    BeginnenEngels(1);
    UitlijnTeken = "";
    Rekenopties.KlassiekeCoefficienten = false;
  }
  void TearDown() override { InitialiserenInvoer(); }
};

TEST_F(LoadReviews, HorizontalConditions) {
  AantalBouwfasen = 5;
  // Phase 2: one left anchor with its anchor wall, two right anchors.
  Verankering.AantalAnkersLinks[2] = 1;
  Verankering.AnkerschotAanwezigLinks = true;
  Verankering.AnkerschotBovenkantLinks = -1;
  Verankering.AnkerschotOnderkantLinks = -3.5;
  Verankering.AnkerschotAfstandLinks = 12;
  Verankering.AnkerTypeNrLinks[2][1] = 2;
  Verankering.AnkerDiepteLinks[2][1] = 1;
  Verankering.AnkerLengteLinks[2][1] = 15;
  Verankering.AnkerHoekLinks[2][1] = 30;
  Verankering.AantalAnkersRechts[2] = 2;
  Verankering.AnkerschotAanwezigRechts = true;
  Verankering.AnkerTypeNrRechts[2][1] = 1;
  Verankering.AnkerDiepteRechts[2][1] = 1.5;
  Verankering.AnkerLengteRechts[2][1] = 10;
  Verankering.AnkerTypeNrRechts[2][2] = 3;
  Verankering.AnkerDiepteRechts[2][2] = 4;
  Verankering.AnkerLengteRechts[2][2] = 8.5;
  Verankering.AnkerHoekRechts[2][2] = -12.5;
  VerendeSteunpunten.AantalVerendeSteunpunten[2] = 1;
  VerendeSteunpunten.VerendSteunpuntDiepte[2][1] = 6;
  VerendeSteunpunten.VerendSteunpuntStijfheid[2][1] = 2500;
  VerendeSteunpunten.VerendSteunpuntRotatieStijfheid[2][1] = 77;  // not listed: no rotation stiffness
  OnderwaterbetonZijde[2] = 2;
  OnderwaterbetonBovenkant[2] = 5;
  OnderwaterbetonOnderkant[2] = 6;
  // Phase 3: forces 1.5/10 and 4/-5, permanent; a variable moment.
  HorizontaleKrachten.Aantal[3] = 2;
  HorizontaleKrachten.Plaats[3][1] = 1.5;
  HorizontaleKrachten.Grootte[3][1] = 10;
  HorizontaleKrachten.Plaats[3][2] = 4;
  HorizontaleKrachten.Grootte[3][2] = -5;
  Momenten.Aantal[3] = 1;
  Momenten.Plaats[3][1] = 2;
  Momenten.Grootte[3][1] = 25;
  Momenten.Variabel[3] = true;
  // Phase 4: a load that starts at 0 is listed; a rigid support, a fixity.
  WillekeurigeBelastingWand.Aantal[4] = 3;
  WillekeurigeBelastingWand.Coordinaat[4][2] = 2;
  WillekeurigeBelastingWand.Coordinaat[4][3] = 5;
  WillekeurigeBelastingWand.Grootte[4][3] = 6;
  WillekeurigeBelastingWand.Variabel[4] = true;
  VasteSteunpunten.AantalVasteSteunpunten[4] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[4][1] = 3;
  Inklemmingen.AantalInklemmingen[4] = 1;
  Inklemmingen.InklemmingDiepte[4][1] = 8;
  // Phase 5: a two-point zero load and a floor with side 0: nothing.
  WillekeurigeBelastingWand.Aantal[5] = 2;
  WillekeurigeBelastingWand.Coordinaat[5][2] = 3;
  OnderwaterbetonBovenkant[5] = 1;
  OnderwaterbetonOnderkant[5] = 2;
  golden::Vergelijken("overzicht-horizontaal.txt", Samen(OverzichtHorizontaleCondities()));

  // Classic coefficients: no variable or permanent line anywhere.
  Rekenopties.KlassiekeCoefficienten = true;
  for (const std::string& r : OverzichtHorizontaleCondities()) {
    EXPECT_NE(r, Tekst(1729));
    EXPECT_NE(r, Tekst(1730));
  }
  // Rotation stiffness values follow their switch: nine blanks, then the
  // value in twelve places.
  RotatieStijfheidVerendeSteunpunten = true;
  const auto regels = OverzichtHorizontaleCondities();
  EXPECT_NE(std::find(regels.begin(), regels.end(), "   1      6.000       2500.000" + std::string(9 + 6, ' ') + "77.000"),
            regels.end());
}

TEST_F(LoadReviews, InDutch) {
  TaalNummer = 1;
  TaalKeuze();
  AantalBouwfasen = 1;
  const std::vector<std::string> leeg = {"*** Bouwfase nr.:  1", "Geen data ingevoerd", " "};
  EXPECT_EQ(OverzichtHorizontaleCondities(), leeg);
  EXPECT_EQ(OverzichtVerticaleBelastingen(), leeg);
  HorizontaleKrachten.Aantal[1] = 1;
  EXPECT_EQ(OverzichtHorizontaleCondities().at(1), "-- HORIZONTALE KRACHTEN");
}

TEST_F(LoadReviews, VerticalLoadsOnAFlatSurface) {
  AantalBouwfasen = 3;
  Rekenopties.ProbabilistischeBerekening = true;
  auto& g = VlakkeBelastingen.GelijkmatigeBelasting;
  auto& t = VlakkeBelastingen.TrapeziumBelasting;
  auto& w = VlakkeBelastingen.WillekeurigeBovenbelasting;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[1] = true;
  g.GrootteLinks[1] = 10;
  g.SigmaLinks[1] = 1.5;
  g.SpreidingLinks[1] = true;
  g.BreedteLinks[1] = 3;
  g.Spreiding45GradenLinks[1] = false;
  g.VariabelLinks[1] = true;
  VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[1] = true;
  t.GrootteQ1Links[1] = 5;
  t.GrootteQ2Links[1] = 15;
  t.AfstandQ1Links[1] = 1;
  t.AfstandQ2Links[1] = 4;
  t.SpreidingLinks[1] = true;
  t.BreedteLinks[1] = 2;
  t.Spreiding45GradenLinks[1] = true;
  VlakkeBelastingen.LijnlastAanwezigLinks[1] = true;
  VlakkeBelastingen.Lijnlast.GrootteLinks[1] = 20;
  VlakkeBelastingen.Lijnlast.AfstandLinks[1] = 2.5;
  VlakkeBelastingen.PuntlastAanwezigLinks[1] = true;
  VlakkeBelastingen.Puntlast.GrootteLinks[1] = 30;
  VlakkeBelastingen.Puntlast.AfstandLinks[1] = 3.5;
  VlakkeBelastingen.Puntlast.VariabelLinks[1] = true;
  w.AantalLinks[1] = 2;
  w.AfstandLinks[1][1] = 0;
  w.GrootteLinks[1][1] = 5;
  w.AfstandLinks[1][2] = 4;
  w.GrootteLinks[1][2] = 7;
  VlakkeBelastingen.AantalPuntStappenLinks[1] = 10;
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = true;
  g.GrootteRechts[1] = 12;
  g.BreedteRechts[1] = 99;  // not local: not listed
  VlakkeBelastingen.TrapeziumBelastingAanwezigRechts[1] = true;
  t.GrootteQ1Rechts[1] = 1;
  t.GrootteQ2Rechts[1] = 2;
  t.AfstandQ1Rechts[1] = 0.5;
  t.AfstandQ2Rechts[1] = 6;
  VlakkeBelastingen.LijnlastAanwezigRechts[1] = true;
  VlakkeBelastingen.Lijnlast.GrootteRechts[1] = 8;
  VlakkeBelastingen.Lijnlast.AfstandRechts[1] = 1;
  VlakkeBelastingen.PuntlastAanwezigRechts[1] = true;
  VlakkeBelastingen.Puntlast.GrootteRechts[1] = 9;
  VlakkeBelastingen.Puntlast.AfstandRechts[1] = 2;
  w.AantalRechts[1] = 20;
  for (int i = 1; i <= 20; ++i) {
    w.AfstandRechts[1][i] = 0.5 * i;
    w.GrootteRechts[1][i] = i;
  }
  VlakkeBelastingen.AantalPuntStappenRechts[1] = 5;
  w.VariabelRechts[1] = true;
  NormaalkrachtWand.Kracht[2] = 150;
  // Loads of the bent surface are not listed on a flat one.
  GekniktMaaiveldLasten.AantalLijnlastenLinks[3] = 2;
  golden::Vergelijken("overzicht-verticaal-vlak.txt", Samen(OverzichtVerticaleBelastingen()));
}

TEST_F(LoadReviews, VerticalLoadsOnAKinkedSurface) {
  AantalBouwfasen = 2;
  Rekenopties.GekniktMaaiveld = true;
  auto& k = GekniktMaaiveldLasten;
  GekniktMaaiveldLasten.AantalLijnlastenLinks[1] = 2;
  k.LijnAfstandLinks[1][1] = 1;
  k.LijnGrootteLinks[1][1] = 10;
  k.LijnAfstandLinks[1][2] = 2;
  k.LijnGrootteLinks[1][2] = 20;
  k.LijnVariabelLinks[1] = true;
  GekniktMaaiveldLasten.AantalBloklastenLinks[1] = 1;
  k.BlokBeginLinks[1][1] = 1;
  k.BlokEindLinks[1][1] = 3;
  k.BlokGrootteLinks[1][1] = 5;
  GekniktMaaiveldLasten.AantalLijnlastenRechts[1] = 1;
  k.LijnAfstandRechts[1][1] = 4;
  k.LijnGrootteRechts[1][1] = 7;
  GekniktMaaiveldLasten.AantalBloklastenRechts[1] = 3;
  for (int j = 1; j <= 3; ++j) {
    k.BlokBeginRechts[1][j] = 2.0 * (j - 1);
    k.BlokEindRechts[1][j] = 2.0 * j;
    k.BlokGrootteRechts[1][j] = j;
  }
  // Loads of the flat surface are not listed on a bent one.
  VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[2] = true;
  golden::Vergelijken("overzicht-verticaal-geknikt.txt", Samen(OverzichtVerticaleBelastingen()));
}

}  // namespace
}  // namespace ormitra::test
