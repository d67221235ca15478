// The design-point iteration with the reliability function injected:
// closed forms for normal and lognormal variables, OpenTURNS FORM for
// non-normal ones (maken_form_tabel.py in this folder made that table), the
// derivatives skipped by kind, the backward step, and the bounds with their
// stop report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "ormitra/analyses/Ontwerppunt.h"
#include "ormitra/analyses/ProbabilistischRapport.h"
#include "ormitra/analyses/Verdelingen.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/analyses/test_ontwerppunt_rapport.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra {
namespace {

struct Verdeling {
  int Code;
  double P1, P2, P3;
};

// A stochast of a distribution in the program's terms: codes 1 to 3 and 9
// take mean and deviation (and the bound), 4 to 8 take a, b (and c); their
// collected mean and deviation are the distribution's own.
TStochast Maken(std::string_view Naam, Verdeling v, StochastSoort Soort = StochastSoort::Grond) {
  TStochast s;
  s.Naam = Naam;
  s.Verdeling = v.Code;
  s.Soort = Soort;
  const double g = 0.5772156649015329, pi = std::numbers::pi;
  switch (v.Code) {
    case 4:  // exponential
      s.Gemiddelde = v.P1 + v.P2, s.Spreiding = v.P2;
      break;
    case 5:  // Gumbel, largest values
      s.Gemiddelde = v.P1 + g * v.P2, s.Spreiding = pi * v.P2 / std::sqrt(6.0);
      break;
    case 6:  // type I, smallest values
      s.Gemiddelde = v.P1 - g * v.P2, s.Spreiding = pi * v.P2 / std::sqrt(6.0);
      break;
    case 7: {  // Weibull
      const double g1 = std::tgamma(1 + 1 / v.P3), g2 = std::tgamma(1 + 2 / v.P3);
      s.Gemiddelde = v.P1 + v.P2 * g1, s.Spreiding = v.P2 * std::sqrt(g2 - g1 * g1);
      break;
    }
    case 8:  // uniform
      s.Gemiddelde = (v.P1 + v.P2) / 2, s.Spreiding = (v.P2 - v.P1) / std::sqrt(12.0);
      break;
    default:
      s.Gemiddelde = v.P1, s.Spreiding = v.P2;
  }
  if (v.Code >= 4 && v.Code <= 8) s.A = v.P1, s.B = v.P2;
  s.C = v.P3;
  return s;
}

// Runs one mechanism of an analysis whose list is filled: the evaluation at
// the means, then the iteration.
struct Analyse {
  std::unique_ptr<TAfdaAnalyse> A = std::make_unique<TAfdaAnalyse>();
  // The run whose wall state each evaluation starts from.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  double ProcentZ = 0.01;
  double FoutBeta = 1e-4;

  Analyse() {
    A->Run_ = Rekenrun.get();
    A->Lijst.Leegmaken();
    Kansinstellingen.DifferentieGrootteAlfa = 0.05;
  }
  void Toevoegen(const TStochast& s) { ASSERT_TRUE(A->Lijst.Toevoegen(s)); }
  // Z = f x1 - x2 over the first two stochasts.
  void RMinS(double f = 1) {
    A->Functie = [f](int, const TStochastenLijst& L) {
      TZUitkomst u;
      u.R = f * L.Stochast[1].OntwerpWaarde;
      u.S = L.Stochast[2].OntwerpWaarde;
      return u;
    };
  }
  // True when the mechanism found its design point.
  bool Rekenen(int m = MechanismeGrond) {
    bool Gestopt = false;
    A->MechanismeBeginnen(m);
    A->EvaluerenBijGemiddelden(ProcentZ, Gestopt);
    if (!Gestopt) A->OntwerppuntBepalen(FoutBeta, Gestopt);
    return !Gestopt && !A->GeenBeta;
  }
};

// Beta = (muR - muS) / sqrt(sR^2 + sS^2) for normal R and S: the first
// linearisation is exact, the second confirms it.
TEST(DesignPoint, NormalRAndSGiveTheClosedForm) {
  const struct {
    double muR, sR, muS, sS;
  } gevallen[] = {{10, 1.5, 5, 1}, {300, 30, 150, 40}, {4, 1, 5, 0.5}, {2, 0.1, 1.99, 0.2}};
  for (const auto& g : gevallen) {
    Analyse a;
    a.Toevoegen(Maken("R", {1, g.muR, g.sR, 0}));
    a.Toevoegen(Maken("S", {1, g.muS, g.sS, 0}));
    a.RMinS();
    ASSERT_TRUE(a.Rekenen());
    const double Beta = (g.muR - g.muS) / std::sqrt(g.sR * g.sR + g.sS * g.sS);
    EXPECT_NEAR(a.A->Beta, Beta, 1e-9 * std::fabs(Beta) + 1e-12);
    // The sensitivities are the direction cosines sR/sZ and -sS/sZ.
    const double sZ = std::hypot(g.sR, g.sS);
    EXPECT_NEAR(a.A->Lijst.Stochast[1].Alfa, g.sR / sZ, 1e-9);
    EXPECT_NEAR(a.A->Lijst.Stochast[2].Alfa, -g.sS / sZ, 1e-9);
    // The design point lies on Z = 0.
    EXPECT_NEAR(a.A->ZWaarde, 0, 1e-9 * g.muR);
  }
}

// ln R - ln S with lognormal R and S is normal: Beta = (muLnR - muLnS) /
// sqrt(sLnR^2 + sLnS^2) with sLn^2 = ln(1 + (s/m)^2), muLn = ln m - sLn^2/2.
// The tail and the quantile are approximations (7.5e-8 and 4.5e-4 in z),
// hence the tolerance beyond the break-off error.
TEST(DesignPoint, LognormalRAndSWithLogarithmsGiveTheClosedForm) {
  const struct {
    double mR, sR, mS, sS;
  } gevallen[] = {{10, 2, 5, 1}, {200, 20, 120, 30}, {1, 0.3, 0.9, 0.1}};
  for (const auto& g : gevallen) {
    Analyse a;
    a.Toevoegen(Maken("R", {9, g.mR, g.sR, 0}));
    a.Toevoegen(Maken("S", {9, g.mS, g.sS, 0}));
    a.A->Functie = [](int, const TStochastenLijst& L) {
      TZUitkomst u;
      u.R = std::log(L.Stochast[1].OntwerpWaarde);
      u.S = std::log(L.Stochast[2].OntwerpWaarde);
      return u;
    };
    ASSERT_TRUE(a.Rekenen());
    const double vR = std::log(1 + (g.sR / g.mR) * (g.sR / g.mR)), vS = std::log(1 + (g.sS / g.mS) * (g.sS / g.mS));
    const double Beta = ((std::log(g.mR) - vR / 2) - (std::log(g.mS) - vS / 2)) / std::sqrt(vR + vS);
    EXPECT_NEAR(a.A->Beta, Beta, a.FoutBeta + 1e-3) << g.mR;
  }
}

struct FormReferentie {
  const char* Naam;
  Verdeling X1, X2;
  double f;             // Z = f X1 - X2
  double Beta, x1, x2;  // OpenTURNS FORM: index and design point
};

// The analysis of a reference row, run; false when it stopped.
bool Rekenen(Analyse& a, const FormReferentie& r) {
  a.Toevoegen(Maken("X1", r.X1));
  a.Toevoegen(Maken("X2", r.X2));
  a.RMinS(r.f);
  return a.Rekenen();
}

// OpenTURNS FORM (AbdoRackwitz, exact Rosenblatt transform), by
// maken_form_tabel.py.
const FormReferentie Form[] = {
    {"LognormaalMinGumbel", {9, 10.0, 1.5, 0.0}, {5, 4.0, 0.8, 0.0}, 1.0, 2.8500075016916786, 8.102639373899631, 8.10263937389967},
    {"NormaalMinExponentieel", {1, 9.0, 1.0, 0.0}, {4, 2.0, 1.5, 0.0}, 1.0, 2.2768248120615007, 8.424995214490842, 8.424995214490869},
    {"WeibullMinNormaal", {7, 0.0, 12.0, 8.0}, {1, 6.0, 1.0, 0.0}, 1.0, 2.4318683017162024, 6.983645915548519, 6.983645915548552},
    {"NormaalMinUniform", {1, 10.0, 2.0, 0.0}, {8, 3.0, 4.0, 0.0}, 1.0, 3.193287869993976, 3.7060847522255926, 3.706084752225418},
    {"ProductLognormaalMinGumbel", {9, 2.0, 0.2, 0.0}, {5, 3.0, 0.5, 0.0}, 3.0, 2.601823172228976, 1.8101687333273184, 5.430506199982241},
    {"NormaalMinAfgeknotNormaal", {1, 7.0, 1.0, 0.0}, {3, 3.0, 1.5, 2.0}, 1.0, 2.1088862484859545, 5.787266293828422, 5.7872662938284245},
    {"TypeIKleinsteMinNormaal", {6, 10.0, 1.0, 0.0}, {1, 4.0, 1.0, 0.0}, 1.0, 2.6641413279357757, 4.883906362846291, 4.8839063628468065},
};

TEST(DesignPoint, NonNormalVariablesFollowAnIndependentFORM) {
  for (const auto& r : Form) {
    SCOPED_TRACE(r.Naam);
    Analyse a;
    a.ProcentZ = 0.01;
    a.FoutBeta = 1e-3;
    ASSERT_TRUE(Rekenen(a, r));
    // Within the break-off error of Beta plus what the polynomial quantile
    // (4.5e-4 in z) leaves in the equivalent normal means.
    EXPECT_NEAR(a.A->Beta, r.Beta, a.FoutBeta + 2e-3);
    EXPECT_NEAR(a.A->Lijst.Stochast[1].OntwerpWaarde, r.x1, 0.01 * std::fabs(r.x1));
    EXPECT_NEAR(a.A->Lijst.Stochast[2].OntwerpWaarde, r.x2, 0.01 * std::fabs(r.x2));
  }
}

// Bounded variables whose first step overshoots their support: a uniform or
// right-truncated load pushed past its upper end, a resistance pushed below
// the lower end of a uniform, left-truncated, exponential, Weibull or
// lognormal distribution. Evaluated outside, the normal tail approximation
// turns the variable almost deterministic and the iteration locks there
// (1.00 for a case like the first, where FORM gives 3.11). Reference: the
// exact FORM index by a one-dimensional search in standard normal space,
// derived and computed in maken_begrensd_tabel.py in this folder; columns as
// in the table above.
const FormReferentie Begrensd[] = {
    {"NormaalMinUniform", {1, 9.0, 1.0, 0.0}, {8, 3.0, 6.5, 0.0}, 1.0, 3.114820098689002, 6.226503415896444, 6.226503415896444},
    {"UniformMinNormaal", {8, 4.0, 9.0, 0.0}, {1, 2.0, 1.0, 0.0}, 1.0, 2.77447079768213, 4.33201853900958, 4.33201853900958},
    {"NormaalMinRechtsAfgeknot", {1, 9.0, 1.0, 0.0}, {2, 5.0, 1.0, 6.5}, 1.0, 3.236760752059295, 6.160600127777423, 6.160600127777423},
    {"LinksAfgeknotMinNormaal", {3, 7.0, 1.0, 6.0}, {1, 3.0, 1.0, 0.0}, 1.0, 3.538542478820522, 6.256322473324817, 6.256322473324817},
    {"ExponentieelMinNormaal", {4, 5.0, 1.0, 0.0}, {1, 2.0, 1.0, 0.0}, 1.0, 3.3261085646047266, 5.184058872717621, 5.184058872717621},
    {"WeibullMinNormaal", {7, 5.0, 2.0, 1.5}, {1, 2.0, 1.0, 0.0}, 1.0, 3.658558158293309, 5.336161408856691, 5.336161408856691},
    {"LognormaalMinNormaal", {9, 1.0, 0.8, 0.0}, {1, -0.5, 0.3, 0.0}, 1.0, 2.9769701037197493, 0.2614383556188381, 0.2614383556188381},
};

TEST(DesignPoint, BoundedDistributionsReachTheDesignPoint) {
  for (const auto& r : Begrensd) {
    SCOPED_TRACE(r.Naam);
    Analyse a;
    ASSERT_TRUE(Rekenen(a, r));
    EXPECT_NEAR(a.A->Beta, r.Beta, 1e-3);
    // Beta is flat around its minimum: a break-off error of 1e-4 in Beta
    // leaves the point itself to about its square root, some hundredths of
    // a standard deviation.
    const auto& L = a.A->Lijst;
    EXPECT_NEAR(L.Stochast[1].OntwerpWaarde, r.x1, 0.02 * L.Stochast[1].Spreiding);
    EXPECT_NEAR(L.Stochast[2].OntwerpWaarde, r.x2, 0.02 * L.Stochast[2].Spreiding);
  }
}

// What is printed is the design point, and Beta is its distance |u| in the
// space of the exact transforms, for every distribution of both tables:
// the exact FORM index within the break-off error.
TEST(DesignPoint, ThePrintedBetaIsTheDistanceOfThePrintedDesignPoint) {
  std::vector<FormReferentie> rijen(std::begin(Form), std::end(Form));
  rijen.insert(rijen.end(), std::begin(Begrensd), std::end(Begrensd));
  for (const auto& r : rijen) {
    SCOPED_TRACE(r.Naam);
    Analyse a;
    ASSERT_TRUE(Rekenen(a, r));
    a.A->BetaVanOntwerppunt();
    const auto& L = a.A->Lijst;
    const double u1 = StandaardNormaleWaarde(L.Stochast[1], L.Stochast[1].OntwerpWaarde);
    const double u2 = StandaardNormaleWaarde(L.Stochast[2], L.Stochast[2].OntwerpWaarde);
    EXPECT_NEAR(a.A->Beta, std::hypot(u1, u2), 1e-12);
    EXPECT_NEAR(a.A->Beta, r.Beta, 5 * a.FoutBeta);
    EXPECT_NEAR(L.Stochast[1].Alfa * L.Stochast[1].Alfa + L.Stochast[2].Alfa * L.Stochast[2].Alfa, 1, 1e-12);
  }
}

// The derivatives are skipped by what a stochast is, wherever it stands: with
// the wall modulus first and the anchor capacity second, mechanism 1 still
// differentiates both soil stochasts and neither of the others, mechanism 2
// adds the wall. Z = R + W - S + 0 x A is linear, so Beta is exact:
// (muR + muW - muS) / sqrt of the summed variances of the stochasts taken.
TEST(DesignPoint, DerivativesSkippedByKindNotByPosition) {
  for (int m : {MechanismeGrond, MechanismeBuiging, MechanismeAnkers}) {
    Analyse a;
    a.Toevoegen(Maken("NuvatWallModulus", {1, 3, 0.4, 0}, StochastSoort::WandModulus));
    a.Toevoegen(Maken("FmaxAnchor", {1, 100, 10, 0}, StochastSoort::AnkerCapaciteit));
    a.Toevoegen(Maken("PhiRight", {1, 10, 1.5, 0}));
    a.Toevoegen(Maken("QLoadRight", {1, 8, 1, 0}, StochastSoort::Belasting));
    a.A->Functie = [](int, const TStochastenLijst& L) {
      TZUitkomst u;
      u.R = L.Stochast[3].OntwerpWaarde + L.Stochast[1].OntwerpWaarde;
      u.S = L.Stochast[4].OntwerpWaarde;
      return u;
    };
    ASSERT_TRUE(a.Rekenen(m));
    const auto& L = a.A->Lijst;
    const double var = 1.5 * 1.5 + 1 + (m == MechanismeBuiging ? 0.4 * 0.4 : 0);
    EXPECT_NEAR(a.A->Beta, (10 + 3 - 8) / std::sqrt(var), 1e-9) << m;
    EXPECT_NEAR(L.Stochast[1].Afgeleide, m == MechanismeBuiging ? 1.0 : 0.0, 1e-9);
    EXPECT_EQ(L.Stochast[2].Afgeleide, 0.0);  // Z does not depend on it
    EXPECT_NEAR(L.Stochast[3].Afgeleide, 1, 1e-9);
    EXPECT_NEAR(L.Stochast[4].Afgeleide, -1, 1e-9);
    // The design point keeps the skipped stochasts at their means.
    if (m == MechanismeGrond) {
      EXPECT_EQ(L.Stochast[1].OntwerpWaarde, 3);
    }
  }
}

// A forward step that loses equilibrium is taken backward; for a linear Z
// the derivative stays exact.
TEST(DesignPoint, BackwardDerivativeOnLossOfEquilibrium) {
  Analyse a;
  a.Toevoegen(Maken("R", {1, 10, 1.5, 0}));
  a.Toevoegen(Maken("S", {1, 5, 1, 0}));
  int achterwaarts = 0;
  a.A->Functie = [&](int, const TStochastenLijst& L) {
    TZUitkomst u;
    const double r = L.Stochast[1].OntwerpWaarde, s = L.Stochast[2].OntwerpWaarde;
    u.R = r;
    u.S = s;
    // No equilibrium just above the mean of S: the forward step of S fails.
    u.Evenwicht = s <= 5.0 + 1e-9 || s > 5.0 + 0.1;
    if (!u.Evenwicht) ++achterwaarts;
    return u;
  };
  ASSERT_TRUE(a.Rekenen());
  EXPECT_GT(achterwaarts, 0);
  EXPECT_NEAR(a.A->Beta, 5 / std::sqrt(3.25), 1e-9);
}

// Coefficients that cannot be computed away from the mean values (a friction
// angle drawn below the surface slope) are ground that fails there: the
// iteration steps back from such a point as from one without equilibrium and
// still finds the design point. At the mean values they end the analysis.
TEST(DesignPoint, CoefficientErrorAwayFromTheMeansIsNoEquilibrium) {
  // The coefficients fail for S in (van, tot].
  const auto functie = [](double van, double tot, int& fouten) {
    return [van, tot, &fouten](int, const TStochastenLijst& L) {
      TZUitkomst u;
      u.R = L.Stochast[1].OntwerpWaarde;
      u.S = L.Stochast[2].OntwerpWaarde;
      if (u.S > van && u.S <= tot) {
        ++fouten;
        u.Gestopt = true;
        u.CoefficientenFout = TCoefficientenFout{};
      }
      return u;
    };
  };
  int fouten = 0;
  Analyse a;
  a.Toevoegen(Maken("R", {1, 10, 1.5, 0}));
  a.Toevoegen(Maken("S", {1, 5, 1, 0}));
  // Failing just above the mean of S: the forward step of S fails.
  a.A->Functie = functie(5.0 + 1e-9, 5.1, fouten);
  ASSERT_TRUE(a.Rekenen());
  EXPECT_GT(fouten, 0);
  EXPECT_NEAR(a.A->Beta, 5 / std::sqrt(3.25), 1e-9);

  Analyse b;
  b.Toevoegen(Maken("R", {1, 10, 1.5, 0}));
  b.Toevoegen(Maken("S", {1, 5, 1, 0}));
  b.A->Functie = functie(4.0, 5.1, fouten);  // already at the means
  EXPECT_FALSE(b.Rekenen());

  // Failing everywhere away from the means: no Beta, and the reason names
  // the layer, its side and its friction angle at the last such point.
  ProefRapport r;
  Analyse c;
  c.Toevoegen(Maken("R", {1, 10, 1.5, 0}));
  c.Toevoegen(Maken("S", {1, 5, 1, 0}));
  const auto overal = functie(5.0 + 1e-9, 1e9, fouten);
  c.A->Functie = [&](int m, const TStochastenLijst& L) {
    TZUitkomst u = overal(m, L);
    if (u.CoefficientenFout) u.CoefficientenFout = TCoefficientenFout{2, Zijde::Links, 12.5};
    return u;
  };
  EXPECT_FALSE(c.Rekenen());
  EXPECT_EQ(c.A->Reden, TGeenBeta::Coefficienten);
  EXPECT_EQ(GeenBetaReden(*c.Rekenrun, *c.A),
            "At the design point the earth-pressure coefficients of layer 3 at the LEFT side cannot be computed with "
            "its friction angle of 12.50 degrees.");
}

// Z = R - S of the first two stochasts at the first evaluation, at their
// means; anywhere else no equilibrium, or (ZonderToestand) one whose state
// was not found.
TBetrouwbaarheidsFunctie AlleenBijGemiddelden(bool ZonderToestand) {
  return [ZonderToestand](int, const TStochastenLijst& L) {
    const bool gevonden = L.Stochast[1].OntwerpWaarde == L.Stochast[1].Gemiddelde &&
                          L.Stochast[2].OntwerpWaarde == L.Stochast[2].Gemiddelde && L.AantalEvaluaties == 1;
    TZUitkomst u{L.Stochast[1].OntwerpWaarde, L.Stochast[2].OntwerpWaarde, gevonden, false};
    u.ZonderToestand = ZonderToestand && !gevonden;
    return u;
  };
}

// Every loop ends: a Z no stochast moves, an empty list, and a Z whose Beta
// never settles all end the mechanism without a Beta, within a bounded
// number of evaluations; the run decides what follows (ReliabilityRun).
TEST(DesignPoint, IterationBounded) {
  struct Geval {
    const char* Naam;
    int Stochasten;
    TBetrouwbaarheidsFunctie Z;
    int MaxEvaluaties;
    TGeenBeta Reden;  // the one the report gives
  };
  int teller = 0;
  const Geval gevallen[] = {
      {"Z hangt van niets af", 2, [](int, const TStochastenLijst&) { return TZUitkomst{5, 3, true, false}; }, 10,
       TGeenBeta::GeenInvloed},
      {"lege lijst", 0, [](int, const TStochastenLijst&) { return TZUitkomst{5, 3, true, false}; }, 10,
       TGeenBeta::GeenInvloed},
      // Z = R - S with an offset that changes sign on every call: the
      // linearisations disagree forever, and a step may be halved too.
      {"Beta springt", 2,
       [&teller](int, const TStochastenLijst& L) {
         const double sprong = (++teller % 2) ? 3 : -3;
         return TZUitkomst{L.Stochast[1].OntwerpWaarde + sprong, L.Stochast[2].OntwerpWaarde, true, false};
       },
       MaxLinearisaties * (4 + MaxStapHalveringen) + 2, TGeenBeta::IteratieGrens},
      // No equilibrium anywhere but at the means: halvings, then new starts.
      {"nooit evenwicht", 2, AlleenBijGemiddelden(false), MaxLinearisaties * (MaxHalveringen + 1 + 2 * 2) + 1,
       TGeenBeta::GeenEvenwicht},
      // An equilibrium everywhere, but no state found away from the means:
      // the same steps back, and the reason says the state was not found.
      {"nooit toestand", 2, AlleenBijGemiddelden(true),
       MaxLinearisaties * (MaxHalveringen + 1 + 2 * 2) + 1, TGeenBeta::GeenToestand},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.Naam);
    ProefRapport r;
    Analyse a;
    if (g.Stochasten > 0) {
      a.Toevoegen(Maken("R", {1, 10, 1.5, 0}));
      a.Toevoegen(Maken("S", {1, 5, 1, 0}));
    }
    a.A->Functie = g.Z;
    EXPECT_FALSE(a.Rekenen());
    EXPECT_TRUE(a.A->GeenBeta);
    EXPECT_EQ(a.A->Reden, g.Reden);
    EXPECT_FALSE(GeenBetaReden(*a.Rekenrun, *a.A).empty());
    if (g.Reden == TGeenBeta::GeenToestand) {
      EXPECT_EQ(GeenBetaReden(*a.Rekenrun, *a.A),
                "The state of the phase was not found near the design point: the iteration reached its limit of 50 "
                "linearisations while it stepped back from points where an equilibrium exists but no method of the "
                "program found the state.");
    }
    EXPECT_LE(a.A->Lijst.AantalEvaluaties, g.MaxEvaluaties);
    // The mechanism itself writes nothing: the report stays open.
    EXPECT_TRUE(r.uit.regels.empty());
    EXPECT_FALSE(r.uit.gesloten);
  }
}

// A soil that fails as soon as the load passes the resistance by a little:
// beyond that no equilibrium, and an iteration that found none leaves the
// displacements of a wall running away, from which no point finds
// equilibrium again, and forces that mean nothing. The derivative of S at
// the design point steps into that region and is taken backward; that
// evaluation must start from a wall at rest. Swept over the spread of R,
// Beta follows the closed form (muR - muS) / sqrt(sR^2 + sS^2) and so falls
// as the spread grows: 5 / sqrt(2) = 3.536, 5 / sqrt(3.25) = 2.774,
// 5 / sqrt(5) = 2.236, 5 / sqrt(10) = 1.581.
TZUitkomst BezwijkendeWand(MOOT& Wand, const TStochastenLijst& L) {
  TZUitkomst u;
  const double S = L.Stochast[1].OntwerpWaarde, R = L.Stochast[2].OntwerpWaarde;
  u.Evenwicht = Wand[1] < 1 && R - S >= -0.01;
  Wand[1] = u.Evenwicht ? 0.01 : 1e3;
  if (u.Evenwicht) u.R = R, u.S = S;
  return u;
}

// The wall is the displacements of the analysis's run.
TBetrouwbaarheidsFunctie Bezwijkend(const Analyse& a) {
  return [&u = a.Rekenrun->Knoop.Knopen.VerplaatsingMoot](int, const TStochastenLijst& L) {
    return BezwijkendeWand(u, L);
  };
}

// Z at a point does not hang on the point evaluated before it: after an
// evaluation without equilibrium, a point found in equilibrium before is
// found so again, with the same Z.
TEST(DesignPoint, APointWithoutEquilibriumLeavesTheNextEvaluationItsStart) {
  Analyse a;
  a.Toevoegen(Maken("S", {1, 5, 1, 0}));
  a.Toevoegen(Maken("R", {1, 10, 1, 0}));
  a.A->Functie = Bezwijkend(a);
  a.A->MechanismeBeginnen(MechanismeGrond);
  bool Gestopt = false;
  for (const auto& [S, evenwicht] : {std::pair{7.0, true}, {11.0, false}, {7.0, true}}) {
    a.A->Lijst.Stochast[1].OntwerpWaarde = S;
    a.A->Evalueren(Gestopt);
    ASSERT_FALSE(Gestopt);
    EXPECT_EQ(a.A->Evenwicht, evenwicht) << S;
    if (evenwicht) {
      EXPECT_EQ(a.A->ZWaarde, 3) << S;
    }
  }
}

TEST(DesignPoint, SweepOverTheSpreadWithASoilThatFailsBeyondTheLimit) {
  double vorige = 1e30;
  for (double sR : {1.0, 1.5, 2.0, 3.0}) {
    SCOPED_TRACE(sR);
    Analyse a;
    a.Toevoegen(Maken("S", {1, 5, 1, 0}));
    a.Toevoegen(Maken("R", {1, 10, sR, 0}));
    a.A->Functie = Bezwijkend(a);
    ASSERT_TRUE(a.Rekenen());
    EXPECT_NEAR(a.A->Beta, 5 / std::sqrt(sR * sR + 1), 1e-3);
    EXPECT_LT(a.A->Beta, vorige);
    vorige = a.A->Beta;
  }
}

// The soil fails where its slope outgrows the friction angle of a layer,
// whichever layer that is: the slope s ~ N(10, 2.5) against phi_A ~ N(27, 3)
// and phi_B ~ N(36, sB). Z = 50 + phi_B - s leans on layer B only and stays
// positive up to either face, so the iteration's direction lowers phi_B and
// steepens s and meets face B first, whose nearest point lies at
// (36 - 10) / sqrt(2.5^2 + sB^2) (6.658 for sB = 3). Face A is nearer:
// (27 - 10) / sqrt(2.5^2 + 3^2) = 4.353, along alpha 2.5 / 3.905 on s and
// -3 / 3.905 on phi_A, whatever the spread of phi_B.
// A slope (the first stochast) against friction angles (the others): the
// soil's coefficients are gone where the slope reaches any of them, and
// Z = 50 + the last angle - the slope leans on that one only.
TZUitkomst HellingTegenHoeken(int, const TStochastenLijst& L) {
  TZUitkomst u;
  const double s = L.Stochast[1].OntwerpWaarde;
  for (int k = 2; k <= L.AantalStochasten; ++k)
    if (s >= L.Stochast[k].OntwerpWaarde) {
      u.Gestopt = true;
      u.CoefficientenFout = TCoefficientenFout{};
      return u;
    }
  u.R = 50 + L.Stochast[L.AantalStochasten].OntwerpWaarde;
  u.S = s;
  return u;
}

// The soil's iteration and then its search for the nearest failure, to the
// break-off error Fout; false when either gave no Beta.
bool GrondZoeken(Analyse& a, double Fout) {
  a.A->Functie = HellingTegenHoeken;
  a.Rekenen();
  if (!a.A->RichtingBekend) return false;
  bool Gestopt = false;
  a.A->BezwijkpuntZoeken(Fout, Gestopt);
  return !Gestopt && !a.A->GeenBeta;
}

TEST(DesignPoint, TheSoilFailsAtTheNearestFaceOfItsFailureRegion) {
  const double Noemer = std::sqrt(2.5 * 2.5 + 3 * 3);
  for (const double sB : {2.0, 2.5, 3.0, 3.5}) {
    SCOPED_TRACE(sB);
    Analyse a;
    a.Toevoegen(Maken("Slope", {1, 10, 2.5, 0}));
    a.Toevoegen(Maken("PhiA", {1, 27, 3, 0}));
    a.Toevoegen(Maken("PhiB", {1, 36, sB, 0}));
    ASSERT_TRUE(GrondZoeken(a, 0.1));
    EXPECT_NEAR(a.A->Beta, 17 / Noemer, 0.05);
    const TStochastenLijst& L = a.A->Lijst;
    EXPECT_NEAR(L.Stochast[1].Alfa, -2.5 / Noemer, 0.05);
    EXPECT_NEAR(L.Stochast[2].Alfa, 3 / Noemer, 0.05);
    EXPECT_NEAR(L.Stochast[3].Alfa, 0, 0.05);
    // The design point printed is the failure point itself.
    EXPECT_GE(L.Stochast[1].OntwerpWaarde, L.Stochast[2].OntwerpWaarde);
  }
}

// A phase that can stand but whose state was not found is no failure of
// the soil: with no state found wherever the slope passes 15 (2 of its
// spreads) but reaches neither friction angle, the nearest failure is still
// face A at 17 / sqrt(2.5^2 + 3^2) = 4.353, as without those points; taken
// for failures they would put Beta at 2.
TEST(DesignPoint, ThePhaseWithoutStateIsNoFailurePointOfTheSoil) {
  int zonderToestand = 0;
  Analyse a;
  a.Toevoegen(Maken("Slope", {1, 10, 2.5, 0}));
  a.Toevoegen(Maken("PhiA", {1, 27, 3, 0}));
  a.Toevoegen(Maken("PhiB", {1, 36, 3, 0}));
  a.A->Functie = [&](int m, const TStochastenLijst& L) {
    TZUitkomst u = HellingTegenHoeken(m, L);
    if (!u.Gestopt && L.Stochast[1].OntwerpWaarde > 15) {
      ++zonderToestand;
      u.Evenwicht = false;
      u.ZonderToestand = true;
    }
    return u;
  };
  a.Rekenen();
  ASSERT_TRUE(a.A->RichtingBekend);
  bool Gestopt = false;
  const int voorZoeken = zonderToestand;
  a.A->BezwijkpuntZoeken(0.1, Gestopt);
  ASSERT_FALSE(Gestopt);
  ASSERT_FALSE(a.A->GeenBeta);
  EXPECT_GT(zonderToestand, voorZoeken);
  EXPECT_NEAR(a.A->Beta, 17 / std::sqrt(2.5 * 2.5 + 3 * 3), 0.05);
}

// The soil's search measures with each stochast's own transform: a slope
// s ~ N(10, 2.5) against a lognormal friction angle phi ~ LN(27, sPhi)
// fails where s reaches phi, nearest where exp(lambda + zeta u_phi) =
// 10 + 2.5 u_s; minimised apart over u_phi: 5.932 (sPhi 1.5), 4.7615 (3)
// and 3.254 (6). In the equivalent normal space of a linearisation the
// same face lies nearer.
TEST(DesignPoint, TheSoilsNearestFailureWithALognormalFrictionAngle) {
  for (const auto& [sPhi, Beta] : {std::pair{1.5, 5.932}, {3.0, 4.7615}, {6.0, 3.254}}) {
    SCOPED_TRACE(sPhi);
    Analyse a;
    a.Toevoegen(Maken("Slope", {1, 10, 2.5, 0}));
    a.Toevoegen(Maken("Phi", {9, 27, sPhi, 0}));
    ASSERT_TRUE(GrondZoeken(a, 0.01));
    EXPECT_NEAR(a.A->Beta, Beta, 0.01);
    const auto& L = a.A->Lijst;
    const double u1 = StandaardNormaleWaarde(L.Stochast[1], L.Stochast[1].OntwerpWaarde);
    const double u2 = StandaardNormaleWaarde(L.Stochast[2], L.Stochast[2].OntwerpWaarde);
    EXPECT_NEAR(a.A->Beta, std::hypot(u1, u2), 1e-9);
  }
}

// A friction angle phi ~ N(5, 2.2) leaves its soil no strength at 0,
// 5 / 2.2 = 2.2727 spreads below its mean: the wall function refuses it
// there, as in a run. Z = 10 - x with x ~ N(0, 1) fails only 10 spreads
// out, so the soil's nearest failure is phi at 0, Beta 2.2727 along phi
// alone. No point the
// analysis evaluates, and not the design point printed, takes phi below 0:
// the search's failure point is phi at 0 itself, not a point a bisection
// step beyond it, and Beta is its distance.
TEST(DesignPoint, AFrictionAngleIsTakenDownTo0AndNeverBelow) {
  Analyse a;
  TStochast phi = Maken("PhiRight", {1, 5, 2.2, 0});
  phi.Wrijvingshoek = true;
  a.Toevoegen(phi);
  a.Toevoegen(Maken("X", {1, 0, 1, 0}));
  double laagste = 1e30;
  a.A->Functie = [&](int, const TStochastenLijst& L) {
    laagste = std::min(laagste, L.Stochast[1].OntwerpWaarde);
    TZUitkomst u;
    TWandSterkte Sterkte;
    if (const auto f = OntwerpWaardenToekennen(*a.Rekenrun, L, 1, Sterkte)) {
      u.Gestopt = true;
      u.CoefficientenFout = f;
      return u;
    }
    u.R = 10;
    u.S = L.Stochast[2].OntwerpWaarde;
    return u;
  };
  constexpr double Fout = 0.1;
  a.Rekenen();
  ASSERT_TRUE(a.A->RichtingBekend);
  bool Gestopt = false;
  a.A->BezwijkpuntZoeken(Fout, Gestopt);
  ASSERT_FALSE(Gestopt);
  ASSERT_FALSE(a.A->GeenBeta);
  EXPECT_GE(laagste, 0);
  const TStochastenLijst& L = a.A->Lijst;
  EXPECT_EQ(L.Stochast[1].OntwerpWaarde, 0);
  EXPECT_NEAR(L.Stochast[2].OntwerpWaarde, 0, Fout);
  EXPECT_NEAR(a.A->Beta, 5 / 2.2, Fout / 4);
  // The design point's refusal names the angle it was refused at.
  ASSERT_TRUE(a.A->CoefficientenFout);
  EXPECT_EQ(a.A->CoefficientenFout->Phi, 0);
}

// Bending fails where the lesser of two resistances falls to the load:
// Z = min(5 - x1, 8 - 2 x2) with x1, x2 ~ N(0, 1). At the means the first
// term is the lesser, and it leans on x1 alone, so the iteration goes to
// x1 = 5 and settles there (the second term, 8 there, moves nothing). The
// second face x2 = 4 lies nearer: Beta is 4, along x2 alone, and the design
// point printed is that point. A point without equilibrium (here wherever
// x1 passes 4.5, short of the first face) is no failure of bending: it
// stands without a Z, and the search still finds the second face.
TEST(DesignPoint, BendingsBetaIsTheNearestFaceNotWhereTheIterationSettles) {
  for (const bool zonderEvenwicht : {false, true}) {
    SCOPED_TRACE(zonderEvenwicht);
    Analyse a;
    a.ProcentZ = 0.1;
    a.Toevoegen(Maken("X1", {1, 0, 1, 0}));
    a.Toevoegen(Maken("X2", {1, 0, 1, 0}));
    a.A->Functie = [&](int, const TStochastenLijst& L) {
      TZUitkomst u;
      const double x1 = L.Stochast[1].OntwerpWaarde, x2 = L.Stochast[2].OntwerpWaarde;
      u.R = std::min(5 - x1, 8 - 2 * x2);
      u.Evenwicht = !(zonderEvenwicht && x1 > 4.5);
      return u;
    };
    a.Rekenen(MechanismeBuiging);
    ASSERT_TRUE(a.A->RichtingBekend);
    if (!zonderEvenwicht) {
      EXPECT_NEAR(a.A->Beta, 5, 1e-3) << "the iteration settles on the first face";
    }
    bool Gestopt = false;
    a.A->BezwijkpuntZoeken(0.01, Gestopt);
    ASSERT_FALSE(Gestopt);
    ASSERT_FALSE(a.A->GeenBeta);
    EXPECT_NEAR(a.A->Beta, 4, 0.01);
    const TStochastenLijst& L = a.A->Lijst;
    EXPECT_NEAR(L.Stochast[2].OntwerpWaarde, 4, 0.01);
    EXPECT_NEAR(L.Stochast[1].OntwerpWaarde, 0, 0.01);
    EXPECT_NEAR(a.A->ZWaarde, 0, 0.02);
  }
}

// An anchor whose Z = 100 + x (x ~ N(0, 1)) reaches 0 only at 100 from the
// means, beyond the search's reach of 40: no Beta, and the reason says
// that no point with R - S = 0 lies within that distance.
TEST(DesignPoint, AnAnchorThatFailsNowhereWithinReachHasNoBeta) {
  Analyse a;
  a.Toevoegen(Maken("X", {1, 0, 1, 0}));
  a.A->Functie = [](int, const TStochastenLijst& L) {
    TZUitkomst u;
    u.R = 100 + L.Stochast[1].OntwerpWaarde;
    return u;
  };
  a.Rekenen(MechanismeAnkers);
  ASSERT_TRUE(a.A->RichtingBekend);
  bool Gestopt = false;
  a.A->BezwijkpuntZoeken(0.01, Gestopt);
  ASSERT_FALSE(Gestopt);
  EXPECT_TRUE(a.A->GeenBeta);
  EXPECT_EQ(a.A->Reden, TGeenBeta::GeenBezwijken);
  TaalNummer = 2;
  TaalKeuze();
  EXPECT_EQ(GeenBetaReden(*a.Rekenrun, *a.A),
            "Within a distance of 40.00 from the mean values the search found no point where R - S reaches 0.");
}

// A mechanism whose Z no stochast moves at the means (the soil of a wall on
// very stiff springs does not feel a friction angle there) still has a
// nearest failure, found along the axes: phi ~ N(32, 3) whose coefficients
// are gone where it reaches a slope of 10 degrees, at (32 - 10) / 3 = 7.333,
// Z a constant 5 elsewhere; bending with x ~ N(0, 1) and Z = 5 - 2 max(0,
// x - 2), 0 at x = 4.5. No stochast is said to change Z only where none did
// along any axis (for the origin and each axis' far end); where one did but
// nothing fails within reach, that is what is said.
TEST(DesignPoint, WhereNoStochastMovesZAtTheMeansEveryAxisIsSearched) {
  const auto coefficienten = [](double phi) {
    TZUitkomst u;
    u.R = 5;
    if (phi <= 10) {
      u.Gestopt = true;
      u.CoefficientenFout = TCoefficientenFout{};
    }
    return u;
  };
  const struct {
    const char* naam;
    int mechanisme;
    Verdeling v;
    std::function<TZUitkomst(double)> Z;
    double Beta;  // 0: none, for Reden
    TGeenBeta Reden;
  } gevallen[] = {
      {"soil: the friction angle reaches the slope", MechanismeGrond, {1, 32, 3, 0}, coefficienten, 22.0 / 3, TGeenBeta::Geen},
      {"bending: the resistance falls beyond 2", MechanismeBuiging, {1, 0, 1, 0}, [](double x) { return TZUitkomst{5 - 2 * std::max(0.0, x - 2), 0}; }, 4.5, TGeenBeta::Geen},
      {"soil: Z the same everywhere", MechanismeGrond, {1, 32, 3, 0}, [](double) { return TZUitkomst{5, 0}; }, 0, TGeenBeta::GeenInvloed},
      {"anchors: Z grows far out and never fails", MechanismeAnkers, {1, 0, 1, 0}, [](double x) { return TZUitkomst{5 + std::max(0.0, x - 2), 0}; }, 0, TGeenBeta::GeenBezwijken},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    Analyse a;
    a.Toevoegen(Maken("X", g.v));
    a.A->Functie = [&](int, const TStochastenLijst& L) { return g.Z(L.Stochast[1].OntwerpWaarde); };
    a.Rekenen(g.mechanisme);
    ASSERT_EQ(a.A->Reden, TGeenBeta::GeenInvloed) << "the iteration found a direction";
    bool Gestopt = false;
    a.A->BezwijkpuntZoeken(0.01, Gestopt);
    ASSERT_FALSE(Gestopt);
    EXPECT_EQ(a.A->Reden, g.Reden);
    const TStochast& s = a.A->Lijst.Stochast[1];
    if (g.Reden != TGeenBeta::Geen) {
      EXPECT_TRUE(a.A->GeenBeta);
      if (g.Reden == TGeenBeta::GeenInvloed) EXPECT_LE(a.A->Lijst.AantalEvaluaties, 6);
      continue;
    }
    ASSERT_FALSE(a.A->GeenBeta);
    EXPECT_NEAR(a.A->Beta, g.Beta, 0.01);
    EXPECT_NEAR(std::fabs(StandaardNormaleWaarde(s, s.OntwerpWaarde)), a.A->Beta, 1e-9);
    // The design point printed fails.
    EXPECT_TRUE(g.Z(s.OntwerpWaarde).Gestopt || g.Z(s.OntwerpWaarde).R <= a.A->AfbreekfoutZAbsoluut[g.mechanisme]);
  }
}

// Z exactly 0 at the means still has a break-off error to meet: the
// percentage of R and S.
TEST(DesignPoint, ZeroZAtTheMeansConverges) {
  Analyse a;
  a.Toevoegen(Maken("R", {1, 5, 1.5, 0}));
  a.Toevoegen(Maken("S", {1, 5, 1, 0}));
  a.RMinS();
  ASSERT_TRUE(a.Rekenen());
  EXPECT_NEAR(a.A->AfbreekfoutZAbsoluut[MechanismeGrond], 0.01 * 0.01 * 5, 1e-15);
  EXPECT_NEAR(a.A->Beta, 0, 1e-9);
}

// The progress lines of a converged linear case: one "R= ... S= ..." per
// design point, and per convergence on Z the lines "Rb" and message 985.
TEST(DesignPoint, ProgressLines) {
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok(haak);
  TaalNummer = 2;
  TaalKeuze();
  Analyse a;
  a.Toevoegen(Maken("R", {1, 10, 1.5, 0}));
  a.Toevoegen(Maken("S", {1, 5, 1, 0}));
  a.RMinS();
  ASSERT_TRUE(a.Rekenen());
  ASSERT_EQ(haak.voortgang.size(), 6u);
  EXPECT_EQ(haak.voortgang[0].rfind("R=  ", 0), 0u) << haak.voortgang[0];
  EXPECT_EQ(haak.voortgang[1].rfind("Rb ", 0), 0u);
  EXPECT_EQ(haak.voortgang[2].rfind(ResourceLocalizer::GetString(985), 0), 0u);
  // 23 characters: blank, 15 digits with the point, "E", sign, 4 digits.
  EXPECT_EQ(ReeelNaarTekst(123.456), " 1.23456000000000E+0002");
  EXPECT_EQ(ReeelNaarTekst(-0.5), "-5.00000000000000E-0001");
}

}  // namespace
}  // namespace ormitra
