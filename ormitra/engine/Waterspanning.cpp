/*
 * Turns water levels into pressures at a depth, seismic settings into coefficients, and quick-sand
 * findings into report text. Depths grow downwards, and the levels are indexed by phase. Quick
 * sand passes through a list shared in the run: findings are added as they are met, and a later
 * call prints and empties it, while the phi-c trials are reported from counters.
 */
#include "ormitra/engine/Waterspanning.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Koppeling.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

namespace {

void Waterspanning(double gw, const TAardbevingsBelasting& A, int Fasen, int p, bool Doorlatend, double x,
                   double GammaG, double GammaQ, const FaseGetal& Grondwater, const FaseGetal& DeltaGrondwater,
                   const FaseGetal& Maaiveld, double& U, double& UDyn) {
  const double W = Grondwater[p];
  const double W2 = W - DeltaGrondwater[p];
  // With W = 3, W2 = 2, x = 5 and gw = 10, U becomes 20 GammaG + 10 GammaQ.
  const double boven = std::min(W, W2), onder = std::max(W, W2);
  U = 0;
  UDyn = 0;
  // Dry means above both levels: when W2 lies below W, a depth between them still carries the
  // variable part.
  if (x < W2 && x <= W) return;
  if (x <= onder)
    U = (x - boven) * gw * GammaQ;
  else
    U = (x - onder) * gw * GammaG + (onder - boven) * gw * GammaQ;

  if (!A.Aanwezig || p != Fasen) return;
  const double kh = HorizontaleAardbevingsCoefficient(A);
  const double S = Maaiveld[p];
  // Grows linearly with depth and, like UDyn, takes neither action factor.
  if (Doorlatend && x > W && x > S) U += 7.0 / 6.0 * kh * gw * (x - W2);
  // Westergaard: free water standing above the ground.
  if (x > W && x <= S) UDyn = 0.875 * kh * gw * std::sqrt(std::fabs(S - W) * std::fabs(x - W));
}

}  // namespace

void WaterspanningOpDiepte(const TRekenkader& K, int p, bool Doorlatend, double x, const FaseGetal& Grondwater,
                           const FaseGetal& DeltaGrondwater, const FaseGetal& Maaiveld, double& U, double& UDyn) {
  Waterspanning(K.VolumegewichtWater, K.AardbevingsBelasting, K.AantalBouwfasen, p, Doorlatend, x, K.GammaG, K.GammaQ,
                Grondwater, DeltaGrondwater, Maaiveld, U, UDyn);
}

double HorizontaleAardbevingsCoefficient(const TAardbevingsBelasting& a) {
  return platform::Delen(a.Invloedsfactor * a.ReferentiePiekversnelling / 9.81 * a.Grondfactor, a.ReductieFactorR);
}

double VerticaleAardbevingsCoefficient(const TAardbevingsBelasting& a) {
  const double kh = HorizontaleAardbevingsCoefficient(a);
  // The ratio only selects the factor and the sign, it does not scale kv: -0.7 gives -0.5 kh, and
  // exactly 0.6 still gives 0.33 kh.
  const double kv = std::fabs(a.VersnellingsVerhouding) > 0.6 ? 0.5 * kh : 0.33 * kh;
  return a.VersnellingsVerhouding < 0 ? -kv : kv;
}

int SectieOpDiepte(const TRekeninvoer& Invoer, double x) {
  const int aantal = std::clamp(Invoer.Wand.AantalSecties, 1, MaxSecties);
  int s = 1;
  double grens = Invoer.Wand.DamwandEig.LengteSectie[1];
  // One step per section suffices: the walk moves at most one section a step.
  for (int stap = 1; stap < aantal; ++stap) {
    // The margin keeps a depth just past a boundary through rounding in the upper section;
    // TSectieLoper::Stap uses the same test, so change both together. With lengths 4, 3 and 5, x =
    // 8 passes 4 and 7 and ends in section 3.
    if (x > 1.000000001 * grens && x <= Invoer.Wand.LengteWand) {
      ++s;
      grens += Invoer.Wand.DamwandEig.LengteSectie[s];
    }
  }
  return s;
}

void DrijfzandVinden(TRekenrun& Run, int GlijvlakNr, int FaseNr, double& EffectieveSpanning) {
  // A negative effective stress on a slip plane is none at all, whoever
  // tells of it.
  EffectieveSpanning = 0;
  // The phase goes first here, unlike in the parameters; repeated findings are all kept.
  Run.Culmann.Drijfzand.push_back({FaseNr, GlijvlakNr});
}

void SchrijvenDrijfzand(TRekenrun& Run) {
  std::vector<TDrijfzandVondst>& vondsten = Run.Culmann.Drijfzand;
  for (const TDrijfzandVondst& v : vondsten) {
    // Leaves the loop rather than the function, so the findings are cleared even when the report
    // is closed.
    if (Run.Rapport.Afgesloten) break;
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
    SchrijvenUitvoerRegel(Run, CourierRun(12, true, KleurRood) + RapportTekst(925));
    SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurZwart) + RapportTekst(926) + std::to_string(v.GlijvlakNr) + " = 0");
    SchrijvenUitvoerRegel(Run, RTFNieuweAlinea() + RapportTekst(1043) + std::to_string(v.FaseNr));
  }
  vondsten.clear();
}

void SchrijvenDrijfzandPhiC(TRekenrun& Run) {
  // The counter is not reset here, so a second call would write the sentence again.
  if (Run.PhiC.ProevenMetDrijfzand == 0 || Run.Rapport.Afgesloten) return;
  SchrijvenUitvoerRegel(Run, RTFNieuweAlinea());
  SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurRood) +
                                 RTFUnicodeTekst(TekstMet(7891, {std::to_string(Run.PhiC.ProevenMetDrijfzand), std::to_string(Run.PhiC.Cycli)})));
  SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurZwart));
}

}  // namespace ormitra
