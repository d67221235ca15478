// Runs in one process: each computes from its own input into its own state
// and writes its own report, so two projects computed at once on two threads
// report, byte for byte, what each reports when it runs alone, and what the
// program's own run of it reports (its golden file); and so does every
// example, with the phi-c reduction, as a series and on bent slip planes,
// when four threads compute them all at once.

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <filesystem>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "Projecten.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/RTF.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "tests/support/Golden.h"
#include "tests/support/TijdelijkeMap.h"

// The tasks name only the options they set; the project is set by Toevoegen.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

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

// Runs in a folder of their own, which is current while the test goes, with
// the clock pinned: their reports are read back from there.
class TRunsInMap : public ::testing::Test {
 protected:
  explicit TRunsInMap(const std::string& Naam) : map_(Naam) {}
  void SetUp() override {
    vorige_ = fs::current_path();
    fs::current_path(map_);
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
  }
  // Once the projects are read: the pinned settings, in rich text.
  static void Vastleggen() {
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = true;
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::ProefDiensten().Klok = nullptr;
    testprojecten::VastleggenInstellingen();
  }

  ormitra::test::TijdelijkeMap map_;
  fs::path vorige_;
};

class TwoRuns : public TRunsInMap {
 protected:
  TwoRuns() : TRunsInMap("ormitra-tweeruns") {}
  void SetUp() override {
    TRunsInMap::SetUp();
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
    Vastleggen();
  }

  // Project k computed in a run of its own, with or without the phi-c
  // reduction; its report's bytes.
  std::string Rekenen(std::size_t k, bool PhiC = false) {
    auto run = std::make_unique<TRekenrun>();
    EXPECT_EQ(BerekenenApart(*run, invoer_[k], {.Projectbestand = pad_[k], .PhiCReductie = PhiC}), TRekenUitkomst::Voltooid) << pad_[k];
    return golden::LezenRapport(run->Rapport.Bestandsnaam, map_);
  }
  // Both projects at the same moment on two threads, as often as Rondes;
  // each report must equal Alleen's.
  void Samen(const std::array<std::string, 2>& Alleen, bool PhiC, int Rondes) {
    std::array<std::string, 2> samen;
    // Several rounds, each starting both runs at once, since what two
    // threads would share shows only when they reach it at the same time.
    for (int ronde = 0; ronde < Rondes; ++ronde) {
      std::latch start(2);
      std::thread een([&] {
        start.arrive_and_wait();
        samen[0] = Rekenen(0, PhiC);
      });
      std::thread twee([&] {
        start.arrive_and_wait();
        samen[1] = Rekenen(1, PhiC);
      });
      een.join();
      twee.join();
      // Compared whole; a difference is found line by line with the golden file.
      for (std::size_t k = 0; k < Alleen.size(); ++k)
        EXPECT_TRUE(samen[k] == Alleen[k]) << Projecten[k].bestand << (PhiC ? " with phi-c" : "") << ", round " << ronde;
    }
  }

  std::array<std::string, Projecten.size()> pad_;
  std::array<TInvoerRecords, Projecten.size()> invoer_;
};

TEST_F(TwoRuns, TwoProjectsOnTwoThreadsEachReportAsWhenRunAlone) {
  static_assert(Projecten.size() == 2);
  std::array<std::string, 2> alleen, phiC;
  const TRunResultaat voor = Runresultaat();
  for (std::size_t k = 0; k < Projecten.size(); ++k) {
    alleen[k] = Rekenen(k);
    golden::Vergelijken(Projecten[k].golden, alleen[k]);
  }
  Samen(alleen, false, 4);
  // The phi-c reduction's trials compute on a soil of their own run's too:
  // the diaphragm wall finds its factor, the sheet pile wall with its floor
  // does not fail.
  for (std::size_t k = 0; k < Projecten.size(); ++k) {
    phiC[k] = Rekenen(k, true);
    EXPECT_NE(phiC[k].find("phi-c"), std::string::npos) << Projecten[k].bestand;
    EXPECT_EQ(alleen[k].find("phi-c"), std::string::npos) << Projecten[k].bestand;
  }
  Samen(phiC, true, 2);
  // Runs of their own publish nothing: the windows still read the result
  // they read before.
  EXPECT_EQ(Runresultaat().Opslagen, voor.Opslagen);
  EXPECT_EQ(Runresultaat().AantalBouwfasen(), voor.AantalBouwfasen());
}

// Every built-in example and three variants that reach what the examples
// alone do not (the phi-c reduction's trials, a series of lengths, bent
// Culmann slip planes with a count of their own), each a project of its own
// name so that each writes its own report.
class FourRuns : public TRunsInMap {
 protected:
  FourRuns() : TRunsInMap("ormitra-vierruns") {}
  struct TTaak {
    std::string naam;  // the project file the report is named after
    TInvoerRecords invoer;
    TStartOpties opties;
  };

  void SetUp() override {
    TRunsInMap::SetUp();
    for (const TVoorbeeld& v : Voorbeelden) {
      const TInvoerRecords& invoer = Lezen(v);
      Toevoegen(std::string(v.Bestandsnaam), invoer, {});
      if (v.Naam == "eenvoudig") {
        Toevoegen("PhiC.ormjob", invoer, {.PhiCReductie = true});
        TWandInvoer& serie = Toevoegen("Series.ormjob", invoer, {}).invoer.Wand;
        serie.LengteKeuze = 2;
        serie.StartLengteWand = serie.LengteWand - 1;
        serie.DeltaLengteWand = 1;
        serie.AantalLengten = 2;
      }
      if (v.Naam == "culmann") Toevoegen("Bent.ormjob", invoer, {.Culmann = {.AantalGlijvlakken = 20, .KnikInGlijvlakken = true}});
    }
    Vastleggen();
  }

  // Example v made and read as the example chooser does.
  const TInvoerRecords& Lezen(const TVoorbeeld& v) {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    bool fout = false;
    v.Maken(fout);
    EXPECT_FALSE(fout) << v.Bestandsnaam;
    InlezenProjectBestand((map_ / v.Bestandsnaam).string(), fout);
    EXPECT_FALSE(fout) << v.Bestandsnaam;
    return InvoerRecords;
  }
  TTaak& Toevoegen(const std::string& naam, const TInvoerRecords& invoer, TStartOpties opties) {
    opties.Projectbestand = (map_ / naam).string();
    return taken_.emplace_back(TTaak{naam, invoer, opties});
  }

  // Task k in a run of its own; its report's bytes.
  std::string Rekenen(std::size_t k) {
    auto run = std::make_unique<TRekenrun>();
    const TRekenUitkomst uitkomst = BerekenenApart(*run, taken_[k].invoer, taken_[k].opties);
    EXPECT_TRUE(uitkomst == TRekenUitkomst::Voltooid || uitkomst == TRekenUitkomst::Gestopt) << taken_[k].naam;
    return golden::LezenRapport(run->Rapport.Bestandsnaam, map_);
  }

  std::vector<TTaak> taken_;
};

TEST_F(FourRuns, EveryExampleOnFourThreadsReportsAsWhenRunAlone) {
  ASSERT_EQ(taken_.size(), Voorbeelden.size() + 3);
  std::vector<std::string> alleen(taken_.size()), samen(taken_.size());
  for (std::size_t k = 0; k < taken_.size(); ++k) {
    alleen[k] = Rekenen(k);
    EXPECT_FALSE(alleen[k].empty()) << taken_[k].naam;
  }
  // Four threads take the tasks in turn from one counter, all starting at
  // once, so that different projects are computed side by side.
  std::atomic<std::size_t> volgende{0};
  std::latch start(4);
  const auto werker = [&] {
    start.arrive_and_wait();
    for (std::size_t k = volgende++; k < taken_.size(); k = volgende++) samen[k] = Rekenen(k);
  };
  std::vector<std::thread> draden;
  for (int d = 0; d < 4; ++d) draden.emplace_back(werker);
  for (std::thread& d : draden) d.join();
  for (std::size_t k = 0; k < taken_.size(); ++k) EXPECT_TRUE(samen[k] == alleen[k]) << taken_[k].naam;
  // The variants reach what the examples do not: the reduction's factor and
  // the bent slip planes are in their reports.
  const auto bij = [&](const std::string& naam) {
    for (std::size_t k = 0; k < taken_.size(); ++k)
      if (taken_[k].naam == naam) return alleen[k];
    return std::string();
  };
  EXPECT_NE(bij("PhiC.ormjob").find("phi-c"), std::string::npos);
  EXPECT_NE(bij("Bent.ormjob").find("Curved slide planes"), std::string::npos);
  EXPECT_EQ(bij("ExampleCullmann.ormjob").find("Curved slide planes"), std::string::npos);
}

}  // namespace
}  // namespace ormitra
