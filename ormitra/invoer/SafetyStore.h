#pragma once
// The safety store: after an unexpected error, or when the system ends the
// program (SIGTERM, SIGHUP, SIGINT), the whole input is saved to a file of
// this program's own ("SafetyStore-<copy mark>.ormjob") and the settings
// record it, under that mark, with the project it belongs to, so
// that a next start offers the input back under that project's name. Two
// programs ended together keep two copies, and the next start offers both.

#include <string>
#include <string_view>
#include <vector>

#include "platform/WachtendeKopieen.h"

namespace ormitra {

// The one safety file of earlier versions, whose record on the SafetyStore
// key itself is still read back.
inline constexpr std::string_view SafetyStoreNaam = "SafetyStore.ormjob";

// A safety store has saved the input and waits to be read back.
inline bool OpslagBijFoutGebeurd = false;
// Site code of the latest safety store ("SIGTERM", "SIGHUP" and "SIGINT"
// for the end signals).
inline std::string OpslagBijFoutCode;
// The project file whose input the safety store read back (empty for a
// project never saved).
inline std::string OpslagBijFoutProject;

// The full name of this program's safety file: in StandaardDirectory, or
// when that is empty in the main window's start folder; when that folder
// cannot be written, in StandaardDataMap (made when missing).
std::string SafetyStoreBestandsnaam();
// Its name without the folder: one of this program's own, so that two
// programs working in one folder do not write over each other's copy.
std::string SafetyStoreEigenNaam();

// Saves the input to the safety file. Piep switches the beep, the flag and
// the notice on. A call made while a safety store runs returns at once; the
// routine never raises. The flag and the notice follow only a complete write.
void OpslaanSafetyStore(bool Piep, const std::string& Code);

// The settings key under which every program records its safety store.
std::string SafetyStoreSleutel();

// At start-up: every safety store that waits, newest first, each tried by a
// read so that one that fails says why before the user chooses it
// (leesfout). A record whose file is gone is forgotten. The problem data are
// as they were afterwards.
std::vector<platform::WachtendeKopie> WachtendeSafetyStores();

// Reads the safety store back into the problem data and ends its record;
// OpslagBijFoutProject names the project it belongs to. True when read.
// False when another program took it since it was listed (leesfout stays
// empty), or when it fails to read: its record stays, leesfout says why, and
// the problem data are those held before.
bool TerugnemenSafetyStore(platform::WachtendeKopie& Kopie);

// Writes the safety store's input as a project file under Doel, the problem
// data left as they are. True when written; otherwise the user has been
// told why.
bool BewarenSafetyStoreAls(const platform::WachtendeKopie& Kopie, const std::string& Doel);

// Why a safety store was made, for the start's list of them: an end signal
// (SIGTERM, SIGHUP, SIGINT) or an error's site code.
std::string RedenSafetyStore(const platform::WachtendeKopie& Kopie);

}  // namespace ormitra
