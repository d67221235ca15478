#pragma once
// A copy of the engine's state at the end or the start of a phase, which a
// later calculation of the phase starts from again.

#include <memory>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

struct TRekenrun;

// A copy of everything a calculation of phase FaseNr reads of the engine's
// state and writes back: the nodes of the phase and of the phase before, the
// memories of the iteration, the installation state of anchors, supports
// and floor, the diaphragm wall's cracking and section state, the phase's
// own friction and normal force and its totals. Putting it back makes a new
// calculation of the phase start where the copy was taken, whatever was
// computed in between.
class TFaseEindToestand {
 public:
  TFaseEindToestand();
  ~TFaseEindToestand();
  TFaseEindToestand(TFaseEindToestand&&) noexcept;
  TFaseEindToestand& operator=(TFaseEindToestand&&) noexcept;
  // The whole state, for whatever reads it after it is put back.
  void Bewaren(TRekenrun& Run, int FaseNr);
  // Only what a new calculation of phase FaseNr, started right after the
  // copy is put back, reads before it writes it: the nodes of the node model
  // in place when the phase keeps it (the engine touches no node beyond it);
  // not the arrays the start of a sequence clears when the phase starts one;
  // not the diaphragm wall's section state for a sheet pile wall, which
  // nothing writes; not what a stiffness step writes before it reads. Taken
  // before every phase, so it costs a phase that converges at once little.
  // BeginReeks: the phase starts a sequence.
  void BewarenVoorHerberekening(TRekenrun& Run, int FaseNr, bool BeginReeks);
  // Puts the copy back into Run, the run it was taken of.
  void Terugzetten(TRekenrun& Run) const;

 private:
  struct TInhoud;
  void Nemen(TRekenrun& Run, int FaseNr, int AantalKnopenFase, bool Sequentie, bool Diepwand, bool Alles);
  template <class F>
  void ElkeKnoopreeks(TRekenrun& Run, F f) const;
  // The node arrays into the copy, or back from it.
  void Knoopreeksen(TRekenrun& Run, bool NaarKopie) const;
  std::unique_ptr<TInhoud> inhoud_;
  int fase_ = 1;
  int knopen_ = MaxKnoop;  // the last node copied
  bool sequentie_ = false, diepwand_ = true, alles_ = true;
};

}  // namespace ormitra
