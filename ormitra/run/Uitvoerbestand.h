#pragma once
// The report file of a run behind the engine's line sink: Windows-1252 text
// with CR LF line ends. In rich text every character outside ASCII becomes
// an RTF escape, so the file stays a valid RTF document whatever the code
// page; in plain text it is converted to Windows-1252 ("?" where the code
// page has no character).
//
// A write that fails raises TUitvoerFout, as the run-time library raised its
// input/output error: the caller's handler stops the run.

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ormitra/engine/Rapport.h"

namespace ormitra {

// An input/output error of the report file, with the code the user is shown
// (101 write error, 103 file not open, or the system's error for a create).
class TUitvoerFout : public std::runtime_error {
 public:
  TUitvoerFout(int code, const std::string& tekst) : std::runtime_error(tekst), Code(code) {}
  int Code;
};

// One report file on disk.
class TBestandUitvoer : public TUitvoerBestand {
 public:
  TBestandUitvoer() = default;
  ~TBestandUitvoer() override;
  TBestandUitvoer(const TBestandUitvoer&) = delete;
  TBestandUitvoer& operator=(const TBestandUitvoer&) = delete;

  // Creates (empties) the file, or opens it for appending; throws TUitvoerFout.
  void Openen(const std::string& naam, bool toevoegen);
  bool IsOpen() const { return bestand_ != nullptr; }
  void SchrijvenRegel(std::string_view regel) override;
  void Sluiten() override;

 private:
  std::FILE* bestand_ = nullptr;
};

// A report line as the file holds it: encoded for rich text when RTFUitvoer
// is on, else Windows-1252; without the line end.
std::string CoderenUitvoerRegel(std::string_view utf8);

// Opens the run's report file and makes it the engine's UitvoerBestand: the
// echo creates it (Toevoegen false), the run reopens it for appending.
// Throws TUitvoerFout when the file cannot be opened. UitvoerBestandsnaam
// stays the caller's (the stand-alone echo has a name of its own).
void OpenenUitvoerBestand(const std::string& Bestandsnaam, bool Toevoegen);

}  // namespace ormitra
