// The surface and water level window and the window of the water-level
// distribution parameters, driven offscreen by object name with the user
// replaced by the recorder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "InvoerTest.h"
#include "ormitra/input/levels/VelstoKansVerdeling.h"
#include "ormitra/input/levels/VelstoMaaiveld.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/model/Hoofdvenster.h"
#include "ormitra/model/Melding.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/Registerinstellingen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/run/Rekenstart.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"

namespace ormitra::test {
namespace {

namespace Resultaat = platform::Resultaat;

std::string Tekst(int n) { return ResourceLocalizer::GetString(n); }
std::string F(double x) { return FormaterenGetal(x, 9, 9, 3); }

// Types a text into the editor of cell (c, r), key by key, as the user does.
void Typen(TStringGrid* g, int c, int r, const QString& tekst) {
  g->ZettenHuidigeCel(c, r);
  g->editItem(g->item(r, c));
  QLineEdit* e = g->Editor();
  ASSERT_NE(e, nullptr);
  e->selectAll();
  for (QChar ch : tekst) Toets(e, ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_A, Qt::NoModifier, QString(ch));
}

// The lines of a project file from a section's heading to its "&End".
std::string Sectie(const std::string& bestand, const std::string& kop) {
  const auto begin = bestand.find(kop);
  if (begin == std::string::npos) return {};
  return bestand.substr(begin, bestand.find("&End", begin) - begin);
}

class LevelsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    BeginnenInvoerTest();
    AantalBouwfasen = 3;
    Rekenopties.NiveausTovNAP = false;
    Peilen.VolumegewichtWater = 10;
    vorigeMap = QDir::currentPath();
    QDir::setCurrent(map.path());
  }
  void TearDown() override {
    delete Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1).data();
    delete Formvariabele(Vensternaam::VelstoMaaiveld1).data();
    QDir::setCurrent(vorigeMap);
  }
  // The window as the menu opens it, activated once.
  TVelstoMaaiveld1* Openen() {
    TVelstoMaaiveld1* v = OpenenVenster<TVelstoMaaiveld1>();
    v->FormActivate();
    return v;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  // Every phase on both bend-point pages, and back to the first page, as a
  // user looks through the window.
  static void Doorbladeren(TVelstoMaaiveld1* v) {
    for (int pagina : {1, 0})
      for (int zijde : {0, 1})
        for (int t = 0; t < v->KnikTabs(zijde)->Aantal(); ++t) {
          v->TabbedNotebook1->setCurrentIndex(pagina);
          v->KnikTabs(zijde)->TabIndex(t);
        }
  }
  // Presses OK; true when the window closed without a message.
  bool OK(TVelstoMaaiveld1* v) {
    rec.meldingen.clear();
    v->BitBtn1->click();
    return rec.meldingen.empty() && Formvariabele(Vensternaam::VelstoMaaiveld1).isNull();
  }
  void BendPoints(int p, int links, int rechts) {
    Rekenopties.GekniktMaaiveld = true;
    Peilen.AantalKnikpuntenLinks[p] = links;
    Peilen.AantalKnikpuntenRechts[p] = rechts;
    for (int k = 1; k <= 50; ++k) {
      Peilen.GekniktMaaiveldXLinks[p][k] = 10 * k + p;
      Peilen.GekniktMaaiveldYLinks[p][k] = -k - 0.1 * p;
      Peilen.GekniktMaaiveldXRechts[p][k] = 20 * k + p;
      Peilen.GekniktMaaiveldYRechts[p][k] = -2 * k;
    }
  }

  QTemporaryDir map;
  QString vorigeMap;
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
  struct Diensten : TRunDiensten {
    std::vector<std::string> codes;
    void SafetyStore(bool, const std::string& code) override { codes.push_back(code); }
  } diensten;
  platform::HaakBlok dienstenBlok{diensten};
};

TEST_F(LevelsWindow, OpeningWithoutEditingLeavesEveryExampleUnchanged) {
  VoorAlleVoorbeelden([this] {
    // Values that no shown format holds exactly, in every grid the window
    // has for this project.
    Peilen.MaaiveldRechts[1] += 0.000123456;
    Peilen.Grondwaterstand[1][1] += 1.23456789e-4;
    Peilen.Grondwaterstand[5][1] = 0.0555555;
    Peilen.MaaiveldLinksSigma[1] = 0.123456789;
    Peilen.MaaiveldHellingLinks[1] = 12.3456789;
    Peilen.VolumegewichtWater = 9.80665;
    if (Rekenopties.GekniktMaaiveld) Peilen.GekniktMaaiveldXLinks[1][1] += 1.0e-5;
    Peilen.GrondwaterstandLinksSigma[1] = 0.1234567;
    Peilen.GrondwaterstandRechtsA[1] = 1.234567891;
    NagaanIdentiteit({[this] {
      auto* v = Openen();
      Doorbladeren(v);
      v->FormActivate();
      if (Rekenopties.ProbabilistischeBerekening)
        for (QPushButton* knop : {v->Button1, v->Button2}) {
          knop->click();
          Venster<TVelstoKansVerdelingsFuncties1>(Vensternaam::VelstoKansVerdelingsFuncties1)->BitBtn1->click();
          ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
        }
      ASSERT_TRUE(OK(v)) << (rec.meldingen.empty() ? "" : rec.meldingen[0].tekst);
    }});
  });
}

TEST_F(LevelsWindow, TypedLevelsGiveTheSectionOfTheExample) {
  VoorbeeldEenvoudig();
  const std::string verwacht = Sectie(ProjectbestandTekst(), "&SurfaceLevelProperties");
  ASSERT_FALSE(verwacht.empty());
  ASSERT_EQ(AantalBouwfasen, 4);
  const auto ml = Peilen.MaaiveldLinks, mr = Peilen.MaaiveldRechts;
  const auto w = Peilen.Grondwaterstand;
  const double gamma = Peilen.VolumegewichtWater;
  const bool nap = Rekenopties.NiveausTovNAP, klassiek = Rekenopties.KlassiekeCoefficienten;

  InitialiserenInvoer();
  AantalBouwfasen = 4;
  Rekenopties.NiveausTovNAP = nap;
  Rekenopties.KlassiekeCoefficienten = klassiek;
  auto* v = Openen();
  auto getal = [](double x) { return QString::number(x, 'g', 12); };
  for (int p = 1; p <= 4; ++p) {
    Typen(v->Grid(1), 1, p + 1, getal(ml[p]));
    Typen(v->Grid(1), 2, p + 1, getal(mr[p]));
    Typen(v->Grid(2), 1, p + 1, getal(w[1][p]));
    Typen(v->Grid(2), 2, p + 1, getal(w[2][p]));
    Typen(v->Grid(8), 1, p + 1, getal(w[5][p]));
    Typen(v->Grid(8), 2, p + 1, getal(w[6][p]));
  }
  v->Edit1->setText(getal(gamma));
  ASSERT_TRUE(OK(v));
  EXPECT_EQ(Sectie(ProjectbestandTekst(), "&SurfaceLevelProperties"), verwacht);
  EXPECT_TRUE(MainForm.MenucodesChecked[4]);
}

TEST_F(LevelsWindow, OKReportsTheFirstErrorWithTheTextOfTheCheck) {
  const std::string boven = Tekst(1321);
  struct Geval {
    const char* naam;
    bool geknikt;
    int grid, kolom, rij;  // grid 0: none; grid 9: the unit weight
    const char* tekst;
    std::string fout;
    // Levels relative to the datum, the wall's top at +1: a level above it
    // is refused as a negative depth is, with the same texts.
    bool nap = false;
  };
  const Geval gevallen[] = {
      {"S1", false, 1, 1, 3, "-0.5", Tekst(1320) + "2" + boven},
      {"S2", false, 1, 2, 2, "-1", Tekst(1322) + "1" + boven},
      {"W1", false, 2, 1, 4, "-2", Tekst(1339) + "3" + boven},
      {"W2", true, 2, 2, 2, "-2", Tekst(1323) + "1" + boven},
      {"W2 at the top", false, 2, 2, 3, "0", ""},
      {"S1 datum", false, 1, 1, 3, "2", Tekst(1320) + "2" + boven, true},
      {"S2 datum", false, 1, 2, 2, "3", Tekst(1322) + "1" + boven, true},
      {"W1 datum", false, 2, 1, 4, "2", Tekst(1339) + "3" + boven, true},
      {"W2 datum", true, 2, 2, 2, "5", Tekst(1323) + "1" + boven, true},
      {"S1 datum at the top", false, 1, 1, 2, "1", "", true},
      {"W1 datum below the top", false, 2, 1, 2, "-0.5", "", true},
      {"K1", true, 0, 1, 0, "1", Tekst(1324) + "2" + Tekst(1325)},
      {"K2", true, 0, 2, 0, "1", Tekst(1324) + "2" + Tekst(1326)},
      {"K3", true, 6, 1, 3, "-4", Tekst(1327) + "2" + Tekst(1328) + "1" + Tekst(1329)},
      {"K4", true, 7, 1, 2, "-4", Tekst(1327) + "1" + Tekst(1328) + "1" + Tekst(1330)},
      {"G1", false, 9, 0, 0, "0", Tekst(1331)},
      // An empty field is no number: refused as leaving it refuses it, the
      // earlier weight kept, not read as 0 by the check.
      {"G1 leeg", true, 9, 0, 0, "", "Volume weight (ground)water [kN/m\u00B3]: a number is expected. The earlier value is kept."},
      {"geen", true, 0, 0, 0, "", ""},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    InitialiserenInvoer();
    AantalBouwfasen = 3;
    Rekenopties.NiveausTovNAP = g.nap;
    Wand.BovenkantWandNAP = 1;
    Peilen.VolumegewichtWater = 10;
    for (int p = 1; p <= 3; ++p) {
      // Levels 1 and 2 m under the top in either mode.
      Peilen.MaaiveldLinks[p] = Peilen.MaaiveldRechts[p] = g.nap ? 0 : 1;
      Peilen.Grondwaterstand[1][p] = Peilen.Grondwaterstand[2][p] = g.nap ? -1 : 2;
      if (g.geknikt) BendPoints(p, 2, 2);
    }
    auto* v = Openen();
    if (g.grid == 9) {
      v->Edit1->setText(g.tekst);
    } else if (g.grid == 0 && g.kolom > 0) {
      // A count of 1 in phase 2 of the side's page.
      v->TabbedNotebook1->setCurrentIndex(g.kolom - 1);
      v->KnikTabs(g.kolom - 1)->TabIndex(1);
      v->KnikAantal(g.kolom - 1)->setText(g.tekst);
    } else if (g.grid > 0) {
      if (g.grid == 7) v->TabbedNotebook1->setCurrentIndex(1);
      v->Grid(g.grid)->Cells(g.kolom, g.rij, g.tekst);
    }
    const bool dicht = OK(v);
    if (g.fout.empty()) {
      EXPECT_TRUE(dicht);
    } else {
      EXPECT_EQ(Meldingen(), std::vector<std::string>{g.fout});
      EXPECT_FALSE(dicht);
      delete v;
    }
  }
  // In datum mode negative levels pass.
  InitialiserenInvoer();
  AantalBouwfasen = 1;
  Rekenopties.NiveausTovNAP = true;
  Wand.BovenkantWandNAP = 0;
  Peilen.VolumegewichtWater = 10;
  Peilen.MaaiveldLinks[1] = -3;
  Peilen.Grondwaterstand[2][1] = -4;
  EXPECT_TRUE(OK(Openen()));
}

TEST_F(LevelsWindow, ARefusedOKLeavesTheLevelsAsOpenedAndKeepsWhatWasTyped) {
  for (int p = 1; p <= 3; ++p) Peilen.MaaiveldLinks[p] = Peilen.MaaiveldRechts[p] = Peilen.Grondwaterstand[1][p] = 1;
  auto* v = Openen();
  for (int p = 1; p <= 3; ++p) {
    v->Grid(1)->Cells(1, p + 1, "5");
    v->Grid(1)->Cells(2, p + 1, "6");
    v->Grid(2)->Cells(1, p + 1, "7");
  }
  // Typed: stored at once, as the geometry plot follows typing.
  Typen(v->Grid(1), 1, 3, "-0.5");
  EXPECT_EQ(Peilen.MaaiveldLinks[2], -0.5);
  v->Edit1->setText("12");
  EXPECT_FALSE(OK(v));
  // Neither the refused level nor what OK stored before it stays.
  for (int p = 1; p <= 3; ++p) {
    EXPECT_EQ(Peilen.MaaiveldLinks[p], 1) << p;
    EXPECT_EQ(Peilen.MaaiveldRechts[p], 1) << p;
    EXPECT_EQ(Peilen.Grondwaterstand[1][p], 1) << p;
  }
  EXPECT_EQ(Peilen.VolumegewichtWater, 10);
  // The window still shows what was typed, and storing again takes it all.
  EXPECT_EQ(v->Grid(1)->Cells(1, 3), "-0.5");
  bool fout = false;
  v->ControlerenEnOpslaanPeilen(fout, false);
  EXPECT_FALSE(fout);
  EXPECT_EQ(Peilen.VolumegewichtWater, 12);
  EXPECT_EQ(Peilen.MaaiveldLinks[2], -0.5);
  EXPECT_EQ(Peilen.MaaiveldLinks[3], 5);
  EXPECT_EQ(Peilen.Grondwaterstand[1][3], 7);
}

// Typed on a built-in example, each refused by OK or left by Cancel: the
// project reads as it did before the window opened, to the byte.
TEST_F(LevelsWindow, RefusedOKAndCancelLeaveTheProjectFileAsItWas) {
  struct Geval {
    const char* naam;
    void (*voorbeeld)();
    int grid, kolom, rij;  // grid 9: the unit weight; grid 0 with kolom: the bend-point count
    const char* tekst;
    bool annuleren;
  };
  const Geval gevallen[] = {
      {"surface typed negative", VoorbeeldEenvoudig, 1, 2, 2, "-3", false},
      {"water typed negative", VoorbeeldOnderwaterbeton, 2, 1, 2, "-1", false},
      {"unit weight zero", VoorbeeldCulmann, 9, 0, 0, "0", false},
      {"one bend point", VoorbeeldEenvoudig, 0, 1, 0, "1", false},
      {"surface typed, then Cancel", VoorbeeldEenvoudig, 1, 1, 2, "-2", true},
      {"unit weight, then Cancel", VoorbeeldDiepwand, 9, 0, 0, "11", true},
  };
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    InitialiserenInvoer();
    g.voorbeeld();
    Rekenopties.NiveausTovNAP = false;
    if (g.grid == 0) Rekenopties.GekniktMaaiveld = true;
    const std::string voor = ProjectbestandTekst();
    auto* v = Openen();
    if (g.grid == 9) {
      v->Edit1->setText(g.tekst);
    } else if (g.grid == 0) {
      v->TabbedNotebook1->setCurrentIndex(g.kolom - 1);
      v->KnikTabs(g.kolom - 1)->TabIndex(0);
      v->KnikAantal(g.kolom - 1)->setText(g.tekst);
    } else {
      Typen(v->Grid(g.grid), g.kolom, g.rij, g.tekst);
    }
    if (g.annuleren) {
      rec.antwoorden = {Resultaat::Ja};
      v->BitBtn2->click();
      EXPECT_TRUE(Formvariabele("VelstoMaaiveld1").isNull());
    } else {
      EXPECT_FALSE(OK(v));
      EXPECT_EQ(Meldingen().size(), 1u);
    }
    EXPECT_EQ(ProjectbestandTekst(), voor);
    delete Formvariabele("VelstoMaaiveld1").data();
  }
}

// Whatever shows the levels (the plots, the menu's marks) listens to the
// directory; the window tells it once per store, a refused OK included,
// since that puts the levels back.
TEST_F(LevelsWindow, EveryStoreOfTheWindowIsToldAsTheLevelsGroup) {
  BendPoints(1, 2, 2);
  QObject luisteraar;
  std::vector<TInvoerGroep> gehoord;
  LuisterenNaarInvoer(&luisteraar, [&](TInvoerGroep g) { gehoord.push_back(g); });
  auto* v = Openen();
  ASSERT_TRUE(gehoord.empty());
  v->InvoegenKnikpunt(0, 1);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 3);
  v->VerwijderenKnikpunt(0, 1);
  v->Edit1->setText("0");
  EXPECT_FALSE(OK(v));
  EXPECT_EQ(gehoord.size(), 3u);
  v->Edit1->setText("9.5");
  EXPECT_TRUE(OK(v));
  EXPECT_EQ(gehoord, std::vector<TInvoerGroep>(4, TInvoerGroep::Peilgegevens));
  EXPECT_EQ(Peilen.VolumegewichtWater, 9.5);
  EXPECT_TRUE(MainForm.MenucodesChecked[4]);
}

TEST_F(LevelsWindow, TypingStoresAtOnceAndFiltersTheEurocodeGridToo) {
  Rekenopties.KlassiekeCoefficienten = false;
  auto* v = Openen();
  rec.piepen.clear();
  Typen(v->Grid(2), 1, 2, "1x");
  EXPECT_EQ(v->Grid(2)->Cells(1, 2), "1");
  EXPECT_EQ(Peilen.Grondwaterstand[1][1], 1);
  Typen(v->Grid(8), 2, 3, "2y");
  EXPECT_EQ(v->Grid(8)->Cells(2, 3), "2");
  EXPECT_EQ(rec.piepen.size(), 2u);
  // The variable part reaches the data with the next store of the window.
  EXPECT_EQ(Peilen.Grondwaterstand[6][2], 0);
  v->Grid(1)->ZettenHuidigeCel(1, 3);
  v->Grid(1)->ZettenHuidigeCel(1, 2);
  EXPECT_EQ(Peilen.Grondwaterstand[6][2], 2);
  // An undo puts the old text back and stores it.
  v->UndoKnop(2)->click();
  EXPECT_EQ(Peilen.Grondwaterstand[1][1], 0);
}

// The water-level grids copy and paste as the other grids do: Ctrl+C gives
// the selected block, Ctrl+V puts a spreadsheet's block at the current cell
// and stores it, and Ctrl+Z takes the whole paste back.
TEST_F(LevelsWindow, WaterLevelGridsCopyAndPaste) {
  Rekenopties.KlassiekeCoefficienten = false;
  auto* v = Openen();
  for (int nr : {2, 8}) {
    SCOPED_TRACE(nr);
    TStringGrid* g = v->Grid(nr);
    g->Cells(1, 2, "0.5");
    g->Cells(2, 2, "0.25");
    g->ZettenHuidigeCel(1, 2);
    g->setRangeSelected(QTableWidgetSelectionRange(2, 1, 2, 2), true);
    QTest::keyClick(g, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(rec.klembord, "0.5\t0.25\r\n");
    g->clearSelection();
    g->ZettenHuidigeCel(1, 3);
    rec.klembord = "1.5\t2\n";
    QTest::keyClick(g, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(g->Cells(1, 3), "1.5");
    EXPECT_EQ(g->Cells(2, 3), "2");
    if (nr == 2) {
      EXPECT_EQ(Peilen.Grondwaterstand[1][2], 1.5);
    }
    QTest::keyClick(g, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_NE(g->Cells(1, 3), "1.5");
    EXPECT_NE(g->Cells(2, 3), "2");
    if (nr == 2) {
      EXPECT_EQ(Peilen.Grondwaterstand[1][2], 0);
    }
  }
}

TEST_F(LevelsWindow, EurocodePageRefusedWithClassicCoefficients) {
  Rekenopties.KlassiekeCoefficienten = true;
  auto* v = Openen();
  EXPECT_EQ(v->TabbedNotebook2->currentIndex(), 1);  // as laid out
  v->TabbedNotebook2->setCurrentIndex(0);
  EXPECT_TRUE(rec.meldingen.empty());
  v->TabbedNotebook2->setCurrentIndex(1);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1808)});
  EXPECT_EQ(v->TabbedNotebook2->currentIndex(), 0);
}

TEST_F(LevelsWindow, SizeAndPanelsFollowTheProjectOptions) {
  struct Geval {
    bool prob, helling, geknikt;
    QSize maat;
    bool panel1, panel3, panel5, panel6, rechts;
  };
  // f = 1.25: 852 x 745 full; 435 wide (543.75 to 544); 185 lower (231.25).
  const Geval gevallen[] = {
      {true, true, false, {1065, 931}, true, true, true, false, true},
      {false, true, false, {544, 931}, true, true, false, false, false},
      {false, false, false, {544, 700}, true, false, false, false, false},
      {true, true, true, {1065, 931}, false, false, false, true, true},
  };
  for (const Geval& g : gevallen) {
    Rekenopties.ProbabilistischeBerekening = g.prob;
    Rekenopties.HellendeWandMaaiveld = g.helling;
    Rekenopties.GekniktMaaiveld = g.geknikt;
    EXPECT_EQ(TVelstoMaaiveld1::BepalenVensterMaat(1.25), g.maat);
    auto* v = Openen();
    EXPECT_EQ(v->Panel1->isVisibleTo(v), g.panel1);
    EXPECT_EQ(v->Panel3->isVisibleTo(v), g.panel3);
    EXPECT_EQ(v->Panel5->isVisibleTo(v), g.panel5);
    EXPECT_EQ(v->Panel6->isVisibleTo(v), g.panel6);
    EXPECT_EQ(v->Rechterhelft->isVisibleTo(v), g.rechts);
    // Every level grid: two heading rows and a row per phase.
    EXPECT_EQ(v->Grid(2)->RowCount(), 5);
    delete v;
  }
  Schermweergave.HDPI_Aware = true;
  Schermweergave.CurrentScaleFactor = 144;
  EXPECT_EQ(TVelstoMaaiveld1::Maatfactor(), 1.5);
}

TEST_F(LevelsWindow, KinkPointCountNeverAboveFifty) {
  BendPoints(1, 49, 0);
  auto* v = Openen();
  v->SpinButton1Up->click();
  v->SpinButton1Up->click();
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 50);
  EXPECT_EQ(v->Edit3->text(), " 50");
  EXPECT_EQ(v->Grid(6)->RowCount(), 52);
  // Ctrl+Insert at 50 is refused with a beep.
  rec.piepen.clear();
  v->Grid(6)->ZettenHuidigeCel(1, 4);
  Toets(v->Grid(6), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 50);
  EXPECT_FALSE(rec.piepen.empty());
  // A typed count keeps its digits only and is held to 50 when stored.
  v->Edit3->setText("9a99");
  EXPECT_EQ(v->Edit3->text(), "999");
  v->OpslaanKnikpuntPagina();
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 50);
  // Down stops at 0 and shows the headings only.
  v->Edit3->setText("1");
  v->OpslaanKnikpuntPagina();
  v->SpinButton1Down->click();
  v->SpinButton1Down->click();
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 0);
  EXPECT_EQ(v->Grid(6)->RowCount(), 2);
}

TEST_F(LevelsWindow, InsertAndDeleteKinkPoints) {
  BendPoints(1, 5, 2);
  BendPoints(2, 3, 4);
  auto* v = Openen();
  TStringGrid* g = v->Grid(6);
  // Ctrl+Insert on point 1 without a deleted row: a new first point of
  // zeros, the former first point becomes point 2.
  g->ZettenHuidigeCel(1, 2);
  Toets(g, Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 6);
  EXPECT_EQ(g->Cells(1, 2), F(0));
  EXPECT_EQ(g->Cells(2, 2), F(0));
  EXPECT_EQ(g->Cells(0, 3), "  2");
  EXPECT_EQ(g->LezenGetal(1, 3), 11);
  rec.antwoorden = {Resultaat::Nee};
  g->ZettenHuidigeCel(1, 2);
  Toets(g, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 6);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1850)});
  rec.antwoorden = {Resultaat::Ja, Resultaat::Ja};
  Toets(g, Qt::Key_Delete, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 5);

  // Delete point 3 of 5, insert at point 1: the deleted point becomes
  // point 1, exactly, and the count is 5 again.
  g->ZettenHuidigeCel(1, 4);
  Toets(g, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 4);
  g->ZettenHuidigeCel(1, 2);
  Toets(g, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 5);
  v->OpslaanKnikpuntPagina();
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[1][1], 31);
  EXPECT_DOUBLE_EQ(Peilen.GekniktMaaiveldYLinks[1][1], -3.1);
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[1][2], 11);
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[1][3], 21);

  // The right grid's insert raises the count of the right tab's phase.
  v->TabbedNotebook1->setCurrentIndex(1);
  v->TabSet3->TabIndex(1);
  v->TabSet2->TabIndex(0);
  v->Grid(7)->ZettenHuidigeCel(1, 2);
  Toets(v->Grid(7), Qt::Key_Insert, Qt::ControlModifier);
  EXPECT_EQ(Peilen.AantalKnikpuntenRechts[2], 5);
  EXPECT_EQ(Peilen.AantalKnikpuntenRechts[1], 2);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 5);
}

TEST_F(LevelsWindow, ActivatingShowsPhase1WithoutWritingTheShownPointsIntoPhase1) {
  BendPoints(1, 2, 2);
  BendPoints(2, 3, 3);
  const auto x1 = Peilen.GekniktMaaiveldXLinks[1], xr1 = Peilen.GekniktMaaiveldXRechts[1];
  auto* v = Openen();
  v->TabSet2->TabIndex(1);
  v->TabSet3->TabIndex(1);
  v->Grid(6)->Cells(1, 2, "77");
  v->FormActivate();
  EXPECT_EQ(v->TabSet2->TabIndex(), 0);
  EXPECT_EQ(v->TabSet3->TabIndex(), 0);
  EXPECT_EQ(v->Grid(6)->RowCount(), 4);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[1], 2);
  EXPECT_EQ(Peilen.AantalKnikpuntenRechts[1], 2);
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[1], x1);
  EXPECT_EQ(Peilen.GekniktMaaiveldXRechts[1], xr1);
  // The edit shown under phase 2 went to phase 2.
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[2][1], 77);
  EXPECT_EQ(Peilen.AantalKnikpuntenLinks[2], 3);
}

TEST_F(LevelsWindow, UndoOfKinkPointsPerPhase) {
  BendPoints(1, 2, 0);
  BendPoints(2, 2, 0);
  auto* v = Openen();
  v->TabSet2->TabIndex(1);
  Typen(v->Grid(6), 1, 2, "5");
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[2][1], 5);
  v->TabSet2->TabIndex(0);
  EXPECT_FALSE(v->UndoKnop(6)->isEnabled());
  v->TabSet2->TabIndex(1);
  ASSERT_TRUE(v->UndoKnop(6)->isEnabled());
  v->UndoKnop(6)->click();
  EXPECT_EQ(Peilen.GekniktMaaiveldXLinks[2][1], 12);
}

TEST_F(LevelsWindow, CancelRestoresEverythingTheWindowWrote) {
  Rekenopties.ProbabilistischeBerekening = true;
  Rekenopties.HellendeWandMaaiveld = true;
  BendPoints(1, 2, 2);
  Rekenopties.GekniktMaaiveld = false;
  Peilen.CodeVerdelingGrondwaterLinks = 2;
  Peilen.CodeVerdelingGrondwaterRechts = 7;
  const std::string voor = ProjectbestandTekst();
  auto* v = Openen();
  Typen(v->Grid(1), 1, 2, "4");
  Typen(v->Grid(3), 2, 3, "30");
  v->Grid(4)->Cells(1, 2, "0.5");
  v->Edit1->setText("11");
  v->RadioKnoppen1->button(4)->click();
  bool fout = false;
  v->ControlerenEnOpslaanPeilen(fout, false);
  EXPECT_EQ(Peilen.CodeVerdelingGrondwaterLinks, 5);
  EXPECT_EQ(Peilen.MaaiveldLinksSigma[1], 0.5);
  rec.antwoorden = {Resultaat::Nee};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
  EXPECT_EQ(Peilen.MaaiveldLinks[1], 4);
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoMaaiveld1).isNull());
  EXPECT_EQ(ProjectbestandTekst(), voor);
}

// Cancel asks whether to drop the changes only when something changed:
// opened and looked through (every phase on both pages), the window closes
// on Cancel without a question, on every example project.
TEST_F(LevelsWindow, CancelWithoutAChangeAsksNothing) {
  VoorAlleVoorbeelden([this] {
    const std::string voor = ProjectbestandTekst();
    auto* v = Openen();
    Doorbladeren(v);
    rec.meldingen.clear();
    v->BitBtn2->click();
    EXPECT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
    EXPECT_TRUE(Formvariabele(Vensternaam::VelstoMaaiveld1).isNull());
    EXPECT_EQ(ProjectbestandTekst(), voor);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  });
  // A change brings the question back.
  auto* v = Openen();
  Typen(v->Grid(1), 1, 2, "4321");
  rec.antwoorden = {Resultaat::Ja};
  v->BitBtn2->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1721)});
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoMaaiveld1).isNull());
}

TEST_F(LevelsWindow, CoupledScrolling) {
  AantalBouwfasen = 25;
  Rekenopties.KlassiekeCoefficienten = false;
  auto* v = Openen();
  QScrollBar* s1 = v->Grid(1)->verticalScrollBar();
  QScrollBar* s2 = v->Grid(2)->verticalScrollBar();
  QScrollBar* s8 = v->Grid(8)->verticalScrollBar();
  // The grid on the hidden page has no range of its own yet.
  for (QScrollBar* s : {s1, s2, s8}) s->setRange(0, 20);
  s1->setValue(3);
  EXPECT_EQ(s2->value(), 3);
  EXPECT_EQ(s8->value(), 3);
  s2->setValue(1);
  EXPECT_EQ(s1->value(), 1);
  EXPECT_EQ(s8->value(), 3);
  s8->setValue(2);
  EXPECT_EQ(s1->value(), 2);
  EXPECT_EQ(s2->value(), 1);
}

// ---------------------------------------------------------------------------
// The distribution parameters.

class DistributionWindow : public LevelsWindow {
 protected:
  void SetUp() override {
    LevelsWindow::SetUp();
    Rekenopties.ProbabilistischeBerekening = true;
    AantalBouwfasen = 4;
    for (int p = 1; p <= 4; ++p) {
      Peilen.GrondwaterstandLinksSigma[p] = 0.1 * p;
      Peilen.GrondwaterstandLinksAfknotting[p] = 5 + p;
      Peilen.GrondwaterstandLinksA[p] = p;
      Peilen.GrondwaterstandLinksB[p] = 10 + p;
      Peilen.GrondwaterstandRechtsSigma[p] = 0.2 * p;
      Peilen.GrondwaterstandRechtsAfknotting[p] = 7 + p;
      Peilen.GrondwaterstandRechtsA[p] = 2 * p;
      Peilen.GrondwaterstandRechtsB[p] = 20 + p;
    }
  }
  TVelstoKansVerdelingsFuncties1* OpenenZijde(TVelstoMaaiveld1* v, bool links) {
    (links ? v->Button1 : v->Button2)->click();
    return Venster<TVelstoKansVerdelingsFuncties1>(Vensternaam::VelstoKansVerdelingsFuncties1);
  }
};

TEST_F(DistributionWindow, ColumnsPerCode) {
  struct Geval {
    int code;
    std::vector<std::string> koppen;
    std::string eenheid;
    double fase2;  // the value shown in column 1 of phase 2 (left side)
  };
  const std::string c = Tekst(1290);
  const Geval gevallen[] = {
      {1, {Tekst(1279)}, Tekst(2316), 0.2},
      {2, {Tekst(1279), Tekst(1289)}, Tekst(2316), 0.2},
      {3, {Tekst(1279), Tekst(1289)}, Tekst(2316), 0.2},
      {4, {c + " 'a' ", c + " 'b' "}, "", 2},
      {5, {c + " 'a' ", c + " 'b' "}, "", 2},
      {6, {c + " 'a' ", c + " 'b' "}, "", 2},
      {7, {c + " 'a' ", c + " 'b' ", c + " 'c' "}, "", 2},
      {8, {c + " 'a' ", c + " 'b' "}, "", 2},
      {9, {Tekst(1279)}, Tekst(2316), 0.2},
  };
  auto* v = Openen();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.code);
    Peilen.CodeVerdelingGrondwaterLinks = g.code;
    auto* k = OpenenZijde(v, true);
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->StringGrid1->ColCount(), static_cast<int>(g.koppen.size()) + 1);
    EXPECT_EQ(k->StringGrid1->RowCount(), 6);
    for (std::size_t i = 0; i < g.koppen.size(); ++i) {
      EXPECT_EQ(k->StringGrid1->Cells(static_cast<int>(i) + 1, 0), g.koppen[i]);
      EXPECT_EQ(k->StringGrid1->Cells(static_cast<int>(i) + 1, 1), g.eenheid);
    }
    EXPECT_EQ(k->StringGrid1->LezenGetal(1, 3), g.fase2);
    EXPECT_EQ(k->StringGrid1->Cells(0, 5), "  4");
  }
  // The right side's Weibull constant c lands in its truncation array.
  Peilen.CodeVerdelingGrondwaterRechts = 7;
  auto* k = OpenenZijde(v, false);
  EXPECT_EQ(k->LabelEffect1->text().toStdString(), Tekst(1269));
  k->StringGrid1->Cells(3, 2, "2.5");
  k->BitBtn1->click();
  EXPECT_EQ(Peilen.GrondwaterstandRechtsAfknotting[1], 2.5);
  EXPECT_EQ(Peilen.GrondwaterstandLinksAfknotting[1], 6);
}

TEST_F(DistributionWindow, NegativeStandardDeviationInPhase3) {
  Peilen.CodeVerdelingGrondwaterRechts = 2;
  auto* v = Openen();
  auto* k = OpenenZijde(v, false);
  for (int p = 1; p <= 4; ++p) {
    k->StringGrid1->Cells(1, p + 1, "0.7");
    k->StringGrid1->Cells(2, p + 1, "1.5");
  }
  const auto sigma = Peilen.GrondwaterstandRechtsSigma;
  const auto afknotting = Peilen.GrondwaterstandRechtsAfknotting;
  k->StringGrid1->Cells(1, 4, "-0.1");
  k->BitBtn1->click();
  EXPECT_EQ(Meldingen(), std::vector<std::string>{Tekst(1293) + "3" + Tekst(1292)});
  EXPECT_FALSE(Formvariabele("VelstoKansVerdelingsFuncties1").isNull());
  // A refused OK leaves every phase as it was before it; the grid keeps
  // what was typed.
  EXPECT_EQ(Peilen.GrondwaterstandRechtsSigma, sigma);
  EXPECT_EQ(Peilen.GrondwaterstandRechtsAfknotting, afknotting);
  EXPECT_EQ(k->StringGrid1->Cells(1, 4), "-0.1");
  // Zero is "not stochastic": accepted.
  rec.meldingen.clear();
  k->StringGrid1->Cells(1, 4, "0");
  k->BitBtn1->click();
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_TRUE(Formvariabele(Vensternaam::VelstoKansVerdelingsFuncties1).isNull());
}

TEST_F(DistributionWindow, UndefinedConstantsRefused) {
  struct Geval {
    int code;
    bool links;
    const char *a, *b, *c;
    std::string fout;
  };
  const Geval gevallen[] = {
      {4, true, "1", "0", "", Tekst(5350) + "2" + Tekst(5352)},
      {5, false, "1", "-1", "", Tekst(5351) + "2" + Tekst(5352)},
      {6, true, "1", "0.5", "", ""},
      {7, true, "1", "2", "0", Tekst(5353) + "2" + Tekst(5352)},
      {7, false, "1", "2", "0.3", ""},
      {8, true, "3", "3", "", Tekst(5355) + "2" + Tekst(5357)},
      // A uniform range below zero is a range like any other.
      {8, false, "-3", "-1", "", ""},
  };
  auto* v = Openen();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.code);
    rec.meldingen.clear();
    (g.links ? Peilen.CodeVerdelingGrondwaterLinks : Peilen.CodeVerdelingGrondwaterRechts) = g.code;
    auto* k = OpenenZijde(v, g.links);
    k->StringGrid1->Cells(1, 3, g.a);
    k->StringGrid1->Cells(2, 3, g.b);
    if (g.code == 7) k->StringGrid1->Cells(3, 3, g.c);
    k->BitBtn1->click();
    EXPECT_EQ(Meldingen(), g.fout.empty() ? std::vector<std::string>{} : std::vector<std::string>{g.fout});
    // Stored when OK takes it; a refused OK leaves the constant as it was.
    if (g.fout.empty()) {
      EXPECT_EQ((g.links ? Peilen.GrondwaterstandLinksB : Peilen.GrondwaterstandRechtsB)[2], TekstNaarGetal(g.b));
    }
    EXPECT_EQ(Formvariabele("VelstoKansVerdelingsFuncties1").isNull(), g.fout.empty());
  }
}

TEST_F(DistributionWindow, CancelRestoresBothCodesAndEverySeries) {
  Peilen.CodeVerdelingGrondwaterLinks = 1;
  Peilen.CodeVerdelingGrondwaterRechts = 4;
  const std::string voor = ProjectbestandTekst();
  auto* v = Openen();
  auto* k = OpenenZijde(v, true);
  k->StringGrid1->Cells(1, 2, "-1");
  k->BitBtn1->click();  // refused: phase 1 keeps its value
  EXPECT_EQ(Peilen.GrondwaterstandLinksSigma[1], 0.1);
  v->RadioKnoppen2->button(7)->click();
  EXPECT_EQ(Peilen.CodeVerdelingGrondwaterRechts, 8);
  k->BitBtn2->click();
  EXPECT_EQ(Peilen.CodeVerdelingGrondwaterLinks, 1);
  EXPECT_EQ(Peilen.CodeVerdelingGrondwaterRechts, 4);
  EXPECT_EQ(ProjectbestandTekst(), voor);
  // The level window shows the codes put back.
  EXPECT_EQ(v->RadioKnoppen2->checkedId(), 3);
}

TEST_F(DistributionWindow, CodeChangeWhileOpenLaysOutTheGridAgain) {
  Peilen.CodeVerdelingGrondwaterLinks = 2;
  auto* v = Openen();
  auto* k = OpenenZijde(v, true);
  k->StringGrid1->Cells(2, 2, "4.5");    // truncation limit of phase 1, typed
  v->RadioKnoppen1->button(6)->click();  // Weibull
  // The typed limit was stored under the old layout, then the grid shows
  // a, b and c; no store reads a column as something it is not.
  EXPECT_EQ(Peilen.GrondwaterstandLinksAfknotting[1], 4.5);
  EXPECT_EQ(k->Code(), 7);
  EXPECT_EQ(k->StringGrid1->ColCount(), 4);
  EXPECT_EQ(k->StringGrid1->LezenGetal(3, 2), 4.5);
  k->BitBtn1->click();
  EXPECT_EQ(Peilen.GrondwaterstandLinksSigma[1], 0.1);
  EXPECT_EQ(Peilen.GrondwaterstandLinksA[1], 1);
}

// The note of the clipboard keys was Dutch in the English program.
TEST_F(DistributionWindow, ClipboardKeysNamedInTheChosenLanguage) {
  VoorbeeldAFDA();
  for (int taal : {1, 2}) {
    TaalNummer = taal;
    TaalKeuze();
    auto* v = Openen();
    auto* k = OpenenZijde(v, true);
    ASSERT_TRUE(k);
    EXPECT_EQ(k->Label34->text().toStdString(), Tekst(2366)) << taal;
    delete k;
    delete v;
  }
}

TEST_F(DistributionWindow, AccessibleAndRendered) {
  VoorbeeldAFDA();
  auto* v = Openen();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(TVelstoMaaiveld1::BepalenVensterMaat(1.0).expandedTo(v->sizeHint()));
  EXPECT_TRUE(testbeeld::Getekend(v));
  auto* k = OpenenZijde(v, true);
  EXPECT_EQ(platform::qt::NamelozeBedieningen(k), QStringList{});
  k->resize(QSize(513, 317).expandedTo(k->sizeHint()));
  EXPECT_TRUE(testbeeld::Getekend(k));
  delete k;
  delete v;

  InitialiserenInvoer();
  VoorbeeldCulmann();
  v = Openen();
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(TVelstoMaaiveld1::BepalenVensterMaat(1.0).expandedTo(v->sizeHint()));
  EXPECT_TRUE(testbeeld::Getekend(v));
  EXPECT_EQ(v->windowTitle().toStdString(), Tekst(1303));
}

}  // namespace
}  // namespace ormitra::test
