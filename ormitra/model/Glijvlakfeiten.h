#pragma once
// What a run made meaningful to show beyond its report: the plots of its
// slip planes. The run and the analyses note it in the run (Run.Glijvlakken);
// the run's result hands it on (TRunResultaat::GlijvlakFeiten), from which
// the window that started the run sets its menu commands once the run has
// returned, so no calculation reaches the menus.

#include <optional>

namespace ormitra {

struct TGlijvlakFeiten {
  // The Culmann slip planes of a bent surface were computed.
  bool Culmann = false;
  // The anchor-wall slip planes are to be shown (true) or hidden (false);
  // unset, the command keeps the state it had.
  std::optional<bool> Ankerschot;
};

}  // namespace ormitra
