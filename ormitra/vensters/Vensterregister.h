#pragma once
// The window directory. The input, plot and output windows live in libraries
// that never link each other; they meet here. Every form variable that the
// windows test before they use another window is kept by its name as a
// QPointer, so it is null as soon as that window is gone. How each window is
// opened is registered at start-up: the input windows announce theirs by one
// line beside their class (Vensteraanmelding.h), which the shell hands on,
// and the shell registers the others'; the geometry plot, when it is open,
// offers the few operations the input windows call on it; the windows in
// the navigation tree's chain register their OK.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "ormitra/vensters/Vensternamen.h"

namespace ormitra {

// The form variable of a window by its name (Vensternaam::VelstoSteunpunten1): null
// while the window is closed. A window sets it when it is made.
QPointer<QWidget>& Formvariabele(TVensterNaam Naam);

// The window behind a form variable as its own class; null while closed or
// when it is of another class.
template <class T>
T* Venster(TVensterNaam Naam) {
  return dynamic_cast<T*>(Formvariabele(Naam).data());
}

// Opening a window by its form variable's name on a phase (1-based; 0: the
// window's own choice). The shell registers the factories; a window that
// has none yet is skipped and Openen returns null.
using TVensterOpener = std::function<QWidget*(int Fase)>;
void RegistrerenOpener(TVensterNaam Naam, TVensterOpener Opener);
bool OpenerBekend(TVensterNaam Naam);
// The names of every window that has an opener, in name order.
std::vector<TVensterNaam> BekendeOpeners();
QWidget* OpenenVenster(TVensterNaam Naam, int Fase = 0);

// A command of a window: its kind (the window's enum) and value, so that a
// command is looked up by what the compiler checked, never by a spelling.
class TOpdracht {
 public:
  template <class E>
  requires std::is_enum_v<E>
  TOpdracht(E Opdracht) : soort_(typeid(E)), waarde_(static_cast<int>(Opdracht)) {}
  auto operator<=>(const TOpdracht&) const = default;

 private:
  std::type_index soort_;
  int waarde_;
};

// What an open window offers the others through the directory: its OK (for
// the navigation chain) and the choice of its phase tab (0-based, for the
// geometry plot, which brings the open input windows to its own phase).
struct TVensterDiensten {
  std::function<void()> OK;
  std::function<void(int TabIndex)> KiezenFase;
  // Computes and draws again from the data as it stands (a diagram whose
  // input changed in another window).
  std::function<void()> Verversen;
  // Commands of the window that another window calls with one whole
  // number (the geometry plot: Button1Click, RadioGroup1 with a kind).
  std::map<TOpdracht, std::function<void(int)>> Opdrachten = {};
};
// Registered by a window when it is made; forgotten when it is destroyed.
void RegistrerenDiensten(QWidget* Venster, TVensterNaam Naam, TVensterDiensten Diensten);

// Calls the Verversen of the open window Naam; false when it is closed or
// offers none.
bool VerversenVenster(TVensterNaam Naam);

// Runs command Opdracht of the open window Naam with Waarde; false when the
// window is closed or offers no such command.
bool UitvoerenOpdracht(TVensterNaam Naam, TOpdracht Opdracht, int Waarde = 0);

// The fixed order in which the navigation tree asks the open input windows
// to finish: it calls the OK of the first open window of this chain only.
const std::vector<TVensterNaam>& NavigatieKetenVolgorde();
// Calls that OK as if the user pressed it; false when no window of the
// chain is open.
bool NavigatieKetenOK();

// Confirms the open window Naam by its OK, as if the user pressed it; true
// when the window is closed afterwards (or was not open), false when it
// refused and stays open with what it shows.
bool BevestigenVenster(TVensterNaam Naam);
// What a main-window command does first: the first open input window of
// the navigation chain is confirmed as a click in the tree does (the
// geometry plot only shows, it is left open). True when no input window of
// the chain is open any more, so that the command may run; false when the
// window refused its OK and the command must not run.
bool InvoerVensterBevestigd();

// Calls the KiezenFase of the open window Naam; false when it is closed or
// offers none.
bool KiezenFaseVenster(TVensterNaam Naam, int TabIndex);

// Brings every open window that follows the geometry plot's phase tabs to
// tab TabIndex (the geometry plot's TabSet1Click).
void VolgenFaseTab(int TabIndex);

// The geometry plot window as the input windows use it: tabs, repaint,
// close. Installed by the window itself while it is open.
class TGeometriePlot {
 public:
  virtual ~TGeometriePlot() = default;
  virtual int AantalTabs() const = 0;
  virtual int TabIndex() const = 0;
  // Sets the selected tab; the plot's own tab click then runs.
  virtual void KiezenTab(int Index) = 0;
  virtual void TabSet1Click() = 0;
  virtual void FormPaint() = 0;
  virtual void Sluiten() = 0;
};
void RegistrerenGeometriePlot(QWidget* Venster, TGeometriePlot* Plot);
// The open geometry plot; null when it is not open.
TGeometriePlot* GeometriePlot();

// The groups of the input, each stored by its own windows. A window that
// stored values of a group (typed at once, an undo, a paste, OK, Cancel or a
// refused OK that put the group back) says so once; the plots, the
// condition hub and whatever else shows the group listen and refresh
// themselves, so that a storing window never needs to know who shows what.
// A window names its group once, where it is made (TInvoerVenster::
// InvoerGroep); the window base then announces the shared store paths itself
// (Cancel, a refused OK, "Copy now") and the window's own stores run through
// its store step (TInvoerVenster::Opslaan, OKOpgeslagen), which announces the
// window's group and cannot name another. Views only listen.
enum class TInvoerGroep {
  Instellingen,  // set-ups and the header text
  Wandgegevens,  // wall sections and lengths
  Peilgegevens,  // surface and water levels
  Bovenbelasting,
  Condities,  // anchors, supports, loads on the wall, underwater concrete
  Grond,
};
// How the group changed. An edit in place also brings the open phase windows
// to the phase the geometry plot draws, as a click on its tab does, so that
// what is being edited and the picture of it show the same phase.
enum class TInvoerWijziging {
  Opgeslagen,  // stored as a whole: OK, Cancel, an undo, a paste, a row inserted or deleted
  Bewerkt,     // one value edited in place (a cell, a field, a spin button), the window open
};
using TInvoerLuisteraar = std::function<void(TInvoerGroep)>;
// Listens while Eigenaar lives; a listener whose owner is gone is dropped.
void LuisterenNaarInvoer(QObject* Eigenaar, TInvoerLuisteraar Luisteraar);
// Passes the notice on. The open geometry plot first: its tab index outside
// 0..AantalBouwfasen goes back to 0, then it repaints (Opgeslagen) or runs its
// tab click, which repaints and brings the phase windows along (Bewerkt).
// Then every living listener hears it, in the order they came.
void InvoerGewijzigd(TInvoerGroep Groep, TInvoerWijziging Wijziging = TInvoerWijziging::Opgeslagen);

}  // namespace ormitra
