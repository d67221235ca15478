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
//   digits shown. The log may hold one list of steps per set (a window that
//   shows one phase at a time in the same grid keeps each phase's steps),
//   may leave cells out (titles, columns without data), may drive an Undo
//   and a Redo button, and is off in a grid that takes back only its last
//   paste (EigenUndo).
// Cells are addressed (column, row) as the windows number them.

#include <QBasicTimer>
#include <QMap>
#include <QPointer>
#include <QTableWidget>
#include <QVariant>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/Rasterklembord.h"

class QAbstractButton;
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

  // The grid's own undo log (on unless switched off). Undo and Redo walk the
  // shown set as Ctrl+Z and Ctrl+Y do; false when there was no step to take.
  // The shown set empties when rows or columns come or go other than by
  // AlsRijOpdracht or while the window refills the grid (UndoOnderdrukt),
  // and when a step finds its cells changed by other means since; the whole
  // log when the window holding the grid closes.
  void EigenUndo(bool Aan);
  bool UndoAan() const { return eigenUndo_; }
  bool Undo();
  bool Redo();
  bool UndoMogelijk() const { return UndoStappen() > 0; }
  bool RedoMogelijk() const { return RedoStappen() > 0; }
  // How many steps of the shown set can be undone, and redone.
  int UndoStappen() const;
  int RedoStappen() const;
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

  // Which set of steps the grid shows (a window's phase tab); unset: 0. A
  // negative set counts as 0; a set beyond the known ones starts empty.
  std::function<int()> UndoSet;
  // How many sets there are (phases added or removed): sets go or come at
  // the end, the others keep their steps.
  void AantalUndoSets(int Aantal);
  int AantalUndoSets() const { return static_cast<int>(sets_.size()); }
  // Which cells a step keeps; unset: every cell. Others change unrecorded.
  std::function<bool(int ACol, int ARow)> UndoCel;
  // True while the window refills the grid (another tab shown): nothing is
  // recorded, and rows or columns that come or go keep the log.
  std::function<bool()> UndoOnderdrukt;
  // After an undo or redo wrote its cells (the window stores its grid).
  std::function<void()> NaUndo;
  // Runs the handlers of the grid's undo, redo and paste commands (keys
  // and buttons) and the window's hooks they call; unset: directly.
  std::function<void(const std::function<void()>& Handler)> Bewaking;
  // Undo and Redo run the log on a click, and each is enabled exactly when
  // its step exists in the shown set. The window calls BijwerkenUndoKnoppen
  // when it shows another set.
  void KoppelenUndoKnoppen(QAbstractButton* UndoKnop, QAbstractButton* RedoKnop);
  void BijwerkenUndoKnoppen();

 protected:
  // What a step keeps of a cell: its text and the values its owner keeps
  // with it (the roles from Qt::UserRole on).
  struct CelStand {
    QString Tekst;
    QMap<int, QVariant> Eigen;
    bool operator==(const CelStand&) const = default;
  };
  // Whether the cell still shows Stand, as a step left it: its text. A grid
  // that shows numbers formatted anew on a refill judges by the number.
  virtual bool ToontNog(int ACol, int ARow, const CelStand& Stand) const;
  // Keeps a cell's state before its first write inside a step; a grid whose
  // own writes bypass Cells calls it before each.
  void NoterenCel(int ACol, int ARow);
  // A grid whose cell follows its editor at every keystroke records the
  // typing itself: the editor took up the cell (BeginTypen), its text and
  // the window's handling of it changed the cell (GetyptBijwerken), the
  // editor closed (EindeTypen). The step is in the log from the first change
  // that makes the cell differ, follows the later ones, and goes again when
  // the cell is back as it was taken up.
  void BeginTypen(int ACol, int ARow);
  void GetyptBijwerken();
  void EindeTypen();
  // Undo (Terug) or redo as the keys and buttons run it: guarded, and the
  // window hears of it.
  void UitvoerenUndo(bool Terug);
  void Bewaakt(const std::function<void()>& Handler);
  // After an undo or redo wrote its cells: an editor open on a cell then
  // took it up while nothing could be recorded.
  virtual void Gezet() {}

  QModelIndex moveCursor(CursorAction Actie, Qt::KeyboardModifiers Modifiers) override;
  void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void updateGeometries() override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void timerEvent(QTimerEvent* e) override;
  void commitData(QWidget* editor) override;
  void hideEvent(QHideEvent* e) override;

 private:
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
  // outer step).
  void BeginStap();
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
  // The steps of one set; log[0..Positie) can be undone.
  struct StapSet {
    std::vector<Stap> Stappen;
    std::size_t Positie = 0;
  };
  std::size_t GetoondeSet() const;
  StapSet& Getoond();
  bool Onderdrukt() const { return UndoOnderdrukt && UndoOnderdrukt(); }
  bool Opneembaar(int ACol, int ARow) const;
  // A new step in the shown set: the steps that were undone go.
  void Toevoegen(Stap S);
  bool Zetten(const Stap& S, bool Terug);
  // Undo (Terug) or redo one step of the shown set.
  bool Nemen(bool Terug);
  void WissenGetoond();
  void StoppenTypen() { typen_ = {}; }

  // The oldest steps go beyond this many: a log of pasted blocks of a large
  // grid would otherwise grow without end.
  static constexpr std::size_t MaxStappen = 100;

  int vasteRijen_ = 0;
  QTableView* kop_ = nullptr;
  std::string plakUndo_;
  bool eigenUndo_ = true;
  std::vector<StapSet> sets_ = std::vector<StapSet>(1);
  int opnameDiepte_ = 0;
  std::vector<CelStap> opname_;
  std::set<std::pair<int, int>> genoteerd_;
  bool vervallen_ = false;    // the log was emptied while a step was recorded
  bool zetten_ = false;       // an undo or redo is writing
  bool rijOpdracht_ = false;  // a row command runs: its rows keep the log
  QPersistentModelIndex bewerkt_;
  // A click on the current cell opens its editor once the time of a double
  // click has passed, unless a key or a double click opened it first.
  QBasicTimer klikWacht_;
  QPersistentModelIndex geklikt_;
  // The cell being typed into, as the editor took it up, and whether its
  // step is the newest of its set.
  struct Typen {
    bool Actief = false;
    int ACol = 0, ARow = 0;
    std::size_t Set = 0;
    CelStand Oud;
    bool InLog = false;
  } typen_;
  QPointer<QAbstractButton> undoKnop_, redoKnop_;
};

// Whether a key press is the grid's copy (Ctrl+C) or paste (Ctrl+V).
bool IsKopieerToets(int Key, Qt::KeyboardModifiers Modifiers);
bool IsPlakToets(int Key, Qt::KeyboardModifiers Modifiers);
// Whether a key press is undo (Ctrl+Z) or redo (Ctrl+Y, Ctrl+Shift+Z).
bool IsUndoToets(int Key, Qt::KeyboardModifiers Modifiers);
bool IsRedoToets(int Key, Qt::KeyboardModifiers Modifiers);

}  // namespace platform::qt
