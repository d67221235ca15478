// The checks of a phase block: extremes and the wall's strength, anchor and
// support forces, the underwater floor, horizontal soil stability, vertical
// equilibrium, the maxima over all stages and the unity-check summary.

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/model/Doorsnedeklasse.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/run/ResultatenDelen.h"
#include "ormitra/run/ResultatenFase.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Rekenrun.h"

namespace ormitra::resultaten {
namespace {

using platform::Delen;


// Smallest and largest value over nodes 1..N; the first node wins a tie.
struct TExtremen {
  // The seeds lie beyond the values expected, so the first node replaces both. With N below 1 the
  // loop does not run and the seeds themselves come back, with node 1 as their place.
  double Min = 1e30, Max = -1e30;
  int NMin = 1, NMax = 1;
};
TExtremen Extremen(const MOOT& a, int N) {
  TExtremen e;
  for (int n = 1; n <= N; ++n) {
    if (a[n] < e.Min) e.Min = a[n], e.NMin = n;
    if (a[n] > e.Max) e.Max = a[n], e.NMax = n;
  }
  return e;
}

// Bending and shear unity checks of node n in a factored pass.
void UnityChecks(TRekenrun& Run, int n, double& ucM, double& ucV, bool& schuif) {
  // Three ways lead to ucM: a diaphragm wall against its moment resistance, a sheet pile with
  // complete class data against its section modulus and with a shear check, and a sheet pile
  // without those data against the modulus alone.
  const TKnoopstaat& K = Run.Knoop;
  const TDiepwandResultaten& dw = Run.Pass.Diepwand;
  const TFaseKrachten& Kr = Run.Krachten;
  const double M = K.MomentMoot[n], V = K.DwarskrachtMoot[n], fy = Kr.VloeispanningMoot[n];
  const double gamma = Run.Invoer.EurocodeInstellingen.PartieleFactoren[pf::StaalMateriaal];
  // Both start at 0, so a check that cannot be made here does not count in the maximum the caller
  // takes over ucM and ucV.
  ucM = ucV = 0;
  auto& d = Run.Invoer.Wand.DamwandEig;
  if (!Run.Invoer.Wand.DamwandGekozen) {
    // The sign of the moment picks the resistance: positive against MuLinks, zero or negative
    // against MuRechts. The factor 1e6 brings M to the unit of the resistances: M = 250 against
    // 5e8 gives 0.5. A resistance that is not positive is not divided by and leaves ucM at 0.
    if (M > 0 && dw.MuLinks[n] > 0)
      ucM = std::fabs(M) * 1e6 / dw.MuLinks[n];
    else if (M <= 0 && dw.MuRechts[n] > 0)
      ucM = std::fabs(M) * 1e6 / dw.MuRechts[n];
    return;
  }
  if (d.KlasseGegevensCompleet[1]) {
    // A class outside 1 to 4 becomes 3 before the modulus is chosen. d is a reference, so the
    // change stays in the run's input and the nodes after this one find the class already set.
    if (d.Doorsnedeklasse[1] < 1 || d.Doorsnedeklasse[1] > 4) d.Doorsnedeklasse[1] = 3;
    const double W = PlastischeSpanningstoets(Run.Invoer) ? Kr.PlastischWeerstandsmomentMoot[n] : Kr.WeerstandsmomentMoot[n];
    // The factor 1000 matches a modulus in m3 and a yield stress in N/mm2 to a moment in kNm: W =
    // 0.002, fy = 240 and gamma = 1 give a resistance of 480, so M = -240 gives 0.5.
    ucM = std::fabs(Delen(M, W * fy * 1000 / gamma));
    // The shear area is the web thickness times the height less one flange, from m to mm2: 0.01 by
    // (0.42 - 0.02) gives 4000. With fy = 240 and gamma = 1 the resistance is 4000 * 240 / 1.732,
    // about 554000 N, so a shear force of 277 kN gives 0.5.
    const double Av = d.DikteLijf[1] * 1e6 * (d.Hoogte[1] - d.DikteFlens[1]);
    if (Av > 0) {
      const double Vpl = Av * fy / (std::sqrt(3.0) * gamma);
      ucV = std::fabs(Delen(V * 1000, Vpl));
      // Set by a node that had a shear check and not reset here, so the caller must start it at
      // false; SchrijvenExtremen picks the heading of the sheet pile's u.c. by it.
      schuif = true;
    }
    return;
  }
  const double W = PlastischeSpanningstoets(Run.Invoer) ? Kr.PlastischWeerstandsmomentMoot[n] : Kr.WeerstandsmomentMoot[n];
  ucM = std::fabs(Delen(M, W * fy * 1000 / gamma));
}

std::string Eenheid(bool breedte) { return M(breedte ? 2309 : 2313); }

// The self weight of the diaphragm wall being computed, which a length of a
// series gives as its own: each section over the part of the wall it
// covers, the last one down to the toe however short the sections are (the
// nodes below them take the last section), and nothing below the toe.
double EigenGewichtDiepwand(const TRekeninvoer& Invoer) {
  const int secties = std::clamp(Invoer.Wand.AantalSecties, 1, MaxSecties);
  const double L = Invoer.Wand.LengteWand;
  double boven = 0, gewicht = 0;
  for (int s = 1; s <= secties && boven < L; ++s) {
    // The last section runs to the toe whatever its own length: sections of 5, 5 and 1 on a wall
    // of 12 weigh over 5, 5 and 2. Sections of 5, 10 and 3 weigh over 5 and 7, after which boven
    // equals L and the loop ends before the third. A piece of 5 with thickness 0.8 and unit weight
    // 25 adds 100.
    const double onder = s == secties ? L : std::min(L, boven + Invoer.Wand.DamwandEig.LengteSectie[s]);
    gewicht += (onder - boven) * Invoer.Wand.DiepwandEig.Dikte[s] * Invoer.Wand.SoortelijkGewichtDiepwand;
    boven = onder;
  }
  return gewicht;
}

}  // namespace

// Goes from displacement to stress, strength, moment and shear force, and meanwhile updates the
// run's state: the largest absolute displacement and moment and the wall's largest u.c. grow from
// phase to phase, and the phase's flag is set when the wall fails. The later parts of the report
// read these, so leaving this block out would also change them.
void SchrijvenExtremen(echo::TRegels& r, TFaseBlok& b) {
  const TKnoopstaat& K = b.Run_.Knoop;
  const int N = b.N;
  const bool klassiek = b.Run_.Invoer.Rekenopties.KlassiekeCoefficienten;
  if (b.Run_.Opties.UitvoerOmvang == 2) {
    r.Regel(Run(CN, 11, KleurBlauw, Vet) + M(856));
    if (b.Run_.Invoer.Wand.LengteKeuze == 2) r.Regel(Run(CN, 12, KleurBlauw, Vet) + M(855) + WandlengteTekst(b.Run_, 9, 9));
  }
  r.Regel(Par());
  if (b.Run_.Invoer.Rekenopties.NiveausTovNAP)
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(853));
  else if (b.Run_.Invoer.Wand.DamwandGekozen)
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(854));
  else
    r.Regel(Par() + M(1990));

  const TExtremen u = Extremen(K.Knopen.VerplaatsingMoot, N);
  // A wall that moves one way only has no largest displacement the other
  // way: the extreme nearer to zero is then the least displacement.
  r.Regel(Run(CN, 10) + M(u.Max < 0 ? 7887 : 857) + G(u.Max * 1000, 9, 9, 3) + M(858) + X(b.Run_, u.NMax) + " " + M(2316));
  r.Regel(Par() + M(u.Min > 0 ? 7887 : 859) + G(u.Min * 1000, 9, 9, 3) + M(858) + X(b.Run_, u.NMin) + " " + M(2316));
  // The maximum so far takes part, so the state holds the largest movement either way of the
  // phases reported up to now, in the unit of the node array; the factor 1000 is applied only when
  // printing.
  b.Run_.Toestand.MaxVerplaatsingAbsoluut = std::max({b.Run_.Toestand.MaxVerplaatsingAbsoluut, std::fabs(u.Max), std::fabs(u.Min)});
  const int L = std::clamp(b.Run_.Toestand.LengteVariant, 1, MaxLengten);
  // The warning comes when the movement exceeds a tenth of the distance between the first and the
  // last node: above 1.2 for nodes at 0 and 12. It tests the maximum so far, so a large
  // displacement in an earlier phase can bring the line in this one.
  if (N >= 1 && b.Run_.Toestand.MaxVerplaatsingAbsoluut > std::fabs(b.Run_.Toestand.KnoopAfstand[L][N] - b.Run_.Toestand.KnoopAfstand[L][1]) / 10)
    r.Regel(Run(CN, 12, KleurRood, Vet) + M(2526));

  const MOOT& spanning = b.Run_.Invoer.Wand.DamwandGekozen ? b.Buigspanning : b.Run_.Krachten.WapeningsspanningMoot;
  // From here on spanning is the bending stress of a sheet pile or the reinforcement stress of a
  // diaphragm wall, and the yield and safety checks below work on either in the same way.
  const TExtremen s = Extremen(spanning, N);
  r.Regel(Run(CN, 10) + M(b.Run_.Invoer.Wand.DamwandGekozen ? 860 : 1979) + G(s.Max, 9, 9, 3) + M(861) + X(b.Run_, s.NMax) + " " + M(2316));

  const bool factoren = FactorPass(b.Run_);
  MOOT ucM{}, ucV{};
  bool schuif = false;
  if (factoren)
    for (int n = 1; n <= N; ++n) UnityChecks(b.Run_, n, ucM[n], ucV[n], schuif);

  bool vloeiGemeld = false;
  // The smallest ratio over the nodes remains: fy = 240 with stresses of 100 and -160 gives 1.5.
  // Nodes without stress are passed over, so a wall without any stress keeps this start value and
  // meets the requirement.
  double veiligheid = 1e50;
  // Cleared at each call, so unlike the maxima it speaks of the block written last.
  b.Run_.Toestand.VloeiSpanningOverschreden = false;
  for (int n = 1; n <= N; ++n) {
    const double sigma = spanning[n], fy = b.Run_.Krachten.VloeispanningMoot[n];
    // The test precedes the probabilistic skip below, so such a run with classic coefficients
    // still reports yielding. The text comes once, with the yield stress of the first node that
    // reaches it; further nodes only set the state again.
    if (klassiek && std::fabs(sigma) >= fy) {
      b.Run_.Toestand.VloeiSpanningOverschreden = true;
      if (!vloeiGemeld) {
        vloeiGemeld = true;
        r.Regel(Run(CN, 9, KleurRood, Vet | Cursief) + M(b.Run_.Invoer.Wand.DamwandGekozen ? 862 : 1980) + G(fy, 9, 9, 3) + " " +
                M(2311));
        r.Regel(Par() + M(b.Run_.Invoer.Wand.DamwandGekozen ? 863 : 1981));
      }
    }
    // A probabilistic run gets no safety factor and no u.c. from this loop, and the block after it
    // is skipped for the same reason.
    if (b.Run_.Invoer.Rekenopties.ProbabilistischeBerekening) continue;
    if (klassiek && sigma != 0) veiligheid = std::min(veiligheid, std::fabs(fy / sigma));
    // Nodes without a yield stress are left out of the phase's maximum, which takes the larger of
    // bending and shear.
    if (factoren && fy != 0) b.MaxUCWandFase = std::max({b.MaxUCWandFase, ucM[n], ucV[n]});
  }

  if (!b.Run_.Invoer.Rekenopties.ProbabilistischeBerekening) {
    // One reference serves both ways of checking, so the failure lands in the array of the wall
    // type in use. The flags are set here and not cleared, so a failure found in an earlier pass
    // of the phase stays.
    FaseVlag& vlag = b.Run_.Invoer.Wand.DamwandGekozen ? b.Run_.Toestand.NietVoldoende.NietVoldoendeDamwand : b.Run_.Toestand.NietVoldoende.NietVoldoendeDiepwand;
    if (klassiek) {
      const double eis = b.Run_.Invoer.Wand.DamwandGekozen ? b.Run_.Invoer.Rekenopties.CentraleVeiligheidDamwand : b.Run_.Invoer.Wand.DiepwandEig.GammaBuigingKlassiek;
      // The comparison is strict, so a safety equal to the requirement passes: 240 / 180 = 1.33
      // fails against 1.5, while 240 / 160 = 1.5 does not.
      if (eis > veiligheid) {
        vlag[b.FaseNr] = true;
        r.Regel(Run(CN, 9, KleurRood, Vet) + M(1717) + G(veiligheid, 9, 9, 3) + M(1718) + G(eis, 9, 9, 3));
      } else {
        r.Regel(Run(CN, 9) + M(864) + G(veiligheid, 9, 9, 3));
      }
    } else if (factoren) {
      r.Regel(Run(CN, 9, KleurZwart, Cursief) + M(!b.Run_.Invoer.Wand.DamwandGekozen ? 1982 : schuif ? 1778
                                                                                                     : 1834));
      // UCWaarde takes the value for the report and its answer decides the flag, so the text and
      // the flag rest on the same judgement.
      if (UCWaarde(r, b.MaxUCWandFase)) vlag[b.FaseNr] = true;
      // Carries the phase's value over to the run, where SchrijvenSamenvatting finds it.
      b.Run_.Toestand.MaxUCWand = std::max(b.Run_.Toestand.MaxUCWand, b.MaxUCWandFase);
    }
  }

  const TExtremen m = Extremen(K.MomentMoot, N);
  const std::string momentEenheid = M(b.Breedte ? 2494 : 866);
  r.Regel(Run(CN, 10) + M(865) + G(m.Max, 9, 9, 3) + momentEenheid + X(b.Run_, m.NMax) + " " + M(2316));
  r.Regel(Par() + M(867) + G(m.Min, 9, 9, 3) + momentEenheid + X(b.Run_, m.NMin) + " " + M(2316));
  // The report gives both signed extremes, the state keeps the larger size: 120 and -180 leave
  // 180, unless an earlier phase had more.
  b.Run_.Toestand.MaxMomentAbsoluut = std::max({b.Run_.Toestand.MaxMomentAbsoluut, std::fabs(m.Max), std::fabs(m.Min)});
  const TExtremen v = Extremen(K.DwarskrachtMoot, N);
  const std::string krachtEenheid = M(b.Breedte ? 2495 : 869);
  r.Regel(Par() + M(868) + G(v.Max, 9, 9, 3) + krachtEenheid + X(b.Run_, v.NMax) + " " + M(2316));
  r.Regel(Par() + M(870) + G(v.Min, 9, 9, 3) + krachtEenheid + X(b.Run_, v.NMin) + " " + M(2316));
  r.Regel(Par());
}

// Handles the left and then the right anchors with one lambda, closes with the phase's largest
// u.c. and lists the spring and fixed supports. The lambda also adds the anchors' vertical
// components to the node state, so this must run before SchrijvenVerticaalEvenwicht, which sums
// them, and a second call on the same state would add them again.
void SchrijvenAnkers(echo::TRegels& r, TFaseBlok& b) {
  TKnoopstaat& K = b.Run_.Knoop;
  const int p = b.FaseNr;
  // The counts are clamped to the array size, since they bound the loops and, through nR, the
  // numbering of the left anchors.
  const int nL = std::clamp(b.Run_.Invoer.Verankering.AantalAnkersLinks[p], 0, MaxAnkers);
  const int nR = std::clamp(b.Run_.Invoer.Verankering.AantalAnkersRechts[p], 0, MaxAnkers);
  const bool klassiek = b.Run_.Invoer.Rekenopties.KlassiekeCoefficienten;
  const bool factoren = FactorPass(b.Run_);
  const auto& e = b.Run_.Invoer.EurocodeInstellingen;
  const TPassFactoren& f = b.Run_.Pass.Factoren;
  // Index into the anchor factors: the second set belongs to combination 3 of design approach 1,
  // the one for prestressed anchors; other cases use the first.
  const int set = e.OntwerpMethode == 1 && b.Run_.Pass.Toestand.Combinatie == 3 ? 2 : 1;

  const auto anker = [&](bool links, int k, bool eerste) {
    const double F = links ? b.Run_.Krachten.AnkerKrachtLinks[k] : b.Run_.Krachten.AnkerKrachtRechts[k];
    const double hoek = links ? b.Run_.Invoer.Verankering.AnkerHoekLinks[p][k] : b.Run_.Invoer.Verankering.AnkerHoekRechts[p][k];
    const int t = links ? b.Run_.Invoer.Verankering.AnkerTypeNrLinks[p][k] : b.Run_.Invoer.Verankering.AnkerTypeNrRechts[p][k];
    // Guards the lookups by type number: an unknown type is given a yield force of 0 instead of an
    // index outside the tables.
    const bool typeBekend = t >= 1 && t <= MaxAnkerTypes;
    const double Fy = typeBekend ? b.Run_.Invoer.Verankering.AnkerTypeVloeikracht[t] : 0;
    // The right anchors come first in the common numbering: with two on the right, the first left
    // anchor is number 3. AnkerKnoop is indexed by this number and the report prints it, while the
    // forces and angles go by the number within the side.
    const int nummer = links ? nR + k : k;
    // F is the horizontal component. At an angle of 30 degrees F = 100 has a vertical part of 100
    // * tan 30 = 57.7, and the force along the anchor, Fd below, is 100 / cos 30 = 115.5.
    const double tanHoek = std::tan(hoek * GraadNaarRad);
    if (links) {
      if (!b.Run_.Opties.PhiCReductie && b.Run_.Invoer.Rekenopties.LabdasDoorProgramma) K.VerticaleKrachtLinks += tanHoek * F;
    } else {
      K.VerticaleKrachtRechts += tanHoek * F;
    }
    if (eerste) {
      r.Regel(Run(CN, 11, KleurBlauw, Vet) + M(links ? 871 : 877));
      if (K.WerkendeBreedteMoot[0] < 1)
        r.Regel(Run(CN, 9, KleurRood, Vet) + M(872) + G(K.WerkendeBreedteMoot[0], 9, 9, 3) + M(873));
    }
    const bool schuin = hoek != 0;
    const double Fd = schuin ? std::fabs(F) / std::cos(hoek * GraadNaarRad) : std::fabs(F);
    r.Regel(Run(CN, 10) + M(schuin ? 876 : 874) + I(nummer, 2) + " :" + G(Fd, 10, 10, 3) + M(875) +
            X(b.Run_, K.AnkerKnoop[nummer]) + " " + M(2316));
    // The yield line is all the block says of a yielded anchor, but the
    // anchor fails its check: it holds its yield force and no more.
    const bool gevloeid = schuin && Fd >= Fy;
    if (gevloeid) r.Regel(Run(CN, 10, KleurRood, Vet) + M(879));
    // A probabilistic run leaves here, after the vertical component is added and the force is
    // written, but before any check.
    if (b.Run_.Invoer.Rekenopties.ProbabilistischeBerekening) return;
    if (klassiek) {
      if (gevloeid) b.Run_.Toestand.NietVoldoende.NietVoldoendeAnker[p] = true;
      // An anchor without force has no ratio to form, and one reported as yielded has its flag
      // already and needs no safety line.
      if (F == 0 || gevloeid) return;
      const double s = Delen(Fy, Fd), eis = b.Run_.Invoer.Rekenopties.CentraleVeiligheidAnker;
      if (eis > s) {
        b.Run_.Toestand.NietVoldoende.NietVoldoendeAnker[p] = true;
        r.Regel(Run(CN, 10, KleurRood, Vet) + M(1719) + G(s, 9, 9, 3) + M(1718) + G(eis, 9, 9, 3));
      } else if (links) {
        r.Regel(Run(CN, 10) + M(1720));
        r.Regel(RunZelfde(CN, 10, KleurGroen, Gewoon) + G(s, 9, 9, 3));
      } else {
        r.Regel(Run(CN, 10, schuin ? KleurZwart : KleurGroen) + M(1720) + G(s, 9, 9, 3));
      }
    } else if (factoren) {
      // The steel factor holds unless the type is prestressed; then the permanent or temporary
      // anchor factor of the chosen set replaces it. With gamma = 1.1, Fd = 200 and Fy = 440 the
      // u.c. is 0.5.
      double gamma = e.PartieleFactoren[pf::StaalMateriaal];
      if (typeBekend && b.Run_.Invoer.Verankering.AnkerTypeVoorspanning[t] != 0)
        gamma = e.PermanentAnker[t] ? f.FactorAnkerPermanent[set] : f.FactorAnkerTijdelijk[set];
      double uc = F == 0 ? 0 : Fy > 0 ? Delen(gamma * Fd, Fy)
                                      : 0;
      if (gevloeid) {
        // Its design force is at least the yield force times the factor,
        // whatever force the iteration left it: it enters the phase's and
        // the run's largest u.c. and the warning after the phase.
        uc = std::max(uc, gamma);
        b.MaxUCAnkerFase = std::max(b.MaxUCAnkerFase, uc);
        // Kept beside the u.c., because with a factor of 1.00 a yielded anchor can stand at
        // exactly 1.00, which by itself is not above 1. The flag goes along to UCWaarde below and
        // in the summary.
        b.AnkerGevloeid = true;
        b.Run_.Toestand.NietVoldoende.NietVoldoendeAnker[p] = true;
        return;
      }
      b.MaxUCAnkerFase = std::max(b.MaxUCAnkerFase, uc);
      r.Regel(Run(CN, 9, KleurZwart, Cursief) + M(1780));
      if (UCWaarde(r, uc)) b.Run_.Toestand.NietVoldoende.NietVoldoendeAnker[p] = true;
    }
  };
  for (int k = 1; k <= nL; ++k) anker(true, k, k == 1);
  for (int j = 1; j <= nR; ++j) anker(false, j, j == 1);

  // Stays closed when no anchor gave a u.c. above 0. The largest value is printed when the phase
  // has more than one anchor, as a single one already has its own line, but the run's maximum and
  // yield flag are updated in both cases.
  if (b.MaxUCAnkerFase > 0) {
    if (nL + nR > 1) {
      r.Regel(Run(CN, 9, KleurZwart, Cursief) + M(1781));
      if (UCWaarde(r, b.MaxUCAnkerFase, b.AnkerGevloeid)) b.Run_.Toestand.NietVoldoende.NietVoldoendeAnker[p] = true;
    }
    b.Run_.Toestand.MaxUCAnkers = std::max(b.Run_.Toestand.MaxUCAnkers, b.MaxUCAnkerFase);
    b.Run_.Toestand.AnkerGevloeid = b.Run_.Toestand.AnkerGevloeid || b.AnkerGevloeid;
  }
  // The supports are listed with force and position; no strength check is made of them here.
  for (int i = 1; i <= std::clamp(b.Run_.Invoer.VerendeSteunpunten.AantalVerendeSteunpunten[p], 0, MaxSteunpunten); ++i)
    r.Regel(Run(CN, 9) + M(880) + I(i, 2) + " :" + G(b.Run_.Krachten.VerendSteunpuntKracht[i], 11, 11, 3) + M(875) +
            X(b.Run_, K.VerendSteunpuntKnoop[i]) + " " + M(2316));
  r.Regel(Par());
  for (int i = 1; i <= std::clamp(b.Run_.Invoer.VasteSteunpunten.AantalVasteSteunpunten[p], 0, MaxSteunpunten); ++i)
    r.Regel(Run(CN, 9) + M(881) + I(i, 2) + " :" + G(b.Run_.Krachten.VastSteunpuntKracht[i], 11, 11, 3) + M(869) +
            X(b.Run_, K.VastSteunpuntKnoop[i]) + " " + M(2316));
}

// Writes the forces at the top and the bottom of the underwater floor, for a phase that has one on
// side 1 or 2; any other side value writes nothing.
void SchrijvenOnderwaterbeton(echo::TRegels& r, TFaseBlok& b) {
  const int p = b.FaseNr;
  const int zijde = b.Run_.Invoer.OnderwaterbetonZijde[p];
  if (zijde != 1 && zijde != 2) return;
  const double Ft = b.Run_.Krachten.OnderwaterbetonKrachtBoven[p], Fb = b.Run_.Krachten.OnderwaterbetonKrachtOnder[p];
  r.Regel(Par());
  r.Regel(Run(CN, 11, KleurBlauw, Vet) + M(zijde == 1 ? 882 : 883));
  // The run holds the floor's levels as depths below the wall top, so they are turned back into
  // positions for the report.
  r.Regel(Run(CN, 10) + M(884) + G(PositieVanDiepte(b.Run_.Invoer, b.Run_.Invoer.OnderwaterbetonBovenkant[p]), 9, 9, 3) + " " + M(2316));
  // An exact zero stands for no force at that edge. With 0 at the top and 50 at the bottom,
  // message 885 follows the top level and the 50 follows the bottom level; with both zero, neither
  // edge gets its own line and message 889 closes the block.
  if (Ft == 0 && Fb != 0) r.Regel(Par() + M(885));
  if (Ft != 0) r.Regel(Par() + M(886) + G(Ft, 11, 11, 3) + " " + M(2313) + Sp(2));
  r.Regel(Par() + M(887) + G(PositieVanDiepte(b.Run_.Invoer, b.Run_.Invoer.OnderwaterbetonOnderkant[p]), 9, 9, 3) + " " + M(2316));
  if (Fb == 0 && Ft != 0) r.Regel(Par() + M(888));
  if (Fb != 0) r.Regel(Par() + M(886) + G(Fb, 11, 11, 3) + " " + M(2313) + Sp(2));
  if (Fb == 0 && Ft == 0) r.Regel(Par() + M(889));
}

// Sets the mobilised soil force of each side against the passive force it can reach. Beside the
// text it leaves three things for later parts: the unit choice in b.Breedte, the largest u.c. per
// side in b, and the phase's flag for failing soil.
void SchrijvenGrondstabiliteit(echo::TRegels& r, TFaseBlok& b) {
  TKnoopstaat& K = b.Run_.Knoop;
  bool breedte = false;
  if (b.Run_.Invoer.Rekenopties.EnkelePaal)
    for (int i = 1; i <= std::clamp(b.Run_.Invoer.Wand.AantalSecties, 0, MaxSecties); ++i)
      breedte = breedte || b.Run_.Invoer.Wand.DamwandEig.BreedteSectie[i] != 1;
  // True for a single pile with a section whose width is not exactly 1: widths 1, 1 and 0.6 give
  // true. SchrijvenExtremen and SchrijvenVerticaalEvenwicht choose their units by it too, so a
  // part written before this one uses the value b had until then.
  b.Breedte = breedte;
  const std::string eenheid = Eenheid(breedte);
  const bool compleet = b.Run_.Opties.CompleteUitvoer();
  for (bool links : {true, false}) {
    const double a = links ? K.MaxActieveKrachtLinks : K.MaxActieveKrachtRechts;
    const double n = links ? K.MaxNeutraleKrachtLinks : K.MaxNeutraleKrachtRechts;
    const double P = links ? K.MaxPassieveKrachtLinks : K.MaxPassieveKrachtRechts;
    const double m = links ? K.GemobiliseerdeKrachtLinks : K.GemobiliseerdeKrachtRechts;
    double& w = links ? K.WaterkrachtLinks : K.WaterkrachtRechts;
    // w refers to the node state, so the seepage part is added to the stored water force itself,
    // also when the short report prints none of it. A second call on the same state would add it
    // twice.
    if (b.Run_.Invoer.Rekenopties.InvloedVerhang) w += links ? K.WaterkrachtVerhangLinks : K.WaterkrachtVerhangRechts;
    if (compleet) {
      if (links) r.Regel(Run(CN, 10, KleurBlauw, Vet) + M(890));
      r.Regel(Run(CN, 10, KleurBlauw, Vet) + M(links ? 891 : 900));
      const auto waarde = [&](double x) { return G(x, 13, 13, 3) + " " + eenheid; };
      r.Regel(Run(CN, 10) + M(892) + waarde(a));
      r.Regel(Par() + M(893) + waarde(n));
      r.Regel(Par() + M(894) + waarde(P));
      r.Regel(Par() + M(895) + waarde(w));
      r.Regel(Par() + M(896) + waarde(m));
      r.Regel(Par() + Sp(57) + Streep(16));
      // The total joins water and mobilised soil: 120 and 80 give 200.
      r.Regel(Par() + M(b.Run_.Invoer.Wand.DamwandGekozen ? 897 : 1991) + waarde(w + m));
    }
    // The check applies where the soil is pushed beyond its neutral force, up to the passive
    // limit. With neutral 100, passive 300 and mobilised 150 the report gives 50 %, and a classic
    // safety of 2.0 or, with a resistance factor of 1.4, a u.c. of 0.7. With 90 mobilised the side
    // is skipped, its closing blank line included.
    if (!(m > n && P >= m)) continue;
    r.Regel((links ? Run(CN, 10) + M(898) : Par() + M(901)) + G(Delen(m, P) * 100, 9, 9, 3) + M(899));
    if (b.Run_.Invoer.Rekenopties.KlassiekeCoefficienten) {
      const double s = Delen(P, m), eis = b.Run_.Invoer.Rekenopties.CentraleVeiligheidGrond;
      if (eis > s) {
        b.Run_.Toestand.NietVoldoende.NietVoldoendeGrond[b.FaseNr] = true;
        r.Regel(Run(CN, 10, KleurRood, Vet) + M(1719) + G(s, 9, 9, 3) + M(1718) + G(eis, 9, 9, 3));
      } else {
        r.Regel(Run(CN, 10) + M(5130) + G(s, 9, 9, 3));
      }
    } else if (FactorPass(b.Run_)) {
      const double u = b.Run_.Pass.Factoren.FactorGronddrukweerstand * Delen(m, P);
      double& grootste = links ? b.MaxUCGrondLinks : b.MaxUCGrondRechts;
      // Kept per side, because SchrijvenSamenvatting gives left and right a line each.
      grootste = std::max(grootste, u);
      r.Regel(Run(CN, 9, KleurZwart, Cursief) + M(1783));
      if (UCWaarde(r, u)) b.Run_.Toestand.NietVoldoende.NietVoldoendeGrond[b.FaseNr] = true;
    }
    r.Regel(Par());
  }
}

// Sums the vertical forces on the wall, then adds the closing remarks of the phase: the maxima
// over the stages and the notes on how the calculation went. The sum needs the anchor components
// SchrijvenAnkers added and the unit SchrijvenGrondstabiliteit chose. It is written in the
// complete report, when the program computes the coefficients itself; the remarks do not depend on
// that.
void SchrijvenVerticaalEvenwicht(echo::TRegels& r, TFaseBlok& b) {
  TKnoopstaat& K = b.Run_.Knoop;
  const std::string eenheid = Eenheid(b.Breedte);
  const int p = b.FaseNr;
  if (b.Run_.Invoer.Rekenopties.LabdasDoorProgramma && b.Run_.Opties.CompleteUitvoer()) {
    const bool damwand = b.Run_.Invoer.Wand.DamwandGekozen;
    r.Regel(Par());
    r.Regel(Run(CN, 11, KleurBlauw, Vet) + M(damwand ? 902 : 1984));
    r.Regel(Run(CN, 10) + M(damwand ? 903 : 1992) + G(K.VerticaleKrachtLinks, 13, 13, 3) + " " + eenheid);
    r.Regel(Par() + M(damwand ? 904 : 1993) + G(K.VerticaleKrachtRechts, 13, 13, 3) + " " + eenheid);
    const double Ne = b.Run_.Invoer.NormaalkrachtWand.Kracht[p];
    if (Ne != 0)
      r.Regel(Par() + M(!damwand ? 2250 : b.Run_.Invoer.Rekenopties.EnkelePaal ? 2283
                                                                               : 2249) +
              G(Ne, 13, 13, 3) + " " + eenheid);
    double eigenGewicht = 0;
    // The self weight counts for a diaphragm wall with both options on; otherwise it stays 0 and
    // adds nothing to the sum.
    if (!damwand && b.Run_.Invoer.Wand.NormaalkrachtInStijfheid && b.Run_.Invoer.Wand.EigenGewichtDiepwand) {
      eigenGewicht = EigenGewichtDiepwand(b.Run_.Invoer);
      r.Regel(Par() + M(2248) + G(eigenGewicht, 9, 9, 3) + " " + eenheid);
    }
    // Downward is positive. Left 120, right -150 and a normal force of 20 give -10: the upward
    // excess is then printed as 10, with message 6873 below it. A sum of exactly 0 gets message
    // 906 and no total.
    const double T = K.VerticaleKrachtLinks + K.VerticaleKrachtRechts + Ne + eigenGewicht;
    if (T > 0) {
      r.Regel(Par() + Sp(58) + Streep(15));
      r.Regel(Par() + M(damwand ? 905 : 1994) + G(T, 13, 13, 3) + " " + eenheid);
    } else if (T < 0) {
      // The passive side's upward wall friction exceeds what pushes the
      // wall down: nothing holds the excess, so the friction assumed (and
      // with it the passive coefficient) is more than the wall can mobilise.
      r.Regel(Par() + Sp(58) + Streep(15));
      r.Regel(Par() + M(6872) + G(-T, 13, 13, 3) + " " + eenheid);
      r.Regel(Par() + M(6873));
    } else {
      r.Regel(Par() + M(906));
    }
  }
  // Waits for the last phase, when the maxima cover all stages, and is left out with a single
  // phase, whose own block already shows them.
  if (p == b.Run_.Invoer.AantalBouwfasen && b.Run_.Invoer.AantalBouwfasen > 1) {
    r.Regel(Par());
    r.Regel(Run(CN, 13, KleurBlauw, Vet) + M(907));
    r.Regel(Run(CN, 10) + M(908) + G(b.Run_.Toestand.MaxVerplaatsingAbsoluut * 1000, 9, 9, 3) + " " + M(2317));
    r.Regel(Par() + M(909) + G(b.Run_.Toestand.MaxMomentAbsoluut, 9, 9, 3) + " " + M(b.Breedte ? 2310 : 2318));
  }
  // This note and the next are held back during the phi-c reduction.
  if (b.Run_.Toestand.MoeizameConvergentie && !b.Run_.Toestand.PhiCReductieBezig) {
    r.Regel(Par());
    r.Regel(Run(CN, 10, KleurRood, Vet) + M(2159));
  }
  // How the phase ended, as the run keeps it for the phase's report.
  const TFaseEinde& einde = b.Run_.FaseEinde;
  if (einde.LaterPad && !b.Run_.Toestand.PhiCReductieBezig) {
    r.Regel(Par());
    r.Regel(Run(CN, 10) + M(7816));
  }
}

// Repeats the largest unity checks for a run with partial factors; classic and probabilistic runs
// have none and return at once. The wall and anchor values come from the run's state, those of the
// soil from the block b, so b must be the one SchrijvenGrondstabiliteit filled.
void SchrijvenSamenvatting(echo::TRegels& r, TFaseBlok& b) {
  if (b.Run_.Invoer.Rekenopties.KlassiekeCoefficienten || b.Run_.Invoer.Rekenopties.ProbabilistischeBerekening) return;
  // The maxima of the length's passes: each value above 1 was flagged, and
  // warned of, in the phase and pass that found it, so the summary sets no
  // flag of this phase.
  const auto regel = [&](int tekst, double waarde, bool faalt = false) {
    r.Regel(Run(CN, 9, KleurZwart, Cursief) + M(tekst));
    UCWaarde(r, waarde, faalt);
  };
  regel(b.Run_.Invoer.Wand.DamwandGekozen ? 1779 : 1983, b.Run_.Toestand.MaxUCWand);
  // The wall's line is written in any case, those of anchors and soil when their value is above 0,
  // so a part that was not checked gets no line with zero.
  if (b.Run_.Toestand.MaxUCAnkers > 0) regel(1782, b.Run_.Toestand.MaxUCAnkers, b.Run_.Toestand.AnkerGevloeid);
  if (b.MaxUCGrondLinks > 0) regel(1784, b.MaxUCGrondLinks);
  if (b.MaxUCGrondRechts > 0) regel(1785, b.MaxUCGrondRechts);
}

}  // namespace ormitra::resultaten
