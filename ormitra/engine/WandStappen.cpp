#include "ormitra/engine/WandStappen.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Belastingen.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/MootIndeling.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

// One progress line of a pass: the prefix, the number, the error and the
// criterion. With no one shown the lines, nothing is formatted.
void VoortgangPas(const char* voor, int nummer, int blanco, double fout, double criterium) {
  if (!platform::Haak().VoortgangGetoond()) return;
  std::string regel(voor);
  const std::string getal = std::to_string(nummer);
  regel.append(getal.size() < 3 ? 3 - getal.size() : 0, ' ');
  regel += getal;
  regel.append(blanco, ' ');
  regel += FormaterenGetal(fout, 13, 13, 10);
  regel.append(19, ' ');
  regel += FormaterenGetal(criterium, 13, 13, 10);
  platform::Haak().VoortgangRegel(regel);
}

namespace {

void KopRegels(const FaseRekenToestand& T, int p) {
  auto& haak = platform::Haak();
  if (!haak.VoortgangGetoond() || !T.KopTonen) return;
  haak.VoortgangRegel(ResourceLocalizer::GetString(1002) + FormaterenGetal(T.Run.Invoer.Wand.LengteWand, 9, 9, 3));
  haak.VoortgangRegel(ResourceLocalizer::GetString(844) + std::to_string(p));
  if (!T.Run.Invoer.Rekenopties.KlassiekeCoefficienten) haak.VoortgangRegel(ResourceLocalizer::GetString(T.Run.Toestand.MetPartieleFactoren ? 1996 : 1995));
  haak.VoortgangRegel(ResourceLocalizer::GetString(1003));
}

}  // namespace

int FaseBegin(FaseRekenToestand& T, int& normaalKnoop) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  bool& Gestopt = T.Gestopt;
  T.DempingActief = false;
  T.DempingTeller = 4;
  // A surface level at or below the toe: the wall hangs free of the soil
  // on that side, and the phase has no node model.
  const TPeilen& peil = T.Run.Invoer.Peilen;
  const bool rechts = peil.MaaiveldRechts[p] >= T.Run.Invoer.Wand.LengteWand;
  if (rechts || peil.MaaiveldLinks[p] >= T.Run.Invoer.Wand.LengteWand) {
    T.InvoerStop = FaseRekenToestand::TInvoerStop{p, TekstMet(6768, {ResourceLocalizer::GetString(rechts ? 6782 : 6781), Meters(rechts ? peil.MaaiveldRechts[p] : peil.MaaiveldLinks[p]),
                                                                     Meters(T.Run.Invoer.Wand.LengteWand)})};
    Gestopt = true;
    T.Einde = TFaseReden::Onmogelijk;
    return -1;
  }
  Gestopt = false;
  KopRegels(T, p);
  T.Convergentie.Starten(T.Instellingen.AfbreekCriterium);

  // The deepest layer ends at the toe: the layer routines take the toe as
  // the top of the row below the last (LaagBovenkant), so the run's soil
  // tables are not written.
  T.IteratieNummer = 0;

  if ((T.EersteVanReeks() && T.Instellingen.KnoopmodelOpnieuw) || T.Run.Invoer.Wand.LengteKeuze == 2) {
    bool onmogelijk = false;
    MootIndeling(T, Gestopt, onmogelijk);
    if (onmogelijk) T.Einde = TFaseReden::Onmogelijk;
    if (Gestopt) return -1;
  }
  T.KnoopmodelGemaakt = true;
  const int n = T.Run.Toestand.AantalKnopen[T.Run.Toestand.LengteVariant];

  if (T.Run.Invoer.WillekeurigeBelastingWand.Aantal[p] > 0) {
    bool fout = false;
    WandbelastingKnopen(T, fout);
    if (fout || Gestopt) return -1;
  }
  T.KnoopTolerantie = T.Run.Invoer.Wand.LengteWand / 1000;
  normaalKnoop = PlaatsenOpKnopen(T);

  if (T.EersteVanReeks()) {
    bool vlag = false;
    WandStijfheden(T, vlag, false);
  }
  if (!T.Run.Invoer.Wand.DamwandGekozen && T.Run.Toestand.FoutcodeMKappa > 0) {
    T.Einde = TFaseReden::DoorsnedeVooraf;
    Gestopt = true;
    return -1;
  }

  for (int i = 0; i < MaxKnoop; ++i) {
    K.Knopen.ActieveSpanningRechts[i] = 0;
    K.Knopen.PassieveSpanningRechts[i] = 0;
    K.Knopen.ActieveSpanningLinks[i] = 0;
    K.Knopen.PassieveSpanningLinks[i] = 0;
  }
  KrachtenPerIteratie(T, true);
  if (Gestopt) return -1;
  GrensProbleemVerzamelen(T, n);
  if (T.AlleenBeginPas) return -1;
  K.VerplaatsingVorigeStap.Vullen(0);
  return n;
}

namespace {

// The least share of its new stiffness a stiffness step takes.
constexpr double KleinsteStijfheidsAandeel = 1.0 / 64;

}  // namespace

StijfheidsStap DiepwandStijfheidsStap(FaseRekenToestand& T, int n, int& stap, const std::function<bool()>& Afronden) {
  TKnoopstaat& K = T.Run.Knoop;
  // Diaphragm wall: the stiffness follows the moments until the
  // displacements of two steps agree.
  T.IteratieNummer = 0;
  // Near a section's yield the stiffness taken from the moments falls far
  // more than the moments rise: the steps then swing between two cracked
  // states, each on the far side of the wall's state, and the last step
  // taken is only where the swing ended. Each swing that comes back more
  // than half as far as it went halves the share of the new stiffness a
  // step takes, until the steps close in; while they close in from one side
  // the share grows again. A step that takes a smaller share moves the wall
  // less, so its change counts as that share of the whole.
  FaseRekenToestand::TStijfheidsDemping& d = T.StijfheidsDemping;
  const double verschil = GrootsteVerschil(K, K.VerplaatsingVorigeStap, n);
  const double aandeel = d.Aandeel;
  const bool geconvergeerd = T.Convergentie.NaStap(verschil / aandeel);
  if (stap >= 2 && verschil * d.VorigeFout < 0 && std::fabs(verschil) > 0.5 * std::fabs(d.VorigeFout))
    d.Aandeel = std::max(d.Aandeel / 2, KleinsteStijfheidsAandeel);
  else if (d.Aandeel < 1 && verschil * d.VorigeFout > 0 && std::fabs(verschil) < std::fabs(d.VorigeFout))
    d.Aandeel = std::min(1.5 * d.Aandeel, 1.0);
  d.VorigeFout = verschil;
  for (int i = 1; i <= n; ++i) K.StijfheidEIVorigeStap[i] = K.StijfheidEIMoot[i];
  bool vlag = false;
  // A step's moments are on the way to the wall's state, not the wall's: a
  // node beyond its capacity here takes its least stiffness and the steps
  // go on, and the section is judged on the converged state below. What
  // still ends the loop here is a fault of the section itself.
  WandStijfheden(T, vlag, false, TOverCapaciteit::SlapsteStijfheid);
  if (T.Run.Toestand.FoutcodeMKappa > 0) {
    T.Einde = TFaseReden::DoorsnedeInLus;
    T.Gestopt = true;
    return StijfheidsStap::Gestopt;
  }
  double c = stap >= 41 ? 0.4 : stap >= 31 ? 0.5
                            : stap >= 21   ? 0.6
                            : stap >= 11   ? 0.7
                            : stap >= 6    ? 0.8
                                           : 1.0;
  c = std::min(c, d.Aandeel);
  if (c < 1)
    for (int i = 1; i <= n; ++i) K.StijfheidEIMoot[i] = c * K.StijfheidEIMoot[i] + (1 - c) * K.StijfheidEIVorigeStap[i];
  ++stap;
  VoortgangPas("dpw", stap, 13, T.Convergentie.StijfheidsFout, T.Convergentie.AfbreekCriterium);
  // A loop that ran out of steps has no state: the displacements of its
  // last two steps still differ, so neither is the wall's.
  if (!geconvergeerd && TConvergentie::StappenOver(stap)) return StijfheidsStap::Verder;
  // Where the stiffness swings between two cracked states (some hundredths
  // of a millimetre apart) the loop runs out of steps; its state is kept only
  // where it balances, and the report says the convergence was laborious.
  if (!Afronden()) return StijfheidsStap::Afgewezen;
  if (!geconvergeerd) T.Moeizaam = true;
  // The section judged on the converged state: where it fails the phase
  // keeps its state, and the driver stops the run.
  WandStijfheden(T, vlag, true);
  if (T.Run.Toestand.FoutcodeMKappa > 0) T.Einde = TFaseReden::DoorsnedeNaLus;
  AnkerKrachten(T, false);
  return StijfheidsStap::Klaar;
}

namespace {

// How far (relative) a diaphragm wall's stiffness taken again from the
// moments of a state may be from the stiffness the state was computed with
// for the state to be kept as the phase's.
constexpr double StijfheidGelijk = 1e-6;

}  // namespace

bool VorigeToestandHoudt(FaseRekenToestand& T, int n, int normaalKnoop) {
  if (T.Run.Invoer.Wand.DamwandGekozen) return TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop).Aanvaard();
  TKnoopstaat& K = T.Run.Knoop;
  const MOOT begin = K.StijfheidEIMoot;
  bool vlag = false;
  WandStijfheden(T, vlag, false, TOverCapaciteit::SlapsteStijfheid);
  bool gelijk = T.Run.Toestand.FoutcodeMKappa == 0;
  for (int i = 1; gelijk && i <= n; ++i)
    gelijk = std::fabs(K.StijfheidEIMoot[i] - begin[i]) <= StijfheidGelijk * std::fabs(begin[i]);
  if (gelijk && TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop).Aanvaard()) return true;
  K.StijfheidEIMoot = begin;
  T.Run.Toestand.FoutcodeMKappa = 0;
  return false;
}

TFaseReden DiepwandStaatAfsluiten(FaseRekenToestand& T) {
  bool vlag = false;
  WandStijfheden(T, vlag, false, TOverCapaciteit::SlapsteStijfheid);
  if (T.Run.Toestand.FoutcodeMKappa > 0) {
    T.Einde = TFaseReden::DoorsnedeInLus;
    T.Gestopt = true;
    return T.Einde;
  }
  WandStijfheden(T, vlag, true);
  if (T.Run.Toestand.FoutcodeMKappa > 0) T.Einde = TFaseReden::DoorsnedeNaLus;
  AnkerKrachten(T, false);
  return T.Einde;
}

TFaseReden StijfheidsLus(FaseRekenToestand& T, int n, const std::function<bool()>& Binnen, const std::function<bool()>& Afronden) {
  const auto residu = [&] {
    T.Einde = TFaseReden::Residu;
    T.Gestopt = true;
    return T.Einde;
  };
  int stap = 0;
  T.StijfheidsDemping = {};
  for (;;) {
    if (!Binnen()) return T.Einde;
    if (T.Run.Invoer.Wand.DamwandGekozen) {
      const bool aanvaard = Afronden();
      if (T.Gestopt) return T.Einde;
      if (!aanvaard) return residu();
      AnkerKrachten(T, false);
      return T.Einde;
    }
    switch (DiepwandStijfheidsStap(T, n, stap, Afronden)) {
      case StijfheidsStap::Verder:
        break;
      case StijfheidsStap::Afgewezen:
        return T.Gestopt ? T.Einde : residu();
      default:
        return T.Einde;
    }
  }
}

bool DoorsnedeBezwijktOnderNormaalkracht(FaseRekenToestand& T) {
  if (T.Run.Invoer.Wand.DamwandGekozen) return false;
  int& code = T.Run.Toestand.FoutcodeMKappa;
  const int voor = code;
  bool vlag = false;
  WandStijfheden(T, vlag, false, TOverCapaciteit::SlapsteStijfheid);
  if (code == 4 || code == 5) return true;
  code = voor;
  return false;
}

}  // namespace ormitra
