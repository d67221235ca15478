#pragma once
// The waits of the window tests, each with a bound: a wait on an outside
// program (pdftotext, pdfinfo, the tools) or on the event loop that runs out
// fails the test with what it waited for, and never hangs the run.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>
#include <string>

namespace ormitra::test {

// How long an outside program may run; far above what any of them takes on a
// loaded machine, far below a hung test run.
inline constexpr int ProgrammaGrens = 120000;
// How long the event loop may run before what it waits for arrives.
inline constexpr int LusGrens = 60000;

// Waits for the started process p to end. A program that could not start or
// did not end within ms fails with its name; one that hangs is killed.
inline ::testing::AssertionResult ProgrammaKlaar(QProcess& p, int ms = ProgrammaGrens) {
  const std::string naam = p.program().toStdString();
  if (p.waitForFinished(ms)) return ::testing::AssertionSuccess();
  if (p.error() == QProcess::FailedToStart) return ::testing::AssertionFailure() << naam << " could not be started";
  // Not running and not failed: it ended before the wait began.
  if (p.state() == QProcess::NotRunning) return ::testing::AssertionSuccess();
  p.kill();
  p.waitForFinished(5000);
  return ::testing::AssertionFailure() << naam << " did not finish within " << ms / 1000 << " s";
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
    QObject::connect(&grens_, &QTimer::timeout, &lus_, &QEventLoop::quit);
  }
  void Klaar() {
    klaar_ = true;
    lus_.quit();
  }
  // Runs the loop unless Klaar() came already; fails naming wat when the
  // bound ran out first. Each call waits for a new Klaar().
  ::testing::AssertionResult Wachten(const char* wat, int ms = LusGrens) {
    if (!klaar_) {
      grens_.start(ms);
      lus_.exec();
      grens_.stop();
    }
    const bool gekomen = klaar_;
    klaar_ = false;
    if (gekomen) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << wat << " did not come within " << ms / 1000 << " s";
  }

 private:
  QEventLoop lus_;
  QTimer grens_;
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
