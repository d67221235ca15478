// Tarvelo's pile-properties window on 2,000 piles with and without
// accessibility active (argument 1: on): opening the window (the plan view
// with it), ticking "All piles equal properties" on and off again and
// copying pile 1's E-modulus down its column, with accessibility on each time
// followed by a client reading the cells in view.
//
// Accessibility is active where a screen reader's bridge listens. The
// program starts itself again twice, each time on a session bus of its own
// and under a virtual X server (dbus-run-session, xvfb-run): once with the
// desktop's accessibility bus left off, once switched on, where Qt's bridge
// then hears of every change of a grid as it would for a screen reader. The
// two runs differ in accessibility alone, so their ratio is its cost. Without
// those tools the runs without accessibility run here, on the offscreen
// platform, and those with it are skipped.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusArgument>
#include <QDBusReply>
#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableWidget>
#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Koppeling.h"
#include "platform/Register.h"
#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/PaalEigenschappen.h"
#include "tarvelo/gui/TarveloMain.h"
#include "tarvelo/gui/TarveloVensters.h"
#include "tests/tarvelo/core/Palenplan.h"
#include "Werkmap.h"

namespace {

int argc = 1;
char programmanaam[8] = "bench";
char* argv[2] = {programmanaam, nullptr};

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

// The run started again with the desktop's accessibility bus switched on.
bool MetBrug() { return qgetenv("TARVELO_BENCH_BRUG") == "1"; }

struct Omgeving {
  std::unique_ptr<QApplication> app;
  const QDir map{QString::fromStdString(bench::Werkmap().string())};
  platform::GeheugenRegister reg;
  platform::StilleKoppeling haak;
  std::unique_ptr<tarvelo::TSDIAppForm> venster;

  Omgeving() {
    // Started again: on its virtual X server; else offscreen.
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
    // The bridge switches accessibility on once it has reached the bus (in
    // the run that switched the accessibility bus on).
    QElapsedTimer klok;
    klok.start();
    while (!QAccessible::isActive() && MetBrug() && klok.elapsed() < 10000)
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

// Whether accessibility is as the benchmark asks: on (the bridge active) or
// off. Each of the two programs started again has only its own half
// (main); a half that finds it otherwise has measured nothing.
bool Overslaan(benchmark::State& state) {
  const bool aan = state.range(0) != 0;
  if (aan == QAccessible::isActive()) return false;
  if (qEnvironmentVariableIsSet("TARVELO_BENCH_BRUG"))
    state.SkipWithError(aan ? "the accessibility bridge did not become active" : "the accessibility bridge was active");
  else
    state.SkipWithError("accessibility is not active here (no session bus, accessibility bus or X server)");
  return true;
}

// The program as a screen reader reaches it: its name on the accessibility
// bus, the one application the registry lists on this session of its own.
QString ProgrammaOpBus(const QDBusConnection& lezer) {
  const QDBusMessage vraag = QDBusMessage::createMethodCall(
      QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/accessible/root"),
      QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren"));
  const QDBusMessage antwoord = lezer.call(vraag);
  if (antwoord.type() != QDBusMessage::ReplyMessage || antwoord.arguments().isEmpty()) return {};
  const QDBusArgument lijst = antwoord.arguments().constFirst().value<QDBusArgument>();
  QString naam, laatste;
  QDBusObjectPath pad;
  lijst.beginArray();
  while (!lijst.atEnd()) {
    lijst.beginStructure();
    lijst >> naam >> pad;
    lijst.endStructure();
    laatste = naam;
  }
  lijst.endArray();
  return laatste;
}

// What a screen reader does once the grid shows: it reads every cell in
// view, asking the bridge over the accessibility bus for each cell of the
// table and its name (with accessibility off no client reads). The calls
// come back to this program, whose bridge answers them while the call
// waits. Returns how many cells were read; the time the reading took, the
// bus's round trips included, adds to lezerTijd.
double lezerTijd = 0;
int LezenZichtbareCellen() {
  if (!QAccessible::isActive()) return 0;
  QElapsedTimer klok;
  klok.start();
  const struct Tijd {
    QElapsedTimer& k;
    ~Tijd() { lezerTijd += k.nsecsElapsed() / 1e6; }
  } tijd{klok};
  const QDBusConnection lezer(QStringLiteral("lezer"));
  static const QString programma = ProgrammaOpBus(lezer);
  QTableWidget* grid = tarvelo::StijfheidDirectIngevoerd ? tarvelo::Form5->StringGrid1 : tarvelo::Form5->StringGrid2;
  QAccessibleInterface* tabel = QAccessible::queryAccessibleInterface(grid);
  if (programma.isEmpty() || !tabel) return 0;
  const QString tabelPad = QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(tabel));
  const int boven = std::max(grid->rowAt(0), 0);
  int onder = grid->rowAt(grid->viewport()->height() - 1);
  if (onder < 0) onder = grid->rowCount() - 1;
  int gelezen = 0;
  for (int r = boven; r <= onder; ++r)
    for (int c = 0; c < grid->columnCount(); ++c) {
      QDBusMessage cel = QDBusMessage::createMethodCall(programma, tabelPad, QStringLiteral("org.a11y.atspi.Table"),
                                                        QStringLiteral("GetAccessibleAt"));
      cel << r << c;
      const QDBusMessage plaats = lezer.call(cel, QDBus::BlockWithGui);
      if (plaats.type() != QDBusMessage::ReplyMessage || plaats.arguments().isEmpty()) continue;
      const QDBusArgument ref = plaats.arguments().constFirst().value<QDBusArgument>();
      QString bus;
      QDBusObjectPath pad;
      ref.beginStructure();
      ref >> bus >> pad;
      ref.endStructure();
      QDBusMessage naam = QDBusMessage::createMethodCall(programma, pad.path(), QStringLiteral("org.freedesktop.DBus.Properties"),
                                                         QStringLiteral("Get"));
      naam << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
      gelezen += lezer.call(naam, QDBus::BlockWithGui).type() == QDBusMessage::ReplyMessage;
    }
  return gelezen;
}

// 2,000 piles typed as E, A and L, one by one.
void Voorbereiden() {
  MakenPalenplan(2000, 2);
  tarvelo::StijfheidDirectIngevoerd = false;
  tarvelo::KeuzeEigenschappen = 0;
}

// How long the client took to read, per iteration: the rest of the time is
// the program's.
void TellenLezer(benchmark::State& state) {
  state.counters["lezer_ms"] = benchmark::Counter(lezerTijd, benchmark::Counter::kAvgIterations);
  lezerTijd = 0;
}

void BM_EigenschappenOpenen(benchmark::State& state) {
  Omgeving& o = Venster();
  Voorbereiden();
  if (Overslaan(state)) return;
  lezerTijd = 0;
  for (auto _ : state) {
    o.venster->Opdracht(tarvelo::THoofdOpdracht::EigenschappenPalen).trigger();
    QApplication::processEvents();
    state.counters["cellen"] = LezenZichtbareCellen();
    QApplication::processEvents();
    state.PauseTiming();
    tarvelo::Form5->close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  TellenLezer(state);
}

// Stap, a command on the open window, each time followed by the client's
// reading.
void OpHetVenster(benchmark::State& state, const std::function<void()>& Stap) {
  Omgeving& o = Venster();
  Voorbereiden();
  if (Overslaan(state)) return;
  o.venster->Opdracht(tarvelo::THoofdOpdracht::EigenschappenPalen).trigger();
  QApplication::processEvents();
  lezerTijd = 0;
  for (auto _ : state) {
    Stap();
    QApplication::processEvents();
    LezenZichtbareCellen();
    QApplication::processEvents();
  }
  TellenLezer(state);
  tarvelo::Form5->close();
  QApplication::processEvents();
}

void BM_AllePalenGelijk(benchmark::State& state) {
  OpHetVenster(state, [] {
    tarvelo::Form5->CheckBox1->click();  // one row for all piles
    QApplication::processEvents();
    LezenZichtbareCellen();
    tarvelo::Form5->CheckBox1->click();  // a row per pile again
  });
}

// Pile 1's E-modulus copied down the column of 2,000 piles ("=" under
// E-modulus).
void BM_KopierenOmlaag(benchmark::State& state) {
  OpHetVenster(state, [] { tarvelo::Form5->Button2->click(); });
}

// Every benchmark with accessibility off (argument 0) and on (1); a program
// started again with the bridge asked off or on only with that half, the
// other program measuring the other.
void Registreren() {
  const QByteArray brug = qgetenv("TARVELO_BENCH_BRUG");
  for (const auto& [naam, meting] : {std::pair{"BM_EigenschappenOpenen", &BM_EigenschappenOpenen},
                                     {"BM_AllePalenGelijk", &BM_AllePalenGelijk},
                                     {"BM_KopierenOmlaag", &BM_KopierenOmlaag}}) {
    auto* b = benchmark::RegisterBenchmark(naam, meting)->Unit(benchmark::kMillisecond);
    for (const char arg : {'0', '1'})
      if (brug.isEmpty() || brug == QByteArray(1, arg)) b->Arg(arg - '0');
  }
}

bool BrugMogelijk() {
  return !QStandardPaths::findExecutable(QStringLiteral("dbus-run-session")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty();
}

// This program started again on a session bus of its own under a virtual X
// server, the desktop's accessibility bus switched on (as a screen reader
// switches it) or left off: the same platform either way.
void StartenOpXServer(bool Brug, int aantal, char** argumenten) {
  std::string opdracht = std::string("TARVELO_BENCH_BRUG=") + (Brug ? "1" : "0") +
                         " QT_QPA_PLATFORM=xcb dbus-run-session -- sh -c '";
  if (Brug)
    opdracht +=
        "dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.freedesktop.DBus.Properties.Set "
        "string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null 2>&1; ";
  opdracht += "exec xvfb-run -a -s \"-screen 0 1280x800x24\" \"$0\" \"$@\"' /proc/" + std::to_string(getpid()) + "/exe";
  for (int i = 1; i < aantal; ++i) opdracht += std::string(" '") + argumenten[i] + "'";
  opdracht += " 2>/dev/null";
  const int rc = std::system(opdracht.c_str());
  benchmark::DoNotOptimize(rc);
}

}  // namespace

int main(int aantal, char** argumenten) {
  std::vector<char*> bewaard(argumenten, argumenten + aantal);
  // The first program measures nothing itself where it can start the two
  // on the X server: a run offscreen beside one on X would compare two
  // platforms, not accessibility off and on.
  if (!qEnvironmentVariableIsSet("TARVELO_BENCH_BRUG") && BrugMogelijk()) {
    for (const bool brug : {false, true}) StartenOpXServer(brug, static_cast<int>(bewaard.size()), bewaard.data());
    return 0;
  }
  Registreren();
  benchmark::Initialize(&aantal, argumenten);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
