// The grid adapter driven offscreen: typing into its editor, filled
// numbers, Ctrl keys, row insert and delete, row drag, and the undo log
// coupled to its buttons.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QVBoxLayout>
#include <stdexcept>

#include "ormitra/model/Getallen.h"
#include "ormitra/model/ResourceLocalizer.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/Schaling.h"
#include "ormitra/vensters/StringGrid.h"
#include "platform/Koppeling.h"
#include "../QtTestApplicatie.h"

namespace ormitra {
namespace {

using platform::PiepSoort;

// A window with one grid of 5 data rows (grid rows 2..6) and 3 columns:
// row numbers in column 0, cells "r.c" filled as numbers r + c / 10.
class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    venster.setObjectName("Proefvenster");
    venster.setAccessibleName("Proefvenster");
    grid = new TStringGrid(&venster, "StringGrid1");
    grid->setAccessibleName("Steunpunten");
    new QVBoxLayout(&venster);
    venster.layout()->addWidget(grid);
    grid->ColCount(3);
    grid->RowCount(7);
    grid->FixedRows(2);
    grid->FixedCols(1);
    for (int r = 2; r < 7; ++r) {
      grid->Cells(0, r, RijNummerTekst(r - 1));
      for (int c = 1; c < 3; ++c) grid->VullenGetal(c, r, (r - 1) + c / 10.0, std::to_string(r - 1) + "." + std::to_string(c));
    }
    venster.resize(400, 400);
    venster.show();
  }

  // The texts of columns 1 and 2 of data rows 1..n as "1.1 1.2|2.1 2.2|...".
  std::string Rijen() const {
    std::string s;
    for (int r = 2; r < grid->RowCount(); ++r) {
      if (r > 2) s += "|";
      s += grid->Cells(1, r) + " " + grid->Cells(2, r);
    }
    return s;
  }

  QPoint Midden(int c, int r) const { return grid->visualRect(grid->model()->index(r, c)).center(); }

  struct Applicatie {
    Applicatie() { test::ZorgenVoorApplicatie(); }
  } applicatie;
  platform::OpnameKoppeling haak;
  platform::HaakBlok blok{haak};
  QWidget venster;
  TStringGrid* grid = nullptr;
};

// The appearance setting reaches every grid made after it: the fixed cells
// are drawn flat classic grey, as a gradient from white at the top to blue
// at the foot, or in the desktop's button colour; the data cells stay as
// they were. A grid already open keeps its style.
TEST_F(GridTest, FixedCellsFollowTheDrawingStyleOfTheAppearanceSetting) {
  struct Geval {
    int instelling;
    TGridTekenStijl stijl;
    QColor boven, onder;  // top and foot of a fixed cell
  } gevallen[] = {
      {0, TGridTekenStijl::Klassiek, QColor(0xD4, 0xD0, 0xC8), QColor(0xD4, 0xD0, 0xC8)},
      {1, TGridTekenStijl::Verloop, QColor(Qt::white), QColor(0xA0, 0xB8, 0xD8)},
      {2, TGridTekenStijl::Thema, QApplication::palette().color(QPalette::Button),
       QApplication::palette().color(QPalette::Button)},
      {7, TGridTekenStijl::Klassiek, QColor(0xD4, 0xD0, 0xC8), QColor(0xD4, 0xD0, 0xC8)},
  };
  const int vorig = StringGridTekenStijl;
  const QImage open = grid->viewport()->grab().toImage();
  for (const Geval& g : gevallen) {
    SCOPED_TRACE(g.instelling);
    StringGridTekenStijl = g.instelling;
    TStringGrid nieuw(&venster, "StringGrid2");
    nieuw.ColCount(3);
    nieuw.RowCount(4);
    nieuw.FixedRows(2);
    nieuw.FixedCols(1);
    nieuw.resize(300, 200);
    nieuw.show();
    EXPECT_EQ(nieuw.TekenStijl(), g.stijl);
    const QImage beeld = nieuw.viewport()->grab().toImage();
    // Row 1, away from the top: each cell carries its own gradient.
    const QRect vast = nieuw.visualRect(nieuw.model()->index(1, 1));
    const QRect data = nieuw.visualRect(nieuw.model()->index(3, 2));
    auto dichtbij = [](QColor a, QColor b) {
      return std::abs(a.red() - b.red()) < 24 && std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
    };
    const QColor boven = beeld.pixelColor(vast.center().x(), vast.top() + 1);
    const QColor onder = beeld.pixelColor(vast.center().x(), vast.bottom() - 2);
    EXPECT_TRUE(dichtbij(boven, g.boven)) << boven.name().toStdString();
    EXPECT_TRUE(dichtbij(onder, g.onder)) << onder.name().toStdString();
    EXPECT_EQ(beeld.pixelColor(data.center()), nieuw.palette().color(QPalette::Base));
  }
  StringGridTekenStijl = vorig;
  EXPECT_EQ(grid->viewport()->grab().toImage(), open);
}

// The accessibility interface shows Qt's own parts of the grid too (headers,
// corner button) and the cell editor: each carries the grid's name, whether
// the window named the grid before it was shown or afterwards.
TEST_F(GridTest, PartsOfTheGridCarryItsName) {
  auto delen = [this] {
    QList<QWidget*> d{grid->horizontalHeader(), grid->verticalHeader()};
    for (QAbstractButton* b : grid->findChildren<QAbstractButton*>(Qt::FindDirectChildrenOnly)) d << b;
    grid->ZettenHuidigeCel(1, 2);
    grid->editItem(grid->item(2, 1));
    if (grid->Editor()) d << grid->Editor();
    return d;
  };
  QList<QWidget*> d = delen();
  ASSERT_EQ(d.size(), 4);  // two headers, the corner button, the editor
  for (QWidget* w : d) EXPECT_EQ(w->accessibleName(), "Steunpunten") << w->metaObject()->className();
  grid->Benoemen("Vaste steunpunten");
  for (QWidget* w : delen()) EXPECT_EQ(w->accessibleName(), "Vaste steunpunten") << w->metaObject()->className();
  // A grid nobody named goes by its object name.
  TStringGrid naamloos(&venster, "StringGrid2");
  EXPECT_EQ(naamloos.horizontalHeader()->accessibleName(), "StringGrid2");
}

TEST_F(GridTest, EveryKeystrokeUpdatesTheCellBeforeTheEvent) {
  grid->Cells(1, 2, "");
  std::vector<std::string> gezien;
  std::vector<std::string> opgenomen;
  grid->GetEditText = [&](int c, int r, std::string& v) { opgenomen.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v); };
  // The cell rules of a number column: clean the typed text.
  grid->SetEditText = [&](int c, int r, const std::string& v) {
    gezien.push_back(grid->Cells(c, r));
    std::string schoon;
    if (VerwijderenOngeldigeTekens(v, schoon)) grid->Cells(c, r, schoon);
  };
  grid->EditorAltijdTonen(true);
  grid->ZettenHuidigeCel(1, 2);
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(opgenomen, std::vector<std::string>{"1,2="});
  QTest::keyClicks(grid->Editor(), "1a.5");
  EXPECT_EQ(gezien, (std::vector<std::string>{"1", "1a", "1.", "1.5"}));
  EXPECT_EQ(grid->Cells(1, 2), "1.5");
  EXPECT_EQ(grid->Editor()->text(), "1.5");
  EXPECT_DOUBLE_EQ(grid->LezenGetal(1, 2), 1.5);
  EXPECT_EQ(haak.piepen.size(), 1u);  // one beep for the removed "a"
  EXPECT_TRUE(platform::qt::NamelozeBedieningen(&venster).isEmpty()) << platform::qt::NamelozeBedieningen(&venster).join(", ").toStdString();
}

TEST_F(GridTest, FilledNumberStaysUntilTheTextChanges) {
  // Shown with three decimals, the number itself has more.
  const double waarde = 5.551e-4;
  grid->VullenGetal(2, 3, waarde, "0.001");
  EXPECT_EQ(grid->LezenGetal(2, 3), waarde);
  grid->Cells(2, 3, "0.0012");
  EXPECT_DOUBLE_EQ(grid->LezenGetal(2, 3), 0.0012);
  grid->Cells(2, 3, "0.001");  // typed back to the shown text
  EXPECT_EQ(grid->LezenGetal(2, 3), waarde);
  grid->Cells(2, 3, "");
  EXPECT_EQ(grid->LezenGetal(2, 3), 0.0);
}

TEST_F(GridTest, FixedCellsAndRefusedCellsTakeNoInput) {
  grid->SelectCell = [](int c, int r) { return !(c == 2 && r == 4); };
  EXPECT_FALSE(grid->Bewerkbaar(0, 3));
  EXPECT_FALSE(grid->Bewerkbaar(1, 1));
  EXPECT_FALSE(grid->Bewerkbaar(2, 4));
  EXPECT_TRUE(grid->Bewerkbaar(1, 4));
  EXPECT_FALSE(grid->Bewerkbaar(3, 4));  // outside the grid
  grid->EditorAltijdTonen(true);
  grid->ZettenHuidigeCel(2, 4);
  EXPECT_EQ(grid->Editor(), nullptr);
  // A paste skips the refused cell.
  grid->setCurrentCell(4, 1);
  haak.klembord = "7\t8\r\n";
  PlakkenMetUndo(*grid);
  EXPECT_EQ(grid->Cells(1, 4), "7");
  EXPECT_EQ(grid->Cells(2, 4), "3.2");
}

TEST_F(GridTest, CtrlKeysGoToTheGridNotToTheEditor) {
  EXPECT_EQ(BepalenCtrlOpdracht(Qt::Key_V, Qt::ControlModifier), CtrlOpdracht::Plakken);
  EXPECT_EQ(BepalenCtrlOpdracht(Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier), CtrlOpdracht::Plakken);
  EXPECT_EQ(BepalenCtrlOpdracht(Qt::Key_Insert, Qt::ControlModifier), CtrlOpdracht::Invoegen);
  EXPECT_EQ(BepalenCtrlOpdracht(Qt::Key_D, Qt::ControlModifier), CtrlOpdracht::Verwijderen);
  EXPECT_EQ(BepalenCtrlOpdracht(Qt::Key_V, Qt::NoModifier), CtrlOpdracht::Geen);
  EXPECT_EQ(BepalenCtrlOpdracht(Qt::Key_Y, Qt::ControlModifier), CtrlOpdracht::Geen);

  std::vector<CtrlOpdracht> opdrachten;
  grid->KeyDown = [&](int& key, Qt::KeyboardModifiers m) {
    const CtrlOpdracht o = BepalenCtrlOpdracht(key, m);
    if (o == CtrlOpdracht::Geen) return;
    opdrachten.push_back(o);
    if (o == CtrlOpdracht::Plakken) PlakkenMetUndo(*grid);
    if (o == CtrlOpdracht::Terugzetten) TerugzettenPlakken(*grid);
    key = 0;
  };
  grid->EditorAltijdTonen(true);
  grid->ZettenHuidigeCel(1, 2);
  ASSERT_NE(grid->Editor(), nullptr);
  haak.klembord = "9\r\n";
  QTest::keyClick(grid->Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(grid->Cells(1, 2), "9");
  EXPECT_EQ(grid->Editor()->text(), "9");  // not the editor's own paste as well
  QTest::keyClick(grid->Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->Cells(1, 2), "1.1");
  EXPECT_EQ(grid->Editor()->text(), "1.1");
  QTest::keyClick(grid, Qt::Key_I, Qt::ControlModifier);
  EXPECT_EQ(opdrachten, (std::vector<CtrlOpdracht>{CtrlOpdracht::Plakken, CtrlOpdracht::Terugzetten, CtrlOpdracht::Invoegen}));
}

TEST_F(GridTest, DeleteAndInsertRowsWithABuffer) {
  TRijGrenzen grenzen;
  grenzen.MaxAantal = 26;
  grenzen.NieuweTekst = FormaterenGetal(0, 9, 9, 3);
  TRijBuffer buffer;
  haak.antwoorden = {platform::Resultaat::Ja};
  ASSERT_TRUE(VerwijderenRij(*grid, 3, grenzen, buffer));
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, ResourceLocalizer::GetString(1850));
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|4.1 4.2|5.1 5.2");
  EXPECT_EQ(grid->Cells(0, 5), "  4");
  // Inserting at row 1 brings the deleted row back there, with its numbers.
  ASSERT_TRUE(InvoegenRij(*grid, 1, grenzen, buffer));
  EXPECT_EQ(Rijen(), "3.1 3.2|1.1 1.2|2.1 2.2|4.1 4.2|5.1 5.2");
  EXPECT_EQ(AantalDataRijen(*grid), 5);
  EXPECT_EQ(grid->LezenGetal(2, 2), 3.2);
  EXPECT_EQ(grid->LezenGetal(1, 6), 5.1);
  for (int r = 2; r < 7; ++r) EXPECT_EQ(grid->Cells(0, r), RijNummerTekst(r - 1));
  // The buffer is used once: the next insert gives a zero row.
  ASSERT_TRUE(InvoegenRij(*grid, 2, grenzen, buffer));
  EXPECT_EQ(grid->Cells(1, 3), grenzen.NieuweTekst);
  EXPECT_EQ(grid->Cells(2, 3), grenzen.NieuweTekst);
  EXPECT_EQ(grid->Cells(0, 7), "  6");
  haak.piepen.clear();
  // Positions outside the rows are ignored without a sound.
  EXPECT_FALSE(InvoegenRij(*grid, 0, grenzen, buffer));
  EXPECT_FALSE(InvoegenRij(*grid, 7, grenzen, buffer));
  EXPECT_FALSE(VerwijderenRij(*grid, 9, grenzen, buffer));
  EXPECT_TRUE(haak.piepen.empty());
  // Answered No: nothing deleted.
  haak.antwoorden = {platform::Resultaat::Nee};
  EXPECT_FALSE(VerwijderenRij(*grid, 1, grenzen, buffer));
  EXPECT_EQ(AantalDataRijen(*grid), 6);
}

TEST_F(GridTest, RowsWithinTheLimits) {
  TRijGrenzen grenzen;
  grenzen.MaxAantal = 26;
  TRijBuffer buffer;
  grid->RowCount(2 + 26);
  EXPECT_FALSE(InvoegenRij(*grid, 1, grenzen, buffer));
  EXPECT_EQ(AantalDataRijen(*grid), 26);
  EXPECT_EQ(haak.piepen, std::vector<PiepSoort>{PiepSoort::Standaard});
  grid->RowCount(3);
  haak.meldingen.clear();
  EXPECT_FALSE(VerwijderenRij(*grid, 1, grenzen, buffer));
  EXPECT_TRUE(haak.meldingen.empty());  // refused before the question
  EXPECT_EQ(AantalDataRijen(*grid), 1);
  EXPECT_EQ(haak.piepen.size(), 2u);
}

TEST_F(GridTest, RowDragThroughColumnZero) {
  grid->InstellenRijSlepen(TStringGrid::EersteDataRij, 1, 2);
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, Midden(0, 3));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, Midden(0, 3));
  EXPECT_EQ(grid->SleepStand(), TSleepStand::Automatisch);
  // Dropped on a value cell: refused, silent, and the grid is manual again.
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, Midden(0, 3));
  EXPECT_EQ(grid->SleepStand(), TSleepStand::Slepen);
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, Midden(1, 5));
  EXPECT_EQ(grid->SleepStand(), TSleepStand::Handmatig);
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2");
  EXPECT_TRUE(haak.piepen.empty());
  // Armed again and dropped on the number of row 4: row 2 copied there.
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, Midden(0, 3));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, Midden(0, 3));
  QTest::mousePress(grid->viewport(), Qt::LeftButton, {}, Midden(2, 2));
  QTest::mouseRelease(grid->viewport(), Qt::LeftButton, {}, Midden(0, 5));
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|3.1 3.2|2.1 2.2|5.1 5.2");
  EXPECT_EQ(grid->LezenGetal(2, 5), 2.2);
  EXPECT_EQ(haak.piepen, std::vector<PiepSoort>{PiepSoort::Sterretje});
  EXPECT_EQ(grid->SleepStand(), TSleepStand::Handmatig);
  // A row from another grid is not taken, and that grid is not left armed.
  TStringGrid ander(&venster, "StringGrid2");
  ander.ColCount(3);
  ander.RowCount(4);
  ander.BeginnenSlepen();
  grid->LoslatenBoven(&ander, 0, 3);
  EXPECT_EQ(ander.SleepStand(), TSleepStand::Handmatig);
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|3.1 3.2|2.1 2.2|5.1 5.2");
}

// The undo log on the grid with its two buttons, for a window with tabs:
// three sets, steps in the data rows of columns 1 and 2.
class GridUndoTest : public GridTest {
 protected:
  void SetUp() override {
    GridTest::SetUp();
    undoKnop = new QPushButton("U", &venster);
    redoKnop = new QPushButton("R", &venster);
    KoppelenUndo(
        *grid, undoKnop, redoKnop,
        [this] {
          ++opgeslagen;
          if (fout) throw std::runtime_error("opslag");
        },
        [](int c) { return c >= 1; });
    grid->UndoSet = [this] { return tab; };
    grid->UndoOnderdrukt = [this] { return tabWissel; };
    grid->AantalUndoSets(3);
    grid->EditorAltijdTonen(true);
  }

  // The editor takes up cell (c, r) afresh, as after leaving the cell.
  void Opnemen(int c, int r) {
    grid->SluitenEditor();
    grid->ZettenHuidigeCel(c, r);
    if (!grid->Editor()) grid->editItem(grid->item(r, c));
  }
  // Takes up cell (c, r) and types tekst over its whole text, one key at a
  // time; the editor stays open.
  void Typen(int c, int r, const char* tekst) {
    Opnemen(c, r);
    ASSERT_NE(grid->Editor(), nullptr);
    grid->Editor()->selectAll();
    QTest::keyClicks(grid->Editor(), tekst);
  }
  // Another tab shown: the window refills the grid without recording.
  void TonenTab(int t) {
    tabWissel = true;
    tab = t;
    grid->BijwerkenUndoKnoppen();
    tabWissel = false;
  }

  QPushButton* undoKnop = nullptr;
  QPushButton* redoKnop = nullptr;
  int tab = 0;
  bool tabWissel = false;
  bool fout = false;
  int opgeslagen = 0;
};

TEST_F(GridUndoTest, ButtonsFollowTheSteps) {
  EXPECT_FALSE(undoKnop->isEnabled());
  EXPECT_FALSE(redoKnop->isEnabled());
  Typen(1, 2, "7");
  EXPECT_TRUE(undoKnop->isEnabled());
  EXPECT_FALSE(redoKnop->isEnabled());
  undoKnop->click();
  EXPECT_EQ(grid->Cells(1, 2), "1.1");
  EXPECT_EQ(grid->LezenGetal(1, 2), 1.1);
  EXPECT_EQ(opgeslagen, 1);
  EXPECT_FALSE(undoKnop->isEnabled());
  EXPECT_TRUE(redoKnop->isEnabled());
  redoKnop->click();
  EXPECT_EQ(grid->Cells(1, 2), "7");
  EXPECT_TRUE(undoKnop->isEnabled());
  EXPECT_FALSE(redoKnop->isEnabled());
  // The writes of undo and redo recorded nothing themselves.
  EXPECT_EQ(grid->UndoStappen(), 1);
  grid->WissenUndo();
  EXPECT_FALSE(undoKnop->isEnabled());
}

// Typed steps, undone and redone with the buttons, in a table of what the
// user does: "c,r=text" types text over cell (c, r) as the editor takes it
// up, "c,r" takes a cell up and leaves it, "c,r=a>b" types a, then b over
// it in the same editor, "c,r~" is the window emptying the cell, "U" and
// "R" click Undo and Redo. Rijen
// are the cells afterwards; then how many steps can be undone and redone.
TEST_F(GridUndoTest, TypedStepsUndoneAndRedone) {
  const struct {
    const char* naam;
    std::vector<std::string> doen;
    const char* rijen;
    int undo, redo;
  } gevallen[] = {
      {"two edits undone twice", {"1,2=2", "1,2=3", "U", "U"}, "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 0, 2},
      {"and redone twice", {"1,2=2", "1,2=3", "U", "U", "R", "R"}, "3 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 2, 0},
      {"limits change nothing", {"U", "R", "1,2=2", "R", "U", "U", "U"}, "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 0, 1},
      {"an edit after undo drops the redo range",
       {"1,2=4", "1,2=5", "U", "U", "2,2=6"},
       "1.1 6|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2",
       1,
       0},
      // A cell only looked at is no step: the undo after it takes back the
      // edit before, and it drops no redo range.
      {"taking up a cell records nothing", {"1,3=8", "1,2", "U", "1,3", "2,4"}, "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 0, 1},
      {"typing back withdraws the first step", {"1,2=56>1.1", "2,4"}, "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 0, 0},
      {"typing back withdraws a later step", {"1,3=8", "1,2=56>1.1"}, "1.1 1.2|8 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 1, 0},
      {"typing on makes the step again", {"1,2=56>1.1>4", "U"}, "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 0, 1},
      // Refused when the editor closes: the cell gets its number back.
      {"a refused text withdraws its step", {"1,3=8", "1,2=4x"}, "1.1 1.2|8 2.2|3.1 3.2|4.1 4.2|5.1 5.2", 1, 0},
      // Typing into an empty cell is a step like any other.
      {"an empty cell typed into", {"2,6~", "2,6=9", "U"}, "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 ", 0, 1},
  };
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.naam);
    grid->SluitenEditor();
    for (int r = 2; r < 7; ++r)
      for (int c = 1; c < 3; ++c) grid->VullenGetal(c, r, (r - 1) + c / 10.0, std::to_string(r - 1) + "." + std::to_string(c));
    grid->WissenUndo();
    for (const std::string& d : g.doen) {
      if (d == "U" || d == "R") {
        (d == "U" ? undoKnop : redoKnop)->click();
        continue;
      }
      if (d.back() == '~') {
        grid->Cells(d[0] - '0', d[2] - '0', "");
        continue;
      }
      Opnemen(d[0] - '0', d[2] - '0');
      ASSERT_NE(grid->Editor(), nullptr);
      if (d.size() <= 3) continue;
      for (const QString& tekst : QString::fromStdString(d.substr(4)).split('>')) {
        grid->Editor()->selectAll();
        QTest::keyClicks(grid->Editor(), tekst);
      }
    }
    grid->SluitenEditor();
    EXPECT_EQ(Rijen(), g.rijen);
    EXPECT_EQ(grid->UndoStappen(), g.undo);
    EXPECT_EQ(grid->RedoStappen(), g.redo);
    EXPECT_EQ(undoKnop->isEnabled(), g.undo > 0);
    EXPECT_EQ(redoKnop->isEnabled(), g.redo > 0);
  }
}

// Each tab keeps its own steps: Undo acts on the tab shown; the phase count
// growing or shrinking keeps the steps of the tabs that stay; a refill for
// another tab records nothing and keeps the log though rows come and go.
TEST_F(GridUndoTest, StepsBelongToTheirTab) {
  Typen(1, 2, "7");
  TonenTab(1);
  EXPECT_FALSE(undoKnop->isEnabled());
  undoKnop->click();  // nothing of tab 1 to undo
  EXPECT_EQ(grid->Cells(1, 2), "7");
  Typen(2, 3, "8");
  EXPECT_EQ(grid->UndoStappen(), 1);
  TonenTab(-1);  // no tab selected counts as the first
  EXPECT_EQ(grid->UndoStappen(), 1);
  TonenTab(5);  // a tab beyond the sets starts empty
  EXPECT_FALSE(undoKnop->isEnabled());
  grid->AantalUndoSets(6);
  TonenTab(0);
  EXPECT_TRUE(undoKnop->isEnabled());
  grid->AantalUndoSets(1);  // phases removed: tab 1's steps go
  TonenTab(1);
  EXPECT_EQ(grid->UndoStappen(), 0);
  TonenTab(0);
  EXPECT_EQ(grid->UndoStappen(), 1);

  // A refill: taking up a cell and rows coming and going record and empty
  // nothing.
  tabWissel = true;
  Opnemen(2, 5);
  grid->RowCount(9);
  grid->RowCount(7);
  tabWissel = false;
  EXPECT_EQ(grid->UndoStappen(), 1);
  // Neither does a write of a fixed cell or of a column outside the steps.
  grid->AlsEenStap([this] {
    grid->Cells(0, 3, "  2");
    grid->Cells(1, 1, "[m]");
  });
  EXPECT_EQ(grid->UndoStappen(), 1);
  // Rows that change outside a refill empty the tab shown only.
  grid->AantalUndoSets(2);
  TonenTab(1);
  Typen(1, 4, "9");
  TonenTab(0);
  grid->RowCount(8);
  EXPECT_EQ(grid->UndoStappen(), 0);
  TonenTab(1);
  EXPECT_EQ(grid->UndoStappen(), 1);
}

// A refill shows a number with other digits than the user typed ("2.5"
// comes back as "2.50", its number kept): the step still fits the cell.
// Another number, or text, is a change the step cannot undo over: the log
// of the tab empties.
TEST_F(GridUndoTest, ARefillThatFormatsANumberKeepsTheStep) {
  const struct {
    double waarde;
    const char* tekst;
    bool blijft;
  } gevallen[] = {{2.5, "2.50", true}, {2.5, "2.5E+00", true}, {2.6, "2.60", false}, {0, "", false}};
  for (const auto& g : gevallen) {
    SCOPED_TRACE(g.tekst);
    grid->VullenGetal(1, 2, 1.1, "1.1");
    grid->WissenUndo();
    Typen(1, 2, "2.5");
    grid->SluitenEditor();
    tabWissel = true;
    grid->VullenGetal(1, 2, g.waarde, g.tekst);
    tabWissel = false;
    undoKnop->click();
    EXPECT_EQ(grid->Cells(1, 2), g.blijft ? "1.1" : g.tekst);
    EXPECT_EQ(grid->RedoStappen(), g.blijft ? 1 : 0);
  }
}

TEST_F(GridUndoTest, ErrorInUndoShowsOnlyMessage1067) {
  Typen(1, 2, "7");
  fout = true;
  undoKnop->click();
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, ResourceLocalizer::GetString(1067));
  EXPECT_EQ(haak.meldingen[0].soort, platform::MeldingSoort::Fout);
  EXPECT_EQ(grid->Cells(1, 2), "1.1");  // the step was done before the store failed
  // A paste's store likewise.
  grid->ZettenHuidigeCel(1, 3);
  haak.klembord = "5\t6\r\n";
  QTest::keyClick(grid->Editor(), Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(haak.meldingen.size(), 2u);
  EXPECT_EQ(haak.meldingen[1].tekst, ResourceLocalizer::GetString(1067));
  EXPECT_EQ(grid->UndoStappen(), 1);
}

// The window closing empties the log; a page of the window hidden for
// another page keeps it (the page's data stay as they are).
TEST_F(GridUndoTest, APageSwitchKeepsTheLogAndClosingEmptiesIt) {
  QTabWidget boek;
  auto* pagina = new QWidget;
  auto* ander = new QWidget;
  boek.addTab(pagina, "1");
  boek.addTab(ander, "2");
  grid->setParent(pagina);
  (new QVBoxLayout(pagina))->addWidget(grid);
  boek.show();
  Typen(1, 2, "7");
  grid->SluitenEditor();
  boek.setCurrentIndex(1);
  ASSERT_FALSE(grid->isVisible());
  boek.setCurrentIndex(0);
  EXPECT_TRUE(undoKnop->isEnabled());
  EXPECT_EQ(grid->UndoStappen(), 1);
  boek.hide();
  EXPECT_EQ(grid->UndoStappen(), 0);
  EXPECT_FALSE(undoKnop->isEnabled());
  grid->setParent(&venster);  // the fixture's window owns it
}

// A number cell closes its editor only on a number within its range: other
// text is refused with a beep and a message naming the cell, and the cell
// gets back its earlier text and filled number (the window is told, so it
// stores the earlier value again). A cell of text takes anything.
TEST_F(GridTest, ANumberCellRefusesOtherTextAndKeepsItsEarlierValue) {
  TaalBasis = 20000;
  std::vector<std::string> gezien;
  grid->SetEditText = [&](int c, int r, const std::string& v) {
    gezien.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
  };
  // Column 2 holds a cohesion, column 1 any number, the rest text.
  grid->GetalCel = [](int c, int, TGrootheid& G) {
    G = c == 2 ? TGrootheid::Cohesie : TGrootheid::Getal;
    return c == 1 || c == 2;
  };
  grid->Cells(1, 0, "Cohesion");
  grid->Cells(1, 1, "[kPa]");
  auto typen = [&](int c, int r, const char* tekst) {
    grid->ZettenHuidigeCel(c, r);
    grid->editItem(grid->item(r, c));
    QLineEdit* e = grid->Editor();
    ASSERT_NE(e, nullptr);
    e->selectAll();
    QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, tekst);
    QTest::keyClick(e, Qt::Key_Return);
    QCoreApplication::processEvents();  // Enter closes the editor from the event loop
    EXPECT_EQ(grid->Editor(), nullptr);
  };
  const double waarde = 2 + 1 / 10.0;
  typen(1, 3, "1,2,3");
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_EQ(haak.meldingen[0].tekst, "Cohesion [kPa], row 2, column 1: \"1,2,3\" is not a number. The earlier value is kept.");
  EXPECT_EQ(haak.piepen, std::vector<PiepSoort>{PiepSoort::Fout});
  EXPECT_EQ(grid->Cells(1, 3), "2.1");
  EXPECT_EQ(grid->LezenGetal(1, 3), waarde);  // the filled number, not the shown one read again
  EXPECT_EQ(gezien.back(), "1,3=2.1");

  // Without titles the grid's name names the cell; a range is a range.
  typen(2, 5, "-1");
  ASSERT_EQ(haak.meldingen.size(), 2u);
  EXPECT_EQ(haak.meldingen[1].tekst,
            "Steunpunten, row 4, column 2: -1 lies outside the valid range 0 <= value <= 100000. The earlier value is "
            "kept.");
  EXPECT_EQ(grid->Cells(2, 5), "4.2");

  typen(1, 3, "2,5");
  typen(2, 3, " 0 ");
  EXPECT_EQ(haak.meldingen.size(), 2u);
  EXPECT_DOUBLE_EQ(grid->LezenGetal(1, 3), 2.5);
  EXPECT_EQ(grid->LezenGetal(2, 3), 0);

  // Unchanged text is never judged: a number shown stays as it was.
  grid->VullenGetal(1, 4, 1e-30, "1.0E-30 shown");
  typen(1, 4, "1.0E-30 shown");
  EXPECT_EQ(haak.meldingen.size(), 2u);
  EXPECT_EQ(grid->LezenGetal(1, 4), 1e-30);

  // A paste is taken whole or refused whole, naming the first refused cell.
  grid->GetalCel = nullptr;  // now the filled cells are the number cells
  grid->Cells(1, 6, "");
  grid->setCurrentCell(5, 1);
  haak.klembord = "5\t6\r\n7\tabc\r\n";
  EXPECT_FALSE(PlakkenMetUndo(*grid));
  ASSERT_EQ(haak.meldingen.size(), 3u);
  EXPECT_EQ(haak.meldingen[2].tekst, "Steunpunten, row 5, column 2: \"abc\" is not a number. The earlier value is kept.");
  EXPECT_EQ(grid->Cells(1, 5), "4.1");
  EXPECT_EQ(grid->Cells(1, 6), "");
  haak.klembord = "5\t6,5\r\n7\t8\r\n";
  EXPECT_TRUE(PlakkenMetUndo(*grid));
  EXPECT_DOUBLE_EQ(grid->LezenGetal(2, 5), 6.5);
  EXPECT_EQ(grid->Cells(2, 6), "8");
}

}  // namespace
}  // namespace ormitra

namespace ormitra {
namespace {

// Ctrl+Z and Ctrl+Y in the grid walk the same steps as the Undo and Redo
// buttons: typed edits (also while the editor is still open) and a paste,
// which is one step. Each step stores the grid once.
TEST_F(GridUndoTest, KeysAndButtonsUndoTheSameStepsAPasteIncluded) {
  Typen(1, 2, "7");
  Typen(2, 3, "8");
  grid->ZettenHuidigeCel(1, 4);
  haak.klembord = "5\t6\n9\t9.5\n";  // as a spreadsheet here copies two rows
  QTest::keyClick(grid->Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Rijen(), "7 1.2|2.1 8|5 6|9 9.5|5.1 5.2");
  EXPECT_EQ(opgeslagen, 1);
  EXPECT_TRUE(undoKnop->isEnabled());

  EXPECT_EQ(grid->Editor(), nullptr);                     // closed for the paste, as leaving the cell closes it
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);  // the whole paste
  EXPECT_EQ(Rijen(), "7 1.2|2.1 8|3.1 3.2|4.1 4.2|5.1 5.2");
  EXPECT_EQ(grid->LezenGetal(1, 4), 3.1);
  QTest::keyClick(grid, Qt::Key_Z, Qt::ControlModifier);  // "8"
  EXPECT_EQ(Rijen(), "7 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2");
  undoKnop->click();  // "7"
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2");
  EXPECT_FALSE(undoKnop->isEnabled());

  QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
  redoKnop->click();
  QTest::keyClick(grid, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Rijen(), "7 1.2|2.1 8|5 6|9 9.5|5.1 5.2");
  EXPECT_FALSE(redoKnop->isEnabled());
  EXPECT_EQ(opgeslagen, 7);

  // Typing still in the editor: Ctrl+Z takes the typing back as the button
  // would, after the editor closed on it.
  Typen(2, 6, "3");
  ASSERT_NE(grid->Editor(), nullptr);
  QTest::keyClick(grid->Editor(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(grid->Cells(2, 6), "5.2");
  EXPECT_EQ(grid->UndoStappen(), 3);
  // Typing on in an editor the undo left open is a step of its own.
  Typen(2, 6, "3");
  undoKnop->click();
  ASSERT_NE(grid->Editor(), nullptr);
  EXPECT_EQ(grid->Editor()->text(), "5.2");
  grid->Editor()->selectAll();
  QTest::keyClicks(grid->Editor(), "4");
  EXPECT_EQ(grid->UndoStappen(), 4);
  EXPECT_EQ(grid->RedoStappen(), 0);
}

// Escape abandons what was typed into a cell: the cell, the window's data
// (which follow every keystroke) and the editor get the cell's earlier text
// back, and the log keeps no step for it; an earlier step stays.
TEST_F(GridUndoTest, EscapeAbandonsTheTypingAndLeavesNoStep) {
  std::vector<std::string> gezien;
  grid->SetEditText = [&gezien](int, int, const std::string& v) { gezien.push_back(v); };
  Typen(1, 2, "7");
  Typen(2, 3, "98");
  ASSERT_NE(grid->Editor(), nullptr);
  QTest::keyClick(grid->Editor(), Qt::Key_Escape);
  EXPECT_EQ(Rijen(), "7 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2");
  EXPECT_EQ(grid->LezenGetal(2, 3), 2.2) << "the number behind the cell is back too";
  EXPECT_EQ(gezien, (std::vector<std::string>{"7", "9", "98", "2.2"}));
  EXPECT_EQ(grid->UndoStappen(), 1);
  undoKnop->click();
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2");
  EXPECT_FALSE(undoKnop->isEnabled());
}

// A paste that some cell refuses is no step and stores nothing.
TEST_F(GridUndoTest, ARefusedPasteIsNoStep) {
  TaalBasis = 20000;
  grid->ZettenHuidigeCel(1, 2);
  haak.klembord = "5\tabc\r\n";
  QTest::keyClick(grid->Editor(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Rijen(), "1.1 1.2|2.1 2.2|3.1 3.2|4.1 4.2|5.1 5.2");
  ASSERT_EQ(haak.meldingen.size(), 1u);
  EXPECT_NE(haak.meldingen[0].tekst.find("row 1, column 2"), std::string::npos) << haak.meldingen[0].tekst;
  EXPECT_EQ(grid->UndoStappen(), 0);
  EXPECT_EQ(opgeslagen, 0);
}

// Ctrl+C copies the selected block in every grid, also one whose window
// handles no keys.
TEST_F(GridTest, CtrlCCopiesTheSelectedBlock) {
  grid->setCurrentCell(3, 1);
  grid->setRangeSelected(QTableWidgetSelectionRange(3, 1, 4, 2), true);
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(haak.klembord, "2.1\t2.2\r\n3.1\t3.2\r\n");
}

// Tab, Shift+Tab and the arrows walk past cells that take no input (the
// refused column 2 and the fixed column 0), in the grid and from the open
// editor; typing can then never reach a refused cell.
TEST_F(GridTest, KeyboardSkipsCellsThatTakeNoInput) {
  grid->SelectCell = [](int c, int) { return c != 2; };
  grid->EditorAltijdTonen(true);
  grid->ZettenHuidigeCel(1, 2);
  QTest::keyClick(grid->Editor(), Qt::Key_Tab);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 3);
  ASSERT_NE(grid->Editor(), nullptr);
  grid->Editor()->selectAll();
  QTest::keyClicks(grid->Editor(), "9");
  EXPECT_EQ(grid->Cells(1, 3), "9");
  EXPECT_EQ(grid->Cells(2, 2), "1.2");
  QTest::keyClick(grid->Editor(), Qt::Key_Backtab);
  EXPECT_EQ(grid->Col(), 1);
  EXPECT_EQ(grid->Row(), 2);
  grid->EditorAltijdTonen(false);
  grid->SluitenEditor();
  QTest::keyClick(grid, Qt::Key_Right);  // nothing to the right takes input
  EXPECT_EQ(grid->Col(), 1);
  QTest::keyClick(grid, Qt::Key_Left);  // nor the row number
  EXPECT_EQ(grid->Col(), 1);
  QTest::keyClick(grid, Qt::Key_Up);  // nor the units row
  EXPECT_EQ(grid->Row(), 2);
  QTest::keyClick(grid, Qt::Key_Down);
  EXPECT_EQ(grid->Row(), 3);
}

// A cell of the rightmost column that shows in part is edited where it is:
// neither the click (whose scroll Qt delays past a double click's interval)
// nor the editing scrolls the grid sideways, so the column under the mouse
// stays the column the user sees and clicks next.
TEST_F(GridTest, EditingAPartlyShownColumnDoesNotScrollSideways) {
  grid->ColCount(8);
  for (int c = 0; c < 8; ++c) grid->ColWidths(c, 90);
  venster.resize(400, 300);
  QCoreApplication::processEvents();
  const int zichtbaar = grid->columnAt(grid->viewport()->width() - 2);
  ASSERT_GT(zichtbaar, 0);
  ASSERT_GT(grid->columnViewportPosition(zichtbaar) + 90, grid->viewport()->width());  // shown in part
  const int voor = grid->horizontalScrollBar()->value();
  const QPoint punt(grid->viewport()->width() - 10, Midden(zichtbaar, 3).y());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, punt);
  QTest::qWait(QApplication::doubleClickInterval() + 300);  // past the delayed scroll
  QTest::keyClicks(grid, "4");
  ASSERT_NE(grid->Editor(), nullptr);
  QTest::keyClick(grid->Editor(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(grid->horizontalScrollBar()->value(), voor);
  EXPECT_EQ(grid->Cells(zichtbaar, 3), "4");
  EXPECT_EQ(grid->columnAt(punt.x()), zichtbaar);  // the next click lands in the same column
}

}  // namespace
}  // namespace ormitra
