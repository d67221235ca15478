// Shapes, sizes, memory order and start values of the run's and the engine's
// state, and the routines that clear it.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/model/Rekeninvoer.h"

using namespace ormitra;

namespace {
// Position of an element in doubles from the first element of the store.
long DoublesVanaf(const double* begin, const double* element) { return element - begin; }
}  // namespace

TEST(Declarations, RunStoresHaveTheirFixedSizes) {
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  // The run stores hold one block per pass and length of 25 x 202 Doubles
  // of results, and per length and phase of 2000 wedges of 16 Doubles, of
  // 80 x 4 Doubles and of 2001 depths.
  EXPECT_EQ(sizeof O.ResultaatMoment[1][1][1], 25u * 202 * 8);
  EXPECT_EQ(sizeof O.CulmannWiggen[1][1], 2000u * 16 * 8);
  EXPECT_EQ(sizeof O.CulmannGronddruk[1][1], 80u * 4 * 8);
  EXPECT_EQ(sizeof O.CulmannDiepteLinks[1][1], 2001u * 8);
  // The fictitious lambdas hold one block per length of 26 x 81.
  EXPECT_EQ(sizeof O.FictieveLabdaActiefRechts[1], 26u * 81 * 8);
  EXPECT_EQ(sizeof(Run->Toestand.KnoopAfstand), 21u * 202 * 8);
}

TEST(Declarations, PassFactorsHoldTheCombinationFastest) {
  const auto Factoren = std::make_unique<TPassFactoren>();
  const auto& f = Factoren->FactorPhiRechts;
  EXPECT_EQ(&f[1][1][1] - &f[1][0][1], 2);   // combination fastest
  EXPECT_EQ(&f[2][0][1] - &f[1][0][1], 52);  // then 26 rows
}

TEST(Declarations, RunStartValuesBeforeAnyReset) {
  // What a new run starts with: every phase reported and none that failed.
  const TRuntoestand R;
  EXPECT_TRUE(R.BouwfaseGeslaagd && R.FaseRapporteren && R.MootIndelingOpnieuw && R.CulmannGeometrieBewaren &&
              R.EvenwichtGevonden);
  EXPECT_FALSE(R.FaseGestoptInRun || R.PhiCReductieBezig || R.MoeizameConvergentie || R.MetPartieleFactoren);
  EXPECT_FALSE(R.NietVoldoende.WaarschuwingenGestopt || R.NietVoldoende.NietVoldoendeGrond[1]);
  EXPECT_EQ(R.LengteVariant, 1);
  EXPECT_EQ(R.FaseCulmann, 1);
}

TEST(Declarations, RunStoreKeepsAPassAndLengthAsOneBlock) {
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  // Nodes 0..201 of phase 1, then those of phase 2, ... of one [f, c, L]
  // follow each other, as the engine's node loops and a copy of a phase
  // expect; another length or pass is a block of its own.
  const double* begin = &O.ResultaatMoment[2][1][13][1][0];
  EXPECT_EQ(DoublesVanaf(begin, &O.ResultaatMoment[2][1][13][7][99]), 6 * 202 + 99);
  EXPECT_EQ(DoublesVanaf(begin, &O.ResultaatMoment[2][1][13][25][201]), 25 * 202 - 1);
  const auto& wiggen = O.CulmannWiggen[20][25];
  EXPECT_EQ(reinterpret_cast<const char*>(&wiggen[2000]) - reinterpret_cast<const char*>(&wiggen[1]), 1999 * 128);
}

TEST(Declarations, RunStoreHoldsMemoryOnlyForWhatWasUsed) {
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  // A run of one length without partial factors reaches block [1][1][1]:
  // the blocks of the other lengths and passes are never allocated. Freeing
  // returns every block; a block used again reads zero, or the fill byte
  // asked for.
  O.VrijgevenRunOpslagen();
  O.ResultaatMoment[1][1][1][1][200] = 5;
  EXPECT_TRUE(O.ResultaatMoment[1][1].Toegewezen(1));
  EXPECT_FALSE(O.ResultaatMoment[1][1].Toegewezen(2));
  EXPECT_FALSE(O.ResultaatMoment[2][1].Toegewezen(1));
  EXPECT_FALSE(O.ResultaatDwarskracht[1][1].Toegewezen(1));
  O.VrijgevenRunOpslagen();
  EXPECT_FALSE(O.ResultaatMoment[1][1].Toegewezen(1));
  EXPECT_EQ(O.ResultaatMoment[1][1][1][1][200], 0.0);
  platform::Vrijgeven(O.CulmannWiggen, 0x45);
  double ongezet;
  std::memset(&ongezet, 0x45, sizeof ongezet);
  EXPECT_GT(ongezet, 1e20);
  EXPECT_EQ(std::memcmp(&O.CulmannWiggen[3][4][1999].Links[5], &ongezet, sizeof ongezet), 0);
  O.CulmannWiggen[3][4][1999].Links[5] = 1;
  platform::Vrijgeven(O.CulmannWiggen);
  EXPECT_EQ(O.CulmannWiggen[3][4][1999].Links[5], 0.0);
}

TEST(Declarations, ANewRunHoldsNoMemoryForTheFictitiousCoefficients) {
  // Every run starts with tables that hold no block, and the copy of a
  // table never used claims none either; a table used afterwards reads
  // zero as a cleared one would.
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  for (int z = 0; z < 2; ++z)
    for (int s = 0; s < 3; ++s) {
      const TFictieveLabda kopie = O.FictieveLabda(z, s);
      for (int l = 1; l <= MaxLengtenCulmann; ++l) {
        EXPECT_FALSE(O.FictieveLabda(z, s).Toegewezen(l)) << "length " << l;
        EXPECT_FALSE(kopie.Toegewezen(l)) << "length " << l;
      }
    }
  for (int l = 1; l <= MaxLengtenCulmann; ++l) EXPECT_FALSE(O.FictieveLabdaHandmatig.Toegewezen(l)) << "length " << l;
  for (int z = 0; z < 2; ++z)
    for (int s = 0; s < 3; ++s) EXPECT_EQ(O.FictieveLabda(z, s)[3][2][5], 0.0);
  EXPECT_EQ(O.FictieveLabdaHandmatig[3][2][5], 0);
  // The six tables are six.
  EXPECT_EQ(&O.FictieveLabda(0, 0), &O.FictieveLabdaActiefLinks);
  EXPECT_EQ(&O.FictieveLabda(0, 1), &O.FictieveLabdaNeutraalLinks);
  EXPECT_EQ(&O.FictieveLabda(0, 2), &O.FictieveLabdaPassiefLinks);
  EXPECT_EQ(&O.FictieveLabda(1, 0), &O.FictieveLabdaActiefRechts);
  EXPECT_EQ(&O.FictieveLabda(1, 1), &O.FictieveLabdaNeutraalRechts);
  EXPECT_EQ(&O.FictieveLabda(1, 2), &O.FictieveLabdaPassiefRechts);
}

#ifdef ORMITRA_INDEXCONTROLE
TEST(Declarations, RunStoreChecksItsIndexesAsAnArray) {
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  // Every level of the chain keeps its natural range.
  EXPECT_THROW(O.ResultaatMoment[1][1][1][0], std::out_of_range);
  EXPECT_THROW(O.ResultaatMoment[1][1][1][26], std::out_of_range);
  EXPECT_THROW(O.ResultaatMoment[1][1][22], std::out_of_range);
  EXPECT_THROW(O.ResultaatMoment[1][1][1][1][202], std::out_of_range);
  EXPECT_THROW(O.CulmannWiggen[21], std::out_of_range);
  EXPECT_THROW(O.CulmannWiggen[1][0], std::out_of_range);
  EXPECT_THROW(O.CulmannDiepteLinks[1][1][2001], std::out_of_range);
}
#endif

TEST(Declarations, LargeStoresStartZero) {
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  // Spot checks at both ends.
  EXPECT_EQ(O.ResultaatWapeningsspanningNegatief[2][2][21][25][201], 0.0);
  EXPECT_EQ(O.CulmannWiggen[20][25][2000].Rechts[7], 0.0);
  EXPECT_EQ(O.CulmannWiggen[1][1][1].Links[0], 0.0);
}

TEST(RunState, ClearingResultsLeavesTheDiaphragmWallArrays) {
  const auto Run = std::make_unique<TRekenrun>();
  TRunopslagen& O = Run->Opslagen;
  O.ResultaatMoment[2][2][21][25][201] = 1;
  O.ResultaatWaterdrukRechts[1][1][1][1][0] = 1;
  Run->Toestand.KnoopAfstand[21][201] = 1;
  Run->Toestand.NietVoldoende.NietVoldoendeDiepwand[25] = true;
  Run->Toestand.NietVoldoende.NietVoldoendeGrond[1] = true;
  O.ResultaatStijfheidEI[2][2][21][25][201] = 7;
  O.ResultaatWapeningsspanningPositief[1][1][1][1][1] = 7;
  WissenResultaten(*Run);
  EXPECT_EQ(O.ResultaatMoment[2][2][21][25][201], 0);
  EXPECT_EQ(O.ResultaatWaterdrukRechts[1][1][1][1][0], 0);
  EXPECT_FALSE(Run->Toestand.NietVoldoende.NietVoldoendeDiepwand[25]);
  EXPECT_FALSE(Run->Toestand.NietVoldoende.NietVoldoendeGrond[1]);
  EXPECT_EQ(Run->Toestand.KnoopAfstand[21][201], 0);
  // Every diaphragm-wall run writes these for every phase it reports.
  EXPECT_EQ(O.ResultaatStijfheidEI[2][2][21][25][201], 7);
  EXPECT_EQ(O.ResultaatWapeningsspanningPositief[1][1][1][1][1], 7);
  O.ResultaatStijfheidEI[2][2][21][25][201] = 0;
  O.ResultaatWapeningsspanningPositief[1][1][1][1][1] = 0;
}

TEST(RunState, PrestressIsFoundOnAnyPlacedAnchor) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  // The run asks it of its own input.
  int& AantalBouwfasen = Rekeninvoer.AantalBouwfasen;
  TVerankering& Verankering = Rekeninvoer.Verankering;
  const auto bewaard = std::make_tuple(AantalBouwfasen, Verankering.AantalAnkersLinks, Verankering.AantalAnkersRechts, Verankering.AnkerTypeNrLinks,
                                       Verankering.AnkerTypeNrRechts, Verankering.AnkerTypeVoorspanning);
  AantalBouwfasen = 3;
  Verankering.AantalAnkersLinks.Vullen(0);
  Verankering.AantalAnkersRechts.Vullen(0);
  Verankering.AnkerTypeVoorspanning.Vullen(0);
  EXPECT_FALSE(AanwezigVoorspankracht(*Rekenrun)) << "no anchors";
  Verankering.AantalAnkersLinks[2] = 2;
  Verankering.AnkerTypeNrLinks[2][1] = 1;
  Verankering.AnkerTypeNrLinks[2][2] = 2;
  EXPECT_FALSE(AanwezigVoorspankracht(*Rekenrun)) << "anchors without prestress";
  Verankering.AnkerTypeVoorspanning[3] = 100;
  Verankering.AnkerTypeNrLinks[2][3] = 3;  // beyond the count: not placed
  Verankering.AnkerTypeNrRechts[4][1] = 3;
  Verankering.AantalAnkersRechts[4] = 1;  // phase 4 beyond AantalBouwfasen
  EXPECT_FALSE(AanwezigVoorspankracht(*Rekenrun)) << "prestressed type only on unplaced anchors";
  Verankering.AantalAnkersRechts[3] = 1;
  Verankering.AnkerTypeNrRechts[3][1] = 3;
  EXPECT_TRUE(AanwezigVoorspankracht(*Rekenrun));
  Verankering.AnkerTypeNrRechts[3][1] = 0;  // a damaged type number counts as no prestress
  EXPECT_FALSE(AanwezigVoorspankracht(*Rekenrun));
  std::tie(AantalBouwfasen, Verankering.AantalAnkersLinks, Verankering.AantalAnkersRechts, Verankering.AnkerTypeNrLinks, Verankering.AnkerTypeNrRechts,
           Verankering.AnkerTypeVoorspanning) = bewaard;
}

TEST(RunState, CrackingHistoryIsResetOnEveryNode) {
  const auto d = std::make_unique<TDiepwandResultaten>();
  d->MaxMomentLinks[201] = 5;
  d->MaxMomentRechts[0] = 5;
  d->GescheurdLinks[0] = true;
  d->GescheurdRechts[200] = true;
  d->GescheurdRechts[201] = true;  // the toe of a model of 201 elements
  d->KappaLijnLinks[201] = 3;
  d->KappaLijnRechts[17] = 2;
  InitialiserenGescheurd(*d);
  for (int i = 0; i <= MaxKnoop; ++i) {
    ASSERT_EQ(d->MaxMomentLinks[i], 0) << i;
    ASSERT_EQ(d->MaxMomentRechts[i], 0) << i;
    ASSERT_FALSE(d->GescheurdLinks[i]) << i;
    ASSERT_FALSE(d->GescheurdRechts[i]) << i;
    ASSERT_EQ(d->KappaLijnLinks[i], 1) << i;
    ASSERT_EQ(d->KappaLijnRechts[i], 1) << i;
  }
}
