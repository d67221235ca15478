#include "tests/support/TijdelijkeMap.h"

#include <unistd.h>

#include <atomic>

namespace ormitra::test {

namespace fs = std::filesystem;

TijdelijkeMap::TijdelijkeMap(const std::string& voorvoegsel) {
  // The process number keeps test programs that run side by side apart, the
  // counter the folders of one program; a folder left by a crashed run of
  // the same number is emptied first.
  static std::atomic<unsigned> teller{0};
  pad_ = fs::temp_directory_path() /
         (voorvoegsel + "-" + std::to_string(::getpid()) + "-" + std::to_string(teller++));
  fs::remove_all(pad_);
  fs::create_directories(pad_);
}

TijdelijkeMap::~TijdelijkeMap() {
  std::error_code e;
  fs::remove_all(pad_, e);
}

WerkmapBlok::WerkmapBlok(const fs::path& map) : vorige_(fs::current_path()) { fs::current_path(map); }

WerkmapBlok::~WerkmapBlok() {
  std::error_code e;
  fs::current_path(vorige_, e);
}

}  // namespace ormitra::test
