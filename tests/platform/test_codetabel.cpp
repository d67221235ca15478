#include <gtest/gtest.h>

#include <string>

#include "platform/Codetabel.h"

using namespace platform;

namespace {

struct CodePagina {
  const char* naam;
  std::string (*naarUtf8)(std::string_view);
  std::string (*vanUtf8)(std::string_view);
  std::string ongedefinieerd;  // bytes the code page leaves without a character
};

const CodePagina paginas[] = {
    {"1252", Windows1252NaarUtf8, Utf8NaarWindows1252, "\x81\x8D\x8F\x90\x9D"},
    {"1251", Windows1251NaarUtf8, Utf8NaarWindows1251, "\x98"},
};

}  // namespace

TEST(CodePage, EveryDefinedByteSurvivesTheRoundTripAndUndefinedBytesBecomeQuestionMarks) {
  for (const auto& p : paginas) {
    for (int b = 0x80; b <= 0xFF; ++b) {
      const std::string byte(1, static_cast<char>(b));
      const std::string utf8 = p.naarUtf8(byte);
      if (p.ongedefinieerd.find(static_cast<char>(b)) != std::string::npos) {
        EXPECT_EQ(utf8, "?") << p.naam << " byte " << b;
      } else {
        EXPECT_GE(utf8.size(), 2u) << p.naam << " byte " << b;  // a character beyond ASCII
        EXPECT_EQ(p.vanUtf8(utf8), byte) << p.naam << " byte " << b;
      }
    }
    std::string ascii;
    for (int b = 0; b < 0x80; ++b) ascii.push_back(static_cast<char>(b));
    EXPECT_EQ(p.naarUtf8(ascii), ascii) << p.naam;
    EXPECT_EQ(p.vanUtf8(ascii), ascii) << p.naam;
  }
}

TEST(CodePage, KnownCharactersOfBothCodePages) {
  // Code points from the published code page charts.
  struct Geval {
    std::string (*vanUtf8)(std::string_view);
    const char* utf8;
    const char* bytes;
  } gevallen[] = {
      {Utf8NaarWindows1252, "\u20AC", "\x80"},            // euro sign
      {Utf8NaarWindows1252, "Ok\u00E9", "Ok\xE9"},        // e acute, Dutch "Oké"
      {Utf8NaarWindows1252, "\u0178", "\x9F"},            // Y diaeresis
      {Utf8NaarWindows1252, "\u2014", "\x97"},            // em dash
      {Utf8NaarWindows1252, "\u03A9", "?"},               // Greek omega: not in 1252
      {Utf8NaarWindows1252, "\u0414", "?"},               // Cyrillic De: not in 1252
      {Utf8NaarWindows1251, "\u0410\u044F", "\xC0\xFF"},  // Cyrillic A, ya
      {Utf8NaarWindows1251, "\u20AC", "\x88"},            // the euro sits elsewhere in 1251
      {Utf8NaarWindows1251, "\u00E9", "?"},               // e acute: not in 1251
      {Utf8NaarWindows1251, "\u2116", "\xB9"},            // numero sign
  };
  for (const auto& g : gevallen) EXPECT_EQ(g.vanUtf8(g.utf8), g.bytes) << g.utf8;
}

TEST(CodePage, MalformedUtf8BecomesOneQuestionMarkPerBadByte) {
  struct Geval {
    std::string in;
    std::string uit;
  } gevallen[] = {
      {"a\xC3", "a?"},              // cut short at the end
      {"\xE2\x82", "??"},           // three-byte sequence missing its last byte
      {"\xC0\xAF", "??"},           // overlong "/"
      {"\xED\xA0\x80", "???"},      // a surrogate
      {"\xF0\x9F\x98\x80!", "?!"},  // a character beyond the basic plane
      {"\x80x", "?x"},              // a lone continuation byte
  };
  for (const auto& g : gevallen) EXPECT_EQ(Utf8NaarWindows1252(g.in), g.uit);
}

TEST(CodePage, SingleCharactersOfTheTables) {
  EXPECT_EQ(Windows1252Teken('A'), U'A');
  EXPECT_EQ(Windows1252Teken(0x80), U'\u20AC');
  EXPECT_EQ(Windows1252Teken(0x81), U'?');
  EXPECT_EQ(Windows1251Teken(0xC4), U'\u0414');
  EXPECT_EQ(Windows1251Teken(0x98), U'?');
}

TEST(CodePage, ByteOfACharacterIsTheTablesReverse) {
  // Every defined byte comes back from its own character.
  for (int b = 0x80; b <= 0xFF; ++b) {
    const char32_t c = Windows1252Teken(static_cast<unsigned char>(b));
    if (c != U'?') {
      EXPECT_EQ(Windows1252Byte(c), b) << b;
    }
  }
  EXPECT_EQ(Windows1252Byte(U'A'), 'A');
  EXPECT_EQ(Windows1252Byte(U'\u0414'), 0);  // Cyrillic: not in the code page
  EXPECT_EQ(Windows1252Byte(U'\U0001F600'), 0);
}

// A plain-text report cannot hold what the code page lacks; it writes the
// character's plain form instead of "?". The code page's own characters and
// plain ASCII pass unchanged.
TEST(CodePage, PlainReportTextWritesAReadableFormForWhatTheCodePageLacks) {
  const struct {
    const char* utf8;
    const char* bytes;
  } gevallen[] = {
      {"[m\u2074/m']", "[m4/m']"},                             // m⁴: superscript four
      {"[m\u00B2] [m\u00B3]", "[m\xB2] [m\xB3]"},              // m² and m³ are in the code page
      {"10\u207B\u2076", "10-6"},                              // superscript minus and six
      {"(\u03B3I)", "(gammaI)"},                               // γ
      {"\u03C3 \u03A3 \u03C2", "sigma Sigma sigma"},           // small, capital and final sigma
      {"\u03B1\u03C9 \u0391\u03A9", "alphaomega AlphaOmega"},  // both ends of the alphabet
      {"\u03B2 = 3", "beta = 3"},
      {"5 \u03BCm", "5 \xB5m"},  // Greek mu as the micro sign
      {"N \u2264 0 \u2265 \u2260 \u2248", "N <= 0 >= <> ~"},
      {"\u22120.5", "-0.5"},         // minus sign
      {"x\u2080 x\u2089", "x0 x9"},  // subscripts
      {"Oké \u20AC", "Ok\xE9 \x80"},
      {"\u0414 \u2713", "? ?"},  // Cyrillic, a tick: no plain form
      {"a\xC3", "a?"},           // malformed stays one "?"
  };
  for (const auto& g : gevallen) EXPECT_EQ(Utf8NaarWindows1252Leesbaar(g.utf8), g.bytes) << g.utf8;
  // A character the code page holds has no plain form of its own.
  EXPECT_TRUE(PlatteVorm(U'\u00B2').empty());
  EXPECT_TRUE(PlatteVorm(U'A').empty());
}
