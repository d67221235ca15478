// The per-phase partial factors of a pass. Expected values are the EN 1997-1
// Annex A recommended values that the new-problem reset stores.
#include <gtest/gtest.h>

#include <memory>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/engine/PartieleFactoren.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"

using namespace ormitra;

namespace {

class PartialFactors : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserenInvoer();
    Rekeninvoer.Vullen(InvoerRecords);
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
    Rekeninvoer.AantalBouwfasen = 3;
  }
  void TearDown() override { Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true; }
  // The run's input, as a run takes it.
  const std::unique_ptr<TRekeninvoer> Invoer = std::make_unique<TRekeninvoer>();
  TRekeninvoer& Rekeninvoer = *Invoer;
  // The factors of the run's pass.
  const std::unique_ptr<TPassFactoren> Factoren = std::make_unique<TPassFactoren>();
};

}  // namespace

TEST_F(PartialFactors, DesignApproach1FactorsUniformLoadsByKind) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.VariabelLinks[1] = true;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[2] = 10;  // permanent
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[2] = 0;  // absent on the right
  const TGrondwaterstand water = Peilen.Grondwaterstand;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);
  // Variable: gamma_Q A1 = 1.5, A2 = 1.3. Permanent: gamma_G A1 = 1.35, A2 = 1.0.
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[1][1], 1.5);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[1][2], 1.3);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[2][1], 1.35);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[2][2], 1.0);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorRechts[2][1], 1.0) << "a load of size 0 keeps factor 1";
  // Bent-surface loads are factored without condition: permanent 1.35 / 1.0.
  EXPECT_EQ(Rekeninvoer.GekniktMaaiveldLasten.FactorLijnlastRechts[3][1], 1.35);
  EXPECT_EQ(Rekeninvoer.GekniktMaaiveldLasten.FactorLijnlastRechts[3][2], 1.0);
  // Soil M1 then M2 (1.25 on tan phi and c', 1.0 on the weight); resistances
  // R1 and anchors R1 / R4; action factors A1 / A2.
  EXPECT_EQ(Factoren->FactorPhiLinks[1][0][1], 1.0);
  EXPECT_EQ(Factoren->FactorPhiLinks[1][0][2], 1.25);
  EXPECT_EQ(Factoren->FactorCohesieRechts[3][1][2], 1.25);
  EXPECT_EQ(Factoren->FactorGewichtRechts[3][1][2], 1.0);
  EXPECT_EQ(Factoren->FactorAnkerPermanent[1], 1.1);
  EXPECT_EQ(Factoren->FactorAnkerPermanent[2], 1.1);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent1, 1.35);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent2, 1.0);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel1, 1.5);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel2, 1.3);
  // The action factors are the run's: the input's water levels keep theirs.
  EXPECT_EQ(Peilen.Grondwaterstand.FactorPermanent1, water.FactorPermanent1);
  EXPECT_EQ(Peilen.Grondwaterstand.FactorVariabel2, water.FactorVariabel2);
}

TEST_F(PartialFactors, PresenceRulesOfTheLoads) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
  // Line load left: at distance 0 with a size; right: away from the wall with size 0.
  Rekeninvoer.VlakkeBelastingen.Lijnlast.GrootteLinks[1] = 20;
  Rekeninvoer.VlakkeBelastingen.Lijnlast.AfstandLinks[1] = 0;
  Rekeninvoer.VlakkeBelastingen.Lijnlast.AfstandRechts[1] = 2;
  Rekeninvoer.VlakkeBelastingen.Lijnlast.GrootteRechts[1] = 0;
  // Point load of size and distance 0: absent.
  // Trapezium with only its end size: present.
  Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Rechts[1] = 5;
  Rekeninvoer.HorizontaleKrachten.Aantal[1] = 1;
  Rekeninvoer.HorizontaleKrachten.Variabel[1] = true;
  Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.AantalLinks[2] = 2;
  Rekeninvoer.NormaalkrachtWand.Kracht[3] = -50;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.Lijnlast.FactorLinks[1][1], 1.35) << "a load at the wall is factored";
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.Lijnlast.FactorRechts[1][1], 1.35);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.Puntlast.FactorLinks[1][1], 1.0);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.FactorRechts[1][2], 1.0);  // permanent, A2
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.FactorRechts[1][1], 1.35);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.TrapeziumBelasting.FactorLinks[1][1], 1.0);
  EXPECT_EQ(Rekeninvoer.HorizontaleKrachten.Factor[1][1], 1.5);
  EXPECT_EQ(Rekeninvoer.HorizontaleKrachten.Factor[2][1], 1.0) << "no forces in phase 2";
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.WillekeurigeBovenbelasting.FactorLinks[2][1], 1.35);
  EXPECT_EQ(Rekeninvoer.NormaalkrachtWand.Factor[3][1], 1.35);
  EXPECT_EQ(Rekeninvoer.Momenten.Factor[3][1], 1.0);
}

TEST_F(PartialFactors, SoilFactorsReachTheRunsLayerCountOnly) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 3;
  Rekeninvoer.Grondlagen.AantalLagenLinks[2] = 2;
  // The input's count differs, as when a run gives every phase the soil of
  // the first: the run's count rules.
  Grondlagen.AantalLagenLinks[2] = 5;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);
  // DA3: M2 on rows 0..2, rows 3..25 keep 1; combination 2 untouched.
  for (int r = 0; r <= 25; ++r) {
    EXPECT_EQ(Factoren->FactorPhiLinks[2][r][1], r <= 2 ? 1.25 : 1.0) << r;
    EXPECT_EQ(Factoren->FactorPhiLinks[2][r][2], 1.0) << r;
  }
  // DA3: R3 resistances and the geotechnical actions with set A2.
  EXPECT_EQ(Factoren->FactorGronddrukweerstand, 1.0);
  EXPECT_EQ(Factoren->FactorAnkerTijdelijk[1], 1.0);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorPermanent1, 1.0);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel1, 1.3);
}

TEST_F(PartialFactors, DesignApproach2UsesOneCombination) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 2;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1] = 10;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.VariabelRechts[1] = true;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorRechts[1][1], 1.5);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorRechts[1][2], 1.0);
  EXPECT_EQ(Factoren->FactorPhiRechts[1][0][1], 1.0);  // M1
  EXPECT_EQ(Factoren->FactorPhiRechts[1][0][2], 1.0);
  // R2: earth resistance 1.4, sliding 1.1, anchors 1.1.
  EXPECT_EQ(Factoren->FactorGronddrukweerstand, 1.4);
  EXPECT_EQ(Factoren->FactorGlijden, 1.1);
  EXPECT_EQ(Factoren->FactorDraagvermogen, 1.4);
  EXPECT_EQ(Factoren->FactorAnkerTijdelijk[1], 1.1);
  EXPECT_EQ(Factoren->FactorAnkerTijdelijk[2], 1.0);
}

TEST_F(PartialFactors, ClassicCoefficientsLeaveEveryFactorAtOne) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);  // fill with approach 1 first
  ASSERT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[1][1], 1.35);
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[1][1], 1.0);
  EXPECT_EQ(Factoren->FactorPhiLinks[1][0][2], 1.0);
  EXPECT_EQ(Factoren->FactorAnkerPermanent[2], 1.0);
  EXPECT_EQ(Rekeninvoer.Peilen.Grondwaterstand.FactorVariabel2, 1.0);
}

TEST_F(PartialFactors, AnUnknownApproachLeavesOnes) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 4;
  Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10;
  InstellenPartieleFactorenPerFase(Rekeninvoer, *Factoren);
  EXPECT_EQ(Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[1][1], 1.0);
  EXPECT_EQ(Factoren->FactorGlijden, 1.0);
}
