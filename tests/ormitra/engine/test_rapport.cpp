// The wall length that heads a block of the report: in the exponent format
// the lengths of a series must stay apart. Each run writes to its own report.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Proefopzet.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "platform/Koppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Rekeninvoer.h"

namespace ormitra::proef {
namespace {

class WallLengthText : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    formaat_ = NumeriekeInstellingen.UitvoerNumeriekFormaat;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
  }
  void TearDown() override {
    NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat_;
    EngineTest::TearDown();
  }

  // The texts of every length of the series Start, Start + Stap, ...
  // (Extra lengths after the first), by kind Soort.
  std::vector<std::string> Teksten(double Start, double Stap, int Extra, int Soort) {
    Rekeninvoer.Wand.LengteKeuze = 2;
    Rekeninvoer.Wand.StartLengteWand = Start;
    Rekeninvoer.Wand.DeltaLengteWand = Stap;
    Rekeninvoer.Wand.AantalLengten = Extra;
    std::vector<std::string> uit;
    Rekeninvoer.Wand.LengteWand = Start;
    for (int k = 0; k <= Extra; ++k, Rekeninvoer.Wand.LengteWand += Stap) uit.push_back(WandlengteTekst(*Rekenrun, Soort, Soort));
    return uit;
  }


 private:
  int formaat_ = 0;
};

TEST_F(WallLengthText, ASeriesPrintsEveryLengthToItsMillimetre) {
  // Each length reads back as itself to the millimetre, and all lengths of
  // the series with the same number of digits; where the kind asked for
  // gives enough digits it stays.
  struct Geval {
    double start, stap;
    int extra, soort;
    std::vector<std::string> verwacht;
  };
  const Geval gevallen[] = {
      // 20.5 and 21.0 both read 2.1E+01 with one decimal.
      {20.5, 0.5, 2, 8, {" 2.05E+01", " 2.10E+01", " 2.15E+01"}},
      {20.5, 0.5, 2, 9, {" 2.05E+01", " 2.10E+01", " 2.15E+01"}},
      // Whole metres keep the kind asked for.
      {20, 2, 2, 8, {" 2.0E+01", " 2.2E+01", " 2.4E+01"}},
      {20, 2, 1, 9, {" 2.00E+01", " 2.20E+01"}},
      // Steps of 0.1 added up drift in binary; the text does not.
      {9.7, 0.1, 3, 8, {" 9.7E+00", " 9.8E+00", " 9.9E+00", " 1.0E+01"}},
      // A millimetre in a 12 m wall takes four decimals.
      {12.001, 0.002, 1, 8, {" 1.2001E+01", " 1.2003E+01"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(testing::Message() << g.start << " + k x " << g.stap << ", kind " << g.soort);
    const auto teksten = Teksten(g.start, g.stap, g.extra, g.soort);
    EXPECT_EQ(teksten, g.verwacht);
    EXPECT_EQ(std::set<std::string>(teksten.begin(), teksten.end()).size(), teksten.size());
  }
}

TEST_F(WallLengthText, OneLengthAndTheOtherFormatsAreFormattedAsAnyNumber) {
  Rekeninvoer.Wand.LengteKeuze = 1;
  Rekeninvoer.Wand.LengteWand = 20.5;
  EXPECT_EQ(WandlengteTekst(*Rekenrun, 8, 8), FormaterenGetal(20.5, 8, 8, 3));
  for (int formaat : {1, 2}) {
    NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
    Teksten(20.5, 0.5, 2, 8);
    EXPECT_EQ(WandlengteTekst(*Rekenrun, 8, 8), FormaterenGetal(Rekeninvoer.Wand.LengteWand, 8, 8, 3));
  }
}

// Two runs each write to the sink their start gave them: a line of one, a
// report one holds back or one it finished never shows in the other's.
TEST(RunReport, EachRunWritesToItsOwnSink) {
  struct TVensters : TGebruikersKoppeling {
    std::vector<std::string> getoond;
    void TonenUitvoer(const std::string& naam) override { getoond.push_back(naam); }
  } vensters;
  platform::HaakBlok blok(vensters);
  const auto A = std::make_unique<TRekenrun>(), B = std::make_unique<TRekenrun>();
  TGeheugenUitvoer a, b;
  A->Rapport.Uitvoer = &a, A->Rapport.Bestandsnaam = "a.ormrep";
  B->Rapport.Uitvoer = &b, B->Rapport.Bestandsnaam = "b.ormrep";
  SchrijvenUitvoerRegel(*A, "a1");
  B->Rapport.Stil = true;
  SchrijvenUitvoerRegel(*B, "b held back");
  SluitenEnTonenUitvoer(*B);
  SchrijvenUitvoerRegel(*A, "a2");
  B->Rapport.Stil = false;
  SchrijvenUitvoerRegel(*B, "b1");
  EXPECT_EQ(a.regels, (std::vector<std::string>{"a1", "a2"}));
  EXPECT_EQ(b.regels, (std::vector<std::string>{"b1"}));
  EXPECT_FALSE(b.gesloten);
  SluitenEnTonenUitvoer(*A);
  EXPECT_TRUE(a.gesloten);
  EXPECT_FALSE(b.gesloten);
  EXPECT_EQ(vensters.getoond, (std::vector<std::string>{"a.ormrep"}));
  // A finished report takes no more lines; the other run's still does.
  SchrijvenUitvoerRegel(*A, "a3");
  SchrijvenUitvoerRegel(*B, "b2");
  EXPECT_TRUE(A->Rapport.Afgesloten);
  EXPECT_EQ(a.regels.size(), 2u);
  EXPECT_EQ(b.regels, (std::vector<std::string>{"b1", "b2"}));
}

}  // namespace
}  // namespace ormitra::proef
