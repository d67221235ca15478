#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <cstdlib>
#include <string>
#include <vector>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RekenDiensten.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"

using namespace ormitra;

namespace {

// Every test starts from the settings at load (point, exponent notation,
// left-aligned) with an empty settings store and a recording hook, and leaves
// the process-wide settings as it found them.
class Numbers : public ::testing::Test {
 protected:
  void SetUp() override {
    instellingen_ = NumeriekeInstellingen;
    teken_ = FormaatDecimaalTeken;
    uitlijn_ = UitlijnTeken;
    getal_ = ToegestaneTekensGetal;
    zonderSpatie_ = ToegestaneTekensGetalZonderSpatie;
    taalBasis_ = TaalBasis;
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    NumeriekeInstellingen = {};
    FormaatDecimaalTeken = '.';
    UitlijnTeken = "-";
    ToegestaneTekensGetal = MakenTekenSet(" +-0123456789Ee.,");
    ToegestaneTekensGetalZonderSpatie = MakenTekenSet("+-0123456789Ee.,");
    TaalBasis = 20000;
  }
  void TearDown() override {
    NumeriekeInstellingen = instellingen_;
    FormaatDecimaalTeken = teken_;
    UitlijnTeken = uitlijn_;
    ToegestaneTekensGetal = getal_;
    ToegestaneTekensGetalZonderSpatie = zonderSpatie_;
    TaalBasis = taalBasis_;
    platform::InstallerenInstellingen(vorigRegister_);
  }

  platform::GeheugenRegister register_;
  platform::OpnameKoppeling opname_;
  platform::HaakBlok blok_{opname_};
  // The safety store's calls, recorded (nothing goes to disk).
  struct Diensten : TRekenDiensten {
    std::vector<std::string> codes;
    void SafetyStore(bool piep, const std::string& code) override {
      EXPECT_TRUE(piep);
      codes.push_back(code);
    }
  } diensten_;
  platform::HaakBlok dienstenBlok_{diensten_};
  // How often the main window showed the decimal separator.
  struct Venster : THoofdvensterKoppeling {
    int getoond = 0;
    void TonenDecimaalScheidingsTeken() override { ++getoond; }
  } venster_;
  platform::HaakBlok vensterBlok_{venster_};

 private:
  TNumeriekeInstellingen instellingen_;
  char teken_ = '.';
  std::string uitlijn_;
  TekenSet getal_, zonderSpatie_;
  int taalBasis_ = 0;
  platform::Register* vorigRegister_ = nullptr;
};

struct Opmaak {
  int formaat;  // UitvoerNumeriekFormaat
  char teken;   // decimal separator
  const char* uitlijn;
  double x;
  int soort, breedte, decimalen;
  const char* verwacht;
};

void Controleren(const Opmaak& g) {
  NumeriekeInstellingen.UitvoerNumeriekFormaat = g.formaat;
  FormaatDecimaalTeken = g.teken;
  UitlijnTeken = g.uitlijn;
  EXPECT_EQ(FormaterenGetal(g.x, g.soort, g.breedte, g.decimalen), g.verwacht)
      << "formaat " << g.formaat << " x " << g.x << " soort " << g.soort << " breedte " << g.breedte
      << " decimalen " << g.decimalen;
}

}  // namespace

TEST_F(Numbers, ExponentNotationByKind) {
  // Mantissa rounded to the kind's decimals (kind - 7), halves away from
  // zero; the exponent signed with at least two digits.
  const Opmaak gevallen[] = {
      {0, '.', "-", 1234.5, 9, 0, 0, " 1.23E+03"},
      {0, '.', "-", -0.00123, 9, 0, 0, "-1.23E-03"},
      {0, '.', "-", 0.0, 9, 0, 0, " 0.00E+00"},
      {0, '.', "-", -0.0, 9, 0, 0, " 0.00E+00"},
      {0, ',', "-", 1234.5, 9, 0, 0, " 1,23E+03"},
      {0, '.', "-", 0.0, 8, 0, 0, " 0.0E+00"},
      {0, '.', "-", 0.0, 14, 0, 0, " 0.0000000E+00"},
      {0, '.', "-", 1234.5678, 8, 0, 0, " 1.2E+03"},
      {0, '.', "-", 1234.5678, 10, 0, 0, " 1.235E+03"},
      {0, '.', "-", 1234.5678, 11, 0, 0, " 1.2346E+03"},
      {0, '.', "-", 1234.5678, 12, 0, 0, " 1.23457E+03"},
      {0, '.', "-", 1234.5678, 13, 0, 0, " 1.234568E+03"},
      {0, '.', "-", 1234.5678, 14, 0, 0, " 1.2345678E+03"},
      {0, '.', "-", 9.999, 9, 0, 0, " 1.00E+01"},  // the carry raises the exponent
      {0, '.', "-", 0.125, 8, 0, 0, " 1.3E-01"},   // an exact half rounds up (C gives 1.2)
      {0, '.', "-", -0.125, 8, 0, 0, "-1.3E-01"},
      {0, '.', "-", 1e100, 9, 0, 0, " 1.00E+100"},
      {0, '.', "-", 1e-5, 9, 0, 0, " 1.00E-05"},
      {0, '.', "-", 12345.0, 7, 0, 0, "0"},  // kinds outside 8..14
      {0, '.', "-", 12345.0, 15, 0, 0, "0"},
      {0, '.', "-", 0.0, 7, 0, 0, "0"},
  };
  for (const auto& g : gevallen) Controleren(g);
}

TEST_F(Numbers, FixedNotationWithWidthAndAlignment) {
  const Opmaak gevallen[] = {
      {1, '.', "-", 3.14159, 0, 10, 3, "3.142     "},  // %-10.3f
      {1, '.', "", 3.14159, 0, 10, 3, "     3.142"},   // %10.3f
      {1, '.', "-", -2.5, 0, 8, 1, "-2.5    "},
      {1, '.', "-", 123.456, 0, 2, 1, "123.5"},  // never cut to the width
      {1, ',', "-", 3.14159, 0, 0, 2, "3,14"},
      {1, '.', "-", 2.5, 0, 0, 0, "3"},  // halves away from zero (C gives 2)
      {1, '.', "-", 0.0005, 0, 0, 3, "0.001"},
      {1, '.', "-", -0.0004, 0, 0, 3, "0.000"},  // rounds to zero: no sign
      {1, '.', "-", 1e6, 0, 0, 2, "1000000.00"},
      {1, '.', "-", 0.0, 7, 0, 0, "0"},  // the kind does not matter here
  };
  for (const auto& g : gevallen) Controleren(g);
}

TEST_F(Numbers, GeneralNotationKeepsTheDigitsFixedNotationShows) {
  // The platform's general notation with at least the significant digits the
  // fixed notation of the same field shows: fixed while the integer digits
  // fit and the value is at least 0.00001, exponent without "+", three digits.
  const Opmaak gevallen[] = {
      {2, '.', "-", 1.35, 9, 5, 2, "1.35 "},  // a partial factor, once printed "1.4"
      {2, '.', "-", 1.25, 9, 5, 2, "1.25 "},  // once "1.3"
      {2, '.', "-", 1234.5678, 0, 0, 6, "1234.5678"},
      {2, '.', "-", 0.5, 0, 0, 3, "0.5"},
      {2, '.', "-", 100.0, 0, 0, 3, "100"},
      {2, '.', "-", 1000.0, 0, 0, 3, "1000"},  // once "1E003"
      {2, '.', "-", 123456.0, 0, 0, 3, "123456"},
      {2, '.', "-", -146.96, 9, 9, 3, "-146.96  "},
      {2, '.', "-", 0.00001, 0, 0, 3, "0.00001"},  // C's %g switches at 0.0001
      {2, '.', "-", 0.000001, 0, 0, 3, "1E-006"},
      {2, '.', "-", 0.0000015, 0, 0, 3, "1.5E-006"},
      {2, '.', "-", 1e20, 0, 0, 3, "1E020"},
      {2, '.', "-", 0.0001234, 0, 0, 3, "0.000123"},
      {2, '.', "-", 0.0, 0, 0, 3, "0"},
      {2, '.', "-", -2.5, 0, 0, 2, "-2.5"},
      {2, '.', "-", 9.996, 0, 0, 2, "9.996"},  // fixed shows 10.00: four digits
      {2, '.', "-", 9.99996, 0, 0, 3, "10"},   // the carry adds a digit
      {2, '.', "-", 1234.4, 0, 0, 0, "1234"},
      {2, '.', "-", 2.5, 0, 6, 3, "2.5   "},
      {2, '.', "", 2.5, 0, 6, 3, "   2.5"},
      {2, ',', "-", 2.5, 0, 0, 3, "2,5"},
      {3, '.', "-", 2.5, 9, 9, 3, ""},  // an unknown setting writes nothing
  };
  for (const auto& g : gevallen) Controleren(g);
}

TEST_F(Numbers, EveryFieldOfTheReportKeepsItsValueInAllThreeFormats) {
  // The (kind, width, decimals) fields the reports print with. Each text read
  // back lies within half a unit of its last shown place of the value:
  // exponent notation by its kind's mantissa decimals, fixed and general
  // notation by the field's decimals (general never rounds coarser than
  // fixed).
  struct Veld {
    int soort, breedte, decimalen;
  };
  const Veld velden[] = {{8, 8, 3}, {8, 8, 4}, {9, 5, 0}, {9, 5, 2}, {9, 8, 3}, {9, 9, 0}, {9, 9, 2}, {9, 9, 3}, {9, 9, 4}, {9, 9, 5}, {10, 10, 2}, {10, 10, 3}, {10, 10, 4}, {12, 12, 3}, {12, 12, 5}, {12, 12, 10}, {13, 13, 9}, {13, 13, 10}, {14, 14, 3}};
  const double waarden[] = {1.35, 1.25, -2.93, -146.96, 145.9, 0.0145, -0.0004, 123456.789,
                            9.9996, 1e-7, 0.0, 1234.5678, 0.3, 35.0, 1e12, -4.868e-3,
                            0.999999, 2.0 / 3.0, 1e-5, -98765.4321};
  const auto lezen = [](std::string t) {
    for (char& c : t)
      if (c == ',') c = '.';
    return std::strtod(t.c_str(), nullptr);
  };
  for (const char teken : {'.', ','}) {
    FormaatDecimaalTeken = teken;
    for (const Veld& v : velden) {
      for (const double x : waarden) {
        for (int formaat = 0; formaat < 3; ++formaat) {
          NumeriekeInstellingen.UitvoerNumeriekFormaat = formaat;
          const std::string tekst = FormaterenGetal(x, v.soort, v.breedte, v.decimalen);
          double eenheid = std::pow(10.0, -v.decimalen);
          if (formaat == 0 && x != 0)
            eenheid = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - (v.soort - 7));
          EXPECT_LE(std::fabs(lezen(tekst) - x), 0.5 * eenheid * (1 + 1e-9) + 1e-300)
              << "format " << formaat << " field " << v.soort << "," << v.breedte << "," << v.decimalen << " value "
              << x << " printed \"" << tekst << "\"";
          EXPECT_GE(static_cast<int>(tekst.size()), formaat == 0 ? 0 : v.breedte) << tekst;
        }
      }
    }
  }
}

TEST_F(Numbers, FormatFloatPatterns) {
  EXPECT_EQ(FormatFloat(FormaatExponent5, -123.456), "-1.23456E+02");
  EXPECT_EQ(FormatFloat(FormaatWetenschappelijk7, 1.0), " 1.0000000E+00");
  EXPECT_EQ(FormatFloat("0.00", 3.14159), "3.14");
  EXPECT_EQ(FormatFloat("0.00", -3.14159), "-3.14");
  EXPECT_EQ(FormatFloat("0.0#", 2.5), "2.5");
  EXPECT_EQ(FormatFloat("000", 7.0), "007");
  EXPECT_EQ(FormatFloat(FormaatExponent2, std::nan("")), "NAN");
}

TEST_F(Numbers, TextToNumberUnderAPointSeparator) {
  struct Geval {
    const char* tekst;
    double getal;
  } gevallen[] = {
      {" 12,5 ", 12.5},
      {"12.5", 12.5},
      {"1.234,5", 0},  // two points after the swap
      {"2E3", 2000},
      {"1e-30", 0},
      {"1e-28", 1e-28},
      {"-", 0},
      {"+", 0},
      {"1.5.2", 0},
      {"1 2", 0},
      {"", 0},
      {"   ", 0},
      {"abc", 0},
      {"#", 0},
      {"-3.5", -3.5},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {"1e400", 0},
      {"\t7\r\n", 7},
      {"1,5e2", 150},
      {"E5", 0},
      {"2E", 0},
      {"--5", 0},
      {"5-", 0},
      {"1\u00E9", 0},
  };
  for (const auto& g : gevallen) EXPECT_EQ(TekstNaarGetal(g.tekst), g.getal) << '"' << g.tekst << '"';
}

TEST_F(Numbers, TextToNumberUnderACommaSeparator) {
  FormaatDecimaalTeken = ',';
  EXPECT_EQ(TekstNaarGetal("12.5"), 12.5);  // the first point becomes the comma
  EXPECT_EQ(TekstNaarGetal("1,5"), 1.5);
  EXPECT_EQ(TekstNaarGetal("1.234,5"), 0);
}

// The filters keep both separators under every choice, so that "2,5" typed
// under a point (or "2.5" under a comma) reaches the reader whole instead of
// becoming 25; reading a number leaves the sets as they were.
TEST_F(Numbers, CharacterSetsKeepBothSeparatorsUnderEveryChoice) {
  std::string schoon;
  TekstNaarGetal("1");
  EXPECT_TRUE(VerwijderenOngeldigeTekens("1#", schoon));
  for (int keuze : {1, 2}) {
    register_.SchrijvenGeheel("KELVADRA.Instel/DecimaalScheidingsTeken", "DecimaalScheidingsTeken", keuze);
    LezenNumeriekFormaat();
    EXPECT_EQ(FormaatDecimaalTeken, keuze == 1 ? '.' : ',');
    for (const char* tekst : {"1,5", "1.5", " +1.5E-3e", "2,1E8"}) {
      EXPECT_FALSE(VerwijderenOngeldigeTekens(tekst, schoon)) << tekst << " under choice " << keuze;
      EXPECT_EQ(schoon, tekst);
      EXPECT_DOUBLE_EQ(TekstNaarGetal("2,5"), 2.5);
      EXPECT_DOUBLE_EQ(TekstNaarGetal("2.5"), 2.5);
    }
    EXPECT_TRUE(VerwijderenOngeldigeTekens("1#", schoon));
    EXPECT_TRUE(InSet(ToegestaneTekensGetal, ' '));
    EXPECT_FALSE(InSet(ToegestaneTekensGetalZonderSpatie, ' '));
    EXPECT_TRUE(InSet(ToegestaneTekensGetalZonderSpatie, '.'));
    EXPECT_TRUE(InSet(ToegestaneTekensGetalZonderSpatie, ','));
    EXPECT_FALSE(InSet(ToegestaneTekensGetal, U'\u0131'));  // a code above 255 is never a member
  }
}

TEST_F(Numbers, InputFiltersRemoveOneCharacterPerCall) {
  std::string schoon;
  EXPECT_TRUE(VerwijderenOngeldigeTekens("1a2b", schoon));
  EXPECT_EQ(schoon, "1a2");  // the last offender goes; the edit box calls again
  EXPECT_EQ(opname_.piepen, (std::vector<platform::PiepSoort>(2, platform::PiepSoort::Uitroep)));
  EXPECT_TRUE(VerwijderenOngeldigeTekens("1\u00E92", schoon));
  EXPECT_EQ(schoon, "12");  // a character of two bytes goes as a whole
  EXPECT_FALSE(VerwijderenOngeldigeTekens("12.5", schoon));
  EXPECT_EQ(schoon, "12.5");

  std::string tekst = "a1b2";
  VerwijderenNietCijfers(tekst);
  EXPECT_EQ(tekst, "12");
  tekst = "1 2\u00E93-";
  VerwijderenNietCijfers(tekst);
  EXPECT_EQ(tekst, "1 23");
  EXPECT_EQ(opname_.piepen.size(), 3u);  // the digit filter never beeps
}

TEST_F(Numbers, FormatSettingsSurviveAWriteAndAFreshRead) {
  NumeriekeInstellingen.WindowsDecimaalScheidingsTeken = ',';
  LezenNumeriekFormaat();  // nothing stored: exponent, left-aligned, the system's separator
  EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, 0);
  EXPECT_EQ(UitlijnTeken, "-");
  EXPECT_EQ(FormaatDecimaalTeken, ',');

  const int& getoond = venster_.getoond;
  NumeriekeInstellingen.UitvoerNumeriekFormaat = 2;
  NumeriekeInstellingen.DecimaalScheidingsTeken = 1;
  UitlijnTeken = "";
  OpslaanEnTonenNumeriekFormaat();
  EXPECT_EQ(FormaatDecimaalTeken, '.');
  EXPECT_EQ(getoond, 1);

  NumeriekeInstellingen = {};
  UitlijnTeken = "-";
  LezenEnTonenNumeriekFormaat();
  EXPECT_EQ(NumeriekeInstellingen.UitvoerNumeriekFormaat, 2);
  EXPECT_EQ(NumeriekeInstellingen.DecimaalScheidingsTeken, 1);
  EXPECT_EQ(UitlijnTeken, "");
  EXPECT_EQ(getoond, 2);
  // Stored where the other versions look, whatever the case of the names.
  EXPECT_EQ(register_.LezenGeheel("kelvadra.instel/uitvoernumeriekformaat", "UITVOERNUMERIEKFORMAAT", -1), 2);
  EXPECT_FALSE(register_.LezenLogisch("KELVADRA.Instel/Uitlijnen", "Uitlijnen", true));
}

TEST_F(Numbers, AFailedReadGoesToTheSafetyStoreAndTheErrorDialog) {
  const std::vector<std::string>& codes = diensten_.codes;
  register_.SchrijvenGeheel("KELVADRA.Instel/DecimaalScheidingsTeken", "DecimaalScheidingsTeken", 2);
  register_.SchrijvenTekst("KELVADRA.Instel/Uitlijnen", "Uitlijnen", "ja");  // not a Boolean
  LezenNumeriekFormaat();
  EXPECT_EQ(codes, std::vector<std::string>{"85"});
  ASSERT_EQ(opname_.meldingen.size(), 1u);
  EXPECT_EQ(opname_.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_EQ(opname_.meldingen[0].knoppen, platform::Knoppen(platform::Knop::OK));
  // Class name, a blank, message 4940 (empty), a blank, the error's message.
  EXPECT_EQ(opname_.meldingen[0].tekst.rfind("ERegistryException  ", 0), 0u) << opname_.meldingen[0].tekst;
  EXPECT_EQ(FormaatDecimaalTeken, '.');  // nothing applied
}

namespace {

// An independent account of the rounding rule: the value's seventeen
// significant digits as printf writes them, then rounded half away from
// zero. Digits d with exponent e stand for 0.d x 10^e, so digit i has the
// power e - 1 - i.
struct Decimaal {
  std::string d;
  int e = 0;
};

Decimaal Zeventien(double x) {
  char b[40];
  std::snprintf(b, sizeof b, "%.16e", std::fabs(x));
  return {std::string(1, b[0]) + std::string(b + 2, 16), std::atoi(std::strchr(b, 'e') + 1) + 1};
}

// Keeps the digits of power `laagste` and above. A leading zero takes a carry.
Decimaal Afronden(Decimaal r, int laagste) {
  r.d.insert(0, "0");
  r.e += 1;
  const int n = r.e - laagste;  // digits kept
  if (n < 0) return {"0", 0};
  if (n < static_cast<int>(r.d.size())) {
    const bool omhoog = r.d[n] >= '5';
    r.d.resize(n);
    for (int i = n - 1; omhoog; --i) {
      if (r.d[i] == '9') {
        r.d[i] = '0';
      } else {
        ++r.d[i];
        break;
      }
    }
  }
  return r;
}

char CijferOp(const Decimaal& r, int macht) {
  const int i = r.e - 1 - macht;
  return i >= 0 && i < static_cast<int>(r.d.size()) ? r.d[i] : '0';
}

// The exponent notation with `decimalen` decimals (" 1.23E+03", "-1.23E-03").
std::string ReferentieExponent(double x, int decimalen) {
  std::string t = x < 0 ? "-" : " ";
  if (x == 0) return " 0." + std::string(decimalen, '0') + "E+00";
  Decimaal z = Zeventien(x);
  const int macht = z.e - 1;  // the power of the first digit
  Decimaal r = Afronden(z, macht - decimalen);
  const int eerste = CijferOp(r, macht + 1) != '0' ? macht + 1 : macht;  // a carry adds a place
  t += CijferOp(r, eerste);
  t += '.';
  for (int k = 1; k <= decimalen; ++k) t += CijferOp(r, eerste - k);
  char exp[16];
  std::snprintf(exp, sizeof exp, "E%c%02d", eerste < 0 ? '-' : '+', std::abs(eerste));
  return t + exp;
}

// Fixed notation with `decimalen` decimals, "-" only when a digit is not zero.
std::string ReferentieVast(double x, int decimalen) {
  const Decimaal r = Afronden(Zeventien(x), -decimalen);
  std::string t;
  for (int p = std::max(r.e - 1, 0); p >= 0; --p)
    if (!t.empty() || CijferOp(r, p) != '0' || p == 0) t += CijferOp(r, p);
  if (decimalen > 0) t += '.';
  for (int p = -1; p >= -decimalen; --p) t += CijferOp(r, p);
  return std::signbit(x) && t.find_first_of("123456789") != std::string::npos ? "-" + t : t;
}

// Values that stress the rounding: short decimals ending in 5 (a tie for
// their shortest digits, where the seventeen digits may lie either side),
// neighbours of powers of ten, and doubles of random bits.
std::vector<double> Toetswaarden() {
  std::vector<double> w;
  std::mt19937_64 toeval(20261213);
  for (int i = 0; i < 3000; ++i) {
    const int cijfers = 1 + static_cast<int>(toeval() % 9);
    std::string m = std::to_string(toeval() % 100000000 + 100000000).substr(0, cijfers - 1) + "5";
    m.insert(1, ".");
    w.push_back(std::strtod((m + "e" + std::to_string(static_cast<int>(toeval() % 25) - 12)).c_str(), nullptr));
  }
  for (int k = -12; k <= 12; ++k) {
    const double tien = std::pow(10.0, k);
    w.insert(w.end(), {tien, std::nextafter(tien, 0.0), std::nextafter(tien, 1e300)});
  }
  for (int i = 0; i < 3000; ++i) {
    const double mantisse = static_cast<double>(toeval() >> 11) / 9007199254740992.0;  // [0, 1)
    w.push_back(std::ldexp(mantisse, static_cast<int>(toeval() % 80) - 40));
  }
  w.insert(w.end(), {0.15, 0.25, 0.35, 2.675, 1.005, 1e22, 9.9999999999999995, 0.125, 5e-324, 1.7976931348623157e308});
  const std::size_t n = w.size();
  for (std::size_t i = 0; i < n; ++i) w.push_back(-w[i]);
  return w;
}

}  // namespace

TEST_F(Numbers, EveryNumberRoundsItsSeventeenDigitsOnce) {
  // However the formatter gets its digits, the report must show what
  // rounding the seventeen digits printf gives would show: the golden
  // reports were written so.
  for (const double x : Toetswaarden()) {
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    for (int soort = 8; soort <= 14; ++soort)
      ASSERT_EQ(FormaterenGetal(x, soort, 0, 0), ReferentieExponent(x, soort - 7)) << x << " kind " << soort;
    if (std::fabs(x) > 1e20) continue;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
    for (int decimalen = 0; decimalen <= 18; ++decimalen)
      ASSERT_EQ(FormaterenGetal(x, 0, 0, decimalen), ReferentieVast(x, decimalen)) << x << " decimals " << decimalen;
  }
}
