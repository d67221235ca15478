// Each evaluation of the reliability analysis is the run of a project that
// holds the point's values as its own: the same node model, the same start
// and path, so the same state, verdict and stop. The analysis evaluates a
// sequence of points in one run, each after the one before; every point is
// checked against a fresh deterministic run of the reliability example with
// its values written into the project.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "KnoopTabellen.h"
#include "RekenProef.h"
#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/analyses/Stochasten.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runopslagen.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Bouwfasen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/Berekening.h"

namespace ormitra {
namespace {

using testprojecten::TRekenProef;

class ReliabilityPoints : public TRekenProef {
 public:
  ReliabilityPoints() : TRekenProef("ormitra-afdapunten") {}
};

// A cell of the project's input, in the input records or in a run's input.
using TCel = std::function<double&(TInvoerRecords&)>;
// A point: cells with their values; every other stochast at its mean.
using TPunt = std::vector<std::pair<TCel, double>>;

// What the phase analysed left at a point: whether it stands; where it does
// not, whether its limit problem is feasible and why it has no state; where
// it does, the depth, displacement and moment of every node.
struct TPuntStaat {
  bool staat = false;
  bool haalbaar = true;
  TZonderToestand waarom = TZonderToestand::Geen;
  std::vector<double> diepte, u, M;
};

// The state of the run's last computed phase, where it stands.
void StaatLezen(TRekenrun& Run, TPuntStaat& s) {
  const int L = Run.Toestand.LengteVariant;
  for (int i = 1; i <= Run.Toestand.AantalKnopen[L]; ++i) {
    s.diepte.push_back(Run.Toestand.KnoopAfstand[L][i]);
    s.u.push_back(Run.Knoop.Knopen.VerplaatsingMoot[i]);
    s.M.push_back(Run.Knoop.MomentMoot[i]);
  }
}

// The cell of the input records at the place the stochast S writes into in
// the run's input I.
TCel Cel(const TStochast& S, TRekeninvoer& I) {
  const auto plaats = reinterpret_cast<const char*>(S.Doel) - reinterpret_cast<const char*>(static_cast<TInvoerRecords*>(&I));
  return [plaats](TInvoerRecords& R) -> double& { return *reinterpret_cast<double*>(reinterpret_cast<char*>(&R) + plaats); };
}

// The project read from its file and changed by Aanpassen, as the run of
// the fixture reads it.
void Lezen(const std::function<void()>& Aanpassen) {
  bool fout = true;
  InlezenProjectBestand("ExampleAFDA.ormjob", fout);
  ASSERT_FALSE(fout);
  Aanpassen();
}

// The phase computed at a point by the run's own phase driver.
struct TFaseStappen : TAfdaStappen {
  explicit TFaseStappen(TRekenrun& R) : Run(R) {}
  void FaseDoorrekenen(int Fase, bool& stop) override {
    EenBouwfaseDoorrekenen(Run, Fase);
    stop = Run.FaseEinde.Gestopt();
  }
  TRekenrun& Run;
};

// The reliability analysis of the project in the input records, in a run
// prepared as a probabilistic calculation starts, with the soil mechanism's
// evaluation at the means made; then each point evaluated in turn, after
// the one before, as the analysis evaluates them.
class TEvaluaties {
 public:
  TEvaluaties() {
    TRekeninvoer& I = Run->Invoer;
    I.Vullen(InvoerRecords);
    if (I.Rekenopties.GrondConstantAlleBouwfasen) KopierenGrondNaarAlleBouwfasen(I.Grondlagen, I.Grondinvoer, I.AantalBouwfasen, &Run->Grondresultaten);
    I.Rekenopties.KlassiekeCoefficienten = true;
    WissenResultaten(*Run);
    Run->Toestand.LengteVariant = 1;
    bool Gestopt = false;
    StochastenVerzamelen(*Run, A.Lijst, Gestopt);
    EXPECT_FALSE(Gestopt);
    A.Run_ = Run.get();
    A.Functie = [this](int m, const TStochastenLijst& L) { return WandBetrouwbaarheidsFunctie(*Run, m, L, stappen); };
    A.MechanismeBeginnen(MechanismeGrond);
    A.EvaluerenBijGemiddelden(1, Gestopt);
    EXPECT_FALSE(Gestopt);
    EXPECT_TRUE(A.Evenwicht) << "at the means";
  }
  TEvaluaties(const TEvaluaties&) = delete;
  TEvaluaties& operator=(const TEvaluaties&) = delete;

  // The stochast whose value the run writes into Cel.
  TStochast* Stochast(const TCel& Cel) {
    const double* cel = &Cel(Run->Invoer);
    for (int k = 1; k <= A.Lijst.AantalStochasten; ++k)
      if (A.Lijst.Stochast[k].Doel == cel) return &A.Lijst.Stochast[k];
    return nullptr;
  }

  TPuntStaat Bij(const TPunt& Punt) {
    for (int k = 1; k <= A.Lijst.AantalStochasten; ++k) A.Lijst.Stochast[k].OntwerpWaarde = A.Lijst.Stochast[k].Gemiddelde;
    for (const auto& [cel, x] : Punt) {
      TStochast* s = Stochast(cel);
      EXPECT_NE(s, nullptr);
      if (s != nullptr) s->OntwerpWaarde = s->Tegengesteld ? -x : x;
    }
    bool Gestopt = false;
    A.Evalueren(Gestopt);
    EXPECT_FALSE(Gestopt);
    TPuntStaat s;
    s.staat = A.Evenwicht;
    s.waarom = A.Waarom;
    s.haalbaar = A.Evenwicht || A.ZonderToestand;
    if (s.staat) StaatLezen(*Run, s);
    return s;
  }

  const std::unique_ptr<TRekenrun> Run = std::make_unique<TRekenrun>();
  TFaseStappen stappen{*Run};
  TAfdaAnalyse A;
};

// The phase analysed (the first) as the deterministic run of the project
// changed by Aanpassen computes it, with the point's values as the
// project's own.
TPuntStaat Deterministisch(TRekenProef& proef, const std::function<void()>& Aanpassen, const TPunt& Punt) {
  proef.Rekenen(
      [&] {
        Aanpassen();
        Rekenopties.ProbabilistischeBerekening = false;
        for (const auto& [cel, x] : Punt) cel(InvoerRecords) = x;
      },
      "ExampleAFDA.ormjob");
  TRekenrun& R = LopendeRun();
  const TRunopslagen& O = R.Opslagen;
  TPuntStaat s;
  s.staat = O.FaseGestopt[1][1][1] != 1;
  if (!s.staat) {
    // The run stopped in it: its end and limit problem are the run's last.
    s.haalbaar = GrensevenwichtHaalbaar(R.GrensProbleem);
    s.waarom = ZonderToestandReden(R.FaseEinde, s.haalbaar);
    return s;
  }
  for (int i = 1; i <= O.ResultaatAantalKnopen[1][1][1][1]; ++i) {
    s.diepte.push_back(O.ResultaatKnoopDiepte[1][1][1][1][i]);
    s.u.push_back(O.ResultaatVerplaatsing[1][1][1][1][i]);
    s.M.push_back(O.ResultaatMoment[1][1][1][1][i]);
  }
  return s;
}

// The evaluation's state is the deterministic run's: verdict, reason and,
// where it stands, the node model and the state within 1e-6 of its largest
// value.
void ZelfdeStaat(const TPuntStaat& a, const TPuntStaat& d) {
  EXPECT_EQ(a.staat, d.staat);
  EXPECT_EQ(a.haalbaar, d.haalbaar);
  EXPECT_EQ(static_cast<int>(a.waarom), static_cast<int>(d.waarom));
  if (!a.staat || !d.staat) return;
  ASSERT_EQ(a.diepte.size(), d.diepte.size());
  double uMax = 0, MMax = 0;
  for (std::size_t i = 0; i < d.u.size(); ++i) uMax = std::max(uMax, std::fabs(d.u[i])), MMax = std::max(MMax, std::fabs(d.M[i]));
  for (std::size_t i = 0; i < d.u.size(); ++i) {
    EXPECT_NEAR(a.diepte[i], d.diepte[i], 1e-9) << "node " << i + 1;
    EXPECT_NEAR(a.u[i], d.u[i], 1e-6 * uMax) << "node " << i + 1;
    EXPECT_NEAR(a.M[i], d.M[i], 1e-6 * MMax) << "node " << i + 1;
  }
}

// Every spring of both sides, all phases and rows, at k; at a tenth of
// its own where k is 0.
void Veren(double k) {
  auto& g = Grondlagen;
  for (LAAG* v : {&g.VeerstijfheidBovenRechts, &g.VeerstijfheidOnderRechts, &g.VeerstijfheidBovenLinks, &g.VeerstijfheidOnderLinks})
    for (int p = 1; p <= AantalBouwfasen; ++p)
      for (int r = 0; r <= MaxLaagRij; ++r) (*v)[p][r] = k > 0 ? k : 0.1 * (*v)[p][r];
}

TEST_F(ReliabilityPoints, TheMessageAtTheEndTellsEachReasonOfAPointWithoutAStateApart) {
  // Two points turn over, none moves beyond the wall's length, one stops on
  // a section and three find no state: one sentence for each reason counted,
  // with its count, in the order the report keeps; none for a reason no
  // point had.
  using ResourceLocalizer::GetString;
  TRuntoestand t;
  t.AantalZonderToestand(TZonderToestand::Omslag) = 2;
  t.AantalZonderToestand(TZonderToestand::Doorsnede) = 1;
  t.AantalZonderToestand(TZonderToestand::GeenMethode) = 3;
  const std::string melding = ZonderToestandMelding(t);
  const std::size_t omslag = melding.find(TekstMet(7928, {"2", GetString(7924)}));
  const std::size_t doorsnede = melding.find(TekstMet(7928, {"1", GetString(7926)}));
  const std::size_t geenMethode = melding.find(TekstMet(7829, {"3"}));
  ASSERT_NE(omslag, std::string::npos) << melding;
  ASSERT_NE(doorsnede, std::string::npos) << melding;
  ASSERT_NE(geenMethode, std::string::npos) << melding;
  EXPECT_LT(omslag, doorsnede);
  EXPECT_LT(doorsnede, geenMethode);
  EXPECT_EQ(melding.find(GetString(7925)), std::string::npos) << melding;
  EXPECT_EQ(ZonderToestandMelding(TRuntoestand{}), "");
}

TEST_F(ReliabilityPoints, AtRandomPointsEachEvaluationIsTheDeterministicRunOfItsValues) {
  // Points of every stochast that writes into the project (the soil rows,
  // the surfaces, slopes and water levels) drawn uniformly within three
  // deviations of the means, rounded to a thousandth so that the project
  // holds them exactly, and evaluated one after another, each from the state
  // of the means or of the point before, whichever lies nearer. The node
  // model was once the means' for every point (a surface level of a point
  // moved no node), the passes broke off at ten times the run's criterion,
  // and the anchor of point 11, which asks more than its yield force, did
  // not yield as it does in the run.
  VoorbeeldAFDA();
  const auto geen = [] {};
  Lezen(geen);
  TEvaluaties e;
  std::mt19937 g(146);
  const auto trekking = [&g] { return 6.0 * (static_cast<double>(g()) / 4294967296.0) - 3.0; };
  for (int n = 0; n < 40; ++n) {
    TPunt punt;
    for (int k = 1; k <= e.A.Lijst.AantalStochasten; ++k) {
      const TStochast& s = e.A.Lijst.Stochast[k];
      if (s.Doel == nullptr) continue;
      const double x = std::round(1000 * (s.Gemiddelde + trekking() * s.Spreiding)) / 1000;
      punt.emplace_back(Cel(s, e.Run->Invoer), s.Tegengesteld ? -x : x);
    }
    SCOPED_TRACE(testing::Message() << "point " << n + 1);
    const TPuntStaat a = e.Bij(punt);
    ZelfdeStaat(a, Deterministisch(*this, geen, punt));
  }
}

TEST_F(ReliabilityPoints, AtTheIssuesPointsEachEvaluationStandsOrStopsAsTheDeterministicRun) {
  // Points of setups made from the reliability example, each evaluated
  // after the means and the points before it. On springs of 1e9 the
  // friction angle of the left side's second layer from 45.40 to 45.75
  // degrees (26 m) and from 41.40 to 41.50 (28 m) stand in the
  // deterministic run; at 45.45 to 45.70 and at 41.45 the analysis said
  // that no method found the state. Under a normal
  // force of 250 kN/m on a wall of a twentieth of its stiffness and springs
  // of a tenth, 25 degrees turns the wall over under its normal force
  // (named as such by the deterministic run, where the analysis said that
  // no method found the state), 30 degrees stands.
  struct TGeval {
    const char* naam;
    std::function<void()> aanpassen;
    std::vector<std::pair<double, TZonderToestand>> hoeken;  // and the reason where it stops
  };
  const auto lengte = [](double L) {
    Wand.LengteWand = L;
    Wand.DamwandEig.LengteSectie[1] = L;
  };
  const auto staat = TZonderToestand::Geen;
  const std::vector<TGeval> gevallen = {
      {"springs 1e9, 26 m", [&] { Veren(1e9), lengte(26); }, {{45.40, staat}, {45.45, staat}, {45.50, staat}, {45.55, staat}, {45.60, staat}, {45.65, staat}, {45.70, staat}, {45.75, staat}}},
      {"springs 1e9, 28 m", [&] { Veren(1e9), lengte(28); }, {{41.40, staat}, {41.45, staat}, {41.50, staat}}},
      {"250 kN/m on a soft wall",
       [] {
         Veren(0);
         for (int p = 1; p <= AantalBouwfasen; ++p) NormaalkrachtWand.Kracht[p] = 250, NormaalkrachtWand.Plaats[p] = 0;
         for (int q = 1; q <= MaxSecties; ++q) Wand.DamwandEig.Traagheidsmoment[q] *= 0.05;
       },
       {{30, staat}, {25, TZonderToestand::Omslag}, {30, staat}}},
  };
  for (const TGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    VoorbeeldAFDA();
    Lezen(g.aanpassen);
    TEvaluaties e;
    for (const auto& [hoek, waarom] : g.hoeken) {
      SCOPED_TRACE(testing::Message() << "phi " << hoek);
      const TPunt punt = {{[](TInvoerRecords& I) -> double& { return I.Grondlagen.PhiLinks[1][1]; }, hoek}};
      const TPuntStaat a = e.Bij(punt);
      EXPECT_EQ(a.staat, waarom == TZonderToestand::Geen);
      EXPECT_EQ(static_cast<int>(a.waarom), static_cast<int>(waarom));
      ZelfdeStaat(a, Deterministisch(*this, g.aanpassen, punt));
    }
  }
}

TEST_F(ReliabilityPoints, TheDesignPointOfBendingAndOfTheAnchorsLiesOnTheLimitStateOfAFreshRun) {
  // Each mechanism's design point written into the project as its own
  // values and run deterministically: the largest moment of the phase
  // analysed against the printed strength, and the sum of its anchor forces
  // against the printed yield force, differ by no more than the mechanism's
  // break-off error of Z, and the analysis's S is the run's. On the node
  // model of the means the analysis's moment there was 0.16 kNm/m and its
  // anchor force 0.63 kN from the run's.
  getalformaat_ = 1;  // the report's forces with three decimals
  const auto geen = [] {};
  for (const int m : {MechanismeBuiging, MechanismeAnkers}) {
    SCOPED_TRACE(testing::Message() << "mechanism " << m);
    VoorbeeldAFDA();
    ASSERT_EQ(Rekenen([m] { Kansinstellingen.BezwijkMechanisme = m; }, "ExampleAFDA.ormjob"), TRekenUitkomst::Voltooid);
    TRekenrun& run = LopendeRun();
    const TAfdaAnalyse& A = AfdaAnalyse(run);
    ASSERT_GT(A.Faalkansen[m], 1e-300) << "no design point";
    ASSERT_TRUE(A.Evenwicht);
    TPunt punt;
    for (int k = 1; k <= A.Lijst.AantalStochasten; ++k) {
      const TStochast& s = A.Lijst.Stochast[k];
      if (s.Doel != nullptr) punt.emplace_back(Cel(s, run.Invoer), s.Tegengesteld ? -s.OntwerpWaarde : s.OntwerpWaarde);
    }
    const double R = A.Weerstand, Fout = A.AfbreekfoutZAbsoluut[m], SAnalyse = A.Belasting;
    EXPECT_LE(std::fabs(A.ZWaarde), Fout);
    const TPuntStaat d = Deterministisch(*this, geen, punt);
    ASSERT_TRUE(d.staat);
    double S = 0;
    if (m == MechanismeBuiging) {
      for (const double M : d.M) S = std::max(S, std::fabs(M));
    } else {
      const auto krachten = test::KrachtenRapport(Rapport());
      const auto fase = std::find_if(krachten.begin(), krachten.end(), [](const auto& k) { return k.first[2] == 1; });
      ASSERT_NE(fase, krachten.end());
      for (const double F : fase->second.AnkersRechts) S += std::fabs(F);
    }
    EXPECT_NEAR(S, R, Fout) << "S of the analysis " << SAnalyse;
    // The analysis's own S there is that run's (the report's three decimals
    // of the anchor force aside).
    EXPECT_NEAR(S, SAnalyse, 1e-6 * S + (m == MechanismeAnkers ? 1e-3 : 0.0));
  }
}

}  // namespace
}  // namespace ormitra
