#include "ormitra/engine/Bouwfase.h"

#include <algorithm>
#include <string>

#include "ormitra/engine/BouwfaseMislukt.h"
#include "ormitra/engine/ConvexeToestand.h"
#include "ormitra/engine/CulmannFasen.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/StopMelding.h"
#include "ormitra/engine/WandIteratie.h"
#include "ormitra/engine/ZijdeGegevens.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"

namespace ormitra {

namespace {

using ResourceLocalizer::GetString;

void Voortgang(const std::string& regel) { platform::Haak().VoortgangRegel(regel); }

// The reference strength of the phi-c reduction, per side and row.
struct TGrondsterkte {
  Reeks<double, 0, MaxLaagRij> Phi, DeltaActief, DeltaPassief, Cohesie;
};
TGrondsterkte BewaardRechts{}, BewaardLinks{};

template <class F>
void ElkeRij(int p, F f) {
  for (Zijde zijde : {Zijde::Rechts, Zijde::Links}) {
    const TZijdeGegevens Z = ZijdeGegevens(zijde);
    TGrondsterkte& b = Z.Links ? BewaardLinks : BewaardRechts;
    for (int l = 0; l <= std::clamp(Z.AantalLagen[p], 0, MaxLaagRij); ++l) f(Z, b, l);
  }
}

void FaseRekenenInPhiC(int FaseNr, TFaseStappen& Stappen) {
  if (!Stappen.PhiCStabiliteitsToets(FaseNr, BerekeningGestopt, OnmogelijkeSituatie))
    BouwfaseRekenen(FaseNr, BerekeningGestopt, OnmogelijkeSituatie);
}

// The reduction's cycles are trials, not phases of the run: once it ends,
// however it ends, the flag that tells the spring routine a reduction is
// running is down again and the phase's own outcome (it was computed) is
// back, so that the next length of a series starts as the first one did
// (with wall friction, and not taken for stopped by a cycle that found no
// equilibrium).
// The engine's state goes back to the phase's own end state as well: what
// the run and its report read after the reduction is the phase computed at
// full strength, not the last trial.
struct TPhiCAfloop {
  const TFaseEindToestand& fase;
  ~TPhiCAfloop() {
    fase.Terugzetten();
    PhiCReductieBezig = false;
    BerekeningGestopt = false;
    OnmogelijkeSituatie = false;
    DamwandStabiel = true;
  }
};

// The coefficients of every phase again once the soil strength changed, as
// the run computed them: the wedges' on a bent surface, else the program's
// where it computes them. True when they could not be computed.
bool LabdasNaSterkte() {
  bool fout = false;
  if (Rekeninvoer.Rekenopties.GekniktMaaiveld)
    CulmannLabdasAlleFasen(fout);
  else if (Rekeninvoer.Rekenopties.HellendeWandMaaiveld || Rekeninvoer.Rekenopties.LabdasDoorProgramma)
    LabdasAlleFasen(fout);
  return fout;
}

// The phase at full strength, as it was computed and kept for the next: the
// state every cycle of the reduction starts from. Taken at the start of each
// reduction before any cycle reads it, so no reset needs to clear it.
TFaseEindToestand& PhiCBeginToestand() {
  static TFaseEindToestand toestand;
  return toestand;
}

// One cycle at the current strength: from the phase's own end state, so that
// whether the wall stands at a factor does not hang on the cycles tried
// before it (a cycle that found no equilibrium leaves displacements, springs
// and installation states that no stable wall has).
void PhiCCyclus(int FaseNr, TFaseStappen& Stappen) {
  PhiCBeginToestand().Terugzetten();
  EersteStelselOnoplosbaar = false;
  FaseRekenenInPhiC(FaseNr, Stappen);
}

void PhiCReductieUitvoeren(int FaseNr, TFaseStappen& Stappen) {
  GrondsterkteBewaren(FaseNr);
  PhiCBeginToestand().Bewaren(FaseNr);
  ReductieFactorPhiC = 1.0;
  double stap = 0.01;
  int cycli = 0;
  DamwandStabiel = true;
  const TPhiCAfloop afloop{PhiCBeginToestand()};
  PhiCReductieBezig = true;
  do {
    ReductieFactorPhiC -= stap;
    Voortgang(GetString(1068));
    Voortgang(GetString(1069) + FormaterenGetal(ReductieFactorPhiC, 12, 12, 10) + GetString(1070) +
              FormaterenGetal(stap, 12, 12, 10));
    bool stop = false;
    GrondsterkteReduceren(FaseNr, stop);
    if (stop) {
      PhiCCycli = cycli;
      GrondsterkteHerstellen(FaseNr);
      return;
    }
    const bool fout = LabdasNaSterkte();
    // Coefficients that cannot be computed at this strength (under an
    // earthquake the seismic angle above the reduced phi: the active
    // pressure above the passive) mean that the soil itself finds no
    // equilibrium: the wall is not stable here, and the half-written
    // coefficients would give the phase a meaningless answer.
    if (fout)
      DamwandStabiel = false;
    else
      PhiCCyclus(FaseNr, Stappen);
    // A cycle whose first system could not be solved computed nothing: it
    // says so rather than that the wall fell. It proves no equilibrium at
    // this strength, so the factor steps back as after a wall that fell.
    const bool onoplosbaar = !DamwandStabiel && !fout && EersteStelselOnoplosbaar;
    Voortgang(GetString(DamwandStabiel ? 1071 : onoplosbaar ? 7781
                                                            : 1072));
    Voortgang(" ");
    if (!DamwandStabiel) {
      ReductieFactorPhiC += stap;
      stap *= 0.5;
    }
    ++cycli;
  } while (stap < ReductieFactorPhiC && stap >= 1e-5 && cycli <= 250);
  PhiCCycli = cycli;
  Voortgang(" ");
  Voortgang(GetString(1073) + std::to_string(cycli));
  Stappen.SchrijvenResultatenPhiC(ReductieFactorPhiC);
  GrondsterkteHerstellen(FaseNr);
}

}  // namespace

namespace {

// One computation of the phase along the given path, from the engine's state
// as it is; how a silent path ended.
FaseRekenToestand::TEinde PadRekenen(int FaseNr, bool& Gestopt, bool& Onmogelijk, FaseRekenToestand::TPad Pad) {
  Gestopt = false;
  Onmogelijk = false;
  // The laborious-convergence remark belongs to the phase whose iteration
  // earned it: a phase that converges easily after a hard one is clean.
  MoeizameConvergentie = false;
  // A stop message kept from an earlier phase that no one was told of (a
  // probabilistic evaluation, the phi-c reduction) is not this phase's.
  VergetenStopMelding();
  // The work state lives for this phase calculation only.
  FaseRekenToestand T(Gestopt);
  T.FaseNr = FaseNr;
  T.TriLineairActief = false;
  T.Pad = Pad;
  if (FaseNr == FaseProbabilistisch || FaseNr == 1) FaseBeginToestand(T);
  WandIteratie(T, Gestopt, Onmogelijk);
  EindcriteriumFase = T.AfbreekCriterium;
  return T.Einde;
}

// The state the phase started from in the run, kept while it is computed so
// that a second path can start there again. The phi-c reduction's cycles of
// the phase take the one its computation in the run left.
TFaseEindToestand& FaseStartToestand() {
  static TFaseEindToestand toestand;
  return toestand;
}
int FaseStartNr = 0;

}  // namespace

void BouwfaseRekenen(int FaseNr, bool& Gestopt, bool& Onmogelijk) {
  using TPad = FaseRekenToestand::TPad;
  using TEinde = FaseRekenToestand::TEinde;
  TweedePadNodig = false;
  const bool phiC = PhiCReductieBezig;
  if (!phiC) {
    FaseStartToestand().BewarenVoorHerberekening(FaseNr);
    FaseStartNr = FaseNr;
  }
  // The passes as they always ran, but silent where they give up: a phase
  // they settle keeps its numbers, and a real loss of equilibrium is not
  // tried again.
  if (PadRekenen(FaseNr, Gestopt, Onmogelijk, TPad::Stil) != TEinde::Opgegeven) return;
  // What the first path told the reduction, should no path find equilibrium.
  const bool gestopt = Gestopt, onoplosbaar = EersteStelselOnoplosbaar;
  // The phase computed again from where it started, along a path; true when
  // that found equilibrium.
  const auto vanStart = [&](TPad Pad) {
    FaseStartToestand().Terugzetten();
    const TEinde e = PadRekenen(FaseNr, Gestopt, Onmogelijk, Pad);
    if (e != TEinde::Normaal || Gestopt || !DamwandStabiel) return false;
    TweedePadNodig = true;
    return true;
  };
  // Where the second path finds no equilibrium either: the phase's convex
  // elastic-plastic state from where it started, which exists wherever an
  // equilibrium within the limits does.
  const auto convex = [&] {
    FaseStartToestand().Terugzetten();
    if (!ConvexeToestandRekenen(FaseNr)) return false;
    Gestopt = false;
    Onmogelijk = false;
    DamwandStabiel = true;
    TweedePadNodig = true;
    return true;
  };
  if (phiC) {
    // A cycle of the phi-c reduction started from the phase's end state at
    // full strength; computed from where the phase started, at the reduced
    // strength, it is the run itself with that strength. The start is known
    // where the run computed this phase last.
    if (FaseStartNr == FaseNr && (vanStart(TPad::Stil) || vanStart(TPad::Tweede) || convex())) return;
    DamwandStabiel = false;
    Gestopt = gestopt;
    EersteStelselOnoplosbaar = onoplosbaar;
    return;
  }
  if (vanStart(TPad::Tweede) || convex()) return;
  // No path found equilibrium: the phase stops as it always did, with its
  // block and message.
  FaseStartToestand().Terugzetten();
  PadRekenen(FaseNr, Gestopt, Onmogelijk, TPad::Gewoon);
}

void BouwfaseBerekenen(int FaseNr, TFaseStappen& Stappen) {
  BouwfaseRekenen(FaseNr, BerekeningGestopt, OnmogelijkeSituatie);
  // A probabilistic run meets failing phases on its way to the design point
  // and judges them itself.
  if (BerekeningGestopt && !Rekeninvoer.Rekenopties.ProbabilistischeBerekening) FaseGestoptInRun = true;
  if (BerekeningGestopt) {
    // A probabilistic run meets such evaluations on its way and goes on:
    // the run tells their count once at its end, so that no dialog in the
    // middle reads as the end of the calculation.
    if (!Rekeninvoer.Rekenopties.ProbabilistischeBerekening) MeldenStop(FaseNr);
    if (Rekeninvoer.Rekenopties.ProbabilistischeBerekening) ++AantalWandTeKort;
    return;
  }
  const bool prob = Rekeninvoer.Rekenopties.ProbabilistischeBerekening;
  if (prob) {
    BerekeningGestopt = false;
    BouwfaseGeslaagd = true;
    DamwandStabiel = true;
  } else {
    // A phase of the run that finds no equilibrium has stopped it above,
    // with the phi-c reduction ticked or not (the wall iteration keeps its
    // silent "not stable" for the reduction's own cycles).
    if (OnmogelijkeSituatie || !DamwandStabiel) return;
  }
  FaseToestandBewaren();
  if (!prob && FaseRapporteren) {
    Stappen.SchrijvenResultatenFase(FaseNr, BerekeningGestopt);
    ControleNaFase();
  }

  if (AnkerschotKranzNaFase(FaseNr, Stappen)) {
    bool fout = false;
    Stappen.AnkerschotKranz(FaseNr, fout);
  }

  if (PhiCNaFase(FaseNr) && BouwfaseGeslaagd) PhiCReductieUitvoeren(FaseNr, Stappen);
}

bool PhiCNaFase(int FaseNr) {
  if (FaseNr != Rekeninvoer.AantalBouwfasen || !PhiCReductie || Rekeninvoer.Rekenopties.ProbabilistischeBerekening) return false;
  return Rekeninvoer.Rekenopties.KlassiekeCoefficienten || (PassToestand.PassZonderFactoren && FaseRapporteren);
}

bool PhiCSluitRapport() { return LaatsteLengte() && !PassToestand.PassZonderFactoren; }

bool AnkerschotKranzNaFase(int FaseNr, const TFaseStappen& Stappen) {
  const bool ankers = Rekeninvoer.Verankering.AantalAnkersLinks[FaseNr] > 0 || Rekeninvoer.Verankering.AantalAnkersRechts[FaseNr] > 0;
  const bool ankerschot = Rekeninvoer.Verankering.AnkerschotAanwezigRechts || Rekeninvoer.Verankering.AnkerschotAanwezigLinks;
  if (Rekeninvoer.Rekenopties.ProbabilistischeBerekening || Rekeninvoer.Rekenopties.InvloedVerhang || !ankers || !ankerschot || !AnkerschotBerekenen) return false;
  const bool kranz = Rekeninvoer.Rekenopties.KlassiekeCoefficienten || (!PassToestand.PassZonderFactoren && FaseRapporteren);
  return kranz && Stappen.AnkerschotKranzAanwezig();
}

void GrondsterkteBewaren(int FaseNr) {
  ElkeRij(FaseNr, [FaseNr](const TZijdeGegevens& Z, TGrondsterkte& b, int l) {
    b.Phi[l] = Z.Phi[FaseNr][l];
    b.DeltaActief[l] = Z.DeltaActief[FaseNr][l];
    b.DeltaPassief[l] = Z.DeltaPassief[FaseNr][l];
    b.Cohesie[l] = Z.Cohesie[FaseNr][l];
  });
}

void GrondsterkteReduceren(int FaseNr, bool& Stop) {
  const double f = ReductieFactorPhiC;
  ElkeRij(FaseNr, [FaseNr, f](const TZijdeGegevens& Z, TGrondsterkte& b, int l) {
    Z.Phi[FaseNr][l] = f * b.Phi[l];
    Z.DeltaActief[FaseNr][l] = f * b.DeltaActief[l];
    Z.DeltaPassief[FaseNr][l] = f * b.DeltaPassief[l];
    Z.Cohesie[FaseNr][l] = f * b.Cohesie[l];
  });
  Stop = false;
  if (f > 0.001) return;
  // A wall that holds with almost no strength left is this length's outcome
  // of the reduction, told in place of its phi-c section. It is no end of the
  // run: a series goes on with its next length, the factored passes of
  // design approaches follow, and only the run's end finishes the report.
  if (!UitvoerAfgesloten) {
    platform::Haak().Piepen(platform::PiepSoort::Fout);
    const std::string alinea = RTFNieuweAlinea();
    SchrijvenUitvoerRegel(alinea);
    SchrijvenUitvoerRegel(CourierRun(12, true, KleurRood) + RapportTekst(915));
    SchrijvenUitvoerRegel(CourierRun(10, false, KleurRood) + RapportTekst(1065));
    SchrijvenUitvoerRegel(alinea + RapportTekst(1066));
    SchrijvenUitvoerRegel(CourierRun(10, true, KleurZwart));
    if (PhiCSluitRapport()) SchrijvenEindeBerekening();
  }
  Stop = true;
}

void GrondsterkteHerstellen(int FaseNr) {
  ElkeRij(FaseNr, [FaseNr](const TZijdeGegevens& Z, TGrondsterkte& b, int l) {
    Z.Phi[FaseNr][l] = b.Phi[l];
    Z.DeltaActief[FaseNr][l] = b.DeltaActief[l];
    Z.DeltaPassief[FaseNr][l] = b.DeltaPassief[l];
    Z.Cohesie[FaseNr][l] = b.Cohesie[l];
  });
  // The same recomputation as the cycles': on a bent surface the wedges'
  // coefficients of the length would otherwise keep the last cycle's
  // reduced strength.
  if (LabdasNaSterkte()) Voortgang(GetString(1067));
}

}  // namespace ormitra
