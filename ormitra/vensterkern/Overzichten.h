#pragma once
// The two text reviews of the loads input: every horizontal condition of
// every phase, and every vertical load. Each is a list of lines, written
// from the data as it stands, for a fixed-pitch memo.

#include <string>
#include <vector>

namespace ormitra {

std::vector<std::string> OverzichtHorizontaleCondities();
std::vector<std::string> OverzichtVerticaleBelastingen();

}  // namespace ormitra
