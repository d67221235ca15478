#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "platform/Geheugen.h"

namespace {

// Zero-initialised static storage of several pages, as the input records
// are, static storage with a value, so it lies among the program's
// initialised data, and the heap.
unsigned char statisch[3 * 4096 + 77];
unsigned char metWaarde[3 * 4096 + 77] = {1};

}  // namespace

TEST(Memory, ClearWhereNeededClearsExactlyTheRangeWhateverItHeld) {
  // Ranges that start and end inside pages, within one page and the whole
  // buffer, over data that is all non-zero, then
  // over data of which only every third page holds something (the others read
  // as zeros and are passed by): in zero-initialised and in initialised static
  // storage and on the heap, skipping and writing every byte.
  const struct {
    std::size_t van, n;
  } gevallen[] = {{0, 3 * 4096 + 77}, {1, 3 * 4096 + 75}, {4095, 2 * 4096 + 2}, {100, 50}, {4096, 4096}, {5, 0}};
  auto heap = std::make_unique<unsigned char[]>(sizeof metWaarde);
  for (bool volledig : {false, true}) {
    platform::NullenWaarNodigVolledig(volledig);
    struct Terug {
      ~Terug() { platform::NullenWaarNodigVolledig(false); }
    } terug;
    for (unsigned char* buffer : {statisch, metWaarde, heap.get()}) {
      const std::size_t grootte = sizeof metWaarde;
      for (const auto& g : gevallen)
        for (std::size_t stap : {std::size_t{1}, std::size_t{3 * 4096}}) {
          for (std::size_t i = 0; i < grootte; ++i)
            buffer[i] = i % stap < 4096 ? static_cast<unsigned char>(1 + i % 251) : 0;
          platform::NullenWaarNodig(buffer + g.van, g.n);
          for (std::size_t i = 0; i < grootte; ++i) {
            const unsigned char verwacht =
                i >= g.van && i < g.van + g.n ? 0 : i % stap < 4096 ? static_cast<unsigned char>(1 + i % 251)
                                                                    : 0;
            ASSERT_EQ(buffer[i], verwacht) << "byte " << i << " of a clear of " << g.n << " bytes from " << g.van
                                           << (volledig ? ", writing all" : "");
          }
        }
    }
  }
}
