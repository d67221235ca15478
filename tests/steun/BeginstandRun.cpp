// The state and hooks of the calculation run and its report.
#include <memory>

#include "ormitra/run/Berekening.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Rekentijd.h"
#include "ormitra/run/ResultatenFase.h"
#include "ormitra/run/Runuitkomst.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding runDeel([](Beginstand& b) {
  b.Onthouden(ProgrammaVersie, VorigeStartOpties(), VorigeCulmannOpties(), BeginTijd, EindTijd, BouwfaseBerekenenRoutine);
  auto begin = std::make_shared<TRunResultaat>();
  b.Eigen([begin] { *begin = Runresultaat(); }, [begin] { HerstellenRunresultaat(*begin); });
});

}  // namespace
}  // namespace ormitra::teststeun
