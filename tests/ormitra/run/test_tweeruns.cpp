// Two runs in one process: each computes from its own input into its own
// state and writes its own report, so two projects computed at once on two
// threads report, byte for byte, what each reports when it runs alone, and
// what the program's own run of it reports (its golden file).

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <latch>
#include <memory>
#include <string>
#include <thread>

#include "Projecten.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/RTF.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "tests/support/Golden.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

struct TProject {
  const char* golden;  // the program's report of it, in rich text
  const char* bestand;
  void (*maken)();
};

// A diaphragm wall (M-kappa, cracking, slip circles) and a sheet pile wall
// with an underwater concrete floor: few parts of the run are not in one of
// them.
constexpr std::array<TProject, 2> Projecten = {{
    {"berekening_diepwand.rtf", "ExampleDiaphragmWall.ormjob", VoorbeeldDiepwand},
    {"berekening_onderwaterbeton.rtf", "ExampleUnderWaterConcrete.ormjob", VoorbeeldOnderwaterbeton},
}};

class TwoRuns : public ::testing::Test {
 protected:
  void SetUp() override {
    vorige_ = fs::current_path();
    fs::current_path(map_);
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
    for (std::size_t k = 0; k < Projecten.size(); ++k) {
      testprojecten::VastleggenInstellingen();
      testprojecten::Basisproject();
      testprojecten::VastleggenInstellingen();
      Projecten[k].maken();
      pad_[k] = (map_ / Projecten[k].bestand).string();
      bool fout = true;
      InlezenProjectBestand(pad_[k], fout);
      ASSERT_FALSE(fout) << pad_[k];
      invoer_[k] = InvoerRecords;
    }
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = true;
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::ProefDiensten().Klok = nullptr;
    testprojecten::VastleggenInstellingen();
  }

  // Project k computed in a run of its own; its report's bytes.
  std::string Rekenen(std::size_t k) {
    auto run = std::make_unique<TRekenrun>();
    EXPECT_EQ(BerekenenApart(*run, invoer_[k], {pad_[k]}), TRekenUitkomst::Voltooid) << pad_[k];
    return golden::LezenRapport(run->Rapport.Bestandsnaam, map_);
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-tweeruns"};
  fs::path vorige_;
  std::array<std::string, Projecten.size()> pad_;
  std::array<TInvoerRecords, Projecten.size()> invoer_;
};

TEST_F(TwoRuns, TwoProjectsOnTwoThreadsEachReportAsWhenRunAlone) {
  std::array<std::string, Projecten.size()> alleen, samen;
  const TRunResultaat voor = Runresultaat();
  for (std::size_t k = 0; k < Projecten.size(); ++k) {
    alleen[k] = Rekenen(k);
    golden::Vergelijken(Projecten[k].golden, alleen[k]);
  }
  // Several rounds, each starting both runs at once, since what two
  // threads would share shows only when they reach it at the same time.
  for (int ronde = 0; ronde < 4; ++ronde) {
    std::latch start(2);
    std::thread een([&] {
      start.arrive_and_wait();
      samen[0] = Rekenen(0);
    });
    std::thread twee([&] {
      start.arrive_and_wait();
      samen[1] = Rekenen(1);
    });
    een.join();
    twee.join();
    // Compared whole; a difference is found line by line with the golden file.
    for (std::size_t k = 0; k < Projecten.size(); ++k)
      EXPECT_TRUE(samen[k] == alleen[k]) << Projecten[k].bestand << ", round " << ronde;
  }
  // Runs of their own publish nothing: the windows still read the result
  // they read before.
  EXPECT_EQ(Runresultaat().Opslagen, voor.Opslagen);
  EXPECT_EQ(Runresultaat().AantalBouwfasen, voor.AantalBouwfasen);
}

}  // namespace
}  // namespace ormitra
