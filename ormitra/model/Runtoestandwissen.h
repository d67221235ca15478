#pragma once
// What a new problem clears beyond the input: the run's and the engine's
// state, which live in libraries the input does not reach. Each header that
// declares such state adds here, as the program starts, how a new problem
// clears it; the reset of a new problem then clears whatever state the
// program holds, and a program without that state has nothing to clear.

#include <vector>

namespace ormitra {

inline std::vector<void (*)()>& RuntoestandWissers() {
  static std::vector<void (*)()> wissers;
  return wissers;
}

// Adds a clearing routine; true, so that a header can add it in the
// initialiser of an inline variable.
inline bool AanmeldenRuntoestandWisser(void (*wisser)()) {
  RuntoestandWissers().push_back(wisser);
  return true;
}

// Clears the run's and the engine's state as a new problem starts.
inline void WissenRuntoestand() {
  for (auto wisser : RuntoestandWissers()) wisser();
}

}  // namespace ormitra
