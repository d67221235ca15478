#include "platform/Geheugen.h"

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

// The linker's marks of the program's data: the initialised data ends at
// _edata, the zero-initialised storage after it ends at _end.
extern "C" char _edata;
extern "C" char _end;

namespace platform {

namespace {

std::uintptr_t PaginaGrootte() {
  static const std::uintptr_t grootte = [] {
    const long g = ::sysconf(_SC_PAGESIZE);
    return g > 0 ? static_cast<std::uintptr_t>(g) : std::uintptr_t{4096};
  }();
  return grootte;
}

}  // namespace

void NullenGeheugen(void* p, std::size_t n) {
  const auto begin = reinterpret_cast<std::uintptr_t>(p);
  const auto einde = begin + n;
  const std::uintptr_t pagina = PaginaGrootte();
  // Only pages wholly past the last page that holds initialised data: the
  // system backs those with anonymous memory, so a released page comes
  // back as zeros. A page that shares the file's data would come back with
  // the file's bytes instead.
  const std::uintptr_t statischBegin = (reinterpret_cast<std::uintptr_t>(&_edata) + pagina - 1) & ~(pagina - 1);
  const std::uintptr_t statischEinde = reinterpret_cast<std::uintptr_t>(&_end);
  std::uintptr_t vrijBegin = std::max((begin + pagina - 1) & ~(pagina - 1), statischBegin);
  std::uintptr_t vrijEinde = std::min(einde, statischEinde) & ~(pagina - 1);
  if (vrijBegin >= vrijEinde ||
      ::madvise(reinterpret_cast<void*>(vrijBegin), vrijEinde - vrijBegin, MADV_DONTNEED) != 0) {
    std::memset(p, 0, n);
    return;
  }
  std::memset(p, 0, vrijBegin - begin);
  std::memset(reinterpret_cast<void*>(vrijEinde), 0, einde - vrijEinde);
}

}  // namespace platform
