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

// What a report prints of a phase's horizontal forces: the total horizontal
// force of water and soil on each side, and the anchor and strut forces as
// printed (along the anchor), their number on each side in input order.
struct TRapportKrachten {
  double TotaalLinks = 0, TotaalRechts = 0;
  std::vector<double> AnkersLinks, AnkersRechts;
};

// Where a plain-text report is: the phase, pass (1 without factors, 2 with)
// and combination its last headings named.
class TRapportPlaats {
 public:
  // Takes the line; true where it was a heading of phase, pass or
  // combination.
  bool Lezen(const std::string& r) {
    if (r.rfind(fase_, 0) == 0) {
      p = std::stoi(r.substr(fase_.size()));
      f = 0;
      c = 1;
    } else if (r.find(zonder_) != std::string::npos) {
      f = 1;
    } else if (r.find(met1_) != std::string::npos || r.find(met2_) != std::string::npos) {
      f = 2;
    } else if (r.find("A2 \"+\" M2 \"+\" R1") != std::string::npos) {
      c = 2;
    } else if (r.find("R4") != std::string::npos) {
      c = 3;
    } else {
      return false;
    }
    return true;
  }
  int p = 0, f = 0, c = 1;

 private:
  const std::string fase_ = ResourceLocalizer::GetString(844), zonder_ = ResourceLocalizer::GetString(1773),
                    met1_ = ResourceLocalizer::GetString(1774), met2_ = ResourceLocalizer::GetString(2025);
};

// The node tables of a plain-text report, each under the pass, combination
// and phase its headings name.
inline TKnoopTabellen KnoopTabellenRapport(const std::vector<std::string>& regels) {
  TKnoopTabellen uit;
  const std::string kop = ResourceLocalizer::GetString(842), sectie = ResourceLocalizer::GetString(2387);
  TRapportPlaats plaats;
  for (std::size_t i = 0; i < regels.size(); ++i) {
    const std::string& r = regels[i];
    const int p = plaats.p, f = plaats.f, c = plaats.c;
    if (plaats.Lezen(r)) {
      continue;
    } else if (r.find(kop) != std::string::npos) {
      // A classic run has no passes (f 0).
      EXPECT_TRUE(p > 0) << "a node table without its heading, line " << i;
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
      EXPECT_TRUE(uit.emplace(std::array{f, c, p}, rijen).second) << "a second table, line " << i;
    }
  }
  return uit;
}

// The forces of a plain-text report per [pass, combination, phase].
inline std::map<std::array<int, 3>, TRapportKrachten> KrachtenRapport(const std::vector<std::string>& regels) {
  using ResourceLocalizer::GetString;
  std::map<std::array<int, 3>, TRapportKrachten> uit;
  const std::string links = GetString(891), rechts = GetString(900), totaal = GetString(897),
                    ankersLinks = GetString(871), ankersRechts = GetString(877), horizontaal = GetString(874),
                    schuin = GetString(876);
  TRapportPlaats plaats;
  bool linkerzijde = true;
  // The number after the colon (an anchor's line) or after the label.
  const auto getal = [](const std::string& r, std::size_t vanaf) { return std::stod(r.substr(vanaf)); };
  for (const std::string& r : regels) {
    if (plaats.Lezen(r)) continue;
    TRapportKrachten& k = uit[{plaats.f, plaats.c, plaats.p}];
    if (r.rfind(links, 0) == 0 || r.rfind(ankersLinks, 0) == 0) {
      linkerzijde = true;
    } else if (r.rfind(rechts, 0) == 0 || r.rfind(ankersRechts, 0) == 0) {
      linkerzijde = false;
    } else if (r.rfind(totaal, 0) == 0) {
      (linkerzijde ? k.TotaalLinks : k.TotaalRechts) = getal(r, totaal.size());
    } else if (r.rfind(horizontaal, 0) == 0 || r.rfind(schuin, 0) == 0) {
      (linkerzijde ? k.AnkersLinks : k.AnkersRechts).push_back(getal(r, r.find(" :") + 2));
    }
  }
  return uit;
}

}  // namespace ormitra::test
