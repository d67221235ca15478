#pragma once
// Bending stiffness, acting width and section properties of the wall per node.

#include <algorithm>
#include <cstdint>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

// The wall section of the nodes walked from the top down, one node a step: a
// node beyond the end of its section (and not below the toe) belongs to the
// next one, so the walk moves at most one section a node. A walk costs O(1)
// a node, where finding a node's section afresh would walk all nodes above it.
class TSectieLoper {
 public:
  explicit TSectieLoper(const TRekeninvoer& Invoer)
      : wand_(Invoer.Wand), secties_(std::clamp(Invoer.Wand.AantalSecties, 1, MaxSecties)), grens_(Invoer.Wand.DamwandEig.LengteSectie[1]) {}
  // The section of the next node, at depth z.
  int Stap(double z) {
    if (z > grens_ * 1.000000001 && z <= wand_.LengteWand && s_ < secties_) {
      ++s_;
      grens_ += wand_.DamwandEig.LengteSectie[s_];
    }
    return s_;
  }

 private:
  const TWandInvoer& wand_;
  int secties_;
  int s_ = 1;
  double grens_;
};

// The width an item at node c acts on: the node's acting width for a single
// pile, the metre run of the wall otherwise.
inline double WerkendeBreedte(const TRekeninvoer& Invoer, const TKnoopstaat& K, int c) {
  return Invoer.Rekenopties.EnkelePaal ? K.WerkendeBreedteMoot[c] : 1.0;
}

// What a diaphragm-wall node whose moment is beyond its ultimate moment
// gets. Stoppen: the node loop ends there with code 3, the section's check
// of a state. SlapsteStijfheid, for a step on the way to the converged
// state: the node takes the least stiffness its M-kappa diagram gives and
// the loop goes on; only a code of the section itself ends it.
enum class TOverCapaciteit { Stoppen,
                             SlapsteStijfheid };

// Fills WerkendeBreedteMoot, StijfheidEIMoot and the section properties of
// nodes 1..n (node 0 gets the width of section 1). Vlag comes back true;
// a failure of the diaphragm-wall stiffness shows in the run's
// Toestand.FoutcodeMKappa. A diaphragm wall's sections take the stiffness
// law of T's settings (none: the section's own), with creep in the last phase of a long-term state
// (TFaseInstellingen::LangeDuur) where a section has it.
void WandStijfheden(FaseRekenToestand& T, bool& Vlag, bool Eind,
                    TOverCapaciteit OverCapaciteit = TOverCapaciteit::Stoppen);

}  // namespace ormitra
