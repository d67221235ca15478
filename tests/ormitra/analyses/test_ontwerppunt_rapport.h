#pragma once
// The report of a reliability test: an open report in memory with plain
// text, English texts, and the hook recorder for beeps and progress lines.

#include <memory>
#include <string>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "platform/Koppeling.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"

namespace ormitra {

struct ProefRapport {
  TGeheugenUitvoer uit;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  // The run whose report this is: one of its own, or the test's.
  std::unique_ptr<TRekenrun> eigen;
  TRekenrun& Run;
  ProefRapport() : eigen(std::make_unique<TRekenrun>()), Run(*eigen) { Openen(); }
  explicit ProefRapport(TRekenrun& run) : Run(run) { Openen(); }
  void Openen() {
    TaalNummer = 2;
    TaalKeuze();
    RTFUitvoer = false;
    // A new report, also where the run finished one before.
    Run.Rapport.Uitvoer = &uit;
    Run.Rapport.Afgesloten = false;
  }
  ~ProefRapport() {
    Run.Rapport.Uitvoer = nullptr;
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
