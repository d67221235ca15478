// The records of the safety copies, as two programs on one settings file
// see them: each a BestandRegister of its own on the same file.

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/Register.h"
#include "platform/WachtendeKopieen.h"
#include "tests/support/TijdelijkeMap.h"

using namespace platform;
namespace fs = std::filesystem;

namespace {

const std::string K = "P/SafetyStore";

class SafetyCopies : public ::testing::Test {
 protected:
  std::string Pad(const std::string& naam) const { return (map_ / naam).string(); }
  // A copy file, stored Uren hours ago.
  std::string Kopie(const std::string& naam, int Uren) {
    std::ofstream(Pad(naam)) << naam;
    fs::last_write_time(Pad(naam), nu_ - std::chrono::hours(Uren));
    return Pad(naam);
  }
  static std::vector<std::string> Bestanden(const std::vector<WachtendeKopie>& l) {
    std::vector<std::string> b;
    for (const WachtendeKopie& k : l) b.push_back(k.bestand);
    return b;
  }

  const ormitra::test::TijdelijkeMap map_{"ormitra-wachtende-kopieen"};
  const std::string instellingen_ = (map_ / "gedeeld.ini").string();
  const fs::file_time_type nu_ = fs::file_time_type::clock::now();
};

// Every waiting record is listed, whichever program wrote it, with its
// project and reason, newest first; values edited by hand with spaces
// around them still name their file. A record that waits no more is not
// listed; one whose file is gone is forgotten in the settings file itself.
TEST_F(SafetyCopies, EveryWaitingCopyIsListedNewestFirstAndAMissingOneIsForgotten) {
  BestandRegister a(instellingen_), b(instellingen_);
  const std::string eigen = Kopie("eigen.ormjob", 1), ander = Kopie("ander.ormjob", 3), oud = Kopie("oud.ormjob", 2);
  VastleggenKopie(a, K, eigen, "/p/kade.ormjob", "SIGTERM", true);
  b.Bijwerken([&] {
    b.SchrijvenTekst(K + "/1", "Filename", " " + ander + " ");
    b.SchrijvenTekst(K + "/1", "Code", "SIGHUP");
    b.SchrijvenTekst(K + "/1", "SafetyStoreHappened", "1");
    b.SchrijvenTekst(K + "/2", "Filename", Pad("weg.ormjob"));
    b.SchrijvenTekst(K + "/2", "SafetyStoreHappened", "1");
    b.SchrijvenTekst(K + "/3", "Filename", Kopie("gedaan.ormjob", 0));
    b.SchrijvenTekst(K + "/3", "SafetyStoreHappened", "0");
    // The record of earlier versions, without a file name.
    b.SchrijvenTekst(K, "SafetyStoreHappened", "1");
  });
  BestandRegister start(instellingen_);
  const std::vector<WachtendeKopie> l = WachtendeKopieen(start, K, oud);
  ASSERT_EQ(Bestanden(l), (std::vector<std::string>{eigen, oud, ander}));
  EXPECT_EQ(l[0].sleutel, EigenKopieSleutel(K));
  EXPECT_EQ(l[0].project, "/p/kade.ormjob");
  EXPECT_EQ(l[0].code, "SIGTERM");
  EXPECT_EQ(l[1].sleutel, K);
  EXPECT_EQ(l[2].code, "SIGHUP");
  EXPECT_EQ(l[2].project, "");
  EXPECT_FALSE(BestandRegister(instellingen_).SleutelBestaat(K + "/2"));
  EXPECT_TRUE(BestandRegister(instellingen_).SleutelBestaat(K + "/3"));
}

// Two programs started together list the same copies; the claim, made on
// the settings as read again under the lock, lets one of them take each.
// The record of earlier versions is switched off, never removed: its key
// holds every other record. A claimed copy put back waits again.
TEST_F(SafetyCopies, EachCopyIsClaimedByOneProgramOnly) {
  BestandRegister a(instellingen_), b(instellingen_);
  const std::string ander = Kopie("ander.ormjob", 1), oud = Kopie("oud.ormjob", 2);
  a.Bijwerken([&] {
    a.SchrijvenTekst(K + "/1", "Filename", ander);
    a.SchrijvenTekst(K + "/1", "SafetyStoreHappened", "1");
    a.SchrijvenTekst(K, "Filename", oud);
    a.SchrijvenTekst(K, "SafetyStoreHappened", "1");
  });
  b.Bijwerken([] {});
  const std::vector<WachtendeKopie> inA = WachtendeKopieen(a, K, ""), inB = WachtendeKopieen(b, K, "");
  ASSERT_EQ(Bestanden(inA), (std::vector<std::string>{ander, oud}));
  ASSERT_EQ(Bestanden(inB), Bestanden(inA));
  for (std::size_t i = 0; i < inA.size(); ++i) {
    EXPECT_TRUE(OpeisenKopie(a, K, inA[i])) << i;
    EXPECT_FALSE(OpeisenKopie(b, K, inB[i])) << i;
  }
  BestandRegister later(instellingen_);
  EXPECT_TRUE(WachtendeKopieen(later, K, "").empty());
  EXPECT_EQ(later.LezenTekst(K, "Filename", ""), oud);

  TerugzettenKopie(b, inB[0]);
  BestandRegister daarna(instellingen_);
  EXPECT_EQ(Bestanden(WachtendeKopieen(daarna, K, "")), std::vector<std::string>{ander});
  // A new copy under the same key (a process number used again) is not the
  // one listed: it is not claimed in its place.
  b.Bijwerken([&] { b.SchrijvenTekst(K + "/1", "Filename", Kopie("nieuw.ormjob", 0)); });
  EXPECT_FALSE(OpeisenKopie(a, K, inA[0]));
}

// A copy saved as a project or discarded goes with its record; a project
// saved over the copy's own file keeps that file; a copy another program
// took is that program's, its file stays.
TEST_F(SafetyCopies, ASavedOrDiscardedCopyGoesWithItsRecord) {
  BestandRegister a(instellingen_), b(instellingen_);
  struct Geval {
    const char* naam;
    bool weggooien, doelIsKopie, anderNam;
    bool bestandBlijft;
  } gevallen[] = {
      {"bewaard", false, false, false, false},
      {"over zichzelf", false, true, false, true},
      {"weggegooid", true, false, false, false},
      {"al genomen", true, false, true, true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const std::string kopie = Kopie("kopie.ormjob", 1);
    VastleggenKopie(a, K, kopie, "", "SIGTERM", true);
    const std::vector<WachtendeKopie> l = WachtendeKopieen(a, K, "");
    ASSERT_EQ(l.size(), 1u);
    if (g.anderNam) {
      ASSERT_TRUE(OpeisenKopie(b, K, l[0]));
    }
    if (g.weggooien)
      WeggooienKopie(a, K, l[0]);
    else
      BewaardAlsProject(a, K, l[0], g.doelIsKopie ? kopie : Pad("project.ormjob"));
    EXPECT_EQ(fs::exists(kopie), g.bestandBlijft);
    BestandRegister later(instellingen_);
    EXPECT_TRUE(WachtendeKopieen(later, K, "").empty());
    fs::remove(kopie);
  }
}

// Two programs that get the same process number (in a container every
// program is process 1) each draw a mark of their own, so each names its
// copy file and its record by it: both copies wait side by side, the second
// store replaces neither the first one's file nor its record. Each record
// says when its program was started and each copy its size, which tells two
// copies of one project apart in the list.
TEST_F(SafetyCopies, TwoProgramsWithTheSameProcessNumberKeepTwoCopies) {
  const std::string alpha = KopieTeken(1), bravo = KopieTeken(1);
  EXPECT_NE(alpha, bravo);
  EXPECT_EQ(alpha.rfind("1-", 0), 0u) << alpha;
  // The mark is part of a file name and a settings key: letters and digits.
  for (const char c : alpha) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == '-') << alpha;
  BestandRegister a(instellingen_), b(instellingen_);
  const std::string alphaBestand = Pad("SafetyStore-" + alpha + ".TarveloIN");
  const std::string bravoBestand = Pad("SafetyStore-" + bravo + ".TarveloIN");
  ASSERT_NE(alphaBestand, bravoBestand);
  std::ofstream(alphaBestand) << "Alpha unsaved";
  VastleggenKopieVan(a, K, alpha, alphaBestand, "", "SIGTERM", true);
  std::ofstream(bravoBestand) << "Bravo unsaved, longer";
  VastleggenKopieVan(b, K, bravo, bravoBestand, "", "SIGTERM", true);

  BestandRegister start(instellingen_);
  std::vector<WachtendeKopie> l = WachtendeKopieen(start, K, "");
  ASSERT_EQ(l.size(), 2u);
  std::sort(l.begin(), l.end(), [](const auto& x, const auto& y) { return x.bestand < y.bestand; });
  const bool alphaEerst = alphaBestand < bravoBestand;
  const WachtendeKopie& ka = l[alphaEerst ? 0 : 1];
  const WachtendeKopie& kb = l[alphaEerst ? 1 : 0];
  EXPECT_EQ(ka.bestand, alphaBestand);
  EXPECT_EQ(kb.bestand, bravoBestand);
  EXPECT_EQ(ka.sleutel, K + "/" + alpha);
  EXPECT_EQ(kb.sleutel, K + "/" + bravo);
  std::ifstream in(alphaBestand);
  std::string inhoud;
  std::getline(in, inhoud);
  EXPECT_EQ(inhoud, "Alpha unsaved");
  EXPECT_EQ(ka.grootte, std::optional<std::uintmax_t>(13));
  EXPECT_EQ(kb.grootte, std::optional<std::uintmax_t>(21));
  // "yyyy-mm-dd hh:mm:ss", the start of this test program.
  ASSERT_EQ(ka.gestart.size(), 19u) << ka.gestart;
  EXPECT_EQ(ka.gestart[4], '-');
  EXPECT_EQ(ka.gestart[13], ':');
  // A claimed record put back keeps when its program was started.
  ASSERT_TRUE(OpeisenKopie(start, K, ka));
  TerugzettenKopie(start, ka);
  BestandRegister daarna(instellingen_);
  for (const WachtendeKopie& k : WachtendeKopieen(daarna, K, "")) EXPECT_EQ(k.gestart, ka.gestart) << k.bestand;
}

// This program's own mark is drawn once: every store of one program goes to
// the same file and record.
TEST(SafetyCopyMark, AProgramKeepsItsMarkForItsLife) {
  EXPECT_EQ(&EigenKopieTeken(), &EigenKopieTeken());
  EXPECT_EQ(EigenKopieTeken().rfind(std::to_string(::getpid()) + "-", 0), 0u) << EigenKopieTeken();
  EXPECT_EQ(EigenKopieSleutel(K), K + "/" + EigenKopieTeken());
}

}  // namespace
