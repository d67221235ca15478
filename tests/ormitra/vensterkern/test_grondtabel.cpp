// The soil table without the window: the check of the stored soil data with
// its composed messages, and the reading of soil tables from text files.
#include <gtest/gtest.h>

#include <functional>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/vensterkern/Grondtabel.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra::test {
namespace {

// Layer 2 (row index 1) of phase 2, where the table below puts its faults.
double& D(LAAG* t) { return (*t)[2][1]; }

// Levels to the datum: every layer top 0 and -5, sound.
void NAP() {
  // Depths count downwards from 0, but levels to the datum count upwards, so the second layer of
  // the sound soil must go from 5 to -5 once this option is on. A case calls this before it sets
  // its own fault: after it, D(z.Diepte) = 0.5 would be overwritten with -5 again.
  Rekenopties.NiveausTovNAP = true;
  // Both sides and both phases are turned round. A leftover 5 below a top of 0 would itself be an
  // error, and could be reported in place of the one the case is about.
  for (bool l : {true, false})
    for (int p = 1; p <= 2; ++p) (*GrondZijde(l).Diepte)[p][1] = -5;
}

// Fixture for the check of the stored soil. The check takes no soil as an argument: it reads the
// global input records, so the fixture fills them with soil that passes, and a test then changes a
// value or two and looks at the verdict and the message.
class SoilCheck : public ::testing::Test {
 protected:
  // Also called by hand inside the test loops, not just by the framework. It must therefore put
  // back whatever a case can disturb; a case that touches a new option or column needs that value
  // set here as well, or its fault leaks into the following cases.
  void SetUp() override {
    // Language 2 goes with the English texts that the tests compare with. The number is set before
    // TaalKeuze is called, and both come before any message is composed.
    TaalNummer = 2;
    TaalKeuze();
    // Runs ahead of the assignments below, so that these have the last word on the options and the
    // soil.
    InitialiserenInvoer();
    // Fixed format: the wall top 1 shows "    1.000", a slope 40 "   40.000".
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 1;
    UitlijnTeken = "";
    // The expected messages hold numbers such as 1.000 and 40.000, so the decimal sign is fixed
    // here and does not depend on what was set earlier.
    FormaatDecimaalTeken = '.';
    // With two phases a fault can be put in the second one, so that the phase number in a message
    // has to come from the faulty phase and cannot simply be the first.
    AantalBouwfasen = 2;
    // The phases are checked separately. When this is true a fault in phase 2 goes unnoticed, as
    // the test on the same soil for all phases shows.
    Rekenopties.GrondConstantAlleBouwfasen = false;
    // Keeps the Labda values out of the check; the cases about Labda set this to false before they
    // spoil a value.
    Rekenopties.LabdasDoorProgramma = true;
    // The case about the linear stretch has to set this to false before a stretch of 0 is
    // reported. The cases on the secant values leave it true and only switch on the non-linear
    // option.
    Rekenopties.ConstanteBeddingstijfheid = true;
    Rekenopties.NietLineaireBeddingstijfheid = false;
    // The layer tops are depths here, growing downwards from 0 to 5. Cases that need levels switch
    // this on through NAP(), which also turns the layers round.
    Rekenopties.NiveausTovNAP = false;
    Rekenopties.HellendeWandMaaiveld = false;
    // Matters to the cases with levels to the datum: a first layer at 2 lies above this top and is
    // refused, one at exactly 1 is accepted.
    Wand.BovenkantWandNAP = 1;
    // Two sound layers per phase and side, counted as the window counts
    // them (the number of rows).
    for (bool links : {true, false}) {
      // The members of z are pointers to the tables of one side, so writing through this const
      // reference changes the shared records themselves. The tests that write to Grondlagen
      // directly reach the same soil.
      const TGrondZijde& z = GrondZijde(links);
      // Phases are counted from 1 and rows from 0: [2][1] is phase 2, layer 2, which is also how
      // the messages number them.
      for (int p = 1; p <= 2; ++p) {
        (*z.Aantal)[p] = 2;
        // The values leave room on both sides of the rules: dry 16 is below saturated 18, active
        // delta 20 below phi 30, and the Labdas rise from 0.3 through 0.5 to 3. One changed value
        // is thus usually enough to break exactly one rule.
        for (int l = 0; l <= 1; ++l) {
          (*z.Diepte)[p][l] = 5 * l;
          (*z.Droog)[p][l] = 16;
          (*z.Nat)[p][l] = 18;
          (*z.Phi)[p][l] = 30;
          (*z.DeltaActief)[p][l] = 20;
          (*z.DeltaPassief)[p][l] = -20;
          (*z.Cohesie)[p][l] = 0;
          (*z.VeerBoven)[p][l] = 1000;
          (*z.VeerOnder)[p][l] = 1000;
          (*z.Rek)[p][l] = 1;
          (*z.LabdaActief)[p][l] = 0.3;
          (*z.LabdaNeutraal)[p][l] = 0.5;
          (*z.LabdaPassief)[p][l] = 3;
          // Pairs of top and bottom stiffness for the first, second and third secant. Each pair
          // must be smaller than the one before it, so 3000, 2000, 1000 passes, while K[2] = 3000
          // equals the first secant at the top and is refused.
          const double k[6] = {3000, 3000, 2000, 2000, 1000, 1000};
          for (std::size_t i = 0; i < 6; ++i) (*z.K[i])[p][l] = k[i];
        }
      }
    }
  }
  // The records are global and outlive the fixture, so the test soil is cleared away for whatever
  // test runs next in the same program.
  void TearDown() override { InitialiserenInvoer(); }
};

// Starts each case from sound soil, adds the fault on one side and compares the whole message.
// Some cases change two values to get past an earlier check: saturated 0 alone would be reported
// as smaller than dry 16, so dry becomes -1. Likewise passive Labda 0.4 comes with active 0.4,
// which stays below neutral 0.5; the passive value then fails against active and neutral alike,
// and the text expected is the one about active.
TEST_F(SoilCheck, EveryCheckReportsWithTheTextOfItsSide) {
  struct Geval {
    // A plain function pointer, so the lambdas cannot capture anything: they work on the global
    // options and on the side handed to them. Links is needed only where a value lies outside z,
    // as with the slope of the ground level.
    void (*Zetten)(bool Links, const TGrondZijde& z);
    // Two full texts instead of one with the side filled in, because the wordings differ in more
    // than LEFT and RIGHT; see the case with active delta -5. They are compared character by
    // character, double spaces included, so a change to a stored message has to be made here too.
    std::array<const char*, 2> Tekst;  // LEFT, RIGHT
  };
  // Phase 2, layer 2 (layer 1 where the fault can only lie in the first
  // layer); the wall top at level 1.000 and a slope of 40 degrees.
  const Geval gevallen[] = {
      {[](bool l, const TGrondZijde& z) { Rekenopties.HellendeWandMaaiveld = true; (l ? Peilen.MaaiveldHellingLinks : Peilen.MaaiveldHellingRechts)[2] = 40; },
       {"The friction angle (PHI) of the first layer for construction phase no. 2 at the LEFT side is smaller than the angle of the slope:    40.000 [degrees]. This is not allowed; the slope is not stable than !!!",
        "The friction angle (PHI) of the first layer for construction phase no. 2 at the RIGHT side is smaller than the angle of the slope:   40.000 [degrees]. This is not allowed; the slope is not stable than !!!"}},
      {[](bool l, const TGrondZijde& z) { D(z.Diepte) = 0; },
       {"The coordinates of the layers at the LEFT side for construction phase no. 2 should have a successive order. Layer no.2 has a smaller or equal coordinate than layer no. 1",
        "The coordinates of the layers at the RIGHT side for construction phase no. 2 should have a successive order. Layer no.2 has a smaller or equal coordinate than layer no. 1"}},
      {[](bool l, const TGrondZijde& z) { NAP(); D(z.Diepte) = 0.5; },
       {"The coordinates of the layers at the LEFT side for construction phase no. 2 should be entered from the top side of the sheet pile wall to below ≤     1.000 The coordinate of layer no. 2 is larger or equal than that of layer no.1",
        "The coordinates of the layers at the RIGHT side for construction phase no. 2 should be entered from the top side of the sheet pile wall to below ≤     1.000 The coordinate of layer no. 2 is larger or equal than that of layer no.1"}},
      {[](bool l, const TGrondZijde& z) { NAP(); (*z.Diepte)[2][0] = 2; },
       {"The depth of layer no. 1 is for construction phase no. 2 at the LEFT side situated above the top side of the sheet pile wall: >     1.000 This is not allowed",
        "The depth of layer no. 1 is for construction phase no. 2 at the RIGHT side situated above the top side of the sheet pile wall: >     1.000 This is not allowed"}},
      {[](bool l, const TGrondZijde& z) { (*z.Diepte)[2][0] = -1; },
       {"The depth of layer no. 1 is for construction phase no. 2 at the LEFT side situated above the top side of the sheet pile wall. This is not allowed",
        "The depth of layer no. 1 is for construction phase no. 2 at the RIGHT side situated above the top side of the sheet pile wall. This is not allowed"}},
      {[](bool l, const TGrondZijde& z) { D(z.Droog) = 19; },
       {"The SAT volumetric weight has to be equal or larger the the DRY volumetric weight for construction phase no. 2. For layer no. 2 at the LEFT side, this is not right however",
        "The SAT volumetric weight has to be equal or larger the the DRY volumetric weight for construction phase no. 2. For layer no. 2 at the RIGHT side, this is not right however"}},
      {[](bool l, const TGrondZijde& z) { D(z.Droog) = -1; D(z.Nat) = 0; },
       {"The SAT volumetric weight has to be larger than zero for construction phase no. 2. For layer no. 2 at the LEFT side, this is not right however",
        "The SAT volumetric weight has to be larger than zero for construction phase no. 2. For layer no. 2 at the RIGHT side, this is not right however"}},
      {[](bool l, const TGrondZijde& z) { D(z.Droog) = 0; },
       {"The DRY volumetric weight has to be larger than zero for construction phase no. 2. For layer no. 2 at the LEFT side, this is not right however",
        "The DRY volumetric weight has to be larger than zero for construction phase no. 2. For layer no. 2 at the RIGHT side, this is not right however"}},
      // Zero friction and friction beyond 60 degrees: the range of every
      // other message about phi, in the same words.
      {[](bool l, const TGrondZijde& z) { D(z.Phi) = 0; },
       {"The friction angle (PHI) of layer no. 2 is for construction phase no. 2 at the LEFT side outside the valid range 0 < value <= 60",
        "The friction angle (PHI) of layer no. 2 is for construction phase no. 2 at the RIGHT side outside the valid range 0 < value <= 60"}},
      {[](bool l, const TGrondZijde& z) { D(z.Phi) = 61; D(z.DeltaActief) = 0; },
       {"The friction angle (PHI) of layer no. 2 is for construction phase no. 2 at the LEFT side outside the valid range 0 < value <= 60",
        "The friction angle (PHI) of layer no. 2 is for construction phase no. 2 at the RIGHT side outside the valid range 0 < value <= 60"}},
      {[](bool l, const TGrondZijde& z) { D(z.DeltaActief) = -5; },
       {"The angle of active wall friction (Delta) of layer no. 2 is for construction phase no. 2 at the LEFT side is smaller than zero",
        "The angle of active wall friction (Delta) of layer no. 2 is for construction phase no. 2 at the RIGHT side smaller than are equal to zero; a zero value would cause the error: divide by zero"}},
      {[](bool l, const TGrondZijde& z) { D(z.DeltaActief) = 35; },
       {"At the LEFT side for layer no. 2 the value of delta is larger than phi; this is not allowed",
        "At the RIGHT side for layer no. 2 the value of delta is larger than phi; this is not allowed"}},
      {[](bool l, const TGrondZijde& z) { D(z.Cohesie) = -1; },
       {"The cohesion of layer no. 2 is at the LEFT side for construction phase no. 2 smaller than zero",
        "The cohesion of layer no. 2 is at the RIGHT side for construction phase no. 2 smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { D(z.VeerBoven) = 0; },
       {"The spring stiffness constant at the LEFT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero",
        "The spring stiffness constant at the RIGHT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { D(z.VeerOnder) = 0; },
       {"The spring stiffness constant at the LEFT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero",
        "The spring stiffness constant at the RIGHT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.ConstanteBeddingstijfheid = false; D(z.Rek) = 0; },
       {"The linear stretch (the horizontal strectch) at the LEFT side in layer no. 2 is smaller or equal to zero",
        "The linear stretch (the horizontal stretch) at the RIGHT side in layer no. 2 is smaller or equal to zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.LabdasDoorProgramma = false; D(z.LabdaActief) = 0; },
       {"The value for Labda-active of construction phase no. 2 in layer no. 2 at the LEFT side is equal or smaller than zero",
        "The value for Labda-active of construction phase no. 2 in layer no. 2 at the RIGHT side is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.LabdasDoorProgramma = false; D(z.LabdaNeutraal) = 0; },
       {"The value for Labda-neutral of construction phase no. 2 in layer no. 2 at the LEFT side is equal or smaller than zero",
        "The value for Labda-neutral of construction phase no. 2 in layer no. 2 at the RIGHT side is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.LabdasDoorProgramma = false; D(z.LabdaPassief) = 0; },
       {"The value for Labda-passive of construction phase no. 2 in layer no. 2 at the LEFT side is equal or smaller than zero",
        "The value for Labda-passive of construction phase no. 2 in layer no. 2 at the RIGHT side is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.LabdasDoorProgramma = false; D(z.LabdaActief) = 0.5; },
       {"The value for Labda-neutral of construction phase no. 2 in layer no. 2 at the LEFT side is equal or smaller than Labda-active",
        "The value for Labda-neutral of construction phase no. 2 in layer no. 2 at the RIGHT side is equal or smaller than Labda-active"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.LabdasDoorProgramma = false; D(z.LabdaActief) = 0.4; D(z.LabdaPassief) = 0.4; },
       {"The value for Labda-passive of construction phase no. 2 in layer no. 2 at the LEFT side is equal or smaller than Labda-active",
        "The value for Labda-passive of construction phase no. 2 in layer no. 2 at the RIGHT side is equal or smaller than Labda-active"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.LabdasDoorProgramma = false; D(z.LabdaPassief) = 0.5; },
       {"The value for Labda-passive of construction phase no. 2 in layer no. 2 at the LEFT side is equal or smaller than Labda-neutral",
        "The value for Labda-passive of construction phase no. 2 in layer no. 2 at the RIGHT side is equal or smaller than Labda-neutral"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[0]) = 0; },
       {"The spring stiffness constant at the LEFT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero",
        "The spring stiffness constant at the RIGHT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[1]) = 0; },
       {"The spring stiffness constant at the LEFT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero",
        "The spring stiffness constant at the RIGHT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[2]) = 0; },
       {"The second secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero",
        "The second secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[2]) = 3000; },
       {"The second secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or larger than the first secant value",
        "The second secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or larger than the first secant value"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[3]) = 0; },
       {"The second secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero",
        "The second secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[3]) = 3000; },
       {"The second secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or larger than the first secant value",
        "The second secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or larger than the first secant value"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[4]) = 0; },
       {"The third secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero",
        "The third secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[4]) = 2000; },
       {"The third secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or larger than the second secant value",
        "The third secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the TOP side of layer no. 2 is equal or larger than the second secant value"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[5]) = 0; },
       {"The third secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero",
        "The third secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or smaller than zero"}},
      {[](bool l, const TGrondZijde& z) { Rekenopties.NietLineaireBeddingstijfheid = true; D(z.K[5]) = 2000; },
       {"The third secant value for the spring stiffness at the LEFT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or larger than the second secant value",
        "The third secant value for the spring stiffness at the RIGHT side of construction phase no. 2 at the BOTTOM side  of layer no. 2 is equal or larger than the second secant value"}},
  };
  std::string fout;
  // The untouched soil must pass first. If it does not, the test stops here, since the cases below
  // would then report that error instead of their own.
  ASSERT_TRUE(ControlerenGrondlagen(fout)) << fout;
  for (const Geval& g : gevallen) {
    for (bool links : {true, false}) {
      // Removes the fault and the options of the previous round. Without it a case that switched
      // on the non-linear stiffness would leave it on, with its spoiled secant value, for all that
      // follow.
      SetUp();
      // Only the chosen side is spoiled and the other stays sound, so a check that looks at the
      // wrong side either finds nothing or names the wrong side.
      g.Zetten(links, GrondZijde(links));
      // Emptied so that a text left from the previous round cannot pass for the message of this
      // one.
      fout.clear();
      // An EXPECT, so that one failing case does not keep the remaining ones from running.
      EXPECT_FALSE(ControlerenGrondlagen(fout));
      EXPECT_EQ(fout, g.Tekst[links ? 0 : 1]);
    }
  }
}

// Two faults at once give one message, the one of phase 1 on the left. As the two differ in phase
// and in side, this does not tell whether the check goes by phase or by side first.
TEST_F(SoilCheck, OnlyTheFirstErrorAndNoPhaseForTheSameSoil) {
  Grondlagen.PhiRechts[2][1] = 0;
  Grondlagen.CohesieLinks[1][1] = -1;
  std::string fout;
  EXPECT_FALSE(ControlerenGrondlagen(fout));
  EXPECT_EQ(fout, "The cohesion of layer no. 2 is at the LEFT side for construction phase no. 1 smaller than zero");
  // The same soil in all phases: phase 1 alone, messages without a phase.
  Rekenopties.GrondConstantAlleBouwfasen = true;
  // Repairs phase 1 only. The phi of 0 in phase 2 on the right is still there, and the check
  // passes all the same because phase 2 is not looked at when the soil is constant.
  Grondlagen.CohesieLinks[1][1] = 0;
  fout.clear();
  EXPECT_TRUE(ControlerenGrondlagen(fout)) << fout;
  // Dry 20 against saturated 18, now in phase 1, the one phase still examined.
  Grondlagen.GewichtDroogLinks[1][1] = 20;
  EXPECT_FALSE(ControlerenGrondlagen(fout));
  // The same sentence as in the table of cases, but without "for construction phase no.", since
  // the soil belongs to no single phase.
  EXPECT_EQ(fout,
            "The SAT volumetric weight has to be equal or larger the the DRY volumetric weight. For layer no. 2 at the "
            "LEFT side, this is not right however");
}

// A layer name the project file would read back as another (its frame, a
// heading of the layer table) is refused with the OK of the soil window: a
// layer named "&End" or "NumberOfSoilLayers" made the project unreadable.
TEST_F(SoilCheck, ALayerNameThatWouldNotReadBackIsRefused) {
  std::string fout;
  // "&End" in the middle of a longer name is harmless, and so are the blanks around it: only a
  // name that is as a whole equal to a reserved word is refused.
  Grondinvoer.LaagNaamRechts[2][1] = "  Clay, &End of the sand  ";
  EXPECT_TRUE(ControlerenGrondlagen(fout)) << fout;
  // The leading blank does not save the name. It is compared without it, and the message shows it
  // without it as well.
  Grondinvoer.LaagNaamRechts[2][1] = " NumberOfSoilLayers";
  EXPECT_FALSE(ControlerenGrondlagen(fout));
  // The expected text is composed with TekstMet from the same message number, so this pins the
  // number, the place and the name, not the wording. 6398 belongs to a heading of the layer table,
  // 6397 to the frame of the file.
  EXPECT_EQ(fout, TekstMet(6398, {"name of layer no. 2 of construction phase 2, right side", "NumberOfSoilLayers"}));
  // The faulty name on the right in phase 2 is left in place; phase 1 on the left comes earlier
  // and is the one reported.
  Grondinvoer.LaagNaamLinks[1][0] = "&End";
  EXPECT_FALSE(ControlerenGrondlagen(fout));
  // fout still held the previous message when the check was called, so equality here also shows
  // that the text is replaced and not appended to.
  EXPECT_EQ(fout, TekstMet(6397, {"name of layer no. 1 of construction phase 1, left side", "&End"}));
}

// The counterpart of the table of faults: values exactly on a limit, which must be accepted. It
// guards against a comparison that becomes too strict, such as < where <= is meant.
TEST_F(SoilCheck, LimitValuesThatPass) {
  struct Geval {
    const char* wat;
    // Takes no side, unlike the cases above: apart from the levels, which need both sides, the
    // limits are tried on the left only.
    std::function<void()> zetten;
  };
  // Several cases have a neighbour just over the limit in the table of faults: delta 30 with phi
  // 30 passes and 35 does not, phi 60 passes and 61 does not, dry 18 with saturated 18 passes and
  // 19 does not.
  const Geval gevallen[] = {
      {"a first layer at depth 0", [] { Grondlagen.LaagDiepteLinks[2][0] = 0; }},
      {"a cohesion of 0", [] { Grondlagen.CohesieLinks[2][1] = 0; }},
      {"delta equal to phi", [] { Grondlagen.DeltaActiefLinks[2][1] = 30; }},
      {"delta 0", [] { Grondlagen.DeltaActiefLinks[2][1] = 0; }},
      {"phi 60, the top of its range", [] { Grondlagen.PhiLinks[2][1] = 60; }},
      {"dry equal to saturated", [] { Grondlagen.GewichtDroogLinks[2][1] = 18; }},
      {"a top at the wall top", [] {
         Rekenopties.NiveausTovNAP = true;
         // Both layers are set on both sides and in both phases, because the depths 0 and 5 would
         // be in the wrong order as levels. The first layer then lies at 1, level with the wall
         // top, and the second at -4.
         for (bool l : {true, false})
           for (int p = 1; p <= 2; ++p) {
             (*GrondZijde(l).Diepte)[p][0] = 1;
             (*GrondZijde(l).Diepte)[p][1] = -4;
           }
       }},
      {"the passive friction is not checked", [] { Grondlagen.DeltaPassiefLinks[2][1] = 80; }},
  };
  for (const Geval& g : gevallen) {
    // Undoes the previous case, so that the limits are tried one at a time and not piled up.
    SetUp();
    g.zetten();
    std::string fout;
    EXPECT_TRUE(ControlerenGrondlagen(fout)) << g.wat << ": " << fout;
  }
}

// A data line of eleven fields in the given separator layout.
struct ImportGeval {
  const char* wat;
  std::string inhoud;
  // Handed on to LezenGrondtabel in this order. With prn the fields are split at blanks, so no
  // other separator is needed; with tri the line may carry the extra stiffness fields, up to
  // fifteen in all.
  bool prn, tri;
  int melding;         // 0: read
  std::size_t aantal;  // layers read
  bool teVeel;         // the 2466 warning
  // Counts without refusing: a layer number "1.0" adds one here, while the layer is still read and
  // melding stays 0.
  int onleesbaar;      // "Unkown error" lines
  // Field i (1-based) of the first layer read, as expected.
  std::vector<std::pair<int, std::string>> velden;
};

// A plain TEST without the fixture: the reader gets the text and two switches as arguments and
// hands back its result, so no stored soil has to be prepared.
TEST(SoilImport, SeparatorsQuotesAndErrors) {
  const std::string titel = "Layer;Name;Top;Dry;Sat;Phi;Da;Dp;C;K1;K2\r\n";
  // Fields are kept as text with blanks removed: "Soft clay" comes back as "Softclay" and "16,5"
  // keeps its comma. With every field quoted, the comma in "Clay, grey" does split, and "grey"
  // moves to field 3. A refused table yields no layers, even if its first line was sound: numbers
  // 1 and 3 for two layers give 5301 and an empty result.
  const ImportGeval gevallen[] = {
      {"semicolons with decimal commas",
       titel + "1;Soft clay;0;16,5;18;20;10;10;8;5000;5000\r\n2;Sand;7;18;20;30;20;20;0;25000;25000\r\n",
       false,
       false,
       0,
       2,
       false,
       0,
       {{1, "1"}, {2, "Softclay"}, {4, "16,5"}, {11, "5000"}}},
      {"every field quoted, commas between",
       "t\n\"1\",\"Clay, grey\",\"0\",\"16\",\"18\",\"20\",\"10\",\"10\",\"8\",\"5000\",\"5000\"\n",
       false,
       false,
       0,
       1,
       false,
       0,
       {{2, "Clay"}, {3, "grey"}}},
      {"number unquoted, text quoted: a comma inside quotes stays",
       "t\n1,\"Clay,grey\",\"0\",\"16\",\"18\",\"20\",\"10\",\"10\",\"8\",\"5000\",\"5000\"\n",
       false,
       false,
       0,
       1,
       false,
       0,
       {{1, "1"}, {2, "Clay,grey"}, {3, "0"}, {11, "5000"}}},
      {"plain commas", "t\n1,Clay,0,16,18,20,10,10,8,5000,5000\n", false, false, 0, 1, false, 0, {{2, "Clay"}, {10, "5000"}}},
      {"plain commas with a quote in a data line", "t\n1,Clay,0,16,18,20,10,10,8,5000,5000\n2,\"Sand\",1,1,1,1,1,1,1,1,1\n", false, false, 2461, 0, false, 0, {}},
      {"title line only", "Layer;Name\r\n", false, false, 5303, 0, false, 0, {}},
      {"title line and an empty line", "Layer;Name\r\n\r\n1;a;0;1;1;1;1;1;1;1;1\r\n", false, false, 5303, 0, false, 0, {}},
      {"no soil table", titel + "1;a;0;1;1;1;1;1;1;1;1\n;;;\n", false, false, 2459, 0, false, 0, {}},
      {"the table ends at ;; and what follows is ignored",
       titel + "1;a;0;1;1;1;1;1;1;1;1\n2;b;1;1;1;1;1;1;1;1;1\n3;c;2;1;1;1;1;1;1;1;1\n;;\nmore text;;;\n",
       false,
       false,
       0,
       3,
       false,
       0,
       {{2, "a"}}},
      {"a required field empty", titel + "1;a;0;1;1;1;;;1;1;1\n2;b;1;1;;1;1;1;1;1;1\n", false, false, 2462, 0, false, 0, {}},
      {"no separator in line 2", "t\n1 a 0 1 1 1 1 1 1 1 1\n", false, false, 5302, 0, false, 0, {}},
      {"thirteen fields outside the tri-linear model: no warning", titel + "1;a;0;1;1;1;1;1;1;1;1;7;8\n", false, false, 0, 1, false, 0, {{11, "1"}}},
      {"a sixteenth field in the tri-linear model: one warning",
       titel + "1;a;0;1;1;1;1;1;1;4;4;3;3;2;2;9\n2;b;1;1;1;1;1;1;1;4;4;3;3;2;2;9\n",
       false,
       true,
       0,
       2,
       true,
       0,
       {{12, "3"}, {15, "2"}}},
      {"PRN line starting with its number keeps it",
       "title\n1 Clay 0 16 18 20 10 10 8 5000 5000\n 2 Sand 7 18 20 30 20 20 0 25000 25000\n",
       true,
       false,
       0,
       2,
       false,
       0,
       {{1, "1"}, {2, "Clay"}, {11, "5000"}}},
      {"PRN: a two-word name shifts the line", "title\n1 Soft clay 0 16 18 20 10 10 8 5000 5000\n", true, false, 0, 1, false, 0, {{2, "Soft"}, {3, "clay"}, {10, "8"}}},
      {"PRN: seventeen fields warn", "title\n1 a 0 1 1 1 1 1 1 1 1 1 1 1 1 1 1\n", true, false, 0, 1, true, 0, {}},
      {"a layer number beyond the count", titel + "1;a;0;1;1;1;1;1;1;1;1\n3;b;1;1;1;1;1;1;1;1;1\n", false, false, 5301, 0, false, 0, {}},
      {"a layer number twice", titel + "1;a;0;1;1;1;1;1;1;1;1\n1;b;1;1;1;1;1;1;1;1;1\n", false, false, 5301, 0, false, 0, {}},
      {"a layer number with a decimal point", titel + "1.0;a;0;1;1;1;1;1;1;1;1\n", false, false, 0, 1, false, 1, {{1, "1.0"}}},
  };
  for (const ImportGeval& g : gevallen) {
    const TGrondImport r = LezenGrondtabel(g.inhoud, g.prn, g.tri);
    EXPECT_EQ(r.Melding, g.melding) << g.wat;
    EXPECT_EQ(r.Regels.size(), g.aantal) << g.wat;
    EXPECT_EQ(r.TeVeelGegevens, g.teVeel) << g.wat;
    EXPECT_EQ(r.OnleesbareNummers, g.onleesbaar) << g.wat;
    // Looks at the listed fields of the first layer only; an empty list leaves a case with just
    // the message and the counts.
    for (const auto& [veld, tekst] : g.velden) {
      // Must be an ASSERT: the check on the number of layers above lets the test go on, and
      // Regels[0] on an empty list would be undefined behaviour.
      ASSERT_FALSE(r.Regels.empty()) << g.wat;
      // Fields are named from 1 as in the table, but stored from 0, so field 2, the name, is
      // Velden[1].
      EXPECT_EQ(r.Regels[0].Velden[static_cast<std::size_t>(veld - 1)], tekst) << g.wat << ", field " << veld;
    }
  }
}

// Tries the limit from both sides: a full table is read completely, and one line more refuses it
// with 5304.
TEST(SoilImport, AtMostTwentySixLayers) {
  std::string inhoud = "t\n";
  // Eleven fields per line, numbered without gaps and with the top equal to the number, so that
  // nothing but the number of layers can be at fault.
  for (int k = 1; k <= MaxGrondRijen; ++k) inhoud += std::to_string(k) + ";a;" + std::to_string(k) + ";1;1;1;1;1;1;1;1\n";
  // The literal 26 also pins the value of MaxGrondRijen, which the loop above relies on.
  EXPECT_EQ(LezenGrondtabel(inhoud, false, false).Regels.size(), 26u);
  // Numbered 27 to continue the sequence; a number out of line would call for the message about
  // layer numbers, 5301, instead. If the maximum changes, this line has to change with it.
  inhoud += "27;a;27;1;1;1;1;1;1;1;1\n";
  EXPECT_EQ(LezenGrondtabel(inhoud, false, false).Melding, 5304);
}

}  // namespace
}  // namespace ormitra::test
