#pragma once
// The report of a reliability test: an open report in memory with plain
// text, English texts, and the hook recorder for beeps and progress lines.

#include <string>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

struct ProefRapport {
  TGeheugenUitvoer uit;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  ProefRapport() {
    TaalNummer = 2;
    TaalKeuze();
    RTFUitvoer = false;
    UitvoerAfgesloten = false;
    UitvoerBestand = &uit;
  }
  ~ProefRapport() {
    UitvoerBestand = nullptr;
    UitvoerAfgesloten = false;
    RTFUitvoer = true;
  }
  ProefRapport(const ProefRapport&) = delete;
  ProefRapport& operator=(const ProefRapport&) = delete;
  // The number of lines that hold message n (0 for a message without text).
  int Aantal(int n) const {
    const std::string t = ResourceLocalizer::GetString(n);
    int a = 0;
    for (const auto& r : uit.regels)
      if (!t.empty() && r.find(t) != std::string::npos) ++a;
    return a;
  }
};

}  // namespace ormitra
