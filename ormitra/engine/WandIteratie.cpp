#include "ormitra/engine/WandIteratie.h"

#include <algorithm>
#include <cmath>

#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Knikpad.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/KrachtenPerIteratie.h"
#include "ormitra/engine/WandStijfheden.h"
#include "ormitra/model/Rekeninvoer.h"
#include "platform/Rekenfout.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

using namespace stelsel;

namespace {

// Steps of the kink path that finish a state the passes settled on.
constexpr int AfrondPassen = 20;

// Beyond this displacement (m) a solution has blown up.
constexpr double MaxVerplaatsing = 100000;

int Aantal(int n, int max) { return std::clamp(n, 0, max); }

// A phase without equilibrium ends with its reason (a singular system, a
// residual too large, a wall gone further than its length, passes that
// diverged or ran out) and writes nothing: whether the wall can stand at
// all is the limit problem's to say, not the passes', and what the run
// reports is its driver's to write.
bool GeenEvenwicht(FaseRekenToestand& T, TFaseReden Reden) {
  T.Einde = Reden;
  T.Gestopt = true;
  return false;
}

}  // namespace

bool Afronden(FaseRekenToestand& T, int n, int normaalKnoop) {
  // A state whose stability counts is judged by the kink path, which knows
  // the pieces of its laws.
  if (!StabiliteitTelt(T) && TEvenwichtsToets{}.Beoordelen(T, n, normaalKnoop).Aanvaard()) return true;
  // The passes may settle on a state of their linearisation that is not
  // the springs' own: a node held at its limit, or a displacement damped
  // towards the pass before. From there a few steps of the kink path, on
  // the springs as a law of the displacements alone, reach the springs' own
  // state.
  const FaseRekenToestand::TRaaklijnBeleid beleid = T.Raaklijn;
  T.Raaklijn = KnikpadBeleid();
  const bool aanvaard = KnikpadVolgen(T, n, normaalKnoop, {.MaxStappen = AfrondPassen, .VanBegin = false}) == TFaseReden::Evenwicht;
  T.Raaklijn = beleid;
  return aanvaard && !T.Gestopt;
}

namespace {

void Passen(FaseRekenToestand& T, bool tweede) {
  TKnoopstaat& K = T.Run.Knoop;
  const int p = T.FaseNr;
  bool& Gestopt = T.Gestopt;
  // The passes leave the soil totals open (only the last pass's are read);
  // they are summed whichever way the phase ends.
  struct TTotalenBijEinde {
    FaseRekenToestand& T;
    ~TTotalenBijEinde() { OpenTotalenSommeren(T); }
  } totalenBijEinde{T};
  // The longer pass limit is the reduction's trials' own: a real phase of a
  // run with the reduction ticked is judged, and reported, as without it.
  const int limiet = T.Instellingen.PassenLimiet * (tweede ? 2 : 1);
  T.Raaklijn = {};
  if (tweede) T.Raaklijn.HoudenNaPas = -1;

  int normaalKnoop = 0;
  const int n = FaseBegin(T, normaalKnoop);
  if (n < 0) return;
  // A phase that changes nothing the wall carries (an anchor or a support
  // installed at the displaced wall, no load changed) starts in its
  // equilibrium: its start state passes the test and is kept as it is, so
  // that the new anchor carries nothing. Passes and stiffness steps from
  // there could only reach another equilibrium, which the phase's changes
  // do not call for.
  if (!tweede && T.FaseNr > 1 && !T.Instellingen.Alleenstaand && VorigeToestandHoudt(T, n, normaalKnoop)) {
    if (!T.Run.Invoer.Wand.DamwandGekozen) {
      // The section judged on the state it keeps, as on any converged state.
      bool vlag = false;
      WandStijfheden(T, vlag, true);
      if (T.Run.Toestand.FoutcodeMKappa > 0) T.Einde = TFaseReden::DoorsnedeNaLus;
    }
    AnkerKrachten(T, false);
    return;
  }

  // Passes at the wall's present stiffness until the displacements settle;
  // false where they end the phase (T.Einde).
  const auto passen = [&]() -> bool {
    for (;;) {
      StelselOpbouwen(T, n, normaalKnoop);
      if (Gestopt) return false;
      // The elimination without row exchange meets a zero pivot where the
      // toe's springs on both sides are at a limit, though the wall's
      // curvature still ties the toe to the node above it: the same system,
      // assembled again, is then solved with row exchanges. A phase whose
      // pivots all stand takes the elimination's numbers as they are.
      bool regelmatig = !tweede && StelselOplossen(T.Stelsel, n);
      if (tweede) {
        regelmatig = StelselOplossenMetRijwissel(T.Stelsel, n);
      } else if (!regelmatig) {
        StelselOpbouwen(T, n, normaalKnoop);
        if (Gestopt) return false;
        regelmatig = StelselOplossenMetRijwissel(T.Stelsel, n);
      }
      if (!regelmatig) return GeenEvenwicht(T, TFaseReden::Stelsel);
      Gestopt = false;

      bool opgeblazen = false;
      for (int i = 0; i <= n; ++i) {
        const double M = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Moment));
        const double u = platform::Eindig(T.Stelsel.Rij[i].Rechterlid(Verplaatsing));
        if (std::fabs(u) > MaxVerplaatsing) opgeblazen = true;
        K.Knopen.VerplaatsingMoot[i] = u;
        K.MomentMoot[i] = M;
      }
      if (opgeblazen) return GeenEvenwicht(T, TFaseReden::Divergentie);
      for (int j = 1; j <= Aantal(T.Run.Invoer.Inklemmingen.AantalInklemmingen[p], MaxSteunpunten); ++j)
        if (K.InklemmingKnoop[j] == 1 && T.Run.Invoer.Inklemmingen.InklemmingDiepte[p][j] == 0.025 && n >= 3) {
          const MOOT& h = T.ElementLengteMoot;
          K.MomentMoot[1] = K.MomentMoot[2] + h[1] / h[2] * (K.MomentMoot[2] - K.MomentMoot[3]);
        }

      ++T.IteratieNummer;
      KrachtenPerIteratie(T, true);
      if (Gestopt) return false;

      Gestopt = false;
      const TPasFeiten feiten{T.IteratieNummer, limiet, T.Run.Invoer.Wand.LengteWand, T.Run.Invoer.Wand.DamwandGekozen};
      const PasUitkomst uitkomst = T.Convergentie.NaPas(feiten, GrootsteVerschil(K, K.VerplaatsingVorigeIteratie, n), T.Moeizaam);
      K.VerplaatsingVorigeIteratie[0] = K.Knopen.VerplaatsingMoot[0];
      if (uitkomst == PasUitkomst::Divergentie) return GeenEvenwicht(T, TFaseReden::Divergentie);
      if (uitkomst == PasUitkomst::Limiet) return GeenEvenwicht(T, TFaseReden::PassenOp);
      VoortgangPas("  ", T.IteratieNummer, 18, T.Convergentie.IteratieFout, T.Convergentie.AfbreekCriterium);
      if (uitkomst == PasUitkomst::Geconvergeerd) break;
    }

    // A wall that has moved further than its own length is not held: where
    // the soil is at its limits along the wall and only a residual spring
    // stiffness keeps the system regular, the passes settle on such a
    // displacement (kilometres) rather than blow up.
    // It fails as a singular system does, so that a series goes on with its
    // next length, but for the reason the input gives.
    if (const double u = GrootsteVerplaatsing(K, n); u > T.Run.Invoer.Wand.LengteWand) {
      T.VerplaatsingVoorbijLengte = u;
      return GeenEvenwicht(T, TFaseReden::VoorbijLengte);
    }
    return true;
  };
  // Settled is not balanced: the break-off criterion bounds the last
  // pass's change, not the forces the state leaves out of balance, and
  // the criterion is loosened where the passes are slow. The state counts
  // only where it passes the convergence test; a state of the passes'
  // linearisation is finished first (Afronden). A diaphragm wall's passes
  // are the inner loop of its stiffness loop, judged once that loop has
  // converged.
  StijfheidsLus(T, n, passen, [&] { return Afronden(T, n, normaalKnoop); });
}

}  // namespace

TFaseReden WandIteratie(FaseRekenToestand& T, bool TweedePad) {
  T.Einde = TFaseReden::Evenwicht;
  T.Gestopt = false;
  Passen(T, TweedePad);
  // A step that stopped the phase and named no reason of its own: the input
  // stopped it, and the step wrote why where there was anything to write.
  if (T.Gestopt && T.Einde == TFaseReden::Evenwicht) T.Einde = TFaseReden::Onderbroken;
  // Passes that gave up on a diaphragm wall whose section cannot take the
  // phase's normal force at all: that is why, however far the wall ran
  // before a stiffness step could see it.
  if (TFaseEinde{T.Einde}.Opgegeven() && DoorsnedeBezwijktOnderNormaalkracht(T)) T.Einde = TFaseReden::DoorsnedeInLus;
  return T.Einde;
}

}  // namespace ormitra
