#pragma once
// The base of the input windows that keep one grid of items per phase (the
// supports, the forces and moments on the wall): the count field with its
// arrows, the grid with undo and redo, the phase-copy panel and the blinking
// arrows, on the phase base (tabs, their switch, OK, Cancel and Help, Return
// and Escape as in a dialog). The base builds, lays out and connects the
// controls the windows share and runs the handlers they run alike; a window
// adds its own controls, its data (the value of a cell, the checks) and the
// record its snapshot copies.

#include <QSize>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <type_traits>

#include "ormitra/vensters/FaseVenster.h"
#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"
#include "ormitra/vensters/VensterVoorwaarts.h"

namespace ormitra {

struct TRijGrenzen;

// A window's snapshot: the step that puts what the window writes back as it
// was when the snapshot was taken; and what takes one.
using TTerugzetten = std::function<void()>;
using TVastlegger = TTerugzetten (*)();

// The snapshot of a window that writes part Deel of record R and nothing
// else: a copy of that part. A sibling window writes another record (or the
// rest of this one), so Cancel here never undoes what the sibling stored.
template <auto& R, class Deel = std::remove_cvref_t<decltype(R)>>
TTerugzetten KopieVan() {
  return [kopie = static_cast<const Deel&>(R)] { static_cast<Deel&>(R) = kopie; };
}

class TFaseGridVenster : public TFaseVenster {
 public:
  TFaseGridVenster(TVensterNaam FormNaam, const TFaseSites& Sites, TVastlegger Vastlegger, QWidget* ouder = nullptr);
  ~TFaseGridVenster() override;

  int BouwfaseNr = 1;

  QLabel *LabelEffect1 = nullptr, *LabelEffect7 = nullptr, *Label5 = nullptr, *Label7 = nullptr;
  QLabel *Label8 = nullptr, *Label9 = nullptr, *Label18 = nullptr;
  QLineEdit* Edit1 = nullptr;
  QToolButton *SpinButton1Up = nullptr, *SpinButton1Down = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  QPushButton *UndoButton1 = nullptr, *RedoButton1 = nullptr;
  TFaseKopiePaneel* Panel5 = nullptr;
  std::unique_ptr<TKnipperPijlen> Timer1;

  // The window's own steps, which the shared handlers call.
  virtual void TonenBouwfase() = 0;
  // Stores the shown phase, checked where Controle (a failing check sets
  // Fout and stops the store there); a phase stored whole is announced.
  void ControlerenEnOpslaan(bool& Fout, bool Controle);
  // The window's store of the shown phase: true when it stored it whole.
  virtual bool OpslaanFase(bool& Fout, bool Controle) = 0;
  // A row inserted or deleted at row Nr (Ctrl+Insert, Ctrl+Delete); the
  // window's step says whether a row went in or out, and then the group is
  // announced here.
  void InvoegenRij(int Nr);
  void VerwijderenRij(int Nr);
  virtual bool RijInvoegen(int Nr) = 0;
  virtual bool RijVerwijderen(int Nr) = 0;
  virtual void Edit1Exit() = 0;
  virtual void SpinButton1UpClick() = 0;
  virtual void SpinButton1DownClick() = 0;
  virtual void Button4Click() = 0;

  // Stores the shown rows of the count the phase has, without checks.
  void OpslaanZonderControle();
  void Edit1Change();
  void StringGrid1SetEditText(int ACol, int ARow, const std::string& Value);
  void StringGrid1KeyDown(int& Key, Qt::KeyboardModifiers Modifiers);
  // OK, as the button and the dialog keys run it.
  void BitBtn1Click() override;
  // The blinking arrows' timer handler.
  void Timer1Timer();
  // Each opening of the window shows the phase asked for.
  void Geopend(int Fase) { TonenFase(Fase); }

 protected:
  // The tab switch: the shown phase checked and stored once the window was
  // activated; the new phase shown with the undo list following the tab.
  void OpslaanGetoondeFase() override;
  void TonenGekozenFase() override;
  // Cancel puts back the snapshot taken when the window was built.
  void Terugzetten() override;

  // The value columns of the grid (column 0 holds the row numbers).
  virtual int AantalKolommen() const = 0;
  // The stored value of column ACol of item k of phase p.
  virtual double& Waarde(int ACol, int p, int k) const = 0;
  // The count of phase p as the grid shows it (clamped to the window's range).
  virtual int ToonbaarAantal(int p) const = 0;
  // The window's data as they are now, as a step that puts them back.
  TTerugzetten Vastleggen() const { return vastlegger_(); }
  // Building, in the order of the focus chain: the head (titles, the count
  // with its arrows, PijlNaam the left arrow's name), then, after what a
  // window adds between them, the rest (grid, undo, tabs, copy panel and
  // the buttons); the layout puts Tussen between the count and the tabs.
  QLabel* MakenKop(const char* PijlNaam);
  void MakenRooster();
  void MakenIndeling(QLabel* Pijl, std::initializer_list<QWidget*> Tussen);
  // The tabs, one a phase, the undo list over the columns UndoKolom allows,
  // the row buffer and the guarded tab handlers.
  void InrichtenFasen(std::function<bool(int)> UndoKolom);
  // The grid's hooks (GridHint: the hint text of a value cell; the rows are
  // dragged by their first SleepKolommen value columns) and the controls'.
  void Verbinden(QLabel* Pijl, int GridHint, int SleepKolommen, int Titel);
  // The texts every phase shows alike: phase of phases, the unchecked note
  // and the buttons.
  void TonenVasteTeksten();

  // The number Edit1 holds, 0 when it holds none.
  int GetalUitEdit1() const;
  void SchrijvenAantal(int n, bool DrieTekens);
  // The grid's value of column c of item k; a row not shown yet reads as 0.
  double LezenCel(int c, int k) const;
  void OpslaanRijen(int Aantal);
  // Whether the grid may be taken as it stands: the open editor closed
  // without a refusal and every cell of the counted rows a number; else the
  // refusal was shown and the cell named.
  bool CellenGeldig();
  // Row limits of the insert and delete keys.
  TRijGrenzen Grenzen(int MinAantal, int MaxAantal) const;

  std::unique_ptr<TRijBuffer> rijBuffer_;
  TTerugzetten momentopname_;
  bool privateFout_ = false;

 private:
  TVastlegger vastlegger_;
  QVBoxLayout* spinKolom_ = nullptr;
};

}  // namespace ormitra
