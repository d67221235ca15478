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
#include <string>
#include <vector>

#include "../engine/Fasenloop.h"
#include "tests/support/Golden.h"
#include "Projecten.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Rekentijd.h"
#include "platform/Koppeling.h"
#include "tests/support/TijdelijkeMap.h"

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

void BerekenenEnToetsen(int p) {
  BouwfaseBerekenen(p);
  if (BerekeningGestopt || OnmogelijkeSituatie) return;
  const proef::TEvenwicht e = proef::EvenwichtFase(p);
  const double L = KnoopAfstand[LengteVariant][AantalKnopen[LengteVariant]];
  KrachtFout = std::max(KrachtFout, std::fabs(e.Kracht) / e.Grootste);
  MomentFout = std::max(MomentFout, std::fabs(e.Moment) / (e.Grootste * L));
  ++Fasen;
}

class CulmannExample : public ::testing::Test {
 protected:
  void SetUp() override {
    vorige_ = fs::current_path();
    fs::current_path(map_);
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    VoorbeeldCulmann();
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::ProefDiensten().Klok = nullptr;
    BouwfaseBerekenenRoutine = &BouwfaseBerekenen;
    UitvoerBestand = nullptr;
    KnikInGlijvlakken = false;
    testprojecten::VastleggenInstellingen();
  }

  // Reads the example's project file with the pinned settings and runs it;
  // the report's bytes with the folder name taken out.
  std::string Berekenen(bool rtf, bool geknikt) {
    bool fout = true;
    const std::string project = (map_ / "ExampleCullmann.ormjob").string();
    InlezenProjectBestand(project, fout);
    EXPECT_FALSE(fout);
    testprojecten::VastleggenInstellingen();
    KnikInGlijvlakken = geknikt;
    RTFUitvoer = rtf;
    MainForm.Databestand = project;
    KrachtFout = MomentFout = 0;
    Fasen = 0;
    BouwfaseBerekenenRoutine = &BerekenenEnToetsen;
    VulRekeninvoer();
    EXPECT_EQ(StartenBerekening(project), TRekenUitkomst::Voltooid);
    return golden::LezenRapport(UitvoerBestandsnaam, map_);
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-culmann"};
  fs::path vorige_;
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
};

TEST_F(CulmannExample, ReportIsTheGoldenFileAndEveryPhaseIsInEquilibrium) {
  for (bool rtf : {true, false}) {
    const std::string bytes = Berekenen(rtf, false);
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

}  // namespace
}  // namespace ormitra
