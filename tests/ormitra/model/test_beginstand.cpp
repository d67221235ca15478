// The reset that every test program does between tests: whatever a test
// changed of the program's state is back at its start value.
#include <gtest/gtest.h>

#include <filesystem>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Koppeling.h"
#include "tests/steun/Beginstand.h"

using namespace ormitra;

TEST(StartState, EverythingATestChangedIsBackAtItsStartValue) {
  namespace fs = std::filesystem;
  const fs::path map = fs::current_path();
  platform::StilleKoppeling koppeling;
  const std::string engels = ResourceLocalizer::GetString(482);

  // One of each kind: a switch, a number, a record, a text, a
  // hook, the language, the installed hook to the user and the folder.
  Wand.DamwandGekozen = false;
  Peilen.VolumegewichtWater = 10;
  Grondlagen.GewichtNatLinks[3][4] = 18;
  Wand.SectieOmschrijving[2] = "left over";
  TRekenDiensten eigenDiensten;
  platform::InstallerenHaak<TRekenDiensten>(&eigenDiensten);
  TaalNummer = 1;
  TaalKeuze();
  platform::InstallerenHaak(&koppeling);
  fs::current_path(fs::temp_directory_path());

  teststeun::HerstellenBeginstand();

  // The start values written beside the globals' declarations.
  EXPECT_TRUE(Wand.DamwandGekozen);
  EXPECT_EQ(Peilen.VolumegewichtWater, 9.81);
  EXPECT_EQ(Grondlagen.GewichtNatLinks[3][4], 0);
  EXPECT_EQ(Wand.SectieOmschrijving[2], "");
  EXPECT_NE(&RekenDiensten(), &eigenDiensten);
  EXPECT_EQ(TaalNummer, 2);
  EXPECT_NE(&platform::Haak(), &koppeling);
  EXPECT_EQ(fs::current_path(), map);
  // The texts come in the start language again (nothing chose one yet, or
  // English if the test program's start did).
  EXPECT_EQ(ResourceLocalizer::GetString(482), engels);
}
