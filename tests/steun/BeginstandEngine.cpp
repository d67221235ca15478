// The working state and hooks of the phase calculation.
#include "ormitra/engine/Ankers.h"
#include "ormitra/engine/Bouwfase.h"
#include "ormitra/engine/Culmann.h"
#include "ormitra/engine/FaseToestand.h"
#include "ormitra/engine/Grondveer.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/WandStijfheden.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding engineDeel([](Beginstand& b) {
  b.Onthouden(MKappaStijfheid);
});

}  // namespace
}  // namespace ormitra::teststeun
