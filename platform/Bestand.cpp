#include "platform/Bestand.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace platform {

std::string LezenBestandGeheel(const std::string& pad) {
  std::error_code fout;
  if (std::filesystem::is_directory(pad, fout))
    throw BestandFout("cannot read " + pad + ": it is a folder");
  std::ifstream in(pad, std::ios::binary);
  if (!in) throw BestandFout("cannot open " + pad);
  std::ostringstream uit;
  uit << in.rdbuf();
  if (in.bad()) throw BestandFout("cannot read " + pad);
  return std::move(uit).str();
}

std::string LezenInvoerBestandBytes(const std::string& pad, std::size_t maxGrootte) {
  const auto weigeren = [&pad](const std::string& reden) -> BestandFout {
    return BestandFout("cannot read " + pad + ": " + reden, reden);
  };
  // Opened without blocking, so a pipe without a writer cannot hold the
  // program; what the name turned out to be is judged on the open file.
  const int fd = ::open(pad.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) throw weigeren(std::strerror(errno));
  struct Sluiter {
    int fd;
    ~Sluiter() { ::close(fd); }
  } sluiter{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) throw weigeren(std::strerror(errno));
  if (S_ISDIR(st.st_mode)) throw weigeren(std::strerror(EISDIR));
  if (!S_ISREG(st.st_mode)) throw weigeren("Not a regular file");
  if (static_cast<std::uintmax_t>(st.st_size) > maxGrootte) throw weigeren(std::strerror(EFBIG));
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t gelezen = 0;
  for (;;) {
    // A file that grows while it is read is still held to the limit.
    if (gelezen == bytes.size()) {
      if (bytes.size() > maxGrootte) throw weigeren(std::strerror(EFBIG));
      bytes.resize(std::min(maxGrootte + 1, bytes.size() + 65536));
    }
    const ssize_t n = ::read(fd, bytes.data() + gelezen, bytes.size() - gelezen);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) throw weigeren(std::strerror(errno));
    if (n == 0) break;
    gelezen += static_cast<std::size_t>(n);
  }
  if (gelezen > maxGrootte) throw weigeren(std::strerror(EFBIG));
  bytes.resize(gelezen);
  return bytes;
}

void OpslaanVeilig(const std::string& pad, std::string_view inhoud) {
  namespace fs = std::filesystem;
  // The temporary file has a short name of its own beside the target: a
  // target name near the length limit must still be savable, and two saves
  // of one process never share a name. Created with the usual mode, so the
  // user's umask holds for a new file.
  static std::atomic<unsigned> volgnummer{0};
  fs::path map = fs::path(pad).parent_path();
  if (map.empty()) map = ".";
  std::string tijdelijk;
  int fd = -1;
  for (int poging = 0; poging < 100 && fd < 0; ++poging) {
    tijdelijk = (map / (".~" + std::to_string(::getpid()) + "-" + std::to_string(++volgnummer) + ".tmp")).string();
    fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) {
    const std::string reden = std::strerror(errno);
    throw BestandFout("cannot create a file in " + map.string() + ": " + reden, reden);
  }
  const auto mislukt = [&](const std::string& wat) {
    const std::string reden = std::strerror(errno);
    if (fd >= 0) ::close(fd);
    ::unlink(tijdelijk.c_str());
    throw BestandFout(wat + ": " + reden, reden);
  };
  // A file that is replaced keeps its permissions.
  struct stat oud {};
  if (::stat(pad.c_str(), &oud) == 0 && S_ISREG(oud.st_mode) && ::fchmod(fd, oud.st_mode & 07777) != 0)
    mislukt("cannot set the permissions of " + tijdelijk);
  for (std::size_t geschreven = 0; geschreven < inhoud.size();) {
    const ssize_t n = ::write(fd, inhoud.data() + geschreven, inhoud.size() - geschreven);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) mislukt("cannot write " + tijdelijk);
    geschreven += static_cast<std::size_t>(n);
  }
  // On the disk before it takes the target's place.
  if (::fsync(fd) != 0) mislukt("cannot write " + tijdelijk);
  const int gesloten = ::close(fd);
  fd = -1;
  if (gesloten != 0) mislukt("cannot write " + tijdelijk);
  if (::rename(tijdelijk.c_str(), pad.c_str()) != 0) mislukt("cannot replace " + pad);
}

}  // namespace platform
