#include "platform/Geheugen.h"

#include <sys/mman.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

// The linker's marks of the program's data: the initialised data ends at
// _edata, the zero-initialised storage after it ends at _end.
extern "C" char _edata;
extern "C" char _end;

namespace platform {

namespace {

// The clearing works page by page; 4096 bytes is the page of the systems
// the program runs on, and only the size of the pieces if it were not.
constexpr std::uintptr_t Pagina = 4096;

// The whole pages of the zero-initialised static storage that the system
// backs with anonymous memory: past the last page that holds initialised
// data (that page comes from the file).
std::uintptr_t StatischBegin() { return (reinterpret_cast<std::uintptr_t>(&_edata) + Pagina - 1) & ~(Pagina - 1); }
std::uintptr_t StatischEinde() { return reinterpret_cast<std::uintptr_t>(&_end) & ~(Pagina - 1); }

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
  if (volledigNullen) {
    std::memset(p, 0, n);
    return;
  }
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const auto einde = begin + n;
  // Page by page: a page never written reads as zeros and is only read.
  for (std::uintptr_t van = begin; van < einde;) {
    const std::uintptr_t tot = std::min(einde, (van & ~(Pagina - 1)) + Pagina);
    auto* bytes = reinterpret_cast<unsigned char*>(van);
    if (!AllesNul(bytes, tot - van)) std::memset(bytes, 0, tot - van);
    van = tot;
  }
}

void NullenGeheugen(void* p, std::size_t n) {
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const auto einde = begin + n;
  // Only whole pages of the anonymous static storage: a released page comes
  // back as zeros there. A page that shares the file's data would come back
  // with the file's bytes instead.
  const std::uintptr_t vrijBegin = std::max((begin + Pagina - 1) & ~(Pagina - 1), StatischBegin());
  const std::uintptr_t vrijEinde = std::min(einde & ~(Pagina - 1), StatischEinde());
  if (volledigNullen || vrijBegin >= vrijEinde ||
      ::madvise(reinterpret_cast<void*>(vrijBegin), vrijEinde - vrijBegin, MADV_DONTNEED) != 0) {
    NullenWaarNodig(p, n);
    return;
  }
  NullenWaarNodig(p, vrijBegin - begin);
  NullenWaarNodig(reinterpret_cast<void*>(vrijEinde), einde - vrijEinde);
}

void TSchaarseKopie::Nemen(const void* p, std::size_t n) {
  const auto* bron = static_cast<const unsigned char*>(p);
  grootte_ = n;
  stukken_.clear();
  for (std::size_t van = 0, i = 0; van < n; van += Pagina, ++i)
    if (!AllesNul(bron + van, std::min<std::size_t>(Pagina, n - van))) stukken_.push_back(i);
  inhoud_.resize(stukken_.size() * Pagina);
  inhoud_.shrink_to_fit();
  unsigned char* doel = inhoud_.data();
  for (std::size_t i : stukken_) {
    const std::size_t van = i * Pagina;
    std::memcpy(doel, bron + van, std::min<std::size_t>(Pagina, n - van));
    doel += Pagina;
  }
}

void TSchaarseKopie::Terugzetten(void* p, std::span<const TDeel> Behouden) const {
  auto* doel = static_cast<unsigned char*>(p);
  // The ranges to keep as [begin, end) offsets, in order.
  std::vector<std::pair<std::size_t, std::size_t>> houden;
  for (const TDeel& d : Behouden) houden.emplace_back(d.van, d.van + d.grootte);
  std::sort(houden.begin(), houden.end());
  auto h = houden.begin();
  // Writes [van, tot) of the block, which lies in one piece: from the piece
  // held, or zeros where it held none and the block holds something now.
  const auto schrijven = [&](std::size_t van, std::size_t tot, const unsigned char* stuk) {
    if (van >= tot) return;
    if (stuk)
      std::memcpy(doel + van, stuk + van % Pagina, tot - van);
    else if (!AllesNul(doel + van, tot - van))
      std::memset(doel + van, 0, tot - van);
  };
  const unsigned char* bron = inhoud_.data();
  auto volgend = stukken_.begin();
  for (std::size_t van = 0, i = 0; van < grootte_; van += Pagina, ++i) {
    const std::size_t tot = std::min<std::size_t>(van + Pagina, grootte_);
    const unsigned char* stuk = nullptr;
    if (volgend != stukken_.end() && *volgend == i) {
      stuk = bron;
      bron += Pagina;
      ++volgend;
    }
    std::size_t vrij = van;
    for (; h != houden.end() && h->first < tot; ++h) {
      schrijven(vrij, std::max(vrij, h->first), stuk);
      vrij = std::max(vrij, h->second);
      if (h->second > tot) break;
    }
    schrijven(std::min(vrij, tot), tot, stuk);
  }
}

void NullenGeheugen(std::span<const TBereik> bereiken) {
  std::vector<std::pair<std::uintptr_t, std::uintptr_t>> stukken;  // [begin, end)
  stukken.reserve(bereiken.size());
  for (const TBereik& b : bereiken) {
    const auto begin = reinterpret_cast<std::uintptr_t>(b.begin);
    stukken.emplace_back(begin, begin + b.grootte);
  }
  std::sort(stukken.begin(), stukken.end());
  for (std::size_t i = 0; i < stukken.size();) {
    auto [begin, einde] = stukken[i];
    for (++i; i < stukken.size() && stukken[i].first <= einde; ++i) einde = std::max(einde, stukken[i].second);
    NullenGeheugen(reinterpret_cast<void*>(begin), einde - begin);
  }
}

}  // namespace platform
