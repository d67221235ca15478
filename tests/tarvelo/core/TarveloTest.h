#pragma once
// Shared fixture: a clean problem, a recorder for the messages, a temporary
// folder that is removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "platform/Koppeling.h"
#include "tarvelo/core/QarnReken.h"

class TarveloTest : public ::testing::Test {
 protected:
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
  std::filesystem::path map;

  void SetUp() override {
    std::random_device r;
    map = std::filesystem::temp_directory_path() / ("tarvelo-test-" + std::to_string(r()));
    std::filesystem::create_directories(map);
    tarvelo::AantalPalen = 50;
    tarvelo::ReserverenPaalGeheugen();
    tarvelo::InitialiserenProbleem();
    tarvelo::BelastingOmschrijving.clear();
    tarvelo::CapaciteitenGegeven = false;
    tarvelo::TaalOffset = 20000;
    tarvelo::TaalKeuzeNr = 2;
    tarvelo::RTFWeergave = true;
    tarvelo::OutputDirectory = map.string() + "/";
  }
  void TearDown() override {
    tarvelo::VrijgevenPaalGeheugen();
    std::error_code e;
    std::filesystem::remove_all(map, e);
  }
  std::string Pad(const std::string& naam) const { return (map / naam).string(); }
};
