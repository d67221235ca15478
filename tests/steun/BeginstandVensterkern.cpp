// The windows' logic without Qt: the take-back text of the last paste into a
// grid and the grid it came from.
#include "ormitra/vensterkern/GridKlembord.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding vensterkernDeel([](Beginstand& b) { b.Onthouden(UndoTekstGrid, UndoTekstGridBron); });

}  // namespace
}  // namespace ormitra::teststeun
