/*
 * Checks the program's starting data and a few small helpers, each through its visible result. The
 * problem data are globals shared by the whole program, so the first tests run an initialiser and
 * read those globals back; messages shown on the way are caught in the fixture's opname. The text,
 * character and logo tests use no fixture. The logo test swaps in its own register and has to put
 * the former one back.
 */
#include "TarveloTest.h"
#include "platform/Register.h"
#include "tarvelo/core/ResourceLocalizer.h"

using namespace tarvelo;

TEST_F(TarveloTest, NewProblemKeepsThePileCountAndResetsEveryPile) {
  AantalPalen = 120;
  // The values set here differ from those of a new problem, so the checks below can only pass if
  // the reset really wrote them.
  PaalEModulus[120] = 1;
  PaalKoppen[9999] = VectorType{1, 2, 3};
  Belastingen[100][6] = 5;
  AantalCombinaties = 4;
  InitialiserenProbleem();
  EXPECT_EQ(AantalPalen, 120);
  EXPECT_EQ(PaalEModulus[120], 3.0e7);
  // The tables count from 1 and 10000 is the highest pile number: the reset covers the whole
  // table, not just the 120 piles in use.
  EXPECT_EQ(PaalEModulus[10000], 3.0e7);
  EXPECT_EQ(PaalKoppen[9999], VectorType{});
  EXPECT_EQ(Belastingen[100][6], 0);
  EXPECT_EQ(AantalBelastingGevallen, 1);
  EXPECT_EQ(AantalCombinaties, 0);
  EXPECT_TRUE(StijfheidDirectIngevoerd);
  EXPECT_EQ(StijfheidsInvoer, 0);
  EXPECT_EQ(GeneratieInstellingen, (TypeGeneratieInstellingen{10, 10, 1.0, 1.0, 90.0}));
  EXPECT_EQ(VergrotingsFactor, 50.0);
  EXPECT_FALSE(InvoerGereed.Plaats);
}

TEST_F(TarveloTest, ReservedPileTablesHoldNewProblemValues) {
  PaalEModulus[7] = 0;
  PaalLengte[7] = 99;
  ReserverenPaalGeheugen();
  EXPECT_EQ(PaalEModulus[7], 3.0e7);
  EXPECT_EQ(PaalLengte[7], 0);
}

TEST_F(TarveloTest, ExampleProblem) {
  InitialiserenVoorbeeld();
  EXPECT_EQ(AantalPalen, 20);
  EXPECT_EQ(AantalBelastingGevallen, 3);
  EXPECT_EQ(NaamInvoerBestand, "TEST.TarveloIN");
  EXPECT_EQ(Titel1, "This is an example in order to get to know the program");
  // EA/L from E, A and L of pile 1: 4.0e7 * 0.144 / 14.2 is about 405634 kN/m.
  EXPECT_DOUBLE_EQ(PaalStijfheid[1], 4.0e7 * 0.144 / 14.2);
  // Pile 21 is the first one past the 20 of the example; its stiffness stays zero.
  EXPECT_EQ(PaalStijfheid[21], 0);
  EXPECT_LT(PaalHelling[2], VerticaalGrens);  // stored vertical
  EXPECT_EQ(Belastingen[2][6], -2550);        // My is component 6
  EXPECT_EQ(PaalKoppen[8], (VectorType{0, -3.5, 0}));
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, "The calculation example has been initialized");
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Informatie);
}

TEST(Texts, LookupByOffsetAndNumber) {
  std::vector<std::pair<std::string, int>> talen;
  TResourceLocalizer::GetLanguages(talen);
  ASSERT_EQ(talen.size(), 2u);
  EXPECT_EQ(talen[0], (std::pair<std::string, int>{"Nederlands", 10000}));
  EXPECT_EQ(talen[1], (std::pair<std::string, int>{"English", 20000}));
  EXPECT_EQ(TResourceLocalizer::GetString(20000, 87).substr(0, 34), "Look at the entered data again ver");
  EXPECT_EQ(TResourceLocalizer::GetString(20000, 9999), "");
  EXPECT_EQ(TResourceLocalizer::GetString(10000, 9999), "");  // a missing number in Dutch too
  EXPECT_NE(TResourceLocalizer::GetString(10000, 87), TResourceLocalizer::GetString(20000, 87));
  EXPECT_EQ(TResourceLocalizer::GetString(20000, 351), " error raised, with message: ");  // blanks kept
  EXPECT_EQ(TResourceLocalizer::GetString(20000, 7), "Tarvelo");
  std::vector<std::string> lijst;
  // A missing number is left out of the list and gives no empty entry, so three numbers yield two
  // texts and the text of 40 moves up to index 1.
  TResourceLocalizer::GetStrings(lijst, 20000, {39, 9999, 40});
  EXPECT_EQ(lijst, (std::vector<std::string>{"Explanatory text", "Two lines with arbitrary text above the numerical output"}));
}

TEST(Characters, FilterKeepsBlanksAndDigits) {
  struct Geval {
    std::string in, uit;
  } gevallen[] = {{"1,2a3", "123"}, {"ab12", "12"}, {"   ", "   "}, {"", ""}, {" 4 -5.", " 4 5"}};
  // Each case is copied because the filter changes its string in place. It drops the minus sign
  // and the decimal point too: " 4 -5." becomes " 4 5".
  for (auto g : gevallen) {
    VerwijderOngeldigeTekens(g.in);
    EXPECT_EQ(g.in, g.uit);
  }
}

TEST(Logo, SettingsFromTheRegistry) {
  platform::GeheugenRegister r;
  platform::Register* vorig = platform::InstallerenInstellingen(&r);
  // None of these starting values equals the default expected after reading an empty register, so
  // a variable left unwritten would show.
  std::string naam = "x";
  double boven = 1, links = 1, breedte = 1, hoogte = 1;
  bool geen = false;
  LeesInstellingenLogo(naam, boven, links, breedte, hoogte, geen);
  EXPECT_EQ(naam, "");
  EXPECT_EQ(boven, 0);
  EXPECT_EQ(breedte, 15.0);
  EXPECT_EQ(hoogte, 15.0);
  EXPECT_TRUE(geen);

  // The dialog writes the key spelled otherwise; names compare without case.
  r.SchrijvenReeel("Tarvelo.Instel/Bedrijfslogo", "TopLogo", 12.5);
  r.SchrijvenReeel("Tarvelo.Instel/Bedrijfslogo", "LeftLogo", 3);
  r.SchrijvenReeel("Tarvelo.Instel/Bedrijfslogo", "WidthLogo", 40);
  r.SchrijvenReeel("Tarvelo.Instel/Bedrijfslogo", "HeightLogo", 20);
  r.SchrijvenTekst("Tarvelo.Instel/Bedrijfslogo", "LogoFileName", "logo.bmp");
  LeesInstellingenLogo(naam, boven, links, breedte, hoogte, geen);
  EXPECT_EQ(naam, "logo.bmp");
  EXPECT_EQ(boven, 12.5);
  EXPECT_EQ(breedte, 40);
  EXPECT_FALSE(geen);

  // With the other logo values still present, one missing value is an error; the defaults are not
  // used for it, as they were for the empty register.
  r.WaardeVerwijderen("Tarvelo.Instel/Bedrijfslogo", "WidthLogo");
  EXPECT_THROW(LeesInstellingenLogo(naam, boven, links, breedte, hoogte, geen), platform::RegisterFout);
  // The register r is local to this test; left installed, the global pointer would refer to a
  // destroyed object.
  platform::InstallerenInstellingen(vorig);
}
