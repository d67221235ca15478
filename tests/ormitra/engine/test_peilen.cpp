// Datum levels to depths below the wall top and back.
#include <gtest/gtest.h>

#include "Proefopzet.h"
#include "ormitra/engine/Peilen.h"

using namespace ormitra;

namespace {

class LevelConversion : public proef::EngineTest {};

TEST_F(LevelConversion, ConvertAndBackAndOnlyWhatIsInUse) {
  AantalBouwfasen = 2;
  Wand.BovenkantWandNAP = 0;
  Peilen.MaaiveldRechts[2] = -4.5;
  Peilen.Grondwaterstand[1][1] = 1.5;  // above the wall top
  Peilen.Grondwaterstand[5][1] = 0.3;  // a difference: never converted
  Verankering.AantalAnkersLinks[1] = 1;
  Verankering.AnkerDiepteLinks[1][1] = -2;
  Verankering.AnkerDiepteLinks[1][2] = -3;  // beyond the count
  Grondlagen.AantalLagenRechts[2] = 1;
  Grondlagen.LaagDiepteRechts[2][1] = -6;
  Verankering.AnkerschotOnderkantLinks = -3;
  PeilenNaarBovenzijdeWand();
  EXPECT_TRUE(PeilenOmgerekend);
  EXPECT_EQ(Peilen.MaaiveldRechts[2], 4.5);
  EXPECT_EQ(Peilen.Grondwaterstand[1][1], -1.5);
  EXPECT_EQ(Peilen.Grondwaterstand[5][1], 0.3);
  EXPECT_EQ(Verankering.AnkerDiepteLinks[1][1], 2);
  EXPECT_EQ(Verankering.AnkerDiepteLinks[1][2], -3);
  EXPECT_EQ(Grondlagen.LaagDiepteRechts[2][1], 6);
  EXPECT_EQ(Verankering.AnkerschotOnderkantLinks, 3);
  Wand.BovenkantWandNAP = 1.25;
  PeilenNaarNAP();  // the same top both ways in a run; here T - d
  EXPECT_FALSE(PeilenOmgerekend);
  EXPECT_EQ(Peilen.MaaiveldRechts[2], 1.25 - 4.5);
  Wand.BovenkantWandNAP = 0.7;
  const double voor = Grondlagen.LaagDiepteRechts[2][1];
  PeilenNaarBovenzijdeWand();
  PeilenNaarNAP();
  EXPECT_DOUBLE_EQ(Grondlagen.LaagDiepteRechts[2][1], voor);
}

}  // namespace
