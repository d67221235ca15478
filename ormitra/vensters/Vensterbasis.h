#pragma once
// What every input window shares, beside its grids: its place as a child
// window of the main window's frame, its form variable, the Cancel question,
// the OK pattern with FoutTekst, the guard around every handler, the blinking
// arrows and the checks of the phase-copy panel.
//
// Every handler of a window runs inside one of the two guards: no exception
// ever crosses the event loop. A guarded handler that meets an error beeps,
// saves the input in the safety store under its site code and shows the
// error's class, text 2271, its message and the handler's shown code; a grid
// or undo handler shows text 1067 only.

#include <QColor>
#include <QMdiArea>
#include <QPointer>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "common/Vensterbasis.h"
#include "ormitra/vensters/Vensternamen.h"
#include "ormitra/vensters/Vensterregister.h"

class QLabel;
class QLayout;
class QPushButton;

namespace ormitra {

// The main window's frame for the child windows; set by the main window.
inline QPointer<QMdiArea> Werkblad;

// Puts w into the frame as a child window with a single border that frees
// itself when closed; without a frame it stays a window of its own. Gives
// the frame.
QWidget* PlaatsenInFrame(QWidget* w, QSize maat);
// Brings a child window of the work area wholly into its visible part:
// shrunk to it where larger (never below the frame's minimum), then moved
// left and up until its right and lower edges are inside. Anything else is
// left alone.
void HoudenInWerkblad(QWidget* Frame);
// Moves a window's body (Inhoud, a layout with no widget yet) into a pane
// that scrolls inside the window, and gives that pane. The rows the caller
// keeps outside it (the OK/Cancel row) then stay in sight where the work area
// is smaller than the body. The pane asks for the body's whole size, so
// where there is room the window opens as large as without it.
QWidget* SchuifbareInhoud(QWidget* Venster, QLayout* Inhoud);
// Closes the child window that holds w (or w itself when it has no frame)
// for the program: an input window goes without its Cancel, as its own OK
// closes it. True when it closed (or there was none).
bool SluitenKindvenster(QWidget* w);
// Closes it as the user does by its title-bar button: an input window that
// changed anything asks its Cancel question first. False when it stays
// open (the question answered No).
bool AnnulerenKindvenster(QWidget* w);

// The text of a guarded handler's error dialog: class name, text 2271, the
// message and the shown code ("(53)", or nothing) directly after it.
std::string OnvoorzieneFoutTekst(const std::exception& e, std::string_view Getoond);

// Runs Handler; an exception is caught as the guarded handlers do: beep,
// safety store under Site, the error dialog of OnvoorzieneFoutTekst. True
// when the handler ran to its end.
bool Bewaakt(std::string_view Site, std::string_view Getoond, const std::function<void()>& Handler);
// The guard of every other handler (no site code of its own): the grids'
// guard (BewaaktRooster, StringGrid.h), text 1067, so that nothing crosses
// the event loop.
bool BewaaktOverig(const std::function<void()>& Handler);

// The keys of an input window that works as a dialog: Return or Enter runs
// OK inside the guard, Escape runs Cancel (which guards itself). True when
// the key was one of them.
bool DialoogToetsen(int Key, const std::function<void()>& OK, const std::function<void()>& Annuleren);

// The Cancel question 1721 (warning, Yes and No): true on Yes.
bool AnnulerenBevestigd();

// The OK pattern: InvoerFout := False, the window's check-and-store with
// checking on; when it failed, FoutTekst as an error and false (the window
// stays open, with what was stored until the failure).
bool OKControleren(const std::function<void(bool& Fout)>& ControlerenEnOpslaan, const std::string& FoutTekst);

// The phase-copy checks of the windows with one copy button: source below 1
// (1846), source above the phase count (1848 + count), target below 1
// (1847), target above (1849 + count); each failing one is shown at once.
// True when none failed.
bool ControlerenFaseKopie(int Van, int Naar);
// The panel of the windows with two phase boxes: a phase typed into a box is
// held to 1..AantalBouwfasen; "Copy now" is enabled with a side checked and
// two different phases chosen.
int BegrenzenKopieFase(int Fase);
bool KopieKnopAan(bool Links, bool Rechts, int Van, int Naar);

// The arrows beside a count edit that draw attention by blinking between
// the button face and yellow. The first swap comes after Eerste ms, the
// following every Interval ms; with Totaal > 0 they stop, in the button
// face colour, once Totaal ms have passed. The timer's handler Tik is
// public, so that tests call it directly.
class TKnipperPijlen {
 public:
  TKnipperPijlen(QWidget* ouder, QLabel* Links, QLabel* Rechts, int Eerste, int Interval, int Totaal = 0);
  void Tik();
  // Starts the blinking again (a counter back to 0).
  void Herstarten();
  bool Geel() const { return geel_; }
  QTimer* Timer() { return &timer_; }

 private:
  void Kleuren(bool geel);
  QPointer<QLabel> links_, rechts_;
  QTimer timer_;
  int interval_, totaal_, verstreken_ = 0;
  bool geel_ = false;
};

// The base of an input window: a widget whose object name is its form
// variable's name, which the directory holds while the window lives. A
// window made with Plaatsen sits in the frame and frees itself on close.
// It stands on the shared window base for its keys (F1, Escape and the
// close key), its help and the guard of those handlers; what it puts back
// and when it asks its Cancel question are its own, as its windows say
// themselves what Cancel does (SluitenAlsAnnuleren).
class TInvoerVenster : public common::TVensterbasis {
  friend bool SluitenKindvenster(QWidget* w);
  friend bool AnnulerenKindvenster(QWidget* w);

 public:
  explicit TInvoerVenster(TVensterNaam FormNaam, QWidget* ouder = nullptr);
  ~TInvoerVenster() override;

  // The text of the first check that failed.
  std::string FoutTekst;
  // False until the window was first activated.
  bool Geactiveerd = false;

  // Into the frame at its saved place (window position, not size).
  QWidget* Plaatsen(QSize maat);
  // Brings the window forward in the work area, restored when minimised.
  void Voorhalen();
  // Closes the window and its frame.
  void Sluiten();
  // The usual Cancel, inside the guard at Site: after question 1721, asked
  // only when the window changed something (No leaves everything as it
  // is), Terugzetten puts the window's data back, the window's group is
  // announced (GroepGewijzigd) and the window closes.
  void AnnulerenEnSluiten(std::string_view Site, const std::function<void()>& Terugzetten);

  // The window's Cancel (question 1721, the snapshot back, Sluiten). A
  // window that has one gets it run when the user closes it any other way:
  // the title-bar button, Ctrl+F4, Escape, and the main window closing its
  // children. Without one, the window simply closes; so does a window the
  // program closes itself (to open it afresh, or beside another).
  std::function<void()> SluitenAlsAnnuleren;
  // Whether the window changed anything since it opened: the problem data
  // as the project file would hold them, or what its controls show (a
  // typed text not stored yet, another tab). Closing an unchanged window
  // asks nothing.
  bool Gewijzigd() const override;
  // The window's Cancel may go on (AnnulerenToegestaan): nothing changed
  // (no question), or the user answered Yes to question 1721.
  bool AnnulerenBevraagd() override { return AnnulerenBevestigd(); }
  // Whether the problem data differ from what they were when the window
  // opened, as the project file would hold them. A window that stores what
  // is typed at once and shows one phase of many (whose controls change
  // when another phase is looked at) tells its changes by this.
  bool ProjectGewijzigd() const;

 protected:
  // The group of the input this window stores, set once where the window
  // is made; a window without one stores nothing that others show. The
  // shared store paths announce it themselves, so that no window has to
  // remember to: the usual Cancel, an OK refused and put back, and in the
  // phase windows "Copy now" and their Cancel.
  void InvoerGroep(TInvoerGroep Groep) { groep_ = Groep; }
  // A store of the window's group: Stap writes it (a typed cell or field, a
  // row in or out, an undo, a snapshot put back) and then whatever shows the
  // group hears of it (InvoerGewijzigd). A window stores its group through
  // this or the base's paths only, so no store goes unannounced. A Stap
  // that gives a bool tells whether it stored: false (a check refused what
  // it read; the refused OK puts the group back and announces that) is not
  // announced. Gives what Stap gives.
  template <class Stap>
  auto Opslaan(Stap&& stap, TInvoerWijziging Wijziging = TInvoerWijziging::Opgeslagen) {
    if constexpr (std::is_void_v<decltype(stap())>) {
      stap();
      GroepGewijzigd(Wijziging);
    } else {
      const bool opgeslagen = stap();
      if (opgeslagen) GroepGewijzigd(Wijziging);
      return opgeslagen;
    }
  }
  // The end of an OK that stored the group: the main menu's mark Menucode
  // goes on (0: none) and the group is announced once.
  void OKOpgeslagen(int Menucode);
  // Runs on every activation of the window.
  virtual void FormActivate() {}
  bool event(QEvent* e) override;
  // A closed window is gone for the others at once, also before Qt frees it.
  void closeEvent(QCloseEvent* e) override;
  // F1 opens the window's help page (HelpContext); Escape closes a window
  // that has a Cancel as its title-bar button does, Ctrl+F4 every window.
  void keyPressEvent(QKeyEvent* e) override;
  void FoutTonen(const std::exception& fout) override;
  void HulpOpenen(int context) override;
  void SluitenAlsGebruiker() override;
  bool EscapeSluit() const override { return static_cast<bool>(SluitenAlsAnnuleren); }
  bool SluitToetsSluit() const override { return true; }
  // A window whose OK is its default button: Return and Enter run OK inside
  // the guard, Escape runs Cancel, before any other key handling.
  void ToetsenAlsDialoog(std::function<void()> OK, std::function<void()> Annuleren);
  // The OK, Cancel and Help buttons of a window whose Cancel puts its data
  // back: OK runs inside the guard, Cancel (which guards itself) is also
  // every other way of closing the window, Help opens the help page.
  void VerbindenDialoogKnoppen(QPushButton* OK, QPushButton* Annuleren, QPushButton* Help, std::function<void()> BijOK,
                               std::function<void()> BijAnnuleren);
  // Takes what the window shows and the data as they are now as its
  // unchanged state.
  void VastleggenBeginstand();
  // Notes a close that comes through the window's frame (its title-bar
  // button, Ctrl+F4, the main window closing its children).
  bool eventFilter(QObject* o, QEvent* e) override;

  // The OK of a window whose check stores into the problem as it goes:
  // Vastleggen takes the window's part of the problem before Controleren
  // runs, and when Controleren refuses (false) Terugzetten puts that back,
  // so nothing refused stays in the problem while the window keeps showing
  // what was typed, for the user to mend. Gives what Controleren gave. A
  // grid cell still being edited is first left as a click elsewhere leaves
  // it: a text it refuses gives its earlier value back and refuses the OK.
  template <class Neem, class Zet, class Controle>
  bool OKOfTerugzetten(Neem&& Vastleggen, Zet&& Terugzetten, Controle&& Controleren) {
    if (!SluitenGridEditors()) return false;
    return common::TVensterbasis::OKOfTerugzetten(
        Vastleggen, [&](auto& voor) { Opslaan([&] { Terugzetten(voor); }); }, Controleren);
  }
  // Closes the open cell editors of the window's grids and judges its number
  // fields as leaving them does; false when a cell or a field refused its
  // typed text (shown to the user, the earlier value back).
  bool SluitenGridEditors();
  // The same around the OK pattern (OKControleren with FoutTekst).
  template <class Neem, class Zet>
  bool OKControlerenOfTerugzetten(Neem&& Vastleggen, Zet&& Terugzetten,
                                  const std::function<void(bool& Fout)>& ControlerenEnOpslaan) {
    return OKOfTerugzetten(Vastleggen, Terugzetten, [&] { return OKControleren(ControlerenEnOpslaan, FoutTekst); });
  }

 private:
  // Tells whatever shows the window's group that the window stored it
  // (InvoerGewijzigd); nothing for a window without a group. Only the store
  // steps above call it: a window, and the phase bases too, announce
  // through a store, never beside one.
  void GroepGewijzigd(TInvoerWijziging Wijziging = TInvoerWijziging::Opgeslagen) const;
  std::string WatGetoond() const;
  std::function<void()> dialoogOK_, dialoogAnnuleren_;
  TVensterNaam formNaam_;
  std::optional<TInvoerGroep> groep_;
  std::string beginProject_, beginGetoond_;
  bool beginVastgelegd_ = false;
  // Inside a close that runs Cancel: Sluiten then lets that close go on
  // instead of starting another.
  bool inAnnuleren_ = false;
  bool sluitenGevraagd_ = false;
  bool eigenSluiten_ = false;
  // The close under way was asked by the user (frame, Escape, the window
  // system), not by the program closing the window itself.
  bool gebruikerSluit_ = false;
};

}  // namespace ormitra
