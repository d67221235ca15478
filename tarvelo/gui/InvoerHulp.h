#pragma once
// What Tarvelo's input windows and views share: the number conversions of
// their cells and fields, the fixed-width number texts, grid cells that keep
// the value they were filled with while their text stays as filled, the
// guard every handler runs in, and the help buttons' hook.

#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <string>

#include "common/Vensterbasis.h"
#include "tarvelo/core/Bereiken.h"
#include "tarvelo/gui/GetypteGetallen.h"
#include "tarvelo/gui/Opdrachten.h"
#include "tarvelo/core/QarnDecla.h"

class QTableWidget;
class QTableWidgetItem;
class QWidget;
class QPushButton;
class QButtonGroup;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QToolButton;

namespace tarvelo {

// A count typed into the field named `veld`: digits only, blanks around
// them allowed; empty is 0 and a number beyond `grens` gives grens + 1, as
// TekstNaarGeheel. Anything else ("1,5", "2e3", "abc") is refused with a
// beep and a message, and nothing is returned.
std::optional<long long> LezenAantal(const QString& tekst, const QString& veld, long long grens);
// The whole number formed by the leading digits (blanks before them allowed);
// 0 when there is none; a number beyond `grens` gives grens + 1, so a check
// against the limit still refuses it.
long long TekstNaarGeheel(const QString& tekst, long long grens = 1000000000);
// v with `dec` decimals right-aligned in `breedte` characters.
QString Getal(double v, int dec, int breedte);
QString Geheel(long long v, int breedte);
// A number in scientific notation as a two-section format such as
// " 0.00000E+00;-0.00000E+00" gives it: the section by sign, the decimals by
// the zeros after the point, the exponent with its sign and two digits.
QString Wetenschappelijk(double v, const std::string& formaat);

// Grid cells: Vullen writes the text and remembers the value it stands for;
// Lezen gives that value while the text is unchanged, else the text's value.
// So a window never changes a number it only showed.
void CelVullen(QTableWidget* grid, int rij, int kolom, const QString& tekst, double waarde);
void CelTekst(QTableWidget* grid, int rij, int kolom, const QString& tekst);
double CelLezen(QTableWidget* grid, int rij, int kolom);
QString CelInhoud(QTableWidget* grid, int rij, int kolom);
bool CelGewijzigd(QTableWidget* grid, int rij, int kolom);
// The same for free text: the cell shows `tekst` (say, trimmed) and gives
// `origineel` back while it is unchanged.
void CelVullenTekst(QTableWidget* grid, int rij, int kolom, const QString& tekst, const std::string& origineel);
std::string CelTekstLezen(QTableWidget* grid, int rij, int kolom);
// A grid's number cells: what is typed into one (by the editor, a paste or
// assistive technology) is read and checked at once; a refused text gives
// way to the cell's earlier value, an accepted one stands for the number
// read and is shown at once as `opmaak` writes it (the form the window
// fills the cell with), so typing "0,2025" shows "0.203" as reopening the
// window would; without `opmaak` it is kept as typed. `soort` gives the
// kind of a data cell's value, nothing for a text cell; `verticaal` cells
// take "V" for a vertical pile.
struct GetalCel {
  Grootheid soort;
  bool verticaal = false;
  std::function<QString(double)> opmaak;
};
void GetalCellen(QTableWidget* grid, std::function<std::optional<GetalCel>(int rij, int kolom)> regel);
// Whether the refusal of a typed cell is being told: an OK given meanwhile
// (the click that committed the text goes on under the message) does
// nothing.
bool CelWeigeringOpen();
// "Row 3, column X- coordinate": data row r - 1 and the column's heading.
QString CelNaam(QTableWidget* grid, int rij, int kolom);
// A grid whose first two rows are its headers, as the windows number them.
// A double click into a cell selects its whole text, so what is typed then
// replaces the number.
QTableWidget* MaakGrid(QWidget* ouder, const char* naam, const QString& toegankelijk);
void GridMaat(QTableWidget* grid, int rijen, int kolommen);
// The cells written while this lives reach the views, and assistive
// technology, as one change of the whole grid when it ends, and not as
// edits (the cells' checks hear nothing). Written one at a time, every cell
// would be an event of its own, which a screen reader's bridge passes on:
// thousands of piles took it minutes. Rows and columns must not come or go
// meanwhile.
class GridInEenKeer {
 public:
  explicit GridInEenKeer(QTableWidget* grid);
  ~GridInEenKeer();
  GridInEenKeer(const GridInEenKeer&) = delete;
  GridInEenKeer& operator=(const GridInEenKeer&) = delete;

 private:
  QTableWidget* grid_;
  bool wasStil_;
};
// A grid filled anew in one go: sized as GridMaat sizes it, then filled as
// GridInEenKeer writes.
class GridVulling {
 public:
  GridVulling(QTableWidget* grid, int rijen, int kolommen);

 private:
  std::optional<GridInEenKeer> stil_;
};
// Makes the grid at least as wide as all its columns with its frame and
// vertical scroll bar, so that a small grid never hides its last column.
void GridBreedteVoorKolommen(QTableWidget* grid);

QPushButton* MaakKnop(QWidget* ouder, const char* naam);
// The item of a cell, made when the cell has none.
QTableWidgetItem* Cel(QTableWidget* grid, int rij, int kolom);
// Captions by message number, for labels and buttons alike.
void Bijschriften(std::initializer_list<std::pair<QWidget*, int>> lijst);
QLabel* MaakLabel(QWidget* ouder, const char* naam);
// A group of two choices ("RadioGroup1", items "RadioGroup1Item0" and
// "RadioGroup1Item1"), the items numbered 0 and 1 in `groep`.
QGroupBox* MaakKeuze(QWidget* ouder, QButtonGroup*& groep, Qt::Orientation richting);
// A count field ("Edit1") after its label, with its down and up buttons
// ("UpDown1Neer", "UpDown1Op"), appended to `rij`.
void MaakTelVeld(QWidget* ouder, QHBoxLayout* rij, QLabel* label, QLineEdit*& veld, QToolButton*& neer,
                 QToolButton*& op);
// The row of OK, Cancel and Help ("BitBtn1".."BitBtn3") after a label.
QHBoxLayout* MaakOkRij(QWidget* ouder, QPushButton*& ok, QPushButton*& annuleren, QPushButton*& hulp,
                       QLabel* links);

// Runs a handler; an exception it raises is shown as the program's error
// message instead of crossing the event loop.
void Bewaakt(const std::function<void()>& doen);
// That message: beep, the error's class, text 351 and its message.
void FoutTonen(const std::exception& fout);

// What an input window of Tarvelo can put back: the problem and the choice
// of how the piles' properties are typed, which is kept beside it.
struct TInvoerStand {
  TypeProbleem Probleem;
  std::uint8_t KeuzeEigenschappen = 0;
};

// An input window or view of Tarvelo on the shared window base: its own
// top-level window that stays on top; every activation runs FormActivate,
// as the windows reload their texts and data then. Its place and size are
// kept in the settings under "Tarvelo/<object name>"; a place beyond the
// screen comes back to half the screen, a top above it to 0. An input
// window asks no Cancel question: whatever closes it without OK puts its
// part of the problem back.
class TTarveloVenster : public common::TVensterbasis {
 public:
  TTarveloVenster(QWidget* ouder, const char* naam);
  ~TTarveloVenster() override;
  // Shows and raises the window; FormShow when it was hidden, then the
  // activation.
  void Tonen();
  virtual void FormShow() {}
  virtual void FormActivate() {}

 protected:
  // Makes this an input window whose every close but one after OK gives
  // the problem as it was when the window opened to `terugzetten`, which
  // puts back the part this window writes.
  void TerugzetbaarStand(std::function<void(const TInvoerStand& bij)> terugzetten);
  // The same for a window whose part is a few members of the problem.
  template <class... Deel>
  void TerugzetbaarDelen(Deel TypeProbleem::*... delen) {
    TerugzetbaarStand(
        [delen...](const TInvoerStand& bij) { common::TerugzettenDelen(Probleem, bij.Probleem, delen...); });
  }
  // After the window's OK stored its part of the input: that part counts
  // as given (`deel`, its menu item `item` checked), the last calculation
  // no longer holds, and the window closes keeping what it stored.
  void InvoerBevestigd(bool TypeInvoerGereed::*deel, THoofdOpdracht item);
  // The window's help: `knop` and F1 open the page of HelpContext.
  void HulpKnop(QPushButton* knop);
  void changeEvent(QEvent* e) override;
  void FoutTonen(const std::exception& fout) override;
  void HulpOpenen(int context) override;

 private:
  bool plaatsGelezen_ = false;
};

// Help for a context number: what common::TOmgeving answers (tests), else
// the page HELP/<nl|en>/<context>.html below the start folder in the
// desktop's browser, else a message that there is none. Where the page is
// there but the desktop has no browser, the user is told so and offered the
// program's help window (question 6748).
void HulpTonen(int context);
// The help index: the page index.html beside the context pages; the hook
// gets the index's own context number.
inline constexpr int HulpIndexContext = 1150;
void HulpIndexTonen();

// A message through the platform's hook (kind and OK button).
int Waarschuwen(const std::string& tekst);
int FoutMelden(const std::string& tekst);
int Informeren(const std::string& tekst);

}  // namespace tarvelo
