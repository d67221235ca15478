// The soil layers of one side in the input echo: the general preamble (left
// side only), the side's heading and per phase the strength or coefficient
// table, the standard deviations and the subgrade stiffness.

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Labdas.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/EchoDelen.h"

namespace ormitra::echo {
namespace {

// The tables of one side.
struct TZijde {
  // The members are references into the tables of a TRekeninvoer, so building a TZijde copies no
  // table and it must not outlive that input. Tables are read as [phase][layer], with phases
  // counted from 1 and layers from 0.
  const FaseAantal& aantal;
  const LAAG &diepte, &droog, &nat, &phi, &deltaA, &deltaP, &cohesie;
  const LAAG &grondBoven, &grondOnder, &labdaA, &labdaP, &labdaN;
  const LAAG &waterBoven, &waterOnder, &veerBoven, &veerOnder, &rek;
  const LAAG &k1b, &k1o, &k2b, &k2o, &k3b, &k3o;
  const LAAG &phiS, &deltaS, &cohesieS, &droogS, &natS;
  const LaagTekst& naam;
};

// Binds the tables of the right or the left side, so that the writers below need no left and right
// variants. The braces fill TZijde by position: the order here must be that of its members, in
// both returns. Two LAAG tables that change places still compile, and the echo then prints them
// under each other's heading.
TZijde Zijde(TRekeninvoer& Invoer, bool rechts) {
  const auto& g = Invoer.Grondlagen;
  if (rechts)
    return {g.AantalLagenRechts, g.LaagDiepteRechts, g.GewichtDroogRechts, g.GewichtNatRechts, g.PhiRechts,
            g.DeltaActiefRechts, g.DeltaPassiefRechts, g.CohesieRechts, g.ExtraGrondspanningBovenRechts,
            g.ExtraGrondspanningOnderRechts, g.LabdaActiefRechts, g.LabdaPassiefRechts, g.LabdaNeutraalRechts,
            g.ExtraWaterspanningBovenRechts, g.ExtraWaterspanningOnderRechts, g.VeerstijfheidBovenRechts,
            g.VeerstijfheidOnderRechts, g.LineaireRekRechts, g.K1BovenRechts, g.K1OnderRechts, g.K2BovenRechts,
            g.K2OnderRechts, g.K3BovenRechts, g.K3OnderRechts, g.PhiSigmaRechts, g.DeltaSigmaRechts,
            g.CohesieSigmaRechts, g.GewichtDroogSigmaRechts, g.GewichtNatSigmaRechts, Invoer.Grondinvoer.LaagNaamRechts};
  return {g.AantalLagenLinks, g.LaagDiepteLinks, g.GewichtDroogLinks, g.GewichtNatLinks, g.PhiLinks,
          g.DeltaActiefLinks, g.DeltaPassiefLinks, g.CohesieLinks, g.ExtraGrondspanningBovenLinks,
          g.ExtraGrondspanningOnderLinks, g.LabdaActiefLinks, g.LabdaPassiefLinks, g.LabdaNeutraalLinks,
          g.ExtraWaterspanningBovenLinks, g.ExtraWaterspanningOnderLinks, g.VeerstijfheidBovenLinks,
          g.VeerstijfheidOnderLinks, g.LineaireRekLinks, g.K1BovenLinks, g.K1OnderLinks, g.K2BovenLinks,
          g.K2OnderLinks, g.K3BovenLinks, g.K3OnderLinks, g.PhiSigmaLinks, g.DeltaSigmaLinks, g.CohesieSigmaLinks,
          g.GewichtDroogSigmaLinks, g.GewichtNatSigmaLinks, Invoer.Grondinvoer.LaagNaamLinks};
}

// Written from the call for the left side, so the text appears once, ahead of the first heading,
// as long as the caller writes the left side first.
void SchrijvenVoorwoord(TRekeninvoer& Invoer, TRegels& r) {
  r.Regel(Run(TNR, 12, Vet) + M(628));
  r.Regel(Par());
  if (Invoer.Rekenopties.NietLineaireBeddingstijfheid) {
    r.Regel(Run(CN, 9) + M(629));
    // Both kink points use the same texts before and after the number; the literal k1 or k2 in
    // front tells them apart.
    r.Regel(Par() + "k1 " + M(631) + G(Invoer.Grondinvoer.TriLineairKnikpuntA) + M(630));
    r.Regel(Par() + "k2 " + M(631) + G(Invoer.Grondinvoer.TriLineairKnikpuntB) + M(630));
  } else {
    r.Regel(Run(CN, 9) + M(632));
  }
  if (Invoer.Rekenopties.NiveausTovNAP)
    r.Regel(Run(CN, 10, Vet | Cursief) + M(633));
  else
    r.Regel(Par() + M(Invoer.Wand.DamwandGekozen ? 634 : 1985));
  // The line on the passive slip planes is left out as soon as either of the two ground surface
  // options is on; otherwise one of the two texts is printed, curved (635) or not (636).
  if (!Invoer.Rekenopties.GekniktMaaiveld && !Invoer.Rekenopties.HellendeWandMaaiveld)
    r.Regel(Run(CN, 9, KleurRood, Vet) + M(Invoer.Grondinvoer.GekromdePassieveGlijvlakken ? 635 : 636));
}

// Writes one phase p of side z in two independent choices: first the strength or the coefficient
// table, then one of three stiffness tables. Both walk the same layers 0 to n, so a row number
// means the same layer in each table.
void SchrijvenFase(TRekeninvoer& Invoer, TRegels& r, const TZijde& z, int p) {
  // n is the highest layer index, not the number of layers, and the loops include it: a stored 3
  // gives the rows 1 to 4. A negative value becomes 0 and still gives one row, and MaxLaagRij
  // keeps the index inside the tables.
  const int n = std::clamp(z.aantal[p], 0, MaxLaagRij);
  if (Invoer.Rekenopties.LabdasDoorProgramma) {
    r.Regel(Run(CN, 10, Vet) + M(642));
    // The blanks place these texts above the columns of the rows below. A change to a column's
    // width or gap has to be made here and in the length of the rule as well.
    r.Regel(Par() + Sp(5) + M(2316) + Sp(6) + M(2308) + Sp(7) + M(2308) + "     --------- [" + M(643) +
            "] -----------  " + M(2307));
    r.Regel(Run(CN, 10) + Streep(83));
    for (int k = 0; k <= n; ++k) {
      // A layer without a name gets no name line. The name is user text, so it passes Gebruiker,
      // which escapes the characters that rich text would read as markup.
      if (!z.naam[p][k].empty()) r.Regel(Run(CN, 10, Cursief) + Gebruiker(z.naam[p][k]));
      // The row opens with a full Run instead of Par, because a name line above it has switched to
      // italic and the figures must return to the upright font. The passive angle is printed by
      // its size: a stored -20 shows as 20.000.
      r.Regel(Run(CN, 10) + I(k + 1, 2) + " " + G(z.diepte[p][k]) + Sp(2) + G(z.droog[p][k]) + Sp(5) +
              G(z.nat[p][k]) + Sp(3) + G(z.phi[p][k]) + Sp(3) + G(z.deltaA[p][k]) + Sp(2) +
              G(std::fabs(z.deltaP[p][k])) + " " + G(z.cohesie[p][k]));
    }
    // The standard deviations belong to the strength table, so they are written in this branch
    // alone; entered coefficients get no such table. There is one deviation for the wall friction
    // angle, where the table above has an active and a passive column.
    if (Invoer.Rekenopties.ProbabilistischeBerekening) {
      r.Regel(Par());
      r.Regel(Run(CN, 11, KleurBlauw, Vet | Cursief) + M(644));
      r.Regel(Run(CN, 10) + M(Invoer.Kansinstellingen.LogNormaleGrondeigenschappen ? 645 : 646));
      r.Regel(Par() + M(647));
      r.Regel(Run(CN, 10, Vet) + M(648));
      r.Regel(Par() + Sp(5) + M(2316) + Sp(6) + M(2308) + Sp(7) + M(2308) + "     --- [" + M(643) + "] ---   " +
              M(2307));
      r.Regel(Run(CN, 10) + Streep(69));
      for (int k = 0; k <= n; ++k)
        r.Regel(Par() + I(k + 1, 2) + " " + G(z.diepte[p][k]) + " " + G(z.droogS[p][k]) + Sp(5) +
                G(z.natS[p][k]) + Sp(4) + G(z.phiS[p][k]) + Sp(2) + G(z.deltaS[p][k]) + " " +
                G(z.cohesieS[p][k]));
    }
  } else {
    r.Regel(Run(CN, 10, Vet) + M(649));
    r.Regel(Par() + Sp(5) + M(2316) + Sp(6) + M(2308) + Sp(7) + M(2308) + "    ----------- [-] ------------- ");
    r.Regel(Run(CN, 10) + Streep(79));
    // The coefficients are printed as active, neutral, passive, which is not the order of the
    // members in TZijde. They keep their stored sign.
    for (int k = 0; k <= n; ++k)
      r.Regel(Par() + I(k + 1, 2) + " " + G(z.diepte[p][k]) + Sp(3) + G(z.droog[p][k]) + Sp(7) + G(z.nat[p][k]) +
              Sp(4) + G(z.labdaA[p][k]) + Sp(2) + G(z.labdaN[p][k]) + " " + G(z.labdaP[p][k]));
  }

  // The extra stresses as the run uses them: one whose switch is off counts
  // as none, whatever the table still holds from when it was on.
  const auto grond = [&Invoer, p](const LAAG& t, int i) { return Invoer.Rekenopties.ExtraGrondspanningen ? t[p][i] : 0.0; };
  const auto water = [&Invoer, p](const LAAG& t, int i) { return Invoer.Rekenopties.ExtraWaterspanningen ? t[p][i] : 0.0; };
  // The non-linear option is tested first and wins when the constant option is on too. The last
  // branch serves the case that both are off, and prints the strain column instead of stiffnesses.
  if (Invoer.Rekenopties.NietLineaireBeddingstijfheid) {
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(650));
    r.Regel(Par() + M(651));
    r.Regel(Par() + Sp(8) + M(2308) + Sp(13) + M(2308) + Sp(14) + M(2308));
    r.Regel(Run(CN, 10) + Streep(85));
    // Stiffnesses are printed without decimals in a field of 9, unlike G's default of three
    // decimals.
    auto k = [](double x) { return G(x, 9, 9, 0); };
    for (int i = 0; i <= n; ++i)
      r.Regel(Par() + I(i + 1, 2) + " " + k(z.k1b[p][i]) + " " + k(z.k1o[p][i]) + Sp(4) + k(z.k2b[p][i]) + " " +
              k(z.k2o[p][i]) + Sp(4) + k(z.k3b[p][i]) + " " + k(z.k3o[p][i]));
    // One switch is enough for this table. The columns of the kind that is off then print 0.000
    // through the lambdas above.
    if (Invoer.Rekenopties.ExtraGrondspanningen || Invoer.Rekenopties.ExtraWaterspanningen) {
      r.Regel(Par());
      r.Regel(Run(CN, 10, Vet) + M(652));
      r.Regel(Par() + M(653));
      r.Regel(Run(CN, 10) + Streep(60));
      for (int i = 0; i <= n; ++i)
        r.Regel(Par() + I(i + 1, 2) + Sp(5) + G(grond(z.grondBoven, i)) + Sp(5) + G(grond(z.grondOnder, i)) + Sp(9) +
                G(water(z.waterBoven, i)) + Sp(5) + G(water(z.waterOnder, i)));
    }
  } else if (Invoer.Rekenopties.ConstanteBeddingstijfheid) {
    r.Regel(Par());
    r.Regel(Run(CN, 10, Vet) + M(654));
    r.Regel(Par() + M(655));
    r.Regel(Run(CN, 10) + Streep(81));
    // Here the extra stresses share the row with the stiffnesses, so the table is written even
    // with both switches off, with zeros in the stress columns.
    for (int i = 0; i <= n; ++i)
      r.Regel(Par() + I(i + 1, 2) + Sp(2) + G(grond(z.grondBoven, i)) + Sp(3) + G(grond(z.grondOnder, i)) + Sp(7) +
              G(water(z.waterBoven, i)) + Sp(5) + G(water(z.waterOnder, i)) + Sp(4) + G(z.veerBoven[p][i]) + Sp(4) +
              G(z.veerOnder[p][i]));
  } else {
    r.Regel(Run(CN, 10, Vet) + M(656));
    r.Regel(Par() + M(657));
    r.Regel(Run(CN, 10) + Streep(51));
    for (int i = 0; i <= n; ++i)
      r.Regel(Par() + I(i + 1, 2) + Sp(2) + G(water(z.waterBoven, i)) + Sp(4) + G(water(z.waterOnder, i)) + Sp(12) +
              G(z.rek[p][i]));
  }
}

}  // namespace

void SchrijvenGrondlagenZijde(TRekeninvoer& Invoer, TRegels& r, bool rechts) {
  const TZijde z = Zijde(Invoer, rechts);
  if (!rechts) SchrijvenVoorwoord(Invoer, r);
  // This line only opens the blue bold run; the heading follows in it after the paragraph mark,
  // and the plain Run after the heading ends the colour for what comes next.
  r.Regel(Run(CN, 12, KleurBlauw, Vet));
  r.Regel(Par() + T(ResourceLocalizer::GetString(637) + ResourceLocalizer::GetString(rechts ? 638 : 639)));
  r.Regel(Run(CN, 10));
  if (PassieveGrensToegepast(Invoer.Rekenopties)) {
    r.Regel(Par() + M(640) + G(Invoer.Rekenopties.GrensPassieveLabdas));
    r.Regel(Par());
  }
  // Soil that is constant over the phases is written once, from the tables of phase 1: with 5
  // phases the loop then runs once instead of five times. Otherwise MaxBouwfasen bounds the phase
  // index, and a count of 0 leaves just the side's heading.
  const int fasen = Invoer.Rekenopties.GrondConstantAlleBouwfasen ? 1 : std::min(Invoer.AantalBouwfasen, MaxBouwfasen);
  for (int p = 1; p <= fasen; ++p) {
    // Without phase headings the single set of tables reads as valid for the whole calculation.
    if (!Invoer.Rekenopties.GrondConstantAlleBouwfasen) {
      r.Regel(Par());
      r.Regel(Run(CN, 10, KleurRood, Vet) + M(641) + I(p));
    }
    SchrijvenFase(Invoer, r, z, p);
  }
}

}  // namespace ormitra::echo
