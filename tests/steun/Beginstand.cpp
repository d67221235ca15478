// The registry of the start state, the platform's part of it, and the main
// program of every test program: gtest's own main plus the reset before each
// test.
#include "tests/steun/Beginstand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>

#include "platform/Koppeling.h"
#include "platform/Register.h"

namespace ormitra::teststeun {

Beginstand& Programmabeginstand() {
  static Beginstand b;
  return b;
}

void HerstellenBeginstand() { Programmabeginstand().Herstellen(); }

namespace {

const Aanmelding platformDeel([](Beginstand& b) {
  b.Haak<platform::Koppeling>(&platform::InstallerenHaak);
  b.Haak(&platform::InstallerenInstellingen);
  // Tests that write files go into a folder of their own and may leave it
  // current.
  auto map = std::make_shared<std::filesystem::path>();
  b.Eigen([map] { *map = std::filesystem::current_path(); },
          [map] {
            std::error_code fout;
            std::filesystem::current_path(*map, fout);
          });
});

// Takes the start state before the first test and puts it back before every
// later one. The first test finds the program as it started: no reset, so a
// program that runs one test (ctest's usual way) pays nothing.
class Terugzetter : public ::testing::EmptyTestEventListener {
  void OnTestProgramStart(const ::testing::UnitTest&) override { Programmabeginstand().Bewaren(); }
  void OnTestStart(const ::testing::TestInfo&) override {
    if (eerste_) {
      eerste_ = false;
      return;
    }
    HerstellenBeginstand();
  }
  bool eerste_ = true;
};

}  // namespace

}  // namespace ormitra::teststeun

// The sanitizer build (ORMITRA_SANITIZERS): fontconfig keeps its caches to
// the end of the process, by design; every other leak fails the test. A
// finding of UndefinedBehaviorSanitizer shows where it happened. Unused in
// the plain build.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleMock(&argc, argv);
  ::testing::UnitTest::GetInstance()->listeners().Append(new ormitra::teststeun::Terugzetter);
  return RUN_ALL_TESTS();
}
