// The run drivers against the pass table of a run: which phase is computed
// in which pass, with which pass state and which factors, for the classic
// run and the three design approaches, all phases with factors or phase by
// phase, with or without a prestressed anchor, one wall length or three.
// The engine's phase calculation is replaced by a recorder, so the sequence
// is seen whole. Every run must leave the input as it found it (the project
// file written before and after the run is compared), also after a stop.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Projecten.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/PartieleFactoren.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/run/Berekening.h"

namespace ormitra {
namespace {

// What the recorder sees at one phase calculation.
struct TStap {
  int Fase = 0;
  bool Zonder = false, Met = false, Rapporteren = false;
  int Combinatie = 0;      // -1: not looked at
  int WandSet = 0;         // load factor set seen on the wall: 0 none, 1, 2
  int BovenSet = 0;        // and on the surcharge
  bool Ontwerp = false;    // the coefficients hold design strengths (material set 2)
  bool Afwijking = false;  // the levels carry the geometric deviations
  int Lengte = 1;
  friend bool operator==(const TStap&, const TStap&) = default;
};

std::ostream& operator<<(std::ostream& o, const TStap& s) {
  return o << "{fase " << s.Fase << " zonder " << s.Zonder << " met " << s.Met << " rapp " << s.Rapporteren
           << " comb " << s.Combinatie << " wand " << s.WandSet << " boven " << s.BovenSet << " ontwerp "
           << s.Ontwerp << " afw " << s.Afwijking << " lengte " << s.Lengte << "}";
}

// Loads and factors chosen so that each factor set shows in the loads: the
// normal force 100 kN with factors 1.2 (set 1) and 1.1 (set 2), the uniform
// load 10 kN/m² with 1.5 and 1.3; tan phi divided by 1 (set 1) or 1.25
// (set 2).
constexpr double Normaalkracht = 100, Gelijkmatig = 10;

int SetVan(double waarde, double basis, double f1, double f2) {
  if (std::fabs(waarde - basis) < 1e-9) return 0;
  if (std::fabs(waarde - f1 * basis) < 1e-9) return 1;
  if (std::fabs(waarde - f2 * basis) < 1e-9) return 2;
  return -99;
}

std::vector<TStap> Opname;
Reeks<double, 1, MaxBouwfasen> KaKarakteristiek{};
FaseGetal MaaiveldVoor{}, MaaiveldRechtsVoor{}, WaterLinksVoor{}, WaterRechtsVoor{};
int StopBijStap = -1;                        // the call that reports a phase that cannot be computed
TFaseReden StopReden = TFaseReden::Stelsel;  // and how it ended

// The wall lengths seen by the first phase of each length's first pass.
std::vector<double>& Lengten() {
  static std::vector<double> v;
  return v;
}

void Opnemen(TRekenrun& Run, int p) {
  TStap s;
  s.Fase = p;
  s.Zonder = Run.Pass.Toestand.PassZonderFactoren;
  s.Met = Run.Toestand.MetPartieleFactoren;
  s.Rapporteren = Run.Toestand.FaseRapporteren;
  s.Combinatie = Run.Pass.Toestand.Combinatie;
  s.WandSet = SetVan(Run.Invoer.NormaalkrachtWand.Kracht[p], Normaalkracht, 1.2, 1.1);
  s.BovenSet = SetVan(Run.Invoer.VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p], Gelijkmatig, 1.5, 1.3);
  s.Ontwerp = std::fabs(Run.Invoer.Grondlagen.LabdaActiefLinks[p][0] - KaKarakteristiek[p]) > 1e-9;
  s.Afwijking = Run.Invoer.Peilen.MaaiveldLinks[p] != MaaiveldVoor[p] || Run.Invoer.Peilen.MaaiveldRechts[p] != MaaiveldRechtsVoor[p] ||
                Run.Invoer.Peilen.Grondwaterstand[1][p] != WaterLinksVoor[p] || Run.Invoer.Peilen.Grondwaterstand[2][p] != WaterRechtsVoor[p];
  s.Lengte = Run.Toestand.LengteVariant;
  Opname.push_back(s);
  if (static_cast<int>(Opname.size()) == StopBijStap) Run.FaseEinde = {StopReden};
}

enum class Soort { Klassiek,
                   DA1,
                   DA2,
                   DA3 };

struct TGeval {
  const char* naam;
  Soort soort;
  bool alleFasen;
  bool voorspanning;
  int lengten;  // 1, or a series of this many
};

constexpr int Fasen = 3;

// The pass table of a run, written out for one wall length.
std::vector<TStap> VerwachtePassen(const TGeval& g, int lengte) {
  std::vector<TStap> v;
  const auto stap = [&](int p, bool zonder, bool met, bool rapp, int comb, int wand, int boven, bool ontwerp,
                        bool afw) { v.push_back({p, zonder, met, rapp, comb, wand, boven, ontwerp, afw, lengte}); };
  if (g.soort == Soort::Klassiek) {
    for (int p = 1; p <= Fasen; ++p) stap(p, false, false, true, -1, 0, 0, false, false);
    return v;
  }
  const int da = g.soort == Soort::DA1 ? 1 : g.soort == Soort::DA2 ? 2
                                                                   : 3;
  const int nc = g.voorspanning ? 3 : 2;
  // The combination the phases see before the run sets one: the project's.
  const int vooraf = -1;
  for (int p = 1; p <= Fasen; ++p) stap(p, true, false, true, vooraf, 0, 0, false, false);
  if (g.alleFasen) {
    if (da == 1) {
      for (int j = 1; j <= nc; ++j)
        for (int p = 1; p <= Fasen; ++p) stap(p, false, true, true, j, j >= 2 ? 2 : 1, j >= 2 ? 2 : 1, j == 2, true);
    } else {
      for (int p = 1; p <= Fasen; ++p) stap(p, false, true, true, vooraf, 1, da == 3 ? 2 : 1, false, true);
    }
    return v;
  }
  // Phase by phase: the unreported runs (the earlier phases again, and the
  // phase before its factored run) are runs without factors, water and all.
  for (int k = 1; k <= Fasen; ++k) {
    for (int i = 1; i < k; ++i) stap(i, true, false, false, -1, 0, 0, false, false);
    if (da == 1) {
      for (int j = 1; j <= nc; ++j) stap(k, true, false, false, j, 0, 0, false, false);
      for (int j = 1; j <= nc; ++j) stap(k, false, true, true, j, j >= 2 ? 2 : 1, j >= 2 ? 2 : 1, j == 2, false);
    } else {
      stap(k, true, false, false, 1, 0, 0, false, false);
      stap(k, false, true, true, 1, 1, da == 3 ? 2 : 1, false, false);
    }
  }
  return v;
}

class Calculation : public ::testing::Test {
 protected:
  void SetUp() override {
    testprojecten::VastleggenInstellingen();
    testprojecten::Basisproject();
    AantalBouwfasen = Fasen;
    KopierenBouwfase(2, 3, true, true, true, true, true, true);
    for (int p = 1; p <= Fasen; ++p) {
      NormaalkrachtWand.Kracht[p] = Normaalkracht;
      NormaalkrachtWand.Plaats[p] = 0;
      VlakkeBelastingen.GelijkmatigeBelastingAanwezigLinks[p] = true;
      VlakkeBelastingen.GelijkmatigeBelasting.GrootteLinks[p] = Gelijkmatig;
      EurocodeInstellingen.AfwijkingenGeometrie.ExtraKerendeHoogte[p] = 0.5;
      EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingLaagWater[p] = 0.25;
      EurocodeInstellingen.AfwijkingenGeometrie.AfwijkingHoogWater[p] = 0.25;
    }
    Peilen.Grondwaterstand[2][1] = 3;  // a lower and a higher water level in every phase
    Opname.clear();
    StopBijStap = -1;
    StopReden = TFaseReden::Stelsel;
    Rekenrun->Rapport = {};  // no report open
    BouwfaseBerekenenRoutine = &Opnemen;
  }
  void TearDown() override {
    BouwfaseBerekenenRoutine = vorigeRoutine_;
  }

  // Sets the kind of run and the factors, and notes what the recorder
  // compares with.
  void Instellen(const TGeval& g) {
    Rekenopties.KlassiekeCoefficienten = g.soort == Soort::Klassiek;
    auto& e = EurocodeInstellingen;
    e.OntwerpMethode = g.soort == Soort::DA1 ? 1 : g.soort == Soort::DA2 ? 2
                                                                         : 3;
    e.AlleFasenMetFactoren = g.alleFasen;
    Rekenrun->Pass.Toestand.Combinatie = 0;
    Verankering.AnkerTypeVoorspanning[1] = g.voorspanning ? 50 : 0;
    Wand.LengteKeuze = g.lengten > 1 ? 2 : 1;
    Wand.StartLengteWand = 11;
    Wand.DeltaLengteWand = 0.5;
    Wand.AantalLengten = g.lengten - 1;
    // The run starts here: its input as the project stands, and the factors
    // the run sets in it.
    Rekeninvoer.Vullen(InvoerRecords);
    InstellenPartieleFactorenPerFase(Rekeninvoer, Rekenrun->Pass.Factoren);
    for (int p = 1; p <= MaxBouwfasen; ++p) {
      Rekeninvoer.NormaalkrachtWand.Factor[p][1] = 1.2;
      Rekeninvoer.NormaalkrachtWand.Factor[p][2] = 1.1;
      Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[p][1] = 1.5;
      Rekeninvoer.VlakkeBelastingen.GelijkmatigeBelasting.FactorLinks[p][2] = 1.3;
      for (int l = 0; l <= MaxLaagRij; ++l)
        for (GRONDFACTOR* f : {&Rekenrun->Pass.Factoren.FactorPhiLinks, &Rekenrun->Pass.Factoren.FactorPhiRechts}) {
          (*f)[p][l][1] = 1;
          (*f)[p][l][2] = 1.25;
        }
    }
    bool stop = false;
    for (int p = 1; p <= Fasen; ++p) {
      LabdasFase(*Rekenrun, p, 0, 0, false, stop, false);
      KaKarakteristiek[p] = Rekeninvoer.Grondlagen.LabdaActiefLinks[p][0];
      MaaiveldVoor[p] = Peilen.MaaiveldLinks[p];
      MaaiveldRechtsVoor[p] = Peilen.MaaiveldRechts[p];
      WaterLinksVoor[p] = Peilen.Grondwaterstand[1][p];
      WaterRechtsVoor[p] = Peilen.Grondwaterstand[2][p];
    }
    ASSERT_FALSE(stop);
  }

  // The whole project text, the coefficient tables included: the fixture
  // and every pass work the program's coefficients out in the run's input.
  static std::string InvoerTekst() { return ProjectbestandTekst(); }

  // The passes as a run makes them, on the input as it stands now.
  void Uitvoeren(const TGeval& g, bool& stop) {
    TRekenrun& Run = *Rekenrun;
    // The soil and the levels as they stand now; the loads' factors stay as
    // set above.
    Rekeninvoer.Grondlagen = Grondlagen;
    Rekeninvoer.Grondinvoer = Grondinvoer;
    Rekeninvoer.Peilen = Peilen;
    if (g.soort == Soort::Klassiek)
      BerekeningKlassiek(Run, stop);
    else
      BerekeningEurocode(Run, stop);
  }

  // The run Instellen prepares and the passes compute in, and its input.
  const std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;

 private:
  TBouwfaseRoutine vorigeRoutine_ = BouwfaseBerekenenRoutine;
};

const TGeval Gevallen[] = {
    {"klassiek", Soort::Klassiek, true, false, 1},
    {"klassiek_reeks", Soort::Klassiek, true, false, 3},
    {"da1_alle", Soort::DA1, true, false, 1},
    {"da1_alle_voorspanning", Soort::DA1, true, true, 1},
    {"da1_fase", Soort::DA1, false, false, 1},
    {"da1_fase_voorspanning_reeks", Soort::DA1, false, true, 3},
    {"da2_alle", Soort::DA2, true, false, 1},
    {"da2_fase_reeks", Soort::DA2, false, false, 3},
    {"da3_alle_reeks", Soort::DA3, true, false, 3},
    {"da3_fase", Soort::DA3, false, true, 1},
};

TEST_F(Calculation, PassesFollowThePassTableAndLeaveTheInputAsItWas) {
  for (const TGeval& g : Gevallen) {
    SCOPED_TRACE(g.naam);
    SetUp();
    Instellen(g);
    const std::string voor = InvoerTekst();
    bool stop = true;
    Uitvoeren(g, stop);
    EXPECT_FALSE(stop);

    std::vector<TStap> verwacht;
    for (int L = 1; L <= g.lengten; ++L)
      for (const TStap& s : VerwachtePassen(g, L)) verwacht.push_back(s);
    ASSERT_EQ(Opname.size(), verwacht.size());
    for (size_t i = 0; i < verwacht.size(); ++i) {
      TStap s = Opname[i];
      if (verwacht[i].Combinatie < 0) s.Combinatie = -1;
      EXPECT_EQ(s, verwacht[i]) << "phase run " << i + 1;
    }
    // The table's marks do show in the recorded state.
    const auto ergens = [](auto veld) {
      return std::any_of(Opname.begin(), Opname.end(), veld);
    };
    EXPECT_EQ(ergens([](const TStap& s) { return s.Ontwerp; }), g.soort == Soort::DA1);
    EXPECT_EQ(ergens([](const TStap& s) { return s.Afwijking; }), g.soort != Soort::Klassiek && g.alleFasen);
    EXPECT_EQ(ergens([](const TStap& s) { return s.BovenSet == 2; }),
              g.soort == Soort::DA1 || g.soort == Soort::DA3);
    if (g.soort == Soort::DA1) {
      EXPECT_EQ(Rekenrun->Pass.Toestand.AantalCombinaties, g.voorspanning ? 3 : 2);
      EXPECT_TRUE(Rekenrun->Pass.Toestand.LaatsteCombinatie);
    }
    // Every load, level and length as before the run; the pass state back to
    // that of a run without factors.
    EXPECT_EQ(InvoerTekst(), voor);
    EXPECT_FALSE(Rekenrun->Pass.Toestand.PassZonderFactoren);
    EXPECT_FALSE(Rekenrun->Toestand.MetPartieleFactoren);
    EXPECT_TRUE(Rekenrun->Toestand.FaseRapporteren);
    EXPECT_LE(Rekenrun->Toestand.LengteVariant, g.lengten);
  }
}

TEST_F(Calculation, SeriesComputesEachLengthUnderItsOwnIndex) {
  TRekenrun& Run = *Rekenrun;
  // Start 11 m, step 0.5 m, three lengths: 11, 11.5, 12; the end test of the
  // report sees the last one at start + 2 steps.
  const TGeval g{"reeks", Soort::DA2, true, false, 3};
  Instellen(g);
  Lengten().clear();
  BouwfaseBerekenenRoutine = [](TRekenrun& R, int p) {
    Opnemen(R, p);
    if (p == 1 && R.Pass.Toestand.PassZonderFactoren) Lengten().push_back(R.Invoer.Wand.LengteWand);
  };
  bool stop = false;
  BerekeningEurocode(Run, stop);
  EXPECT_EQ(Lengten(), (std::vector<double>{11, 11.5, 12}));
  EXPECT_EQ(Wand.LengteWand, 12);  // the input length, given by Basisproject
}

TEST_F(Calculation, StoppedPhaseEndsThePassesOfItsLengthAndRestoresTheInput) {
  TRekenrun& Run = *Rekenrun;
  // A phase whose state was not found ends its length as one that does not
  // stand: no later phase would have a state to start from.
  for (const TFaseReden reden : {TFaseReden::Stelsel, TFaseReden::GeenGrensevenwicht, TFaseReden::GeenToestand})
    for (const TGeval& g : {TGeval{"da1", Soort::DA1, true, false, 1}, TGeval{"da3_fase", Soort::DA3, false, false, 1},
                            TGeval{"da1_reeks", Soort::DA1, false, false, 3}}) {
      SCOPED_TRACE(testing::Message() << g.naam << " reason " << static_cast<int>(reden));
      SetUp();
      StopReden = reden;
      Rekenrun->Opslagen.WissenResultaten();  // as a run starts
      Instellen(g);
      const std::string voor = InvoerTekst();
      // The fifth phase run of each length cannot be computed: a factored one
      // in the all-phases mode (after 3 unfactored), an unfactored one phase by
      // phase.
      StopBijStap = 5;
      bool stop = false;
      BerekeningEurocode(Run, stop);
      EXPECT_TRUE(stop);
      // A stopped length does not end a series: the next length is computed
      // (and, stopping nowhere else, in full).
      const size_t perLengte = VerwachtePassen(g, 1).size();
      EXPECT_EQ(Opname.size(), g.lengten == 1 ? 5u : 5 + 2 * perLengte);
      // The result store notes the phase whose state was not found where its
      // results would have been: its pass, combination and length.
      const TStap& gestopt = Opname.at(4);
      const int f = gestopt.Zonder ? 1 : 2, c = f == 2 && g.soort == Soort::DA1 ? std::max(1, gestopt.Combinatie) : 1;
      EXPECT_EQ(Rekenrun->Opslagen.FaseZonderToestand[f][c][gestopt.Lengte], reden == TFaseReden::GeenToestand ? gestopt.Fase : 0);
      EXPECT_EQ(InvoerTekst(), voor);
      EXPECT_FALSE(Rekenrun->Pass.Toestand.PassZonderFactoren);
      EXPECT_FALSE(Rekenrun->Toestand.MetPartieleFactoren);
      EXPECT_TRUE(Rekenrun->Toestand.FaseRapporteren);
    }
}

TEST_F(Calculation, CoefficientErrorStopsBothRunsAndClosesTheReport) {
  // A surface steeper than the friction angle: the coefficients of phase 1
  // cannot be computed. No phase may then be computed with the coefficients
  // left from before, and nothing more may be written into the report.
  for (Soort soort : {Soort::Klassiek, Soort::DA2}) {
    for (int lengten : {1, 3}) {
      SetUp();
      const TGeval g{"fout", soort, true, false, lengten};
      Instellen(g);
      Rekeninvoer.Rekenopties.HellendeWandMaaiveld = true;
      Peilen.MaaiveldHellingLinks[1] = 40;
      const std::string voor = InvoerTekst();
      TGeheugenUitvoer rapport;
      Rekenrun->Rapport.Uitvoer = &rapport;
      bool stop = false;
      Uitvoeren(g, stop);
      EXPECT_TRUE(stop);
      EXPECT_TRUE(Opname.empty()) << Opname.size() << " phases computed";
      EXPECT_TRUE(rapport.gesloten);
      EXPECT_TRUE(Rekenrun->Rapport.Afgesloten);
      EXPECT_EQ(InvoerTekst(), voor);
    }
  }
}

TEST_F(Calculation, FlagsOfAStoppedRunDoNotReachTheNextClassicRun) {
  TRekenrun& Run = *Rekenrun;
  // An EN 1997 run stopped in its pass without factors, then a classic run:
  // the classic run must report every phase (FaseRapporteren) without
  // factors, and its report end test must not see a pass without factors.
  const TGeval en{"da1", Soort::DA1, false, false, 1};
  Instellen(en);
  StopBijStap = 2;
  bool stop = false;
  BerekeningEurocode(Run, stop);
  ASSERT_TRUE(stop);
  Opname.clear();
  StopBijStap = -1;
  Rekeninvoer.Rekenopties.KlassiekeCoefficienten = true;
  BerekeningKlassiek(Run, stop);
  ASSERT_EQ(Opname.size(), 3u);
  for (const TStap& s : Opname) {
    EXPECT_TRUE(s.Rapporteren);
    EXPECT_FALSE(s.Met);
    EXPECT_FALSE(s.Zonder);
  }
}

TEST_F(Calculation, FactorsComeFromTheTypedLoadsAndGoIntoTheRunInputOnly) {
  // Applying the factors of a phase twice gives the loads of once; a load of
  // exactly 0 stays 0 and a trapezium load is factored when one end is set.
  // Putting the phase back gives the typed loads again; the input keeps them
  // throughout.
  VlakkeBelastingen.GelijkmatigeBelasting.GrootteRechts[1] = 0;
  VlakkeBelastingen.TrapeziumBelasting.GrootteQ1Links[1] = 0;
  VlakkeBelastingen.TrapeziumBelasting.GrootteQ2Links[1] = 4;
  Rekeninvoer.Vullen(InvoerRecords);
  auto& r = Rekeninvoer.VlakkeBelastingen;
  r.TrapeziumBelasting.FactorLinks[1][2] = 1.3;
  r.GelijkmatigeBelasting.FactorLinks[1][2] = 1.3;
  r.GelijkmatigeBelasting.FactorRechts[1][2] = 1.3;
  const std::string voor = InvoerTekst();
  for (int keer = 0; keer < 2; ++keer) ToepassenFactorenBovenbelasting(*Rekenrun, 1, 3, 1);  // approach 3: set 2
  EXPECT_DOUBLE_EQ(r.GelijkmatigeBelasting.GrootteLinks[1], 13);                             // 1.3 x 10
  EXPECT_EQ(r.GelijkmatigeBelasting.GrootteRechts[1], 0);
  EXPECT_EQ(r.TrapeziumBelasting.GrootteQ1Links[1], 0);           // 1.3 x 0
  EXPECT_DOUBLE_EQ(r.TrapeziumBelasting.GrootteQ2Links[1], 5.2);  // 1.3 x 4
  EXPECT_EQ(InvoerTekst(), voor);
  HerstellenBovenbelasting(*Rekenrun, 1);
  EXPECT_EQ(r.GelijkmatigeBelasting.GrootteLinks[1], 10);
  EXPECT_EQ(r.TrapeziumBelasting.GrootteQ2Links[1], 4);
  EXPECT_EQ(InvoerTekst(), voor);
}

}  // namespace
}  // namespace ormitra
