#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/Bestand.h"
#include "platform/Codering.h"
#include "platform/TekstTabel.h"
#include "tests/support/Aanmaakwaarnemer.h"
#include "tests/support/TijdelijkeMap.h"

using namespace platform;

TEST(Encoding, Utf8AndCodePointsBothWays) {
  // 'a', U+1D11E (four bytes), a stray continuation byte, U+00E9 cut short.
  const std::u32string tekens = Utf8NaarCodepunten("a\xF0\x9D\x84\x9E\x80\xC3");
  EXPECT_EQ(tekens, (std::u32string{U'a', 0x1D11E, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(CodepuntenNaarUtf8(U"a\u00E9\u03A9\U0001D11E"), "a\xC3\xA9\xCE\xA9\xF0\x9D\x84\x9E");
  EXPECT_EQ(Utf8NaarCodepunten("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong '/'
}

TEST(TextTable, ParsesFieldsEscapesAndMissingTexts) {
  const TekstTabel t("# comment\n0\tEnglish\tNederlands\n5\t a\\tb\\\\ \t\n7\t\tAlleen\r\nx\tbad\n");
  EXPECT_EQ(t.Tekst(0, TekstTabel::Nederlands), "Nederlands");
  EXPECT_EQ(t.Tekst(5, TekstTabel::Engels), " a\tb\\ ");
  EXPECT_FALSE(t.Tekst(5, TekstTabel::Nederlands));
  EXPECT_FALSE(t.Tekst(7, TekstTabel::Engels));
  EXPECT_EQ(t.Tekst(7, TekstTabel::Nederlands), "Alleen");
  EXPECT_FALSE(t.Tekst(8, TekstTabel::Engels));
}

TEST(TextTable, EntriesByLanguageBaseAndTextsCutTo512Characters) {
  // 600 times U+00E9 (two bytes): kept as its first 512 characters, 1024 bytes.
  std::string lang;
  for (int i = 0; i < 600; ++i) lang += "\u00E9";
  const TekstTabel t("3\tThree\tDrie\n4\t" + lang + "\t\n-1\tMinus\tMin\n10000\tBeyond\tVoorbij\n");
  EXPECT_EQ(t.Ingang(10003), "Drie");
  EXPECT_EQ(t.Ingang(20003), "Three");
  EXPECT_EQ(t.Ingang(20004), lang.substr(0, 1024));
  EXPECT_FALSE(t.Ingang(3));      // below the first language
  EXPECT_FALSE(t.Ingang(30003));  // a language without texts
  EXPECT_FALSE(t.Ingang(-9997));
  // Numbers outside 0..9999 are no messages: 10000 would be entry 20000's twin.
  EXPECT_FALSE(t.Tekst(-1, TekstTabel::Engels));
  EXPECT_FALSE(t.Tekst(10000, TekstTabel::Engels));
  EXPECT_FALSE(t.Ingang(20000));
}

TEST(TextTable, ANumberOnSeveralLinesKeepsEachLanguagesLastText) {
  // A later line's text takes the place of an earlier one's, an empty field
  // leaves it, whether either was escaped or not; the Dutch field is the rest
  // of its line (tabs included); the last line has no line end.
  const TekstTabel t(
      "1\tOne\tEen\n1\t\tEen bis\n2\ta\\\\b\tx\n2\tTwo\t\n3\tThree\tx\ty\n"
      "4\tfirst\\n\t\n4\t\tvier\r\n9\tlast");
  const struct {
    int n;
    const char* engels;  // nullptr: missing
    const char* nederlands;
  } gevallen[] = {{1, "One", "Een bis"}, {2, "Two", "x"}, {3, "Three", "x\ty"}, {4, "first\n", "vier"}, {9, "last", nullptr}, {5, nullptr, nullptr}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.n);
    const auto engels = t.Tekst(g.n, TekstTabel::Engels);
    const auto nederlands = t.Tekst(g.n, TekstTabel::Nederlands);
    EXPECT_EQ(engels.has_value(), g.engels != nullptr);
    EXPECT_EQ(nederlands.has_value(), g.nederlands != nullptr);
    if (engels && g.engels) {
      EXPECT_EQ(*engels, g.engels);
    }
    if (nederlands && g.nederlands) {
      EXPECT_EQ(*nederlands, g.nederlands);
    }
  }
}

namespace {

int AantalBestanden(const std::filesystem::path& map) {
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(map)) ++n;
  return n;
}

}  // namespace

TEST(FileAccess, SafeSaveReplacesOnlyWhenComplete) {
  const ormitra::test::TijdelijkeMap map("platform-bestand");
  const std::string pad = (map / "f.txt").string();
  OpslaanVeilig(pad, "first");
  OpslaanVeilig(pad, "second");
  EXPECT_EQ(LezenBestandGeheel(pad), "second");
  // A target that cannot be replaced (a folder of that name) keeps it and
  // leaves no temporary file.
  std::filesystem::create_directories(map / "d");
  EXPECT_THROW(OpslaanVeilig((map / "d").string(), "x"), BestandFout);
  EXPECT_THROW(LezenBestandGeheel((map / "d").string()), BestandFout);
  EXPECT_THROW(LezenBestandGeheel((map / "missing").string()), BestandFout);
  EXPECT_EQ(AantalBestanden(map), 2);
  // A name at the length limit still saves (its temporary file has a short
  // name), and a replaced file keeps its permissions.
  const std::string lang = (map / std::string(255, 'x')).string();
  OpslaanVeilig(lang, "lang");
  EXPECT_EQ(LezenBestandGeheel(lang), "lang");
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
  OpslaanVeilig(pad, "third");
  EXPECT_EQ(LezenBestandGeheel(pad), "third");
  EXPECT_EQ(std::filesystem::status(pad).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}

// A file its owner marked read-only is refused by every save, whoever runs
// the program: the superuser may write anything and the folder allows the
// rename, so only the file's own mode can tell. The file stays as it was and
// no temporary file is left; the reason is the system's own.
TEST(FileAccess, AReadOnlyFileIsNeverReplacedEvenByTheSuperuser) {
  const ormitra::test::TijdelijkeMap map("platform-alleenlezen");
  const std::string pad = (map / "report.txt").string();
  OpslaanVeilig(pad, "kept");
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                        std::filesystem::perms::others_read);
  try {
    OpslaanVeilig(pad, "replaced");
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const BestandAanmaakFout& f) {
    EXPECT_EQ(f.Foutnummer, EACCES);
    EXPECT_EQ(f.Reden(), std::strerror(EACCES));
  }
  EXPECT_THROW(TijdelijkBestand t(pad), BestandAanmaakFout);
  EXPECT_EQ(LezenBestandGeheel(pad), "kept");
  EXPECT_EQ(AantalBestanden(map), 1);
  // Its owner's write right given back, the save goes through.
  std::filesystem::permissions(pad, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
  OpslaanVeilig(pad, "replaced");
  EXPECT_EQ(LezenBestandGeheel(pad), "replaced");
}

TEST(FileAccess, ASaveStoppedByTheFileSizeLimitLeavesNothingBehind) {
  // In a child with a file-size limit of 4 KiB and SIGXFSZ at its default
  // (which ends the process), a 10 KiB save must fail as a write error: the
  // child lives, the earlier file stays, no temporary file is left.
  const ormitra::test::TijdelijkeMap map("platform-limiet");
  const std::string pad = (map / "f.txt").string();
  OpslaanVeilig(pad, "earlier");
  const pid_t kind = fork();
  if (kind == 0) {
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit grens{4096, 4096};
    setrlimit(RLIMIT_FSIZE, &grens);
    try {
      OpslaanVeilig(pad, std::string(10240, 'x'));
    } catch (const BestandFout& e) {
      _exit(std::string(e.what()) == "Cannot write " + pad + ": File too large" ? 0 : 2);
    }
    _exit(1);
  }
  int status = 0;
  ASSERT_EQ(waitpid(kind, &status, 0), kind);
  ASSERT_TRUE(WIFEXITED(status)) << "stopped by signal " << WTERMSIG(status);
  EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the save did not fail, 2: its message names no file or reason";
  EXPECT_EQ(LezenBestandGeheel(pad), "earlier");
  EXPECT_EQ(AantalBestanden(map), 1);
}

TEST(FileAccess, ATemporaryFileDroppedBeforeItIsCompleteLeavesTheTarget) {
  const ormitra::test::TijdelijkeMap map("platform-tijdelijk");
  const std::string pad = (map / "f.txt").string();
  OpslaanVeilig(pad, "earlier");
  {
    TijdelijkBestand weg(pad);
    weg.Schrijven("half");
    EXPECT_TRUE(std::filesystem::exists(weg.Pad()));
  }
  TijdelijkBestand verworpen(pad);
  verworpen.Schrijven("half");
  verworpen.Verwerpen();
  EXPECT_THROW(verworpen.Vastleggen(), BestandFout);
  EXPECT_EQ(LezenBestandGeheel(pad), "earlier");
  EXPECT_EQ(AantalBestanden(map), 1);
  // Written in pieces, it is the whole once in place.
  TijdelijkBestand stukken(pad);
  stukken.Schrijven("one ");
  stukken.Schrijven("two");
  stukken.Vastleggen();
  EXPECT_EQ(LezenBestandGeheel(pad), "one two");
  EXPECT_TRUE(stukken.Pad().empty());
}

// A program that ends at once on a signal removes the temporary files of its
// saves in progress first; what was saved, and each earlier file, stays.
TEST(FileAccess, SavesInProgressAreRemovedWhenTheProgramEndsAtOnce) {
  const ormitra::test::TijdelijkeMap map("platform-signaal");
  const std::string rapport = (map / "rapport.txt").string(), project = (map / "p.ormjob").string();
  OpslaanVeilig(project, "saved");
  TijdelijkBestand half(rapport), klaar(project), weg((map / "x").string());
  half.Schrijven("half a report");
  klaar.Schrijven("whole");
  klaar.Vastleggen();
  weg.Verwerpen();
  const std::string tijdelijk = half.Pad();
  ASSERT_TRUE(std::filesystem::exists(tijdelijk));
  VerwerpenOpenTijdelijkeBestanden();
  EXPECT_FALSE(std::filesystem::exists(tijdelijk));
  EXPECT_EQ(LezenBestandGeheel(project), "whole");
  EXPECT_EQ(AantalBestanden(map), 1);
}

// An input file is read only when it is a regular file within the limit;
// everything else is refused before a byte is read, with the system's reason.
TEST(FileAccess, InputFileMustBeARegularFileWithinTheLimit) {
  const ormitra::test::TijdelijkeMap map("platform-invoer");
  const auto pad = [&map](const char* naam) { return (map / naam).string(); };
  std::ofstream(pad("tien"), std::ios::binary) << "0123456789";
  std::ofstream(pad("leeg"), std::ios::binary);
  std::filesystem::create_directories(map / "map");
  ASSERT_EQ(::mkfifo(pad("pijp").c_str(), 0600), 0);  // no writer: an open for reading would block
  // A sparse file far beyond the limit: refused from its size alone.
  std::ofstream(pad("groot"), std::ios::binary).close();
  std::filesystem::resize_file(pad("groot"), std::uintmax_t{1} << 32);

  EXPECT_EQ(LezenInvoerBestandBytes(pad("tien"), 10), "0123456789");
  EXPECT_EQ(LezenInvoerBestandBytes(pad("leeg"), 10), "");
  struct Geval {
    std::string pad;
    std::size_t max;
    std::string reden;
  } gevallen[] = {
      {pad("tien"), 9, std::strerror(EFBIG)},
      {pad("groot"), 1 << 20, std::strerror(EFBIG)},
      {pad("map"), 1 << 20, std::strerror(EISDIR)},
      {pad("pijp"), 1 << 20, "Not a regular file"},
      {"/dev/zero", 1 << 20, "Not a regular file"},
      {pad("ontbreekt"), 1 << 20, std::strerror(ENOENT)},
  };
  for (const auto& g : gevallen) {
    try {
      LezenInvoerBestandBytes(g.pad, g.max);
      ADD_FAILURE() << g.pad << ": read";
    } catch (const BestandFout& fout) {
      EXPECT_EQ(fout.Reden(), g.reden) << g.pad;
      EXPECT_NE(std::string(fout.what()).find(g.pad), std::string::npos) << fout.what();
    }
  }
}

TEST(FileAccess, FailedSaveGivesTheSystemsReason) {
  const ormitra::test::TijdelijkeMap map("platform-reden");
  std::filesystem::create_directories(map / "d");
  try {
    OpslaanVeilig((map / "d").string(), "x");
    ADD_FAILURE() << "saved over a folder";
  } catch (const BestandFout& fout) {
    EXPECT_EQ(fout.Reden(), std::strerror(EISDIR));
  }
  try {
    OpslaanVeilig((map / "no" / "f").string(), "x");
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const BestandFout& fout) {
    EXPECT_EQ(fout.Reden(), std::strerror(ENOENT));
  }
}

// A project opened through a symbolic link is saved into the file the link
// points to (through a chain of links, relative or absolute); the links stay
// links and no temporary file is left in either folder.
TEST(FileAccess, SafeSaveThroughASymbolicLinkReplacesTheLinkedFile) {
  namespace fs = std::filesystem;
  const ormitra::test::TijdelijkeMap map("platform-link");
  fs::create_directories(map / "echt");
  fs::create_directories(map / "links");
  const fs::path echt = map / "echt" / "p.ormjob";
  OpslaanVeilig(echt.string(), "earlier");
  fs::create_symlink("../echt/p.ormjob", map / "links" / "relatief");
  fs::create_symlink(map / "links" / "relatief", map / "links" / "keten");
  fs::create_symlink("../echt/nieuw", map / "links" / "los");
  struct Geval {
    const char* link;
    fs::path doel;
  } gevallen[] = {{"relatief", echt}, {"keten", echt}, {"los", map / "echt" / "nieuw"}};
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.link);
    const fs::path link = map / "links" / g.link;
    OpslaanVeilig(link.string(), g.link);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(LezenBestandGeheel(g.doel.string()), g.link);
  }
  EXPECT_EQ(AantalBestanden(map / "echt"), 2);
  EXPECT_EQ(AantalBestanden(map / "links"), 3);
}

// Leftovers of a process that no longer runs go; those of a running process
// (this one, its parent) and files that only look alike stay.
TEST(FileAccess, LeftoverTemporaryFilesOfEndedProcessesAreRemoved) {
  namespace fs = std::filesystem;
  const ormitra::test::TijdelijkeMap map("platform-wees");
  const pid_t kind = fork();
  if (kind == 0) _exit(0);
  ASSERT_EQ(waitpid(kind, nullptr, 0), kind);  // a pid that surely no longer runs
  const std::string dood = std::to_string(kind), levend = std::to_string(getppid());
  const std::string eigen = std::to_string(getpid());
  for (const std::string& naam : std::vector<std::string>{".~" + dood + "-1.tmp", ".~" + dood + "-27.tmp", ".~" + levend + "-1.tmp",
                                                          ".~" + eigen + "-3.tmp", ".~" + dood + "-x.tmp", "~" + dood + "-1.tmp",
                                                          ".~" + dood + "-1.tmp.ormjob", "p.ormjob"})
    std::ofstream(map / naam) << "x";
  EXPECT_EQ(OpruimenAchtergelatenBestanden(map.string()), 2);
  EXPECT_FALSE(fs::exists(map / (".~" + dood + "-1.tmp")));
  EXPECT_EQ(AantalBestanden(map), 6);
  EXPECT_EQ(OpruimenAchtergelatenBestanden((map / "missing").string()), 0);
}

// A save never puts an ordinary file in the place of a pipe, a socket, a
// device or a loop of links, nor behind a link to one of them: it is refused
// before anything is written, the node stays and no temporary file is left.
// A link to a regular file still saves into that file.
TEST(FileAccess, ASaveOntoAnythingButARegularFileIsRefused) {
  namespace fs = std::filesystem;
  const ormitra::test::TijdelijkeMap map("platform-soorten");
  const fs::path pijp = map / "pijp", lus = map / "lus", naarPijp = map / "naar-pijp", sok = map / "sok",
                 apparaat = map / "vol", gewoon = map / "gewoon", naarGewoon = map / "naar-gewoon";
  ASSERT_EQ(::mkfifo(pijp.c_str(), 0644), 0);
  fs::create_symlink("lus", lus);
  fs::create_symlink("pijp", naarPijp);
  std::vector<fs::path> doelen{pijp, lus, naarPijp};
  const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  if (s >= 0 && sok.string().size() < sizeof adres.sun_path) {
    std::strcpy(adres.sun_path, sok.c_str());
    if (::bind(s, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0) doelen.push_back(sok);
  }
  // The numbers of /dev/full, where the system lets the test make a node.
  if (::mknod(apparaat.c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) doelen.push_back(apparaat);
  for (const fs::path& doel : doelen) {
    SCOPED_TRACE(doel.string());
    try {
      OpslaanVeilig(doel.string(), "data");
      ADD_FAILURE() << "saved";
    } catch (const GeenGewoonBestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), "Cannot write " + doel.string() + ": it is no regular file");
      EXPECT_EQ(fout.Reden(),
                "it is no regular file but a device, a pipe, a socket or a loop of symbolic links; only a regular file, "
                "or a link to one, is written");
    }
  }
  if (s >= 0) ::close(s);
  EXPECT_TRUE(fs::is_fifo(pijp));
  EXPECT_TRUE(fs::is_symlink(lus));
  EXPECT_TRUE(fs::is_symlink(naarPijp));
  EXPECT_EQ(AantalBestanden(map), static_cast<int>(doelen.size()));
  std::ofstream(gewoon) << "oud";
  fs::create_symlink("gewoon", naarGewoon);
  OpslaanVeilig(naarGewoon.string(), "nieuw");
  EXPECT_EQ(LezenBestandGeheel(gewoon.string()), "nieuw");
  EXPECT_TRUE(fs::is_symlink(naarGewoon));
}

// The probe whether a folder takes files leaves nothing behind: no entry
// with a name appears in the folder while it works (a kill at any moment
// would leave it), or only the hidden name of a save's temporary file.
TEST(FileAccess, TheWritableFolderProbeMakesNoNamedFile) {
  namespace fs = std::filesystem;
  const ormitra::test::TijdelijkeMap map("platform-proef");
  ormitra::test::AanmaakWaarnemer waarnemer(map.pad());
  ASSERT_TRUE(waarnemer.Werkt());
  EXPECT_TRUE(MapSchrijfbaar(map.string()));
  EXPECT_TRUE(MapSchrijfbaar(map.string() + "/"));
  for (const std::string& naam : waarnemer.Namen())
    EXPECT_EQ(naam.rfind(".~", 0), 0u) << "a file named " << naam << " appeared";
  EXPECT_EQ(AantalBestanden(map), 0);
  std::ofstream(map / "gewoon") << "x";
  EXPECT_FALSE(MapSchrijfbaar((map / "gewoon").string()));
  EXPECT_FALSE(MapSchrijfbaar((map / "weg").string()));
}
