// Whether a phase stands is the wall's: "not stable" only where no
// equilibrium exists. The simple example weakened step by step in its last
// phase, and shortened step by step, must switch from stable to not stable
// once; the verdict must agree with a limit-equilibrium check of its own.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "Projecten.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Invoerrecords.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

class WallVerdict : public ::testing::Test {
 public:
  void SetUp() override {
    vorige_ = fs::current_path();
    fs::current_path(map_);
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    VoorbeeldEenvoudig();
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::ProefDiensten().Klok = nullptr;
    PhiCReductie = false;
    UitvoerBestand = nullptr;
    testprojecten::VastleggenInstellingen();
  }

  // The simple example read, changed by Aanpassen and run; the messages the
  // run gives are kept in meldingen_.
  TRekenUitkomst Rekenen(const std::function<void()>& Aanpassen) {
    const std::string bestand = (map_ / "ExampleSimple.ormjob").string();
    bool fout = true;
    InlezenProjectBestand(bestand, fout);
    EXPECT_FALSE(fout);
    Aanpassen();
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    MainForm.Databestand = bestand;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    const TRekenUitkomst uitkomst = StartenBerekening(bestand);
    meldingen_.clear();
    for (const auto& m : opname.meldingen) meldingen_.push_back(m.tekst);
    return uitkomst;
  }

  ormitra::test::TijdelijkeMap map_{"ormitra-evenwicht"};
  fs::path vorige_;
  std::vector<std::string> meldingen_;
};

// The soil given per phase, with phase 4's friction angles, wall-friction
// angles and cohesion multiplied by f.
void Fase4Sterkte(double f) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  auto& g = Grondlagen;
  for (int L = 0; L <= std::min(g.AantalLagenRechts[4] + 1, MaxLaagRij); ++L)
    for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.CohesieRechts}) (*t)[4][L] *= f;
  for (int L = 0; L <= std::min(g.AantalLagenLinks[4] + 1, MaxLaagRij); ++L)
    for (LAAG* t : {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks, &g.CohesieLinks}) (*t)[4][L] *= f;
}

// Phases 1 and 2 both phase 4 of the example, with every soil property of
// strength multiplied by f.
void TweeGelijkeFasen(double f) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  KopierenGrondNaarAlleBouwfasen();
  for (int p : {1, 2}) KopierenBouwfase(4, p, true, true, true, true, true, true);
  AantalBouwfasen = 2;
  auto& g = Grondlagen;
  for (int p : {1, 2}) {
    for (int L = 0; L <= std::min(g.AantalLagenRechts[p] + 1, MaxLaagRij); ++L)
      for (LAAG* t : {&g.PhiRechts, &g.DeltaActiefRechts, &g.DeltaPassiefRechts, &g.CohesieRechts}) (*t)[p][L] *= f;
    for (int L = 0; L <= std::min(g.AantalLagenLinks[p] + 1, MaxLaagRij); ++L)
      for (LAAG* t : {&g.PhiLinks, &g.DeltaActiefLinks, &g.DeltaPassiefLinks, &g.CohesieLinks}) (*t)[p][L] *= f;
  }
}

// One letter per run: S where it completed, N where it stopped.
std::string Oordelen(WallVerdict& proef, const std::vector<std::function<void()>>& projecten) {
  std::string uit;
  for (const auto& p : projecten) uit += proef.Rekenen(p) == TRekenUitkomst::Voltooid ? 'S' : 'N';
  return uit;
}

TEST_F(WallVerdict, WeakeningTheLastPhaseSwitchesTheVerdictOnce) {
  // Only phase 4's phi, delta and c multiplied by f. Limit equilibrium with
  // the run's own limit stresses (every node between its active and passive
  // stress, the water as printed, the anchor force free) holds down to
  // f = 0.7031, and an energy minimisation on the same elastic-perfectly
  // plastic springs converges down to 0.7035. The phase stood and fell in
  // turns between 0.8205 and 0.80, on a zero pivot at the toe; now it
  // stands down to 0.7035 and falls from 0.7030 on.
  const std::vector<double> f = {0.830, 0.8205, 0.8165, 0.8085, 0.800, 0.75, 0.7035, 0.7030, 0.68};
  std::vector<std::function<void()>> projecten;
  for (double x : f) projecten.push_back([x] { Fase4Sterkte(x); });
  EXPECT_EQ(Oordelen(*this, projecten), "SSSSSSSNN");
  // Below the limit the tangent system is a mechanism, and the stop says
  // the stiffness matrix cannot be solved rather than that the wall is short.
  ASSERT_EQ(meldingen_.size(), 1u);
  EXPECT_NE(meldingen_[0].find(ResourceLocalizer::GetString(920)), std::string::npos) << meldingen_[0];
}

TEST_F(WallVerdict, ShorteningTheWallSwitchesTheVerdictOnce) {
  // The same phase at f = 0.9 on walls of 16 to 20 m: 18.6 m stopped on
  // the pass limit between two lengths that stand, its limit codes turning
  // at unchanged stress.
  const std::vector<double> lengten = {16.0, 17.0, 18.0, 18.4, 18.5, 18.6, 19.0, 20.0};
  std::vector<std::function<void()>> projecten;
  for (double L : lengten)
    projecten.push_back([L] {
      Fase4Sterkte(0.9);
      Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = L;
    });
  EXPECT_EQ(Oordelen(*this, projecten), "NNNNSSSS");
}

TEST_F(WallVerdict, APhaseRepeatedStandsAsItsFirstTime) {
  // Phases 1 and 2 both the example's phase 4 with all soil strength times
  // 0.82: phase 1 converged and phase 2 ran out of passes at the same
  // displacement, a third of its nodes at a limit flipping from pass to pass.
  EXPECT_EQ(Rekenen([] { TweeGelijkeFasen(0.82); }), TRekenUitkomst::Voltooid);
  for (const std::string& m : meldingen_) EXPECT_EQ(m.find("stopped"), std::string::npos) << m;
}

TEST_F(WallVerdict, ThePhiCFactorBracketsWhereThePlainRunStands) {
  // The reduction's factor F (strength divided by F at the limit) must be
  // the verdict of plain runs: the example at its 22 m with phase 4's phi,
  // delta and c multiplied by 1.01/F stands, by 0.99/F it does not. Its
  // trials started from the phase's end state at full strength and broke
  // off on a near-singular system where a plain run at the same strength
  // stood, and it reported F = 1.388 where a plain run stood at 0.99/F.
  ASSERT_EQ(Rekenen([] { PhiCReductie = true; }), TRekenUitkomst::Voltooid);
  const double r = ReductieFactorPhiC;  // 1/F
  EXPECT_LT(r, 0.72);
  EXPECT_EQ(Rekenen([r] { Fase4Sterkte(1.01 * r); }), TRekenUitkomst::Voltooid) << r;
  EXPECT_EQ(Rekenen([r] { Fase4Sterkte(0.99 * r); }), TRekenUitkomst::Gestopt) << r;
}

}  // namespace
}  // namespace ormitra
