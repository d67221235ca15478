#pragma once
// SIGTERM, SIGHUP and SIGINT (a shutdown, logging out, a closed terminal,
// Ctrl+C in the terminal that started it) end a program at once by default,
// and with it whatever the user had not saved.
// Here they are caught and handed to the event loop: the handler only writes
// the signal's number to a pipe (the one thing a signal handler may safely
// do), and a socket notifier calls the program's own reaction, which may do
// anything the program can.

#include <functional>

namespace platform::qt {

// Installs the handlers for SIGTERM, SIGHUP and SIGINT; Reactie gets the
// signal's number in the event loop (the innermost one running: a dialog's
// too). A second call replaces the reaction; an empty one gives the signals
// their default action again. Needs a QCoreApplication, whose event loop
// runs the reaction.
void InstallerenAfsluitSignalen(std::function<void(int)> Reactie);

// The signal's name as the safety store records it ("SIGTERM").
const char* SignaalNaam(int signaal);

// Ends the process now with status 128 + signaal, from whatever event loop
// or dialog it is in: leaving the event loop would only close the dialog
// showing and let the program go on. Whatever must be kept is written
// before (settings are written as they change); the temporary files of saves
// still in progress (a run's report) are removed.
[[noreturn]] void BeeindigenNaSignaal(int signaal);

}  // namespace platform::qt
