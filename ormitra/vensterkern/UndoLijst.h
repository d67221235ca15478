#pragma once
// The undo and redo log of typed cell edits of one grid, one set per phase
// tab (or one set for a grid without tabs). Step k (k = 1, 2, ...) keeps its
// cell and its old text in element k-1 and its new text in ValueRedo of
// element k, one element further on.
//
// The log only holds texts; the window writes the cells it is told to and
// stores its grid afterwards. Three things differ from a plain reading of
// the element layout, to keep data intact and every step a change:
// - a cell taken up by the editor becomes a step only once its text differs
//   from the text it was taken up with: an editor that merely opened (a
//   click, an always-shown editor, the focus coming back after an undo)
//   records nothing, so no undo takes back nothing and no redo range is
//   dropped by a cell that was only looked at;
// - every recorded step gets its redo element at once, holding the text
//   typed so far, so a redo never clears the cell;
// - typed text is kept only while the editor that recorded the step is the
//   one typing: typing into a cell that was empty when taken up (no step),
//   or after an undo or redo, leaves every earlier step's redo text alone.
// A step may also hold a block of cells written at once (a paste, a
// wizard's Apply): one undo takes the whole block back, as the user made it
// with one command.

#include <optional>
#include <string>
#include <vector>

#include "ormitra/model/VelstoDeclaraties.h"
#include "ormitra/vensterkern/GridKlembord.h"

namespace ormitra {

// A cell to write as the result of an undo or redo.
struct TUndoSchrijven {
  int ACol = 0;
  int ARow = 0;
  std::string Tekst;
};

class TUndoLijst {
 public:
  explicit TUndoLijst(int AantalTabs = 1) { Instellen(AantalTabs); }

  // A new window: AantalTabs empty sets.
  void Instellen(int AantalTabs);
  // The phase count changed: sets added or dropped at the end, the others
  // kept with their steps.
  void AanpassenAantal(int AantalTabs);
  int AantalTabs() const { return static_cast<int>(sets_.size()); }

  // The editor takes up cell (ACol, ARow) holding Waarde: the first typed
  // text that differs from it makes a step, unless Waarde is empty or an
  // undo or redo is writing. True when the cell was taken up.
  bool Opnemen(int Tab, int ACol, int ARow, const std::string& Waarde);
  // The editor's text changed to Waarde: kept as the new text of the step
  // being typed; a text back to what the cell held withdraws that step.
  void NieuweTekst(int Tab, int ACol, int ARow, const std::string& Waarde);
  // A block of cells changed by one command: one step. An empty block
  // records nothing. True when recorded.
  bool OpnemenBlok(int Tab, const std::vector<TCelWijziging>& Cellen);

  // Undo and redo: the cells to write, none at the ends of the range. The
  // caller writes them inside Schrijven (so the editor's events record
  // nothing meanwhile).
  std::vector<TUndoSchrijven> Ongedaan(int Tab);
  std::vector<TUndoSchrijven> Opnieuw(int Tab);

  bool UndoMogelijk(int Tab) const { return Set(Tab).Positie > 0; }
  bool RedoMogelijk(int Tab) const { return Set(Tab).Positie < Set(Tab).Aantal; }

  int UndoPositie(int Tab) const { return Set(Tab).Positie; }
  int UndoAantal(int Tab) const { return Set(Tab).Aantal; }
  bool UndoBezig(int Tab) const { return Set(Tab).Bezig; }
  const std::vector<TUndoRedoStringGrid>& Lijst(int Tab) const { return Set(Tab).Lijst; }

  // Sets the busy flag of Tab while a cell is written by undo or redo.
  class Schrijven {
   public:
    Schrijven(TUndoLijst& l, int Tab) : l_(l), tab_(Tab) { l_.SetRef(tab_).Bezig = true; }
    ~Schrijven() { l_.SetRef(tab_).Bezig = false; }
    Schrijven(const Schrijven&) = delete;
    Schrijven& operator=(const Schrijven&) = delete;

   private:
    TUndoLijst& l_;
    int tab_;
  };

 private:
  struct TSet {
    int Positie = 0;
    int Aantal = 0;
    bool Bezig = false;
    std::vector<TUndoRedoStringGrid> Lijst;
    // The cells of block step k in element k-1; empty for a typed step.
    std::vector<std::vector<TCelWijziging>> Blokken;
    // The cell whose editor recorded the newest step, while it may type.
    bool Typend = false;
    int TypendCol = 0;
    int TypendRow = 0;
    // Taken up but nothing typed yet: the text it was taken up with.
    bool Wachtend = false;
    std::string WachtendTekst;
  };
  const TSet& Set(int Tab) const;
  // Makes room for a new step at the position after the current one.
  TUndoRedoStringGrid& NieuweStap(TSet& s);
  TSet& SetRef(int Tab);

  std::vector<TSet> sets_;
};

}  // namespace ormitra
