#pragma once
// Couples the undo log of one grid to the grid and its undo and redo
// buttons: the window calls GetEditText and SetEditText from its grid's
// events (after its own cell rules, with the text the cell then holds), the
// buttons run undo and redo (connected here: a window that connected them
// too would take two steps per click), and a phase-tab switch refreshes the
// buttons for the new tab. Ctrl+Z and Ctrl+Y in the grid run the same undo
// and redo as the buttons, and a paste into the grid is one step of the
// log, so keys and buttons walk the same steps. The buttons are
// enabled exactly when their step exists. An exception in these handlers
// shows "There has been something wrong." (1067) and nothing else.

#include <functional>
#include <vector>

#include "ormitra/vensters/StringGrid.h"
#include "ormitra/vensterkern/UndoLijst.h"

class QAbstractButton;

namespace ormitra {

class TGridUndo {
 public:
  struct Instellingen {
    // The phase tab whose steps apply (negative counts as 0); none: tab 0.
    std::function<int()> Tab;
    // The grid columns whose edits are recorded.
    std::function<bool(int ACol)> UndoKolom;
    // True while a phase-tab switch refills the grid: nothing is recorded.
    std::function<bool()> Onderdrukt;
    // Runs after an undo or redo wrote its cell: the window stores its grid
    // without checks and repaints what shows it.
    std::function<void()> NaSchrijven;
  };

  // Connects the two buttons itself: a window must not connect them again,
  // or one click takes two steps.
  TGridUndo(TStringGrid* Grid, TUndoLijst& Lijst, QAbstractButton* UndoKnop, QAbstractButton* RedoKnop,
            Instellingen Opties);

  // The hints "Undo (cltr-Z)" / "Redo (cltr-Y)" from the string table, or
  // the fixed English ones of windows that keep them.
  void ZettenHints(bool UitTekstTabel = true);

  // From the grid's events.
  void GetEditText(int ACol, int ARow, const std::string& Value);
  void SetEditText(int ACol, int ARow, const std::string& Value);
  // Cells written by one command (a paste, a wizard's Apply): one step, and
  // the window stores its grid.
  void BlokGeschreven(const std::vector<TCelWijziging>& Cellen);

  void UndoClick();
  void RedoClick();
  // The shown tab changed (or the phase count): buttons for the new tab.
  void TabGewisseld();

 private:
  int HuidigeTab() const;
  bool Opneembaar(int ACol, int ARow) const;
  void BijwerkenKnoppen();
  void Schrijven(int Tab, const std::vector<TUndoSchrijven>& Cellen);

  TStringGrid* grid_;
  TUndoLijst& lijst_;
  QAbstractButton* undo_;
  QAbstractButton* redo_;
  Instellingen opties_;
};

// Typing into Grid goes through Undo alone, for a grid whose window has no
// cell rules of its own: the text a cell offers for editing is asked of
// Undo, and a typed text is stored in the cell without the characters a
// number cannot hold and recorded by Undo. Undo must outlive the grid's
// handlers (made once with the window).
void KoppelenTypen(TStringGrid& Grid, TGridUndo& Undo);

}  // namespace ormitra
