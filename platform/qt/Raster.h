#pragma once
// The grid of both programs' input windows: a Qt table of text cells with
// the behaviour users expect of a desktop grid, whatever window it sits in.
// - Ctrl+C copies the selected block and Ctrl+V pastes a block (also one
//   copied from a spreadsheet) at the current cell, through the shared
//   clipboard routines: cells that take no input are skipped, a block that
//   some cell refuses is refused whole with the message typing there gives.
// - The keyboard (Tab, Shift+Tab, arrows) walks over cells it cannot reach
//   (titles, greyed columns) instead of into them.
// - A cell that shows at least partly never scrolls the grid sideways when
//   it becomes current or is edited, so the column under the mouse stays
//   the column the user sees.
// - The top rows may stay in view as headings while the data scroll.
// - Ctrl+Z undoes the grid's last change and Ctrl+Y (or Ctrl+Shift+Z)
//   redoes it, from a log of its own: a typed cell is one step, a paste, a
//   block written as one command or a window's row insert or delete
//   another. An undo writes the cell as typing does, so the window's
//   handlers store it; a step puts back the cells' kept values too (the
//   number a cell was filled with), so an undo never rounds a value to the
//   digits shown. A grid whose owner keeps a log of its own switches this
//   one off (EigenUndo).
// Cells are addressed (column, row) as the windows number them.

#include <QMap>
#include <QTableWidget>
#include <QVariant>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Rasterklembord.h"

class QTableView;

namespace platform::qt {

class TRaster : public QTableWidget, public TCelToegang {
 public:
  explicit TRaster(QWidget* Ouder);
  ~TRaster() override;

  // Cell access for the clipboard routines: a cell without an item is empty
  // and writing makes the item.
  using TCelToegang::Cells;
  int ColCount() const override { return columnCount(); }
  int RowCount() const override { return rowCount(); }
  std::string Cells(int ACol, int ARow) const override;
  void Cells(int ACol, int ARow, const std::string& Tekst) override;
  // A cell takes input when the grid is not read-only and its item is
  // enabled and editable.
  bool Bewerkbaar(int ACol, int ARow) const override;
  // Whether the keyboard may make a cell current: an enabled, selectable
  // cell (a heading is not).
  virtual bool Bereikbaar(int ACol, int ARow) const;
  TGridSelectie Selection() const override;
  std::optional<std::string> Weigering(int ACol, int ARow, const std::string& Tekst) const override;
  void Geplakt(const std::vector<TCelWijziging>& Cellen) override;

  // Why a text may not go into a cell (the window's rule for its number
  // cells); unset, every cell takes every text.
  std::function<std::optional<std::string>(int ACol, int ARow, const std::string& Tekst)> CelWeigering;
  // After a paste changed cells (the window stores them).
  std::function<void(const std::vector<TCelWijziging>& Cellen)> NaPlakken;

  // Rows 0..Aantal-1 stay in view above the data rows when the grid
  // scrolls up and down; they scroll sideways with the data. 0: none.
  void VastzettenRijen(int Aantal);
  int VasteRijen() const { return vasteRijen_; }
  // The view that shows the fixed rows, or nullptr (tests look at it).
  QTableView* KopWeergave() const { return kop_; }

  // Copy and paste as Ctrl+C and Ctrl+V do; true when the grid changed.
  void Kopieren() const;
  bool Plakken();
  // Writes the new texts of Cellen as one command (a wizard's Apply) as a
  // paste writes its block: cells that take no input are skipped, and the
  // cells that changed go to Geplakt with their earlier texts.
  void SchrijvenBlok(const std::vector<TCelWijziging>& Cellen);

  // The grid's own undo log (on unless switched off). Undo and Redo walk it
  // as Ctrl+Z and Ctrl+Y do; false when there was no step to take. The log
  // empties when rows or columns come or go other than by AlsRijOpdracht,
  // when the window closes and when a step finds its cells changed by other
  // means since.
  void EigenUndo(bool Aan);
  bool Undo();
  bool Redo();
  void WissenUndo();
  // Runs Wijziging (a window's command on the grid, such as copying a
  // value down a column) as one step of the log: every cell it changed.
  void AlsEenStap(const std::function<void()>& Wijziging);
  // Runs Doen, a window's command that inserts or deletes rows (a pile
  // added or removed) and fills the grid anew, as one step of the log when
  // it returns true: an undo runs Terug, which puts the rows and the data
  // back as they were, and a redo runs Doen again. The steps before it stay,
  // as they are undone only after it, on the rows they were made on.
  void AlsRijOpdracht(const std::function<bool()>& Doen, const std::function<void()>& Terug);

 protected:
  QModelIndex moveCursor(CursorAction Actie, Qt::KeyboardModifiers Modifiers) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void updateGeometries() override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void commitData(QWidget* editor) override;
  void hideEvent(QHideEvent* e) override;

 private:
  // What a step keeps of a cell: its text and the values its owner keeps
  // with it (the roles from Qt::UserRole on).
  struct CelStand {
    QString Tekst;
    QMap<int, QVariant> Eigen;
    bool operator==(const CelStand&) const = default;
  };
  struct CelStap {
    int ACol, ARow;
    CelStand Oud, Nieuw;
  };
  // The cells a step changed, or a window's row command with its undo.
  struct Stap {
    std::vector<CelStap> Cellen;
    std::function<bool()> Doen;
    std::function<void()> Terug;
  };

  void BijwerkenKop();
  CelStand LezenStand(int ACol, int ARow) const;
  void SchrijvenStand(int ACol, int ARow, const CelStand& Stand);
  // A step is recorded between Begin and Einde (nested calls join the
  // outer step): Noteren keeps a cell's state before the first write.
  void BeginStap();
  void NoterenCel(int ACol, int ARow);
  void EindeStap();
  // Records one step while it lives: the step closes however the code in
  // between ends, an exception included, so that no later edit joins a
  // step that was left open.
  class StapOpname {
   public:
    explicit StapOpname(TRaster& g) : g_(g) { g_.BeginStap(); }
    ~StapOpname() { g_.EindeStap(); }
    StapOpname(const StapOpname&) = delete;
    StapOpname& operator=(const StapOpname&) = delete;

   private:
    TRaster& g_;
  };
  // A new step: the steps that were undone go.
  void Toevoegen(Stap S);
  bool Zetten(const Stap& S, bool Terug);

  // The oldest steps go beyond this many: a log of pasted blocks of a large
  // grid would otherwise grow without end.
  static constexpr std::size_t MaxStappen = 100;

  int vasteRijen_ = 0;
  QTableView* kop_ = nullptr;
  std::string plakUndo_;
  bool eigenUndo_ = true;
  std::vector<Stap> log_;
  std::size_t positie_ = 0;  // steps log_[0..positie_) can be undone
  int opnameDiepte_ = 0;
  std::vector<CelStap> opname_;
  std::set<std::pair<int, int>> genoteerd_;
  bool vervallen_ = false;    // the log was emptied while a step was recorded
  bool zetten_ = false;       // an undo or redo is writing
  bool rijOpdracht_ = false;  // a row command runs: its rows keep the log
  QPersistentModelIndex bewerkt_;
};

// Whether a key press is the grid's copy (Ctrl+C) or paste (Ctrl+V).
bool IsKopieerToets(int Key, Qt::KeyboardModifiers Modifiers);
bool IsPlakToets(int Key, Qt::KeyboardModifiers Modifiers);
// Whether a key press is undo (Ctrl+Z) or redo (Ctrl+Y, Ctrl+Shift+Z).
bool IsUndoToets(int Key, Qt::KeyboardModifiers Modifiers);
bool IsRedoToets(int Key, Qt::KeyboardModifiers Modifiers);

}  // namespace platform::qt
