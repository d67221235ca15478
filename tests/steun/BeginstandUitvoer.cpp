// The report viewer the program keeps one of: none is open at the start.
#include "ormitra/output/EditForm.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding uitvoerDeel([](Beginstand& b) { b.Daarna([] { delete EditForm.data(); }); });

}  // namespace
}  // namespace ormitra::teststeun
