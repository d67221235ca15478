#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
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

namespace {

// Static storage with a value, so it lies among the program's initialised
// data (file-backed pages), and zero-initialised static storage that only
// the clear-where-needed tests use.
unsigned char metWaarde[3 * 4096 + 77] = {1};
unsigned char ongebruikt[6 * 4096];

// Whether the page of p is in memory (written or read since the start).
bool Aanwezig(const void* p) {
  const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  unsigned char v = 0;
  if (::mincore(reinterpret_cast<void*>(reinterpret_cast<std::uintptr_t>(p) & ~(pagina - 1)), pagina, &v) != 0)
    return true;
  return (v & 1) != 0;
}

}  // namespace

TEST(Memory, ClearWhereNeededClearsExactlyTheRangeWhateverItHeld) {
  // The same ranges as the plain clear, over data that is all non-zero, then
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

TEST(Memory, ClearWhereNeededLeavesUntouchedPagesUntouched) {
  // A fresh process's zero-initialised storage: pages never used stay out of
  // memory through a clear; a page written since is cleared.
  if (Aanwezig(ongebruikt + 4096)) GTEST_SKIP() << "the storage was in memory before the test";
  ongebruikt[3 * 4096 + 10] = 7;
  platform::NullenWaarNodig(ongebruikt + 100, sizeof ongebruikt - 200);
  EXPECT_EQ(ongebruikt[3 * 4096 + 10], 0);
  EXPECT_FALSE(Aanwezig(ongebruikt + 4096));
  EXPECT_FALSE(Aanwezig(ongebruikt + 4 * 4096));
}

namespace {
unsigned char naFork[4 * 4096];
}  // namespace

TEST(Memory, ClearWhereNeededInAForkedChildLooksAtItsOwnPages) {
  // The parent has looked at the page map already (and never wrote these
  // pages); the child writes one and clears it: it must read its own map.
  platform::NullenWaarNodig(naFork, sizeof naFork);
  const pid_t kind = ::fork();
  ASSERT_GE(kind, 0);
  if (kind == 0) {
    naFork[2 * 4096 + 1] = 9;
    platform::NullenWaarNodig(naFork, sizeof naFork);
    ::_exit(naFork[2 * 4096 + 1] == 0 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(kind, &status, 0), kind);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the child's page was not cleared";
}
