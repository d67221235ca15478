#pragma once
// The link between the soil layer window and a spreadsheet program. The
// window's tables go into a workbook of one sheet per side (or per phase and
// side), laid out, coloured and locked; the workbook is written as one Flat
// ODS file and opened in the spreadsheet program; the user edits it there,
// saves it, and the window reads the saved file back. One link exists at a
// time; it lives here. Both settings of the spreadsheet choice write the
// same file: 0 opens it with the desktop's program for spreadsheets, any
// other value with the office suite's spreadsheet (falling back to the other
// when the chosen one is missing). Only our own document is ever closed: the
// program the user works in is never told to quit.

#include <QString>
#include <QVariant>
#include <string>

namespace platform::qt {
class THojaCalc;
}

namespace ormitra {

// 0 spreadsheet of the desktop, 1 office calc ("ExterneSpreadSheet" below
// "ExterneEditor").
inline int CodeExterneSpreadSheet = 0;
// The spreadsheet window stays on top (not stored; on at each start). The
// desktop gives no portable way to raise another program's window; kept for
// the settings that show it.
inline bool SpreadsheetBovenop = true;
// The folder of the workbook file ("<project>-Grondlagen.fods"); empty:
// "Spreadsheet" in the program's data folder. Tests point it at a folder of
// their own.
inline QString SpreadsheetMap;

// Opens a link with a new workbook: with PerZijde the sheets "LEFT side" and
// "RIGHT side", else one sheet per phase and side (phase 1 left, phase 1
// right, phase 2 left, ...). Gelukt is false, after message 2134, when no
// spreadsheet program is there to show it.
void AanmakenSpreadSheet(bool PerZijde, bool& Gelukt);
// Ends the link without saving anything (the file stays as the user saved
// it).
void AfsluitenSpreadSheet();
// While the spreadsheet has the workbook open: question 2136, true for Yes.
// True without a question otherwise. Closes nothing.
bool VragenAfsluitenSpreadSheet();
// A link exists and its workbook is being built or still open in the
// spreadsheet program (the program's lock file beside it).
bool SpreadSheetGeopend();
// The link's workbook file once it was written; empty without a link.
QString SpreadSheetBestand();
void SpreadSheetCursorBezig();
void SpreadSheetCursorNormaal();
// Sheet Index (1-based) becomes the one the cell procedures address; only
// while SpreadSheetGeopend.
void ActiverenWerkblad(int Index);
// Numbers go in as numbers, anything else as text.
void SchrijvenCel(int Rij, int Kolom, const QVariant& Waarde);
// A cell: a whole number ("12") as int, a number with a point as double,
// anything else as its text; invalid when empty.
QVariant LezenCel(int Rij, int Kolom);
// The number of rows below header row EersteRij: the last row of the sheet
// that holds anything, minus EersteRij. Kolom is not used.
void BepalenAantalRijen(const QString& Kolom, int EersteRij, int& Aantal);
// Number format Formaat + " ;-" + Formaat on a range, with "," for "." when
// the program's decimal separator is a comma.
void InstellenGetalFormaat(const QString& BereikBegin, const QString& BereikEinde, QString Formaat);
// The rows above cell Cel stay in view.
void BevriezenRijen(const QString& Cel);
void InstellenAchtergrondKleur(const QString& BereikBegin, const QString& BereikEinde, int Rood, int Groen,
                               int Blauw);
// Locks or unlocks a range; the sheet is protected (without password).
void BlokkerenCellen(const QString& BereikBegin, const QString& BereikEinde, bool Blokken);
// Column width in characters.
void InstellenKolomBreedte(const QString& BereikBegin, const QString& BereikEinde, int Breedte);
// Cell borders are not kept in the workbook: nothing happens.
void TekenenCelRand(int Rij, int Kolom, const std::string& Dikte);
void AfrondenOpmaak();

// Writes the workbook file and opens it in the spreadsheet program. False,
// after a message naming the file, when no program could be started (the
// file is written all the same, and can be read back once the user saved
// it); raises when the file cannot be written. A program that ends with
// an error soon after its start gives the same message later, with what it
// said.
bool TonenSpreadSheet();
// Reads the link's file back as the user saved it; sheet 1 becomes active.
// Raises when it cannot be read.
void InlezenSpreadSheet();
// The workbook of the link; null without one.
platform::qt::THojaCalc* SpreadSheetDocument();

}  // namespace ormitra
