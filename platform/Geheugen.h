#pragma once
// Clearing stores without claiming memory that still reads as zeros.

#include <cstddef>
#include <span>

namespace platform {

// Sets n bytes from p to zero, writing only the pages (the part of each page
// in the range) where some byte is not zero yet. A reset of data that a
// process has not used yet then writes none of it, and the system supplies
// no memory for it.
void NullenWaarNodig(void* p, std::size_t n);

// Sets n bytes from p to zero. Whole pages inside the program's
// zero-initialised static storage are handed back to the system instead of
// written: they return as zero pages, and only when next used. The rest (the
// pieces of pages at the ends, memory elsewhere) is cleared as
// NullenWaarNodig clears.
void NullenGeheugen(void* p, std::size_t n);

// The same for several ranges: those that lie side by side or overlap are
// cleared as one, so that the pages they share are handed back whole instead
// of read. The parts of a record that a reset clears together.
struct TBereik {
  void* begin;
  std::size_t grootte;
};
void NullenGeheugen(std::span<const TBereik> bereiken);

// With true, NullenWaarNodig writes every byte, as a plain clear does: a test
// compares what the two leave. False again restores the skipping.
void NullenWaarNodigVolledig(bool volledig);

}  // namespace platform
