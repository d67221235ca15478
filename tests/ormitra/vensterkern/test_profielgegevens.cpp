// The section data on plain values: the lines of a section library with
// their units, shape and maker, the user's own section files, the combi-wall
// worked by hand and the range of tubes with their steel grades.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ormitra/vensterkern/Profielgegevens.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::test {
namespace {

void Schrijven(const std::string& pad, const std::string& inhoud) {
  std::ofstream uit(pad, std::ios::binary);
  uit << inhoud;
}

TEST(SectionData, LibraryLinesWithUnitsShapeAndMaker) {
  TijdelijkeMap map;
  const std::string pad = (map / "Velsto.ormsec").string();
  Schrijven(pad,
            "header line, never read\r\n"
            "'Source','a table, page 14, with commas'\r\n"
            "'Arcelor','AZ 26',55510,2600,3059,630,198,12.2,13.0,347,427,2,155.2\r\n"
            "\r\n"
            "'Arcelor','short',1,2,3\r\n"
            "'arcelor','AZ 99',1,1,1,1,1,1,1,1,1,1\r\n"
            "'Arcelor','PU 12',21600,1200,1410,600,140,9.0,9.8,0,360,1\r\n"
            "'Arcelor','odd',x,1,1,1,1,1,1,1,1,0\r\n"
            "'Larssen','L 603',1,1,1,1,1,1,1,1,1,1\r\n");
  std::vector<TBibliotheekProfiel> p;
  ASSERT_TRUE(LezenBibliotheek(pad, "Arcelor", p));
  // The empty and the short line are no profiles; the lower-case maker is
  // another maker; the source line names no maker of the list; the mass
  // after the shape is not read.
  ASSERT_EQ(p.size(), 3u);
  // 55510 cm⁴/m = 5.551e-4 m⁴/m'; 2600 cm³/m = 2.6e-3 m³/m'; 630 mm = 0.63 m;
  // 198 cm²/m = 0.0198 m²; 12.2 mm = 0.0122 m.
  EXPECT_EQ(p[0].Naam, "AZ 26");
  EXPECT_NEAR(p[0].I, 5.551e-4, 1e-15);
  EXPECT_NEAR(p[0].Wel, 2.6e-3, 1e-15);
  EXPECT_NEAR(p[0].Wpl, 3.059e-3, 1e-15);
  EXPECT_NEAR(p[0].Breedte, 0.63, 1e-15);
  EXPECT_NEAR(p[0].Oppervlak, 0.0198, 1e-15);
  EXPECT_NEAR(p[0].DikteLijf, 0.0122, 1e-15);
  EXPECT_NEAR(p[0].DikteFlens, 0.013, 1e-15);
  EXPECT_NEAR(p[0].BreedteFlens, 0.347, 1e-15);
  EXPECT_NEAR(p[0].Hoogte, 0.427, 1e-15);
  EXPECT_EQ(p[0].Vorm(), "Z");
  EXPECT_EQ(p[1].Vorm(), "U");
  // A field that is no number counts as 0; a shape 0 is a Z profile.
  EXPECT_EQ(p[2].I, 0);
  EXPECT_EQ(p[2].Vorm(), "Z");
  std::vector<TBibliotheekProfiel> ongewijzigd = p;
  EXPECT_FALSE(LezenBibliotheek(pad + ".none", "Arcelor", ongewijzigd));
  EXPECT_EQ(ongewijzigd.size(), 3u);
}

TEST(SectionData, UserFileNamesAndLines) {
  const struct {
    const char* gekozen;
    const char* bestand;
  } namen[] = {{"/d/my.walls.UserSect", "/d/my.UserSect"},
               {"/d/plain", "/d/plain.UserSect"},
               {"/d/a.txt", "/d/a.UserSect"}};
  for (const auto& n : namen) EXPECT_EQ(GebruikersBestandsnaam(n.gekozen), n.bestand);
  EXPECT_TRUE(GebruikersExtensie("x/a.usersect"));
  EXPECT_TRUE(GebruikersExtensie("x/a.UserSect"));
  EXPECT_FALSE(GebruikersExtensie("x/a.txt"));
  EXPECT_FALSE(GebruikersExtensie("x/UserSect"));
  // A decimal comma is written as a point: the comma separates the fields.
  EXPECT_EQ(GebruikersRegel({"AZ 18", "3,42E-4", "1.8E-3", "2,1E-3"}), "'AZ 18',3.42E-4,1.8E-3,2.1E-3");
  EXPECT_EQ(OnschrijfbareOmschrijving({{"a", "1", "1", "1"}, {"b's", "1", "1", "1"}}), 1);
  EXPECT_EQ(OnschrijfbareOmschrijving({{"a", "1", "1", "1"}}), -1);
}

// D 1.22, t 0.016: di = 1.188; It = π(1.22⁴ − 1.188⁴)/64 = 1.096822e-2 m⁴
// (also the integral of π r³ dr over the wall, 0.594..0.61);
// B = 1.22 + 2·0.63 = 2.48; I = (It + 2·5.551e-4)/B = 4.870329e-3;
// Wel = 2It/D/B = 7.250275e-3; Wpl = (D³ − di³)/6/B = 9.352912e-3.
TEST(SectionData, CombiWallWorkedExample) {
  const TCombiInvoer in{1.22, 0.016, 20, 5.551e-4, 0.63, 14, 355, 2};
  ASSERT_EQ(ControlerenCombi(in), 0);
  const TCombiResultaat r = BerekenenCombi(in);
  EXPECT_NEAR(r.B, 2.48, 1e-12);
  EXPECT_NEAR(r.It / 1.09682e-2, 1, 5e-6);
  EXPECT_NEAR(r.I / 4.87033e-3, 1, 5e-6);
  EXPECT_NEAR(r.Wel / 7.25028e-3, 1, 5e-6);
  EXPECT_NEAR(r.Wpl / 9.35291e-3, 1, 5e-6);
  // D/t = 76.25 against 50, 70, 90 · 235/fy.
  const struct {
    double D, t, fy;
    int klasse;
  } klassen[] = {{1.22, 0.016, 355, 4}, {1.22, 0.016, 235, 3}, {0.5, 0.016, 235, 1}, {1.0, 0.016, 235, 2}, {0.5, 0.016, 460, 2}, {0.47, 0.01, 235, 1}};
  for (const auto& k : klassen) EXPECT_EQ(KlasseBuis(k.D, k.t, k.fy), k.klasse) << k.D << " " << k.fy;
  // Each input in its order, then the wall that leaves no hole and the
  // number of sheet piles outside 1..3.
  const struct {
    TCombiInvoer in;
    int fout;
  } fouten[] = {{{0, 0, 0, 0, 0, 0, 0, 2}, 1146}, {{1, 0, 0, 0, 0, 0, 0, 2}, 1147}, {{1, 0.1, 0, 0, 0, 0, 0, 2}, 1148}, {{1, 0.1, 5, 0, 0, 0, 0, 2}, 1149}, {{1, 0.1, 5, 1e-4, 0, 0, 0, 2}, 1150}, {{1, 0.1, 5, 1e-4, 0.6, 0, 0, 2}, 1151}, {{1, 0.1, 5, 1e-4, 0.6, 4, 0, 2}, 1152}, {{1, 0.5, 5, 1e-4, 0.6, 4, 355, 2}, 5800}, {{1, 0.6, 5, 1e-4, 0.6, 4, 355, 2}, 5800}, {{1, 0.1, 5, 1e-4, 0.6, 4, 355, 0}, 5801}, {{1, 0.1, 5, 1e-4, 0.6, 4, 355, 4}, 5801}, {{1, 0.1, 5, 1e-4, 0.6, 4, 355, 3}, 0}};
  for (const auto& f : fouten) EXPECT_EQ(ControlerenCombi(f.in), f.fout) << f.fout;
}

// The ring's values against a published table of circular hollow sections
// (cold formed, "Tubes" catalogue at
// https://www.scribd.com/document/338559492/Tubes-Final-English), which
// rounds to three figures: 0.5 %. The area also has the closed form
// A = pi t (D - t), the wall's mean circumference times its thickness.
TEST(SectionData, TubeSectionAgainstAPublishedTable) {
  const struct {
    double D, t, massa, A, I, Wel, Wpl;  // mm, mm, kg/m, cm², cm⁴, cm³, cm³
  } tabel[] = {{48.3, 4, 4.37, 5.57, 13.8, 5.70, 7.87}, {60.3, 3, 4.24, 5.40, 22.2, 7.37, 9.86}, {76.1, 4, 7.11, 9.06, 59.1, 15.5, 20.8}, {88.9, 5, 10.3, 13.2, 116, 26.2, 35.2}, {101.6, 2, 4.91, 6.26, 77.6, 15.3, 19.8}};
  for (const auto& r : tabel) {
    const TBuisDoorsnede b = BuisDoorsnede(r.D / 1000, r.t / 1000);
    const std::string waar = std::to_string(r.D) + " x " + std::to_string(r.t);
    EXPECT_NEAR(b.Massa / r.massa, 1, 0.005) << waar;
    EXPECT_NEAR(b.A * 1e4 / r.A, 1, 0.005) << waar;
    EXPECT_NEAR(b.I * 1e8 / r.I, 1, 0.005) << waar;
    EXPECT_NEAR(b.Wel * 1e6 / r.Wel, 1, 0.005) << waar;
    EXPECT_NEAR(b.Wpl * 1e6 / r.Wpl, 1, 0.005) << waar;
    EXPECT_NEAR(b.A, 3.141592653589793 * r.t * (r.D - r.t) * 1e-6, 1e-12) << waar;
  }
}

TEST(SectionData, TubeRangeAndSteelGrade) {
  ASSERT_EQ(AantalBuisRijen(), 39);
  ASSERT_EQ(AantalBuisKolommen(), 15);
  // The diameters are the inch series 36, 38, .. 112 in, to the millimetre.
  for (int r = 1; r <= 39; ++r)
    EXPECT_EQ(BuisDiameterTekst(r), std::to_string(std::lround((34 + 2 * r) * 25.4))) << r;
  auto kolom = [](const std::string& dikte) {
    for (int c = 1; c <= 15; ++c)
      if (BuisDikteTekst(c) == dikte || BuisDikteTekst(c) == " " + dikte) return c;
    return -1;
  };
  auto rij = [](const std::string& d) {
    for (int r = 1; r <= 39; ++r)
      if (BuisDiameterTekst(r) == d) return r;
    return -1;
  };
  const struct {
    const char *D, *t;
    bool beschikbaar;
    const char* kwaliteit;
  } gevallen[] = {{"1676", "13", false, ""}, {"1676", "14", true, "485"}, {"1880", "15", false, ""}, {"1880", "16", true, "485"}, {"1067", "23", true, "355"}, {"1118", "23", true, "485"}, {"1168", "25.4", true, "355"}, {"1219", "25", true, "485"}, {"914", "12", true, "485"}, {"2845", "25.4", true, "485"}, {"1626", "12", true, "485"}};
  for (const auto& g : gevallen) {
    const int c = kolom(g.t), r = rij(g.D);
    ASSERT_GT(c, 0) << g.t;
    ASSERT_GT(r, 0) << g.D;
    EXPECT_EQ(BuisBeschikbaar(c, r), g.beschikbaar) << g.D << "/" << g.t;
    if (g.beschikbaar) {
      EXPECT_EQ(BuisKwaliteit(c, r), g.kwaliteit) << g.D << "/" << g.t;
    }
  }
  for (auto [c, r] : {std::pair{0, 5}, {5, 0}, {0, 0}, {16, 1}, {1, 40}}) EXPECT_FALSE(BuisBeschikbaar(c, r));
}

}  // namespace
}  // namespace ormitra::test
