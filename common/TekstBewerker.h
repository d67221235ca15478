#pragma once
// The report editor both programs have: the text, the formatting tool bar
// (font, size, bold, italic, underline, alignment), the ruler with the
// indents of the paragraph at the caret, the formatting commands of its menu
// and the choice of printer and pages. Each program's editor window derives
// from its own Qt window and from this, builds the controls into its own
// layout and adds its own commands (files, find and replace, printing,
// figures). The controls and commands keep the names the windows give them
// as object names.

#include <QFont>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "common/PapierInstellingen.h"
#include "common/RichPreview.h"
#include "common/TekstOpmaak.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPrinter;
class QSpinBox;
class QTextCharFormat;
class QTextEdit;
class QToolButton;
class QWidget;

namespace common {

class TTekstBewerker {
 public:
  // Venster is the editor window itself (the controls' owner and the
  // context of their connections).
  explicit TTekstBewerker(QWidget* Venster);
  virtual ~TTekstBewerker();
  TTekstBewerker(const TTekstBewerker&) = delete;
  TTekstBewerker& operator=(const TTekstBewerker&) = delete;

  // Formatting of the selection, or of what is typed next; with
  // BewerkingGeheleTekst of the whole text, the caret then at its start.
  void BoldButtonClick();
  void ItalicButtonClick();
  void UnderlineButtonClick();
  void AlignClick(Qt::Alignment Uitlijning);
  void FontNameChange();
  void FontSizeChange();
  // The font dialog's choice for the selection.
  void Fonts1Click();
  // Lines wrap at the window's edge, or run on (the item "Wordwrap1" shows
  // which).
  void Wordwrap1Click();
  // The tool bar and the ruler show the format where the caret is.
  void SelectionChange();
  // The screen's fonts and the report fonts (Rapportletters) in the list.
  void GetFontNames();

  // The menu items of the styles: the button flips, then formats as its
  // click does.
  void StijlOmschakelen(QToolButton* Knop);

  // The printer of the text: its page layout, header, footer and borders.
  TRichPrinter& Printer();
  // The page layout dialog (or its hook) on the printer; the margins hold
  // for this window.
  void Instellenprinter1Click();
  // The text as a PDF file on A4 through the printer, its pages always
  // numbered (Paginawoord before the number, as "Page 2/5"); the printer's
  // footer is put back afterwards, also when writing fails (the failure
  // goes on).
  void SchrijvenPdf(const QString& Pdf, const QString& Paginawoord);

  // The printer and pages the user chose (the print dialog, or the hook's
  // answer); nothing on Cancel. Maximum is the last page the dialog offers
  // (none where 0).
  std::optional<TAfdrukKeuze> KiezenAfdruk(int Maximum);

  // Dialogs, replaceable (tests answer them).
  std::function<std::optional<TAfdrukKeuze>(int Maximum)> PrintDialoogHaak;
  std::function<std::optional<QFont>(const QFont& Huidig)> FontDialoogHaak;
  TMargeDialoog PaginaInstellingHaak;

  QTextEdit* RichEdit1 = nullptr;
  QComboBox* FontName = nullptr;
  QLineEdit* FontSize = nullptr;
  QSpinBox* UpDown1 = nullptr;
  QToolButton *BoldButton = nullptr, *ItalicButton = nullptr, *UnderlineButton = nullptr;
  QToolButton *LeftAlign = nullptr, *CenterAlign = nullptr, *RightAlign = nullptr;
  // The ruler; it keeps the dragged marker's offset and state.
  TTekstLiniaal* Ruler = nullptr;
  QLabel *FirstInd = nullptr, *LeftInd = nullptr, *RightInd = nullptr;
  QFrame* RulerLine = nullptr;
  // True while the tool bar is set to the format at the caret: its signals
  // then format nothing.
  bool FUpdating = false;
  // The formatting commands apply to the whole text, not the selection.
  bool BewerkingGeheleTekst = false;

 protected:
  // The fonts the reports name, added to the screen's in the font list.
  QStringList Rapportletters{QStringLiteral("Courier New")};
  // The font dialog's choice keeps the colour of the text at the caret.
  bool LettertypeHoudtKleur = false;

  // The font box, size field and its arrows, and the style and alignment
  // buttons (checkable, with their icons), made as children of Ouder and
  // handed one by one, in that order, to Plaatsen, which puts them in the
  // window's tool bar. Their commands are connected.
  void MakenOpmaakKnoppen(QWidget* Ouder, const std::function<void(QWidget*)>& Plaatsen);
  // The ruler above RichEdit1; letting go of a marker shows the new indents.
  void MakenLiniaal();
  void Opmaken(const std::function<void(QTextCharFormat&)>& Wijziging);

 private:
  QWidget* venster_;
  std::unique_ptr<TRichPrinter> printer_;
  std::unique_ptr<QPrinter> apparaat_;
};

}  // namespace common
