#pragma once
// Tarvelo's report editor: shows the report or the input echo, edits,
// searches, saves, prints, previews and writes PDF through the shared
// rich-text printer. It lives for the whole run; closing only hides it.

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <memory>
#include <optional>

#include "common/RichPreview.h"
#include "common/PapierInstellingen.h"
#include "common/RichPrint.h"
#include "common/TekstBewerker.h"
#include "tarvelo/gui/Opdrachten.h"
#include "tarvelo/gui/Zoeken.h"

class QAction;
class QTextEdit;
class QToolButton;
class QLineEdit;
class QCheckBox;
class QDialog;
class QMenu;
class QToolBar;
class QPrinter;
class QComboBox;
class QSpinBox;
class QLabel;
class QFrame;
class QTextCharFormat;
class QTimer;
class QTextDocument;
class QThread;

namespace common {
class TSetupEdit;
class TTekstLiniaal;
}  // namespace common

namespace tarvelo {

// The header font of printouts as the settings give it, clamped: a size
// below 6 becomes 6, above 100 becomes 10; a colour above 255 is black.
struct KopInstellingen {
  QString Naam = QStringLiteral("Courier New");
  int Grootte = 8;
  unsigned Kleur = 0;
  int Stijl = 0;  // 0 none, 1 bold, 2 italic, 3 underline, 4 strike-out, 5 bold italic
};
KopInstellingen LezenKopTekstInstellingen();

// The shared report editor (common::TTekstBewerker) with Tarvelo's menus,
// find and replace, printing and background loading.
class TEditForm : public QMainWindow, public common::TTekstBewerker {
 public:
  explicit TEditForm(QWidget* ouder = nullptr);
  ~TEditForm() override;

  // Shows a file of the output folder, as the report and the echo are shown.
  void Tonen(const QString& naam);
  void Open(const QString& AFilename);
  void FormActivate();

  // Selects the next match of the text; false (and the not-found message
  // when asked) when there is none.
  bool ZoekenInTekst(const QString& tekst, const ZoekOpties& opties);
  // Captions of the editor and its dialogs in the current language.
  void TekstenZetten();
  // The message of a search that found nothing.
  void NietGevonden(const QString& tekst);
  void FindDialog1Find();
  void Zoeken1Click();

  void Afdrukkentekstfile1Click();
  void Printpreview1Click();
  void PDFKnopClick();
  void Inlezentekstbestand1Click();
  void Schrijventekstbestand1Click();
  void SchrijventekstbestandAls1Click();
  void Paginasnummeren1Click();
  void Kaderlijnenrondom1Click();
  void SpeedButton1Click();  // page settings

  // Replace: the selection when it is the find text (any case), then the
  // next match; Replace All goes on to the end. Nothing found: the
  // not-found message after Replace only.
  void Vervangen1Click();
  void ReplaceDialog1Find();
  void ReplaceDialog1Replace(bool Alles);


  // A file larger than this is read on a thread of its own: the program
  // goes on answering while it loads, and the editor shows it once read.
  static constexpr std::size_t GrootBestand = 4'000'000;
  // True while a file is read in the background.
  bool Bezig() const { return lopend_ > 0; }

  QString Filename;
  bool PaginasNummeren = true;
  QAction& Opdracht(TEditorOpdracht o) const { return acties_[o]; }

  // Tests answer these themselves.
  std::function<std::optional<QString>(const QString& voorstel, bool opslaan)> BestandsDialoogHaak;
  QDialog* FindDialog1 = nullptr;
  QDialog* ReplaceDialog1 = nullptr;
  QLineEdit *ReplaceFindText = nullptr, *ReplaceText = nullptr;
  QCheckBox *ReplaceHoofdletters = nullptr, *ReplaceHeelWoord = nullptr;
  common::TSetupEdit* SetupEdit = nullptr;
  QLineEdit* ZoekTekst = nullptr;
  QCheckBox *ZoekOmlaag = nullptr, *ZoekHoofdletters = nullptr, *ZoekHeelWoord = nullptr;

 protected:
  void changeEvent(QEvent* e) override;
  void keyReleaseEvent(QKeyEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  QAction* Actie(QMenu* menu, TEditorOpdracht o, int tekst, std::function<void()> doen);
  void InstellenPrinter();
  void MakenOpmaak();
  void MakenVervangen();
  bool Vinden(const QString& tekst, const ZoekOpties& opties, bool melden);
  void Schrijven(const QString& naam);
  void Laden(const QString& naam);
  // Hands a document that was read to the editor, shown from its top.
  void Installeren(QTextDocument* nieuw);
  // Which reading is the latest: the result of an earlier one that ends
  // later is thrown away.
  unsigned ladenNummer_ = 0;
  int lopend_ = 0;
  QPointer<QThread> draad_;
  TOpdrachten<TEditorOpdracht> acties_;
  // The caption's message number of each menu and menu item; 0 for the
  // commands captioned elsewhere.
  std::array<int, TOpdrachten<TEditorOpdracht>::Aantal> teksten_{};
};

}  // namespace tarvelo
