#pragma once
// Clearing stores without claiming memory that still reads as zeros.

#include <cstddef>
#include <span>
#include <vector>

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

// A copy of a block of plain bytes that holds only its pieces of a page's
// size that are not all zeros; the others it knows to be zeros. A large
// record of which a problem fills a small part (the soil layers of 25 phases
// when it has one) is so taken without claiming memory for the rest, and put
// back without writing the pieces that still hold zeros.
class TSchaarseKopie {
 public:
  // Takes n bytes from p, dropping what it held.
  void Nemen(const void* p, std::size_t n);
  // A range of the block by its offset from the block's start.
  struct TDeel {
    std::size_t van, grootte;
  };
  // Writes the bytes it took to p (the same n): the pieces it holds, zeros
  // over any other piece that holds something now. The ranges in Behouden
  // (any order, overlapping or not) keep what they hold now.
  void Terugzetten(void* p, std::span<const TDeel> Behouden = {}) const;

 private:
  std::size_t grootte_ = 0;
  // The indices of the pieces it holds, ascending, and their bytes one after
  // the other (the last piece may be shorter).
  std::vector<std::size_t> stukken_;
  std::vector<unsigned char> inhoud_;
};

}  // namespace platform
