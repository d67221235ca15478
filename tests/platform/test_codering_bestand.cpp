#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "platform/Bestand.h"
#include "platform/Codering.h"
#include "platform/TekstTabel.h"
#include "tests/support/TijdelijkeMap.h"

using namespace platform;

TEST(Codering, Utf8AndCodePointsBothWays) {
  // 'a', U+1D11E (four bytes), a stray continuation byte, U+00E9 cut short.
  const std::u32string tekens = Utf8NaarCodepunten("a\xF0\x9D\x84\x9E\x80\xC3");
  EXPECT_EQ(tekens, (std::u32string{U'a', 0x1D11E, 0xFFFD, 0xFFFD}));
  EXPECT_EQ(CodepuntenNaarUtf8(U"a\u00E9\u03A9\U0001D11E"), "a\xC3\xA9\xCE\xA9\xF0\x9D\x84\x9E");
  EXPECT_EQ(Utf8NaarCodepunten("\xC0\xAF"), (std::u32string{0xFFFD, 0xFFFD}));  // overlong '/'
}

TEST(TekstTabel, ParsesFieldsEscapesAndMissingTexts) {
  const TekstTabel t("# comment\n0\tEnglish\tNederlands\n5\t a\\tb\\\\ \t\n7\t\tAlleen\r\nx\tbad\n");
  EXPECT_EQ(t.Tekst(0, TekstTabel::Nederlands), "Nederlands");
  EXPECT_EQ(t.Tekst(5, TekstTabel::Engels), " a\tb\\ ");
  EXPECT_FALSE(t.Tekst(5, TekstTabel::Nederlands));
  EXPECT_FALSE(t.Tekst(7, TekstTabel::Engels));
  EXPECT_EQ(t.Tekst(7, TekstTabel::Nederlands), "Alleen");
  EXPECT_FALSE(t.Tekst(8, TekstTabel::Engels));
}

TEST(TekstTabel, EntriesByLanguageBaseAndTextsCutTo512Characters) {
  // 600 times U+00E9 (two bytes): kept as its first 512 characters, 1024 bytes.
  std::string lang;
  for (int i = 0; i < 600; ++i) lang += "\u00E9";
  const TekstTabel t("3\tThree\tDrie\n4\t" + lang + "\t\n-1\tMinus\tMin\n10000\tBeyond\tVoorbij\n");
  EXPECT_EQ(t.Ingang(10003), "Drie");
  EXPECT_EQ(t.Ingang(20003), "Three");
  EXPECT_EQ(t.Ingang(20004), lang.substr(0, 1024));
  EXPECT_FALSE(t.Ingang(3));      // below the first language
  EXPECT_FALSE(t.Ingang(30003));  // a language without texts
  EXPECT_FALSE(t.Ingang(-9997));
  // Numbers outside 0..9999 are no messages: 10000 would be entry 20000's twin.
  EXPECT_FALSE(t.Tekst(-1, TekstTabel::Engels));
  EXPECT_FALSE(t.Tekst(10000, TekstTabel::Engels));
  EXPECT_FALSE(t.Ingang(20000));
}

TEST(Bestand, SafeSaveReplacesOnlyWhenComplete) {
  const ormitra::test::TijdelijkeMap map("platform-bestand");
  const std::string pad = (map / "f.txt").string();
  OpslaanVeilig(pad, "first");
  OpslaanVeilig(pad, "second");
  EXPECT_EQ(LezenBestandGeheel(pad), "second");
  // A target that cannot be replaced (a folder of that name) keeps it and
  // leaves no temporary file.
  std::filesystem::create_directories(map / "d");
  EXPECT_THROW(OpslaanVeilig((map / "d").string(), "x"), BestandFout);
  EXPECT_THROW(LezenBestandGeheel((map / "d").string()), BestandFout);
  EXPECT_THROW(LezenBestandGeheel((map / "missing").string()), BestandFout);
  int n = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(map)) ++n;
  EXPECT_EQ(n, 2);
  // A name at the length limit still saves (its temporary file has a short
  // name), and a replaced file keeps its permissions.
  const std::string lang = (map / std::string(255, 'x')).string();
  OpslaanVeilig(lang, "lang");
  EXPECT_EQ(LezenBestandGeheel(lang), "lang");
  std::filesystem::permissions(pad, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                        std::filesystem::perms::group_read);
  OpslaanVeilig(pad, "third");
  EXPECT_EQ(LezenBestandGeheel(pad), "third");
  EXPECT_EQ(std::filesystem::status(pad).permissions(),
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                std::filesystem::perms::group_read);
}
