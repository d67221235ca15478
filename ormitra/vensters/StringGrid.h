#pragma once
// The string grid of the input windows over a Qt table, with the events the
// windows are written against:
// - rows and columns at the top and left can be fixed (titles, units, row
//   numbers): grey, never edited, never selected;
// - GetEditText when the cell editor takes up a cell, SetEditText on every
//   change of the editor's text, with the cell's text already updated, so a
//   store from the grid sees what is being typed;
// - KeyDown for every key pressed in the grid or its editor (Ctrl keys: see
//   BepalenCtrlOpdracht);
// - SelectCell decides which cells take input; Hint gives the tooltip of the
//   cell under the mouse; DrawCell adjusts the look of a cell;
// - a per-cell tag (Objects) and a per-cell filled value: a cell filled with
//   a number keeps that number and gives it back unchanged while its text is
//   the text it was filled with, so showing data never rounds it;
// - an editor that is always shown on the current cell (option);
// - row drag by column 0: a press on the row number arms the grid, the next
//   press drags, the release over the row number of another row drops.
//
// Rows and columns count from 0 as the windows number them: Cells(c, r).

#include <QPointer>
#include <functional>
#include <string>
#include <vector>

#include "ormitra/model/Invoerbereiken.h"
#include "ormitra/vensterkern/GridKlembord.h"
#include "ormitra/vensters/Schaling.h"
#include "platform/qt/Raster.h"

class QAbstractButton;
class QLineEdit;

namespace ormitra {

// The commands the input grids give Ctrl with a key (letters in either case).
enum class CtrlOpdracht { Geen,
                          Kopieren,
                          Plakken,
                          Terugzetten,
                          Invoegen,
                          Verwijderen };
// C copies; P or V pastes; Z undoes (in a grid without an undo log: takes
// the last paste back); Insert or I inserts a row; Delete or D deletes one.
// Geen without Ctrl or for other keys. Ctrl+Y (redo) is the grid's own.
CtrlOpdracht BepalenCtrlOpdracht(int Key, Qt::KeyboardModifiers Modifiers);

// The guard of grid editing, undo and redo: runs Handler; an exception shows
// text 1067 and goes no further. True when the handler ran to its end.
bool BewaaktRooster(const std::function<void()>& Handler);

class TStringGrid;
// The clipboard commands of a grid (copy, paste, take back the paste); true
// when the grid changed, so that the window stores it.
bool UitvoerenKlembordOpdracht(TStringGrid& Grid, CtrlOpdracht Opdracht);

// How a cell is drawn; DrawCell may change any of it.
struct TCelStijl {
  QColor Achtergrond;  // invalid: the grid's own
  QColor Voorgrond;
  bool Vet = false;
  Qt::Alignment Uitlijning = Qt::AlignLeft | Qt::AlignVCenter;
};

// The drag state of a grid: manual (presses select and edit), armed (the
// next press drags) or dragging (a press is held).
enum class TSleepStand { Handmatig,
                         Automatisch,
                         Slepen };

// Copy, paste, undo and redo are the grid's own where a window gave it an
// undo log (KoppelenUndo): Ctrl+C copies in every grid; Ctrl+V, Ctrl+Z and
// Ctrl+Y then work as the window's Undo and Redo buttons do, a paste being
// one step and typing into a cell another, recorded as the cell follows its
// editor. Grids without an undo log leave Ctrl+V and Ctrl+Z to KeyDown.
class TStringGrid : public platform::qt::TRaster {
 public:
  TStringGrid(QWidget* Ouder, const char* Naam);
  ~TStringGrid() override;

  // Size. New cells are empty; fixed rows and columns are counted in.
  int ColCount() const override { return columnCount(); }
  int RowCount() const override { return rowCount(); }
  void ColCount(int n);
  void RowCount(int n);
  int FixedCols() const { return fixedCols_; }
  int FixedRows() const { return fixedRows_; }
  void FixedCols(int n);
  void FixedRows(int n);
  void DefaultColWidth(int Breedte);
  // Sets a column's width, never narrower than its headings need.
  void ColWidths(int ACol, int Breedte);
  // Widens column ACol where a heading (a fixed row's text) needs it.
  void PassenKolom(int ACol);

  // Cell text. Writing a text that differs from the one a cell was filled
  // with drops the filled number; the editor of the cell shows the new text.
  std::string Cells(int ACol, int ARow) const override;
  void Cells(int ACol, int ARow, const std::string& Tekst) override;

  // Fills a cell with a number and the text it is shown as.
  void VullenGetal(int ACol, int ARow, double Waarde, const std::string& Tekst);
  // The number of a cell: the filled number while the text is the filled
  // text, else the typed text read by TekstNaarGetal (empty or unreadable: 0).
  double LezenGetal(int ACol, int ARow) const;

  // Copies text, filled number and tag of one cell to another (row moves).
  struct TCel {
    std::string Tekst;
    bool Gevuld = false;
    double Waarde = 0.0;
    std::string GevuldeTekst;
    qintptr Object = 0;
  };
  TCel LezenCel(int ACol, int ARow) const;
  void SchrijvenCel(int ACol, int ARow, const TCel& Cel);

  // The tag slot of a cell (the windows keep colour marks in it).
  qintptr Objects(int ACol, int ARow) const;
  void Objects(int ACol, int ARow, qintptr Waarde);

  // Current cell and selection.
  int Col() const;
  int Row() const;
  void ZettenHuidigeCel(int ACol, int ARow);
  // Not fixed and allowed by SelectCell; the keyboard reaches these only.
  bool Bewerkbaar(int ACol, int ARow) const override;
  bool Bereikbaar(int ACol, int ARow) const override { return Bewerkbaar(ACol, ARow); }
  // A number cell refuses a text that is no number or outside its range.
  std::optional<std::string> Weigering(int ACol, int ARow, const std::string& Tekst) const override;

  // Options. Editing is on by default; the always-shown editor is off.
  void Bewerken(bool Aan);
  void EditorAltijdTonen(bool Aan);

  // The accessible name of the grid (its label's text), given also to its
  // headers, its corner button and every cell editor it opens, so that the
  // accessibility interface shows no part of it without a name. Until a
  // window names it, the grid goes by its object name.
  void Benoemen(const QString& Naam);

  // The open cell editor, or nullptr (tests type into it).
  QLineEdit* Editor() const;
  // Closes the open editor as leaving the cell does; false when the cell
  // refused the typed text (its earlier value is back, with a beep and a
  // message). Without an editor: true.
  bool SluitenEditor();
  // The first number cell of rows EersteRij..LaatsteRij whose text is no
  // number or outside its range, made the current cell, with a beep and a
  // message naming it that asks for a number there; false when every cell
  // holds one. For a check before a window takes its grid as it stands.
  bool WeigerenOngeldigeCel(int EersteRij, int LaatsteRij);

  // Events, each optional.
  // Drops every event handler below (for an owner that is going).
  void LosmakenHaken();
  std::function<void(int ACol, int ARow, std::string& Value)> GetEditText;
  std::function<void(int ACol, int ARow, const std::string& Value)> SetEditText;
  // Key is a Qt key code; set it to 0 to swallow the key.
  std::function<void(int& Key, Qt::KeyboardModifiers Modifiers)> KeyDown;
  std::function<bool(int ACol, int ARow)> SelectCell;
  std::function<std::string(int ACol, int ARow)> Hint;
  std::function<void(int ACol, int ARow, TCelStijl& Stijl)> DrawCell;
  // How the fixed cells are drawn: the appearance setting when the grid was
  // made (BepalenGridTekenStijl).
  TGridTekenStijl TekenStijl() const { return tekenStijl_; }
  void TekenStijl(TGridTekenStijl Stijl) {
    tekenStijl_ = Stijl;
    viewport()->update();
  }
  // A press on a cell (before selection), left button.
  std::function<void(int ACol, int ARow)> MouseDown;
  // Whether a cell holds a number, and of which quantity. Unset, a cell
  // filled with a number (VullenGetal) holds any finite number and the
  // others hold text.
  std::function<bool(int ACol, int ARow, TGrootheid& G)> GetalCel;

  // Dragging. DragOver decides whether a drop at (ACol, ARow) is taken;
  // DragDrop gets the grid the drag came from. Every end of a drag (a drop
  // taken or refused, or a release outside any grid) sets the grid back to
  // manual, so it never stays armed.
  std::function<bool(TStringGrid* Bron, int ACol, int ARow)> DragOver;
  std::function<void(TStringGrid* Bron, int ACol, int ARow)> DragDrop;
  TSleepStand SleepStand() const { return sleepStand_; }
  void BeginnenSlepen();  // arms the grid (drag mode automatic)
  // Ends a drag of Bron released over cell (ACol, ARow) of this grid (also
  // what the mouse does; tests call it directly).
  void LoslatenBoven(TStringGrid* Bron, int ACol, int ARow);

  // The standard row drag of the input grids: a press on the number of a
  // data row (row >= EersteRij, column 0) takes the texts of columns
  // EersteKolom..LaatsteKolom; a drop on the number of a data row of the
  // same grid writes them there and sounds the asterisk beep. A drop
  // anywhere else is refused silently.
  void InstellenRijSlepen(int EersteRij, int EersteKolom, int LaatsteKolom);

  // Rows 2.. are data rows in the input windows (rows 0 and 1: titles, units).
  static constexpr int EersteDataRij = 2;

 protected:
  bool event(QEvent* e) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  // A number cell whose editor closes with a text that is no number, beyond
  // a double or outside its quantity's range gets its earlier value back,
  // with a beep and a message that names the cell; the window is told of
  // the text put back as of any other change.
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  void focusInEvent(QFocusEvent* e) override;
  // A cell filled with a number and shown again with other digits (a refill
  // formats it anew) still shows the number a step left.
  bool ToontNog(int ACol, int ARow, const CelStand& Stand) const override;
  // Typing on in the editor after an undo or redo is a step of its own.
  void Gezet() override;
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;

 private:
  class Delegaat;
  friend class Delegaat;
  QTableWidgetItem* Item(int ACol, int ARow) const;
  QTableWidgetItem* MaakItem(int ACol, int ARow);
  void AanvullenItems();
  void EditorTekstGewijzigd(int ACol, int ARow, const QString& Tekst);
  void HerstellenNaSluiten(int ACol, int ARow, const TCel& Begin, QAbstractItemDelegate::EndEditHint Hint);
  bool ToetsAfgevangen(QKeyEvent* e);
  bool IsEigenOpdracht(int Key, Qt::KeyboardModifiers Modifiers) const;
  bool UitvoerenEigenOpdracht(QKeyEvent* e);
  bool IsEigenToets(QEvent* e) const;
  void SleepEinde(QMouseEvent* e);
  bool eventFilter(QObject* o, QEvent* e) override;
  void BenoemenDelen();
  bool IsGetalCel(int ACol, int ARow, TGrootheid& G) const;
  std::string VeldNaam(int ACol, int ARow) const;

  int fixedCols_ = 0;
  int fixedRows_ = 0;
  bool bewerken_ = true;
  bool altijdEditor_ = false;
  TSleepStand sleepStand_ = TSleepStand::Handmatig;
  std::vector<TCel> sleepRij_;
  Delegaat* delegaat_;
  TGridTekenStijl tekenStijl_;
  QPointer<QLineEdit> editor_;
  // The cell the open editor took up, as it was then.
  int bewerkKolom_ = -1, bewerkRij_ = -1;
  TCel bewerkBegin_;
  bool losgemaakt_ = false;
  // Whether the last editor that closed had its text refused.
  bool geweigerd_ = false;
};

// Gives Grid the undo log of a window with Undo and Redo buttons: typing,
// pastes and blocks in the data rows (row >= EersteDataRij) of the columns
// UndoKolom takes (unset: every column) are steps, and the buttons follow
// the shown set. NaSchrijven (the window storing its grid without checks
// and repainting) runs after an undo, a redo and a paste. The window sets
// the grid's UndoSet and UndoOnderdrukt as it needs.
void KoppelenUndo(TStringGrid& Grid, QAbstractButton* UndoKnop, QAbstractButton* RedoKnop,
                  std::function<void()> NaSchrijven, std::function<bool(int ACol)> UndoKolom = {});
// Typing into Grid stores in the cell the text without the characters a
// number cannot hold, for a grid whose window has no cell rules of its own.
void KoppelenSchoonTypen(TStringGrid& Grid);
// The hints "Undo (cltr-Z)" / "Redo (cltr-Y)" from the string table, or the
// texts of their own of windows that keep those.
void ZettenUndoHints(QAbstractButton* UndoKnop, QAbstractButton* RedoKnop, bool UitTekstTabel = true);

// The colour of the fixed cells in a drawing style (for the gradient: the
// colour at the foot of each cell).
QColor VasteCelKleur(TGridTekenStijl Stijl, const QPalette& Palet);

}  // namespace ormitra
