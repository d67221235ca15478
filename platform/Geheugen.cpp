#include "platform/Geheugen.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <mutex>

// The linker's marks of the program's data: the initialised data ends at
// _edata, the zero-initialised storage after it ends at _end.
extern "C" char _edata;
extern "C" char _end;

namespace platform {

namespace {

std::uintptr_t PaginaGrootte() {
  static const std::uintptr_t grootte = [] {
    const long g = ::sysconf(_SC_PAGESIZE);
    return g > 0 ? static_cast<std::uintptr_t>(g) : std::uintptr_t{4096};
  }();
  return grootte;
}

// The first and the end page of the zero-initialised static storage that the
// system backs with anonymous memory: past the last page that holds
// initialised data (that page comes from the file).
std::uintptr_t StatischBegin() {
  const std::uintptr_t pagina = PaginaGrootte();
  return (reinterpret_cast<std::uintptr_t>(&_edata) + pagina - 1) & ~(pagina - 1);
}
std::uintptr_t StatischEinde() { return reinterpret_cast<std::uintptr_t>(&_end) & ~(PaginaGrootte() - 1); }

// The process's page map (/proc/self/pagemap: one 64-bit entry a page, bit 63
// present, bit 62 swapped). It is opened once per process: a child made by
// fork sees another process's map through its parent's descriptor, so it
// opens its own.
class TPaginaKaart {
 public:
  // Whether each of the aantal pages from the page at adres may hold
  // something that is not zero; false when the map cannot be read.
  bool Lezen(std::uintptr_t adres, std::size_t aantal, bool* beschreven) {
    std::lock_guard<std::mutex> slot(slot_);
    const pid_t nu = ::getpid();
    if (nu != eigenaar_) {
      if (fd_ >= 0) ::close(fd_);
      fd_ = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
      eigenaar_ = nu;
    }
    if (fd_ < 0) return false;
    constexpr std::size_t Blok = 64;
    std::uint64_t ingangen[Blok];
    const std::uintptr_t eerste = adres / PaginaGrootte();
    for (std::size_t i = 0; i < aantal; i += Blok) {
      const std::size_t k = std::min(Blok, aantal - i);
      const auto bytes = static_cast<ssize_t>(k * sizeof ingangen[0]);
      if (::pread(fd_, ingangen, static_cast<std::size_t>(bytes), static_cast<off_t>((eerste + i) * sizeof ingangen[0])) != bytes)
        return false;
      for (std::size_t j = 0; j < k; ++j) beschreven[i + j] = (ingangen[j] >> 62) != 0;
    }
    return true;
  }

 private:
  std::mutex slot_;
  pid_t eigenaar_ = 0;
  int fd_ = -1;
};

TPaginaKaart& PaginaKaart() {
  static TPaginaKaart kaart;
  return kaart;
}

std::atomic<bool> volledigNullen{false};

bool AllesNul(const unsigned char* p, std::size_t n) {
  for (; n >= sizeof(std::uint64_t); p += sizeof(std::uint64_t), n -= sizeof(std::uint64_t)) {
    std::uint64_t w;
    std::memcpy(&w, p, sizeof w);
    if (w != 0) return false;
  }
  for (; n > 0; ++p, --n)
    if (*p != 0) return false;
  return true;
}

}  // namespace

void NullenWaarNodigVolledig(bool volledig) { volledigNullen = volledig; }

void NullenWaarNodig(void* p, std::size_t n) {
  if (volledigNullen) {
    std::memset(p, 0, n);
    return;
  }
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const auto einde = begin + n;
  const std::uintptr_t pagina = PaginaGrootte();
  const std::uintptr_t statischBegin = StatischBegin(), statischEinde = StatischEinde();
  // The page map is read for up to Blok pages at a time, from the page of
  // kaartBegin on.
  constexpr std::size_t Blok = 256;
  bool beschreven[Blok];
  bool gelezen = false;
  std::uintptr_t kaartBegin = 0, kaartEinde = 0;
  for (std::uintptr_t van = begin; van < einde;) {
    const std::uintptr_t paginaBegin = van & ~(pagina - 1);
    const std::uintptr_t tot = std::min(einde, paginaBegin + pagina);
    auto* bytes = reinterpret_cast<unsigned char*>(van);
    if (paginaBegin >= statischBegin && paginaBegin < statischEinde) {
      if (paginaBegin >= kaartEinde) {
        kaartBegin = paginaBegin;
        kaartEinde = std::min({statischEinde, (einde + pagina - 1) & ~(pagina - 1), kaartBegin + Blok * pagina});
        gelezen = PaginaKaart().Lezen(kaartBegin, (kaartEinde - kaartBegin) / pagina, beschreven);
      }
      if (!gelezen)
        std::memset(bytes, 0, tot - van);
      else if (beschreven[(paginaBegin - kaartBegin) / pagina] && !AllesNul(bytes, tot - van))
        std::memset(bytes, 0, tot - van);
    } else if (!AllesNul(bytes, tot - van)) {
      std::memset(bytes, 0, tot - van);
    }
    van = tot;
  }
}

void NullenGeheugen(void* p, std::size_t n) {
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const auto einde = begin + n;
  const std::uintptr_t pagina = PaginaGrootte();
  // Only pages wholly past the last page that holds initialised data: the
  // system backs those with anonymous memory, so a released page comes
  // back as zeros. A page that shares the file's data would come back with
  // the file's bytes instead.
  const std::uintptr_t statischBegin = (reinterpret_cast<std::uintptr_t>(&_edata) + pagina - 1) & ~(pagina - 1);
  const std::uintptr_t statischEinde = reinterpret_cast<std::uintptr_t>(&_end);
  std::uintptr_t vrijBegin = std::max((begin + pagina - 1) & ~(pagina - 1), statischBegin);
  std::uintptr_t vrijEinde = std::min(einde, statischEinde) & ~(pagina - 1);
  if (vrijBegin >= vrijEinde ||
      ::madvise(reinterpret_cast<void*>(vrijBegin), vrijEinde - vrijBegin, MADV_DONTNEED) != 0) {
    std::memset(p, 0, n);
    return;
  }
  std::memset(p, 0, vrijBegin - begin);
  std::memset(reinterpret_cast<void*>(vrijEinde), 0, einde - vrijEinde);
}

}  // namespace platform
