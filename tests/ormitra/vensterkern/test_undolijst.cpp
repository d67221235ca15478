// The undo log of typed cell edits, alone (the grid and its buttons are
// tested with the grid adapter).

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <utility>

#include "ormitra/vensterkern/UndoLijst.h"

namespace ormitra {
namespace {

// A tiny grid of one row of texts the log's writes go to.
struct Cellen {
  std::map<std::pair<int, int>, std::string> t;
  std::string& at(int c, int r) { return t[{c, r}]; }
  void Toepassen(const std::vector<TUndoSchrijven>& cellen) {
    for (const TUndoSchrijven& s : cellen) at(s.ACol, s.ARow) = s.Tekst;
  }
};

// Typing Nieuw into cell (c, r) that holds Oud: the editor takes it up,
// then reports the text after each keystroke.
void Typen(TUndoLijst& l, Cellen& g, int tab, int c, int r, const std::string& nieuw) {
  l.Opnemen(tab, c, r, g.at(c, r));
  std::string tekst;
  for (char ch : nieuw) {
    tekst += ch;
    l.NieuweTekst(tab, c, r, tekst);
  }
  g.at(c, r) = nieuw;
}

TEST(UndoList, TwoEditsUndoneTwiceAndRedoneTwice) {
  TUndoLijst l;
  Cellen g;
  g.at(1, 2) = "1.0";
  Typen(l, g, 0, 1, 2, "2.0");
  Typen(l, g, 0, 1, 2, "3.0");
  EXPECT_EQ(l.UndoPositie(0), 2);
  EXPECT_EQ(l.UndoAantal(0), 2);
  EXPECT_EQ(l.Lijst(0).size(), 3u);  // step k's new text lives one element on
  g.Toepassen(l.Ongedaan(0));
  EXPECT_EQ(g.at(1, 2), "2.0");
  g.Toepassen(l.Ongedaan(0));
  EXPECT_EQ(g.at(1, 2), "1.0");
  EXPECT_FALSE(l.UndoMogelijk(0));
  g.Toepassen(l.Opnieuw(0));
  EXPECT_EQ(g.at(1, 2), "2.0");
  g.Toepassen(l.Opnieuw(0));
  EXPECT_EQ(g.at(1, 2), "3.0");
  EXPECT_FALSE(l.RedoMogelijk(0));
}

TEST(UndoList, LimitsChangeNothing) {
  TUndoLijst l;
  EXPECT_TRUE(l.Ongedaan(0).empty());
  EXPECT_EQ(l.UndoPositie(0), 0);
  EXPECT_TRUE(l.Opnieuw(0).empty());
  EXPECT_EQ(l.UndoPositie(0), 0);
  Cellen g;
  g.at(1, 2) = "a";
  Typen(l, g, 0, 1, 2, "b");
  EXPECT_TRUE(l.Opnieuw(0).empty());  // at the end of the range
  EXPECT_EQ(l.UndoPositie(0), 1);
  EXPECT_FALSE(l.Ongedaan(0).empty());
  EXPECT_TRUE(l.Ongedaan(0).empty());  // at 0
  EXPECT_EQ(l.UndoPositie(0), 0);
}

TEST(UndoList, EditAfterUndoDropsTheRedoRange) {
  TUndoLijst l;
  Cellen g;
  g.at(1, 2) = "a";
  g.at(2, 2) = "p";
  Typen(l, g, 0, 1, 2, "b");
  Typen(l, g, 0, 1, 2, "c");
  g.Toepassen(l.Ongedaan(0));
  g.Toepassen(l.Ongedaan(0));
  Typen(l, g, 0, 2, 2, "q");
  EXPECT_EQ(l.UndoPositie(0), 1);
  EXPECT_EQ(l.UndoAantal(0), 1);
  EXPECT_FALSE(l.RedoMogelijk(0));
  g.Toepassen(l.Ongedaan(0));
  EXPECT_EQ(g.at(2, 2), "p");
  EXPECT_EQ(g.at(1, 2), "a");
}

// A cell the editor only took up is no step: the undo after it takes back
// the edit before, and it drops no redo range. Typing back the text it had
// makes no step either.
TEST(UndoList, TakingUpACellWithoutChangingItRecordsNoStep) {
  TUndoLijst l;
  Cellen g;
  g.at(1, 2) = "5";
  g.at(1, 3) = "7";
  Typen(l, g, 0, 1, 3, "8");
  EXPECT_TRUE(l.Opnemen(0, 1, 2, "5"));  // taken up, left unchanged
  EXPECT_EQ(l.UndoAantal(0), 1);
  g.Toepassen(l.Ongedaan(0));
  EXPECT_EQ(g.at(1, 3), "7");
  EXPECT_TRUE(l.Opnemen(0, 1, 3, "7"));  // the editor opens again on the cell
  l.NieuweTekst(0, 1, 3, "7");
  EXPECT_TRUE(l.RedoMogelijk(0));
  g.Toepassen(l.Opnieuw(0));
  EXPECT_EQ(g.at(1, 3), "8");
  EXPECT_EQ(g.at(1, 2), "5");
}

// Typing a cell back to what it held withdraws the step that typing made,
// with the log's layout as before it; typing on makes the step again.
TEST(UndoList, TypingBackToTheEarlierTextWithdrawsTheStep) {
  for (int eerder : {0, 1}) {
    SCOPED_TRACE(eerder ? "after one step" : "as the first step");
    TUndoLijst l;
    Cellen g;
    g.at(1, 2) = "5";
    g.at(1, 3) = "7";
    if (eerder) Typen(l, g, 0, 1, 3, "8");
    const auto lijstVoor = l.Lijst(0);
    l.Opnemen(0, 1, 2, "5");
    l.NieuweTekst(0, 1, 2, "56");
    EXPECT_EQ(l.UndoAantal(0), eerder + 1);
    l.NieuweTekst(0, 1, 2, "5");
    EXPECT_EQ(l.UndoAantal(0), eerder);
    EXPECT_EQ(l.UndoPositie(0), eerder);
    ASSERT_EQ(l.Lijst(0).size(), lijstVoor.size());
    for (std::size_t i = 0; i < lijstVoor.size(); ++i) {
      EXPECT_EQ(l.Lijst(0)[i].ACol, lijstVoor[i].ACol);
      EXPECT_EQ(l.Lijst(0)[i].ValueUndo, lijstVoor[i].ValueUndo);
      EXPECT_EQ(l.Lijst(0)[i].ValueRedo, lijstVoor[i].ValueRedo);
    }
    l.NieuweTekst(0, 1, 2, "4");
    g.at(1, 2) = "4";
    EXPECT_EQ(l.UndoAantal(0), eerder + 1);
    g.Toepassen(l.Ongedaan(0));
    EXPECT_EQ(g.at(1, 2), "5");
  }
}

TEST(UndoList, TypingInAnEmptyCellLeavesEarlierStepsAlone) {
  TUndoLijst l;
  Cellen g;
  g.at(1, 2) = "1";
  Typen(l, g, 0, 1, 2, "2");
  const auto voor = l.Lijst(0);
  EXPECT_FALSE(l.Opnemen(0, 3, 4, ""));  // an empty cell records nothing
  l.NieuweTekst(0, 3, 4, "9");
  ASSERT_EQ(l.Lijst(0).size(), voor.size());
  for (std::size_t i = 0; i < voor.size(); ++i) EXPECT_EQ(l.Lijst(0)[i].ValueRedo, voor[i].ValueRedo);
  // Typing on in the cell of an undone step does not count for the step
  // before it either.
  g.Toepassen(l.Ongedaan(0));
  l.NieuweTekst(0, 1, 2, "x");
  g.Toepassen(l.Opnieuw(0));
  EXPECT_EQ(g.at(1, 2), "2");
}

TEST(UndoList, BusyWritingRecordsNothing) {
  TUndoLijst l;
  {
    TUndoLijst::Schrijven bezig(l, 0);
    EXPECT_TRUE(l.UndoBezig(0));
    EXPECT_FALSE(l.Opnemen(0, 1, 2, "a"));
  }
  EXPECT_FALSE(l.UndoBezig(0));
  EXPECT_EQ(l.UndoAantal(0), 0);
}

TEST(UndoList, EveryTabHasItsOwnSteps) {
  TUndoLijst l(3);
  Cellen g;
  g.at(1, 2) = "a";
  Typen(l, g, 1, 1, 2, "b");
  EXPECT_EQ(l.UndoAantal(0), 0);
  EXPECT_EQ(l.UndoAantal(1), 1);
  l.AanpassenAantal(5);  // the phase count grew: steps stay
  EXPECT_EQ(l.UndoAantal(1), 1);
  EXPECT_EQ(l.AantalTabs(), 5);
  EXPECT_EQ(l.UndoPositie(-1), l.UndoPositie(0));  // a negative tab counts as tab 0
  l.Instellen(2);
  EXPECT_EQ(l.UndoAantal(1), 0);
}

// A paste of a 2x2 block between two typed edits: the block is one step,
// undone and redone whole, in turn with the typed steps around it.
TEST(UndoList, ABlockIsOneStepAmongTypedSteps) {
  TUndoLijst l;
  Cellen g;
  g.at(1, 2) = "1";
  g.at(1, 3) = "2";
  g.at(2, 2) = "3";
  g.at(2, 3) = "4";
  Typen(l, g, 0, 1, 2, "10");
  const std::vector<TCelWijziging> blok = {{1, 2, "10", "a"}, {2, 2, "3", "b"}, {1, 3, "2", "c"}, {2, 3, "4", "d"}};
  for (const auto& w : blok) g.at(w.ACol, w.ARow) = w.Nieuw;
  EXPECT_TRUE(l.OpnemenBlok(0, blok));
  Typen(l, g, 0, 2, 3, "e");
  EXPECT_EQ(l.UndoAantal(0), 3);

  g.Toepassen(l.Ongedaan(0));  // the typed "e"
  EXPECT_EQ(g.at(2, 3), "d");
  g.Toepassen(l.Ongedaan(0));  // the whole block
  EXPECT_EQ(g.at(1, 2), "10");
  EXPECT_EQ(g.at(2, 2), "3");
  EXPECT_EQ(g.at(1, 3), "2");
  EXPECT_EQ(g.at(2, 3), "4");
  g.Toepassen(l.Ongedaan(0));  // the first typed edit
  EXPECT_EQ(g.at(1, 2), "1");
  EXPECT_FALSE(l.UndoMogelijk(0));

  g.Toepassen(l.Opnieuw(0));
  g.Toepassen(l.Opnieuw(0));
  EXPECT_EQ(g.at(1, 2), "a");
  EXPECT_EQ(g.at(2, 2), "b");
  EXPECT_EQ(g.at(1, 3), "c");
  EXPECT_EQ(g.at(2, 3), "d");
  g.Toepassen(l.Opnieuw(0));
  EXPECT_EQ(g.at(2, 3), "e");

  EXPECT_FALSE(l.OpnemenBlok(0, {}));  // nothing changed: no step
  EXPECT_EQ(l.UndoAantal(0), 3);
}

}  // namespace
}  // namespace ormitra
