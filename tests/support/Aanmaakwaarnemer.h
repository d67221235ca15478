#pragma once
// Watches a folder for every entry that gets a name in it, however briefly:
// a file made and removed again a moment later still shows. For checks that
// a piece of code leaves nothing behind even when it is killed half way.

#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace ormitra::test {

class AanmaakWaarnemer {
 public:
  explicit AanmaakWaarnemer(const std::filesystem::path& map)
      : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    if (fd_ >= 0 && ::inotify_add_watch(fd_, map.c_str(), IN_CREATE | IN_MOVED_TO) < 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~AanmaakWaarnemer() {
    if (fd_ >= 0) ::close(fd_);
  }
  AanmaakWaarnemer(const AanmaakWaarnemer&) = delete;
  AanmaakWaarnemer& operator=(const AanmaakWaarnemer&) = delete;

  bool Werkt() const { return fd_ >= 0; }

  // The names that appeared since the watch began or the last call.
  std::vector<std::string> Namen() {
    std::vector<std::string> namen;
    alignas(inotify_event) char buffer[4096];
    for (ssize_t n; fd_ >= 0 && (n = ::read(fd_, buffer, sizeof buffer)) > 0;)
      for (ssize_t i = 0; i < n;) {
        const auto* e = reinterpret_cast<const inotify_event*>(buffer + i);
        namen.emplace_back(e->len > 0 ? e->name : "");
        i += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
      }
    return namen;
  }

 private:
  int fd_;
};

}  // namespace ormitra::test
