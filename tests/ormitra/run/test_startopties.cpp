// The options a run starts with are the run's own: it takes of the options
// handed to it what its input offers, keeps them while later runs are handed
// others, and leaves what the windows show of them in its result; a new
// problem sets the options offered next back where a new problem has them.

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "VoorbeeldMap.h"
#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/RTF.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"

// The cases name only the options they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ormitra {
namespace {

class RunOptions : public testprojecten::TVoorbeeldMapProef {
 protected:
  RunOptions() : TVoorbeeldMapProef("ormitra-startopties", VoorbeeldEenvoudig) {}

  // The simple example, changed by Aanpassen, run with the options Opties.
  TRekenUitkomst Rekenen(TStartOpties Opties, const std::function<void()>& Aanpassen = {}) {
    const std::string bestand = (map_ / "ExampleSimple.ormjob").string();
    bool fout = true;
    InlezenProjectBestand(bestand, fout);
    EXPECT_FALSE(fout);
    if (Aanpassen) Aanpassen();
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    MainForm.Databestand = bestand;
    Opties.Projectbestand = bestand;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    return StartenBerekening(InvoerRecords, Opties);
  }
};

// Each run is handed every option asked for; it keeps those its input
// offers. The simple example is deterministic (phase 1, whatever phase is
// asked) and has its coefficients computed (phi-c offered); on a level
// surface with coefficients typed in, phi-c is not offered. Its bulkhead on
// the right is checked where asked for; not where the project has none, nor
// where every anchored phase also has a fixed support, also right after a
// run that checked it.
TEST_F(RunOptions, TheRunKeepsWhatItsInputOffersOfTheOptionsItWasHanded) {
  const auto steunenBijAnkers = [] {
    for (int p = 1; p <= AantalBouwfasen; ++p)
      if (Verankering.AantalAnkersRechts[p] > 0 || Verankering.AantalAnkersLinks[p] > 0) {
        VasteSteunpunten.AantalVasteSteunpunten[p] = 1;
        VasteSteunpunten.VastSteunpuntDiepte[p][1] = 0.5;
      }
  };
  const struct {
    const char* wat;
    TStartOpties gevraagd;
    std::function<void()> aanpassen;
    TRunOpties verwacht;
  } gevallen[] = {
      {"as it is", {.PhiCReductie = true, .FaseProbabilistisch = 3, .UitvoerOmvang = 2, .Ankerschot = true}, {}, {.PhiCReductie = true, .FaseProbabilistisch = 1, .UitvoerOmvang = 2, .AnkerschotBerekenen = true}},
      {"coefficients by hand", {.PhiCReductie = true, .Ankerschot = false}, [] { Rekenopties.LabdasDoorProgramma = false; }, {.PhiCReductie = false}},
      {"bulkhead not checked", {.Ankerschot = false}, {}, {.AnkerschotBerekenen = false}},
      {"no bulkhead", {.Ankerschot = true}, [] { Verankering.AnkerschotAanwezigRechts = false; }, {.AnkerschotBerekenen = false}},
      {"bulkhead checked", {.Ankerschot = true}, {}, {.AnkerschotBerekenen = true}},
      {"every anchored phase supported", {.Ankerschot = true}, steunenBijAnkers, {.AnkerschotBerekenen = false}},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.wat);
    const TRekenUitkomst uitkomst = Rekenen(g.gevraagd, g.aanpassen);
    const TRunOpties& o = LopendeRun().Opties;
    EXPECT_EQ(o.PhiCReductie, g.verwacht.PhiCReductie);
    EXPECT_EQ(o.FaseProbabilistisch, g.verwacht.FaseProbabilistisch);
    EXPECT_EQ(o.UitvoerOmvang, g.verwacht.UitvoerOmvang);
    EXPECT_EQ(o.AnkerschotBerekenen, g.verwacht.AnkerschotBerekenen);
    EXPECT_EQ(Runresultaat().UitvoerOmvang, g.verwacht.UitvoerOmvang);
    // The dialog offers next what it handed over, as it handed it.
    EXPECT_EQ(VorigeStartOpties().PhiCReductie, g.gevraagd.PhiCReductie);
    EXPECT_EQ(VorigeStartOpties().UitvoerOmvang, g.gevraagd.UitvoerOmvang);
    // The check's friction angle at the bulkhead's bottom is there exactly
    // where a run that went through checked the bulkhead.
    if (uitkomst == TRekenUitkomst::Voltooid)
      EXPECT_EQ(Runresultaat().PhiAnkerschot > 0, g.verwacht.AnkerschotBerekenen);
    else
      EXPECT_STREQ(g.wat, "coefficients by hand");
  }
}

// What a run took stays the run's while the options offered next change,
// and its result, which the windows read, shows what it took.
TEST_F(RunOptions, LaterChoicesLeaveARunThatHasItsOptionsAlone) {
  ASSERT_EQ(Rekenen({.PhiCReductie = true, .UitvoerOmvang = 2}), TRekenUitkomst::Voltooid);
  TRekenrun& run = LopendeRun();
  VorigeStartOpties() = {.PhiCReductie = false, .UitvoerOmvang = 1};
  OnthoudenCulmannOpties({.AantalGlijvlakken = 60, .KnikInGlijvlakken = true});
  EXPECT_TRUE(run.Opties.PhiCReductie);
  EXPECT_EQ(run.Opties.UitvoerOmvang, 2);
  EXPECT_EQ(run.Opties.Culmann.AantalGlijvlakken, 40);
  EXPECT_FALSE(run.Opties.Culmann.KnikInGlijvlakken);
  EXPECT_EQ(Runresultaat().UitvoerOmvang, 2);
  EXPECT_EQ(Runresultaat().AantalGlijvlakkenCulmann, 40);
  // The next run takes the new ones.
  ASSERT_EQ(Rekenen(VorigeStartOpties()), TRekenUitkomst::Voltooid);
  EXPECT_NE(&LopendeRun(), &run);
  EXPECT_FALSE(LopendeRun().Opties.PhiCReductie);
  EXPECT_EQ(Runresultaat().UitvoerOmvang, 1);
}

// A new problem sets the report's extent offered next back to complete and
// the Culmann options back to 40 straight planes without adjusting; the other
// choices of the start dialog stay. The run it starts has the options a run
// without any dialog starts from, and so has the result the windows read.
TEST_F(RunOptions, ANewProblemSetsTheExtentAndTheCulmannOptionsBack) {
  ASSERT_EQ(Rekenen({.PhiCReductie = true, .UitvoerOmvang = 2}), TRekenUitkomst::Voltooid);
  VorigeStartOpties().Ankerschot = false;
  OnthoudenCulmannOpties({.AantalGlijvlakken = 30, .AanpassingFictieveLabdas = true, .KnikInGlijvlakken = true});
  const TRekenrun* oud = &LopendeRun();
  InitialiserenInvoer();
  EXPECT_EQ(VorigeStartOpties().UitvoerOmvang, 1);
  EXPECT_TRUE(VorigeStartOpties().PhiCReductie);
  EXPECT_FALSE(VorigeStartOpties().Ankerschot);
  EXPECT_EQ(VorigeCulmannOpties().AantalGlijvlakken, 40);
  EXPECT_FALSE(VorigeCulmannOpties().AanpassingFictieveLabdas);
  EXPECT_FALSE(VorigeCulmannOpties().KnikInGlijvlakken);
  const TRunOpties& nieuw = LopendeRun().Opties;
  EXPECT_NE(&LopendeRun(), oud);
  EXPECT_FALSE(nieuw.PhiCReductie);
  EXPECT_EQ(nieuw.UitvoerOmvang, 1);
  EXPECT_TRUE(nieuw.CompleteUitvoer());
  EXPECT_EQ(nieuw.FaseProbabilistisch, 1);
  EXPECT_FALSE(nieuw.AnkerschotBerekenen);
  EXPECT_EQ(nieuw.Culmann.AantalGlijvlakken, 40);
  EXPECT_FALSE(nieuw.Culmann.AanpassingFictieveLabdas || nieuw.Culmann.KnikInGlijvlakken);
  EXPECT_EQ(Runresultaat().UitvoerOmvang, 1);
  EXPECT_EQ(Runresultaat().FaseProbabilistisch, 1);
  EXPECT_EQ(Runresultaat().AantalGlijvlakkenCulmann, 40);
}

// The input check that comes before a start only reads the input: after
// a run, an edit (fewer phases, another wall length, the other kind of
// levels, no wall sections) whose check fails, as it does when the start
// stops on the error or the user cancels it, leaves the result the windows
// read, the input it reads and the stores it shows as the run left them.
TEST_F(RunOptions, ACheckAfterARunLeavesTheRunsResultAsItWas) {
  ASSERT_EQ(Rekenen({}), TRekenUitkomst::Voltooid);
  const TRunResultaat voor = Runresultaat();
  const int fasen = voor.AantalBouwfasen();
  const double lengte = voor.Wand().LengteWand;
  const bool nap = voor.NiveausTovNAP();
  const int knopen = voor.AantalKnopen(1, 1, 1, fasen);
  const double moment = voor.Knoopwaarden(TResultaatGrootheid::Moment, 1, 1, 1, fasen)[knopen / 2];
  ASSERT_GT(fasen, 2);
  ASSERT_GT(knopen, 0);
  AantalBouwfasen = 2;
  Wand.LengteWand = lengte + 3;
  Rekenopties.NiveausTovNAP = !nap;
  Wand.AantalSecties = 0;
  bool fout = false;
  ControlerenInvoer(InvoerRecords, fout);
  EXPECT_TRUE(fout);
  const TRunResultaat& na = Runresultaat();
  EXPECT_EQ(na.Invoer, voor.Invoer);
  EXPECT_EQ(na.AantalBouwfasen(), fasen);
  EXPECT_EQ(na.Wand().LengteWand, lengte);
  EXPECT_EQ(na.NiveausTovNAP(), nap);
  EXPECT_EQ(na.AantalKnopen(1, 1, 1, fasen), knopen);
  EXPECT_EQ(na.Knoopwaarden(TResultaatGrootheid::Moment, 1, 1, 1, fasen)[knopen / 2], moment);
  // Nor does the run that left it see the edit.
  EXPECT_EQ(LopendeRun().Invoer.AantalBouwfasen, fasen);
  EXPECT_EQ(LopendeRun().Invoer.Rekenopties.NiveausTovNAP, nap);
}


// The run a start makes keeps beside its input the loads as typed, which its
// passes factor; a new problem after it leaves the input of the result the
// run published as the run left it, and the error list, which no run holds
// until the next one is made, goes on numbering in the run made after it.
TEST_F(RunOptions, TheStartsRunKeepsTheTypedLoadsAndANewProblemLeavesItsResult) {
  ASSERT_EQ(Rekenen({}), TRekenUitkomst::Voltooid);
  const TGetypteBelastingen& getypt = LopendeRun().Invoer.GetypteBelastingen;
  const auto gelijk = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
  EXPECT_TRUE(gelijk(getypt.VlakkeBelastingen, VlakkeBelastingen));
  EXPECT_TRUE(gelijk(getypt.GekniktMaaiveldLasten, GekniktMaaiveldLasten));
  EXPECT_TRUE(gelijk(getypt.NormaalkrachtWand, NormaalkrachtWand));
  EXPECT_TRUE(gelijk(getypt.HorizontaleKrachten, HorizontaleKrachten));
  EXPECT_TRUE(gelijk(getypt.Momenten, Momenten));
  EXPECT_TRUE(gelijk(getypt.WillekeurigeBelastingWand, WillekeurigeBelastingWand));
  const int fasen = Runresultaat().AantalBouwfasen();
  const double lengte = Runresultaat().Wand().LengteWand;
  ASSERT_GT(fasen, 1);
  ToevoegenFoutmelding(LopendeFoutlijst(), "first");
  InitialiserenInvoer();
  ToevoegenFoutmelding(LopendeFoutlijst(), "second");
  LopendeRun().Invoer.AantalBouwfasen = 1;
  LopendeRun().Invoer.Wand.LengteWand = lengte + 3;
  EXPECT_EQ(Runresultaat().AantalBouwfasen(), fasen);
  EXPECT_EQ(Runresultaat().Wand().LengteWand, lengte);
  EXPECT_EQ(LopendeRun().Foutlijst.Meldingen, (std::vector<std::string>{"1: first", "2: second"}));
}

}  // namespace
}  // namespace ormitra
