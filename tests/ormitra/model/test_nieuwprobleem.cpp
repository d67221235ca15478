// The reset to a new problem: its defaults and what it must leave alone.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Runtoestand.h"
#include "platform/Haak.h"

using namespace ormitra;

namespace {

// Fills every double of a layer table with a marker value.
void Vullen(LAAG& t, double w) {
  // The loop runs over the first index only; the element's own Vullen fills everything below it.
  for (auto& f : t) f.Vullen(w);
}

// Compares without a tolerance, so the expected value has to be the very double that was stored.
// One differing element is enough for false, and a NaN differs from every w.
bool Overal(const LAAG& t, double w) {
  for (const auto& f : t)
    for (double x : f)
      if (x != w) return false;
  return true;
}

}  // namespace

// Calls the factor routine by itself, not through the full reset, so a failure here points at the
// factors and not at the rest of the new problem.
TEST(NewProblem, StandardPartialFactorsAreTheRecommendedValuesOfAnnexA) {
  // 9 is none of the expected values, so an entry the routine skips shows up as a failure, and an
  // entry it must not touch can be recognised afterwards.
  EurocodeInstellingen.PartieleFactoren.Vullen(9);
  InstellenStandaardPartieleFactoren();
  // EN 1997-1 Annex A: A.3 (actions), A.4 (soil), A.12 (pre-stressed
  // anchorages), A.13 (retaining structures).
  const struct {
    // Position in the flat table. The soil factors are grouped by set (4 to 6 for M1, 7 to 9 for
    // M2), the resistances by factor: gamma_R;e takes 13 to 15 for R1 to R3. Moving an entry
    // therefore changes which factor a number refers to.
    int index;
    double waarde;
    // Printed on failure only; it plays no part in the comparison.
    const char* rol;
  } gevallen[] = {
      {0, 1.35, "gamma_G unfav, A1"},
      {1, 1.0, "gamma_G unfav, A2"},
      {2, 1.5, "gamma_Q, A1"},
      {3, 1.3, "gamma_Q, A2"},
      {4, 1.0, "gamma_phi, M1"},
      {5, 1.0, "gamma_c, M1"},
      {6, 1.0, "gamma_gamma, M1"},
      {7, 1.25, "gamma_phi, M2"},
      {8, 1.25, "gamma_c, M2"},
      {9, 1.0, "gamma_gamma, M2"},
      {10, 1.0, "gamma_R;v, R1"},
      {11, 1.4, "gamma_R;v, R2"},
      {12, 1.0, "gamma_R;v, R3"},
      {13, 1.0, "gamma_R;e, R1"},
      {14, 1.4, "gamma_R;e, R2"},
      {15, 1.0, "gamma_R;e, R3"},
      {16, 1.0, "gamma_R;h, R1"},
      {17, 1.1, "gamma_R;h, R2"},
      {18, 1.0, "gamma_R;h, R3"},
      {19, 1.1, "gamma_a;t, R1"},
      {20, 1.1, "gamma_a;t, R2"},
      {21, 1.0, "gamma_a;t, R3"},
      {22, 1.1, "gamma_a;t, R4"},
      {23, 1.1, "gamma_a;p, R1"},
      {24, 1.1, "gamma_a;p, R2"},
      {25, 1.0, "gamma_a;p, R3"},
      {26, 1.1, "gamma_a;p, R4"},
  };
  for (const auto& g : gevallen) EXPECT_EQ(EurocodeInstellingen.PartieleFactoren[g.index], g.waarde) << g.rol;
  // The marker from the start of the test must still be here. The full reset does set this entry,
  // to 1.0, as the next test checks, so that value has to come from outside this routine.
  EXPECT_EQ(EurocodeInstellingen.PartieleFactoren[27], 9) << "the steel factor is not this routine's";
  // These factors are kept with the wall and not in the table, yet the same call has to set them.
  EXPECT_EQ(Wand.DiepwandEig.GammaMBetonDruk, 1.5);
  EXPECT_EQ(Wand.DiepwandEig.GammaMBetonTrek, 1.5);
  EXPECT_EQ(Wand.DiepwandEig.GammaMWapening, 1.15);
}

// Runs in three stages: spoil the globals, reset once with a counting window hooked in, then
// compare numbers, flags, texts and whole tables. Without the first stage a default could pass
// merely because the program had just started.
TEST(NewProblem, EveryDefaultHoldsAfterTheReset) {
  // Leave a previous problem behind in everything the reset sets.
  AantalBouwfasen = 7;
  // The values written in this block differ from the defaults expected below, here 4 against 1.
  // Keep that so when adding a line, or the check proves nothing.
  Wand.AantalSecties = 4;
  Wand.EModulusWand = 3;
  // Layer tables are filled completely because Overal later reads every element; spoiling one cell
  // would not show a reset that stops halfway.
  Vullen(Grondlagen.ExtraWaterspanningBovenLinks, 5);
  Vullen(Grondlagen.ExtraWaterspanningOnderRechts, 5);
  Vullen(Grondlagen.OCRLinks, 3);
  Vullen(Grondlagen.MachtXRechts, 3);
  Vullen(Grondlagen.Schelpfactor2Links, 0.4);
  Vullen(Grondlagen.MenardParameters[2][1][2], 7);
  // Phase 25 lies far beyond the 7 phases set above. The reset must clear the tables to their end
  // and not stop at the number of phases in use, or old data would return once phases are added.
  Grondlagen.AantalLagenRechts[25] = 9;
  Verankering.AnkerTypeNrLinks[17][10] = 4;
  Verankering.AnkerTypeVoorspanning[3] = 200;
  Verankering.AantalAnkersRechts[2] = 3;
  // The trailing carriage return belongs to the old text; the reset must leave the string truly
  // empty, without a stray line end.
  TekstBovenUitvoer = "oud\r";
  TekstBouwfase[25] = "oud";
  Wand.SectieOmschrijving[10] = "AZ 26";
  Peilen.MaaiveldLinks[25] = -3;
  Peilen.Grondwaterstand[6][4] = 1;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
  VlakkeBelastingen.Lijnlast.VariabelRechts[3] = true;
  WillekeurigeBelastingWand.Variabel[2] = true;
  EurocodeInstellingen.OntwerpMethode = 1;
  EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[25] = 0.5;
  AardbevingsBelasting.Aanwezig = true;
  AardbevingsBelasting.DynamischDoorlatendRechts[25] = false;
  MainForm.MenucodesChecked[7] = true;
  MainForm.GlijvlakkenCulmann1.Zichtbaar = true;
  // A folder the start-up would not find, so the comparison with BepalenSectiesMap below shows
  // that the reset determined it anew.
  ProfielenMap = "/elders/";
  // Takes the place of the main window and counts the requests to refresh the menus, so the test
  // needs no real window.
  struct Venster : THoofdvensterKoppeling {
    int menuAanroepen = 0;
    void InstellenMenuCodes() override { ++menuAanroepen; }
  } venster;
  {
    // The extra braces limit the life of blok to the reset: it is destroyed before any check runs,
    // and before venster, which it refers to.
    platform::HaakBlok blok(venster);
    InitialiserenInvoer();
  }
  // Copied straight after the reset, so the check at the end concerns the reset alone and not the
  // calls made further down.
  const int menuAanroepen = venster.menuAanroepen;

  struct Verwachting {
    const char* naam;
    // Integers are cast to double so that one table can hold every number; whole numbers of this
    // size convert exactly.
    double waarde;
    double verwacht;
  };
  // Some defaults depend on the index. Vloeispanning is 355 for section 1 but 0 for section 2,
  // whereas BreedteSectie and Slotfactor are 1 even at section 10. High indices such as [25] and
  // [17][10] check the far end of a table.
  const Verwachting getallen[] = {
      {"AantalBouwfasen", double(AantalBouwfasen), 1},
      {"AantalSecties", double(Wand.AantalSecties), 1},
      {"LengteKeuze", double(Wand.LengteKeuze), 1},
      {"StartLengteWand", Wand.StartLengteWand, 10},
      {"DeltaLengteWand", Wand.DeltaLengteWand, 1},
      {"AantalLengten", double(Wand.AantalLengten), 5},
      {"EModulusWand", Wand.EModulusWand, 2.1e8},
      {"Vloeispanning[1]", Wand.DamwandEig.Vloeispanning[1], 355},
      {"Vloeispanning[2]", Wand.DamwandEig.Vloeispanning[2], 0},
      {"BreedteSectie[10]", Wand.DamwandEig.BreedteSectie[10], 1},
      {"Slotfactor[10]", Wand.DamwandEig.Slotfactor[10], 1},
      {"KlasseGegevensCompleet[10]", double(Wand.DamwandEig.KlasseGegevensCompleet[10]), 1},
      {"Dikte[1]", Wand.DiepwandEig.Dikte[1], 1.0},
      {"AsWapLinks[1]", Wand.DiepwandEig.AsWapLinks[1], 2500},
      {"AsWapRechts[1]", Wand.DiepwandEig.AsWapRechts[1], 2500},
      {"DekkingLinks[1]", Wand.DiepwandEig.DekkingLinks[1], 0.1},
      {"DekkingRechts[1]", Wand.DiepwandEig.DekkingRechts[1], 0.1},
      {"fck[1]", Wand.DiepwandEig.fck[1], 30},
      {"fcm[1]", Wand.DiepwandEig.fcm[1], 2.9},
      {"fs[1]", Wand.DiepwandEig.fs[1], 500},
      {"Ec[1]", Wand.DiepwandEig.Ec[1], 33000},
      {"GammaBuigingKlassiek", Wand.DiepwandEig.GammaBuigingKlassiek, 1.7},
      {"LangeduurTreksterkte", Wand.DiepwandEig.LangeduurTreksterkte, 1.0},
      {"BreukrekS", Wand.DiepwandEig.BreukrekS, 5.0},
      {"VolumegewichtWater", Peilen.VolumegewichtWater, 9.81},
      {"GrensPassieveLabdas", Rekenopties.GrensPassieveLabdas, 6},
      {"TriLineairKnikpuntA", Grondinvoer.TriLineairKnikpuntA, 0.5},
      {"TriLineairKnikpuntB", Grondinvoer.TriLineairKnikpuntB, 0.8},
      {"CentraleVeiligheidDamwand", Rekenopties.CentraleVeiligheidDamwand, 1.5},
      {"CentraleVeiligheidAnker", Rekenopties.CentraleVeiligheidAnker, 1.5},
      {"CentraleVeiligheidGrond", Rekenopties.CentraleVeiligheidGrond, 1.2},
      {"OntwerpMethode", double(EurocodeInstellingen.OntwerpMethode), 3},
      {"BetrouwbaarheidsKlasse", double(EurocodeInstellingen.BetrouwbaarheidsKlasse), 2},
      {"PartieleFactoren[27]", EurocodeInstellingen.PartieleFactoren[27], 1.0},
      {"AfbreekfoutBetrouwbaarheidsfunctie[1]", Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[1], 2},
      {"AfbreekfoutBetrouwbaarheidsfunctie[2]", Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[2], 1},
      {"AfbreekfoutBetrouwbaarheidsfunctie[3]", Kansinstellingen.AfbreekfoutBetrouwbaarheidsfunctie[3], 1},
      {"AfbreekfoutBeta[3]", Kansinstellingen.AfbreekfoutBeta[3], 0.02},
      {"DifferentieGrootteAlfa", Kansinstellingen.DifferentieGrootteAlfa, 0.05},
      {"CodeVerdelingGrondwaterLinks", double(Peilen.CodeVerdelingGrondwaterLinks), 1},
      {"CodeVerdelingGrondwaterRechts", double(Peilen.CodeVerdelingGrondwaterRechts), 1},
      {"agR", AardbevingsBelasting.ReferentiePiekversnelling, 1},
      {"r", AardbevingsBelasting.ReductieFactorR, 1},
      {"avg/ag", AardbevingsBelasting.VersnellingsVerhouding, 0.45},
      {"S", AardbevingsBelasting.Grondfactor, 1},
      {"gamma_I", AardbevingsBelasting.Invloedsfactor, 1},
      {"GlijvlakRasterX1", GlijvlakRasterX1, 1},
      {"GlijvlakRasterY1", GlijvlakRasterY1, -4},
      {"GlijvlakRasterX2", GlijvlakRasterX2, 7},
      {"GlijvlakRasterY2", GlijvlakRasterY2, 4},
      {"GlijvlakAantalX", double(GlijvlakAantalX), 8},
      {"GlijvlakAantalY", double(GlijvlakAantalY), 8},
      {"GlijvlakAantalStralen", double(GlijvlakAantalStralen), 9},
      {"GlijvlakAfstand1", GlijvlakAfstand1, 1},
      {"GlijvlakAfstand2", GlijvlakAfstand2, 8},
      {"AnkerTypeEModulus[10]", Verankering.AnkerTypeEModulus[10], 2.1e8},
      {"AnkerTypeVoorspanning[3]", Verankering.AnkerTypeVoorspanning[3], 0},
      {"AnkerTypeNrLinks[17][10]", double(Verankering.AnkerTypeNrLinks[17][10]), 1},
      {"AantalAnkersRechts[2]", double(Verankering.AantalAnkersRechts[2]), 0},
      {"AantalLagenRechts[25]", double(Grondlagen.AantalLagenRechts[25]), 1},
      {"AantalLagenLinks[25]", double(Grondlagen.AantalLagenLinks[25]), 1},
      {"MaaiveldLinks[25]", Peilen.MaaiveldLinks[25], 0},
      {"Grondwaterstand[6][4]", Peilen.Grondwaterstand[6][4], 0},
      {"GelijkmatigeBelasting.GrootteLinks[1]", VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1], 0},
      {"HoogWater[25]", EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[25], 0},
  };
  // EXPECT and not ASSERT, so one run reports every wrong default by name instead of stopping at
  // the first. Equality is exact, since a default is assigned and not computed.
  for (const auto& g : getallen) EXPECT_EQ(g.waarde, g.verwacht) << g.naam;

  // Covers both directions: DynamischDoorlatendRechts[25] was set to false above and must return
  // to true, while MenucodesChecked[7] was set to true and must return to false.
  const struct {
    const char* naam;
    bool waarde;
    bool verwacht;
  } vlaggen[] = {
      {"LabdasDoorProgramma", Rekenopties.LabdasDoorProgramma, true},
      {"GekromdePassieveGlijvlakken", Grondinvoer.GekromdePassieveGlijvlakken, true},
      {"ConstanteBeddingstijfheid", Rekenopties.ConstanteBeddingstijfheid, true},
      {"WandwrijvingActiefGelijkPassief", Rekenopties.WandwrijvingActiefGelijkPassief, true},
      {"GrondConstantAlleBouwfasen", Rekenopties.GrondConstantAlleBouwfasen, true},
      {"DamwandGekozen", Wand.DamwandGekozen, true},
      {"AlleFasenMetFactoren", EurocodeInstellingen.AlleFasenMetFactoren, true},
      {"PermanentAnker[10]", EurocodeInstellingen.PermanentAnker[10], true},
      {"DynamischDoorlatendRechts[25]", AardbevingsBelasting.DynamischDoorlatendRechts[25], true},
      {"NiveausTovNAP", Rekenopties.NiveausTovNAP, false},
      {"Aardbeving aanwezig", AardbevingsBelasting.Aanwezig, false},
      {"Lijnlast.VariabelRechts[3]", VlakkeBelastingen.Lijnlast.VariabelRechts[3], false},
      {"WillekeurigeBelastingWand.Variabel[2]", WillekeurigeBelastingWand.Variabel[2], false},
      {"MenucodesChecked[7]", MainForm.MenucodesChecked[7], false},
      {"Culmann plot command visible", MainForm.GlijvlakkenCulmann1.Zichtbaar, false},
      {"EI plot tool button enabled", MainForm.SpeedButton10.Ingeschakeld, false},
  };
  for (const auto& v : vlaggen) EXPECT_EQ(v.waarde, v.verwacht) << v.naam;

  // The section folder as the start-up determines it.
  std::string sectiesMap;
  // The expected folder is worked out from the same StartDirectory instead of being written down,
  // so the test holds wherever the program is started.
  BepalenSectiesMap(MainForm.StartDirectory, sectiesMap);
  EXPECT_EQ(ProfielenMap, sectiesMap);
  EXPECT_TRUE(TekstBovenUitvoer.empty());
  EXPECT_TRUE(TekstBouwfase[25].empty());
  EXPECT_TRUE(Wand.SectieOmschrijving[10].empty());
  // These read every element, so a single phase, side or layer that the reset passed over makes
  // them fail.
  EXPECT_TRUE(Overal(Grondlagen.ExtraWaterspanningBovenLinks, 0));
  EXPECT_TRUE(Overal(Grondlagen.ExtraWaterspanningOnderRechts, 0));
  EXPECT_TRUE(Overal(Grondlagen.OCRLinks, 1));
  EXPECT_TRUE(Overal(Grondlagen.MachtXRechts, 0.5));
  EXPECT_TRUE(Overal(Grondlagen.Schelpfactor2Links, 1));
  // The last index selects the parameter, and each has its own default: 10000 for 1 and a third
  // for 2. The third must be written 1.0 / 3.0, because 1 / 3 is integer division and gives 0.
  EXPECT_TRUE(Overal(Grondlagen.MenardParameters[2][1][1], 10000));
  EXPECT_TRUE(Overal(Grondlagen.MenardParameters[2][1][2], 1.0 / 3.0));
  // Zero would leave the menus showing the previous problem; two would mean the reset does the
  // work twice.
  EXPECT_EQ(menuAanroepen, 1) << "the menus are refreshed once";
}

// The counterpart of the test above: a field listed here must survive the reset. A field that
// moves from inherited to reset, or back, has to move between the two tests as well.
TEST(NewProblem, LeavesAloneWhatANewProblemInherits) {
  // Starts from a fresh problem, so that what earlier tests left in the reset fields plays no
  // part.
  InitialiserenInvoer();
  // Each row: set a value the reset would not give, then check it survived.
  struct Blijft {
    const char* naam;
    std::function<void()> zetten;
    // Returns true when the value set by zetten is still there. Rows that switch a flag off
    // therefore return its negation, as for KlassiekeCoefficienten.
    std::function<bool()> ongewijzigd;
  };
  // The boundary can run through one record. Section 1 of DiepwandEig is reset, with Dikte[1] back
  // at 1.0, but sections 2 to 10 keep their values, which the row checks at both ends. Likewise
  // StartLengteWand is reset to 10 while LengteWand stays.
  const std::vector<Blijft> rijen = {
      {"ProbabilistischeBerekening", [] { Rekenopties.ProbabilistischeBerekening = true; },
       [] { return Rekenopties.ProbabilistischeBerekening; }},
      {"KlassiekeCoefficienten", [] { Rekenopties.KlassiekeCoefficienten = false; }, [] { return !Rekenopties.KlassiekeCoefficienten; }},
      {"LogNormaleGrondeigenschappen", [] { Kansinstellingen.LogNormaleGrondeigenschappen = true; },
       [] { return Kansinstellingen.LogNormaleGrondeigenschappen; }},
      {"BezwijkMechanisme", [] { Kansinstellingen.BezwijkMechanisme = 2; }, [] { return Kansinstellingen.BezwijkMechanisme == 2; }},
      {"GrondLinksRechtsGecorreleerd", [] { Kansinstellingen.GrondLinksRechtsGecorreleerd = true; },
       [] { return Kansinstellingen.GrondLinksRechtsGecorreleerd; }},
      {"NationaleBijlage[2]", [] { Rekenopties.NationaleBijlage[2] = true; }, [] { return Rekenopties.NationaleBijlage[2]; }},
      {"BepalingGlijvlakken", [] { BepalingGlijvlakken = true; }, [] { return BepalingGlijvlakken; }},
      {"MetInvloedDrukwapening", [] { Wand.MetInvloedDrukwapening = false; }, [] { return !Wand.MetInvloedDrukwapening; }},
      {"GatenWapeningDrukzone", [] { Wand.GatenWapeningDrukzone = false; }, [] { return !Wand.GatenWapeningDrukzone; }},
      {"NormaalkrachtInStijfheid", [] { Wand.NormaalkrachtInStijfheid = false; },
       [] { return !Wand.NormaalkrachtInStijfheid; }},
      {"ExcentriteitSchuifkrachtenGrond", [] { Wand.ExcentriteitSchuifkrachtenGrond = false; },
       [] { return !Wand.ExcentriteitSchuifkrachtenGrond; }},
      {"EigenGewichtDiepwand", [] { Wand.EigenGewichtDiepwand = false; }, [] { return !Wand.EigenGewichtDiepwand; }},
      {"SoortelijkGewichtDiepwand", [] { Wand.SoortelijkGewichtDiepwand = 25; },
       [] { return Wand.SoortelijkGewichtDiepwand == 25; }},
      {"LengteWand", [] { Wand.LengteWand = 12.5; }, [] { return Wand.LengteWand == 12.5; }},
      {"LaagNaamLinks", [] { Grondinvoer.LaagNaamLinks[25][25] = "klei"; }, [] { return Grondinvoer.LaagNaamLinks[25][25] == "klei"; }},
      {"LaagNaamRechts", [] { Grondinvoer.LaagNaamRechts[1][0] = "zand"; }, [] { return Grondinvoer.LaagNaamRechts[1][0] == "zand"; }},
      {"DamwandEig.Oppervlak", [] { Wand.DamwandEig.Oppervlak[3] = 0.02; }, [] { return Wand.DamwandEig.Oppervlak[3] == 0.02; }},
      {"DamwandEig.DikteLijf", [] { Wand.DamwandEig.DikteLijf[3] = 0.01; }, [] { return Wand.DamwandEig.DikteLijf[3] == 0.01; }},
      {"DamwandEig.DikteFlens", [] { Wand.DamwandEig.DikteFlens[3] = 0.01; },
       [] { return Wand.DamwandEig.DikteFlens[3] == 0.01; }},
      {"DamwandEig.BreedteFlens", [] { Wand.DamwandEig.BreedteFlens[3] = 0.3; },
       [] { return Wand.DamwandEig.BreedteFlens[3] == 0.3; }},
      {"DamwandEig.Hoogte", [] { Wand.DamwandEig.Hoogte[3] = 0.4; }, [] { return Wand.DamwandEig.Hoogte[3] == 0.4; }},
      {"DamwandEig.Doorsnedeklasse", [] { Wand.DamwandEig.Doorsnedeklasse[1] = 3; },
       [] { return Wand.DamwandEig.Doorsnedeklasse[1] == 3; }},
      {"DamwandEig.ProfielVorm", [] { Wand.DamwandEig.ProfielVorm[2] = 2; },
       [] { return Wand.DamwandEig.ProfielVorm[2] == 2; }},
      {"DiepwandEig sections 2..10", [] { Wand.DiepwandEig.Dikte[2] = 0.8, Wand.DiepwandEig.fck[10] = 45; },
       [] { return Wand.DiepwandEig.Dikte[2] == 0.8 && Wand.DiepwandEig.fck[10] == 45; }},
      {"TrapeziumBelasting 45-degree flags", [] { VlakkeBelastingen.TrapeziumBelasting.Spreiding45GradenLinks[4] = true; },
       [] { return VlakkeBelastingen.TrapeziumBelasting.Spreiding45GradenLinks[4]; }},
      {"load factor tables", [] { VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[2][2] = 1.3; },
       [] { return VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[2][2] == 1.3; }},
  };
  // All values are set first, then one reset follows, then all are checked. This works only while
  // no two rows write the same field, since the later row would overwrite the earlier one.
  for (const auto& r : rijen) r.zetten();
  InitialiserenInvoer();
  for (const auto& r : rijen) EXPECT_TRUE(r.ongewijzigd()) << r.naam;
  // Put the inherited switches back for the other tests.
  Rekenopties.ProbabilistischeBerekening = false;
  // Another InitialiserenInvoer would not do this, as the checks above have just shown, so the
  // switches need plain assignments.
  Rekenopties.KlassiekeCoefficienten = true;
}

// Separates the choice of method from its numbers: the choice is inherited by the new problem, the
// factors belonging to it are not.
TEST(NewProblem, ANewProblemAfterEurocodeStillUsesEurocode) {
  Rekenopties.KlassiekeCoefficienten = false;
  // Differs from the default 1.25 for gamma_phi in M2, so a factor that wrongly survived would be
  // noticed.
  EurocodeInstellingen.PartieleFactoren[7] = 1.4;  // a user's own M2 factor
  InitialiserenInvoer();
  EXPECT_FALSE(Rekenopties.KlassiekeCoefficienten);
  // Shows that the full reset also restores the factor table, which the first test checks only
  // through InstellenStandaardPartieleFactoren.
  EXPECT_EQ(EurocodeInstellingen.PartieleFactoren[7], 1.25) << "the factors themselves are reset";
  // The switch is global and outlives a reset, so without this line the tests that follow would
  // start with Eurocode selected.
  Rekenopties.KlassiekeCoefficienten = true;
}
