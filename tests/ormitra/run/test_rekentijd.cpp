// The start and end lines of a run in the calculation messages, on a clock
// set by the test.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Projecten.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/Rekentijd.h"
#include "platform/Koppeling.h"

namespace ormitra {
namespace {

TEST(CalculationTime, DurationSumsTheSignedFieldDifferencesAndCountsMidnight) {
  // 10:59:59.900 to 11:00:00.100: 3600 - 3540 - 59 - 0.8 = 0.2 s.
  EXPECT_NEAR(RekenDuur({10, 59, 59, 900}, {11, 0, 0, 100}), 0.2, 1e-12);
  // 23:59:59 to 00:00:01 passes midnight: 2 s, not -86398 s.
  EXPECT_NEAR(RekenDuur({23, 59, 59, 0}, {0, 0, 1, 0}), 2, 1e-12);
}

TEST(CalculationTime, StartAndEndLinesGoToTheCalculationMessages) {
  testprojecten::VastleggenInstellingen();
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
  UitlijnTeken = "";
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  std::vector<TTijdstip> klok = {{9, 5, 0, 0}, {9, 6, 30, 250}};
  testprojecten::ProefDiensten().Klok = [&klok] {
    const TTijdstip t = klok.front();
    klok.erase(klok.begin());
    return t;
  };
  struct Venster : THoofdvensterKoppeling {
    int modus = -1;
    void ModeAanpassen(int m) override { modus = m; }
  } venster;
  MainForm.BerekeningUitgevoerd = false;
  // The program's run, which the main window shows.
  const auto Run = std::make_unique<TRekenrun>();
  Run->Hoofdvenster = true;
  {
    platform::HaakBlok vensterBlok(venster);
    StartTijdNoteren(*Run);
    EindTijdNoteren(*Run);
  }
  testprojecten::ProefDiensten().Klok = nullptr;
  const int modus = venster.modus;
  const std::vector<std::string> verwacht = {
      ResourceLocalizer::GetString(1086) + "09:05:00", " ", "", ResourceLocalizer::GetString(1087) + "09:06:30",
      ResourceLocalizer::GetString(1088) + "   90.250 [s]"};
  EXPECT_EQ(opname.voortgang, verwacht);
  EXPECT_EQ(modus, 1);
  EXPECT_TRUE(MainForm.BerekeningUitgevoerd);
  // The moments are the run's own.
  EXPECT_EQ(Run->BeginTijd.Minuut, 5);
  EXPECT_EQ(Run->EindTijd.Milliseconde, 250);
  // A run of its own notes its times and leaves the main window alone.
  MainForm.BerekeningUitgevoerd = false;
  venster.modus = -1;
  const auto Eigen = std::make_unique<TRekenrun>();
  testprojecten::ProefDiensten().Klok = [] { return TTijdstip{9, 7, 0, 0}; };
  {
    platform::HaakBlok vensterBlok(venster);
    StartTijdNoteren(*Eigen);
    EindTijdNoteren(*Eigen);
  }
  testprojecten::ProefDiensten().Klok = nullptr;
  EXPECT_EQ(venster.modus, -1);
  EXPECT_FALSE(MainForm.BerekeningUitgevoerd);
  EXPECT_EQ(Eigen->EindTijd.Minuut, 7);
  testprojecten::VastleggenInstellingen();
}

}  // namespace
}  // namespace ormitra
