#pragma once
// The program's rich-text window for the calculation report and any other
// text file: a child window of the main window's multiple-document frame
// that shows the file, edits and formats it like a small word processor and
// saves it as rich or plain text. Every control carries its component name as
// object name. Five buttons put the program's plots into a report, phase by
// phase, next to the results they illustrate.

#include <QFont>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "common/PapierInstellingen.h"
#include "common/RichPreview.h"
#include "common/TekstBewerker.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDialog;
class QFrame;
class QLabel;
class QLineEdit;
class QMdiArea;
class QMenu;
class QMenuBar;
class QPrinter;
class QSpinBox;
class QTextCharFormat;
class QTextEdit;
class QToolButton;

namespace ormitra {

// What the editor asks of the main window; each empty until the main window
// fills it.
struct TEditorKoppeling {
  // Redraws the menu of the recent text files (RecenteTekstbestanden).
  std::function<void()> MRUDisplay;
  // Opens another, empty editor window (the main window's text-editor command).
  std::function<void()> BekijkenFileClick;
  // A calculation was started (the open dialog then offers reports first).
  std::function<bool()> BerekeningGestart;
  // The tool buttons are flat.
  std::function<bool()> ButtonFlatStyle;
  // Shows a passing hint with this text (closes by itself).
  std::function<void(const QString& Tekst)> TonenWachtVenster;
};
inline TEditorKoppeling EditorKoppeling;

// How much of the computer's memory is in use, in percent (from
// /proc/meminfo, or what common::TOmgeving answers).
int GeheugenBelasting();

// The answer of the save dialog: the name and the form to write.
struct TOpslagKeuze {
  QString Bestandsnaam;
  bool PlatteTekst = false;
};

// The shared report editor (common::TTekstBewerker) with the program's
// menus, its find and replace, its printing and its figure buttons.
class TEditForm : public QWidget, public common::TTekstBewerker {
 public:
  explicit TEditForm(QWidget* ouder = nullptr);
  ~TEditForm() override;

  // Shows a file: rich text or plain text by its content. A file that does
  // not exist leaves the text as it was.
  void Open(const QString& AFilename);
  void MRUDisplay();
  void BijwerkenBewerkItems();
  void RulerResize();
  void InstellenLiniaal();

  // File commands. The saves return true when the text was written.
  void Nieuwtekstbestand1Click();
  void Inlezentekstbestand1Click();
  bool Schrijventekstbestand1Click();
  bool SchrijventekstbestandAls1Click();
  void Eindeteksteditor1Click();

  // Editing commands.
  void Herstel1Click();
  void Cut1Click();
  void Copy1Click();
  void PasteButtonClick();
  void Delete1Click();
  void Tekstschermschoon1Click();
  void SelectAll1Click();

  // Find and replace. The dialogs' texts and options are their controls
  // (object names FindText, ReplaceFindText, ReplaceText, MatchCase,
  // WholeWord); the buttons call these.
  void Zoeken1Click();
  void FindDialog1Find();
  void Vervangen1Click();
  void ReplaceDialog1Find();
  void ReplaceDialog1Replace();
  void ReplaceDialog1ReplaceAll();

  // The scale of inserted figures in percent, kept in the settings.
  void LezenSchaalFactor();
  void OpslaanSchaalFactor();
  void SpinButton1DownClick();
  void SpinButton1UpClick();

  // Output: printer, preview, page setup, the print settings windows and
  // toggles, PDF, the word processors and HTML.
  void Afdrukkentekstfile1Click();
  void Printpreview1Click();
  void Kopbovenuitvoeroppapier1Click();
  void BitmapLogobovenelkepagina1Click();
  void SpeedButton1Click();
  void Kaderlijnenrondom1Click();
  void Paginasnummeren1Click();
  void PDFKnopClick();
  void WordEditorClick();
  void OpenOfficeWriterClick();
  void SpeedButton17Click();
  // The header, borders and footer settings onto the printer (at every
  // print, preview and PDF).
  void LezenKopTekstInstellingen();
  void ActiverenAfdrukInstellingen();

  // Figure insertion: geometry below the wall properties, forces, pressures
  // and stiffness at the results of every phase, or all of them. Each
  // button works once per window; all five stay disabled while one runs.
  void SpeedButton5Click();  // geometry
  void SpeedButton3Click();  // forces
  void SpeedButton4Click();  // pressures
  void SpeedButton7Click();  // stiffness
  void SpeedButton6Click();  // all
  // Escape or a click in the text while figures go in: the stop question.
  void StopVraag();
  void BepalenVerhouding();
  void UitschakelenFiguurKnoppen();
  // The picture at the caret of the text.
  void PlakkenFiguur(const QImage& Figuur);

  // The close question: true when the window may close.
  bool FormCloseQuery();

  // The command or control of that object name (nullptr when absent).
  QAction* Opdracht(const QString& naam) const;

  // Dialogs, replaceable (tests answer them): nothing on Cancel.
  std::function<std::optional<QString>(const QString& Filter)> OpenDialoogHaak;
  std::function<std::optional<TOpslagKeuze>(const QString& Voorstel)> SaveDialoogHaak;

  // Fields of the window.
  QString Filename;
  int SchaalFactorFiguren = 100;
  int ToEndDocument = 0;
  bool StoppenAfbeeldingen = false;
  bool PlaatjesAfbeelden = false;
  bool MtFileKlembordOorspr = false;
  double TopLogo = 0, LeftLogo = 0, WidthLogo = 25, HeightLogo = 20;
  double Verhouding = 1;
  // The editor writes rich text, unless plain text was chosen on Save as
  // in this window: Save then keeps to it.
  bool PlatteTekst = false;

  // Components.
  QWidget* SpeedBar = nullptr;
  QCheckBox* CheckBox1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLineEdit* Edit2 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* PopupMenu1 = nullptr;
  QDialog* FindDialog1 = nullptr;
  QDialog* ReplaceDialog1 = nullptr;

 protected:
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  void MakenMenus();
  void MakenWerkbalk();
  void MakenLiniaal();
  void MakenZoekvensters();
  void ZettenTeksten();
  QAction* MaakOpdracht(QMenu* menu, const char* naam, std::function<void()> actie);
  QToolButton* MaakKnop(QWidget* ouder, const char* naam, std::function<void()> actie, bool schakel = false);
  bool Zoeken(const QString& tekst, int vanaf, bool hoofdletters, bool heelWoord, bool melden);
  // Searches the text of a find window from the end of the selection on.
  void ZoekenVolgende(QDialog* venster, const char* tekstveld);
  bool Schrijven(const QString& naam, bool plat, const char* achtervoegsel);
  void MRUUpdate();
  void FormClose();
  void LogoOpPrinter();
  QString NaamMetExtensie(const QString& Extensie) const;
  // The file the printed header names: the project of a report, else the text.
  QString Projectnaam() const;
  bool SchrijvenKopie(const QString& naam, const std::string& bezetTekst);
  // The figure buttons as they would be without a running insertion:
  // geometry, forces, pressures, stiffness, all.
  enum TFiguurKnop { KnopGeometrie,
                     KnopKrachten,
                     KnopDrukken,
                     KnopStijfheid,
                     KnopAlle };
  std::array<bool, 5> figuurKnopAan_{};
  int invoegenDiepte_ = 0;
  QToolButton* FiguurKnop(TFiguurKnop k) const;
  void ToonFiguurKnoppen();
  // Runs one insertion command with the buttons held disabled.
  void Invoegen(const std::function<void()>& Opdracht);
  void InvoegenGeometrie();
  void InvoegenFasen(int Soort);
  bool GeheugenVol();
  int figuurNummer_ = 0;
  bool gesloten_ = false;
};

// The editor window created last; empty when it has closed.
inline QPointer<TEditForm> EditForm;

// Opens a file in a new editor window, in the frame when one is given: busy
// cursor, a cleared text in Courier New of that size, the file, the window
// shown. Returns the window.
TEditForm* TonenInEditor(QMdiArea* Frame, const std::string& Bestandsnaam, int Grootte = 10);
// A new, empty editor window (the main window's text-editor command).
TEditForm* OpenenLeegEditor(QMdiArea* Frame);

// The viewer as the display of finished reports: the returned function opens
// each in a new editor window in Frame (nothing once Frame is gone). "New
// text file" opens an empty one there too.
std::function<void(const std::string& Bestandsnaam)> InstallerenRapportViewer(QMdiArea* Frame);

}  // namespace ormitra
