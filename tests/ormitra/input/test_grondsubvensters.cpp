// The small windows the soil layer window opens, driven offscreen by object
// name with the user replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "Voorbeeldidentiteit.h"
#include "ormitra/input/soil/Grondsubvensters.h"
#include "ormitra/input/soil/VelstoAardbeving.h"
#include "ormitra/input/soil/VelstoInvoerScherm.h"
#include "ormitra/input/soil/VelstoTriLineair.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/NieuwProbleem.h"
#include "ormitra/model/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"

namespace ormitra::test {
namespace {

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }

constexpr const char* Namen[] = {"VelstoTriLineair", "AardBevingsBelastingEurocode8", "VelstoInvoerScherm1_1"};

class GrondSubvenster : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    RegistrerenGrondSubvensters();
  }
  void TearDown() override {
    for (const char* n : Namen) delete Formvariabele(n).data();
    InitialiserenInvoer();
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  static bool Open(const char* naam) { return !Formvariabele(naam).isNull(); }

  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

// ---- tri-linear break points ----------------------------------------------

TEST_F(GrondSubvenster, KnikpuntenWordenOpgeslagenEnAlleenDeEersteFoutGemeld) {
  struct Geval {
    const char *a, *b;
    int fout;  // 0: OK closes
    double opgeslagenA, opgeslagenB;
  } const gevallen[] = {
      {"0.5", "0.8", 0, 0.5, 0.8},     // the new-problem values
      {"0.8", "0.8", 1523, 0.8, 0.8},  // A = B
      {"0", "0", 1521, 0, 0},          // only the first failing check
      {"", "0.8", 1521, 0, 0.8},       // empty reads 0, already stored
      {"0.5", "-1", 1522, 0.5, -1},
      {"0.9", "0.2", 1523, 0.9, 0.2},
      {"0.5", "1.5", 0, 0.5, 1.5},  // no upper bound
  };
  for (const Geval& g : gevallen) {
    rec.meldingen.clear();
    TriLineairKnikpuntA = 0.25;
    TriLineairKnikpuntB = 0.75;
    auto* v = OpenenTriLineair();
    v->Edit1->setText(g.a);
    v->Edit2->setText(g.b);
    v->BitBtn1->click();
    EXPECT_DOUBLE_EQ(TriLineairKnikpuntA, g.opgeslagenA) << g.a << " " << g.b;
    EXPECT_DOUBLE_EQ(TriLineairKnikpuntB, g.opgeslagenB) << g.a << " " << g.b;
    if (g.fout == 0) {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_FALSE(Open("VelstoTriLineair"));
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(g.fout)});
      ASSERT_TRUE(Open("VelstoTriLineair"));
      // Cancel after the refused OK puts back what the window found.
      v->BitBtn2->click();
      EXPECT_FALSE(Open("VelstoTriLineair"));
      EXPECT_DOUBLE_EQ(TriLineairKnikpuntA, 0.25);
      EXPECT_DOUBLE_EQ(TriLineairKnikpuntB, 0.75);
    }
  }
}

TEST_F(GrondSubvenster, KnikpuntenFilterenLetters) {
  auto* v = OpenenTriLineair();
  v->Edit1->setText("0x.6");
  EXPECT_EQ(v->Edit1->text(), "0.6");
  v->BitBtn1->click();
  EXPECT_DOUBLE_EQ(TriLineairKnikpuntA, 0.6);
}

// ---- earthquake ------------------------------------------------------------

// A project with the earthquake option off, in EN 1997 mode, with a phases.
void EurocodeProject(int a) {
  KlassiekeCoefficienten = false;
  AantalBouwfasen = a;
  AardbevingsBelasting.Aanwezig = false;
  AardbevingsBelasting.AantalBouwfasenZonderAardbeving = 0;
}

TEST_F(GrondSubvenster, AanzettenKopieertDeLaatsteFaseEenmaalEnAnnulerenZetHetTerug) {
  EurocodeProject(3);
  Grondlagen.AantalLagenLinks[3] = 2;
  Grondlagen.CohesieLinks[3][2] = 4.5;
  Grondlagen.AantalLagenLinks[4] = 0;
  Grondlagen.CohesieLinks[4][2] = 9;
  auto* v = OpenenAardbeving();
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
  EXPECT_FALSE(Open("AardBevingsBelastingEurocode8"));
  EXPECT_FALSE(AardbevingsBelasting.Aanwezig);
  EXPECT_EQ(AantalBouwfasen, 3);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[4], 0);
}

TEST_F(GrondSubvenster, AanzettenMetVijfentwintigFasenWordtGeweigerd) {
  EurocodeProject(MaxBouwfasen);
  auto* v = OpenenAardbeving();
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

TEST_F(GrondSubvenster, AardbevingOpenenMetDeOptieAanKopieertNiets) {
  EurocodeProject(2);
  AardbevingsBelasting.Aanwezig = true;
  AardbevingsBelasting.AantalBouwfasenZonderAardbeving = 2;
  AantalBouwfasen = 3;
  Grondlagen.CohesieLinks[2][0] = 1;
  Grondlagen.CohesieLinks[3][0] = 7;  // edited in the earthquake phase
  auto* v = OpenenAardbeving();
  EXPECT_TRUE(v->CheckBox4->isChecked());
  EXPECT_DOUBLE_EQ(Grondlagen.CohesieLinks[3][0], 7);
  EXPECT_EQ(AantalBouwfasen, 3);
  // A classic project shows the switch disabled and clear.
  delete v;
  KlassiekeCoefficienten = true;
  v = OpenenAardbeving();
  EXPECT_FALSE(v->CheckBox4->isEnabled());
  EXPECT_FALSE(v->CheckBox4->isChecked());
  EXPECT_TRUE(AardbevingsBelasting.Aanwezig);
}

TEST_F(GrondSubvenster, AardbevingParametersControleren) {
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
    auto* v = OpenenAardbeving();
    v->Edit1->setText(g.agR);
    v->Edit2->setText(g.S);
    v->Edit4->setText(g.gI);
    v->BitBtn1->click();
    EXPECT_DOUBLE_EQ(AardbevingsBelasting.ReferentiePiekversnelling, TekstNaarGetal(g.agR));
    if (g.fout == 0) {
      EXPECT_TRUE(Meldingen().empty());
      EXPECT_FALSE(Open("AardBevingsBelastingEurocode8"));
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(g.fout)});
      ASSERT_TRUE(Open("AardBevingsBelastingEurocode8"));
      v->BitBtn2->click();
      EXPECT_DOUBLE_EQ(AardbevingsBelasting.ReferentiePiekversnelling, 3);
      EXPECT_DOUBLE_EQ(AardbevingsBelasting.Grondfactor, 1.5);
    }
  }
}

TEST_F(GrondSubvenster, CohesiewaarschuwingLeestDeGegevensPerFase) {
  const std::string links = Tekst(2472) + " (" + Tekst(527) + ")", rechts = Tekst(2472) + " (" + Tekst(528) + ")";
  struct Geval {
    int fase;           // the phase with cohesion (0: none)
    bool l, r;          // on which sides
    int laterRechts;    // a later phase with cohesion on the right (0: none)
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
    auto* v = OpenenAardbeving();
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), g.meldingen) << g.fase;
    EXPECT_FALSE(Open("AardBevingsBelastingEurocode8"));
  }
}

TEST_F(GrondSubvenster, DoorlatendheidPerLaagOmschakelen) {
  EurocodeProject(2);
  Grondlagen.AantalLagenLinks[2] = 2;   // three layers
  Grondlagen.AantalLagenRechts[2] = -1;  // none
  AardbevingsBelasting.DynamischDoorlatendLinks[1] = true;
  auto* v = OpenenAardbeving();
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

TEST_F(GrondSubvenster, AardbevingKnipperenEnZijdeVolgen) {
  auto* v = OpenenAardbeving();
  EXPECT_EQ(v->Timer1->interval(), 500);
  v->Timer1Timer();
  EXPECT_EQ(v->CheckBox4->palette().color(QPalette::WindowText), QColor(0, 0, 255));
  v->Timer1Timer();
  EXPECT_EQ(v->CheckBox4->palette().color(QPalette::WindowText), QColor(0, 0, 0));
}

// ---- reached from the soil window, identity, names and look ---------------

TEST_F(GrondSubvenster, DeGrondknoppenOpenenDeVensters) {
  EurocodeProject(2);
  ConstanteBeddingstijfheid = true;
  NietLineaireBeddingstijfheid = true;
  auto* grond = OpenenGrondeigenschappen(0);
  grond->NetGeopend = false;
  ASSERT_TRUE(grond->Button5->isEnabled());
  grond->Button5->click();
  EXPECT_TRUE(Open("VelstoTriLineair"));
  ASSERT_TRUE(grond->BitBtn7->isEnabled());
  grond->BitBtn7->click();
  auto* v = Venster<TAardBevingsBelastingEurocode8>("AardBevingsBelastingEurocode8");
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
  EXPECT_FALSE(Open("AardBevingsBelastingEurocode8"));
  EXPECT_EQ(Grondlagen.AantalLagenLinks[3], rust);
  EXPECT_EQ(Grondlagen.AantalLagenLinks[2], rust);
}

TEST_F(GrondSubvenster, OpenenEnOKLaatHetProjectOngewijzigd) {
  NalopenVoorbeelden(
      [] {
        TriLineairKnikpuntA = 0.123456789;
        TriLineairKnikpuntB = 0.987654321;
        AardbevingsBelasting.ReferentiePiekversnelling = 1.23456789;
        AardbevingsBelasting.Grondfactor = 1.0000005;
        AardbevingsBelasting.Invloedsfactor = 1.2345678;
        AardbevingsBelasting.VersnellingsVerhouding = 0.45678912;
      },
      {[this] {
         rec.meldingen.clear();
         OpenenTriLineair()->BitBtn1->click();
         EXPECT_TRUE(Meldingen().empty());
       },
       [this] {
         // The earthquake example has cohesion: its warnings do not stop OK.
         rec.meldingen.clear();
         OpenenAardbeving()->BitBtn1->click();
         for (const auto& m : rec.meldingen) EXPECT_EQ(m.soort, platform::MeldingSoort::Waarschuwing) << m.tekst;
         EXPECT_FALSE(Open("AardBevingsBelastingEurocode8"));
       }});
}

TEST_F(GrondSubvenster, ToegankelijkEnAfgebeeld) {
  bool fout = false;
  VoorbeeldAardbeving(fout);
  ASSERT_FALSE(fout);
  const struct {
    QWidget* venster;
    const char* bestand;
  } vensters[] = {{OpenenTriLineair(), "venster-trilineair.png"}, {OpenenAardbeving(), "venster-aardbeving.png"}};
  for (const auto& w : vensters) {
    EXPECT_EQ(platform::qt::NamelozeBedieningen(w.venster), QStringList{}) << w.bestand;
    EXPECT_TRUE(w.venster->grab().save(QCoreApplication::applicationDirPath() + "/" + w.bestand));
  }
  EXPECT_EQ(Formvariabele("VelstoTriLineair")->windowTitle(), "TriLinearStiffnessProperties");
  EXPECT_EQ(Formvariabele("AardBevingsBelastingEurocode8")->windowTitle(), "Parameters EN 1998-1 and EN 1998-5");
}

}  // namespace
}  // namespace ormitra::test
