// The state and hooks of the calculation run and its report.
#include <memory>

#include "ormitra/engine/Rekenrun.h"
#include "ormitra/run/Berekening.h"
#include "ormitra/run/CulmannRun.h"
#include "ormitra/run/EchoInvoer.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/ResultatenFase.h"
#include "ormitra/run/Runuitkomst.h"
#include "tests/steun/Beginstand.h"

namespace ormitra::teststeun {
namespace {

const Aanmelding runDeel([](Beginstand& b) {
  b.Onthouden(ProgrammaVersie, VorigeStartOpties(), BouwfaseBerekenenRoutine);
  auto culmann = std::make_shared<TCulmannOpties>();
  b.Eigen([culmann] { *culmann = VorigeCulmannOpties(); }, [culmann] { OnthoudenCulmannOpties(*culmann); });
  auto begin = std::make_shared<TRunResultaat>();
  b.Eigen([begin] { *begin = Runresultaat(); }, [begin] { HerstellenRunresultaat(*begin); });
  // The error list goes from run to run, as its window stays open.
  auto lijst = std::make_shared<TFoutlijst>();
  b.Eigen([lijst] { *lijst = LopendeRun().Foutlijst; }, [lijst] { LopendeRun().Foutlijst = *lijst; });
});

}  // namespace
}  // namespace ormitra::teststeun
