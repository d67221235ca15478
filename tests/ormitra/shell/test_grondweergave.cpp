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

#include "ShellTestHulp.h"
#include "ormitra/input/levels/VelstoKansVerdeling.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/invoer/Invoerrecords.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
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
