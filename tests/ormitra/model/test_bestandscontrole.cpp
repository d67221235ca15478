#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Bestand.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tests/support/Aanmaakwaarnemer.h"
#include "tests/support/TijdelijkeMap.h"

using namespace ormitra;
namespace fs = std::filesystem;

namespace {

// A fresh temporary folder, English texts, an empty settings store, a
// recording hook, and the folder globals restored afterwards.
class FileChecks : public ::testing::Test {
 protected:
  void SetUp() override {
    taalBasis_ = TaalBasis;
    TaalBasis = 20000;
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    standaardDirectory_ = StandaardDirectory;
    standaardDataMap_ = StandaardDataMap;
    installatieMap_ = InstallatieMap;
    StandaardDataMap = (map_ / "Documents" / "Ormitra").string();
    InstallatieMap = (map_ / "prefix").string();
  }
  void TearDown() override {
    TaalBasis = taalBasis_;
    platform::InstallerenInstellingen(vorigRegister_);
    StandaardDirectory = standaardDirectory_;
    StandaardDataMap = standaardDataMap_;
    InstallatieMap = installatieMap_;
    fs::permissions(map_, fs::perms::owner_all, fs::perm_options::add);
  }

  static void Schrijven(const fs::path& p, const std::string& inhoud) { std::ofstream(p) << inhoud; }
  static std::size_t Aantal(const fs::path& map) {
    return std::distance(fs::directory_iterator(map), fs::directory_iterator());
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-controle"};
  platform::GeheugenRegister register_;
  platform::OpnameKoppeling opname_;
  platform::HaakBlok blok_{opname_};

 private:
  int taalBasis_ = 0;
  platform::Register* vorigRegister_ = nullptr;
  std::string standaardDirectory_, standaardDataMap_, installatieMap_;
};

// Changes the current folder for the life of a scope.
class HuidigeMap {
 public:
  explicit HuidigeMap(const fs::path& p) : vorige_(fs::current_path()) { fs::current_path(p); }
  ~HuidigeMap() { fs::current_path(vorige_); }

 private:
  fs::path vorige_;
};

}  // namespace

TEST_F(FileChecks, AWritableFolderPassesAndKeepsNoTestFile) {
  EXPECT_TRUE(ControlerenSchrijfbareMap((map_ / "project.ormjob").string()));
  EXPECT_EQ(Aantal(map_), 0u);
  {
    HuidigeMap hier(map_);  // a bare name tests the current folder
    EXPECT_TRUE(ControlerenSchrijfbareMap("project.ormjob"));
  }
  EXPECT_EQ(Aantal(map_), 0u);
  EXPECT_TRUE(opname_.meldingen.empty());
}

TEST_F(FileChecks, AFolderThatCannotTakeFilesIsReportedWithItsSeparator) {
  // A regular file taken for a folder can hold no file, whoever runs the
  // test. (A folder that does not exist has a message of its own.)
  Schrijven(map_ / "gewoon.txt", "x");
  const std::string map = (map_ / "gewoon.txt").string();
  EXPECT_FALSE(ControlerenSchrijfbareMap(map + "/project.ormjob"));
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  // The folder is called a folder, the system's reason is given, and no
  // advice about rights a Linux user does not have to get.
  EXPECT_EQ(opname_.meldingen[0].tekst,
            "The folder " + map + "/ cannot take new files: it is not a folder. Save the data in another folder.");
  EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_EQ(opname_.meldingen[0].knoppen, platform::Knoppen(platform::Knop::OK));
}

TEST_F(FileChecks, TheReasonAFolderRefusesFilesIsTheSystemsInTheUsersLanguage) {
  struct Geval {
    int code;
    const char* engels;
    const char* nederlands;
  };
  const Geval gevallen[] = {
      {EROFS, "the file system it lies on is read-only", "het bestandssysteem waarop zij staat is alleen-lezen"},
      {EACCES, "you have no permission to write in it", "u hebt geen toestemming om erin te schrijven"},
      {EPERM, "you have no permission to write in it", "u hebt geen toestemming om erin te schrijven"},
      {ENOTDIR, "it is not a folder", "het is geen map"},
      {ENOSPC, "the disk is full", "de schijf is vol"},
      {EDQUOT, "your disk quota is used up", "uw schijfquotum is op"},
  };
  for (const Geval& g : gevallen) {
    TaalBasis = 20000;
    EXPECT_EQ(MapNietSchrijfbaarReden(g.code), g.engels) << g.code;
    TaalBasis = 10000;
    EXPECT_EQ(MapNietSchrijfbaarReden(g.code), g.nederlands) << g.code;
  }
  // A cause without a sentence of its own keeps the system's words.
  EXPECT_EQ(MapNietSchrijfbaarReden(EIO), std::strerror(EIO));
  // The whole message in Dutch says "map" and gives no advice about rights.
  Schrijven(map_ / "gewoon.txt", "x");
  const std::string map = (map_ / "gewoon.txt").string();
  EXPECT_FALSE(ControlerenSchrijfbareMap(map + "/project.ormjob"));
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_EQ(opname_.meldingen[0].tekst, "In de map " + map +
                                            "/ kunnen geen nieuwe bestanden worden gemaakt: het is geen map. Sla "
                                            "de gegevens op in een andere map.");
}

TEST_F(FileChecks, AReadOnlyFolderIsNotWritable) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  const fs::path alleenLezen = map_ / "alleen-lezen";
  fs::create_directory(alleenLezen);
  fs::permissions(alleenLezen, fs::perms::owner_read | fs::perms::owner_exec);
  EXPECT_FALSE(ControlerenSchrijfbareMap((alleenLezen / "x.ormjob").string()));
  fs::permissions(alleenLezen, fs::perms::owner_all);
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_NE(opname_.meldingen[0].tekst.find(": you have no permission to write in it."), std::string::npos)
      << opname_.meldingen[0].tekst;
}

TEST_F(FileChecks, AFileIsInUseWhenAnotherOpenHoldsALock) {
  const fs::path bestand = map_ / "project.ormjob";
  EXPECT_FALSE(BestandBezet(bestand.string()));  // does not exist
  Schrijven(bestand, "inhoud\r\n");
  EXPECT_FALSE(BestandBezet(bestand.string()));
  EXPECT_EQ(platform::LezenBestandGeheel(bestand.string()), "inhoud\r\n");  // left as it was

  {  // a whole-file flock of another open
    const int fd = open(bestand.c_str(), O_RDONLY);
    ASSERT_EQ(flock(fd, LOCK_EX), 0);
    EXPECT_TRUE(BestandBezet(bestand.string()));
    close(fd);
  }
  EXPECT_FALSE(BestandBezet(bestand.string()));
  {  // a record lock of another open file description (as another process holds it)
    const int fd = open(bestand.c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(fcntl(fd, F_OFD_SETLK, &lock), 0);
    EXPECT_TRUE(BestandBezet(bestand.string()));
    close(fd);
  }
  EXPECT_FALSE(BestandBezet(bestand.string()));
  EXPECT_EQ(platform::LezenBestandGeheel(bestand.string()), "inhoud\r\n");
}

TEST_F(FileChecks, AReadOnlyFileIsInUse) {
  if (geteuid() == 0) GTEST_SKIP() << "permission bits do not stop the superuser";
  const fs::path bestand = map_ / "alleen-lezen.ormjob";
  Schrijven(bestand, "x");
  fs::permissions(bestand, fs::perms::owner_read);
  EXPECT_TRUE(BestandBezet(bestand.string()));
}

TEST_F(FileChecks, ProtectedFoldersAreReplacedByTheDataFolder) {
  Schrijven(map_ / "gewoon.txt", "x");
  const std::string gevallen[] = {
      "c:\\program files\\Ormitra",  // the name, in any case
      (map_ / "Program Files" / "data").string(),
      (map_ / "prefix" / "share" / "ormitra").string(),  // below the installation prefix
      (map_ / "gewoon.txt" / "sub").string(),            // cannot be written
  };
  for (const auto& beschermd : gevallen) {
    opname_ = {};
    StandaardDirectory = "elders";
    std::string map = beschermd;
    ControlerenProgramFilesMap(map);
    EXPECT_EQ(map, StandaardDataMap) << beschermd;
    EXPECT_EQ(StandaardDirectory, StandaardDataMap);
    EXPECT_TRUE(fs::is_directory(StandaardDataMap));
    EXPECT_EQ(register_.LezenTekst("KELVADRA.Instel/DefaultDir", "DefaultDirectory", ""), StandaardDataMap);
    EXPECT_EQ(opname_.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Uitroep});
    ASSERT_EQ(opname_.meldingen.size(), 1u);
    EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
    EXPECT_EQ(opname_.meldingen[0].tekst,
              "Do not write to folder: " + beschermd +
                  " (these are protected folders not intended for storage of data). The data is instad written to: " +
                  StandaardDataMap);
  }
}

TEST_F(FileChecks, AnOrdinaryFolderIsLeftAlone) {
  for (const std::string& gewoon : {(map_ / "werk").string(), (map_ / "nieuw" / "map").string(), std::string()}) {
    std::string map = gewoon;
    ControlerenProgramFilesMap(map);
    EXPECT_EQ(map, gewoon);
  }
  EXPECT_TRUE(opname_.meldingen.empty());
  EXPECT_FALSE(register_.SleutelBestaat("KELVADRA.Instel/DefaultDir"));
}

TEST_F(FileChecks, ADataFolderThatCannotBeMadeRaises) {
  Schrijven(map_ / "gewoon.txt", "x");
  StandaardDataMap = (map_ / "gewoon.txt" / "Ormitra").string();
  std::string map = "/opt/Program Files/x";
  try {
    ControlerenProgramFilesMap(map);
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot create " + StandaardDataMap);
  }
  EXPECT_EQ(map, "");
}

TEST_F(FileChecks, TextFileErrorTexts) {
  const std::pair<int, const char*> gevallen[] = {
      {100, "Disk read error; try again"},
      {101, "Disk write error; try again"},
      {102, "File not assigned; try again"},
      {103, "File not open; try again"},
      {104, "File not open for input; try again"},
      {105, "File not open for output; try again"},
      {106, "Invalid numeric format; try again"},
      {5, "; try again"},
      {99, "; try again"},
      {107, "; try again"},
  };
  for (auto [code, tekst] : gevallen) EXPECT_EQ(IOFoutTekst(code), tekst) << code;
  TaalBasis = 10000;  // the fixed texts stay English
  EXPECT_EQ(IOFoutTekst(101), "Disk write error; probeer het opnieuw");
}

TEST_F(FileChecks, DataFolderLiesInTheUsersDocuments) {
  const char* vorigHome = std::getenv("HOME");
  const char* vorigConfig = std::getenv("XDG_CONFIG_HOME");
  const std::string thuis = (map_ / "thuis").string();
  setenv("HOME", thuis.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (map_ / "config").c_str(), 1);
  EXPECT_EQ(BepalenStandaardDataMap(), thuis + "/Documents/Ormitra");
  fs::create_directories(map_ / "config");
  Schrijven(map_ / "config" / "user-dirs.dirs",
            "# comment\nXDG_DESKTOP_DIR=\"$HOME/Bureaublad\"\n"
            "XDG_DOCUMENTS_DIR=\"$HOME/Documenten\"\n");
  EXPECT_EQ(BepalenStandaardDataMap(), thuis + "/Documenten/Ormitra");
  if (vorigHome)
    setenv("HOME", vorigHome, 1);
  else
    unsetenv("HOME");
  if (vorigConfig)
    setenv("XDG_CONFIG_HOME", vorigConfig, 1);
  else
    unsetenv("XDG_CONFIG_HOME");
}

// The check leaves no file of any name in the user's folder, not even for a
// moment (a kill in that moment would leave it there for good): no visible
// entry appears while it works, at most the hidden name of a save's
// temporary file, which the next open clears.
TEST_F(FileChecks, TheCheckMakesNoVisibleFileInTheFolder) {
  ormitra::test::AanmaakWaarnemer waarnemer(map_.pad());
  ASSERT_TRUE(waarnemer.Werkt());
  EXPECT_TRUE(ControlerenSchrijfbareMap((map_ / "project.ormjob").string()));
  for (const std::string& naam : waarnemer.Namen())
    EXPECT_EQ(naam.rfind(".~", 0), 0u) << "a file named " << naam << " appeared";
}
