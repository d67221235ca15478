// The check before a calculation: one small faulty project per rule gives
// exactly its numbered lines; a correct project gives none. The error list
// numbers its lines until it is closed.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "Projecten.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/model/Runtoestandwissen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/InvoerControle.h"
#include "platform/Koppeling.h"

using namespace ormitra;

namespace {

std::string T(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }
// A number inside a sentence: without the blanks of its field.
std::string Kaal(double x) {
  std::string t = F(x);
  t.erase(0, t.find_first_not_of(' '));
  return t;
}

// Friction angle and passive wall friction (held negative) of a row, all phases.
void Hoeken(bool rechts, int rij, double phi, double deltaP) {
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    (rechts ? Grondlagen.PhiRechts : Grondlagen.PhiLinks)[p][rij] = phi;
    (rechts ? Grondlagen.DeltaPassiefRechts : Grondlagen.DeltaPassiefLinks)[p][rij] = -deltaP;
  }
}

// The base project's levels as levels relative to the datum, the top of the
// wall at Top: every depth d becomes Top - d.
void Datumniveaus(double Top) {
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = Top;
  for (int p = 1; p <= 2; ++p)
    for (double* x : {&Peilen.MaaiveldLinks[p], &Peilen.MaaiveldRechts[p], &Peilen.Grondwaterstand[1][p],
                      &Peilen.Grondwaterstand[2][p]})
      *x = Top - *x;
}

class InputCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
  }
  void TearDown() override { testprojecten::VastleggenInstellingen(); }

  std::vector<std::string> Controleren() {
    SluitenFoutlijst(LopendeRun().Foutlijst);
    LopendeRun().Foutlijst.Meldingen.clear();
    bool fout = true;
    ControlerenInvoer(InvoerRecords, fout);
    EXPECT_EQ(fout, !LopendeRun().Foutlijst.Meldingen.empty());
    return LopendeRun().Foutlijst.Meldingen;
  }
};

}  // namespace

TEST_F(InputCheck, CorrectProjectGivesNoLineAndOpensNoList) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  EXPECT_TRUE(Controleren().empty());
  EXPECT_FALSE(LopendeRun().Foutlijst.Open);
  EXPECT_TRUE(opname.piepen.empty());
}

TEST_F(InputCheck, EveryRuleGivesExactlyItsNumberedLines) {
  struct Geval {
    const char* regel;
    std::function<void()> maken;
    std::function<std::vector<std::string>()> verwacht;
  };
  const std::vector<Geval> gevallen = {
      {"diaphragm wall: compression zone not found (first pass)",
       [] {
         Wand.DamwandGekozen = false;
         Wand.AantalSecties = 2;
         // Section 2 fails with tension at its right face on characteristic values.
         testprojecten::ProefDiensten().MKappa = [](int s, bool links, bool reken) { return s == 2 && !links && !reken ? 6 : 0; };
       },
       [] { return std::vector{"1: " + T(2044) + "2; " + T(528) + T(2347)}; }},
      {"diaphragm wall: reinforcement below cracking moment (second pass)",
       [] {
         Wand.DamwandGekozen = false;
         testprojecten::ProefDiensten().MKappa = [](int, bool links, bool reken) { return links && reken ? 7 : links ? 6
                                                                                                                     : 0; };
       },
       [] {
         return std::vector{"1: " + T(2044) + "1; " + T(527) + T(2347),
                            "2: " + T(2044) + "1; " + T(527) + " " + T(1944)};
       }},
      {"diaphragm wall: too much reinforcement, listed in both passes",
       [] {
         Wand.DamwandGekozen = false;
         Rekenopties.KlassiekeCoefficienten = false;
         testprojecten::ProefDiensten().MKappa = [](int, bool links, bool) { return links ? 8 : 0; };
       },
       [] {
         const std::string rest = T(2043) + T(2046) + T(527) + T(2047);
         return std::vector{"1: " + T(2044) + "1" + T(2045) + rest, "2: " + T(2044) + "1" + T(2048) + rest};
       }},
      // A modulus of 6,295 N/mm2 under 25 N/mm2 of strength: the concrete
      // reaches its strength at 3.97 per mille, past its ultimate strain of
      // 3.5, and the section fails in compression without factors whatever
      // its reinforcement. The refusal names the modulus (at least 25 /
      // 0.0035 = 7,143 N/mm2), once for the section, not the reinforcement;
      // the pass with factors, which takes its own strain at the strength,
      // still names its reinforcement.
      {"diaphragm wall: modulus too low for the concrete's strength",
       [] {
         Wand.DamwandGekozen = false;
         Wand.DiepwandEig.fck[1] = 25;
         Wand.DiepwandEig.Ec[1] = 6295;
         testprojecten::ProefDiensten().MKappa = [](int, bool links, bool reken) { return !reken || links ? 8 : 0; };
       },
       [] {
         return std::vector{"1: " + TekstMet(7903, {"1", "6295", "25.0", "3.97", "7143"}),
                            "2: " + T(2044) + "1" + T(2048) + T(2042) + T(2046) + T(527) + T(2047)};
       }},
      // The wall window takes no material factor below one; a file can hold
      // 0, which divided the design strengths by zero (steel stresses above
      // fyk / 1.15 and exit 0).
      {"diaphragm wall: material factors below one",
       [] {
         Wand.DamwandGekozen = false;
         Wand.DiepwandEig.GammaMBetonTrek = 0;
         Wand.DiepwandEig.GammaMWapening = 0;
       },
       [] { return std::vector{"1: " + T(1910), "2: " + T(1911)}; }},
      {"diaphragm wall: concrete compression factor just below one",
       [] {
         Wand.DamwandGekozen = false;
         Wand.DiepwandEig.GammaMBetonDruk = 0.99;
       },
       [] { return std::vector{"1: " + T(1910)}; }},
      {"sheet pile class data not positive",
       [] {
         Rekenopties.KlassiekeCoefficienten = false;
         EurocodeInstellingen.OntwerpMethode = 2;
         Wand.DamwandEig.KlasseGegevensCompleet[1] = true;
         Wand.DamwandEig.Oppervlak[1] = 0.01;
         Wand.DamwandEig.DikteLijf[1] = -0.01;
         Wand.DamwandEig.DikteFlens[1] = 0.01;
         Wand.DamwandEig.BreedteFlens[1] = 0;
         Wand.DamwandEig.Hoogte[1] = 0.3;
       },
       [] { return std::vector{"1: " + T(1830), "2: " + T(1832)}; }},
      {"vertical load below the toe (depths)",
       [] {
         NormaalkrachtWand.Kracht[1] = 10;
         NormaalkrachtWand.Plaats[1] = 12.5;  // wall length 12
       },
       [] {
         return std::vector<std::string>{
             "1: For construction phase no. 1 a vertical load, acting onto the sheet "
             "pile wall, has been entered below the bottom of the wall"};
       }},
      {"vertical load above the top (datum levels); a zero load is skipped",
       [] {
         Datumniveaus(0);
         NormaalkrachtWand.Kracht[2] = 10;
         NormaalkrachtWand.Plaats[2] = 0.5;
         NormaalkrachtWand.Kracht[1] = 0;
         NormaalkrachtWand.Plaats[1] = 50;
       },
       [] { return std::vector{"1: " + T(1324) + "2" + T(1856)}; }},
      {"trapezium load with entered coefficients, soil constant (no phase sentence)",
       [] {
         Rekenopties.LabdasDoorProgramma = false;
         VlakkeBelastingen.TrapeziumBelastingAanwezigLinks[2] = true;
       },
       [] { return std::vector{"1: " + T(780) + T(781) + T(783)}; }},
      {"equal load without 45-degree spread, entered coefficients, soil per phase",
       [] {
         Rekenopties.LabdasDoorProgramma = false;
         Rekenopties.GrondConstantAlleBouwfasen = false;
         VlakkeBelastingen.GelijkmatigeBelastingAanwezigRechts[1] = true;
         VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[2] = true;
         VlakkeBelastingen.GelijkmatigeBelasting.Spreiding45GradenLinks[2] = true;  // accepted
       },
       [] { return std::vector{"1: " + T(789) + T(790) + T(782) + "1" + T(788)}; }},
      {"soil above the wall top",
       [] {
         Datumniveaus(-1);
         for (int p = 1; p <= 2; ++p) {
           Grondlagen.LaagDiepteLinks[p][0] = -1;  // level with the top: accepted
           Grondlagen.LaagDiepteRechts[p][0] = -0.5;
           Grondlagen.LaagDiepteLinks[p][1] = Grondlagen.LaagDiepteRechts[p][1] = -7;
         }
       },
       [] {
         const std::string t = T(791) + F(-1) + T(795) + T(794);
         return std::vector{"1: " + t, "2: " + t};
       }},
      {"anchor without length",
       [] { Verankering.AnkerLengteLinks[2][1] = 0; },
       [] { return std::vector{"1: " + T(796) + "2" + T(797) + "1" + T(798)}; }},
      {"prestress changes while the anchor stays",
       [] {
         Verankering.AantalAnkerTypes = 2;
         // A sound second type that differs from the first in its prestress only.
         Verankering.AnkerTypeEModulus[2] = Verankering.AnkerTypeEModulus[1];
         Verankering.AnkerTypeOppervlak[2] = Verankering.AnkerTypeOppervlak[1];
         Verankering.AnkerTypeVloeikracht[2] = Verankering.AnkerTypeVloeikracht[1];
         Verankering.AnkerTypeVoorspanning[2] = 100;
         for (int p = 1; p <= 2; ++p) {
           Verankering.AantalAnkersRechts[p] = 2;
           Verankering.AnkerDiepteRechts[p][1] = 1;
           Verankering.AnkerLengteRechts[p][1] = 10;
           Verankering.AnkerTypeNrRechts[p][1] = 1;
           // The second anchor moves down with its new prestress: a new anchor.
           Verankering.AnkerDiepteRechts[p][2] = p;
           Verankering.AnkerLengteRechts[p][2] = 10;
           Verankering.AnkerTypeNrRechts[p][2] = p;
         }
         Verankering.AnkerTypeNrRechts[2][1] = 2;
       },
       [] {
         return std::vector{"1: " + T(799) + "1" + T(803) + T(801) + "2" + T(802) + F(100) + T(801) + "1" + T(802) +
                            F(0)};
       }},
      {"slope as steep as the friction angle, classic",
       [] {
         Rekenopties.HellendeWandMaaiveld = true;
         Peilen.MaaiveldHellingLinks[1] = -30;  // phi of layer 1 is 30 degrees: equal is reported
       },
       [] { return std::vector{"1: " + T(801) + "1" + T(805) + T(806) + "1"}; }},
      {"slope against the design friction angle, design approach 1",
       [] {
         Rekenopties.KlassiekeCoefficienten = false;
         EurocodeInstellingen.OntwerpMethode = 1;
         Rekenopties.HellendeWandMaaiveld = true;
         // The larger factor 1.25: atan(tan 30 / 1.25) = 24.79, atan(tan 32.5 / 1.25) = 26.98 degrees.
         Peilen.MaaiveldHellingRechts[2] = 25;
       },
       [] { return std::vector{"1: " + T(801) + "2" + T(807) + T(806) + "1" + T(1959)}; }},
      {"single pile with unequal surfaces",
       [] {
         Rekenopties.EnkelePaal = true;
         Grondlagen.HandmatigeSchelpfactorLinks = true;  // one side by hand is not enough
       },
       [] { return std::vector{"1: " + T(2109)}; }},
      {"soil: weights, friction angle and springs not positive, last layer included",
       [] {
         Grondlagen.GewichtNatRechts[1][1] = 0;
         Grondlagen.PhiLinks[1][0] = -1;
         Grondlagen.VeerstijfheidOnderLinks[1][1] = 0;
         // Not a number: no "not above zero" test fails, its range does.
         Grondlagen.GewichtDroogLinks[1][1] = std::numeric_limits<double>::quiet_NaN();
       },
       [] {
         // The friction angle is refused by its range, in the words of
         // every other message about it.
         return std::vector<std::string>{"1: " + T(1324) + "1" + T(2157) + "2" + T(2149),
                                         "2: " + T(1324) + "1" + T(2152) + "2" + T(2150),
                                         "3: For construction phase no. 1, LEFT side, layer no. 1: the friction angle phi "
                                         "-1.00E+00 lies outside the valid range 0 < value <= 60.",
                                         "4: For construction phase no. 1, LEFT side, layer no. 2: the dry unit weight NAN lies "
                                         "outside the valid range 0 <= value <= 1000."};
       }},
      {"soil: entered coefficients not positive",
       [] {
         Rekenopties.LabdasDoorProgramma = false;
         Grondlagen.LabdaPassiefRechts[1][0] = 0;
         Grondlagen.LabdaActiefRechts[1][0] = 0;
         Grondlagen.PhiRechts[1][0] = 0;  // not asked for entered coefficients
       },
       [] {
         return std::vector{"1: " + T(1324) + "1" + T(2154) + "1" + T(2150),
                            "2: " + T(1324) + "1" + T(2155) + "1" + T(2150)};
       }},
      {"soil: tri-linear springs, one line for k1..k3 at a face",
       [] {
         Rekenopties.NietLineaireBeddingstijfheid = true;
         Grondlagen.K2BovenLinks[1][0] = 0;
         Grondlagen.K3BovenLinks[1][0] = 0;
         Grondlagen.VeerstijfheidBovenLinks[1][0] = 0;  // not asked for tri-linear springs
       },
       [] { return std::vector{"1: " + T(1324) + "1" + T(2156) + "1" + T(2149)}; }},
      {"soil: stress-dependent springs need a linear stretch, per phase",
       [] {
         Rekenopties.ConstanteBeddingstijfheid = false;
         Rekenopties.GrondConstantAlleBouwfasen = false;
         Grondlagen.LineaireRekRechts[2][0] = 0;
       },
       [] { return std::vector{"1: " + T(1324) + "2" + T(2158) + "1" + T(2150)}; }},
      // phi + |delta-passive| (+ slope + wall inclination) at 90 degrees or
      // more leaves the straight passive plane without a coefficient.
      {"straight passive planes: phi with delta-passive reaching a right angle, both sides, once for equal soil",
       [] {
         Grondinvoer.GekromdePassieveGlijvlakken = false;
         Hoeken(false, 0, 45, 45);      // 90: refused
         Hoeken(false, 1, 44.9, 44.9);  // 89.8: accepted
         Hoeken(true, 1, 50, 50);       // 100: refused
       },
       [] {
         return std::vector{"1: " + T(1324) + "1" + T(5980) + "1" + T(5981),
                            "2: " + T(1324) + "1" + T(5980) + "2" + T(5982)};
       }},
      {"curved passive planes allow the same angles",
       [] {
         Hoeken(false, 0, 45, 45);
         Hoeken(true, 1, 50, 50);
       },
       [] { return std::vector<std::string>{}; }},
      {"straight passive planes under a slope and an inclined wall, per phase",
       [] {
         Rekenopties.HellendeWandMaaiveld = true;  // straight planes whatever the curved switch says
         Wand.HellingWand = 15;                    // the right side sees +15, the left -15
         Peilen.MaaiveldHellingRechts[2] = 28;
         // Right, phase 2: 30 + 20 + 28 + 15 = 93 and 32.5 + 21.7 + 28 + 15 = 97.2;
         // phase 1 (no slope): 65 and 69.2; left: 30 + 20 - 15 = 35 and 39.2.
       },
       [] {
         return std::vector{"1: " + T(1324) + "2" + T(5980) + "1" + T(5982),
                            "2: " + T(1324) + "2" + T(5980) + "2" + T(5982)};
       }},
      {"surface and water levels above the top of the wall (datum levels), by phase, side and field",
       [] {
         Datumniveaus(2);
         Peilen.MaaiveldRechts[2] = 2.5;
         Peilen.Grondwaterstand[1][1] = 2;  // level with the top: accepted
         Peilen.Grondwaterstand[2][2] = 3;
       },
       [] { return std::vector{"1: " + T(1322) + "2" + T(1321), "2: " + T(1323) + "2" + T(1321)}; }},
      {"surface and water levels above the top of the wall (depths), as the levels window says it",
       [] {
         Peilen.MaaiveldLinks[1] = -0.5;
         Peilen.Grondwaterstand[1][2] = -1;
       },
       [] { return std::vector{"1: " + T(1320) + "1" + T(1321), "2: " + T(1339) + "2" + T(1321)}; }},
      {"excavation down to the toe (depths): the wall would hover",
       [] { Peilen.MaaiveldRechts[2] = 12; },  // wall length 12
       [] {
         return std::vector<std::string>{
             "1: For construction phase no. 2: the surface level at the RIGHT side " + Kaal(12) +
             " lies at or below the toe of the wall (" + Kaal(12) +
             "): the wall would hover. Lengthen the wall or make the excavation shallower."};
       }},
      {"excavation below the toe (datum levels), the first length of a series",
       [] {
         Datumniveaus(1);
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = 8;  // toe at -7
         Wand.AantalLengten = 2;
         Wand.DeltaLengteWand = 2;
         Peilen.MaaiveldLinks[2] = -7.5;
       },
       [] {
         return std::vector{"1: " + Invullen(T(6240), {"2", T(6229), Kaal(-7.5), Kaal(-7)})};
       }},
      {"a bent surface has its levels in its profile: only the water is checked",
       [] {
         Rekenopties.GekniktMaaiveld = true;
         Peilen.MaaiveldLinks[1] = -3;
         Peilen.MaaiveldRechts[2] = 40;
         Peilen.Grondwaterstand[2][1] = -0.1;
       },
       [] { return std::vector{"1: " + T(1323) + "1" + T(1321)}; }},
      {"plastic section modulus missing under EN 1997 (a library section taken in classic mode)",
       [] {
         Rekenopties.KlassiekeCoefficienten = false;
         Wand.AantalSecties = 2;
         Wand.DamwandEig = TDamwandEig{};
         for (int s : {1, 2}) {
           Wand.DamwandEig.Traagheidsmoment[s] = 3.78e-4;
           Wand.DamwandEig.WeerstandsmomentElastisch[s] = 1.8e-3;
           Wand.DamwandEig.Vloeispanning[s] = 355;
           Wand.DamwandEig.LengteSectie[s] = 6;
           Wand.DamwandEig.BreedteSectie[s] = 1;
           Wand.DamwandEig.Slotfactor[s] = 1;
         }
         Wand.DamwandEig.WeerstandsmomentPlastisch[2] = 1.7e-3;  // below the elastic one
       },
       [] { return std::vector{"1: " + T(1800) + "1" + T(1211), "2: " + T(1801) + "2"}; }},
      {"plastic section modulus missing with classic coefficients: not used, not asked",
       [] { Wand.DamwandEig.WeerstandsmomentPlastisch[1] = 0; }, [] { return std::vector<std::string>{}; }},
      // Each of these ended in a division by zero inside the wall iteration.
      {"sheet pile wall: Young's modulus not positive", [] { Wand.EModulusWand = 0; },
       [] { return std::vector{"1: " + T(1209)}; }},
      {"no wall section", [] { Wand.AantalSecties = 0; }, [] { return std::vector{"1: " + T(5041)}; }},
      {"anchor type with a Young's modulus not positive, named once for all its anchors",
       [] {
         Verankering.AantalAnkerTypes = 3;
         Verankering.AnkerTypeEModulus[1] = 2e8;
         Verankering.AnkerTypeEModulus[2] = 0;
         Verankering.AnkerTypeEModulus[3] = -1;  // not used by any anchor: no line
         for (int p : {1, 2}) {
           Verankering.AantalAnkersLinks[p] = 1;
           Verankering.AnkerTypeNrLinks[p][1] = 2;
           Verankering.AnkerLengteLinks[p][1] = 10;
           Verankering.AnkerDiepteLinks[p][1] = 1;
         }
         Verankering.AantalAnkersRechts[2] = 1;
         Verankering.AnkerTypeNrRechts[2][1] = 1;
         Verankering.AnkerLengteRechts[2][1] = 10;
       },
       [] { return std::vector{"1: " + T(1370) + "2" + T(1371)}; }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.regel);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    g.maken();
    EXPECT_EQ(Controleren(), g.verwacht());
  }
}

TEST_F(InputCheck, LevelsAboveTheTopAndAnExcavationToTheToeAreNamedInBothLanguages) {
  // Datum levels, the top of the wall at +1 m and its toe at -11 m: the
  // right water level of phase 1 above the top, the left surface of phase 2
  // below the toe.
  Datumniveaus(1);
  Peilen.Grondwaterstand[2][1] = 1.5;
  Peilen.MaaiveldLinks[2] = -11.5;
  const struct {
    int taal;
    std::vector<std::string> regels;
  } talen[] = {
      {2,
       {"1: The level of the (ground)water at the RIGHT side for construction phase no. 1 is higher than the "
        "topside of the sheet wall.",
        "2: For construction phase no. 2: the surface level at the LEFT side " + Kaal(-11.5) +
            " lies at or below the toe of the wall (" + Kaal(-11) +
            "): the wall would hover. Lengthen the wall or make the excavation shallower."}},
      {1,
       {"1: Het niveau van het (grond)water ter RECHTERzijde bij bouwfase nr. 1 ligt hoger dan de bovenzijde van "
        "de damwand.",
        "2: Voor bouwfase nr. 2: het maaiveld ter LINKERzijde " + Kaal(-11.5) + " ligt op of onder de onderkant "
                                                                                "van de wand (" +
            Kaal(-11) + "): de wand zou zweven. Verleng de wand of ontgraaf minder diep."}},
  };
  for (const auto& t : talen) {
    TaalNummer = t.taal;
    TaalKeuze();
    EXPECT_EQ(Controleren(), t.regels);
  }
}

TEST_F(InputCheck, DesignApproachesRefuseTypedCoefficientsAndSayWhatToDo) {
  // The design approaches factor tan phi and c, which typed coefficients do
  // not carry: a run of each approach with them is refused, in the user's
  // language; the classic run takes typed coefficients, and every run takes
  // coefficients the program computes.
  const struct {
    bool klassiek;
    int benadering;
    bool getypt, geweigerd;
  } gevallen[] = {{false, 1, true, true}, {false, 2, true, true}, {false, 3, true, true}, {true, 2, true, false}, {false, 2, false, false}, {true, 1, false, false}};
  const std::string engels =
      "1: The design approaches of EN 1997 apply their partial factors to the strength of the soil (tan phi and c), "
      "which earth-pressure coefficients typed by hand do not carry. Enter the friction angle phi and the wall "
      "friction delta of every layer and let the program compute the coefficients, or choose the classic central "
      "safety coefficients.";
  const std::string nederlands =
      "1: De ontwerpbenaderingen van EN 1997 passen hun partiële factoren toe op de sterkte van de grond (tan phi en "
      "c), die met de hand ingevoerde gronddrukcoëfficiënten niet in zich hebben. Voer de hoek van inwendige "
      "wrijving phi en de wandwrijving delta van elke grondlaag in en laat het programma de coëfficiënten berekenen, "
      "of kies de klassieke centrale veiligheidscoëfficiënten.";
  for (const auto& g : gevallen)
    for (int taal : {2, 1}) {
      SCOPED_TRACE(testing::Message() << (g.klassiek ? "classic" : "approach ") << g.benadering
                                      << (g.getypt ? ", typed" : ", computed") << ", language " << taal);
      testprojecten::VastleggenInstellingen();
      testprojecten::Basisproject();
      TaalNummer = taal;
      TaalKeuze();
      Rekenopties.KlassiekeCoefficienten = g.klassiek;
      EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(g.benadering);
      Rekenopties.LabdasDoorProgramma = !g.getypt;
      const std::vector<std::string> verwacht =
          g.geweigerd ? std::vector<std::string>{taal == 2 ? engels : nederlands} : std::vector<std::string>{};
      EXPECT_EQ(Controleren(), verwacht);
    }
}

// The yield stress is held in N/mm²: up to 2,000 it passes, above it the
// section, the value as typed and the unit are named, in either language.
TEST_F(InputCheck, AYieldStressAbove2000NPerMm2IsRefusedNamingSectionAndUnit) {
  Wand.AantalSecties = 2;
  Wand.DamwandEig.Vloeispanning[1] = 2000;
  Wand.DamwandEig.Vloeispanning[2] = 2001;
  const struct {
    int taal;
    std::string regel;
  } talen[] = {
      {2,
       "1: The yield stress of section no. 2 is 2001"
       " N/mm\u00b2, above the 2,000 N/mm\u00b2 of the strongest steel: the yield stress is entered in "
       "N/mm\u00b2. A file that holds it in kN/m\u00b2 gives a value a thousand times too large; enter it in "
       "N/mm\u00b2 (355, not 355000)."},
      {1,
       "1: De vloeispanning van sectie nr. 2 is 2001"
       " N/mm\u00b2, boven de 2.000 N/mm\u00b2 van het sterkste staal: de vloeispanning wordt in N/mm\u00b2 "
       "ingevoerd. Een bestand dat haar in kN/m\u00b2 bevat, geeft een waarde die duizend keer te groot is; "
       "voer haar in N/mm\u00b2 in (355, niet 355000)."},
  };
  for (const auto& t : talen) {
    TaalNummer = t.taal;
    TaalKeuze();
    EXPECT_EQ(Controleren(), std::vector<std::string>{t.regel});
  }
  // A diaphragm wall has no yield stress of this kind.
  Wand.DamwandGekozen = false;
  testprojecten::ProefDiensten().MKappa = [](int, bool, bool) { return 0; };
  EXPECT_EQ(Controleren(), std::vector<std::string>{});
}

// Bending in the reliability analysis takes the section modulus and yield
// stress of a steel section: a diaphragm wall with that mechanism alone is
// refused; with all mechanisms, or another one, it runs (bending left out).
TEST_F(InputCheck, ADiaphragmWallRefusesTheBendingMechanismAlone) {
  Rekenopties.ProbabilistischeBerekening = true;
  testprojecten::ProefDiensten().MKappa = [](int, bool, bool) { return 0; };
  for (const bool diepwand : {true, false})
    for (const int m : {1, 2, 3, 4}) {
      SCOPED_TRACE(std::string(diepwand ? "diaphragm wall" : "sheet piles") + ", mechanism " + std::to_string(m));
      Wand.DamwandGekozen = !diepwand;
      Kansinstellingen.BezwijkMechanisme = m;
      EXPECT_EQ(Controleren(), diepwand && m == 2 ? std::vector<std::string>{"1: " + T(6908)} : std::vector<std::string>{});
    }
}

// The break-off errors of the mechanisms asked for and the step size alpha
// by the settings window's rules: a break-off error of Z in [1e-4, 100] %,
// one of Beta at least 1e-6, alpha above 0.005. A file that holds another
// value is refused naming the field and the value, in place of a run that
// loses the mechanism, takes another step than its report prints, or
// searches on for a precision no calculation gives (a Beta error of 1e-308
// held the soil's search halving between two neighbouring numbers for
// ever). The pair of a mechanism not asked for is not checked, and the
// same values without the probabilistic run pass.
TEST_F(InputCheck, BreakOffErrorsAndTheStepSizeOutsideTheirRangesAreRefusedByName) {
  TaalNummer = 2;
  TaalKeuze();
  auto& k = Kansinstellingen;
  const std::string langer = ", so a smaller error cannot be met and only makes the analysis take longer.";
  const std::string grondZ =
      "1: The break-off error of the reliability function for SOIL is 9E-5 %; it has to be at least 1E-4 %: the "
      "calculation gives the reliability function no finer than that" +
      langer;
  const std::string grondBeta =
      "1: The break-off error in 'BETA' for SOIL is 1E-308; it has to be at least 1E-6: the search for the nearest "
      "failure cannot tell points closer together apart" +
      langer;
  const struct {
    const char* naam;
    int mechanisme;
    std::function<void()> zetten;
    std::vector<std::string> regels;
  } gevallen[] = {
      {"moment break-off error -1", 2, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[2] = -1; }, {"1: " + T(405) + ": -1"}},
      {"moment break-off error 0, all mechanisms", 4, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[2] = 0; }, {"1: " + T(405) + ": 0"}},
      {"moment break-off error 100", 2, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[2] = 100; }, {}},
      {"soil break-off error 100.5", 1, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[1] = 100.5; }, {"1: " + T(403) + ": 100.5"}},
      {"moment break-off error -1, soil asked", 1, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[2] = -1; }, {}},
      {"anchor Beta error 0", 3, [&] { k.AfbreekfoutBeta[3] = 0; }, {"1: " + T(408) + ": 0"}},
      {"soil Beta error -0.02 and anchor error 0", 4, [&] {
         k.AfbreekfoutBeta[1] = -0.02;
         k.AfbreekfoutBetrouwbaarheidsfunctie[3] = 0;
       },
       {"1: " + T(404) + ": -0.02", "2: " + T(407) + ": 0"}},
      {"alpha -0.1", 4, [&] { k.DifferentieGrootteAlfa = -0.1; }, {"1: " + T(409) + ": -0.1"}},
      {"alpha 0", 2, [&] { k.DifferentieGrootteAlfa = 0; }, {"1: " + T(409) + ": 0"}},
      {"alpha 0.005", 1, [&] { k.DifferentieGrootteAlfa = 0.005; }, {"1: " + T(409) + ": 0.005"}},
      {"alpha 0.0051", 1, [&] { k.DifferentieGrootteAlfa = 0.0051; }, {}},
      {"soil break-off error 1e-4", 1, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[1] = 1e-4; }, {}},
      {"soil break-off error 9e-5", 1, [&] { k.AfbreekfoutBetrouwbaarheidsfunctie[1] = 9e-5; }, {grondZ}},
      {"soil Beta error 1e-308, all mechanisms", 4, [&] { k.AfbreekfoutBeta[1] = 1e-308; }, {grondBeta}},
      {"Beta errors 1e-6 of every mechanism", 4, [&] { k.AfbreekfoutBeta.Vullen(1e-6); }, {}},
      {"moment errors 1e-9 % and 1e-9, soil asked", 1, [&] {
         k.AfbreekfoutBetrouwbaarheidsfunctie[2] = k.AfbreekfoutBeta[2] = 1e-9;
       },
       {}},
      {"anchor errors 1e-9 % and 1e-9", 3, [&] {
         k.AfbreekfoutBetrouwbaarheidsfunctie[3] = k.AfbreekfoutBeta[3] = 1e-9;
       },
       {"1: " + TekstMet(7874, {T(957), "1E-9", "1E-4"}), "2: " + TekstMet(7875, {T(957), "1E-9", "1E-6"})}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    testprojecten::Basisproject();
    Rekenopties.ProbabilistischeBerekening = true;
    k.BezwijkMechanisme = g.mechanisme;
    g.zetten();
    EXPECT_EQ(Controleren(), g.regels);
    Rekenopties.ProbabilistischeBerekening = false;
    EXPECT_EQ(Controleren(), std::vector<std::string>{});
  }
}

// Bending in the reliability analysis resists by section modulus times
// yield stress: where that mechanism is asked for, a sheet-pile section with
// either at or below 0 is refused by the wall window's sentence with the
// value (a yield stress of 0 gave bending a Beta of -240.9). The soil and
// anchor mechanisms, a deterministic run and a diaphragm wall do not take
// them. An anchor type's yield force of 0 is refused in every run, as the
// anchors window refuses it.
TEST_F(InputCheck, ASectionWithoutStrengthIsRefusedWhereBendingIsAnalysed) {
  TaalNummer = 2;
  TaalKeuze();
  const std::string buiging =
      " of the sheet wall should be larger than zero. Bending in the reliability analysis takes its resistance from "
      "the section modulus and the yield stress of every section; the value is ";
  auto& d = Wand.DamwandEig;
  const struct {
    const char* naam;
    bool probabilistisch;
    int mechanisme;
    std::function<void()> zetten;
    std::vector<std::string> regels;
  } gevallen[] = {
      {"yield stress 0, bending", true, 2, [&] { d.Vloeispanning[1] = 0; }, {"1: The yield stress of section no. 1" + buiging + "0."}},
      {"section modulus 0, all mechanisms", true, 4, [&] { d.WeerstandsmomentElastisch[1] = 0; }, {"1: The section modulus of section no. 1" + buiging + "0."}},
      {"a second section with yield stress -355 and no modulus", true, 4, [&] {
         Wand.AantalSecties = 2;
         d.Vloeispanning[2] = -355;
       },
       {"1: The section modulus of section no. 2" + buiging + "0.", "2: The yield stress of section no. 2" + buiging + "-355."}},
      {"yield stress 0, soil", true, 1, [&] { d.Vloeispanning[1] = 0; }, {}},
      {"yield stress 0, anchors", true, 3, [&] { d.Vloeispanning[1] = 0; }, {}},
      {"yield stress 0, deterministic", false, 2, [&] { d.Vloeispanning[1] = 0; }, {}},
      {"anchor yield force 0, anchors", true, 3, [] { Verankering.AnkerTypeVloeikracht[1] = 0; }, {"1: " + T(1373) + "1" + T(1371)}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    testprojecten::Basisproject();
    Rekenopties.ProbabilistischeBerekening = g.probabilistisch;
    Kansinstellingen.BezwijkMechanisme = g.mechanisme;
    g.zetten();
    EXPECT_EQ(Controleren(), g.regels);
  }
}

// The stochasts of a probabilistic run: a negative standard deviation is
// refused for every stochast alike, and a groundwater level whose mean does
// not lie inside the support of its distribution (or a uniform one with
// a > b) is refused, each naming the stochast and where it is. The same
// input without the probabilistic run is no stochast and passes.
TEST_F(InputCheck, StochastsWithANegativeSpreadOrAMeanOutsideTheirBoundsAreRefusedByName) {
  TaalNummer = 2;
  TaalKeuze();
  const auto fase = [](int p) { return "construction phase no. " + std::to_string(p); };
  const auto laag = [](int r, bool links) {
    return "construction phase no. 1, layer no. " + std::to_string(r) + (links ? " at the LEFT side" : " at the RIGHT side");
  };
  const auto negatief = [](const std::string& naam, const std::string& plaats, const std::string& s) {
    return std::vector<std::string>{"1: Stochast " + naam + " (" + plaats + "): the standard deviation " + s +
                                    " is negative. Enter 0 for a value that is not a stochast, or a positive standard "
                                    "deviation."};
  };
  // One line per phase: the distribution's code holds for every phase.
  const auto buiten = [&](const std::string& grenzen) {
    std::vector<std::string> regels;
    for (int p = 1; p <= AantalBouwfasen; ++p)
      regels.push_back(std::to_string(p) + ": Stochast WaterLevelLeft (" + fase(p) +
                       "): the mean 3 does not lie inside the bounds of its probability distribution (" + grenzen +
                       "). The analysis starts at the mean, where the distribution would leave the stochast no "
                       "spread. Enter a mean inside the bounds.");
    return regels;
  };
  // The groundwater level on the left at 3 m in every phase.
  const auto water = [](int code, double sigma, double a, double b, double c) {
    Peilen.CodeVerdelingGrondwaterLinks = code;
    for (int p = 1; p <= MaxBouwfasen; ++p) {
      Peilen.Grondwaterstand[1][p] = 3;
      Peilen.GrondwaterstandLinksSigma[p] = sigma;
      Peilen.GrondwaterstandLinksA[p] = a;
      Peilen.GrondwaterstandLinksB[p] = b;
      Peilen.GrondwaterstandLinksAfknotting[p] = c;
    }
  };
  const struct {
    const char* naam;
    std::function<void()> maken;
    std::function<std::vector<std::string>()> regels;
  } gevallen[] = {
      {"friction angle", [] { Grondlagen.PhiSigmaLinks[1][0] = -3; }, [&] { return negatief("PhiLeft", laag(1, true), "-3"); }},
      {"dry unit weight", [] { Grondlagen.GewichtDroogSigmaRechts[1][0] = -1; },
       [&] { return negatief("WghtRight.DRY", laag(1, false), "-1"); }},
      {"wall friction", [] { Grondlagen.DeltaSigmaRechts[1][1] = -2; },
       [&] { return negatief("DeltaActRight, DeltaPasRight", laag(2, false), "-2"); }},
      {"slope", [] { Peilen.MaaiveldHellingLinksSigma[1] = -2.5; }, [&] { return negatief("SlopeLeft", fase(1), "-2.5"); }},
      {"surcharge", [] { VlakkeBelastingen.GelijkmatigeBelasting.SigmaRechts[1] = -1; },
       [&] { return negatief("QLoadRight", fase(1), "-1"); }},
      {"yield stress", [] { Wand.DamwandEig.VloeispanningSigma[1] = -12; },
       [&] { return negatief("NuvatWallYieldStr", "section no. 1", "-12"); }},
      {"water level", [] { Peilen.GrondwaterstandLinksSigma[1] = -0.5; },
       [&] { return negatief("WaterLevelLeft", fase(1), "-0.5"); }},
      {"right-truncated below the mean", [&] { water(2, 0.5, 0, 0, 2); }, [&] { return buiten("below 2"); }},
      {"right-truncated at the mean", [&] { water(2, 0.5, 0, 0, 3); }, [&] { return buiten("below 3"); }},
      {"left-truncated above the mean", [&] { water(3, 0.5, 0, 0, 4); }, [&] { return buiten("above 4"); }},
      {"uniform beside the mean", [&] { water(8, 0, 4, 5, 0); }, [&] { return buiten("between 4 and 5"); }},
      // A lognormal soil property lives above 0: a cohesion of 0 with a
      // spread has no such distribution (normal soil takes it).
      {"lognormal cohesion of mean 0",
       [] {
         Kansinstellingen.LogNormaleGrondeigenschappen = true;
         Grondlagen.CohesieLinks[1][0] = 0, Grondlagen.CohesieSigmaLinks[1][0] = 3;
       },
       [&] {
         return std::vector<std::string>{
             "1: Stochast CohLeft (" + laag(1, true) +
             "): the mean 0 does not lie inside the bounds of its probability distribution (above 0). The analysis "
             "starts at the mean, where the distribution would leave the stochast no spread. Enter a mean inside the "
             "bounds."};
       }},
      {"uniform with a above b", [&] { water(8, 0, 5, 1, 0); },
       [&] {
         std::vector<std::string> regels;
         for (int p = 1; p <= AantalBouwfasen; ++p)
           regels.push_back(std::to_string(p) + ": Stochast WaterLevelLeft (" + fase(p) +
                            "): the lower bound a 5 of its uniform distribution lies above its upper bound b 1.");
         return regels;
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    testprojecten::Basisproject();
    Rekenopties.ProbabilistischeBerekening = true;
    g.maken();
    EXPECT_EQ(Controleren(), g.regels());
    Rekenopties.ProbabilistischeBerekening = false;
    EXPECT_EQ(Controleren(), std::vector<std::string>{});
  }
  // Inside its bounds the level is taken.
  testprojecten::Basisproject();
  Rekenopties.ProbabilistischeBerekening = true;
  water(2, 0.5, 0, 0, 4);
  EXPECT_EQ(Controleren(), std::vector<std::string>{});
  water(8, 0, 2, 5, 0);
  EXPECT_EQ(Controleren(), std::vector<std::string>{});
  Grondlagen.CohesieLinks[1][0] = 0, Grondlagen.CohesieSigmaLinks[1][0] = 3;
  EXPECT_EQ(Controleren(), std::vector<std::string>{});
  Grondlagen.CohesieLinks[1][0] = 2;
  Kansinstellingen.LogNormaleGrondeigenschappen = true;
  EXPECT_EQ(Controleren(), std::vector<std::string>{});
  Kansinstellingen.LogNormaleGrondeigenschappen = false;
  // In Dutch as well.
  TaalNummer = 1;
  TaalKeuze();
  Peilen.MaaiveldHellingLinksSigma[1] = -2.5;
  EXPECT_EQ(Controleren(), std::vector<std::string>{"1: Stochast SlopeLeft (bouwfase nr. 1): de standaardafwijking -2.5 is "
                                                    "negatief. Voer 0 in voor een waarde die geen stochast is, of een "
                                                    "positieve standaardafwijking."});
}

TEST_F(InputCheck, TextsOfTheRulesExistInTheTable) {
  // A missing text would give a line without its meaning.
  for (int n : {780, 781, 782, 783, 784, 785, 786, 787, 788, 789, 790, 791, 792, 793, 794, 795, 796, 797, 798, 799,
                800, 801, 802, 803, 804, 805, 806, 807, 1324, 1829, 1830, 1831, 1832, 1833, 1855, 1856, 1944, 1959,
                2042, 2043, 2044, 2045, 2046, 2047, 2048, 2109, 1209, 5041, 1370, 1371, 1372, 1373, 1374, 1375, 1379, 1380, 1381, 1382, 1383, 1384, 1387, 1388, 1389, 2149, 2150, 2151, 2152, 2153, 2154, 2155, 2156, 2157, 2158, 2347, 527, 528, 5980, 5981, 5982, 1320, 1321, 1322, 1323, 1339, 1800, 1801, 1211, 6229, 6230, 6240, 6908})
    EXPECT_FALSE(T(n).empty()) << n;
}

TEST_F(InputCheck, TheListNumbersOnUntilItIsClosed) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  // The error list's window: how often it was made, the lines it got.
  struct Vensters : TGebruikersKoppeling {
    std::vector<std::string> venster;
    int gemaakt = 0;
    void FoutlijstMaken() override { ++gemaakt; }
    void FoutlijstRegel(const std::string& r) override { venster.push_back(r); }
  } vensters;
  platform::HaakBlok vensterBlok(vensters);
  const std::vector<std::string>& venster = vensters.venster;
  const int& gemaakt = vensters.gemaakt;
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "");
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "Second");
  EXPECT_EQ(venster, (std::vector<std::string>{"1: ", "2: Second"}));
  // A second check while the list is open continues its numbering.
  Verankering.AnkerLengteLinks[2][1] = 0;
  bool fout = false;
  ControlerenInvoer(InvoerRecords, fout);
  EXPECT_TRUE(fout);
  EXPECT_EQ(venster.back().substr(0, 3), "3: ");
  // A run started now, or a new problem, is a fresh run that takes the open
  // list over: its lines number on in the same window.
  LopendeRun().Rapport.StopMelding = "kept by the run before";
  WissenRuntoestand();
  EXPECT_TRUE(LopendeRun().Rapport.StopMelding.empty());
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "Fourth");
  EXPECT_EQ(venster.back(), "4: Fourth");
  EXPECT_EQ(gemaakt, 1);
  EXPECT_EQ(opname.piepen, std::vector{platform::PiepSoort::Sterretje});
  SluitenFoutlijst(LopendeRun().Foutlijst);
  ToevoegenFoutmelding(LopendeRun().Foutlijst, "Again");
  EXPECT_EQ(venster.back(), "1: Again");
  EXPECT_EQ(LopendeRun().Foutlijst.Meldingen, std::vector<std::string>{"1: Again"});
  EXPECT_EQ(gemaakt, 2);
}

// Earthquake loading that the run will not turn into earthquake earth
// pressures is told as a warning: the list shows it, the run may start. The
// warning says what the water gets: nothing of the earthquake under the
// classic coefficients (hydrostatic, as every phase), its terms under the
// EN 1997 passes over a bent surface.
TEST_F(InputCheck, EarthquakeWithoutItsCoefficientsIsAWarningThatLetsTheRunGo) {
  const struct {
    bool klassiek, probabilistisch, geknikt;
    int waarschuwing;  // 0: none
  } gevallen[] = {
      {true, false, false, 6509},  // classic central safety coefficients
      {false, true, false, 6509},  // the probabilistic run is a classic one
      {true, false, true, 6509},   // classic over a bent surface
      {false, false, true, 6503},  // the bent surface's Culmann coefficients
      {false, false, false, 0},    // EN 1997 passes: Mononobe-Okabe applied
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::to_string(g.klassiek) + std::to_string(g.probabilistisch) + std::to_string(g.geknikt));
    AardbevingsBelasting.Aanwezig = true;
    Rekenopties.KlassiekeCoefficienten = g.klassiek;
    Rekenopties.ProbabilistischeBerekening = g.probabilistisch;
    Rekenopties.GekniktMaaiveld = g.geknikt;
    SluitenFoutlijst(LopendeRun().Foutlijst);
    LopendeRun().Foutlijst.Meldingen.clear();
    bool fout = true;
    ControlerenInvoer(InvoerRecords, fout);
    EXPECT_FALSE(fout);
    EXPECT_EQ(LopendeRun().Foutlijst.Meldingen, g.waarschuwing ? std::vector<std::string>{"1: " + T(g.waarschuwing)} : std::vector<std::string>{});
  }
  // Without earthquake loading nothing is said.
  AardbevingsBelasting.Aanwezig = false;
  Rekenopties.KlassiekeCoefficienten = true;
  Rekenopties.ProbabilistischeBerekening = Rekenopties.GekniktMaaiveld = false;
  EXPECT_TRUE(Controleren().empty());
}

namespace {

// Whether some line of the list holds every one of the parts.
bool Gemeld(const std::vector<std::string>& regels, const std::vector<std::string>& delen) {
  for (const std::string& r : regels) {
    bool alles = true;
    for (const std::string& d : delen) alles = alles && r.find(d) != std::string::npos;
    if (alles) return true;
  }
  return false;
}

}  // namespace

// Every quantity on both sides of each bound of its range, in an otherwise
// correct project: the value on the bound passes the whole check, the value
// just beyond it is refused by a line that names the field (where the check
// lists values not above zero already, by that line).
TEST_F(InputCheck, RangesRefuseJustBeyondEveryBoundByName) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  auto& g = Grondlagen;
  const std::string laag1 = "For construction phase no. 1, LEFT side, layer no. 1: ";
  const std::string buiten = " lies outside the valid range ";
  struct Geval {
    std::function<void(double)> zetten;
    double binnen, buiten;
    std::string regel;  // a part of the line that refuses the value beyond
  };
  const auto links = [](LAAG& tabel) { return [&tabel](double x) { tabel[1][0] = x; }; };
  const auto zonderLabdas = [](LAAG& tabel) {
    return [&tabel](double x) {
      Rekenopties.LabdasDoorProgramma = false;
      tabel[1][0] = x;
    };
  };
  // The friction angle alone, with wall friction that never exceeds it.
  const auto phi = [&g](double x) {
    g.PhiLinks[1][0] = x;
    g.DeltaActiefLinks[1][0] = g.DeltaPassiefLinks[1][0] = 0;
  };
  const std::string droog = T(1324) + "1" + T(2151) + "1";
  const Geval gevallen[] = {
      {links(g.LaagDiepteLinks), -1e6, -1.000001e6, laag1 + "the level of the top of the layer -1.00E+06" + buiten},
      {links(g.LaagDiepteLinks), 1e6, 1.000001e6, laag1 + "the level of the top of the layer 1.00E+06" + buiten},
      {links(g.GewichtDroogLinks), 0.001, 0, droog},
      {links(g.GewichtDroogLinks), 1, std::nan(""), laag1 + "the dry unit weight NAN" + buiten},
      {links(g.GewichtNatLinks), 1000, 1000.001, laag1 + "the saturated unit weight 1.00E+03" + buiten},
      {links(g.CohesieLinks), 0, -0.001, laag1 + "the cohesion -1.00E-03" + buiten},
      {links(g.CohesieLinks), 1e5, 1.00001e5, laag1 + "the cohesion 1.00E+05" + buiten},
      {[&g](double x) { g.CohesieRechts[1][1] = x; }, 1e5, 1e308,
       "For construction phase no. 1, RIGHT side, layer no. 2: the cohesion 1.00E+308" + buiten},
      {phi, 60, 60.001, laag1 + "the friction angle phi 6.00E+01" + buiten},
      // Zero friction is refused by the same range, in the same words.
      {phi, 0.001, 0, laag1 + "the friction angle phi 0.00E+00" + buiten + "0 < value <= 60."},
      {links(g.DeltaActiefLinks), 0, -0.001, laag1 + "the active wall friction angle delta -1.00E-03" + buiten},
      {[&g](double x) {
         g.PhiLinks[1][0] = 60;
         g.DeltaPassiefLinks[1][0] = -x;
       },
       60, 60.001, laag1 + "the passive wall friction angle delta 6.00E+01" + buiten},
      {zonderLabdas(g.LabdaActiefLinks), 0.001, 0, T(1324) + "1" + T(2154) + "1"},
      {zonderLabdas(g.LabdaNeutraalLinks), 0.5, -0.001, laag1 + "labda neutral -1.00E-03" + buiten},
      {zonderLabdas(g.LabdaPassiefLinks), 1000, 1000.01, laag1 + "labda passive 1.00E+03" + buiten},
      {links(g.VeerstijfheidBovenLinks), 1e10, 1.0001e10, laag1 + "the spring stiffness at the top of the layer 1.00E+10" + buiten},
      {links(g.VeerstijfheidOnderLinks), 0.001, 0, T(1324) + "1" + T(2157) + "1"},
      {[&g](double x) {
         Rekenopties.ConstanteBeddingstijfheid = false;
         g.LineaireRekLinks[1][0] = x;
       },
       1e6, 1.0001e6, laag1 + "the horizontal stretch 1.00E+06" + buiten},
      {[&g](double x) {
         Rekenopties.NietLineaireBeddingstijfheid = true;
         g.K3OnderLinks[1][0] = x;
       },
       1e10, 1.0001e10, laag1 + "a tri-linear spring stiffness 1.00E+10" + buiten},
      {[](double x) { Peilen.VolumegewichtWater = x; }, 1000, 1000.001, "The unit weight of (ground)water 1.00E+03" + buiten},
      {[](double x) { Peilen.VolumegewichtWater = x; }, 0.001, 0, "The unit weight of (ground)water 0.00E+00" + buiten},
      {[](double x) { Wand.BovenkantWandNAP = x; }, -1e6, -1.0001e6, "The level of the top of the wall -1.00E+06" + buiten},
      {[](double x) { Wand.EModulusWand = x; }, 1e10, 1.0001e10, "The modulus of elasticity of the wall 1.00E+10" + buiten},
      {[](double x) { Wand.EModulusWand = x; }, 0.001, 0, T(1209)},
      // Levels at their bounds that lie neither above the top of the wall
      // nor, for a surface, below its toe: water far below the toe.
      {[](double x) { Peilen.Grondwaterstand[2][2] = x; }, 1e6, 1.0001e6,
       "For construction phase no. 2: the groundwater level at the RIGHT side 1.00E+06" + buiten},
      {[](double x) {
         Datumniveaus(0);
         Peilen.Grondwaterstand[1][1] = x;
       },
       -1e6, -1e300, "For construction phase no. 1: the groundwater level at the LEFT side -1.00E+300" + buiten},
  };
  for (const Geval& c : gevallen) {
    testprojecten::Basisproject();
    c.zetten(c.binnen);
    const auto binnen = Controleren();
    EXPECT_TRUE(binnen.empty()) << c.regel << " with " << c.binnen << ": " << binnen.front();
    testprojecten::Basisproject();
    c.zetten(c.buiten);
    EXPECT_TRUE(Gemeld(Controleren(), {c.regel})) << c.regel << " with " << c.buiten;
  }
}

// The soil window's own rules between fields, for data from anywhere: the
// wall friction at most the friction angle, the saturated unit weight at
// least the dry one.
TEST_F(InputCheck, WallFrictionAboveFrictionAngleAndLightSaturatedSoilAreRefused) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  for (bool fout : {false, true}) {
    testprojecten::Basisproject();
    Grondlagen.PhiRechts[1][1] = 30;
    Grondlagen.DeltaPassiefRechts[1][1] = fout ? -30.5 : -30;
    Grondlagen.GewichtDroogLinks[1][0] = 18;
    Grondlagen.GewichtNatLinks[1][0] = fout ? 17.9 : 18;
    const auto regels = Controleren();
    EXPECT_EQ(Gemeld(regels, {"For construction phase no. 1, RIGHT side, layer no. 2: the passive wall friction angle "
                              "delta 3.05E+01 is larger than the friction angle phi 3.00E+01"}),
              fout);
    EXPECT_EQ(Gemeld(regels, {"For construction phase no. 1, LEFT side, layer no. 1: the saturated unit weight "
                              "1.79E+01 is smaller than the dry unit weight 1.80E+01."}),
              fout);
  }
}

// Project files that hold what no window accepts: each is refused by name
// before anything is calculated, and the example they were made from passes.
TEST_F(InputCheck, ProjectFilesWithValuesOutsideTheirRangesAreRefusedByName) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  const std::string laag1 = "For construction phase no. 1, LEFT side, layer no. 1: ";
  const std::string bereik = " lies outside the valid range ";
  struct Geval {
    const char* bestand;
    std::string regel;
  };
  const Geval gevallen[] = {
      {"wandwrijving-passief-min1e6", laag1 + "the passive wall friction angle delta 1.00E+06" + bereik + "0 <= value <= 60."},
      {"wandwrijving-passief-min2000", laag1 + "the passive wall friction angle delta 2.00E+03" + bereik + "0 <= value <= 60."},
      {"wandwrijving-actief-boven-phi",
       laag1 + "the active wall friction angle delta 3.00E+01 is larger than the friction angle phi 2.00E+01; the wall "
               "friction may not exceed the friction angle."},
      {"phi-89", laag1 + "the friction angle phi 8.90E+01" + bereik + "0 < value <= 60."},
      {"phi-90", laag1 + "the friction angle phi 9.00E+01" + bereik + "0 < value <= 60."},
      {"phi-91", laag1 + "the friction angle phi 9.10E+01" + bereik + "0 < value <= 60."},
      {"phi-1000", laag1 + "the friction angle phi 1.00E+03" + bereik + "0 < value <= 60."},
      {"cohesie-1e308", laag1 + "the cohesion 1.00E+308" + bereik + "0 <= value <= 100000."},
      {"nat-kleiner-dan-droog", laag1 + "the saturated unit weight 1.60E+01 is smaller than the dry unit weight 1.80E+01."},
      {"water-1e308", "The unit weight of (ground)water 1.00E+308" + bereik + "0 < value <= 1000."},
      // A file written when the yield stress was held in kN/m².
      {"vloeispanning-knm2",
       "The yield stress of section no. 1 is 355000 N/mm\u00b2, above the 2,000 N/mm\u00b2 of the strongest steel: the "
       "yield stress is entered in N/mm\u00b2. A file that holds it in kN/m\u00b2 gives a value a thousand times too large; "
       "enter it in N/mm\u00b2 (355, not 355000)."},
      {"ExampleSimple", ""},
  };
  const std::filesystem::path map = std::filesystem::path(ORMITRA_TESTMAP) / "bereik";
  for (const Geval& c : gevallen) {
    const std::filesystem::path pad = map / (std::string(c.bestand) + ".ormjob");
    bool fout = true;
    InlezenProjectBestand(pad.string(), fout);
    ASSERT_FALSE(fout) << pad;
    testprojecten::VastleggenInstellingen();
    const auto regels = Controleren();
    if (c.regel.empty()) {
      EXPECT_TRUE(regels.empty()) << c.bestand << ": " << (regels.empty() ? "" : regels.front());
    } else {
      EXPECT_TRUE(Gemeld(regels, {c.regel})) << c.bestand << ": " << (regels.empty() ? "nothing" : regels.front());
    }
  }
}

// The settings window never stores an inclined wall or sloping surface
// together with an irregular surface; a project file can. The wedges would
// compute a vertical wall under a report that prints the inclination, so the
// check refuses the pair, and only the pair.
TEST_F(InputCheck, InclinedWallWithAnIrregularSurfaceFromAFileIsRefused) {
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  const std::string engels =
      "An inclined wall or sloping surface level (Krey) cannot be combined with an irregular surface level "
      "(Culmann): the Culmann wedges take the wall as vertical. Switch off the inclined wall and sloping surface "
      "level, or choose a plane horizontal surface level.";
  const std::string nederlands =
      "Een hellende wand of hellend maaiveld (Krey) kan niet samengaan met een onregelmatig maaiveld (Culmann): "
      "de wiggen van Culmann nemen de wand verticaal aan. Zet de hellende wand en het hellende maaiveld uit, of "
      "kies een vlak horizontaal maaiveld.";
  const struct {
    bool hellend, geknikt;
    double helling;
  } gevallen[] = {{true, true, 10}, {true, true, 0}, {true, false, 10}, {false, true, 0}, {false, false, 0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(::testing::Message() << "inclined " << g.hellend << ", irregular " << g.geknikt << ", "
                                      << g.helling << " degrees");
    testprojecten::Basisproject();
    Rekenopties.HellendeWandMaaiveld = g.hellend;
    Rekenopties.GekniktMaaiveld = g.geknikt;
    Wand.HellingWand = g.helling;
    // Through the file, as the pair reaches a run.
    const std::string tekst = ProjectbestandTekst();
    testprojecten::Basisproject();
    LezenProjectbestandTekst(tekst);
    ASSERT_EQ(Rekenopties.HellendeWandMaaiveld, g.hellend);
    ASSERT_EQ(Rekenopties.GekniktMaaiveld, g.geknikt);
    const bool geweigerd = g.hellend && g.geknikt;
    for (int taal : {2, 1}) {
      TaalNummer = taal;
      TaalKeuze();
      EXPECT_EQ(Gemeld(Controleren(), {taal == 2 ? engels : nederlands}), geweigerd) << "language " << taal;
    }
  }
}
