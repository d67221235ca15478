#pragma once
// A test that runs projects made from a built-in example as the start dialog
// runs them (VoorbeeldMap.h), and what such tests read back of a run: the
// plain report, a phase's node tables against the phase before, the largest
// values of the last computed state.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Projecten.h"
#include "VoorbeeldMap.h"
#include "ormitra/engine/Rapport.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/engine/Runtoestand.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/RTF.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/run/Runuitkomst.h"
#include "platform/Koppeling.h"
#include "tests/ormitra/run/KnoopTabellen.h"
#include "tests/support/Golden.h"

namespace ormitra::testprojecten {

class TRekenProef : public TVoorbeeldMapProef {
 public:
  // The simple example (or the project Naam the test made) read, changed by
  // Aanpassen and run with the phi-c it ticked (phiC_); the messages the run gives are kept in meldingen_.
  TRekenUitkomst Rekenen(const std::function<void()>& Aanpassen, const char* Naam = "ExampleSimple.ormjob") {
    const std::string bestand = (map_ / Naam).string();
    bool fout = true;
    InlezenProjectBestand(bestand, fout);
    EXPECT_FALSE(fout);
    Aanpassen();
    VastleggenInstellingen();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = getalformaat_;
    RTFUitvoer = false;
    MainForm.Databestand = bestand;
    platform::OpnameKoppeling opname;
    platform::HaakBlok blok(opname);
    const TRekenUitkomst uitkomst = StartenBerekening(InvoerRecords, {bestand, phiC_});
    meldingen_.clear();
    for (const auto& m : opname.meldingen) meldingen_.push_back(m.tekst);
    return uitkomst;
  }

  // The lines of the plain-text report of the last run.
  std::vector<std::string> Rapport() const { return golden::Regels(golden::LezenRapport(RapportnaamRun(), map_)); }

  // The phi-c reduction the start dialog hands the next run.
  bool phiC_ = false;
  std::vector<std::string> meldingen_;
  // The report's numbers: 0 in exponent notation, 1 with three decimals.
  int getalformaat_ = 0;

 protected:
  // The folder's name begins with Map; the simple example is written there.
  explicit TRekenProef(const std::string& Map) : TVoorbeeldMapProef(Map, VoorbeeldEenvoudig) {}
};

// The plain report's phase Fase checked against the phase before it, pass by
// pass: every node prints what it printed there, and every anchor on the
// right carries nothing (Ankers of them, where given). Returns how many
// passes print the phase.
inline int FaseHoudtToestand(const std::vector<std::string>& regels, int Fase, int Ankers = -1) {
  const test::TKnoopTabellen tabellen = test::KnoopTabellenRapport(regels);
  const auto krachten = test::KrachtenRapport(regels);
  int passen = 0;
  for (const auto& [sleutel, rijen] : tabellen) {
    if (sleutel[2] != Fase) continue;
    ++passen;
    SCOPED_TRACE(testing::Message() << "pass " << sleutel[0]);
    const auto& ankers = krachten.at(sleutel).AnkersRechts;
    if (Ankers >= 0) {
      EXPECT_EQ(ankers.size(), static_cast<std::size_t>(Ankers));
    }
    for (const double a : ankers) EXPECT_EQ(a, 0.0);
    const auto& voor = tabellen.at({sleutel[0], sleutel[1], Fase - 1});
    EXPECT_EQ(rijen.size(), voor.size());
    for (std::size_t i = 0; i < std::min(rijen.size(), voor.size()); ++i)
      for (std::size_t j = 0; j < rijen[i].size(); ++j) EXPECT_EQ(rijen[i][j], voor[i][j]) << "node " << i << ", column " << j;
    // The phase before moved the wall: the two tables agree on a wall that
    // moved.
    EXPECT_GT(std::fabs(voor.front()[1]), 1.0);
  }
  return passen;
}

// The largest displacement and the largest moments either way of the run's
// last computed state.
struct TGrootsten {
  double Verplaatsing = 0, MomentMax = -HUGE_VAL, MomentMin = HUGE_VAL;
};
inline TGrootsten Grootsten(TRekenrun& R) {
  TGrootsten g;
  for (int i = 0; i <= R.Toestand.AantalKnopen[R.Toestand.LengteVariant]; ++i) {
    g.Verplaatsing = std::max(g.Verplaatsing, std::fabs(R.Knoop.Knopen.VerplaatsingMoot[i]));
    g.MomentMax = std::max(g.MomentMax, R.Knoop.MomentMoot[i]);
    g.MomentMin = std::min(g.MomentMin, R.Knoop.MomentMoot[i]);
  }
  return g;
}

}  // namespace ormitra::testprojecten
