// The lengths of a wall's series: a start of 10 m and 4 steps of 0.1 m, so
// lengths 10.0, 10.1, 10.2, 10.3 and 10.4 numbered 1..5. Steps of 0.1 do not
// add up exactly in binary (10 + 3 x 0.1 = 10.300000000000001, and 10.4 - 0.1
// is 10.299999999999999), which the tolerances absorb.
#include <gtest/gtest.h>

#include <memory>

#include "ormitra/model/Lengtereeks.h"

using namespace ormitra;

namespace {

std::unique_ptr<TWandInvoer> Reeks() {
  auto w = std::make_unique<TWandInvoer>();
  w->StartLengteWand = 10;
  w->DeltaLengteWand = 0.1;
  w->AantalLengten = 4;
  return w;
}

TEST(WallLengthSeries, LengthOfANumber) {
  const auto w = Reeks();
  EXPECT_EQ(ReeksLengte(*w, 1), 10);
  EXPECT_DOUBLE_EQ(ReeksLengte(*w, 4), 10.3);
  EXPECT_DOUBLE_EQ(LaatsteReeksLengte(*w), 10.4);
  EXPECT_EQ(LaatsteReeksLengte(*w), ReeksLengte(*w, 5));
}

TEST(WallLengthSeries, StepsDownAndUpStopAtTheEnds) {
  const auto w = Reeks();
  struct Geval {
    double van;
    bool omhoog;
    double lengte;
    int nummer;
  };
  const Geval gevallen[] = {
      {10.0, false, 10.0, 1},                   // below the start: the start
      {10.1, false, 10.0, 1},                   // onto the start, within rounding
      {10.4, false, 10.4 - 0.1, 4},             // 10.299999999999999 is length 4
      {10.0, true, 10.1, 2},                    // one step up
      {10.2, true, 10.2 + 0.1, 4},              // 10.3 is length 4
      {10.3, true, LaatsteReeksLengte(*w), 5},  // onto the last: number 5
      {10.4, true, LaatsteReeksLengte(*w), 5},  // past the last: the last
  };
  for (const Geval& g : gevallen) {
    const TReeksStap s = StapInReeks(*w, g.van, g.omhoog);
    EXPECT_DOUBLE_EQ(s.Lengte, g.lengte) << g.van << (g.omhoog ? " up" : " down");
    EXPECT_EQ(s.Nummer, g.nummer) << g.van << (g.omhoog ? " up" : " down");
  }
}

TEST(WallLengthSeries, NumberOfALength) {
  const auto w = Reeks();
  EXPECT_EQ(ReeksNummer(*w, 9), 1);  // at least the first
  EXPECT_EQ(ReeksNummer(*w, 10.15), 2);
  EXPECT_EQ(ReeksNummer(*w, 10.3 * (1 - 5e-8)), 4);  // a ten-millionth under counts
  EXPECT_EQ(ReeksNummer(*w, 10.3 * (1 - 5e-7)), 3);
  EXPECT_EQ(ReeksNummer(*w, 50), 4);  // the last counts only through the step
}

}  // namespace
