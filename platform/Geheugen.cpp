#include "platform/Geheugen.h"

#include <fcntl.h>
#include <pthread.h>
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
// present, bit 62 swapped), read for the anonymous static storage only. It
// is opened once per process: a child made by fork would see its parent's
// map through the parent's descriptor, so the child drops it and opens its
// own.
//
// A page once found in memory stays so until NullenGeheugen hands it back,
// which forgets it here: such pages are not looked up again, so that a reset
// repeated over data in use asks the system nothing. A page that was not in
// memory is always looked up again, as anything may have written it since.
class TPaginaKaart {
 public:
  // Whether each of the aantal pages from the page at adres may hold
  // something that is not zero; false when the map cannot be read.
  bool Lezen(std::uintptr_t adres, std::size_t aantal, bool* beschreven) {
    std::lock_guard<std::mutex> slot(slot_);
    const std::uintptr_t eerste = (adres - StatischBegin()) / PaginaGrootte();
    bool allemaal = true;
    for (std::size_t i = 0; i < aantal && allemaal; ++i) allemaal = Bekend(eerste + i);
    if (allemaal) {
      std::fill(beschreven, beschreven + aantal, true);
      return true;
    }
    if (!geopend_) {
      fd_ = ::open("/proc/self/pagemap", O_RDONLY | O_CLOEXEC);
      geopend_ = true;
      if (fd_ >= 0 && !Betrouwbaar(fd_)) {
        ::close(fd_);
        fd_ = -1;
      }
    }
    if (fd_ < 0) return false;
    constexpr std::size_t Blok = 256;
    std::uint64_t ingangen[Blok];
    const std::uintptr_t kaartIndex = adres / PaginaGrootte();
    for (std::size_t i = 0; i < aantal; i += Blok) {
      const std::size_t k = std::min(Blok, aantal - i);
      const auto bytes = static_cast<ssize_t>(k * sizeof ingangen[0]);
      if (::pread(fd_, ingangen, static_cast<std::size_t>(bytes), static_cast<off_t>((kaartIndex + i) * sizeof ingangen[0])) != bytes)
        return false;
      for (std::size_t j = 0; j < k; ++j) {
        beschreven[i + j] = (ingangen[j] >> 62) != 0;
        Zetten(eerste + i + j, beschreven[i + j]);
      }
    }
    return true;
  }

  // Whether the map tells a page in use as such: the page of this very call's
  // frame is in memory. A map that calls it absent (a system that offers the
  // file but not its contents) would let a clear pass by written data, so it
  // is not used.
  static bool Betrouwbaar(int fd) {
    volatile char inGebruik = 1;
    const auto adres = reinterpret_cast<std::uintptr_t>(&inGebruik);
    std::uint64_t ingang = 0;
    const auto plaats = static_cast<off_t>(adres / PaginaGrootte() * sizeof ingang);
    return ::pread(fd, &ingang, sizeof ingang, plaats) == static_cast<ssize_t>(sizeof ingang) && (ingang >> 63) != 0;
  }

  // The pages from adres were handed back to the system.
  void Vergeten(std::uintptr_t adres, std::size_t aantal) {
    std::lock_guard<std::mutex> slot(slot_);
    const std::uintptr_t eerste = (adres - StatischBegin()) / PaginaGrootte();
    for (std::size_t i = 0; i < aantal; ++i) Zetten(eerste + i, false);
  }

 private:
  // Pages past the end of the notes are always looked up.
  static constexpr std::size_t Woorden = std::size_t{1} << 14;
  static bool Bekend(std::uintptr_t i) { return i / 64 < Woorden && (bekend_[i / 64] >> (i % 64) & 1) != 0; }
  static void Zetten(std::uintptr_t i, bool aan) {
    if (i / 64 >= Woorden) return;
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    bekend_[i / 64] = aan ? bekend_[i / 64] | bit : bekend_[i / 64] & ~bit;
  }

  // Around a fork the map is held still; the child forgets the parent's.
  void VoorFork() { slot_.lock(); }
  void NaForkOuder() { slot_.unlock(); }
  void NaForkKind() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    geopend_ = false;
    slot_.unlock();
  }
  friend TPaginaKaart& PaginaKaart();

  std::mutex slot_;
  bool geopend_ = false;
  int fd_ = -1;
  // One bit a page of the static storage, from StatischBegin: found in memory.
  static inline std::uint64_t bekend_[Woorden];
};

TPaginaKaart& PaginaKaart() {
  static TPaginaKaart kaart;
  [[maybe_unused]] static const int aangemeld = ::pthread_atfork(
      [] { kaart.VoorFork(); }, [] { kaart.NaForkOuder(); }, [] { kaart.NaForkKind(); });
  return kaart;
}

std::atomic<bool> volledigNullen{false};

bool AllesNul(const unsigned char* p, std::size_t n) {
  // Eight words at a time, or-ed together, so that the compiler can use its
  // widest registers; the rest word by word and byte by byte.
  constexpr std::size_t W = sizeof(std::uint64_t);
  for (; n >= 8 * W; p += 8 * W, n -= 8 * W) {
    std::uint64_t w[8];
    std::memcpy(w, p, sizeof w);
    if ((w[0] | w[1] | w[2] | w[3] | w[4] | w[5] | w[6] | w[7]) != 0) return false;
  }
  for (; n >= W; p += W, n -= W) {
    std::uint64_t w;
    std::memcpy(&w, p, W);
    if (w != 0) return false;
  }
  for (; n > 0; ++p, --n)
    if (*p != 0) return false;
  return true;
}

}  // namespace

void NullenWaarNodigVolledig(bool volledig) { volledigNullen = volledig; }

void NullenWaarNodig(void* p, std::size_t n) {
  const TBereik bereik{p, n};
  NullenWaarNodig(std::span<const TBereik>(&bereik, 1));
}

void NullenWaarNodig(std::span<const TBereik> bereiken) {
  if (volledigNullen) {
    for (const TBereik& b : bereiken) std::memset(b.begin, 0, b.grootte);
    return;
  }
  const std::uintptr_t pagina = PaginaGrootte();
  const std::uintptr_t statischBegin = StatischBegin(), statischEinde = StatischEinde();
  // The page map is read for up to Blok pages at a time and serves every
  // range that lies there: from the lowest page of the ranges when that
  // reaches the page in question, else from that page.
  std::uintptr_t laagste = UINTPTR_MAX, verstEinde = 0;
  for (const TBereik& b : bereiken) {
    if (b.grootte == 0) continue;
    laagste = std::min(laagste, reinterpret_cast<std::uintptr_t>(b.begin) & ~(pagina - 1));
    verstEinde = std::max(verstEinde, reinterpret_cast<std::uintptr_t>(b.begin) + b.grootte);
  }
  constexpr std::size_t Blok = 256;
  bool beschreven[Blok];
  bool gelezen = false;
  std::uintptr_t kaartBegin = 0, kaartEinde = 0;
  for (const TBereik& b : bereiken) {
    const auto begin = reinterpret_cast<std::uintptr_t>(b.begin);
    const auto einde = begin + b.grootte;
    for (std::uintptr_t van = begin; van < einde;) {
      const std::uintptr_t paginaBegin = van & ~(pagina - 1);
      const std::uintptr_t tot = std::min(einde, paginaBegin + pagina);
      auto* bytes = reinterpret_cast<unsigned char*>(van);
      bool schrijven = true;
      if (paginaBegin >= statischBegin && paginaBegin < statischEinde) {
        if (paginaBegin < kaartBegin || paginaBegin >= kaartEinde) {
          kaartBegin = laagste <= paginaBegin && paginaBegin - laagste < Blok * pagina ? std::max(laagste, statischBegin)
                                                                                       : paginaBegin;
          kaartEinde = std::min({statischEinde, (verstEinde + pagina - 1) & ~(pagina - 1), kaartBegin + Blok * pagina});
          gelezen = PaginaKaart().Lezen(kaartBegin, (kaartEinde - kaartBegin) / pagina, beschreven);
        }
        // A page never written reads as zeros.
        if (gelezen && !beschreven[(paginaBegin - kaartBegin) / pagina]) schrijven = false;
      }
      if (schrijven && !AllesNul(bytes, tot - van)) std::memset(bytes, 0, tot - van);
      van = tot;
    }
  }
}

void NullenGeheugen(void* p, std::size_t n) {
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const auto einde = begin + n;
  const std::uintptr_t pagina = PaginaGrootte();
  // Only whole pages of the anonymous static storage: a released page comes
  // back as zeros there. A page that shares the file's data would come back
  // with the file's bytes instead.
  std::uintptr_t vrijBegin = std::max((begin + pagina - 1) & ~(pagina - 1), StatischBegin());
  std::uintptr_t vrijEinde = std::min(einde & ~(pagina - 1), StatischEinde());
  if (vrijBegin >= vrijEinde ||
      ::madvise(reinterpret_cast<void*>(vrijBegin), vrijEinde - vrijBegin, MADV_DONTNEED) != 0) {
    std::memset(p, 0, n);
    return;
  }
  PaginaKaart().Vergeten(vrijBegin, (vrijEinde - vrijBegin) / pagina);
  // The pieces of pages at the ends, shared with other data, are written
  // only where they may hold something.
  const TBereik randen[] = {{p, vrijBegin - begin}, {reinterpret_cast<void*>(vrijEinde), einde - vrijEinde}};
  NullenWaarNodig(randen);
}

}  // namespace platform
