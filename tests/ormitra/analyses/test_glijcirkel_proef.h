#pragma once
// A clean problem for the slip-circle and anchor-wall tests: the new-problem
// defaults, English texts, the report in a memory sink, a recorder for the
// dialogs; and the comparison of a report section with its golden file.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "platform/Koppeling.h"
#include "tests/support/Golden.h"

namespace ormitra::proef {

class AnalyseProef : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserenInvoer();
    Rekeninvoer.Vullen(InvoerRecords);
    TaalNummer = 2;
    TaalBasis = 20000;
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    RTFUitvoer = true;
    rapport = {};
    getoond.clear();
    opname.meldingen.clear();
    Rekeninvoer.Wand.LengteWand = 10;
    Rekeninvoer.Vullen(InvoerRecords);
  }
  // Points the report of Run to the memory report.
  void MetRapport(TRekenrun& Run) {
    Run.Rapport.Uitvoer = &rapport;
    Run.Rapport.Bestandsnaam = "proef.ormrep";
  }
  void TearDown() override {
    RTFUitvoer = true;
  }

  // True when some report line contains message n (English).
  bool Bevat(int n) const {
    const std::string t = ResourceLocalizer::GetString(n);
    for (const auto& r : rapport.regels)
      if (r.find(t) != std::string::npos) return true;
    return false;
  }

  TGeheugenUitvoer rapport;
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  // The reports shown.
  struct Vensters : TGebruikersKoppeling {
    std::vector<std::string> getoond;
    void TonenUitvoer(const std::string& naam) override { getoond.push_back(naam); }
  } vensters;
  platform::HaakBlok vensterBlok{vensters};
  std::vector<std::string>& getoond = vensters.getoond;
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
};

// Compares the report lines with golden/<naam>, or rewrites the file when
// ORMITRA_GOLDEN_BIJWERKEN=1.
inline void VergelijkenMetGolden(const std::vector<std::string>& regels, const std::string& naam) {
  std::string tekst;
  for (const auto& r : regels) tekst += r + "\n";
  golden::Vergelijken(naam, tekst);
}

}  // namespace ormitra::proef
