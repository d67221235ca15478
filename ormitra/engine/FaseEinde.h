#pragma once
// How the computation of a phase ended: one value, which the phase
// computation returns and the phase driver keeps for whatever reads it after
// (the run's loops, the report of the phase, the run's outcome).

namespace ormitra {

// Why a phase ended where it did. Evenwicht and DoorsnedeNaLus leave the
// phase a state; every other reason leaves none.
enum class TFaseReden : unsigned char {
  Evenwicht,           // the phase stands: its state is its result
  Onmogelijk,          // a surface level at or below the toe: no node model, no later phase
  Onderbroken,         // the input stopped it before or between the passes, whose cause is written
  DoorsnedeVooraf,     // a diaphragm wall's section fails before the wall is loaded
  DoorsnedeInLus,      // the section fails within the stiffness loop
  DoorsnedeNaLus,      // the section fails after the loop: the state stays, the run stops
  Stelsel,             // a singular system
  Residu,              // the passes settled on a state that does not balance
  Verloren,            // the kink path ran off beyond a fold, where no law changes its piece
  Verstijving,         // the kink path turned back where the wall's stiffness stayed positive definite, which turns no wall over
  VoorbijLengte,       // a state moved further than the wall's own length: outside what the soil's model describes
  Vouw,                // the loading path met a fold, or the state found lies beyond one: an equilibrium the wall does not reach
  Divergentie,         // the passes diverged
  PassenOp,            // the passes ran out
  GeenGrensevenwicht,  // no equilibrium within the limits exists
  // No limit rules out an equilibrium, but no method found the state: the
  // phase may well stand, so nothing calls it not stable, yet it has no
  // state to report or to start the next phase from.
  GeenToestand,
};

struct TFaseEinde {
  TFaseReden Reden = TFaseReden::Evenwicht;
  // The state is not the first path's: a later path found it, which
  // the report says under the phase.
  bool LaterPad = false;

  // The phase has a state to keep and report.
  bool Stabiel() const { return Reden == TFaseReden::Evenwicht || Reden == TFaseReden::DoorsnedeNaLus; }
  bool Gestopt() const { return !Stabiel(); }
  // The phase does not stand, on the soil or on its section: the later
  // phases of the length, which would start from its state, are not
  // computed.
  bool EindigtLengte() const { return Gestopt() || Reden == TFaseReden::DoorsnedeNaLus; }
  // The input is impossible: the run's later phases and lengths have no
  // node model to be computed with.
  bool Onmogelijk() const { return Reden == TFaseReden::Onmogelijk; }
  // The phase may well stand, but it has no state: none was found, or its
  // loading moved the wall further than its own length, where the soil's
  // springs no longer describe it.
  bool ZonderToestand() const { return Reden == TFaseReden::GeenToestand || Reden == TFaseReden::VoorbijLengte; }
  // The passes gave up without writing why: whether the phase can stand is
  // for a later path or the limit problem to say.
  bool Opgegeven() const {
    switch (Reden) {
      case TFaseReden::Stelsel:
      case TFaseReden::Residu:
      case TFaseReden::Verloren:
      case TFaseReden::Verstijving:
      case TFaseReden::VoorbijLengte:
      case TFaseReden::Vouw:
      case TFaseReden::Divergentie:
      case TFaseReden::PassenOp:
        return true;
      default:
        return false;
    }
  }
};

// Why a phase that is not shown to fall on its limit problem has no state,
// by the stop it ends with: the wall turns over under the moment of its
// normal force or along its loading (the limit problem, which leaves that
// moment out, is feasible), it moves further than its own length, a section
// reaches its capacity, or no method found the state of an equilibrium
// that exists.
enum class TZonderToestand : unsigned char { Geen,
                                             Omslag,
                                             VoorbijLengte,
                                             Doorsnede,
                                             GeenMethode };

// The reason of a phase that ended with Einde, where Haalbaar says whether
// its limit problem was found feasible; Geen where it has a state, or where
// it fails on that problem or on its input.
inline TZonderToestand ZonderToestandReden(TFaseEinde Einde, bool Haalbaar) {
  switch (Einde.Reden) {
    case TFaseReden::GeenToestand: return TZonderToestand::GeenMethode;
    case TFaseReden::VoorbijLengte: return TZonderToestand::VoorbijLengte;
    case TFaseReden::DoorsnedeVooraf:
    case TFaseReden::DoorsnedeInLus: return TZonderToestand::Doorsnede;
    case TFaseReden::GeenGrensevenwicht: return Haalbaar ? TZonderToestand::Omslag : TZonderToestand::Geen;
    default: return TZonderToestand::Geen;
  }
}

}  // namespace ormitra
