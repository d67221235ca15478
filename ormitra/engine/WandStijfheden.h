#pragma once
// Bending stiffness, acting width and section properties of the wall per node.

#include <algorithm>
#include <cstdint>

#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/MKappa.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/engine/Knoopstaat.h"

namespace ormitra {

// The moment-curvature stiffness of a diaphragm-wall section: the engine's
// own (BepalenMKappaStijfheid), or a closed form a test puts here. It
// returns the section's status (0, the section's code, or 3 beyond the
// ultimate moment), gives the effective EI in N mm2 through EI and writes the
// node's slots.
// Arguments: moment (kNm), normal force, thickness, cover and reinforcement
// of the left face, of the right face, fck, fcm, fs, Ec; the cracking,
// elastic, plastic and ultimate moments and curvatures of the side; the steel
// strain, EI, the steel stress, the neutral-axis depth; the side's
// curvature-line and maximum-moment slots; Eind; the side's cracked flag;
// with partial factors; creep and its coefficient.
using TMKappaStijfheid = int (*)(const TRekeninvoer& Invoer, double M, double N, double Dikte, double DekkingLinks, double AsWapLinks,
                                 double DekkingRechts, double AsWapRechts, double fck, double fcm, double fs,
                                 double Ec, double& Mr, double& Me, double& Mpl, double& Mu, double& Kr,
                                 double& Ke, double& Kpl, double& Ku, double& EpsSU, double& EI,
                                 double& Wapeningsspanning, double& Xu, std::uint8_t& KappaLijn,
                                 double& MaxMoment, bool Eind, bool& Gescheurd, bool MetFactoren, bool Kruip,
                                 double KruipCoefficient);
inline TMKappaStijfheid MKappaStijfheid = &BepalenMKappaStijfheid;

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
// Toestand.FoutcodeMKappa.
void WandStijfheden(const FaseRekenToestand& T, bool& Vlag, bool Eind,
                    TOverCapaciteit OverCapaciteit = TOverCapaciteit::Stoppen);

}  // namespace ormitra
