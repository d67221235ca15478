#include "ormitra/engine/Bouwfase.h"

#include <algorithm>
#include <array>
#include <optional>
#include <cmath>
#include <string>
#include <memory>
#include <utility>

#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/Buigwet.h"
#include "ormitra/engine/Knikpad.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/Evenwichtstoets.h"
#include "ormitra/engine/WandStappen.h"
#include "ormitra/engine/FaseEinde.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grensevenwicht.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/engine/WandStelsel.h"
#include "ormitra/engine/Waterspanning.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Melding.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Passtoestand.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

namespace {

using ResourceLocalizer::GetString;

void Voortgang(const std::string& regel) { platform::Haak().VoortgangRegel(regel); }

// The reduction's trials are trials, not phases of the run: once it ends,
// however it ends, the flag that tells the spring routine a reduction is
// running is down again and the phase's own outcome (it was computed) is
// back, so that the next length of a series starts as the first one did
// (with wall friction, and not taken for stopped by a trial that found no
// equilibrium).
// The engine's state goes back to the phase's own end state as well, and the
// run computes with its own soil again, which no trial changed: what the run
// and its report read after the reduction is the phase computed at full
// strength, not the last trial.
struct TPhiCAfloop {
  TRekenrun& Run;
  const TFaseEindToestand& fase;
  ~TPhiCAfloop() {
    fase.Terugzetten(Run);
    GrondsterkteHerstellen(Run);
    Run.Toestand.PhiCReductieBezig = false;
  }
};

// The coefficients of every phase again once a trial changed the soil
// strength, as the run computed them: the wedges' on a bent surface, else
// the program's where it computes them. True when they could not be
// computed.
bool LabdasNaSterkte(TRekenrun& Run) {
  bool fout = false;
  if (Run.Invoer.Rekenopties.GekniktMaaiveld)
    CulmannLabdasAlleFasen(Run, fout);
  else if (Run.Invoer.Rekenopties.HellendeWandMaaiveld || Run.Invoer.Rekenopties.LabdasDoorProgramma)
    LabdasAlleFasen(Run, fout);
  return fout;
}

// The trials are over: the run computes with its own soil again. The wedges
// of a bent surface keep what they found (their coefficients per depth and
// their pressures) in the run's Culmann stores rather than in the soil, so
// they are computed again at full strength, as the phase had them.
void PhiCBeeindigen(TRekenrun& Run) {
  GrondsterkteHerstellen(Run);
  bool fout = false;
  if (Run.Invoer.Rekenopties.GekniktMaaiveld) CulmannLabdasAlleFasen(Run, fout);
  if (fout) Voortgang(GetString(1067));
}

}  // namespace

namespace {

// How one computation of the phase along a path ended, and the limit problem
// its initial pass gathered.
struct TPadEinde {
  TFaseReden Reden = TFaseReden::Evenwicht;
  TGrensProbleem Probleem;
  // The largest displacement of a state that moved further than the wall's
  // length (Reden VoorbijLengte).
  double VoorbijLengte = 0;
  // The share of the phase's change carried up to a fold of the path
  // (Reden Vouw); -1 where none was met along it.
  double VouwAandeel = -1;
  // What turned the path back there, as a clause of the stop.
  std::string Omslag;
  // Where the path's start could not stand under the share of the normal
  // force its system carried: the largest share under which it could (-1:
  // not known).
  double StabielAandeel = -1;
};

// What the computation T of a phase writes where the run reports it (the
// solvers write nothing), and the end as the run takes it: a stop the input
// causes, and a diaphragm wall's section that fails, stop the run. A trial
// of the phi-c reduction, whose collapse is what it looks for, writes only
// the first. A section that fails on the converged
// state after the report was finished leaves the phase as it stands.
TFaseReden StopSchrijven(TRekenrun& Run, int FaseNr, const FaseRekenToestand& T, bool Stil) {
  const TFaseReden Reden = T.Einde;
  if (Stil) return Reden;
  const bool proef = Run.Toestand.PhiCReductieBezig;
  if (T.InvoerStop) SchrijvenInvoerStop(Run, T.InvoerStop->Fase, T.InvoerStop->Oorzaak);
  switch (Reden) {
    case TFaseReden::DoorsnedeVooraf:
    case TFaseReden::DoorsnedeInLus:
      if (!proef) BouwfaseMislukt(Run, FaseNr, Reden);
      break;
    case TFaseReden::DoorsnedeNaLus:
      if (proef) break;
      if (Run.Rapport.Afgesloten) return TFaseReden::Evenwicht;
      // The phase keeps its result, but its report ends at the stop block:
      // the run has stopped, and the user is told why.
      BouwfaseMislukt(Run, FaseNr, Reden);
      if (!Run.Invoer.Rekenopties.ProbabilistischeBerekening) {
        Run.Toestand.FaseGestoptInRun = true;
        MeldenStop(Run, FaseNr);
      }
      break;
    default:
      break;
  }
  return Reden;
}

// One computation of the phase by the given solver, from the engine's state
// as it is. With AlleenBeginPas only the initial pass, for the phase's limit
// problem. Aandeel: the share of the wall's normal force whose
// moment on the displaced wall the system carries; a Stil computation is a
// trial and writes nothing.
TPadEinde PadRekenen(TRekenrun& Run, int FaseNr, TFaseMethode Methode, bool AlleenBeginPas = false, double Aandeel = 1,
                     bool Stil = false, bool VouwIsEinde = false) {
  // A stop message kept from an earlier phase that no one was told of (a
  // probabilistic evaluation, the phi-c reduction) is not this phase's.
  VergetenStopMelding(Run);
  Run.Toestand.Capaciteit = {};
  // The work state lives for this phase calculation only.
  FaseRekenToestand T(Run);
  T.FaseNr = FaseNr;
  T.Instellingen = FaseInstellingen(Run);
  T.AlleenBeginPas = AlleenBeginPas;
  T.NormaalkrachtAandeel = Aandeel;
  T.VouwIsEinde = VouwIsEinde;
  T.KopTonen = Methode == TFaseMethode::Iteratie;
  // A phase that starts a sequence starts from the unloaded wall; a path
  // that carries a state found under a smaller share of the normal force
  // on to a larger one starts from that state, which the caller put back.
  if (T.EersteVanReeks() && !VouwIsEinde) FaseBeginToestand(T);
  const TFaseReden einde = Methode == TFaseMethode::Knikpad ? KnikpadRekenen(T) : WandIteratie(T, Methode == TFaseMethode::TweedePad);
  Run.Krachten.EindcriteriumFase = Methode == TFaseMethode::Knikpad ? 0 : T.Convergentie.AfbreekCriterium;
  if (Methode == TFaseMethode::Knikpad) Run.Toestand.Knikpad = {T.KnikpadStappen, T.KnikpadKnikken};
  ++Run.Toestand.Rekenwerk.Paden;
  Run.Toestand.Rekenwerk.KnikpadStappen += T.KnikpadStappen;
  // The laborious-convergence remark belongs to the phase whose iteration
  // earned it: a phase that converges easily after a hard one is clean.
  Run.Toestand.MoeizameConvergentie = T.Moeizaam;
  // An evaluation on its own keeps the node model the first one made.
  if (T.Instellingen.Alleenstaand && T.KnoopmodelGemaakt) Run.Toestand.MootIndelingOpnieuw = false;
  T.Einde = einde;
  return {StopSchrijven(Run, FaseNr, T, Stil), std::move(T.GrensProbleem), einde == TFaseReden::VoorbijLengte ? T.VerplaatsingVoorbijLengte : 0.0,
          einde == TFaseReden::Vouw ? T.VouwAandeel : -1.0, std::move(T.VouwOmslag), einde == TFaseReden::Vouw ? T.StabielAandeel : -1.0};
}

// Whether the phase can stand at the present soil strength: its limit
// problem, from the initial pass of the phase at that strength started where
// the phase started (the limits depend on the strength only, so no pass of
// the iteration is needed). The steps of the run may decide it instead. A
// diaphragm wall's section is a mechanism as well: where the soil can hold
// the wall, the phase's state at that strength must keep every section
// within its capacity.
// Begin: the phase at full strength, for a phase whose start the run did not
// keep.
TPhiCProef PhiCProef(TRekenrun& Run, int FaseNr, TFaseStappen& Stappen, const TFaseEindToestand& Begin) {
  if (LabdasNaSterkte(Run)) {
    // Coefficients that cannot be computed at this strength (under an
    // earthquake the seismic angle above the reduced phi: the active
    // pressure above the passive) mean that the soil itself finds no
    // equilibrium.
    return TPhiCProef::Grond;
  }
  const auto start = [&

  ] {
    if (Run.FaseStartNr == FaseNr)
      Run.FaseStart.Terugzetten(Run);
    else
      Begin.Terugzetten(Run);
  };
  start();
  if (bool stabiel = false; Stappen.PhiCStabiliteitsToets(FaseNr, stabiel))
    return stabiel ? TPhiCProef::Staat : TPhiCProef::Grond;
  const TPadEinde beginPas = PadRekenen(Run, FaseNr, TFaseMethode::Iteratie, true);
  const TGrensProbleem& P = beginPas.Probleem;
  if (TFaseEinde{beginPas.Reden}.Gestopt() || !P.Verzameld || !GrensevenwichtHaalbaar(P)) return TPhiCProef::Grond;
  if (Run.Invoer.Wand.DamwandGekozen) return TPhiCProef::Staat;
  start();
  const TFaseEinde staat = BouwfaseRekenen(Run, FaseNr);
  switch (staat.Reden) {
    case TFaseReden::Evenwicht: return Run.Toestand.FoutcodeMKappa > 0 ? TPhiCProef::Doorsnede : TPhiCProef::Staat;
    case TFaseReden::DoorsnedeVooraf:
    case TFaseReden::DoorsnedeInLus:
    case TFaseReden::DoorsnedeNaLus: return TPhiCProef::Doorsnede;
    case TFaseReden::GeenToestand: return TPhiCProef::GeenToestand;
    default: return TPhiCProef::Grond;
  }
}

// The phi-c factor is the limit problem's: the least strength factor f
// (phi, both wall-friction angles and cohesion times f) at which the phase
// can stand, so that the phase stands at 1.01 f and does not at 0.99 f.
// Run.PhiC.Factor ends at the least factor found standing.
void PhiCReductieUitvoeren(TRekenrun& Run, int FaseNr, TFaseStappen& Stappen) {
  TPhiCReductie& R = Run.PhiC;
  // The phase at full strength, as it was computed and kept for the next:
  // the state the reduction leaves behind.
  TFaseEindToestand begin;
  begin.Bewaren(Run, FaseNr);
  const TPhiCAfloop afloop{Run,
                           begin};
  Run.Toestand.PhiCReductieBezig = true;
  R.ProevenMetDrijfzand = 0;
  const auto proef = [&](double f, double breedte) {
    R.Factor = f;
    Voortgang(GetString(1068));
    Voortgang(GetString(1069) + FormaterenGetal(f, 12, 12, 10) + GetString(1070) + FormaterenGetal(breedte, 12, 12, 10));
    bool stop = false;
    GrondsterkteReduceren(Run, FaseNr, stop);
    const TPhiCProef uitkomst = PhiCProef(Run, FaseNr, Stappen, begin);
    // What its wedges met is counted, and told once after the trials.
    R.ProevenMetDrijfzand += Run.Culmann.Drijfzand.empty() ? 0 : 1;
    // A trial without a state is not called not stable: it is only not
    // shown to stand.
    Voortgang(GetString(uitkomst == TPhiCProef::Staat ? 1071 : uitkomst == TPhiCProef::GeenToestand ? 7888
                                                                                                    : 1072));
    Voortgang(" ");
    return uitkomst;
  };
  const TPhiCHalvering h = PhiCHalveren(proef);
  R.Factor = h.Factor;
  R.Cycli = h.Cycli;
  R.Bepalend = h.Bepalend;
  // The section prints the strengths of the factor it names, at which the
  // wall stood, not those of the last trial, which may have failed.
  bool stop = false;
  GrondsterkteReduceren(Run, FaseNr, stop);
  if (h.Bepalend == TPhiCProef::Staat) {
    PhiCBeeindigen(Run);
    return;
  }
  Voortgang(" ");
  Voortgang(GetString(1073) + std::to_string(h.Cycli));
  Stappen.SchrijvenResultatenPhiC(R.Factor);
  PhiCBeeindigen(Run);
}

// A run with the phi-c reduction ticked that stops in a phase before the
// reduction (in a classic run, or in the pass without factors, which the
// reduction follows) never reaches it: its stop says so, so that no one
// looks for the factor.
std::string ZonderPhiC(TRekenrun& Run) {
  const auto& o = Run.Invoer.Rekenopties;
  const bool ervoor = o.KlassiekeCoefficienten || Run.Pass.Toestand.PassZonderFactoren;
  return Run.Opties.PhiCReductie && ervoor && !o.ProbabilistischeBerekening ? std::string(" ").append(GetString(7797)) : std::string();
}

// The phase cannot stand on its limit problem P: the stop, with what gave
// way.
TFaseEinde GrensStop(TRekenrun& Run, int FaseNr, const TGrensProbleem& P) {
  const TFaseEinde einde{TFaseReden::GeenGrensevenwicht};
  if (Run.Toestand.PhiCReductieBezig) return einde;
  if (Run.Invoer.Rekenopties.ProbabilistischeBerekening) {
    Run.Toestand.EvenwichtGevonden = false;
    return einde;
  }
  std::string oorzaak = OorzaakGrensevenwicht(GrensevenwichtOplossen(P));
  // The limit problem itself names a prestressing force that decides, but
  // not where the normal force's moment leaves a solution no proof.
  if (const std::string anker = P.TweedeOrde ? OorzaakVoorspanning(Run, FaseNr) : std::string(); !anker.empty()) oorzaak += " " + anker;
  BouwfaseMisluktOorzaak(Run, FaseNr, oorzaak + ZonderPhiC(Run));
  return einde;
}

bool DoorsnedeStop(TFaseReden Reden) {
  return Reden == TFaseReden::DoorsnedeVooraf || Reden == TFaseReden::DoorsnedeInLus || Reden == TFaseReden::DoorsnedeNaLus;
}

// The share of a sheet-pile wall's normal force in phase FaseNr that the
// phase before it carried already, at the same place and in the same
// sense: from there the share grows as the phase adds to it, and a phase
// that adds nothing (1) carries its normal force's moment as a law of the
// path of its change. 0 for the first phase of a sequence and for a
// diaphragm wall, whose normal force the phase's own state gives.
double NormaalkrachtVorigeFase(TRekenrun& Run, int FaseNr) {
  const TRekeninvoer& I = Run.Invoer;
  if (!I.Wand.DamwandGekozen || FaseInstellingen(Run).BeginVanReeks(FaseNr) || FaseNr <= 1) return 0;
  const auto& N = I.NormaalkrachtWand;
  const double nu = N.Kracht[FaseNr], voor = N.Kracht[FaseNr - 1];
  if (nu == 0 || N.Plaats[FaseNr] != N.Plaats[FaseNr - 1] || voor / nu <= 0) return 0;
  return std::min(voor / nu, 1.0);
}

// The largest normal force of the wall in phase FaseNr (kN/m): a sheet-pile
// wall's on its top, a diaphragm wall's along its length.
double GrootsteNormaalkracht(TRekenrun& Run, int FaseNr) {
  if (Run.Invoer.Wand.DamwandGekozen) return std::fabs(Run.Invoer.NormaalkrachtWand.Kracht[FaseNr]);
  double grootste = 0;
  for (int i = 0; i <= Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant]; ++i)
    grootste = std::max(grootste, std::fabs(Run.Knoop.NormaalkrachtMoot[FaseNr][i]));
  return grootste;
}

// The smallest step of the share of the normal force: its largest share
// under which the wall stands is known to within it.
constexpr double KleinsteAandeelStap = 1.0 / 1024;

// How a wall takes the moment of its normal force on its displaced
// axis in a phase that can stand without that moment but whose state no
// path found with it from where the phase started. Without that moment the
// kink path's laws are fixed and it ends at the state. From there the share
// of the normal force grows to the whole, each step from the state of the
// share before, along the wall's branch: a step whose path meets a state the
// wall cannot stand in has passed the largest share that branch holds, and
// the next tries where that path turned over; one whose path found no state
// may have tried too much at once and is halved; a step that succeeds is
// doubled. Aandeel: the largest share under
// which the state was found (-1: not even without the moment, a failure of
// the methods); Reden: how the phase ends: its state with the whole normal
// force, the section's stop where the section's capacity is passed as the
// share grows (written as the path writes it), else no equilibrium.
struct TNormaalkrachtOordeel {
  double Aandeel = -1;
  TFaseReden Reden = TFaseReden::GeenToestand;
};
TNormaalkrachtOordeel NormaalkrachtVolgen(TRekenrun& Run, int FaseNr, double Vanaf) {
  TNormaalkrachtOordeel o;
  // The state of the largest share found, a step's start.
  TFaseEindToestand staat;
  // Where the last step failed: the share its path turned over at, from
  // the share carried to the one it tried (its start's largest stable
  // share where it could not even start), and whether the wall cannot
  // stand in the state it met there (its stiffness has a way to lower its
  // energy), rather than a path that found no state.
  double schatting = -1;
  bool instabiel = false;
  const auto proef = [&](double Aandeel, bool Stil) {
    if (o.Aandeel < 0)
      Run.FaseStart.Terugzetten(Run);
    else
      staat.Terugzetten(Run);
    const double van = std::max(o.Aandeel, 0.0);
    const TPadEinde e = PadRekenen(Run, FaseNr, TFaseMethode::Knikpad, false, Aandeel, Stil, o.Aandeel >= 0);
    instabiel = e.Reden == TFaseReden::Vouw;
    schatting = !instabiel ? -1.0 : e.VouwAandeel > 0 ? van + e.VouwAandeel * (Aandeel - van)
                                                      : e.StabielAandeel;
    return e.Reden;
  };
  // A share that ends the phase on its section is computed once more from
  // the same start, to write the phase's end as the path does.
  const auto doorsnede = [&](double Aandeel) { return TNormaalkrachtOordeel{o.Aandeel, proef(Aandeel, false)}; };
  TFaseReden r = proef(Vanaf, true);
  if (DoorsnedeStop(r)) return doorsnede(Vanaf);
  if (r != TFaseReden::Evenwicht) return o;
  o.Aandeel = Vanaf;
  staat.Bewaren(Run, FaseNr);
  // The whole force first. Once a share is known at which the wall cannot
  // stand, each step tries where the step that failed turned over, kept a
  // tenth of the bracket from either end of it (the middle where that share
  // is not known): the bracket shrinks to nine tenths or less with every
  // step. A step whose path found no state, at a share not known to fail,
  // may have tried too much at once: the next goes half as far, and each
  // that succeeds twice as far as the one before.
  double valt = -1, stap = 1 - Vanaf;
  for (int proeven = 0; proeven < 64 && stap >= KleinsteAandeelStap; ++proeven) {
    double aandeel = 1;
    if (valt >= 0) {
      if (valt - o.Aandeel < KleinsteAandeelStap) break;
      const double marge = 0.1 * (valt - o.Aandeel);
      aandeel = schatting > o.Aandeel ? std::clamp(schatting, o.Aandeel + marge, valt - marge) : (o.Aandeel + valt) / 2;
    }
    aandeel = std::min(aandeel, o.Aandeel + stap);
    r = proef(aandeel, true);
    if (DoorsnedeStop(r)) return doorsnede(aandeel);
    if (r == TFaseReden::Evenwicht) {
      if (aandeel == 1) return {1, r};
      stap = 2 * (aandeel - o.Aandeel);
      o.Aandeel = aandeel;
      staat.Bewaren(Run, FaseNr);
    } else if (instabiel) {
      valt = aandeel;
    } else {
      stap = (aandeel - o.Aandeel) / 2;
    }
  }
  // Only a wall that cannot stand under a little more of its normal force
  // is at its limit; where the paths found no state, the methods are.
  o.Reden = valt >= 0 ? TFaseReden::GeenGrensevenwicht : TFaseReden::GeenToestand;
  return o;
}

// Where the wall carries the moment of its normal force on its displaced
// axis: the state the share of that force leads to as it grows to the
// whole, or the stop where the wall stands under a part of it only (the
// section's, where its capacity is passed first); none where it stands
// under no part of it.
std::optional<TFaseEinde> NormaalkrachtOordelen(TRekenrun& Run, int FaseNr, double Vanaf) {
  const TNormaalkrachtOordeel oordeel = NormaalkrachtVolgen(Run, FaseNr, Vanaf);
  if (oordeel.Reden == TFaseReden::Evenwicht || DoorsnedeStop(oordeel.Reden)) return TFaseEinde{oordeel.Reden, true};
  if (oordeel.Aandeel < 0 || oordeel.Reden == TFaseReden::GeenToestand) return std::nullopt;
  const double aandeel = std::min(oordeel.Aandeel, 0.999);
  BouwfaseMisluktOorzaak(Run, FaseNr,
                         TekstMet(7830, {FormatFloat("0.0", 100 * aandeel), FormatFloat("0", aandeel * GrootsteNormaalkracht(Run, FaseNr))}) + ZonderPhiC(Run),
                         oordeel.Reden);
  return TFaseEinde{oordeel.Reden};
}

// Whether the state in the node arrays balances phase FaseNr as the run's
// input now gives it: the phase's initial spring update there passes the
// test the passes end on. Nothing of it is written.
bool BeginBalanceert(TRekenrun& Run, int FaseNr) {
  VergetenStopMelding(Run);
  FaseRekenToestand T(Run);
  T.FaseNr = FaseNr;
  T.Instellingen = FaseInstellingen(Run);
  T.AlleenBeginPas = true;
  int normaalKnoop = 0;
  FaseBegin(T, normaalKnoop);
  if (T.Gestopt || !T.GrensProbleem.Verzameld) return false;
  return TEvenwichtsToets{}.Beoordelen(T, Run.Toestand.AantalKnopen[Run.Toestand.LengteVariant], normaalKnoop).Aanvaard();
}

// The loads of phase FaseNr in the run's input set to a share of the way
// from the phase before's to its own, as an input that holds those loads
// gives them (each with the phase's own factor), and put back as they were
// when it ends. A load the phase drops, or whose place moves with its
// size, has no such share; nor do the loads the phase keeps as they are,
// which stay as they are.
class TBelastingDeel {
 public:
  TBelastingDeel(TRekeninvoer& Invoer, int FaseNr) : invoer_(Invoer), p_(FaseNr), oud_(Invoer) {}
  ~TBelastingDeel() { Terug(); }
  TBelastingDeel(const TBelastingDeel&) = delete;
  TBelastingDeel& operator=(const TBelastingDeel&) = delete;

  // False where the phase's loads have no share of their change.
  bool Zetten(double Deel) {
    Terug();
    const int p = p_, v = p_ - 1;
    const auto deel = [&](double voor, double nu) { return voor + Deel * (nu - voor); };
    const TVlakkeBelastingen& o = oud_.VlakkeBelastingen;
    TVlakkeBelastingen& b = invoer_.VlakkeBelastingen;
    // One load on a side: its sizes move where the phase has it; one the
    // phase dropped has none to move.
    bool kan = true;
    const auto last = [&](const FaseVlag& aanwezig, std::initializer_list<std::pair<const FaseGetal*, FaseGetal*>> grootten) {
      for (const auto& [oud, nieuw] : grootten) {
        if (aanwezig[p])
          (*nieuw)[p] = deel(aanwezig[v] ? (*oud)[v] : 0.0, (*oud)[p]);
        else if (aanwezig[v] && (*oud)[v] != 0)
          kan = false;
      }
    };
    last(o.GelijkmatigeBelastingAanwezigLinks, {{&o.GelijkmatigeBelasting.GrootteLinks, &b.GelijkmatigeBelasting.GrootteLinks}});
    last(o.GelijkmatigeBelastingAanwezigRechts, {{&o.GelijkmatigeBelasting.GrootteRechts, &b.GelijkmatigeBelasting.GrootteRechts}});
    last(o.TrapeziumBelastingAanwezigLinks, {{&o.TrapeziumBelasting.GrootteQ1Links, &b.TrapeziumBelasting.GrootteQ1Links},
                                             {&o.TrapeziumBelasting.GrootteQ2Links, &b.TrapeziumBelasting.GrootteQ2Links}});
    last(o.TrapeziumBelastingAanwezigRechts, {{&o.TrapeziumBelasting.GrootteQ1Rechts, &b.TrapeziumBelasting.GrootteQ1Rechts},
                                              {&o.TrapeziumBelasting.GrootteQ2Rechts, &b.TrapeziumBelasting.GrootteQ2Rechts}});
    last(o.LijnlastAanwezigLinks, {{&o.Lijnlast.GrootteLinks, &b.Lijnlast.GrootteLinks}});
    last(o.LijnlastAanwezigRechts, {{&o.Lijnlast.GrootteRechts, &b.Lijnlast.GrootteRechts}});
    last(o.PuntlastAanwezigLinks, {{&o.Puntlast.GrootteLinks, &b.Puntlast.GrootteLinks}});
    last(o.PuntlastAanwezigRechts, {{&o.Puntlast.GrootteRechts, &b.Puntlast.GrootteRechts}});
    const TNormaalkrachtWand& oN = oud_.NormaalkrachtWand;
    if (oN.Plaats[p] == oN.Plaats[v] || oN.Kracht[v] == 0)
      invoer_.NormaalkrachtWand.Kracht[p] = deel(oN.Kracht[v], oN.Kracht[p]);
    else
      kan = false;
    if (!kan) Terug();
    return kan;
  }

 private:
  void Terug() {
    invoer_.VlakkeBelastingen = oud_.VlakkeBelastingen;
    invoer_.NormaalkrachtWand = oud_.NormaalkrachtWand;
  }
  TRekeninvoer& invoer_;
  int p_;
  TGetypteBelastingen oud_;
};

// The largest share of the change of phase FaseNr's loads under which the
// wall stands, as the phase computed with that share of the change stands
// or not: a wall carries what it carries, whatever the phase asks of it,
// so a share found along the loading path of the whole change, whose laws
// (the soil's limits among them) are those of the whole change, is only
// where the search starts. Each share is computed as the phase is, from
// where it started; the share is known to within a thousandth. The path's
// own share PadAandeel (-1: none) is said where the phase changes more than
// its loads (with none of their change the state it started in does not
// balance it), where the run computes the phase in one go (a trial of the
// phi-c reduction, an evaluation of the reliability analysis), and on a
// bent surface, whose loads move the wedges' coefficients the run took
// before its phases.
double BelastingAandeel(TRekenrun& Run, int FaseNr, double PadAandeel) {
  if (FaseNr <= 1 || FaseInstellingen(Run).BeginVanReeks(FaseNr) || Run.Toestand.PhiCReductieBezig ||
      Run.Invoer.Rekenopties.ProbabilistischeBerekening || Run.Invoer.Rekenopties.GekniktMaaiveld)
    return PadAandeel;
  TBelastingDeel deel(Run.Invoer, FaseNr);
  const bool pad = BuigingAlsWet(Run.Invoer, FaseInstellingen(Run).Stijfheidswet);
  // The phase at share s of its loads' change as the phase itself is
  // computed (a diaphragm wall along its loading first, else the passes
  // first): whether it stands, and where the path turned over, if it did.
  double vouw = -1;
  const auto staat = [&](double s) {
    vouw = -1;
    if (!deel.Zetten(s)) return false;
    const std::array<TFaseMethode, 2> volgorde = pad ? std::array{TFaseMethode::Knikpad, TFaseMethode::Iteratie}
                                                     : std::array{TFaseMethode::Iteratie, TFaseMethode::Knikpad};
    for (const TFaseMethode m : volgorde) {
      Run.FaseStart.Terugzetten(Run);
      const TPadEinde e = PadRekenen(Run, FaseNr, m, false, 1, true);
      if (e.Reden == TFaseReden::Evenwicht) return true;
      if (e.Reden == TFaseReden::Vouw) {
        vouw = e.VouwAandeel;
        if (pad) return false;
        continue;
      }
      // A section at its capacity, or a stop the method wrote, ends the
      // phase as it ends the phase's own computation; only a method that
      // gave up hands it to the next.
      if (DoorsnedeStop(e.Reden) || !TFaseEinde{e.Reden}.Opgegeven()) return false;
    }
    return false;
  };
  // Only the loads change where, under none of their change, the state the
  // phase starts in balances it.
  if (!deel.Zetten(0)) return PadAandeel;
  Run.FaseStart.Terugzetten(Run);
  if (!BeginBalanceert(Run, FaseNr)) return PadAandeel;
  // From the share the path found (the middle where it found none), kept a
  // tenth of the bracket from either end, each next try where the last
  // one's path turned over.
  double draagt = 0, valt = 1, poging = PadAandeel >= 0 ? PadAandeel : 0.5;
  for (int proeven = 0; proeven < 24 && valt - draagt > 1e-3; ++proeven) {
    const double marge = 0.1 * (valt - draagt);
    const double s = poging > draagt && poging < valt ? std::clamp(poging, draagt + marge, valt - marge) : (draagt + valt) / 2;
    if (staat(s)) {
      draagt = s;
      poging = -1;
    } else {
      valt = s;
      poging = vouw >= 0 ? s * vouw : -1;
    }
  }
  Run.FaseStart.Terugzetten(Run);
  return draagt;
}

}  // namespace

TPhiCHalvering PhiCHalveren(const std::function<TPhiCProef(double, double)>& Proef) {
  TPhiCHalvering h;
  double staat = 1.0, valt = 0.0;
  const auto proef = [&](double f) {
    const TPhiCProef uitkomst = Proef(f, staat - valt);
    ++h.Cycli;
    const bool goed = uitkomst == TPhiCProef::Staat;
    if (!goed && f > valt) h.Bepalend = uitkomst;
    return goed;
  };
  const double ondergrens = 0.0015;
  if (!proef(0.99)) {
    valt = 0.99;
  } else if (staat = 0.99; proef(ondergrens)) {
    h.Factor = 0.001;
    h.Bepalend = TPhiCProef::Staat;
    return h;
  } else {
    valt = ondergrens;
  }
  while (staat - valt > 1e-4 && h.Cycli <= 250) {
    const double f = (staat + valt) / 2;
    (proef(f) ? staat : valt) = f;
  }
  h.Factor = staat;
  return h;
}

TFaseReden FaseRekenenMet(TRekenrun& Run, int FaseNr, TFaseMethode Methode) { return PadRekenen(Run, FaseNr, Methode).Reden; }

TFaseInstellingen FaseInstellingen(const TRekenrun& Run) {
  TFaseInstellingen I;
  const bool prob = Run.Invoer.Rekenopties.ProbabilistischeBerekening;
  const bool proef = Run.Toestand.PhiCReductieBezig;
  // A probabilistic run computes its one phase, which starts the sequence,
  // on its own for every evaluation.
  I.EersteFase = prob ? Run.Opties.FaseProbabilistisch : 1;
  I.Alleenstaand = prob;
  I.KnoopmodelOpnieuw = !prob || Run.Toestand.MootIndelingOpnieuw;
  // Its state, verdict and stop are those of the run of a project holding
  // the evaluation's values: the anchors yield and the passes break off as
  // in that run, but for the anchors' own mechanism, which needs the force
  // beyond their yield force.
  I.AnkerVloeit = !prob || !Run.Toestand.AnkersZonderVloei;
  // A trial of the phi-c reduction counts no wall friction, but for a
  // diaphragm wall: its trial computes the phase's state, whose normal force,
  // and with it the section's stiffness and capacity, takes the friction as
  // the phase in the run does.
  I.Wandwrijving = !proef || !Run.Invoer.Wand.DamwandGekozen;
  // The longer pass limit is the reduction's trials' own: a real phase of a
  // run with the reduction ticked is judged, and reported, as without it.
  I.PassenLimiet = proef ? IteratieLimietPhiC : IteratieLimiet;
  I.AfbreekCriterium = 1e-6;
  I.Stijfheidswet = Run.Stijfheidswet;
  // The reported pass without factors is the long-term state; the unreported
  // runs of phase by phase hand on the short-term state that the factored
  // run after them starts from.
  I.LangeDuur = Run.Pass.Toestand.PassZonderFactoren && Run.Toestand.FaseRapporteren;
  return I;
}

TFaseEinde BouwfaseRekenen(TRekenrun& Run, int FaseNr, TGrensProbleem* Probleem) {
  // The start is kept for a later path. A trial of the phi-c reduction
  // starts where the phase started in the run, which stays kept (unless the
  // run kept no start of this phase).
  if (!Run.Toestand.PhiCReductieBezig || Run.FaseStartNr != FaseNr) {
    Run.FaseStart.BewarenVoorHerberekening(Run, FaseNr, FaseInstellingen(Run).BeginVanReeks(FaseNr));
    Run.FaseStartNr = FaseNr;
  }
  // A diaphragm wall that bends by its sections' own diagrams takes the
  // loading path first: the passes' stiffness steps reach whichever of the
  // states a cracked wall can balance in their start leads to, the path the
  // one the phase's change leads to. Its initial pass gives the phase's
  // limit problem.
  if (BuigingAlsWet(Run.Invoer, FaseInstellingen(Run).Stijfheidswet)) {
    TPadEinde begin = PadRekenen(Run, FaseNr, TFaseMethode::Iteratie, true);
    const TGrensProbleem& P = Probleem != nullptr ? (*Probleem = std::move(begin.Probleem)) : begin.Probleem;
    const TFaseEinde beginEinde{begin.Reden};
    if (!P.Verzameld) return beginEinde;
    if (!GrensevenwichtHaalbaar(P)) return GrensStop(Run, FaseNr, P);
    Run.FaseStart.Terugzetten(Run);
    const TPadEinde langs = PadRekenen(Run, FaseNr, TFaseMethode::Knikpad);
    const TFaseReden langsPad = langs.Reden;
    if (TFaseEinde{langsPad}.Stabiel() || DoorsnedeStop(langsPad)) return {langsPad};
    // The wall turned over along its loading: the phase does not stand, and
    // the passes, which could balance the wall where its loading does not
    // lead, are not asked.
    if (langsPad == TFaseReden::Vouw && langs.VouwAandeel >= 0) {
      if (Run.Toestand.PhiCReductieBezig) return {TFaseReden::GeenToestand};
      // Where the wall carries the moment of its normal force on its
      // displaced axis, the share of that force it stands under says more.
      if (NormaalkrachtOpVerplaatsteWand(Run.Invoer, FaseNr)) {
        Run.FaseStart.Terugzetten(Run);
        if (const auto oordeel = NormaalkrachtOordelen(Run, FaseNr, NormaalkrachtVorigeFase(Run, FaseNr))) return *oordeel;
      }
      const double aandeel = BelastingAandeel(Run, FaseNr, langs.VouwAandeel);
      BouwfaseMisluktOorzaak(Run, FaseNr, TekstMet(7906, {FormatFloat("0.0", 100 * std::min(aandeel, 0.999)), langs.Omslag}) + ZonderPhiC(Run),
                             TFaseReden::GeenGrensevenwicht);
      return {TFaseReden::GeenGrensevenwicht};
    }
    Run.FaseStart.Terugzetten(Run);
  }
  // The passes as they always ran; they write nothing where they give up.
  TPadEinde pad = PadRekenen(Run, FaseNr, TFaseMethode::Iteratie);
  const TFaseEinde eerste{pad.Reden};
  const TGrensProbleem& P = Probleem != nullptr ? (*Probleem = std::move(pad.Probleem)) : pad.Probleem;
  // A phase stopped before its initial pass, or for a cause the passes
  // wrote (the input, a section), ends there.
  if (!P.Verzameld || (eerste.Gestopt() && !eerste.Opgegeven())) return eerste;
  // Whether an equilibrium within the limits exists at all decides: a phase
  // that cannot stand does not, however its passes ended, and one that can
  // always does. A state the passes found that lies within the limits is
  // itself a point of the problem: then the exact test has nothing to add.
  // Where the wall carries the moment of its normal force on its displaced
  // axis, which the problem leaves out, a state the passes settled is the
  // only proof there is that the phase stands, and a sound one.
  if (eerste.Stabiel() && (P.TweedeOrde || HaalbaarDoorToestand(Run, P))) return eerste;
  if (!GrensevenwichtHaalbaar(P)) return GrensStop(Run, FaseNr, P);
  // A phase the passes settle keeps their numbers.
  if (eerste.Stabiel()) return eerste;
  // Else the kink path from where the phase started, which ends at the
  // state wherever its laws lead to one, and where it gives up the second
  // path from there: a phase that either can solve gets its state.
  // A path whose state moved further than the wall's length is told by
  // that displacement where no path finds the state: the kink path's, from
  // where the phase started, where it went that far.
  double voorbijLengte = pad.VoorbijLengte;
  Run.FaseStart.Terugzetten(Run);
  const TPadEinde knikpad = PadRekenen(Run, FaseNr, TFaseMethode::Knikpad);
  const TFaseReden oorzaak = knikpad.Reden;
  if (TFaseEinde{oorzaak}.Stabiel()) return {oorzaak, true};
  // A section whose capacity a path passed ends the phase, as that path
  // wrote it: the report and the run's stop say the same.
  if (DoorsnedeStop(oorzaak)) return {oorzaak, true};
  if (knikpad.VoorbijLengte > 0) voorbijLengte = knikpad.VoorbijLengte;
  // Where the path met a fold, the share of the phase's change it carried.
  const double vouwAandeel = knikpad.VouwAandeel;
  // The loading path itself took the wall further than its length: that is
  // where the phase's change leads, and another path could only reach an
  // equilibrium the wall does not.
  // Nor where a sheet-pile wall's loading path met a state the wall cannot
  // stand in under its normal force (judged on its symmetric stiffness):
  // what another path finds beyond it the wall does not reach, and the
  // share of the normal force it stands under is judged below.
  const bool damwandInstabiel = oorzaak == TFaseReden::Vouw && DamwandNormaalkracht(Run.Invoer, FaseNr);
  if (TFaseEinde{oorzaak}.Opgegeven() && oorzaak != TFaseReden::VoorbijLengte && !damwandInstabiel) {
    Run.FaseStart.Terugzetten(Run);
    const TPadEinde tweedePad = PadRekenen(Run, FaseNr, TFaseMethode::TweedePad);
    const TFaseReden tweede = tweedePad.Reden;
    if (TFaseEinde{tweede}.Stabiel() || DoorsnedeStop(tweede)) return {tweede, true};
    if (voorbijLengte == 0) voorbijLengte = tweedePad.VoorbijLengte;
    // From the unloaded wall the kink path takes another way through the
    // pieces, which may end where the first did not: on a soft wall whose
    // elements' averaged springs fold the path, or in an evaluation of the
    // reliability analysis, which starts where the one before left the wall.
    // The laws are the phase's whatever the start, so the state it ends at
    // is an equilibrium of the phase. Where the wall carries its normal
    // force on its displaced axis, a path from so far away may end at an
    // equilibrium beyond a fold, which the wall does not reach: the normal
    // force is judged below instead.
    if (FaseInstellingen(Run).Alleenstaand || !NormaalkrachtOpVerplaatsteWand(Run.Invoer, FaseNr)) {
      Run.FaseStart.Terugzetten(Run);
      Run.Knoop.Knopen.VerplaatsingMoot.Vullen(0);
      Run.Knoop.MomentMoot.Vullen(0);
      const TFaseReden vanNul = PadRekenen(Run, FaseNr, TFaseMethode::Knikpad).Reden;
      if (TFaseEinde{vanNul}.Stabiel() || DoorsnedeStop(vanNul)) return {vanNul, true};
    }
  }
  // An equilibrium exists, yet no method found the state: the stop says so,
  // and why the last one gave up, never that the phase is not stable. Where
  // the wall carries the moment of its normal force on its displaced axis,
  // only the balance without that moment is known to exist, and that moment
  // is judged below; the stop that no method found the state even without
  // it is a failure of the program's methods. A probabilistic evaluation
  // ends as the run of a project holding its values ends, and keeps its
  // equilibrium: the analysis reads the phase's end and its reason, and
  // does not take the point for one where the soil gives way.
  // A wall the phase moves further than its own length is outside what the
  // soil's springs describe: that is the phase's end, and its stop names
  // the displacement, not a failure of the methods.
  const TFaseEinde einde{voorbijLengte > 0 ? TFaseReden::VoorbijLengte : TFaseReden::GeenToestand};
  if (Run.Toestand.PhiCReductieBezig) return einde;
  // Where the wall carries the moment of its normal force on its displaced
  // axis, which the limit problem leaves out, that moment is judged: the
  // phase gets the state the share of the normal force leads to as it grows
  // to the whole, does not stand where the wall stands under a part of it
  // only, or the section stops it where its capacity is passed first (as
  // the path writes it, under that part). A sheet-pile wall's normal force
  // is judged alike.
  const bool tweedeOrde = NormaalkrachtOpVerplaatsteWand(Run.Invoer, FaseNr);
  const double vanaf = tweedeOrde ? NormaalkrachtVorigeFase(Run, FaseNr) : 1;
  if (tweedeOrde && vanaf < 1)
    if (const auto oordeel = NormaalkrachtOordelen(Run, FaseNr, vanaf)) return *oordeel;
  // The path that carried the phase's change met a fold, or found a state
  // only beyond one, which the wall does not reach, and no state was found
  // otherwise: the wall does not carry the whole change.
  if (tweedeOrde && oorzaak == TFaseReden::Vouw && einde.Reden == TFaseReden::GeenToestand) {
    const double aandeel = BelastingAandeel(Run, FaseNr, vouwAandeel);
    const std::string waarom = aandeel >= 0 ? TekstMet(7901, {FormatFloat("0.0", 100 * std::min(aandeel, 0.999))}) : GetString(7902);
    BouwfaseMisluktOorzaak(Run, FaseNr, waarom + ZonderPhiC(Run), TFaseReden::GeenGrensevenwicht);
    return {TFaseReden::GeenGrensevenwicht};
  }
  const std::string waarom = einde.Reden == TFaseReden::VoorbijLengte ? OorzaakVoorbijLengte(Run, voorbijLengte)
                                                                      : OorzaakGeenToestand(Run, FaseNr, oorzaak, tweedeOrde);
  BouwfaseMisluktOorzaak(Run, FaseNr, waarom + ZonderPhiC(Run), einde.Reden);
  return einde;
}

TFaseEinde BouwfaseBerekenen(TRekenrun& Run, int FaseNr, TFaseStappen& Stappen) {
  // Kept in the run before the steps after the phase, whose report reads it.
  const TFaseEinde einde = Run.FaseEinde = BouwfaseRekenen(Run, FaseNr, &Run.GrensProbleem);
  const bool prob = Run.Invoer.Rekenopties.ProbabilistischeBerekening;
  if (einde.Gestopt()) {
    // A probabilistic run meets failing phases, and phases whose state was
    // not found, on its way to the design point and judges them itself.
    if (!prob) Run.Toestand.FaseGestoptInRun = true;
    // A probabilistic run meets such evaluations on its way and goes on:
    // the run tells their count once at its end, so that no dialog in the
    // middle reads as the end of the calculation. Either kind is an
    // evaluation that was not possible.
    if (!prob) MeldenStop(Run, FaseNr);
    if (prob) ++Run.Toestand.AantalEvaluatiesNietMogelijk;
    return einde;
  }
  if (prob) Run.Toestand.BouwfaseGeslaagd = true;
  FaseToestandBewaren(Run);
  if (!prob && Run.Toestand.FaseRapporteren) {
    Stappen.SchrijvenResultatenFase(FaseNr, false);
    ControleNaFase(Run);
  }

  if (AnkerschotKranzNaFase(Run, FaseNr, Stappen)) {
    bool fout = false;
    Stappen.AnkerschotKranz(FaseNr, fout);
  }

  if (PhiCNaFase(Run, FaseNr) && Run.Toestand.BouwfaseGeslaagd) PhiCReductieUitvoeren(Run, FaseNr, Stappen);
  return einde;
}

bool PhiCNaFase(TRekenrun& Run, int FaseNr) {
  if (FaseNr != Run.Invoer.AantalBouwfasen || !Run.Opties.PhiCReductie || Run.Invoer.Rekenopties.ProbabilistischeBerekening) return false;
  return Run.Invoer.Rekenopties.KlassiekeCoefficienten || (Run.Pass.Toestand.PassZonderFactoren && Run.Toestand.FaseRapporteren);
}

bool PhiCSluitRapport(TRekenrun& Run) { return LaatsteLengte(Run) && !Run.Pass.Toestand.PassZonderFactoren; }

bool AnkerschotKranzNaFase(TRekenrun& Run, int FaseNr, const TFaseStappen& Stappen) {
  const bool ankers = Run.Invoer.Verankering.AantalAnkersLinks[FaseNr] > 0 || Run.Invoer.Verankering.AantalAnkersRechts[FaseNr] > 0;
  const bool ankerschot = Run.Invoer.Verankering.AnkerschotAanwezigRechts || Run.Invoer.Verankering.AnkerschotAanwezigLinks;
  if (Run.Invoer.Rekenopties.ProbabilistischeBerekening || Run.Invoer.Rekenopties.InvloedVerhang || !ankers || !ankerschot || !Run.Opties.AnkerschotBerekenen) return false;
  const bool kranz = Run.Invoer.Rekenopties.KlassiekeCoefficienten || (!Run.Pass.Toestand.PassZonderFactoren && Run.Toestand.FaseRapporteren);
  return kranz && Stappen.AnkerschotKranzAanwezig();
}

void GrondsterkteReduceren(TRekenrun& Run, int FaseNr, bool& Stop) {
  const double f = Run.PhiC.Factor;
  if (!Run.PhiC.Grond) Run.PhiC.Grond = std::make_unique<TPhiCGrond>(Run.Invoer.Grondlagen, Run.Grondresultaten);
  for (Zijde zijde : {Zijde::Rechts, Zijde::Links}) {
    // The side the trial computes with (the copy) and the run's own.
    const TZijdeGegevens Z = ZijdeGegevens(Run, zijde);
    const TZijdeGegevens Vol = ZijdeGegevens(zijde, Run.Invoer.Grondlagen, Run.Invoer.Peilen, Run.Invoer.AardbevingsBelasting, Run.Grondresultaten);
    for (int l = 0; l <= std::clamp(Vol.AantalLagen[FaseNr], 0, MaxLaagRij); ++l) {
      Z.Phi[FaseNr][l] = f * Vol.Phi[FaseNr][l];
      Z.DeltaActief[FaseNr][l] = f * Vol.DeltaActief[FaseNr][l];
      Z.DeltaPassief[FaseNr][l] = f * Vol.DeltaPassief[FaseNr][l];
      Z.Cohesie[FaseNr][l] = f * Vol.Cohesie[FaseNr][l];
    }
  }
  Stop = false;
  if (f > 0.001) return;
  // A wall that holds with almost no strength left is this length's outcome
  // of the reduction, told in place of its phi-c section. It is no end of the
  // run: a series goes on with its next length, the factored passes of
  // design approaches follow, and only the run's end finishes the report.
  if (!Run.Rapport.Afgesloten) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    const std::string alinea = RTFNieuweAlinea();
    SchrijvenUitvoerRegel(Run, alinea);
    SchrijvenUitvoerRegel(Run, CourierRun(12, true, KleurRood) + RapportTekst(915));
    SchrijvenUitvoerRegel(Run, CourierRun(10, false, KleurRood) + RapportTekst(1065));
    SchrijvenUitvoerRegel(Run, alinea + RapportTekst(1066));
    SchrijvenUitvoerRegel(Run, CourierRun(10, true, KleurZwart));
    SchrijvenDrijfzandPhiC(Run);
    if (PhiCSluitRapport(Run)) SchrijvenEindeBerekening(Run);
  }
  Stop = true;
}

void GrondsterkteHerstellen(TRekenrun& Run) { Run.PhiC.Grond.reset(); }

}  // namespace ormitra
