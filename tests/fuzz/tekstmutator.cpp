// The custom mutator of the libFuzzer programs of line-oriented files: half
// of the mutations delete, repeat or move a whole line, or cut the file off,
// which byte mutations hardly ever do.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/Regelmutaties.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  return ormitra::fuzz::MuterenTekst(data, size, maxSize, seed, LLVMFuzzerMutate);
}
