#include "platform/Bestand.h"
#include "platform/Schrijfbescherming.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>

namespace platform {

namespace {

std::string SysteemReden(int foutnummer) { return std::strerror(foutnummer); }

// A write past the file-size limit raises SIGXFSZ, whose default action ends
// the process in the middle of a save and leaves its temporary file behind.
// Ignored, the write fails with EFBIG and the save is undone like any other
// failed save. A handler someone else installed is left alone. Looked at on
// every save, since a child process may have reset it.
void NegerenBestandsgrootteSignaal() {
  struct sigaction huidig {};
  if (::sigaction(SIGXFSZ, nullptr, &huidig) == 0 && huidig.sa_handler == SIG_DFL) std::signal(SIGXFSZ, SIG_IGN);
}

// The file a save must replace: the target itself, or when the target is a
// symbolic link the file it points to (through any chain of links), so that
// the link stays a link and the saved data reach the real file. A link that
// points nowhere yet gets its file made where it points. A loop of links is
// left to the rename, which then replaces the name given.
std::string EchteDoel(const std::string& doel) {
  namespace fs = std::filesystem;
  std::error_code fout;
  fs::path p = doel;
  for (int stap = 0; stap < 40 && fs::is_symlink(p, fout); ++stap) {
    const fs::path naar = fs::read_symlink(p, fout);
    if (fout) return doel;
    p = naar.is_absolute() ? naar : p.parent_path() / naar;
  }
  return fs::is_symlink(p, fout) ? doel : p.string();
}

// The temporary files this process has open now. A program ended by a
// signal leaves through _exit, past every destructor: the files of saves in
// progress (a run's report while it is written) are removed from here.
std::mutex openSlot;
std::set<std::string>& OpenTijdelijk() {
  static auto* paden = new std::set<std::string>;
  return *paden;
}

void Aanmelden(const std::string& pad) {
  const std::lock_guard slot(openSlot);
  OpenTijdelijk().insert(pad);
}

void Afmelden(const std::string& pad) noexcept {
  const std::lock_guard slot(openSlot);
  OpenTijdelijk().erase(pad);
}

}  // namespace

void VerwerpenOpenTijdelijkeBestanden() noexcept {
  const std::lock_guard slot(openSlot);
  for (const std::string& pad : OpenTijdelijk()) ::unlink(pad.c_str());
  OpenTijdelijk().clear();
}

GeenGewoonBestandFout::GeenGewoonBestandFout(const std::string& doel)
    : BestandFout("Cannot write " + doel + ": it is no regular file",
                  std::string("it is no regular file but a device, a pipe, a socket or a loop of symbolic links; "
                              "only a regular file, or a link to one, is written")) {}

std::string LezenBestandGeheel(const std::string& pad) {
  std::error_code fout;
  if (std::filesystem::is_directory(pad, fout))
    throw BestandFout("cannot read " + pad + ": it is a folder", EISDIR);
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

TijdelijkBestand::TijdelijkBestand(std::string doel) : doel_(std::move(doel)), echt_(EchteDoel(doel_)) {
  namespace fs = std::filesystem;
  NegerenBestandsgrootteSignaal();
  // The temporary file has a short name of its own beside the target: a
  // target name near the length limit must still be savable, and two saves
  // of one process never share a name. Created with the usual mode, so the
  // user's umask holds for a new file.
  static std::atomic<unsigned> volgnummer{0};
  // What the name stands for now: a device, a pipe or a socket would be
  // replaced by the rename, a loop of links has no file to reach. A folder
  // is left to the rename, which refuses it with the system's reason.
  struct stat st {};
  if (::stat(echt_.c_str(), &st) == 0 ? !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode) : errno == ELOOP)
    throw GeenGewoonBestandFout(doel_);
  // The rename would replace a protected file whatever its protection says,
  // as the folder allows it: every file a program replaces is refused by its
  // own protection first, as the project save refuses it.
  switch (SchrijfbeschermingVan(echt_)) {
    case Schrijfbescherming::Geen: break;
    case Schrijfbescherming::AlleenLezen: throw BestandAanmaakFout(doel_ + " is read-only: " + SysteemReden(EACCES), EACCES);
    case Schrijfbescherming::Onveranderlijk: throw BestandAanmaakFout(doel_ + " is protected: " + SysteemReden(EPERM), EPERM);
    case Schrijfbescherming::AlleenLezenBestandssysteem:
      throw BestandAanmaakFout(doel_ + " is on a read-only file system: " + SysteemReden(EROFS), EROFS);
  }
  fs::path map = fs::path(echt_).parent_path();
  if (map.empty()) map = ".";
  for (int poging = 0; poging < 100 && fd_ < 0; ++poging) {
    pad_ = (map / (".~" + std::to_string(::getpid()) + "-" + std::to_string(++volgnummer) + ".tmp")).string();
    fd_ = ::open(pad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ < 0 && errno != EEXIST) break;
  }
  if (fd_ < 0) {
    const int nr = errno;
    pad_.clear();
    throw BestandAanmaakFout("Cannot create a file in " + map.string() + ": " + SysteemReden(nr), nr);
  }
  Aanmelden(pad_);
  // A file that is replaced keeps its permissions.
  struct stat oud {};
  if (::stat(echt_.c_str(), &oud) == 0 && S_ISREG(oud.st_mode) && ::fchmod(fd_, oud.st_mode & 07777) != 0) {
    const int nr = errno;
    Verwerpen();
    throw BestandAanmaakFout("Cannot set the permissions of " + doel_ + ": " + SysteemReden(nr), nr);
  }
}

TijdelijkBestand::~TijdelijkBestand() { Verwerpen(); }

void TijdelijkBestand::Verwerpen() noexcept {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!pad_.empty()) {
    ::unlink(pad_.c_str());
    Afmelden(pad_);
  }
  pad_.clear();
}

void TijdelijkBestand::Mislukt(const std::string& wat, int foutnummer) {
  Verwerpen();
  throw BestandFout(wat + " " + doel_ + ": " + SysteemReden(foutnummer), foutnummer);
}

void TijdelijkBestand::Schrijven(std::string_view bytes) {
  if (fd_ < 0) Mislukt("Cannot write", EBADF);
  for (std::size_t klaar = 0; klaar < bytes.size();) {
    std::size_t stuk = bytes.size() - klaar;
    if (VeiligSchrijvenLimiet >= 0) {
      if (geschreven_ >= VeiligSchrijvenLimiet) Mislukt("Cannot write", ENOSPC);
      stuk = std::min<std::size_t>(stuk, static_cast<std::size_t>(VeiligSchrijvenLimiet - geschreven_));
    }
    const ssize_t n = ::write(fd_, bytes.data() + klaar, stuk);
    if (n < 0 && errno == EINTR) continue;
    // A write that takes nothing without an error is a full disk.
    if (n <= 0) Mislukt("Cannot write", n < 0 ? errno : ENOSPC);
    klaar += static_cast<std::size_t>(n);
    geschreven_ += n;
  }
}

void TijdelijkBestand::Vastleggen() {
  if (fd_ < 0) Mislukt("Cannot write", EBADF);
  // On the disk before it takes the target's place.
  if (::fsync(fd_) != 0) Mislukt("Cannot write", errno);
  const int gesloten = ::close(fd_);
  fd_ = -1;
  if (gesloten != 0) Mislukt("Cannot write", errno);
  if (::rename(pad_.c_str(), echt_.c_str()) != 0) Mislukt("Cannot replace", errno);
  Afmelden(pad_);
  pad_.clear();
}

int OpruimenAchtergelatenBestanden(const std::string& map) {
  namespace fs = std::filesystem;
  int weg = 0;
  std::error_code fout;
  fs::directory_iterator it(map.empty() ? fs::path(".") : fs::path(map), fout);
  for (const fs::directory_iterator einde; !fout && it != einde; it.increment(fout)) {
    // The name TijdelijkBestand gives: ".~<pid>-<n>.tmp".
    const std::string naam = it->path().filename().string();
    if (naam.size() < 8 || naam.compare(0, 2, ".~") != 0 || naam.compare(naam.size() - 4, 4, ".tmp") != 0) continue;
    const std::string midden = naam.substr(2, naam.size() - 6);
    const auto streep = midden.find('-');
    const auto cijfers = [](std::string_view t) {
      return !t.empty() && t.size() <= 9 && std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    if (streep == std::string::npos || !cijfers(midden.substr(0, streep)) || !cijfers(midden.substr(streep + 1)))
      continue;
    const pid_t pid = static_cast<pid_t>(std::stol(midden.substr(0, streep)));
    // A process that exists, also one of another user (EPERM), may still be
    // writing its file.
    if (pid <= 0 || pid == ::getpid() || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
    std::error_code e;
    if (it->is_regular_file(e) && fs::remove(it->path(), e)) ++weg;
  }
  return weg;
}

bool MapSchrijfbaar(const std::string& map, int* reden) {
  const std::string m = map.empty() ? std::string(".") : map;
  const auto mislukt = [reden](int fout) {
    if (reden) *reden = fout;
    return false;
  };
  const int fd = ::open(m.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    ::close(fd);
    return true;
  }
  // Only a file system without unnamed files is tried again by name; any
  // other failure (no rights, no such folder, a read-only file system) is
  // the answer.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return mislukt(errno);
  try {
    TijdelijkBestand proef((std::filesystem::path(m) / ".~").string());
    return true;
  } catch (const BestandFout&) {
    return mislukt(errno);
  }
}

void OpslaanVeilig(const std::string& pad, std::string_view inhoud) {
  TijdelijkBestand bestand(pad);
  bestand.Schrijven(inhoud);
  bestand.Vastleggen();
}

namespace {

// What identifies one version of a file: a save through a temporary file
// gives it another inode, a write in place another size or time.
struct BestandStand {
  dev_t apparaat = 0;
  ino_t inode = 0;
  off_t grootte = 0;
  long long tijdNs = 0;
  bool operator==(const BestandStand&) const = default;
};

std::optional<BestandStand> HuidigeStand(const std::string& pad) {
  struct stat st {};
  if (::stat(pad.c_str(), &st) != 0) return std::nullopt;
  return BestandStand{st.st_dev, st.st_ino, st.st_size,
                      static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec};
}

// By the file's real name: a save through a link writes the file it leads to.
std::string Sleutel(const std::string& pad) {
  std::error_code fout;
  const std::filesystem::path echt = std::filesystem::weakly_canonical(pad, fout);
  return fout ? pad : echt.string();
}

std::map<std::string, BestandStand>& Standen() {
  static std::map<std::string, BestandStand> standen;
  return standen;
}

}  // namespace

void VastleggenBestandStand(const std::string& pad) {
  try {
    if (const auto stand = HuidigeStand(pad))
      Standen()[Sleutel(pad)] = *stand;
    else
      Standen().erase(Sleutel(pad));
  } catch (...) {
    // Without the note the next save simply asks nothing.
  }
}

bool BestandEldersGewijzigd(const std::string& pad) {
  try {
    const auto it = Standen().find(Sleutel(pad));
    if (it == Standen().end()) return false;
    const auto stand = HuidigeStand(pad);
    return stand && *stand != it->second;
  } catch (...) {
    return false;
  }
}

Schrijfbescherming SchrijfbeschermingVan(const std::string& pad) {
  std::error_code fout;
  const auto status = std::filesystem::status(pad, fout);
  // A fifo without a reader, a folder, a device: the writer's own checks
  // name those.
  if (fout || !std::filesystem::is_regular_file(status)) return Schrijfbescherming::Geen;
  if ((status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none)
    return Schrijfbescherming::AlleenLezen;
  const int fd = ::open(pad.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd >= 0) {
    ::close(fd);
    return Schrijfbescherming::Geen;
  }
  switch (errno) {
    case EACCES: return Schrijfbescherming::AlleenLezen;
    // Refused even to its owner and the superuser.
    case EPERM: return Schrijfbescherming::Onveranderlijk;
    case EROFS: return Schrijfbescherming::AlleenLezenBestandssysteem;
    default: return Schrijfbescherming::Geen;
  }
}

}  // namespace platform
