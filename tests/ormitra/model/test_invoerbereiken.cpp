// Typed numbers judged against the valid range of their quantity: the value
// kept, or a message that names the field and says why it was refused.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/ResourceLocalizer.h"

using namespace ormitra;

namespace {

// Pins down how a typed text becomes a stored number or a refusal. The first test sends texts
// through LezenGetypteWaarde under both decimal separators and compares the validity, the value
// and the message; the second asks BinnenBereik about a value on either side of each bound and
// compares the wording from BereikTekst. Both depend on the globals TaalBasis and
// FormaatDecimaalTeken. The fixture saves these before each test and puts them back afterwards, so
// a test may change the separator without affecting the next one.
class TypedValues : public ::testing::Test {
 protected:
  void SetUp() override {
    // The old values are saved before anything is changed; in the other order TearDown would
    // restore the test's own setting.
    taal_ = TaalBasis;
    teken_ = FormaatDecimaalTeken;
    TaalBasis = 20000;
  }
  void TearDown() override {
    TaalBasis = taal_;
    FormaatDecimaalTeken = teken_;
  }
  int taal_ = 0;
  char teken_ = '.';
};

}  // namespace

// The texts people type into the cohesion of a layer, under either chosen
// separator: what is kept, or the reason of the refusal.
TEST_F(TypedValues, TypedTextsAgainstStoredValueOrRefusal) {
  // The same name goes to the reader below, so each expected message must begin with exactly this
  // text.
  const std::string veld = CelNaam("c [kN/m2]", 1, 8);
  EXPECT_EQ(veld, "c [kN/m2], row 1, column 8");
  struct Geval {
    const char* tekst;
    bool geldig;
    double waarde;
    const char* melding;
  };
  // 1e400 and 1e308 fail for different reasons: the first does not fit in a double, the second
  // does but exceeds 100000. A range refusal repeats the number as it was typed.
  const Geval gevallen[] = {
      {"2,5", true, 2.5, ""},
      {"2.5", true, 2.5, ""},
      {" 12 ", true, 12, ""},
      {"-0", true, 0, ""},
      {"1e5", true, 1e5, ""},
      {"abc", false, 0, "c [kN/m2], row 1, column 8: \"abc\" is not a number. The earlier value is kept."},
      {"1,2,3", false, 0, "c [kN/m2], row 1, column 8: \"1,2,3\" is not a number. The earlier value is kept."},
      {"NaN", false, 0, "c [kN/m2], row 1, column 8: \"NaN\" is not a number. The earlier value is kept."},
      {"1e400", false, 0,
       "c [kN/m2], row 1, column 8: \"1e400\" is a number beyond what the program can hold. The earlier value is "
       "kept."},
      {"", false, 0, "c [kN/m2], row 1, column 8: a number is expected. The earlier value is kept."},
      {"-1", false, 0,
       "c [kN/m2], row 1, column 8: -1 lies outside the valid range 0 <= value <= 100000. The earlier value is "
       "kept."},
      {"1e308", false, 0,
       "c [kN/m2], row 1, column 8: 1e308 lies outside the valid range 0 <= value <= 100000. The earlier value is "
       "kept."},
  };
  for (char teken : {'.', ','}) {
    FormaatDecimaalTeken = teken;
    for (const Geval& g : gevallen) {
      const TGetypteWaarde w = LezenGetypteWaarde(g.tekst, TGrootheid::Cohesie, veld);
      EXPECT_EQ(w.Geldig, g.geldig) << '"' << g.tekst << "\" with " << teken;
      if (g.geldig) {
        EXPECT_EQ(w.Waarde, g.waarde) << g.tekst;
        // EXPECT_EQ cannot see this, because -0.0 == 0 is true; only the sign bit tells them
        // apart.
        EXPECT_FALSE(std::signbit(w.Waarde)) << g.tekst;  // "-0" is stored as 0
        EXPECT_TRUE(w.Melding.empty());
      } else if (teken == '.') {
        // The wording is compared under the point only; under the comma the refusal itself is
        // checked.
        EXPECT_EQ(w.Melding, g.melding);
      }
    }
  }
}

// Both sides of every bound, with NaN and the infinities outside every range.
TEST_F(TypedValues, EveryRangeHoldsItsBoundsAndNothingBeyond) {
  const double inf = std::numeric_limits<double>::infinity();
  struct Grens {
    TGrootheid g;
    double binnen, buiten;
  };
  // An included bound is itself the inside value, such as 0 against -1e-9. An excluded one is the
  // outside value: for EModulus 1e-9 passes and 0 does not.
  const Grens grenzen[] = {
      {TGrootheid::Peil, -1e6, -1.000001e6},
      {TGrootheid::Peil, 1e6, 1.000001e6},
      {TGrootheid::Volumegewicht, 0, -1e-9},
      {TGrootheid::Volumegewicht, 1000, 1000.001},
      {TGrootheid::VolumegewichtWater, 1e-9, 0},
      {TGrootheid::VolumegewichtWater, 1000, 1000.001},
      {TGrootheid::Wrijvingshoek, 1e-9, 0},
      {TGrootheid::Wrijvingshoek, 60, 60.0001},
      {TGrootheid::Wandwrijving, 0, -1e-9},
      {TGrootheid::Wandwrijving, 60, 60.0001},
      {TGrootheid::Cohesie, 0, -1e-9},
      {TGrootheid::Cohesie, 1e5, 1.00001e5},
      {TGrootheid::Labda, 0, -1e-9},
      {TGrootheid::Labda, 1000, 1000.001},
      {TGrootheid::Beddingsconstante, 0, -1e-9},
      {TGrootheid::Beddingsconstante, 1e10, 1.00001e10},
      {TGrootheid::Rek, 0, -1e-9},
      {TGrootheid::Rek, 1e6, 1.000001e6},
      {TGrootheid::EModulus, 1e-9, 0},
      {TGrootheid::EModulus, 1e10, 1.00001e10},
      {TGrootheid::Getal, 1e308, inf},
      {TGrootheid::Getal, -1e308, -inf},
  };
  for (const Grens& g : grenzen) {
    EXPECT_TRUE(BinnenBereik(g.g, g.binnen)) << BereikTekst(g.g) << " " << g.binnen;
    EXPECT_FALSE(BinnenBereik(g.g, g.buiten)) << BereikTekst(g.g) << " " << g.buiten;
    // Every ordered comparison with NaN is false, so a check written as "below or above the
    // bounds" would let it through.
    EXPECT_FALSE(BinnenBereik(g.g, std::nan("")));
  }
  EXPECT_EQ(BereikTekst(TGrootheid::EModulus), "0 < value <= 10000000000");
  // Getal accepts any finite number, so its text shows no bounds.
  EXPECT_EQ(BereikTekst(TGrootheid::Getal), "value");
  FormaatDecimaalTeken = ',';
  EXPECT_EQ(BereikTekst(TGrootheid::Peil), "-1000000 <= value <= 1000000");
}
