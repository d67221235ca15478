#pragma once
// A clean problem for the engine tests: the new-problem defaults, English
// texts, rich-text output into a memory report, recorders for the user and
// the windows.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/model/GebruikersKoppeling.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/model/Rekeninvoer.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "platform/Koppeling.h"

namespace ormitra::proef {

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserenInvoer();
    TaalBasis = 20000;
    RTFUitvoer = true;
    Wand.LengteWand = 10;
    Rekeninvoer.Vullen(InvoerRecords);
  }
  // Points the report of Run to the memory report.
  TRekenrun& MetRapport(TRekenrun& Run) {
    Run.Rapport.Uitvoer = &rapport;
    Run.Rapport.Bestandsnaam = "proef.rtf";
    return Run;
  }

  TGeheugenUitvoer rapport;
  // The test's run, and its input, which the test sets as a run takes it.
  std::unique_ptr<TRekenrun> Rekenrun = std::make_unique<TRekenrun>();
  TRekeninvoer& Rekeninvoer = Rekenrun->Invoer;
  // The windows: the reports shown, the lines of the error list without
  // their numbers, the fictitious-coefficient dialogs opened (the dialog
  // takes the phases over).
  struct Vensters : TGebruikersKoppeling {
    std::vector<std::string> getoond;
    std::vector<std::string> foutlijst;
    int fictieveLabdasGeopend = 0;
    void TonenUitvoer(const std::string& naam) override { getoond.push_back(naam); }
    void FoutlijstRegel(const std::string& regel) override { foutlijst.push_back(regel.substr(regel.find(": ") + 2)); }
    bool OpenenFictieveLabdas() override {
      ++fictieveLabdasGeopend;
      return true;
    }
  } vensters;
  platform::HaakBlok vensterBlok{vensters};
  std::vector<std::string>& getoond = vensters.getoond;
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
};

}  // namespace ormitra::proef
