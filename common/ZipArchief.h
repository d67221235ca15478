#pragma once
// Unpacks a downloaded zip archive into one folder, and nowhere else. Every
// entry is checked before anything is written: a name with a ".." part, an
// absolute name (leading slash or a drive letter) and a symbolic link refuse
// the whole archive, so a hostile archive cannot place files outside the
// folder it was meant for.

#include <functional>
#include <string>
#include <vector>

namespace common {

struct TZipUitpakResultaat {
  bool Gelukt = false;
  std::string Fout;                    // why nothing (more) was unpacked
  std::vector<std::string> Bestanden;  // files written, relative to the folder
};

// True when Naam (an entry name of an archive) stays inside the folder it is
// unpacked into.
bool ZipNaamVeilig(const std::string& Naam);

// Unpacks Archief into Doelmap (made when missing). Voortgang gets each entry
// name and the percentage of that entry done.
TZipUitpakResultaat UitpakkenZip(const std::string& Archief, const std::string& Doelmap,
                                 const std::function<void(const std::string&, int)>& Voortgang = {});

}  // namespace common
