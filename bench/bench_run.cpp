// The run of each built-in example as the start button makes it (input
// echo, every phase of every pass, the results report written to a file),
// inside one process. The project is read again before every run, outside
// the timing, since a run leaves its results in the problem data.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ormitra/engine/Foutlijst.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/run/InvoerControle.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "platform/Koppeling.h"
#include "Voorbeeldmap.h"

namespace {

namespace fs = std::filesystem;

void BM_Berekening(benchmark::State& state, const std::string& naam) {
  const std::string pad = (VoorbeeldenMap() / naam).string();
  ormitra::RTFUitvoer = true;
  bool fout = false;
  for (auto _ : state) {
    state.PauseTiming();
    ormitra::InlezenProjectBestand(pad, fout);
    ormitra::MainForm.Databestand = pad;
    state.ResumeTiming();
    const auto uitkomst = ormitra::StartenBerekening(ormitra::InvoerRecords, {pad});
    if (uitkomst != ormitra::TRekenUitkomst::Voltooid) {
      state.SkipWithError("the run did not complete");
      break;
    }
  }
}

BENCHMARK_CAPTURE(BM_Berekening, eenvoudig, std::string("ExampleSimple.ormjob"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Berekening, trilineair, std::string("ExampleSimpleTriLinear.ormjob"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Berekening, onderwaterbeton, std::string("ExampleUnderWaterConcrete.ormjob"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Berekening, aardbeving, std::string("ExampleEarthquake.ormjob"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Berekening, culmann, std::string("ExampleCullmann.ormjob"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Berekening, diepwand, std::string("ExampleDiaphragmWall.ormjob"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Berekening, afda, std::string("ExampleAFDA.ormjob"))->Unit(benchmark::kMillisecond);

// What a start costs before its echo and phases, on the earthquake example:
// the input check, which reads the records, and the run's state made with
// its input copied in, once per start. Beside the whole runs above it shows
// the part of a small example's run that no phase accounts for.
void BM_InvoercontroleEnRunstaat(benchmark::State& state) {
  const std::string pad = (VoorbeeldenMap() / "ExampleEarthquake.ormjob").string();
  bool fout = false;
  ormitra::InlezenProjectBestand(pad, fout);
  if (fout) {
    state.SkipWithError("the example could not be read");
    return;
  }
  for (auto _ : state) {
    bool invoerFout = false;
    ormitra::ControlerenInvoer(ormitra::InvoerRecords, invoerFout);
    const auto run = std::make_shared<ormitra::TRekenrun>(ormitra::InvoerRecords);
    benchmark::DoNotOptimize(run.get());
    // The check's warnings would pile up in the error list.
    ormitra::LopendeFoutlijst() = {};
  }
}
BENCHMARK(BM_InvoercontroleEnRunstaat)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
