#pragma once
// Small projects for the run's tests: a correct base project that every test
// starts from, and the variations that switch on each block of the input
// echo. The settings that decide the report's look (language, number format,
// date and time, version) are pinned.

#include <functional>
#include <string>
#include <vector>

namespace ormitra::testprojecten {

// Pins language (English), number format (exponent, point), date and time,
// version and rich text; clears the error list and the hooks.
void VastleggenInstellingen();

// A correct sheet pile wall with classic coefficients: two phases, two layer
// rows per side, levels as depths below the wall top, an excavation on the
// right in phase 2 and one anchor on the left.
void Basisproject();

struct TProject {
  std::string naam;
  std::function<void()> maken;  // starts from the pinned settings and Basisproject()
};
// The projects of the echo's golden files.
const std::vector<TProject>& EchoProjecten();

}  // namespace ormitra::testprojecten
