#pragma once
// Copy, paste and take-back of a block of grid cells through the clipboard,
// in the tab-separated layout of spreadsheet programs: one line per row,
// ended by CR LF, cells separated by one tab, no quoting. The routines work
// on any grid that offers cell access (TCelToegang), so they are tested
// without a window.

#include <cstdint>
#include <optional>
#include <string>

namespace ormitra {

// The selected block: columns Left..Right, rows Top..Bottom.
struct TGridSelectie {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// What the clipboard routines need of a grid.
class TCelToegang {
 public:
  TCelToegang();
  virtual ~TCelToegang() = default;
  TCelToegang(const TCelToegang&) = delete;
  TCelToegang& operator=(const TCelToegang&) = delete;

  virtual int ColCount() const = 0;
  virtual int RowCount() const = 0;
  virtual std::string Cells(int ACol, int ARow) const = 0;
  virtual void Cells(int ACol, int ARow, const std::string& Tekst) = 0;
  // False for a cell that takes no input (fixed, "n.a.", a column switched
  // off): paste and its take-back leave such a cell alone.
  virtual bool Bewerkbaar(int ACol, int ARow) const { return true; }
  virtual TGridSelectie Selection() const = 0;
  // Why Tekst may not go into cell (ACol, ARow): the message naming the cell
  // (a number cell refuses what is no number or outside its range); nothing
  // when the cell takes it.
  virtual std::optional<std::string> Weigering(int ACol, int ARow, const std::string& Tekst) const {
    return std::nullopt;
  }

  // Unique for the life of the program (an address could be reused by the
  // next grid), so the take-back text knows the grid it came from.
  std::uint64_t GridId() const { return gridId_; }

 private:
  std::uint64_t gridId_;
};

// The cells overwritten by the last paste into any grid, and the grid they
// belong to. A take-back in another grid would write one window's texts into
// an unrelated table, which then stores them: it does nothing there.
inline std::string UndoTekstGrid;
inline std::uint64_t UndoTekstGridBron = 0;

// Copies the selected block to the clipboard; exclamation beep.
void KopierenGridNaarKlembord(const TCelToegang& Grid);

// Pastes the clipboard text at the top-left cell of the selection after
// saving the texts it overwrites in UndoTekst; default beep. A clipboard
// text without a line end writes nothing and keeps UndoTekst as it was. A
// text that some cell refuses (Weigering) writes nothing either: an error
// beep and the message of the first refused cell. True when it wrote.
bool PlakkenKlembordInGrid(TCelToegang& Grid, std::string& UndoTekst);

// Writes Tekst in the clipboard layout at the top-left cell of the
// selection (the take-back of a paste); asterisk beep.
void PlakkenTekstInGrid(TCelToegang& Grid, const std::string& Tekst);

// The Ctrl keys of the input grids that work the clipboard: a paste keeps
// its overwritten texts in UndoTekstGrid for this grid; the take-back writes
// them again when they came from this grid. True when the grid changed, so
// that the window stores it.
bool PlakkenMetUndo(TCelToegang& Grid);
bool TerugzettenPlakken(TCelToegang& Grid);

}  // namespace ormitra
