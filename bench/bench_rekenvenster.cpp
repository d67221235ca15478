// A run as the user starts it in the window (the calculate command, Yes in
// the start dialog, the progress windows open and painted, the main window
// blocked and given back) against the same run without any window, both in
// this process and this run of the benchmark, so that the ratio holds on a
// loaded machine too. The report is handed to a recorder instead of the
// viewer: the viewer's opening is timed by bench_rapportviewer.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/Omgeving.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/model/Bestandscontrole.h"
#include "ormitra/shell/ExterneDiensten.h"
#include "ormitra/shell/ShellGlobalen.h"
#include "ormitra/shell/Uitvoertonen.h"
#include "ormitra/shell/VelstoMain.h"
#include "ormitra/shell/VelstoRekenProces.h"
#include "ormitra/shell/VelstoStarten.h"
#include "ormitra/shell/VelstoVoortgang.h"
#include "Vensteromgeving.h"

namespace {

using Klok = std::chrono::steady_clock;

// The program's main window on a settings store in memory, in a folder of
// its own, with a user who answers every question with the default.
// The desktop's notifications end here, unseen, and the reports are only
// counted.
struct StilleOmgeving : common::TOmgeving {
  int getoond = 0;
  bool Notificatie(const std::string&, const std::string&) override { return true; }
  void TonenInViewer(const std::string&) override { ++getoond; }
};

struct Omgeving : Vensteromgeving {
  StilleOmgeving stil;
  std::unique_ptr<ormitra::TMainForm> venster;

  Omgeving() {
    qputenv("XDG_CONFIG_HOME", map.path().toUtf8());
    ormitra::TaalNummer = 2;
    ormitra::TaalKeuze();
    venster = std::make_unique<ormitra::TMainForm>();
    ormitra::InstallerenVensterHaken(venster.get());
    // A probabilistic project is saved before every run: under its own name.
    venster->SaveDialoogHaak = [](const ormitra::TBestandsVraag&) -> std::optional<QString> {
      return QString::fromStdString(ormitra::MainForm.Databestand);
    };
    venster->FormCreate({});
    venster->resize(1200, 900);
    venster->show();
    ormitra::InstallerenBerekening();
    // In place of the program's own, installed with the main window.
    platform::InstallerenHaak<common::TOmgeving>(&stil);
    ormitra::StandaardDirectory = map.path().toStdString();
    ormitra::ExterneEditorKeuze = 0;
  }
  std::string Voorbeeldmap() const { return (map.path() + "/Voorbeelden").toStdString(); }
};

Omgeving& Venster() {
  // Never destroyed: the application must outlive nothing of Qt's own at
  // exit.
  static Omgeving* o = new Omgeving;
  return *o;
}

// Seconds per run of each example, headless and in the window, as measured
// by this run of the benchmark.
std::map<std::string, double> headless, inVenster;

void ZetVerhouding(benchmark::State& state, const std::string& naam) {
  if (headless.count(naam) && inVenster.count(naam))
    state.counters["venster/headless"] = inVenster[naam] / headless[naam];
}

// The run through the start dialog; false when no report was shown.
bool RekenenInVenster(Omgeving& o) {
  const int voor = o.stil.getoond;
  o.venster->BerekeningStartenClick();
  if (!ormitra::VelstoRekenProces1) return false;
  ormitra::VelstoRekenProces1->BitBtn1Click();
  QApplication::processEvents();  // what is left to paint
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return o.stil.getoond > voor;
}

void BM_Headless(benchmark::State& state, void (*voorbeeld)(), const std::string& naam) {
  Omgeving& o = Venster();
  o.venster->VoorbeeldOpenen(voorbeeld, o.Voorbeeldmap());
  const std::string pad = ormitra::MainForm.Databestand;
  bool fout = false;
  double totaal = 0;
  for (auto _ : state) {
    state.PauseTiming();
    ormitra::InlezenProjectBestand(pad, fout);
    ormitra::MainForm.Databestand = pad;
    state.ResumeTiming();
    const auto begin = Klok::now();
    if (ormitra::StartenBerekening(ormitra::InvoerRecords, {pad}) != ormitra::TRekenUitkomst::Voltooid) {
      state.SkipWithError("the run did not complete");
      break;
    }
    totaal += std::chrono::duration<double>(Klok::now() - begin).count();
  }
  headless[naam] = totaal / static_cast<double>(state.iterations());
  ZetVerhouding(state, naam);
}

void BM_InVenster(benchmark::State& state, void (*voorbeeld)(), const std::string& naam) {
  Omgeving& o = Venster();
  double totaal = 0;
  for (auto _ : state) {
    state.PauseTiming();
    o.venster->VoorbeeldOpenen(voorbeeld, o.Voorbeeldmap());
    state.ResumeTiming();
    const auto begin = Klok::now();
    if (!RekenenInVenster(o)) {
      state.SkipWithError("the run did not reach the report");
      break;
    }
    totaal += std::chrono::duration<double>(Klok::now() - begin).count();
  }
  inVenster[naam] = totaal / static_cast<double>(state.iterations());
  ZetVerhouding(state, naam);
}

BENCHMARK_CAPTURE(BM_Headless, eenvoudig, &ormitra::VoorbeeldEenvoudig, std::string("eenvoudig"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InVenster, eenvoudig, &ormitra::VoorbeeldEenvoudig, std::string("eenvoudig"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Headless, diepwand, &ormitra::VoorbeeldDiepwand, std::string("diepwand"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InVenster, diepwand, &ormitra::VoorbeeldDiepwand, std::string("diepwand"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Headless, afda, &ormitra::VoorbeeldAFDA, std::string("afda"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_InVenster, afda, &ormitra::VoorbeeldAFDA, std::string("afda"))->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
