// The window foundation's shared state: the take-back text of the last paste
// into a grid and the grid it came from.
#include "ormitra/vensters/GridKlembord.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding gridsDeel([](Beginstand& b) { b.Onthouden(UndoTekstGrid, UndoTekstGridBron); });

}  // namespace
}  // namespace ormitra::teststeun
