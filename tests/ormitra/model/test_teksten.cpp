#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>

#include "ormitra/model/Melding.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "resources/Teksttabellen.h"

using namespace ormitra;

namespace {

// Keeps the language globals and the table of a test apart from the others.
class Texts : public ::testing::Test {
 protected:
  void SetUp() override {
    basis_ = TaalBasis;
    nummer_ = TaalNummer;
  }
  void TearDown() override {
    TaalBasis = basis_;
    TaalNummer = nummer_;
    ResourceLocalizer::GebruikenTabel("");
  }

 private:
  int basis_ = 0, nummer_ = 0;
};

std::string Tekst(int basis, int n) {
  TaalBasis = basis;
  return ResourceLocalizer::GetString(n);
}

}  // namespace

TEST_F(Texts, MessagesInBothLanguagesAndInOneLanguageOnly) {
  // Texts as the program's table holds them (dialog captions, the language
  // names at 0, the Dutch-only sentence ending 2298, the English-only 3902).
  struct Geval {
    int n;
    const char* engels;
    const char* nederlands;
  } gevallen[] = {
      {2407, "OK", "Ok\u00E9"},
      {183, "Error", "Fout"},
      {828, "Yes", "Ja"},
      {829, "No", "Nee"},
      {2408, "Warning", "Waarschuwing"},
      {0, "English", "Nederlands"},
      {2298, "", "zijn"},
      {3902, "This text exists in English only", ""},
      {2566, "try again", "probeer het opnieuw"},
      {9999, "", ""},  // no such message
      {-5, "", ""},
  };
  for (const auto& g : gevallen) {
    EXPECT_EQ(Tekst(20000, g.n), g.engels) << g.n;
    EXPECT_EQ(Tekst(10000, g.n), g.nederlands) << g.n;
    EXPECT_EQ(Tekst(30000, g.n), "") << g.n;  // the third language has no texts
    EXPECT_EQ(Tekst(0, g.n), "") << g.n;      // before a language is chosen
  }
}

TEST_F(Texts, LanguageChoiceSetsTheBaseFromTheLanguageNumber) {
  const std::pair<int, int> gevallen[] = {{1, 10000}, {2, 20000}, {3, 30000}, {0, 20000}, {7, 20000}};
  for (auto [nummer, basis] : gevallen) {
    TaalNummer = nummer;
    TaalKeuze();
    EXPECT_EQ(TaalBasis, basis) << nummer;
  }
}

TEST_F(Texts, LanguageListHoldsDutchThenEnglish) {
  std::vector<TaalItem> talen{{"stale", 1}};
  ResourceLocalizer::GetLanguages(talen);
  EXPECT_EQ(talen, (std::vector<TaalItem>{{"Nederlands", 10000}, {"English", 20000}}));
  // The list does not depend on the current language.
  TaalBasis = 30000;
  ResourceLocalizer::GetLanguages(talen);
  EXPECT_EQ(talen.size(), 2u);
}

TEST_F(Texts, LongTextsComeBackCutTo512Characters) {
  // 600 two-byte characters and 279 / 512 one-byte ones; escapes undone.
  std::string lang;
  for (int i = 0; i < 600; ++i) lang += "\u00E9";
  const std::string tsv = "# test\n0\tEnglish\tNederlands\n1\t" + lang + "\t\n2\t" + std::string(279, 'x') + "\t\n3\t" +
                          std::string(512, 'y') + "\t\n4\ta\\tb\\nc\\\\d\te\\\\\r\n";
  ResourceLocalizer::GebruikenTabel(tsv);
  const std::string kort = Tekst(20000, 1);
  EXPECT_EQ(kort.size(), 1024u);  // 512 characters of two bytes each
  EXPECT_EQ(kort, lang.substr(0, 1024));
  EXPECT_EQ(Tekst(20000, 2).size(), 279u);
  EXPECT_EQ(Tekst(20000, 3).size(), 512u);
  EXPECT_EQ(Tekst(20000, 4), "a\tb\nc\\d");
  EXPECT_EQ(Tekst(10000, 4), "e\\");
}

TEST_F(Texts, EveryMessageOfTheTableHasItsEnglishText) {
  // Only these stay empty in English: 268 (a hint the table never held),
  // 2298 (a Dutch sentence ending) and 4940 (empty in both languages).
  const std::set<int> zonderEngels = {268, 2298, 4940};
  std::string_view tabel = bronnen::OrmitraTekstTabel();
  int aantal = 0;
  while (!tabel.empty()) {
    const auto einde = tabel.find('\n');
    const std::string_view regel = tabel.substr(0, einde);
    tabel = einde == std::string_view::npos ? std::string_view() : tabel.substr(einde + 1);
    int n;
    if (std::from_chars(regel.data(), regel.data() + regel.size(), n).ec != std::errc()) continue;
    ++aantal;
    EXPECT_EQ(Tekst(20000, n).empty(), zonderEngels.count(n) == 1) << n;
  }
  EXPECT_GT(aantal, 2000);
}

TEST(Message, ForwardsToTheInstalledHook) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  opname.antwoorden.push_back(platform::Resultaat::Nee);
  EXPECT_EQ(TonenMelding("vraag", platform::MeldingSoort::Waarschuwing, platform::Knop::Ja | platform::Knop::Nee),
            platform::Resultaat::Nee);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, "vraag");
  EXPECT_EQ(opname.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
}
