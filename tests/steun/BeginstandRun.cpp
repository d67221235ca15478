// The state and hooks of the calculation run and its report.
#include "ormitra/run/Berekening.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Rekentijd.h"
#include "ormitra/run/ResultatenFase.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding runDeel([](Beginstand& b) {
  b.Onthouden(ProgrammaVersie, AnkerschotGekozen, BeginTijd, EindTijd, BuigspanningMoot, BouwfaseBerekenenRoutine);
});

}  // namespace
}  // namespace ormitra::teststeun
