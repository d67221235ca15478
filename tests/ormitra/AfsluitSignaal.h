#pragma once
// Sends the program an end signal (SIGTERM, SIGHUP) as the system does and
// runs the event loop, where the program's reaction runs, until it ends.

#include <QCoreApplication>
#include <QEventLoop>
#include <csignal>
#include <functional>

#include "platform/qt/AfsluitSignalen.h"

namespace ormitra::test {

// Installeren installs the program's reaction with the end it is given (the
// programs' own InstallerenAfsluitSignalen); the signal is raised and the
// event loop runs until that end is called, at most 500 rounds of 10 ms.
// Returns the signal the end got, 0 when it was not called; the default
// actions of the signals are back afterwards.
inline int AfhandelenAfsluitSignaal(int signaal, const std::function<void(std::function<void(int)>)>& Installeren) {
  int geeindigd = 0;
  Installeren([&geeindigd](int s) { geeindigd = s; });
  if (::raise(signaal) == 0)
    for (int i = 0; i < 500 && geeindigd == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  platform::qt::InstallerenAfsluitSignalen(nullptr);
  return geeindigd;
}

}  // namespace ormitra::test
