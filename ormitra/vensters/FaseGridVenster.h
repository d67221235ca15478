#pragma once
// The base of the input windows that keep one grid of items per phase (the
// supports, the forces and moments on the wall): the count field with its
// arrows, the grid with undo and redo, the phase tabs, the phase-copy panel,
// OK, Cancel and Help, the blinking arrows, and Return and Escape working
// as in a dialog. Each window builds and connects the controls itself; the
// base holds them and what the windows do alike.

#include <QSize>
#include <memory>

#include "ormitra/vensters/Vensterbasis.h"
#include "ormitra/vensters/Vensterregister.h"

class QLineEdit;
class QPushButton;
class QToolButton;

namespace ormitra {

class TStringGrid;
class TTabSet;
class TFaseKopiePaneel;
class TGridUndo;
class TUndoLijst;
struct TRijBuffer;

class TFaseGridVenster : public TInvoerVenster {
 public:
  explicit TFaseGridVenster(TVensterNaam FormNaam, QWidget* ouder = nullptr);
  ~TFaseGridVenster() override;

  int BouwfaseNr = 1;
  bool ChangeTabSet1 = false;
  int BouwFaseCopieVan = 0, BouwFaseCopieNaar = 0;

  QLineEdit* Edit1 = nullptr;
  QToolButton *SpinButton1Up = nullptr, *SpinButton1Down = nullptr;
  TStringGrid* StringGrid1 = nullptr;
  QPushButton *UndoButton1 = nullptr, *RedoButton1 = nullptr;
  TTabSet* TabSet1 = nullptr;
  TFaseKopiePaneel* Panel5 = nullptr;
  QPushButton *BitBtn3 = nullptr, *BitBtn2 = nullptr, *BitBtn1 = nullptr;
  std::unique_ptr<TKnipperPijlen> Timer1;

  // OK and Cancel, as the buttons and the dialog keys run them.
  virtual void BitBtn1Click() = 0;
  virtual void BitBtn2Click() = 0;
  // The blinking arrows' timer handler.
  void Timer1Timer();
  // Shows phase Fase (1-based; 0 or a phase without a tab leaves the tab as
  // it is).
  void TonenFase(int Fase);

 protected:
  void keyPressEvent(QKeyEvent* e) override;

  std::unique_ptr<TUndoLijst> undoLijst_;
  std::unique_ptr<TGridUndo> undo_;
  std::unique_ptr<TRijBuffer> rijBuffer_;
  bool privateFout_ = false;
};

// The open window of form variable FormNaam brought forward, or a new T
// placed in the work area at Maat, on phase Fase.
template <class T, class Basis>
Basis* OpenenFaseGridVenster(TVensterNaam FormNaam, QSize Maat, int Fase) {
  Basis* v = OpenenOfVoorhalen<T>(FormNaam, [Maat](T& n) { n.Plaatsen(Maat); });
  v->TonenFase(Fase);
  return v;
}

}  // namespace ormitra
