#pragma once
// The list of the ten input files read most recently: entry 0 is the newest,
// an empty entry is free. It belongs to the folder the program was started
// from and is kept in the settings under that folder's key.

#include <string>
#include <vector>

namespace tarvelo {

inline constexpr int MRUGMaxIndex = 9;

// Puts a name at the top; an equal name (case counts) moves up, the oldest
// entry drops out. The list holds MRUGMaxIndex + 1 entries afterwards.
void MRUGUpdate(std::vector<std::string>& lijst, const std::string& naam);

// A menu item for a used entry: numbered 1, 2, ... over the used entries only.
struct MRUGItem {
  int Entry = 0;
  std::string Caption;
  bool Aanwezig = true;  // the file still exists
};
std::vector<MRUGItem> MRUGItems(const std::vector<std::string>& lijst);

// The settings key of the list of a start folder ("<folder>/GEGEVENS.INI/MRUG").
std::string MRUGSleutel(const std::string& startDirectory);
std::vector<std::string> MRUGLezen(const std::string& startDirectory);
void MRUGSchrijven(const std::string& startDirectory, const std::vector<std::string>& lijst);

}  // namespace tarvelo
