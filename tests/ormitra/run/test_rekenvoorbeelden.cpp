// The built-in examples calculated as the start button does: each report
// against its golden file in rich text and plain text (the Dutch report of
// the simple example too), every phase in equilibrium, and the input as it
// was before the run. The Culmann and probabilistic examples belong to the
// tests of their own analyses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "../engine/Fasenloop.h"
#include "ormitra/run/Runuitkomst.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "tests/support/Golden.h"
#include "Projecten.h"
#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Peilen.h"
#include "ormitra/analyses/Stochasten.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Rekentijd.h"
#include "ormitra/run/ResultaatCsv.h"
#include "platform/Bestand.h"
#include "platform/Codetabel.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/run/KnoopTabellen.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra {
namespace {

namespace fs = std::filesystem;

using golden::Regels;
using test::KnoopTabellenRapport;
using test::TKnoopRij;
using test::TKnoopTabellen;

// The worst imbalance over every phase run, relative to the load of its
// phase.
double GrootsteKrachtFout = 0, GrootsteMomentFout = 0;
int GetoetsteFasen = 0;

void BerekenenEnToetsen(TRekenrun& Run, int p) {
  BouwfaseBerekenen(Run, p);
  if (Run.FaseEinde.Gestopt()) return;
  // Loads this check does not sum would show as imbalance: none in these
  // examples.
  ASSERT_EQ(Momenten.Aantal[p], 0);
  ASSERT_EQ(WillekeurigeBelastingWand.Aantal[p], 0);
  // Every phase balances within 0.1 %, the floor phases too. Phase 4 of the
  // underwater-concrete example ends only at pass 51 with the break-off
  // criterion grown to 9.8e-5 m (its right soil, left at the active limit
  // by phase 3, turns elastic and plastic in turns); what it leaves,
  // 0.33 kN or 1.3e-4 of its largest force, is what the springs moved
  // between its last two passes (at most 9.8e-5 m times their 7.1e5 kN/m).
  // Forces against the larger soil-and-water force of one side, moments
  // about the toe against that force times the wall length.
  const proef::TEvenwicht e = proef::EvenwichtFase(Run, p);
  const double L = Run.Toestand.KnoopAfstand[Run.Toestand.LengteVariant][Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant]];
  GrootsteKrachtFout = std::max(GrootsteKrachtFout, std::fabs(e.Kracht) / e.Grootste);
  GrootsteMomentFout = std::max(GrootsteMomentFout, std::fabs(e.Moment) / (e.Grootste * L));
  ++GetoetsteFasen;
}

struct TVoorbeeld {
  std::string naam;     // of the golden files
  std::string bestand;  // the project file the example writes
  std::function<void()> maken;
  bool nederlands = false;
};

const std::vector<TVoorbeeld>& Voorbeelden() {
  static const std::vector<TVoorbeeld> v = {
      {"berekening_eenvoudig", "ExampleSimple.ormjob", VoorbeeldEenvoudig},
      {"berekening_eenvoudig_nederlands", "ExampleSimple.ormjob", VoorbeeldEenvoudig, true},
      {"berekening_trilineair", "ExampleSimpleTriLinear.ormjob", VoorbeeldEenvoudigTriLineair},
      {"berekening_onderwaterbeton", "ExampleUnderWaterConcrete.ormjob", VoorbeeldOnderwaterbeton},
      {"berekening_diepwand", "ExampleDiaphragmWall.ormjob", VoorbeeldDiepwand},
      {"berekening_aardbeving", std::string(VoorbeeldAardbevingNaam),
       [] {
         bool fout = true;
         VoorbeeldAardbeving(fout);
         ASSERT_FALSE(fout);
       }},
  };
  return v;
}

class WorkedExamples : public ::testing::Test {
 protected:
  void SetUp() override {
    vorige_ = fs::current_path();
    fs::current_path(map_);
    testprojecten::ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
  }
  void TearDown() override {
    fs::current_path(vorige_);
    testprojecten::ProefDiensten().Klok = nullptr;
    testprojecten::ProefDiensten().PhiCToets = nullptr;
    BouwfaseBerekenenRoutine = &BouwfaseBerekenen;
    testprojecten::VastleggenInstellingen();
  }

  // Writes the example's project file as the example chooser does in the
  // example's language.
  static void Maken(const TVoorbeeld& v) {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    if (v.nederlands) {
      TaalNummer = 1;
      TaalKeuze();
    }
    v.maken();
  }

  // Writes the example's project file again with the EN 1997 factors of
  // design approach Benadering, all phases per pass or phase by phase.
  void MetPartieleFactoren(const TVoorbeeld& v, int Benadering, bool AlleFasen) {
    Maken(v);
    bool fout = true;
    InlezenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
    Rekenopties.KlassiekeCoefficienten = false;
    EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(Benadering);
    EurocodeInstellingen.AlleFasenMetFactoren = AlleFasen;
    WegschrijvenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
  }

  // Reads the example's project file with the pinned settings and runs it.
  // NaLezen sets the run options of the start dialog, which the project file
  // does not hold; the run is handed the phi-c it ticked (phiC_).
  std::string Berekenen(const TVoorbeeld& v, bool rtf, TRekenUitkomst verwacht = TRekenUitkomst::Voltooid,
                        const std::function<void()>& NaLezen = {},
                        TBouwfaseRoutine Routine = &BerekenenEnToetsen) {
    bool fout = true;
    InlezenProjectBestand((map_ / v.bestand).string(), fout);
    EXPECT_FALSE(fout);
    if (NaLezen) NaLezen();
    testprojecten::VastleggenInstellingen();
    if (v.nederlands) {
      TaalNummer = 1;
      TaalKeuze();
    }
    RTFUitvoer = rtf;
    MainForm.Databestand = (map_ / v.bestand).string();
    const std::string invoer = ProjectbestandTekst();
    GrootsteKrachtFout = GrootsteMomentFout = 0;
    GetoetsteFasen = 0;
    BouwfaseBerekenenRoutine = Routine;
    EXPECT_EQ(StartenBerekening(InvoerRecords, {MainForm.Databestand, phiC_}), verwacht);
    EXPECT_EQ(ProjectbestandTekst(), invoer) << "the run changed the input";
    return golden::LezenRapport(RapportnaamRun(), map_);
  }

  // The lines of the plain report of the reliability example with all
  // mechanisms, Wijzigen applied to the input it read.
  std::vector<std::string> AlleMechanismen(const TVoorbeeld& v, const std::function<void()>& Wijzigen) {
    Maken(v);
    return Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      Wijzigen();
      Kansinstellingen.BezwijkMechanisme = 4;
    }));
  }

  // The phi-c reduction the start dialog hands the next run.
  bool phiC_ = false;
  ormitra::test::TijdelijkeMap map_{"ormitra-berekening"};
  fs::path vorige_;
};

TEST_F(WorkedExamples, ReportsMatchTheirGoldenFilesAndEveryPhaseBalances) {
  for (const TVoorbeeld& v : Voorbeelden()) {
    SCOPED_TRACE(v.naam);
    Maken(v);
    for (bool rtf : {true, false}) {
      const std::string bytes = Berekenen(v, rtf);
      // Forces and moments of every phase run sum to zero within the
      // iteration's accuracy.
      EXPECT_GT(GetoetsteFasen, 0);
      EXPECT_LT(GrootsteKrachtFout, 1e-3);
      EXPECT_LT(GrootsteMomentFout, 1e-3);
      golden::Vergelijken(v.naam + (rtf ? ".rtf" : ".txt"), bytes);
    }
  }
}

TEST_F(WorkedExamples, ReliabilityExampleReportsEveryMechanismAndKeepsItsInput) {
  // The probabilistic example as the start button runs it: each mechanism
  // gets its reliability index, the report its golden text, and the input
  // in memory is the project file's again afterwards (Berekenen checks it).
  const TVoorbeeld v{"berekening_afda", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  for (bool rtf : {true, false}) {
    const std::string bytes = Berekenen(v, rtf);
    const auto regels = Regels(bytes);
    EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                            [](const std::string& r) { return r.find("Def. Beta =") != std::string::npos; }),
              3);
    golden::Vergelijken(v.naam + (rtf ? ".rtf" : ".txt"), bytes);
  }
}

TEST_F(WorkedExamples, ReliabilityIndexDoesNotRiseAsTheSpreadOfASoilStochastGrows) {
  // The probabilistic example with the spread of one soil stochast (the
  // friction angle of the first left layer) widened step by step: bending
  // and the anchors get a reliability index at every spread, and a wider
  // spread never gives a larger one, within the break-off error of Beta
  // that the example sets for the mechanism.
  const TVoorbeeld v{"berekening_afda", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  for (const int m : {MechanismeBuiging, MechanismeAnkers}) {
    double vorige = 1e30;
    for (const double sigma : {2.0, 2.5, 3.0, 3.5}) {
      SCOPED_TRACE("mechanism " + std::to_string(m) + ", deviation " + std::to_string(sigma));
      Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
        Grondlagen.PhiSigmaLinks[1][0] = sigma;
        Kansinstellingen.BezwijkMechanisme = m;
      });
      ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[m], 1e-300) << "no reliability index";
      EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Faalkansen[m], FaalKans(AfdaAnalyse(LopendeRun()).Beta), 1e-15);
      EXPECT_LE(AfdaAnalyse(LopendeRun()).Beta, vorige + Kansinstellingen.AfbreekfoutBeta[m]);
      vorige = AfdaAnalyse(LopendeRun()).Beta;
    }
  }
}

// The distance |u| of the design point the analysis ended at, each
// stochast through its own transform u = Phi^-1(F(x)).
double AfstandOntwerppunt(const TStochastenLijst& L) {
  double Som = 0;
  for (int k = 1; k <= L.AantalStochasten; ++k) {
    const double u = StandaardNormaleWaarde(L.Stochast[k], L.Stochast[k].OntwerpWaarde);
    Som += u * u;
  }
  return std::sqrt(Som);
}

TEST_F(WorkedExamples, TheSoilsReliabilityIndexIsTheDistanceToItsNearestFailure) {
  // The soil of the probabilistic example fails nearest where the left
  // surface slope (-10 +- 2.5 degrees) reaches the friction angle of the
  // third left layer (27 +- 3 degrees): there the earth-pressure
  // coefficients of that layer no longer exist, a slope its ground cannot
  // stand at. With both normal, that face is the plane 2.5 u_slope +
  // 3 u_phi = 17, at a distance of 17 / sqrt(2.5^2 + 3^2) = 4.353 from the
  // means, with shares of 2.5^2 / 15.25 = 41 % and 59 %. Its Z = R - S is
  // still some 50-540 kN/m when the wall nears it, so the design-point
  // iteration settles anywhere on that plateau; from where it settled the
  // distance along its direction was 8.38, 10.75, 7.00, 6.75 and 8.06 at
  // spreads of the first left layer's friction angle (a stochast of hardly
  // any share) of 2.0, 2.4, 2.6, 3.1 and 3.5 degrees. Beta is the nearest
  // failure, the same at every such spread within its break-off error.
  const TVoorbeeld v{"berekening_afda", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  const double Fout = Kansinstellingen.AfbreekfoutBeta[MechanismeGrond];
  for (const double sigma : {2.0, 2.4, 2.6, 3.1, 3.5}) {
    SCOPED_TRACE("deviation " + std::to_string(sigma));
    Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      Grondlagen.PhiSigmaLinks[1][0] = sigma;
      Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
    });
    ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
    EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, 17 / std::sqrt(2.5 * 2.5 + 3.0 * 3.0), Fout);
  }
}

// A subgrade spring of 1e9 kN/m3 at the foot of the right side's second
// layer (15,000 in the example) holds the wall there until the soil reaches
// a limit; each point of the search starts from the state of a point near
// it, not from the means', and the convex problem of the phase has one
// solution from any start, so the soil fails where it does in the example:
// where the left slope reaches the third left layer's friction angle, at
// 17 / sqrt(2.5^2 + 3^2) = 4.353, and the design point printed lies at
// that distance.
TEST_F(WorkedExamples, AVeryStiffSpringLeavesTheSoilsNearestFailureWhereItWas) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  Berekenen(v, false, TRekenUitkomst::Voltooid, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Grondlagen.VeerstijfheidOnderRechts[p][1] = 1e9;
    Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
  });
  ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
  EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, 17 / std::sqrt(2.5 * 2.5 + 3.0 * 3.0), Kansinstellingen.AfbreekfoutBeta[MechanismeGrond]);
  EXPECT_NEAR(AfstandOntwerppunt(AfdaAnalyse(LopendeRun()).Lijst), AfdaAnalyse(LopendeRun()).Beta, 1e-9);
}

// The left surface slope N(-10, sS) of the probabilistic example reaches
// the friction angle of every left layer somewhere: for layer i the face is
// the plane phi_i = |slope|, at a distance of (phi_i - 10) / sqrt(sS^2 +
// sPhi_i^2) from the means, with phi = 32, 35, 27, 37.5, 40, 36 and every
// sPhi 3 but the third layer's. The nearest of them is Beta, also where the
// iteration's direction meets another face first (the sixth layer's, at
// 8.56 for sS = 0.5, or the third's at 6.66 for sPhi_3 = 0.5) or meets
// none: (sS, sPhi_3) = (0.5, 3) gives 5.590 and (1, 3) 5.376 on the third
// layer, (2.5, 0.5) 5.634 on the first, (2.5, 3) 4.353 on the third. The
// design point printed fails: its slope is as steep as that layer's friction
// angle, within the break-off error of Beta.
TEST_F(WorkedExamples, TheSoilsReliabilityIndexIsItsNearestFaceWhateverTheSpreads) {
  const TVoorbeeld v{"berekening_afda", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  const double Fout = Kansinstellingen.AfbreekfoutBeta[MechanismeGrond];
  const double Phi[] = {32, 35, 27, 37.5, 40, 36};
  const struct {
    double sHelling, sPhi3, Beta;
    int laag;
  } gevallen[] = {{0.5, 3, 5.590, 3}, {1, 3, 5.376, 3}, {2.5, 0.5, 5.634, 1}, {2.5, 3, 4.353, 3}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE("slope " + std::to_string(g.sHelling) + ", layer 3 " + std::to_string(g.sPhi3));
    // The table's figures are the closed form's.
    double Naast = 1e30;
    for (int i = 0; i < 6; ++i)
      Naast = std::min(Naast, (Phi[i] - 10) / std::hypot(g.sHelling, i == 2 ? g.sPhi3 : 3.0));
    ASSERT_NEAR(Naast, g.Beta, 5e-4);
    Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.MaaiveldHellingLinksSigma[p] = g.sHelling;
      Grondlagen.PhiSigmaLinks[1][2] = g.sPhi3;
      Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
    });
    ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
    EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, g.Beta, Fout);
    const TStochastenLijst& L = AfdaAnalyse(LopendeRun()).Lijst;
    double helling = 0, phi = 0;
    for (int k = 1; k <= L.AantalStochasten; ++k) {
      const TStochast& s = L.Stochast[k];
      if (s.Naam == "SlopeLeft") helling = s.OntwerpWaarde;
      if (s.Naam == "PhiLeft" && s.Rij == g.laag - 1) phi = s.OntwerpWaarde;
    }
    EXPECT_NEAR(std::fabs(helling), phi, Fout * 3);
    EXPECT_NEAR(AfstandOntwerppunt(L), AfdaAnalyse(LopendeRun()).Beta, 1e-9);
  }
}

// With lognormal soil the third left layer's friction angle LN(27, s)
// meets the left slope N(-10, 2.5) where exp(lambda + zeta u_phi) = 10 +
// 2.5 u_slope, nearest at 5.932 (s = 1.5), 4.7615 (3) and 3.254 (6) from
// the medians, minimised apart over u_phi. (The right gravel's friction
// angle, lognormal too, drawn up to 57 degrees with its passive wall
// friction to 33 has no straight passive plane at 5.58: stronger soil, no
// failure point.) Beta is that distance, and the distance of the design
// point printed, in every mechanism; a water level truncated below its
// mean takes its own transform there too.
TEST_F(WorkedExamples, LognormalSoilsReliabilityIndexIsItsDistanceInStandardNormalSpace) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  const double Fout = Kansinstellingen.AfbreekfoutBeta[MechanismeGrond];
  for (const auto& [sPhi, Beta] : {std::pair{1.5, 5.932}, {3.0, 4.7615}, {6.0, 3.254}}) {
    SCOPED_TRACE("layer 3 " + std::to_string(sPhi));
    Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      Kansinstellingen.LogNormaleGrondeigenschappen = true;
      Grondlagen.PhiSigmaLinks[1][2] = sPhi;
      Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
    });
    ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
    EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, Beta, Fout);
    EXPECT_NEAR(AfstandOntwerppunt(AfdaAnalyse(LopendeRun()).Lijst), AfdaAnalyse(LopendeRun()).Beta, 1e-9);
  }
  for (const int m : {MechanismeBuiging, MechanismeAnkers}) {
    SCOPED_TRACE("mechanism " + std::to_string(m));
    Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      Kansinstellingen.LogNormaleGrondeigenschappen = true;
      Peilen.CodeVerdelingGrondwaterRechts = VerdelingNormaalOnderCode;
      for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.GrondwaterstandRechtsAfknotting[p] = 1;
      Kansinstellingen.BezwijkMechanisme = m;
    });
    ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[m], 1e-300) << "no reliability index";
    EXPECT_NEAR(AfstandOntwerppunt(AfdaAnalyse(LopendeRun()).Lijst), AfdaAnalyse(LopendeRun()).Beta, 1e-9);
  }
}

// The right gravel (layer 8: phi 40, delta 26.67), lognormal with a spread
// of 6 on its friction angle and its wall friction: drawn up, its straight
// passive plane reaches 90 degrees (at phi 48.71 and delta 41.42 the two
// sum to 90.13) and has no coefficient. Such soil is stronger than at any
// angle below, not failing: the soil's nearest failure stays the left
// slope against the third left layer's friction angle, 4.7615 from the
// medians (as above), as without the gravel's spreads. Only a gravel drawn
// weaker could bring it nearer.
TEST_F(WorkedExamples, AGravelTooStrongForAStraightPassivePlaneIsNoFailurePoint) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  const double Fout = Kansinstellingen.AfbreekfoutBeta[MechanismeGrond];
  double ZonderGrind = 0;
  for (const double sigma : {0.0, 6.0}) {
    SCOPED_TRACE("gravel " + std::to_string(sigma));
    Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      Kansinstellingen.LogNormaleGrondeigenschappen = true;
      Grondlagen.PhiSigmaRechts[1][7] = Grondlagen.DeltaSigmaRechts[1][7] = sigma;
      Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
    });
    const TAfdaAnalyse& A = AfdaAnalyse(LopendeRun());
    ASSERT_GT(A.Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
    EXPECT_NEAR(A.Beta, 4.7615, Fout);
    EXPECT_NEAR(AfstandOntwerppunt(A.Lijst), A.Beta, 1e-9);
    if (sigma == 0) {
      ZonderGrind = A.Beta;
      continue;
    }
    if (A.Beta < ZonderGrind - Fout)
      for (int k = 1; k <= A.Lijst.AantalStochasten; ++k) {
        const TStochast& s = A.Lijst.Stochast[k];
        if (s.Naam == "PhiRight" && s.Rij == 7) {
          EXPECT_LT(s.OntwerpWaarde, 40) << "a stronger gravel brought failure nearer";
        }
      }
  }
}

// Every spread of the example's soil, surfaces, slopes and water levels at
// 0 (its loads have none).
void ZonderSpreidingen() {
  auto& g = Grondlagen;
  for (int r = 0; r <= MaxLaagRij; ++r)
    for (LAAG* t : {&g.GewichtDroogSigmaLinks, &g.GewichtNatSigmaLinks, &g.PhiSigmaLinks, &g.DeltaSigmaLinks,
                    &g.CohesieSigmaLinks, &g.GewichtDroogSigmaRechts, &g.GewichtNatSigmaRechts, &g.PhiSigmaRechts,
                    &g.DeltaSigmaRechts, &g.CohesieSigmaRechts})
      (*t)[1][r] = 0;
  for (int p = 1; p <= MaxBouwfasen; ++p) {
    Peilen.MaaiveldLinksSigma[p] = Peilen.MaaiveldRechtsSigma[p] = 0;
    Peilen.MaaiveldHellingLinksSigma[p] = Peilen.MaaiveldHellingRechtsSigma[p] = 0;
    Peilen.GrondwaterstandLinksSigma[p] = Peilen.GrondwaterstandRechtsSigma[p] = 0;
  }
}

// The example with the first left layer's friction angle (32 +- 3) its only
// soil stochast: the soil fails where that angle reaches the left surface's
// slope of 10 degrees, whose earth-pressure coefficients are then gone, at
// (32 - 10) / 3 = 7.333 standard deviations, whatever the wall's length and
// the springs' stiffness. With every spring at 1e8 kN/m3 on a 26 m wall the
// soil's Z did not move with that angle at the means (its passive side is
// the right one there), and the mechanism ended without a Beta after three
// evaluations, saying that no stochast changes it; the same file with the
// example's springs, or the 33 m wall on springs of 1e8, gave 7.344.
TEST_F(WorkedExamples, TheSoilsFailureWhereTheFrictionAngleReachesTheSlopeWhateverTheSprings) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  for (const auto& [lengte, veer] : {std::pair{26.0, 1e8}, {26.0, 0.0}, {33.0, 1e8}}) {
    SCOPED_TRACE("wall " + std::to_string(lengte) + " m, springs " + std::to_string(veer));
    Berekenen(v, false, TRekenUitkomst::Voltooid, [lengte, veer] {
      ZonderSpreidingen();
      Grondlagen.PhiSigmaLinks[1][0] = 3;
      Wand.DamwandEig.LengteSectie[1] = Wand.LengteWand = lengte;
      auto& g = Grondlagen;
      if (veer > 0)
        for (int p = 1; p <= MaxBouwfasen; ++p)
          for (int r = 0; r <= MaxLaagRij; ++r)
            g.VeerstijfheidBovenLinks[p][r] = g.VeerstijfheidOnderLinks[p][r] = g.VeerstijfheidBovenRechts[p][r] =
                g.VeerstijfheidOnderRechts[p][r] = veer;
      Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
    });
    const TAfdaAnalyse& A = AfdaAnalyse(LopendeRun());
    ASSERT_GT(A.Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
    EXPECT_NEAR(A.Beta, (32.0 - 10) / 3, 0.02);
    EXPECT_NEAR(AfstandOntwerppunt(A.Lijst), A.Beta, 1e-9);
    // The design point's friction angle lies at the slope: its soil fails.
    for (int k = 1; k <= A.Lijst.AantalStochasten; ++k) {
      if (A.Lijst.Stochast[k].Naam == "PhiLeft") {
        EXPECT_NEAR(A.Lijst.Stochast[k].OntwerpWaarde, 10, 0.06);
      }
    }
  }
}

// Bending on the example with every spread 0 but, lognormal, the wet unit
// weight of the right layer 2 (1), the wet unit weight, friction angle and
// cohesion of the right peat (1.5, 3, 1), the right water level (0.3), the
// anchors (100) and the wall (2e-4 and 12,000). Its iteration settled at
// 6.3595 (5.6545 with every right spring at 1e9), where a search along
// other directions found failure at 6.256 (5.4467): R 1,390.6 against S
// 1,390.5 at |u| = 6.256, Z falling smoothly along that ray. Beta is the
// nearest failure found, no farther than those, and the design point
// printed lies on the face (Z within its break-off error) at the distance
// printed.
TEST_F(WorkedExamples, BendingsReliabilityIndexIsTheNearestFailureFound) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  for (const auto& [veer, Grens] : {std::pair{0.0, 6.256}, {1e9, 5.447}}) {
    SCOPED_TRACE("right springs " + std::to_string(veer));
    Berekenen(v, false, TRekenUitkomst::Voltooid, [veer] {
      auto& g = Grondlagen;
      ZonderSpreidingen();
      for (int p = 1; p <= MaxBouwfasen; ++p) {
        Peilen.GrondwaterstandRechtsSigma[p] = 0.3;
        if (veer > 0)
          for (int r = 0; r <= MaxLaagRij; ++r) g.VeerstijfheidBovenRechts[p][r] = g.VeerstijfheidOnderRechts[p][r] = veer;
      }
      Kansinstellingen.LogNormaleGrondeigenschappen = true;
      g.GewichtNatSigmaRechts[1][1] = 1;
      g.GewichtNatSigmaRechts[1][2] = 1.5;
      g.PhiSigmaRechts[1][2] = 3;
      g.CohesieSigmaRechts[1][2] = 1;
      Verankering.AnkerTypeVloeikrachtSigma[1] = 100;
      Kansinstellingen.BezwijkMechanisme = MechanismeBuiging;
    });
    const TAfdaAnalyse& A = AfdaAnalyse(LopendeRun());
    ASSERT_GT(A.Faalkansen[MechanismeBuiging], 1e-300) << "no reliability index";
    EXPECT_LE(A.Beta, Grens);
    EXPECT_GT(A.Beta, 4);
    EXPECT_NEAR(AfstandOntwerppunt(A.Lijst), A.Beta, 1e-9);
    EXPECT_TRUE(A.Evenwicht);
    EXPECT_LE(std::fabs(A.ZWaarde), A.AfbreekfoutZAbsoluut[MechanismeBuiging]);
  }
}

// With every right spring at 1e9 kN/m3 (and every left one too) the
// anchors' iteration no longer converged: it ended at its bound of
// linearisations and section K named bending most critical. An own search
// found the anchors failing at about 2.95. The anchors get their Beta, the
// nearest failure found (no farther than that), with the design point on
// the face at the distance printed, and they are the most critical
// mechanism.
TEST_F(WorkedExamples, TheAnchorsGetTheirBetaWithVeryStiffSprings) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  for (const bool beide : {false, true}) {
    SCOPED_TRACE(beide ? "both sides" : "right side");
    const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [beide] {
      auto& g = Grondlagen;
      for (int p = 1; p <= MaxBouwfasen; ++p)
        for (int r = 0; r <= MaxLaagRij; ++r) {
          g.VeerstijfheidBovenRechts[p][r] = g.VeerstijfheidOnderRechts[p][r] = 1e9;
          if (beide) g.VeerstijfheidBovenLinks[p][r] = g.VeerstijfheidOnderLinks[p][r] = 1e9;
        }
      Kansinstellingen.BezwijkMechanisme = 4;
    }));
    const TAfdaAnalyse& A = AfdaAnalyse(LopendeRun());
    for (int m = 1; m <= 3; ++m) ASSERT_GT(A.Faalkansen[m], 1e-300) << "mechanism " << m << " has no reliability index";
    EXPECT_LE(FaalKans(2.95 + Kansinstellingen.AfbreekfoutBeta[MechanismeAnkers]), A.Faalkansen[MechanismeAnkers]);
    // The anchors are the last mechanism: the design point is theirs.
    EXPECT_NEAR(AfstandOntwerppunt(A.Lijst), A.Beta, 1e-9);
    EXPECT_LE(std::fabs(A.ZWaarde), A.AfbreekfoutZAbsoluut[MechanismeAnkers]);
    EXPECT_GE(A.Faalkansen[MechanismeAnkers], std::max(A.Faalkansen[MechanismeGrond], A.Faalkansen[MechanismeBuiging]));
    const auto bevat = [&](int n) {
      return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) {
        return r.find(ResourceLocalizer::GetString(n)) != std::string::npos;
      });
    };
    EXPECT_EQ(bevat(987), 1);
    EXPECT_EQ(bevat(6892), 0);
  }
}

// Without a spread of the slope, the third left layer's friction angle
// 27 +- 3 reaches the slope of 10 degrees at 17 / 3 = 5.667 standard
// deviations; far out on the search's way other friction angles reach 0,
// points where the soil fails, never a stop: every mechanism gets its
// section and the report its end.
TEST_F(WorkedExamples, AFrictionAngleDownToZeroIsAFailurePointNotAStop) {
  using ResourceLocalizer::GetString;
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.MaaiveldHellingLinksSigma[p] = 0;
    Kansinstellingen.BezwijkMechanisme = 4;
  }));
  const auto bevat = [&](const std::string& t) {
    return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
  };
  EXPECT_EQ(bevat("Def. Beta ="), 3);
  EXPECT_EQ(bevat(GetString(949)), 0);
  EXPECT_EQ(bevat(GetString(6892)), 0);
  EXPECT_NE(regels.back().find(GetString(823)), std::string::npos);
  EXPECT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300);
  EXPECT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeBuiging], 1e-300);
  EXPECT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeAnkers], 1e-300);
  Berekenen(v, false, TRekenUitkomst::Voltooid, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.MaaiveldHellingLinksSigma[p] = 0;
    Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
  });
  EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, 17.0 / 3, Kansinstellingen.AfbreekfoutBeta[MechanismeGrond]);
}

// The design value of the named level in each mechanism's table, in the
// order of the report; the lines that hold Zin.
std::vector<double> OntwerpPeilen(const std::vector<std::string>& regels, const std::string& Naam) {
  std::vector<double> peilen;
  for (const std::string& r : regels) {
    std::istringstream in(r);
    std::string naam;
    double ontwerp = 0;
    if (in >> naam >> ontwerp && naam == Naam) peilen.push_back(ontwerp);
  }
  return peilen;
}

long Telling(const std::vector<std::string>& regels, const std::string& Zin) {
  return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.find(Zin) != std::string::npos; });
}

// A level above the top of the wall is one the input check refuses: with
// the right water level's spread at 1 m, its design level in every
// mechanism stays at or below the top (a depth of 0 or more), however near
// the top the nearest failure lies, and every mechanism still has its
// Beta.
TEST_F(WorkedExamples, DesignLevelsStayBelowTheTopOfTheWall) {
  const auto regels = AlleMechanismen({"", "ExampleAFDA.ormjob", VoorbeeldAFDA}, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.GrondwaterstandRechtsSigma[p] = 1;
  });
  const std::vector<double> water = OntwerpPeilen(regels, "WaterLevelRight");
  const std::vector<double> maaiveld = OntwerpPeilen(regels, "SurfaceLvlRight");
  EXPECT_EQ(water.size() + maaiveld.size(), 6U);
  for (const double x : water) EXPECT_GE(x, 0);
  for (const double x : maaiveld) EXPECT_GE(x, 0);
  for (int m = 1; m <= 3; ++m) EXPECT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[m], 1e-300) << m;
  // Each design water level the analysis took to the top has the sentence
  // that says so; the right surface, whose mean lies at the top already,
  // has none.
  const auto opTop = std::count(water.begin(), water.end(), 0.0);
  EXPECT_EQ(Telling(regels, TekstMet(6921, {"WaterLevelRight"})), opTop);
  EXPECT_EQ(Telling(regels, TekstMet(6921, {"SurfaceLvlRight"})), 0);
}

// A surface level's spread of 250 km on the example's wall of 33 m: a step
// of the analysis in it would reach kilometres beyond the wall, where the
// input check refuses a surface (above the top, or at or below the toe,
// where the wall hovers). The analysis keeps a surface level between the
// top and the toe. The left surface at 19 m is the excavation: going down
// it takes the passive soil away, and at 30 m the phase alone cannot stand,
// so the soil fails before that surface reaches the toe, at most
// (33 - 19) / 2.5e5 = 5.6e-5 from the means, and so do bending and the
// anchors; each design level lies between the top and the toe, and one
// taken to the toe has the sentence that says so. The right surface at the
// top is the retained side: going down it only takes load away, so the
// soil's nearest failure stays where the example's is, the left slope
// against the third left layer's friction angle at 17 / sqrt(2.5^2 + 3^2)
// = 4.353 (a surface far below the toe had made it 0.016).
TEST_F(WorkedExamples, ASurfaceLevelOfAnySpreadStaysBetweenTheTopAndTheToe) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  const auto regels = AlleMechanismen(v, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.MaaiveldLinksSigma[p] = 2.5e5;
  });
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE("mechanism " + std::to_string(m));
    ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[m], 1e-300) << "no reliability index";
    EXPECT_GE(AfdaAnalyse(LopendeRun()).Faalkansen[m], FaalKans((33.0 - 19) / 2.5e5) * (1 - 1e-12));
    EXPECT_LT(AfdaAnalyse(LopendeRun()).Faalkansen[m], 0.5);
  }
  const std::vector<double> peilen = OntwerpPeilen(regels, "SurfaceLvlLeft");
  ASSERT_EQ(peilen.size(), 3U);
  int opTeen = 0;
  for (const double x : peilen) {
    EXPECT_GE(x, 19) << "the surface went up";
    EXPECT_LE(x, 33) << "below the toe";
    opTeen += x > 33 - 1e-4;
  }
  EXPECT_EQ(Telling(regels, TekstMet(6919, {"SurfaceLvlLeft", "33.000"})), opTeen);
  EXPECT_NEAR(AfstandOntwerppunt(AfdaAnalyse(LopendeRun()).Lijst), AfdaAnalyse(LopendeRun()).Beta, 1e-12);

  Berekenen(v, false, TRekenUitkomst::Voltooid, [] {
    for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.MaaiveldRechtsSigma[p] = 2.5e5;
    Kansinstellingen.BezwijkMechanisme = MechanismeGrond;
  });
  ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300) << "no reliability index";
  EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, 17 / std::sqrt(2.5 * 2.5 + 3.0 * 3.0), Kansinstellingen.AfbreekfoutBeta[MechanismeGrond]);
}

// A water level's spread far wider than the wall: the derivative of Z in it
// is taken over a step of a tenth of the wall (the example's step is a
// tenth of the spread, which would reach 25 km below the water), so that
// the iteration finds where bending fails as the left water level (3 m)
// goes down, the others at their means. That level is the wall's, whatever
// the spread: with a spread of 1, 10 or 250 km, the same design level, at
// a Beta that is its own distance (level - 3) / spread alone. A step of a
// tenth of the spread left bending without a Beta from a spread of 1 km on.
TEST_F(WorkedExamples, AWaterLevelSpreadFarWiderThanTheWallFailsAtTheSameLevel) {
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  std::vector<double> niveaus;
  for (const double sigma : {1e3, 1e4, 2.5e5}) {
    SCOPED_TRACE("deviation " + std::to_string(sigma));
    const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [sigma] {
      for (int p = 1; p <= MaxBouwfasen; ++p) Peilen.GrondwaterstandLinksSigma[p] = sigma;
      Kansinstellingen.BezwijkMechanisme = MechanismeBuiging;
    }));
    ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeBuiging], 1e-300) << "no reliability index";
    const std::vector<double> peilen = OntwerpPeilen(regels, "WaterLevelLeft");
    ASSERT_EQ(peilen.size(), 1U);
    EXPECT_GT(peilen[0], 3);
    EXPECT_LT(peilen[0], 33);
    EXPECT_NEAR(AfdaAnalyse(LopendeRun()).Beta, (peilen[0] - 3) / sigma, 1e-3 * AfdaAnalyse(LopendeRun()).Beta);
    niveaus.push_back(peilen[0]);
  }
  for (const double x : niveaus) EXPECT_NEAR(x, niveaus.front(), 0.01);
}

// The soil mechanism's Beta is where the soil fails along the printed
// direction: calculated again outside the analysis, the phase stands with
// R - S > 0 at 0.99 times that distance and fails (R - S <= 0, or no
// equilibrium) at 1.01 times it.
TEST_F(WorkedExamples, TheSoilStandsJustBeforeItsBetaAndFailsJustBeyond) {
  const TVoorbeeld v{"berekening_afda", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  Berekenen(v, false, TRekenUitkomst::Voltooid, [] { Kansinstellingen.BezwijkMechanisme = MechanismeGrond; });
  ASSERT_GT(AfdaAnalyse(LopendeRun()).Faalkansen[MechanismeGrond], 1e-300);
  const double Beta = AfdaAnalyse(LopendeRun()).Beta;
  const TStochastenLijst Richting = AfdaAnalyse(LopendeRun()).Lijst;
  struct : TAfdaStappen {
    void FaseDoorrekenen(int Fase, bool& stop) override {
      EenBouwfaseDoorrekenen(*Run, Fase);
      stop = Run->FaseEinde.Gestopt();
    }
    const std::unique_ptr<TRekenrun> Run = std::make_unique<TRekenrun>();
  } stappen;
  // The run's input as the analysis prepares it, then the list it builds.
  TRekeninvoer& Rekeninvoer = stappen.Run->Invoer;
  Rekeninvoer.Vullen(InvoerRecords);
  if (Rekeninvoer.Rekenopties.NiveausTovNAP) PeilenNaarBovenzijdeWand(*stappen.Run);
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  WissenResultaten(*stappen.Run);
  LopendeRun().Toestand.LengteVariant = 1;
  auto L = std::make_unique<TStochastenLijst>();
  bool Gestopt = false;
  StochastenVerzamelen(*stappen.Run, *L, Gestopt);
  ASSERT_FALSE(Gestopt);
  ASSERT_EQ(L->AantalStochasten, Richting.AantalStochasten);
  for (const auto& [factor, staat] : {std::pair{0.99, true}, {1.01, false}}) {
    SCOPED_TRACE(factor);
    for (int k = 1; k <= L->AantalStochasten; ++k) {
      const TStochast& r = Richting.Stochast[k];
      L->Stochast[k].OntwerpWaarde = r.NormaalGemiddelde - r.Alfa * factor * Beta * r.NormaalSpreiding;
    }
    Nullen(stappen.Run->Knoop.Knopen.VerplaatsingMoot);
    stappen.Run->Toestand.MootIndelingOpnieuw = true;
    const TZUitkomst u = WandBetrouwbaarheidsFunctie(*stappen.Run, MechanismeGrond, *L, stappen);
    // Coefficients that cannot be computed there are a slope that no longer
    // stands: failure too.
    EXPECT_EQ(!u.Gestopt && u.Evenwicht && u.R - u.S > 0, staat) << u.R << " " << u.S;
  }
  Rekeninvoer.Vullen(InvoerRecords);
}

// The reliability analysis says what it did. Every mechanism asked for ends
// with its own section, a Beta or the one reason it has none; the most
// critical section (all mechanisms) names the most critical one with a
// Beta and lists the others; the report ends with its end line, the run
// completes, and what the user is told agrees with both. A phase without
// equilibrium at a point of the search is counted, never reported as the
// phase's failure. With a section modulus of 0.0247 m3/m, five times the
// example's, bending fails only far from the means, where many points of
// its search find no equilibrium.
TEST_F(WorkedExamples, EveryMechanismEndsWithABetaOrItsReason) {
  using ResourceLocalizer::GetString;
  struct TGeval {
    const char* naam;
    std::function<void()> maken;     // the example
    std::function<void()> wijzigen;  // on the input read from it
    int mechanisme;                  // 1..3, or 4 for all
    std::map<int, int> redenen;      // mechanism without a Beta -> the message of its reason
  };
  const auto zwak = [] { Wand.DamwandEig.WeerstandsmomentElastisch[1] = 0.0247; };
  const auto diepwand = [] {
    VoorbeeldDiepwand();
    bool fout = true;
    InlezenProjectBestand("ExampleDiaphragmWall.ormjob", fout);
    ASSERT_FALSE(fout);
    Rekenopties.ProbabilistischeBerekening = true;
    Rekenopties.WandwrijvingActiefGelijkPassief = false;
    Kansinstellingen.BezwijkMechanisme = 4;
    // Lognormal: no point of the search takes a friction angle below 0.
    Kansinstellingen.LogNormaleGrondeigenschappen = true;
    Grondlagen.PhiSigmaLinks[1][0] = Grondlagen.PhiSigmaRechts[1][0] = 1;
    Grondlagen.GewichtNatSigmaLinks[1][0] = Grondlagen.GewichtNatSigmaRechts[1][0] = 0.5;
    WegschrijvenProjectBestand("ExampleDiaphragmWall.ormjob", fout);
    ASSERT_FALSE(fout);
  };
  const std::vector<TGeval> gevallen = {
      {"weak section, all mechanisms", VoorbeeldAFDA, zwak, 4, {}},
      {"weak section, soil", VoorbeeldAFDA, zwak, 1, {}},
      {"weak section, bending", VoorbeeldAFDA, zwak, 2, {}},
      {"weak section, anchors", VoorbeeldAFDA, zwak, 3, {}},
      {"a series of lengths", VoorbeeldAFDA, [] {
         Wand.LengteKeuze = 2;
         Wand.StartLengteWand = 31;
         Wand.DeltaLengteWand = 1;
         Wand.AantalLengten = 2;
         Kansinstellingen.BezwijkMechanisme = 3;
       },
       3,
       {}},
      {"anchors in a phase without anchors", VoorbeeldAFDA, [] {
         for (int p = 1; p <= MaxBouwfasen; ++p) Verankering.AantalAnkersRechts[p] = Verankering.AantalAnkersLinks[p] = 0;
       },
       3,
       {{MechanismeAnkers, 6900}}},
      {"diaphragm wall, all mechanisms", diepwand, {}, 4, {{MechanismeBuiging, 6901}}},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    testprojecten::VastleggenInstellingen();
    g.maken();
    const TVoorbeeld v{"", MainForm.Databestand.substr(MainForm.Databestand.find_last_of('/') + 1), g.maken};
    platform::OpnameKoppeling haak;
    platform::HaakBlok blok{haak};
    const std::string bytes = Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      if (g.wijzigen) g.wijzigen();
      if (g.mechanisme != 4) Kansinstellingen.BezwijkMechanisme = g.mechanisme;
    });
    const auto regels = Regels(bytes);
    const auto bevat = [&](const std::string& t) {
      return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
    };
    std::vector<int> mechanismen;
    if (g.mechanisme == 4)
      mechanismen = {1, 2, 3};
    else
      mechanismen = {g.mechanisme};
    int zonder = 0;
    for (int m : mechanismen) {
      const bool heeftBeta = AfdaAnalyse(LopendeRun()).Faalkansen[m] > 1e-300;
      if (const auto r = g.redenen.find(m); r != g.redenen.end()) {
        EXPECT_FALSE(heeftBeta) << m;
        EXPECT_EQ(bevat(r->second == 6900 ? TekstMet(6900, {"1"}) : GetString(r->second)), 1) << m;
      }
      zonder += !heeftBeta;
    }
    // A section for every mechanism: a Beta, or the sentence that there is
    // none followed by its reason.
    EXPECT_EQ(bevat("Def. Beta ="), static_cast<long>(mechanismen.size()) - zonder);
    EXPECT_EQ(bevat(GetString(6892)), zonder);
    for (std::size_t i = 0; i < regels.size(); ++i)
      if (regels[i].find(GetString(6892)) != std::string::npos) {
        ASSERT_LT(i + 1, regels.size());
        EXPECT_FALSE(regels[i + 1].empty()) << "no reason after line " << i;
      }
    // The other mechanisms' results stand only where there are others.
    EXPECT_EQ(bevat(GetString(6903)), g.mechanisme == 4 ? zonder : 0);
    // The most critical section with all mechanisms only, and those without
    // a Beta in it.
    EXPECT_EQ(bevat(GetString(987)), g.mechanisme == 4 && zonder < 3 ? 1 : 0);
    EXPECT_EQ(bevat(GetString(6905)), g.mechanisme == 4 && zonder > 0 ? 1 : 0);
    // No phase failure block after the analysis has started, no stop.
    const auto kop = std::find_if(regels.begin(), regels.end(),
                                  [](const std::string& r) { return r.find("Probabilistic - AFDA") != std::string::npos; });
    ASSERT_NE(kop, regels.end());
    EXPECT_EQ(std::count_if(kop, regels.end(),
                            [](const std::string& r) { return r.find(GetString(844)) != std::string::npos; }),
              0);
    EXPECT_EQ(bevat(GetString(964)), 0);
    EXPECT_EQ(bevat(GetString(954)), 0);
    EXPECT_NE(regels.back().find(GetString(823)), std::string::npos);
    // The series: the length analysed and the others named where the
    // analysis starts.
    EXPECT_EQ(bevat("are not analysed"), Wand.LengteKeuze == 2 ? 1 : 0);
    // The user is told what the report counts, and that the analysis went
    // on past those points, nothing else.
    const bool geteld = bevat(GetString(5021)) > 0;
    std::vector<std::string> verteld;
    for (const auto& m : haak.meldingen) verteld.push_back(m.tekst);
    if (geteld) {
      ASSERT_EQ(verteld.size(), 1u);
      EXPECT_NE(verteld[0].find("the analysis went on past them"), std::string::npos) << verteld[0];
    } else {
      EXPECT_EQ(verteld, std::vector<std::string>{});
    }
  }
}

// A wall that cannot stand at the mean values stops the analysis as a
// whole: the run stops, the report ends with the stability warning and the
// user is told the same sentences.
TEST_F(WorkedExamples, AReliabilityAnalysisOfAWallThatCannotStandStopsAndSaysWhy) {
  using ResourceLocalizer::GetString;
  const TVoorbeeld v{"", "ExampleAFDA.ormjob", VoorbeeldAFDA};
  Maken(v);
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  // 2.5 m below the excavation at 19 m.
  const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Gestopt, [] {
    Wand.LengteWand = 21.5;
    Wand.DamwandEig.LengteSectie[1] = 21.5;
  }));
  const auto bevat = [&](int n) {
    return std::count_if(regels.begin(), regels.end(),
                         [&](const std::string& r) { return r.find(GetString(n)) != std::string::npos; });
  };
  EXPECT_EQ(bevat(964), 1);
  EXPECT_EQ(bevat(966), 1);
  EXPECT_EQ(bevat(967), 0);  // no analysis started
  EXPECT_NE(regels.back().find(GetString(823)), std::string::npos);
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, GetString(964) + " " + GetString(966));
}

TEST_F(WorkedExamples, ASinglePileReportMatchesItsGoldenFile) {
  // The single pile of the echo's projects (shell factors by Menard and
  // Brinch Hansen on the left, typed on the right) calculated: its report
  // prints the shell factors of every node and the forces summed from the
  // node stresses, which carry the strength factor once.
  const auto& projecten = testprojecten::EchoProjecten();
  const auto paal =
      std::find_if(projecten.begin(), projecten.end(), [](const auto& p) { return p.naam == "enkele_paal"; });
  ASSERT_NE(paal, projecten.end());
  const TVoorbeeld v{"berekening_enkele_paal", "SinglePile.ormjob", [&] {
                       paal->maken();
                       bool fout = true;
                       WegschrijvenProjectBestand("SinglePile.ormjob", fout);
                       ASSERT_FALSE(fout);
                     }};
  Maken(v);
  for (bool rtf : {true, false}) {
    const std::string bytes = Berekenen(v, rtf);
    // Every phase has its table of the nodes' shell factors.
    const std::string tabel = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(2113));
    const auto regels = Regels(bytes);
    EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                            [&](const std::string& r) { return r.find(tabel) != std::string::npos; }),
              AantalBouwfasen);
    golden::Vergelijken(v.naam + (rtf ? ".rtf" : ".txt"), bytes);
  }
}

TEST_F(WorkedExamples, ReportEndsOnceWithTheEndLine) {
  // The end line closes the report after the last reported phase, once; a
  // rich-text report then ends its document.
  Maken(Voorbeelden().front());
  const auto regels = Regels(Berekenen(Voorbeelden().front(), true));
  const std::string einde = ResourceLocalizer::GetString(823);
  ASSERT_GE(regels.size(), 2u);
  EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                          [&](const std::string& r) { return r.find(einde) != std::string::npos; }),
            1);
  EXPECT_NE(regels[regels.size() - 2].find(einde), std::string::npos);
  EXPECT_EQ(regels.back(), "\\par }\r");
  EXPECT_TRUE(LopendeRun().Rapport.Afgesloten);
  EXPECT_TRUE(MainForm.BerekeningUitgevoerd);
}

// Whether each reported phase's own iteration was laborious, in the order
// of the report. Every phase starts as if the one before had been
// laborious: that must not reach its report.
std::vector<bool> MoeizaamGerapporteerd;
void BerekenenEnMoeizaamNoteren(TRekenrun& Run, int p) {
  Run.Toestand.MoeizameConvergentie = true;
  BerekenenEnToetsen(Run, p);
  if (Run.Toestand.FaseRapporteren && !Run.FaseEinde.Gestopt()) MoeizaamGerapporteerd.push_back(Run.Toestand.MoeizameConvergentie);
}

TEST_F(WorkedExamples, TheLaboriousWarningStandsUnderTheLaboriousPhasesOnly) {
  // The diaphragm wall example reports its ten phases twice (without and
  // with factors); the warning closes the block of a phase exactly when
  // that phase's iteration was laborious, whatever the phases before it did.
  const TVoorbeeld& v = Voorbeelden()[4];
  ASSERT_EQ(v.bestand, "ExampleDiaphragmWall.ormjob");
  Maken(v);
  MoeizaamGerapporteerd.clear();
  const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, {}, &BerekenenEnMoeizaamNoteren));
  const std::string kop = ResourceLocalizer::GetString(844), waarschuwing = ResourceLocalizer::GetString(2159);
  std::vector<bool> blokken;
  for (const std::string& r : regels) {
    if (r.rfind(kop, 0) == 0) blokken.push_back(false);
    if (r.find(waarschuwing) != std::string::npos) {
      ASSERT_FALSE(blokken.empty());
      blokken.back() = true;
    }
  }
  EXPECT_EQ(blokken, MoeizaamGerapporteerd);
  EXPECT_EQ(blokken.size(), 20u);
  // The wall follows the loading path of each phase with its sections'
  // diagrams as laws, and takes no stiffness steps: no phase is laborious,
  // though the flag was set before each.
  EXPECT_EQ(std::count(blokken.begin(), blokken.end(), true), 0);
}

// Phases computed, and a phase routine whose phase FaseMetRekenfout raises an
// error.
std::vector<int> BerekendeFasen;
int FaseMetRekenfout = 0;  // the phase whose calculation throws; 0: none
void BerekenenEnNoteren(TRekenrun& Run, int p) {
  BerekendeFasen.push_back(p);
  if (p == FaseMetRekenfout) throw std::runtime_error("EZeroDivide");
  BerekenenEnToetsen(Run, p);
}

TEST_F(WorkedExamples, APhaseThatStopsStopsTheRunAndTheReportEndsSayingSo) {
  // The outcome is "stopped" whichever phase stopped, also when later
  // phases compute again, and the report's last lines tell it.
  const struct {
    const char* naam;
    TVoorbeeld voorbeeld;
    std::function<void()> wijzigen;
    std::vector<int> fasen;  // computed; empty: not recorded
    std::vector<int> slot;   // texts of the last lines before the end line
    bool melding = false;    // then the message the user was told
    int rekenfout = 0;       // the phase whose calculation throws
  } gevallen[] = {
      // A phase of the simple example finds no equilibrium on a 12 m wall.
      {"no equilibrium",
       Voorbeelden()[0],
       [] {
         Wand.LengteWand = 12;
         Wand.DamwandEig.LengteSectie[1] = 12;
       },
       {},
       {919},
       true},
      // A surface below the toe in phase 4: no node model, so phase 1 stops
      // and no later phase is computed (they would divide by zero).
      {"impossible situation", Voorbeelden()[0], [] { Peilen.MaaiveldLinks[4] = 30; }, {1}, {915}, true},
      // An error in phase 2 after phase 1 was reported.
      {"error in phase 2", Voorbeelden()[0], [] {}, {1, 2}, {915, 954}, false, 2},
      // Phase 2 of the simple example dug out to 21 m of its 22 m wall,
      // with no anchor yet: no equilibrium exists (on the last metre the
      // passive soil gives some 6 x 10 x 1^2 / 2 = 30 kN/m against an
      // active push and water of several hundred). Phase 3 fills it back to
      // 3.5 m as the example has it, but phases 3 and 4 would start from
      // phase 2's failed state: they are not computed, the user is told of
      // phase 2 only, and the report ends at phase 2.
      {"no equilibrium in phase 2 ends the run there",
       Voorbeelden()[0],
       [] { Peilen.MaaiveldLinks[2] = 21; },
       {1, 2},
       {919},
       true},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Maken(g.voorbeeld);
    BerekendeFasen.clear();
    FaseMetRekenfout = g.rekenfout;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    auto regels = Regels(Berekenen(g.voorbeeld, false, TRekenUitkomst::Gestopt, g.wijzigen,
                                   g.fasen.empty() ? &BerekenenEnToetsen : &BerekenenEnNoteren));
    if (!g.fasen.empty()) {
      EXPECT_EQ(BerekendeFasen, g.fasen);
    }
    for (auto& r : regels)
      if (!r.empty() && r.back() == '\r') r.pop_back();
    while (!regels.empty() && regels.back().empty()) regels.pop_back();
    const auto tekst = [](int n) { return ResourceLocalizer::GetString(n); };
    EXPECT_EQ(std::count(regels.begin(), regels.end(), tekst(823)), 1);
    // The texts in order, then at most blank lines, then the end line; a
    // stop that names its cause has the message the user was told last.
    std::vector<std::string> slot;
    const std::size_t aantal = g.slot.size() + (g.melding ? 1 : 0) + 1;
    for (auto r = regels.rbegin(); r != regels.rend() && slot.size() < aantal; ++r)
      if (!r->empty()) slot.insert(slot.begin(), *r);
    ASSERT_EQ(slot.size(), aantal);
    for (std::size_t i = 0; i < g.slot.size(); ++i) EXPECT_EQ(slot[i].rfind(tekst(g.slot[i]), 0), 0u) << slot[i];
    if (g.melding) {
      ASSERT_EQ(opname.meldingen.size(), 1u);
      EXPECT_EQ(slot[aantal - 2], opname.meldingen[0].tekst);
    }
    EXPECT_EQ(slot.back(), tekst(823));
    EXPECT_TRUE(LopendeRun().Rapport.Afgesloten);
  }
}

// The seismic angle of a layer below the water that does not drain under the
// earthquake (EN 1998-5 E.6): tan(angle) = gamma_sat / (gamma_sat - gamma_w)
// kh / (1 - kv), with kh = gamma_I agR S / (g r) and kv = 0.33 kh (avg/ag at
// most 0.6). The clay of the earthquake example on its retained side:
// 17 / (17 - 9.81) x 0.2446 / 0.9193, about 32.2 degrees, above its phi of
// 22.5.
std::string SeismischeHoekKlei() {
  const auto& a = AardbevingsBelasting;
  const double kh = a.Invloedsfactor * a.ReferentiePiekversnelling / 9.81 * a.Grondfactor / a.ReductieFactorR;
  const double kv = 0.33 * kh;
  const double g = Grondlagen.GewichtNatLinks[AantalBouwfasen][1];
  return FormatFloat("0.0", std::atan2(g / (g - Peilen.VolumegewichtWater) * kh, 1 - kv) * RadNaarGraad);
}

// Every way a run stops tells its cause in one message: the message box, the
// report's last words and the calculation log say the same, in English and in
// Dutch; that the wall is too short probably only where no other cause is
// known.
TEST_F(WorkedExamples, AStoppedRunNamesItsCauseAlikeInTheBoxTheReportAndTheLog) {
  const auto aardbeving = Voorbeelden()[5];
  ASSERT_EQ(aardbeving.bestand, std::string(VoorbeeldAardbevingNaam));
  const auto& eenvoudig = Voorbeelden().front();
  struct Geval {
    const char* naam;
    TVoorbeeld voorbeeld;
    std::function<void()> wijzigen;
    TRekenUitkomst uitkomst;
    // Parts of the message in English and in Dutch; a function of the
    // project read, for values the test works out from it.
    std::function<std::vector<std::string>()> engels, nederlands;
  } gevallen[] = {
      {"earthquake: active above passive",
       aardbeving,
       [] { Rekenopties.KlassiekeCoefficienten = false; },
       TRekenUitkomst::Gestopt,
       [] {
         return std::vector<std::string>{
             "The calculation stopped in construction phase 3 (pass without partial factors). In layer no. 2 at the "
             "RIGHT side the active earth-pressure coefficient under the earthquake, ",
             "(seismic angle " + SeismischeHoekKlei() +
                 "°, friction angle phi 22.5°), so no equilibrium of the soil exists. The wall length has nothing to "
                 "do with it"};
       },
       [] {
         return std::vector<std::string>{
             "De berekening is gestopt in bouwfase 3 (doorgang zonder partiële factoren). In grondlaag nr. 2 ter "
             "RECHTERzijde ligt de actieve gronddrukcoëfficiënt onder de aardbeving, ",
             "(seismische hoek " + SeismischeHoekKlei() + "°, hoek van inwendige wrijving phi 22.5°)",
             "De lengte van de wand speelt daarbij geen rol"};
       }},
      {"prestressed strut placed with the excavation below it",
       Voorbeelden()[4],
       [] {
         // The diaphragm wall's strut at 7.5 m becomes a prestressed strut
         // placed in phase 5, the phase that digs from 3 to 9 m, in place of
         // the spring support from phase 6 on.
         auto& a = Verankering;
         a.AantalAnkerTypes = 1;
         a.AnkerTypeEModulus[1] = 2.1e8;
         a.AnkerTypeOppervlak[1] = 0.01;
         a.AnkerTypeVloeikracht[1] = 5000;
         a.AnkerTypeVoorspanning[1] = 200;
         for (int p = 5; p <= AantalBouwfasen; ++p) {
           a.AantalAnkersRechts[p] = 1;
           a.AnkerTypeNrRechts[p][1] = 1;
           a.AnkerDiepteRechts[p][1] = 7.5;
           a.AnkerHoekRechts[p][1] = 0;
           a.AnkerLengteRechts[p][1] = 10;
           auto& s = VerendeSteunpunten;
           int n = 0;
           for (int j = 1; j <= s.AantalVerendeSteunpunten[p]; ++j)
             if (s.VerendSteunpuntDiepte[p][j] > 7.5) {
               ++n;
               s.VerendSteunpuntDiepte[p][n] = s.VerendSteunpuntDiepte[p][j];
               s.VerendSteunpuntStijfheid[p][n] = s.VerendSteunpuntStijfheid[p][j];
             }
           s.AantalVerendeSteunpunten[p] = n;
         }
       },
       TRekenUitkomst::Gestopt,
       [] {
         return std::vector<std::string>{
             "The calculation stopped in construction phase 5",
             "The prestressed anchor or strut no. 1 at the RIGHT side at 7.50 m below the top of the wall is "
             "installed in this phase, and the excavation of this phase goes below it. In its installation phase a "
             "prestressed anchor or strut acts only as its prestressing force (200.0 kN), not as a support"};
       },
       [] {
         return std::vector<std::string>{"De berekening is gestopt in bouwfase 5",
                                         "Het voorgespannen anker of de voorgespannen stempel nr. 1 ter "
                                         "RECHTERzijde op 7.50 m onder de bovenkant van de wand wordt in deze "
                                         "bouwfase geplaatst"};
       }},
      {"moment beyond the capacity",
       Voorbeelden()[4],
       [] {
         // The diaphragm wall with 1500 in place of 5000 and 4000 mm2/m of
         // reinforcement: the excavation to 9 m bends it beyond its capacity.
         Wand.DiepwandEig.AsWapLinks[1] = Wand.DiepwandEig.AsWapRechts[1] = 1500;
       },
       TRekenUitkomst::Gestopt,
       [] {
         return std::vector<std::string>{
             "The calculation stopped in construction phase 5 (pass without partial factors). Along the loading of this phase ",
             " m below the top of the wall reaches the ultimate moment capacity of the diaphragm wall there, "};
       },
       [] {
         return std::vector<std::string>{
             "De berekening is gestopt in bouwfase 5 (doorgang zonder partiële factoren). Onder de belasting van deze fase ",
             " m onder de bovenkant van de wand het bezwijkmoment van de diepwand daar, "};
       }},
      {"excavation below the toe",
       eenvoudig,
       [] { Peilen.MaaiveldLinks[4] = 30; },
       TRekenUitkomst::Gestopt,
       [] {
         return std::vector<std::string>{
             "The calculation stopped in construction phase 4. The surface level at the LEFT side at 30.00 m below "
             "the top of the wall lies at or below the toe of the wall"};
       },
       [] {
         return std::vector<std::string>{
             "De berekening is gestopt in bouwfase 4. Het maaiveld ter LINKERzijde op 30.00 m onder de bovenkant "
             "van de wand ligt op of onder de onderkant van de wand"};
       }},
      {"force below the toe",
       eenvoudig,
       [] {
         HorizontaleKrachten.Aantal[2] = 1;
         HorizontaleKrachten.Plaats[2][1] = 30;
         HorizontaleKrachten.Grootte[2][1] = 10;
       },
       TRekenUitkomst::Gestopt,
       [] {
         return std::vector<std::string>{
             "The calculation stopped in construction phase 2. Horizontal force no. 1 at "
             "30.00 m below the top of the wall lies at or below the toe"};
       },
       [] {
         return std::vector<std::string>{
             "De berekening is gestopt in bouwfase 2. Horizontale kracht nr. 1 op 30.00 "
             "m onder de bovenkant van de wand ligt op of onder de onderkant"};
       }},
      {"section modulus all but zero",
       eenvoudig,
       [] { Wand.DamwandEig.WeerstandsmomentElastisch[1] = 4.9e-324; },
       TRekenUitkomst::Rekenfout,
       [] {
         return std::vector<std::string>{"The calculation stopped in phase ",
                                         ": the bending stress of the wall at ",
                                         " m below the top is not a finite number; it follows from the section "
                                         "modulus 4.9E-324 m³/m' of section no. 1, which is too small."};
       },
       [] {
         return std::vector<std::string>{"De berekening is gestopt in bouwfase ", ": de buigspanning van de wand op ",
                                         " m onder de bovenkant is geen eindig getal; die volgt uit het "
                                         "weerstandsmoment 4.9E-324 m³/m' van sectie nr. 1, dat te klein is."};
       }},
  };
  for (const Geval& g : gevallen) {
    for (bool nederlands : {false, true}) {
      SCOPED_TRACE(std::string(g.naam) + (nederlands ? ", Dutch" : ", English"));
      TVoorbeeld v = g.voorbeeld;
      v.nederlands = nederlands;
      Maken(v);
      // The change is saved: a stopped phase reads the project file back.
      bool fout = true;
      InlezenProjectBestand((map_ / v.bestand).string(), fout);
      ASSERT_FALSE(fout);
      g.wijzigen();
      WegschrijvenProjectBestand((map_ / v.bestand).string(), fout);
      ASSERT_FALSE(fout);
      platform::OpnameKoppeling opname;
      platform::HaakBlok blok(opname);
      const std::string rapport = Berekenen(v, false, g.uitkomst);
      // The message box's last message is the stop's; no box says that the
      // wall is too short probably.
      ASSERT_FALSE(opname.meldingen.empty());
      const std::string& melding = opname.meldingen.back().tekst;
      for (const auto& m : opname.meldingen)
        EXPECT_EQ(m.tekst.find(ResourceLocalizer::GetString(6778)), std::string::npos) << m.tekst;
      for (const std::string& deel : nederlands ? g.nederlands() : g.engels())
        EXPECT_NE(melding.find(deel), std::string::npos) << melding << "\n  lacks: " << deel;
      // The report ends with it (its plain text in the report's code page)
      // and the log holds it.
      const std::string regel = platform::Utf8NaarWindows1252Leesbaar(melding) + "\r\n";
      EXPECT_NE(rapport.find(regel), std::string::npos) << melding;
      EXPECT_NE(std::find(opname.voortgang.begin(), opname.voortgang.end(), melding), opname.voortgang.end());
    }
  }
}

TEST_F(WorkedExamples, TheEarthquakeLinesOfTheReportGiveTheSeismicCoefficients) {
  // kh = gamma_I agR S / (g r) = 1.0 x 2.0 x 1.2 / 9.81 = 0.2446 and
  // kv = 0.33 kh = 0.0807 (avg/ag 0.45 is at most 0.6), r = 1.
  const auto& v = Voorbeelden()[5];
  Maken(v);
  const auto regels = Regels(Berekenen(v, false));
  const auto waarde = [&](int tekst) {
    const std::string t = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(tekst));
    for (const auto& r : regels)
      if (const auto k = r.find(t); k != std::string::npos) return std::stod(r.substr(k + t.size()));
    ADD_FAILURE() << "no line " << t;
    return 0.0;
  };
  EXPECT_NEAR(waarde(6783), 2.0 * 1.2 / 9.81, 1e-3);
  EXPECT_NEAR(waarde(6784), 0.33 * 2.0 * 1.2 / 9.81, 1e-3);
  EXPECT_EQ(waarde(6785), 1.0);
}

// The classic coefficients keep the earthquake phase's water hydrostatic,
// and the report says so where it said the water held the earthquake terms:
// the earthquake example at agR 1.0 on a 20 m wall has water from 6.5 m on
// its left side, ½ x 9.81 x 13.5² = 893.94 kN/m' in its last phase as in
// any other.
TEST_F(WorkedExamples, TheClassicEarthquakePhaseSaysItsWaterIsHydrostaticAsItIs) {
  const auto& v = Voorbeelden()[5];
  Maken(v);
  bool fout = true;
  InlezenProjectBestand((map_ / v.bestand).string(), fout);
  ASSERT_FALSE(fout);
  ASSERT_TRUE(Rekenopties.KlassiekeCoefficienten);
  AardbevingsBelasting.ReferentiePiekversnelling = 1.0;
  Wand.LengteWand = 20;
  WegschrijvenProjectBestand((map_ / v.bestand).string(), fout);
  ASSERT_FALSE(fout);
  const auto regels = Regels(Berekenen(v, false));
  const auto telt = [&](int tekst) {
    const std::string t = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(tekst));
    return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.find(t) != std::string::npos; });
  };
  EXPECT_EQ(telt(6510), 1);  // the earthquake data
  EXPECT_EQ(telt(6511), 1);  // the earthquake phase's heading
  EXPECT_EQ(telt(6506), 0);
  EXPECT_EQ(telt(6508), 0);
  // The last phase's water totals: the left one after the last table.
  std::vector<double> totalen;
  const std::string totaal = "Total force by water stresses:";
  for (const auto& r : regels)
    if (r.rfind(totaal, 0) == 0) totalen.push_back(std::strtod(r.c_str() + totaal.size(), nullptr));
  ASSERT_GE(totalen.size(), 2u);
  EXPECT_NEAR(totalen[totalen.size() - 2], 0.5 * 9.81 * 13.5 * 13.5, 0.01);
}

// The water force printed after each phase's table is the sum of the water
// pressures that table prints, node height by node height: in the
// earthquake phase too, whose pressures hold the hydrodynamic increments
// that the total left out (5.5 to 6.7 % too little, and the total
// horizontal force with it). With seepage the nodes carry i gamma_w per
// metre of the flow path without the action factor; the total added the
// seepage force times gamma_G, so in a pass with factors it was off by
// (gamma_G - 1) times that force: in the under-water concrete example's
// first phase under design approach 1, 0.35 x 56.75 = 19.86 kN/m' too much
// on the left and 0.35 x 67.05 = 23.47 too little on the right. Its floor
// phases take no seepage at all, so their totals are those without it.
TEST_F(WorkedExamples, TheWaterForceOfEveryPhaseIsTheSumOfItsPrintedWaterPressures) {
  const auto& aardbeving = Voorbeelden()[5];
  struct Geval {
    const char* naam;
    TVoorbeeld voorbeeld;
    std::function<void()> zetten;
    TRekenUitkomst uitkomst;
  };
  // A single pile with shell factor 2 on every layer; under EN 1997 half the
  // example's acceleration, as Mononobe-Okabe has no equilibrium in its clay
  // at the full one.
  const auto enkelePaal = [] {
    Rekenopties.EnkelePaal = true;
    Grondlagen.HandmatigeSchelpfactorLinks = Grondlagen.HandmatigeSchelpfactorRechts = true;
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r)
        for (LAAG* f : {&Grondlagen.Schelpfactor1Links, &Grondlagen.Schelpfactor2Links, &Grondlagen.Schelpfactor3Links,
                        &Grondlagen.Schelpfactor1Rechts, &Grondlagen.Schelpfactor2Rechts, &Grondlagen.Schelpfactor3Rechts})
          (*f)[p][r] = 2;
  };
  const auto benadering = [](int a) {
    Rekenopties.KlassiekeCoefficienten = false;
    EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(a);
    EurocodeInstellingen.AlleFasenMetFactoren = true;
    AardbevingsBelasting.ReferentiePiekversnelling = 1.0;
    Wand.LengteWand = 24;
  };
  const Geval gevallen[] = {
      {"classic", aardbeving, [] {}, TRekenUitkomst::Voltooid},
      {"classic, a single pile with shell factor 2", aardbeving, enkelePaal, TRekenUitkomst::Voltooid},
      {"design approach 1", aardbeving, [&] { benadering(1); }, TRekenUitkomst::Voltooid},
      {"design approach 1 with seepage", aardbeving,
       [&] {
         benadering(1);
         Rekenopties.InvloedVerhang = true;
       },
       TRekenUitkomst::Voltooid},
      {"design approach 2, a single pile with shell factor 2", aardbeving,
       [&] {
         benadering(2);
         enkelePaal();
       },
       TRekenUitkomst::Voltooid},
      {"under-water concrete with seepage", Voorbeelden()[3], [] { Rekenopties.InvloedVerhang = true; },
       TRekenUitkomst::Voltooid},
      {"under-water concrete, design approach 1 with seepage", Voorbeelden()[3],
       [] {
         Rekenopties.InvloedVerhang = true;
         Rekenopties.KlassiekeCoefficienten = false;
         EurocodeInstellingen.OntwerpMethode = 1;
         EurocodeInstellingen.AlleFasenMetFactoren = true;
       },
       TRekenUitkomst::Voltooid},
  };
  const std::string totaal = "Total force by water stresses:";
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    const TVoorbeeld& v = g.voorbeeld;
    Maken(v);
    bool fout = true;
    InlezenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
    g.zetten();
    WegschrijvenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
    const auto regels = Regels(Berekenen(v, false, g.uitkomst));
    // Each result table: its water columns summed by the trapezium rule,
    // then the two totals (left, right) that follow it.
    int tabellen = 0;
    for (std::size_t i = 0; i < regels.size(); ++i) {
      if (regels[i].rfind(" Dist.", 0) != 0) continue;
      std::vector<std::string> kop;
      for (std::istringstream in(regels[i]); in;) {
        std::string w;
        if (in >> w && w != "A/P") kop.push_back(w);
      }
      const auto kolom = [&](const char* naam) {
        return static_cast<std::size_t>(std::find(kop.begin(), kop.end(), naam) - kop.begin());
      };
      const std::size_t links = kolom("WaterstL"), rechts = kolom("WaterstR");
      ASSERT_LT(rechts, kop.size()) << regels[i];
      std::vector<std::vector<double>> rijen;
      std::size_t j = i + 1;
      for (; j < regels.size(); ++j) {
        std::vector<double> rij;
        bool getallen = true;
        std::istringstream in(regels[j]);
        for (std::string w; in >> w;) {
          if (w == "A" || w == "P" || w == "-") continue;
          char* eind = nullptr;
          rij.push_back(std::strtod(w.c_str(), &eind));
          getallen = getallen && *eind == '\0';
        }
        if (!getallen || rij.size() != kop.size()) {
          if (rijen.empty()) continue;  // the units line
          break;
        }
        rijen.push_back(rij);
      }
      double som[2] = {0, 0};
      for (std::size_t k = 1; k < rijen.size(); ++k) {
        const double h = rijen[k][0] - rijen[k - 1][0];
        som[0] += h * (rijen[k][links] + rijen[k - 1][links]) / 2;
        som[1] += h * (rijen[k][rechts] + rijen[k - 1][rechts]) / 2;
      }
      std::vector<double> totalen;
      for (; j < regels.size() && totalen.size() < 2 && regels[j].rfind(" Dist.", 0) != 0; ++j)
        if (regels[j].rfind(totaal, 0) == 0)
          totalen.push_back(std::strtod(regels[j].c_str() + regels[j].find(':') + 1, nullptr));
      ASSERT_EQ(totalen.size(), 2u) << "table at line " << i + 1;
      // The printed pressures have three digits: their sum is good to some
      // tenths of a percent.
      for (int z = 0; z < 2; ++z)
        EXPECT_NEAR(totalen[z], som[z], 0.005 * std::fabs(som[z]) + 0.5)
            << (z == 0 ? "left" : "right") << ", table at line " << i + 1;
      ++tabellen;
    }
    EXPECT_GE(tabellen, AantalBouwfasen);
  }
}

TEST_F(WorkedExamples, ReportEndsWhenTheAnchorWallCheckIsOnButHasNoWallToCheck) {
  // The anchor-wall check ends the report itself on the last phase; when it
  // does not run there (the project has no anchor wall), the phase report
  // must end it. The run is handed the check, as a run without the dialog
  // is.
  TVoorbeeld v = Voorbeelden().front();
  Maken(v);
  const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [] {
    Verankering.AnkerschotAanwezigLinks = Verankering.AnkerschotAanwezigRechts = false;
  }));
  const std::string einde = ResourceLocalizer::GetString(823);
  EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                          [&](const std::string& r) { return r.find(einde) != std::string::npos; }),
            1);
  EXPECT_TRUE(LopendeRun().Rapport.Afgesloten);
}

TEST_F(WorkedExamples, EN1997RunsReportEveryPassAndEndOnce) {
  // The simple example with the EN 1997 factors. At its own 22 m every
  // approach carries the wall through every pass: each phase once without
  // factors and once per combination with them, the summary and the end
  // line once, after the last. At 19 m the factored soil of approaches 1
  // and 2 cannot hold the wall in its last phase: the first factored run of
  // that phase ends the run with its warning and the end line, once.
  struct TGeval {
    int benadering;
    double lengte;
    bool voltooid;
  };
  for (const TGeval g : {TGeval{1, 22, true}, TGeval{2, 22, true}, TGeval{3, 22, true}, TGeval{1, 19, false},
                         TGeval{2, 19, false}}) {
    for (bool alleFasen : {true, false}) {
      SCOPED_TRACE(std::to_string(g.benadering) + (alleFasen ? " all phases, " : " phase by phase, ") +
                   std::to_string(g.lengte) + " m");
      TVoorbeeld v = Voorbeelden().front();
      MetPartieleFactoren(v, g.benadering, alleFasen);
      if (HasFatalFailure()) return;
      const bool voltooid = g.voltooid;
      const auto regels = Regels(Berekenen(v, false, voltooid ? TRekenUitkomst::Voltooid : TRekenUitkomst::Gestopt,
                                           [&] { Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = g.lengte; }));
      const auto tel = [&](int tekst) {
        const std::string t = ResourceLocalizer::GetString(tekst);
        return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.rfind(t, 0) == 0; });
      };
      // Reported: every phase without factors first; then, all phases per
      // combination, or phase by phase every combination of a phase, up to
      // the phase that fails (the last).
      const int n = AantalBouwfasen;
      const int combinaties = g.benadering == 1 ? 2 : 1;
      EXPECT_EQ(tel(1773), n);
      EXPECT_EQ(tel(2025), voltooid ? n * combinaties : alleFasen ? n - 1
                                                                  : (n - 1) * combinaties);
      EXPECT_EQ(tel(1779), voltooid ? 1 : 0);
      EXPECT_EQ(tel(823), 1);
    }
  }
}

// Every phase the driver computes, with the pass it belongs to and the water
// pressures it left at the nodes.
struct TFaseRun {
  int fase, knopen;
  bool metFactoren, gerapporteerd, zonderFactoren;
  MOOT waterLinks, waterRechts;
};
std::vector<TFaseRun> FaseRuns;
void BerekenenEnWaterNoteren(TRekenrun& Run, int p) {
  BerekenenEnToetsen(Run, p);
  FaseRuns.push_back({p, Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], Run.Toestand.MetPartieleFactoren, Run.Toestand.FaseRapporteren, Run.Pass.Toestand.PassZonderFactoren,
                      Run.Knoop.WaterdrukLinksMoot, Run.Knoop.WaterdrukRechtsMoot});
}

TEST_F(WorkedExamples, PhaseByPhaseRunsWithoutFactorsFactorNoWater) {
  // Phase by phase, the earlier phases are computed again and each phase
  // once more before its factored run; those runs are the service state the
  // factored run starts from, so their water pressures are the reported
  // pass without factors' to the bit, and a stop can only name a factored
  // pass (the pass without factors of every phase completed). With the
  // water factored by 1.35 in those runs, the simple example under approach
  // 2 stopped in phase 4 naming the pass without factors.
  for (int benadering : {1, 2, 3}) {
    SCOPED_TRACE("design approach " + std::to_string(benadering));
    TVoorbeeld v = Voorbeelden().front();
    MetPartieleFactoren(v, benadering, false);
    if (HasFatalFailure()) return;
    FaseRuns.clear();
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    bool fout = true;
    InlezenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
    testprojecten::VastleggenInstellingen();
    RTFUitvoer = false;
    BouwfaseBerekenenRoutine = &BerekenenEnWaterNoteren;
    const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, {(map_ / v.bestand).string()});
    const int n = AantalBouwfasen;
    // The reported pass without factors comes first, all phases.
    ASSERT_GE(FaseRuns.size(), static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) {
      EXPECT_EQ(FaseRuns[i].fase, i + 1);
      EXPECT_TRUE(FaseRuns[i].zonderFactoren && FaseRuns[i].gerapporteerd);
    }
    int herhaald = 0;
    for (std::size_t r = n; r < FaseRuns.size(); ++r) {
      const TFaseRun& run = FaseRuns[r];
      if (run.metFactoren) continue;
      ++herhaald;
      EXPECT_TRUE(run.zonderFactoren);
      EXPECT_FALSE(run.gerapporteerd);
      const TFaseRun& dienst = FaseRuns[run.fase - 1];
      ASSERT_EQ(run.knopen, dienst.knopen);
      for (int c = 0; c <= run.knopen; ++c) {
        ASSERT_EQ(run.waterLinks[c], dienst.waterLinks[c]) << "phase " << run.fase << ", node " << c;
        ASSERT_EQ(run.waterRechts[c], dienst.waterRechts[c]) << "phase " << run.fase << ", node " << c;
      }
    }
    // Phase k is computed again k - 1 + 1 times (once per combination in
    // approach 1) for every phase reached.
    EXPECT_GE(herhaald, n);
    if (uitkomst == TRekenUitkomst::Voltooid) continue;
    EXPECT_EQ(uitkomst, TRekenUitkomst::Gestopt);
    ASSERT_FALSE(opname.meldingen.empty());
    const std::string& melding = opname.meldingen.back().tekst;
    EXPECT_EQ(melding.find(ResourceLocalizer::GetString(6761)), std::string::npos) << melding;
    const std::string factoren =
        benadering == 1 ? TekstMet(6763, {"1", std::to_string(LopendeRun().Pass.Toestand.Combinatie)}) : TekstMet(6762, {std::to_string(benadering)});
    EXPECT_NE(melding.find(factoren), std::string::npos) << melding;
  }
}

TEST_F(WorkedExamples, TheResultTableHoldsEveryPhaseAndNodeOfTheRun) {
  // The simple example: classic, one length, every phase once: one row per
  // phase and node after the header; the moment column is the store's.
  Maken(Voorbeelden().front());
  Berekenen(Voorbeelden().front(), false);
  std::ostringstream uit;
  SchrijvenResultaatCsv(Runresultaat(), uit);
  const auto regels = Regels(uit.str());
  ASSERT_FALSE(regels.empty());
  EXPECT_EQ(std::count(regels[0].begin(), regels[0].end(), ','), 16);
  const int N = LopendeRun().Toestand.AantalKnopen[1];
  ASSERT_EQ(static_cast<int>(regels.size()), 1 + AantalBouwfasen * N);
  const std::string& laatste = regels.back();
  std::istringstream velden(laatste);
  std::vector<std::string> v;
  for (std::string veld; std::getline(velden, veld, ',');) v.push_back(veld);
  ASSERT_EQ(v.size(), 17u);
  EXPECT_EQ(v[0], "without_factors");
  EXPECT_EQ(v[16], "classic\r");
  EXPECT_EQ(std::stoi(v[3]), AantalBouwfasen);
  EXPECT_EQ(std::stoi(v[4]), N);
  EXPECT_EQ(std::stod(v[5]), LopendeRun().Toestand.KnoopAfstand[1][N]);
  EXPECT_EQ(std::stod(v[7]), LopendeRun().Opslagen.ResultaatMoment[1][1][1][AantalBouwfasen][N]);
}

// The rows of the result table with the wall's first length, in the units
// and form of the report.
TKnoopTabellen KnoopTabellenCsv(const std::string& csv) {
  TKnoopTabellen uit;
  const auto regels = Regels(csv);
  for (std::size_t i = 1; i < regels.size(); ++i) {
    std::istringstream velden(regels[i]);
    std::vector<std::string> v;
    for (std::string veld; std::getline(velden, veld, ',');) v.push_back(veld);
    EXPECT_EQ(v.size(), 17u) << regels[i];
    if (v.size() != 17) continue;
    EXPECT_EQ(v[2], "1");
    const auto d = [&](int k) { return std::stod(v[k]); };
    const double positie = Rekenopties.NiveausTovNAP ? Wand.BovenkantWandNAP - d(5) : d(5);
    auto& tabel = uit[{v[0] == "without_factors" ? 1 : 2, std::stoi(v[1]), std::stoi(v[3])}];
    tabel.push_back({positie, d(6) * 1000, d(7), d(8), d(9), d(10), d(11), d(12)});
    EXPECT_EQ(std::stoi(v[4]), static_cast<int>(tabel.size())) << "nodes in order from 1";
  }
  return uit;
}

TEST_F(WorkedExamples, EveryResultTableRowIsTheNodeTheReportShows) {
  // The diaphragm-wall example under design approach 3 and 1: the pass with
  // partial factors lays a node mesh of its own (its water levels differ),
  // so a row of the pass without factors that took its depth from the last
  // mesh stood up to 0.16 m from the node whose values it carries. The
  // underwater-concrete example under design approach 1: its prestressed
  // anchor gives a third combination (A2 + M1 + R4), a block of its own in
  // the report whose rows the table lacked. Every row of the table is
  // compared with the report's node table of its pass, combination and
  // phase: the same nodes in the same order, each value within the report's
  // three digits; every block of the report is in the table.
  const struct {
    const TVoorbeeld& v;
    int benadering, blokken;  // per phase: the pass without factors and the factored ones
  } gevallen[] = {{Voorbeelden()[4], 3, 2}, {Voorbeelden()[4], 1, 3}, {Voorbeelden()[3], 1, 4}};
  ASSERT_EQ(Voorbeelden()[4].bestand, "ExampleDiaphragmWall.ormjob");
  ASSERT_EQ(Voorbeelden()[3].bestand, "ExampleUnderWaterConcrete.ormjob");
  for (const auto& [v, benadering, blokken] : gevallen) {
    SCOPED_TRACE(v.bestand + " " + std::to_string(benadering));
    Maken(v);
    const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      Rekenopties.KlassiekeCoefficienten = false;
      EurocodeInstellingen.OntwerpMethode = static_cast<std::uint8_t>(benadering);
    }));
    std::ostringstream csv;
    SchrijvenResultaatCsv(Runresultaat(), csv);
    const TKnoopTabellen rapport = KnoopTabellenRapport(regels), tabel = KnoopTabellenCsv(csv.str());
    EXPECT_EQ(rapport.size(), static_cast<std::size_t>(AantalBouwfasen * blokken));
    ASSERT_EQ(tabel.size(), rapport.size());
    // The report's third combination is called so in every phase's results
    // and in the input echo, never a second "Combination 2" anywhere.
    const auto regelsMet = [&](const std::string& tekst) {
      return std::count_if(regels.begin(), regels.end(), [&](const std::string& r) { return r.find(tekst) != std::string::npos; });
    };
    EXPECT_EQ(regelsMet("3: A2 \"+\" M1 \"+\" R4"), blokken == 4 ? AantalBouwfasen + 1 : 0);
    EXPECT_EQ(regelsMet("A2 \"+\" M1 \"+\" R4"), regelsMet("3: A2 \"+\" M1 \"+\" R4"));
    // Each row names its block.
    for (const std::string& r : Regels(csv.str()))
      if (r.rfind("with_factors,3,", 0) == 0) {
        EXPECT_EQ(r.substr(r.rfind(',') + 1), "DA1_C3_A2+M1+R4_prestressed_anchors\r");
      }
    int rijen = 0;
    for (const auto& [sleutel, rij] : rapport) {
      SCOPED_TRACE("pass " + std::to_string(sleutel[0]) + " combination " + std::to_string(sleutel[1]) +
                   " phase " + std::to_string(sleutel[2]));
      ASSERT_EQ(tabel.count(sleutel), 1u);
      const std::vector<TKnoopRij>& t = tabel.at(sleutel);
      ASSERT_EQ(t.size(), rij.size());
      for (std::size_t n = 0; n < rij.size(); ++n, ++rijen)
        for (std::size_t k = 0; k < rij[n].size(); ++k)
          EXPECT_NEAR(t[n][k], rij[n][k], 0.005 * std::fabs(rij[n][k]) + 1e-12)
              << "node " << n + 1 << " column " << k;
    }
    EXPECT_GT(rijen, 1000);
  }
}

TEST_F(WorkedExamples, InputBeyondTheFormulasStopsTheRunNamingThePhaseAndTheValue) {
  // Values no window takes, as a file can hold them, in the sand layer of
  // both sides: the run stops with an arithmetic error in the first phase and
  // says which value or which operation; its report ends at the stop and
  // holds no INF or NAN.
  const TVoorbeeld& v = Voorbeelden().front();
  const std::string uitleg =
      " The input gives values outside the range where the formulas hold: check the input of this phase. The "
      "report ends where the calculation stopped.";
  const std::string passief =
      "The calculation stopped in phase 1: the result \"Max. total Passive force\" is not a "
      "finite number.";
  using Veld = LAAG TGrondlagen::*;
  struct Geval {
    const char* naam;
    Veld links, rechts;
    double waarde;
    std::string melding;
  } gevallen[] = {
      {"wall friction", &TGrondlagen::DeltaPassiefLinks, &TGrondlagen::DeltaPassiefRechts, -1e6, passief + uitleg},
      {"cohesion", &TGrondlagen::CohesieLinks, &TGrondlagen::CohesieRechts, 1e308, passief + uitleg},
      {"phi", &TGrondlagen::PhiLinks, &TGrondlagen::PhiRechts, 90,
       "The calculation stopped in phase 1: a division by zero." + uitleg},
  };
  for (const Geval& c : gevallen) {
    for (bool rtf : {true, false}) {
      SCOPED_TRACE(std::string(c.naam) + (rtf ? " rtf" : " plain"));
      Maken(v);
      platform::OpnameKoppeling opname;
      platform::HaakBlok blok(opname);
      const std::string rapport = Berekenen(v, rtf, TRekenUitkomst::Rekenfout, [&] {
        (Grondlagen.*c.links)[1][1] = c.waarde;
        (Grondlagen.*c.rechts)[1][1] = c.waarde;
      });
      ASSERT_EQ(opname.meldingen.size(), 1u);
      EXPECT_EQ(opname.meldingen[0].tekst, c.melding);
      EXPECT_EQ(rapport.find("INF"), std::string::npos);
      EXPECT_EQ(rapport.find("NAN"), std::string::npos);
      EXPECT_NE(rapport.find("Surface level right side"), std::string::npos) << "the report keeps what came before";
      // Nor does the table of results the stopped run leaves.
      std::ostringstream tabel;
      SchrijvenResultaatCsv(Runresultaat(), tabel);
      const std::string waarden = tabel.str().substr(tabel.str().find('\n'));  // below the column names
      for (const char* woord : {"inf", "nan"}) EXPECT_EQ(waarden.find(woord), std::string::npos) << woord;
    }
  }
}

TEST_F(WorkedExamples, AFullDiskKeepsTheEarlierReportAndTableAndNamesTheReason) {
  // A run on a disk that fills up while the echo is written, or only at the
  // report's very last byte, and a table saved on that disk: the report and
  // the table of the earlier run stay whole, no temporary file is left, and
  // the message names the file and the reason.
  const TVoorbeeld& v = Voorbeelden().front();
  Maken(v);
  const std::string eerder = Berekenen(v, true);
  const std::string csv = (map_ / "results.csv").string();
  OpslaanResultaatCsv(Runresultaat(), csv);
  const std::string tabel = golden::Lezen(csv);
  const std::string rapport = RapportnaamRun();

  struct Geval {
    long long ruimte;
    TRekenUitkomst uitkomst;
  };
  const Geval gevallen[] = {
      {100, TRekenUitkomst::NietGestart},
      {static_cast<long long>(eerder.size()) - 1, TRekenUitkomst::RapportMislukt},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.ruimte);
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    platform::VeiligSchrijvenLimiet = g.ruimte;
    Berekenen(v, true, g.uitkomst);
    std::string csvFout;
    // The table is smaller than the report: it too misses its last byte.
    platform::VeiligSchrijvenLimiet = std::min(g.ruimte, static_cast<long long>(tabel.size()) - 1);
    try {
      OpslaanResultaatCsv(Runresultaat(), csv);
    } catch (const platform::BestandFout& e) {
      csvFout = e.what();
    }
    platform::VeiligSchrijvenLimiet = -1;
    EXPECT_EQ(golden::LezenRapport(rapport, map_), eerder);
    EXPECT_EQ(golden::Lezen(csv), tabel);
    for (const auto& e : fs::directory_iterator(map_))
      EXPECT_NE(e.path().filename().string().rfind(".~", 0), 0u) << e.path();
    // A file problem, told as one, as the run's last word (the run's own
    // warnings come before it).
    ASSERT_FALSE(opname.meldingen.empty());
    EXPECT_EQ(opname.meldingen.back().tekst,
              "The report " + rapport + " could not be written: No space left on device. The earlier report is kept.");
    EXPECT_EQ(csvFout, "Cannot write " + csv + ": No space left on device");
  }
}


// The project read made a series of wall lengths: Start, then Extra more,
// Stap apart.
void AlsReeks(double Start, double Stap, int Extra) {
  Wand.LengteKeuze = 2;
  Wand.StartLengteWand = Start;
  Wand.DeltaLengteWand = Stap;
  Wand.AantalLengten = Extra;
}

// The wall lengths of the phase blocks of a report, as their length lines
// give them.
std::vector<double> BlokLengten(const std::vector<std::string>& Regels) {
  const std::string t = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(855));
  std::vector<double> uit;
  for (const std::string& r : Regels)
    if (r.rfind(t, 0) == 0) uit.push_back(std::stod(r.substr(t.size())));
  return uit;
}
bool HeeftLengte(const std::vector<std::string>& Regels, double Lengte) {
  const auto l = BlokLengten(Regels);
  return std::any_of(l.begin(), l.end(), [&](double x) { return std::fabs(x - Lengte) < 1e-9; });
}

// The lines that start with text Tekst.
std::vector<std::string> RegelsMet(const std::vector<std::string>& Regels, int Tekst) {
  const std::string t = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(Tekst));
  std::vector<std::string> uit;
  for (const std::string& r : Regels)
    if (r.rfind(t, 0) == 0) uit.push_back(r);
  return uit;
}

// Text n as the report writes it, and whether a line starts with it.
std::string RapportTekst(int n) { return platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(n)); }
bool BegintMet(const std::string& Regel, int n) { return Regel.rfind(RapportTekst(n), 0) == 0; }

// The lines of a plain-text report without their carriage returns.
std::vector<std::string> ZonderCR(std::vector<std::string> Regels) {
  for (auto& r : Regels)
    if (!r.empty() && r.back() == '\r') r.pop_back();
  return Regels;
}

// The phase blocks of a report (lines without their carriage returns), from
// the first on, without blank lines, phi-c sections (their heading up to the
// next phase or the end line) and the remark that the wall does not fail:
// what a run with the phi-c reduction ticked shares with the run without it.
std::vector<std::string> FaseBlokken(const std::vector<std::string>& Regels) {
  std::vector<std::string> uit;
  bool fasen = false, phiC = false;
  for (const std::string& r : Regels) {
    fasen = fasen || BegintMet(r, 844);
    if (BegintMet(r, 910)) phiC = true;
    if (BegintMet(r, 844) || BegintMet(r, 823)) phiC = false;
    if (!fasen || phiC || r.empty() || BegintMet(r, 915) || BegintMet(r, 1065) || BegintMet(r, 1066)) continue;
    uit.push_back(r);
  }
  return uit;
}

// A stand-in for the stability of the phi-c reduction's trials where Geldt
// says so: the wall holds at every factor, so that the reduction finds no
// failure. Nagegeven counts the trials it answered.
std::function<bool(int, bool&)> GeeftNietMee(std::function<bool()> Geldt, int& Nagegeven) {
  return [Geldt, &Nagegeven](int, bool& stabiel) {
    if (!Geldt()) return false;
    ++Nagegeven;
    stabiel = true;
    return true;
  };
}

// The last line of a report that is not blank.
std::string LaatsteRegel(const std::vector<std::string>& Regels) {
  const auto r = std::find_if(Regels.rbegin(), Regels.rend(), [](const std::string& x) { return !x.empty(); });
  return r == Regels.rend() ? std::string() : *r;
}

TEST_F(WorkedExamples, EveryExampleRunsAsASeriesOfLengthsAndEndsItsReport) {
  // Each built-in example as a series of four lengths, from its own length
  // up in steps of 2 m (the Culmann example from 24 m, as an engineer tried
  // it): every length is reported, the run completes and the report ends
  // once with its end line, the rich text with its closing brace. The
  // Culmann series ended without its end line and counted as stopped.
  std::vector<TVoorbeeld> voorbeelden = Voorbeelden();
  voorbeelden.push_back({"culmann", "ExampleCullmann.ormjob", VoorbeeldCulmann});
  voorbeelden.push_back({"afda", "ExampleAFDA.ormjob", VoorbeeldAFDA});
  for (const TVoorbeeld& v : voorbeelden) {
    SCOPED_TRACE(v.naam);
    Maken(v);
    bool fout = true;
    InlezenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
    const double start = Rekenopties.GekniktMaaiveld ? 24 : Wand.LengteWand;
    for (bool rtf : {true, false}) {
      SCOPED_TRACE(rtf ? "rich text" : "plain text");
      auto regels = Regels(Berekenen(v, rtf, TRekenUitkomst::Voltooid, [&] { AlsReeks(start, 2, 3); }));
      while (!regels.empty() && (regels.back().empty() || regels.back() == "\r")) regels.pop_back();
      ASSERT_GE(regels.size(), 2u);
      const std::string einde = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(823));
      EXPECT_EQ(std::count_if(regels.begin(), regels.end(),
                              [&](const std::string& r) { return r.find(einde) != std::string::npos; }),
                1);
      EXPECT_NE(regels[regels.size() - (rtf ? 2 : 1)].find(einde), std::string::npos);
      if (rtf) {
        EXPECT_EQ(regels.back(), "\\par }\r");
      }
      // Every length has its phase blocks (the length line heads each; read
      // in the plain text). The reliability analysis studies the wall of
      // the input at its own length and reports no phase blocks.
      if (Rekenopties.ProbabilistischeBerekening) continue;
      for (int k = 0; k <= 3 && !rtf; ++k) EXPECT_TRUE(HeeftLengte(regels, start + 2 * k)) << "no block of length " << start + 2 * k;
    }
  }
}

TEST_F(WorkedExamples, PhiCReductionOverASeriesLeavesEveryLengthItsWallFriction) {
  // The phi-c reduction runs after the last phase of each length and only
  // adds its section: every phase block of every length gives the vertical
  // forces (wall friction) of the same series run without it, and they are
  // not nought. The simple example and the Culmann example, whose
  // reduction recomputes the wedges.
  for (const TVoorbeeld& v : {Voorbeelden().front(), TVoorbeeld{"culmann", "ExampleCullmann.ormjob", VoorbeeldCulmann}}) {
    SCOPED_TRACE(v.naam);
    Maken(v);
    const auto krachten = [&](bool phiC) {
      const auto regels = Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
        AlsReeks(Rekenopties.GekniktMaaiveld ? 24 : Wand.LengteWand, 2, 2);
        phiC_ = phiC;
      }));
      phiC_ = false;
      std::vector<std::string> k = RegelsMet(regels, 903);
      const auto rechts = RegelsMet(regels, 904);
      k.insert(k.end(), rechts.begin(), rechts.end());
      EXPECT_EQ(RegelsMet(regels, 910).size(), phiC ? 3u : 0u);
      return k;
    };
    const auto zonder = krachten(false), met = krachten(true);
    ASSERT_EQ(zonder.size(), static_cast<std::size_t>(2 * 3 * AantalBouwfasen));
    EXPECT_EQ(met, zonder);
    for (const std::string& r : met) EXPECT_EQ(r.find("0.000000E+00"), std::string::npos) << r;
  }
}

TEST_F(WorkedExamples, APhaseThatFailsWithPhiCTickedStopsTheRunAsWithoutIt) {
  // The simple example on a 12 m wall: a phase finds no equilibrium. Ticking
  // the phi-c reduction changes nothing of that: one message, in the box,
  // as the report's last words and in the log, the same as without it but
  // for the sentence that the reduction was not carried out, and the run
  // counts as stopped.
  TVoorbeeld v = Voorbeelden().front();
  Maken(v);
  bool fout = true;
  InlezenProjectBestand((map_ / v.bestand).string(), fout);
  ASSERT_FALSE(fout);
  Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = 12;
  WegschrijvenProjectBestand((map_ / v.bestand).string(), fout);
  ASSERT_FALSE(fout);
  std::vector<std::string> meldingen;
  for (bool phiC : {false, true}) {
    SCOPED_TRACE(phiC ? "phi-c ticked" : "without phi-c");
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    const std::string rapport =
        Berekenen(
            v, false, TRekenUitkomst::Gestopt, [this, phiC] { phiC_ = phiC; }, &BouwfaseBerekenen);
    phiC_ = false;
    ASSERT_EQ(opname.meldingen.size(), 1u);
    const std::string& melding = opname.meldingen[0].tekst;
    EXPECT_EQ(melding.rfind("The calculation stopped in construction phase ", 0), 0u) << melding;
    EXPECT_NE(rapport.find(platform::Utf8NaarWindows1252Leesbaar(melding) + "\r\n"), std::string::npos);
    ASSERT_GE(opname.voortgang.size(), 2u);
    EXPECT_NE(std::find(opname.voortgang.begin(), opname.voortgang.end(), melding), opname.voortgang.end());
    EXPECT_EQ(opname.voortgang.back(), ResourceLocalizer::GetString(954));
    meldingen.push_back(melding);
  }
  // With the reduction ticked the stop says it was not carried out.
  EXPECT_EQ(meldingen[0] + " " + ResourceLocalizer::GetString(7797), meldingen[1]);
}

TEST_F(WorkedExamples, APhiCReductionThatFindsNoFailureIsOneLengthsResult) {
  // The simple example as a series of three lengths with the phi-c
  // reduction ticked. At the second length the wall holds at every factor:
  // at the first trial, 0.99, and at the floor. The other lengths run their
  // own reduction on the real wall. That second length's outcome is the remark that the
  // wall does not fail, between its phases and the third length's; the
  // series goes on, the run completes and the report ends once, with the
  // end line. Nothing of the reduction reaches another length: taken out
  // the phi-c sections and the remark, the phase blocks are those of the
  // same series without phi-c, line for line.
  const TVoorbeeld& v = Voorbeelden().front();
  Maken(v);
  double lengte = 0;
  const auto bereken = [&](bool phiC) {
    auto regels = ZonderCR(Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
      lengte = Wand.LengteWand;
      AlsReeks(lengte, 2, 2);
      phiC_ = phiC;
    })));
    phiC_ = false;
    return regels;
  };
  int nagegeven = 0;
  testprojecten::ProefDiensten().PhiCToets = GeeftNietMee([] { return LopendeRun().Toestand.LengteVariant == 2; }, nagegeven);
  const auto met = bereken(true);
  testprojecten::ProefDiensten().PhiCToets = nullptr;
  const auto zonder = bereken(false);
  EXPECT_EQ(nagegeven, 2);

  const auto eerste = [&](int n, double l) {
    for (std::size_t i = 0; i < met.size(); ++i)
      if (BegintMet(met[i], n) && (l == 0 || std::fabs(std::stod(met[i].substr(RapportTekst(n).size())) - l) < 1e-9))
        return i;
    return met.size();
  };
  for (int k = 0; k <= 2; ++k) EXPECT_TRUE(HeeftLengte(met, lengte + 2 * k)) << "no block of length " << lengte + 2 * k;
  EXPECT_EQ(RegelsMet(met, 1065).size(), 1u);
  EXPECT_EQ(RegelsMet(met, 910).size(), 2u);
  const std::size_t opmerking = eerste(1065, 0);
  EXPECT_GT(opmerking, eerste(855, lengte + 2));
  EXPECT_LT(opmerking, eerste(855, lengte + 4));
  EXPECT_EQ(LaatsteRegel(met), RapportTekst(823));
  EXPECT_EQ(RegelsMet(met, 823).size(), 1u);

  const auto a = FaseBlokken(met), b = FaseBlokken(zonder);
  EXPECT_GT(b.size(), 100u);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i;
}

TEST_F(WorkedExamples, UnderDesignApproachesPhiCFollowsThePassWithoutFactorsOnce) {
  // The simple example under the EN 1997 factors with the phi-c reduction
  // ticked. The reduction is a safety factor on the characteristic soil
  // strength: it runs once, after the last phase of the pass without
  // factors, and its section stands between that pass's last block and the
  // first factored block. The factored passes are computed and reported
  // after it: taken out the phi-c section, the report is the one of the run
  // without phi-c line for line, so the reduction gave the soil its strength
  // back. Every approach carries the wall through every pass, as without
  // phi-c. The report ends once, with the end line. The pass without
  // factors is the same in every case, and so is its phi-c section: the
  // phase-by-phase mode makes no reduction of its own in the passes it does
  // not report. A reduction that finds no failure (the wall holds at the
  // floor of 0.001, as in the series above) puts its remark where the section would stand and does not end
  // the report either. A series of two lengths makes a reduction for each
  // length, after that length's pass without factors.
  struct TGeval {
    int benadering;
    bool alleFasen;
    TRekenUitkomst uitkomst;
    bool geenBezwijken;
    int lengten;
  };
  const TGeval gevallen[] = {{3, true, TRekenUitkomst::Voltooid, false, 1},
                             {3, false, TRekenUitkomst::Voltooid, false, 1},
                             {2, true, TRekenUitkomst::Voltooid, false, 1},
                             {1, false, TRekenUitkomst::Voltooid, false, 1},
                             {3, true, TRekenUitkomst::Voltooid, true, 1},
                             {3, true, TRekenUitkomst::Voltooid, false, 2}};
  std::vector<std::string> eerstePhiC;
  int nagegeven = 0;
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE("approach " + std::to_string(g.benadering) + (g.alleFasen ? ", all phases" : ", phase by phase") +
                 (g.geenBezwijken ? ", no failure" : "") + ", lengths " + std::to_string(g.lengten));
    nagegeven = 0;
    testprojecten::ProefDiensten().PhiCToets = GeeftNietMee([&g] { return g.geenBezwijken; }, nagegeven);
    TVoorbeeld v = Voorbeelden().front();
    MetPartieleFactoren(v, g.benadering, g.alleFasen);
    if (HasFatalFailure()) return;
    const auto bereken = [&](bool phiC) {
      auto regels = ZonderCR(Regels(Berekenen(v, false, g.uitkomst, [this, &g, phiC] {
        if (g.lengten > 1) AlsReeks(Wand.LengteWand, 2, g.lengten - 1);
        phiC_ = phiC;
      })));
      phiC_ = false;
      return regels;
    };
    const auto met = bereken(true), zonder = bereken(false);

    // The report read as its pass headings and phi-c outcomes, a run of
    // equal ones taken as one: per length the blocks without factors (Z),
    // the reduction (P), the factored blocks (F).
    const int uitkomst = g.geenBezwijken ? 1065 : 910;
    std::string volgorde;
    for (const std::string& r : met) {
      const char c = BegintMet(r, 1773) ? 'Z' : BegintMet(r, 2025)                    ? 'F'
                                            : BegintMet(r, 910) || BegintMet(r, 1065) ? 'P'
                                                                                      : 0;
      if (c != 0 && (volgorde.empty() || volgorde.back() != c)) volgorde += c;
    }
    std::string verwacht;
    for (int k = 0; k < g.lengten; ++k) verwacht += "ZPF";
    EXPECT_EQ(volgorde, verwacht);
    EXPECT_EQ(RegelsMet(met, uitkomst).size(), static_cast<std::size_t>(g.lengten));
    EXPECT_EQ(RegelsMet(met, 1773).size(), static_cast<std::size_t>(g.lengten * AantalBouwfasen));
    EXPECT_EQ(RegelsMet(met, 2025).size(), RegelsMet(zonder, 2025).size());
    EXPECT_EQ(RegelsMet(met, 823).size(), 1u);
    EXPECT_EQ(LaatsteRegel(met), LaatsteRegel(zonder));
    EXPECT_EQ(LaatsteRegel(met), RapportTekst(823));

    const auto a = FaseBlokken(met), b = FaseBlokken(zonder);
    EXPECT_GT(b.size(), 100u);
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i;

    if (g.geenBezwijken) {
      EXPECT_EQ(nagegeven, 2);
      continue;
    }
    // The (first length's) section: from its heading to the next phase
    // block.
    std::vector<std::string> sectie;
    const auto kop = std::find_if(met.begin(), met.end(), [](const std::string& r) { return BegintMet(r, 910); });
    for (auto i = kop; i != met.end() && !BegintMet(*i, 844); ++i) sectie.push_back(*i);
    EXPECT_GT(sectie.size(), 5u);
    if (eerstePhiC.empty()) eerstePhiC = sectie;
    EXPECT_EQ(sectie, eerstePhiC);
  }
}

// Ka, K0, Kp and both cohesion terms of every row of phases Van..Tot, left
// side then right, as the soil tables hold them; on a bent surface then the
// wedges' coefficients of those phases at every step, of the length in hand.
std::vector<double> Labdas(TRekenrun& Run, int Van, int Tot) {
  std::vector<double> uit;
  if (Rekenopties.GekniktMaaiveld)
    for (const TRunopslagen& O = LopendeRun().Opslagen;
         const TFictieveLabda* t : {&O.FictieveLabdaActiefLinks, &O.FictieveLabdaPassiefLinks, &O.FictieveLabdaNeutraalLinks,
                                    &O.FictieveLabdaActiefRechts, &O.FictieveLabdaPassiefRechts, &O.FictieveLabdaNeutraalRechts})
      for (int p = Van; p <= Tot; ++p)
        for (int k = 0; k <= MaxCulmannStappen; ++k) uit.push_back((*t)[LopendeRun().Toestand.LengteVariant][p][k]);
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
    for (int p = Van; p <= Tot; ++p)
      for (int l = 0; l <= Z.AantalLagen[p]; ++l) {
        const TLabdaWaarden w = LezenLabdas(Z, p, l);
        uit.insert(uit.end(), {w.Ka, w.K0, w.Kp, w.CohesieTermActief, w.CohesieTermPassief});
      }
  }
  return uit;
}

// The coefficients of every row of phase p computed afresh by a direct call
// of the static or the earthquake routine, from the strengths the soil
// tables hold now. With Bestaan the rows whose coefficients do not exist
// clear it; without it they fail the test.
std::vector<double> LabdasDirect(TRekenrun& Run, int p, bool Aardbeving, bool* Bestaan = nullptr) {
  std::vector<double> uit;
  for (Zijde zijde : {Zijde::Links, Zijde::Rechts}) {
    const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
    const double theta = Z.HellingTeken * Wand.HellingWand;
    for (int l = 0; l <= Z.AantalLagen[p]; ++l) {
      TLabdaWaarden w = LezenLabdas(Z, p, l);
      bool fout = false;
      std::string melding;
      const double foc = OverconsolidatieFactor(Z, p, l);
      if (Aardbeving)
        BerekenenLabdasLaagAardbeving(RekenkaderRun(LopendeRun()), p, l, Z, theta, Z.DynamischDoorlatend[l], Z.Phi, Z.DeltaActief, true, foc, w,
                                      fout, melding);
      else
        BerekenenLabdasLaag(RekenkaderRun(LopendeRun()), p, l, Z, theta, foc, w, fout, melding);
      if (Bestaan != nullptr)
        *Bestaan = *Bestaan && !fout;
      else
        EXPECT_FALSE(fout) << melding;
      uit.insert(uit.end(), {w.Ka, w.K0, w.Kp, w.CohesieTermActief, w.CohesieTermPassief});
    }
  }
  return uit;
}

// What the phi-c reduction of a run did to the coefficients: all phases
// before the phase it follows and after it returned, the reduced phase in
// its first cycle, and the phi of the clay's (row 1) right side then; and
// the cycles that computed the phase where its earthquake coefficients do
// not exist. The run's own soil record as the first cycle found it, and
// whether it was the same, byte for byte, once the reduction was over: the
// cycles reduce a copy.
struct TPhiCLabdas {
  std::vector<double> voor, na, cyclus;
  std::vector<double> statisch, aardbeving;  // the direct calls in that cycle
  double phiKlei = 0;
  int zonderEvenwicht = 0;
  std::unique_ptr<TGrondlagen> grondInCyclus;
  bool grondOngewijzigd = false;
};
TPhiCLabdas PhiCLabdas;

void BerekenenMetPhiCLabdas(TRekenrun& Run, int p) {
  const bool phiC = PhiCNaFase(Run, p);
  if (phiC) PhiCLabdas.voor = Labdas(Run, 1, AantalBouwfasen);
  BouwfaseBerekenen(Run, p);
  if (phiC) PhiCLabdas.na = Labdas(Run, 1, AantalBouwfasen);
  if (phiC && PhiCLabdas.grondInCyclus)
    PhiCLabdas.grondOngewijzigd = std::memcmp(static_cast<const void*>(PhiCLabdas.grondInCyclus.get()), static_cast<const void*>(&Run.Invoer.Grondlagen), sizeof(TGrondlagen)) == 0;
}

TEST_F(WorkedExamples, PhiCCyclesAndTheRestoreGiveThePhaseTheCoefficientsOfItsOwnPass) {
  // The phi-c reduction lowers the strength of the last phase and computes
  // it again. Its coefficients must be those the phase's own pass computes,
  // with the reduced strength: under the design approaches the last phase of
  // the earthquake example takes the earthquake coefficients, and its
  // reduction took the static ones, so its safety factor was that of a wall
  // without the earthquake. The classic run keeps the static coefficients
  // under an earthquake, and so does its reduction. In the first cycle
  // (factor 0.99, the clay's phi 0.99 x 22.5 = 22.275 degrees) the
  // coefficients of the phase are those a direct call of the routine gives
  // for the reduced strengths; after the reduction every phase has the
  // coefficients it had before it, to the bit. The earthquake example's
  // ground acceleration is lowered to 0.5 m/s2: at 2.0 the clay's seismic
  // angle (32 degrees) exceeds its phi, the pass under the design approaches
  // stops before the reduction and the earthquake coefficients of the clay
  // do not exist. At 1.15 m/s2 the clay's seismic angle is
  // atan(17 / 7.19 x 0.1407 / 0.9536) = 19.2 degrees, which the reduced phi
  // passes below a factor of 19.2 / 22.5 = 0.855: such a cycle finds the
  // soil without equilibrium, the wall not stable there, and computes no
  // phase with the active coefficient above the passive one. A wall of 24 m
  // would hold beyond that factor (the phase computed with the coefficients
  // the failing routine left gave 0.77). Its factored passes stop the run.
  // On a bent surface (the Culmann example, 24 m) the restore left the
  // wedges' coefficients of the length at the last cycle's reduced strength.
  struct TGeval {
    const char* naam;
    TVoorbeeld voorbeeld;
    int benadering;  // 0: classic
    bool alleFasen;
    bool aardbeving;  // the coefficients of the last phase's pass
    TRekenUitkomst uitkomst;
    double versnelling = 0.5;  // ground acceleration of the earthquake example, m/s2
    double lengte = 0;         // of the wall, m; 0: the example's
  };
  const TVoorbeeld aardbeving = Voorbeelden()[5], eenvoudig = Voorbeelden().front();
  ASSERT_EQ(aardbeving.bestand, std::string(VoorbeeldAardbevingNaam));
  const TGeval gevallen[] = {
      {"earthquake, classic", aardbeving, 0, true, false, TRekenUitkomst::Voltooid},
      {"earthquake, approach 3", aardbeving, 3, true, true, TRekenUitkomst::Voltooid},
      {"earthquake, approach 1 phase by phase", aardbeving, 1, false, true, TRekenUitkomst::Voltooid},
      {"no earthquake, approach 3", eenvoudig, 3, true, false, TRekenUitkomst::Voltooid},
      {"earthquake beyond the clay, approach 3", aardbeving, 3, true, true, TRekenUitkomst::Gestopt, 1.15, 24},
      {"bent surface, classic", {"culmann", "ExampleCullmann.ormjob", VoorbeeldCulmann}, 0, true, false, TRekenUitkomst::Voltooid, 0.5, 24},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    PhiCLabdas = {};
    testprojecten::ProefDiensten().PhiCToets = [&g, this](int p, bool&) {
      bool bestaan = true;
      if (g.aardbeving) LabdasDirect(LopendeRun(), p, true, &bestaan);
      PhiCLabdas.zonderEvenwicht += bestaan ? 0 : 1;
      if (PhiCLabdas.cyclus.empty()) {
        PhiCLabdas.cyclus = Labdas(LopendeRun(), p, p);
        PhiCLabdas.statisch = LabdasDirect(LopendeRun(), p, false);
        PhiCLabdas.aardbeving = LabdasDirect(LopendeRun(), p, true);
        PhiCLabdas.phiKlei = LopendeRun().Grondlagen().PhiRechts[p][1];
        PhiCLabdas.grondInCyclus = std::make_unique<TGrondlagen>();
        std::memcpy(static_cast<void*>(PhiCLabdas.grondInCyclus.get()), static_cast<const void*>(&LopendeRun().Invoer.Grondlagen), sizeof(TGrondlagen));
        EXPECT_DOUBLE_EQ(LopendeRun().Invoer.Grondlagen.PhiRechts[p][1], PhiCLabdas.phiKlei / 0.99);
      }
      return false;
    };
    if (g.benadering == 0)
      Maken(g.voorbeeld);
    else
      MetPartieleFactoren(g.voorbeeld, g.benadering, g.alleFasen);
    if (HasFatalFailure()) return;
    Berekenen(
        g.voorbeeld, false, g.uitkomst,
        [this, &g] {
          phiC_ = true;
          if (AardbevingsBelasting.Aanwezig) AardbevingsBelasting.ReferentiePiekversnelling = g.versnelling;
          if (g.lengte > 0) Wand.LengteWand = Wand.DamwandEig.LengteSectie[1] = g.lengte;
        },
        &BerekenenMetPhiCLabdas);
    phiC_ = false;
    testprojecten::ProefDiensten().PhiCToets = nullptr;

    ASSERT_FALSE(PhiCLabdas.cyclus.empty()) << "no reduction ran";
    if (AardbevingsBelasting.Aanwezig) {
      EXPECT_DOUBLE_EQ(PhiCLabdas.phiKlei, 0.99 * 22.5);
      // The two routines differ here, so the comparison tells them apart.
      EXPECT_NE(PhiCLabdas.statisch, PhiCLabdas.aardbeving);
    }
    // The wedges of a bent surface have no closed form to call.
    if (!Rekenopties.GekniktMaaiveld) {
      EXPECT_EQ(PhiCLabdas.cyclus, g.aardbeving ? PhiCLabdas.aardbeving : PhiCLabdas.statisch);
    }
    EXPECT_FALSE(PhiCLabdas.voor.empty());
    EXPECT_EQ(PhiCLabdas.na, PhiCLabdas.voor);
    EXPECT_TRUE(PhiCLabdas.grondOngewijzigd);
    EXPECT_EQ(PhiCLabdas.zonderEvenwicht, 0);
    if (g.versnelling > 1) {
      EXPECT_GT(LopendeRun().PhiC.Factor, 0.855);
    }
  }
}

TEST_F(WorkedExamples, AStopInASeriesNamesTheLengthThatStopped) {
  // A series of the simple example from 12 m to its own length: the 12 m
  // wall finds no equilibrium, the series goes on and its own length
  // computes. The message names the length, in English and in Dutch, in the
  // box, the report and the log.
  for (bool nederlands : {false, true}) {
    SCOPED_TRACE(nederlands ? "Dutch" : "English");
    TVoorbeeld v = Voorbeelden().front();
    v.nederlands = nederlands;
    Maken(v);
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    double lengte = 0;
    const std::string rapport = Berekenen(
        v, false, TRekenUitkomst::Gestopt,
        [&] {
          lengte = Wand.LengteWand;
          AlsReeks(12, lengte - 12, 1);
        },
        &BouwfaseBerekenen);
    // One stop message among the warnings after the phases.
    const std::string verwacht = nederlands ? "De berekening is gestopt in bouwfase " : "The calculation stopped in construction phase ";
    std::vector<std::string> stops;
    for (const auto& m : opname.meldingen)
      if (m.tekst.rfind(verwacht, 0) == 0) stops.push_back(m.tekst);
    ASSERT_EQ(stops.size(), 1u);
    const std::string& melding = stops[0];
    EXPECT_NE(melding.find(nederlands ? " bij wandlengte 12.00 m. " : " at wall length 12.00 m. "), std::string::npos)
        << melding;
    EXPECT_NE(rapport.find(platform::Utf8NaarWindows1252Leesbaar(melding) + "\r\n"), std::string::npos);
    EXPECT_NE(std::find(opname.voortgang.begin(), opname.voortgang.end(), melding), opname.voortgang.end());
    // The series went on: the later lengths were reported.
    EXPECT_TRUE(HeeftLengte(Regels(rapport), lengte)) << lengte;
    // The plots draw the series the run computed, from the input it left:
    // its phases, and its lengths from the start, step and count it was
    // given, whatever length it computed last.
    const TRunResultaat& r = Runresultaat();
    EXPECT_EQ(r.AantalBouwfasen(), AantalBouwfasen);
    EXPECT_EQ(r.Wand().LengteKeuze, 2);
    EXPECT_EQ(r.Wand().StartLengteWand, 12);
    EXPECT_EQ(r.Wand().DeltaLengteWand, Wand.DeltaLengteWand);
    EXPECT_EQ(r.Wand().AantalLengten, Wand.AantalLengten);
  }
}

// The phase blocks of a plain-text report grouped by wall length, each
// without its length line and without the report's end line: a block runs
// from its phase heading to the next one, and its length is the one its
// length line gives, or Enkel in a report of one length. Keyed by the
// length in millimetres.
std::map<long, std::vector<std::string>> BlokkenPerLengte(const std::vector<std::string>& Regels, double Enkel) {
  std::map<long, std::vector<std::string>> uit;
  const std::string t = RapportTekst(855);
  std::vector<std::string> blok;
  const auto sluiten = [&] {
    double lengte = Enkel;
    for (const std::string& r : blok)
      if (r.rfind(t, 0) == 0) lengte = std::stod(r.substr(t.size()));
    for (const std::string& r : blok)
      if (r.rfind(t, 0) != 0 && !BegintMet(r, 823)) uit[std::lround(lengte * 1000)].push_back(r);
    blok.clear();
  };
  for (const std::string& r : FaseBlokken(Regels)) {
    if (BegintMet(r, 844)) sluiten();
    blok.push_back(r);
  }
  sluiten();
  return uit;
}

TEST_F(WorkedExamples, EachLengthOfASeriesReportsWhatARunOfThatLengthAloneReports) {
  // Every built-in example with phase blocks as a series of three lengths,
  // from its own length up in steps of 2 m (the Culmann example from 24 m):
  // the blocks of each length, the summary of the largest unity checks, the
  // self weight and the vertical balance among them, are line for line
  // those of a run of that length alone. The summary after the second and
  // third lengths repeated the first length's largest unity checks, and a
  // diaphragm wall kept the self weight of its sections' length.
  std::vector<TVoorbeeld> voorbeelden;
  for (const TVoorbeeld& v : Voorbeelden())
    if (!v.nederlands) voorbeelden.push_back(v);
  voorbeelden.push_back({"culmann", "ExampleCullmann.ormjob", VoorbeeldCulmann});
  for (const TVoorbeeld& v : voorbeelden) {
    SCOPED_TRACE(v.naam);
    Maken(v);
    bool fout = true;
    InlezenProjectBestand((map_ / v.bestand).string(), fout);
    ASSERT_FALSE(fout);
    const double start = Rekenopties.GekniktMaaiveld ? 24 : Wand.LengteWand;
    const auto reeks = BlokkenPerLengte(
        ZonderCR(Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] { AlsReeks(start, 2, 2); }))), 0);
    ASSERT_EQ(reeks.size(), 3u);
    for (int k = 0; k <= 2; ++k) {
      const double lengte = start + 2 * k;
      SCOPED_TRACE(lengte);
      const auto los = BlokkenPerLengte(
          ZonderCR(Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] { Wand.LengteWand = lengte; }))), lengte);
      const long sleutel = std::lround(lengte * 1000);
      ASSERT_EQ(los.count(sleutel), 1u);
      ASSERT_EQ(reeks.count(sleutel), 1u);
      const auto &a = reeks.at(sleutel), &b = los.at(sleutel);
      EXPECT_GT(b.size(), 100u);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i << " of length " << lengte;
    }
  }
}

TEST_F(WorkedExamples, ALaterLengthOfAClassicDiaphragmWallSeriesStartsUncracked) {
  // The diaphragm wall example with classic coefficients as a series of
  // three lengths: each length's blocks are line for line those of a run of
  // that length alone. A classic series clears the wall's cracking history
  // once, before its first length; the start of each length cleared which
  // nodes had cracked but not the largest moment each had carried, so that
  // the next length's first phase unloaded from the moments of the length
  // before (22, 22.25 and 22.5 m, lengths a sum of steps gives exactly).
  // A step of 0.001 m is not exact in binary: 14.27 m plus that step was
  // 14.271 m but for its last bits, and its run differed from a run of
  // 14.271 m typed in its round-off (2.16E-12 where the other printed
  // 2.09E-12).
  const TVoorbeeld& v = Voorbeelden()[4];
  ASSERT_EQ(v.bestand, "ExampleDiaphragmWall.ormjob");
  Maken(v);
  // Each series's start, step, and its lengths as typed for single runs;
  // the second without the normal force in the stiffness, the self-weight
  // and the eccentricity of the soil's shear.
  const struct {
    double start, stap;
    double lengten[3];
    bool uit;
  } reeksen[] = {{22, 0.25, {22, 22.25, 22.5}, false}, {14.27, 0.001, {14.27, 14.271, 14.272}, true}};
  for (const auto& r : reeksen) {
    SCOPED_TRACE(r.start);
    const auto klassiek = [&] {
      Rekenopties.KlassiekeCoefficienten = true;
      if (r.uit) Wand.NormaalkrachtInStijfheid = Wand.EigenGewichtDiepwand = Wand.ExcentriteitSchuifkrachtenGrond = false;
    };
    const auto reeks =
        BlokkenPerLengte(ZonderCR(Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] { klassiek(); AlsReeks(r.start, r.stap, 2); }))), 0);
    ASSERT_EQ(reeks.size(), 3u);
    for (const double lengte : r.lengten) {
      SCOPED_TRACE(lengte);
      const auto los = BlokkenPerLengte(ZonderCR(Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [&] {
                                          klassiek();
                                          Wand.LengteWand = lengte;
                                        }))),
                                        lengte);
      const long sleutel = std::lround(lengte * 1000);
      ASSERT_EQ(los.count(sleutel), 1u);
      ASSERT_EQ(reeks.count(sleutel), 1u);
      const auto &a = reeks.at(sleutel), &b = los.at(sleutel);
      ASSERT_EQ(a.size(), b.size());
      for (std::size_t i = 0; i < a.size(); ++i) ASSERT_EQ(a[i], b[i]) << "line " << i << " of length " << lengte;
    }
  }
}

TEST_F(WorkedExamples, ADiaphragmWallWeighsWhatItsLengthWeighs) {
  // The diaphragm wall example has one section of 22 m, 1.0 m thick, of
  // 24 kN/m3. As a series of 22, 24 and 26 m its self weight is the
  // wall's own at each length, 22 x 24 = 528, 576 and 624 kN/m (the section
  // reaches down to the toe, as its nodes take it), and the required point
  // resistance moves with it: it is the sum of the friction of both sides,
  // the normal force and the self weight printed above it.
  const TVoorbeeld& v = Voorbeelden()[4];
  ASSERT_EQ(v.bestand, "ExampleDiaphragmWall.ormjob");
  Maken(v);
  const auto regels = ZonderCR(Regels(Berekenen(v, false, TRekenUitkomst::Voltooid, [] { AlsReeks(22, 2, 2); })));
  const auto getal = [](const std::string& r, int tekst) { return std::stod(r.substr(RapportTekst(tekst).size())); };
  std::map<long, std::vector<double>> gewichten;
  double lengte = 0, links = 0, rechts = 0, normaal = 0;
  int balansen = 0;
  for (const std::string& r : regels) {
    if (BegintMet(r, 855)) lengte = getal(r, 855);
    if (BegintMet(r, 1992)) links = getal(r, 1992), normaal = 0;
    if (BegintMet(r, 1993)) rechts = getal(r, 1993);
    if (BegintMet(r, 2249)) normaal = getal(r, 2249);
    if (BegintMet(r, 2248)) gewichten[std::lround(lengte)].push_back(getal(r, 2248));
    if (BegintMet(r, 1994)) {
      // The weight line has three digits, the others seven.
      EXPECT_NEAR(getal(r, 1994), links + rechts + normaal + gewichten[std::lround(lengte)].back(), 0.6) << r;
      ++balansen;
    }
  }
  EXPECT_GT(balansen, 0);
  ASSERT_EQ(gewichten.size(), 3u);
  for (const auto& [l, g] : gewichten) {
    SCOPED_TRACE(l);
    ASSERT_FALSE(g.empty());
    for (double x : g) EXPECT_NEAR(x, l * 1.0 * 24, 0.5);
  }
}

TEST_F(WorkedExamples, ThePhiCFactorIsTheOneFreshStartsAtEachTrialGive) {
  // The simple example at 20 m and at its own 22 m with the phi-c
  // reduction. Whether the wall stands at a trial factor is found from a
  // fresh start: a run whose reduction computes the phase at that factor in
  // its very first trial, before any other (its later trials hold without
  // computing). The reduction's own walk (0.99, then the floor 0.0015, then
  // halving the bracket until it is below 1e-4) over those answers gives the
  // factor the real run must report.
  const TVoorbeeld& v = Voorbeelden().front();
  Maken(v);
  for (double lengte : {20.0, 22.0}) {
    SCOPED_TRACE(lengte);
    const auto instellen = [this, lengte] {
      Wand.LengteWand = lengte;
      phiC_ = true;
    };
    std::map<double, bool> staat;
    const auto stabiel = [&](double proef) {
      if (const auto s = staat.find(proef); s != staat.end()) return s->second;
      bool eerste = true, gevonden = false;
      testprojecten::ProefDiensten().PhiCToets = [&](int p, bool& staatStabiel) {
        staatStabiel = true;
        if (!eerste) return true;
        eerste = false;
        // The trial is the computing run's: its reduction, and the phase's
        // start it keeps.
        TRekenrun& Run = LopendeRun();
        const double lus = Run.PhiC.Factor;
        Run.PhiC.Factor = proef;
        bool stop = false, fout = false;
        GrondsterkteReduceren(Run, p, stop);
        EXPECT_TRUE(Rekenopties.LabdasDoorProgramma && !Rekenopties.GekniktMaaiveld);
        LabdasAlleFasen(Run, fout);
        EXPECT_FALSE(stop || fout);
        // Whether the phase stands is its limit problem's, which the
        // computation gathers (where the iteration gives up with an
        // equilibrium in reach, the phase's convex state completes it).
        TGrensProbleem P;
        BouwfaseRekenen(LopendeRun(), p, &P);
        gevonden = P.FaseNr == p && GrensevenwichtHaalbaar(P);
        Run.PhiC.Factor = lus;
        GrondsterkteReduceren(Run, p, stop);
        LabdasAlleFasen(Run, fout);
        return true;
      };
      Berekenen(v, false, TRekenUitkomst::Voltooid, instellen, &BouwfaseBerekenen);
      testprojecten::ProefDiensten().PhiCToets = nullptr;
      phiC_ = false;
      EXPECT_FALSE(eerste);
      return staat[proef] = gevonden;
    };
    double verwacht = 1, valt = 0;
    int cycli = 0;
    const auto proef = [&](double f) {
      ++cycli;
      return stabiel(f);
    };
    if (!proef(0.99)) {
      valt = 0.99;
    } else {
      verwacht = 0.99;
      ASSERT_FALSE(proef(0.0015));
      valt = 0.0015;
    }
    while (verwacht - valt > 1e-4 && cycli <= 250) {
      const double f = (verwacht + valt) / 2;
      (proef(f) ? verwacht : valt) = f;
    }
    ASSERT_LT(verwacht, 0.95);

    Berekenen(v, false, TRekenUitkomst::Voltooid, instellen, &BouwfaseBerekenen);
    phiC_ = false;
    EXPECT_EQ(LopendeRun().PhiC.Factor, verwacht);
    EXPECT_EQ(LopendeRun().PhiC.Cycli, cycli);
  }
}

TEST_F(WorkedExamples, APhaseFoundByTheKinkPathIsReportedAsSuch) {
  // The under-water-concrete example 2 m shorter under design approach 1,
  // its wall at 0.3 of its bending stiffness: the passes of phase 2 (in the
  // pass without factors and in both combinations) and of phase 3 in the
  // first combination do not settle on a balanced state, though
  // equilibrium exists; the kink path (from the phase's start) finds each
  // equilibrium, and the report says so once in each of those blocks. The
  // wall as it is, without factors, settles on its passes and says nothing
  // of the kind.
  const TVoorbeeld& v = *std::find_if(Voorbeelden().begin(), Voorbeelden().end(),
                                      [](const TVoorbeeld& x) { return std::string(x.bestand) == "ExampleUnderWaterConcrete.ormjob"; });
  Maken(v);
  // The kink path's line.
  const std::string knikpad = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(7816));
  const auto rekenen = [&](int methode, double EI) {
    return Berekenen(
        v, false, TRekenUitkomst::Voltooid,
        [methode, EI] {
          Rekenopties.KlassiekeCoefficienten = methode == 0;
          EurocodeInstellingen.OntwerpMethode = methode;
          Wand.LengteWand -= 2;
          Wand.DamwandEig.Traagheidsmoment[1] *= EI;
        },
        &BouwfaseBerekenen);
  };
  const std::string rapport = rekenen(1, 0.3);
  // The phases whose block says it, in the order of the report.
  const std::string kop = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(844));
  std::vector<std::string> fasen;
  std::string fase;
  for (std::size_t i = 0; i < rapport.size();) {
    const auto k = rapport.find(kop, i), m = rapport.find(knikpad, i);
    if (m == std::string::npos) break;
    if (k < m) {
      const auto einde = rapport.find_first_not_of("0123456789", k + kop.size());
      fase = rapport.substr(k + kop.size(), einde - k - kop.size());
      i = einde;
    } else {
      fasen.push_back(fase);
      i = m + 1;
    }
  }
  EXPECT_EQ(fasen, (std::vector<std::string>{"2", "2", "3", "2"}));
  const std::string zonder = rekenen(0, 1);
  EXPECT_EQ(zonder.find(knikpad), std::string::npos);
}

TEST_F(WorkedExamples, ACulmannSeriesUnderDesignApproachesKeepsEachLengthsPasses) {
  // The Culmann example under design approach 3 as a series of 25 and 27 m:
  // at 25 m the pass without factors computes and phase 2 fails in the pass
  // with factors (the factored soil gives way: the wall would move some
  // 2 km); at 27 m it stands. The stop names its length and that pass; the
  // pass without factors is reported as the service situation; the report
  // ends once, after the last length; and the 27 m wall computes as it does
  // when the series starts there: the levels and the pass of the 25 m stop
  // do not reach it.
  const TVoorbeeld v{"culmann", "ExampleCullmann.ormjob", VoorbeeldCulmann};
  const auto bereken = [&](double start, std::vector<std::string>& meldingen) {
    Maken(v);
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    const std::string rapport = Berekenen(
        v, false, start < 27 ? TRekenUitkomst::Gestopt : TRekenUitkomst::Voltooid,
        [&] {
          Rekenopties.KlassiekeCoefficienten = false;
          EurocodeInstellingen.OntwerpMethode = 3;
          AlsReeks(start, 2, 1);
        },
        &BouwfaseBerekenen);
    // Each stop's message is the report's and the log's as well.
    for (const auto& m : opname.meldingen) {
      if (m.tekst.rfind("The calculation stopped", 0) != 0) continue;
      meldingen.push_back(m.tekst);
      EXPECT_NE(rapport.find(platform::Utf8NaarWindows1252Leesbaar(m.tekst) + "\r\n"), std::string::npos) << m.tekst;
      EXPECT_NE(std::find(opname.voortgang.begin(), opname.voortgang.end(), m.tekst), opname.voortgang.end());
    }
    const auto regels = Regels(rapport);
    EXPECT_EQ(RegelsMet(regels, 823).size(), 1u);
    return regels;
  };
  std::vector<std::string> meldingen, verder;
  const auto reeks = bereken(25, meldingen), vanaf27 = bereken(27, verder);
  // The stop says what gave way: the soil, its passive side used up down to
  // the toe, so that a longer wall would help.
  ASSERT_EQ(meldingen.size(), 1u);
  EXPECT_EQ(meldingen[0].rfind("The calculation stopped in construction phase 2 at wall length 25.00 m (pass with the partial "
                               "factors of design approach 3). " +
                                   ResourceLocalizer::GetString(7791),
                               0),
            0u)
      << meldingen[0];
  EXPECT_NE(meldingen[0].find("LEFT side is used up from"), std::string::npos) << meldingen[0];
  EXPECT_NE(meldingen[0].find(" to 25.00 m"), std::string::npos) << meldingen[0];
  EXPECT_NE(meldingen[0].find(ResourceLocalizer::GetString(7796)), std::string::npos) << meldingen[0];
  EXPECT_TRUE(verder.empty());
  EXPECT_FALSE(RegelsMet(reeks, 1773).empty());
  // The lines of the 27 m blocks, from each block's length line to the next
  // phase heading or the report's end line.
  const auto blokken27 = [](const std::vector<std::string>& regels) {
    const std::string lengte = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(855));
    const std::string kop = ResourceLocalizer::GetString(844), einde = ResourceLocalizer::GetString(823);
    std::vector<std::string> uit;
    bool binnen = false;
    for (const std::string& r : regels) {
      if (r.rfind(lengte, 0) == 0) binnen = std::fabs(std::stod(r.substr(lengte.size())) - 27) < 1e-9;
      if (r.rfind(kop, 0) == 0 || r.rfind(einde, 0) == 0) binnen = false;
      if (binnen) uit.push_back(r);
    }
    return uit;
  };
  const auto a = blokken27(reeks), b = blokken27(vanaf27);
  EXPECT_GT(a.size(), 100u);
  EXPECT_EQ(a, b);
}

TEST_F(WorkedExamples, AFailedWedgeAnalysisStopsACulmannSeriesNamingItsLength) {
  // The Culmann example under design approach 3 as a series of 25, 27 and
  // 29 m, its right surface dipping from the fill into the sand at 19 m from
  // the wall: the wedge analysis of phase 1 refuses the slope at the first
  // length. The stop names its phase, its length and its pass in the box,
  // the report and the log, and the series ends there: the later lengths
  // would compute on the levels the stop gave back to the survey datum, a
  // wall 2 m off.
  const TVoorbeeld v{"culmann", "ExampleCullmann.ormjob", VoorbeeldCulmann};
  Maken(v);
  const std::string pad = (map_ / v.bestand).string();
  std::string project = golden::Lezen(pad);
  const std::string punt = "    1.90000000000000E+0001   0.00000000000000E+0000";
  ASSERT_NE(project.find(punt), std::string::npos);
  project.replace(project.find(punt), punt.size(), "    1.90000000000000E+0001  -2.00000000000000E+0000");
  platform::OpslaanVeilig(pad, project);
  platform::OpnameKoppeling opname;
  platform::HaakBlok blok(opname);
  const std::string rapport = Berekenen(
      v, false, TRekenUitkomst::Gestopt,
      [] {
        Rekenopties.KlassiekeCoefficienten = false;
        EurocodeInstellingen.OntwerpMethode = 3;
        AlsReeks(25, 2, 2);
      },
      &BouwfaseBerekenen);
  const std::string melding =
      "The calculation stopped in construction phase 1 at wall length 25.00 m (pass without partial factors). " +
      ResourceLocalizer::GetString(2411) + ".";
  ASSERT_EQ(opname.meldingen.size(), 1u);
  EXPECT_EQ(opname.meldingen[0].tekst, melding);
  EXPECT_NE(rapport.find(melding + "\r\n"), std::string::npos);
  EXPECT_NE(std::find(opname.voortgang.begin(), opname.voortgang.end(), melding), opname.voortgang.end());
  const auto regels = Regels(rapport);
  EXPECT_TRUE(BlokLengten(regels).empty());
  EXPECT_EQ(RegelsMet(regels, 823).size(), 1u);
}

TEST_F(WorkedExamples, TheVerticalBalanceGivesTheUnbalancedUpwardForce) {
  // Each phase block of the simple example, in English and in Dutch: a sum
  // of the two vertical forces above nought is the point resistance needed;
  // below nought it is an upward force nothing holds, given with its size
  // and the remark that the passive wall friction assumed cannot be fully
  // mobilised. The sum is worked out here from the forces the block prints.
  for (const TVoorbeeld& v : {Voorbeelden()[0], Voorbeelden()[1]}) {
    SCOPED_TRACE(v.naam);
    Maken(v);
    const auto regels = Regels(Berekenen(v, false));
    const auto waarde = [](const std::string& r, int tekst) {
      return std::stod(r.substr(platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(tekst)).size()));
    };
    const std::string links = platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(903));
    int boven = 0, onder = 0;
    for (std::size_t i = 0; i + 4 < regels.size(); ++i) {
      if (regels[i].rfind(links, 0) != 0) continue;
      const double som = waarde(regels[i], 903) + waarde(regels[i + 1], 904);
      if (som > 0) {
        ++boven;
        ASSERT_EQ(regels[i + 3].rfind(platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(905)), 0), 0u);
        EXPECT_NEAR(waarde(regels[i + 3], 905), som, 1e-5 * std::fabs(som) + 1e-3);
      } else {
        ++onder;
        ASSERT_EQ(regels[i + 3].rfind(platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(6872)), 0), 0u)
            << regels[i + 3];
        EXPECT_NEAR(waarde(regels[i + 3], 6872), -som, 1e-5 * std::fabs(som) + 1e-3);
        EXPECT_EQ(regels[i + 4].rfind(platform::Utf8NaarWindows1252Leesbaar(ResourceLocalizer::GetString(6873)), 0), 0u);
      }
      EXPECT_EQ(std::count(regels.begin(), regels.end(), ResourceLocalizer::GetString(906) + "\r"), 0);
    }
    // The example has both kinds.
    EXPECT_GT(boven, 0);
    EXPECT_GT(onder, 0);
  }
}


}  // namespace
}  // namespace ormitra
