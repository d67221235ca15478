#include "platform/qt/AfsluitSignalen.h"

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <cstdio>

#include "platform/Bestand.h"

namespace platform::qt {

namespace {

constexpr int AfsluitSignalen[] = {SIGTERM, SIGHUP, SIGINT};

int pijp[2] = {-1, -1};

std::function<void(int)>& Reactie() {
  static std::function<void(int)> r;
  return r;
}

extern "C" void SignaalOntvangen(int signaal) {
  const int bewaard = errno;
  const unsigned char nr = static_cast<unsigned char>(signaal);
  // A full pipe drops the signal: one of the same kind is already waiting.
  [[maybe_unused]] const ssize_t n = ::write(pijp[0], &nr, 1);
  errno = bewaard;
}

}  // namespace

void InstallerenAfsluitSignalen(std::function<void(int)> R) {
  Reactie() = std::move(R);
  if (!Reactie()) {
    for (const int s : AfsluitSignalen) std::signal(s, SIG_DFL);
    return;
  }
  if (pijp[0] < 0 && ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pijp) == 0) {
    // Owned by the application, so it goes with it.
    auto* notifier = new QSocketNotifier(pijp[1], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
      unsigned char nr = 0;
      while (::read(pijp[1], &nr, 1) == 1)
        if (Reactie()) Reactie()(nr);
    });
  }
  if (pijp[0] < 0) return;
  struct sigaction actie {};
  actie.sa_handler = SignaalOntvangen;
  sigemptyset(&actie.sa_mask);
  actie.sa_flags = SA_RESTART;
  for (const int s : AfsluitSignalen) ::sigaction(s, &actie, nullptr);
}

const char* SignaalNaam(int signaal) {
  switch (signaal) {
    case SIGHUP: return "SIGHUP";
    case SIGINT: return "SIGINT";
    default: return "SIGTERM";
  }
}

void BeeindigenNaSignaal(int signaal) {
  // A save in progress ends with the program: its temporary file goes.
  platform::VerwerpenOpenTijdelijkeBestanden();
  std::fflush(nullptr);
  ::_exit(128 + signaal);
}

}  // namespace platform::qt
