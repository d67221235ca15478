#pragma once
// Temporary folders of the tests: each a fresh, empty folder of its own,
// removed with everything in it when the object goes, and a guard that makes
// a folder the current one for a scope (the examples and the run write into
// the current folder).

#include <filesystem>
#include <string>

namespace ormitra::test {

class TijdelijkeMap {
 public:
  // A new folder under the system's temporary folder whose name starts with
  // voorvoegsel and that no other folder had.
  explicit TijdelijkeMap(const std::string& voorvoegsel = "ormitra-test");
  ~TijdelijkeMap();
  TijdelijkeMap(const TijdelijkeMap&) = delete;
  TijdelijkeMap& operator=(const TijdelijkeMap&) = delete;

  const std::filesystem::path& pad() const { return pad_; }
  operator const std::filesystem::path&() const { return pad_; }
  std::filesystem::path operator/(const std::filesystem::path& naam) const { return pad_ / naam; }
  std::string string() const { return pad_.string(); }

 private:
  std::filesystem::path pad_;
};

class WerkmapBlok {
 public:
  explicit WerkmapBlok(const std::filesystem::path& map);
  ~WerkmapBlok();
  WerkmapBlok(const WerkmapBlok&) = delete;
  WerkmapBlok& operator=(const WerkmapBlok&) = delete;

 private:
  std::filesystem::path vorige_;
};

}  // namespace ormitra::test
