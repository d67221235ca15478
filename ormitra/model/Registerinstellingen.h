#pragma once
// Settings of Ormitra in the user's registry: one key, "KELVADRA.Instel",
// with one subkey per setting holding one named value. A reader that finds
// no subkey takes the default; a writer makes the subkey.
//
// This header holds the settings of the section library folder, the visual
// style and the navigation tree, and the screen-layout record whose tree
// fields they fill.

#include <string>
#include <string_view>

namespace ormitra {

inline constexpr std::string_view KelvadraSleutel = "KELVADRA.Instel";
// The path of a subkey of KELVADRA.Instel.
std::string KelvadraSubsleutel(std::string_view subsleutel);

// The screen state of the program.
struct TSchermweergave {
  std::string NewName;          // scratch file name (the work-area wallpaper copy)
  int Zijde = 0;                // a wall side chosen in one input window for another
  int KeuzeRij = 0;             // a grid row chosen in one input window for another
  int KeuzeKolom = 0;           // a grid column chosen in one input window for another
  int CurrentScaleFactor = 96;  // pixel density of the monitor, dots per inch
  int TreeViewBreedteInvoer = 0;
  int TreeView1_Font_Size_Invoer = 0;
  int TreeViewBreedteUitvoer = 0;
  int TreeView1_Font_Size_Uitvoer = 0;
  bool HDPI_Aware = false;    // windows follow the monitor's pixel density
  bool DPIGewijzigd = false;  // the density differs from 96 or has changed
  bool SplitView1Linkerzijde = false;
  bool HoofdmenuIconenZichtbaar = false;
};
inline TSchermweergave Schermweergave;

// Index of the chosen visual style, the system style first.
inline int StijlIndex = 0;

// The folder of the section library: Basis + "/Sections/", or the stored
// folder; ".\Sections\" relative to the current folder when that is missing.
void BepalenSectiesMap(const std::string& Basis, std::string& Map);
void OpslaanSectiesMap(const std::string& Map);

void LezenSkinNummer();
void OpslaanSkinNummer(int Nummer);

// Modus 0 input mode, 1 output mode; any other value does nothing.
void LezenTreeViewInstellingen(int Modus);
void OpslaanTreeViewInstellingen(int Modus);

}  // namespace ormitra
