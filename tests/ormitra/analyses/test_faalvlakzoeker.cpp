// The face search alone, on failure regions of known geometry: a union of
// half-spaces a.u >= b with unit normals a, whose nearest point lies at the
// smallest b, along its a.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "ormitra/analyses/Faalvlakzoeker.h"

namespace ormitra {
namespace {

using TPunt = TFaalvlakZoeker::TPunt;

struct TVlak {
  TPunt a;
  double b;
};

// The same half-space with a unit normal: its b is then its distance.
TVlak Eenheid(TVlak v) {
  double l = 0;
  for (double x : v.a) l += x * x;
  for (double& x : v.a) x /= std::sqrt(l);
  v.b /= std::sqrt(l);
  return v;
}

// The margin of a point: the least b - a.u; it fails where that is <= 0.
TFaalvlakZoeker::TOordeel Marge(const std::vector<TVlak>& Vlakken, const TPunt& u) {
  double m = std::numeric_limits<double>::infinity();
  for (const TVlak& v : Vlakken) {
    double au = 0;
    for (std::size_t k = 0; k < u.size(); ++k) au += v.a[k] * u[k];
    m = std::min(m, v.b - au);
  }
  return {m <= 0, m};
}

constexpr double Nauw = 0.0025;

// Several planes, the nearest of which neither the start direction nor any
// single axis meets first: it is found, at its distance and along its
// normal. The fourth coordinate changes nothing: it costs two tests. The
// same with the margin taken for a smooth value (lines guided by it,
// normals from its gradient), where the point found lies on the face.
TEST(FaceSearch, FindsTheNearestOfSeveralPlanes) {
  const struct {
    const char* naam;
    std::vector<TVlak> vlakken;
    TPunt start;
    int nearest;  // index of the nearest plane
  } gevallen[] = {
      // The start direction meets the far plane along axis 1 first.
      {"start meets a farther face", {{{1, 0, 0, 0}, 6}, {{0.3, 0.5, 0.8, 0}, 4}}, {7, 0, 0, 0}, 1},
      // An oblique face nearest, each axis meeting another face first.
      {"oblique face between axes",
       {{{1, 0, 0, 0}, 4.5}, {{0, -1, 0, 0}, 4.2}, {{1, -1, 1, 0}, 3}, {{0, 0, 1, 0}, 5}},
       {0, 0, 0, 0},
       2},
      // The slope against one friction angle, faces 17/3.04 and 26/2.55.
      {"slope against two angles", {{{0.5, 3, 0, 0}, 17}, {{2.5, 0, 0.5, 0}, 26}}, {10, 0, 1, 0}, 0},
  };
  for (const bool glad : {false, true})
    for (const auto& g : gevallen) {
      SCOPED_TRACE(std::string(g.naam) + (glad ? ", smooth" : ""));
      std::vector<TVlak> vlakken;
      for (const TVlak& v : g.vlakken) vlakken.push_back(Eenheid(v));
      int vierde = 0;
      TFaalvlakZoeker z(
          4,
          [&](const TPunt& u) {
            if (u[3] != 0) ++vierde;
            return Marge(vlakken, u);
          },
          Nauw, 40);
      z.Glad = glad;
      z.NulMarge = glad ? 1e-3 : 0;
      const auto r = z.Zoeken(g.start);
      ASSERT_TRUE(r.Gevonden);
      const TVlak& v = vlakken[g.nearest];
      EXPECT_NEAR(r.Afstand, v.b, 4 * Nauw);
      for (int k = 0; k < 4; ++k) EXPECT_NEAR(r.Richting[k], v.a[k], 0.02) << k;
      EXPECT_EQ(vierde, 2);
      if (glad) {
        TPunt u(4);
        for (int k = 0; k < 4; ++k) u[k] = r.Afstand * r.Richting[k];
        EXPECT_LE(std::fabs(Marge(vlakken, u).Waarde), 1e-5);
      }
    }
}

// A start point that fails bounds the answer, even inside a slab too thin
// for the steps along its line; a box ends every line; nothing within reach
// fails: not found. A fixed coordinate is never moved.
TEST(FaceSearch, KeepsToTheStartItsBoxAndItsReach) {
  {
    // Failing only for 2.10 <= u0 <= 2.15, which steps of 0.5 pass over.
    TFaalvlakZoeker z(
        2, [](const TPunt& u) { return TFaalvlakZoeker::TOordeel{u[0] >= 2.10 && u[0] <= 2.15, u[0] + 3 * u[1]}; },
        Nauw, 40);
    const auto r = z.Zoeken({2.12, 0});
    ASSERT_TRUE(r.Gevonden);
    EXPECT_LE(r.Afstand, 2.12);
    EXPECT_NEAR(r.Afstand, 2.10, 2 * Nauw);
  }
  {
    // u0 >= 3 fails, but the box ends u0 at 2; the next face is u1 >= 5.
    const std::vector<TVlak> vlakken = {{{1, 0}, 3}, {{0, 1}, 5}};
    bool buiten = false;
    TFaalvlakZoeker z(
        2,
        [&](const TPunt& u) {
          buiten = buiten || u[0] > 2;
          return Marge(vlakken, u);
        },
        Nauw, 40);
    z.Boven[0] = 2;
    const auto r = z.Zoeken({1, 0});
    EXPECT_FALSE(buiten);
    ASSERT_TRUE(r.Gevonden);
    EXPECT_NEAR(r.Afstand, 5, 2 * Nauw);
    EXPECT_NEAR(r.Richting[1], 1, 1e-9);
  }
  {
    // Beyond reach, or along a fixed coordinate only: nothing is found.
    const std::vector<TVlak> vlakken = {{{1, 0}, 50}, {{0, 1}, 2}};
    bool bewogen = false;
    TFaalvlakZoeker z(
        2,
        [&](const TPunt& u) {
          bewogen = bewogen || u[1] != 0;
          return Marge(vlakken, u);
        },
        Nauw, 40);
    z.Vast[1] = true;
    EXPECT_FALSE(z.Zoeken({0, 0}).Gevonden);
    EXPECT_FALSE(bewogen);
  }
}

// A precision finer than neighbouring numbers lie apart (a break-off error
// of Beta of 1e-308 asks for one) ends each bisection where its bracket can
// be halved no further: the search ends, at the nearest face, instead of
// testing the same point for ever.
TEST(FaceSearch, EndsWhereTheNumbersCanBeHalvedNoFurther) {
  const std::vector<TVlak> vlakken = {Eenheid({{1, -1, 1}, 3}), Eenheid({{1, 0, 0}, 4.5})};
  for (const bool glad : {false, true}) {
    SCOPED_TRACE(glad ? "smooth" : "plain");
    int tests = 0;
    TFaalvlakZoeker z(
        3,
        [&](const TPunt& u) {
          if (++tests > 100000) throw std::runtime_error("the search runs on");
          return Marge(vlakken, u);
        },
        1e-308, 40);
    z.Glad = glad;
    const auto r = z.Zoeken({1, 0, 0});
    ASSERT_TRUE(r.Gevonden);
    EXPECT_NEAR(r.Afstand, vlakken[0].b, 1e-6);
  }
}

}  // namespace
}  // namespace ormitra
