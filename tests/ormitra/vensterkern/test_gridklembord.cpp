// Copy, paste and take-back of grid blocks through the clipboard, on a
// small grid of plain texts (no window needed).

#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "ormitra/vensterkern/GridKlembord.h"
#include "platform/Koppeling.h"

namespace ormitra {
namespace {

using platform::PiepSoort;

// A grid of Cols x Rows texts "c,r" with a chosen selection.
class ProefGrid : public TCelToegang {
 public:
  ProefGrid(int cols, int rows) : cols_(cols), rows_(rows), cellen_(cols * rows) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < cols; ++c) Cells(c, r, std::to_string(c) + "," + std::to_string(r));
  }
  int ColCount() const override { return cols_; }
  int RowCount() const override { return rows_; }
  using TCelToegang::Cells;
  std::string Cells(int c, int r) const override { return cellen_[r * cols_ + c]; }
  void Cells(int c, int r, const std::string& t) override { cellen_[r * cols_ + c] = t; }
  bool Bewerkbaar(int c, int r) const override { return !vast.count({c, r}); }
  TGridSelectie Selection() const override { return selectie; }

  TGridSelectie selectie;
  std::set<std::pair<int, int>> vast;

 private:
  int cols_, rows_;
  std::vector<std::string> cellen_;
};

class GridClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    UndoTekstGrid.clear();
    UndoTekstGridBron = 0;
  }
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
};

TEST_F(GridClipboard, CopyGivesTabsBetweenCellsAndLineEndsPerRow) {
  ProefGrid g(4, 4);
  g.selectie = {1, 2, 1, 2};
  KopierenGridNaarKlembord(g);
  EXPECT_EQ(haak.klembord, "1,2\r\n");  // a single cell: no tab
  g.selectie = {1, 1, 2, 2};
  KopierenGridNaarKlembord(g);
  EXPECT_EQ(haak.klembord, "1,1\t2,1\r\n1,2\t2,2\r\n");
  EXPECT_EQ(haak.piepen, (std::vector<PiepSoort>{PiepSoort::Uitroep, PiepSoort::Uitroep}));
}

// Each row: the clipboard text pasted at (1, 1) of a 4 x 4 grid, and the
// rows 1..3 of columns 1..3 afterwards ("." = unchanged).
struct PlakGeval {
  const char* naam;
  std::string tekst;
  int links;
  std::vector<std::string> na;  // row r-1 as "c1|c2|c3"
};

std::string Rij(const ProefGrid& g, int r) {
  return g.Cells(1, r) + "|" + g.Cells(2, r) + "|" + g.Cells(3, r);
}

TEST_F(GridClipboard, PasteFollowsTheTextFormat) {
  const std::vector<PlakGeval> gevallen = {
      {"blok van twee bij twee", "a\tb\r\nc\td\r\n", 1, {"a|b|3,1", "c|d|3,2", "1,3|2,3|3,3"}},
      // Three columns at the second-to-last column: the third value is dropped.
      {"drie kolommen aan de rand", "a\tb\tc\r\nd\te\tf\r\n", 2, {"1,1|a|b", "1,2|d|e", "1,3|2,3|3,3"}},
      // A spreadsheet or editor on this system ends its lines with LF, and a
      // single copied value may have no line end at all.
      {"laatste regel zonder einde", "a\r\nb", 1, {"a|2,1|3,1", "b|2,2|3,2", "1,3|2,3|3,3"}},
      {"losse CR als regeleinde", "a\rb\r", 1, {"a|2,1|3,1", "b|2,2|3,2", "1,3|2,3|3,3"}},
      {"LF als regeleinde", "a\tb\nc\td\n", 1, {"a|b|3,1", "c|d|3,2", "1,3|2,3|3,3"}},
      {"een waarde zonder regeleinde", "7.5", 2, {"1,1|7.5|3,1", "1,2|2,2|3,2", "1,3|2,3|3,3"}},
      {"leeg klembord", "", 1, {"1,1|2,1|3,1", "1,2|2,2|3,2", "1,3|2,3|3,3"}},
      {"twee tabs maken de middelste cel leeg", "a\t\tb\r\n", 1, {"a||b", "1,2|2,2|3,2", "1,3|2,3|3,3"}},
      // Rows past the grid's end are skipped: the grid never grows.
      {"rijen voorbij het einde", "a\r\nb\r\nc\r\nd\r\n", 1, {"a|2,1|3,1", "b|2,2|3,2", "c|2,3|3,3"}},
  };
  for (const PlakGeval& g : gevallen) {
    SCOPED_TRACE(g.naam);
    ProefGrid grid(4, 4);
    grid.selectie = {g.links, 1, g.links, 1};
    haak.klembord = g.tekst;
    haak.piepen.clear();
    std::string undo = "eerder";
    PlakkenKlembordInGrid(grid, undo);
    for (int r = 1; r <= 3; ++r) EXPECT_EQ(Rij(grid, r), g.na[r - 1]) << "rij " << r;
    EXPECT_EQ(haak.piepen, std::vector<PiepSoort>{PiepSoort::Standaard});
    // Pasting the saved texts back restores the grid exactly.
    PlakkenTekstInGrid(grid, undo == "eerder" ? std::string() : undo);
    const ProefGrid schoon(4, 4);
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(grid.Cells(c, r), schoon.Cells(c, r)) << c << "," << r;
    // Nothing written: the saved texts of an earlier paste stay.
    if (g.tekst.empty()) {
      EXPECT_EQ(undo, "eerder");
    }
  }
}

TEST_F(GridClipboard, UndoTextHoldsWhatThePasteOverwrote) {
  ProefGrid g(4, 4);
  g.selectie = {2, 2, 2, 2};
  haak.klembord = "a\tb\tc\r\nd\r\n";
  std::string undo;
  PlakkenKlembordInGrid(g, undo);
  // "c" would go to column 4, outside the grid: nothing is saved for it, and
  // the tab after "3,2" stays; written back, its empty piece lands outside.
  EXPECT_EQ(undo, "2,2\t3,2\t\r\n2,3\r\n");
}

TEST_F(GridClipboard, CtrlZRestoresAndAgainGivesTheSameTexts) {
  ProefGrid g(4, 4);
  g.selectie = {1, 1, 1, 1};
  haak.klembord = "a\tb\r\n";
  EXPECT_TRUE(PlakkenMetUndo(g));
  EXPECT_EQ(Rij(g, 1), "a|b|3,1");
  g.Cells(1, 1, "getypt");
  haak.piepen.clear();
  EXPECT_TRUE(TerugzettenPlakken(g));
  EXPECT_EQ(Rij(g, 1), "1,1|2,1|3,1");
  EXPECT_TRUE(TerugzettenPlakken(g));  // the saved text is not cleared
  EXPECT_EQ(Rij(g, 1), "1,1|2,1|3,1");
  EXPECT_EQ(haak.piepen, (std::vector<PiepSoort>{PiepSoort::Sterretje, PiepSoort::Sterretje}));
  // A second paste replaces the saved texts.
  haak.klembord = "x\r\n";
  g.selectie = {3, 3, 3, 3};
  PlakkenMetUndo(g);
  g.Cells(3, 3, "y");
  TerugzettenPlakken(g);
  EXPECT_EQ(g.Cells(3, 3), "3,3");
  EXPECT_EQ(Rij(g, 1), "1,1|2,1|3,1");
}

TEST_F(GridClipboard, RestoreWorksOnlyInTheGridOfThePaste) {
  ProefGrid a(4, 4), b(4, 4);
  a.selectie = b.selectie = {1, 1, 1, 1};
  haak.klembord = "x\r\n";
  PlakkenMetUndo(a);
  EXPECT_FALSE(TerugzettenPlakken(b));
  EXPECT_EQ(b.Cells(1, 1), "1,1");
  EXPECT_TRUE(haak.piepen.size() == 1);  // the paste's beep only
  // An empty clipboard pasted into b neither writes nor takes over a's text.
  haak.klembord.clear();
  EXPECT_FALSE(PlakkenMetUndo(b));
  EXPECT_FALSE(TerugzettenPlakken(b));
  EXPECT_TRUE(TerugzettenPlakken(a));
  EXPECT_EQ(a.Cells(1, 1), "1,1");
}

TEST_F(GridClipboard, PasteAndRestoreSkipCellsWithoutInput) {
  ProefGrid g(4, 4);
  g.vast = {{2, 1}};
  g.selectie = {1, 1, 1, 1};
  haak.klembord = "a\tb\tc\r\n";
  PlakkenMetUndo(g);
  EXPECT_EQ(Rij(g, 1), "a|2,1|c");
  g.Cells(2, 1, "n.a.");  // the window shows something else there meanwhile
  TerugzettenPlakken(g);
  EXPECT_EQ(Rij(g, 1), "1,1|n.a.|3,1");
}

}  // namespace
}  // namespace ormitra
