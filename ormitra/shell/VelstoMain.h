#pragma once
// The main window of Ormitra: a multiple-document frame with the menus, the
// toolbar and the status line, the start-up and shutdown of the program, the
// input and output modes and the project commands. Every control carries its
// component name as object name, so tests and later windows find it by name.

#include <QMainWindow>
#include <QString>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ormitra/vensters/Vensternamen.h"
#include "platform/WachtendeKopieen.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
class QToolButton;

namespace ormitra {

class TFormBitmapOPenFile;
class TNavigatiePaneel;

// What a file dialog is asked: title, filter ("Text {*.ext}|*.ext"), start
// folder and proposed file name.
struct TBestandsVraag {
  QString Titel;
  QString Filter;
  QString Map;
  QString Bestandsnaam;
};

class TMainForm : public QMainWindow {
 public:
  explicit TMainForm(QWidget* ouder = nullptr);
  ~TMainForm() override;

  // Start-up in the program's order; the arguments are the command line
  // without the program.
  void FormCreate(const QStringList& Argumenten);
  // Reads the user's last confirmed safety factors over the new-problem
  // defaults; an unreadable file keeps the defaults and says so once.
  void FileLocaleCoefficienten(const std::string& Bestandsnaam);
  // The problem a program starts with: the data as a process just started
  // holds them, reset to a new problem, under the user's own safety factors.
  // The start-up and New job both begin from it, so that New job after any
  // project leaves the program as a fresh start leaves it.
  void BeginnenNieuwProbleem();
  // Each time the window becomes active.
  void FormActivate();
  // Shutdown: true when the window may close (after its question).
  bool FormClose();
  void FormDestroy();

  // Menu state, modes and caption.
  void InstellenMenuCodes();
  void ModeAanpassen(int Code);
  void UpdateMainform();
  void InvoerControleClick();
  void TaalKeuze();
  void TonenDecimaalScheidingsTeken();
  void OpdrachtenBijwerken();
  void InstellenSplitView1(bool Invoer);
  // Another project than the one last calculated is now in the window (read,
  // new, an example, a recent file, a safety store): input mode, the input's
  // navigation tree, and none of the last run's results left to open.
  void NaNieuwProject();
  // Places the panel button at the toolbar's edge on the panel's side.
  void PlaatsPanel14(bool Links);
  // The toolbar button of the side panel: down closes it, up opens it.
  void SpeedButton19Click();

  // Opening windows through the window directory. An input window: the
  // geometry plot first (when numerical plus graphical is on), then the
  // window (an open one comes to the front). A plot: an open one of its kind is closed and
  // a new one made.
  void OpenenInvoerVenster(TVensterNaam Naam, bool PlotVerversen = true);
  void OpenenPlot(TVensterNaam Naam, bool PlotVerversen);
  // The geometry check plot: an open one is closed, a new one made.
  void Controleplots1Click();
  void Echoinvoergegevens1Click();

  // Recent-file lists in the File menu.
  void MRUGUpdate(const std::string& AddFileName);
  void MRUGDisplay();
  void MRUDisplay();
  // A click on the project place k (0-based) or the text place k.
  void MRUGOpenChild(int k);
  void MRUOpenChild(int k);
  void Wissenlijst1Click();
  void Wissenlijst2Click();

  // Project commands.
  void Nieuwprobleem1Click();
  void SpeedButton16Click();
  void SpeedButton8Click();
  void InlezenGegClick();
  void Opendialog1SelectionChange(const QString& Naam);
  void SchrijvenGegClick();
  void SchrijvenGegAlsClick();
  void Verwijderenbestand1Click();
  void BerekeningStartenClick();
  void AlleSchermensluiten1Click();
  // Closes every child window but Behalve, the last one first; false when
  // one of them refused (a report whose save question was cancelled).
  bool SluitenAlleKindvensters(const QWidget* Behalve = nullptr);
  // Whether the problem differs from what was last read, saved, built as an
  // example or started new.
  bool ProbleemGewijzigd() const;
  // Takes the problem as it is now as the unchanged one.
  void VastleggenOpgeslagen();
  // Before the problem is replaced or the program closes: a changed problem
  // asks whether to save it (Yes saves, as Save does; No goes on without;
  // Cancel keeps everything). True when the command may go on.
  bool VragenOpslaanGewijzigd();
  // Text editor: an empty report viewer.
  void BekijkenFileClick();
  void HorizontaleToolbar1Click();
  void MetafileformaatcopierenKLEMbord1Click();
  void NumeriekGrafisch1Click();
  void RTFformaatnumeriekeweergave1Click();
  // Opens a built-in example: Map becomes the current folder, Routine builds
  // the example there.
  void VoorbeeldOpenen(const std::function<void()>& Routine, const std::string& Map);
  // What follows the building of an example in the current folder: its full
  // name, every input group counted as filled in, input mode.
  void VoorbeeldAfronden();

  // Settings kept by the main window.
  void LezenToetsenbordAfmetingen();
  void OpslaanToetsenbordAfmetingen();
  void VectorformaatcopierenKLEMbordLezen(bool& MtFileKlembord);
  void VectorformaatcopierenKLEMbordSchrijven(bool Aangevinkt);
  void InstellenHelpBestand();

  // The command or control of that object name (nullptr when absent).
  QAction* Opdracht(const QString& naam) const;

  // File dialogs, replaceable (tests answer them). A dialog returns the
  // chosen name, or nothing on Cancel. The open dialog reports each
  // selection change to Opendialog1SelectionChange.
  std::function<std::optional<QString>(const TBestandsVraag&)> OpenDialoogHaak;
  std::function<std::optional<QString>(const TBestandsVraag&)> SaveDialoogHaak;
  std::function<std::optional<QString>(const TBestandsVraag&)> VerwijderDialoogHaak;
  // The geometry plot that renews the preview picture after a save (the
  // plots come later; nothing is drawn while empty).
  std::function<void()> GeometriePlotHaak;
  // Takes a name off the recent-file lists (the lists come later).
  std::function<void(const std::string&)> RecenteBestandenVerwijderenHaak;
  std::function<void(const std::string&)> RecenteInvoerBijwerkenHaak;

  // Fields of the window.
  std::string FilenameBestandExclExtensie;  // file name of the project up to its first "."
  bool Voorbeeld = false;                   // the project is a built-in example
  bool Weggeschreven = false;               // read or written under Databestand in this run
  bool AboutBoxCreate = false;              // the about window is due at start
  bool InlezenInvoerFile = false;           // read from the command line; told once
  bool InvoerDataSplitView = true;          // navigation panel shows the input items
  bool KeuzelijstJobs = true;               // the remove window edits the project list
  bool ModusUitvoer = false;                // output mode (the mode label shows it)
  bool ToolbarAanwezig = true;
  bool AfsluitenProgramma = false;
  bool Geactiveerd = false;
  double ZoomFactorKeyBoard = 1.0;
  int WidthKeyBoard = 550;
  int HeightKeyBoard = 180;
  bool TouchKeyBoardVisible = false;
  int SplitView1WidthDefault = 251;
  std::string ScheidingsLijn;
  std::string HelpBestand;
  int PlotType = 0;

  QMdiArea* MdiArea = nullptr;
  TNavigatiePaneel* SplitView1 = nullptr;  // side panel with the navigation tree
  QToolBar* Panel6 = nullptr;
  QLabel* Panel16 = nullptr;  // mode label
  QLabel* StatusLine = nullptr;
  QLabel* Panel2 = nullptr;  // calculation kind
  QLabel* Panel5 = nullptr;  // units
  QLabel* Panel7 = nullptr;  // window formats
  QLabel* Label4 = nullptr;  // decimal separator
  QLabel* Label3 = nullptr;
  QLabel* Label2 = nullptr;  // number format name
  QLabel* Label1 = nullptr;  // clock of the toolbar
  // The clock's tick: the current time in the long time format.
  void Timer2Timer();

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool event(QEvent* e) override;
  void changeEvent(QEvent* e) override;

 private:
  void MakenMenus();
  void MakenWerkbalk();
  void MakenStatusregel();
  void BijwerkenPlotOpdrachten();
  QAction* MaakOpdracht(QMenu* menu, const char* naam, void (TMainForm::*actie)() = nullptr);
  void VerwerkenOpdrachtregel(const QStringList& Argumenten);
  void AanbiedenSafetyStores(std::vector<platform::WachtendeKopie> Kopieen);
  void MapRegel();
  void KorteNaamRegel();
  void MeldenUitzondering(const std::exception& e, const char* code, const char* achtervoegsel, bool piep);
  bool InlezenMetBehoud(const std::string& naam);
  std::string opgeslagenTekst_;
  bool Opslaan(const std::string& naam, bool vragen);

 public:
  // After a safety store was taken back: the project's name, the commands
  // and the window as for data read but not saved.
  void NaTerugnameSafetyStore();
  // The Save As dialog for a safety store's input, starting at the project
  // it belongs to; the name chosen once the folder can be written and an
  // existing file may be replaced, nullopt otherwise.
  std::optional<std::string> VragenNaamSafetyStore(const std::string& Project);
};

// The main window while it exists.
TMainForm* Hoofdvenster();

// Whether main-window command Opdracht may run now. A command that works on
// the problem first confirms the open input window as a click in the
// navigation tree does; when that window refuses its OK, the command does
// not run and a command with a check mark shows the mark it had. Commands
// that only show help or arrange the windows run at once.
bool OpdrachtMagLopen(QAction* Opdracht);
// Connects Actie to main-window command Opdracht behind OpdrachtMagLopen;
// the input commands' check marks show the menu-state codes afterwards,
// whatever the click did to them.
void VerbindenOpdracht(QAction* Opdracht, QObject* Context, std::function<void()> Actie);

// Fills the model's hooks to the main window and the hooks to the user
// (message dialog texts, scale factor, notice window).
void InstallerenVensterHaken(TMainForm* venster);

}  // namespace ormitra
