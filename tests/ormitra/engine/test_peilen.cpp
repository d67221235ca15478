// Datum levels to depths below the wall top and back.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Proefopzet.h"
#include "ormitra/engine/MootIndeling.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Runtoestand.h"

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
  Rekeninvoer.Vullen(InvoerRecords);
  PeilenNaarBovenzijdeWand(*Rekenrun);
  EXPECT_EQ(Rekeninvoer.Peilen.MaaiveldLinks[1], 6.5);  // 2 - (-4.5)
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand[2][1], 1.5);
  EXPECT_EQ(Rekeninvoer.Peilen.GekniktMaaiveldYRechts[1][1], 0.25);
  EXPECT_EQ(Peilen.MaaiveldLinks[1], -4.5);
  EXPECT_EQ(Peilen.Grondwaterstand[2][1], 0.5);
  EXPECT_EQ(Peilen.GekniktMaaiveldYRechts[1][1], 1.75);
}

// The same wall typed once in depths and once in datum levels under a wall
// top below the datum (-2.3) has the same levels for the run, to the bit:
// -2.3 - (-8.3) is 6.000000000000001, and on a 12 m wall (elements of
// 12/125 = 0.096 m) the interval down to it holds 62.5 elements, a tie that
// rounds to 62 at 6 and to 63 just below it; the datum project got a node
// more, and every result of the wall moved with it.
TEST_F(LevelConversion, ADatumProjectUnderANegativeTopHasTheNodesOfItsDepthProject) {
  const auto knopen = [this](bool datum) {
    InitialiserenInvoer();
    AantalBouwfasen = 1;
    Wand.LengteWand = 12;
    Rekenopties.NiveausTovNAP = datum;
    Wand.BovenkantWandNAP = datum ? -2.3 : 0;
    // Top, excavation and water as typed: depths 0, 6 and 6.52, or levels
    // -2.3, -8.3 and -8.82; a layer at 9.4 (-11.7) on both sides and an
    // anchor at 10.75 (-13.05).
    Peilen.MaaiveldLinks[1] = datum ? -2.3 : 0;
    Peilen.MaaiveldRechts[1] = datum ? -8.3 : 6;
    Peilen.Grondwaterstand[1][1] = datum ? -2.3 : 0;
    Peilen.Grondwaterstand[2][1] = datum ? -8.82 : 6.52;
    Verankering.AantalAnkersLinks[1] = 1;
    Verankering.AnkerDiepteLinks[1][1] = datum ? -13.05 : 10.75;
    for (auto* g : {&Grondlagen.AantalLagenLinks, &Grondlagen.AantalLagenRechts}) (*g)[1] = 1;
    for (auto* d : {&Grondlagen.LaagDiepteLinks, &Grondlagen.LaagDiepteRechts}) {
      (*d)[1][0] = datum ? -2.3 : 0;
      (*d)[1][1] = datum ? -11.7 : 9.4;
    }
    Rekeninvoer.Vullen(InvoerRecords);
    if (datum) PeilenNaarBovenzijdeWand(*Rekenrun);
    TRekenrun& Run = *Rekenrun;
    FaseRekenToestand T{Run};
    bool gestopt = true, onmogelijk = true;
    MootIndeling(T, gestopt, onmogelijk);
    EXPECT_FALSE(gestopt);
    return std::vector<double>(Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant].begin(),
                               Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant].begin() + Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant] + 1);
  };
  const std::vector<double> diepte = knopen(false);
  EXPECT_EQ(Rekeninvoer.Peilen.MaaiveldRechts[1], 6);
  const std::vector<double> datum = knopen(true);
  EXPECT_EQ(Rekeninvoer.Peilen.MaaiveldRechts[1], 6);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand[2][1], 6.52);
  EXPECT_EQ(Rekeninvoer.Verankering.AnkerDiepteLinks[1][1], 10.75);
  EXPECT_EQ(Rekeninvoer.Grondlagen.LaagDiepteRechts[1][1], 9.4);
  EXPECT_EQ(datum.size(), diepte.size());
  EXPECT_EQ(datum, diepte);
}

}  // namespace
