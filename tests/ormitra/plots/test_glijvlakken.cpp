// The slip-plane grid window driven by object name; its messages answered
// by the recorder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

#include "ormitra/invoer/Invoerrecords.h"
#include "tests/ormitra/Hulpmiddel.h"
#include "tests/ormitra/Schermbeeld.h"
#include "../QtTestApplicatie.h"
#include "ormitra/model/Getallen.h"
#include "ormitra/invoer/NieuwProbleem.h"
#include "ormitra/invoer/Projectbestand.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/plots/GeometriePlaatje.h"
#include "ormitra/invoer/Voorbeelden.h"
#include "ormitra/plots/Glijvlakken.h"
#include "ormitra/plots/VelstoPlotGeometry.h"
#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensters/Vensterregister.h"
#include "platform/Koppeling.h"
#include "platform/qt/Toegankelijkheid.h"
#include "tests/support/voorbeelden/Voorbeeldidentiteit.h"

namespace ormitra::test {
namespace {

// Drives the window for the slip-plane grid, the distances and the number of radii, and compares
// the global input variables, the recorded messages and the open geometry plot with what each
// action should leave behind. A test fills the globals first and then opens the window, which
// shows them; cell or edit texts are set and OK, Cancel or a change of cell writes to the globals
// again. Input is stored before it is checked, so a refused value stays in the globals until it is
// replaced or Cancel restores it. Messages go to a recorder held by the fixture, so no dialog
// waits for an answer.
std::string T(int n) { return ResourceLocalizer::GetString(n); }

// Each test starts from the same language, number format, wall length of 12 and valid grid. The
// input lives in globals, so SetUp must reset whatever an earlier test stored there.
class SlipPlaneWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    ZorgenVoorApplicatie();
    TaalNummer = 2;
    TaalKeuze();
    InitialiserenInvoer();
    NumeriekeInstellingen.UitvoerNumeriekFormaat = 0;
    FormaatDecimaalTeken = '.';
    Wand.LengteWand = 12;
    Geldig();
  }
  void TearDown() override {
    // The windows are found through their registered form variables, so a test may leave them
    // open. Deleting null does nothing, which covers tests that opened none.
    delete Formvariabele(Vensternaam::Glijvlakken).data();
    delete Formvariabele(Vensternaam::VelstoPlotGeometry1).data();
  }
  // A set of values that passes the checks: each first value lies below its last, 3 x 3 = 9
  // points, 5 radii. Tests change one value at a time, so a message can be traced to that value.
  static void Geldig() {
    GlijvlakRasterX1 = 1;
    GlijvlakRasterX2 = 5;
    GlijvlakRasterY1 = 1;
    GlijvlakRasterY2 = 4;
    GlijvlakAantalX = 3;
    GlijvlakAantalY = 3;
    GlijvlakAfstand1 = 1;
    GlijvlakAfstand2 = 5;
    GlijvlakAantalStralen = 5;
    BepalingGlijvlakken = true;
  }
  // The geometry plot of the simple example with the slip planes on.
  static TVelstoPlotGeometry1* PlotMetGlijvlakken() {
    VoorbeeldEenvoudig();
    // Set after loading the example, so that these values hold whatever the example brings with
    // it.
    Wand.LengteWand = 12;
    Geldig();
    auto* plot = OpenenGeometriePlot(1);
    plot->resize(600, 500);
    return plot;
  }
  std::vector<std::string> Meldingen() const {
    std::vector<std::string> m;
    for (auto& x : rec.meldingen) m.push_back(x.tekst);
    return m;
  }
  // Must be declared before blok, which refers to it: members are destroyed in reverse order, so
  // the recorder outlives the hook. Both also outlive TearDown, where the windows are deleted.
  platform::OpnameKoppeling rec;
  platform::HaakBlok blok{rec};
};

TEST(SlipPlaneCounts, ReadAsTheLeadingWholeNumberWithinABound) {
  const struct {
    const char* tekst;
    // Counts beyond the bound are clamped to 1000000000 instead of wrapping: 4294967296 is 2^32,
    // which would be 0 in 32 bits, and the last text does not fit in 64 bits either.
    long long n;
  } gevallen[] = {{"  3", 3}, {"12abc", 12}, {"abc", 0}, {"", 0}, {"-4", -4}, {" +7 ", 7}, {"4294967296", 1000000000}, {"99999999999999999999", 1000000000}};
  for (const auto& g : gevallen) EXPECT_EQ(LezenAantal(g.tekst), g.n) << g.tekst;
}

TEST_F(SlipPlaneWindow, EachCheckWithItsExactText) {
  // The limits themselves count as wrong for the first values: "5" equals the last X of 5, "4" the
  // last Y of 4, and "5" the last distance of 5.
  const struct {
    int grid, c, r;  // 1, 2, 3: StringGrid1..3; 0: the radius edit
    const char* tekst;
    std::string melding;
  } gevallen[] = {
      {1, 1, 1, "5", T(2179)},
      {1, 2, 1, "4", T(2180)},
      {3, 1, 1, "1", T(2181)},
      {3, 1, 2, "1", T(2182)},
      {3, 1, 1, "151", T(2183) + " (<= 300)"},
      {2, 1, 1, "5", T(2184)},
      {0, 0, 0, "26", T(2185) + " (<=  25)"},
      {0, 0, 0, "0", T(2186)},
  };
  for (const auto& g : gevallen) {
    // Needed in each round, because the refused value of the round before is still stored.
    Geldig();
    // With 2 points in the Y direction the product can land just past the limit: 151 x 2 = 302 is
    // refused, while 150 x 2 = 300 passes below.
    GlijvlakAantalY = 2;
    rec.meldingen.clear();
    TGlijvlakken* v = OpenenGlijvlakken();
    if (g.grid == 0)
      v->Edit1->setText(g.tekst);
    else
      (g.grid == 1 ? v->StringGrid1 : g.grid == 2 ? v->StringGrid2
                                                  : v->StringGrid3)
          ->Cells(g.c, g.r, g.tekst);
    v->BitBtn1->click();
    EXPECT_EQ(Meldingen(), std::vector<std::string>{g.melding}) << g.tekst;
    // The size test avoids indexing an empty list; with any other number of messages the kind
    // falls back to one that fails the comparison.
    EXPECT_EQ(rec.meldingen.size() == 1 ? rec.meldingen[0].soort : platform::MeldingSoort::Eigen,
              platform::MeldingSoort::Fout);
    // The window stays open with the wrong value stored.
    EXPECT_EQ(Formvariabele(Vensternaam::Glijvlakken).data(), v);
    // The refused window is still open, so it is removed to let the next case start with a window
    // filled from the valid values.
    delete v;
  }
  // The limits themselves pass: 2 x 150 points, 25 radii.
  Geldig();
  GlijvlakAantalY = 2;
  TGlijvlakken* v = OpenenGlijvlakken();
  v->StringGrid3->Cells(1, 1, "150");
  v->Edit1->setText("25");
  rec.meldingen.clear();
  v->BitBtn1->click();
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_EQ(GlijvlakAantalX, 150);
  EXPECT_EQ(GlijvlakAantalStralen, 25);
}

TEST_F(SlipPlaneWindow, CountsAreMultipliedIn64Bits) {
  // 65536 x 65536 wraps to 0 in 32 bits and would pass.
  TGlijvlakken* v = OpenenGlijvlakken();
  v->StringGrid3->Cells(1, 1, "65536");
  v->StringGrid3->Cells(1, 2, "65536");
  bool fout = false;
  // Called directly, without OK. The flag starts as false, so only the check itself can have set
  // it.
  v->ControlerenInvoerGlijvlakken(fout);
  EXPECT_TRUE(fout);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{T(2183) + " (<= 300)"});
  // Stored before the check, as typed.
  EXPECT_EQ(GlijvlakAantalX, 65536);
}

TEST_F(SlipPlaneWindow, ALastDistanceOfZeroShowsHalfTheWallAndStaysZero) {
  GlijvlakAfstand2 = 0;
  TGlijvlakken* v = OpenenGlijvlakken();
  // The wall is 12 long, so a stored 0 is shown as 6. The 6 is display only: OK on the untouched
  // cell must not store it.
  EXPECT_EQ(v->StringGrid2->Cells(1, 2), FormaterenGetal(6, 9, 9, 3));
  v->BitBtn1->click();
  EXPECT_TRUE(rec.meldingen.empty());
  EXPECT_EQ(GlijvlakAfstand2, 0);
  // Typed, it is taken.
  v = OpenenGlijvlakken();
  v->StringGrid2->Cells(1, 2, "7");
  v->BitBtn1->click();
  EXPECT_EQ(GlijvlakAfstand2, 7);
}

TEST_F(SlipPlaneWindow, SwitchingTheCalculationOffHidesThePlotsGridChoice) {
  // The plot has to be open before the window, since the test watches how OK changes an existing
  // plot.
  auto* plot = PlotMetGlijvlakken();
  ASSERT_FALSE(plot->CheckBox1->isHidden());
  TGlijvlakken* v = OpenenGlijvlakken();
  v->CheckBox1->setChecked(false);
  v->BitBtn1->click();
  EXPECT_FALSE(BepalingGlijvlakken);
  EXPECT_FALSE(ResultatenActueel);
  EXPECT_TRUE(plot->CheckBox1->isHidden());
  // On again: the choice stays hidden until the plot is opened anew.
  v = OpenenGlijvlakken();
  v->CheckBox1->setChecked(true);
  v->BitBtn1->click();
  EXPECT_TRUE(BepalingGlijvlakken);
  EXPECT_TRUE(plot->CheckBox1->isHidden());
  plot = OpenenGeometriePlot(1);
  EXPECT_FALSE(plot->CheckBox1->isHidden());
}

// "Grid slip planes visible" follows its state however it is set: ticked and
// unticked as a screen reader does it (no click), the grid is drawn or not.
TEST_F(SlipPlaneWindow, ThePlotsGridChoiceFollowsAScreenReader) {
  auto* plot = PlotMetGlijvlakken();
  ASSERT_FALSE(plot->CheckBox1->isHidden());
  // The starting state is read rather than assumed, so the test holds whether the grid starts
  // visible or not.
  const bool voor = plot->CheckBox1->isChecked();
  ASSERT_EQ(RasterGlijvlakkenZichtbaar, voor);
  const QImage beeld = plot->grab().toImage();
  toegang::Wisselen(plot->CheckBox1);
  EXPECT_EQ(RasterGlijvlakkenZichtbaar, !voor);
  EXPECT_NE(plot->grab().toImage(), beeld);
  toegang::Wisselen(plot->CheckBox1);
  EXPECT_EQ(RasterGlijvlakkenZichtbaar, voor);
  EXPECT_EQ(plot->grab().toImage(), beeld);
}

TEST_F(SlipPlaneWindow, LeavingACellTakesOverCancelPutsEverythingBack) {
  // Set to true so that both steps can be seen: the edit clears it and Cancel restores it with the
  // values.
  ResultatenActueel = true;
  TGlijvlakken* v = OpenenGlijvlakken();
  v->StringGrid1->Cells(1, 2, "9");
  v->StringGrid1->ZettenHuidigeCel(1, 1);  // leaving the cell: taken over and checked
  EXPECT_EQ(GlijvlakRasterX2, 9);
  EXPECT_FALSE(ResultatenActueel);
  // A wrong value in another cell: shown, the selection still moves.
  v->StringGrid3->Cells(1, 1, "1");
  v->StringGrid3->ZettenHuidigeCel(1, 2);
  EXPECT_EQ(v->StringGrid3->Row(), 2);
  EXPECT_EQ(Meldingen(), std::vector<std::string>{T(2181)});
  EXPECT_EQ(GlijvlakAantalX, 1);
  v->BitBtn2->click();
  // A deferred delete waits for the event loop, so it is sent explicitly here; only then is the
  // form variable null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_EQ(Formvariabele(Vensternaam::Glijvlakken).data(), nullptr);
  EXPECT_EQ(GlijvlakRasterX2, 5);
  EXPECT_EQ(GlijvlakAantalX, 3);
  EXPECT_TRUE(ResultatenActueel);
}

// As a user does it: a wrong value typed into a cell, then one click on
// another cell, of the same grid or of another. Each click away tells the
// message once, and the selection moves.
TEST_F(SlipPlaneWindow, OneClickAwayFromAWrongValueTellsItOnce) {
  TGlijvlakken* v = OpenenGlijvlakken();
  v->show();
  v->activateWindow();
  QApplication::processEvents();
  const auto klik = [](TStringGrid* g, int c, int r) {
    // The model index takes the row first, while the grid's own calls take the column first. The
    // click goes to the viewport, where an item view receives its mouse events.
    QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(r, c)).center());
    QApplication::processEvents();
  };
  klik(v->StringGrid3, 1, 1);
  QWidget* editor = QApplication::focusWidget();
  ASSERT_NE(editor, nullptr);
  // Selects the present text, so that the typed "1" replaces the count of 3 instead of being added
  // to it.
  QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(editor, "1");
  ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
  const struct {
    TStringGrid* grid;
    int c, r;
  } kliks[] = {{v->StringGrid3, 1, 2}, {v->StringGrid1, 2, 2}, {v->StringGrid2, 1, 1}};
  std::vector<std::string> verwacht;
  for (const auto& k : kliks) {
    klik(k.grid, k.c, k.r);
    // The list grows by one per click, so both a missing and a doubled message fail. The wrong
    // count stays stored, which is why clicks in the other grids tell it again.
    verwacht.push_back(T(2181));
    EXPECT_EQ(Meldingen(), verwacht) << k.grid->objectName().toStdString();
    EXPECT_EQ(k.grid->Col(), k.c);
    EXPECT_EQ(k.grid->Row(), k.r);
  }
  EXPECT_EQ(GlijvlakAantalX, 1);
}

TEST_F(SlipPlaneWindow, OKWithoutEditsLeavesTheProjectUnchanged) {
  // The values pass every check (7 x 11 = 77 points, 9 radii), so OK is accepted. Storing the
  // shown text back would round a value such as 1.23456789.
  NalopenVoorbeelden(
      [] {
        // Values that no shown format holds exactly.
        GlijvlakRasterX1 = 1.23456789;
        GlijvlakRasterX2 = 7.000444;
        GlijvlakRasterY1 = -0.3333333;
        GlijvlakRasterY2 = 2.71828;
        GlijvlakAantalX = 7;
        GlijvlakAantalY = 11;
        GlijvlakAfstand1 = 0.0004;
        GlijvlakAfstand2 = 6.66666666;
        GlijvlakAantalStralen = 9;
      },
      {[this] {
        TGlijvlakken* v = OpenenGlijvlakken();
        // Moves the current cell in all three grids, so that the takeover on leaving a cell is
        // covered as well as OK.
        for (TStringGrid* g : {v->StringGrid1, v->StringGrid3, v->StringGrid2}) g->ZettenHuidigeCel(1, 1);
        v->BitBtn1->click();
        ASSERT_TRUE(rec.meldingen.empty()) << rec.meldingen[0].tekst;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
      }});
}

TEST_F(SlipPlaneWindow, EditsGiveTheSameFileAsTheModelTypedDirectly) {
  VoorbeeldEenvoudig();
  Geldig();
  TGlijvlakken* v = OpenenGlijvlakken();
  v->StringGrid1->Cells(1, 1, "-2.5");
  v->StringGrid3->Cells(1, 2, "12");
  v->StringGrid2->Cells(1, 2, "8.25");
  v->Edit1->setText(" 17");
  v->BitBtn1->click();
  ASSERT_TRUE(rec.meldingen.empty());
  const std::string viaVenster = ProjectbestandTekst();
  // Rebuilds the same start, so that the two file texts can differ only by the way the four values
  // came in.
  VoorbeeldEenvoudig();
  Geldig();
  GlijvlakRasterX1 = -2.5;
  GlijvlakAantalY = 12;
  GlijvlakAfstand2 = 8.25;
  GlijvlakAantalStralen = 17;
  // Accepted edits clear this flag, so the direct route has to clear it by hand to reach the same
  // state.
  ResultatenActueel = false;
  EXPECT_EQ(viaVenster, ProjectbestandTekst());
}

TEST_F(SlipPlaneWindow, AccessibleAndRendered) {
  VoorbeeldEenvoudig();
  Geldig();
  TGlijvlakken* v = OpenenGlijvlakken();
  EXPECT_EQ(v->windowTitle().toStdString(), T(2188));
  EXPECT_EQ(v->StringGrid3->Cells(0, 1), T(2196));
  // Counts are shown right-aligned in three positions, hence the two leading blanks; reading skips
  // them.
  EXPECT_EQ(v->StringGrid3->Cells(1, 1), "  3");
  EXPECT_EQ(v->Edit1->text(), "  5");
  EXPECT_EQ(platform::qt::NamelozeBedieningen(v), QStringList{});
  v->resize(v->sizeHint());
  EXPECT_TRUE(testbeeld::Getekend(v));
}

}  // namespace
}  // namespace ormitra::test
