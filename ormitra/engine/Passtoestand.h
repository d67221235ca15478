#pragma once
// The state of the pass a run is in: its combination, its partial factors,
// the anchors' properties copied from their types and the diaphragm wall's
// M-kappa values and cracking history. The run sets it per pass; none of it
// is input.

#include "ormitra/model/VelstoDeclaraties.h"

namespace ormitra {

// The pass the run is in.
struct TPassToestand {
  std::uint8_t Combinatie;  // DA1 combination of the pass
  bool PassZonderFactoren;
  bool LaatsteCombinatie;
  int AantalCombinaties;  // 3 with prestress, else 2
  // Phase by phase: the phase whose factored passes the runs now made lead
  // up to.
  int Stap;
};

// The partial factors of the pass, as the pass's design approach and
// combination give them.
struct TPassFactoren {
  // Soil factors per phase and layer row (on tan phi, cohesion, unit weight).
  GRONDFACTOR FactorPhiLinks, FactorCohesieLinks, FactorGewichtLinks;
  GRONDFACTOR FactorPhiRechts, FactorCohesieRechts, FactorGewichtRechts;
  // Resistance factors.
  Reeks<double, 1, 2> FactorAnkerTijdelijk;
  Reeks<double, 1, 2> FactorAnkerPermanent;
  double FactorDraagvermogen;
  double FactorGlijden;
  double FactorGronddrukweerstand;
};

// Each placed anchor's properties, copied from its type at the start of a
// run, so that the engine reads them per phase and anchor.
struct TAnkerEigenschappen {
  AnkerTabel AnkerEModulusLinks, AnkerOppervlakLinks, AnkerVloeikrachtLinks;
  AnkerTabel AnkerVloeikrachtSigmaLinks, AnkerVoorspanningLinks;
  AnkerTabel AnkerEModulusRechts, AnkerOppervlakRechts, AnkerVloeikrachtRechts;
  AnkerTabel AnkerVloeikrachtSigmaRechts, AnkerVoorspanningRechts;
};

// The diaphragm wall's M-kappa values per node and its cracking history.
struct TDiepwandResultaten {
  MOOT MrLinks, MeLinks, MplLinks, MuLinks;
  MOOT KrLinks, KeLinks, KplLinks, KuLinks;
  MOOT MrRechts, MeRechts, MplRechts, MuRechts;
  MOOT KrRechts, KeRechts, KplRechts, KuRechts;
  MOOT MaxMomentLinks, MaxMomentRechts;
  MOOT Xu;
  MOOT EpsSU;
  MootI KappaLijnLinks, KappaLijnRechts;
  MootB GescheurdLinks, GescheurdRechts;
};

// The state of the pass a run is in, one member of the run. A new run
// starts outside any pass, with no anchor properties and an uncracked wall.
struct TPasstaat {
  TPassToestand Toestand{};
  TPassFactoren Factoren{};
  TAnkerEigenschappen Ankers{};
  TDiepwandResultaten Diepwand{};
};

// Resets the cracking history of the diaphragm wall before a pass.
void InitialiserenGescheurd(TDiepwandResultaten& Diepwand);

}  // namespace ormitra
