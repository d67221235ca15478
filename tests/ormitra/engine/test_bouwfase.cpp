// The phase driver: the phi-c reduction's cycles with a stubbed stability
// test, the soil strength saved, reduced and restored, the failed phase
// report and the warnings after a phase.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <filesystem>
#include <vector>

#include "Fasenloop.h"
#include "Proefopzet.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Rekeninvoer.h"
#include "tests/support/TijdelijkeMap.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra::proef {
namespace {

// One phase of a wall on two rigid supports in soil that balances itself
// (as in the beam tests), with the phi-c reduction switched on and the
// stability of each cycle decided by the test.
class PhiCReduction : public EngineTest {
 protected:
  std::vector<double> factoren;
  std::vector<double> phiInCyclus;
  double gemeldeFactor = -1, gemeldePhi = -1;
  // The phi-c section records its factor and the strength it prints; the stability test of each cycle
  // is the test's own once Stabiel sets it.
  struct Stappen : TFaseStappen {
    PhiCReduction* proef = nullptr;
    double grens = 0;
    bool toets = false;
    // When set, the cycle's computation in the test's place.
    std::function<void(int, bool&)> cyclus;
    void SchrijvenResultatenPhiC(double f) override {
      proef->gemeldeFactor = f;
      proef->gemeldePhi = proef->rekenrun->Grondlagen().PhiLinks[1][0];
    }
    bool PhiCStabiliteitsToets(int p, bool& stabiel) override {
      if (cyclus) {
        proef->factoren.push_back(proef->rekenrun->PhiC.Factor);
        cyclus(p, stabiel);
        return true;
      }
      if (!toets) return false;
      proef->factoren.push_back(proef->rekenrun->PhiC.Factor);
      proef->phiInCyclus.push_back(proef->rekenrun->Grondlagen().PhiLinks[1][0]);
      stabiel = proef->rekenrun->PhiC.Factor > grens;
      return true;
    }
  } diensten;
  // The run the phases and the reduction are computed in.
  std::unique_ptr<TRekenrun>& rekenrun = Rekenrun;

  void DoorrekenenFasen() { proef::DoorrekenenFasen(Run, {}, &diensten); }

  TRekenrun& Run = MetRapport(*rekenrun);

  void SetUp() override {
    EngineTest::SetUp();
    ZettenBalkproject(Rekeninvoer, 2.1e8, 5.551e-4);
    for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
      const TZijdeGegevens Z = ZijdeGegevens(*Rekenrun, zijde);
      Z.Phi[1][0] = Z.Links ? 30 : 20;
      Z.DeltaActief[1][0] = 10;
      Z.DeltaPassief[1][0] = -10;
      Z.Cohesie[1][0] = 4;
    }
    VasteSteunpunten.AantalVasteSteunpunten[1] = 2;
    VasteSteunpunten.VastSteunpuntDiepte[1][1] = 2;
    VasteSteunpunten.VastSteunpuntDiepte[1][2] = 8;
    rekenrun->Opties.PhiCReductie = true;
    diensten.proef = this;
  }

  // The wall is stable while the factor stays above Grens.
  void Stabiel(double Grens) {
    diensten.toets = true;
    diensten.grens = Grens;
  }
};

TEST_F(PhiCReduction, AlwaysStableDoesNotFail) {
  // A wall that stands at a thousandth of its strength does not fail: the
  // reduction says so in place of a factor, after its first trial at 0.99.
  Stabiel(-1);
  DoorrekenenFasen();
  ASSERT_EQ(factoren.size(), 2u);
  EXPECT_NEAR(factoren[0], 0.99, 1e-12);
  EXPECT_NEAR(factoren[1], 0.0015, 1e-12);
  EXPECT_EQ(gemeldeFactor, -1);
  // The reduction is over: the next length of a series computes with wall
  // friction again, and the strength is back.
  EXPECT_FALSE(rekenrun->Toestand.PhiCReductieBezig);
  EXPECT_EQ(Rekeninvoer.Grondlagen.PhiLinks[1][0], 30);
  EXPECT_EQ(Rekeninvoer.Grondlagen.PhiRechts[1][0], 20);
  EXPECT_EQ(Rekeninvoer.Grondlagen.CohesieLinks[1][0], 4);
  EXPECT_EQ(Rekeninvoer.Grondlagen.DeltaPassiefRechts[1][0], -10);
}

TEST_F(PhiCReduction, NeverStableGivesFactorOne) {
  // Every reduced strength fails: the bisection closes in on 1 and the
  // factor reported is the full strength's.
  Stabiel(2);
  DoorrekenenFasen();
  EXPECT_DOUBLE_EQ(gemeldeFactor, 1.0);
  EXPECT_GT(factoren.back(), 1 - 2e-4);
}

TEST_F(PhiCReduction, FailsAt0Point80) {
  // Stable above 0.8: the factor brackets 0.8 from above to a
  // ten-thousandth, by bisection, each trial at its own strength (the angles
  // themselves scaled), the strength put back after.
  Stabiel(0.8 + 1e-9);
  DoorrekenenFasen();
  EXPECT_GT(gemeldeFactor, 0.8);
  EXPECT_LT(gemeldeFactor, 0.8 + 1e-4);
  EXPECT_LE(factoren.size(), 20u);
  ASSERT_EQ(phiInCyclus.size(), factoren.size());
  for (std::size_t i = 0; i < factoren.size(); ++i) EXPECT_NEAR(phiInCyclus[i], factoren[i] * 30, 1e-9);
  EXPECT_EQ(rekenrun->PhiC.Cycli, static_cast<int>(factoren.size()));
  EXPECT_DOUBLE_EQ(gemeldePhi, gemeldeFactor * 30);
  EXPECT_EQ(Rekeninvoer.Grondlagen.PhiLinks[1][0], 30);
}

TEST_F(PhiCReduction, PrintsTheStrengthOfTheFactorItNames) {
  // Stable above 0.7: the bisection's last trial, 0.69998, fails; the factor
  // is the last standing one, 0.70004, and the section prints phi at that
  // factor, not at the last trial's.
  Stabiel(0.7);
  DoorrekenenFasen();
  ASSERT_LT(factoren.back(), 0.7);
  EXPECT_GT(gemeldeFactor, 0.7);
  EXPECT_DOUBLE_EQ(gemeldePhi, gemeldeFactor * 30);
  EXPECT_EQ(Rekeninvoer.Grondlagen.PhiLinks[1][0], 30);
}

TEST_F(PhiCReduction, RealPhaseInTheTrialStaysStable) {
  // Without the stub every trial asks the phase's limit problem; the
  // supports hold the wall however weak the soil, so it does not fail.
  DoorrekenenFasen();
  EXPECT_EQ(rekenrun->PhiC.Cycli, 2);
  EXPECT_EQ(gemeldeFactor, -1);
  EXPECT_FALSE(rekenrun->FaseEinde.Gestopt());
}

TEST_F(PhiCReduction, ATrialTheStepsComputeDecidesItself) {
  // Below 0.9 the steps compute the phase for real with soil that holds
  // nothing and without the supports: the wall floats. Above 0.9 the phase
  // stands as computed. The factor closes in on 0.9.
  diensten.cyclus = [this](int p, bool& stabiel) {
    if (Run.PhiC.Factor > 0.9 + 1e-9) {
      stabiel = BouwfaseRekenen(Run, p).Stabiel();
      return;
    }
    TZijdeGegevens zijden[] = {ZijdeGegevens(*Rekenrun, Zijde::Links), ZijdeGegevens(*Rekenrun, Zijde::Rechts)};
    const auto labdas = [&] {
      std::vector<double> l;
      for (const TZijdeGegevens& Z : zijden)
        for (double* x : {&Z.LabdaActief[p][0], &Z.LabdaNeutraal[p][0], &Z.LabdaPassief[p][0]}) l.push_back(*x);
      return l;
    };
    const std::vector<double> bewaard = labdas();
    for (const TZijdeGegevens& Z : zijden) Z.LabdaActief[p][0] = Z.LabdaNeutraal[p][0] = Z.LabdaPassief[p][0] = 0;
    // The run's own copy of the supports too: with them the beam would
    // stand on its supports.
    const int steunpunten = VasteSteunpunten.AantalVasteSteunpunten[p];
    VasteSteunpunten.AantalVasteSteunpunten[p] = Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[p] = 0;
    stabiel = BouwfaseRekenen(Run, p).Stabiel();
    VasteSteunpunten.AantalVasteSteunpunten[p] = Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[p] = steunpunten;
    std::size_t i = 0;
    for (const TZijdeGegevens& Z : zijden)
      for (double* x : {&Z.LabdaActief[p][0], &Z.LabdaNeutraal[p][0], &Z.LabdaPassief[p][0]}) *x = bewaard[i++];
  };
  HorizontaleKrachten.Aantal[1] = 1;
  HorizontaleKrachten.Plaats[1][1] = 5;
  HorizontaleKrachten.Grootte[1][1] = 100;
  DoorrekenenFasen();
  EXPECT_GT(gemeldeFactor, 0.9);
  EXPECT_LT(gemeldeFactor, 0.9 + 1e-4);
}

// The bisection on trials that say what gave way. A trial whose phase has no
// state is not shown to stand, so the factor stays above it, but what
// governs is named as that, never as the soil or the section.
TEST(PhiCBisection, ATrialWithoutAStateIsNotStandingAndIsNamedApart) {
  struct TGeval {
    const char* naam;
    std::function<TPhiCProef(double)> proef;
    double factor;  // the bracket's upper end: the factor lies in [factor, factor + 1e-4]
    TPhiCProef bepalend;
  };
  const auto trap = [](double boven, TPhiCProef tussen, double onder) {
    return [=](double f) { return f > boven ? TPhiCProef::Staat : f > onder ? tussen
                                                                            : TPhiCProef::Grond; };
  };
  const TGeval gevallen[] = {
      {"no state just below 0.8, the soil below 0.7", trap(0.8, TPhiCProef::GeenToestand, 0.7), 0.8, TPhiCProef::GeenToestand},
      {"the section just below 0.8, the soil below 0.7", trap(0.8, TPhiCProef::Doorsnede, 0.7), 0.8, TPhiCProef::Doorsnede},
      {"the soil below 0.8, no state below 0.7", [](double f) {
         return f > 0.8 ? TPhiCProef::Staat : f > 0.7 ? TPhiCProef::Grond
                                                      : TPhiCProef::GeenToestand;
       },
       0.8, TPhiCProef::Grond},
      {"no state below full strength", [](double f) { return f >= 1 ? TPhiCProef::Staat : TPhiCProef::GeenToestand; }, 1 - 1e-4, TPhiCProef::GeenToestand},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    std::vector<double> breedtes;
    const TPhiCHalvering h = PhiCHalveren([&](double f, double breedte) {
      breedtes.push_back(breedte);
      return g.proef(f);
    });
    EXPECT_GE(h.Factor, g.factor);
    EXPECT_LE(h.Factor, g.factor + 1e-4);
    EXPECT_EQ(g.proef(h.Factor), TPhiCProef::Staat) << h.Factor;
    EXPECT_EQ(h.Bepalend, g.bepalend);
    EXPECT_EQ(h.Cycli, static_cast<int>(breedtes.size()));
    // Each trial halves the bracket it was given, from the first at 0.99.
    ASSERT_GE(breedtes.size(), 2u);
    EXPECT_EQ(breedtes[0], 1.0);
    EXPECT_NEAR(breedtes[1], g.factor == 1 - 1e-4 ? 0.01 : 0.99, 1e-12);
  }
  // Standing even at almost no strength: the wall does not fail.
  const TPhiCHalvering h = PhiCHalveren([](double, double) { return TPhiCProef::Staat; });
  EXPECT_EQ(h.Bepalend, TPhiCProef::Staat);
  EXPECT_EQ(h.Factor, 0.001);
  EXPECT_EQ(h.Cycli, 2);
}

// A trial reduces a copy of the run's soil, which the run's routines then
// read; the run's own soil keeps its strength, and once the copy is dropped
// they read that again.
TEST_F(EngineTest, ReducingTheStrengthReducesACopyAndTo0Point001StopsWithAMessage) {
  GewoneRekeninstellingen(Rekeninvoer);
  Rekeninvoer.AantalBouwfasen = 1;
  Rekeninvoer.Grondlagen.AantalLagenLinks[1] = Rekeninvoer.Grondlagen.AantalLagenRechts[1] = 0;
  Rekeninvoer.Grondlagen.PhiLinks[1][0] = 30;
  Rekeninvoer.Grondlagen.CohesieRechts[1][0] = 5;
  TRekenrun* const Run = Rekenrun.get();
  MetRapport(*Run);
  Run->PhiC.Factor = 0.002;
  bool stop = true;
  GrondsterkteReduceren(*Run, 1, stop);
  EXPECT_FALSE(stop);
  EXPECT_NEAR(Run->Grondlagen().PhiLinks[1][0], 0.06, 1e-12);
  EXPECT_NEAR(Run->Grondlagen().CohesieRechts[1][0], 0.01, 1e-12);
  EXPECT_NEAR(ZijdeGegevens(*Run, Zijde::Links).Phi[1][0], 0.06, 1e-12);
  EXPECT_EQ(Rekeninvoer.Grondlagen.PhiLinks[1][0], 30);
  EXPECT_TRUE(rapport.regels.empty());
  // The next trial reduces from the run's own strength, not from the last
  // trial's.
  Run->PhiC.Factor = 0.5;
  GrondsterkteReduceren(*Run, 1, stop);
  EXPECT_NEAR(Run->Grondlagen().PhiLinks[1][0], 15, 1e-12);
  Run->PhiC.Factor = 0.001;
  GrondsterkteReduceren(*Run, 1, stop);
  EXPECT_TRUE(stop);
  ASSERT_EQ(rapport.regels.size(), 8u);
  EXPECT_EQ(rapport.regels[2], CourierRun(10, false, KleurRood) + RapportTekst(1065));
  EXPECT_EQ(rapport.regels[3], RTFNieuweAlinea() + RapportTekst(1066));
  EXPECT_TRUE(Run->Rapport.Afgesloten);
  GrondsterkteHerstellen(*Run);
  EXPECT_EQ(&Run->Grondlagen(), &Rekeninvoer.Grondlagen);
  EXPECT_EQ(ZijdeGegevens(*Run, Zijde::Links).Phi[1][0], 30);
  EXPECT_EQ(Rekeninvoer.Grondlagen.CohesieRechts[1][0], 5);
}

class PhaseFailure : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.Wand.LengteKeuze = 1;
    Rekeninvoer.Wand.DamwandGekozen = true;
    Rekeninvoer.Rekenopties.HellendeWandMaaiveld = false;
    MetRapport(*rekenrun).Rapport.Bestandsnaam.clear();  // no project file to read back
  }
  std::unique_ptr<TRekenrun>& rekenrun = Rekenrun;
};

TEST_F(PhaseFailure, BlockNamesTheCauseInOneMessage) {
  // Nothing in the input tells another cause: the soil cannot hold the wall.
  // The block says so once, in the sentence the user is told as well; no
  // internal code and no second explanation.
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  BouwfaseMislukt(*rekenrun, 3, TFaseReden::Verloren);
  EXPECT_FALSE(rekenrun->Toestand.BouwfaseGeslaagd);
  const std::string melding =
      "The calculation stopped in construction phase 3. The soil cannot hold the wall in equilibrium; the wall "
      "is too short probably.";
  const std::vector<std::string> verwacht = {
      RTFNieuweAlinea(),
      CourierRun(14, true, KleurRood) + RapportTekst(844) + "3",
      RTFNieuweAlinea(),
      CourierRun(12, true, KleurRood) + RapportTekst(915),
      CourierRun(10, false, KleurRood) + RapportTekst(919),
      RTFNieuweAlinea(),
      CourierRun(10, false, KleurRood) + melding,
      RTFNieuweAlinea(),
      CourierRun(11, true, KleurZwart) + RapportTekst(823),
      "\\par }"};
  EXPECT_EQ(rapport.regels, verwacht);
  EXPECT_TRUE(rekenrun->Rapport.Afgesloten);
  ASSERT_EQ(opname.piepen.size(), 1u);
  // The phase driver tells the user the same sentence, in the log too.
  MeldenStop(*rekenrun, 3);
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, melding);
  EXPECT_EQ(opname.voortgang.back(), melding);
  // A second failure in the same run changes nothing.
  rekenrun->Toestand.BouwfaseGeslaagd = true;
  BouwfaseMislukt(*rekenrun, 4, TFaseReden::Stelsel);
  EXPECT_TRUE(rekenrun->Toestand.BouwfaseGeslaagd);
  EXPECT_EQ(rapport.regels.size(), verwacht.size());
}

// A phase that can stand but whose state was not found ends its length as
// a phase that does not stand, but its block, the message the user is told
// and the sentence on the later phases say that its state was not found,
// never that it is not stable or does not stand, in either language.
TEST_F(PhaseFailure, APhaseWhoseStateWasNotFoundIsNotCalledUnstable) {
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  Rekeninvoer.AantalBouwfasen = 4;
  const struct Geval {
    bool damwand;
    int fase;
    int taal;  // 2 English, 1 Dutch
    const char *gestopt, *kop, *later;
    std::vector<const char*> nooit;
  } gevallen[] = {
      {true, 2, 2, "The calculation stopped in construction phase 2. ", "The state of this construction phase was not found.",
       " Phases 3 to 4 were not computed: each starts from the state of the phase before it, and the state of phase 2 "
       "was not found.",
       {"NOT stable", "not stable", "does not stand"}},
      {false, 3, 2, "The calculation stopped in construction phase 3. ", "The state of this construction phase was not found.", " Phase 4 was not computed: it starts from the state of phase 3, which was not found.", {"NOT stable", "not stable", "does not stand"}},
      {true, 2, 1, "De berekening is gestopt in bouwfase 2. ", "De toestand van deze bouwfase is niet gevonden.",
       " Bouwfasen 3 t/m 4 zijn niet berekend: elke fase begint in de toestand van de fase ervoor, en de toestand van "
       "bouwfase 2 is niet gevonden.",
       {"NIET stabiel", "niet stabiel", "staat niet", "niet staat"}},
      {false, 4, 1, "De berekening is gestopt in bouwfase 4. ", "De toestand van deze bouwfase is niet gevonden.", "", {"NIET stabiel", "niet stabiel", "staat niet", "niet staat"}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(std::string(g.gestopt) + (g.damwand ? "sheet pile wall" : "diaphragm wall"));
    TaalNummer = g.taal;
    TaalKeuze();
    Rekeninvoer.Wand.DamwandGekozen = g.damwand;
    rapport.regels.clear();
    rekenrun->Rapport.Afgesloten = false;
    opname.meldingen.clear();
    const std::string oorzaak = TekstMet(7817, {ResourceLocalizer::GetString(7818)});
    BouwfaseMisluktOorzaak(*rekenrun, g.fase, oorzaak, TFaseReden::GeenToestand);
    EXPECT_FALSE(rekenrun->Toestand.BouwfaseGeslaagd);
    const std::string melding = g.gestopt + oorzaak + g.later;
    ASSERT_EQ(rapport.regels.size(), 10u);
    EXPECT_EQ(rapport.regels[3], CourierRun(12, true, KleurRood) + RapportTekst(915));
    EXPECT_NE(rapport.regels[4].find(g.kop), std::string::npos) << rapport.regels[4];
    EXPECT_EQ(rapport.regels[6], CourierRun(10, false, KleurRood) + melding);
    MeldenStop(*rekenrun, g.fase);
    ASSERT_EQ(opname.meldingen.size(), 1u);
    EXPECT_EQ(opname.meldingen[0].tekst, melding);
    EXPECT_EQ(opname.voortgang.back(), melding);
    for (const std::string& regel : rapport.regels) {
      EXPECT_EQ(regel.find(ResourceLocalizer::GetString(919)), std::string::npos) << regel;
      EXPECT_EQ(regel.find(ResourceLocalizer::GetString(2050)), std::string::npos) << regel;
      for (const char* woorden : g.nooit) EXPECT_EQ(regel.find(woorden), std::string::npos) << regel;
    }
  }
  TaalNummer = 2;
  TaalKeuze();
  // The block of the iteration's reasons names the same when given this one,
  // without a cause of its own: no short wall, no singular matrix.
  rapport.regels.clear();
  rekenrun->Rapport.Afgesloten = false;
  BouwfaseMislukt(*rekenrun, 4, TFaseReden::GeenToestand);
  ASSERT_EQ(rapport.regels.size(), 10u);
  EXPECT_EQ(rapport.regels[6], CourierRun(10, false, KleurRood) +
                                   "The calculation stopped in construction phase 4. The state of this construction "
                                   "phase was not found.");
}

// A phase whose state was not found, though an equilibrium exists, says so
// first, with why the last method gave up. A prestressed anchor installed
// in the phase with the excavation below it is told after that, as what the
// wall and the soil had to hold: on its own its text would read as the
// reason the phase cannot stand, which the verdict denies.
TEST_F(PhaseFailure, AStateNotFoundNamesAPrestressedAnchorOnlyAfterTheEquilibrium) {
  const int p = 2;
  Rekeninvoer.Peilen.MaaiveldRechts[p - 1] = 0;
  Rekeninvoer.Peilen.MaaiveldRechts[p] = 3;  // dug to 3 m in phase 2
  Rekeninvoer.Verankering.AantalAnkersRechts[p] = 1;
  Rekeninvoer.Verankering.AnkerDiepteRechts[p][1] = 1;
  const std::string anker = OorzaakVoorspanning(*rekenrun, p);
  EXPECT_TRUE(anker.empty());
  rekenrun->Pass.Ankers.AnkerVoorspanningRechts[p][1] = 100;
  const std::string voorgespannen = OorzaakVoorspanning(*rekenrun, p);
  ASSERT_NE(voorgespannen.find("100.0"), std::string::npos) << voorgespannen;
  const struct Geval {
    TFaseReden laatste;
    bool tweedeOrde;
    int tekst, waarom;
  } gevallen[] = {
      {TFaseReden::PassenOp, false, 7817, 7818},
      {TFaseReden::Stelsel, false, 7817, 7819},
      {TFaseReden::Verloren, true, 7821, 7820},
  };
  for (const Geval& g : gevallen) {
    const std::string evenwicht = TekstMet(g.tekst, {ResourceLocalizer::GetString(g.waarom)});
    EXPECT_EQ(OorzaakGeenToestand(*rekenrun, p, g.laatste, g.tweedeOrde), evenwicht + " " + voorgespannen);
    // Fixed in an earlier phase the anchor is a support, and nothing is added.
    rekenrun->Knoop.AnkerVastgezetRechts[1] = true;
    EXPECT_EQ(OorzaakGeenToestand(*rekenrun, p, g.laatste, g.tweedeOrde), evenwicht);
    rekenrun->Knoop.AnkerVastgezetRechts[1] = false;
  }
}

// The stop message names the pass of an EN 1997 run, in the user's language;
// a classic run has no passes.
TEST_F(EngineTest, StopMessageNamesThePass) {
  struct Geval {
    bool klassiek, zonderFactoren;
    int benadering, combinatie;
    const char *engels, *nederlands;
  } gevallen[] = {
      {true, false, 1, 1, "construction phase 2. ", "bouwfase 2. "},
      {false, true, 1, 1, "construction phase 2 (pass without partial factors). ",
       "bouwfase 2 (doorgang zonder partiële factoren). "},
      {false, false, 1, 2, "construction phase 2 (pass with the partial factors of design approach 1, combination 2). ",
       "bouwfase 2 (doorgang met de partiële factoren van ontwerpbenadering 1, combinatie 2). "},
      {false, false, 3, 1, "construction phase 2 (pass with the partial factors of design approach 3). ",
       "bouwfase 2 (doorgang met de partiële factoren van ontwerpbenadering 3). "},
  };
  TRekenrun& Run = *Rekenrun;
  for (const Geval& g : gevallen) {
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = g.klassiek;
    Run.Pass.Toestand.PassZonderFactoren = g.zonderFactoren;
    Run.Toestand.MetPartieleFactoren = !g.zonderFactoren;
    Rekeninvoer.EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(g.benadering);
    Run.Pass.Toestand.Combinatie = static_cast<std::uint8_t>(g.combinatie);
    for (int taal : {2, 1}) {
      TaalNummer = taal;
      TaalKeuze();
      const std::string melding = StopMelding(Run, 2, "Cause");
      const std::string verwacht = std::string(taal == 2 ? "The calculation stopped in " : "De berekening is gestopt in ") +
                                   (taal == 2 ? g.engels : g.nederlands) + "Cause.";
      EXPECT_EQ(melding, verwacht);
    }
  }
  TaalNummer = 2;
  TaalKeuze();
}

TEST_F(PhaseFailure, DiaphragmWallWithBrittleFailure) {
  Rekeninvoer.Wand.DamwandGekozen = false;
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  rekenrun->Toestand.FoutcodeMKappa = 8;
  BouwfaseMislukt(*rekenrun, 1, TFaseReden::DoorsnedeVooraf);
  ASSERT_GE(rapport.regels.size(), 7u);
  EXPECT_EQ(rapport.regels[4], CourierRun(10, false, KleurRood) + RapportTekst(2050));
  EXPECT_EQ(rapport.regels[6], CourierRun(10, false, KleurRood) +
                                   "The calculation stopped in construction phase 1. The diaphragm wall succumbs "
                                   "brittle. Too large amount of reinforcement and/or external normal compression "
                                   "force.");
}

TEST_F(PhaseFailure, SeriesOfLengthsLeavesTheReportOpen) {
  Rekeninvoer.Wand.LengteKeuze = 2;
  Rekeninvoer.Wand.StartLengteWand = 8;
  Rekeninvoer.Wand.DeltaLengteWand = 1;
  Rekeninvoer.Wand.AantalLengten = 4;
  Rekeninvoer.Wand.LengteWand = 10;  // not yet the last length, 12
  BouwfaseMislukt(*rekenrun, 1, TFaseReden::Stelsel);
  EXPECT_FALSE(rekenrun->Rapport.Afgesloten);
  EXPECT_NE(rapport.regels.back().find(ResourceLocalizer::GetString(920)), std::string::npos);
  Rekeninvoer.Wand.LengteWand = 12;
  BouwfaseMislukt(*rekenrun, 1, TFaseReden::Stelsel);
  EXPECT_TRUE(rekenrun->Rapport.Afgesloten);
}

TEST_F(PhaseFailure, TheInputIsLeftToTheRunNotReadFromTheProjectFile) {
  // The run puts its input back itself, on every way out; a failing phase
  // reads nothing from disk, where a project file may hold other data than
  // the memory (a probabilistic run is not saved first) or none at all.
  namespace fs = std::filesystem;
  const ormitra::test::TijdelijkeMap map("ormitra-mislukt");
  bool fout = false;
  Rekeninvoer.Wand.LengteWand = 14.5;
  WegschrijvenProjectBestand((map / "project.ormjob").string(), fout);
  ASSERT_FALSE(fout);
  Rekeninvoer.Wand.LengteWand = 3;
  rekenrun->Rapport.Bestandsnaam = (map / "project.ormrep").string();
  BouwfaseMislukt(*rekenrun, 1, TFaseReden::Stelsel);
  EXPECT_EQ(Rekeninvoer.Wand.LengteWand, 3);
  EXPECT_TRUE(rekenrun->Rapport.Afgesloten);  // the report of the run is finished
}

// Three phases with EN 1997 coefficients: anchor and wall short in phase 2,
// the soil in phase 3.
class CheckAfterPhase : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Rekeninvoer.AantalBouwfasen = 3;
    Rekeninvoer.Rekenopties.KlassiekeCoefficienten = false;
    TNietVoldoende& nv = rekenrun->Toestand.NietVoldoende;
    nv.NietVoldoendeAnker[2] = true;
    nv.NietVoldoendeDamwand[2] = true;
    nv.NietVoldoendeGrond[3] = true;
  }
  std::unique_ptr<TRekenrun>& rekenrun = Rekenrun;
};

TEST_F(CheckAfterPhase, AsksPerFlag) {
  opname.antwoorden = {platform::Resultaat::Nee, platform::Resultaat::Ja};
  ControleNaFase(*rekenrun);
  // The third warning is not shown: the user stopped at the second.
  ASSERT_EQ(opname.meldingen.size(), 2u);
  EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(2513) + " " + ResourceLocalizer::GetString(1043) +
                                           "2" + ResourceLocalizer::GetString(6761) +
                                           ResourceLocalizer::GetString(2517));
  EXPECT_EQ(opname.meldingen[1].tekst.substr(0, ResourceLocalizer::GetString(2515).size()),
            ResourceLocalizer::GetString(2515));
  EXPECT_EQ(opname.meldingen[0].soort, platform::MeldingSoort::Waarschuwing);
  EXPECT_EQ(opname.meldingen[0].knoppen, platform::Knop::Ja | platform::Knop::Nee);
  EXPECT_EQ(opname.piepen, std::vector<platform::PiepSoort>(2, platform::PiepSoort::Uitroep));
  // No flag: no question and no beep.
  rekenrun->Toestand.NietVoldoende = {};
  ControleNaFase(*rekenrun);
  EXPECT_EQ(opname.meldingen.size(), 2u);
}

// Design approach 1 reports the phases once per combination. A flag is
// told once, after the phase of the pass that found it, under that pass's
// name: the checks after the later phases of the pass ask nothing again,
// and the next pass starts with no flag. "Stop" is the user's answer for
// the whole run: the later passes ask nothing and do not beep. The next run
// asks again.
TEST_F(CheckAfterPhase, EachFlagIsToldOnceUnderItsPassAndAStopEndsTheRunsWarnings) {
  Rekeninvoer.EurocodeInstellingen.OntwerpMethode = 1;
  rekenrun->Toestand.MetPartieleFactoren = true;
  rekenrun->Pass.Toestand.PassZonderFactoren = false;
  const auto pas = [](int combinatie) {
    return " (pass with the partial factors of design approach 1, combination " + std::to_string(combinatie) + ")";
  };
  TNietVoldoende& nv = rekenrun->Toestand.NietVoldoende;
  rekenrun->Pass.Toestand.Combinatie = 1;
  opname.antwoorden = {platform::Resultaat::Nee, platform::Resultaat::Nee, platform::Resultaat::Nee};
  ControleNaFase(*rekenrun);
  ASSERT_EQ(opname.meldingen.size(), 3u);
  for (const auto& m : opname.meldingen)
    EXPECT_NE(m.tekst.find(pas(1) + ResourceLocalizer::GetString(2517)), std::string::npos) << m.tekst;
  // The check after the next phase of the pass: told already.
  ControleNaFase(*rekenrun);
  EXPECT_EQ(opname.meldingen.size(), 3u);
  // Combination 2 starts with its first phase: combination 1's flags go.
  rekenrun->Pass.Toestand.Combinatie = 2;
  nv.FaseBegint(1, 1);
  EXPECT_FALSE(nv.NietVoldoendeAnker[2] || nv.NietVoldoendeDamwand[2] || nv.NietVoldoendeGrond[3]);
  ControleNaFase(*rekenrun);
  EXPECT_EQ(opname.meldingen.size(), 3u);
  // Its phase 2 finds the anchor short again: a finding of its own.
  nv.FaseBegint(2, 1);
  nv.NietVoldoendeAnker[2] = true;
  opname.antwoorden = {platform::Resultaat::Ja};
  ControleNaFase(*rekenrun);
  ASSERT_EQ(opname.meldingen.size(), 4u);
  EXPECT_NE(opname.meldingen[3].tekst.find("phase no.: 2" + pas(2)), std::string::npos) << opname.meldingen[3].tekst;
  nv.FaseBegint(3, 1);
  nv.NietVoldoendeGrond[3] = true;
  for (int combinatie : {2, 3}) {
    rekenrun->Pass.Toestand.Combinatie = static_cast<std::uint8_t>(combinatie);
    ControleNaFase(*rekenrun);
  }
  EXPECT_EQ(opname.meldingen.size(), 4u);
  EXPECT_EQ(opname.piepen.size(), 4u);
  // A new run starts with its flags cleared, and asks again.
  const auto nieuw = std::make_unique<TRekenrun>();
  nieuw->Invoer = Rekeninvoer;
  nieuw->Toestand.MetPartieleFactoren = true;
  nieuw->Pass.Toestand.Combinatie = 3;
  nieuw->Toestand.NietVoldoende.NietVoldoendeGrond[3] = true;
  opname.antwoorden = {platform::Resultaat::Nee};
  ControleNaFase(*nieuw);
  ASSERT_EQ(opname.meldingen.size(), 5u);
  EXPECT_NE(opname.meldingen[4].tekst.find("phase no.: 3" + pas(3)), std::string::npos) << opname.meldingen[4].tekst;
}

// The flags of a phase go when its next report starts; all of them when
// that report begins another pass (a phase before the last one reported)
// or another length. Phase by phase, a phase's passes follow each other
// and clear that phase only.
TEST(PhaseFlags, GoWhenTheirPhasePassOrLengthStartsAgain) {
  const auto nv = std::make_unique<TNietVoldoende>();
  const auto gezet = [&] {
    std::string s;
    for (int i = 1; i <= 4; ++i) s += nv->NietVoldoendeGrond[i] ? '1' : '0';
    return s;
  };
  const auto zetten = [&](int fase, int lengte) {
    nv->FaseBegint(fase, lengte);
    nv->NietVoldoendeGrond[fase] = true;
    nv->Gemeld[fase] = 1;
  };
  zetten(1, 1);
  zetten(2, 1);
  zetten(3, 1);
  EXPECT_EQ(gezet(), "1110");
  nv->FaseBegint(3, 1);  // the same phase in the next pass, phase by phase
  EXPECT_EQ(gezet(), "1100");
  EXPECT_EQ(nv->Gemeld[3], 0);
  EXPECT_EQ(nv->Gemeld[2], 1);
  zetten(3, 1);
  nv->FaseBegint(2, 1);  // a pass over all phases starts again
  EXPECT_EQ(gezet(), "0000");
  EXPECT_EQ(nv->Gemeld[1], 0);
  zetten(2, 1);
  zetten(3, 1);
  nv->FaseBegint(4, 2);  // the next length of a series
  EXPECT_EQ(gezet(), "0000");
}

// Without a window (the command-line tool) no one can answer "stop with
// the warnings?": every warning is told, none carries the question.
TEST_F(CheckAfterPhase, WithoutWindowTellsEveryWarningAndAsksNothing) {
  opname.vragen = false;
  for (int taal : {2, 1}) {
    SCOPED_TRACE(taal);
    TaalNummer = taal;
    TaalKeuze();
    opname.meldingen.clear();
    rekenrun->Toestand.NietVoldoende.Gemeld.Vullen(0);
    ControleNaFase(*rekenrun);
    ASSERT_EQ(opname.meldingen.size(), 3u);
    EXPECT_EQ(opname.meldingen[0].tekst, ResourceLocalizer::GetString(2513) + " " +
                                             ResourceLocalizer::GetString(1043) + "2" +
                                             ResourceLocalizer::GetString(6761));
    EXPECT_EQ(opname.meldingen[2].tekst, ResourceLocalizer::GetString(2514) + " " +
                                             ResourceLocalizer::GetString(1043) + "3" +
                                             ResourceLocalizer::GetString(6761));
    for (const auto& m : opname.meldingen) {
      EXPECT_EQ(m.knoppen, platform::Knop::OK);
      EXPECT_EQ(m.tekst.find(ResourceLocalizer::GetString(2517)), std::string::npos);
    }
  }
  TaalNummer = 2;
  TaalKeuze();
}

TEST_F(EngineTest, PhasesEqualOnFrictionData) {
  Rekeninvoer.AantalBouwfasen = 2;
  KopierenFase(Rekeninvoer, 1, 2);
  BelastingenNaarRekeninvoer(Rekeninvoer);
  bool gelijk = false;
  FasenGelijk(*Rekenrun, 1, 2, gelijk);
  EXPECT_TRUE(gelijk);
  // Supports and anchor depths do not count; the surface does.
  Rekeninvoer.VasteSteunpunten.AantalVasteSteunpunten[2] = 1;
  FasenGelijk(*Rekenrun, 1, 2, gelijk);
  EXPECT_TRUE(gelijk);
  Rekeninvoer.Peilen.MaaiveldLinks[2] = 1;
  FasenGelijk(*Rekenrun, 1, 2, gelijk);
  EXPECT_FALSE(gelijk);
  Rekeninvoer.Peilen.MaaiveldLinks[2] = Rekeninvoer.Peilen.MaaiveldLinks[1];
  Rekenrun->Grond().CohesieTermPassiefRechts[2][0] += 1;
  FasenGelijk(*Rekenrun, 1, 2, gelijk);
  EXPECT_FALSE(gelijk);
  Rekenrun->Grond().CohesieTermPassiefRechts[2][0] = Rekenrun->Grond().CohesieTermPassiefRechts[1][0];
  // A prestressed anchor type in phase 2 makes the phases unequal.
  Rekeninvoer.Verankering.AantalAnkersRechts[2] = 1;
  Rekeninvoer.Verankering.AnkerTypeNrRechts[2][1] = 1;
  Rekeninvoer.Verankering.AnkerTypeVoorspanning[1] = 100;
  FasenGelijk(*Rekenrun, 1, 2, gelijk);
  EXPECT_FALSE(gelijk);
}

}  // namespace
}  // namespace ormitra::proef
