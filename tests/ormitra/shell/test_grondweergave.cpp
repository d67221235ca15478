// The soil layer window's picture and coefficient buttons and the level
// windows' picture button in the running program: each opens its window
// through the window directory, the windows read what the soil table shows,
// they go when their owner goes, and the project stays as it was.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <memory>
#include <vector>

#include "ShellTestHulp.h"
#include "ormitra/input/levels/VelstoKansVerdeling.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/engine/Labdas.h"
#include "ormitra/engine/Rekenrun.h"
#include "ormitra/invoer/Fasekopie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/plots/VelstoAfbeeldingKansFuncties.h"
#include "ormitra/plots/VelstoBerekendeLabdas.h"
#include "ormitra/plots/VelstoGrondVeerkarakteristiek.h"
#include "ormitra/plots/XYPlot.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterregister.h"

namespace ormitra::test {
namespace {

class SoilDisplayInProgram : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    Starten();
    VoorbeeldEenvoudig();
  }
  void TearDown() override {
    if (venster) venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    InitialiserenInvoer();
    WindowTest::TearDown();
  }
};

TEST_F(SoilDisplayInProgram, SoilWindowButtonsOpenTheWindowsAndTheProjectStays) {
  const std::string voor = ProjectbestandTekst();
  TVelstoInvoerScherm1_1* grond = OpenenVenster<TVelstoInvoerScherm1_1>(1);
  ASSERT_NE(grond, nullptr);
  ASSERT_TRUE(grond->Links.Veer->isEnabled());
  ASSERT_TRUE(grond->Rechts.Labdas->isEnabled());
  grond->Links.Veer->click();
  auto* veer = Venster<plots::TVelstoGrondVeerkarakteristiek1>(Vensternaam::VelstoGrondVeerkarakteristiek1);
  ASSERT_NE(veer, nullptr);
  EXPECT_TRUE(veer->Links);
  ASSERT_EQ(veer->sp_XYPlot1->Reeksen.size(), 1u);
  EXPECT_EQ(veer->sp_XYPlot1->Reeksen[0].Punten.size(), 4u);
  EXPECT_EQ(veer->ComboBox1->count(), grond->Links.Grid->RowCount() - 2);
  grond->Rechts.Labdas->click();
  auto* labdas = Venster<plots::TBerekendeLabdas>(Vensternaam::BerekendeLabdas);
  ASSERT_NE(labdas, nullptr);
  EXPECT_FALSE(labdas->Links);
  EXPECT_FALSE(labdas->Foutief);
  EXPECT_EQ(labdas->StringGrid1->RowCount(), grond->Rechts.Grid->RowCount());
  // The right side's picture replaces the left one.
  grond->Rechts.Veer->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  veer = Venster<plots::TVelstoGrondVeerkarakteristiek1>(Vensternaam::VelstoGrondVeerkarakteristiek1);
  ASSERT_NE(veer, nullptr);
  EXPECT_FALSE(veer->Links);
  EXPECT_TRUE(Meldingen().empty());
  // Cancel closes the soil window and its companions; nothing changed.
  haak.antwoorden.push_back(platform::Resultaat::Ja);
  grond->BitBtn2->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoGrondVeerkarakteristiek1).isNull());
  EXPECT_TRUE(Formvariabele(Vensternaam::BerekendeLabdas).isNull());
  EXPECT_TRUE(ProjectbestandTekst() == voor);
}

TEST_F(SoilDisplayInProgram, SpringPictureAndSoilTableShowTheSamePhase) {
  Rekenopties.GrondConstantAlleBouwfasen = false;
  ASSERT_GE(AantalBouwfasen, 2);
  TVelstoInvoerScherm1_1* grond = OpenenVenster<TVelstoInvoerScherm1_1>(1);
  grond->Links.Veer->click();
  auto* veer = Venster<plots::TVelstoGrondVeerkarakteristiek1>(Vensternaam::VelstoGrondVeerkarakteristiek1);
  ASSERT_NE(veer, nullptr);
  grond->Links.Tabs->TabIndex(1);
  EXPECT_EQ(veer->BouwfaseNr, 2);
  veer->TabSet1->TabIndex(0);
  EXPECT_EQ(grond->Links.Tabs->TabIndex(), 0);
  // The other side's tabs leave the left picture alone.
  grond->TabbedNotebook1->setCurrentIndex(1);
  grond->Rechts.Tabs->TabIndex(1);
  EXPECT_EQ(veer->BouwfaseNr, 1);
}

// Under a sloping surface the neutral coefficient of a layer is taken at
// the layer's middle, and the last layer reaches the wall toe. The soil
// window raises its counts while it is open, and the coefficient window took
// the last layer's bottom from the untyped row below it (depth 0): the
// simple example's sand from 7 m to the toe at 22 m had its middle at 3.5 m
// and K0 1.11 where the run takes 14.5 m. The window shows what the run
// computes for the last, a middle and a single layer, and names the straight
// planes the slope takes.
TEST_F(SoilDisplayInProgram, CalculatedCoefficientsUnderASlopeAreTheRunsForEveryLayer) {
  struct Geval {
    const char* naam;
    std::vector<double> toppen;  // the right side's layers, from the top
  };
  const Geval gevallen[] = {
      {"clay and sand: the last layer", {0, 7}},
      {"clay, sand and clay: a middle one", {0, 7, 15}},
      {"one sand layer", {0}},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    VoorbeeldEenvoudig();
    Rekenopties.HellendeWandMaaiveld = true;
    ASSERT_TRUE(Grondinvoer.GekromdePassieveGlijvlakken);
    for (int p = 1; p <= AantalFasen(); ++p) Peilen.MaaiveldHellingRechts[p] = 10;
    const int n = static_cast<int>(g.toppen.size()) - 1;  // the count at rest
    for (int r = 0; r <= n; ++r) {
      Grondlagen.LaagDiepteRechts[1][r] = g.toppen[r];
      const bool zand = r % 2 == 1 || n == 0;
      Grondlagen.GewichtDroogRechts[1][r] = zand ? 18 : 16;
      Grondlagen.GewichtNatRechts[1][r] = zand ? 20 : 18;
      Grondlagen.PhiRechts[1][r] = zand ? 30 : 20;
      Grondlagen.DeltaActiefRechts[1][r] = zand ? 20 : 10;
      Grondlagen.DeltaPassiefRechts[1][r] = zand ? -20 : -10;
      Grondlagen.CohesieRechts[1][r] = zand ? 0 : 8;
    }
    for (int p = 1; p <= MaxBouwfasen; ++p) Grondlagen.AantalLagenRechts[p] = n;
    // The soil of phase 1 in every phase, as a read of the project gives it.
    KopierenGrondNaarAlleBouwfasen();
    // The run's coefficients, by the run's routine over the run's record.
    const auto Run = std::make_unique<TRekenrun>();
    Run->Invoer.Vullen(InvoerRecords);
    bool fout = true;
    std::string melding;
    LabdasAlleFasen(*Run, fout, &melding);
    ASSERT_FALSE(fout) << melding;
    TVelstoInvoerScherm1_1* grond = OpenenVenster<TVelstoInvoerScherm1_1>(1);
    ASSERT_NE(grond, nullptr);
    grond->Rechts.Labdas->click();
    auto* labdas = Venster<plots::TBerekendeLabdas>(Vensternaam::BerekendeLabdas);
    ASSERT_NE(labdas, nullptr);
    EXPECT_FALSE(labdas->Foutief);
    EXPECT_EQ(labdas->Label2->text().toStdString(), ResourceLocalizer::GetString(1512));
    ASSERT_EQ(labdas->StringGrid1->RowCount(), n + 3);
    // Each coefficient as the window formats it, to its three digits.
    const auto& lagen = Run->Invoer.Grondlagen;
    for (int l = 0; l <= n; ++l) {
      SCOPED_TRACE(l);
      for (auto [kolom, tabel] : {std::pair{1, &lagen.LabdaActiefRechts}, std::pair{2, &lagen.LabdaNeutraalRechts},
                                  std::pair{3, &lagen.LabdaPassiefRechts}})
        EXPECT_EQ(labdas->StringGrid1->Cells(kolom, l + 2), FormaterenGetal((*tabel)[1][l], 9, 9, 3)) << kolom;
    }
    // The sand down to the toe: K0 taken at its middle, 14.5 m, not 3.5 m.
    if (n == 1) {
      EXPECT_EQ(labdas->StringGrid1->Cells(2, 3), FormaterenGetal(0.735, 9, 9, 3));
    }
    venster->SluitenAlleKindvensters();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(Formvariabele(Vensternaam::BerekendeLabdas).isNull());
  }
  EXPECT_TRUE(Meldingen().empty());
}

TEST_F(SoilDisplayInProgram, ParameterWindowPictureButtonOpensThePlotsItOwns) {
  Rekenopties.ProbabilistischeBerekening = true;
  LinkerZijdeKansverdeling = true;
  Peilen.CodeVerdelingGrondwaterLinks = 1;
  Peilen.GrondwaterstandLinksSigma[1] = 0.5;
  auto* parameters = new TVelstoKansVerdelingsFuncties1();
  ASSERT_TRUE(parameters->BitBtn4->isEnabled());
  parameters->BitBtn4->click();
  auto* plot = Venster<plots::TVelstoAfbeeldingKansFuncties1>(Vensternaam::VelstoAfbeeldingKansFuncties1);
  ASSERT_NE(plot, nullptr);
  EXPECT_EQ(plot->Panelen[0].Plot->Reeksen[0].Punten.size(), 100u);
  delete parameters;
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoAfbeeldingKansFuncties1).isNull());
}

}  // namespace
}  // namespace ormitra::test
