#pragma once
// A clean problem for the engine tests: the new-problem defaults, English
// texts, rich-text output into a memory report, a recorder for the hooks.

#include <gtest/gtest.h>

#include "ormitra/engine/Rapport.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "platform/Koppeling.h"

namespace ormitra::proef {

class EngineProef : public ::testing::Test {
 protected:
  void SetUp() override {
    InitialiserenInvoer();
    TaalBasis = 20000;
    RTFUitvoer = true;
    UitvoerAfgesloten = false;
    UitvoerBestand = &rapport;
    UitvoerBestandsnaam = "proef.rtf";
    TonenUitvoerHaak = [this](const std::string& naam) { getoond.push_back(naam); };
    LengteVariant = 1;
    LengteWand = 10;
    BerekeningGestopt = false;
  }
  void TearDown() override {
    UitvoerBestand = nullptr;
    TonenUitvoerHaak = nullptr;
    UitvoerAfgesloten = false;
  }

  TGeheugenUitvoer rapport;
  std::vector<std::string> getoond;
  platform::OpnameKoppeling opname;
  platform::HaakBlok haak{opname};
};

}  // namespace ormitra::proef
