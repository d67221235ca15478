#include "ormitra/vensters/FaseGridVenster.h"

#include <QKeyEvent>
#include <QMdiSubWindow>

#include "ormitra/vensters/FaseKopiePaneel.h"
#include "ormitra/vensters/GridRijen.h"
#include "ormitra/vensters/GridUndo.h"
#include "ormitra/vensters/TabSet.h"
#include "ormitra/vensterkern/UndoLijst.h"

namespace ormitra {

TFaseGridVenster::TFaseGridVenster(TVensterNaam FormNaam, QWidget* ouder) : TInvoerVenster(FormNaam, ouder) {}

TFaseGridVenster::~TFaseGridVenster() = default;

void TFaseGridVenster::Timer1Timer() {
  if (Timer1) Timer1->Tik();
}

void TFaseGridVenster::TonenFase(int Fase) {
  if (TabSet1 && Fase >= 1 && Fase <= TabSet1->Aantal()) TabSet1->TabIndex(Fase - 1);
}

void TFaseGridVenster::keyPressEvent(QKeyEvent* e) {
  // OK is the default button and Cancel the Escape key, as in a dialog.
  if (DialoogToetsen(
          e->key(), [this] { BitBtn1Click(); }, [this] { BitBtn2Click(); })) return;
  TInvoerVenster::keyPressEvent(e);
}

}  // namespace ormitra
