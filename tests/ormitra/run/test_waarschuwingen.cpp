// The warnings after the phases, the stop texts and the yielded anchor, run
// as an engineer runs the examples: each warning is told once, for the
// phase, pass and length whose report found it, the same set with and
// without a window; a stop says which passes and phases were not computed;
// a yielded inclined anchor in a pass with factors fails its check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Projecten.h"
#include "VoorbeeldMap.h"
#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"
#include "tests/support/Golden.h"

namespace ormitra {
namespace {

using ResourceLocalizer::GetString;

// A warning after a phase as it is told without the question: the check's
// text, the phase and what follows it (the length, the pass).
std::string Waarschuwing(int Tekst, int Fase, const std::string& Achter = "") {
  return GetString(Tekst) + " " + GetString(1043) + std::to_string(Fase) + Achter;
}

std::string Combinatie(int c) { return TekstMet(6763, {"1", std::to_string(c)}); }
std::string Lengte(const char* m) { return TekstMet(6870, {m}); }

class PhaseWarnings : public testprojecten::TVoorbeeldMapProef {
 public:
  PhaseWarnings() : TVoorbeeldMapProef("ormitra-waarschuwing", VoorbeeldEenvoudig) {}

  // The project Naam read, changed by Aanpassen and run as the start button
  // does, with the phi-c reduction where PhiC asks it. With a window (Venster) every question after a phase is answered
  // No, so that all are asked; without one (the command-line tool) they are
  // told. Kept: the warnings after the phases, without the question, and
  // every other message.
  void Rekenen(const std::function<void()>& Aanpassen, const char* Naam, bool Venster, bool PhiC = false) {
    const std::string bestand = (map_ / Naam).string();
    bool fout = true;
    InlezenProjectBestand(bestand, fout);
    ASSERT_FALSE(fout);
    Aanpassen();
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    MainForm.Databestand = bestand;
    const std::string vraag = GetString(2517);
    struct TNeeOpVragen : platform::OpnameKoppeling {
      std::string vraag;
      int TonenMelding(const std::string& tekst, platform::MeldingSoort soort, platform::Knoppen knoppen) override {
        OpnameKoppeling::TonenMelding(tekst, soort, knoppen);
        return knoppen.Bevat(platform::Knop::Nee) ? platform::Resultaat::Nee : platform::Resultaat::OK;
      }
    } opname;
    opname.vragen = Venster;
    platform::HaakBlok blok(opname);
    StartenBerekening(InvoerRecords, {bestand, PhiC});
    waarschuwingen_.clear();
    overige_.clear();
    for (const auto& m : opname.meldingen) {
      const bool gevraagd = m.tekst.size() >= vraag.size() && m.tekst.compare(m.tekst.size() - vraag.size(), vraag.size(), vraag) == 0;
      EXPECT_EQ(gevraagd, Venster && m.knoppen.Bevat(platform::Knop::Nee)) << m.tekst;
      const std::string tekst = gevraagd ? m.tekst.substr(0, m.tekst.size() - vraag.size()) : m.tekst;
      (tekst.find(GetString(1043)) != std::string::npos ? waarschuwingen_ : overige_).push_back(tekst);
    }
  }

  std::vector<std::string> Rapport() const { return golden::Regels(golden::LezenRapport(RapportnaamRun(), map_)); }

  std::vector<std::string> waarschuwingen_, overige_;
};

void AlleFasenGrond(const std::function<void(TGrondlagen&, int p, int l)>& Laag) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  for (int p = 1; p <= AantalBouwfasen; ++p)
    for (int l = 0; l <= 1; ++l) Laag(Grondlagen, p, l);
}

TEST_F(PhaseWarnings, EachIsToldOnceForThePhasePassAndLengthThatFoundIt) {
  // Each case's warnings, in the order the phases report them: one per
  // finding of a phase block, as the reports show them (a red unity check
  // above 1, a safety coefficient below the one required), none again after
  // a later phase, pass or length. With a window the questions are the same
  // set as the tool's lines.
  struct Geval {
    const char* naam;
    void (*maken)();
    const char* bestand;
    std::function<void()> aanpassen;
    std::vector<std::string> verwacht;
  } gevallen[] = {
      // Design approach 1, the yield stress raised: combination 1 gives the
      // wall 1.10 in phase 4, combination 2 gives it 0.895.
      {"approach 1, yield stress 723", VoorbeeldEenvoudig, "ExampleSimple.ormjob", [] {
         Rekenopties.KlassiekeCoefficienten = false;
         EurocodeInstellingen.OntwerpMethode = 1;
         Wand.DamwandEig.Vloeispanning[1] = 723;
       },
       {Waarschuwing(2515, 4, Combinatie(1))}},
      // Classic, the clay and the sand at a friction angle of 10 and 15
      // degrees without cohesion: the wall is short in phases 2 and 3, and
      // phase 4 stops.
      {"classic, phi 10 and 15", VoorbeeldEenvoudig, "ExampleSimple.ormjob", [] {
         AlleFasenGrond([](TGrondlagen& g, int p, int l) {
           const double phi = l == 0 ? 10 : 15;
           for (auto* z : {&g.PhiLinks, &g.PhiRechts}) (*z)[p][l] = phi;
           for (auto* z : {&g.DeltaActiefLinks, &g.DeltaActiefRechts}) (*z)[p][l] = phi / 2 + (l == 0 ? 0 : 2.5);
           for (auto* z : {&g.DeltaPassiefLinks, &g.DeltaPassiefRechts}) (*z)[p][l] = -(phi / 2 + (l == 0 ? 0 : 2.5));
           g.CohesieLinks[p][l] = g.CohesieRechts[p][l] = 0;
         });
       },
       {Waarschuwing(2511, 2), Waarschuwing(2511, 3)}},
      // The diaphragm wall at 14.54 m, classic: soil wedge and wall short
      // from phase 5 on, the soil wedge sufficing in phase 7.
      {"diaphragm wall 14.54 m", VoorbeeldDiepwand, "ExampleDiaphragmWall.ormjob", [] {
         Rekenopties.KlassiekeCoefficienten = true;
         Wand.LengteWand = 14.54;
       },
       {Waarschuwing(2510, 5), Waarschuwing(2512, 5), Waarschuwing(2510, 6), Waarschuwing(2512, 6), Waarschuwing(2512, 7), Waarschuwing(2510, 8), Waarschuwing(2512, 8), Waarschuwing(2510, 9), Waarschuwing(2512, 9), Waarschuwing(2510, 10), Waarschuwing(2512, 10)}},
      // A series of 12, 18, 24 and 30 m: 12 m stops in phase 4; at 18 m
      // soil wedge and wall are short in phase 4, at 24 m (soil wedge 2.04
      // against 1.20) and 30 m the wall only.
      {"series 12 to 30 m", VoorbeeldEenvoudig, "ExampleSimple.ormjob", [] {
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = 12;
         Wand.AantalLengten = 3;
         Wand.DeltaLengteWand = 6;
       },
       {Waarschuwing(2510, 4, Lengte("18.00")), Waarschuwing(2511, 4, Lengte("18.00")), Waarschuwing(2511, 4, Lengte("24.00")), Waarschuwing(2511, 4, Lengte("30.00"))}},
  };
  for (const Geval& g : gevallen) {
    g.maken();
    for (bool venster : {false, true}) {
      SCOPED_TRACE(std::string(g.naam) + (venster ? ", window" : ", tool"));
      Rekenen(g.aanpassen, g.bestand, venster);
      EXPECT_EQ(waarschuwingen_, g.verwacht);
      if (!Rekenopties.KlassiekeCoefficienten || Wand.LengteKeuze == 2) continue;
      // One classic length: its report's findings, counted apart, are the
      // warnings: a wall's minimal safety coefficient below the required
      // one, and a soil wedge's (or an anchor's).
      const std::vector<std::string> rapport = Rapport();
      const auto aantal = [&](int tekst) {
        return std::count_if(rapport.begin(), rapport.end(),
                             [&](const std::string& r) { return r.rfind(GetString(tekst), 0) == 0; });
      };
      const auto gewaarschuwd = [&](std::initializer_list<int> teksten) {
        return std::count_if(waarschuwingen_.begin(), waarschuwingen_.end(), [&](const std::string& w) {
          return std::any_of(teksten.begin(), teksten.end(), [&](int t) { return w.rfind(GetString(t), 0) == 0; });
        });
      };
      EXPECT_EQ(aantal(1717), gewaarschuwd({2511, 2512}));
      EXPECT_EQ(aantal(1719), gewaarschuwd({2509, 2510}));
    }
  }
}

// A normal force the diaphragm wall's sections cannot take is the stop's
// reason however large it is: at 70,000 kN/m the stiffness step finds the
// concrete crushed under it; at 150,000 kN/m and more the wall runs off
// before a stiffness step is reached, and the passes that give up name the
// section too, not a state that was not found.
TEST_F(PhaseWarnings, ANormalForceTheSectionCannotTakeStopsTheRunForThatReasonHoweverLarge) {
  VoorbeeldDiepwand();
  for (double N : {7e4, 1.5e5, 1e6}) {
    SCOPED_TRACE(N);
    Rekenen(
        [N] {
          Rekenopties.KlassiekeCoefficienten = true;
          for (int p = 1; p <= AantalBouwfasen; ++p) NormaalkrachtWand.Kracht[p] = N;
        },
        "ExampleDiaphragmWall.ormjob", false);
    ASSERT_FALSE(overige_.empty());
    const std::string& stop = overige_.back();
    EXPECT_NE(stop.find(GetString(2251)), std::string::npos) << stop;
    EXPECT_EQ(stop.find(TekstMet(7821, {""}).substr(0, 20)), std::string::npos) << stop;
  }
}

TEST_F(PhaseWarnings, AYieldedInclinedAnchorFailsItsCheck) {
  // The underwater-concrete example under design approach 2 with its
  // prestressed inclined anchor's yield force lowered from 720 to 500 kN:
  // in phases 3 and 4 of the factored pass the anchor carries 447 kN (u.c.
  // 1.10 x 447 / 500 = 0.984 and 0.985), in phase 5 it yields. The report
  // keeps the yield line and gives the anchor no u.c. of its own there, but
  // the run's largest anchor u.c. is at least the anchor's factor (R2: 1.10)
  // times its yield force over its yield force, and the phase's warning
  // says that an anchor does not suffice.
  VoorbeeldOnderwaterbeton();
  for (bool venster : {false, true}) {
    SCOPED_TRACE(venster ? "window" : "tool");
    Rekenen(
        [] {
          Rekenopties.KlassiekeCoefficienten = false;
          EurocodeInstellingen.OntwerpMethode = 2;
          Verankering.AnkerTypeVloeikracht[1] = 500;
        },
        "ExampleUnderWaterConcrete.ormjob", venster);
    const std::string pas = TekstMet(6762, {"2"});
    EXPECT_EQ(waarschuwingen_, (std::vector{Waarschuwing(2514, 3, pas), Waarschuwing(2513, 5, pas)}));
    const std::vector<std::string> rapport = Rapport();
    const auto regel = [&](int tekst) {
      return std::find_if(rapport.begin(), rapport.end(), [&](const std::string& r) { return r.rfind(GetString(tekst), 0) == 0; });
    };
    const auto gevloeid = regel(879);
    ASSERT_NE(gevloeid, rapport.end());
    // Nothing more for that anchor: the line after the yield line is no u.c.
    EXPECT_NE(std::next(gevloeid)->rfind(GetString(1780), 0), 0u);
    const auto samenvatting = regel(1782);
    ASSERT_NE(samenvatting, rapport.end());
    ASSERT_NE(std::next(samenvatting), rapport.end());
    EXPECT_NEAR(std::stod(*std::next(samenvatting)), 1.10, 0.005) << *std::next(samenvatting);
  }
}

TEST_F(PhaseWarnings, AYieldedAnchorsUnityCheckNeverReadsAsPassing) {
  // The simple example under design approach 1 with its anchor's yield force
  // lowered to 800 kN: in combination 2 (R1, the steel anchor's factor 1.00)
  // the inclined anchor yields in phase 4. Its u.c. is at least its factor
  // times its yield force over its yield force, 1.00, and it fails: the
  // summary gives it as more than 1, beside the warning that an anchor does
  // not suffice.
  VoorbeeldEenvoudig();
  Rekenen(
      [] {
        Rekenopties.KlassiekeCoefficienten = false;
        EurocodeInstellingen.OntwerpMethode = 1;
        Verankering.AnkerTypeVloeikracht[1] = 800;
      },
      "ExampleSimple.ormjob", false);
  EXPECT_NE(std::find(waarschuwingen_.begin(), waarschuwingen_.end(), Waarschuwing(2513, 4, Combinatie(2))), waarschuwingen_.end());
  const std::vector<std::string> rapport = Rapport();
  const auto samenvatting = std::find_if(rapport.begin(), rapport.end(), [](const std::string& r) { return r.rfind(GetString(1782), 0) == 0; });
  ASSERT_NE(samenvatting, rapport.end());
  ASSERT_NE(std::next(samenvatting), rapport.end());
  EXPECT_EQ(std::next(samenvatting)->rfind(">1.00E+00", 0), 0u) << *std::next(samenvatting);
}

TEST(StopTexts, NameEveryPassAndPhaseNotComputed) {
  // Four phases under design approach 1 with a prestressed anchor (three
  // combinations). Each case: where the stop is (the pass, its combination,
  // the phase), and the sentences that follow its cause.
  struct Geval {
    const char* naam;
    bool alleFasen, zonderFactoren, rapporteren;
    int combinatie, stap, fase;
    TFaseReden reden;
    std::string verwacht;
  };
  for (int taal : {2, 1}) {
    TaalNummer = taal;
    TaalKeuze();
    const Geval gevallen[] = {
        {"the pass without factors, phase 2", true, true, true, 0, 0, 2, TFaseReden::GeenGrensevenwicht,
         TekstMet(7810, {"3", "4", "2"}) + " " + GetString(7880)},
        {"the pass without factors, its last phase", true, true, true, 0, 0, 4, TFaseReden::GeenGrensevenwicht,
         GetString(7880)},
        {"the pass without factors, phase 3 without a state", true, true, true, 0, 0, 3, TFaseReden::GeenToestand,
         TekstMet(7824, {"4", "3"}) + " " + GetString(7880)},
        {"combination 1, phase 3", true, false, true, 1, 0, 3, TFaseReden::GeenGrensevenwicht,
         TekstMet(7811, {"4", "3"}) + " " + TekstMet(7881, {"2", "3"})},
        {"combination 2, phase 4", true, false, true, 2, 0, 4, TFaseReden::GeenGrensevenwicht,
         TekstMet(7882, {"3"})},
        {"combination 3, phase 4", true, false, true, 3, 0, 4, TFaseReden::GeenGrensevenwicht, ""},
        {"phase by phase, a run before step 3", false, true, false, 0, 3, 2, TFaseReden::GeenGrensevenwicht,
         TekstMet(7883, {"3", "4"})},
        {"phase by phase, a run before step 4", false, true, false, 0, 4, 4, TFaseReden::GeenGrensevenwicht,
         TekstMet(7884, {"4"})},
        {"phase by phase, combination 1 of phase 2", false, false, true, 1, 2, 2, TFaseReden::GeenGrensevenwicht,
         TekstMet(7810, {"3", "4", "2"}) + " " + TekstMet(7885, {"2", "3", "2"})},
        {"phase by phase, combination 2 of phase 4", false, false, true, 2, 4, 4, TFaseReden::GeenGrensevenwicht,
         TekstMet(7886, {"3", "4"})},
    };
    for (const Geval& g : gevallen) {
      SCOPED_TRACE(std::string(g.naam) + (taal == 1 ? ", Dutch" : ""));
      const auto Run = std::make_unique<TRekenrun>();
      Run->Invoer.AantalBouwfasen = 4;
      Run->Invoer.Rekenopties.KlassiekeCoefficienten = false;
      Run->Invoer.EurocodeInstellingen.OntwerpMethode = 1;
      Run->Invoer.EurocodeInstellingen.AlleFasenMetFactoren = g.alleFasen;
      Run->Pass.Toestand.AantalCombinaties = 3;
      Run->Pass.Toestand.Combinatie = static_cast<std::uint8_t>(g.combinatie);
      Run->Pass.Toestand.PassZonderFactoren = g.zonderFactoren;
      Run->Pass.Toestand.Stap = g.stap;
      Run->Toestand.FaseRapporteren = g.rapporteren;
      EXPECT_EQ(LatereFasenNietBerekend(*Run, g.fase, g.reden), g.verwacht);
    }
    // Design approach 2 has no later pass after its factored one.
    const auto Run = std::make_unique<TRekenrun>();
    Run->Invoer.AantalBouwfasen = 4;
    Run->Invoer.Rekenopties.KlassiekeCoefficienten = false;
    Run->Invoer.EurocodeInstellingen.OntwerpMethode = 2;
    Run->Invoer.EurocodeInstellingen.AlleFasenMetFactoren = true;
    Run->Toestand.FaseRapporteren = true;
    EXPECT_EQ(LatereFasenNietBerekend(*Run, 4), "");
  }
  TaalNummer = 2;
  TaalKeuze();
}

TEST_F(PhaseWarnings, AStopInThePassWithoutFactorsSaysTheFactoredPassesWereNotComputed) {
  // Design approach 1 with every phase's soil at three tenths of its
  // strength: the pass without factors stops in phase 1 already, and the
  // one message says that phases 2 to 4 and the factored passes were not
  // computed.
  Rekenen(
      [] {
        Rekenopties.KlassiekeCoefficienten = false;
        EurocodeInstellingen.OntwerpMethode = 1;
        AlleFasenGrond([](TGrondlagen& g, int p, int l) {
          for (auto* z : {&g.PhiLinks, &g.PhiRechts, &g.DeltaActiefLinks, &g.DeltaActiefRechts, &g.DeltaPassiefLinks,
                          &g.DeltaPassiefRechts})
            (*z)[p][l] = std::atan(0.3 * std::tan((*z)[p][l] * GraadNaarRad)) * RadNaarGraad;
          g.CohesieLinks[p][l] *= 0.3;
          g.CohesieRechts[p][l] *= 0.3;
        });
      },
      "ExampleSimple.ormjob", false);
  ASSERT_EQ(overige_.size(), 1u);
  EXPECT_NE(overige_[0].find(GetString(6761)), std::string::npos) << overige_[0];
  EXPECT_NE(overige_[0].find(GetString(7880)), std::string::npos) << overige_[0];
}


TEST_F(PhaseWarnings, EachRunSaysWhatHappenedOnceAndNothingElse) {
  // Runs that once said things from inside the solver, from every trial of
  // the phi-c reduction, or that did not happen: each with the messages it
  // gives (the tool's lines, every box of the windows), the quick-sand
  // warnings of its report, and a check of what the messages say.
  const auto tekst = [](int n) { return GetString(n); };
  const auto normaalkracht = [](bool reeks) {
    return [reeks] {
      for (int p = 1; p <= AantalBouwfasen; ++p) NormaalkrachtWand.Kracht[p] = -3000;
      if (!reeks) return;
      Wand.LengteKeuze = 2;
      Wand.StartLengteWand = 20;
      Wand.AantalLengten = 3;
      Wand.DeltaLengteWand = 1;
    };
  };
  // The wedge example's clay lighter than water below it (dry 8, wet 9):
  // the effective stress on many slip planes comes out below zero.
  const auto drijfzand = [] {
    for (int p = 1; p <= MaxBouwfasen; ++p)
      for (auto* g : {&Grondlagen.GewichtDroogLinks, &Grondlagen.GewichtDroogRechts}) (*g)[p][2] = 8;
    for (int p = 1; p <= MaxBouwfasen; ++p)
      for (auto* g : {&Grondlagen.GewichtNatLinks, &Grondlagen.GewichtNatRechts}) (*g)[p][2] = 9;
  };
  // The textbook wall of 8 m dug to 6 m without an anchor, and with one on
  // the left at 1 m (yield force 500), which pulls the way the soil pushes.
  const auto leerboek = [](bool anker) {
    return [anker] {
      testprojecten::LeerboekWand(8, 1);
      Verankering.AantalAnkersRechts[1] = 0;
      if (!anker) return;
      Verankering.AantalAnkersLinks[1] = 1;
      Verankering.AnkerDiepteLinks[1][1] = 1;
      Verankering.AnkerLengteLinks[1][1] = 15;
      Verankering.AnkerHoekLinks[1][1] = 0;
      Verankering.AnkerTypeNrLinks[1][1] = 1;
      Verankering.AnkerTypeVloeikracht[1] = 500;
    };
  };
  const auto stopMet = [](std::string oorzaak) {
    return [oorzaak](const std::string& m) {
      return m.rfind("The calculation stopped in construction phase 1", 0) == 0 && m.find(oorzaak) != std::string::npos;
    };
  };
  struct Geval {
    const char* naam;
    void (*maken)();
    const char* bestand;
    std::function<void()> aanpassen;
    bool phiC;
    std::size_t meldingen, drijfzand;
    // What every message must say.
    std::function<bool(const std::string&)> elk;
  } gevallen[] = {
      // A section cracked through by the normal force stops each length once,
      // with no box of the section before the stop.
      {"diaphragm wall, normal force -3000 kN", VoorbeeldDiepwand, "ExampleDiaphragmWall.ormjob", normaalkracht(false), false, 1, 0, stopMet(tekst(2221))},
      {"the same, four lengths", VoorbeeldDiepwand, "ExampleDiaphragmWall.ormjob", normaalkracht(true), false, 4, 0, stopMet(tekst(2221))},
      // The trials of the phi-c reduction meet the same quick sand, and
      // write none of it.
      {"quick sand", VoorbeeldCulmann, "ExampleCullmann.ormjob", drijfzand, false, 1, 42, {}},
      {"quick sand, phi-c", VoorbeeldCulmann, "ExampleCullmann.ormjob", drijfzand, true, 1, 42, {}},
      // A slack anchor is not named at its yield force.
      {"textbook wall", VoorbeeldEenvoudig, "ExampleSimple.ormjob", leerboek(false), false, 1, 0, stopMet(tekst(7791))},
      {"textbook wall, slack anchor", VoorbeeldEenvoudig, "ExampleSimple.ormjob", leerboek(true), false, 1, 0,
       [](const std::string& m) { return m.find(TekstMet(7793, {"1", "", ""}).substr(0, 20)) == std::string::npos; }},
      // The textbook wall of 9 m anchored at 1 m stands (free earth: active
      // 243 kN at 5 m below the anchor against a passive 432 kN at 6.33 m),
      // but not where the anchor is prestressed to 20 kN in this, its
      // installation phase, and acts as that force alone (moments about the
      // toe: 729 kNm active against 243 + 20 x 8 kNm). The stop names the
      // prestress, not the wall's length.
      {"textbook wall, prestressed anchor", VoorbeeldEenvoudig, "ExampleSimple.ormjob",
       [] {
         testprojecten::LeerboekWand(9, 1);
         Verankering.AnkerTypeVoorspanning[1] = 20;
       },
       false, 1, 0,
       [](const std::string& m) {
         return m.find(TekstMet(7890, {"1", ZijdeNaam(false), "20.0"})) != std::string::npos &&
                m.find(GetString(7796)) == std::string::npos;
       }},
  };
  std::map<std::string, std::vector<std::string>> meldingen;
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    g.maken();
    Rekenen(g.aanpassen, g.bestand, false, g.phiC);
    std::vector<std::string> alle = waarschuwingen_;
    alle.insert(alle.end(), overige_.begin(), overige_.end());
    EXPECT_EQ(alle.size(), g.meldingen);
    for (const std::string& m : alle) {
      if (!g.elk) break;
      EXPECT_TRUE(g.elk(m)) << m;
    }
    const std::vector<std::string> rapport = Rapport();
    EXPECT_EQ(std::count_if(rapport.begin(), rapport.end(), [&](const std::string& r) { return r.rfind(tekst(925), 0) == 0; }), g.drijfzand);
    // What the trials met is said once after them.
    const std::string proeven = tekst(7891).substr(0, 30);
    EXPECT_EQ(std::count_if(rapport.begin(), rapport.end(), [&](const std::string& r) { return r.find(proeven) != std::string::npos; }),
              g.phiC && g.drijfzand > 0 ? 1 : 0);
    meldingen[g.naam] = alle;
  }
  // Each length says its own length.
  const auto& reeks = meldingen["the same, four lengths"];
  for (std::size_t i = 0; i < reeks.size(); ++i)
    EXPECT_NE(reeks[i].find(Lengte(std::to_string(20 + i).append(".00").c_str())), std::string::npos) << reeks[i];
  // The slack anchor changes nothing of what the wall lacks: the stop is the
  // one of the wall without it.
  EXPECT_EQ(meldingen["textbook wall, slack anchor"], meldingen["textbook wall"]);
  EXPECT_EQ(meldingen["quick sand, phi-c"], meldingen["quick sand"]);
}

}  // namespace
}  // namespace ormitra
