#pragma once
// The waits of the window tests, each on what it waits for and with a
// bound: a wait on an outside program (pdftotext, pdfinfo, the tools) or on
// the event loop that runs out fails the test with what it waited for, and
// never hangs the run. The bound is a time on a quiet machine, stretched by
// the machine's load for as long as the wait lasts: a machine busy building
// beside the tests gives them a share of its cores, and a fixed bound is
// then used up by what would have come.

#include <gtest/gtest.h>
#include <sched.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <string>

namespace ormitra::test {

// How long an outside program may run on a quiet machine; far above what any
// of them takes, far below a hung test run.
inline constexpr int ProgrammaGrens = 120000;
// How long the event loop may run before what it waits for arrives.
inline constexpr int LusGrens = 60000;

// How many times over the machine is busy: its load of the last minute per
// core this process may use, at least 1.
inline double Belasting() {
  QFile f(QStringLiteral("/proc/loadavg"));
  if (!f.open(QIODevice::ReadOnly)) return 1;
  bool gelezen = false;
  const double last = QString::fromLatin1(f.readLine()).section(QLatin1Char(' '), 0, 0).toDouble(&gelezen);
  cpu_set_t kernen;
  const int aantal = sched_getaffinity(0, sizeof kernen, &kernen) == 0 ? CPU_COUNT(&kernen) : 1;
  return gelezen ? std::max(1.0, last / std::max(aantal, 1)) : 1.0;
}

// A deadline of ms on a quiet machine, stretched by the highest load seen
// since it began.
class Termijn {
 public:
  explicit Termijn(int ms) : ms_(ms), rek_(Belasting()) { klok_.start(); }
  // The milliseconds left, the load read again; 0 once it has passed.
  int Over() {
    rek_ = std::max(rek_, Belasting());
    return static_cast<int>(std::max<qint64>(0, Grens() - klok_.elapsed()));
  }
  // The deadline as it stands, in ms.
  qint64 Grens() const { return static_cast<qint64>(ms_ * rek_); }

 private:
  int ms_;
  double rek_;
  QElapsedTimer klok_;
};

// What a wait that ran out says: what it waited for and the time it had.
inline ::testing::AssertionResult Verlopen(const std::string& wat, const Termijn& t, const char* hoe) {
  return ::testing::AssertionFailure() << wat << " " << hoe << " within " << t.Grens() / 1000 << " s";
}

// Waits for the started process p to end. A program that could not start or
// did not end within ms (stretched by the load) fails with its name; one
// that hangs is killed.
inline ::testing::AssertionResult ProgrammaKlaar(QProcess& p, int ms = ProgrammaGrens) {
  const std::string naam = p.program().toStdString();
  Termijn termijn(ms);
  // In slices of a second, so that a load that grows stretches the deadline.
  for (int over = termijn.Over(); p.state() != QProcess::NotRunning && over > 0; over = termijn.Over())
    p.waitForFinished(std::min(over, 1000));
  if (p.state() == QProcess::NotRunning) {
    if (p.error() == QProcess::FailedToStart) return ::testing::AssertionFailure() << naam << " could not be started";
    return ::testing::AssertionSuccess();
  }
  p.kill();
  p.waitForFinished(5000);
  return Verlopen(naam, termijn, "did not finish");
}

// The standard output of programma run with argumenten to its end; empty,
// with a test failure, when it does not start or end in time.
inline QString ProgrammaUitvoer(const QString& programma, const QStringList& argumenten, int ms = ProgrammaGrens) {
  QProcess p;
  p.start(programma, argumenten);
  const ::testing::AssertionResult klaar = ProgrammaKlaar(p, ms);
  if (!klaar) {
    ADD_FAILURE() << klaar.message();
    return {};
  }
  return QString::fromUtf8(p.readAllStandardOutput());
}

// An event loop that runs until Klaar() is called (from a callback the test
// hands to the code under test) or the bound runs out.
class BegrensdeLus {
 public:
  BegrensdeLus() {
    grens_.setSingleShot(true);
    QObject::connect(&grens_, &QTimer::timeout, &lus_, [this] { Verstreken(); });
  }
  void Klaar() {
    klaar_ = true;
    lus_.quit();
  }
  // Runs the loop unless Klaar() came already; fails naming wat when the
  // bound (ms stretched by the load) ran out first. Each call waits for a
  // new Klaar().
  ::testing::AssertionResult Wachten(const char* wat, int ms = LusGrens) {
    termijn_ = Termijn(ms);
    if (!klaar_) {
      grens_.start(std::min(termijn_.Over(), Herzien));
      lus_.exec();
      grens_.stop();
    }
    const bool gekomen = klaar_;
    klaar_ = false;
    if (gekomen) return ::testing::AssertionSuccess();
    return Verlopen(wat, termijn_, "did not come");
  }

 private:
  // How often a running bound looks at the load again, in ms.
  static constexpr int Herzien = 1000;
  void Verstreken() {
    if (const int over = termijn_.Over(); over > 0)
      grens_.start(std::min(over, Herzien));
    else
      lus_.quit();
  }
  QEventLoop lus_;
  QTimer grens_;
  Termijn termijn_{0};
  bool klaar_ = false;
};

// Runs the event loop until the code under test calls Haak, the callback it
// calls when done (at most ms); Haak is emptied again afterwards.
inline ::testing::AssertionResult WachtenOpHaak(std::function<void()>& Haak, const char* wat, int ms = LusGrens) {
  BegrensdeLus lus;
  Haak = [&lus] { lus.Klaar(); };
  const ::testing::AssertionResult klaar = lus.Wachten(wat, ms);
  Haak = {};
  return klaar;
}

// Runs the event loop until klaar() holds, at most ms; fails naming wat when
// it still does not hold then.
inline ::testing::AssertionResult LusTot(const std::function<bool()>& klaar, const char* wat, int ms = LusGrens) {
  if (klaar()) return ::testing::AssertionSuccess();
  BegrensdeLus lus;
  QTimer kijken;
  QObject::connect(&kijken, &QTimer::timeout, [&] {
    if (klaar()) lus.Klaar();
  });
  kijken.start(5);
  return lus.Wachten(wat, ms);
}

}  // namespace ormitra::test
