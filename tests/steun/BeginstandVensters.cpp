// The windows that the program keeps one of: none is open at the start, so
// one left open by a test is closed, and the next test opens a new one.
#include <QPointer>

#include "ormitra/shell/Foutlijstvenster.h"
#include "ormitra/shell/OpslagBijFout.h"
#include "ormitra/shell/VelstoBesturingBovendam.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

template <class... W>
void Sluiten(QPointer<W>&... vensters) {
  (delete vensters.data(), ...);
}

const Aanmelding venstersDeel([](Beginstand& b) {
  b.Daarna([] {
    Sluiten(OpslagBijFout, Form116, VelstoBesturingBovendam1, VelstoRekenProces1,
            VelstoVoortgangRekenen1, VelstoVoortgangAfda1, VluchtigeInformatie);
  });
});

}  // namespace
}  // namespace ormitra::teststeun
