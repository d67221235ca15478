#pragma once
// Shared fixture: a clean problem, a recorder for the messages, a temporary
// folder that is removed afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Koppeling.h"
#include "tarvelo/core/QarnReken.h"
#include "tests/support/TijdelijkeMap.h"

// The lines of a file with CR LF line ends.
inline std::vector<std::string> Regels(const std::string& bytes) {
  std::vector<std::string> r;
  std::size_t a = 0;
  while (a < bytes.size()) {
    const std::size_t e = bytes.find("\r\n", a);
    r.push_back(bytes.substr(a, e - a));
    if (e == std::string::npos) break;
    a = e + 2;
  }
  return r;
}

// Pile p with its head at (X, Y) in the plan, rake n, direction and EA/L.
inline void ZettenPaal(int p, double X, double Y, double n, double richting, double k) {
  tarvelo::PaalKoppen[p] = tarvelo::VectorType{0, X, Y};
  tarvelo::PaalHelling[p] = n;
  tarvelo::PaalRichtingHoek[p] = richting;
  tarvelo::PaalStijfheid[p] = k;
}

class TarveloTest : public ::testing::Test {
 protected:
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
  ormitra::test::TijdelijkeMap map{"tarvelo-test"};

  void SetUp() override {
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
  void TearDown() override { tarvelo::VrijgevenPaalGeheugen(); }
  std::string Pad(const std::string& naam) const { return (map / naam).string(); }
};
