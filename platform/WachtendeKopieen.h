#pragma once
// The records of the safety copies both programs keep when they end with
// unsaved input: under one settings key, each program's own record on a
// subkey named after its copy mark (KopieTeken), and the one record of earlier
// versions on the key itself. A start gathers every copy that waits, and
// takes each one off the list (read back, saved as a project, discarded)
// through a claim made under the settings lock, so that two programs started
// together never both deal with one copy, and a record written meanwhile by
// a third is never lost.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Register;

// One waiting copy as its record holds it.
struct WachtendeKopie {
  std::string sleutel;  // the key of its record
  std::string bestand;  // the copy's file
  std::string project;  // the project file the data belong to; empty for one never saved
  std::string code;     // why it was made: an end signal's name or an error code
  // When the program that stored it was started, local time
  // "yyyy-mm-dd hh:mm:ss"; empty in a record of an earlier version. It tells
  // two copies of one project apart by the program that made them.
  std::string gestart;
  // The copy file's size in bytes; none when it cannot be read.
  std::optional<std::uintmax_t> grootte;
  // The copy file's time, which says when it was stored; none when the
  // file's state cannot be read (its read gives the reason).
  std::optional<std::filesystem::file_time_type> tijd;
  // The project's own title (its first line), to tell copies of projects
  // never saved apart; filled in by the program with its read.
  std::string titel;
  // Why the copy cannot be read back (the reader's own message); empty when
  // it can. Filled in by the program, which knows its own file format.
  std::string leesfout;
};

// A mark no other start takes: the process number, which a person can look
// up while the program runs, and 64 random bits, since programs started in
// containers or sandboxes all get the same number and numbers are used
// again. Names the copy file and the record of a program's copy, so that no
// program ever writes over another's waiting copy. Each call draws anew.
std::string KopieTeken(long ProcesNummer);

// This process's own mark, drawn at its first use and kept for its life.
const std::string& EigenKopieTeken();

// Writes this process's record under Sleutel (on its own subkey), in the
// settings as every program left them; the mark that it waits goes in last,
// so a record never points at a file half written.
void VastleggenKopie(Register& reg, std::string_view Sleutel, const std::string& Bestand, const std::string& Project,
                     const std::string& Code, bool Wacht);

// The key of this process's own record.
std::string EigenKopieSleutel(std::string_view Sleutel);

// The record of the program marked Teken, as VastleggenKopie writes this
// program's own.
void VastleggenKopieVan(Register& reg, std::string_view Sleutel, std::string_view Teken, const std::string& Bestand,
                        const std::string& Project, const std::string& Code, bool Wacht);

// Every copy under Sleutel that waits, newest first (those whose file time
// cannot be read last). A record without a file name means the file of
// earlier versions, OudeBestandsnaam. A record whose file is gone can never
// be read back: it is forgotten here, without a word.
std::vector<WachtendeKopie> WachtendeKopieen(Register& reg, std::string_view Sleutel,
                                             std::string_view OudeBestandsnaam);

// Takes the copy's record off the list, under the settings lock: true when
// this program took it; false when another program has dealt with it since
// it was listed (its record is gone or points at another file).
bool OpeisenKopie(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie);

// Removes the file of a copy whose record this program claimed and whose
// data now live elsewhere (read back into the program, saved as a project)
// or were discarded: no record points at it any more.
void OpruimenKopieBestand(const WachtendeKopie& Kopie);

// Puts a claimed record back, for a copy that turned out not to be read
// back after all.
void TerugzettenKopie(Register& reg, const WachtendeKopie& Kopie);

// The copy's data were saved as a project file under Doel: its record ends
// and the copy goes, since Doel now holds it; a Doel that is the copy's own
// file is kept.
void BewaardAlsProject(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie, const std::string& Doel);

// Claims the copy's record and removes its file.
void WeggooienKopie(Register& reg, std::string_view Sleutel, const WachtendeKopie& Kopie);

}  // namespace platform
