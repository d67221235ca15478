// The reliability analysis against the problem data: the stochast list
// collected from the input, the design point written back into it, the
// points moved into a distribution's support, and the whole run on the
// built-in example with an injected reliability function: its report
// sections, its closed-form Beta, and the input equal to the project file
// and the run's input as the analysis found it, during the run, after it,
// after a stop and after an error.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "ormitra/analyses/Afdaberekening.h"
#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Glijvlakfeiten.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "tests/ormitra/analyses/test_ontwerppunt_rapport.h"
#include "tests/support/TijdelijkeMap.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

// A small project: one phase, right rows 0..1, left row 0, one section and
// two right anchors of one type.
void KleinProject(TRekeninvoer& Invoer) {
  InitialiserenInvoer();
  auto& g = Grondlagen;
  g.AantalLagenRechts[1] = 1;
  g.AantalLagenLinks[1] = 0;
  g.PhiRechts[1][0] = 30, g.PhiRechts[1][1] = 25, g.PhiLinks[1][0] = 28;
  g.PhiSigmaRechts[1][0] = 2;
  g.CohesieRechts[1][0] = 4, g.CohesieSigmaRechts[1][0] = 1;
  g.DeltaActiefRechts[1][1] = 20, g.DeltaPassiefRechts[1][1] = -15, g.DeltaSigmaRechts[1][1] = 1;
  g.GewichtNatLinks[1][0] = 19, g.GewichtNatSigmaLinks[1][0] = 0.5;
  Peilen.MaaiveldRechts[1] = 2, Peilen.MaaiveldRechtsSigma[1] = 0.1;
  Peilen.CodeVerdelingGrondwaterRechts = 1;  // normal without deviation: none
  Peilen.CodeVerdelingGrondwaterLinks = 4;   // exponential: a stochast without deviation
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[1] = 10, VlakkeBelastingen.GelijkmatigeBelasting.SigmaLinks[1] = 2;
  Wand.AantalSecties = 1;
  Wand.DamwandEig.BreedteSectie[1] = 1.2, Wand.DamwandEig.WeerstandsmomentElastisch[1] = 0.002;
  Wand.DamwandEig.Slotfactor[1] = 0.9, Wand.DamwandEig.WeerstandsmomentSigma[1] = 0.0002;
  Wand.DamwandEig.Vloeispanning[1] = 355;
  Verankering.AantalAnkerTypes = 1;
  Verankering.AnkerTypeVloeikracht[1] = 100, Verankering.AnkerTypeVloeikrachtSigma[1] = 10;
  Verankering.AantalAnkersRechts[1] = 2;
  Verankering.AnkerTypeNrRechts[1][1] = Verankering.AnkerTypeNrRechts[1][2] = 1;
  Verankering.AnkerHoekRechts[1][1] = Verankering.AnkerHoekRechts[1][2] = 30;
  Rekenopties.GekniktMaaiveld = Rekenopties.HellendeWandMaaiveld = Rekenopties.NiveausTovNAP = false;
  Kansinstellingen.LogNormaleGrondeigenschappen = Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
  Invoer.Vullen(InvoerRecords);
}

TEST(RandomVariables, CollectedInAFixedOrderWithNamesAndKinds) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  TRekenrun& Run = *Rekenrun;
  KleinProject(Rekeninvoer);
  auto L = std::make_unique<TStochastenLijst>();
  bool Gestopt = true;
  StochastenVerzamelen(Run, *L, Gestopt);
  ASSERT_FALSE(Gestopt);
  const struct {
    std::string_view Naam;
    double Gemiddelde, Spreiding;
    int Code;
    StochastSoort Soort;
  } verwacht[] = {
      {"PhiRight", 30, 2, 1, StochastSoort::Grond},
      {"CohRight", 4, 1, 1, StochastSoort::Grond},
      {"DeltaActRight", 20, 1, 1, StochastSoort::Grond},
      {"DeltaPasRight", 20, 1, 1, StochastSoort::Grond},  // the active angle as mean
      {"WghtLeft.WET", 19, 0.5, 1, StochastSoort::Grond},
      {"SurfaceLvlRight", 2, 0.1, 1, StochastSoort::Maaiveld},
      {"WaterLevelLeft", 0, 0, 4, StochastSoort::Grondwater},
      {"QLoadLeft", 10, 2, 1, StochastSoort::Belasting},
      // width x modulus x interlock factor = 1.2 x 0.002 x 0.9
      {"NuvatWallModulus", 0.00216, 0.0002, 1, StochastSoort::WandModulus},
      // two anchors of 100 kN, deviation 10 at 30 degrees: sqrt(2) x 10 x cos 30
      {"FmaxAnchor", 200, std::sqrt(2.0) * 10 * std::cos(std::numbers::pi / 6), 1, StochastSoort::AnkerCapaciteit},
  };
  ASSERT_EQ(L->AantalStochasten, static_cast<int>(std::size(verwacht)));
  for (int k = 1; k <= L->AantalStochasten; ++k) {
    const auto& s = L->Stochast[k];
    const auto& v = verwacht[k - 1];
    EXPECT_EQ(s.Naam, v.Naam) << k;
    EXPECT_NEAR(s.Gemiddelde, v.Gemiddelde, 1e-12) << v.Naam;
    EXPECT_NEAR(s.Spreiding, v.Spreiding, 1e-12) << v.Naam;
    EXPECT_EQ(s.Verdeling, v.Code) << v.Naam;
    EXPECT_EQ(s.Soort, v.Soort) << v.Naam;
    EXPECT_EQ(s.VorigeWaarde, s.Gemiddelde);
  }
  EXPECT_EQ(L->Stochast[4].Doel, &Rekeninvoer.Grondlagen.DeltaPassiefRechts[1][1]);
  EXPECT_TRUE(L->Stochast[4].Tegengesteld);
  EXPECT_EQ(L->AnkerStochastNr, 10);
  EXPECT_TRUE(L->AnkersAanwezig);

  // Correlated sides collect no left soil; lognormal soil takes code 9.
  Rekeninvoer.Kansinstellingen.GrondLinksRechtsGecorreleerd = true;
  Rekeninvoer.Kansinstellingen.LogNormaleGrondeigenschappen = true;
  StochastenVerzamelen(Run, *L, Gestopt);
  ASSERT_EQ(L->AantalStochasten, 9);
  EXPECT_EQ(L->Stochast[5].Naam, "SurfaceLvlRight");
  EXPECT_EQ(L->Stochast[1].Verdeling, VerdelingLognormaalCode);
  EXPECT_EQ(L->Stochast[5].Verdeling, 1);
}

// A friction angle of 0 stops the collection, which names the row and
// side; its report names the layer (row + 1) and side, whether or not the
// row has deviations.
TEST(RandomVariables, ZeroFrictionAngleStopsWithAMessage) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  TRekenrun& Run = *Rekenrun;
  KleinProject(Rekeninvoer);
  Rekeninvoer.Grondlagen.PhiRechts[1][1] = 0;
  ProefRapport r(Run);
  auto L = std::make_unique<TStochastenLijst>();
  bool Gestopt = false;
  const TVerzamelStop stop = StochastenVerzamelen(Run, *L, Gestopt);
  EXPECT_TRUE(Gestopt);
  EXPECT_EQ(L->AantalStochasten, 2);  // PhiRight and CohRight of row 0
  EXPECT_EQ(stop.Reden, TVerzamelStop::TReden::Wrijvingshoek);
  EXPECT_EQ(stop.Rij, 1);
  EXPECT_EQ(stop.Kant, Zijde::Rechts);
  EXPECT_TRUE(r.uit.regels.empty());
  SchrijvenVerzamelStop(Run, stop);
  bool gevonden = false;
  for (const auto& regel : r.uit.regels)
    gevonden = gevonden || regel.find(ResourceLocalizer::GetString(949) + "2" + ResourceLocalizer::GetString(950) +
                                      ResourceLocalizer::GetString(528)) != std::string::npos;
  EXPECT_TRUE(gevonden);
  EXPECT_EQ(r.Aantal(823), 1);
  EXPECT_TRUE(r.uit.gesloten);
  EXPECT_EQ(r.haak.piepen.size(), 1u);
}

TEST(RandomVariables, DesignValuesInTheRunInput) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  TRekenrun& Run = *Rekenrun;
  KleinProject(Rekeninvoer);
  auto L = std::make_unique<TStochastenLijst>();
  bool Gestopt = false;
  StochastenVerzamelen(Run, *L, Gestopt);
  auto& s = L->Stochast;
  s[1].OntwerpWaarde = 27;        // PhiRight row 0
  s[2].OntwerpWaarde = 0.000001;  // CohRight: below the floor
  s[4].OntwerpWaarde = 18;        // DeltaPasRight: stored negative
  s[9].OntwerpWaarde = 0.0025;    // the wall modulus
  TWandSterkte Wand;
  ASSERT_FALSE(OntwerpWaardenToekennen(*Rekenrun, *L, 1, Wand));
  const auto& g = Rekeninvoer.Grondlagen;
  EXPECT_EQ(g.PhiRechts[1][0], 27);
  EXPECT_EQ(g.CohesieRechts[1][0], 0.00001);
  EXPECT_EQ(g.DeltaPassiefRechts[1][1], -18);
  EXPECT_EQ(g.PhiLinks[1][0], 28);
  // The soil as typed stays.
  EXPECT_EQ(Grondlagen.PhiRechts[1][0], 30);
  EXPECT_EQ(Grondlagen.CohesieRechts[1][0], 4);
  EXPECT_EQ(Grondlagen.DeltaPassiefRechts[1][1], -15);
  // The modulus stochast holds width and interlock factor: R = W x fy.
  EXPECT_DOUBLE_EQ(WeerstandBuigingBepalen(Rekeninvoer, Wand), 0.0025 * 355000);
  // Without the stochast: width x modulus x interlock x fy, each once.
  s[9].Soort = StochastSoort::Belasting;
  s[9].Doel = nullptr;
  OntwerpWaardenToekennen(*Rekenrun, *L, 1, Wand);
  EXPECT_DOUBLE_EQ(WeerstandBuigingBepalen(Rekeninvoer, Wand), 1.2 * 0.002 * 0.9 * 355000);

  // Correlated: the left rows take the right ones.
  Rekeninvoer.Kansinstellingen.GrondLinksRechtsGecorreleerd = true;
  OntwerpWaardenToekennen(*Rekenrun, *L, 1, Wand);
  EXPECT_EQ(g.PhiLinks[1][0], 27);
  EXPECT_EQ(g.DeltaPassiefLinks[1][1], -18);
  EXPECT_EQ(Grondlagen.PhiLinks[1][0], 28);

  // A negative friction angle is soil without strength, a point where it
  // fails: nothing is written and the row is named, and no stop report ends
  // the analysis.
  ProefRapport r;
  s[1].OntwerpWaarde = -1;
  s[4].OntwerpWaarde = 12;
  const auto fout = OntwerpWaardenToekennen(*Rekenrun, *L, 1, Wand);
  ASSERT_TRUE(fout);
  EXPECT_EQ(fout->Rij, 0);
  EXPECT_EQ(fout->Kant, Zijde::Rechts);
  EXPECT_EQ(fout->Phi, -1);
  EXPECT_EQ(g.DeltaPassiefRechts[1][1], -18);
  EXPECT_EQ(r.Aantal(949), 0);
  EXPECT_FALSE(r.uit.gesloten);
}

// The wall function: the design point into the input, the phase through
// the run's steps, then R and S of the mechanism from the phase results.
TEST(RandomVariables, WallFunctionTakesRAndSFromThePhase) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  TRekenrun& Run = *Rekenrun;
  KleinProject(Rekeninvoer);
  Rekeninvoer.Rekenopties.LabdasDoorProgramma = false;
  auto L = std::make_unique<TStochastenLijst>();
  bool Gestopt = false;
  StochastenVerzamelen(Run, *L, Gestopt);
  ASSERT_FALSE(Gestopt);
  // Without the run's steps the wall function cannot evaluate.
  TAfdaStappen geen;
  EXPECT_THROW(WandBetrouwbaarheidsFunctie(Run, MechanismeGrond, *L, geen), std::logic_error);

  struct Fase {
    double GemL, NeutL, PassL;
    bool Evenwicht;
    bool Gestopt = false;
  } fase{};
  int aanroepen = 0;
  struct Diensten : TAfdaStappen {
    std::function<void(int, bool&)> fase;
    void FaseDoorrekenen(int p, bool& stop) override { fase(p, stop); }
    double SomAnkerkrachten(int) override { return 150.0; }
  } diensten;
  diensten.fase = [&](int p, bool& stop) {
    EXPECT_EQ(p, 1);
    // The design point is in the run's input when the phase runs; the
    // input stays as typed.
    EXPECT_EQ(Rekeninvoer.Grondlagen.PhiRechts[1][0], L->Stochast[1].OntwerpWaarde);
    EXPECT_EQ(Grondlagen.PhiRechts[1][0], 30);
    ++aanroepen;
    stop = fase.Gestopt;
    TKnoopstaat& K = Run.Knoop;
    K.GemobiliseerdeKrachtLinks = fase.GemL, K.MaxNeutraleKrachtLinks = fase.NeutL, K.MaxPassieveKrachtLinks = fase.PassL;
    K.GemobiliseerdeKrachtRechts = 70, K.MaxPassieveKrachtRechts = 300;
    Run.Toestand.LengteVariant = 1;
    Run.Toestand.AantalKnopen[1] = 3;
    K.MomentMoot[1] = 10, K.MomentMoot[2] = -25, K.MomentMoot[3] = 20;
    Run.Toestand.EvenwichtGevonden = fase.Evenwicht;
  };
  L->Stochast[1].OntwerpWaarde = 29;
  // Soil: the left side is the passive one only when it mobilises more than
  // its neutral force and no more than its passive force.
  const struct {
    Fase f;
    double R, S;
  } grond[] = {{{50, 40, 80, true}, 80, 50}, {{30, 40, 80, true}, 300, 70}, {{90, 40, 80, false}, 300, 70}};
  for (const auto& g : grond) {
    fase = g.f;
    const TZUitkomst u = WandBetrouwbaarheidsFunctie(Run, MechanismeGrond, *L, diensten);
    EXPECT_EQ(u.R, g.R);
    EXPECT_EQ(u.S, g.S);
    EXPECT_EQ(u.Evenwicht, g.f.Evenwicht);
  }
  // Bending: the largest |M| against width x modulus x interlock x fy,
  // each factor once (1.2 x 0.002 x 0.9 x 355000 = 766.8).
  fase = {0, 0, 0, true};
  TZUitkomst u = WandBetrouwbaarheidsFunctie(Run, MechanismeBuiging, *L, diensten);
  EXPECT_EQ(u.S, 25);
  EXPECT_NEAR(u.R, 766.8, 1e-9);
  // A phase that stops is not a stop of the analysis, and has no R and S.
  // Where its limit problem is infeasible (the only stop that clears the
  // equilibrium) the point has no equilibrium; every other stop leaves a
  // point that is not shown to fall, without a state, named by its stop.
  const struct {
    TFaseReden reden;
    bool evenwicht;
    TZonderToestand waarom;
  } stops[] = {{TFaseReden::GeenGrensevenwicht, false, TZonderToestand::Geen},
               {TFaseReden::GeenGrensevenwicht, true, TZonderToestand::Omslag},
               {TFaseReden::GeenToestand, true, TZonderToestand::GeenMethode},
               {TFaseReden::VoorbijLengte, true, TZonderToestand::VoorbijLengte},
               {TFaseReden::DoorsnedeVooraf, true, TZonderToestand::Doorsnede},
               {TFaseReden::DoorsnedeInLus, true, TZonderToestand::Doorsnede},
               {TFaseReden::Onmogelijk, true, TZonderToestand::Geen}};
  for (const auto& s : stops) {
    SCOPED_TRACE(static_cast<int>(s.reden));
    fase = {0, 0, 0, s.evenwicht, true};
    Run.FaseEinde = {s.reden};
    u = WandBetrouwbaarheidsFunctie(Run, MechanismeBuiging, *L, diensten);
    EXPECT_FALSE(u.Gestopt);
    EXPECT_FALSE(u.Evenwicht);
    EXPECT_EQ(u.Waarom, s.waarom);
    EXPECT_EQ(u.ZonderToestand, s.waarom != TZonderToestand::Geen);
  }
  Run.FaseEinde = {};
  // Anchors: the capacity's design point against the sum of the forces.
  L->Stochast[L->AnkerStochastNr].OntwerpWaarde = 180;
  u = WandBetrouwbaarheidsFunctie(Run, MechanismeAnkers, *L, diensten);
  EXPECT_EQ(u.R, 180);
  EXPECT_EQ(u.S, 150);
  EXPECT_EQ(aanroepen, 12);
}

// Bending with the yield stress the only stochast: a 20 m wall of AZ 26
// (W = 2.6e-3 m3/m), fy = 355 N/mm2 with a deviation of 20 N/mm2 (held as
// 20000 kN/m2), a largest moment of 600 kNm/m. R = W fy is normal with mean
// 2.6e-3 x 355000 = 923 kNm/m and deviation 2.6e-3 x 20000 = 52, S is fixed:
// Beta = (923 - 600) / 52 = 6.2115. With the mean taken as kN/m2, R would be
// 0.923 kNm/m and Beta far below zero.
TEST(RandomVariables, BendingWithTheYieldStressInNPerMm2GivesTheClosedForm) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  TRekenrun& Run = *Rekenrun;
  InitialiserenInvoer();
  Rekeninvoer.Vullen(InvoerRecords);
  Rekeninvoer.Grondlagen.AantalLagenRechts[1] = Rekeninvoer.Grondlagen.AantalLagenLinks[1] = 0;
  Rekeninvoer.Grondlagen.PhiRechts[1][0] = Rekeninvoer.Grondlagen.PhiLinks[1][0] = 30;
  Rekenopties.LabdasDoorProgramma = Rekenopties.GekniktMaaiveld = Rekenopties.HellendeWandMaaiveld = false;
  Wand.AantalSecties = 1;
  auto& d = Wand.DamwandEig;
  d.BreedteSectie[1] = 1, d.Slotfactor[1] = 1, d.WeerstandsmomentElastisch[1] = 2.6e-3;
  d.Vloeispanning[1] = 355, d.VloeispanningSigma[1] = 20000;
  // As a run starts: the wall and the options as set above (the soil and
  // the levels were set in the run input itself).
  Rekeninvoer.Wand = Wand;
  Rekeninvoer.Rekenopties = Rekenopties;
  Rekeninvoer.Kansinstellingen = Kansinstellingen;
  struct Diensten : TAfdaStappen {
    TKnoopstaat* Knoop = nullptr;
    TRuntoestand* Toestand = nullptr;
    void FaseDoorrekenen(int, bool& stop) override {
      stop = false;
      Toestand->LengteVariant = 1;
      Toestand->AantalKnopen[1] = 2;
      Knoop->MomentMoot[1] = -600, Knoop->MomentMoot[2] = 150;
    }
  } diensten;
  diensten.Knoop = &Run.Knoop;
  diensten.Toestand = &Run.Toestand;
  auto A = std::make_unique<TAfdaAnalyse>();
  bool Gestopt = false;
  StochastenVerzamelen(Run, A->Lijst, Gestopt);
  ASSERT_FALSE(Gestopt);
  ASSERT_EQ(A->Lijst.AantalStochasten, 1);
  EXPECT_EQ(A->Lijst.Stochast[1].Gemiddelde, 355000);
  A->Run_ = &Run;
  A->Functie = [&diensten, &Run](int m, const TStochastenLijst& L) { return WandBetrouwbaarheidsFunctie(Run, m, L, diensten); };
  A->MechanismeBeginnen(MechanismeBuiging);
  A->EvaluerenBijGemiddelden(1, Gestopt);
  ASSERT_FALSE(Gestopt);
  EXPECT_NEAR(A->Weerstand, 923, 1e-9);
  A->OntwerppuntBepalen(1e-4, Gestopt);
  ASSERT_FALSE(Gestopt);
  EXPECT_NEAR(A->Beta, (923.0 - 600) / 52, 1e-6);
}

// The stochast tables: soil rows grouped by layer, numbered from the first
// row with a deviation; the level and other rows with their own spacing;
// the total of the percentages; the moments of mechanism 2.
// An analysis with the stochasts of the run's input, collected as a run
// collects them.
std::unique_ptr<TAfdaAnalyse> Verzameld(TRekenrun& Run) {
  auto A = std::make_unique<TAfdaAnalyse>();
  bool Gestopt = false;
  StochastenVerzamelen(Run, A->Lijst, Gestopt);
  EXPECT_FALSE(Gestopt);
  return A;
}

TEST(RandomVariables, TablesOfTheMechanism) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  InitialiserenInvoer();
  Rekeninvoer.Vullen(InvoerRecords);
  auto& g = Rekeninvoer.Grondlagen;
  g.AantalLagenRechts[1] = 2;
  for (int i = 0; i <= 2; ++i) g.PhiRechts[1][i] = 30, g.PhiLinks[1][i] = 30;
  g.PhiSigmaRechts[1][1] = 2;
  g.CohesieRechts[1][1] = 5, g.CohesieSigmaRechts[1][1] = 1;
  Kansinstellingen.GrondLinksRechtsGecorreleerd = true;
  Rekeninvoer.Peilen.MaaiveldRechts[1] = 1.5, Rekeninvoer.Peilen.MaaiveldRechtsSigma[1] = 0.1;
  Wand.AantalSecties = 1;
  Wand.DamwandEig.Vloeispanning[1] = 355, Wand.DamwandEig.VloeispanningSigma[1] = 20000;
  // As a run starts: the wall and the options as set above (the soil and
  // the levels were set in the run input itself).
  Rekeninvoer.Wand = Wand;
  Rekeninvoer.Rekenopties = Rekenopties;
  Rekeninvoer.Kansinstellingen = Kansinstellingen;
  const auto A = Verzameld(*Rekenrun);
  ASSERT_EQ(A->Lijst.AantalStochasten, 4);
  const double alfa[] = {0.6, 0.0, 0.8, 0.0};  // 36 + 64 = 100 %
  for (int k = 1; k <= 4; ++k) A->Lijst.Stochast[k].Alfa = alfa[k - 1];
  A->Mechanisme = MechanismeBuiging;
  A->Weerstand = 700, A->Belasting = 250.5;
  ProefRapport r(*Rekenrun);
  StochastenTabellen(r.Run, *A, 1);
  const std::vector<std::string> verwacht = {
      "SOILDATA",
      "",
      "Layer no. Stochast        Design value  Std.dev.       Share [%]",
      std::string(62, '-'),
      " 2            PhiRight  3.00000E+01    2.00000E+00     3.60E+01",
      "              CohRight  5.00000E+00    1.00000E+00     0.00E+00",
      "",
      "",
      "Soil-data at the LEFT side is entirely correlated with de soil-data at the RIGHT side !!.",
      "",
      "",
      "SURFACE- and WATER levels",
      "",
      " Stochast                Design value   Std.dev.     Share [%]",
      " " + std::string(63, '-'),
      "SurfaceLvlRight         1.50000E+00    1.00000E-01     6.40E+01",
      "",
      "Other stochasts",
      "NuvatWallYieldStr         3.55000E+05    2.00000E+04   0.00E+00",
      " ---------",
      "                                         Total       1.00E+02",
      "Appearing (S) moment [kN.m/m']  : 2.50500E+02",
      "Present   (R) strength [kN.m/m']: 7.00000E+02",
      "",
  };
  EXPECT_EQ(r.uit.regels, verwacht);
}

// Each soil row stands under its own layer, also where a layer without a
// stochast lies between two with one, and the spread printed is the one
// typed, not the equivalent normal one of a linearisation.
TEST(RandomVariables, EachSoilRowUnderItsOwnLayer) {
  const auto Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  const struct {
    const char* naam;
    std::function<void(TGrondlagen&)> zetten;
    std::vector<std::string> rijen;
  } gevallen[] = {
      {"friction on the left layers 2 and 4",
       [](TGrondlagen& g) { g.PhiSigmaLinks[1][1] = 2, g.PhiSigmaLinks[1][3] = 3; },
       {" 2             PhiLeft  3.00000E+01    2.00000E+00     0.00E+00",
        " 4             PhiLeft  3.00000E+01    3.00000E+00     0.00E+00"}},
      {"cohesion on the right layer 1, friction on layer 3",
       [](TGrondlagen& g) { g.CohesieRechts[1][0] = 5, g.CohesieSigmaRechts[1][0] = 1, g.PhiSigmaRechts[1][2] = 2; },
       {" 1            CohRight  5.00000E+00    1.00000E+00     0.00E+00",
        " 3            PhiRight  3.00000E+01    2.00000E+00     0.00E+00"}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    InitialiserenInvoer();
    Rekeninvoer.Vullen(InvoerRecords);
    auto& lagen = Rekeninvoer.Grondlagen;
    lagen.AantalLagenRechts[1] = lagen.AantalLagenLinks[1] = 3;
    for (int i = 0; i <= 3; ++i) lagen.PhiRechts[1][i] = 30, lagen.PhiLinks[1][i] = 30;
    g.zetten(lagen);
    Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
    Rekeninvoer.Kansinstellingen = Kansinstellingen;
    const auto A = Verzameld(*Rekenrun);
    ASSERT_EQ(A->Lijst.AantalStochasten, 2);
    for (int k = 1; k <= 2; ++k) A->Lijst.Stochast[k].NormaalSpreiding = 99;
    A->Mechanisme = MechanismeGrond;
    ProefRapport r(*Rekenrun);
    StochastenTabellen(r.Run, *A, 1);
    std::vector<std::string> rijen;
    for (const std::string& regel : r.uit.regels)
      if (regel.find("Phi") != std::string::npos || regel.find("Coh") != std::string::npos) rijen.push_back(regel);
    EXPECT_EQ(rijen, g.rijen);
  }
}

// A slope with a spread and no surface or water level with one: the slope
// rows stand in the levels table, under its heading, not as soil rows of
// the last layer before them (which named them layer 1 when the soil had no
// stochast).
TEST(RandomVariables, SlopeRowsStandInTheLevelsTable) {
  for (const bool grond : {false, true}) {
    SCOPED_TRACE(grond ? "with a soil stochast" : "without one");
    const auto Rekenrun = std::make_unique<TRekenrun>();
    TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
    InitialiserenInvoer();
    Rekeninvoer.Vullen(InvoerRecords);
    Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
    Rekeninvoer.Peilen.MaaiveldHellingLinks[1] = -10, Rekeninvoer.Peilen.MaaiveldHellingLinksSigma[1] = 2.5;
    Rekeninvoer.Peilen.MaaiveldHellingRechts[1] = 5, Rekeninvoer.Peilen.MaaiveldHellingRechtsSigma[1] = 1;
    auto& lagen = Rekeninvoer.Grondlagen;
    for (int i = 0; i <= lagen.AantalLagenLinks[1]; ++i) lagen.PhiLinks[1][i] = 30;
    for (int i = 0; i <= lagen.AantalLagenRechts[1]; ++i) lagen.PhiRechts[1][i] = 30;
    if (grond) Rekeninvoer.Grondlagen.PhiSigmaRechts[1][0] = 2;
    Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
    Rekeninvoer.Kansinstellingen = Kansinstellingen;
    const auto A = Verzameld(*Rekenrun);
    ASSERT_EQ(A->Lijst.AantalStochasten, grond ? 3 : 2);
    A->Mechanisme = MechanismeGrond;
    ProefRapport r(*Rekenrun);
    StochastenTabellen(r.Run, *A, 1);
    const auto& regels = r.uit.regels;
    const auto kop = std::find(regels.begin(), regels.end(), "SURFACE- and WATER levels");
    ASSERT_NE(kop, regels.end());
    std::vector<std::string> hellingen;
    for (const std::string& regel : regels)
      if (regel.find("Slope") != std::string::npos) hellingen.push_back(regel);
    EXPECT_EQ(hellingen, (std::vector<std::string>{"     SlopeRight         5.00000E+00    1.00000E+00     0.00E+00",
                                                   "      SlopeLeft        -1.00000E+01    2.50000E+00     0.00E+00"}));
    for (const std::string& h : hellingen) EXPECT_GT(std::find(regels.begin(), regels.end(), h), kop);
  }
}

// A stochast that is no soil and no level, the only one there is: the
// anchors' yield force, a surface load or the wall's yield stress stands
// under "Other stochasts", never as a soil row of layer 1 (where the anchors'
// yield force alone stood, and the other table stayed empty).
TEST(RandomVariables, AStochastOfTheLoadsTheWallOrTheAnchorsAloneIsAnOtherStochast) {
  const struct {
    const char* naam;
    std::function<void(TRekeninvoer&)> zetten;
  } gevallen[] = {
      {"FmaxAnchor",
       [](TRekeninvoer& I) {
         I.Verankering.AantalAnkerTypes = 1;
         I.Verankering.AnkerTypeVloeikracht[1] = 100, I.Verankering.AnkerTypeVloeikrachtSigma[1] = 10;
         I.Verankering.AantalAnkersRechts[1] = 1;
         I.Verankering.AnkerTypeNrRechts[1][1] = 1;
       }},
      {"QLoadRight", [](TRekeninvoer& I) { I.VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1] = 10, I.VlakkeBelastingen.GelijkmatigeBelasting.SigmaRechts[1] = 2; }},
      {"NuvatWallYieldStr",
       [](TRekeninvoer& I) {
         I.Wand.AantalSecties = 1;
         I.Wand.DamwandEig.Vloeispanning[1] = 355, I.Wand.DamwandEig.VloeispanningSigma[1] = 20000;
       }},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const auto Rekenrun = std::make_unique<TRekenrun>();
    TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
    InitialiserenInvoer();
    Rekeninvoer.Vullen(InvoerRecords);
    for (int i = 0; i <= Rekeninvoer.Grondlagen.AantalLagenRechts[1]; ++i) Rekeninvoer.Grondlagen.PhiRechts[1][i] = 30;
    for (int i = 0; i <= Rekeninvoer.Grondlagen.AantalLagenLinks[1]; ++i) Rekeninvoer.Grondlagen.PhiLinks[1][i] = 30;
    Rekeninvoer.Kansinstellingen.GrondLinksRechtsGecorreleerd = false;
    g.zetten(Rekeninvoer);
    const auto A = Verzameld(*Rekenrun);
    ASSERT_EQ(A->Lijst.AantalStochasten, 1);
    ASSERT_EQ(A->Lijst.Stochast[1].Naam, g.naam);
    A->Lijst.Stochast[1].Alfa = 1;
    A->Mechanisme = MechanismeGrond;
    ProefRapport r(*Rekenrun);
    StochastenTabellen(r.Run, *A, 1);
    const auto& regels = r.uit.regels;
    const auto ander = std::find(regels.begin(), regels.end(), "Other stochasts");
    ASSERT_NE(ander, regels.end());
    ASSERT_NE(ander + 1, regels.end());
    EXPECT_NE((ander + 1)->find(g.naam), std::string::npos) << *(ander + 1);
    for (auto regel = regels.begin(); regel != ander; ++regel) EXPECT_EQ(regel->find(g.naam), std::string::npos) << *regel;
  }
}

// Section K in rich text: the mechanism continues the paragraph of message
// 987 ("\\plain\\" without "\\par "); the number by the exponent pattern.
TEST(RandomVariables, MostCriticalMechanismInOneParagraph) {
  ProefRapport r;
  RTFUitvoer = true;
  SchrijvenMeestKritiekMechanisme(r.Run, MechanismeBuiging, 1.5e-3, {});
  ASSERT_EQ(r.uit.regels.size(), 5u);
  EXPECT_EQ(r.uit.regels[2],
            "\\par The most critical mechanism is:\\plain\\f3\\fs20\\cf3\\b  Sheet pile wall collapses by bending");
  EXPECT_EQ(r.uit.regels[3], "\\par \\plain\\f3\\fs22\\cf1\\b Largest probability of collapse is:  1.50000E-03");
}

// Section K names the mechanisms without a Beta after the most critical one,
// and says so when none has one.
TEST(RandomVariables, MostCriticalMechanismListsThoseWithoutBeta) {
  ProefRapport r;
  Reeks<bool, 1, 3> zonder{};
  zonder[MechanismeGrond] = zonder[MechanismeAnkers] = true;
  SchrijvenMeestKritiekMechanisme(r.Run, MechanismeBuiging, 1.5e-3, zonder);
  EXPECT_EQ(r.uit.regels[r.uit.regels.size() - 2],
            "Without a reliability index: Construction collapses by rupture of the soil, Collapse of the anchor(s)");
  // The one named is the most critical of those with a Beta, not of all.
  EXPECT_EQ(r.Aantal(987), 0);
  EXPECT_EQ(r.Aantal(7873), 1);
  r.uit.regels.clear();
  zonder[MechanismeBuiging] = true;
  SchrijvenMeestKritiekMechanisme(r.Run, 0, 0, zonder);
  EXPECT_EQ(r.Aantal(987), 0);
  EXPECT_EQ(r.Aantal(6904), 1);
  EXPECT_EQ(r.Aantal(6905), 1);
}

// Points outside a support move just inside it, also for a bound of 0 or
// below 0, where a factor on the bound would not move it or move it out.
TEST(RandomVariables, PointIsMovedInsideTheSupport) {
  const struct {
    int Code;
    double A, B, C, x;
  } gevallen[] = {
      {7, 0, 1, 2, -0.5},  // Weibull with a = 0
      {7, -2, 1, 2, -3},   // Weibull with a < 0
      {7, 1, 1, 2, 1},     // Weibull at a itself
      {4, -1, 2, 0, -5},   // exponential with a < 0
      {2, 0, 0, 0, 1},     // right-truncated at 0
      {3, 0, 0, -1, -2},   // left-truncated at -1
      {8, -3, 0, 0, -4},   // uniform below a < 0
      {8, -3, -1, 0, 0},   // uniform above b < 0
      {9, 0, 0, 0, 0},     // lognormal at 0
      {9, 0, 0, 0, -2},
  };
  for (const auto& g : gevallen) {
    TStochast s;
    s.Verdeling = g.Code;
    s.A = g.A, s.B = g.B, s.C = g.C;
    s.Gemiddelde = 1, s.Spreiding = 1;  // the normals and the lognormal
    const double xp = PuntInDrager(s, g.x);
    const TVerdeling v{g.Code, s.Gemiddelde, s.Spreiding, g.A, g.B, g.C};
    // The point moved lies in the support, where its transform is finite.
    EXPECT_TRUE(Kansen(v, xp).Binnen) << g.Code << " " << g.x << " -> " << xp;
    EXPECT_TRUE(std::isfinite(StandaardNormaleWaarde(s, g.x))) << g.Code << " " << g.x;
  }
  // A positive bound moves as by the factor: c x 0.9999999.
  TStochast s;
  s.Verdeling = 2, s.C = 5;
  EXPECT_DOUBLE_EQ(PuntInDrager(s, 6), 5 - 5e-7);
}

// The normal tail approximation: a Weibull water level with a = 0 whose
// design point lies below 0 transforms instead of stopping, and the
// equivalent normal matches the distribution at the point.
TEST(RandomVariables, TransformOfANonNormalVariable) {
  auto L = std::make_unique<TStochastenLijst>();
  L->Leegmaken();
  TStochast s;
  s.Naam = "WaterLevelLeft";
  s.Verdeling = 7, s.A = 0, s.B = 2, s.C = 1.5;
  ASSERT_TRUE(L->Toevoegen(s));
  L->Stochast[1].OntwerpWaarde = 1.3;
  bool Gestopt = true;
  VerdelingenTransformeren(*L, Gestopt);
  ASSERT_FALSE(Gestopt);
  // The equivalent normal has the distribution's exceedance and density at
  // x: Q = exp(-(1.3 / 2)^1.5) and f = (1.5 / 2) (1.3 / 2)^0.5 Q.
  const double Q = std::exp(-std::pow(0.65, 1.5)), f = 0.75 * std::sqrt(0.65) * Q;
  const auto& t = L->Stochast[1];
  const double z = (1.3 - t.NormaalGemiddelde) / t.NormaalSpreiding;
  EXPECT_NEAR(StandaardNormaalBoven(z), Q, 1e-14);
  EXPECT_NEAR(StandaardNormaleDichtheid(z) / t.NormaalSpreiding, f, 1e-14);

  L->Stochast[1].OntwerpWaarde = -0.5;
  VerdelingenTransformeren(*L, Gestopt);
  EXPECT_FALSE(Gestopt);

  // A uniform level with a >= b: the transform names it, and its
  // parameter report says so.
  ProefRapport r;
  L->Stochast[1].Verdeling = 8;
  L->Stochast[1].A = 2, L->Stochast[1].B = 2;
  const std::optional<TVerdelingFout> fout = VerdelingenTransformeren(*L, Gestopt);
  EXPECT_TRUE(Gestopt);
  ASSERT_TRUE(fout);
  EXPECT_FALSE(fout->Domein);
  EXPECT_EQ(fout->Naam, "WaterLevelLeft");
  EXPECT_TRUE(r.uit.regels.empty());
  SchrijvenVerdelingMelding(r.Run, fout->Domein, fout->Code, fout->Naam, fout->x, 0);
  EXPECT_EQ(r.Aantal(935), 1);
  EXPECT_EQ(r.Aantal(943), 1);
}

// The reliability analysis measures in the space of u = Phi^-1(F(x)). The
// references are Phi^-1 of each distribution function at x, computed
// apart (Python's statistics.NormalDist, exact to a double), far tails
// included; every transform also inverts to its x.
TEST(RandomVariables, StandardNormalValuesOfEveryDistribution) {
  const struct {
    int Code;
    double Gemiddelde, Spreiding, A, B, C, x, u;
  } gevallen[] = {
      {1, 10, 2.5, 0, 0, 0, 4, -2.4},
      {2, 1, 1, 0, 0, 2, 1.5, 0.9224532615923461},     // Phi(0.5) / Phi(1)
      {3, 1, 1, 0, 0, -1, 0, -1.0845118442567732},     // truncated at -1 below
      {3, 1, 1, 0, 0, -1, 9, 7.99716588786962},        // its far upper tail
      {4, 0, 0, -1, 2, 0, 3, 1.1015196284987503},      // 1 - exp(-2)
      {5, 0, 0, 4, 0.8, 0, 5, 0.677272545542897},      // exp(-exp(-1.25))
      {7, 0, 0, 0, 2, 1.5, 1.3, -0.2330006029519108},  // 1 - exp(-0.65^1.5)
      {8, 0, 0, -3, -1, 0, -1.5, 0.6744897501960817},  // 0.75
      {9, 27, 3, 0, 0, 0, 16.929, -4.158813944326911},
      {9, 27, 3, 0, 0, 0, 5, -15.168882200707543},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE("code " + std::to_string(g.Code) + " at " + std::to_string(g.x));
    TStochast s;
    s.Verdeling = g.Code;
    s.Gemiddelde = g.Gemiddelde, s.Spreiding = g.Spreiding;
    s.A = g.A, s.B = g.B, s.C = g.C;
    EXPECT_NEAR(StandaardNormaleWaarde(s, g.x), g.u, 1e-12 * std::max(1.0, std::fabs(g.u)));
    EXPECT_NEAR(WaardeBijStandaardNormaal(s, g.u), g.x, 1e-10 * std::max(1.0, std::fabs(g.x)));
    // Near a bound x itself holds fewer digits than u: the round trip is
    // compared in x.
    for (const double u : {-6.0, -1.0, 0.0, 0.5, 3.0, 7.5}) {
      const double x = WaardeBijStandaardNormaal(s, u);
      EXPECT_NEAR(WaardeBijStandaardNormaal(s, StandaardNormaleWaarde(s, x)), x, 1e-9 * std::max(1.0, std::fabs(x))) << u;
    }
  }
  EXPECT_NEAR(StandaardNormaalKwantiel(0.975), 1.9599639845400536, 1e-14);
  EXPECT_NEAR(StandaardNormaalKwantiel(1e-10), -6.361340902404056, 1e-13);
  EXPECT_NEAR(StandaardNormaalKwantiel(1e-300), -37.0470962993612, 1e-11);
  EXPECT_EQ(StandaardNormaalKwantiel(0.5), 0);
}

// The project text the run's input would be saved as: every input record
// taken from the run's input for the moment, and put back after.
std::string RekeninvoerTekst(TRekeninvoer& Invoer) {
  const auto invoer = std::make_unique<TInvoerRecords>(InvoerRecords);
  InvoerRecords = Invoer;
  const std::string tekst = ProjectbestandTekst();
  InvoerRecords = *invoer;
  return tekst;
}

// The cell of the input records at the place of a cell of the run's input;
// none for a cell outside the run's input records.
const double* InvoerCel(TRekeninvoer& Invoer, const double* RunCel) {
  const TInvoerRecords& run = Invoer;
  const auto* c = reinterpret_cast<const char*>(RunCel);
  const auto* b = reinterpret_cast<const char*>(&run);
  if (c < b || c >= b + sizeof run) return nullptr;
  return reinterpret_cast<const double*>(reinterpret_cast<const char*>(&InvoerRecords) + (c - b));
}

// A linear Z in the standardised stochasts: Z = 3 + sum over the stochasts
// of (x - mu)/sigma / sqrt(n). With every stochast normal, Beta is 3 over
// the root of the share of the stochasts the mechanism differentiates. The
// design point is written into the input, as the wall function does.
TBetrouwbaarheidsFunctie LineaireZ(TRekenrun& Run, int& Evaluaties, int StopBij = 0, bool Gooien = false) {
  return [&Run, &Evaluaties, StopBij, Gooien](int, const TStochastenLijst& L) {
    TZUitkomst u;
    TWandSterkte Wand;
    // A friction angle down to 0 is a point where the soil fails, as the
    // wall function has it.
    // Phase 1: the phase the runs of these tests analyse.
    if ((u.CoefficientenFout = OntwerpWaardenToekennen(Run, L, 1, Wand))) {
      u.Gestopt = true;
      return u;
    }
    if (++Evaluaties == StopBij) {
      if (Gooien) platform::DelingDoorNul();
      u.Gestopt = true;
      return u;
    }
    u.R = 3;
    for (int k = 1; k <= L.AantalStochasten; ++k) {
      const auto& s = L.Stochast[k];
      u.R += (s.OntwerpWaarde - s.Gemiddelde) / s.Spreiding / std::sqrt(L.AantalStochasten);
    }
    return u;
  };
}

// The built-in reliability example in a folder of its own, read as the
// program reads it; the current folder goes back afterwards.
class ReliabilityRun : public ::testing::Test {
 protected:
  ormitra::test::TijdelijkeMap map{"ormitra-afda"};
  fs::path vorigeMap;
  std::string bestandTekst;

  void SetUp() override {
    vorigeMap = fs::current_path();
    fs::current_path(map);
    VoorbeeldAFDA();
    MainForm.Databestand = (map / "ExampleAFDA.ormjob").string();
    bool Fout = true;
    InlezenProjectBestand(MainForm.Databestand, Fout);
    ASSERT_FALSE(Fout);
    bestandTekst = ProjectbestandTekst();
    Rekeninvoer.Vullen(InvoerRecords);
  }
  void TearDown() override {
    fs::current_path(vorigeMap);
  }
  // Notes the changed input, which is not saved, and fills the run's input
  // from it as a run does: the analysis works on the input it is given,
  // whatever the project file holds.
  void Wijzigen() {
    bestandTekst = ProjectbestandTekst();
    Rekeninvoer.Vullen(InvoerRecords);
  }
  // The input as typed, and the run's input as the analysis found it (here
  // filled from the input).
  void ZoalsGevonden() const {
    EXPECT_EQ(ProjectbestandTekst(), bestandTekst);
    EXPECT_EQ(RekeninvoerTekst(Rekeninvoer), bestandTekst);
  }
  // The run with the linear Z; true when it ended without a stop.
  bool Rekenen() {
    int Evaluaties = 0;
    bool Gestopt = true;
    Rekeninvoer.Vullen(InvoerRecords);  // as a run starts
    AfdaBerekening(*Rekenrun, Gestopt, LineaireZ(*Rekenrun, Evaluaties));
    return !Gestopt;
  }
  // The run the analysis is made in, and its input.
  const std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
};

TEST_F(ReliabilityRun, AllMechanismsWithReportAndRestoredInput) {
  ProefRapport r(*Rekenrun);
  int Evaluaties = 0;
  bool Gestopt = true;
  AfdaBerekening(*Rekenrun, Gestopt, LineaireZ(*Rekenrun, Evaluaties));
  ASSERT_FALSE(Gestopt);
  const auto& A = AfdaAnalyse(*Rekenrun);
  // The list of the last mechanism (anchors); every mechanism had the same.
  int Wand = 0, Anker = 0;
  const int n = A.Lijst.AantalStochasten;
  for (int k = 1; k <= n; ++k) {
    Wand += A.Lijst.Stochast[k].Soort == StochastSoort::WandModulus ||
            A.Lijst.Stochast[k].Soort == StochastSoort::WandVloeispanning;
    Anker += A.Lijst.Stochast[k].Soort == StochastSoort::AnkerCapaciteit;
  }
  ASSERT_EQ(Wand, 2);
  ASSERT_EQ(Anker, 1);
  // The right surface level lies at the top of the wall, above which the
  // input check takes no level: every mechanism keeps it there, where its
  // share of Z is out of reach.
  const int genomen[4] = {0, n - Wand - Anker - 1, n - Anker - 1, n - Wand - 1};
  for (int m = 1; m <= 3; ++m)
    EXPECT_NEAR(A.Faalkansen[m], FaalKans(3 / std::sqrt(double(genomen[m]) / n)), 1e-12) << m;
  // Header once, three mechanisms, the most critical (anchors: the fewest
  // stochasts differentiated, the largest probability), the end.
  EXPECT_EQ(r.Aantal(967), 1);
  EXPECT_EQ(r.Aantal(986), 3);
  EXPECT_EQ(r.Aantal(987), 1);
  EXPECT_EQ(r.Aantal(990), 1);
  EXPECT_EQ(r.Aantal(933), 1);  // the moments of mechanism 2 only
  EXPECT_EQ(r.uit.regels.back(), ResourceLocalizer::GetString(823));
  EXPECT_TRUE(r.uit.gesloten);
  ZoalsGevonden();
  EXPECT_EQ(Rekenrun->Opties.FaseProbabilistisch, 1);
  EXPECT_TRUE(Rekenrun->Rapport.Afgesloten);
}

// A stop in the middle of a mechanism, or an arithmetic error, leaves the
// project's own input and the run's input as the analysis found it, not the
// last design point.
TEST_F(ReliabilityRun, InputRestoredAfterStopAndError) {
  for (bool Gooien : {false, true}) {
    SCOPED_TRACE(Gooien ? "error" : "stop");
    ProefRapport r(*Rekenrun);
    int Evaluaties = 0;
    bool Gestopt = false;
    if (Gooien) {
      EXPECT_THROW(AfdaBerekening(*Rekenrun, Gestopt, LineaireZ(*Rekenrun, Evaluaties, 40, true)), platform::RekenFout);
    } else {
      AfdaBerekening(*Rekenrun, Gestopt, LineaireZ(*Rekenrun, Evaluaties, 40));
      EXPECT_TRUE(Gestopt);
    }
    // A stop that wrote no report of its own still ends the report; an
    // error leaves it to the run's error handling.
    EXPECT_EQ(r.Aantal(823), Gooien ? 0 : 1);
    EXPECT_EQ(r.uit.gesloten, !Gooien);
    EXPECT_EQ(Evaluaties, 40);
    ZoalsGevonden();
  }
}

// With only mechanism 2 asked for (in the input only; the file still asks
// for all), one mechanism and no section K.
// A design point where the right gravel (layer 8: friction angle 40 +- 3,
// passive wall friction 26.67 +- 2) is drawn up until the two sum past 90
// degrees: Z = 95 - phi - |delta_p| of that layer fails only there, at
// 28.33 / sqrt(3^2 + 2^2) = 7.86 from the means. Its straight passive
// plane has no coefficient there, and the mechanism's section says that
// the curved plane's was taken, naming the layer, the side and the angles,
// in English and in Dutch. The coefficient is the curved plane's closed
// form at those angles.
TEST_F(ReliabilityRun, ADesignPointBeyondTheStraightPassivePlaneSaysTheCurvedPlaneIsTaken) {
  Kansinstellingen.BezwijkMechanisme = MechanismeBuiging;
  Wijzigen();
  for (const int taal : {2, 1}) {
    SCOPED_TRACE(taal == 2 ? "English" : "Dutch");
    ProefRapport r(*Rekenrun);
    TaalNummer = taal;
    TaalKeuze();
    bool Gestopt = true;
    Rekeninvoer.Vullen(InvoerRecords);
    AfdaBerekening(*Rekenrun, Gestopt, [&](int, const TStochastenLijst& L) {
      TZUitkomst u;
      TWandSterkte Wand;
      // Far out a friction angle reaches 0: no strength left, no Z.
      if ((u.CoefficientenFout = OntwerpWaardenToekennen(*Rekenrun, L, 1, Wand))) {
        u.Gestopt = true;
        return u;
      }
      const auto& g = Rekenrun->Invoer.Grondlagen;
      u.R = 95;
      u.S = g.PhiRechts[1][7] - g.DeltaPassiefRechts[1][7];
      return u;
    });
    ASSERT_FALSE(Gestopt);
    const TAfdaAnalyse& A = AfdaAnalyse(*Rekenrun);
    ASSERT_GT(A.Faalkansen[MechanismeBuiging], 1e-300);
    EXPECT_NEAR(A.Beta, 28.33 / std::sqrt(13.0), 0.05);
    ASSERT_TRUE(A.GekromdPassief);
    const TGekromdPassief& g = *A.GekromdPassief;
    EXPECT_EQ(g.Rij, 7);
    EXPECT_EQ(g.Kant, Zijde::Rechts);
    EXPECT_NEAR(g.Phi + std::fabs(g.Delta), 95, 0.01);
    const double phi = g.Phi * GraadNaarRad, d = std::fabs(g.Delta) * GraadNaarRad;
    const double v = std::acos(std::min(1.0, std::sin(d) / std::sin(phi))) - d + phi;
    EXPECT_NEAR(g.Kp,
                (1 + std::sin(phi) * std::sin(v - phi)) / (1 - std::sin(phi)) *
                    std::exp((phi + std::numbers::pi / 2 - v) * std::tan(phi)),
                1e-9 * g.Kp);
    const std::string zin = TekstMet(7870, {"8", ResourceLocalizer::GetString(6766), FormatFloat("0.00", g.Phi),
                                            FormatFloat("0.00", std::fabs(g.Delta)), FormatFloat("0.000", g.Kp)});
    EXPECT_EQ(std::count(r.uit.regels.begin(), r.uit.regels.end(), zin), 1) << zin;
  }
  TaalNummer = 2;
  TaalKeuze();
}

TEST_F(ReliabilityRun, OneMechanism) {
  Kansinstellingen.BezwijkMechanisme = 2;
  Wijzigen();
  ProefRapport r(*Rekenrun);
  ASSERT_TRUE(Rekenen());
  EXPECT_EQ(r.Aantal(986), 1);
  EXPECT_EQ(r.Aantal(975), 1);
  EXPECT_EQ(r.Aantal(987), 0);
  ZoalsGevonden();
}

// All mechanisms asked for in a phase without anchors: soil and bending get
// their Beta, the anchors' section says the phase has none; bending
// differentiates every stochast but the right surface level, held at the
// top of the wall, so its Beta is 3 / sqrt((n - 1) / n) and its probability
// the larger: section K names it and lists the anchors without a Beta.
TEST_F(ReliabilityRun, WithoutAnchorsTwoMechanisms) {
  Nullen(Verankering.AantalAnkersRechts);
  Nullen(Verankering.AantalAnkersLinks);
  Wijzigen();
  ProefRapport r(*Rekenrun);
  ASSERT_TRUE(Rekenen());
  EXPECT_EQ(r.Aantal(986), 2);
  EXPECT_EQ(std::count(r.uit.regels.begin(), r.uit.regels.end(), TekstMet(6900, {"1"})), 1);
  EXPECT_EQ(r.Aantal(989), 1);
  EXPECT_EQ(r.Aantal(6905), 1);
  const double n = AfdaAnalyse(*Rekenrun).Lijst.AantalStochasten;
  EXPECT_NEAR(AfdaAnalyse(*Rekenrun).Faalkansen[2], FaalKans(3 / std::sqrt((n - 1) / n)), 1e-12);
  EXPECT_EQ(AfdaAnalyse(*Rekenrun).Faalkansen[3], 1e-300);
  ZoalsGevonden();
}

// A mechanism that finds no design point (here: no stochast moves its Z)
// says so and why in its place and leaves the others their Beta; when no
// mechanism has one the run still ends normally, section K saying so.
TEST_F(ReliabilityRun, AMechanismWithoutBetaLeavesTheOthersTheirs) {
  const struct {
    const char* naam;
    std::vector<int> vlak;  // the mechanisms whose Z no stochast moves
    bool gestopt;
    int betas;
  } gevallen[] = {{"soil without Beta", {MechanismeGrond}, false, 2},
                  {"none with Beta", {MechanismeGrond, MechanismeBuiging, MechanismeAnkers}, false, 0}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ProefRapport r(*Rekenrun);
    int Evaluaties = 0;
    const TBetrouwbaarheidsFunctie lineair = LineaireZ(*Rekenrun, Evaluaties);
    bool Gestopt = !g.gestopt;
    AfdaBerekening(*Rekenrun, Gestopt, [&](int m, const TStochastenLijst& L) {
      if (std::find(g.vlak.begin(), g.vlak.end(), m) != g.vlak.end()) return TZUitkomst{5, 3, true, false};
      return lineair(m, L);
    });
    EXPECT_EQ(Gestopt, g.gestopt);
    EXPECT_EQ(r.Aantal(6892), static_cast<int>(g.vlak.size()));
    EXPECT_EQ(r.Aantal(6899), static_cast<int>(g.vlak.size()));
    EXPECT_EQ(r.Aantal(6903), static_cast<int>(g.vlak.size()));
    EXPECT_EQ(r.Aantal(986), g.betas);
    EXPECT_EQ(r.Aantal(954), 0);
    EXPECT_EQ(AfdaAnalyse(*Rekenrun).Faalkansen[MechanismeGrond], 1e-300);
    // The most critical among those with a Beta, and said to be so: the
    // anchors (see AllMechanismsWithReportAndRestoredInput).
    EXPECT_EQ(r.Aantal(987), 0);
    EXPECT_EQ(r.Aantal(7873), g.betas > 0 ? 1 : 0);
    EXPECT_EQ(r.Aantal(6904), g.betas > 0 ? 0 : 1);
    EXPECT_EQ(r.Aantal(823), 1);
    EXPECT_TRUE(r.uit.gesloten);
    ZoalsGevonden();
  }
}

// The wall function during a run: seen from the phase calculation in the
// middle of each evaluation, the input is as typed while the design point
// stands in the run's input, cell for cell; after the run, and after an
// error in the middle, the input is as typed and the run's input is the one
// the analysis found. That record differs from the input here (the options
// below), as it does after a run's start has converted the input.
//
// The phase gives the soil mechanism R = 300 against S = 100 + 20 sum u,
// u the standardised value of each stochast read back from its cell, so that
// the iteration moves every stochast away from its mean.
TEST_F(ReliabilityRun, DesignPointsStandInTheRunInputOnly) {
  auto& o = Rekeninvoer.Rekenopties;
  o.LabdasDoorProgramma = o.GekniktMaaiveld = o.HellendeWandMaaiveld = o.NiveausTovNAP = false;
  Rekeninvoer.Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
  const std::string gevonden = RekeninvoerTekst(Rekeninvoer);
  ASSERT_NE(gevonden, bestandTekst);
  const auto bij = std::make_unique<TRekeninvoer>(Rekeninvoer);

  struct Diensten : TAfdaStappen {
    std::string bestand;
    const TRekeninvoer* bij = nullptr;
    TRekenrun* Run = nullptr;
    int evaluaties = 0, FoutBij = 0, verplaatst = 0;
    void FaseDoorrekenen(int, bool& stop) override {
      stop = false;
      ++evaluaties;
      EXPECT_EQ(ProjectbestandTekst(), bestand) << evaluaties;
      const TStochastenLijst& L = AfdaAnalyse(*Run).Lijst;
      double u = 0;
      bool weg = false;
      for (int k = 1; k <= L.AantalStochasten; ++k) {
        const TStochast& s = L.Stochast[k];
        if (s.Doel == nullptr || !(s.Spreiding > 0)) continue;
        const double* invoer = InvoerCel(Run->Invoer, s.Doel);
        ASSERT_NE(invoer, nullptr) << s.Naam;
        // The same cell as the analysis found it: the input holds it still.
        const double gevonden = *reinterpret_cast<const double*>(reinterpret_cast<const char*>(bij) +
                                                                 (reinterpret_cast<const char*>(s.Doel) -
                                                                  reinterpret_cast<const char*>(&Run->Invoer)));
        EXPECT_EQ(*invoer, gevonden) << s.Naam;
        const double x = s.Tegengesteld ? -*s.Doel : *s.Doel;
        weg = weg || x != s.Gemiddelde;
        u += (x - s.Gemiddelde) / s.Spreiding;
      }
      verplaatst += weg;
      if (evaluaties == FoutBij) platform::DelingDoorNul();
      TKnoopstaat& K = Run->Knoop;
      K.GemobiliseerdeKrachtLinks = 0, K.MaxNeutraleKrachtLinks = 1, K.MaxPassieveKrachtLinks = 0;
      K.MaxPassieveKrachtRechts = 300;
      K.GemobiliseerdeKrachtRechts = 100 + 20 * u;
    }
  };
  for (const int FoutBij : {0, 6}) {
    SCOPED_TRACE(FoutBij ? "error in the middle" : "whole run");
    const auto run = std::make_unique<TRekenrun>();
    run->Invoer = Rekeninvoer;
    Diensten diensten;
    diensten.bestand = bestandTekst;
    diensten.bij = bij.get();
    diensten.Run = run.get();
    diensten.FoutBij = FoutBij;
    ProefRapport r(*run);
    bool Gestopt = true;
    if (FoutBij) {
      EXPECT_THROW(AfdaBerekening(*run, Gestopt, diensten), platform::RekenFout);
      EXPECT_EQ(diensten.evaluaties, FoutBij);
    } else {
      AfdaBerekening(*run, Gestopt, diensten);
      EXPECT_FALSE(Gestopt);
      EXPECT_EQ(r.Aantal(986), 1);
      EXPECT_GT(AfdaAnalyse(*run).Faalkansen[MechanismeGrond], 1e-300);
    }
    EXPECT_GT(diensten.verplaatst, 0);
    EXPECT_EQ(ProjectbestandTekst(), bestandTekst);
    EXPECT_EQ(RekeninvoerTekst(run->Invoer), gevonden);
  }
}

// No equilibrium at the mean values: the stability report, a stop. An
// equilibrium whose state was not found there stops the analysis as well,
// but says so and does not call the wall unstable.
TEST_F(ReliabilityRun, NoEquilibriumOrNoStateAtTheMeans) {
  const struct {
    bool zonderToestand;
    const char* zin;
  } gevallen[] = {{false, "The sheet pile wall is not stable under deterministic circumstances."},
                  {true,
                   "At the mean values an equilibrium exists within the limits of the soil and the anchors, but no "
                   "method of the program found the state of the phase."}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.zin);
    ProefRapport r(*Rekenrun);
    bool Gestopt = false;
    struct Vensters : TGebruikersKoppeling {
      bool gesloten = false;
      void AfdaVoortgangSluiten() override { gesloten = true; }
    } vensters;
    {
      platform::HaakBlok blok(vensters);
      AfdaBerekening(*Rekenrun, Gestopt, [&](int, const TStochastenLijst&) {
        TZUitkomst u{1, 2, false, false};
        u.ZonderToestand = g.zonderToestand;
        return u;
      });
    }
    EXPECT_TRUE(Gestopt);
    EXPECT_TRUE(vensters.gesloten);
    const std::string melding = std::string(g.zin) + " A probabilistic calculation is therefore not possible !!!";
    EXPECT_EQ(AfdaAnalyse(*Rekenrun).StopMelding, melding);
    EXPECT_EQ(std::count_if(r.uit.regels.begin(), r.uit.regels.end(),
                            [&](const std::string& regel) { return regel.find(g.zin) != std::string::npos; }),
              1);
    EXPECT_EQ(r.Aantal(964), g.zonderToestand ? 0 : 1);
    EXPECT_EQ(r.Aantal(823), 1);
    ZoalsGevonden();
  }
}

// A completed analysis of a bent surface leaves Culmann slip planes for the
// window to offer; a level surface, or an analysis that stopped, leaves none.
// The analysis never speaks of the anchor-wall planes.
TEST_F(ReliabilityRun, ACompletedRunOnABentSurfaceNotesItsSlipPlanes) {
  const struct {
    bool geknikt, evenwicht, glijvlakken;
  } gevallen[] = {{true, true, true}, {false, true, false}, {true, false, false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(std::string(g.geknikt ? "bent" : "level") + (g.evenwicht ? ", completed" : ", stopped"));
    ProefRapport r(*Rekenrun);
    Rekenrun->Glijvlakken = {};
    Rekeninvoer.Rekenopties.GekniktMaaiveld = g.geknikt;
    int Evaluaties = 0;
    bool Gestopt = !g.evenwicht;
    if (g.evenwicht)
      AfdaBerekening(*Rekenrun, Gestopt, LineaireZ(*Rekenrun, Evaluaties));
    else
      AfdaBerekening(*Rekenrun, Gestopt, [](int, const TStochastenLijst&) { return TZUitkomst{1, 2, false, false}; });
    EXPECT_EQ(Gestopt, !g.evenwicht);
    EXPECT_EQ(Rekenrun->Glijvlakken.Culmann, g.glijvlakken);
    EXPECT_FALSE(Rekenrun->Glijvlakken.Ankerschot.has_value());
  }
}

}  // namespace
}  // namespace ormitra
