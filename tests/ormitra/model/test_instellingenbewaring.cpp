// Every option of the settings windows survives a save and a reopen: one
// option at a time is set away from what the example holds, the project is
// saved, a new problem is made, the file is read again and the option must
// be back, with the rest of the file unchanged. Each option is walked with
// the wall's levels given as depths below its top and as levels against the
// survey datum.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tests/support/TijdelijkeMap.h"

using namespace ormitra;

namespace {

// One option as the user sets it in a window: Zetten gives it a value the
// example does not have (together with the values the option brings along),
// Waarde reads back everything that must survive. Numbers are short
// decimals, which the file's 15 digits give back to the bit.
struct TOptie {
  // Becomes the first part of the test's name, so it must be unique in the table and hold only
  // letters and digits, as GoogleTest accepts no blanks or hyphens there.
  const char* Naam;
  // Works directly on the global problem data and takes no arguments. The result must differ from
  // the example in at least one number that Waarde returns, otherwise the test stops at its
  // ASSERT_NE.
  std::function<void()> Zetten;
  // Called several times per test, and the results are compared as whole vectors. Switches are
  // returned as 0 or 1. An entry may also return values that Zetten leaves alone, which shows that
  // saving one option does not disturb a related one.
  std::function<std::vector<double>()> Waarde;
};

// Turns switches into 0.0 and 1.0 so that they share the vector type of the numeric options. The
// braces select the iterator-range constructor, because the list's pointers do not convert to
// double.
std::vector<double> B(std::initializer_list<bool> v) { return {v.begin(), v.end()}; }

// The table is a static inside the function, built at the first call, so the registration of the
// suite can ask for its size whatever the order in which global objects are initialised. A test
// parameter is an index into this table, and one new entry gives two new tests.
const std::vector<TOptie>& Opties() {
  static const std::vector<TOptie> opties = {
      // The various set-ups window.
      {"ProbabilisticWithAllMechanisms",
       [] {
         Rekenopties.ProbabilistischeBerekening = true;
         // Has to be a reference: with a plain auto the values would go into a copy and the global
         // settings would stay as they were.
         auto& k = Kansinstellingen;
         k.LogNormaleGrondeigenschappen = true;
         k.BezwijkMechanisme = 4;
         // Three different values, so that places exchanged between writing and reading show up in
         // the comparison.
         k.AfbreekfoutBetrouwbaarheidsfunctie = {0.11, 0.12, 0.13};
         k.AfbreekfoutBeta = {0.021, 0.022, 0.023};
         k.DifferentieGrootteAlfa = 0.075;
       },
       [] {
         const auto& k = Kansinstellingen;
         return std::vector<double>{double(Rekenopties.ProbabilistischeBerekening), double(k.LogNormaleGrondeigenschappen),
                                    double(k.BezwijkMechanisme), k.AfbreekfoutBetrouwbaarheidsfunctie[1],
                                    k.AfbreekfoutBetrouwbaarheidsfunctie[2], k.AfbreekfoutBetrouwbaarheidsfunctie[3],
                                    k.AfbreekfoutBeta[1], k.AfbreekfoutBeta[2], k.AfbreekfoutBeta[3],
                                    k.DifferentieGrootteAlfa};
       }},
      {"SoilLeftAndRightCorrelated",
       [] {
         Rekenopties.ProbabilistischeBerekening = true;
         Kansinstellingen.GrondLinksRechtsGecorreleerd = true;
       },
       [] { return B({Rekenopties.ProbabilistischeBerekening, Kansinstellingen.GrondLinksRechtsGecorreleerd}); }},
      {"NumberOfPhases", [] { AantalBouwfasen += 1; }, [] { return std::vector<double>{double(AantalBouwfasen)}; }},
      {"SoilConstantAtAllPhases", [] { Rekenopties.GrondConstantAlleBouwfasen = !Rekenopties.GrondConstantAlleBouwfasen; },
       [] { return B({Rekenopties.GrondConstantAlleBouwfasen}); }},
      {"TrilinearSprings",
       [] {
         // The switch and its two factors are set together here; TrilinearBendFactorsWhileLinear
         // sets the same factors without touching the switch.
         Rekenopties.NietLineaireBeddingstijfheid = true;
         Grondinvoer.TriLineairKnikpuntA = 0.35;
         Grondinvoer.TriLineairKnikpuntB = 0.65;
       },
       [] {
         return std::vector<double>{double(Rekenopties.NietLineaireBeddingstijfheid), Grondinvoer.TriLineairKnikpuntA,
                                    Grondinvoer.TriLineairKnikpuntB};
       }},
      {"StressDependentSprings", [] { Rekenopties.ConstanteBeddingstijfheid = false; },
       [] { return B({Rekenopties.NietLineaireBeddingstijfheid, Rekenopties.ConstanteBeddingstijfheid}); }},
      {"CoefficientsByHand", [] { Rekenopties.LabdasDoorProgramma = false; },
       [] { return B({Rekenopties.LabdasDoorProgramma}); }},
      {"StraightPassiveSlipPlanes", [] { Grondinvoer.GekromdePassieveGlijvlakken = false; },
       [] { return B({Rekenopties.LabdasDoorProgramma, Grondinvoer.GekromdePassieveGlijvlakken}); }},
      {"PassiveCoefficientsLimited",
       [] {
         Rekenopties.LabdasDoorProgramma = false;
         Rekenopties.PassieveLabdasBeperken = true;
         Rekenopties.GrensPassieveLabdas = 7.25;
       },
       [] {
         return std::vector<double>{double(Rekenopties.LabdasDoorProgramma), double(Rekenopties.PassieveLabdasBeperken),
                                    Rekenopties.GrensPassieveLabdas};
       }},
      // The data of the way not taken, kept while the other way is chosen.
      {"TrilinearBendFactorsWhileLinear",
       [] {
         Grondinvoer.TriLineairKnikpuntA = 0.35;
         Grondinvoer.TriLineairKnikpuntB = 0.65;
       },
       [] {
         // The untouched switch is returned as well: the factors must come back without the read
         // turning the trilinear springs on.
         return std::vector<double>{double(Rekenopties.NietLineaireBeddingstijfheid), Grondinvoer.TriLineairKnikpuntA,
                                    Grondinvoer.TriLineairKnikpuntB};
       }},
      {"TrilinearSpringsWhileLinear", [] { Grondlagen.K2OnderLinks[1][1] = 7500; },
       [] { return std::vector<double>{double(Rekenopties.NietLineaireBeddingstijfheid), Grondlagen.K2OnderLinks[1][1]}; }},
      {"StretchWhileSpringsConstant", [] { Grondlagen.LineaireRekRechts[1][0] = 0.25; },
       [] { return std::vector<double>{double(Rekenopties.ConstanteBeddingstijfheid), Grondlagen.LineaireRekRechts[1][0]}; }},
      {"ConstantSpringsWhileStressDependent",
       [] {
         // The mirror image of the case before: here the stress-dependent way is chosen, and a
         // stiffness belonging to the constant way must still reach the file.
         Rekenopties.ConstanteBeddingstijfheid = false;
         Grondlagen.VeerstijfheidBovenLinks[1][0] = 5500;
       },
       [] {
         return std::vector<double>{double(Rekenopties.ConstanteBeddingstijfheid), Grondlagen.VeerstijfheidBovenLinks[1][0]};
       }},
      {"AnglesWhileCoefficientsByHand",
       [] {
         Rekenopties.LabdasDoorProgramma = false;
         Grondinvoer.GekromdePassieveGlijvlakken = false;
         Grondlagen.PhiLinks[1][1] = 31.5;
         Grondlagen.DeltaActiefLinks[1][1] = 21.5;
         // A negative angle, so that a lost sign would be noticed. The three values also cover
         // both sides of the wall and two different rows.
         Grondlagen.DeltaPassiefRechts[1][0] = -11.5;
       },
       [] {
         const auto& g = Grondlagen;
         return std::vector<double>{double(Rekenopties.LabdasDoorProgramma), double(Grondinvoer.GekromdePassieveGlijvlakken),
                                    g.PhiLinks[1][1], g.DeltaActiefLinks[1][1], g.DeltaPassiefRechts[1][0]};
       }},
      {"TypedCoefficientsWhileComputed",
       [] {
         Grondlagen.LabdaActiefLinks[1][1] = 0.45;
         Grondlagen.LabdaPassiefRechts[1][0] = 3.75;
       },
       [] {
         const auto& g = Grondlagen;
         return std::vector<double>{double(Rekenopties.LabdasDoorProgramma), g.LabdaActiefLinks[1][1],
                                    g.LabdaPassiefRechts[1][0]};
       }},
      {"PassiveLimitWhileOff", [] { Rekenopties.GrensPassieveLabdas = 4.5; },
       [] {
         return std::vector<double>{double(Rekenopties.PassieveLabdasBeperken), Rekenopties.GrensPassieveLabdas};
       }},
      {"ExtraSoilStressesAloneWithTheirValues",
       [] {
         // Switches on the soil stresses and leaves the water stresses alone. Waarde returns both
         // switches, so a file that kept one shared flag for the two would fail here.
         Rekenopties.ExtraGrondspanningen = true;
         Grondlagen.ExtraGrondspanningBovenLinks[1][1] = 12.5;
       },
       [] {
         return std::vector<double>{double(Rekenopties.ExtraGrondspanningen), double(Rekenopties.ExtraWaterspanningen),
                                    Grondlagen.ExtraGrondspanningBovenLinks[1][1]};
       }},
      {"ExtraStressValuesWhileOff", [] { Grondlagen.ExtraWaterspanningOnderRechts[1][0] = -3.25; },
       [] {
         // The two switches are folded into one number, which is 0 when both are off. The typed
         // stress must survive without the read switching either of them on.
         return std::vector<double>{double(Rekenopties.ExtraGrondspanningen || Rekenopties.ExtraWaterspanningen),
                                    Grondlagen.ExtraWaterspanningOnderRechts[1][0]};
       }},
      {"ExtraSoilAndWaterStresses",
       [] { Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = true; },
       [] { return B({Rekenopties.ExtraGrondspanningen, Rekenopties.ExtraWaterspanningen}); }},
      {"SeepageGradient", [] { Rekenopties.InvloedVerhang = true; }, [] { return B({Rekenopties.InvloedVerhang}); }},
      {"BentSurface", [] { Rekenopties.GekniktMaaiveld = true; }, [] { return B({Rekenopties.GekniktMaaiveld}); }},
      {"InclinedWallAndSurface",
       [] {
         Rekenopties.HellendeWandMaaiveld = true;
         Wand.HellingWand = 4.5;
       },
       [] { return std::vector<double>{double(Rekenopties.HellendeWandMaaiveld), Wand.HellingWand}; }},
      {"WallFrictionActiveAndPassiveApart",
       [] { Rekenopties.WandwrijvingActiefGelijkPassief = !Rekenopties.WandwrijvingActiefGelijkPassief; },
       [] { return B({Rekenopties.WandwrijvingActiefGelijkPassief}); }},
      {"SinglePileWithShellFactorsByHand",
       [] {
         Rekenopties.EnkelePaal = true;
         // Set for the left side alone; the right side is returned too, so that a read which
         // copies one side to the other is caught.
         Grondlagen.HandmatigeSchelpfactorLinks = true;
       },
       [] {
         return B({Rekenopties.EnkelePaal, Grondlagen.HandmatigeSchelpfactorLinks, Grondlagen.HandmatigeSchelpfactorRechts});
       }},
      {"DiaphragmWall", [] { Wand.DamwandGekozen = false; }, [] { return B({Wand.DamwandGekozen}); }},
      {"CentralSafetyCoefficients",
       [] {
         Rekenopties.CentraleVeiligheidDamwand = 1.65;
         Rekenopties.CentraleVeiligheidAnker = 1.55;
         Rekenopties.CentraleVeiligheidGrond = 1.35;
       },
       [] {
         return std::vector<double>{Rekenopties.CentraleVeiligheidDamwand, Rekenopties.CentraleVeiligheidAnker,
                                    Rekenopties.CentraleVeiligheidGrond};
       }},
      // The classic bending factor of a diaphragm wall, typed while the wall is
      // still a sheet pile wall.
      {"ClassicBendingFactorDiaphragmWall", [] { Wand.DiepwandEig.GammaBuigingKlassiek = 1.45; },
       [] { return std::vector<double>{Wand.DiepwandEig.GammaBuigingKlassiek}; }},
      {"PartialFactorsEn1997", [] { Rekenopties.KlassiekeCoefficienten = false; },
       [] { return B({Rekenopties.KlassiekeCoefficienten}); }},
      {"DutchAnnex", [] { Rekenopties.NationaleBijlage[1] = !Rekenopties.NationaleBijlage[1]; },
       [] { return B({Rekenopties.NationaleBijlage[1]}); }},
      {"UkAnnex", [] { Rekenopties.NationaleBijlage[2] = !Rekenopties.NationaleBijlage[2]; },
       [] { return B({Rekenopties.NationaleBijlage[2]}); }},
      {"ReliabilityClass",
       [] {
         Rekenopties.NationaleBijlage[1] = true;
         // Waarde returns the class and not the annex switch set with it, so the ASSERT_NE of the
         // test rests on the example having a class other than 3.
         EurocodeInstellingen.BetrouwbaarheidsKlasse = 3;
       },
       [] { return std::vector<double>{double(EurocodeInstellingen.BetrouwbaarheidsKlasse)}; }},
      {"DesignApproach",
       [] { EurocodeInstellingen.OntwerpMethode = EurocodeInstellingen.OntwerpMethode == 3 ? 1 : 3; },
       [] { return std::vector<double>{double(EurocodeInstellingen.OntwerpMethode)}; }},
      {"EveryPartialFactorAndTheSteelFactor",
       [] {
         // Gives every factor its own value: k = 0 gives 1.01, k = 1 gives 1.02, k = 20 gives
         // 1.21, so two exchanged factors are noticed. Dividing a whole number by 100 yields the
         // double nearest to the short decimal, the same one that reading its text yields; adding
         // up steps of 0.01 could end a bit away and fail the exact comparison.
         for (int k = 0; k < AantalPartieleFactoren; ++k) EurocodeInstellingen.PartieleFactoren[k] = (101 + k) / 100.0;
       },
       [] {
         std::vector<double> v;
         for (int k = 0; k < AantalPartieleFactoren; ++k) v.push_back(EurocodeInstellingen.PartieleFactoren[k]);
         return v;
       }},
      {"GeometricDeviations",
       [] {
         auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
         // Phases count from 1, unlike the partial factors above, which count from 0. Phase 1 gets
         // 0.1, 0.2 and 0.25, phase 2 gets 0.2, 0.4 and 0.5, so within a phase the three
         // deviations differ.
         for (int p = 1; p <= AantalFasen(); ++p) {
           a.ExtraKerendeHoogte[p] = p / 10.0;
           a.AfwijkingLaagWater[p] = p / 5.0;
           a.AfwijkingHoogWater[p] = p / 4.0;
         }
       },
       [] {
         std::vector<double> v;
         const auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
         // The length of the result follows the phase count at the time of the call, so a phase
         // lost in the file makes the vectors unequal even if the remaining values are right.
         for (int p = 1; p <= AantalFasen(); ++p)
           v.insert(v.end(), {a.ExtraKerendeHoogte[p], a.AfwijkingLaagWater[p], a.AfwijkingHoogWater[p]});
         return v;
       }},
  };
  return opties;
}

// The two ways of giving the wall's levels.
enum class Niveaus { Diepten,
                     // SetUp turns this into the NiveausTovNAP switch plus a wall top of 1.75;
                     // under Diepten the example stays as it was made.
                     TovNAP };

// The parameter pairs an index into Opties() with the way the levels are given. The problem data
// are globals shared by the whole process, so SetUp builds the example afresh for each test
// instead of relying on what an earlier test left.
class SettingsKept : public ::testing::TestWithParam<std::tuple<std::size_t, Niveaus>> {
 protected:
  void SetUp() override {
    // The store held in memory goes in first, so that the steps after it use that one. The call
    // hands back the previous store, which TearDown needs.
    vorigRegister_ = platform::InstallerenInstellingen(&register_);
    // Saved before the language choice below, so that TearDown can put back the value from before
    // it.
    taal_ = TaalBasis;
    TaalNummer = 2;
    TaalKeuze();
    // The example is written into the current folder.
    VoorbeeldEenvoudig();
    // Comes after the example has been written, so ExampleSimple.ormjob does not contain this
    // change; the file saved by the test itself does.
    if (std::get<1>(GetParam()) == Niveaus::TovNAP) {
      Rekenopties.NiveausTovNAP = true;
      Wand.BovenkantWandNAP = 1.75;
    }
  }
  void TearDown() override {
    // Must happen here, before the fixture's members are destroyed: the process would otherwise
    // keep a pointer to register_ after its end.
    platform::InstallerenInstellingen(vorigRegister_);
    TaalBasis = taal_;
    // Some options turn these two switches on; they are cleared so that later tests in the same
    // process do not start with them.
    Rekenopties.ProbabilistischeBerekening = false;
    Rekenopties.GekniktMaaiveld = false;
  }
  // Saves, makes a new problem (as the program does before a read) and reads
  // the file back; false when either failed.
  bool OpslaanEnHeropenen() {
    const std::string pad = (map_ / "options.ormjob").string();
    bool fout = false;
    WegschrijvenProjectBestand(pad, fout);
    if (fout) return false;
    // Taken while the globals still hold the option as set, because Heropenen overwrites them. The
    // test compares this text with the one produced after the read.
    geschreven_ = ProjectbestandTekst();
    return Heropenen(pad);
  }
  // Also used by itself to read the example's own file, so it makes no assumption about which
  // project was in memory before.
  bool Heropenen(const std::string& pad) {
    // Cleared by hand ahead of the new problem, so that a switch still on from the option cannot
    // pass for one that was read from the file.
    Rekenopties.ProbabilistischeBerekening = Rekenopties.GekniktMaaiveld = false;
    InitialiserenInvoer();
    bool fout = false;
    InlezenProjectBestand(pad, fout);
    return !fout;
  }

  // Declared before werkmap_, which is built from it. Members are destroyed in reverse order, so
  // the working-folder block ends before the folder object does. Both exist before SetUp runs,
  // which is why the example ends up in this folder.
  test::TijdelijkeMap map_{"instellingen"};
  test::WerkmapBlok werkmap_{map_};
  std::string geschreven_;
  platform::OpnameKoppeling opname_;
  // Built from opname_ and therefore declared after it; from here on messages are recorded in
  // opname_.meldingen, where the test looks for them.
  platform::HaakBlok blok_{opname_};
  platform::GeheugenRegister register_;
  platform::Register* vorigRegister_ = nullptr;
  int taal_ = 0;
};

TEST_P(SettingsKept, AfterSaveAndReopen) {
  const TOptie& optie = Opties()[std::get<0>(GetParam())];
  // Read after SetUp and before the change. It serves twice: to prove that Zetten changes
  // something, and as the expected result when the example's file is read at the end.
  const std::vector<double> voor = optie.Waarde();
  optie.Zetten();
  const std::vector<double> gezet = optie.Waarde();
  // A case that sets what the example holds already would prove nothing.
  ASSERT_NE(gezet, voor) << optie.Naam;
  // Copied into locals, since the reopening replaces the globals they come from.
  const bool nap = Rekenopties.NiveausTovNAP;
  const double bovenkant = Wand.BovenkantWandNAP;

  // A failed save or read stops the test, as the comparisons below would then look at a
  // half-filled problem. The last recorded message is shown as the reason; the check for an empty
  // list is needed because back() on an empty vector is undefined.
  ASSERT_TRUE(OpslaanEnHeropenen()) << (opname_.meldingen.empty() ? "" : opname_.meldingen.back().tekst);
  EXPECT_EQ(optie.Waarde(), gezet) << optie.Naam;
  EXPECT_EQ(Rekenopties.NiveausTovNAP, nap);
  // The top level is demanded back only in the runs that give levels against the datum, where
  // SetUp gave it a value of its own.
  if (nap) {
    EXPECT_EQ(Wand.BovenkantWandNAP, bovenkant);
  }
  // What was read writes the same file again: nothing else was lost either.
  EXPECT_EQ(ProjectbestandTekst(), geschreven_) << optie.Naam;

  // The example's own file, written before the option was set, gives the
  // example's value back: nothing stays behind from the project read before.
  ASSERT_TRUE(Heropenen((map_ / "ExampleSimple.ormjob").string()));
  // Valid for both ways of giving the levels: the switch and wall top that SetUp may add are not
  // among the values any option returns.
  EXPECT_EQ(optie.Waarde(), voor) << optie.Naam;
  EXPECT_TRUE(opname_.meldingen.empty());
}

// Range leaves out its upper bound, so the indices run from 0 to size - 1. Combine pairs each
// index with both ways of giving the levels, which makes twice as many tests as there are options.
INSTANTIATE_TEST_SUITE_P(EveryOption, SettingsKept,
                         ::testing::Combine(::testing::Range<std::size_t>(0, Opties().size()),
                                            ::testing::Values(Niveaus::Diepten, Niveaus::TovNAP)),
                         [](const auto& geval) {
                           // Builds names such as DutchAnnex_Depths and DutchAnnex_Levels. The
                           // suffix keeps the two runs of one option apart, as GoogleTest requires
                           // unique names within a suite.
                           return std::string(Opties()[std::get<0>(geval.param)].Naam) +
                                  (std::get<1>(geval.param) == Niveaus::TovNAP ? "_Levels" : "_Depths");
                         });

}  // namespace
