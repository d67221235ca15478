#pragma once
// What a run made meaningful to show beyond its report: the plots of its
// slip planes. The run and the analyses note it here; the window that started
// the run sets its menu commands from it once the run has returned, so no
// calculation reaches the menus.

#include <optional>

namespace ormitra {

struct TGlijvlakFeiten {
  // The Culmann slip planes of a bent surface were computed.
  bool Culmann = false;
  // The anchor-wall slip planes are to be shown (true) or hidden (false);
  // unset, the command keeps the state it had.
  std::optional<bool> Ankerschot;
};
// The facts of the last run; a run clears them when it starts.
inline TGlijvlakFeiten GlijvlakFeiten;

}  // namespace ormitra
