#pragma once
// The input grids' clipboard: the shared copy and paste of cell blocks
// (platform/Rasterklembord.h) and the take-back of the last paste, for the
// grids whose window keeps no undo log of its own.

#include <cstdint>
#include <string>

#include "platform/Rasterklembord.h"

namespace ormitra {

using platform::KopierenGridNaarKlembord;
using platform::PlakkenKlembordInGrid;
using platform::PlakkenTekstInGrid;
using platform::TCelToegang;
using platform::TCelWijziging;
using platform::TGridSelectie;

// The cells overwritten by the last paste into any grid, and the grid they
// belong to. A take-back in another grid would write one window's texts into
// an unrelated table, which then stores them: it does nothing there.
inline std::string UndoTekstGrid;
inline std::uint64_t UndoTekstGridBron = 0;

// The Ctrl keys of the input grids that work the clipboard: a paste keeps
// its overwritten texts in UndoTekstGrid for this grid; the take-back writes
// them again when they came from this grid. True when the grid changed, so
// that the window stores it.
bool PlakkenMetUndo(TCelToegang& Grid);
bool TerugzettenPlakken(TCelToegang& Grid);

}  // namespace ormitra
