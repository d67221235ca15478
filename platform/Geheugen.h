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

namespace platform {

// Sets n bytes from p to zero. Whole pages inside the program's
// zero-initialised static storage are released instead of written; the
// rest (the pieces of pages at the ends, memory elsewhere) is written.
void NullenGeheugen(void* p, std::size_t n);

}  // namespace platform
