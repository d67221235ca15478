// Cross-section class of steel sheet piles against hand-worked slenderness
// ratios r = b / t / sqrt(235 / fy).
#include <gtest/gtest.h>

#include <limits>

#include "ormitra/model/Doorsnedeklasse.h"

using namespace ormitra;

namespace {

struct Geval {
  double fy, t, b;
  int profiel;  // 1 U, 2 Z
  int klasse;
  bool fout;
};

}  // namespace

TEST(SectionClass, ClassesAndRefusedInputTable) {
  // fy 355: eps = sqrt(235/355) = 0.81362; b 300 / t 10 -> r = 36.87;
  // b 450 -> r = 55.31. On a limit fy 235 makes eps exactly 1.
  const Geval gevallen[] = {
      {355, 10, 300, 2, 2, false},         // Z, r 36.87 <= 45
      {355, 10, 300, 1, 2, false},         // U, r 36.87 <= 37
      {355, 10, 450, 2, 3, false},         // Z, 45 < 55.31 <= 66
      {355, 10, 450, 1, 4, false},         // U, 55.31 > 49
      {235, 10, 370, 1, 2, false},         // U, r = 37 stays class 2
      {235, 10, 660, 2, 3, false},         // Z, r = 66 stays class 3
      {235, 10, 480, 1, 3, false},         // U, eps 1, r 48
      {235, 10, 700, 2, 4, false},         // Z, r 70
      {355, 10, 900, 7, 2, false},         // unknown shape keeps class 2
      {0, 10, 300, 2, 2, true},
      {355, 0, 300, 2, 2, true},
      {355, 10, 0, 2, 2, true},
      {-355, 10, 300, 1, 2, true},         // would take the root of a negative
      {355, -10, 300, 1, 2, true},
      {355, 10, -300, 2, 2, true},
      {std::numeric_limits<double>::quiet_NaN(), 10, 300, 2, 2, true},
  };
  for (const Geval& g : gevallen) {
    std::uint8_t klasse = 99;
    bool fout = false;
    BepalenDoorsnedeKlasse(g.fy, g.t, g.b, g.profiel, klasse, fout);
    EXPECT_EQ(klasse, g.klasse) << g.fy << " " << g.t << " " << g.b << " " << g.profiel;
    EXPECT_EQ(fout, g.fout) << g.fy << " " << g.t << " " << g.b << " " << g.profiel;
  }
}
