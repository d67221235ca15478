#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <vector>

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

TEST(Memory, SparseCopyPutsBackWhatItTookAndKeepsTheRangesAskedFor) {
  // A block is taken, written over, and put back; the result must be the
  // block as taken, except the kept ranges, which hold what was written.
  // Blocks full of bytes, with only every third page holding something, and
  // all zeros; written over with other bytes everywhere or only in the
  // second page; kept ranges inside a page, across a page boundary,
  // overlapping, at the block's very end, and a whole page.
  constexpr std::size_t N = 3 * 4096 + 77;
  using Deel = platform::TSchaarseKopie::TDeel;
  const std::vector<std::vector<Deel>> behoudenGevallen = {
      {}, {{10, 20}}, {{4090, 12}}, {{100, 5000}, {200, 50}, {4000, 300}}, {{N - 5, 5}}, {{4096, 4096}}};
  const auto inhoud = [](int soort, std::size_t i) -> unsigned char {
    if (soort == 0) return static_cast<unsigned char>(1 + i % 251);
    if (soort == 1) return i / 4096 % 3 == 0 ? static_cast<unsigned char>(1 + i % 253) : 0;
    return 0;
  };
  auto heap = std::make_unique<unsigned char[]>(N);
  for (unsigned char* blok : {statisch, heap.get()})
    for (int soort : {0, 1, 2})
      for (bool overal : {true, false})
        for (const auto& behouden : behoudenGevallen) {
          for (std::size_t i = 0; i < N; ++i) blok[i] = inhoud(soort, i);
          platform::TSchaarseKopie kopie;
          kopie.Nemen(blok, N);
          const auto later = [](std::size_t i) { return static_cast<unsigned char>(200 + i % 37); };
          for (std::size_t i = 0; i < N; ++i)
            if (overal || (i >= 4096 && i < 8192)) blok[i] = later(i);
          kopie.Terugzetten(blok, behouden);
          for (std::size_t i = 0; i < N; ++i) {
            bool gehouden = false;
            for (const Deel& d : behouden) gehouden = gehouden || (i >= d.van && i < d.van + d.grootte);
            const bool beschreven = overal || (i >= 4096 && i < 8192);
            const unsigned char verwacht = gehouden && beschreven ? later(i) : inhoud(soort, i);
            ASSERT_EQ(blok[i], verwacht) << "byte " << i << ", contents " << soort << ", "
                                         << (overal ? "written everywhere" : "second page written") << ", "
                                         << behouden.size() << " kept ranges";
          }
        }
}
