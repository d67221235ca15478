// Opening a large report in the viewer: a report of 25 construction phases
// with every block on, made from the golden report of a five-phase run whose
// body is repeated five times (about 1.2 MB of rich text). Timed: reading the
// file, the viewer's window with its opening format, shown in the frame and
// painted once. Also the reader and the writer alone.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMdiArea>
#include <QTextDocument>
#include <filesystem>
#include <string>

#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/output/EditForm.h"
#include "platform/Bestand.h"
#include "platform/qt/Rtf.h"
#include "Werkmap.h"

namespace {

namespace fs = std::filesystem;

QApplication& Applicatie() {
  static int argc = 1;
  static char naam[] = "bench_rapportviewer";
  static char* argv[] = {naam, nullptr};
  static QApplication* app = [] {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ormitra::TaalNummer = 2;
    ormitra::TaalKeuze();
    return new QApplication(argc, argv);
  }();
  return *app;
}

// The header of the golden report (font and colour tables), its body five
// times, the closing brace.
const std::string& GrootRapport() {
  static const std::string rtf = [] {
    const std::string bron = platform::LezenBestandGeheel(
        std::string(ORMITRA_BRONMAP) + "/tests/ormitra/run/golden/berekening_onderwaterbeton.rtf");
    const std::size_t kopEind = bron.find("\\deflang");
    const std::size_t eind = bron.rfind('}');
    std::string r = bron.substr(0, kopEind);
    for (int i = 0; i < 5; ++i) r += bron.substr(kopEind, eind - kopEind);
    return r + "}\r\n";
  }();
  return rtf;
}

const fs::path& GrootRapportBestand() {
  static const fs::path pad = [] {
    const fs::path p = bench::Werkmap() / "groot.ormrep";
    platform::OpslaanVeilig(p.string(), GrootRapport());
    return p;
  }();
  return pad;
}

void BM_OpenenGrootRapport(benchmark::State& state) {
  Applicatie();
  QMdiArea frame;
  frame.resize(1200, 900);
  frame.show();
  for (auto _ : state) {
    ormitra::TEditForm* v = ormitra::TonenInEditor(&frame, GrootRapportBestand().string());
    QApplication::processEvents();  // shown and painted
    benchmark::DoNotOptimize(v);
    state.PauseTiming();
    frame.closeAllSubWindows();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(GrootRapport().size());
}
BENCHMARK(BM_OpenenGrootRapport)->Unit(benchmark::kMillisecond);

void BM_LezenRtf(benchmark::State& state) {
  Applicatie();
  for (auto _ : state) {
    QTextDocument doc;
    platform::qt::LezenRtf(GrootRapport(), doc);
    benchmark::DoNotOptimize(doc.blockCount());
  }
}
BENCHMARK(BM_LezenRtf)->Unit(benchmark::kMillisecond);

void BM_SchrijvenRtf(benchmark::State& state) {
  Applicatie();
  QTextDocument doc;
  platform::qt::LezenRtf(GrootRapport(), doc);
  for (auto _ : state) benchmark::DoNotOptimize(platform::qt::SchrijvenRtf(doc));
}
BENCHMARK(BM_SchrijvenRtf)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
