#pragma once
// What the result plot tests start from: the application and English
// texts with a temporary folder as the current folder, and a built-in
// example written there, read back as a project and run as the start button
// runs it, with a plain-text report.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/model/RTF.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "tests/ormitra/steun/Runresultaataanpassen.h"
#include "ormitra/run/Rekenstart.h"
#include "tests/ormitra/QtTestApplicatie.h"
#include "tests/support/TijdelijkeMap.h"

namespace ormitra::test {

// A window made for a test at the size given, kept when it closes so that
// the test can still look at it.
template <class V>
std::unique_ptr<V> TestVenster(int Breedte, int Hoogte) {
  auto v = std::make_unique<V>();
  v->setAttribute(Qt::WA_DeleteOnClose, false);
  v->resize(Breedte, Hoogte);
  return v;
}

// The current folder is the temporary folder map_ (named after Naam) from
// SetUp to TearDown.
class PlotMapTest : public ::testing::Test {
 protected:
  explicit PlotMapTest(const std::string& Naam) : map_(Naam) {}
  void SetUp() override {
    ZorgenVoorApplicatie();
    vorige_ = std::filesystem::current_path();
    std::filesystem::current_path(map_);
    TaalNummer = 2;
    TaalKeuze();
  }
  void TearDown() override { std::filesystem::current_path(vorige_); }

  TijdelijkeMap map_;
  std::filesystem::path vorige_;
};

// What a run of the input as it stands keeps with its results (phases,
// levels, wall), for a test that opens a result window without a run.
inline void ResultatenVanInvoer() {
  RunresultaatAanpassen([](TRekeninvoer& i) {
    i.AantalBouwfasen = AantalBouwfasen;
    i.Rekenopties.NiveausTovNAP = Rekenopties.NiveausTovNAP;
    i.Wand = Wand;
  });
}

// Voorbeeld writes the example as Project; call inside
// ASSERT_NO_FATAL_FAILURE so that a failed read or run stops the test.
// NaLezen sets the run options of the start dialog, which the project file
// does not hold.
inline void BerekenenVoorbeeld(void (*Voorbeeld)(), const std::string& Project,
                               const std::function<void()>& NaLezen = {}) {
  Voorbeeld();
  bool fout = true;
  InlezenProjectBestand(Project, fout);
  ASSERT_FALSE(fout);
  if (NaLezen) NaLezen();
  RTFUitvoer = false;
  MainForm.Databestand = Project;
  InstallerenRekenHaken();
  ASSERT_EQ(StartenBerekening(InvoerRecords, {Project}), TRekenUitkomst::Voltooid);
}

}  // namespace ormitra::test
