#pragma once
// The base of the input windows that show one construction phase at a time
// under a row of phase tabs (TabSet1): the anchors, the underwater concrete,
// the vertical loads, the surface-load detail window and, through the grid
// base (TFaseGridVenster), the supports and the loads on the wall. It owns what they
// do alike: the tabs and their switch (the shown phase stored, the geometry
// plot taken along, the new phase shown), opening on a phase, "Copy now"
// with its question and checks, the guarded Cancel that puts the window's
// data back, the OK, Cancel and Help buttons and the directory's services of
// a phase window. A window makes its controls in its own order (the focus
// chain follows that order) and fills in the steps below.

#include <QString>
#include <functional>

#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"

class QLineEdit;
class QPushButton;

namespace ormitra {

class TTabSet;

// Site codes and shown codes of the guarded Cancel, tab click and tab change.
struct TFaseSites {
  const char *Annuleren, *GetoondAnnuleren, *Klik, *GetoondKlik, *Wissel, *GetoondWissel;
};

// "Construction phase no. p of n", n the project's phase count.
QString FaseVanFasen(int p);
// Fills Tabs with one tab for each phase of the project, titled TabTekst
// and the phase number; TabTekst also names the row for the accessibility
// interface. No tab is selected and no event runs.
void VullenFaseTabs(TTabSet& Tabs, int TabTekst);

class TFaseVenster : public TInvoerVenster {
 public:
  // Groep: the group of the input the window stores.
  TFaseVenster(TVensterNaam FormNaam, const TFaseSites& Sites, TInvoerGroep Groep, QWidget* ouder = nullptr);
  ~TFaseVenster() override;

  TTabSet* TabSet1 = nullptr;
  QPushButton *BitBtn3 = nullptr, *BitBtn2 = nullptr, *BitBtn1 = nullptr;
  // True while a tab click shows the new phase: a grid's undo records
  // nothing of that filling.
  bool ChangeTabSet1 = false;
  int BouwFaseCopieVan = 0, BouwFaseCopieNaar = 0;

  // The tab events as the tabs run them (inside the guard): before the
  // change the shown phase is stored, after it the new one is shown.
  void TabSet1Change(bool& Toestaan);
  void TabSet1Click();
  // Shows phase Fase (1-based) where the window has its tab; any other
  // number changes nothing.
  void TonenFase(int Fase);
  // OK and Cancel, as the buttons, the dialog keys and the directory run
  // them. Cancel asks its question, puts the data back, announces the
  // group and closes.
  virtual void BitBtn1Click() = 0;
  virtual void BitBtn2Click();

 protected:
  // The window's own steps, which the shared handlers call.
  // Stores the phase shown, before another tab is selected.
  virtual void OpslaanGetoondeFase() = 0;
  // Shows the phase whose tab is now selected.
  virtual void TonenGekozenFase() = 0;
  // Copies phase BouwFaseCopieVan into BouwFaseCopieNaar in the problem.
  virtual void KopierenNaarBouwfase() = 0;
  // Shows the copy: the target's tab, or the shown phase afresh when that
  // is the target (TonenNaKopie).
  virtual void TonenNaKopieren();
  // Puts the window's part of the problem back as it was when the window
  // opened.
  virtual void Terugzetten() = 0;
  // Whether a tab click now takes the geometry plot to the same phase; as a
  // rule only where the plot has that phase.
  virtual bool TabNaarPlot() const { return true; }
  // A tab click takes the plot to the same tab even where the plot has fewer
  // tabs (which the plot then ignores).
  virtual bool TabAltijdNaarPlot() const { return false; }

  // Making, each where the window's focus chain has it: the tabs, and the
  // Help, Cancel and OK buttons (in that order, with their texts, connected;
  // OK is the default button). Return, Enter and Escape run OK and Cancel
  // as in a dialog from the start.
  void MakenTabs();
  void MakenKnoppen();
  // The buttons' texts and hints, for a window that sets them afresh.
  void TonenKnopTeksten();
  // The tabs (VullenFaseTabs) and the guarded tab handlers; no tab is
  // selected yet and no event runs.
  void InrichtenTabs(int TabTekst);
  // "Copy now": question 1850, then the phases typed in Van and Naar with
  // their checks; when all agree, the copy, its notice and what shows it. The copy
  // button Knop runs it inside the guard.
  void KopierenFase(const QLineEdit* Van, const QLineEdit* Naar);
  void VerbindenKopie(QPushButton* Knop, const QLineEdit* Van, const QLineEdit* Naar);
  // The directory's services of a phase window: choosing a phase, and OK
  // inside the guard where MetOK.
  TVensterDiensten FaseDiensten(bool MetOK);

 private:
  const TFaseSites& sites_;
};

}  // namespace ormitra
