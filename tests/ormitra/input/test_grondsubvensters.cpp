// The small windows the soil layer window opens, driven offscreen by object
// name with the user replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"
#include "ormitra/input/soil/Grondsubvensters.h"
#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoBeddingConstante.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/soil/VelstoLaagWaarden.h"
#include "ormitra/input/soil/VelstoOverconsolidatie.h"
#include "ormitra/input/soil/VelstoSchelpfactor.h"
#include "ormitra/input/soil/VelstoTriLineair.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

constexpr TVensterNaam Namen[] = {TVelstoTriLineair::FormNaam, TAardBevingsBelastingEurocode8::FormNaam, Vensternaam::VelstoInvoerScherm1_1};

class SoilSubWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    RegistrerenAangemeldeVensters();
  }
  void TearDown() override {
    for (TVensterNaam n : Namen) delete Formvariabele(n).data();
    InitialiserenInvoer();
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  static bool Open(TVensterNaam naam) { return !Formvariabele(naam).isNull(); }
  // Types Tekst into the editor of cell (c, r).
  static void Typen(TStringGrid* g, int c, int r, const QString& tekst) {
    g->ZettenHuidigeCel(c, r);
    g->editItem(g->item(r, c));
    QLineEdit* e = g->Editor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    for (QChar ch : tekst) Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
  }

  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

// ---- tri-linear break points ----------------------------------------------

TEST_F(SoilSubWindow, BreakPointsAreStoredAndOnlyTheFirstFailureShown) {
  struct Geval {
    const char *a, *b;
    int fout;  // 0: OK closes
    double opgeslagenA, opgeslagenB;
  } const gevallen[] = {
      {"0.5", "0.8", 0, 0.5, 0.8},       // the new-problem values
      {"0.8", "0.8", 1523, 0.25, 0.75},  // A = B
      {"0", "0", 1521, 0.25, 0.75},      // only the first failing check
      {"0.5", "-1", 1522, 0.25, 0.75},
      {"0.9", "0.2", 1523, 0.25, 0.75},
      {"0.5", "1.5", 0, 0.5, 1.5},  // no upper bound
  };
  // A refused OK leaves both points as they were before it.
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    Grondinvoer.TriLineairKnikpuntA = 0.25;
    Grondinvoer.TriLineairKnikpuntB = 0.75;
    auto* v = OpenenVenster<TVelstoTriLineair>();
    v->Edit1->setText(g.a);
    v->Edit2->setText(g.b);
    v->BitBtn1->click();
    EXPECT_DOUBLE_EQ(Grondinvoer.TriLineairKnikpuntA, g.opgeslagenA) << g.a << " " << g.b;
    EXPECT_DOUBLE_EQ(Grondinvoer.TriLineairKnikpuntB, g.opgeslagenB) << g.a << " " << g.b;
    if (g.fout == 0) {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_FALSE(Open(TVelstoTriLineair::FormNaam));
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(g.fout)});
      ASSERT_TRUE(Open(TVelstoTriLineair::FormNaam));
      // Cancel after the refused OK puts back what the window found.
      v->BitBtn2->click();
      EXPECT_FALSE(Open(TVelstoTriLineair::FormNaam));
      EXPECT_DOUBLE_EQ(Grondinvoer.TriLineairKnikpuntA, 0.25);
      EXPECT_DOUBLE_EQ(Grondinvoer.TriLineairKnikpuntB, 0.75);
    }
  }
  // An empty field is no number: refused as leaving it refuses it, the
  // earlier value back in it; no check reads it as 0.
  rec.meldingen.clear();
  Grondinvoer.TriLineairKnikpuntA = 0.25;
  auto* v = OpenenVenster<TVelstoTriLineair>();
  const QString voor = v->Edit1->text();
  v->Edit1->setText("");
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{"Point A [-]: a number is expected. The earlier value is kept."});
  EXPECT_EQ(v->Edit1->text(), voor);
  EXPECT_DOUBLE_EQ(Grondinvoer.TriLineairKnikpuntA, 0.25);
  EXPECT_TRUE(Open(TVelstoTriLineair::FormNaam));
}

TEST_F(SoilSubWindow, BreakPointsDropLetters) {
  auto* v = OpenenVenster<TVelstoTriLineair>();
  v->Edit1->setText("0x.6");
  EXPECT_EQ(v->Edit1->text(), "0.6");
  v->BitBtn1->click();
  EXPECT_DOUBLE_EQ(Grondinvoer.TriLineairKnikpuntA, 0.6);
}

// ---- earthquake ------------------------------------------------------------

// A project with the earthquake option off, in EN 1997 mode, with a phases.
void EurocodeProject(int a) {
  Rekenopties.KlassiekeCoefficienten = false;
  AantalBouwfasen = a;
  AardbevingsBelasting.Aanwezig = false;
  AardbevingsBelasting.AantalBouwfasenZonderAardbeving = 0;
}

TEST_F(SoilSubWindow, SwitchingOnCopiesTheLastPhaseOnceAndCancelUndoesIt) {
  EurocodeProject(3);
  Grondlagen.AantalLagenLinks[3] = 2;
  Grondlagen.CohesieLinks[3][2] = 4.5;
  Grondlagen.AantalLagenLinks[4] = 0;
  Grondlagen.CohesieLinks[4][2] = 9;
  auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
  ASSERT_TRUE(v->CheckBox4->isEnabled());
  v->CheckBox4->setChecked(true);
  EXPECT_TRUE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AardbevingsBelasting.AantalBouwfasenZonderAardbeving, 3);
  EXPECT_EQ(AantalBouwfasen, 4);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[4], 2);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieLinks[4][2], 4.5);

  v->CheckBox4->setChecked(false);
  EXPECT_FALSE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AantalBouwfasen, 3);

  v->CheckBox4->setChecked(true);
  v->BitBtn2->click();
  EXPECT_FALSE(Open(TAardBevingsBelastingEurocode8::FormNaam));
  EXPECT_FALSE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AantalBouwfasen, 3);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[4], 0);
}

TEST_F(SoilSubWindow, SwitchingOnWithTwentyFivePhasesIsRefused) {
  EurocodeProject(MaxBouwfasen);
  auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
  v->CheckBox4->setChecked(true);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(5850)});
  EXPECT_FALSE(v->CheckBox4->isChecked());
  EXPECT_FALSE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AantalBouwfasen, MaxBouwfasen);
  // One phase fewer leaves room.
  rec.meldingen.clear();
  AantalBouwfasen = MaxBouwfasen - 1;
  v->CheckBox4->setChecked(true);
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_EQ(AantalBouwfasen, MaxBouwfasen);
}

TEST_F(SoilSubWindow, OpeningWithTheOptionOnCopiesNothing) {
  EurocodeProject(2);
  AardbevingsBelasting.Aanwezig = true;
  AardbevingsBelasting.AantalBouwfasenZonderAardbeving = 2;
  AantalBouwfasen = 3;
  Grondlagen.CohesieLinks[2][0] = 1;
  Grondlagen.CohesieLinks[3][0] = 7;  // edited in the earthquake phase
  auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
  EXPECT_TRUE(v->CheckBox4->isChecked());
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieLinks[3][0], 7);
  EXPECT_EQ(AantalBouwfasen, 3);
  // A classic project shows the switch disabled and clear.
  delete v;
  Rekenopties.KlassiekeCoefficienten = true;
  v = OpenenVenster<TAardBevingsBelastingEurocode8>();
  EXPECT_FALSE(v->CheckBox4->isEnabled());
  EXPECT_FALSE(v->CheckBox4->isChecked());
  EXPECT_TRUE(AardbevingsBelasting.Aanwezig);
}

TEST_F(SoilSubWindow, EarthquakeParametersAreChecked) {
  struct Geval {
    const char *agR, *S, *gI;
    int fout;
  } const gevallen[] = {
      {"0", "0", "1", 1874},  // agR 0 and S 0: the agR message only
      {"1", "0", "1", 1875},
      {"1", "1", "-2", 1876},
      {"2.5", "1.2", "1.1", 0},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    EurocodeProject(1);
    AardbevingsBelasting.ReferentiePiekversnelling = 3;
    AardbevingsBelasting.Grondfactor = 1.5;
    auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
    v->Edit1->setText(g.agR);
    v->Edit2->setText(g.S);
    v->Edit4->setText(g.gI);
    v->BitBtn1->click();
    // A refused OK leaves the record as it was before it.
    EXPECT_DOUBLE_EQ(AardbevingsBelasting.ReferentiePiekversnelling, g.fout == 0 ? TekstNaarGetal(g.agR) : 3);
    if (g.fout == 0) {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_FALSE(Open(TAardBevingsBelastingEurocode8::FormNaam));
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(g.fout)});
      ASSERT_TRUE(Open(TAardBevingsBelastingEurocode8::FormNaam));
      v->BitBtn2->click();
      EXPECT_DOUBLE_EQ(AardbevingsBelasting.ReferentiePiekversnelling, 3);
      EXPECT_DOUBLE_EQ(AardbevingsBelasting.Grondfactor, 1.5);
    }
  }
}

TEST_F(SoilSubWindow, CohesionWarningReadsTheDataPerPhase) {
  const std::string links = Tekst(2472) + " (" + Tekst(527) + ")", rechts = Tekst(2472) + " (" + Tekst(528) + ")";
  struct Geval {
    int fase;         // the phase with cohesion (0: none)
    bool l, r;        // on which sides
    int laterRechts;  // a later phase with cohesion on the right (0: none)
    std::vector<std::string> meldingen;
  } const gevallen[] = {
      {0, false, false, 0, {}},
      {2, false, true, 0, {rechts}},
      // Both sides of one phase warn; the scan stops after that phase.
      {1, true, true, 3, {links, rechts}},
      {2, true, false, 3, {links}},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    InitialiserenInvoer();
    EurocodeProject(3);
    AardbevingsBelasting.Aanwezig = true;
    AardbevingsBelasting.AantalBouwfasenZonderAardbeving = 3;
    AantalBouwfasen = 4;
    for (int p = 1; p <= 4; ++p) {
      Grondlagen.AantalLagenLinks[p] = Grondlagen.AantalLagenRechts[p] = 1;  // rows 0 and 1
      // Beyond the layers of the phase cohesion never counts.
      Grondlagen.CohesieLinks[p][2] = Grondlagen.CohesieRechts[p][2] = 5;
    }
    if (g.fase) {
      Grondlagen.CohesieLinks[g.fase][1] = g.l ? 2 : 0;
      Grondlagen.CohesieRechts[g.fase][1] = g.r ? 2 : 0;
    }
    if (g.laterRechts) Grondlagen.CohesieRechts[g.laterRechts][0] = 3;
    auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), g.meldingen) << g.fase;
    EXPECT_FALSE(Open(TAardBevingsBelastingEurocode8::FormNaam));
  }
}

TEST_F(SoilSubWindow, PerviousFlagPerLayerToggles) {
  EurocodeProject(2);
  Grondlagen.AantalLagenLinks[2] = 2;    // three layers
  Grondlagen.AantalLagenRechts[2] = -1;  // none
  AardbevingsBelasting.DynamischDoorlatendLinks[1] = true;
  auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
  EXPECT_EQ(v->StringGrid1->RowCount(), 4);
  EXPECT_EQ(v->StringGrid1->Cells(0, 3), "  3");
  // No layers: one unnumbered row whose cell still toggles flag 1.
  EXPECT_EQ(v->StringGrid2->RowCount(), 2);
  EXPECT_EQ(v->StringGrid2->Cells(0, 1), "");
  v->GridMouseDown(true, 1, 2);
  EXPECT_FALSE(AardbevingsBelasting.DynamischDoorlatendLinks[1]);
  v->GridMouseDown(true, 0, 3);  // the number column: nothing
  EXPECT_TRUE(AardbevingsBelasting.DynamischDoorlatendLinks[2]);
  const bool rechts = AardbevingsBelasting.DynamischDoorlatendRechts[0];
  v->GridMouseDown(false, 1, 1);
  EXPECT_NE(AardbevingsBelasting.DynamischDoorlatendRechts[0], rechts);
  v->BitBtn2->click();
  EXPECT_TRUE(AardbevingsBelasting.DynamischDoorlatendLinks[1]);
  EXPECT_EQ(AardbevingsBelasting.DynamischDoorlatendRechts[0], rechts);
}

TEST_F(SoilSubWindow, EarthquakeSwitchBlinks) {
  auto* v = OpenenVenster<TAardBevingsBelastingEurocode8>();
  EXPECT_EQ(v->Timer1->interval(), 500);
  v->Timer1Timer();
  EXPECT_EQ(v->CheckBox4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  v->Timer1Timer();
  EXPECT_EQ(v->CheckBox4->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// ---- reached from the soil window, identity, names and look ---------------

TEST_F(SoilSubWindow, SoilWindowButtonsOpenTheWindows) {
  EurocodeProject(2);
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = true;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  ASSERT_TRUE(grond->Button5->isEnabled());
  grond->Button5->click();
  EXPECT_TRUE(Open(TVelstoTriLineair::FormNaam));
  ASSERT_TRUE(grond->BitBtn7->isEnabled());
  grond->BitBtn7->click();
  auto* v = Venster<TAardBevingsBelastingEurocode8>(TAardBevingsBelastingEurocode8::FormNaam);
  ASSERT_NE(v, nullptr);
  // The switch re-captions the soil window's button; the side follows.
  v->CheckBox4->setChecked(true);
  EXPECT_TRUE(grond->BitBtn7->text().startsWith(QString::fromUtf8("\u2714")));
  v->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_EQ(grond->TabbedNotebook1->currentIndex(), 1);
  // The copied phase's counts are lowered with the others when the soil
  // window closes.
  const int rust = RustAantalLagen(true, 2);
  grond->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Open(TAardBevingsBelastingEurocode8::FormNaam));
  EXPECT_EQ(Grondlagen.AantalLagenLinks[3], rust);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[2], rust);
}

// The open soil window follows the earthquake switch at once: a phase tab
// comes and goes on both pages and in the copy panel, the copied phase takes
// what the table showed but had not stored, and Cancel of the soil window
// still puts back the phase count, the switch and every layer.
TEST_F(SoilSubWindow, SoilWindowTabsFollowTheEarthquakeSwitch) {
  EurocodeProject(2);
  Rekenopties.GrondConstantAlleBouwfasen = false;
  for (int p = 1; p <= 3; ++p) {
    Grondlagen.AantalLagenLinks[p] = 1;
    Grondlagen.AantalLagenRechts[p] = 1;
    Grondlagen.CohesieLinks[p][0] = p;
  }
  const TGrondlagen rust = Grondlagen;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(2);
  grond->NetGeopend = false;
  ASSERT_EQ(grond->Links.Tabs->Aantal(), 2);
  ASSERT_EQ(grond->Links.Tabs->TabIndex(), 1);
  Typen(grond->Links.Grid, 8, 2, "6");  // cohesion of layer 1, phase 2, not stored yet
  grond->BitBtn7->click();
  auto* aard = Venster<TAardBevingsBelastingEurocode8>(TAardBevingsBelastingEurocode8::FormNaam);
  ASSERT_NE(aard, nullptr);

  aard->CheckBox4->setChecked(true);
  for (TGrondPagina* p : {&grond->Links, &grond->Rechts}) {
    EXPECT_EQ(p->Tabs->Aantal(), 3);
    EXPECT_EQ(p->Tabs->TabIndex(), 1);
  }
  EXPECT_EQ(grond->ComboBox1->count(), 3);
  EXPECT_EQ(grond->ComboBox2->count(), 3);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieLinks[2][0], 6);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieLinks[3][0], 6);
  // The new phase shows its copy with the extra empty row of the window.
  grond->Links.Tabs->TabIndex(2);
  EXPECT_EQ(grond->Links.Grid->RowCount(), 2 + 2);
  EXPECT_DOUBLE_EQ(TekstNaarGetal(grond->Links.Grid->Cells(8, 2)), 6);
  EXPECT_EQ(grond->BouwfaseNr, 3);
  Typen(grond->Links.Grid, 8, 2, "9");

  // Off again while the earthquake phase is shown: its tab goes and the
  // last regular phase is shown.
  aard->CheckBox4->setChecked(false);
  EXPECT_EQ(grond->Links.Tabs->Aantal(), 2);
  EXPECT_EQ(grond->Rechts.Tabs->Aantal(), 2);
  EXPECT_EQ(grond->Links.Tabs->TabIndex(), 1);
  EXPECT_EQ(grond->ComboBox1->count(), 2);
  EXPECT_DOUBLE_EQ(TekstNaarGetal(grond->Links.Grid->Cells(8, 2)), 6);
  EXPECT_TRUE(grond->BitBtn7->text().startsWith(QString::fromUtf8("\u2716")));

  aard->CheckBox4->setChecked(true);
  aard->BitBtn1->click();
  EXPECT_FALSE(Open(TAardBevingsBelastingEurocode8::FormNaam));
  EXPECT_EQ(grond->Links.Tabs->Aantal(), 3);
  rec.antwoorden.push_back(platform::Resultaat::Ja);  // the "without saving?" question
  grond->BitBtn2->click();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Open(Vensternaam::VelstoInvoerScherm1_1));
  EXPECT_FALSE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AantalBouwfasen, 2);
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(Grondlagen.AantalLagenLinks[p], rust.AantalLagenLinks[p]) << p;
    EXPECT_EQ(Grondlagen.AantalLagenRechts[p], rust.AantalLagenRechts[p]) << p;
    EXPECT_DOUBLE_EQ(Grondlagen.CohesieLinks[p][0], rust.CohesieLinks[p][0]) << p;
    EXPECT_FALSE(VerhoogdeLaagAantallen.Links[p]) << p;
  }
}

// One phase shows no tabs; switching the earthquake on gives two.
TEST_F(SoilSubWindow, OnePhaseSoilWindowGetsTabsWithTheEarthquakePhase) {
  EurocodeProject(1);
  Rekenopties.GrondConstantAlleBouwfasen = false;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  EXPECT_TRUE(grond->Links.Tabs->isHidden());
  grond->BitBtn7->click();
  auto* aard = Venster<TAardBevingsBelastingEurocode8>(TAardBevingsBelastingEurocode8::FormNaam);
  ASSERT_NE(aard, nullptr);
  aard->CheckBox4->setChecked(true);
  EXPECT_FALSE(grond->Links.Tabs->isHidden());
  EXPECT_EQ(grond->Rechts.Tabs->Aantal(), 2);
  EXPECT_FALSE(grond->ComboBox1->isHidden());
  EXPECT_EQ(grond->Label6->text().toStdString(), Tekst(1473));
  aard->BitBtn2->click();
  EXPECT_EQ(AantalBouwfasen, 1);
  EXPECT_TRUE(grond->Links.Tabs->isHidden());
  EXPECT_EQ(grond->Label6->text().toStdString(), Tekst(1472));
}

TEST_F(SoilSubWindow, OpenAndOkLeaveTheProjectUnchanged) {
  NalopenVoorbeelden(
      [] {
        Grondinvoer.TriLineairKnikpuntA = 0.123456789;
        Grondinvoer.TriLineairKnikpuntB = 0.987654321;
        AardbevingsBelasting.ReferentiePiekversnelling = 1.23456789;
        AardbevingsBelasting.Grondfactor = 1.0000005;
        AardbevingsBelasting.Invloedsfactor = 1.2345678;
        AardbevingsBelasting.VersnellingsVerhouding = 0.45678912;
      },
      {[this] {
         rec.meldingen.clear();
         OpenenVenster<TVelstoTriLineair>()->BitBtn1->click();
         EXPECT_TRUE(Meldingen().empty());
       },
       [this] {
         // The earthquake example has cohesion: its warnings do not stop OK.
         rec.meldingen.clear();
         OpenenVenster<TAardBevingsBelastingEurocode8>()->BitBtn1->click();
         for (const auto& m : rec.meldingen) EXPECT_EQ(m.soort, platform::MeldingSoort::Waarschuwing) << m.tekst;
         EXPECT_FALSE(Open(TAardBevingsBelastingEurocode8::FormNaam));
       }});
}

TEST_F(SoilSubWindow, AccessibleAndRendered) {
  bool fout = false;
  VoorbeeldAardbeving(fout);
  ASSERT_FALSE(fout);
  const struct {
    QWidget* venster;
    const char* bestand;
  } vensters[] = {{OpenenVenster<TVelstoTriLineair>(), "venster-trilineair.png"}, {OpenenVenster<TAardBevingsBelastingEurocode8>(), "venster-aardbeving.png"}};
  for (const auto& w : vensters) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w.venster), QStringList{}) << w.bestand;
    EXPECT_TRUE(testbeeld::Getekend(w.venster));
  }
  EXPECT_EQ(Formvariabele(TVelstoTriLineair::FormNaam)->windowTitle(), "TriLinearStiffnessProperties");
  EXPECT_EQ(Formvariabele(TAardBevingsBelastingEurocode8::FormNaam)->windowTitle(), "Parameters EN 1998-1 and EN 1998-5");
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

// ---- standard deviations and extra stresses --------------------------------

class LayerValues : public SoilSubWindow {
 protected:
  void SetUp() override {
    SoilSubWindow::SetUp();
    AantalBouwfasen = 3;
    Rekenopties.GrondConstantAlleBouwfasen = false;
    for (int p = 1; p <= 3; ++p) {
      Grondlagen.AantalLagenLinks[p] = 2;   // three layers
      Grondlagen.AantalLagenRechts[p] = 1;  // two layers
    }
  }
  void TearDown() override {
    for (TVensterNaam n : {Vensternaam::VelstoLabdaProb1, Vensternaam::VelstoExtraGrWat1}) delete Formvariabele(n).data();
    SoilSubWindow::TearDown();
  }
};

TEST_F(LayerValues, DeviationBelowZeroNamesPhaseSideAndLayer) {
  const std::string fase3 = Tekst(1482) + "3";
  struct Geval {
    bool constant;
    bool links;
    int kolom, fase, laag;  // the negative value
    std::string tekst;
  } const gevallen[] = {
      {false, false, 5, 3, 2, Tekst(1491) + "2" + Tekst(1497) + fase3 + Tekst(1493)},
      {false, true, 5, 3, 2, Tekst(1491) + "2" + Tekst(1492) + fase3 + Tekst(1493)},
      {false, true, 1, 3, 1, Tekst(1483) + fase3 + Tekst(1484) + "1" + Tekst(1485)},
      {false, false, 2, 3, 1, Tekst(1486) + fase3 + Tekst(1484) + "1" + Tekst(1494)},
      {false, true, 3, 3, 3, Tekst(1487) + "3" + Tekst(1488) + fase3 + Tekst(1489)},
      {false, false, 4, 3, 1, Tekst(1496) + "1" + Tekst(1488) + fase3 + Tekst(1495)},
      {false, true, 4, 3, 1, Tekst(1490) + "1" + Tekst(1488) + fase3 + Tekst(1489)},
      // The same soil in all phases: phase 1 only, no phase part.
      {true, false, 5, 1, 2, Tekst(1491) + "2" + Tekst(1497) + Tekst(1493)},
      {true, false, 5, 3, 2, ""},
  };
  const std::array<LAAG TGrondlagen::*, 5> links = {&TGrondlagen::GewichtDroogSigmaLinks, &TGrondlagen::GewichtNatSigmaLinks,
                                                    &TGrondlagen::PhiSigmaLinks, &TGrondlagen::DeltaSigmaLinks,
                                                    &TGrondlagen::CohesieSigmaLinks};
  const std::array<LAAG TGrondlagen::*, 5> rechts = {
      &TGrondlagen::GewichtDroogSigmaRechts, &TGrondlagen::GewichtNatSigmaRechts, &TGrondlagen::PhiSigmaRechts,
      &TGrondlagen::DeltaSigmaRechts, &TGrondlagen::CohesieSigmaRechts};
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    Rekenopties.GrondConstantAlleBouwfasen = g.constant;
    const TGrondlagen schoon = Grondlagen;
    (Grondlagen.*(g.links ? links : rechts)[g.kolom - 1])[g.fase][g.laag - 1] = -0.001;
    auto* v = OpenenStandaardAfwijkingen();
    // A zero is accepted; the value is in a phase that is not shown.
    v->BitBtn1->click();
    if (g.tekst.empty()) {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_FALSE(Open(Vensternaam::VelstoLabdaProb1));
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.tekst});
      EXPECT_TRUE(Open(Vensternaam::VelstoLabdaProb1));
    }
    Grondlagen = schoon;
  }
}

TEST_F(LayerValues, OnlyTheFirstFailureInPhaseSideLayerColumnOrder) {
  Grondlagen.CohesieSigmaLinks[2][2] = -1;
  Grondlagen.GewichtDroogSigmaRechts[2][0] = -1;
  Grondlagen.PhiSigmaLinks[3][0] = -1;
  auto* v = OpenenStandaardAfwijkingen();
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1491) + "3" + Tekst(1492) + Tekst(1482) + "2" + Tekst(1493)});
}

TEST_F(LayerValues, CopyAndCancelLeaveTheLayerCountsAlone) {
  Grondlagen.AantalLagenLinks[1] = 3;  // four layers
  Grondlagen.AantalLagenLinks[2] = 1;  // two layers
  for (int i = 0; i < 4; ++i) Grondlagen.CohesieSigmaLinks[1][i] = i + 1;
  Grondlagen.CohesieSigmaLinks[2][5] = 42;
  const TGrondlagen voor = Grondlagen;
  auto* v = OpenenStandaardAfwijkingen();
  v->ComboBox1->setCurrentIndex(0);
  v->ComboBox2->setCurrentIndex(1);
  EXPECT_FALSE(v->BitBtn4->isEnabled());  // no side ticked yet
  v->CheckBox1->setChecked(true);
  ASSERT_TRUE(v->BitBtn4->isEnabled());
  v->BitBtn4->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1498)});
  EXPECT_EQ(Grondlagen.AantalLagenLinks, voor.AantalLagenLinks);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[2][i], i + 1);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[2][5], 42);
  // Meanwhile the soil window adds a layer; Cancel restores the values only.
  Grondlagen.AantalLagenLinks[3] = 4;
  rec.antwoorden = {platform::Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_FALSE(Open(Vensternaam::VelstoLabdaProb1));
  EXPECT_EQ(Grondlagen.AantalLagenLinks[3], 4);
  EXPECT_EQ(Grondlagen.CohesieSigmaLinks, voor.CohesieSigmaLinks);
}

TEST_F(LayerValues, TypedValuesSurvivePageAndPhaseChanges) {
  auto* v = OpenenStandaardAfwijkingen();
  Typen(v->Links.Grid, 3, 2, "2.5");
  EXPECT_DOUBLE_EQ(Grondlagen.PhiSigmaLinks[1][0], 0);  // typing stores nothing
  v->TabbedNotebook1->setCurrentIndex(1);
  EXPECT_DOUBLE_EQ(Grondlagen.PhiSigmaLinks[1][0], 2.5);
  Typen(v->Rechts.Grid, 5, 3, "4");
  v->Rechts.Tabs->TabIndex(2);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaRechts[1][1], 4);
  EXPECT_EQ(v->BouwfaseNr, 3);
  Typen(v->Rechts.Grid, 5, 2, "7");
  v->BitBtn1->click();
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaRechts[3][0], 7);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaRechts[1][0], 0);
}

// The pages' tabs may show different phases: each grid shows and stores its
// own tab's phase across page switches, and OK writes exactly the two typed
// values into the project (every other value differs per phase and side, so
// a grid filled from the wrong phase would move them).
TEST_F(LayerValues, PageSwitchKeepsEachGridOnItsOwnPhase) {
  struct Geval {
    TLaagWaardenVenster* (*opener)(int);
    LAAG TGrondlagen::*links;
    LAAG TGrondlagen::*rechts;
  };
  const Geval gevallen[] = {{OpenenStandaardAfwijkingen, &TGrondlagen::PhiSigmaLinks, &TGrondlagen::PhiSigmaRechts},
                            {OpenenExtraSpanningen, &TGrondlagen::ExtraWaterspanningBovenLinks,
                             &TGrondlagen::ExtraWaterspanningBovenRechts}};
  // The file holds the deviations in a probabilistic run and the extra
  // stresses when both kinds are on.
  Rekenopties.ProbabilistischeBerekening = true;
  Rekenopties.ExtraGrondspanningen = Rekenopties.ExtraWaterspanningen = true;
  for (const Geval& g : gevallen) {
    for (int p = 1; p <= 3; ++p)
      for (int i = 0; i < 3; ++i) {
        (Grondlagen.*g.links)[p][i] = 10 * p + i;
        (Grondlagen.*g.rechts)[p][i] = 100 + 10 * p + i;
      }
    const TGrondlagen voor = Grondlagen;
    const std::string ongewijzigd = ProjectbestandTekst();
    (Grondlagen.*g.links)[2][0] = 2.5;
    (Grondlagen.*g.rechts)[1][1] = 4;
    const std::string verwacht = ProjectbestandTekst();
    ASSERT_NE(verwacht, ongewijzigd);
    Grondlagen = voor;

    auto* v = g.opener(0);
    v->Links.Tabs->TabIndex(1);  // LEFT on phase 2, RIGHT stays on phase 1
    Typen(v->Links.Grid, 3, 2, "2.5");
    v->TabbedNotebook1->setCurrentIndex(1);
    EXPECT_EQ(v->BouwfaseNr, 1);
    EXPECT_DOUBLE_EQ(TekstNaarGetal(v->Rechts.Grid->Cells(3, 3)), 111);  // RIGHT phase 1, layer 2
    Typen(v->Rechts.Grid, 3, 3, "4");
    v->TabbedNotebook1->setCurrentIndex(0);
    EXPECT_EQ(v->BouwfaseNr, 2);
    EXPECT_DOUBLE_EQ(TekstNaarGetal(v->Links.Grid->Cells(3, 2)), 2.5);
    v->BitBtn1->click();
    EXPECT_FALSE(Open(g.opener == OpenenStandaardAfwijkingen ? Vensternaam::VelstoLabdaProb1 : Vensternaam::VelstoExtraGrWat1));
    // Compared whole, without printing two project files on failure.
    EXPECT_TRUE(ProjectbestandTekst() == verwacht) << "the project file differs from the expected one";
    Grondlagen = voor;
  }
}

TEST_F(LayerValues, OnePhaseHasNoTabsAndCopiesLeftToRight) {
  Rekenopties.GrondConstantAlleBouwfasen = true;
  Grondlagen.PhiSigmaLinks[1][1] = 3;
  auto* v = OpenenStandaardAfwijkingen();
  EXPECT_TRUE(v->Links.Tabs->isHidden());
  EXPECT_EQ(v->Links.FaseLabel->text().toStdString(), Tekst(1474));
  EXPECT_EQ(v->Label6->text().toStdString(), Tekst(1472));
  v->BitBtn4->click();
  EXPECT_DOUBLE_EQ(Grondlagen.PhiSigmaRechts[1][1], 3);
  // The extra stresses keep their tabs: they differ per phase.
  auto* w = OpenenExtraSpanningen();
  EXPECT_FALSE(w->Links.Tabs->isHidden());
  EXPECT_EQ(w->Links.Tabs->Aantal(), 3);
}

// The open deviation window follows the earthquake switch: the phase tab
// comes and goes on both pages and in the copy panel, the phase shown stays
// (or becomes the last one there is), typed values reach the copy and are
// never lost, and Cancel puts the phase that came back as the copy of the
// phase before it as the window found it (not whatever the array held).
TEST_F(LayerValues, DeviationTabsFollowTheEarthquakeSwitch) {
  EurocodeProject(2);
  for (int p = 1; p <= 3; ++p) Grondlagen.CohesieSigmaLinks[p][0] = p;  // phase 3 holds an old value
  auto* v = OpenenStandaardAfwijkingen();
  ASSERT_EQ(v->Links.Tabs->Aantal(), 2);
  v->Links.Tabs->TabIndex(1);
  Typen(v->Links.Grid, 5, 2, "6");  // not stored yet
  auto* aard = OpenenVenster<TAardBevingsBelastingEurocode8>();
  aard->CheckBox4->setChecked(true);
  for (auto* p : {&v->Links, &v->Rechts}) EXPECT_EQ(p->Tabs->Aantal(), 3);
  EXPECT_EQ(v->Links.Tabs->TabIndex(), 1);
  EXPECT_EQ(v->BouwfaseNr, 2);
  EXPECT_EQ(v->Links.Grid->Cells(5, 2), "6");
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[3][0], 6);
  EXPECT_EQ(v->ComboBox1->count(), 3);
  EXPECT_EQ(v->ComboBox2->count(), 3);
  v->Links.Tabs->TabIndex(2);
  EXPECT_DOUBLE_EQ(TekstNaarGetal(v->Links.Grid->Cells(5, 2)), 6);
  Typen(v->Links.Grid, 5, 2, "9");

  // Off while the earthquake phase is shown: the last regular phase shows.
  aard->CheckBox4->setChecked(false);
  for (auto* p : {&v->Links, &v->Rechts}) EXPECT_EQ(p->Tabs->Aantal(), 2);
  EXPECT_EQ(v->Links.Tabs->TabIndex(), 1);
  EXPECT_EQ(v->BouwfaseNr, 2);
  EXPECT_EQ(v->Links.FaseLabel->text().toStdString(), Tekst(641) + "2");
  EXPECT_DOUBLE_EQ(TekstNaarGetal(v->Links.Grid->Cells(5, 2)), 6);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[3][0], 9);
  EXPECT_EQ(v->ComboBox2->count(), 2);

  aard->CheckBox4->setChecked(true);
  aard->BitBtn1->click();
  ASSERT_EQ(AantalBouwfasen, 3);
  rec.antwoorden = {platform::Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_FALSE(Open(Vensternaam::VelstoLabdaProb1));
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[1][0], 1);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[2][0], 2);
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieSigmaLinks[3][0], 2);
}

// With one phase the extra stress window copies LEFT to RIGHT; the
// earthquake phase gives it tabs and the copy between phases, and back.
TEST_F(LayerValues, OnePhaseStressWindowGetsTabsWithTheEarthquakePhase) {
  EurocodeProject(1);
  auto* v = OpenenExtraSpanningen();
  ASSERT_TRUE(v->Links.Tabs->isHidden());
  auto* aard = OpenenVenster<TAardBevingsBelastingEurocode8>();
  aard->CheckBox4->setChecked(true);
  for (auto* p : {&v->Links, &v->Rechts}) {
    EXPECT_FALSE(p->Tabs->isHidden());
    EXPECT_EQ(p->Tabs->Aantal(), 2);
    EXPECT_EQ(p->Tabs->TabIndex(), 0);
  }
  EXPECT_EQ(v->Label6->text().toStdString(), Tekst(1473));
  EXPECT_FALSE(v->ComboBox1->isHidden());
  EXPECT_EQ(v->ComboBox1->count(), 2);
  EXPECT_EQ(v->Links.FaseLabel->text().toStdString(), Tekst(641) + "1");
  aard->CheckBox4->setChecked(false);
  EXPECT_TRUE(v->Links.Tabs->isHidden());
  EXPECT_TRUE(v->ComboBox1->isHidden());
  EXPECT_EQ(v->Label6->text().toStdString(), Tekst(1472));
  EXPECT_EQ(v->Links.FaseLabel->text().toStdString(), Tekst(1474));
  EXPECT_TRUE(v->BitBtn4->isEnabled());
}

// A geometry plot that counts its repaints.
class TelPlot : public TGeometriePlot {
 public:
  int AantalTabs() const override { return 3; }
  int TabIndex() const override { return index; }
  void KiezenTab(int i) override { index = i; }
  void TabSet1Click() override {}
  void FormPaint() override { ++getekend; }
  void Sluiten() override {}
  int index = 2, getekend = 0;
};

TEST_F(LayerValues, ExtraStressesUncheckedWithDragAndRepaint) {
  Grondlagen.AantalLagenLinks[1] = 4;  // five layers
  for (int c = 0; c < 5; ++c) Grondlagen.ExtraWaterspanningOnderLinks[1][c] = 10 * c;
  QWidget plotVenster;
  TelPlot plot;
  RegistrerenGeometriePlot(&plotVenster, &plot);
  auto* v = OpenenExtraSpanningen();
  // Opening brings the plot to phase 1.
  EXPECT_EQ(plot.index, 0);
  Typen(v->Links.Grid, 1, 2, "-5");
  // Layer 3's row dragged onto layer 5's number; onto a value cell: nothing.
  TStringGrid* g = v->Links.Grid;
  EXPECT_EQ(g->Hint(0, 4), Tekst(570));
  EXPECT_EQ(g->Hint(1, 4), Tekst(1506));
  g->ZettenHuidigeCel(0, 4);
  g->BeginnenSlepen();
  g->LoslatenBoven(v->Rechts.Grid, 0, 3);  // another grid writes nothing
  g->BeginnenSlepen();
  g->LoslatenBoven(g, 2, 6);
  v->Rechts.Grid->LoslatenBoven(g, 0, 2);
  EXPECT_EQ(v->Rechts.Grid->Cells(4, 2), FormaterenGetal(0, 9, 9, 3));
  v->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_FALSE(Open(Vensternaam::VelstoExtraGrWat1));
  EXPECT_DOUBLE_EQ(Grondlagen.ExtraGrondspanningBovenLinks[1][0], -5);
  EXPECT_DOUBLE_EQ(Grondlagen.ExtraWaterspanningOnderLinks[1][4], 40);

  // Undo stores and repaints the plot.
  v = OpenenExtraSpanningen();
  plot.getekend = 0;
  Typen(v->Links.Grid, 2, 3, "8");
  ASSERT_TRUE(v->Links.Undo->isEnabled());
  v->Links.Undo->click();
  EXPECT_EQ(plot.getekend, 1);
  EXPECT_DOUBLE_EQ(Grondlagen.ExtraGrondspanningOnderLinks[1][1], 0);
  RegistrerenGeometriePlot(nullptr, nullptr);
}

TEST_F(LayerValues, RowDragCopiesTheFourTexts) {
  Grondlagen.AantalLagenLinks[1] = 4;
  for (int c = 0; c < 5; ++c) Grondlagen.ExtraGrondspanningBovenLinks[1][c] = c + 0.5;
  auto* v = OpenenExtraSpanningen();
  TStringGrid* g = v->Links.Grid;
  // The number of layer 3 (row 4) picked up and dropped on layer 5 (row 6).
  QMouseEvent druk(QEvent::MouseButtonPress, g->visualItemRect(g->item(4, 0)).center(),
                   g->viewport()->mapToGlobal(g->visualItemRect(g->item(4, 0)).center()), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(g->viewport(), &druk);
  EXPECT_EQ(g->SleepStand(), TSleepStand::Automatisch);
  g->LoslatenBoven(g, 0, 6);
  EXPECT_EQ(g->Cells(1, 6), g->Cells(1, 4));
  v->BitBtn1->click();
  EXPECT_DOUBLE_EQ(Grondlagen.ExtraGrondspanningBovenLinks[1][4], 2.5);
}

TEST_F(LayerValues, SoilWindowButtonsOpenTheWindows) {
  Rekenopties.ProbabilistischeBerekening = true;
  Rekenopties.ExtraWaterspanningen = true;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  ASSERT_TRUE(grond->Button1->isEnabled());
  grond->Button1->click();
  EXPECT_TRUE(Open(Vensternaam::VelstoLabdaProb1));
  ASSERT_TRUE(grond->Button2->isEnabled());
  grond->Button2->click();
  EXPECT_TRUE(Open(Vensternaam::VelstoExtraGrWat1));
  // With the soil window open the counts are raised; the windows still
  // show the layers of the phase.
  EXPECT_EQ(Venster<TLaagWaardenVenster>(Vensternaam::VelstoLabdaProb1)->Links.Grid->RowCount(), 3 + 2);
  grond->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Open(Vensternaam::VelstoLabdaProb1));
  EXPECT_FALSE(Open(Vensternaam::VelstoExtraGrWat1));
}

TEST_F(LayerValues, OpenAndOkLeaveTheProjectUnchanged) {
  NalopenVoorbeelden(
      [] {
        for (int p = 1; p <= std::max(AantalBouwfasen, 1); ++p) {
          Grondlagen.CohesieSigmaLinks[p][0] = 1.23456789;
          Grondlagen.PhiSigmaRechts[p][0] = 0.000555;
          Grondlagen.ExtraWaterspanningBovenLinks[p][0] = 12345.6789;
          Grondlagen.ExtraGrondspanningOnderRechts[p][0] = -7.77777;
        }
      },
      {[this] {
        rec.meldingen.clear();
        for (auto opener : {OpenenStandaardAfwijkingen, OpenenExtraSpanningen}) {
          auto* v = opener(0);
          // Every page and phase shown once.
          for (auto* p : {&v->Rechts, &v->Links}) {
            v->TabbedNotebook1->setCurrentIndex(p == &v->Links ? 0 : 1);
            for (int t = p->Tabs->Aantal() - 1; t >= 0; --t) p->Tabs->TabIndex(t);
          }
          v->BitBtn1->click();
        }
        EXPECT_TRUE(Meldingen().empty());
      }});
}

TEST_F(LayerValues, AccessibleAndRendered) {
  VoorbeeldAFDA();
  const struct {
    TLaagWaardenVenster* (*opener)(int);
    const char* bestand;
  } vensters[] = {{OpenenStandaardAfwijkingen, "venster-standaardafwijkingen.png"},
                  {OpenenExtraSpanningen, "venster-extra-spanningen.png"}};
  for (const auto& [opener, bestand] : vensters) {
    auto* v = opener(0);
    EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{}) << bestand;
    v->resize(800, 460);
    EXPECT_TRUE(testbeeld::Getekend(v));
  }
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

// ---- over-consolidation ------------------------------------------------------

class OverConsolidation : public LayerValues {
 protected:
  void TearDown() override {
    delete Formvariabele(TOverconsolidatieRatio::FormNaam).data();
    LayerValues::TearDown();
  }
};

TEST_F(OverConsolidation, OkShowsErrorsAndWarningInOrder) {
  const auto waarschuwing = [](int zijde) { return Tekst(2470) + " (" + Tekst(zijde) + " OCR < 1)"; };
  struct Geval {
    bool links;
    const char *ocr, *x;
    std::vector<std::string> meldingen;
    bool open;
  } const gevallen[] = {
      {true, "1", "0", {}, false},
      {true, "1", "1", {}, false},
      {true, "0.5", "0.5", {waarschuwing(527)}, false},
      {false, "0.5", "0.5", {waarschuwing(528)}, false},
      {true, "0", "0.5", {Tekst(2068), waarschuwing(527)}, true},
      {true, "2", "1.5", {Tekst(2069)}, true},
      {false, "0", "-1", {Tekst(2068), Tekst(2069), waarschuwing(528)}, true},
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    const TGrondlagen voor = Grondlagen;
    auto* v = new TOverconsolidatieRatio(g.links);
    v->StringGrid1->Cells(1, 2, g.ocr);
    v->StringGrid1->Cells(2, 2, g.x);
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), g.meldingen) << g.ocr << " " << g.x;
    const LAAG& ocr = g.links ? Grondlagen.OCRLinks : Grondlagen.OCRRechts;
    // Stored into every phase; a refused OK leaves the ratios as they were.
    const LAAG& ocrVoor = g.links ? voor.OCRLinks : voor.OCRRechts;
    for (int p = 1; p <= 3; ++p) EXPECT_DOUBLE_EQ(ocr[p][1], g.open ? ocrVoor[p][1] : TekstNaarGetal(g.ocr));
    EXPECT_EQ(Open(TOverconsolidatieRatio::FormNaam), g.open);
    if (g.open) {
      // Cancel after the refused OK puts back both sides.
      v->BitBtn2->click();
      EXPECT_FALSE(Open(TOverconsolidatieRatio::FormNaam));
      EXPECT_EQ(Grondlagen.OCRLinks, voor.OCRLinks);
      EXPECT_EQ(Grondlagen.OCRRechts, voor.OCRRechts);
      EXPECT_EQ(Grondlagen.MachtXLinks, voor.MachtXLinks);
    }
    Grondlagen = voor;
  }
}

TEST_F(OverConsolidation, OkWritesOnlyTheLayersEachPhaseHas) {
  Grondlagen.AantalLagenLinks[1] = 1;  // two layers
  Grondlagen.AantalLagenLinks[2] = 3;  // four layers
  Grondlagen.AantalLagenLinks[3] = 0;  // one layer
  Grondlagen.OCRLinks[2][3] = 3;
  Grondlagen.MachtXLinks[3][0] = 0.25;
  auto* v = new TOverconsolidatieRatio(true);
  ASSERT_EQ(v->StringGrid1->RowCount(), 3);
  v->StringGrid1->Cells(1, 1, "2");
  v->BitBtn1->click();
  EXPECT_TRUE(Meldingen().empty());
  EXPECT_FALSE(Open(TOverconsolidatieRatio::FormNaam));
  for (int p = 1; p <= 3; ++p) EXPECT_DOUBLE_EQ(Grondlagen.OCRLinks[p][0], 2) << p;
  // Rows the grid does not have, and values nobody typed, keep theirs.
  EXPECT_DOUBLE_EQ(Grondlagen.OCRLinks[2][3], 3);
  EXPECT_DOUBLE_EQ(Grondlagen.MachtXLinks[3][0], 0.25);
}

// The phase tabs follow the earthquake switch; a value typed before the
// switch still counts as typed, so OK gives it to every phase, the
// earthquake phase too.
TEST_F(OverConsolidation, TabsFollowTheEarthquakeSwitchAndTypedValuesStay) {
  EurocodeProject(2);
  for (int p = 1; p <= 3; ++p)
    for (int r = 0; r < 3; ++r) Grondlagen.OCRLinks[p][r] = 1;
  auto* v = new TOverconsolidatieRatio(true);
  v->TabSet1->TabIndex(1);
  v->StringGrid1->Cells(1, 1, "2");
  auto* aard = OpenenVenster<TAardBevingsBelastingEurocode8>();
  aard->CheckBox4->setChecked(true);
  EXPECT_EQ(v->TabSet1->Aantal(), 3);
  EXPECT_EQ(v->Fase(), 2);
  EXPECT_EQ(v->StringGrid1->Cells(1, 1), "2");
  v->TabSet1->TabIndex(2);
  aard->CheckBox4->setChecked(false);
  EXPECT_EQ(v->TabSet1->Aantal(), 2);
  EXPECT_EQ(v->Fase(), 2);
  EXPECT_DOUBLE_EQ(TekstNaarGetal(v->StringGrid1->Cells(1, 1)), 2);
  aard->CheckBox4->setChecked(true);
  aard->BitBtn1->click();
  v->TabSet1->TabIndex(1);
  v->StringGrid1->Cells(1, 1, "3");
  v->BitBtn1->click();
  EXPECT_FALSE(Open(TOverconsolidatieRatio::FormNaam));
  EXPECT_DOUBLE_EQ(Grondlagen.OCRLinks[1][0], 3);
  EXPECT_DOUBLE_EQ(Grondlagen.OCRLinks[2][0], 3);
  EXPECT_DOUBLE_EQ(Grondlagen.OCRLinks[3][0], 3);
}

TEST_F(OverConsolidation, SoilCheckBoxOpensTheWindowForItsSide) {
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  grond->Rechts.OCR->setChecked(true);
  auto* v = Venster<TOverconsolidatieRatio>(TOverconsolidatieRatio::FormNaam);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->Links);
  EXPECT_EQ(v->LabelEffect1->text().toStdString(), Tekst(2066));
  // The phase tabs of the two windows follow each other.
  v->TabSet1->TabIndex(2);
  EXPECT_EQ(grond->Rechts.Tabs->TabIndex(), 2);
  grond->Rechts.Tabs->TabIndex(1);
  EXPECT_EQ(v->TabSet1->TabIndex(), 1);
  grond->close();
  QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Open(TOverconsolidatieRatio::FormNaam));
}

TEST_F(OverConsolidation, OpenAndOkLeaveTheProjectUnchanged) {
  NalopenVoorbeelden(
      [] {
        for (int p = 1; p <= std::max(AantalBouwfasen, 1); ++p) {
          Grondlagen.OCRLinks[p][0] = 1.23456789 + p;
          Grondlagen.MachtXRechts[p][0] = 0.000555 * p;
        }
      },
      {[this] {
        for (bool links : {true, false}) {
          rec.meldingen.clear();
          auto* v = new TOverconsolidatieRatio(links);
          for (int t = v->TabSet1->Aantal() - 1; t >= 0; --t) v->TabSet1->TabIndex(t);
          v->BitBtn1->click();
          EXPECT_TRUE(Meldingen().empty());
        }
      }});
}

TEST_F(OverConsolidation, AccessibleAndRendered) {
  VoorbeeldAFDA();
  auto* v = new TOverconsolidatieRatio(true);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(380, 360);
  EXPECT_TRUE(testbeeld::Getekend(v));
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

// ---- shell factors of a single pile ------------------------------------------

class ShellFactorWindow : public LayerValues {
 protected:
  void TearDown() override {
    delete Formvariabele(TShellFactor::FormNaam).data();
    LayerValues::TearDown();
  }
  static void Activeren(QWidget* v) {
    QEvent e(QEvent::WindowActivate);
    QApplication::sendEvent(v, &e);
  }
};

TEST_F(ShellFactorWindow, AlfaStaysOneThirdAndTheWarningComesOnce) {
  Grondlagen.MenardParameters[1][1][2][1][0] = 1.0 / 3;
  Peilen.MaaiveldLinks[1] = 0;
  Peilen.MaaiveldRechts[1] = 2;
  auto* v = new TShellFactor(true);
  EXPECT_TRUE(v->Panel3->isHidden());
  EXPECT_EQ(v->StringGrid2->Cells(2, 2), FormaterenGetal(1.0 / 3, 9, 9, 4));
  Activeren(v);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(2109)});
  // Typed values survive the next activation, which says nothing.
  v->StringGrid2->Cells(1, 3, "25000");
  Activeren(v);
  EXPECT_EQ(v->StringGrid2->Cells(1, 3), "25000");
  EXPECT_EQ(Meldingen().size(), 1u);
  v->BitBtn1->click();
  EXPECT_FALSE(Open(TShellFactor::FormNaam));
  EXPECT_EQ(Grondlagen.MenardParameters[1][1][2][1][0], 1.0 / 3);
  EXPECT_DOUBLE_EQ(Grondlagen.MenardParameters[1][1][1][1][1], 25000);
}

TEST_F(ShellFactorWindow, ValuesAboveZeroAtOkAndPhaseChange) {
  for (int p = 1; p <= 3; ++p) Grondlagen.Schelpfactor2Rechts[p][0] = 1.5;
  const TGrondlagen voor = Grondlagen;
  const TMenardParameters menard = Grondlagen.MenardParameters;
  auto* v = new TShellFactor(false);
  v->CheckBox3->setChecked(true);
  EXPECT_TRUE(Grondlagen.HandmatigeSchelpfactorRechts);  // follows the box at once
  EXPECT_FALSE(v->Panel3->isHidden());
  ASSERT_FALSE(v->TabSet1->isHidden());
  // A phase change with a zero stores it, says 2102 and goes on.
  v->StringGrid1->Cells(2, 2, "0");
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(2102)});
  EXPECT_EQ(v->Fase(), 2);
  EXPECT_DOUBLE_EQ(Grondlagen.Schelpfactor2Rechts[1][0], 0);
  v->StringGrid1->Cells(3, 3, "-1");
  rec.meldingen.clear();
  v->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(2097)});
  ASSERT_TRUE(Open(TShellFactor::FormNaam));
  // The refused value stays in the grid only.
  EXPECT_DOUBLE_EQ(Grondlagen.Schelpfactor3Rechts[2][1], voor.Schelpfactor3Rechts[2][1]);
  EXPECT_EQ(v->StringGrid1->Cells(3, 3), "-1");
  // Cancel puts back the factors, the pressuremeter data and the choice.
  v->CheckBox3->setChecked(false);
  v->StringGrid2->Cells(1, 2, "5");
  v->TabSet1->TabIndex(2);
  v->BitBtn2->click();
  EXPECT_FALSE(Open(TShellFactor::FormNaam));
  EXPECT_EQ(Grondlagen.Schelpfactor2Rechts, voor.Schelpfactor2Rechts);
  EXPECT_EQ(Grondlagen.Schelpfactor3Rechts, voor.Schelpfactor3Rechts);
  EXPECT_EQ(Grondlagen.MenardParameters, menard);
  EXPECT_FALSE(Grondlagen.HandmatigeSchelpfactorRechts);
}

// One phase has no tabs; the earthquake phase brings them, and taking it
// away again keeps what was typed on its tab; Cancel still puts back all.
TEST_F(ShellFactorWindow, TabsFollowTheEarthquakeSwitchAndCancelRestores) {
  EurocodeProject(1);
  for (int p = 1; p <= 2; ++p) Grondlagen.Schelpfactor1Links[p][0] = 1.5;
  const TGrondlagen voor = Grondlagen;
  auto* v = new TShellFactor(true);
  v->CheckBox3->setChecked(true);
  ASSERT_TRUE(v->TabSet1->isHidden());
  auto* aard = OpenenVenster<TAardBevingsBelastingEurocode8>();
  aard->CheckBox4->setChecked(true);
  ASSERT_FALSE(v->TabSet1->isHidden());
  EXPECT_FALSE(v->Label7->isHidden());
  EXPECT_EQ(v->TabSet1->Aantal(), 2);
  EXPECT_EQ(v->Fase(), 1);
  v->TabSet1->TabIndex(1);
  EXPECT_EQ(v->Label7->text().toStdString(), Tekst(549) + "2");
  v->StringGrid1->Cells(1, 2, "4");
  aard->CheckBox4->setChecked(false);
  EXPECT_TRUE(v->TabSet1->isHidden());
  EXPECT_TRUE(v->Label7->isHidden());
  EXPECT_EQ(v->Fase(), 1);
  EXPECT_DOUBLE_EQ(TekstNaarGetal(v->StringGrid1->Cells(1, 2)), 1.5);
  EXPECT_DOUBLE_EQ(Grondlagen.Schelpfactor1Links[2][0], 4);
  EXPECT_TRUE(Meldingen().empty());
  v->BitBtn2->click();
  EXPECT_FALSE(Open(TShellFactor::FormNaam));
  EXPECT_EQ(Grondlagen.Schelpfactor1Links, voor.Schelpfactor1Links);
  EXPECT_FALSE(Grondlagen.HandmatigeSchelpfactorLinks);
}

// The window edits the factors of its own side: Cancel puts those back with
// the pressuremeter data and both choices, and leaves the other side's
// factors as they are by then (the soil window stores them meanwhile).
TEST_F(ShellFactorWindow, CancelKeepsWhatTheOtherSideHoldsNow) {
  for (const bool links : {true, false}) {
    SCOPED_TRACE(links ? "left" : "right");
    const TGrondlagen voor = Grondlagen;
    auto* v = new TShellFactor(links);
    LAAG& eigen = links ? Grondlagen.Schelpfactor2Links : Grondlagen.Schelpfactor2Rechts;
    LAAG& ander = links ? Grondlagen.Schelpfactor2Rechts : Grondlagen.Schelpfactor2Links;
    v->CheckBox3->setChecked(true);
    eigen[1][0] = 7;
    ander[1][0] = 9;
    Grondlagen.MenardParameters[2][1][1][1][0] = 123;
    Grondlagen.HandmatigeSchelpfactorLinks = Grondlagen.HandmatigeSchelpfactorRechts = true;
    v->BitBtn2->click();
    EXPECT_FALSE(Open(TShellFactor::FormNaam));
    EXPECT_EQ(eigen, links ? voor.Schelpfactor2Links : voor.Schelpfactor2Rechts);
    EXPECT_EQ(ander[1][0], 9);
    EXPECT_EQ(Grondlagen.MenardParameters, voor.MenardParameters);
    EXPECT_EQ(Grondlagen.HandmatigeSchelpfactorLinks, voor.HandmatigeSchelpfactorLinks);
    EXPECT_EQ(Grondlagen.HandmatigeSchelpfactorRechts, voor.HandmatigeSchelpfactorRechts);
    Grondlagen = voor;
  }
}

TEST_F(ShellFactorWindow, SoilButtonOpensTheWindowForItsSide) {
  Rekenopties.EnkelePaal = true;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  grond->Rechts.Tabs->TabIndex(2);
  ASSERT_TRUE(grond->Rechts.Schelp->isEnabled());
  grond->Rechts.Schelp->click();
  auto* v = Venster<TShellFactor>(TShellFactor::FormNaam);
  ASSERT_NE(v, nullptr);
  EXPECT_FALSE(v->Links);
  EXPECT_EQ(v->Fase(), 3);
  // A second click opens no second window, also from the other side.
  grond->Links.Schelp->click();
  EXPECT_EQ(Venster<TShellFactor>(TShellFactor::FormNaam), v);
  grond->Rechts.Tabs->TabIndex(0);
  EXPECT_EQ(v->Fase(), 1);
}

TEST_F(ShellFactorWindow, OpenAndOkLeaveTheProjectUnchanged) {
  NalopenVoorbeelden(
      [] {
        for (int p = 1; p <= std::max(AantalBouwfasen, 1); ++p) {
          Grondlagen.Schelpfactor1Links[p][0] = 1.23456789;
          Grondlagen.MenardParameters[1][2][1][p][0] = 12345.678;
          Grondlagen.MenardParameters[2][1][2][p][0] = 1.0 / 3;
        }
      },
      {[this] {
        for (bool links : {true, false})
          for (bool hand : {true, false}) {
            rec.meldingen.clear();
            Grondlagen.HandmatigeSchelpfactorLinks = Grondlagen.HandmatigeSchelpfactorRechts = hand;
            auto* v = new TShellFactor(links);
            for (int t = v->TabSet1->Aantal() - 1; t >= 0; --t) v->TabSet1->TabIndex(t);
            v->BitBtn1->click();
            EXPECT_TRUE(Meldingen().empty());
            Grondlagen.HandmatigeSchelpfactorLinks = Grondlagen.HandmatigeSchelpfactorRechts = false;
          }
      }});
}

TEST_F(ShellFactorWindow, AccessibleAndRendered) {
  VoorbeeldDiepwand();
  auto* v = new TShellFactor(true);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(640, 460);
  EXPECT_TRUE(testbeeld::Getekend(v));
}

}  // namespace
}  // namespace ormitra::test

namespace ormitra::test {
namespace {

// ---- subgrade modulus wizard -------------------------------------------------

class SubgradeWizard : public LayerValues {
 protected:
  void TearDown() override {
    delete Formvariabele(TBeddingConstante::FormNaam).data();
    LayerValues::TearDown();
  }
  // A press of the right button alone on cell (c, r) of a soil grid.
  static void RechtsKlikken(TStringGrid* g, int c, int r) {
    g->scrollToItem(g->item(r, c));
    const QPoint punt = g->visualItemRect(g->item(r, c)).center();
    QMouseEvent e(QEvent::MouseButtonPress, punt, g->viewport()->mapToGlobal(punt), Qt::RightButton,
                  Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(g->viewport(), &e);
  }
};

TEST_F(SubgradeWizard, TablesAndWhatCanBeChosen) {
  Rekenopties.NietLineaireBeddingstijfheid = true;
  Schermweergave.KeuzeKolom = 11;
  TBeddingConstante v;
  EXPECT_TRUE(v.Panel1->isHidden());
  EXPECT_FALSE(v.Panel2->isHidden());
  EXPECT_EQ(v.StringGrid1->Cells(1, 4), "45000");
  EXPECT_EQ(v.StringGrid1->Cells(0, 2), Tekst(2421) + "  5-10");
  EXPECT_EQ(v.StringGrid2->Cells(6, 10), "560");
  EXPECT_EQ(v.StringGrid2->Cells(3, 0), "k2 " + Tekst(2427));
  // Soft clay and moderate peat hold the same six values.
  for (int c = 1; c <= 6; ++c) EXPECT_EQ(v.StringGrid2->Cells(c, 6), v.StringGrid2->Cells(c, 11));

  struct Geval {
    int tabel, kolom, c, r;
    bool kiesbaar;
  } const gevallen[] = {
      {2, 11, 3, 2, true},
      {2, 12, 4, 11, true},
      {2, 11, 1, 2, false},
      {2, 11, 5, 3, false},
      {2, 11, 3, 1, false},
      {2, 11, 3, 0, false},
      {2, 11, 0, 3, false},
      {2, 9, 2, 7, true},
      {2, 14, 6, 8, true},
      {2, 8, 1, 2, false},
      {1, 9, 1, 2, true},
      {1, 10, 3, 11, true},
      {1, 9, 2, 5, false},
      {1, 9, 2, 0, false},
      {1, 9, 0, 6, false},
  };
  for (const Geval& g : gevallen) {
    Schermweergave.KeuzeKolom = g.kolom;
    EXPECT_EQ(TBeddingConstante::Kiesbaar(g.tabel, g.c, g.r), g.kiesbaar) << g.tabel << " " << g.c << " " << g.r;
    v.LabeledEdit1->setText("x");
    v.GridMouseDown(g.tabel, g.c, g.r);
    TStringGrid* grid = g.tabel == 1 ? v.StringGrid1 : v.StringGrid2;
    EXPECT_EQ(v.LabeledEdit1->text().toStdString(), g.kiesbaar ? grid->Cells(g.c, g.r) : "");
  }
}

TEST_F(SubgradeWizard, RightClickOpensAndApplyWritesIntoThatCell) {
  Rekenopties.ConstanteBeddingstijfheid = true;
  Rekenopties.NietLineaireBeddingstijfheid = true;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  grond->TabbedNotebook1->setCurrentIndex(1);
  RechtsKlikken(grond->Rechts.Grid, 11, 3);
  auto* v = Venster<TBeddingConstante>(TBeddingConstante::FormNaam);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(Schermweergave.Zijde, 1);
  // Apply with nothing chosen does nothing; a k1 value is not taken.
  const std::string voor = grond->Rechts.Grid->Cells(11, 3), links = grond->Links.Grid->Cells(11, 3);
  v->GridMouseDown(2, 1, 3);
  v->BitBtn1->click();
  EXPECT_EQ(grond->Rechts.Grid->Cells(11, 3), voor);
  EXPECT_TRUE(rec.piepen.empty());
  // The user moves on in the grid; the value still goes to the cell clicked.
  grond->Rechts.Grid->ZettenHuidigeCel(2, 2);
  v->GridMouseDown(2, 4, 7);
  v->BitBtn1->click();
  EXPECT_EQ(grond->Rechts.Grid->Cells(11, 3), "4500");
  EXPECT_EQ(grond->Links.Grid->Cells(11, 3), links);
  EXPECT_EQ(rec.piepen, std::vector<platform::PiepSoort>{platform::PiepSoort::Sterretje});
  EXPECT_TRUE(Open(TBeddingConstante::FormNaam));  // stays open for more
  // Opened on the column's heading, Apply writes every layer of the column
  // (the right side has two) and leaves the heading; one Ctrl+Z takes it
  // back. With rows selected, only those.
  TStringGrid* g = grond->Rechts.Grid;
  ASSERT_EQ(g->RowCount(), 4);
  RechtsKlikken(g, 12, 1);
  v = Venster<TBeddingConstante>(TBeddingConstante::FormNaam);
  ASSERT_NE(v, nullptr);
  const std::string titel = g->Cells(12, 1), eerder2 = g->Cells(12, 2), eerder3 = g->Cells(12, 3);
  v->GridMouseDown(2, 3, 2);
  const std::string waarde = v->LabeledEdit1->text().toStdString();
  ASSERT_FALSE(waarde.empty());
  v->BitBtn1->click();
  EXPECT_EQ(g->Cells(12, 1), titel);
  EXPECT_EQ(g->Cells(12, 2), waarde);
  EXPECT_EQ(g->Cells(12, 3), waarde);
  QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(g->Cells(12, 2), eerder2);
  EXPECT_EQ(g->Cells(12, 3), eerder3);
  g->ZettenHuidigeCel(11, 3);
  g->setRangeSelected(QTableWidgetSelectionRange(2, 11, 3, 12), true);
  RechtsKlikken(g, 11, 0);
  v = Venster<TBeddingConstante>(TBeddingConstante::FormNaam);
  ASSERT_NE(v, nullptr);
  v->GridMouseDown(2, 4, 7);
  v->BitBtn1->click();
  EXPECT_EQ(g->Cells(11, 2), "4500");
  EXPECT_EQ(g->Cells(11, 3), "4500");
  EXPECT_EQ(g->Cells(12, 2), eerder2);
  // Without a constant subgrade stiffness a right click opens nothing.
  delete v;
  Rekenopties.ConstanteBeddingstijfheid = false;
  RechtsKlikken(grond->Rechts.Grid, 11, 3);
  EXPECT_FALSE(Open(TBeddingConstante::FormNaam));
}

// The passive wall friction that follows the active one is grey and takes
// no input: Tab walks from the active friction to the cohesion, and typing
// on the grey cell (made current by the program) changes nothing.
TEST_F(LayerValues, GreyPassiveFrictionIsSkippedAndRefusesTyping) {
  Rekenopties.LabdasDoorProgramma = true;
  Rekenopties.WandwrijvingActiefGelijkPassief = true;
  auto* grond = OpenenVenster<TVelstoInvoerScherm1_1>(0);
  grond->NetGeopend = false;
  TStringGrid* g = grond->Links.Grid;
  g->ZettenHuidigeCel(6, 2);
  QTest::keyClicks(g, "12");
  ASSERT_NE(g->Editor(), nullptr);
  QTest::keyClick(g->Editor(), Qt::Key_Tab);
  EXPECT_EQ(g->Col(), 8);
  EXPECT_EQ(g->Row(), 2);
  QTest::keyClick(g, Qt::Key_Left);
  EXPECT_EQ(g->Col(), 6);
  g->ZettenHuidigeCel(7, 3);
  const std::string grijs = g->Cells(7, 3);
  QTest::keyClicks(g, "9");
  EXPECT_EQ(g->Editor(), nullptr);
  EXPECT_EQ(g->Cells(7, 3), grijs);
}

TEST_F(SubgradeWizard, AccessibleAndRendered) {
  VoorbeeldEenvoudigTriLineair();
  Schermweergave.KeuzeKolom = 12;
  for (bool tri : {false, true}) {
    Rekenopties.NietLineaireBeddingstijfheid = tri;
    auto* v = OpenenVenster<TBeddingConstante>();
    EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
    v->resize(tri ? 700 : 620, 440);
    EXPECT_TRUE(testbeeld::Getekend(v)) << tri;
    delete v;
  }
}

}  // namespace
}  // namespace ormitra::test
