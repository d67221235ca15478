// Colour numbers $00BBGGRR turned into red, green and blue. The table holds
// colours the windows and plots are given in that form, each beside the
// components the description of the window names for it (or the colour's
// common name), so a reading the wrong way round fails.
#include <gtest/gtest.h>

#include "platform/Kleur.h"

namespace platform {
namespace {

struct KleurGeval {
  const char* waar;
  TColor kleur;
  Rgb verwacht;
};

const KleurGeval kleurGevallen[] = {
    {"error list memo, light yellow", 0x80FFFF, {255, 255, 128}},
    {"hint after a run, orange", 0x0098FF, {255, 152, 0}},
    {"probabilistic progress boxes, cream", clCream, {255, 251, 240}},
    {"safety-store notice, 11794687", 11794687, {255, 248, 179}},
    {"safety-store bevel highlight, 11250687", 11250687, {255, 171, 171}},
    {"safety-store bevel shadow, 168 dark red", 168, {168, 0, 0}},
    {"plot field, pale cream", 0xE4F6F5, {245, 246, 228}},
    {"pale plot background", 0xFFFFF8, {248, 255, 255}},
    {"moment line, red", clRed, {255, 0, 0}},
    {"shear-force line, navy", clNavy, {0, 0, 128}},
    {"displacement line, maroon", clMaroon, {128, 0, 0}},
    {"water pressure, blue", clBlue, {0, 0, 255}},
    {"present items, green", clGreen, {0, 128, 0}},
    {"calculation messages, aqua", clAqua, {0, 255, 255}},
    {"layer hatching, fuchsia", clFuchsia, {255, 0, 255}},
    {"inactive column, silver", clSilver, {192, 192, 192}},
};

TEST(Colour, ConstantsAsRedGreenBlue) {
  for (const KleurGeval& g : kleurGevallen) {
    SCOPED_TRACE(g.waar);
    EXPECT_EQ(NaarRgb(g.kleur), g.verwacht);
    EXPECT_FALSE(IsSysteemKleur(g.kleur));
    // And back: the components give the same number.
    EXPECT_EQ(UitRgb(g.verwacht.Rood, g.verwacht.Groen, g.verwacht.Blauw), g.kleur);
  }
}

TEST(Colour, SystemColoursHaveTheirIndex) {
  EXPECT_TRUE(IsSysteemKleur(clBtnFace));
  EXPECT_EQ(SysteemKleurIndex(clBtnFace), 15);
  EXPECT_EQ(SysteemKleurIndex(clInfoBk), 24);
  EXPECT_FALSE(IsSysteemKleur(clWhite));
}

}  // namespace
}  // namespace platform
