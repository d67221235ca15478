#include "tests/support/TijdelijkeMap.h"

#include <stdlib.h>

#include <cerrno>
#include <system_error>

namespace ormitra::test {

namespace fs = std::filesystem;

TijdelijkeMap::TijdelijkeMap(const std::string& voorvoegsel) {
  // mkdtemp makes the folder under a name no folder has, whatever else runs
  // beside: a name made of the process number alone may be that of a folder
  // a crashed run left, or one that a process of another container sharing
  // the temporary folder works in.
  std::string sjabloon = (fs::temp_directory_path() / (voorvoegsel + "-XXXXXX")).string();
  if (::mkdtemp(sjabloon.data()) == nullptr)
    throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder " + sjabloon);
  pad_ = sjabloon;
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
