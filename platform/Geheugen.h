#pragma once
// Clearing the very large stores without touching memory that is still zero.
//
// The result arrays and the Culmann tables are tens of megabytes of
// zero-initialised static storage; a run uses a few slices of them. Writing
// zeros over the whole of such a store makes the system supply every page of
// it, which costs far more than the run itself. The pages of the program's
// own zero-initialised storage are instead handed back to the system: it
// supplies them again as fresh zero pages, and only when they are used.

#include <cstddef>
#include <span>

namespace platform {

// Sets n bytes from p to zero. Whole pages inside the program's
// zero-initialised static storage are released instead of written; the
// rest (the pieces of pages at the ends, memory elsewhere) is cleared as
// NullenWaarNodig clears.
void NullenGeheugen(void* p, std::size_t n);

// Sets n bytes from p to zero, writing only where some byte may not be zero
// yet, so that a reset of data a process has not used yet touches none of
// it. A page of the program's zero-initialised static storage that the
// system reports as never written (and not swapped out) reads as zeros and
// is passed by; elsewhere the part of each page in the range is read first
// and written only when some byte of it is not zero. When the system's page
// map cannot be read, every byte of the static storage is written.
void NullenWaarNodig(void* p, std::size_t n);

// The same for several ranges, cleared in the order given with one look at
// the page map where they lie close together: the parts of one record.
struct TBereik {
  void* begin;
  std::size_t grootte;
};
void NullenWaarNodig(std::span<const TBereik> bereiken);

// With true, NullenWaarNodig writes every byte, as a plain clear does: a test
// compares what the two leave. False again restores the skipping.
void NullenWaarNodigVolledig(bool volledig);

}  // namespace platform
