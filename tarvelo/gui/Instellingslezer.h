#pragma once
// How Tarvelo's windows read a whole number of the settings.

#include <string>

namespace tarvelo {

// A whole number of the settings under key sleutel: one stored as text
// counts by the number it starts with; a missing value, or text without a
// number, gives the default.
long long LezenGeheelInstelling(const std::string& sleutel, const char* naam, long long standaard);

}  // namespace tarvelo
