#pragma once
// Tarvelo's main window: menus and tool bar for every command, the command
// states the core switches through its main-window hook, the recent-files
// list, the settings it applies at activation and the language of its texts.

#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tarvelo/core/QarnReken.h"
#include "tarvelo/gui/Opdrachten.h"

class QAction;
class QMenu;
class QLabel;
class QProgressBar;
class QThread;
class QTimer;
class QToolBar;
class QToolButton;

namespace tarvelo {

class TEditForm;
class TForm1;
class TForm9;
class TForm12;
class TTarveloAboutBox;
class TTarveloVerwijderenBestandenVanLijst;

// A file question of the open and save dialogs; tests answer it themselves.
using BestandsVraag = std::function<std::optional<QString>(const QString& voorstel)>;

class TSDIAppForm : public QMainWindow, public HoofdvensterKoppeling {
 public:
  explicit TSDIAppForm(QWidget* ouder = nullptr);
  ~TSDIAppForm() override;

  // The core's hook.
  void ProbleemNietIngevoerd() override;
  void AllesNietAfgevinkt() override;
  void ProbleemIngevoerd() override;
  void AllesAfgevinkt() override;
  void BerekeningInschakelen() override;
  void VervormingenPlotInschakelen() override;
  void TonenUitvoerInEditor(const std::string& naam) override;

  // Enables the calculation once every part of the input is in.
  void AllesIngevoerd();
  // Covers the work area of the window's screen.
  void VullenWerkgebied();
  // Applies TaalKeuzeNr to every caption and hint.
  void TaalKeuze();
  // Reads the settings and applies them, as every activation does.
  void Activeren();
  void MRUGDisplay();
  void MRUGOpenChild(int item);  // item 1..10

  // Reads a named input file as Open does and lists it among the recent
  // files; a file that cannot be read is told to the user, the problem
  // stays as it was and false comes back.
  bool OpenenBestand(const std::string& naam);
  // Opens the input file a command line names (the program's own options,
  // which begin with '-', aside).
  void OpenenVanOpdrachtregel(const QStringList& argumenten);
  QAction& Opdracht(THoofdOpdracht o) const { return acties_[o]; }
  // The item of recent file k (1..10), "MRUG<k>".
  QAction& RecentBestand(int k) const;
  // The problem as last read, saved or begun counts as unchanged.
  void VastleggenStand();
  // The same after reading or saving the input file NaamInvoerBestand, whose
  // state on disk a later save compares with (another program's save in
  // between is asked about).
  void VastleggenGelezenOfOpgeslagen();
  bool ProbleemGewijzigd() const;
  // Before the problem is closed, replaced or the program ends: confirms the
  // open input windows, then asks whether to save a changed problem; false
  // when the user cancels, a window refuses or the save did not happen.
  bool MagProbleemLaten();
  // The system ends the program (SIGTERM, SIGHUP, SIGINT): a calculation at work
  // stops and a problem not saved goes to the safety copy, which the next
  // start offers again. Nothing is asked or shown: nobody may be there.
  void BewarenBijSignaal(int signaal);
  QToolButton& Knop(TWerkknop k) const { return knoppen_[k]; }
  const QString& CaptionBasis() const { return captionBasis_; }
  void Timer1Timer();

  std::vector<std::string> MRUGLijst;
  std::string StartDirectory;

  TEditForm* EditForm = nullptr;
  TForm1* Form1 = nullptr;  // the two title lines
  TForm9* Form9 = nullptr;
  TForm12* Form12 = nullptr;
  TTarveloVerwijderenBestandenVanLijst* Verwijderen = nullptr;
  TTarveloAboutBox* AboutBox = nullptr;

  BestandsVraag OpenDialoogHaak, SaveDialoogHaak;
  // The desktop calculator; the default looks for one on the search path.
  std::function<bool()> CalculatorHaak;

  // A group with at least this many pile results (piles times cases and
  // combinations) is calculated on a worker thread while the window goes on
  // answering; a smaller one in the command itself, which is quicker than
  // any thread.
  long long DraadVanaf = 20000;
  // True while a calculation works on its thread.
  bool BerekeningBezig() const;
  // Called on the window's thread when a calculation on the worker thread
  // has ended, after its report is shown.
  std::function<void()> NaBerekening;
  // Called on the worker thread before it calculates: a test holds the
  // thread there until it has seen the window answer.
  std::function<void()> BijDraadBegin;

 protected:
  void changeEvent(QEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  // An item of a menu whose handler runs guarded; its key only where no
  // earlier item has it.
  QAction* NieuweActie(QMenu* menu, const QKeySequence& toets, std::function<void()> doen);
  QAction* Actie(QMenu* menu, THoofdOpdracht o, const QKeySequence& toets, std::function<void()> doen);
  QToolButton* Werkknop(TWerkknop k, THoofdOpdracht o);
  void Inschakelen(std::initializer_list<THoofdOpdracht> opdrachten, bool aan);
  void Afvinken(bool aan);
  void SluitenAndereVensters();
  bool BestandInGebruik(const std::string& naam);

  void InlezenGegevensClick();
  void SchrijvenGegevensBestandClick();
  void SchrijvenGegevensAlsClick();
  // The Save As dialog, starting at Voorstel; nullopt when cancelled.
  std::optional<std::string> VragenOpslagNaam(const QString& Voorstel);
  void AanbiedenVeiligheidsKopieen();
  void NieuwProbleemClick();
  void Berekening1Click();
  void StartenBerekeningInDraad(const std::string& naam);
  void VoortgangTonen();
  void BerekeningAfronden(const std::string& naam, bool gelukt, const std::string& fout);
  void StoppenBerekening();
  void EchoInvoergegevens1Click();
  void CalculatorClick();
  void RTFformaatClick();
  void AutomatischeVersieControleClick();

  TOpdrachten<THoofdOpdracht> acties_;
  TOpdrachten<TWerkknop, QToolButton> knoppen_;
  std::vector<QAction*> mrug_;
  QToolBar* toolbar_ = nullptr;
  QString captionBasis_;
  std::optional<std::string> opgeslagen_;
  bool ongewijzigdVoorBerekening_ = false;

  // The calculation on its thread: its progress, the commands and windows
  // held disabled meanwhile (with their states before), the progress shown.
  std::unique_ptr<RapportVoortgang> voortgang_;
  QPointer<QThread> rekenDraad_;
  QTimer* voortgangKlok_ = nullptr;
  QProgressBar* voortgangBalk_ = nullptr;
  std::vector<std::pair<QPointer<QAction>, bool>> vastgehouden_;
  std::vector<QPointer<QWidget>> vastgehoudenVensters_;
};

// The installed main window (the program has one).
TSDIAppForm* SDIAppForm();

// On SIGTERM, SIGHUP or SIGINT (a shutdown, logging out, Ctrl+C) the main window keeps what
// was not saved (BewarenBijSignaal), then Einde gets the signal's number; by
// default it ends the process with status 128 + the number, whatever
// dialog is showing.
void InstallerenAfsluitSignalen(std::function<void(int)> Einde = {});

}  // namespace tarvelo
