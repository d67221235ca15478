// What a run leaves for the windows: the result reads the stores of the run
// that left it, whatever that run's owner and later runs do, until another
// run leaves its own; a new problem keeps them and starts a run of its own
// with none.

#include <gtest/gtest.h>

#include <memory>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Runtoestandwissen.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"

namespace ormitra {
namespace {

using G = TResultaatGrootheid;

// A run that stored a moment, a node count, a Culmann depth and a wedge, of
// a wall as long as the moment, in as many phases.
std::shared_ptr<TRekenrun> RunMet(double Moment) {
  auto Run = std::make_shared<TRekenrun>();
  Run->Invoer.AantalBouwfasen = static_cast<int>(Moment);
  Run->Invoer.Wand.LengteWand = Moment;
  TRunopslagen& O = Run->Opslagen;
  O.ResultaatMoment[1][1][1][2][3] = Moment;
  O.ResultaatAantalKnopen[1][1][1][2] = 3;
  O.CulmannDiepteLinks[1][2][4] = Moment / 2;
  O.CulmannWiggen[1][2][5].Rechts[6] = Moment * 3;
  return Run;
}

TEST(RunResult, ReadsTheStoresOfTheRunThatLeftIt) {
  auto eerste = RunMet(7);
  const std::weak_ptr<TRekenrun> eersteZwak = eerste;
  OvernemenRunresultaat(eerste);
  // The run's own owner lets go, and another run computes: the result
  // still reads the first run's values.
  eerste.reset();
  auto tweede = RunMet(9);
  const auto leest = [](double Moment) {
    const TRunResultaat& r = Runresultaat();
    EXPECT_EQ(r.Knoopwaarden(G::Moment, 1, 1, 1, 2)[3], Moment);
    EXPECT_EQ(r.AantalKnopen(1, 1, 1, 2), 3);
    EXPECT_EQ(r.CulmannDiepte(true, 1, 2)[4], Moment / 2);
    EXPECT_EQ(r.CulmannWig(false, 1, 2, 5)[6], Moment * 3);
    EXPECT_EQ(r.AantalBouwfasen(), Moment);
    EXPECT_EQ(r.Wand().LengteWand, Moment);
  };
  leest(7);

  // A new problem keeps the stores of the result; the run it starts holds
  // none of an earlier run's values.
  LopendeRun().Opslagen.CulmannDiepteRechts[20][25][2000] = 4;
  WissenRuntoestand();
  leest(7);
  EXPECT_EQ(LopendeRun().Opslagen.CulmannDiepteRechts[20][25][2000], 0);
  EXPECT_EQ(LopendeRun().Opslagen.ResultaatMoment[1][1][1][2][3], 0);
  EXPECT_FALSE(eersteZwak.expired());

  // Once another run leaves its result, the first run is gone.
  OvernemenRunresultaat(tweede);
  leest(9);
  EXPECT_TRUE(eersteZwak.expired());
}

TEST(RunResult, AResultNoRunLeftReadsZero) {
  const TRunResultaat leeg;
  for (const G g : {G::Moment, G::StijfheidEI, G::KnoopDiepte}) EXPECT_EQ(leeg.Knoopwaarden(g, 2, 2, 21, 25)[201], 0);
  EXPECT_EQ(leeg.AantalKnopen(1, 1, 1, 1), 0);
  EXPECT_EQ(leeg.CulmannDrukken(20, 25)[80][3], 0);
  EXPECT_EQ(leeg.CulmannDiepte(false, 20, 25)[2000], 0);
  EXPECT_EQ(leeg.CulmannWig(true, 1, 1, 1)[0], 0);
  EXPECT_EQ(leeg.AantalFasen(), 0);
  EXPECT_FALSE(leeg.NiveausTovNAP());
  EXPECT_EQ(leeg.Wand().LengteWand, 0);
}

}  // namespace
}  // namespace ormitra
