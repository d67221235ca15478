// The input windows: none is open at the start (one left open by a test is
// closed, lowering the layer counts it raised, or taking its detail window
// along).
#include <QPointer>

#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/wall/VelstoProfielkeuze.h"
#include "ormitra/vensters/Vensterregister.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding invoerDeel([](Beginstand& b) {
  b.Onthouden(GebruikersProfielenBestand);
  b.Daarna([] { delete Formvariabele(Vensternaam::VelstoInvoerScherm1_1).data(); });
  // The hub frees the condition windows it may have opened.
  b.Daarna([] { delete Formvariabele(Vensternaam::VelstoHorizontaleCondities1).data(); });
  // The vertical loads window takes its detail window along.
  b.Daarna([] { delete Formvariabele(Vensternaam::VelstoBovenbelasting1).data(); });
});

}  // namespace
}  // namespace ormitra::teststeun
