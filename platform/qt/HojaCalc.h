#pragma once
// A workbook held in memory and kept as one Flat ODS file: the single XML
// file that spreadsheet programs open and save (".fods"). It keeps sheets,
// cell values, number formats, background colours, column widths, locked
// cells, sheet protection and frozen rows, and offers them through the
// operations a spreadsheet program offers its automation: rows and columns
// count from 1, a range is named by its first and last cell ("B2", "I65535").
// No program is driven: the file is written here, shown by whatever program
// the caller starts on it, and read back after the user saved it.

#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace platform::qt {

// The kinds of spreadsheet program, in the order the settings number them.
enum TTipoHojaCalc { thcError,
                     thcNone,
                     thcExcel,
                     thcOpenOffice };

// A failure of a workbook operation (a sheet that does not exist, a name
// taken, a file that cannot be read or written).
class THojaCalcFout : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class THojaCalc {
 public:
  // A new document of one sheet. Only the office kind (or none) makes one;
  // another kind has no document model here and raises.
  THojaCalc(TTipoHojaCalc MyTipo, bool MakeVisible);
  // The document of the Flat ODS file Name; raises when it cannot be read.
  THojaCalc(const QString& Name, bool MakeVisible);
  ~THojaCalc();

  TTipoHojaCalc Tipo = thcNone;
  // The file the document was read from or last saved as.
  QString FileName;
  // The decimal separator of the program's own number texts; the number
  // format test writes 1.2 with it (see SetNumberFormat).
  QChar DecimaalTeken = QLatin1Char('.');

  bool ProgLoaded() const { return Tipo == thcOpenOffice; }
  bool DocLoaded() const { return geladen_; }
  bool IsExcel() const { return Tipo == thcExcel; }
  bool IsOpenOffice() const { return Tipo == thcOpenOffice; }
  bool Visible() const { return fVisible_; }
  void Visible(bool v) { fVisible_ = v; }

  // Writes the document to FileName, or to Name (which becomes FileName).
  // Always a Flat ODS file: AsExcel97 has no effect. False without a
  // document or a name.
  bool SaveDoc();
  bool SaveDocAs(const QString& Name, bool AsExcel97 = false);
  // Forgets the document (nothing is saved).
  void DisposeDocument();

  int CountSheets() const;
  // Makes sheet nIndex (1-based) the one that every cell, range and sheet
  // operation addresses, adding sheets named "New sheet" up to it; an index
  // below 1 or more than MaxToegevoegd beyond the last sheet raises.
  bool ActivateSheetByIndex(int nIndex);
  static constexpr int MaxToegevoegd = 256;
  bool ActivateSheetByName(const QString& SheetName, bool CaseSensitive);
  QString ActiveSheetName() const;
  void ActiveSheetName(const QString& Naam);
  // The active sheet's 0-based position.
  int ActiveSheetIndex() const { return actief_; }
  bool IsActiveSheetProtected() const;
  // A new sheet at 0-based position VanAfSheetNummer (after the first that
  // many sheets), made the active sheet; a name taken raises.
  void AddNewSheet(const QString& NewName, int VanAfSheetNummer);
  QString NameWorkSheet() const { return ActiveSheetName(); }
  // The top AantalRijen rows of the active sheet stay in view.
  void FreezeRows(int AantalRijen);
  int FrozenRows() const;
  // The 0-based index of the last row of the active sheet that holds
  // anything (0 for an empty sheet, whose used area is its first cell).
  // Kolom is not used: the whole sheet counts.
  int getUsedRange(const QString& Kolom = {}) const;

  // A cell's content as a spreadsheet formula text: a number in its
  // shortest form with "." ("12.5"), a text as it is; "" when empty.
  QString GetCellText(int row, int col) const;
  // A text that reads as a number with "." becomes a number, any other text
  // stays text, "" empties the cell.
  void SetCellText(int row, int col, const QString& Txt);
  // The content as a number (double) or a text; invalid when empty.
  QVariant GetCellValue(int row, int col) const;
  // A number stays a number; anything else goes in as SetCellText.
  void SetCellValue(int row, int col, const QVariant& Waarde);
  // The cell's text as a program would show it: a number with ".".
  QString CellString(int row, int col) const { return GetCellText(row, col); }
  // A cell by its name, optionally with its sheet ("Sheet2!C3"); the first
  // cell of a range. A sheet that does not exist raises.
  QString GetCellTextByName(const QString& Range);
  void SetCellTextByName(const QString& Range, const QString& Txt);

  // Background colour of one cell, given in the byte order of a Windows
  // colour value (red in the low byte).
  void BackgroundColor(int row, int col, int Kleur);
  // Width of one column in 1/100 mm.
  void ColumnWidth(int col, int width);
  // Background colour of a range: R × 65536 + G × 256 + B, each reduced to
  // its low byte.
  void BackgroundColorByName(const QString& BereikBegin, const QString& BereikEinde, int R, int G, int B);
  // The columns of the range get width × 200 (1/100 mm).
  void ColumnWidthByRange(const QString& BereikBegin, const QString& BereikEinde, int width);
  // The number format of a range. When the program's decimal separator
  // (tested on cell B1, whose content is put back) is a comma, every "." of
  // the format becomes ",".
  void SetNumberFormat(const QString& BereikBegin, const QString& BereikEinde, QString NumberFormat);
  // Locks or unlocks a range and protects the sheet (without password).
  void BlokkenCellen(const QString& BereikBegin, const QString& BereikEinde, bool Blokken);

  // What the active sheet holds for a cell or column: colour (-1 none),
  // number format ("" none), lock (cells are locked unless unlocked), width
  // in 1/100 mm (0: the program's default).
  int CellBackColor(int row, int col) const;
  QString CellNumberFormat(int row, int col) const;
  bool CellLocked(int row, int col) const;
  int ColumnWidthOf(int col) const;

  // ":", "/", "\", "?", "*", "[", "]" and '"' become "_"; a name that is
  // blank becomes "Plan" and the sheet count; at most 31 characters.
  static QString CleanSheetName(QString Name, int CountSheets);
  QString CleanSheetName(const QString& Name) const { return CleanSheetName(Name, CountSheets()); }
  // "file:///" and the name with every "\" as "/", unless the name already
  // begins with "file:///" (any case).
  static QString PathToFileUrl(const QString& Name);
  // A cell name ("B2", "AA10") as its 1-based row and column; raises when
  // it is not one.
  static std::pair<int, int> CelPositie(const QString& Naam);

  struct TBlad;

 private:
  TBlad& Actief();
  const TBlad& Actief() const;
  // The cell of a name with an optional sheet ("Sheet2!C3"), that sheet
  // made active; a sheet that does not exist raises.
  std::pair<int, int> CelVanNaam(const QString& Range);
  void Lezen(const QString& Pad);
  void Schrijven(const QString& Pad) const;

  std::vector<std::unique_ptr<TBlad>> bladen_;
  int actief_ = 0;
  bool geladen_ = false;
  bool fVisible_ = false;
};

}  // namespace platform::qt
