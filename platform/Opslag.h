#pragma once
// Stores whose blocks are allocated when first used: the run's results and
// the Culmann tables.
//
// Opslag<T, Laag, Hoog> is indexed as Reeks<T, Laag, Hoog> is (the same
// range, the same check under ORMITRA_INDEXCONTROLE), but holds only a
// pointer per index: block T of index i is allocated the first time [i]
// reaches it, and starts with every byte equal to the store's fill byte
// (zero unless Vrijgeven chose another). A store nested in Reeks, as
// Reeks<Opslag<Reeks<double, 0, 201>, 1, 25>, 1, 21>, keeps the engine's
// chain of [] unchanged while a run holds memory only for the lengths and
// phases it reached.
//
// Vrijgeven frees every block: the next use finds the fill byte again, as a
// cleared store would read. A reference into a block is valid until then.
// A copy holds a copy of each block the original holds and no other, so
// copying or clearing a store that was never used touches none of its
// memory. A store is used from one thread, as the calculation, the report
// and the plots are; two runs on two threads hold stores of their own, so
// only the counts all stores of a type share are atomic.

#include <sys/mman.h>

#include <atomic>
#include <cstddef>
#include <cstring>
#include <new>
#include <type_traits>

#include "platform/Reeks.h"

namespace platform {

template <class T, int Laag, int Hoog>
class Opslag {
  static_assert(std::is_trivially_copyable_v<T> && std::is_trivially_default_constructible_v<T>,
                "a block is plain numbers and flags");

 public:
  static constexpr int laag = Laag;
  static constexpr int hoog = Hoog;
  static constexpr int aantal = Hoog - Laag + 1;

  constexpr Opslag() = default;
  Opslag(const Opslag& ander) : vulling_(ander.vulling_) { Overnemen(ander); }
  Opslag& operator=(const Opslag& ander) {
    if (this != &ander) {
      Vrijgeven();
      vulling_ = ander.vulling_;
      Overnemen(ander);
    }
    return *this;
  }
  ~Opslag() { Vrijgeven(); }

  // Reading a block never used allocates it as well: it then reads as the
  // fill byte, as the block of a cleared store would.
  T& operator[](long i) { return Blok(i); }
  const T& operator[](long i) const { return Blok(i); }

  // Frees every block; blocks used from now on start with every byte vulling.
  // Stores of a kind that holds no block are not looked at, so that clearing
  // stores a process never used touches none of their memory.
  void Vrijgeven(unsigned char vulling = 0) {
    if (blokkenVanSoort_.load(std::memory_order_relaxed) > 0)
      for (T*& b : blokken_)
        if (b != nullptr) {
          ::munmap(static_cast<void*>(b), Omvang);
          b = nullptr;
          blokkenVanSoort_.fetch_sub(1, std::memory_order_relaxed);
        }
    if (vulling != 0 || vullingVanSoort_.load(std::memory_order_relaxed)) {
      vulling_ = vulling;
      vullingVanSoort_.store(true, std::memory_order_relaxed);
    }
  }

  // Whether block i was allocated since the last Vrijgeven.
  bool Toegewezen(long i) const {
    Reeks<char, Laag, Hoog>::Controleren(i);
    return blokken_[i - Laag] != nullptr;
  }

 private:
  T& Blok(long i) const {
    Reeks<char, Laag, Hoog>::Controleren(i);
    T*& b = blokken_[i - Laag];
    if (b == nullptr) b = Nieuw();
    return *b;
  }

  // A block is whole pages of its own, fresh from the system: they read as
  // zeros and cost nothing until written, and a freed block goes back at
  // once. (A general allocator would write zeros over memory it reuses.)
  static constexpr std::size_t Pagina = 4096;
  static constexpr std::size_t Omvang = (sizeof(T) + Pagina - 1) / Pagina * Pagina;

  // Copies the blocks of ander into a store that holds none.
  void Overnemen(const Opslag& ander) {
    if (blokkenVanSoort_.load(std::memory_order_relaxed) == 0) return;
    for (int i = 0; i < aantal; ++i)
      if (ander.blokken_[i] != nullptr) std::memcpy(static_cast<void*>(blokken_[i] = Nieuw()), ander.blokken_[i], sizeof(T));
  }

  T* Nieuw() const {
    void* p = ::mmap(nullptr, Omvang, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) throw std::bad_alloc();
    blokkenVanSoort_.fetch_add(1, std::memory_order_relaxed);
    if (vulling_ != 0) std::memset(p, vulling_, sizeof(T));
    return static_cast<T*>(p);
  }

  // The blocks that all stores of this type hold together, and whether one
  // of them was ever given a fill byte: only shortcuts, so a relaxed order
  // suffices (a thread sees at least the blocks its own stores hold).
  static inline std::atomic<std::size_t> blokkenVanSoort_ = 0;
  static inline std::atomic<bool> vullingVanSoort_ = false;
  mutable T* blokken_[aantal]{};
  unsigned char vulling_ = 0;
};

// Frees every block of a store, also of a Reeks of stores (see
// Opslag::Vrijgeven).
template <class T, int Laag, int Hoog>
void Vrijgeven(Opslag<T, Laag, Hoog>& opslag, unsigned char vulling = 0) {
  opslag.Vrijgeven(vulling);
}
template <class T, int Laag, int Hoog>
void Vrijgeven(Reeks<T, Laag, Hoog>& opslagen, unsigned char vulling = 0) {
  for (T& o : opslagen) Vrijgeven(o, vulling);
}

}  // namespace platform
