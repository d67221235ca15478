#pragma once
// The recent text files: the reports and other files opened or saved in the
// text editor, most recent first, five places. The list belongs to the
// folder the program was started from and is kept in the settings under
// "<start folder>/VelstoTEXTEDIT.INI", subkey "MRU", values "0" .. "4".

#include <array>
#include <string>

class QMdiArea;

namespace ormitra {

class TRecenteTekstbestanden {
 public:
  static constexpr int MaxIndex = 4;

  // Reads the places from the settings (an absent value is an empty place).
  void Laden();
  // Writes the five places; errors of the store are swallowed.
  void Opslaan() const;
  // Puts a name at the top: an equal entry above the last place goes, the
  // list keeps five places.
  void MRUUpdate(const std::string& AddFileName);
  // Empties every place that holds this name (the places keep their order).
  void Verwijderen(const std::string& naam);

  const std::array<std::string, MaxIndex + 1>& Lijst() const { return lijst_; }
  // The menu caption of place k ("&a path" with the letters of the visible
  // places in order), empty for an empty place.
  std::string Opschrift(int k) const;

 private:
  std::array<std::string, MaxIndex + 1> lijst_{};
};

// The program's list, read from the settings the first time it is asked for.
TRecenteTekstbestanden& RecenteTekstbestanden();
// The settings key of the list for a start folder.
std::string RecenteTekstSleutel(const std::string& StartDirectory);

// Opens place k of the list in a new editor window of the frame: nothing for
// an empty place, message 171 for a file that is gone.
void MRUOpenChild(QMdiArea* Frame, int k);

}  // namespace ormitra
