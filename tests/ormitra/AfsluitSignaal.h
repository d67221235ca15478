#pragma once
// Sends the program an end signal (SIGTERM, SIGHUP) as the system does and
// runs the event loop, where the program's reaction runs, until it ends.

#include <csignal>
#include <functional>

#include "platform/qt/AfsluitSignalen.h"
#include "tests/ormitra/Wachten.h"

namespace ormitra::test {

// Installeren installs the program's reaction with the end it is given (the
// programs' own InstallerenAfsluitSignalen); the signal is raised and the
// event loop runs until that end is called, at most 5 s (the loop waits for
// events; rounds of processEvents would not, and could end before the
// reaction came).
// Returns the signal the end got, 0 when it was not called; the default
// actions of the signals are back afterwards.
inline int AfhandelenAfsluitSignaal(int signaal, const std::function<void(std::function<void(int)>)>& Installeren) {
  int geeindigd = 0;
  Installeren([&geeindigd](int s) { geeindigd = s; });
  if (::raise(signaal) == 0)
    (void)LusTot([&geeindigd] { return geeindigd != 0; }, "the reaction to the end signal", 5000);
  platform::qt::InstallerenAfsluitSignalen(nullptr);
  return geeindigd;
}

}  // namespace ormitra::test
