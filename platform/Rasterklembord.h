#pragma once
// Copy and paste of a block of grid cells through the clipboard, in the
// tab-separated layout of spreadsheet programs: one line per row, cells
// separated by one tab, no quoting. Copying ends every line with CR LF; a
// paste takes CR LF, CR or LF as a line end and a last line without one, so
// a block copied from any spreadsheet or editor lands as it was copied. The
// routines work on any grid that offers cell access (TCelToegang), so both
// programs' grids share them and they are tested without a window.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The selected block: columns Left..Right, rows Top..Bottom.
struct TGridSelectie {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
};

// A cell a block command changed, with its text before and after.
struct TCelWijziging {
  int ACol = 0;
  int ARow = 0;
  std::string Oud;
  std::string Nieuw;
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
  // as typing there would (a number cell refuses what is no number or
  // outside its range); nothing when the cell takes it.
  virtual std::optional<std::string> Weigering(int ACol, int ARow, const std::string& Tekst) const {
    return std::nullopt;
  }
  // After a paste wrote its block: the cells it changed, so that the grid's
  // owner stores them and can take them back as one step.
  virtual void Geplakt(const std::vector<TCelWijziging>& Cellen) {}

  // Unique for the life of the program (an address could be reused by the
  // next grid), so a take-back text knows the grid it came from.
  std::uint64_t GridId() const { return gridId_; }

 private:
  std::uint64_t gridId_;
};

// The rows of a clipboard text, each split at its tabs; an empty text has
// no rows.
std::vector<std::vector<std::string>> LezenKlembordBlok(std::string_view Tekst);

// Copies the selected block to the clipboard; exclamation beep.
void KopierenGridNaarKlembord(const TCelToegang& Grid);

// Pastes the clipboard text at the top-left cell of the selection after
// saving the texts it overwrites in UndoTekst (in the clipboard layout);
// default beep. An empty clipboard writes nothing and keeps UndoTekst as it
// was. A text that some cell refuses (Weigering) writes nothing either: an
// error beep and the message of the first refused cell. Cells outside the
// grid or taking no input are skipped. The cells that changed go to
// Grid.Geplakt. True when it wrote.
bool PlakkenKlembordInGrid(TCelToegang& Grid, std::string& UndoTekst);

// Writes Tekst in the clipboard layout at the top-left cell of the
// selection (the take-back of a paste); asterisk beep.
void PlakkenTekstInGrid(TCelToegang& Grid, const std::string& Tekst);

}  // namespace platform
