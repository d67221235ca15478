#pragma once
// Sends the program an end signal (SIGTERM, SIGHUP) as the system does and
// runs the event loop, where the program's reaction runs, until it ends.

#include <QMessageBox>
#include <QString>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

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

// For a death test run in a child of its own (the "threadsafe" style, which
// runs the test afresh there): the folder both share, the parent's, passed
// through the environment variable Variabele; with a slash at its end.
inline std::string GedeeldeMap(const QString& eigen, const char* Variabele) {
  ::setenv(Variabele, eigen.toLocal8Bit().constData(), 0);
  return std::string(std::getenv(Variabele)) + "/";
}

// In that child, with the program's reaction installed: raises signaal and
// shows a real modal message box, whose event loop runs the reaction. A
// program that ends there ends with 128 + signaal; one that only leaves the
// box's event loop gets here again and ends with 0.
[[noreturn]] inline void SignaalTijdensDialoog(int signaal) {
  ::raise(signaal);
  QMessageBox vraag(QMessageBox::Warning, QString(), QStringLiteral("?"), QMessageBox::Ok);
  vraag.exec();
  std::exit(0);
}

// Whether map holds a safety copy of some process ("SafetyStore-<number>.*").
inline bool VeiligheidsKopieIn(const std::string& map) {
  for (const auto& e : std::filesystem::directory_iterator(map))
    if (e.path().filename().string().starts_with("SafetyStore-")) return true;
  return false;
}

}  // namespace ormitra::test
