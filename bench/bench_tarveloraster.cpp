// Tarvelo's pile-properties window on 2,000 piles with and without
// accessibility active (argument 1: on): opening the window (the plan view
// with it) and ticking "All piles equal properties" on and off again.
//
// Accessibility is active where a screen reader's bridge listens: the
// program starts itself again on a session bus of its own with the
// desktop's accessibility bus switched on and under a virtual X server
// (dbus-run-session, xvfb-run), where Qt's bridge then hears of every change
// of a grid as it would for a screen reader. Without those tools the runs
// with accessibility are skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tests/tarvelo/core/Palenplan.h"

namespace {

int argc = 1;
char naam[8] = "bench";
char* argv[2] = {naam, nullptr};

// What a screen reader asks of the bridge first: every event of the
// objects, on a connection of its own to the accessibility bus, which stays
// open for the whole run (a listener whose connection closes is dropped).
void AanmeldenLezer() {
  QDBusInterface bus(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
                     QDBusConnection::sessionBus());
  const QDBusReply<QString> adres = bus.call(QStringLiteral("GetAddress"));
  if (!adres.isValid()) return;
  const QDBusConnection lezer = QDBusConnection::connectToBus(adres.value(), QStringLiteral("lezer"));
  QDBusInterface registratie(QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry"),
                             QStringLiteral("org.a11y.atspi.Registry"), lezer);
  registratie.call(QStringLiteral("RegisterEvent"), QStringLiteral("object:"));
}

struct Omgeving {
  std::unique_ptr<QApplication> app;
  QTemporaryDir map;
  platform::GeheugenRegister reg;
  platform::StilleKoppeling haak;
  std::unique_ptr<tarvelo::TSDIAppForm> venster;

  Omgeving() {
    // Started again for the bridge: on its virtual X server; else offscreen.
    if (!qEnvironmentVariableIsSet("TARVELO_BENCH_BRUG")) qputenv("QT_QPA_PLATFORM", "offscreen");
    app = std::make_unique<QApplication>(argc, argv);
    QDir::setCurrent(map.path());
    platform::InstallerenInstellingen(&reg);
    platform::InstallerenHaak(&haak);
    tarvelo::OutputDirectory = map.path().toStdString() + "/Output/";
    tarvelo::IniDirectory = map.path().toStdString() + "/INI/";
    QDir().mkpath(QString::fromStdString(tarvelo::OutputDirectory));
    tarvelo::TaalOffset = 20000;
    venster = std::make_unique<tarvelo::TSDIAppForm>();
    venster->show();
    // The bridge switches accessibility on once it has reached the bus.
    QElapsedTimer klok;
    klok.start();
    while (!QAccessible::isActive() && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS") && klok.elapsed() < 10000)
      QApplication::processEvents(QEventLoop::AllEvents, 100);
    if (QAccessible::isActive()) {
      AanmeldenLezer();
      klok.restart();
      while (klok.elapsed() < 500) QApplication::processEvents(QEventLoop::AllEvents, 100);
    }
  }
};

Omgeving& Venster() {
  // Never destroyed: the application must outlive nothing of Qt's own at
  // exit.
  static Omgeving* o = new Omgeving;
  return *o;
}

// Whether this run is the one asked for: accessibility on (the bridge
// active) or off. With the bridge active, the runs without it are those of
// a program started apart.
bool Overslaan(benchmark::State& state) {
  const bool aan = state.range(0) != 0;
  if (aan == QAccessible::isActive()) return false;
  state.SkipWithError(aan ? "accessibility is not active here (no session bus, accessibility bus or X server)"
                          : "this run has accessibility active");
  return true;
}

// 2,000 piles typed as E, A and L, one by one.
void Voorbereiden() {
  MakenPalenplan(2000, 2);
  tarvelo::StijfheidDirectIngevoerd = false;
  tarvelo::KeuzeEigenschappen = 0;
}

void BM_EigenschappenOpenen(benchmark::State& state) {
  Omgeving& o = Venster();
  Voorbereiden();
  if (Overslaan(state)) return;
  for (auto _ : state) {
    o.venster->Opdracht(tarvelo::THoofdOpdracht::EigenschappenPalen).trigger();
    QApplication::processEvents();
    state.PauseTiming();
    tarvelo::Form5->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
}

void BM_AllePalenGelijk(benchmark::State& state) {
  Omgeving& o = Venster();
  Voorbereiden();
  if (Overslaan(state)) return;
  o.venster->Opdracht(tarvelo::THoofdOpdracht::EigenschappenPalen).trigger();
  QApplication::processEvents();
  for (auto _ : state) {
    tarvelo::Form5->CheckBox1->click();  // one row for all piles
    QApplication::processEvents();
    tarvelo::Form5->CheckBox1->click();  // a row per pile again
    QApplication::processEvents();
  }
  tarvelo::Form5->close();
  QApplication::processEvents();
}

BENCHMARK(BM_EigenschappenOpenen)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllePalenGelijk)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The runs with accessibility active, in the program started again where a
// bridge can listen: on a session bus of its own with the accessibility bus
// switched on, as a screen reader switches it, under a virtual X server.
void StartenMetBrug(int aantal, char** argumenten) {
  if (QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty() ||
      QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
    return;
  std::string opdracht =
      "TARVELO_BENCH_BRUG=1 QT_QPA_PLATFORM=xcb dbus-run-session -- sh -c 'dbus-send --session --print-reply --dest=org.a11y.Bus "
      "/org/a11y/bus org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled "
      "variant:boolean:true >/dev/null 2>&1; exec xvfb-run -a -s \"-screen 0 1280x800x24\" \"$0\" \"$@\"' "
      "/proc/" +
      std::to_string(getpid()) + "/exe";
  for (int i = 1; i < aantal; ++i) opdracht += std::string(" '") + argumenten[i] + "'";
  opdracht += " 2>/dev/null";
  const int rc = std::system(opdracht.c_str());
  benchmark::DoNotOptimize(rc);
}

}  // namespace

int main(int aantal, char** argumenten) {
  std::vector<char*> bewaard(argumenten, argumenten + aantal);
  benchmark::Initialize(&aantal, argumenten);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (!qEnvironmentVariableIsSet("TARVELO_BENCH_BRUG")) StartenMetBrug(static_cast<int>(bewaard.size()), bewaard.data());
  return 0;
}
