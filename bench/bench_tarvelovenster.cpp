// Tarvelo's "calculate and show" in the main window (the report written,
// then read into the report editor, shown and painted) against the same
// calculation without the window, in one run of the benchmark, so that the
// ratio holds on a loaded machine too. Also the part of it in which the
// program does not answer (a large report is read in the background).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <chrono>
#include <map>
#include <memory>

#include "tests/tarvelo/core/Palenplan.h"
#include "Vensteromgeving.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/TarveloEditForm.h"
#include "tarvelo/gui/TarveloMain.h"

namespace {

using Klok = std::chrono::steady_clock;

struct Omgeving : Vensteromgeving {
  std::unique_ptr<tarvelo::TSDIAppForm> venster;

  Omgeving() {
    tarvelo::OutputDirectory = map.path().toStdString() + "/Output/";
    tarvelo::IniDirectory = map.path().toStdString() + "/INI/";
    QDir().mkpath(QString::fromStdString(tarvelo::OutputDirectory));
    tarvelo::TaalOffset = 20000;
    venster = std::make_unique<tarvelo::TSDIAppForm>();
    venster->resize(1200, 900);
    venster->show();
  }
};

Omgeving& Venster() {
  // Never destroyed: the application must outlive nothing of Qt's own at
  // exit.
  static Omgeving* o = new Omgeving;
  return *o;
}

// Seconds per calculation of each size, headless and in the window.
std::map<std::pair<long, long>, double> headless, inVenster;

void ZetVerhouding(benchmark::State& state) {
  const std::pair<long, long> k{state.range(0), state.range(1)};
  if (headless.count(k) && inVenster.count(k)) state.counters["venster/headless"] = inVenster[k] / headless[k];
}

void BM_TarveloHeadless(benchmark::State& state) {
  Omgeving& o = Venster();
  MakenPalenplan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  // The core without a main window to tell.
  tarvelo::InstallerenHoofdvenster(nullptr);
  double totaal = 0;
  for (auto _ : state) {
    const auto begin = Klok::now();
    tarvelo::RekenenPalenplan("bench.TarveloOUT");
    totaal += std::chrono::duration<double>(Klok::now() - begin).count();
  }
  tarvelo::InstallerenHoofdvenster(o.venster.get());
  if (!tarvelo::BerekeningGereed) state.SkipWithError("the calculation failed");
  headless[{state.range(0), state.range(1)}] = totaal / static_cast<double>(state.iterations());
  ZetVerhouding(state);
}

void BM_TarveloInVenster(benchmark::State& state) {
  Omgeving& o = Venster();
  MakenPalenplan(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  tarvelo::NaamInvoerBestand = "bench.TarveloIN";
  o.venster->ProbleemIngevoerd();
  double totaal = 0, vast = 0;
  for (auto _ : state) {
    const auto begin = Klok::now();
    o.venster->Knop(tarvelo::TWerkknop::ToolButton4).click();
    vast += std::chrono::duration<double>(Klok::now() - begin).count();
    // A large group is calculated and its report read in the background:
    // until it is on view.
    while (o.venster->BerekeningBezig() || o.venster->EditForm->Bezig())
      QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    QApplication::processEvents();  // shown and painted
    totaal += std::chrono::duration<double>(Klok::now() - begin).count();
  }
  // How long the program did not answer: the click, before the thread.
  state.counters["onbereikbaar_s"] = vast / static_cast<double>(state.iterations());
  if (!tarvelo::BerekeningGereed || o.venster->EditForm->RichEdit1->document()->isEmpty())
    state.SkipWithError("the report did not reach the editor");
  inVenster[{state.range(0), state.range(1)}] = totaal / static_cast<double>(state.iterations());
  ZetVerhouding(state);
}

BENCHMARK(BM_TarveloHeadless)->Args({2000, 50})->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TarveloInVenster)->Args({2000, 50})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
