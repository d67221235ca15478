// The built-in Culmann example calculated as the start button does (the
// Culmann dialog's defaults: 40 straight slip planes): its report against
// its golden file in rich text and plain text, and every phase in
// equilibrium; with kinked slip planes every phase balances too.
// ORMITRA_GOLDEN_BIJWERKEN=1 writes the golden files anew.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "../engine/Fasenloop.h"
#include "tests/support/Golden.h"
#include "Projecten.h"
#include "VoorbeeldMap.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Rekentijd.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"
#include "tests/support/TijdelijkeMap.h"

// The cases name only the options they set; the rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

using golden::Regels;

// The worst imbalance over the phases of a run, relative to the largest
// force of its phase (forces) and that force times the wall length (moments
// about the toe). Phase 2 of the example, with 950 kN in its support at the
// top, is left with some 4 kN of 4300 kN (0.10 %) acting close to the toe;
// phase 1 balances to 0.01 %. The test allows 0.2 %.
constexpr double Toegestaan = 2e-3;
double KrachtFout = 0, MomentFout = 0;
int Fasen = 0;

void BerekenenEnToetsen(TRekenrun& Run, int p) {
  BouwfaseBerekenen(Run, p);
  if (Run.FaseEinde.Gestopt()) return;
  const proef::TEvenwicht e = proef::EvenwichtFase(Run, p);
  const double L = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant]];
  KrachtFout = std::max(KrachtFout, std::fabs(e.Kracht) / e.Grootste);
  MomentFout = std::max(MomentFout, std::fabs(e.Moment) / (e.Grootste * L));
  ++Fasen;
}

class CulmannExample : public testprojecten::TVoorbeeldMapProef {
 protected:
  CulmannExample() : TVoorbeeldMapProef("ormitra-culmann", VoorbeeldCulmann) {}
  void TearDown() override {
    BouwfaseBerekenenRoutine = &BouwfaseBerekenen;
    TVoorbeeldMapProef::TearDown();
  }

  // Reads the example's project file with the pinned settings and runs it;
  // the report's bytes with the folder name taken out.
  std::string Berekenen(bool rtf, bool geknikt) {
    bool fout = true;
    const std::string project = (map_ / "ExampleCullmann.ormjob").string();
    InlezenProjectBestand(project, fout);
    EXPECT_FALSE(fout);
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = rtf;
    MainForm.Databestand = project;
    KrachtFout = MomentFout = 0;
    Fasen = 0;
    BouwfaseBerekenenRoutine = &BerekenenEnToetsen;
    EXPECT_EQ(StartenBerekening(InvoerRecords, {.Projectbestand = project, .Culmann = {.KnikInGlijvlakken = geknikt}}), TRekenUitkomst::Voltooid);
    return golden::LezenRapport(RapportnaamRun(), map_);
  }

  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
};

TEST_F(CulmannExample, ReportIsTheGoldenFileAndEveryPhaseIsInEquilibrium) {
  for (bool rtf : {true, false}) {
    HerstellenRunresultaat({});
    const std::string bytes = Berekenen(rtf, false);
    // The run's result offers the slip planes the run made, which the
    // window's menu commands are set from.
    EXPECT_TRUE(Runresultaat().GlijvlakFeiten.Culmann);
    // Forces and moments of both phases sum to zero within the iteration's
    // accuracy.
    EXPECT_EQ(Fasen, 2);
    EXPECT_LT(KrachtFout, Toegestaan);
    EXPECT_LT(MomentFout, Toegestaan);
    golden::Vergelijken(std::string("berekening_culmann") + (rtf ? ".rtf" : ".txt"), bytes);
  }
}

TEST_F(CulmannExample, KinkedSlipPlanesGiveEquilibriumInEveryPhase) {
  const auto regels = Regels(Berekenen(false, true));
  EXPECT_EQ(Fasen, 2);
  EXPECT_LT(KrachtFout, Toegestaan);
  EXPECT_LT(MomentFout, Toegestaan);
  // The report says which slip planes gave its fictitious soil data.
  EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                          [](const std::string& r) { return r.rfind("(Curved slide planes)", 0) == 0; }),
            2);
}

// A run takes the Culmann options it is handed and never the program's: a
// run of its own computes the same report whatever the dialog last held (10
// planes instead of 40 gave a report 6 kB shorter), keeps the count it was
// handed within the 5..80 the stores hold, and leaves the program's option
// as the user set it, which was bounded as it was taken.
TEST_F(CulmannExample, ARunOfItsOwnTakesItsOptionsAndLeavesTheProgramsAlone) {
  const std::string project = (map_ / "ExampleCullmann.ormjob").string();
  bool fout = true;
  InlezenProjectBestand(project, fout);
  ASSERT_FALSE(fout);
  testprojecten::VastleggenInstellingen();
  RTFUitvoer = false;
  const TInvoerRecords invoer = InvoerRecords;
  const auto apart = [&](const TStartOpties& opties, int verwacht) {
    auto run = std::make_unique<TRekenrun>();
    EXPECT_EQ(BerekenenApart(*run, invoer, opties), TRekenUitkomst::Voltooid);
    EXPECT_EQ(run->Opties.Culmann.AantalGlijvlakken, verwacht);
    return golden::LezenRapport(run->Rapport.Bestandsnaam, map_);
  };
  OnthoudenCulmannOpties({.AantalGlijvlakken = 1000});
  EXPECT_EQ(VorigeCulmannOpties().AantalGlijvlakken, MaxCulmannStappen);
  const std::string gewoon = apart({.Projectbestand = project}, 40);
  OnthoudenCulmannOpties({.AantalGlijvlakken = 10, .KnikInGlijvlakken = true});
  EXPECT_TRUE(apart({.Projectbestand = project}, 40) == gewoon);
  const std::string meer = apart({.Projectbestand = project, .Culmann = {.AantalGlijvlakken = 1000}}, MaxCulmannStappen);
  EXPECT_FALSE(meer == gewoon);
  EXPECT_EQ(VorigeCulmannOpties().AantalGlijvlakken, 10);
  EXPECT_TRUE(VorigeCulmannOpties().KnikInGlijvlakken);
}

// What one phase computation of a run saw and gave: where it stood in the
// run, its nodes and its results.
struct TFaseBeeld {
  int lengte, combinatie, fase;
  bool zonderFactoren;
  std::vector<double> knopen, momenten, korreldruk;
};
std::vector<TFaseBeeld> Beelden;

void BerekenenEnVastleggen(TRekenrun& Run, int p) {
  BouwfaseBerekenen(Run, p);
  const int n = Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant];
  TFaseBeeld b{Run.Toestand.LengteVariant, Run.Pass.Toestand.Combinatie, p, Run.Pass.Toestand.PassZonderFactoren, {}, {}, {}};
  for (int c = 1; c <= n; ++c) {
    b.knopen.push_back(Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][c]);
    b.momenten.push_back(Run.Knoop.MomentMoot[c]);
    b.korreldruk.push_back(Run.Knoop.KorreldrukRechtsMoot[c]);
  }
  Beelden.push_back(std::move(b));
}

// The example typed in datum levels and the same project typed in depths
// below the top of the wall (depth = 2.0 - level), under design approach 1
// with a series of lengths 22 -> 25 m: every length's every pass and phase
// has the same nodes and the same numbers. The datum project had a node more
// in the first length's pass without factors (at depth 2.0, the datum's 0.0)
// and from there other stresses.
TEST_F(CulmannExample, DatumLevelsGiveTheNodesAndNumbersOfTheSameProjectInDepths) {
  std::vector<TRekenUitkomst> uitkomsten;
  const auto berekenen = [&](bool diepten) {
    bool fout = true;
    const std::string project = (map_ / "ExampleCullmann.ormjob").string();
    InlezenProjectBestand(project, fout);
    EXPECT_FALSE(fout);
    testprojecten::VastleggenInstellingen();
    Rekenopties.KlassiekeCoefficienten = false;
    EurocodeInstellingen.OntwerpMethode = 1;
    EurocodeInstellingen.AlleFasenMetFactoren = true;
    Wand.LengteKeuze = 2;
    Wand.StartLengteWand = 22;
    Wand.DeltaLengteWand = 1;
    Wand.AantalLengten = 3;
    if (diepten) {
      SpiegelenPeilen(InvoerRecords);
      Rekenopties.NiveausTovNAP = false;
      Wand.BovenkantWandNAP = 0;
    }
    // Written and read back, as a project typed that way is.
    WegschrijvenProjectBestand(project, fout);
    EXPECT_FALSE(fout);
    InlezenProjectBestand(project, fout);
    EXPECT_FALSE(fout);
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    MainForm.Databestand = project;
    Beelden.clear();
    BouwfaseBerekenenRoutine = &BerekenenEnVastleggen;
    uitkomsten.push_back(StartenBerekening(InvoerRecords, {project}));
    return Beelden;
  };
  const std::vector<TFaseBeeld> datum = berekenen(false);
  VoorbeeldCulmann();
  const std::vector<TFaseBeeld> diepte = berekenen(true);
  // Phase 2 is too short under the factors of the first combination at
  // every length: both runs stop there alike, which ends the length, and go
  // on with the next length.
  ASSERT_EQ(uitkomsten.size(), 2u);
  EXPECT_EQ(uitkomsten[0], uitkomsten[1]);
  ASSERT_EQ(datum.size(), diepte.size());
  // Four lengths, each a pass without factors of two phases and the first
  // combination's two phases.
  EXPECT_EQ(datum.size(), 4u * 2u * 2u);
  const auto gelijk = [](const std::vector<double>& a, const std::vector<double>& b, double schaal) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
      if (std::fabs(a[i] - b[i]) > 1e-6 * schaal) return false;
    return true;
  };
  for (std::size_t i = 0; i < datum.size(); ++i) {
    const TFaseBeeld &a = datum[i], &b = diepte[i];
    SCOPED_TRACE("length " + std::to_string(a.lengte) + ", " +
                 (a.zonderFactoren ? std::string("without factors") : "combination " + std::to_string(a.combinatie)) +
                 ", phase " + std::to_string(a.fase));
    ASSERT_EQ(std::tie(a.lengte, a.combinatie, a.fase, a.zonderFactoren),
              std::tie(b.lengte, b.combinatie, b.fase, b.zonderFactoren));
    EXPECT_EQ(a.knopen.size(), b.knopen.size());
    EXPECT_TRUE(gelijk(a.knopen, b.knopen, 1));
    EXPECT_TRUE(gelijk(a.momenten, b.momenten, 1000));
    EXPECT_TRUE(gelijk(a.korreldruk, b.korreldruk, 1000));
  }
}

}  // namespace
}  // namespace ormitra
