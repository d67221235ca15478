#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "TarveloTest.h"
#include "platform/Bestand.h"

using namespace tarvelo;

namespace {
// A small problem with every kind of data the file holds.
void VullenKleinProbleem() {
  AantalPalen = 2;
  AantalBelastingGevallen = 2;
  StijfheidsInvoer = 1;
  StijfheidDirectIngevoerd = false;
  Titel1 = "Quay 3, north side";  // a comma in a plain title
  Titel2 = "\xCE\xA9 load";       // U+03A9: a code list
  PaalEModulus[1] = 3.1e7;
  PaalOppervlak[2] = 0.1225;
  PaalLengte[1] = 12.5;
  PaalHelling[2] = 4;
  PaalRichtingHoek[2] = 135;
  PaalKoppen[2] = VectorType{0.5, -1.25, 2.0};
  BelastingOmschrijving = {"", "Dead load", ""};
  Belastingen[1][1] = 1234.5;
  Belastingen[2][6] = -2550;
  ReferentiePunt = VectorType{0, 2, 0};
  AantalCombinaties = 3;
  CombinatieOmschrijving = {"", "ULS", "SLS", "Wind, gusts"};
  CombinatieAantal = {2, 1, 0, 0};
  CombinatieGevallen = {{1, 2}, {2}, {}, {}};
  CombinatieFactoren = {{1.35, 1.5}, {1.0}, {}, {}};
  CapaciteitenGegeven = true;
  MaxCapaciteiten[1] = {-1500, 300};
}
}  // namespace

TEST(Real, WrittenInTwentyThreeCharacters) {
  // Expected values from Python: format(abs(x), '.14E') with the exponent
  // padded to four digits and a sign slot in front.
  struct Geval {
    double x;
    const char* tekst;
  } gevallen[] = {{3.0e7, " 3.00000000000000E+0007"}, {0.144, " 1.44000000000000E-0001"}, {-2550, "-2.55000000000000E+0003"}, {0.0, " 0.00000000000000E+0000"}, {1.0e-35, " 1.00000000000000E-0035"}, {4.0e7 * 0.144 / 14.2, " 4.05633802816901E+0005"}};
  for (const auto& g : gevallen) {
    TypeProbleem p;
    InitialiserenProbleemGegevens(p);
    p.AantalPalen = 1;
    p.Belastingen[1][1] = g.x;
    const auto r = Regels(InvoerBestandTekst(p));
    // Line 11 holds load case 1's Fz (22-line file, see below).
    EXPECT_EQ(r[10], std::string(g.tekst) + " ") << g.x;
  }
}

TEST(CharacterCodes, CodeListWhereTheFileCannotCarryTheText) {
  EXPECT_EQ(CoderenTekenCodes("\xCE\xA9"
                              "a"),
            "937,97,");
  EXPECT_EQ(CoderenTekenCodes("plain"), "plain");
  EXPECT_EQ(CoderenTekenCodes(""), "");
  EXPECT_EQ(CoderenTekenCodes("\xC3\xA9t\xC3\xA9"), "\xC3\xA9t\xC3\xA9");  // é is in the code page
  EXPECT_EQ(CoderenTekenCodes("\xC4\x81"), "257,");                        // U+0101
  EXPECT_EQ(CoderenTekenCodes("\xC4\x80"), "256,");                        // U+0100 is not in the code page either
  EXPECT_EQ(CoderenTekenCodes("a,b"), "97,44,98,");                        // a comma would read back as a code list

  EXPECT_EQ(DecoderenTekenCodes("937,97,"),
            "\xCE\xA9"
            "a");
  EXPECT_EQ(DecoderenTekenCodes("no comma"), "no comma");
  EXPECT_EQ(DecoderenTekenCodes("Wind, gusts"), "Wind, gusts");    // not a code list
  EXPECT_EQ(DecoderenTekenCodes("119070,"), "\xF0\x9D\x84\x9E");   // beyond 16 bits
  EXPECT_EQ(DecoderenTekenCodes("54,53,44,54,54,44,"), "65,66,");  // the writer's list of a text with commas
  // Lists no writer makes are texts: no code above 255 and no comma in
  // what they decode to ("A", "AB"), a code without its comma, a code
  // written with a leading zero.
  for (const char* t : {"2,5", "1,35", "65,", "65,66,", "937,97", "0937,97,"}) EXPECT_EQ(DecoderenTekenCodes(t), t);
}

TEST_F(TarveloTest, ExampleFileHasTheFixedLayout) {
  InitialiserenVoorbeeld();
  const auto r = Regels(InvoerBestandTekst(Probleem));
  EXPECT_EQ(r[0], "Tarvelo");
  EXPECT_EQ(r[3], "20 3 1 0 ");
  EXPECT_EQ(r[4], "10 10  1.00000000000000E+0000  1.00000000000000E+0000  9.00000000000000E+0001 ");
  // 5 header lines, 4 per pile, 7 per case, 3 reference, 1 count, 1 flag, 1 per pile.
  EXPECT_EQ(r.size(), 5u + 4 * 20 + 7 * 3 + 3 + 1 + 1 + 20);

  AantalPalen = 1;
  AantalBelastingGevallen = 1;
  EXPECT_EQ(Regels(InvoerBestandTekst(Probleem)).size(), 22u);
}

TEST_F(TarveloTest, FilesRoundTripByteIdentically) {
  VullenKleinProbleem();
  const std::string a = Pad("a.TarveloIN"), b = Pad("b.TarveloIN");
  WegschrijvenInvoerBestand(a);
  const auto r = Regels(platform::LezenBestandGeheel(a));
  EXPECT_EQ(r[1], "81,117,97,121,32,51,44,32,110,111,114,116,104,32,115,105,100,101,");
  EXPECT_EQ(r[2], "937,32,108,111,97,100,");
  // A term: the case, two blanks, the factor with its blank sign slot.
  EXPECT_EQ(r[r.size() - 6], "2   1.00000000000000E+0000");

  InitialiserenProbleem();
  InlezenInvoerBestand(a);
  EXPECT_EQ(Titel1, "Quay 3, north side");
  EXPECT_EQ(Titel2, "\xCE\xA9 load");
  EXPECT_EQ(BelastingOmschrijving[1], "Dead load");
  ASSERT_EQ(CombinatieAantal.size(), 4u);
  EXPECT_EQ(CombinatieAantal[0], 2);
  EXPECT_EQ(CombinatieAantal[1], 1);
  EXPECT_EQ(CombinatieAantal[2], 0);
  EXPECT_EQ(CombinatieOmschrijving[3], "Wind, gusts");
  EXPECT_EQ(CombinatieFactoren[0][0], 1.35);
  EXPECT_EQ(PaalKoppen[2], (VectorType{0.5, -1.25, 2.0}));
  EXPECT_EQ(MaxCapaciteiten[1], (TypeCapaciteit{-1500, 300}));
  EXPECT_TRUE(InvoerGereed.Plaats && InvoerGereed.Eigenschappen && InvoerGereed.Hellingen && InvoerGereed.Belasting);

  WegschrijvenInvoerBestand(b);
  EXPECT_EQ(platform::LezenBestandGeheel(a), platform::LezenBestandGeheel(b));

  InitialiserenVoorbeeld();
  WegschrijvenInvoerBestand(a);
  InlezenInvoerBestand(a);
  WegschrijvenInvoerBestand(b);
  EXPECT_EQ(platform::LezenBestandGeheel(a), platform::LezenBestandGeheel(b));
}

TEST_F(TarveloTest, ReaderTakesLooseLayoutAndTrimsTexts) {
  // Hand-written: LF line ends, short reals, numbers spread over lines,
  // trailing text after the last number, leading blanks before texts.
  const std::string f =
      "Tarvelo\n   Title one  \n\n1 1 0 1 ignored\n10 10 1 1 90\n"
      "30000000 0.1 10\n 50000 1e-35 0\n0\n0\n0\n"
      "   first case\n-100\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0 0\n";
  std::ofstream(Pad("los.TarveloIN"), std::ios::binary) << f;
  InlezenInvoerBestand(Pad("los.TarveloIN"));
  EXPECT_EQ(Titel1, "Title one");
  EXPECT_EQ(Titel2, "");
  EXPECT_EQ(AantalPalen, 1);
  EXPECT_TRUE(StijfheidDirectIngevoerd);
  EXPECT_EQ(PaalStijfheid[1], 50000);
  EXPECT_EQ(PaalHelling[1], 1e-35);
  EXPECT_EQ(BelastingOmschrijving[1], "first case");
  EXPECT_EQ(Belastingen[1][1], -100);
}

// A file that is damaged, truncated or beyond the tables is refused with a
// message that says why, and the problem in memory stays as it was.
TEST_F(TarveloTest, BadFilesLeaveTheProblemAsItWas) {
  VullenKleinProbleem();
  const std::string goed = InvoerBestandTekst(Probleem);
  auto vervang = [&](const std::string& van, const std::string& naar) {
    std::string s = goed;
    if (s.find(van) == std::string::npos)
      ADD_FAILURE() << van;
    else
      s.replace(s.find(van), van.size(), naar);
    return s;
  };
  // The first term of combination 1 (case 1, factor 1.35) stands on line 34:
  // 5 header lines, 2 x 4 pile lines, 2 x 7 case lines, 3 reference lines,
  // the count, the description and the term count.
  ASSERT_EQ(Regels(goed)[33], "1   1.35000000000000E+0000");
  const std::string factor = " 1.35000000000000E+0000";
  struct Geval {
    const char* naam;
    std::string inhoud;
    const char* melding;
  } gevallen[] = {
      {"factor nan", vervang(factor, " nan"), "No valid number was found on line 34."},
      {"factor inf", vervang(factor, " -inf"), "No valid number was found on line 34."},
      {"factor 1e308", vervang(factor, " 1e308"), "A value out of its allowed range was found on line 34."},
      {"factor -1e308", vervang(factor, " -1e308"), "A value out of its allowed range was found on line 34."},
      {"factor 1e300", vervang(factor, " 1E+300"), "A value out of its allowed range was found on line 34."},
      {"factor just beyond", vervang(factor, " 1000000.5"), "A value out of its allowed range was found on line 34."},
      {"empty", "", "ends before"},
      {"truncated in the piles", goed.substr(0, goed.find("\r\n", 400)), "it was cut off on line "},
      {"truncated before capacities", goed.substr(0, goed.rfind("\r\n", goed.size() - 3) + 2), "ends before"},
      {"10001 piles", vervang("2 2 1 0 ", "10001 2 1 0 "), "between 1 and 10000; the file gives 10001"},
      {"no piles", vervang("2 2 1 0 ", "0 2 1 0 "), "between 1 and 10000"},
      {"101 cases", vervang("2 2 1 0 ", "2 101 1 0 "), "between 1 and 100; the file gives 101"},
      {"case beyond the cases", vervang("2   1.0", "3   1.0"), "does not exist"},
      {"combination count", vervang("\r\n3\r\n", "\r\n70000\r\n"), "between 0 and 65535"},
      {"malformed number", vervang(" 1.22500000000000E-0001", " 1,225"), "No valid number was found on line 10"},
      {"not a number", vervang(" 1.23450000000000E+0003", " abc"), "No valid number"},
  };
  for (const auto& g : gevallen) {
    std::ofstream(Pad("slecht.TarveloIN"), std::ios::binary | std::ios::trunc) << g.inhoud;
    const std::string voor = InvoerBestandTekst(Probleem);
    NaamInvoerBestand = "kept.TarveloIN";
    try {
      InlezenInvoerBestand(Pad("slecht.TarveloIN"));
      ADD_FAILURE() << g.naam << ": accepted";
    } catch (const InvoerBestandFout& fout) {
      EXPECT_NE(std::string(fout.what()).find(g.melding), std::string::npos) << g.naam << ": " << fout.what();
      EXPECT_NE(std::string(fout.what()).find("slecht.TarveloIN"), std::string::npos) << g.naam;
      // A message box and a terminal break lines at a plain line feed; a
      // carriage return would show as a stray character.
      EXPECT_EQ(std::string(fout.what()).find('\r'), std::string::npos) << g.naam;
      EXPECT_NE(std::string(fout.what()).find("slecht.TarveloIN\n"), std::string::npos) << g.naam;
    }
    EXPECT_EQ(InvoerBestandTekst(Probleem), voor) << g.naam;
    EXPECT_EQ(NaamInvoerBestand, "kept.TarveloIN") << g.naam;
  }
  EXPECT_THROW(InlezenInvoerBestand(Pad("missing.TarveloIN")), InvoerBestandFout);
  EXPECT_EQ(InvoerBestandTekst(Probleem), goed);

  // The largest factor allowed still reads.
  std::ofstream(Pad("grens.TarveloIN"), std::ios::binary | std::ios::trunc) << vervang(factor, " -1e6");
  InlezenInvoerBestand(Pad("grens.TarveloIN"));
  EXPECT_EQ(CombinatieFactoren[0][0], -1e6);
}

// Only a regular file within the size limit is read: a device or a pipe
// would never end or never start, and is refused before a byte is read.
// The message names the file and the system's reason.
TEST_F(TarveloTest, HostileFilesAreRefusedWithTheReason) {
  VullenKleinProbleem();
  const std::string goed = InvoerBestandTekst(Probleem);
  ASSERT_EQ(::mkfifo(Pad("pijp.TarveloIN").c_str(), 0600), 0);
  std::filesystem::create_directories(map / "map.TarveloIN");
  // Sparse: one byte beyond the limit costs no disk.
  std::ofstream(Pad("groot.TarveloIN"), std::ios::binary).close();
  std::filesystem::resize_file(Pad("groot.TarveloIN"), MaxInvoerBestandGrootte + 1);
  struct Geval {
    std::string pad;
    std::string reden;
  } gevallen[] = {
      {"/dev/zero", "Not a regular file"},
      {Pad("pijp.TarveloIN"), "Not a regular file"},
      {Pad("map.TarveloIN"), "Is a directory"},
      {Pad("groot.TarveloIN"), "File too large"},
      {Pad("missing.TarveloIN"), "No such file or directory"},
  };
  for (const auto& g : gevallen) {
    try {
      InlezenInvoerBestand(g.pad);
      ADD_FAILURE() << g.pad << ": accepted";
    } catch (const InvoerBestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), "The input file could not be read: " + g.pad + ": " + g.reden);
    }
    EXPECT_EQ(InvoerBestandTekst(Probleem), goed) << g.pad;
  }
}

// Values that no window accepts are refused by pile or case and field
// before anything is calculated, and the problem stays as it was; the zeros
// of a value not yet entered read back.
TEST_F(TarveloTest, ValuesOutsideTheirRangeAreRefusedByName) {
  VullenKleinProbleem();
  const std::string goed = InvoerBestandTekst(Probleem);
  struct Geval {
    std::size_t regel;  // 0-based line of the small problem's file
    const char* tekst;
    const char* melding;
  } gevallen[] = {
      {5, "-5 0.1 10 0 1 0", "For pile no. 1 the value -5 of E (Young's modulus) lies outside the allowed range (greater than 0, at most 1E+10)."},
      {5, "3e7 -0.1 10 0 1 0", "For pile no. 1 the value -0.1 of A (area) lies outside the allowed range (greater than 0, at most 10000)."},
      // A rake of zero or below is a vertical pile; beyond the bound it is refused.
      {5, "3e7 0.1 10 0 2e6 0", "For pile no. 1 the value 2E+06 of the slope n lies outside the allowed range (greater than 0, at most 1E+06)."},
      {5, "3e7 0.1 10 0 1 400", "For pile no. 1 the value 400 of the angle related to the X-axis lies outside the allowed range (from -360 to 360)."},
      {11, "1e300", "For pile no. 2 the value 1E+300 of the X-coordinate lies outside the allowed range (from -1E+06 to 1E+06)."},
      {12, "-1000001", "For pile no. 2 the value -1000001 of the Y-coordinate lies outside the allowed range (from -1E+06 to 1E+06)."},
      {14, "2e9", "For load case no. 1 the value 2E+09 of the force along the Z-axis lies outside the allowed range (from -1E+09 to 1E+09)."},
      // The stiffness mode is 0 (EA/L entered) or 1 (from E, A and L):
      // another would compute as 0 while the report describes E, A and L.
      {3, "2 2 2 0", "A value out of its allowed range was found on line 4."},
      {3, "2 2 65535 0", "A value out of its allowed range was found on line 4."},
      // Whether EA/L was typed directly is 0 or 1 as well: 2 read as "no".
      {3, "2 2 1 2", "A value out of its allowed range was found on line 4."},
      {3, "2 2 1 -1", "A value out of its allowed range was found on line 4."},
      // Whether capacities follow (line 41, before the two piles' lines) is
      // 0 or 1: a 2 read as "no" dropped the capacities below it.
      {40, "2", "A value out of its allowed range was found on line 41."},
      {40, "-1", "A value out of its allowed range was found on line 41."},
      // The generator's counts as a generation takes them: at least one pile
      // each way, at most the 10000 the tables hold.
      {4, "0 10 1 1 90", "A value out of its allowed range was found on line 5."},
      {4, "10 0 1 1 90", "A value out of its allowed range was found on line 5."},
      {4, "10001 1 1 1 90", "A value out of its allowed range was found on line 5."},
      {4, "101 100 1 1 90", "A value out of its allowed range was found on line 5."},
  };
  for (const auto& g : gevallen) {
    std::vector<std::string> r = Regels(goed);
    ASSERT_LT(g.regel, r.size());
    r[g.regel] = g.tekst;
    std::string f;
    for (const std::string& regel : r) f += regel + "\r\n";
    std::ofstream(Pad("fout.TarveloIN"), std::ios::binary) << f;
    try {
      InlezenInvoerBestand(Pad("fout.TarveloIN"));
      ADD_FAILURE() << g.tekst << ": accepted";
    } catch (const InvoerBestandFout& fout) {
      EXPECT_NE(std::string(fout.what()).find(g.melding), std::string::npos) << fout.what();
    }
    EXPECT_EQ(InvoerBestandTekst(Probleem), goed) << g.tekst;
  }
  // At the bounds, and the zeros a new problem holds, the file reads.
  std::vector<std::string> r = Regels(goed);
  r[4] = "100 100 1 1 90";
  r[5] = "1e10 1e4 1e4 0 1e6 -360";
  r[11] = "-1e6";
  std::string f;
  for (const std::string& regel : r) f += regel + "\r\n";
  std::ofstream(Pad("grens.TarveloIN"), std::ios::binary) << f;
  EXPECT_NO_THROW(InlezenInvoerBestand(Pad("grens.TarveloIN")));
  EXPECT_EQ(PaalEModulus[1], 1e10);
  InitialiserenProbleem();
  WegschrijvenInvoerBestand(Pad("nieuw.TarveloIN"));
  EXPECT_NO_THROW(InlezenInvoerBestand(Pad("nieuw.TarveloIN")));
}

// Control characters inside a text (a NUL too) go into a code list and come
// back as they were; only the outer ones are trimmed, as blanks are.
TEST_F(TarveloTest, TextsWithControlCharactersSurviveASaveAndReload) {
  const std::string gevallen[] = {std::string("a\0b", 3), "tab\there", "x\x01y\x1Fz", "Wind, gusts", "0,"};
  for (const std::string& t : gevallen) {
    Titel1 = t;
    BelastingOmschrijving = {"", t};
    WegschrijvenInvoerBestand(Pad("t.TarveloIN"));
    Titel1.clear();
    InlezenInvoerBestand(Pad("t.TarveloIN"));
    EXPECT_EQ(Titel1, t);
    EXPECT_EQ(BelastingOmschrijving[1], t);
  }
}

// A text of digits and commas, a title "2,5" or a case described as
// "1,35", stood in files as typed and was read as a code list: the
// characters with codes 2 and 5, or 1. Each reads as itself, written by the
// writer (as a code list) and standing in a file as typed.
TEST_F(TarveloTest, TextsOfDigitsAndCommasReadAsThemselves) {
  for (const std::string t : {"2,5", "1,35", "65,66,"}) {
    SCOPED_TRACE(t);
    VullenKleinProbleem();
    Titel1 = t;
    BelastingOmschrijving[1] = t;
    CombinatieOmschrijving[1] = t;
    WegschrijvenInvoerBestand(Pad("t.TarveloIN"));
    const std::string geschreven = platform::LezenBestandGeheel(Pad("t.TarveloIN"));
    std::string getypt = geschreven;
    const std::string lijst = "\n" + CoderenTekenCodes(t) + "\r", tekst = "\n" + t + "\r";
    int vervangen = 0;
    for (std::size_t i = getypt.find(lijst); i != std::string::npos; i = getypt.find(lijst, i + tekst.size()), ++vervangen)
      getypt.replace(i, lijst.size(), tekst);
    EXPECT_EQ(vervangen, 3);
    for (const std::string& bytes : {geschreven, getypt}) {
      std::ofstream(Pad("t.TarveloIN"), std::ios::binary) << bytes;
      InitialiserenProbleem();
      InlezenInvoerBestand(Pad("t.TarveloIN"));
      EXPECT_EQ(Titel1, t);
      ASSERT_GE(BelastingOmschrijving.size(), 2u);
      EXPECT_EQ(BelastingOmschrijving[1], t);
      ASSERT_GE(CombinatieOmschrijving.size(), 2u);
      EXPECT_EQ(CombinatieOmschrijving[1], t);
    }
  }
}

TEST_F(TarveloTest, FailedSaveKeepsTheEarlierFile) {
  VullenKleinProbleem();
  const std::string a = Pad("a.TarveloIN");
  WegschrijvenInvoerBestand(a);
  const std::string eerder = platform::LezenBestandGeheel(a);
  // Nothing is written that the reader would refuse; the message says what.
  struct Geval {
    const char* naam;
    void (*zetten)();
    const char* melding;
  } gevallen[] = {
      {"infinite length", [] { PaalLengte[2] = std::numeric_limits<double>::infinity(); },
       "The data hold a value that is not a finite number, for pile no. 2."},
      {"NaN load", [] { Belastingen[2][4] = std::nan(""); },
       "The data hold a value that is not a finite number, for load case no. 2."},
      {"factor beyond the limit", [] { CombinatieFactoren[1][0] = 2e6; },
       "A factor of load combination no. 2 lies outside the allowed range from -1E+06 to 1E+06."},
  };
  for (const auto& g : gevallen) {
    InitialiserenProbleem();
    VullenKleinProbleem();
    g.zetten();
    try {
      WegschrijvenInvoerBestand(a);
      ADD_FAILURE() << g.naam << ": written";
    } catch (const InvoerBestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), "The input file could not be written: " + a + "\n" + g.melding) << g.naam;
    }
    EXPECT_EQ(platform::LezenBestandGeheel(a), eerder) << g.naam;
  }
  InitialiserenProbleem();
  VullenKleinProbleem();
  // A save that fails names the file and the system's reason.
  const std::string elders = Pad("no/such/folder/x.TarveloIN");
  try {
    WegschrijvenInvoerBestand(elders);
    ADD_FAILURE() << "saved into a missing folder";
  } catch (const InvoerBestandFout& fout) {
    EXPECT_EQ(std::string(fout.what()), "The input file could not be written: " + elders + ": No such file or directory");
  }
  // No temporary file stays behind.
  int bestanden = 0;
  for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(map)) ++bestanden;
  EXPECT_EQ(bestanden, 1);
}

// The file has no field for "All piles equal properties": reading a file
// ticks it when every pile has the same properties in the way they are
// entered, so a choice made before the save is there again after reopening,
// and a file whose piles differ never opens with it ticked (which would
// show the first pile's values for all).
TEST_F(TarveloTest, AllPilesEqualComesBackAfterSaveAndReopen) {
  struct Geval {
    const char* naam;
    bool direct;
    void (*zetten)();
    bool gelijk;
  } gevallen[] = {
      {"E, A and L the same", false, [] {}, true},
      {"one length apart", false, [] { PaalLengte[3] = 13; }, false},
      {"one area apart", false, [] { PaalOppervlak[1] = 0.2; }, false},
      // EA/L is not what E, A and L give: only the entered values count.
      {"EA/L unused and apart", false, [] { PaalStijfheid[2] = 5e5; }, true},
      {"EA/L the same", true, [] {}, true},
      {"EA/L apart", true, [] { PaalStijfheid[3] = 6e5; }, false},
      {"E apart but EA/L entered", true, [] { PaalEModulus[2] = 2e7; }, true},
  };
  const std::string a = Pad("gelijk.TarveloIN");
  for (const Geval& g : gevallen) {
    InitialiserenProbleem();
    AantalPalen = 3;
    AantalBelastingGevallen = 1;
    StijfheidDirectIngevoerd = g.direct;
    StijfheidsInvoer = g.direct ? 0 : 1;
    for (int p = 1; p <= 3; ++p) {
      PaalKoppen[p] = VectorType{0, 1.0 * p, 0};
      PaalEModulus[p] = 3e7;
      PaalOppervlak[p] = 0.16;
      PaalLengte[p] = 12;
      PaalStijfheid[p] = 4e5;
    }
    Belastingen[1][1] = 1000;
    g.zetten();
    KeuzeEigenschappen = g.gelijk ? 1 : 0;
    WegschrijvenInvoerBestand(a);
    const std::string bytes = platform::LezenBestandGeheel(a);
    KeuzeEigenschappen = g.gelijk ? 0 : 1;
    InlezenInvoerBestand(a);
    EXPECT_EQ(KeuzeEigenschappen, g.gelijk ? 1 : 0) << g.naam;
    // The format did not change for it.
    WegschrijvenInvoerBestand(a);
    EXPECT_EQ(platform::LezenBestandGeheel(a), bytes) << g.naam;
  }
}

// An input file, a report or the echo is never written over a pipe or a
// loop of links: the save is refused with the sentence that says what can be
// written, and the pipe and the link stay.
TEST_F(TarveloTest, SavesOntoAPipeOrALinkLoopAreRefused) {
  namespace fs = std::filesystem;
  InitialiserenVoorbeeld();
  const std::string zin =
      "it is no regular file but a device, a pipe, a socket or a loop of symbolic links; only a regular file, or a "
      "link to one, is written";
  for (const std::string naam : {"pijp", "lus"}) {
    SCOPED_TRACE(naam);
    const fs::path invoer = map / (naam + ".TarveloIN"), rapport = map / (naam + ".TarveloOUT"), echo = map / "EchoInput";
    for (const fs::path& p : {invoer, rapport, echo}) {
      fs::remove(p);
      if (naam == "pijp")
        ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0);
      else
        fs::create_symlink(p.filename(), p);
    }
    try {
      WegschrijvenInvoerBestand(invoer.string());
      ADD_FAILURE() << "input file written";
    } catch (const InvoerBestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), "The input file could not be written: " + invoer.string() + ": " + zin);
    }
    OutputDirectory = map.string() + "/";
    try {
      RekenenPalenplan(rapport.filename().string());
      ADD_FAILURE() << "report written";
    } catch (const platform::BestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), "The report could not be written: " + rapport.string() + ": " + zin);
    }
    try {
      SchrijvenInvoerEcho();
      ADD_FAILURE() << "echo written";
    } catch (const platform::BestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), "The report could not be written: " + echo.string() + ": " + zin);
    }
    for (const fs::path& p : {invoer, rapport, echo})
      EXPECT_TRUE(naam == "pijp" ? fs::is_fifo(p) : fs::is_symlink(p)) << p;
  }
}

// A save of a program killed in the middle leaves its temporary file beside
// the target; opening a file clears those of processes no longer running
// from its folder, and leaves a running one's alone.
TEST_F(TarveloTest, OpeningAFileClearsTheLeftoversOfKilledSaves) {
  namespace fs = std::filesystem;
  InitialiserenVoorbeeld();
  const std::string a = Pad("a.TarveloIN");
  WegschrijvenInvoerBestand(a);
  const pid_t kind = ::fork();
  if (kind == 0) ::_exit(0);
  ASSERT_EQ(::waitpid(kind, nullptr, 0), kind);  // a pid that surely no longer runs
  const fs::path dood = map / (".~" + std::to_string(kind) + "-3.tmp"),
                 levend = map / (".~" + std::to_string(::getppid()) + "-1.tmp");
  std::ofstream(dood) << "half";
  std::ofstream(levend) << "bezig";
  InlezenInvoerBestand(a);
  EXPECT_FALSE(fs::exists(dood));
  EXPECT_TRUE(fs::exists(levend));
}

// Every file the writer makes ends each line, the last one too, and holds
// exactly the rows its counts announce. A file cut off at any byte, or with
// any one line deleted, is therefore either refused or (where the damage
// touched nothing but the line ends after the last value) reads back to the
// very same data: a shifted or shortened value is never taken.
TEST_F(TarveloTest, CutOrShortenedFilesAreRefusedNeverReadAsOtherData) {
  VullenKleinProbleem();
  MaxCapaciteiten[2] = {-1500, 300};
  const std::string goed = InvoerBestandTekst(Probleem);
  const auto lezen = std::make_unique<TypeProbleem>();
  InitialiserenProbleemGegevens(*lezen);
  // The text the mutant reads back to; empty when it is refused.
  const auto terug = [&](const std::string& bytes) -> std::string {
    try {
      InvoerBestandLezen(bytes, *lezen);
    } catch (const InvoerBestandFout&) {
      return {};
    }
    return InvoerBestandTekst(*lezen);
  };
  for (std::size_t n = 0; n < goed.size(); ++n) {
    const std::string uit = terug(goed.substr(0, n));
    // Only the cut between the last CR and its LF leaves a whole file.
    if (n == goed.size() - 1)
      EXPECT_EQ(uit, goed);
    else
      EXPECT_EQ(uit, "") << "cut after " << n << " of " << goed.size() << " bytes";
  }
  const std::vector<std::string> r = Regels(goed);
  for (std::size_t i = 0; i < r.size(); ++i) {
    std::string zonder;
    for (std::size_t k = 0; k < r.size(); ++k)
      if (k != i) zonder += r[k] + "\r\n";
    const std::string uit = terug(zonder);
    EXPECT_TRUE(uit.empty() || uit == goed) << "line " << i + 1 << " deleted: " << r[i];
  }

  // The message names the line where the file went wrong.
  struct Geval {
    const char* naam;
    std::string inhoud;
    const char* melding;
  } gevallen[] = {
      // Pile 2's tension capacity " 3.00000000000000E+0002" on the last line
      // (43) without its last 21 bytes (19 characters and CR LF) reads as 3
      // without the check.
      {"cut inside the last value", goed.substr(0, goed.size() - 21),
       "The file stops in the middle of a line, without its line end: it was cut off on line 43."},
      // Without the term count of combination 1 (line 33), its first term
      // "1   1.35..." would give the count 1 and the factor 1.35 would vanish.
      {"term count deleted", goed.substr(0, goed.find("ULS\r\n") + 5) + goed.substr(goed.find("ULS\r\n") + 8),
       "A line is missing or a count is wrong: there is one value more than the counts announce on line 33."},
      {"capacity line doubled", goed + r.back() + "\r\n",
       "A line is missing or a count is wrong: there are data after the last value the counts announce, on line 44."},
  };
  for (const auto& g : gevallen) {
    try {
      InvoerBestandLezen(g.inhoud, *lezen);
      ADD_FAILURE() << g.naam << ": accepted";
    } catch (const InvoerBestandFout& fout) {
      EXPECT_EQ(std::string(fout.what()), g.melding) << g.naam;
    }
  }
  // Blank lines and a note after the last value stay harmless.
  EXPECT_EQ(terug(goed + "\r\n  \r\n"), goed);
  std::string notitie = goed;
  notitie.insert(goed.find("\r\n"), "  written by hand");
  EXPECT_EQ(terug(notitie), goed);
}

// Lines ended by a CR alone, or by a LF alone, read as the CR LF lines the
// writer makes.
TEST_F(TarveloTest, FilesWithCarriageReturnOrLineFeedEndsRead) {
  VullenKleinProbleem();
  const std::string goed = InvoerBestandTekst(Probleem);
  for (const char* einde : {"\r", "\n"}) {
    std::string f;
    for (const std::string& regel : Regels(goed)) f += regel + einde;
    std::ofstream(Pad("ander.TarveloIN"), std::ios::binary | std::ios::trunc) << f;
    InitialiserenProbleem();
    InlezenInvoerBestand(Pad("ander.TarveloIN"));
    EXPECT_EQ(InvoerBestandTekst(Probleem), goed) << (einde[0] == '\r' ? "CR" : "LF");
    EXPECT_EQ(BelastingOmschrijving[1], "Dead load");
  }
}

// A file the user marked read-only (0444) in a folder the user may write is
// not replaced by a save, though the folder would let a new file be renamed
// over it; a writable file beside it still saves.
TEST_F(TarveloTest, ReadOnlyFileIsNotReplacedOnSave) {
  namespace fs = std::filesystem;
  VullenKleinProbleem();
  const std::string a = Pad("vast.TarveloIN");
  WegschrijvenInvoerBestand(a);
  const std::string eerder = platform::LezenBestandGeheel(a);
  fs::permissions(a, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  Belastingen[1][1] = 999;
  try {
    WegschrijvenInvoerBestand(a);
    ADD_FAILURE() << "a read-only file was replaced";
  } catch (const InvoerBestandFout& fout) {
    EXPECT_EQ(std::string(fout.what()), "The input file could not be written: " + a + ": the file is read-only");
  }
  EXPECT_EQ(platform::LezenBestandGeheel(a), eerder);
  EXPECT_EQ(fs::status(a).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  EXPECT_NO_THROW(WegschrijvenInvoerBestand(Pad("ander.TarveloIN")));
}

// A rake of zero or below has always meant a vertical pile: the reader takes
// it, where it refused a negative one ("outside the allowed range"), it is
// written back as it stands, and the calculation gives the pile the forces of
// a vertical one.
TEST_F(TarveloTest, ARakeOfZeroOrBelowIsReadAsAVerticalPile) {
  InitialiserenVoorbeeld();
  // Piles 2 and 4 of the example are vertical.
  ASSERT_EQ(PaalHelling[2], VerticaleHelling);
  ASSERT_EQ(PaalHelling[4], VerticaleHelling);
  RekenenPalenplan("verticaal.TarveloOUT");
  ASSERT_TRUE(BerekeningGereed);
  const auto verticaal = PaalKrachtenBasis;
  PaalHelling[2] = -3;
  PaalHelling[4] = 0;
  WegschrijvenInvoerBestand(Pad("nul-en-negatief.TarveloIN"));
  InitialiserenProbleem();
  ASSERT_NO_THROW(InlezenInvoerBestand(Pad("nul-en-negatief.TarveloIN")));
  EXPECT_EQ(PaalHelling[2], -3);
  EXPECT_EQ(PaalHelling[4], 0);
  WegschrijvenInvoerBestand(Pad("opnieuw.TarveloIN"));
  EXPECT_EQ(platform::LezenBestandGeheel(Pad("opnieuw.TarveloIN")),
            platform::LezenBestandGeheel(Pad("nul-en-negatief.TarveloIN")));
  RekenenPalenplan("nul-en-negatief.TarveloOUT");
  ASSERT_TRUE(BerekeningGereed);
  ASSERT_EQ(PaalKrachtenBasis.size(), verticaal.size());
  for (std::size_t c = 0; c < verticaal.size(); ++c) EXPECT_EQ(PaalKrachtenBasis[c], verticaal[c]) << "case " << c;
}
