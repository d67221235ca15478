#pragma once
// Guards before the program writes a user's file: the folder must accept new
// files, the file must not be held by another program, and data must not go
// below the protected program folders. Also the texts of the text-file error
// codes and the user's default folders.

#include <string>

namespace ormitra {

// The user's default working folder for projects and output.
inline std::string StandaardDirectory;
// The default data folder that replaces a protected folder: Documents/Ormitra
// in the user's home (the documents folder of the desktop's user-dirs).
std::string BepalenStandaardDataMap();
inline std::string StandaardDataMap = BepalenStandaardDataMap();
// The folder of the section library and the user section files.
inline std::string ProfielenMap;
// The installation prefix of the program, whose folders are protected; when
// empty the folder above the running program's "bin" folder (or the
// program's own folder).
inline std::string InstallatieMap;

// True when a new file can be made in the folder of Bestandsnaam (the current
// folder for a bare name); false after telling the user which folder refused
// and why.
bool ControlerenSchrijfbareMap(const std::string& Bestandsnaam);

// Why a folder takes no new files, from the system's error code of the
// attempt: read-only file system, no permission, not a folder, disk full,
// quota used up, in the user's language; the system's own text for any
// other code.
std::string MapNietSchrijfbaarReden(int Foutcode);

// True unless a folder has the name Bestandsnaam; false after telling the
// user so (a folder cannot be opened for writing, which would otherwise
// read as a file in use).
bool ControlerenGeenMap(const std::string& Bestandsnaam);

// Why the user cannot change the existing file Bestandsnaam, as the clause of
// a sentence ("the file is read-only"); empty when the file can be written
// or does not exist. A save renames a new file over the old one, which the
// folder alone allows: without this check a file the user protected would
// be replaced all the same.
std::string NietWijzigbaarReden(const std::string& Bestandsnaam);

// True when the file exists and is in use: it cannot be opened for reading
// and writing, or another process holds a lock on it (fcntl or flock). There
// are no share modes here, so locks stand in for "opened without sharing".
bool BestandBezet(const std::string& Bestandsnaam);

// When Map is a protected folder (its name holds "Program Files" in any case,
// the user cannot write it, or it lies below the installation prefix): warns,
// makes StandaardDataMap, makes it the default folder and Map. Throws
// std::runtime_error, with Map emptied, when that folder cannot be made.
void ControlerenProgramFilesMap(std::string& Map);

// The message for a text-file error code: the fixed English text of codes
// 100..106 (empty for others), "; " and "try again" in the user's language.
std::string IOFoutTekst(int Code);

// Writes StandaardDirectory to the settings.
void OpslaanStandaardDirectory();

}  // namespace ormitra
