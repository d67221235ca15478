#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>

#include "platform/Geheugen.h"

namespace {

// Zero-initialised static storage of several pages, as the large stores are.
constexpr std::size_t Grootte = 64 * 1024 + 123;
unsigned char statisch[Grootte];

// Fills the buffer with a pattern, clears [van, van + n) and checks that
// exactly that range reads zero and every byte around it kept its value.
void ControlerenWissen(unsigned char* buffer, std::size_t grootte, std::size_t van, std::size_t n) {
  for (std::size_t i = 0; i < grootte; ++i) buffer[i] = static_cast<unsigned char>(1 + i % 251);
  platform::NullenGeheugen(buffer + van, n);
  for (std::size_t i = 0; i < grootte; ++i) {
    const unsigned char verwacht = i >= van && i < van + n ? 0 : static_cast<unsigned char>(1 + i % 251);
    ASSERT_EQ(buffer[i], verwacht) << "byte " << i << " of a clear of " << n << " bytes from " << van;
  }
}

}  // namespace

TEST(Memory, ClearsExactlyTheRangeAndNothingBeside) {
  // Ranges that start and end inside pages, a range within one page, and the
  // whole buffer; in static storage (whole pages released) and on the heap
  // (written).
  const struct {
    std::size_t van, n;
  } gevallen[] = {{0, Grootte}, {1, Grootte - 2}, {4095, 3 * 4096 + 2}, {100, 50}, {8192, 4096}, {5, 0}};
  auto heap = std::make_unique<unsigned char[]>(Grootte);
  for (const auto& g : gevallen) {
    ControlerenWissen(statisch, Grootte, g.van, g.n);
    ControlerenWissen(heap.get(), Grootte, g.van, g.n);
  }
}

TEST(Memory, ReleasedPagesCanBeWrittenAndClearedAgain) {
  // A store is used by one run after another: what a run writes after a
  // clear is read back, and the next clear removes it again.
  for (int run = 1; run <= 3; ++run) {
    platform::NullenGeheugen(statisch, Grootte);
    for (std::size_t i = 0; i < Grootte; i += 4096) {
      ASSERT_EQ(statisch[i], 0) << "run " << run << ", byte " << i;
      statisch[i] = static_cast<unsigned char>(run);
    }
    EXPECT_EQ(statisch[3 * 4096], run);
  }
}
