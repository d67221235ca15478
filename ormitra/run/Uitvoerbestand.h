#pragma once
// The report file of a run behind the engine's line sink: Windows-1252 text
// with CR LF line ends. In rich text every character outside ASCII becomes
// an RTF escape, so the file stays a valid RTF document whatever the code
// page; in plain text it is converted to Windows-1252 ("?" where the code
// page has no character).
//
// A write that fails raises TUitvoerFout, as the run-time library raised its
// input/output error: the caller's handler stops the run.

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ormitra/engine/Rapport.h"
#include "platform/Bestand.h"
#include "platform/Rekenfout.h"

namespace ormitra {

// An input/output error of the report file, with the code the user is shown
// (101 write error, 103 file not open, or the system's error for a create).
class TUitvoerFout : public std::runtime_error {
 public:
  TUitvoerFout(int code, const std::string& tekst, std::string reden = {})
      : std::runtime_error(tekst), Code(code), Reden(std::move(reden)) {}
  int Code;
  // The system's reason ("No space left on device"), when there is one.
  std::string Reden;
};

// A report line that would hold a value that is not a finite number: the
// run stops instead of writing it. Grootheid is what the line calls that
// value (its text before the number), or the line itself when it has no name
// of its own (a table row).
//
// A result the run checks itself names its quantity in words and the input
// it follows from (Oorsprong), so that the user knows what to change.
class TNietEindigeUitkomst : public platform::RekenFout {
 public:
  TNietEindigeUitkomst(int fase, std::string grootheid, std::string oorsprong = {})
      : platform::RekenFout("EOverflow", "Not a finite number: " + grootheid),
        Fase(fase),
        Grootheid(std::move(grootheid)),
        Oorsprong(std::move(oorsprong)) {}
  int Fase;
  std::string Grootheid;
  std::string Oorsprong;
};

// When regel holds a number written as "INF", "-INF" or "NAN", the name of
// that value as TNietEindigeUitkomst gives it; else nothing. Rich-text
// markup is left out of the name.
std::optional<std::string> NietEindigeGrootheid(std::string_view regel);

// One report file on disk. It is written under a temporary name beside its
// target and takes the target's place when it is closed, so that a failed
// run never leaves a partial report where the earlier one was. After a
// failed write the file is dropped at once: the earlier report stays and a
// later close puts nothing in place.
class TBestandUitvoer : public TUitvoerBestand {
 public:
  TBestandUitvoer() = default;
  ~TBestandUitvoer() override;
  TBestandUitvoer(const TBestandUitvoer&) = delete;
  TBestandUitvoer& operator=(const TBestandUitvoer&) = delete;

  // Starts the file naam; with toevoegen it begins with what naam holds now.
  // Throws TUitvoerFout.
  void Openen(const std::string& naam, bool toevoegen);
  // The next close keeps the file under its temporary name, for Hervatten.
  void OpenHoudenNaSluiten() { openHouden_ = true; }
  // Opens again the file naam that a close kept; false when this object
  // holds no such file.
  bool Hervatten(const std::string& naam);
  bool IsOpen() const { return open_; }
  // A write or the close failed: the file was dropped.
  bool Mislukt() const { return mislukt_; }
  // The last close put the file in its target's place.
  bool Vastgelegd() const { return vastgelegd_; }
  // Drops a file that is open or kept; a file in place stays.
  void Verwerpen();
  void SchrijvenRegel(std::string_view regel) override;
  // Writes what is buffered and puts the file in place; throws TUitvoerFout
  // when that fails. A file that failed before is only dropped.
  void Sluiten() override;
  // The run's end stamped through the run services.
  void Afgerond(TRekenrun& Run) override;
  // The phase number of the run that writes here, which a line that cannot be
  // written names (TNietEindigeUitkomst); none: 0. It must outlive the
  // writing: a new opening and the end of the file forget it.
  void FaseVolgen(const int* Fase) { fase_ = Fase; }

 private:
  void Legen();
  [[noreturn]] void Falen(const platform::BestandFout& e);

  std::unique_ptr<platform::TijdelijkBestand> bestand_;
  const int* fase_ = nullptr;
  std::string naam_, buffer_, fout_, reden_;
  unsigned long nietEindigGezien_ = 0;
  bool open_ = false, openHouden_ = false, mislukt_ = false, vastgelegd_ = false;
};

// A report line as the file holds it: encoded for rich text when RTFUitvoer
// is on, else Windows-1252; without the line end.
std::string CoderenUitvoerRegel(std::string_view utf8);

// Where a run's report file lives between its echo and its end: the
// program's one (ProgrammaRapportBestand), which the windows' runs and
// echoes share and which outlives the start of a run whose phases a dialog
// computes later, or one that a run of its own holds.
using TRapportBestand = std::unique_ptr<TBestandUitvoer>;
TRapportBestand& ProgrammaRapportBestand();

// Opens the report file in Bestand (the program's by default), the sink that
// the echo and then the run write to: the echo creates it (Toevoegen false),
// the run reopens it for appending and makes it its report's sink.
// With RunVolgt the echo's close keeps the file unfinished under its
// temporary name and the run's reopening goes on with it: the report takes
// the place of an earlier one only when the run closes it. Throws
// TUitvoerFout when the file cannot be opened.
TBestandUitvoer& OpenenUitvoerBestand(TRapportBestand& Bestand, const std::string& Bestandsnaam, bool Toevoegen,
                                      bool RunVolgt = false);
TBestandUitvoer& OpenenUitvoerBestand(const std::string& Bestandsnaam, bool Toevoegen, bool RunVolgt = false);

// Ends the report file in Bestand (the program's by default): one still open
// is closed and put in place; one kept unfinished by an echo, or one whose
// writing failed, is dropped, so that the earlier report stays. True when
// the last report file ended in its place. Throws TUitvoerFout when putting
// it in place fails.
bool BeeindigenUitvoerBestand(TRapportBestand& Bestand);
bool BeeindigenUitvoerBestand();

}  // namespace ormitra
