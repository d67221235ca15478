// Datum levels to depths below the wall top and back.
#include <gtest/gtest.h>

#include <memory>

#include "Proefopzet.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"

using namespace ormitra;

namespace {

class LevelConversion : public proef::EngineTest {};

TEST_F(LevelConversion, ConvertAndBackAndOnlyWhatIsInUse) {
  const auto eigen = std::make_unique<TRekeninvoer>();
  TRekeninvoer& r = *eigen;
  r.AantalBouwfasen = 2;
  r.Wand.BovenkantWandNAP = 0;
  r.Peilen.MaaiveldRechts[2] = -4.5;
  r.Peilen.Grondwaterstand[1][1] = 1.5;  // above the wall top
  r.Peilen.Grondwaterstand[5][1] = 0.3;  // a difference: never converted
  r.Verankering.AantalAnkersLinks[1] = 1;
  r.Verankering.AnkerDiepteLinks[1][1] = -2;
  r.Verankering.AnkerDiepteLinks[1][2] = -3;  // beyond the count
  r.Grondlagen.AantalLagenRechts[2] = 1;
  r.Grondlagen.LaagDiepteRechts[2][1] = -6;
  r.Verankering.AnkerschotOnderkantLinks = -3;
  SpiegelenPeilen(r);
  EXPECT_EQ(r.Peilen.MaaiveldRechts[2], 4.5);
  EXPECT_EQ(r.Peilen.Grondwaterstand[1][1], -1.5);
  EXPECT_EQ(r.Peilen.Grondwaterstand[5][1], 0.3);
  EXPECT_EQ(r.Verankering.AnkerDiepteLinks[1][1], 2);
  EXPECT_EQ(r.Verankering.AnkerDiepteLinks[1][2], -3);
  EXPECT_EQ(r.Grondlagen.LaagDiepteRechts[2][1], 6);
  EXPECT_EQ(r.Verankering.AnkerschotOnderkantLinks, 3);
  r.Wand.BovenkantWandNAP = 1.25;
  SpiegelenPeilen(r);  // the same top both ways in a run; here T - d
  EXPECT_EQ(r.Peilen.MaaiveldRechts[2], 1.25 - 4.5);
  r.Wand.BovenkantWandNAP = 0.7;
  const double voor = r.Grondlagen.LaagDiepteRechts[2][1];
  SpiegelenPeilen(r);
  SpiegelenPeilen(r);
  EXPECT_DOUBLE_EQ(r.Grondlagen.LaagDiepteRechts[2][1], voor);
}

// The run converts its own levels: the input keeps the datum levels typed.
TEST_F(LevelConversion, TheRunConvertsItsOwnLevelsAndLeavesTheInput) {
  AantalBouwfasen = 1;
  Wand.BovenkantWandNAP = 2;
  Peilen.MaaiveldLinks[1] = -4.5;
  Peilen.Grondwaterstand[2][1] = 0.5;
  Peilen.AantalKnikpuntenRechts[1] = 1;
  Peilen.GekniktMaaiveldYRechts[1][1] = 1.75;
  VulRekeninvoer();
  PeilenNaarBovenzijdeWand();
  EXPECT_EQ(Rekeninvoer.Peilen.MaaiveldLinks[1], 6.5);  // 2 - (-4.5)
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand[2][1], 1.5);
  EXPECT_EQ(Rekeninvoer.Peilen.GekniktMaaiveldYRechts[1][1], 0.25);
  EXPECT_EQ(Peilen.MaaiveldLinks[1], -4.5);
  EXPECT_EQ(Peilen.Grondwaterstand[2][1], 0.5);
  EXPECT_EQ(Peilen.GekniktMaaiveldYRechts[1][1], 1.75);
}

}  // namespace
