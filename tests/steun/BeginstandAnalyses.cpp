// The state and hooks of the analyses.
#include "ormitra/analyses/Ontwerppunt.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding analysesDeel([](Beginstand& b) {
  b.Onthouden(AfdaAnalyse);
});

}  // namespace
}  // namespace ormitra::teststeun
