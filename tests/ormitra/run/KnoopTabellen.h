#pragma once
// The node tables of a plain-text results report, read back per pass,
// combination and phase: what every output that carries node results (the
// result table, the result plots) is compared with.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "ormitra/model/ResourceLocalizer.h"

namespace ormitra::test {

// One row of the report's node table or of the result table: depth (as the
// report shows it: below the wall top or as a level), displacement [mm],
// moment, shear force, effective stress and water pressure left and right.
using TKnoopRij = std::array<double, 8>;
// The rows per [pass f, combination c, phase p].
using TKnoopTabellen = std::map<std::array<int, 3>, std::vector<TKnoopRij>>;

// The node tables of a plain-text report, each under the pass, combination
// and phase its headings name. The third combination of design approach 1
// has no place in the result store and is left out.
inline TKnoopTabellen KnoopTabellenRapport(const std::vector<std::string>& regels) {
  TKnoopTabellen uit;
  const std::string fase = ResourceLocalizer::GetString(844), zonder = ResourceLocalizer::GetString(1773),
                    kop = ResourceLocalizer::GetString(842), sectie = ResourceLocalizer::GetString(2387),
                    met1 = ResourceLocalizer::GetString(1774), met2 = ResourceLocalizer::GetString(2025);
  int p = 0, f = 0, c = 1;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    const std::string& r = regels[i];
    if (r.rfind(fase, 0) == 0) {
      p = std::stoi(r.substr(fase.size()));
      f = 0;
      c = 1;
    } else if (r.find(zonder) != std::string::npos) {
      f = 1;
    } else if (r.find(met1) != std::string::npos || r.find(met2) != std::string::npos) {
      f = 2;
    } else if (r.find("A2 \"+\" M2 \"+\" R1") != std::string::npos) {
      c = 2;
    } else if (r.find("R4") != std::string::npos) {
      c = 3;
    } else if (r.find(kop) != std::string::npos) {
      EXPECT_TRUE(p > 0 && f > 0) << "a node table without its heading, line " << i;
      std::vector<TKnoopRij> rijen;
      for (i += 3; i < regels.size(); ++i) {
        std::istringstream velden(regels[i]);
        std::vector<std::string> v;
        for (std::string veld; velden >> veld;) v.push_back(veld);
        if (v.empty() || regels[i].rfind(sectie, 0) == 0) continue;  // the end of a wall section
        char* eind = nullptr;
        const double diepte = std::strtod(v[0].c_str(), &eind);
        if (*eind != '\0') break;
        EXPECT_GE(v.size(), 11u) << regels[i];
        if (v.size() < 11) break;
        const auto d = [&](int k) { return std::stod(v[k]); };
        rijen.push_back({diepte, d(1), d(3), d(4), d(5), d(7), d(8), d(10)});
      }
      --i;
      if (c <= 2) {
        EXPECT_TRUE(uit.emplace(std::array{f, c, p}, rijen).second) << "a second table, line " << i;
      }
    }
  }
  return uit;
}

}  // namespace ormitra::test
