#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <thread>

#include "platform/Koppeling.h"
#include "platform/Opslag.h"
#include "platform/Reeks.h"
#include "platform/Register.h"
#include "platform/Rekenfout.h"
#include "tests/support/TijdelijkeMap.h"

using namespace platform;

TEST(BoundedArray, IndexesFromItsLowerBoundLastIndexFastest) {
  static Reeks<Reeks<double, 0, 25>, 1, 25> laag;  // phases 1..25, rows 0..25
  laag[1][0] = 1.0;
  laag[25][25] = 2.0;
  // Row r of phase p lies at (p - 1) * 26 + r from the start.
  const double* begin = &laag[1][0];
  EXPECT_EQ(&laag[2][0] - begin, 26);
  EXPECT_EQ(&laag[25][25] - begin, 24 * 26 + 25);
  EXPECT_EQ(sizeof laag, 650 * sizeof(double));
  EXPECT_THROW(laag[0][0], std::out_of_range);
  EXPECT_THROW(laag[1][26], std::out_of_range);
}

TEST(BoundedArray, FillAndCompareCoverEveryIndexFromLowToHigh) {
  // Vullen writes the bounds too, and nothing past them (the neighbours in
  // the enclosing array keep their values); two arrays differ as soon as
  // one element does, the last one included.
  Reeks<Reeks<int, 3, 7>, 1, 3> rijen{};
  rijen[2].Vullen(9);
  EXPECT_EQ(rijen[2].size(), 5u);
  for (int i = 3; i <= 7; ++i) EXPECT_EQ(rijen[2][i], 9) << i;
  EXPECT_EQ(rijen[1][7], 0);
  EXPECT_EQ(rijen[3][3], 0);
  Reeks<int, 3, 7> ander = rijen[2];
  EXPECT_EQ(ander, rijen[2]);
  ander[7] = 8;
  EXPECT_NE(ander, rijen[2]);
}

TEST(BlockStore, ACopyHoldsTheUsedBlocksAndAssigningItBackRestoresThem) {
  // A window's snapshot: copy, change the original, put the copy back.
  // Only the blocks the original used are copied, and a block the copy
  // lacks is freed on assignment, so it reads zero again.
  using Tabel = Opslag<Reeks<Reeks<double, 0, 80>, 0, 25>, 1, 20>;
  Tabel origineel;
  origineel[2][1][4] = 0.75;
  origineel[2][25][80] = -1;
  const Tabel kopie = origineel;
  for (int l = 1; l <= 20; ++l) EXPECT_EQ(kopie.Toegewezen(l), l == 2) << "length " << l;
  origineel[2][1][4] = 9;
  origineel[7][3][3] = 9;
  origineel = kopie;
  EXPECT_EQ(origineel[2][1][4], 0.75);
  EXPECT_EQ(origineel[2][25][80], -1);
  EXPECT_FALSE(origineel.Toegewezen(7));
  EXPECT_EQ(origineel[7][3][3], 0);
  // The copy is a block of its own: writing the original leaves it alone.
  origineel[2][1][4] = 3;
  EXPECT_EQ(kopie[2][1][4], 0.75);
  // A store never used copies as nothing, and clears the one it is assigned to.
  const Tabel leeg;
  origineel = leeg;
  for (int l = 1; l <= 20; ++l) EXPECT_FALSE(origineel.Toegewezen(l)) << "length " << l;
  EXPECT_EQ(origineel[2][1][4], 0);
}

TEST(BlockStore, ACopyKeepsTheFillByteOfTheBlocksStillUnused) {
  Opslag<Reeks<unsigned char, 0, 9>, 1, 3> opslag;
  opslag.Vrijgeven(0x45);
  opslag[1][0] = 1;
  auto kopie = opslag;
  EXPECT_EQ(kopie[1][0], 1);
  EXPECT_EQ(kopie[1][9], 0x45);
  EXPECT_EQ(kopie[3][5], 0x45);
}

TEST(BlockStore, StoresOfOneTypeOnTwoThreadsEachFreeTheirOwnBlocks) {
  // Two runs on two threads hold stores of the same type. Every store of a
  // type shares the count of blocks held, which Vrijgeven reads to skip
  // stores of a kind nobody uses: a count that lost an update to the other
  // thread reads 0 while a block is held, and the freed store still reads
  // the value written before.
  using Tabel = Opslag<Reeks<int, 0, 3>, 1, 2>;
  std::atomic<int> oudeWaarden = 0;
  auto gebruiken = [&oudeWaarden](int waarde) {
    Tabel opslag;
    for (int i = 0; i < 3000; ++i) {
      opslag[1][0] = waarde;
      opslag[2][3] = waarde;
      opslag.Vrijgeven();
      if (opslag[1][0] != 0 || opslag[2][3] != 0) ++oudeWaarden;
      opslag.Vrijgeven();
    }
  };
  std::thread een(gebruiken, 5), twee(gebruiken, 6);
  een.join();
  twee.join();
  EXPECT_EQ(oudeWaarden, 0);
}

TEST(ArithmeticFault, GuardedArithmeticThrowsWhereThePlatformRaised) {
  EXPECT_DOUBLE_EQ(Delen(1, 4), 0.25);
  EXPECT_DOUBLE_EQ(Wortel(9), 3);
  EXPECT_DOUBLE_EQ(Logaritme(1), 0);
  struct Geval {
    double (*f)();
    const char* klasse;
  } gevallen[] = {
      {[] { return Delen(1, 0); }, "EZeroDivide"},
      {[] { return Delen(0, 0); }, "EInvalidOp"},
      {[] { return Wortel(-1e-12); }, "EInvalidOp"},
      {[] { return Logaritme(0); }, "EInvalidOp"},
      {[] { return Delen(1e308, 1e-308); }, "EOverflow"},
      {[] { return Eindig(std::numeric_limits<double>::quiet_NaN()); }, "EInvalidOp"},
  };
  for (const auto& g : gevallen) {
    try {
      g.f();
      ADD_FAILURE() << "no error for " << g.klasse;
    } catch (const RekenFout& e) {
      EXPECT_EQ(e.Klasse(), g.klasse);
    }
  }
}

TEST(UserInterfaceLink, RecorderLogsAndAnswersFromItsQueue) {
  OpnameKoppeling opname;
  HaakBlok blok(opname);
  opname.antwoorden.push_back(Resultaat::Nee);
  EXPECT_EQ(Haak().TonenMelding("vraag", MeldingSoort::Waarschuwing, Knop::Ja | Knop::Nee), Resultaat::Nee);
  // An empty queue answers so that the run goes on: Yes, else OK.
  EXPECT_EQ(Haak().TonenMelding("vraag", MeldingSoort::Waarschuwing, Knop::Ja | Knop::Nee), Resultaat::Ja);
  EXPECT_EQ(Haak().TonenMelding("fout", MeldingSoort::Fout, Knop::OK), Resultaat::OK);
  { BezigBlok bezig; }
  Haak().Piepen(PiepSoort::Uitroep);
  ASSERT_EQ(opname.meldingen.size(), 3u);
  EXPECT_EQ(opname.meldingen[2].soort, MeldingSoort::Fout);
  EXPECT_EQ(opname.cursor, (std::vector<bool>{true, false}));
  EXPECT_EQ(opname.piepen, std::vector<PiepSoort>{PiepSoort::Uitroep});
}

// A small interface of the hook pattern, with its default.
class Teller {
 public:
  using Haakinterface = Teller;
  static Teller& Standaard() {
    static Teller standaard;
    return standaard;
  }
  virtual ~Teller() = default;
  virtual int Waarde() { return 0; }
};
struct Vijf : Teller {
  int Waarde() override { return 5; }
};
struct Zeven : Vijf {
  int Waarde() override { return 7; }
};

TEST(HookScope, InstallsUnderTheInterfaceAndRestoresInReverseOrder) {
  EXPECT_FALSE(HaakGeinstalleerd<Teller>());
  EXPECT_EQ(Haak<Teller>().Waarde(), 0);  // the default
  Vijf vijf;
  Zeven zeven;
  {
    HaakBlok buiten(vijf);
    EXPECT_TRUE(HaakGeinstalleerd<Teller>());
    EXPECT_EQ(Haak<Teller>().Waarde(), 5);
    {
      // A class derived twice still fills the interface's one slot.
      HaakBlok binnen(zeven);
      EXPECT_EQ(Haak<Teller>().Waarde(), 7);
    }
    EXPECT_EQ(Haak<Teller>().Waarde(), 5);
  }
  EXPECT_FALSE(HaakGeinstalleerd<Teller>());
  // A guard on another interface leaves this one alone.
  OpnameKoppeling opname;
  HaakBlok blok(opname);
  EXPECT_EQ(&Haak(), &opname);
  EXPECT_EQ(Haak<Teller>().Waarde(), 0);
}

TEST(HookScope, RestoresWhenTheScopeIsLeftByAnException) {
  Vijf vijf;
  try {
    HaakBlok blok(vijf);
    throw std::runtime_error("weg");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(Haak<Teller>().Waarde(), 0);
}

TEST(Registry, EveryValueTypeSurvivesAFreshReadAndNamesIgnoreCase) {
  const ormitra::test::TijdelijkeMap map("ormitra-register");
  const auto bestand = map / "ormitra-register-test.ini";
  {
    BestandRegister r(bestand.string());
    r.SchrijvenTekst("KELVADRA.Instel/SafetyStore", "Filename", "C:\\map\\Ä b=c.ormjob\nregel");
    r.SchrijvenGeheel("KELVADRA.Instel/UitvoerNumeriekFormaat", "UitvoerNumeriekFormaat", -123456789012LL);
    r.SchrijvenLogisch("KELVADRA.Instel/SafetyStore", "SafetyStoreHappened", true);
    r.SchrijvenReeel("KELVADRA.Instel/Schaal", "Factor", 0.1 + 0.2);
  }
  BestandRegister r(bestand.string());
  EXPECT_TRUE(r.SleutelBestaat("kelvadra.instel/safetystore"));
  EXPECT_TRUE(r.SleutelBestaat("KELVADRA.Instel"));
  EXPECT_FALSE(r.SleutelBestaat("KELVADRA.Instel/Anders"));
  EXPECT_EQ(r.LezenTekst("KELVADRA.INSTEL/SAFETYSTORE", "FILENAME", ""), "C:\\map\\Ä b=c.ormjob\nregel");
  EXPECT_EQ(r.LezenGeheel("kelvadra.instel/uitvoernumeriekformaat", "uitvoernumeriekformaat", 0), -123456789012LL);
  EXPECT_TRUE(r.LezenLogisch("KELVADRA.Instel/SafetyStore", "safetystorehappened", false));
  EXPECT_EQ(r.LezenReeel("KELVADRA.Instel/Schaal", "Factor", 0), 0.1 + 0.2);
  EXPECT_EQ(r.LezenGeheel("KELVADRA.Instel/Ontbreekt", "X", 42), 42);
  EXPECT_THROW(r.LezenGeheel("KELVADRA.Instel/SafetyStore", "Filename", 0), RegisterFout);
  EXPECT_EQ(r.Waardenamen("kelvadra.instel/safetystore"),
            (std::vector<std::string>{"Filename", "SafetyStoreHappened"}));
}

// Two programs on one settings file, each with the copy it read at its
// start: a record written through Bijwerken keeps what the other wrote
// meanwhile; a plain write puts the writer's older copy over it.
TEST(Registry, AnUpdateKeepsWhatAnotherProgramWroteMeanwhile) {
  const ormitra::test::TijdelijkeMap map("ormitra-register-twee");
  const std::string bestand = (map / "gedeeld.ini").string();
  BestandRegister a(bestand), b(bestand), c(bestand);
  a.SchrijvenTekst("P/SafetyStore/1", "Filename", "a.ormjob");
  b.Bijwerken([&] { b.SchrijvenTekst("P/SafetyStore/2", "Filename", "b.ormjob"); });
  a.Bijwerken([&] { a.SchrijvenTekst("P/Ander", "X", "1"); });
  BestandRegister later(bestand);
  EXPECT_EQ(later.Subsleutels("P/SafetyStore"), (std::vector<std::string>{"1", "2"}));
  EXPECT_EQ(later.LezenTekst("P/SafetyStore/2", "Filename", ""), "b.ormjob");
  EXPECT_EQ(later.LezenTekst("P/Ander", "X", ""), "1");
  // Without it, c's copy, read before the others wrote, is all that stays.
  c.SchrijvenTekst("P/Ander", "Y", "2");
  EXPECT_FALSE(BestandRegister(bestand).SleutelBestaat("P/SafetyStore/1"));
}

TEST(Registry, ASettingsFileThatCannotBeWrittenFailsAndLeavesNothingBeside) {
  // The settings "file" is a folder: it reads as empty, and a write fails
  // with the register's error, no temporary file left beside it.
  const ormitra::test::TijdelijkeMap map("ormitra-register-map");
  std::filesystem::create_directories(map / "instellingen.ini");
  BestandRegister r((map / "instellingen.ini").string());
  EXPECT_FALSE(r.SleutelBestaat("KELVADRA.Instel"));
  EXPECT_THROW(r.SchrijvenTekst("KELVADRA.Instel", "Naam", "x"), RegisterFout);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(map), {}), 1);
}

// Every change of a setting is a safe save of the settings file, so a
// program killed at any moment may leave a temporary file beside it: opening
// the settings clears those of processes no longer running, and keeps those
// of a running one.
TEST(Registry, OpeningTheSettingsClearsTheLeftoversOfKilledSaves) {
  const ormitra::test::TijdelijkeMap map("ormitra-register-wees");
  const pid_t kind = ::fork();
  if (kind == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);  // a pid that surely no longer runs
  const auto dood = map / (".~" + std::to_string(kind) + "-7.tmp"),
             levend = map / (".~" + std::to_string(::getppid()) + "-1.tmp");
  std::ofstream(dood) << "[half";
  std::ofstream(levend) << "[bezig";
  BestandRegister r((map / "Tarvelo.ini").string());
  EXPECT_FALSE(std::filesystem::exists(dood));
  EXPECT_TRUE(std::filesystem::exists(levend));
}
