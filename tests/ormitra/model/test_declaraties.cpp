// Shapes, sizes and memory order of the problem data.
#include <gtest/gtest.h>

#include <type_traits>

#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"

using namespace ormitra;

namespace {
// Position of an element in doubles from the first element of the store.
long DoublesVanaf(const double* begin, const double* element) { return element - begin; }
}  // namespace

TEST(Declarations, StoresHaveTheirFixedSizes) {
  EXPECT_EQ(sizeof(LAAG), 25u * 26 * 8);
  EXPECT_EQ(sizeof(MOOT), 202u * 8);
  EXPECT_EQ(sizeof(QWILLEKEURIG), 25u * 20 * 8);
  EXPECT_EQ(sizeof(GRONDFACTOR), 25u * 26 * 2 * 8);
  // The records copy as plain memory (snapshot and Cancel of the windows).
  EXPECT_TRUE(std::is_trivially_copyable_v<TGrondlagen>);
  EXPECT_TRUE(std::is_trivially_copyable_v<TEurocodeInstellingen>);
  EXPECT_TRUE(std::is_trivially_copyable_v<TDiepwandEig>);
}

TEST(Declarations, LayerTableHoldsOnePhaseAsOneBlock) {
  // Phase p, row r at (p - 1) * 26 + r: all rows of a phase, then the next.
  auto& tabel = Grondlagen.GewichtNatLinks;
  const double* begin = &tabel[1][0];
  EXPECT_EQ(DoublesVanaf(begin, &tabel[2][0]), 26);
  EXPECT_EQ(DoublesVanaf(begin, &tabel[25][25]), 24 * 26 + 25);
  const auto& q = VlakkeBelastingen.WillekeurigeBovenbelasting.AfstandLinks;
  EXPECT_EQ(&q[2][1] - &q[1][1], 20);
  const auto& h = HorizontaleKrachten.Plaats;
  EXPECT_EQ(&h[2][1] - &h[1][1], 25);
}

TEST(Declarations, StartValuesBeforeAnyReset) {
  EXPECT_TRUE(Wand.DamwandGekozen);
  EXPECT_TRUE(Rekenopties.KlassiekeCoefficienten);
  EXPECT_TRUE(Grondinvoer.GekromdePassieveGlijvlakken);
  EXPECT_TRUE(Rekenopties.ConstanteBeddingstijfheid);
  EXPECT_EQ(Grondinvoer.TriLineairKnikpuntA, 0.5);
  EXPECT_EQ(Grondinvoer.TriLineairKnikpuntB, 0.8);
  EXPECT_EQ(Peilen.VolumegewichtWater, 9.81);
  EXPECT_EQ(Kansinstellingen.BezwijkMechanisme, 4);
  EXPECT_EQ(Wand.SoortelijkGewichtDiepwand, 24.0);
  EXPECT_TRUE(Wand.MetInvloedDrukwapening && Wand.GatenWapeningDrukzone && Wand.NormaalkrachtInStijfheid &&
              Wand.ExcentriteitSchuifkrachtenGrond && Wand.EigenGewichtDiepwand);
  EXPECT_EQ(Rekenopties.CentraleVeiligheidDamwand, 1.5);
  EXPECT_EQ(Rekenopties.CentraleVeiligheidAnker, 1.5);
  EXPECT_EQ(Rekenopties.CentraleVeiligheidGrond, 1.2);
}

TEST(Declarations, MainWindowRunsHeadless) {
  // No window: the methods do nothing and the fields are plain data.
  THoofdvenster venster;
  venster.InstellenMenuCodes();
  venster.ModeAanpassen(1);
  EXPECT_EQ(venster.SchermBreedte(), 1920);  // the reference screen
  // The installed window gets the calls.
  struct Venster : THoofdvensterKoppeling {
    int aanroepen = 0;
    void InstellenMenuCodes() override { ++aanroepen; }
  } geinstalleerd;
  platform::HaakBlok blok(geinstalleerd);
  venster.InstellenMenuCodes();
  EXPECT_EQ(geinstalleerd.aanroepen, 1);
}
