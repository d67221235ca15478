#pragma once
// What the phi-c reduction of a run works with and leaves: the strength
// factor it reached, its cycles, what gave way, and the soil its trials
// compute with.

#include <functional>
#include <memory>

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The soil a trial of the reduction computes with: a copy of the run's soil
// record and of the values the run derives from it. The trials reduce the
// strengths of the copy and write their coefficients into it, so the run's
// own soil stays as the phase was computed at full strength, whatever a
// trial does and however the reduction ends.
struct TPhiCGrond {
  TGrondlagen Lagen;
  TGrondResultaten Resultaten;
};

// What a trial of the reduction found: the phase stands, or what gave way.
// A phase whose limit problem holds but whose state no method found has not
// been shown to stand, so the factor is not taken there; but neither the
// soil nor the section is known to give way, so it is named apart.
enum class TPhiCProef : unsigned char { Staat,
                                        Grond,
                                        Doorsnede,
                                        GeenToestand };

struct TPhiCReductie {
  // The strength factor of the trial being computed; after the reduction the
  // least factor at which the wall stood.
  double Factor = 1.0;
  // Cycles of the last reduction.
  int Cycli = 0;
  // Its trials whose wedge analyses met quick sand, which the report tells
  // once after the trials.
  int ProevenMetDrijfzand = 0;
  // What did not stand at the strength just below the factor: the soil, a
  // diaphragm wall's section (the soil could hold the wall, the section
  // could not), or a phase whose state was not found.
  TPhiCProef Bepalend = TPhiCProef::Grond;
  // The trials' soil: made by the first trial, dropped as the reduction ends.
  // Empty outside a reduction.
  std::unique_ptr<TPhiCGrond> Grond;
};

// The bisection of the reduction on its trials: Proef(f, b) computes the
// phase at strength factor f, b being the width of the bracket before it.
// The factor is the least strength found standing, bracketed to a
// ten-thousandth, from a first trial just below full strength; a wall that
// stands there and with almost no strength left (0.0015) does not fail, and
// then Factor is 0.001 and Bepalend Staat.
struct TPhiCHalvering {
  double Factor = 1.0;
  int Cycli = 0;
  TPhiCProef Bepalend = TPhiCProef::Grond;
};
TPhiCHalvering PhiCHalveren(const std::function<TPhiCProef(double, double)>& Proef);

}  // namespace ormitra
