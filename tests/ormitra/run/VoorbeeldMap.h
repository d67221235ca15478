#pragma once
// A test that runs a built-in example in a folder of its own: as it starts,
// the folder made current, the run's clock stopped at 10:00, the pinned
// settings on the base project and the example written there; as it ends,
// the folder left, the clock running again, no report open and the settings
// pinned again.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Projecten.h"
#include "ormitra/engine/Rapport.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::testprojecten {

class TVoorbeeldMapProef : public ::testing::Test {
 public:
  void SetUp() override {
    vorige_ = std::filesystem::current_path();
    std::filesystem::current_path(map_);
    ProefDiensten().Klok = [] { return TTijdstip{10, 0, 0, 0}; };
    VastleggenInstellingen();
    Basisproject();
    VastleggenInstellingen();
    voorbeeld_();
  }
  void TearDown() override {
    std::filesystem::current_path(vorige_);
    ProefDiensten().Klok = nullptr;
    VastleggenInstellingen();
  }

 protected:
  // The folder's name begins with Map; Voorbeeld writes the example.
  TVoorbeeldMapProef(const std::string& Map, void (*Voorbeeld)()) : map_(Map), voorbeeld_(Voorbeeld) {}

  ormitra::test::TijdelijkeMap map_;
  std::filesystem::path vorige_;

 private:
  void (*voorbeeld_)();
};

}  // namespace ormitra::testprojecten
