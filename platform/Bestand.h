#pragma once
// Whole-file reading and safe saving of the user's files.
//
// A save writes a temporary file beside the target and renames it over the
// target only once it is complete, so a failed save never destroys the
// earlier file. Every writer of a user's file goes through TijdelijkBestand,
// directly or through OpslaanVeilig.

#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

// A file that could not be read or written. The text names the file and the
// system's reason; Foutnummer is that reason's errno (0 when there is none).
class BestandFout : public std::runtime_error {
 public:
  explicit BestandFout(const std::string& tekst, int foutnummer = 0)
      : std::runtime_error(tekst), Foutnummer(foutnummer), reden_(foutnummer != 0 ? std::strerror(foutnummer) : "") {}
  // A failure whose reason is no errno ("Not a regular file").
  BestandFout(const std::string& tekst, std::string reden)
      : std::runtime_error(tekst), Foutnummer(0), reden_(std::move(reden)) {}
  // The system's own reason ("No space left on device"); empty when the
  // failure has none of its own.
  const std::string& Reden() const { return reden_; }
  int Foutnummer;

 private:
  std::string reden_;
};

// The temporary file itself could not be made: nothing was written and the
// target was never touched.
class BestandAanmaakFout : public BestandFout {
 public:
  using BestandFout::BestandFout;
};

// The target exists but is no regular file (a device, a pipe, a socket) or
// is a loop of symbolic links. A save would put an ordinary file in its
// place (a device node or a pipe the user pointed at would be gone), so it
// is refused before anything is written. A program puts its own sentence
// in its message; Reden() holds the English one.
class GeenGewoonBestandFout : public BestandFout {
 public:
  explicit GeenGewoonBestandFout(const std::string& doel);
};

// The bytes of a file; throws BestandFout when it cannot be read.
std::string LezenBestandGeheel(const std::string& pad);

// A file being written under a temporary name beside its target. Vastleggen
// puts it in the target's place once it is complete; dropped before that
// (Verwerpen, the destructor, or any failed write) it is removed and the
// target stays as it was. A replaced target keeps its permissions. A target
// that is a symbolic link stays one: the file it points to is replaced. Only
// a regular file (or a name not yet taken) is written this way; anything
// else is refused with GeenGewoonBestandFout. A file its owner protected
// (read-only, immutable, on a read-only file system) is refused with
// BestandAanmaakFout, whoever runs the program.
class TijdelijkBestand {
 public:
  // Creates the temporary file; throws BestandAanmaakFout, or
  // GeenGewoonBestandFout for a target that is no regular file.
  explicit TijdelijkBestand(std::string doel);
  ~TijdelijkBestand();
  TijdelijkBestand(const TijdelijkBestand&) = delete;
  TijdelijkBestand& operator=(const TijdelijkBestand&) = delete;

  // Appends bytes; throws BestandFout naming the target and the reason, after
  // removing the temporary file.
  void Schrijven(std::string_view bytes);
  // Flushes the file to the disk and renames it over the target; throws
  // BestandFout (temporary file removed, target unchanged) when that fails.
  void Vastleggen();
  // Removes the temporary file; the target stays as it was.
  void Verwerpen() noexcept;

  const std::string& Doel() const { return doel_; }
  // The temporary file's name while it exists, else empty.
  const std::string& Pad() const { return pad_; }

 private:
  [[noreturn]] void Mislukt(const std::string& wat, int foutnummer);

  std::string doel_, echt_, pad_;
  int fd_ = -1;
  long long geschreven_ = 0;
};

// The bytes of a user's input file, which must be a regular file of at most
// maxGrootte bytes: a folder, a device or a pipe is refused before anything
// is read from it (a device such as /dev/zero would never end, a pipe would
// block), and so is a larger file. Throws BestandFout with the reason.
std::string LezenInvoerBestandBytes(const std::string& pad, std::size_t maxGrootte);
// Writes inhoud to pad through a temporary file beside it; throws BestandFout
// (and leaves any earlier file as it was) when that fails.
void OpslaanVeilig(const std::string& pad, std::string_view inhoud);

// Whether a new file can be made in map (the current folder when empty).
// Tried with a file that never has a name (O_TMPFILE), so the probe leaves
// nothing behind, not even when the program is killed meanwhile; where the
// file system cannot make one, with the hidden name of a save's temporary
// file, which OpruimenAchtergelatenBestanden clears. Never throws. When it
// cannot, reden (if given) receives the system's error code.
bool MapSchrijfbaar(const std::string& map, int* reden = nullptr);

// Removes from map the temporary files that safe saves of processes no
// longer running left behind (a process killed in the middle of a save has
// no chance to remove its own). Files of running processes, of this one and
// every other file stay. Returns how many were removed; never throws.
int OpruimenAchtergelatenBestanden(const std::string& map);

// Removes the temporary files of this process's saves still in progress: a
// program that ends at once on a signal (_exit, no destructors run) calls it
// first, so that a half-written report is not left beside the user's files.
// Never throws.
void VerwerpenOpenTijdelijkeBestanden() noexcept;

// Two programs (or two windows of one) on the same file: each keeps the file
// as it last read or saved it, and a save that would replace what the other
// saved meanwhile asks first. VastleggenBestandStand notes the file as it is
// on disk now (after a read or a save); BestandEldersGewijzigd says whether
// the file on disk has changed since (another save renames a new file over
// it, or writes into it). A file never noted, or gone, counts as unchanged:
// nothing would be lost by writing it. Never throws.
void VastleggenBestandStand(const std::string& pad);
bool BestandEldersGewijzigd(const std::string& pad);

// Test seam: when not negative, every temporary file of a safe save fails as
// a full disk does once it holds this many bytes.
inline long long VeiligSchrijvenLimiet = -1;

}  // namespace platform
