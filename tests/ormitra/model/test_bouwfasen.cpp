// Phase copy, soil copy over all phases, level backup and geometric deviations.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Bovenbelasting.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/VelstoDeclaraties.h"

using namespace ormitra;

namespace {

class ConstructionPhases : public ::testing::Test {
 protected:
  void SetUp() override { InitialiserenInvoer(); }
};

// A value that tells phase, row and table apart.
double Merk(int tabel, int p, int r) { return tabel * 10000 + p * 100 + r; }

// Fills every soil table of a side that travels with a layer.
void VullenGrond(Zijde zijde, int p, int aantal, int basis) {
  const TGrondZijde& z = GrondTabellen(zijde);
  (Grondlagen.*z.AantalLagen)[p] = aantal;
  int t = basis;
  for (auto tabel : z.Tabellen) {
    for (int r = 0; r <= MaxLaagRij; ++r) (Grondlagen.*tabel)[p][r] = Merk(t, p, r);
    ++t;
  }
}

}  // namespace

TEST_F(ConstructionPhases, SoilTablesOfASideAreThirtyDistinctTables) {
  for (Zijde z : {Zijde::Links, Zijde::Rechts}) {
    const auto& t = GrondTabellen(z).Tabellen;
    for (size_t i = 0; i < t.size(); ++i)
      for (size_t j = i + 1; j < t.size(); ++j) EXPECT_NE(t[i], t[j]) << i << " " << j;
  }
  // The two sides share no table.
  for (auto a : GrondTabellen(Zijde::Links).Tabellen)
    for (auto b : GrondTabellen(Zijde::Rechts).Tabellen) EXPECT_NE(a, b);
}

TEST_F(ConstructionPhases, RowCopyOfOnePhasesLayersCopiesExactlyThatPhase) {
  AantalBouwfasen = 25;
  for (int p = 1; p <= 25; ++p) VullenGrond(Zijde::Rechts, p, 25, 1);
  // Source phase 3 with 2 layers (rows 0..2); target phase 5 had 5.
  VullenGrond(Zijde::Rechts, 5, 5, 1);
  Grondlagen.AantalLagenRechts[3] = 2;
  Grondinvoer.LaagNaamRechts[5][0] = "veen";
  Grondlagen.Schelpfactor1Rechts[5][0] = 0.7;
  const TGrondlagen voor = Grondlagen;
  KopierenBouwfase(3, 5, false, false, false, true, false, true);

  EXPECT_EQ(Grondlagen.AantalLagenRechts[5], 2);
  for (auto tabel : GrondTabellen(Zijde::Rechts).Tabellen) {
    const LAAG& na = Grondlagen.*tabel;
    const LAAG& was = voor.*tabel;
    for (int r = 0; r <= 2; ++r) EXPECT_EQ(na[5][r], was[3][r]);
    for (int r = 3; r <= 25; ++r) EXPECT_EQ(na[5][r], was[5][r]) << "rows beyond the count keep their values";
    // No value of a neighbouring phase moves.
    EXPECT_EQ(std::memcmp(&na[4], &was[4], sizeof na[4]), 0);
    EXPECT_EQ(std::memcmp(&na[6], &was[6], sizeof na[6]), 0);
  }
  // Names and shell factors stay with the phase; the left side is untouched.
  EXPECT_EQ(Grondinvoer.LaagNaamRechts[5][0], "veen");
  EXPECT_EQ(Grondlagen.Schelpfactor1Rechts[5][0], 0.7);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[5], 1);
}

TEST_F(ConstructionPhases, MaximalProblemFitsAndCopiesWhole) {
  // 25 phases, 26 layer rows per side, 10 sections, 10 anchors per side and
  // phase, 25 horizontal forces, 30 wall-load points, 20 surface-load points,
  // 50 bend points: every top index is written, with index checking on.
  AantalBouwfasen = MaxBouwfasen;
  Wand.AantalSecties = MaxSecties;
  Wand.DamwandEig.LengteSectie[MaxSecties] = 1;
  Rekenopties.GekniktMaaiveld = true;
  const int v = 25, n = 24;
  VullenGrond(Zijde::Links, v, MaxLaagRij, 1);
  VullenGrond(Zijde::Rechts, v, MaxLaagRij, 40);
  Verankering.AantalAnkersLinks[v] = Verankering.AantalAnkersRechts[v] = MaxAnkers;
  Verankering.AnkerDiepteLinks[v][MaxAnkers] = 7.5;
  Verankering.AnkerTypeNrRechts[v][MaxAnkers] = 10;
  HorizontaleKrachten.Aantal[v] = MaxHorizontaleKrachten;
  HorizontaleKrachten.Grootte[v][MaxHorizontaleKrachten] = 25;
  WillekeurigeBelastingWand.Aantal[v] = MaxWandlastPunten;
  WillekeurigeBelastingWand.Coordinaat[v][MaxWandlastPunten] = 9;
  Momenten.Aantal[v] = MaxMomenten;
  Momenten.Plaats[v][MaxMomenten] = 3;
  VerendeSteunpunten.AantalVerendeSteunpunten[v] = VasteSteunpunten.AantalVasteSteunpunten[v] = Inklemmingen.AantalInklemmingen[v] = MaxSteunpunten;
  Inklemmingen.InklemmingDiepte[v][MaxSteunpunten] = 8;
  VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[v] = MaxWillekeurigePunten;
  VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteLinks[v][MaxWillekeurigePunten] = 4;
  Peilen.AantalKnikpuntenRechts[v] = MaxKnikpunten;
  Peilen.GekniktMaaiveldYRechts[v][MaxKnikpunten] = -2;
  GekniktMaaiveldLasten.AantalBloklastenLinks[v] = MaxStrooklasten;
  GekniktMaaiveldLasten.BlokEindLinks[v][MaxStrooklasten] = 6;

  KopierenBouwfase(v, n, true, true, true, true, true, true);

  for (Zijde z : {Zijde::Links, Zijde::Rechts})
    for (auto tabel : GrondTabellen(z).Tabellen)
      for (int r = 0; r <= MaxLaagRij; ++r) ASSERT_EQ((Grondlagen.*tabel)[n][r], (Grondlagen.*tabel)[v][r]);
  EXPECT_EQ(Grondlagen.AantalLagenRechts[n], MaxLaagRij);
  EXPECT_EQ(Verankering.AnkerDiepteLinks[n][MaxAnkers], 7.5);
  EXPECT_EQ(Verankering.AnkerTypeNrRechts[n][MaxAnkers], 10);
  EXPECT_EQ(HorizontaleKrachten.Grootte[n][MaxHorizontaleKrachten], 25);
  EXPECT_EQ(WillekeurigeBelastingWand.Coordinaat[n][MaxWandlastPunten], 9);
  EXPECT_EQ(Momenten.Plaats[n][MaxMomenten], 3);
  EXPECT_EQ(Inklemmingen.InklemmingDiepte[n][MaxSteunpunten], 8);
  EXPECT_EQ(VlakkeBelastingen.WillekeurigeBovenbelasting.GrootteLinks[n][MaxWillekeurigePunten], 4);
  EXPECT_EQ(Peilen.GekniktMaaiveldYRechts[n][MaxKnikpunten], -2);
  EXPECT_EQ(GekniktMaaiveldLasten.BlokEindLinks[n][MaxStrooklasten], 6);
}

TEST_F(ConstructionPhases, CopyingOneSideCopiesTheWallItemsAllTheSame) {
  AantalBouwfasen = 5;
  // Source phase 3.
  Peilen.MaaiveldLinks[3] = -1;
  Peilen.MaaiveldRechts[3] = -4;
  Peilen.Grondwaterstand[1][3] = -2;
  Peilen.Grondwaterstand[2][3] = -5;
  Verankering.AantalAnkersLinks[3] = 1;
  Verankering.AnkerDiepteLinks[3][1] = 1.5;
  Verankering.AantalAnkersRechts[3] = 2;
  Verankering.AnkerDiepteRechts[3][2] = 2.5;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[3] = 10;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[3] = 20;
  VasteSteunpunten.AantalVasteSteunpunten[3] = 1;
  VasteSteunpunten.VastSteunpuntDiepte[3][1] = 3;
  HorizontaleKrachten.Aantal[3] = 1;
  HorizontaleKrachten.Grootte[3][1] = 50;
  OnderwaterbetonZijde[3] = 1;
  OnderwaterbetonOnderkant[3] = 9;
  NormaalkrachtWand.Kracht[3] = 100;
  // Target phase 5 left side.
  Peilen.MaaiveldLinks[5] = -0.5;
  Peilen.Grondwaterstand[1][5] = -0.7;
  Verankering.AnkerDiepteLinks[5][1] = 0.9;
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[5] = 3;

  KopierenBouwfase(3, 5, true, true, true, true, false, true);

  // Right side copied.
  EXPECT_EQ(Peilen.MaaiveldRechts[5], -4);
  EXPECT_EQ(Peilen.Grondwaterstand[2][5], -5);
  EXPECT_EQ(Verankering.AantalAnkersRechts[5], 2);
  EXPECT_EQ(Verankering.AnkerDiepteRechts[5][2], 2.5);
  EXPECT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[5], 20);
  // Left side as it was.
  EXPECT_EQ(Peilen.MaaiveldLinks[5], -0.5);
  EXPECT_EQ(Peilen.Grondwaterstand[1][5], -0.7);
  EXPECT_EQ(Verankering.AantalAnkersLinks[5], 0);
  EXPECT_EQ(Verankering.AnkerDiepteLinks[5][1], 0.9);
  EXPECT_EQ(VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[5], 3);
  // The wall's items whatever the sides.
  EXPECT_EQ(VasteSteunpunten.AantalVasteSteunpunten[5], 1);
  EXPECT_EQ(VasteSteunpunten.VastSteunpuntDiepte[5][1], 3);
  EXPECT_EQ(HorizontaleKrachten.Grootte[5][1], 50);
  EXPECT_EQ(OnderwaterbetonZijde[5], 1);
  EXPECT_EQ(OnderwaterbetonOnderkant[5], 9);
  EXPECT_EQ(NormaalkrachtWand.Kracht[5], 100);
  // The source stays as it was.
  EXPECT_EQ(Peilen.MaaiveldLinks[3], -1);
}

TEST_F(ConstructionPhases, PhaseNumbersOutsideTheRangeCopyNothing) {
  Peilen.MaaiveldLinks[1] = -3;
  KopierenBouwfase(1, 26, true, true, true, true, true, true);
  KopierenBouwfase(0, 1, true, true, true, true, true, true);
  EXPECT_EQ(Peilen.MaaiveldLinks[1], -3);
}

TEST_F(ConstructionPhases, SoilOfPhaseOneReachesEveryPhase) {
  AantalBouwfasen = 4;
  VullenGrond(Zijde::Links, 1, 3, 1);
  VullenGrond(Zijde::Rechts, 1, 5, 40);
  // Phase 3 had more rows than phase 1 on the left. The names, the
  // over-consolidation, the shell factors and the pressuremeter values go
  // with the values, so a soil given per phase later keeps them and a
  // constant soil is one soil in every phase.
  VullenGrond(Zijde::Links, 3, 8, 70);
  Grondinvoer.LaagNaamLinks[1][0] = "zand";
  Grondinvoer.LaagNaamRechts[1][4] = "veen";
  Grondinvoer.LaagNaamLinks[3][0] = "klei";
  Grondlagen.OCRLinks[3][0] = 2;
  Grondlagen.MachtXRechts[2][1] = 0.7;
  Grondlagen.MenardParameters[1][1][1][4][0] = 5;
  const TGrondlagen voor = Grondlagen;

  KopierenGrondNaarAlleBouwfasen();

  for (int p = 2; p <= 4; ++p) {
    EXPECT_EQ(Grondlagen.AantalLagenLinks[p], 3);
    EXPECT_EQ(Grondlagen.AantalLagenRechts[p], 5);
    for (auto t : GrondTabellen(Zijde::Links).Tabellen)
      for (int r = 0; r <= 3; ++r) ASSERT_EQ((Grondlagen.*t)[p][r], (voor.*t)[1][r]);
    for (auto t : GrondTabellen(Zijde::Rechts).Tabellen)
      for (int r = 0; r <= 5; ++r) ASSERT_EQ((Grondlagen.*t)[p][r], (voor.*t)[1][r]);
  }
  // Rows above phase 1's count keep the old values of phase 3.
  EXPECT_EQ(Grondlagen.PhiLinks[3][6], voor.PhiLinks[3][6]);
  for (int p = 2; p <= 4; ++p) {
    EXPECT_EQ(Grondinvoer.LaagNaamLinks[p][0], "zand");
    EXPECT_EQ(Grondinvoer.LaagNaamRechts[p][4], "veen");
  }
  Grondlagen.Schelpfactor2Links[1][2] = 2;
  for (int p = 2; p <= 4; ++p) {
    EXPECT_EQ(Grondlagen.OCRLinks[p][0], voor.OCRLinks[1][0]) << p;
    EXPECT_EQ(Grondlagen.MachtXRechts[p][1], voor.MachtXRechts[1][1]) << p;
    EXPECT_EQ(Grondlagen.MenardParameters[1][1][1][p][0], voor.MenardParameters[1][1][1][1][0]) << p;
  }
  EXPECT_NE(voor.OCRLinks[1][0], 2);
  KopierenGrondNaarAlleBouwfasen();
  EXPECT_EQ(Grondlagen.Schelpfactor2Links[4][2], 2);
  // Phase 5 is beyond the phases and is not touched.
  EXPECT_EQ(Grondlagen.PhiLinks[5][0], voor.PhiLinks[5][0]);
}

TEST_F(ConstructionPhases, CopyingWithinOtherRecordsLeavesTheInputAndCopiesAsTheInputWould) {
  // A run copies phase 1 into its own records: the input stays byte for
  // byte, and the run's records end as the input's would after the copy.
  AantalBouwfasen = 3;
  VullenGrond(Zijde::Links, 1, 2, 1);
  VullenGrond(Zijde::Rechts, 1, 4, 30);
  VullenGrond(Zijde::Rechts, 3, 6, 60);
  Grondinvoer.LaagNaamRechts[1][3] = "leem";
  const auto voor = std::make_unique<TGrondlagen>(Grondlagen);
  const TGrondinvoer invoerVoor = Grondinvoer;
  const auto run = std::make_unique<TGrondlagen>(Grondlagen);
  TGrondinvoer runInvoer = Grondinvoer;

  KopierenGrondNaarAlleBouwfasen(*run, runInvoer, AantalBouwfasen);

  EXPECT_EQ(std::memcmp(voor.get(), &Grondlagen, sizeof(TGrondlagen)), 0);
  EXPECT_EQ(Grondinvoer.LaagNaamRechts, invoerVoor.LaagNaamRechts);
  EXPECT_EQ(runInvoer.LaagNaamRechts[3][3], "leem");
  KopierenGrondNaarAlleBouwfasen();
  EXPECT_EQ(std::memcmp(run.get(), &Grondlagen, sizeof(TGrondlagen)), 0);
  EXPECT_EQ(runInvoer.LaagNaamLinks, Grondinvoer.LaagNaamLinks);
  EXPECT_EQ(runInvoer.LaagNaamRechts, Grondinvoer.LaagNaamRechts);
}

TEST_F(ConstructionPhases, ACountOfZeroIsOneLayerRow) {
  // Count n means rows 0..n: a count of 0 copies row 0 and nothing more.
  AantalBouwfasen = 2;
  VullenGrond(Zijde::Links, 1, 0, 1);
  VullenGrond(Zijde::Links, 2, 4, 50);
  KopierenGrondNaarAlleBouwfasen();
  EXPECT_EQ(Grondlagen.AantalLagenLinks[2], 0);
  EXPECT_EQ(Grondlagen.LaagDiepteLinks[2][0], Grondlagen.LaagDiepteLinks[1][0]);
  EXPECT_EQ(Grondlagen.LaagDiepteLinks[2][1], Merk(50, 2, 1));
}

TEST_F(ConstructionPhases, OnePhaseLeavesTheSoilAsItIs) {
  AantalBouwfasen = 1;
  VullenGrond(Zijde::Links, 2, 4, 1);
  const TGrondlagen voor = Grondlagen;
  KopierenGrondNaarAlleBouwfasen();
  EXPECT_EQ(std::memcmp(&voor, &Grondlagen, sizeof voor), 0);
}

namespace {

struct PeilWaarden {
  double SL, SR, WL, WR;
};

PeilWaarden ZettenEnToepassen(const PeilWaarden& in, double dH, double dLaag, double dHoog, bool nap, int keer = 1) {
  AantalBouwfasen = 1;
  Peilen.MaaiveldLinks[1] = in.SL;
  Peilen.MaaiveldRechts[1] = in.SR;
  Peilen.Grondwaterstand[1][1] = in.WL;
  Peilen.Grondwaterstand[2][1] = in.WR;
  auto& a = EurocodeInstellingen.AfwijkingenGeometrie;
  a.ExtraKerendeHoogte[1] = dH;
  a.AfwijkingLaagWater[1] = dLaag;
  a.AfwijkingHoogWater[1] = dHoog;
  BewarenPeilen(Peilen, AantalBouwfasen);
  for (int i = 0; i < keer; ++i) ToepassenAfwijkingGeometrie(Peilen, AantalBouwfasen, EurocodeInstellingen, Wand.BovenkantWandNAP, nap);
  return {Peilen.MaaiveldLinks[1], Peilen.MaaiveldRechts[1], Peilen.Grondwaterstand[1][1], Peilen.Grondwaterstand[2][1]};
}

}  // namespace

TEST_F(ConstructionPhases, GeometricDeviationsFollowTheExcavationSide) {
  Wand.BovenkantWandNAP = 1.0;
  const struct {
    const char* wat;
    bool nap;
    PeilWaarden in;
    double dH, dLaag, dHoog;
    PeilWaarden uit;
  } gevallen[] = {
      // Datum levels (up positive): the lower surface is excavated deeper by
      // dH; the lower water falls by dLaag, the higher rises by dHoog.
      {"datum, right surface higher", true, {-4, 0, -5, -1}, 0.5, 0.3, 0.2, {-4.5, 0, -5.3, -0.8}},
      {"datum, left surface higher", true, {0, -4, -1, -5}, 0.5, 0.3, 0.2, {0, -4.5, -0.8, -5.3}},
      // High water 0.5 + 0.8 = 1.3 above the top of the wall at 1.0: capped.
      {"datum, high water capped", true, {-4, 0, -5, 0.5}, 0, 0, 0.8, {-4, 0, -5, 1.0}},
      {"datum, equal levels unchanged", true, {-2, -2, -3, -3}, 0.5, 0.3, 0.2, {-2, -2, -3, -3}},
      // Depths (down positive): the deeper surface goes deeper by dH; the
      // deeper water goes deeper by dLaag, the shallower rises by dHoog.
      {"depth, left deeper", false, {4, 0, 5, 1}, 0.5, 0.3, 0.2, {4.5, 0, 5.3, 0.8}},
      {"depth, right deeper", false, {0, 4, 1, 5}, 0.5, 0.3, 0.2, {0, 4.5, 0.8, 5.3}},
      // High water at depth 0.5 raised by 0.8 stops at the top of the wall.
      {"depth, high water clamped at 0", false, {4, 0, 5, 0.5}, 0, 0, 0.8, {4, 0, 5, 0}},
      {"depth, equal levels unchanged", false, {2, 2, 3, 3}, 0.5, 0.3, 0.2, {2, 2, 3, 3}},
  };
  for (const auto& g : gevallen) {
    for (int keer : {1, 2}) {
      const PeilWaarden uit = ZettenEnToepassen(g.in, g.dH, g.dLaag, g.dHoog, g.nap, keer);
      EXPECT_DOUBLE_EQ(uit.SL, g.uit.SL) << g.wat << ", applied " << keer << "x";
      EXPECT_DOUBLE_EQ(uit.SR, g.uit.SR) << g.wat << ", applied " << keer << "x";
      EXPECT_DOUBLE_EQ(uit.WL, g.uit.WL) << g.wat << ", applied " << keer << "x";
      EXPECT_DOUBLE_EQ(uit.WR, g.uit.WR) << g.wat << ", applied " << keer << "x";
    }
  }
}

TEST_F(ConstructionPhases, RestoringLevelsGivesBackEveryLevelExactly) {
  AantalBouwfasen = MaxBouwfasen;
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    // Values without an exact binary form, so a round trip through
    // arithmetic would show.
    Peilen.MaaiveldLinks[p] = 0.1 * p;
    Peilen.MaaiveldRechts[p] = 0.3 * p + 0.7;
    Peilen.Grondwaterstand[1][p] = 0.2 * p + 0.1;
    Peilen.Grondwaterstand[2][p] = 0.7 * p;
    EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[p] = 0.5;
    EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingLaagWater[p] = 0.3;
    EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[p] = 0.2;
  }
  const FaseGetal SL = Peilen.MaaiveldLinks, SR = Peilen.MaaiveldRechts;
  const FaseGetal WL = Peilen.Grondwaterstand[1], WR = Peilen.Grondwaterstand[2];
  BewarenPeilen(Peilen, AantalBouwfasen);
  ToepassenAfwijkingGeometrie(Peilen, AantalBouwfasen, EurocodeInstellingen, Wand.BovenkantWandNAP, false);
  EXPECT_NE(Peilen.MaaiveldRechts, SR) << "the deviations changed something";
  HerstellenPeilen(Peilen, AantalBouwfasen);
  EXPECT_EQ(Peilen.MaaiveldLinks, SL);
  EXPECT_EQ(Peilen.MaaiveldRechts, SR);
  EXPECT_EQ(Peilen.Grondwaterstand[1], WL);
  EXPECT_EQ(Peilen.Grondwaterstand[2], WR);
}

TEST(Surcharge, TwoEmptyPointsCountAsNoLoad) {
  static QWILLEKEURIG afstand, grootte;
  static NWILLEKEURIG aantal;
  const struct {
    const char* wat;
    int n;
    double x2, q1;
    int verwacht;
  } gevallen[] = {
      {"two points, all zero", 2, 0, 0, 0},
      {"two points, a distance", 2, 3, 0, 2},
      {"two points, a size", 2, 0, 5, 2},
      {"three points, all zero", 3, 0, 0, 3},
  };
  for (const auto& g : gevallen) {
    aantal[4] = g.n;
    aantal[5] = 2;  // another phase with two empty points stays as it is
    afstand[4][2] = g.x2;
    grootte[4][1] = g.q1;
    ControleOpNulInvoerWillekBelasting(afstand, grootte, 4, aantal);
    EXPECT_EQ(aantal[4], g.verwacht) << g.wat;
    EXPECT_EQ(aantal[5], 2) << g.wat;
  }
  ControleOpNulInvoerWillekBelasting(afstand, grootte, 26, aantal);  // no phase 26: nothing happens
}
