// The window foundation's shared state: the take-back text of the last paste
// into a grid and the grid it came from; the geometry plot's slip-plane mark.
#include "ormitra/vensters/GridKlembord.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding gridsDeel([](Beginstand& b) { b.Onthouden(UndoTekstGrid, UndoTekstGridBron, GlijvlakkenAnkerschotTonen); });

}  // namespace
}  // namespace ormitra::teststeun
