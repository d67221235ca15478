// The value forms of the project file: the 23-character real and the token
// reader.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "ormitra/model/ProjectbestandTekens.h"
#include "ormitra/model/ResourceLocalizer.h"

using namespace ormitra;

namespace {
void Taal(int nummer) {
  TaalNummer = nummer;
  TaalKeuze();
}
}  // namespace

TEST(ProjectFileTokens, RealsAreWrittenInTheTwentyThreeCharacterForm) {
  struct Geval {
    double x;
    const char* tekst;
  };
  // Between normal numbers 15 significant digits; at the ends of the range,
  // where they would read back as another kind of value, 17 digits, two
  // characters more.
  const Geval gevallen[] = {
      {1.5, " 1.50000000000000E+0000"},     // the example of the file format
      {-0.025, "-2.50000000000000E-0002"},  // the other example
      {0.0, " 0.00000000000000E+0000"},     // zero has exponent +0000
      {-0.0, "-0.00000000000000E+0000"},    // a negative zero keeps its sign
      {2.1e8, " 2.10000000000000E+0008"},
      {0.1, " 1.00000000000000E-0001"},
      {355.0, " 3.55000000000000E+0002"},
      {1e-300, " 1.00000000000000E-0300"},
      {1.0 / 3.0, " 3.33333333333333E-0001"},  // rounded to 15 significant digits
      {2.0 / 3.0, " 6.66666666666667E-0001"},
      {9.999999999999999e22, " 1.00000000000000E+0023"},  // the rounding carries into the exponent
      // 15 digits round the largest double up past the range: unreadable.
      {-1.7976931348623157e308, "-1.7976931348623157E+0308"},
      // 15 digits would read as a subnormal just below the smallest normal.
      {2.2250738585072014e-308, " 2.2250738585072014E-0308"},
      {5e-324, " 4.94065645841247E-0324"},  // the smallest subnormal: 15 digits give it back
      // The largest subnormal: 15 digits would read as the smallest normal.
      {std::nextafter(std::numeric_limits<double>::min(), 0.0), " 2.2250738585072009E-0308"},
      {std::numeric_limits<double>::quiet_NaN(), " 0.00000000000000E+0000"},
      {std::numeric_limits<double>::infinity(), " 0.00000000000000E+0000"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(ReeelTekst(g.x), g.tekst) << g.x;
}

// At the ends of the range the reader gives back the very same double the
// writer wrote: a file stored and read again (a safety copy, a save and
// reopen) holds the problem that was stored, and no value it wrote is
// refused (the largest double written with 15 digits was).
TEST(ProjectFileTokens, ValuesAtTheEndsOfTheRangeReadBackAsThemselves) {
  using L = std::numeric_limits<double>;
  const double waarden[] = {L::max(),
                            -L::max(),
                            std::nextafter(L::max(), 0.0),
                            L::min(),
                            -L::min(),
                            std::nextafter(L::min(), 1.0),
                            L::denorm_min(),
                            -L::denorm_min(),
                            L::min() / 3,
                            std::nextafter(L::min(), 0.0),
                            0.0,
                            -0.0,
                            1.5,
                            -0.025,
                            355.0,
                            5.551e-4};
  for (double x : waarden) {
    const std::string tekst = ReeelTekst(x);
    ProjectbestandLezer l(tekst);
    double y = 1;
    ASSERT_NO_THROW(y = l.LezenReeel()) << tekst;
    EXPECT_EQ(y, x) << tekst;
    EXPECT_EQ(std::signbit(y), std::signbit(x)) << tekst;
  }
}

TEST(ProjectFileTokens, AWrittenRealReadsBackToFifteenSignificantDigits) {
  for (double x : {1.5, -0.025, 1.0 / 3.0, 123456.789012345, 6.02214076e23, -1.602176634e-19, 0.1, 355.0}) {
    const std::string tekst = ReeelTekst(x);
    ProjectbestandLezer l(tekst);
    const double y = l.LezenReeel();
    EXPECT_NEAR(y, x, std::fabs(x) * 5e-15) << ReeelTekst(x);
    // A value with 15 digits or fewer comes back exactly.
    if (x == 1.5 || x == -0.025 || x == 0.1 || x == 355.0) {
      EXPECT_EQ(y, x);
    }
  }
}


TEST(ProjectFileTokens, TokensSkipBlanksTabsAndLineEnds) {
  // "1.5", "1.5E0", blanks before and after, a tab, and a number on a later
  // line all read as numbers; integers and reals alike.
  ProjectbestandLezer l("   1.5\t1.5E0  \r\n\r\n  -2 +3\n1.5e+00 .5 5. 15E-1");
  EXPECT_EQ(l.LezenReeel(), 1.5);
  EXPECT_EQ(l.LezenReeel(), 1.5);
  EXPECT_EQ(l.LezenGeheel(), -2);
  EXPECT_EQ(l.LezenGeheel(), 3);
  EXPECT_EQ(l.LezenReeel(), 1.5);
  EXPECT_EQ(l.LezenReeel(), 0.5);
  EXPECT_EQ(l.LezenReeel(), 5.0);
  EXPECT_EQ(l.LezenReeel(), 1.5);
  // At the end a number reads 0 and a line reads empty.
  EXPECT_EQ(l.LezenReeel(), 0.0);
  EXPECT_EQ(l.LezenGeheel(), 0);
  EXPECT_EQ(l.LezenRegel(), "");
  EXPECT_TRUE(l.Einde());
}

TEST(ProjectFileTokens, BadTokensFailWithErrorCode106) {
  Taal(2);
  for (const char* tekst : {"1,5", "abc", "1.5.2", "E5", "1E", "--1", "+", "1.5x", "inf", "nan", "1e400"}) {
    ProjectbestandLezer l(tekst);
    try {
      l.LezenReeel();
      ADD_FAILURE() << tekst << " was accepted";
    } catch (const ProjectbestandFout& e) {
      EXPECT_EQ(e.Code(), 106) << tekst;
      EXPECT_NE(std::string(e.what()).find("Invalid numeric format"), std::string::npos);
    }
  }
  // An integer takes no point and no value beyond 32 bits.
  for (const char* tekst : {"1.0", "2147483648", "-2147483649", "99999999999999999999999999999999", "0x10"}) {
    ProjectbestandLezer l(tekst);
    EXPECT_THROW(l.LezenGeheel(), ProjectbestandFout) << tekst;
  }
  ProjectbestandLezer grens("2147483647 -2147483648");
  EXPECT_EQ(grens.LezenGeheel(), 2147483647);
  EXPECT_EQ(grens.LezenGeheel(), -2147483647 - 1);
}

TEST(ProjectFileTokens, UnderflowReadsAsZero) {
  ProjectbestandLezer l("1e-400 -1e-400");
  EXPECT_EQ(l.LezenReeel(), 0.0);
  EXPECT_EQ(l.LezenReeel(), 0.0);
}

TEST(ProjectFileTokens, ATokenLongerThanANumberCanBeIsRefusedWithItsLine) {
  Taal(2);
  // 64 characters of a real and 32 of an integer still read; one more is
  // refused whole, never cut into two values. A 200-digit value once read as
  // about 1.1e63 with its rest as the next value.
  const std::string real64 = "1." + std::string(62, '0');
  const std::string geheel32 = std::string(31, '0') + "7";
  const std::string beide = real64 + " " + geheel32;
  ProjectbestandLezer goed(beide);
  EXPECT_EQ(goed.LezenReeel(), 1.0);
  EXPECT_EQ(goed.LezenGeheel(), 7);
  struct Geval {
    std::string tekst;
    bool reeel;
  };
  const Geval gevallen[] = {
      {"\r\n" + real64 + "5", true},
      {"\r\n" + std::string(200, '9'), true},
      {"\r\n0" + geheel32, false},
  };
  for (const Geval& g : gevallen) {
    ProjectbestandLezer l(g.tekst);
    try {
      if (g.reeel)
        l.LezenReeel();
      else
        l.LezenGeheel();
      ADD_FAILURE() << g.tekst << " was accepted";
    } catch (const ProjectbestandFout& e) {
      EXPECT_EQ(e.Code(), 106);
      EXPECT_EQ(std::string(e.what()).rfind("Invalid numeric format (line 2: ", 0), 0u) << e.what();
    }
  }
}

TEST(ProjectFileTokens, LinesEndAtCrLfLfOrCr) {
  ProjectbestandLezer l("een\r\ntwee\ndrie\rvier\r\n\r\n  vijf  ");
  EXPECT_EQ(l.LezenRegel(), "een");
  EXPECT_EQ(l.LezenRegel(), "twee");
  EXPECT_EQ(l.LezenRegel(), "drie");
  EXPECT_EQ(l.LezenRegel(), "vier");
  EXPECT_EQ(l.LezenRegel(), "");
  EXPECT_EQ(l.LezenRegelGetrimd(), "vijf");
  EXPECT_TRUE(l.Einde());
}

TEST(ProjectFileTokens, SkippingTheRestOfALineAfterANumber) {
  ProjectbestandLezer l("   7 extra values\r\nnext\r\n");
  EXPECT_EQ(l.LezenGeheel(), 7);
  l.OverslaanRestRegel();
  EXPECT_EQ(l.LezenRegel(), "next");
  EXPECT_EQ(l.Regelnummer(), 3);
}

// Within its line, a number is looked for on that line only: an empty value
// line is named as itself (it was named by the keyword on the line after
// it), a row that ends early is named instead of taking the next row's
// first value. The refusals are in the program's language.
TEST(ProjectFileTokens, WithinALineANumberMissingThereIsRefusedNamingThatLine) {
  struct Geval {
    const char* tekst;
    int waarden;  // asked from the line the reader stands on, after one line skipped when eersteOver
    bool eersteOver;
    const char* engels;
    const char* nederlands;
  };
  const Geval gevallen[] = {
      // A keyword's value line left empty: the keyword after it was named.
      {"   1\r\n\r\n  LoadLeftSide\r\n", 1, true, "Line 2 is empty where a value is expected",
       "Regel 2 is leeg waar een waarde wordt verwacht"},
      {"  \t \n7", 1, false, "Line 1 is empty where a value is expected",
       "Regel 1 is leeg waar een waarde wordt verwacht"},
      // A row of three where four are read: the next row's first value was
      // taken as the fourth.
      {"1 2 3\n1e4 0.3 1e4 0.3\n", 4, false, "Line 1 ends before all its values: a value is missing",
       "Regel 1 eindigt voor al haar waarden: er ontbreekt een waarde"},
      {"1 2", 3, false, "Line 1 ends before all its values: a value is missing",
       "Regel 1 eindigt voor al haar waarden: er ontbreekt een waarde"},
  };
  for (const int taal : {2, 1}) {
    Taal(taal);
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(g.tekst);
      ProjectbestandLezer l(g.tekst);
      l.BinnenRegel(true);
      if (g.eersteOver) {
        l.LezenReeel();
        l.OverslaanRestRegel();
      }
      for (int k = 1; k < g.waarden; ++k) l.LezenReeel();
      try {
        l.LezenReeel();
        ADD_FAILURE() << "read";
      } catch (const ProjectbestandFout& e) {
        EXPECT_EQ(e.what(), std::string(taal == 2 ? g.engels : g.nederlands));
      }
    }
    ProjectbestandLezer komma("1,5");
    komma.BinnenRegel(true);
    try {
      komma.LezenReeel();
      ADD_FAILURE() << "read";
    } catch (const ProjectbestandFout& e) {
      EXPECT_EQ(e.Code(), 106);
      EXPECT_EQ(e.what(), std::string(taal == 2 ? "Invalid numeric format (line 1: \"1,5\")"
                                                : "Ongeldige getalnotatie (regel 1: \"1,5\")"));
    }
  }
  Taal(2);
}
