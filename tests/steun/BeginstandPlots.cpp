// The plot windows' hooks: where a copied plot and the print dialog go.
#include "ormitra/plots/PrintKeuze.h"
#include "ormitra/plots/XYPlot.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding plotsDeel([](Beginstand& b) { b.Onthouden(plots::PlotKlembordHaak, plots::PrintDialoogHaak); });

}  // namespace
}  // namespace ormitra::teststeun
