/*
 * Checks the pieces of RTF from which reports are built: the formatting prefix of a run of text,
 * the paragraph break and the escaping of text. Two globals steer the functions: RTFUitvoer turns
 * control words on or off, and TaalNummer decides whether text is escaped.
 */
#include <gtest/gtest.h>

#include <string>

#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"

using namespace ormitra;

namespace {

// Starts each test with RTF output on and language 2, and puts both globals back afterwards, so a
// test may change them freely.
class RTF : public ::testing::Test {
 protected:
  void SetUp() override {
    uitvoer_ = RTFUitvoer;
    taal_ = TaalNummer;
    RTFUitvoer = true;
    TaalNummer = 2;
  }
  void TearDown() override {
    RTFUitvoer = uitvoer_;
    TaalNummer = taal_;
  }

 private:
  bool uitvoer_ = true;
  int taal_ = 2;
};

}  // namespace

// Courier New, 11, 255 and bold give \par (zonderAlinea is false), \plain, \f3, \fs22 (RTF counts
// in half points, 2 * 11), \cf1 and \b. The closing space ends the last control word, so the text
// after it is not taken as part of it. An unknown font leaves out \f, while an unknown colour
// falls back to \cf0.
TEST_F(RTF, RunsIndexTheFontAndColourTablesOfTheReportHeader) {
  struct Geval {
    const char* font;
    int grootte;
    std::uint32_t kleur;
    bool cursief, vet, onderstreept, zonderAlinea;
    const char* verwacht;
  } gevallen[] = {
      {"Courier New", 11, 255, false, true, false, false, "\\par \\plain\\f3\\fs22\\cf1\\b "},
      {"Arial", 10, 0, false, false, false, true, "\\plain\\f5\\fs20\\cf0 "},
      {"Arial", 10, 128, false, false, false, true, "\\plain\\f5\\fs20\\cf0 "},  // maroon: no entry
      {"arial", 10, 0, false, false, false, true, "\\plain\\fs20\\cf0 "},        // names match exactly
      {"Microsoft Sans Serif", 8, 32768, true, false, false, true, "\\plain\\f0\\fs16\\cf2\\i "},
      {"Verdana", 9, 16711680, false, false, true, true, "\\plain\\f1\\fs18\\cf3\\ul "},
      {"Calibri", 12, 255, true, true, true, false, "\\par \\plain\\f2\\fs24\\cf1\\b\\i\\ul "},
      {"Times New Roman", 14, 0, false, false, false, false, "\\par \\plain\\f4\\fs28\\cf0 "},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(RTFOpmaak(g.font, g.grootte, g.kleur, g.cursief, g.vet, g.onderstreept, g.zonderAlinea), g.verwacht)
        << g.font;
  }
  EXPECT_EQ(RTFNieuweAlinea(), "\\par ");
}

TEST_F(RTF, PlainTextReportsGetNoControlWords) {
  RTFUitvoer = false;
  EXPECT_EQ(RTFOpmaak("Courier New", 11, 255, true, true, true, false), "");
  EXPECT_EQ(RTFNieuweAlinea(), "");
}

TEST_F(RTF, ThirdLanguageTextIsEscapedThroughTheCyrillicCodePage) {
  TaalNummer = 3;
  // Code units of the characters after the 1251 round trip; a Greek alpha
  // is not in the code page and becomes "?" (63).
  EXPECT_EQ(RTFUnicodeTekst("AB"), "\\uc0\\u65\\uc0\\u66");
  EXPECT_EQ(RTFUnicodeTekst("\u03B1"), "\\uc0\\u63");
  EXPECT_EQ(RTFUnicodeTekst("\u0414 1"), "\\uc0\\u1044\\uc0\\u32\\uc0\\u49");
  EXPECT_EQ(RTFUnicodeTekst("\u20AC"), "\\uc0\\u8364");
  EXPECT_EQ(RTFUnicodeTekst(""), "");
}

TEST_F(RTF, OtherLanguagesAndPlainTextKeepTheText) {
  // Holds an accent, braces and a Cyrillic letter, so any escaping would change it.
  const char* tekst = "Oké {x} \u0414";
  for (int taal : {1, 2}) {
    TaalNummer = taal;
    EXPECT_EQ(RTFUnicodeTekst(tekst), tekst);
  }
  // A plain-text report under the third language keeps its text too.
  TaalNummer = 3;
  // Escaping takes both conditions: the third language alone is not enough once RTF output is off.
  RTFUitvoer = false;
  EXPECT_EQ(RTFUnicodeTekst(tekst), tekst);
}
