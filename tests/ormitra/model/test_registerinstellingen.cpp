/*
 * Checks how program settings are stored in and read back from a registry: the sections folder,
 * skin number, tree view widths and font sizes, numeric format and default folder. The functions
 * under test exchange their values through globals such as Schermweergave and StijlIndex, so a
 * test sets a global, stores it, overwrites the global, reads and compares. The fixture puts a
 * registry in memory and a main window of its own behind those functions. The last test uses two
 * registries on one settings file instead, to show that values survive outside memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Registerinstellingen.h"
#include "platform/Register.h"
#include "tests/support/TijdelijkeMap.h"

using namespace ormitra;
namespace fs = std::filesystem;

namespace {

class RegistrySettings : public ::testing::Test {
 protected:
  void SetUp() override {
    // The call hands back the registry that was installed before, which TearDown needs to put it
    // back.
    vorig_ = platform::InstallerenInstellingen(&register_);
    scherm_ = Schermweergave;
    stijl_ = StijlIndex;
  }
  void TearDown() override {
    // Must happen before the fixture is destroyed, because register_ is a member and the installed
    // pointer would outlive it.
    platform::InstallerenInstellingen(vorig_);
    Schermweergave = scherm_;
    StijlIndex = stijl_;
  }

  platform::GeheugenRegister register_;
  ormitra::test::TijdelijkeMap map_{"ormitra-register"};
  // The main window: the screen width it reports (the default's 1920 while
  // 0) and the tree font sizes it was shown.
  struct Venster : THoofdvensterKoppeling {
    int scherm = 0;
    std::vector<int> getoond;
    int SchermBreedte() override { return scherm ? scherm : THoofdvensterKoppeling::SchermBreedte(); }
    void TonenTreeViewFontGrootte(int g) override { getoond.push_back(g); }
  } venster_;
  // Declared after venster_, to which it refers: members are destroyed in reverse order, so the
  // block is gone before the window is.
  platform::HaakBlok vensterBlok_{venster_};

 private:
  platform::Register* vorig_ = nullptr;
  TSchermweergave scherm_;
  int stijl_ = 0;
};

}  // namespace

// A stored folder that exists wins over basis/Sections. The stored choice is cleared by nothing
// here, so the order of the steps matters: the two cases without a stored folder have to come
// first.
TEST_F(RegistrySettings, SectionsFolderFromBaseOrStoreOrTheRelativeFallback) {
  const std::string basis = map_.string();
  std::string map;
  BepalenSectiesMap(basis, map);
  EXPECT_EQ(map, "./Sections/");  // basis/Sections does not exist
  fs::create_directory(map_ / "Sections");
  BepalenSectiesMap(basis, map);
  EXPECT_EQ(map, basis + "/Sections/");

  const std::string eigen = (map_ / "Eigen").string() + "/";
  fs::create_directory(map_ / "Eigen");
  OpslaanSectiesMap(eigen);
  BepalenSectiesMap(basis, map);
  EXPECT_EQ(map, eigen);
  // By now basis/Sections exists, yet a stored folder that is missing leads to the relative
  // fallback and not to the base folder.
  OpslaanSectiesMap((map_ / "Weg").string());  // a folder that does not exist
  BepalenSectiesMap(basis, map);
  EXPECT_EQ(map, "./Sections/");
}

TEST_F(RegistrySettings, SkinNumberIsNeverNegative) {
  // A value other than the expected 0, so that a read that left the global alone would show.
  StijlIndex = 5;
  LezenSkinNummer();
  EXPECT_EQ(StijlIndex, 0);  // absent
  OpslaanSkinNummer(4);
  LezenSkinNummer();
  EXPECT_EQ(StijlIndex, 4);
  OpslaanSkinNummer(-3);
  // The clamp works on storing too: -3 goes in as 0. The default -1 tells a stored 0 from an
  // absent value.
  EXPECT_EQ(register_.LezenGeheel("KELVADRA.Instel/SkinNumberVer2", "SkinNumberVer2", -1), 0);
  // Goes straight to the registry, past the clamp in OpslaanSkinNummer; reading must still give 0.
  register_.SchrijvenGeheel("kelvadra.instel/skinnumberver2", "SKINNUMBERVER2", -2);  // stored by hand
  LezenSkinNummer();
  EXPECT_EQ(StijlIndex, 0);
}

TEST_F(RegistrySettings, TreeDefaultsFollowTheScreenWidth) {
  // round-half-even(width / 1920 * 251): 1280 -> 167.33 -> 167;
  // 2880 -> 376.5 -> 376 (even); without a screen 1920 -> 251.
  const std::pair<int, int> gevallen[] = {{1280, 167}, {2880, 376}, {1920, 251}, {3840, 502}};
  for (auto [scherm, breedte] : gevallen) {
    // The registry holds no tree settings in this test, so both modes compute their default from
    // this width. Mode 0 fills the Invoer fields and mode 1 the Uitvoer fields.
    venster_.scherm = scherm;
    LezenTreeViewInstellingen(0);
    LezenTreeViewInstellingen(1);
    EXPECT_EQ(Schermweergave.TreeViewBreedteInvoer, breedte) << scherm;
    EXPECT_EQ(Schermweergave.TreeViewBreedteUitvoer, breedte) << scherm;
    EXPECT_EQ(Schermweergave.TreeView1_Font_Size_Invoer, 9);
    EXPECT_EQ(Schermweergave.TreeView1_Font_Size_Uitvoer, 9);
  }
  venster_.scherm = 0;
  LezenTreeViewInstellingen(0);
  EXPECT_EQ(Schermweergave.TreeViewBreedteInvoer, 251);
}

TEST_F(RegistrySettings, StoredTreeSettingsAndStoredZeros) {
  venster_.scherm = 1280;
  const std::vector<int>& getoond = venster_.getoond;
  Schermweergave.TreeViewBreedteInvoer = 300;
  Schermweergave.TreeView1_Font_Size_Invoer = 11;
  Schermweergave.TreeViewBreedteUitvoer = 200;
  Schermweergave.TreeView1_Font_Size_Uitvoer = 12;
  OpslaanTreeViewInstellingen(0);
  OpslaanTreeViewInstellingen(1);
  // Wiped so that the values expected below can only come from the registry.
  Schermweergave = {};
  LezenTreeViewInstellingen(0);
  LezenTreeViewInstellingen(1);
  EXPECT_EQ(Schermweergave.TreeViewBreedteInvoer, 300);
  EXPECT_EQ(Schermweergave.TreeView1_Font_Size_Invoer, 11);
  EXPECT_EQ(Schermweergave.TreeViewBreedteUitvoer, 200);
  EXPECT_EQ(Schermweergave.TreeView1_Font_Size_Uitvoer, 12);
  // Each read passes its font size to the window, in the order of the reads; storing passes none,
  // or the list would be longer.
  EXPECT_EQ(getoond, (std::vector<int>{11, 12}));

  // A stored 0 takes the default in both modes (in output mode a width 0
  // would hide the tree).
  register_.SchrijvenGeheel("KELVADRA.Instel/TreeView_Invoer", "TreeView_Breedte_Invoer", 0);
  register_.SchrijvenGeheel("KELVADRA.Instel/TreeView_Uitvoer", "TreeView_Breedte_Uitvoer", 0);
  register_.SchrijvenGeheel("KELVADRA.Instel/TreeView_Uitvoer", "TreeView1_Font_Size_Uitvoer", 0);
  LezenTreeViewInstellingen(0);
  LezenTreeViewInstellingen(1);
  // The default for the screen width of 1280 set at the top: 1280 / 1920 * 251 gives 167.
  EXPECT_EQ(Schermweergave.TreeViewBreedteInvoer, 167);
  EXPECT_EQ(Schermweergave.TreeViewBreedteUitvoer, 167);
  EXPECT_EQ(Schermweergave.TreeView1_Font_Size_Uitvoer, 9);

  // Any other mode does nothing.
  const TSchermweergave voor = Schermweergave;
  LezenTreeViewInstellingen(2);
  OpslaanTreeViewInstellingen(2);
  EXPECT_EQ(Schermweergave.TreeViewBreedteInvoer, voor.TreeViewBreedteInvoer);
  // Just TreeView_Invoer and TreeView_Uitvoer: storing with mode 2 added no key.
  EXPECT_EQ(register_.Subsleutels("KELVADRA.Instel").size(), 2u);
}

TEST_F(RegistrySettings, EveryValueTypeSurvivesAFreshReadFromTheSettingsFile) {
  const std::string bestand = (map_ / "ormitra.ini").string();
  const std::string sectiesMap = (map_ / "Secties").string() + "/";
  // The folder has to exist, since BepalenSectiesMap turns down a stored folder that does not.
  fs::create_directory(sectiesMap);
  // The fixture restores only Schermweergave and StijlIndex; the other globals this test changes
  // are kept here and put back at its end.
  const auto vorigFormaat = NumeriekeInstellingen;
  const auto vorigUitlijn = UitlijnTeken;
  const char vorigTeken = FormaatDecimaalTeken;
  const TekenSet vorigeSets[] = {ToegestaneTekensGetal, ToegestaneTekensGetalZonderSpatie};
  const auto vorigeMap = StandaardDirectory;
  {
    // Lives in its own block so that it is destroyed before lezer opens the same file. No settings
    // function may be called between the end of the block and the next install, as the installed
    // registry no longer exists then.
    platform::BestandRegister schrijver(bestand);
    platform::InstallerenInstellingen(&schrijver);
    OpslaanSectiesMap(sectiesMap);  // text
    OpslaanSkinNummer(3);           // integer
    Schermweergave.TreeViewBreedteUitvoer = 222;
    Schermweergave.TreeView1_Font_Size_Uitvoer = 10;
    OpslaanTreeViewInstellingen(1);
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
    NumeriekeInstellingen.DecimaalScheidingsTeken = 2;
    UitlijnTeken = "";
    OpslaanNumeriekFormaat();  // integers and a Boolean
    StandaardDirectory = "/home/iemand/Projecten é";
    OpslaanStandaardDirectory();
  }
  platform::BestandRegister lezer(bestand);
  platform::InstallerenInstellingen(&lezer);
  // Each global gets a value that differs from the stored one, so a setting that is not read back
  // fails its check.
  Schermweergave = {};
  StijlIndex = 0;
  NumeriekeInstellingen = {};
  UitlijnTeken = "-";
  std::string map;
  BepalenSectiesMap("/nergens", map);
  LezenSkinNummer();
  LezenTreeViewInstellingen(1);
  LezenNumeriekFormaat();
  EXPECT_EQ(map, sectiesMap);
  EXPECT_EQ(StijlIndex, 3);
  EXPECT_EQ(Schermweergave.TreeViewBreedteUitvoer, 222);
  EXPECT_EQ(Schermweergave.TreeView1_Font_Size_Uitvoer, 10);
  EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, 1);
  EXPECT_EQ(NumeriekeInstellingen.DecimaalScheidingsTeken, 2);
  EXPECT_EQ(UitlijnTeken, "");
  EXPECT_EQ(FormaatDecimaalTeken, ',');
  EXPECT_EQ(lezer.LezenTekst("KELVADRA.INSTEL/defaultdir", "defaultdirectory", ""), "/home/iemand/Projecten é");

  // lezer is destroyed when this function returns, before TearDown runs, so the fixture's registry
  // takes its place first.
  platform::InstallerenInstellingen(&register_);
  NumeriekeInstellingen = vorigFormaat;
  UitlijnTeken = vorigUitlijn;
  FormaatDecimaalTeken = vorigTeken;
  ToegestaneTekensGetal = vorigeSets[0];
  ToegestaneTekensGetalZonderSpatie = vorigeSets[1];
  StandaardDirectory = vorigeMap;
}
