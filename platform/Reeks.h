#pragma once
// Bounded arrays that keep the index ranges of the problem data.
//
// Reeks<T, Laag, Hoog> holds Hoog - Laag + 1 elements and is indexed from Laag,
// so call sites use the natural numbering (phases 1..25, layer rows 0..25,
// nodes 0..201) and never shift an index by hand. Nesting keeps the last
// index fastest in memory: Reeks<Reeks<double, 0, 25>, 1, 25> is 25 rows of
// 26 doubles, one block per phase, so a phase is copied as one block.
//
// The type is an aggregate: static instances are zero-initialised, a copy is
// a plain memory copy. With ORMITRA_INDEXCONTROLE every access checks its
// index and throws std::out_of_range, so a stray index fails a test instead of
// writing beside the array.

#include <cstddef>
#include <stdexcept>

namespace platform {

[[noreturn]] void IndexBuitenGrenzen(long index, long laag, long hoog);

template <class T, int Laag, int Hoog>
struct Reeks {
  static_assert(Hoog >= Laag, "an empty index range");
  static constexpr int laag = Laag;
  static constexpr int hoog = Hoog;
  static constexpr int aantal = Hoog - Laag + 1;

  T w[aantal];

  static constexpr void Controleren(long i) {
#ifdef ORMITRA_INDEXCONTROLE
    if (i < Laag || i > Hoog) IndexBuitenGrenzen(i, Laag, Hoog);
#else
    (void)i;
#endif
  }

  constexpr T& operator[](long i) {
    Controleren(i);
    return w[i - Laag];
  }
  constexpr const T& operator[](long i) const {
    Controleren(i);
    return w[i - Laag];
  }

  constexpr T* begin() { return w; }
  constexpr T* end() { return w + aantal; }
  constexpr const T* begin() const { return w; }
  constexpr const T* end() const { return w + aantal; }
  constexpr T* data() { return w; }
  constexpr const T* data() const { return w; }
  static constexpr std::size_t size() { return aantal; }

  constexpr void Vullen(const T& waarde) {
    for (auto& x : w) x = waarde;
  }

  friend constexpr bool operator==(const Reeks&, const Reeks&) = default;
};

}  // namespace platform
