#include "ormitra/vensterkern/GridKlembord.h"

namespace ormitra {

bool PlakkenMetUndo(TCelToegang& Grid) {
  if (!PlakkenKlembordInGrid(Grid, UndoTekstGrid)) return false;
  UndoTekstGridBron = Grid.GridId();
  return true;
}

bool TerugzettenPlakken(TCelToegang& Grid) {
  if (UndoTekstGrid.empty() || UndoTekstGridBron != Grid.GridId()) return false;
  PlakkenTekstInGrid(Grid, UndoTekstGrid);
  return true;
}

}  // namespace ormitra
