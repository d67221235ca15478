#pragma once
// Unpacks a downloaded zip archive into one folder, and nowhere else. Every
// entry is checked before anything is written: a name with a ".." part, an
// absolute name (leading slash or a drive letter) and a symbolic link refuse
// the whole archive, so a hostile archive cannot place files outside the
// folder it was meant for. The sizes the archive claims are bounded before
// anything is unpacked, and each entry is unpacked as a stream in small
// pieces straight into its file, never beyond the size it claims: an archive
// that claims or unpacks to more than a program update can hold is refused
// without taking the memory or the disk it asks for.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace common {

// Why an archive was not (wholly) unpacked. The order is that of the texts
// in each program's table (ZipFoutTekst).
enum class TZipFout {
  Geen,
  NietTeOpenen,   // the archive cannot be opened
  GeenArchief,    // no zip archive
  Beschadigd,     // damaged at an entry, or unpacks to other than it claims
  Methode,        // compressed in a way not unpacked here
  Controlesom,    // an entry does not match its checksum
  Link,           // a symbolic link
  BuitenMap,      // an entry would land outside its folder
  ItemTeGroot,    // an entry claims more than Grenzen.Item
  GeheelTeGroot,  // all entries together claim more than Grenzen.Geheel
  Verhouding,     // an entry claims more than Grenzen.Verhouding times its packed size
  TeVeelItems,    // more entries than Grenzen.Items
  Schrijven,      // a file of the folder cannot be written
};

// What an archive may unpack to. An update is a program and a few files: far
// below these, while a zip bomb (a small archive of a huge, highly repeated
// content) is far above.
struct TZipGrenzen {
  std::uint64_t Item = 256ull << 20;    // one entry, unpacked
  std::uint64_t Geheel = 512ull << 20;  // all entries together, unpacked
  // Unpacked bytes per packed byte of an entry larger than VerhoudingVanaf
  // (small files of repeated text may pack tighter without harm).
  std::uint64_t Verhouding = 200;
  std::uint64_t VerhoudingVanaf = 1ull << 20;
  std::uint64_t Items = 10000;
};

struct TZipUitpakResultaat {
  bool Gelukt = false;
  TZipFout Soort = TZipFout::Geen;
  std::string Onderwerp;               // the entry (or file) the refusal is about
  std::vector<std::string> Bestanden;  // files written, relative to the folder
};

// True when Naam (an entry name of an archive) stays inside the folder it is
// unpacked into.
bool ZipNaamVeilig(const std::string& Naam);

// Unpacks Archief into Doelmap (made when missing). Voortgang gets each entry
// name and the percentage of that entry done. A file cut off by a refusal is
// removed; the files before it stay, listed in Bestanden.
TZipUitpakResultaat UitpakkenZip(const std::string& Archief, const std::string& Doelmap,
                                 const std::function<void(const std::string&, int)>& Voortgang = {},
                                 const TZipGrenzen& Grenzen = {});

// The sentence that says why, from the program's own table: Tekst(Eerste + n)
// is the text of the refusal n (TZipFout::NietTeOpenen = 1), where %1 stands
// for the entry and %2 for the bound it passed.
std::string ZipFoutTekst(const TZipUitpakResultaat& r, const std::function<std::string(int)>& Tekst, int Eerste,
                         const TZipGrenzen& Grenzen = {});

}  // namespace common
