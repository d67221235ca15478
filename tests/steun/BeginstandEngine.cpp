// The working state and hooks of the phase calculation.
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

// The engine keeps no state outside the runs it is handed (the stiffness
// law of a diaphragm wall included, which a test gives its own run), so
// there is nothing to put back. A global the engine gets belongs here.
const Aanmelding engineDeel([](Beginstand&) {});

}  // namespace
}  // namespace ormitra::teststeun
