/*
 * Frees the stored blocks of a run and finds a coefficient table by side and kind. One clearing
 * method drops the ordinary results with their counters; the other drops more blocks but leaves
 * the counters and coefficient tables as they are.
 */
#include "ormitra/engine/Runopslagen.h"

#include <algorithm>

namespace ormitra {

void TRunopslagen::WissenResultaten() {
  for (RESULTAAT* r : {&ResultaatVerplaatsing, &ResultaatMoment, &ResultaatDwarskracht, &ResultaatKorreldrukLinks,
                       &ResultaatWaterdrukLinks, &ResultaatKorreldrukRechts, &ResultaatWaterdrukRechts,
                       &ResultaatKnoopDiepte})
    platform::Vrijgeven(*r);
  // The counters lie in the struct itself, not in blocks, so they are zeroed in place; a count
  // kept here would announce nodes whose values are gone.
  Nullen(ResultaatAantalKnopen);
  Nullen(FaseZonderToestand);
  Nullen(FaseGestopt);
  // The diaphragm-wall results (stiffness, reinforcement stresses) are left:
  // every diaphragm-wall run writes them for every phase it reports.
}

void TRunopslagen::VrijgevenRunOpslagen() {
  for (RESULTAAT* r : {&ResultaatMoment, &ResultaatDwarskracht, &ResultaatVerplaatsing, &ResultaatKorreldrukLinks,
                       &ResultaatKorreldrukRechts, &ResultaatWaterdrukLinks, &ResultaatWaterdrukRechts,
                       &ResultaatStijfheidEI, &ResultaatWapeningsspanningPositief,
                       &ResultaatWapeningsspanningNegatief, &ResultaatKnoopDiepte})
    platform::Vrijgeven(*r);
  platform::Vrijgeven(CulmannWiggen);
  platform::Vrijgeven(CulmannGronddruk);
  platform::Vrijgeven(CulmannGronddrukPlot);
  platform::Vrijgeven(CulmannDiepteLinks);
  platform::Vrijgeven(CulmannDiepteRechts);
}

TFictieveLabda& TRunopslagen::FictieveLabda(int Zijde, int Soort) {
  TFictieveLabda* const tabellen[2][3] = {
      {&FictieveLabdaActiefLinks, &FictieveLabdaNeutraalLinks, &FictieveLabdaPassiefLinks},
      {&FictieveLabdaActiefRechts, &FictieveLabdaNeutraalRechts, &FictieveLabdaPassiefRechts}};
  // Out-of-range arguments land on the nearest table: (5, -1) gives right active.
  return *tabellen[std::clamp(Zijde, 0, 1)][std::clamp(Soort, 0, 2)];
}

const TFictieveLabda& TRunopslagen::FictieveLabda(int Zijde, int Soort) const {
  // The other overload only selects a member and writes nothing, so the cast changes no data.
  return const_cast<TRunopslagen*>(this)->FictieveLabda(Zijde, Soort);
}

}  // namespace ormitra
