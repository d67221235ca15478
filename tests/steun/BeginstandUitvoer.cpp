// The report viewer the program keeps one of: none is open at the start; the
// recent-file lists start empty.
#include "ormitra/output/EditForm.h"
#include "ormitra/output/RecenteTekstbestanden.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding uitvoerDeel([](Beginstand& b) { b.Daarna([] {
  delete EditForm.data();
  RecenteTekstbestanden() = TRecenteTekstbestanden{};
  RecenteProjectbestanden() = TRecenteProjectbestanden{};
}); });

}  // namespace
}  // namespace ormitra::teststeun
