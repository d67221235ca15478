// The window foundation's shared state: the take-back text of the last paste
// into a grid and the grid it came from, and the hub's presence hook.
#include "ormitra/vensters/GridKlembord.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding gridsDeel([](Beginstand& b) { b.Onthouden(UndoTekstGrid, UndoTekstGridBron, AangevenAanwezigeConditiesHaak); });

}  // namespace
}  // namespace ormitra::teststeun
